// A double click on a table of a 1-D model opens the display kind that shows that table, and
// "Visualizar como" lists only kinds that show it: the program's display configuration, a
// project tree dock, real viewers for the kinds that are cheap to build.

#include "bmiCommands.h"
#include "bmiModel.h"
#include "dataActions.h"
#include "displayModelingEventChartInterface.h"
#include "displayModelingHistoInterface.h"
#include "displayModelingPlotInterface.h"
#include "displayModelingReportInterface.h"
#include "displayModelingStratiInterface.h"
#include "displayModelingTableInterface.h"
#include "displayModelingTemplateInterface.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgTab.h"
#include "displayViewerModelingEventChartWidget.h"
#include "displayViewerModelingHistoPlotWidget.h"
#include "displayViewerModelingPlotWidget.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "displayViewerModelingTableWidget.h"
#include "modalAnswerer.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "project.h"
#include "projectTree.h"
#include "projectTreeContextMenus.h"
#include "projectTreeDock.h"
#include "projectTreeFixture.h"
#include "projectTreeModel.h"
#include "settingsSandbox.h"
#include "treeTestDialogs.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QFont>
#include <QTreeView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTest>

#include <memory>

// Qt Test runs init() before and cleanup() after each data row, so no row sees the project,
// organiser, tabs or dock of another. What initTestCase() sets up stays for the whole run. Every
// row starts from a model named A whose report is marked as run with generation, and a test that
// needs another state pushes it itself. Tables are addressed by their path in the dock's tree.
class TestProjectTreeModelTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensTheTablesOwnDisplay_data();
    void opensTheTablesOwnDisplay();
    void generationWaitsForItsEvents_data();
    void generationWaitsForItsEvents();
    void doubleClickExpandsATableOfTables_data();
    void doubleClickExpandsATableOfTables();

private:
    // Resolves a slash-separated path in the dock's tree model. Callers test isValid() before
    // using the result.
    QModelIndex path(const QString &text) const;
    // The ids of the curve groups that the real viewers on a page show.
    QList<PdmId> viewerGroups(QWidget *page) const;

    // Set once in initTestCase() and not reset in cleanup(), unlike the other smart pointers here.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeTestDialogs> m_dialogs;
    std::unique_ptr<DisplayOrgManager> m_organiser;
    // Plain members, registered with the organiser by address. They outlive each organiser,
    // because cleanup() destroys that between rows.
    DisplayOrgPendingKind m_pendingKind{nullptr};
    DisplayOrgPendingTemplate m_pendingTemplate;
    std::unique_ptr<DisplayModelingStratiInterface> m_strati;
    std::unique_ptr<DisplayModelingTableInterface> m_table;
    std::unique_ptr<DisplayModelingPlotInterface> m_plot;
    std::unique_ptr<DisplayModelingHistoInterface> m_histo;
    std::unique_ptr<DisplayModelingReportInterface> m_report;
    std::unique_ptr<DisplayModelingEventChartInterface> m_eventChart;
    std::unique_ptr<DisplayModelingBoundaryTemplateInterface> m_boundary;
    std::unique_ptr<DisplayOrgTab> m_tab;
    std::unique_ptr<ProjectTreeDock> m_dock;
};

