// A large project's whole save and eager load, each in turn with plain SQLite in the same process.
//   bench_pdmdbSaveLoad [wells=1000] [curves=4] [samples=2000] [rounds=3]
// (the large case: bench_pdmdbSaveLoad 5000 4 2000 1).
// Save: the product makes a new file (createDatabase, then the whole save of the model); the
// floor makes a new file with plain SQLite: the same schema (every statement of the product's
// file, in its order) and the same rows of every table, bound by one prepared statement per
// table, in one transaction (foreign keys on, checked at the commit as the product's are; the
// product's durable commit, synchronous = EXTRA, so the same syncs). The rows are read from the
// product's first file before any timing. Both files are removed, and the folder synced, before
// each round, untimed; which half runs first alternates round by round. Each half's page faults,
// blocks written, bytes to the disk, waits and preemptions are printed beside its time. Every file written, the
// product's and the floor's, is compared table by table, row by row, with the first.
// Load: the product's eager load of that file (loadDatabase(false)) against plain SQLite reading
// every row of every table into plain vectors (numbers and texts column by column); every
// curve's and index's values the product loaded are compared with the floor's column of that
// data (exit 1 on a difference). The medians of the rounds are printed, with their ratio. Under
// callgrind (one round is enough) the instructions of one save and one load of each.
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "pdmdbBenchProject.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The rows of one table as read: each value's type and, by type, its number or bytes.
struct BenchSlTable
{
    std::string name;
    int columns = 0;
    std::vector<unsigned char> types;
    std::vector<sqlite3_int64> integers;
    std::vector<double> reals;
    std::vector<std::string> bytes;
    long long rows = 0;
};

// A file's schema statements (in their order) and the rows of its tables.
struct BenchSlFile
{
    std::vector<std::string> schema;
    std::vector<BenchSlTable> tables;
};

bool benchSlRead(const QString &path, BenchSlFile *out, std::string *error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : "open";
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *master = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", -1,
                       &master, nullptr);
    std::vector<std::string> tableNames;
    while (sqlite3_step(master) == SQLITE_ROW) {
        const std::string type = reinterpret_cast<const char *>(sqlite3_column_text(master, 0));
        const std::string name = reinterpret_cast<const char *>(sqlite3_column_text(master, 1));
        out->schema.push_back(reinterpret_cast<const char *>(sqlite3_column_text(master, 2)));
        if (type == "table" && name.rfind("sqlite_", 0) != 0)
            tableNames.push_back(name);
    }
    sqlite3_finalize(master);
    for (const std::string &name : tableNames) {
        BenchSlTable table;
        table.name = name;
        sqlite3_stmt *select = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + name + "\" ORDER BY rowid").c_str(), -1, &select,
                               nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            sqlite3_close(db);
            return false;
        }
        table.columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++table.rows;
            for (int c = 0; c < table.columns; ++c) {
                const int type = sqlite3_column_type(select, c);
                table.types.push_back(static_cast<unsigned char>(type));
                if (type == SQLITE_INTEGER) {
                    table.integers.push_back(sqlite3_column_int64(select, c));
                } else if (type == SQLITE_FLOAT) {
                    table.reals.push_back(sqlite3_column_double(select, c));
                } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                    const void *p = type == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(select, c))
                                                        : sqlite3_column_blob(select, c);
                    table.bytes.emplace_back(static_cast<const char *>(p), size_t(sqlite3_column_bytes(select, c)));
                }
            }
        }
        sqlite3_finalize(select);
        out->tables.push_back(std::move(table));
    }
    sqlite3_close(db);
    return true;
}

bool benchSlExec(sqlite3 *db, const std::string &sql, std::string *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    *error = message ? message : "exec";
    sqlite3_free(message);
    return false;
}

