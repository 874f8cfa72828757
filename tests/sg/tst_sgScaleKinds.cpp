// The data-driven, category and regular scales.
#include "sgAxe.h"
#include "sgFixedLabelScale.h"
#include "sgFixedScale.h"
#include "sgRegularLabelScale.h"
#include "sgRegularScale.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Works through the base class, so the regular, fixed and category scales are read by the same
// calls.
QList<double> tstMajorMarks(SgScale &s)
{
    QList<double> marks;
    const int n = s.numMajorMarks();
    for (int i = 0; i < n; ++i)
        marks << s.majorMark(i);
    return marks;
}

// formatValue takes the index of a mark, not its value: on a scale with step 2.5, index 1 gives
// "2.50". formatNumber is the one that takes a number.
QStringList tstLabels(SgScale &s)
{
    QStringList labels;
    const int n = s.numMajorMarks();
    for (int i = 0; i < n; ++i)
        labels << QString::fromStdString(s.formatValue(i));
    return labels;
}

// A million samples at x = i, all current, that give up as a stopped script does from sample
// stopAt on; counts the samples it was asked for.
const std::vector<double> &tstMillion(bool zeros)
{
    // Static because the sources are given bare pointers into these vectors. They are filled on
    // the first call and not resized afterwards, so the pointers stay valid for each later source.
    static std::vector<double> x, y(1000000, 0.0);
    if (x.empty())
        for (int i = 0; i < 1000000; ++i)
            x.push_back(i);
    return zeros ? y : x;
}

class TstStoppingPoints : public SgVectorDataSrc
{
public:
    explicit TstStoppingPoints(int stopAt)
        : SgVectorDataSrc("stopping", 1000000, tstMillion(false).data(), "", tstMillion(true).data(), "", false, 0, true),
          m_stopAt(stopAt)
    {
    }
    // Declares the whole range current, so the domain does not narrow a search and the stop is
    // left to values().
    bool currentDomainLimits(int *first, int *last) const override
    {
        *first = 0;
        *last = 999999;
        return true;
    }
    bool values(int i, double *x, double *y) const override
    {
        // Counted before the stop is tested, so refused requests are included in what the tests
        // limit.
        ++asked;
        // The last sample still answers. A look at both ends of the data therefore succeeds, and
        // the stop is met only among the samples between.
        if (i >= m_stopAt && i < 999999) {
            setExhausted();
            return false;
        }
        return SgVectorDataSrc::values(i, x, y);
    }
    mutable int asked = 0;

private:
    int m_stopAt;
};

} // namespace

class TstSgScaleKinds : public QObject
{
    Q_OBJECT
private slots:
    void regular_data();
    void regular();
    void regularEqualLimits_data();
    void regularEqualLimits();
    void regularDivisionsRefused();
    void regularLabels();
    void fixedScale_data();
    void fixedScale();
    void fixedScaleFollowsData();
    void fixedScaleEndsAtAStoppedSource();
    void axisMarksEndAtAStoppedSource();
    void categoryScale();
};

void TstSgScaleKinds::regular_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("divs");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QList<double>>("marks");
    QTest::addColumn<QStringList>("labels");
    // The plain step would be 9.4 / 4 = 2.35; it is rounded up to 2.5 and the marks start at 0, so
    // they enclose both limits. The upper limit 9.7 has one digit before the point, which leaves
    // two decimals.
    QTest::newRow("automatic, rounded step") << 0.3 << 9.7 << 4 << true << QList<double>{0, 2.5, 5, 7.5, 10}
                                             << QStringList{"0.00", "2.50", "5.00", "7.50", "10.00"};
    // "%3P": three significant digits of the upper limit.
    QTest::newRow("automatic 0..10 in 4") << 0.0 << 10.0 << 4 << true << QList<double>{0, 2.5, 5, 7.5, 10}
                                          << QStringList{"0.0", "2.5", "5.0", "7.5", "10.0"};
    // Without automatic mode the limits are divided as they are: 10 / 5 = 2.
    QTest::newRow("fixed, exact divisions") << 0.0 << 10.0 << 5 << false << QList<double>{0, 2, 4, 6, 8, 10}
                                            << QStringList{"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"};
}

