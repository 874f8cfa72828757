// The geological columns of the well display. Fills of the marker source from 2,000 markers and
// of the layer source from 1,000 layers (both made in key order against depth order, so the
// sort counts; some with a visible name, some of quality "Q"), each against the floor of the
// catalogue's own answers the fill reads (the objects of the well, their depths, and the names a
// column shows: the visible name when set, else the name, "?" for the quality "Q") sorted by
// depth into rows of depths and names, each fill and its floor in turn round after round (the
// median printed; under callgrind the instructions of one more of each). The floors once read
// the plain name: less work than the column's, which shows the visible name and the quality. A
// lithology rebuild of 10,000 intervals against a plain loop over the curve's and index's values
// that makes the same boundary points (contiguous runs of a code merged, a gap as a point of no
// code), in turn round after round, and under callgrind their instructions. Rows and points are compared with the floors' (exit 1 on a difference). A full redraw at
// 1600x1000 of the display with depth, marker, layer, IHC, lithology and biostratigraphy columns
// (< 150 ms), and a marker moved in the catalogue until the column has repainted (< 200 ms);
// beside them the redraw with empty columns and the full redraw, with no ratio (less work, and
// other work).
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "pdmvColumnDisplay.h"
#include "benchTiming.h"

#include "pdmMarkerBaseObject.h"
#include "pdmMarkerManagerBase.h"
#include "pdmvInit.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "sglInit.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
const int benchColRounds = 7;

double benchColMs(qint64 ns)
{
    return double(ns) / 1e6;
}

struct BenchColRow
{
    double top;
    double base;
    QString name;
    bool operator<(const BenchColRow &other) const { return top < other.top; }
    bool operator==(const BenchColRow &other) const
    {
        return top == other.top && base == other.base && name == other.name;
    }
};

// The name a column shows, from the catalogue's answers (its one read of both attributes).
QString benchColShownName(const PdmMarkerBaseObject &object)
{
    static const QStringList keys{PdmMarkerManagerBase::sysVisNameKey(), PdmMarkerManagerBase::sysQualityKey()};
    const QStringList attributes = object.attributes(keys);
    QString text = attributes.at(0).isEmpty() ? object.name() : attributes.at(0);
    if (attributes.at(1) == QLatin1String("Q"))
        text += QLatin1Char('?');
    return text;
}

std::vector<BenchColRow> benchColRows(const PdmvColumnDataSrc &source)
{
    std::vector<BenchColRow> rows;
    for (int row = 0; row < source.rowCount(); ++row) {
        BenchColRow r{0, 0, QString()};
        source.values(row, &r.top, &r.base, &r.name);
        rows.push_back(r);
    }
    return rows;
}

void benchColBesideLine(const char *what, qint64 ns, qint64 besideNs)
{
    std::printf("%-58s %9.2f ms   beside it %9.2f ms (no ratio)\n", what, benchColMs(ns), benchColMs(besideNs));
}