// The floor of the save: a new file with the same schema and rows, in one transaction (the
// path removed before, untimed).
bool benchSlWrite(const QString &path, const BenchSlFile &file, std::string *error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        *error = "open";
        sqlite3_close(db);
        return false;
    }
    // The product's settings of every connection that writes: its durable commit (the folder
    // synced after the journal's removal) is part of the work.
    bool ok = benchSlExec(db, "PRAGMA foreign_keys = ON", error) && benchSlExec(db, "PRAGMA synchronous = EXTRA", error)
              && benchSlExec(db, "BEGIN", error)
              && benchSlExec(db, "PRAGMA defer_foreign_keys = ON", error);
    for (size_t k = 0; ok && k < file.schema.size(); ++k)
        ok = benchSlExec(db, file.schema[k], error);
    for (size_t t = 0; ok && t < file.tables.size(); ++t) {
        const BenchSlTable &table = file.tables[t];
        std::string insert = "INSERT INTO \"" + table.name + "\" VALUES (";
        for (int c = 0; c < table.columns; ++c)
            insert += c ? ", ?" : "?";
        insert += ")";
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            ok = false;
            break;
        }
        size_t v = 0, i = 0, r = 0, b = 0;
        for (long long row = 0; ok && row < table.rows; ++row) {
            for (int c = 0; c < table.columns; ++c, ++v) {
                switch (table.types[v]) {
                case SQLITE_INTEGER:
                    sqlite3_bind_int64(statement, c + 1, table.integers[i++]);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_bind_double(statement, c + 1, table.reals[r++]);
                    break;
                case SQLITE_TEXT:
                    sqlite3_bind_text(statement, c + 1, table.bytes[b].data(), int(table.bytes[b].size()),
                                      SQLITE_STATIC);
                    ++b;
                    break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(statement, c + 1, table.bytes[b].data(), int(table.bytes[b].size()),
                                      SQLITE_STATIC);
                    ++b;
                    break;
                default:
                    sqlite3_bind_null(statement, c + 1);
                }
            }
            if (sqlite3_step(statement) != SQLITE_DONE) {
                *error = sqlite3_errmsg(db);
                ok = false;
            }
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    ok = ok && benchSlExec(db, "COMMIT", error);
    sqlite3_close(db);
    return ok;
}

// A difference between two files' schemas or rows, or empty.
std::string benchSlDiffer(const BenchSlFile &a, const BenchSlFile &b)
{
    if (a.schema != b.schema)
        return "the schema";
    if (a.tables.size() != b.tables.size())
        return "the number of tables";
    for (size_t t = 0; t < a.tables.size(); ++t) {
        const BenchSlTable &x = a.tables[t], &y = b.tables[t];
        if (x.name != y.name || x.rows != y.rows || x.columns != y.columns || x.types != y.types
            || x.integers != y.integers || x.bytes != y.bytes)
            return "table " + x.name;
        // Bit for bit, NaN included.
        if (x.reals.size() != y.reals.size()
            || std::memcmp(x.reals.data(), y.reals.data(), x.reals.size() * sizeof(double)) != 0)
            return "the numbers of table " + x.name;
    }
    return std::string();
}

// The load's floor: every row of every table into plain vectors, column by column.
struct BenchSlColumn
{
    std::vector<double> numbers;
    std::vector<std::string> texts;
};
using BenchSlLoaded = std::map<std::string, std::map<std::string, BenchSlColumn>>;

bool benchSlLoad(const QString &path, BenchSlLoaded *out, std::string *error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        *error = "open";
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *master = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                       &master, nullptr);
    std::vector<std::string> names;
    while (sqlite3_step(master) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(master, 0)));
    sqlite3_finalize(master);
    for (const std::string &name : names) {
        sqlite3_stmt *select = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + name + "\"").c_str(), -1, &select, nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            sqlite3_close(db);
            return false;
        }
        const int columns = sqlite3_column_count(select);
        std::map<std::string, BenchSlColumn> &table = (*out)[name];
        std::vector<BenchSlColumn *> targets;
        for (int c = 0; c < columns; ++c)
            targets.push_back(&table[sqlite3_column_name(select, c)]);
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                const int type = sqlite3_column_type(select, c);
                if (type == SQLITE_TEXT || type == SQLITE_BLOB)
                    targets[size_t(c)]->texts.emplace_back(static_cast<const char *>(sqlite3_column_blob(select, c)),
                                                         size_t(sqlite3_column_bytes(select, c)));
                else
                    targets[size_t(c)]->numbers.push_back(sqlite3_column_double(select, c));
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return true;
}

