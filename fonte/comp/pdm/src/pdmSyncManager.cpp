/*
 * Keeps curves in step with a master curve, using the indexes of their groups for the rows.
 * Synchronising checks the request, fills the tables, resamples and then connects the signals of
 * both sides; a later change is traced from its sender through those tables to the masters to
 * resample. One table maps a synced curve to its master, another maps a master to its synced
 * curves by group, and the two must change together. Removing a curve, group or well stores its
 * synchronisations as records, which are replayed when it comes back.
 */
#include "pdmSyncManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QtDebug>

#include <algorithm>
#include <utility>

namespace {

// Tries the two index classes that carry a unit. An index of another class yields a default Unit,
// which syncedCurveWarnings then uses in its conversion check.
Unit pdmSyncManagerIndexUnit(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmSyncManagerIndexUnit");
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index))
        return numeric->unit();
    if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index))
        return interval->unit();
    return Unit();
}

// A null group gives a null index, so callers can test the index without testing the group first.
PdmSharedIndex pdmSyncManagerIndexOf(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("pdmSyncManagerIndexOf");
    return group ? group->index() : PdmSharedIndex();
}

PdmSharedWell pdmSyncManagerWellOf(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("pdmSyncManagerWellOf");
    return group ? group->well() : PdmSharedWell();
}

} // namespace

// Without a project the manager still synchronises, but it follows only the groups and wells that
// connectSync connects. The project is not among the objects that desynchronizeCurve releases, so
// the connections made here stay when synchronisations end.
PdmSyncManager::PdmSyncManager(const PdmSharedProject &project, QObject *parent) : QObject(parent)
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

// Kept as a plain pointer, so the hook must stay alive while it is set; null turns the reports
// off. It hears of changes made through the public calls, while dropCurve and restoreCurve pass
// notify as false and stay silent.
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

// True only for a curve that follows a master; being a master does not count.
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
    // An unknown curve gives a default Entry, whose null master means that the curve is not
    // synchronised.
    return m_masters.value(curve.data()).master;
}

// The flags are not stored per curve. Keeping rows belongs to the synced group, ignoring index
// data to the master group, and the two datum flags to the pair of groups, so the latest
// synchronisation sets them for the other curves sharing those groups too. If one curve is
// synchronised with SyncKeepRows and then another of the same group without it, the first loses
// the flag as well.
PdmSyncFlags PdmSyncManager::flagsOf(const Entry &entry) const
{
    CALL_STACK_SCOPE("PdmSyncManager::flagsOf");
    PdmCurveGroup *const m = entry.masterGroup.data();
    PdmCurveGroup *const s = entry.group.data();
    PdmSyncFlags flags = 0;
    if (m_keepRows.value(s, false))
        flags |= SyncKeepRows;
    if (m_noIndexDataFollow.value(m, false))
        flags |= SyncNoIndexDataFollow;
    const QPair<bool, bool> pair = m_datumFlags.value(GroupPair(m, s), qMakePair(false, false));
    if (pair.first)
        flags |= SyncMasterOwnDatum;
    if (pair.second)
        flags |= SyncSyncedOwnDatum;
    return flags;
}

PdmSyncFlags PdmSyncManager::syncFlags(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncFlags");
    if (!curve)
        return 0;
    const auto it = m_masters.constFind(curve.data());
    return it == m_masters.cend() ? 0 : flagsOf(it.value());
}

int PdmSyncManager::syncOptions(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncOptions");
    return syncFlags(curve);
}

// Gives the direct followers only, gathered group by group; syncChainContains walks further down.
// The list is a copy, which lets callers end synchronisations while they loop over it.
QList<PdmSharedCurve> PdmSyncManager::syncedCurvesOf(const PdmSharedCurve &master) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedCurvesOf");
    QList<PdmSharedCurve> curves;
    if (!master)
        return curves;
    const auto it = m_synced.constFind(master.data());
    if (it == m_synced.cend())
        return curves;
    for (const SyncedGroup &synced : it.value().groups)
        curves += synced.curves;
    return curves;
}

// Each group appears once, however many of its curves follow the master, because synchronizeCurve
// keeps a single SyncedGroup per group.
QList<PdmSharedCurveGroup> PdmSyncManager::syncedGroupsOf(const PdmSharedCurve &master) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedGroupsOf");
    QList<PdmSharedCurveGroup> groups;
    if (!master)
        return groups;
    const auto it = m_synced.constFind(master.data());
    if (it == m_synced.cend())
        return groups;
    for (const SyncedGroup &synced : it.value().groups)
        groups.append(synced.group);
    return groups;
}

