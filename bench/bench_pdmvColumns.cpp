// The geological columns of the well display. Fills of the marker source from 2,000 markers and
// of the layer source from 1,000 layers (both made in key order against depth order, so the
// sort counts), each against the floor of the catalogue's own answers the fill reads (the
// objects of the well and their depths). A lithology rebuild of 10,000 intervals against the
// plain copy of the curve's and index's values. A full redraw at 1600x1000 of the display with
// depth, marker, layer, IHC, lithology and biostratigraphy columns (< 150 ms), against the
// redraw of the same display with empty columns; and a marker moved in the catalogue until the
// column has repainted (< 200 ms), against the repaint alone.
#include "pdmvColumnDisplay.h"
#include "benchTiming.h"

#include "pdmvInit.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "sglInit.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {
const int benchColRounds = 7;

double benchColMs(qint64 ns)
{
    return double(ns) / 1e6;
}

void benchColLine(const char *what, qint64 ns, qint64 floorNs)
{
    std::printf("%-58s %9.2f ms   floor %9.2f ms   ratio %6.2f\n", what, benchColMs(ns), benchColMs(floorNs),
                floorNs > 0 ? double(ns) / double(floorNs) : 0.0);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    const Unit metres(QStringLiteral("m"));
    const PdmDepthVisualizationMode measured(1, false);

    {
        // 2,000 markers, keys against depth; 1,000 layers between them.
        PdmvColumnWell w;
        QStringList keys;
        for (int k = 0; k < 2000; ++k)
            keys << w.marker(QStringLiteral("M%1").arg(k), QStringLiteral("T"), 3000.0 - 1.5 * k);
        for (int k = 0; k < 1000; ++k) {
            bool created = false;
            const PdmSharedLayer layer = w.layers()->createLayer(QStringLiteral("L%1").arg(k), QStringLiteral("A"),
                                                                 pdmvColumnFill(k % 255, 0, 0), {}, QString(),
                                                                 &created, true);
            w.layers()->setTopMarker(layer->key(), keys.at(2 * k + 1));
            w.layers()->setBottomMarker(layer->key(), keys.at(2 * k));
        }
        const qint64 markerFloor = benchBestOf(benchColRounds, [&] {
            double sum = 0;
            for (const PdmSharedMarker &m : w.markers()->markersInWell(w.well)) {
                double d = 0;
                w.markers()->wellDepth(m->key(), w.well, &d, metres, measured);
                sum += d;
            }
            if (sum < 0)
                std::printf("-");
        });
        const qint64 markerFill = benchBestOf(benchColRounds, [&] {
            PdmvMarkerDataSrc source(w.markers(), w.well, nullptr, metres, Unit(), measured);
            if (source.rowCount() != 2000)
                std::printf("wrong marker rows %d\n", source.rowCount());
        });
        benchColLine("marker source fill, 2,000 markers", markerFill, markerFloor);
        const qint64 layerFloor = benchBestOf(benchColRounds, [&] {
            double sum = 0;
            for (const PdmSharedLayer &l : w.layers()->layersInWell(w.well)) {
                double t = 0, b = 0;
                w.layers()->topDepth(l->key(), w.well, &t, metres, measured);
                w.layers()->bottomDepth(l->key(), w.well, &b, metres, measured);
                sum += t + b;
            }
            if (sum < 0)
                std::printf("-");
        });
        const qint64 layerFill = benchBestOf(benchColRounds, [&] {
            PdmvLayerDataSrc source(w.layers(), w.well, nullptr, metres, Unit(), measured);
            if (source.rowCount() != 1000)
                std::printf("wrong layer rows %d\n", source.rowCount());
        });
        benchColLine("layer source fill, 1,000 layers", layerFill, layerFloor);
    }

    {
        // 10,000 intervals of 1 m, the code changing every third one, a gap every hundredth.
        PdmvColumnWell w;
        QVector<double> tops, bases, codes;
        for (int i = 0; i < 10000; ++i) {
            tops << 1000.0 + i + (i % 100 == 99 ? 0.5 : 0.0);
            bases << 1001.0 + i;
            codes << double((i / 3) % 8 + 1);
        }
        const PdmSharedCurveGroup group = w.intervalGroup(QStringLiteral("LITO"), tops, bases);
        const PdmSharedNumericCurve curve =
            w.numericCurve(group, QStringLiteral("LITO"), QStringLiteral("LithologyInternalCode"), codes);
        PdmvLitoDataSrc source(curve, nullptr, metres, Unit(), measured);
        auto *index = qobject_cast<PdmIntervalIndex *>(group->index().data());
        const qint64 floorNs = benchBestOf(benchColRounds, [&] {
            QVector<double> t = index->topVector()->data(), b = index->baseVector()->data(), c(curve->size());
            QVector<bool> valid(curve->size());
            for (int i = 0; i < curve->size(); ++i) {
                c[i] = curve->value(i);
                valid[i] = curve->isValid(i) && index->topVector()->isValid(i);
            }
            if (t.size() + b.size() + c.size() + valid.size() == 0)
                std::printf("-");
        });
        const qint64 rebuild = benchBestOf(benchColRounds, [&] { source.dataUpdated(); });
        benchColLine("lithology rebuild, 10,000 intervals", rebuild, floorNs);
        std::printf("  (%d boundary points)\n", source.numPoints());
    }

    {
        PdmvColumnWell w;
        pdmvColumnSynthetic(w);
        LithologyManager lithology(&w.project.dm);
        lithology.setLithologies(pdmvColumnLithologies());
        lithology.updatePatterns();
        PdmvColumnDisplay d;
        if (!d.build(w, {"DepthTrack", "MarkerTrack", "LayerTrack", "IhcTrack", "LitoTrack", "BioStratTrack"}, 100, 400,
                     QSize(1600, 1000), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        d.render();
        const auto redraw = [&] {
            d.host->refresh(true);
            d.canvas->repaint();
        };
        const qint64 full = benchBestOf(benchColRounds, redraw);
        // A marker moved in the catalogue: the column's source follows, the canvas repaints.
        const QString key = w.markers()->markersInWell(w.well).first()->key();
        int step = 0;
        const qint64 moved = benchBestOf(benchColRounds, [&] {
            w.markers()->setWellDepth(key, w.well, 106.0 + (++step % 2), metres, PdmDepthVisualizationMode::SeaLevel);
            QApplication::processEvents();
            d.canvas->repaint();
        });
        for (int i = 0; i < d.display->numTracks(); ++i) {
            if (const PdmvWellDisplay::SharedTrack track = d.display->track(i))
                track->clearData();
        }
        d.render();
        const qint64 empty = benchBestOf(benchColRounds, redraw);
        benchColLine("full redraw 1600x1000, six columns (< 150 ms)", full, empty);
        benchColLine("marker moved in the catalogue, shown (< 200 ms)", moved, full);
        std::printf("%s\n", benchColMs(full) < 150 && benchColMs(moved) < 200 ? "within the limits" : "OVER THE LIMITS");
        d.reset();
    }
    return 0;
}
