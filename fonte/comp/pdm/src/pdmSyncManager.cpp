#include "pdmSyncManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmProject.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitConverter.h"

#include <QCoreApplication>
#include <QtDebug>

#include <algorithm>
#include <cfloat>
#include <memory>

namespace {

// The loaded vector of a numeric curve or of dimension d of a multiple curve; null when the
// curve has no carrier.
PdmNumericVector *pdmSyncManagerNumericVector(const PdmSharedCurve &curve, int d)
{
    CALL_STACK_SCOPE("pdmSyncManagerNumericVector");
    PdmSharedNumericData carrier;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve))
        carrier = numeric->dataHandle().data();
    else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve))
        carrier = multiple->dataHandle(d).data();
    return carrier ? carrier->vector() : nullptr;
}

PdmVector<QString> *pdmSyncManagerTextVector(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmSyncManagerTextVector");
    const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve);
    if (!text)
        return nullptr;
    const PdmSharedTextData carrier = text->dataHandle().data();
    return carrier ? carrier->vector() : nullptr;
}

QString pdmSyncManagerMissingData(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmSyncManagerMissingData");
    return QCoreApplication::translate("PdmSyncManager", "Pdm: a curva %1 não tem dados.")
        .arg(curve ? curve->name() : QString());
}

// The index values of one side, as pairs (top and base for an interval index).
struct PdmSyncManagerKeys
{
    QVector<double> first;
    QVector<double> second;
};

Unit pdmSyncManagerIndexUnit(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmSyncManagerIndexUnit");
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index))
        return numeric->unit();
    if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index))
        return interval->unit();
    return Unit();
}

// What to add to an index value, in unit, to have it in mean sea level; 0 when the side
// compares as stored or the datum information is missing (the warnings report that).
double pdmSyncManagerDatumOffset(const PdmSharedIndex &index, const PdmSharedCurveGroup &group,
                                 bool asStored, const Unit &unit)
{
    CALL_STACK_SCOPE("pdmSyncManagerDatumOffset");
    if (asStored || index->kind() == PdmIndex::SequentialKind)
        return 0.0;
    const PdmSharedWell well = group->well();
    const int datum = index->measureDatum();
    if (!well || datum == PdmIndex::NoDatum || !well->isDatumComplete())
        return 0.0;
    bool ok = false;
    const double offset = well->toDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel),
                                        PdmDepthVisualizationMode(datum), unit, &ok);
    return ok ? offset : 0.0;
}

// The index values in unit, moved by offset.
PdmSyncManagerKeys pdmSyncManagerIndexKeys(const PdmSharedIndex &index, const Unit &unit,
                                           double offset)
{
    CALL_STACK_SCOPE("pdmSyncManagerIndexKeys");
    PdmSyncManagerKeys keys;
    const UnitConverter converter(pdmSyncManagerIndexUnit(index), unit);
    auto take = [&](const PdmNumericVector *vector, QVector<double> *out) {
        if (!vector)
            return;
        *out = vector->data();
        converter.convert(out->data(), out->size());
        if (offset != 0.0) {
            for (double &value : *out)
                value += offset;
        }
    };
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index)) {
        take(numeric->dataVector(), &keys.first);
    } else if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index)) {
        take(interval->topVector(), &keys.first);
        take(interval->baseVector(), &keys.second);
    } else {
        const int count = index->numValues();
        keys.first.reserve(count);
        for (int row = 0; row < count; ++row)
            keys.first.append(double(row));
    }
    return keys;
}

// -1, 0 or 1 as master row i sorts before, with or after synced row j.
int pdmSyncManagerCompare(const PdmSyncManagerKeys &master, qsizetype i,
                          const PdmSyncManagerKeys &synced, qsizetype j)
{
    const double a = master.first.at(i);
    const double b = synced.first.at(j);
    if (!isAlmostEqual(a, b))
        return a < b ? -1 : 1;
    if (master.second.isEmpty() || synced.second.isEmpty())
        return 0;
    const double c = master.second.at(i);
    const double d = synced.second.at(j);
    if (isAlmostEqual(c, d))
        return 0;
    return c < d ? -1 : 1;
}

bool pdmSyncManagerIsMarker(double value)
{
    return value == DBL_MAX || value == -DBL_MAX;
}

} // namespace

PdmSyncManager::PdmSyncManager(const PdmSharedProject &project, QObject *parent)
    : QObject(parent), m_project(project.data())
{
    CALL_STACK_SCOPE("PdmSyncManager::PdmSyncManager");
    if (!project)
        return;
    connect(project.data(), &PdmProject::wellAdded, this, &PdmSyncManager::wellAdded);
    connect(project.data(), &PdmProject::wellRemoved, this, &PdmSyncManager::wellRemoved);
    connect(project.data(), &PdmProject::curveGroupAdded, this, &PdmSyncManager::groupAdded);
    connect(project.data(), &PdmProject::curveGroupRemoved, this, &PdmSyncManager::groupRemoved);
}

