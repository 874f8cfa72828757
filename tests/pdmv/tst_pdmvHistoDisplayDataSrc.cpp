// The curve source of the burial-history chart: with no transform it reports what the log
// source reports; a y factor and per-sample offsets move the values and the range, never the
// domain, in a block read as sample by sample; setting the current transform again changes
// nothing.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvHistoDisplayDataSrc.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

using Offsets = QVector<double>;

// The expected values come from a plain PdmvLogDataSrc on the same log, with the transform worked
// out by hand in the test, so nothing here depends on the actual numbers in the synthetic well.
class TstPdmvHistoDisplayDataSrc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transforms_data();
    void transforms();
    void sameTransformOnce();
    void noSamples();
    void dimension();

private:
    PdmvTstWell m_well;
    PdmvTstWell m_empty;
};

void TstPdmvHistoDisplayDataSrc::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmvTstWellOptions options;
    options.rows = 40;
    options.step = 1.0;
    options.scripted = false;
    m_well = pdmvTstMakeWell(options);
    // The options are reused with only the row count changed, which gives a well with the same
    // settings but no samples.
    options.rows = 0;
    m_empty = pdmvTstMakeWell(options);
}

void TstPdmvHistoDisplayDataSrc::transforms_data()
{
    QTest::addColumn<double>("factor");
    // The row holds only a flag, because the offsets are built in the test, where the number of
    // samples is known.
    QTest::addColumn<bool>("withOffsets");
    QTest::newRow("identity") << 1.0 << false;
    QTest::newRow("factor 2") << 2.0 << false;
    QTest::newRow("factor -1") << -1.0 << false;
    QTest::newRow("offsets") << 1.0 << true;
    QTest::newRow("factor and offsets") << 0.5 << true;
}

void TstPdmvHistoDisplayDataSrc::transforms()
{
    QFETCH(double, factor);
    QFETCH(bool, withOffsets);
    PdmvHistoDisplayDataSrc source(m_well.gr, nullptr, Unit(), Unit());
    PdmvLogDataSrc base(m_well.gr, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(1, false));
    Offsets offsets;
    for (int i = 0; i < source.numSamples(); ++i)
        offsets.append(10.0 * i);
    // A null pointer means no offsets.
    source.setYTransform(factor, withOffsets ? &offsets : nullptr);

    double low = 0, high = 0, baseLow = 0, baseHigh = 0;
    QCOMPARE(source.domain(&low, &high), base.domain(&baseLow, &baseHigh));
    QCOMPARE(low, baseLow);
    QCOMPARE(high, baseHigh);

    // The expected range starts upside down, so the first valid sample sets both ends.
    double expectedLow = std::numeric_limits<double>::max();
    double expectedHigh = -expectedLow;
    for (int i = 0; i < base.numSamples(); ++i) {
        double x = 0, y = 0, bx = 0, by = 0;
        const bool valid = base.values(i, &bx, &by);
        QCOMPARE(source.values(i, &x, &y), valid);
        QCOMPARE(x, bx);
        // The factor comes first and the offset is added unscaled: with 0.5, a value of 40 at
        // sample 3 becomes 20 + 30 = 50. Invalid samples are compared too, but they do not count
        // for the range.
        const double moved = factor * by + (withOffsets ? offsets.at(i) : 0.0);
        QCOMPARE(y, moved);
        if (valid) {
            expectedLow = std::min(expectedLow, moved);
            expectedHigh = std::max(expectedHigh, moved);
        }
    }
    // A block read moves the values alike, walked backwards and past both ends.
    const int n = source.numSamples() + 4;
    // The buffers and the single reads below start from the same 7.0, so a read that writes
    // nothing leaves equal values, and one that writes in only one of the two ways shows up.
    std::vector<double> xs(size_t(n), 7.0), ys(size_t(n), 7.0);
    // A plain array, because std::vector<bool> cannot supply a bool pointer.
    std::unique_ptr<bool[]> valid(new bool[size_t(n)]);
    QCOMPARE(source.blockValues(source.numSamples() + 1, -1, n, xs.data(), ys.data(), valid.get()), n);
    for (int k = 0; k < n; ++k) {
        const int i = source.numSamples() + 1 - k;
        double x = 7.0, y = 7.0;
        QCOMPARE(valid[size_t(k)], source.values(i, &x, &y));
        QCOMPARE(xs[size_t(k)], x);
        QCOMPARE(ys[size_t(k)], y);
    }
    // Its moved values are not the stored arrays: a series never reads them in place.
    SgPointDataSrc::PlainArrays plain;
    // The answer must be no even in the identity row, where the values happen to equal the stored
    // ones.
    QVERIFY(!source.plainArrays(&plain));
    const bool baseResult = base.range(&baseLow, &baseHigh);
    QCOMPARE(source.range(&low, &high), baseResult);
    if (factor == 1.0 && !withOffsets) {
        QCOMPARE(low, baseLow);
        QCOMPARE(high, baseHigh);
    } else {
        QCOMPARE(low, expectedLow);
        QCOMPARE(high, expectedHigh);
    }
    if (factor == 2.0 && !withOffsets) {
        QCOMPARE(low, 2.0 * baseLow);
        QCOMPARE(high, 2.0 * baseHigh);
    }
}

