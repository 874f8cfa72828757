// The raster map loader against GDAL with small rasters written by GDAL in the test: displayed
// as they are, coloured, mirrored, reprojected; copies named in the map folder and deleted with
// their loader; broken and refused files give the program's message and no map.
#include "geoData.h"
#include "geoDataMapLoader.h"

#include "gisRasterFixture.h"
#include "pdmDataManager.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Constructing it routes the program's warnings into texts, and the destructor passes nullptr to
// take that sink away. The lambda captures this, so the object has to stay where it was built, and
// a second one alive at the same time would replace the first. Tests declare it ahead of the
// loader: locals die in reverse order, so warnings raised while a loader is destroyed are still
// recorded.
struct Warnings
{
    QStringList texts;
    Warnings()
    {
        // Title and text are joined by a bar so that one prefix check, such as "Erro...|" plus the
        // message, covers both.
        setGeoDataWarningSink([this](const QString &title, const QString &text) { texts << title + '|' + text; });
    }
    ~Warnings() { setGeoDataWarningSink(nullptr); }
};

// Tests use this both for the projection stored in a file and for the systems handed to the
// loader, so equal codes give equal text and no reprojection is expected.
QString wktOf(int code)
{
    return spatialReferenceToWkt(spatialReferenceFromEpsg(code));
}

// A GeoTIFF of the given bands (values band-major, line by line) at origin (x0, y0), 10 m pixels;
// its path, empty if GDAL failed to write the pixels.
QString writeTiff(const QString &path, int width, int height, int bands, const QVector<double> &values, int epsgCode,
                  double x0, double y0, const double *noData = nullptr)
{
    // The driver lookup below finds GTiff only once the drivers are registered. Registering again
    // on later calls is harmless, so no test has to care whether it runs first.
    GDALAllRegister();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    // Three bands become bytes, to be shown as colours; any other count becomes Float32, which can
    // hold values such as a no-data of -9999. Values are handed over as doubles and GDAL converts
    // them, so for three bands they should lie in 0 to 255.
    GDALDataset *dataset = driver->Create(QFile::encodeName(path).constData(), width, height, bands,
                                          bands == 3 ? GDT_Byte : GDT_Float32, nullptr);
    // The pixel height is negative because rows run from north to south. A 4 by 4 raster at
    // (500000, 7400000) therefore covers x 500000 to 500040 and y 7399960 to 7400000.
    double transform[6] = {x0, 10, 0, y0, 0, -10};
    dataset->SetGeoTransform(transform);
    const QByteArray wkt = wktOf(epsgCode).toUtf8();
    dataset->SetProjection(wkt.constData());
    bool written = true;
    for (int b = 0; b < bands; ++b) {
        // Band b starts at b * width * height, which is 16 for the second band of a 4 by 4 raster.
        // mid() makes a copy, which gives RasterIO the non-const buffer it asks for even when
        // writing.
        QVector<double> band = values.mid(b * width * height, width * height);
        GDALRasterBand *raster = dataset->GetRasterBand(b + 1);
        if (noData)
            raster->SetNoDataValue(*noData);
        // The && stops further writes after the first band that fails, and the failure is kept
        // until the return value is chosen.
        written = written
                  && raster->RasterIO(GF_Write, 0, 0, width, height, band.data(), width, height, GDT_Float64, 0, 0)
                         == CE_None;
    }
    // Closing flushes the pixels and the header to disk. It has to come before the path is
    // returned, since callers open the file again by name.
    GDALClose(dataset);
    return written ? path : QString();
}

// The colour of a pixel of a three-band file; invalid if it could not be read.
QColor pixelOf(const QString &path, int x, int y)
{
    GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_ReadOnly));
    const int bands = dataset ? dataset->GetRasterCount() : 0;
    int rgb[3] = {0, 0, 0};
    // A file that did not open counts as zero bands, so the loop below never touches a null
    // dataset. A band count other than three or a failed read ends in an invalid QColor, so a
    // comparison with an expected colour fails instead of matching black.
    bool read = bands == 3;
    for (int b = 0; b < 3 && read; ++b)
        read = dataset->GetRasterBand(b + 1)->RasterIO(GF_Read, x, y, 1, 1, &rgb[b], 1, 1, GDT_Int32, 0, 0) == CE_None;
    GDALClose(dataset);
    return read ? QColor(rgb[0], rgb[1], rgb[2]) : QColor();
}

// Gives the first colour of a default scale's gradient for false, and the last, at index
// numColors() - 1, for true. Tests compare it with maps loaded with an empty style, so it has to
// follow the gradient the loader uses by default. The colour is copied out before the local scale
// is destroyed.
QColor gradientEnd(bool last)
{
    const SgColorScale scale;
    const SgColorGradient *gradient = scale.gradient();
    const SgColor c = gradient->colorAt(last ? gradient->numColors() - 1 : 0);
    return QColor(c.r(), c.g(), c.b());
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Tests share nothing but the two members
// below, which init() renews, so no test can rely on files left by another.
class TstGeoDataMapLoader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test gives this name a special role: it is called before every test function and before
    // every row of a table, not once for the whole class.
    void init();
    void threeBandsShownAsTheyAre();
    void singleBandColoured();
    void generatedGridsLoad_data();
    void generatedGridsLoad();
    void copiesGetDistinctNumbers();
    void styleGivesGradientAndAlpha();
    void copyNameStaysInTheFolder_data();
    void copyNameStaysInTheFolder();
    void textGridMirrored();
    void reprojected();
    void polarStereographicInLatitudes_data();
    void polarStereographicInLatitudes();
    void refusedAndBroken_data();
    void refusedAndBroken();
    void noDataOnlyLoadsQuietly_data();
    void noDataOnlyLoadsQuietly();
    void unusableGeoreferenceRefused_data();
    void unusableGeoreferenceRefused();
    void nothingOnStandardOutput();
    void failuresReportedNothingKept_data();
    void failuresReportedNothingKept();
    void largeMapCappedWithProgress_data();
    void largeMapCappedWithProgress();

private:
    // Replacing the pointer in init() destroys the previous QTemporaryDir, which removes that
    // folder with everything the last test left in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only a path: init() does not create the folder, so the loader has to. Tests that need the
    // folder beforehand call mkpath themselves.
    QString m_maps;
};

