// The well viewer over a well of 20 curves x 100,000 samples at 1600x1000 (offscreen): built
// and painted once, repainted after a datum change, and each track edit (insert, remove, move)
// and a datum change with its repaint. The floor, in the same run, is a repaint of the viewer
// unchanged: each figure is also given as a multiple of it.
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "displayViewerWellWidget.h"
#include "pdmvWellDisplay.h"

#include <QApplication>
#include <QMetaObject>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const int benchWvCurves = 20;
const int benchWvRounds = 5;
// In nanoseconds, as the timings are: 200 ms.
const qint64 benchWvEditLimit = 200000000;

// repaint() paints at once, where update() would only queue a paint that could fall outside the
// timing. Events still pending are then delivered, so their cost belongs to the step that caused
// them.
void benchWvPaint(QWidget *widget)
{
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->repaint();
    QCoreApplication::processEvents();
}

// Odd rounds give the rotary table and even ones measured depth. The caller counts from 1, so
// consecutive rounds differ and each one is a real change of datum.
PdmDepthVisualizationMode benchWvDatum(int round)
{
    return PdmDepthVisualizationMode(round % 2 ? PdmDepthVisualizationMode::RotaryTable
                                               : PdmDepthVisualizationMode::MeasuredData,
                                     false);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already chosen in the environment is kept, so the run can also be watched on a
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedCurve> curves;
    PdmvTstWell w = benchPdmvWell(benchWvCurves, QStringLiteral("C"), [](int c, double d) {
        return 50.0 + 40.0 * std::sin(d / (20.0 + 7.0 * c));
    }, &curves);
    // A complete datum, so that the datum change moves every depth.
    w.well->setIsLand(true);
    w.well->setRotaryTable(30.0, Unit(QStringLiteral("m")));
    w.well->setGroundElevation(5.0, Unit(QStringLiteral("m")));

    std::unique_ptr<DisplayViewerWellWidget> viewer;
    const auto build = [&]() {
        // The old viewer is destroyed before the new one is made; a plain assignment would keep
        // both alive for a moment, with their buffers.
        viewer.reset();
        viewer = std::make_unique<DisplayViewerWellWidget>(PdmSharedProject(), w.dm.get(), nullptr, nullptr, nullptr,
                                                           QString(), w.well, curves, QVariantMap(), nullptr);
        viewer->setupDisplay();
        viewer->resize(1600, 1000);
        viewer->show();
        benchWvPaint(viewer.get());
    };
    build(); // the allocator settles on the canvas-sized buffers
    const qint64 open = benchBestOf(benchWvRounds, build);
    // Checked before the edits, which all go through the display.
    if (!viewer->wellDisplay()) {
        std::fprintf(stderr, "no display: %s\n", qPrintable(viewer->loadError()));
        return 1;
    }
    // Stays valid to the end of the timings because build() is not called again.
    DisplayViewerWellWidget *v = viewer.get();
    const qint64 floor = benchBestOf(benchWvRounds, [&]() { benchWvPaint(v); });

    int round = 0;
    const qint64 datum = benchBestOf(benchWvRounds, [&]() {
        // Called by name through the meta-object: the method name and argument types are matched
        // at run time, so renaming the slot would not stop this from compiling. On the same thread
        // the call completes before the paint below.
        QMetaObject::invokeMethod(v, "changeWorkDatum", Q_ARG(PdmDepthVisualizationMode, benchWvDatum(++round)));
        benchWvPaint(v);
    });
    // Taken before the edits, to compare with the count after them.
    const int tracks = v->wellDisplay()->numTracks();
    const qint64 insert = benchBestOf(benchWvRounds, [&]() {
        QMetaObject::invokeMethod(v, "insertTrack", Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("LogTrack")));
        benchWvPaint(v);
    });
    // Timed between the inserts and the removals, while the inserted tracks are still there to be
    // moved.
    const qint64 move = benchBestOf(benchWvRounds, [&]() {
        QMetaObject::invokeMethod(v, "moveTrack", Q_ARG(int, 2), Q_ARG(int, 1));
        benchWvPaint(v);
    });
    const qint64 remove = benchBestOf(benchWvRounds, [&]() {
        QMetaObject::invokeMethod(v, "removeTrack", Q_ARG(int, 1));
        benchWvPaint(v);
    });
    // There are as many inserts as removals and a move keeps the count, so a difference means that
    // some edit did not take effect and its time is meaningless.
    if (v->wellDisplay()->numTracks() != tracks) {
        std::fprintf(stderr, "the edits did not come out even: %d tracks, %d before\n",
                     v->wellDisplay()->numTracks(), tracks);
        return 1;
    }
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    // With a floor of 40 ms an edit of 120 ms shows as 3.0x; a floor of zero gives 0 instead of a
    // division by zero.
    const auto times = [floor](qint64 ns) { return floor > 0 ? double(ns) / double(floor) : 0.0; };
    std::printf("well viewer, %d curves x %d samples, %d tracks, 1600x1000 offscreen, best of %d\n", benchWvCurves,
                100000, tracks, benchWvRounds);
    std::printf("  floor, repaint unchanged:     %8.1f ms\n", ms(floor));
    std::printf("  built and painted:            %8.1f ms (%.1fx)\n", ms(open), times(open));
    const struct {
        const char *name;
        qint64 ns;
    } edits[] = {{"datum change and repaint", datum}, {"track inserted", insert}, {"track moved", move},
                 {"track removed", remove}};
    // One edit at or over the limit fails the run. The opening and the floor have no limit.
    bool holds = true;
    for (const auto &e : edits) {
        std::printf("  %-28s %8.1f ms (%.1fx, limit 200 ms: %s)\n", e.name, ms(e.ns), times(e.ns),
                    e.ns < benchWvEditLimit ? "holds" : "FAILS");
        holds = holds && e.ns < benchWvEditLimit;
    }
    // Released while the application, the curves and the data manager it was given still exist.
    // Exit code 3 tells a missed limit from a run that failed, which gives 1.
    viewer.reset();
    return holds ? 0 : 3;
}
