// The display task manager: the task, mode and area-flag stacks moving together, the area rule of
// the zoom modes, Escape, immediate modes, the world position of the mouse, the zoom task's
// signals, the wheel scroll step and the zoom states of a scroll canvas.
#include "pdmvTestArea.h"
#include "zornaTestUnits.h"

#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvTaskZoomBase.h"
#include "pdmvZoomState.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtTask.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A task of the tests: stackable under every mode or none, immediate or not.
class TstTask : public SgtTask
{
public:
    // Both answers are fixed for the life of the task: stackable is what canStayUnder() says to
    // every mode, immediate is what isFinished() says.
    TstTask(bool stackable, bool immediate) : m_stackable(stackable), m_immediate(immediate) {}
    // Accepts every number, so one class can serve mode 22 and mode 0 in the same test.
    bool handlesMode(int) override { return true; }
    void start(int) override { ++starts; }
    void stop() override { ++stops; }
    void reset() override {}
    void mouseDoubleClickEvent(int, int, int, bool, bool, bool) override {}
    void mouseButtonEvent(int, int, int, bool, bool, bool, bool) override {}
    void mouseMoveEvent(int, int, bool, bool, bool) override {}
    void wheelEvent(int, int, int, bool, bool, bool) override {}
    void keyPressEvent(int, bool, bool, bool) override {}
    void draw(bool) override {}
    void resized() override {}
    bool isFinished() override { return m_immediate; }
    bool canStayUnder(int) override { return m_stackable; }
    int starts = 0;
    int stops = 0;

private:
    bool m_stackable;
    bool m_immediate;
};

// Reads the mode lists of the data rows. Empty parts are dropped, so "" gives an empty list, which
// is how a row says "no entries" or "no signals". A part that is not a number becomes 0 and would
// pass for mode 0.
QList<int> tstInts(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << part.trimmed().toInt();
    return out;
}

} // namespace

class TstPdmvTaskManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stacksMoveTogether_data();
    void stacksMoveTogether();
    void zoomModeTakesOnlyTheOverlayAndEscapeRestores();
    void areaRemovedWhileZooming();
    void positionUnderTheMouse();
    void zoomStepsReportOnce();
    void scrollByWheel_data();
    void scrollByWheel();
    void zoomStateRestoresExactValues();
    void scrollToValueOnAnEmptyRange();

private:
    // The host is built on this canvas, so the canvas is declared first and goes last, both here
    // and in cleanup().
    std::unique_ptr<PdmvScrollCanvas> m_scroll;
    std::unique_ptr<PdmvGraphic> m_host;
    // Handed to the graphic in init() and only borrowed here; it is valid while m_host lives.
    PdmvTaskManagerBase *m_tasks = nullptr;
    PdmvTestArea *m_header = nullptr;
    PdmvTestArea *m_display = nullptr;
    SgPlotArea *m_overlay = nullptr;
};

void TstPdmvTaskManager::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Qt Test calls this before every test function and again before every data row, so no stack, flag
// or scroll position carries over from one row to the next.
void TstPdmvTaskManager::init()
{
    m_scroll.reset(new PdmvScrollCanvas);
    // With no frame and no visible bars the viewport has the full 200 x 300 of the widget.
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->resize(200, 300);
    m_scroll->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_scroll.get()));
    m_host.reset(new PdmvGraphic(m_scroll.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    SgGraphic *g = m_host->graphic();
    // A fixed resolution keeps the layout independent of the screen the test runs on.
    g->painter()->setResolution(96, 96);
    // The overlay over the upper half; a header and a display area side by side below it, which
    // leaves the graphic's top band uncovered.
    auto *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::VERTICAL, false, "m");
    // The limits are set by hand because the axes have no data behind them. Their middles, 1500
    // here and 5 on the y axis, are the values positionUnderTheMouse() expects.
    x->setAutoMode(false);
    x->setLimits(1000, 2000);
    auto *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    y->setAutoMode(false);
    y->setLimits(0, 10);
    m_header = new PdmvTestArea(g, "Header", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                                g->topGuideline());
    m_display = new PdmvTestArea(g, "Display", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                                 g->topGuideline());
    m_overlay = new SgPlotArea(g, "generalPlotAreaOverlay", g->leftGuideline(), g->rightGuideline(),
                               g->bottomGuideline(), g->topGuideline(), x, y, true);
    // The starting flags differ on purpose from those of the zoom modes: the header is on and the
    // overlay off, so both the taking of the overlay and the return to the old flags can be seen.
    m_header->setInteraction(true);
    m_display->setInteraction(false);
    m_overlay->setInteraction(false);
    m_scroll->setGraphic(g);
    m_tasks = new PdmvTaskManagerBase(m_host.get(), false);
    g->setTaskManager(m_tasks);
    // Laid out only after all areas exist; positionUnderTheMouse() reads the device rectangle that
    // results.
    m_host->relayout();
}