void TstGeoDataMapLoader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_maps = m_dir->filePath(QStringLiteral("MapFile"));
}

void TstGeoDataMapLoader::threeBandsShownAsTheyAre()
{
    Warnings warnings;
    // Three bands of 16 values, all 100, so every pixel is the grey (100, 100, 100) and any
    // colouring or stretching on the way would show.
    QVector<double> values(3 * 4 * 4, 100);
    const QString path = writeTiff(m_dir->filePath("rgb.tif"), 4, 4, 3, values, 31983, 500000, 7400000);
    QVERIFY(!path.isEmpty());
    bool ok = false;
    {
        // Source and target systems are the same and the three bands are bytes, so there is
        // nothing to convert: the displayed file has to be the user's own file and not a copy.
        GeoDataMapLoader loader("Foto", path, wktOf(31983), wktOf(31983), QString(), nullptr, m_maps, nullptr, &ok);
        QVERIFY(ok);
        QCOMPARE(loader.displayedPath(), path);
        QVERIFY(!loader.reprojected() && !loader.coloured());
        QVERIFY(loader.isRgb());
        QColor color;
        QVERIFY(loader.colorAt(1, 1, &color));
        QCOMPARE(color, QColor(100, 100, 100));
        double minX, maxX, minY, maxY;
        QVERIFY(loader.displayedExtent(&minX, &maxX, &minY, &maxY));
        QCOMPARE(minX, 500000.0);
        QCOMPARE(maxX, 500040.0);
        QCOMPARE(maxY, 7400000.0);
        QCOMPARE(minY, 7399960.0);
    }
    // The loader is gone after the block above. What it displayed was the source itself, so this
    // checks that its clean-up spares a file it did not create. The map folder may be missing
    // altogether, or exist and be empty.
    QVERIFY(QFile::exists(path));
    QVERIFY(!QDir(m_maps).exists() || QDir(m_maps).isEmpty());
    QVERIFY(warnings.texts.isEmpty());
}

// No-data white; the lowest value takes the gradient's first colour, the highest its last.
void TstGeoDataMapLoader::singleBandColoured()
{
    Warnings warnings;
    const double noData = -9999;
    QVector<double> values;
    for (int i = 0; i < 16; ++i)
        values << i;
    // Index 5 is column 1, row 1 (1 * 4 + 1). The valid values still run from 0 at (0, 0) to 15 at
    // (3, 3). Were -9999 taken into the range, it would be the minimum and the pixel holding 0
    // would no longer get the first colour.
    values[5] = noData;
    const QString path = writeTiff(m_dir->filePath("grade.tif"), 4, 4, 1, values, 31983, 500000, 7400000, &noData);
    QVERIFY(!path.isEmpty());
    PdmDataManager dm;
    QString copy;
    {
        bool ok = false;
        GeoDataMapLoader loader("Grade", path, wktOf(31983), wktOf(31983), QString(), &dm, m_maps, nullptr, &ok);
        QVERIFY(ok);
        QVERIFY(loader.coloured());
        QVERIFY(!loader.reprojected());
        // The path is kept outside the block because the loader has to be destroyed before the
        // test can check that its copy went with it.
        copy = loader.displayedPath();
        QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(m_maps).absoluteFilePath());
        QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("Grade_1.tif"));
        QCOMPARE(pixelOf(copy, 1, 1), QColor(Qt::white));
        QCOMPARE(pixelOf(copy, 0, 0), gradientEnd(false));
        QCOMPARE(pixelOf(copy, 3, 3), gradientEnd(true));
        double value = 0;
        // The value comes from the source raster and not from the coloured copy: column 2 of row 0
        // was written as 2.
        QVERIFY(loader.valueAt(2, 0, &value));
        QCOMPARE(value, 2.0);
        QVERIFY(loader.noDataValue(1, &value));
        QCOMPARE(value, noData);
        QVERIFY(loader.isSingleBand());
    }
    QVERIFY(!QFile::exists(copy));
    QVERIFY(QFile::exists(path));
    QVERIFY(warnings.texts.isEmpty());
}

// The first column is the name GDAL knows the driver by, and the second a file name with that
// format's usual ending.
void TstGeoDataMapLoader::generatedGridsLoad_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("file");
    QTest::newRow("ZMap") << "ZMap" << "gerado.dat";
    QTest::newRow("AAIGrid") << "AAIGrid" << "gerado.asc";
}

// The map generator writes ZMap and Arc/Info grids; the loader opens them like any map.
void TstGeoDataMapLoader::generatedGridsLoad()
{
    QFETCH(QString, driver);
    QFETCH(QString, file);
    Warnings warnings;
    QVector<double> values;
    for (int i = 0; i < 16; ++i)
        values << i;
    const QString tiff = writeTiff(m_dir->filePath("fonte.tif"), 4, 4, 1, values, 31983, 500000, 7400000);
    QVERIFY(!tiff.isEmpty());
    const QString path = m_dir->filePath(file);
    GDALDataset *source = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(tiff).constData(), GA_ReadOnly));
    // These two drivers can only copy an existing dataset, not create an empty one, which is why a
    // GeoTIFF is written first and used as the source. FALSE asks for a non-strict copy, so GDAL
    // may go on where the format cannot hold everything.
    GDALDataset *copy = GetGDALDriverManager()->GetDriverByName(driver.toLatin1().constData())
                            ->CreateCopy(QFile::encodeName(path).constData(), source, FALSE, nullptr, nullptr, nullptr);
    QVERIFY(copy);
    // Closing the copy finishes the text file before the loader reads it. The copy goes before its
    // source, on which it may still depend.
    GDALClose(copy);
    GDALClose(source);
    PdmDataManager dm;
    bool ok = false;
    GeoDataMapLoader loader("Gerado", path, wktOf(31983), wktOf(31983), QString(), &dm, m_maps, nullptr, &ok);
    QVERIFY2(ok, qPrintable(warnings.texts.join("; ")));
    double value = 0;
    // Values were numbered line by line from the top, so reading 2 at column 2 of row 0 shows that
    // the trip through the text format neither flipped nor shifted the grid.
    QVERIFY(loader.valueAt(2, 0, &value));
    QCOMPARE(value, 2.0);
}

