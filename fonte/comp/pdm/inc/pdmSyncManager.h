#ifndef PDMSYNCMANAGER_H
#define PDMSYNCMANAGER_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmHandle.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWeakPointer>

// The signals and slots carry shared pointers and handles of these kinds by value.
Q_MOC_INCLUDE("pdmCurve.h")
Q_MOC_INCLUDE("pdmCurveGroup.h")
Q_MOC_INCLUDE("pdmWell.h")

// The bits of a synchronisation, a plain integer bit set.
typedef int PdmSyncFlags;

enum PdmSyncFlag : int {
    // Rows of the synchronised group that the master index lacks stay, their index marked
    // invalid (kept per synchronised group, last write wins).
    SyncKeepRows = 0x1,
    // A change of the master index's values does not resample (per master group).
    SyncNoIndexDataFollow = 0x2,
    // The master index is compared in its own measure datum, its datum changes not followed
    // (per pair of groups).
    SyncMasterOwnDatum = 0x4,
    // The same for the synchronised index and well.
    SyncSyncedOwnDatum = 0x8
};

// What is kept of a synchronisation whose curve or master left the model, so that adding the
// curve back (undo) makes it again.
struct PDM_EXPORT PdmSyncRecord
{
    QWeakPointer<PdmCurve> curve;
    QWeakPointer<PdmCurve> master;
    PdmSyncFlags flags = 0;
};

// What the undo layer may register to hear of the manager's changes. The data model cannot
// include the undo commands, so the manager calls out through this interface.
class PDM_EXPORT PdmSyncCommandHook
{
public:
    virtual ~PdmSyncCommandHook() = default;
    // A synchronisation was made, replaced or removed (newMaster null) through synchronize or
    // desynchronize; the flags are those syncFlags gave before and gives now.
    virtual void synchronizationChanged(const PdmSharedCurve &synced,
                                        const PdmSharedCurve &oldMaster, int oldOptions,
                                        const PdmSharedCurve &newMaster, int newOptions) = 0;
    // Around the resampling of one synchronised curve's group.
    virtual void beforeSyncStep(const PdmSharedCurveGroup &syncedGroup,
                                const PdmSharedCurve &synced) = 0;
    virtual void afterSyncStep(const PdmSharedCurveGroup &syncedGroup,
                               const PdmSharedCurve &synced) = 0;
};

// Keeps synchronised curves as copies of their master curves, resampled onto their own
// groups: the group's rows follow the master index, the curve gets the master's values in its
// unit with its NA value. One manager per open project; the registrations live in memory only.
// GUI thread only.
class PDM_EXPORT PdmSyncManager : public QObject
{
    Q_OBJECT

public:
    // Connects to the project's well and group signals; the project is not retained.
    explicit PdmSyncManager(const PdmSharedProject &project, QObject *parent = nullptr);
    // Drops every registration; the curves are left as they are.
    ~PdmSyncManager() override;

    // The current master again (null included): true, nothing changes, not even the flags. A
    // null master ends the synchronisation (true). Otherwise false with the reason in error, or
    // true once the pair is registered and every curve of the master resampled.
    bool synchronize(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                     PdmSyncFlags flags, QString *error);
    bool synchronize(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                     PdmSyncFlags flags);
    // The argument order of the undo commands (error text before the flags).
    bool synchronize(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                     QString *error = nullptr, int flags = 0);

    // False with "A curva %1 não está sincronizada" when the curve has no master.
    bool desynchronize(const PdmSharedCurve &curve, QString *error);
    bool desynchronize(const PdmSharedCurve &curve);

    // True when other follows curve, directly or through a chain.
    bool syncChainContains(const PdmSharedCurve &curve, const PdmSharedCurve &other) const;

    bool isSynchronized(const PdmSharedCurve &curve) const;
    // Null when the curve is not synchronised.
    PdmSharedCurve masterCurve(const PdmSharedCurve &curve) const;
    // 0 when not synchronised; else rebuilt from the group and pair tables.
    PdmSyncFlags syncFlags(const PdmSharedCurve &curve) const;
    // The same, under the undo commands' name.
    int syncOptions(const PdmSharedCurve &curve) const;
    // The curves directly synchronised to master, group by group, and those groups.
    QList<PdmSharedCurve> syncedCurvesOf(const PdmSharedCurve &master) const;
    QList<PdmSharedCurveGroup> syncedGroupsOf(const PdmSharedCurve &master) const;

    // The problems of one synchronisation, each "Sincronização de <curve>: ..."; with firstOnly
    // at most the first.
    QStringList syncedCurveWarnings(const PdmSharedCurve &curve, bool firstOnly = false) const;
    // The warnings of every synchronised curve of the group, master by master; with stopAtFirst
    // those of the first curve that has any.
    QStringList groupSyncWarnings(const PdmSharedCurveGroup &group, bool stopAtFirst) const;

