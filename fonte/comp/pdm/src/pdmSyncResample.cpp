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
    const QVector<double> &in = source->data();
    const qsizetype count = in.size();
    QVector<double> out;
    QVector<qsizetype> invalid;
    if (view.isIndex()) {
        out.resize(count);
        for (qsizetype row = 0; row < count; ++row) {
            const double value = in.at(row);
            const bool na = source->isNa(row);
            out[row] = na ? setting.na : view.toWork(value);
            if (!source->isValid(row) || (na && !setting.hasNa))
                invalid.append(row);
        }
    } else {
        // A curve's view converts by its unit converter and adds its offset, passing NA and the
        // no-value markers unchanged: the same arithmetic over the whole array at once.
        // Detached from the master's storage by one copy of the values.
        out = in;
        double *const o = out.data();
        const Unit stored = view.dataUnit();
        const Unit work = view.workUnit();
        if (!work.symbol().isEmpty() && work != stored) {
            const UnitConverter to(stored, work);
            if (to.isValid() && UnitConverter(work, stored).isValid())
                to.convert(o, count);
        }
        const double offset = view.datumOffset();
        const bool sourceNa = source->hasNa();
        const double sourceNaValue = source->naValue();
        const double targetNa = setting.na;
        const double marker = std::numeric_limits<double>::max();
        const double *const v = in.constData();
        // Written without branches so that the compiler can work on several samples at once.
        for (qsizetype row = 0; row < count; ++row) {
            const double value = v[row];
            const bool na = sourceNa && value == sourceNaValue;
            const bool noValue = value == marker || value == -marker;
            const double moved = noValue ? value : o[row] + offset;
            o[row] = na ? targetNa : moved;
        }
        // Invalid samples: those of the master, read from its mask a byte at a time, and the
        // NA samples when the curve has no NA value.
        const bool naInvalid = sourceNa && !setting.hasNa;
        if (source->invalidCount() != 0 && !naInvalid) {
            const QBitArray &mask = source->invalidMask();
            const unsigned char *bits = reinterpret_cast<const unsigned char *>(mask.bits());
            const qsizetype bytes = (mask.size() + 7) / 8;
            for (qsizetype b = 0; b < bytes; ++b) {
                if (!bits[b])
                    continue;
                for (int bit = 0; bit < 8; ++bit) {
                    const qsizetype row = b * 8 + bit;
                    if ((bits[b] >> bit) & 1 && row < count)
                        invalid.append(row);
                }
            }
        } else if (naInvalid) {
            const bool allValid = source->invalidCount() == 0;
            for (qsizetype row = 0; row < count; ++row) {
                if ((!allValid && !source->isValid(row)) || v[row] == sourceNaValue)
                    invalid.append(row);
            }
        }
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
template <class T>
void pdmSyncResampleRebuild(PdmVector<T> *vector, const std::vector<PdmSyncResampleStep> &steps,
                            bool keepRows, const T &fill)
{
    CALL_STACK_SCOPE("pdmSyncResampleRebuild");
    QVector<T> out;
    out.reserve(qsizetype(steps.size()));
    QVector<qsizetype> invalid;
    for (const PdmSyncResampleStep &step : steps) {
        if (step.original < 0) {
            out.append(fill);
        } else if (step.master >= 0 || keepRows) {
            if (!vector->isValid(step.original))
                invalid.append(out.size());
            out.append(vector->value(step.original));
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

    if (group->lineTracking()) {
        const QVector<int> &old = group->lineIds();
        int next = group->nextLineId();
        QVector<int> ids;
        ids.reserve(qsizetype(steps.size()));
        for (const PdmSyncResampleStep &step : steps) {
            if (step.original < 0)
                ids.append(next++);
            else if (step.master >= 0 || keepRows)
                ids.append(old.at(step.original));
        }
        group->setLineIds(ids);
    }
    qsizetype kept = 0;
    qsizetype fresh = 0;
    for (const PdmSyncResampleStep &step : steps) {
        if (step.original < 0)
            ++fresh;
        else if (step.master >= 0 || keepRows)
            ++kept;
    }
    if (kept == 0) {
        pdmSyncResampleFillColumns(numeric, fresh);
        pdmSyncResampleFillColumns(texts, fresh);
        return true;
    }
    for (const auto &column : numeric)
        pdmSyncResampleRebuild(column.first, steps, keepRows, column.second);
    for (const auto &column : texts)
        pdmSyncResampleRebuild(column.first, steps, keepRows, column.second);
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

    const int masterCount = int(masterTops->size());
    QVector<double> masterTop(masterCount);
    QVector<double> masterBase(interval ? masterCount : 0);
    for (int a = 0; a < masterCount; ++a) {
        masterTop[a] = masterView->toWork(masterTops->value(a));
        if (interval)
            masterBase[a] = masterView->toWork(masterBases->value(a));
    }
    const int originalCount = int(tops->size());
    QVector<double> own(originalCount);
    for (int j = 0; j < originalCount; ++j)
        own[j] = view->toWork(tops->value(j));

    // The walk over both rows by the tops. Values that do not compare (NaN) match.
    std::vector<PdmSyncResampleStep> steps;
    steps.reserve(size_t(masterCount) + size_t(originalCount));
    int a = 0;
    int j = 0;
    while (a < masterCount) {
        if (j == originalCount || own.at(j) > masterTop.at(a)) {
            steps.push_back({a++, -1});
        } else if (own.at(j) < masterTop.at(a)) {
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
        pdmSyncResampleWrite(groupTops, row, view->fromWork(masterTop.at(m)));
        if (!fresh)
            groupTops->setValid(row, masterTops->isValid(m));
        if (groupBases) {
            pdmSyncResampleWrite(groupBases, row, view->fromWork(masterBase.at(m)));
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
