/*
 * Turns a curve of codes into a list of boundaries, where a point after the first holds the depth
 * at which a run ends and the code of that run. rebuild reads the curve together with its group's
 * index, builds m_points from intervals or from samples, and fills m_work with the same depths in
 * work units, position for position. The query methods read only these prepared lists. Changes of
 * data, unit or datum arrive at dataUpdated, which rebuilds before it tells the observers and
 * refreshes the graphic.
 */
#include "pdmvLitoDataSrc.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvGraphic.h"
#include "pdmxuCurveOperations.h"
#include "sgObserver.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {
// Code stored in the point that closes a gap; that point is also flagged as having no valid code,
// and the flag is what range tests.
const double kPdmvLitoNa = -99999.0;

// Compares depths with a relative tolerance, plus a tiny absolute one for values near 0: around
// 1000, a difference of up to 0.00001 counts as equal.
bool pdmvLitoAlmostEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}
} // namespace

PdmvLitoDataSrc::PdmvLitoDataSrc(const PdmSharedNumericCurve &curve, PdmvGraphic *graphic, const Unit &unitX,
                                 const Unit &unitY, const PdmDepthVisualizationMode &mode)
    : PdmvDataSrcInterface(curve, unitX, unitY, mode, 0), m_curve(curve), m_graphic(graphic)
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::PdmvLitoDataSrc");
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    // With no curve or no group the index stays null, no work index is created, and rebuild leaves
    // the source without points.
    m_groupIndex = group ? group->index() : PdmSharedIndex();
    // objectCast gives null when the index is of another kind, so these two pointers later decide
    // which form rebuild uses.
    m_intervalIndex = m_groupIndex.objectCast<PdmIntervalIndex>();
    m_numericIndex = m_groupIndex.objectCast<PdmNumericIndex>();
    QString error;
    // A failed load is only logged and construction goes on; rebuild then works with whatever rows
    // are there.
    if (curve && !curve->loadData(&error))
        qDebug().noquote() << error;
    if (m_groupIndex && !m_groupIndex->loadData(&error))
        qDebug().noquote() << error;
    if (m_intervalIndex || m_numericIndex) {
        m_workIndex = PdmWorkIndex::create(m_groupIndex, 0);
        if (m_workIndex && !m_workIndex->load(&error))
            qDebug().noquote() << error;
    }
    // The first build skips dataUpdated, so no observer is notified and no graphic refreshed from
    // inside the constructor.
    rebuild();
    if (curve)
        connect(curve.data(), &PdmCurve::curveDataChanged, this, &PdmvLitoDataSrc::dataUpdated);
    if (m_groupIndex)
        connect(m_groupIndex.data(), &PdmIndex::indexDataChanged, this, &PdmvLitoDataSrc::dataUpdated);
    // A datum change moves the work depths although the curve itself stays the same, so it needs a
    // rebuild as well.
    if (group && group->well())
        connect(group->well().data(), &PdmWell::datumChanged, this, &PdmvLitoDataSrc::dataUpdated);
    if (m_intervalIndex)
        connect(m_intervalIndex.data(), &PdmIntervalIndex::measureDatumChanged, this, &PdmvLitoDataSrc::dataUpdated);
    if (m_numericIndex)
        connect(m_numericIndex.data(), &PdmNumericIndex::measureDatumChanged, this, &PdmvLitoDataSrc::dataUpdated);
}

PdmvLitoDataSrc::~PdmvLitoDataSrc()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::~PdmvLitoDataSrc");
}

// Joins touching intervals of equal code and marks gaps. Tops 10, 20, 40 with bases 20, 30, 50 and
// codes 1, 2, 2 give (10, 0), (20, 1), (30, 2), (40, no code), (50, 2). Depths are compared only
// between neighbours, so the intervals must come in depth order.
std::vector<PdmvLitoDataSrc::Boundary> PdmvLitoDataSrc::intervalBoundaries(
    const QVector<double> &tops, const QVector<double> &bases, const QVector<double> &codes,
    const QVector<bool> &topValid, const QVector<bool> &baseValid, const QVector<bool> &codeValid)
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::intervalBoundaries");
    std::vector<Boundary> points;
    // The shortest list sets the count, and a missing validity flag counts as valid.
    const int n = int(std::min({tops.size(), bases.size(), codes.size()}));
    const auto at = [](const QVector<bool> &v, int i) { return i < v.size() ? v.at(i) : true; };
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            // The opening point only marks where the column starts; its 0.0 is the code of no
            // interval.
            points.push_back({tops.at(0), 0.0, at(topValid, 0), true});
        } else if (!pdmvLitoAlmostEqual(tops.at(i), bases.at(i - 1))) {
            // A gap takes two points: one ends the interval above, the other ends the empty
            // stretch at the next top.
            points.push_back({bases.at(i - 1), codes.at(i - 1), at(baseValid, i - 1), at(codeValid, i - 1)});
            points.push_back({tops.at(i), kPdmvLitoNa, at(topValid, i), false});
        } else if (codes.at(i) != codes.at(i - 1) || at(codeValid, i) != at(codeValid, i - 1)) {
            points.push_back({bases.at(i - 1), codes.at(i - 1), at(baseValid, i - 1), at(codeValid, i - 1)});
        }
        // The last base has no following interval to close it, so it is added here; a single
        // interval thus gives two points.
        if (i == n - 1)
            points.push_back({bases.at(i), codes.at(i), at(baseValid, i), at(codeValid, i)});
    }
    return points;
}

