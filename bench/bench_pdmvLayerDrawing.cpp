// Cost of the layers and markers drawn across a multi-well display: 20 wells of 10 curves ×
// 20,000 samples, 200 markers and 100 layers between them in every well, all shown over and
// between the wells, tracks 2 mm wide so that all of it is in view. Full redraw at 1920x1080
// (offscreen, 96 dpi) with the layer drawing, beside the same display without it in the same run
// (target: < 300 ms); a filter change, which repaints the overlay alone (the display's own buffer
// must stay drawn); and updateIndexStyle, which moves every shape in place (target < 200 ms).
// The two dialogs over the same display: a tick in "Apresentação das camadas" to the repaint
// (overlay only: the rounds that redraw the display's own buffer are counted), beside the same
// filter change made on the manager directly; and a slider move in "Posicionamento dos Poços" to
// the repaint of its position graph, beside the graph repainted with nothing changed (each
// < 200 ms). No ratio: the display without layers, the manager's own filter change and the
// unchanged graph are less work or a part of the same path, not the same work done plainly. The
// shapes are counted against the layers and markers made, the pictures with and without layers
// differ, and the display's buffer stays drawn through the filter changes and ticks.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvConfigLayerDrawing.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLayerDrawManager.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellPositionDlg.h"
#include "pdmvWellDisplayBase.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgLayerBuffer.h"
#include "sgPainter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
const int benchLdWells = 20;
const int benchLdMarkers = 200;
const int benchLdRounds = 7;
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return 1;
    }
    PdmvTstWellOptions options;
    options.rows = 20000;
    options.step = 0.15;
    options.scripted = false;
    std::vector<PdmvTstWell> wells(benchLdWells);
    QList<PdmSharedWell> list;
    std::vector<QList<PdmSharedBaseObject>> extra(benchLdWells);
    for (int i = 0; i < benchLdWells; ++i) {
        options.top = 10.0 * i;
        wells[i] = pdmvTstMakeWell(options);
        PdmvTstWell &w = wells[i];
        w.well->setName(QStringLiteral("P%1").arg(i + 1));
        // Along a bent line, 1 to 1.5 km apart, for the positioning dialog.
        w.well->setPos(1000.0 * i + 50.0 * (i % 3) * (i % 3), 300.0 * std::sin(i / 3.0));
        w.well->setIsLand(true);
        w.well->setRotaryTable(0.0, Unit(QStringLiteral("m")));
        w.well->setGroundElevation(0.0, Unit(QStringLiteral("m")));
        // GR, RHOB, NPHI, RES (3) and four more: 10 curves.
        for (int c = 0; c < 4; ++c)
            extra[i] << pdmvTstAddNumeric(&w, QStringLiteral("EXTRA%1").arg(c + 1), QStringLiteral("gAPI"), QString(),
                                          [c](double d) { return 50 + 40 * std::sin(d / (20.0 + c)); });
        list << w.well;
    }
    PdmDataManager *dm = wells[0].dm.get();
    for (int i = 1; i < benchLdWells; ++i) {
        const PdmvTstWell &w = wells[i];
        for (const PdmSharedBaseObject &object : QList<PdmSharedBaseObject>{w.well, w.group, w.index, w.gr, w.rhob,
                                                                              w.nphi, w.res})
            dm->addObjectToMap(object);
        for (const PdmSharedBaseObject &object : extra[i])
            dm->addObjectToMap(object);
    }
    const PdmSharedProject project = dm->createShared(new PdmProject());
    for (const PdmSharedWell &well : list)
        project->addWell(PdmWellHandle(well));
    PdmMarkerManager markers;
    if (!markers.setupComponent(project, dm, nullptr, &error)) {
        std::fprintf(stderr, "catalogue: %s\n", qPrintable(error));
        return 1;
    }
    // Markers every 14 m from 100 m, a little deeper well by well; layer k between markers 2k, 2k + 1.
    QStringList keys;
    for (int m = 0; m < benchLdMarkers; ++m) {
        bool created = false;
        const PdmSharedMarker made =
            markers.createMarker(QStringLiteral("M%1").arg(m), QStringLiteral("A"), {}, QString(), &created, true);
        QMap<QString, double> depths;
        for (int i = 0; i < benchLdWells; ++i)
            depths.insert(list.at(i)->id().toString(), 100.0 + 14.0 * m + 3.0 * i + (m % 2) * 4.0);
        markers.setDepths(made->key(), depths);
        keys << made->key();
    }
    PdmLayerManager *layers = markers.layerManager();
    for (int k = 0; k < benchLdMarkers / 2; ++k) {
        bool created = false;
        const PdmSharedLayer made = layers->createLayer(QStringLiteral("L%1").arg(k), QStringLiteral("A"),
                                                        QString(), {}, QString(), &created, true);
        layers->setTopMarker(made->key(), keys.at(2 * k));
        layers->setBottomMarker(made->key(), keys.at(2 * k + 1));
    }

    const QSize size(1920, 1080);
    PdmvCanvas canvas;
    canvas.resize(size);
    PdmvGraphic host(&canvas);
    QSharedPointer<PdmvMultiWellDisplay> display =
        host.createMultiWellDisplay(list, {}, {}, {}, {}, {}, QStringLiteral("MultiWellDisplay"), project, dm,
                                    &markers, QString(), nullptr, nullptr, &error);
    if (!display || display->numWells() != benchLdWells) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    host.graphic()->painter()->setResolution(96, 96);
    display->masterAxe()->setLimits(3000, 100);
    // Narrow tracks, so that every well, curve and shape is in view and drawn.
    for (int w = 0; w < benchLdWells; ++w) {
        for (int t = 0; t < display->numTracks(w); ++t)
            display->base()->setTrackSize(w, t, 2.0);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    auto redraw = [&]() {
        canvas.invalidateLayers();
        canvas.setFullRepaint(true);
        canvas.render(&image);
    };
    host.relayout();
    redraw();

    const QVariantMap shown{{QStringLiteral("layerOverVisibleTypes"), QStringLiteral("A")},
                            {QStringLiteral("layerBetweenVisibleTypes"), QStringLiteral("A")},
                            {QStringLiteral("markerOverVisibleTypes"), QStringLiteral("A")},
                            {QStringLiteral("markerBetweenVisibleTypes"), QStringLiteral("A")}};
    QElapsedTimer built;
    built.start();
    auto manager = std::make_unique<PdmvLayerDrawManager>(layers, display->styleManager(), display, nullptr, shown);
    const qint64 building = built.nsecsElapsed();
    const int shapes = manager->allPolygons(PdmvLayerDrawManager::OverWellLayer).size()
                       + manager->allPolygons(PdmvLayerDrawManager::BetweenWellLayer).size()
                       + manager->allPolygons(PdmvLayerDrawManager::OverWellMarker).size()
                       + manager->allPolygons(PdmvLayerDrawManager::BetweenWellMarker).size();
    // The floor and the drawing with layers in alternate rounds (the layer overlay hidden for the
    // floor), so that the machine's load weighs on both alike.
    PdmvDisplayOverlay *overlay = display->overlayManager()->overlays().last();
    qint64 floor = -1, full = -1;
    QImage withPicture, withoutPicture;
    for (int round = 0; round < 2 * benchLdRounds; ++round) {
        const bool withLayers = round % 2 == 1;
        overlay->setVisible(withLayers);
        redraw();
        QElapsedTimer timer;
        timer.start();
        redraw();
        const qint64 ns = timer.nsecsElapsed();
        qint64 &best = withLayers ? full : floor;
        best = best < 0 ? ns : qMin(best, ns);
        (withLayers ? withPicture : withoutPicture) = image.copy();
    }
    BenchOutputCheck check;
    if (benchBreakOutput())
        withPicture = withoutPicture;
    check.expect(benchImageDifference(withPicture, withoutPicture) > 0, "the layers and markers drew nothing");

    // A filter change: only the overlay's buffer goes stale and is painted again.
    SgLayerBuffer *base = display->overlayManager()->baseBuffer();
    bool baseKept = true;
    bool on = false;
    const qint64 filter = benchBestOf(benchLdRounds, [&]() {
        on = !on;
        manager->setFilter(QStringLiteral("A"), false, false, on);
        baseKept = baseKept && base->drawn();
        canvas.render(&image);
    });
    const qint64 index = benchBestOf(benchLdRounds, [&]() { manager->updateIndexStyle(); });

    // A tick in the layer dialog, connected as the manager connects it.
    int baseRedrawn = 0;
    qint64 tick = 0;
    {
        PdmvConfigLayerDrawing dialog(layers, &manager->layerOverVisibleTypes(), &manager->layerBetweenVisibleTypes(),
                                      &manager->markerOverVisibleTypes(), &manager->markerBetweenVisibleTypes(),
                                      manager->layerTransparency());
        QObject::connect(&dialog, &PdmvConfigLayerDrawing::filterChanged, manager.get(),
                         &PdmvLayerDrawManager::setFilter);
        QTableWidget *table = dialog.markerTable();
        canvas.render(&image);
        tick = benchBestOf(benchLdRounds, [&]() {
            emit table->cellClicked(0, 2);
            baseRedrawn += base->drawn() ? 0 : 1;
            canvas.render(&image);
        });
    }

    // A slider move in the positioning dialog, user mode, well 10 of 20.
    qint64 slide = 0, slideFloor = 0;
    {
        PdmvMultiWellPositionDlg dialog(display.data());
        dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
        dialog.wellChanged(9);
        dialog.show();
        auto *slider = dialog.findChild<QSlider *>(QStringLiteral("positionSld"));
        PdmvCanvas *graph = dialog.positionCanvas();
        if (!graph || !graph->graphic()) {
            std::fprintf(stderr, "positioning dialog: no position graph\n");
            return 1;
        }
        QCoreApplication::processEvents();
        QImage graphImage(graph->size(), QImage::Format_ARGB32_Premultiplied);
        graph->render(&graphImage);
        int value = 0;
        for (int round = 0; round < 2 * benchLdRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            if (round % 2 == 0) {
                graph->setFullRepaint(true);
            } else {
                value = (value + 37) % 101;
                slider->setValue(value);
            }
            graph->render(&graphImage);
            const qint64 ns = timer.nsecsElapsed();
            qint64 &best = round % 2 == 0 ? slideFloor : slide;
            best = best == 0 ? ns : qMin(best, ns);
        }
        if (argc > 2)
            graphImage.save(QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 1)
        image.save(QString::fromLocal8Bit(argv[1]));

    // Every layer and marker over each well and between each pair of neighbours.
    const int expectedShapes = (benchLdMarkers / 2 + benchLdMarkers) * (2 * benchLdWells - 1);
    check.expect(shapes == expectedShapes, "%d shapes for %d layers and %d markers over %d wells (%d expected)", shapes,
                 benchLdMarkers / 2, benchLdMarkers, benchLdWells, expectedShapes);
    check.expect(baseKept, "a filter change redrew the display's own buffer");
    check.expect(baseRedrawn == 0, "a tick redrew the display's own buffer in %d of %d rounds", baseRedrawn,
                 benchLdRounds);
    std::printf("%d wells, %d shapes made in %.1f ms\n", benchLdWells, shapes, double(building) / 1e6);
    std::printf("full redraw with layers: %.1f ms (target < 300 ms: %s); without them %.1f ms (no ratio)\n",
                double(full) / 1e6, full < 300000000 ? "holds" : "FAILS", double(floor) / 1e6);
    std::printf("filter change and repaint: %.1f ms; display buffer kept: %s\n", double(filter) / 1e6,
                baseKept ? "yes" : "NO");
    std::printf("layer dialog tick and repaint: %.1f ms (target < 200 ms: %s), beside %.1f ms for the manager's own "
                "filter change (no ratio); display buffer redrawn in %d of %d rounds\n",
                double(tick) / 1e6, tick < 200000000 ? "holds" : "FAILS", double(filter) / 1e6, baseRedrawn,
                benchLdRounds);
    std::printf("positioning slider move and graph repaint: %.2f ms (target < 200 ms: %s), beside %.2f ms "
                "repainting it unchanged (no ratio)\n",
                double(slide) / 1e6, slide < 200000000 ? "holds" : "FAILS", double(slideFloor) / 1e6);
    std::printf("updateIndexStyle, %d layers and %d markers: %.1f ms (target < 200 ms: %s)\n", benchLdMarkers / 2,
                benchLdMarkers, double(index) / 1e6, index < 200000000 ? "holds" : "FAILS");
    manager.reset();
    display.reset();
    check.report();
    const bool holds = full < 300000000 && tick < 200000000 && slide < 200000000 && index < 200000000;
    return check.exitCode(holds ? 0 : 2);
}
