#ifndef DISPLAYVIEWERRESIZEDLG_H
#define DISPLAYVIEWERRESIZEDLG_H

#include "displayviewerExport.h"

#include <QDialog>

class QLineEdit;

// Asks for one column width ("Largura da coluna"); never less than the minimum.
class DISPLAYVIEWER_EXPORT DisplayViewerResizeDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerResizeDlg(int minimumWidth, int currentWidth, QWidget *parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerResizeDlg() override;

    // The typed width (0 when it is no number), raised to the minimum.
    int columnWidth() const;
    QLineEdit *widthEdit() const;
    // Ok: an empty width or one below the minimum is told, the dialog left open.
    void accept() override;

private:
    int m_minimum;
    QLineEdit *m_edit;
};

#endif
