// A model table plotted against age: title properties, tool bar, saved state, the load error
// and the reset when the group leaves the project.
#include "bmGeohistoryFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingPlotWidget.h"
#include "pdmCurveGroup.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "pdmvTaskManagerBase.h"

#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Builds a model and a viewer on its geohistory group, and is the starting point of the
// single-viewer tests below. The viewer is given the model's data manager as a plain pointer, so
// `model` is declared first: members are destroyed in reverse order, and the viewer goes before
// the data it was built on. The defaults describe a plot that loads; a test passes another name,
// curve list or saved state to leave that path.
struct DvTstPlotViewer
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    std::unique_ptr<DisplayViewerModelingPlotWidget> viewer;

    explicit DvTstPlotViewer(const QString &name = QStringLiteral("modelo"),
                             const QStringList &curves = {QStringLiteral("Bathymetry")}, const QVariantMap &state = {})
    {
        viewer = std::make_unique<DisplayViewerModelingPlotWidget>(PdmSharedProject(), model.dm.get(),
                                                                   QStringLiteral("Paleobatimetria"), name,
                                                                   model.geohistory, curves, state);
    }
};

} // namespace

// Two kinds of widget are tested here: the single viewer, through `DvTstPlotViewer`, and the
// shared plots, which are built by hand because each needs the list of those made before it. No
// slot relies on what another leaves behind, since each builds its own model.
class TstDisplayViewerModelingPlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtViewer();
    void emptyOrFailedBuildsNothing_data();
    void emptyOrFailedBuildsNothing();
    void stateComesBack();
    void groupRemoval();
    void sharedPlotsKeepOneTool_data();
    void sharedPlotsKeepOneTool();
};

