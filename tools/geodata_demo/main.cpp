// A new project in SIRGAS 2000 / UTM 23S with two GIS data sets added the way the imports add
// them (files registered, rows through the undo command): a coastline with islands (shape file,
// WGS 84) and an elevation tile (single-band GeoTIFF, WGS 84, sea as no-data). Both are written
// here with OGR and GDAL: the machine has no network. Everything is drawn offscreen into
// <out>/geodata_utm23s.png, the project is moved to UTM 24S and drawn again from the same data
// sources into <out>/geodata_utm24s.png; then the main window shows the tree for --seconds and
// --grab saves the screen.
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "mainDlg.h"
#include "mapImage.h"
#include "pdmProject.h"
#include "pdmfmFileManager.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeDock.h"
#include "sgPainter.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"
#include "sgTransformation.h"
#include "shotProgram.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The latitude of the coast at a longitude (both the shape file and the elevation tile follow it).
double coastLatitude(double lon)
{
    const double t = (lon + 48.6) / 7.8;
    return -25.9 + 4.2 * t * t + 0.35 * std::sin(t * 31.0) * std::exp(-2 * t) + 0.08 * std::sin(t * 157.0)
           + 0.6 * std::exp(-std::pow((t - 0.45) / 0.06, 2)) * (0.5 - 0.5 * std::cos(t * 60));
}

// A wavy coast from Paraná to Espírito Santo and three islands, in WGS 84.
bool writeCoastline(const QString &path)
{
    GDALAllRegister();
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile")->Create(
        QFile::encodeName(path).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference wgs84 = spatialReferenceFromEpsg(4326);
    OGRLayer *layer = dataset->CreateLayer("costa", &wgs84, wkbLineString, nullptr);
    bool written = true;
    auto add = [layer, &written](OGRGeometry *geometry) {
        OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        feature->SetGeometryDirectly(geometry);
        written = layer->CreateFeature(feature) == OGRERR_NONE && written;
        OGRFeature::DestroyFeature(feature);
    };
    auto *coast = new OGRLineString;
    for (int i = 0; i <= 800; ++i) {
        const double lon = -48.6 + 7.8 * i / 800.0;
        coast->addPoint(lon, coastLatitude(lon));
    }
    add(coast);
    const double islands[3][3] = {{-45.3, -24.85, 0.12}, {-44.45, -25.05, 0.08}, {-41.9, -23.3, 0.08}};
    for (const auto &island : islands) {
        auto *ring = new OGRLineString;
        for (int k = 0; k <= 40; ++k) {
            const double a = k * 2 * M_PI / 40;
            const double r = island[2] * (1 + 0.25 * std::sin(3 * a));
            ring->addPoint(island[0] + r * std::cos(a), island[1] + 0.7 * r * std::sin(a));
        }
        add(ring);
    }
    GDALClose(dataset);
    return written;
}

// A 600 × 600 elevation tile of (-45, -24.9)..(-44, -23.9) across the coast: mountains inland, the
// sea no-data.
bool writeElevation(const QString &path)
{
    const int n = 600;
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(QFile::encodeName(path).constData(), n,
                                                                                    n, 1, GDT_Int16, nullptr);
    double transform[6] = {-45.0, 1.0 / n, 0, -23.9, 0, -1.0 / n};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(4326)).toUtf8();
    dataset->SetProjection(wkt.constData());
    GDALRasterBand *band = dataset->GetRasterBand(1);
    band->SetNoDataValue(-32768);
    std::vector<GInt16> line(n);
    bool written = true;
    for (int y = 0; y < n && written; ++y) {
        const double lat = -23.9 - (y + 0.5) / n;
        for (int x = 0; x < n; ++x) {
            const double lon = -45.0 + (x + 0.5) / n;
            const double inland = lat - coastLatitude(lon);
            double h = inland * 4000 + 300 * std::sin(lon * 23) * std::cos(lat * 19) + 150 * std::sin(lon * 71 + lat * 53);
            h += 1200 * std::exp(-(std::pow(lon + 44.3, 2) + std::pow(lat + 24.1, 2)) / 0.01);
            line[size_t(x)] = inland < 0 ? GInt16(-32768) : GInt16(std::clamp(h, 0.0, 2800.0));
        }
        written = band->RasterIO(GF_Write, 0, y, n, 1, line.data(), n, 1, GDT_Int16, 0, 0) == CE_None;
    }
    GDALClose(dataset);
    return written;
}

