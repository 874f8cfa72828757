// The two-point and polygon tasks: shapes in axis units handed to their hooks, the millimetre
// grid, continuous mode, Escape and zooming in the middle of a polygon.
#include "sgInteractionMode.h"
#include "sgTwoPointTask.h"
#include "sgVectorDataSrc.h"
#include "sgtNewPolygonTask.h"
#include "sgtTaskDrawPolyline.h"
#include "sgtTaskManagerBase.h"
#include "sgtTestScene.h"
#include "sgtZoomTask.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Stands in for a real task and records what the hook receives. Counting the calls separately
// tells a hook that was called with null from one that was never called.
class TstTwoPoint : public SgTwoPointTask
{
public:
    using SgTwoPointTask::SgTwoPointTask;
    void twoPointsDone(SgPlotArea *, SgAxe *, SgVectorDataSrc *r) override
    {
        ++calls;
        // The hook takes over the source, which may be null. reset() frees the one from the call
        // before, so in continuous mode only the last result remains.
        result.reset(r);
    }
    int calls = 0;
    std::unique_ptr<SgVectorDataSrc> result;
};

// Keeps the vertices of the last finished polygon. A cancelled polygon shows as calls staying at
// 0.
class TstPolygon : public SgtNewPolygonTask
{
public:
    using SgtNewPolygonTask::SgtNewPolygonTask;
    void polygonDone(SgPlotArea *, SgAxe *, std::vector<double> x, std::vector<double> y) override
    {
        ++calls;
        xs = x;
        ys = y;
    }
    int calls = 0;
    std::vector<double> xs, ys;
};

// A 200 × 100 scene whose axes make one pixel 0.1 in x and y (x 0..19.9, y 0..9.9), or the
// given limits; the manager holds the zoom task, the two-point and the polygon task.
struct TstDigitiseScene : SgtTestScene
{
    // With a vertical x axis the limits change places, since the 200 pixel width then carries the
    // y axis. A pixel stays 0.1 in both directions either way, because 19.9 spans 199 pixel steps.
    explicit TstDigitiseScene(int xDirection = SgAxe::HORIZONTAL) : SgtTestScene(200, 100, 1, xDirection)
    {
        plot = plots[0];
        if (xDirection == SgAxe::HORIZONTAL) {
            plot->xAxe()->setLimits(0, 19.9);
            plot->axes().front()->setLimits(0, 9.9);
        } else {
            plot->xAxe()->setLimits(0, 9.9);
            plot->axes().front()->setLimits(0, 19.9);
        }
        graphic->redraw();
        painter()->begin();
        manager = new SgtTaskManagerBase(graphic.get());
        twoPoint = new TstTwoPoint(graphic.get(), painter());
        polygon = new TstPolygon(graphic.get(), painter());
        manager->setTask(Sg::IM_ZOOM_IN, new SgtZoomTask(graphic.get(), painter()));
        manager->setTask(Sg::IM_TWO_POINT_RECT, twoPoint);
        manager->setTask(Sg::IM_NEW_POLYGON, polygon);
        graphic->setTaskManager(manager);
    }
    // Widget coordinates (rows downwards) of device column x and device row y.
    void button(int x, int y, int b, bool pressed, bool alt = false)
    {
        // The scene is 100 pixels high, so device row 80 is widget row 19. This lets the tests
        // give positions that grow upwards like the axis values.
        graphic->mouseButtonEvent(x, 99 - y, b, pressed, false, false, alt);
    }
    // The Alt state goes with both the press and the release. The polygon tests use button 2 for
    // the click that finishes the shape.
    void click(int x, int y, int b = 0, bool alt = false)
    {
        button(x, y, b, true, alt);
        button(x, y, b, false, alt);
    }
    void move(int x, int y) { graphic->mouseMoveEvent(x, 99 - y, false, false, false); }
    void drag(int x1, int y1, int x2, int y2)
    {
        // The pointer passes through the midpoint before it reaches the end, so the band is drawn
        // twice and its first position has to be erased again.
        button(x1, y1, 0, true);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        move(x2, y2);
        button(x2, y2, 0, false);
    }
    SgPlotArea *plot;
    SgtTaskManagerBase *manager;
    TstTwoPoint *twoPoint;
    TstPolygon *polygon;
};

