/*
 * Builds the property dialog for one or more selected curves and ties its pages to a shared undo
 * command. The constructor makes a general page, an attributes page for the groups that own the
 * curves and an origin page, plus an equation editor when the selection is a single scripted
 * curve. The check methods validate the pages, and the apply methods let them add their changes to
 * the command. afterApply() depends on those changes being there already, because it looks at
 * whether the command has children.
 */
#include "curvePropertiesDlg.h"

#include "attributeEditorWidget.h"
#include "callStack.h"
#include "numberSeparatorDlg.h"
#include "originWidget.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmuTexts.h"
#include "project.h"
#include "scriptedCurveDefWidget.h"

#include <QTabWidget>

CurvePropertiesDlg::CurvePropertiesDlg(Project *project, const QList<PdmSharedCurve> &curves, QWidget *parent,
                                       Qt::WindowFlags flags)
    : PropertiesDlg(parent, flags), m_project(project), m_curves(curves)
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::CurvePropertiesDlg");
    if (!m_curves.isEmpty())
        command->appendText(PdmuCurveFullName(m_curves.first()) + (m_curves.size() > 1 ? tr(" e outras") : QString()));
    PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
    if (!dm || m_curves.isEmpty())
        return;
    // Every curve needs an origin before the pages are built, since the origin list below takes
    // one from each curve. A single failure stops the constructor before it makes a page.
    for (const PdmSharedCurve &curve : m_curves) {
        if (!curve || !ensureOrigin(dm, curve))
            return;
    }
    auto *curvePage = new CurvePropertiesWidget(m_project, m_curves, command, this);
    curvePage->setSeparatorQuestion(&NumberSeparatorDlg::ask);
    generalPage = curvePage;
    QList<PdmSharedCurveGroup> owners;
    QList<PdmSharedOrigin> origins;
    for (const PdmSharedCurve &curve : m_curves) {
        // An owning group is listed once however many of its curves are selected, while origins
        // keeps one entry per curve: three curves of one group give one owner and three origins.
        const PdmSharedCurveGroup group = curve->group();
        if (group && !owners.contains(group))
            owners.append(group);
        origins.append(curve->origin().data());
    }
    attributesTitle = tr("Atributos do grupo de curvas");
    QList<PdmSharedAttributeGroup> groups;
    QStringList names;
    QList<PdmSharedOrigin> groupOrigins;
    collectAttributeGroups(dm, owners, &m_newAttrGroups, &groups, &names, &groupOrigins);
    buildAttributesPage(m_project, groups, names);
    originPage = new OriginWidget(origins, command, this);
    // The equation editor of a scripted curve comes with its own page; its group's attributes
    // are edited in the group's dialog.
    if (m_curves.size() != 1)
        return;
    // Other kinds stop here, so a set m_modelEditorPage marks the scripted case for checkExtra(),
    // applyExtra() and addExtraPages().
    const auto scripted = pdmCast<PdmScriptedNumericCurve>(m_curves.first());
    if (!scripted)
        return;
    m_modelEditorPage = new ScriptedCurveDefWidget(scripted, scripted->group(), m_project->pdmProject(), dm, this);
    attributesPage->setReadOnly(tr("Edições estão desabilitadas aqui, mas podem ser feitas na janela de "
                                   "propriedades do grupo de curvas."));
}

CurvePropertiesDlg::~CurvePropertiesDlg()
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::~CurvePropertiesDlg");
}

CurvePropertiesWidget *CurvePropertiesDlg::curvePage() const
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::curvePage");
    return qobject_cast<CurvePropertiesWidget *>(generalPage);
}

// Replaces the question installed by the constructor, and does nothing when there is no general
// page.
void CurvePropertiesDlg::setSeparatorQuestion(const CurvePropertiesWidget::SeparatorQuestion &question)
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::setSeparatorQuestion");
    if (CurvePropertiesWidget *page = curvePage())
        page->setSeparatorQuestion(question);
}

void CurvePropertiesDlg::applyGeneral()
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::applyGeneral");
    if (CurvePropertiesWidget *page = curvePage())
        page->applyProperties();
}

bool CurvePropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::checkGeneral");
    CurvePropertiesWidget *page = curvePage();
    // A missing general page fails the check without adding any text to error.
    return page && page->checkProperties(error);
}

void CurvePropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::applyAttributes");
    applyAttributesPage();
}

bool CurvePropertiesDlg::checkExtra(QString &error)
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::checkExtra");
    if (!m_modelEditorPage)
        return true;
    // OK by the keyboard leaves the focus in the editor: what it shows is what gets checked.
    m_modelEditorPage->controler()->changeEquation();
    return m_modelEditorPage->validate(error);
}

void CurvePropertiesDlg::applyExtra()
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::applyExtra");
    if (m_modelEditorPage)
        m_modelEditorPage->apply(command);
}

void CurvePropertiesDlg::addExtraPages()
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::addExtraPages");
    if (m_modelEditorPage)
        propertiesTab->addTab(m_modelEditorPage, tr("Editor de modelo"));
}

void CurvePropertiesDlg::afterApply()
{
    CALL_STACK_SCOPE("CurvePropertiesDlg::afterApply");
    // New attribute groups are saved only alongside other changes. Without the child count test,
    // this command would itself turn an untouched dialog into a change.
    if (command->childCount() > 0 && m_project)
        new PropertiesUtils::SaveAttrGroupsCommand(m_project->dataManager(), m_newAttrGroups, command);
}
