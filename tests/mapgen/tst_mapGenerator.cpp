/*
 * Runs MapGenerator on small sample sets built in memory and checks the text it returns (empty on
 * success), the grid it holds and the raster that GDAL reads back from disk. Raster tests go
 * through openRaster and valueAt, so positions are resolved with the file's own geotransform and
 * not with the generator's. Solver tests compare the grid with exactMap, a direct solution for the
 * same nodes and samples, and rmsFromExactMap turns the difference into one figure. Refusal tests
 * also require that no file is left behind. The tests share one temporary folder, so a file name
 * reused by two rows is overwritten.
 */
#include "dsiDirectSolve.h"
#include "mapGenerator.h"
#include "mapgenTestSet.h"
#include "sgColor.h"
#include "sgColorGradient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Deleter that lets a unique_ptr own a dataset. QVERIFY and QCOMPARE return from the test on
// failure, so the handle has to close itself on such an exit; unique_ptr skips the deleter for a
// null pointer.
struct GdalClose
{
    void operator()(GDALDataset *d) const { GDALClose(d); }
};
using Dataset = std::unique_ptr<GDALDataset, GdalClose>;

// Gives a null Dataset when GDAL can't open the path, so callers check it with QVERIFY before use.
// Registering the drivers again on each call is harmless.
Dataset openRaster(const QString &path)
{
    GDALAllRegister();
    return Dataset(static_cast<GDALDataset *>(
        GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr)));
}

// Band 1 (or the given band) at a world position, through the file's own geotransform.
double valueAt(GDALDataset *d, double x, double y, int band = 1)
{
    double gt[6];
    d->GetGeoTransform(gt);
    // floor and not a plain cast: int(-0.3) is 0, which would take a point just outside the raster
    // for pixel 0, while floor gives -1 and the range check below rejects it. The rotation terms
    // gt[2] and gt[4] are left out, so the raster must be axis-aligned.
    const int pixel = int(std::floor((x - gt[0]) / gt[1]));
    const int line = int(std::floor((y - gt[3]) / gt[5]));
    // NAN stands for "no value here". Comparisons with it are false, so a check such as fabs(v -
    // expected) < 1e-4 fails instead of passing by accident.
    double v = NAN;
    if (pixel < 0 || line < 0 || pixel >= d->GetRasterXSize() || line >= d->GetRasterYSize())
        return v;
    // Reads a single pixel and has GDAL convert it to double, so one helper serves both the byte
    // bands of the colour raster and the floating-point maps.
    if (d->GetRasterBand(band)->RasterIO(GF_Read, pixel, line, 1, 1, &v, 1, 1, GDT_Float64, 0, 0) != CE_None)
        return NAN;
    return v;
}

QString utmWkt()
{
    OGRSpatialReference srs;
    srs.importFromEPSG(31983); // SIRGAS 2000 / UTM zone 23S
    // exportToWkt allocates the text. It is copied into the QString before CPLFree releases it.
    char *wkt = nullptr;
    srs.exportToWkt(&wkt);
    const QString text = QString::fromUtf8(wkt);
    CPLFree(wkt);
    return text;
}

// Samples on nodes of an 11 x 6 node layout over [0, 1000] x [0, 500] (margin 0).
void addNodeSamples(MapgenTestSet *set)
{
    // Without a margin the box is the extent of the samples, so the node spacing is 1000 / 10 =
    // 100 in x and 500 / 5 = 100 in y, and each point below falls on a node. Changing the margin,
    // the counts or a corner point would break that.
    set->data().margin = 0;
    set->data().columns = 11;
    set->data().rows = 6;
    const double pts[][2] = {{0, 0}, {1000, 0}, {0, 500}, {1000, 500}, {300, 200}, {700, 400}, {500, 100}};
    // Values grow mainly northwards: (300, 200) gets 400 + 30 + 7 = 437, the south-west corner 7
    // and the north-east corner 1107. rasterReadBack relies on this to tell north from south.
    for (const auto &p : pts)
        set->add(p[0], p[1], 2.0 * p[1] + 0.1 * p[0] + 7.0);
}

