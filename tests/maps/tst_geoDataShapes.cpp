// Shapes and maps drawn from the GIS data list: series named by feature and part, polygons with
// their holes, points reprojected; caches rebuilt in place when the project's projection changes, with
// the viewers' remove/add protocol and its caption; broken files give the program's message.
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"

#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "sgBrush.h"
#include "sgPolygon.h"
#include "sgPainter.h"
#include "sgPolygonDataSrc.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "shotFolder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cpl_string.h>
#include <cmath>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

class Registry : public PdmFileRegistry
{
public:
    QMap<QString, QString> paths;
    QString filePath(const QString &tag) const override { return paths.value(tag); }
    QString registerFile(const QString &, const QString &, QString *, bool) override { return QString(); }
    bool removeFile(const QString &tag, bool) override { return paths.remove(tag) > 0; }
};

// WKT has no word for a coordinate that is no number, and OGR writes none: "nan" in a test's
// WKT is written as this value, whose bytes are then made NaN in the file, as other writers leave
// them.
constexpr double notANumberMark = 1e300;

bool geoTestNotANumber(const QString &shp)
{
    QFile file(shp);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const double nan = std::nan("");
    // Shape files hold coordinates as little-endian doubles, as this machine does.
    bytes.replace(QByteArray(reinterpret_cast<const char *>(&notANumberMark), 8),
                  QByteArray(reinterpret_cast<const char *>(&nan), 8));
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// A shape file of the given WKT geometries in SIRGAS 2000 or the given EPSG code (with the layer
// creation options); its path, empty if OGR failed to write a feature.
QString writeShape(const QString &path, OGRwkbGeometryType type, const QStringList &wkts,
                   const QStringList &options = {}, int epsg = 4674)
{
    GDALAllRegister();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    driver->Delete(QFile::encodeName(path).constData());
    GDALDataset *dataset = driver->Create(QFile::encodeName(path).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference sirgas = spatialReferenceFromEpsg(epsg);
    CPLStringList layerOptions;
    for (const QString &option : options)
        layerOptions.AddString(option.toUtf8().constData());
    OGRLayer *layer = dataset->CreateLayer("layer", &sirgas, type, layerOptions.List());
    bool written = true;
    for (const QString &wkt : wkts) {
        OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        OGRGeometry *geometry = nullptr;
        if (!wkt.isEmpty()) {
            const QByteArray bytes = QString(wkt).replace(QLatin1String("nan"), QLatin1String("1e300")).toLatin1();
            OGRGeometryFactory::createFromWkt(bytes.constData(), nullptr, &geometry);
            feature->SetGeometryDirectly(geometry);
        }
        written = layer->CreateFeature(feature) == OGRERR_NONE && written;
        OGRFeature::DestroyFeature(feature);
    }
    GDALClose(dataset);
    if (written && wkts.join(QString()).contains(QLatin1String("nan")))
        written = geoTestNotANumber(path);
    return written ? path : QString();
}

// The series drawn at 1 px a metre, y upwards, over 600 x 400 px from world (left, bottom) - 50 m.
QImage drawSeries(const QList<SgSeries *> &series, double left, double bottom)
{
    QWidget widget;
    widget.resize(600, 400);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    painter.screenImage()->fill(Qt::white);
    SgTransformation t;
    t.setDeviceRect(0, 599, 0, 399);
    t.setWorldWindow(left - 50, left + 549, bottom - 50, bottom + 349);
    painter.pushTransformation(&t);
    for (SgSeries *one : series)
        one->draw(&painter);
    painter.popTransformation();
    return *painter.screenImage();
}

struct Fixture
{
    QTemporaryDir dir;
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    Registry registry;
    GeoData geo{&dm};
    QStringList warnings;
    Fixture()
    {
        project->setAttributeGroup(PdmAttributeGroupHandle(dm.createShared(new PdmAttributeGroup())));
        project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(4674)));
        geo.initGeoData(project, &dm, &registry, dir.path());
        setGeoDataWarningSink([this](const QString &, const QString &text) { warnings << text; });
    }
    ~Fixture() { setGeoDataWarningSink(nullptr); }
    QString add(const QString &tag, const QString &file, int dataType, int geomType, const QString &style = QString(),
                int epsg = 4674)
    {
        registry.paths.insert(tag, file);
        geo.addGeoData(dataType, tag, spatialReferenceToWkt(spatialReferenceFromEpsg(epsg)), tag, {}, style, geomType,
                       QString(), QString());
        return tag;
    }
};

