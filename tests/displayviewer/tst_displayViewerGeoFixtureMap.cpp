// The fixture map rendered at DPI 96 and kept as goldens: 50 classified wells, two sections,
// a shape file and a raster that GDAL writes here, first with the shape over the raster, then
// with the raster moved above the shape through the legend.
#include "projectTreeFixture.h"

#include "geoMapFixture.h"

#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "goldenImage.h"
#include "mapImage.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "sgSeries.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class TstDisplayViewerGeoFixtureMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rendered_data();
    void rendered();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<GeoMapTestRegistry> m_registry;
    std::unique_ptr<GeoData> m_geo;
    QList<PdmSharedWell> m_wells;
    QList<PdmSharedSection> m_sections;
    QStringList m_warnings;
};

void TstDisplayViewerGeoFixtureMap::initTestCase()
{
    QString error;
    QVERIFY2(geoMapInitToolkit(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    QVERIFY(geoMapWriteFixtureFiles(m_dir.path()));
    setGeoDataWarningSink([this](const QString &, const QString &text) { m_warnings << text; });
}

void TstDisplayViewerGeoFixtureMap::init()
{
    m_warnings.clear();
    m_f = buildProjectTreeFixture(false);
    m_registry = std::make_unique<GeoMapTestRegistry>();
    QString error;
    m_geo = geoMapPrepareProject(m_f.get(), m_registry.get(), m_dir.path(), &error);
    QVERIFY2(m_geo, qPrintable(error));
    geoMapAddFixtureData(m_geo.get(), m_registry.get(), m_dir.path());
    geoMapBuildFixture(m_f.get(), &m_wells, &m_sections);
}

void TstDisplayViewerGeoFixtureMap::cleanup()
{
    m_sections.clear();
    m_wells.clear();
    m_geo.reset();
    m_registry.reset();
    m_f.reset();
}

void TstDisplayViewerGeoFixtureMap::rendered_data()
{
    QTest::addColumn<bool>("rasterAbove");
    QTest::addColumn<QString>("golden");
    QTest::newRow("shape over raster") << false << QStringLiteral("geoFixture.png");
    QTest::newRow("raster moved above") << true << QStringLiteral("geoFixtureRasterAbove.png");
}

void TstDisplayViewerGeoFixtureMap::rendered()
{
    QFETCH(bool, rasterAbove);
    QFETCH(QString, golden);
    auto map = std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, m_geo.get(), nullptr, m_wells, m_sections,
                                                        QVariantMap(), nullptr, nullptr, false);
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QVERIFY(panel);
    panel->setItemChecked("forma", true);
    panel->setItemChecked("valores", true);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(panel->tags().mid(0, 2), (QStringList{"forma", "valores"}));
    // The sections' lines over the layers, so that the picture shows them.
    const QStringList lines{DisplayViewerGeoWidget::sectionTag(m_sections.at(0)->id()),
                            DisplayViewerGeoWidget::sectionTag(m_sections.at(1)->id())};
    map->setLayerOrder(lines);
    QCOMPARE(panel->tags(), (lines + QStringList{"forma", "valores"}));
    if (rasterAbove) {
        // Through the legend: the raster's row up, told when the order timer runs out.
        panel->list()->clearSelection();
        panel->itemOfTag("valores")->setSelected(true);
        // The panel's own half second is tested with the panel; here the picture is.
        panel->rowChangeTimer()->setInterval(50);
        QTest::mouseClick(panel->upButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(map->mapImageOf("valores")->level(), -2, 60000);
    }
    QCOMPARE(map->mapImageOf("valores")->level() > map->geoSeriesOf("forma").first()->level(), rasterAbove);
    const QImage image = geoMapRender(map.get(), QSize(640, 480));
    QVERIFY(!image.isNull());
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/") + golden, &message),
             qPrintable(message));
}

QTEST_MAIN(TstDisplayViewerGeoFixtureMap)
#include "tst_displayViewerGeoFixtureMap.moc"
