/*
 * Copies curves between curve groups, row by row or resampled over depth, and decides whether
 * curves and groups can be merged. For a resampling, checkIndexCompatibility first brings two
 * index views to one unit and datum, workDepths then reads their depths, and curveOpsWalk turns
 * these into steps that the number and text resamplers apply. ResampleDepths keeps the views and
 * depths, so several curves between the same two indexes share one preparation. copyCurveToGroup
 * and copyCurveResampled build the new curve apart and hand the commands that add it to the parent
 * only once it is complete.
 */
#include "pdmxuCurveOperations.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "pdmuCurveCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuDeleteCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuUnsetVector.h"
#include "vectorState.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

// The resampling walks call their small visitors once per sample: keep them in the loop.
#if defined(__GNUC__)
#define CURVEOPS_INLINE __attribute__((always_inline))
#else
#define CURVEOPS_INLINE
#endif

namespace {

// Gives the free functions below a tr() with its own translation context, since they belong to no
// QObject class.
struct PdmxuCurveOperationsTexts
{
    Q_DECLARE_TR_FUNCTIONS(PdmxuCurveOperations)
};


// Either of these two tags makes isLithologyCodeCurve true, which turns interpolation off in a
// resampling. checkCurvesForMerge compares with the first one only.
const QString lithologyCodeTag = QStringLiteral("lithologyinternalcode");
const QString lithologyDataTag = QStringLiteral("lithologyexternaldata");

// A null curve or one without a semantic gives an empty tag, which matches neither lithology tag,
// so callers need no null check of their own.
QString curveOpsTag(const PdmSharedCurve &curve)
{
    const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
    return semantic ? semantic->tag() : QString();
}

// The absolute limit serves values near zero, where the relative one shrinks to almost nothing: 0
// and 1e-13 are equal by the first test alone. Further out the relative limit decides: at 1000 it
// is about 1e-5, so 1000.000005 counts as equal and 1000.00002 does not. A NaN on either side
// fails both tests and is equal to nothing.
bool curveOpsAlmostEqual(double a, double b)
{
    const double difference = std::fabs(a - b);
    if (difference < 1e-12)
        return true;
    return difference <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

}

namespace PdmxuCurveOperations {

// Read once: the searches and the resampling walk arrays. A numeric index on a well without
// geometry converts as the view does (NA values and the no-value markers unchanged, else the
// unit, then the datum offset) in one pass over its stored values.
QVector<double> workValues(const PdmConstWorkNumericObject &view)
{
    const int n = int(view.size());
    // The cast gives null for a view of any other class; stored and vector are then null too, and
    // the row by row reading below takes over.
    const auto *index = dynamic_cast<const PdmWorkNumericIndex *>(&view);
    const PdmSharedNumericIndex stored = index ? pdmCast<PdmNumericIndex>(index->groupIndex()) : PdmSharedNumericIndex();
    const PdmNumericVector *vector = stored ? stored->dataVector() : nullptr;
    const bool flat = !view.well() || view.well()->geometryType() == PdmWell::NoGeometry;
    // The shortcut needs a numeric index with its vector, a well without geometry and as many
    // stored values as the view has rows, because the loop further down reads the stored array by
    // the view's row count. In any other case the view is asked for each value, which gives the
    // same kind of result at the cost of a call per row.
    if (!vector || !flat || vector->size() != n) {
        QVector<double> values = pdmxuUnsetVector(n);
        double *out = values.data();
        for (int i = 0; i < n; ++i)
            out[i] = view.value(i);
        return values;
    }
    const UnitConverter converter(view.dataUnit(), view.workUnit());
    // Equal units or a converter that is not valid leave the numbers in their stored unit; the
    // datum offset is still added.
    const bool convert = converter.isValid() && !(view.dataUnit() == view.workUnit());
    const double offset = view.datumOffset();
    // Nothing to convert: the stored values themselves (shared, not copied).
    if (!convert && offset == 0.0)
        return vector->data();
    QVector<double> values = pdmxuUnsetVector(n);
    double *out = values.data();
    const double largest = std::numeric_limits<double>::max();
    const bool hasNa = vector->hasNa();
    const double na = vector->naValue();
    const double *in = vector->data().constData();
    for (int i = 0; i < n; ++i) {
        const double v = in[i];
        // The offset is in the work unit, so it is added after the conversion: 100 m shown in feet
        // with an offset of 10 gives 328.084 + 10 = 338.084. Markers have to pass untouched, or an
        // NA of -99999 would become an ordinary looking depth that no later test recognises.
        if (v == largest || v == -largest || (hasNa && v == na))
            out[i] = v;
        else
            out[i] = (convert ? converter.convert(v) : v) + offset;
    }
    return values;
}

// Tests one stored value, before any unit or datum is applied. NaN, the infinities and plus or
// minus the largest double are not depths. The NA value is refused only when the vector has an NA
// set; without one, the same number counts as a depth.
bool hasDepth(const PdmNumericVector &vector, qsizetype row)
{
    const double v = vector.value(row);
    const double largest = std::numeric_limits<double>::max();
    return std::isfinite(v) && v != largest && v != -largest && !(vector.hasNa() && v == vector.naValue());
}

QVector<double> workDepths(const PdmConstWorkNumericObject &view)
{
    return workDepths(view, nullptr);
}

QVector<double> workDepths(const PdmConstWorkNumericObject &view, bool *ascending)
{
    // The array may still be the index's own, shared and not copied, so nothing below may write to
    // it except through the vector, which makes its own copy first.
    QVector<double> values = workValues(view);
    const PdmSharedNumericIndex index = pdmCast<PdmNumericIndex>(view.groupIndex());
    const PdmNumericVector *stored = index ? index->dataVector() : nullptr;
    // Stored and work values can be compared row by row only when the counts agree. Otherwise raw
    // stays null and the work values alone tell which rows have a depth.
    const bool sameRows = stored && stored->size() == values.size();
    const double largest = std::numeric_limits<double>::max();
    const qsizetype n = values.size();
    const double *in = values.constData();
    // A row whose stored value holds no depth (NA, a no-value marker) has none in work either;
    // where nothing was converted the stored values are the work ones, checked once.
    const double *raw = sameRows ? stored->data().constData() : nullptr;
    // workValues hands back the stored array itself when there is nothing to convert, and both
    // pointers are then equal. A different address means separate work values, so the stored value
    // of a row has to be tested as well as its work value.
    const bool convertedRaw = raw && raw != in;
    const bool storedHasNa = stored && stored->hasNa();
    const double storedNa = stored ? stored->naValue() : 0.0;
    // Where nothing was converted, one pass without branches tells whether every row holds a
    // depth and whether they ascend (most indexes): the values are then the work depths as they
    // are. A depth is below the largest double in magnitude: not infinite, not NaN, not a
    // no-value marker; with the stored NA, not that either.
    if (!convertedRaw) {
        const bool checkNa = raw && storedHasNa;
        // Written as not-less-than so that NaN, for which each comparison is false, counts as
        // missing. The operators are bitwise so that the loop has no branch.
        const auto lacks = [=](double v) {
            return unsigned(!(std::fabs(v) < largest)) | unsigned(checkNa & (v == storedNa));
        };
        // The first row is tested here because the loop compares each row with the one before it.
        // With no rows at all both flags stay zero and the empty result counts as ascending.
        unsigned missing = n > 0 ? lacks(in[0]) : 0u;
        unsigned falling = 0;
        for (qsizetype i = 1; i < n; ++i) {
            const double v = in[i];
            missing |= lacks(v);
            // Equal neighbours are in order: 100, 100, 101 ascends, while 100, 101, 100.5 does
            // not.
            falling |= unsigned(!(v >= in[i - 1]));
        }
        if (!missing) {
            if (ascending)
                *ascending = !falling;
            return values;
        }
    }
    bool rising = true;
    // Read first, written only when a row has no depth (few indexes have such rows).
    for (qsizetype i = 0; i < n; ++i) {
        const double v = in[i];
        bool missing = !(std::fabs(v) < largest);
        if (!missing && raw) {
            // A stored NA decides here even when the work value looks like a depth, which can
            // happen where the view converted the row itself.
            const double r = raw[i];
            missing = (convertedRaw && !(std::fabs(r) < largest)) || (storedHasNa && r == storedNa);
        }
        if (missing) {
            // Writing through the vector detaches it from the index's array, so the stored depths
            // stay as they are. The pointer in still refers to the old array afterwards and has to
            // be fetched again, or the order test would go on reading values without the NaN just
            // written.
            values[i] = std::numeric_limits<double>::quiet_NaN();
            in = values.constData();
            rising = false;
        } else if (i > 0 && !(v >= in[i - 1])) {
            rising = false;
        }
    }
    // As curveOpsAscending tells it of the result: a row without a depth (NaN) breaks the order.
    if (ascending)
        *ascending = rising;
    return values;
}

// The way back from workValues: work depths in, values fit for the index's storage out. The view
// supplies the index, the units and the offset, and work may have any length, since it need not
// match the rows of the view.
QVector<double> storedFromWork(const PdmConstWorkNumericObject &view, const QVector<double> &work)
{
    const int n = int(work.size());
    QVector<double> values = pdmxuUnsetVector(n);
    double *out = values.data();
    const double *in = work.constData();
    const PdmSharedIndex index = view.groupIndex();
    const bool flat = !view.well() || view.well()->geometryType() == PdmWell::NoGeometry;
    // Only a numeric index on a well without geometry follows the plain offset and unit rule; for
    // the rest the view converts each value itself.
    if (!flat || !index || index->kind() != PdmIndex::NumericKind) {
        for (int i = 0; i < n; ++i)
            out[i] = view.fromWork(in[i]);
        return values;
    }
    // As the view converts back: NA values and the no-value markers unchanged, else the datum
    // offset, then the unit.
    const UnitConverter converter(view.workUnit(), view.dataUnit());
    const bool convert = converter.isValid() && !(view.dataUnit() == view.workUnit());
    const double offset = view.datumOffset();
    // The vector is needed only for its NA setting. An index without one is treated as having no
    // NA, and then just the two largest-double markers pass unchanged.
    const PdmNumericVector *vector = pdmCast<PdmNumericIndex>(index)->dataVector();
    const bool hasNa = vector && vector->hasNa();
    const double na = vector ? vector->naValue() : 0.0;
    const double largest = std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i) {
        // The steps run in the reverse order of workValues, because the offset is in the work
        // unit: 338.084 ft with an offset of 10 becomes 328.084 ft and then 100 m. Converting
        // before subtracting would take 10 m away instead of 10 ft.
        const double v = in[i];
        if (v == largest || v == -largest || (hasNa && v == na))
            out[i] = v;
        else
            out[i] = convert ? converter.convert(v - offset) : v - offset;
    }
    return values;
}

} // namespace PdmxuCurveOperations

