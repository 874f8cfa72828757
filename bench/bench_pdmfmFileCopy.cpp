// Copy of one 2 GiB file and 200 small files through the background copy worker, against `cp`
// of the same files in the same run (the floor). Also checks the byte progress past 2 GiB:
// the scaled bar value never goes back and ends full. Files go to a folder under /tmp that is
// removed at the end. Argument: the big file's size in MiB (default 2112, past 2 GiB). Every
// copy the worker made is compared byte for byte with its source (exit 1 on a difference).

#include "benchOutputB.h"
#include "pdmfmFileCopier.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool benchCopyWrite(const QString &path, qint64 size, char seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Not sparse: every block carries data, so neither side can skip holes.
    QByteArray block(1 << 20, 0);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(seed + i * 31);
    for (qint64 done = 0; done < size; done += block.size())
        if (file.write(block.constData(), qMin<qint64>(block.size(), size - done)) <= 0)
            return false;
    return true;
}

// True when both files hold the same bytes.
bool benchSameFile(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray ba = fa.read(1 << 20);
        if (ba != fb.read(1 << 20))
            return false;
    }
    return true;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 bigMiB = argc > 1 ? QByteArray(argv[1]).toLongLong() : 2112;
    const qint64 bigSize = bigMiB * 1024 * 1024;
    QTemporaryDir dir(QStringLiteral("/tmp/zorna-bench-copy-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const qint64 needed = 3 * bigSize + 200 * 1024 * 1024;
    if (QStorageInfo(dir.path()).bytesAvailable() < needed) {
        std::printf("not enough room in /tmp (%lld MB needed)\n", needed / 1000000);
        return 1;
    }
    QDir().mkpath(dir.filePath(QStringLiteral("src")));
    QStringList sources;
    sources << dir.filePath(QStringLiteral("src/big.grd"));
    if (!benchCopyWrite(sources.first(), bigSize, 7))
        return 1;
    for (int i = 0; i < 200; ++i) {
        const QString name = dir.filePath(QStringLiteral("src/small%1.shp").arg(i, 3, 10, QLatin1Char('0')));
        if (!benchCopyWrite(name, 20 * 1024 + i * 997, char(i)))
            return 1;
        sources << name;
    }
    qint64 total = 0;
    for (const QString &s : sources)
        total += QFileInfo(s).size();

    const QString cpDir = dir.filePath(QStringLiteral("cp"));
    const QString workerDir = dir.filePath(QStringLiteral("worker"));
    qint64 bestCp = -1, bestWorker = -1;
    bool progressOk = true;
    BenchOutputCheck check;
    qint64 lastDone = -1;
    for (int round = 0; round < 3; ++round) {
        QDir(cpDir).removeRecursively();
        QDir(workerDir).removeRecursively();
        QDir().mkpath(cpDir);
        QDir().mkpath(workerDir);
        QElapsedTimer timer;
        timer.start();
        QProcess cp;
        cp.start(QStringLiteral("cp"), QStringList(sources) << cpDir);
        if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
            return 1;
        const qint64 cpNs = timer.nsecsElapsed();
        QDir(cpDir).removeRecursively();

        PdmfmFileCopier copier;
        QStringList destinations;
        for (const QString &s : std::as_const(sources))
            destinations << workerDir + QLatin1Char('/') + QFileInfo(s).fileName();
        copier.addJob(sources, destinations);
        int lastBar = -1;
        QObject::connect(&copier, &PdmfmFileCopier::progressChanged, [&](qint64 done, qint64 jobTotal) {
            if (jobTotal == 0)
                return;
            const int bar = PdmfmFileCopier::scaled(done, jobTotal, 10000);
            if (bar < lastBar || jobTotal != total)
                progressOk = false;
            lastBar = bar;
            lastDone = done;
        });
        timer.restart();
        bool cancelled = false;
        if (copier.execCopy(cancelled) != 1)
            return 1;
        const qint64 workerNs = timer.nsecsElapsed();
        if (lastBar != 10000 || lastDone != total)
            progressOk = false;
        if (QFileInfo(destinations.first()).size() != bigSize)
            return 1;
        if (benchTampering() && round == 0) {
            QFile first(destinations.first());
            if (first.open(QIODevice::ReadWrite) && first.seek(bigSize / 2))
                first.write("#", 1);
        }
        for (int i = 0; i < sources.size(); ++i)
            if (!check.expect(benchSameFile(destinations.at(i), sources.at(i)), "a copy against its source"))
                break;
        if (bestCp < 0 || cpNs < bestCp)
            bestCp = cpNs;
        if (bestWorker < 0 || workerNs < bestWorker)
            bestWorker = workerNs;
        std::printf("round %d: cp %.2f s, worker %.2f s\n", round, cpNs / 1e9, workerNs / 1e9);
    }
    std::printf("bench_pdmfmFileCopy: %lld MiB + 200 small files (%.2f GB): cp %.2f s, worker %.2f s, ratio %.2f\n",
                bigMiB, total / 1e9, bestCp / 1e9, bestWorker / 1e9, double(bestWorker) / double(bestCp));
    std::printf("progress past 2 GiB (total %lld bytes, last report %lld): %s\n", total, lastDone,
                progressOk ? "monotonic, ends at 100%" : "WRONG");
    return check.exitCode(progressOk ? 0 : 2);
}
