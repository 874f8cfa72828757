// Histogram series: bar layout for each bar position, gaps, floating bars, limits and change text.
#include "sgHistSeries.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"

#include <QTest>

#include <array>
#include <sstream>

namespace {

// Records the bars instead of drawing them.
class TstBars : public SgHistSeries
{
public:
    // The samples are copied into new vectors, so a test may pass temporaries such as {0, 1, 3}.
    // The -999 goes to the data source as the mark of an invalid sample, which the "middle, one
    // invalid" row of barCount depends on.
    TstBars(const std::vector<double> &x, const std::vector<double> &y, int position, int floating = 0)
        : SgHistSeries("hist",
                       new SgVectorDataSrc("src", new std::vector<double>(x), "", new std::vector<double>(y), "", true,
                                           true, true, -999, true),
                       position, floating, true)
    {
    }
    // Notes the extents as they arrive and then passes them on to the real drawBar, so the same
    // object serves both the tests of numbers and the one that looks at pixels.
    void drawBar(SgPainter *painter, int index, double x1, double x2, double y1, double y2) override
    {
        bars.push_back({x1, x2, y1, y2});
        SgHistSeries::drawBar(painter, index, x1, x2, y1, y2);
    }
    // One entry per bar as x1, x2, y1, y2 in world units. Draws add to the list, so a test that
    // draws the same series twice clears it in between.
    std::vector<std::array<double, 4>> bars;
};

// The step is exactly 1, so sample k sits at x = k and the expected bar edges can be written from
// the index alone.
const std::vector<double> kX = {0, 1, 2, 3, 4};
// No two values are equal, so a bar that takes its height from the wrong sample is noticed. The
// extremes 2 and 8 lie inside the series, not at its ends.
const std::vector<double> kY = {5, 3, 8, 2, 6};

} // namespace

class TstSgHistSeries : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    // Qt Test calls a slot ending in _data before the test of the same name and then runs that
    // test once for each row.
    void barCount_data();
    void barCount();
    void gaps_data();
    void gaps();
    void middleExtents();
    void floatingBars();
    void baseFromFillMode();
    void verticalSwaps();
    void domainAndRange();
    void hitTest();
    void changeText();
    void drawnPixels();
};

void TstSgHistSeries::identity()
{
    TstBars h(kX, kY, SgHistSeries::HIST_BEGIN);
    // The qualified call bypasses virtual dispatch, so the name comes from SgHistSeries itself
    // whatever a derived recorder might return.
    QCOMPARE(QString(h.SgHistSeries::className()), QStringLiteral("SgHistSeries"));
    QVERIFY(h.inherits("SgHistSeries"));
    QVERIFY(h.inherits("SgSeries"));
    QVERIFY(h.inherits("SgObject"));
    QVERIFY(!h.inherits("SgPointSeries"));
    // Class names are matched with their case.
    QVERIFY(!h.inherits("sghistseries"));
    QCOMPARE(h.type(), 3);
}

void TstSgHistSeries::barCount_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<std::vector<double>>("y");
    QTest::addColumn<int>("bars");
    // Begin and end bars fill the intervals between samples, so five samples give four bars.
    // Middle bars are centred on the samples and give five.
    QTest::newRow("begin") << int(SgHistSeries::HIST_BEGIN) << kY << 4;
    QTest::newRow("end") << int(SgHistSeries::HIST_END) << kY << 4;
    QTest::newRow("middle") << int(SgHistSeries::HIST_MIDDLE) << kY << 5;
    // An invalid sample draws no bar of its own.
    QTest::newRow("middle, one invalid") << int(SgHistSeries::HIST_MIDDLE) << std::vector<double>{5, 3, -999, 2, 6}
                                         << 4;
    // One sample has no interval from which a width could be taken, so nothing is drawn.
    // floatingBars shows the floating case, where one sample does get a bar.
    QTest::newRow("single sample") << int(SgHistSeries::HIST_MIDDLE) << std::vector<double>{5} << 0;
}

void TstSgHistSeries::barCount()
{
    QFETCH(int, position);
    QFETCH(std::vector<double>, y);
    QFETCH(int, bars);
    SgTestCanvas c(401, 100, 0, 4, 0, 10);
    // kX is cut to the length of y so that both vectors match. The single sample row gets x = {0}.
    // A row may have at most five y values, or the end iterator would pass the end of kX.
    TstBars h(std::vector<double>(kX.begin(), kX.begin() + y.size()), y, position);
    h.draw(c.painter.get());
    QCOMPARE(int(h.bars.size()), bars);
}