void TstDisplayViewerModelingPlot::initTestCase()
{
    // Qt Test skips the test functions when `initTestCase` fails, so a failed unit or
    // configuration set-up is reported once, with its message, and not as a series of broken
    // plots.
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstDisplayViewerModelingPlot::builtViewer()
{
    DvTstPlotViewer fixture;
    DisplayViewerModelingPlotWidget *viewer = fixture.viewer.get();
    QVERIFY(viewer->display());
    QCOMPARE(viewer->property("className").toString(), QStringLiteral("DisplayViewerModelingPlotWidget"));
    QCOMPARE(viewer->property("solo").toString(), QStringLiteral("modelo"));
    QCOMPARE(viewer->property("shared").toString(), QStringLiteral("modelo"));
    // A project-level group has no well.
    QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Idade. Poço: . Modelo: modelo"));
    QCOMPARE(viewer->toolBar()->objectName(), QStringLiteral("plotDisplayToolBar"));
    QCOMPARE(viewer->toolBar()->windowTitle(), QStringLiteral("Visualizador gráfico de modelagem"));
    QCOMPARE(viewer->menu()->objectName(), QStringLiteral("plotDisplayMenu"));
    // `last()` needs a tool bar with at least one action, and it ties the test to the configure
    // action staying at the end.
    QCOMPARE(viewer->toolBar()->actions().last()->text(), QStringLiteral("Configurar gráfico..."));
    QCOMPARE(viewer->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
}

// `titles` lists the message boxes expected while the viewer is built. An empty model name is a
// quiet case with no box, while a named model with an unknown curve gives exactly one.
void TstDisplayViewerModelingPlot::emptyOrFailedBuildsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("no model name") << QString() << QStringList{QStringLiteral("Bathymetry")} << QStringList();
    QTest::newRow("missing curve") << QStringLiteral("modelo") << QStringList{QStringLiteral("Nada")}
                                   << QStringList{QStringLiteral("Erro carregando display...")};
}

void TstDisplayViewerModelingPlot::emptyOrFailedBuildsNothing()
{
    QFETCH(QString, name);
    QFETCH(QStringList, curves);
    QFETCH(QStringList, titles);
    // Created before the fixture so that it is already in place when the viewer's constructor
    // reports a load error.
    ModalAnswerer answerer;
    DvTstPlotViewer fixture(name, curves);
    QVERIFY(!fixture.viewer->display());
    // With nothing built there is no tool bar at all. This differs from a plot whose group was
    // removed later, which keeps its tool bar but disabled.
    QVERIFY(!fixture.viewer->toolBar());
    QVERIFY(fixture.viewer->property("className").toString().isEmpty());
    QCOMPARE(answerer.titles, titles);
    // A viewer without a plot must add no keys, so the map handed to it stays empty.
    QVariantMap state;
    fixture.viewer->writeState(state, QString());
    QVERIFY(state.isEmpty());
}

void TstDisplayViewerModelingPlot::stateComesBack()
{
    QVariantMap saved;
    {
        // The first viewer and its model are gone at the end of this block. The second viewer has
        // a model of its own, so what it shows again can come only from `saved` and not from
        // shared objects.
        DvTstPlotViewer first;
        QVERIFY(first.viewer->display());
        first.viewer->writeState(saved, QString());
    }
    // Without this check a viewer that wrote nothing would pass: the key loop would not run, and
    // two empty maps compare equal.
    QVERIFY(!saved.isEmpty());
    for (const QString &key : saved.keys())
        QVERIFY2(key.startsWith(QLatin1String("PlotDisplay_")), qPrintable(key));
    DvTstPlotViewer second(QStringLiteral("modelo"), {QStringLiteral("Bathymetry")}, saved);
    QVariantMap again;
    second.viewer->writeState(again, QString());
    QCOMPARE(again, saved);
}

void TstDisplayViewerModelingPlot::groupRemoval()
{
    DvTstPlotViewer fixture;
    QVERIFY(fixture.viewer->display());
    // Removing a group other than the plotted one must leave the plot alone.
    fixture.viewer->groupRemovedFromProject(PdmCurveGroupHandle(fixture.model.layerOutput));
    QVERIFY(fixture.viewer->display());
    fixture.viewer->groupRemovedFromProject(PdmCurveGroupHandle(fixture.model.geohistory));
    QVERIFY(!fixture.viewer->display());
    QVERIFY(fixture.viewer->modelName().isEmpty());
    // The tool bar and menu outlive the plot and are only disabled, so pointers to them stay
    // usable after the removal.
    QVERIFY(!fixture.viewer->toolBar()->isEnabled());
    QVERIFY(!fixture.viewer->menu()->isEnabled());
    QCOMPARE(fixture.viewer->property("tip").toString(), QStringLiteral("Idade. Poço: . Modelo: "));
    // A second notice for the same group arrives when the display is already gone, and must be
    // harmless.
    fixture.viewer->groupRemovedFromProject(PdmCurveGroupHandle(fixture.model.geohistory));
    QVERIFY(!fixture.viewer->display());
}

// `chooser` is the index of the plot where the tool is picked. First, last and middle are covered
// because they differ in which peers existed when that plot was built: none, two or one.
void TstDisplayViewerModelingPlot::sharedPlotsKeepOneTool_data()
{
    QTest::addColumn<int>("chooser");
    QTest::addColumn<int>("mode");
    QTest::newRow("first zooms in") << 0 << 3;
    QTest::newRow("last zooms vertically") << 2 << 5;
    QTest::newRow("middle locates") << 1 << 2;
    QTest::newRow("middle zooms horizontally") << 1 << 4;
}

void TstDisplayViewerModelingPlot::sharedPlotsKeepOneTool()
{
    QFETCH(int, chooser);
    QFETCH(int, mode);
    // Declared before `plots` so that the model is destroyed after the widgets built on it.
    BmTstGeohistory model = bmTstThreeLayerModel();
    std::vector<std::unique_ptr<DisplayViewerModelingSharedPlotWidget>> plots;
    // Plain pointers without ownership; `plots` owns the widgets.
    QList<DisplayViewerModelingSharedPlotWidget *> peers;
    for (int i = 0; i < 3; ++i) {
        plots.push_back(std::make_unique<DisplayViewerModelingSharedPlotWidget>(
            PdmSharedProject(), model.dm.get(), QStringLiteral("Paleobatimetria"), QStringLiteral("modelo"),
            model.geohistory, QStringList{QStringLiteral("Bathymetry")}, peers));
        QVERIFY(plots.back()->taskManager());
        // Plot `i` is handed the ones made before it, so the counts at construction are 0, 1 and
        // 2. A tool picked in plot 0 must still reach plots 1 and 2, so the link has to work
        // towards later plots too.
        QCOMPARE(plots.back()->peerCount(), i);
        peers << plots.back().get();
    }
    plots.at(chooser)->syncActions(mode);
    for (const auto &plot : plots)
        QCOMPARE(plot->taskManager()->currentMode(), mode);
    // Back to the point identifier from another plot; a closed peer is skipped.
    plots.erase(plots.begin() + (chooser == 0 ? 2 : 0));
    // The plot just closed is not the chooser: for chooser 0, plots 0 and 1 remain, otherwise
    // plots 1 and 2. `peers` still holds the closed plot's address, so it must not be read from
    // here on.
    plots.front()->syncActions(1);
    for (const auto &plot : plots)
        QCOMPARE(plot->taskManager()->currentMode(), 1);
}

QTEST_MAIN(TstDisplayViewerModelingPlot)
#include "tst_displayViewerModelingPlot.moc"
