// Cost of the window of a wide correlation: the multi-well viewer of 10, 50, 200 and 500 wells (or
// the counts given as arguments) of ten curves × 20,000 samples, each a depth track and one log
// track per curve, at 1920x1080 (offscreen), zoomed in four times in depth; its canvas repainted
// whole, and scrolled by a tenth of the window (the horizontal bar moved right and back, then the
// vertical bar down and back), each step with its repaint. Floor, same run, in turn round after
// round: the same steps on a viewer of ten of those wells, the first nine and the last (the
// deepest: the same depths), which shows as many wells in the window. The pictures cannot be the
// same (the layout places the tracks by their share of the whole canvas, so they land a pixel
// apart): each picture of the wide viewer is compared with the same window painted again walking
// every area of the graphic (exit 1 if they differ), and the floor's must not be blank. Target:
// the repaint and each scroll step within 1.25 times the floor's (exit 2 otherwise).
#include "benchOutputC.h"
#include "benchPdmvWells.h"
#include "benchTiming.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"
#include "pdmvWellTaskManager.h"
#include "pdmvWellTaskZoom.h"
#include "sgGraphic.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const int benchWindowFloorWells = 10;
const int benchWindowRounds = 7;
const double benchWindowTarget = 1.25;

// One viewer of the first wells of the list, laid out at the window's size.
struct BenchWindowViewer
{
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer;
    PdmvCanvas *canvas = nullptr;
    PdmvScrollCanvas *scroll = nullptr;
    QImage image;