namespace {

// A hint outside the samples, such as -1 for no hint, starts the search at the first one.
int curveOpsStart(int hint, int n)
{
    return hint < 0 || hint >= n ? 0 : hint;
}

// Finds the upper end of the segment around x. For depths 10, 20, 30 it gives 2 for x = 25 and 1
// for x = 20. The result is held between 1 and n - 1, so x = 5 gives 1 and x = 40 gives 2, and the
// caller can read both h - 1 and h; this needs at least two samples. The search only moves
// forward, so the samples before the hint must all be smaller than x.
template <class Values>
int curveOpsUpper(const Values &values, int n, double x, int hint)
{
    int position = curveOpsStart(hint, n);
    while (position < n && values(position) < x)
        ++position;
    if (position == 0)
        return 1;
    return position == n ? n - 1 : position;
}

// Finds the last sample not greater than x: for 10, 20, 30 it gives 1 both for x = 20 and for x =
// 25, and 2 for x = 40. An x before the first sample also gives 0, so the caller has to tell that
// case apart. Among equal depths it takes the last one, where curveOpsUpper stops at the first.
// The hint must not lie past the answer.
template <class Values>
int curveOpsLower(const Values &values, int n, double x, int hint)
{
    int position = curveOpsStart(hint, n);
    while (position < n && values(position) <= x)
        ++position;
    return position == 0 ? 0 : position - 1;
}

// The resampling walk shared by numbers and texts: for every destination depth, the source
// positions to read (lower and upper) and the weight of upper; kind says how to combine them.
enum CurveOpsPick { PickNa, PickLower, PickBlend };
// A blend reads as lower + (upper - lower) * weight, so weight 0 is all lower and 1 all upper.
// Weights below 0 or above 1 occur when extrapolating. With PickLower the fields upper and weight
// are not read, and with PickNa none of the rows is.
struct CurveOpsStep
{
    CurveOpsPick pick;
    int lower;
    int upper;
    double weight;
};

// Calls visit exactly once for each destination depth, in order, and the callers count on it to
// know which row they are writing. Both arrays must ascend: the hint is carried from one depth to
// the next and the searches never go back, which is what makes the walk a single pass over both.
template <class Visit>
void curveOpsAscendingWalk(const QVector<double> &from, const QVector<double> &to, bool interpolate,
                           bool extrapolate, bool nearestText, Visit visit)
{
    const int m = int(from.size());
    const double *x = from.constData();
    auto at = [x](int i) { return x[i]; };
    int hint = 0;
    for (const double l : to) {
        if (m == 0) {
            visit(CurveOpsStep{PickNa, 0, 0, 0.0});
            continue;
        }
        // A single sample forms no segment, so its value goes to every destination depth. This
        // comes before the range test and therefore holds with extrapolate off too.
        if (m == 1) {
            visit(CurveOpsStep{PickLower, 0, 0, 0.0});
            continue;
        }
        // NaN needs its own test because both comparisons are false for it. The bounds themselves
        // are inside the range, so a depth equal to the first or last sample still gets a value.
        if (!extrapolate && (l < x[0] || l > x[m - 1] || std::isnan(l))) {
            visit(CurveOpsStep{PickNa, 0, 0, 0.0});
            continue;
        }
        if (interpolate) {
            const int h = curveOpsUpper(at, m, l, hint);
            hint = h;
            const double x0 = x[h - 1];
            const double x1 = x[h];
            // Texts cannot be blended, so the nearer sample is taken whole. Between 20 and 30, a
            // depth of 22 is 2 from the first and 8 from the second and reads the row at 20; at 25
            // the distances are equal and the row at 30 wins.
            if (nearestText) {
                visit(CurveOpsStep{PickLower, x1 - l > l - x0 ? h - 1 : h, 0, 0.0});
            } else if (l == x1 || l == x0) {
                // A depth met exactly takes that sample as it is (the first of equal depths).
                visit(CurveOpsStep{PickLower, l == x0 ? h - 1 : h, 0, 0.0});
            } else if (x1 == x0) {
                // Two samples at one depth: the first one's value (the NA rule still applies).
                visit(CurveOpsStep{PickBlend, h - 1, h, 0.0});
            } else {
                // Between 20 and 30, a depth of 22 gives the weight 0.2, so values 50 and 100
                // blend to 60. Outside the samples the end segment is continued: with samples at
                // 10 and 20, a depth of 5 gives -0.5 and the same values give 25.
                visit(CurveOpsStep{PickBlend, h - 1, h, (l - x0) / (x1 - x0)});
            }
        } else {
            // Without interpolation a sample holds from its own depth down to the next one, so
            // between 20 and 30 a depth of 29 still reads the row at 20.
            int h = curveOpsLower(at, m, l, hint);
            hint = h;
            if (extrapolate && l < x[0])
                h = 0;
            visit(CurveOpsStep{PickLower, h, h, 0.0});
        }
    }
}

// The rows that hold a depth (not NaN) by increasing depth, equal depths in row order.
QVector<int> curveOpsAscendingRows(const QVector<double> &values)
{
    // Depths 30, NaN, 10, 20 give the rows 2, 3, 0. The NaN rows are left out before sorting,
    // because NaN compares false with everything and would break the ordering that the sort relies
    // on.
    QVector<int> rows;
    rows.reserve(values.size());
    for (int i = 0; i < int(values.size()); ++i) {
        if (!std::isnan(values.at(i)))
            rows.append(i);
    }
    std::stable_sort(rows.begin(), rows.end(), [&values](int a, int b) { return values.at(a) < values.at(b); });
    return rows;
}

// Picks the values in the order of rows, which must be valid positions in values: 30, NaN, 10, 20
// with the rows 2, 3, 0 become 10, 20, 30.
QVector<double> curveOpsPermuted(const QVector<double> &values, const QVector<int> &rows)
{
    QVector<double> permuted(rows.size());
    for (int i = 0; i < int(rows.size()); ++i)
        permuted[i] = values.at(rows.at(i));
    return permuted;
}

// The walk over indexes in any order: real logs are often stored upward (depths decreasing),
// and often hold rows without a depth (NaN here) at an end. An ascending source and
// destination with a depth on every row are walked as they are, in one forward pass;
// otherwise the walk goes over the rows that hold a depth by increasing depth and reports the
// steps in the destination's own row order, with the source's own rows. Source rows without
// a depth take no part; destination rows without one get NA.
// Whether each ascends with a depth on every row, known to the caller (workDepths).
template <class Visit>
void curveOpsWalk(const QVector<double> &from, const QVector<double> &to, bool fromAscending, bool toAscending,
                  bool interpolate, bool extrapolate, bool nearestText, Visit visit)
{
    if (fromAscending && toAscending) {
        curveOpsAscendingWalk(from, to, interpolate, extrapolate, nearestText, visit);
        return;
    }
    QVector<int> fromRows;
    if (!fromAscending)
        fromRows = curveOpsAscendingRows(from);
    const QVector<double> sortedFrom = fromAscending ? from : curveOpsPermuted(from, fromRows);
    // Turns a position in the sorted depths back into the source's own row, because the visitors
    // index the unsorted values. With depths 30, 20, 10 the sorted positions 0 and 1 are the rows
    // 2 and 1. The weight stays as it is, since it depends on the depths alone.
    const auto sourceRow = [&fromRows, fromAscending](int i) { return fromAscending ? i : fromRows.at(i); };
    const auto mapped = [&](const CurveOpsStep &step) {
        return CurveOpsStep{step.pick, sourceRow(step.lower), sourceRow(step.upper), step.weight};
    };
    // An ascending destination is walked in its own row order, so the steps can be passed on at
    // once and need no buffer.
    if (toAscending) {
        curveOpsAscendingWalk(sortedFrom, to, interpolate, extrapolate, nearestText,
                              [&](const CurveOpsStep &step) { visit(mapped(step)); });
        return;
    }
    const QVector<int> toRows = curveOpsAscendingRows(to);
    // One step for each destination row, set to NA from the start, so that rows without a depth,
    // which the walk never reaches, come out as NA.
    QVector<CurveOpsStep> steps(to.size(), CurveOpsStep{PickNa, 0, 0, 0.0});
    // Counts the steps received. The walk reports them by increasing depth, one for each entry of
    // toRows, so the step numbered next belongs to the row toRows.at(next).
    int next = 0;
    curveOpsAscendingWalk(sortedFrom, curveOpsPermuted(to, toRows), interpolate, extrapolate, nearestText,
                          [&](const CurveOpsStep &step) { steps[toRows.at(next++)] = mapped(step); });
    // The visitors append their results, so they have to be called in destination row order and
    // not in the order of depth.
    for (const CurveOpsStep &step : steps)
        visit(step);
}

// Gives a plain pointer, null when the handle has no data. It does not keep the data alive, so the
// curve or handle it came from has to outlive its use.
PdmNumericVector *curveOpsVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

PdmVector<QString> *curveOpsTexts(const PdmTextDataHandle &handle)
{
    const PdmSharedTextData data = handle.data();
    return data ? data->vector() : nullptr;
}

// Scripted curves carry no values: the script, its settings and (until remapped) its symbols.
PdmSharedCurve curveOpsScriptedCopy(PdmDataManager *dm, const PdmSharedScriptedNumericCurve &source,
                                    const QString &name)
{
    // The symbols still refer to the inputs of the source after this. remapScriptSymbols can point
    // them at the curves and attributes of the new group, but only once the copy belongs to that
    // group.
    const PdmSharedScriptedNumericCurve curve = dm->createShared(new PdmScriptedNumericCurve(name));
    PdmxuCurveOperations::copyScriptedCurveProperties(source, curve);
    curve->setSymbols(source->symbols(), dm);
    return curve;
}

// The conditions shared by both ways of copying. A name already used in the destination refuses
// the copy, so an existing curve is never replaced, and a parent is required because the commands
// are given to it.
bool curveOpsArgumentsUsable(PdmDataManager *dm, const PdmSharedCurve &source,
                             const PdmSharedCurveGroup &destination, const QString &name, PdmuUndoCommand *parent)
{
    return dm && parent && source && destination && !destination->curve(name);
}

// Adding comes first, then the origin, which is made from the source's origin, and for a move the
// deletion of the source comes last. A source that has no group is not deleted, so moving it
// amounts to copying it.
void curveOpsCommands(PdmDataManager *dm, const PdmSharedCurve &source, const PdmSharedCurve &copy,
                      const PdmSharedCurveGroup &destination, int operation, bool move, PdmuUndoCommand *parent)
{
    new PdmuAddCurveCommand(dm, destination, copy, parent);
    PdmuOriginControl::makeOriginCommand(dm, copy, 3, operation, parent, source->origin().data());
    if (move && source->group())
        new PdmuDelCurveCommand(dm, source, parent);
}

// Row by row into count rows: NA past the source's end; true when a row was padded.
bool curveOpsCopyRows(const PdmNumericVector *from, PdmNumericVector *to, int count, double na)
{
    // A null source counts as having no rows, and the whole result is then padding. Three values
    // 1, 2, 3 copied into five rows with an NA of -99999 give 1, 2, 3, -99999, -99999 and the
    // result true; five values copied into three rows are cut and give false.
    const int available = from ? std::min(int(from->size()), count) : 0;
    // The rows copied at once, the NA after them: every value written once.
    QVector<double> values = pdmxuUnsetVector(count);
    double *out = values.data();
    if (available > 0)
        std::copy_n(from->data().constData(), available, out);
    std::fill(out + available, out + count, na);
    // Stays empty as long as no copied row is marked invalid, and the loop that sets the marks
    // then has nothing to do.
    QBitArray invalid;
    for (int row = 0; from && from->invalidCount() > 0 && row < available; ++row) {
        if (!from->isValid(row)) {
            if (invalid.isEmpty())
                invalid.resize(count);
            invalid.setBit(row);
        }
    }
    // Every value, mark and NA of the source's and nothing else (any padding is the NA): the
    // source's limits are the copy's, with no pass over the copy to find them. A source cut short
    // may hold its limits in the rows left out.
    const bool sameNa = from && to->hasNa() == from->hasNa() && (!to->hasNa() || to->naValue() == from->naValue());
    const bool whole = from && from->size() <= count;
    // The source's limits may be reused only if the padding is the NA of the copy. Were it
    // ordinary data there, values from 1 to 3 padded with -99999 would have that number as their
    // minimum, and the limits taken from the source would be wrong.
    if (sameNa && whole && (available == count || (to->hasNa() && na == to->naValue()))) {
        to->beginUpdate();
        to->setDataAndLimits(values, invalid, from->min(), from->max());
        to->endUpdate();
        return available < count;
    }
    // In the remaining cases only the values are given, without limits, and the invalid rows are
    // marked one by one afterwards.
    to->beginUpdate();
    to->setData(values);
    for (int row = 0; row < int(invalid.size()); ++row) {
        if (invalid.testBit(row))
            to->setValid(row, false);
    }
    to->endUpdate();
    return available < count;
}

// The text form of the row copy. It reports no padding, so the caller has to settle the NA of the
// copy beforehand, as copyCurveToGroup does. A null source is never read, because available is
// then 0, but the destination must exist.
void curveOpsCopyTextRows(const PdmVector<QString> *from, PdmVector<QString> *to, int count, const QString &na)
{
    const int available = from ? std::min(int(from->size()), count) : 0;
    QVector<QString> values(count, na);
    for (int row = 0; row < available; ++row)
        values[row] = from->value(row);
    to->beginUpdate();
    to->setData(values);
    for (int row = 0; row < available; ++row) {
        if (!from->isValid(row))
            to->setValid(row, false);
    }
    to->endUpdate();
}

// The views of a resampling between two numeric indexes, loaded and set to compare.
bool curveOpsResampleViews(const PdmSharedNumericIndex &from, const PdmSharedNumericIndex &to,
                           PdmSharedWorkIndex *sourceView, PdmSharedWorkIndex *destinationView)
{
    // An index that is missing or not numeric arrives here as null and ends the attempt. On
    // success the two views are left in a common unit and datum, which the reading of the depths
    // relies on; on failure they may be null or partly set and must not be used.
    if (!from || !to)
        return false;
    *sourceView = PdmSharedWorkIndex(new PdmWorkNumericIndex(from));
    *destinationView = PdmSharedWorkIndex(new PdmWorkNumericIndex(to));
    if (!(*sourceView)->load() || !(*destinationView)->load())
        return false;
    return PdmxuCurveOperations::checkIndexCompatibility(*sourceView, *destinationView) == 0;
}

// The destination must have its semantic before this call, because the test reads its tag; called
// earlier, it would copy nothing and report nothing. Attributes that the source lacks are skipped,
// and the destination keeps its own.
void curveOpsLithologyAttributes(const PdmSharedCurve &source, const PdmSharedCurve &destination)
{
    // Either lithology tag: the codes mean nothing without the mapping that made them.
    if (!PdmxuCurveOperations::isLithologyCodeCurve(source) || !PdmxuCurveOperations::isLithologyCodeCurve(destination))
        return;
    for (const QString &key : {QStringLiteral("mapping_used"), QStringLiteral("original_curve")}) {
        if (source->hasObjectAttribute(key))
            destination->addObjectAttribute(key, source->objectAttribute(key));
    }
}

} // namespace

