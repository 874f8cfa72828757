// The cross-plot viewer over a real display: its tool bar and actions per kind, the warnings of
// construction (none for a restored plot), names and tips, the task hints 200 ms after a tool
// change, the pointer position in the axes' decimals, the side panel toggled, the display events,
// the work datum, and the per-well depths of selected points that a layer is made of.
#include "crossPlotViewerFixture.h"
#include "imageFixture.h"
#include "pdmuUndoManager.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiCrossPlotPanelWidget.h"
#include "displayViewerMultiCrossPlotWidget.h"

#include "pdmStyle.h"
#include "pdmStyleUtils.h"
#include "pdmvDatumComboButton.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvTaskManagerBase.h"
#include "sgGraphic.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {
// Turns names such as "W2:NPHI" into work curves: the part before the colon loses its first letter
// and becomes a zero-based well index, so "W2" gives 1 and the call is f.work(1, "NPHI"). The
// number must be all that follows the letter: "W1/DEEP" would parse as 0 and ask for well -1,
// which is why selectionDepths() builds that curve itself.
QList<PdmSharedConstWorkCurve> works(const CrossPlotViewerFixture &f, const QStringList &names)
{
    QList<PdmSharedConstWorkCurve> list;
    // The order of the names is kept, because kind 0 takes the curves two by two: the first of a
    // pair goes on the horizontal axis and the second on the vertical one.
    for (const QString &name : names)
        list << f.work(name.section(QLatin1Char(':'), 0, 0).mid(1).toInt() - 1, name.section(QLatin1Char(':'), 1));
    return list;
}
} // namespace

// Every test function gets its own fixture from init() and builds its viewers over it as locals.
// They are therefore destroyed when the function returns, before cleanup() drops the fixture whose
// root and data manager they were given.
class TstDisplayViewerMultiCrossPlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolBarPerKind_data();
    void toolBarPerKind();
    void constructionWarnings_data();
    void constructionWarnings();
    void namesAndTips_data();
    void namesAndTips();
    void hintsFollowTheTool_data();
    void hintsFollowTheTool();
    void positionInTheAxesDecimals();
    void sidePanelToggles();
    void displayEvents();
    void workDatum();
    void selectionDepths_data();
    void selectionDepths();
    void createLayerWithoutSelection();
    void dataGoesAwayWhileShown_data();
    void dataGoesAwayWhileShown();
    void backgroundImagesChosen();

private:
    // An empty state means a new plot; a non-empty one, taken from a display's saveState(), means
    // a restored plot.
    std::unique_ptr<DisplayViewerMultiCrossPlotWidget> viewer(int kind, const QStringList &curves,
                                                              const QVariantMap &state = QVariantMap());

    std::unique_ptr<CrossPlotViewerFixture> m_f;
};

// Runs once before all tests. The unit system and the configuration are loaded here, and a failure
// stops the whole run with the loader's own message instead of letting each test fail in its own
// way.
void TstDisplayViewerMultiCrossPlot::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // Position texts are compared literally, as in "x = 2.35", so the separator is fixed rather
    // than left to the machine's settings.
    PdmStyleUtils::setDecimalSeparator('.');
}

void TstDisplayViewerMultiCrossPlot::init()
{
    m_f = std::make_unique<CrossPlotViewerFixture>();
}

// Runs after each test, also when a check failed and returned early, so what must not leak into
// the next test is undone here and not at the end of the test.
void TstDisplayViewerMultiCrossPlot::cleanup()
{
    // The layer dialog hook is static and shared by all viewers. createLayerWithoutSelection()
    // installs a lambda holding references to its own locals, which would dangle if the hook
    // stayed in place.
    DisplayViewerMultiCrossPlotWidget::setLayerDialog(DisplayViewerMultiCrossPlotWidget::LayerDialog());
    m_f.reset();
}

// The null arguments are collaborators most tests do without. The eighth one is the image manager,
// so backgroundImagesChosen() has to call the constructor itself.
std::unique_ptr<DisplayViewerMultiCrossPlotWidget>
TstDisplayViewerMultiCrossPlot::viewer(int kind, const QStringList &curves, const QVariantMap &state)
{
    return std::make_unique<DisplayViewerMultiCrossPlotWidget>(
        kind, works(*m_f, curves), state, m_f->root, m_f->dm, nullptr, nullptr, nullptr, nullptr);
}