QStringList namesOf(const QList<SgSeries *> &series)
{
    QStringList names;
    for (SgSeries *one : series)
        names << QString::fromStdString(one->name());
    return names;
}

int pointCount(SgSeries *series)
{
    int n = 0;
    double x, y;
    while (series->rawData()->values(n, &x, &y))
        ++n;
    return n;
}

// The points a series draws: every sample its source gives as valid.
int drawnCount(SgSeries *series)
{
    int first = 0, last = -1;
    if (!series->rawData()->currentDomainLimits(&first, &last))
        return 0;
    int n = 0;
    double x, y;
    for (int i = first; i <= last; ++i)
        n += series->rawData()->values(i, &x, &y) ? 1 : 0;
    return n;
}

} // namespace

class TstGeoDataShapes : public QObject
{
    Q_OBJECT

private slots:
    void seriesNames_data();
    void seriesNames();
    void zeroAndNonFiniteCoordinates_data();
    void zeroAndNonFiniteCoordinates();
    void ringsAndStyle();
    void holesDrawn();
    void holesAsOgrReadsThem_data();
    void holesAsOgrReadsThem();
    void reprojectedInPlace();
    void fewerFeaturesResetSurplus();
    void viewerProtocol();
    void mapCacheAndReload();
    void brokenFiles_data();
    void brokenFiles();
    void cutShortShape_data();
    void cutShortShape();
};

void TstGeoDataShapes::seriesNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("wkts");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("kind"); // getLayerGeomType of the layer
    QTest::newRow("points") << int(wkbPoint) << QStringList{"POINT (-45 -23)", "POINT (-44 -22)", ""}
                            << QStringList{"t"} << QList<int>{2} << QStringList() << 1;
    QTest::newRow("lines with parts")
        << int(wkbLineString)
        << QStringList{"LINESTRING (-45 -23,-44 -23)", "MULTILINESTRING ((-45 -22,-44 -22),(-45 -21,-44 -21,-43 -21))",
                       "LINESTRING (-45 -20,-45 -20)", "", "LINESTRING (-45 -19,-44 -19)"}
        << QStringList{"t_1", "t_2_0", "t_2_1", "t_3", "t_5"} << QList<int>{2, 2, 3, 2, 2} << QStringList() << 2;
    QTest::newRow("multipolygon parts")
        << int(wkbPolygon)
        << QStringList{"MULTIPOLYGON (((-45 -23,-44 -23,-44 -22,-45 -23)),((-40 -23,-39 -23,-39 -22,-40 -23)))"}
        << QStringList{"t_1_0", "t_1_1"} << QList<int>{4, 4} << QStringList() << 3;
    // 3-D and measured shapes are drawn flattened to x and y.
    QTest::newRow("2.5-D points") << int(wkbPoint25D) << QStringList{"POINT Z (-45 -23 10)"} << QStringList{"t"}
                                  << QList<int>{1} << QStringList() << 1;
    QTest::newRow("3-D lines") << int(wkbLineString25D)
                               << QStringList{"LINESTRING Z (-45 -23 1,-44 -23 2)",
                                              "MULTILINESTRING Z ((-45 -22 1,-44 -22 1),(-45 -21 1,-44 -21 1))"}
                               << QStringList{"t_1", "t_2_0", "t_2_1"} << QList<int>{2, 2, 2} << QStringList() << 2;
    QTest::newRow("3-D polygons") << int(wkbPolygon25D)
                                  << QStringList{"POLYGON Z ((-45 -23 5,-44 -23 5,-44 -22 5,-45 -23 5))"}
                                  << QStringList{"t_1"} << QList<int>{4} << QStringList() << 3;
    QTest::newRow("measured lines") << int(wkbLineStringM) << QStringList{"LINESTRING M (-45 -23 0,-44 -23 7)"}
                                    << QStringList{"t_1"} << QList<int>{2} << QStringList() << 2;
    QTest::newRow("measured points") << int(wkbPointM) << QStringList{"POINT M (-45 -23 3)"} << QStringList{"t"}
                                     << QList<int>{1} << QStringList() << 1;
    QTest::newRow("3-D measured polygons")
        << int(wkbPolygonZM) << QStringList{"POLYGON ZM ((-45 -23 1 0,-44 -23 1 0,-44 -22 1 0,-45 -23 1 0))"}
        << QStringList{"t_1"} << QList<int>{4} << QStringList() << 3;
    // A multipatch reads as a TIN of its triangles: each drawn as a polygon.
    QTest::newRow("multipatch") << int(wkbUnknown)
                                << QStringList{"MULTIPOLYGON Z (((-45 -23 1,-44 -23 1,-44 -22 1,-45 -23 1)),"
                                               "((-40 -23 1,-39 -23 1,-39 -22 1,-40 -23 1)))"}
                                << QStringList{"t_1_0", "t_1_1"} << QList<int>{4, 4} << QStringList{"SHPT=MULTIPATCH"}
                                << 3;
}

