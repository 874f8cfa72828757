/*
 * Assembles the properties dialog for one or several wells and gathers the changes of its pages as
 * children of one shared undo command. The constructor prepares origins and attribute groups and
 * then builds the pages; the check methods validate them, and the apply methods let each page add
 * its own commands. Attribute groups collected as new are kept in m_newAttrGroups and get a saving
 * command only if the shared command has children. The geometry page exists only when a single
 * well is edited.
 */
#include "wellPropertiesDlg.h"

#include "callStack.h"
#include "datumReferenceWidget.h"
#include "originWidget.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "project.h"
#include "wellGeometry.h"
#include "wellPropertiesWidget.h"

#include <QTabWidget>


WellPropertiesDlg::SaveWellsAttrGroupsCommand::SaveWellsAttrGroupsCommand(PdmDataManager *dataManager,
                                                                         const QList<WellAttrGroupPair> &pairs,
                                                                         PdmuUndoCommand *parent)
    : PropertiesAttrGroupsSave(dataManager, pairsOf(pairs), parent)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::SaveWellsAttrGroupsCommand::SaveWellsAttrGroupsCommand");
}

// Lets the base class compare or look up an owner's current group by id; an owner that is not a
// well yields PdmId(1).
PdmId WellPropertiesDlg::SaveWellsAttrGroupsCommand::ownerGroupId(const PdmSharedObject &owner) const
{
    CALL_STACK_SCOPE("WellPropertiesDlg::SaveWellsAttrGroupsCommand::ownerGroupId");
    const PdmSharedWell well = owner.objectCast<PdmWell>();
    return well ? well->globalAttributeGroup().id() : PdmId(1);
}

void WellPropertiesDlg::SaveWellsAttrGroupsCommand::attach(const PdmSharedObject &owner,
                                                           const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::SaveWellsAttrGroupsCommand::attach");
    if (const PdmSharedWell well = owner.objectCast<PdmWell>())
        well->setGlobalAttributeGroup(PdmAttributeGroupHandle(group));
}

// The well is given an empty handle before the group leaves the data manager, so it does not go on
// referring to a removed group.
void WellPropertiesDlg::SaveWellsAttrGroupsCommand::detach(const PdmSharedObject &owner,
                                                           const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::SaveWellsAttrGroupsCommand::detach");
    if (const PdmSharedWell well = owner.objectCast<PdmWell>())
        well->setGlobalAttributeGroup(PdmAttributeGroupHandle());
    if (m_dataManager)
        m_dataManager->removeObject(group);
}

// Returns early, with no pages built, when there is no data manager, the list is empty, or a well
// is null or cannot be given an origin. The other methods therefore test their page pointers
// before use.
WellPropertiesDlg::WellPropertiesDlg(Project *project, const QList<PdmSharedWell> &wells, QWidget *parent,
                                     Qt::WindowFlags flags)
    : PropertiesDlg(parent, flags), m_project(project), m_wells(wells)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::WellPropertiesDlg");
    if (!m_wells.isEmpty()) {
        const PdmSharedWell &first = m_wells.first();
        // The command text names the first well only; with wells A, B and C it gains "A e outros".
        command->appendText((first ? first->name() : QString()) + (m_wells.size() > 1 ? tr(" e outros") : QString()));
    }
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    if (!dm || m_wells.isEmpty())
        return;
    // All origins are ensured before any page is built, because the origin page works on the
    // origins gathered from these wells below.
    for (const PdmSharedWell &well : m_wells) {
        if (!well || !ensureOrigin(dm, well))
            return;
    }
    generalPage = new WellPropertiesWidget(m_project, m_wells, command, this);
    QList<PdmSharedAttributeGroup> groups;
    QStringList names;
    QList<PdmSharedOrigin> origins;
    collectAttributeGroups(dm, m_wells, &m_newAttrGroups, &groups, &names, &origins);
    buildAttributesPage(m_project, groups, names);
    originPage = new OriginWidget(origins, command, this);
    datumPage = new DatumReferenceWidget(m_wells, command, this);
    if (m_wells.size() == 1)
        m_geometryPage = new WellGeometry(m_project, m_wells.first(), this);
}

WellPropertiesDlg::~WellPropertiesDlg()
{
    CALL_STACK_SCOPE("WellPropertiesDlg::~WellPropertiesDlg");
}

WellPropertiesWidget *WellPropertiesDlg::wellPage() const
{
    CALL_STACK_SCOPE("WellPropertiesDlg::wellPage");
    return qobject_cast<WellPropertiesWidget *>(generalPage);
}

void WellPropertiesDlg::applyGeneral()
{
    CALL_STACK_SCOPE("WellPropertiesDlg::applyGeneral");
    if (WellPropertiesWidget *page = wellPage())
        page->applyProperties();
}

// Without a general page this returns false, so a dialog whose construction stopped early does not
// pass the check.
bool WellPropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::checkGeneral");
    WellPropertiesWidget *page = wellPage();
    return page && page->checkProperties(error);
}

void WellPropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("WellPropertiesDlg::applyAttributes");
    applyAttributesPage();
}

// Stops at the first failure: the datum page, then checkWell(), then the base class's own checks.
// The error therefore describes one stage at a time.
bool WellPropertiesDlg::checkData(QString &error)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::checkData");
    if (datumPage && !datumPage->validate(error))
        return false;
    return checkWell(error) && PropertiesDlg::checkData(error);
}

// Accepts whatever was entered and leaves the error text alone; it marks the point between the
// datum check and the base class's checks.
bool WellPropertiesDlg::checkWell(QString &)
{
    CALL_STACK_SCOPE("WellPropertiesDlg::checkWell");
    return true;
}

// The child count tells whether an edit was recorded. With none, no saving command is added, so
// the command stays empty instead of holding only new attribute groups.
void WellPropertiesDlg::afterApply()
{
    CALL_STACK_SCOPE("WellPropertiesDlg::afterApply");
    if (command->childCount() > 0 && m_project)
        new SaveWellsAttrGroupsCommand(m_project->dataManager(), m_newAttrGroups, command);
}

// The constructor creates the page, but it becomes a tab only here.
void WellPropertiesDlg::addExtraPages()
{
    CALL_STACK_SCOPE("WellPropertiesDlg::addExtraPages");
    if (m_geometryPage)
        propertiesTab->addTab(m_geometryPage, tr("Geometria"));
}

// Passing the shared command as parent makes the geometry edits part of the same undo step as the
// other pages.
void WellPropertiesDlg::applyExtra()
{
    CALL_STACK_SCOPE("WellPropertiesDlg::applyExtra");
    if (m_geometryPage)
        m_geometryPage->apply(command);
}
