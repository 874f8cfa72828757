// The saved state of the map viewer: the canvas, scroll place, scale, fitted flag and scale
// polygon (kept as doubles, also in degrees), the shown sections and their order and the compass
// rose come back; missing ids are counted in one warning; damaged values or bytes leave the new
// map's view.
#include "projectTreeFixture.h"

#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "modalAnswerer.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvInit.h"
#include "pdmvScaleComboBox.h"
#include "pdmvScrollCanvas.h"
#include "settingsSandbox.h"
#include "sgAxe.h"
#include "sgPlotArea.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QBuffer>
#include <QComboBox>
#include <QDataStream>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// Makes a section with one vertex, bound to the well and at its place, and adds it to the project.
// makeViewer passes an empty section list, so the viewer finds these sections only through the
// project: call this before making the viewer. The well's position and projection are read now, so
// the wells must already be placed.
PdmSharedSection tstStateSection(ProjectTreeFixture *f, const QString &name, const PdmSharedWell &well)
{
    const PdmSharedSection section = f->dm->createShared(new PdmSection(f->root, name));
    section->setVertexList(
        {PdmSectionVertex(well->x(), well->y(), well->name(), well->projection(), PdmWellHandle(well))});
    f->root->addSection(PdmSectionHandle(section));
    return section;
}

// Together with tstStateOf, carries a state through bytes, so that a value which does not survive
// QDataStream shows up in the comparison.
QByteArray tstStateBytes(const QVariantMap &state)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must be the same version as in tstStateOf, since the encoding of a QVariant depends on it.
    out.setVersion(QDataStream::Qt_4_8);
    out << state;
    return bytes;
}

// The stream's status is not looked at: cut bytes give whatever was read up to the cut, and no
// bytes give an empty map. truncatedBytes counts on this.
QVariantMap tstStateOf(const QByteArray &bytes)
{
    QVariantMap state;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    in >> state;
    return state;
}
} // namespace

// The pattern is to change one viewer, take saveStateAttributes from it, destroy it, and build
// another from that map on the same project. The first viewer lives in an inner scope, so only the
// saved map and copied values pass to the second. The project itself is new for each test.
class TstDisplayViewerGeoState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void restoredWholeMapHasNoScrollBars();
    void missingIdsWarnOnce();
    void damagedValuesKeepTheNewView_data();
    void damagedValuesKeepTheNewView();
    void truncatedBytes();

private:
    std::unique_ptr<DisplayViewerGeoWidget> makeViewer(const QVariantMap &state, bool shown = true);
    void placeWells(bool geographic);

    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerGeoState::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    // Written before the first viewer is made, so the viewer that saves a state and the one that
    // restores it work from the same value.
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    SglInit();
}

void TstDisplayViewerGeoState::init()
{
    m_f = buildProjectTreeFixture(false);
    // UTM is the default; the geographic row of roundTrip places the wells again before it makes
    // its sections.
    placeWells(false);
}

void TstDisplayViewerGeoState::cleanup()
{
    m_f.reset();
}

// Either EPSG 4326, in degrees, or EPSG 31983, in metres. The project and both wells change
// together, so coordinates and projection always agree.
void TstDisplayViewerGeoState::placeWells(bool geographic)
{
    const QString wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(geographic ? 4326 : 31983));
    m_f->root->setProjection(wkt);
    m_f->w1->setProjection(wkt);
    m_f->w2->setProjection(wkt);
    // Fractional degrees: the polygon's limits are no whole numbers.
    m_f->w1->setPos(geographic ? -43.27 : 500000, geographic ? -22.95 : 7400000);
    m_f->w2->setPos(geographic ? -43.11 : 510000, geographic ? -22.87 : 7406000);
}

// The state goes in through the constructor, so its warnings appear there, before any show. With
// shown false the viewer has had no layout and the test chooses the first size itself; with shown
// true the result is null if the window is not exposed in time.
std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerGeoState::makeViewer(const QVariantMap &state, bool shown)
{
    auto viewer = std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, nullptr, nullptr,
                                                           QList<PdmSharedWell>{m_f->w1, m_f->w2},
                                                           QList<PdmSharedSection>(), state, nullptr, nullptr, false);
    if (!shown)
        return viewer;
    viewer->resize(600, 450);
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return viewer;
}

void TstDisplayViewerGeoState::roundTrip_data()
{
    QTest::addColumn<bool>("geographic");
    QTest::newRow("UTM") << false;
    QTest::newRow("geographic") << true;
}

