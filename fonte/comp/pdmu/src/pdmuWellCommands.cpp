#include "pdmuWellCommands.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"

#include <QObject>

PdmuUpdWellDatum::Base::Base(const PdmSharedWell &well, const QString &key,
                             PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QObject::tr("Ateração de datum do poço"), parent, widget, 0),
      m_well(well),
      m_key(key),
      m_existed(well && well->hasObjectAttribute(key))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::Base::Base");
}

PdmuUpdWellDatum::Base::~Base()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::Base::~Base");
}

void PdmuUpdWellDatum::Base::redo()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::Base::redo");
    if (m_well)
        write(true);
    // Clears the first-time flag; a datum command has no children.
    PdmuUndoCommand::redo();
}

void PdmuUpdWellDatum::Base::undo()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::Base::undo");
    if (!m_well)
        return;
    if (m_existed) {
        write(false);
        return;
    }
    // The well had no such value: it must not come back as a value that was never entered.
    if (!m_well->hasObjectAttribute(m_key))
        return;
    m_well->removeObjectAttribute(m_key);
    if (m_key != PdmWell::workDatumKey())
        emit m_well->datumChanged();
}

PdmuUpdWellDatum::IsLand::IsLand(const PdmSharedWell &well, const bool &isLand,
                                 PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::isLandKey(), parent, widget),
      m_new(isLand),
      m_old(well ? well->isLand() : false)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::IsLand::IsLand");
}

PdmuUpdWellDatum::IsLand::~IsLand()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::IsLand::~IsLand");
}

void PdmuUpdWellDatum::IsLand::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::IsLand::write");
    m_well->setIsLand(newValue ? m_new : m_old);
}

namespace {

double pdmuWellCommandsHeight(const PdmSharedWell &well,
                              bool (PdmWell::*read)(double *, Unit *) const)
{
    CALL_STACK_SCOPE("pdmuWellCommandsHeight");
    double value = 0.0;
    if (well)
        ((*well).*read)(&value, nullptr);
    return value;
}

Unit pdmuWellCommandsUnit(const PdmSharedWell &well, bool (PdmWell::*read)(double *, Unit *) const)
{
    CALL_STACK_SCOPE("pdmuWellCommandsUnit");
    Unit unit;
    if (well)
        ((*well).*read)(nullptr, &unit);
    return unit;
}

} // namespace

PdmuUpdWellDatum::rotaryTable::rotaryTable(const PdmSharedWell &well, const double &height,
                                           PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::rotaryTableKey(), parent, widget),
      m_new(height),
      m_old(pdmuWellCommandsHeight(well, &PdmWell::rotaryTable))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTable::rotaryTable");
}

PdmuUpdWellDatum::rotaryTable::~rotaryTable()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTable::~rotaryTable");
}

void PdmuUpdWellDatum::rotaryTable::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTable::write");
    m_well->setRotaryTable(newValue ? m_new : m_old);
}

PdmuUpdWellDatum::bathymetry::bathymetry(const PdmSharedWell &well, const double &depth,
                                         PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::bathymetryKey(), parent, widget),
      m_new(depth),
      m_old(pdmuWellCommandsHeight(well, &PdmWell::bathymetry))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetry::bathymetry");
}

PdmuUpdWellDatum::bathymetry::~bathymetry()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetry::~bathymetry");
}

void PdmuUpdWellDatum::bathymetry::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetry::write");
    m_well->setBathymetry(newValue ? m_new : m_old);
}

PdmuUpdWellDatum::groundLevel::groundLevel(const PdmSharedWell &well, const double &elevation,
                                           PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::groundElevationKey(), parent, widget),
      m_new(elevation),
      m_old(pdmuWellCommandsHeight(well, &PdmWell::groundElevation))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevel::groundLevel");
}

PdmuUpdWellDatum::groundLevel::~groundLevel()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevel::~groundLevel");
}

void PdmuUpdWellDatum::groundLevel::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevel::write");
    m_well->setGroundElevation(newValue ? m_new : m_old);
}

PdmuUpdWellDatum::workDatum::workDatum(const PdmSharedWell &well,
                                       const PdmDepthVisualizationMode &mode,
                                       PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::workDatumKey(), parent, widget),
      m_new(mode)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::workDatum::workDatum");
    if (well)
        well->workDatum(&m_old);
}

PdmuUpdWellDatum::workDatum::~workDatum()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::workDatum::~workDatum");
}

void PdmuUpdWellDatum::workDatum::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::workDatum::write");
    m_well->setWorkDatum(newValue ? m_new : m_old);
}