PdmSyncManager::~PdmSyncManager()
{
    CALL_STACK_SCOPE("PdmSyncManager::~PdmSyncManager");
}

void PdmSyncManager::setCommandHook(PdmSyncCommandHook *hook)
{
    CALL_STACK_SCOPE("PdmSyncManager::setCommandHook");
    m_hook = hook;
}

PdmSyncCommandHook *PdmSyncManager::commandHook() const
{
    CALL_STACK_SCOPE("PdmSyncManager::commandHook");
    return m_hook;
}

bool PdmSyncManager::isSynchronized(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("PdmSyncManager::isSynchronized");
    return curve && m_masters.contains(curve.data());
}

PdmSharedCurve PdmSyncManager::masterCurve(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("PdmSyncManager::masterCurve");
    if (!curve)
        return PdmSharedCurve();
    return m_masters.value(curve.data()).second;
}

QList<PdmSharedCurve> PdmSyncManager::syncedCurves(const PdmSharedCurve &master) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedCurves");
    QList<PdmSharedCurve> curves;
    for (auto it = m_masters.cbegin(); it != m_masters.cend(); ++it) {
        if (master && it.value().second == master)
            curves.append(it.value().first);
    }
    std::sort(curves.begin(), curves.end(), [](const PdmSharedCurve &a, const PdmSharedCurve &b) {
        return a->name() < b->name() || (a->name() == b->name() && a->id() < b->id());
    });
    return curves;
}

int PdmSyncManager::syncOptions(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncOptions");
    const PdmSharedCurve master = masterCurve(curve);
    if (!master)
        return 0;
    PdmCurveGroup *const m = master->group().data();
    PdmCurveGroup *const s = curve->group().data();
    int options = 0;
    if (m_syncedGroupOption.value(s, false))
        options |= KeepRowsOption;
    if (m_masterGroupOption.value(m, false))
        options |= IgnoreMasterIndexDataOption;
    const QPair<bool, bool> pair = m_pairOptions.value(GroupPair(m, s), qMakePair(false, false));
    if (pair.first)
        options |= MasterAsStoredOption;
    if (pair.second)
        options |= SyncedAsStoredOption;
    return options;
}

QStringList PdmSyncManager::syncWarnings(const PdmSharedCurve &curve, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncWarnings");
    QStringList warnings;
    const QString prefix = tr("Sincronização de ") + (curve ? curve->name() : QString())
        + QStringLiteral(": ");
    auto add = [&](const QString &message) {
        if (!firstOnly || warnings.isEmpty())
            warnings.append(prefix + message);
    };
    const PdmSharedCurve master = masterCurve(curve);
    if (!master) {
        add(tr("A curva não está sincronizada"));
        return warnings;
    }
    const PdmSharedCurveGroup masterGroup = master->group();
    const PdmSharedCurveGroup syncedGroup = curve->group();
    const PdmSharedIndex masterIndex = masterGroup ? masterGroup->index() : PdmSharedIndex();
    const PdmSharedIndex syncedIndex = syncedGroup ? syncedGroup->index() : PdmSharedIndex();
    if (!pdmSyncManagerIndexUnit(syncedIndex).canConvertTo(pdmSyncManagerIndexUnit(masterIndex)))
        add(tr("a unidade do índice da curva %1 não pode ser convertida para unidade do índice "
               "da curva mestre %2.")
                .arg(curve->name(), master->name()));

    const int options = syncOptions(curve);
    auto datumChecks = [&](const PdmSharedCurveGroup &group, const PdmSharedIndex &index) {
        const QString groupName = group ? group->name() : QString();
        const PdmSharedWell well = group ? group->well() : PdmSharedWell();
        if (!well)
            add(tr("o grupo %1 não tem poço.").arg(groupName));
        else if (!well->isDatumComplete())
            add(tr("o poço %1 não tem todas as informações necessária para o calculo do offset "
                   "do datum.")
                    .arg(well->name()));
        if (!index || index->kind() == PdmIndex::SequentialKind
            || index->measureDatum() == PdmIndex::NoDatum)
            add(tr("o datum de referência do grupo %1 não é especificado.").arg(groupName));
    };
    if (!(options & MasterAsStoredOption))
        datumChecks(masterGroup, masterIndex);
    if (!(options & SyncedAsStoredOption))
        datumChecks(syncedGroup, syncedIndex);

    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve synced = pdmCast<PdmNumericCurve>(curve);
        const PdmSharedNumericCurve from = pdmCast<PdmNumericCurve>(master);
        if (synced && from) {
            if (!synced->unit().canConvertTo(from->unit()))
                add(tr("a unidade da curva sincronizada %1 não pode ser convertida para a "
                       "unidade da curva mestre %2.")
                        .arg(curve->name(), master->name()));
            if (!synced->hasNa())
                add(tr("a curva sincronizada %1 não possui valor NA.").arg(curve->name()));
        }
        break;
    }
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve synced = pdmCast<PdmMultipleNumericCurve>(curve);
        const PdmSharedMultipleNumericCurve from = pdmCast<PdmMultipleNumericCurve>(master);
        if (synced && from) {
            const int dimensions = std::min(from->dimensions(), synced->dimensions());
            for (int d = 0; d < dimensions; ++d) {
                if (!synced->unit(d).canConvertTo(from->unit(d))) {
                    add(tr("a unidade de uma ou mais dimensões da curva sincronizada %1 é "
                           "diferente da unidade na curva mestre %2.")
                            .arg(curve->name(), master->name()));
                    break;
                }
            }
            for (int d = 0; d < dimensions; ++d) {
                if (!synced->hasNa(d)) {
                    add(tr("uma ou mais dimensões da curva sincronizada %1 não possui valor NA.")
                            .arg(curve->name()));
                    break;
                }
            }
        }
        break;
    }
    default:
        break;
    }
    return warnings;
}