// Axis values are computed from pixels in floating point, so 7.1 may come back with a tiny error
// and an exact comparison could fail.
bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }

std::vector<double> values(const SgVectorDataSrc *src, bool y)
{
    std::vector<double> out;
    // Reads exactly four points, the corners of a rectangle. The source must not be null, so the
    // result has to be known to exist before this is called.
    for (int i = 0; i < 4; ++i) {
        double vx = 0, vy = 0;
        src->values(i, &vx, &vy);
        out.push_back(y ? vy : vx);
    }
    return out;
}

bool allNear(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!near(a[i], b[i]))
            return false;
    return true;
}

} // namespace

// Each test builds a scene of its own, so the limits, resolution and modes it changes do not carry
// over to the next.
class TstSgtDigitiseTasks : public QObject
{
    Q_OBJECT
private slots:
    void rectangleBecomesFourCorners();
    void flatRectangleGivesNull();
    void twoPointContinuous();
    void twoPointOnVerticalXArea();
    void gridSnap_data();
    void gridSnap();
    void altSwitchesGridOff();
    void negativeAxisValuesKept();
    void verticalXAreaGivesXAxisValues();
    void escape_data();
    void escape();
    void goesOnUnderZoomModes();
    void stopLeavesImage();
};

void TstSgtDigitiseTasks::rectangleBecomesFourCorners()
{
    TstDigitiseScene s;
    s.manager->setInteraction(Sg::IM_TWO_POINT_RECT);
    const QImage before = s.copy();
    // From (x 10, y 5) to (x 2, y 8).
    s.drag(100, 50, 20, 80);
    QCOMPARE(s.twoPoint->calls, 1);
    QVERIFY(s.twoPoint->result);
    QCOMPARE(s.twoPoint->result->name(), std::string("Novo"));
    // The corners are ordered by value and not by the direction of the drag: from right to left it
    // still gives (2, 5), (10, 5), (10, 8), (2, 8).
    QVERIFY(allNear(values(s.twoPoint->result.get(), false), {2, 10, 10, 2}));
    QVERIFY(allNear(values(s.twoPoint->result.get(), true), {5, 5, 8, 8}));
    // Not continuous: the task ended and left no band behind.
    QCOMPARE(s.manager->currentInteraction(), int(Sg::IM_NONE));
    QVERIFY(s.same(before));
}

void TstSgtDigitiseTasks::flatRectangleGivesNull()
{
    TstDigitiseScene s;
    s.manager->setInteraction(Sg::IM_TWO_POINT_RECT);
    // Both ends are in column 100, so the rectangle has no width. The hook is still called once,
    // but with null instead of a source.
    s.drag(100, 20, 100, 80);
    QCOMPARE(s.twoPoint->calls, 1);
    QVERIFY(!s.twoPoint->result);
}

void TstSgtDigitiseTasks::twoPointContinuous()
{
    TstDigitiseScene s;
    s.twoPoint->setContinuous(true);
    s.manager->setInteraction(Sg::IM_TWO_POINT_RECT);
    s.drag(10, 10, 50, 40);
    s.drag(60, 20, 150, 90);
    QCOMPARE(s.twoPoint->calls, 2);
    QCOMPARE(s.manager->currentInteraction(), int(Sg::IM_TWO_POINT_RECT));
    // The second drag began without the mode being set again, and the result is that of this drag:
    // columns 60 and 150 are 6 and 15.
    QVERIFY(allNear(values(s.twoPoint->result.get(), false), {6, 15, 15, 6}));
}

