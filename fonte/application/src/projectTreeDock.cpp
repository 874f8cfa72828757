/*
 * Builds the dock that holds the project tree and joins it to its actions and context menus. Two
 * static tables drive the set-up: the first yields the QAction objects, the second ties some of
 * them by name to slots and to the item kinds and tags they apply to. The constructor must create
 * the actions and the tree before the menus, because the menu set-up looks both up. From then on
 * setProject swaps the tree's model, while the context menu, the Delete key and double clicks all
 * reach their operations through the same menu object. Expansion state can be saved as text and
 * restored later.
 */
#include "projectTreeDock.h"

#include "callStack.h"
#include "displayOrg.h"
#include "pdmdb.h"
#include "project.h"
#include "projectTree.h"
#include "projectTreeContextMenus.h"
#include "projectTreeItem.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"
#include "projectTreeSelection.h"
#include "qtCachedIcon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QShortcut>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One row per action. Texts are only marked for translation in the table, since it is static data;
// createFormActions translates them when the dock is built.
struct TreeDockActionSpec {
    // Becomes the action's object name and its key in formAction, so it must be unique and match
    // the name used in the user action table.
    const char *name;
    const char *text;
    // Null leaves the tool tip unset, in which case Qt derives one from the action's text.
    const char *toolTip;
    // A bare file name is looked up in the default icon folder, a name starting with ':' is a full
    // resource path, and null means no icon.
    const char *icon;
};