// The map under the shapes, the world window the map's extent widened to the coast.
bool render(GeoData *geo, const QString &shapeTag, const QString &mapTag, const QString &file)
{
    std::unique_ptr<MapImage> image(geo->getMapImg(mapTag));
    const QList<SgSeries *> series = geo->getSeries(shapeTag);
    double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
    for (SgSeries *one : series) {
        double a, b;
        if (one->rawData()->domain(&a, &b)) {
            x1 = std::min(x1, a);
            x2 = std::max(x2, b);
        }
        if (one->rawData()->range(&a, &b)) {
            y1 = std::min(y1, a);
            y2 = std::max(y2, b);
        }
    }
    if (!image || series.isEmpty())
        return false;
    // A window around the elevation tile and the coast beside it, 1280 × 800 at the map's scale.
    double mx1, mx2, my1, my2;
    image->loader()->displayedExtent(&mx1, &mx2, &my1, &my2);
    const double cx = (mx1 + mx2) / 2, cy = (my1 + my2) / 2, half = (my2 - my1) * 1.6;
    QWidget widget;
    widget.resize(1280, 800);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    painter.screenImage()->fill(QColor(230, 240, 250));
    SgTransformation transformation;
    transformation.setDeviceRect(0, 1279, 0, 799);
    transformation.setWorldWindow(cx - half * 1.6, cx + half * 1.6, cy - half, cy + half);
    painter.pushTransformation(&transformation);
    image->draw(&painter);
    for (SgSeries *one : series)
        one->draw(&painter);
    painter.popTransformation();
    const bool saved = painter.screenImage()->save(file);
    std::printf("%s: window x %.0f..%.0f, y %.0f..%.0f; first source %p, first point of the coast (%.1f, %.1f)\n",
                qPrintable(file), cx - half * 1.6, cx + half * 1.6, cy - half, cy + half,
                static_cast<void *>(series.first()->rawData()), [&] { double x, y; series.first()->rawData()->values(0, &x, &y); return x; }(),
                [&] { double x, y; series.first()->rawData()->values(0, &x, &y); return y; }());
    qDeleteAll(series);
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    int seconds = 2;
    QString grab, out = QDir::currentPath();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--grab"))
            grab = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--out"))
            out = args.at(i + 1);
    }
    QTemporaryDir dir;
    QDir().mkpath(out);
    const QString coast = dir.filePath(QStringLiteral("costa.shp")), dem = dir.filePath(QStringLiteral("relevo.tif"));
    if (!writeCoastline(coast) || !writeElevation(dem)) {
        std::fprintf(stderr, "could not write the coast and elevation files\n");
        return 1;
    }

    ShotProgram program;
    if (!program.start())
        return 1;
    MainDlg window(program.manager.get(), &program.folders, QString(), true, false, false);
    window.setGeometry(0, 0, 1100, 760);
    window.show();
    Project *project = program.newProject(window, dir.filePath(QStringLiteral("Campo.zrn")));
    if (!project)
        return 1;
    project->pdmProject()->setProjection(GeoDataCoordEditorWidget::wktOfEpsg(31983));
    GeoData *geo = project->geoData();
    PdmfmFileManager *files = project->fileManager();
    const QString wgs84 = GeoDataCoordEditorWidget::wktOfEpsg(4326);
    QString message;
    const QString shapeTag = files->registerFile(coast, QStringLiteral("ShapeFile"), &message);
    QStringList sideTags;
    for (const char *suffix : {".dbf", ".shx", ".prj"})
        sideTags << files->registerFile(coast.chopped(4) + QLatin1String(suffix), QStringLiteral("ShapeFile"), &message);
    const QString mapTag = files->registerFile(dem, QStringLiteral("MapFile"), &message);
    PdmuUndoManager::instance()->pushCommand(new PdmUndoAddGeoDataCommand(
        0, QStringLiteral("Linha de costa"), wgs84, shapeTag, sideTags, QString(), 2, QString(),
        QStringLiteral("Litoral de SP e RJ"), geo, files));
    PdmuUndoManager::instance()->pushCommand(new PdmUndoAddGeoDataCommand(
        1, QStringLiteral("Relevo"), wgs84, mapTag, {}, QString(), 4, QStringLiteral("m"), QStringLiteral("Elevação"), geo,
        files));
    // The registry and the rows may have given the data new tags: take them from the rows.
    const QString shape = geo->getTagAt(0), map = geo->getTagAt(1);
    std::printf("rows: %s (%s), %s (%s)\n", qPrintable(geo->getNameAt(0)), qPrintable(shape), qPrintable(geo->getNameAt(1)),
                qPrintable(map));
    int status = 0;
    if (!render(geo, shape, map, QDir(out).filePath(QStringLiteral("geodata_utm23s.png"))))
        status = 2;
    project->pdmProject()->setProjection(GeoDataCoordEditorWidget::wktOfEpsg(31984));
    if (!render(geo, shape, map, QDir(out).filePath(QStringLiteral("geodata_utm24s.png"))))
        status = 2;

    if (QTreeView *tree = window.projectTreeDock()->findChild<QTreeView *>())
        tree->expandAll();
    QTimer::singleShot(seconds * 1000, [&]() {
        if (!grab.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
        app.exit(status);
    });
    return app.exec();
}
