/*
 * Checks PdmxuVectorStatistics against hand-worked tables and against plain, slow forms of the
 * same statistics. Each test builds a vector and hands its address to the constructor, which
 * leaves that vector sorted in place; indexes and limits are then read against the sorted order. A
 * test that needs the input as it was must therefore copy it before the constructor runs. Methods
 * ending in _data fill the table for the test of the same name, which QTest runs once for each
 * row.
 */
#include "pdmxuVectorStatistics.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Values = std::vector<double>;
// addColumn and QFETCH carry values through Qt's meta-type system, so the alias is declared to it,
// outside any namespace as the macro requires.
Q_DECLARE_METATYPE(Values)

namespace {

// Both ends are included: range(1, 10) has ten values. With from above to the result is empty.
Values range(int from, int to)
{
    Values values;
    for (int i = from; i <= to; ++i)
        values.push_back(i);
    return values;
}

// Takes a by value, so the append works on a copy and calls can be nested. A braced {100} as
// argument becomes a vector of one value, 100, not of a hundred zeros.
Values join(Values a, const Values &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Percentile type 6 written from its definition, for the property test.
double typeSix(Values x, double p)
{
    std::sort(x.begin(), x.end());
    // h is a rank counted from 1, with a fraction. For 1..10 and p = 25 it is 11 * 0.25 = 2.75, so
    // the result lies three quarters of the way from the second value to the third: 2.75. Type 7
    // would give 3.25.
    const double h = (x.size() + 1) * p / 100.0;
    // The two clamps keep both indexes below inside the vector: past them, lower is at least 1 and
    // less than the size. x must hold at least one value, since front() has no meaning on an empty
    // vector.
    if (h <= 1.0)
        return x.front();
    if (h >= double(x.size()))
        return x.back();
    const double lower = std::floor(h);
    return x[size_t(lower) - 1] + (h - lower) * (x[size_t(lower)] - x[size_t(lower) - 1]);
}

// Sorts its own copy. x must not be empty: with n = 0 the index n / 2 - 1 would wrap round.
double bruteMedian(Values x)
{
    std::sort(x.begin(), x.end());
    const size_t n = x.size();
    return n % 2 ? x[n / 2] : (x[n / 2 - 1] + x[n / 2]) / 2.0;
}

// The tolerance is absolute up to |b| = 1 and relative above it, so b should be the expected
// value. For b = 841.67 a difference of about 8.4e-5 passes; a NaN on either side fails.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::fabs(b));
}

} // namespace

