// A seeded mutation loop over shape-file and GeoTIFF fixtures through the loaders: every damaged
// file gives either well-formed objects or one message, never a crash or a half-built cache entry.
// Run under AddressSanitizer too (ZORNA_ASAN=1 build): GDAL's reading is the input surface here.
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"

#include "../sg/sgTestCanvas.h"
#include "gisRasterFixture.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "sgSeries.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

// Stands in for the program's file registry with a plain tag-to-path map that a test fills
// directly. An unknown tag gives an empty path, and registerFile stores nothing.
class Registry : public PdmFileRegistry
{
public:
    QMap<QString, QString> paths;
    QString filePath(const QString &tag) const override { return paths.value(tag); }
    QString registerFile(const QString &, const QString &, QString *, bool) override { return QString(); }
    bool removeFile(const QString &tag, bool) override { return paths.remove(tag) > 0; }
};

// Gives an empty array when the file cannot be opened as well as when it is empty. initTestCase
// checks the .shp and the GeoTIFF for that.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Flips, overwrites with extreme values, truncates or duplicates parts of the bytes.
QByteArray mutate(QByteArray bytes, QRandomGenerator &random)
{
    // The array is taken by value, so the fixture held by the caller keeps its bytes from round to
    // round. The early return also keeps bounded() from being asked for a position in nothing.
    if (bytes.isEmpty())
        return bytes;
    // One to four edits, each on the result of the one before. A truncation at position 0 leaves
    // nothing to edit and ends the loop.
    const int edits = 1 + int(random.bounded(4));
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = int(random.bounded(quint32(bytes.size())));
        switch (random.bounded(5)) {
        // A flipped bit is sure to change the byte, while the overwrites below may happen to write
        // what was there.
        case 0:
            bytes[at] = char(bytes.at(at) ^ char(1 << random.bounded(8)));
            break;
        // Four bytes of 0xff read as -1 in a signed 32-bit field and as 4294967295 in an unsigned
        // one. Near the end of the data fewer are written, and the size stays the same.
        case 1:
            for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = char(0xff);
            break;
        case 2:
            for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = char(random.bounded(256));
            break;
        case 3:
            bytes.truncate(at);
            break;
        // Repeats up to 16 bytes in place, fewer at the end of the data. Everything after them
        // moves, so offsets and lengths stored elsewhere in the file no longer match.
        default:
            bytes.insert(at, bytes.mid(at, 16));
            break;
        }
    }
    return bytes;
}

} // namespace

// Qt Test runs initTestCase once before the other slots and skips them if it fails. The tests then
// only read the fixture bytes and write damaged copies under m_dir.
class TstGeoDataMutations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shapes();
    void rasters();

private:
    QTemporaryDir m_dir;
    // The undamaged bytes of each part of the shape file, by suffix with its dot.
    QMap<QString, QByteArray> m_shape;
    QByteArray m_tiff;
    // The colour kinds: a palette, 16-bit colour, a grid with an alpha band, columns running west.
    QList<QByteArray> m_colourTiffs;
};