// Walks down from curve through its followers and their followers. If B follows A and C follows B,
// asking for A and C takes B from the pending list, adds C and returns true, so A cannot be made
// to follow C. The start itself is not compared before the walk, which is why synchronizeCurve
// tests master == curve separately.
bool PdmSyncManager::syncChainContains(const PdmSharedCurve &curve,
                                       const PdmSharedCurve &other) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncChainContains");
    if (!curve || !other)
        return false;
    QSet<PdmCurve *> seen;
    QList<PdmSharedCurve> pending = syncedCurvesOf(curve);
    while (!pending.isEmpty()) {
        const PdmSharedCurve next = pending.takeLast();
        // Skipping curves already visited makes the walk end even if the tables held a loop.
        if (seen.contains(next.data()))
            continue;
        seen.insert(next.data());
        if (next == other)
            return true;
        pending += syncedCurvesOf(next);
    }
    return false;
}

bool PdmSyncManager::synchronize(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                                 PdmSyncFlags flags, QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::synchronize");
    return synchronizeCurve(curve, master, flags, error, true);
}

bool PdmSyncManager::synchronize(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                                 PdmSyncFlags flags)
{
    CALL_STACK_SCOPE("PdmSyncManager::synchronize");
    return synchronizeCurve(curve, master, flags, nullptr, true);
}

bool PdmSyncManager::synchronize(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                                 QString *error, int flags)
{
    CALL_STACK_SCOPE("PdmSyncManager::synchronize");
    return synchronizeCurve(curve, master, flags, error, true);
}

// The public synchronize overloads all end here. The checks and loads come before this method's
// first table change, so a refusal leaves an existing synchronisation in place. A refusal returns
// false and puts its message in error, which may be null.
bool PdmSyncManager::synchronizeCurve(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                                      PdmSyncFlags flags, QString *error, bool notify)
{
    CALL_STACK_SCOPE("PdmSyncManager::synchronizeCurve");
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const PdmSharedCurve current = masterCurve(curve);
    // Asking for the master that the curve already has succeeds at once; the flags passed are not
    // looked at and the old ones stay.
    if (current == master)
        return true;
    if (!curve)
        return fail(tr("Pdm: curva inexistente."));
    // A null master asks for the end of the synchronisation. The curve does have a master here,
    // because the case of two nulls has already returned.
    if (!master) {
        desynchronizeCurve(curve, nullptr, notify);
        return true;
    }
    if (curve->type() == PdmCurve::ScriptedNumericCurveType)
        return fail(tr("As curvas cálculadas não podem ser sincronizadas."));
    if (curve->type() != master->type())
        return fail(tr("O tipo da curva mestre é diferente do tipo da curva."));
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedCurveGroup masterGroup = master->group();
    const PdmSharedIndex index = pdmSyncManagerIndexOf(group);
    const PdmSharedIndex masterIndex = pdmSyncManagerIndexOf(masterGroup);
    // Rows come from the groups' indexes: a curve outside a group with an index has none.
    if (!index || !masterIndex)
        return fail(tr("A curva não pertence a um grupo com índice."));
    if (index->kind() != masterIndex->kind())
        return fail(tr("O tipo do índice da curva mestre é diferente do tipo do índice da curva."));
    // Both casts rely on the type check above: the two curves have the same type by now.
    if (curve->type() == PdmCurve::MultipleNumericCurveType
        && pdmCast<PdmMultipleNumericCurve>(curve)->dimensions()
            != pdmCast<PdmMultipleNumericCurve>(master)->dimensions())
        return fail(tr("As curvas não têm o mesmo números de dimensões."));
    // A master that already follows curve, directly or through others, would close a loop in which
    // a change comes back to where it began.
    if (master == curve || syncChainContains(curve, master))
        return fail(tr("Um ciclo de sincronização foi detectado."));
    QString loadError;
    // The || stops at the first failure, so the message in loadError is not overwritten by the
    // second load.
    if (!master->loadData(&loadError) || !masterIndex->loadData(&loadError))
        return fail(tr("Erro carregando dados da curva mestre (%1).").arg(loadError));
    if (!group->loadData(&loadError))
        return fail(tr("Erro carregando dados do grupo da curva sincronizada (%1).").arg(loadError));

    // Read before the old synchronisation goes, since flagsOf works from tables that
    // desynchronizeCurve trims.
    const PdmSyncFlags oldFlags = syncFlags(curve);
    // Not reported on its own: the hook gets a single change, from the old master to the new one.
    if (current)
        desynchronizeCurve(curve, nullptr, false);

    Entry entry;
    entry.curve = curve;
    entry.master = master;
    entry.group = group;
    entry.masterGroup = masterGroup;
    m_masters.insert(curve.data(), entry);
    auto set = m_synced.find(master.data());
    // The order list grows only when a master gets its first curve, so it holds each master once.
    // A master that lost all its curves and gets one again goes to the end.
    if (set == m_synced.end()) {
        SyncedSet fresh;
        fresh.master = master;
        fresh.masterGroup = masterGroup;
        set = m_synced.insert(master.data(), fresh);
        m_masterOrder.append(master.data());
    }
    auto synced = std::find_if(set->groups.begin(), set->groups.end(),
                               [&](const SyncedGroup &g) { return g.group == group; });
    if (synced == set->groups.end()) {
        SyncedGroup fresh;
        fresh.group = group;
        set->groups.append(fresh);
        // The append may move the list's storage, so the iterator is taken again from the list.
        synced = set->groups.end() - 1;
    }
    synced->curves.append(curve);
    // False is written as well as true, which clears a flag that an earlier curve of the same
    // groups had set.
    m_keepRows.insert(group.data(), (flags & SyncKeepRows) != 0);
    m_noIndexDataFollow.insert(masterGroup.data(), (flags & SyncNoIndexDataFollow) != 0);
    m_datumFlags.insert(GroupPair(masterGroup.data(), group.data()),
                        qMakePair((flags & SyncMasterOwnDatum) != 0,
                                  (flags & SyncSyncedOwnDatum) != 0));
    // The hook is called when the tables are complete but before the resampling below. The new
    // flags are read back from the tables, so it is told what was really stored.
    if (notify && m_hook)
        m_hook->synchronizationChanged(curve, current, oldFlags, master, syncFlags(curve));

    resampleSynced(master);
    // The resampling may have run a cascade that ended this very synchronisation.
    const auto it = m_masters.constFind(curve.data());
    // connectSync reads the flags from the tables and connects what it is given, so it must not
    // run for an entry that is gone.
    if (it != m_masters.cend())
        connectSync(it.value());
    return true;
}

