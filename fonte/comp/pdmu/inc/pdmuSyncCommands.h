#ifndef PDMUSYNCCOMMANDS_H
#define PDMUSYNCCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmVector.h"
#include "pdmuUndoCommand.h"

#include <QList>
#include <QSharedPointer>
#include <QVector>

class PdmSyncManager;


// Synchronises each curve with its master (resampling its group onto the master's index) at
// every redo, the push's included. Each redo first keeps a copy of every vector of the groups
// involved (copies share their storage until the synchronisation writes), and the master each
// curve followed before. Undo ends the new synchronisations, gives the curves their former
// masters back and then writes every saved vector back whole, so rows, values, flags and units
// come back as they were. The manager is not owned and must outlive the command.
class PDMU_EXPORT PdmuSynchronizeCurvesCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuSynchronizeCurvesCommand(PdmSyncManager *syncManager, const QList<PdmSharedCurve> &curves,
                                 const QList<PdmSharedCurve> &masters, int options,
                                 PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuSynchronizeCurvesCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    struct SavedCurve
    {
        PdmSharedCurve curve;
        // Numeric: one; multiple: one per dimension; text: none.
        QVector<QSharedPointer<PdmNumericVector>> numeric;
        QSharedPointer<PdmVector<QString>> text;
    };
    struct SavedGroup
    {
        PdmSharedCurveGroup group;
        // Numeric index: its vector; interval: tops, then bases; sequential: none.
        QVector<QSharedPointer<PdmNumericVector>> index;
        int sequentialSize = -1;
        QList<SavedCurve> curves;
        // The rows' line ids, so that references to rows hold across the undo.
        bool lineTracking = false;
        QVector<int> lineIds;
    };

    void saveGroups();
    void restoreGroups();

    PdmSyncManager *m_syncManager;
    QList<PdmSharedCurve> m_masters;
    QList<PdmSharedCurve> m_curves;
    QList<PdmSharedCurveGroup> m_groups;
    QList<int> m_options;
    // Each group once, from the latest redo.
    QList<SavedGroup> m_saved;
    // What each curve followed before the latest redo.
    QList<PdmSharedCurve> m_previousMasters;
    QList<int> m_previousOptions;
};

// Ends the synchronisation of each curve at every redo; undo synchronises them again with the
// masters and options they had when the command was built.
class PDMU_EXPORT PdmuDesynchronizeCurvesCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuDesynchronizeCurvesCommand(PdmSyncManager *syncManager,
                                   const QList<PdmSharedCurve> &curves,
                                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuDesynchronizeCurvesCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSyncManager *m_syncManager;
    QList<PdmSharedCurve> m_masters;
    QList<PdmSharedCurve> m_curves;
    QList<int> m_options;
};

#endif
