#include "sgStyleEditionWgt.h"

#include "sgBrushEditionWgt.h"
#include "sgFontEditionWgt.h"
#include "sgMarkEditionWgt.h"
#include "sgPenEditionWgt.h"

#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <callStack.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

SgStyleEditionWgt::SgStyleEditionWgt(const QString &luaStyle, bool markStyle, bool pen, bool brush,
                                     bool font, SgArea *textArea, const SgPatternTable *patterns,
                                     QWidget *parent)
    : SgStyleEditionWgt(luaStyle, markStyle, pen, brush, font, false, false, textArea, patterns, parent)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::SgStyleEditionWgt");
}

SgStyleEditionWgt::SgStyleEditionWgt(const QString &luaStyle, bool markStyle, bool pen, bool brush,
                                     bool font, bool noTransparency, bool automaticColour,
                                     SgArea *textArea, const SgPatternTable *patterns, QWidget *parent)
    : QWidget(parent), m_markStyleWanted(markStyle), m_penWanted(pen), m_brushWanted(brush),
      m_fontWanted(font), m_noTransparency(noTransparency), m_automaticColour(automaticColour),
      m_textArea(textArea), m_patterns(patterns)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::SgStyleEditionWgt");
    buildInterface();
    takeStyle(sgStyleFromLua(luaStyle), true);
}

SgStyleEditionWgt::SgStyleEditionWgt(SgStyle *style, bool markStyle, bool pen, bool brush, bool font,
                                     SgArea *textArea, const SgPatternTable *patterns, QWidget *parent)
    : QWidget(parent), m_markStyleWanted(markStyle), m_penWanted(pen), m_brushWanted(brush),
      m_fontWanted(font), m_noTransparency(false), m_automaticColour(false), m_textArea(textArea),
      m_patterns(patterns)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::SgStyleEditionWgt");
    buildInterface();
    takeStyle(style, false);
}

SgStyleEditionWgt::~SgStyleEditionWgt()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::~SgStyleEditionWgt");
    // The editors point into the style: they go first.
    delete m_penGroup;
    delete m_brushGroup;
    delete m_textGroup;
    delete m_markGroup;
    releaseStyle();
}

void SgStyleEditionWgt::buildInterface()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::buildInterface");
    m_penGroup = new QGroupBox(tr("Contorno:"), this);
    m_brushGroup = new QGroupBox(tr("Preenchimento:"), this);
    m_textGroup = new QGroupBox(tr("Texto:"), this);
    m_markGroup = new QGroupBox(tr("Marca:"), this);

    m_penEditor = new SgPenEditionWgt(false);
    m_brushEditor = new SgBrushEditionWgt(m_noTransparency, m_patterns);
    m_fontEditor = new SgFontEditionWgt(m_automaticColour, m_brushEditor, m_textArea);
    m_markEditor = new SgMarkEditionWgt(m_penEditor, m_brushEditor);

    const std::pair<QGroupBox *, QWidget *> groups[] = {{m_penGroup, m_penEditor},
                                                         {m_brushGroup, m_brushEditor},
                                                         {m_textGroup, m_fontEditor},
                                                         {m_markGroup, m_markEditor}};
    for (const auto &group : groups) {
        auto *grid = new QGridLayout(group.first);
        grid->addWidget(group.second, 0, 0);
        grid->setContentsMargins(0, 0, 0, 0);
        group.first->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }
    connect(m_penEditor, &SgPenEditionWgt::dataChanged, m_markEditor, &SgMarkEditionWgt::reloadMarkStyleCmb);
    connect(m_brushEditor, &SgBrushEditionWgt::dataChanged, m_markEditor, &SgMarkEditionWgt::reloadMarkStyleCmb);
    connect(m_brushEditor, &SgBrushEditionWgt::dataChanged, m_fontEditor, &SgFontEditionWgt::updateFontColor);
    connect(m_brushEditor, &SgBrushEditionWgt::heightChanged, this, [this] { refreshLayouts(); });
    connect(m_penEditor, &SgPenEditionWgt::dataChanged, this, &SgStyleEditionWgt::styleChanged);
    connect(m_brushEditor, &SgBrushEditionWgt::dataChanged, this, &SgStyleEditionWgt::styleChanged);
    connect(m_fontEditor, &SgFontEditionWgt::dataChanged, this, &SgStyleEditionWgt::styleChanged);
    connect(m_markEditor, &SgMarkEditionWgt::dataChanged, this, &SgStyleEditionWgt::styleChanged);

    // One label column width for all four editors.
    const int w = m_brushEditor->backgroundLabel()->sizeHint().width() + 10;
    QGridLayout *grids[] = {m_penEditor->gridLayout(), m_brushEditor->gridLayout(),
                            m_fontEditor->gridLayout(), m_markEditor->gridLayout()};
    for (QGridLayout *grid : grids) {
        grid->setColumnMinimumWidth(0, w);
        grid->setColumnStretch(1, 1);
    }

    auto *box = new QVBoxLayout(this);
    box->addWidget(m_markGroup);
    box->addWidget(m_penGroup);
    box->addWidget(m_brushGroup);
    box->addWidget(m_textGroup);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