// Kind 0 plots pairs of curves, kind 1 a curve against its index and kind 2 duplicated samples;
// only the last one has its axes fixed.
void TstDisplayViewerMultiCrossPlot::toolBarPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("swapEnabled");
    QTest::newRow("curve pair") << 0 << true;
    QTest::newRow("curve index") << 1 << true;
    QTest::newRow("duplicated samples") << 2 << false;
}

void TstDisplayViewerMultiCrossPlot::toolBarPerKind()
{
    QFETCH(int, kind);
    QFETCH(bool, swapEnabled);
    // No curves are given: the display, the tool bar and the enabled state of the swap action must
    // depend on the kind alone.
    const auto v = viewer(kind, {});
    QVERIFY(v->display());
    QToolBar *bar = v->toolBar();
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("Crossplot"));
    QCOMPARE(bar->objectName(), QStringLiteral("multiCrossPlotToolBar"));
    QCOMPARE(v->property("className").toString(), QStringLiteral("DisplayViewerMultiCrossPlotWidget"));
    QStringList texts;
    // Separators are left out, and only presence is checked below, so actions may be reordered or
    // added without breaking the test.
    for (QAction *action : bar->actions())
        if (!action->isSeparator())
            texts << action->text();
    for (const char *text : {"Definir dados exibidos", "Trocar eixos", "Adicionar imagem de fundo...",
                             "Carregar template...", "Criar camada...", "Configurar gráfico...", "Criar polígono fechado",
                             "Criar Retângulos", "Limpar seleções"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    // The action text is also the key viewerAction() looks up, so renaming an action breaks the
    // other tests that trigger it by text.
    QVERIFY(v->viewerAction(QStringLiteral("Definir dados exibidos"))->isCheckable());
    QCOMPARE(v->viewerAction(QStringLiteral("Trocar eixos"))->isEnabled(), swapEnabled);
    QVERIFY(v->datumButton());
    // The viewer menu holds the same actions.
    QVERIFY(v->menu()->actions().contains(v->viewerAction(QStringLiteral("Criar camada..."))));
}

// Three curves in kind 0 make one pair and one curve left over, which costs one warning. The same
// three with a saved state must stay silent.
void TstDisplayViewerMultiCrossPlot::constructionWarnings_data()
{
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<int>("warnings");
    QTest::newRow("a pair") << QStringList{"W1:RHOB", "W1:NPHI"} << false << 0;
    QTest::newRow("an odd number of curves") << QStringList{"W1:RHOB", "W1:NPHI", "W1:RHOB"} << false << 1;
    QTest::newRow("a restored plot never warns") << QStringList{"W1:RHOB", "W1:NPHI", "W1:RHOB"} << true << 0;
}

void TstDisplayViewerMultiCrossPlot::constructionWarnings()
{
    QFETCH(QStringList, curves);
    QFETCH(bool, restored);
    QFETCH(int, warnings);
    QVariantMap state;
    // The state comes from a valid pair in a viewer that lives only inside this block, so the
    // restored plot cannot lean on the first one.
    if (restored) {
        const auto first = viewer(0, {"W1:RHOB", "W1:NPHI"});
        state = first->display()->saveState();
    }
    // Created after the first viewer, so that it counts only the warnings of the construction
    // under test, and before the second, because they are raised inside the constructor.
    ModalAnswerer answerer;
    const auto v = viewer(0, curves, state);
    QCOMPARE(answerer.titles.size(), warnings);
    if (warnings)
        QCOMPARE(answerer.titles.first(), QStringLiteral("Aviso"));
    // Holds for all rows: the leftover third curve never makes a data source, warning or not.
    QCOMPARE(v->display()->dataSources().size(), 1);
}

// The short name is the well's name for one well, a count for several and the plain title for
// none. The tip adds the kind and the curve labels: a pair is joined by "x", while single curves
// are sorted, so W3, W1, W2 is listed as W1, W2, W3.
void TstDisplayViewerMultiCrossPlot::namesAndTips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QString>("solo");
    QTest::addColumn<QString>("tip");
    QTest::newRow("empty") << 0 << QStringList() << "Crossplot" << "Crossplot (par de curvas)";
    QTest::newRow("one well") << 0 << QStringList{"W1:RHOB", "W1:NPHI"} << "W1"
                              << "Crossplot (par de curvas): W1:RHOB x W1:NPHI.";
    QTest::newRow("three wells, labels sorted")
        << 1 << QStringList{"W3:RHOB", "W1:RHOB", "W2:RHOB"} << "3 poços"
        << "Crossplot (curva x índice): W1:RHOB, W2:RHOB, W3:RHOB.";
    QTest::newRow("duplicated samples") << 2 << QStringList() << "Crossplot" << "Crossplot (duplicatas)";
}