class TstPdmxuVectorStatistics : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<Values>("expected"); // min max mean median var MAD Q1 Q3 P1 P5 P95 P99
        // Braces list the elements, so Values{5} is the single value 5, while the parentheses in
        // Values(12, 0.0) further down make twelve zeros. One value has no spread, and its
        // variance is expected as 0 rather than 0 / 0.
        QTest::newRow("one value") << Values{5} << Values{5, 5, 5, 5, 0, 0, 5, 5, 5, 5, 5, 5};
        // The variance divides by n - 1: (1 + 1) / 1 = 2. The rank of Q1 is 3 * 0.25 = 0.75, which
        // is below 1 and gives the minimum.
        QTest::newRow("two values") << Values{3, 1} << Values{1, 3, 2, 2, 2, 1, 1, 3, 1, 1, 3, 3};
        QTest::newRow("1..10 (type 6, not 7)")
            << range(1, 10) << Values{1, 10, 5.5, 5.5, 9.1666666667, 2.5, 2.75, 8.25, 1, 1, 10, 10};
        // Long enough for all the percentiles to interpolate: P1 has rank 101 * 0.01 = 1.01 and
        // P99 has 99.99.
        QTest::newRow("1..100") << range(1, 100)
                                << Values{1, 100, 50.5, 50.5, 841.6666666667, 25, 25.25, 75.75, 1.01, 5.05, 95.95, 99.99};
        // Unsorted input with Q1 and Q3 on whole ranks: 8 * 0.25 = 2 and 8 * 0.75 = 6, so both are
        // values of the vector, 11.8 and 17.
        QTest::newRow("seven log values")
            << Values{10, 15, 17, 20, 12.5, 12, 11.8}
            << Values{10, 20, 14.0428571429, 12.5, 12.1795238095, 2.5, 11.8, 17, 10, 10, 20, 20};
        QTest::newRow("none") << Values{} << Values(12, 0.0);
    }

    void summary()
    {
        QFETCH(Values, values);
        QFETCH(Values, expected);
        PdmxuVectorStatistics statistics(&values);
        const PdmxuVectorStatistics::Summary &s = statistics.summary();
        // Same order as the expected column; a new field has to be added at the same place in
        // both.
        const Values got{s.minimum,   s.maximum,   s.mean,        s.median,       s.variance,
                         s.medianAbsDeviation,     s.quartile1,   s.quartile3,    s.percentile1,
                         s.percentile5,            s.percentile95, s.percentile99};
        for (size_t i = 0; i < got.size(); ++i)
            QVERIFY2(near(got[i], expected[i]), qPrintable(QString("field %1: %2").arg(i).arg(got[i], 0, 'g', 12)));
        QCOMPARE(s.quartile2, s.median);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        // Without an outlier mode nothing is left out, so both summaries agree.
        QCOMPARE(statistics.summaryNoOutliers().mean, s.mean);
    }

    // The sum of squares loses every digit here; Welford keeps them.
    void varianceFarFromZero()
    {
        // The mean is 1e9 + 10 and the deviations are -6, -3, 3 and 6, so the variance is 90 / 3 =
        // 30. The squares are near 1e18, where neighbouring doubles lie 128 apart.
        Values values{1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16};
        PdmxuVectorStatistics statistics(&values);
        QVERIFY(std::fabs(statistics.summary().variance - 30.0) < 1e-6);
    }

    void againstReferences()
    {
        // The fixed seed repeats the same vectors on each run, so a reported n can be followed up.
        QRandomGenerator random(20261219);
        // Up to n = 19 the ranks of P5 and P95 fall on or outside the ends and give the minimum
        // and maximum; from n = 20 they interpolate (21 * 0.05 = 1.05). P1 and P99 stay clamped
        // over the whole loop.
        for (int n = 1; n <= 60; ++n) {
            Values values;
            for (int i = 0; i < n; ++i)
                values.push_back(std::round(random.bounded(1000.0)) / 10.0);
            // Copied before the constructor sorts values, so the references work from the unsorted
            // input.
            const Values original = values;
            PdmxuVectorStatistics statistics(&values);
            QVERIFY(std::is_sorted(values.begin(), values.end()));
            const PdmxuVectorStatistics::Summary &s = statistics.summary();
            const double median = bruteMedian(original);
            Values deviations;
            for (double v : original)
                deviations.push_back(std::fabs(v - median));
            QVERIFY2(near(s.medianAbsDeviation, bruteMedian(deviations)), qPrintable(QString::number(n)));
            const double percentiles[] = {s.percentile1, s.percentile5, s.quartile1,
                                          s.quartile3,   s.percentile95, s.percentile99};
            const double ps[] = {1, 5, 25, 75, 95, 99};
            for (int i = 0; i < 6; ++i)
                QVERIFY2(near(percentiles[i], typeSix(original, ps[i])),
                         qPrintable(QString("n %1 p %2").arg(n).arg(ps[i])));
        }
    }

    // Large vectors take another sort, and the histogram counts by runs of the sorted values:
    // both must agree with the plain forms, negative values, zeros and repeats included.
    void largeVectorAgainstPlainForms()
    {
        QRandomGenerator random(87);
        Values values;
        // Each seventh value is a whole number from -2 to 2, which gives long runs of equal values
        // and zeros; the rest spread over -5000 to 5000.
        for (int i = 0; i < 20000; ++i)
            values.push_back(i % 7 == 0 ? double(i % 5) - 2.0 : (random.generateDouble() - 0.5) * 1e4);
        // Equal to 0.0 in comparisons, so the two sorts may place it differently among the zeros
        // and the vectors still compare equal.
        values.push_back(-0.0);
        values.push_back(5000.0);
        // The bins span -3000 to -3000 + 83 * 97.3 = 5075.9, so many values lie below the first
        // bin and must not be counted.
        const double start = -3000.0;
        const double width = 97.3;
        const int bins = 83;
        // Values on and one step beside each bin edge, where the division of the bin and a
        // comparison with the edge round apart (both ways for these numbers), some repeated.
        for (int k = 0; k <= bins; ++k) {
            const double edge = start + k * width;
            for (int repeat = 0; repeat <= k % 3; ++repeat) {
                values.push_back(edge);
                values.push_back(std::nextafter(edge, -1e300));
                values.push_back(std::nextafter(edge, 1e300));
            }
        }
        // Taken before the constructor runs, so that std::sort and the sort of the class start
        // from the same order.
        Values reference = values;
        std::sort(reference.begin(), reference.end());
        PdmxuVectorStatistics statistics(&values);
        QCOMPARE(values, reference);
        std::vector<double> starts;
        std::vector<int> counts;
        statistics.histogram(start, width, bins, starts, counts, false);
        std::vector<int> plain(bins, 0);
        const double edge = start + width * bins;
        for (double x : reference) {
            const double bin = std::floor((x - start) / width);
            // The range is tested on the double, before the cast: a negative value has no defined
            // conversion to size_t. A value on the right edge of the last bin, or above it by no
            // more than rounding, belongs to that bin.
            if (bin >= 0 && bin < bins)
                ++plain[size_t(bin)];
            else if (bin == bins && std::fabs(x - edge) <= 1e-8 * std::fabs(edge))
                ++plain[size_t(bins - 1)];
        }
        QCOMPARE(counts, plain);
    }

    void outliers_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("parameter");
        QTest::addColumn<int>("firstKept");
        QTest::addColumn<int>("lastKept");
        // Sorted, 100 has index 10. Its quartiles are 3 and 9, so the upper fence at 1.5 is 9 +
        // 1.5 * 6 = 18. The mean is 14.09 and the standard deviation 28.64, which puts 100 at a Z
        // of just under 3.0: outside at 2.5, inside at 3.1.
        const Values withHundred = join(range(1, 10), {100});
        QTest::newRow("IQR 1.5") << withHundred << 3 << 1.5 << 0 << 9;
        QTest::newRow("IQR default") << withHundred << 3 << 0.0 << 0 << 9;
        QTest::newRow("Z default 2.5") << withHundred << 1 << 0.0 << 0 << 9;
        QTest::newRow("Z 3.1 keeps 100") << withHundred << 1 << 3.1 << 0 << 10;
        QTest::newRow("modified Z default") << withHundred << 2 << 0.0 << 0 << 9;
        QTest::newRow("none") << withHundred << 0 << 0.0 << 0 << 10;
        // Both values have a Z of 0.71, above the limit of 0.5. An empty run is not accepted as a
        // result; all values are kept instead.
        QTest::newRow("Z 0.5, no value passes") << Values{1, 3} << 1 << 0.5 << 0 << 1;
        QTest::newRow("equal values, Z") << Values{4, 4, 4} << 1 << 0.0 << 0 << 2;
        QTest::newRow("equal values, modified Z") << Values{4, 4, 4} << 2 << 0.0 << 0 << 2;
        QTest::newRow("equal values, IQR") << Values{4, 4, 4} << 3 << 0.0 << 0 << 2;
        // The median is 5 and more than half of the deviations are 0, so the MAD cannot scale a
        // distance, and even 100 stays.
        QTest::newRow("MAD 0 keeps everything") << Values{5, 5, 5, 5, 100} << 2 << 0.0 << 0 << 4;
        // The quartiles 2.25 and 8.75 put the fences at -7.5 and 18.5. One value drops out at each
        // end, which leaves indexes 1 to 10.
        QTest::newRow("low and high, IQR") << join({-50}, join(range(1, 10), {100})) << 3 << 0.0 << 1 << 10;
    }

    void outliers()
    {
        QFETCH(Values, values);
        QFETCH(int, mode);
        QFETCH(double, parameter);
        QFETCH(int, firstKept);
        QFETCH(int, lastKept);
        PdmxuVectorStatistics statistics(&values, mode, parameter);
        QCOMPARE(statistics.firstKept(), firstKept);
        QCOMPARE(statistics.lastKept(), lastKept);
        double limit = 0.0;
        // The return value tells whether there are outliers on that side; the limit is then the
        // outlier next to the kept run, here read from the sorted vector. In the last row these
        // are -50 and 100.
        QCOMPARE(statistics.lowOutlierLimit(limit), firstKept > 0);
        if (firstKept > 0)
            QCOMPARE(limit, values[firstKept - 1]);
        QCOMPARE(statistics.highOutlierLimit(limit), lastKept < int(values.size()) - 1);
        if (lastKept < int(values.size()) - 1)
            QCOMPARE(limit, values[lastKept + 1]);
    }

    void summaryWithoutOutliers()
    {
        Values values = join(range(1, 10), {100});
        PdmxuVectorStatistics statistics(&values, 3, 1.5);
        Values reference = range(1, 10);
        PdmxuVectorStatistics plain(&reference);
        QCOMPARE(statistics.summaryNoOutliers().mean, plain.summary().mean);
        // Q1 is 2.75 over 1..10 but 3 with 100 included, so this shows that percentiles are worked
        // out anew for the kept run.
        QCOMPARE(statistics.summaryNoOutliers().quartile1, plain.summary().quartile1);
        QCOMPARE(statistics.summaryNoOutliers().maximum, 10.0);
        QCOMPARE(statistics.summary().maximum, 100.0);
        QCOMPARE(statistics.outlierParameter(), 1.5);
        // A second compute without a mode gives the summary of all values again.
        statistics.compute(0, 0.0);
        QCOMPARE(statistics.summaryNoOutliers().maximum, 100.0);
    }

    void histogram_data()
    {
        QTest::addColumn<bool>("fromMinimum");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("bins");
        QTest::addColumn<double>("expectedWidth");
        QTest::addColumn<QList<int>>("counts");
        // The expected width is 3.5 * 3.028 / (2 * 2.138) = 2.48, with 55 / 6 as the variance of
        // 1..10. The range 9 then needs four bins, with edges at 1, 3.48, 5.96, 8.43 and 10.91. An
        // empty counts list in a row means that the counts are not compared.
        QTest::newRow("default width") << true << 0.0 << 0.0 << 0 << 3.5 * std::sqrt(55.0 / 6.0) / (2 * std::pow(10.0, 0.33))
                                       << QList<int>{3, 2, 3, 2};
        QTest::newRow("three bins, 10 on the right edge") << true << 0.0 << 0.0 << 3 << 3.0 << QList<int>{3, 3, 4};
        QTest::newRow("start 2.5 leaves 1 and 2 out") << false << 2.5 << 0.0 << 3 << 2.5 << QList<int>{2, 3, 3};
        QTest::newRow("width 2") << true << 0.0 << 2.0 << 0 << 2.0 << QList<int>{2, 2, 2, 2, 2};
        QTest::newRow("start above the maximum") << false << 20.0 << 1.0 << 0 << 1.0 << QList<int>{};
        QTest::newRow("tiny width is capped") << true << 0.0 << 1e-12 << 0 << 9.0 / PdmxuVectorStatistics::MaxBins
                                              << QList<int>{};
    }

    void histogram()
    {
        QFETCH(bool, fromMinimum);
        QFETCH(double, start);
        QFETCH(double, width);
        QFETCH(int, bins);
        QFETCH(double, expectedWidth);
        QFETCH(QList<int>, counts);
        Values values = range(1, 10);
        // Descending input, so the counts come out right only if the class has sorted it.
        std::reverse(values.begin(), values.end());
        PdmxuVectorStatistics statistics(&values);
        // Start, width and bins are both input and result. With fromMinimum the start of the row
        // is replaced by the smallest value, and a width or bin count of 0 asks for one to be
        // worked out.
        statistics.histogramParameters(fromMinimum, start, width, bins, false);
        QVERIFY(near(width, expectedWidth));
        std::vector<double> starts;
        std::vector<int> got;
        statistics.histogram(start, width, bins, starts, got, false);
        QCOMPARE(int(starts.size()), bins);
        QCOMPARE(int(got.size()), bins);
        if (!counts.isEmpty())
            QCOMPARE(QList<int>(got.begin(), got.end()), counts);
        if (bins > 0) {
            QCOMPARE(starts.front(), start);
            QVERIFY(near(starts.back(), start + (bins - 1) * width));
        }
        QVERIFY(bins <= PdmxuVectorStatistics::MaxBins);
        int total = 0;
        for (int c : got)
            total += c;
        // Compared as a QByteArray, by content and not by pointer. Other rows may leave values
        // out: a start of 2.5 drops 1 and 2.
        if (QByteArray(QTest::currentDataTag()) == "tiny width is capped")
            QCOMPARE(total, 10);
    }

    void histogramRefusesBadParameters_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("bins");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("no bins") << 0.0 << 1.0 << 0;
        QTest::newRow("negative bins") << 0.0 << 1.0 << -5;
        QTest::newRow("width 0") << 0.0 << 0.0 << 3;
        QTest::newRow("negative width") << 0.0 << -1.0 << 3;
        QTest::newRow("width NaN") << 0.0 << std::nan("") << 3;
        QTest::newRow("start infinite") << -inf << 1.0 << 3;
    }

    void histogramRefusesBadParameters()
    {
        QFETCH(double, start);
        QFETCH(double, width);
        QFETCH(int, bins);
        Values values = range(1, 10);
        PdmxuVectorStatistics statistics(&values);
        // Filled beforehand, so the test sees that refused parameters clear the output instead of
        // leaving old bins in place.
        std::vector<double> starts{1.0};
        std::vector<int> counts{1};
        statistics.histogram(start, width, bins, starts, counts, false);
        QVERIFY(starts.empty());
        QVERIFY(counts.empty());
    }

    // Bins beyond the cap merge into wider bins over the same range.
    void histogramCapsBins()
    {
        Values values = range(1, 10);
        PdmxuVectorStatistics statistics(&values);
        std::vector<double> starts;
        std::vector<int> counts;
        // A billion bins of 9e-9 cover 1 to 10. After the merge the last bin must still end at 10,
        // and the value 10 on that edge must still be counted.
        statistics.histogram(1.0, 9.0 / 1e9, 1000000000, starts, counts, false);
        QCOMPARE(int(counts.size()), PdmxuVectorStatistics::MaxBins);
        QVERIFY(near(starts.back() + (starts[1] - starts[0]), 10.0));
        int total = 0;
        for (int c : counts)
            total += c;
        QCOMPARE(total, 10);
    }

    void histogramWithoutOutliers()
    {
        Values values = join(range(1, 10), {100});
        PdmxuVectorStatistics statistics(&values, 3, 0.0);
        double start = 0.0;
        double width = 0.0;
        int bins = 3;
        // The last argument limits the work to the kept run 1..10, so the width is 9 / 3 = 3; with
        // 100 included it would be 33. The histogram call below needs the same flag.
        statistics.histogramParameters(true, start, width, bins, true);
        QCOMPARE(width, 3.0);
        std::vector<double> starts;
        std::vector<int> counts;
        statistics.histogram(start, width, bins, starts, counts, true);
        QCOMPARE(QList<int>(counts.begin(), counts.end()), (QList<int>{3, 3, 4}));
    }

    void boxplot_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("withoutOutliers");
        QTest::addColumn<Values>("box");
        QTest::addColumn<Values>("mild");
        QTest::addColumn<Values>("extreme");
        // The box holds lower whisker, Q1, median, Q3 and upper whisker. With quartiles 3 and 9
        // the fences are 18 and, at three times the range, 27: 100 is extreme, and 20 in the next
        // row is mild.
        QTest::newRow("extreme high") << join(range(1, 10), {100}) << false << Values{1, 3, 6, 9, 10} << Values{}
                                      << Values{100};
        QTest::newRow("mild high") << join(range(1, 10), {20}) << false << Values{1, 3, 6, 9, 10} << Values{20}
                                   << Values{};
        // The quartiles 2.5 and 9.5 put the upper fence at exactly 9.5 + 10.5 = 20. A value on the
        // fence is no outlier, so 20 ends the whisker.
        QTest::newRow("both sides") << join({-50}, join(range(1, 10), {20, 100})) << false
                                    << Values{1, 2.5, 6, 9.5, 20} << Values{} << Values{-50, 100};
        QTest::newRow("kept run only") << join(range(1, 10), {100}) << true << Values{1, 2.75, 5.5, 8.25, 10}
                                       << Values{} << Values{};
        QTest::newRow("empty") << Values{} << false << Values{} << Values{} << Values{};
    }

    void boxplot()
    {
        QFETCH(Values, values);
        QFETCH(bool, withoutOutliers);
        QFETCH(Values, box);
        QFETCH(Values, mild);
        QFETCH(Values, extreme);
        // The IQR mode is set in each row but affects the result only with withoutOutliers, where
        // the quartiles come from the kept run.
        PdmxuVectorStatistics statistics(&values, 3, 0.0);
        // The 7 must be gone afterwards, also for empty input, where all three results are empty.
        Values gotBox{7};
        Values gotMild{7};
        Values gotExtreme{7};
        statistics.boxplot(gotBox, gotMild, gotExtreme, withoutOutliers);
        QCOMPARE(gotBox, box);
        QCOMPARE(gotMild, mild);
        QCOMPARE(gotExtreme, extreme);
    }
};

QTEST_MAIN(TstPdmxuVectorStatistics)
#include "tst_pdmxuVectorStatistics.moc"
