/*
 * Checks the statistics object for one curve against small in-memory logs whose results can be
 * worked out by hand. A test builds a well, group, index and curve, constructs the statistics on
 * the curve, changes a setting or the model, and reads back result values, row limits, duplicate
 * groups or formatted text. Construction already calculates once; after that, results are read
 * following update(), an accepted setInterval() or a change in the model that triggers a
 * recalculation. Many tests are table driven, with a _data slot supplying the rows that its
 * partner fetches. The units must be set up before the first test, and the decimal separator is
 * shared state that the text test puts back.
 */
#include "zornaTestUnits.h"

#include "pdmxuOpsFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmxuCurveStatistics.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using Values = std::vector<double>;
// QFETCH and addColumn carry values through QVariant, so the column types need a metatype
// declaration, and it has to stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(PdmxuOpsNullEnd)
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

namespace {

constexpr double tstNa = -999.25;
typedef PdmxuCurveStatistics S;

// One well, one group with an index of the asked kind (numeric depths, sequential rows, or
// intervals from tops and bases) and one numeric curve GR with NA -999.25.
struct TstStatsModel
{
    // Declared first, so it is destroyed last: the shared handles below are released while the
    // manager that made them still exists.
    PdmDataManager dm;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    PdmSharedIndex index;
    PdmSharedCurve curve;

    // For a numeric index depths needs at least as many entries as values; for an interval index
    // bases does too. A sequential index reads neither, so callers may pass an empty list.
    TstStatsModel(PdmIndex::IndexKind kind, const Values &depths, const Values &values,
                  const QString &curveUnit = QStringLiteral("m"), bool hasNa = true, const Values &bases = {})
    {
        well = dm.createShared(new PdmWell(QStringLiteral("P-1")));
        group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        if (kind == PdmIndex::NumericKind) {
            // The raw pointer is kept because the shared handle has the base type PdmIndex, while
            // setUnit() is called through the numeric type.
            auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
            index = dm.createShared<PdmIndex>(numeric);
            index->loadData(nullptr);
            numeric->setUnit(Unit(QStringLiteral("m")));
        } else if (kind == PdmIndex::IntervalKind) {
            auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), &dm);
            index = dm.createShared<PdmIndex>(interval);
            index->loadData(nullptr);
            interval->setUnit(Unit(QStringLiteral("m")));
        } else {
            // Row numbers have no unit, so unlike the other two kinds none is set here; texts()
            // relies on that when it expects an empty depth unit.
            index = dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
            index->loadData(nullptr);
        }
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        auto *gr = new PdmNumericCurve(QStringLiteral("GR"), &dm);
        // With hasNa false, -999.25 is an ordinary number for this curve and has to be invalidated
        // to keep it out of the statistics.
        gr->setNaValue(hasNa, tstNa);
        gr->setUnit(Unit(curveUnit));
        curve = dm.createShared<PdmCurve>(gr);
        curve->loadData(nullptr);
        group->addCurve(curve, group);
        // Index and curve are already in the group, so this one call gives them their rows. The
        // loop below only replaces existing entries, which is why it must come after.
        group->addRows(0, int(values.size()), 0.0, QString());
        for (size_t row = 0; row < values.size(); ++row) {
            // The casts pick the vectors to fill by the real index type. A sequential index
            // matches neither cast, so depths and bases are left unread for it.
            if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
                numeric->dataVector()->replace(qsizetype(row), depths[row]);
            if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
                interval->topVector()->replace(qsizetype(row), depths[row]);
                interval->baseVector()->replace(qsizetype(row), bases[row]);
            }
            gr->replace(qsizetype(row), values[row]);
        }
    }

    // The unchecked cast holds because the constructor puts a PdmNumericCurve into curve whatever
    // the index kind.
    PdmNumericCurve *gr() const { return static_cast<PdmNumericCurve *>(curve.data()); }
    // Valid for a model built with NumericKind; the cast does not check, so do not call it on a
    // sequential or interval model.
    PdmNumericVector *indexVector() const { return static_cast<PdmNumericIndex *>(index.data())->dataVector(); }
};

// Depths with two duplicated samples (110 twice, 130 three times).
const Values d7Depths{100, 110, 110, 120, 130, 130, 130};
// The runs are rows 1-2 (15, 17) and rows 4-6 (12.5, 12, 11.8). The first value is the smallest of
// one run and the largest of the other, so first, minimum and maximum treatments give three
// different sample sets.
const Values d7Values{10, 15, 17, 20, 12.5, 12, 11.8};

// Sorts a local copy, so tests can compare sample sets without depending on the order in which
// samples() returns them.
Values sortedSamples(const S &statistics)
{
    Values samples = statistics.samples();
    std::sort(samples.begin(), samples.end());
    return samples;
}

// The tolerance is relative to the expected value b, but does not shrink below 1e-9 when b is
// smaller than 1. For b = 14.04 it is about 1.4e-8, enough for expected means typed with 13
// decimals. A NaN on either side compares as not near.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

