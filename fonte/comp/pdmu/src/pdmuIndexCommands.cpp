/*
 * Undo commands for the properties of an index: description, semantic, unit, vertical offset and
 * datum. The simple ones consist of a getter and a setter handed to PdmuSetPropertyCommand. The
 * offset and datum commands record the old state in their constructors without changing the index,
 * and write on every redo, the first included. They keep the old state twice, as the value the
 * setter takes and as the raw stored attribute, and undo applies the setter first and the raw
 * attribute after it.
 */
#include "pdmuIndexCommands.h"

#include "callStack.h"

#include <QCoreApplication>

namespace {

// The attribute as it was recorded: removed when it was absent (invalid), else its old value.
void pdmuIndexCommandsRestoreAttribute(PdmIndex *index, const QString &key,
                                       const QVariant &value)
{
    CALL_STACK_SCOPE("pdmuIndexCommandsRestoreAttribute");
    // Validity is what counts, not content: an attribute that held an empty string is valid and is
    // written back as such.
    if (value.isValid())
        index->addObjectAttribute(key, value);
    else
        index->removeObjectAttribute(key);
}

} // namespace

// SetDescription

PdmuUpdIndexPropertiesCommand::SetDescription::SetDescription(const PdmSharedIndex &index,
                                                              const QString &description,
                                                              PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), index, description, [](const PdmSharedIndex &t) { return t->description(); },
          [](const PdmSharedIndex &t, const QString &v) { t->setDescription(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    // Both lambdas receive the index as an argument and capture nothing, so they hold no reference
    // to it themselves.
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::SetDescription::SetDescription");
}

// SetSemantic

PdmuUpdIndexPropertiesCommand::SetSemantic::SetSemantic(const PdmSharedIndex &index,
                                                        const PdmSharedSemantic &semantic,
                                                        PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Associação de semântica"), index, semantic,
          [](const PdmSharedIndex &t) { return t->semantic(); },
          [](const PdmSharedIndex &t, const PdmSharedSemantic &v) { t->setSemantic(v, false); },
          PdmuApplyWhen::EveryRedo, parent)
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::SetSemantic::SetSemantic");
}

// SetNumIndexUnit

PdmuUpdIndexPropertiesCommand::SetNumIndexUnit::SetNumIndexUnit(const PdmSharedNumericIndex &index,
                                                                const Unit &unit,
                                                                PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), index, unit, [](const PdmSharedNumericIndex &t) { return t->unit(); },
          [](const PdmSharedNumericIndex &t, const Unit &v) { t->setUnit(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    // Numeric and interval indexes have separate unit commands, because each getter and setter
    // works on the concrete shared pointer type.
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::SetNumIndexUnit::SetNumIndexUnit");
}

// SetIntIndexUnit

PdmuUpdIndexPropertiesCommand::SetIntIndexUnit::SetIntIndexUnit(const PdmSharedIntervalIndex &index,
                                                                const Unit &unit,
                                                                PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), index, unit, [](const PdmSharedIntervalIndex &t) { return t->unit(); },
          [](const PdmSharedIntervalIndex &t, const Unit &v) { t->setUnit(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    // The same scheme as SetNumIndexUnit, for an interval index.
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::SetIntIndexUnit::SetIntIndexUnit");
}

// setUserOffset

PdmuUpdIndexPropertiesCommand::setUserOffset::setUserOffset(const PdmSharedIntervalIndex &index,
                                                            const double &offset,
                                                            const Unit &unit,
                                                            PdmuUndoCommand *parent)
    : PdmuUndoCommand(tr("Alteração do datum vertical"), parent, nullptr, 0),
      m_intervalIndex(index),
      m_newOffset(offset),
      m_newUnit(unit)
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::setUserOffset");
    // Recording belongs here, before the first redo overwrites the old offset. The index itself is
    // not changed yet.
    record();
}

PdmuUpdIndexPropertiesCommand::setUserOffset::setUserOffset(const PdmSharedNumericIndex &index,
                                                            const double &offset,
                                                            const Unit &unit,
                                                            PdmuUndoCommand *parent)
    : PdmuUndoCommand(tr("Alteração do datum vertical"), parent, nullptr, 0),
      m_numericIndex(index),
      m_newOffset(offset),
      m_newUnit(unit)
{
    // Each constructor fills only the pointer of its own index type. The other stays null, and
    // that is how record, write and undo tell which kind they have.
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::setUserOffset");
    record();
}

PdmuUpdIndexPropertiesCommand::setUserOffset::~setUserOffset()
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::~setUserOffset");
}

// Saves the old offset in two forms: offset and unit as write() takes them, and both attributes
// exactly as stored. The second form also shows whether there was an offset at all, as an absent
// attribute is recorded as an invalid value.
void PdmuUpdIndexPropertiesCommand::setUserOffset::record()
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::record");
    // The casts give both branches the common type PdmIndex *, which the conditional expression
    // needs. The result is null when neither pointer is set.
    PdmIndex *index = m_numericIndex ? static_cast<PdmIndex *>(m_numericIndex.data())
                                     : static_cast<PdmIndex *>(m_intervalIndex.data());
    if (!index)
        return;
    index->userOffset(&m_oldOffset, &m_oldUnit);
    m_oldOffsetValue = index->objectAttribute(PdmIndex::userOffsetKey());
    m_oldOffsetUnitValue = index->objectAttribute(PdmIndex::userOffsetUnitKey());
}