// Connects both sides of one synchronisation. The master's data, and its index data unless
// SyncNoIndexDataFollow is set, lead to resampling alone; units, NA values and datums go through
// refreshSynced, which also emits syncedContextChanged. The slots for these changes take no
// argument and find the changed object through sender().
void PdmSyncManager::connectSync(const Entry &entry)
{
    CALL_STACK_SCOPE("PdmSyncManager::connectSync");
    // Unique throughout: a master with several curves is followed once, and re-connecting
    // after a desynchronisation adds nothing twice.
    const Qt::ConnectionType unique = Qt::UniqueConnection;
    const PdmSyncFlags flags = flagsOf(entry);
    PdmCurve *const master = entry.master.data();
    PdmCurve *const curve = entry.curve.data();
    connect(master, &PdmCurve::curveDataChanged, this, &PdmSyncManager::masterCurveDataChanged,
            unique);
    // Text curves are followed through their data only.
    auto connectCurve = [&](PdmCurve *object, void (PdmSyncManager::*slot)()) {
        // The two numeric classes are tried in turn because the signals are connected through the
        // class that the object really has.
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(object)) {
            connect(numeric, &PdmNumericCurve::unitChanged, this, slot, unique);
            connect(numeric, &PdmNumericCurve::naValueChanged, this, slot, unique);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(object)) {
            connect(multiple, &PdmMultipleNumericCurve::unitChanged, this, slot, unique);
            connect(multiple, &PdmMultipleNumericCurve::naValueChanged, this, slot, unique);
        }
    };
    // A curve in the middle of a chain ends up with both connections: as a master it refreshes its
    // own followers, and as a synced curve it has its master refreshed.
    connectCurve(master, &PdmSyncManager::masterCurveChanged);
    connectCurve(curve, &PdmSyncManager::syncedCurveChanged);

    PdmCurveGroup *const masterGroup = entry.masterGroup.data();
    PdmCurveGroup *const group = entry.group.data();
    PdmIndex *const masterIndex = masterGroup->index().data();
    PdmIndex *const index = group->index().data();
    const PdmSharedWell masterWell = masterGroup->well();
    const PdmSharedWell well = group->well();

    // datum is false when the own-datum flag of that side is set; the index is then followed for
    // its unit only.
    auto connectIndex = [&](PdmIndex *object, bool datum, void (PdmSyncManager::*slot)()) {
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(object)) {
            connect(numeric, &PdmNumericIndex::unitChanged, this, slot, unique);
            if (datum)
                connect(numeric, &PdmNumericIndex::measureDatumChanged, this, slot, unique);
        } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(object)) {
            connect(interval, &PdmIntervalIndex::unitChanged, this, slot, unique);
            if (datum)
                connect(interval, &PdmIntervalIndex::measureDatumChanged, this, slot, unique);
        }
    };
    if (masterIndex) {
        // An earlier curve with the same master group may have made this connection. The flag now
        // holds for the whole master group, so the connection is cut rather than just not made.
        if (flags & SyncNoIndexDataFollow)
            disconnect(masterIndex, &PdmIndex::indexDataChanged, this,
                       &PdmSyncManager::masterIndexDataChanged);
        else
            connect(masterIndex, &PdmIndex::indexDataChanged, this,
                    &PdmSyncManager::masterIndexDataChanged, unique);
        connectIndex(masterIndex, !(flags & SyncMasterOwnDatum), &PdmSyncManager::masterIndexChanged);
    }
    if (!(flags & SyncMasterOwnDatum) && masterWell)
        connect(masterWell.data(), &PdmWell::datumChanged, this, &PdmSyncManager::masterWellChanged,
                unique);
    if (!(flags & SyncSyncedOwnDatum) && well)
        connect(well.data(), &PdmWell::datumChanged, this, &PdmSyncManager::syncedWellChanged,
                unique);
    if (index)
        connectIndex(index, !(flags & SyncSyncedOwnDatum), &PdmSyncManager::syncedIndexChanged);

    // Additions and removals are followed so that a curve or group taken out has its
    // synchronisations dropped and, if it returns, gets them back.
    auto connectGroup = [&](PdmCurveGroup *object) {
        connect(object, &PdmCurveGroup::curveAdded, this, &PdmSyncManager::curveAdded, unique);
        connect(object, &PdmCurveGroup::curveRemoved, this, &PdmSyncManager::curveRemoved, unique);
    };
    auto connectWell = [&](PdmWell *object) {
        connect(object, &PdmWell::curveGroupAdded, this, &PdmSyncManager::groupAdded, unique);
        connect(object, &PdmWell::curveGroupRemoved, this, &PdmSyncManager::groupRemoved, unique);
    };
    connectGroup(masterGroup);
    if (masterWell)
        connectWell(masterWell.data());
    // Both curves may sit in one group, or in two groups of one well; what was connected above is
    // skipped.
    if (group != masterGroup) {
        connectGroup(group);
        if (well && well != masterWell)
            connectWell(well.data());
    }
}

