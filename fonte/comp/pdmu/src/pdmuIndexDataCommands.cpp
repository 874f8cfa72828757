/*
 * Undoable edits to the data of an index: replacing its whole contents, writing one value, or
 * setting the valid flag of one row. Each family has a base class with the redo and undo logic,
 * and subclasses per kind of index that reach the actual vectors through virtual methods.
 * Whole-vector and value commands can write from the constructor when m_applyNow is set and then
 * skip the first redo, while the valid-flag commands write only from doRedo on. A base constructor
 * cannot dispatch to its subclass, so the first write and the reading of old flags sit in the
 * subclass constructors.
 */
#include "pdmuIndexDataCommands.h"
#include "pdmuRowGroup.h"

#include "callStack.h"
#include "pdmCurveGroup.h"

#include <QCoreApplication>

namespace {

// Tag handed to PdmuUndoCommand, derived from the id of the index, so commands on the same index
// carry the same tag. A null index gives 0, the same value the whole-vector commands pass.
int pdmuIndexDataCommandsTag(const PdmSharedIndex &index)
{
    return index ? pdmuWorkingCopyTag(index->id().value()) : 0;
}

QString pdmuIndexDataCommandsText()
{
    return QCoreApplication::translate("QObject", "Atualização no vetor de dados do índice");
}

// A detached carrier holding a copy of the vector (values, flags, limits and units).
PdmSharedNumericData pdmuIndexDataCommandsCopy(const PdmNumericVector &vector)
{
    // The carrier has its own vector, and the assignment below copies into it, so later edits of
    // the index do not alter the kept state.
    PdmSharedNumericData carrier(new PdmNumericData(false, PdmDefaultNaValue,
                                                    PdmId(PdmWorkingCopyId)));
    *carrier->vector() = vector;
    return carrier;
}

void pdmuIndexDataCommandsAssign(const PdmSharedNumericData &to, const PdmSharedNumericData &from)
{
    // A null on either side turns the write into a no-op. Commands built on a null index rely on
    // this, since their data handle stays null.
    if (to && from)
        *to->vector() = *from->vector();
}

} // namespace

// ---- PdmuUpdIndexDataCommand

PdmuUpdIndexDataCommand::PdmuUpdIndexDataCommand(const PdmSharedIndex &index,
                                                 const QVector<int> &lineIds,
                                                 PdmuUndoCommand *parent, bool applyNow)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataCommand::PdmuUpdIndexDataCommand");
    // The line ids and the counter are read here, before a subclass writes anything, so they are
    // the state an undo must bring back. With no group, or a group that does not track lines,
    // lineIds is ignored and apply touches only the values.
    if (index)
        m_group = index->group();
    if (m_group && m_group->lineTracking()) {
        m_trackLines = true;
        m_oldLineIds = m_group->lineIds();
        m_oldNextLineId = m_group->nextLineId();
        m_newLineIds = lineIds;
    }
}

PdmuUpdIndexDataCommand::~PdmuUpdIndexDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataCommand::~PdmuUpdIndexDataCommand");
}

// Shared by redo, undo and the subclass constructors: the values go first through the virtual
// writeValues, then the line ids. A subclass may call it only after its old and new state are
// filled in, because writeValues reads both.
void PdmuUpdIndexDataCommand::apply(bool newState)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataCommand::apply");
    writeValues(newState);
    // Ids of a group that no longer tracks lines would turn tracking back on.
    // The old ids come back with the old counter: an undo leaves no trace of the new rows.
    if (m_trackLines && m_group && m_group->lineTracking()) {
        if (newState)
            m_group->setLineIds(m_newLineIds);
        else
            m_group->restoreLineIds(m_oldLineIds, m_oldNextLineId);
    }
}

void PdmuUpdIndexDataCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataCommand::doRedo");
    // With m_applyNow the subclass constructor has already applied the new state, so the first
    // redo must not write it again. Later redos follow an undo and do write.
    if (firstTime && m_applyNow)
        return;
    apply(true);
}

void PdmuUpdIndexDataCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataCommand::undo");
    apply(false);
}

// Reports the group only when the edit changes the number of rows, with a null curve beside it. A
// same-length edit leaves the list as it was.
void PdmuUpdIndexDataCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataCommand::rowGroups");
    if (m_group && m_lengthChanged)
        groups->append({m_group, PdmSharedCurve()});
}

// ---- PdmuUpdSeqIndexSizeCommand