void TstGeoDataShapes::seriesNames()
{
    QFETCH(int, type);
    QFETCH(QStringList, wkts);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, options);
    QFETCH(int, kind);
    Fixture f;
    const QString path = writeShape(f.dir.filePath("s.shp"), OGRwkbGeometryType(type), wkts, options);
    QVERIFY(!path.isEmpty());
    {
        QString reason;
        GDALDataset *shape = static_cast<GDALDataset *>(
            GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
        QVERIFY(shape);
        QCOMPARE(GeoData::getLayerGeomType(shape->GetLayer(0)), kind);
        GDALClose(shape);
    }
    f.add("t", path, 0, kind);
    const QList<SgSeries *> series = f.geo.getSeries("t");
    QCOMPARE(namesOf(series), names);
    for (int i = 0; i < series.size(); ++i)
        QCOMPARE(pointCount(series.at(i)), counts.at(i));
    QVERIFY(f.warnings.isEmpty());
    qDeleteAll(series);
}

void TstGeoDataShapes::zeroAndNonFiniteCoordinates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("wkts");
    QTest::addColumn<QList<int>>("counts"); // points drawn by each series
    QTest::addColumn<QList<double>>("extent"); // x min, x max, y min, y max of the first series
    // Points on the equator and on the Greenwich meridian are points like any other.
    QTest::newRow("points on the axes") << int(wkbPoint)
                                        << QStringList{"POINT (5 5)", "POINT (0 10)", "POINT (10 0)", "POINT (7 7)"}
                                        << QList<int>{4} << QList<double>{0, 10, 0, 10};
    QTest::newRow("a multipoint at the origin") << int(wkbMultiPoint) << QStringList{"MULTIPOINT ((0 0),(3 4))"}
                                                << QList<int>{2} << QList<double>{0, 3, 0, 4};
    // A coordinate that is no number is what is left out.
    QTest::newRow("a point not a number") << int(wkbPoint)
                                          << QStringList{"POINT (1 2)", "POINT (nan 3)", "POINT (4 nan)", "POINT (0 0)"}
                                          << QList<int>{2} << QList<double>{0, 1, 0, 2};
    QTest::newRow("line vertices on the axes and not a number")
        << int(wkbLineString) << QStringList{"LINESTRING (0 0,nan 5,10 0)", "LINESTRING (0 1,nan 2)"}
        << QList<int>{2} << QList<double>{0, 10, 0, 0};
    QTest::newRow("polygon vertices on the axes") << int(wkbPolygon) << QStringList{"POLYGON ((0 0,10 0,10 10,0 0))"}
                                                  << QList<int>{4} << QList<double>{0, 10, 0, 10};
}

void TstGeoDataShapes::zeroAndNonFiniteCoordinates()
{
    QFETCH(int, type);
    QFETCH(QStringList, wkts);
    QFETCH(QList<int>, counts);
    QFETCH(QList<double>, extent);
    Fixture f;
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(4326)));
    const QString path = writeShape(f.dir.filePath("z.shp"), OGRwkbGeometryType(type), wkts, {}, 4326);
    QVERIFY(!path.isEmpty());
    f.add("z", path, 0, type == int(wkbPolygon) ? 3 : type == int(wkbLineString) ? 2 : 1, QString(), 4326);
    const QList<SgSeries *> series = f.geo.getSeries("z");
    QVERIFY2(f.warnings.isEmpty(), qPrintable(f.warnings.join('\n')));
    QCOMPARE(series.size(), counts.size());
    for (int i = 0; i < series.size(); ++i)
        QCOMPARE(drawnCount(series.at(i)), counts.at(i));
    double x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    QVERIFY(series.first()->rawData()->domain(&x0, &x1));
    QVERIFY(series.first()->rawData()->range(&y0, &y1));
    QCOMPARE((QList<double>{x0, x1, y0, y1}), extent);
    QVERIFY2(f.warnings.isEmpty(), qPrintable(f.warnings.join('\n')));
    qDeleteAll(series);
}

