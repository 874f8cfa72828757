// GIS data: a 10,000 × 10,000 three-band GeoTIFF drawn into a 1280 × 800 view (the whole map,
// then a view a tenth of its width; each a first draw by a new image); a 100,000-polygon shape
// file read and reprojected into the project's projection, then drawn; a 4,000 × 4,000 grid
// coloured, and coloured and warped, by the map loader (MB/s of the grid's bytes). Best of a few
// rounds; the files are written first (not measured).

#include "benchTiming.h"

#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "sgPainter.h"
#include "sgPointDataSrc.h"
#include "sgPolygon.h"
#include "sgSeries.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Stands in for a project's file registry with a plain map from tag to path. Lookups are answered
// from the map, registering stores nothing and returns an empty string, and removing reports
// success without touching the disk, so the bench's own files stay where they were written.
class Registry : public PdmFileRegistry
{
public:
    QMap<QString, QString> paths;
    // A tag that was not inserted gives an empty path, as QMap::value does for a missing key.
    QString filePath(const QString &tag) const override { return paths.value(tag); }
    QString registerFile(const QString &, const QString &, QString *, bool) override { return QString(); }
    bool removeFile(const QString &, bool) override { return true; }
};

QString wktOf(int code)
{
    return spatialReferenceToWkt(spatialReferenceFromEpsg(code));
}

// Writes an n x n three-band byte GeoTIFF row by row and stops at the first row GDAL refuses; the
// dataset is closed either way.
bool writeRgb(const QString &path, int n)
{
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(QFile::encodeName(path).constData(), n,
                                                                                    n, 3, GDT_Byte, nullptr);
    // North-up, 10 m pixels from the top-left corner (400000, 7500000); with n = 10000 the map is
    // 100 km on a side and ends at x 500000, y 7400000.
    double transform[6] = {400000, 10, 0, 7500000, 0, -10};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = wktOf(31983).toUtf8();
    dataset->SetProjection(wkt.constData());
    // One row of the three bands laid end to end: band 1 in 0..n-1, band 2 from n, band 3 from 2n.
    std::vector<GByte> line(size_t(n) * 3);
    bool written = true;
    for (int y = 0; y < n && written; ++y) {
        for (int x = 0; x < n; ++x) {
            // The divisors keep the values within a byte for n = 10000: 9999 / 40 = 249, and (9999
            // + 9999) / 80 = 249 for the third band.
            line[size_t(x)] = GByte(x / 40);
            line[size_t(n + x)] = GByte(y / 40);
            line[size_t(2 * n + x)] = GByte((x + y) / 80);
        }
        // The last spacings describe that layout: 1 byte between pixels and n bytes between bands.
        // The null band list means bands 1 to 3 in order.
        written = dataset->RasterIO(GF_Write, 0, y, n, 1, line.data(), n, 1, GDT_Byte, 3, nullptr, 1, 0, n, nullptr)
                  == CE_None;
    }
    GDALClose(dataset);
    return written;
}

// Writes an n x n Float32 grid in the given projection. The bench calls it twice with the same
// cells and corner, so the two files differ in their projection alone.
bool writeGrid(const QString &path, int n, int epsgCode)
{
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(QFile::encodeName(path).constData(), n,
                                                                                    n, 1, GDT_Float32, nullptr);
    double transform[6] = {450000, 25, 0, 7450000, 0, -25};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = wktOf(epsgCode).toUtf8();
    dataset->SetProjection(wkt.constData());
    // The values written lie within -1000..1000, so -9999 cannot mark a real cell as missing.
    dataset->GetRasterBand(1)->SetNoDataValue(-9999);
    std::vector<float> line(static_cast<size_t>(n));
    bool written = true;
    for (int y = 0; y < n && written; ++y) {
        for (int x = 0; x < n; ++x)
            line[size_t(x)] = float(std::sin(x * 0.01) * std::cos(y * 0.013) * 1000);
        written = dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, y, n, 1, line.data(), n, 1, GDT_Float32, 0, 0)
                  == CE_None;
    }
    GDALClose(dataset);
    return written;
}