void TstDisplayViewerMultiCrossPlot::namesAndTips()
{
    QFETCH(int, kind);
    QFETCH(QStringList, curves);
    QFETCH(QString, solo);
    QFETCH(QString, tip);
    const auto v = viewer(kind, curves);
    QCOMPARE(v->property("solo").toString(), solo);
    QCOMPARE(v->property("shared").toString(), solo);
    QCOMPARE(v->property("tip").toString(), tip);
    // Removing the data follows at once.
    QSignalSpy names(v.get(), &DisplayViewerWidget::updateDisplayName);
    v->clearData();
    // Compares two booleans: a viewer with curves must announce the new name at least once, and
    // one that was already empty must not announce anything.
    QCOMPARE(names.count() >= 1, !curves.isEmpty());
    QCOMPARE(v->property("solo").toString(), QStringLiteral("Crossplot"));
}

// The numbers are the interaction modes of the task manager: 16 draws a polygon, 25 draws
// rectangles and 3 zooms.
void TstDisplayViewerMultiCrossPlot::hintsFollowTheTool_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("hint");
    QTest::newRow("polygon") << 16
                             << "Para fechar o polígono, clique com o botão direito do mouse. Segure tecla Ctrl para "
                                "criar mais de um.";
    QTest::newRow("rectangles") << 25
                                << "Clique, arraste e solte para criar um retângulo. Segure tecla Ctrl para criar mais "
                                   "de um.";
    QTest::newRow("zoom") << 3 << "";
}

void TstDisplayViewerMultiCrossPlot::hintsFollowTheTool()
{
    QFETCH(int, mode);
    QFETCH(QString, hint);
    const auto v = viewer(0, {"W1:RHOB", "W1:NPHI"});
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(v->graphic()->graphic()->taskManager());
    QVERIFY(tasks);
    // A marker text makes both halves visible: it must still be there right after the tool change,
    // and be replaced once the delay has passed.
    v->setProperty("displayMessage", QStringLiteral("antes"));
    tasks->setInteraction(mode);
    QCOMPARE(tasks->currentMode(), mode);
    // Not at once: 200 ms later, without the mouse moving.
    QCOMPARE(v->property("displayMessage").toString(), QStringLiteral("antes"));
    // The 60 seconds are only a ceiling for slow machines; the macro polls and goes on as soon as
    // the text matches.
    QTRY_COMPARE_WITH_TIMEOUT(v->property("displayMessage").toString(), hint, 60000);
    // The hint depends on the previous tool as well as the current one: mode 3 entered from an
    // unfinished polygon shows how to resume it, not what mode 3 shows in the data row above.
    if (mode == 16) {
        // A zoom over the polygon tells how to come back to it.
        tasks->setInteraction(3);
        QTRY_COMPARE_WITH_TIMEOUT(v->property("displayMessage").toString(),
                                  QStringLiteral("Tecle Esc para retomar criação do polígono."), 60000);
    }
    // Leaving the viewer clears the hint at once, with no delay to wait for.
    v->leaveEventSlot();
    QCOMPARE(v->property("displayMessage").toString(), QString());
}

