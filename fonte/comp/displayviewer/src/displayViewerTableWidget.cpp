/*
 * Shows one curve group as a table that can be edited: a model reads the group, a sort proxy
 * stands between that model and the view, and column delegates draw from style objects that this
 * widget creates and frees. setupActions has to run first, because it builds the actions, menus
 * and models that the other methods look up. Commands reach the slots from actions and from header
 * or cell popups, which first record the column, row or cell under the mouse. Changes to the data
 * go to the undo manager, directly or through the model's edit command, and the model is then
 * refreshed.
 */
#include "displayViewerTableWidget.h"

#include "callStack.h"
#include "platformUtils.h"
#include "displayDelegate.h"
#include "displayViewerExportTableAction.h"
#include "displayViewerResizeDlg.h"
#include "displayViewerTableColumnsDlg.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "lithologyManager.h"
#include "lithologyPickerDelegate.h"
#include "lithologyPickerDialog.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLayerManager.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmvDatumComboButton.h"
#include "pdmxuCurveStatistics.h"
#include "qtCachedIcon.h"
#include "qtCopyPaste.h"
#include "qtItemViewUtils.h"
#include "qtOptionalMessageBox.h"
#include "unit.h"
#include "unitMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <cfloat>

namespace {

// Ends in a slash, so a bare file name can be appended to it.
const char *const kTableIcons = ":/TableViewer/displayViewer_icons/";

// Joins the folder and a file name without checking that the resource exists.
QString tableWidgetIcon(const char *name)
{
    return QString::fromLatin1(kTableIcons) + QString::fromLatin1(name);
}

} // namespace

// Only stores its arguments. No action, menu or model exists until setupActions has run, which is
// why so many methods begin by testing m_model.
DisplayViewerTableWidget::DisplayViewerTableWidget(const PdmSharedCurveGroup &group, PdmLayerManager *layerManager,
                                                   LithologyManager *lithologyManager, int displayNumber,
                                                   QWidget *parent)
    : QTableView(parent),
      m_curveGroup(group),
      m_layerManager(layerManager),
      m_lithologyManager(lithologyManager),
      m_displayNumber(displayNumber)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::DisplayViewerTableWidget");
    setProperty("className", QStringLiteral("DisplayViewerTableWidget"));
}

DisplayViewerTableWidget::~DisplayViewerTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::~DisplayViewerTableWidget");
    // A viewer that goes during an edition frees its group and leaves nothing on the stack.
    cancelEdition();
    // The model reads the styles: it goes first, and the view falls back on Qt's empty model
    // (setting no model instead reset both headers first: 2.8 M instructions a window). The
    // delegates read the styles only to draw or edit, which a view going away no longer does.
    delete m_proxy;
    // Set to null because the base class destructor still runs after this body, and the guards in
    // this class test these pointers.
    m_proxy = nullptr;
    delete m_model;
    m_model = nullptr;
    // buildStyles makes the styles with plain new and hands them to the model and the delegates as
    // bare pointers, so they are freed here by hand.
    for (auto &s : m_curveStyles)
        delete s.second;
    delete m_indexStyle;
}

// A sink, once set, takes the place of the modal boxes in message and removeEmptyIndexRows, and
// its return value counts as the user's answer. Passing an empty sink brings the boxes back.
void DisplayViewerTableWidget::setMessageSink(const MessageSink &sink)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setMessageSink");
    m_sink = sink;
}

// The one way this widget speaks to the user, apart from the optional box of removeEmptyIndexRows.
// The sink is asked first and gets the question flag, so it can tell a notice from a request for
// an answer.
QMessageBox::StandardButton DisplayViewerTableWidget::message(QWidget *parent, const QString &title,
                                                              const QString &text, bool question)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::message");
    if (m_sink)
        return m_sink(parent, title, text, question);
    // No is the default button, so pressing Enter without reading declines. The caller has to
    // compare the answer with Yes.
    if (question)
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return QMessageBox::warning(parent, title, text);
}

// Display number 3 gives "DISPLAY3". buildStyles opens the curve and index styles under this key,
// so a change of its form changes which styles the table finds.
QString DisplayViewerTableWidget::displayKey() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::displayKey");
    return QStringLiteral("DISPLAY%1").arg(m_displayNumber);
}

// Null until initTable has loaded the group, and still null afterwards if there was no group or
// its data could not be loaded.
displayViewerTableModel *DisplayViewerTableWidget::tableModel() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::tableModel");
    return m_model;
}

DisplayViewerTableSortProxy *DisplayViewerTableWidget::proxyModel() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::proxyModel");
    return m_proxy;
}

PdmSharedCurveGroup DisplayViewerTableWidget::curveGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::curveGroup");
    return m_curveGroup;
}

// initTable makes this the source group. Column lookups and the undo commands work on this one,
// while loading, the block update connection and the selection event use the group returned by
// curveGroup, so the two must not be swapped for one another.
PdmSharedCurveGroup DisplayViewerTableWidget::shownGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::shownGroup");
    return m_shownGroup;
}

// Gives the address of the live list, not a copy: syncColumnList rewrites it in place whenever a
// section is moved or hidden, so positions read earlier from it may no longer hold.
QList<DisplayViewerTableWidget::ColumnEntry> *DisplayViewerTableWidget::columnList()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnList");
    return &m_columnList;
}

QList<PdmSharedCurve> DisplayViewerTableWidget::getVisibleCurveList() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::getVisibleCurveList");
    return m_visibleCurves;
}

void DisplayViewerTableWidget::setDataManager(PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setDataManager");
    m_dataManager = dataManager;
}

// A unique connection, so passing the same project twice does not run wellRemoved twice for one
// signal. A null project leaves the existing connections as they are.
void DisplayViewerTableWidget::setProject(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setProject");
    if (project)
        connect(project.data(), &PdmProject::wellRemoved, this, &DisplayViewerTableWidget::wellRemoved,
                Qt::UniqueConnection);
}

// Only records the list; the table and its columns are not rebuilt here.
void DisplayViewerTableWidget::setRequestedCurves(const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setRequestedCurves");
    m_requestedCurves = curves;
}

QList<PdmSharedCurve> DisplayViewerTableWidget::requestedCurves() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::requestedCurves");
    return m_requestedCurves;
}

QToolBar *DisplayViewerTableWidget::toolBar() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::toolBar");
    return m_toolBar;
}

QMenu *DisplayViewerTableWidget::displayMenu() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::displayMenu");
    return m_displayMenu;
}

QMenu *DisplayViewerTableWidget::columnMenu() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnMenu");
    return m_columnMenu;
}

QMenu *DisplayViewerTableWidget::rowMenu() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::rowMenu");
    return m_rowMenu;
}

QMenu *DisplayViewerTableWidget::cellMenu() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::cellMenu");
    return m_cellMenu;
}

QMenu *DisplayViewerTableWidget::layerMenu() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::layerMenu");
    return m_layerMenu;
}


// The key is the source text given to makeAction, not the caption on screen: "Esconder" finds its
// action in whatever language the interface runs. An unknown text gives null.
QAction *DisplayViewerTableWidget::findAction(const QString &text) const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::findAction");
    return m_actions.value(text, nullptr);
}

// ---- set-up

void DisplayViewerTableWidget::setupActions(QToolBar *toolBar, QMenu *menu)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setupActions");
    // The order counts. initConnections looks up the actions that initActions registers, and
    // setExternalActions ends by reading the model, which initTable creates, to decide whether the
    // datum button is shown.
    initActions(toolBar, menu);
    initTable();
    initConnections();
    // The empty list is not idle: this call is what first fills the context menus and puts the
    // actions in their state outside an edition.
    setExternalActions(QList<QAction *>());
    updateNameProperties();
}

// Registers the action under its untranslated UTF-8 source text, so the lookups by text in this
// class do not depend on the language. The same spelling, accents included, must be used in
// makeAction, fillBars, initMenus and initConnections, or the lookup gives null. The owner becomes
// the QObject parent and frees the action.
QAction *DisplayViewerTableWidget::makeAction(const QString &text, const char *source, const QString &icon,
                                              QObject *owner)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::makeAction");
    auto *action = icon.isEmpty() ? new QAction(text, owner) : new QAction(qtCachedIcon(icon), text, owner);
    m_actions.insert(QString::fromUtf8(source), action);
    return action;
}

