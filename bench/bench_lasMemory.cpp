// The memory of a whole LAS import as the wizard runs it: the well name read when the file is
// chosen, readFile and parse on "Próximo >", then on "Concluir" readData, buildCurves, the status
// dialog's copies when the file has remarks, releaseText and LasImportRunner into a new well, the
// command pushed. Each import runs in a fresh process of its own (an allocator's freed memory
// would hide the next import's peak): the reader that converts while it reads, and the floor,
// the reader that holds the whole text (the deferred read switched off), alternated. Printed per
// file: the model's bytes (the decoded doubles of the index and curves), the peak above the
// process's start, their ratio and the time; exit 1 when the models the two build differ (every
// value by its bits, names and units), 2 when the ratio of the deferred read is above 1.1 on a
// file of 50 MB or more (below, about 2 MB whatever the file weigh in the ratio: some 1.8 MB of
// code pages run for the first time in the process, and about 0.2 MB of state made at the
// first use and of the reader's and the finish's objects).
//
// Of the peak of the read converting as it goes, per file: the growth of the file-backed pages
// (code run for the first time in the process), the anonymous memory alone (a third process
// faults every page of its mapped files in before the import), and the peak of the same import
// run again in the process after the freed memory went back to the system (what a program that
// has imported once sees).
//
// Files: 200,000 rows x 25 curves (49.8 MB) with 1 % of the cells null, its wrapped form, the
// same with decreasing depths (the finish reverses every column), and 4,200, 16,000 and 32,000
// rows (1, 4 and 8 MB); with the argument "big", 2,000,000 rows (500 MB) too.
#include "benchMemory.h"
#include "lasBenchText.h"
#include "lasFile.h"
#include "lasImportRunner.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <memory>
#include <sys/mman.h>
#include <thread>
#include <vector>

namespace {

constexpr int kCurves = 25;
constexpr int kRounds = 3;

// The model of the well's curve group, by its bits: names, units and values of the index and
// curves; bytes: the doubles it holds.
QByteArray benchModelHash(const PdmSharedWell &well, qint64 *bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    *bytes = 0;
    if (!well || well->curveGroups().size() != 1)
        return QByteArray();
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    auto add = [&](const QString &name, const QString &unit, auto *vector) {
        hash.addData(name.toUtf8() + '\0' + unit.toUtf8() + '\0');
        if (!vector || !vector->loadData())
            return false;
        for (qsizetype r = 0; r < vector->size(); ++r) {
            const double value = vector->value(r);
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(&value), sizeof value));
        }
        *bytes += vector->size() * qint64(sizeof(double));
        return true;
    };
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    if (!index || !add(index->name(), index->unit().symbol(), index))
        return QByteArray();
    for (const auto &handle : group->curves()) {
        auto *curve = qobject_cast<PdmNumericCurve *>(handle.data());
        if (!curve || !add(curve->name(), curve->unit().symbol(), curve))
            return QByteArray();
    }
    return hash.result().toHex();
}

// Per column of the well's curve group: "column <name> rows <n> values <non-null> sum <sum of
// the non-null values>", the sum compensated (Neumaier) so that a peer's exactly rounded sum
// prints the same digits.
QByteArray benchModelSums(const PdmSharedWell &well)
{
    if (!well || well->curveGroups().size() != 1)
        return QByteArray();
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    struct Column
    {
        QString name;
        const PdmConstVectorInterface<double> *vector;
        QByteArray line;
    };
    std::vector<Column> columns;
    auto add = [&](const QString &name, auto *vector) {
        if (!vector || !vector->loadData())
            return false;
        columns.push_back({name, vector, {}});
        return true;
    };
    if (!add(group->index()->name(), qobject_cast<PdmNumericIndex *>(group->index().data())))
        return QByteArray();
    for (const auto &handle : group->curves()) {
        if (!add(handle->name(), qobject_cast<PdmNumericCurve *>(handle.data())))
            return QByteArray();
    }
    // The columns summed on threads of their own: the peer's whole process is compared with this
    // one's, and one thread would make the check weigh more than the read.
    auto sum = [](Column &column) {
        const PdmConstVectorInterface<double> *vector = column.vector;
        const QVector<double> &data = vector->data();
        const bool masked = vector->invalidCount() > 0;
        const bool hasNa = vector->hasNa();
        const double na = vector->naValue();
        qsizetype values = 0;
        double total = 0, compensation = 0;
        for (qsizetype r = 0; r < data.size(); ++r) {
            const double value = data[r];
            if ((masked && !vector->isValid(r)) || (hasNa && value == na) || std::isnan(value))
                continue;
            ++values;
            const double t = total + value;
            compensation += std::fabs(total) >= std::fabs(value) ? (total - t) + value : (value - t) + total;
            total = t;
        }
        char line[256];
        std::snprintf(line, sizeof line, "column %s rows %lld values %lld sum %.12e\n",
                      column.name.toUtf8().constData(), static_cast<long long>(data.size()),
                      static_cast<long long>(values), total + compensation);
        column.line = line;
    };
    std::vector<std::thread> threads;
    for (Column &column : columns)
        threads.emplace_back(sum, std::ref(column));
    QByteArray out;
    for (size_t i = 0; i < columns.size(); ++i) {
        threads[i].join();
        out += columns[i].line;
    }
    return out;
}

