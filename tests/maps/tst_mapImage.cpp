// Map images: the visible part of the displayed file read through GDAL at the resolution drawn,
// placed by the map's extent; the image shares its loader, so the cached copy outlives every
// other holder of the loader.
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"

#include "../sg/sgTestCanvas.h"
#include "gisRasterFixture.h"
#include "goldenImage.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgPointSeries.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>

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

// The canvas colour at a world point of the canvas's window.
QColor probe(const SgTestCanvas &canvas, double x1, double x2, double y1, double y2, double wx, double wy)
{
    const QImage &image = canvas.image();
    return canvas.at(int(std::lround((wx - x1) / (x2 - x1) * (image.width() - 1))),
                     int(std::lround((wy - y1) / (y2 - y1) * (image.height() - 1))));
}

// A w × h three-band GeoTIFF in SIRGAS 2000 / UTM 23S with 10 m pixels from (500000, 7400000)
// down: left half red, right half blue, its top-left quarter green.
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
    for (int b = 0; b < 3; ++b) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool left = x < w / 2, top = y < h / 2;
                const QColor c = left && top ? QColor(0, 255, 0) : left ? QColor(255, 0, 0) : QColor(0, 0, 255);
                band[size_t(y) * size_t(w) + size_t(x)] = GByte(b == 0 ? c.red() : b == 1 ? c.green() : c.blue());
            }
        }
        dataset->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, w, h, band.data(), w, h, GDT_Byte, 0, 0);
    }
    GDALClose(dataset);
    return path;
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
    void unreadablePixelsMarkedAndToldOnce();

private:
    QTemporaryDir m_dir;
};

void TstMapImage::placedByExtent()
{
    const QString path = writeQuarters(m_dir.filePath("q.tif"), 200, 100);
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
    dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 4, 4, values.data(), 4, 4, GDT_Float32, 0, 0);
    GDALClose(dataset);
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
        outside = "RGB [0;255;0]";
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

QTEST_MAIN(TstMapImage)
#include "tst_mapImage.moc"
