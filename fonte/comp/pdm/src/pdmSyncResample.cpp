// The rewriting of synchronised curves: the synchronised group's rows made to correspond to the
// master index's rows, and the master's values copied in the curves' units with their NA values.
#include "pdmSyncManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "unitConverter.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QVector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The loaded vector of a numeric curve or of dimension d of a multiple curve; null without one.
PdmNumericVector *pdmSyncResampleNumericVector(const PdmSharedCurve &curve, int d)
{
    CALL_STACK_SCOPE("pdmSyncResampleNumericVector");
    PdmSharedNumericData carrier;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve))
        carrier = numeric->dataHandle().data();
    else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve))
        carrier = multiple->dataHandle(d).data();
    return carrier ? carrier->vector() : nullptr;
}

PdmVector<QString> *pdmSyncResampleTextVector(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmSyncResampleTextVector");
    const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve);
    const PdmSharedTextData carrier = text ? text->dataHandle().data() : PdmSharedTextData();
    return carrier ? carrier->vector() : nullptr;
}

int pdmSyncResampleDimensions(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmSyncResampleDimensions");
    if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve))
        return multiple->dimensions();
    return curve && curve->type() == PdmCurve::NumericCurveType ? 1 : 0;
}

// The NA setting and unit of a numeric curve or of one dimension of a multiple curve.
struct PdmSyncResampleSetting
{
    bool hasNa = false;
    double na = PdmDefaultNaValue;
    Unit unit;
};

PdmSyncResampleSetting pdmSyncResampleSettingOf(const PdmSharedCurve &curve, int d)
{
    CALL_STACK_SCOPE("pdmSyncResampleSettingOf");
    PdmSyncResampleSetting setting;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve)) {
        setting.hasNa = numeric->hasNa();
        setting.na = numeric->naValue();
        setting.unit = numeric->unit();
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        setting.hasNa = multiple->hasNa(d);
        setting.na = multiple->naValue(d);
        setting.unit = multiple->unit(d);
    }
    return setting;
}

// Vector 0 of a numeric index; the tops (0) or bases (1) of an interval index.
PdmNumericVector *pdmSyncResampleIndexVector(const PdmSharedIndex &index, int vector)
{
    CALL_STACK_SCOPE("pdmSyncResampleIndexVector");
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index))
        return vector == 0 ? numeric->dataVector() : nullptr;
    if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index))
        return vector == 0 ? interval->topVector() : interval->baseVector();
    return nullptr;
}

QString pdmSyncResampleMissingData(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmSyncResampleMissingData");
    return QCoreApplication::translate("PdmSyncManager", "Pdm: a curva %1 não tem dados.")
        .arg(curve ? curve->name() : QString());
}

// Only a change is written, so that a resampling that changes nothing emits nothing and a
// chain of synchronisations comes to rest.
inline void pdmSyncResampleWrite(PdmNumericVector *vector, int row, double value)
{
    const double old = vector->value(row);
    if (!(old == value) && !(std::isnan(old) && std::isnan(value)))
        vector->replace(row, value);
}

// The usable samples' limits (valid and not the curve's NA), in row order as
// PdmNumericVector::updateLimits takes them, so that they come out the same bit for bit.
struct PdmSyncResampleLimits
{
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
};

// What one pass of the curve view's copy writes per sample: NA translated, the offset added
// except to the no-value markers; and whether the result counts for the limits.
struct PdmSyncResampleMove
{
    const double *from; // the values to move: the master's, or o's once converted into it
    const double *v;    // the master's values
    const UnitConverter *converter; // converts v into o a block ahead of the pass, or null
    const unsigned char *invalidBits; // the master's invalid samples, or null
    bool sourceNa;
    double sourceNaValue;
    double targetNa;
    bool naUnusable; // NA samples become invalid
    bool curveNa;
    double curveNaValue;
    double offset;
};

