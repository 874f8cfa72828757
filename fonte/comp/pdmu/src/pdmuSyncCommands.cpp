/*
 * Undoable linking of curves to master curves, and the undoing of such links, through
 * PdmSyncManager. Both commands act in doRedo on each run, the first included. Synchronizing can
 * rewrite data, so that command copies the index and curves of the affected groups beforehand, and
 * its undo restores the former links first and the data after them. Desynchronizing saves links
 * only. The lists of curves, masters and options run in parallel and are matched by position.
 */
#include "pdmuSyncCommands.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmSyncManager.h"

#include <QCoreApplication>

namespace {

// Makes a deep copy that later writes to the vector cannot reach. A null vector gives a null copy,
// which pdmuSyncCommandsAssign later takes as nothing to restore.
QSharedPointer<PdmNumericVector> pdmuSyncCommandsCopy(const PdmNumericVector *vector)
{
    return vector ? QSharedPointer<PdmNumericVector>(new PdmNumericVector(*vector))
                  : QSharedPointer<PdmNumericVector>();
}

// Writes the saved values into the existing vector and does not replace the vector object, so its
// owner keeps the same one.
void pdmuSyncCommandsAssign(PdmNumericVector *vector,
                            const QSharedPointer<PdmNumericVector> &saved)
{
    // A vector that has no copy (the group changed outside the history) is left alone.
    if (vector && saved)
        *vector = *saved;
}

// The pointer belongs to the data behind the handle, so it is meant for immediate use by the two
// helpers above and not for keeping. Null when the handle has no data.
PdmNumericVector *pdmuSyncCommandsVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

} // namespace

// ---- PdmuSynchronizeCurvesCommand

PdmuSynchronizeCurvesCommand::PdmuSynchronizeCurvesCommand(PdmSyncManager *syncManager,
                                                           const QList<PdmSharedCurve> &curves,
                                                           const QList<PdmSharedCurve> &masters,
                                                           int options, PdmuUndoCommand *parent,
                                                           QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("PdmuSynchronizeCurvesCommand",
                                                  "Sincronização de curvas"),
                      parent, widget, 0),
      m_syncManager(syncManager),
      m_masters(masters),
      m_curves(curves)
{
    CALL_STACK_SCOPE("PdmuSynchronizeCurvesCommand::PdmuSynchronizeCurvesCommand");
    // Adds one entry per curve, null curves included, so that position i means the same curve in
    // each list.
    for (const PdmSharedCurve &curve : m_curves) {
        m_groups.append(curve ? curve->group() : PdmSharedCurveGroup());
        m_options.append(options);
    }
}

PdmuSynchronizeCurvesCommand::~PdmuSynchronizeCurvesCommand()
{
    CALL_STACK_SCOPE("PdmuSynchronizeCurvesCommand::~PdmuSynchronizeCurvesCommand");
}

// Ignores the first-run flag because the constructor changes nothing. Former links and data are
// read anew on each run, so undo goes back to the state just before the latest one.
void PdmuSynchronizeCurvesCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuSynchronizeCurvesCommand::doRedo");
    if (!m_syncManager)
        return;
    m_previousMasters.clear();
    m_previousOptions.clear();
    for (const PdmSharedCurve &curve : m_curves) {
        // An unsynchronized curve is expected to have no master; undo joins a former link only
        // where a master was found here.
        m_previousMasters.append(curve ? m_syncManager->masterCurve(curve) : PdmSharedCurve());
        m_previousOptions.append(curve ? m_syncManager->syncOptions(curve) : 0);
    }
    // Must come before synchronize, which may resample and so change the very values to be saved.
    saveGroups();
    // Curves without a partner in the masters list are not linked: with 3 curves and 2 masters,
    // the third is skipped. Its group is saved all the same.
    const int count = qMin(m_curves.size(), m_masters.size());
    for (int i = 0; i < count; ++i)
        m_syncManager->synchronize(m_curves.at(i), m_masters.at(i), PdmSyncFlags(m_options.at(i)));
}

