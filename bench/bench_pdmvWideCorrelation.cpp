// Cost of a wide correlation: 50, 100, 200 and 500 wells (or the counts given as arguments) of
// ten curves × 20,000 samples, each a depth track and one log track per curve, built by the
// display script under the display's own budget, then rebuilt from its saved state. Floor, same
// run, in turn with the build: the same wells built one after the other as single-well displays
// (the same tracks by the same script, without the correlation), all kept. Each step on hosts of
// its own, made and dropped outside the measure. Processor time of the thread and the peak memory
// each step adds; the full repaint of the rebuilt correlation at 1920x1080 (best of 10). Targets: every count builds; 200 wells within 5 times 50
// wells; 200 wells in under 2 s; the rebuild within 1.2 times the build. The wells and tracks of
// the build, the rebuild and the floor must agree (exit 1 otherwise).
#include "benchMemory.h"
#include "benchOutputC.h"
#include "benchPdmvWells.h"
#include "benchTiming.h"

#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvWellDisplay.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

struct BenchWideRow
{
    int wells = 0;
    qint64 buildCpu = -1;
    qint64 rebuildCpu = -1;
    qint64 floorCpu = -1;
    qint64 repaint = -1;
    long buildPeakKb = 0;
    long rebuildPeakKb = 0;
    long floorPeakKb = 0;
};

