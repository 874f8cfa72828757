/*
 * Arranges pie series as concentric rings inside one plot area and passes shared settings down to
 * them. The series are kept in two places: the list here, ordered from the innermost ring
 * outwards, and the entries of SgPlotArea, which draw them. Adding a series or changing the radii
 * sets a layout mark, and draw assigns the ring radii before the base class draws the entries.
 * Start angle and colour sequence are handed to the series at once, while edits are noted as
 * change bits for writeChanges.
 */
#include "sgPieArea.h"

#include "callStack.h"
#include "sgColorGradient.h"
#include "sgLuaText.h"
#include "sgPen.h"
#include "sgPieSeries.h"
#include "sgStyle.h"

#include <algorithm>
#include <cmath>

namespace {
// Radii, angles and offset reserves closer than this count as equal.
constexpr double kPieAreaEpsilon = 1e-6;
}

SgPieArea::SgPieArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                     SgGuideline *bottom, SgGuideline *top)
    : SgPlotArea(graphic, name, left, right, bottom, top)
{
    CALL_STACK_SCOPE("SgPieArea::SgPieArea");
    // Sets the holder directly instead of going through setColorSequence, so the starting sequence
    // is not recorded as a change. The false keeps the shared default list from being owned here.
    m_sequence.set(SgColorGradient::defaultSequence(), false);
}

SgPieArea::~SgPieArea() = default;

const char *SgPieArea::className() const
{
    CALL_STACK_SCOPE("SgPieArea::className");
    return "SgPieArea";
}

bool SgPieArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPieArea::inherits");
    return sameClassName(name, "SgPieArea") || SgPlotArea::inherits(name);
}

bool SgPieArea::hasInteraction() const
{
    CALL_STACK_SCOPE("SgPieArea::hasInteraction");
    return false;
}

// The base class drops the entries that point to the subject, and this override drops the pointer
// from the ring list; both are needed, since layoutSeries dereferences each pointer in that list.
// Subjects are matched by address alone.
void SgPieArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgPieArea::observedDestroyed");
    SgPlotArea::observedDestroyed(subject);
    // A series the area did not own, freed by its maker, leaves the rings.
    m_series.erase(std::remove_if(m_series.begin(), m_series.end(),
                                  [subject](SgPieSeries *s) { return static_cast<SgObserver *>(s) == subject; }),
                   m_series.end());
    m_layoutMark = true;
}

// The first series keeps its own type. When a second arrives the first becomes a ring, and each
// later one is made a ring as it enters, so there is no need to revisit the older ones.
void SgPieArea::addSeries(SgPieSeries *series, bool own)
{
    CALL_STACK_SCOPE("SgPieArea::addSeries");
    if (!series)
        return;
    if (m_series.size() == 1)
        m_series.front()->setType(SgPieSeries::RING_PLOT);
    if (!m_series.empty()) {
        series->setType(SgPieSeries::RING_PLOT);
        // Sector offsets are turned off in the series that was outermost until now, because
        // sectors moved outwards there would run into the new ring.
        m_series.back()->enableOffsets(false);
    }
    m_series.push_back(series);
    // Entered without axes and as isotropic, so that circles stay round when the area is not
    // square.
    addObject(series, false, false, nullptr, nullptr, true, own);
    m_layoutMark = true;
}

// The pen serves as a set of edits and is not kept: update with false transfers just the
// attributes marked as changed in it, leaving the rest of each series pen alone.
void SgPieArea::setSeriesPen(SgPen *pen)
{
    CALL_STACK_SCOPE("SgPieArea::setSeriesPen");
    if (!pen)
        return;
    for (SgPieSeries *s : m_series)
        if (SgStyle *st = s->style())
            if (st->pen())
                st->pen()->update(*pen, false);
    setChanged(CH_SERIES_PEN);
}

bool SgPieArea::setColorSequence(SgColorGradient *sequence, bool owns)
{
    CALL_STACK_SCOPE("SgPieArea::setColorSequence");
    if (!m_sequence.set(sequence, owns))
        return false;
    sequenceChanged();
    return true;
}

