// Colour gradients and colour scales: division arithmetic, gradient colours and the bar.
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <sstream>

namespace {

// A gradient of n grey steps: colour k is (k, k, k).
SgColorGradient *tstGreyGradient(int n)
{
    auto *g = new SgColorGradient("greys");
    for (int k = 0; k < n; ++k)
        g->addColor(SgColor(k, k, k));
    return g;
}

} // namespace

class TstSgColorScale : public QObject
{
    Q_OBJECT
private slots:
    void gradientColor_data();
    void gradientColor();
    void gradientWrite();
    void division_data();
    void division();
    void zeroWidthScale();
    void hugeLimits_data();
    void hugeLimits();
    void divisionsFollowGradient();
    void defaultGradientNotOwned();
    void drawBarWithoutTitle();
};

void TstSgColorScale::gradientColor_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("index");
    // Five items of the twenty default colours: 0, 5, 10, 15 and the last.
    QTest::newRow("first of 5") << 0 << 5 << 0;
    QTest::newRow("second of 5") << 1 << 5 << 5;
    QTest::newRow("third of 5") << 2 << 5 << 10;
    QTest::newRow("fourth of 5") << 3 << 5 << 15;
    QTest::newRow("last of 5") << 4 << 5 << 19;
    QTest::newRow("one item") << 0 << 1 << 19;
    QTest::newRow("past the end") << 7 << 5 << 19;
    QTest::newRow("negative") << -3 << 5 << 0;
}

void TstSgColorScale::gradientColor()
{
    QFETCH(int, i);
    QFETCH(int, n);
    QFETCH(int, index);
    const SgColorGradient *g = SgColorGradient::defaultGradient();
    QCOMPARE(g->numColors(), 20);
    QVERIFY(g->color(i, n) == g->colorAt(index));
    QVERIFY(SgColorGradient("empty").color(0, 3) == SgColor::black);
}

void TstSgColorScale::gradientWrite()
{
    SgColorGradient g("two");
    g.addColor(SgColor(1, 2, 3));
    g.addColor(SgColor(255, 0, 128));
    std::ostringstream out;
    QVERIFY(g.write(out));
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("two = SgColorGradient:new(\"two\") \n"
                            "two:addColor(SgColor:new(1,2,3)) \n"
                            "two:addColor(SgColor:new(255,0,128)) \n"));
    QCOMPARE(SgColorGradient::defaultSequence()->numColors(), 12);
    QCOMPARE(SgColorGradient::defaultSequence()->name(), std::string("defColorSequence"));
}

void TstSgColorScale::division_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("division");
    QTest::newRow("3.9") << 3.9 << 1;
    QTest::newRow("10, the maximum") << 10.0 << 4;
    QTest::newRow("-1, below") << -1.0 << 0;
    QTest::newRow("the start") << 0.0 << 0;
    QTest::newRow("a boundary") << 4.0 << 2;
    QTest::newRow("beyond") << 1e300 << 4;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TstSgColorScale::division()
{
    QFETCH(double, value);
    QFETCH(int, division);
    SgColorScale scale(tstGreyGradient(10), true);
    QVERIFY(scale.setNumDivs(5));
    scale.setLimits(0, 10);
    QCOMPARE(scale.divisionWidth(), 2.0);
    QCOMPARE(scale.startValue(), 0.0);
    QCOMPARE(scale.divisionOf(value), division);
    // Division d of 5 over ten colours takes colour d × (10 / 4) = 2d, the last one the last.
    const int k = division == 4 ? 9 : 2 * division;
    QVERIFY(scale.color(value) == SgColor(k, k, k));
}

void TstSgColorScale::zeroWidthScale()
{
    SgColorScale scale(tstGreyGradient(4), true);
    scale.setAutoMode(false);
    scale.setLimits(5, 5);
    QCOMPARE(scale.divisionWidth(), 0.0);
    for (double v : {4.0, 5.0, 6.0})
        QCOMPARE(scale.divisionOf(v), 0);
    QVERIFY(scale.color(6) == SgColor(0, 0, 0));
}

