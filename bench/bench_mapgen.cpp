// Map creation: the interpolation engine, the raster writer and the wizard's Ok.
// 1. 10^4 samples onto 500 x 500 nodes, Standard and SOR, 20 sweeps each, against a plain
//    Gauss-Seidel loop of the same update on flat arrays (interior nodes, four neighbours), same
//    run, best of 3; the swept values compared with the same update written plainly over the
//    same graph (exit 1 on a difference); then the full solve to 1e-3 (sweeps and time).
// 2. A 1000 x 1000 Float64 ZMap through MapGenerator::writeRaster (by rows into MEM, then
//    CreateCopy) against GDAL's CreateCopy of a MEM set filled in one call, best of 3.
// 3. "Criar Mapa"'s Ok at 300 x 300 on a project of 25 wells (offscreen), best of 3.
// 4. A 500 x 500 map of 500 wells with the default settings, samples to file, best of 3.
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
#include "pdmuUndoManager.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QApplication>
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

    // 2. The writer.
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
    const QString ours = dir.filePath("ours.dat"), theirs = dir.filePath("theirs.dat");
    const qint64 write = benchBestOf(3, [&] {
        QFile::remove(ours);
        generator.writeRaster(ours, MapFormatZMap, QString());
    });
    const qint64 copy = benchBestOf(3, [&] {
        QFile::remove(theirs);
        GDALDataset *mem = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 1000, 1000, 1, GDT_Float64, nullptr);
        std::vector<double> values(1000000, 1.5);
        if (mem->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 1000, 1000, values.data(), 1000, 1000, GDT_Float64, 0, 0)
            != CE_None)
            std::printf("  the MEM set could not be filled\n");
        double gt[6] = {0, 1, 0, 1000, 0, -1};
        mem->SetGeoTransform(gt);
        GDALDataset *out = GetGDALDriverManager()->GetDriverByName("ZMap")->CreateCopy(
            QFile::encodeName(theirs).constData(), mem, FALSE, nullptr, nullptr, nullptr);
        GDALClose(out);
        GDALClose(mem);
    });
    std::printf("ZMap 1000x1000 Float64 by rows: %.0f ms against GDAL CreateCopy of a filled MEM set %.0f ms: ratio %.2f\n",
                write / 1e6, copy / 1e6, double(write) / copy);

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
    std::printf("map 500x500 of 500 wells, default settings: %.0f ms (%s)\n", planeMap / 1e6,
                planeError.isEmpty() ? "written" : qPrintable(planeError));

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
    for (const PdmSharedWell &well : wells)
        markers->setWellDepth(topo->key(), well, 0.002 * well->x() + 0.001 * well->y(), Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode::SeaLevel);
    const qint64 ok = benchBestOf(3, [&] {
        MapCreationDlg dlg(fixture.project.get());
        dlg.nextPressed();
        dlg.nextPressed();
        dlg.propertiesPage()->nameLed()->setText("Topo");
        dlg.propertiesPage()->settings()->_nbRowsSpb->setValue(300);
        dlg.propertiesPage()->settings()->_nbColumnsSpb->setValue(300);
        dlg.okPressed();
    });
    std::printf("Criar Mapa Ok at 300x300, 25 wells: %.0f ms (GIS data rows %d)\n", ok / 1e6,
                fixture.project->geoData()->count());
    PdmuUndoManager::instance()->clear();
    fixture.tearDown();
    return 0;
}