void TstSgHistSeries::gaps_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("startPixels");
    QTest::addColumn<int>("endPixels");
    // The gap is shared between the two ends of each bar. An even gap is halved, while the odd
    // pixel of a 3 px gap goes to the end side.
    QTest::newRow("2 px") << 2.0 << 1 << 1;
    QTest::newRow("3 px") << 3.0 << 1 << 2;
    QTest::newRow("none") << 0.0 << 0 << 0;
}

void TstSgHistSeries::gaps()
{
    QFETCH(double, gap);
    QFETCH(int, startPixels);
    QFETCH(int, endPixels);
    // 100 pixels per unit along x.
    SgTestCanvas c(401, 100, 0, 4, 0, 10);
    TstBars h(kX, kY, SgHistSeries::HIST_BEGIN);
    h.setBarGap(gap, PIXELS);
    h.draw(c.painter.get());
    QCOMPARE(int(h.bars.size()), 4);
    for (int k = 0; k < 4; ++k) {
        // Bar k covers k to k + 1 less its share of the gap. With 3 px and k = 1 that is 1.01 to
        // 1.98, as one pixel is 0.01 units.
        QVERIFY(qAbs(h.bars[k][0] - (k + startPixels / 100.0)) < 1e-9);
        QVERIFY(qAbs(h.bars[k][1] - (k + 1 - endPixels / 100.0)) < 1e-9);
        // QCOMPARE compares doubles relative to the smaller value, so against 0.0 it accepts
        // nothing but an exact zero. The base must therefore be 0 itself, while the edges derived
        // from pixels above get an absolute tolerance.
        QCOMPARE(h.bars[k][2], 0.0);
        // A beginning bar takes the value of the sample at its start, so bar 0 has the height 5
        // and the last sample, 6, has no bar.
        QCOMPARE(h.bars[k][3], kY[k]);
    }
}

void TstSgHistSeries::middleExtents()
{
    SgTestCanvas c(401, 100, 0, 4, 0, 10);
    // The steps are uneven, 1 and then 2, so the edges at the midpoints 0.5 and 2 show that each
    // interval is halved separately.
    TstBars h({0, 1, 3}, {1, 2, 3}, SgHistSeries::HIST_MIDDLE);
    h.draw(c.painter.get());
    QCOMPARE(int(h.bars.size()), 3);
    // The first reaches back half its next interval, the last as far beyond its sample as its
    // previous midpoint lies before it.
    QCOMPARE(h.bars[0][0], -0.5);
    QCOMPARE(h.bars[0][1], 0.5);
    QCOMPARE(h.bars[1][0], 0.5);
    QCOMPARE(h.bars[1][1], 2.0);
    QCOMPARE(h.bars[2][0], 2.0);
    // The midpoint before the last sample is 2, one unit short of 3, so the bar ends one unit past
    // it at 4.
    QCOMPARE(h.bars[2][1], 4.0);
}

void TstSgHistSeries::floatingBars()
{
    // Four samples evenly spaced over the window 0..12: positions 2, 4, 6, 8 (n = 3, n + 2 = 5
    // steps of 12 / 6... w1 + (k + 1)(w2 - w1)/(n + 2)).
    SgTestCanvas c(121, 100, 0, 12, 0, 10);
    TstBars h({1, 2, 3, 4}, {2, 2, 2, 2}, SgHistSeries::HIST_BEGIN, 1);
    h.draw(c.painter.get());
    QCOMPARE(int(h.bars.size()), 3);
    // With four samples the window of 12 is split into five steps of 2.4. The bars cover 2.4 to
    // 4.8, 4.8 to 7.2 and 7.2 to 9.6, with one step left free on either side. The x values have no
    // say in this.
    const double step = 12.0 / 5;
    for (int k = 0; k < 3; ++k) {
        QVERIFY(qAbs(h.bars[k][0] - (k + 1) * step) < 1e-9);
        QVERIFY(qAbs(h.bars[k][1] - (k + 2) * step) < 1e-9);
        // From x to x + y.
        QCOMPARE(h.bars[k][2], double(k + 1));
        // For k = 0 the sample is x = 1, y = 2, so the bar stands from 1 to 3.
        QCOMPARE(h.bars[k][3], double(k + 3));
    }
    // A maximum size keeps the start of a beginning bar.
    h.bars.clear();
    // There are 10 pixels per unit here, so the limit of 10 px is 1 unit, less than the step of
    // 2.4. The first bar shrinks to 2.4 to 3.4.
    h.setMaxBarSize(10, PIXELS);
    h.draw(c.painter.get());
    QVERIFY(qAbs(h.bars[0][0] - step) < 1e-9);
    QVERIFY(qAbs(h.bars[0][1] - (step + 1.0)) < 1e-9);
    // A floating single sample still has its bar.
    TstBars one({1}, {2}, SgHistSeries::HIST_MIDDLE, 1);
    // One sample leaves two steps of 6, which puts its position at the middle of the window. The
    // centre is checked and the width is left open.
    one.draw(c.painter.get());
    QCOMPARE(int(one.bars.size()), 1);
    QVERIFY(qAbs((one.bars[0][0] + one.bars[0][1]) / 2 - 6) < 1e-9);
}