// Builds runs from single samples: depths 10, 20, 30, 40 with codes 1, 1, 2, 2 give (10, 0), (25,
// 1), (40, 2).
std::vector<PdmvLitoDataSrc::Boundary> PdmvLitoDataSrc::sampleBoundaries(const QVector<double> &depths,
                                                                         const QVector<double> &codes,
                                                                         const QVector<bool> &depthValid,
                                                                         const QVector<bool> &codeValid)
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::sampleBoundaries");
    std::vector<Boundary> points;
    const auto at = [](const QVector<bool> &v, int i) { return i < v.size() ? v.at(i) : true; };
    int previous = -1;
    const int n = int(std::min(depths.size(), codes.size()));
    for (int i = 0; i < n; ++i) {
        // A sample without a valid depth is passed over and previous stays on the last one used,
        // so a midpoint may span it: 10, invalid, 30 puts a code change at 20.
        if (!at(depthValid, i))
            continue;
        if (previous < 0) {
            points.push_back({depths.at(i), 0.0, true, true});
        } else if (codes.at(i) != codes.at(previous) || at(codeValid, i) != at(codeValid, previous)) {
            // A run ends halfway to the first sample of the next one.
            points.push_back({0.5 * (depths.at(previous) + depths.at(i)), codes.at(previous), true,
                              at(codeValid, previous)});
        }
        previous = i;
    }
    // The last run is closed at the last usable sample. A lone sample has no extent, so only its
    // opening point remains.
    if (previous >= 0 && points.size() >= 1 && (points.size() > 1 || depths.at(previous) != points.front().depth))
        points.push_back({depths.at(previous), codes.at(previous), true, at(codeValid, previous)});
    return points;
}

void PdmvLitoDataSrc::rebuild()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::rebuild");
    if (!m_curve || !m_workIndex)
        return;
    const int rows = int(m_curve->size());
    const int indexRows = m_workIndex->numValues();
    // Curve and index are read row by row and must have equal counts; these early returns leave
    // m_points and m_work as they were.
    if (rows != indexRows)
        return;
    QVector<double> codes(rows);
    QVector<bool> codeValid(rows);
    const bool hasNa = m_curve->hasNa();
    const double na = m_curve->naValue();
    for (int i = 0; i < rows; ++i) {
        codes[i] = m_curve->value(i);
        // A code equal to the curve's NA value is treated as invalid even where isValid accepts
        // the row.
        codeValid[i] = m_curve->isValid(i) && !(hasNa && codes[i] == na);
    }
    if (m_intervalIndex && m_intervalIndex->topVector() && m_intervalIndex->baseVector()) {
        const PdmNumericVector *tops = m_intervalIndex->topVector();
        const PdmNumericVector *bases = m_intervalIndex->baseVector();
        // An interval whose top or base is no depth is drawn nowhere and bounds nothing.
        // Written in place at their largest size, then cut to the intervals kept.
        QVector<double> top(rows), base(rows), code(rows);
        QVector<bool> topValid(rows), baseValid(rows), valid(rows);
        // These pointers hold only until the vectors are resized below; kept never passes rows, so
        // the writes stay in range.
        double *topOut = top.data();
        double *baseOut = base.data();
        double *codeOut = code.data();
        bool *topValidOut = topValid.data();
        bool *baseValidOut = baseValid.data();
        bool *validOut = valid.data();
        int kept = 0;
        for (int i = 0; i < rows; ++i) {
            if (!PdmxuCurveOperations::hasDepth(*tops, i) || !PdmxuCurveOperations::hasDepth(*bases, i))
                continue;
            topOut[kept] = tops->value(i);
            baseOut[kept] = bases->value(i);
            codeOut[kept] = codes.at(i);
            topValidOut[kept] = tops->isValid(i);
            baseValidOut[kept] = bases->isValid(i);
            validOut[kept] = codeValid.at(i);
            ++kept;
        }
        // Dropping a row makes its neighbours adjacent, so intervalBoundaries compares the base
        // before it with the top after it.
        top.resize(kept);
        base.resize(kept);
        code.resize(kept);
        topValid.resize(kept);
        baseValid.resize(kept);
        valid.resize(kept);
        m_points = intervalBoundaries(top, base, code, topValid, baseValid, valid);
    } else if (m_numericIndex && m_numericIndex->dataVector()) {
        const PdmNumericVector *depths = m_numericIndex->dataVector();
        QVector<bool> depthValid(rows);
        for (int i = 0; i < rows; ++i)
            depthValid[i] = depths->isValid(i) && !depths->isNa(i);
        m_points = sampleBoundaries(depths->data(), codes, depthValid, codeValid);
    }
    // The unit and datum must be set before toWork converts any depth. The call is qualified
    // because this class's own unitX returns a symbol as text, not a Unit.
    m_workIndex->setWorkUnit(PdmvDataSrcInterface::unitX());
    m_workIndex->setWorkDatum(workDatum());
    m_work.resize(m_points.size());
    for (size_t k = 0; k < m_points.size(); ++k)
        m_work[k] = m_workIndex->toWork(m_points[k].depth);
}

