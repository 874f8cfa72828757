// The well zoom task over a display of the real scripts: zooms that change the scroll canvas's
// virtual size, exact 1:N scales through millimetres and the dpi, the scale-map series, the
// refused time index, the capped virtual size, the wheel, and the rubber band, Escape and the
// previous zoom driven through the canvas.
#include "goldenImage.h"
#include "pdmvTestWellScene.h"
#include "zornaTestUnits.h"

#include "pdmvInit.h"
#include "sgAxe.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgScale.h"
#include "sgSeries.h"
#include "sgtDefaultZoomStack.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include "settingsSandbox.h"

class TstPdmvWellTaskZoom : public QObject
{
    Q_OBJECT
    // The settings the code under test writes stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;


private slots:
    void initTestCase();
    void cleanup();

    void zoomByTruncatesEachStep();
    void exactScale_data();
    void exactScale();
    void scaleAtNinetySixDpi();
    void shortRangeExtendsTheMasterAxis();
    void timeIndexRefusesAScale();
    void virtualSizeIsCapped();
    void deepRubberBandsKeepTheView();
    void rubberBandCoveringTheRange();
    void fullExtentWithoutHistory();
    void wheel();
    void rubberBandEscapeAndPrevious();
    void depthBandByDragOrClicks_data();
    void depthBandByDragOrClicks();
    void zoomedDepthAxisKeepsItsMarks_data();
    void zoomedDepthAxisKeepsItsMarks();
    void headersStayWhileZoomedTracksScroll();
    void depthColumnStaysWhenScrolledSideways();

private:
    bool build(int height, double top = 1000, double bottom = 2000, const QString &unit = QStringLiteral("m"));
    // Depth at a row of the painter's image over the log track's plot area.
    double depthAtRow(int row);

    std::unique_ptr<PdmvTestWellScene> m_scene;
};

void TstPdmvWellTaskZoom::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZornaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_pdmvWellTaskZoom"));
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvWellTaskZoom::cleanup()
{
    m_scene.reset();
    QSettings().remove(QStringLiteral("display/dpiOverride"));
}

bool TstPdmvWellTaskZoom::build(int height, double top, double bottom, const QString &unit)
{
    m_scene.reset(new PdmvTestWellScene);
    QString message;
    if (!m_scene->build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}, 400, height, &message, top,
                        bottom, unit)) {
        qWarning("%s", qPrintable(message));
        return false;
    }
    return m_scene->zoom() != nullptr;
}

double TstPdmvWellTaskZoom::depthAtRow(int row)
{
    auto *plot = static_cast<SgPlotArea *>(m_scene->display->track(1)->plotArea());
    const QImage *image = m_scene->graphic()->painter()->screenImage();
    const QPoint device = PdmvTestWellScene::centre(plot);
    double depth = 0;
    std::vector<double> values;
    plot->processEvent(device.x(), image->height() - 1 - row, &depth, &values, m_scene->graphic()->painter());
    return depth;
}

void TstPdmvWellTaskZoom::zoomByTruncatesEachStep()
{
    QVERIFY(build(300));
    PdmvScrollCanvas *scroll = m_scene->scroll.get();
    scroll->setVirtualHeight(900);
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    QSignalSpy scales(zoom, &PdmvWellTaskZoom::scaleChanged);
    zoom->zoomBy(1.5);
    QCOMPARE(scroll->virtualHeight(), 600);
    zoom->zoomBy(0.75);
    QCOMPARE(scroll->virtualHeight(), 800);
    QCOMPARE(scales.size(), 2);
    QCOMPARE(scales.at(1).at(0).toInt(), 0);
    QCOMPARE(zoom->history()->count(), 2);
}

void TstPdmvWellTaskZoom::exactScale_data()
{
    QTest::addColumn<int>("override");
    QTest::addColumn<int>("painterDpi");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("dpi");
    QTest::newRow("painter 96, 1:500") << 0 << 96 << 500 << 96;
    QTest::newRow("painter 120, 1:1000") << 0 << 120 << 1000 << 120;
    QTest::newRow("override 96 over a 120 painter") << 96 << 120 << 500 << 96;
    QTest::newRow("override 150, 1:200") << 150 << 96 << 200 << 150;
}