namespace PdmxuCurveOperations {

// Marks samples without a value when the source has no NA of its own. Whoever writes it into a
// curve also has to set it as that curve's NA, or it would be read as data.
double defaultNaValue()
{
    return -99999.0;
}

// Codes are labels and not quantities: halfway between the codes 2 and 6 a blend would give 4,
// which may stand for another lithology. copyCurveResampled therefore takes whole samples when
// this is true.
bool isLithologyCodeCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::isLithologyCodeCurve");
    const QString tag = curveOpsTag(curve);
    return tag == lithologyCodeTag || tag == lithologyDataTag;
}

// Gives null for a null curve, a curve of another kind or a text curve without data, so the caller
// has a single case to test.
PdmVector<QString> *textValues(const PdmSharedCurve &curve)
{
    auto *text = qobject_cast<PdmTextCurve *>(curve.data());
    return text ? curveOpsTexts(text->dataHandle()) : nullptr;
}

// The dimension matters only for a curve with several; a plain numeric curve ignores it. A
// dimension outside 0 to dimensions() - 1 gives null, as does a curve of a kind not handled here.
PdmNumericVector *numericValues(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::numericValues");
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        return curveOpsVector(numeric->dataHandle());
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        if (dimension < 0 || dimension >= multiple->dimensions())
            return nullptr;
        return curveOpsVector(multiple->dataHandle(dimension));
    }
    return nullptr;
}

