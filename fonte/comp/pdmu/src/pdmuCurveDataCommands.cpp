/*
 * Undo steps that overwrite data values of numeric, text and multiple curves, singly or as a
 * batch. The data is loaded at construction if needed, then the old value is read just before the
 * first write and flagged as kept; undo writes back only what was flagged. A single value can be
 * written at once by the constructor, in which case the first redo is skipped. Multiple curves
 * work through a current dimension, which is switched for the access and then put back.
 */
#include "pdmuCurveDataCommands.h"

#include "callStack.h"

#include <QCoreApplication>

namespace {

int pdmuCurveDataCommandsTag(const PdmSharedCurve &curve)
{
    // The tag comes from the curve's id, and 0 stands for no curve, so that a null pointer is not
    // asked for its id.
    return curve ? pdmuWorkingCopyTag(curve->id().value()) : 0;
}

} // namespace

// ---- PdmuUpdCurveDataValueCommand

PdmuUpdCurveDataValueCommand::PdmuUpdCurveDataValueCommand(const PdmSharedCurve &curve, int row,
                                                           PdmuUndoCommand *parent,
                                                           QObject *widget, bool applyNow)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização no vetor de dados da curva"),
                      parent, widget, pdmuCurveDataCommandsTag(curve)),
      m_row(row),
      m_applyNow(applyNow)
{
    CALL_STACK_SCOPE("PdmuUpdCurveDataValueCommand::PdmuUpdCurveDataValueCommand");
    // Loading again would reset a multiple curve's current dimension.
    if (curve && !curve->isDataLoaded())
        curve->loadData();
}

PdmuUpdCurveDataValueCommand::~PdmuUpdCurveDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdCurveDataValueCommand::~PdmuUpdCurveDataValueCommand");
}

// ---- PdmuUpdNumCurveDataValueCommand

PdmuUpdNumCurveDataValueCommand::PdmuUpdNumCurveDataValueCommand(
    const PdmSharedNumericCurve &curve, double value, int row, PdmuUndoCommand *parent,
    QObject *widget, bool applyNow)
    : PdmuUpdCurveDataValueCommand(curve, row, parent, widget, applyNow),
      m_curve(curve),
      m_newValue(value)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValueCommand::PdmuUpdNumCurveDataValueCommand");
    // The write is made here and not in the base constructor, because it needs this class's
    // m_curve, which does not exist until the base part is finished.
    if (m_applyNow && isRowInRange())
        write(true);
}

PdmuUpdNumCurveDataValueCommand::~PdmuUpdNumCurveDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValueCommand::~PdmuUpdNumCurveDataValueCommand");
}

bool PdmuUpdNumCurveDataValueCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValueCommand::isRowInRange");
    return m_curve && m_row >= 0 && m_row < m_curve->size();
}

// Callers check the row first. The old value is kept only on the first write and must be read
// before the replace, which destroys it.
void PdmuUpdNumCurveDataValueCommand::write(bool keepOld)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValueCommand::write");
    if (keepOld) {
        m_oldValue = m_curve->value(m_row);
        m_oldKept = true;
    }
    m_curve->replace(m_row, m_newValue);
}

void PdmuUpdNumCurveDataValueCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValueCommand::doRedo");
    // A value written by the constructor must not go through a first redo as well. Say 5 becomes
    // 7: the constructor keeps 5, but a second write with keepOld would read 7 as the old value
    // and undo would no longer bring back 5.
    if (!isRowInRange() || (firstTime && m_applyNow))
        return;
    write(firstTime);
}

void PdmuUpdNumCurveDataValueCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValueCommand::undo");
    // When the row was out of range on the first write nothing was kept, and m_oldValue must not
    // reach the curve.
    if (m_oldKept && isRowInRange())
        m_curve->replace(m_row, m_oldValue);
}

// ---- PdmuUpdNumCurveDataValuesCommand

PdmuUpdNumCurveDataValuesCommand::PdmuUpdNumCurveDataValuesCommand(const PdmSharedNumericCurve &curve,
                                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização no vetor de dados da curva"), parent,
                      widget, pdmuCurveDataCommandsTag(curve)),
      m_curve(curve)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValuesCommand::PdmuUpdNumCurveDataValuesCommand");
    if (curve && !curve->isDataLoaded())
        curve->loadData();
}

PdmuUpdNumCurveDataValuesCommand::~PdmuUpdNumCurveDataValuesCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValuesCommand::~PdmuUpdNumCurveDataValuesCommand");
}

// Samples have to be added before the first redo, the only run that reads old values; a later one
// would never be marked as kept and undo would pass over it.
void PdmuUpdNumCurveDataValuesCommand::add(int row, double value)
{
    // Once per pasted cell: no scope.
    m_samples.append({row, false, 0.0, value});
}

int PdmuUpdNumCurveDataValuesCommand::sampleCount() const
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValuesCommand::sampleCount");
    return int(m_samples.size());
}

void PdmuUpdNumCurveDataValuesCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValuesCommand::doRedo");
    if (!m_curve)
        return;
    for (Sample &sample : m_samples) {
        // A row outside the curve is skipped by itself, the remaining samples are still written.
        // The size is not changed to make room for it.
        if (sample.row < 0 || sample.row >= m_curve->size())
            continue;
        if (firstTime) {
            // Read inside the loop, so a row given twice sees the result of the earlier sample.
            // This is what the backward undo relies on.
            sample.oldValue = m_curve->value(sample.row);
            sample.kept = true;
        }
        m_curve->replace(sample.row, sample.newValue);
    }
}

void PdmuUpdNumCurveDataValuesCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdNumCurveDataValuesCommand::undo");
    if (!m_curve)
        return;
    // Backwards, because a row may occur twice. If row 3 holds 1 and gets 2 and then 4, the
    // samples keep 1 and 2; undo writes 2, then 1. Forwards it would end at 2.
    for (auto it = m_samples.crbegin(); it != m_samples.crend(); ++it) {
        if (it->kept && it->row >= 0 && it->row < m_curve->size())
            m_curve->replace(it->row, it->oldValue);
    }
}

// ---- PdmuUpdTextCurveDataValueCommand

PdmuUpdTextCurveDataValueCommand::PdmuUpdTextCurveDataValueCommand(
    const PdmSharedTextCurve &curve, const QString &value, int row, PdmuUndoCommand *parent,
    QObject *widget, bool applyNow)
    : PdmuUpdCurveDataValueCommand(curve, row, parent, widget, applyNow),
      m_curve(curve),
      m_newText(value)
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValueCommand::PdmuUpdTextCurveDataValueCommand");
    // As with numbers, the text is written here once m_curve is set, and the old text is kept by
    // the same call.
    if (m_applyNow && isRowInRange())
        write(true);
}

PdmuUpdTextCurveDataValueCommand::~PdmuUpdTextCurveDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValueCommand::~PdmuUpdTextCurveDataValueCommand");
}

bool PdmuUpdTextCurveDataValueCommand::isRowInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValueCommand::isRowInRange");
    return m_curve && m_row >= 0 && m_row < m_curve->size();
}

void PdmuUpdTextCurveDataValueCommand::write(bool keepOld)
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValueCommand::write");
    if (keepOld) {
        m_oldText = m_curve->value(m_row);
        m_oldKept = true;
    }
    m_curve->replace(m_row, m_newText);
}

void PdmuUpdTextCurveDataValueCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValueCommand::doRedo");
    // The first redo is skipped after an immediate write, otherwise the new text would be kept as
    // the old one.
    if (!isRowInRange() || (firstTime && m_applyNow))
        return;
    write(firstTime);
}

void PdmuUpdTextCurveDataValueCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdTextCurveDataValueCommand::undo");
    if (m_oldKept && isRowInRange())
        m_curve->replace(m_row, m_oldText);
}

// ---- PdmuUpdMultCurveDataValueCommand

PdmuUpdMultCurveDataValueCommand::PdmuUpdMultCurveDataValueCommand(
    const PdmSharedMultipleNumericCurve &curve, double value, int row, int dimension,
    PdmuUndoCommand *parent, QObject *widget, bool applyNow)
    : PdmuUpdCurveDataValueCommand(curve, row, parent, widget, applyNow),
      m_curve(curve),
      m_dimension(dimension),
      m_newValue(value)
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValueCommand::PdmuUpdMultCurveDataValueCommand");
    // No range test is needed before this call, since write() makes its own.
    if (m_applyNow)
        write(true);
}

PdmuUpdMultCurveDataValueCommand::~PdmuUpdMultCurveDataValueCommand()
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValueCommand::~PdmuUpdMultCurveDataValueCommand");
}

// Besides testing, this switches the curve's current dimension, although the method is const. It
// may have switched even when it returns false because of the row, so callers save the dimension
// before and restore it after. The row is checked last, against the size seen with the dimension
// selected.
bool PdmuUpdMultCurveDataValueCommand::selectInRange() const
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValueCommand::selectInRange");
    if (!m_curve || m_dimension < 0 || m_dimension >= m_curve->dimensions()
        || !m_curve->setCurrentDimension(m_dimension))
        return false;
    return m_row >= 0 && m_row < m_curve->size();
}

void PdmuUpdMultCurveDataValueCommand::write(bool keepOld)
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValueCommand::write");
    const int current = m_curve ? m_curve->currentDimension() : -1;
    if (selectInRange()) {
        if (keepOld) {
            m_oldValue = m_curve->value(m_row);
            m_oldKept = true;
        }
        m_curve->replace(m_row, m_newValue);
    }
    // Runs also when the row was rejected, since the switch may have happened by then. The -1 used
    // for a null curve keeps this from touching the pointer.
    if (current >= 0)
        m_curve->setCurrentDimension(current);
}

void PdmuUpdMultCurveDataValueCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValueCommand::doRedo");
    if (firstTime && m_applyNow)
        return;
    write(firstTime);
}

void PdmuUpdMultCurveDataValueCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdMultCurveDataValueCommand::undo");
    const int current = m_curve ? m_curve->currentDimension() : -1;
    // The flag is tested first, so with nothing kept the dimension isn't switched at all.
    if (m_oldKept && selectInRange())
        m_curve->replace(m_row, m_oldValue);
    if (current >= 0)
        m_curve->setCurrentDimension(current);
}