void DisplayViewerTableWidget::initActions(QToolBar *toolBar, QMenu *menu)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::initActions");
    m_toolBar = toolBar;
    m_displayMenu = menu;
    if (toolBar)
        toolBar->setObjectName(QStringLiteral("TableViewerDisplayToolBar"));
    if (menu)
        menu->setObjectName(QStringLiteral("TableViewerDisplayMenu"));

    m_columnMenu = new QMenu(tr("Coluna"), this);
    m_widthMenu = new QMenu(tr("Largura da coluna"), this);
    m_unitMenu = new QMenu(tr("Unidade"), this);
    m_sortMenu = new QMenu(tr("Ordenar"), this);
    m_cellMenu = new QMenu(QStringLiteral("Celula"), this);
    m_rowMenu = new QMenu(QStringLiteral("Linha"), this);
    m_layerMenu = new QMenu(tr("Filtro de camadas"), this);
    // Starts with empty units; popupColumn refills it for the column under the mouse before the
    // menu opens.
    m_unitChooser = new UnitMenu(m_unitMenu, Unit(), Unit(), Unit());

    makeAction(tr("Gerenciar Colunas..."), "Gerenciar Colunas...",
               tableWidgetIcon("displayViewerTableViewerColumnManager.png"), m_columnMenu);
    makeAction(tr("Largura do conteúdo"), "Largura do conteúdo", QString(), m_widthMenu);
    makeAction(tr("Valor específico..."), "Valor específico...", QString(), m_widthMenu);
    makeAction(tr("Ascendente"), "Ascendente", tableWidgetIcon("displayViewerTableViewerColumnOrderUp.png"), m_sortMenu);
    makeAction(tr("Descendente"), "Descendente", tableWidgetIcon("displayViewerTableViewerColumnOrderDown.png"),
               m_sortMenu);
    makeAction(tr("Ordenar pelo índice"), "Ordenar pelo índice", QString(), m_sortMenu);
    // The owner settles only the lifetime, not the place: this action belongs to the sort menu,
    // yet initMenus shows it in the column menu.
    makeAction(tr("Esconder"), "Esconder", tableWidgetIcon("displayViewerTableViewerColumnHide.png"), m_sortMenu);
    makeAction(tr("Iniciar edição da tabela"), "Iniciar edição da tabela",
               tableWidgetIcon("displayViewerTableViewerCellStartEdition.png"), m_cellMenu);
    makeAction(tr("Terminar edição da tabela"), "Terminar edição da tabela",
               tableWidgetIcon("displayViewerTableViewerCellStopEdition.png"), m_cellMenu);
    makeAction(tr("Cancelar edição da tabela"), "Cancelar edição da tabela",
               tableWidgetIcon("displayViewerTableViewerCellCancelEdition.png"), m_cellMenu);
    makeAction(tr("Marcar como válido"), "Marcar como válido",
               tableWidgetIcon("displayViewerTableViewerCellSetNaValue.png"), m_cellMenu);
    makeAction(tr("Marcar como inválido"), "Marcar como inválido",
               tableWidgetIcon("displayViewerTableViewerCellInvalidate.png"), m_cellMenu);
    makeAction(tr("Alterar o valor das células"), "Alterar o valor das células",
               QStringLiteral(":/StratiTable/displayViewer_icons/displayViewerStratiTableSetMultiValues.png"), m_cellMenu);
    makeAction(tr("Adicionar Linha"), "Adicionar Linha", tableWidgetIcon("displayViewerTableViewerRowAdd.png"),
               m_rowMenu);
    makeAction(tr("Remover Linha"), "Remover Linha", tableWidgetIcon("displayViewerTableViewerRowRemove.png"),
               m_rowMenu);
    makeAction(tr("Marcar amostra como válida"), "Marcar amostra como válida",
               tableWidgetIcon("displayViewerTableViewerRowValidate.png"), m_rowMenu);
    makeAction(tr("Marcar amostra como inválida"), "Marcar amostra como inválida",
               tableWidgetIcon("displayViewerTableViewerRowInvalidate.png"), m_rowMenu);
    QAction *colour = makeAction(tr("Colorir linhas com a cor da camada"), "Colorir linhas com a cor da camada",
                                 tableWidgetIcon("displayTypeColoredTable.png"), m_rowMenu);

    // The layer filter: "Nenhum", "Todos", a separator, then one checkable action per type.
    m_layerGroup = new QActionGroup(this);
    // Several layer types may be checked at once, so the group serves as an ordered list of the
    // actions and not as a radio choice.
    m_layerGroup->setExclusive(false);
    // Fills the menu before it is attached to the colour action below. The argument is ignored, so
    // an empty string does.
    updateLayersMenu(QString());
    colour->setMenu(m_layerMenu);
    m_actions.insert(QStringLiteral("Exportar dados..."), createExportAction(this, this));
    m_datumAction = new PdmvDatumComboButton(this);
    m_actions.insert(QStringLiteral("datum"), m_datumAction);
    fillBars();
}

// Puts the same action objects in the tool bar and in the display menu. Hiding or disabling an
// action once therefore acts on both, which enableActionsOnEdition relies on and the popup menus
// have to undo when they close. Either target may be null and is then skipped.
void DisplayViewerTableWidget::fillBars()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::fillBars");
    auto a = [this](const char *text) { return m_actions.value(QString::fromUtf8(text)); };
    const QList<const char *> head = {"Iniciar edição da tabela", "Terminar edição da tabela",
                                      "Cancelar edição da tabela"};
    const QList<const char *> editing = {"Marcar como válido", "Marcar como inválido", "Adicionar Linha",
                                         "Remover Linha", "Marcar amostra como válida",
                                         "Marcar amostra como inválida", "Alterar o valor das células"};
    if (m_toolBar) {
        for (const char *t : head)
            m_toolBar->addAction(a(t));
        m_toolBar->addSeparator();
        m_toolBar->addAction(a("Gerenciar Colunas..."));
        // This separator is kept so that enableActionsOnEdition can hide it together with the
        // editing actions that follow it.
        m_editionBar = m_toolBar->addSeparator();
        for (const char *t : editing)
            m_toolBar->addAction(a(t));
        m_toolBar->addSeparator();
        m_toolBar->addAction(a("Colorir linhas com a cor da camada"));
        m_toolBar->addAction(a("Exportar dados..."));
        m_toolBar->addAction(m_datumAction);
    }
    if (m_displayMenu) {
        for (const char *t : head)
            m_displayMenu->addAction(a(t));
        m_displayMenu->addSeparator();
        m_displayMenu->addAction(a("Gerenciar Colunas..."));
        m_editionMenuBar = m_displayMenu->addSeparator();
        for (const char *t : editing)
            m_displayMenu->addAction(a(t));
        m_displayMenu->addSeparator();
        m_displayMenu->addAction(a("Colorir linhas com a cor da camada"));
        m_displayMenu->addAction(a("Exportar dados..."));
        m_displayMenu->addAction(m_datumAction);
    }
}

// Takes in actions made elsewhere and addresses them by position: 0, 2 and 3 go to the bars, 2 and
// 3 also to the column menu. The caller must keep that order. It also rebuilds the context menus,
// since these hold the external actions too.
void DisplayViewerTableWidget::setExternalActions(const QList<QAction *> &actions)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setExternalActions");
    m_external = actions;
    QAction *manager = m_actions.value(QStringLiteral("Gerenciar Colunas..."));
    QAction *colour = m_actions.value(QStringLiteral("Colorir linhas com a cor da camada"));
    // A list of fewer than four is treated as no external actions at all, here and in the other
    // methods that read m_external, so the fixed positions are never out of range.
    if (actions.size() >= 4) {
        for (QWidget *bar : {static_cast<QWidget *>(m_toolBar.data()), static_cast<QWidget *>(m_displayMenu.data())}) {
            if (!bar)
                continue;
            // Both go in front of the same action, so they end up in the order 0, 2, column
            // manager.
            bar->insertAction(manager, actions.at(0));
            bar->insertAction(manager, actions.at(2));
            bar->insertAction(colour, actions.at(3));
        }
    }
    initMenus();
    enableMenusAndToolBar();
    // Sets the state outside an edition whatever mode the model is in, so this method is to be
    // called while no edition runs.
    enableActionsOnEdition(false);
}

// Builds the context menus from nothing at each call, so it can run again when the external
// actions change.
void DisplayViewerTableWidget::initMenus()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::initMenus");
    auto a = [this](const char *text) { return m_actions.value(QString::fromUtf8(text)); };
    // Emptied without QMenu::clear, which would delete the actions the menus own.
    for (QMenu *menu : {m_columnMenu, m_widthMenu, m_sortMenu, m_rowMenu, m_cellMenu}) {
        // A copy of the list, because the loop removes actions from the menu while it walks. The
        // unit menu is left out of this round, as the unit chooser fills that one.
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            menu->removeAction(action);
            // The separators were created by addSeparator below and belong to the menu; without
            // this delete they would pile up at each call. The other actions are only taken out,
            // since m_actions still points at them.
            if (action->isSeparator() && action->parent() == menu)
                delete action;
        }
    }
    m_widthMenu->addAction(a("Largura do conteúdo"));
    m_widthMenu->addAction(a("Valor específico..."));
    m_columnMenu->addMenu(m_widthMenu);
    m_columnMenu->addSeparator();
    m_columnMenu->addMenu(m_unitMenu);
    m_columnMenu->addSeparator();
    m_sortMenu->addAction(a("Ascendente"));
    m_sortMenu->addAction(a("Descendente"));
    m_sortMenu->addAction(a("Ordenar pelo índice"));
    m_columnMenu->addMenu(m_sortMenu);
    m_columnMenu->addSeparator();
    m_columnMenu->addAction(a("Esconder"));
    m_columnMenu->addSeparator();
    if (m_external.size() >= 4)
        m_columnMenu->addAction(m_external.at(2));
    // Without external actions this separator follows another one and ends the menu. QMenu
    // collapses such separators by default, so no empty lines appear.
    m_columnMenu->addSeparator();
    if (m_external.size() >= 4)
        m_columnMenu->addAction(m_external.at(3));

    for (const char *t : {"Adicionar Linha", "Remover Linha", "Marcar amostra como válida",
                          "Marcar amostra como inválida", "Colorir linhas com a cor da camada"})
        m_rowMenu->addAction(a(t));

    m_cellMenu->addAction(a("Marcar como válido"));
    m_cellMenu->addAction(a("Marcar como inválido"));
    m_cellMenu->addSeparator();
    m_cellMenu->addAction(a("Iniciar edição da tabela"));
    m_cellMenu->addAction(a("Terminar edição da tabela"));
    m_cellMenu->addAction(a("Cancelar edição da tabela"));
    m_cellMenu->addSeparator();
    m_cellMenu->addAction(a("Alterar o valor das células"));
}