void TstSgScaleKinds::regular()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, divs);
    QFETCH(bool, automatic);
    QFETCH(QList<double>, marks);
    QFETCH(QStringList, labels);
    SgRegularScale s(divs);
    s.setAutoMode(automatic);
    QVERIFY(s.setLimits(min, max));
    QVERIFY(!s.setLimits(min, max));
    QCOMPARE(tstMajorMarks(s), marks);
    QCOMPARE(tstLabels(s), labels);
    int first = -1;
    // The bounds 100..200 lie outside the limits of each row, yet the full set of divs + 1 marks
    // is reported from index 0. The caller can't rely on this scale to leave out marks beyond the
    // bounds.
    QCOMPARE(s.majorMarksBetween(100, 200, &first), divs + 1);
    QCOMPARE(first, 0);
    QCOMPARE(s.minorStep(), 0.0);
    QCOMPARE(s.numMinorMarks(), 0);
    QVERIFY(!s.log());
    QVERIFY(!s.setLog(true));
    QVERIFY(!s.log());
}

void TstSgScaleKinds::regularEqualLimits_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("5") << 5.0;
    QTest::newRow("0") << 0.0;
    QTest::newRow("-5") << -5.0;
}

void TstSgScaleKinds::regularEqualLimits()
{
    QFETCH(double, value);
    SgRegularScale s(4);
    s.setLimits(value, value);
    // Equal limits would divide to a step of 0. The scale has to widen them, so that its five
    // marks, 0 to 4, are finite and enclose the value, for zero and negative values too.
    QVERIFY(s.majorStep() > 0);
    QVERIFY(std::isfinite(s.majorMark(4)));
    QVERIFY(s.majorMark(0) <= value && s.majorMark(4) >= value);
}

void TstSgScaleKinds::regularDivisionsRefused()
{
    // The constructor raises 0 divisions to 1, while setNumDivs refuses a bad count and keeps the
    // old one. Either way there is at least one division to divide by.
    SgRegularScale none(0);
    QCOMPARE(none.numDivs(), 1);
    SgRegularScale s(4);
    QVERIFY(!s.setNumDivs(0));
    QVERIFY(!s.setNumDivs(-3));
    QCOMPARE(s.numDivs(), 4);
    QVERIFY(s.setNumDivs(2));
    QCOMPARE(s.numMajorMarks(), 3);
}

void TstSgScaleKinds::regularLabels()
{
    SgRegularLabelScale s({"x", "y"});
    // Two labels make three divisions and so four marks; the labels sit on the inner marks 1 and
    // 2, and both ends stay blank.
    QCOMPARE(s.numDivs(), 3);
    QVERIFY(!s.autoMode());
    s.setLimits(0, 3);
    QCOMPARE(tstMajorMarks(s), (QList<double>{0, 1, 2, 3}));
    QCOMPARE(tstLabels(s), (QStringList{"", "x", "y", ""}));
    // An index past the last mark gives empty text. So does formatNumber below, since the labels
    // belong to mark indices and not to numbers.
    QCOMPARE(QString::fromStdString(s.formatValue(7)), QString());
    QCOMPARE(QString::fromStdString(s.formatNumber(1)), QString());
    s.setLabels({"a", "b", "c"});
    QCOMPARE(s.numDivs(), 4);
}

void TstSgScaleKinds::fixedScale_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("marks");
    // Marks are the source's own x values inside the limits: 1 is left out, and 8, which equals
    // the limit, is kept.
    QTest::newRow("increasing") << 1.5 << 8.0 << QList<double>{2, 4, 8};
    QTest::newRow("inverted") << 8.0 << 1.5 << QList<double>{8, 4, 2};
    QTest::newRow("no item inside") << 4.5 << 7.5 << QList<double>{};
    QTest::newRow("beyond the items") << 9.0 << 20.0 << QList<double>{};
}