PdmuUpdSeqIndexSizeCommand::PdmuUpdSeqIndexSizeCommand(const PdmSharedSequentialIndex &index,
                                                       int newSize, const QVector<int> &lineIds,
                                                       PdmuUndoCommand *parent, bool applyNow)
    : PdmuUpdIndexDataCommand(index, lineIds, parent, applyNow),
      m_index(index),
      m_newSize(newSize)
{
    CALL_STACK_SCOPE("PdmuUpdSeqIndexSizeCommand::PdmuUpdSeqIndexSizeCommand");
    // The old size has to be read before apply(true) changes it. Going from 100 to 120 points
    // keeps m_oldSize 100 and sets m_lengthChanged; undo then calls setNumPoints(100).
    if (m_index)
        m_oldSize = m_index->numValues();
    m_lengthChanged = m_oldSize != m_newSize;
    if (m_applyNow)
        apply(true);
}

PdmuUpdSeqIndexSizeCommand::~PdmuUpdSeqIndexSizeCommand()
{
    CALL_STACK_SCOPE("PdmuUpdSeqIndexSizeCommand::~PdmuUpdSeqIndexSizeCommand");
}

void PdmuUpdSeqIndexSizeCommand::writeValues(bool newState)
{
    CALL_STACK_SCOPE("PdmuUpdSeqIndexSizeCommand::writeValues");
    // A sequential index has no vector copied here: the size alone is switched between the two
    // states.
    if (m_index)
        m_index->setNumPoints(newState ? m_newSize : m_oldSize);
}

// ---- PdmuUpdNumIndexDataCommand

PdmuUpdNumIndexDataCommand::PdmuUpdNumIndexDataCommand(const PdmSharedNumericIndex &index,
                                                       const PdmNumericVector &values,
                                                       const QVector<int> &lineIds,
                                                       PdmuUndoCommand *parent, bool applyNow)
    : PdmuUpdIndexDataCommand(index, lineIds, parent, applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataCommand::PdmuUpdNumIndexDataCommand");
    // Loading comes first so that the handle and the copy taken below reflect the loaded data. The
    // command then works on that data object and no longer on the index.
    if (index) {
        index->loadData();
        m_data = index->dataHandle().data();
    }
    if (m_data)
        m_oldValues = pdmuIndexDataCommandsCopy(*m_data->vector());
    m_newValues = pdmuIndexDataCommandsCopy(values);
    // Compared against the copy of the old vector, so it must be set before apply. Without old
    // data it is false: 50 old values against 50 new ones is also false, against 51 it is true.
    m_lengthChanged = m_oldValues && m_oldValues->vector()->size() != values.size();
    if (m_applyNow)
        apply(true);
}

PdmuUpdNumIndexDataCommand::~PdmuUpdNumIndexDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataCommand::~PdmuUpdNumIndexDataCommand");
}

void PdmuUpdNumIndexDataCommand::writeValues(bool newState)
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataCommand::writeValues");
    // The contents of the vector are overwritten, not the data object, so other holders of the
    // same data see the new values. The copies hold flags, limits and units too, and these are
    // switched along with the numbers.
    pdmuIndexDataCommandsAssign(m_data, newState ? m_newValues : m_oldValues);
}

// ---- PdmuUpdIntIndexDataCommand

PdmuUpdIntIndexDataCommand::PdmuUpdIntIndexDataCommand(const PdmSharedIntervalIndex &index,
                                                       const PdmNumericVector &tops,
                                                       const PdmNumericVector &bases,
                                                       const QVector<int> &lineIds,
                                                       PdmuUndoCommand *parent, bool applyNow)
    : PdmuUpdIndexDataCommand(index, lineIds, parent, applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataCommand::PdmuUpdIntIndexDataCommand");
    // Tops and bases live in two separate data objects, and both are fetched after the load for
    // the same reason as in the numeric command.
    if (index) {
        index->loadData();
        m_topsData = index->topsHandle().data();
        m_basesData = index->basesHandle().data();
    }
    if (m_topsData && m_basesData) {
        m_oldTops = pdmuIndexDataCommandsCopy(*m_topsData->vector());
        m_oldBases = pdmuIndexDataCommandsCopy(*m_basesData->vector());
    }
    m_newTops = pdmuIndexDataCommandsCopy(tops);
    m_newBases = pdmuIndexDataCommandsCopy(bases);
    // A difference in either vector counts as a change of length: with 10 old tops and 10 old
    // bases, 10 new tops and 11 new bases set the flag.
    m_lengthChanged = m_oldTops && m_oldBases
                      && (m_oldTops->vector()->size() != tops.size() || m_oldBases->vector()->size() != bases.size());
    if (m_applyNow)
        apply(true);
}

PdmuUpdIntIndexDataCommand::~PdmuUpdIntIndexDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataCommand::~PdmuUpdIntIndexDataCommand");
}