void TstGeoDataShapes::ringsAndStyle()
{
    Fixture f;
    const QString path = writeShape(f.dir.filePath("p.shp"), wkbPolygon,
                                    {"POLYGON ((-45 -23,-40 -23,-40 -18,-45 -18,-45 -23),(-44 -22,-43 -22,-43 -21,-44 -22))"});
    QVERIFY(!path.isEmpty());
    f.add("p", path, 0, 3);
    const QList<SgSeries *> series = f.geo.getSeries("p");
    QCOMPARE(series.size(), 1);
    // The exterior ring, then the hole in the same polygon.
    QCOMPARE(pointCount(series.first()), 9);
    auto *polygon = dynamic_cast<SgPolygon *>(series.first());
    QVERIFY(polygon);
    QVERIFY(!polygon->polygonSource()->isOpen());
    QCOMPARE(polygon->polygonSource()->ringStarts(), std::vector<int>{5});
    QVERIFY(polygon->containsValue(-41, -19));
    QVERIFY(!polygon->containsValue(-43.3, -21.7));
    // The default polygon style: a translucent blue brush.
    QCOMPARE(int(series.first()->style()->brush()->alpha()), 75);
    qDeleteAll(series);
}

// A multipolygon of a square with a 100 x 100 m hole and a triangle: three rings, fourteen
// points, as OGR reads them; the hole is left unfilled, also after a reprojection.
void TstGeoDataShapes::holesDrawn()
{
    Fixture f;
    const int utm = 31983; // SIRGAS 2000 / UTM zone 23S
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(utm)));
    const QString path = writeShape(
        f.dir.filePath("h.shp"), wkbPolygon,
        {"MULTIPOLYGON (((500000 7400000,500300 7400000,500300 7400300,500000 7400300,500000 7400000),"
         "(500100 7400100,500100 7400200,500200 7400200,500200 7400100,500100 7400100)),"
         "((500400 7400000,500500 7400000,500500 7400100,500400 7400000)))"},
        {}, utm);
    QVERIFY(!path.isEmpty());
    f.add("h", path, 0, 3, QString(), utm);
    const QList<SgSeries *> series = f.geo.getSeries("h");
    QCOMPARE(namesOf(series), (QStringList{"h_1_0", "h_1_1"}));
    auto *square = dynamic_cast<SgPolygon *>(series.at(0));
    auto *triangle = dynamic_cast<SgPolygon *>(series.at(1));
    QVERIFY(square && triangle);
    QCOMPARE(pointCount(square) + pointCount(triangle), 14);
    QCOMPARE(int(square->polygonSource()->ringStarts().size() + 1 + triangle->polygonSource()->ringStarts().size() + 1),
             3);
    // 1 px a metre, y upwards; the polygons' own style (a translucent blue fill).
    const QImage image = drawSeries(series, 500000, 7400000);
    const TestShotFolder shots;
    QVERIFY(image.save(shots.filePath(QStringLiteral("gisHoles.png"))));
    // Device (x, y) of world (500000 + dx, 7400000 + dy): (50 + dx, 50 + dy) counted from the bottom.
    auto at = [&](int dx, int dy) { return image.pixelColor(50 + dx, image.height() - 1 - (50 + dy)); };
    QCOMPARE(at(150, 150), QColor(Qt::white)); // the hole
    QCOMPARE(at(130, 170), QColor(Qt::white));
    QVERIFY(at(50, 150) != QColor(Qt::white)); // the square around it
    QVERIFY(at(250, 250) != QColor(Qt::white));
    QVERIFY(at(480, 20) != QColor(Qt::white)); // the triangle
    QCOMPARE(at(350, 150), QColor(Qt::white)); // between them
    // Outlined: the hole's edges as the exterior's (a pen darker than the fill, within a pixel).
    auto inked = [&](int dx, int dy) {
        for (int k = -1; k <= 1; ++k)
            if (at(dx + k, dy).red() < 0x90)
                return true;
        return false;
    };
    QVERIFY(inked(0, 150) && inked(300, 150));
    QVERIFY(inked(100, 150) && inked(200, 150));
    QVERIFY(!inked(150, 150) && !inked(50, 150));
    QVERIFY(!square->containsValue(500150, 7400150));
    QVERIFY(square->containsValue(500050, 7400150));
    // No edge joins the exterior to the hole: the line between their first points stays clear.
    QCOMPARE(at(50, 50), at(50, 150));
    QCOMPARE(at(70, 70), at(50, 150));
    // Reprojected in place, the rings stay rings.
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(4674)));
    QCOMPARE(square->polygonSource()->ringStarts(), std::vector<int>{5});
    QCOMPARE(square->polygonSource()->count(), 10);
    QVERIFY(f.warnings.isEmpty());
    qDeleteAll(series);
}