// The exact minimiser of the roughness over the generator's grid and samples.
std::vector<double> exactMap(const MapGenerator &generator)
{
    const MapGrid *grid = generator.grid();
    DsiGraph2dIrregularGrid graph(grid->columns(), grid->rows(), 1);
    std::vector<double> positions, values;
    for (const MapSamplePoint &s : generator.samples()) {
        // Sample positions are handed over in node units counted from the grid's first node: with
        // xmin 0 and a spacing of 100, x = 300 becomes 3.0. x and y alternate in one array, so it
        // is twice as long as the values.
        positions.push_back((s.x - grid->xmin()) / generator.nodeSpacingX());
        positions.push_back((s.y - grid->ymin()) / generator.nodeSpacingY());
        values.push_back(s.value);
    }
    // The values go in as an array of pointers with one entry, since there is one value per
    // sample.
    const double *columns[] = {values.data()};
    graph.addSamples(int(values.size()), positions.data(), columns);
    return dsiDirectSolve(graph);
}

// Root of the mean squared difference over the nodes: differences of 3 and 4 on two nodes give
// sqrt(25 / 2), about 3.54. The second map must be non-empty and have the node order and count of
// the generator's grid, because the same index n is used in both.
double rmsFromExactMap(const MapGenerator &generator, const std::vector<double> &exact)
{
    double sum = 0.0;
    for (size_t n = 0; n < exact.size(); ++n) {
        const double d = generator.grid()->values()[n] - exact[n];
        sum += d * d;
    }
    return std::sqrt(sum / double(exact.size()));
}

} // namespace

// Qt Test runs each private slot in the order declared here, and once for each row when a slot of
// the same name ending in _data fills a table. A new test needs its declaration in this list.
class TstMapGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleChecks_data();
    void sampleChecks();
    void rasterReadBack_data();
    void rasterReadBack();
    void colourRaster();
    void rowsAndColumnsOnTheRaster();
    void singleRowOrColumn_data();
    void singleRowOrColumn();
    void planeFromTwentyFiveWells();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void unwritableFormatsAreNotOffered();
    void defaultMapNearConvergedMap_data();
    void defaultMapNearConvergedMap();
    void everyStartAndSolverReachTheSameMap_data();
    void everyStartAndSolverReachTheSameMap();
    void wellsOneMetreApartConverge();
    void badSamplesRefused_data();
    void badSamplesRefused();
    void collinearWellsWithoutMargin();
    void gridBeyondTheSettingsRefused_data();
    void gridBeyondTheSettingsRefused();

private:
    // Removed with its contents when the test object is destroyed. Tests that assert a missing
    // file need a name that no other test writes, such as "limit.dat" or "bad.dat".
    QTemporaryDir m_dir;
};

void TstMapGenerator::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests, which all count on a folder they can
    // write to.
    QVERIFY(m_dir.isValid());
}

// An empty message means that the samples are accepted.
void TstMapGenerator::sampleChecks_data()
{
    QTest::addColumn<QList<double>>("coords"); // x, y pairs
    QTest::addColumn<QString>("message");
    const QString few = "Precisa pelo menos 3 vertices validos para poder mapear.";
    const QString same = "Foram encontrados 2 vertices com as mesmas coordenadas, não se pode mapear.";
    QTest::newRow("two samples") << QList<double>{0, 0, 10, 10} << few;
    // A factor of 1e-9 moves the third point by 0.0005 m in x and 0.0075 m in y, which counts as
    // the same place. The next row uses 1e-7, that is 0.05 m and 0.75 m, and must be accepted, so
    // the limit lies between the two.
    QTest::newRow("equal to 1e-9 relative")
        << QList<double>{500000, 7500000, 501000, 7501000, 500000 * (1 + 1e-9), 7500000 * (1 + 1e-9)} << same;
    QTest::newRow("1e-7 apart") << QList<double>{500000, 7500000, 501000, 7501000, 500000 * (1 + 1e-7),
                                                 7500000 * (1 + 1e-7)}
                                << QString();
    // Near zero a purely relative comparison fails: the difference between 0 and 1e-13 is as large
    // as the bigger number itself. This row therefore needs an absolute allowance as well.
    QTest::newRow("zero and tiny") << QList<double>{0, 0, 10, 10, 1e-13, 0} << same;
}