// The drawing style goes to the program's gradient evaluator; a style naming an existing file
// (a map's default style is its own file) does not.
void TstGeoDataMapLoader::styleGivesGradientAndAlpha()
{
    Warnings warnings;
    QStringList asked;
    // Records each style it is asked for and answers with red to blue and an alpha of 128, which
    // differs from the 255 expected when no style is evaluated. Both the colours and the alpha can
    // thus be traced to this function.
    setGeoDataGradientEvaluator([&](const QString &style, int *alpha) {
        asked << style;
        auto *gradient = new SgColorGradient("teste");
        gradient->addColor(SgColor(255, 0, 0));
        gradient->addColor(SgColor(0, 0, 255));
        *alpha = 128;
        return gradient;
    });
    // Two pixels, 1 and 2, are the whole range, so the first has to take the gradient's first
    // colour and the second its last.
    const QString path = writeTiff(m_dir->filePath("g.tif"), 2, 1, 1, {1, 2}, 31983, 0, 0);
    QVERIFY(!path.isEmpty());
    bool ok = false;
    {
        GeoDataMapLoader loader("G", path, QString(), QString(), QStringLiteral("return gradiente"), nullptr, m_maps,
                                nullptr, &ok);
        QVERIFY(ok);
        QCOMPARE(loader.alpha(), 128);
        QCOMPARE(pixelOf(loader.displayedPath(), 0, 0), QColor(255, 0, 0));
        QCOMPARE(pixelOf(loader.displayedPath(), 1, 0), QColor(0, 0, 255));
    }
    // Here the style is the path of the map itself. The evaluator must not be asked, so alpha
    // stays at 255 and the list of styles still has its single entry from the first load.
    GeoDataMapLoader own("G", path, QString(), QString(), path, nullptr, m_maps, nullptr, &ok);
    QVERIFY(ok);
    QCOMPARE(own.alpha(), 255);
    setGeoDataGradientEvaluator(nullptr);
    QCOMPARE(asked, QStringList{"return gradiente"});
}

void TstGeoDataMapLoader::copiesGetDistinctNumbers()
{
    Warnings warnings;
    const QString path = writeTiff(m_dir->filePath("g.tif"), 2, 2, 1, {1, 2, 3, 4}, 31983, 0, 0);
    QVERIFY(!path.isEmpty());
    QDir().mkpath(m_maps);
    // A file already holding the next number is skipped.
    QFile taken(QDir(m_maps).filePath("Mapa_2.tif"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    PdmDataManager dm;
    bool ok1 = false, ok2 = false;
    // Both loaders stay alive until the end of the test, so the first copy is still on disk while
    // the second looks for a name. The first takes 1, the file made above blocks 2, and the second
    // ends up with 3.
    GeoDataMapLoader first("Mapa", path, QString(), QString(), QString(), &dm, m_maps, nullptr, &ok1);
    GeoDataMapLoader second("Mapa", path, QString(), QString(), QString(), &dm, m_maps, nullptr, &ok2);
    QVERIFY(ok1 && ok2);
    QCOMPARE(QFileInfo(first.displayedPath()).fileName(), QStringLiteral("Mapa_1.tif"));
    QCOMPARE(QFileInfo(second.displayedPath()).fileName(), QStringLiteral("Mapa_3.tif"));
}

void TstGeoDataMapLoader::copyNameStaysInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Each of the six characters in "../../" becomes one underscore, so nothing is left that a
    // file system would read as a step to a parent folder.
    QTest::newRow("parent folders") << "../../fora" << "______fora_1.tif";
    QTest::newRow("absolute") << "/tmp/x" << "_tmp_x_1.tif";
    // The three underscores before the 1 are the space, the ç and the separator ahead of the
    // number. The ç counts as one character, not as its two UTF-8 bytes.
    QTest::newRow("accents and spaces") << QString::fromUtf8("Bacia de Santos ç") << "Bacia_de_Santos___1.tif";
    // An empty name falls back to "mapa", so the file name does not start with the number's
    // separator.
    QTest::newRow("empty") << "" << "mapa_1.tif";
}

// A map's name never makes the copy, or its deletion, leave the map folder.
void TstGeoDataMapLoader::copyNameStaysInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    Warnings warnings;
    const QString path = writeTiff(m_dir->filePath("g.tif"), 2, 2, 1, {1, 2, 3, 4}, 31983, 0, 0);
    QVERIFY(!path.isEmpty());
    PdmDataManager dm;
    bool ok = false;
    GeoDataMapLoader loader(name, path, QString(), QString(), QString(), &dm, m_maps, nullptr, &ok);
    QVERIFY(ok);
    QCOMPARE(QFileInfo(loader.displayedPath()).absolutePath(), QFileInfo(m_maps).absoluteFilePath());
    QCOMPARE(QFileInfo(loader.displayedPath()).fileName(), file);
}

