/*
 * Undoable edits of a well's datum values, reclassification, position, projection and global
 * attribute group. Nearly all of them are only a constructor that hands a generic property command
 * the new value, a getter for the old one and a setter; the keyed ones add a property key and a
 * callback that emits a signal, or null for none. The attribute group command is written out in
 * full, because it also has to take the group out of the data manager and bring it back.
 */
#include "pdmuWellCommands.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"

#include <QObject>

namespace {

// One label shared by the datum commands, so that they read alike in the undo history. It is
// translated at each call and therefore follows the language in use when the command is built.
QString pdmuWellDatumText()
{
    CALL_STACK_SCOPE("pdmuWellDatumText");
    return QObject::tr("Ateração de datum do poço");
}

// What the setters of the heights and their units announce.
void pdmuWellDatumRemoved(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("pdmuWellDatumRemoved");
    // A free function may emit this because Qt declares signals as public members.
    emit well->datumChanged();
}

// Turns a reader with two output pointers into a plain getter that returns the height. The member
// function is a template argument, so each instance is an ordinary function without captures, and
// the parameter type selects the right overload of names such as rotaryTable. The well is
// dereferenced untested and must not be null.
template <bool (PdmWell::*read)(double *, Unit *) const>
double pdmuWellDatumHeight(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("pdmuWellDatumHeight");
    // The bool result of the reader is dropped, so a reader that writes nothing leaves 0.0 as the
    // old height. The unit is not asked for.
    double value = 0.0;
    ((*well).*read)(&value, nullptr);
    return value;
}

// Counterpart of the height getter, using the same reader with the height left out. If nothing is
// written, the default Unit is returned.
template <bool (PdmWell::*read)(double *, Unit *) const>
Unit pdmuWellDatumUnit(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("pdmuWellDatumUnit");
    Unit unit;
    ((*well).*read)(nullptr, &unit);
    return unit;
}

} // namespace

// The key, getter and setter must all concern the same property: the getter supplies the value
// that undo returns to, and the key identifies the property to the base command.
PdmuUpdWellDatum::IsLand::IsLand(const PdmSharedWell &well, const bool &isLand,
                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::isLandKey(), isLand,
          [](const PdmSharedWell &w) { return w->isLand(); },
          [](const PdmSharedWell &w, const bool &v) { w->setIsLand(v); }, pdmuWellDatumRemoved,
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::IsLand::IsLand");
}

// Only the number is handed over, without a unit. The unit has its own key and command, so
// changing both takes two commands, which can share a parent to be undone together.
PdmuUpdWellDatum::rotaryTable::rotaryTable(const PdmSharedWell &well, const double &height,
                                           PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::rotaryTableKey(), height,
          pdmuWellDatumHeight<&PdmWell::rotaryTable>,
          [](const PdmSharedWell &w, const double &v) { w->setRotaryTable(v); },
          pdmuWellDatumRemoved, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTable::rotaryTable");
}

// The address in the template argument is that of the well's reader, not of this class, although
// both bear the same name.
PdmuUpdWellDatum::bathymetry::bathymetry(const PdmSharedWell &well, const double &depth,
                                         PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::bathymetryKey(), depth,
          pdmuWellDatumHeight<&PdmWell::bathymetry>,
          [](const PdmSharedWell &w, const double &v) { w->setBathymetry(v); },
          pdmuWellDatumRemoved, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetry::bathymetry");
}

// The class says level where the well says elevation; key, reader and setter all belong to
// groundElevation.
PdmuUpdWellDatum::groundLevel::groundLevel(const PdmSharedWell &well, const double &elevation,
                                           PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::groundElevationKey(), elevation,
          pdmuWellDatumHeight<&PdmWell::groundElevation>,
          [](const PdmSharedWell &w, const double &v) { w->setGroundElevation(v); },
          pdmuWellDatumRemoved, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevel::groundLevel");
}

// The working datum announces nothing, neither set nor taken away.
PdmuUpdWellDatum::workDatum::workDatum(const PdmSharedWell &well,
                                       const PdmDepthVisualizationMode &mode,
                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::workDatumKey(), mode,
          [](const PdmSharedWell &w) {
              // Starts as a default mode and is filled through the pointer. The result of
              // workDatum is not looked at, so the default is what remains if nothing is written.
              PdmDepthVisualizationMode old;
              w->workDatum(&old);
              return old;
          },
          [](const PdmSharedWell &w, const PdmDepthVisualizationMode &v) { w->setWorkDatum(v); },
          nullptr, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::workDatum::workDatum");
}

// Carries a Unit alone. The height is neither read nor saved here, so undo hands the well its old
// unit and no number.
PdmuUpdWellDatum::rotaryTableUnit::rotaryTableUnit(const PdmSharedWell &well, const Unit &unit,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::rotaryTableUnitKey(), unit,
          pdmuWellDatumUnit<&PdmWell::rotaryTable>,
          [](const PdmSharedWell &w, const Unit &v) { w->setRotaryTableUnit(v); },
          pdmuWellDatumRemoved, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTableUnit::rotaryTableUnit");
}

