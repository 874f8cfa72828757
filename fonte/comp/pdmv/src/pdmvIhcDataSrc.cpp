/*
 * Presents three text curves as a series of points for a graphic: two points per interval, top
 * then base, at a constant height, with a code from 0 to 10 as z. The constructor ties curve,
 * index and well signals to dataUpdated(), which notifies the observers and refreshes the graphic.
 * Depths are read through m_workIndex, whose unit and datum prepare() sets before the reading,
 * while the texts come straight from the curves by row number.
 */
#include "pdmvIhcDataSrc.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvGraphic.h"
#include "pdmxuCurveOperations.h"
#include "sgObserver.h"

// Depths come from the index of the type curve's group alone, so row n of the origin and sample
// curves must describe the same interval as row n of the type curve.
PdmvIhcDataSrc::PdmvIhcDataSrc(const PdmSharedTextCurve &type, const PdmSharedTextCurve &origin,
                               const PdmSharedTextCurve &sample, PdmvGraphic *graphic, const Unit &unitX,
                               const Unit &unitY, const PdmDepthVisualizationMode &mode)
    : PdmvDataSrcInterface(type, unitX, unitY, mode, 0), m_type(type), m_origin(origin), m_sample(sample),
      m_graphic(graphic)
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::PdmvIhcDataSrc");
    const PdmSharedCurveGroup group = type ? type->group() : PdmSharedCurveGroup();
    if (group && group->well())
        connect(group->well().data(), &PdmWell::datumChanged, this, &PdmvIhcDataSrc::dataUpdated, Qt::UniqueConnection);
    // The cast gives null for an index of another kind; m_workIndex then stays unset, intervals()
    // is 0 and the source has no points.
    m_index = group ? group->index().objectCast<PdmIntervalIndex>() : PdmSharedIntervalIndex();
    if (m_index) {
        m_workIndex = PdmWorkIntervalIndex::create(m_index, 0);
        m_workIndex->load(nullptr);
        connect(m_index.data(), &PdmIntervalIndex::measureDatumChanged, this, &PdmvIhcDataSrc::dataUpdated,
                Qt::UniqueConnection);
    }
    for (const PdmSharedTextCurve &curve : {m_type, m_origin, m_sample}) {
        if (!curve)
            continue;
        connect(curve.data(), &PdmCurve::curveDataChanged, this, &PdmvIhcDataSrc::dataUpdated);
        const PdmSharedCurveGroup g = curve->group();
        if (g && g->index())
            connect(g->index().data(), &PdmIndex::indexDataChanged, this, &PdmvIhcDataSrc::dataUpdated);
    }
}

PdmvIhcDataSrc::~PdmvIhcDataSrc()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::~PdmvIhcDataSrc");
}

// The code is a base for the type plus an offset for origin and sample: 1 to 5 for a type with
// "o", 6 to 10 for one with "g", 0 when nothing fits. A letter counts anywhere in the text and in
// either case, so the order of the tests decides when several match. Type "G", origin "L" and
// sample "C" give 5 + 4 = 9.
int PdmvIhcDataSrc::ihcCode(const QString &type, const QString &origin, const QString &sample)
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::ihcCode");
    const auto has = [](const QString &text, const char *part) {
        return text.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    int base = 0;
    if (has(type, "o"))
        base = 0;
    else if (has(type, "g"))
        base = 5;
    else
        return 0;
    if (has(origin, "f"))
        return base + 3;
    if (has(origin, "d"))
        return base + 2;
    if (has(origin, "l")) {
        if (has(sample, "t/l"))
            return base + 5;
        if (has(sample, "c"))
            return base + 4;
        return 0;
    }
    // An empty origin also ends here: type "o" with no other text gives 1.
    return base + 1;
}

void PdmvIhcDataSrc::prepare() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::prepare");
    if (!m_workIndex)
        return;
    // The base class is named on purpose: this class's own unitX() calls prepare(), so an
    // unqualified call would recurse without end.
    m_workIndex->setWorkUnit(PdmvDataSrcInterface::unitX());
    m_workIndex->setWorkDatum(workDatum());
}

int PdmvIhcDataSrc::intervals() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::intervals");
    return m_workIndex ? m_workIndex->numValues() : 0;
}

int PdmvIhcDataSrc::codeOf(int row) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::codeOf");
    const auto text = [row](const PdmSharedTextCurve &curve) {
        return curve && row >= 0 && row < curve->size() ? curve->value(row) : QString();
    };
    return ihcCode(text(m_type), text(m_origin), text(m_sample));
}

bool PdmvIhcDataSrc::textValid(const PdmSharedTextCurve &curve, int row) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::textValid");
    if (!curve || row < 0 || row >= curve->size() || !curve->isValid(row))
        return false;
    return !(curve->hasNa() && curve->value(row) == curve->naValue());
}

std::string PdmvIhcDataSrc::name() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::name");
    return "Ihc";
}

const char *PdmvIhcDataSrc::className() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::className");
    return "PdmvIhcDataSrc";
}

std::string PdmvIhcDataSrc::unitX() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::unitX");
    prepare();
    const std::string symbol = m_workIndex ? m_workIndex->workUnit().symbol().toStdString() : std::string();
    if (symbol != m_unitXText) {
        // Stored before dataUpdated(): if the refresh asks for unitX() again, the symbols already
        // match and the call does not start another update.
        m_unitXText = symbol;
        const_cast<PdmvIhcDataSrc *>(this)->dataUpdated();
    }
    return m_unitXText;
}