// 100,000 small polygons over (-46, -24)..(-44, -22), in SIRGAS 2000.
bool writePolygons(const QString &path)
{
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile")->Create(
        QFile::encodeName(path).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference sirgas = spatialReferenceFromEpsg(4674);
    OGRLayer *layer = dataset->CreateLayer("lotes", &sirgas, wkbPolygon, nullptr);
    bool written = true;
    for (int i = 0; i < 100000 && written; ++i) {
        // Lays the polygons out 316 to a row: i = 317 falls in column 1 of row 1. 100,000 of them
        // need 317 rows, the last holding 144. The steps are about 0.0063 degrees and a polygon is
        // 0.005 wide, so neighbours do not touch.
        const double x = -46 + (i % 316) * (2.0 / 316), y = -24 + (i / 316) * (2.0 / 317);
        OGRPolygon polygon;
        OGRLinearRing ring;
        ring.addPoint(x, y);
        ring.addPoint(x + 0.005, y);
        ring.addPoint(x + 0.005, y + 0.005);
        ring.addPoint(x, y + 0.004);
        // Repeats the first point, which closes the ring.
        ring.addPoint(x, y);
        polygon.addRing(&ring);
        OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        // SetGeometry copies the polygon, so the local one may go at the end of the round; the
        // feature itself has to be destroyed by hand.
        feature->SetGeometry(&polygon);
        written = layer->CreateFeature(feature) == OGRERR_NONE;
        OGRFeature::DestroyFeature(feature);
    }
    GDALClose(dataset);
    return written;
}

// A 1280 x 800 widget with a painter begun on it, a white image and the given world window. The
// order of the members matters: on destruction the painter goes before the widget it was made for.
struct Canvas
{
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    SgTransformation transformation;
    Canvas(double x1, double x2, double y1, double y2)
    {
        widget.resize(1280, 800);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
        painter->begin();
        painter->screenImage()->fill(Qt::white);
        // Device limits are pixel indices, both ends included: 0..1279 is 1280 columns.
        transformation.setDeviceRect(0, 1279, 0, 799);
        transformation.setWorldWindow(x1, x2, y1, y2);
        // The painter is handed the address of a member, so the destructor pops it while the
        // transformation still exists.
        painter->pushTransformation(&transformation);
    }
    ~Canvas() { painter->popTransformation(); }
};

