/*
 * Holds one event row as a drawable bar, with the name inside it or in a separate box beside it.
 * The style text is the source of both styles: buildStyles derives them, and the two text boxes
 * point into them. Setters compare first and record a real change as a bit in m_config, which also
 * carries the name's position and travels back to the table through tableRow. draw does the layout
 * anew on each call, with the width of the name box cached by nameBoxWidth.
 */
#include "pdmvEventChartItem.h"

#include "sgBrush.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgTextBox.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// A table's rows mostly share a few style texts; each text is evaluated in the sandbox once
// and the bars get copies. The sandbox runs every text in a fresh environment, so a text
// always gives the same style. Bounded: emptied when full.
std::unique_ptr<SgStyle> pdmvEventChartStyleFromText(const QString &text)
{
    static QHash<QString, std::shared_ptr<SgStyle>> cache;
    auto it = cache.constFind(text);
    if (it == cache.constEnd()) {
        // Emptying happens before the insert, so the entry about to be used survives it.
        if (cache.size() >= 512)
            cache.clear();
        // A text that gives no style is stored as null, so it is not evaluated again for each bar
        // that uses it.
        it = cache.insert(text, std::shared_ptr<SgStyle>(sgStyleFromLua(text)));
    }
    const SgStyle *prototype = it.value().get();
    if (!prototype)
        return nullptr;
    // Callers change font, pen and brush of what they get, so handing out the prototype would
    // alter the bars that share the text.
    auto copy = std::make_unique<SgStyle>(prototype->presence());
    copy->update(prototype, true);
    return copy;
}

void pdmvEventChartBold(SgStyle *style)
{
    if (!style || !style->font())
        return;
    style->font()->setAlignment(CENTER);
    style->font()->setStyle(TS_BOLD);
}
} // namespace

// Builds no styles or boxes, so such an item draws nothing until setStyleText or copyFrom has
// built them.
PdmvEventChartItem::PdmvEventChartItem() : SgObject(std::string(), true, 0)
{
}

// Members are set directly and not through the setters, so loading a row does not mark its fields
// as changed.
PdmvEventChartItem::PdmvEventChartItem(int id, const QString &name, int element, double ageBegin,
                                       double ageEnd, const QString &styleText, int config, bool shown)
    : SgObject(name.toStdString(), true, 0),
      m_id(id),
      m_name(name),
      m_element(element),
      m_ageBegin(ageBegin),
      m_ageEnd(ageEnd),
      m_styleText(styleText),
      m_lastTextPosition(config),
      m_config(config),
      m_shown(shown)
{
    buildStyles();
}

// A bar that has no table id yet carries kNoId.
PdmvEventChartItem::PdmvEventChartItem(const QString &name, int element, double ageBegin, double ageEnd,
                                       const QString &styleText, bool shown)
    : PdmvEventChartItem(kNoId, name, element, ageBegin, ageEnd, styleText, 0, shown)
{
    m_lastTextPosition = 0;
}

// The SgObject part is built anew from the name and not copied from the other bar.
PdmvEventChartItem::PdmvEventChartItem(const PdmvEventChartItem &other) : SgObject(other.name().toStdString(), true, 0)
{
    copyFrom(other);
}

PdmvEventChartItem::~PdmvEventChartItem() = default;

void PdmvEventChartItem::copyFrom(const PdmvEventChartItem &other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_element = other.m_element;
    m_ageBegin = other.m_ageBegin;
    m_ageEnd = other.m_ageEnd;
    m_config = other.m_config;
    m_lastTextPosition = other.m_lastTextPosition;
    m_shown = other.m_shown;
    // setStyleText returns early on equal text, so clearing first makes it build this bar's own
    // styles and boxes. A source with empty text builds none.
    m_styleText.clear();
    setStyleText(other.m_styleText);
}

void PdmvEventChartItem::setName(const QString &name)
{
    // Setting the same value again is no edit and must not set the bit, or the merge with the
    // stratigraphy would stop updating the name.
    if (name == m_name)
        return;
    m_name = name;
    m_config |= NameSet;
}

void PdmvEventChartItem::setElement(int element)
{
    if (element == m_element)
        return;
    m_element = element;
    m_config |= ElementSet;
}

