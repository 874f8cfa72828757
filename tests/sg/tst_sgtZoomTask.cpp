/*
 * Checks the zoom task through the whole chain: a widget event enters the graphic, the manager
 * picks the mode, and the task changes the axes and records the step in its history. The scene
 * starts with x from 0 to 10 and y from 0 to 100 on 200 by 100 pixels, so a pixel is about 0.05 in
 * x and 1 in y. Results that come from pixels are compared with a tolerance of about that size,
 * while those computed from the limits are compared directly. Image copies show whether a rubber
 * band has been left on the screen.
 */
#include "sgInteractionMode.h"
#include "sgtDefaultZoomStack.h"
#include "sgtTaskManagerBase.h"
#include "sgtTestScene.h"
#include "sgtZoomTask.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Counts redraws and logs the history reports.
class TstZoomTask : public SgtZoomTask
{
public:
    using SgtZoomTask::SgtZoomTask;
    void redraw() override
    {
        // Counts first and then passes the call on, so the scene is still repainted.
        ++redraws;
        SgtZoomTask::redraw();
    }
    void stackStateChanged(bool onFirst, bool onLast) override
    {
        // F stands for a history with nothing to undo, L for one with nothing to redo. "--" is a
        // position with steps on both sides.
        reports.push_back(std::string(onFirst ? "F" : "-") + (onLast ? "L" : "-"));
    }
    int redraws = 0;
    std::vector<std::string> reports;
};

// A scene whose graphic owns a manager with the zoom task; events in widget pixels (rows down).
struct TstZoomScene : SgtTestScene
{
    explicit TstZoomScene(int areas = 1, int xDirection = SgAxe::HORIZONTAL)
        : SgtTestScene(200, 100, areas, xDirection)
    {
        manager = new SgtTaskManagerBase(graphic.get());
        task = new TstZoomTask(graphic.get(), painter());
        // The manager is given the task and the graphic the manager, so events sent to the graphic
        // arrive here as they would in a program.
        manager->setTask(Sg::IM_ZOOM_IN, task);
        graphic->setTaskManager(manager);
    }
    // The move halfway gives the task an intermediate position, so a band or a pan has to be
    // updated and not just drawn once.
    void drag(int x1, int y1, int x2, int y2, bool ctrl = false)
    {
        graphic->mouseButtonEvent(x1, y1, 0, true, false, ctrl, false);
        graphic->mouseMoveEvent((x1 + x2) / 2, (y1 + y2) / 2, false, ctrl, false);
        graphic->mouseMoveEvent(x2, y2, false, ctrl, false);
        graphic->mouseButtonEvent(x2, y2, 0, false, false, ctrl, false);
    }
    std::vector<int> modes() const { return manager->modeStack(); }
    SgtTaskManagerBase *manager;
    TstZoomTask *task;
};

bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

} // namespace

class TstSgtZoomTask : public QObject
{
    Q_OBJECT
private slots:
    void rectangleZoomThroughRoot();
    void invertedAxisStaysInverted();
    void wheelZoom_data();
    void wheelZoom();
    void wheelScroll_data();
    void wheelScroll();
    void flatDragRecordsNothing();
    void zoomOutOneAreaAtOnce();
    void zoomOutTwoAreasPerClick();
    void escapeMidDragRestoresImage();
    void bandZoom_data();
    void bandZoom();
    void bandZoomByDrag_data();
    void bandZoomByDrag();
    void panByDrag();
    void edgeScrollWithCtrl();
    void historyNavigation();
    void automaticAgainAfterUndo();
    void limitedZoomOutStaysInExtent();
    void removedAreaDropped();
};