// The scalar form, for the rows the paired one leaves and where it cannot decide.
inline void pdmSyncResampleMoveRows(const PdmSyncResampleMove &m, double *o, qsizetype begin, qsizetype end,
                                    PdmSyncResampleLimits *limits, bool write)
{
    const double marker = std::numeric_limits<double>::max();
    double lo = limits->lo;
    double hi = limits->hi;
    for (qsizetype row = begin; row < end; ++row) {
        const double value = m.v[row];
        const bool na = m.sourceNa & (value == m.sourceNaValue);
        const double w = write ? (na ? m.targetNa : (std::fabs(value) == marker ? value : m.from[row] + m.offset)) : o[row];
        if (write)
            o[row] = w;
        const bool invalid = m.invalidBits && ((m.invalidBits[row >> 3] >> (row & 7)) & 1);
        const bool usable = !(m.naUnusable & na) & !(m.curveNa & (w == m.curveNaValue)) & !invalid;
        const double forLo = usable ? w : marker;
        const double forHi = usable ? w : -marker;
        lo = forLo < lo ? forLo : lo;
        hi = forHi > hi ? forHi : hi;
    }
    limits->lo = lo;
    limits->hi = hi;
}

#if defined(__SSE2__)
inline __m128d pdmSyncResampleSelect(__m128d mask, __m128d a, __m128d b)
{
    return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
}

// The limit of the lanes by value, or false when lanes equal to it differ bit for bit (0 and -0):
// which came first in row order then decides, and the lanes do not know it.
inline bool pdmSyncResampleLaneLimit(const double *lanes, int count, bool lowest, double *limit)
{
    double best = lanes[0];
    for (int k = 1; k < count; ++k)
        best = (lowest ? lanes[k] < best : lanes[k] > best) ? lanes[k] : best;
    for (int k = 0; k < count; ++k) {
        if (lanes[k] == best && std::memcmp(&lanes[k], &best, sizeof(double)) != 0)
            return false;
    }
    *limit = best;
    return true;
}
#endif

// Rows converted at a time (a multiple of 4), few enough that the pass reads them back from the
// cache: the converting copy then goes over memory once, not three times.
constexpr qsizetype pdmSyncResampleBlock = 1024;

