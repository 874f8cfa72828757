// Map images: the visible part of the displayed file read through GDAL at the resolution drawn,
// placed by the map's extent; the image shares its loader, so the cached copy outlives every
// other holder of the loader.
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "geoDataProgressDialog.h"
#include "luaEventSwitch.h"
#include "mapImage.h"

#include "../sg/sgTestCanvas.h"
#include "gisRasterFixture.h"
#include "goldenImage.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgPointSeries.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {

QString utmWkt(int code = 31983)
{
    return spatialReferenceToWkt(spatialReferenceFromEpsg(code));
}

// The first or last colour of the default gradient (a one-band map's lowest and highest value).
QColor gradientEnd(bool last)
{
    const SgColorScale scale;
    const SgColorGradient *gradient = scale.gradient();
    const SgColor c = gradient->colorAt(last ? gradient->numColors() - 1 : 0);
    return QColor(c.r(), c.g(), c.b());
}

// A three-band raster of size × size pixels of 10 m from (0, 0), or when it is to be
// reprojected of 100 m from (500000, 7400000) in SAD69 / UTM 23S: its corner x0, y0 and the
// factor k of its pixels over 10 m.
void placeColourRaster(GisRaster *raster, int size, bool reprojected, double *x0, double *y0, double *k)
{
    *x0 = reprojected ? 500000 : 0;
    *y0 = reprojected ? 7400000 : 0;
    *k = reprojected ? 10 : 1;
    raster->width = raster->height = size;
    const double t[6] = {*x0, 10 * *k, 0, *y0 + 10 * size * *k, 0, -10 * *k};
    std::copy(t, t + 6, raster->transform);
    if (reprojected)
        raster->wkt = utmWkt(29193);
    raster->bands = 3;
}

// The canvas colour at a world point of the canvas's window.
QColor probe(const SgTestCanvas &canvas, double x1, double x2, double y1, double y2, double wx, double wy)
{
    const QImage &image = canvas.image();
    return canvas.at(int(std::lround((wx - x1) / (x2 - x1) * (image.width() - 1))),
                     int(std::lround((wy - y1) / (y2 - y1) * (image.height() - 1))));
}

// A w × h three-band GeoTIFF in SIRGAS 2000 / UTM 23S with 10 m pixels from (500000, 7400000)
// down: left half red, right half blue, its top-left quarter green. Its path, empty if GDAL failed.
QString writeQuarters(const QString &path, int w, int h)
{
    GDALAllRegister();
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        QFile::encodeName(path).constData(), w, h, 3, GDT_Byte, nullptr);
    double transform[6] = {500000, 10, 0, 7400000, 0, -10};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(31983)).toUtf8();
    dataset->SetProjection(wkt.constData());
    std::vector<GByte> band(size_t(w) * size_t(h));
    bool written = true;
    for (int b = 0; b < 3 && written; ++b) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool left = x < w / 2, top = y < h / 2;
                const QColor c = left && top ? QColor(0, 255, 0) : left ? QColor(255, 0, 0) : QColor(0, 0, 255);
                band[size_t(y) * size_t(w) + size_t(x)] = GByte(b == 0 ? c.red() : b == 1 ? c.green() : c.blue());
            }
        }
        written = dataset->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, w, h, band.data(), w, h, GDT_Byte, 0, 0)
                  == CE_None;
    }
    GDALClose(dataset);
    return written ? path : QString();
}

// A one-band GeoTIFF of width × height 1 m pixels from (500000, 7400000) down, kept sparse (a few
// kilobytes): only its first 512 × 512 pixels are written, with value(x, y). Larger than a copy
// may be, its copy takes long enough for the progress dialog to appear.
QString writeLargeGrid(const QString &path, int width, int height, const std::function<float(int, int)> &value)
{
    GDALAllRegister();
    const char *const options[] = {"TILED=YES", "SPARSE_OK=TRUE", nullptr};
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        QFile::encodeName(path).constData(), width, height, 1, GDT_Float32, const_cast<char **>(options));
    if (!dataset)
        return QString();
    double transform[6] = {500000, 1, 0, 7400000, 0, -1};
    dataset->SetGeoTransform(transform);
    std::vector<float> block(512 * 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            block[size_t(y * 512 + x)] = value(x, y);
    const bool written =
        dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 512, 512, block.data(), 512, 512, GDT_Float32, 0, 0)
        == CE_None;
    GDALClose(dataset);
    return written ? path : QString();
}

// A widget that loads a map from inside its paint, as a display canvas would (event processing
// switched off), and counts how deep its paints go.
class PaintingLoader : public QWidget
{
public:
    QString path, folder;
    int depth = 0, deepest = 0, paints = 0;
    bool loaded = false, ok = false;
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        deepest = std::max(deepest, ++depth);
        QPainter(this).fillRect(rect(), Qt::white);
        if (!loaded) {
            loaded = true;
            // Another paint pending: a dialog that processes events now would enter this one.
            update();
            const bool previous = luaAllowEventProcessing();
            luaSetAllowEventProcessing(false);
            GeoDataMapLoader loader("Grande", path, QString(), QString(), QString(), nullptr, folder, nullptr, &ok);
            luaSetAllowEventProcessing(previous);
        }
        --depth;
    }
};

// The GeoTIFF's key directory (little-endian classic TIFF, first directory) with its
// ProjectedCSTypeGeoKey pointed at a value the double parameters do not hold, or (code) holding
// the unknown code 1; false when the key is not found.
bool spoilProjectionKey(const QString &path, bool code)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    auto u16 = [&](qint64 at) { return at + 2 <= bytes.size() ? quint16(uchar(bytes[at]) | uchar(bytes[at + 1]) << 8) : 0; };
    auto u32 = [&](qint64 at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    auto put16 = [&](qint64 at, quint16 v) { bytes[at] = char(v & 0xff), bytes[at + 1] = char(v >> 8); };
    if (!bytes.startsWith("II*"))
        return false;
    const qint64 directory = u32(4);
    for (int i = 0; i < u16(directory); ++i) {
        const qint64 entry = directory + 2 + 12 * i;
        if (u16(entry) != 34735)
            continue;
        const qint64 keys = u32(entry + 4) * 2 > 4 ? u32(entry + 8) : entry + 8;
        for (int k = 0; k < u16(keys + 6); ++k) {
            const qint64 key = keys + 8 + 8 * k;
            if (u16(key) != 3072)
                continue;
            if (!code)
                put16(key + 2, 34736);
            put16(key + 6, code ? 1 : 9999);
            return file.seek(0) && file.write(bytes) == bytes.size();
        }
    }
    return false;
}

} // namespace

class TstMapImage : public QObject
{
    Q_OBJECT

private slots:
    void placedByExtent();
    void readsWhatIsVisibleAtDrawnSize_data();
    void readsWhatIsVisibleAtDrawnSize();
    void imageKeepsItsLoader();
    void drawnAsTheFileSays_data();
    void drawnAsTheFileSays();
    void colourBandsAndTransparency_data();
    void colourBandsAndTransparency();
    void coloursAsTheFileStates_data();
    void coloursAsTheFileStates();
    void tipsOffThePixels_data();
    void tipsOffThePixels();
    void gridValuesAsTheFileStates_data();
    void gridValuesAsTheFileStates();
    void wideIntegersColouredApart_data();
    void wideIntegersColouredApart();
    void deepNoDataKeptApart_data();
    void deepNoDataKeptApart();
    void wideColourNoDataKeptApart_data();
    void wideColourNoDataKeptApart();
    void categoriesMagnifiedWithoutBlending_data();
    void categoriesMagnifiedWithoutBlending();
    void sideFilesSeen_data();
    void sideFilesSeen();
    void progressDialogCancelsAndStaysOutOfPaints();
    void zoomReadsTheFile_data();
    void zoomReadsTheFile();
    void unreadablePixelsMarkedAndToldOnce();
    void gdalReportsTold_data();
    void gdalReportsTold();

private:
    QTemporaryDir m_dir;
};

void TstMapImage::placedByExtent()
{
    const QString path = writeQuarters(m_dir.filePath("q.tif"), 200, 100);
    QVERIFY(!path.isEmpty());
    bool ok = false;
    const QString wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("Q", path, wkt, wkt, QString(), nullptr, m_dir.path(), nullptr, &ok));
    QVERIFY(ok);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    QVERIFY(image);
    QCOMPARE(QString::fromStdString(image->name()), QStringLiteral("Q"));
    QCOMPARE(image->boundingSeries()->name(), std::string("bounding serie"));
    // The map fills the canvas: 2,000 m by 1,000 m onto 200 × 100 pixels.
    SgTestCanvas canvas(200, 100, 500000, 502000, 7399000, 7400000);
    image->draw(canvas.painter.get());
    QCOMPARE(canvas.at(10, 90), QColor(0, 255, 0));   // top left
    QCOMPARE(canvas.at(10, 10), QColor(255, 0, 0));   // bottom left
    QCOMPARE(canvas.at(190, 90), QColor(0, 0, 255));  // top right
    QCOMPARE(canvas.at(190, 10), QColor(0, 0, 255));  // bottom right
    // Half of the map shifted out to the right: its left half on the canvas's right half.
    SgTestCanvas shifted(200, 100, 499000, 501000, 7399000, 7400000);
    image->draw(shifted.painter.get());
    QCOMPARE(shifted.at(50, 50), QColor(Qt::white));
    QCOMPARE(shifted.at(150, 90), QColor(0, 255, 0));
    QCOMPARE(shifted.at(150, 10), QColor(255, 0, 0));
}

