// What a map page shows is what its state writes: each change a user makes (a legend row moved,
// a data set added while the page is open, a layer hidden, a zoom, a scroll, the compass rose)
// is saved, restored into a new window, and gives the same state and the same picture.
#include "pageStateDiff.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"

#include "geoMapFixture.h"
#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "modalAnswerer.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvScrollCanvas.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

class TstDisplayViewerMapPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userChangeComesBack_data();
    void userChangeComesBack();

private:
    std::unique_ptr<DisplayViewerGeoWidget> viewer(const QVariantMap &state = QVariantMap());
    // The legend row of the tag selected, then the up or down button pressed.
    void moveRow(DisplayViewerGeoWidget *map, const QString &tag, bool up);

    std::unique_ptr<TestSettingsSandbox> m_settings;
    QTemporaryDir m_dir;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<GeoMapTestRegistry> m_registry;
    std::unique_ptr<GeoData> m_geo;
};

void TstDisplayViewerMapPageState::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    QString error;
    QVERIFY2(geoMapInitToolkit(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    QVERIFY(!geoMapWriteShape(m_dir.filePath("area.shp")).isEmpty());
    QVERIFY(!geoMapWriteShape(m_dir.filePath("small.shp"), "POLYGON ((900 1800,2000 1800,2000 2600,900 1800))")
                 .isEmpty());
    QVERIFY(!geoMapWriteRgbRaster(m_dir.filePath("green.tif")).isEmpty());
}

void TstDisplayViewerMapPageState::init()
{
    m_f = buildProjectTreeFixture(false);
    m_registry = std::make_unique<GeoMapTestRegistry>();
    m_registry->paths.insert("forma", m_dir.filePath("area.shp"));
    m_registry->paths.insert("mapa", m_dir.filePath("green.tif"));
    m_registry->paths.insert("miolo", m_dir.filePath("small.shp"));
    QString error;
    m_geo = geoMapPrepareProject(m_f.get(), m_registry.get(), m_dir.path(), &error);
    QVERIFY2(m_geo, qPrintable(error));
    QVERIFY(m_geo->addGeoData(0, "Forma", geoMapUtmWkt(), "forma", {}, QString(), 3, QString(), QString()));
    QVERIFY(m_geo->addGeoData(1, "Mapa", geoMapUtmWkt(), "mapa", {}, QString(), 4, QString(), QString()));
}

void TstDisplayViewerMapPageState::cleanup()
{
    m_geo.reset();
    m_registry.reset();
    m_f.reset();
}

std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerMapPageState::viewer(const QVariantMap &state)
{
    return std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, m_geo.get(), nullptr,
                                                    QList<PdmSharedWell>{m_f->w1, m_f->w2},
                                                    QList<PdmSharedSection>(), state, nullptr, nullptr, false);
}

void TstDisplayViewerMapPageState::moveRow(DisplayViewerGeoWidget *map, const QString &tag, bool up)
{
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    panel->list()->clearSelection();
    panel->itemOfTag(tag)->setSelected(true);
    // The panel's own half second is tested with the panel; here the state is.
    panel->rowChangeTimer()->setInterval(50);
    QTest::mouseClick(up ? panel->upButton() : panel->downButton(), Qt::LeftButton);
    // The drawing order follows when the user stops pressing.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->rowChangeTimer()->isActive(), 60000);
}

void TstDisplayViewerMapPageState::userChangeComesBack_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("legend row moved up") << "up";
    QTest::newRow("legend row moved down") << "down";
    QTest::newRow("data set added while open") << "added";
    QTest::newRow("data set added, then moved down") << "added down";
    QTest::newRow("layer hidden") << "hidden";
    QTest::newRow("zoomed") << "zoom";
    QTest::newRow("zoomed and scrolled") << "scroll";
    QTest::newRow("compass rose moved and resized") << "rose";
}

// The change made the way a user makes it; the page saved, opened anew at the same size: the
// same state, legend, drawing order and picture.
void TstDisplayViewerMapPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    ModalAnswerer answers;
    auto map = viewer();
    QVERIFY(map->geoDisplay() && map->geoPanel());
    // Shown at the render's size first, so that zoom and scroll act on the real view.
    QVERIFY(!geoMapRender(map.get()).isNull());
    for (const char *tag : {"forma", "mapa"})
        map->geoPanel()->itemOfTag(QLatin1String(tag))->setCheckState(Qt::Checked);
    QCOMPARE(map->layerOrder(), (QStringList{"forma", "mapa"}));
    if (change == "up") {
        moveRow(map.get(), "mapa", true);
        QCOMPARE(map->layerOrder(), (QStringList{"mapa", "forma"}));
    } else if (change == "down") {
        moveRow(map.get(), "forma", false);
        QCOMPARE(map->layerOrder(), (QStringList{"mapa", "forma"}));
    } else if (change.startsWith("added")) {
        QVERIFY(m_geo->addGeoData(0, "Miolo", geoMapUtmWkt(), "miolo", {}, QString(), 3, QString(), QString()));
        map->geoPanel()->itemOfTag("miolo")->setCheckState(Qt::Checked);
        QCOMPARE(map->layerOrder(), (QStringList{"miolo", "forma", "mapa"}));
        if (change.endsWith("down")) {
            moveRow(map.get(), "miolo", false);
            QCOMPARE(map->layerOrder(), (QStringList{"forma", "miolo", "mapa"}));
        }
    } else if (change == "hidden") {
        map->geoPanel()->itemOfTag("forma")->setCheckState(Qt::Unchecked);
        QCOMPARE(map->layerOrder(), QStringList{"mapa"});
    } else if (change == "zoom" || change == "scroll") {
        map->zoomTask()->wheelZoomIn(map->geoDisplay()->plotArea(), true, true);
        map->zoomTask()->wheelZoomIn(map->geoDisplay()->plotArea(), true, true);
        if (change == "scroll") {
            QScrollBar *h = map->scrollCanvas()->horizontalScrollBar();
            QVERIFY(h->maximum() > 0);
            h->setValue(h->maximum() / 3);
            QScrollBar *v = map->scrollCanvas()->verticalScrollBar();
            v->setValue(v->maximum() / 2);
        }
    } else if (change == "rose") {
        map->geoDisplay()->compassRose()->setPosition(2);
        map->geoDisplay()->compassRose()->setFactor(60);
    }
    QCoreApplication::processEvents();
    const QStringList legend = map->geoPanel()->tags();
    const QStringList order = map->layerOrder();
    const QImage picture = geoMapRender(map.get());
    const QVariantMap state = map->saveStateAttributes();
    map.reset();

    auto again = viewer(state);
    QVERIFY(again->geoDisplay());
    const QImage restored = geoMapRender(again.get());
    QCOMPARE(again->geoPanel()->tags(), legend);
    QCOMPARE(again->layerOrder(), order);
    // To the last bit, the scroll place too (a restore at the passing sizes of a page laid out
    // before its window moved it by a pixel).
    QCOMPARE(again->saveStateAttributes(), state);
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, restored, QString());
    QVERIFY2(samePicture, "the reopened page draws another picture");
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerMapPageState)
#include "tst_displayViewerMapPageState.moc"