PdmuUpdWellDatum::bathymetryUnit::bathymetryUnit(const PdmSharedWell &well, const Unit &unit,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::bathymetryUnitKey(), unit,
          pdmuWellDatumUnit<&PdmWell::bathymetry>,
          [](const PdmSharedWell &w, const Unit &v) { w->setBathymetryUnit(v); },
          pdmuWellDatumRemoved, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetryUnit::bathymetryUnit");
}

PdmuUpdWellDatum::groundLevelUnit::groundLevelUnit(const PdmSharedWell &well, const Unit &unit,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuSetKeyedPropertyCommand(
          pdmuWellDatumText(), well, PdmWell::groundElevationUnitKey(), unit,
          pdmuWellDatumUnit<&PdmWell::groundElevation>,
          [](const PdmSharedWell &w, const Unit &v) { w->setGroundElevationUnit(v); },
          pdmuWellDatumRemoved, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevelUnit::groundLevelUnit");
}

// The empty text gives the command no label of its own; one has to come from a parent command. No
// widget is passed either.
PdmuUpdWellPropertiesCommand::SetReclassification::SetReclassification(
    const PdmSharedWell &well, const QString &reclassification, PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), well, reclassification,
          [](const PdmSharedWell &t) { return t->reclassification(); },
          [](const PdmSharedWell &t, const QString &v) { t->setReclassification(v); },
          PdmuApplyWhen::EveryRedo, parent)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetReclassification::SetReclassification");
}

// Both coordinates travel as one QPointF, so a single setPos call moves the well and a single undo
// restores x and y together. Two separate commands would pass through a half-moved position.
PdmuUpdWellPropertiesCommand::SetPos::SetPos(const PdmSharedWell &well, double x, double y,
                                             PdmuUndoCommand *parent)
    : PdmuSetPropertyCommand(
          QString(), well, QPointF(x, y),
          [](const PdmSharedWell &t) { return QPointF(t->x(), t->y()); },
          [](const PdmSharedWell &t, const QPointF &v) { t->setPos(v.x(), v.y()); },
          PdmuApplyWhen::EveryRedo, parent)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetPos::SetPos");
}

// Unlike the other properties in this group it is stored under a key, and its callback emits
// projectionChanged instead of datumChanged.
PdmuUpdWellPropertiesCommand::SetProjection::SetProjection(const PdmSharedWell &well,
                                                           const QString &projection,
                                                           PdmuUndoCommand *parent)
    : PdmuSetKeyedPropertyCommand(
          QString(), well, PdmWell::projectionKey(), projection,
          [](const PdmSharedWell &t) { return t->projection(); },
          [](const PdmSharedWell &t, const QString &v) { t->setProjection(v); },
          [](const PdmSharedWell &t) { emit t->projectionChanged(); }, parent)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetProjection::SetProjection");
}

// Attaches the group at once and remembers the one it replaces. With a null well or group nothing
// happens, and undo and doRedo repeat that test, so the command stays without effect.
PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::AddGlobalAttrGroup(
    PdmDataManager *dataManager, const PdmSharedWell &well, const PdmSharedAttributeGroup &group,
    PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_dataManager(dataManager),
      m_well(well),
      m_group(group)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::AddGlobalAttrGroup");
    if (!m_well || !m_group)
        return;
    // Read before the next line replaces it; afterwards the well would return the new group as its
    // previous one.
    m_previous = m_well->globalAttributeGroup();
    m_well->setGlobalAttributeGroup(PdmAttributeGroupHandle(m_group));
}

PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::~AddGlobalAttrGroup()
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::~AddGlobalAttrGroup");
}

void PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::undo()
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::undo");
    // If the well already had this very group, undo must not touch it: removing it from the data
    // manager would take away a group that was there before the command. The null test on m_group
    // has to precede the call to id().
    if (!m_well || !m_group || m_previous.id() == m_group->id())
        return;
    // The well is turned back to the old group first, so it does not refer to the new one when
    // that is removed. m_group keeps the object for a later redo.
    m_well->setGlobalAttributeGroup(m_previous);
    if (m_dataManager)
        m_dataManager->removeObject(m_group);
}

void PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::doRedo");
    if (firstTime || !m_well || !m_group || m_previous.id() == m_group->id())
        return;
    // The reverse order of undo: the group is back in the data manager before the well refers to
    // it. Without a data manager, undo and redo only exchange the handle.
    if (m_dataManager)
        m_dataManager->resurrectObject(m_group, false);
    m_well->setGlobalAttributeGroup(PdmAttributeGroupHandle(m_group));
}
