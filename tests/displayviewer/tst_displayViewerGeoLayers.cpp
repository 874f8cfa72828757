// GIS layers in the map viewer: a shape file and a raster that GDAL writes here, drawn in legend
// order under the wells, saved in the page state, and followed while the GIS data list removes or
// reloads them, also when a page closes during the reload.
#include "projectTreeFixture.h"
#include "settingsSandbox.h"

#include "geoMapFixture.h"
#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "goldenImage.h"
#include "mapImage.h"
#include "pdmAttributeGroup.h"
#include "pdmuGeoDataCommands.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmSection.h"
#include "pdmCurve.h"
#include "pdmvCanvas.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "sgAxe.h"
#include "pdmvInit.h"
#include "pdmvWellGeoSeries.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgBrush.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QFile>
#include <QMap>
#include <QRectF>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <memory>

namespace {
// The world rectangle the view shows: the axes' extent over the whole canvas, cut by the scroll
// bars (left, top, width, height, y upward).
QRectF tstShownWorld(DisplayViewerGeoWidget *map)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    map->geoDisplay()->hAxe()->limits(&x1, &x2);
    map->geoDisplay()->vAxe()->limits(&y1, &y2);
    const QScrollBar *h = map->scrollCanvas()->horizontalScrollBar();
    const QScrollBar *v = map->scrollCanvas()->verticalScrollBar();
    const double across = h->maximum() + h->pageStep(), up = v->maximum() + v->pageStep();
    return QRectF(x1 + (x2 - x1) * h->value() / across, y2 - (y2 - y1) * v->value() / up,
                  (x2 - x1) * h->pageStep() / across, (y2 - y1) * v->pageStep() / up);
}
} // namespace

class TstDisplayViewerGeoLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawnInLegendOrder_data();
    void drawnInLegendOrder();
    void newDataSetDrawnOnTop();
    void savedAndRestored();
    void gisIdEqualToSectionId();
    void removedRasterLeavesTheMap();
    void pageClosedDuringReload();
    void followsTheStoredStyle();
    void gisDataListGoesFirst();
    void rendered_data();
    void rendered();
    void toggledLayerKeepsTheView_data();
    void toggledLayerKeepsTheView();
    void copyNeverInTheProject_data();
    void copyNeverInTheProject();

private:
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<DisplayViewerGeoWidget> viewer(const QVariantMap &state = QVariantMap());

    QTemporaryDir m_dir;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<GeoMapTestRegistry> m_registry;
    std::unique_ptr<GeoData> m_geo;
    PdmSharedGroupIndexRef m_shapeRef, m_rasterRef;
    QStringList m_warnings;
};

