/*
 * Lets a curve group's update bracket and changes to its run of rows be undone and redone. A
 * command can act in its constructor when applyNow is set, and its first redo is then skipped, so
 * the change happens once. The row commands keep a flag telling whether their rows are in or out
 * at the moment, and both undo and redo consult it. A removal copies the curve values, index
 * values and line ids of the run before it takes the rows out. Its undo inserts filler rows and
 * writes those copies over them. Row positions are stored as plain numbers, so commands must be
 * undone in the reverse of the order they ran.
 */
#include "pdmuCurveGroupCommands.h"
#include "pdmuRowGroup.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmVector.h"

#include <QCoreApplication>

namespace {

// The bracket commands carry the tag of the command they belong to, while the row commands take
// theirs from the group. Without a parent the tag is 0.
int pdmuCurveGroupCommandsParentTag(const PdmuUndoCommand *parent)
{
    return parent ? parent->tag() : 0;
}

// Runs in the constructors' initialiser lists, before their own null checks, so a null group must
// give a tag here too: 0.
int pdmuCurveGroupCommandsGroupTag(const PdmSharedCurveGroup &group)
{
    return group ? pdmuWorkingCopyTag(group->id().value()) : 0;
}

// Reads rows [first, first + count) of the interface's current vector. The values are copied as
// one run and only a vector with invalid samples has its flags read: value by value this was
// most of a large removal's own time at -O0.
template <class Rows, class Interface>
Rows pdmuCurveGroupCommandsRead(const Interface &vector, int first, int count)
{
    Rows rows;
    rows.values = vector.data().mid(first, count);
    // Bits added by resize start false, so each row counts as valid until the mask says otherwise.
    rows.invalid.resize(count);
    if (vector.invalidCount() != 0) {
        const QBitArray &mask = vector.invalidMask();
        for (int j = 0; j < count; ++j) {
            // The mask is indexed by row of the vector and the saved bits from the start of the
            // run: with first 10, the flag of row 12 goes to bit 2.
            if (mask.testBit(first + j))
                rows.invalid.setBit(j);
        }
    }
    return rows;
}

// Writes saved rows back from first on (the rows exist again and are valid).
template <class Rows, class Vector>
void pdmuCurveGroupCommandsWrite(Vector &vector, const Rows &rows, int first)
{
    // Read through a pointer, and the flags only when one is set: at -O0 each indexed read of
    // a list is several calls.
    const auto *values = rows.values.constData();
    const qsizetype count = rows.values.size();
    for (qsizetype j = 0; j < count; ++j)
        vector.replace(first + j, values[j]);
    // Flags follow the values, and only set bits are written: a row whose bit is clear keeps the
    // valid state it was added with.
    if (rows.invalid.count(true) == 0)
        return;
    for (qsizetype j = 0; j < rows.invalid.size(); ++j) {
        if (rows.invalid.testBit(j))
            vector.setValid(first + j, false);
    }
}

} // namespace

// ---- PdmuBeginCGUpdateCommand

PdmuBeginCGUpdateCommand::PdmuBeginCGUpdateCommand(const PdmSharedCurveGroup &group,
                                                   PdmuUndoCommand *parent, bool applyNow)
    : PdmuUndoCommand(QString(), parent, nullptr, pdmuCurveGroupCommandsParentTag(parent)),
      m_group(group),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuBeginCGUpdateCommand::PdmuBeginCGUpdateCommand");
    if (m_applyNow && m_group)
        m_group->beginUpdate();
}

PdmuBeginCGUpdateCommand::~PdmuBeginCGUpdateCommand()
{
    CALL_STACK_SCOPE("PdmuBeginCGUpdateCommand::~PdmuBeginCGUpdateCommand");
}

// The inverse of beginning is ending: with undo in reverse order, this closes the bracket that the
// matching end command's undo reopened.
void PdmuBeginCGUpdateCommand::undo()
{
    CALL_STACK_SCOPE("PdmuBeginCGUpdateCommand::undo");
    if (m_group)
        m_group->endUpdate(false);
}

void PdmuBeginCGUpdateCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuBeginCGUpdateCommand::doRedo");
    // With applyNow the constructor has begun the update already. A second begin on the first redo
    // would have no matching end.
    if ((firstTime && m_applyNow) || !m_group)
        return;
    m_group->beginUpdate();
}

