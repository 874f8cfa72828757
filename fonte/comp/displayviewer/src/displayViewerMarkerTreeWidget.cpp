/*
 * Builds the tabular viewer of the project's markers from a view, a source model and a proxy, and
 * connects creation and removal to the marker manager. Once setupWindow has joined the three, the
 * style column gets its own delegate and the well columns share one line editor, which columnAdded
 * also gives to columns that appear later. Removal gathers one command per marker under a single
 * parent, so one undo step covers the whole selection.
 */
#include "displayViewerMarkerTreeWidget.h"

#include "callStack.h"
#include "displayViewerMarkerBaseTreeView.h"
#include "displayViewerMarkerTreeModel.h"
#include "pdmMarkerInteractive.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "qtLineEditDelegate.h"
#include "sgStyleEditionDelegate.h"

#include <QHeaderView>

DisplayViewerMarkerTreeWidget::DisplayViewerMarkerTreeWidget(PdmMarkerManager *manager,
                                                             const PdmSharedSemantic &depthSemantic,
                                                             const QSet<PdmSharedWell> &wells,
                                                             const QSet<QString> &types, QWidget *parent)
    : DisplayViewerMarkerBaseTreeWidget(manager, parent), m_markers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::DisplayViewerMarkerTreeWidget");
    setClassNameProperty(QStringLiteral("DisplayViewerMarkerTreeWidget"));
    setSoloProperty(tr("Marcadores"));
    setSharedProperty(tr("Marcadores"));
    setTipProperty(tr("Marcadores do projeto"));
    texts.toolBarTitle = tr("Tabela de marcadores");
    texts.addAction = tr("Adicionar marcador ao projeto...");
    texts.removeAction = tr("Remover do projeto os marcadores selecionados");
    texts.title = tr("Marcadores");
    texts.typeNotInFilter = tr("O tipo do novo marcador não está presente no filtro.\nDeseja listar marcadores do "
                               "tipo \"%1\" também?");
    texts.nothingSelected = tr("Nenhum marcador está selecionado para remoção.\nSelecione o nome dos marcadores que "
                               "deseja remover.");
    texts.removalQuestion = tr("Deseja realmente remover %1 marcador(es) do projeto?");
    texts.savedDataLost = tr("Alguns dos dados salvos para o visualizador tabular de marcadores não estão mais "
                             "disponíveis.");
    texts.removalCommand = tr("Remoção de marcador(es)");

    // The view is the parent of both the model and the proxy, so deleting the view releases all
    // three.
    auto *view = new DisplayViewerMarkerBaseTreeView(this);
    auto *model = new DisplayViewerMarkerTreeModel(manager, depthSemantic, view);
    auto *proxy = new PdmMarkerTreeProxy(manager, view);
    // This has to come before the header is sized, because a header section exists only once the
    // view has a model with that column.
    setupWindow(view, model, proxy, wells, types);

    view->setItemDelegateForColumn(1, new SgStyleEditionDelegate(this, true, false, true, false, false, Qt::UserRole));
    view->header()->resizeSection(1, 50);
    // Views do not take ownership of their delegates, so the shared editor belongs to this widget.
    m_lineEditDelegate = new QtLineEditDelegate(this);
    for (int c = 2; c < model->columnCount(); ++c)
        view->setItemDelegateForColumn(c, m_lineEditDelegate);
}

DisplayViewerMarkerTreeWidget::~DisplayViewerMarkerTreeWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::~DisplayViewerMarkerTreeWidget");
}

void DisplayViewerMarkerTreeWidget::columnAdded(int column)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::columnAdded");
    // The base class handles the new column first. The range check then keeps the line editor off
    // columns 0 and 1 and off positions the model does not have.
    DisplayViewerMarkerBaseTreeWidget::columnAdded(column);
    if (column >= 2 && column < treeModel()->columnCount())
        view()->setItemDelegateForColumn(column, m_lineEditDelegate);
}

bool DisplayViewerMarkerTreeWidget::createObject(QString &name, QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::createObject");
    // With no manager the creation counts as not done and no dialog is opened.
    return m_markers && PdmMarkerInteractive::createMarkerInteractive(m_markers, &name, &type, this);
}

void DisplayViewerMarkerTreeWidget::removeObjects(const QSet<QString> &keys)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::removeObjects");
    if (!m_markers)
        return;
    auto *command = new PdmuUndoCommand(texts.removalCommand, nullptr, this);
    // A QSet has no defined order; sorting the keys makes the removals run in the same sequence
    // each time.
    QStringList sorted(keys.cbegin(), keys.cend());
    sorted.sort();
    for (const QString &key : sorted) {
        // Keys the manager no longer knows are skipped. The new command is not stored because its
        // parent, given as last argument, takes it over.
        if (m_markers->marker(key))
            new PdmuUpdMarker::removeMarker(m_markers, key, command);
    }
    // If no key matched a marker, the parent is deleted instead of pushed, which avoids an undo
    // step that does nothing.
    if (command->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(command);
    else
        delete command;
}

bool DisplayViewerMarkerTreeWidget::columnOfId(const QString &id, int &column) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::columnOfId");
    // Inverse of columnId: "nome" gives 0 and "estilo" gives 1. For another id the column is still
    // written, as -1, and the result is false.
    column = id == QLatin1String("nome") ? 0 : id == QLatin1String("estilo") ? 1 : -1;
    return column >= 0;
}

bool DisplayViewerMarkerTreeWidget::columnId(int column, QString &id) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerTreeWidget::columnId");
    // Well columns get an empty id and false, so callers must test the result before using the id.
    id = column == 0 ? QStringLiteral("nome") : column == 1 ? QStringLiteral("estilo") : QString();
    return !id.isEmpty();
}