void TstDisplayViewerMultiCrossPlot::positionInTheAxesDecimals()
{
    // The viewer is built before the attribute is added below, so the number of decimals cannot be
    // something it fixed at construction.
    const auto v = viewer(0, {"W1:RHOB", "W1:NPHI"});
    // RHOB's semantic shows 2 decimals; NPHI has none, so the default 4.
    m_f->semantic(QString(), QStringLiteral("density"))
        ->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::DimensionDigits), 2);
    // With 2 decimals 2.34567 becomes 2.35, and with the default 4 decimals 0.123456 becomes
    // 0.1235. Only the first vertical value is shown; the 9.0 is there to prove that.
    v->setCurrentPositionProperty(2.34567, {0.123456, 9.0});
    QCOMPARE(v->property("currentPosition").toString(), QStringLiteral("x = 2.35 y = 0.1235"));
    // Without any vertical value there is no position to show, so the whole text goes, including
    // the x part.
    v->setCurrentPositionProperty(1.0, {});
    QCOMPARE(v->property("currentPosition").toString(), QString());
    // The vertical text takes the next item's semantic when the first has none.
    v->display()->swapAxes();
    // After the swap RHOB is vertical and takes its 2 decimals along: 2.0 reads 2.00, while 0.5 on
    // the NPHI axis reads 0.5000.
    v->setCurrentPositionProperty(0.5, {2.0});
    QCOMPARE(v->property("currentPosition").toString(), QStringLiteral("x = 0.5000 y = 2.00"));
}

void TstDisplayViewerMultiCrossPlot::sidePanelToggles()
{
    const auto v = viewer(0, {"W1:RHOB", "W1:NPHI"});
    QAction *toggle = v->viewerAction(QStringLiteral("Definir dados exibidos"));
    toggle->trigger();
    // A QPointer turns null when its object is destroyed, so the check after the second trigger
    // proves that the panel was deleted, not just hidden, and without waiting for the event loop.
    QPointer<DisplayViewerMultiCrossPlotPanelWidget> first = v->sidePanel();
    QVERIFY(first);
    // The panel sits in an intermediate container, hence the two parent steps up to the viewer.
    QCOMPARE(first->parentWidget()->parentWidget(), v.get());
    toggle->trigger();
    QVERIFY(!first);
    QVERIFY(!v->sidePanel());
    // A third trigger must build a new panel, since the first one no longer exists.
    toggle->trigger();
    QVERIFY(v->sidePanel());
}

void TstDisplayViewerMultiCrossPlot::displayEvents()
{
    const auto v = viewer(0, {"W1:RHOB", "W1:NPHI"});
    QSignalSpy events(v.get(), &DisplayViewerWidget::displayEvent);
    PdmvMultiCrossPlotSelectionManager *selection = v->display()->selectionManager();
    // The two lists are the x and y coordinates of the region's corners, here a rectangle from (0,
    // -10) to (10, 10) that holds data points.
    QVERIFY(selection->selectInRegion({0, 10, 10, 0}, {-10, -10, 10, 10}, false));
    // Closes the selection; the event checked next has to be there by then.
    selection->selectionDone();
    QVERIFY(events.count() >= 1);
    QCOMPARE(events.last().at(0).toString(), QStringLiteral("DataSelected"));
    // The event carries the selection as a map, and the manager's own decoder must be able to read
    // it back into rows.
    const auto rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(events.last().at(1).toMap());
    QVERIFY(!rows.isEmpty());
    // Emptied so that the exact count below covers publishVisibleData() alone.
    events.clear();
    v->publishVisibleData();
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.first().at(0).toString(), QStringLiteral("VisibleData"));
}

void TstDisplayViewerMultiCrossPlot::workDatum()
{
    const auto v = viewer(1, {"W1:RHOB"});
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    // The second argument is what isVertical() reports later on.
    const PdmDepthVisualizationMode vertical(PdmDepthVisualizationMode::MeasuredData, true);
    // Both the button and the viewer are set, and the change is then followed down the chain: the
    // viewer's property, the display and its data source must all agree.
    v->datumButton()->setDatumMode(vertical);
    v->changeWorkDatum(vertical);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(v->property("currentDatum").toString(),
             datumDescription(PdmDepthVisualizationMode::MeasuredData, true));
    QVERIFY(v->display()->workDatum().isVertical());
    QVERIFY(v->display()->dataSources().first()->workDatum().isVertical());
}

