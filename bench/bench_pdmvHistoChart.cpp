// The burial-history chart of a synthetic model of 200 ages and 30 layers, with Temperature
// isobands (25 bands) and EasyRo isolines (24 lines) shown: rebuildAll() (the data read again,
// the mesh and the shown overlays made afresh) and a redraw at 1280 x 800, the latter against
// the same redraw with the overlays hidden.
#include "benchTiming.h"
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayMesh.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvInit.h"
#include "sgGraphic.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Builds the input from two counts alone, with no random part, so each run times the same model.
// The 0.5 step puts 200 ages at 0 to 99.5.
BmTstGeohistory benchHistoModel(int ages, int layers)
{
    QVector<double> ageValues;
    for (int a = 0; a < ages; ++a)
        ageValues.append(a * 0.5);
    QList<BmTstLayer> list;
    const int codes[] = {1, 2, 3, 4, 5};
    // The span is a double before the division by layers, so no step is lost to integer rounding.
    // With 200 ages and 30 layers, l = 0 gets 99.5 and l = 29 gets 99.5 / 30, about 3.32: the
    // values fall evenly and stay above 0.
    for (int l = 0; l < layers; ++l) {
        // Deposited one after another over the whole history, youngest on top.
        const double deposition = (ages - 1) * 0.5 * (layers - l) / layers;
        // The cycles of 7 and 5 repeat together only after 35 layers, so 30 layers all differ in
        // this pair of values.
        list.append({QStringLiteral("Camada %1").arg(l), deposition, 40.0 + 3.0 * (l % 7), codes[l % 5],
                     QStringLiteral("reservoir"), QString()});
    }
    return bmTstMakeGeohistory(ageValues, list);
}

// Looks the two items up in the chart at each call, so it stays usable after a rebuildAll() has
// replaced them. Both lists must hold at least one item.
void benchShowOverlays(PdmvHistoDisplay *chart, bool on)
{
    PdmvHistoDisplayOverlayItem *temperature = chart->isobandOverlays().first();
    PdmvHistoDisplayOverlayItem *easyRo = chart->isolineOverlays().last();
    temperature->setIsobandsVisible(on);
    easyRo->setIsolinesVisible(on);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already chosen in the environment is kept. This has to come before QApplication,
    // which loads the platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const BmTstGeohistory model = benchHistoModel(200, 30);
    LithologyManagerBase catalogue;
    lithologyFillCatalogue(&catalogue);
    PdmvCanvas canvas;
    canvas.resize(1280, 800);
    PdmvGraphic host(&canvas);
    // Declared after the model, catalogue, canvas and host, so the chart is destroyed before them.
    std::unique_ptr<PdmvHistoDisplay> chart(host.createHistoDisplay(QStringLiteral("modelo"), model.layerOutput,
                                                                    model.geohistory, &catalogue, &error));
    if (!chart) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PdmvHistoDisplayOverlayItem *temperature = chart->isobandOverlays().first();
    PdmvHistoDisplayOverlayItem *easyRo = chart->isolineOverlays().last();
    temperature->setBandCount(25);
    easyRo->setLineCount(24);
    benchShowOverlays(chart.get(), true);
    temperature->rebuildIsobands();
    easyRo->rebuildIsolines();
    canvas.show();
    host.relayout();
    // Handles the pending show and resize events here, so that they don't fall into the first
    // timed round.
    QApplication::processEvents();

    // The overlays carried over keep their visibility and are drawn again with the new mesh;
    // their options are those of a fresh item.
    BenchBestTimes rebuildTimes;
    for (int round = 0; round < 5; ++round)
        rebuildTimes.take([&] { chart->rebuildAll(); });
    const qint64 rebuild = rebuildTimes.wallNs;
    // The pointers taken before the rounds are stale now; the counts printed below come from the
    // last round's items.
    temperature = chart->isobandOverlays().first();
    easyRo = chart->isolineOverlays().last();
    std::printf("rebuildAll of 200 ages x 30 layers, Temperature isobands and EasyRo isolines shown: %.1f ms "
                "(cpu %.1f ms; %lld triangles, %lld polygons, %zu line series)\n",
                rebuild / 1e6, rebuildTimes.cpuNs / 1e6, qlonglong(chart->mesh()->triangles().size()),
                qlonglong(temperature->polygonSet()->polygons().size()), easyRo->serieSet()->series().size());
    // Visibility survives a rebuild, so the overlays must be hidden first or they would be rebuilt
    // too.
    const qint64 data = benchBestOf(5, [&] {
        benchShowOverlays(chart.get(), false);
        chart->rebuildAll();
    });
    std::printf("rebuildAll with no overlay shown: %.1f ms\n", data / 1e6);

    // New items again after these rebuilds: the counts have to be set once more before the
    // contours are made.
    temperature = chart->isobandOverlays().first();
    easyRo = chart->isolineOverlays().last();
    temperature->setBandCount(25);
    easyRo->setLineCount(24);
    benchShowOverlays(chart.get(), true);
    temperature->rebuildIsobands();
    easyRo->rebuildIsolines();
    host.relayout();
    // repaint() paints before it returns, whereas update() would only queue the painting and leave
    // it out of the time.
    const auto redraw = [&] {
        host.refresh(true);
        canvas.repaint();
    };
    // One untimed redraw first, so the rounds measure a settled picture and not the change of
    // visibility.
    redraw();
    const qint64 shown = benchBestOf(5, redraw);
    benchShowOverlays(chart.get(), false);
    redraw();
    const qint64 hidden = benchBestOf(5, redraw);
    benchShowOverlays(chart.get(), true);
    const qint64 full = benchBestOf(5, [&] {
        host.relayout();
        host.graphic()->redraw();
    });
    std::printf("relayout and full redraw of the graphic, overlays shown: %.1f ms\n", full / 1e6);
    std::printf("redraw at 1280x800 with %lld isoband polygons and %zu isoline series: %.1f ms "
                "(overlays hidden: %.1f ms; target < 300 ms)\n",
                qlonglong(temperature->polygonSet()->polygons().size()), easyRo->serieSet()->series().size(),
                shown / 1e6, hidden / 1e6);
    // Times are printed, not judged: a slow run still exits 0, and only a failed set-up gives 1.
    return 0;
}