// ---- PdmuEndCGUpdateCommand

PdmuEndCGUpdateCommand::PdmuEndCGUpdateCommand(const PdmSharedCurveGroup &group,
                                               PdmuUndoCommand *parent, bool applyNow)
    : PdmuUndoCommand(QString(), parent, nullptr, pdmuCurveGroupCommandsParentTag(parent)),
      m_group(group),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuEndCGUpdateCommand::PdmuEndCGUpdateCommand");
    if (m_applyNow && m_group)
        m_group->endUpdate(false);
}

PdmuEndCGUpdateCommand::~PdmuEndCGUpdateCommand()
{
    CALL_STACK_SCOPE("PdmuEndCGUpdateCommand::~PdmuEndCGUpdateCommand");
}

// Reopens the update, so that the commands between the pair are undone inside a bracket as well,
// until the begin command's undo closes it.
void PdmuEndCGUpdateCommand::undo()
{
    CALL_STACK_SCOPE("PdmuEndCGUpdateCommand::undo");
    if (m_group)
        m_group->beginUpdate();
}

void PdmuEndCGUpdateCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuEndCGUpdateCommand::doRedo");
    // Same rule as for the begin command: the constructor may have ended the update already, and a
    // second end would unbalance the pair.
    if ((firstTime && m_applyNow) || !m_group)
        return;
    m_group->endUpdate(false);
}

// ---- PdmuUpdCGAddRowsCommand

PdmuUpdCGAddRowsCommand::PdmuUpdCGAddRowsCommand(const PdmSharedCurveGroup &group, int row,
                                                 int count, double fillValue,
                                                 const QString &fillText,
                                                 PdmuUndoCommand *parent, QObject *widget,
                                                 bool applyNow)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Adição de linhas em grupo de curvas"),
                      parent, widget, pdmuCurveGroupCommandsGroupTag(group)),
      m_group(group),
      m_row(row),
      m_count(count),
      m_fillValue(fillValue),
      m_fillText(fillText),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdCGAddRowsCommand::PdmuUpdCGAddRowsCommand");
    if (!m_group)
        return;
    // Happens at construction even when the insertion itself waits for the first redo.
    m_group->loadData();
    if (m_applyNow)
        apply();
}

PdmuUpdCGAddRowsCommand::~PdmuUpdCGAddRowsCommand()
{
    CALL_STACK_SCOPE("PdmuUpdCGAddRowsCommand::~PdmuUpdCGAddRowsCommand");
}

// Shared by the constructor and the redo. Callers check the group for null first, as nothing here
// does.
void PdmuUpdCGAddRowsCommand::apply()
{
    CALL_STACK_SCOPE("PdmuUpdCGAddRowsCommand::apply");
    // A failed insertion changed nothing, so its undo must remove nothing.
    m_added = m_count > 0 && m_group->addRows(m_row, m_count, m_fillValue, m_fillText);
    if (!m_added || !m_group->lineTracking())
        return;
    // A redo gives the rows the ids of the first insertion, so references to them hold.
    if (m_lineIds.isEmpty()) {
        // First insertion: the ids the group has just given the new rows are kept. With m_row 5
        // and m_count 3 these are the ids at positions 5, 6 and 7.
        m_lineIds = m_group->lineIds().mid(m_row, m_count);
    } else {
        // The rows are inserted anew and have other ids by now, so the remembered ones are written
        // over them, and the rest of the list goes back as it was read.
        QVector<int> ids = m_group->lineIds();
        for (int j = 0; j < m_lineIds.size() && m_row + j < ids.size(); ++j)
            ids[m_row + j] = m_lineIds.at(j);
        m_group->setLineIds(ids);
    }
}

void PdmuUpdCGAddRowsCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCGAddRowsCommand::undo");
    if (!m_group || !m_added)
        return;
    // Takes out the run at the position where it went in, which is right only once later row
    // changes have been undone.
    m_group->removeRows(m_row, m_count);
    m_added = false;
}

void PdmuUpdCGAddRowsCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCGAddRowsCommand::doRedo");
    // Skips the first call when the constructor has acted, and a call while the rows are in, which
    // would insert them twice.
    if ((firstTime && m_applyNow) || !m_group || m_added)
        return;
    apply();
}