// One pass of the curve view's copy with the limits of the result, taken as
// PdmNumericVector::updateLimits takes them in row order, bit for bit. Four rows at a time in
// two pairs of lanes where the processor has them: an unusable sample takes the starting value of
// each limit, which never replaces one.
PdmSyncResampleLimits pdmSyncResampleMoveValues(const PdmSyncResampleMove &m, double *o, qsizetype count)
{
    PdmSyncResampleLimits limits;
    qsizetype row = 0;
    qsizetype converted = 0;
#if defined(__SSE2__)
    const double marker = std::numeric_limits<double>::max();
    const __m128d allOnes = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    const __m128d none = _mm_setzero_pd();
    const __m128d sourceNaMask = m.sourceNa ? allOnes : none;
    const __m128d naUnusableMask = m.naUnusable ? allOnes : none;
    const __m128d curveNaMask = m.curveNa ? allOnes : none;
    const __m128d sourceNaValue = _mm_set1_pd(m.sourceNaValue);
    const __m128d targetNa = _mm_set1_pd(m.targetNa);
    const __m128d curveNaValue = _mm_set1_pd(m.curveNaValue);
    const __m128d offset = _mm_set1_pd(m.offset);
    const __m128d markers = _mm_set1_pd(marker);
    const __m128d lowMarkers = _mm_set1_pd(-marker);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    __m128d lo[2] = {markers, markers};
    __m128d hi[2] = {lowMarkers, lowMarkers};
    while (row + 4 <= count) {
        converted = std::min(count, row + pdmSyncResampleBlock);
        if (m.converter)
            m.converter->convert(m.v + row, o + row, converted - row);
        const qsizetype blockEnd = row + ((converted - row) & ~qsizetype(3));
        for (; row < blockEnd; row += 4) {
            // The four rows' invalid flags, in one byte (row is a multiple of 4); mostly none.
            const unsigned flags = m.invalidBits ? (m.invalidBits[row >> 3] >> (row & 7)) & 0xfu : 0u;
            for (int pair = 0; pair < 2; ++pair) {
                const qsizetype r = row + 2 * pair;
                const __m128d value = _mm_loadu_pd(m.v + r);
                const __m128d na = _mm_and_pd(_mm_cmpeq_pd(value, sourceNaValue), sourceNaMask);
                const __m128d noValue = _mm_cmpeq_pd(_mm_and_pd(value, magnitude), markers);
                const __m128d moved = pdmSyncResampleSelect(noValue, value, _mm_add_pd(_mm_loadu_pd(m.from + r), offset));
                const __m128d w = pdmSyncResampleSelect(na, targetNa, moved);
                _mm_storeu_pd(o + r, w);
                __m128d unusable = _mm_or_pd(_mm_and_pd(na, naUnusableMask),
                                             _mm_and_pd(_mm_cmpeq_pd(w, curveNaValue), curveNaMask));
                if (flags != 0) {
                    const long long b0 = (flags >> (2 * pair)) & 1;
                    const long long b1 = (flags >> (2 * pair + 1)) & 1;
                    unusable = _mm_or_pd(unusable, _mm_castsi128_pd(_mm_set_epi64x(-b1, -b0)));
                }
                lo[pair] = _mm_min_pd(pdmSyncResampleSelect(unusable, markers, w), lo[pair]);
                hi[pair] = _mm_max_pd(pdmSyncResampleSelect(unusable, lowMarkers, w), hi[pair]);
            }
        }
    }
    double lanes[4];
    _mm_storeu_pd(lanes, lo[0]);
    _mm_storeu_pd(lanes + 2, lo[1]);
    bool decided = pdmSyncResampleLaneLimit(lanes, 4, true, &limits.lo);
    _mm_storeu_pd(lanes, hi[0]);
    _mm_storeu_pd(lanes + 2, hi[1]);
    decided = pdmSyncResampleLaneLimit(lanes, 4, false, &limits.hi) && decided;
    if (!decided) {
        // The written rows again, in order, for their limits alone.
        limits = PdmSyncResampleLimits();
        pdmSyncResampleMoveRows(m, o, 0, row, &limits, false);
    }
#endif
    if (m.converter && converted < count)
        m.converter->convert(m.v + converted, o + converted, count - converted);
    pdmSyncResampleMoveRows(m, o, row, count, &limits, true);
    return limits;
}

// The copy through a curve's work view: the view converts by its unit converter and adds its
// offset, passing NA and the no-value markers unchanged; here the same arithmetic runs over the
// whole array in one pass, bit for bit what the view gives value by value. The curve's own array is
// written over when nothing else shares it, else the values detach by one copy.
void pdmSyncResampleCopyCurveView(PdmNumericVector *destination, const PdmSyncResampleSetting &setting,
                                  const PdmNumericVector *source, const PdmConstWorkNumericObject &view)
{
    CALL_STACK_SCOPE("pdmSyncResampleCopyCurveView");
    const QVector<double> &in = source->data();
    const qsizetype count = in.size();
    const double *const v = in.constData();
    QVector<double> out = destination->takeDataForRewrite(count);
    const bool reused = !out.isEmpty();
    if (!reused)
        out = in;
    double *const o = out.data();
    const Unit stored = view.dataUnit();
    const Unit work = view.workUnit();
    bool converts = false;
    UnitConverter to;
    if (!work.symbol().isEmpty() && work != stored) {
        to = UnitConverter(stored, work);
        converts = to.isValid() && UnitConverter(work, stored).isValid();
    }
    // Invalid samples: those of the master, and the NA samples when the curve has no NA value.
    const bool sourceNa = source->hasNa();
    const double sourceNaValue = source->naValue();
    const bool naInvalid = sourceNa && !setting.hasNa;
    QBitArray invalid;
    if (source->invalidCount() != 0)
        invalid = source->invalidMask();
    const PdmSyncResampleMove move = {converts ? o : v,
                                      v,
                                      converts ? &to : nullptr,
                                      invalid.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(invalid.bits()),
                                      sourceNa,
                                      sourceNaValue,
                                      setting.na,
                                      naInvalid,
                                      destination->hasNa(),
                                      destination->naValue(),
                                      view.datumOffset()};
    const PdmSyncResampleLimits limits = pdmSyncResampleMoveValues(move, o, count);
    if (naInvalid) {
        if (invalid.isEmpty())
            invalid = QBitArray(count);
        for (qsizetype row = 0; row < count; ++row) {
            if (v[row] == sourceNaValue)
                invalid.setBit(row);
        }
    }
    destination->setDataAndLimits(out, invalid, limits.lo, limits.hi);
}

