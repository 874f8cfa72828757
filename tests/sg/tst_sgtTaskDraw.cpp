/*
 * Drives the fence, line, strip and point helpers by calling their event methods directly, with no
 * task manager in between, and judges them mainly by comparing copies of the offscreen image. A
 * shape drawn a second time cancels itself, so a reset or a cancelled drag must bring back the
 * exact pixels from before. Positions are device pixels with row 0 at the bottom, unlike the
 * widget pixels that the graphic's own events take; y = 40 is therefore image row height - 1 - 40.
 * The helpers keep pointers to plot areas and must be told when one is removed.
 */
#include "sgTransformation.h"
#include "sgtTaskDrawFence.h"
#include "sgtTaskDrawLine.h"
#include "sgtTaskDrawPoint.h"
#include "sgtTaskDrawStrip.h"
#include "sgtTestScene.h"

#include <QTest>

class TstSgtTaskDraw : public QObject
{
    Q_OBJECT
private slots:
    void fenceDrawnTwiceLeavesImage_data();
    void fenceDrawnTwiceLeavesImage();
    void fenceRedrawnAfterRepaint();
    void fenceFreezesOutsideAndClampsRelease();
    void fenceSecondPressCancels();
    void fenceShiftStraightens_data();
    void fenceShiftStraightens();
    void circleWithNegativeCentreNotDrawn();
    void lineAcrossLinkedAreas();
    void stripRestartsInUnlinkedArea();
    void stripRange();
    void pointFollowsArea();
    void removedAreaForgotten();
};

void TstSgtTaskDraw::fenceDrawnTwiceLeavesImage_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("line") << int(SgtTaskDrawFence::LINE);
    QTest::newRow("rectangle") << int(SgtTaskDrawFence::RECTANGLE);
    QTest::newRow("circle") << int(SgtTaskDrawFence::CIRCLE);
}

void TstSgtTaskDraw::fenceDrawnTwiceLeavesImage()
{
    QFETCH(int, shape);
    SgtTestScene s(200, 120);
    // The tests that pass true let the fence work inside the scene's plot areas; those that pass
    // false push a transformation of their own on the painter.
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), true);
    fence.setShape(shape);
    const QImage before = s.copy();
    fence.mouseButtonEvent(40, 30, 0, true, false, false, false);
    fence.mouseMoveEvent(80, 60, false, false, false);
    // A second move, so the band of the first has to be erased before the new one is drawn;
    // otherwise the image would not match after the band is taken away.
    fence.mouseMoveEvent(120, 90, false, false, false);
    QVERIFY(fence.drawn());
    QVERIFY(!s.same(before));
    const QImage drawn = s.copy();
    // drawShape() works as a toggle: the first call removes the band and the next puts the same
    // pixels back.
    fence.drawShape();
    QVERIFY(s.same(before));
    fence.drawShape();
    QVERIFY(s.same(drawn));
    // Escape in a task resets the band: the image is the one before the drag.
    fence.reset();
    QVERIFY(s.same(before));
}

void TstSgtTaskDraw::fenceRedrawnAfterRepaint()
{
    SgtTestScene s(200, 120);
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), true);
    fence.setShape(SgtTaskDrawFence::RECTANGLE);
    fence.mouseButtonEvent(20, 20, 0, true, false, false, false);
    fence.mouseMoveEvent(100, 80, false, false, false);
    const QImage drawn = s.copy();
    s.graphic->redraw();
    s.painter()->begin();
    QVERIFY(!s.same(drawn));
    // The repaint wipes the band and doesn't bring it back by itself. The fence still knows its
    // corners, and redraw() draws the band again from them.
    fence.redraw();
    QVERIFY(s.same(drawn));
}

void TstSgtTaskDraw::fenceFreezesOutsideAndClampsRelease()
{
    SgtTestScene s(200, 100, 2);
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), true);
    fence.setShape(SgtTaskDrawFence::RECTANGLE);
    fence.mouseButtonEvent(20, 20, 0, true, false, false, false);
    fence.mouseMoveEvent(60, 50, false, false, false);
    const QImage frozen = s.copy();
    // Column 150 lies in the second area, while the drag began in the first: the band keeps its
    // last shape.
    fence.mouseMoveEvent(150, 70, false, false, false);
    QVERIFY(s.same(frozen));
    fence.mouseButtonEvent(150, 70, 0, false, false, false, false);
    QVERIFY(fence.isComplete());
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    fence.deviceCorners(&x1, &y1, &x2, &y2);
    int ax1, ax2, ay1, ay2;
    s.plots[0]->transformation()->deviceRect(&ax1, &ax2, &ay1, &ay2);
    QVERIFY(qAbs(x1 - 20) <= 1);
    QVERIFY(qAbs(y1 - 20) <= 1);
    // The release outside still completes the fence. Its x is pulled back from 150 to the right
    // edge of the first area, while y = 70 is inside the range and stays. One pixel of tolerance
    // covers rounding.
    QVERIFY(qAbs(x2 - ax2) <= 1);
    QVERIFY(qAbs(y2 - 70) <= 1);
}

