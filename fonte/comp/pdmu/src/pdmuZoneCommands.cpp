/*
 * Undoable commands that add a zone to a well, remove one, and change a zone's limits or unit.
 * Each acts in its constructor, and the first redo is skipped. Limits are checked before anything
 * is changed: a refusal is kept as text for the caller and leaves the command without effect.
 * Adding and removing hold the zone object themselves, so the same object can be given back to the
 * data manager and then to the well.
 */
#include "pdmuZoneCommands.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmWell.h"
#include "pdmuDeleteCommands.h"

#include <QCoreApplication>

namespace {

// Compares ids, not handles, so a different handle to the same zone counts as held. A well without
// zones gives false.
bool pdmuZoneCommandsWellHolds(const PdmSharedWell &well, PdmId id)
{
    CALL_STACK_SCOPE("pdmuZoneCommandsWellHolds");
    const QList<PdmZoneHandle> zones = well->zones();
    for (const PdmZoneHandle &zone : zones) {
        if (zone.id() == id)
            return true;
    }
    return false;
}

} // namespace

// PdmuAddZoneCommand

PdmuAddZoneCommand::PdmuAddZoneCommand(const QSharedPointer<PdmZone> &zone,
                                       const PdmSharedWell &well,
                                       const PdmSharedAttributeGroup &group,
                                       PdmDataManager *manager, PdmuUndoCommand *parent,
                                       QObject *widget)
    : PdmuUndoCommand(tr("Adição de zona"), parent, widget, 0),
      m_manager(manager),
      m_zone(zone),
      m_well(well),
      m_attributeGroup(group)
{
    CALL_STACK_SCOPE("PdmuAddZoneCommand::PdmuAddZoneCommand");
    // Undo of a zone the well held before would take away a zone this command never added.
    if (!m_zone || !m_well || pdmuZoneCommandsWellHolds(m_well, m_zone->id()))
        return;
    // An empty text means that the limits are accepted. Otherwise the constructor ends with
    // m_applied unset, and undo and redo do nothing.
    m_refusal = PdmZone::limitsRefusal(m_zone->name(), m_zone->first(), m_zone->last());
    if (!m_refusal.isEmpty())
        return;
    m_zone->setWell(m_well);
    m_well->addZone(PdmZoneHandle(m_zone), PdmSharedWell());
    m_zone->setAttributeGroup(PdmAttributeGroupHandle(m_attributeGroup));
    // Set only once every step is done. It also vouches for m_zone and m_well being non-null,
    // which is why undo and doRedo use them without a test.
    m_applied = true;
}

PdmuAddZoneCommand::~PdmuAddZoneCommand()
{
    CALL_STACK_SCOPE("PdmuAddZoneCommand::~PdmuAddZoneCommand");
}

QString PdmuAddZoneCommand::refusal() const
{
    CALL_STACK_SCOPE("PdmuAddZoneCommand::refusal");
    return m_refusal;
}

void PdmuAddZoneCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddZoneCommand::undo");
    if (m_applied)
        m_well->removeZone(PdmZoneHandle(m_zone), m_manager);
}

void PdmuAddZoneCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddZoneCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    // The manager gets the zone back before the well takes a handle to it. The zone and its links
    // to well and attribute group are not built anew: the object in m_zone is the one set up by
    // the constructor.
    if (m_manager)
        m_manager->resurrectObject(PdmSharedBaseObject(m_zone), false);
    m_well->addZone(PdmZoneHandle(m_zone), PdmSharedWell());
}

// PdmuDelZoneCommand

PdmuDelZoneCommand::PdmuDelZoneCommand(PdmDataManager *manager,
                                       const QSharedPointer<PdmZone> &zone,
                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Remoção de Zona"), parent, widget,
                      0),
      m_manager(manager),
      m_zone(zone),
      m_well(zone ? zone->well() : PdmSharedWell())
{
    CALL_STACK_SCOPE("PdmuDelZoneCommand::PdmuDelZoneCommand");
    // A null zone, or one without a well, leaves nothing to remove.
    if (m_well)
        removeRecordingPlace();
}