// Each expected text is a well name with its top and bottom depth. Two items of one well are
// merged from the smallest top to the largest bottom, 1000 to 2002. In centimetres 1009 m reads
// 100900. Metres cannot become seconds, so that row yields no depths and raises the discarded
// flag.
void TstDisplayViewerMultiCrossPlot::selectionDepths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<bool>("discarded");
    QTest::newRow("one well's points") << 1 << QStringList{"W1:RHOB"} << "m" << QStringList{"W1 1000 1009"} << false;
    QTest::newRow("two items of a well give the widest interval")
        << 1 << QStringList{"W1:RHOB", "W1/DEEP:RHOB"} << "m" << QStringList{"W1 1000 2002"} << false;
    QTest::newRow("converted to the layer unit")
        << 1 << QStringList{"W2:RHOB"} << "cm" << QStringList{"W2 100000 100900"} << false;
    QTest::newRow("an index unit of another kind is discarded")
        << 1 << QStringList{"W2:RHOB"} << "s" << QStringList() << true;
    QTest::newRow("pairs of two wells")
        << 0 << QStringList{"W1:RHOB", "W1:NPHI", "W2:RHOB", "W2:NPHI"} << "m"
        << QStringList{"W1 1000 1009", "W2 1000 1009"} << false;
}

void TstDisplayViewerMultiCrossPlot::selectionDepths()
{
    QFETCH(int, kind);
    QFETCH(QStringList, curves);
    QFETCH(QString, unit);
    QFETCH(QStringList, depths);
    QFETCH(bool, discarded);
    QList<PdmSharedConstWorkCurve> list;
    // The second group of W1 cannot be named through works(), so its curve is wrapped here
    // directly.
    for (const QString &name : curves)
        list << (name.startsWith(QLatin1String("W1/DEEP")) ? PdmConstWorkCurve::create(m_f->deep->curve("RHOB"))
                                                            : works(*m_f, {name}).first());
    DisplayViewerMultiCrossPlotWidget v(kind, list, QVariantMap(), m_f->root, m_f->dm, nullptr, nullptr, nullptr,
                                        nullptr);
    // Kind 0 uses two curves per data source, so four curves give two sources; kind 1 gives one
    // source per curve.
    QCOMPARE(v.display()->dataSources().size(), kind == 0 ? curves.size() / 2 : curves.size());
    // Everything inside a rectangle far larger than the data.
    QVERIFY(v.display()->selectionManager()->selectInRegion({-1e6, 1e6, 1e6, -1e6}, {-1e6, -1e6, 1e6, 1e6}, false));
    bool wasDiscarded = false;
    QStringList texts;
    for (const auto &row : v.selectionDepths(Unit(unit), &wasDiscarded))
        texts << QStringLiteral("%1 %2 %3").arg(row.first->name()).arg(row.second.first).arg(row.second.second);
    // Lists are compared, so the order of the wells counts too.
    QCOMPARE(texts, depths);
    QCOMPARE(wasDiscarded, discarded);
}

void TstDisplayViewerMultiCrossPlot::createLayerWithoutSelection()
{
    const auto v = viewer(1, {"W1:RHOB"});
    int opened = 0;
    PdmDepthVisualizationMode given(0);
    // Stands in for the real dialog: it counts the openings and keeps the datum it was handed. It
    // refers to locals of this function, and cleanup() removes it.
    DisplayViewerMultiCrossPlotWidget::setLayerDialog(
        [&opened, &given](QWidget *, const auto &, const Unit &, const PdmDepthVisualizationMode &datum,
                          const PdmSharedSemantic &, PdmLayerManager *) {
            ++opened;
            given = datum;
        });
    {
        ModalAnswerer answerer;
        v->viewerAction(QStringLiteral("Criar camada..."))->trigger();
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
        QCOMPARE(answerer.texts.first(), QStringLiteral("Não foi possível criar camada. Selecione dados do gráfico."));
    }
    // The warning must replace the dialog, not come before it.
    QCOMPARE(opened, 0);
    QVERIFY(v->display()->selectionManager()->selectInRegion({-1e6, 1e6, 1e6, -1e6}, {-1e6, -1e6, 1e6, 1e6}, false));
    // The depths are in the display's datum, even while the button shows another one.
    const int own = v->display()->workDatum().datum();
    // Picks a datum that surely differs from the display's: sea level when the display uses
    // measured depth, measured depth otherwise.
    const int other = own == PdmDepthVisualizationMode::MeasuredData ? int(PdmDepthVisualizationMode::SeaLevel)
                                                                      : int(PdmDepthVisualizationMode::MeasuredData);
    {
        // With its signals blocked the button changes alone and the display keeps its datum.
        // Without the blocker the two could move together and the last check would prove nothing.
        const QSignalBlocker quiet(v->datumButton());
        v->datumButton()->setDatumMode(PdmDepthVisualizationMode(other));
    }
    ModalAnswerer answerer;
    v->createLayer();
    QVERIFY(answerer.titles.isEmpty());
    QCOMPARE(opened, 1);
    // The display's datum wins over the button's, because the selected depths were computed in it.
    QCOMPARE(given.datum(), own);
}