void TstSgHistSeries::baseFromFillMode()
{
    // The window starts at -2 so that a base at its lower edge can be told from a base at the
    // value 0.
    SgTestCanvas c(401, 100, 0, 4, -2, 10);
    TstBars h(kX, kY, SgHistSeries::HIST_BEGIN);
    h.draw(c.painter.get());
    QCOMPARE(h.bars[0][2], -2.0);
    h.bars.clear();
    h.setFillAxe(SgHistSeries::FILL_TOP);
    h.draw(c.painter.get());
    QCOMPARE(h.bars[0][2], 10.0);
    h.bars.clear();
    h.setFillAxe(SgHistSeries::FILL_USER, 1.5);
    h.draw(c.painter.get());
    QCOMPARE(h.bars[0][2], 1.5);
    h.bars.clear();
    // Mode 0 puts the base at the value 0. Neither the window's edge at -2 nor the 1.5 of the
    // previous call remains in effect.
    h.setFillAxe(0);
    h.draw(c.painter.get());
    QCOMPARE(h.bars[0][2], 0.0);
}

void TstSgHistSeries::verticalSwaps()
{
    SgTestCanvas c(100, 401, 0, 10, 0, 4);
    TstBars h(kX, kY, SgHistSeries::HIST_END);
    // In this direction the first pair of a recorded bar holds the base and the value, and the
    // second pair holds the interval along y.
    h.setDirection(1);
    h.setFillAxe(0);
    h.setBarGap(2, PIXELS);
    h.draw(c.painter.get());
    QCOMPARE(int(h.bars.size()), 4);
    QCOMPARE(h.bars[0][0], 0.0);
    // An end bar takes the value of the sample that closes its interval, here 3 from sample 1
    // instead of 5 from sample 0.
    QCOMPARE(h.bars[0][1], kY[1]);
    // The gap is now measured along y, where 401 pixels over 4 units again make 1 px equal to
    // 0.01.
    QVERIFY(qAbs(h.bars[0][2] - 0.01) < 1e-9);
    QVERIFY(qAbs(h.bars[0][3] - 0.99) < 1e-9);
}

void TstSgHistSeries::domainAndRange()
{
    double lo = 0, hi = 0;
    TstBars begin(kX, kY, SgHistSeries::HIST_BEGIN);
    QVERIFY(begin.domain(&lo, &hi));
    QCOMPARE(lo, 0.0);
    QCOMPARE(hi, 4.0);
    QVERIFY(begin.range(&lo, &hi));
    QCOMPARE(lo, 2.0);
    QCOMPARE(hi, 8.0);
    // A user base below the data counts as part of the bars, so the lower limit drops from 2 to
    // -1.
    begin.setFillAxe(SgHistSeries::FILL_USER, -1);
    QVERIFY(begin.range(&lo, &hi));
    QCOMPARE(lo, -1.0);
    TstBars middle({0, 1, 3}, {1, 2, 3}, SgHistSeries::HIST_MIDDLE);
    QVERIFY(middle.domain(&lo, &hi));
    // The domain follows the outer edges of the bars, which reach past the samples 0 and 3 just as
    // in middleExtents.
    QCOMPARE(lo, -0.5);
    QCOMPARE(hi, 4.0);
    // Bars from the base to y: the value range is y's whatever the position.
    QVERIFY(middle.range(&lo, &hi));
    QCOMPARE(lo, 1.0);
    QCOMPARE(hi, 3.0);
    TstBars floating({1, 2}, {2, -4}, SgHistSeries::HIST_END, 1);
    QVERIFY(floating.domain(&lo, &hi));
    // The place of floating bars does not come from x, so two samples give 0 to 1 and not their x
    // values 1 to 2.
    QCOMPARE(lo, 0.0);
    QCOMPARE(hi, 1.0);
    // Floating bars span x..x + y.
    QVERIFY(floating.range(&lo, &hi));
    // The bars run from 1 to 3 and from 2 down to -2. A negative y must lower the limit, so both
    // ends of each bar have to be looked at.
    QCOMPARE(lo, -2.0);
    QCOMPARE(hi, 3.0);
}