void PdmuUpdIntIndexDataCommand::writeValues(bool newState)
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataCommand::writeValues");
    pdmuIndexDataCommandsAssign(m_topsData, newState ? m_newTops : m_oldTops);
    pdmuIndexDataCommandsAssign(m_basesData, newState ? m_newBases : m_oldBases);
}

// ---- PdmuUpdIndexDataValueCommand

PdmuUpdIndexDataValueCommand::PdmuUpdIndexDataValueCommand(const PdmSharedIndex &index,
                                                           double value, int row,
                                                           PdmuUndoCommand *parent,
                                                           QObject *widget, bool applyNow)
    : PdmuUndoCommand(pdmuIndexDataCommandsText(), parent, widget,
                      pdmuIndexDataCommandsTag(index)),
      m_row(row),
      m_newValue(value),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValueCommand::PdmuUpdIndexDataValueCommand");
    // The row is checked against the size of the vector in target(), so the data has to be loaded
    // before a subclass makes its first write.
    if (index)
        index->loadData();
}

PdmuUpdIndexDataValueCommand::~PdmuUpdIndexDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValueCommand::~PdmuUpdIndexDataValueCommand");
}

// Writes the new value, first reading the old one if asked to. If target() gives no vector,
// nothing is written and m_oldKept is not set, which in turn makes undo do nothing.
void PdmuUpdIndexDataValueCommand::write(bool keepOld)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValueCommand::write");
    PdmNumericVector *vector = target();
    if (!vector)
        return;
    if (keepOld) {
        m_oldValue = vector->value(m_row);
        m_oldKept = true;
    }
    vector->replace(m_row, m_newValue);
}

void PdmuUpdIndexDataValueCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValueCommand::doRedo");
    if (firstTime && m_applyNow)
        return;
    // The old value is taken once, at the first write that succeeds. If row 3 holds 10 and the new
    // value is 12.5, the first write keeps 10, undo puts 10 back, and a later redo writes 12.5
    // without reading again.
    write(!m_oldKept);
}

void PdmuUpdIndexDataValueCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValueCommand::undo");
    // The target is looked up anew at each call instead of keeping a pointer, so a vector that has
    // since become shorter than the row yields null and is left alone.
    PdmNumericVector *vector = m_oldKept ? target() : nullptr;
    if (vector)
        vector->replace(m_row, m_oldValue);
}

// ---- PdmuUpdNumIndexDataValueCommand

PdmuUpdNumIndexDataValueCommand::PdmuUpdNumIndexDataValueCommand(
    const PdmSharedNumericIndex &index, double value, int row, PdmuUndoCommand *parent,
    QObject *widget, bool applyNow)
    : PdmuUpdIndexDataValueCommand(index, value, row, parent, widget, applyNow),
      m_index(index)
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValueCommand::PdmuUpdNumIndexDataValueCommand");
    if (m_applyNow)
        write(true);
}

PdmuUpdNumIndexDataValueCommand::~PdmuUpdNumIndexDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValueCommand::~PdmuUpdNumIndexDataValueCommand");
}

// Gives the vector only if m_row lies in 0 to size - 1. This is the one range check that write and
// undo depend on.
PdmNumericVector *PdmuUpdNumIndexDataValueCommand::target() const
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValueCommand::target");
    PdmNumericVector *vector = m_index ? m_index->dataVector() : nullptr;
    return vector && m_row >= 0 && m_row < vector->size() ? vector : nullptr;
}

// ---- PdmuUpdIntIndexDataValueCommand

PdmuUpdIntIndexDataValueCommand::PdmuUpdIntIndexDataValueCommand(
    const PdmSharedIntervalIndex &index, double value, int row, int vectorNo,
    PdmuUndoCommand *parent, QObject *widget, bool applyNow)
    : PdmuUpdIndexDataValueCommand(index, value, row, parent, widget, applyNow),
      m_index(index),
      m_vectorNo(vectorNo)
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValueCommand::PdmuUpdIntIndexDataValueCommand");
    if (m_applyNow)
        write(true);
}

PdmuUpdIntIndexDataValueCommand::~PdmuUpdIntIndexDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValueCommand::~PdmuUpdIntIndexDataValueCommand");
}

PdmNumericVector *PdmuUpdIntIndexDataValueCommand::target() const
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValueCommand::target");
    // Only 0 and 1 are valid vector numbers. Selecting the vector changes the state of the index
    // although this method is const, and the selection remains after the write or undo.
    if (!m_index || m_vectorNo < 0 || m_vectorNo > 1
        || !m_index->setCurrentVectorIndex(m_vectorNo))
        return nullptr;
    PdmNumericVector *vector = m_index->currentVector();
    return vector && m_row >= 0 && m_row < vector->size() ? vector : nullptr;
}

