#include "sgStyleEditionDlg.h"

#include "sgBrushEditionWgt.h"
#include "sgStyleEditionWgt.h"

#include "sgStyle.h"

#include <callStack.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

SgStyleEditionDlg::SgStyleEditionDlg(const QString &luaStyle, bool markStyle, bool pen, bool brush,
                                     bool font, const SgPatternTable *patterns, QWidget *parent)
    : QDialog(parent),
      m_editor(new SgStyleEditionWgt(luaStyle, markStyle, pen, brush, font, nullptr, patterns, this))
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::SgStyleEditionDlg");
    buildInterface(luaStyle);
}

SgStyleEditionDlg::SgStyleEditionDlg(const QString &luaStyle, bool markStyle, bool pen, bool brush,
                                     bool font, bool noTransparency, bool automaticColour,
                                     const SgPatternTable *patterns, QWidget *parent)
    : QDialog(parent),
      m_editor(new SgStyleEditionWgt(luaStyle, markStyle, pen, brush, font, noTransparency,
                                     automaticColour, nullptr, patterns, this))
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::SgStyleEditionDlg");
    buildInterface(luaStyle);
}

SgStyleEditionDlg::~SgStyleEditionDlg()
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::~SgStyleEditionDlg");
}

void SgStyleEditionDlg::buildInterface(const QString &luaStyle)
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::buildInterface");
    m_openingText = luaStyle;
    m_ok = new QPushButton(tr("Ok"), this);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setFixedWidth(75);
        button->setAutoDefault(false);
    }
    // Enter sets the style, as a click on "Ok" does.
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(m_ok, 1, Qt::AlignRight);
    buttons->addWidget(m_cancel, 0, Qt::AlignRight);
    auto *box = new QVBoxLayout(this);
    box->addWidget(m_editor, 0, Qt::AlignVCenter);
    box->addStretch();
    box->addLayout(buttons);
    box->setContentsMargins(6, 6, 6, 6);
    setMinimumWidth(400);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setWindowTitle(tr("Editar estilo"));
    m_unchanged = true;
    connect(m_ok, &QPushButton::clicked, this, &SgStyleEditionDlg::okPressed);
    connect(m_cancel, &QPushButton::clicked, this, &SgStyleEditionDlg::reject);
    // The dialog follows the height of the editor (fill modes show other rows).
    connect(m_editor->brushEditor(), &SgBrushEditionWgt::heightChanged, this, &QWidget::adjustSize);
    adjustSize();
}

QString SgStyleEditionDlg::styleText() const
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::styleText");
    return sgStyleToLua(m_editor->style(), 255);
}

void SgStyleEditionDlg::updateStyle(QString strStyle)
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::updateStyle");
    m_openingText = strStyle;
    m_editor->setStyleFromLua(strStyle);
}

void SgStyleEditionDlg::okPressed()
{
    CALL_STACK_SCOPE("SgStyleEditionDlg::okPressed");
    m_editor->updatePenFromInterface();
    m_editor->updateBrushFromInterface();
    m_editor->updateFontFromInterface();
    m_editor->updateMarkFromInterface();
    const std::unique_ptr<SgStyle> opening(sgStyleFromLua(m_openingText));
    const SgStyle *edited = m_editor->style();
    if (!edited)
        m_unchanged = true;
    else if (!opening)
        m_unchanged = false;
    else
        m_unchanged = edited->equals(*opening);
    accept();
}
