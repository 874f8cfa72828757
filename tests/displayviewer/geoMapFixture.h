#ifndef GEOMAPFIXTURE_H
#define GEOMAPFIXTURE_H

// Files GDAL writes for the map viewer's tests (with the viewer's drawing order and a render), in the UTM zone 23S system (EPSG 31983), and a
// file registry that names them.

#include "projectTreeFixture.h"

#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "pdmAttributeGroup.h"
#include "pdmGeoDataList.h"
#include "pdmProject.h"
#include "pdmvInit.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuWellSymbol.h"
#include "pdmvCanvas.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGraphic.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QMap>
#include <QString>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <memory>
#include <vector>

class GeoMapTestRegistry : public PdmFileRegistry
{
public:
    QMap<QString, QString> paths;
    QString filePath(const QString &tag) const override { return paths.value(tag); }
    QString registerFile(const QString &, const QString &, QString *, bool) override { return QString(); }
    bool removeFile(const QString &tag, bool) override { return paths.remove(tag) > 0; }
};

// Units, the display scripts and the toolkit's Lua side; false with the reason.
inline bool geoMapInitToolkit(QString *error)
{
    if (!zornaTestInitUnits(error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), error))
        return false;
    SglInit();
    return true;
}

inline QString geoMapUtmWkt();

// The fixture's two wells inside the test files' area, the project in the test system, and its
// GIS data list over the registry (maps copied into folder); null with the reason on failure.
inline std::unique_ptr<GeoData> geoMapPrepareProject(ProjectTreeFixture *f, PdmFileRegistry *registry,
                                                     const QString &folder, QString *error)
{
    f->w1->setPos(1000, 2000);
    f->w2->setPos(3000, 2500);
    if (!f->root->attributeGroup().data())
        f->root->setAttributeGroup(PdmAttributeGroupHandle(f->dm->createShared(new PdmAttributeGroup())));
    f->root->setProjection(geoMapUtmWkt());
    auto geo = std::make_unique<GeoData>(f->dm);
    if (!geo->initGeoData(f->root, f->dm, registry, folder, error))
        return nullptr;
    return geo;
}

inline QString geoMapUtmWkt()
{
    return spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
}

// One polygon, in the test system; the writers give an empty path when GDAL fails.
inline QString geoMapWriteShape(const QString &path,
                                const char *polygon = "POLYGON ((500 1500,3500 1500,3500 3000,500 3000,500 1500))")
{
    GDALAllRegister();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    GDALDataset *dataset = driver->Create(QFile::encodeName(path).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference utm = spatialReferenceFromEpsg(31983);
    OGRLayer *layer = dataset->CreateLayer("area", &utm, wkbPolygon, nullptr);
    OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
    OGRGeometry *geometry = nullptr;
    OGRGeometryFactory::createFromWkt(polygon, nullptr, &geometry);
    feature->SetGeometryDirectly(geometry);
    const bool written = layer->CreateFeature(feature) == OGRERR_NONE;
    OGRFeature::DestroyFeature(feature);
    GDALClose(dataset);
    return written ? path : QString();
}

// A 100 × 100 green three-band GeoTIFF of 40 m pixels covering 0..4000 m both ways.
inline QString geoMapWriteRgbRaster(const QString &path)
{
    GDALAllRegister();
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        QFile::encodeName(path).constData(), 100, 100, 3, GDT_Byte, nullptr);
    double transform[6] = {0, 40, 0, 4000, 0, -40};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = geoMapUtmWkt().toUtf8();
    dataset->SetProjection(wkt.constData());
    std::vector<GByte> band(100 * 100);
    bool written = true;
    for (int b = 0; b < 3; ++b) {
        std::fill(band.begin(), band.end(), GByte(b == 1 ? 200 : 40));
        written = written && dataset->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, 100, 100, band.data(), 100, 100,
                                                                     GDT_Byte, 0, 0) == CE_None;
    }
    GDALClose(dataset);
    return written ? path : QString();
}

// A one-band Float32 GeoTIFF of columns × rows pixels of size metres from (x0, y0) at its
// lower left; the value of pixel (i, j), j from the top, is i + 1000 j, and the pixels of the
// top-left 10 × 10 block hold the NoData value -9999 when withNoData is set.
inline QString geoMapWriteValueRaster(const QString &path, int columns, int rows, double x0, double y0, double size,
                                      bool withNoData)
{
    GDALAllRegister();
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        QFile::encodeName(path).constData(), columns, rows, 1, GDT_Float32, nullptr);
    double transform[6] = {x0, size, 0, y0 + rows * size, 0, -size};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = geoMapUtmWkt().toUtf8();
    dataset->SetProjection(wkt.constData());
    GDALRasterBand *band = dataset->GetRasterBand(1);
    if (withNoData)
        band->SetNoDataValue(-9999);
    std::vector<float> values(size_t(columns) * size_t(rows));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            values[size_t(j) * size_t(columns) + size_t(i)] =
                withNoData && i < 10 && j < 10 ? -9999.0f : float(i + 1000 * j);
    const bool written =
        band->RasterIO(GF_Write, 0, 0, columns, rows, values.data(), columns, rows, GDT_Float32, 0, 0) == CE_None;
    GDALClose(dataset);
    return written ? path : QString();
}

