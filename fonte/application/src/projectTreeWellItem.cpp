/*
 * Shows one well as a tree node with its curve groups first, followed by the zone, image, marker
 * and layer folders. Children are built on demand by loadChildren(), and signals from the well
 * report later changes to its name, symbol and groups. The number of visible folder types, taken
 * at construction, is used both to answer hasChildren() early and to work out the count passed on
 * when a group is added. Renames go through the undo manager under the m_renaming flag.
 */
#include "projectTreeWellItem.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuWellSymbol.h"
#include "project.h"
#include "projectTreeCurveGroupItem.h"
#include "projectTreeImageRootItem.h"
#include "projectTreeMarkerRootItem.h"
#include "projectTreeModel.h"
#include "projectTreeZoneGroupItem.h"

#include <QColor>

ProjectTreeWellItem::ProjectTreeWellItem(Project *project, const PdmSharedWell &well,
                                         ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_project(project), m_well(well)
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::ProjectTreeWellItem");
    // Counts the folder types the model shows; with two of the four hidden, the count is 2. The
    // list has to match the folders appended in loadChildren(), since hasChildren() and
    // groupAdded() rely on the number.
    for (int kind : {ZoneGroupItemType, ImageRootItemType, MarkerRootItemType, LayerRootItemType}) {
        if (model->isTypeVisible(kind))
            ++m_staticFolderCount;
    }
    connect(well.data(), &PdmWell::nameChanged, this, &ProjectTreeWellItem::nameChanged);
    connect(well.data(), &PdmWell::reclassificationChanged, this, &ProjectTreeWellItem::reclassificationChanged);
    connect(well.data(), &PdmWell::curveGroupAdded, this, &ProjectTreeWellItem::groupAdded);
    connect(well.data(), &PdmWell::curveGroupRemoved, this, &ProjectTreeWellItem::groupRemoved);
}

int ProjectTreeWellItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::itemType");
    return WellItemType;
}

QString ProjectTreeWellItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::text");
    return m_well->name();
}

QIcon ProjectTreeWellItem::icon() const
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::icon");
    // The symbol is looked up from the current reclassification on each call, so
    // reclassificationChanged() only has to notify the model.
    return QIcon(PdmuWellSymbol::pixmapForName(m_well->reclassification(), Qt::black, 18));
}

bool ProjectTreeWellItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    // One visible folder is enough to report children, even for a well without curve groups. The
    // groups are consulted only when all four folder types are hidden.
    if (m_staticFolderCount != 0)
        return true;
    return m_model->isTypeVisible(CurveGroupItemType) && !m_well->curveGroups().isEmpty();
}

bool ProjectTreeWellItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::loadChildren");
    // Without this guard, a second call would append the groups and folders again.
    if (m_insertingChild || m_childrenLoaded)
        return true;
    const QList<PdmCurveGroupHandle> handles = m_well->curveGroups();
    int counted = 0;
    QString firstError;
    for (const PdmCurveGroupHandle &handle : handles) {
        const PdmSharedCurveGroup group = handle.data();
        // A group that cannot be loaded does not stop the others. Only the first error text is
        // kept, for the report at the end.
        if (!group) {
            if (firstError.isEmpty())
                firstError = handle.loadError();
            continue;
        }
        // Groups with a valid "datatype" attribute get no item here and raise no error.
        if (group->objectAttribute(QStringLiteral("datatype")).isValid())
            continue;
        appendAcceptedChild(new ProjectTreeCurveGroupItem(group, m_model, this));
        ++counted;
    }
    appendAcceptedChild(new ProjectTreeZoneGroupItem(m_well, m_model, this));
    appendAcceptedChild(new ProjectTreeImageRootItem(m_project, m_model, this));
    appendAcceptedChild(ProjectTreeMarkerRootItem::markerFolder(m_project, m_model, this));
    appendAcceptedChild(ProjectTreeMarkerRootItem::layerFolder(m_project, m_model, this));
    // The folders stay when a group failed; the datatype groups count as neither.
    if (!firstError.isEmpty())
        return reportLoadErrors(int(handles.size()), counted, firstError);
    return true;
}

bool ProjectTreeWellItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::setName");
    if (name == m_well->name())
        return true;
    // Signals arriving during the push find the flag set, so nameChanged() stays quiet; name
    // changes after it is cleared are announced to the model.
    m_renaming = true;
    PdmuUndoManager::instance()->pushCommand(
        new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedWell>(QObject::tr("Renomeação de poço"), name, m_well));
    m_renaming = false;
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeWellItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::pdmObject");
    return m_well;
}

PdmSharedWell ProjectTreeWellItem::well() const
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::well");
    return m_well;
}

void ProjectTreeWellItem::nameChanged(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::nameChanged");
    if (!m_renaming)
        m_model->itemChanged(this);
}

void ProjectTreeWellItem::reclassificationChanged()
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::reclassificationChanged");
    m_model->itemChanged(this);
}

void ProjectTreeWellItem::groupAdded(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::groupAdded");
    // The count covers groups and visible folders together, because both are children of this
    // node: 3 groups and 2 folders give 5.
    addHandle(handle, int(m_well->curveGroups().size()) + m_staticFolderCount, [this](const PdmSharedCurveGroup &group) {
        return new ProjectTreeCurveGroupItem(group, m_model, this);
    });
}

void ProjectTreeWellItem::groupRemoved(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("ProjectTreeWellItem::groupRemoved");
    // The child is identified by the id in the handle, so the removed group does not have to be
    // loaded.
    removeAnnounced(handle.id());
}
