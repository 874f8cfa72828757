// The burial-history window of a simulated model: title properties, the hidden side panel
// behind "Configuração", the saved state, the load error, and the reset when an output group
// leaves the project or a lithology the chart shows leaves the catalogue.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingHistoPlotWidget.h"
#include "lithologyManagerBase.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvHistoControlWidget.h"
#include "pdmvHistoDisplay.h"
#include "pdmvInit.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Members are destroyed in reverse order, so the viewer goes first, while the model and the
// catalogue it holds plain pointers to still exist. Keep the viewer declared last.
struct DvTstHistoViewer
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    LithologyManagerBase catalogue;
    std::unique_ptr<DisplayViewerModelingHistoPlotWidget> viewer;

    // An empty name and withGroups set to false lead to two different empty viewers: the first
    // builds nothing and stays silent, the second reports a load error. The saved state can only
    // be given here, at construction.
    explicit DvTstHistoViewer(const QString &name = QStringLiteral("modelo"), const QVariantMap &state = {},
                              bool withGroups = true)
    {
        // The chart is already there when the viewer's constructor returns, so the catalogue is
        // filled beforehand.
        lithologyFillCatalogue(&catalogue);
        viewer = std::make_unique<DisplayViewerModelingHistoPlotWidget>(
            PdmSharedProject(), model.dm.get(), &catalogue, name,
            withGroups ? model.layerOutput : PdmSharedCurveGroup(),
            withGroups ? model.geohistory : PdmSharedCurveGroup(), state);
    }
    // Matches the exact visible text, accents and dots included, and returns the first hit or
    // null. Only the tool bar is searched, not the menu.
    QAction *toolAction(const QString &text) const
    {
        for (QAction *action : viewer->toolBar()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
};

// Unlike after a load error, the tool bar and the menu still exist here and are only disabled. A
// failing QVERIFY leaves this helper alone: the calling test is marked failed but runs on, so
// callers must not rely on these conditions afterwards.
void dvTstVerifyReset(DisplayViewerModelingHistoPlotWidget *viewer)
{
    QVERIFY(!viewer->display());
    QVERIFY(viewer->modelName().isEmpty());
    QVERIFY(!viewer->toolBar()->isEnabled());
    QVERIFY(!viewer->menu()->isEnabled());
    QVERIFY(viewer->property("solo").toString().isEmpty());
    QVERIFY(viewer->property("shared").toString().isEmpty());
    // The tip keeps its fixed text and loses only the model name after the colon.
    QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Geohistória. Modelo: "));
}

} // namespace

class TstDisplayViewerModelingHistoPlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtViewer();
    void sidePanelToggles();
    void emptyNameBuildsNothing();
    void loadErrorLeavesItEmpty();
    void stateComesBack();
    void groupRemoval_data();
    void groupRemoval();
    void lithologyRemoval_data();
    void lithologyRemoval();
    void rebuiltOnceAfterTheChange_data();
    void rebuiltOnceAfterTheChange();
};

// Units come before PdmvInit. When either check fails, Qt Test runs none of the test functions, so
// they may assume that both are loaded.
void TstDisplayViewerModelingHistoPlot::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstDisplayViewerModelingHistoPlot::builtViewer()
{
    DvTstHistoViewer fixture;
    DisplayViewerModelingHistoPlotWidget *viewer = fixture.viewer.get();
    QVERIFY(viewer->display());
    QCOMPARE(viewer->property("className").toString(), QStringLiteral("DisplayViewerModelingHistoPlotWidget"));
    QCOMPARE(viewer->property("solo").toString(), QStringLiteral("modelo"));
    QCOMPARE(viewer->property("shared").toString(), QStringLiteral("modelo"));
    QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Geohistória. Modelo: modelo"));
    QCOMPARE(viewer->toolBar()->objectName(), QStringLiteral("histoPlotDisplayToolBar"));
    QCOMPARE(viewer->toolBar()->windowTitle(), QStringLiteral("Visualizador de geohistória"));
    QCOMPARE(viewer->menu()->objectName(), QStringLiteral("histoPlotDisplayMenu"));
    QVERIFY(fixture.toolAction(QStringLiteral("Configurar gráfico...")));
    // The panel's own actions follow "Configuração".
    const QList<QAction *> actions = viewer->toolBar()->actions();
    const qsizetype panelAt = actions.indexOf(viewer->panelAction());
    // Also rules out the -1 that indexOf() gives for an action not in the bar, which would turn
    // the positions below into nonsense.
    QVERIFY(panelAt > 0);
    // Exactly three actions follow the panel's own: with panelAt at 5 the bar holds 9 actions, and
    // positions 6 to 8 belong to the side panel.
    QCOMPARE(actions.size(), panelAt + 4);
    QCOMPARE(actions.at(panelAt + 1), viewer->sidePanel()->action("fillAct"));
    QCOMPARE(actions.at(panelAt + 3), viewer->sidePanel()->action("isolinesConfigAct"));
    // The menu has its own separators, the same actions otherwise.
    QStringList toolTexts;
    for (QAction *action : actions)
        toolTexts << action->text();
    QStringList menuTexts;
    for (QAction *action : viewer->menu()->actions())
        menuTexts << action->text();
    // Comparing the text lists checks order and count as well, without asking for the same
    // separator objects.
    QCOMPARE(menuTexts, toolTexts);
}