// A text grid's lines run bottom up: its first line is painted last, and its extent's origin is
// its minimum y.
void TstGeoDataMapLoader::textGridMirrored()
{
    Warnings warnings;
    const QString path = m_dir->filePath("grade.xyz");
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Rows of increasing y (the driver then reads them bottom up).
    text.write("0 0 1\n10 0 1\n20 0 1\n0 10 5\n10 10 5\n20 10 5\n0 20 9\n10 20 9\n20 20 9\n");
    text.close();
    bool ok = false;
    GeoDataMapLoader loader("Xyz", path, QString(), QString(), QString(), nullptr, m_maps, nullptr, &ok);
    QVERIFY2(ok, qPrintable(warnings.texts.join('\n')));
    QVERIFY(loader.isTextGrid());
    double v0 = 0, v2 = 0;
    QVERIFY(loader.valueAt(0, 0, &v0));
    QVERIFY(loader.valueAt(0, 2, &v2));
    // Line 0 of the source goes to the last line of the copy.
    const QColor top = pixelOf(loader.displayedPath(), 0, 0), bottom = pixelOf(loader.displayedPath(), 0, 2);
    QVERIFY(v0 != v2);
    QCOMPARE(top, gradientEnd(v2 > v0));
    QCOMPARE(bottom, gradientEnd(v0 > v2));
    double minX, maxX, minY, maxY;
    QVERIFY(loader.sourceExtent(&minX, &maxX, &minY, &maxY));
    GDALDataset *dataset = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_ReadOnly));
    double t[6];
    dataset->GetGeoTransform(t);
    GDALClose(dataset);
    // The driver's own origin is read back as the reference. With lines running bottom up, the
    // origin's y is the lower edge, whereas in a GeoTIFF with a negative pixel height it is the
    // upper one.
    QCOMPARE(minY, t[3]);
}

// SAD69 / UTM 23S into SIRGAS 2000 / UTM 23S: the outline moves by the datum shift (tens of m).
void TstGeoDataMapLoader::reprojected()
{
    Warnings warnings;
    // Column plus row gives a slope from 0 to 198, so the map has a real range of values to colour
    // before it is warped.
    QVector<double> values;
    for (int i = 0; i < 100 * 100; ++i)
        values << (i % 100) + (i / 100);
    const QString path = writeTiff(m_dir->filePath("sad.tif"), 100, 100, 1, values, 29193, 500000, 7400000);
    QVERIFY(!path.isEmpty());
    PdmDataManager dm;
    bool ok = false;
    GeoDataMapLoader loader("Sad", path, wktOf(29193), wktOf(31983), QString(), &dm, m_maps, nullptr, &ok);
    QVERIFY2(ok, qPrintable(warnings.texts.join('\n')));
    QVERIFY(loader.reprojected() && loader.coloured());
    double sx0, sx1, sy0, sy1, dx0, dx1, dy0, dy1;
    QVERIFY(loader.sourceExtent(&sx0, &sx1, &sy0, &sy1));
    QVERIFY(loader.displayedExtent(&dx0, &dx1, &dy0, &dy1));
    // Left edge is compared with left edge and top with top. The lower bound of 10 m in y is what
    // proves that a datum shift took place, since copying the coordinates unchanged would give 0.
    // The upper bounds of 200 m catch a wrong zone or swapped axes.
    const double shiftX = dx0 - sx0, shiftY = dy1 - sy1;
    QVERIFY2(qAbs(shiftX) < 200 && qAbs(shiftY) > 10 && qAbs(shiftY) < 200,
             qPrintable(QStringLiteral("%1 %2").arg(shiftX).arg(shiftY)));
    QVERIFY(pixelOf(loader.displayedPath(), 50, 50).isValid());
    // Only the displayed copy is left in the folder (the coloured intermediate is gone).
    QCOMPARE(QDir(m_maps).entryList({"*.tif"}, QDir::Files).size(), 1);
}

void TstGeoDataMapLoader::polarStereographicInLatitudes_data()
{
    QTest::addColumn<double>("left"); // the grid's top left corner, in metres from the pole
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("pixel");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("northmost"); // the latitude of the corner farthest from the pole
    // 1000 pixels of 5500 m make 5500 km, so the edges lie at plus and minus 2750 km and the pole
    // is exactly in the middle.
    QTest::newRow("centred on the pole") << -2750000.0 << 2750000.0 << 5500.0 << 1000 << -55.27;
    // 208 pixels of 32 km make 6656 km, so the right edge is at 3323 km while the left is at -3333
    // km. The pole is 5 km off the centre, and the top left corner is the farthest point.
    QTest::newRow("the pole off the centre") << -3333000.0 << 3333000.0 << 32000.0 << 208 << -48.46;
    // The grid ends at x = 400 km and y = -1900 km, so the farthest corner is the bottom left one.
    // The pole is inside the grid but close to its top right corner, a case that the corners alone
    // would not reveal.
    QTest::newRow("the pole near a corner") << -2000000.0 << 500000.0 << 40000.0 << 60 << -65.0;
}

// An Antarctic grid in polar stereographic (EPSG:3031) over the pole, shown in latitudes and
// longitudes: it lands where gdalwarp puts it, every longitude from the pole to its corners'
// latitude; the points of the edges that have no place in latitudes (the other pole) are no
// reason to warn.
void TstGeoDataMapLoader::polarStereographicInLatitudes()
{
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, pixel);
    QFETCH(int, side);
    QFETCH(double, northmost);
    Warnings warnings;
    GisRaster raster;
    raster.width = raster.height = side;
    const double transform[6] = {left, pixel, 0, top, 0, -pixel};
    std::copy(transform, transform + 6, raster.transform);
    raster.wkt = wktOf(3031);
    raster.value = [](int, int x, int y) { return 100.0 + x + y; };
    const QString path = raster.write(m_dir->filePath(QStringLiteral("antarctica.tif")));
    QVERIFY(!path.isEmpty());
    PdmDataManager dm;
    bool ok = false;
    GeoDataMapLoader loader("Antartica", path, wktOf(3031), wktOf(4326), QString(), &dm, m_maps, nullptr, &ok);
    QVERIFY2(ok, qPrintable(warnings.texts.join('\n')));
    QVERIFY2(warnings.texts.isEmpty(), qPrintable(warnings.texts.join('\n')));
    QVERIFY(loader.reprojected());
    double x0, x1, y0, y1;
    QVERIFY(loader.displayedExtent(&x0, &x1, &y0, &y1));
    // The pole within the copy's last row.
    double pixelHeight = 0;
    {
        GDALDataset *copy = static_cast<GDALDataset *>(
            GDALOpen(QFile::encodeName(loader.displayedPath()).constData(), GA_ReadOnly));
        QVERIFY(copy);
        double copyTransform[6];
        QVERIFY(copy->GetGeoTransform(copyTransform) == CE_None);
        // The copy's rows run southwards, so the stored height is negative; turning its sign gives
        // the degrees covered by one row.
        pixelHeight = -copyTransform[5];
        GDALClose(copy);
    }
    // The bottom edge may not pass -90, yet one more row would. With rows of 0.05 degrees, y0 has
    // to lie from -90 to just below -89.95. The longitudes must come within 0.1 degree of a full
    // turn, and the top edge within 0.1 degree of the farthest corner's latitude.
    QVERIFY2(x0 < -179.9 && x1 > 179.9 && y0 - pixelHeight < -90 && y0 >= -90 && qAbs(y1 - northmost) < 0.1,
             qPrintable(QStringLiteral("%1 %2 %3 %4 (%5 a row)").arg(x0).arg(x1).arg(y0).arg(y1).arg(pixelHeight)));
}

