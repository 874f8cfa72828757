// The map viewer at true scale: N from the extent and the view at 96 dpi, the metres a pixel
// shows, a larger window showing more map at the same N, the zoom steps, the scale box and
// full view, for a UTM and a geographic project.
#include "projectTreeFixture.h"

#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScaleComboBox.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvCanvas.h"
#include "settingsSandbox.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgInteractionMode.h"
#include "sgtDefaultZoomStack.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <memory>

namespace {

struct GeoZoomCase
{
    bool geographic = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Ground metres of a world length along x or y.
double tstGround(double world, bool geographic)
{
    return geographic ? PdmvGeoTaskZoom::degreesToMetres(world) : std::fabs(world);
}

// Ground metres one pixel of the plot area shows, across and up.
void tstMetresPerPixel(DisplayViewerGeoWidget *viewer, bool geographic, double *across, double *up)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    viewer->geoDisplay()->hAxe()->limits(&x1, &x2);
    viewer->geoDisplay()->vAxe()->limits(&y1, &y2);
    SgTransformation *t = viewer->geoDisplay()->plotArea()->transformation();
    *across = tstGround(x2 - x1, geographic) / t->deviceWidth();
    *up = tstGround(y2 - y1, geographic) / t->deviceHeight();
}

// The world width the view shows (the plot area may be wider than the view).
double tstVisibleWorldWidth(DisplayViewerGeoWidget *viewer)
{
    double x1 = 0, x2 = 0;
    viewer->geoDisplay()->hAxe()->limits(&x1, &x2);
    int w = 0, h = 0;
    viewer->graphic()->graphic()->painter()->deviceSize(&w, &h);
    return (x2 - x1) * w / viewer->geoDisplay()->plotArea()->transformation()->deviceWidth();
}

// Metres per pixel at 1:N on a 96 dpi screen.
double tstMetresAt(double scale)
{
    return scale * 0.0254 / 96.0;
}

} // namespace

class TstDisplayViewerGeoZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scaleFromTheExtent_data();
    void scaleFromTheExtent();
    void largerWindowShowsMoreAtSameScale_data();
    void largerWindowShowsMoreAtSameScale();
    void zoomSteps_data();
    void zoomSteps();
    void chosenScale_data();
    void chosenScale();
    void scaleBoxShownFor_data();
    void scaleBoxShownFor();
    void panMovesTheCanvas();
    void scaleBarStaysInTheViewCorner();
    void zoomBox_data();
    void zoomBox();
    void scaleFollowsWellsOfANewProject_data();
    void scaleFollowsWellsOfANewProject();

private:
    std::unique_ptr<DisplayViewerGeoWidget> shownViewer(const QString &projection, const GeoZoomCase &c,
                                                        const QSize &size);
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerGeoZoom::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    // The screen of the test: 96 dpi whatever the platform reports.
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    SglInit();
}

void TstDisplayViewerGeoZoom::init()
{
    m_f = buildProjectTreeFixture(false);
}

void TstDisplayViewerGeoZoom::cleanup()
{
    m_f.reset();
}

std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerGeoZoom::shownViewer(const QString &projection,
                                                                            const GeoZoomCase &c, const QSize &size)
{
    m_f->root->setProjection(projection);
    for (const PdmSharedWell &w : {m_f->w1, m_f->w2})
        w->setProjection(projection);
    m_f->w1->setPos(c.x1, c.y1);
    m_f->w2->setPos(c.x2, c.y2);
    auto viewer = std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, nullptr, nullptr,
                                                           QList<PdmSharedWell>{m_f->w1, m_f->w2},
                                                           QList<PdmSharedSection>(), QVariantMap(), nullptr, nullptr,
                                                           false);
    viewer->resize(size);
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return viewer;
}

namespace {
void addZoomCases()
{
    QTest::addColumn<QString>("projection");
    QTest::addColumn<bool>("geographic");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    // 10 km by 6 km, and 0.1 by 0.06 degree.
    QTest::newRow("UTM") << spatialReferenceToWkt(spatialReferenceFromEpsg(31983)) << false
                         << QPointF(500000, 7400000) << QPointF(510000, 7406000);
    QTest::newRow("geographic") << spatialReferenceToWkt(spatialReferenceFromEpsg(4326)) << true
                                << QPointF(-45.0, -23.06) << QPointF(-44.9, -23.0);
}

GeoZoomCase zoomCase(bool geographic, const QPointF &a, const QPointF &b)
{
    return GeoZoomCase{geographic, a.x(), a.y(), b.x(), b.y()};
}
} // namespace