void DisplayViewerTableWidget::initConnections()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::initConnections");
    // Binds a source text to a slot and skips a text with no action. The unique connection keeps a
    // second call from running the slot twice for one click; it works here because the slots are
    // member functions, which Qt can compare.
    auto on = [this](const char *text, void (DisplayViewerTableWidget::*slot)()) {
        if (QAction *action = m_actions.value(QString::fromUtf8(text)))
            connect(action, &QAction::triggered, this, slot, Qt::UniqueConnection);
    };
    on("Gerenciar Colunas...", &DisplayViewerTableWidget::columnManager);
    on("Ascendente", &DisplayViewerTableWidget::columnOrderUp);
    on("Descendente", &DisplayViewerTableWidget::columnOrderDown);
    on("Ordenar pelo índice", &DisplayViewerTableWidget::columnOrderByIndex);
    on("Esconder", &DisplayViewerTableWidget::columnHideSelected);
    on("Largura do conteúdo", &DisplayViewerTableWidget::columnResizeToContent);
    on("Valor específico...", &DisplayViewerTableWidget::columnResizeToNum);
    on("Adicionar Linha", &DisplayViewerTableWidget::rowAdd);
    on("Remover Linha", &DisplayViewerTableWidget::rowRemove);
    on("Marcar amostra como válida", &DisplayViewerTableWidget::rowValidate);
    on("Marcar amostra como inválida", &DisplayViewerTableWidget::rowInvalidate);
    on("Colorir linhas com a cor da camada", &DisplayViewerTableWidget::popupPaintRowsMenu);
    on("Iniciar edição da tabela", &DisplayViewerTableWidget::startEdition);
    on("Terminar edição da tabela", &DisplayViewerTableWidget::finishEdition);
    on("Cancelar edição da tabela", &DisplayViewerTableWidget::cancelEdition);
    on("Marcar como válido", &DisplayViewerTableWidget::cellValidate);
    on("Marcar como inválido", &DisplayViewerTableWidget::cellInvalidate);
    on("Alterar o valor das células", &DisplayViewerTableWidget::setValueAndCopyToSelection);
    if (m_datumAction)
        connect(m_datumAction, &PdmvDatumComboButton::datumChanged, this, &DisplayViewerTableWidget::changeWorkDatum,
                Qt::UniqueConnection);
    // The layer menu lists the types by name, so it is rebuilt when a type comes or goes.
    if (m_layerManager) {
        connect(m_layerManager, &PdmMarkerManagerBase::mmbTypeAdded, this,
                &DisplayViewerTableWidget::updateLayersMenu, Qt::UniqueConnection);
        connect(m_layerManager, &PdmMarkerManagerBase::mmbTypeRemoved, this,
                &DisplayViewerTableWidget::updateLayersMenu, Qt::UniqueConnection);
    }
    // The headers report a right click through a signal, with the position in their own
    // coordinates, which popupColumn and popupRow pass straight to logicalIndexAt. The cells take
    // another way, through contextMenuEvent.
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, &DisplayViewerTableWidget::popupColumn,
            Qt::UniqueConnection);
    connect(verticalHeader(), &QWidget::customContextMenuRequested, this, &DisplayViewerTableWidget::popupRow,
            Qt::UniqueConnection);
    // The signal carries the unit but no column: columnUnit applies it to the column that
    // popupColumn recorded.
    if (m_unitChooser)
        connect(m_unitChooser, &UnitMenu::unitChanged, this, &DisplayViewerTableWidget::columnUnit,
                Qt::UniqueConnection);
    // The popups disable actions that the tool bar shows too, so their closing has to enable them
    // again.
    connect(m_rowMenu, &QMenu::aboutToHide, this, &DisplayViewerTableWidget::managerRowOnHide, Qt::UniqueConnection);
    connect(m_cellMenu, &QMenu::aboutToHide, this, &DisplayViewerTableWidget::managerCellOnHide,
            Qt::UniqueConnection);
}

// Loads the group and builds the chain from model to proxy to view. If there is no group, or
// loading fails, it returns early and the models stay null, which the guards elsewhere expect. It
// is meant to run once, since the lambda connections below cannot be made unique and would double.
void DisplayViewerTableWidget::initTable()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::initTable");
    if (!m_curveGroup)
        return;
    QString error;
    if (!m_curveGroup->loadData(&error)) {
        message(this, tr("Erro..."),
                tr("Erro carregando dados do grupo de curvas %1\nErro: %2\n").arg(m_curveGroup->name(), error));
        return;
    }
    m_shownGroup = m_curveGroup;
    m_model = new displayViewerTableModel(m_shownGroup, m_curveGroup->name(), m_layerManager, this);
    m_model->setLithologyManager(m_lithologyManager);
    m_proxy = new DisplayViewerTableSortProxy(this);
    m_proxy->setSourceModel(m_model);
    // From here on the view and its selection speak in proxy indexes. Whatever goes to the model
    // or the group by row must pass through mapToSource first, or a sorted table would change the
    // wrong rows.
    setModel(m_proxy);
    // Column -1 means the order of the source, which is the order of the index. Proxy and model
    // are told together: the proxy arranges the rows, and the order column kept by the model is
    // what canAddRows reads.
    m_proxy->sort(-1);
    m_model->changeOrder(-1, true);
    // The styles come first because the delegates created by initDelegates receive pointers to
    // them.
    buildStyles();
    buildColumnList();
    initDelegates();
    // Once sections can be moved, visual position and logical column differ; syncColumnList
    // follows each move.
    horizontalHeader()->setSectionsMovable(true);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &DisplayViewerTableWidget::syncColumnList,
            Qt::UniqueConnection);

    connectSourceGroup();
    // Changes made to the source group elsewhere refresh the table, but not during an edition or
    // while one is being finished, when a refresh would run in the middle of that work.
    connect(m_curveGroup.data(), &PdmCurveGroup::afterUpdateBlock, this, [this]() {
        if (!m_finishing && !isEditing())
            refreshModel();
    });
    connect(m_model, &displayViewerTableModel::editRefused, this, [this](const QString &text) {
        // Pastes report their refusals together at the end.
        if (!m_model->isEditCommandOpen())
            showAfterEdit(this, [this, text]() { message(this, tr("Aviso..."), text); });
    });
    // setModel gave the view a new selection model, so these connections can be made only after
    // it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DisplayViewerTableWidget::notifySelectionChange, Qt::UniqueConnection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DisplayViewerTableWidget::updateStatusBarText, Qt::UniqueConnection);
}

// Reads the group again and rebuilds styles, column list and delegates when the number of columns
// has changed. The three go together: buildStyles may delete styles that the present delegates
// still point to, and initDelegates then replaces those delegates.
void DisplayViewerTableWidget::refreshModel()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::refreshModel");
    if (!m_model)
        return;
    const int before = m_model->columns().size();
    m_model->update(true);
    if (m_model->columns().size() != before) {
        buildStyles();
        buildColumnList();
        initDelegates();
    }
}

// Keeps m_curveStyles parallel to the model's columns, entry i for curve column i, so that
// initDelegates and restyleDelegates can look a style up by column number. Styles of curves that
// stay are carried over and the others are freed.
void DisplayViewerTableWidget::buildStyles()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::buildStyles");
    if (!m_model || !m_shownGroup)
        return;
    // The former list is set aside as a pool: what is not taken from it below is deleted at the
    // end.
    QList<QPair<QString, PdmStyleObject<PdmCurve> *>> old = m_curveStyles;
    m_curveStyles.clear();
    for (const displayViewerTableModel::Column &column : m_model->columns()) {
        const PdmSharedCurve curve = m_shownGroup->curve(column.first);
        PdmStyleObject<PdmCurve> *style = nullptr;
        for (auto &s : old) {
            // Clearing the entry marks the style as taken, so that the final loop does not delete
            // an object that is in use again.
            if (s.first == column.first && s.second) {
                style = s.second;
                s.second = nullptr;
                break;
            }
        }
        // A name that the shown group no longer knows gets no style, yet still gets an entry, or
        // the later entries would slip by one column.
        if (!style && curve) {
            // A multiple curve needs room for the attributes of each dimension; other curves have
            // one.
            const int dims = curve->type() == PdmCurve::MultipleNumericCurveType
                                 ? qobject_cast<PdmMultipleNumericCurve *>(curve.data())->dimensions()
                                 : 1;
            style = new PdmStyleObject<PdmCurve>(curve, displayKey(), QString(), nullptr, dims, false);
        }
        // A multiple curve has one column per dimension but one style.
        bool shared = false;
        for (const auto &s : qAsConst(m_curveStyles))
            shared = shared || (s.first == column.first && s.second == style);
        m_curveStyles.append(qMakePair(column.first, shared ? nullptr : style));
    }
    for (int i = 0; i < m_curveStyles.size(); ++i) {
        if (!m_curveStyles.at(i).second) {
            for (const auto &s : qAsConst(m_curveStyles)) {
                if (s.first == m_curveStyles.at(i).first && s.second) {
                    m_curveStyles[i].second = s.second;
                    break;
                }
            }
        }
    }
    // What is left belonged to columns that are gone. Deleting the null entries of styles taken
    // over does nothing.
    for (auto &s : old)
        delete s.second;
    // Created once and kept through later rebuilds; a group without an index leaves it null.
    if (!m_indexStyle && m_shownGroup->index())
        m_indexStyle = new PdmStyleObject<PdmIndex>(m_shownGroup->index(), displayKey(), QString(), nullptr, 1, false);
    // The model is given the new pointers at once, because its former list may name styles that
    // were just deleted.
    m_model->setIndexStyle(m_indexStyle);
    m_model->setCurveStyles(m_curveStyles);
}

