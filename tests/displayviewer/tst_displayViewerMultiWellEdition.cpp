// The marker and layer tools of the multi-well viewer: they open the side panel with its depth
// table and add the missing marker (and layer) tracks, pressing the running tool ends it, an
// index that is not a length is refused, and a pick on a well's tracks sets the panel's marker
// depth in that well as one undo step, or warns when no marker is selected.
#include "markerCatalogueFixture.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerLayerPanelWidget.h"
#include "displayViewerMarkerBasePanelTableModel.h"
#include "displayViewerMarkerBasePanelTableWidget.h"
#include "displayViewerMarkerPanelWidget.h"
#include "displayViewerMultiWellWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmMarker.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvMarkerTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "sgGraphic.h"
#include "sglMarkerArea.h"
#include "sgPlotArea.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvGraphic.h"

#include <QAction>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QUndoCommand>

typedef QList<QPair<QString, QString>> TstEditionMessages;

// The tests drive the viewer through its toolbar actions or by calling topClicked(), then read the
// outcome from the task manager mode, the display's tracks, the marker catalogue and the undo
// stack.
class TstDisplayViewerMultiWellEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolOpensPanelAndTracks_data();
    void toolOpensPanelAndTracks();
    void runningToolEndsIt();
    void indexThatIsNotALengthIsRefused();
    void pickSetsTheDepth_data();
    void pickSetsTheDepth();
    void pickWithoutMarkerWarns();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer();
    QAction *tool(DisplayViewerMultiWellWidget *v, const QString &text);
    int mode(DisplayViewerMultiWellWidget *v);
    SgPlotArea *area(DisplayViewerMultiWellWidget *v, const QString &name);
    // The source of the well's first marker track; the list keeps the track alive.
    static PdmvMarkerDataSrc *markerSource(PdmvMultiWellDisplay *display, int well,
                                           QList<PdmvMultiWellDisplay::SharedTrack> *keep);

    TestSettingsSandbox m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<PdmMarkerManager> m_markers;
    // Installed by address in init() and uninstalled in cleanup(), so as a member it outlives each
    // use.
    MarkerStyleTextEvaluator m_evaluator;
    TstEditionMessages m_messages;
    // Key of the "Topo A" marker that init() creates, by which the tests look up its depths.
    QString m_marker;
};

void TstDisplayViewerMultiWellEdition::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([this](QWidget *, const QString &title, const QString &text) {
        m_messages << qMakePair(title, text);
    });
}

// Builds a project whose catalogue has one marker, set at 1200 m in W1 and left without a depth in
// W2. A pick can therefore be tried both as a change of a depth and as a first one.
void TstDisplayViewerMultiWellEdition::init()
{
    m_f = buildProjectTreeFixture(false);
    PdmStyleTextEvaluator::install(&m_evaluator);
    m_messages.clear();
    m_markers = std::make_unique<PdmMarkerManager>();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
    bool created = false;
    const PdmSharedMarker marker =
        m_markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Formação"), {}, QString(), &created, true);
    m_marker = marker->key();
    m_markers->setWellDepth(m_marker, m_f->w1, 1200.0, Unit(QStringLiteral("m")), PdmDepthVisualizationMode::MeasuredData);
}

void TstDisplayViewerMultiWellEdition::cleanup()
{
    // The undo manager goes first, before the catalogue and project that its commands changed.
    // Dropping it also gives the next test an empty stack, so the tests can compare absolute
    // command counts.
    PdmuUndoManager::destroyInstance();
    m_markers.reset();
    m_f.reset();
    PdmStyleTextEvaluator::install(nullptr);
}

// W1 is well 0 and W2 is well 1. The sections, curves and well entries are empty, so the display
// builds its default columns.
std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellEdition::viewer()
{
    return std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), m_markers.get(), nullptr, QString(),
        QList<PdmSharedWell>{m_f->w1, m_f->w2}, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
        DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
}