void TstSgtZoomTask::rectangleZoomThroughRoot()
{
    TstZoomScene s;
    SgPlotArea *area = s.plots[0];
    auto *follower = new SgAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    // The front axis is the root. The zoom has to change it and let the second axis follow, which
    // is why the follower's limits must equal the root's exactly.
    follower->setSyncAxe(area->axes().front());
    area->addAxe(follower);
    s.graphic->redraw();
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    // Rows 75 and 25 count downwards, so they are about a quarter and three quarters up the y
    // axis, and columns 50 and 150 the same along x.
    s.drag(50, 75, 150, 25);
    QVERIFY(near(s.xMin(), 2.5, 0.1) && near(s.xMax(), 7.5, 0.1));
    QVERIFY(near(s.yMin(), 25, 1.1) && near(s.yMax(), 75, 1.1));
    double lo = 0, hi = 0;
    follower->limits(&lo, &hi);
    QCOMPARE(std::make_pair(lo, hi), std::make_pair(s.yMin(), s.yMax()));
    // Two y axes changed, but the drag is one step in the history.
    QCOMPARE(s.task->history()->count(), 1);
    // The mode stays for the next drag, with no rubber band left.
    QCOMPARE(s.modes(), std::vector<int>{Sg::IM_ZOOM_IN});
    const QImage after = s.copy();
    // A band left in the image would be missing after this repaint, and the two copies would
    // differ.
    s.graphic->redraw();
    QVERIFY(s.same(after));
}

void TstSgtZoomTask::invertedAxisStaysInverted()
{
    TstZoomScene s;
    s.plots[0]->axes().front()->setLimits(100, 0);
    s.graphic->redraw();
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    s.drag(50, 75, 150, 25);
    QVERIFY(s.yMin() > s.yMax());
    // 100 is at the bottom here, so a quarter of the way up is 75. The lower end must stay the
    // larger value.
    QVERIFY(near(s.yMin(), 75, 1.1) && near(s.yMax(), 25, 1.1));
}

void TstSgtZoomTask::wheelZoom_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    // The window keeps its middle: 10 wide becomes 15, 2.5 more on each side of 5, and 100 high
    // becomes 150. Backwards it becomes 7.5 and 75.
    QTest::newRow("forward widens 1.5") << 120 << -2.5 << 12.5 << -25.0 << 125.0;
    QTest::newRow("back narrows 0.75") << -120 << 1.25 << 8.75 << 12.5 << 87.5;
}

void TstSgtZoomTask::wheelZoom()
{
    QFETCH(int, delta);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    TstZoomScene s;
    // Pixel 100 is about 5.03 and not 5, so limits computed around the cursor would not match the
    // expected ones.
    s.graphic->wheelEvent(100, 50, delta, false, true, false);
    QCOMPARE(s.xMin(), x1);
    QCOMPARE(s.xMax(), x2);
    QCOMPARE(s.yMin(), y1);
    QCOMPARE(s.yMax(), y2);
    QVERIFY(s.modes().empty());
    QCOMPARE(s.task->history()->count(), 1);
}

void TstSgtZoomTask::wheelScroll_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    // A step is a tenth of the window, along whichever axis is drawn vertically: 10 of 100 in y,
    // or 1 of 10 in x when x is vertical. Forward lowers y but raises a vertical x.
    QTest::newRow("horizontal x, forward") << int(SgAxe::HORIZONTAL) << 120 << 0.0 << -10.0;
    QTest::newRow("horizontal x, back") << int(SgAxe::HORIZONTAL) << -120 << 0.0 << 10.0;
    QTest::newRow("vertical x, forward") << int(SgAxe::VERTICAL) << 120 << 1.0 << 0.0;
    QTest::newRow("vertical x, back") << int(SgAxe::VERTICAL) << -120 << -1.0 << 0.0;
}

void TstSgtZoomTask::wheelScroll()
{
    QFETCH(int, direction);
    QFETCH(int, delta);
    QFETCH(double, x1);
    QFETCH(double, y1);
    TstZoomScene s(1, direction);
    s.graphic->wheelEvent(100, 50, delta, false, false, false);
    QCOMPARE(s.xMin(), x1);
    // The width stays 10 and the height 100, so this is a shift and not a zoom.
    QCOMPARE(s.xMax(), x1 + 10);
    QCOMPARE(s.yMin(), y1);
    QCOMPARE(s.yMax(), y1 + 100);
}

void TstSgtZoomTask::flatDragRecordsNothing()
{
    TstZoomScene s;
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    // One drag has no width and the other no height. Either would give an axis a window of about
    // zero size, so the task must drop it without a redraw or a history report.
    s.drag(50, 75, 50, 25);
    s.drag(50, 60, 150, 60);
    QVERIFY(s.task->history()->isEmpty());
    QCOMPARE(s.task->redraws, 0);
    QVERIFY(s.task->reports.empty());
    QCOMPARE(s.xMax(), 10.0);
}