void TstDisplayViewerModelingHistoPlot::sidePanelToggles()
{
    DvTstHistoViewer fixture;
    DisplayViewerModelingHistoPlotWidget *viewer = fixture.viewer.get();
    viewer->resize(800, 500);
    viewer->show();
    // isVisible() is true only when the parents are shown too, so the checks on the panel below
    // mean nothing until the window is up.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QAction *panel = viewer->panelAction();
    QVERIFY(panel);
    QCOMPARE(panel->text(), QStringLiteral("Configuração"));
    QVERIFY(panel->isCheckable());
    QVERIFY(!panel->isChecked());
    QVERIFY(!viewer->sidePanel()->isVisible());
    // With collapsible children a drag of the handle could squeeze the panel to nothing while its
    // action stayed checked.
    QVERIFY(!viewer->splitter()->childrenCollapsible());
    panel->setChecked(true);
    QVERIFY(viewer->sidePanel()->isVisible());
    panel->setChecked(false);
    QVERIFY(!viewer->sidePanel()->isVisible());
}

void TstDisplayViewerModelingHistoPlot::emptyNameBuildsNothing()
{
    // Declared before the fixture because a dialog would open inside the viewer's constructor.
    ModalAnswerer answerer;
    DvTstHistoViewer fixture{QString()};
    QVERIFY(!fixture.viewer->display());
    QVERIFY(!fixture.viewer->toolBar());
    QVERIFY(fixture.viewer->menu()->actions().isEmpty());
    // An empty name is not an error, so no dialog may have appeared.
    QVERIFY(answerer.titles.isEmpty());
    QVariantMap state;
    fixture.viewer->writeState(state);
    QVERIFY(state.isEmpty());
}

void TstDisplayViewerModelingHistoPlot::loadErrorLeavesItEmpty()
{
    ModalAnswerer answerer;
    DvTstHistoViewer fixture(QStringLiteral("modelo"), {}, false);
    QVERIFY(!fixture.viewer->display());
    QVERIFY(!fixture.viewer->toolBar());
    // Comparing the whole list also proves that the error was shown once and that no other dialog
    // followed.
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro carregando display...")});
    QVERIFY(fixture.viewer->property("solo").toString().isEmpty());
    // A later lithology change or removal is harmless.
    emit fixture.catalogue.patternsUpdated();
    // The viewer was never given this group, and it has no chart that a removal could reset.
    fixture.viewer->groupRemovedFromProject(PdmCurveGroupHandle(fixture.model.geohistory));
}

void TstDisplayViewerModelingHistoPlot::stateComesBack()
{
    // Lives outside the block so that the first viewer is gone before its state is handed to the
    // second.
    QVariantMap saved;
    {
        DvTstHistoViewer first;
        QVERIFY(first.viewer->display());
        first.viewer->display()->setVerticalReference(1);
        first.viewer->writeState(saved);
    }
    QVERIFY(!saved.isEmpty());
    for (const QString &key : saved.keys())
        QVERIFY2(key.startsWith(QLatin1String("HistoDisplay_")), qPrintable(key));
    DvTstHistoViewer second(QStringLiteral("modelo"), saved);
    QVERIFY(second.viewer->display());
    QCOMPARE(second.viewer->display()->verticalReference(), 1);
    // The panel has to follow the restored display, not start from its own default.
    QCOMPARE(second.viewer->sidePanel()->verticalReference(), 1);
    QVariantMap again;
    second.viewer->writeState(again);
    QCOMPARE(again, saved);
}

void TstDisplayViewerModelingHistoPlot::groupRemoval_data()
{
    // 0 stands for a group the viewer does not draw, 1 and 2 for the two groups passed to its
    // constructor.
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("resets");
    QTest::newRow("another group") << 0 << false;
    QTest::newRow("layer output") << 1 << true;
    QTest::newRow("geohistory output") << 2 << true;
}