// Builds one key for each table column in logical order: index columns first, then the curve
// columns in the model's order. syncColumnList indexes the result by logical section, so the order
// must match the model's. The flag is true throughout; the real visibility is read from the header
// later.
QList<DisplayViewerTableWidget::ColumnEntry> DisplayViewerTableWidget::logicalColumnKeys() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::logicalColumnKeys");
    QList<ColumnEntry> keys;
    if (!m_shownGroup || !m_model)
        return keys;
    // A numeric index takes one column, an interval index two, for its start and end, and other
    // kinds none.
    if (const PdmSharedIndex index = m_shownGroup->index()) {
        if (index->kind() == PdmIndex::NumericKind) {
            keys.append(qMakePair(index->name(), true));
        } else if (index->kind() == PdmIndex::IntervalKind) {
            keys.append(qMakePair(tr("%1 - Inicial").arg(index->name()), true));
            keys.append(qMakePair(tr("%1 - Final").arg(index->name()), true));
        }
    }
    for (const displayViewerTableModel::Column &column : m_model->columns()) {
        const PdmSharedCurve curve = m_shownGroup->curve(column.first);
        // The columns of a multiple curve share its name, so the sub-column is added to tell them
        // apart: the pair (A, 1) gives "A_zornacontrol_1".
        if (curve && curve->type() == PdmCurve::MultipleNumericCurveType)
            keys.append(qMakePair(QStringLiteral("%1_zornacontrol_%2").arg(column.first).arg(column.second), true));
        else
            keys.append(qMakePair(column.first, true));
    }
    return keys;
}

// The logical list is stored first so that there is a full list even when syncColumnList gives up
// because the header does not match yet.
void DisplayViewerTableWidget::buildColumnList()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::buildColumnList");
    m_columnList = logicalColumnKeys();
    syncColumnList();
}

void DisplayViewerTableWidget::syncColumnList()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::syncColumnList");
    // The column manager reads the list by visual position: it must be the header's order and
    // visibility whoever moved or hid a section (the user on the header, a menu, the manager).
    const QList<ColumnEntry> keys = logicalColumnKeys();
    QHeaderView *header = horizontalHeader();
    // With, say, five keys and four sections, the header has not caught up with the model, and the
    // flags and positions would be paired with the wrong columns or lie out of range. The list
    // then stays as it was.
    if (!header || keys.isEmpty() || keys.size() != header->count())
        return;
    m_columnList.clear();
    for (int visual = 0; visual < header->count(); ++visual) {
        // If the user drags logical column 2 to the front, visual 0 gives logical 2 and its key
        // comes first in the list. Hidden sections keep their place and are only flagged.
        const int logical = header->logicalIndex(visual);
        m_columnList.append(qMakePair(keys.at(logical).first, !header->isSectionHidden(logical)));
    }
}

// Replaces the column delegates so that each one has the current style and sub-column. To be
// called after buildStyles, and again when the set of columns changes.
void DisplayViewerTableWidget::initDelegates()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::initDelegates");
    if (!m_model || !m_shownGroup)
        return;
    for (int c = 0; c < m_proxy->columnCount(); ++c) {
        // The view does not own column delegates, so the old one is deleted here, and it is taken
        // off the view first so that the view never holds a deleted pointer.
        QAbstractItemDelegate *old = itemDelegateForColumn(c);
        setItemDelegateForColumn(c, nullptr);
        delete old;
    }
    const int indexColumns = m_model->indexColumnCount();
    if (indexColumns > 0) {
        auto *delegate = new DisplayDelegate<PdmIndex>(this, m_indexStyle, m_shownGroup->index(), 0);
        // An interval index gets two delegates and not one used twice, because the loop above
        // deletes them column by column and would free a common one twice.
        for (int c = 0; c < indexColumns; ++c)
            setItemDelegateForColumn(c, c == 0 ? delegate : new DisplayDelegate<PdmIndex>(this, m_indexStyle,
                                                                                        m_shownGroup->index(), 0));
    }
    const QList<displayViewerTableModel::Column> columns = m_model->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const PdmSharedCurve curve = m_shownGroup->curve(columns.at(i).first);
        // Text curves, and columns whose curve is not found, keep the view's default delegate.
        if (!curve || curve->type() == PdmCurve::TextCurveType)
            continue;
        QAbstractItemDelegate *delegate = nullptr;
        // A numeric curve counts as lithology by the tag of its semantic, not by its name. Its
        // cells are then edited with the picker, through LithologyRole.
        if (curve->type() == PdmCurve::NumericCurveType && curve->semantic()
            && curve->semantic()->tag() == lithologyInternalCodeTag())
            delegate = new LithologyPickerDelegate(this, m_lithologyManager, displayViewerTableModel::LithologyRole, false);
        else
            delegate = new DisplayDelegate<PdmCurve>(this, m_curveStyles.value(i).second, curve, columns.at(i).second);
        // Curve columns start after the index: with an interval index, curve column 0 is table
        // column 2.
        setItemDelegateForColumn(i + indexColumns, delegate);
    }
}

// Gives the present delegates the current style pointers without creating new ones. It fits when
// the styles were replaced but the columns are the same; otherwise initDelegates is needed.
void DisplayViewerTableWidget::restyleDelegates()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::restyleDelegates");
    if (!m_model)
        return;
    const int indexColumns = m_model->indexColumnCount();
    for (int c = 0; c < indexColumns; ++c) {
        if (auto *delegate = dynamic_cast<DisplayDelegate<PdmIndex> *>(itemDelegateForColumn(c)))
            delegate->setStyle(m_indexStyle);
    }
    for (int i = 0; i < m_model->columns().size(); ++i) {
        // The cast gives null for the lithology picker and for a column without its own delegate,
        // and both are passed over.
        if (auto *delegate = dynamic_cast<DisplayDelegate<PdmCurve> *>(itemDelegateForColumn(i + indexColumns)))
            delegate->setStyle(m_curveStyles.value(i).second);
    }
}

// ---- state of the actions

void DisplayViewerTableWidget::enableMenusAndToolBar()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::enableMenusAndToolBar");
    const bool on = !m_curveGroup.isNull();
    for (QWidget *w : {static_cast<QWidget *>(m_toolBar.data()), static_cast<QWidget *>(m_displayMenu.data()),
                       static_cast<QWidget *>(m_cellMenu), static_cast<QWidget *>(m_rowMenu),
                       static_cast<QWidget *>(m_columnMenu)}) {
        if (w)
            w->setEnabled(on);
    }
    // Depths have a datum only with a numeric or interval index.
    if (m_datumAction)
        m_datumAction->setVisible(m_model && m_model->indexColumnCount() > 0);
}

void DisplayViewerTableWidget::enableActionsOnEdition(bool editing)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::enableActionsOnEdition");
    // Works on visibility alone. The enabled state is left to the popups, which set it for the
    // current selection.
    auto show = [this](const char *text, bool visible) {
        if (QAction *action = m_actions.value(QString::fromUtf8(text)))
            action->setVisible(visible);
    };
    show("Iniciar edição da tabela", !editing);
    for (const char *t : {"Terminar edição da tabela", "Cancelar edição da tabela", "Adicionar Linha", "Remover Linha",
                          "Marcar amostra como válida", "Marcar amostra como inválida", "Marcar como inválido",
                          "Marcar como válido", "Alterar o valor das células"})
        show(t, editing);
    if (m_editionBar)
        m_editionBar->setVisible(editing);
    // No new sort can be chosen from the menu during an edition. canAddRows still checks for one
    // applied earlier.
    if (m_sortMenu)
        m_sortMenu->setEnabled(!editing);
    if (m_external.size() >= 4)
        m_external.at(3)->setVisible(!editing);
}

// Cutting empties the cells, so it needs the edition mode just as pasting does; copying only needs
// a model.
bool DisplayViewerTableWidget::canCut() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::canCut");
    return m_model && m_model->getEditionMode();
}

bool DisplayViewerTableWidget::canCopy() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::canCopy");
    return m_model != nullptr;
}

bool DisplayViewerTableWidget::canPaste() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::canPaste");
    return m_model && m_model->getEditionMode();
}

// Tells whether rows may be inserted now, and asks the user if a sort stands in the way. With the
// table sorted by column 2 the order column is 2, so the question appears: Yes goes back to index
// order and returns true, any other answer returns false and leaves the sort.
bool DisplayViewerTableWidget::canAddRows()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::canAddRows");
    // An order column of -1 stands for the index order, where no question is needed.
    if (!m_model || m_model->orderColumn() < 0)
        return true;
    const QMessageBox::StandardButton answer = message(
        this, tr("Atenção"),
        tr("Para inserir linhas, nenhuma ordenação manual pode estar aplicada à tabela. Deseja retornar agora para a "
           "ordenação incial (ordenação pelo índice)?"),
        true);
    if (answer != QMessageBox::Yes)
        return false;
    columnOrderByIndex();
    return true;
}