void TstPdmvTaskManager::cleanup()
{
    m_host.reset();
    m_scroll.reset();
    m_tasks = nullptr;
}

void TstPdmvTaskManager::stacksMoveTogether_data()
{
    QTest::addColumn<bool>("zeroTask");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<int>("current");
    // With no task for mode 0 the request only empties the stack, and an empty stack reports mode
    // 1 as the current one.
    QTest::newRow("0 on an empty stack") << false << "0" << "" << "" << 1;
    QTest::newRow("zoom") << false << "3" << "3" << "3" << 3;
    // Zoom does not stay under tip, so it is popped and the stack holds 1 alone. In the other
    // order tip does stay under zoom, which gives 1,3.
    QTest::newRow("zoom then tip") << false << "3,1" << "1" << "3,1" << 1;
    QTest::newRow("tip then zoom") << false << "1,3" << "1,3" << "1,3" << 3;
    // Choosing a mode that already lies lower in the stack goes back to it, popping what is above,
    // and adds no second entry.
    QTest::newRow("tip twice") << false << "1,3,1" << "1" << "1,3,1" << 1;
    // A request for the mode already on top changes nothing and emits nothing.
    QTest::newRow("22 twice") << false << "22,22" << "22" << "22" << 22;
    // The mode is reported, finishes at once and leaves the stack; the 1 that follows is the
    // report of the empty stack.
    QTest::newRow("immediate full extent") << false << "9" << "" << "9,1" << 1;
    // One signal for each pop: taking 3 off uncovers tip, which reports 1, and taking tip off
    // empties the stack, which reports 1 again.
    QTest::newRow("0 pops everything") << false << "1,3,0" << "" << "1,3,1,1" << 1;
    // A mode without a task is ignored. The manager of init() is built with false as its second
    // argument and has no task for mode 2.
    QTest::newRow("no locator installed") << false << "2" << "" << "" << 1;
    // Once a task is set for it, 0 is a mode like the others: it is pushed, reported and current,
    // and no longer means "empty the stack".
    QTest::newRow("mode 0 with a task") << true << "0" << "0" << "0" << 0;
    QTest::newRow("0 on top again") << true << "0,0" << "0" << "0" << 0;
    QTest::newRow("0 under tip") << true << "0,1,0" << "0" << "0,1,0" << 0;
}

void TstPdmvTaskManager::stacksMoveTogether()
{
    QFETCH(bool, zeroTask);
    QFETCH(QString, modes);
    QFETCH(QString, stack);
    QFETCH(QString, emitted);
    QFETCH(int, current);
    // Not stackable, unlike the task for mode 0 below, which has to stay under tip in the last
    // row.
    m_tasks->setTask(22, new TstTask(false, false));
    if (zeroTask)
        m_tasks->setTask(0, new TstTask(true, false));
    QSignalSpy changed(m_tasks, &PdmvTaskManagerBase::interactionChanged);
    for (int mode : tstInts(modes))
        m_tasks->setInteraction(mode);
    QList<int> seen;
    for (const QList<QVariant> &args : changed)
        seen << args.at(0).toInt();
    QCOMPARE(seen, tstInts(emitted));
    const std::vector<int> &modeStack = m_tasks->modeStack();
    QCOMPARE(QList<int>(modeStack.begin(), modeStack.end()), tstInts(stack));
    // Each entry consists of a mode, its task and a snapshot of the area flags, so the three
    // depths must agree after any sequence of requests.
    QCOMPARE(int(m_tasks->taskStack().size()), int(modeStack.size()));
    QCOMPARE(m_tasks->snapshotCount(), int(modeStack.size()));
    QCOMPARE(m_tasks->currentMode(), current);
    for (SgtTask *t : m_tasks->taskStack())
        QVERIFY(t);
}