// The master's values into one numeric vector of the synchronised curve. A synchronised
// curve without NA value gets the master's NA samples marked invalid as well: its NA number
// would otherwise read as a measurement.
void pdmSyncResampleCopyNumeric(PdmNumericVector *destination,
                                const PdmSyncResampleSetting &setting,
                                const PdmNumericVector *source,
                                const PdmConstWorkNumericObject &view, bool converts)
{
    CALL_STACK_SCOPE("pdmSyncResampleCopyNumeric");
    const bool identity = !converts || source->unit() == setting.unit;
    const bool sameNa = !source->hasNa() || (setting.hasNa && source->naValue() == setting.na);
    destination->beginUpdate();
    if (identity && sameNa) {
        // Shares the master's storage; the curve keeps its own unit, NA setting and work unit.
        const Unit workUnit = destination->workUnit();
        *destination = *source;
        destination->setUnit(setting.unit);
        destination->rawSetNaValue(setting.hasNa, setting.na);
        destination->setWorkUnit(workUnit);
        destination->endUpdate();
        return;
    }
    if (!view.isIndex()) {
        pdmSyncResampleCopyCurveView(destination, setting, source, view);
        destination->endUpdate();
        return;
    }
    const QVector<double> &in = source->data();
    const qsizetype count = in.size();
    QVector<double> out(count);
    QVector<qsizetype> invalid;
    for (qsizetype row = 0; row < count; ++row) {
        const double value = in.at(row);
        const bool na = source->isNa(row);
        out[row] = na ? setting.na : view.toWork(value);
        if (!source->isValid(row) || (na && !setting.hasNa))
            invalid.append(row);
    }
    destination->setData(out);
    for (qsizetype row : invalid)
        destination->setValid(row, false);
    destination->endUpdate();
}

// What the aligned resampling writes into one numeric vector of a synchronised curve.
struct PdmSyncResampleNumericTarget
{
    PdmNumericVector *destination;
    const PdmNumericVector *source;
    PdmSyncResampleSetting setting;
    PdmSharedWorkCurve view;
};

struct PdmSyncResampleTextTarget
{
    PdmVector<QString> *destination;
    const PdmVector<QString> *source;
    bool translate;
};

// One row of the synchronised group after the merge: the master row it takes (-1 for a row
// the master lacks) and the group's row it was before (-1 for a new row).
struct PdmSyncResampleStep
{
    int master;
    int original;
};

// One vector of the group rebuilt after the merge in a single pass: rows kept take their old
// value and validity, new rows the fill value.
// rows: how many rows the steps make. The new column is written through a pointer and read
// through the old one's: unoptimised, an append and a read call per row were most of it.
template <class T>
void pdmSyncResampleRebuild(PdmVector<T> *vector, const std::vector<PdmSyncResampleStep> &steps,
                            bool keepRows, const T &fill, qsizetype rows)
{
    CALL_STACK_SCOPE("pdmSyncResampleRebuild");
    QVector<T> out(rows);
    T *const to = out.data();
    const T *const from = vector->data().constData();
    const bool anyInvalid = vector->invalidCount() != 0;
    qsizetype row = 0;
    QVector<qsizetype> invalid;
    for (const PdmSyncResampleStep &step : steps) {
        if (step.original < 0) {
            to[row++] = fill;
        } else if (step.master >= 0 || keepRows) {
            if (anyInvalid && !vector->isValid(step.original))
                invalid.append(row);
            to[row++] = from[step.original];
        }
    }
    vector->setData(out);
    for (qsizetype row : invalid)
        vector->setValid(row, false);
}