// Runs once. A failed check here makes Qt Test skip all the test functions, so they can rely on
// units and display scripts being loaded.
void TestProjectTreeModelTables::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    // The plots read their display scripts from the configuration folder.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TestProjectTreeModelTables::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeTestDialogs>();
    m_organiser = std::make_unique<DisplayOrgManager>();
    // The pending objects claim every class name first and the real kinds then register over some
    // of them. Reversing the two steps would leave the pending kinds in charge everywhere, and no
    // real viewer would be found on a page.
    for (const QString &className : DisplayOrgPendingKind::classNames())
        m_organiser->registerType(className, &m_pendingKind);
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        m_organiser->registerTemplateInterface(className, &m_pendingTemplate);
    // Real kinds take their class names over from the pending ones.
    DisplayOrgManager *o = m_organiser.get();
    m_strati = std::make_unique<DisplayModelingStratiInterface>(o);
    m_table = std::make_unique<DisplayModelingTableInterface>(o);
    m_plot = std::make_unique<DisplayModelingPlotInterface>(o);
    m_histo = std::make_unique<DisplayModelingHistoInterface>(o);
    m_report = std::make_unique<DisplayModelingReportInterface>(o);
    m_eventChart = std::make_unique<DisplayModelingEventChartInterface>(o);
    m_boundary = std::make_unique<DisplayModelingBoundaryTemplateInterface>(o);
    // The strings are registration keys and need not equal the C++ class name: the event chart is
    // registered as DisplayViewerEventChartWidget, while its widget class is
    // DisplayViewerModelingEventChartWidget.
    const QList<std::pair<QString, DisplayTypeInterface *>> kinds{
        {QStringLiteral("DisplayViewerModelingStratiTableWidget"), m_strati.get()},
        {QStringLiteral("DisplayViewerModelingTableWidget"), m_table.get()},
        {QStringLiteral("DisplayViewerModelingPlotWidget"), m_plot.get()},
        {QStringLiteral("DisplayViewerModelingHistoPlotWidget"), m_histo.get()},
        {QStringLiteral("DisplayViewerModelingReportWidget"), m_report.get()},
        {QStringLiteral("DisplayViewerEventChartWidget"), m_eventChart.get()}};
    for (const auto &[className, kind] : kinds) {
        o->registerType(className, kind);
        kind->setProject(m_f->project.get());
    }
    // Template interfaces have a registration call of their own, so this one can't join the list
    // above and gets its project separately.
    o->registerTemplateInterface(QStringLiteral("DisplayViewerModelingBoundaryTemplate"), m_boundary.get());
    m_boundary->setProject(m_f->project.get());
    const QString dir = QStringLiteral(ZORNA_CONFIG_DIR);
    QString message;
    // Loaded after all kinds and template interfaces are registered. The three files go in with a
    // single call, and a failure reports the loader's message.
    QVERIFY2(o->loadTemplates({dir + QStringLiteral("/displayTemplates.lua"), dir + QStringLiteral("/displayTemplatesBm.lua"),
                               dir + QStringLiteral("/displayTemplatesPA.lua")},
                              message),
             qPrintable(message));
    // The tab widget and the organiser refer to each other: the tab is built on the organiser,
    // which is then told about the tab. The dock comes last because it takes the tab.
    m_tab = std::make_unique<DisplayOrgTab>(o);
    o->setTab(m_tab.get());
    m_dock = std::make_unique<ProjectTreeDock>(m_tab.get());
    m_dock->setProject(m_f->project.get());
    // A model that has run, generation included: every output table is enabled.
    m_dialogs->answers = {QStringLiteral("A")};
    // The name of the new model comes from the answers queued in m_dialogs, so they have to be set
    // before this call.
    m_dock->dataActions()->createModelTriggered(QtActionData(), false);
    // Checks the setup itself: every path used by the tests begins with Modelos/A, so a model that
    // was not created should fail here and not later as a missing row.
    QCOMPARE(bmiModelNames(m_f->root), QStringList{"A"});
    // The two flags are run and generation, in that order. Only the report is written and nothing
    // is simulated, which is why several outputs count as run yet hold no curves.
    PdmuUndoManager::instance()->pushCommand(new CommandModelingReportWrite(
        m_f->root, QStringLiteral("A"), true, true, QStringLiteral("relatório")));
}

// Tears down users before what they use: the dock holds the tab, the tab was built on the
// organiser, and the organiser was given raw pointers to the kinds.
void TestProjectTreeModelTables::cleanup()
{
    m_dock.reset();
    m_tab.reset();
    m_organiser.reset();
    m_boundary.reset();
    m_eventChart.reset();
    m_report.reset();
    m_histo.reset();
    m_plot.reset();
    m_table.reset();
    m_strati.reset();
    // The undo manager is shared by the whole process and its commands were built on this
    // project's root, so it is emptied before the fixture goes away.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_f.reset();
}

QModelIndex TestProjectTreeModelTables::path(const QString &text) const
{
    // The lookup uses the model as it is now, so call it after any command that changes the tree.
    return projectTreeFixturePath(m_dock->tree()->model(), text);
}