void TstPdmvHistoDisplayDataSrc::sameTransformOnce()
{
    PdmvHistoDisplayDataSrc source(m_well.gr, nullptr, Unit(), Unit());
    QSignalSpy changed(&source, &PdmvLogDataSrc::dataSrcChanged);
    // A factor of 1 without offsets is the state a new source starts in, so this must not signal.
    source.setYTransform(1.0, nullptr);
    QCOMPARE(changed.count(), 0);
    const Offsets offsets{1.0, 2.0, 3.0};
    source.setYTransform(2.0, &offsets);
    // A separate list with equal contents: the comparison has to go by the values and not by the
    // address.
    Offsets same = offsets;
    source.setYTransform(2.0, &same);
    QCOMPARE(changed.count(), 1);
    // Dropping the offsets while the factor stays 2 is a change of its own.
    source.setYTransform(2.0, nullptr);
    QCOMPARE(changed.count(), 2);
    // Samples past the offsets keep the factor alone.
    source.setYTransform(1.0, &offsets);
    double x = 0, y = 0, bx = 0, by = 0;
    PdmvLogDataSrc base(m_well.gr, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(1, false));
    // Sample 10 lies beyond the three offsets, and with a factor of 1 its value must be the
    // untouched one.
    base.values(10, &bx, &by);
    source.values(10, &x, &y);
    QCOMPARE(y, by);
}

void TstPdmvHistoDisplayDataSrc::noSamples()
{
    PdmvHistoDisplayDataSrc source(m_empty.gr, nullptr, Unit(), Unit());
    source.setYTransform(3.0, nullptr);
    double low = 0, high = 0;
    QVERIFY(!source.range(&low, &high));
    // With no samples the range keeps its upside-down limits. The factor of 3 must not be applied
    // to them, since three times the largest double overflows to infinity.
    QCOMPARE(low, std::numeric_limits<double>::max());
    QCOMPARE(high, -std::numeric_limits<double>::max());
}

void TstPdmvHistoDisplayDataSrc::dimension()
{
    PdmvHistoDisplayDataSrc source(m_well.res, 2, nullptr, Unit(), Unit());
    PdmvLogDataSrc base(m_well.res, 2, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(1, false));
    source.setYTransform(-1.0, nullptr);
    QCOMPARE(source.dimension(), 2);
    double low = 0, high = 0, baseLow = 0, baseHigh = 0;
    QVERIFY(base.range(&baseLow, &baseHigh));
    QVERIFY(source.range(&low, &high));
    // A negative factor swaps the ends: a range of 2 to 50 becomes -50 to -2, so scaling each end
    // in place would leave low above high.
    QCOMPARE(low, -baseHigh);
    QCOMPARE(high, -baseLow);
}

QTEST_GUILESS_MAIN(TstPdmvHistoDisplayDataSrc)
#include "tst_pdmvHistoDisplayDataSrc.moc"
