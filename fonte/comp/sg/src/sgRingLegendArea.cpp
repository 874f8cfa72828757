/*
 * Draws one ring per series of a pie area, with the series' name set along it.
 * updateTransformation fits the world window to the area's shape; draw then fills that window, has
 * drawRings paint the rings and lays the border on top. The rings split the band between inner and
 * outer radius into equal steps. Two ring styles are owned here and lent to a single text box,
 * from which the painter's brush and pen are taken. The pie area is only read.
 */
#include "sgRingLegendArea.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPieArea.h"
#include "sgPieSeries.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <cmath>

namespace {
constexpr double kRingEpsilon = 1e-6;

// The style takes over the pen, brush and font; the caller must delete the style.
SgStyle *sgRingStyle(const SgColor &fill, const SgColor &text)
{
    return new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_SOLID, fill),
                       new SgFont("Arial", 12, text, TS_PLAIN, CENTER, 0));
}
} // namespace

// The text box is built with m_ringStyle, so the class must declare m_ringStyle before m_textBox:
// members are initialised in declaration order, not in the order written here.
SgRingLegendArea::SgRingLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                   SgGuideline *right, SgGuideline *bottom, SgGuideline *top, SgPieArea *pieArea,
                                   bool half)
    : SgArea(graphic, name, left, right, bottom, top), m_pieArea(pieArea), m_half(half),
      m_ringStyle(sgRingStyle(SgColor(192, 192, 192), SgColor::black)),
      m_altRingStyle(sgRingStyle(SgColor(128, 128, 128), SgColor::white)),
      m_textBox(new SgTextBox("", 1, 1, m_ringStyle))
{
    CALL_STACK_SCOPE("SgRingLegendArea::SgRingLegendArea");
    // Construction values, not changes.
    setIgnoreChanges(true);
    SgArea::setTextSize(12, 7);
    setIgnoreChanges(false);
    m_textBox->setMargin(0, MM);
}

SgRingLegendArea::~SgRingLegendArea()
{
    CALL_STACK_SCOPE("SgRingLegendArea::~SgRingLegendArea");
    // The text box goes first, as it was handed a pointer to a ring style.
    delete m_textBox;
    delete m_ringStyle;
    delete m_altRingStyle;
}

const char *SgRingLegendArea::className() const
{
    CALL_STACK_SCOPE("SgRingLegendArea::className");
    return "SgRingLegendArea";
}

bool SgRingLegendArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgRingLegendArea::inherits");
    return sameClassName(name, "SgRingLegendArea") || SgArea::inherits(name);
}

void SgRingLegendArea::setRadius(double radius, double innerRadius)
{
    CALL_STACK_SCOPE("SgRingLegendArea::setRadius");
    // A move below 1e-6 in both radii marks no change. The stored pair stays as it was, so a slow
    // drift still gets through once it adds up to the tolerance.
    if (std::fabs(radius - m_radius) < kRingEpsilon && std::fabs(innerRadius - m_innerRadius) < kRingEpsilon)
        return;
    m_radius = radius;
    m_innerRadius = innerRadius;
    setChanged(CH_RADIUS);
}

void SgRingLegendArea::setAltStyle(bool on)
{
    CALL_STACK_SCOPE("SgRingLegendArea::setAltStyle");
    if (on == m_altStyle)
        return;
    m_altStyle = on;
    setChanged(CH_ALT_STYLE);
}

void SgRingLegendArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgRingLegendArea::updateTransformation");
    SgArea::updateTransformation(painter);
    SgTransformation *t = transformation();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    t->deviceRect(&x1, &x2, &y1, &y2);
    // The + 1 counts both edge pixels and keeps the divisors below from being 0.
    const double w = std::abs(x2 - x1) + 1;
    const double h = std::abs(y2 - y1) + 1;
    // A half ring shows only the upper half of the unit square, so its height counts double when
    // compared with the width.
    const double H = m_half ? 2 * h : h;
    const double y0 = m_half ? 0.5 : 0.0;
    // The spare side gets extra world units, split evenly, so that circles stay round. With w =
    // 200 and H = 100, e is 0.5 and x runs from -0.5 to 1.5: 2 units by 1.
    if (w > H) {
        const double e = (w / H - 1) / 2;
        t->setWorldWindow(-e, 1 + e, y0, 1);
    } else if (w < H) {
        // A half ring in 100 by 100 pixels has H = 200 and e = 0.5, so y runs from 0.25 to 1.25,
        // as long as x.
        const double e = (H / w - 1) / 2;
        if (m_half)
            t->setWorldWindow(0, 1, 0.5 - e / 2, 1 + e / 2);
        else
            t->setWorldWindow(0, 1, -e, 1 + e);
    } else {
        t->setWorldWindow(0, 1, y0, 1);
    }
}

void SgRingLegendArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgRingLegendArea::draw");
    if (!painter || !visible())
        return;
    SgTransformation *t = transformation();
    painter->pushTransformation(t);
    double wx1 = 0, wx2 = 1, wy1 = 0, wy2 = 1;
    t->worldWindow(&wx1, &wx2, &wy1, &wy2);
    painter->setStyle(style());
    painter->fillRect(wx1, wx2, wy1, wy2);
    drawRings(painter);
    // drawRings leaves a ring style set, so the area's own style is put back for the border.
    painter->setStyle(style());
    if (clipBorder()) {
        painter->drawRect(wx1, wx2, wy1, wy2);
    } else {
        // The record lives in this block, so popClip has to come before the block ends.
        SgClipRecord none;
        none.mode = SgClipRecord::NoClip;
        painter->pushClip(&none);
        painter->drawRect(wx1, wx2, wy1, wy2);
        painter->popClip();
    }
    painter->setStyle(nullptr);
    painter->popTransformation();
}

void SgRingLegendArea::drawRings(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgRingLegendArea::drawRings");
    const int n = m_pieArea ? int(m_pieArea->series().size()) : 0;
    if (n == 0)
        return;
    // Radii 0.4 and 0.1 with three series give a step of 0.1 and rings starting at 0.1, 0.2 and
    // 0.3; series 0 is the innermost.
    const double step = (m_radius - m_innerRadius) / n;
    m_textBox->setTextSize(desiredTextSize(), minimumTextSize());
    // Centres a small half ring in the window from 0.5 to 1: at radius 0.4, cy is 0.55, which
    // leaves 0.05 free below and above.
    const double cy = (m_half && m_radius < 0.5) ? 0.5 + (0.5 - m_radius) / 2 : 0.5;
    const double sweep = m_half ? 180 : 360;
    if (!m_altStyle) {
        painter->setStyle(m_ringStyle);
        m_textBox->setStyle(m_ringStyle);
    }
    for (int k = 0; k < n; ++k) {
        const double rho = m_innerRadius + k * step;
        if (m_altStyle) {
            SgStyle *s = (k % 2 == 0) ? m_ringStyle : m_altRingStyle;
            painter->setStyle(s);
            m_textBox->setStyle(s);
        }
        // Brush and pen come from the text box, so its style must be set before this point in both
        // modes.
        painter->setBrush(m_textBox->style()->brush());
        painter->setPen(m_textBox->style()->pen());
        painter->drawRingSector(0.5, cy, rho, rho + step, 0, sweep);
        m_textBox->setText(m_pieArea->series()[size_t(k)]->name());
        m_textBox->setSize(2 * 3.14159265358979323846 * rho, step);
        m_textBox->adjustFont(painter);
        painter->drawTextOnArc(0.5, cy, rho + step / 2, 90, sweep, m_pieArea->series()[size_t(k)]->name());
    }
}

void SgRingLegendArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgRingLegendArea::writeChanges");
    SgArea::writeChanges(out);
    const int bits = changeBits();
    const std::string n = scriptName();
    if (bits & CH_RADIUS)
        out << n << ":setRadius(" << luaNumber(m_radius) << ", " << luaNumber(m_innerRadius) << ")\n";
    if (bits & CH_ALT_STYLE)
        out << n << ":setAltStyle(" << luaBool(m_altStyle) << ")\n";
    // The styles track their own changes, so they are asked whatever the bits above hold.
    m_ringStyle->writeChanges(n + ":ringStyle()", out);
    m_altRingStyle->writeChanges(n + ":altRingStyle()", out);
}

void SgRingLegendArea::clearChanges()
{
    CALL_STACK_SCOPE("SgRingLegendArea::clearChanges");
    SgArea::clearChanges();
    m_ringStyle->clearChanges();
    m_altRingStyle->clearChanges();
}
