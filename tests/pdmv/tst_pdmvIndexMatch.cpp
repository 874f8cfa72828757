// The cross plot's matching of two depth indexes into point rows, and the interval lookup of
// the lithology fill: the same pairs and intervals whatever the order of the indexes.
#include "pdmvIndexMatch.h"
#include "pdmvIntervalLookup.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Values = std::vector<double>;
using Pairs = QVector<QPair<int, int>>;
Q_DECLARE_METATYPE(Values)

class TstPdmvIndexMatch : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void orderDoesNotMatter_data();
    void orderDoesNotMatter();
    void orderBrokenLate_data();
    void orderBrokenLate();
    void intervals_data();
    void intervals();
    void intervalsInAnyOrder();
};

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The pairs as values, so that reordered copies of the indexes compare.
QList<QPair<double, double>> pdmvTstPairValues(const Pairs &pairs, const Values &x, const Values &y)
{
    QList<QPair<double, double>> out;
    for (const auto &p : pairs)
        out.append(qMakePair(x[size_t(p.first)], y[size_t(p.second)]));
    std::sort(out.begin(), out.end());
    return out;
}

// Every finite x row in turn with the first finite y row of the same value not taken yet.
// A y row is open while finite and not taken; the scan reads plain arrays, as the unoptimised
// CI build makes each container access a call.
Pairs pdmvTstBruteForcePairs(const Values &x, const Values &y)
{
    Pairs out;
    std::vector<char> open(y.size());
    char *const openAt = open.data();
    const double *const yAt = y.data();
    const size_t ySize = y.size();
    for (size_t j = 0; j < ySize; ++j)
        openAt[j] = std::isfinite(yAt[j]) ? 1 : 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double xi = x[i];
        if (!std::isfinite(xi))
            continue;
        for (size_t j = 0; j < ySize; ++j)
            if (openAt[j] && pdmvSameIndexValue(xi, yAt[j])) {
                openAt[j] = 0;
                out.append(qMakePair(int(i), int(j)));
                break;
            }
    }
    return out;
}

} // namespace

void TstPdmvIndexMatch::pairs_data()
{
    QTest::addColumn<Values>("x");
    QTest::addColumn<Values>("y");
    QTest::addColumn<Pairs>("expected");
    QTest::newRow("half steps against whole") << Values{1000.0, 1000.5, 1001.0} << Values{1000.0, 1001.0}
                                              << Pairs{{0, 0}, {2, 1}};
    // 1000 ft and 304.8 m written in metres: equal after conversion up to rounding.
    QTest::newRow("equal after conversion") << Values{304.8, 609.6} << Values{1000 * 0.3048, 2000 * 0.3048}
                                            << Pairs{{0, 0}, {1, 1}};
    QTest::newRow("last digits differ beyond tolerance") << Values{1000.0} << Values{1000.00001} << Pairs{};
    QTest::newRow("disjoint ranges") << Values{1, 2, 3} << Values{10, 11} << Pairs{};
    QTest::newRow("both decreasing") << Values{1001.0, 1000.5, 1000.0} << Values{1001.0, 1000.0}
                                     << Pairs{{0, 0}, {2, 1}};
    QTest::newRow("one decreasing") << Values{1000.0, 1000.5, 1001.0} << Values{1001.0, 1000.0}
                                    << Pairs{{0, 1}, {2, 0}};
    QTest::newRow("unsorted") << Values{1001.0, 1000.0, 1000.5} << Values{1000.5, 1001.0, 999.0}
                              << Pairs{{0, 1}, {2, 0}};
    QTest::newRow("repeated depths pair in order") << Values{5, 5, 6} << Values{5, 5, 5} << Pairs{{0, 0}, {1, 1}};
    QTest::newRow("repeated depths, decreasing") << Values{6, 5, 5} << Values{5, 5, 5} << Pairs{{1, 0}, {2, 1}};
    QTest::newRow("decreasing against repeated decreasing") << Values{7, 6, 5} << Values{7, 7, 5}
                                                           << Pairs{{0, 0}, {2, 2}};
    QTest::newRow("NaN pairs with nothing") << Values{1, notANumber, 3} << Values{notANumber, 3, 1}
                                            << Pairs{{0, 2}, {2, 1}};
    QTest::newRow("empty") << Values{} << Values{1} << Pairs{};
}

void TstPdmvIndexMatch::pairs()
{
    QFETCH(Values, x);
    QFETCH(Values, y);
    QFETCH(Pairs, expected);
    QCOMPARE(pdmvMatchIndexRows(x, y), expected);
}

void TstPdmvIndexMatch::orderDoesNotMatter_data()
{
    QTest::addColumn<int>("xOrder");
    QTest::addColumn<int>("yOrder");
    // 0 increasing, 1 decreasing, 2 shuffled.
    for (int xo = 0; xo < 3; ++xo)
        for (int yo = 0; yo < 3; ++yo)
            QTest::addRow("x %d, y %d", xo, yo) << xo << yo;
}