void PdmSyncManager::debugWarnings(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::debugWarnings");
    const QStringList warnings = syncWarnings(curve, false);
    for (const QString &warning : warnings)
        qDebug("%s", warning.toLocal8Bit().constData());
}

bool PdmSyncManager::synchronize(const PdmSharedCurve &synced, const PdmSharedCurve &master,
                                 QString *error, int options)
{
    CALL_STACK_SCOPE("PdmSyncManager::synchronize");
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!synced)
        return fail(tr("Pdm: curva inexistente."));
    const PdmSharedCurve current = masterCurve(synced);
    if (master == current)
        return true;
    if (!master) {
        removeSync(synced, true);
        return true;
    }
    if (synced->type() == PdmCurve::ScriptedNumericCurveType)
        return fail(tr("As curvas cálculadas não podem ser sincronizadas."));
    if (synced->type() != master->type())
        return fail(tr("O tipo da curva mestre é diferente do tipo da curva."));
    const PdmSharedCurveGroup syncedGroup = synced->group();
    const PdmSharedCurveGroup masterGroup = master->group();
    if (!syncedGroup || !masterGroup || !syncedGroup->index() || !masterGroup->index())
        return fail(tr("A curva não pertence a um grupo com índice."));
    if (syncedGroup->index()->kind() != masterGroup->index()->kind())
        return fail(tr("O tipo do índice da curva mestre é diferente do tipo do índice da curva."));
    if (synced->type() == PdmCurve::MultipleNumericCurveType
        && pdmCast<PdmMultipleNumericCurve>(synced)->dimensions()
            != pdmCast<PdmMultipleNumericCurve>(master)->dimensions())
        return fail(tr("As curvas não têm o mesmo números de dimensões."));
    // The master's chain of masters must not lead back to the curve.
    for (PdmSharedCurve link = master; link; link = masterCurve(link)) {
        if (link == synced)
            return fail(tr("Um ciclo de sincronização foi detectado."));
    }
    QString loadError;
    if (!syncedGroup->loadData(&loadError))
        return fail(tr("Erro carregando dados do grupo da curva sincronizada (%1).").arg(loadError));
    if (!masterGroup->index()->loadData(&loadError) || !master->loadData(&loadError))
        return fail(tr("Erro carregando dados da curva mestre (%1).").arg(loadError));

    const int oldOptions = syncOptions(synced);
    if (current)
        removeSync(synced, false);
    m_masters.insert(synced.data(), qMakePair(synced, master));
    m_syncedGroupOption.insert(syncedGroup.data(), (options & KeepRowsOption) != 0);
    m_masterGroupOption.insert(masterGroup.data(), (options & IgnoreMasterIndexDataOption) != 0);
    m_pairOptions.insert(GroupPair(masterGroup.data(), syncedGroup.data()),
                         qMakePair((options & MasterAsStoredOption) != 0,
                                   (options & SyncedAsStoredOption) != 0));
    if (m_hook)
        m_hook->synchronizationChanged(synced, current, oldOptions, master, syncOptions(synced));
    const bool copied = synchronizeNow(synced, error);
    connectSync(synced, master, options);
    emit syncedContextChanged(synced);
    emit syncedContextChanged(syncedGroup);
    return copied;
}