void TstSgtDigitiseTasks::twoPointOnVerticalXArea()
{
    TstDigitiseScene s(SgAxe::VERTICAL);
    s.manager->setInteraction(Sg::IM_TWO_POINT_RECT);
    // Device x holds the y axis (0..19.9), device y the x axis (0..9.9).
    s.drag(100, 50, 20, 80);
    QVERIFY(s.twoPoint->result);
    // The x values come from the rows (50 and 80 give 5 and 8) and the y values from the columns
    // (20 and 100 give 2 and 10). The corners run (5, 2), (8, 2), (8, 10), (5, 10).
    QVERIFY(allNear(values(s.twoPoint->result.get(), false), {5, 8, 8, 5}));
    QVERIFY(allNear(values(s.twoPoint->result.get(), true), {2, 2, 10, 10}));
}

void TstSgtDigitiseTasks::gridSnap_data()
{
    // At 254 dpi a millimetre is 10 pixels.
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("snapped");
    // The grid step is 3 mm, but the change to the next line comes 2 mm past a line and not
    // halfway: 4.9 still goes down to 3 while 5.0 goes up to 6.
    QTest::newRow("4.9 mm -> 3") << 49 << 30;
    QTest::newRow("5.0 mm -> 6") << 50 << 60;
    QTest::newRow("1.9 mm -> 0") << 19 << 0;
    QTest::newRow("7.9 mm -> 6") << 79 << 60;
}

void TstSgtDigitiseTasks::gridSnap()
{
    QFETCH(int, pixels);
    QFETCH(int, snapped);
    TstDigitiseScene s;
    // The grid is in millimetres, so the resolution must be known before snapping; it makes the
    // pixel counts of the rows tenths of a millimetre.
    s.painter()->setResolution(254, 254);
    int x = pixels, y = pixels;
    s.polygon->snapToGrid(&x, &y);
    QCOMPARE(x, snapped);
    QCOMPARE(y, snapped);
}

void TstSgtDigitiseTasks::altSwitchesGridOff()
{
    TstDigitiseScene s;
    s.painter()->setResolution(254, 254);
    s.manager->setInteraction(Sg::IM_NEW_POLYGON);
    s.click(49, 49);
    // With the grid, column 71 would go to 60 and row 19 to 0. Alt keeps this one point at 7.1 and
    // 1.9, while the point before it was snapped from 49 to 30.
    s.click(71, 19, 0, true);
    // The finishing click adds no vertex of its own, so the polygon has two points and not three.
    s.click(80, 80, 2);
    QCOMPARE(s.polygon->calls, 1);
    QVERIFY(allNear(s.polygon->xs, {3.0, 7.1}));
    QVERIFY(allNear(s.polygon->ys, {3.0, 1.9}));
}

void TstSgtDigitiseTasks::negativeAxisValuesKept()
{
    TstDigitiseScene s;
    s.plot->xAxe()->setLimits(-10, 9.9);
    s.plot->axes().front()->setLimits(-5, 4.9);
    // Without the grid a click maps straight to its axis value: column 20 is -10 + 2 = -8 and row
    // 10 is -5 + 1 = -4.
    s.polygon->setGridSnap(false);
    s.manager->setInteraction(Sg::IM_NEW_POLYGON);
    s.click(20, 10);
    s.click(150, 30);
    s.click(60, 90);
    s.click(0, 0, 2);
    QCOMPARE(s.polygon->calls, 1);
    QVERIFY(allNear(s.polygon->xs, {-8, 5, -4}));
    QVERIFY(allNear(s.polygon->ys, {-4, -2, 4}));
}