// The form's actions in their order; icons in ":/globalData/icons/" unless a path is given.
const TreeDockActionSpec treeDockActionSpecs[] = {
    {"globalDataViewAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Visualizar"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Visualiza itens selecionados"), "globalDataView.png"},
    {"globalDataCreateAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria um novo item"), nullptr},
    {"globalDataCreateWellAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar poço..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria um novo poço"), "globalDataCreateWell.png"},
    {"globalDataCreateSectionAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar seção..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria uma nova seção"), "globalDataCreateSection.png"},
    {"globalDataCreateCurGroupAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar grupo de curvas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria um novo grupo de curvas"), "globalDataCreateCurGroup.png"},
    {"globalDataCreateCurAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar curva..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria uma nova curva"), "globalDataCreateCur.png"},
    {"globalDataStyleAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Estilo..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Configura estilo do item selecionado"), "globalDataStyle.png"},
    {"globalDataRemoveAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Remover"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Remove item selecionado"), "globalDataRemove.png"},
    {"globalDataRemoveWellAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Remover poço"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Remove o poço selecionado"), "globalDataRemoveWell.png"},
    {"globalDataRemoveSectionAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Remover seção"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Remove a seção selecionada"), "globalDataRemoveSection.png"},
    {"globalDataRemoveCurGroupAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Remover grupo de curvas"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Remove o grupo de curvas selecionado"), "globalDataRemoveCurGroup.png"},
    {"globalDataRemoveCurAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Remover curva"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Remove a curva selecionada"), "globalDataRemoveCur.png"},
    {"globalDataRenameAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Renomear"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Renomeia o item selecionado"), nullptr},
    {"globalDataPropertiesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Propriedades..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Altera propriedades do item selecionado"), "globalDataProperties.png"},
    {"globalDataSemanticAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Semântica..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Altera a semântica do item selecionado"), "globalDataSemantic.png"},
    {"globalDataCreateTemplatecAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Gerar template..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Gera template a partir do grupo e das curvas."), nullptr},
    {"globalDataGroupNumCurvesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Agrupar em curva N-dim."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Agrupar curvas do tipo Numérico, gerando uma curva N-Dimensional"), nullptr},
    {"globalDataUngroupMultipleNumCurvesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Desagrupar curva N-dim."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Desagrupar curvas do tipo N-Dimensional, gerando N curvas do tipo Numérico"), nullptr},
    {"globalDataResampleCurveGroupAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Reamostrar..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Reamostrar grupo de curvas"), nullptr},
    {"globalDataMergeCurvesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Combinar curvas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Unir duas curvas"), nullptr},
    {"globalDataSplitCurvesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Dividir curvas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Dividir curvas"), nullptr},
    {"globalDataSaveDisplayAsTemplateAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Salvar template..."), nullptr, ":/Pdmv/globals/images/filesave.png"},
    {"globalDataCreateBasinModelAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar modelo..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar um novo modelo"), "globalDataCreateModel.png"},
    {"globalDataExecSimulationAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Executar simulação"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Executar simulação do modelo"), "globalDataExecSimulation.png"},
    {"importMarkersAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar marcadores..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar marcadores de um grupo de curvas já existente"), nullptr},
    {"zoneConfigAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Configurar zona..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Configurar parâmetros de zona."), "globalDataConfigZone.png"},
    {"globalDataMapLithologyAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Mapear litologia..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Mapear litologia"), ":/lithologyManager/lithologyManager_icons/lithoManagerMappings.png"},
    {"addImageAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar Imagem"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar Imagem"), nullptr},
    {"globalDataInvalidateCurveSamplesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Invalidar amostras..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Invalidar amostras"), nullptr},
    {"globalDataInvalidateCGSamplesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Invalidar amostras..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Invalidar amostras"), nullptr},
    {"openDupSamplesTableAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Visualizar apenas amostras duplicatas"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Visualizar apenas amostras duplicatas"), ":/displayType/displayViewer_icons/displayTypeDupSamplesTable.png"},
    {"globalDataSelectDialogAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Selecionar dados..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Seleciona dados a serem visualizados"), nullptr},
    {"layersFromMarkesAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Gerar camadas"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Gera camadas a partir dos marcadores"), nullptr},
    {"importMarkersByTypeAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar marcadores..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar marcadores de um grupo de curvas já existente"), nullptr},
    {"importLayersAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar camadas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar camadas de um grupo de curvas já existente"), nullptr},
    {"importLayersByTypeAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar camadas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Importar camadas de um grupo de curvas já existente"), nullptr},
    {"globalDataCreateSingleAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria um novo item"), nullptr},
    {"globalDataCreateSingleMarkerAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar marcador..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria um novo marcador"), nullptr},
    {"globalDataCreateSingleLayerAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar camada..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Cria uma nova camada"), nullptr},
    {"globalDataAssociateModelAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Associar poço..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Associar um poço ao modelo"), nullptr},
    {"globalDataSynchronizeModelAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Sincronizar..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Sincronizar uma entrada a partir de um outro modelo..."), nullptr},
    {"globalDataCreateBasinMultiModelAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar modelo Multi-1D..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Criar um novo modelo Multi-1D"), nullptr},
    {"globalDataMulti1DSelectionAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Selecionar modelos..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Selecionar modelos dos modelos Multi-1D"), nullptr},
    {"globalDataMulti1DGenerateMapsAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Gerar mapas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Gerar mapas a partir do modelo Multi-1D"), nullptr},
    {"globalDataMulti1DConfigureMapsAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Configurar mapas..."), QT_TRANSLATE_NOOP("ProjectTreeDock", "Configurar mapas no modelo Multi-1D"), nullptr},
    {"globalDataExecAllSimulationAct", QT_TRANSLATE_NOOP("ProjectTreeDock", "Executar simulações"), QT_TRANSLATE_NOOP("ProjectTreeDock", "Executa todas as simulações "), nullptr},
};

// Ties an action to the slot that handles it and to the selection it is offered for. The last five
// fields are handed unchanged to ProjectTreeContextMenus::addUserAction.
struct TreeDockUserActionSpec {
    // Must equal a name in the action table: formAction returns null for an unknown one, and the
    // row would then have no action to wrap.
    const char *action;
    // Signature string made by SLOT(), so the compiler does not check that the slot exists;
    // renaming a slot or changing its parameters means editing the rows too.
    const char *slot;
    // An item type as returned by ProjectTreeItem::itemType, for example CurveItemType.
    int kind;
    // Compared by exact text with the tags that items give themselves, so both places must change
    // together. An empty string is used in rows that name no particular tag.
    const char *tag;
    int count;
    bool sameWell;
    bool sameGroup;
};