void TstSgHistSeries::hitTest()
{
    SgTestCanvas c(401, 101, 0, 4, 0, 10);
    TstBars h(kX, kY, SgHistSeries::HIST_BEGIN);
    int dx = 0, dy = 0, index = -1;
    c.painter->toPixels(2.5, 4, &dx, &dy);
    // World point (2.5, 4) lies in the interval of bar 2, whose value 8 reaches above 4.
    QVERIFY(h.pickPoints(c.painter.get(), dx, dy, 0, &index));
    QCOMPARE(index, 2);
    // Above the bar's value.
    c.painter->toPixels(3.5, 4, &dx, &dy);
    // Bar 3 covers 3.5 along x but ends at the value 2, so being in the right column is not enough
    // for a hit.
    QVERIFY(!h.pickPoints(c.painter.get(), dx, dy, 0, &index));
    TstBars m(kX, kY, SgHistSeries::HIST_MIDDLE);
    c.painter->toPixels(0.3, 1, &dx, &dy);
    // The edge between middle bars 0 and 1 is at 0.5, so 0.3 belongs to sample 0 and 0.7 below to
    // sample 1.
    QVERIFY(m.pickPoints(c.painter.get(), dx, dy, 0, &index));
    QCOMPARE(index, 0);
    c.painter->toPixels(0.7, 1, &dx, &dy);
    QVERIFY(m.pickPoints(c.painter.get(), dx, dy, 0, &index));
    QCOMPARE(index, 1);
}

void TstSgHistSeries::changeText()
{
    TstBars h(kX, kY, SgHistSeries::HIST_BEGIN);
    // Starts from an empty list, so that the text compared below comes from the calls that follow.
    h.clearChanges();
    h.setBarGap(2);
    // Repeating a call with the same value must not add a second line to the text.
    h.setBarGap(2);
    h.setFillAxe(3, 10);
    h.setMaxBarSize(4, PIXELS);
    std::ostringstream out;
    h.writeChanges(out);
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("\nhist:setBarGap(2, 1)\nhist:setFillAxe(3, 10)\nhist:setMaxBarSize(4, 0)\n"));
    h.clearChanges();
    std::ostringstream none;
    h.writeChanges(none);
    // With nothing recorded, even the leading line break is left out.
    QCOMPARE(QString::fromStdString(none.str()), QString());
}

void TstSgHistSeries::drawnPixels()
{
    // Solid blue bars framed in black, with a 3 px gap between them.
    SgTestCanvas c(401, 100, 0, 4, 0, 10);
    TstBars h(kX, kY, SgHistSeries::HIST_BEGIN);
    h.setBarGap(3, PIXELS);
    h.draw(c.painter.get());
    // Pixel rows count upwards from the bottom. Row 20 is about the value 2, below the tops of the
    // first two bars at 5 and 3.
    QCOMPARE(c.at(50, 20), QColor(0, 0, 255));
    QCOMPARE(c.at(150, 20), QColor(0, 0, 255));
    // The first bar ends at pixel 98 and the next begins at 101, so column 99 is in the gap.
    QCOMPARE(c.at(99, 20), QColor(Qt::white));
    // Row 70 is about the value 7, above the first bar's 5.
    QCOMPARE(c.at(50, 70), QColor(Qt::white));
}

QTEST_MAIN(TstSgHistSeries)
#include "tst_sgHistSeries.moc"