void TstMapImage::readsWhatIsVisibleAtDrawnSize_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("maxWidth");
    QTest::newRow("whole map") << 1.0 << 128;
    QTest::newRow("a tenth") << 0.1 << 128;
    QTest::newRow("a hundredth: the file's own pixels") << 0.01 << 20;
}

// A 2,000-pixel map drawn on 128 pixels reads at most 128 columns, whatever part is shown.
void TstMapImage::readsWhatIsVisibleAtDrawnSize()
{
    QFETCH(double, fraction);
    QFETCH(int, maxWidth);
    static const QString path = writeQuarters(m_dir.filePath("big.tif"), 2000, 2000);
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("B", path, QString(), QString(), QString(), nullptr, m_dir.path(),
                                                    nullptr, &ok));
    QVERIFY(ok);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    const double width = 20000 * fraction;
    SgTestCanvas canvas(128, 128, 500000, 500000 + width, 7400000 - width, 7400000);
    image->draw(canvas.painter.get());
    QVERIFY2(image->lastReadWidth() > 0 && image->lastReadWidth() <= maxWidth, qPrintable(QString::number(image->lastReadWidth())));
    QVERIFY(image->lastReadHeight() <= maxWidth);
    QCOMPARE(canvas.at(5, 122), QColor(0, 255, 0));
}

// The copy belongs to the loader, and the loader to everyone who shares it: dropping the list's
// hold leaves the image drawable; the copy goes with the last holder.
void TstMapImage::imageKeepsItsLoader()
{
    GDALAllRegister();
    const QString path = m_dir.filePath("g.tif");
    GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        QFile::encodeName(path).constData(), 4, 4, 1, GDT_Float32, nullptr);
    double transform[6] = {0, 1, 0, 4, 0, -1};
    dataset->SetGeoTransform(transform);
    std::vector<float> values(16, 1.0f);
    values[0] = 0.0f;
    const CPLErr written =
        dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 4, 4, values.data(), 4, 4, GDT_Float32, 0, 0);
    GDALClose(dataset);
    QCOMPARE(written, CE_None);
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("G", path, QString(), QString(), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY(ok);
    const QString copy = loader->displayedPath();
    QVERIFY(copy != path);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    loader.reset();
    QVERIFY(QFile::exists(copy));
    SgTestCanvas canvas(40, 40, 0, 4, 0, 4);
    image->draw(canvas.painter.get());
    QVERIFY(canvas.at(20, 20) != QColor(Qt::white));
    image.reset();
    QVERIFY(!QFile::exists(copy));
    // A loader no pointer shares makes no image.
    GeoDataMapLoader alone("A", path, QString(), QString(), QString(), nullptr, m_dir.filePath("maps"), nullptr, &ok);
    QVERIFY(!alone.createMapImage());
}

void TstMapImage::drawnAsTheFileSays_data()
{
    // Every raster shows the same picture over 0..400 m both ways: for one band 1 in the top
    // half and 0 in the bottom half, for colour red on top and blue below; the rotated one red
    // on the left and blue on the right.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("tips"); // top, bottom, left, right
    const QStringList values{"1", "0", QString(), QString()};
    const QStringList colours{"RGB [255;0;0]", "RGB [0;0;255]", QString(), QString()};
    QTest::newRow("north-up, one band") << "north" << values;
    QTest::newRow("south-up GeoTIFF, one band") << "south" << values;
    QTest::newRow("south-up GeoTIFF, three bands") << "south rgb" << colours;
    QTest::newRow("north-first grid (GDAL's XYZ writer)") << "xyz north" << values;
    QTest::newRow("south-first grid") << "xyz south" << values;
    QTest::newRow("rotated a quarter turn") << "rotated"
                                            << QStringList{QString(), QString(), "RGB [255;0;0]", "RGB [0;0;255]"};
    QTest::newRow("rotated, reprojected") << "rotated utm"
                                          << QStringList{QString(), QString(), "RGB [255;0;0]", "RGB [0;0;255]"};
}

// The orientation and the rotation come from the geotransform, whatever the kind of file; the
// tip reads the file's own pixel under the pointer.
void TstMapImage::drawnAsTheFileSays()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, tips);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    raster.width = raster.height = 40;
    const bool rgb = kind.contains("rgb") || kind.startsWith("rotated");
    if (rgb) {
        raster.bands = 3;
        raster.type = GDT_Byte;
    }
    // Top half (upper lines of a north-up file) 1 / red.
    auto upper = [](int line, bool upward) { return upward ? line >= 20 : line < 20; };
    auto colourOf = [rgb](int b, bool high) { return rgb ? (b == (high ? 1 : 3) ? 255.0 : 0.0) : (high ? 1.0 : 0.0); };
    QString path = m_dir.filePath(QStringLiteral("%1.tif").arg(QString(kind).replace(' ', '_')));
    QString sourceWkt, projectWkt;
    double x0 = 0, y0 = 0;
    if (kind == "north" || kind == "xyz north") {
        const double t[6] = {0, 10, 0, 400, 0, -10};
        std::copy(t, t + 6, raster.transform);
        raster.value = [=](int b, int, int y) { return colourOf(b, upper(y, false)); };
        if (kind == "xyz north")
            path.replace(".tif", ".xyz");
        QVERIFY(!raster.write(path, kind == "north" ? "GTiff" : "XYZ").isEmpty());
    } else if (kind.startsWith("south")) {
        const double t[6] = {0, 10, 0, 0, 0, 10};
        std::copy(t, t + 6, raster.transform);
        raster.value = [=](int b, int, int y) { return colourOf(b, upper(y, true)); };
        QVERIFY(!raster.write(path).isEmpty());
    } else if (kind == "xyz south") {
        // Lines of increasing y, cell centres 5 m inside the edges.
        path.replace(".tif", ".xyz");
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 40; ++i)
                text.write(QStringLiteral("%1 %2 %3\n").arg(5 + 10 * i).arg(5 + 10 * j).arg(j >= 20 ? 1 : 0).toLatin1());
        text.close();
    } else {
        // Columns run south and lines run east: line 0 is the map's left edge.
        if (kind == "rotated utm") {
            x0 = 500000;
            y0 = 7400000;
            raster.wkt = sourceWkt = utmWkt(29193);
            projectWkt = utmWkt(31983);
        }
        const double t[6] = {x0, 0, 10, y0 + 400, -10, 0};
        std::copy(t, t + 6, raster.transform);
        raster.value = [=](int b, int, int y) { return colourOf(b, y < 20); };
        QVERIFY(!raster.write(path).isEmpty());
    }
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("M", path, sourceWkt, projectWkt, QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    QVERIFY(loader->displayedExtent(&minX, &maxX, &minY, &maxY));
    // A reprojection moves the outline by the datum shift (tens of metres).
    const double slack = kind == "rotated utm" ? 150 : 1e-6;
    QVERIFY2(qAbs(minX - x0) < slack && qAbs(maxX - x0 - 400) < slack && qAbs(minY - y0) < slack
                 && qAbs(maxY - y0 - 400) < slack,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(minX).arg(maxX).arg(minY).arg(maxY)));
    std::unique_ptr<MapImage> image(loader->createMapImage());
    const double cx1 = x0 - 50, cx2 = x0 + 450, cy1 = y0 - 50, cy2 = y0 + 450;
    SgTestCanvas canvas(100, 100, cx1, cx2, cy1, cy2);
    image->draw(canvas.painter.get());
    const QColor high = rgb ? QColor(255, 0, 0) : gradientEnd(true), low = rgb ? QColor(0, 0, 255) : gradientEnd(false);
    const bool rotated = kind.startsWith("rotated");
    const QPointF top(x0 + 200, y0 + 330), bottom(x0 + 200, y0 + 70), left(x0 + 70, y0 + 200), right(x0 + 330, y0 + 200);
    if (!rotated) {
        QCOMPARE(probe(canvas, cx1, cx2, cy1, cy2, top.x(), top.y()), high);
        QCOMPARE(probe(canvas, cx1, cx2, cy1, cy2, bottom.x(), bottom.y()), low);
    } else {
        QCOMPARE(probe(canvas, cx1, cx2, cy1, cy2, left.x(), left.y()), high);
        QCOMPARE(probe(canvas, cx1, cx2, cy1, cy2, right.x(), right.y()), low);
    }
    const QPointF points[4] = {top, bottom, left, right};
    for (int i = 0; i < 4; ++i) {
        if (!tips.at(i).isEmpty())
            QCOMPARE(mapImageTipText(image.get(), points[i].x(), points[i].y()), tips.at(i));
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::colourBandsAndTransparency_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("reprojected");
    QTest::newRow("four bands, alpha") << "alpha" << false;
    QTest::newRow("four bands, alpha, reprojected") << "alpha" << true;
    QTest::newRow("three bands, no-data border") << "nodata" << false;
    QTest::newRow("three bands, no-data border, reprojected") << "nodata" << true;
}

