/*
 * Undo steps that set the valid flag of one row in a numeric, text or multiple curve. The derived
 * constructors read the old flag, so a command must be built before the flag changes. Redo and the
 * shared undo both go through the virtual writeValid(), which checks the row again before writing.
 * For multiple curves the row test also selects the dimension, so the code around it saves and
 * restores the current one.
 */
#include "pdmuCurveDataValidCommands.h"

#include "callStack.h"
#include "pdmCurve.h"

namespace {

int pdmuCurveDataValidCommandsTag(const PdmSharedCurve &curve)
{
    // Same rule as for the data value steps: derived from the curve's id, or 0 without a curve.
    return curve ? pdmuWorkingCopyTag(curve->id().value()) : 0;
}

} // namespace

// ---- PdmuUpdCurveDataValidCommand

PdmuUpdCurveDataValidCommand::PdmuUpdCurveDataValidCommand(const PdmSharedCurve &curve,
                                                           bool valid, int row,
                                                           PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, pdmuCurveDataValidCommandsTag(curve)),
      m_row(row),
      m_newValid(valid)
{
    CALL_STACK_SCOPE("PdmuUpdCurveDataValidCommand::PdmuUpdCurveDataValidCommand");
    // Loading again would reset a multiple curve's current dimension.
    if (curve && !curve->isDataLoaded())
        curve->loadData();
}

PdmuUpdCurveDataValidCommand::~PdmuUpdCurveDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdCurveDataValidCommand::~PdmuUpdCurveDataValidCommand");
}

void PdmuUpdCurveDataValidCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurveDataValidCommand::undo");
    // One undo serves the three curve kinds, as writeValid() picks the typed curve. If the row was
    // out of range at construction the old flag is unknown and nothing is written.
    if (m_oldKnown)
        writeValid(m_oldValid);
}

// ---- PdmuUpdNumCurveDataValidCommand

PdmuUpdNumCurveDataValidCommand::PdmuUpdNumCurveDataValidCommand(
    const PdmSharedNumericCurve &curve, bool valid, int row, PdmuUndoCommand *parent)
    : PdmuUpdCurveDataValidCommand(curve, valid, row, parent),
      m_curve(curve)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValidCommand::PdmuUpdNumCurveDataValidCommand");
    // Done here since the typed curve is a member of this class, and the base constructor could
    // not call into it yet. The base has already loaded the data, so the size can be tested.
    if (isRowInRange()) {
        m_oldValid = m_curve->isValid(m_row);
        m_oldKnown = true;
    }
}

PdmuUpdNumCurveDataValidCommand::~PdmuUpdNumCurveDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValidCommand::~PdmuUpdNumCurveDataValidCommand");
}

bool PdmuUpdNumCurveDataValidCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValidCommand::isRowInRange");
    return m_curve && m_row >= 0 && m_row < m_curve->size();
}

void PdmuUpdNumCurveDataValidCommand::writeValid(bool valid)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValidCommand::writeValid");
    // Tested again on each write, because the curve may have become shorter since the command was
    // built.
    if (isRowInRange())
        m_curve->setValid(m_row, valid);
}

void PdmuUpdNumCurveDataValidCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValidCommand::doRedo");
    // The first run needs no special case: the old flag was saved by the constructor, and writing
    // the same flag again changes nothing further.
    writeValid(m_newValid);
}

// ---- PdmuUpdTextCurveDataValidCommand

PdmuUpdTextCurveDataValidCommand::PdmuUpdTextCurveDataValidCommand(
    const PdmSharedTextCurve &curve, bool valid, int row, PdmuUndoCommand *parent)
    : PdmuUpdCurveDataValidCommand(curve, valid, row, parent),
      m_curve(curve)
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValidCommand::PdmuUpdTextCurveDataValidCommand");
    // m_oldKnown is set together with the flag it vouches for, so the two can't disagree.
    if (isRowInRange()) {
        m_oldValid = m_curve->isValid(m_row);
        m_oldKnown = true;
    }
}

PdmuUpdTextCurveDataValidCommand::~PdmuUpdTextCurveDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValidCommand::~PdmuUpdTextCurveDataValidCommand");
}

bool PdmuUpdTextCurveDataValidCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValidCommand::isRowInRange");
    return m_curve && m_row >= 0 && m_row < m_curve->size();
}

void PdmuUpdTextCurveDataValidCommand::writeValid(bool valid)
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValidCommand::writeValid");
    if (isRowInRange())
        m_curve->setValid(m_row, valid);
}

void PdmuUpdTextCurveDataValidCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValidCommand::doRedo");
    writeValid(m_newValid);
}

// ---- PdmuUpdMultCurveDataValidCommand

PdmuUpdMultCurveDataValidCommand::PdmuUpdMultCurveDataValidCommand(
    const PdmSharedMultipleNumericCurve &curve, bool valid, int row, int dimension,
    PdmuUndoCommand *parent)
    : PdmuUpdCurveDataValidCommand(curve, valid, row, parent),
      m_curve(curve),
      m_dimension(dimension)
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValidCommand::PdmuUpdMultCurveDataValidCommand");
    if (!m_curve)
        return;
    // Must be read before isRowInRange(), which moves the curve to m_dimension. With the curve on
    // dimension 0 and a step on 2, the flag is read on 2 and the curve then returns to 0.
    const int current = m_curve->currentDimension();
    if (isRowInRange()) {
        m_oldValid = m_curve->isValid(m_row);
        m_oldKnown = true;
    }
    // Building the command should leave no trace on the curve, so this runs whether or not the row
    // was accepted.
    if (current >= 0)
        m_curve->setCurrentDimension(current);
}

PdmuUpdMultCurveDataValidCommand::~PdmuUpdMultCurveDataValidCommand()
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValidCommand::~PdmuUpdMultCurveDataValidCommand");
}

// Not a pure test: on the way it makes m_dimension the current one, and isValid() and setValid()
// then act on that dimension. The index is checked before the switch and the row after it. A
// caller has to restore the dimension whatever the result.
bool PdmuUpdMultCurveDataValidCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValidCommand::isRowInRange");
    if (!m_curve || m_dimension < 0 || m_dimension >= m_curve->dimensions()
        || !m_curve->setCurrentDimension(m_dimension))
        return false;
    return m_row >= 0 && m_row < m_curve->size();
}

void PdmuUpdMultCurveDataValidCommand::writeValid(bool valid)
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValidCommand::writeValid");
    if (!m_curve)
        return;
    const int current = m_curve->currentDimension();
    if (isRowInRange())
        m_curve->setValid(m_row, valid);
    // A negative index means there was no current dimension to return to, so the selected one
    // stays.
    if (current >= 0)
        m_curve->setCurrentDimension(current);
}

void PdmuUpdMultCurveDataValidCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValidCommand::doRedo");
    writeValid(m_newValid);
}