void TstDisplayViewerMultiCrossPlot::dataGoesAwayWhileShown_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("depths");
    enum { RemoveRows, RemoveCurve, RemoveGroup, RemoveWell };
    // W1 has ten rows, 1000 to 1009, and loses the last five, which leaves 1000 to 1004. In the
    // other cases W1 cannot form a pair any more, so only W2 is expected.
    QTest::newRow("the last rows of W1 removed") << int(RemoveRows) << QStringList{"W1 1000 1004", "W2 1000 1009"};
    QTest::newRow("W1's NPHI removed") << int(RemoveCurve) << QStringList{"W2 1000 1009"};
    QTest::newRow("W1's group removed") << int(RemoveGroup) << QStringList{"W2 1000 1009"};
    QTest::newRow("W1 removed from the project") << int(RemoveWell) << QStringList{"W2 1000 1009"};
}

// Every point selected and the panel open, then data of W1 goes away: the viewer, its panel and
// the layer depths follow what is left (run under AddressSanitizer too).
void TstDisplayViewerMultiCrossPlot::dataGoesAwayWhileShown()
{
    QFETCH(int, change);
    QFETCH(QStringList, depths);
    // Repeats the enum of the data function. The values travel as plain integers, so both lists
    // must keep the same order.
    enum { RemoveRows, RemoveCurve, RemoveGroup, RemoveWell };
    const PdmSharedCurveGroup run = m_f->groups.at(0);
    // Rows are removed from groups whose curves all hold them: the fixture's LITH and PERM hold none.
    if (change == RemoveRows)
        for (const char *name : {"LITH", "PERM"})
            QVERIFY(run->removeCurveObject(run->curve(QLatin1String(name)), m_f->dm));
    auto v = viewer(0, {"W1:RHOB", "W1:NPHI", "W2:RHOB", "W2:NPHI"});
    v->resize(800, 600);
    // The window is really shown, so that painting runs over the data both before and after the
    // removal.
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    v->viewerAction(QStringLiteral("Definir dados exibidos"))->trigger();
    QVERIFY(v->sidePanel());
    QVERIFY(v->display()->selectionManager()->selectInRegion({-1e6, 1e6, 1e6, -1e6}, {-1e6, -1e6, 1e6, 1e6}, false));
    v->display()->selectionManager()->selectionDone();
    switch (change) {
    case RemoveRows:
        // Takes the first row and a count: rows 5 to 9 go, the depths 1005 to 1009.
        QVERIFY(run->removeRows(5, 5));
        break;
    case RemoveCurve:
        // A pair needs both curves, so losing NPHI alone must remove W1's data source.
        QVERIFY(run->removeCurveObject(run->curve(QStringLiteral("NPHI")), m_f->dm));
        break;
    case RemoveGroup:
        QVERIFY(m_f->wells.at(0)->removeCurveGroup(PdmCurveGroupHandle(run), m_f->dm));
        break;
    case RemoveWell:
        QVERIFY(m_f->root->removeWell(PdmWellHandle(m_f->wells.at(0)), m_f->dm));
        break;
    default:
        break;
    }
    // Removing rows keeps both data sources, so there is nothing to wait for. The other changes
    // must bring them from two down to one, and the event loop is given time for it.
    QTRY_VERIFY(change == RemoveRows || v->display()->dataSources().size() == 1);
    QCoreApplication::processEvents();
    // Paints immediately instead of scheduling it, so a leftover reference to removed data would
    // be used here, inside the test.
    v->repaint();
    // A discarded unit is turned into a text that matches no expected row, so it fails the
    // comparisons instead of passing as an empty list. The loop below also accepts a shorter W1
    // interval after rows were removed: "W1 1000 1003" passes because its third word is not above
    // 1004.
    const auto depthTexts = [&v]() {
        bool discarded = false;
        QStringList texts;
        for (const auto &row : v->selectionDepths(Unit(QStringLiteral("m")), &discarded))
            texts << QStringLiteral("%1 %2 %3").arg(row.first->name()).arg(row.second.first).arg(row.second.second);
        return discarded ? QStringList{QStringLiteral("discarded")} : texts;
    };
    // What is left of the earlier selection names only data that is still there.
    for (const QString &text : depthTexts())
        QVERIFY2(depths.contains(text) || (change == RemoveRows && text.startsWith(QLatin1String("W1 "))
                                           && text.section(QLatin1Char(' '), 2).toDouble() <= 1004),
                 qPrintable(text));
    v->display()->selectionManager()->selectionDone();
    // A new selection of everything sees the data as it is now.
    QVERIFY(v->display()->selectionManager()->selectInRegion({-1e6, 1e6, 1e6, -1e6}, {-1e6, -1e6, 1e6, 1e6}, false));
    // Unlike the check on the old selection, this one is exact: every remaining well with its full
    // interval.
    QCOMPARE(depthTexts(), depths);
    v->display()->selectionManager()->selectionDone();
    v->repaint();
}