// Searches the page at any depth, one viewer class at a time, since each has its own accessor for
// the group. Viewers of other classes contribute nothing. Two viewers showing the same group yield
// its id twice.
QList<PdmId> TestProjectTreeModelTables::viewerGroups(QWidget *page) const
{
    QList<PdmSharedCurveGroup> groups;
    for (auto *viewer : page->findChildren<DisplayViewerModelingStratiTableWidget *>())
        groups << viewer->group();
    for (auto *viewer : page->findChildren<DisplayViewerModelingTableWidget *>())
        groups << viewer->group();
    for (auto *viewer : page->findChildren<DisplayViewerModelingPlotWidget *>())
        groups << viewer->curveGroup();
    for (auto *viewer : page->findChildren<DisplayViewerModelingReportWidget *>())
        groups << viewer->group();
    for (auto *viewer : page->findChildren<DisplayViewerModelingEventChartWidget *>())
        groups << viewer->eventGroup();
    QList<PdmId> ids;
    for (const PdmSharedCurveGroup &group : std::as_const(groups)) {
        // A viewer may have no group yet; it is left out, so an empty result means that nothing is
        // shown.
        if (group)
            ids << group->id();
    }
    return ids;
}

void TestProjectTreeModelTables::opensTheTablesOwnDisplay_data()
{
    // The table's place under the model; the display type its default action opens (empty:
    // none, no kind shows that table); the group kind of the
    // model that a real viewer on the page shows (-1: its kind is not built here, or the
    // model has not really run, so its outputs hold no curves); the titles that
    // "Visualizar como" offers for it, in menu order.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("shows");
    QTest::addColumn<QStringList>("offered");
    // Shared by the six single input tables. Order counts, as the test compares whole lists.
    const QStringList inputTable{"Tabela do modelo", "Gráfico do modelo"};
    QTest::newRow("stratigraphy") << "Entrada: Estratigrafia" << "StratigraphicDisplay" << int(BmiStratigraphy)
                                  << QStringList{"Tabela estratigráfica", "Idades do modelo", "Profundidades do modelo"};
    // This table holds several others, and its page may show more than one group. Naming one of
    // them is enough, because the test asks whether the id is among those shown.
    QTest::newRow("boundary conditions") << "Entrada: Condições de Contorno" << "ModelingBoundaryDisplay"
                                         << int(BmiPaleoBathymetry) << QStringList{"Condições de contorno"};
    // With no display type, the default action must return false, the offered list must be empty
    // and the page count must stay the same.
    QTest::newRow("calibration") << "Entrada: Calibração" << "" << -1 << QStringList();
    QTest::newRow("paleobathymetry") << "Entrada: Condições de Contorno/Paleobatimetria" << "ModelingTableDisplay"
                                     << int(BmiPaleoBathymetry) << inputTable;
    QTest::newRow("surface temperature") << "Entrada: Condições de Contorno/Temperatura na superfície"
                                         << "ModelingTableDisplay" << int(BmiSurfaceTemperature) << inputTable;
    QTest::newRow("heat flow") << "Entrada: Condições de Contorno/Fluxo térmico" << "ModelingTableDisplay"
                               << int(BmiHeatFlow) << inputTable;
    QTest::newRow("observed vitrinite") << "Entrada: Calibração/Vitrinita observada" << "ModelingTableDisplay"
                                        << int(BmiVitrinite) << inputTable;
    QTest::newRow("borehole temperature") << "Entrada: Calibração/Temperatura no poço" << "ModelingTableDisplay"
                                          << int(BmiBoreholeTemperature) << inputTable;
    QTest::newRow("sea level") << "Entrada: Nível do mar" << "ModelingTableDisplay" << int(BmiSeaLevel) << inputTable;
    // With -1 the type of the new page is still checked; only the messages and the viewer's data
    // are not.
    QTest::newRow("geohistory") << "Saída: Geohistória" << "BurialHistoryDisplay" << -1
                                << QStringList{"Histórico de soterramento", "Análise de geração"};
    QTest::newRow("temperature") << "Saída: Temperatura" << "AnalysisTemperatureDisplay" << -1
                                 << QStringList{"Análise de temperatura"};
    QTest::newRow("vitrinite") << "Saída: Vitrinita" << "AnalysisVitriniteDisplay" << -1
                               << QStringList{"Análise de vitrinita", "Análise térmica"};
    QTest::newRow("generation") << "Saída: Geração" << "GenerationPlotDisplay" << -1
                                << QStringList{"Gráfico de geração", "Geração do modelo"};
    // The report viewer is expected to show the geohistory output group, so that is the group
    // compared here.
    QTest::newRow("report") << "Saída: Relatório" << "AnalysisReportDisplay" << int(BmiGeohistoryOutput)
                            << QStringList{"Relatório do modelo"};
    QTest::newRow("event chart") << "Saída: Carta de Eventos" << "EventChartDisplay" << int(BmiEventChart)
                                 << QStringList{"Quadro de eventos"};
}

