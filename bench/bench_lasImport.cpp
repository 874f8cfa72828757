// LAS import end to end: a generated LAS 2.0 file of 200,000 rows x 25 curves read and parsed
// (readFile, parse, readData, buildCurves), then the wizard's finish (LasImportRunner) into a
// new well, the one undo command pushed, undone and redone. The finish is compared with the
// read + parse of the same run; peak memory with the decoded arrays.
#include "benchMemory.h"
#include "lasBenchText.h"
#include "lasFile.h"
#include "lasImportRunner.h"

#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kImportRows = 200000;
constexpr int kImportCurves = 25;

double benchImportMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // The undo manager makes actions: a GUI application (offscreen will do).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("bench_lasImport: %s\n", qPrintable(message));
        return 1;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.las"));
    {
        const QByteArray text = lasBenchText(kImportRows, kImportCurves);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return 1;
    }
    const double megabytes = QFile(path).size() / 1e6;
    const double doublesMb = double(kImportRows) * kImportCurves * sizeof(double) / 1e6;
    std::printf("bench_lasImport: file %.1f MB, %d rows x %d curves, decoded arrays %.0f MB\n",
                megabytes, kImportRows, kImportCurves, doublesMb);

    for (int run = 0; run < 3; ++run) {
        auto dm = std::make_unique<PdmDataManager>();
        if (!dm->semanticManager()->loadDefaultDatabase(false, &message))
            return 1;
        const PdmSharedProject project = dm->createShared(new PdmProject());
        PdmuUndoManager *undo = PdmuUndoManager::instance();
        const long baseKb = benchStatusKb("VmRSS:");
        benchResetPeak();

        QElapsedTimer timer;
        timer.start();
        auto file = std::make_unique<LasFile>(path);
        if (!file->readFile())
            return 1;
        file->parse(true, true, dm->semanticManager());
        file->readData();
        file->buildCurves();
        file->releaseText();
        const double readMs = benchImportMs(timer);
        const long readPeakKb = benchStatusKb("VmHWM:");
        const long afterReadKb = benchStatusKb("VmRSS:");

        timer.restart();
        LasImportRunner runner(dm.get(), project, nullptr);
        const QList<const LasFile *> files{file.get()};
        PdmuUndoCommand *macro = runner.run(files, {{file->fileName(), QStringLiteral("BENCH-1")}},
                                            LasImportRunner::defaultSelection(files), ImportOptions());
        if (!macro)
            return 2;
        undo->pushCommand(macro);
        const double finishMs = benchImportMs(timer);
        file.reset();
        const long peakKb = benchStatusKb("VmHWM:");

        timer.restart();
        undo->undoStack()->undo();
        const double undoMs = benchImportMs(timer);
        timer.restart();
        undo->undoStack()->redo();
        const double redoMs = benchImportMs(timer);
        if (project->wells().size() != 1)
            return 3;

        const double peakMb = (peakKb - baseKb) * 1024 / 1e6;
        std::printf("bench_lasImport: run %d: peak of the read %.0f MB, held after it %.0f MB\n", run + 1,
                    (readPeakKb - baseKb) * 1024 / 1e6, (afterReadKb - baseKb) * 1024 / 1e6);
        std::printf("bench_lasImport: run %d: read+parse %.0f ms (%.0f MB/s), finish+push %.0f ms "
                    "(%.2fx the read), undo %.0f ms, redo %.0f ms, peak above start %.0f MB "
                    "(%.2fx the decoded arrays)\n",
                    run + 1, readMs, megabytes / (readMs / 1000), finishMs, finishMs / readMs, undoMs,
                    redoMs, peakMb, peakMb / doublesMb);
        undo->clear();
    }
    PdmuUndoManager::destroyInstance();
    PdmClose();
    return 0;
}