// The setter is called on the concrete index type, so the branch is repeated here instead of going
// through PdmIndex. With both pointers null nothing happens.
void PdmuUpdIndexPropertiesCommand::setUserOffset::write(double offset, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::write");
    if (m_numericIndex)
        m_numericIndex->setUserOffset(offset, unit);
    else if (m_intervalIndex)
        m_intervalIndex->setUserOffset(offset, unit);
}

void PdmuUpdIndexPropertiesCommand::setUserOffset::undo()
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::undo");
    // The order matters: the setter stores both attributes itself, so running it after the restore
    // would overwrite them. On an index that had no offset, it first stores the two attributes and
    // the calls below then remove them.
    write(m_oldOffset, m_oldUnit);
    // The setter always stores both attributes as it formats them: put back what was stored,
    // and no offset at all on an index that had none (it would report an offset of 0).
    PdmIndex *index = m_numericIndex ? static_cast<PdmIndex *>(m_numericIndex.data())
                                     : static_cast<PdmIndex *>(m_intervalIndex.data());
    if (!index)
        return;
    pdmuIndexCommandsRestoreAttribute(index, PdmIndex::userOffsetKey(), m_oldOffsetValue);
    pdmuIndexCommandsRestoreAttribute(index, PdmIndex::userOffsetUnitKey(), m_oldOffsetUnitValue);
}

// This overrides redo itself and not doRedo, so no first-time case is told apart. The first call
// has to write, since the constructor only recorded.
void PdmuUpdIndexPropertiesCommand::setUserOffset::redo()
{
    CALL_STACK_SCOPE("PdmuUpdIndexPropertiesCommand::setUserOffset::redo");
    write(m_newOffset, m_newUnit);
}

// PdmuUpdNumIndexDatum

PdmuUpdNumIndexDatum::PdmuUpdNumIndexDatum(const PdmSharedNumericIndex &index, const int &datum,
                                           const bool &force, PdmuUndoCommand *parent,
                                           QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Ateração de datum"), parent, widget,
                      0),
      m_index(index),
      m_newDatum(datum),
      m_oldDatum(index ? index->measureDatum() : int(PdmIndex::NoDatum)),
      m_force(force),
      m_oldDatumValue(index ? index->objectAttribute(PdmIndex::datumVerticalKey()) : QVariant())
{
    // The old datum was read in the initializer list, before any change. A null index gives
    // NoDatum and an invalid attribute value, and undo and redo then do nothing.
    CALL_STACK_SCOPE("PdmuUpdNumIndexDatum::PdmuUpdNumIndexDatum");
}

PdmuUpdNumIndexDatum::~PdmuUpdNumIndexDatum()
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDatum::~PdmuUpdNumIndexDatum");
}

void PdmuUpdNumIndexDatum::undo()
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDatum::undo");
    if (!m_index)
        return;
    // Undo passes the same m_force as redo. The setter runs before the attribute is restored, so
    // that the recorded state has the last word.
    m_index->setMeasureDatum(m_oldDatum, m_force);
    // An index without a datum reads as "no datum"; undo gives it no stored one.
    pdmuIndexCommandsRestoreAttribute(m_index.data(), PdmIndex::datumVerticalKey(),
                                      m_oldDatumValue);
}

void PdmuUpdNumIndexDatum::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdNumIndexDatum::doRedo");
    // The first redo is the one that applies the datum, because the constructor leaves the index
    // alone.
    Q_UNUSED(firstTime);
    if (m_index)
        m_index->setMeasureDatum(m_newDatum, m_force);
}

// PdmuUpdIntIndexDatum

PdmuUpdIntIndexDatum::PdmuUpdIntIndexDatum(const PdmSharedIntervalIndex &index, const int &datum,
                                           const bool &force, PdmuUndoCommand *parent,
                                           QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Ateração de datum"), parent, widget,
                      0),
      m_index(index),
      m_newDatum(datum),
      m_oldDatum(index ? index->measureDatum() : int(PdmIndex::NoDatum)),
      m_force(force),
      m_oldDatumValue(index ? index->objectAttribute(PdmIndex::datumVerticalKey()) : QVariant())
{
    // Works like PdmuUpdNumIndexDatum, on an interval index. Nothing is written before the first
    // redo.
    CALL_STACK_SCOPE("PdmuUpdIntIndexDatum::PdmuUpdIntIndexDatum");
}

PdmuUpdIntIndexDatum::~PdmuUpdIntIndexDatum()
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDatum::~PdmuUpdIntIndexDatum");
}

void PdmuUpdIntIndexDatum::undo()
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDatum::undo");
    if (!m_index)
        return;
    // Setter first, raw attribute second, as in the numeric command: if the index had no stored
    // datum, the one the setter leaves is removed again.
    m_index->setMeasureDatum(m_oldDatum, m_force);
    pdmuIndexCommandsRestoreAttribute(m_index.data(), PdmIndex::datumVerticalKey(),
                                      m_oldDatumValue);
}

void PdmuUpdIntIndexDatum::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdIntIndexDatum::doRedo");
    // Every redo writes the new datum, so the flag makes no difference.
    Q_UNUSED(firstTime);
    if (m_index)
        m_index->setMeasureDatum(m_newDatum, m_force);
}