// Returns 0 when the views can be compared, 1 when a view, index, group or well is missing or does
// not load, 2 when the units do not convert and 3 when the datum cannot be set. It is more than a
// test: it sets the work unit and datum of both views, and the depths read afterwards depend on
// that. After a failure the views may be changed in part.
int checkIndexCompatibility(const PdmSharedWorkIndex &source, const PdmSharedWorkIndex &destination,
                            PrepareWorkWarnings *warnings)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::checkIndexCompatibility");
    if (warnings)
        warnings->clear();
    // Tests the whole chain down to the well for both views, since the steps below follow it
    // without further checks.
    for (const PdmSharedWorkIndex &view : {source, destination}) {
        if (!view || !view->groupIndex() || !view->groupIndex()->group() || !view->groupIndex()->group()->well())
            return 1;
    }
    if (!source->load() || !destination->load())
        return 1;
    const PdmSharedWell sourceWell = source->groupIndex()->group()->well();
    const PdmSharedWell destinationWell = destination->groupIndex()->group()->well();

    // The source's own unit becomes the common one: with a source in feet and a destination in
    // metres, both work in feet. If either has no unit, nothing can be converted, each keeps its
    // own and the numbers are compared as they stand.
    const Unit unit = source->dataUnit();
    source->setWorkUnit(unit);
    if (!unit.symbol().isEmpty() && !destination->dataUnit().symbol().isEmpty()) {
        if (!destination->setWorkUnit(unit))
            return 2;
    } else {
        destination->setWorkUnit(destination->dataUnit());
    }

    const bool sourceGives = source->isVerticalDepth();
    const bool destinationGives = destination->isVerticalDepth();
    const bool sourceCan = sourceGives || source->canVerticalize();
    const bool destinationCan = destinationGives || destination->canVerticalize();
    // Vertical depth is used when at least one index already holds it and the other holds it or
    // can be converted. If neither holds it, both stay in measured depth, even when both could be
    // converted.
    const bool tvd = (sourceGives && destinationGives) || (sourceGives && destinationCan) ||
                     (destinationGives && sourceCan);
    // One index is vertical and the other cannot follow. The check still goes on, without
    // verticalisation, and leaves it to the caller to show the warning.
    if (!tvd && (sourceGives || destinationGives) && warnings)
        warnings->insert(WarnVerticalDepthMismatch);

    PdmDepthVisualizationMode mode(PdmDepthVisualizationMode::MeasuredData, false);
    bool datumInOneWell = false;
    // Within one well the datum of the source decides for both views. Measured data, or a well
    // whose datum is not complete, keeps the plain mode set above, without verticalisation.
    if (sourceWell == destinationWell) {
        const int k = source->measureDatum();
        if (k == PdmDepthVisualizationMode::MeasuredData || !sourceWell->isDatumComplete()) {
            // measured data, not verticalised
        } else if (k == PdmDepthVisualizationMode::Burial || k == PdmDepthVisualizationMode::SeaLevel ||
                   k == PdmDepthVisualizationMode::RotaryTable) {
            mode = PdmDepthVisualizationMode(k, tvd);
        } else if (k == 256) {
            // 256 is the datum code for which haveSameUserOffset looks up a user offset. With
            // equal offsets the measured values already share a reference and need no shift; with
            // different ones both views go to sea level.
            mode = haveSameUserOffset(source, destination)
                       ? PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, tvd)
                       : PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, tvd);
        }
    } else {
        // Depths from two wells are compared from sea level, which needs a complete datum in both.
        // Failing that they are compared as measured, and a warning is due only if one of the
        // wells has the datum; when neither has it, no warning is given.
        const bool sourceComplete = sourceWell->isDatumComplete();
        const bool destinationComplete = destinationWell->isDatumComplete();
        if (sourceComplete && destinationComplete)
            mode = PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, tvd);
        else
            datumInOneWell = sourceComplete != destinationComplete;
    }
    if (!source->setWorkDatum(mode) || !destination->setWorkDatum(mode))
        return 3;
    // Added only after both views have accepted the datum, so a result of 3 never comes with this
    // warning.
    if (datumInOneWell && warnings)
        warnings->insert(WarnDatumInOneWell);
    return 0;
}

// Compares work values exactly, without tolerance, in the units and datum the views have at the
// time, so they should be set alike beforehand. Two empty indexes are the same, and a NaN in any
// compared row makes them differ, since NaN is not equal to itself.
bool haveSameSamples(const PdmSharedWorkIndex &first, const PdmSharedWorkIndex &second)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::haveSameSamples");
    if (!first || !second || !first->load() || !second->load())
        return false;
    const int rows = first->numValues();
    if (rows != second->numValues())
        return false;
    auto *firstInterval = dynamic_cast<PdmWorkIntervalIndex *>(first.data());
    auto *secondInterval = dynamic_cast<PdmWorkIntervalIndex *>(second.data());
    for (int row = 0; row < rows; ++row) {
        // Intervals have to agree at both ends: 10 to 20 and 10 to 25 share a top but are
        // different samples. If just one of the two is an interval index, the single value of each
        // row is compared.
        if (firstInterval && secondInterval) {
            if (firstInterval->valueOf(PdmIntervalIndex::TopSlot, row) !=
                    secondInterval->valueOf(PdmIntervalIndex::TopSlot, row) ||
                firstInterval->valueOf(PdmIntervalIndex::BaseSlot, row) !=
                    secondInterval->valueOf(PdmIntervalIndex::BaseSlot, row))
                return false;
        } else if (first->value(row) != second->value(row)) {
            return false;
        }
    }
    return true;
}

// True only for two indexes of the same well that both have the datum code 256 and a readable
// offset. The units must be equal, as nothing is converted here: 10 m and 32.808 ft count as
// different. The offsets themselves are compared with the small tolerance of curveOpsAlmostEqual.
bool haveSameUserOffset(const PdmSharedWorkIndex &first, const PdmSharedWorkIndex &second)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::haveSameUserOffset");
    if (!first || !second)
        return false;
    const PdmSharedIndex a = first->groupIndex();
    const PdmSharedIndex b = second->groupIndex();
    if (!a || !b || !a->group() || !b->group() || !a->group()->well() || a->group()->well() != b->group()->well())
        return false;
    if (a->measureDatum() != 256 || b->measureDatum() != 256)
        return false;
    double offsetA = 0.0;
    double offsetB = 0.0;
    Unit unitA;
    Unit unitB;
    if (!a->userOffset(&offsetA, &unitA) || !b->userOffset(&offsetB, &unitB))
        return false;
    return unitA == unitB && curveOpsAlmostEqual(offsetA, offsetB);
}

// The same search as in the walk, reading through the view. The view must ascend and have at least
// two samples, otherwise the result and the position before it are not a valid pair. For a series
// of growing x, passing the last result as the hint avoids starting over.
int upperSampleIndex(const PdmConstWorkNumericObject &view, double x, int hint)
{
    return curveOpsUpper([&view](int i) { return view.value(i); }, int(view.size()), x, hint);
}