// Red, green, blue and alpha bands are drawn as colour with alpha as transparency; the no-data
// pixels of a colour map are transparent (all its colour bands hold their no-data values: pure
// blue is not no-data when the no-data value is 0). Through a reprojection too.
void TstMapImage::colourBandsAndTransparency()
{
    QFETCH(QString, kind);
    QFETCH(bool, reprojected);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    // 40 pixels of 100 m from (500000, 7396000) up to 7400000.
    GisRaster raster;
    raster.width = raster.height = 40;
    raster.type = GDT_Byte;
    const double t[6] = {500000, 100, 0, 7400000, 0, -100};
    std::copy(t, t + 6, raster.transform);
    raster.wkt = utmWkt(reprojected ? 29193 : 31983);
    QString inside, outside;
    if (kind == "alpha") {
        raster.bands = 4;
        raster.options = QStringList{"PHOTOMETRIC=RGB", "ALPHA=YES"};
        // Left half opaque red, right half transparent green.
        raster.value = [](int b, int x, int) { return b == 1 ? (x < 20 ? 255.0 : 0.0) : b == 2 ? (x < 20 ? 0.0 : 255.0) : b == 3 ? 0.0 : (x < 20 ? 255.0 : 0.0); };
        inside = "RGB [255;0;0]";
        // Fully transparent: nothing is drawn there.
        outside = "NoData";
    } else {
        raster.bands = 3;
        raster.hasNoData = true;
        raster.noData = 0;
        // A black border of 10 pixels (no-data), pure blue inside.
        raster.value = [](int b, int x, int y) {
            const bool border = x < 10 || y < 10 || x >= 30 || y >= 30;
            return border ? 0.0 : (b == 3 ? 255.0 : 0.0);
        };
        inside = "RGB [0;0;255]";
        outside = "NoData";
    }
    const QString path = raster.write(m_dir.filePath(QStringLiteral("%1%2.tif").arg(kind).arg(reprojected)));
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("C", path, raster.wkt, utmWkt(31983), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    QVERIFY(loader->isRgb());
    QVERIFY(!loader->coloured());
    QCOMPARE(loader->reprojected(), reprojected);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    SgTestCanvas canvas(120, 120, 499800, 504200, 7395800, 7400200);
    image->draw(canvas.painter.get());
    auto at = [&](double wx, double wy) { return probe(canvas, 499800, 504200, 7395800, 7400200, wx, wy); };
    // The opaque part (left, or the centre) and the transparent one (right, or the border).
    const QPointF opaque = kind == "alpha" ? QPointF(501000, 7398000) : QPointF(502000, 7398000);
    const QPointF clear = kind == "alpha" ? QPointF(503000, 7398000) : QPointF(500500, 7399500);
    QCOMPARE(at(opaque.x(), opaque.y()), kind == "alpha" ? QColor(255, 0, 0) : QColor(0, 0, 255));
    QCOMPARE(at(clear.x(), clear.y()), QColor(Qt::white));
    QCOMPARE(mapImageTipText(image.get(), opaque.x(), opaque.y()), inside);
    QCOMPARE(mapImageTipText(image.get(), clear.x(), clear.y()), outside);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::coloursAsTheFileStates_data()
{
    // Every raster covers 400 m by 400 m (a 10-pixel border of the alpha ones transparent); the
    // probes are 130 m inside its left and right edges, and 30 m inside its left edge.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("reprojected");
    QTest::addColumn<QStringList>("tips"); // left, right, border ("" where no border)
    QTest::newRow("three bands, columns running west")
        << "rgb west" << false << QStringList{"RGB [255;0;0]", "RGB [0;0;255]", ""};
    QTest::newRow("three bands, columns running west, rows upward")
        << "rgb west up" << false << QStringList{"RGB [255;0;0]", "RGB [0;0;255]", ""};
    QTest::newRow("one band, columns running west") << "grid west" << false << QStringList{"1", "0", ""};
    QTest::newRow("one band, columns running west, rows upward") << "grid west up" << false << QStringList{"1", "0", ""};
    QTest::newRow("palette") << "palette" << false << QStringList{"0: RGB [255;0;0]", "1: RGB [0;0;255]", "NoData"};
    QTest::newRow("palette, reprojected")
        << "palette" << true << QStringList{"0: RGB [255;0;0]", "1: RGB [0;0;255]", "NoData"};
    QTest::newRow("palette, columns running west")
        << "palette west" << false << QStringList{"0: RGB [255;0;0]", "1: RGB [0;0;255]", "NoData"};
    QTest::newRow("grey and alpha (gdalwarp -dstalpha)") << "alpha" << false << QStringList{"200", "100", "NoData"};
    QTest::newRow("grey and alpha, reprojected") << "alpha" << true << QStringList{"200", "100", "NoData"};
    QTest::newRow("grey and alpha of bytes") << "alpha bytes" << false << QStringList{"200", "100", "NoData"};
    QTest::newRow("16-bit colour") << "deep" << false << QStringList{"RGB [4000;0;1000]", "RGB [1000;0;4000]", ""};
    QTest::newRow("16-bit colour, reprojected")
        << "deep" << true << QStringList{"RGB [4000;0;1000]", "RGB [1000;0;4000]", ""};
    // Tips with a 32-bit float's digits: 0.4, not 0.400000006.
    QTest::newRow("32-bit float colour") << "deep float" << false << QStringList{"RGB [0.4;0;0.1]", "RGB [0.1;0;0.4]", ""};
}

// Colour as GDAL states it: a palette's own colours, an alpha band's transparency (and a colour
// range of the visible pixels only), deep bands stretched from their range while the tip gives
// the file's values; columns running west drawn where the tip reads them. Each picture has a
// high (red) left half and a low (blue) right half.
void TstMapImage::coloursAsTheFileStates()
{
    QFETCH(QString, kind);
    QFETCH(bool, reprojected);
    QFETCH(QStringList, tips);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    // Reprojected: 4 km instead of 400 m, the datum's shift (tens of metres) well inside a pixel.
    const double x0 = reprojected ? 500000 : 0, y0 = reprojected ? 7400000 : 0, k = reprojected ? 10 : 1;
    GisRaster raster;
    raster.width = raster.height = 40;
    const bool west = kind.contains("west"), up = kind.endsWith(" up");
    const double t[6] = {west ? x0 + 400 * k : x0, (west ? -10.0 : 10.0) * k, 0, up ? y0 : y0 + 400 * k, 0,
                         (up ? 10.0 : -10.0) * k};
    std::copy(t, t + 6, raster.transform);
    if (reprojected)
        raster.wkt = utmWkt(29193);
    // Column x of the file in the map's left half.
    auto left = [west](int x) { return west ? x >= 20 : x < 20; };
    auto border = [](int x, int y) { return x < 10 || y < 10 || x >= 30 || y >= 30; };
    const bool rgb = kind.startsWith("rgb"), grid = kind.startsWith("grid"), palette = kind.startsWith("palette");
    const bool alpha = kind.startsWith("alpha");
    if (rgb) {
        raster.bands = 3;
        raster.type = GDT_Byte;
        raster.value = [=](int b, int x, int) { return b == (left(x) ? 1 : 3) ? 255.0 : 0.0; };
    } else if (grid) {
        raster.value = [=](int, int x, int) { return left(x) ? 1.0 : 0.0; };
    } else if (palette) {
        // Index 0 red, 1 blue, 2 green, the no-data index of the border.
        raster.type = GDT_Byte;
        raster.hasNoData = true;
        raster.noData = 2;
        raster.value = [=](int, int x, int y) { return border(x, y) ? 2.0 : left(x) ? 0.0 : 1.0; };
    } else if (alpha) {
        // The grid's values, 0 under the transparent border, and the alpha band of its type.
        raster.bands = 2;
        raster.type = kind == "alpha bytes" ? GDT_Byte : GDT_Float32;
        raster.options = QStringList{"ALPHA=YES"};
        raster.value = [=](int b, int x, int y) {
            if (b == 2)
                return border(x, y) ? 0.0 : 255.0;
            return border(x, y) ? 0.0 : left(x) ? 200.0 : 100.0;
        };
    } else { // "deep", "deep float"
        const bool floats = kind.endsWith("float");
        raster.bands = 3;
        raster.type = floats ? GDT_Float32 : GDT_UInt16;
        raster.options = QStringList{"PHOTOMETRIC=RGB"};
        const double high = floats ? 0.4 : 4000, low = floats ? 0.1 : 1000;
        raster.value = [=](int b, int x, int) { return b == 2 ? 0.0 : (b == 1) == left(x) ? high : low; };
    }
    const QString path = raster.write(m_dir.filePath(QStringLiteral("%1%2.tif").arg(QString(kind).replace(' ', '_')).arg(reprojected)));
    QVERIFY(!path.isEmpty());
    if (palette) {
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_Update));
        GDALColorTable table;
        const GDALColorEntry entries[3] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}};
        for (int i = 0; i < 3; ++i)
            table.SetColorEntry(i, &entries[i]);
        QCOMPARE(int(dataset->GetRasterBand(1)->SetColorTable(&table)), int(CE_None));
        GDALClose(dataset);
    }
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("M", path, raster.wkt, reprojected ? utmWkt(31983) : QString(),
                                                    QString(), nullptr, m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    std::unique_ptr<MapImage> image(loader->createMapImage());
    const double cx1 = x0 - 50 * k, cx2 = x0 + 450 * k, cy1 = y0 - 50 * k, cy2 = y0 + 450 * k;
    SgTestCanvas canvas(100, 100, cx1, cx2, cy1, cy2);
    image->draw(canvas.painter.get());
    auto at = [&](double wx, double wy) { return probe(canvas, cx1, cx2, cy1, cy2, x0 + wx * k, y0 + wy * k); };
    auto tip = [&](double wx, double wy) { return mapImageTipText(image.get(), x0 + wx * k, y0 + wy * k); };
    const bool gradient = grid || alpha;
    QCOMPARE(at(130, 200), gradient ? gradientEnd(true) : QColor(255, 0, 0));
    QCOMPARE(at(270, 200), gradient ? gradientEnd(false) : QColor(0, 0, 255));
    QCOMPARE(tip(130, 200), tips.at(0));
    QCOMPARE(tip(270, 200), tips.at(1));
    if (!tips.at(2).isEmpty()) {
        QCOMPARE(at(30, 200), QColor(Qt::white));
        QCOMPARE(tip(30, 200), tips.at(2));
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::tipsOffThePixels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("NaN no-data") << "nan";
    QTest::newRow("rotated, off its pixels") << "rotated";
    QTest::newRow("rotated, reprojected, off its pixels") << "rotated utm";
}

// "NoData" for a NaN no-data cell; nothing outside the pixels of a rotated or reprojected map
// (the corners of its box); the edge pixel within half a pixel of its edges.
void TstMapImage::tipsOffThePixels()
{
    QFETCH(QString, kind);
    GisRaster raster;
    raster.width = raster.height = 40;
    const bool utm = kind == "rotated utm";
    const double x0 = utm ? 500000 : 0, y0 = utm ? 7400000 : 0;
    if (kind == "nan") {
        const double t[6] = {0, 10, 0, 400, 0, -10};
        std::copy(t, t + 6, raster.transform);
        raster.hasNoData = true;
        raster.noData = std::nan("");
        raster.value = [](int, int x, int) { return x < 20 ? std::nan("") : 7.0; };
    } else {
        // An eighth of a turn: the box's corners lie off the file.
        const double c = 10 * std::sqrt(0.5);
        const double t[6] = {x0 + 200, c, c, y0 + 400, c, -c};
        std::copy(t, t + 6, raster.transform);
        raster.value = [](int, int, int) { return 3.0; };
        if (utm)
            raster.wkt = utmWkt(29193);
    }
    const QString path = raster.write(m_dir.filePath(QStringLiteral("tip_%1.tif").arg(QString(kind).replace(' ', '_'))));
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("T", path, raster.wkt, utm ? utmWkt(31983) : QString(), QString(),
                                                    nullptr, m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY(ok);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    if (kind == "nan") {
        QCOMPARE(mapImageTipText(image.get(), 100, 200), QStringLiteral("NoData"));
        QCOMPARE(mapImageTipText(image.get(), 300, 200), QStringLiteral("7"));
        return;
    }
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    QVERIFY(loader->displayedExtent(&minX, &maxX, &minY, &maxY));
    // The diamond's centre and, unless reprojected, a point just inside its first pixel; the
    // box's corners are off it.
    const double *t = raster.transform;
    auto world = [t](double i, double j) { return QPointF(t[0] + i * t[1] + j * t[2], t[3] + i * t[4] + j * t[5]); };
    QCOMPARE(mapImageTipText(image.get(), world(20, 20).x(), world(20, 20).y()), QStringLiteral("3"));
    if (!utm)
        QCOMPARE(mapImageTipText(image.get(), world(0.1, 0.1).x(), world(0.1, 0.1).y()), QStringLiteral("3"));
    QCOMPARE(mapImageTipText(image.get(), minX + 20, maxY - 20), QString());
    QCOMPARE(mapImageTipText(image.get(), maxX - 20, minY + 20), QString());
}

void TstMapImage::gridValuesAsTheFileStates_data()
{
    // A 40 × 40 grid over 0..400 m, its left half one value and its right half another, as
    // stored; the tips in the file's units, and which half is drawn in the top colour.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QStringList>("tips"); // left, right
    QTest::addColumn<QString>("top");      // "left", "right", "" (the left half white), "-"
    // GDAL 3.6 states signed bytes as bytes with PIXELTYPE=SIGNEDBYTE: 156 is -100.
    QTest::newRow("signed bytes") << "signed" << 156.0 << 100.0 << QStringList{"-100", "100"} << "right";
    QTest::newRow("scale 0.01, offset -5") << "scaled" << 0.0 << 3900.0 << QStringList{"-5", "34"} << "right";
    QTest::newRow("negative scale") << "negative" << 0.0 << 3900.0 << QStringList{"0", "-3.9"} << "left";
    QTest::newRow("NaN without a no-data value") << "nan" << std::nan("") << 7.0 << QStringList{"NoData", "7"} << "";
    // The colour classes of ranges this narrow start at rounded limits: their colours are not
    // looked at ("-").
    QTest::newRow("large 64-bit floats") << "float64" << 1234567.25 << 1234567.5
                                        << QStringList{"1234567.25", "1234567.5"} << "-";
    QTest::newRow("32-bit floats") << "float32" << 123456.7 << 123456.8 << QStringList{"123456.7", "123456.8"}
                                   << "-";
    QTest::newRow("32-bit integers") << "int32" << 123456789.0 << 123456790.0
                                     << QStringList{"123456789", "123456790"} << "right";
    // Beyond 2^53 a double holds no exact integer: 2^60 + 1 and 2^60 + 2 (the values are written
    // as integers, left and right unused); the no-data value 2^63 + 1 beside 2^63 + 2.
    QTest::newRow("64-bit integers beyond 2^53") << "int64" << 0.0 << 0.0
                                                 << QStringList{"1152921504606846977", "1152921504606846978"} << "-";
    QTest::newRow("unsigned 64-bit integers, no-data beyond 2^53")
        << "uint64" << 0.0 << 0.0 << QStringList{"NoData", "9223372036854775810"} << "-";
    // The map draws a complex band's real part, and the tip says it is that part.
    QTest::newRow("complex") << "complex" << 3.0 << 4.0 << QStringList{"3 (parte real)", "4 (parte real)"} << "right";
}

// A grid's values as GDAL states them: signed bytes, scale and offset (the colours and the
// legend's range in the file's units too), a NaN cell as no data; tips that tell neighbouring
// values of the band's type apart.
void TstMapImage::gridValuesAsTheFileStates()
{
    QFETCH(QString, kind);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QStringList, tips);
    QFETCH(QString, top);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    raster.width = raster.height = 40;
    const double t[6] = {0, 10, 0, 400, 0, -10};
    std::copy(t, t + 6, raster.transform);
    raster.type = kind == "signed" ? GDT_Byte : kind == "float64" ? GDT_Float64 : kind == "int32" ? GDT_Int32
                  : kind == "int64"   ? GDT_Int64
                  : kind == "uint64"  ? GDT_UInt64
                  : kind == "complex" ? GDT_CFloat32
                  : kind == "float32" || kind == "nan" ? GDT_Float32 : GDT_Int16;
    if (kind == "signed")
        raster.options = QStringList{"PIXELTYPE=SIGNEDBYTE"};
    raster.value = [=](int, int x, int) { return x < 20 ? left : right; };
    const QString path = raster.write(m_dir.filePath(QStringLiteral("values_%1.tif").arg(kind)));
    QVERIFY(!path.isEmpty());
    if (kind == "int64" || kind == "uint64") {
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_Update));
        QVERIFY(dataset);
        GDALRasterBand *band = dataset->GetRasterBand(1);
        const bool wide = kind == "int64";
        const uint64_t base = wide ? uint64_t(1) << 60 : uint64_t(1) << 63;
        std::vector<uint64_t> cells(40 * 40);
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = base + (i % 40 < 20 ? 1 : 2);
        std::vector<int64_t> signedCells(cells.begin(), cells.end());
        const CPLErr written = wide ? band->RasterIO(GF_Write, 0, 0, 40, 40, signedCells.data(), 40, 40, GDT_Int64, 0, 0)
                                    : band->RasterIO(GF_Write, 0, 0, 40, 40, cells.data(), 40, 40, GDT_UInt64, 0, 0);
        QCOMPARE(written, CE_None);
        if (!wide)
            QCOMPARE(band->SetNoDataValueAsUInt64(base + 1), CE_None);
        GDALClose(dataset);
    }
    if (kind == "scaled" || kind == "negative") {
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_Update));
        QVERIFY(dataset);
        dataset->GetRasterBand(1)->SetScale(kind == "scaled" ? 0.01 : -0.001);
        dataset->GetRasterBand(1)->SetOffset(kind == "scaled" ? -5 : 0);
        GDALClose(dataset);
    }
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("V", path, QString(), QString(), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    std::unique_ptr<MapImage> image(loader->createMapImage());
    SgTestCanvas canvas(100, 100, -50, 450, -50, 450);
    image->draw(canvas.painter.get());
    auto at = [&](double wx) { return probe(canvas, -50, 450, -50, 450, wx, 200); };
    QCOMPARE(mapImageTipText(image.get(), 130, 200), tips.at(0));
    QCOMPARE(mapImageTipText(image.get(), 270, 200), tips.at(1));
    if (top.isEmpty()) {
        QCOMPARE(at(130), QColor(Qt::white));
    } else if (top != "-") {
        QCOMPARE(at(130), gradientEnd(top == "left"));
        QCOMPARE(at(270), gradientEnd(top == "right"));
        // The legend's range is the file's values.
        const double low = std::min(tips.at(0).section(' ', 0, 0).toDouble(), tips.at(1).section(' ', 0, 0).toDouble());
        QVERIFY2(qAbs(loader->colorScale()->startValue() - low) < 1e-6 * std::max(1.0, qAbs(low)),
                 qPrintable(QString::number(loader->colorScale()->startValue(), 'g', 17)));
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::wideIntegersColouredApart_data()
{
    // 20 runs of 4 pixels, base + 0 .. base + 19 from west to east (written as integers); the
    // no-data value, if any, is base + 1.
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("base"); // an int64's bits for a signed type
    QTest::addColumn<bool>("noData");
    // A map larger than its copy may be (2·10^7 pixels, sparse: the rest no-data), seen closer
    // than its copy: drawn from the file's own pixels.
    QTest::addColumn<bool>("large");
    // The legend's bounds of its first class and the last one's upper bound (classes 0.95
    // wide from the smallest value); empty: as the colour scale writes them.
    QTest::addColumn<QStringList>("bounds");
    // Beyond 2^53 a double rounds all 20 to one number (its step there is 256 or 2048).
    const quint64 near60 = quint64(1) << 60, near63 = quint64(1) << 63;
    const QStringList bounds60{"1152921504606846976", "1152921504606846976.95", "1152921504606846995"};
    const QStringList bounds63{"9223372036854775808", "9223372036854775808.95", "9223372036854775827"};
    QTest::newRow("64-bit integers near 2^60") << int(GDT_Int64) << near60 << false << false << bounds60;
    QTest::newRow("64-bit integers near -2^62")
        << int(GDT_Int64) << quint64(-(qint64(1) << 62)) << false << false
        << QStringList{"-4611686018427387904", "-4611686018427387903.05", "-4611686018427387885"};
    QTest::newRow("unsigned 64-bit integers near 2^63, no-data 2^63 + 1")
        << int(GDT_UInt64) << near63 << true << false << bounds63;
    QTest::newRow("64-bit integers near 2^60, no-data 2^60 + 1, zoomed into a large map")
        << int(GDT_Int64) << near60 << true << true << bounds60;
    QTest::newRow("unsigned 64-bit integers near 2^63, no-data 2^63 + 1, zoomed into a large map")
        << int(GDT_UInt64) << near63 << true << true << bounds63;
    // Ordinary ranges, drawn through doubles as before.
    QTest::newRow("16-bit integers 0..19") << int(GDT_Int16) << quint64(0) << false << false << QStringList();
    QTest::newRow("64-bit integers 1000..1019, no-data 1001")
        << int(GDT_Int64) << quint64(1000) << true << false << QStringList();
}

// A grid of 64-bit integers is stretched from its smallest to its largest value in integers:
// 20 neighbouring values take the scale's 20 colours in order, only the no-data value is
// white, and the legend's classes are bounded by those values, however far beyond 2^53 they lie.
void TstMapImage::wideIntegersColouredApart()
{
    QFETCH(int, type);
    QFETCH(quint64, base);
    QFETCH(bool, noData);
    QFETCH(bool, large);
    QFETCH(QStringList, bounds);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    raster.width = large ? 5000 : 80;
    raster.height = large ? 4000 : 4;
    raster.writtenWidth = 80;
    raster.writtenHeight = 4;
    if (large)
        raster.options = QStringList{"TILED=YES", "SPARSE_OK=TRUE"};
    const double x0 = large ? 500000 : 0, top = large ? 7400000 : 4;
    const double t[6] = {x0, 1, 0, top, 0, -1};
    std::copy(t, t + 6, raster.transform);
    raster.type = GDALDataType(type);
    raster.value = [=](int, int x, int) { return double(base + quint64(x / 4)); };
    raster.wideValue = [=](int, int x, int) { return uint64_t(base + quint64(x / 4)); };
    raster.hasNoData = raster.hasWideNoData = noData;
    raster.noData = double(base + 1);
    raster.wideNoData = base + 1;
    const QString path = raster.write(m_dir.filePath(QStringLiteral("wide_%1_%2_%3.tif").arg(type).arg(base).arg(large)));
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("W", path, QString(), QString(), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    QCOMPARE(loader->copyDecimated(), large);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    SgTestCanvas canvas(400, 40, x0 - 10, x0 + 90, top - 5, top + 1);
    image->draw(canvas.painter.get());
    const SgColorScale scale;
    QCOMPARE(scale.numDivs(), 20);
    for (int k = 0; k < 20; ++k) {
        const SgColor c = scale.colorOfDivision(k);
        const QColor expected = noData && k == 1 ? QColor(Qt::white) : QColor(c.r(), c.g(), c.b());
        const QColor drawn = probe(canvas, x0 - 10, x0 + 90, top - 5, top + 1, x0 + 4 * k + 2, top - 2);
        QCOMPARE(drawn.name() + QStringLiteral(" at %1").arg(k), expected.name() + QStringLiteral(" at %1").arg(k));
    }
    SgColorScale *legend = loader->colorScale();
    QVERIFY(legend);
    QCOMPARE(legend->numDivs(), 20);
    const QStringList shown{loader->colorScaleText(0), loader->colorScaleText(1), loader->colorScaleText(20)};
    if (bounds.isEmpty()) {
        for (int mark : {0, 1, 20})
            bounds << QString::fromStdString(legend->formatValue(mark));
    }
    QCOMPARE(shown, bounds);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::deepNoDataKeptApart_data()
{
    QTest::addColumn<bool>("reprojected");
    QTest::newRow("drawn from the file") << false;
    QTest::newRow("reprojected") << true;
}

// A 16-bit colour map whose no-data value is 0 in every band and whose darkest real pixels
// stretch to the same bytes as 0: those pixels stay black, only the no-data border is
// transparent, through a warp too.
void TstMapImage::deepNoDataKeptApart()
{
    QFETCH(bool, reprojected);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    double x0 = 0, y0 = 0, k = 1;
    placeColourRaster(&raster, 40, reprojected, &x0, &y0, &k);
    raster.type = GDT_UInt16;
    raster.options = QStringList{"PHOTOMETRIC=RGB"};
    raster.hasNoData = true;
    raster.noData = 0;
    // Left half 1000 in every band (the bands' minimum), right half (4000, 2000, 2500) then
    // (4000, 2000, 4000).
    raster.value = [](int b, int x, int y) {
        if (x < 10 || y < 10 || x >= 30 || y >= 30)
            return 0.0;
        return x < 20 ? 1000.0 : b == 1 ? 4000.0 : b == 2 ? 2000.0 : x < 25 ? 2500.0 : 4000.0;
    };
    const QString path = raster.write(m_dir.filePath(QStringLiteral("deepnodata%1.tif").arg(reprojected)));
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("D", path, raster.wkt, reprojected ? utmWkt(31983) : QString(),
                                                    QString(), nullptr, m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    std::unique_ptr<MapImage> image(loader->createMapImage());
    const double cx1 = x0 - 50 * k, cx2 = x0 + 450 * k, cy1 = y0 - 50 * k, cy2 = y0 + 450 * k;
    SgTestCanvas canvas(100, 100, cx1, cx2, cy1, cy2);
    image->draw(canvas.painter.get());
    auto at = [&](double wx, double wy) { return probe(canvas, cx1, cx2, cy1, cy2, x0 + wx * k, y0 + wy * k); };
    QCOMPARE(at(160, 200), QColor(0, 0, 0));
    const QColor bright = at(240, 200);
    QVERIFY2(bright.red() == 255 && bright.green() == 255 && qAbs(bright.blue() - 128) <= 1,
             qPrintable(bright.name()));
    QCOMPARE(at(50, 200), QColor(Qt::white));
    QCOMPARE(mapImageTipText(image.get(), x0 + 160 * k, y0 + 200 * k), QStringLiteral("RGB [1000;1000;1000]"));
    QCOMPARE(mapImageTipText(image.get(), x0 + 50 * k, y0 + 200 * k), QStringLiteral("NoData"));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::wideColourNoDataKeptApart_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("noData"); // an int64's bits for a signed type
    QTest::addColumn<bool>("reprojected");
    const quint64 near60 = (quint64(1) << 60) + 1, near63 = (quint64(1) << 63) + 1;
    QTest::newRow("unsigned 64-bit bands, drawn from the file") << int(GDT_UInt64) << near63 << false;
    QTest::newRow("unsigned 64-bit bands, reprojected") << int(GDT_UInt64) << near63 << true;
    QTest::newRow("64-bit bands, drawn from the file") << int(GDT_Int64) << near60 << false;
    QTest::newRow("64-bit bands, reprojected") << int(GDT_Int64) << near60 << true;
}

// Three 64-bit integer bands drawn as colour, the no-data value beyond 2^53 in every band: a
// pixel one above it in every band (a double holds both as one number) is drawn and tipped
// with its own integers; only the no-data pixels are transparent.
void TstMapImage::wideColourNoDataKeptApart()
{
    QFETCH(int, type);
    QFETCH(quint64, noData);
    QFETCH(bool, reprojected);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    double x0 = 0, y0 = 0, k = 1;
    placeColourRaster(&raster, 30, reprojected, &x0, &y0, &k);
    raster.type = GDALDataType(type);
    raster.hasWideNoData = true;
    raster.wideNoData = noData;
    // Columns: no-data, then 0 (black: the bands' minimum), then no-data + 1 (white: their maximum).
    raster.wideValue = [=](int, int x, int) { return x < 10 ? noData : x < 20 ? quint64(0) : noData + 1; };
    const QString path = raster.write(m_dir.filePath(QStringLiteral("widecolour_%1_%2.tif").arg(type).arg(reprojected)));
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("C", path, raster.wkt, reprojected ? utmWkt(31983) : QString(),
                                                    QString(), nullptr, m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    QVERIFY(loader->isRgb());
    std::unique_ptr<MapImage> image(loader->createMapImage());
    const double cx1 = x0 - 50 * k, cx2 = x0 + 350 * k, cy1 = y0 - 50 * k, cy2 = y0 + 350 * k;
    SgTestCanvas canvas(100, 100, cx1, cx2, cy1, cy2);
    // Transparent pixels show the canvas, apart from the white of the bands' maximum.
    canvas.painter->screenImage()->fill(Qt::magenta);
    image->draw(canvas.painter.get());
    auto at = [&](double wx) { return probe(canvas, cx1, cx2, cy1, cy2, x0 + wx * k, y0 + 150 * k); };
    QCOMPARE(at(50), QColor(Qt::magenta));
    QCOMPARE(at(150), QColor(Qt::black));
    QCOMPARE(at(250), QColor(Qt::white));
    const QString above = type == GDT_Int64 ? QString::number(qint64(noData + 1)) : QString::number(noData + 1);
    auto tip = [&](double wx) { return mapImageTipText(image.get(), x0 + wx * k, y0 + 150 * k); };
    QCOMPARE(tip(50), QStringLiteral("NoData"));
    QCOMPARE(tip(150), QStringLiteral("RGB [0;0;0]"));
    QCOMPARE(tip(250), QStringLiteral("RGB [%1;%1;%1]").arg(above));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::categoriesMagnifiedWithoutBlending_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("palette") << "palette";
    QTest::newRow("palette, reprojected") << "palette utm";
    QTest::newRow("1-bit grid") << "bits";
}

// A raster of categories (palette indexes, 1-bit cells) seen much closer than its pixels shows
// each pixel in its own colour: no blended colours at the edges between pixels.
void TstMapImage::categoriesMagnifiedWithoutBlending()
{
    QFETCH(QString, kind);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    const bool utm = kind.endsWith("utm"), bits = kind == "bits";
    const double x0 = utm ? 500000 : 0, y0 = utm ? 7400000 : 0, k = utm ? 100 : 1;
    GisRaster raster;
    raster.width = raster.height = 8;
    const double t[6] = {x0, 10 * k, 0, y0 + 80 * k, 0, -10 * k};
    std::copy(t, t + 6, raster.transform);
    if (utm)
        raster.wkt = utmWkt(29193);
    raster.type = GDT_Byte;
    if (bits)
        raster.options = QStringList{"NBITS=1"};
    // A checkerboard of 2 × 2 pixel squares.
    raster.value = [](int, int x, int y) { return double((x / 2 + y / 2) % 2); };
    const QString path = raster.write(m_dir.filePath(QStringLiteral("categories_%1.tif").arg(QString(kind).replace(' ', '_'))));
    QVERIFY(!path.isEmpty());
    // GDAL states a 1-bit GeoTIFF as a palette of black and white.
    QList<QColor> colours{QColor(0, 0, 0), QColor(255, 255, 255)};
    if (!bits) {
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_Update));
        GDALColorTable table;
        const GDALColorEntry entries[2] = {{200, 30, 30, 255}, {30, 30, 200, 255}};
        for (int i = 0; i < 2; ++i)
            table.SetColorEntry(i, &entries[i]);
        QCOMPARE(int(dataset->GetRasterBand(1)->SetColorTable(&table)), int(CE_None));
        GDALClose(dataset);
        colours = {QColor(200, 30, 30), QColor(30, 30, 200)};
    }
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("C", path, raster.wkt, utm ? utmWkt(31983) : QString(), QString(),
                                                    nullptr, m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    std::unique_ptr<MapImage> image(loader->createMapImage());
    // The middle 60 × 60 m (6 × 6 pixels) on 240 × 240 screen pixels.
    const double cx1 = x0 + 10 * k, cx2 = x0 + 70 * k, cy1 = y0 + 10 * k, cy2 = y0 + 70 * k;
    SgTestCanvas canvas(240, 240, cx1, cx2, cy1, cy2);
    image->draw(canvas.painter.get());
    // Off the canvas's outer pixels, which the rounding of the map's edges may leave white.
    QMap<QRgb, int> seen;
    for (int y = 2; y < 238; ++y)
        for (int x = 2; x < 238; ++x)
            ++seen[canvas.at(x, y).rgb()];
    QStringList names;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        names << QStringLiteral("%1 × %2").arg(QColor(it.key()).name()).arg(it.value());
    // Reprojected, the datum's shift of tens of metres moves the squares' edges, not their colours.
    QVERIFY2(seen.size() == 2 && seen.contains(colours.at(0).rgb()) && seen.contains(colours.at(1).rgb()),
             qPrintable(names.join(", ")));
    if (!utm) {
        QString message;
        QVERIFY2(ZornaTest::compareWithGolden(canvas.image(),
                                              QStringLiteral(ZORNA_TEST_DATA "/maps/mapCategoriesMagnified_%1.png").arg(kind),
                                              &message),
                 qPrintable(message));
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::sideFilesSeen_data()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("world file .tfw") << ".tfw";
    QTest::newRow("world file .TFW") << ".TFW";
    QTest::newRow("world file .tifw") << ".tifw";
    QTest::newRow("world file .wld") << ".wld";
    QTest::newRow("statistics in .tif.aux.xml") << ".tif.aux.xml";
    QTest::newRow("external overviews .tif.ovr") << ".tif.ovr";
}

// The files that travel with a map are read with it: a world file georeferences a GeoTIFF that
// has no geotransform of its own, GDAL's .aux.xml gives a grid's statistics (the colour range),
// an external .ovr the reduced levels a view of the whole map reads; the rest of the folder is
// not looked at.
void TstMapImage::sideFilesSeen()
{
    QFETCH(QString, side);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    const QTemporaryDir dir;
    const QString path = dir.filePath("mapa.tif");
    const bool grid = side.endsWith(".aux.xml"), overviews = side.endsWith(".ovr");
    GisRaster raster;
    raster.width = raster.height = overviews ? 1024 : 40;
    const double t[6] = {0, 400.0 / raster.width, 0, 400, 0, -400.0 / raster.height};
    std::copy(t, t + 6, raster.transform);
    raster.bands = grid ? 1 : 3;
    raster.type = grid ? GDT_Float32 : GDT_Byte;
    // Colour: red over blue; the grid: 1 on the left, 0 on the right.
    raster.value = [&](int b, int x, int y) {
        if (grid)
            return x < 20 ? 1.0 : 0.0;
        return b == (y < raster.height / 2 ? 1 : 3) ? 255.0 : 0.0;
    };
    QVERIFY(!raster.write(path).isEmpty());
    auto write = [](const QString &file, const QByteArray &text) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    };
    if (side.endsWith("w") || side.endsWith("W") || side == ".wld") {
        // The same file without its geotransform, and the world file (pixel centres).
        const GisRaster bare = raster;
        QFile::remove(path);
        GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        GDALDataset *dataset = driver->Create(QFile::encodeName(path).constData(), 40, 40, 3, GDT_Byte, nullptr);
        QVERIFY(dataset);
        for (int b = 1; b <= 3; ++b) {
            std::vector<GByte> line(40 * 40);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    line[size_t(y * 40 + x)] = GByte(bare.value(b, x, y));
            QVERIFY(dataset->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, 40, 40, line.data(), 40, 40, GDT_Byte, 0, 0)
                    == CE_None);
        }
        GDALClose(dataset);
        QVERIFY(write(dir.filePath("mapa" + side), "10\n0\n0\n-10\n5\n395\n"));
    } else if (grid) {
        QVERIFY(write(path + ".aux.xml", "<PAMDataset><PAMRasterBand band=\"1\"><Metadata>"
                                         "<MDI key=\"STATISTICS_MINIMUM\">0</MDI><MDI key=\"STATISTICS_MAXIMUM\">2</MDI>"
                                         "</Metadata></PAMRasterBand></PAMDataset>"));
    } else {
        // Overviews of another picture (all green), so that the view shows where it reads.
        GisRaster green = raster;
        green.value = [](int b, int, int) { return b == 2 ? 255.0 : 0.0; };
        const QString other = dir.filePath("verde.tif");
        QVERIFY(!green.write(other).isEmpty());
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(other).constData(), GA_ReadOnly));
        const int levels[] = {2, 4, 8};
        QVERIFY(dataset->BuildOverviews("NEAREST", 3, levels, 0, nullptr, nullptr, nullptr, nullptr) == CE_None);
        GDALClose(dataset);
        QVERIFY(QFile::rename(other + ".ovr", path + ".ovr"));
    }
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("Mapa", path, QString(), QString(), QString(), nullptr,
                                                    dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    QVERIFY(loader->displayedExtent(&minX, &maxX, &minY, &maxY));
    QVERIFY2(qAbs(minX) < 1e-6 && qAbs(maxX - 400) < 1e-6 && qAbs(minY) < 1e-6 && qAbs(maxY - 400) < 1e-6,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(minX).arg(maxX).arg(minY).arg(maxY)));
    std::unique_ptr<MapImage> image(loader->createMapImage());
    SgTestCanvas canvas(100, 100, -50, 450, -50, 450);
    image->draw(canvas.painter.get());
    auto at = [&](double wx, double wy) { return probe(canvas, -50, 450, -50, 450, wx, wy); };
    if (grid) {
        // 1 is the middle of the stated range 0..2, not its top.
        SgColorScale scale;
        scale.setLimits(0, 2);
        const SgColor middle = scale.color(1);
        QCOMPARE(at(100, 200), QColor(middle.r(), middle.g(), middle.b()));
        QCOMPARE(at(300, 200), gradientEnd(false));
    } else {
        QCOMPARE(at(200, 300), overviews ? QColor(0, 255, 0) : QColor(255, 0, 0));
        QCOMPARE(at(200, 100), overviews ? QColor(0, 255, 0) : QColor(0, 0, 255));
        QCOMPARE(mapImageTipText(image.get(), 200, 300), QStringLiteral("RGB [255;0;0]"));
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

// The working copy's progress dialog: "Cancelar" cancels the load (nothing kept, nothing said);
// a load from inside a paint shows no dialog and dispatches no event, so the paint is not
// entered again. Meant for a real display too (xvfb-run with QT_QPA_PLATFORM=xcb).
void TstMapImage::progressDialogCancelsAndStaysOutOfPaints()
{
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    const QTemporaryDir dir;
    const QString path = writeLargeGrid(dir.filePath("grande.tif"), 10000, 10000, [](int, int) { return 5.0f; });
    QVERIFY(!path.isEmpty());
    GeoDataProgressDialog progress;
    // Shown at once: on a fast machine the whole load took less than the product's 500 ms.
    progress.setMinimumDuration(0);
    setGeoDataProgressSink(&progress);
    // Pressed as soon as the dialog shows.
    bool shown = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        QProgressDialog *dialog = progress.dialog();
        if (!dialog || !dialog->isVisible())
            return;
        shown = true;
        QCOMPARE(dialog->labelText(), QStringLiteral("Carregando dados:"));
        QPushButton *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
        cancel->click();
    });
    press.start(20);
    bool ok = true;
    GeoDataMapLoader cancelled("Grande", path, QString(), QString(), QString(), nullptr, dir.filePath("maps"), nullptr,
                               &ok);
    press.stop();
    QVERIFY(shown);
    QVERIFY(!ok);
    QVERIFY(cancelled.cancelled());
    QVERIFY(!progress.dialog());
    QCOMPARE(QDir(dir.filePath("maps")).entryList(QDir::Files), QStringList());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));

    PaintingLoader widget;
    widget.path = path;
    widget.folder = dir.filePath("maps");
    widget.resize(200, 200);
    // Events dispatched while the paint loads (a timer's ticks).
    int ticksInPaint = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticksInPaint += widget.depth > 0 ? 1 : 0; });
    ticker.start(10);
    widget.show();
    QTRY_VERIFY_WITH_TIMEOUT(widget.loaded, 20000);
    QTRY_VERIFY(widget.paints >= 2);
    ticker.stop();
    QVERIFY(widget.ok);
    QCOMPARE(widget.deepest, 1);
    QCOMPARE(ticksInPaint, 0);
    QVERIFY(!progress.dialog());
    setGeoDataProgressSink(nullptr);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::zoomReadsTheFile_data()
{
    QTest::addColumn<QString>("kind");
    // The most pixels of a copy (0: the product's, 2^24). Reprojected, the copy is warped with
    // Lanczos: at the product's size that took 7 s of the row, so that row's copy is smaller
    // (a twentieth of the file), and the row without a warp keeps the product's.
    QTest::addColumn<qint64>("copyPixels");
    QTest::newRow("one band") << "grid" << qint64(0);
    QTest::newRow("one band, reprojected") << "grid utm" << (qint64(1) << 20);
}