// The product's loaded values against the floor's columns: every group's index and curves.
int benchSlCompareLoad(const PdmSharedProject &project, const BenchSlLoaded &floor, BenchOutputCheck *check,
                       int *wellsSeen)
{
    int compared = 0;
    *wellsSeen = 0;
    bool tamper = benchTampering();
    const auto same = [&](const QString &table, const PdmNumericDataHandle &handle, const char *what) {
        const auto t = floor.find(table.toStdString());
        const auto data = handle.loadedObject();
        if (!check->expect(t != floor.end() && data, what))
            return;
        const auto c = t->second.find("d" + std::to_string(handle.id().value()));
        if (!check->expect(c != t->second.end(), what))
            return;
        QVector<double> values = data->vector()->data();
        if (tamper && !values.isEmpty()) {
            benchTamper(values[0]);
            tamper = false;
        }
        check->expectSame(values, c->second.numbers, what);
        ++compared;
    };
    for (const PdmWellHandle &wellHandle : project->wells()) {
        const PdmSharedWell well = wellHandle.data();
        if (!well)
            continue;
        ++*wellsSeen;
        for (const PdmCurveGroupHandle &groupHandle : well->curveGroups()) {
            const PdmSharedCurveGroup group = groupHandle.data();
            if (!group)
                continue;
            const QString table = QStringLiteral("GroupData") + QString::number(group->id().value());
            if (auto *index = qobject_cast<PdmNumericIndex *>(group->index().data()))
                same(table, index->dataHandle(), "an index's values against the floor's column");
            for (const PdmSharedCurve &curve : group->curves()) {
                if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
                    same(table, numeric->dataHandle(), "a curve's values against the floor's column");
            }
        }
    }
    return compared;
}

double benchSlMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : (v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]));
}

// What a half of a round costs the system beside its instructions: the thread's page faults,
// blocks written and waits, and the process's bytes handed to the disk (/proc/self/io).
struct BenchSlCosts
{
    long minorFaults = 0, majorFaults = 0, blocksOut = 0, voluntary = 0, involuntary = 0;
    long long writeBytes = 0;
};

long long benchSlIoWriteBytes()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("write_bytes:"))
            return line.mid(12).trimmed().toLongLong();
    return -1;
}

BenchSlCosts benchSlCostsNow()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    BenchSlCosts c;
    c.minorFaults = usage.ru_minflt;
    c.majorFaults = usage.ru_majflt;
    c.blocksOut = usage.ru_oublock;
    c.voluntary = usage.ru_nvcsw;
    c.involuntary = usage.ru_nivcsw;
    c.writeBytes = benchSlIoWriteBytes();
    return c;
}

BenchSlCosts benchSlCostsSince(const BenchSlCosts &start)
{
    const BenchSlCosts now = benchSlCostsNow();
    BenchSlCosts d;
    d.minorFaults = now.minorFaults - start.minorFaults;
    d.majorFaults = now.majorFaults - start.majorFaults;
    d.blocksOut = now.blocksOut - start.blocksOut;
    d.voluntary = now.voluntary - start.voluntary;
    d.involuntary = now.involuntary - start.involuntary;
    d.writeBytes = now.writeBytes - start.writeBytes;
    return d;
}

void benchSlPrintCosts(const char *what, const BenchSlCosts &c)
{
    std::printf("  %s: %ld minor faults, %ld major, %ld blocks written, %lld MB to the disk, %ld waits, %ld "
                "preemptions\n",
                what, c.minorFaults, c.majorFaults, c.blocksOut, c.writeBytes / (1024 * 1024), c.voluntary,
                c.involuntary);
}

long benchSlPeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int wells = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int curves = argc > 2 ? std::atoi(argv[2]) : 4;
    const int samples = argc > 3 ? std::atoi(argv[3]) : 2000;
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    const QString productFile = dir.filePath(QStringLiteral("product.zdb"));
    const QString floorFile = dir.filePath(QStringLiteral("floor.zdb"));
    BenchOutputCheck check;
    std::string sqlError;

    std::vector<double> saveMs, saveFloorMs, loadMs, loadFloorMs;
    // The thread's processor time (user and system) of each: what the wall adds is waiting.
    std::vector<double> saveCpu, saveFloorCpu, loadCpu, loadFloorCpu;
    BenchSlFile reference;
    {
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm, wells, curves, samples);
        // The file made anew (removed before, untimed, as the floor's).
        const auto productSave = [&]() {
            PdmDbSQLite db(productFile, &dm);
            db.versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
            db.setProject(project);
            return db.createDatabase(error) && db.save(true, error);
        };
        // Each round starts from the same disk: both files removed and the removal made durable
        // before the clock starts. The removal of a large file is a discard of its blocks at
        // the file system's next commit (on a disk mounted with discard), which the first
        // synced commit after it waits for: it was the product's, timed, while the floor had
        // no file of its own yet.
        const auto removeBoth = [&] {
            QFile::remove(productFile);
            QFile::remove(floorFile);
            const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_CLOEXEC);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        };
        // The first save, untimed, gives the rows the floor writes.
        removeBoth();
        if (!productSave() || !benchSlRead(productFile, &reference, &sqlError)) {
            std::fprintf(stderr, "first save: %s %s\n", qPrintable(error), sqlError.c_str());
            return 1;
        }
        long long values = 0;
        for (const BenchSlTable &t : reference.tables)
            values += t.rows * t.columns;
        std::printf("model: %d wells x %d curves x %d samples; file %lld MB, %zu tables, %lld values\n", wells,
                    curves, samples, static_cast<long long>(QFileInfo(productFile).size() / (1024 * 1024)),
                    reference.tables.size(), values);
        for (int round = 0; round < rounds; ++round) {
            // Which half runs first alternates round by round.
            double productMs = 0, productCpu = 0, floorMs = 0, floorCpu = 0;
            BenchSlCosts productCosts, floorCosts;
            bool saved = false, written = false;
            const auto timedProduct = [&] {
                QElapsedTimer timer;
                timer.start();
                const qint64 cpu = benchThreadCpuNs();
                const BenchSlCosts costs = benchSlCostsNow();
                saved = productSave();
                productMs = timer.nsecsElapsed() / 1e6;
                productCpu = (benchThreadCpuNs() - cpu) / 1e6;
                productCosts = benchSlCostsSince(costs);
            };
            const auto timedFloor = [&] {
                QElapsedTimer timer;
                timer.start();
                const qint64 cpu = benchThreadCpuNs();
                const BenchSlCosts costs = benchSlCostsNow();
                written = benchSlWrite(floorFile, reference, &sqlError);
                floorMs = timer.nsecsElapsed() / 1e6;
                floorCpu = (benchThreadCpuNs() - cpu) / 1e6;
                floorCosts = benchSlCostsSince(costs);
            };
            removeBoth();
            if (round % 2 == 0) {
                timedProduct();
                timedFloor();
            } else {
                timedFloor();
                timedProduct();
            }
            saveMs.push_back(productMs);
            saveCpu.push_back(productCpu);
            saveFloorMs.push_back(floorMs);
            saveFloorCpu.push_back(floorCpu);
            std::printf("save round %d (%s first): %.0f ms against %.0f ms (processor %.0f ms against %.0f ms)\n",
                        round + 1, round % 2 == 0 ? "product" : "floor", productMs, floorMs, productCpu, floorCpu);
            benchSlPrintCosts("the product's save", productCosts);
            benchSlPrintCosts("the floor's save", floorCosts);
            if (!check.expect(saved && written, "both saves succeed")) {
                std::fprintf(stderr, "%s %s\n", qPrintable(error), sqlError.c_str());
                break;
            }
            BenchSlFile productRows, floorRows;
            if (!check.expect(benchSlRead(productFile, &productRows, &sqlError)
                                  && benchSlRead(floorFile, &floorRows, &sqlError),
                              "both files read back"))
                break;
            if (benchTampering() && round == 0 && !productRows.tables.empty())
                productRows.tables.back().rows += 1;
            const std::string productDiffers = benchSlDiffer(productRows, reference);
            const std::string floorDiffers = benchSlDiffer(floorRows, reference);
            check.expect(productDiffers.empty(), ("the product's file against the first: " + productDiffers).c_str());
            check.expect(floorDiffers.empty(), ("the floor's file against the first: " + floorDiffers).c_str());
        }
        if (benchUnderCallgrind()) {
            bool saved = false, written = false;
            removeBoth();
            benchCallgrindRatio("the whole save against plain SQLite", [&] { saved = productSave(); },
                                [&] { written = benchSlWrite(floorFile, reference, &sqlError); });
            check.expect(saved && written, "both counted saves succeed");
        }
    }
    reference = BenchSlFile();
    std::printf("whole save: %.0f ms; floor (plain SQLite, the same schema and rows, one transaction) %.0f ms; "
                "ratio %.2f (median of %d rounds in turn); processor time %.0f ms against %.0f ms, ratio %.2f\n",
                benchSlMedian(saveMs), benchSlMedian(saveFloorMs), benchSlMedian(saveMs) / benchSlMedian(saveFloorMs),
                rounds, benchSlMedian(saveCpu), benchSlMedian(saveFloorCpu),
                benchSlMedian(saveCpu) / benchSlMedian(saveFloorCpu));

    for (int round = 0; round < rounds; ++round) {
        int compared = 0, wellsSeen = 0;
        BenchSlLoaded floor;
        {
            PdmDataManager dm;
            QElapsedTimer timer;
            timer.start();
            qint64 cpu = benchThreadCpuNs();
            PdmDbSQLite db(productFile, &dm);
            PdmSharedProject project = db.loadDatabase(false, error);
            loadMs.push_back(timer.nsecsElapsed() / 1e6);
            loadCpu.push_back((benchThreadCpuNs() - cpu) / 1e6);
            timer.start();
            cpu = benchThreadCpuNs();
            const bool read = benchSlLoad(productFile, &floor, &sqlError);
            loadFloorMs.push_back(timer.nsecsElapsed() / 1e6);
            loadFloorCpu.push_back((benchThreadCpuNs() - cpu) / 1e6);
            if (!check.expect(project && read, "both loads succeed")) {
                std::fprintf(stderr, "%s %s\n", qPrintable(error), sqlError.c_str());
                break;
            }
            compared = benchSlCompareLoad(project, floor, &check, &wellsSeen);
        }
        check.expect(wellsSeen == wells && compared == wells * (curves + 1),
                     "every well loaded, every index and curve compared");
    }
    if (benchUnderCallgrind()) {
        PdmDataManager dm;
        PdmSharedProject project;
        BenchSlLoaded floor;
        benchCallgrindRatio(
            "the eager load against plain SQLite",
            [&] {
                PdmDbSQLite db(productFile, &dm);
                project = db.loadDatabase(false, error);
            },
            [&] { benchSlLoad(productFile, &floor, &sqlError); });
        int wellsSeen = 0;
        check.expect(project && benchSlCompareLoad(project, floor, &check, &wellsSeen) == wells * (curves + 1),
                     "the counted loads' values");
    }
    std::printf("eager load: %.0f ms; floor (plain SQLite, every row of every table into plain vectors) %.0f ms; "
                "ratio %.2f (median of %d rounds in turn); processor time %.0f ms against %.0f ms, ratio %.2f; peak RSS "
                "%ld MB\n",
                benchSlMedian(loadMs), benchSlMedian(loadFloorMs), benchSlMedian(loadMs) / benchSlMedian(loadFloorMs),
                rounds, benchSlMedian(loadCpu), benchSlMedian(loadFloorCpu),
                benchSlMedian(loadCpu) / benchSlMedian(loadFloorCpu), benchSlPeakRssMb());
    std::printf("outputs compared: %s\n", check.failed() ? "DIFFER" : "same");
    return check.exitCode();
}