// Whether two fill values are the same, bit for bit for numbers (NaN fills included).
bool pdmSyncResampleSameFill(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

bool pdmSyncResampleSameFill(const QString &a, const QString &b)
{
    return a == b;
}

// A merge that keeps none of the group's rows leaves every column its fill value alone: the
// columns of one fill value get one shared array (copied on their first write), so that the
// group's new rows take little room while the undo record keeps the old ones.
template <class V, class T>
void pdmSyncResampleFillColumns(const QList<QPair<V *, T>> &columns, qsizetype rows)
{
    CALL_STACK_SCOPE("pdmSyncResampleFillColumns");
    QList<QPair<T, QVector<T>>> shared;
    for (const auto &column : columns) {
        qsizetype found = -1;
        for (qsizetype k = 0; k < shared.size() && found < 0; ++k) {
            if (pdmSyncResampleSameFill(shared.at(k).first, column.second))
                found = k;
        }
        if (found < 0) {
            shared.append(qMakePair(column.second, QVector<T>(rows, column.second)));
            found = shared.size() - 1;
        }
        column.first->setData(shared.at(found).second);
    }
}

// The merge applied to every column of the group at once, for a merge of many short runs where
// one row operation per run would move the whole group each time. False, nothing changed, when
// a column is not in memory or not of the group's row count.
bool pdmSyncResampleRebuildGroup(const PdmSharedCurveGroup &group,
                                 const std::vector<PdmSyncResampleStep> &steps, bool keepRows,
                                 int originalCount)
{
    CALL_STACK_SCOPE("pdmSyncResampleRebuildGroup");
    if (!group->loadData())
        return false;
    QList<QPair<PdmNumericVector *, double>> numeric;
    QList<QPair<PdmVector<QString> *, QString>> texts;
    for (int v = 0; v < 2; ++v) {
        if (PdmNumericVector *vector = pdmSyncResampleIndexVector(group->index(), v))
            numeric.append(qMakePair(vector, PdmDefaultNaValue));
    }
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (curve->type() == PdmCurve::TextCurveType) {
            PdmVector<QString> *const vector = pdmSyncResampleTextVector(curve);
            if (!vector)
                return false;
            const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve);
            texts.append(qMakePair(vector, text->hasNa() ? text->naValue() : QString()));
            continue;
        }
        for (int d = 0; d < pdmSyncResampleDimensions(curve); ++d) {
            PdmNumericVector *const vector = pdmSyncResampleNumericVector(curve, d);
            if (!vector)
                return false;
            const PdmSyncResampleSetting setting = pdmSyncResampleSettingOf(curve, d);
            numeric.append(qMakePair(vector, setting.hasNa ? setting.na : PdmDefaultNaValue));
        }
    }
    for (const auto &column : numeric) {
        if (column.first->size() != originalCount)
            return false;
    }
    for (const auto &column : texts) {
        if (column.first->size() != originalCount)
            return false;
    }
    if (group->lineTracking() && group->lineIds().size() != originalCount)
        return false;

    qsizetype kept = 0;
    qsizetype fresh = 0;
    for (const PdmSyncResampleStep &step : steps) {
        if (step.original < 0)
            ++fresh;
        else if (step.master >= 0 || keepRows)
            ++kept;
    }
    if (group->lineTracking()) {
        const int *const old = group->lineIds().constData();
        int next = group->nextLineId();
        QVector<int> ids(kept + fresh);
        int *const to = ids.data();
        qsizetype row = 0;
        for (const PdmSyncResampleStep &step : steps) {
            if (step.original < 0)
                to[row++] = next++;
            else if (step.master >= 0 || keepRows)
                to[row++] = old[step.original];
        }
        group->setLineIds(ids);
    }
    if (kept == 0) {
        pdmSyncResampleFillColumns(numeric, fresh);
        pdmSyncResampleFillColumns(texts, fresh);
        return true;
    }
    for (const auto &column : numeric)
        pdmSyncResampleRebuild(column.first, steps, keepRows, column.second, kept + fresh);
    for (const auto &column : texts)
        pdmSyncResampleRebuild(column.first, steps, keepRows, column.second, kept + fresh);
    return true;
}

} // namespace