// Finds a toolbar action by its exact text, or returns null when none has it.
QAction *TstDisplayViewerMultiWellEdition::tool(DisplayViewerMultiWellWidget *v, const QString &text)
{
    for (QAction *action : v->toolBar()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Gives -1 when the task manager has another type, which matches none of the expected modes: 23
// for "Marcador", 21 for "Camada", 1 with no tool running.
int TstDisplayViewerMultiWellEdition::mode(DisplayViewerMultiWellWidget *v)
{
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(v->graphic()->graphic()->taskManager());
    return tasks ? tasks->currentMode() : -1;
}

// Returns the first plot area with that name. An area of the same name but another type is passed
// over and the search goes on.
SgPlotArea *TstDisplayViewerMultiWellEdition::area(DisplayViewerMultiWellWidget *v, const QString &name)
{
    for (SgArea *a : v->graphic()->graphic()->areas()) {
        if (QString::fromStdString(a->name()) == name) {
            if (auto *plot = dynamic_cast<SgPlotArea *>(a))
                return plot;
        }
    }
    return nullptr;
}

// The list is overwritten with the well's marker tracks. The returned pointer is raw, so the
// caller has to keep that list for as long as it uses the source. A missing track, marker area or
// source of the expected type gives null.
PdmvMarkerDataSrc *TstDisplayViewerMultiWellEdition::markerSource(PdmvMultiWellDisplay *display, int well,
                                                                  QList<PdmvMultiWellDisplay::SharedTrack> *keep)
{
    *keep = display->trackListByType(well, 6);
    auto *track = keep->isEmpty() ? nullptr : qobject_cast<PdmvMarkerTrack *>(keep->first().data());
    SglMarkerArea *markers = track ? track->markerArea() : nullptr;
    return markers ? dynamic_cast<PdmvMarkerDataSrc *>(markers->data()) : nullptr;
}

void TstDisplayViewerMultiWellEdition::toolOpensPanelAndTracks_data()
{
    QTest::addColumn<QString>("toolText");
    QTest::addColumn<int>("expectedMode");
    QTest::addColumn<bool>("layers");
    // Columns are the action's text, the mode it starts and whether it edits layers, which decides
    // the panel class, the table width and the tracks expected.
    QTest::newRow("Marcador") << QStringLiteral("Marcador") << 23 << false;
    QTest::newRow("Camada") << QStringLiteral("Camada") << 21 << true;
}

void TstDisplayViewerMultiWellEdition::toolOpensPanelAndTracks()
{
    QFETCH(QString, toolText);
    QFETCH(int, expectedMode);
    QFETCH(bool, layers);
    const auto v = viewer();
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    // Nothing was chosen in the wells: each has its marker and layer column. The second loses
    // them, so that the tool has to add what it needs there.
    for (int w = 0; w < 2; ++w) {
        QCOMPARE(display->trackListByType(w, 6).size(), 1);
        QCOMPARE(display->trackListByType(w, 9).size(), 1);
    }
    // Runs from the last track down, because a removal shifts the tracks after it. With marker and
    // layer at 3 and 4, removing 3 on the way up would bring the layer to 3 and the loop would
    // step over it.
    for (int t = display->numTracks(1) - 1; t >= 0; --t) {
        const int type = display->track(1, t)->type();
        if (type == 6 || type == 9)
            display->removeTrack(1, t);
    }
    QVERIFY(display->trackListByType(1, 6).isEmpty());
    QVERIFY(display->trackListByType(1, 9).isEmpty());
    QAction *action = tool(v.get(), toolText);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(mode(v.get()), expectedMode);
    for (int w = 0; w < 2; ++w) {
        QCOMPARE(display->trackListByType(w, 6).size(), 1);
        // Reads as (w == 0 || layers) ? 1 : 0. W1 kept its layer track, so it has one in both
        // rows; W2 lost its own and gets it back only from the layer tool.
        QCOMPARE(display->trackListByType(w, 9).size(), w == 0 || layers ? 1 : 0);
        // The marker track draws the catalogue's markers of its well: "Topo A" in W1 only.
        QList<PdmvMultiWellDisplay::SharedTrack> keep;
        PdmvMarkerDataSrc *source = markerSource(display, w, &keep);
        QVERIFY(source);
        QCOMPARE(source->rowCount(), w == 0 ? 1 : 0);
    }
    QVERIFY(v->depthPanel());
    QVERIFY(v->depthTable());
    // Each cast is compared with the flag, so the panel must be of the expected class and also not
    // of the other one.
    QCOMPARE(qobject_cast<DisplayViewerLayerPanelWidget *>(v->depthPanel()) != nullptr, layers);
    QCOMPARE(qobject_cast<DisplayViewerMarkerPanelWidget *>(v->depthPanel()) != nullptr, !layers);
    // Beside the display and below it.
    QCOMPARE(v->depthPanel()->parentWidget()->metaObject()->className(), "QSplitter");
    QCOMPARE(v->depthTable()->parentWidget()->metaObject()->className(), "QSplitter");
    // The direct parents are two different splitters, so the panel and the table are not placed
    // side by side in the same one.
    QVERIFY(v->depthPanel()->parentWidget() != v->depthTable()->parentWidget());
    // With two wells the marker table has one column for each well, and the layer table has twice
    // as many.
    QCOMPARE(v->depthTable()->panelModel()->columnCount(), layers ? 4 : 2);
    if (!layers) {
        // The panel's marker is in the table, and the host reads it.
        QCOMPARE(v->selectedMarkerObject()->key(), m_marker);
        QVERIFY(v->depthTable()->isEnabled());
        // Row 0, column 0 is "Topo A" in W1: the 1200 m set in init(), written with four decimals.
        QCOMPARE(v->depthTable()->panelModel()->index(0, 0).data().toString(), QStringLiteral("1200.0000"));
    }
    QVERIFY(m_messages.isEmpty());
}

void TstDisplayViewerMultiWellEdition::runningToolEndsIt()
{
    const auto v = viewer();
    QAction *marker = tool(v.get(), QStringLiteral("Marcador"));
    marker->trigger();
    QCOMPARE(mode(v.get()), 23);
    // Counted while the tool runs, so the comparison after it ends shows that closing the tool
    // leaves the added tracks in place.
    const int tracks = v->multiWellDisplay()->numTracks(0);
    marker->trigger();
    QCOMPARE(mode(v.get()), 1);
    QVERIFY(!v->depthPanel());
    QVERIFY(!v->depthTable());
    QCOMPARE(v->multiWellDisplay()->numTracks(0), tracks);
    // From marker to layer edition: the layer panel replaces the marker panel.
    marker->trigger();
    tool(v.get(), QStringLiteral("Camada"))->trigger();
    QCOMPARE(mode(v.get()), 21);
    QVERIFY(qobject_cast<DisplayViewerLayerPanelWidget *>(v->depthPanel()));
    // Counted through the common base classes, so a marker panel or table still owned by the
    // viewer would make it two. findChildren() also finds hidden widgets, so hiding the old ones
    // would not be enough.
    QCOMPARE(v->findChildren<DisplayViewerMarkerBaseObjectWidget *>().size(), 1);
    QCOMPARE(v->findChildren<DisplayViewerMarkerBasePanelTableWidget *>().size(), 1);
}

void TstDisplayViewerMultiWellEdition::indexThatIsNotALengthIsRefused()
{
    // A well logged in time only.
    const PdmSharedWell timed = m_f->dm->createShared(new PdmWell(QStringLiteral("WT")));
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(m_f->dm, timed, QStringLiteral("TEMPO"), PdmIndex::NumericKind, 0, 2000, 4);
    // The unit is set before the viewer is built, so that the display takes milliseconds as its
    // index unit.
    qobject_cast<PdmNumericIndex *>(run->index().data())->setUnit(Unit(QStringLiteral("ms")));
    projectTreeFixtureNumericCurves(m_f->dm, run, {QStringLiteral("AMP")}, QStringLiteral("m"));
    m_f->root->addWell(PdmWellHandle(timed));
    // Built here instead of through viewer(), which is tied to W1 and W2; this display must hold
    // the time well alone.
    const auto v = std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), m_markers.get(), nullptr, QString(),
        QList<PdmSharedWell>{timed}, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
        DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
    PdmvStyleManager *styles = v->multiWellDisplay()->styleManager();
    // Checks the premise first: the refusal below means something only if the display really works
    // in ms.
    QVERIFY(styles && styles->hasIndexStyle());
    QCOMPARE(styles->indexWorkUnit().symbol(), QStringLiteral("ms"));
    const int tracks = v->multiWellDisplay()->numTracks(0);
    tool(v.get(), QStringLiteral("Marcador"))->trigger();
    // The refused tool leaves the mode at 1, opens no panel and adds no track, so the display is
    // as it was before the click.
    QCOMPARE(mode(v.get()), 1);
    QVERIFY(!v->depthPanel());
    QCOMPARE(v->multiWellDisplay()->numTracks(0), tracks);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().first, QStringLiteral("Atenção"));
    QCOMPARE(m_messages.first().second, QStringLiteral("Índice incompatível,\nnão é uma unidade de distância."));
}