// ---- clipboard

void DisplayViewerTableWidget::copyHandler()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::copyHandler");
    if (!m_model)
        return;
    QtCopyPaste copier(m_model);
    // The flag tells a plain copy from a cut; cutHandler passes true.
    copier.doCopy(this, false);
}

void DisplayViewerTableWidget::cutHandler()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::cutHandler");
    if (!canCut())
        return;
    // Groups what the cut changes. The begin needs its end on every way out, and while the command
    // is open the editRefused handler from initTable stays silent.
    m_model->beginEditCommand();
    if (currentIndex().isValid()) {
        QtCopyPaste copier(m_model);
        copier.doCopy(this, true);
    } else {
        message(this, tr("Aviso..."),
                tr("Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, "
                   "selecione uma célula"));
    }
    m_model->endEditCommand();
}

// Pastes the clipboard at the current cell. With no current cell there are two cases: a table with
// rows asks for a cell, while an empty table, where no cell can be chosen, first gets the rows
// that the text needs. The edit command is opened before these checks, so each early return has to
// close it.
void DisplayViewerTableWidget::pasteHandler()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::pasteHandler");
    if (!canPaste())
        return;
    m_model->beginEditCommand();
    if (!currentIndex().isValid()) {
        if (m_proxy->rowCount() > 0) {
            message(this, tr("Aviso..."),
                    tr("Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, "
                       "selecione uma célula"));
            m_model->endEditCommand();
            return;
        }
        // Only an empty table gets here. An empty clipboard ends the paste without a message.
        const QString text = QApplication::clipboard()->text();
        if (text.isEmpty()) {
            m_model->endEditCommand();
            return;
        }
        int rows = 0, columns = 0;
        // Counts the rows that the text needs; the column count is not used here.
        QtBaseModel::getNeededSpace(rows, columns, text);
        QString error;
        if (!m_model->canAddRows(this, m_proxy->index(0, 0), rows, error)) {
            if (!error.isEmpty())
                message(this, tr("Aviso..."), error);
            m_model->endEditCommand();
            return;
        }
        // The paste below starts at the current index, so the first cell is made current now that
        // the table has rows.
        selectionModel()->setCurrentIndex(m_proxy->index(0, 0), QItemSelectionModel::ClearAndSelect);
    }
    QString error;
    // The check may refuse with or without a reason; only a reason given as text is shown.
    if (m_model->canPasteData(this, currentIndex(), error)) {
        QtCopyPaste paster(m_model);
        paster.doPaste(this);
    } else if (!error.isEmpty()) {
        message(this, tr("Aviso..."), error);
    }
    m_model->endEditCommand();
}

// ---- keys and popups

void DisplayViewerTableWidget::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::keyPressEvent");
    if (!m_model) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Outside an edition the key is passed on, so that a parent widget may handle it.
        if (!m_model->getEditionMode()) {
            event->ignore();
            return;
        }
        m_model->beginEditCommand();
        QList<QModelIndex> changed;
        // selectedIndexes returns a list of its own, so changing cells in the loop does not
        // disturb the walk.
        for (const QModelIndex &cell : selectionModel()->selectedIndexes()) {
            // Selecting a whole row also selects its hidden columns. They are skipped so that
            // Delete does not empty data the user cannot see.
            if (isColumnHidden(cell.column()))
                continue;
            const QModelIndex source = m_proxy->mapToSource(cell);
            // An invalid QVariant asks the model to empty the cell. Only the cells it accepts are
            // gathered for the redraw.
            if (m_model->setData(source, QVariant(), Qt::EditRole))
                changed.append(source);
        }
        m_model->endEditCommand();
        // The cells are refreshed together after the command is closed, and not one by one in the
        // loop.
        m_model->updateCells(changed);
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        // Return in a cell's editor: the delegate commits and closes it in a queued call; moving
        // now would close it first, and the delegate's commit would then name an editor gone.
        if (state() == EditingState)
            QMetaObject::invokeMethod(this, &DisplayViewerTableWidget::moveDownOrAddRow, Qt::QueuedConnection);
        else
            moveDownOrAddRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Moves to the cell below, or adds a row when the current one is the last and an edition is
// running. Outside an edition the last row is the end, and nothing happens. It reads the models
// without a guard because keyPressEvent has already checked them.
void DisplayViewerTableWidget::moveDownOrAddRow()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::moveDownOrAddRow");
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // With 10 rows, row 8 moves to row 9, while row 9 fails the test (10 < 10) and goes on to the
    // insertion.
    if (current.row() + 1 < m_proxy->rowCount()) {
        setCurrentIndex(m_proxy->index(current.row() + 1, current.column()));
    } else if (m_model->getEditionMode() && m_shownGroup) {
        const int column = current.column();
        // The row count is the position just after the last model row, so the new row is appended.
        const int row = m_model->rowCount();
        // The current cell is dropped before the group changes. The old index is kept in a local
        // variable and set again if the step is refused, since the table is then unchanged.
        selectionModel()->clearCurrentIndex();
        // A group whose vectors already differ in length gets no row: told, the table as it was.
        QString refusal;
        if (!PdmuUndoManager::instance()->pushCommand(
                new PdmuUpdCGAddRowsCommand(m_shownGroup, row, 1, DBL_MAX, QString(), nullptr, this, true), &refusal)) {
            setCurrentIndex(current);
            showAfterEdit(this, [this, refusal]() { message(this, tr("Erro"), refusal); });
            return;
        }
        // The model must read the new row before the proxy's row count is used to find it.
        m_model->update(true);
        setCurrentIndex(m_proxy->index(m_proxy->rowCount() - 1, column));
        scrollToBottom();
    }
}

void DisplayViewerTableWidget::contextMenuEvent(QContextMenuEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::contextMenuEvent");
    // Outside the cells, for instance below the last row, no menu opens.
    if (indexAt(event->pos()).isValid())
        popupCell(event);
}

// Adapts the validity and value actions to the selection, then opens the cell menu. They are
// offered only during an edition and only when the selection reaches a curve column.
void DisplayViewerTableWidget::popupCell(QContextMenuEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::popupCell");
    if (!m_model)
        return;
    m_popupCell = indexAt(event->pos());
    QAction *invalid = m_actions.value(QStringLiteral("Marcar como inválido"));
    QAction *valid = m_actions.value(QStringLiteral("Marcar como válido"));
    QAction *set = m_actions.value(QStringLiteral("Alterar o valor das células"));
    bool dataColumn = false;
    // A range counts if its right edge lies past the index. With two index columns, a range over
    // columns 0 to 1 has right edge 1 and does not count, while one over 1 to 3 does.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (range.right() >= m_model->indexColumnCount()) {
            dataColumn = true;
            break;
        }
    }
    if (dataColumn && m_model->getEditionMode()) {
        const QModelIndexList cells = selectionModel()->selectedIndexes();
        invalid->setVisible(true);
        valid->setVisible(true);
        // Two or more cells may be in mixed states, so both actions stay open. For a single cell
        // only the one that would change its state is enabled.
        if (cells.size() >= 2) {
            invalid->setEnabled(true);
            valid->setEnabled(true);
        } else {
            // The popup cell is a view index and has to be mapped, because the model is asked by
            // its own row.
            const QModelIndex source = m_proxy->mapToSource(m_popupCell);
            const bool isValid = m_model->isCellValid(source.row(), source.column());
            invalid->setEnabled(isValid);
            valid->setEnabled(!isValid);
        }
        int column = -1;
        set->setVisible(true);
        // One value for all the cells makes sense only within one column. selectionColumn also
        // rejects an empty selection, so cells.first() is not reached without a cell.
        set->setEnabled(selectionColumn(cells, &column) && (cells.first().flags() & Qt::ItemIsEditable));
    } else {
        invalid->setVisible(false);
        invalid->setEnabled(false);
        valid->setVisible(false);
        valid->setEnabled(false);
        set->setVisible(false);
    }
    // popup returns at once, while the menu is still open. That is why the enabled states are
    // restored from aboutToHide and not after this line.
    m_cellMenu->popup(event->globalPos());
}

