// The map's tip in the viewer: the value of a raster map under the pointer in map-legend mode
// ("NoData", "RGB [r;g;b]", the edge pixel beyond the edges), a well's name over a raster, and
// the tip drawn on the screen when the real pointer moves.
#include "projectTreeFixture.h"

#include "geoMapFixture.h"

#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"
#include "pdmvCanvas.h"
#include "pdmvGeoDisplay.h"
#include "pdmvTaskGeoTip.h"
#include "sgTextBox.h"
#include "sgTip.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtTaskManagerBase.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checks the tip at two levels: texts() and withoutMapFile() call mapImageTipText directly with
// world coordinates, while the pointer tests show a window, move the mouse and read the tip's text
// box or the pixels drawn. The rasters are written once into m_dir; init() builds a fresh project,
// registry and GeoData over them for each data row. A viewer is built on raw pointers taken from
// m_f and m_geo, so each test keeps it local and it is gone before cleanup() resets them.
class TstDisplayViewerGeoTip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void withoutMapFile();
    void pointerTips_data();
    void pointerTips();
    void tipReachesTheScreen();

private:
    std::unique_ptr<DisplayViewerGeoWidget> viewer();

    QTemporaryDir m_dir;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<GeoMapTestRegistry> m_registry;
    std::unique_ptr<GeoData> m_geo;
    QStringList m_warnings;
};

void TstDisplayViewerGeoTip::initTestCase()
{
    QString error;
    QVERIFY2(geoMapInitToolkit(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    // 100 × 100 pixels of 40 m over 0..4000 m; the other one 50 × 20 of 10 m from (500, 500).
    QVERIFY(!geoMapWriteValueRaster(m_dir.filePath("values.tif"), 100, 100, 0, 0, 40, true).isEmpty());
    // The last argument is false here, so no value of this raster is set apart as NoData and its
    // pixel 0 must read as "0".
    QVERIFY(!geoMapWriteValueRaster(m_dir.filePath("plain.tif"), 50, 20, 500, 500, 10, false).isEmpty());
    QVERIFY(!geoMapWriteRgbRaster(m_dir.filePath("green.tif")).isEmpty());
    // The sink stays set for the whole run; init() empties the list, so a row sees only its own
    // warnings.
    setGeoDataWarningSink([this](const QString &, const QString &text) { m_warnings << text; });
}

void TstDisplayViewerGeoTip::init()
{
    m_warnings.clear();
    m_f = buildProjectTreeFixture(false);
    m_registry = std::make_unique<GeoMapTestRegistry>();
    // The keys are the tags given as the fourth argument of addGeoData below; both must match for
    // a tag to lead to its file.
    m_registry->paths.insert("valores", m_dir.filePath("values.tif"));
    m_registry->paths.insert("simples", m_dir.filePath("plain.tif"));
    m_registry->paths.insert("verde", m_dir.filePath("green.tif"));
    QString error;
    m_geo = geoMapPrepareProject(m_f.get(), m_registry.get(), m_dir.path(), &error);
    QVERIFY2(m_geo, qPrintable(error));
    // "Valores" is the name the tip shows with the legend off; "valores" is the tag that
    // setGeoDataVisible and mapImageOf take.
    m_geo->addGeoData(1, "Valores", geoMapUtmWkt(), "valores", {}, QString(), 4, "m", QString());
    m_geo->addGeoData(1, "Simples", geoMapUtmWkt(), "simples", {}, QString(), 4, "m", QString());
    m_geo->addGeoData(1, "Verde", geoMapUtmWkt(), "verde", {}, QString(), 4, QString(), QString());
}

void TstDisplayViewerGeoTip::cleanup()
{
    // Reverse order of building: m_geo was made from pointers to the other two.
    m_geo.reset();
    m_registry.reset();
    m_f.reset();
}

std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerGeoTip::viewer()
{
    return std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, m_geo.get(), nullptr,
                                                    QList<PdmSharedWell>{m_f->w1, m_f->w2}, QList<PdmSharedSection>(),
                                                    QVariantMap(), nullptr, nullptr, false);
}

void TstDisplayViewerGeoTip::texts_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    // Pixel (i, j) from the top holds i + 1000 j.
    QTest::newRow("value") << "valores" << 1020.0 << 3900.0 << "2025";
    // Column 1020 / 40 = 25 and row (4000 - 100) / 40 = 97, so the pixel holds 25 + 97000.
    QTest::newRow("value further down") << "valores" << 1020.0 << 100.0 << "97025";
    QTest::newRow("NoData block") << "valores" << 100.0 << 3900.0 << "NoData";
    // x = 4000 would be column 100, one past the last, and is held at 99; y = 3990 is row 0.
    QTest::newRow("right edge") << "valores" << 4000.0 << 3990.0 << "99";
    QTest::newRow("beyond the top right") << "valores" << 4500.0 << 4500.0 << "99";
    // Both indexes are clamped: column 0 and row 99 give 0 + 99000.
    QTest::newRow("beyond the bottom left") << "valores" << -10.0 << -10.0 << "99000";
    QTest::newRow("no NoData value") << "simples" << 505.0 << 695.0 << "0";
    // The raster's top is 500 + 20 * 10 = 700, so the row is (700 - 505) / 10 = 19 and the column
    // (995 - 500) / 10 = 49.
    QTest::newRow("no NoData value, far corner") << "simples" << 995.0 << 505.0 << "19049";
    QTest::newRow("three bands") << "verde" << 2000.0 << 2000.0 << "RGB [40;200;40]";
}

