// Transformation and the painter's mapping, units and clip records; degenerate windows and
// out-of-range sizes give defined pixels (the sanitizer build checks the conversions).
#include <sgClipRecord.h>
#include <sgPainter.h>
#include <sgTransformation.h>

#include <QWidget>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

class TstSgTransformation : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void roundTrip();
    void sizes();
    void clipModes();
    void degenerateWindows_data();
    void degenerateWindows();
    void units_data();
    void units();
    void visibleWorldWindow();
    void pushAndPop();
    void clipLimits();
};

void TstSgTransformation::mapping_data()
{
    QTest::addColumn<double>("wx1");
    QTest::addColumn<double>("wx2");
    QTest::addColumn<bool>("logX");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("column");
    QTest::newRow("linear") << 0.0 << 300.0 << false << 150.0 << 150;
    QTest::newRow("log 10") << 1.0 << 1000.0 << true << 10.0 << 100;
    QTest::newRow("log 100") << 1.0 << 1000.0 << true << 100.0 << 200;
    QTest::newRow("mirrored low") << 300.0 << 0.0 << false << 0.0 << 300;
    QTest::newRow("mirrored high") << 300.0 << 0.0 << false << 250.0 << 50;
    QTest::newRow("beyond the window") << 0.0 << 300.0 << false << 600.0 << 600;
}

void TstSgTransformation::mapping()
{
    QFETCH(double, wx1);
    QFETCH(double, wx2);
    QFETCH(bool, logX);
    QFETCH(double, x);
    QFETCH(int, column);
    SgPainter painter(nullptr);
    SgTransformation t;
    t.setDeviceRect(0, 300, 0, 100);
    t.setWorldWindow(wx1, wx2, 0, 1, logX, false);
    painter.setTransformation(&t);
    int dx = -1, dy = -1;
    painter.toPixels(x, 1, &dx, &dy);
    QCOMPARE(dx, column);
    QCOMPARE(dy, 100);
}

void TstSgTransformation::roundTrip()
{
    SgPainter painter(nullptr);
    SgTransformation t;
    t.setDeviceRect(10, 310, 20, 220);
    t.setWorldWindow(1, 1000, 2000, 1000, true, false);
    painter.setTransformation(&t);
    double x, y;
    painter.fromPixels(110, 120, &x, &y);
    QCOMPARE(qRound(x), 10);
    QCOMPARE(y, 1500.0);
    int lx, ly;
    painter.worldToPixelLength(0, 500, &lx, &ly);
    QCOMPARE(ly, 100);
    // A changed transformation is mapped again when it is next made current.
    t.setDeviceRect(10, 310, 20, 420);
    painter.setTransformation(&t);
    painter.worldToPixelLength(0, 500, &lx, &ly);
    QCOMPARE(ly, 200);
}

void TstSgTransformation::sizes()
{
    SgTransformation t;
    t.setDeviceRect(0, 99, 0, 49);
    QCOMPARE(t.deviceWidth(), 100);
    QCOMPARE(t.deviceHeight(), 50);
    t.setWorldWindow(5, 1, 0, 3);
    QCOMPARE(t.worldWidth(), 4.0);
    QCOMPARE(t.worldHeight(), 3.0);
    QVERIFY(t.containsWorld(3, 3));
    QVERIFY(!t.containsWorld(0.5, 1));
    QVERIFY(t.containsDevice(99, 0));
    QVERIFY(!t.containsDevice(100, 0));
    SgTransformation other;
    QVERIFY(other.id() != t.id());
    QCOMPARE(t.clipRecord()->id, t.id());
}

void TstSgTransformation::clipModes()
{
    SgTransformation t;
    QCOMPARE(t.clipRecord()->mode, int(SgClipRecord::DeviceClip));
    t.setDeviceRect(1, 2, 3, 4);
    QCOMPARE(t.clipRecord()->x2, 2.0);
    t.setClip(false);
    QCOMPARE(t.clipRecord()->mode, int(SgClipRecord::NoClip));
    t.setDeviceRect(5, 6, 7, 8);
    t.setClip(true);
    // Switching on keeps the rectangle stored while the mode was last 2.
    QCOMPARE(t.clipRecord()->x1, 1.0);
    QCOMPARE(t.clipRecord()->y2, 4.0);
    t.setDeviceRect(5, 6, 7, 8);
    QCOMPARE(t.clipRecord()->x1, 5.0);
    t.clipRecord()->mode = SgClipRecord::WorldClip;
    t.setWorldWindow(-1, 1, -2, 2);
    QCOMPARE(t.clipRecord()->y1, -2.0);
}

void TstSgTransformation::degenerateWindows_data()
{
    QTest::addColumn<double>("wx1");
    QTest::addColumn<double>("wx2");
    QTest::addColumn<bool>("logX");
    QTest::addColumn<double>("x");
    QTest::newRow("zero width") << 5.0 << 5.0 << false << 5.0;
    QTest::newRow("log of zero bound") << 0.0 << 100.0 << true << 10.0;
    QTest::newRow("log of negative bound") << -10.0 << 100.0 << true << 10.0;
    QTest::newRow("log of negative value") << 1.0 << 100.0 << true << -3.0;
    QTest::newRow("nan value") << 0.0 << 1.0 << false << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf value") << 0.0 << 1.0 << false << std::numeric_limits<double>::infinity();
    QTest::newRow("huge value") << 0.0 << 1e-300 << false << 1e300;
    QTest::newRow("infinite window") << 0.0 << std::numeric_limits<double>::infinity() << false << 1.0;
}