// Opens the row menu for the clicked row. During an edition it also limits the row actions to what
// the selection allows.
void DisplayViewerTableWidget::popupRow(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::popupRow");
    if (!m_model)
        return;
    m_popupRow = verticalHeader()->logicalIndexAt(pos);
    // A click inside the selection keeps it, and a click outside replaces it: with rows 2 to 5
    // selected, row 4 leaves them selected, and row 9 selects row 9 alone.
    if (m_popupRow >= 0 && !selectionModel()->isRowSelected(m_popupRow, QModelIndex()))
        selectionModel()->select(m_proxy->index(m_popupRow, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (m_model->getEditionMode()) {
        const bool any = selectionModel()->hasSelection();
        for (const char *t : {"Remover Linha", "Marcar amostra como válida", "Marcar amostra como inválida"})
            m_actions.value(QString::fromUtf8(t))->setEnabled(any);
        // An insertion needs one clear place, so a single block is required: rows 2 to 4 are one
        // range and allow it, rows 2 and 5 are two and do not. The ranges count model rows, so
        // neighbours on screen may be apart when the table is sorted.
        m_actions.value(QStringLiteral("Adicionar Linha"))->setEnabled(any && selectedModelRowRanges().size() < 2);
    }
    m_rowMenu->popup(QCursor::pos());
}

// Records the clicked column, on which the sort and unit slots will act, selects it, and fills the
// unit menu for it before the column menu opens.
void DisplayViewerTableWidget::popupColumn(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::popupColumn");
    m_popupColumn = horizontalHeader()->logicalIndexAt(pos);
    QItemSelectionModel *selection = selectionModel();
    if (m_popupColumn >= 0 && selection && model()) {
        // A column already in the selection keeps the others selected, so that hiding or resizing
        // can act on several at once. Any other column replaces the selection.
        const QItemSelectionModel::SelectionFlags flags = selection->isColumnSelected(m_popupColumn, QModelIndex())
            ? QItemSelectionModel::Select
            : QItemSelectionModel::ClearAndSelect;
        selection->select(model()->index(0, m_popupColumn), flags | QItemSelectionModel::Columns);
    }
    // The unit sub-menu is filled for the column under the mouse; built once with no unit, it
    // stayed empty for every column.
    m_unitMenu->setEnabled(false);
    // A unit is set for one column at a time, so the sub-menu stays disabled when two or more
    // columns are selected.
    if (m_popupColumn >= 0 && m_model && m_shownGroup && (!selection || selection->selectedColumns().size() < 2)) {
        // Negative for an index column. With two index columns, table column 1 gives -1, the
        // index, and table column 3 gives 1, the second curve column.
        const int c = m_popupColumn - m_model->indexColumnCount();
        if (c < 0) {
            const PdmSharedIndex index = m_shownGroup->index();
            // The tests run from left to right, so the chooser is filled only for an index that
            // exists and is not sequential. Its result then enables the menu only if there is
            // something to choose.
            m_unitMenu->setEnabled(index && index->kind() != PdmIndex::SequentialKind && createMenuIndexUnit(index));
        } else {
            const PdmSharedCurve curve = m_shownGroup->curve(m_model->columnName(c));
            m_unitMenu->setEnabled(curve && curve->type() != PdmCurve::TextCurveType
                                   && createMenuCurveUnit(curve, m_model->subColumn(c)));
        }
    }
    m_columnMenu->popup(QCursor::pos());
}

// Fills the unit chooser for a curve column and returns whether it has any entries. The curve must
// not be null; popupColumn tests that first.
bool DisplayViewerTableWidget::createMenuCurveUnit(const PdmSharedCurve &curve, int subColumn)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::createMenuCurveUnit");
    // A curve with one dimension has its unit at position 0, whatever sub-column was asked for.
    if (curve->type() != PdmCurve::MultipleNumericCurveType)
        subColumn = 0;
    const Unit unit = pdmxuCurveUnit(curve.data(), subColumn);
    // Stays empty unless the curve has a unit of its own and a style with the same name is found;
    // the style then tells which unit the table shows now.
    Unit shown;
    if (!unit.symbol().isEmpty()) {
        for (const auto &s : qAsConst(m_curveStyles)) {
            if (s.first == curve->name() && s.second) {
                shown = Unit(s.second->stringAttribute(PdmStyle::WorkUnit, subColumn));
                break;
            }
        }
    }
    const PdmSharedSemantic semantic = curve->semantic();
    // The default unit of the semantic is offered for the first sub-column only; the others get an
    // empty unit in its place.
    m_unitChooser->setUnits(unit, semantic && subColumn == 0 ? semantic->defaultUnit() : Unit(), shown);
    return !m_unitChooser->isEmpty();
}

// Counterpart of createMenuCurveUnit for the index. An index that is neither numeric nor interval
// leaves the unit empty, and the work unit is then not looked up.
bool DisplayViewerTableWidget::createMenuIndexUnit(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::createMenuIndexUnit");
    Unit unit;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        unit = numeric->unit();
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        unit = interval->unit();
    Unit shown;
    if (!unit.symbol().isEmpty() && m_indexStyle)
        shown = Unit(m_indexStyle->stringAttribute(PdmStyle::WorkUnit, 0));
    const PdmSharedSemantic semantic = index->semantic();
    m_unitChooser->setUnits(unit, semantic ? semantic->defaultUnit() : Unit(), shown);
    return !m_unitChooser->isEmpty();
}

// Enables again what popupRow may have disabled. The tool bar shows the same action objects, and
// without this they would stay grey there after the menu is closed.
void DisplayViewerTableWidget::managerRowOnHide()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::managerRowOnHide");
    for (const char *t : {"Adicionar Linha", "Remover Linha", "Marcar amostra como válida", "Marcar amostra como inválida"})
        m_actions.value(QString::fromUtf8(t))->setEnabled(true);
}

// Does for popupCell what managerRowOnHide does for popupRow.
void DisplayViewerTableWidget::managerCellOnHide()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::managerCellOnHide");
    for (const char *t : {"Marcar como válido", "Marcar como inválido", "Alterar o valor das células"})
        m_actions.value(QString::fromUtf8(t))->setEnabled(true);
}

// The colour action has the layer menu attached as its own menu; this slot opens the same menu at
// the mouse when the action itself is triggered.
void DisplayViewerTableWidget::popupPaintRowsMenu()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::popupPaintRowsMenu");
    m_layerMenu->exec(QCursor::pos());
}

// Rebuilds the layer menu from the types of the layer manager. The name carried by the signal is
// not used, because the whole list is read again. Without a layer manager only the two fixed
// entries remain.
void DisplayViewerTableWidget::updateLayersMenu(const QString &)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::updateLayersMenu");
    if (!m_layerMenu)
        return;
    // The actions are about to be deleted, so the checked types are remembered by their text. A
    // type that no longer exists simply finds no action to check.
    QStringList checked;
    for (QAction *action : m_layerGroup->actions()) {
        if (action->isChecked())
            checked << action->text();
        m_layerGroup->removeAction(action);
        delete action;
    }
    m_layerMenu->clear();
    // These two must be added first: changeLayerType knows them by positions 0 and 1 in the group.
    // They are not checkable, and that keeps their captions out of the list of types.
    QStringList entries = {tr("Nenhum"), tr("Todos")};
    for (int i = 0; i < entries.size(); ++i) {
        auto *action = new QAction(entries.at(i), m_layerMenu);
        action->setObjectName(entries.at(i));
        m_layerGroup->addAction(action);
        m_layerMenu->addAction(action);
        connect(action, &QAction::triggered, this, &DisplayViewerTableWidget::changeLayerType);
    }
    m_layerMenu->addSeparator();
    const QStringList types = m_layerManager ? m_layerManager->allTypes() : QStringList();
    for (const QString &type : types) {
        auto *action = new QAction(type, m_layerMenu);
        action->setObjectName(type);
        action->setCheckable(true);
        // setChecked does not emit triggered, so restoring a tick does not call changeLayerType.
        action->setChecked(checked.contains(type));
        m_layerGroup->addAction(action);
        m_layerMenu->addAction(action);
        connect(action, &QAction::triggered, this, &DisplayViewerTableWidget::changeLayerType);
    }
}

// Works out the list of checked layer types after a click and hands it to the model. It relies on
// sender(), so it has to be called through a signal for the two fixed entries to be recognised.
void DisplayViewerTableWidget::changeLayerType()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::changeLayerType");
    if (!m_model)
        return;
    auto *source = qobject_cast<QAction *>(sender());
    const QList<QAction *> actions = m_layerGroup->actions();
    // The entry at position 1 checks the types and the one at position 0 unchecks them. The null
    // test matters, because value() also gives null when the group is shorter.
    if (source && (source == actions.value(0) || source == actions.value(1))) {
        const bool all = source == actions.value(1);
        for (QAction *action : actions) {
            if (action->isCheckable())
                action->setChecked(all);
        }
    }
    // The ticks are read again from the actions, so a click on one type and a click on a fixed
    // entry end in the same way: with A checked and B just clicked, the list is A, B.
    QStringList types;
    for (QAction *action : actions) {
        if (action->isCheckable() && action->isChecked())
            types << action->text();
    }
    m_model->setLayerTypes(types);
    // With nothing checked the layers are switched off altogether.
    m_model->setShowLayers(!types.isEmpty());
}

// ---- rows and cells

QList<QPair<int, int>> DisplayViewerTableWidget::selectedModelRowRanges() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::selectedModelRowRanges");
    // The pairs hold the first and the last row, both included, in the model's numbering.
    // removeRowRanges relies on this and on their rising order.
    return selectedRowRanges(selectionModel(), m_proxy);
}

// Inserts one row at the current cell. canAddRows of this class deals with a manual sort first;
// the model's method of the same name is then the only call made for the insertion, with a count
// of 1.
void DisplayViewerTableWidget::rowAdd()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::rowAdd");
    if (!m_model || !m_shownGroup || !canAddRows())
        return;
    int count = 1;
    QString error;
    // Without a current cell the first one is taken. In an empty table that index is invalid, and
    // the model receives it as such.
    const QModelIndex current = currentIndex().isValid() ? currentIndex() : m_proxy->index(0, 0);
    if (!m_model->canAddRows(this, current, count, error) && !error.isEmpty())
        message(this, tr("Aviso..."), error);
}

