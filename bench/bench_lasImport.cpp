// LAS import end to end: a generated LAS 2.0 file of 200,000 rows x 25 curves read and parsed
// (readFile, parse, readData, buildCurves), then the wizard's finish (LasImportRunner) into a
// new well, the one undo command pushed, undone and redone. The finish is compared with the
// read + parse of the same run; peak memory with the decoded arrays. After the redo the well's
// index and curves are compared value by value with the arrays the read + parse built (exit 1
// on a difference, or when the finish makes nothing).
#include "benchMemory.h"
#include "lasBenchText.h"
#include "lasFile.h"
#include "lasImportRunner.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"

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

template <class Vector>
bool benchImportSame(Vector *vector, const LasValues &want)
{
    if (!vector || !vector->loadData() || vector->size() != qsizetype(want.size()))
        return false;
    for (qsizetype r = 0; r < vector->size(); ++r) {
        const double got = vector->value(r);
        if (std::memcmp(&got, &want[size_t(r)], sizeof got) != 0)
            return false;
    }
    return true;
}

// The well's one curve group against the read + parse's arrays, bit for bit: the index first,
// then every curve under its mnemonic.
bool benchImportedSame(const PdmSharedProject &project, const LasFile &file)
{
    QString error;
    const PdmSharedWell well = project->wellByName(QStringLiteral("BENCH-1"), &error);
    if (!well || well->curveGroups().size() != 1 || file.groups().size() != 1)
        return false;
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    const QList<LasCurveData> &records = file.groups().first().columns();
    if (!group || records.size() != kImportCurves || !records.first().isIndex)
        return false;
    if (!benchImportSame(qobject_cast<PdmNumericIndex *>(group->index().data()),
                         records.first().numericValues))
        return false;
    for (int c = 1; c < records.size(); ++c) {
        const PdmSharedCurve curve = group->curve(records.at(c).definition.mnemonic());
        if (!benchImportSame(qobject_cast<PdmNumericCurve *>(curve.data()), records.at(c).numericValues))
            return false;
    }
    return true;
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

    bool allSame = true;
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
        // Wells by the file's full path, as the wizard gives them.
        PdmuUndoCommand *macro = runner.run(files, {{file->path(), QStringLiteral("BENCH-1")}},
                                            LasImportRunner::defaultSelection(files), ImportOptions());
        if (!macro) {
            std::printf("bench_lasImport: run %d: the finish made nothing (failed: %s; empty: %s)\n",
                        run + 1, qPrintable(runner.failedFiles().join(QStringLiteral(", "))),
                        qPrintable(runner.emptyFiles().join(QStringLiteral(", "))));
            return 1;
        }
        undo->pushCommand(macro);
        const double finishMs = benchImportMs(timer);
        const long peakKb = benchStatusKb("VmHWM:");

        timer.restart();
        undo->undoStack()->undo();
        const double undoMs = benchImportMs(timer);
        timer.restart();
        undo->undoStack()->redo();
        const double redoMs = benchImportMs(timer);
        const bool same = project->wells().size() == 1 && benchImportedSame(project, *file);
        file.reset();

        const double peakMb = (peakKb - baseKb) * 1024 / 1e6;
        std::printf("bench_lasImport: run %d: peak of the read %.0f MB, held after it %.0f MB\n", run + 1,
                    (readPeakKb - baseKb) * 1024 / 1e6, (afterReadKb - baseKb) * 1024 / 1e6);
        std::printf("bench_lasImport: run %d: read+parse %.0f ms (%.0f MB/s), finish+push %.0f ms "
                    "(%.2fx the read), undo %.0f ms, redo %.0f ms, peak above start %.0f MB "
                    "(%.2fx the decoded arrays)\n",
                    run + 1, readMs, megabytes / (readMs / 1000), finishMs, finishMs / readMs, undoMs,
                    redoMs, peakMb, peakMb / doublesMb);
        std::printf("bench_lasImport: run %d: imported values against the read + parse's: %s\n", run + 1,
                    same ? "equal" : "DIFFER");
        allSame = allSame && same;
        undo->clear();
    }
    PdmuUndoManager::destroyInstance();
    PdmClose();
    return allSame ? 0 : 1;
}
