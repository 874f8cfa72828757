/*
 * Represents one zone as a tree row whose text is read from the zone itself. Renaming goes through
 * an undoable command, and the zone's nameChanged signal brings changes made elsewhere, such as an
 * undo, back to the tree model.
 */
#include "projectTreeZoneItem.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "projectTreeModel.h"

ProjectTreeZoneItem::ProjectTreeZoneItem(const QSharedPointer<PdmZone> &zone, ProjectTreeModel *model,
                                         ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_zone(zone)
{
    CALL_STACK_SCOPE("ProjectTreeZoneItem::ProjectTreeZoneItem");
    addTag(QStringLiteral("ZoneData"));
    connect(zone.data(), &PdmZone::nameChanged, this, &ProjectTreeZoneItem::nameChanged);
}

int ProjectTreeZoneItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeZoneItem::itemType");
    return ZoneItemType;
}

QString ProjectTreeZoneItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeZoneItem::text");
    return m_zone->name();
}

bool ProjectTreeZoneItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeZoneItem::setName");
    // An unchanged name counts as success but pushes no command, so the undo history gains no
    // empty step.
    if (name == m_zone->name())
        return true;
    if (!isNameUnique(name))
        return false;
    // The flag must be up while the command is pushed, so that nameChanged() stays silent for a
    // rename started here, and down again afterwards, so that a later undo reaches the model.
    m_renaming = true;
    auto *command = new PdmuUpdGeneralPropertiesCommand::SetName<QSharedPointer<PdmZone>>(
        tr("Renomeação de zona"), name, m_zone);
    if (const PdmSharedWell well = m_zone->well())
        command->appendText(tr("em %1").arg(well->name()));
    PdmuUndoManager::instance()->pushCommand(command);
    m_renaming = false;
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeZoneItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeZoneItem::pdmObject");
    return m_zone;
}

void ProjectTreeZoneItem::nameChanged(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeZoneItem::nameChanged");
    if (!m_renaming)
        m_model->itemChanged(this);
}
