#ifndef LUASYNTAXIDENTBTN_H
#define LUASYNTAXIDENTBTN_H

#include "pdmluaguiExport.h"

#include <QObject>

class QAbstractButton;
class QTextEdit;

// Connects an indent and an unindent button to an editor: the lines of the selection shift by
// two spaces, as one edit.
class PDMLUAGUI_EXPORT LuaSyntaxIdentBtn : public QObject
{
    Q_OBJECT

public:
    LuaSyntaxIdentBtn(QTextEdit *editor, QAbstractButton *indentButton, QAbstractButton *unindentButton,
                      QObject *parent);
    ~LuaSyntaxIdentBtn() override;

    // Nothing without a selection; a selection that begins at a line end or ends at a line start
    // leaves that line alone.
    void shiftSelectedLines(bool indent);

private slots:
    void identRequested();
    void unidentRequested();

private:
    QTextEdit *m_editor;
};

#endif