void TstPdmvTaskManager::zoomModeTakesOnlyTheOverlayAndEscapeRestores()
{
    m_tasks->setInteraction(Sg::IM_TIP);
    // The spy starts after the tip mode was set, so it counts just two changes: into the zoom mode
    // and back out of it.
    QSignalSpy changed(m_tasks, &PdmvTaskManagerBase::interactionChanged);
    m_tasks->setInteraction(Sg::IM_ZOOM_IN);
    QVERIFY(m_overlay->hasInteraction());
    QVERIFY(!m_header->hasInteraction());
    QVERIFY(!m_display->hasInteraction());
    // Sent through the graphic, which has to pass the key on to the task manager set in init().
    m_host->graphic()->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
    QCOMPARE(m_tasks->currentMode(), int(Sg::IM_TIP));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), int(Sg::IM_TIP));
    // Tip's own rule: the flags it found, as the tip mode left them.
    QVERIFY(m_overlay->hasInteraction());
    QVERIFY(!m_header->hasInteraction());
    // The second Escape takes tip off as well. The stack is then empty and the flags are those of
    // init(): header on, overlay off.
    m_host->graphic()->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
    QVERIFY(m_header->hasInteraction());
    QVERIFY(!m_overlay->hasInteraction());
    QCOMPARE(m_tasks->snapshotCount(), 0);
}

void TstPdmvTaskManager::areaRemovedWhileZooming()
{
    m_tasks->setInteraction(Sg::IM_ZOOM_IN);
    QCOMPARE(m_tasks->snapshotCount(), 1);
    // The snapshot is keyed by area and includes the header, so an area that goes away must also
    // leave the snapshot; otherwise the restore on Escape would reach a deleted object.
    QVERIFY(m_tasks->flagStack().back().count(m_header));
    // Taken out of the graphic before it is deleted, while the manager still holds its zoom
    // snapshot.
    m_host->graphic()->removeArea(m_header);
    delete m_header;
    QVERIFY(!m_tasks->flagStack().back().count(m_header));
    m_header = nullptr;
    // The restore still works for the areas that remain: the overlay gets back the flag it had
    // before the zoom.
    m_tasks->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
    QCOMPARE(m_tasks->snapshotCount(), 0);
    QVERIFY(!m_overlay->hasInteraction());
}

void TstPdmvTaskManager::positionUnderTheMouse()
{
    QSignalSpy moved(m_tasks, &PdmvTaskManagerBase::positionChanged);
    // Without this the overlay would not be interactive and would give no values.
    m_tasks->setInteraction(Sg::IM_ZOOM_IN);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    m_overlay->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    m_tasks->mouseMoveEvent((x1 + x2) / 2, (y1 + y2) / 2, false, false, false);
    QCOMPARE(moved.size(), 1);
    // The centre is halved in integers and can miss the true middle by half a pixel, hence the
    // tolerances: 5 of a span of 1000 here, 0.2 of a span of 10 below.
    QVERIFY(std::fabs(moved.at(0).at(0).toDouble() - 1500.0) < 5.0);
    const auto values = moved.at(0).at(1).value<std::vector<double>>();
    QCOMPARE(int(values.size()), 1);
    QVERIFY(std::fabs(values.front() - 5.0) < 0.2);
    // Outside every area: x 0 and no values.
    m_tasks->mouseMoveEvent(x2 + 50, y2 + 50, false, false, false);
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved.at(1).at(0).toDouble(), 0.0);
    QVERIFY(moved.at(1).at(1).value<std::vector<double>>().empty());
}

// Each zoom step emits zoomAction, but stackStateChanged comes only when its two flags change. The
// first flag says that the current zoom is the first entry, the second that it is the last.
void TstPdmvTaskManager::zoomStepsReportOnce()
{
    auto *zoom = dynamic_cast<PdmvTaskZoomBase *>(m_tasks->taskFor(Sg::IM_ZOOM_IN));
    QVERIFY(zoom);
    QSignalSpy actions(m_tasks, &PdmvTaskManagerBase::zoomAction);
    QSignalSpy states(m_tasks, &PdmvTaskManagerBase::stackStateChanged);
    zoom->zoomOut(m_overlay);
    QCOMPARE(actions.size(), 1);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).toBool(), false);
    QCOMPARE(states.at(0).at(1).toBool(), true);
    // A second step out is again at the last entry and not at the first, so the state is the same
    // and is not reported again.
    zoom->zoomOut(m_overlay);
    QCOMPARE(actions.size(), 2);
    QCOMPARE(states.size(), 1);
    zoom->zoomPrevious();
    zoom->zoomPrevious();
    QCOMPARE(actions.size(), 4);
    // Between the ends, then at the first entry.
    QCOMPARE(states.size(), 3);
    QCOMPARE(states.at(1).at(0).toBool(), false);
    QCOMPARE(states.at(1).at(1).toBool(), false);
    QCOMPARE(states.at(2).at(0).toBool(), true);
}

