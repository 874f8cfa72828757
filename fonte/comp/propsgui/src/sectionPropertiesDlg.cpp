/*
 * Builds the properties dialog for one or more sections from a general page and an origin page,
 * both writing into one undo command. The constructor does the preparation, and the base class
 * drives checking and applying through the overrides here. Unusable input leaves the general page
 * unset, which makes the base's init fail.
 */
#include "sectionPropertiesDlg.h"

#include "callStack.h"
#include "originWidget.h"
#include "pdmDataManager.h"
#include "pdmSection.h"
#include "pdmuUndoCommand.h"
#include "project.h"
#include "propertiesUtils.h"
#include "sectionWidget.h"

SectionPropertiesDlg::SectionPropertiesDlg(Project *project, const QList<PdmSharedSection> &sections,
                                           QWidget *parent, Qt::WindowFlags flags)
    : PropertiesDlg(parent, flags), m_sections(sections)
{
    CALL_STACK_SCOPE("SectionPropertiesDlg::SectionPropertiesDlg");
    // The base's command is replaced before any use: it would otherwise leak.
    if (ownsCommand)
        delete command;
    command = new PdmuUndoCommand(tr("Edição de seção"), nullptr, nullptr, 0);
    ownsCommand = true;
    // One null section is enough to refuse the whole selection.
    if (!project || !project->dataManager() || sections.isEmpty() || sections.contains(PdmSharedSection()))
        return;
    PdmDataManager *dm = project->dataManager();
    generalPage = new SectionWidget(project->pdmProject(), dm, sections, command, this);
    QList<PdmSharedOrigin> origins;
    for (const PdmSharedSection &section : sections) {
        // If an origin cannot be ensured, the dialog keeps its general page and simply has no
        // origin tab.
        if (!ensureOrigin(dm, section))
            return;
        origins.append(section->origin().data());
    }
    originPage = new OriginWidget(origins, command, this);
}

SectionPropertiesDlg::~SectionPropertiesDlg()
{
    CALL_STACK_SCOPE("SectionPropertiesDlg::~SectionPropertiesDlg");
}

SectionWidget *SectionPropertiesDlg::sectionPage() const
{
    CALL_STACK_SCOPE("SectionPropertiesDlg::sectionPage");
    return qobject_cast<SectionWidget *>(generalPage);
}

void SectionPropertiesDlg::applyGeneral()
{
    CALL_STACK_SCOPE("SectionPropertiesDlg::applyGeneral");
    if (SectionWidget *page = sectionPage())
        page->applyProperties();
}

bool SectionPropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("SectionPropertiesDlg::checkGeneral");
    SectionWidget *page = sectionPage();
    // Without a page the check fails and the error text stays as it was.
    return page && page->checkProperties(error);
}

// Empty because no attributes page is built for sections, yet the base calls this on each apply.
void SectionPropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("SectionPropertiesDlg::applyAttributes");
}