void TstSgTransformation::degenerateWindows()
{
    QFETCH(double, wx1);
    QFETCH(double, wx2);
    QFETCH(bool, logX);
    QFETCH(double, x);
    QWidget widget;
    widget.resize(40, 30);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgTransformation t;
    t.setDeviceRect(0, 39, 0, 29);
    t.setWorldWindow(wx1, wx2, 0, 1, logX, false);
    painter.pushTransformation(&t);
    int dx = 0;
    painter.toPixels(x, 0.5, &dx, nullptr);
    QVERIFY(dx >= -16777216 && dx <= 16777216);
    double back = 0;
    painter.fromPixels(3, 3, &back, nullptr);
    Q_UNUSED(back);
    // Drawing at such points draws nothing wrong and does not crash.
    painter.drawWorldLine(x, 0, 0.5, 1);
    painter.drawMark(x, 0.5, MS_SQUARE, 2, MM);
    painter.drawTextWorld(x, 0.5, "x");
    painter.popTransformation();
}

void TstSgTransformation::units_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("overflow");
    QTest::newRow("0.1 mm") << 0.1 << 0 << false;
    QTest::newRow("1 mm") << 1.0 << 3 << false;
    QTest::newRow("10 mm") << 10.0 << 37 << false;
    QTest::newRow("1e12 mm") << 1e12 << INT_MAX << true;
    QTest::newRow("-1e12 mm") << -1e12 << INT_MAX << true;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << INT_MAX << true;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << INT_MAX << true;
}

void TstSgTransformation::units()
{
    QFETCH(double, mm);
    QFETCH(int, pixels);
    QFETCH(bool, overflow);
    SgPainter painter(nullptr);
    painter.setResolution(96, 96);
    bool over = false;
    QCOMPARE(painter.mmToPixelsX(mm, &over), pixels);
    QCOMPARE(over, overflow);
    over = false;
    QCOMPARE(painter.mmToPixelsY(mm, &over), pixels);
    QCOMPARE(over, overflow);
    if (mm == 0.1) {
        QCOMPARE(painter.sizeToPixelsX(mm, true), 1);
        QCOMPARE(painter.sizeToPixelsY(mm, true), 0);
        QCOMPARE(painter.sizeToPixelsX(0, true), 0);
        QCOMPARE(painter.lengthToPixelsX(2.7, false), 2);
        QCOMPARE(painter.pixelsToMmX(96), 25.4);
    }
}

void TstSgTransformation::visibleWorldWindow()
{
    QWidget widget;
    widget.resize(100, 50);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    SgTransformation inside;
    inside.setDeviceRect(0, 99, 0, 49);
    inside.setWorldWindow(0, 10, 0, 5);
    double x1, x2, y1, y2;
    QVERIFY(inside.visibleWorldWindow(&painter, &x1, &x2, &y1, &y2));
    QCOMPARE(x2, 10.0);

    SgTransformation off;
    off.setDeviceRect(200, 299, 0, 49);
    QVERIFY(!off.visibleWorldWindow(&painter, &x1, &x2, &y1, &y2));

    // Half off the device to the right: only the upper x bound narrows.
    SgTransformation half;
    half.setDeviceRect(50, 149, 0, 49);
    half.setWorldWindow(0, 100, 0, 50);
    QVERIFY(half.visibleWorldWindow(&painter, &x1, &x2, &y1, &y2));
    QCOMPARE(x1, 0.0);
    QCOMPARE(x2, 49 / 0.99);
    QCOMPARE(y1, 0.0);
    QCOMPARE(y2, 50.0);
    QCOMPARE(painter.transformationDepth(), 0);
    // A limit guideline lowers the upper y bound on that road only.
    half.setLimitGuideline(reinterpret_cast<SgGuideline *>(&widget), 30);
    QVERIFY(half.visibleWorldWindow(&painter, &x1, &x2, &y1, &y2));
    QCOMPARE(y2, 30 / 0.98);
    inside.setLimitGuideline(reinterpret_cast<SgGuideline *>(&widget), 30);
    QVERIFY(inside.visibleWorldWindow(&painter, &x1, &x2, &y1, &y2));
    QCOMPARE(y2, 5.0);
}

void TstSgTransformation::pushAndPop()
{
    SgPainter painter(nullptr);
    SgTransformation a, b;
    a.setDeviceRect(0, 10, 0, 10);
    a.setWorldWindow(0, 1, 0, 1);
    b.setDeviceRect(0, 100, 0, 100);
    b.setWorldWindow(0, 1, 0, 1);
    painter.pushTransformation(&a);
    painter.pushTransformation(&b);
    QCOMPARE(painter.scaleX(), 100.0);
    painter.popTransformation();
    QCOMPARE(painter.transformation(), &a);
    QCOMPARE(painter.scaleX(), 10.0);
    painter.popTransformation();
    QVERIFY(!painter.transformation());
    QCOMPARE(painter.scaleX(), 1.0);
    painter.popTransformation();
}

void TstSgTransformation::clipLimits()
{
    SgPainter painter(nullptr);
    SgTransformation t;
    t.setDeviceRect(0, 100, 0, 100);
    t.setWorldWindow(0, 10, 0, 10);
    t.clipRecord()->x1 = 20;
    t.clipRecord()->x2 = 50;
    painter.pushTransformation(&t);
    double xMin = -5, xMax = 100, yMin = 1, yMax = 2;
    painter.clipLimits(&xMin, &xMax, &yMin, &yMax);
    QCOMPARE(xMin, 2.0);
    QCOMPARE(xMax, 5.0);
    QCOMPARE(yMin, 1.0);
    QCOMPARE(yMax, 2.0);
}

QTEST_MAIN(TstSgTransformation)
#include "tst_sgTransformation.moc"
