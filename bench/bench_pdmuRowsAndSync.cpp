// Undo records of row removal and synchronisation on million-row groups of 20 curves of mixed
// kinds (15 numeric, 3 text, 2 of 3 dimensions; the group of tests/pdmu/pdmuBigGroup.h):
// time of push, undo and redo, the heap the command keeps (glibc's in-use bytes before and
// after the push) and the process's peak resident size.
#include "pdmuBigGroup.h"

#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuSyncCommands.h"
#include "pdmuUndoManager.h"
#include "unitManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <malloc.h>

namespace {

// Adds hblkhd because glibc counts blocks served by mmap there and not in uordblks; large arrays
// may land in either.
double benchRowsSyncHeapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Looks up one line of the process status by its prefix, which must include the colon. A line such
// as "VmRSS:   512000 kB" gives "512000 kB"; an unreadable file or an unknown key gives an empty
// string.
QString benchRowsSyncStatus(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(qstrlen(key))).simplified();
    }
    return QString();
}

// Returns the lap in milliseconds and starts the next one, so whatever the caller does between two
// calls counts in the later lap. Keep that work small.
double benchRowsSyncMs(QElapsedTimer &timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

// With 1000000 rows and a count of 100000 the removal starts at row 500000, the middle of the
// group.
void benchRowsSyncRemoval(int rows, int count)
{
    PdmDataManager dm;
    PdmuUndoManager undo;
    PdmSharedCurveGroup group = pdmuBigGroup(&dm, QStringLiteral("big"), rows);
    // Baseline taken with the group built and no command yet, so the later difference is what the
    // push changed. It can be negative if the push frees more than it keeps, hence the signed
    // format.
    const double modelMb = benchRowsSyncHeapMb();
    QElapsedTimer timer;
    timer.start();
    undo.pushCommand(new PdmuUpdCGRemRowsCommand(group, rows / 2, count));
    const double pushMs = benchRowsSyncMs(timer);
    const double recordMb = benchRowsSyncHeapMb() - modelMb;
    undo.undoStack()->undo();
    const double undoMs = benchRowsSyncMs(timer);
    undo.undoStack()->redo();
    const double redoMs = benchRowsSyncMs(timer);
    std::printf("remove %d of %d rows x 20 curves: push %.1f ms, undo %.1f ms, redo %.1f ms; "
                "heap kept after the push %+.1f MB (model %.1f MB)\n",
                count, rows, pushMs, undoMs, redoMs, recordMb, modelMb);
}

// Measures the heap twice against the same baseline, after the push and after the undo, to show
// what remains once the model is restored.
void benchRowsSyncSynchronisation(int rows)
{
    PdmDataManager dm;
    PdmuUndoManager undo;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSyncManager sync(project);
    PdmSharedCurveGroup synced = pdmuBigGroup(&dm, QStringLiteral("S"), rows);
    PdmSharedCurveGroup master = pdmuBigGroup(&dm, QStringLiteral("M"), rows, 1000.05, 0.1, 2,
                                              false);
    const double modelMb = benchRowsSyncHeapMb();
    // Keeps the number before the unit and turns kB into MB: "512000 kB" becomes 500.0. An empty
    // status would give 0.
    const double modelRssMb = benchRowsSyncStatus("VmRSS:").section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
    QElapsedTimer timer;
    timer.start();
    // One curve is named on each side, but both groups hold the full number of rows.
    undo.pushCommand(new PdmuSynchronizeCurvesCommand(
        &sync, {synced->curve(QStringLiteral("N1"))}, {master->curve(QStringLiteral("N1"))}, 8));
    const double pushMs = benchRowsSyncMs(timer);
    const double afterPushMb = benchRowsSyncHeapMb() - modelMb;
    undo.undoStack()->undo();
    const double undoMs = benchRowsSyncMs(timer);
    const double afterUndoMb = benchRowsSyncHeapMb() - modelMb;
    undo.undoStack()->redo();
    const double redoMs = benchRowsSyncMs(timer);
    std::printf("synchronise one curve of a %d-row group of 20 curves onto an interleaved "
                "%d-row master: push %.1f ms, undo %.1f ms, redo %.1f ms; heap %+.1f MB after "
                "the push, %+.1f MB after the undo (model %.1f MB)\n",
                rows, rows, pushMs, undoMs, redoMs, afterPushMb, afterUndoMb, modelMb);
    // The floor: the process with the model built, before the synchronisation.
    const double peakMb = benchRowsSyncStatus("VmHWM:").section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
    // VmHWM is a high-water mark of the whole process, so the peak also covers building the two
    // groups. The first ratio compares resident sizes; the second sets the resident peak against
    // heap bytes.
    std::printf("synchronisation push, undo and redo: peak resident %.1f MB; floor (resident with the model built) "
                "%.1f MB; ratio %.2f (heap model %.1f MB, ratio to it %.2f)\n",
                peakMb, modelRssMb, peakMb / modelRssMb, modelMb, peakMb / modelMb);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    // The unit tables are loaded before any group is built; a failure prints its reason and ends
    // with exit code 1.
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // Just the exact first argument "sync" selects the synchronisation; anything else, or no
    // argument, runs the removal. Each process runs one scenario, because the peak resident size
    // does not fall back and would mix the two.
    const bool sync = argc > 1 && qstrcmp(argv[1], "sync") == 0;
    if (sync)
        benchRowsSyncSynchronisation(1000000);
    else
        benchRowsSyncRemoval(1000000, 100000);
    // Still valid after the scenario has released its data, since the mark keeps the highest value
    // reached.
    std::printf("peak resident size %s\n", qPrintable(benchRowsSyncStatus("VmHWM:")));
    return 0;
}