void TstDisplayViewerGeoState::roundTrip()
{
    QFETCH(bool, geographic);
    // Before the sections, because tstStateSection copies the wells' coordinates.
    placeWells(geographic);
    const PdmSharedSection a = tstStateSection(m_f.get(), QStringLiteral("SA"), m_f->w1);
    const PdmSharedSection b = tstStateSection(m_f.get(), QStringLiteral("SB"), m_f->w2);
    const QString tagA = DisplayViewerGeoWidget::sectionTag(a->id());
    const QString tagB = DisplayViewerGeoWidget::sectionTag(b->id());
    QVariantMap state;
    int scale = 0, width = 0, height = 0;
    PdmvGeoZoomArea area;
    {
        auto viewer = makeViewer(QVariantMap());
        QVERIFY(viewer);
        viewer->setGeoDataVisible(tagA, true);
        viewer->setGeoDataVisible(tagB, true);
        // The opposite order to the one in which they were made visible: the visible list must
        // read A, B and the order list B, A, so mixing up the two keys would be noticed.
        viewer->setLayerOrder({tagB, tagA});
        SgPlotArea *plot = viewer->geoDisplay()->plotArea();
        // Two steps in, so that the canvas outgrows the window. That gives the scroll bars a range
        // to be tested and makes the map no longer fitted.
        viewer->zoomTask()->wheelZoomIn(plot, true, true);
        viewer->zoomTask()->wheelZoomIn(plot, true, true);
        QScrollBar *h = viewer->scrollCanvas()->horizontalScrollBar();
        QScrollBar *v = viewer->scrollCanvas()->verticalScrollBar();
        // A third across and a quarter down: different fractions, so swapped axes would show.
        h->setValue(h->maximum() / 3);
        v->setValue(v->maximum() / 4);
        // Three different numbers, so that a value restored into the wrong property is seen.
        viewer->geoDisplay()->compassRose()->setPosition(1);
        viewer->geoDisplay()->compassRose()->setFactor(50);
        viewer->geoDisplay()->compassRose()->setImage(2);
        scale = viewer->zoomTask()->scale();
        width = viewer->scrollCanvas()->virtualWidth();
        height = viewer->scrollCanvas()->virtualHeight();
        QVERIFY(viewer->zoomTask()->zoomAreaBounds());
        // Copied by value, since the bounds belong to a viewer that is gone at the end of this
        // scope.
        area = *viewer->zoomTask()->zoomAreaBounds();
        state = viewer->saveStateAttributes();
    }
    // Guards the test itself: with a canvas no larger than the window there would be no scroll
    // place to restore.
    QVERIFY(width > 600 && height > 450);
    QCOMPARE(state.value("mapScale").toInt(), scale);
    QCOMPARE(state.value("mapExtent").toBool(), false);
    QCOMPARE(state.value("visibleGeoDataIDList").toString(),
             QStringList({"s:" + a->id().toString(), "s:" + b->id().toString()}).join(';'));
    // Every legend row, top first: the two moved ones above the project's others.
    QVERIFY2(state.value("panelOrderIDList").toString().startsWith("s:" + b->id().toString() + ";s:" + a->id().toString() + ";"),
             qPrintable(state.value("panelOrderIDList").toString()));
    // One entry for every section of the project, the hidden ones included, unlike the visible
    // list.
    QCOMPARE(state.value("panelOrderIDList").toString().split(';').size(), m_f->root->sections().size());
    // With whole-number limits, a state that dropped the decimals would still pass the comparisons
    // below.
    if (geographic)
        QVERIFY2(area.minX != std::trunc(area.minX), "the extent in degrees has fractions");
    // Through the bytes the page keeps.
    auto viewer = makeViewer(tstStateOf(tstStateBytes(state)));
    QVERIFY(viewer);
    QCOMPARE(viewer->zoomTask()->scale(), scale);
    QCOMPARE(viewer->scaleBox()->comboBox()->currentText(), PdmvScaleComboBox::scaleText(scale));
    QVERIFY(!viewer->zoomTask()->fitted());
    QCOMPARE(viewer->scrollCanvas()->virtualWidth(), width);
    QCOMPARE(viewer->scrollCanvas()->virtualHeight(), height);
    // The same place, as fractions of the scroll range (within a pixel or two of it).
    const double savedH = state.value("horizontalOffset").toDouble(), savedV = state.value("verticalOffset").toDouble();
    // About 0.33 and 0.25 are expected. The lower limits make sure that the comparison is not
    // between two zeros.
    QVERIFY(savedH > 0.2 && savedV > 0.1);
    // A scroll bar stands on whole pixels, so the fraction comes back rounded: over a range of 400
    // pixels, 0.005 is 2 pixels.
    QVERIFY2(std::fabs(viewer->scrollCanvas()->horizontalPosition() - savedH) < 0.005,
             qPrintable(QString::number(viewer->scrollCanvas()->horizontalPosition())));
    QVERIFY(std::fabs(viewer->scrollCanvas()->verticalPosition() - savedV) < 0.005);
    // The bar itself must have moved, not just the fraction the canvas reports.
    QVERIFY(viewer->scrollCanvas()->horizontalScrollBar()->value() > 0);
    QVERIFY(viewer->zoomTask()->zoomAreaBounds());
    // The same extent, to the last bit.
    QCOMPARE(viewer->zoomTask()->zoomAreaBounds()->minX, area.minX);
    QCOMPARE(viewer->zoomTask()->zoomAreaBounds()->maxX, area.maxX);
    QCOMPARE(viewer->zoomTask()->zoomAreaBounds()->minY, area.minY);
    QCOMPARE(viewer->zoomTask()->zoomAreaBounds()->maxY, area.maxY);
    double x1 = 0, x2 = 0;
    // The restored extent must also reach the axis the map is drawn with, not only the zoom task.
    viewer->geoDisplay()->hAxe()->limits(&x1, &x2);
    QCOMPARE(x1, area.minX);
    QCOMPARE(x2, area.maxX);
    QVERIFY(viewer->isTagShown(tagA) && viewer->isTagShown(tagB));
    QCOMPARE(viewer->layerOrder(), (QStringList{tagB, tagA}));
    QCOMPARE(viewer->geoDisplay()->compassRose()->position(), 1);
    QCOMPARE(viewer->geoDisplay()->compassRose()->factor(), 50);
    QCOMPARE(viewer->geoDisplay()->compassRose()->imageKey(), 2);
    // Saved again: the same, the scroll fractions as near as above.
    QVariantMap again = viewer->saveStateAttributes();
    // Works on copies: take() removes the two scroll fractions from both maps, which leaves the
    // rest to be compared exactly.
    QVariantMap first = state;
    for (const char *key : {"horizontalOffset", "verticalOffset"}) {
        QVERIFY(std::fabs(again.take(QLatin1String(key)).toDouble() - first.take(QLatin1String(key)).toDouble()) < 0.005);
    }
    QCOMPARE(again, first);
}