void TstPdmvWellTaskZoom::exactScale()
{
    QFETCH(int, override);
    QFETCH(int, painterDpi);
    QFETCH(int, scale);
    QFETCH(int, dpi);
    QVERIFY(build(400));
    if (override > 0)
        QSettings().setValue(QStringLiteral("display/dpiOverride"), override);
    m_scene->graphic()->painter()->setResolution(painterDpi, painterDpi);
    m_scene->host->relayout();
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    QSignalSpy scales(zoom, &PdmvWellTaskZoom::scaleChanged);
    QVERIFY(zoom->zoomToScale(scale));
    // The 1000 m of the tracks' depth band take span / scale at the dpi; the headers and margins
    // keep their height.
    SgArea *band = m_scene->graphic()->findArea("wellTracks1");
    QVERIFY(band);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    band->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const double expected = 1000.0 * 1000.0 / scale / 25.4 * dpi;
    // The zoomed view starts at the top, so the band's lower edge lies at a negative device row
    // and its upper one at a positive row: each rounds towards 0, up to a row each.
    QVERIFY2(std::fabs((y2 - y1) - expected) <= 2.0, qPrintable(QStringLiteral("%1 against %2").arg(y2 - y1).arg(expected)));
    QVERIFY(m_scene->scroll->virtualHeight() > expected);
    QCOMPARE(zoom->currentScale(), scale);
    // The caller set the scale: no report back.
    QCOMPARE(scales.size(), 0);
}

void TstPdmvWellTaskZoom::scaleAtNinetySixDpi()
{
    // 1:500 at 96 dpi: 100 m of depth are 200 mm, 755.9 pixels.
    QVERIFY(build(800, 1000, 1300));
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    QVERIFY(m_scene->zoom()->zoomToScale(500));
    // Down into the tracks, so that the whole view shows depths.
    m_scene->scroll->verticalScrollBar()->setValue(300);
    const QImage image = m_scene->image();
    const int first = 20;
    const double d0 = depthAtRow(first);
    const double d1 = depthAtRow(first + 756);
    QVERIFY2(std::fabs((d1 - d0) - 100.0 * 756 / 755.9) < 0.2, qPrintable(QString::number(d1 - d0)));
    // The depth track's ticks, one every major step, drawn step * 7.559 pixels apart: probed on a
    // column of the tick marks, left of the track's right border.
    const double step = std::fabs(static_cast<SgPlotArea *>(m_scene->display->track(1)->plotArea())->xAxe()->scale()->majorStep());
    QCOMPARE(step, 10.0);
    int tx1 = 0, tx2 = 0, ty1 = 0, ty2 = 0;
    m_scene->display->track(0)->plotArea()->transformation()->deviceRect(&tx1, &tx2, &ty1, &ty2);
    const int column = tx2 - 5;
    QList<int> ticks;
    for (int row = 0; row < image.height(); ++row) {
        if (qGray(image.pixel(column, row)) < 128 && (ticks.isEmpty() || row > ticks.last() + 2))
            ticks << row;
    }
    QVERIFY2(ticks.size() >= 4, qPrintable(QString::number(ticks.size())));
    for (int i = 1; i < ticks.size(); ++i)
        QVERIFY2(std::fabs(100.0 / step * (ticks.at(i) - ticks.at(i - 1)) - 755.9) <= 100.0 / step,
                 qPrintable(QString::number(ticks.at(i) - ticks.at(i - 1))));
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/wellScale500.png"), &message,
                                          24, 0.01),
             qPrintable(message));
}