void TstGeoDataShapes::holesAsOgrReadsThem_data()
{
    // An exterior of 300 m by 300 m and holes not all inside it (invalid rings); probes by
    // (dx, dy) from its corner.
    QTest::addColumn<QString>("holes");
    QTest::addColumn<QList<QPoint>>("probes");
    const auto ring = [](int x0, int y0, int x1, int y1) {
        return QString::asprintf("(%d %d,%d %d,%d %d,%d %d,%d %d)", 500000 + x0, 7400000 + y0, 500000 + x0,
                                 7400000 + y1, 500000 + x1, 7400000 + y1, 500000 + x1, 7400000 + y0, 500000 + x0,
                                 7400000 + y0);
    };
    QTest::newRow("inside") << ring(100, 100, 200, 200) << QList<QPoint>{{150, 150}, {50, 150}, {250, 250}};
    QTest::newRow("outside") << ring(400, 100, 500, 200) << QList<QPoint>{{450, 150}, {150, 150}, {350, 150}};
    QTest::newRow("across the exterior") << ring(200, 100, 400, 200)
                                         << QList<QPoint>{{250, 150}, {350, 150}, {100, 150}, {250, 250}};
    QTest::newRow("overlapping") << ring(50, 100, 150, 200) + QLatin1Char(',') + ring(100, 120, 250, 220)
                                 << QList<QPoint>{{125, 150}, {75, 150}, {200, 200}, {125, 250}, {25, 25}};
    QTest::newRow("around the exterior") << ring(-40, -40, 340, 340) << QList<QPoint>{{150, 150}, {320, 150}};
}

// A polygon's holes drawn as OGR reads a polygon: a point is drawn where it lies in the exterior
// and in none of the holes, whatever the holes' places.
void TstGeoDataShapes::holesAsOgrReadsThem()
{
    QFETCH(QString, holes);
    QFETCH(QList<QPoint>, probes);
    Fixture f;
    const int utm = 31983;
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(utm)));
    const QString wkt = QStringLiteral("POLYGON ((500000 7400000,500300 7400000,500300 7400300,500000 7400300,"
                                       "500000 7400000),%1)")
                            .arg(holes);
    const QString path = writeShape(f.dir.filePath("o.shp"), wkbPolygon, {wkt}, {}, utm);
    QVERIFY(!path.isEmpty());
    f.add("o", path, 0, 3, QString(), utm);
    const QList<SgSeries *> series = f.geo.getSeries("o");
    const QImage image = drawSeries(series, 500000, 7400000);
    qDeleteAll(series);
    // What OGR reads of the file: polygons whose rings, each alone, are plain polygons (the whole
    // may be invalid, which GEOS does not read).
    GDALDataset *dataset = static_cast<GDALDataset *>(
        GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    QVERIFY(dataset);
    const OGRFeatureUniquePtr feature(dataset->GetLayer(0)->GetNextFeature());
    QVERIFY(feature && feature->GetGeometryRef());
    std::vector<const OGRPolygon *> polygons;
    const OGRGeometry *read = feature->GetGeometryRef();
    if (wkbFlatten(read->getGeometryType()) == wkbPolygon)
        polygons.push_back(read->toPolygon());
    const bool several = wkbFlatten(read->getGeometryType()) == wkbMultiPolygon;
    for (int i = 0; several && i < read->toMultiPolygon()->getNumGeometries(); ++i)
        polygons.push_back(read->toMultiPolygon()->getGeometryRef(i));
    QStringList shape; // the rings of each polygon read, for a failure's message
    for (const OGRPolygon *polygon : polygons)
        shape << QString::number(polygon->getNumInteriorRings() + 1);
    const QString readWkt = shape.join(QLatin1Char('+')) + QStringLiteral(" rings");
    const auto within = [](const OGRLinearRing *ring, const OGRPoint &point) {
        OGRPolygon alone;
        alone.addRing(const_cast<OGRLinearRing *>(ring)); // copied
        return alone.Contains(&point);
    };
    for (const QPoint &probe : probes) {
        const OGRPoint point(500000 + probe.x(), 7400000 + probe.y());
        bool inside = false;
        for (const OGRPolygon *polygon : polygons) {
            bool in = within(polygon->getExteriorRing(), point);
            for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
                in = in && !within(polygon->getInteriorRing(i), point);
            inside = inside || in;
        }
        const QColor drawn = image.pixelColor(50 + probe.x(), image.height() - 1 - (50 + probe.y()));
        QVERIFY2((drawn != QColor(Qt::white)) == inside,
                 qPrintable(QStringLiteral("(%1, %2): OGR %3 in %4").arg(probe.x()).arg(probe.y()).arg(inside).arg(readWkt)));
    }
    GDALClose(dataset);
}