// Three steps in fixed order: drop the present links, join the former ones, restore the data.
// Restoring the data before the links would let their resampling overwrite it.
void PdmuSynchronizeCurvesCommand::undo()
{
    CALL_STACK_SCOPE("PdmuSynchronizeCurvesCommand::undo");
    if (!m_syncManager)
        return;
    for (const PdmSharedCurve &curve : m_curves) {
        if (curve && m_syncManager->isSynchronized(curve))
            m_syncManager->desynchronize(curve);
    }
    // The former masters first: the restore below then leaves the data exactly as it was,
    // whatever their resampling wrote.
    for (int i = 0; i < m_curves.size() && i < m_previousMasters.size(); ++i) {
        if (m_curves.at(i) && m_previousMasters.at(i))
            m_syncManager->synchronize(m_curves.at(i), m_previousMasters.at(i),
                                       PdmSyncFlags(m_previousOptions.at(i)));
    }
    restoreGroups();
}

// Copies whole groups, not just the synchronized curves, because all curves of a group share its
// index: putting back old index rows requires the matching rows of each curve.
void PdmuSynchronizeCurvesCommand::saveGroups()
{
    CALL_STACK_SCOPE("PdmuSynchronizeCurvesCommand::saveGroups");
    m_saved.clear();
    for (const PdmSharedCurveGroup &group : m_groups) {
        if (!group)
            continue;
        // Curves may share a group, which is saved once. Two curves of G1 and one of G2 give two
        // entries.
        bool seen = false;
        for (const SavedGroup &saved : m_saved)
            seen = seen || saved.group == group;
        if (seen)
            continue;
        // Loads the data before copying. A vector that is not there gives a null copy, and
        // restoreGroups would then leave that vector as synchronization wrote it.
        group->loadData();
        SavedGroup saved;
        saved.group = group;
        saved.lineTracking = group->lineTracking();
        if (saved.lineTracking)
            saved.lineIds = group->lineIds();
        const PdmSharedIndex index = group->index();
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
            // The position carries the meaning: a numeric index uses entry 0, an interval index
            // puts top at 0 and base at 1. restoreGroups reads them back by the same numbers.
            // Other kinds have no vector to copy, so the number of values is enough.
            saved.index.append(pdmuSyncCommandsCopy(numeric->dataVector()));
        } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            saved.index.append(pdmuSyncCommandsCopy(interval->topVector()));
            saved.index.append(pdmuSyncCommandsCopy(interval->baseVector()));
        } else if (index) {
            saved.sequentialSize = index->numValues();
        }
        const PdmCurveGroup::CurveMap &curves = group->curves();
        for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
            SavedCurve curve;
            curve.curve = it.value();
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(it.value().data())) {
                curve.numeric.append(pdmuSyncCommandsCopy(
                    pdmuSyncCommandsVector(numeric->dataHandle())));
            } else if (auto *text = qobject_cast<PdmTextCurve *>(it.value().data())) {
                const PdmSharedTextData data = text->dataHandle().data();
                if (data)
                    curve.text.reset(new PdmVector<QString>(*data->vector()));
            } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(it.value().data())) {
                // One entry per dimension, added even when the copy is null, so that entry d stays
                // the data of dimension d.
                for (int d = 0; d < multiple->dimensions(); ++d)
                    curve.numeric.append(pdmuSyncCommandsCopy(
                        pdmuSyncCommandsVector(multiple->dataHandle(d))));
            }
            saved.curves.append(curve);
        }
        m_saved.append(saved);
    }
}