void TstPdmvWellTaskZoom::shortRangeExtendsTheMasterAxis()
{
    QVERIFY(build(500, 1000, 1010));
    QSettings().setValue(QStringLiteral("display/dpiOverride"), 96);
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    QVERIFY(!zoom->scaleMapSeries());
    QVERIFY(zoom->zoomToScale(500));
    SgPolygon *series = zoom->scaleMapSeries();
    QVERIFY(series);
    QCOMPARE(series->name(), std::string("ScaleMapSeries"));
    const auto &onAxis = m_scene->display->masterAxe()->series();
    QVERIFY(std::find(onAxis.begin(), onAxis.end(), series) != onAxis.end());
    // A second scale replaces the series.
    QVERIFY(zoom->zoomToScale(200));
    QCOMPARE(int(std::count_if(onAxis.begin(), onAxis.end(),
                               [](SgSeries *s) { return s->name() == "ScaleMapSeries"; })),
             1);
}

void TstPdmvWellTaskZoom::timeIndexRefusesAScale()
{
    QVERIFY(build(400, 0, 3600, QStringLiteral("s")));
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    QSignalSpy status(zoom, &PdmvWellTaskZoom::statusMessage);
    const int before = m_scene->scroll->virtualHeight();
    QVERIFY(!zoom->zoomToScale(500));
    QCOMPARE(status.size(), 1);
    QVERIFY(!status.at(0).at(0).toString().isEmpty());
    QCOMPARE(m_scene->scroll->virtualHeight(), before);
    QCOMPARE(zoom->history()->count(), 0);
    QCOMPARE(zoom->currentScale(), 0);
}

void TstPdmvWellTaskZoom::virtualSizeIsCapped()
{
    QVERIFY(build(300));
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    for (int i = 0; i < 200; ++i)
        zoom->zoomBy(0.75);
    QCOMPARE(m_scene->scroll->virtualHeight(), PdmvWellTaskZoom::kMaxVirtualSize);
    QScrollBar *bar = m_scene->scroll->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // A zoom-in at the cap keeps the place in the well rather than going back to the top.
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    zoom->zoomBy(0.75);
    QCOMPARE(m_scene->scroll->virtualHeight(), PdmvWellTaskZoom::kMaxVirtualSize);
    QCOMPARE(bar->value(), place);
}

void TstPdmvWellTaskZoom::deepRubberBandsKeepTheView()
{
    // Five 100-pixel bands over a 3000 m well, the last ones past the largest virtual size: the
    // tracks keep their widths, so the view stays on them (headers, scale, grid drawn) and shows
    // a few decimetres inside the last band.
    QVERIFY(build(1000, 0, 3000));
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    auto *overlay = static_cast<SgPlotArea *>(m_scene->display->generalPlotAreaOverlay());
    auto *plot = static_cast<SgPlotArea *>(m_scene->display->track(1)->plotArea());
    SgPainter *painter = m_scene->graphic()->painter();
    const auto colours = [](const QImage &image) {
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                found.insert(image.pixel(x, y));
        return found.size();
    };
    const qsizetype drawn = colours(m_scene->image());
    double shallow = 0, deep = 3000;
    for (int i = 0; i < 5; ++i) {
        const QPoint p = PdmvTestWellScene::centre(plot);
        double a = 0, b = 0;
        std::vector<double> values;
        QVERIFY(plot->processEvent(p.x(), p.y() + 50, &a, &values, painter));
        QVERIFY(plot->processEvent(p.x(), p.y() - 50, &b, &values, painter));
        shallow = std::min(a, b);
        deep = std::max(a, b);
        zoom->zoomToDeviceRect(overlay, p.x() - 50, p.x() + 50, p.y() - 50, p.y() + 50);
        const QImage image = m_scene->image();
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        QVERIFY2(x1 >= 0 && x2 < image.width(), qPrintable(QStringLiteral("band %1: %2..%3").arg(i).arg(x1).arg(x2)));
        QVERIFY2(colours(image) > drawn / 4, qPrintable(QStringLiteral("band %1: %2 colours").arg(i).arg(colours(image))));
    }
    QCOMPARE(m_scene->scroll->virtualHeight(), PdmvWellTaskZoom::kMaxVirtualSize);
    const QImage image = m_scene->image();
    const double top = depthAtRow(0), bottom = depthAtRow(image.height() - 1);
    const QString shown = QStringLiteral("%1..%2 in %3..%4").arg(top).arg(bottom).arg(shallow).arg(deep);
    QVERIFY2(bottom > top && bottom - top < 0.5, qPrintable(shown));
    QVERIFY2(top >= shallow - 0.5 && bottom <= deep + 0.5, qPrintable(shown));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/wellDeepRubberBand.png"), &error),
             qPrintable(error));
}