// The project's projection changes: the same data sources now hold the moved points.
void TstGeoDataShapes::reprojectedInPlace()
{
    Fixture f;
    const QString path = writeShape(f.dir.filePath("l.shp"), wkbLineString, {"LINESTRING (-45 -23,-44 -23)"});
    QVERIFY(!path.isEmpty());
    f.add("l", path, 0, 2);
    const QList<SgSeries *> series = f.geo.getSeries("l");
    SgPointDataSrc *source = series.first()->rawData();
    double x = 0, y = 0;
    QVERIFY(source->values(0, &x, &y));
    QCOMPARE(x, -45.0);
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(31983)));
    QCOMPARE(series.first()->rawData(), source);
    QVERIFY(source->values(0, &x, &y));
    QVERIFY2(qAbs(x - 500000) < 1e-3, qPrintable(QString::number(x, 'f', 3)));
    QVERIFY(y > 7400000 && y < 7500000);
    QVERIFY(!f.geo.needsReload("l"));
    qDeleteAll(series);
}

void TstGeoDataShapes::fewerFeaturesResetSurplus()
{
    Fixture f;
    const QString path = f.dir.filePath("l.shp");
    QVERIFY(!writeShape(path, wkbLineString, {"LINESTRING (-45 -23,-44 -23)", "LINESTRING (-45 -22,-44 -22)"})
                 .isEmpty());
    f.add("l", path, 0, 2);
    const QList<SgSeries *> series = f.geo.getSeries("l");
    QCOMPARE(series.size(), 2);
    QVERIFY(!writeShape(path, wkbLineString, {"LINESTRING (-40 -23,-39 -23,-38 -23)"}).isEmpty());
    QVERIFY(f.geo.reloadShapeDataSources("l"));
    QCOMPARE(pointCount(series.at(0)), 3);
    QCOMPARE(pointCount(series.at(1)), 1);
    double x = 1, y = 1;
    QVERIFY(series.at(1)->rawData()->values(0, &x, &y));
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 0.0);
    qDeleteAll(series);
}

// A recording viewer: the list asked for, every shown data set taken off, then each put back with
// the caption counting, the maps among them reloaded; the caption empty at the end.
void TstGeoDataShapes::viewerProtocol()
{
    Fixture f;
    const QString line = writeShape(f.dir.filePath("l.shp"), wkbLineString, {"LINESTRING (-45 -23,-44 -23)"});
    QVERIFY(!line.isEmpty());
    f.add("a", line, 0, 2);
    GDALAllRegister();
    const QString tif = f.dir.filePath("g.tif");
    GDALDataset *raster = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(QFile::encodeName(tif).constData(),
                                                                                   4, 4, 1, GDT_Float32, nullptr);
    double transform[6] = {-45, 0.01, 0, -23, 0, -0.01};
    raster->SetGeoTransform(transform);
    GDALClose(raster);
    f.add("m", tif, 1, 4);
    const QList<SgSeries *> series = f.geo.getSeries("a");
    std::unique_ptr<MapImage> image(f.geo.getMapImg("m"));
    QVERIFY(image);
    const GeoDataMapLoaderPtr before = f.geo.cachedMapLoader("m");
    QStringList log;
    connect(&f.geo, &GeoData::viewerVisibleGeoDataListRequested, this, [&] {
        log << "list";
        f.geo.appendViewerVisibleTag("a");
        f.geo.appendViewerVisibleTag("m");
        f.geo.appendViewerVisibleTag("a");
    });
    connect(&f.geo, &GeoData::removeViewerVisibleGeoDataRequested, this,
            [&](const QString &tag) { log << "remove " + tag; });
    connect(&f.geo, &GeoData::addViewerVisibleGeoDataRequested, this,
            [&](const QString &tag) { log << "add " + tag + " " + GeoDataMapLoader::mapLoadingCaption(); });
    connect(&f.geo, &GeoData::mapObjectReloaded, this, [&](const QString &tag) { log << "reloaded " + tag; });
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(31983)));
    QCOMPARE(log, (QStringList{"list", "remove a", "remove m",
                               QString::fromUtf8("add a Recarregando dado(s) geográfico(s) [1/2]:"), "reloaded m",
                               QString::fromUtf8("add m Recarregando dado(s) geográfico(s) [2/2]:")}));
    QVERIFY(GeoDataMapLoader::mapLoadingCaption().isEmpty());
    QVERIFY(f.geo.cachedMapLoader("m") != before);
    // The old image still holds its own loader.
    QCOMPARE(image->loader(), before);
    qDeleteAll(series);
}

