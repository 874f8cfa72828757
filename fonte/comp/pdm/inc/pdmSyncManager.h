#ifndef PDMSYNCMANAGER_H
#define PDMSYNCMANAGER_H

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
#include <QVector>

// The signals and slots carry shared pointers and handles of these kinds by value.
Q_MOC_INCLUDE("pdmCurve.h")
Q_MOC_INCLUDE("pdmCurveGroup.h")
Q_MOC_INCLUDE("pdmWell.h")

class PdmNumericVector;

// What the undo layer registers to record the synchronisation manager's changes. The data
// model cannot include the undo commands, so the manager calls out through this interface.
class PdmSyncCommandHook
{
public:
    virtual ~PdmSyncCommandHook() = default;
    // A synchronisation was made, replaced or removed (newMaster null); the options are the
    // ones syncOptions gave before and gives now.
    virtual void synchronizationChanged(const PdmSharedCurve &synced,
                                        const PdmSharedCurve &oldMaster, int oldOptions,
                                        const PdmSharedCurve &newMaster, int newOptions) = 0;
    // Around one alignment and copy: the synced group's rows and the synced curve's values
    // are about to change, and have changed.
    virtual void beforeSyncStep(const PdmSharedCurveGroup &syncedGroup,
                                const PdmSharedCurve &synced) = 0;
    virtual void afterSyncStep(const PdmSharedCurveGroup &syncedGroup,
                               const PdmSharedCurve &synced) = 0;
};

// Keeps synced curves following their master curves: the synced group's rows follow the
// master index and the synced curve receives the master's values, converted into its unit
// with its NA value. One manager per project; GUI thread only.
class PdmSyncManager : public QObject
{
    Q_OBJECT

public:
    // Option bits of a synchronisation.
    enum SyncOption : int {
        // Rows that the master index lacks stay in the synced group, marked invalid.
        KeepRowsOption = 0x1,
        // The manager does not follow the data changes of the master index.
        IgnoreMasterIndexDataOption = 0x2,
        // The index values of that side are compared as stored, not in mean sea level.
        MasterAsStoredOption = 0x4,
        SyncedAsStoredOption = 0x8
    };

    explicit PdmSyncManager(const PdmSharedProject &project, QObject *parent = nullptr);
    ~PdmSyncManager() override;

    // Null master: the synchronisation is removed (true). The current master: true, nothing
    // changes. Otherwise false with the reason in error, or true once the pair is recorded and
    // the synced curve has been brought into line.
    bool synchronize(const PdmSharedCurve &synced, const PdmSharedCurve &master,
                     QString *error = nullptr, int options = 0);

    bool isSynchronized(const PdmSharedCurve &curve) const;
    PdmSharedCurve masterCurve(const PdmSharedCurve &curve) const;
    // The curves synchronised with master, in name order.
    QList<PdmSharedCurve> syncedCurves(const PdmSharedCurve &master) const;
    int syncOptions(const PdmSharedCurve &curve) const;
    QStringList syncWarnings(const PdmSharedCurve &curve, bool firstOnly = false) const;

    // The undo layer's hook; null for none. The manager does not own it.
    void setCommandHook(PdmSyncCommandHook *hook);
    PdmSyncCommandHook *commandHook() const;

    // Aligns the synced curve's group with its master's index and copies the values; false
    // with the load error when the data cannot be read. True and nothing done for a curve that
    // is not synchronised.
    bool synchronizeNow(const PdmSharedCurve &synced, QString *error = nullptr);

    // The master's values into the synced curve (same kind), converted into the synced
    // curve's unit with its NA value, validity carried; a synced curve without NA value gets
    // the master's NA samples marked invalid. Values whose unit does not convert are not
    // copied (syncWarnings names the problem). The rows must already match.
    static bool copyCurveValues(const PdmSharedCurve &master, const PdmSharedCurve &synced,
                                QString *error = nullptr);

signals:
    void syncedContextChanged(PdmSharedCurve curve);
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
    void groupAdded(PdmCurveGroupHandle group);
    void groupRemoved(PdmCurveGroupHandle group);
    void wellAdded(PdmWellHandle well);
    void wellRemoved(PdmWellHandle well);
    void debugWarnings(PdmSharedCurve curve);

private:
    typedef QPair<PdmCurveGroup *, PdmCurveGroup *> GroupPair;

    // The numeric copy of one curve or dimension; it reads the source through a converter of
    // its own and leaves no work unit set on the master's vector. rowMap empty: the rows correspond one to
    // one; else rowMap[i] is the synced row of master row i and the synced rows no master row
    // maps to keep their values, marked invalid.
    static void copyNumericValues(PdmNumericVector *destination, bool destinationHasNa,
                                  double destinationNa, const PdmNumericVector *source,
                                  const QVector<int> &rowMap);
    static bool copyMappedValues(const PdmSharedCurve &master, const PdmSharedCurve &synced,
                                 const QVector<int> &rowMap, QString *error);
    // Brings the synced group's rows into line with the master index; rowMap as above.
    bool alignRows(const PdmSharedCurve &synced, const PdmSharedCurve &master,
                   QVector<int> *rowMap, QString *error);
    // Forgets the synchronisation and the options no other one uses; notify: hook and signals.
    void removeSync(const PdmSharedCurve &synced, bool notify);
    void connectSync(const PdmSharedCurve &synced, const PdmSharedCurve &master, int options);
    // Drops the manager's connections from objects no remaining synchronisation uses.
    void releaseUnused(const QList<QPointer<QObject>> &objects);
    bool isUsed(QObject *object) const;
    // Runs the alignment and copy of every synchronisation for which test holds.
    template <class Test> void resyncWhere(Test test);
    // Synchronisations whose synced or master curve sits in the group or well.
    QList<PdmSharedCurve> syncsTouching(PdmCurveGroup *group, PdmWell *well) const;

    QPointer<PdmProject> m_project;
    QHash<PdmCurve *, QPair<PdmSharedCurve, PdmSharedCurve>> m_masters;
    QHash<PdmCurveGroup *, bool> m_syncedGroupOption;
    QHash<PdmCurveGroup *, bool> m_masterGroupOption;
    QHash<GroupPair, QPair<bool, bool>> m_pairOptions;
    // Curves whose alignment and copy is running, so that a cascade does not come back.
    QSet<PdmCurve *> m_busy;
    PdmSyncCommandHook *m_hook = nullptr;
};

#endif