// A map larger than its copy may be (2·10^7 pixels, sparse): a view of 40 × 40 of its pixels
// shows the file's 1-pixel stripes, 20 of each value, as the tip reads them, not the copy's
// decimated bands; the whole map is still drawn from the copy.
void TstMapImage::zoomReadsTheFile()
{
    QFETCH(QString, kind);
    QFETCH(qint64, copyPixels);
    GeoDataMapLoader::setCopyPixels(copyPixels);
    const auto productCopy = qScopeGuard([] { GeoDataMapLoader::setCopyPixels(0); });
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    const QTemporaryDir dir;
    const bool utm = kind.endsWith("utm");
    // Columns of 1 and 2 in turn.
    const QString path = writeLargeGrid(dir.filePath("listras.tif"), 5000, 4000, [](int x, int) { return float(x % 2 + 1); });
    QVERIFY(!path.isEmpty());
    bool ok = false;
    const QString fromWkt = utm ? utmWkt(29193) : QString(), toWkt = utm ? utmWkt(31983) : QString();
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("Listras", path, fromWkt, toWkt, QString(), nullptr,
                                                    dir.filePath("maps"), nullptr, &ok));
    QVERIFY2(ok, qPrintable(warnings.join('\n')));
    QVERIFY(loader->displayedPath() != path);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    // 40 file pixels from (100, 100) of the file, on 200 × 200 screen pixels; reprojected, the
    // same ground in the project's projection (the datum moves it by tens of metres).
    double x1 = 500100, y2 = 7400000 - 100;
    if (utm)
        QVERIFY(transformPoint(&x1, &y2, spatialReferenceFromWkt(fromWkt), spatialReferenceFromWkt(toWkt)));
    const double x2 = x1 + 40, y1 = y2 - 40;
    SgTestCanvas canvas(200, 200, x1, x2, y1, y2);
    image->draw(canvas.painter.get());
    // Picture and tip agree: the value under the pointer's pixel, in the map's colours.
    auto colourOf = [&](double value) {
        const SgColor c = loader->colorScale()->color(value);
        return QColor(c.r(), c.g(), c.b());
    };
    // Along a line: 40 runs of 5 screen pixels, alternating (a screen pixel between two runs
    // may blend them: it counts as the nearer one).
    const QColor one = colourOf(1), two = colourOf(2);
    auto nearerTwo = [&](int x) {
        const QColor c = canvas.at(x, 100);
        auto distance = [&c](const QColor &to) {
            return qAbs(c.red() - to.red()) + qAbs(c.green() - to.green()) + qAbs(c.blue() - to.blue());
        };
        return distance(two) < distance(one);
    };
    int changes = 0;
    for (int x = 1; x < 200; ++x)
        changes += nearerTwo(x) != nearerTwo(x - 1) ? 1 : 0;
    QVERIFY2(changes >= 38 && changes <= 40, qPrintable(QString::number(changes)));
    for (int x : {2, 7, 102, 107}) {
        const double wx = x1 + (x + 0.5) * 40.0 / 200, wy = y1 + 20;
        const QString tip = mapImageTipText(image.get(), wx, wy);
        QVERIFY2(tip == "1" || tip == "2", qPrintable(tip));
        QCOMPARE(canvas.at(x, 100), colourOf(tip.toDouble()));
    }
    // The whole map: from the copy.
    SgTestCanvas whole(100, 100, 500000, 505000, 7396000, 7400000);
    image->draw(whole.painter.get());
    QVERIFY(image->lastReadWidth() <= 100);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    setGeoDataWarningSink(nullptr);
}