// Checks the menu first, then the default action, then the page. Rows leave early where there is
// nothing more to check: after the page count if nothing opens, after the display type if shows is
// -1.
void TestProjectTreeModelTables::opensTheTablesOwnDisplay()
{
    QFETCH(QString, table);
    QFETCH(QString, opens);
    QFETCH(int, shows);
    QFETCH(QStringList, offered);
    // A slash inside the table text goes one level deeper: "Entrada: Calibração/Vitrinita
    // observada" is a child of the calibration row.
    const QModelIndex index = path(QStringLiteral("Modelos/A/") + table);
    QVERIFY(index.isValid());
    QItemSelectionModel *selection = m_dock->tree()->selectionModel();
    // select() leaves the current index alone, so it is set separately; NoUpdate keeps that second
    // call from changing the selection.
    selection->select(index, QItemSelectionModel::ClearAndSelect);
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Requested before viewMenu() is read, so that its actions are those for this selection.
    QMenu *menu = m_dock->contextMenus()->getMenuForCurrentSelection(m_dock->selectedItems());
    QVERIFY(menu);
    QStringList titles;
    for (QAction *action : m_dock->contextMenus()->viewMenu()->actions()) {
        // Actions that don't apply can remain in the menu as hidden ones, so only visible titles
        // count as offered.
        if (action->isVisible())
            titles << action->text();
    }
    QCOMPARE(titles, offered);
    // Taken before the action, so the checks below measure the change and not an absolute count.
    const int pages = m_tab->count();
    // Must exist before the action runs: a modal box would otherwise wait for a user. It also
    // keeps the texts that are checked below.
    ModalAnswerer answerer;
    // The return value tells whether something was opened. value(0) yields a default item if the
    // selection is empty, where indexing would assert.
    QCOMPARE(m_dock->contextMenus()->execDefaultActionForItem(m_dock->selectedItems().value(0)), !opens.isEmpty());
    // A viewer built here says nothing about missing data (the unrun outputs do).
    if (shows >= 0)
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    if (opens.isEmpty()) {
        QCOMPARE(m_tab->count(), pages);
        return;
    }
    QCOMPARE(m_tab->count(), pages + 1);
    // The new page is taken to be the last tab.
    QWidget *page = m_tab->widget(m_tab->count() - 1);
    QCOMPARE(DisplayOrgTab::displayType(page), opens);
    if (shows < 0)
        return;
    // The viewer was built from the table's own data.
    const PdmSharedCurveGroup expected = bmiModelGroup(m_f->root, QStringLiteral("A"), shows);
    // Guards the id() call below and shows that the model really has this group.
    QVERIFY(expected);
    QVERIFY(viewerGroups(page).contains(expected->id()));
}

void TestProjectTreeModelTables::generationWaitsForItsEvents_data()
{
    // A run that did or did not process the generation events: the generation table is
    // offered only after they were, the other outputs after any run; a table not offered is
    // drawn in italics. The inputs and the event chart are always offered.
    QTest::addColumn<bool>("run");
    QTest::addColumn<bool>("generation");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("enabled");
    // For the generation table both flags are needed: true and false give false here, true and
    // true give true in the next row.
    QTest::newRow("generation, without events") << true << false << "Saída: Geração" << false;
    QTest::newRow("generation, with events") << true << true << "Saída: Geração" << true;
    QTest::newRow("report, without events") << true << false << "Saída: Relatório" << true;
    QTest::newRow("geohistory, before the run") << false << false << "Saída: Geohistória" << false;
    QTest::newRow("temperature, before the run") << false << false << "Saída: Temperatura" << false;
    QTest::newRow("vitrinite, before the run") << false << false << "Saída: Vitrinita" << false;
    QTest::newRow("report, before the run") << false << false << "Saída: Relatório" << false;
    // The events flag alone is not enough; without a run the table stays disabled.
    QTest::newRow("generation, events but no run") << false << true << "Saída: Geração" << false;
    QTest::newRow("event chart, before the run") << false << false << "Saída: Carta de Eventos" << true;
    QTest::newRow("sub-table, before the run") << false << false << "Entrada: Calibração/Vitrinita observada" << true;
}