// Several rows may share a slot: invalidating samples has one action for curves and another for
// groups, both handled by invalidateSamplesTriggered. As an example of the tag link, the resample
// row names "NumericDataGroup", which a curve group node receives only when its index is numeric.
// Actions that do not appear here get no slot from this table.
const TreeDockUserActionSpec treeDockUserActionSpecs[] = {
    {"globalDataCreateTemplatecAct", SLOT(createTemplateTriggered(QtActionData, bool)), CurveGroupItemType, "DataGroup", 1, false, false},
    {"globalDataResampleCurveGroupAct", SLOT(resampleCurveGroupTriggered(QtActionData, bool)), CurveGroupItemType, "NumericDataGroup", -1, false, false},
    {"globalDataSemanticAct", SLOT(semanticTriggered(QtActionData, bool)), CurveItemType, "", -1, false, false},
    {"globalDataGroupNumCurvesAct", SLOT(groupNumCurvesTriggered(QtActionData, bool)), CurveItemType, "NumericDataCurve", -3, true, true},
    {"globalDataUngroupMultipleNumCurvesAct", SLOT(ungroupMultipleNumCurvesTriggered(QtActionData, bool)), CurveItemType, "MultipleDataCurve", -1, false, false},
    {"globalDataMergeCurvesAct", SLOT(mergeCurvesTriggered(QtActionData, bool)), CurveItemType, "NumOrMultDataCurve", 2, false, false},
    {"globalDataSplitCurvesAct", SLOT(splitCurvesTriggered(QtActionData, bool)), CurveItemType, "", -1, true, true},
    {"globalDataMapLithologyAct", SLOT(mapLithologyTriggered(QtActionData, bool)), CurveItemType, "lithologyexternaldata", 1, false, false},
    {"globalDataInvalidateCurveSamplesAct", SLOT(invalidateSamplesTriggered(QtActionData, bool)), CurveItemType, "NumOrMultDataCurve", -1, false, false},
    {"globalDataInvalidateCGSamplesAct", SLOT(invalidateSamplesTriggered(QtActionData, bool)), CurveGroupItemType, "DataGroup", -1, false, false},
    {"addImageAct", SLOT(addImageTriggered(QtActionData, bool)), ImageRootItemType, "", 1, false, false},
    {"importMarkersByTypeAct", SLOT(importMarkerTriggered(QtActionData, bool)), MarkerTypeItemType, "LocalMarkerGroup", 1, false, false},
    {"layersFromMarkesAct", SLOT(layersFromMarkersTriggered(QtActionData, bool)), MarkerTypeItemType, "LocalMarkerGroup", 1, false, false},
    {"importMarkersAct", SLOT(importMarkerTriggered(QtActionData, bool)), MarkerRootItemType, "WellMarkerRoot", 1, false, false},
    {"importLayersByTypeAct", SLOT(importLayerTriggered(QtActionData, bool)), LayerTypeItemType, "LocalLayerGroup", 1, false, false},
    {"importLayersAct", SLOT(importLayerTriggered(QtActionData, bool)), LayerRootItemType, "WellLayerRoot", 1, false, false},
    {"globalDataCreateBasinModelAct", SLOT(createModelTriggered(QtActionData, bool)), ModelRootItemType, "", -1, false, false},
    {"globalDataExecSimulationAct", SLOT(executeModelTriggered(QtActionData, bool)), ModelItemType, "", -1, false, false},
    {"globalDataAssociateModelAct", SLOT(associateModelTriggered(QtActionData, bool)), ModelItemType, "", -1, false, false},
    {"globalDataSynchronizeModelAct", SLOT(synchronizeModelTriggered(QtActionData, bool)), ModelUiItemType, "ModelInput", 1, false, false},
    {"globalDataCreateBasinMultiModelAct", SLOT(createMultiModelTriggered(QtActionData, bool)), MultiModelRootItemType, "", -1, false, false},
    {"globalDataMulti1DSelectionAct", SLOT(selectMultiModelsTriggered(QtActionData, bool)), MultiModelItemType, "", 1, false, false},
    {"globalDataMulti1DConfigureMapsAct", SLOT(configureMultiMapsTriggered(QtActionData, bool)), MultiModelItemType, "", 1, false, false},
    {"globalDataMulti1DGenerateMapsAct", SLOT(generateMultiMapsTriggered(QtActionData, bool)), MultiModelItemType, "", 1, false, false},
};
}