bool PdmSyncManager::desynchronize(const PdmSharedCurve &curve, QString *error)
{
    CALL_STACK_SCOPE("PdmSyncManager::desynchronize");
    return desynchronizeCurve(curve, error, true);
}

bool PdmSyncManager::desynchronize(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::desynchronize");
    return desynchronizeCurve(curve, nullptr, true);
}

// Ends the synchronisation in which curve is the follower; curves that follow it keep doing so,
// and its data is not touched here. The tables are updated first, then the connections, then the
// hook, because releaseUnused decides from what is left in m_masters.
bool PdmSyncManager::desynchronizeCurve(const PdmSharedCurve &curve, QString *error, bool notify)
{
    CALL_STACK_SCOPE("PdmSyncManager::desynchronizeCurve");
    // A null curve takes the same path as one that is not synchronised: false, with a message that
    // has an empty name.
    const auto found = curve ? m_masters.find(curve.data()) : m_masters.end();
    if (found == m_masters.end()) {
        if (error)
            *error = tr("A curva %1 não está sincronizada").arg(curve ? curve->name() : QString());
        return false;
    }
    // A copy, since erase invalidates found while the steps below still need its curves and
    // groups.
    const Entry entry = found.value();
    // Must come before the flag tables are trimmed below, or the hook would be told the wrong old
    // flags.
    const PdmSyncFlags oldFlags = flagsOf(entry);
    m_masters.erase(found);

    // Which roles the other synchronisations still give the two groups.
    bool masterGroupNeeded = false;
    bool groupNeeded = false;
    // This entry has already left m_masters, so a match here comes from another synchronised
    // curve.
    for (const Entry &other : std::as_const(m_masters)) {
        masterGroupNeeded = masterGroupNeeded || other.masterGroup == entry.masterGroup;
        groupNeeded = groupNeeded || other.group == entry.group;
    }

    auto set = m_synced.find(entry.master.data());
    if (set != m_synced.end()) {
        for (int g = 0; g < set->groups.size(); ++g) {
            SyncedGroup &synced = set->groups[g];
            if (synced.group != entry.group)
                continue;
            synced.curves.removeAll(entry.curve);
            // Removing the group leaves the reference synced dangling and shifts the groups after
            // it; the break below ends the loop before either matters.
            if (synced.curves.isEmpty())
                set->groups.removeAt(g);
            break;
        }
        // A master without curves resamples nothing: its entry goes, so that it is not kept
        // alive by the manager.
        if (set->groups.isEmpty()) {
            m_synced.erase(set);
            m_masterOrder.removeAll(entry.master.data());
        }
    }
    // The flags go when the group role that owns them ends. With two curves of one group following
    // the same master, ending the first keeps all three entries for the second; ending the second
    // then removes them.
    if (!masterGroupNeeded)
        m_noIndexDataFollow.remove(entry.masterGroup.data());
    if (!groupNeeded)
        m_keepRows.remove(entry.group.data());
    if (!masterGroupNeeded || !groupNeeded)
        m_datumFlags.remove(GroupPair(entry.masterGroup.data(), entry.group.data()));

    // Repeated and null pointers are fine in this list: the two curves may share a group, an index
    // or a well, and a group may have no well.
    releaseUnused({entry.master.data(), entry.curve.data(), entry.masterGroup.data(),
                   pdmSyncManagerIndexOf(entry.masterGroup).data(),
                   pdmSyncManagerWellOf(entry.masterGroup).data(), entry.group.data(),
                   pdmSyncManagerIndexOf(entry.group).data(),
                   pdmSyncManagerWellOf(entry.group).data()});
    if (notify && m_hook)
        m_hook->synchronizationChanged(entry.curve, entry.master, oldFlags, PdmSharedCurve(), 0);
    return true;
}