void TstDisplayViewerGeoLayers::initTestCase()
{
    // The map's true scale at the renders' 96 dpi, whatever the user's settings say.
    m_settings = std::make_unique<TestSettingsSandbox>();
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    QString error;
    QVERIFY2(geoMapInitToolkit(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    QVERIFY(!geoMapWriteShape(m_dir.filePath("area.shp")).isEmpty());
    QVERIFY(!geoMapWriteRgbRaster(m_dir.filePath("green.tif")).isEmpty());
    setGeoDataWarningSink([this](const QString &, const QString &text) { m_warnings << text; });
}

void TstDisplayViewerGeoLayers::init()
{
    m_warnings.clear();
    m_f = buildProjectTreeFixture(false);
    m_registry = std::make_unique<GeoMapTestRegistry>();
    m_registry->paths.insert("forma", m_dir.filePath("area.shp"));
    m_registry->paths.insert("mapa", m_dir.filePath("green.tif"));
    QString error;
    m_geo = geoMapPrepareProject(m_f.get(), m_registry.get(), m_dir.path(), &error);
    QVERIFY2(m_geo, qPrintable(error));
    m_shapeRef = m_geo->addGeoData(0, "Forma", geoMapUtmWkt(), "forma", {}, QString(), 3, QString(), QString());
    m_rasterRef = m_geo->addGeoData(1, "Mapa", geoMapUtmWkt(), "mapa", {}, QString(), 4, QString(), QString());
}

void TstDisplayViewerGeoLayers::cleanup()
{
    m_geo.reset();
    m_registry.reset();
    m_f.reset();
}

std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerGeoLayers::viewer(const QVariantMap &state)
{
    return std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, m_geo.get(), nullptr,
                                                    QList<PdmSharedWell>{m_f->w1, m_f->w2},
                                                    QList<PdmSharedSection>(), state, nullptr, nullptr, false);
}

void TstDisplayViewerGeoLayers::drawnInLegendOrder_data()
{
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<bool>("rasterUnder");
    QTest::newRow("shape on top") << QStringList{"forma", "mapa"} << true;
    QTest::newRow("raster moved above") << QStringList{"mapa", "forma"} << false;
}

void TstDisplayViewerGeoLayers::drawnInLegendOrder()
{
    QFETCH(QStringList, legend);
    QFETCH(bool, rasterUnder);
    auto map = viewer();
    QVERIFY(map->geoDisplay());
    map->setGeoDataVisible("forma", true);
    map->setGeoDataVisible("mapa", true);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    const QList<SgSeries *> shape = map->geoSeriesOf("forma");
    MapImage *raster = map->mapImageOf("mapa");
    QCOMPARE(shape.size(), 1);
    QVERIFY(raster);
    map->setLayerOrder(legend);
    QCOMPARE(map->layerOrder(), legend);
    const int shapeAt = geoMapDrawIndex(map.get(), shape.first());
    const int rasterAt = geoMapDrawIndex(map.get(), raster);
    const int wellsAt = geoMapDrawIndex(map.get(), map->wellSeries());
    QVERIFY(shapeAt >= 0 && rasterAt >= 0);
    QCOMPARE(rasterAt < shapeAt, rasterUnder);
    // The wells are drawn over every layer.
    QVERIFY(wellsAt > shapeAt && wellsAt > rasterAt);
}

// A data set added while the page is open (an interpolated map made over a GeoTIFF) goes on top
// of the legend and draws over the layers there before, which keep their order.
void TstDisplayViewerGeoLayers::newDataSetDrawnOnTop()
{
    auto map = viewer();
    map->setGeoDataVisible("forma", true);
    map->setGeoDataVisible("mapa", true);
    map->setLayerOrder({"forma", "mapa"});
    m_registry->paths.insert("novo", m_dir.filePath("green.tif"));
    QVERIFY(m_geo->addGeoData(1, "Interpolado", geoMapUtmWkt(), "novo", {}, QString(), 4, QString(), QString()));
    map->setGeoDataVisible("novo", true);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(map->layerOrder(), (QStringList{"novo", "forma", "mapa"}));
    MapImage *added = map->mapImageOf("novo");
    QVERIFY(added);
    const int addedAt = geoMapDrawIndex(map.get(), added);
    QVERIFY(addedAt > geoMapDrawIndex(map.get(), map->mapImageOf("mapa")));
    QVERIFY(addedAt > geoMapDrawIndex(map.get(), map->geoSeriesOf("forma").first()));
}

void TstDisplayViewerGeoLayers::savedAndRestored()
{
    QVariantMap state;
    {
        auto map = viewer();
        map->setGeoDataVisible("mapa", true);
        map->setGeoDataVisible("forma", true);
        state = map->saveStateAttributes();
    }
    // The GIS data ids, sorted.
    QStringList ids{QStringLiteral("g:%1").arg(m_geo->getIdAt(m_geo->getPosInGeoDataGroupByTag("forma"))),
                    QStringLiteral("g:%1").arg(m_geo->getIdAt(m_geo->getPosInGeoDataGroupByTag("mapa")))};
    ids.sort();
    QCOMPARE(state.value("visibleGeoDataIDList").toString(), ids.join(QLatin1Char(';')));
    auto again = viewer(state);
    QVERIFY(again->isTagShown("forma") && again->isTagShown("mapa"));
    QCOMPARE(again->geoSeriesOf("forma").size(), 1);
    QVERIFY(again->mapImageOf("mapa"));
    // A GIS id that no longer names data gives no layer and no saved id.
    const QString mapa = QStringLiteral("g:%1").arg(m_geo->getIdAt(m_geo->getPosInGeoDataGroupByTag("mapa")));
    m_geo->removeGeoData(m_shapeRef);
    QCOMPARE(again->saveStateAttributes().value("visibleGeoDataIDList").toString(), mapa);
}

// The shape's GIS id is made the id of a shown section: each comes back as what it was.
void TstDisplayViewerGeoLayers::gisIdEqualToSectionId()
{
    const PdmSharedSection section = m_f->dm->createShared(new PdmSection(m_f->root, QStringLiteral("S1")));
    section->setVertexList({PdmSectionVertex(1500, 2200, QStringLiteral("V"), geoMapUtmWkt())});
    m_f->root->addSection(PdmSectionHandle(section));
    QString error;
    const PdmSharedCurveGroup list = PdmQuery::findProjectCurveGroup(m_f->root, m_f->dm, QStringLiteral("geoData"), &error);
    QVERIFY2(list, qPrintable(error));
    auto *ids = qobject_cast<PdmNumericCurve *>(list->curve(QStringLiteral("ID")).data());
    QVERIFY(ids && ids->loadData(nullptr));
    const int shapeRow = m_geo->getPosInGeoDataGroupByTag("forma");
    QVector<double> values;
    for (int i = 0; i < ids->size(); ++i)
        values << (i == shapeRow ? double(section->id().value()) : ids->value(i));
    ids->setData(values);
    QCOMPARE(m_geo->getIdAt(shapeRow), int(section->id().value()));
    const QString sectionTag = DisplayViewerGeoWidget::sectionTag(section->id());
    QVariantMap state;
    {
        auto map = viewer();
        map->setGeoDataVisible("forma", true);
        map->setGeoDataVisible(sectionTag, true);
        state = map->saveStateAttributes();
    }
    const QString id = section->id().toString();
    QCOMPARE(state.value("visibleGeoDataIDList").toString(), QStringLiteral("g:%1;s:%1").arg(id));
    auto again = viewer(state);
    QVERIFY(again->isTagShown("forma"));
    QCOMPARE(again->geoSeriesOf("forma").size(), 1);
    QVERIFY(again->isTagShown(sectionTag));
    QCOMPARE(again->shownSections(), QList<PdmSharedSection>{section});
    // An id written before the kinds were marked is the section's, as it was read then.
    QCOMPARE(again->tagOfSavedId(id), sectionTag);
}

void TstDisplayViewerGeoLayers::removedRasterLeavesTheMap()
{
    auto map = viewer();
    map->resize(400, 300);
    map->setGeoDataVisible("mapa", true);
    MapImage *raster = map->mapImageOf("mapa");
    QVERIFY(raster);
    QVERIFY(geoMapDrawIndex(map.get(), raster) >= 0);
    m_geo->removeGeoData(m_rasterRef);
    QVERIFY(!map->isTagShown("mapa"));
    QVERIFY(!map->mapImageOf("mapa"));
    QVERIFY(!map->layerOrder().contains("mapa"));
    for (const SgPlotArea::Entry &e : map->geoDisplay()->plotArea()->entries())
        QVERIFY(e.object->name() != "Mapa" && e.object->name() != "bounding serie");
    // Drawing afterwards touches only what is left.
    QVERIFY(!map->grab().isNull());
}

void TstDisplayViewerGeoLayers::pageClosedDuringReload()
{
    auto closing = viewer();
    auto staying = viewer();
    for (DisplayViewerGeoWidget *map : {closing.get(), staying.get()}) {
        map->setGeoDataVisible("mapa", true);
        map->setGeoDataVisible("forma", true);
    }
    const GeoDataMapLoaderPtr before = staying->mapImageOf("mapa")->loader();
    // The page closes while the GIS data list reloads the raster it shows.
    connect(m_geo.get(), &GeoData::removeViewerVisibleGeoDataRequested, this, [&closing] { closing.reset(); });
    m_f->root->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(32723)));
    QVERIFY(!closing);
    QVERIFY(staying->isTagShown("mapa"));
    MapImage *after = staying->mapImageOf("mapa");
    QVERIFY(after);
    QVERIFY(after->loader() != before);
    QVERIFY(geoMapDrawIndex(staying.get(), after) >= 0);
    QCOMPARE(staying->geoSeriesOf("forma").size(), 1);
    staying->resize(400, 300);
    QVERIFY(!staying->grab().isNull());
}