// The order of the steps matters: the form actions, the tree and m_dataActions must all exist
// before setupContextMenuActions, which uses each of them. A null displayTab is accepted; the tree
// then gets no display manager and no display types are registered.
ProjectTreeDock::ProjectTreeDock(DisplayOrgTab *displayTab, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags), m_displayTab(displayTab)
{
    CALL_STACK_SCOPE("ProjectTreeDock::ProjectTreeDock");
    // QMainWindow identifies docks by object name when it saves and restores its layout, so
    // changing this string would detach the dock from layouts already saved.
    setObjectName(QStringLiteral("projectTreeDock"));
    setWindowTitle(tr("Projeto"));
    resize(249, 353);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    createFormActions();

    auto *contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto *vertical = new QVBoxLayout(contents);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *horizontal = new QHBoxLayout;
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    auto *viewMode = new QToolButton(contents);
    viewMode->setObjectName(QStringLiteral("projectViewModeBtn"));
    viewMode->setIcon(qtCachedIcon(QStringLiteral(":/projectTree/icons/projectTreeViewMode.png")));
    viewMode->setPopupMode(QToolButton::InstantPopup);
    viewMode->setAutoRaise(true);
    viewMode->setToolTip(tr("<html><head/><body><p>Modo de visualização</p></body></html>"));
    viewMode->setText(QStringLiteral("View mode"));
    auto *filter = new QToolButton(contents);
    filter->setObjectName(QStringLiteral("projectFilterBtn"));
    filter->setIcon(qtCachedIcon(QStringLiteral(":/projectTree/icons/projectTreeFilter.png")));
    filter->setAutoRaise(true);
    filter->setToolTip(tr("<html><head/><body><p>Filtrar</p></body></html>"));
    filter->setText(QStringLiteral("Filters"));
    horizontal->addWidget(viewMode);
    horizontal->addWidget(filter);
    // The expanding spacer takes the spare width and keeps the two buttons at the left edge.
    horizontal->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addLayout(horizontal);
    m_tree = new ProjectTree(contents);
    m_tree->setObjectName(QStringLiteral("projectTree"));
    // The header is hidden, so the tree looks like a plain list of nodes.
    m_tree->header()->setVisible(false);
    vertical->addWidget(m_tree);
    setWidget(contents);

    // Renaming starts with F2 or the menu entry only: a click on a selected item (or Ctrl+click
    // to deselect it) selects; Delete removes the selection after the menu entry's question.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    auto *remove = new QShortcut(QKeySequence::Delete, m_tree);
    // Limits the key to times when the focus is in the tree or one of its children; Delete pressed
    // elsewhere in the window does not reach this shortcut.
    remove->setContext(Qt::WidgetWithChildrenShortcut);
    // Goes through the menu entry instead of removing directly, so the key obeys the same
    // conditions as the menu, including the ban on items tagged "NotEditable".
    connect(remove, &QShortcut::activated, this, [this] { triggerSelectionAction(ProjectTreeContextMenus::RemoveCode); });
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setDisplayOrgManager(displayTab ? displayTab->manager() : nullptr);
    viewMode->setEnabled(false);
    filter->setEnabled(false);
    m_dataActions = new DataActions(this, displayTab, this);
    setupContextMenuActions();
}

// Creates one action per table row, owned by the dock. It must run once and before any formAction
// call, since that is a plain look-up in what is filled here.
void ProjectTreeDock::createFormActions()
{
    CALL_STACK_SCOPE("ProjectTreeDock::createFormActions");
    for (const TreeDockActionSpec &spec : treeDockActionSpecs) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(spec.name));
        // The table's strings were marked with the context "ProjectTreeDock", the same one tr()
        // uses in this class; with another context the translations would not be found.
        action->setText(tr(spec.text));
        if (spec.toolTip)
            action->setToolTip(tr(spec.toolTip));
        if (spec.icon) {
            const QString icon = QString::fromLatin1(spec.icon);
            // "globalDataView.png" becomes ":/globalData/icons/globalDataView.png", whereas
            // ":/Pdmv/globals/images/filesave.png" is used as written.
            action->setIcon(qtCachedIcon(icon.startsWith(QLatin1Char(':')) ? icon : QStringLiteral(":/globalData/icons/") + icon));
        }
        // Kept in two containers: the map answers look-ups by name, and the list preserves the
        // table's order, which formActions returns.
        m_formActions.insert(action->objectName(), action);
        m_formActionOrder.append(action);
    }
}

