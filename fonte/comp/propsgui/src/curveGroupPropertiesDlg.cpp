/*
 * Builds the properties dialog for one or several curve groups and routes its hooks to the pages.
 * The constructor makes sure of the origins, collects the attribute groups and then creates the
 * three pages, which receive the same undo command or the groups to show. On apply, the pages add
 * their steps to that command, and afterApply adds the saving of new attribute groups last.
 */
#include "curveGroupPropertiesDlg.h"

#include "callStack.h"
#include "curveGroupPropertiesWidget.h"
#include "originWidget.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmuTexts.h"
#include "project.h"


CurveGroupPropertiesDlg::CurveGroupPropertiesDlg(Project *project, const QList<PdmSharedCurveGroup> &curveGroups,
                                                 QWidget *parent, Qt::WindowFlags flags)
    : PropertiesDlg(parent, flags), m_project(project), m_curveGroups(curveGroups)
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::CurveGroupPropertiesDlg");
    if (!m_curveGroups.isEmpty())
        command->appendText(PdmuCurveGroupFullName(m_curveGroups.first()) +
                            (m_curveGroups.size() > 1 ? tr(" e outros") : QString()));
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    if (!dm || m_curveGroups.isEmpty())
        return;
    // All groups are tested before a page is built. The origins must exist before the collection
    // below, which would otherwise return null entries for owners without one.
    for (const PdmSharedCurveGroup &group : m_curveGroups) {
        if (!group || !group->index() || !ensureOrigin(dm, group))
            return;
    }
    QList<PdmSharedAttributeGroup> groups;
    QStringList names;
    QList<PdmSharedOrigin> origins;
    collectAttributeGroups(dm, m_curveGroups, &m_newAttrGroups, &groups, &names, &origins);
    generalPage = new CurveGroupPropertiesWidget(m_project, m_curveGroups, command, this);
    buildAttributesPage(m_project, groups, names);
    originPage = new OriginWidget(origins, command, this);
}

CurveGroupPropertiesDlg::~CurveGroupPropertiesDlg()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::~CurveGroupPropertiesDlg");
}

CurveGroupPropertiesWidget *CurveGroupPropertiesDlg::curveGroupPage() const
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::curveGroupPage");
    return qobject_cast<CurveGroupPropertiesWidget *>(generalPage);
}

void CurveGroupPropertiesDlg::applyGeneral()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::applyGeneral");
    if (CurveGroupPropertiesWidget *page = curveGroupPage())
        page->applyProperties();
}

bool CurveGroupPropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::checkGeneral");
    CurveGroupPropertiesWidget *page = curveGroupPage();
    // Without a general page the check fails and error stays untouched.
    return page && page->checkProperties(error);
}

void CurveGroupPropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::applyAttributes");
    applyAttributesPage();
}

void CurveGroupPropertiesDlg::afterApply()
{
    CALL_STACK_SCOPE("CurveGroupPropertiesDlg::afterApply");
    // No child command means the pages changed nothing, so the new groups stay unattached and an
    // untouched OK creates no step for them.
    if (command->childCount() > 0 && m_project)
        new PropertiesUtils::SaveAttrGroupsCommand(m_project->dataManager(), m_newAttrGroups, command);
}