// "Adicionar imagem de fundo" asks the project's image selection with the shown images ticked
// and shows exactly the ids chosen there, placed at their limits on both axes.
void TstDisplayViewerMultiCrossPlot::backgroundImagesChosen()
{
    PdmfmImageManager *images = m_f->project->imageManager();
    QString message;
    QVERIFY2(tstBindImages(images, m_f->root, m_f->dm, m_f->project->fileManager(), QString(), &message),
             qPrintable(message));
    QTemporaryDir pictures;
    const QString chart = tstAddImage(images, pictures.path(), QStringLiteral("carta"), PdmSharedWell());
    const QString other = tstAddImage(images, pictures.path(), QStringLiteral("outra"), PdmSharedWell());
    // Both images get the same limits, 0 to 200 vertically and 0 to 150 horizontally. The
    // properties are edited in a local copy and take effect only when handed back to the manager.
    for (const QString &id : {chart, other}) {
        PdmfmImageProperties p = images->imageData(id);
        p.upperLimit = 0;
        p.lowerLimit = 200;
        p.leftLimit = 0;
        p.rightLimit = 150;
        images->setImageProperties(id, p);
    }
    // The undo manager is one instance for the whole program, so commands of earlier tests could
    // still be in it.
    PdmuUndoManager::instance()->clear();
    // Built by hand because viewer() passes a null image manager, and choosing images needs the
    // project's one.
    auto v = std::make_unique<DisplayViewerMultiCrossPlotWidget>(0, works(*m_f, {"W1:RHOB", "W1:NPHI"}), QVariantMap(), m_f->root,
                                                                 m_f->dm, nullptr, nullptr, images, nullptr);
    TstImageDialogs chooser;
    chooser.chosenIds = QStringList{other};
    // In this mode the answerer leaves dialogs to the image chooser above, but still collects
    // messages, which is how an unexpected warning would show up.
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    v->addImage();
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    // Nothing was shown yet, so the first dialog must open with no image ticked.
    QCOMPARE(chooser.tickedSeen, QStringList());
    QCOMPARE(v->display()->backgroundImageIds(), QSet<QString>{other});
    // The chosen ids are the complete set to show, not an addition, so the image already shown is
    // listed again.
    chooser.chosenIds = QStringList{chart, other};
    v->addImage();
    QCOMPARE(chooser.tickedSeen, QStringList{other});
    // Sets are compared, so the order does not matter. The extra parentheses keep the comma
    // between the ids from splitting the macro's arguments.
    QCOMPARE(v->display()->backgroundImageIds(), (QSet<QString>{chart, other}));
    // The viewer goes first and the undo stack is cleared after it, so no command from this test
    // outlives the fixture that cleanup() destroys.
    v.reset();
    PdmuUndoManager::instance()->clear();
}

// Provides the main function with the application object that widgets need. The moc file is
// included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TstDisplayViewerMultiCrossPlot)
#include "tst_displayViewerMultiCrossPlot.moc"