// Scans the synchronisations for object in the role of curve or master, or as the group, index or
// well of either side. object must not be null, since a group without a well would then match it.
bool PdmSyncManager::isUsed(QObject *object) const
{
    CALL_STACK_SCOPE("PdmSyncManager::isUsed");
    for (const Entry &entry : m_masters) {
        if (entry.curve.data() == object || entry.master.data() == object)
            return true;
        for (const PdmSharedCurveGroup &group : {entry.group, entry.masterGroup}) {
            if (group.data() == object || pdmSyncManagerIndexOf(group).data() == object
                || pdmSyncManagerWellOf(group).data() == object)
                return true;
        }
    }
    return false;
}

void PdmSyncManager::releaseUnused(const QList<QObject *> &objects)
{
    CALL_STACK_SCOPE("PdmSyncManager::releaseUnused");
    // An object that another synchronisation still uses keeps its connections: the slots look
    // their senders up in the tables, so a connection of a role it no longer has does nothing.
    QSet<QObject *> done;
    for (QObject *object : objects) {
        if (!object || done.contains(object))
            continue;
        done.insert(object);
        if (isUsed(object))
            continue;
        // The null signal and slot cut all connections from this object to the manager. That
        // includes the additions connection of a watched group or well, so rewatch has to make it
        // again afterwards.
        disconnect(object, nullptr, this, nullptr);
        rewatch(object);
    }
}

// Keeps a group or well followed for additions even when its last synchronisation has ended, so
// that the item removed from it can be restored on its return.
void PdmSyncManager::watchAdditions(QObject *object)
{
    CALL_STACK_SCOPE("PdmSyncManager::watchAdditions");
    if (!object)
        return;
    // The key is a bare address. The QPointer turns null when the object is destroyed, so a new
    // object at the same address is not taken for the watched one.
    m_watched.insert(object, QPointer<QObject>(object));
    rewatch(object);
}

// Connects additions only, because without a synchronisation a removal has nothing to drop.
// Objects that were not passed to watchAdditions, or were destroyed since, are left alone.
void PdmSyncManager::rewatch(QObject *object)
{
    CALL_STACK_SCOPE("PdmSyncManager::rewatch");
    const auto it = m_watched.constFind(object);
    if (it == m_watched.cend() || !it.value())
        return;
    if (auto *group = qobject_cast<PdmCurveGroup *>(object))
        connect(group, &PdmCurveGroup::curveAdded, this, &PdmSyncManager::curveAdded,
                Qt::UniqueConnection);
    else if (auto *well = qobject_cast<PdmWell *>(object))
        connect(well, &PdmWell::curveGroupAdded, this, &PdmSyncManager::groupAdded,
                Qt::UniqueConnection);
}