void PdmvLitoDataSrc::dataUpdated()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::dataUpdated");
    // Stops a change signal raised during the rebuild from starting another one inside it.
    if (m_updating)
        return;
    m_updating = true;
    rebuild();
    m_updating = false;
    // Observers are told only once the new lists are complete and the flag is down, so an update
    // they trigger in turn is not swallowed.
    notifyObservers(EV_DATA, nullptr);
    if (m_graphic)
        m_graphic->refresh(true);
}

void PdmvLitoDataSrc::workUnitsChanged()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::workUnitsChanged");
    // The depths in m_work depend on the unit, so the stored values cannot be kept.
    dataUpdated();
}

void PdmvLitoDataSrc::workDatumChanged()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::workDatumChanged");
    dataUpdated();
}

std::string PdmvLitoDataSrc::name() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::name");
    return "Lithology";
}

const char *PdmvLitoDataSrc::className() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::className");
    return "PdmvLitoDataSrc";
}

std::string PdmvLitoDataSrc::unitX() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::unitX");
    // This is the symbol the work index is really using, and it is empty when there is none.
    return m_workIndex ? m_workIndex->workUnit().symbol().toStdString() : std::string();
}

std::string PdmvLitoDataSrc::unitY() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::unitY");
    return m_curve ? m_curve->unit().symbol().toStdString() : std::string();
}

bool PdmvLitoDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::domain");
    if (m_work.empty())
        return false;
    // The first and last points stand for the limits, which relies on the boundaries running in
    // increasing work depth; nothing is sorted here.
    if (min)
        *min = m_work.front();
    if (max)
        *max = m_work.back();
    return true;
}

bool PdmvLitoDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::range");
    bool any = false;
    double lo = 0, hi = 0;
    for (const Boundary &b : m_points) {
        // Skipping invalid codes keeps the gap marker -99999 out of the limits. If no code is
        // valid, the outputs are left untouched.
        if (!b.codeValid)
            continue;
        lo = any ? std::min(lo, b.code) : b.code;
        hi = any ? std::max(hi, b.code) : b.code;
        any = true;
    }
    if (any && min)
        *min = lo;
    if (any && max)
        *max = hi;
    return any;
}

bool PdmvLitoDataSrc::sorted() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::sorted");
    return true;
}

void PdmvLitoDataSrc::setCurrentDomain()
{
    // Left empty because no part of the data is ever selected: currentDomainLimits always spans
    // every point.
    CALL_STACK_SCOPE("PdmvLitoDataSrc::setCurrentDomain");
}

void PdmvLitoDataSrc::setCurrentDomain(double, double)
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::setCurrentDomain");
}

bool PdmvLitoDataSrc::currentDomainLimits(int *first, int *last) const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::currentDomainLimits");
    if (first)
        *first = 0;
    // The limits are written even when the answer is false; with no points, last becomes -1.
    if (last)
        *last = numPoints() - 1;
    return m_enabled && numPoints() > 0;
}

bool PdmvLitoDataSrc::values(int i, double *x, double *y) const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::values");
    if (i < 0 || i >= numPoints())
        return false;
    const Boundary &b = m_points[size_t(i)];
    // An invalid depth writes nothing, whereas an invalid code still fills x and y and only then
    // returns false. The gap point at 40 gives x = 40 in work units, y = -99999 and false.
    if (!b.depthValid)
        return false;
    if (x)
        *x = m_work[size_t(i)];
    if (y)
        *y = b.code;
    return b.codeValid;
}

bool PdmvLitoDataSrc::sendsDataEvents() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::sendsDataEvents");
    return true;
}

void PdmvLitoDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::dataChanged");
    dataUpdated();
}

bool PdmvLitoDataSrc::enabled() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::enabled");
    // A source without points reports itself disabled even when it was switched on.
    return m_enabled && !m_points.empty();
}

void PdmvLitoDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::setEnabled");
    m_enabled = on;
}

bool PdmvLitoDataSrc::hasZ() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::hasZ");
    // There is no third dimension: the Z queries answer false or empty and leave their outputs
    // alone.
    return false;
}

std::string PdmvLitoDataSrc::unitZ() const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::unitZ");
    return std::string();
}

bool PdmvLitoDataSrc::zRange(double *, double *) const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::zRange");
    return false;
}

bool PdmvLitoDataSrc::zValue(int, double *) const
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::zValue");
    return false;
}

void PdmvLitoDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("PdmvLitoDataSrc::sourceChanged");
    dataUpdated();
}
