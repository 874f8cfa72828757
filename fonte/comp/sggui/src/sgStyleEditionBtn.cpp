/*
 * A push button whose icon previews a style and whose click opens a dialog to edit it. The
 * dialog's editor holds the style, and both the icon and the Lua text are taken from the dialog,
 * so the icon has to be redrawn after a change there.
 */
#include "sgStyleEditionBtn.h"

#include "sgStyleEditionDlg.h"
#include "sgStyleEditionWgt.h"

#include <callStack.h>

#include <QPixmap>

SgStyleEditionBtn::SgStyleEditionBtn(const QString &luaStyle, bool pen, bool brush, bool font,
                                     bool noTransparency, bool automaticColour,
                                     const SgPatternTable *patterns, QWidget *parent)
    : QPushButton(parent), m_drawBrush(brush), m_patterns(patterns)
{
    CALL_STACK_SCOPE("SgStyleEditionBtn::SgStyleEditionBtn");
    // The dialog lives with the button's parent; without one, with the button itself.
    m_dialog = new SgStyleEditionDlg(luaStyle, false, pen, brush, font, noTransparency,
                                     automaticColour, patterns, parent ? parent : this);
    // Needs the dialog to exist, since the first preview is drawn from the style held by its
    // editor.
    updateIcon(m_dialog->editor()->style());
    connect(this, &QPushButton::clicked, this, &SgStyleEditionBtn::openDialog);
}

SgStyleEditionBtn::~SgStyleEditionBtn()
{
    CALL_STACK_SCOPE("SgStyleEditionBtn::~SgStyleEditionBtn");
}

SgStyleEditionDlg *SgStyleEditionBtn::dialog() const
{
    return m_dialog;
}

void SgStyleEditionBtn::updateIcon(SgStyle *sgStyle)
{
    CALL_STACK_SCOPE("SgStyleEditionBtn::updateIcon");
    QPixmap pixmap(60, 20);
    drawSgStylePreview(sgStyle, m_drawBrush, pixmap, m_patterns, true);
    setIconSize(QSize(60, 20));
    setIcon(QIcon(pixmap));
}

// Replaces the style from code and redraws the icon. It does not emit styleChanged itself, unlike
// an accepted dialog.
void SgStyleEditionBtn::updateStyle(QString strStyle)
{
    CALL_STACK_SCOPE("SgStyleEditionBtn::updateStyle");
    if (!m_dialog)
        return;
    m_dialog->updateStyle(strStyle);
    updateIcon(m_dialog->editor()->style());
}

void SgStyleEditionBtn::openDialog()
{
    CALL_STACK_SCOPE("SgStyleEditionBtn::openDialog");
    if (!m_dialog)
        return;
    // A cancelled dialog leaves the icon alone and emits nothing. The pointer is tested again
    // because exec() runs an event loop, during which the dialog can be destroyed with its parent.
    if (m_dialog->exec() == QDialog::Accepted && m_dialog) {
        updateIcon(m_dialog->editor()->style());
        emit styleChanged();
    }
}

QString SgStyleEditionBtn::styleLuaText() const
{
    CALL_STACK_SCOPE("SgStyleEditionBtn::styleLuaText");
    // Without a dialog the text is empty.
    return m_dialog ? m_dialog->styleText() : QString();
}