void TstDisplayViewerGeoZoom::scaleFromTheExtent_data()
{
    addZoomCases();
}

// N from the wells' extent with its 10 % margin and the view, and the map drawn at 1:N.
void TstDisplayViewerGeoZoom::scaleFromTheExtent()
{
    QFETCH(QString, projection);
    QFETCH(bool, geographic);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    auto viewer = shownViewer(projection, zoomCase(geographic, first, second), QSize(700, 500));
    QVERIFY(viewer && viewer->zoomTask());
    int w = 0, h = 0;
    viewer->graphic()->graphic()->painter()->deviceSize(&w, &h);
    QVERIFY(w > 100 && h > 100);
    const double groundW = tstGround((second.x() - first.x()) * 1.2, geographic) * 1000.0;
    const double groundH = tstGround((second.y() - first.y()) * 1.2, geographic) * 1000.0;
    const int nh = int(groundW / w * 96 / 25.4), nv = int(groundH / h * 96 / 25.4);
    // A geographic map takes the larger denominator, a projected one the smaller while the map
    // then fits the view.
    int expected = geographic ? std::max(nh, nv) : std::min(nh, nv);
    if (!geographic && (groundW / expected * 96 / 25.4 > w || groundH / expected * 96 / 25.4 > h))
        expected = std::max(nh, nv);
    QCOMPARE(viewer->zoomTask()->scale(), expected);
    QCOMPARE(viewer->scaleBox()->comboBox()->currentText(), PdmvScaleComboBox::scaleText(expected));
    double across = 0, up = 0;
    tstMetresPerPixel(viewer.get(), geographic, &across, &up);
    // One pixel is N times 0.26 mm on the ground, across and up alike.
    QVERIFY2(std::fabs(across / tstMetresAt(expected) - 1) < 0.01, qPrintable(QString::number(across)));
    QVERIFY2(std::fabs(up / tstMetresAt(expected) - 1) < 0.01, qPrintable(QString::number(up)));
    // The whole map is in view: nothing to scroll.
    QCOMPARE(viewer->scrollCanvas()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(viewer->scrollCanvas()->verticalScrollBar()->maximum(), 0);
    QVERIFY(viewer->zoomTask()->fitted());
}

void TstDisplayViewerGeoZoom::largerWindowShowsMoreAtSameScale_data()
{
    addZoomCases();
}

void TstDisplayViewerGeoZoom::largerWindowShowsMoreAtSameScale()
{
    QFETCH(QString, projection);
    QFETCH(bool, geographic);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    auto viewer = shownViewer(projection, zoomCase(geographic, first, second), QSize(500, 400));
    QVERIFY(viewer);
    int w = 0, h = 0;
    viewer->graphic()->graphic()->painter()->deviceSize(&w, &h);
    const int scale = viewer->zoomTask()->scale();
    const double before = tstVisibleWorldWidth(viewer.get());
    // The same frame, twice as wide and high.
    const QSize frame = viewer->size() - QSize(w, h);
    viewer->resize(frame + QSize(2 * w, 2 * h));
    QCoreApplication::processEvents();
    int w2 = 0, h2 = 0;
    viewer->graphic()->graphic()->painter()->deviceSize(&w2, &h2);
    QCOMPARE(QSize(w2, h2), QSize(2 * w, 2 * h));
    QCOMPARE(viewer->zoomTask()->scale(), scale);
    double across = 0, up = 0;
    tstMetresPerPixel(viewer.get(), geographic, &across, &up);
    QVERIFY2(std::fabs(across / tstMetresAt(scale) - 1) < 0.01, qPrintable(QString::number(across)));
    QVERIFY2(std::fabs(up / tstMetresAt(scale) - 1) < 0.01, qPrintable(QString::number(up)));
    // Twice the window shows twice the ground.
    const double ratio = tstVisibleWorldWidth(viewer.get()) / before;
    QVERIFY2(std::fabs(ratio - 2) < 0.01, qPrintable(QString::number(ratio)));
    // Shrunk back, the map keeps its scale and gains scroll bars instead.
    viewer->resize(frame + QSize(w, h));
    QCoreApplication::processEvents();
    QCOMPARE(viewer->zoomTask()->scale(), scale);
    QVERIFY(viewer->scrollCanvas()->horizontalScrollBar()->maximum() > 0);
}

void TstDisplayViewerGeoZoom::zoomSteps_data()
{
    addZoomCases();
}

// In by 0.75 and out by 1.5 at true scale, with scroll bars; full view comes back to the fitted N.
void TstDisplayViewerGeoZoom::zoomSteps()
{
    QFETCH(QString, projection);
    QFETCH(bool, geographic);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    auto viewer = shownViewer(projection, zoomCase(geographic, first, second), QSize(600, 450));
    QVERIFY(viewer);
    PdmvGeoTaskZoom *zoom = viewer->zoomTask();
    const int fitted = zoom->scale();
    SgPlotArea *area = viewer->geoDisplay()->plotArea();
    // Out with the whole map in view: nothing, and no history.
    zoom->wheelZoomOut(area, true, true);
    QCOMPARE(zoom->scale(), fitted);
    QVERIFY(zoom->history()->atFirst());
    zoom->wheelZoomIn(area, true, true);
    zoom->wheelZoomIn(area, true, true);
    QCOMPARE(zoom->scale(), int(fitted * 0.75 * 0.75));
    QVERIFY(!zoom->fitted());
    double across = 0, up = 0;
    tstMetresPerPixel(viewer.get(), geographic, &across, &up);
    QVERIFY2(std::fabs(across / tstMetresAt(zoom->exactScale()) - 1) < 0.01, qPrintable(QString::number(across)));
    QVERIFY(std::fabs(up / tstMetresAt(zoom->exactScale()) - 1) < 0.01);
    QVERIFY(viewer->scrollCanvas()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(viewer->scrollCanvas()->verticalScrollBar()->maximum() > 0);
    zoom->wheelZoomOut(area, true, true);
    QCOMPARE(zoom->scale(), int(fitted * 0.75 * 0.75 * 1.5));
    // The previous view is the scale before the last step.
    zoom->zoomPrevious();
    QCOMPARE(zoom->scale(), int(fitted * 0.75 * 0.75));
    zoom->fullExtent();
    QCOMPARE(zoom->scale(), fitted);
    QVERIFY(zoom->fitted());
    QCOMPARE(viewer->scrollCanvas()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(viewer->scrollCanvas()->verticalScrollBar()->maximum(), 0);
}

void TstDisplayViewerGeoZoom::chosenScale_data()
{
    addZoomCases();
}

void TstDisplayViewerGeoZoom::chosenScale()
{
    QFETCH(QString, projection);
    QFETCH(bool, geographic);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    auto viewer = shownViewer(projection, zoomCase(geographic, first, second), QSize(600, 450));
    QVERIFY(viewer);
    QComboBox *combo = viewer->scaleBox()->comboBox();
    const int item = combo->findText(PdmvScaleComboBox::scaleText(24000));
    QVERIFY(item >= 0);
    QSignalSpy warnings(viewer->zoomTask(), &PdmvGeoTaskZoom::warningMessage);
    viewer->scaleBox()->comboActivated(item);
    QCOMPARE(viewer->zoomTask()->scale(), 24000);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.first().first().toString(), QString());
    double across = 0, up = 0;
    tstMetresPerPixel(viewer.get(), geographic, &across, &up);
    QVERIFY2(std::fabs(across / tstMetresAt(24000) - 1) < 0.01, qPrintable(QString::number(across)));
    QVERIFY(std::fabs(up / tstMetresAt(24000) - 1) < 0.01);
}

void TstDisplayViewerGeoZoom::scaleBoxShownFor_data()
{
    QTest::addColumn<QString>("projection");
    QTest::addColumn<bool>("shown");
    QTest::newRow("UTM") << spatialReferenceToWkt(spatialReferenceFromEpsg(31983)) << true;
    QTest::newRow("geographic") << spatialReferenceToWkt(spatialReferenceFromEpsg(4326)) << true;
    QTest::newRow("polyconic") << spatialReferenceToWkt(spatialReferenceFromEpsg(29101)) << false;
    QTest::newRow("none") << QString() << false;
}

void TstDisplayViewerGeoZoom::scaleBoxShownFor()
{
    QFETCH(QString, projection);
    QFETCH(bool, shown);
    m_f->root->setProjection(QString());
    auto viewer = std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, nullptr, nullptr,
                                                           QList<PdmSharedWell>{m_f->w1}, QList<PdmSharedSection>(),
                                                           QVariantMap(), nullptr, nullptr, false);
    QVERIFY(!viewer->scaleAction()->isVisible());
    QSignalSpy scales(viewer->zoomTask(), &PdmvGeoTaskZoom::scaleChanged);
    // It follows the project's projection; N is computed for every projection but reported only
    // where the box shows it.
    m_f->root->setProjection(projection);
    QCOMPARE(viewer->scaleAction()->isVisible(), shown);
    QCOMPARE(scales.isEmpty(), !shown);
}

// A drag with the pan task scrolls the canvas the other way.
void TstDisplayViewerGeoZoom::panMovesTheCanvas()
{
    auto viewer = shownViewer(spatialReferenceToWkt(spatialReferenceFromEpsg(31983)),
                              GeoZoomCase{false, 500000, 7400000, 510000, 7406000}, QSize(600, 450));
    QVERIFY(viewer);
    PdmvGeoTaskZoom *zoom = viewer->zoomTask();
    SgPlotArea *area = viewer->geoDisplay()->plotArea();
    zoom->wheelZoomIn(area, true, true);
    zoom->wheelZoomIn(area, true, true);
    QScrollBar *bar = viewer->scrollCanvas()->horizontalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int start = bar->value();
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(viewer->graphic()->graphic()->taskManager());
    QVERIFY(tasks);
    tasks->setInteraction(Sg::IM_PAN);
    QWidget *canvas = viewer->scrollCanvas()->canvas();
    // A drag of 100 pixels to the right.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), canvas->mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QVERIFY2(std::abs(bar->value() - (start - 100)) <= 1, qPrintable(QString::number(bar->value() - start)));
    QVERIFY(!zoom->fitted());
}

void TstDisplayViewerGeoZoom::zoomBox_data()
{
    addZoomCases();
}

// A box drawn over a quarter of the map: N from the box in the view (the larger denominator), its
// upper left corner at the view's upper left.
void TstDisplayViewerGeoZoom::zoomBox()
{
    QFETCH(QString, projection);
    QFETCH(bool, geographic);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    auto viewer = shownViewer(projection, zoomCase(geographic, first, second), QSize(600, 450));
    QVERIFY(viewer);
    SgPlotArea *area = viewer->geoDisplay()->plotArea();
    SgPainter *painter = viewer->graphic()->graphic()->painter();
    auto worldAt = [&](int px, int py, double *x, double *y) {
        SgTransformation world;
        world.copyDeviceRect(*area->transformation());
        SgPlotArea::updateTransformationFromAxes(viewer->geoDisplay()->hAxe(), viewer->geoDisplay()->vAxe(), &world,
                                                 false);
        painter->pushTransformation(&world);
        painter->fromPixels(px, py, x, y);
        painter->popTransformation();
    };
    int w = 0, h = 0;
    painter->deviceSize(&w, &h);
    // Device pixels count y upward.
    const int left = w / 4, right = w / 2, bottom = h / 2, top = 3 * h / 4;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    worldAt(left, bottom, &x1, &y1);
    worldAt(right, top, &x2, &y2);
    viewer->zoomTask()->zoomToDeviceRect(area, left, right, bottom, top);
    const QSize view = viewer->scrollCanvas()->maximumViewportSize();
    const double nh = tstGround(x2 - x1, geographic) * 1000.0 / view.width() * 96 / 25.4;
    const double nv = tstGround(y2 - y1, geographic) * 1000.0 / view.height() * 96 / 25.4;
    QCOMPARE(viewer->zoomTask()->scale(), int(std::max(nh, nv)));
    QVERIFY(!viewer->zoomTask()->fitted());
    QCoreApplication::processEvents();
    painter->deviceSize(&w, &h);
    double cx = 0, cy = 0;
    worldAt(0, h - 1, &cx, &cy);
    // Within a few pixels of the box's corner.
    const double pixel = (x2 - x1) / (right - left) / 2;
    QVERIFY2(std::fabs(cx - x1) < 4 * pixel, qPrintable(QStringLiteral("%1 against %2").arg(cx).arg(x1)));
    QVERIFY2(std::fabs(cy - y2) < 4 * pixel, qPrintable(QStringLiteral("%1 against %2").arg(cy).arg(y2)));
}

// Zoomed in and scrolled to the middle, the scale bar is still drawn in the view's lower left
// corner, where the compass rose keeps to the lower right.
void TstDisplayViewerGeoZoom::scaleBarStaysInTheViewCorner()
{
    auto viewer = shownViewer(spatialReferenceToWkt(spatialReferenceFromEpsg(31983)),
                              GeoZoomCase{false, 500000, 7400000, 510000, 7406000}, QSize(600, 450));
    QVERIFY(viewer);
    SgPlotArea *area = viewer->geoDisplay()->plotArea();
    for (int i = 0; i < 3; ++i)
        viewer->zoomTask()->wheelZoomIn(area, true, true);
    for (QScrollBar *bar : {viewer->scrollCanvas()->horizontalScrollBar(), viewer->scrollCanvas()->verticalScrollBar()}) {
        QVERIFY(bar->maximum() > 100);
        bar->setValue(bar->maximum() / 2);
    }
    QCoreApplication::processEvents();
    auto *canvas = viewer->scrollCanvas()->canvas();
    canvas->setFullRepaint(true);
    canvas->repaint();
    const QImage image = viewer->graphic()->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    const int bar = viewer->geoDisplay()->graphicScale()->lastLayout().barLength;
    QVERIFY(bar > 20);
    // The longest dark run of the bottom rows, left half.
    int longest = 0;
    for (int row = image.height() - 40; row < image.height(); ++row) {
        int run = 0;
        for (int col = 0; col < image.width() / 2; ++col) {
            run = qGray(image.pixel(col, row)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    QVERIFY2(longest >= bar - 1, qPrintable(QStringLiteral("%1 of %2").arg(longest).arg(bar)));
}

QTEST_MAIN(TstDisplayViewerGeoZoom)
void TstDisplayViewerGeoZoom::scaleFollowsWellsOfANewProject_data()
{
    QTest::addColumn<bool>("placedFirst");
    QTest::newRow("wells placed, then added") << true;
    // An import adds the well, then gives it its reference system, then its position.
    QTest::newRow("wells added, then placed") << false;
}

// A new project's map opens empty; the wells imported afterwards set the map's scale, and the
// box shows the N the map is drawn at; every well is in the view.
void TstDisplayViewerGeoZoom::scaleFollowsWellsOfANewProject()
{
    QFETCH(bool, placedFirst);
    const QString utm = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    m_f->root->setProjection(utm);
    m_f->root->removeWell(PdmWellHandle(m_f->w1));
    m_f->root->removeWell(PdmWellHandle(m_f->w2));
    auto viewer = std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, nullptr, nullptr, QList<PdmSharedWell>(),
                                                           QList<PdmSharedSection>(), QVariantMap(), nullptr, nullptr,
                                                           true);
    viewer->resize(QSize(700, 500));
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    QCoreApplication::processEvents();
    const QList<std::tuple<PdmSharedWell, double, double>> wells = {std::tuple{m_f->w1, 300000.0, 7300000.0},
                                                                    std::tuple{m_f->w2, 600000.0, 7500000.0}};
    for (const auto &[w, x, y] : wells) {
        if (placedFirst) {
            w->setProjection(utm);
            w->setPos(x, y);
            m_f->root->addWell(PdmWellHandle(w));
        } else {
            w->setProjection(QString());
            w->setPos(0, 0);
            m_f->root->addWell(PdmWellHandle(w));
            w->setProjection(utm);
            w->setPos(x, y);
        }
    }
    QCoreApplication::processEvents();
    const int scale = viewer->zoomTask()->scale();
    QVERIFY2(scale > 100000, qPrintable(QString::number(scale)));
    QCOMPARE(viewer->scaleBox()->comboBox()->currentText(), PdmvScaleComboBox::scaleText(scale));
    double across = 0, up = 0;
    tstMetresPerPixel(viewer.get(), false, &across, &up);
    QVERIFY2(std::fabs(across / tstMetresAt(scale) - 1) < 0.01, qPrintable(QString::number(across)));
    // The corners of the view in world coordinates (device pixels count y upward).
    SgPainter *painter = viewer->graphic()->graphic()->painter();
    SgTransformation world;
    world.copyDeviceRect(*viewer->geoDisplay()->plotArea()->transformation());
    SgPlotArea::updateTransformationFromAxes(viewer->geoDisplay()->hAxe(), viewer->geoDisplay()->vAxe(), &world,
                                             false);
    int w = 0, h = 0;
    painter->deviceSize(&w, &h);
    double left = 0, bottom = 0, right = 0, top = 0;
    painter->pushTransformation(&world);
    painter->fromPixels(0, 0, &left, &bottom);
    painter->fromPixels(w - 1, h - 1, &right, &top);
    painter->popTransformation();
    for (const auto &[well, x, y] : wells)
        QVERIFY2(x > left && x < right && y > bottom && y < top,
                 qPrintable(QStringLiteral("%1 at %2, %3; view %4 to %5, %6 to %7")
                                .arg(well->name()).arg(x).arg(y).arg(left).arg(right).arg(bottom).arg(top)));
}

#include "tst_displayViewerGeoZoom.moc"