void TstGeoDataMapLoader::refusedAndBroken_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Here %1 stands for the path, which the test fills in. Messages are compared as prefixes, so
    // those ending in a line break leave room for the reason GDAL adds after them.
    QTest::newRow("missing") << "missing" << QString::fromUtf8("Link quebrado: o arquivo '%1' não foi encontrado.");
    QTest::newRow("vsi") << "vsi" << QString::fromUtf8("Link quebrado: o arquivo '%1' não foi encontrado.");
    // A file that is there but cannot be read is no broken link: GDAL's reason follows.
    QTest::newRow("truncated") << "truncated" << QString::fromUtf8("Não foi possível ler o arquivo '%1'.\n");
    QTest::newRow("not a raster") << "text" << QString::fromUtf8("Não foi possível ler o arquivo '%1'.\n");
    QTest::newRow("not georeferenced") << "plain"
                                       << QString::fromUtf8("Não foi possível recuperar o dado de georeferencia do "
                                                            "dado geográfico 'M'.\nPor consequencia, não sera "
                                                            "possível visualizar o mapa.");
    QTest::newRow("no map folder") << "folder" << QString::fromUtf8("Falha ao criar diretório para armazenar arquivos.");
    // Larger than the loader's bound: its size and the bound, not a georeference it has.
    QTest::newRow("wider than the bound")
        << "huge" << QString::fromUtf8("O dado geográfico 'M' é grande demais: 100001 × 2 pixels. O limite é de 100000 "
                                       "pixels de lado e 2147483648 pixels no total.\nPor consequencia, não sera "
                                       "possível visualizar o mapa.");
}

void TstGeoDataMapLoader::refusedAndBroken()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    Warnings warnings;
    QString path = m_dir->filePath("m.tif");
    QString folder = m_maps;
    if (kind == "vsi") {
        // GDAL would take this prefix as a request to read over the network. The loader is
        // expected to answer as for any file that does not exist.
        path = QStringLiteral("/vsicurl/http://127.0.0.1:9/m.tif");
    } else if (kind == "truncated") {
        QVERIFY(!writeTiff(path, 64, 64, 1, QVector<double>(64 * 64, 1), 31983, 0, 0).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // 100 bytes leave a file that exists but cannot hold its 64 by 64 Float32 pixels, which
        // take 16384 bytes.
        QVERIFY(file.resize(100));
    } else if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PROF;GR\n1000;55\n");
    } else if (kind == "plain") {
        GDALAllRegister();
        // Neither a geotransform nor a projection is set, so the file opens as a raster but has no
        // place on a map.
        GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            QFile::encodeName(path).constData(), 2, 2, 1, GDT_Byte, nullptr);
        GDALClose(dataset);
    } else if (kind == "huge") {
        GisRaster huge;
        huge.width = GeoDataMapLoader::maxSide + 1;
        huge.height = 2;
        huge.type = GDT_Byte;
        huge.options = QStringList{"SPARSE_OK=TRUE"};
        QVERIFY(!huge.write(path).isEmpty());
    } else if (kind == "folder") {
        QVERIFY(!writeTiff(path, 2, 2, 1, {1, 2, 3, 4}, 31983, 0, 0).isEmpty());
        // A file where the folder should be.
        QFile blocker(m_dir->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder cannot be created below a regular file, whatever rights the user has. A folder
        // without write permission would not stop a test run as root.
        folder = m_dir->filePath("blocker/MapFile");
    }
    // Starts as true, so the check below passes only if the loader itself clears it.
    bool ok = true;
    GeoDataMapLoader loader("M", path, QString(), QString(), QString(), nullptr, folder, nullptr, &ok);
    QVERIFY(!ok);
    QVERIFY(loader.displayedPath().isEmpty());
    QCOMPARE(warnings.texts.size(), 1);
    // arg() is applied only where there is a %1, because Qt logs a complaint when the marker is
    // missing.
    const QString expected = QStringLiteral("Erro...|") + (message.contains("%1") ? message.arg(path) : message);
    QVERIFY2(warnings.texts.first().startsWith(expected), qPrintable(warnings.texts.first()));
    if (kind == "truncated" || kind == "text")
        QVERIFY2(warnings.texts.first().size() > expected.size(), "GDAL's reason follows");
    double value;
    QVERIFY(!loader.displayedExtent(&value, &value, &value, &value));
}

void TstGeoDataMapLoader::noDataOnlyLoadsQuietly_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("type");
    QTest::newRow("one pixel, one band") << 1 << int(GDT_Float32);
    QTest::newRow("one pixel, three 16-bit bands") << 3 << int(GDT_UInt16);
}