// A colour map whose pixels cannot be read (damaged blocks): the user is told once, with
// GDAL's reason, and the overview that still reads is drawn under a red cross.
void TstMapImage::unreadablePixelsMarkedAndToldOnce()
{
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    raster.width = raster.height = 64;
    raster.bands = 3;
    raster.type = GDT_Byte;
    const double t[6] = {0, 10, 0, 640, 0, -10};
    std::copy(t, t + 6, raster.transform);
    raster.value = [](int b, int, int) { return b == 2 ? 160.0 : 40.0; };
    raster.options = QStringList{"COMPRESS=DEFLATE"};
    const QString path = raster.write(m_dir.filePath("cortado.tif"));
    QVERIFY(!path.isEmpty());
    // An overview inside the file, then the compressed blocks of the full resolution spoilt.
    QList<QPair<qint64, qint64>> blocks;
    {
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_Update));
        const int level = 2;
        QCOMPARE(int(dataset->BuildOverviews("NEAREST", 1, &level, 0, nullptr, nullptr, nullptr, nullptr)), int(CE_None));
        GDALClose(dataset);
        dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_ReadOnly));
        GDALRasterBand *band = dataset->GetRasterBand(1);
        QCOMPARE(band->GetOverviewCount(), 1);
        int bx = 0, by = 0;
        band->GetBlockSize(&bx, &by);
        for (int row = 0; row * by < 64; ++row) {
            const QByteArray key = QByteArray("_0_") + QByteArray::number(row);
            const char *offset = band->GetMetadataItem(("BLOCK_OFFSET" + key).constData(), "TIFF");
            const char *size = band->GetMetadataItem(("BLOCK_SIZE" + key).constData(), "TIFF");
            if (offset && size)
                blocks << qMakePair(QByteArray(offset).toLongLong(), QByteArray(size).toLongLong());
        }
        GDALClose(dataset);
    }
    QVERIFY(!blocks.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    for (const auto &block : blocks) {
        QVERIFY(file.seek(block.first));
        file.write(QByteArray(int(block.second), '\xff'));
    }
    file.close();
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("Cortado", path, QString(), QString(), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY(ok);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    // Larger than the file: its own pixels are read, and fail.
    SgTestCanvas canvas(160, 160, -80, 720, -80, 720);
    image->draw(canvas.painter.get());
    QVERIFY(warnings.isEmpty()); // told after the paint
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 10000);
    QVERIFY2(warnings.first().startsWith(QString::fromUtf8("Não foi possível carregar o dado geográfico 'Cortado'.\n")),
             qPrintable(warnings.first()));
    // GDAL's reason follows the program's words.
    QVERIFY2(warnings.first().contains("IReadBlock failed"), qPrintable(warnings.first()));
    auto at = [&](double wx, double wy) { return probe(canvas, -80, 720, -80, 720, wx, wy); };
    QCOMPARE(at(160, 480), QColor(40, 160, 40)); // the overview's pixels, off the cross
    QCOMPARE(at(320, 320), QColor(220, 0, 0));   // the cross
    QCOMPARE(at(-40, -40), QColor(Qt::white));
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(canvas.image(), QStringLiteral(ZORNA_TEST_DATA "/maps/mapUnreadableOverview.png"),
                                          &message),
             qPrintable(message));
    // Every draw marks it; the user is not told again.
    SgTestCanvas again(160, 160, -80, 720, -80, 720);
    image->draw(again.painter.get());
    QCOMPARE(again.image(), canvas.image());
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QCOMPARE(warnings.size(), 1);
    setGeoDataWarningSink(nullptr);
}