void TstDisplayViewerGeoLayers::followsTheStoredStyle()
{
    auto map = viewer();
    map->setGeoDataVisible("forma", true);
    // Inside the polygon, away from the wells and their names.
    const QPoint inside(240, 110);
    const QImage before = geoMapRender(map.get());
    QVERIFY(!before.isNull());
    QVERIFY(before.pixelColor(inside).blue() > before.pixelColor(inside).red());
    std::unique_ptr<SgStyle> red(sgStyleFromLua(m_geo->getDrawingStyleAt(0)));
    QVERIFY(red && red->brush());
    red->brush()->setFgColor(SgColor(255, 0, 0));
    red->brush()->setAlpha(255);
    m_geo->setDrawingStyleAt(0, sgStyleToLua(red.get(), 255));
    QCOMPARE(map->geoSeriesOf("forma").size(), 1);
    const QImage after = geoMapRender(map.get());
    QCOMPARE(after.pixelColor(inside), QColor(255, 0, 0));
}

void TstDisplayViewerGeoLayers::gisDataListGoesFirst()
{
    auto map = viewer();
    map->setGeoDataVisible("forma", true);
    map->setGeoDataVisible("mapa", true);
    QCOMPARE(map->geoSeriesOf("forma").size(), 1);
    // The list deletes the sources the shape series draw: the layers leave the map with it.
    m_geo.reset();
    QVERIFY(map->geoSeriesOf("forma").isEmpty());
    QVERIFY(!map->mapImageOf("mapa"));
    QVERIFY(!map->isTagShown("forma") && !map->isTagShown("mapa"));
    QVERIFY(geoMapDrawIndex(map.get(), map->wellSeries()) >= 0);
    QVERIFY(!geoMapRender(map.get()).isNull());
}

