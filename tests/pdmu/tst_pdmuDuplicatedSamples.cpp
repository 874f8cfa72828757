/*
 * Checks findDuplicatedSamples on numeric, interval and sequential indexes, and on a null one,
 * against a table of expected results. A run is written as its first row and the number of further
 * rows equal to it, while the longest run counts all its rows. The outputs start with leftover
 * content before the call, so the function has to replace what it is given. The numeric and
 * interval cases mark row 0 invalid, if there is one, to show that validity is reported per row
 * and apart from the runs.
 */
#include "pdmuDuplicatedSamples.h"

#include "pdmDataManager.h"
#include "pdmIndex.h"

#include <QTest>

// The alias keeps the comma of QPair<int, int> out of QFETCH, where the preprocessor would take it
// as the end of the type argument.
typedef QList<QPair<int, int>> TstRuns;

class TstPdmuDuplicatedSamples : public QObject
{
    Q_OBJECT

private slots:
    void runs_data()
    {
        QTest::addColumn<int>("kind"); // 0 numeric, 1 interval, 2 sequential
        QTest::addColumn<QVector<double>>("tops");
        QTest::addColumn<QVector<double>>("bases");
        QTest::addColumn<TstRuns>("runs");
        QTest::addColumn<int>("longest");
        const QVector<double> none;
        // Rows 1 to 3 hold 2, which gives {1, 2}, and rows 4 and 5 hold 3, which gives {4, 1}. The
        // longest run is 2 + 1 = 3 rows.
        QTest::newRow("two runs") << 0 << QVector<double>{1, 2, 2, 2, 3, 3} << none
                                  << TstRuns{{1, 2}, {4, 1}} << 3;
        QTest::newRow("no equal neighbours") << 0 << QVector<double>{1, 2, 1, 2} << none << TstRuns{} << 0;
        QTest::newRow("all equal") << 0 << QVector<double>{5, 5, 5} << none << TstRuns{{0, 2}} << 3;
        QTest::newRow("no values") << 0 << none << none << TstRuns{} << 0;
        QTest::newRow("one row") << 0 << QVector<double>{5} << none << TstRuns{} << 0;
        // Runs of two back to back: as many runs as half the rows, the most there can be.
        QTest::newRow("pairs back to back") << 0 << QVector<double>{1, 1, 2, 2, 3, 3} << none
                                            << TstRuns{{0, 1}, {2, 1}, {4, 1}} << 2;
        QTest::newRow("run at the end of an odd count") << 0 << QVector<double>{1, 2, 3, 3, 3} << none
                                                        << TstRuns{{2, 2}} << 3;
        // NA samples are values like any other: equal neighbours make a run.
        QTest::newRow("upward index with NA runs") << 0 << QVector<double>{-999.25, -999.25, 1, 2, 2} << none
                                                   << TstRuns{{0, 1}, {3, 1}} << 2;
        QTest::newRow("interval, pairs back to back") << 1 << QVector<double>{0, 0, 1, 1}
            << QVector<double>{1, 1, 2, 2} << TstRuns{{0, 1}, {2, 1}} << 2;
        QTest::newRow("interval, tops and bases equal") << 1 << QVector<double>{0, 1, 1, 2}
            << QVector<double>{1, 2, 2, 3} << TstRuns{{1, 1}} << 2;
        // Rows 1 and 2 share top 1 but have bases 2 and 3: both ends must match to make a run.
        QTest::newRow("interval, tops equal only") << 1 << QVector<double>{0, 1, 1}
            << QVector<double>{1, 2, 3} << TstRuns{} << 0;
        QTest::newRow("sequential") << 2 << QVector<double>{0, 0, 0} << none << TstRuns{} << 0;
    }

    void runs()
    {
        QFETCH(int, kind);
        QFETCH(QVector<double>, tops);
        QFETCH(QVector<double>, bases);
        QFETCH(TstRuns, runs);
        QFETCH(int, longest);
        PdmDataManager dm;
        PdmSharedIndex index;
        if (kind == 0) {
            auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
            index = dm.createShared<PdmIndex>(numeric);
            index->loadData(nullptr);
            numeric->dataVector()->setData(tops);
            // An empty vector has no row 0 to mark.
            if (!tops.isEmpty())
                numeric->dataVector()->setValid(0, false);
        } else if (kind == 1) {
            auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), &dm);
            index = dm.createShared<PdmIndex>(interval);
            index->loadData(nullptr);
            interval->topVector()->setData(tops);
            interval->baseVector()->setData(bases);
            // Only the base is marked here; the top stays as it was, and the row must still be
            // reported as invalid.
            interval->baseVector()->setValid(0, false);
        } else {
            index = dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        }
        TstRuns found{{9, 9}};
        QList<bool> valid{true};
        int max = -1;
        findDuplicatedSamples(index, found, valid, &max);
        QCOMPARE(found, runs);
        QCOMPARE(max, longest);
        // A sequential index yields no validity list at all, so the size comparison with the tops
        // does not apply to it.
        if (kind == 2) {
            QVERIFY(valid.isEmpty());
            return;
        }
        QCOMPARE(valid.size(), tops.size());
        if (!valid.isEmpty()) {
            QVERIFY(!valid.first());
            // With the check above, this pins the single false entry to row 0.
            QCOMPARE(valid.count(false), 1);
        }
    }

    void nullIndexGivesNothing()
    {
        TstRuns found{{1, 1}};
        QList<bool> valid{true};
        int max = 4;
        findDuplicatedSamples(PdmSharedIndex(), found, valid, &max);
        QVERIFY(found.isEmpty());
        QVERIFY(valid.isEmpty());
        QCOMPARE(max, 0);
    }
};

QTEST_MAIN(TstPdmuDuplicatedSamples)
#include "tst_pdmuDuplicatedSamples.moc"