// Writes each fixture with GDAL, closes it and keeps its bytes in memory, so that a round costs
// only the writing of its copies.
void TstGeoDataMutations::initTestCase()
{
    GDALAllRegister();
    const QString base = m_dir.filePath("fixture");
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile")->Create(
        QFile::encodeName(base + ".shp").constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference sirgas = spatialReferenceFromEpsg(4674);
    OGRLayer *layer = dataset->CreateLayer("fixture", &sirgas, wkbPolygon, nullptr);
    OGRFieldDefn field("nome", OFTString);
    layer->CreateField(&field);
    // One plain polygon and one of two parts, so both forms of record are there to be damaged.
    for (const char *wkt : {"POLYGON ((-45 -23,-44 -23,-44 -22,-45 -23))",
                            "MULTIPOLYGON (((-43 -23,-42 -23,-42 -22,-43 -23)),((-41 -23,-40 -23,-40 -22,-41 -23)))"}) {
        OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        feature->SetField("nome", "costa");
        OGRGeometry *geometry = nullptr;
        OGRGeometryFactory::createFromWkt(wkt, nullptr, &geometry);
        // The feature takes ownership of the geometry and frees it in DestroyFeature.
        feature->SetGeometryDirectly(geometry);
        const OGRErr created = layer->CreateFeature(feature);
        OGRFeature::DestroyFeature(feature);
        // QCOMPARE returns from the function on failure, so the dataset is closed before it.
        if (created != OGRERR_NONE)
            GDALClose(dataset);
        QCOMPARE(created, OGRERR_NONE);
    }
    // Closing flushes the files; their bytes are complete only after this.
    GDALClose(dataset);
    for (const char *suffix : {".shp", ".shx", ".dbf", ".prj"})
        m_shape.insert(suffix, readAll(base + suffix));
    const QString tif = m_dir.filePath("fixture.tif");
    GDALDataset *raster = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(QFile::encodeName(tif).constData(),
                                                                                   16, 16, 1, GDT_Float32, nullptr);
    // Origin at the top left, cells of 10 m: 16 of them cover 500000 to 500160 and 7399840 to
    // 7400000, the window that rasters() draws.
    double transform[6] = {500000, 10, 0, 7400000, 0, -10};
    raster->SetGeoTransform(transform);
    const QByteArray wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(31983)).toUtf8();
    raster->SetProjection(wkt.constData());
    std::vector<float> values(256);
    for (int i = 0; i < 256; ++i)
        values[size_t(i)] = float(i);
    // Only the first cell holds 0, so the grid has exactly one cell without data.
    raster->GetRasterBand(1)->SetNoDataValue(0);
    const CPLErr written =
        raster->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 16, 16, values.data(), 16, 16, GDT_Float32, 0, 0);
    GDALClose(raster);
    QCOMPARE(written, CE_None);
    m_tiff = readAll(tif);
    QVERIFY(!m_tiff.isEmpty() && !m_shape.value(".shp").isEmpty());
    for (int kind = 0; kind < 4; ++kind) {
        GisRaster colour;
        colour.width = colour.height = 16;
        // Kind 3 starts at the east edge and steps -10 m: 500160 - 16 * 10 = 500000, the same
        // ground as the others.
        const double t[6] = {kind == 3 ? 500160.0 : 500000.0, kind == 3 ? -10.0 : 10.0, 0, 7400000, 0, -10};
        std::copy(t, t + 6, colour.transform);
        colour.bands = kind == 0 ? 1 : kind == 2 ? 2 : 3;
        colour.type = kind == 1 ? GDT_UInt16 : GDT_Byte;
        colour.options = kind == 2 ? QStringList{"ALPHA=YES"} : QStringList();
        // The 16-bit kind goes past 255, as 100 * (15 + 15) is already 3000. The others stay
        // within 0 to 3, the four entries of the palette set below.
        colour.value = [kind](int b, int x, int y) { return kind == 1 ? 100.0 * (x + y + b) : double((x + y + b) % 4); };
        const QString file = m_dir.filePath(QStringLiteral("colour%1.tif").arg(kind));
        QVERIFY(!colour.write(file).isEmpty());
        // The palette is added to the written file by opening it again for update, and closing it
        // saves the change before the bytes are read.
        if (kind == 0) {
            GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(file).constData(), GA_Update));
            GDALColorTable table;
            for (int i = 0; i < 4; ++i) {
                const GDALColorEntry entry{short(60 * i), short(255 - 60 * i), 40, 255};
                table.SetColorEntry(i, &entry);
            }
            QVERIFY(dataset->GetRasterBand(1)->SetColorTable(&table) == CE_None);
            GDALClose(dataset);
        }
        m_colourTiffs << readAll(file);
    }
}