void TstSgtTaskDraw::fenceSecondPressCancels()
{
    SgtTestScene s(200, 100);
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), true);
    const QImage before = s.copy();
    fence.mouseButtonEvent(20, 20, 0, true, false, false, false);
    fence.mouseMoveEvent(60, 50, false, false, false);
    // A press while the band is being dragged cancels it instead of completing it, and the band is
    // erased at once.
    fence.mouseButtonEvent(70, 50, 0, true, false, false, false);
    QCOMPARE(fence.state(), int(SgtTaskDrawFence::EMPTY));
    QVERIFY(s.same(before));
    // Other buttons do nothing.
    fence.mouseButtonEvent(20, 20, 2, true, false, false, false);
    QCOMPARE(fence.state(), int(SgtTaskDrawFence::EMPTY));
}

void TstSgtTaskDraw::fenceShiftStraightens_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("endX");
    QTest::addColumn<int>("endY");
    // The drag starts at (20, 20) and the longer side wins. 80 by 40 becomes horizontal, so y
    // returns to 20; 40 by 70 becomes vertical, so x returns to 20. The tie of 40 by 40 goes to
    // horizontal.
    QTest::newRow("wider") << 100 << 60 << 100 << 20;
    QTest::newRow("square") << 60 << 60 << 60 << 20;
    QTest::newRow("taller") << 60 << 90 << 20 << 90;
}

void TstSgtTaskDraw::fenceShiftStraightens()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, endX);
    QFETCH(int, endY);
    SgtTestScene s(200, 100);
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), false);
    SgTransformation pixels;
    pixels.setDeviceRect(0, 199, 0, 99);
    // World values equal pixels here, so the expected corners can be written as pixel numbers.
    pixels.setWorldWindow(0, 199, 0, 99);
    s.painter()->pushTransformation(&pixels);
    fence.mouseButtonEvent(20, 20, 0, true, false, false, false);
    // Shift is held on the release only and no move comes between, so the straightening must
    // happen when the fence is completed.
    fence.mouseButtonEvent(x, y, 0, false, true, false, false);
    int x1, y1, x2 = -1, y2 = -1;
    fence.deviceCorners(&x1, &y1, &x2, &y2);
    // The corners are read before the pop, while the pushed transformation is current. It is a
    // local object whose address the painter was given, so it has to be popped before the test
    // returns.
    s.painter()->popTransformation();
    QVERIFY(qAbs(x2 - endX) <= 1);
    QVERIFY(qAbs(y2 - endY) <= 1);
}

void TstSgtTaskDraw::circleWithNegativeCentreNotDrawn()
{
    SgtTestScene s(200, 100);
    SgTransformation centred;
    centred.setDeviceRect(0, 199, 0, 99);
    // World zero falls in the middle of the image, at about pixel (99.5, 49.5), so a circle in the
    // lower left has a negative centre.
    centred.setWorldWindow(-1, 1, -1, 1);
    s.painter()->pushTransformation(&centred);
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), false);
    fence.setShape(SgtTaskDrawFence::CIRCLE);
    const QImage before = s.copy();
    fence.mouseButtonEvent(20, 20, 0, true, false, false, false);
    // The corners (20, 20) and (90, 40) have their midpoint at (55, 30), about (-0.45, -0.39) in
    // world values: nothing is drawn.
    fence.mouseMoveEvent(90, 40, false, false, false);
    QVERIFY(s.same(before));
    // The midpoint is now (100, 55), about (0.005, 0.11), just past zero on both axes, and the
    // circle appears without a new press.
    fence.mouseMoveEvent(180, 90, false, false, false);
    QVERIFY(!s.same(before));
    fence.reset();
    QVERIFY(s.same(before));
    s.painter()->popTransformation();
}

void TstSgtTaskDraw::lineAcrossLinkedAreas()
{
    // Two tracks on one depth axis: the line in one runs across both.
    SgtTestScene s(200, 100, 2, SgAxe::VERTICAL);
    // This link is what makes the second area count as linked; without it the line would stay in
    // the area under the cursor.
    s.plots[1]->xAxe()->setSyncAxe(s.plots[0]->xAxe());
    SgtTaskDrawLine line(s.graphic.get(), s.painter());
    line.setOrientation(SgtTaskDrawLine::HORIZONTAL);
    const QImage before = s.copy();
    line.mouseMoveEvent(30, 40, false, false, false);
    // The area under the cursor comes first, followed by the one linked to it.
    QCOMPARE(line.linkedAreas(), (std::vector<SgArea *>{s.plots[0], s.plots[1]}));
    // Column 170 is in the right area while the cursor is at column 30 in the left one, so a
    // changed pixel here proves that the line crosses over.
    const QColor inRight = s.image().pixelColor(170, s.image().height() - 1 - 40);
    QVERIFY(inRight != before.pixelColor(170, before.height() - 1 - 40));
    line.mouseMoveEvent(30, 60, false, false, false);
    // The line follows the cursor without a button; one press fixes it and completes it.
    line.mouseButtonEvent(30, 60, 0, true, false, false, false);
    QVERIFY(line.isComplete());
    int pos = -1;
    line.devicePosition(&pos);
    QCOMPARE(pos, 60);
    line.reset();
    QVERIFY(s.same(before));
}