// Writes the saved rows back in the order index, curves, line ids. Each write depends on the kind
// that the index or curve has now, and entries without a copy are skipped.
void PdmuSynchronizeCurvesCommand::restoreGroups()
{
    CALL_STACK_SCOPE("PdmuSynchronizeCurvesCommand::restoreGroups");
    for (const SavedGroup &saved : m_saved) {
        // Lives until the end of the loop body, so all writes to this group, line ids included,
        // fall inside one update block.
        PdmCurveGroupUpdateBlock block(saved.group);
        const PdmSharedIndex index = saved.group->index();
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
            // value() returns a null pointer for a position that does not exist, so an index saved
            // without a vector is left alone here.
            pdmuSyncCommandsAssign(numeric->dataVector(), saved.index.value(0));
        } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            pdmuSyncCommandsAssign(interval->topVector(), saved.index.value(0));
            pdmuSyncCommandsAssign(interval->baseVector(), saved.index.value(1));
        } else if (auto *sequential = qobject_cast<PdmSequentialIndex *>(index.data())) {
            // The lower bound of 0 keeps a negative count from reaching the index.
            sequential->setNumPoints(qMax(0, saved.sequentialSize));
        }
        for (const SavedCurve &curve : saved.curves) {
            // Only curves still in the group are written.
            if (!curve.curve || curve.curve->group() != saved.group)
                continue;
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.curve.data())) {
                pdmuSyncCommandsAssign(pdmuSyncCommandsVector(numeric->dataHandle()),
                                       curve.numeric.value(0));
            } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.curve.data())) {
                const PdmSharedTextData data = text->dataHandle().data();
                if (data && curve.text)
                    *data->vector() = *curve.text;
            } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.curve.data())) {
                // Bounded by both counts, so a curve whose number of dimensions has changed since
                // is restored only for the dimensions present on both sides.
                for (int d = 0; d < multiple->dimensions() && d < curve.numeric.size(); ++d)
                    pdmuSyncCommandsAssign(pdmuSyncCommandsVector(multiple->dataHandle(d)),
                                           curve.numeric.at(d));
            }
        }
        // Checked after the index is restored, so the count compared is the restored one. If 100
        // ids were saved but the index now has 120 values, the ids are not written, since they
        // would not match the rows one to one.
        if (saved.lineTracking && saved.group->lineTracking() && saved.group->index()
            && saved.lineIds.size() == saved.group->index()->numValues())
            saved.group->setLineIds(saved.lineIds);
    }
}

// ---- PdmuDesynchronizeCurvesCommand

PdmuDesynchronizeCurvesCommand::PdmuDesynchronizeCurvesCommand(PdmSyncManager *syncManager,
                                                               const QList<PdmSharedCurve> &curves,
                                                               PdmuUndoCommand *parent,
                                                               QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("PdmuDesynchronizeCurvesCommand",
                                                  "Dessincronização de curvas"),
                      parent, widget, 0),
      m_syncManager(syncManager),
      m_curves(curves)
{
    // Masters and options are read here, while the links still exist; after doRedo the manager can
    // no longer supply them. Null curves, or a missing manager, add a null master and 0 to keep
    // the positions aligned.
    CALL_STACK_SCOPE("PdmuDesynchronizeCurvesCommand::PdmuDesynchronizeCurvesCommand");
    for (const PdmSharedCurve &curve : m_curves) {
        m_masters.append(m_syncManager && curve ? m_syncManager->masterCurve(curve)
                                                : PdmSharedCurve());
        m_options.append(m_syncManager && curve ? m_syncManager->syncOptions(curve) : 0);
    }
}

PdmuDesynchronizeCurvesCommand::~PdmuDesynchronizeCurvesCommand()
{
    CALL_STACK_SCOPE("PdmuDesynchronizeCurvesCommand::~PdmuDesynchronizeCurvesCommand");
}

void PdmuDesynchronizeCurvesCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuDesynchronizeCurvesCommand::doRedo");
    if (!m_syncManager)
        return;
    for (const PdmSharedCurve &curve : m_curves) {
        // Curves that are not synchronized are passed over, so the list may mix linked and
        // unlinked curves.
        if (curve && m_syncManager->isSynchronized(curve))
            m_syncManager->desynchronize(curve);
    }
}

// Joins the links again for curves that had a master at construction. No data was saved, so the
// values afterwards are those that synchronize leaves.
void PdmuDesynchronizeCurvesCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDesynchronizeCurvesCommand::undo");
    if (!m_syncManager)
        return;
    for (int i = 0; i < m_curves.size(); ++i) {
        if (m_curves.at(i) && m_masters.at(i))
            m_syncManager->synchronize(m_curves.at(i), m_masters.at(i),
                                       PdmSyncFlags(m_options.at(i)));
    }
}