// A raster whose only pixel is no-data has no range of values: it loads, reads as no-data and
// warns of nothing (GDAL's complaint that it found no valid pixel is no damage).
void TstGeoDataMapLoader::noDataOnlyLoadsQuietly()
{
    QFETCH(int, bands);
    QFETCH(int, type);
    Warnings warnings;
    GisRaster raster;
    raster.width = raster.height = 1;
    raster.bands = bands;
    raster.type = GDALDataType(type);
    raster.hasNoData = true;
    raster.noData = 7;
    // The single pixel equals the no-data value set above, so no valid pixel remains from which a
    // minimum and maximum could be taken.
    raster.value = [](int, int, int) { return 7.0; };
    const QString path = raster.write(m_dir->filePath(QStringLiteral("lone%1.tif").arg(bands)));
    QVERIFY(!path.isEmpty());
    bool ok = false;
    GeoDataMapLoader loader("L", path, QString(), QString(), QString(), nullptr, m_maps, nullptr, &ok);
    QVERIFY(ok);
    QVERIFY2(warnings.texts.isEmpty(), qPrintable(warnings.texts.join('\n')));
    // No-data is reported through a different call for each kind of map: valueAt() sets its
    // transparent flag for one band, and pixelAt() fills a Pixel whose noData tells it for three.
    if (bands == 1) {
        double value = 0;
        bool transparent = false;
        QVERIFY(loader.valueAt(0, 0, &value, &transparent));
        QVERIFY(transparent);
    } else {
        GeoDataMapLoader::Pixel pixel;
        QVERIFY(loader.pixelAt(0, 0, &pixel));
        QVERIFY(pixel.noData);
    }
}

void TstGeoDataMapLoader::unusableGeoreferenceRefused_data()
{
    // GDAL's order: origin x, pixel width, row rotation, origin y, column rotation, pixel height.
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("side"); // "": in the GeoTIFF; else a world file of that ending
    QTest::addColumn<bool>("reprojected");
    QTest::newRow("NaN origin") << "nan 30 0 3751000 0 -30" << "" << false;
    // The reprojected variants give the loader a target system that differs from the source, so
    // the refusal has to come before a warp is tried with these numbers.
    QTest::newRow("NaN origin, reprojected") << "nan 30 0 3751000 0 -30" << "" << true;
    QTest::newRow("infinite pixel width") << "500000 inf 0 3751000 0 -30" << "" << false;
    QTest::newRow("NaN pixel height") << "500000 30 0 3751000 0 nan" << "" << false;
    QTest::newRow("zero pixel height") << "500000 30 0 3751000 0 0" << "" << false;
    QTest::newRow("zero pixel height, reprojected") << "500000 30 0 3751000 0 0" << "" << true;
    QTest::newRow("infinite rotation") << "500000 30 inf 3751000 0 -30" << "" << false;
    // Pixel width and pixel height are both 0 and only the row rotation is 30. The area of a pixel
    // is width times height minus the product of the rotations, here 0 * 0 - 30 * 0, so the
    // transform cannot be inverted although one term is not zero.
    QTest::newRow("no area (rotation only on one axis)") << "500000 0 30 3751000 0 0" << "" << false;
    QTest::newRow("beyond doubles at the far corner") << "500000 1e307 0 3751000 0 -30" << "" << false;
    QTest::newRow("world file, NaN pixel width") << "500000 nan 0 3751000 0 -30" << ".tfw" << false;
    QTest::newRow("world file, zero pixel height") << "500000 30 0 3751000 0 0" << ".tfw" << false;
    QTest::newRow("world file, infinite origin") << "-inf 30 0 3751000 0 -30" << ".wld" << false;
}

// Georeferencing that holds no number, infinity, or no area (as GDAL gives it from the GeoTIFF
// or its world file) is refused at the load with the program's message, before any of it reaches
// the pixel arithmetic of a draw.
void TstGeoDataMapLoader::unusableGeoreferenceRefused()
{
    QFETCH(QString, numbers);
    QFETCH(QString, side);
    QFETCH(bool, reprojected);
    Warnings warnings;
    double t[6];
    const QStringList parts = numbers.split(' ');
    for (int i = 0; i < 6; ++i)
        t[i] = parts.at(i).toDouble();
    const QString path = m_dir->filePath("m.tif");
    GisRaster raster;
    raster.width = raster.height = 16;
    std::copy(t, t + 6, raster.transform);
    if (side.isEmpty()) {
        raster.wkt = wktOf(31983);
        QVERIFY(!raster.write(path).isEmpty());
    } else {
        // A GeoTIFF without a geotransform, and the world file's six numbers (pixel centres).
        GDALAllRegister();
        GDALDataset *bare = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            QFile::encodeName(path).constData(), 16, 16, 1, GDT_Float32, nullptr);
        QVERIFY(bare);
        GDALClose(bare);
        QFile world(m_dir->filePath("m" + side));
        QVERIFY(world.open(QIODevice::WriteOnly));
        // A world file has its own order: pixel width, column rotation, row rotation, pixel
        // height, then the centre of the top left pixel. The half pixels move GDAL's corner to
        // that centre. In the row with zero pixel height, x becomes 500000 + 15 = 500015 and y
        // stays 3751000.
        const double lines[6] = {t[1], t[4], t[2], t[5], t[0] + t[1] / 2 + t[2] / 2, t[3] + t[4] / 2 + t[5] / 2};
        for (const double v : lines)
            world.write(QByteArray::number(v, 'g', 17).toLower() + "\n");
    }
    bool ok = true;
    GeoDataMapLoaderPtr loader(new GeoDataMapLoader("M", path, wktOf(31983), reprojected ? wktOf(29193) : QString(),
                                                    QString(), nullptr, m_maps, nullptr, &ok));
    QVERIFY(!ok);
    // A refused loader can still be asked for its image and has to return none. This is the path
    // by which the bad numbers would otherwise reach the drawing arithmetic.
    QVERIFY(!loader->createMapImage());
    QCOMPARE(warnings.texts.size(), 1);
    QVERIFY2(warnings.texts.first().startsWith(
                 QString::fromUtf8("Erro...|Não foi possível recuperar o dado de georeferencia do dado geográfico 'M'.")),
             qPrintable(warnings.texts.first()));
    double value;
    QVERIFY(!loader->displayedExtent(&value, &value, &value, &value));
    QCOMPARE(QDir(m_maps).entryList(QDir::Files), QStringList());
}

