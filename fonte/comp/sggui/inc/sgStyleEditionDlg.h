#ifndef SGSTYLEEDITIONDLG_H
#define SGSTYLEEDITIONDLG_H

#include "sgguiExport.h"

#include "sgStyleText.h"

#include <QDialog>
#include <QString>

class QPushButton;
class SgStyleEditionWgt;

// The modal dialog "Editar estilo" on a style given as Lua text. Ok applies the shown parts to
// the edited style and remembers whether that left the style as the opening text gave it.
class SGGUI_EXPORT SgStyleEditionDlg : public QDialog
{
    Q_OBJECT

public:
    SgStyleEditionDlg(const QString &luaStyle, bool markStyle, bool pen, bool brush, bool font,
                      const SgPatternTable *patterns, QWidget *parent = nullptr);
    SgStyleEditionDlg(const QString &luaStyle, bool markStyle, bool pen, bool brush, bool font,
                      bool noTransparency, bool automaticColour, const SgPatternTable *patterns,
                      QWidget *parent = nullptr);
    ~SgStyleEditionDlg() override;

    // The edited style with all its parts as Lua text.
    QString styleText() const;
    SgStyleEditionWgt *editor() const { return m_editor; }
    bool unchanged() const { return m_unchanged; }
    QString openingText() const { return m_openingText; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void updateStyle(QString strStyle);

private slots:
    void okPressed();

private:
    void buildInterface(const QString &luaStyle);

    QString m_openingText;
    SgStyleEditionWgt *m_editor;
    bool m_unchanged = true;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

#endif
