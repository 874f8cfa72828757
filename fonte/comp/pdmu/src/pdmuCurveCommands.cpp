/*
 * Undo steps that change a curve's properties, and one that replaces a curve in its group by
 * another of the same name. The simple properties hand a getter and a setter to a shared property
 * command. The others read the old state in their constructor, write the new state on every redo
 * and write the old one back on undo, so they must be built before the change is made. Steps on
 * one dimension of a multiple curve share a base that checks the dimension. The symbols and the
 * type step also work with the data manager, because objects are taken away and brought back.
 */
#include "pdmuCurveCommands.h"
#include "pdmuRowGroup.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QCoreApplication>

// SetCurveSemantic

PdmuUpdCurvePropertiesCommand::SetCurveSemantic::SetCurveSemantic(const PdmSharedCurve &curve,
                                                                  const PdmSharedSemantic &semantic,
                                                                  PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Associação de semântica"), curve, semantic,
          [](const PdmSharedCurve &t) { return t->semantic(); },
          [](const PdmSharedCurve &t, const PdmSharedSemantic &v) { t->setSemantic(v, false); },
          PdmuApplyWhen::EveryRedo, parent)
{
    // The class adds no state or logic of its own: the base gets the curve, the new semantic and
    // two lambdas, one to read and one to write. EveryRedo is passed because nothing here writes
    // the semantic before the command runs.
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetCurveSemantic::SetCurveSemantic");
}

// SetCurveDescription

PdmuUpdCurvePropertiesCommand::SetCurveDescription::SetCurveDescription(const PdmSharedCurve &curve,
                                                                        const QString &description,
                                                                        PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Atualização na descrição"), curve, description,
          [](const PdmSharedCurve &t) { return t->description(); },
          [](const PdmSharedCurve &t, const QString &v) { t->setDescription(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetCurveDescription::SetCurveDescription");
}

// SetNumCurveUnit

PdmuUpdCurvePropertiesCommand::SetNumCurveUnit::SetNumCurveUnit(const PdmSharedNumericCurve &curve,
                                                                const Unit &unit,
                                                                PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Atualização na unidade"), curve, unit,
          [](const PdmSharedNumericCurve &t) { return t->unit(); },
          [](const PdmSharedNumericCurve &t, const Unit &v) { t->setUnit(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    // Unit is read and written through the numeric curve's own pointer type, which is why the
    // scripted curve has a separate command with the same body.
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetNumCurveUnit::SetNumCurveUnit");
}

// SetScrCurveUnit

PdmuUpdCurvePropertiesCommand::SetScrCurveUnit::SetScrCurveUnit(
    const PdmSharedScriptedNumericCurve &curve, const Unit &unit, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Atualização na unidade"), curve, unit,
          [](const PdmSharedScriptedNumericCurve &t) { return t->unit(); },
          [](const PdmSharedScriptedNumericCurve &t, const Unit &v) { t->setUnit(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveUnit::SetScrCurveUnit");
}

// SetMultCurvePropertiesCommand

PdmuUpdCurvePropertiesCommand::SetMultCurvePropertiesCommand::SetMultCurvePropertiesCommand(
    const QString &text, const PdmSharedMultipleNumericCurve &curve, int dimension,
    PdmuUndoCommand *parent)
    : PdmuUndoCommand(text, parent, nullptr, 0),
      m_curve(curve),
      m_dimension(dimension)
{
    // Keeps the curve and the dimension for the derived steps. Nothing is read from the curve
    // here; each derived constructor does that for its own property once this part is built.
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurvePropertiesCommand::"
                     "SetMultCurvePropertiesCommand");
}

PdmuUpdCurvePropertiesCommand::SetMultCurvePropertiesCommand::~SetMultCurvePropertiesCommand()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurvePropertiesCommand::"
                     "~SetMultCurvePropertiesCommand");
}

// Guards the derived steps' reads and writes. With 3 dimensions the indexes 0 to 2 pass, while -1
// and 3 fail, as does a null curve. The count is asked for on each call, so a curve that has lost
// the dimension since the command was built is left alone.
bool PdmuUpdCurvePropertiesCommand::SetMultCurvePropertiesCommand::isDimensionValid() const
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurvePropertiesCommand::"
                     "isDimensionValid");
    return m_curve && m_dimension >= 0 && m_dimension < m_curve->dimensions();
}

// SetMultCurveUnit

PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::SetMultCurveUnit(
    const PdmSharedMultipleNumericCurve &curve, int dimension, const Unit &unit,
    PdmuUndoCommand *parent)
    : SetMultCurvePropertiesCommand(
          QCoreApplication::translate("QObject", "Atualização na unidade"), curve,
          dimension, parent),
      m_newUnit(unit)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::SetMultCurveUnit");
    // The base constructor has already set m_curve and m_dimension, so the check can be used here.
    // The unit must be read now, because doRedo() overwrites it without saving it.
    if (isDimensionValid())
        m_oldUnit = m_curve->unit(m_dimension);
}

PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::~SetMultCurveUnit()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::~SetMultCurveUnit");
}

void PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::undo");
    if (isDimensionValid())
        m_curve->setUnit(m_dimension, m_oldUnit);
}

void PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveUnit::doRedo");
    // The first run and the later ones write the same value, and the old one was saved at
    // construction, so there is nothing to tell apart.
    Q_UNUSED(firstTime);
    if (isDimensionValid())
        m_curve->setUnit(m_dimension, m_newUnit);
}

// SetNumCurveNaValue

PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::SetNumCurveNaValue(
    const PdmSharedNumericCurve &curve, bool hasNa, double na, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização do valor nulo"), parent,
                      nullptr, 0),
      m_curve(curve),
      m_newHasNa(hasNa),
      m_newNa(na)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::SetNumCurveNaValue");
    // The flag and the value are saved as a pair, and the value is read even when the flag is
    // false. Undo can then pass back exactly what the curve reported, for example (false, -999)
    // after a change to (true, 0).
    if (m_curve) {
        m_oldHasNa = m_curve->hasNa();
        m_oldNa = m_curve->naValue();
    }
}

PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::~SetNumCurveNaValue()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::~SetNumCurveNaValue");
}

void PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::undo");
    // Both parts go back in one call, so the curve is not left with the old flag and the new value
    // in between.
    if (m_curve)
        m_curve->setNaValue(m_oldHasNa, m_oldNa);
}

void PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetNumCurveNaValue::doRedo");
    Q_UNUSED(firstTime);
    if (m_curve)
        m_curve->setNaValue(m_newHasNa, m_newNa);
}

// SetScrCurveNaValue

PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::SetScrCurveNaValue(
    const PdmSharedScriptedNumericCurve &curve, bool hasNa, double na, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização do valor nulo"), parent,
                      nullptr, 0),
      m_curve(curve),
      m_newHasNa(hasNa),
      m_newNa(na)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::SetScrCurveNaValue");
    // The scripted curve follows the same scheme as the plain numeric one. With a null curve the
    // old pair is not read, and undo and redo skip their writes on the same test.
    if (m_curve) {
        m_oldHasNa = m_curve->hasNa();
        m_oldNa = m_curve->naValue();
    }
}

PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::~SetScrCurveNaValue()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::~SetScrCurveNaValue");
}

void PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::undo");
    if (m_curve)
        m_curve->setNaValue(m_oldHasNa, m_oldNa);
}

void PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveNaValue::doRedo");
    Q_UNUSED(firstTime);
    if (m_curve)
        m_curve->setNaValue(m_newHasNa, m_newNa);
}

// SetMultCurveNaValue

PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::SetMultCurveNaValue(
    const PdmSharedMultipleNumericCurve &curve, int dimension, bool hasNa, double na,
    PdmuUndoCommand *parent)
    : SetMultCurvePropertiesCommand(
          QCoreApplication::translate("QObject", "Atualização do valor nulo"), curve,
          dimension, parent),
      m_newHasNa(hasNa),
      m_newNa(na)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::SetMultCurveNaValue");
    // Each dimension has its own null value, so both reads carry the index. Of a curve with 3
    // dimensions, a step on dimension 1 saves and later restores that one alone.
    if (isDimensionValid()) {
        m_oldHasNa = m_curve->hasNa(m_dimension);
        m_oldNa = m_curve->naValue(m_dimension);
    }
}

PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::~SetMultCurveNaValue()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::~SetMultCurveNaValue");
}

void PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::undo");
    if (isDimensionValid())
        m_curve->setNaValue(m_dimension, m_oldHasNa, m_oldNa);
}

void PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveNaValue::doRedo");
    Q_UNUSED(firstTime);
    // The index is checked again at the time of the write rather than trusting the check made at
    // construction.
    if (isDimensionValid())
        m_curve->setNaValue(m_dimension, m_newHasNa, m_newNa);
}

// SetTextCurveNaValue

PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::SetTextCurveNaValue(
    const PdmSharedTextCurve &curve, bool hasNa, const QString &na, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização do valor nulo"), parent,
                      nullptr, 0),
      m_curve(curve),
      m_newHasNa(hasNa),
      m_newNa(na)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::SetTextCurveNaValue");
    // Here the null value is a string, otherwise the pair is saved and put back as for the numeric
    // curves.
    if (m_curve) {
        m_oldHasNa = m_curve->hasNa();
        m_oldNa = m_curve->naValue();
    }
}

PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::~SetTextCurveNaValue()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::~SetTextCurveNaValue");
}

void PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::undo");
    if (m_curve)
        m_curve->setNaValue(m_oldHasNa, m_oldNa);
}

void PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetTextCurveNaValue::doRedo");
    Q_UNUSED(firstTime);
    if (m_curve)
        m_curve->setNaValue(m_newHasNa, m_newNa);
}

// SetMultCurveDimName

PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::SetMultCurveDimName(
    const PdmSharedMultipleNumericCurve &curve, int dimension, const QString &name,
    PdmuUndoCommand *parent)
    : SetMultCurvePropertiesCommand(
          QCoreApplication::translate("QObject", "Atualização no nome da dimensão"), curve,
          dimension, parent),
      m_newName(name)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::SetMultCurveDimName");
    // The old name has to be taken before the first redo replaces it. An invalid dimension leaves
    // it unread, and undo then stops at the same check.
    if (isDimensionValid())
        m_oldName = m_curve->dimName(m_dimension);
}

PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::~SetMultCurveDimName()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::~SetMultCurveDimName");
}

void PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::undo");
    if (isDimensionValid())
        m_curve->setDimName(m_dimension, m_oldName);
}

void PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetMultCurveDimName::doRedo");
    Q_UNUSED(firstTime);
    if (isDimensionValid())
        m_curve->setDimName(m_dimension, m_newName);
}

// SetScrCurveScript

PdmuUpdCurvePropertiesCommand::SetScrCurveScript::SetScrCurveScript(
    const PdmSharedScriptedNumericCurve &curve, const QString &script, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QCoreApplication::translate("QObject", "Atualização de equação"), curve, script,
          [](const PdmSharedScriptedNumericCurve &t) { return t->script(); },
          [](const PdmSharedScriptedNumericCurve &t, const QString &v) { t->setScript(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    // Only the equation text is handled here. The symbols it may use are changed by a separate
    // step, SetScrCurveSymbols, so a change to both needs both commands.
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveScript::SetScrCurveScript");
}

// SetScrCurveSymbols

PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::SetScrCurveSymbols(
    const PdmSharedScriptedNumericCurve &curve, PdmDataManager *dataManager,
    const PdmScriptSymbolMap &symbols, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização de símbolos"), parent,
                      nullptr, 0),
      m_curve(curve),
      m_dataManager(dataManager),
      m_newSymbols(symbols)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::SetScrCurveSymbols");
    if (!m_curve)
        return;
    // Read before the first redo, which replaces the symbols.
    m_oldSymbols = m_curve->symbols();
    // Whether the group was there must also be noted now: once the new symbols are set, a group
    // made by them can't be told from one that existed before. Undo removes the group only when
    // this is false.
    m_hadSymbolGroup = m_curve->hasObjectAttributeGroup(
        QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName));
}

PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::~SetScrCurveSymbols()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::~SetScrCurveSymbols");
}

void PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::undo");
    if (!m_curve)
        return;
    // The old symbols go back in either case; only the removal of the group depends on what was
    // there at the start.
    m_curve->setSymbols(m_oldSymbols, m_dataManager);
    if (m_hadSymbolGroup)
        return;
    // The first symbols made the group: take it away again, keeping the object, so that a
    // redo gives back the same group rather than a new one.
    const QString name = QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName);
    // Setting the old symbols may leave no group behind, and then there is nothing to keep or to
    // remove.
    if (!m_curve->hasObjectAttributeGroup(name))
        return;
    // The reference must be taken before the removal, since afterwards the curve can no longer
    // give it by name. Holding it here keeps the object available for the next redo.
    m_createdGroup = m_curve->objectAttributeGroup(name);
    m_curve->removeObjectAttributeGroup(name, m_dataManager);
}