bool SgPieArea::setColorSequence(const SgColorGradient *sequence, bool owns)
{
    CALL_STACK_SCOPE("SgPieArea::setColorSequence");
    if (!m_sequence.setConst(sequence, owns))
        return false;
    sequenceChanged();
    return true;
}

void SgPieArea::sequenceChanged()
{
    CALL_STACK_SCOPE("SgPieArea::sequenceChanged");
    for (SgPieSeries *s : m_series)
        s->setColorSequence(m_sequence.get());
    setChanged(CH_COLOR_SEQUENCE);
}

void SgPieArea::setRadius(double radius, double innerRadius)
{
    CALL_STACK_SCOPE("SgPieArea::setRadius");
    // The call is ignored when both radii are within the tolerance; a change in one is enough to
    // store the pair.
    if (std::fabs(radius - m_radius) < kPieAreaEpsilon && std::fabs(innerRadius - m_innerRadius) < kPieAreaEpsilon)
        return;
    m_radius = radius;
    m_innerRadius = innerRadius;
    // The rings keep their old radii until the next draw, when layoutSeries spreads the new band
    // over them.
    m_layoutMark = true;
    setChanged(CH_RADIUS);
}

void SgPieArea::setStartAngle(double angle)
{
    CALL_STACK_SCOPE("SgPieArea::setStartAngle");
    if (std::fabs(angle - m_startAngle) < kPieAreaEpsilon)
        return;
    m_startAngle = angle;
    for (SgPieSeries *s : m_series)
        s->setStartAngle(angle);
    setChanged(CH_START_ANGLE);
}

void SgPieArea::radius(double *radius, double *innerRadius) const
{
    CALL_STACK_SCOPE("SgPieArea::radius");
    if (radius)
        *radius = m_radius;
    if (innerRadius)
        *innerRadius = m_innerRadius;
}

// Divides the band between inner and outer radius equally among the series, holding back room for
// the outermost one's largest offset. With radius 0.4, inner radius 0.1, reserve 0.06 and two
// series, the band is 0.24 and the rings run from 0.1 to 0.22 and from 0.22 to 0.34.
void SgPieArea::layoutSeries()
{
    CALL_STACK_SCOPE("SgPieArea::layoutSeries");
    if (m_series.empty())
        return;
    const SgPieSeries *last = m_series.back();
    const double reserve = last->offsetsEnabled() ? last->maxOffset() : 0.0;
    if (!m_layoutMark && std::fabs(reserve - m_lastReserve) < kPieAreaEpsilon)
        return;
    m_lastReserve = reserve;
    double band = m_radius - reserve - m_innerRadius;
    // A reserve as large as the whole band would give rings of zero or negative thickness, so it
    // is then disregarded.
    if (band <= 0)
        band = m_radius - m_innerRadius;
    const double step = band / double(m_series.size());
    for (size_t k = 0; k < m_series.size(); ++k)
        m_series[k]->setRadius(m_innerRadius + double(k + 1) * step, m_innerRadius + double(k) * step);
}

void SgPieArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPieArea::draw");
    // Must precede the base draw, which draws the series with whatever radii they hold.
    layoutSeries();
    SgPlotArea::draw(painter);
}

void SgPieArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgPieArea::writeChanges");
    SgArea::writeChanges(out);
    const int bits = changeBits();
    if (!bits)
        return;
    const std::string n = scriptName();
    if (bits & CH_RADIUS)
        out << n << ":setRadius(" << luaNumber(m_radius) << ", " << luaNumber(m_innerRadius) << ")\n";
    if (bits & CH_START_ANGLE)
        out << n << ":setStartAngle(" << luaNumber(m_startAngle) << ")\n";
    // A sequence that is not a default one is written out first, so that the name used in the
    // setColorSequence line is already defined when the script runs.
    if ((bits & CH_COLOR_SEQUENCE) && m_sequence.get()) {
        const SgColorGradient *g = m_sequence.get();
        // The default lists are module values: only named, never written again.
        if (!SgColorGradient::isDefault(g))
            g->write(out);
        out << n << ":setColorSequence(" << SgLuaText::globalName(g->name()) << ")\n";
    }
    if (bits & CH_SERIES_PEN)
        for (SgPieSeries *s : m_series)
            s->writeChanges(out);
}
