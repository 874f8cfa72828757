// The colour scale of a burial-history overlay: the four interpolations, the bands over the
// data range (the ends exactly the minimum and maximum colours, the middle band the
// intermediate colour), one band for flat data, and regular isovalues that never reach the ends.
#include "pdmvHistoDisplayColors.h"

#include <QTest>

using Colors = PdmvHistoDisplayColors;

// Qt Test runs each of the three test slots once for every row of the slot with the same name plus
// _data, and a failing row does not stop the rows after it. Each run builds its own default
// Colors, so a colour changed for one row never reaches the next.
class TstPdmvHistoDisplayColors : public QObject
{
    Q_OBJECT

private slots:
    void colorAt_data();
    void colorAt();
    void bands_data();
    void bands();
    void isovalues_data();
    void isovalues();
};

void TstPdmvHistoDisplayColors::colorAt_data()
{
    QTest::addColumn<bool>("trigonometric");
    QTest::addColumn<bool>("withMid");
    QTest::addColumn<double>("x");
    QTest::addColumn<QColor>("expected");
    // min (0, 0, 255), mid (0, 255, 0), max (255, 0, 0)
    QTest::newRow("linear start") << false << false << 0.0 << QColor(0, 0, 255);
    QTest::newRow("linear end") << false << false << 1.0 << QColor(255, 0, 0);
    // A quarter of the way from blue to red gives red 0.25 * 255 = 63.75 and blue 0.75 * 255 =
    // 191.25; both are cut, not rounded, to 63 and 191.
    QTest::newRow("linear quarter") << false << false << 0.25 << QColor(63, 0, 191);
    QTest::newRow("linear mid, at the middle") << false << true << 0.5 << QColor(0, 255, 0);
    // With an intermediate colour the scale falls into two halves, so 0.25 is halfway from minimum
    // to middle: green and blue are both 127.5, cut to 127.
    QTest::newRow("linear mid, quarter") << false << true << 0.25 << QColor(0, 127, 127);
    QTest::newRow("linear mid, three quarters") << false << true << 0.75 << QColor(127, 127, 0);
    QTest::newRow("trig half") << true << false << 0.5 << QColor(127, 0, 127);
    // The expected values fit weights of sin² and cos² of x times 90 degrees: at one third, sin²
    // of 30 degrees is 0.25, which gives the same colour as the linear scale at a quarter.
    QTest::newRow("trig third") << true << false << 1.0 / 3.0 << QColor(63, 0, 191);
    // 254 with the tolerance of one used in colorAt accepts both a sum that falls just short of
    // 255 and an exact 255.
    QTest::newRow("trig end") << true << false << 1.0 << QColor(254, 0, 0);
    QTest::newRow("trig mid, at the middle") << true << true << 0.5 << QColor(0, 255, 0);
    QTest::newRow("trig mid, quarter") << true << true << 0.25 << QColor(0, 127, 127);
}

void TstPdmvHistoDisplayColors::colorAt()
{
    QFETCH(bool, trigonometric);
    QFETCH(bool, withMid);
    QFETCH(double, x);
    QFETCH(QColor, expected);
    Colors colors;
    colors.trigonometric = trigonometric;
    // An invalid QColor is how the intermediate colour is switched off; the default one is valid,
    // so the rows with it need no setup.
    if (!withMid)
        colors.midColor = QColor();
    const QColor got = colors.colorAt(x);
    // Truncation of a sum of products: one unit either way from rounding of cos and sin.
    QVERIFY2(std::abs(got.red() - expected.red()) <= 1 && std::abs(got.green() - expected.green()) <= 1
                 && std::abs(got.blue() - expected.blue()) <= 1,
             qPrintable(got.name()));
    // The linear rows must match exactly, so a change from truncation to rounding shows up here
    // even though the check above would let it pass.
    if (!trigonometric)
        QCOMPARE(got, expected);
}

void TstPdmvHistoDisplayColors::bands_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withMid");
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<int>("expected");
    QTest::newRow("two bands") << 0.0 << 100.0 << 2 << false << true << 2;
    QTest::newRow("three bands with mid") << 10.0 << 40.0 << 3 << true << true << 3;
    QTest::newRow("twelve bands") << -5.0 << 7.3 << 12 << true << true << 12;
    QTest::newRow("twenty-five bands") << 0.1 << 0.7 << 25 << false << true << 25;
    QTest::newRow("flat data") << 20.0 << 20.0 << 12 << true << true << 1;
    // The two ends differ by 1e-10, yet they count as flat: twelve bands are asked for and one
    // comes back.
    QTest::newRow("nearly flat") << 20.0 << 20.0 + 1e-10 << 12 << true << true << 1;
    QTest::newRow("one band") << 0.0 << 1.0 << 1 << true << true << 1;
    // The bounds are wide apart here, so the single band comes from hasData being false and not
    // from the flatness rule.
    QTest::newRow("no data") << 0.0 << 1.0 << 12 << true << false << 1;
}

void TstPdmvHistoDisplayColors::bands()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, count);
    QFETCH(bool, withMid);
    QFETCH(bool, hasData);
    QFETCH(int, expected);
    Colors colors;
    if (!withMid)
        colors.midColor = QColor();
    const auto bands = colors.bands(low, high, count, hasData);
    QCOMPARE(bands.size(), expected);
    // The outer bounds must be the given ones even when all is one band. QCOMPARE on doubles is
    // relative, so where 0.0 is expected only zero itself passes.
    QCOMPARE(bands.first().lower, low);
    QCOMPARE(bands.last().upper, high);
    QCOMPARE(bands.first().color, colors.minColor);
    // Each upper bound must meet the next lower bound, which leaves no gap and no overlap between
    // bands; with a single band the loop does not run.
    for (int i = 0; i + 1 < bands.size(); ++i)
        QCOMPARE(bands.at(i).upper, bands.at(i + 1).lower);
    // A single band takes the minimum colour, as checked above, so the maximum colour can be asked
    // for only from two bands on.
    if (expected > 1)
        QCOMPARE(bands.last().color, colors.maxColor);
    if (expected == 3 && withMid)
        QCOMPARE(bands.at(1).color, colors.midColor);
}

void TstPdmvHistoDisplayColors::isovalues_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("expected");
    // The range is cut into count + 1 steps: 120 / 12 = 10, so the values run from 10 to 110 and
    // neither 0 nor 120 is among them.
    QTest::newRow("eleven over 0-120")
        << 0.0 << 120.0 << 11
        << QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    QTest::newRow("one") << 0.0 << 1.0 << 1 << QList<double>{0.5};
    // Flat data gives its one value once, although eleven are asked for.
    QTest::newRow("flat") << 3.0 << 3.0 << 11 << QList<double>{3.0};
}

void TstPdmvHistoDisplayColors::isovalues()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, count);
    QFETCH(QList<double>, expected);
    const auto values = Colors().regularIsovalues(low, high, count);
    // A wrong size ends the test here, so expected.at(i) below stays in range.
    QCOMPARE(values.size(), expected.size());
    const QList<double> keys = values.keys();
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY(qFuzzyCompare(keys.at(i), expected.at(i)));
}

QTEST_APPLESS_MAIN(TstPdmvHistoDisplayColors)
#include "tst_pdmvHistoDisplayColors.moc"