void PdmSyncManager::connectSync(const PdmSharedCurve &synced, const PdmSharedCurve &master,
                                 int options)
{
    CALL_STACK_SCOPE("PdmSyncManager::connectSync");
    // Unique everywhere: a master with several synced curves is followed once, and one
    // synchronisation's removal cannot cut another's connection.
    const Qt::ConnectionType unique = Qt::UniqueConnection;
    connect(master.data(), &PdmCurve::curveDataChanged, this,
            &PdmSyncManager::masterCurveDataChanged, unique);
    auto connectCurve = [&](const PdmSharedCurve &curve, void (PdmSyncManager::*slot)()) {
        if (PdmNumericCurve *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
            connect(numeric, &PdmNumericCurve::unitChanged, this, slot, unique);
            connect(numeric, &PdmNumericCurve::naValueChanged, this, slot, unique);
        } else if (PdmTextCurve *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            connect(text, &PdmTextCurve::naValueChanged, this, slot, unique);
        } else if (PdmMultipleNumericCurve *multiple =
                       qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            connect(multiple, &PdmMultipleNumericCurve::unitChanged, this, slot, unique);
            connect(multiple, &PdmMultipleNumericCurve::naValueChanged, this, slot, unique);
        }
    };
    connectCurve(master, &PdmSyncManager::masterCurveChanged);
    connectCurve(synced, &PdmSyncManager::syncedCurveChanged);

    const PdmSharedCurveGroup masterGroup = master->group();
    const PdmSharedCurveGroup syncedGroup = synced->group();
    PdmIndex *const masterIndex = masterGroup->index().data();
    PdmIndex *const syncedIndex = syncedGroup->index().data();
    if (!(options & IgnoreMasterIndexDataOption))
        connect(masterIndex, &PdmIndex::indexDataChanged, this,
                &PdmSyncManager::masterIndexDataChanged, unique);
    else
        disconnect(masterIndex, &PdmIndex::indexDataChanged, this,
                   &PdmSyncManager::masterIndexDataChanged);

    auto connectIndex = [&](PdmIndex *index, bool withDatum, void (PdmSyncManager::*slot)()) {
        if (PdmNumericIndex *numeric = qobject_cast<PdmNumericIndex *>(index)) {
            connect(numeric, &PdmNumericIndex::unitChanged, this, slot, unique);
            if (withDatum)
                connect(numeric, &PdmNumericIndex::measureDatumChanged, this, slot, unique);
        } else if (PdmIntervalIndex *interval = qobject_cast<PdmIntervalIndex *>(index)) {
            connect(interval, &PdmIntervalIndex::unitChanged, this, slot, unique);
            if (withDatum)
                connect(interval, &PdmIntervalIndex::measureDatumChanged, this, slot, unique);
        }
    };
    connectIndex(masterIndex, !(options & MasterAsStoredOption), &PdmSyncManager::masterIndexChanged);
    connectIndex(syncedIndex, !(options & SyncedAsStoredOption), &PdmSyncManager::syncedIndexChanged);
    if (!(options & MasterAsStoredOption) && masterGroup->well())
        connect(masterGroup->well().data(), &PdmWell::datumChanged, this,
                &PdmSyncManager::masterWellChanged, unique);
    if (!(options & SyncedAsStoredOption) && syncedGroup->well())
        connect(syncedGroup->well().data(), &PdmWell::datumChanged, this,
                &PdmSyncManager::syncedWellChanged, unique);

    for (const PdmSharedCurveGroup &group : {masterGroup, syncedGroup}) {
        connect(group.data(), &PdmCurveGroup::curveAdded, this, &PdmSyncManager::curveAdded, unique);
        connect(group.data(), &PdmCurveGroup::curveRemoved, this, &PdmSyncManager::curveRemoved,
                unique);
        if (const PdmSharedWell well = group->well()) {
            connect(well.data(), &PdmWell::curveGroupAdded, this, &PdmSyncManager::groupAdded,
                    unique);
            connect(well.data(), &PdmWell::curveGroupRemoved, this, &PdmSyncManager::groupRemoved,
                    unique);
        }
    }
}

bool PdmSyncManager::isUsed(QObject *object) const
{
    CALL_STACK_SCOPE("PdmSyncManager::isUsed");
    for (auto it = m_masters.cbegin(); it != m_masters.cend(); ++it) {
        for (const PdmSharedCurve &curve : {it.value().first, it.value().second}) {
            if (curve.data() == object)
                return true;
            const PdmSharedCurveGroup group = curve->group();
            if (!group)
                continue;
            if (group.data() == object || group->index().data() == object
                || group->well().data() == object)
                return true;
        }
    }
    return false;
}

void PdmSyncManager::releaseUnused(const QList<QPointer<QObject>> &objects)
{
    CALL_STACK_SCOPE("PdmSyncManager::releaseUnused");
    for (const QPointer<QObject> &object : objects) {
        if (object && !isUsed(object.data()))
            disconnect(object.data(), nullptr, this, nullptr);
    }
}