// An entry with a null curve stands for the whole group, since the rows change in its curves and
// index alike.
void PdmuUpdCGAddRowsCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUpdCGAddRowsCommand::rowGroups");
    // Also when the rows could not change: a group already of unequal lengths is refused.
    if (m_group)
        groups->append({m_group, PdmSharedCurve()});
}

// ---- PdmuUpdCGRemRowsCommand

PdmuUpdCGRemRowsCommand::PdmuUpdCGRemRowsCommand(const PdmSharedCurveGroup &group, int firstRow,
                                                 int rowCount, PdmuUndoCommand *parent,
                                                 QObject *widget, bool applyNow)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Remoção de linhas em grupo de curvas"),
                      parent, widget, pdmuCurveGroupCommandsGroupTag(group)),
      m_applyNow(applyNow),
      m_group(group),
      m_firstRow(firstRow),
      m_rowCount(rowCount)
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::PdmuUpdCGRemRowsCommand");
    // Saving comes first, and a failed save prevents the removal, because undo would have nothing
    // to write back.
    if (m_applyNow && m_group && save())
        remove();
}

PdmuUpdCGRemRowsCommand::~PdmuUpdCGRemRowsCommand()
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::~PdmuUpdCGRemRowsCommand");
}

void PdmuUpdCGRemRowsCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::doRedo");
    if ((firstTime && m_applyNow) || !m_group || m_removed)
        return;
    // One snapshot serves all later redos, since an undo puts the same rows back at the same
    // place. If the save failed, each redo tries it again.
    if (!m_saved && !save())
        return;
    remove();
}

void PdmuUpdCGRemRowsCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::rowGroups");
    // Also when the rows could not change: a group already of unequal lengths is refused.
    if (m_group)
        groups->append({m_group, PdmSharedCurve()});
}

void PdmuUpdCGRemRowsCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::undo");
    restore();
}

// Copies what the removal will take out and returns false when the run must stay. Needs a non-null
// group, which both callers check.
bool PdmuUpdCGRemRowsCommand::save()
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::save");
    // Rows whose stored values could not be read would be lost: nothing is removed then. A
    // scripted curve in error stores nothing and does not stop the removal.
    if (!m_group->loadData()) {
        // A false result does not tell what failed, so the curves and then the index are examined
        // one by one.
        const PdmCurveGroup::CurveMap &loaded = m_group->curves();
        for (const PdmSharedCurve &curve : loaded) {
            if (!qobject_cast<PdmScriptedNumericCurve *>(curve.data()) && !curve->isDataLoaded())
                return false;
        }
        if (m_group->index() && !m_group->index()->loadData())
            return false;
    }
    // The index gives the group's row count: with 100 values, a run of 5 from row 95 ends at 100
    // and passes, one of 6 is refused.
    const PdmSharedIndex index = m_group->index();
    // The vectors do not check positions: a run outside the group is refused.
    if (!index || m_firstRow < 0 || m_rowCount <= 0
        || m_firstRow + m_rowCount > index->numValues())
        return false;
    m_hadLineIds = m_group->lineTracking();
    // Only the removed rows' ids: the other rows keep theirs while the run is out.
    if (m_hadLineIds)
        m_lineIds = m_group->lineIds().mid(m_firstRow, m_rowCount);

    m_removedCurves.clear();
    const PdmCurveGroup::CurveMap &curves = m_group->curves();
    // The copies are stored under the map's key, by which restore finds them. A curve matching
    // none of the casts gets an empty entry.
    for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
        CurveRows rows;
        PdmCurve *curve = it.value().data();
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve)) {
            rows.numeric.append(pdmuCurveGroupCommandsRead<NumericRows>(*numeric, m_firstRow,
                                                                         m_rowCount));
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve)) {
            rows.text = pdmuCurveGroupCommandsRead<TextRows>(*text, m_firstRow, m_rowCount);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve)) {
            // Reads go to the current dimension, so each is selected in turn and the caller's
            // selection is put back after. Three dimensions give three entries, in order.
            const int current = multiple->currentDimension();
            for (int d = 0; d < multiple->dimensions(); ++d) {
                multiple->setCurrentDimension(d);
                rows.numeric.append(pdmuCurveGroupCommandsRead<NumericRows>(*multiple, m_firstRow,
                                                                             m_rowCount));
            }
            if (current >= 0)
                multiple->setCurrentDimension(current);
        }
        m_removedCurves.insert(it.key(), rows);
    }

    // A numeric index leaves one entry and an interval index two, tops before bases. Restore
    // relies on both the number and the order.
    m_indexRows.clear();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        m_indexRows.append(pdmuCurveGroupCommandsRead<NumericRows>(*numeric->dataVector(),
                                                                    m_firstRow, m_rowCount));
    } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        m_indexRows.append(pdmuCurveGroupCommandsRead<NumericRows>(*interval->topVector(),
                                                                    m_firstRow, m_rowCount));
        m_indexRows.append(pdmuCurveGroupCommandsRead<NumericRows>(*interval->baseVector(),
                                                                    m_firstRow, m_rowCount));
    }
    // Set last, so a save that gave up earlier still counts as not done.
    m_saved = true;
    return true;
}