// Every page of the files mapped into the process (the program's and its libraries' code and
// data) faulted in now, so that the peak of an import that follows is its anonymous memory alone.
void benchPopulateFileMappings()
{
#ifndef MADV_POPULATE_READ
    constexpr int MADV_POPULATE_READ = 22;
#endif
    std::FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long from = 0, to = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &from, &to, perms) != 3 || perms[0] != 'r' || !std::strchr(line, '/'))
            continue;
        // A failure (a file shorter than its mapping) leaves those pages to the import.
        madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_READ);
    }
    std::fclose(maps);
}

struct BenchImport
{
    qint64 model = 0;
    long peakKb = 0; // above the process's resident set just before
    long fileKb = 0; // growth of the file-backed pages
    double ms = 0;
    QByteArray hash;
};

// One import as the wizard runs it in this process, with a project of its own; the hash (or with
// sums the columns' sums, benchModelSums) empty when it failed.
BenchImport benchImport(const QString &path, bool sums)
{
    BenchImport out;
    QString message;
    auto dm = std::make_unique<PdmDataManager>();
    if (!dm->semanticManager()->loadDefaultDatabase(false, &message))
        return out;
    const PdmSharedProject project = dm->createShared(new PdmProject());
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const long baseKb = benchStatusKb("VmRSS:");
    const long baseFileKb = benchStatusKb("RssFile:");
    benchResetPeak();
    QElapsedTimer timer;
    timer.start();
    // The file chosen: its well's name. "Próximo >": the file read and parsed.
    const QString wellName = LasFile::wellName(path);
    auto file = std::make_unique<LasFile>(path);
    if (!file->readFile())
        return out;
    file->parse(true, true, dm->semanticManager());
    const long parsedKb = benchStatusKb("VmHWM:") - baseKb;
    // "Concluir": the data read and converted; the status dialog's copies when it is shown.
    file->readData();
    const long readKb = benchStatusKb("VmHWM:") - baseKb;
    file->buildCurves();
    const long builtKb = benchStatusKb("VmHWM:") - baseKb;
    if (file->needsReport()) {
        QList<LasFile> copies{*file};
        copies.last().releaseText();
    }
    file->releaseText();
    LasImportRunner runner(dm.get(), project, nullptr);
    // The values handed over to the model, as the wizard's finish does.
    PdmuUndoCommand *macro = runner.runTakingValues({file.get()}, {{file->path(), wellName}},
                                                    LasImportRunner::defaultSelection({file.get()}), ImportOptions());
    if (!macro)
        return out;
    undo->pushCommand(macro);
    out.ms = timer.nsecsElapsed() / 1e6;
    out.peakKb = benchStatusKb("VmHWM:") - baseKb;
    // Pages of files mapped in: the import's code run for the first time in this process.
    out.fileKb = benchStatusKb("RssFile:") - baseFileKb;
    if (qEnvironmentVariableIsSet("ZORNA_BENCH_STAGES"))
        std::fprintf(stderr, "peak after parse %ld kB, readData %ld kB, buildCurves %ld kB, finish %ld kB\n", parsedKb,
                     readKb, builtKb, out.peakKb);
    if (sums)
        out.hash = benchModelSums(project->wellByName(wellName, &message));
    else
        out.hash = benchModelHash(project->wellByName(wellName, &message), &out.model);
    file.reset();
    undo->clear();
    return out;
}