// Tests the index units, then the datum of each side whose own-datum flag is off, then the units
// and NA values of the curves. firstOnly limits the list to one message, though the later checks
// still run. An empty list means that none of these tests failed.
QStringList PdmSyncManager::syncedCurveWarnings(const PdmSharedCurve &curve, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedCurveWarnings");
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
    const Entry entry = m_masters.value(curve.data());
    const PdmSharedCurveGroup masterGroup = entry.masterGroup;
    const PdmSharedCurveGroup syncedGroup = entry.group;
    const PdmSharedIndex masterIndex = pdmSyncManagerIndexOf(masterGroup);
    const PdmSharedIndex syncedIndex = pdmSyncManagerIndexOf(syncedGroup);
    if (!pdmSyncManagerIndexUnit(syncedIndex).canConvertTo(pdmSyncManagerIndexUnit(masterIndex)))
        add(tr("a unidade do índice da curva %1 não pode ser convertida para unidade do índice "
               "da curva mestre %2.")
                .arg(curve->name(), master->name()));

    const PdmSyncFlags flags = flagsOf(entry);
    auto datumChecks = [&](const PdmSharedCurveGroup &group, const PdmSharedIndex &index) {
        const QString groupName = group ? group->name() : QString();
        const PdmSharedWell well = pdmSyncManagerWellOf(group);
        if (!well)
            add(tr("o grupo %1 não tem poço.").arg(groupName));
        else if (!well->isDatumComplete())
            add(tr("o poço %1 não tem todas as informações necessária para o calculo do offset "
                   "do datum.")
                    .arg(well->name()));
        // Independent of the well test above, so one group can give two messages. A sequential
        // index counts as having no datum whatever it reports.
        if (!index || index->kind() == PdmIndex::SequentialKind
            || index->measureDatum() == PdmIndex::NoDatum)
            add(tr("o datum de referência do grupo %1 não é especificado.").arg(groupName));
    };
    if (!(flags & SyncMasterOwnDatum))
        datumChecks(masterGroup, masterIndex);
    if (!(flags & SyncSyncedOwnDatum))
        datumChecks(syncedGroup, syncedIndex);

    if (const PdmSharedNumericCurve synced = pdmCast<PdmNumericCurve>(curve)) {
        const PdmSharedNumericCurve from = pdmCast<PdmNumericCurve>(master);
        if (from && !synced->unit().canConvertTo(from->unit()))
            add(tr("a unidade da curva sincronizada %1 não pode ser convertida para a unidade da "
                   "curva mestre %2.")
                    .arg(curve->name(), master->name()));
        if (!synced->hasNa())
            add(tr("a curva sincronizada %1 não possui valor NA.").arg(curve->name()));
    } else if (const PdmSharedMultipleNumericCurve synced =
                   pdmCast<PdmMultipleNumericCurve>(curve)) {
        const PdmSharedMultipleNumericCurve from = pdmCast<PdmMultipleNumericCurve>(master);
        // Dimensions are compared as far as both curves have them: 3 and 2 give 2, so d takes the
        // values 0 and 1. If the master is not of this class the count is 0 and nothing is
        // checked.
        const int dimensions = from ? std::min(from->dimensions(), synced->dimensions()) : 0;
        for (int d = 0; d < dimensions; ++d) {
            if (!synced->unit(d).canConvertTo(from->unit(d))) {
                add(tr("a unidade de uma ou mais dimensões da curva sincronizada %1 é diferente "
                       "da unidade na curva mestre %2.")
                        .arg(curve->name(), master->name()));
                // One message stands for the whole curve, however many dimensions are concerned;
                // the NA loop below does the same.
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
    return warnings;
}

// Goes through m_masterOrder, so the messages follow the order in which the masters got their
// first curve. stopAtFirst ends the search at the first curve with a warning, but returns all the
// messages of that curve.
QStringList PdmSyncManager::groupSyncWarnings(const PdmSharedCurveGroup &group,
                                              bool stopAtFirst) const
{
    CALL_STACK_SCOPE("PdmSyncManager::groupSyncWarnings");
    QStringList warnings;
    if (!group)
        return warnings;
    for (PdmCurve *master : m_masterOrder) {
        for (const SyncedGroup &synced : m_synced.value(master).groups) {
            if (synced.group != group)
                continue;
            for (const PdmSharedCurve &curve : synced.curves) {
                warnings += syncedCurveWarnings(curve, false);
                if (stopAtFirst && !warnings.isEmpty())
                    return warnings;
            }
        }
    }
    return warnings;
}

void PdmSyncManager::debugWarnings(PdmSharedCurve cur)
{
    CALL_STACK_SCOPE("PdmSyncManager::debugWarnings");
    const QStringList warnings = syncedCurveWarnings(cur, false);
    // The text is passed through %s because a curve name may contain a percent sign, which would
    // otherwise be read as a format.
    for (const QString &warning : warnings)
        qDebug("%s", warning.toLocal8Bit().constData());
}

// Resamples before emitting, so that listeners run after the resampling. Each list is read after
// it, because it may have changed the tables, and is a copy, so a listener may itself change
// synchronisations.
void PdmSyncManager::refreshSynced(const PdmSharedCurve &master)
{
    CALL_STACK_SCOPE("PdmSyncManager::refreshSynced");
    resampleSynced(master);
    for (const PdmSharedCurve &curve : syncedCurvesOf(master))
        emit syncedContextChanged(curve);
    for (const PdmSharedCurveGroup &group : syncedGroupsOf(master))
        emit syncedContextChanged(group);
}

// Returns the masters whose set passes test, in m_masterOrder order. The slots collect this list
// first and resample afterwards, because a resampling can change the very tables that this loop
// reads.
template <class Test>
QList<PdmSharedCurve> PdmSyncManager::mastersWhere(Test test) const
{
    CALL_STACK_SCOPE("PdmSyncManager::mastersWhere");
    QList<PdmSharedCurve> masters;
    for (PdmCurve *master : m_masterOrder) {
        const auto it = m_synced.constFind(master);
        if (it != m_synced.cend() && test(it.value()))
            masters.append(it.value().master);
    }
    return masters;
}

// The sender is looked up as a master. One that has no followers any more, or a null sender, is
// not in m_synced, and nothing happens.
void PdmSyncManager::masterCurveDataChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterCurveDataChanged");
    PdmCurve *const source = qobject_cast<PdmCurve *>(sender());
    const auto it = m_synced.constFind(source);
    // A separate PdmSharedCurve is passed, not a reference into the table, because a cascade may
    // erase the entry during the resampling.
    if (it != m_synced.cend())
        resampleSynced(PdmSharedCurve(it.value().master));
}

void PdmSyncManager::masterIndexDataChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterIndexDataChanged");
    PdmIndex *const source = qobject_cast<PdmIndex *>(sender());
    if (!source)
        return;
    // The flag is tested here as well, because synchronizeCurve stores it and resamples before
    // connectSync gets to cut the connection.
    const QList<PdmSharedCurve> masters = mastersWhere([&](const SyncedSet &set) {
        return set.masterGroup->index().data() == source
            && !m_noIndexDataFollow.value(set.masterGroup.data(), false);
    });
    for (const PdmSharedCurve &master : masters)
        resampleSynced(master);
}

// Runs when the unit or NA value of a master changes. Unlike masterCurveDataChanged it uses
// refreshSynced, so the synced curves and groups are also announced as changed.
void PdmSyncManager::masterCurveChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterCurveChanged");
    PdmCurve *const source = qobject_cast<PdmCurve *>(sender());
    const auto it = m_synced.constFind(source);
    if (it != m_synced.cend())
        refreshSynced(PdmSharedCurve(it.value().master));
}

