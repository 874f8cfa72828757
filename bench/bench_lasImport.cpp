// LAS import end to end: a generated LAS 2.0 file of 200,000 rows x 25 curves read and parsed
// (readFile, parse, readData, buildCurves), then the wizard's finish (LasImportRunner) into a
// new well, the one undo command pushed, undone and redone. The finish is timed against a floor
// that puts the same decoded arrays into a fresh well, curve group, index and curves plainly
// (new data vectors sharing the arrays, as the finish's do; names, units and nulls; no command),
// before the finish in runs 1 and 3 and after it in run 2;
// peak memory with the decoded arrays. After the redo the product's well and the floor's are
// compared value by value with the values the generator wrote (exit 1 on a difference, or when
// the finish makes nothing).
#include "benchMemory.h"
#include "lasBenchText.h"
#include "lasFile.h"
#include "lasImportRunner.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "unit.h"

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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The values the generator wrote, as a reader must give them: the index and then each curve.
std::vector<QVector<double>> benchGeneratedValues()
{
    std::vector<QVector<double>> columns(kImportCurves, QVector<double>(kImportRows));
    char cell[64];
    for (int row = 0; row < kImportRows; ++row) {
        std::snprintf(cell, sizeof cell, "%.3f", 1000.0 + row * 0.01);
        columns[0][row] = std::strtod(cell, nullptr);
        for (int c = 1; c < kImportCurves; ++c) {
            std::snprintf(cell, sizeof cell, "%9.4f", (row % 997) * 0.731 + c * 13.25);
            columns[size_t(c)][row] = std::strtod(cell, nullptr);
        }
    }
    return columns;
}

template <class Vector>
bool benchImportSame(Vector *vector, const QVector<double> &want)
{
    if (!vector || !vector->loadData() || vector->size() != want.size())
        return false;
    for (qsizetype r = 0; r < vector->size(); ++r) {
        const double got = vector->value(r);
        if (std::memcmp(&got, &want[r], sizeof got) != 0)
            return false;
    }
    return true;
}

// A well's one curve group against the generated values, bit for bit: the index "DEPT", then
// the curves "C1" onwards in metres and ohm.m with the file's null.
bool benchImportedSame(const PdmSharedWell &well, const std::vector<QVector<double>> &want)
{
    if (!well || well->curveGroups().size() != 1)
        return false;
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    if (!group || group->curves().size() != kImportCurves - 1 || !group->index().data() ||
        group->index()->name() != QLatin1String("DEPT"))
        return false;
    if (!benchImportSame(qobject_cast<PdmNumericIndex *>(group->index().data()), want[0]))
        return false;
    for (int c = 1; c < kImportCurves; ++c) {
        auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("C%1").arg(c)).data());
        if (!benchImportSame(curve, want[size_t(c)]) || !(curve->unit() == Unit(QStringLiteral("OHMM"))))
            return false;
    }
    return true;
}

// The floor: the decoded arrays of the file's one group into a fresh well, group, index and
// curves, each array shared by a new data vector, with its name, unit and null.
PdmSharedWell benchPlainWell(PdmDataManager *dm, const PdmSharedProject &project, const LasFile &file)
{
    const QList<LasCurveData> &records = file.groups().first().columns();
    const auto data = [dm](const LasValues &values, bool hasNa) {
        return PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, hasNa, -99999.0)));
    };
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("PLAIN-1")));
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(file.groups().first().name()));
    auto *rawIndex = new PdmNumericIndex(records.first().definition.mnemonic(), PdmId());
    rawIndex->setData(data(records.first().numericValues, false));
    rawIndex->setUnit(Unit(records.first().definition.unit()));
    QString error;
    if (!group->setIndex(dm->createShared<PdmIndex>(rawIndex), group, &error))
        return PdmSharedWell();
    for (int c = 1; c < records.size(); ++c) {
        auto *raw = new PdmNumericCurve(records.at(c).definition.mnemonic(), PdmId());
        raw->setData(data(records.at(c).numericValues, true));
        raw->setNaValue(true, -999.25);
        raw->setUnit(Unit(records.at(c).definition.unit()));
        group->addCurve(dm->createShared<PdmCurve>(raw), group);
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    project->addWell(PdmWellHandle(well));
    return well;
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

    const std::vector<QVector<double>> generated = benchGeneratedValues();
    bool allSame = true;
    double bestFinishMs = 1e300, bestPlainMs = 1e300;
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

        // The floor, from the same decoded arrays, into a project of its own, before the finish
        // in the first and last runs and after it in the second; checked, then let go.
        double plainMs = 0;
        bool plainSame = false;
        const auto plain = [&] {
            const PdmSharedProject plainProject = dm->createShared(new PdmProject());
            timer.restart();
            const PdmSharedWell plainWell = benchPlainWell(dm.get(), plainProject, *file);
            plainMs = benchImportMs(timer);
            plainSame = benchImportedSame(plainWell, generated);
        };
        if (run % 2 == 0) {
            plain();
            benchResetPeak();
        }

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
        const bool same = project->wells().size() == 1 &&
                          benchImportedSame(project->wellByName(QStringLiteral("BENCH-1"), &message), generated);
        if (run % 2 == 1)
            plain();
        file.reset();

        const double peakMb = (peakKb - baseKb) * 1024 / 1e6;
        std::printf("bench_lasImport: run %d: peak of the read %.0f MB, held after it %.0f MB\n", run + 1,
                    (readPeakKb - baseKb) * 1024 / 1e6, (afterReadKb - baseKb) * 1024 / 1e6);
        std::printf("bench_lasImport: run %d: read+parse %.0f ms (%.0f MB/s), finish+push %.0f ms "
                    "(%.2fx the read), undo %.0f ms, redo %.0f ms, peak above start %.0f MB "
                    "(%.2fx the decoded arrays)\n",
                    run + 1, readMs, megabytes / (readMs / 1000), finishMs, finishMs / readMs, undoMs,
                    redoMs, peakMb, peakMb / doublesMb);
        std::printf("bench_lasImport: run %d: finish+push %.0f ms against the arrays put into a fresh well "
                    "plainly %.0f ms: ratio %.2f\n",
                    run + 1, finishMs, plainMs, finishMs / plainMs);
        std::printf("bench_lasImport: run %d: imported values against the generated ones: %s; the floor's: %s\n",
                    run + 1, same ? "equal" : "DIFFER", plainSame ? "equal" : "DIFFER");
        allSame = allSame && same && plainSame;
        bestFinishMs = std::min(bestFinishMs, finishMs);
        bestPlainMs = std::min(bestPlainMs, plainMs);
        undo->clear();
    }
    // The first allocation of a run pays the page faults the second does not: the best of each.
    std::printf("bench_lasImport: best of the 3 runs: finish+push %.0f ms against the plain well %.0f ms: ratio %.2f\n",
                bestFinishMs, bestPlainMs, bestFinishMs / bestPlainMs);
    PdmuUndoManager::destroyInstance();
    PdmClose();
    return allSame ? 0 : 1;
}