// The whole map saved in a window of the same size comes back without scroll bars, also after
// a smaller first show gave it some.
void TstDisplayViewerGeoState::restoredWholeMapHasNoScrollBars()
{
    QVariantMap state;
    {
        auto viewer = makeViewer(QVariantMap());
        QVERIFY(viewer);
        // A maximum of 0 means there is nothing to scroll, so the new map fits its window.
        QCOMPARE(viewer->scrollCanvas()->horizontalScrollBar()->maximum(), 0);
        state = viewer->saveStateAttributes();
    }
    // If the size were not saved, the second viewer would work out its own and the test would pass
    // without restoring anything.
    QVERIFY(state.contains("virtualCanvasWidth"));
    // Shown small first, as a page laid out before its window: the bars come.
    auto viewer = makeViewer(state, false);
    // The canvas saved for 600 by 450 is larger than this window, so bars have to appear.
    viewer->resize(300, 250);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    QCoreApplication::processEvents();
    QVERIFY(viewer->scrollCanvas()->horizontalScrollBar()->maximum() > 0);
    viewer->resize(600, 450);
    QCoreApplication::processEvents();
    // At the old size the canvas fits again, so the range must fall back to 0 and not stay as the
    // small show left it.
    QCOMPARE(viewer->scrollCanvas()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(viewer->scrollCanvas()->verticalScrollBar()->maximum(), 0);
    // Neither the small first show nor the resize may work out a new scale.
    QCOMPARE(viewer->zoomTask()->scale(), state.value("mapScale").toInt());
}

// Ids that name nothing of the project are skipped and counted in one warning.
void TstDisplayViewerGeoState::missingIdsWarnOnce()
{
    const PdmSharedSection a = tstStateSection(m_f.get(), QStringLiteral("SA"), m_f->w1);
    const PdmSharedSection b = tstStateSection(m_f.get(), QStringLiteral("SB"), m_f->w2);
    QVariantMap state;
    // Three kinds of entry: a known id with its "s:", an unknown one, and a known one without the
    // prefix, which must still be taken for a section.
    state.insert("visibleGeoDataIDList", "s:" + a->id().toString() + ";s:999999;" + b->id().toString());
    // The unknown id stands in both lists, yet the warning below must count it once.
    state.insert("panelOrderIDList", "s:999999;s:" + b->id().toString());
    // Made before the viewer, because the warning is raised while the viewer is being constructed.
    ModalAnswerer answers;
    auto viewer = makeViewer(state, false);
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Aviso")});
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Dados geográficos (quantidade: 1) não foram encontrados no "
                                                       "estado atual do projeto e não serão exibidos.")});
    QVERIFY(viewer->isTagShown(DisplayViewerGeoWidget::sectionTag(a->id())));
    QVERIFY(viewer->isTagShown(DisplayViewerGeoWidget::sectionTag(b->id())));
    // The known id goes to the top of the order; the others keep theirs below.
    QCOMPARE(viewer->layerOrder().first(), DisplayViewerGeoWidget::sectionTag(b->id()));
}