// The result is 0 for an x before the first sample as well as for an empty view, so a caller to
// whom that matters has to test for it.
int lowerSampleIndex(const PdmConstWorkNumericObject &view, double x, int hint)
{
    return curveOpsLower([&view](int i) { return view.value(i); }, int(view.size()), x, hint);
}

} // namespace PdmxuCurveOperations

namespace {

// The work depths of both views and whether each ascends with a depth on every row.
void curveOpsFillDepths(const PdmConstWorkNumericObject &source, const PdmConstWorkNumericObject &destination,
                        PdmxuCurveOperations::ResampleDepths::Pair *pair)
{
    pair->from = PdmxuCurveOperations::workDepths(source, &pair->fromAscending);
    pair->to = PdmxuCurveOperations::workDepths(destination, &pair->toAscending);
}

// The resamplings over the two indexes' work depths (see resampleNumericData).
PdmSharedNumericData curveOpsResampleNumeric(PdmDataManager *dataManager, const PdmxuCurveOperations::ResampleDepths::Pair &depths,
                                             const PdmNumericVector &values, bool interpolate, bool extrapolate,
                                             bool *filledNa)
{
    const QVector<double> &from = depths.from;
    const QVector<double> &to = depths.to;
    using PdmxuCurveOperations::defaultNaValue;
    // Missing samples are written with the source's own NA or, if it has none, with the default
    // one. sourceNa keeps the setting as it was, for the case where nothing had to be filled.
    const double na = values.hasNa() ? values.naValue() : defaultNaValue();
    const int available = int(values.size());
    const double *y = values.data().constData();
    const bool sourceHasNa = values.hasNa();
    const bool marks = values.invalidCount() > 0;
    const double sourceNa = values.naValue();
    // Every destination sample gets a value below.
    QVector<double> out = pdmxuUnsetVector(to.size());
    double *written = out.data();
    int count = 0;
    QBitArray invalid;
    bool filled = false;
    // The limits start the wrong way round so that the first valid value replaces both. If no
    // valid value is written they stay like that, with lo above hi.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    // The walk made once for each kind of source: without NA, invalid marks or missing rows its
    // tests fold away (most logs resampled have no marks; many no NA).
    const auto walk = [&](auto naKind, auto marksKind) CURVEOPS_INLINE {
        constexpr bool kNa = decltype(naKind)::value;
        constexpr bool kMarks = decltype(marksKind)::value;
        auto missing = [=](int i) CURVEOPS_INLINE {
            // The row is compared with the end of the values before it is read, since there may be
            // fewer values than depths.
            return (kNa && (i >= available || (sourceHasNa && y[i] == sourceNa)));
        };
        // An invalid sample keeps its mark in whatever it gives: it never comes back valid.
        auto put = [&](double v, bool isNa, bool bad) CURVEOPS_INLINE {
            // At this point count is still the row being written, so the mark has to be set before
            // the value is stored and count moves on. The bit array gets its size at the first
            // mark and stays empty when there are none.
            if (kMarks && bad) {
                if (invalid.isEmpty())
                    invalid.resize(to.size());
                invalid.setBit(count);
            }
            written[count++] = v;
            if (isNa) {
                // Only an NA written for a source that has none counts as filled, because the data
                // then needs an NA setting that the source cannot supply.
                filled = filled || !sourceHasNa;
                return;
            }
            // NA samples have already returned, and invalid ones are left out here, so neither
            // widens the limits.
            if (!kMarks || !bad) {
                lo = v < lo ? v : lo;
                hi = v > hi ? v : hi;
            }
        };
        auto bad = [&values, available](int i) CURVEOPS_INLINE {
            return kMarks && i < available && !values.isValid(i);
        };
        curveOpsWalk(from, to, depths.fromAscending, depths.toAscending, interpolate, extrapolate, false,
                     [&](const CurveOpsStep &step) CURVEOPS_INLINE {
            if (step.pick == PickNa) {
                put(na, true, false);
            } else if (step.pick == PickLower) {
                if (missing(step.lower))
                    put(na, true, bad(step.lower));
                else
                    put(y[step.lower], false, bad(step.lower));
            } else if (missing(step.lower)) {
                // With one neighbour missing, the other's value is taken unchanged: 50 at depth 20
                // and an NA at 30 give 50 at depth 22. Only if both are missing is the result NA.
                if (missing(step.upper))
                    put(na, true, bad(step.lower) || bad(step.upper));
                else
                    put(y[step.upper], false, bad(step.upper));
            } else if (missing(step.upper)) {
                put(y[step.lower], false, bad(step.lower));
            } else {
                const double y0 = y[step.lower];
                // A blend uses both samples, so one invalid neighbour is enough to mark the
                // result: 50 and 100 with the weight 0.2 give 60, invalid if either of them was.
                put(y0 + (y[step.upper] - y0) * step.weight, false, bad(step.lower) || bad(step.upper));
            }
        });
    };
    // The walk is SSE code with a division on every row. A tree drop reached it with the upper
    // halves of the vector registers left in use by what ran before (89 of 90 resamplings in
    // bench_treeDataOperations), and then the walk took 2.5 times as long.
    clearUpperVectorState();
    // Rows past the values' end read as missing, as NA does.
    const bool checked = sourceHasNa || available < int(from.size());
    // When checked is false there are at least as many values as depths, so the walk can read y
    // without comparing the row with the end. The choice is made once here, and not again for each
    // sample.
    if (checked && marks)
        walk(std::true_type(), std::true_type());
    else if (checked)
        walk(std::true_type(), std::false_type());
    else if (marks)
        walk(std::false_type(), std::true_type());
    else
        walk(std::false_type(), std::false_type());
    const bool hasNa = values.hasNa() || filled;
    // Without a fill the source's NA setting as it is, so that copying the curve's properties
    // afterwards changes nothing (and passes over nothing).
    const double dataNa = filled ? na : sourceNa;
    // Without a data manager the data is simply held by a shared pointer, so the resampling can
    // also be used outside a project.
    PdmSharedNumericData data = dataManager ? dataManager->createShared(new PdmNumericData(hasNa, dataNa))
                                            : PdmSharedNumericData(new PdmNumericData(hasNa, dataNa));
    PdmNumericVector *vector = data->vector();
    vector->beginUpdate();
    vector->setUnit(values.unit());
    vector->setDataAndLimits(out, invalid, lo, hi);
    vector->endUpdate();
    if (filledNa)
        *filledNa = filled;
    return data;
}

PdmSharedTextData curveOpsResampleText(PdmDataManager *dataManager, const PdmxuCurveOperations::ResampleDepths::Pair &depths,
                                       const PdmVector<QString> &values, bool nearest, bool extrapolate)
{
    const QVector<double> &from = depths.from;
    const QVector<double> &to = depths.to;
    // Texts have no default NA. If the source has none, samples without a text become empty and
    // the data is created without an NA.
    const QString na = values.hasNa() ? values.naValue() : QString();
    const int available = int(values.size());
    QVector<QString> out;
    out.reserve(to.size());
    QVector<int> invalid;
    // The argument nearest takes the place of interpolate and the text flag is on, so no blend is
    // asked for: the step's lower row is the one to read. With nearest false it is the last sample
    // at or before the depth.
    curveOpsWalk(from, to, depths.fromAscending, depths.toAscending, nearest, extrapolate, true,
                 [&](const CurveOpsStep &step) {
        const bool usable = step.pick != PickNa && step.lower < available;
        // The size of out is the row about to be appended, so this has to come before the append.
        if (usable && !values.isValid(step.lower))
            invalid.append(int(out.size()));
        out.append(usable ? values.value(step.lower) : na);
    });
    PdmSharedTextData data = dataManager ? dataManager->createShared(new PdmTextData(values.hasNa(), na))
                                         : PdmSharedTextData(new PdmTextData(values.hasNa(), na));
    PdmVector<QString> *vector = data->vector();
    vector->beginUpdate();
    vector->setData(out);
    for (const int row : invalid)
        vector->setValid(row, false);
    vector->endUpdate();
    return data;
}

} // namespace

namespace PdmxuCurveOperations {

// Uses the two views as the caller has set them and does not check them against each other; they
// must already share a unit and a datum, as checkIndexCompatibility leaves them. When filledNa
// comes back true, the default NA was written for a source without one, and a curve given this
// data has to keep that NA.
PdmSharedNumericData resampleNumericData(PdmDataManager *dataManager, const PdmConstWorkNumericObject &source,
                                         const PdmConstWorkNumericObject &destination, const PdmNumericVector &values,
                                         bool interpolate, bool extrapolate, bool *filledNa)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::resampleNumericData");
    ResampleDepths::Pair depths;
    curveOpsFillDepths(source, destination, &depths);
    return curveOpsResampleNumeric(dataManager, depths, values, interpolate, extrapolate, filledNa);
}