void TstDisplayViewerGeoTip::texts()
{
    QFETCH(QString, tag);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, text);
    auto map = viewer();
    map->setGeoDataVisible(tag, true);
    // Comes before the image is asked for, so a failed load is reported with its own text and not
    // as a null image.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    MapImage *image = map->mapImageOf(tag);
    QVERIFY(image);
    QCOMPARE(mapImageTipText(image, x, y), text);
}

void TstDisplayViewerGeoTip::withoutMapFile()
{
    const MapImage orphan("orfa", GeoDataMapLoaderPtr());
    QCOMPARE(mapImageTipText(&orphan, 0, 0), QStringLiteral("Dado de mapa ausente devido a um erro de reprojeção!"));
    QCOMPARE(mapImageTipText(nullptr, 0, 0), QStringLiteral("Dado de mapa ausente devido a um erro de reprojeção!"));
}

namespace {

// The canvas pixel of a world point of the map (the canvas counts y downwards), from the
// world points of two corners of the area.
QPoint tstCanvasPoint(DisplayViewerGeoWidget *map, double wx, double wy)
{
    SgPlotArea *area = map->geoDisplay()->plotArea();
    SgPainter *painter = map->graphic()->graphic()->painter();
    int dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0;
    area->transformation()->deviceRect(&dx1, &dx2, &dy1, &dy2);
    double ax = 0, bx = 0;
    std::vector<double> ay, by;
    // Fails when a corner is not accepted by the area; (-1, -1) then lies outside the canvas. Of
    // the y values returned, the first is used.
    if (!area->processEvent(dx1, dy1, &ax, &ay, painter) || !area->processEvent(dx2, dy2, &bx, &by, painter))
        return QPoint(-1, -1);
    // Linear between the corners: with device 100..500 over world 0..4000, wx = 1000 gives 100 +
    // 1000 * 400 / 4000 = 200.
    const int dx = qRound(dx1 + (wx - ax) * (dx2 - dx1) / (bx - ax));
    const int dy = qRound(dy1 + (wy - ay.front()) * (dy2 - dy1) / (by.front() - ay.front()));
    int h = 0;
    painter->deviceSize(nullptr, &h);
    // In a canvas 480 high, device row 0 becomes widget row 479.
    return QPoint(dx, h - 1 - dy);
}

// Null when either cast fails, that is, when the manager or its task 1 is of another type.
PdmvTaskGeoTip *tstTip(DisplayViewerGeoWidget *map)
{
    auto *tasks = dynamic_cast<SgtTaskManagerBase *>(map->graphic()->graphic()->taskManager());
    return tasks ? dynamic_cast<PdmvTaskGeoTip *>(tasks->taskFor(1)) : nullptr;
}

// The map shown in a window, the map legend on or off.
PdmvCanvas *tstShow(DisplayViewerGeoWidget *map, bool mapMode)
{
    map->resize(640, 480);
    map->show();
    if (!QTest::qWaitForWindowExposed(map))
        return nullptr;
    map->geoPanel()->mapLegendButton()->setChecked(mapMode);
    auto *canvas = map->findChild<PdmvCanvas *>();
    // Paints at once, so the area is laid out at the new size before tstCanvasPoint asks for its
    // corners.
    canvas->repaint();
    return canvas;
}

} // namespace