void PdmSyncManager::removeSync(const PdmSharedCurve &synced, bool notify)
{
    CALL_STACK_SCOPE("PdmSyncManager::removeSync");
    if (!synced || !m_masters.contains(synced.data()))
        return;
    const PdmSharedCurve master = m_masters.value(synced.data()).second;
    const int oldOptions = syncOptions(synced);
    const PdmSharedCurveGroup masterGroup = master->group();
    const PdmSharedCurveGroup syncedGroup = synced->group();
    m_masters.remove(synced.data());

    // Options stay while another synchronisation still uses the group or the pair.
    bool syncedGroupUsed = false;
    bool masterGroupUsed = false;
    bool pairUsed = false;
    for (auto it = m_masters.cbegin(); it != m_masters.cend(); ++it) {
        PdmCurveGroup *const s = it.value().first->group().data();
        PdmCurveGroup *const m = it.value().second->group().data();
        syncedGroupUsed = syncedGroupUsed || s == syncedGroup.data();
        masterGroupUsed = masterGroupUsed || m == masterGroup.data();
        pairUsed = pairUsed || (s == syncedGroup.data() && m == masterGroup.data());
    }
    if (!syncedGroupUsed)
        m_syncedGroupOption.remove(syncedGroup.data());
    if (!masterGroupUsed)
        m_masterGroupOption.remove(masterGroup.data());
    if (!pairUsed)
        m_pairOptions.remove(GroupPair(masterGroup.data(), syncedGroup.data()));

    QList<QPointer<QObject>> objects{synced.data(), master.data()};
    for (const PdmSharedCurveGroup &group : {masterGroup, syncedGroup}) {
        if (!group)
            continue;
        objects << QPointer<QObject>(group.data()) << QPointer<QObject>(group->index().data())
                << QPointer<QObject>(group->well().data());
    }
    releaseUnused(objects);
    if (notify) {
        if (m_hook)
            m_hook->synchronizationChanged(synced, master, oldOptions, PdmSharedCurve(), 0);
        emit syncedContextChanged(synced);
        if (syncedGroup)
            emit syncedContextChanged(syncedGroup);
    }
}

bool PdmSyncManager::synchronizeNow(const PdmSharedCurve &synced, QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::synchronizeNow");
    const PdmSharedCurve master = masterCurve(synced);
    if (!master || m_busy.contains(synced.data()))
        return true;
    const PdmSharedCurveGroup syncedGroup = synced->group();
    const PdmSharedCurveGroup masterGroup = master->group();
    if (!syncedGroup || !masterGroup || !syncedGroup->index() || !masterGroup->index()) {
        if (error)
            *error = tr("A curva não pertence a um grupo com índice.");
        return false;
    }
    QString loadError;
    if (!syncedGroup->loadData(&loadError)) {
        if (error)
            *error = tr("Erro carregando dados do grupo da curva sincronizada (%1).").arg(loadError);
        return false;
    }
    if (!masterGroup->index()->loadData(&loadError) || !master->loadData(&loadError)) {
        if (error)
            *error = tr("Erro carregando dados da curva mestre (%1).").arg(loadError);
        return false;
    }
    m_busy.insert(synced.data());
    if (m_hook)
        m_hook->beforeSyncStep(syncedGroup, synced);
    QVector<int> rowMap;
    bool ok = alignRows(synced, master, &rowMap, error);
    if (ok)
        ok = rowMap.isEmpty() ? copyCurveValues(master, synced, error)
                              : copyMappedValues(master, synced, rowMap, error);
    if (m_hook)
        m_hook->afterSyncStep(syncedGroup, synced);
    m_busy.remove(synced.data());
    return ok;
}