void TstSgtZoomTask::zoomOutOneAreaAtOnce()
{
    TstZoomScene s;
    // With a single area there is nothing to choose, so the start zooms out by 1.5 at once and the
    // mode ends by itself.
    s.manager->setInteraction(Sg::IM_ZOOM_OUT);
    QVERIFY(s.modes().empty());
    QCOMPARE(s.xMin(), -2.5);
    QCOMPARE(s.yMax(), 125.0);
}

void TstSgtZoomTask::zoomOutTwoAreasPerClick()
{
    TstZoomScene s(2);
    // With two areas the mode waits for a click to choose one. Column 150 lies in the right-hand
    // area, so the first stays at 0 and the second widens to -2.5. The mode stays on for further
    // clicks.
    s.manager->setInteraction(Sg::IM_ZOOM_OUT);
    QCOMPARE(s.modes(), std::vector<int>{Sg::IM_ZOOM_OUT});
    QCOMPARE(s.xMin(0), 0.0);
    s.graphic->mouseButtonEvent(150, 50, 0, true, false, false, false);
    s.graphic->mouseButtonEvent(150, 50, 0, false, false, false, false);
    QCOMPARE(s.xMin(0), 0.0);
    QCOMPARE(s.xMin(1), -2.5);
    QCOMPARE(s.modes(), std::vector<int>{Sg::IM_ZOOM_OUT});
}

void TstSgtZoomTask::escapeMidDragRestoresImage()
{
    TstZoomScene s;
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    const QImage before = s.copy();
    s.graphic->mouseButtonEvent(40, 70, 0, true, false, false, false);
    s.graphic->mouseMoveEvent(90, 40, false, false, false);
    s.graphic->mouseMoveEvent(120, 20, false, false, false);
    QVERIFY(!s.same(before));
    // A repaint in the middle of the drag draws the band again.
    const QImage banded = s.copy();
    s.graphic->redraw();
    QVERIFY(s.same(banded));
    // Escape has to remove the band that the repaint drew, end the mode and record nothing.
    s.graphic->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
    QVERIFY(s.same(before));
    QVERIFY(s.modes().empty());
    QVERIFY(s.task->history()->isEmpty());
}

void TstSgtZoomTask::bandZoom_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("horizontal") << int(Sg::IM_ZOOM_HORIZONTAL);
    QTest::newRow("vertical") << int(Sg::IM_ZOOM_VERTICAL);
}

void TstSgtZoomTask::bandZoom()
{
    QFETCH(int, mode);
    TstZoomScene s;
    s.manager->setInteraction(mode);
    const QImage before = s.copy();
    s.graphic->mouseMoveEvent(50, 75, false, false, false);
    // Two presses set the two lines of the band, here without any release in between. Horizontal
    // lines limit y and leave x alone, and vertical lines do the opposite.
    s.graphic->mouseButtonEvent(50, 75, 0, true, false, false, false);
    s.graphic->mouseMoveEvent(150, 25, false, false, false);
    s.graphic->mouseButtonEvent(150, 25, 0, true, false, false, false);
    if (mode == Sg::IM_ZOOM_HORIZONTAL) {
        QCOMPARE(s.xMin(), 0.0);
        QCOMPARE(s.xMax(), 10.0);
        QVERIFY(near(s.yMin(), 25, 1.1) && near(s.yMax(), 75, 1.1));
    } else {
        QVERIFY(near(s.xMin(), 2.5, 0.1) && near(s.xMax(), 7.5, 0.1));
        QCOMPARE(s.yMin(), 0.0);
        QCOMPARE(s.yMax(), 100.0);
    }
    QCOMPARE(s.modes(), std::vector<int>{mode});
    // A line still drawn by the mode would have to be gone by now; two repaints in a row must give
    // the same picture.
    s.manager->setInteraction(Sg::IM_NONE);
    s.graphic->redraw();
    const QImage clean = s.copy();
    s.graphic->redraw();
    QVERIFY(s.same(clean));
}

void TstSgtZoomTask::bandZoomByDrag_data()
{
    // Qt Test finds the data by the slot's name, so the second test needs a slot of its own to
    // reuse the rows.
    bandZoom_data();
}

