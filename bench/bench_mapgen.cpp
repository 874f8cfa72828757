// Map creation: the interpolation engine, the raster writer and the wizard's Ok.
// 1. 10^4 samples onto 500 x 500 nodes, Standard and SOR, 20 sweeps each, against a plain
//    Gauss-Seidel loop of the same update on flat arrays (interior nodes, four neighbours), same
//    run, best of 3; the swept values compared with the same update written plainly over the
//    same graph (exit 1 on a difference); then the full solve to 1e-3 (sweeps and time).
// 2. A 1000 x 1000 Float64 ZMap of an interpolated grid through MapGenerator::writeRaster (by rows
//    into MEM, then CreateCopy) against the same grid put into a MEM set in one call and GDAL's
//    CreateCopy, best of 3; the two files compared byte for byte (exit 1 on a difference).
// 3. "Criar Mapa"'s Ok at 300 x 300 on a project of 25 wells (offscreen), best of 3; each map
//    must be added and read back on the markers' plane (exit 1 otherwise). No ratio.
// 4. A 500 x 500 map of 500 wells with the default settings, samples to file, best of 3; read
//    back on the plane of its samples (exit 1 otherwise). No ratio.
#include "benchTiming.h"
#include "dsi.h"
#include "gisProjectFixture.h"
#include "mapCreationDlg.h"
#include "mapCreationPages.h"
#include "mapGenerator.h"
#include "mapInterpolConfigWgt.h"
#include "markerStyleTextEvaluator.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoManager.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

class PlaneSet : public MapConfigSet
{
public:
    bool checkData(QString *) const override { return true; }
    void collectValues(QList<double> *x, QList<double> *y, QList<double> *v) const override
    {
        *x += xs;
        *y += ys;
        *v += vs;
    }
    QList<double> xs, ys, vs;
};

DsiGraph2dIrregularGrid *graphWithSamples(int n, int count)
{
    auto *g = new DsiGraph2dIrregularGrid(n, n, 1);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0.0, n - 1.0);
    std::vector<double> pos, val;
    for (int i = 0; i < count; ++i) {
        const double u = position(random), v = position(random);
        pos.push_back(u);
        pos.push_back(v);
        val.push_back(0.002 * u + 0.001 * v);
    }
    const double *cols[] = {val.data()};
    g->addSamples(count, pos.data(), cols);
    return g;
}

// The same local update on a flat array: interior nodes, four neighbours of four each.
double plainSweeps(std::vector<double> &phi, int n, int sweeps, double omega)
{
    const double q = 1.0 + 4.0 / 16.0;
    double change = 0;
    for (int s = 0; s < sweeps; ++s) {
        for (int r = 2; r < n - 2; ++r) {
            for (int c = 2; c < n - 2; ++c) {
                const int a = c + r * n;
                const int nb[4] = {a - 1, a + 1, a - n, a + n};
                double p = 0, sum = 0;
                const double old = phi[size_t(a)];
                for (int b : nb) {
                    const double sb = phi[size_t(b - 1)] + phi[size_t(b + 1)] + phi[size_t(b - n)] + phi[size_t(b + n)];
                    p += ((sb - old) - 4.0 * phi[size_t(b)]) / 16.0;
                    sum += phi[size_t(b)];
                }
                p -= sum / 4.0;
                const double m = -p / q;
                const double value = omega * m + (1.0 - omega) * old;
                change += (old - value) * (old - value);
                phi[size_t(a)] = value;
            }
        }
    }
    return change;
}

// The engine's update written plainly over the graph's adjacency (the same samples, borders and
// links), each neighbour's sum taken afresh instead of kept running: the values the engine's
// sweeps must give, to rounding.
void plainGraphSweeps(const DsiGraph2dIrregularGrid &g, std::vector<double> &phi, int sweeps, bool relaxed,
                      double omega)
{
    std::vector<int> off, idx;
    g.adjacency(&off, &idx);
    const int grid = g.gridNodeCount();
    for (int s = 0; s < sweeps; ++s) {
        for (int a = 0; a < grid; ++a) {
            const int lambda = off[size_t(a) + 1] - off[size_t(a)];
            if ((g.flags(a) & DsiGraph2dIrregularGrid::Known) || lambda == 0)
                continue;
            const double old = phi[size_t(a)];
            double p = 0.0, sum = 0.0, q = 1.0;
            for (int j = off[size_t(a)]; j < off[size_t(a) + 1]; ++j) {
                const int b = idx[size_t(j)];
                const int lb = off[size_t(b) + 1] - off[size_t(b)];
                double sb = 0.0;
                for (int k = off[size_t(b)]; k < off[size_t(b) + 1]; ++k)
                    sb += phi[size_t(idx[size_t(k)])];
                const double w = 1.0 / (double(lb) * double(lb));
                p += (sb - double(lb) * phi[size_t(b)] - old) * w;
                sum += phi[size_t(b)];
                q += w;
            }
            p -= sum * (1.0 / lambda);
            const double m = -p / q;
            phi[size_t(a)] = relaxed ? omega * m + (1.0 - omega) * old : m;
        }
    }
}