// A group logged upwards, or merged out of order, gives the points of the increasing copy.
void TstPdmvIndexMatch::orderDoesNotMatter()
{
    QFETCH(int, xOrder);
    QFETCH(int, yOrder);
    Values x, y;
    for (int i = 0; i < 400; ++i)
        x.push_back(1000.0 + 0.1524 * i);
    for (int i = 0; i < 300; ++i)
        y.push_back(1000.0 + 0.1524 * 2 * i + (i % 7 == 0 ? 0.01 : 0.0));
    const auto expected = pdmvTstPairValues(pdmvMatchIndexRows(x, y), x, y);
    // Rows 0..199 of y lie within x; every seventh is shifted off the grid.
    QCOMPARE(expected.size(), 200 - 29);
    const auto reorder = [](Values v, int order) {
        if (order == 1)
            std::reverse(v.begin(), v.end());
        else if (order == 2)
            for (size_t i = 0; i + 3 < v.size(); i += 4)
                std::swap(v[i], v[i + 3]);
        return v;
    };
    const Values rx = reorder(x, xOrder), ry = reorder(y, yOrder);
    const Pairs pairs = pdmvMatchIndexRows(rx, ry);
    QVERIFY(std::is_sorted(pairs.begin(), pairs.end()));
    QCOMPARE(pdmvTstPairValues(pairs, rx, ry), expected);
}

void TstPdmvIndexMatch::orderBrokenLate_data()
{
    QTest::addColumn<bool>("xDown");
    QTest::addColumn<bool>("yDown");
    // 0 two x rows swapped, 1 a y value NaN, 2 a y value repeated, 3 both ending in infinity,
    // 4 both starting at minus infinity
    QTest::addColumn<int>("change");
    QTest::newRow("increasing x, two rows swapped") << false << false << 0;
    QTest::newRow("decreasing x, two rows swapped") << true << false << 0;
    QTest::newRow("increasing y, NaN") << false << false << 1;
    QTest::newRow("decreasing y, NaN") << false << true << 1;
    QTest::newRow("decreasing y, a value repeated") << false << true << 2;
    QTest::newRow("both ending in infinity") << false << false << 3;
    QTest::newRow("both starting at minus infinity") << false << false << 4;
}

// Indexes of thousands of rows, ordered but for one change far from their start: the order is
// told from every row, not from the first ones.
void TstPdmvIndexMatch::orderBrokenLate()
{
    QFETCH(bool, xDown);
    QFETCH(bool, yDown);
    QFETCH(int, change);
    Values x, y;
    for (int i = 0; i < 3000; ++i)
        x.push_back(1000.0 + 0.1524 * i);
    for (int i = 0; i < 1500; ++i)
        y.push_back(1000.0 + 0.3048 * i);
    if (xDown)
        std::reverse(x.begin(), x.end());
    if (yDown)
        std::reverse(y.begin(), y.end());
    if (change == 0)
        std::swap(x[2500], x[2501]);
    else if (change == 1)
        y[1400] = notANumber;
    else if (change == 2)
        y[1400] = y[1399];
    else if (change == 3)
        x.back() = y.back() = std::numeric_limits<double>::infinity();
    else
        x.front() = y.front() = -std::numeric_limits<double>::infinity();
    const Pairs expected = pdmvTstBruteForcePairs(x, y);
    QVERIFY(expected.size() > 1000);
    QCOMPARE(pdmvMatchIndexRows(x, y), expected);
}

void TstPdmvIndexMatch::intervals_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<int>("interval");
    // Intervals 0: 100-110, 1: 110-120, 2: 130-140 (unusable), 3: 150-160.
    QTest::newRow("above the first top") << 99.0 << -1;
    QTest::newRow("on the first top") << 100.0 << 0;
    QTest::newRow("inside") << 105.0 << 0;
    QTest::newRow("shared boundary: the first") << 110.0 << 0;
    QTest::newRow("on a base") << 120.0 << 1;
    QTest::newRow("in a gap") << 125.0 << -1;
    QTest::newRow("in an unusable interval") << 135.0 << -1;
    QTest::newRow("last interval") << 160.0 << 3;
    QTest::newRow("below the last base") << 161.0 << -1;
    QTest::newRow("NaN") << notANumber << -1;
}

void TstPdmvIndexMatch::intervals()
{
    QFETCH(double, depth);
    QFETCH(int, interval);
    const PdmvIntervalLookup lookup({100, 110, 130, 150}, {110, 120, 140, 160}, {true, true, false, true});
    QCOMPARE(lookup.find(depth), interval);
}

// The intervals stored deepest first give the same intervals.
void TstPdmvIndexMatch::intervalsInAnyOrder()
{
    const PdmvIntervalLookup up({150, 130, 110, 100}, {160, 140, 120, 110}, {true, false, true, true});
    const std::vector<int> upwards{3, 3, 3, 2, 2, 0, 0};
    const std::vector<double> depths{100, 105, 110, 115, 120, 150, 160};
    for (size_t i = 0; i < depths.size(); ++i)
        QCOMPARE(up.find(depths[i]), upwards[i]);
    QCOMPARE(up.find(135), -1);
}

QTEST_GUILESS_MAIN(TstPdmvIndexMatch)
#include "tst_pdmvIndexMatch.moc"