// A map is loaded without a word on the terminal (GDAL's report of the data set was printed at
// every load, also while the maps were generated).
void TstGeoDataMapLoader::nothingOnStandardOutput()
{
    Warnings warnings;
    const QString path = writeTiff(m_dir->filePath("r.tif"), 4, 3, 1, QVector<double>(12, 1), 31983, 500000, 7400000);
    QVERIFY(!path.isEmpty());
    // Text that the test framework has already buffered must go out before the switch, or it would
    // land in the capture file and look like output of the load.
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    FILE *capture = std::tmpfile();
    // The switch is made on the descriptor rather than the stream, so output from libraries that
    // write to standard output is caught as well. The duplicate taken above is the only way back
    // to the terminal.
    dup2(fileno(capture), fileno(stdout));
    bool ok = false;
    {
        GeoDataMapLoader loader("R", path, QString(), QString(), QString(), nullptr, m_maps, nullptr, &ok);
    }
    // Flushed again while the descriptor still points to the capture file; otherwise text buffered
    // during the load would reach the terminal after the switch back and be missed. The loader's
    // destructor has run by now, so its output counts too.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::rewind(capture);
    QByteArray out(4096, 0);
    // Reads at most 4096 bytes and shrinks the array to what was read. Any output at all fails the
    // test, so a longer text need not be read whole.
    out.resize(qsizetype(std::fread(out.data(), 1, size_t(out.size()), capture)));
    std::fclose(capture);
    // Checked only after standard output is restored, because a failing check returns at once and
    // its report has to reach the terminal.
    QVERIFY(ok);
    QVERIFY2(out.isEmpty(), out.constData());
}

void TstGeoDataMapLoader::failuresReportedNothingKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // the program's words; GDAL's reason follows
    QTest::addColumn<QString>("reason");
    // The reason in this row is the name of the libtiff function that reads a strip, which GDAL
    // carries into its error text. It shows that the failure came from reading pixels and not from
    // opening the file.
    QTest::newRow("one band cut after its header")
        << "cut" << QString::fromUtf8("Não foi possível carregar o dado geográfico 'M'.\n") << "TIFFReadEncodedStrip";
    QTest::newRow("colour map cut after its header, reprojected")
        << "cut rgb" << QString::fromUtf8("Não foi possivel determinar a reprojeção do dado geográfico 'M'.")
        << "TIFFReadEncodedStrip";
    QTest::newRow("copy cannot be written") << "write" << QString::fromUtf8("Falha ao criar o dataset da imagem.\n")
                                            << "";
}

namespace {
// Whether the load's progress box is up.
struct OpenProgress : GeoDataProgressSink
{
    bool open = false;
    void start(const QString &) override { open = true; }
    bool progress(double) override { return true; }
    void stop() override { open = false; }
};
} // namespace

// A read, write or warp that fails is the load's failure: one warning with GDAL's reason, told
// once the progress box is gone (it stayed painted beside the warning), no map, and no copy half
// written in the map folder.
void TstGeoDataMapLoader::failuresReportedNothingKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    Warnings warnings;
    OpenProgress progress;
    setGeoDataProgressSink(&progress);
    // QVERIFY and QCOMPARE leave the function on failure. The guard clears the sink on every way
    // out and, being declared after progress, runs before that object is destroyed.
    const auto noSink = qScopeGuard([] { setGeoDataProgressSink(nullptr); });
    QStringList underProgress;
    // Replaces the sink installed by Warnings but still fills its list, so the later checks work
    // as in the other tests. It also notes each warning that arrives between start() and stop() of
    // the progress box. The destructor of Warnings removes this sink too.
    setGeoDataWarningSink([&](const QString &title, const QString &text) {
        warnings.texts << title + '|' + text;
        if (progress.open)
            underProgress << text;
    });
    GisRaster raster;
    // The size decides whether the write limit is hit: 200 * 200 pixels in three byte bands are
    // 120000 bytes, above the limit of 32768, while 64 * 64 * 3 = 12288 would fit below it.
    raster.width = raster.height = kind == "write" ? 200 : 64;
    // Only the colour map has a system other than the target's 31983. Its three byte bands need no
    // colouring, so its missing strips are first met by the warp, and the message is the one about
    // reprojection.
    raster.wkt = wktOf(kind == "cut rgb" ? 29193 : 31983);
    const double t[6] = {500000, 10, 0, 7400000, 0, -10};
    std::copy(t, t + 6, raster.transform);
    if (kind == "cut rgb") {
        raster.bands = 3;
        raster.type = GDT_Byte;
        raster.value = [](int b, int x, int y) { return double((x * b + y) % 256); };
    }
    const QString path = raster.write(m_dir->filePath("m.tif"));
    QVERIFY(!path.isEmpty());
    if (kind.startsWith("cut")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Half the file is enough to keep the header readable while strips of pixels are missing,
        // so the loader gets past opening and fails later.
        QVERIFY(file.resize(file.size() / 2));
    }
    QDir().mkpath(m_maps);
    // Writing beyond 32 KB fails in this process (the copy is 120 KB).
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    void (*signalBefore)(int) = SIG_DFL;
    if (kind == "write") {
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write return an error that GDAL can report.
        signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        // Only the soft limit is lowered. The hard one stays as it was, so the process can raise
        // the limit again without special rights.
        limit.rlim_cur = 32 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    bool ok = true;
    QString displayed;
    {
        PdmDataManager dm;
        GeoDataMapLoader loader("M", path, raster.wkt, wktOf(31983), QString(), &dm, m_maps, nullptr, &ok);
        displayed = loader.displayedPath();
    }
    // The limit and the signal handler are put back before any check, since a failing check
    // returns early and would leave the tests that follow unable to write larger files.
    if (kind == "write") {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);
    }
    QVERIFY(!ok);
    QVERIFY(displayed.isEmpty());
    QCOMPARE(warnings.texts.size(), 1);
    QVERIFY2(warnings.texts.first().startsWith("Erro...|" + message), qPrintable(warnings.texts.first()));
    QVERIFY2(warnings.texts.first().contains(reason), qPrintable(warnings.texts.first()));
    // The wording of a failed write is not fixed here; it is enough that some text follows the
    // program's own message.
    if (kind == "write")
        QVERIFY2(warnings.texts.first().size() > QString("Erro...|" + message).size(), "GDAL's reason follows");
    QVERIFY2(underProgress.isEmpty(), qPrintable(underProgress.join('\n')));
    QCOMPARE(QDir(m_maps).entryList(QDir::Files), QStringList());
}