bool PdmSyncManager::copyMasterData(const PdmSharedCurve &master, const PdmSharedCurve &curve,
                                    QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::copyMasterData");
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!master || !curve || master->type() != curve->type())
        return fail(tr("O tipo da curva mestre é diferente do tipo da curva."));
    QString loadError;
    if (!master->loadData(&loadError) || !curve->loadData(&loadError))
        return fail(loadError);

    if (curve->type() == PdmCurve::TextCurveType) {
        PdmVector<QString> *const to = pdmSyncResampleTextVector(curve);
        const PdmVector<QString> *const from = pdmSyncResampleTextVector(master);
        if (!to || !from)
            return fail(pdmSyncResampleMissingData(to ? master : curve));
        const bool hasNa = to->hasNa();
        const QString na = to->naValue();
        to->beginUpdate();
        if (!hasNa || !from->hasNa() || from->naValue() == na) {
            *to = *from;
            to->rawSetNaValue(hasNa, na);
        } else {
            QVector<QString> values = from->data();
            for (QString &value : values) {
                if (value == from->naValue())
                    value = na;
            }
            to->setData(values);
            for (qsizetype row = 0; row < from->size(); ++row) {
                if (!from->isValid(row))
                    to->setValid(row, false);
            }
        }
        to->endUpdate();
        return true;
    }

    const int dimensions =
        std::min(pdmSyncResampleDimensions(master), pdmSyncResampleDimensions(curve));
    for (int d = 0; d < dimensions; ++d) {
        PdmNumericVector *const destination = pdmSyncResampleNumericVector(curve, d);
        const PdmNumericVector *const source = pdmSyncResampleNumericVector(master, d);
        if (!destination || !source)
            return fail(pdmSyncResampleMissingData(destination ? master : curve));
        const PdmSharedWorkCurve view = PdmWorkCurve::create(master, d);
        if (!view)
            return fail(pdmSyncResampleMissingData(master));
        view->load(&loadError);
        const PdmSyncResampleSetting setting = pdmSyncResampleSettingOf(curve, d);
        const bool converts = view->setWorkUnit(setting.unit);
        pdmSyncResampleCopyNumeric(destination, setting, source, *view, converts);
    }
    // A scripted curve computes its own values.
    return true;
}

void PdmSyncManager::resampleSynced(const PdmSharedCurve &master)
{
    CALL_STACK_SCOPE("PdmSyncManager::resampleSynced");
    if (!master)
        return;
    const auto it = m_synced.constFind(master.data());
    if (it == m_synced.cend() || m_resampling.contains(master.data()))
        return;
    // A copy: the signals of the rewritten groups may change the tables on the way.
    const SyncedSet set = it.value();
    m_resampling.insert(master.data());
    for (const SyncedGroup &synced : set.groups)
        resampleGroup(set, synced);
    m_resampling.remove(master.data());
}

void PdmSyncManager::resampleGroup(const SyncedSet &set, const SyncedGroup &synced)
{
    CALL_STACK_SCOPE("PdmSyncManager::resampleGroup");
    const PdmSharedCurveGroup &group = synced.group;
    if (!group || !set.masterGroup)
        return;
    if (m_hook) {
        for (const PdmSharedCurve &curve : synced.curves)
            m_hook->beforeSyncStep(group, curve);
    }
    if (group == set.masterGroup) {
        // Same rows: a plain copy.
        for (const PdmSharedCurve &curve : synced.curves) {
            if (!curve->loadData())
                continue;
            PdmCurveChangeGuard guard(curve);
            copyMasterData(set.master, curve);
        }
    } else if (group->index() && set.masterGroup->index()) {
        PdmCurveGroupUpdateBlock block(group);
        const bool keepRows = m_keepRows.value(group.data(), false);
        const QPair<bool, bool> datum = m_datumFlags.value(
            GroupPair(set.masterGroup.data(), group.data()), qMakePair(false, false));
        if (group->index()->kind() == PdmIndex::SequentialKind)
            resampleSequential(set, synced);
        else
            resampleAligned(set, synced, keepRows, datum.first, datum.second);
    }
    if (m_hook) {
        for (const PdmSharedCurve &curve : synced.curves)
            m_hook->afterSyncStep(group, curve);
    }
}