void TstSgtDigitiseTasks::verticalXAreaGivesXAxisValues()
{
    TstDigitiseScene s(SgAxe::VERTICAL);
    s.polygon->setGridSnap(false);
    s.manager->setInteraction(Sg::IM_NEW_POLYGON);
    s.click(20, 10);
    s.click(150, 30);
    s.click(0, 0, 2);
    // Rows 10 and 30 give x values 1 and 3, and columns 20 and 150 give y values 2 and 15.
    QVERIFY(allNear(s.polygon->xs, {1, 3}));
    QVERIFY(allNear(s.polygon->ys, {2, 15}));
}

void TstSgtDigitiseTasks::escape_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::newRow("normal mode ends the task") << false;
    QTest::newRow("continuous mode clears only") << true;
}

void TstSgtDigitiseTasks::escape()
{
    QFETCH(bool, continuous);
    TstDigitiseScene s;
    s.polygon->setContinuous(continuous);
    s.manager->setInteraction(Sg::IM_NEW_POLYGON);
    const QImage before = s.copy();
    s.click(20, 10);
    s.click(150, 30);
    // Moving on after the last click draws a band to the pointer, so Escape has that to erase as
    // well as the fixed segments.
    s.move(100, 90);
    s.graphic->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
    QVERIFY(s.polygon->polyline()->xs().empty());
    QCOMPARE(s.manager->currentInteraction(), continuous ? int(Sg::IM_NEW_POLYGON) : int(Sg::IM_NONE));
    QVERIFY(s.same(before));
    // Escape discards the points and does not finish the polygon, so the hook is not called.
    QCOMPARE(s.polygon->calls, 0);
}

void TstSgtDigitiseTasks::goesOnUnderZoomModes()
{
    TstDigitiseScene s;
    s.polygon->setGridSnap(false);
    s.manager->setInteraction(Sg::IM_NEW_POLYGON);
    s.click(20, 10);
    s.click(100, 10);
    s.graphic->wheelEvent(100, 50, -120, false, true, false);
    QCOMPARE(s.manager->currentInteraction(), int(Sg::IM_NEW_POLYGON));
    QCOMPARE(int(s.polygon->polyline()->xs().size()), 2);
    // The zoom task goes on top of the unfinished polygon instead of replacing it, hence two tasks
    // on the stack. stopTask() then removes only the zoom, and the polygon takes the next click.
    s.manager->setInteraction(Sg::IM_ZOOM_IN);
    QCOMPARE(int(s.manager->taskStack().size()), 2);
    s.manager->stopTask();
    // The wheel zoomed about (10, 5) by 0.75: the third click lands on the new axes.
    s.click(100, 90);
    s.click(0, 0, 2);
    QCOMPARE(s.polygon->calls, 1);
    QCOMPARE(int(s.polygon->xs.size()), 3);
    // The first vertex keeps its value from before the zoom, since points are held in axis units
    // and not in pixels.
    QVERIFY(near(s.polygon->xs[0], 2));
    // Row 90 was 9 on the old axes. The third click's column is the centre of the zoom, so it is
    // the y value that shows the change.
    QVERIFY(!near(s.polygon->ys[2], 9));
}

void TstSgtDigitiseTasks::stopLeavesImage()
{
    TstDigitiseScene s;
    const QImage before = s.copy();
    s.manager->setInteraction(Sg::IM_NEW_POLYGON);
    s.click(20, 10);
    s.click(100, 10);
    s.move(120, 70);
    // Without this check the comparison after the stop would also pass if nothing had been drawn
    // at all.
    QVERIFY(!s.same(before));
    s.manager->setInteraction(Sg::IM_NONE);
    QVERIFY(s.same(before));
    s.manager->setInteraction(Sg::IM_TWO_POINT_RECT);
    // The button is pressed and not released, so the mode change below interrupts a band that is
    // still being drawn.
    s.button(30, 30, 0, true);
    s.move(90, 60);
    QVERIFY(!s.same(before));
    s.manager->setInteraction(Sg::IM_NONE);
    QVERIFY(s.same(before));
}

QTEST_MAIN(TstSgtDigitiseTasks)
#include "tst_sgtDigitiseTasks.moc"
