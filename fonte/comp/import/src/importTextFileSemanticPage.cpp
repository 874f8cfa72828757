/*
 * Qt widget page that offers a lithology mapping and its mode, and shows the semantic catalogue as
 * a sorted tree. The constructor fills the mapping controls, puts a sorting proxy between the tree
 * model and the view, and ties the mapping combo to the slot that shows or hides the mode
 * controls. The two getters read the combos directly, so no second copy of the choice can fall out
 * of step.
 */
#include "importTextFileSemanticPage.h"

#include "callStack.h"
#include "importUtils.h"
#include "lithologyMappingOptions.h"
#include "pdmDataManager.h"
#include "project.h"
#include "semanticTreeModel.h"
#include "semanticTreeProxy.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeView>

ImportTextFileSemanticPage::ImportTextFileSemanticPage(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    CALL_STACK_SCOPE("ImportTextFileSemanticPage::ImportTextFileSemanticPage");
    setupUi(this);
    createLithologyMappingOptions(project ? project->lithologyManager() : nullptr, lithoMappingCmb,
                                  lithoMappingModeLbl, lithoMappingModeCmb);
    // Without a project or a data manager the tree model gets a null catalogue.
    PdmSemanticManager *catalogue =
        project && project->dataManager() ? project->dataManager()->semanticManager() : nullptr;
    m_model = new SemanticTreeModel(catalogue, 1, this);
    m_proxy = new SemanticTreeProxy(this);
    m_proxy->setSourceModel(m_model);
    semanticTree->setModel(m_proxy);
    m_proxy->sort(0, Qt::AscendingOrder);
    connect(lithoMappingCmb, &QComboBox::currentIndexChanged, this,
            &ImportTextFileSemanticPage::controlLithoMModeVisibility);
}

QString ImportTextFileSemanticPage::lithologyMappingName() const
{
    return lithoMappingCmb->currentText();
}

int ImportTextFileSemanticPage::lithologyMappingMode() const
{
    // With no current item the data is invalid and the mode reads as 0.
    return lithoMappingModeCmb->currentData(Qt::UserRole).toInt();
}

void ImportTextFileSemanticPage::setAdditionalSettingsVisible(bool visible)
{
    additionalSettingsGrb->setVisible(visible);
}

void ImportTextFileSemanticPage::controlLithoMModeVisibility()
{
    CALL_STACK_SCOPE("ImportTextFileSemanticPage::controlLithoMModeVisibility");
    ImportUtils::controlLithoMappingVisibility(lithoMappingCmb, lithoMappingModeLbl, lithoMappingModeCmb);
}