void PdmvEventChartItem::setAgeBegin(double age)
{
    if (age == m_ageBegin)
        return;
    m_ageBegin = age;
    // Begin and end share one bit, so changing either protects both from the merge.
    m_config |= AgesSet;
}

void PdmvEventChartItem::setAgeEnd(double age)
{
    if (age == m_ageEnd)
        return;
    m_ageEnd = age;
    m_config |= AgesSet;
}

void PdmvEventChartItem::setStyleText(const QString &text)
{
    if (text == m_styleText)
        return;
    m_styleText = text;
    m_config |= StyleSet;
    buildStyles();
}

void PdmvEventChartItem::setTextPosition(int position)
{
    if (position == m_lastTextPosition)
        return;
    m_lastTextPosition = position;
    // The new position replaces the old one while the bits in LockBits survive: TextAbove plus a
    // lock bit becomes TextBelow plus the same lock bit.
    m_config = position | (m_config & LockBits);
}

bool PdmvEventChartItem::contains(double x, int row) const
{
    // Ages count back from the present, so begin is the larger number. For 120 to 80, x = 100 is a
    // hit, but 80 and 120 are not. A deleted bar with 0 and 0 can never be hit.
    return m_ageEnd < x && x < m_ageBegin && row == m_element;
}

PdmEventChartRow PdmvEventChartItem::tableRow() const
{
    const PdmvEventChartItem copy(*this);
    return PdmEventChartRow(copy.m_id, copy.m_name, copy.m_element, copy.m_ageBegin, copy.m_ageEnd,
                            copy.m_styleText, copy.m_config, copy.m_shown);
}

// The boxes hold raw pointers to the styles, so they are released first and created again last.
void PdmvEventChartItem::buildStyles()
{
    m_barBox.reset();
    m_nameBox.reset();
    m_barStyle.reset();
    m_textStyle.reset();
    // No font has this size, so the next nameBoxWidth call measures again.
    m_widthFont = -1;
    // Style texts come with the project: they are read only through the sandboxed reader.
    if (!m_styleText.isEmpty())
        m_barStyle = pdmvEventChartStyleFromText(m_styleText);
    if (!m_barStyle) {
        // Also the fallback of a text that gives no style; the text itself is kept.
        auto *font = new SgFont(std::string(), 10, SgColor::black);
        m_barStyle = std::make_unique<SgStyle>(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                                               new SgBrush(FS_SOLID, SgColor(255, 0, 0)), font);
        m_barStyle->brush()->setTransparent(true);
        m_barStyle->brush()->setAlpha(50);
        pdmvEventChartBold(m_barStyle.get());
        // Assigned directly, because setStyleText would set StyleSet and call this method again.
        if (m_styleText.isEmpty())
            m_styleText = sgStyleToLua(m_barStyle.get(), 255);
    }
    pdmvEventChartBold(m_barStyle.get());
    // The name needs a style of its own: its line and fill are switched off below and draw changes
    // its alignment, which would spoil the bar if both shared one.
    m_textStyle = pdmvEventChartStyleFromText(m_styleText);
    if (!m_textStyle) {
        m_textStyle = std::make_unique<SgStyle>(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart);
        m_textStyle->update(m_barStyle.get(), true);
    }
    if (m_textStyle->pen())
        m_textStyle->pen()->setLineStyle(LS_NOLINE);
    if (m_textStyle->brush()) {
        m_textStyle->brush()->setTransparent(true);
        m_textStyle->brush()->setAlpha(0);
    }
    pdmvEventChartBold(m_textStyle.get());
    m_barBox = std::make_unique<SgTextBox>(std::string(), 1.0, kBandHeight, m_barStyle.get());
    m_nameBox = std::make_unique<SgTextBox>(std::string(), 1.0, kBandHeight, m_textStyle.get());
}