// Shared by the constructor and redo, so the position is taken afresh at each removal and fits the
// list as it then stands.
void PdmuDelZoneCommand::removeRecordingPlace()
{
    CALL_STACK_SCOPE("PdmuDelZoneCommand::removeRecordingPlace");
    m_position = -1;
    // An undo after a save writes the zone again: what of it is still only in the file is read.
    pdmuLoadSubtree(m_zone);
    // The place has to be found before the removal, after which the zone has no index. Removing B
    // from A, B, C records 1, and undo passes 1 to addZone. If the zone is not found the position
    // stays -1.
    const QList<PdmZoneHandle> zones = m_well->zones();
    for (int i = 0; i < zones.size(); ++i) {
        if (m_zone && zones.at(i).id() == m_zone->id())
            m_position = i;
    }
    m_applied = m_well->removeZone(PdmZoneHandle(m_zone), m_manager);
}

PdmuDelZoneCommand::~PdmuDelZoneCommand()
{
    CALL_STACK_SCOPE("PdmuDelZoneCommand::~PdmuDelZoneCommand");
}

void PdmuDelZoneCommand::undo()
{
    CALL_STACK_SCOPE("PdmuDelZoneCommand::undo");
    if (!m_applied)
        return;
    // The zone is known to the manager again before the well lists it.
    if (m_manager)
        m_manager->resurrectObject(PdmSharedBaseObject(m_zone), false);
    m_well->addZone(PdmZoneHandle(m_zone), PdmSharedWell(), m_position);
}

void PdmuDelZoneCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelZoneCommand::doRedo");
    if (firstTime || !m_applied)
        return;
    removeRecordingPlace();
    m_applied = true;
}

// SetLimits

PdmuUpdZonePropertiesCommand::SetLimits::SetLimits(const QSharedPointer<PdmZone> &zone,
                                                   double first, double last,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(tr("Ajuste dos limites de zona"), parent, widget, 0),
      m_zone(zone),
      m_newFirst(first),
      m_newLast(last)
{
    CALL_STACK_SCOPE("PdmuUpdZonePropertiesCommand::SetLimits::SetLimits");
    if (!m_zone)
        return;
    // The old limits are read before setLimits replaces them, for undo to return to.
    m_oldFirst = m_zone->first();
    m_oldLast = m_zone->last();
    m_refusal = PdmZone::limitsRefusal(m_zone->name(), m_newFirst, m_newLast);
    if (!m_refusal.isEmpty()) {
        // Dropping the zone makes a refused command inert: undo and doRedo both test m_zone, so no
        // separate flag is needed. The reason stays readable through refusal().
        m_zone.clear();
        return;
    }
    m_zone->setLimits(m_newFirst, m_newLast);
}

QString PdmuUpdZonePropertiesCommand::SetLimits::refusal() const
{
    CALL_STACK_SCOPE("PdmuUpdZonePropertiesCommand::SetLimits::refusal");
    return m_refusal;
}

PdmuUpdZonePropertiesCommand::SetLimits::~SetLimits()
{
    CALL_STACK_SCOPE("PdmuUpdZonePropertiesCommand::SetLimits::~SetLimits");
}

void PdmuUpdZonePropertiesCommand::SetLimits::undo()
{
    CALL_STACK_SCOPE("PdmuUpdZonePropertiesCommand::SetLimits::undo");
    if (m_zone)
        m_zone->setLimits(m_oldFirst, m_oldLast);
}

void PdmuUpdZonePropertiesCommand::SetLimits::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdZonePropertiesCommand::SetLimits::doRedo");
    // Sets the limits without asking limitsRefusal again; a command that still has its zone passed
    // that check when it was built.
    if (!firstTime && m_zone)
        m_zone->setLimits(m_newFirst, m_newLast);
}

// SetUnit

PdmuUpdZonePropertiesCommand::SetUnit::SetUnit(const QSharedPointer<PdmZone> &zone,
                                               const Unit &unit, PdmuUndoCommand *parent,
                                               QObject *widget)
    : PdmuSetPropertyCommand(
          tr("Ajuste de unidade de zona"), zone, unit,
          [](const QSharedPointer<PdmZone> &t) { return t->unit(); },
          [](const QSharedPointer<PdmZone> &t, const Unit &v) { t->setUnit(v); },
          PdmuApplyWhen::OnBuild, parent, widget)
{
    // The base command does all the work through the getter and setter given above. The limits are
    // not read or saved here, so undo hands back the unit alone.
    CALL_STACK_SCOPE("PdmuUpdZonePropertiesCommand::SetUnit::SetUnit");
}