void TstGeoDataMutations::shapes()
{
    // A fixed seed makes each run damage the same bytes, so a failing round can be repeated. Any
    // added or reordered draw changes all the rounds after it.
    QRandomGenerator random(92);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    int drawn = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        const QString base = m_dir.filePath(QStringLiteral("s%1").arg(round));
        // QMap gives its keys sorted, so a drawn index means the same suffix in every run.
        const QStringList suffixes = m_shape.keys();
        const QString damaged = suffixes.at(int(random.bounded(quint32(suffixes.size()))));
        // One part of the four is damaged and the others are written whole, so the parts may
        // disagree with each other.
        for (const QString &suffix : suffixes)
            writeAll(base + suffix, suffix == damaged ? mutate(m_shape.value(suffix), random) : m_shape.value(suffix));
        PdmDataManager dm;
        const PdmSharedProject project = dm.createShared(new PdmProject());
        project->setAttributeGroup(PdmAttributeGroupHandle(dm.createShared(new PdmAttributeGroup())));
        // Differs from the data's own projection, so the first read already reprojects the damaged
        // coordinates.
        project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(31983)));
        Registry registry;
        registry.paths.insert("t", base + ".shp");
        GeoData geo(&dm);
        QVERIFY(geo.initGeoData(project, &dm, &registry, m_dir.path()));
        geo.addGeoData(0, "costa", spatialReferenceToWkt(spatialReferenceFromEpsg(4674)), "t", {}, QString(), 3,
                       QString(), QString());
        // Only what getSeries reports is to be counted below.
        warnings.clear();
        const QList<SgSeries *> series = geo.getSeries("t");
        QVERIFY(warnings.size() <= 1);
        // Refused means no series and a message, and then no cache entry may remain. A file read
        // in part, with series and a message, counts as drawn, and so does one that gives neither.
        if (series.isEmpty() && !warnings.isEmpty()) {
            ++refused;
            QVERIFY(geo.cachedShapeTags().isEmpty());
        } else {
            ++drawn;
        }
        // The series belong to the caller. They go before the projection changes, so the reload
        // works with no series left on the cached sources.
        qDeleteAll(series);
        // A reload of what was read, under another projection, stays sound too.
        project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(31984)));
    }
    // The sink refers to the local list, so it is taken out before that list goes.
    setGeoDataWarningSink(nullptr);
    qInfo("shapes: %d drawn, %d refused", drawn, refused);
    // With no file refused, the mutations would not have reached the error paths at all.
    QVERIFY(refused > 0);
}

// Opens each damaged GeoTIFF through the loader itself, without GeoData, and puts those that open
// through drawing, a value lookup and the tip text.
void TstGeoDataMutations::rasters()
{
    QRandomGenerator random(92);
    int shown = 0, refused = 0;
    setGeoDataWarningSink([&](const QString &, const QString &) { ++refused; });
    const QString wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    // A folder of their own: each open lists the map's folder, which the shapes' 1,200 files
    // made most of this test.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("rasters")));
    for (int round = 0; round < 300; ++round) {
        const QString path = m_dir.filePath(QStringLiteral("rasters/r%1.tif").arg(round));
        // Half the rounds the grid, the others the colour kinds in turn.
        writeAll(path, mutate(round % 2 ? m_tiff : m_colourTiffs.at((round / 2) % m_colourTiffs.size()), random));
        bool ok = false;
        // The fourth argument changes every two rounds: empty in 0 and 1, wkt in 2 and 3. The grid
        // meets both, while colour kinds 0 and 2 get it empty and kinds 1 and 3 get wkt.
        GeoDataMapLoaderPtr loader(new GeoDataMapLoader("r", path, wkt, (round / 2) % 2 ? wkt : QString(), QString(), nullptr,
                                                        m_dir.filePath("maps"), nullptr, &ok));
        // A refused file has no image to test; the sink has counted its message.
        if (!ok)
            continue;
        ++shown;
        std::unique_ptr<MapImage> image(loader->createMapImage());
        QVERIFY(image);
        // The undamaged raster's extent on 32 x 32 pixels, two to a cell each way.
        SgTestCanvas canvas(32, 32, 500000, 500160, 7399840, 7400000);
        image->draw(canvas.painter.get());
        // The results are not compared, since damaged cells may hold any value; the calls need
        // only return. In an undamaged raster with columns running east, the tip's point is in
        // column 3, row 3: 35 m from the corner each way.
        double value = 0;
        loader->valueAt(3, 3, &value);
        mapImageTipText(image.get(), 500035, 7399965);
    }
    setGeoDataWarningSink(nullptr);
    qInfo("rasters: %d shown, %d refused", shown, refused);
    QVERIFY(refused > 0);
}

QTEST_MAIN(TstGeoDataMutations)
#include "tst_geoDataMutations.moc"
