// Map images: the visible part of the displayed file read through GDAL at the resolution drawn,
// placed by the map's extent; the image shares its loader, so the cached copy outlives every
// other holder of the loader.
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"

#include "../sg/sgTestCanvas.h"
#include "sgPointSeries.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>

namespace {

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

QTEST_MAIN(TstMapImage)
#include "tst_mapImage.moc"