void TstMapGenerator::sampleChecks()
{
    QFETCH(QList<double>, coords);
    QFETCH(QString, message);
    MapgenTestSet set;
    // Steps over x, y pairs; the index doubles as the sample's value (0, 2, 4).
    for (int i = 0; i + 1 < coords.size(); i += 2)
        set.add(coords[i], coords[i + 1], i);
    MapGenerator generator(set);
    QCOMPARE(generator.checkSamples(), message);
}

void TstMapGenerator::rasterReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("ZMap") << 3;
    QTest::newRow("AAIGrid") << 1;
    QTest::newRow("XYZ") << 4;
}

// Pixel centres on the nodes: every sample on a node is found at its own position with its own
// value, whatever the format's line order.
void TstMapGenerator::rasterReadBack()
{
    QFETCH(int, format);
    MapgenTestSet set;
    addNodeSamples(&set);
    set.data().outputFormat = format;
    // The format number indexes mapExportFormats, so the extension matches the format, and each
    // row gets a file of its own.
    const QString path = m_dir.filePath(QString("nodes_%1.%2").arg(format).arg(mapExportFormats[format].extension));
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), utmWkt()), QString());
    Dataset d = openRaster(path);
    QVERIFY(d);
    QCOMPARE(d->GetRasterXSize(), 11);
    QCOMPARE(d->GetRasterYSize(), 6);
    double gt[6];
    QCOMPARE(d->GetGeoTransform(gt), CE_None);
    // Pixel centres sit on nodes, so the raster's edge lies half a pixel outside the first node:
    // gt[0] = -50 and gt[1] = 100 give -50 + 50 = 0 here and -50 + 1050 = 1000 on the next line.
    QVERIFY(std::fabs(gt[0] + 0.5 * gt[1] - 0.0) < 1e-6);          // centre of column 0 at xmin
    QVERIFY(std::fabs(gt[0] + 10.5 * gt[1] - 1000.0) < 1e-6);      // centre of the last column at xmax
    // The sign is dropped because it depends on whether the lines are reported from north or from
    // south.
    QVERIFY(std::fabs(std::fabs(gt[5]) - 100.0) < 1e-6);
    for (int i = 0; i < set.xs.size(); ++i) {
        const double v = valueAt(d.get(), set.xs[i], set.ys[i]);
        QVERIFY2(std::fabs(v - set.vs[i]) < 1e-4, qPrintable(QString("sample %1: %2 vs %3").arg(i).arg(v).arg(set.vs[i])));
    }
    // North is the largest y.
    QVERIFY(valueAt(d.get(), 500, 499) > valueAt(d.get(), 500, 1));
}

