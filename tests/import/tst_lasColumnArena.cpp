// Columns share huge-page chunks: neighbours keep their values whatever is freed around them,
// and a chunk goes back to the system with its last column.
#include "lasLargeAllocator.h"

#include <QTest>

#include <vector>

namespace {
// A column in the shared chunks, as the reader's row tables are.
using ArenaValues = std::vector<double, LasColumnAllocator<double>>;
} // namespace

class TestLasColumnArena : public QObject
{
    Q_OBJECT

private slots:
    void neighboursSurviveFrees_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // 1.6 MB columns, as a 200,000-row log; odd sizes that are not whole pages.
        QTest::newRow("log columns") << 25 << 200000;
        QTest::newRow("odd sizes") << 9 << 33333;
    }

    void neighboursSurviveFrees()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        const int before = lasColumnChunkCount();
        std::vector<ArenaValues> all;
        all.resize(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            all[size_t(c)].reserve(size_t(rows));
            for (int r = 0; r < rows; ++r)
                all[size_t(c)].push_back(c * 1e6 + r);
        }
        QVERIFY(lasColumnChunkCount() > before);
        // Every other column goes, then one grows past its room (its old block is left).
        for (int c = 1; c < columns; c += 2)
            ArenaValues().swap(all[size_t(c)]);
        all[0].push_back(-1.0);
        for (int c = 0; c < columns; c += 2) {
            const ArenaValues &v = all[size_t(c)];
            QCOMPARE(v.front(), c * 1e6);
            QCOMPARE(v[size_t(rows - 1)], c * 1e6 + rows - 1);
            for (int r = 0; r < rows; r += 997)
                QCOMPARE(v[size_t(r)], c * 1e6 + r);
        }
        QCOMPARE(all[0].back(), -1.0);
        all.clear();
        QCOMPARE(lasColumnChunkCount(), before);
    }

    void lastBlockIsTakenAgain()
    {
        const int before = lasColumnChunkCount();
        auto *a = static_cast<double *>(lasAllocateColumn(1 << 20));
        auto *b = static_cast<double *>(lasAllocateColumn(1 << 20));
        a[0] = 1.5;
        b[0] = 2.5;
        lasFreeColumn(b, 1 << 20);
        auto *c = static_cast<double *>(lasAllocateColumn(1 << 20));
        QCOMPARE(c, b);
        QCOMPARE(a[0], 1.5);
        lasFreeColumn(a, 1 << 20);
        lasFreeColumn(c, 1 << 20);
        QCOMPARE(lasColumnChunkCount(), before);
        // Small and very large blocks never enter a chunk.
        void *small = lasAllocateColumn(100);
        void *large = lasAllocateColumn(size_t(40) << 20);
        QCOMPARE(lasColumnChunkCount(), before);
        lasFreeColumn(small, 100);
        lasFreeColumn(large, size_t(40) << 20);
    }
};

QTEST_GUILESS_MAIN(TestLasColumnArena)
#include "tst_lasColumnArena.moc"
