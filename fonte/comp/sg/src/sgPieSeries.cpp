/*
 * Draws the entries of an item source as the sectors of a pie or of a ring. A value becomes a
 * percentage in legendValue, sweep turns that into degrees, and draw lays the sectors end to end
 * from the start angle. Colours come from a sequence indexed by entry and are put into the series'
 * one brush just before each sector is painted. The source may be owned or borrowed, and it is
 * observed so that its destruction leaves a series with no entries instead of a dangling pointer.
 * Setters note change bits that writeChanges turns into script lines.
 */
#include "sgPieSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgItemDataSrc.h"
#include "sgLuaText.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <cmath>

namespace {
// Shared tolerance for radii, angles and offsets, and the limit under which a total counts as
// zero.
constexpr double kPieEpsilon = 1e-6;
// Factor from degrees to radians: 180 times it is pi.
constexpr double kPieDegrees = 3.14159265358979323846 / 180;
}

SgPieSeries::SgPieSeries(const std::string &name, SgItemDataSrc *source, bool percentages, bool ownsSource)
    : SgSeries(name, nullptr, false),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_SOLID, SgColor::white),
                          nullptr)),
      m_items(source), m_ownsItems(source && ownsSource), m_percentages(percentages),
      m_colorSequence(SgColorGradient::defaultSequence())
{
    CALL_STACK_SCOPE("SgPieSeries::SgPieSeries");
    // A source it does not own may go first: learn of its end.
    if (source)
        observe(source, EV_LOG_CHANGED);
    // The total is summed once, here, and is the divisor for each share later. Sources that
    // already deliver percentages need none. Entries without a value add nothing, and the loop
    // ends early if the source is exhausted.
    if (!percentages && source) {
        const int n = source->numItems();
        for (int i = 0; i < n && !source->exhausted(); ++i) {
            double v = 0;
            if (source->values(i, &v))
                m_total += v;
        }
    }
}

SgPieSeries::~SgPieSeries()
{
    CALL_STACK_SCOPE("SgPieSeries::~SgPieSeries");
    delete m_style;
    if (m_ownsItems)
        delete m_items;
}

// Clearing the pointer makes the other methods treat the series as having no entries, and clearing
// the ownership flag goes with it, so the destructor does not delete the source again.
void SgPieSeries::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgPieSeries::observedDestroyed");
    SgSeries::observedDestroyed(subject);
    if (subject == static_cast<SgObserver *>(m_items)) {
        m_items = nullptr;
        m_ownsItems = false;
    }
}

const char *SgPieSeries::className() const
{
    CALL_STACK_SCOPE("SgPieSeries::className");
    return "SgPieSeries";
}

bool SgPieSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPieSeries::inherits");
    return sameClassName(name, "SgPieSeries") || SgSeries::inherits(name);
}

SgStyle *SgPieSeries::style()
{
    CALL_STACK_SCOPE("SgPieSeries::style");
    return m_style;
}

int SgPieSeries::type() const
{
    CALL_STACK_SCOPE("SgPieSeries::type");
    return m_type;
}

// The domain is the index range of the entries: four entries give 0 to 3. Either pointer may be
// null, and with no entries the outputs are left as they were.
bool SgPieSeries::domain(double *low, double *high) const
{
    CALL_STACK_SCOPE("SgPieSeries::domain");
    const int n = m_items ? m_items->numItems() : 0;
    if (n <= 0)
        return false;
    if (low)
        *low = 0;
    if (high)
        *high = n - 1;
    return true;
}

bool SgPieSeries::range(double *low, double *high) const
{
    CALL_STACK_SCOPE("SgPieSeries::range");
    return m_items && m_items->range(low, high);
}

void SgPieSeries::setType(int type)
{
    CALL_STACK_SCOPE("SgPieSeries::setType");
    if (type == m_type)
        return;
    m_type = type;
    setChanged(CH_TYPE);
}

void SgPieSeries::setColorSequence(const SgColorGradient *sequence)
{
    CALL_STACK_SCOPE("SgPieSeries::setColorSequence");
    if (sequence == m_colorSequence)
        return;
    m_colorSequence = sequence;
    setChanged(CH_COLOR_SEQUENCE);
}

void SgPieSeries::setRadius(double radius, double innerRadius)
{
    CALL_STACK_SCOPE("SgPieSeries::setRadius");
    if (std::fabs(radius - m_radius) < kPieEpsilon && std::fabs(innerRadius - m_innerRadius) < kPieEpsilon)
        return;
    m_radius = radius;
    m_innerRadius = innerRadius;
    setChanged(CH_RADIUS);
}

void SgPieSeries::setStartAngle(double angle)
{
    CALL_STACK_SCOPE("SgPieSeries::setStartAngle");
    if (std::fabs(angle - m_startAngle) < kPieEpsilon)
        return;
    m_startAngle = angle;
    setChanged(CH_START_ANGLE);
}

void SgPieSeries::enableOffsets(bool on)
{
    CALL_STACK_SCOPE("SgPieSeries::enableOffsets");
    if (on == m_offsetsEnabled)
        return;
    m_offsetsEnabled = on;
    setChanged(CH_OFFSETS);
}