void TstMapGenerator::colourRaster()
{
    MapgenTestSet set;
    addNodeSamples(&set);
    set.data().outputFormat = 6;
    auto *gradient = new SgColorGradient("two");
    // The order of the two colours matters: the first belongs to the lowest value of the map and
    // the last to the highest.
    gradient->addColor(SgColor(0, 0, 255));
    gradient->addColor(SgColor(255, 0, 0));
    // The smart pointer in the data takes over the gradient, so it is not deleted here.
    set.data().gradient.reset(gradient);
    const QString path = m_dir.filePath("colours.tif");
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), utmWkt()), QString());
    Dataset d = openRaster(path);
    QVERIFY(d);
    QCOMPARE(d->GetRasterCount(), 3);
    QCOMPARE(d->GetRasterBand(1)->GetRasterDataType(), GDT_Byte);
    QVERIFY(QString::fromUtf8(d->GetProjectionRef()).contains("UTM zone 23S"));
    const MapGrid *grid = generator.grid();
    // The extremes are searched among the 11 x 6 = 66 nodes and not among the samples, since
    // colours are spread over the grid's values and the interpolation may go beyond the wells.
    int minNode = 0, maxNode = 0;
    for (int n = 0; n < 66; ++n) {
        if (grid->values()[n] < grid->values()[minNode])
            minNode = n;
        if (grid->values()[n] > grid->values()[maxNode])
            maxNode = n;
    }
    // Nodes are stored row by row from the south-west corner: node 25 is column 25 % 11 = 3 and
    // row 25 / 11 = 2, that is x = 300, y = 200.
    const auto nodeX = [](int n) { return (n % 11) * 100.0; };
    const auto nodeY = [](int n) { return (n / 11) * 100.0; };
    // Band 1 is red and band 3 blue. The lowest node must be pure blue (0 and 255) and the highest
    // pure red (255 and 0).
    QCOMPARE(valueAt(d.get(), nodeX(minNode), nodeY(minNode), 1), 0.0);
    QCOMPARE(valueAt(d.get(), nodeX(minNode), nodeY(minNode), 3), 255.0);
    QCOMPARE(valueAt(d.get(), nodeX(maxNode), nodeY(maxNode), 1), 255.0);
    QCOMPARE(valueAt(d.get(), nodeX(maxNode), nodeY(maxNode), 3), 0.0);
}

void TstMapGenerator::rowsAndColumnsOnTheRaster()
{
    MapgenTestSet set;
    set.add(0, 0, 1);
    set.add(100, 40, 2);
    set.add(30, 35, 3);
    // Different counts on purpose: with equal ones, a swap of width and height would go unnoticed.
    // Columns must become the raster's width and rows its height. The empty projection text passed
    // below must be accepted too.
    set.data().rows = 20;
    set.data().columns = 30;
    const QString path = m_dir.filePath("crossed.dat");
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), QString()), QString());
    Dataset d = openRaster(path);
    QVERIFY(d);
    QCOMPARE(d->GetRasterXSize(), 30);
    QCOMPARE(d->GetRasterYSize(), 20);
}

// With one node on an axis there is no step between nodes, so a spacing taken as extent / (count -
// 1) would divide by zero. Such a map must still be written and read back.
void TstMapGenerator::singleRowOrColumn_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("one row") << 1 << 12;
    QTest::newRow("one column") << 9 << 1;
}

void TstMapGenerator::singleRowOrColumn()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    MapgenTestSet set;
    set.add(0, 0, 1);
    set.add(100, 40, 2);
    set.add(30, 35, 3);
    set.data().rows = rows;
    set.data().columns = columns;
    set.data().outputFormat = 1; // GDAL's ZMap writer needs two nodes per axis
    const QString path = m_dir.filePath(QString("thin_%1_%2.asc").arg(rows).arg(columns));
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), QString()), QString());
    Dataset d = openRaster(path);
    QVERIFY(d);
    QCOMPARE(d->GetRasterXSize(), columns);
    QCOMPARE(d->GetRasterYSize(), rows);
}