void TstSgScaleKinds::fixedScale()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, marks);
    const std::vector<double> x{1, 2, 4, 8}, y{0, 0, 0, 0};
    auto *src = new SgVectorDataSrc("src", 4, x.data(), "", y.data(), "", false, 0, true);
    // With true the scale takes over the source, which is why it is created with new and not
    // deleted here. The tests that pass false keep theirs on the stack.
    SgFixedScale s(src, true);
    s.setLimits(min, max);
    QCOMPARE(tstMajorMarks(s), marks);
    QCOMPARE(s.majorStep(), 0.0);
    int first = -1;
    QCOMPARE(s.majorMarksBetween(0, 100, &first), int(marks.size()));
    QCOMPARE(first, 0);
    // The minor marks stay those of the numeric scale.
    QVERIFY(s.numMinorMarks() > 0);
}

void TstSgScaleKinds::fixedScaleFollowsData()
{
    std::vector<double> xs{1, 2, 4, 8}, ys{0, 0, 0, 0};
    // Built on the vectors' addresses, not on their data, so the source can follow a change of
    // both contents and length.
    SgVectorDataSrc src("src", &xs, "", &ys, "", false, false, false, 0, true);
    SgFixedScale s(&src, false);
    s.setLimits(1.5, 8);
    QCOMPARE(s.numMajorMarks(), 3);
    xs = {2, 3, 4, 5, 6};
    ys.assign(5, 0);
    // Both vectors have their new length of 5 before the source is told. After that the scale must
    // count afresh: 2 to 6 all lie within 1.5..8, which makes 5 marks.
    src.dataChanged();
    QCOMPARE(s.numMajorMarks(), 5);
}

// Its marks' search ends where a stopped script's source answers nothing more.
void TstSgScaleKinds::fixedScaleEndsAtAStoppedSource()
{
    TstStoppingPoints src(5);
    SgFixedScale s(&src, false);
    // The limits lie at the far end, so the search needs samples well past the fifth, where the
    // source has stopped answering.
    s.setLimits(999990, 1000000);
    // Cleared after setLimits so that just the requests made for the marks are counted.
    src.asked = 0;
    const int marks = s.numMajorMarks();
    QVERIFY2(src.asked <= 12, qPrintable(QString::number(src.asked)));
    QVERIFY(src.exhausted());
    // A search cut short yields no marks, not a range guessed from the samples it did get.
    QCOMPARE(marks, 0);
}

// An axis over a fixed scale of a million marks stops drawing them where the scale's source
// stops answering.
void TstSgScaleKinds::axisMarksEndAtAStoppedSource()
{
    TstStoppingPoints src(50);
    // The source is not owned by the scale and is declared before the axis, so it outlives it.
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "", nullptr, new SgFixedScale(&src, false));
    axe.setAutoMode(false);
    // Set by hand to span the whole source, which makes each of the million samples a mark to
    // draw.
    axe.setLimits(0, 999999);
    SgTestCanvas canvas(200, 60, 0, 999999, 0, 1);
    src.asked = 0;
    axe.draw(canvas.painter.get());
    QVERIFY(src.exhausted());
    // The source stops at sample 50; the bound leaves room for the searches before drawing, yet
    // stays far below a million.
    QVERIFY2(src.asked < 1000, qPrintable(QString::number(src.asked)));
}

void TstSgScaleKinds::categoryScale()
{
    SgFixedLabelScale s({"a", "b\nlonger"});
    s.setLimits(0, 3);
    QCOMPARE(tstMajorMarks(s), (QList<double>{0, 1, 2, 3}));
    QCOMPARE(tstLabels(s), (QStringList{"", "a", "b\nlonger", ""}));
    // A label is measured line by line: the widest line of "b\nlonger" is "longer", not the whole
    // text.
    QCOMPARE(QString::fromStdString(s.maxFormatValue()), QString("longer"));
    QCOMPARE(QString::fromStdString(s.formatNumber(1)), QString());
    int first = -1;
    // Bounds before the first mark start the range at mark 0.
    QCOMPARE(s.majorMarksBetween(-2, 1, &first), 2);
    QCOMPARE(first, 0);
    // The widest line only grows.
    s.setLabels({"c"});
    s.setLimits(0, 2);
    QCOMPARE(QString::fromStdString(s.maxFormatValue()), QString("longer"));
}

QTEST_MAIN(TstSgScaleKinds)
#include "tst_sgScaleKinds.moc"