void DisplayViewerTableWidget::rowRemove()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::rowRemove");
    const QList<QPair<int, int>> ranges = selectedModelRowRanges();
    if (ranges.isEmpty()) {
        message(nullptr, tr("Atenção..."), tr("Nenhuma linha selecionada"));
        return;
    }
    removeRowRanges(ranges);
}

// Removes the given ranges as one undo step. They must rise and not overlap. For (2, 3) and (7, 7)
// it first removes one row at 7, then 3 - 2 + 1 = 2 rows at 2; the other way round, row 7 would
// already have become row 5. If refusal is given, a failure is returned in it and no box is shown.
bool DisplayViewerTableWidget::removeRowRanges(const QList<QPair<int, int>> &ranges, QString *refusal)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::removeRowRanges");
    if (!m_shownGroup)
        return false;
    // The commands below attach themselves to this one through their parent argument, which is why
    // their pointers are not kept.
    auto *macro = new PdmuUndoCommand(tr("Remoção de linhas em grupo de curvas"), nullptr, this,
                                      pdmuWorkingCopyTag(m_shownGroup->id().value()));
    new PdmuBeginCGUpdateCommand(m_shownGroup, macro, false);
    // The last range first, so that the earlier rows keep their numbers.
    for (int i = int(ranges.size()) - 1; i >= 0; --i)
        new PdmuUpdCGRemRowsCommand(m_shownGroup, ranges.at(i).first, ranges.at(i).second - ranges.at(i).first + 1,
                                    macro, nullptr, false);
    new PdmuEndCGUpdateCommand(m_shownGroup, macro, false);
    QString why;
    bool pushed = true;
    // The begin and end commands alone make two children, so more than two means that some row is
    // removed. With no ranges the macro is dropped and the method still returns true, as there was
    // nothing to do.
    if (macro->childCount() > 2)
        pushed = PdmuUndoManager::instance()->pushCommand(macro, &why);
    else
        delete macro;
    if (!pushed) {
        // The stack refused the step and left the group as it was.
        if (refusal)
            *refusal = why;
        else
            showAfterEdit(this, [this, why]() { message(this, tr("Erro"), why); });
        return false;
    }
    if (m_model)
        m_model->update(false);
    return true;
}

void DisplayViewerTableWidget::rowValidate()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::rowValidate");
    setSelectedRowsValid(true);
}

void DisplayViewerTableWidget::rowInvalidate()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::rowInvalidate");
    setSelectedRowsValid(false);
}

// Marks the index values of the selected rows as valid or invalid, with a single call to the model
// for all the rows.
void DisplayViewerTableWidget::setSelectedRowsValid(bool valid)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setSelectedRowsValid");
    if (!m_model)
        return;
    // A table without index columns has no index value to mark, so the request ends with a notice.
    if (m_model->indexColumnCount() == 0) {
        message(nullptr, tr("Atenção..."), tr("Operação impossível em grupo baseado em índice sequencial"));
        return;
    }
    const QList<QPair<int, int>> ranges = selectedModelRowRanges();
    if (ranges.isEmpty()) {
        message(nullptr, tr("Atenção..."), tr("Nenhuma linha selecionada"));
        return;
    }
    // Spreads the inclusive ranges into single rows: (2, 4) gives 2, 3, 4.
    QList<int> rows;
    for (const auto &range : ranges) {
        for (int r = range.first; r <= range.second; ++r)
            rows.append(r);
    }
    m_model->setIndexRowsValid(rows, valid);
}

void DisplayViewerTableWidget::cellValidate()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::cellValidate");
    setSelectedCellsValid(true);
}

void DisplayViewerTableWidget::cellInvalidate()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::cellInvalidate");
    setSelectedCellsValid(false);
}

// Collects one validity command for each cell that has to change and pushes them as one undo step.
void DisplayViewerTableWidget::setSelectedCellsValid(bool valid)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setSelectedCellsValid");
    if (!m_model || !m_shownGroup)
        return;
    auto *macro = new PdmuUndoCommand(valid ? tr("Validação de células") : tr("Invalidação de células"), nullptr, this,
                                      pdmuWorkingCopyTag(m_shownGroup->id().value()));
    for (const QModelIndex &cell : selectionModel()->selectedIndexes()) {
        const QModelIndex source = m_proxy->mapToSource(cell);
        // Cells already in the wanted state add no command, so a selection with nothing to change
        // leaves no empty step on the undo stack.
        if (m_model->isCellValid(source.row(), source.column()) != valid)
            m_model->addCellValidityCommand(source.row(), source.column(), valid, macro);
    }
    if (macro->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(macro);
    else
        delete macro;
    m_model->update(false);
}

// Offers to remove the rows whose index is empty. It returns true when there are none or when they
// were removed. It returns false with a text in error when the user declines or the removal fails,
// and false without one when the vectors do not fit. Rows count as empty by DBL_MAX, so a vector
// with another empty value is turned away. For an interval index, second holds the other bound.
bool DisplayViewerTableWidget::removeEmptyIndexRows(QString &error, const PdmNumericVector *index,
                                                    const PdmNumericVector *second)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::removeEmptyIndexRows");
    if (!m_shownGroup || !index || index->naValue() != DBL_MAX)
        return false;
    // Both vectors are read at the same row below, so they must be equally long.
    if (second && (second->size() != index->size() || second->naValue() != DBL_MAX))
        return false;
    // A row counts as empty when either bound is missing.
    auto empty = [index, second](qsizetype row) {
        return index->value(row) == DBL_MAX || (second && second->value(row) == DBL_MAX);
    };
    qsizetype first = 0;
    while (first < index->size() && !empty(first))
        ++first;
    // No empty row was found, so the user is not asked anything.
    if (first >= index->size())
        return true;
    // Rows are counted from 0 here but shown from 1: an empty value in row 4 is reported as line
    // "5".
    const QString title = tr("Erro");
    const QString text = tr("Foi encontrado ao menos um valor vazio para o índice do grupo de curvas, a partir da linha "
                            "\"%1\". Deseja remover todas as linhas que apresentam índice vazio?")
                             .arg(first + 1);
    // message is not used here because this question goes through QtOptionalMessageBox under its
    // own key. The sink still comes first when one is set.
    const QMessageBox::StandardButton answer =
        m_sink ? m_sink(this, title, text, true)
               : QtOptionalMessageBox::question(this, QStringLiteral("DISPLAYVIEWERTABLEWIDGET_REMOVEEMPTYINDEXES"), title,
                                                text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                                QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        error = tr("Os valores dos índices devem ser preenchidos.");
        return false;
    }
    // Joins neighbouring empty rows into inclusive ranges: empty rows 2, 3 and 7 give (2, 3) and
    // (7, 7). The search can start at first, since the rows before it are known to be filled.
    QList<QPair<int, int>> ranges;
    for (qsizetype row = first; row < index->size(); ++row) {
        if (!empty(row))
            continue;
        qsizetype last = row;
        while (last + 1 < index->size() && empty(last + 1))
            ++last;
        ranges.append(qMakePair(int(row), int(last)));
        // Jumps to the end of the run; the loop's own step then goes on behind it.
        row = last;
    }
    // Passing error keeps removeRowRanges from opening a box of its own, so the caller decides how
    // to report a refusal.
    return removeRowRanges(ranges, &error);
}

// Returns true only if the cells lie in one and the same column, and then writes that column if a
// pointer was given. An empty list or an invalid first index gives false, and column keeps the
// value it had.
bool DisplayViewerTableWidget::selectionColumn(const QModelIndexList &indexes, int *column)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::selectionColumn");
    if (indexes.isEmpty() || !indexes.first().isValid())
        return false;
    const int c = indexes.first().column();
    for (const QModelIndex &index : indexes) {
        if (index.column() != c)
            return false;
    }
    if (column)
        *column = c;
    return true;
}

// Asks for one value and writes it to each selected cell of a single curve column. Selections that
// are empty or span several columns get a message; index columns and scripted curves end the call
// silently.
void DisplayViewerTableWidget::setValueAndCopyToSelection()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::setValueAndCopyToSelection");
    if (!m_model || !m_shownGroup)
        return;
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        message(this, tr("Operação impossível..."), tr("A seleção está vazia."));
        return;
    }
    int column = -1;
    if (!selectionColumn(cells, &column)) {
        message(this, tr("Operação impossível..."), tr("Os itens selecionados não pertencem à mesma coluna."));
        return;
    }
    // The curve is looked up by the model's column, from which the index columns are then taken
    // off.
    const int sourceColumn = m_proxy->mapToSource(cells.first()).column();
    if (sourceColumn < m_model->indexColumnCount())
        return;
    const PdmSharedCurve curve = m_shownGroup->curve(m_model->columnName(sourceColumn - m_model->indexColumnCount()));
    if (!curve || curve->type() == PdmCurve::ScriptedNumericCurveType)
        return;
    const bool lithology = curve->type() == PdmCurve::NumericCurveType && curve->semantic()
                           && curve->semantic()->tag() == lithologyInternalCodeTag();
    QVariant value;
    int role = Qt::EditRole;
    // A lithology is chosen in the picker, which starts at the value of the first selected cell,
    // and is written through LithologyRole. Other curves take free text, which the model reads and
    // may refuse.
    if (lithology) {
        LithologyPickerDialog picker(nullptr, QCursor::pos(), m_lithologyManager, false);
        picker.setCurrentLithology(cells.first().data(displayViewerTableModel::LithologyRole).toInt());
        if (picker.exec() != 1)
            return;
        value = picker.selectedLithology();
        role = displayViewerTableModel::LithologyRole;
    } else {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Alterar valor"), tr("Novo valor:"), QLineEdit::Normal,
                                                   QString(), &ok);
        // Cancelling is told by the flag and not by the text: an empty text confirmed with OK is
        // still passed on to the model.
        if (!ok)
            return;
        value = text;
    }
    // Each cell goes through the model's own rule (units, empty values, refused texts) under
    // one undo entry; cells that already hold the value add nothing.
    m_model->beginEditCommand(tr("Edição múltipla da tabela"));
    QList<QModelIndex> changed;
    for (const QModelIndex &cell : cells) {
        const QModelIndex source = m_proxy->mapToSource(cell);
        // A false result has two meanings, told apart by lastError. Without an error the loop goes
        // on to the next cell; with one it stops there, and the cells written before stay written.
        if (m_model->setData(source, value, role))
            changed.append(source);
        else if (!m_model->lastError().isEmpty())
            break;
    }
    // The refusal is read before the command is closed and shown after the cells are refreshed, so
    // the user sees the table as it is when the message appears.
    const QString refused = m_model->lastError();
    m_model->endEditCommand();
    m_model->updateCells(changed);
    if (!refused.isEmpty())
        message(this, tr("Aviso..."), refused);
}