void report(const char *what, qint64 ns, const QString &extra = QString())
{
    std::printf("%-62s %9.1f ms %s\n", what, ns / 1e6, qPrintable(extra));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Comes after QApplication, which on Unix takes up the system's locale; numbers are then read
    // and written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // The drivers have to be registered before the writers below ask for them by name.
    GDALAllRegister();
    QTemporaryDir dir;
    const QString rgb = dir.filePath("rgb.tif"), grid = dir.filePath("grid.tif"), sad = dir.filePath("sad.tif"),
                  shape = dir.filePath("lotes.shp");
    if (!writeRgb(rgb, 10000) || !writeGrid(grid, 4000, 31983) || !writeGrid(sad, 4000, 29193)
        || !writePolygons(shape)) {
        std::printf("could not write the bench's files\n");
        return 1;
    }
    const QString utm23 = wktOf(31983);

    // The big map, shown from its own file: first draws by new images.
    {
        bool ok = false;
        // Built once and outside the timing; the rounds below measure new images made from it.
        GeoDataMapLoaderPtr loader(new GeoDataMapLoader("rgb", rgb, utm23, utm23, QString(), nullptr, dir.filePath("maps"),
                                                        nullptr, &ok));
        for (const double fraction : {1.0, 0.1}) {
            int readW = 0, readH = 0;
            const qint64 ns = benchBestOf(3, [&] {
                std::unique_ptr<MapImage> image(loader->createMapImage());
                // The height follows the widget's shape, so both directions have the same scale:
                // 100000 x 62500 m for the fraction 1.0 (about 78 m a pixel), 10000 x 6250 m for
                // 0.1 (about 8 m a pixel). The window hangs from the map's top-left corner.
                const double w = 100000 * fraction, h = w * 800 / 1280;
                Canvas canvas(400000, 400000 + w, 7500000 - h, 7500000);
                image->draw(canvas.painter.get());
                // Copied out because the image is destroyed with the round; the report shows the
                // last round's size.
                readW = image->lastReadWidth();
                readH = image->lastReadHeight();
            });
            report(fraction == 1.0 ? "10,000 x 10,000 RGB map, whole map into 1280 x 800 (first draw)"
                                   : "the same, a tenth of its width into 1280 x 800 (first draw)",
                   ns, QStringLiteral("(read %1 x %2)").arg(readW).arg(readH));
        }
    }

    // 100,000 polygons: read and reprojected, then drawn.
    {
        PdmDataManager dm;
        const PdmSharedProject project = dm.createShared(new PdmProject());
        project->setAttributeGroup(PdmAttributeGroupHandle(dm.createShared(new PdmAttributeGroup())));
        project->setProjection(utm23);
        Registry registry;
        registry.paths.insert("lotes", shape);
        QList<SgSeries *> series;
        // Negative until the first round has been timed, so that round's time is taken as it is
        // and later ones can only lower it.
        qint64 readNs = -1;
        for (int round = 0; round < 3; ++round) {
            // A new GeoData in each round, so that no round finds series already read by the one
            // before.
            GeoData geo(&dm);
            geo.initGeoData(project, &dm, &registry, dir.filePath("maps"));
            geo.addGeoData(0, "lotes", wktOf(4674), "lotes", {}, QString(), 3, QString(), QString());
            QElapsedTimer timer;
            // The clock covers getSeries alone, not the setting up of the GeoData.
            timer.start();
            series = geo.getSeries("lotes");
            const qint64 ns = timer.nsecsElapsed();
            readNs = readNs < 0 ? ns : std::min(readNs, ns);
            // The list's series are deleted here, off the clock. The third round keeps its series
            // for the drawing below.
            if (round < 2)
                qDeleteAll(series);
            else {
                report("100,000-polygon shape file read and reprojected", readNs,
                       QStringLiteral("(%1 polygons)").arg(series.size()));
                // Starts inside out so that the first series replaces all four limits; the loop
                // then widens them to the box around all polygons.
                double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
                for (SgSeries *one : series) {
                    double a, b;
                    one->rawData()->domain(&a, &b);
                    x1 = std::min(x1, a);
                    x2 = std::max(x2, b);
                    one->rawData()->range(&a, &b);
                    y1 = std::min(y1, a);
                    y2 = std::max(y2, b);
                }
                // Building the canvas is timed too, here and in the run below, so the two figures
                // carry the same extra cost.
                const qint64 eachNs = benchBestOf(3, [&] {
                    Canvas canvas(x1, x2, y1, y2);
                    for (SgSeries *one : series)
                        one->draw(canvas.painter.get());
                });
                report("the 100,000 polygons drawn one by one into 1280 x 800", eachNs);
                const qint64 drawNs = benchBestOf(3, [&] {
                    Canvas canvas(x1, x2, y1, y2);
                    SgPolygon::drawAll(canvas.painter.get(), series);
                });
                // Draws both ways once more, untimed and over the same window, to compare the two
                // images pixel by pixel. A difference is printed but leaves the exit code at 0.
                Canvas each(x1, x2, y1, y2), run(x1, x2, y1, y2);
                for (SgSeries *one : series)
                    one->draw(each.painter.get());
                SgPolygon::drawAll(run.painter.get(), series);
                const bool same = *each.painter->screenImage() == *run.painter->screenImage();
                report("the 100,000 polygons drawn as one run into 1280 x 800", drawNs,
                       same ? QStringLiteral("(the same pixels)") : QStringLiteral("(OTHER PIXELS)"));
                qDeleteAll(series);
            }
        }
    }

    // Colouring, and colouring and warping, a 4,000 x 4,000 Float32 grid (64 MB).
    const double megabytes = 4000.0 * 4000.0 * 4 / 1e6;
    // Without warping, the source projection equals the target; with it, the SAD69 file goes to
    // the project's projection.
    for (const bool warp : {false, true}) {
        // The loader's construction is what is timed: no image is made from it and nothing is
        // drawn.
        const qint64 ns = benchBestOf(2, [&] {
            bool ok = false;
            GeoDataMapLoader loader("grade", warp ? sad : grid, warp ? wktOf(29193) : utm23, utm23, QString(), nullptr,
                                    dir.filePath("maps"), nullptr, &ok);
        });
        // Nanoseconds become seconds before dividing: 64 MB in 500 ms gives 128.0 MB/s.
        report(warp ? "4,000 x 4,000 grid coloured and warped (SAD69 -> SIRGAS 2000)" : "4,000 x 4,000 grid coloured",
               ns, QStringLiteral("(%1 MB/s)").arg(megabytes / (ns / 1e9), 0, 'f', 1));
    }
    return 0;
}