// Registers user actions, forbidden tags and display types with the menu object, then initialises
// it and connects the tree. The constructor calls it last.
void ProjectTreeDock::setupContextMenuActions()
{
    CALL_STACK_SCOPE("ProjectTreeDock::setupContextMenuActions");
    m_contextMenus = new ProjectTreeContextMenus(this);
    for (const TreeDockUserActionSpec &spec : treeDockUserActionSpecs) {
        // Wraps the plain action in a parameterised one aimed at this dock, so that the slot
        // receives a QtActionData along with the trigger.
        QtParamActionBase *action = m_dataActions->paramAction(formAction(QString::fromLatin1(spec.action)), this, spec.slot);
        m_contextMenus->addUserAction(spec.kind, QString::fromLatin1(spec.tag), action, spec.count, spec.sameWell,
                                      spec.sameGroup);
    }
    // Withholds removing and renaming from items that carry this tag. As the Delete shortcut looks
    // for the same menu entry, it is covered as well.
    m_contextMenus->addForbiddenTag(ProjectTreeContextMenus::RemoveCode, QStringLiteral("NotEditable"));
    m_contextMenus->addForbiddenTag(ProjectTreeContextMenus::RenameCode, QStringLiteral("NotEditable"));
    DisplayOrgManager *organiser = m_displayTab ? m_displayTab->manager() : nullptr;
    if (organiser) {
        for (const DisplayTypeEntry &kind : organiser->registry()->types()) {
            const QString icon = kind.parameters.value(QStringLiteral("menuImage")).toString();
            // Reads the numbered keys "dataType1", "dataType2" and so on until one is empty. With
            // the first two set, the display type is registered twice, once per text, and the loop
            // ends at "dataType3". Numbering must have no gaps: if "dataType2" is absent, a
            // "dataType3" is never read.
            for (int i = 1;; ++i) {
                const QString text = kind.parameters.value(QStringLiteral("dataType%1").arg(i)).toString();
                if (text.isEmpty())
                    break;
                m_contextMenus->addDisplayType(kind.type, text, kind.title, icon);
            }
        }
    }
    // Called once everything above has been registered; keep new registrations before this line.
    m_contextMenus->init(m_dataActions, this);
    // With this policy Qt emits customContextMenuRequested instead of handling the event itself,
    // and showContextMenu depends on that signal.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &ProjectTreeDock::showContextMenu);
    connect(m_tree, &QAbstractItemView::doubleClicked, this, &ProjectTreeDock::execDefaultAction);
}

// Null is allowed and leaves the tree without a model. Setting the same project again does
// nothing, so the current expansion and selection survive.
void ProjectTreeDock::setProject(Project *project)
{
    CALL_STACK_SCOPE("ProjectTreeDock::setProject");
    if (project == m_project)
        return;
    m_project = project;
    m_dataActions->setProject(project);
    // Both old objects must be fetched before setModel: the view then creates a fresh selection
    // model and does not delete the previous one, and afterwards neither could be reached through
    // the tree.
    QAbstractItemModel *oldModel = m_tree->model();
    QItemSelectionModel *oldSelection = m_tree->selectionModel();
    ProjectTreeModel *model = project ? new ProjectTreeModel(project, nullptr, nullptr, this, false) : nullptr;
    m_tree->setDataManager(project ? project->dataManager() : nullptr);
    m_tree->setModel(model);
    // Deletion waits for the event loop, so code still running on behalf of the old model or
    // selection can finish first.
    if (oldModel)
        oldModel->deleteLater();
    if (oldSelection)
        oldSelection->deleteLater();
}

Project *ProjectTreeDock::project() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::project");
    return m_project;
}

void ProjectTreeDock::setBusyProgressBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("ProjectTreeDock::setBusyProgressBar");
    m_dataActions->setProgressBar(bar);
}

DataActions *ProjectTreeDock::dataActions() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::dataActions");
    return m_dataActions;
}

ProjectTreeContextMenus *ProjectTreeDock::contextMenus() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::contextMenus");
    return m_contextMenus;
}

ProjectTree *ProjectTreeDock::tree() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::tree");
    return m_tree;
}

// The object is replaced whenever setProject installs another model, so callers should fetch it
// again and reconnect after a project change instead of storing the pointer.
QItemSelectionModel *ProjectTreeDock::selectionModel() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::selectionModel");
    return m_tree->selectionModel();
}

// Returns null for a name that is not in the action table.
QAction *ProjectTreeDock::formAction(const QString &objectName) const
{
    CALL_STACK_SCOPE("ProjectTreeDock::formAction");
    return m_formActions.value(objectName);
}

// Gives the actions in table order, not sorted by name.
QList<QAction *> ProjectTreeDock::formActions() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::formActions");
    return m_formActionOrder;
}