// The same conditions on the views apply as for numbers. The depths are read again on each call;
// for several curves between the same indexes, ResampleDepths avoids that.
PdmSharedTextData resampleTextData(PdmDataManager *dataManager, const PdmConstWorkNumericObject &source,
                                   const PdmConstWorkNumericObject &destination, const PdmVector<QString> &values,
                                   bool nearest, bool extrapolate)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::resampleTextData");
    ResampleDepths::Pair depths;
    curveOpsFillDepths(source, destination, &depths);
    return curveOpsResampleText(dataManager, depths, values, nearest, extrapolate);
}

// Copies by row number and takes no account of depth: row 5 goes to row 5, whatever the two
// indexes hold there. The copy gets as many rows as the destination index, so a longer source is
// cut and a shorter one padded.
bool copyCurveToGroup(PdmDataManager *dataManager, const PdmSharedCurve &source,
                      const PdmSharedCurveGroup &destination, const QString &name, int operation, bool move,
                      PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::copyCurveToGroup");
    if (!curveOpsArgumentsUsable(dataManager, source, destination, name, parent) || !destination->index())
        return false;
    // A scripted curve copies no values: its result is not computed for the copy.
    const bool values = source->type() != PdmCurve::ScriptedNumericCurveType;
    if ((values && !source->loadData()) || !destination->index()->loadData())
        return false;
    const int n = destination->index()->numValues();
    const double na = defaultNaValue();
    PdmSharedCurve copy;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(source)) {
        const PdmSharedNumericCurve curve = dataManager->createShared(new PdmNumericCurve(name, dataManager));
        // The properties go first, because they bring the source's NA setting, and the padding
        // value is chosen from it on the lines that follow.
        copyNumericCurveProperties(numeric, curve);
        curve->loadData();
        const double value = curve->hasNa() ? curve->naValue() : na;
        // The row copy is the first operand, so it runs in any case. A source with an NA of its
        // own is padded with that; otherwise the default is written and becomes the curve's NA,
        // but only if a row was really padded, so a source of full length gains no NA.
        if (curveOpsCopyRows(curveOpsVector(numeric->dataHandle()), curveOpsVector(curve->dataHandle()), n, value) &&
            !curve->hasNa())
            curve->setNaValue(true, na);
        copy = curve;
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(source)) {
        const PdmSharedTextCurve curve = dataManager->createShared(new PdmTextCurve(name, dataManager));
        copyTextCurveProperties(text, curve);
        curve->loadData();
        const PdmVector<QString> *from = curveOpsTexts(text->dataHandle());
        // The NA has to be set before the rows are copied, because its value is what the missing
        // rows are filled with.
        if (from && int(from->size()) < n && !curve->hasNa())
            curve->setNaValue(true, QString());
        curveOpsCopyTextRows(from, curveOpsTexts(curve->dataHandle()), n, curve->naValue());
        copy = curve;
    } else if (const PdmSharedScriptedNumericCurve scripted = pdmCast<PdmScriptedNumericCurve>(source)) {
        copy = curveOpsScriptedCopy(dataManager, scripted, name);
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(source)) {
        const PdmSharedMultipleNumericCurve curve =
            dataManager->createShared(new PdmMultipleNumericCurve(multiple->dimensions(), name, dataManager));
        curve->loadData();
        // Each dimension has its own NA and may be shorter than the others, so the padding is
        // decided for each one separately.
        for (int d = 0; d < multiple->dimensions(); ++d) {
            copyDimensionProperties(d, multiple, curve);
            const double value = curve->hasNa(d) ? curve->naValue(d) : na;
            if (curveOpsCopyRows(curveOpsVector(multiple->dataHandle(d)), curveOpsVector(curve->dataHandle(d)), n,
                                 value) &&
                !curve->hasNa(d))
                curve->setNaValue(d, true, na);
        }
        copyCurveProperties(multiple, curve);
        copy = curve;
    } else {
        return false;
    }
    // Reached only with a finished copy, so a call that returns false has added no command to the
    // parent.
    curveOpsCommands(dataManager, source, copy, destination, operation, move, parent);
    return true;
}

ResampleDepths::ResampleDepths() = default;

ResampleDepths::~ResampleDepths() = default;

// Gives the prepared depths for the pair of indexes behind the curve and the group, or null if
// they cannot be compared. The result points into m_entries, so it must not be used after this
// object is gone. Depths are read once for each pair: a later change to an index is not noticed,
// and a new object is needed after one.
const ResampleDepths::Pair *ResampleDepths::between(const PdmSharedCurve &source, const PdmSharedCurveGroup &destination)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::ResampleDepths::between");
    const PdmSharedCurveGroup group = source ? source->group() : PdmSharedCurveGroup();
    const PdmSharedIndex from = group ? group->index() : PdmSharedIndex();
    const PdmSharedIndex to = destination ? destination->index() : PdmSharedIndex();
    // Failures are kept as well, so a pair that cannot be compared is tried once and not again for
    // every curve.
    for (const Entry &entry : m_entries) {
        if (entry.from == from && entry.to == to)
            return entry.prepared ? &entry.pair : nullptr;
    }
    Entry entry{from, to, false, Pair()};
    entry.prepared = curveOpsResampleViews(pdmCast<PdmNumericIndex>(from), pdmCast<PdmNumericIndex>(to),
                                           &entry.pair.fromView, &entry.pair.toView);
    // The views have their common unit and datum only after a successful preparation, so the
    // depths are read after it.
    if (entry.prepared)
        curveOpsFillDepths(*entry.pair.fromView, *entry.pair.toView, &entry.pair);
    m_entries.push_back(entry);
    return m_entries.back().prepared ? &m_entries.back().pair : nullptr;
}

bool copyCurveResampled(PdmDataManager *dataManager, const PdmSharedCurve &source,
                        const PdmSharedCurveGroup &destination, const QString &name, int operation, bool move,
                        PdmuUndoCommand *parent, ResampleDepths *depths)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::copyCurveResampled");
    if (!curveOpsArgumentsUsable(dataManager, source, destination, name, parent))
        return false;
    // Used when the caller passes no cache. pair may point into it, so it has to live until the
    // end of the function.
    ResampleDepths own;
    const ResampleDepths::Pair *pair = (depths ? depths : &own)->between(source, destination);
    if (!pair || !source->loadData())
        return false;
    const PdmSharedWorkIndex &from = pair->fromView;
    const bool interpolate = !isLithologyCodeCurve(source);
    // Operation 14 is the one that continues values past the source's ends; with the others,
    // depths outside them become NA.
    const bool extrapolate = operation == 14;
    const bool emptySource = from->numValues() == 0;
    const double na = defaultNaValue();
    PdmSharedCurve copy;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(source)) {
        const PdmNumericVector *values = curveOpsVector(numeric->dataHandle());
        if (!values)
            return false;
        const PdmSharedNumericCurve curve = dataManager->createShared(new PdmNumericCurve(name));
        bool filled = false;
        // Data first, properties next, NA last. The properties copy the source's NA setting,
        // including its absence, so an NA set before them would be lost and the filled samples
        // would count as data.
        curve->setData(PdmNumericDataHandle(
            curveOpsResampleNumeric(dataManager, *pair, *values, interpolate, extrapolate, &filled)));
        curve->loadData();
        copyNumericCurveProperties(numeric, curve);
        // Positions filled with the NA of a source without one are NA, not data.
        if ((filled || emptySource) && !curve->hasNa())
            curve->setNaValue(true, na);
        copy = curve;
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(source)) {
        const PdmVector<QString> *values = curveOpsTexts(text->dataHandle());
        if (!values)
            return false;
        const PdmSharedTextCurve curve = dataManager->createShared(new PdmTextCurve(name));
        // For texts interpolate means taking the nearest sample, and for a lithology curve, where
        // it is off, the last sample at or before the depth.
        curve->setData(
            PdmTextDataHandle(curveOpsResampleText(dataManager, *pair, *values, interpolate, extrapolate)));
        curve->loadData();
        copyTextCurveProperties(text, curve);
        copy = curve;
    } else if (const PdmSharedScriptedNumericCurve scripted = pdmCast<PdmScriptedNumericCurve>(source)) {
        copy = curveOpsScriptedCopy(dataManager, scripted, name);
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(source)) {
        const PdmSharedMultipleNumericCurve curve =
            dataManager->createShared(new PdmMultipleNumericCurve(multiple->dimensions(), name));
        // All dimensions lie on the same index, so one pair of depths serves them all. The flag
        // filled starts anew for each, so that a fill in one dimension does not set an NA on
        // another.
        for (int d = 0; d < multiple->dimensions(); ++d) {
            const PdmNumericVector *values = curveOpsVector(multiple->dataHandle(d));
            if (!values)
                return false;
            bool filled = false;
            curve->setData(d, PdmNumericDataHandle(curveOpsResampleNumeric(dataManager, *pair, *values, interpolate,
                                                                           extrapolate, &filled)));
            copyDimensionProperties(d, multiple, curve);
            if ((filled || emptySource) && !curve->hasNa(d))
                curve->setNaValue(d, true, na);
        }
        curve->loadData();
        copyCurveProperties(multiple, curve);
        copy = curve;
    } else {
        // As in copyCurveToGroup, a curve of another kind is refused before any command is
        // created.
        return false;
    }
    curveOpsCommands(dataManager, source, copy, destination, operation, move, parent);
    return true;
}

