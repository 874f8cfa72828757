// The marker tool of the single-well viewer: it opens the marker side panel, a click in the
// tracks places the panel's marker at that depth in the viewer's well as one undo step, a click
// without a chosen marker says why, and ending the tool closes the panel.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerMarkerPanelWidget.h"
#include "displayViewerWellWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmMarker.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgPlotArea.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

class TstDisplayViewerWellMarkerTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickPlacesTheMarker_data();
    void clickPlacesTheMarker();
    void clickWithoutMarkerWarns();

private:
    std::unique_ptr<DisplayViewerWellWidget> viewer();
    static QAction *tool(DisplayViewerWellWidget *v);
    static SgPlotArea *plotArea(DisplayViewerWellWidget *v);

    TestSettingsSandbox m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<PdmMarkerManager> m_markers;
    MarkerStyleTextEvaluator m_evaluator;
    QString m_marker;
};

void TstDisplayViewerWellMarkerTool::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellMarkerTool::init()
{
    m_f = buildProjectTreeFixture(false);
    PdmStyleTextEvaluator::install(&m_evaluator);
    m_markers = std::make_unique<PdmMarkerManager>();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
    bool created = false;
    const PdmSharedMarker marker =
        m_markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Formação"), {}, QString(), &created, true);
    m_marker = marker->key();
}

void TstDisplayViewerWellMarkerTool::cleanup()
{
    PdmuUndoManager::destroyInstance();
    m_markers.reset();
    m_f.reset();
    PdmStyleTextEvaluator::install(nullptr);
}

std::unique_ptr<DisplayViewerWellWidget> TstDisplayViewerWellMarkerTool::viewer()
{
    auto v = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, m_markers.get(),
                                                       m_f->project->imageManager(), nullptr, QString(), m_f->w1,
                                                       QList<PdmSharedCurve>(), QVariantMap(), nullptr);
    v->setupDisplay();
    return v;
}

QAction *TstDisplayViewerWellMarkerTool::tool(DisplayViewerWellWidget *v)
{
    for (QAction *action : v->toolBar()->actions()) {
        if (action->text() == QStringLiteral("Marcador"))
            return action;
    }
    return nullptr;
}

SgPlotArea *TstDisplayViewerWellMarkerTool::plotArea(DisplayViewerWellWidget *v)
{
    const QSharedPointer<PdmvWellDisplay> display = v->wellDisplay();
    for (int i = 0; display && i < display->numTracks(); ++i) {
        if (auto *area = dynamic_cast<SgPlotArea *>(display->track(i)->plotArea()))
            return area;
    }
    return nullptr;
}

void TstDisplayViewerWellMarkerTool::clickPlacesTheMarker_data()
{
    QTest::addColumn<bool>("hadDepth");
    QTest::newRow("a marker new to the well") << false;
    QTest::newRow("a marker moved in the well") << true;
}

void TstDisplayViewerWellMarkerTool::clickPlacesTheMarker()
{
    QFETCH(bool, hadDepth);
    const Unit metres(QStringLiteral("m"));
    if (hadDepth)
        m_markers->setWellDepth(m_marker, m_f->w1, 1200.0, metres, PdmDepthVisualizationMode::MeasuredData);
    const auto v = viewer();
    QVERIFY(v->wellDisplay());
    QAction *marker = tool(v.get());
    QVERIFY(marker);
    marker->trigger();
    QVERIFY(v->markerPanel());
    QVERIFY(v->markerPanel()->selectedMarker());
    SgPlotArea *area = plotArea(v.get());
    QVERIFY(area);
    v->topClicked(1345.5, area);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    double depth = 0;
    QVERIFY(m_markers->wellDepth(m_marker, m_f->w1, &depth, metres, PdmDepthVisualizationMode()));
    QCOMPARE(depth, 1345.5);
    stack->undo();
    double after = 0;
    QCOMPARE(m_markers->wellDepth(m_marker, m_f->w1, &after, metres, PdmDepthVisualizationMode()), hadDepth);
    if (hadDepth)
        QCOMPARE(after, 1200.0);
    // Pressing the running tool ends it and takes the panel away.
    marker->trigger();
    QVERIFY(!v->markerPanel());
}

void TstDisplayViewerWellMarkerTool::clickWithoutMarkerWarns()
{
    m_markers->removeMarkers({m_marker});
    const auto v = viewer();
    QVERIFY(v->wellDisplay());
    tool(v.get())->trigger();
    QVERIFY(v->markerPanel());
    ModalAnswerer boxes;
    v->topClicked(1100.0, plotArea(v.get()));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Nenhum marcador selecionado no painel lateral.")});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

QTEST_MAIN(TstDisplayViewerWellMarkerTool)
#include "tst_displayViewerWellMarkerTool.moc"