void TstGeoDataShapes::mapCacheAndReload()
{
    Fixture f;
    f.add("x", f.dir.filePath("mapa.png"), 1, 4);
    QVERIFY(!f.geo.getMapImg("x"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.first(), QString::fromUtf8("Não foi possível carregar o dado geográfico 'x'.\nO caminho do "
                                                   "arquivo de mapa '%1' está inválido.")
                                     .arg(f.dir.filePath("mapa.png")));
    // A .tif the loader cannot read: the loader's message only.
    f.add("y", f.dir.filePath("falta.tif"), 1, 4);
    QVERIFY(!f.geo.getMapImg("y"));
    QCOMPARE(f.warnings.size(), 2);
    QVERIFY(f.warnings.last().startsWith(QString::fromUtf8("Link quebrado")));
    QVERIFY(f.geo.cachedMapTags().isEmpty());
    // Removing a data set drops its caches.
    const QString line = writeShape(f.dir.filePath("l.shp"), wkbLineString, {"LINESTRING (-45 -23,-44 -23)"});
    QVERIFY(!line.isEmpty());
    f.add("z", line, 0, 2);
    qDeleteAll(f.geo.getSeries("z"));
    QCOMPARE(f.geo.cachedShapeTags(), QStringList{"z"});
    f.geo.removeGeoData(f.geo.getGroupRefAt(f.geo.getPosInGeoDataGroupByTag("z")));
    QVERIFY(f.geo.cachedShapeTags().isEmpty());
}

void TstGeoDataShapes::brokenFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("reason"); // GDAL's, after the program's message
    QTest::addColumn<QString>("told");   // the program's words for the file
    const QString unreadable = QString::fromUtf8("Não foi possível ler o arquivo '%1'.");
    QTest::newRow("truncated .shp") << ".shp" << false << ".shp file is unreadable, or corrupt." << unreadable;
    QTest::newRow("truncated .shx") << ".shx" << false << ".shx file is unreadable, or corrupt." << unreadable;
    // The attributes are not drawn: the geometries still are.
    QTest::newRow("truncated .dbf") << ".dbf" << true << "" << "";
    QTest::newRow("missing .shx") << "missing .shx" << false << "Unable to open" << unreadable;
    // Only a file that is not there is a broken link.
    QTest::newRow("missing .shp") << "missing .shp" << false << ""
                                  << QString::fromUtf8("O link está quebrado: o arquivo '%1' não foi encontrado.");
    QTest::newRow("not a .shp") << "name" << false << "" << "";
}

// A damaged file: one warning in the program's words, no series, no cache entry, no crash.
void TstGeoDataShapes::brokenFiles()
{
    QFETCH(QString, damage);
    QFETCH(bool, drawn);
    QFETCH(QString, reason);
    QFETCH(QString, told);
    Fixture f;
    QString path = writeShape(f.dir.filePath("b.shp"), wkbLineString,
                              {"LINESTRING (-45 -23,-44 -23)", "LINESTRING (-45 -22,-44 -22,-43 -22)"});
    QVERIFY(!path.isEmpty());
    const QString base = path.chopped(4);
    if (damage.startsWith("missing")) {
        QFile::remove(base + damage.mid(8));
    } else if (damage == "name") {
        path = base + ".txt";
    } else {
        QFile file(base + damage);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2 > 60 ? 60 : file.size() / 2));
    }
    f.add("b", path, 0, 2);
    const QList<SgSeries *> series = f.geo.getSeries("b");
    QCOMPARE(!series.isEmpty(), drawn);
    if (drawn) {
        QVERIFY(f.warnings.isEmpty());
        for (SgSeries *one : series)
            QVERIFY(pointCount(one) >= 2);
        qDeleteAll(series);
        return;
    }
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(reason.isEmpty() || f.warnings.first().contains(reason), qPrintable(f.warnings.first()));
    QVERIFY2(told.isEmpty() || f.warnings.first().contains(told.arg(path)), qPrintable(f.warnings.first()));
    QVERIFY2(f.warnings.first().startsWith(QString::fromUtf8("Não foi possível carregar o dado geográfico 'b'.\n")),
             qPrintable(f.warnings.first()));
    QVERIFY(f.geo.cachedShapeTags().isEmpty());
}

