#ifndef SGSTYLEEDITIONBTN_H
#define SGSTYLEEDITIONBTN_H

#include "sgguiExport.h"

#include "sgStyleText.h"

#include <QPointer>
#include <QPushButton>
#include <QString>

class SgStyle;
class SgStyleEditionDlg;

// A push button showing the preview of its style; a click edits the style in its own dialog.
// Users read the result as Lua text (styleLuaText) or from the dialog's editor.
class SGGUI_EXPORT SgStyleEditionBtn : public QPushButton
{
    Q_OBJECT

public:
    SgStyleEditionBtn(const QString &luaStyle, bool pen, bool brush, bool font, bool noTransparency,
                      bool automaticColour, const SgPatternTable *patterns, QWidget *parent = nullptr);
    ~SgStyleEditionBtn() override;

    SgStyleEditionDlg *dialog() const;
    // The Lua constructor text of the style shown on the button, with all its parts.
    QString styleLuaText() const;

signals:
    void styleChanged();

public slots:
    void updateStyle(QString strStyle);

private slots:
    void updateIcon(SgStyle *sgStyle);
    void openDialog();

private:
    QPointer<SgStyleEditionDlg> m_dialog;
    bool m_drawBrush;
    const SgPatternTable *m_patterns;
};

#endif
