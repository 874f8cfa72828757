/*
 * Builds the window of the layer table: it sets the texts, joins view, model and proxy through
 * setupWindow, and then gives the style and marker columns their own editors. It also creates
 * layers through a dialog, removes the selected ones as a single undo step, and translates between
 * the first four columns and fixed text ids.
 */
#include "displayViewerLayerTreeWidget.h"

#include "callStack.h"
#include "displayViewerLayerTreeModel.h"
#include "displayViewerMarkerBaseTreeView.h"
#include "lithologyManager.h"
#include "pdmLayerManager.h"
#include "pdmMarkerInteractive.h"
#include "pdmMarkerPickerDelegate.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmuLayerCommand.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "sgStyleEditionDelegate.h"

#include <QHeaderView>

DisplayViewerLayerTreeWidget::DisplayViewerLayerTreeWidget(PdmLayerManager *manager, LithologyManager *lithology,
                                                           const PdmSharedSemantic &depthSemantic,
                                                           const QSet<PdmSharedWell> &wells,
                                                           const QSet<QString> &types, QWidget *parent)
    : DisplayViewerMarkerBaseTreeWidget(manager, parent), m_layers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeWidget::DisplayViewerLayerTreeWidget");
    setClassNameProperty(QStringLiteral("DisplayViewerLayerTreeWidget"));
    setSoloProperty(tr("Camadas"));
    setSharedProperty(tr("Camadas"));
    setTipProperty(tr("Camadas do projeto"));
    texts.toolBarTitle = tr("Tabela de camadas");
    texts.addAction = tr("Adicionar camada ao projeto...");
    texts.removeAction = tr("Remover do projeto as camadas selecionadas");
    texts.title = tr("Camadas");
    texts.typeNotInFilter = tr("O tipo da nova camada não está presente no filtro.\nDeseja listar camadas do tipo "
                               "\"%1\" também?");
    texts.nothingSelected = tr("Nenhuma camada está selecionada para remoção.\nSelecione o nome das camadas que "
                               "deseja remover.");
    texts.removalQuestion = tr("Deseja realmente remover %1 camada(s) do projeto?");
    texts.savedDataLost = tr("Alguns dos dados salvos para o visualizador tabular de camadas não estão mais "
                             "disponíveis.");
    texts.removalCommand = tr("Remoção de camada(s)");

    auto *view = new DisplayViewerMarkerBaseTreeView(this);
    // Model and proxy get the view as parent, so they live as long as it does.
    auto *model = new DisplayViewerLayerTreeModel(manager, depthSemantic, view);
    auto *proxy = new PdmMarkerTreeProxy(manager, view);
    setupWindow(view, model, proxy, wells, types);

    QHeaderView *header = view->header();
    const int wide = header->defaultSectionSize() + 50;
    // Columns from 4 on are wells and hold two depths with text between them, so they get at least
    // 50 pixels more than the default. Wider ones keep their size. This follows setupWindow
    // because a header has no sections until its view has a model.
    for (int c = 4; c < model->columnCount(); ++c) {
        if (header->sectionSize(c) < wide)
            header->resizeSection(c, wide);
    }
    // Without a lithology manager the style editor is built with a null pattern table.
    const SgPatternTable *patterns = lithology ? lithology->patternTable() : nullptr;
    view->setItemDelegateForColumn(1, new SgStyleEditionDelegate(this, false, true, true, false, true, Qt::UserRole,
                                                                 patterns));
    header->resizeSection(1, 50);
    // One picker serves both marker columns. It works on the user role, where the model keeps the
    // marker key. The view does not take ownership of a delegate, so the widget is its parent.
    auto *picker = new PdmMarkerPickerDelegate(manager ? manager->markerManager() : nullptr, Qt::UserRole, this);
    view->setItemDelegateForColumn(2, picker);
    view->setItemDelegateForColumn(3, picker);
}

DisplayViewerLayerTreeWidget::~DisplayViewerLayerTreeWidget()
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeWidget::~DisplayViewerLayerTreeWidget");
}

bool DisplayViewerLayerTreeWidget::createObject(QString &name, QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeWidget::createObject");
    // Without a layer manager this returns false and opens no dialog.
    return m_layers && PdmMarkerInteractive::createLayerInteractive(m_layers, &name, &type, this);
}

void DisplayViewerLayerTreeWidget::removeObjects(const QSet<QString> &keys)
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeWidget::removeObjects");
    if (!m_layers)
        return;
    auto *command = new PdmuUndoCommand(texts.removalCommand, nullptr, this);
    // A set has no fixed order; sorting the keys makes the removals run in the same order for the
    // same selection.
    QStringList sorted(keys.cbegin(), keys.cend());
    sorted.sort();
    for (const QString &key : sorted) {
        // Each removal is created with command as its parent, so a single undo covers them all.
        // Keys whose layer no longer exists are skipped.
        if (m_layers->layer(key))
            new PdmuLayerCommand::removeLayer(m_layers, key, command);
    }
    // With no child left there is nothing to undo, so the command is deleted here instead of
    // leaving an empty step in the history.
    if (command->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(command);
    else
        delete command;
}

bool DisplayViewerLayerTreeWidget::columnOfId(const QString &id, int &column) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeWidget::columnOfId");
    // The place in the list is the column number, so "topo" gives 2. The ids are not translated,
    // and columnId holds the same list: the two must change together.
    const QStringList ids{QStringLiteral("nome"), QStringLiteral("estilo"), QStringLiteral("topo"),
                          QStringLiteral("base")};
    // An unknown id leaves -1 in column, so callers must look at the result first.
    column = int(ids.indexOf(id));
    return column >= 0;
}

bool DisplayViewerLayerTreeWidget::columnId(int column, QString &id) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerTreeWidget::columnId");
    const QStringList ids{QStringLiteral("nome"), QStringLiteral("estilo"), QStringLiteral("topo"),
                          QStringLiteral("base")};
    // The well columns, from 4 on, have no id here: id becomes empty and the result is false.
    id = column >= 0 && column < ids.size() ? ids.at(column) : QString();
    return !id.isEmpty();
}