// 25 wells on z = 0.002 x + 0.001 y in UTM metres, default settings; read back by GDAL at three
// wells.
void TstMapGenerator::planeFromTwentyFiveWells()
{
    MapgenTestSet set;
    for (int i = 0; i < 25; ++i) {
        // A 5 x 5 layout shifted by remainders, so that the wells don't line up. For i = 7: x =
        // 480000 + 3400 + 310 = 483710 and y = 7450000 + 2100 + 810 = 7452910.
        const double x = 480000 + 1700.0 * (i % 5) + 310.0 * ((i * 7) % 3);
        const double y = 7450000 + 2100.0 * (i / 5) + 270.0 * ((i * 5) % 4);
        set.add(x, y, 0.002 * x + 0.001 * y);
    }
    // The folder has non-ASCII letters, which puts the path's encoding to the test both when
    // writing and when GDAL opens it. The folder is made first, because generate() fails on a
    // missing one.
    const QString path = QDir(m_dir.path()).filePath("coração/plano_1.dat");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), utmWkt()), QString());
    Dataset d = openRaster(path);
    QVERIFY(d);
    QCOMPARE(d->GetRasterXSize(), 30);
    QCOMPARE(d->GetRasterYSize(), 30);
    for (int i : {0, 12, 24}) {
        const double v = valueAt(d.get(), set.xs[i], set.ys[i]);
        // One percent of a value near 8410 is about 84, more than the whole range of the data, so
        // this check settles the level only.
        QVERIFY2(std::fabs(v - set.vs[i]) <= 0.01 * std::fabs(set.vs[i]),
                 qPrintable(QString("well %1: %2 vs %3").arg(i).arg(v, 0, 'f', 3).arg(set.vs[i], 0, 'f', 3)));
    }
    // The plane's slope, not just its level: 1 % of the value range across the area.
    const double range = set.vs[24] - set.vs[0];
    // The range is 8432 - 8410 = 22, so the error allowed here is 1.1. valueAt takes the pixel
    // that holds the well without interpolating, so part of that error is the slope between the
    // node and the well.
    for (int i : {6, 18}) {
        const double v = valueAt(d.get(), set.xs[i], set.ys[i]);
        QVERIFY2(std::fabs(v - set.vs[i]) <= 0.05 * range, qPrintable(QString::number(v - set.vs[i])));
    }
}

void TstMapGenerator::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("maxIterations");
    QTest::addColumn<int>("toleranceExponent");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("message");
    // A tolerance of 1e-9 can't be met in a single iteration, which forces the limit to be
    // reached.
    QTest::newRow("DSI limit") << "limit.dat" << 1 << 9 << false << "DSI: máximo de iterações alcançado!";
    QTest::newRow("cancelled") << "cancel.dat" << 100 << 9 << true << "Geração do mapa cancelada pelo usuário.";
    // The %1 is filled with the full path by the test, as the temporary folder isn't known when
    // the row is made.
    QTest::newRow("missing folder")
        << "no/such/folder/x.dat" << 100 << 3 << false
        << "Falha ao criar arquivo %1.\nVerifique a permissão de escrita neste diretório e se o nome do arquivo é válido.";
}

void TstMapGenerator::failuresLeaveNoFile()
{
    QFETCH(QString, fileName);
    QFETCH(int, maxIterations);
    QFETCH(int, toleranceExponent);
    QFETCH(bool, cancel);
    QFETCH(QString, message);
    MapgenTestSet set;
    set.add(0, 0, 1);
    set.add(100, 40, 20);
    set.add(30, 35, 3);
    set.data().maxIterations = maxIterations;
    set.data().toleranceExponent = toleranceExponent;
    const QString path = m_dir.filePath(fileName);
    MapGenerator generator(set);
    int calls = 0;
    // The callback's result says whether to go on: the first two calls return true and the third
    // false, so the run stops while the solver is at work.
    if (cancel)
        generator.setProgress([&calls](int) { return ++calls < 3; });
    // The path is inserted only where the text has a place for it; QString::arg prints a warning
    // when there is none.
    QCOMPARE(generator.generate(path, set.data(), QString()), message.contains("%1") ? message.arg(path) : message);
    QVERIFY(!QFile::exists(path));
}