void TstMapImage::gdalReportsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("report"); // part of what GDAL says
    QTest::newRow("damaged GeoKeys, at the load") << "keys" << "ProjectedCSTypeGeoKey";
    // GDAL only warns of a code it does not know (as of a definition that differs from the EPSG
    // registry's, which real files often hold): the map loads and nothing is told ("").
    QTest::newRow("an unknown projection code, warned of only") << "code" << "";
    QTest::newRow("a damaged JPEG tile, at the draw") << "jpeg" << "Corrupt JPEG data";
    QTest::newRow("a damaged JPEG tile, reprojected: at the load") << "jpeg utm" << "Corrupt JPEG data";
}

// What GDAL reports about a file that it still reads (its coordinate system dropped, a tile
// decoded from spoilt data) is told once with the map's name, and the map is shown.
void TstMapImage::gdalReportsTold()
{
    QFETCH(QString, kind);
    QFETCH(QString, report);
    QStringList warnings;
    setGeoDataWarningSink([&](const QString &, const QString &text) { warnings << text; });
    GisRaster raster;
    raster.width = raster.height = 64;
    raster.bands = 3;
    raster.type = GDT_Byte;
    const double t[6] = {500000, 10, 0, 7400000, 0, -10};
    std::copy(t, t + 6, raster.transform);
    const bool utm = kind.endsWith("utm");
    raster.wkt = utmWkt(utm ? 29193 : 31983);
    raster.value = [](int b, int x, int) { return double(x * 3 + b * 20); };
    if (kind.startsWith("jpeg"))
        raster.options = QStringList{"TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16", "COMPRESS=JPEG", "PHOTOMETRIC=RGB"};
    const QString path = raster.write(m_dir.filePath(QStringLiteral("relato_%1.tif").arg(QString(kind).replace(' ', '_'))));
    QVERIFY(!path.isEmpty());
    if (!kind.startsWith("jpeg")) {
        QVERIFY(spoilProjectionKey(path, kind == "code"));
    } else {
        // The entropy-coded end of one tile spoilt: libjpeg warns and decodes something.
        GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_ReadOnly));
        const qint64 offset = QByteArray(dataset->GetRasterBand(1)->GetMetadataItem("BLOCK_OFFSET_1_1", "TIFF")).toLongLong();
        const qint64 size = QByteArray(dataset->GetRasterBand(1)->GetMetadataItem("BLOCK_SIZE_1_1", "TIFF")).toLongLong();
        GDALClose(dataset);
        QVERIFY(offset > 0 && size > 20);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(offset + size - 14));
        QByteArray tail = file.read(10);
        for (char &c : tail)
            c = char(c ^ 0x55);
        QVERIFY(file.seek(offset + size - 14));
        QCOMPARE(file.write(tail), qint64(10));
    }
    bool ok = false;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("Relato", path, raster.wkt, utmWkt(31983), QString(), nullptr,
                                                    m_dir.filePath("maps"), nullptr, &ok));
    QVERIFY(ok);
    std::unique_ptr<MapImage> image(loader->createMapImage());
    SgTestCanvas canvas(64, 64, 500000, 500640, 7399360, 7400000);
    image->draw(canvas.painter.get());
    if (report.isEmpty()) {
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        setGeoDataWarningSink(nullptr);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 5000);
    QVERIFY2(warnings.first().startsWith(QString::fromUtf8("Não foi possível carregar o dado geográfico 'Relato'.\n")),
             qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(report), qPrintable(warnings.first()));
    QVERIFY(canvas.at(5, 5) != QColor(Qt::white));
    // Told once.
    image->draw(canvas.painter.get());
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QCOMPARE(warnings.size(), 1);
    setGeoDataWarningSink(nullptr);
}

QTEST_MAIN(TstMapImage)
#include "tst_mapImage.moc"
