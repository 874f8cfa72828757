/*
 * Drives the polyline task directly with device points, y upwards, and checks the vertices it
 * collects and the pixels it leaves behind. A click is a move, a press and a release; button 0
 * sets a vertex, button 2 ends the line, and the vertices are read back in world values. Drawing
 * is checked by comparing copies of the scene's image, so a reference copy has to be taken at the
 * moment whose picture reset() must bring back. The snapping test uses a series with a fixed hit
 * answer, so its expected numbers depend on the snapping arithmetic and not on hit testing.
 */
#include "sgTestSeries.h"
#include "sgTransformation.h"
#include "sgtTaskDrawPolyline.h"
#include "sgtTestScene.h"

#include <QTest>

namespace {

// The scene's painter with a transformation whose world values are x - 100 and y - 50 of the
// device pixels, so that the left and lower halves are negative.
struct TstPolylineScene : SgtTestScene
{
    TstPolylineScene() : SgtTestScene(200, 100)
    {
        shifted.setDeviceRect(0, 199, 0, 99);
        shifted.setWorldWindow(-100, 99, -50, 49);
        painter()->pushTransformation(&shifted);
    }
    // Runs before the member shifted is destroyed, so the painter is not left with a pointer to a
    // dead transformation. A polyline declared after the scene in a test is destroyed earlier
    // still.
    ~TstPolylineScene() { painter()->popTransformation(); }
    void click(SgtTaskDrawPolyline &p, int x, int y, int button = 0)
    {
        p.mouseMoveEvent(x, y, false, false, false);
        p.mouseButtonEvent(x, y, button, true, false, false, false);
        p.mouseButtonEvent(x, y, button, false, false, false, false);
    }
    SgTransformation shifted;
};

// A series that always answers sample 1, on its mark or on the segment ending there.
class TstSnapSeries : public SgTestSeries
{
public:
    TstSnapSeries(bool onMark) : SgTestSeries({0, 10}, {0, 100}), m_onMark(onMark) {}
    // Ignores the cursor. Index 1 is the point (10, 100), which also ends the segment from (0, 0),
    // so one index serves both rows of the snap test.
    bool hitTest(SgPainter *, int, int, int, bool, int *index, std::vector<int> *, bool *onMark,
                 bool) override
    {
        *index = 1;
        *onMark = m_onMark;
        return true;
    }
    bool m_onMark;
};

} // namespace

class TstSgtTaskDrawPolyline : public QObject
{
    Q_OBJECT
private slots:
    void resetLeavesImage_data();
    void resetLeavesImage();
    void redrawAfterRepaint();
    void closesNearFirstVertex();
    void rightClick();
    void negativeValues_data();
    void negativeValues();
    void snapsToPointOrSegment_data();
    void snapsToPointOrSegment();
};

void TstSgtTaskDrawPolyline::resetLeavesImage_data()
{
    QTest::addColumn<bool>("marksOnly");
    QTest::addColumn<bool>("open");
    QTest::newRow("open line") << false << true;
    QTest::newRow("closed polygon") << false << false;
    QTest::newRow("marks") << true << true;
}

void TstSgtTaskDrawPolyline::resetLeavesImage()
{
    QFETCH(bool, marksOnly);
    QFETCH(bool, open);
    TstPolylineScene s;
    SgtTaskDrawPolyline poly(s.graphic.get(), s.painter());
    poly.setMarksOnly(marksOnly);
    poly.setOpen(open);
    const QImage before = s.copy();
    s.click(poly, 120, 60);
    s.click(poly, 170, 70);
    poly.mouseMoveEvent(150, 90, false, false, false);
    s.click(poly, 140, 85);
    poly.mouseMoveEvent(130, 80, false, false, false);
    // The ending click lies on the first vertex and adds none, so three vertices remain.
    s.click(poly, 120, 60, 2);
    QVERIFY(poly.isComplete());
    QCOMPARE(poly.xs().size(), size_t(3));
    QVERIFY(!s.same(before));
    poly.reset();
    QVERIFY(s.same(before));
}

void TstSgtTaskDrawPolyline::redrawAfterRepaint()
{
    TstPolylineScene s;
    SgtTaskDrawPolyline poly(s.graphic.get(), s.painter());
    s.click(poly, 120, 60);
    s.click(poly, 170, 70);
    poly.mouseMoveEvent(150, 90, false, false, false);
    s.graphic->redraw();
    s.painter()->begin();
    // Taken after the scene's repaint but before the polyline's own redraw(), so this is the
    // picture without the polyline.
    const QImage clean = s.copy();
    poly.redraw();
    QVERIFY(!s.same(clean));
    // The move has to erase what redraw() drew for the old cursor position; anything left over
    // would make the last comparison fail.
    poly.mouseMoveEvent(140, 30, false, false, false);
    poly.reset();
    QVERIFY(s.same(clean));
}