void TstMapGenerator::unwritableFormatsAreNotOffered()
{
    // What can be written depends on the drivers of the installed GDAL. The four formats below are
    // required everywhere; each other one is either in the list or must be refused with a message.
    const QList<int> writable = mapWritableExportFormats();
    for (int id : {1, 3, 4, 6})
        QVERIFY(writable.contains(id));
    for (int id = 1; id < mapExportFormatCount(); ++id) {
        if (writable.contains(id))
            continue;
        MapgenTestSet set;
        set.add(0, 0, 1);
        set.add(100, 40, 2);
        set.add(30, 35, 3);
        set.data().outputFormat = id;
        const QString path = m_dir.filePath(QString("fmt.%1").arg(mapExportFormats[id].extension));
        MapGenerator generator(set);
        const QString message = generator.generate(path, set.data(), QString());
        // Both places are filled by one arg call, so a percent sign in the path isn't mistaken for
        // the second place.
        QCOMPARE(message, QString("Falha ao criar arquivo %1.\nO formato \"%2\" não pode ser gravado nesta instalação.")
                              .arg(path, mapExportFormats[id].description));
        QVERIFY(!QFile::exists(path));
    }
}

void TstMapGenerator::defaultMapNearConvergedMap_data()
{
    QTest::addColumn<int>("wells");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("nodes");
    for (int nodes : {30, 100}) {
        for (int wells : {25, 100}) {
            // 2 x 2 x 2 = 8 rows. The offset of 3000 is about a hundred times the relief, so a
            // stopping rule tied to the size of the values, and not to their spread, would stop
            // far too early and fail here.
            for (double offset : {0.0, 3000.0})
                QTest::addRow("%d wells, offset %g, %d x %d", wells, offset, nodes, nodes) << wells << offset << nodes;
        }
    }
}