bool PdmSyncManager::alignRows(const PdmSharedCurve &synced, const PdmSharedCurve &master,
                               QVector<int> *rowMap, QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::alignRows");
    rowMap->clear();
    const PdmSharedCurveGroup syncedGroup = synced->group();
    const PdmSharedCurveGroup masterGroup = master->group();
    if (syncedGroup == masterGroup)
        return true;
    const PdmSharedIndex masterIndex = masterGroup->index();
    const PdmSharedIndex syncedIndex = syncedGroup->index();
    const int options = syncOptions(synced);
    const bool keepRows = options & KeepRowsOption;

    const Unit masterUnit = pdmSyncManagerIndexUnit(masterIndex);
    const Unit syncedUnit = pdmSyncManagerIndexUnit(syncedIndex);
    const double masterOffset = pdmSyncManagerDatumOffset(
        masterIndex, masterGroup, options & MasterAsStoredOption, masterUnit);
    const double syncedOffset = pdmSyncManagerDatumOffset(
        syncedIndex, syncedGroup, options & SyncedAsStoredOption, masterUnit);
    const PdmSyncManagerKeys masterKeys =
        pdmSyncManagerIndexKeys(masterIndex, masterUnit, masterOffset);
    const PdmSyncManagerKeys syncedKeys =
        pdmSyncManagerIndexKeys(syncedIndex, masterUnit, syncedOffset);
    const qsizetype masterCount = masterKeys.first.size();
    const qsizetype syncedCount = syncedKeys.first.size();
    // Back from the common values to the synced index's own, for the rows added.
    const UnitConverter back(masterUnit, syncedUnit);

    PdmNumericIndex *const numericIndex = qobject_cast<PdmNumericIndex *>(syncedIndex.data());
    PdmIntervalIndex *const intervalIndex = qobject_cast<PdmIntervalIndex *>(syncedIndex.data());

    QVector<int> map(masterCount, -1);
    bool keptAny = false;
    bool ok = true;
    int position = 0;
    int pendingRemove = 0;
    QVector<qsizetype> pendingAdd;
    std::unique_ptr<PdmCurveGroupUpdateBlock> block;
    auto openBlock = [&]() {
        if (!block)
            block.reset(new PdmCurveGroupUpdateBlock(syncedGroup));
    };
    auto flushRemove = [&]() {
        if (pendingRemove == 0 || !ok)
            return;
        openBlock();
        ok = syncedGroup->removeRows(position, pendingRemove, error);
        pendingRemove = 0;
    };
    auto flushAdd = [&]() {
        if (pendingAdd.isEmpty() || !ok)
            return;
        openBlock();
        const int count = int(pendingAdd.size());
        ok = syncedGroup->addRows(position, count, PdmDefaultNaValue, QString(), error);
        if (ok) {
            for (int k = 0; k < count; ++k) {
                const qsizetype i = pendingAdd.at(k);
                const int row = position + k;
                if (numericIndex && numericIndex->dataVector())
                    numericIndex->dataVector()->replace(
                        row, back.convert(masterKeys.first.at(i) - syncedOffset));
                if (intervalIndex && intervalIndex->topVector() && intervalIndex->baseVector()) {
                    intervalIndex->topVector()->replace(
                        row, back.convert(masterKeys.first.at(i) - syncedOffset));
                    intervalIndex->baseVector()->replace(
                        row, back.convert(masterKeys.second.value(i) - syncedOffset));
                }
                map[i] = row;
            }
            position += count;
        }
        pendingAdd.clear();
    };

    qsizetype i = 0;
    qsizetype j = 0;
    while (ok && (i < masterCount || j < syncedCount)) {
        const int order = i >= masterCount ? 1
            : j >= syncedCount             ? -1
                                           : pdmSyncManagerCompare(masterKeys, i, syncedKeys, j);
        if (order == 0) {
            flushRemove();
            flushAdd();
            map[i++] = position++;
            ++j;
        } else if (order < 0) {
            flushRemove();
            pendingAdd.append(i++);
        } else {
            flushAdd();
            if (keepRows) {
                keptAny = true;
                ++position;
            } else {
                ++pendingRemove;
            }
            ++j;
        }
    }
    flushRemove();
    flushAdd();
    block.reset();
    if (ok && keptAny)
        *rowMap = map;
    return ok;
}

void PdmSyncManager::copyNumericValues(PdmNumericVector *destination, bool destinationHasNa,
                                       double destinationNa, const PdmNumericVector *source,
                                       const QVector<int> &rowMap)
{
    CALL_STACK_SCOPE("PdmSyncManager::copyNumericValues");
    const Unit unit = destination->unit();
    const Unit sourceUnit = source->unit();
    // Values that cannot be read in the destination's unit are not copied: a copy would label
    // them with the wrong unit. The warnings tell the user.
    if (!sourceUnit.canConvertTo(unit))
        return;
    const bool sourceHasNa = source->hasNa();
    const double sourceNa = source->naValue();
    // Shared storage only when nothing changes: same unit and the NA samples read as NA.
    const bool raw = sourceUnit == unit
        && (!sourceHasNa || (destinationHasNa && sourceNa == destinationNa));

    destination->beginUpdate();
    if (raw && rowMap.isEmpty()) {
        // Shares the master's storage; the synced curve keeps its own unit and NA setting.
        *destination = *source;
        destination->setUnit(unit);
        destination->rawSetNaValue(destinationHasNa, destinationNa);
        destination->endUpdate();
        return;
    }

    const QVector<double> &in = source->data();
    const qsizetype count = in.size();
    QVector<double> converted = in;
    // Without an NA value of its own the destination marks the master's NA samples invalid.
    QVector<bool> naRows;
    if (!raw) {
        if (!destinationHasNa && sourceHasNa)
            naRows.fill(false, count);
        const UnitConverter converter(sourceUnit, unit);
        converted.detach();
        converter.convert(converted.data(), count);
        double *out = converted.data();
        for (qsizetype row = 0; row < count; ++row) {
            const double value = in.at(row);
            if (sourceHasNa && value == sourceNa) {
                if (destinationHasNa) {
                    out[row] = destinationNa;
                } else {
                    out[row] = value;
                    naRows[row] = true;
                }
            } else if (pdmSyncManagerIsMarker(value)) {
                out[row] = value;
            }
        }
    }
    auto sourceValid = [&](qsizetype row) {
        return source->isValid(row) && (naRows.isEmpty() || !naRows.at(row));
    };

    if (rowMap.isEmpty()) {
        destination->setData(converted);
        // Validity travels with the values.
        if (source->invalidCount() != 0 || !naRows.isEmpty()) {
            for (qsizetype row = 0; row < count; ++row) {
                if (!sourceValid(row))
                    destination->setValid(row, false);
            }
        }
    } else {
        QVector<double> values = destination->data();
        QVector<bool> valid(values.size(), false);
        double *out = values.data();
        for (qsizetype row = 0; row < count && row < rowMap.size(); ++row) {
            const int target = rowMap.at(row);
            if (target < 0 || target >= values.size())
                continue;
            out[target] = converted.at(row);
            valid[target] = sourceValid(row);
        }
        destination->setData(values);
        for (qsizetype row = 0; row < values.size(); ++row) {
            if (!valid.at(row))
                destination->setValid(row, false);
        }
    }
    destination->endUpdate();
}