// Rejects an index outside the source and an offset that is infinite or not a number. The list
// grows to one slot per entry on first use, with 0 for those not set.
bool SgPieSeries::setSectorOffset(int index, double offset)
{
    CALL_STACK_SCOPE("SgPieSeries::setSectorOffset");
    const int n = m_items ? m_items->numItems() : 0;
    if (index < 0 || index >= n || !std::isfinite(offset))
        return false;
    if (int(m_offsets.size()) != n)
        m_offsets.resize(size_t(n), 0.0);
    const double old = m_offsets[size_t(index)];
    m_offsets[size_t(index)] = offset;
    if (offset > m_maxOffset) {
        m_maxOffset = offset;
    } else if (std::fabs(old - m_maxOffset) < kPieEpsilon) {
        m_maxOffset = 0;
        for (double o : m_offsets)
            m_maxOffset = std::fmax(m_maxOffset, o);
    }
    return true;
}

double SgPieSeries::sectorOffset(int index) const
{
    CALL_STACK_SCOPE("SgPieSeries::sectorOffset");
    if (index < 0 || index >= int(m_offsets.size()))
        return 0;
    return m_offsets[size_t(index)];
}

// Gives the entry's share in percent: in a series with a total of 120, the value 30 yields 25.
// Percentage sources pass their value through unchanged. The value pointer may be null when the
// caller just wants to know whether there is a share.
bool SgPieSeries::legendValue(int index, double *value) const
{
    CALL_STACK_SCOPE("SgPieSeries::legendValue");
    double v = 0;
    if (!m_items || !m_items->values(index, &v))
        return false;
    if (!m_percentages) {
        // A total of 0 gives no share (the series draws nothing either).
        if (std::fabs(m_total) < kPieEpsilon)
            return false;
        v = v / m_total * 100;
    }
    if (value)
        *value = v;
    return true;
}

bool SgPieSeries::sweep(int index, double *degrees) const
{
    CALL_STACK_SCOPE("SgPieSeries::sweep");
    double p = 0;
    if (!legendValue(index, &p))
        return false;
    if (degrees)
        *degrees = p * 3.6;
    return true;
}

bool SgPieSeries::sectorColor(int index, SgColor *color) const
{
    CALL_STACK_SCOPE("SgPieSeries::sectorColor");
    const int m = m_colorSequence ? m_colorSequence->numColors() : 0;
    if (m <= 0 || index < 0)
        return false;
    // The sequence repeats when there are more entries than colours: with five colours, entry 7
    // takes colour 2.
    if (color)
        *color = m_colorSequence->colorAt(index % m);
    return true;
}

// Overwrites the colour of the brush that all sectors share, so it has to run immediately before
// the sector it is meant for.
void SgPieSeries::applySectorColor(int index)
{
    CALL_STACK_SCOPE("SgPieSeries::applySectorColor");
    SgColor c;
    if (m_style->brush() && sectorColor(index, &c))
        m_style->brush()->setFgColor(c);
}

void SgPieSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPieSeries::draw");
    if (!painter || !visible() || !m_items)
        return;
    if (!m_percentages && std::fabs(m_total) < kPieEpsilon)
        return;
    painter->setStyle(m_style);
    double a = m_startAngle;
    const int n = m_items->numItems();
    const bool offsets = m_offsetsEnabled && !m_offsets.empty();
    // A stopped script's source answers nothing more: the drawing ends there.
    for (int i = 0; i < n && !m_items->exhausted(); ++i) {
        double s = 0;
        // An entry without a share is skipped and does not advance the angle, so its neighbours
        // touch. From a start of 90, sweeps of 90 and 180 fill 90 to 180 and 180 to 360.
        if (!sweep(i, &s))
            continue;
        const double d = offsets && i < int(m_offsets.size()) ? m_offsets[size_t(i)] : 0.0;
        drawSector(painter, a, a + s, i, d);
        a += s;
    }
    painter->setStyle(nullptr);
}

void SgPieSeries::drawSector(SgPainter *painter, double a, double b, int index, double offset)
{
    CALL_STACK_SCOPE("SgPieSeries::drawSector");
    applySectorColor(index);
    // The style was handed to the painter before the loop; the brush is passed again because its
    // colour has changed since.
    painter->setBrush(m_style->brush());
    double cx = 0.5, cy = 0.5;
    if (offset != 0) {
        // The centre moves along the bisector of the sector. For 0 to 90 degrees and an offset of
        // 0.1 the direction is 45 degrees, which shifts both coordinates by about 0.071.
        const double mid = (a + b) / 2 * kPieDegrees;
        cx += offset * std::cos(mid);
        cy += offset * std::sin(mid);
    }
    if (m_type == PIE_PLOT)
        painter->drawCirclePie(cx, cy, m_radius, a, b);
    else if (m_type == RING_PLOT)
        painter->drawRingSector(cx, cy, m_innerRadius, m_radius, a, b);
}

void SgPieSeries::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgPieSeries::writeChanges");
    SgObject::writeChanges(out);
    const int bits = changeBits();
    const std::string n = scriptName();
    if (bits & CH_TYPE)
        out << n << ":setType(" << m_type << ")\n";
    // The sequence is referred to by name; its definition is not written here.
    if ((bits & CH_COLOR_SEQUENCE) && m_colorSequence)
        out << n << ":setColorSequence(" << SgLuaText::globalName(m_colorSequence->name()) << ")\n";
    if (bits & CH_RADIUS)
        out << n << ":setRadius(" << luaNumber(m_radius) << ", " << luaNumber(m_innerRadius) << ")\n";
    if (bits & CH_START_ANGLE)
        out << n << ":setStartAngle(" << luaNumber(m_startAngle) << ")\n";
    if (bits & CH_OFFSETS)
        out << n << ":enableOffsets(" << luaBool(m_offsetsEnabled) << ")\n";
}