void TstSgColorScale::hugeLimits_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("divisions");
    // A rounded step past the largest double: its start was no number.
    QTest::newRow("one division") << -8e307 << 8e307 << 1;
    QTest::newRow("five divisions") << -8e307 << 8e307 << 5;
    QTest::newRow("the largest range") << -1.7e308 << 1.7e308 << 1;
    QTest::newRow("past the largest") << -1.7e308 << 1.79e308 << 2;
}

void TstSgColorScale::hugeLimits()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, divisions);
    SgColorScale scale(tstGreyGradient(10), true);
    scale.setNumDivs(divisions);
    scale.setLimits(low, high);
    QVERIFY(std::isfinite(scale.startValue()));
    QVERIFY(std::isfinite(scale.divisionWidth()));
    for (double v : {low, -1.0, 0.0, 1.0, high}) {
        const int d = scale.divisionOf(v);
        QVERIFY(d >= 0 && d < scale.numDivs());
    }
}

void TstSgColorScale::divisionsFollowGradient()
{
    SgColorScale scale(tstGreyGradient(8), true);
    QCOMPARE(scale.numDivs(), 8);
    QVERIFY(scale.setNumDivs(20));
    QCOMPARE(scale.numDivs(), 8);
    QCOMPARE(scale.numMajorMarks(), 9);
    QVERIFY(scale.setNumDivs(3));
    // A gradient with fewer colours lowers the divisions; one with more keeps them.
    scale.setGradient(tstGreyGradient(2), true);
    QCOMPARE(scale.numDivs(), 2);
    scale.setGradient(tstGreyGradient(30), true);
    QCOMPARE(scale.numDivs(), 2);
}

void TstSgColorScale::defaultGradientNotOwned()
{
    {
        SgColorScale scale;
        QCOMPARE(scale.gradient(), SgColorGradient::defaultGradient());
        QVERIFY(!scale.ownsGradient());
        QCOMPARE(scale.numDivs(), 20);
    }
    // Still usable after the scale went.
    QCOMPARE(SgColorGradient::defaultGradient()->numColors(), 20);
    SgColorGradient *own = tstGreyGradient(3);
    {
        SgColorScale scale(own, false);
        QVERIFY(!scale.ownsGradient());
    }
    QCOMPARE(own->numColors(), 3);
    delete own;
}

void TstSgColorScale::drawBarWithoutTitle()
{
    QWidget widget;
    widget.resize(200, 60);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    painter.screenImage()->fill(Qt::white);
    SgTransformation t;
    t.setDeviceRect(0, 199, 0, 59);
    t.setWorldWindow(0, 1, 0, 1);
    painter.pushTransformation(&t);
    auto *g = new SgColorGradient("rgb");
    g->addColor(SgColor::red);
    g->addColor(SgColor::green);
    g->addColor(SgColor::blue);
    g->addColor(SgColor::yellow);
    SgColorScale scale(g, true);
    scale.setAutoMode(false);
    scale.setLimits(0, 100);
    scale.drawBar(&painter, 0.1, 0.5, "");
    painter.popTransformation();
    const QImage &image = *painter.screenImage();
    // Four cells of 40 pixels from x 20 to 180 in the lower half (rows 30..59).
    const int row = 50;
    QCOMPARE(image.pixelColor(10, row), QColor(Qt::white));
    QCOMPARE(image.pixelColor(40, row), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(80, row), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(120, row), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(160, row), QColor(255, 255, 0));
    QCOMPARE(image.pixelColor(190, row), QColor(Qt::white));
    // Label ink above the two ends of the bar only, nothing in the middle.
    auto inkIn = [&](int x1, int x2) {
        int ink = 0;
        for (int y = 0; y < 29; ++y)
            for (int x = x1; x <= x2; ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    QVERIFY(inkIn(20, 60) > 0);
    QVERIFY(inkIn(140, 180) > 0);
    QCOMPARE(inkIn(70, 130), 0);
    QVERIFY(!scale.titleBox());
}

QTEST_MAIN(TstSgColorScale)
#include "tst_sgColorScale.moc"