std::string PdmvIhcDataSrc::unitY() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::unitY");
    return std::string();
}

bool PdmvIhcDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::domain");
    const int n = intervals();
    if (n == 0)
        return false;
    prepare();
    // The first and the last interval that hold a depth: one without bounds nothing.
    int first = 0;
    int last = n - 1;
    while (first < n && !hasDepth(first))
        ++first;
    // With depths in rows 1 and 3 out of 5, the domain runs from the top of row 1 to the base of
    // row 3. With no depth at all, first is already 5 and this loop does not run.
    while (last > first && !hasDepth(last))
        --last;
    if (first == n)
        return false;
    if (min)
        *min = m_workIndex->valueOf(0, first);
    if (max)
        *max = m_workIndex->valueOf(1, last);
    return true;
}

// Looks at the stored index, not the work index, so no prepare() is needed first. The row must not
// be negative; one past the end of either vector gives false.
bool PdmvIhcDataSrc::hasDepth(int row) const
{
    const PdmNumericVector *tops = m_index ? m_index->topVector() : nullptr;
    const PdmNumericVector *bases = m_index ? m_index->baseVector() : nullptr;
    return tops && bases && row < tops->size() && row < bases->size()
           && PdmxuCurveOperations::hasDepth(*tops, row) && PdmxuCurveOperations::hasDepth(*bases, row);
}

bool PdmvIhcDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::range");
    if (min)
        *min = 0;
    if (max)
        *max = 1.0;
    return m_type && m_origin && m_sample && m_type->size() > 0 && m_origin->size() > 0 && m_sample->size() > 0;
}

bool PdmvIhcDataSrc::sorted() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::sorted");
    return false;
}

void PdmvIhcDataSrc::setCurrentDomain()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::setCurrentDomain");
}

void PdmvIhcDataSrc::setCurrentDomain(double, double)
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::setCurrentDomain");
}

// Spans the points of every interval, since setCurrentDomain() stores nothing. Three intervals
// give 0 to 5; none gives a last of -1, an empty span.
bool PdmvIhcDataSrc::currentDomainLimits(int *first, int *last) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::currentDomainLimits");
    if (first)
        *first = 0;
    if (last)
        *last = 2 * intervals() - 1;
    return m_enabled;
}

// Point i belongs to row i / 2, an even i being its top and an odd one its base, so i = 7 is the
// base of row 3. For a point in range, x and y are written even when the result is false because
// the row lacks a depth or a text.
bool PdmvIhcDataSrc::values(int i, double *x, double *y) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::values");
    const int row = i / 2;
    // The sign of i is tested itself because -1 / 2 is 0 in C++, which would pass for row 0.
    if (i < 0 || row >= intervals())
        return false;
    prepare();
    if (x)
        *x = m_workIndex->valueOf(i % 2, row);
    if (y)
        *y = 0.5;
    // No null test on m_index is needed: a row below intervals() means that m_workIndex exists,
    // and it is created only from a non-null m_index.
    const PdmNumericVector *tops = m_index->topVector();
    const PdmNumericVector *bases = m_index->baseVector();
    if (!tops || !bases || !tops->isValid(row) || !bases->isValid(row) || !hasDepth(row))
        return false;
    return textValid(m_type, row) && textValid(m_origin, row) && textValid(m_sample, row);
}

bool PdmvIhcDataSrc::sendsDataEvents() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::sendsDataEvents");
    return true;
}

void PdmvIhcDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::dataChanged");
    dataUpdated();
}

bool PdmvIhcDataSrc::enabled() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::enabled");
    return m_enabled;
}

void PdmvIhcDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::setEnabled");
    m_enabled = on;
}

bool PdmvIhcDataSrc::hasZ() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::hasZ");
    return true;
}

std::string PdmvIhcDataSrc::unitZ() const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::unitZ");
    return std::string();
}

bool PdmvIhcDataSrc::zRange(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::zRange");
    const int n = intervals();
    for (int row = 0; row < n; ++row) {
        const double code = codeOf(row);
        if (min && code < *min)
            *min = code;
        else if (max && code > *max)
            *max = code;
    }
    // With null bounds range() writes nothing and serves as a test that the three curves exist and
    // have rows.
    return range(nullptr, nullptr);
}

bool PdmvIhcDataSrc::zValue(int i, double *z) const
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::zValue");
    if (z)
        *z = codeOf(i / 2);
    return true;
}

void PdmvIhcDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::sourceChanged");
    dataUpdated();
}

void PdmvIhcDataSrc::dataUpdated()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::dataUpdated");
    ++m_updates;
    notifyObservers(EV_DATA, nullptr);
    // Worked out again at each update, so a value given to setEnabled() lasts until the next one.
    m_enabled = intervals() > 0;
    if (m_graphic)
        m_graphic->refresh(true);
}

void PdmvIhcDataSrc::workUnitsChanged()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::workUnitsChanged");
    dataUpdated();
}

void PdmvIhcDataSrc::workDatumChanged()
{
    CALL_STACK_SCOPE("PdmvIhcDataSrc::workDatumChanged");
    dataUpdated();
}