void TstDisplayViewerGeoLayers::rendered_data()
{
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<QString>("golden");
    QTest::newRow("shape over raster") << QStringList{"forma", "mapa"} << QStringLiteral("geoLayers.png");
    QTest::newRow("raster moved above") << QStringList{"mapa", "forma"} << QStringLiteral("geoLayersRasterAbove.png");
}

void TstDisplayViewerGeoLayers::rendered()
{
    QFETCH(QStringList, legend);
    QFETCH(QString, golden);
    auto map = viewer();
    map->setGeoDataVisible("forma", true);
    map->setGeoDataVisible("mapa", true);
    map->setLayerOrder(legend);
    const QImage image = geoMapRender(map.get());
    QVERIFY(!image.isNull());
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/") + golden, &message),
             qPrintable(message));
}

void TstDisplayViewerGeoLayers::toggledLayerKeepsTheView_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<bool>("chosenScale");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("shape ticked") << "forma" << false << false << true;
    QTest::newRow("shape unticked") << "forma" << true << false << true;
    QTest::newRow("raster wider than the map ticked") << "mapa" << false << false << true;
    QTest::newRow("raster unticked") << "mapa" << true << false << true;
    QTest::newRow("after a scale of the box") << "forma" << false << true << true;
    // The map as it opens, fitted to its wells: what is ticked is drawn where it lies.
    QTest::newRow("shape ticked on the fitted map") << "forma" << false << false << false;
    QTest::newRow("raster ticked on the fitted map") << "mapa" << false << false << false;
}