    // Rewrites every curve synchronised to master from its current data; nothing when master
    // has no synchronised curves.
    void resampleSynced(const PdmSharedCurve &master);

    // Every value and validity flag of the master into a curve of the same kind and rows: in
    // the curve's unit, the master's NA values replaced by the curve's (marked invalid as well
    // when the curve has no NA value). A text curve without NA text takes the texts unchanged.
    // Values whose unit does not convert pass unconverted (the warnings say so). Storage is
    // shared when nothing needs converting.
    static bool copyMasterData(const PdmSharedCurve &master, const PdmSharedCurve &curve,
                               QString *error = nullptr);

    // The undo layer's hook; null for none. Not owned.
    void setCommandHook(PdmSyncCommandHook *hook);
    PdmSyncCommandHook *commandHook() const;

signals:
    void syncedContextChanged(PdmSharedCurve cur);
    void syncedContextChanged(PdmSharedCurveGroup group);

private slots:
    void masterIndexDataChanged();
    void masterCurveDataChanged();
    void masterIndexChanged();
    void masterCurveChanged();
    void masterWellChanged();
    void syncedWellChanged();
    void syncedIndexChanged();
    void syncedCurveChanged();
    void curveAdded(PdmSharedCurve curve);
    void curveRemoved(PdmSharedCurve curve);
    void groupAdded(PdmCurveGroupHandle groupHandle);
    void groupRemoved(PdmCurveGroupHandle groupHandle);
    void wellAdded(PdmWellHandle wellHandle);
    void wellRemoved(PdmWellHandle wellHandle);
    void debugWarnings(PdmSharedCurve cur);

private:
    typedef QPair<PdmCurveGroup *, PdmCurveGroup *> GroupPair;

    // One synchronised curve with its master and the two groups as registered.
    struct Entry
    {
        PdmSharedCurve curve;
        PdmSharedCurve master;
        PdmSharedCurveGroup group;
        PdmSharedCurveGroup masterGroup;
    };
    struct SyncedGroup
    {
        PdmSharedCurveGroup group;
        QList<PdmSharedCurve> curves;
    };
    // The synchronised curves of one master, group by group in the order of registration.
    struct SyncedSet
    {
        PdmSharedCurve master;
        PdmSharedCurveGroup masterGroup;
        QList<SyncedGroup> groups;
    };

    bool synchronizeCurve(const PdmSharedCurve &curve, const PdmSharedCurve &master,
                          PdmSyncFlags flags, QString *error, bool notify);
    bool desynchronizeCurve(const PdmSharedCurve &curve, QString *error, bool notify);
    PdmSyncFlags flagsOf(const Entry &entry) const;
    void connectSync(const Entry &entry);
    // Disconnects the objects that no remaining synchronisation uses.
    void releaseUnused(const QList<QObject *> &objects);
    bool isUsed(QObject *object) const;
    // Keeps the "added" signal of a group or well followed while records wait for it.
    void watchAdditions(QObject *object);
    void rewatch(QObject *object);

    void refreshSynced(const PdmSharedCurve &master);
    void resampleGroup(const SyncedSet &set, const SyncedGroup &synced);
    void resampleSequential(const SyncedSet &set, const SyncedGroup &synced);
    void resampleAligned(const SyncedSet &set, const SyncedGroup &synced, bool keepRows,
                         bool masterOwn, bool syncedOwn);
    // Masters in registration order whose registration passes test.
    template <class Test> QList<PdmSharedCurve> mastersWhere(Test test) const;

    // Removal bookkeeping; true when records were stored.
    bool dropCurve(const PdmSharedCurve &curve);
    void restoreCurve(const PdmSharedCurve &curve);
    bool dropGroup(const PdmCurveGroupHandle &groupHandle);
    void restoreGroup(const PdmCurveGroupHandle &groupHandle);

    QHash<PdmCurve *, Entry> m_masters;
    QHash<PdmCurve *, SyncedSet> m_synced;
    QList<PdmCurve *> m_masterOrder;
    QHash<PdmCurveGroup *, bool> m_keepRows;
    QHash<PdmCurveGroup *, bool> m_noIndexDataFollow;
    QHash<GroupPair, QPair<bool, bool>> m_datumFlags;
    QHash<PdmId, QList<PdmSyncRecord>> m_removed;
    QHash<QObject *, QPointer<QObject>> m_watched;
    // Masters being resampled: a change that comes back round stops here.
    QSet<PdmCurve *> m_resampling;
    PdmSyncCommandHook *m_hook = nullptr;
};

#endif