void PdmuUpdCGRemRowsCommand::remove()
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::remove");
    // A refused removal leaves the flag false, so restore does not insert rows that never left.
    m_removed = m_group->removeRows(m_firstRow, m_rowCount);
}

void PdmuUpdCGRemRowsCommand::restore()
{
    CALL_STACK_SCOPE("PdmuUpdCGRemRowsCommand::restore");
    if (!m_group || !m_removed)
        return;
    // Line tracking switched off meanwhile: the rows and their values still come back (they
    // would be lost otherwise), only their old line ids cannot.
    const bool restoreLineIds = m_hadLineIds && m_group->lineTracking();

    // Held until the function returns, so the insertion and all the writes below fall in one
    // update, also on the early return.
    PdmCurveGroupUpdateBlock block(m_group);
    // On failure m_removed stays true, and a later undo can try again with the same copies.
    if (!m_group->addRows(m_firstRow, m_rowCount, PdmDefaultNaValue, QString()))
        return;
    m_removed = false;

    const PdmCurveGroup::CurveMap &curves = m_group->curves();
    for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
        const auto saved = m_removedCurves.constFind(it.key());
        // A curve that was not in the group at the save has no copies and keeps the filler in
        // these rows.
        if (saved == m_removedCurves.constEnd())
            continue;
        PdmCurve *curve = it.value().data();
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve)) {
            if (!saved->numeric.isEmpty())
                pdmuCurveGroupCommandsWrite(*numeric, saved->numeric.first(), m_firstRow);
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve)) {
            pdmuCurveGroupCommandsWrite(*text, saved->text, m_firstRow);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve)) {
            const int current = multiple->currentDimension();
            // The number of dimensions may differ from that at the save: with 3 saved and 2 now,
            // only dimensions 0 and 1 are written.
            const int dimensions = qMin(multiple->dimensions(), int(saved->numeric.size()));
            for (int d = 0; d < dimensions; ++d) {
                multiple->setCurrentDimension(d);
                pdmuCurveGroupCommandsWrite(*multiple, saved->numeric.at(d), m_firstRow);
            }
            if (current >= 0)
                multiple->setCurrentDimension(current);
        }
    }

    const PdmSharedIndex index = m_group->index();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        // The count shows what kind of index was saved: two entries came from an interval index
        // and do not belong in a numeric one.
        if (m_indexRows.size() == 1 && numeric->dataVector())
            pdmuCurveGroupCommandsWrite(*numeric->dataVector(), m_indexRows.at(0), m_firstRow);
    } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        // Tops and bases keep their own flags: a row whose top alone was invalid comes back so.
        if (m_indexRows.size() == 2 && interval->topVector() && interval->baseVector()) {
            pdmuCurveGroupCommandsWrite(*interval->topVector(), m_indexRows.at(0), m_firstRow);
            pdmuCurveGroupCommandsWrite(*interval->baseVector(), m_indexRows.at(1), m_firstRow);
        }
    }

    if (restoreLineIds) {
        // The inserted rows got ids of their own. With m_firstRow 4 and two saved ids, positions 4
        // and 5 are overwritten and the other rows keep theirs.
        QVector<int> ids = m_group->lineIds();
        for (int j = 0; j < m_lineIds.size() && m_firstRow + j < ids.size(); ++j)
            ids[m_firstRow + j] = m_lineIds.at(j);
        m_group->setLineIds(ids);
    }
}