void TstDisplayViewerModelingHistoPlot::groupRemoval()
{
    QFETCH(int, which);
    QFETCH(bool, resets);
    DvTstHistoViewer fixture;
    QVERIFY(fixture.viewer->display());
    // Belongs to the same model data as the drawn groups, so only its identity tells the viewer to
    // ignore it.
    const PdmSharedCurveGroup other = fixture.model.dm->createShared(new PdmCurveGroup(QStringLiteral("outro")));
    const PdmSharedCurveGroup removed =
        which == 0 ? other : which == 1 ? fixture.model.layerOutput : fixture.model.geohistory;
    fixture.viewer->groupRemovedFromProject(PdmCurveGroupHandle(removed));
    if (!resets) {
        QVERIFY(fixture.viewer->display());
        QCOMPARE(fixture.viewer->property("solo").toString(), QStringLiteral("modelo"));
        return;
    }
    dvTstVerifyReset(fixture.viewer.get());
    // A second removal and the panel's signals find nothing to touch.
    fixture.viewer->groupRemovedFromProject(PdmCurveGroupHandle(removed));
    fixture.viewer->updateControlWidget();
    // The reset takes the side panel away, so updateControlWidget() above ran without one.
    QVERIFY(!fixture.viewer->sidePanel());
}

void TstDisplayViewerModelingHistoPlot::lithologyRemoval_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("resets");
    // Both codes are in the catalogue, since the test requires removeLithology() to succeed; only
    // 3 is used by the chart.
    QTest::newRow("unused code") << 5 << false;
    QTest::newRow("used code") << 3 << true;
}

void TstDisplayViewerModelingHistoPlot::lithologyRemoval()
{
    QFETCH(int, code);
    QFETCH(bool, resets);
    DvTstHistoViewer fixture;
    QVERIFY(fixture.viewer->display());
    QVERIFY(fixture.catalogue.removeLithology(code));
    // The viewer is expected to look for its lithologies when this signal arrives, so the removal
    // comes first.
    emit fixture.catalogue.patternsUpdated();
    if (resets)
        dvTstVerifyReset(fixture.viewer.get());
    else
        QVERIFY(fixture.viewer->display());
}

void TstDisplayViewerModelingHistoPlot::rebuiltOnceAfterTheChange_data()
{
    // "change": the model's ages written again, as a run does; "patterns": the catalogue's
    // patterns refreshed, which rebuilds the chart at once.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("rebuilds");
    QTest::newRow("a change") << QStringList{"change"} << 1;
    // Changes made before the events are processed share one pending rebuild.
    QTest::newRow("two changes") << QStringList{"change", "change"} << 1;
    // The patterns rebuild at once from the changed tables, which makes the pending rebuild
    // needless: one in all.
    QTest::newRow("a change, then the patterns") << QStringList{"change", "patterns"} << 1;
    // One rebuild at once for the patterns and one later for the change, which came after the
    // tables had been read.
    QTest::newRow("the patterns, then a change") << QStringList{"patterns", "change"} << 2;
    QTest::newRow("a change, the patterns, a change") << QStringList{"change", "patterns", "change"} << 2;
}

// A change of the model's tables rebuilds the chart once when the events are processed, unless a
// rebuild already read the tables after it; a change after that rebuild is followed again.
void TstDisplayViewerModelingHistoPlot::rebuiltOnceAfterTheChange()
{
    QFETCH(QStringList, steps);
    QFETCH(int, rebuilds);
    DvTstHistoViewer fixture;
    QVERIFY(fixture.viewer->display());
    // Attached after construction, so the first build of the chart is not counted.
    QSignalSpy rebuilt(fixture.viewer->display().data(), &PdmvHistoDisplay::graphUpdated);
    auto *ages = qobject_cast<PdmNumericIndex *>(fixture.model.geohistory->index().data());
    QVERIFY(ages);
    // The same ages are written back: the notification of a change is what counts, not different
    // numbers.
    const QVector<double> values = ages->data();
    for (const QString &step : steps) {
        if (step == QLatin1String("change"))
            ages->setData(values);
        else
            emit fixture.catalogue.patternsUpdated();
    }
    // A rebuild asked for by a change waits for this call; without it the row "a change" would
    // count 0.
    QCoreApplication::processEvents();
    QCOMPARE(rebuilt.count(), rebuilds);
}

QTEST_MAIN(TstDisplayViewerModelingHistoPlot)
#include "tst_displayViewerModelingHistoPlot.moc"