// Qt Test runs the private slots as tests in declaration order and pairs a slot with the one of
// the same name plus _data, so renaming one of a pair means renaming the other.
class TstPdmxuCurveStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests. If the units cannot be loaded the failure here stops the whole run,
    // rather than letting the unit conversions fail one by one.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // The treatment travels as an int and is cast back in treatments(), which spares a metatype
    // for the enum.
    void treatments_data()
    {
        QTest::addColumn<int>("treatment");
        QTest::addColumn<Values>("considered");
        QTest::addColumn<double>("mean");
        // Without treatment the seven rows all count: 98.3 / 7 = 14.042857.
        QTest::newRow("none") << int(S::NoTreatment) << Values{10, 11.8, 12, 12.5, 15, 17, 20} << 14.0428571428571;
        // Taking the first value leaves one sample per depth: (10 + 15 + 20 + 12.5) / 4 = 14.375.
        QTest::newRow("first") << int(S::FirstValue) << Values{10, 12.5, 15, 20} << 14.375;
        QTest::newRow("minimum") << int(S::MinimumValue) << Values{10, 11.8, 15, 20} << 14.2;
        QTest::newRow("maximum") << int(S::MaximumValue) << Values{10, 12.5, 17, 20} << 14.875;
        // The runs merge to (15 + 17) / 2 = 16 and (12.5 + 12 + 11.8) / 3 = 12.1, so the mean is
        // 58.1 / 4 = 14.525.
        QTest::newRow("mean") << int(S::MeanValue) << Values{10, 12.1, 16, 20} << 14.525;
        // Differs from the mean treatment in the run of three alone, where the median is 12
        // instead of 12.1; for two members both give 16.
        QTest::newRow("median") << int(S::MedianValue) << Values{10, 12, 16, 20} << 14.5;
        // No user value has been entered here, so the merged values are expected to start out as
        // the run means, giving the same numbers as the mean treatment.
        QTest::newRow("user") << int(S::UserValue) << Values{10, 12.1, 16, 20} << 14.525;
    }

    void treatments()
    {
        QFETCH(int, treatment);
        QFETCH(Values, considered);
        QFETCH(double, mean);
        TstStatsModel model(PdmIndex::NumericKind, d7Depths, d7Values);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        statistics.setDuplicateTreatment(S::DuplicateTreatment(treatment));
        statistics.update();
        const Values &r = statistics.results();
        // The point and duplicate counts are the same for the seven treatments; a treatment
        // changes how many samples are considered, not how many rows are counted.
        QCOMPARE(r[S::NumTotalPoints], 7.0);
        QCOMPARE(r[S::NumIntervalPoints], 7.0);
        // Two depths are duplicated, while NumDuplicates counts the surplus rows: one at 110 plus
        // two at 130 makes 3.
        QCOMPARE(r[S::NumDuplicatedSamples], 2.0);
        QCOMPARE(r[S::NumDuplicates], 3.0);
        QCOMPARE(r[S::NumConsideredPoints], double(considered.size()));
        const Values got = sortedSamples(statistics);
        QCOMPARE(got.size(), considered.size());
        for (size_t i = 0; i < got.size(); ++i)
            QVERIFY2(near(got[i], considered[i]), qPrintable(QString::number(got[i])));
        QVERIFY(near(r[S::Mean], mean));
        QCOMPARE(r[S::IndexTop], 100.0);
        QCOMPARE(r[S::IndexBottom], 130.0);
        QCOMPARE(statistics.duplicateGroups().size(), 2);
        // Members are zero-based row numbers, not depths.
        QCOMPARE(statistics.duplicateGroups()[1].members, (QList<int>{4, 5, 6}));
    }

    // Checks which row stands for a run when some of its members are NA. With rows 1, 2 and 4 set
    // to NA the 110 run has nothing left, and the 130 run still has 12 and 11.8.
    void representative()
    {
        Values values = d7Values;
        values[4] = tstNa;
        values[1] = tstNa;
        values[2] = tstNa;
        TstStatsModel model(PdmIndex::NumericKind, d7Depths, values);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        statistics.setDuplicateTreatment(S::FirstValue);
        statistics.update();
        const QList<PdmxuDuplicateGroup> &groups = statistics.duplicateGroups();
        QCOMPARE(groups.size(), 2);
        // Every member of the 110 run is NA: no representative, every row left out.
        QCOMPARE(groups[0].firstConsideredRow, -1);
        // The first considered member of the 130 run stands for it, not its first row.
        QCOMPARE(groups[1].firstConsideredRow, 5);
        QCOMPARE(groups[1].mergedValue, 12.0);
        QCOMPARE(statistics.results()[S::NumNaPoints], 3.0);
        // Rows 0, 3 and 5 remain. 11.8 at row 6 is a good value but is dropped, since row 5
        // already stands for its run.
        QCOMPARE(sortedSamples(statistics), (Values{10, 12, 20}));
    }

    void groupsOnlyConsecutiveRows()
    {
        // The two middle depths differ by 1e-10. Typed limits do accept such a difference, as the
        // tolerance row of rowRange_data() shows, so the two comparisons must not be merged into
        // one.
        TstStatsModel model(PdmIndex::NumericKind, {100, 110, 110.0000000001, 120}, {1, 2, 3, 4});
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        // Equal means exactly equal for grouping.
        QCOMPARE(statistics.duplicateGroups().size(), 0);
        // Depth 100 occurs twice but with 110 between, so the equal depths are not neighbours and
        // form no run.
        TstStatsModel apart(PdmIndex::NumericKind, {100, 110, 100}, {1, 2, 3});
        S second(apart.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        QCOMPARE(second.duplicateGroups().size(), 0);
    }

    void invalidAndNa()
    {
        // Row 1 is both NA and invalid and is counted under both headings: 2 invalid, 1 NA and 2
        // considered add up to 5 for four rows. The counters are therefore no partition of the
        // interval.
        TstStatsModel model(PdmIndex::NumericKind, {100, 101, 102, 103}, {1, tstNa, 3, 4});
        model.gr()->setValid(1, false);
        model.gr()->setValid(2, false);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        // Bound once and read again after later updates, so the checks below count on results()
        // returning a reference to storage that update() refills.
        const Values &r = statistics.results();
        QCOMPARE(r[S::NumInvalidPoints], 2.0);
        QCOMPARE(r[S::NumNaPoints], 1.0);
        QCOMPARE(r[S::NumConsideredPoints], 2.0);
        // Row 2 comes back with its value 3, while row 1 stays out because it is still NA.
        statistics.setUseInvalid(true);
        statistics.update();
        QCOMPARE(r[S::NumInvalidPoints], 0.0);
        QCOMPARE(r[S::NumNaPoints], 1.0);
        QCOMPARE(sortedSamples(statistics), (Values{1, 3, 4}));
        // An invalid index row keeps its curve value out too.
        statistics.setUseInvalid(false);
        // The curve value at row 3 is itself valid; its index entry makes it the third invalid
        // point, next to rows 1 and 2, and leaves row 0 as the one sample.
        model.indexVector()->setValid(3, false);
        statistics.update();
        QCOMPARE(r[S::NumInvalidPoints], 3.0);
        QCOMPARE(sortedSamples(statistics), (Values{1}));
    }

    // The expected rows are zero-based and inclusive. Accepted with -1 and -1 means a legal
    // interval that holds no row, which differs from a refused one, where the previous limits stay
    // in force.
    void rowRange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("topType");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        const int n = PdmIndex::NumericKind;
        const int q = PdmIndex::SequentialKind;
        const int i = PdmIndex::IntervalKind;
        const int u = S::UserLimit;
        QTest::newRow("numeric, a duplicated depth takes its whole run") << n << u << 110.0 << 110.0 << true << 1 << 2;
        QTest::newRow("numeric, run of three at both limits") << n << u << 130.0 << 130.0 << true << 4 << 6;
        QTest::newRow("numeric, from a run to a run") << n << u << 110.0 << 130.0 << true << 1 << 6;
        QTest::newRow("numeric, within tolerance") << n << u << 110.0000000001 << 129.9999999999 << true << 1 << 6;
        QTest::newRow("numeric, between samples") << n << u << 115.0 << 116.0 << true << -1 << -1;
        QTest::newRow("numeric, top below bottom refused") << n << u << 120.0 << 110.0 << false << 0 << 6;
        // The marker's depth is passed as the number: 105 to 125 takes in 110, 110 and 120, which
        // are rows 1 to 3.
        QTest::newRow("numeric, marker depth") << n << int(S::MarkerLimit) << 105.0 << 125.0 << true << 1 << 3;
        QTest::newRow("sequential, whole rows") << q << u << 2.0 << 5.0 << true << 2 << 5;
        QTest::newRow("sequential, part of a row refused") << q << u << 2.5 << 5.0 << false << 0 << 6;
        // A bottom beyond the last row is cut back to row 6 rather than refused, and the next case
        // does the same for a negative top.
        QTest::newRow("sequential, bottom past the end") << q << u << 2.0 << 99.0 << true << 2 << 6;
        QTest::newRow("sequential, negative top") << q << u << -3.0 << 1.0 << true << 0 << 1;
        QTest::newRow("sequential, marker refused") << q << int(S::MarkerLimit) << 2.0 << 5.0 << false << 0 << 6;
        QTest::newRow("sequential, layer refused") << q << int(S::LayerLimit) << 2.0 << 5.0 << false << 0 << 6;
        // The intervals are 0-10, 10-20 and 20-30. Limits 10 to 20 touch the outer two at one
        // depth each, and sharing a single boundary is not enough to be included.
        QTest::newRow("interval, touching intervals stay out") << i << u << 10.0 << 20.0 << true << 1 << 1;
        // A limit pair of zero length still selects the interval that contains it, here 10-20.
        QTest::newRow("interval, one depth") << i << u << 15.0 << 15.0 << true << 1 << 1;
        QTest::newRow("interval, partly overlapping") << i << u << 5.0 << 25.0 << true << 0 << 2;
    }

    void rowRange()
    {
        QFETCH(int, kind);
        QFETCH(int, topType);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(bool, accepted);
        QFETCH(int, first);
        QFETCH(int, last);
        const bool interval = kind == PdmIndex::IntervalKind;
        // The bases are passed for the three kinds alike, but the model reads them for an interval
        // index alone, so their length needs to match just the three-row case.
        TstStatsModel model(PdmIndex::IndexKind(kind), interval ? Values{0, 10, 20} : d7Depths,
                            interval ? Values{1, 2, 3} : d7Values, QStringLiteral("m"), true, {10, 20, 30});
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        QSignalSpy updates(&statistics, &S::dataUpdated);
        QCOMPARE(statistics.setInterval(S::LimitType(topType), top, QString(), S::LimitType(topType), bottom,
                                        QString()),
                 accepted);
        // An accepted interval recalculates and signals once within setInterval(), so no update()
        // is needed; a refused one must not signal.
        QCOMPARE(updates.count(), accepted ? 1 : 0);
        if (!accepted) {
            // A refusal leaves the object as constructed, with the limits at the curve's ends. The
            // last row is then that of the whole curve.
            QCOMPARE(statistics.topType(), S::CurveLimit);
            last = interval ? 2 : 6;
        }
        QCOMPARE(statistics.firstRow(), first);
        QCOMPARE(statistics.lastRow(), last);
        if (first == -1) {
            // With no row in the interval, counts are 0 while statistics such as the mean become
            // the curve's NA value.
            QCOMPARE(statistics.results()[S::NumIntervalPoints], 0.0);
            QCOMPARE(statistics.results()[S::Mean], tstNa);
        }
        // For an interval index the reported top comes from the interval's top and the bottom from
        // its base, so a single row gives 10 and 20 instead of one depth twice.
        if (interval && accepted && first == 1) {
            QCOMPARE(statistics.results()[S::IndexTop], 10.0);
            QCOMPARE(statistics.results()[S::IndexBottom], 20.0);
            QCOMPARE(statistics.results()[S::NumIntervalPoints], 1.0);
        }
    }

    // A log stored upward (depths decreasing, as logged while pulling out): a typed, marker or
    // layer interval takes only its own rows, and its top is the shallower depth.
    void rowRangeUpward_data()
    {
        // The four depths run 103, 102, 101, 100 with values 1 to 4. Limits 101 to 102 therefore
        // pick rows 1 and 2, with a mean of (2 + 3) / 2 = 2.5.
        QTest::addColumn<Values>("depths");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("mean");
        const QVector<double> upward = pdmxuOpsUpwardDepths(103, 1, 4);
        const Values four(upward.cbegin(), upward.cend());
        // Reversed, the depths are 130 three times, 120, 110 twice and 100, so limits 110 to 130
        // take rows 0 to 5 and leave out just the last row.
        const Values d7Upward(d7Depths.rbegin(), d7Depths.rend());
        QTest::newRow("typed limits") << four << int(S::UserLimit) << 101.0 << 102.0 << 1 << 2 << 2.5;
        QTest::newRow("marker depths") << four << int(S::MarkerLimit) << 99.5 << 101.5 << 2 << 3 << 3.5;
        QTest::newRow("layer depths at samples") << four << int(S::LayerLimit) << 101.0 << 103.0 << 0 << 2 << 2.0;
        QTest::newRow("whole curve") << four << int(S::CurveLimit) << 0.0 << 0.0 << 0 << 3 << 2.5;
        QTest::newRow("between samples") << four << int(S::UserLimit) << 101.2 << 101.8 << -1 << -1 << tstNa;
        QTest::newRow("beyond both ends") << four << int(S::UserLimit) << 90.0 << 110.0 << 0 << 3 << 2.5;
        // Duplicated depths at both limits take their whole runs, as in an index stored downward.
        QTest::newRow("runs at both limits") << d7Upward << int(S::UserLimit) << 110.0 << 130.0 << 0 << 5 << 88.3 / 6;
    }

    void rowRangeUpward()
    {
        QFETCH(Values, depths);
        QFETCH(int, type);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(double, mean);
        // The number of depths tells the two data sets apart. The seven values are d7Values
        // reversed, so depth and value stay paired as in the downward log.
        const Values values = depths.size() == 4 ? Values{1, 2, 3, 4} : Values{11.8, 12, 12.5, 20, 17, 15, 10};
        TstStatsModel model(PdmIndex::NumericKind, depths, values);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        // The top limit is the smaller depth although it lies at the larger row number; passing
        // the limits in row order would give a top below the bottom.
        QVERIFY(statistics.setInterval(S::LimitType(type), top, QString(), S::LimitType(type), bottom, QString()));
        QCOMPARE(statistics.firstRow(), first);
        QCOMPARE(statistics.lastRow(), last);
        const Values &r = statistics.results();
        QCOMPARE(r[S::NumIntervalPoints], first == -1 ? 0.0 : double(last - first + 1));
        QVERIFY2(near(r[S::Mean], mean), qPrintable(QString::number(r[S::Mean], 'g', 17)));
        if (first != -1) {
            // The first row holds the deeper sample in an upward log, so the expected limits come
            // from the smaller and larger of the two depths and not from row order.
            QCOMPARE(r[S::IndexTop], std::min(depths[size_t(first)], depths[size_t(last)]));
            QCOMPARE(r[S::IndexBottom], std::max(depths[size_t(first)], depths[size_t(last)]));
        }
    }

    // Runs six kinds of limits against the shapes supplied by the fixture, so a shape added there
    // is covered here without a change to this table.
    void nullDepthAtAnEnd_data()
    {
        QTest::addColumn<PdmxuOpsNullEnd>("shape");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("shallowest"); // the depths counted, 0 for none
        QTest::addColumn<double>("deepest");
        for (const PdmxuOpsNullEnd &shape : pdmxuOpsNullEnds()) {
            const QString name = shape.name();
            QTest::addRow("%s, typed limits", qPrintable(name)) << shape << int(S::UserLimit) << 101.0 << 102.0 << 101.0 << 102.0;
            QTest::addRow("%s, marker depths", qPrintable(name)) << shape << int(S::MarkerLimit) << 99.5 << 101.5 << 100.0 << 101.0;
            QTest::addRow("%s, layer depths", qPrintable(name)) << shape << int(S::LayerLimit) << 101.0 << 103.0 << 101.0 << 103.0;
            // These limits reach past both ends of the log, yet the reported limits are the
            // outermost real depths, 100 and 103.
            QTest::addRow("%s, beyond both ends", qPrintable(name)) << shape << int(S::UserLimit) << 90.0 << 110.0 << 100.0 << 103.0;
            QTest::addRow("%s, whole curve", qPrintable(name)) << shape << int(S::CurveLimit) << 0.0 << 0.0 << 100.0 << 103.0;
            QTest::addRow("%s, between samples", qPrintable(name)) << shape << int(S::UserLimit) << 101.2 << 101.8 << 0.0 << 0.0;
        }
    }

    // Depths 100..103 m (values 1..4) with a row without a depth (-999.25, value 50) at an end:
    // the rows of the limits' depths and no others; the null row never bounds or counts.
    void nullDepthAtAnEnd()
    {
        QFETCH(PdmxuOpsNullEnd, shape);
        QFETCH(int, type);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, shallowest);
        QFETCH(double, deepest);
        PdmxuOpsFixture f;
        const PdmSharedCurveGroup g =
            f.group(f.well(QStringLiteral("W1")), QStringLiteral("R"), shape.depths({100, 101, 102, 103}),
                    QStringLiteral("m"), true);
        // The depthless row carries 50, far from 1 to 4, so counting it by mistake would shift the
        // mean clearly: for 101 to 102 from 2.5 to about 18.3.
        const PdmSharedCurve curve = f.numeric(g, QStringLiteral("GR"), shape.rows({1, 2, 3, 4}, 50),
                                               QStringLiteral("gAPI"), true, tstNa);
        S statistics(curve, PdmDepthVisualizationMode(), Unit(), Unit());
        QVERIFY(statistics.setInterval(S::LimitType(type), top, QString(), S::LimitType(type), bottom, QString()));
        const Values &r = statistics.results();
        // Values 1..4 stand at 100..103 m.
        double count = 0.0;
        double sum = 0.0;
        // Recomputes the expected count and sum from the depths alone, as the value at a depth is
        // depth - 99. For 101 to 102 this adds 2 and 3. A shallowest depth of 0 keeps the loop
        // from running, which gives the empty case.
        for (double depth = shallowest; shallowest > 0.0 && depth <= deepest; depth += 1.0) {
            ++count;
            sum += depth - 99.0;
        }
        QCOMPARE(r[S::NumIntervalPoints], count);
        QCOMPARE(r[S::NumConsideredPoints], count);
        QCOMPARE(r[S::NumDuplicatedSamples], 0.0);
        if (count == 0.0) {
            QCOMPARE(statistics.firstRow(), -1);
            return;
        }
        QVERIFY2(near(r[S::Mean], sum / count), qPrintable(QString::number(r[S::Mean], 'g', 17)));
        QCOMPARE(r[S::IndexTop], shallowest);
        QCOMPARE(r[S::IndexBottom], deepest);
        // For the whole curve this test leaves the row limits unchecked and judges by counts, mean
        // and depths.
        if (type != S::CurveLimit) {
            // The rows of the shallowest and deepest depths, in stored order.
            const QVector<double> rows = shape.rows({100, 101, 102, 103}, 0);
            // The rows vector holds the depths as stored, with 0 in the depthless row, so
            // indexOf() returns the stored row of a depth. Taking the smaller and larger row
            // covers logs stored in either direction.
            const int a = int(rows.indexOf(shallowest));
            const int b = int(rows.indexOf(deepest));
            QCOMPARE(statistics.firstRow(), std::min(a, b));
            QCOMPARE(statistics.lastRow(), std::max(a, b));
        }
    }

    void nullIntervals_data()
    {
        QTest::addColumn<PdmxuOpsNullInterval>("shape");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("indexTop");
        QTest::addColumn<double>("indexBottom");
        for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals()) {
            const QString name = shape.name();
            QTest::addRow("%s, limits 101-102", qPrintable(name))
                << shape << int(S::UserLimit) << 101.0 << 102.0 << 1.0 << 20.0 << 101.0 << 102.0;
            QTest::addRow("%s, whole curve", qPrintable(name))
                << shape << int(S::CurveLimit) << 0.0 << 0.0 << 3.0 << 20.0 << 100.0 << 103.0;
            // The limits are wide enough to contain -999.25 as a plain number, so a null compared
            // like a depth would be let in. The count must stay at 3 and the depths at 100 to 103.
            QTest::addRow("%s, beyond both ends", qPrintable(name))
                << shape << int(S::UserLimit) << -2000.0 << 2000.0 << 3.0 << 20.0 << 100.0 << 103.0;
        }
    }

    // An interval whose top or base is the null has no depth: it is counted nowhere and bounds
    // nothing, whatever the limits.
    void nullIntervals()
    {
        QFETCH(PdmxuOpsNullInterval, shape);
        QFETCH(int, type);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, count);
        QFETCH(double, mean);
        QFETCH(double, indexTop);
        QFETCH(double, indexBottom);
        PdmxuOpsFixture f;
        const PdmSharedCurveGroup g = f.intervalGroup(f.well(QStringLiteral("W1")), QStringLiteral("C"), shape.tops(),
                                                      shape.bases(), QStringLiteral("m"), true);
        const PdmSharedCurve curve =
            f.numeric(g, QStringLiteral("POR"), shape.values(), QStringLiteral("v/v"), true, tstNa);
        S statistics(curve, PdmDepthVisualizationMode(), Unit(), Unit());
        // Averaging duplicates makes a wrongly formed run visible, because its rows would be
        // merged and the duplicate and considered counts would change.
        statistics.setDuplicateTreatment(S::MeanValue);
        QVERIFY(statistics.setInterval(S::LimitType(type), top, QString(), S::LimitType(type), bottom, QString()));
        const Values &r = statistics.results();
        QCOMPARE(r[S::NumIntervalPoints], count);
        QCOMPARE(r[S::NumConsideredPoints], count);
        QCOMPARE(r[S::NumDuplicatedSamples], 0.0);
        QCOMPARE(r[S::Mean], mean);
        QCOMPARE(r[S::IndexTop], indexTop);
        QCOMPARE(r[S::IndexBottom], indexBottom);
    }

    // Two rows without a depth together are no duplicated sample.
    void nullDepthsAreNoDuplicates()
    {
        // The two null rows are neighbours with exactly equal index values, which is what
        // otherwise makes a run. They must be left out before grouping, so two interval points
        // remain and the bottom is 101.
        PdmxuOpsFixture f;
        const PdmSharedCurveGroup g = f.group(f.well(QStringLiteral("W1")), QStringLiteral("R"),
                                              {100, 101, tstNa, tstNa}, QStringLiteral("m"), true);
        const PdmSharedCurve curve = f.numeric(g, QStringLiteral("GR"), {1, 2, 3, 4}, QStringLiteral("gAPI"), true, tstNa);
        S statistics(curve, PdmDepthVisualizationMode(), Unit(), Unit());
        statistics.setDuplicateTreatment(S::MeanValue);
        QVERIFY(statistics.setInterval(S::CurveLimit, 0, QString(), S::CurveLimit, 0, QString()));
        QCOMPARE(statistics.results()[S::NumDuplicatedSamples], 0.0);
        QCOMPARE(statistics.results()[S::NumIntervalPoints], 2.0);
        QCOMPARE(statistics.results()[S::IndexBottom], 101.0);
    }

    // No considered row: no statistic, whether or not the curve has an NA value.
    void noConsideredRow_data()
    {
        QTest::addColumn<bool>("hasNa");
        QTest::newRow("with NA") << true;
        QTest::newRow("without NA") << false;
    }

    void noConsideredRow()
    {
        QFETCH(bool, hasNa);
        // Row 0 holds -999.25 and row 1 is about to be made invalid. Without an NA value row 0
        // would count as a real sample, so it is made invalid as well.
        TstStatsModel model(PdmIndex::NumericKind, {100, 101}, {tstNa, 5}, QStringLiteral("m"), hasNa);
        model.gr()->setValid(1, false);
        if (!hasNa)
            model.gr()->setValid(0, false);
        // The display unit differs from the curve's, so the NA value is asked for with conversion
        // on. It has to come back as -999.25; converted from metres it would read about -3278.4.
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit(QStringLiteral("ft")));
        QVERIFY(!statistics.hasStatistics());
        // Both rows lie within the interval and are counted there, even though neither is
        // considered.
        QCOMPARE(statistics.results()[S::NumIntervalPoints], 2.0);
        QCOMPARE(statistics.results()[S::NumOutliers], 0.0);
        // Walks the enum by number, so the statistics without a value must stay contiguous from
        // MinValue to Percentile99NoOutliers.
        for (int s = S::MinValue; s <= S::Percentile99NoOutliers; ++s) {
            const double v = statistics.value(S::Statistic(s), true);
            if (hasNa)
                QCOMPARE(v, tstNa);
            else
                QVERIFY(std::isnan(v));
            // The text is empty in both cases; neither the NA number nor a NaN is shown to the
            // user.
            QCOMPARE(statistics.valueText(S::Statistic(s), true, true), QString());
        }
        std::vector<double> starts;
        std::vector<int> counts;
        statistics.histogram(0.0, 1.0, 3, true, starts, counts, false);
        QVERIFY(counts.empty());
        std::vector<double> box, mild, extreme;
        statistics.boxplot(true, box, mild, extreme, false);
        QVERIFY(box.empty());
    }

    void emptyCurve()
    {
        // No rows at all: construction must cope, the first row is -1 as for an empty interval,
        // and the index top has no text.
        TstStatsModel model(PdmIndex::NumericKind, {}, {});
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        QCOMPARE(statistics.results()[S::NumTotalPoints], 0.0);
        QCOMPARE(statistics.firstRow(), -1);
        QVERIFY(statistics.duplicateGroups().isEmpty());
        QCOMPARE(statistics.valueText(S::IndexTop, true, true), QString());
    }

    void textCurveHasNoAccess()
    {
        // The text curve joins a group that already has a numeric one, so the refusal depends on
        // the type of the curve and not on the group.
        TstStatsModel model(PdmIndex::NumericKind, {100}, {1});
        PdmSharedCurve text = model.dm.createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("LITO"), &model.dm));
        text->loadData(nullptr);
        model.group->addCurve(text, model.group);
        S statistics(text, PdmDepthVisualizationMode(), Unit(), Unit());
        QVERIFY(!statistics.curve());
        QVERIFY(!statistics.curveGroup());
        QVERIFY(!statistics.setInterval(S::UserLimit, 0, QString(), S::UserLimit, 1, QString()));
        QSignalSpy updates(&statistics, &S::dataUpdated);
        // The object stays usable without a curve: update() still signals once, so listeners are
        // told even when there is nothing to show.
        statistics.update();
        QCOMPARE(updates.count(), 1);
    }

    // One recalculation per change of the curve or of the index, also once the group has a
    // new index; the old index is no longer followed.
    void followsTheModel()
    {
        TstStatsModel model(PdmIndex::NumericKind, d7Depths, d7Values);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        QSignalSpy updates(&statistics, &S::dataUpdated);
        // No update() call follows; the change of one value must trigger the recalculation through
        // the model's own signals, and exactly once.
        model.gr()->replace(0, 30.0);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(statistics.results()[S::MaxValue], 30.0);
        model.indexVector()->replace(0, 90.0);
        QCOMPARE(updates.count(), 2);
        QCOMPARE(statistics.topValue(), 90.0);
        QCOMPARE(statistics.results()[S::IndexTop], 90.0);

        // Keeps the old index alive after the group lets go of it, so that it can be changed at
        // the end to see whether anything still listens.
        PdmSharedIndex old = model.index;
        auto *replacement = new PdmNumericIndex(QStringLiteral("DEPT2"), &model.dm);
        PdmSharedIndex index = model.dm.createShared<PdmIndex>(replacement);
        index->loadData(nullptr);
        replacement->setUnit(Unit(QStringLiteral("m")));
        // Filled with 1000 to 1006 before it is handed to the group, so the new index already has
        // seven rows to match the curve.
        for (int row = 0; row < 7; ++row)
            replacement->dataVector()->append(1000.0 + row);
        updates.clear();
        QVERIFY(model.group->setIndex(index, model.group));
        // The number of signals during the exchange is left open. The exact count is checked on
        // the next edit, where a double connection would show as 2.
        QVERIFY(updates.count() >= 1);
        QCOMPARE(statistics.results()[S::IndexTop], 1000.0);
        QCOMPARE(statistics.duplicateGroups().size(), 0);
        updates.clear();
        replacement->dataVector()->replace(6, 2000.0);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(statistics.bottomValue(), 2000.0);
        updates.clear();
        static_cast<PdmNumericIndex *>(old.data())->dataVector()->replace(1, 95.0);
        QCOMPARE(updates.count(), 0);
    }

    void userValueSurvivesWhileMembersStay()
    {
        TstStatsModel model(PdmIndex::NumericKind, d7Depths, d7Values);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit(), 0, nullptr, false);
        statistics.setDuplicateTreatment(S::UserValue);
        QVERIFY(statistics.setInterval(S::CurveLimit, 0, QString(), S::CurveLimit, 0, QString()));
        // Written straight into the stored group, without an update(). The next model change
        // recalculates and has to keep the 50, since the run still consists of rows 1 and 2.
        statistics.duplicateGroups()[0].mergedValue = 50.0;
        model.gr()->replace(0, 11.0);
        QCOMPARE(statistics.duplicateGroups()[0].mergedValue, 50.0);
        // Expects the samples in ascending order: 11, 12.1, 20, 50. In row order the last would be
        // 12.1, from the 130 run.
        QVERIFY(statistics.samples().back() == 50.0);
        // A new member ends the run's user value.
        model.indexVector()->replace(3, 110.0);
        QCOMPARE(statistics.duplicateGroups()[0].members, (QList<int>{1, 2, 3}));
        QVERIFY(near(statistics.duplicateGroups()[0].mergedValue, (15.0 + 17.0 + 20.0) / 3.0));
    }

    void outliers()
    {
        Values depths;
        Values values;
        for (int i = 1; i <= 10; ++i) {
            depths.push_back(i);
            values.push_back(i);
        }
        // One value far above 1 to 10 gives a single outlier, so the figures without outliers can
        // be worked out on ten evenly spaced values.
        depths.push_back(11);
        values.push_back(100);
        TstStatsModel model(PdmIndex::NumericKind, depths, values);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        statistics.setOutlierMode(S::Iqr, 0.0);
        statistics.update();
        QCOMPARE(statistics.results()[S::NumOutliers], 1.0);
        QCOMPARE(statistics.results()[S::MaxValue], 100.0);
        QCOMPARE(statistics.results()[S::MaxValueNoOutliers], 10.0);
        // Quartiles interpolate at position p * (n + 1). With n = 10 the first lies at 2.75 and
        // the third at 8.25, and since the values equal their positions the range is 5.5.
        QCOMPARE(statistics.results()[S::Quartile1NoOutliers], 2.75);
        QCOMPARE(statistics.results()[S::InterQuartileRangeNoOutliers], 5.5);
        // The squared deviations of 1 to 10 sum to 82.5, divided by n - 1 = 9, which gives 55 / 6.
        // Dividing by n would give 8.25.
        QVERIFY(near(statistics.results()[S::StdDeviationNoOutliers], std::sqrt(55.0 / 6.0)));
    }

    // Spreads convert by the scale of the units only: an offset would enter them otherwise.
    void displayUnits_data()
    {
        QTest::addColumn<QString>("curveUnit");
        QTest::addColumn<QString>("displayUnit");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("shown");
        QTest::newRow("degC to degF") << "degC" << "degF" << 1.8 << 32.0 << "degF";
        QTest::newRow("m to ft") << "m" << "ft" << 1.0 / 0.3048 << 0.0 << "ft";
        // Length cannot be converted to time, so the values stay as they are and the unit shown
        // falls back to the curve's own.
        QTest::newRow("no conversion to s") << "m" << "s" << 1.0 << 0.0 << "m";
        QTest::newRow("no display unit") << "m" << "" << 1.0 << 0.0 << "m";
    }

    void displayUnits()
    {
        QFETCH(QString, curveUnit);
        QFETCH(QString, displayUnit);
        QFETCH(double, scale);
        QFETCH(double, offset);
        QFETCH(QString, shown);
        // Mean 20, standard deviation 10.
        TstStatsModel model(PdmIndex::NumericKind, {1, 2, 3}, {10, 20, 30}, curveUnit);
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(),
                     displayUnit.isEmpty() ? Unit() : Unit(displayUnit));
        QString unit;
        // The two flags start with the opposite of what is expected, so the checks prove that
        // value() writes both of them.
        bool isCurve = false;
        bool isIndex = true;
        // From degC to degF a deviation of 10 becomes 18; with the offset it would wrongly be 50.
        // The mean below does take the offset: 20 becomes 68.
        QVERIFY(near(statistics.value(S::StdDeviation, true, &unit, &isCurve, &isIndex), 10.0 * scale));
        QCOMPARE(unit, shown);
        QVERIFY(isCurve);
        QVERIFY(!isIndex);
        QVERIFY(near(statistics.value(S::Mean, true, &unit), 20.0 * scale + offset));
        QVERIFY(near(statistics.value(S::InterQuartileRange, true), 20.0 * scale));
        QVERIFY(near(statistics.value(S::MedianAbsDeviation, true), 10.0 * scale));
        // Variance is in squared units, so the scale enters twice: 100 * 1.8 * 1.8 = 324.
        QVERIFY(near(statistics.value(S::Variance, true, &unit), 100.0 * scale * scale));
        QCOMPARE(unit, QStringLiteral("(%1)^2").arg(shown));
        QCOMPARE(statistics.unitName(), shown);
        // Without convert the curve's own unit.
        QCOMPARE(statistics.value(S::Mean, false, &unit), 20.0);
        QCOMPARE(unit, curveUnit);
        // Counts have no unit and are not converted; the unit string must be cleared, not left at
        // the value from the call before.
        QCOMPARE(statistics.value(S::NumTotalPoints, true, &unit), 3.0);
        QCOMPARE(unit, QString());
    }

    // The histogram and box plot convert on their own: the curve keeps its work unit.
    void chartsLeaveTheCurveAlone()
    {
        TstStatsModel model(PdmIndex::NumericKind, {1, 2, 3}, {10, 20, 30});
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit(QStringLiteral("cm")));
        const Unit workBefore = model.gr()->dataHandle().data()->vector()->workUnit();
        std::vector<double> starts;
        std::vector<int> counts;
        // Start and width are given in the curve's unit, metres, while the returned starts are in
        // centimetres. The bins begin at 10 and 20, and 30 falls on the closing edge of the last
        // bin, hence counts 1 and 2.
        statistics.histogram(10.0, 10.0, 2, true, starts, counts, false);
        QCOMPARE(starts, (std::vector<double>{1000.0, 2000.0}));
        QCOMPARE(counts, (std::vector<int>{1, 2}));
        std::vector<double> box, mild, extreme;
        statistics.boxplot(true, box, mild, extreme, false);
        // Five ascending numbers with the median in the middle. For three samples the quartiles
        // fall on the first and third, so the outer pairs are equal.
        QCOMPARE(box, (std::vector<double>{1000.0, 1000.0, 2000.0, 3000.0, 3000.0}));
        QCOMPARE(model.gr()->dataHandle().data()->vector()->workUnit(), workBefore);
        QCOMPARE(model.gr()->value(0), 10.0);
        statistics.histogram(10.0, 10.0, 2, false, starts, counts, false);
        QCOMPARE(starts, (std::vector<double>{10.0, 20.0}));
    }

    void texts()
    {
        TstStatsModel model(PdmIndex::NumericKind, {1000, 1001, 1002}, {2.3456, 2.35, 2.3544},
                            QStringLiteral("g/cm3"));
        S statistics(model.curve, PdmDepthVisualizationMode(), Unit(QStringLiteral("ft")), Unit());
        // The separator is global to the process, so the earlier one is remembered and restored
        // before the remaining checks and later tests.
        const char previous = PdmStyleUtils::decimalSeparator();
        PdmStyleUtils::setDecimalSeparator(',');
        // The mean is 7.05 / 3 = 2.35. Values are padded to four decimals, while the count further
        // down prints as a plain 3.
        QCOMPARE(statistics.valueText(S::Mean, true, true), QStringLiteral("2,3500 g/cm3"));
        QCOMPARE(statistics.valueText(S::IndexTop, false, true), QStringLiteral("1000,0000 m"));
        QCOMPARE(statistics.valueText(S::IndexTop, true, true), QStringLiteral("3280,8399 ft"));
        QCOMPARE(statistics.depthUnitName(), QStringLiteral("ft"));
        PdmStyleUtils::setDecimalSeparator(previous);
        QCOMPARE(statistics.valueText(S::NumTotalPoints, true, true), QStringLiteral("3"));

        // A sequential index needs no depths, hence the empty list. The bottom is the zero-based
        // number of the last row, 1233 for 1234 rows.
        TstStatsModel big(PdmIndex::SequentialKind, {}, Values(1234, 1.0));
        S counted(big.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        QCOMPARE(counted.valueText(S::NumTotalPoints, true, true), QStringLiteral("1234"));
        QCOMPARE(counted.valueText(S::IndexBottom, true, true), QStringLiteral("1233"));
        QString unit;
        QCOMPARE(counted.value(S::IndexBottom, true, &unit), 1233.0);
        QCOMPARE(unit, QString());
        QCOMPARE(counted.depthUnitName(), QString());
    }

    void countsInSixDigits()
    {
        TstStatsModel big(PdmIndex::SequentialKind, {}, {});
        // Adds the rows in one call instead of passing 1234567 values to the model, which would
        // replace them one at a time.
        big.group->addRows(0, 1234567, 1.0, QString());
        S counted(big.curve, PdmDepthVisualizationMode(), Unit(), Unit());
        // Counts are printed with six significant digits, so seven-digit numbers switch to
        // exponent form, while 1234 in texts() stays exact.
        QCOMPARE(counted.valueText(S::NumTotalPoints, true, true), QStringLiteral("1.23457e+06"));
    }

    void labels()
    {
        // The labels are user-visible text and are compared character for character, including the
        // double space in the outlier tip.
        QCOMPARE(S::statisticName(S::NumTotalPoints), QStringLiteral("Num. pontos total da curva"));
        QCOMPARE(S::statisticToolTip(S::NumOutliers),
                 QStringLiteral("Número de pontos considerados como outliers  no intervalo especificado."));
        QCOMPARE(S::statisticName(S::Variance), QStringLiteral("Variância"));
        QCOMPARE(S::statisticName(S::InterQuartileRangeNoOutliers), QStringLiteral("Ampl. inter-quartis (sem outliers)"));
        QCOMPARE(S::statisticToolTip(S::MedianAbsDeviationNoOutliers),
                 QStringLiteral("Desvio absoluto da mediana dos valores da curva no intervalo especificado, "
                                "desconsiderando outliers."));
        QCOMPARE(S::statisticName(S::IndexBottom), QStringLiteral("Índice inferior"));
        QCOMPARE(S::statisticToolTip(S::IndexTop),
                 QStringLiteral("Valor da primeira entrada do índice no intervalo especificado."));
        QSet<QString> names;
        QSet<QString> tips;
        for (int s = 0; s < S::NumStatistics; ++s) {
            names << S::statisticName(S::Statistic(s));
            tips << S::statisticToolTip(S::Statistic(s));
        }
        // Sets drop repeats, so a size of 40 proves both that there are 40 statistics and that no
        // two share a name or a tip. Adding a statistic means changing these numbers.
        QCOMPARE(names.size(), 40);
        QCOMPARE(tips.size(), 40);
        // NumStatistics is the end marker of the enum, not a statistic, and gets an empty name.
        QCOMPARE(S::statisticName(S::NumStatistics), QString());
    }
};

QTEST_MAIN(TstPdmxuCurveStatistics)
#include "tst_pdmxuCurveStatistics.moc"