void TstDisplayViewerMultiWellEdition::pickSetsTheDepth_data()
{
    QTest::addColumn<QString>("areaName");
    QTest::addColumn<int>("well");
    // Area names count the wells from 1, while the display and the table count them from 0.
    QTest::newRow("first well") << QStringLiteral("wellTracks1") << 0;
    QTest::newRow("second well") << QStringLiteral("wellTracks2") << 1;
}

void TstDisplayViewerMultiWellEdition::pickSetsTheDepth()
{
    QFETCH(QString, areaName);
    QFETCH(int, well);
    const auto v = viewer();
    tool(v.get(), QStringLiteral("Marcador"))->trigger();
    SgPlotArea *plot = area(v.get(), areaName);
    QVERIFY(plot);
    const PdmSharedWell target = v->multiWellDisplay()->well(well);
    double before = 0;
    // True for W1, with before at 1200, and false for W2. The undo checks below rely on this to
    // know whether a depth returns or disappears.
    const bool had = m_markers->wellDepth(m_marker, target, &before, Unit(QStringLiteral("m")),
                                          PdmDepthVisualizationMode());
    // Passes the depth directly, so no mouse position has to be converted. The 1345.5 is later
    // read back from the catalogue in metres with the default depth mode.
    v->topClicked(1345.5, plot);
    // The well's marker track shows the new depth at once.
    QList<PdmvMultiWellDisplay::SharedTrack> keep;
    // The same source is read again after the undo, so keep has to stay in scope until then.
    PdmvMarkerDataSrc *source = markerSource(v->multiWellDisplay().data(), well, &keep);
    QVERIFY(source);
    QCOMPARE(source->rowCount(), 1);
    double shown = 0, base = 0, picked = 0;
    QVERIFY(source->values(0, &shown, &base));
    // The track's value is compared with the catalogue's depth in the source's own datum, since
    // that may differ from the default mode in which the 1345.5 is checked further down.
    QVERIFY(m_markers->wellDepth(m_marker, target, &picked, Unit(QStringLiteral("m")), source->workDatum()));
    QCOMPARE(shown, picked);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Exactly one command also shows that creating the marker and setting its depth in init() left
    // nothing on the stack.
    QCOMPARE(stack->count(), 1);
    QVERIFY(stack->command(0)->text().endsWith(QStringLiteral("Alteração da profundidade de um marcador")));
    double depth = 0;
    QVERIFY(m_markers->wellDepth(m_marker, target, &depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode()));
    QCOMPARE(depth, 1345.5);
    // The table follows a change made elsewhere.
    QCOMPARE(v->depthTable()->panelModel()->index(0, well).data().toString(), QStringLiteral("1345.5000"));
    stack->undo();
    // In W1 the marker falls back to 1200 and keeps its row; in W2 it had no depth before, so the
    // row disappears.
    QCOMPARE(source->rowCount(), had ? 1 : 0);
    double after = 0;
    QCOMPARE(m_markers->wellDepth(m_marker, target, &after, Unit(QStringLiteral("m")), PdmDepthVisualizationMode()), had);
    if (had)
        QCOMPARE(after, before);
    QVERIFY(m_messages.isEmpty());
    // An area whose name gives no well of the display is ignored.
    for (SgArea *a : v->graphic()->graphic()->areas()) {
        auto *other = dynamic_cast<SgPlotArea *>(a);
        const QString name = QString::fromStdString(a->name());
        // Areas with the wellTracks prefix are left out, because a pick there belongs to a well
        // and is handled.
        if (other && !name.startsWith(QStringLiteral("wellTracks")))
            v->topClicked(1000.0, other);
    }
    // An undone command stays on the stack for redo, so the expected count is 1 and not 0.
    QCOMPARE(stack->count(), 1);
}

void TstDisplayViewerMultiWellEdition::pickWithoutMarkerWarns()
{
    const auto v = viewer();
    tool(v.get(), QStringLiteral("Camada"))->trigger();
    // No layer in the project: nothing is selected in the panel.
    QVERIFY(v->depthPanel());
    // No marker object here is the condition the warning depends on; the catalogue does hold "Topo
    // A", but the layer panel does not select it.
    QVERIFY(!v->selectedMarkerObject());
    // The area is a real one of the first well, so the warning comes from the empty selection and
    // not from an area that is ignored.
    v->topClicked(1100.0, area(v.get(), QStringLiteral("wellTracks1")));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first(), qMakePair(QStringLiteral("Edição de marcador"),
                                           QStringLiteral("Nenhum marcador selecionado no painel lateral.")));
    // The refused pick pushes no command, so there is no empty step to undo.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

QTEST_MAIN(TstDisplayViewerMultiWellEdition)
#include "tst_displayViewerMultiWellEdition.moc"