void TstGeoDataShapes::cutShortShape_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("wkts");
    QTest::addColumn<int>("points"); // of the series drawn, in all
    QTest::addColumn<QString>("count"); // the records drawn, of all
    QTest::newRow("polygons") << int(wkbPolygon)
                              << QStringList{"POLYGON ((-45 -23,-44 -23,-44 -22,-45 -23))",
                                             "POLYGON ((-43 -23,-42 -23,-42 -22,-43 -23))",
                                             "POLYGON ((-41 -23,-40 -23,-40 -22,-39 -22,-41 -23))"}
                              << 8 << "2 de 3";
    QTest::newRow("lines") << int(wkbLineString)
                           << QStringList{"LINESTRING (-45 -23,-44 -23)", "LINESTRING (-45 -22,-44 -22)",
                                          "LINESTRING (-45 -21,-44 -21,-43 -21)"}
                           << 4 << "2 de 3";
    QTest::newRow("points") << int(wkbMultiPoint)
                            << QStringList{"MULTIPOINT ((-45 -23))", "MULTIPOINT ((-44 -23))",
                                           "MULTIPOINT ((-43 -23),(-42 -23),(-41 -23))"}
                            << 2 << "2 de 3";
    // An empty record draws nothing: it is not counted as drawn.
    QTest::newRow("polygons, one empty") << int(wkbPolygon)
                                         << QStringList{"POLYGON EMPTY", "POLYGON ((-43 -23,-42 -23,-42 -22,-43 -23))",
                                                        "POLYGON ((-41 -23,-40 -23,-40 -22,-39 -22,-41 -23))"}
                                         << 4 << "1 de 3";
    QTest::newRow("points, one empty") << int(wkbMultiPoint)
                                       << QStringList{"MULTIPOINT EMPTY", "MULTIPOINT ((-44 -23))",
                                                      "MULTIPOINT ((-43 -23),(-42 -23),(-41 -23))"}
                                       << 1 << "1 de 3";
    // Nothing drawn: the file is not.
    QTest::newRow("lines, nothing drawn") << int(wkbLineString)
                                          << QStringList{"LINESTRING EMPTY", "LINESTRING (-45 -21,-44 -21,-43 -21)"}
                                          << 0 << "0 de 2";
}

// A shape file cut short inside its last record: what was read is drawn, and the user is told
// in the program's words, with GDAL's reason and the count of records drawn; a reload tells it
// again.
void TstGeoDataShapes::cutShortShape()
{
    QFETCH(int, type);
    QFETCH(QStringList, wkts);
    QFETCH(int, points);
    QFETCH(QString, count);
    Fixture f;
    const QString path = writeShape(f.dir.filePath("c.shp"), OGRwkbGeometryType(type), wkts);
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 12));
    file.close();
    f.add("c", path, 0, type == int(wkbMultiPoint) ? 1 : type == int(wkbLineString) ? 2 : 3);
    const QList<SgSeries *> series = f.geo.getSeries("c");
    int drawn = 0;
    for (SgSeries *one : series)
        drawn += pointCount(one);
    qDeleteAll(series);
    QCOMPARE(drawn, points);
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(f.warnings.first().startsWith(QString::fromUtf8("Não foi possível carregar o dado geográfico 'c'.\n")),
             qPrintable(f.warnings.first()));
    QVERIFY2(f.warnings.first().endsWith("\n" + count + " registros desenhados."), qPrintable(f.warnings.first()));
    if (points == 0) {
        QVERIFY(f.geo.cachedShapeTags().isEmpty());
        return;
    }
    QCOMPARE(f.geo.cachedShapeTags(), QStringList{"c"});
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(31983)));
    QCOMPARE(f.warnings.size(), 2);
    QVERIFY2(f.warnings.last().startsWith(QString::fromUtf8("Não foi possível recarregar o dado geográfico 'c'.\n")),
             qPrintable(f.warnings.last()));
}

QTEST_MAIN(TstGeoDataShapes)
#include "tst_geoDataShapes.moc"
