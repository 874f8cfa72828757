// Turning the row classes of a classified track into depth intervals: runs, separators above,
// between and below, and the last row.
#include "liImageOps.h"

#include <QTest>

typedef QList<QList<double>> TstIntervals; // (top, base, class)
Q_DECLARE_METATYPE(TstIntervals)

class TstLiIntervals : public QObject
{
    Q_OBJECT

private slots:
    void rowIntervals_data();
    void rowIntervals();
};

void TstLiIntervals::rowIntervals_data()
{
    QTest::addColumn<LiRowClasses>("rows");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<TstIntervals>("expected");
    {
        // 1001 rows between 1000 and 2000: one depth unit per row.
        LiRowClasses rows(1001, 1);
        std::fill(rows.begin(), rows.begin() + 10, 0);
        QTest::newRow("run of rows 0 to 9") << rows << 1000.0 << 2000.0
                                            << TstIntervals{{1000, 1010, 0}, {1010, 2000, 1}};
    }
    QTest::newRow("one row") << LiRowClasses{3} << 0.0 << 10.0 << TstIntervals();
    QTest::newRow("two rows") << LiRowClasses{3, 3} << 0.0 << 10.0 << TstIntervals{{0, 10, 3}};
    QTest::newRow("separator between equal classes")
        << LiRowClasses{2, 2, -2, 2, 2, 2} << 0.0 << 5.0 << TstIntervals{{0, 3, 2}, {3, 5, 2}};
    QTest::newRow("separators at the top move the first top")
        << LiRowClasses{-2, -2, 1, 1, 1} << 0.0 << 4.0 << TstIntervals{{2, 4, 1}};
    QTest::newRow("separators at the bottom lengthen the last")
        << LiRowClasses{1, 1, 0, -2, -2} << 0.0 << 4.0 << TstIntervals{{0, 2, 1}, {2, 4, 0}};
    QTest::newRow("unclassified rows") << LiRowClasses{-1, -1, 4, 4, -1} << 0.0 << 8.0
                                       << TstIntervals{{0, 4, -1}, {4, 8, 4}};
    QTest::newRow("the last row only closes") << LiRowClasses{1, 1, 2} << 0.0 << 2.0 << TstIntervals{{0, 2, 1}};
    QTest::newRow("only separators") << LiRowClasses{-2, -2, -2} << 0.0 << 2.0 << TstIntervals();
}

void TstLiIntervals::rowIntervals()
{
    QFETCH(LiRowClasses, rows);
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(TstIntervals, expected);
    const QList<LiInterval> intervals = lithoimage::rowIntervals(rows, upper, lower);
    TstIntervals got;
    for (const LiInterval &i : intervals)
        got.append({i.top, i.base, double(i.rowClass)});
    QCOMPARE(got, expected);
}

QTEST_MAIN(TstLiIntervals)
#include "tst_liIntervals.moc"