// The peak resident memory body adds to what the process holds before it (kB).
template <class Body>
long benchPeakAdded(Body body)
{
    // What was freed before goes back to the system first, or the peak would hide in it.
    malloc_trim(0);
    benchResetPeak();
    const long before = benchStatusKb("VmRSS:");
    body();
    const long peak = benchStatusKb("VmHWM:");
    return peak >= 0 && before >= 0 ? peak - before : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {50, 100, 200, 500};
    const QSize size(1920, 1080);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    BenchOutputCheck check;
    std::vector<BenchWideRow> rows;
    bool refused = false;
    for (const int count : counts) {
        std::vector<PdmvTstWell> wells;
        QList<PdmSharedWell> list;
        QList<PdmSharedCurve> curves;
        const PdmSharedProject root(new PdmProject(PdmId()));
        PdmDataManager *dm = benchPdmvWells(count, root, &wells, &list, &curves);
        QString error;
        // Each build on a host of its own, made and dropped outside the measure: neither pays for
        // taking apart the display shown before.
        struct Shown
        {
            std::unique_ptr<PdmvCanvas> canvas;
            std::unique_ptr<PdmvGraphic> host;
            QSharedPointer<PdmvWellDisplay> single;
        };
        const auto newShown = [](const QSize &at) {
            Shown shown;
            shown.canvas.reset(new PdmvCanvas);
            shown.canvas->resize(at);
            shown.host.reset(new PdmvGraphic(shown.canvas.get()));
            return shown;
        };
        Shown current;
        QSharedPointer<PdmvMultiWellDisplay> display;
        QVariantMap state;
        BenchWideRow row;
        row.wells = count;
        int builtTracks = -1, rebuiltTracks = -1, floorTracks = 0;
        int builtWells = -1, rebuiltWells = -1;
        const auto build = [&]() {
            QList<PdmSharedWell> shown = list;
            display = current.host->createMultiWellDisplay(shown, {}, curves, {}, {}, {},
                                                           QStringLiteral("MultiWellDisplay"), root, dm, nullptr,
                                                           QString(), nullptr, nullptr, &error);
        };
        const auto rebuild = [&]() {
            QList<PdmSharedWell> shown = list;
            display = current.host->createMultiWellDisplay(shown, {}, curves, {}, {}, state,
                                                           QStringLiteral("MultiWellDisplay"), root, dm, nullptr,
                                                           QString(), nullptr, nullptr, &error);
        };
        const auto tracksOf = [&]() {
            int tracks = 0;
            for (int w = 0; display && w < display->numWells(); ++w)
                tracks += display->numTracks(w);
            return tracks;
        };
        // The floor: each well alone as a single-well display on a host of its own, all of them
        // kept (the same tracks held at once), made and dropped outside the measure.
        std::vector<Shown> singles;
        const auto floor = [&]() {
            floorTracks = 0;
            for (int i = 0; i < count; ++i) {
                Shown &one = singles[size_t(i)];
                one.single =
                    one.host->createWellDisplay(list.at(i), {}, {}, root, dm, nullptr, nullptr, QString(), &error);
                if (!one.single)
                    return;
                floorTracks += one.single->numTracks();
            }
        };
        const auto dropAll = [&]() {
            display.reset();
            current = Shown();
            singles.clear();
        };
        const int rounds = count <= 100 ? 3 : 1;
        BenchBestTimes built, rebuilt, floored;
        for (int round = 0; round < rounds && !refused; ++round) {
            const bool first = round == 0;
            dropAll();
            for (int i = 0; i < count; ++i)
                singles.push_back(newShown(QSize(400, 1080)));
            long peak = benchPeakAdded([&] { floored.take(floor); });
            if (first)
                row.floorPeakKb = peak;
            dropAll();
            current = newShown(size);
            peak = benchPeakAdded([&] { built.take(build); });
            if (!display) {
                std::fprintf(stderr, "%d wells refused: %s\n", count, qPrintable(error));
                refused = true;
                break;
            }
            if (first)
                row.buildPeakKb = peak;
            builtWells = display->numWells();
            builtTracks = tracksOf();
            state.clear();
            display->saveState(state, {}, -1);
            dropAll();
            current = newShown(size);
            peak = benchPeakAdded([&] { rebuilt.take(rebuild); });
            if (!display) {
                std::fprintf(stderr, "%d wells refused from the state: %s\n", count, qPrintable(error));
                refused = true;
                break;
            }
            if (first)
                row.rebuildPeakKb = peak;
            rebuiltWells = display->numWells();
            rebuiltTracks = tracksOf();
        }
        if (refused)
            break;
        row.buildCpu = built.cpuNs;
        row.rebuildCpu = rebuilt.cpuNs;
        row.floorCpu = floored.cpuNs;
        row.repaint = benchBestOf(10, [&]() {
            current.host->refresh(true);
            current.canvas->render(&image);
        });
        check.expect(builtWells == count && rebuiltWells == count,
                     "%d wells: %d built, %d rebuilt from the state", count, builtWells, rebuiltWells);
        check.expect(benchSpoilt(rebuiltTracks) == builtTracks && builtTracks == floorTracks,
                     "%d wells: %d tracks built, %d rebuilt, %d in the single-well floor", count, builtTracks,
                     rebuiltTracks, floorTracks);
        check.expect(benchImageInk(image) > 0, "%d wells: the repaint drew nothing", count);
        rows.push_back(row);
        dropAll();
    }
    std::printf("wells | build ms | rebuild ms | floor ms | build/floor | build MB | rebuild MB | floor MB | "
                "repaint ms\n");
    std::map<int, qint64> byCount;
    for (const BenchWideRow &row : rows) {
        byCount[row.wells] = row.buildCpu;
        std::printf("%5d | %8.0f | %10.0f | %8.0f | %11.2f | %8.1f | %10.1f | %8.1f | %10.1f\n", row.wells,
                    double(row.buildCpu) / 1e6, double(row.rebuildCpu) / 1e6, double(row.floorCpu) / 1e6,
                    double(row.buildCpu) / double(qMax<qint64>(1, row.floorCpu)), double(row.buildPeakKb) / 1024.0,
                    double(row.rebuildPeakKb) / 1024.0, double(row.floorPeakKb) / 1024.0, double(row.repaint) / 1e6);
    }
    std::printf("(processor time of the thread, best of 3 rounds up to 100 wells, one round above; peak memory "
                "the step added, first round)\n");
    bool all = !refused;
    if (byCount.count(50) && byCount.count(200)) {
        const double growth = double(byCount[200]) / double(qMax<qint64>(1, byCount[50]));
        std::printf("200 wells / 50 wells: %.2f (target <= 5: %s)\n", growth, growth <= 5.0 ? "holds" : "FAILS");
        all = all && growth <= 5.0;
    }
    if (byCount.count(200)) {
        const bool fast = byCount[200] < 2000000000;
        std::printf("200 wells built in %.2f s (target < 2 s: %s)\n", double(byCount[200]) / 1e9,
                    fast ? "holds" : "FAILS");
        all = all && fast;
    }
    for (const BenchWideRow &row : rows) {
        const double ratio = double(row.rebuildCpu) / double(qMax<qint64>(1, row.buildCpu));
        all = all && ratio <= 1.2;
        std::printf("%d wells rebuilt from the state / built: %.2f (target <= 1.2: %s)\n", row.wells, ratio,
                    ratio <= 1.2 ? "holds" : "FAILS");
    }
    check.report();
    return check.exitCode(all ? 0 : 2);
}