void TstPdmvWellTaskZoom::rubberBandCoveringTheRange()
{
    QVERIFY(build(400));
    PdmvWellTaskZoom *zoom = m_scene->zoom();
    auto *overlay = static_cast<SgPlotArea *>(m_scene->display->generalPlotAreaOverlay());
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    overlay->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    QSignalSpy scales(zoom, &PdmvWellTaskZoom::scaleChanged);
    zoom->zoomToDeviceRect(overlay, x1, x2, y1, y2);
    QCOMPARE(scales.size(), 1);
    QCOMPARE(scales.at(0).at(0).toInt(), 0);
    QCOMPARE(m_scene->scroll->virtualHeight(), 0);
    QCOMPARE(m_scene->scroll->virtualWidth(), 0);
}

void TstPdmvWellTaskZoom::fullExtentWithoutHistory()
{
    QVERIFY(build(300));
    m_scene->scroll->setVirtualHeight(900);
    m_scene->scroll->setVirtualWidth(700);
    m_scene->zoom()->fullExtent();
    QCOMPARE(m_scene->scroll->virtualHeight(), 0);
    QCOMPARE(m_scene->scroll->virtualWidth(), 0);
    // With history, it goes back to the first state instead.
    m_scene->zoom()->zoomBy(0.5);
    m_scene->zoom()->zoomBy(0.5);
    QVERIFY(m_scene->scroll->virtualHeight() > 900);
    m_scene->zoom()->fullExtent();
    QCOMPARE(m_scene->scroll->virtualHeight(), 0);
    QVERIFY(m_scene->zoom()->history()->atFirst());
}

void TstPdmvWellTaskZoom::wheel()
{
    QVERIFY(build(300));
    PdmvScrollCanvas *scroll = m_scene->scroll.get();
    scroll->setVirtualHeight(1200);
    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(500);
    const QPoint at = PdmvTestWellScene::centre(m_scene->display->track(1)->plotArea());
    // A plain step scrolls a fifth of the page up.
    m_scene->tasks->wheelEvent(at.x(), at.y(), 120, false, false, false);
    QCOMPARE(bar->value(), 500 - bar->pageStep() / 5);
    QCOMPARE(m_scene->tasks->currentMode(), int(Sg::IM_TIP));
    // With control it zooms out: one step per axis of the overlay, each dividing by 1.5.
    QSignalSpy scales(m_scene->zoom(), &PdmvWellTaskZoom::scaleChanged);
    m_scene->tasks->wheelEvent(at.x(), at.y(), 120, false, true, false);
    QCOMPARE(scales.size(), 2);
    QCOMPARE(scroll->virtualHeight(), int(int(1200 / 1.5) / 1.5));
}

void TstPdmvWellTaskZoom::rubberBandEscapeAndPrevious()
{
    QVERIFY(build(400));
    PdmvScrollCanvas *scroll = m_scene->scroll.get();
    PdmvCanvas *canvas = scroll->canvas();
    PdmvWellTaskManager *tasks = m_scene->tasks;
    const int height0 = scroll->virtualHeight();
    const int value0 = scroll->verticalScrollBar()->value();
    const double fraction0 = scroll->verticalPosition();
    QSignalSpy changed(tasks, &PdmvTaskManagerBase::interactionChanged);
    tasks->setInteraction(Sg::IM_ZOOM_IN);
    // A band over a fifth of the log track's depth range.
    const QPoint c = m_scene->imagePoint(PdmvTestWellScene::centre(m_scene->display->track(1)->plotArea()));
    const QPoint from = c - QPoint(20, 30), to = c + QPoint(20, 30);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(canvas, c);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY2(scroll->virtualHeight() > 1000, qPrintable(QString::number(scroll->virtualHeight())));
    const int zoomedValue = scroll->verticalScrollBar()->value();
    QVERIFY(zoomedValue > 0);
    QTest::keyClick(canvas, Qt::Key_Escape);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 3);
    QCOMPARE(changed.at(1).at(0).toInt(), 1);
    // The previous zoom gives back the exact scroll state.
    tasks->setInteraction(Sg::IM_ZOOM_PREVIOUS);
    QCOMPARE(scroll->virtualHeight(), height0);
    QCOMPARE(scroll->verticalScrollBar()->value(), value0);
    QCOMPARE(scroll->verticalPosition(), fraction0);
    tasks->setInteraction(Sg::IM_ZOOM_NEXT);
    QCOMPARE(scroll->verticalScrollBar()->value(), zoomedValue);
    QCOMPARE(tasks->currentMode(), int(Sg::IM_TIP));
}