// Collects what a triggered action needs: the dock as source, then the parameter list. Position
// matters in that list: the action's own parameter, if it has one, comes first and the ids of the
// selected items follow. Without such a parameter the ids start at position 0.
QtActionData ProjectTreeDock::getActionData(QtParamActionBase *action)
{
    CALL_STACK_SCOPE("ProjectTreeDock::getActionData");
    QtActionData data;
    data.source = this;
    const QString parameter = m_contextMenus ? m_contextMenus->getActionParameters(action) : QString();
    if (!parameter.isEmpty())
        data.parameters.append(parameter);
    // Without a project the tree has no model and so no selection to read; the data then holds at
    // most the action's parameter.
    if (m_tree->model()) {
        ProjectTreeSelection selection(m_tree);
        selection.addSelectedIdsToList(data.parameters);
    }
    return data;
}

// Does not check for a model itself. The callers in this class test m_project first, which is set
// together with the model.
QList<ProjectTreeItem *> ProjectTreeDock::selectedItems() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::selectedItems");
    return ProjectTreeSelection(m_tree).getSelectedItems();
}

void ProjectTreeDock::showContextMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("ProjectTreeDock::showContextMenu");
    if (!m_project || !m_contextMenus)
        return;
    // The position arrives in viewport coordinates, as is usual for scroll areas, so it is mapped
    // from the viewport and not from the tree. No menu for the selection means nothing is shown.
    // exec returns only when the menu has closed.
    if (QMenu *menu = m_contextMenus->getMenuForCurrentSelection(selectedItems()))
        menu->exec(m_tree->viewport()->mapToGlobal(pos));
}

// Lets a key press run a menu entry without showing the menu. True means an entry was triggered,
// not that its operation succeeded; false covers no project, no menu and no usable entry.
bool ProjectTreeDock::triggerSelectionAction(int code)
{
    CALL_STACK_SCOPE("ProjectTreeDock::triggerSelectionAction");
    // While a name is edited the line edit keeps its own keys (Delete among them).
    if (!m_project || !m_contextMenus)
        return false;
    // The entry the context menu would offer for the selection, enabled as it would be there.
    QMenu *menu = m_contextMenus->getMenuForCurrentSelection(selectedItems());
    if (!menu)
        return false;
    // Only the menu's top level is searched, not its submenus. The first entry with the code that
    // is both enabled and visible wins. An action without data reads as 0, so 0 would not serve as
    // a distinct code.
    for (QAction *action : menu->actions()) {
        if (action->data().toInt() == code && action->isEnabled() && action->isVisible()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Runs the default action for a double click on a leaf. An item with a child row in the model is
// skipped, which leaves the double click to the view's usual expanding and collapsing.
void ProjectTreeDock::execDefaultAction(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ProjectTreeDock::execDefaultAction");
    auto *model = qobject_cast<ProjectTreeModel *>(m_tree->model());
    if (!model || !index.isValid() || model->index(0, 0, index).isValid())
        return;
    // The default action concerns a single item, so a double click made while several are selected
    // does nothing.
    if (m_tree->selectionModel()->selectedIndexes().size() != 1)
        return;
    m_contextMenus->execDefaultActionForItem(model->getItem(index));
}

// Walks the top-level rows in order and lets appendExpansionState add each one to the same string.
// The result is meant for restoreTreeState; without a model it is empty.
QString ProjectTreeDock::treeState() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::treeState");
    QString text;
    QAbstractItemModel *model = m_tree->model();
    if (!model)
        return text;
    for (int row = 0; row < model->rowCount(); ++row)
        appendExpansionState(m_tree, text, model->index(row, 0));
    return text;
}

// Without a model nothing can be expanded, so only an empty state counts as restored. This agrees
// with treeState, which returns an empty string in that situation.
bool ProjectTreeDock::restoreTreeState(const QString &state)
{
    CALL_STACK_SCOPE("ProjectTreeDock::restoreTreeState");
    if (!m_tree->model())
        return state.isEmpty();
    // Expanding loads from the database: nothing else may run meanwhile.
    const bool allowed = PdmDbProcessEventsAllowed();
    PdmDbSetProcessEventsAllowed(false);
    const bool restored = restoreExpansionState(m_tree, state, m_tree->rootIndex());
    // Puts back the value found on entry instead of simply true, so a caller that had already
    // switched event processing off still has it off afterwards.
    PdmDbSetProcessEventsAllowed(allowed);
    return restored;
}