// Checks the same state in three places: the item's enabled flag, its font and the result of its
// default action.
void TestProjectTreeModelTables::generationWaitsForItsEvents()
{
    QFETCH(bool, run);
    QFETCH(bool, generation);
    QFETCH(QString, table);
    QFETCH(bool, enabled);
    // Replaces the report state that init() wrote with both flags true. The index is looked up
    // afterwards, against the updated tree.
    PdmuUndoManager::instance()->pushCommand(new CommandModelingReportWrite(
        m_f->root, QStringLiteral("A"), run, generation, QStringLiteral("relatório")));
    const QModelIndex index = path(QStringLiteral("Modelos/A/") + table);
    QVERIFY(index.isValid());
    // The mask yields a flags object; the cast gives QCOMPARE two values of the same type.
    QCOMPARE(bool(index.flags() & Qt::ItemIsEnabled), enabled);
    // If the model supplies no font, value() returns a default one, so an enabled row needs no
    // font of its own.
    QCOMPARE(index.data(Qt::FontRole).value<QFont>().italic(), !enabled);
    QItemSelectionModel *selection = m_dock->tree()->selectionModel();
    selection->select(index, QItemSelectionModel::ClearAndSelect);
    ModalAnswerer answerer;
    QCOMPARE(m_dock->contextMenus()->execDefaultActionForItem(m_dock->selectedItems().value(0)), enabled);
}

void TestProjectTreeModelTables::doubleClickExpandsATableOfTables_data()
{
    // A table holding single tables opens below it rather than in a page; a single table opens.
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("expands");
    // The default action opens a page for this same table in opensTheTablesOwnDisplay(); a double
    // click in the tree must expand it instead.
    QTest::newRow("boundary conditions") << "Entrada: Condições de Contorno" << true;
    QTest::newRow("calibration") << "Entrada: Calibração" << true;
    QTest::newRow("heat flow") << "Entrada: Condições de Contorno/Fluxo térmico" << false;
}

// Sends real mouse events through the view, so the dock must be shown and laid out before any
// position is read.
void TestProjectTreeModelTables::doubleClickExpandsATableOfTables()
{
    QFETCH(QString, table);
    QFETCH(bool, expands);
    m_dock->resize(400, 600);
    m_dock->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
    QTreeView *tree = m_dock->tree();
    const QModelIndex index = path(QStringLiteral("Modelos/A/") + table);
    QVERIFY(index.isValid());
    // Starts from a known state, so an expanded row at the end can only be the work of the clicks.
    tree->collapse(index);
    // Also expands collapsed ancestors, which a nested row such as the heat flow needs before it
    // has a position.
    tree->scrollTo(index);
    // Lets pending layout and scrolling finish, so the rectangle read next is current.
    QCoreApplication::processEvents();
    const QRect rect = tree->visualRect(index);
    // The rectangle is empty for a row hidden under a collapsed parent, and clicking its centre
    // would then hit something else.
    QVERIFY(!rect.isEmpty());
    // A row can have a rectangle and still lie outside the visible area; this confirms that the
    // click point falls on it.
    QCOMPARE(tree->indexAt(rect.center()), index);
    const int pages = m_tab->count();
    ModalAnswerer answerer;
    // A double click starts with a press that selects the row.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    // Item views receive mouse events on their viewport, and visualRect() uses the same
    // coordinates.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(tree->isExpanded(index), expands);
    // Exactly one of the two happens. The heat flow stays unexpanded and adds one page, so 0 pages
    // become 1; the boundary conditions expand and add none.
    QCOMPARE(m_tab->count(), pages + (expands ? 0 : 1));
}

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestProjectTreeModelTables)
#include "tst_projectTreeModelTables.moc"