void TstSgtTaskDrawPolyline::closesNearFirstVertex()
{
    TstPolylineScene s;
    SgtTaskDrawPolyline poly(s.graphic.get(), s.painter());
    poly.setOpen(false);
    // The window is 199 by 99 units, so the limits are 1.99 and 0.99. The click at 121 is 1 unit
    // from the first vertex and closes the polygon without adding a vertex; the later one at 123
    // is 3 units away and becomes the third vertex.
    s.click(poly, 120, 60);
    s.click(poly, 170, 70);
    // 1 % of the world window: under 2 units across, under 1 unit up.
    s.click(poly, 121, 60);
    QVERIFY(poly.isComplete());
    QCOMPARE(poly.xs().size(), size_t(2));
    poly.reset();
    s.click(poly, 120, 60);
    s.click(poly, 170, 70);
    s.click(poly, 123, 60);
    QVERIFY(!poly.isComplete());
    QCOMPARE(poly.xs().size(), size_t(3));
}

void TstSgtTaskDrawPolyline::rightClick()
{
    TstPolylineScene s;
    SgtTaskDrawPolyline poly(s.graphic.get(), s.painter());
    // Button 2 does not complete a line that has no vertex. Button 1 neither adds a vertex nor
    // completes, and the last click completes without adding one, which leaves a single vertex.
    s.click(poly, 120, 60, 2);
    QVERIFY(!poly.isComplete());
    s.click(poly, 120, 60);
    s.click(poly, 130, 60, 1);
    QVERIFY(!poly.isComplete());
    s.click(poly, 130, 60, 2);
    QVERIFY(poly.isComplete());
    QCOMPARE(poly.xs().size(), size_t(1));
}

void TstSgtTaskDrawPolyline::negativeValues_data()
{
    QTest::addColumn<bool>("allow");
    QTest::newRow("clamped") << false;
    QTest::newRow("kept") << true;
}

void TstSgtTaskDrawPolyline::negativeValues()
{
    QFETCH(bool, allow);
    TstPolylineScene s;
    SgtTaskDrawPolyline poly(s.graphic.get(), s.painter());
    poly.setAllowNegative(allow);
    // Pixel (40, 20) is (-60, -30) in world values. Both coordinates are negative, so clamping
    // gives exactly 0 for each; the kept values may differ by up to one unit, the size of a pixel.
    s.click(poly, 40, 20);
    QCOMPARE(poly.xs().size(), size_t(1));
    if (allow) {
        QVERIFY(qAbs(poly.xs()[0] + 60) <= 1);
        QVERIFY(qAbs(poly.ys()[0] + 30) <= 1);
    } else {
        QCOMPARE(poly.xs()[0], 0.0);
        QCOMPARE(poly.ys()[0], 0.0);
    }
}

void TstSgtTaskDrawPolyline::snapsToPointOrSegment_data()
{
    QTest::addColumn<bool>("onMark");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("point") << true << 10.0 << 100.0;
    // The cursor (5.03, 20.2) projected onto the line from (0, 0) to (10, 100).
    QTest::newRow("segment") << false << 2.05 << 20.5;
}

void TstSgtTaskDrawPolyline::snapsToPointOrSegment()
{
    QFETCH(bool, onMark);
    QFETCH(double, x);
    QFETCH(double, y);
    SgtTestScene s(200, 100);
    auto *series = new TstSnapSeries(onMark);
    s.plots[0]->addSeries(series, s.plots[0]->axes().front(), true);
    SgTransformation axes;
    axes.setDeviceRect(0, 199, 0, 99);
    axes.setWorldWindow(0, 10, 0, 100);
    s.painter()->pushTransformation(&axes);
    SgtTaskDrawPolyline poly(s.graphic.get(), s.painter());
    double wx = 0, wy = 0;
    // Before any press snap() finds nothing; the press at (30, 30) begins the polyline in the plot
    // area.
    QVERIFY(!poly.snap(100, 20, &wx, &wy));
    poly.mouseButtonEvent(30, 30, 0, true, false, false, false);
    QVERIFY(poly.snap(100, 20, &wx, &wy));
    QVERIFY(qAbs(wx - x) < 0.05);
    QVERIFY(qAbs(wy - y) < 0.5);
    QCOMPARE(poly.snappedSeries(), static_cast<SgSeries *>(series));
    QCOMPARE(poly.snapIndex(), 1);
    QCOMPARE(poly.snapIndex2(), -1);
    // The first successful snap sets snapIndex() and leaves snapIndex2() at -1; the next one on
    // the same series fills snapIndex2().
    QVERIFY(poly.snap(100, 20, &wx, &wy));
    QCOMPARE(poly.snapIndex2(), 1);
    // Reset while the painter still has the transformation the polyline was drawn with.
    poly.reset();
    s.painter()->popTransformation();
}

QTEST_MAIN(TstSgtTaskDrawPolyline)
#include "tst_sgtTaskDrawPolyline.moc"