// SyncNoIndexDataFollow is not tested: it covers the index data, while this slot runs on a change
// of the index's unit or datum.
void PdmSyncManager::masterIndexChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterIndexChanged");
    PdmIndex *const source = qobject_cast<PdmIndex *>(sender());
    if (!source)
        return;
    const QList<PdmSharedCurve> masters = mastersWhere(
        [&](const SyncedSet &set) { return set.masterGroup->index().data() == source; });
    for (const PdmSharedCurve &master : masters)
        refreshSynced(master);
}

// One well can hold the groups of several masters, so each master found there is refreshed.
void PdmSyncManager::masterWellChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::masterWellChanged");
    PdmWell *const source = qobject_cast<PdmWell *>(sender());
    if (!source)
        return;
    const QList<PdmSharedCurve> masters = mastersWhere(
        [&](const SyncedSet &set) { return set.masterGroup->well().data() == source; });
    for (const PdmSharedCurve &master : masters)
        refreshSynced(master);
}

// m_synced is keyed by master, so a well on the synced side has to be searched for in the groups
// of each set. The refresh then covers all followers of a matching master, including those in
// other wells.
void PdmSyncManager::syncedWellChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedWellChanged");
    PdmWell *const source = qobject_cast<PdmWell *>(sender());
    if (!source)
        return;
    const QList<PdmSharedCurve> masters = mastersWhere([&](const SyncedSet &set) {
        return std::any_of(set.groups.cbegin(), set.groups.cend(), [&](const SyncedGroup &g) {
            return g.group->well().data() == source;
        });
    });
    for (const PdmSharedCurve &master : masters)
        refreshSynced(master);
}

// Searches as syncedWellChanged does, comparing the index of each synced group instead of its
// well.
void PdmSyncManager::syncedIndexChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedIndexChanged");
    PdmIndex *const source = qobject_cast<PdmIndex *>(sender());
    if (!source)
        return;
    const QList<PdmSharedCurve> masters = mastersWhere([&](const SyncedSet &set) {
        return std::any_of(set.groups.cbegin(), set.groups.cend(), [&](const SyncedGroup &g) {
            return g.group->index().data() == source;
        });
    });
    for (const PdmSharedCurve &master : masters)
        refreshSynced(master);
}

// The changed curve is the follower, so it is looked up in m_masters and not in m_synced. The
// refresh starts from its master and covers the master's other followers too.
void PdmSyncManager::syncedCurveChanged()
{
    CALL_STACK_SCOPE("PdmSyncManager::syncedCurveChanged");
    PdmCurve *const source = qobject_cast<PdmCurve *>(sender());
    const auto it = m_masters.constFind(source);
    if (it != m_masters.cend())
        refreshSynced(PdmSharedCurve(it.value().master));
}