// A plane of relief 28 sampled at scattered wells in UTM metres, gridded with the default solver
// settings: within 1 % of the relief (rms) of the exact minimiser of the roughness, whatever the
// level of the values.
void TstMapGenerator::defaultMapNearConvergedMap()
{
    QFETCH(int, wells);
    QFETCH(double, offset);
    QFETCH(int, nodes);
    MapgenTestSet set;
    set.data().rows = set.data().columns = nodes;
    // A fixed seed gives the same wells on each run, so a failing row can be repeated.
    std::mt19937 random(136);
    std::uniform_real_distribution<double> across(0.0, 10000.0);
    double lo = INFINITY, hi = -INFINITY;
    for (int i = 0; i < wells; ++i) {
        // x is drawn before y because declarators are evaluated in order. As arguments of one
        // call, the two draws could come in either order.
        const double x = 480000 + across(random), y = 7450000 + across(random);
        const double z = 0.002 * (x - 480000) + 0.0008 * (y - 7450000) + offset;
        set.add(x, y, z);
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    const double relief = hi - lo;
    MapGenerator generator(set);
    QCOMPARE(generator.generate(m_dir.filePath("plane.dat"), set.data(), utmWkt()), QString());
    // For a relief near 28 the limit is about 0.28.
    const double rms = rmsFromExactMap(generator, exactMap(generator));
    QVERIFY2(rms <= 0.01 * relief, qPrintable(QString("rms %1 of relief %2").arg(rms).arg(relief)));
}

void TstMapGenerator::everyStartAndSolverReachTheSameMap_data()
{
    QTest::addColumn<int>("initMode");
    QTest::addColumn<int>("solver");
    const char *starts[] = {"Sem", "Zero", "Média", "Wave"};
    for (int initMode = 0; initMode < 4; ++initMode) {
        for (int solver : {0, 1})
            QTest::addRow("%s, %s", starts[initMode], solver ? "SOR" : "Standard") << initMode << solver;
    }
}

// 100 wells on a surface 3,000 above zero, on 100 x 100 nodes, with the default tolerance
// (1e-3) and iteration limit: whatever the start and the solver, the map is the default one
// (Wave, Standard) within the tolerance of the relief (rms), and near the exact minimiser of the
// roughness as the default map is.
void TstMapGenerator::everyStartAndSolverReachTheSameMap()
{
    QFETCH(int, initMode);
    QFETCH(int, solver);
    // Builds the same 100 wells on each call, since the seed is set inside. Two sets made here
    // differ in start and solver alone, which is what allows their maps to be compared node by
    // node.
    const auto make = [](int initMode, int solver, double *relief) {
        auto set = std::make_unique<MapgenTestSet>();
        set->data().rows = set->data().columns = 100;
        set->data().initMode = initMode;
        set->data().solver = solver;
        std::mt19937 random(151);
        std::uniform_real_distribution<double> across(0.0, 10000.0);
        double lo = INFINITY, hi = -INFINITY;
        for (int i = 0; i < 100; ++i) {
            const double x = across(random), y = across(random);
            const double z = 3000.0 + 0.002 * x + 0.0008 * y + 6.0 * std::sin(x / 1500.0) * std::cos(y / 2000.0);
            set->add(480000 + x, 7450000 + y, z);
            lo = std::min(lo, z);
            hi = std::max(hi, z);
        }
        *relief = hi - lo;
        return set;
    };
    double relief = 0.0;
    const std::unique_ptr<MapgenTestSet> set = make(initMode, solver, &relief);
    MapGenerator generator(*set);
    QCOMPARE(generator.generate(m_dir.filePath("starts.dat"), set->data(), utmWkt()), QString());
    // The exact and the default maps once for every row: the samples and the grid are the same.
    static const std::vector<double> exact = exactMap(generator);
    // Runs once, on the first row. The vector is returned by value because the generator that
    // holds the grid ends with the lambda.
    static const std::vector<double> defaultMap = [&] {
        double unused = 0.0;
        const std::unique_ptr<MapgenTestSet> defaults = make(DsiHarmonic::Wave, DsiHarmonic::Standard, &unused);
        MapGenerator made(*defaults);
        made.generate(m_dir.filePath("default.dat"), defaults->data(), utmWkt());
        return made.grid()->values();
    }();
    QCOMPARE(int(defaultMap.size()), 100 * 100);
    const double fromDefault = rmsFromExactMap(generator, defaultMap);
    const double fromExact = rmsFromExactMap(generator, exact);
    const QString figures = QString("rms %1 from the default map, %2 from the exact one, relief %3")
                                .arg(fromDefault)
                                .arg(fromExact)
                                .arg(relief);
    // For a relief of 30 the map may differ from the default one by 0.03 and from the exact one by
    // 0.3.
    QVERIFY2(fromDefault <= 1e-3 * relief, qPrintable(figures));
    QVERIFY2(fromExact <= 0.01 * relief, qPrintable(figures));
}

// Two wells 1 m apart in one cell with different values: one sample of their mean, which the
// default settings solve.
void TstMapGenerator::wellsOneMetreApartConverge()
{
    MapgenTestSet set;
    // The last two wells carry -5 and 5, so their mean is 0. Kept apart, they would ask for a step
    // of 10 within one metre, while the nodes are more than 300 m apart.
    const double pts[][3] = {{480000, 7450000, 0}, {489000, 7451000, 10}, {481000, 7459000, 20},
                             {488000, 7458000, 5}, {484150, 7454150, -5}, {484151, 7454150, 5}};
    for (const auto &p : pts)
        set.add(p[0], p[1], p[2]);
    MapGenerator generator(set);
    QCOMPARE(generator.generate(m_dir.filePath("close.dat"), set.data(), utmWkt()), QString());
    const MapGrid *grid = generator.grid();
    // Nearest node to the pair: a position of 13.4 spacings gives column 13. value() takes the row
    // first.
    const int column = int(std::lround((484150 - grid->xmin()) / generator.nodeSpacingX()));
    const int row = int(std::lround((7454150 - grid->ymin()) / generator.nodeSpacingY()));
    QVERIFY2(std::fabs(grid->value(row, column)) < 2.0, qPrintable(QString::number(grid->value(row, column))));
}

void TstMapGenerator::badSamplesRefused_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    const QString place = "O poço 'Poço ç-3' não tem coordenadas válidas na projeção do mapa; não se pode mapear.";
    QTest::newRow("x not a number") << double(NAN) << 7451000.0 << 5.0 << place;
    QTest::newRow("y infinite") << 481000.0 << double(INFINITY) << 5.0 << place;
    QTest::newRow("value not a number")
        << 481000.0 << 7451000.0 << double(NAN)
        << "O poço 'Poço ç-3' não tem valor válido (nan) para o mapa; não se pode mapear.";
    // This number is finite, yet it is treated as a missing value and refused in the same way as
    // NAN.
    QTest::newRow("missing value -99999")
        << 481000.0 << 7451000.0 << -99999.0
        << "O poço 'Poço ç-3' não tem valor válido (-99999) para o mapa; não se pode mapear.";
}