namespace {

// Counts the calls and keeps every fraction reported. With cancel set, progress() returns false,
// which is how a sink asks the loader to stop.
struct RecordingProgress : GeoDataProgressSink
{
    int starts = 0, stops = 0;
    QList<double> steps;
    bool cancel = false;
    void start(const QString &label) override
    {
        ++starts;
        // This check sits outside the test function, so a mismatch marks the test as failed and
        // returns from start() only; the load itself goes on.
        QCOMPARE(label, QStringLiteral("Carregando dados:"));
    }
    bool progress(double fraction) override
    {
        steps << fraction;
        return !cancel;
    }
    void stop() override { ++stops; }
};

} // namespace

void TstGeoDataMapLoader::largeMapCappedWithProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("completes") << false;
    QTest::newRow("cancelled") << true;
}

// A sparse GeoTIFF of 10^8 pixels (a few kilobytes) is coloured from a decimated read into a
// copy of at most the copy's bound, with progress; cancelling leaves nothing and says nothing.
// The tip still reads the file's own pixels.
void TstGeoDataMapLoader::largeMapCappedWithProgress()
{
    QFETCH(bool, cancel);
    Warnings warnings;
    const QString path = m_dir->filePath("grande.tif");
    {
        GDALAllRegister();
        // SPARSE_OK leaves blocks that were never written out of the file, and they read back as
        // 0. Written in full, 10^8 Float32 pixels would take 400 MB.
        const char *const options[] = {"TILED=YES", "SPARSE_OK=TRUE", nullptr};
        GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            QFile::encodeName(path).constData(), 10000, 10000, 1, GDT_Float32, const_cast<char **>(options));
        double transform[6] = {500000, 1, 0, 7400000, 0, -1};
        dataset->SetGeoTransform(transform);
        // One block of 256 by 256, the usual GeoTIFF tile size, filled with 5 at the top left
        // corner. It is the only data in the file, and its edge is what the value checks at the
        // end rely on.
        std::vector<float> block(256 * 256, 5.0f);
        QCOMPARE(int(dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 256, 256, block.data(), 256, 256, GDT_Float32, 0, 0)),
                 int(CE_None));
        GDALClose(dataset);
    }
    // The one tile takes 262144 bytes. Staying below 1 MB confirms that the rest was really left
    // out.
    QVERIFY(QFileInfo(path).size() < 1024 * 1024);
    RecordingProgress progress;
    progress.cancel = cancel;
    setGeoDataProgressSink(&progress);
    PdmDataManager dm;
    bool ok = false;
    auto loader = std::make_unique<GeoDataMapLoader>("Grande", path, QString(), QString(), QString(), &dm, m_maps,
                                                     nullptr, &ok);
    // Cleared before the first check that could return, because the sink points to a local object.
    setGeoDataProgressSink(nullptr);
    QCOMPARE(progress.starts, 1);
    QCOMPARE(progress.stops, 1);
    QVERIFY(!progress.steps.isEmpty());
    QVERIFY(warnings.texts.isEmpty());
    if (cancel) {
        QVERIFY(!ok);
        QVERIFY(loader->cancelled());
        // Exactly one step shows that the load stopped at the first refusal instead of asking
        // again. start() and stop() are still paired, as checked above for both rows.
        QCOMPARE(progress.steps.size(), 1);
        QCOMPARE(QDir(m_maps).entryList(QDir::Files), QStringList());
        return;
    }
    QVERIFY(ok);
    // The fractions may never fall, even if the work is done in several passes, or the progress
    // bar would jump back.
    for (int i = 1; i < progress.steps.size(); ++i)
        QVERIFY(progress.steps.at(i) >= progress.steps.at(i - 1));
    QVERIFY(progress.steps.last() > 0.99);
    GDALDataset *copy =
        static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(loader->displayedPath()).constData(), GA_ReadOnly));
    QVERIFY(copy);
    const qint64 pixels = qint64(copy->GetRasterXSize()) * copy->GetRasterYSize();
    GDALClose(copy);
    // The upper bound is the loader's own limit for a copy. The lower one, half of it, makes sure
    // the map was not reduced much more than needed.
    QVERIFY2(pixels <= GeoDataMapLoader::maxCopyPixels && pixels > GeoDataMapLoader::maxCopyPixels / 2,
             qPrintable(QString::number(pixels)));
    double minX, maxX, minY, maxY;
    QVERIFY(loader->displayedExtent(&minX, &maxX, &minY, &maxY));
    // The copy has fewer pixels but must cover the same 10000 by 10000 m, so its pixels have to be
    // larger to match. The far edges are given a wider tolerance than the origin, which leaves
    // room for rounding.
    QVERIFY(qAbs(minX - 500000) < 1e-6 && qAbs(maxX - 510000) < 1e-3 && qAbs(maxY - 7400000) < 1e-6
            && qAbs(minY - 7390000) < 1e-3);
    double value = 0;
    // (255, 255) is the last pixel of the written tile and (256, 256) the first beyond it. Getting
    // exactly 5 and then 0 is possible only from the full-size file, since a pixel of the reduced
    // copy stands for several of these.
    QVERIFY(loader->valueAt(255, 255, &value));
    QCOMPARE(value, 5.0);
    QVERIFY(loader->valueAt(256, 256, &value));
    QCOMPARE(value, 0.0);
}

// Runs the tests under a QCoreApplication, so they need no display, and code that requires a
// QGuiApplication cannot be used in them. The moc file is included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstGeoDataMapLoader)
#include "tst_geoDataMapLoader.moc"