// One import in this process, or with populate one after every page of the files mapped in was
// faulted in (its peak then the import's anonymous memory alone); then, freed memory handed back
// to the system (malloc_trim), the same import again, as a program that has imported once sees
// it. Prints "model <bytes> peak <kB> ms <ms> hash <hex> code <kB> warm <kB> warmcode <kB>"
// (code: the growth of the file-backed pages); with sums the first import alone, "peak <kB> ms
// <ms>" and the columns' sums (benchModelSums) in place of the hash.
int benchOneImport(const QString &path, bool deferred, bool sums = false, bool populate = false)
{
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message))
        return 1;
    LasFile::setDeferredMinimum(deferred ? 0 : std::numeric_limits<qsizetype>::max());
    if (populate)
        benchPopulateFileMappings();
    const BenchImport first = benchImport(path, sums);
    BenchImport again;
    if (!sums && !first.hash.isEmpty()) {
        malloc_trim(0);
        again = benchImport(path, false);
    }
    if (sums)
        std::printf("peak %ld ms %.1f\n%s", first.peakKb, first.ms, first.hash.constData());
    else
        std::printf("model %lld peak %ld ms %.1f hash %s code %ld warm %ld warmcode %ld\n",
                    static_cast<long long>(first.model), first.peakKb, first.ms, first.hash.constData(), first.fileKb,
                    again.peakKb, again.fileKb);
    std::fflush(stdout);
    PdmuUndoManager::destroyInstance();
    PdmClose();
    return first.hash.isEmpty() || (!sums && again.hash != first.hash) ? 1 : 0;
}

struct BenchRun
{
    bool ok = false;
    qint64 model = 0;
    long peakKb = 0;
    long codeKb = 0;
    long warmKb = 0;
    long warmCodeKb = 0;
    double ms = 0;
    QByteArray hash;
};