// Ends the synchronisations in which curve takes part, as follower and as master, and stores them
// under its id for restoreCurve. If B follows A and C follows B, dropping B stores B with A and
// then C with B. Returns whether anything was stored.
bool PdmSyncManager::dropCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::dropCurve");
    if (!curve)
        return false;
    QList<PdmSyncRecord> records;
    auto record = [&](const PdmSharedCurve &synced) {
        PdmSyncRecord r;
        r.curve = synced;
        // Master and flags must be read before the desynchronisation below, which removes both
        // from the tables.
        r.master = masterCurve(synced);
        r.flags = syncFlags(synced);
        records.append(r);
        desynchronizeCurve(synced, nullptr, false);
    };
    // The curve's own synchronisation is stored first, so that on its return it is resampled from
    // its master before its followers are resampled from it.
    if (isSynchronized(curve))
        record(curve);
    for (const PdmSharedCurve &synced : syncedCurvesOf(curve))
        record(synced);
    m_removed.insert(curve->id(), records);
    return !records.isEmpty();
}

// Replays the records in the order in which dropCurve stored them, without telling the hook.
void PdmSyncManager::restoreCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::restoreCurve");
    if (!curve)
        return;
    // take also removes the records, so a curve whose group is announced both by its well and by
    // the project is restored only once.
    const QList<PdmSyncRecord> records = m_removed.take(curve->id());
    for (const PdmSyncRecord &record : records) {
        // The records hold weak references. A follower that is gone is skipped; a master that is
        // gone becomes null, which for a curve without a master makes synchronizeCurve return at
        // once.
        const PdmSharedCurve synced = record.curve.toStrongRef();
        if (synced)
            synchronizeCurve(synced, record.master.toStrongRef(), record.flags, nullptr, false);
    }
}

bool PdmSyncManager::dropGroup(const PdmCurveGroupHandle &groupHandle)
{
    CALL_STACK_SCOPE("PdmSyncManager::dropGroup");
    const PdmSharedCurveGroup group = groupHandle.data();
    if (!group)
        return false;
    bool stored = false;
    // dropCurve stands to the left of || so that it runs for each curve, even after an earlier one
    // has stored something.
    for (const PdmSharedCurve &curve : group->curveList())
        stored = dropCurve(curve) || stored;
    return stored;
}

void PdmSyncManager::restoreGroup(const PdmCurveGroupHandle &groupHandle)
{
    CALL_STACK_SCOPE("PdmSyncManager::restoreGroup");
    const PdmSharedCurveGroup group = groupHandle.data();
    if (!group)
        return;
    for (const PdmSharedCurve &curve : group->curveList())
        restoreCurve(curve);
}

void PdmSyncManager::curveAdded(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::curveAdded");
    restoreCurve(curve);
}

void PdmSyncManager::curveRemoved(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmSyncManager::curveRemoved");
    // Taken first: the disconnections of the drop make sender() null. The group stays
    // followed while it may get the curve back.
    PdmCurveGroup *const group = qobject_cast<PdmCurveGroup *>(sender());
    // With nothing stored there is nothing to restore later, so the group needs no watching.
    if (dropCurve(curve))
        watchAdditions(group);
}

void PdmSyncManager::groupAdded(PdmCurveGroupHandle groupHandle)
{
    CALL_STACK_SCOPE("PdmSyncManager::groupAdded");
    restoreGroup(groupHandle);
}

void PdmSyncManager::groupRemoved(PdmCurveGroupHandle groupHandle)
{
    CALL_STACK_SCOPE("PdmSyncManager::groupRemoved");
    // Read before the drop for the same reason as in curveRemoved. If the project sent the signal
    // the cast gives null, which watchAdditions ignores; the project's own connections are still
    // there to report a return.
    PdmWell *const well = qobject_cast<PdmWell *>(sender());
    if (dropGroup(groupHandle))
        watchAdditions(well);
}

// Goes through the groups that the well holds on its return; a curve without stored records is
// left as it is.
void PdmSyncManager::wellAdded(PdmWellHandle wellHandle)
{
    CALL_STACK_SCOPE("PdmSyncManager::wellAdded");
    const PdmSharedWell well = wellHandle.data();
    if (!well)
        return;
    for (const PdmCurveGroupHandle &group : well->curveGroups())
        restoreGroup(group);
}

// Nothing is watched here, unlike in groupRemoved: the connection that the constructor made to the
// project reports the well if it is added again.
void PdmSyncManager::wellRemoved(PdmWellHandle wellHandle)
{
    CALL_STACK_SCOPE("PdmSyncManager::wellRemoved");
    const PdmSharedWell well = wellHandle.data();
    if (!well)
        return;
    for (const PdmCurveGroupHandle &group : well->curveGroups())
        dropGroup(group);
}