// Position in the plot area's drawing order of the object (-1 when it is not there).
inline int geoMapDrawIndex(DisplayViewerGeoWidget *viewer, const SgObject *object)
{
    int i = 0;
    for (const SgPlotArea::Entry &e : viewer->geoDisplay()->plotArea()->entries()) {
        if (e.object == object)
            return i;
        ++i;
    }
    return -1;
}

// The map at DPI 96 in a window of that size; null when it cannot be drawn.
inline QImage geoMapRender(DisplayViewerGeoWidget *map, const QSize &size = QSize(480, 360))
{
    PdmvGraphic *host = map->graphic();
    SgPainter *painter = host->graphic()->painter();
    painter->setResolution(96, 96);
    auto *canvas = map->findChild<PdmvCanvas *>();
    if (!canvas)
        return QImage();
    // The map alone, whatever the legend beside it.
    if (map->geoPanel())
        map->geoPanel()->parentWidget()->hide();
    map->resize(size);
    map->show();
    if (!QTest::qWaitForWindowExposed(map))
        return QImage();
    host->relayout();
    canvas->setFullRepaint(true);
    canvas->repaint();
    return painter->screenImage() ? painter->screenImage()->convertToFormat(QImage::Format_RGB32) : QImage();
}


// The fixture map's files in folder: a shape "area.shp" and a raster "values.tif" (see
// geoMapWriteValueRaster); false when GDAL fails.
inline bool geoMapWriteFixtureFiles(const QString &folder)
{
    return !geoMapWriteShape(folder + QStringLiteral("/area.shp"),
                             "POLYGON ((800 900,3300 700,3600 2600,1800 3300,600 2400,800 900))")
                .isEmpty()
           && !geoMapWriteValueRaster(folder + QStringLiteral("/values.tif"), 100, 100, 0, 0, 40, true).isEmpty();
}

// Its GIS data: the shape "Contorno" (tag "forma") and the raster "Profundidade" ("valores").
inline void geoMapAddFixtureData(GeoData *geo, GeoMapTestRegistry *registry, const QString &folder)
{
    registry->paths.insert(QStringLiteral("forma"), folder + QStringLiteral("/area.shp"));
    registry->paths.insert(QStringLiteral("valores"), folder + QStringLiteral("/values.tif"));
    geo->addGeoData(0, QStringLiteral("Contorno"), geoMapUtmWkt(), QStringLiteral("forma"), {}, QString(), 3, QString(),
                    QString());
    geo->addGeoData(1, QStringLiteral("Profundidade"), geoMapUtmWkt(), QStringLiteral("valores"), {}, QString(), 4,
                    QStringLiteral("m"), QString());
}

// 50 classified wells "P-01".."P-50" over the 4 km square (a jittered 10 × 5 grid) and two
// sections in place of the project's: one through five wells, one with three free vertices.
inline void geoMapBuildFixture(ProjectTreeFixture *f, QList<PdmSharedWell> *wells, QList<PdmSharedSection> *sections)
{
    wells->clear();
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 1000) / 1000.0;
    };
    for (int k = 0; k < 50; ++k) {
        const PdmSharedWell well = f->dm->createShared(new PdmWell(QStringLiteral("P-%1").arg(k + 1, 2, 10, QChar('0'))));
        well->setProjection(geoMapUtmWkt());
        // One draw per statement: the order of a call's arguments is the compiler's (the goldens
        // were drawn with the northing's jitter drawn first).
        const double north = next();
        const double east = next();
        well->setPos(200 + (k % 10) * 400 + east * 250, 300 + (k / 10) * 800 + north * 500);
        well->setReclassification(PdmuWellSymbol::symbolName(k % PdmuWellSymbol::symbolCount()));
        f->root->addWell(PdmWellHandle(well));
        *wells << well;
    }
    for (const PdmSectionHandle &old : f->root->sections())
        f->root->removeSection(old);
    sections->clear();
    const auto onWell = [](const PdmSharedWell &w) {
        return PdmSectionVertex(w->x(), w->y(), w->name(), w->projection(), PdmWellHandle(w));
    };
    const PdmSharedSection throughWells = f->dm->createShared(new PdmSection(f->root, "Seção poços"));
    throughWells->setVertexList({onWell(wells->at(0)), onWell(wells->at(12)), onWell(wells->at(24)),
                          onWell(wells->at(36)), onWell(wells->at(48))});
    const PdmSharedSection free = f->dm->createShared(new PdmSection(f->root, "Seção livre"));
    free->setVertexList({PdmSectionVertex(300, 3700, "V-1", geoMapUtmWkt()),
                         PdmSectionVertex(2000, 2200, "V-2", geoMapUtmWkt()), onWell(wells->at(27)),
                         PdmSectionVertex(3800, 300, "V-3", geoMapUtmWkt())});
    for (const PdmSharedSection &s : {throughWells, free}) {
        f->root->addSection(PdmSectionHandle(s));
        *sections << s;
    }
}

#endif