bool PdmSyncManager::copyCurveValues(const PdmSharedCurve &master, const PdmSharedCurve &synced,
                                     QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::copyCurveValues");
    return copyMappedValues(master, synced, QVector<int>(), error);
}

bool PdmSyncManager::copyMappedValues(const PdmSharedCurve &master, const PdmSharedCurve &synced,
                                      const QVector<int> &rowMap, QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::copyMappedValues");
    if (!master || !synced || master->type() != synced->type()) {
        if (error)
            *error = tr("O tipo da curva mestre é diferente do tipo da curva.");
        return false;
    }
    QString loadError;
    if (!master->loadData(&loadError) || !synced->loadData(&loadError)) {
        if (error)
            *error = loadError;
        return false;
    }
    switch (synced->type()) {
    case PdmCurve::TextCurveType: {
        PdmVector<QString> *const to = pdmSyncManagerTextVector(synced);
        const PdmVector<QString> *const from = pdmSyncManagerTextVector(master);
        if (!to || !from) {
            if (error)
                *error = pdmSyncManagerMissingData(to ? master : synced);
            return false;
        }
        const bool toHasNa = to->hasNa();
        const QString toNa = to->naValue();
        const bool translate = toHasNa && from->hasNa() && from->naValue() != toNa;
        to->beginUpdate();
        if (!translate && rowMap.isEmpty()) {
            *to = *from;
            to->rawSetNaValue(toHasNa, toNa);
        } else {
            const QVector<QString> &in = from->data();
            QVector<QString> values = rowMap.isEmpty() ? QVector<QString>(in.size())
                                                       : to->data();
            QVector<bool> valid(values.size(), rowMap.isEmpty());
            for (qsizetype row = 0; row < in.size(); ++row) {
                const qsizetype target = rowMap.isEmpty() ? row : rowMap.value(row, -1);
                if (target < 0 || target >= values.size())
                    continue;
                values[target] = translate && in.at(row) == from->naValue() ? toNa : in.at(row);
                valid[target] = from->isValid(row);
            }
            to->setData(values);
            for (qsizetype row = 0; row < values.size(); ++row) {
                if (!valid.at(row))
                    to->setValid(row, false);
            }
        }
        to->endUpdate();
        return true;
    }
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve to = pdmCast<PdmMultipleNumericCurve>(synced);
        const PdmSharedMultipleNumericCurve from = pdmCast<PdmMultipleNumericCurve>(master);
        const int dimensions = std::min(from->dimensions(), to->dimensions());
        for (int d = 0; d < dimensions; ++d) {
            PdmNumericVector *const destination = pdmSyncManagerNumericVector(synced, d);
            const PdmNumericVector *const source = pdmSyncManagerNumericVector(master, d);
            if (!destination || !source) {
                if (error)
                    *error = pdmSyncManagerMissingData(destination ? master : synced);
                return false;
            }
            copyNumericValues(destination, to->hasNa(d), to->naValue(d), source, rowMap);
        }
        return true;
    }
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve to = pdmCast<PdmNumericCurve>(synced);
        PdmNumericVector *const destination = pdmSyncManagerNumericVector(synced, 0);
        const PdmNumericVector *const source = pdmSyncManagerNumericVector(master, 0);
        if (!destination || !source) {
            if (error)
                *error = pdmSyncManagerMissingData(destination ? master : synced);
            return false;
        }
        copyNumericValues(destination, to->hasNa(), to->naValue(), source, rowMap);
        return true;
    }
    default:
        // Computed curves compute their own values.
        return true;
    }
}