void TstSgtTaskDraw::stripRestartsInUnlinkedArea()
{
    SgtTestScene s(200, 100, 2);
    SgtTaskDrawStrip strip(s.graphic.get(), s.painter());
    strip.setOrientation(SgtTaskDrawLine::HORIZONTAL);
    const QImage before = s.copy();
    strip.mouseButtonEvent(30, 20, 0, true, false, false, false);
    QCOMPARE(strip.count(), 1);
    strip.mouseMoveEvent(150, 70, false, false, false);
    // The areas share no axis, so this press can't close the strip begun in the first area. It
    // starts a new one: the count stays at 1, and the first line now belongs to the second area at
    // row 70.
    strip.mouseButtonEvent(150, 70, 0, true, false, false, false);
    QCOMPARE(strip.count(), 1);
    QCOMPARE(strip.first().area(), static_cast<SgArea *>(s.plots[1]));
    int pos = -1;
    strip.first().devicePosition(&pos);
    QCOMPARE(pos, 70);
    strip.reset();
    QVERIFY(s.same(before));
}

void TstSgtTaskDraw::stripRange()
{
    SgtTestScene s(200, 100);
    SgtTaskDrawStrip strip(s.graphic.get(), s.painter());
    strip.setOrientation(SgtTaskDrawLine::VERTICAL);
    const QImage before = s.copy();
    strip.mouseButtonEvent(120, 20, 0, true, false, false, false);
    strip.mouseMoveEvent(40, 30, false, false, false);
    strip.mouseButtonEvent(40, 30, 0, true, false, false, false);
    QVERIFY(strip.isComplete());
    int a = -1, b = -1;
    // The range comes in the order of the presses and isn't sorted: 120 first, then 40. Callers
    // that need low and high must order the two themselves.
    strip.deviceRange(&a, &b);
    // The round trip through world values may lose a pixel.
    QVERIFY(qAbs(a - 120) <= 1);
    QVERIFY(qAbs(b - 40) <= 1);
    // Ignored once complete.
    strip.mouseButtonEvent(60, 30, 0, true, false, false, false);
    QCOMPARE(strip.count(), 2);
    strip.reset();
    QVERIFY(s.same(before));
}

void TstSgtTaskDraw::pointFollowsArea()
{
    SgtTestScene s(200, 100, 2);
    SgtTaskDrawPoint point(s.graphic.get(), s.painter());
    const QImage before = s.copy();
    // A wheel event is enough to place the point; it needs no move or press first.
    point.wheelEvent(150, 25, 120, false, false, false);
    QCOMPARE(point.area(), static_cast<SgArea *>(s.plots[1]));
    double x = 0, y = 0;
    point.position(&x, &y);
    // Positions are fractions of the area, not axis values: column 150 is about halfway across the
    // second area, and row 25 is a quarter of the way up.
    QVERIFY(qAbs(x - 0.5) < 0.02);
    QVERIFY(qAbs(y - 0.25) < 0.02);
    // Column -5 is outside every area, and the point stays where it was.
    point.mouseMoveEvent(-5, 25, false, false, false);
    QCOMPARE(point.area(), static_cast<SgArea *>(s.plots[1]));
    // A press in the other area drops the point and erases it rather than moving it there.
    point.mouseButtonEvent(20, 25, 0, true, false, false, false);
    QCOMPARE(point.area(), static_cast<SgArea *>(nullptr));
    QVERIFY(s.same(before));
}

void TstSgtTaskDraw::removedAreaForgotten()
{
    SgtTestScene s(200, 100, 2);
    SgtTaskDrawFence fence(s.graphic.get(), s.painter(), true);
    SgtTaskDrawStrip strip(s.graphic.get(), s.painter());
    fence.mouseButtonEvent(150, 20, 0, true, false, false, false);
    fence.mouseMoveEvent(170, 50, false, false, false);
    strip.mouseButtonEvent(150, 20, 0, true, false, false, false);
    SgPlotArea *gone = s.plots[1];
    // The order matters: the area leaves the graphic, then both helpers are told, and only then is
    // it deleted. removeArea() leaves the deletion to the caller.
    s.graphic->removeArea(gone);
    fence.areaRemoved(gone);
    strip.areaRemoved(gone);
    delete gone;
    QCOMPARE(fence.area(), static_cast<SgArea *>(nullptr));
    QCOMPARE(strip.count(), 0);
    // These calls run at the place where the area used to be. With their pointers dropped, the
    // helpers must get through events, redraw() and reset() without touching the deleted object.
    fence.mouseMoveEvent(160, 40, false, false, false);
    fence.redraw();
    strip.mouseMoveEvent(160, 40, false, false, false);
    strip.redraw();
    fence.reset();
    strip.reset();
}

QTEST_MAIN(TstSgtTaskDraw)
#include "tst_sgtTaskDraw.moc"