// The first run finds no kept group and just sets the symbols. After an undo that took the group
// away, it is attached again first and filled afterwards, so redo and undo can alternate any
// number of times with the same group object.
void PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols::doRedo");
    Q_UNUSED(firstTime);
    if (!m_curve)
        return;
    const QString name = QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName);
    // If the curve has meanwhile got a group under this name, that one stays and the kept one is
    // not attached, which avoids adding a second group under the same name.
    if (m_createdGroup && !m_curve->hasObjectAttributeGroup(name)) {
        // The undo removed the group through the data manager, so it is brought back there before
        // the curve refers to it again. Without a manager this step is left out and the group is
        // only attached.
        if (m_dataManager)
            m_dataManager->resurrectObject(m_createdGroup, false);
        m_curve->addObjectAttributeGroup(name, PdmBaseObjectHandle(m_createdGroup));
    }
    // From here on the curve holds the group, and the next undo fetches it afresh. Clearing also
    // keeps a stale object from being attached by a later redo.
    m_createdGroup.clear();
    // Must come after the group is back, otherwise the new symbols would make another group.
    m_curve->setSymbols(m_newSymbols, m_dataManager);
}

// PdmuUpdCurveTypeCommand

PdmuUpdCurveTypeCommand::PdmuUpdCurveTypeCommand(PdmDataManager *dataManager,
                                                 const PdmSharedCurve &oldCurve,
                                                 const PdmSharedCurve &newCurve,
                                                 PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Alteração de tipo"), parent,
                      nullptr, 0),
      m_dataManager(dataManager),
      m_group(oldCurve ? oldCurve->group() : PdmSharedCurveGroup()),
      m_oldCurve(oldCurve),
      m_newCurve(newCurve)
{
    // The group is taken from the old curve at construction and kept, because later the old curve
    // may be out of its group and could not be relied on to name it. A null old curve gives a null
    // group, which canSwap() rejects.
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::PdmuUpdCurveTypeCommand");
}

PdmuUpdCurveTypeCommand::~PdmuUpdCurveTypeCommand()
{
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::~PdmuUpdCurveTypeCommand");
}

// Precondition of swap(), asked by undo, redo and rowGroups() alike. The names must match because
// the new curve takes the old one's place under that name. They are compared on each call, so if
// just one of the curves is renamed later, the command does nothing in either direction.
bool PdmuUpdCurveTypeCommand::canSwap() const
{
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::canSwap");
    return m_dataManager && m_group && m_oldCurve && m_newCurve
        && m_oldCurve->name() == m_newCurve->name();
}

// Replaces one curve by the other in the kept group. There are no checks in here, so callers must
// ask canSwap() first. Both directions use it: redo goes from old to new, undo from new to old.
void PdmuUpdCurveTypeCommand::swap(const PdmSharedCurve &from, const PdmSharedCurve &to,
                                   bool resurrect)
{
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::swap");
    // Removal is by name and both curves share it, so it has to come before the add. The other way
    // round the group would hold two curves of one name and the call could not tell which is
    // meant.
    m_group->removeCurve(from->name(), m_dataManager);
    // A curve that an earlier swap removed through the data manager must be brought back there
    // before it joins the group again. The false argument is the same one used for the symbol
    // group.
    if (resurrect)
        m_dataManager->resurrectObject(to, false);
    m_group->addCurve(to, m_group, nullptr);
}

// Adds to the list without clearing it, so one list can gather the entries of several commands.
// Nothing is added when the swap itself would not run.
void PdmuUpdCurveTypeCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::rowGroups");
    if (canSwap())
        groups->append({m_group, m_newCurve});
}

void PdmuUpdCurveTypeCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::undo");
    // Undo follows a redo that removed the old curve, so this one always needs to be brought back.
    if (canSwap())
        swap(m_newCurve, m_oldCurve, true);
}

void PdmuUpdCurveTypeCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdCurveTypeCommand::doRedo");
    // On the first run the new curve has not been removed by this command yet, so it is only
    // added. On later runs the undo has removed it, and it is resurrected: redo passes false, undo
    // true, the next redo true.
    if (canSwap())
        swap(m_oldCurve, m_newCurve, !firstTime);
}