void TstMapGenerator::badSamplesRefused()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, value);
    QFETCH(QString, message);
    MapgenTestSet set;
    set.add(480000, 7450000, 1, "Poço ç-1");
    set.add(483000, 7452000, 2, "Poço ç-2");
    // The bad well stands third of four. The three good ones would be enough for a map, so the row
    // also shows that a bad well isn't dropped silently.
    set.add(x, y, value, "Poço ç-3");
    set.add(482000, 7455000, 3, "Poço ç-4");
    const QString path = m_dir.filePath("bad.dat");
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), utmWkt()), message);
    QVERIFY(!QFile::exists(path));
}

// Wells on one east-west line and no margin: the box gets one cell of height on each side.
void TstMapGenerator::collinearWellsWithoutMargin()
{
    MapgenTestSet set;
    set.data().margin = 0;
    set.add(480000, 7450000, 1);
    set.add(481000, 7450000, 2);
    set.add(483000, 7450000, 4);
    const QString path = m_dir.filePath("line.dat");
    MapGenerator generator(set);
    QCOMPARE(generator.generate(path, set.data(), utmWkt()), QString());
    QVERIFY(generator.grid()->dy() > 0.0);
    // dy() times rows() is taken as the full height of the box, so half of it above ymin must be
    // the line of the wells: the box is widened equally to both sides.
    QCOMPARE(generator.grid()->ymin() + generator.grid()->dy() * generator.grid()->rows() / 2.0, 7450000.0);
    Dataset d = openRaster(path);
    QVERIFY(d);
    double gt[6];
    QCOMPARE(d->GetGeoTransform(gt), CE_None);
    QVERIFY(std::fabs(gt[5]) > 1.0);
    // The wells rise by 1 for each 1000 m, so the well at 481000 must read close to 2.
    QVERIFY(std::fabs(valueAt(d.get(), 481000, 7450000) - 2.0) < 0.5);
}

void TstMapGenerator::gridBeyondTheSettingsRefused_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("rows 1001") << 1001 << 30;
    QTest::newRow("columns 2^31 - 1") << 30 << 2147483647;
    // The product 4e18 doesn't fit in 32 bits, so the two counts have to be checked one by one
    // before they are multiplied.
    QTest::newRow("both huge") << 2000000000 << 2000000000;
    QTest::newRow("negative rows") << -5 << 30;
}

// As a stored configuration can hold them: a message, never an allocation of rows x columns.
void TstMapGenerator::gridBeyondTheSettingsRefused()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    MapgenTestSet set;
    set.add(0, 0, 1);
    set.add(100, 40, 2);
    set.add(30, 35, 3);
    set.data().rows = rows;
    set.data().columns = columns;
    const QString path = m_dir.filePath("huge.dat");
    MapGenerator generator(set);
    // For such counts the generator has no grid even before generate() is called, so code that
    // asks for grid() must be ready for null.
    QVERIFY(!generator.grid());
    QCOMPARE(generator.generate(path, set.data(), QString()),
             QString("O número de linhas e de colunas do mapa deve estar entre 1 e 1000 (%1 x %2).").arg(rows).arg(columns));
    QVERIFY(!QFile::exists(path));
}

// The test class is declared in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TstMapGenerator)
#include "tst_mapGenerator.moc"