// Ticking or unticking a layer in the legend keeps the scale and the place the user zoomed to;
// the full view afterwards takes in what is shown.
void TstDisplayViewerGeoLayers::toggledLayerKeepsTheView()
{
    QFETCH(QString, tag);
    QFETCH(bool, shownFirst);
    QFETCH(bool, chosenScale);
    QFETCH(bool, zoomed);
    auto map = viewer();
    map->resize(600, 450);
    map->show();
    QVERIFY(QTest::qWaitForWindowExposed(map.get()));
    QCoreApplication::processEvents();
    PdmvGeoTaskZoom *zoom = map->zoomTask();
    QVERIFY(zoom && map->geoPanel());
    if (shownFirst)
        map->geoPanel()->setItemChecked(tag, true);
    QVERIFY(map->isTagShown(tag) == shownFirst);
    const int fitted = zoom->scale();
    if (!zoomed) {
        QVERIFY(zoom->fitted());
    } else if (chosenScale) {
        zoom->setScale(fitted / 3);
    } else {
        zoom->wheelZoomIn(map->geoDisplay()->plotArea(), true, true);
        zoom->wheelZoomIn(map->geoDisplay()->plotArea(), true, true);
    }
    if (zoomed) {
        // Scrolled away from the corner where the bars have a range (the map is wider than high).
        QVERIFY(map->scrollCanvas()->horizontalScrollBar()->maximum() > 0);
        for (QScrollBar *bar : {map->scrollCanvas()->horizontalScrollBar(), map->scrollCanvas()->verticalScrollBar()})
            bar->setValue(bar->maximum() / 3);
    }
    QCoreApplication::processEvents();
    const int scale = zoom->scale();
    QVERIFY(!zoomed || scale < fitted);
    const QRectF before = tstShownWorld(map.get());
    map->geoPanel()->setItemChecked(tag, !shownFirst);
    QCoreApplication::processEvents();
    QCOMPARE(map->isTagShown(tag), !shownFirst);
    QCOMPARE(zoom->scale(), scale);
    const QRectF after = tstShownWorld(map.get());
    // Within two pixels at 1:N, 96 dpi; on the fitted map, within the scroll bars that come.
    const double slack = 2 * scale * 0.0254 / 96;
    const auto near = [&](double a, double b) {
        return std::fabs(a - b) <= (zoomed ? slack : slack + 0.05 * std::max(before.width(), before.height()));
    };
    const QString text = QStringLiteral("before %1 %2 %3 %4, after %5 %6 %7 %8")
                             .arg(before.left()).arg(before.top()).arg(before.width()).arg(before.height())
                             .arg(after.left()).arg(after.top()).arg(after.width()).arg(after.height());
    QVERIFY2(near(before.left(), after.left()) && near(before.top(), after.top())
                 && near(before.right(), after.right()) && near(before.bottom(), after.bottom()),
             qPrintable(text));
    // The full view is the whole map again, at the scale of what is shown now.
    zoom->fullExtent();
    QVERIFY(zoom->fitted());
    QCOMPARE(map->scrollCanvas()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(map->scrollCanvas()->verticalScrollBar()->maximum(), 0);
}

void TstDisplayViewerGeoLayers::copyNeverInTheProject_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("reprojected");
    QTest::newRow("grid coloured, project writable") << false << false;
    QTest::newRow("grid coloured, project read-only") << true << false;
    QTest::newRow("map reprojected, project writable") << false << true;
    QTest::newRow("map reprojected, project read-only") << true << true;
}

// A map shown from a coloured or reprojected copy: the copy goes to the user's cache folder, never
// into the project's folders (a project opened read-only has no place for it: the map came back
// unticked with GDAL's "Read-only file system"), and goes with the data set.
void TstDisplayViewerGeoLayers::copyNeverInTheProject()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, reprojected);
    // A folder that cannot be written whoever runs the test: one under a file.
    QFile blocker(m_dir.filePath("somente-leitura"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString projectFolder = readOnly ? blocker.fileName() + "/GeoData" : m_dir.filePath("projeto/GeoData");
    QVERIFY(readOnly || QDir().mkpath(projectFolder));
    QString error;
    m_geo = geoMapPrepareProject(m_f.get(), m_registry.get(), projectFolder, &error);
    QVERIFY2(m_geo, qPrintable(error));
    QVERIFY(!geoMapWriteValueRaster(m_dir.filePath("grade.tif"), 50, 50, 0, 0, 80, true).isEmpty());
    m_registry->paths.insert("grade", m_dir.filePath(reprojected ? "green.tif" : "grade.tif"));
    // The map in WGS 84's zone 23S, drawn in the project's SIRGAS 2000 one.
    const QString wkt = reprojected ? spatialReferenceToWkt(spatialReferenceFromEpsg(32723)) : geoMapUtmWkt();
    const PdmSharedGroupIndexRef ref = m_geo->addGeoData(1, "Grade", wkt, "grade", {}, QString(), 4, QString(), QString());
    QVERIFY(ref);
    const QDir cache(GeoDataMapLoader::cacheFolder());
    const QStringList cachedBefore = cache.entryList(QDir::Files);
    auto map = viewer();
    map->geoPanel()->itemOfTag("grade")->setCheckState(Qt::Checked);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QVERIFY(map->isTagShown("grade"));
    MapImage *image = map->mapImageOf("grade");
    QVERIFY(image && image->loader());
    QCOMPARE(image->loader()->reprojected(), reprojected);
    const QString copy = image->loader()->displayedPath();
    QVERIFY(copy != image->loader()->sourcePath());
    QCOMPARE(QFileInfo(copy).absolutePath(), cache.absolutePath());
    QVERIFY(QFile::exists(copy));
    QVERIFY(readOnly ? !QFileInfo::exists(projectFolder) : QDir(projectFolder).entryList(QDir::Files).isEmpty());
    map.reset();
    m_geo->removeGeoData(ref);
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(cache.entryList(QDir::Files), cachedBefore);
}

QTEST_MAIN(TstDisplayViewerGeoLayers)
#include "tst_displayViewerGeoLayers.moc"