// The largest difference, over the relief, between a raster file read back and a plane at each
// pixel's centre; infinite when the file cannot be read or holds no finite value.
// How far a written map may stand from its samples, over their relief: the solve's tolerance
// and the ZMap file's digits.
constexpr double kSampleTolerance = 0.01;
// The sign of a marker's depth in the map "Criar Mapa" makes of it.
constexpr double kTopoSign = 1;

// The largest difference, over the relief, between a raster file read back (bilinear between
// pixel centres) and the samples it was made from; infinite when the file cannot be read, holds
// no finite value there or a sample lies outside it.
double sampleDifference(const QString &path, const QList<double> &xs, const QList<double> &ys, const QList<double> &vs)
{
    GDALDataset *set = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_ReadOnly));
    if (!set)
        return INFINITY;
    const int nx = set->GetRasterXSize(), ny = set->GetRasterYSize();
    double gt[6];
    std::vector<double> values(size_t(nx) * size_t(ny));
    const bool read = set->GetGeoTransform(gt) == CE_None &&
                      set->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, nx, ny, values.data(), nx, ny, GDT_Float64, 0, 0) == CE_None;
    GDALClose(set);
    if (!read || nx < 2 || ny < 2 || xs.isEmpty())
        return INFINITY;
    const auto [lo, hi] = std::minmax_element(vs.begin(), vs.end());
    const double relief = *hi > *lo ? *hi - *lo : 1.0;
    double worst = 0;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const double c = (xs[i] - gt[0]) / gt[1] - 0.5, r = (ys[i] - gt[3]) / gt[5] - 0.5;
        const int c0 = std::clamp(int(std::floor(c)), 0, nx - 2), r0 = std::clamp(int(std::floor(r)), 0, ny - 2);
        const double u = c - c0, w = r - r0;
        if (u < -1e-9 || u > 1 + 1e-9 || w < -1e-9 || w > 1 + 1e-9)
            return INFINITY;
        const auto at = [&](int rr, int cc) { return values[size_t(rr) * size_t(nx) + size_t(cc)]; };
        const double v = (1 - w) * ((1 - u) * at(r0, c0) + u * at(r0, c0 + 1)) + w * ((1 - u) * at(r0 + 1, c0) + u * at(r0 + 1, c0 + 1));
        const double d = std::fabs(v - vs[i]) / relief;
        worst = std::isfinite(d) ? std::max(worst, d) : INFINITY;
    }
    return worst;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    GDALAllRegister();

    // 1. The engine.
    // Another node count a side as the argument runs the engine alone, for a run under callgrind.
    const int n = argc > 1 ? std::max(16, std::atoi(argv[1])) : 500, samples = n * n / 25, sweeps = 20;
    for (int solver : {0, 1}) {
        int done = 0;
        // Also the sweeps alone, from the end of the first to the end of the last: the set-up
        // measured apart varies more from round to round than a sweep takes.
        qint64 sweepsOnly = -1;
        const qint64 ours = benchBestOf(3, [&] {
            DsiGraph2dIrregularGrid *g = graphWithSamples(n, samples);
            DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
            dsi.setSolver(solver);
            dsi.setInitMode(DsiHarmonic::Mean);
            QElapsedTimer clock;
            dsi.setSweepObserver([&](int sweep) {
                if (sweep == 1) {
                    clock.start();
                } else if (sweep == sweeps) {
                    const qint64 ns = clock.nsecsElapsed();
                    sweepsOnly = sweepsOnly < 0 ? ns : std::min(sweepsOnly, ns);
                }
                return true;
            });
            dsi.solve(1e-300, sweeps, &done);
        });
        const int swept = done;
        // The graph's construction as its own figure, to take it off the comparison.
        const qint64 build = benchBestOf(3, [&] {
            DsiGraph2dIrregularGrid *g = graphWithSamples(n, samples);
            DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
            dsi.setInitMode(DsiHarmonic::Mean);
            dsi.solve(1e-3, 0, &done);
        });
        double sink = 0;
        const qint64 plain = benchBestOf(3, [&] {
            std::vector<double> phi(size_t(n) * n, 1.0);
            sink += plainSweeps(phi, n, sweeps, solver == 1 ? 1.5 : 1.0);
        });
        // The values the timed sweeps leave, as a digest to hold against another build's, and
        // against the plain update over the same graph from the same start, for as many sweeps
        // as the engine made (whatever its stopping rule): equal to rounding, or the run fails.
        quint64 digest = 1469598103934665603ull;
        double worst = 0;
        qint64 plainGraph = 0;
        {
            DsiGraph2dIrregularGrid *g = graphWithSamples(n, samples);
            DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
            dsi.setSolver(solver);
            dsi.setInitMode(DsiHarmonic::Mean);
            dsi.solve(1e-300, 0, &done);
            const std::vector<double> start(g->values(0), g->values(0) + g->storageSize());
            dsi.solve(1e-300, sweeps, &done);
            const auto *bytes = reinterpret_cast<const unsigned char *>(g->values(0));
            for (size_t i = 0; i < size_t(g->storageSize()) * sizeof(double); ++i)
                digest = (digest ^ bytes[i]) * 1099511628211ull;
            std::vector<double> phi;
            plainGraph = benchBestOf(3, [&] {
                phi = start;
                plainGraphSweeps(*g, phi, done, solver == 1, dsi.omega());
            });
            double lo = INFINITY, hi = -INFINITY;
            for (const int k : g->knownNodes()) {
                lo = std::min(lo, g->value(k));
                hi = std::max(hi, g->value(k));
            }
            const double relief = hi > lo ? hi - lo : 1.0;
            for (size_t i = 0; i < phi.size(); ++i) {
                const double d = std::fabs(phi[i] - g->values(0)[i]) / relief;
                worst = std::isnan(d) ? INFINITY : std::max(worst, d);
            }
            if (done != sweeps)
                std::printf("  the engine stopped after %d of %d sweeps\n", done, sweeps);
        }
        const double per = (ours - build) / 1e6 / sweeps, perPlain = plain / 1e6 / sweeps;
        std::printf("DSI %s %dx%d, %d samples: %.1f ms/sweep (graph and start %.1f ms) against plain %.1f ms/sweep: "
                    "ratio %.2f (%d sweeps, values %016llx%s)\n",
                    solver ? "SOR" : "Standard", n, n, samples, per, build / 1e6, perPlain, per / perPlain, swept, (unsigned long long)digest,
                    sink == 0 ? "" : "");
        const bool same = worst <= 1e-9;
        std::printf("  values against the plain update over the same graph (%d sweeps, %.1f ms/sweep): largest "
                    "difference %.2g of the relief: %s\n",
                    done, done > 0 ? plainGraph / 1e6 / done : 0.0, worst, same ? "equal" : "DIFFER");
        if (!same)
            return 1;
        const double alone = sweepsOnly / 1e6 / (sweeps - 1);
        std::printf("  the sweeps alone: %.2f ms/sweep against plain %.2f ms/sweep: ratio %.2f\n", alone, perPlain,
                    alone / perPlain);
        QElapsedTimer t;
        t.start();
        DsiGraph2dIrregularGrid *g = graphWithSamples(n, samples);
        DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
        dsi.setSolver(solver);
        const bool ok = dsi.solve(1e-3, 100000, &done);
        std::printf("  full solve to 1e-3 (Wave): %s after %d sweeps, %.0f ms\n", ok ? "converged" : "failed", done,
                    t.nsecsElapsed() / 1e6);
    }

    if (argc > 1)
        return 0;

    // 2. The writer, over an interpolated grid (the interpolation itself is untimed: it is the
    //    engine's row); the file compared byte for byte with the floor's.
    QTemporaryDir dir;
    PlaneSet set;
    for (int i = 0; i < 4; ++i) {
        set.xs << 500000 + 1000.0 * (i % 2) + 7 * i;
        set.ys << 7500000 + 1000.0 * (i / 2) + 3 * i;
        set.vs << i;
    }
    set.data().name = "bench";
    set.data().dataType = 8;
    set.data().outputFormat = MapFormatZMap;
    set.data().boundingBoxKind = 1;
    set.data().rows = set.data().columns = 1000;
    MapGenerator generator(set);
    const QString interpolated = generator.interpolate(set.data());
    if (!interpolated.isEmpty()) {
        std::printf("ZMap: the interpolation failed: %s\n", qPrintable(interpolated));
        return 1;
    }
    const MapGrid &grid = *generator.grid();
    const QString ours = dir.filePath("ours.dat"), theirs = dir.filePath("theirs.dat");
    QString writeError;
    const qint64 write = benchBestOf(3, [&] {
        QFile::remove(ours);
        writeError = generator.writeRaster(ours, MapFormatZMap, QString());
    });
    if (!writeError.isEmpty()) {
        std::printf("ZMap: writeRaster failed: %s\n", qPrintable(writeError));
        return 1;
    }
    // The floor: the same grid flipped north-up into one array, one RasterIO into MEM, the same
    // geotransform, CreateCopy to ZMap.
    bool floorWritten = true;
    const qint64 copy = benchBestOf(3, [&] {
        QFile::remove(theirs);
        const int nx = grid.columns(), ny = grid.rows();
        std::vector<double> values(size_t(nx) * size_t(ny));
        for (int r = 0; r < ny; ++r)
            std::copy_n(grid.values().data() + size_t(r) * size_t(nx), nx, values.data() + size_t(ny - 1 - r) * size_t(nx));
        GDALDataset *mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", nx, ny, 1, GDT_Float64, nullptr);
        floorWritten = mem->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, nx, ny, values.data(), nx, ny, GDT_Float64, 0, 0)
                       == CE_None;
        const double sx = generator.nodeSpacingX(), sy = generator.nodeSpacingY();
        double gt[6] = {grid.xmin() - sx / 2.0, sx, 0, grid.ymin() + grid.dy() * ny + sy / 2.0, 0, -sy};
        mem->SetGeoTransform(gt);
        GDALDataset *out = GetGDALDriverManager()->GetDriverByName("ZMap")->CreateCopy(
            QFile::encodeName(theirs).constData(), mem, FALSE, nullptr, nullptr, nullptr);
        floorWritten = floorWritten && out;
        GDALClose(out);
        GDALClose(mem);
    });
    QFile oursFile(ours), theirsFile(theirs);
    const bool opened = oursFile.open(QIODevice::ReadOnly) && theirsFile.open(QIODevice::ReadOnly);
    const QByteArray oursBytes = opened ? oursFile.readAll() : QByteArray();
    const bool sameFile = floorWritten && opened && !oursBytes.isEmpty() && oursBytes == theirsFile.readAll();
    double lo = 0, hi = 0;
    grid.minMax(&lo, &hi);
    std::printf("ZMap 1000x1000 Float64 of an interpolated grid (%.3g to %.3g) by rows: %.0f ms against the same grid "
                "in one RasterIO and GDAL CreateCopy %.0f ms: ratio %.2f; files (%lld bytes) %s\n",
                lo, hi, write / 1e6, copy / 1e6, double(write) / copy, (long long)oursBytes.size(),
                sameFile ? "equal" : "DIFFER");
    if (!sameFile || !(hi > lo))
        return 1;

    // 4. A 500 x 500 map of 500 wells (a plane at depth level) with the default solver settings,
    //    from the samples to the written ZMap (goal < 1 s).
    PlaneSet plane;
    std::mt19937 random(500);
    std::uniform_real_distribution<double> across(0.0, 20000.0);
    for (int i = 0; i < 500; ++i) {
        const double x = across(random), y = across(random);
        plane.xs << 480000 + x;
        plane.ys << 7450000 + y;
        plane.vs << 3000 + 0.002 * x + 0.0008 * y;
    }
    plane.data().name = "plane";
    plane.data().dataType = 8;
    plane.data().outputFormat = MapFormatZMap;
    plane.data().boundingBoxKind = 1;
    plane.data().margin = 5;
    plane.data().rows = plane.data().columns = 500;
    plane.data().initMode = DsiHarmonic::Wave;
    const QString planePath = dir.filePath("plane.dat");
    QString planeError;
    const qint64 planeMap = benchBestOf(3, [&] {
        QFile::remove(planePath);
        MapGenerator planeGenerator(plane);
        planeError = planeGenerator.generate(planePath, plane.data(), QString());
    });
    // No ratio: a same-work floor would be a second solver to the same tolerance (the sweeps have
    // theirs in the engine's row). The written map is read back at its samples.
    const double planeWorst = planeError.isEmpty() ? sampleDifference(planePath, plane.xs, plane.ys, plane.vs) : INFINITY;
    const bool planeSame = planeWorst <= kSampleTolerance;
    std::printf("map 500x500 of 500 wells, default settings: %.0f ms (%s; no ratio: no plain solver to the same "
                "tolerance); read back at its 500 wells: largest difference %.2g of the relief: %s\n",
                planeMap / 1e6, planeError.isEmpty() ? "written" : qPrintable(planeError), planeWorst,
                planeSame ? "equal" : "DIFFER");
    if (!planeSame)
        return 1;

    // 3. The wizard's Ok.
    QString error;
    zornaTestInitUnits(&error);
    MarkerStyleTextEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
    GisProjectFixture fixture;
    OGRSpatialReference srs;
    srs.importFromEPSG(31983);
    const QString utm = spatialReferenceToWkt(srs);
    QList<PdmSharedWell> wells;
    if (!fixture.setUp(&error, [&](PdmDataManager *dm, const PdmSharedProject &root) {
            root->setProjection(utm);
            for (int i = 0; i < 25; ++i) {
                const PdmSharedWell well = dm->createShared(new PdmWell(QString("P%1").arg(i)));
                well->setProjection(utm);
                well->setPos(480000 + 1700.0 * (i % 5) + 310.0 * ((i * 7) % 3),
                             7450000 + 2100.0 * (i / 5) + 270.0 * ((i * 5) % 4));
                root->addWell(PdmWellHandle(well));
                wells << well;
            }
        })) {
        std::printf("fixture: %s\n", qPrintable(error));
        return 1;
    }
    PdmMarkerManager *markers = fixture.project->markerManager();
    markers->setupComponent(fixture.root, fixture.project->dataManager(), nullptr, &error);
    bool created = false;
    const PdmSharedMarker topo = markers->createMarker("Topo", "Estratigrafia", {}, QString(), &created, true);
    QList<double> topoX, topoY, topoDepth;
    for (const PdmSharedWell &well : wells) {
        topoX << well->x();
        topoY << well->y();
        topoDepth << kTopoSign * (0.002 * well->x() + 0.001 * well->y());
        markers->setWellDepth(topo->key(), well, 0.002 * well->x() + 0.001 * well->y(), Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode::SeaLevel);
    }
    // Each Ok must add its map to the project and write it: read back at the wells' markers.
    const int rowsBefore = fixture.project->geoData()->count();
    const QString mapFolder = fixture.project->fileManager()->locationFolder(PdmfmAppFolders::ProjectLocation);
    double okWorst = 0;
    int rounds = 0;
    const qint64 ok = benchBestOf(3, [&] {
        MapCreationDlg dlg(fixture.project.get());
        dlg.nextPressed();
        dlg.nextPressed();
        dlg.propertiesPage()->nameLed()->setText(QString("Topo%1").arg(++rounds));
        dlg.propertiesPage()->settings()->_nbRowsSpb->setValue(300);
        dlg.propertiesPage()->settings()->_nbColumnsSpb->setValue(300);
        dlg.okPressed();
    });
    for (int i = 1; i <= rounds; ++i) {
        QString written;
        QDirIterator files(mapFolder, {QString("Topo%1_*").arg(i)}, QDir::Files, QDirIterator::Subdirectories);
        if (files.hasNext())
            written = files.next();
        const double d = written.isEmpty() ? INFINITY : sampleDifference(written, topoX, topoY, topoDepth);
        okWorst = std::max(okWorst, d);
    }
    const int added = fixture.project->geoData()->count() - rowsBefore;
    const bool okSame = added == rounds && okWorst <= kSampleTolerance;
    std::printf("Criar Mapa Ok at 300x300, 25 wells: %.0f ms (no ratio: no plain floor does the wizard's collection, "
                "solve and registration); %d of %d maps added, read back at the 25 wells' markers: largest "
                "difference %.2g of the relief: %s\n",
                ok / 1e6, added, rounds, okWorst, okSame ? "equal" : "DIFFER");
    if (!okSame)
        return 1;
    PdmuUndoManager::instance()->clear();
    fixture.tearDown();
    return 0;
}