// An import in a fresh process of its own (benchOneImport).
BenchRun benchChild(const QString &program, const QString &path, bool deferred, bool populate = false)
{
    BenchRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--one"), path, deferred ? QStringLiteral("deferred") : QStringLiteral("whole")};
    if (populate)
        args << QStringLiteral("populated");
    child.start(program, args);
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return run;
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 14)
        return run;
    run.model = words[1].toLongLong();
    run.peakKb = words[3].toLong();
    run.ms = words[5].toDouble();
    run.hash = words[7];
    run.codeKb = words[9].toLong();
    run.warmKb = words[11].toLong();
    run.warmCodeKb = words[13].toLong();
    run.ok = true;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    // The generated file alone, for a comparison with a peer outside this program.
    if ((argc == 4 || argc == 5) && !std::strcmp(argv[1], "--write")) {
        const QByteArray text = lasBenchText(std::atoi(argv[3]), kCurves, 100, argc == 5 && !std::strcmp(argv[4], "wrapped"));
        QFile out(QString::fromLocal8Bit(argv[2]));
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // With "sums": one import for a comparison with a peer outside this program; with
    // "populated": the file-backed pages faulted in before it.
    if ((args.size() == 4 || args.size() == 5) && args[1] == QLatin1String("--one"))
        return benchOneImport(args[2], args[3] == QLatin1String("deferred"),
                              args.size() == 5 && args[4] == QLatin1String("sums"),
                              args.size() == 5 && args[4] == QLatin1String("populated"));

    QTemporaryDir dir;
    struct BenchFile
    {
        const char *what;
        int rows;
        bool wrapped;
        bool descending;
    };
    QList<BenchFile> files{{"1 % null", 200000, false, false},
                           {"wrapped, 1 % null", 200000, true, false},
                           {"decreasing depths, 1 % null", 200000, false, true},
                           {"1 MB, 1 % null", 4200, false, false},
                           {"4 MB, 1 % null", 16000, false, false},
                           {"8 MB, 1 % null", 32000, false, false}};
    if (args.contains(QLatin1String("big")))
        files.append({"500 MB, 1 % null", 2000000, false, false});
    bool same = true;
    bool within = true;
    for (const BenchFile &f : files) {
        const QString path = dir.filePath(QStringLiteral("bench.las"));
        qint64 fileBytes = 0;
        {
            const QByteArray text = lasBenchText(f.rows, kCurves, 100, f.wrapped, f.descending);
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
                return 1;
            fileBytes = text.size();
        }
        BenchRun best[2];
        QByteArray hashes[2];
        // The read converting as it goes once more, the file-backed pages faulted in before:
        // its peak is its anonymous memory alone.
        long anonymousKb = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (int turn = 0; turn < 3; ++turn) {
                // Which runs first alternates round by round.
                const bool populated = turn == 2;
                const bool deferred = populated || (turn + round) % 2 == 0;
                const BenchRun run = benchChild(app.applicationFilePath(), path, deferred, populated);
                if (!run.ok) {
                    std::printf("bench_lasMemory: %s: an import failed\n", f.what);
                    return 1;
                }
                if (populated) {
                    same = same && run.hash == hashes[0];
                    anonymousKb = qMax(anonymousKb, run.peakKb);
                    continue;
                }
                BenchRun &b = best[deferred ? 0 : 1];
                if (b.hash.isEmpty() || run.ms < b.ms) {
                    const BenchRun highest = b;
                    b = run;
                    if (!highest.hash.isEmpty()) {
                        b.peakKb = qMax(highest.peakKb, run.peakKb);
                        b.warmKb = qMax(highest.warmKb, run.warmKb);
                    }
                } else {
                    b.peakKb = qMax(b.peakKb, run.peakKb);
                    b.warmKb = qMax(b.warmKb, run.warmKb);
                }
                if (!hashes[deferred ? 0 : 1].isEmpty() && hashes[deferred ? 0 : 1] != run.hash)
                    same = false;
                hashes[deferred ? 0 : 1] = run.hash;
            }
        }
        const bool equal = hashes[0] == hashes[1] && best[0].model == best[1].model;
        same = same && equal;
        const auto mb = [](long kb) { return double(kb) * 1024 / 1e6; };
        for (int i = 0; i < 2; ++i) {
            const double modelMb = best[i].model / 1e6;
            const double peakMb = mb(best[i].peakKb);
            std::printf("bench_lasMemory: %s (%.1f MB file): %s: model %.1f MB, peak above start %.1f MB (highest of "
                        "%d), ratio %.2f, whole import %.0f ms (best of %d)\n",
                        f.what, fileBytes / 1e6, i == 0 ? "read converting as it goes" : "whole text held (floor)",
                        modelMb, peakMb, kRounds, peakMb / modelMb, best[i].ms, kRounds);
        }
        // The parts of a small file's peak: the pages of code run for the first time in the
        // process (file-backed), which a running program has already, and the import's own
        // (anonymous) memory, measured in a process whose mapped files were all faulted in first;
        // then the peak of the same import after one in the same process.
        const double modelMb = best[0].model / 1e6;
        std::printf("bench_lasMemory: %s: read converting as it goes, model %.2f MB; first import of a process: peak "
                    "%.2f MB = %.2f, of it file-backed %.2f MB; anonymous alone %.2f MB = %.2f; after one import in "
                    "the same process: peak %.2f MB = %.2f (file-backed %.2f MB)\n",
                    f.what, modelMb, mb(best[0].peakKb), mb(best[0].peakKb) / modelMb, mb(best[0].codeKb),
                    mb(anonymousKb), mb(anonymousKb) / modelMb, mb(best[0].warmKb), mb(best[0].warmKb) / modelMb,
                    mb(best[0].warmCodeKb));
        within = within && (fileBytes < 45000000 || best[0].peakKb * 1024.0 <= 1.1 * best[0].model);
        std::printf("bench_lasMemory: %s: time against the floor %.2f; models %s\n", f.what, best[0].ms / best[1].ms,
                    equal ? "equal" : "DIFFER");
    }
    if (!same)
        return 1;
    return within ? 0 : 2;
}