void TstPdmvWellTaskZoom::depthBandByDragOrClicks_data()
{
    QTest::addColumn<bool>("drag");
    QTest::newRow("drag") << true;
    QTest::newRow("two clicks") << false;
}

// "Zoom Vertical": the press and release of a drag, or two clicks, bound the depth band shown.
void TstPdmvWellTaskZoom::depthBandByDragOrClicks()
{
    QFETCH(bool, drag);
    QVERIFY(build(400));
    PdmvScrollCanvas *scroll = m_scene->scroll.get();
    PdmvCanvas *canvas = scroll->canvas();
    const int width0 = scroll->virtualWidth();
    m_scene->tasks->setInteraction(Sg::IM_ZOOM_HORIZONTAL);
    const QPoint c = m_scene->imagePoint(PdmvTestWellScene::centre(m_scene->display->track(1)->plotArea()));
    const QPoint from = c - QPoint(0, 30), to = c + QPoint(10, 30);
    if (drag) {
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, c);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    } else {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, to);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }
    QVERIFY2(scroll->virtualHeight() > 1000, qPrintable(QString::number(scroll->virtualHeight())));
    QCOMPARE(scroll->virtualWidth(), width0);
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    // Nothing of the band is left over: one more click starts a new one.
    const int height = scroll->virtualHeight();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, c);
    QCOMPARE(scroll->virtualHeight(), height);
    QCOMPARE(m_scene->tasks->currentMode(), int(Sg::IM_ZOOM_HORIZONTAL));
}

void TstPdmvWellTaskZoom::zoomedDepthAxisKeepsItsMarks_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("golden");
    QTest::newRow("1:2000") << 2000 << QStringLiteral("wellZoom2000.png");
    QTest::newRow("1:500") << 500 << QStringLiteral("wellZoom500.png");
    QTest::newRow("1:100") << 100 << QStringLiteral("wellZoom100.png");
}

void TstPdmvWellTaskZoom::zoomedDepthAxisKeepsItsMarks()
{
    // The steps the depth axis took from its limits would leave a zoomed view with one label or
    // none and no depth grid line: the page in the middle of the well shows several of both.
    QFETCH(int, scale);
    QFETCH(QString, golden);
    QVERIFY(build(500));
    QVERIFY(m_scene->zoom()->zoomToScale(scale));
    QScrollBar *bar = m_scene->scroll->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const QImage image = m_scene->image();
    SgAxe *depth = static_cast<SgPlotArea *>(m_scene->display->track(1)->plotArea())->xAxe();
    QVERIFY(depth);
    // A 500-pixel page (about 132 mm) holds at least four major steps.
    const double step = std::fabs(depth->scale()->majorStep());
    const double pageMetres = 132.0 * scale / 1000.0;
    QVERIFY2(step > 0 && step <= pageMetres / 4, qPrintable(QString::number(step)));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &error),
             qPrintable(error));
}

