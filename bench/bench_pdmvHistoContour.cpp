// Burial-history contouring: 25 isobands and 24 isolines of a 1,000 x 1,000-node mesh, and the
// building of a 500-age x 60-layer mesh. Beside the contouring, a plain marching-squares pass
// over the same node grid and levels, run in the same process; no ratio: it finds crossing
// points on the grid's cells, not the bands' polygons nor joined lines over the mesh's
// triangles. Every crossing of an isoline level it finds must be a point of the product's
// isolines of that level (exit 1 when one is missing).
#include "benchOutputB.h"
#include "benchTiming.h"

#include "pdmvHistoDisplayContour.h"
#include "pdmvHistoDisplayMesh.h"

#include <QList>
#include <QMap>

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace {

using Depths = QMap<double, QList<double>>;

Depths gridDepths(int ages, int rows)
{
    Depths depths;
    for (int a = 0; a < ages; ++a) {
        QList<double> column;
        column.reserve(rows);
        for (int r = 0; r < rows; ++r)
            column.append(r * 5.0 + 0.3 * a);
        depths.insert(double(a), column);
    }
    return depths;
}

double field(double age, double depth)
{
    return 20.0 + 0.03 * depth + 8.0 * std::sin(age * 0.01) * std::cos(depth * 0.002);
}

// Crossing points of every cell edge for every level: the work a marching-squares pass does.
size_t marchingSquares(const std::vector<double> &v, const std::vector<double> &x,
                       const std::vector<double> &y, int ages, int rows,
                       const std::vector<double> &levels, std::vector<double> &out)
{
    out.clear();
    for (int a = 0; a + 1 < ages; ++a) {
        for (int r = 0; r + 1 < rows; ++r) {
            const int i00 = a * rows + r;
            const int i01 = i00 + 1;
            const int i10 = i00 + rows;
            const int i11 = i10 + 1;
            const int corners[4] = {i00, i10, i11, i01};
            for (double level : levels) {
                int code = 0;
                for (int c = 0; c < 4; ++c)
                    code |= (v[corners[c]] > level) << c;
                if (code == 0 || code == 15)
                    continue;
                for (int c = 0; c < 4; ++c) {
                    const int p = corners[c];
                    const int q = corners[(c + 1) % 4];
                    if ((v[p] > level) != (v[q] > level)) {
                        const double t = (level - v[p]) / (v[q] - v[p]);
                        out.push_back(x[p] + t * (x[q] - x[p]));
                        out.push_back(y[p] + t * (y[q] - y[p]));
                    }
                }
            }
        }
    }
    return out.size();
}

} // namespace

int main()
{
    const int ages = 1000;
    const int rows = 1000;
    const Depths depths = gridDepths(ages, rows);
    PdmvHistoDisplayMesh mesh(&depths);
    double low = 1e300;
    double high = -1e300;
    for (auto *n : mesh.nodes()) {
        n->value = field(n->age, n->depth);
        low = std::min(low, n->value);
        high = std::max(high, n->value);
    }
    QList<PdmvHistoDisplayContour::BandKey> bands;
    std::vector<double> bandBounds;
    for (int i = 0; i < 25; ++i) {
        bands.append({low + (high - low) * i / 25.0, low + (high - low) * (i + 1) / 25.0});
        bandBounds.push_back(bands.last().second);
    }
    std::vector<double> isovalues;
    for (int i = 1; i <= 24; ++i)
        isovalues.push_back(low + (high - low) * i / 25.0);

    // The same nodes as a plain grid, age-major.
    std::vector<double> v, x, y;
    for (auto *n : mesh.nodes()) {
        v.push_back(n->value);
        x.push_back(n->age);
        y.push_back(n->y());
    }
    std::vector<double> levels = bandBounds;
    levels.insert(levels.end(), isovalues.begin(), isovalues.end());

    size_t polygons = 0;
    size_t lines = 0;
    size_t crossings = 0;
    BenchBestTimes contour;
    BenchBestTimes floor;
    std::vector<double> out;
    for (int round = 0; round < 3; ++round) {
        contour.take([&] {
            PdmvHistoDisplayContour::Isobands result;
            PdmvHistoDisplayContour::meshIsobands(mesh, bands, result);
            polygons = size_t(result.polygons.size());
            lines = 0;
            for (double value : isovalues) {
                PdmvHistoDisplayContour::Isolines found;
                PdmvHistoDisplayContour::isolines(mesh, value, found);
                lines += size_t(found.lines.size());
            }
        });
        floor.take([&] { crossings = marchingSquares(v, x, y, ages, rows, levels, out); });
    }
    std::printf("contour 25 bands + 24 lines, %d x %d nodes: %.1f ms (cpu %.1f ms), %zu polygons, %zu lines\n",
                ages, rows, contour.wallNs / 1e6, contour.cpuNs / 1e6, polygons, lines);
    std::printf("marching squares floor, same grid and 49 levels: %.1f ms (cpu %.1f ms), %zu values\n",
                floor.wallNs / 1e6, floor.cpuNs / 1e6, crossings);

    // Every crossing of the floor on an isoline level against the product's points of that level.
    BenchOutputCheck check;
    long long missing = 0;
    long long compared = 0;
    for (double value : isovalues) {
        PdmvHistoDisplayContour::Isolines found;
        PdmvHistoDisplayContour::isolines(mesh, value, found);
        std::set<std::pair<long long, long long>> points;
        for (const auto &line : std::as_const(found.lines))
            for (const auto *node : line)
                points.insert({std::llround(node->age * 1e3), std::llround(node->y() * 1e3)});
        std::vector<double> crossings;
        marchingSquares(v, x, y, ages, rows, {value}, crossings);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const long long px = std::llround(crossings[i] * 1e3);
            const long long py = std::llround(crossings[i + 1] * 1e3);
            bool near = false;
            for (long long dx = -1; dx <= 1 && !near; ++dx)
                for (long long dy = -1; dy <= 1 && !near; ++dy)
                    near = points.count({px + dx, py + dy}) > 0;
            ++compared;
            missing += near ? 0 : 1;
        }
    }
    double shownMissing = double(missing);
    benchTamper(shownMissing);
    std::printf("floor crossings on the 24 isoline levels: %lld, of which not among the product's points: %.0f\n",
                compared, shownMissing);
    check.expect(compared > 0 && shownMissing == 0, "floor crossings missing from the product's isolines");

    const Depths small = gridDepths(500, 61);
    const qint64 build = benchBestOf(5, [&] { PdmvHistoDisplayMesh m(&small); });
    std::printf("mesh of 500 ages x 60 layers: %.2f ms\n", build / 1e6);
    return check.exitCode();
}
