// Cost of the multi-well display with many wells: 20 wells of 10 curves × 20,000 samples, each a
// depth track and one log track per curve, built by the display script and fully painted at
// 1920x1080 (offscreen, 96 dpi), beside the 20 wells built one by one as single-well displays and
// painted on a canvas of the same size (no ratio: not the same display, and no plain code draws
// the same correlation panel). Then the interactions, each with the full repaint that follows it,
// beside the display's own full repaint: a datum set and cleared, positions placed, a track moved,
// added and removed, and the track pairing rebuilt. Targets: every interaction < 200 ms, each
// accepted and leaving a drawn picture. The display rebuilt from its saved state, against its
// build from the plain data in the same run, in turn round after round: within 1.2x, the two
// pictures the same.
#include "benchCallgrind.h"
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

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int benchMwdWells = 20;
const int benchMwdRounds = 3;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    if (!benchPdmvStart())
        return 1;
    QString error;
    std::vector<PdmvTstWell> wells;
    QList<PdmSharedWell> list;
    QList<PdmSharedCurve> curves;
    const PdmSharedProject root(new PdmProject(PdmId()));
    PdmDataManager *dm = benchPdmvWells(benchMwdWells, root, &wells, &list, &curves);
    const QSize size(1920, 1080);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);

    bool ok = true;
    const qint64 floor = benchBestOf(benchMwdRounds, [&]() {
        PdmvCanvas canvas;
        canvas.resize(size);
        PdmvGraphic host(&canvas);
        for (int i = 0; i < benchMwdWells && ok; ++i) {
            const QSharedPointer<PdmvWellDisplay> display =
                host.createWellDisplay(list.at(i), {}, {}, root, dm, nullptr, nullptr, QString(), &error);
            ok = !display.isNull();
            canvas.render(&image);
        }
    });
    if (!ok) {
        std::fprintf(stderr, "single-well floor: %s\n", qPrintable(error));
        return 1;
    }

    PdmvCanvas canvas;
    canvas.resize(size);
    PdmvGraphic host(&canvas);
    QSharedPointer<PdmvMultiWellDisplay> display;
    const auto build = [&]() {
        display.reset();
        display = host.createMultiWellDisplay(list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root,
                                              dm, nullptr, QString(), nullptr, nullptr, &error);
        canvas.render(&image);
    };
    build();
    if (!display || display->numWells() != benchMwdWells || display->numTracks(0) < 10) {
        std::fprintf(stderr, "the display did not show %d wells of ten curves: %s\n", benchMwdWells,
                     qPrintable(error));
        return 1;
    }
    // The same display rebuilt from its saved state, against its build from the plain data, in
    // turn round after round; each alone on the canvas (the one shown before is dropped first,
    // on both sides).
    QVariantMap state;
    display->saveState(state, {}, -1);
    const int builtTracks = display->numTracks(0);
    const auto rebuild = [&]() {
        display.reset();
        display = host.createMultiWellDisplay(list, {}, curves, {}, {}, state, QStringLiteral("MultiWellDisplay"),
                                              root, dm, nullptr, QString(), nullptr, nullptr, &error);
        canvas.render(&image);
    };
    BenchBestTimes builtTimes, rebuiltTimes;
    QImage builtPicture, restoredPicture;
    bool restoredWhole = true;
    for (int round = 0; round < benchMwdRounds; ++round) {
        builtTimes.take(build);
        builtPicture = image.copy();
        rebuiltTimes.take(rebuild);
        restoredPicture = image.copy();
        restoredWhole = restoredWhole && display && display->numWells() == benchMwdWells
                        && display->numTracks(0) == builtTracks;
    }
    if (!restoredWhole) {
        std::fprintf(stderr, "the state did not give the display back: %s\n", qPrintable(error));
        return 1;
    }
    // Under callgrind: the instructions of one rebuild from the state and of one build from the
    // plain data, each with its paint.
    benchCallgrindRatio("the display rebuilt from its state", rebuild, build);
    const qint64 built = builtTimes.wallNs;
    const qint64 rebuilt = rebuiltTimes.wallNs;
    BenchOutputCheck check;
    benchSpoil(&restoredPicture);
    const qint64 differing = benchImageDifference(restoredPicture, builtPicture);
    check.expect(differing == 0, "the display rebuilt from its state: %lld pixels differ from the built one's",
                 static_cast<long long>(differing));
    check.expect(benchImageInk(builtPicture) > 0, "the built display drew nothing");
    display.reset();
    display = host.createMultiWellDisplay(list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root, dm,
                                          nullptr, QString(), nullptr, nullptr, &error);
    const double rebuildRatio = double(rebuilt) / double(qMax<qint64>(1, built));
    const int tracksBefore = display->numTracks(7);
    const qint64 redraw = benchBestOf(benchMwdRounds, [&]() {
        host.refresh(true);
        canvas.render(&image);
    });
    QList<double> datum, positions;
    for (int i = 0; i < benchMwdWells; ++i) {
        datum << 1000.0 + 10.0 * i;
        positions << 1000.0 * i;
    }
    const struct
    {
        const char *what;
        std::function<void()> act;
    } interactions[] = {
        {"vertical datum set", [&]() { ok = ok && display->setVerticalDatum(datum, 3); }},
        {"vertical datum cleared", [&]() { display->clearVerticalDatum(); }},
        {"proportional positions placed",
         [&]() { ok = ok && display->setDisplayPosition(0, positions, -1900, 20900); }},
        {"track moved in one well", [&]() { ok = ok && display->moveTrack(5, 1, 1); }},
        {"log track added and removed in one well",
         [&]() {
             ok = ok && display->addTrack(7, QStringLiteral("LogTrack"), 2);
             display->removeTrack(7, 2);
         }},
        {"track pairing rebuilt", [&]() { display->updateTrackCorrespondence(); }},
    };
    std::printf("20 wells x 10 curves x 20,000 samples built and painted: %.1f ms; beside 20 single-well displays "
                "%.1f ms (no ratio: not the same work)\n",
                double(built) / 1e6, double(floor) / 1e6);
    std::printf("rebuilt from its saved state and painted: %.1f ms; ratio to the build from plain data %.2f "
                "(target <= 1.2: %s)\n",
                double(rebuilt) / 1e6, rebuildRatio, rebuildRatio <= 1.2 ? "holds" : "FAILS");
    std::printf("full repaint at 1920x1080: %.1f ms\n", double(redraw) / 1e6);
    bool all = true;
    for (const auto &row : interactions) {
        const qint64 ns = benchBestOf(benchMwdRounds, [&]() {
            row.act();
            canvas.render(&image);
        });
        all = all && ns < 200000000;
        check.expect(benchImageInk(image) > 0, "nothing drawn after: %s", row.what);
        std::printf("%s, with the repaint: %.1f ms (target < 200 ms: %s)\n", row.what, double(ns) / 1e6,
                    ns < 200000000 ? "holds" : "FAILS");
    }
    check.expect(ok, "an interaction was refused");
    check.expect(display->numWells() == benchMwdWells && display->numTracks(7) == tracksBefore,
                 "after the interactions: %d wells, %d tracks in well 8 (%d before)", display->numWells(),
                 display->numTracks(7), tracksBefore);
    if (argc > 1)
        image.save(QString::fromLocal8Bit(argv[1]));
    display.reset();
    check.report();
    return check.exitCode(all ? 0 : 2);
}