// Does nothing if the destination already has an attribute group, so existing attributes are
// neither merged nor replaced. If the source has none, the destination still gets a new, empty
// group.
void copyAttributeGroup(const PdmSharedCurveGroup &source, const PdmSharedCurveGroup &destination,
                        PdmDataManager *dataManager, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::copyAttributeGroup");
    if (!source || !destination || !dataManager || !destination->well() || destination->attributeGroup().data())
        return;
    const PdmSharedAttributeGroup group =
        dataManager->createShared(new PdmAttributeGroup(PdmxuCurveOperationsTexts::tr("Grupo de Atributos")));
    destination->setAttributeGroup(PdmAttributeGroupHandle(group));
    new PdmuAddAttrGroupCommand(dataManager, destination->well(), group, parent);
    const PdmSharedAttributeGroup from = source->attributeGroup().data();
    if (!from)
        return;
    for (auto it = from->attributes().cbegin(); it != from->attributes().cend(); ++it) {
        const PdmSharedAttribute attribute = it.value();
        if (!attribute)
            continue;
        // Each attribute is created anew and not shared, so the two groups own separate objects.
        const PdmSharedAttribute copy =
            dataManager->createShared(new PdmAttribute(attribute->name(), attribute->value(), attribute->unit()));
        copy->setDescription(attribute->description());
        copy->setSemantic(attribute->semantic());
        group->addAttribute(copy);
    }
}

// Makes a copied script read the curves and attributes of its new group. It finds that group
// through the copy, so the copy must already have been added to it; before that, the call does
// nothing.
void remapScriptSymbols(const PdmSharedScriptedNumericCurve &source, const PdmSharedScriptedNumericCurve &copy,
                        PdmDataManager *dataManager, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::remapScriptSymbols");
    if (!source || !copy || !dataManager)
        return;
    const PdmSharedCurveGroup group = copy->group();
    if (!group)
        return;
    const PdmSharedAttributeGroup attributes = group->attributeGroup().data();
    // All curves of the group by id, so that isReferencedBy can follow the inputs of scripted
    // curves.
    QMap<PdmId, PdmSharedCurve> curves;
    for (const PdmSharedCurve &curve : group->curveList())
        curves.insert(curve->id(), curve);
    PdmScriptSymbolMap symbols = source->symbols();
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        const QSharedPointer<PdmBaseObject> object = dataManager->object(it.value().id);
        // The id a symbol is left with when no suitable replacement is found, so that it does not
        // go on reading the source's group.
        PdmId taken(0xFFFFFFFFu);
        if (const PdmSharedCurve input = pdmCast<PdmCurve>(object)) {
            // Inputs are matched by name: a symbol that read GR in the old group reads GR in the
            // new one, provided the units agree. The unit test is needed because only the id is
            // exchanged and no value is converted.
            const PdmSharedCurve candidate = group->curve(input->name());
            const PdmSharedScriptedNumericCurve scripted = pdmCast<PdmScriptedNumericCurve>(candidate);
            // Never the copy itself nor a curve that reads it: no cycle.
            const bool cycle = candidate == copy || (scripted && copy->isReferencedBy(scripted, curves));
            if (candidate && !cycle && sameNumericCurveUnit(input, candidate))
                taken = candidate->id();
        } else if (const PdmSharedAttribute input = pdmCast<PdmAttribute>(object)) {
            const PdmSharedAttribute candidate = attributes ? attributes->attribute(input->name()) : PdmSharedAttribute();
            if (candidate && sameNumericAttribute(input, candidate))
                taken = candidate->id();
        }
        it.value().id = taken;
    }
    // The changed map is given to a command and not set on the copy directly, so the change goes
    // with the parent's other commands.
    new PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols(copy, dataManager, symbols, parent);
}

void copyIndexProperties(const PdmSharedIndex &source, const PdmSharedIndex &destination)
{
    if (source && destination)
        destination->setDescription(source->description());
}

void copyCurveProperties(const PdmSharedCurve &source, const PdmSharedCurve &destination)
{
    if (!source || !destination)
        return;
    destination->setDescription(source->description());
    // The semantic has to be set before the lithology attributes, which look at the destination's
    // tag.
    destination->setSemantic(source->semantic());
    curveOpsLithologyAttributes(source, destination);
}

void copyLithologyAttributes(const PdmSharedCurve &source, const PdmSharedCurve &destination)
{
    if (source && destination)
        curveOpsLithologyAttributes(source, destination);
}

void copyNumericCurveProperties(const PdmSharedNumericCurve &source, const PdmSharedNumericCurve &destination)
{
    if (!source || !destination)
        return;
    destination->setDescription(source->description());
    destination->setUnit(source->unit());
    // Replaces any NA the destination had, also by none, so a caller that needs another NA has to
    // set it after this call.
    destination->setNaValue(source->hasNa(), source->naValue());
    destination->setSemantic(source->semantic());
    curveOpsLithologyAttributes(source, destination);
}

void copyTextCurveProperties(const PdmSharedTextCurve &source, const PdmSharedTextCurve &destination)
{
    if (!source || !destination)
        return;
    destination->setDescription(source->description());
    destination->setNaValue(source->hasNa(), source->naValue());
    destination->setSemantic(source->semantic());
}

// The symbols are not included, because they refer to other objects by id. curveOpsScriptedCopy
// carries them over, and remapScriptSymbols adapts them.
void copyScriptedCurveProperties(const PdmSharedScriptedNumericCurve &source,
                                 const PdmSharedScriptedNumericCurve &destination)
{
    if (!source || !destination)
        return;
    destination->setDescription(source->description());
    destination->setUnit(source->unit());
    destination->setNaValue(source->hasNa(), source->naValue());
    destination->setSemantic(source->semantic());
    destination->setScript(source->script());
}

// Covers what each dimension has of its own; copyCurveProperties does the part common to the whole
// curve. The dimension must exist in both curves, otherwise nothing is copied.
void copyDimensionProperties(int dimension, const PdmSharedMultipleNumericCurve &source,
                             const PdmSharedMultipleNumericCurve &destination)
{
    if (!source || !destination || dimension < 0 || dimension >= source->dimensions() ||
        dimension >= destination->dimensions())
        return;
    destination->setDimName(dimension, source->dimName(dimension));
    destination->setUnit(dimension, source->unit(dimension));
    destination->setNaValue(dimension, source->hasNa(dimension), source->naValue(dimension));
}

Unit numericCurveUnit(const PdmSharedCurve &curve)
{
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve))
        return numeric->unit();
    if (const PdmSharedScriptedNumericCurve scripted = pdmCast<PdmScriptedNumericCurve>(curve))
        return scripted->unit();
    // A curve with several dimensions has a unit for each, so there is no single one to give and
    // the result is blank.
    return Unit();
}

// Stricter than unitsCompatible: metres and feet convert into each other but are not the same
// here, because a script input is exchanged without converting its values.
bool sameNumericCurveUnit(const PdmSharedCurve &first, const PdmSharedCurve &second)
{
    return isNumericCurve(first) && isNumericCurve(second) &&
           numericCurveUnit(first).plainSymbol() == numericCurveUnit(second).plainSymbol();
}

bool sameNumericAttribute(const PdmSharedAttribute &first, const PdmSharedAttribute &second)
{
    return isNumericAttribute(first) && isNumericAttribute(second) &&
           first->unit().plainSymbol() == second->unit().plainSymbol();
}

// A missing unit goes with any other, since there is nothing to contradict it. Metres and feet
// pass because one converts to the other.
bool unitsCompatible(const Unit &first, const Unit &second)
{
    const QString a = first.symbol();
    const QString b = second.symbol();
    return a.isEmpty() || b.isEmpty() || a == b || first.canConvertTo(Unit(b));
}

