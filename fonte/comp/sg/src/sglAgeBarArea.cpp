/*
 * Draws an age bar in two rows of coloured, named boxes, periods from y 0 and eras from y 0.5,
 * with age running along x. draw maps the axis limits to the world window, fills the background,
 * calls drawRow once per table and ends with the frame. The rows borrow the area's own style, so
 * drawRow swaps in a separate brush and puts the style's brush and font colour back before it
 * returns.
 */
#include "sglAgeBarArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <algorithm>
#include <iterator>

namespace {

// Fields are full name, short name, start and end age, red, green, blue, and whether the text is
// white. Entries must stay in ascending order of age, because drawRow stops at the first one that
// starts past the visible range.
const SglAgeInterval sglAgeEraTable[] = {
    {"Cenozoic", "C", 0, 65, 0, 208, 205, false},
    {"Mesozoic", "M", 65, 245, 0, 111, 255, true},
    {"Paleozoic", "P", 245, 570, 143, 15, 31, true},
};

// Periods subdivide the eras exactly: 65 and 245 are bounds in both tables, so the box edges of
// the two rows line up there.
const SglAgeInterval sglAgePeriodTable[] = {
    {"Neogene", "Ng", 0, 23.3, 255, 255, 0, false},
    {"Paleogene", "Pg", 23.3, 65, 255, 255, 0, false},
    {"Cretaceous", "Cr", 65, 145.6, 0, 191, 64, true},
    {"Jurassic", "J", 145.6, 208, 0, 0, 255, true},
    {"Triassic", "Tr", 208, 245, 128, 31, 191, true},
    {"Permian", "P", 245, 290, 255, 111, 63, false},
    {"Carboniferous", "C", 290, 362.5, 96, 96, 96, true},
    {"Devonian", "D", 362.5, 408.5, 224, 207, 160, false},
    {"Silurian", "S", 408.5, 439, 0, 96, 0, true},
    {"Ordovician", "O", 439, 510, 255, 0, 255, false},
    {"Cambrian", "Ca", 510, 570, 255, 10, 10, true},
};

} // namespace

SglAgeBarArea::SglAgeBarArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                             SgGuideline *bottom, SgGuideline *top, SgAxe *axe)
    : SgArea(graphic, name, left, right, bottom, top), m_axe(axe), m_ageBrush(new SgBrush(FS_SOLID, SgColor::white))
{
    CALL_STACK_SCOPE("SglAgeBarArea::SglAgeBarArea");
    SgStyle *s = style();
    if (s->pen())
        s->pen()->setLineStyle(LS_CONTINUOUS);
    if (s->font())
        s->font()->setAlignment(CENTER);
    setTextSize(10, 7);
}

SglAgeBarArea::~SglAgeBarArea()
{
    CALL_STACK_SCOPE("SglAgeBarArea::~SglAgeBarArea");
    delete m_ageBrush;
}

const char *SglAgeBarArea::className() const
{
    CALL_STACK_SCOPE("SglAgeBarArea::className");
    return "SglAgeBarArea";
}

bool SglAgeBarArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglAgeBarArea::inherits");
    return sameClassName(name, "SglAgeBarArea") || SgArea::inherits(name);
}

void SglAgeBarArea::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SglAgeBarArea::setMargin");
    m_margin = margin;
    m_marginUnit = unit;
}

// The count is optional and may be null. The table is static, so the caller must not free it.
const SglAgeInterval *SglAgeBarArea::eras(int *count)
{
    CALL_STACK_SCOPE("SglAgeBarArea::eras");
    if (count)
        *count = int(std::size(sglAgeEraTable));
    return sglAgeEraTable;
}

const SglAgeInterval *SglAgeBarArea::periods(int *count)
{
    CALL_STACK_SCOPE("SglAgeBarArea::periods");
    if (count)
        *count = int(std::size(sglAgePeriodTable));
    return sglAgePeriodTable;
}

void SglAgeBarArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglAgeBarArea::draw");
    if (!painter || !m_axe || !visible())
        return;
    double a = 0, b = 1;
    m_axe->limits(&a, &b);
    SgTransformation *t = transformation();
    // Only x follows the axis and its log setting; y is fixed at 0 to 1, which makes a row height
    // of 0.5 half the bar.
    t->setWorldWindow(a, b, 0, 1, m_axe->log(), false);
    painter->pushTransformation(t);
    painter->setStyle(style());
    painter->fillRect(a, b, 0, 1);
    drawRow(painter, a, b, 0, sglAgePeriodTable, int(std::size(sglAgePeriodTable)));
    drawRow(painter, a, b, 0.5, sglAgeEraTable, int(std::size(sglAgeEraTable)));
    painter->setStyle(style());
    drawFrame(painter, a, b, 0, 1);
    painter->popTransformation();
}

void SglAgeBarArea::drawRow(SgPainter *painter, double a, double b, double rowY, const SglAgeInterval *table,
                            int count)
{
    CALL_STACK_SCOPE("SglAgeBarArea::drawRow");
    // The axis may run either way, so the limits are ordered before they are compared with the
    // table.
    const double lo = std::min(a, b), hi = std::max(a, b);
    SgStyle *s = style();
    s->setIgnoreChanges(true);
    SgTextBox box("", 1, 0.5, s);
    box.setMargin(m_margin, m_marginUnit);
    box.setTextSize(desiredTextSize(), minimumTextSize());
    box.setWholeText(true);
    SgBrush *brush = s->brush();
    SgFont *font = s->font();
    // Copied by value, since the loop recolours the font for each entry.
    const SgColor fontColor = font ? font->color() : SgColor::black;
    s->setBrushPointer(m_ageBrush);
    for (int i = 0; i < count; ++i) {
        const SglAgeInterval &entry = table[i];
        // With lo 100 and hi 300, Neogene and Paleogene are skipped, Cretaceous is cut to
        // 100..145.6, Carboniferous to 290..300, and Devonian, starting at 362.5, ends the loop.
        if (lo >= entry.end)
            continue;
        if (hi <= entry.start)
            break;
        const double from = std::max(lo, entry.start), to = std::min(hi, entry.end);
        box.setText(entry.name);
        box.setAltText(entry.shortName);
        box.setSize(to - from, 0.5);
        if (font)
            font->setColor(entry.lightText ? SgColor::white : SgColor::black);
        m_ageBrush->setFgColor(SgColor(entry.r, entry.g, entry.b));
        box.draw(painter, from, rowY);
    }
    // The style gets its own brush and colour back before it reacts to changes again.
    s->setBrushPointer(brush);
    if (font)
        font->setColor(fontColor);
    s->setIgnoreChanges(false);
}