void PdmSyncManager::resampleSequential(const SyncedSet &set, const SyncedGroup &synced)
{
    CALL_STACK_SCOPE("PdmSyncManager::resampleSequential");
    const PdmSharedCurveGroup &group = synced.group;
    const int count = set.masterGroup->index()->numValues();
    const int rows = group->index()->numValues();
    // Through the group's row operations, so that the other curves are cut or padded with
    // their NA values and the row identities stay one per row.
    if (rows > count)
        group->removeRows(count, rows - count);
    else if (rows < count)
        group->appendRows(count - rows, PdmDefaultNaValue, QString());
    for (const PdmSharedCurve &curve : synced.curves)
        copyMasterData(set.master, curve);
}

void PdmSyncManager::resampleAligned(const SyncedSet &set, const SyncedGroup &synced,
                                     bool keepRows, bool masterOwn, bool syncedOwn)
{
    CALL_STACK_SCOPE("PdmSyncManager::resampleAligned");
    const PdmSharedCurveGroup &group = synced.group;
    const PdmSharedIndex masterIndex = set.masterGroup->index();
    const PdmSharedIndex index = group->index();
    const PdmSharedWorkIndex masterView = PdmWorkIndex::create(masterIndex);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    if (!masterView || !view || !masterView->load() || !view->load())
        return;
    // The master is read in the group's index unit; both sides at sea level unless they keep
    // their own datum. Comparison is exact.
    masterView->setWorkUnit(view->dataUnit());
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel, false);
    if (!masterOwn)
        masterView->setWorkDatum(seaLevel);
    if (!syncedOwn)
        view->setWorkDatum(seaLevel);

    const bool interval = index->kind() == PdmIndex::IntervalKind;
    const PdmNumericVector *const masterTops = pdmSyncResampleIndexVector(masterIndex, 0);
    const PdmNumericVector *const masterBases =
        interval ? pdmSyncResampleIndexVector(masterIndex, 1) : nullptr;
    const PdmNumericVector *const tops = pdmSyncResampleIndexVector(index, 0);
    if (!masterTops || !tops || (interval && !masterBases))
        return;

    // The tops in work units, written and compared through pointers: unoptimised, an indexed
    // access of a list per row was a call and a detach check.
    const int masterCount = int(masterTops->size());
    QVector<double> masterTop(masterCount);
    QVector<double> masterBase(interval ? masterCount : 0);
    double *const masterTopAt = masterTop.data();
    double *const masterBaseAt = masterBase.data();
    for (int a = 0; a < masterCount; ++a) {
        masterTopAt[a] = masterView->toWork(masterTops->value(a));
        if (interval)
            masterBaseAt[a] = masterView->toWork(masterBases->value(a));
    }
    const int originalCount = int(tops->size());
    QVector<double> own(originalCount);
    double *const ownAt = own.data();
    for (int j = 0; j < originalCount; ++j)
        ownAt[j] = view->toWork(tops->value(j));

    // The walk over both rows by the tops. Values that do not compare (NaN) match.
    std::vector<PdmSyncResampleStep> steps;
    steps.reserve(size_t(masterCount) + size_t(originalCount));
    int a = 0;
    int j = 0;
    while (a < masterCount) {
        if (j == originalCount || ownAt[j] > masterTopAt[a]) {
            steps.push_back({a++, -1});
        } else if (ownAt[j] < masterTopAt[a]) {
            steps.push_back({-1, j++});
        } else {
            steps.push_back({a++, j++});
        }
    }
    while (j < originalCount)
        steps.push_back({-1, j++});

    // Rows are inserted and removed by runs, one row operation per run; many runs are applied
    // in one pass over every column instead.
    auto structural = [keepRows](const PdmSyncResampleStep &step) {
        return step.original < 0 ? 1 : (step.master < 0 && !keepRows) ? 2 : 0;
    };
    int runs = 0;
    int rowCount = 0;
    for (size_t k = 0; k < steps.size(); ++k) {
        const int kind = structural(steps[k]);
        if (kind != 0 && (k == 0 || structural(steps[k - 1]) != kind))
            ++runs;
        if (kind != 2)
            ++rowCount;
    }
    const int runLimit = 16;
    if (runs <= runLimit
        || !pdmSyncResampleRebuildGroup(group, steps, keepRows, originalCount)) {
        int row = 0;
        for (size_t k = 0; k < steps.size();) {
            const int kind = structural(steps[k]);
            size_t end = k + 1;
            while (kind != 0 && end < steps.size() && structural(steps[end]) == kind)
                ++end;
            const int count = int(end - k);
            if (kind == 1) {
                group->addRows(row, count, PdmDefaultNaValue, QString());
                row += count;
            } else if (kind == 2) {
                group->removeRows(row, count);
            } else {
                ++row;
            }
            k = end;
        }
    }

    PdmNumericVector *const groupTops = pdmSyncResampleIndexVector(index, 0);
    PdmNumericVector *const groupBases = interval ? pdmSyncResampleIndexVector(index, 1) : nullptr;
    if (!groupTops || groupTops->size() != rowCount
        || (interval && (!groupBases || groupBases->size() != rowCount)))
        return;

    std::vector<PdmSyncResampleNumericTarget> numeric;
    std::vector<PdmSyncResampleTextTarget> texts;
    for (const PdmSharedCurve &curve : synced.curves) {
        if (curve->type() == PdmCurve::TextCurveType) {
            PdmVector<QString> *const destination = pdmSyncResampleTextVector(curve);
            const PdmVector<QString> *const source = pdmSyncResampleTextVector(set.master);
            if (!destination || !source || destination->size() != rowCount
                || source->size() < masterCount)
                continue;
            texts.push_back({destination, source,
                             destination->hasNa() && source->hasNa()
                                 && source->naValue() != destination->naValue()});
            continue;
        }
        const int dimensions =
            std::min(pdmSyncResampleDimensions(curve), pdmSyncResampleDimensions(set.master));
        for (int d = 0; d < dimensions; ++d) {
            PdmSyncResampleNumericTarget target;
            target.destination = pdmSyncResampleNumericVector(curve, d);
            target.source = pdmSyncResampleNumericVector(set.master, d);
            if (!target.destination || !target.source || target.destination->size() != rowCount
                || target.source->size() < masterCount)
                continue;
            target.setting = pdmSyncResampleSettingOf(curve, d);
            target.view = PdmWorkCurve::create(set.master, d);
            if (!target.view)
                continue;
            target.view->load();
            target.view->setWorkUnit(target.setting.unit);
            numeric.push_back(target);
        }
    }

    int row = 0;
    for (const PdmSyncResampleStep &step : steps) {
        if (step.master < 0) {
            // A row the master lacks: kept only with keepRows, its index marked invalid and
            // its curve values left as they were.
            if (keepRows) {
                groupTops->setValid(row, false);
                if (groupBases)
                    groupBases->setValid(row, false);
                ++row;
            }
            continue;
        }
        const int m = step.master;
        const bool fresh = step.original < 0;
        pdmSyncResampleWrite(groupTops, row, view->fromWork(masterTopAt[m]));
        if (!fresh)
            groupTops->setValid(row, masterTops->isValid(m));
        if (groupBases) {
            pdmSyncResampleWrite(groupBases, row, view->fromWork(masterBaseAt[m]));
            if (!fresh)
                groupBases->setValid(row, masterBases->isValid(m));
        }
        for (const PdmSyncResampleNumericTarget &target : numeric) {
            const bool na = target.source->isNa(m);
            pdmSyncResampleWrite(target.destination, row,
                                 na ? target.setting.na
                                    : target.view->toWork(target.source->value(m)));
            target.destination->setValid(row, target.source->isValid(m)
                                                  && !(na && !target.setting.hasNa));
        }
        for (const PdmSyncResampleTextTarget &target : texts) {
            QString text = target.source->value(m);
            if (target.translate && text == target.source->naValue())
                text = target.destination->naValue();
            if (target.destination->value(row) != text)
                target.destination->replace(row, text);
            target.destination->setValid(row, target.source->isValid(m));
        }
        ++row;
    }
}