    bool open(const PdmSharedProject &root, PdmDataManager *dm, const QList<PdmSharedWell> &wells, const QSize &size)
    {
        viewer = std::make_unique<DisplayViewerMultiWellWidget>(
            root, dm, nullptr, nullptr, nullptr, QString(), wells, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
            DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
        if (!viewer->multiWellDisplay() || viewer->multiWellDisplay()->numWells() != wells.size())
            return false;
        viewer->resize(size);
        QImage whole(size, QImage::Format_ARGB32_Premultiplied);
        viewer->render(&whole);
        PdmvWellTaskManager *tasks = viewer->multiWellDisplay()->taskManager();
        auto *zoom = tasks ? dynamic_cast<PdmvWellTaskZoom *>(tasks->taskFor(3)) : nullptr;
        if (!zoom)
            return false;
        zoom->zoomBy(0.25);
        // BENCH_FIXED_HEADER=1: the same with the correlation's header fixed (wide and floor).
        if (qEnvironmentVariableIntValue("BENCH_FIXED_HEADER"))
            viewer->multiWellDisplay()->setFixedHeader(true, nullptr);
        viewer->render(&whole);
        scroll = viewer->graphic()->scrollCanvas();
        canvas = viewer->graphic()->canvas();
        image = QImage(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        return canvas && scroll && !canvas->size().isEmpty();
    }

    // The window as it stands painted again walking every area, in the image given.
    void paintWalking(QImage *walked)
    {
        SgGraphic *graphic = viewer->graphic()->graphic();
        graphic->setPaintIndexed(false);
        *walked = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        viewer->graphic()->refresh(true);
        canvas->render(walked);
        graphic->setPaintIndexed(true);
    }

    void repaint()
    {
        viewer->graphic()->refresh(true);
        canvas->render(&image);
    }

    // The bar moved by a tenth of its page, forward on odd steps and back on even ones.
    void scrollStep(QScrollBar *bar, int step)
    {
        const int by = qMax(1, bar->pageStep() / 10);
        bar->setValue(bar->value() + (step % 2 ? by : -by));
        canvas->render(&image);
    }
};

struct BenchWindowRow
{
    int wells = 0;
    BenchBestTimes repaint, repaintFloor, across, acrossFloor, down, downFloor;
};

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
        counts = {10, 50, 200, 500};
    const QSize size(1920, 1080);
    BenchOutputCheck check;
    std::vector<BenchWindowRow> rows;
    for (const int count : counts) {
        std::vector<PdmvTstWell> wells;
        QList<PdmSharedWell> list;
        QList<PdmSharedCurve> curves;
        const PdmSharedProject root(new PdmProject(PdmId()));
        PdmDataManager *dm = benchPdmvWells(qMax(count, benchWindowFloorWells), root, &wells, &list, &curves);
        BenchWindowViewer wide, floor;
        // The floor's last well is the wide one's last: the deepest, so that both show the same
        // depths.
        QList<PdmSharedWell> few = list.mid(0, benchWindowFloorWells - 1);
        few << list.at(count - 1);
        if (!wide.open(root, dm, list.mid(0, count), size) || !floor.open(root, dm, few, size)) {
            std::fprintf(stderr, "%d wells: the viewer did not show them\n", count);
            return 1;
        }
        check.expect(wide.image.size() == floor.image.size(), "%d wells: canvas %dx%d, the floor's %dx%d", count,
                     wide.image.width(), wide.image.height(), floor.image.width(), floor.image.height());
        QImage walked;
        const auto expectAsWalked = [&](const char *what) {
            wide.paintWalking(&walked);
            benchExpectSamePicture(&check, wide.image, walked, what);
            check.expect(benchImageInk(floor.image) > 0, "%d wells: the floor's picture after %s is blank", count, what);
        };
        BenchWindowRow row;
        row.wells = count;
        benchInTurn(benchWindowRounds, &row.repaint, [&] { wide.repaint(); }, &row.repaintFloor,
                    [&] { floor.repaint(); });
        expectAsWalked("the repaint");
        // Both viewers start at the same place; each step takes both to the same origin.
        int step = 0;
        const auto bars = [](BenchWindowViewer &v, bool horizontal) {
            return horizontal ? v.scroll->horizontalScrollBar() : v.scroll->verticalScrollBar();
        };
        for (const bool horizontal : {true, false}) {
            if (!check.expect(bars(floor, horizontal)->maximum() > bars(floor, horizontal)->pageStep() / 10,
                              "%d wells: the floor's window cannot scroll %s", count, horizontal ? "across" : "down"))
                continue;
            BenchBestTimes &times = horizontal ? row.across : row.down;
            BenchBestTimes &floorTimes = horizontal ? row.acrossFloor : row.downFloor;
            for (int round = 0; round < benchWindowRounds * 2; ++round) {
                ++step;
                times.take([&] { wide.scrollStep(bars(wide, horizontal), step); });
                floorTimes.take([&] { floor.scrollStep(bars(floor, horizontal), step); });
                if (round < 2) {
                    check.expect(bars(wide, horizontal)->value() == bars(floor, horizontal)->value(),
                                 "%d wells: scrolled to %d, the floor to %d", count,
                                 bars(wide, horizontal)->value(), bars(floor, horizontal)->value());
                    expectAsWalked(horizontal ? "a step across" : "a step down");
                }
            }
        }
        rows.push_back(row);
    }
    std::printf("wells | repaint ms | floor ms | ratio | step across ms | floor ms | ratio | step down ms | floor ms "
                "| ratio\n");
    bool holds = true;
    const auto ratio = [&holds](const BenchBestTimes &part, const BenchBestTimes &floorTimes) {
        const double r = double(part.cpuNs) / double(qMax<qint64>(1, floorTimes.cpuNs));
        holds = holds && r <= benchWindowTarget;
        return r;
    };
    for (const BenchWindowRow &row : rows) {
        std::printf("%5d | %10.2f | %8.2f | %5.2f | %14.2f | %8.2f | %5.2f | %12.2f | %8.2f | %5.2f\n", row.wells,
                    double(row.repaint.cpuNs) / 1e6, double(row.repaintFloor.cpuNs) / 1e6,
                    ratio(row.repaint, row.repaintFloor), double(row.across.cpuNs) / 1e6,
                    double(row.acrossFloor.cpuNs) / 1e6, ratio(row.across, row.acrossFloor),
                    double(row.down.cpuNs) / 1e6, double(row.downFloor.cpuNs) / 1e6, ratio(row.down, row.downFloor));
    }
    std::printf("(processor time of the thread, best of %d rounds in turn with the floor: a viewer of %d of the wells; "
                "target <= %.2f each: %s)\n",
                benchWindowRounds, benchWindowFloorWells, benchWindowTarget, holds ? "holds" : "FAILS");
    check.report();
    return check.exitCode(holds ? 0 : 2);
}