PdmuUpdWellDatum::rotaryTableUnit::rotaryTableUnit(const PdmSharedWell &well, const Unit &unit,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::rotaryTableUnitKey(), parent, widget),
      m_new(unit),
      m_old(pdmuWellCommandsUnit(well, &PdmWell::rotaryTable))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTableUnit::rotaryTableUnit");
}

PdmuUpdWellDatum::rotaryTableUnit::~rotaryTableUnit()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTableUnit::~rotaryTableUnit");
}

void PdmuUpdWellDatum::rotaryTableUnit::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::rotaryTableUnit::write");
    m_well->setRotaryTableUnit(newValue ? m_new : m_old);
}

PdmuUpdWellDatum::bathymetryUnit::bathymetryUnit(const PdmSharedWell &well, const Unit &unit,
                                                 PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::bathymetryUnitKey(), parent, widget),
      m_new(unit),
      m_old(pdmuWellCommandsUnit(well, &PdmWell::bathymetry))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetryUnit::bathymetryUnit");
}

PdmuUpdWellDatum::bathymetryUnit::~bathymetryUnit()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetryUnit::~bathymetryUnit");
}

void PdmuUpdWellDatum::bathymetryUnit::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::bathymetryUnit::write");
    m_well->setBathymetryUnit(newValue ? m_new : m_old);
}

PdmuUpdWellDatum::groundLevelUnit::groundLevelUnit(const PdmSharedWell &well, const Unit &unit,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : Base(well, PdmWell::groundElevationUnitKey(), parent, widget),
      m_new(unit),
      m_old(pdmuWellCommandsUnit(well, &PdmWell::groundElevation))
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevelUnit::groundLevelUnit");
}

PdmuUpdWellDatum::groundLevelUnit::~groundLevelUnit()
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevelUnit::~groundLevelUnit");
}

void PdmuUpdWellDatum::groundLevelUnit::write(bool newValue)
{
    CALL_STACK_SCOPE("PdmuUpdWellDatum::groundLevelUnit::write");
    m_well->setGroundElevationUnit(newValue ? m_new : m_old);
}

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

PdmuUpdWellPropertiesCommand::SetPos::SetPos(const PdmSharedWell &well, double x, double y,
                                             PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_well(well),
      m_oldX(well ? well->x() : 0.0),
      m_oldY(well ? well->y() : 0.0),
      m_newX(x),
      m_newY(y)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetPos::SetPos");
}

PdmuUpdWellPropertiesCommand::SetPos::~SetPos()
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetPos::~SetPos");
}

void PdmuUpdWellPropertiesCommand::SetPos::undo()
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetPos::undo");
    if (m_well)
        m_well->setPos(m_oldX, m_oldY);
}

void PdmuUpdWellPropertiesCommand::SetPos::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetPos::doRedo");
    Q_UNUSED(firstTime);
    if (m_well)
        m_well->setPos(m_newX, m_newY);
}

PdmuUpdWellPropertiesCommand::SetProjection::SetProjection(const PdmSharedWell &well,
                                                           const QString &projection,
                                                           PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent, nullptr, 0),
      m_well(well),
      m_old(well ? well->projection() : QString()),
      m_new(projection),
      m_existed(well && well->hasObjectAttribute(PdmWell::projectionKey()))
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetProjection::SetProjection");
}

PdmuUpdWellPropertiesCommand::SetProjection::~SetProjection()
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetProjection::~SetProjection");
}

void PdmuUpdWellPropertiesCommand::SetProjection::undo()
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetProjection::undo");
    if (!m_well)
        return;
    if (m_existed || !m_well->hasObjectAttribute(PdmWell::projectionKey())) {
        m_well->setProjection(m_old);
        return;
    }
    m_well->removeObjectAttribute(PdmWell::projectionKey());
    emit m_well->projectionChanged();
}

void PdmuUpdWellPropertiesCommand::SetProjection::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::SetProjection::doRedo");
    Q_UNUSED(firstTime);
    if (m_well)
        m_well->setProjection(m_new);
}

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
    if (!m_well || !m_group || m_previous.id() == m_group->id())
        return;
    m_well->setGlobalAttributeGroup(m_previous);
    if (m_dataManager)
        m_dataManager->removeObject(m_group);
}

void PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup::doRedo");
    if (firstTime || !m_well || !m_group || m_previous.id() == m_group->id())
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(m_group, false);
    m_well->setGlobalAttributeGroup(PdmAttributeGroupHandle(m_group));
}
