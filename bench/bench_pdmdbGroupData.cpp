// Speed of the group data tables: a group of 20,000 rows and 10 numeric columns written into a
// new table inside one transaction (as a save does), rewritten in place, and read back whole.
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmdbDataDAO.h"
#include "pdmdbSQLite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>

namespace {

const int benchGroupRows = 20000;
const int benchGroupColumns = 10;
const int benchGroupRounds = 3;

double benchGroupMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// Row i of column c holds shift + 1000 + 0.1524 * i + 0.001 * c: with shift 1, row 7 of column 2
// is 1002.0688. The ids run from 100 to 109 whatever the shift, so two sets made with different
// shifts name the same columns and differ in every value.
QList<PdmSharedData> benchGroupData(double shift)
{
    QList<PdmSharedData> data;
    for (int c = 0; c < benchGroupColumns; ++c) {
        QVector<double> values(benchGroupRows);
        for (int i = 0; i < benchGroupRows; ++i)
            values[i] = shift + 1000.0 + 0.1524 * i + 0.001 * c;
        data.append(PdmSharedData(
            new PdmNumericData(values, false, PdmDefaultNaValue, PdmId(quint32(100 + c)))));
    }
    return data;
}

// Hands ok back unchanged, so that a caller can print the error and leave with one if.
bool benchGroupCheck(bool ok, const QString &error)
{
    if (!ok)
        std::fprintf(stderr, "failed: %s\n", qPrintable(error));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    PdmDataManager dm;
    PdmDbSQLite db(dir.filePath(QStringLiteral("bench.zdb")), &dm);
    QString error;
    if (!benchGroupCheck(db.createDatabase(error), error))
        return 1;
    QSqlDatabase connection = db.getConnection(error);
    if (!benchGroupCheck(connection.isOpen(), error))
        return 1;

    const QList<PdmSharedData> data = benchGroupData(0.0);
    const QList<PdmSharedData> changed = benchGroupData(1.0);
    PdmDbDataColumnList columns;
    for (const PdmSharedData &d : data)
        columns.append(PdmDbDataColumn(d->id(), 0));

    // -1 stands for no round measured yet; the first round replaces it and later rounds replace it
    // when they are faster.
    qint64 insertBest = -1;
    qint64 updateBest = -1;
    qint64 loadBest = -1;
    double sink = 0.0;
    for (int round = 0; round < benchGroupRounds; ++round) {
        // Each round takes a new group id (10, 11, 12), so the table is created afresh and the
        // insert never meets the rows of an earlier round.
        const PdmId group(quint32(10 + round));
        QElapsedTimer timer;
        timer.start();
        connection.transaction();
        bool ok = PdmDbDataDAO::createGroupDataTable(connection, group, data, error)
            && PdmDbDataDAO::insertGroupData(connection, group, data, error);
        // commit() stands before ok so that it runs even when a step above failed. With the
        // operands swapped, a failure would skip it and leave the transaction open. The clock is
        // read after it, so the cost of the commit is part of the result.
        ok = connection.commit() && ok;
        qint64 ns = timer.nsecsElapsed();
        if (!benchGroupCheck(ok, error))
            return 1;
        if (insertBest < 0 || ns < insertBest)
            insertBest = ns;

        timer.restart();
        connection.transaction();
        // Rewrites the rows just inserted, under the same ids, with values that are all 1.0
        // higher.
        ok = PdmDbDataDAO::updateGroupData(connection, group, changed, true, error);
        ok = connection.commit() && ok;
        ns = timer.nsecsElapsed();
        if (!benchGroupCheck(ok, error))
            return 1;
        if (updateBest < 0 || ns < updateBest)
            updateBest = ns;

        QList<PdmSharedData> loaded;
        timer.restart();
        ok = PdmDbDataDAO::loadList(connection, &db, columns, group, loaded, error);
        ns = timer.nsecsElapsed();
        if (!benchGroupCheck(ok && loaded.size() == benchGroupColumns, error))
            return 1;
        if (loadBest < 0 || ns < loadBest)
            loadBest = ns;
        // The last row of the first column should now be 4048.8476, while the first insert wrote
        // 4047.8476, so a rewrite that did not reach the end of the table is caught. The
        // comparison is exact: the doubles must come back without rounding.
        const auto *first = qobject_cast<PdmNumericData *>(loaded.first().data());
        if (first->vector()->size() != benchGroupRows
            || first->vector()->value(benchGroupRows - 1)
                != changed.first().objectCast<PdmNumericData>()->vector()->value(benchGroupRows - 1)) {
            std::fprintf(stderr, "failed: values read back differ\n");
            return 1;
        }
        // Printing a sum of loaded values keeps the reads in use. Row 7 is 1002.0668 after the
        // rewrite, so three rounds print 3006.200.
        sink += first->vector()->value(7);
    }

    std::printf("group data, %d rows x %d numeric columns, best of %d:\n", benchGroupRows,
                benchGroupColumns, benchGroupRounds);
    std::printf("  create + insert + commit     %8.1f ms\n", benchGroupMs(insertBest));
    std::printf("  rewrite (adjusted) + commit  %8.1f ms\n", benchGroupMs(updateBest));
    std::printf("  read back (loadList)         %8.1f ms\n", benchGroupMs(loadBest));
    std::printf("  (check %.3f)\n", sink);
    // Drops this copy of the connection while db still exists; Qt warns when a connection is
    // removed while a copy of it is in use.
    connection = QSqlDatabase();
    return 0;
}