// Rounds alternated with the floor's: the medians' ratio, and the best of each and processor
// time beside it.
void benchColLine(const char *what, const BenchRoundTimes &part, const BenchRoundTimes &floor)
{
    const qint64 ns = part.medianWall(), floorNs = floor.medianWall();
    std::printf("%-58s %9.2f ms   floor %9.2f ms   ratio %6.2f (median of %d alternated rounds; best %.2f "
                "against %.2f ms; processor time %.2f)\n",
                what, benchColMs(ns), benchColMs(floorNs), double(ns) / double(floorNs), int(part.wallNs.size()),
                benchColMs(part.bestWall()), benchColMs(floor.bestWall()),
                double(part.medianCpu()) / double(floor.medianCpu()));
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
    BenchOutputCheck check;
    const Unit metres(QStringLiteral("m"));
    const PdmDepthVisualizationMode measured(1, false);

    {
        // 2,000 markers, keys against depth; 1,000 layers between them. Every fifth with a
        // visible name, every seventh of quality "Q".
        PdmvColumnWell w;
        const auto attributes = [](const QString &name, int k) {
            QMap<QString, QString> map;
            if (k % 5 == 0)
                map.insert(PdmMarkerManagerBase::sysVisNameKey(), name + QStringLiteral(" visível"));
            if (k % 7 == 0)
                map.insert(PdmMarkerManagerBase::sysQualityKey(), QStringLiteral("Q"));
            return map;
        };
        QStringList keys;
        for (int k = 0; k < 2000; ++k) {
            const QString name = QStringLiteral("M%1").arg(k);
            keys << w.marker(name, QStringLiteral("T"), 3000.0 - 1.5 * k, attributes(name, k));
        }
        for (int k = 0; k < 1000; ++k) {
            bool created = false;
            const QString name = QStringLiteral("L%1").arg(k);
            const PdmSharedLayer layer =
                w.layers()->createLayer(name, QStringLiteral("A"), pdmvColumnFill(k % 255, 0, 0), attributes(name, k),
                                        QString(), &created, true);
            w.layers()->setTopMarker(layer->key(), keys.at(2 * k + 1));
            w.layers()->setBottomMarker(layer->key(), keys.at(2 * k));
        }
        std::vector<BenchColRow> plainMarkers, plainLayers, markerRows, layerRows;
        const auto markerFloor = [&] {
            plainMarkers.clear();
            for (const PdmSharedMarker &m : w.markers()->markersInWell(w.well)) {
                double d = 0;
                w.markers()->wellDepth(m->key(), w.well, &d, metres, measured);
                plainMarkers.push_back({d, d, benchColShownName(*m)});
            }
            std::stable_sort(plainMarkers.begin(), plainMarkers.end());
        };
        const auto markerFill = [&] {
            PdmvMarkerDataSrc source(w.markers(), w.well, nullptr, metres, Unit(), measured);
            if (source.rowCount() != 2000)
                std::printf("wrong marker rows %d\n", source.rowCount());
            markerRows = benchColRows(source);
        };
        // Each fill and its floor in turn, round after round (before, all the floor's rounds and
        // then all the fill's: a loaded moment fell on one side only); the median printed.
        BenchRoundTimes markerTimes, markerFloorTimes;
        for (int round = 0; round < benchColRounds; ++round) {
            markerFloorTimes.take(markerFloor);
            markerTimes.take(markerFill);
        }
        benchCallgrindRatio("the marker source fill", markerFill, markerFloor);
        if (!markerRows.empty())
            benchTamper(markerRows[0].top);
        check.expect(markerRows == plainMarkers && markerRows.size() == 2000, "the marker rows against the floor's");
        benchColLine("marker source fill, 2,000 markers", markerTimes, markerFloorTimes);
        const auto layerFloor = [&] {
            plainLayers.clear();
            for (const PdmSharedLayer &l : w.layers()->layersInWell(w.well)) {
                double t = 0, b = 0;
                w.layers()->topDepth(l->key(), w.well, &t, metres, measured);
                w.layers()->bottomDepth(l->key(), w.well, &b, metres, measured);
                plainLayers.push_back({t, b, benchColShownName(*l)});
            }
            std::stable_sort(plainLayers.begin(), plainLayers.end());
        };
        const auto layerFill = [&] {
            PdmvLayerDataSrc source(w.layers(), w.well, nullptr, metres, Unit(), measured);
            if (source.rowCount() != 1000)
                std::printf("wrong layer rows %d\n", source.rowCount());
            layerRows = benchColRows(source);
        };
        BenchRoundTimes layerTimes, layerFloorTimes;
        for (int round = 0; round < benchColRounds; ++round) {
            layerFloorTimes.take(layerFloor);
            layerTimes.take(layerFill);
        }
        benchCallgrindRatio("the layer source fill", layerFill, layerFloor);
        check.expect(layerRows == plainLayers && layerRows.size() == 1000, "the layer rows against the floor's");
        benchColLine("layer source fill, 1,000 layers", layerTimes, layerFloorTimes);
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
        std::vector<PdmvLitoDataSrc::Boundary> plainPoints;
        const auto litoFloor = [&] {
            const QVector<double> t = index->topVector()->data(), b = index->baseVector()->data();
            plainPoints.clear();
            plainPoints.push_back({t.value(0), 0, true, true});
            for (int i = 0; i < curve->size(); ++i) {
                const bool valid = curve->isValid(i) && index->topVector()->isValid(i);
                const double code = curve->value(i);
                const bool contiguous = i > 0 && t.at(i) == b.at(i - 1);
                if (i > 0 && !contiguous)
                    plainPoints.push_back({t.at(i), 0, true, false});
                PdmvLitoDataSrc::Boundary &last = plainPoints.back();
                if (plainPoints.size() > 1 && contiguous && last.codeValid && valid && last.code == code)
                    last.depth = b.at(i);
                else
                    plainPoints.push_back({b.at(i), code, true, valid});
            }
        };
        const auto litoRebuild = [&] { source.dataUpdated(); };
        BenchRoundTimes litoTimes, litoFloorTimes;
        for (int round = 0; round < benchColRounds; ++round) {
            litoFloorTimes.take(litoFloor);
            litoTimes.take(litoRebuild);
        }
        benchCallgrindRatio("the lithology rebuild", litoRebuild, litoFloor);
        benchColLine("lithology rebuild, 10,000 intervals", litoTimes, litoFloorTimes);
        std::printf("  (%d boundary points)\n", source.numPoints());
        const std::vector<PdmvLitoDataSrc::Boundary> &points = source.boundaries();
        bool same = points.size() == plainPoints.size();
        for (size_t k = 0; same && k < points.size(); ++k) {
            same = points[k].depth == plainPoints[k].depth && points[k].codeValid == plainPoints[k].codeValid
                   && points[k].depthValid == plainPoints[k].depthValid
                   && (!points[k].codeValid || points[k].code == plainPoints[k].code);
            if (!same)
                std::fprintf(stderr, "  point %zu: %g %g %d against %g %g %d\n", k, points[k].depth, points[k].code,
                             int(points[k].codeValid), plainPoints[k].depth, plainPoints[k].code,
                             int(plainPoints[k].codeValid));
        }
        check.expect(same, "the lithology boundaries against the floor's");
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
        benchColBesideLine("full redraw 1600x1000, six columns (< 150 ms); beside it, empty columns", full, empty);
        benchColBesideLine("marker moved in the catalogue, shown (< 200 ms); beside it, the redraw", moved, full);
        std::printf("%s\n", benchColMs(full) < 150 && benchColMs(moved) < 200 ? "within the limits" : "OVER THE LIMITS");
        d.reset();
    }
    return check.exitCode();
}