void TstPdmvTaskManager::scrollByWheel_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("moved");
    // The bar moves by a fifth of the page step, against the sign of the delta: 100 / 5 = 20. A
    // fifth of 4 is less than one unit and moves nothing.
    QTest::newRow("forward page 100") << 120.0 << 100 << -20;
    QTest::newRow("back page 100") << -120.0 << 100 << 20;
    QTest::newRow("page 4") << 120.0 << 4 << 0;
}

void TstPdmvTaskManager::scrollByWheel()
{
    QFETCH(double, delta);
    QFETCH(int, page);
    QFETCH(int, moved);
    auto *zoom = dynamic_cast<PdmvTaskZoomBase *>(m_tasks->taskFor(Sg::IM_ZOOM_IN));
    QScrollBar *bar = m_scroll->verticalScrollBar();
    bar->setRange(0, 1000);
    bar->setPageStep(page);
    // Away from both ends, so that a step in either direction is not clamped.
    bar->setValue(500);
    // Here 1 stands for the vertical bar; this is not Qt::Orientation, where Qt::Vertical is 2.
    zoom->scrollByWheel(delta, 1);
    QCOMPARE(bar->value(), 500 + moved);
    // Orientation 0 is the other bar, and any other does nothing.
    zoom->scrollByWheel(delta, 2);
    QCOMPARE(bar->value(), 500 + moved);
}

void TstPdmvTaskManager::zoomStateRestoresExactValues()
{
    m_scroll->setVirtualHeight(2000);
    m_scroll->verticalScrollBar()->setValue(777);
    // Compared again after the undo together with the integer value, so a restore that goes
    // through a rounded fraction and lands on 776 would fail.
    const double fraction = m_scroll->verticalPosition();
    PdmvZoomState state;
    state.captureBefore(m_scroll.get());
    // With only the first half captured there is nothing to undo yet.
    QVERIFY(!state.changed());
    m_scroll->setVirtualHeight(5000);
    m_scroll->verticalScrollBar()->setValue(100);
    state.captureAfter(m_scroll.get());
    // A second capture keeps the first.
    m_scroll->verticalScrollBar()->setValue(300);
    state.captureAfter(m_scroll.get());
    QCOMPARE(state.after()->vertical, 100);
    QVERIFY(state.changed());
    // The bar stands at 300 now, so undo has to move it, and redo must come back to the 100 of the
    // first capture.
    state.undo();
    QCOMPARE(m_scroll->virtualHeight(), 2000);
    QCOMPARE(m_scroll->verticalScrollBar()->value(), 777);
    QCOMPARE(m_scroll->verticalPosition(), fraction);
    state.redo();
    QCOMPARE(m_scroll->virtualHeight(), 5000);
    QCOMPARE(m_scroll->verticalScrollBar()->value(), 100);
}

void TstPdmvTaskManager::scrollToValueOnAnEmptyRange()
{
    // Minimum and maximum coincide, so there is no distance to scroll over; the call must leave
    // the position at 0.
    m_scroll->setVirtualHeight(0);
    QCOMPARE(m_scroll->verticalScrollBar()->maximum(), m_scroll->verticalScrollBar()->minimum());
    PdmvTaskZoomBase::scrollToValue(m_scroll.get(), 1500, 1000, 2000, false);
    QCOMPARE(m_scroll->verticalPosition(), 0.0);
    m_scroll->setVirtualHeight(1300);
    // (1500 - 1000) / (2000 - 1000) = 0.5, hence half of the bar's maximum.
    PdmvTaskZoomBase::scrollToValue(m_scroll.get(), 1500, 1000, 2000, false);
    QCOMPARE(m_scroll->verticalScrollBar()->value(), m_scroll->verticalScrollBar()->maximum() / 2);
    // Start equal to end: the start of the bar.
    PdmvTaskZoomBase::scrollToValue(m_scroll.get(), 1500, 1000, 1000, false);
    QCOMPARE(m_scroll->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TstPdmvTaskManager)
#include "tst_pdmvTaskManager.moc"