// Writes a value as text, converted to another unit when both units are known. converted, if
// given, becomes true only when a conversion was made and succeeded, so a caller that needs the
// target unit has to look at it and not at the text.
QString DisplayViewerTableWidget::unitValueText(const QVariant &value, const Unit &from, const Unit &to,
                                                bool *converted) const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::unitValueText");
    if (converted)
        *converted = false;
    if (!value.isValid())
        return tr("indefinido");
    // Both symbols are needed. If one is missing, the value is shown as it is and converted stays
    // false.
    if (!from.symbol().isEmpty() && !to.symbol().isEmpty()) {
        bool ok = false;
        const double v = from.convertTo(value.toDouble(), to, &ok);
        if (converted)
            *converted = ok;
        // Six significant digits are kept: 100 m in feet is 328.0839..., which is written from
        // "328.084".
        return shownNumber(QString::number(v, 'g', 6));
    }
    // A number of a value without units is shown as the cells show numbers.
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return shownNumber(value.toString());
    return value.toString();
}

// Announces the selected rows with the ids of the well and the group. A group without a well sends
// an empty wellId, and an empty selection sends the two ids with no row entries.
void DisplayViewerTableWidget::notifySelectionChange()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::notifySelectionChange");
    if (!m_curveGroup)
        return;
    QVariantMap map;
    const PdmSharedWell well = m_curveGroup->well();
    map.insert(QStringLiteral("wellId"), well ? well->id().toString() : QString());
    map.insert(QStringLiteral("groupId"), m_curveGroup->id().toString());
    const QList<QPair<int, int>> ranges = selectedModelRowRanges();
    // The ranges become numbered keys, odd for the first row and even for the last: (2, 4) and (7,
    // 7) give "1" = 2, "2" = 4, "3" = 7, "4" = 7. The rows are model rows counted from 0.
    for (int k = 1; k <= ranges.size(); ++k) {
        map.insert(QString::number(2 * k - 1), ranges.at(k - 1).first);
        map.insert(QString::number(2 * k), ranges.at(k - 1).second);
    }
    emit displayEvent(QStringLiteral("DepthSelected"), map);
}

// ---- columns

void DisplayViewerTableWidget::columnHide(int column, bool hide)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnHide");
    // The column arrives as a visual position, as in the list that the column manager shows, and
    // has to be turned into a logical one. Hiding a section emits no sectionMoved, so the list is
    // brought up to date by hand afterwards.
    horizontalHeader()->setSectionHidden(horizontalHeader()->logicalIndex(column), hide);
    syncColumnList();
}

// Both numbers are visual positions: from 4 with offset -1 moves the section to 3. The move emits
// sectionMoved, which runs syncColumnList, so no call is needed here.
void DisplayViewerTableWidget::columnChangeOrder(int from, int offset)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnChangeOrder");
    horizontalHeader()->moveSection(from, from + offset);
    emit displayChanged();
}

void DisplayViewerTableWidget::columnManager()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnManager");
    if (!m_shownGroup)
        return;
    // The dialog gets the address of the live list. Its changes take effect while it is open: the
    // slots connected below move or hide the section, and syncColumnList then rewrites that same
    // list.
    DisplayViewerTableColumnsDlg dialog(this, m_shownGroup, m_visibleCurves, &m_columnList);
    connect(&dialog, &DisplayViewerColumnConfigDlg::changeColumnVisibility, this, &DisplayViewerTableWidget::columnHide);
    connect(&dialog, &DisplayViewerColumnConfigDlg::moveColumn, this, &DisplayViewerTableWidget::columnChangeOrder);
    connect(&dialog, &DisplayViewerTableColumnsDlg::statusChanged, this, &DisplayViewerTableWidget::displayChanged);
    dialog.exec();
}

// Hides the fully selected columns or, if there are none, the one recorded by popupColumn. These
// are logical columns, unlike the visual positions that columnHide takes.
void DisplayViewerTableWidget::columnHideSelected()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnHideSelected");
    QList<int> columns;
    for (const QModelIndex &index : selectionModel()->selectedColumns())
        columns << index.column();
    // popupColumn cannot select a column in a table without rows, so the recorded column stands in
    // for the selection.
    if (columns.isEmpty() && m_popupColumn >= 0)
        columns << m_popupColumn;
    for (int c : columns)
        setColumnHidden(c, true);
    // Called once after the loop, since hiding does not tell the list by itself.
    syncColumnList();
    emit displayChanged();
}

void DisplayViewerTableWidget::columnResizeToContent()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnResizeToContent");
    // Only columns selected from top to bottom are returned, so single selected cells do not
    // resize theirs.
    for (const QModelIndex &index : selectionModel()->selectedColumns())
        resizeColumnToContents(index.column());
}

void DisplayViewerTableWidget::columnResizeToNum()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnResizeToNum");
    const QModelIndexList columns = selectionModel()->selectedColumns();
    if (columns.isEmpty())
        return;
    // The dialog starts from the widest of the columns: widths of 80 and 120 give 120. On
    // acceptance they all get the same width.
    int widest = 0;
    for (const QModelIndex &index : columns)
        widest = qMax(widest, columnWidth(index.column()));
    DisplayViewerResizeDlg dialog(horizontalHeader()->minimumSectionSize(), widest, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const QModelIndex &index : columns)
        setColumnWidth(index.column(), dialog.columnWidth());
}

// Sorts by the column that popupColumn recorded. The proxy arranges the rows, and the model is
// told the same column and direction, because canAddRows asks the model and not the proxy. The two
// calls must stay in step, here and in the other two sort slots.
void DisplayViewerTableWidget::columnOrderUp()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnOrderUp");
    if (!m_model)
        return;
    m_proxy->sort(m_popupColumn, Qt::AscendingOrder);
    m_model->changeOrder(m_popupColumn, true);
    m_model->update(false);
}

void DisplayViewerTableWidget::columnOrderDown()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnOrderDown");
    if (!m_model)
        return;
    m_proxy->sort(m_popupColumn, Qt::DescendingOrder);
    m_model->changeOrder(m_popupColumn, false);
    m_model->update(false);
}

// Drops the manual sort: -1 stands for no sort column in both the proxy and the model. canAddRows
// calls this when the user agrees to give the sort up.
void DisplayViewerTableWidget::columnOrderByIndex()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnOrderByIndex");
    if (!m_model)
        return;
    m_proxy->sort(-1);
    m_model->changeOrder(-1, true);
    m_model->update(false);
}

// Sets the unit in which the clicked column is shown. Only the work unit in the style changes; the
// group's values and their own unit stay, and no undo command is made.
void DisplayViewerTableWidget::columnUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::columnUnit");
    if (!m_model || !m_shownGroup)
        return;
    // The column is the one recorded when the column menu opened. A negative result means an index
    // column, as in popupColumn.
    const int c = m_popupColumn - m_model->indexColumnCount();
    if (c < 0) {
        if (m_indexStyle && m_shownGroup->index() && m_shownGroup->index()->kind() != PdmIndex::SequentialKind)
            m_indexStyle->setStringAttribute(PdmStyle::WorkUnit, unit.symbol(), PdmStyle::ContextLevel);
    } else {
        const QString name = m_model->columnName(c);
        const PdmSharedCurve curve = m_shownGroup->curve(name);
        if (curve && curve->type() != PdmCurve::TextCurveType) {
            for (const auto &s : qAsConst(m_curveStyles)) {
                if (s.first != name || !s.second)
                    continue;
                // The dimensions of a multiple curve can be shown in different units, so the
                // sub-column is named as well.
                if (curve->type() == PdmCurve::MultipleNumericCurveType)
                    s.second->setStringAttribute(PdmStyle::WorkUnit, m_model->subColumn(c), unit.symbol(),
                                                 PdmStyle::ContextLevel);
                else
                    s.second->setStringAttribute(PdmStyle::WorkUnit, unit.symbol(), PdmStyle::ContextLevel);
                break;
            }
        }
    }
    // The headers and the cells are refreshed by separate calls, and a new unit needs both.
    m_model->updateHeaderData();
    m_model->update(false);
}
