// Interaction cost on a well display of 20 curves of 100,000 samples (3000 m at 3 cm, ten in
// each of two log tracks beside a depth track) in a 1600x1000 scroll canvas (offscreen, 96 dpi)
// with the well task manager: one zoomBy step, an exact 1:500 scale, a rubber band, the
// previous zoom, a wheel scroll step, a hover over a header and the track menu built on a
// right click, each with its repaint, the best of several rounds, beside a repaint of the same
// display without any change (no ratio: that repaint is a part of the same path, not the same work
// done plainly). Every interaction must stay under 200 ms and leave a drawn picture; the exact
// scale shows 1:500 over the plot's height.
#include "benchOutputC.h"
#include "benchPdmvScene.h"
#include "benchTiming.h"

#include "pdmvTaskWellDisplay.h"
#include "pdmvWellTaskZoom.h"
#include "sgAxe.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QMenu>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int benchWzRounds = 5;
const qint64 benchWzBound = 200000000;

QPoint benchWzCentre(SgArea *area)
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    return QPoint((x1 + x2) / 2, (y1 + y2) / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    PdmvTstWell w;
    PdmvTestWellScene scene;
    if (!benchPdmvTwentyCurveScene(&scene, &w, 1600, 1000, 180, true))
        return 1;
    PdmvWellTaskManager *tasks = scene.tasks;
    QSharedPointer<PdmvWellDisplay> display = scene.display;
    PdmvGraphic &host = *scene.host;
    tasks->setInteraction(Sg::IM_TIP);
    // The menu is built and dropped: its cost is what the right click adds before it shows.
    PdmvTaskWellDisplay::setMenuRunner([](QMenu *, const QPoint &) {});
    QApplication::processEvents();
    PdmvCanvas *canvas = scene.scroll->canvas();
    auto *zoom = dynamic_cast<PdmvWellTaskZoom *>(tasks->taskFor(Sg::IM_ZOOM_IN));
    SgArea *header = display->track(1)->headerArea();
    SgArea *plot = display->track(1)->plotArea();
    if (!zoom || !header || !plot)
        return 1;
    const auto repaint = [&]() { canvas->repaint(); };
    repaint();
    const qint64 floor = benchBestOf(benchWzRounds, [&]() {
        host.refresh(true);
        repaint();
    });

    struct Measure
    {
        const char *what;
        std::function<void()> step;
    };
    double factor = 0.75;
    const QPoint h = benchWzCentre(header);
    const QPoint p = benchWzCentre(plot);
    const Measure measures[] = {
        {"zoomBy step (x4/3 and back)",
         [&]() {
             zoom->zoomBy(factor);
             factor = factor < 1 ? 1.5 : 0.75;
             repaint();
         }},
        {"exact scale 1:500", [&]() { zoom->zoomToScale(500); repaint(); }},
        {"rubber band over 100 px",
         [&]() {
             zoom->zoomToDeviceRect(static_cast<SgPlotArea *>(display->generalPlotAreaOverlay()), p.x() - 50, p.x() + 50,
                                    p.y() - 50, p.y() + 50);
             repaint();
         }},
        {"previous zoom", [&]() { tasks->setInteraction(Sg::IM_ZOOM_PREVIOUS); repaint(); }},
        {"wheel scroll step", [&]() { tasks->wheelEvent(p.x(), p.y(), -120, false, false, false); repaint(); }},
        {"hover over a header",
         [&]() {
             tasks->mouseMoveEvent(p.x(), p.y(), false, false, false);
             tasks->mouseMoveEvent(h.x(), h.y(), false, false, false);
             repaint();
         }},
        {"right click: selection and track menu",
         [&]() {
             tasks->mouseButtonEvent(h.x(), h.y(), 2, true, false, false, false);
             tasks->mouseButtonEvent(h.x(), h.y(), 2, false, false, false, false);
             repaint();
         }},
    };
    std::printf("20 curves x 100000 samples in two log tracks, %dx%d view; repaint without change %.1f ms:\n",
                canvas->width(), canvas->height(), double(floor) / 1e6);
    bool holds = true;
    BenchOutputCheck check;
    for (const Measure &m : measures) {
        const qint64 ns = benchBestOf(benchWzRounds, m.step);
        const bool ok = ns < benchWzBound;
        holds = holds && ok;
        const QImage shot = canvas->grab().toImage();
        double top = 0, bottom = 0;
        display->masterAxe()->limits(&top, &bottom);
        check.expect(benchImageInk(shot) > 0, "nothing drawn after: %s (%.4f m shown, virtual height %d px)", m.what,
                     std::fabs(bottom - top), scene.scroll->virtualHeight());
        std::printf("%s: %.1f ms; bound 200 ms: %s\n", m.what, double(ns) / 1e6, ok ? "holds" : "FAILS");
    }
    // 1:500: the plot's height in metres on paper, times 500, is the depth it shows.
    zoom->zoomToScale(500);
    repaint();
    double top = 0, bottom = 0;
    display->masterAxe()->limits(&top, &bottom);
    const double shown = std::fabs(bottom - top) * (benchBreakOutput() ? 1.1 : 1.0);
    const double expected = plot->transformation()->deviceHeight() / 96.0 * 0.0254 * 500.0;
    check.expect(std::fabs(shown - expected) <= 0.02 * expected, "at 1:500 the plot shows %.2f m, not %.2f m", shown,
                 expected);
    std::printf("at 1:500 the plot shows %.2f m (its height at 1:500: %.2f m)\n", shown, expected);
    display.reset();
    check.report();
    return check.exitCode(holds ? 0 : 2);
}