// Press and release of one drag are the band's two lines; a click where it pressed is no band.
void TstSgtZoomTask::bandZoomByDrag()
{
    QFETCH(int, mode);
    TstZoomScene s;
    s.manager->setInteraction(mode);
    // The release is one pixel from the press, which counts as a click in place: it sets one line,
    // and the limits stay.
    s.graphic->mouseButtonEvent(60, 70, 0, true, false, false, false);
    s.graphic->mouseButtonEvent(61, 71, 0, false, false, false, false);
    QCOMPARE(s.yMax(), 100.0);
    QCOMPARE(s.xMax(), 10.0);
    // Leaving the mode drops the line that click has set. The press of the drag then sets the
    // first line again and its release the second.
    s.manager->setInteraction(Sg::IM_NONE);
    s.manager->setInteraction(mode);
    s.drag(50, 75, 150, 25);
    if (mode == Sg::IM_ZOOM_HORIZONTAL) {
        QCOMPARE(s.xMin(), 0.0);
        QCOMPARE(s.xMax(), 10.0);
        QVERIFY2(near(s.yMin(), 25, 1.1) && near(s.yMax(), 75, 1.1), qPrintable(QString::number(s.yMax())));
    } else {
        QVERIFY2(near(s.xMin(), 2.5, 0.1) && near(s.xMax(), 7.5, 0.1), qPrintable(QString::number(s.xMax())));
        QCOMPARE(s.yMin(), 0.0);
        QCOMPARE(s.yMax(), 100.0);
    }
    QCOMPARE(s.modes(), std::vector<int>{mode});
    // The next click starts a new band rather than finishing an old one.
    const double yMin = s.yMin(), xMin = s.xMin();
    // If the finished drag had left a line waiting, this click would complete a band and change
    // the limits.
    s.graphic->mouseButtonEvent(100, 50, 0, true, false, false, false);
    s.graphic->mouseButtonEvent(100, 50, 0, false, false, false, false);
    QCOMPARE(s.yMin(), yMin);
    QCOMPARE(s.xMin(), xMin);
}

void TstSgtZoomTask::panByDrag()
{
    TstZoomScene s;
    s.manager->setInteraction(Sg::IM_PAN);
    s.drag(50, 50, 100, 50);
    // Dragging 50 pixels to the right moves the contents with the mouse, so the window shifts by
    // 2.5 to the left. The row does not change, so y stays exactly at 0.
    QVERIFY(near(s.xMin(), -2.5, 0.06) && near(s.xMax(), 7.5, 0.06));
    QCOMPARE(s.yMin(), 0.0);
}

void TstSgtZoomTask::edgeScrollWithCtrl()
{
    TstZoomScene s;
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    // Column 5 is close to the left edge and shifts the window by a tenth of its width, from 0 to
    // -1.
    s.graphic->mouseMoveEvent(5, 50, false, true, false);
    QCOMPARE(s.xMin(), -1.0);
    QCOMPARE(s.yMin(), 0.0);
    // Near the top the window moves up, near the bottom down.
    s.graphic->mouseMoveEvent(100, 2, false, true, false);
    QCOMPARE(s.yMin(), 10.0);
    s.graphic->mouseMoveEvent(100, 97, false, true, false);
    s.graphic->mouseMoveEvent(100, 97, false, true, false);
    // Two moves near the bottom take y from 10 to 0 and then to -10; every move near an edge
    // scrolls once more.
    QCOMPARE(s.yMin(), -10.0);
    // Away from the edges nothing is recorded.
    s.graphic->mouseMoveEvent(100, 50, false, true, false);
    // One step for the left edge, one for the top and two for the bottom.
    QCOMPARE(s.task->history()->count(), 4);
    QCOMPARE(s.modes(), std::vector<int>{Sg::IM_ZOOM_IN});
    // The zoom mode still works after edge scrolling.
    s.drag(50, 75, 150, 25);
    QCOMPARE(s.task->history()->count(), 5);
}