void TstPdmvWellTaskZoom::headersStayWhileZoomedTracksScroll()
{
    // The track headers and their subtitle row stay at the top of the view at every offset of a
    // zoomed display; the tracks scroll under them.
    QVERIFY(build(500));
    m_scene->display->setFixedHeader(true);
    QVERIFY(m_scene->display->fixedHeader());
    QVERIFY(m_scene->zoom()->zoomToScale(500));
    const QImage top = m_scene->image();
    // The rows of the header block in the image (the well's title above it scrolls away), and
    // the columns of the tracks.
    int first = top.height(), lowest = 0, left = top.width(), right = 0;
    for (SgArea *area : m_scene->graphic()->areas()) {
        if (area->name() != "Subtitle" && area->name() != "Header")
            continue;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        first = qMin(first, m_scene->imagePoint(QPoint(x1, y2)).y());
        lowest = qMax(lowest, m_scene->imagePoint(QPoint(x1, y1)).y());
        left = qMin(left, x1);
        right = qMax(right, x2);
    }
    const auto strip = [&](const QImage &image, int from, int rows) { return image.copy(left, from, right - left + 1, rows); };
    QVERIFY(first > 20 && lowest > first + 40 && lowest < 250);
    QScrollBar *bar = m_scene->scroll->verticalScrollBar();
    for (int value : {bar->maximum() / 3, bar->maximum()}) {
        bar->setValue(value);
        const QImage scrolled = m_scene->image();
        QVERIFY2(strip(scrolled, first, lowest - first) == strip(top, first, lowest - first), qPrintable(QString::number(value)));
        QVERIFY(strip(scrolled, lowest + 2, 100) != strip(top, lowest + 2, 100));
    }
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(m_scene->image(), QStringLiteral(ZORNA_TEST_DATA "/pdmv/wellZoomFixedHeader.png"), &error),
             qPrintable(error));
    // Unfixed, the headers scroll away again.
    m_scene->display->setFixedHeader(false);
    QVERIFY(!m_scene->display->fixedHeader());
    QVERIFY(strip(m_scene->image(), first, lowest - first) != strip(top, first, lowest - first));
}

void TstPdmvWellTaskZoom::depthColumnStaysWhenScrolledSideways()
{
    // A display wider than its view scrolls sideways: the depth track in the first column keeps
    // its place at the left, header and scale, while the log tracks pass under it.
    m_scene.reset(new PdmvTestWellScene);
    QString message;
    QVERIFY2(m_scene->build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}, 400,
                            400, &message),
             qPrintable(message));
    m_scene->display->setFixedHeader(true);
    m_scene->display->setTrackSize(1, 110);
    m_scene->display->setTrackSize(2, 110);
    m_scene->scroll->setVirtualWidth(1200);
    m_scene->host->relayout();
    QScrollBar *bar = m_scene->scroll->horizontalScrollBar();
    QVERIFY(bar->maximum() > 300);
    const QImage before = m_scene->image();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    m_scene->display->track(0)->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    QVERIFY(x1 >= 0 && x2 > x1 + 20 && x2 < 200);
    const auto columns = [](const QImage &image, int from, int to) { return image.copy(from, 0, to - from + 1, image.height()); };
    for (int value : {bar->maximum() / 2, bar->maximum()}) {
        bar->setValue(value);
        const QImage after = m_scene->image();
        QVERIFY2(columns(after, x1, x2) == columns(before, x1, x2), qPrintable(QString::number(value)));
        // What stands beside it did scroll.
        QVERIFY(columns(after, x2 + 2, x2 + 150) != columns(before, x2 + 2, x2 + 150));
        int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        m_scene->display->track(0)->headerArea()->transformation()->deviceRect(&a1, &a2, &b1, &b2);
        QCOMPARE(a1, x1);
    }
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(m_scene->image(), QStringLiteral(ZORNA_TEST_DATA "/pdmv/wellDepthColumnScrolled.png"), &error),
             qPrintable(error));
    // Unfixed, the depth column scrolls away with the others.
    m_scene->display->setFixedHeader(false);
    QVERIFY(columns(m_scene->image(), x1, x2) != columns(before, x1, x2));
}

QTEST_MAIN(TstPdmvWellTaskZoom)
#include "tst_pdmvWellTaskZoom.moc"