SgStyle *SgStyleEditionWgt::createDefaultStyle() const
{
    return newDefaultStyle(m_markStyleWanted, m_brushWanted);
}

SgStyle *SgStyleEditionWgt::newDefaultStyle(bool markStyle, bool brush)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::newDefaultStyle");
    auto *pen = new SgPen(SgColor::black, LS_CONTINUOUS, 1, PIXELS);
    auto *fill = new SgBrush(brush ? FS_SOLID : FS_NOFILL, SgColor::white);
    SgFont *font = SgStyle::newDefaultFont();
    if (markStyle)
        return new SgMarkStyle(0, 5.0, PIXELS, pen, fill, font);
    return new SgStyle(pen, fill, font);
}

void SgStyleEditionWgt::releaseStyle()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::releaseStyle");
    if (m_ownsStyle)
        delete m_style;
    m_style = nullptr;
    m_ownsStyle = false;
}

void SgStyleEditionWgt::takeStyle(SgStyle *style, bool owned)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::takeStyle");
    // The editors must not keep pointers into a style that is about to go.
    m_penEditor->setPen(nullptr);
    m_brushEditor->setBrush(nullptr);
    m_fontEditor->setSgFont(nullptr);
    m_markEditor->setMarkStyle(nullptr);
    if (style != m_style)
        releaseStyle();
    if (!style) {
        style = createDefaultStyle();
        owned = true;
    }
    m_style = style;
    m_ownsStyle = owned;
    updatePartsVisibility();
    updateInterfaceFromStyle();
    refreshLayouts();
}

void SgStyleEditionWgt::refreshLayouts()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::refreshLayouts");
    // Groups and rows hidden while the widget is not shown would otherwise keep their room.
    QWidget *const widgets[] = {m_penEditor, m_brushEditor, m_fontEditor, m_markEditor, m_penGroup,
                                m_brushGroup, m_textGroup, m_markGroup, this};
    for (QWidget *w : widgets) {
        if (w->layout()) {
            w->layout()->invalidate();
            w->layout()->activate();
        }
        w->updateGeometry();
    }
}

void SgStyleEditionWgt::setStyleFromLua(const QString &luaStyle)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::setStyleFromLua");
    takeStyle(sgStyleFromLua(luaStyle), true);
}

void SgStyleEditionWgt::setStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::setStyle");
    takeStyle(style, style == m_style && m_ownsStyle);
}

void SgStyleEditionWgt::updatePartsVisibility()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updatePartsVisibility");
    if (!m_style)
        return;
    m_penGroup->setVisible(m_style->pen() && m_penWanted);
    m_brushGroup->setVisible(m_style->brush() && m_brushWanted);
    m_textGroup->setVisible(m_style->font() && m_fontWanted);
    m_markGroup->setVisible(dynamic_cast<SgMarkStyle *>(m_style) != nullptr);
}

void SgStyleEditionWgt::updateInterfaceFromStyle()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateInterfaceFromStyle");
    if (!m_penGroup->isHidden()) {
        m_penEditor->setPen(m_style->pen());
        m_penEditor->updateInterfaceFromPen();
    }
    if (!m_brushGroup->isHidden()) {
        m_brushEditor->setBrush(m_style->brush());
        m_brushEditor->updateInterfaceFromBrush();
    }
    if (!m_textGroup->isHidden()) {
        m_fontEditor->setSgFont(m_style->font());
        m_fontEditor->updateInterfaceFromFont();
    }
    if (!m_markGroup->isHidden()) {
        m_markEditor->setMarkStyle(static_cast<SgMarkStyle *>(m_style));
        m_markEditor->updateInterfaceFromMark();
    }
}

void SgStyleEditionWgt::updateInterfaceFromPen()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateInterfaceFromPen");
    m_penEditor->updateInterfaceFromPen();
}

void SgStyleEditionWgt::updatePenFromInterface()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updatePenFromInterface");
    if (!m_penGroup->isHidden())
        m_penEditor->updatePenFromInterface();
}

void SgStyleEditionWgt::updateInterfaceFromBrush()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateInterfaceFromBrush");
    m_brushEditor->updateInterfaceFromBrush();
}

void SgStyleEditionWgt::updateBrushFromInterface()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateBrushFromInterface");
    if (!m_brushGroup->isHidden())
        m_brushEditor->updateBrushFromInterface();
}

void SgStyleEditionWgt::updateInterfaceFromFont()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateInterfaceFromFont");
    m_fontEditor->updateInterfaceFromFont();
}

void SgStyleEditionWgt::updateFontFromInterface()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateFontFromInterface");
    if (!m_textGroup->isHidden())
        m_fontEditor->updateFontFromInterface();
}

void SgStyleEditionWgt::updateInterfaceFromMark()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateInterfaceFromMark");
    m_markEditor->updateInterfaceFromMark();
}

void SgStyleEditionWgt::updateMarkFromInterface()
{
    CALL_STACK_SCOPE("SgStyleEditionWgt::updateMarkFromInterface");
    if (!m_markGroup->isHidden())
        m_markEditor->updateMarkFromInterface();
}