void TstSgtZoomTask::historyNavigation()
{
    TstZoomScene s;
    for (int i = 0; i < 3; ++i)
        s.graphic->wheelEvent(100, 50, -120, false, true, false);
    // Each step narrows to 0.75, so three leave 0.421875 of the width: 4.21875 around 5, which
    // starts at 2.890625. After one undo it is 0.5625, starting at 2.1875.
    QCOMPARE(s.xMin(), 10 * (1 - 0.421875) / 2);
    s.task->reports.clear();
    s.manager->setInteraction(Sg::IM_ZOOM_PREVIOUS);
    QVERIFY(s.modes().empty());
    QCOMPARE(s.xMin(), 10 * (1 - 0.5625) / 2);
    QCOMPARE(s.task->reports, std::vector<std::string>{"--"});
    s.manager->setInteraction(Sg::IM_ZOOM_PREVIOUS);
    // The second undo still leaves steps on both sides, the same state as before, so it is not
    // reported again.
    QCOMPARE(s.task->reports.size(), size_t(1));
    s.manager->setInteraction(Sg::IM_ZOOM_NEXT);
    QCOMPARE(s.xMin(), 10 * (1 - 0.5625) / 2);
    s.manager->setInteraction(Sg::IM_FULL_EXTENT);
    QCOMPARE(s.xMin(), 0.0);
    QCOMPARE(s.xMax(), 10.0);
    // Full extent goes back to the first position but keeps the steps, hence F without L.
    QCOMPARE(s.task->reports.back(), std::string("F-"));
    // Nothing is left to undo, so this changes nothing; the next call redoes the first of the
    // three steps, which starts at 1.25.
    s.manager->setInteraction(Sg::IM_ZOOM_PREVIOUS);
    QCOMPARE(s.xMin(), 0.0);
    s.manager->setInteraction(Sg::IM_ZOOM_NEXT);
    QCOMPARE(s.xMin(), 1.25);
    s.task->reset();
    QVERIFY(s.task->history()->isEmpty());
}

void TstSgtZoomTask::automaticAgainAfterUndo()
{
    TstZoomScene s;
    SgAxe *y = s.plots[0]->axes().front();
    y->setAutoMode(true);
    s.graphic->redraw();
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    s.drag(50, 75, 150, 25);
    // The drag sets fixed limits and so ends the automatic mode. Undo and redo have to switch the
    // mode along with the limits.
    QVERIFY(!y->autoMode());
    s.manager->setInteraction(Sg::IM_ZOOM_PREVIOUS);
    QVERIFY(y->autoMode());
    s.manager->setInteraction(Sg::IM_ZOOM_NEXT);
    QVERIFY(!y->autoMode());
}

void TstSgtZoomTask::limitedZoomOutStaysInExtent()
{
    TstZoomScene s;
    s.task->setLimitedToExtent(true);
    // Nothing recorded yet: no extent, so the axes stay.
    s.graphic->wheelEvent(100, 50, 120, false, true, false);
    QCOMPARE(s.xMin(), 0.0);
    s.graphic->wheelEvent(100, 50, -120, false, true, false);
    // The extent is now known from the step before: 0 to 10. Widening 1.25 to 8.75 by 1.5 would
    // give -0.625 to 10.625, and both ends are cut back to the extent.
    s.graphic->wheelEvent(100, 50, 120, false, true, false);
    QCOMPARE(s.xMin(), 0.0);
    QCOMPARE(s.xMax(), 10.0);
}

void TstSgtZoomTask::removedAreaDropped()
{
    TstZoomScene s(2);
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    // Records a step for the right-hand area. With the drag begun below, both the history and the
    // running drag refer to the area when it is taken away.
    s.graphic->wheelEvent(150, 50, 120, false, true, false);
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    s.graphic->mouseButtonEvent(150, 70, 0, true, false, false, false);
    s.graphic->mouseMoveEvent(170, 40, false, false, false);
    SgPlotArea *gone = s.plots[1];
    s.graphic->removeArea(gone);
    // removeArea() takes the area out of the graphic but does not destroy it, so the test does.
    delete gone;
    QVERIFY(s.task->history()->isEmpty());
    // The drag goes on and ends where the area used to be, then come a wheel step, a repaint and
    // an undo. No values are compared: the test passes when none of these calls uses the deleted
    // area.
    s.graphic->mouseMoveEvent(160, 30, false, false, false);
    s.graphic->mouseButtonEvent(160, 30, 0, false, false, false, false);
    s.graphic->wheelEvent(160, 30, 120, false, true, false);
    s.graphic->redraw();
    s.manager->setInteraction(Sg::IM_ZOOM_PREVIOUS);
    s.manager->setInteraction(Sg::IM_NONE);
}

QTEST_MAIN(TstSgtZoomTask)
#include "tst_sgtZoomTask.moc"