void TstDisplayViewerGeoTip::pointerTips_data()
{
    QTest::addColumn<bool>("mapMode");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    // Row (4000 - 3100) / 40 = 22 and column 25 give 22025.
    QTest::newRow("map mode, value") << true << 1020.0 << 3100.0 << "22025";
    QTest::newRow("map mode, NoData") << true << 150.0 << 3850.0 << "NoData";
    // A well's name wins over the map under it.
    QTest::newRow("map mode, well") << true << 1000.0 << 2000.0 << "Poco 1";
    QTest::newRow("legend off, the map's name") << false << 1020.0 << 3100.0 << "Valores";
    QTest::newRow("legend off, well") << false << 3000.0 << 2500.0 << "Poco 2";
}

void TstDisplayViewerGeoTip::pointerTips()
{
    QFETCH(bool, mapMode);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, text);
    auto map = viewer();
    map->setGeoDataVisible("valores", true);
    PdmvCanvas *canvas = tstShow(map.get(), mapMode);
    QVERIFY(canvas);
    PdmvTaskGeoTip *tip = tstTip(map.get());
    QVERIFY(tip);
    QTest::mouseMove(canvas, tstCanvasPoint(map.get(), x, y));
    // The tip may need some turns of the event loop after the move, so this polls instead of
    // checking once.
    QTRY_VERIFY(tip->shown());
    // "Poco 1" and "Poco 2" in the rows stand for whatever names the fixture gave its wells.
    QString expected = text;
    if (text == "Poco 1")
        expected = m_f->w1->name();
    else if (text == "Poco 2")
        expected = m_f->w2->name();
    QCOMPARE(QString::fromStdString(tip->tip()->textBox()->text()), expected);
}

void TstDisplayViewerGeoTip::tipReachesTheScreen()
{
    auto map = viewer();
    PdmvCanvas *canvas = tstShow(map.get(), false);
    QVERIFY(canvas);
    const QPoint at = tstCanvasPoint(map.get(), 1000, 2000);
    // Grabbed before the pointer moves, so that the tip is the expected difference between the two
    // images.
    const QImage before = canvas->grab().toImage();
    PdmvTaskGeoTip *tip = tstTip(map.get());
    QTest::mouseMove(canvas, at);
    QTRY_VERIFY(tip->shown());
    QApplication::processEvents();
    const QImage after = canvas->grab().toImage();
    // The box beside the pointer changes pixels of the window.
    int changed = 0;
    // Compares a window of up to 300 by 120 pixels around the pointer, cut at the image's borders
    // so that pixel() is never asked for a point outside.
    for (int y = qMax(0, at.y() - 60); y < qMin(after.height(), at.y() + 60); ++y)
        for (int x = qMax(0, at.x() - 150); x < qMin(after.width(), at.x() + 150); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    QVERIFY2(changed > 100, qPrintable(QString::number(changed)));
}

QTEST_MAIN(TstDisplayViewerGeoTip)
#include "tst_displayViewerGeoTip.moc"