template <class Test>
void PdmSyncManager::resyncWhere(Test test)
{
    CALL_STACK_SCOPE("PdmSyncManager::resyncWhere");
    QList<PdmSharedCurve> targets;
    for (auto it = m_masters.cbegin(); it != m_masters.cend(); ++it) {
        if (test(it.value().first, it.value().second))
            targets.append(it.value().first);
    }
    // Name order, so that the work does not depend on hash order.
    std::sort(targets.begin(), targets.end(), [](const PdmSharedCurve &a, const PdmSharedCurve &b) {
        return a->name() < b->name() || (a->name() == b->name() && a->id() < b->id());
    });
    for (const PdmSharedCurve &synced : targets) {
        QString error;
        if (!synchronizeNow(synced, &error))
            qDebug("%s", error.toLocal8Bit().constData());
    }
}

void PdmSyncManager::masterIndexDataChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterIndexDataChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &, const PdmSharedCurve &master) {
        const PdmSharedCurveGroup group = master->group();
        return group && group->index().data() == source
            && !m_masterGroupOption.value(group.data(), false);
    });
}

void PdmSyncManager::masterCurveDataChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterCurveDataChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &, const PdmSharedCurve &master) {
        return master.data() == source;
    });
}

void PdmSyncManager::masterIndexChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterIndexChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &, const PdmSharedCurve &master) {
        const PdmSharedCurveGroup group = master->group();
        return group && group->index().data() == source;
    });
}

void PdmSyncManager::masterCurveChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterCurveChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &, const PdmSharedCurve &master) {
        return master.data() == source;
    });
}

void PdmSyncManager::masterWellChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterWellChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &, const PdmSharedCurve &master) {
        const PdmSharedCurveGroup group = master->group();
        return group && group->well().data() == source;
    });
}

void PdmSyncManager::syncedWellChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedWellChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &synced, const PdmSharedCurve &) {
        const PdmSharedCurveGroup group = synced->group();
        return group && group->well().data() == source;
    });
}

void PdmSyncManager::syncedIndexChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedIndexChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &synced, const PdmSharedCurve &) {
        const PdmSharedCurveGroup group = synced->group();
        return group && group->index().data() == source;
    });
}

void PdmSyncManager::syncedCurveChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedCurveChanged");
    QObject *const source = sender();
    resyncWhere([&](const PdmSharedCurve &synced, const PdmSharedCurve &) {
        return synced.data() == source;
    });
}

QList<PdmSharedCurve> PdmSyncManager::syncsTouching(PdmCurveGroup *group, PdmWell *well) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncsTouching");
    QList<PdmSharedCurve> found;
    for (auto it = m_masters.cbegin(); it != m_masters.cend(); ++it) {
        for (const PdmSharedCurve &curve : {it.value().first, it.value().second}) {
            const PdmSharedCurveGroup curveGroup = curve->group();
            if ((group && curveGroup.data() == group)
                || (well && curveGroup && curveGroup->well().data() == well)) {
                found.append(it.value().first);
                break;
            }
        }
    }
    return found;
}

void PdmSyncManager::curveAdded(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::curveAdded");
    // A curve that comes back (undo) is synchronised again by the undo layer through
    // synchronize, with the options syncOptions gave before.
    Q_UNUSED(curve);
}

void PdmSyncManager::curveRemoved(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::curveRemoved");
    if (!curve)
        return;
    QList<PdmSharedCurve> drop = syncedCurves(curve);
    if (isSynchronized(curve))
        drop.append(curve);
    for (const PdmSharedCurve &synced : drop)
        removeSync(synced, true);
}

void PdmSyncManager::groupAdded(PdmCurveGroupHandle group)
{
    CALL_STACK_SCOPE("PdmSyncManager::groupAdded");
    Q_UNUSED(group);
}

void PdmSyncManager::groupRemoved(PdmCurveGroupHandle group)
{
    CALL_STACK_SCOPE("PdmSyncManager::groupRemoved");
    const PdmSharedCurveGroup removed = group.loadedObject();
    if (!removed)
        return;
    const QList<PdmSharedCurve> drop = syncsTouching(removed.data(), nullptr);
    for (const PdmSharedCurve &synced : drop)
        removeSync(synced, true);
}

void PdmSyncManager::wellAdded(PdmWellHandle well)
{
    CALL_STACK_SCOPE("PdmSyncManager::wellAdded");
    Q_UNUSED(well);
}

void PdmSyncManager::wellRemoved(PdmWellHandle well)
{
    CALL_STACK_SCOPE("PdmSyncManager::wellRemoved");
    const PdmSharedWell removed = well.loadedObject();
    if (!removed)
        return;
    const QList<PdmSharedCurve> drop = syncsTouching(nullptr, removed.data());
    for (const PdmSharedCurve &synced : drop)
        removeSync(synced, true);
}