// ---- PdmuUpdIndexDataValidCommand

PdmuUpdIndexDataValidCommand::PdmuUpdIndexDataValidCommand(const PdmSharedIndex &index,
                                                           bool valid, int row,
                                                           PdmuUndoCommand *parent)
    : PdmuUndoCommand(pdmuIndexDataCommandsText(), parent, nullptr,
                      pdmuIndexDataCommandsTag(index)),
      m_row(row),
      m_newValid(valid)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValidCommand::PdmuUpdIndexDataValidCommand");
    if (index)
        index->loadData();
}

PdmuUpdIndexDataValidCommand::~PdmuUpdIndexDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValidCommand::~PdmuUpdIndexDataValidCommand");
}

// Reads the current flags of the row, one per vector, in the order given by vectors(). It calls
// virtual methods, so the subclass constructors call it after m_index is set. A row out of range
// leaves the list empty.
void PdmuUpdIndexDataValidCommand::keepOld()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValidCommand::keepOld");
    m_oldValid.clear();
    if (!isRowInRange())
        return;
    for (PdmNumericVector *vector : vectors())
        m_oldValid.append(vector->isValid(m_row));
}

// The argument is ignored because the constructors only read the old flags: the first redo has to
// write like the later ones.
void PdmuUpdIndexDataValidCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValidCommand::doRedo");
    if (!isRowInRange())
        return;
    for (PdmNumericVector *vector : vectors())
        vector->setValid(m_row, m_newValid);
}

void PdmuUpdIndexDataValidCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdIndexDataValidCommand::undo");
    // An empty list means the row was out of range when the command was built, so there is no old
    // flag to return.
    if (m_oldValid.isEmpty() || !isRowInRange())
        return;
    // Flags are matched to vectors by position. If an interval row had a valid top and an invalid
    // base, the list is {true, false}, and undo restores each one even though redo gave both the
    // same flag.
    const QVector<PdmNumericVector *> all = vectors();
    for (int i = 0; i < all.size() && i < m_oldValid.size(); ++i)
        all.at(i)->setValid(m_row, m_oldValid.at(i));
}

// ---- PdmuUpdNumIndexDataValidCommand

PdmuUpdNumIndexDataValidCommand::PdmuUpdNumIndexDataValidCommand(
    const PdmSharedNumericIndex &index, bool valid, int row, PdmuUndoCommand *parent)
    : PdmuUpdIndexDataValidCommand(index, valid, row, parent),
      m_index(index)
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValidCommand::PdmuUpdNumIndexDataValidCommand");
    keepOld();
}

PdmuUpdNumIndexDataValidCommand::~PdmuUpdNumIndexDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValidCommand::~PdmuUpdNumIndexDataValidCommand");
}

bool PdmuUpdNumIndexDataValidCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValidCommand::isRowInRange");
    const PdmNumericVector *vector = m_index ? m_index->dataVector() : nullptr;
    return vector && m_row >= 0 && m_row < vector->size();
}

QVector<PdmNumericVector *> PdmuUpdNumIndexDataValidCommand::vectors() const
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDataValidCommand::vectors");
    // Dereferences m_index unchecked, so callers must have had true from isRowInRange() first, as
    // keepOld, doRedo and undo do.
    return {m_index->dataVector()};
}

// ---- PdmuUpdIntIndexDataValidCommand

PdmuUpdIntIndexDataValidCommand::PdmuUpdIntIndexDataValidCommand(
    const PdmSharedIntervalIndex &index, bool valid, int row, PdmuUndoCommand *parent)
    : PdmuUpdIndexDataValidCommand(index, valid, row, parent),
      m_index(index)
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValidCommand::PdmuUpdIntIndexDataValidCommand");
    keepOld();
}

PdmuUpdIntIndexDataValidCommand::~PdmuUpdIntIndexDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValidCommand::~PdmuUpdIntIndexDataValidCommand");
}

bool PdmuUpdIntIndexDataValidCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValidCommand::isRowInRange");
    if (!m_index || !m_index->topVector() || !m_index->baseVector())
        return false;
    // The row has to exist in both vectors, since both get the flag. With 5 tops and 4 bases, row
    // 4 is refused.
    return m_row >= 0 && m_row < m_index->topVector()->size()
           && m_row < m_index->baseVector()->size();
}

QVector<PdmNumericVector *> PdmuUpdIntIndexDataValidCommand::vectors() const
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDataValidCommand::vectors");
    // The bases stay selected afterwards, as the table viewers expect.
    m_index->setCurrentVectorIndex(PdmIntervalIndex::BaseSlot);
    // Keep the order top, then base: the old flags are stored and restored by this position.
    return {m_index->topVector(), m_index->baseVector()};
}