// A row replaces the value of one key. An invalid QVariant stands for a key that is missing
// altogether.
void TstDisplayViewerGeoState::damagedValuesKeepTheNewView_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("height no number") << "virtualCanvasHeight" << QVariant("alto");
    QTest::newRow("height missing") << "virtualCanvasHeight" << QVariant();
    QTest::newRow("negative width") << "virtualCanvasWidth" << QVariant(-5);
    // 1e12 is a valid double but far above the largest 32-bit int, 2147483647.
    QTest::newRow("huge width") << "virtualCanvasWidth" << QVariant(1e12);
    // Comparisons with NaN are false, so a test such as "less than the minimum" does not catch it.
    QTest::newRow("scale NaN") << "mapScale" << QVariant(std::nan(""));
    QTest::newRow("scale 0") << "mapScale" << QVariant(0);
    // The wrong type, although the text in the list reads as a number.
    QTest::newRow("offset a list") << "verticalOffset" << QVariant(QStringList{"1"});
}

// One damaged canvas value: the canvas and the zoom keep what the new map computed.
void TstDisplayViewerGeoState::damagedValuesKeepTheNewView()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // What a new map works out for itself at this size, the values expected at the end.
    QVariantMap fresh;
    {
        auto viewer = makeViewer(QVariantMap());
        QVERIFY(viewer);
        fresh = viewer->saveStateAttributes();
    }
    QVariantMap state;
    {
        auto viewer = makeViewer(QVariantMap());
        QVERIFY(viewer);
        // Zoomed, so that the saved scale and canvas differ from the new map's. Without this, a
        // viewer that wrongly used the undamaged values would still pass.
        viewer->zoomTask()->wheelZoomIn(viewer->geoDisplay()->plotArea(), true, true);
        state = viewer->saveStateAttributes();
    }
    if (value.isValid())
        state.insert(key, value);
    else
        state.remove(key);
    // Without the polygon, so that the view is the new map's whole.
    for (const char *k : {"xMin_scaleSerie", "xMax_scaleSerie", "yMin_scaleSerie", "yMax_scaleSerie"})
        state.remove(QLatin1String(k));
    auto viewer = makeViewer(state);
    QVERIFY(viewer);
    // Only one key was damaged, but scale, width and height must all be the new map's: with a bad
    // height, for example, the good width and scale are dropped as well.
    QCOMPARE(viewer->zoomTask()->scale(), fresh.value("mapScale").toInt());
    QVERIFY(viewer->zoomTask()->fitted());
    QCOMPARE(viewer->scrollCanvas()->virtualWidth(), fresh.value("virtualCanvasWidth").toInt());
    QCOMPARE(viewer->scrollCanvas()->virtualHeight(), fresh.value("virtualCanvasHeight").toInt());
}

// A state cut anywhere reads into whatever the stream gives, and the viewer takes it safely.
void TstDisplayViewerGeoState::truncatedBytes()
{
    const PdmSharedSection a = tstStateSection(m_f.get(), QStringLiteral("SA"), m_f->w1);
    QVariantMap state;
    {
        auto viewer = makeViewer(QVariantMap(), false);
        viewer->setGeoDataVisible(DisplayViewerGeoWidget::sectionTag(a->id()), true);
        state = viewer->saveStateAttributes();
    }
    const QByteArray bytes = tstStateBytes(state);
    // More than 40 bytes gives at least six cuts below: 0, 7, 14, 21, 28 and 35.
    QVERIFY(bytes.size() > 40);
    // Starts with no bytes at all and never reaches the full length. As 7 has no common factor
    // with 4, the cuts fall at changing places within the 4-byte fields of the stream.
    for (int length = 0; length < bytes.size(); length += 7) {
        // A new one for each cut, to answer the warning if the bytes that survive name an id the
        // project lacks; an open modal box would stop the loop.
        ModalAnswerer answers;
        auto viewer = makeViewer(tstStateOf(bytes.left(length)), false);
        QVERIFY(viewer->geoDisplay());
        // A damaged page may lose its settings, never its map.
        QVERIFY(viewer->geoDisplay()->compassRose()->position() >= 0);
        // A half-read state may give any scale that is not negative; which one is left open, since
        // it depends on the keys that came before the cut.
        QVERIFY(viewer->zoomTask()->scale() >= 0);
    }
}

// This file has its own main, so it is built as a separate program from the section test.
QTEST_MAIN(TstDisplayViewerGeoState)
#include "tst_displayViewerGeoState.moc"
