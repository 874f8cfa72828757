// The floors for a full save, plain SQLite with one prepared statement per table inside one
// transaction:
// - the rows of bench_pdmdbFullSave (one group data table per well, the index column and the
//   curve columns, one row per sample):
//     bench_sqliteBaseline [wells=100] [curves=10] [samples=20000]
// - the group data tables of bench_projectTree (one table per curve group, the index column and
//   the curve columns, a few rows each), where creating the tables is the cost:
//     bench_sqliteBaseline groups [wells=2000] [groups=10] [curves=30] [rows=4]
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// CPU time used by the whole process so far, in milliseconds. One value means little alone: the
// caller reads it before and after the work and subtracts. Time spent waiting for the disk is not
// in it, so it can be well below the wall time.
double benchSqliteCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Tables and columns named as the project file names them (GroupData<group id>, d<data id>).
int benchSqliteGroups(int argc, char **argv)
{
    // The word "groups" takes argv[1], so the counts start at argv[2]. With the defaults this
    // makes 2000 * 10 = 20000 tables of 4 rows.
    const int wells = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int groups = argc > 3 ? std::atoi(argv[3]) : 10;
    const int curves = argc > 4 ? std::atoi(argv[4]) : 30;
    const int rows = argc > 5 ? std::atoi(argv[5]) : 4;
    const std::string file = "/tmp/bench_sqliteBaseline_groups.db";
    // A file left by an earlier run would already hold these table names and CREATE TABLE would
    // fail, so the run starts from no file.
    std::remove(file.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return 1;
    const double cpu = benchSqliteCpuMs();
    const auto start = std::chrono::steady_clock::now();
    // One transaction spans every table. Without it each CREATE and each INSERT would commit by
    // itself, and the commits would dominate the time.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // The column number runs on across tables and never restarts: with 30 curves the first table
    // gets d1 to d31, the second d32 to d62.
    long long dataId = 1;
    for (int t = 0; t < wells * groups; ++t) {
        const std::string table = "GroupData" + std::to_string(100000 + t);
        std::string create = "CREATE TABLE " + table + " (line integer PRIMARY KEY NOT NULL";
        std::string insert = "Insert INTO " + table + " (line";
        std::string marks = "?";
        // The bound is inclusive because the index column comes before the curves: 30 curves make
        // 31 "d" columns. Names and marks grow together, so the INSERT keeps one mark per column.
        for (int c = 0; c <= curves; ++c) {
            const std::string column = "d" + std::to_string(dataId++);
            create += ", " + column + " numeric";
            insert += ", " + column;
            marks += ", ?";
        }
        create += ")";
        insert += ") VALUES (" + marks + ")";
        if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return 1;
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr);
        for (int i = 0; i < rows; ++i) {
            sqlite3_bind_int(statement, 1, i);
            // Parameters count from 1 and the first is the line number, so "d" column c binds at 2
            // + c.
            for (int c = 0; c <= curves; ++c)
                sqlite3_bind_double(statement, 2 + c, 1000.0 + 0.5 * i);
            sqlite3_step(statement);
            // A stepped statement has to be reset before it accepts new bindings for the next row.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    // The commit falls inside the measured time, as it writes the transaction out; closing and
    // deleting the file do not.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpuMs = benchSqliteCpuMs() - cpu;
    sqlite3_close(db);
    std::printf("plain SQLite, %d group tables x %d rows x %d columns: %.0f ms (cpu %.0f ms)\n",
                wells * groups, rows, curves + 2, ms, cpuMs);
    std::remove(file.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Without the word "groups" the first argument is the number of wells.
    if (argc > 1 && std::strcmp(argv[1], "groups") == 0)
        return benchSqliteGroups(argc, argv);
    const int wells = argc > 1 ? std::atoi(argv[1]) : 100;
    const int curves = argc > 2 ? std::atoi(argv[2]) : 10;
    const int samples = argc > 3 ? std::atoi(argv[3]) : 20000;
    const std::string file = "/tmp/bench_sqliteBaseline.db";
    std::remove(file.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int w = 0; w < wells; ++w) {
        std::string create = "CREATE TABLE GroupData" + std::to_string(w)
                             + " (line integer PRIMARY KEY NOT NULL, d0 numeric";
        // No column names are given here, so the marks follow the table's own order: line, d0,
        // then d1 onwards. Ten curves make 12 marks.
        std::string insert = "INSERT INTO GroupData" + std::to_string(w) + " VALUES (?, ?";
        for (int c = 1; c <= curves; ++c) {
            create += ", d" + std::to_string(c) + " numeric";
            insert += ", ?";
        }
        create += ")";
        insert += ")";
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr);
        for (int i = 0; i < samples; ++i) {
            sqlite3_bind_int(statement, 1, i);
            sqlite3_bind_double(statement, 2, 1000.0 + 0.1524 * i);
            for (int c = 0; c < curves; ++c) {
                // Rows 0, 97, 194 and so on hold -99999.0. Elsewhere the product is taken before
                // the remainder: row 15000 of curve 9 gives 150000 % 100000 = 50000, stored as
                // 50.0.
                const double v = (i % 97 == 0) ? -99999.0 : 0.001 * (i * (c + 1) % 100000);
                sqlite3_bind_double(statement, 3 + c, v);
            }
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        // Each table has its own statement, released before the next is prepared; one left open
        // would keep sqlite3_close from closing the database.
        sqlite3_finalize(statement);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    sqlite3_close(db);
    std::printf("plain SQLite, %d tables x %d rows x %d columns: %lld ms\n", wells, samples,
                curves + 2, static_cast<long long>(ms));
    std::remove(file.c_str());
    return 0;
}