// The return value is the verdict and message only the reason: with a missing group, index or well
// the result is false and message stays empty. The warnings can be filled even when the result is
// true.
bool checkCurveGroupsForMerge(const PdmSharedCurveGroup &first, const PdmSharedCurveGroup &second, QString &message,
                              PrepareWorkWarnings *warnings)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::checkCurveGroupsForMerge");
    message.clear();
    if (!first || !second || !first->index() || !second->index() || !first->well() || !second->well())
        return false;
    if (first == second) {
        message = PdmxuCurveOperationsTexts::tr("As duas curvas selecionadas devem pertencer a grupos de curvas distintos.");
        return false;
    }
    const PdmSharedNumericIndex firstIndex = pdmCast<PdmNumericIndex>(first->index());
    const PdmSharedNumericIndex secondIndex = pdmCast<PdmNumericIndex>(second->index());
    if (first->index()->kind() != PdmIndex::NumericKind || second->index()->kind() != PdmIndex::NumericKind ||
        !firstIndex || !secondIndex) {
        message = PdmxuCurveOperationsTexts::tr("Os grupos de curvas que possuem as curvas selecionadas devem ter índice do tipo Numérico.");
        return false;
    }
    // The views exist only for this check, so the work unit and datum it sets on them are dropped
    // with them.
    const int result = checkIndexCompatibility(PdmSharedWorkIndex(new PdmWorkNumericIndex(firstIndex)),
                                               PdmSharedWorkIndex(new PdmWorkNumericIndex(secondIndex)), warnings);
    if (result == 1)
        message = PdmxuCurveOperationsTexts::tr("Falha ao carregar dados dos índices dos grupos de curvas que possuem as curvas selecionadas.");
    else if (result == 2)
        message = PdmxuCurveOperationsTexts::tr("Os índices dos grupos de curvas que possuem as curvas selecionadas têm unidades incompatíveis.");
    else if (result == 3)
        message = PdmxuCurveOperationsTexts::tr("O datum dos índices dos grupos de curvas que possuem as curvas selecionadas é incompatível.");
    // The verdict rests on the message, so a new result code in checkIndexCompatibility needs a
    // text above, or it would pass as success.
    return message.isEmpty();
}

// The tests run from the general to the particular: groups, kind, units, then lithology. The first
// that fails sets the message. The warnings are touched only when checkGroups is true, so without
// it they keep what they held before.
bool checkCurvesForMerge(const PdmSharedCurve &first, const PdmSharedCurve &second, QString &message,
                         PrepareWorkWarnings *warnings, bool checkGroups, bool numericOnly)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::checkCurvesForMerge");
    message.clear();
    if (!first || !second || !first->group() || !second->group())
        return false;
    if (checkGroups && !checkCurveGroupsForMerge(first->group(), second->group(), message, warnings))
        return false;
    const int kind = first->type();
    if (kind != second->type()) {
        message = PdmxuCurveOperationsTexts::tr("As duas curvas selecionadas devem possuir o mesmo tipo.");
        return false;
    }
    if (numericOnly && kind != PdmCurve::NumericCurveType && kind != PdmCurve::MultipleNumericCurveType) {
        message = PdmxuCurveOperationsTexts::tr("As duas curvas devem ser de tipo Numérico ou Numérico N-Dimensional.");
        return false;
    }
    // Only the tag of internal codes counts here; a curve with the external data tag is treated as
    // an ordinary one.
    const bool firstCodes = curveOpsTag(first) == lithologyCodeTag;
    const bool secondCodes = curveOpsTag(second) == lithologyCodeTag;
    if (kind == PdmCurve::MultipleNumericCurveType) {
        const PdmSharedMultipleNumericCurve a = pdmCast<PdmMultipleNumericCurve>(first);
        const PdmSharedMultipleNumericCurve b = pdmCast<PdmMultipleNumericCurve>(second);
        if (a->dimensions() != b->dimensions()) {
            message = PdmxuCurveOperationsTexts::tr("As duas curvas múltiplas devem possuir a mesma quantidade de dimensões.");
            return false;
        }
        // Dimensions are compared pairwise by position and not by name. The message counts from
        // one, so dimension 0 is reported as 1.
        for (int d = 0; d < a->dimensions(); ++d) {
            if (!unitsCompatible(a->unit(d), b->unit(d))) {
                message = PdmxuCurveOperationsTexts::tr("As unidades referentes à dimensão número %1 são incompatíveis.").arg(d + 1);
                return false;
            }
        }
        if (firstCodes || secondCodes) {
            message = PdmxuCurveOperationsTexts::tr("Curva inválida encontrada. Curva do tipo N-Dimensional não pode representar um "
                                "mapeamento de litologia.");
            return false;
        }
        return true;
    }
    if (kind == PdmCurve::NumericCurveType) {
        const Unit a = pdmCast<PdmNumericCurve>(first)->unit();
        const Unit b = pdmCast<PdmNumericCurve>(second)->unit();
        if (!unitsCompatible(a, b)) {
            message = PdmxuCurveOperationsTexts::tr("As unidades das duas curvas numéricas são incompatíveis.");
            return false;
        }
        // Either both curves hold lithology codes or neither does, as codes and measured values in
        // one curve could not be told apart.
        if (firstCodes != secondCodes) {
            message = PdmxuCurveOperationsTexts::tr("Curvas que representam um mapeamento de litologia só podem ser unificadas com outra "
                                "curva que também represente um mapeamento de litologia.");
            return false;
        }
        if (firstCodes && (!a.symbol().isEmpty() || !b.symbol().isEmpty())) {
            message = PdmxuCurveOperationsTexts::tr("Curva inválida encontrada. Curva que representa um mapemento de litologia não pode "
                                "ter unidade definida.");
            return false;
        }
        return true;
    }
    // Texts merge; two scripted curves are computed, never merged (refused without a reason).
    return kind == PdmCurve::TextCurveType;
}

namespace {
// Returns true without touching match when a unit is missing or both are equal, so the values are
// then used as they are. Otherwise both directions must convert, and convert is set only after
// that. With main in metres and secondary in feet, toMain turns 328.084 into 100 and fromMain
// turns it back.
bool curveOpsMatchUnits(const Unit &main, const Unit &secondary, CurveUnitMatch *match)
{
    const QString a = main.symbol();
    const QString b = secondary.symbol();
    if (a.isEmpty() || b.isEmpty() || a == b)
        return true;
    match->toMain = UnitConverter(secondary, main);
    match->fromMain = UnitConverter(main, secondary);
    if (!match->toMain.isValid() || !match->fromMain.isValid())
        return false;
    match->convert = true;
    return true;
}
} // namespace

// Gives one entry for two numeric curves and one for each dimension of two multiple curves with
// equal dimension counts; other pairs are refused. The results are gathered in found and handed
// over at the end, so a failure leaves the caller's vector unchanged.
bool matchCurveWorkUnits(const PdmSharedCurve &main, const PdmSharedCurve &secondary,
                         QVector<CurveUnitMatch> *matches)
{
    CALL_STACK_SCOPE("PdmxuCurveOperations::matchCurveWorkUnits");
    QVector<CurveUnitMatch> found;
    if (!main || !secondary)
        return false;
    const PdmSharedNumericCurve a = pdmCast<PdmNumericCurve>(main);
    const PdmSharedNumericCurve b = pdmCast<PdmNumericCurve>(secondary);
    const PdmSharedMultipleNumericCurve ma = pdmCast<PdmMultipleNumericCurve>(main);
    const PdmSharedMultipleNumericCurve mb = pdmCast<PdmMultipleNumericCurve>(secondary);
    if (a && b) {
        found.resize(1);
        if (!curveOpsMatchUnits(a->unit(), b->unit(), &found[0]))
            return false;
    } else if (ma && mb && ma->dimensions() == mb->dimensions()) {
        found.resize(ma->dimensions());
        for (int d = 0; d < ma->dimensions(); ++d) {
            if (!curveOpsMatchUnits(ma->unit(d), mb->unit(d), &found[d]))
                return false;
        }
    } else {
        return false;
    }
    if (matches)
        *matches = found;
    return true;
}

// Differences within the tolerance do not count: 1000 is not less than 1000.000005, but it is less
// than 1000.00002. Being almost equal does not carry over from one pair to the next, so this is no
// ordering for a sort; it suits the comparison of two single depths.
bool lessWithTolerance(double a, double b)
{
    return a < b && !curveOpsAlmostEqual(a, b);
}

} // namespace PdmxuCurveOperations