// Gives the width in whole age units, not pixels, because draw places the box on the age axis. The
// value is reused while scale and font size stay the same.
int PdmvEventChartItem::nameBoxWidth(SgPainter *painter)
{
    if (!painter || !m_textStyle || !m_textStyle->font())
        return 1;
    int per1000 = 0;
    // The painter answers in whole pixels, so a long stretch is measured to keep the fraction:
    // 1234 pixels per 1000 units give a scale of 1.234.
    painter->worldToPixelLength(1000.0, 0.0, &per1000, nullptr);
    const double scale = per1000 / 1000.0;
    const int fontSize = m_textStyle->font()->size();
    if (scale == m_widthScale && fontSize == m_widthFont)
        return m_nameWidth;
    m_widthScale = scale;
    m_widthFont = fontSize;
    // Without a positive scale the division below is meaningless, so the widest box is used.
    if (scale <= 0.0) {
        m_nameWidth = kMaxNameWidth;
        return m_nameWidth;
    }
    painter->setFont(m_textStyle->font());
    int tw = 0, th = 0;
    painter->textSize(m_name.toStdString(), &tw, &th);
    const int margins = 2 * painter->lengthToPixelsX(m_nameBox->margin(), m_nameBox->marginUnit() == 1);
    // The narrowest whole width whose inner room holds the text.
    int q = std::max(1, int(std::ceil((tw + margins) / scale)));
    while (q > 1 && int(std::lround((q - 1) * scale)) - margins >= tw)
        --q;
    while (q < kMaxNameWidth && int(std::lround(q * scale)) - margins < tw)
        ++q;
    m_nameWidth = std::min(q, kMaxNameWidth);
    return m_nameWidth;
}

const char *PdmvEventChartItem::className() const
{
    return "PdmvEventChartItem";
}

bool PdmvEventChartItem::inherits(const char *name) const
{
    return (name && std::strcmp(name, className()) == 0) || sgObjectInherits(name);
}

void PdmvEventChartItem::draw(SgPainter *painter)
{
    if (!painter || !m_barBox || m_ageBegin < 0.0 || m_ageEnd < 0.0)
        return;
    const double w = m_ageBegin - m_ageEnd;
    // Begin must not be younger than end; such a bar is left out.
    if (w < 0.0)
        return;
    const int fontSize = m_barStyle->font() ? m_barStyle->font()->size() : 10;
    m_barBox->setSize(w, kBandHeight);
    m_barBox->setTextSize(fontSize, fontSize >= 6 ? 6 : 0);
    const std::string name = m_name.toStdString();
    if (m_config < TextAbove) {
        m_barBox->setText(name);
    } else {
        m_barBox->setText(std::string());
        const bool hidden = (m_config & TextHidden) != 0;
        m_nameBox->setText(hidden ? std::string() : name);
        double x = 0.0, y = 0.0;
        bool placed = false;
        if (!hidden) {
            const double q = nameBoxWidth(painter);
            m_nameBox->setSize(q, kBandHeight);
            m_nameBox->setTextSize(fontSize, fontSize >= 6 ? 6 : 0);
            // x is the low-age edge of the box. For ages 120 to 80 and q = 10, above and below
            // start at 95, centred on 100, left starts at 120 and right at 70.
            const struct { int bit; int alignment; double x, y; } places[] = {
                {TextAbove, SOUTH, m_ageEnd + w / 2 - q / 2, (m_element - 1) * kBandHeight},
                {TextBelow, NORTH, m_ageEnd + w / 2 - q / 2, (m_element + 1) * kBandHeight},
                {TextLeft, CENTER, m_ageBegin, m_element * kBandHeight},
                {TextRight, CENTER, m_ageEnd - q, m_element * kBandHeight}};
            // There is no break, so if several position bits are set the last match in the list
            // wins, with TextRight ahead of all others.
            for (const auto &p : places) {
                if (!(m_config & p.bit))
                    continue;
                if (m_textStyle->font())
                    m_textStyle->font()->setAlignment(p.alignment);
                x = p.x;
                y = p.y;
                placed = true;
            }
        }
        if (m_shown && placed)
            m_nameBox->draw(painter, x, y);
    }
    // Drawn after the name box, so the bar lies on top where they overlap.
    if (m_shown)
        m_barBox->draw(painter, m_ageEnd, m_element * kBandHeight);
}

// The item keeps ownership, and the pointer goes stale as soon as buildStyles runs again.
SgStyle *PdmvEventChartItem::style()
{
    return m_barStyle.get();
}
