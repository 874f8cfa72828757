// The multi-well viewer's view features over the configuration's display script: the fixed
// header (raster guides on the header rows, clipping of the rest, the very same guides back after
// unfixing, the strip unchanged while the tracks scroll), the canvas keys of a saved view, the
// images of an image track with their warnings, the image saved with a fixed header, the zoom
// history entries of the well zoom task, and the depth band that "Zoom Vertical" shows, in this
// viewer and in the well viewer.
#include "multiWellFixture.h"
#include "bandInput.h"
#include "goldenImage.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "displayViewerWellWidget.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "maskArea.h"
#include "pdmGroupIndexRef.h"
#include "imageFixture.h"
#include "pdmfmImageManager.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvWellTaskManager.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"
#include "pdmvMultiWellActionsController.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvSaveImage.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellDisplayBase.h"
#include "pdmvWellTaskZoom.h"
#include "pdmvWellZoomState.h"
#include "sgArea.h"
#include "pdmSemantic.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgPolygon.h"
#include "sgScale.h"
#include "sgTaskManager.h"
#include "sgTransformation.h"
#include "sgtTaskManagerBase.h"
#include "unit.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

// The same picture but for text placed one row off (the raster rows are rounded from world
// positions): every pixel is within a third of the range of a pixel of the other at the same
// column, one row up or down at most.
static bool tstNearlySame(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const auto close = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= 85 && std::abs(qGreen(p) - qGreen(q)) <= 85
            && std::abs(qBlue(p) - qBlue(q)) <= 85;
    };
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                found = y + dy >= 0 && y + dy < b.height() && close(a.pixel(x, y), b.pixel(x, y + dy));
            if (!found)
                return false;
        }
    }
    return true;
}

struct TstGuides
{
    SgArea *area;
    SgGuideline *top;
    SgGuideline *bottom;
};

class TstDisplayViewerMultiWellView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixAndUnfixTheHeader();
    void trackAddedWhileFixedIsUnfixedCleanly();
    void headerStripStaysWhileTracksScroll_data();
    void headerStripStaysWhileTracksScroll();
    void fixedHeaderKeepsTheSelection_data();
    void fixedHeaderKeepsTheSelection();
    void canvasStateRoundTrip();
    void canvasStateMissingKeys_data();
    void canvasStateMissingKeys();
    void viewStateFixesTheHeader();
    void imagesOfATrack();
    void badLimitsInOneWarning();
    void imagePlacement_data();
    void imagePlacement();
    void imageTrackRender();
    void imageEditsFollowed();
    void imagesFollowTheWorkUnit();
    void imageInFeetFromSeaLevel();
    void savedImageShowsTheHeaderOnce();
    void zoomStateChanged_data();
    void zoomStateChanged();
    void zoomStateUndoRedo();
    void rubberBandUnderTheFixedHeader_data();
    void rubberBandUnderTheFixedHeader();
    void narrowRubberBandKeepsTheWellsInView();
    void depthBandByDrag();
    void bandFillsTheView_data();
    void bandFillsTheView();
    void wholePageReachable_data();
    void wholePageReachable();
    void wideWellAnywhere_data();
    void wideWellAnywhere();
    void wideWellNameInView_data();
    void wideWellNameInView();
    void depthAxesInTheDisplayUnit();

private:
    void showViewer(int wells, int width = 900, int height = 520, bool columns = false);
    void showViewer(const QList<PdmSharedWell> &shown, int width, int height, bool columns);
    PdmvMultiWellDisplay *display() const { return m_viewer->multiWellDisplay().data(); }
    SgGraphic *graphic() const { return m_viewer->graphic()->graphic(); }
    PdmvScrollCanvas *scroll() const { return m_viewer->graphic()->scrollCanvas(); }
    PdmvWellTaskZoom *zoomTask() const;
    QList<TstGuides> headerRows() const;
    QImage screen();
    // An image track in well 0, with the given images of W1 known to the image manager.
    PdmvImageTrack *imageTrack(int *column);
    QString writePicture(int width, int height);
    // An image of W1 with its file and its limits in unit, measured from the display's datum.
    QString addImage(const QString &name, const QString &file, double top, double bottom,
                                    const QString &unit = QStringLiteral("m"));

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    std::unique_ptr<DisplayViewerMultiWellWidget> m_viewer;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_warnings;
    PdmvMultiWellDisplay::SharedTrack m_imageTrack;
};

void TstDisplayViewerMultiWellView::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
}

void TstDisplayViewerMultiWellView::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = multiWellFixtureW3(m_f.get());
    m_dir = std::make_unique<QTemporaryDir>();
    m_warnings.clear();
}

void TstDisplayViewerMultiWellView::cleanup()
{
    m_imageTrack.clear();
    m_viewer.reset();
    m_w3.clear();
    m_f.reset();
    m_dir.reset();
}

void TstDisplayViewerMultiWellView::showViewer(int wells, int width, int height, bool columns)
{
    showViewer(QList<PdmSharedWell>{m_f->w1, m_f->w2, m_w3}.mid(0, wells), width, height, columns);
}

void TstDisplayViewerMultiWellView::showViewer(const QList<PdmSharedWell> &shown, int width, int height, bool columns)
{
    // With columns nothing is chosen in the wells, which so get their marker and layer columns;
    // otherwise their curves are chosen, and they get none.
    m_viewer = multiWellFixtureViewer(m_f.get(), shown, QVariantMap(),
                                      columns ? QList<PdmSharedCurve>() : multiWellFixtureAllCurves(shown));
    QVERIFY(display());
    display()->setWarningSink([this](const QString &title, const QString &text) { m_warnings << title + "|" + text; });
    m_viewer->resize(width, height);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    // A fixed resolution, so that renders do not depend on the screen.
    graphic()->painter()->setResolution(60, 60);
    m_viewer->graphic()->relayout();
    QApplication::processEvents();
}

PdmvWellTaskZoom *TstDisplayViewerMultiWellView::zoomTask() const
{
    auto *manager = dynamic_cast<SgtTaskManagerBase *>(graphic()->taskManager());
    return manager ? dynamic_cast<PdmvWellTaskZoom *>(manager->taskFor(3)) : nullptr;
}

QList<TstGuides> TstDisplayViewerMultiWellView::headerRows() const
{
    QList<TstGuides> rows;
    for (SgArea *area : graphic()->areas()) {
        if (area->name() == "Header" || area->name() == "Subtitle")
            rows.append({area, area->top(), area->bottom()});
    }
    return rows;
}

QImage TstDisplayViewerMultiWellView::screen()
{
    m_viewer->graphic()->relayout();
    QApplication::processEvents();
    return scroll()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TstDisplayViewerMultiWellView::fixAndUnfixTheHeader()
{
    showViewer(2);
    const QList<TstGuides> before = headerRows();
    QVERIFY(before.size() >= 4);
    const size_t guidelines = graphic()->guidelines().size();
    QVERIFY(!display()->fixedHeader());

    display()->setFixedHeader(true);
    QVERIFY(display()->fixedHeader());
    SgGuideline *fixed = display()->fixedHeaderGuide();
    QVERIFY(fixed);
    for (const TstGuides &row : before) {
        QVERIFY(row.area->top()->inherits("PdmvRasterGuideLine"));
        QVERIFY(row.area->bottom()->inherits("PdmvRasterGuideLine"));
        QCOMPARE(row.area->top()->level(), 99999);
        QCOMPARE(static_cast<PdmvRasterGuideLine *>(row.area->top())->master(), row.top);
        QCOMPARE(static_cast<PdmvRasterGuideLine *>(row.area->bottom())->master(), row.bottom);
    }
    SgGuideline *lowest = zoomTask()->fixedHeaderBottom();
    QVERIFY(lowest && lowest->pixelPos() < fixed->pixelPos());
    for (SgArea *area : graphic()->areas()) {
        if (area->name() == "Subtitle")
            QCOMPARE(area->limitGuideline(), fixed);
        else if (area->name() != "Header")
            QCOMPARE(area->limitGuideline(), lowest);
    }
    QCOMPARE(zoomTask()->fixedHeaderTop(), fixed);
    QVERIFY(zoomTask()->fixedHeaderBottom());
    QCOMPARE(graphic()->guidelines().size(), guidelines + 2 * size_t(before.size()));

    // A second fix changes nothing.
    display()->setFixedHeader(true);
    QCOMPARE(display()->fixedHeaderGuide(), fixed);
    QCOMPARE(graphic()->guidelines().size(), guidelines + 2 * size_t(before.size()));

    display()->setFixedHeader(false);
    QVERIFY(!display()->fixedHeader());
    QVERIFY(!display()->fixedHeaderGuide());
    const QList<TstGuides> after = headerRows();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i).area, before.at(i).area);
        QCOMPARE(after.at(i).top, before.at(i).top);
        QCOMPARE(after.at(i).bottom, before.at(i).bottom);
    }
    for (SgArea *area : graphic()->areas())
        QVERIFY(!area->limitGuideline());
    QCOMPARE(graphic()->guidelines().size(), guidelines);
    QVERIFY(!zoomTask()->fixedHeaderTop());
    // Unfixing again does nothing.
    display()->setFixedHeader(false);
    QCOMPARE(graphic()->guidelines().size(), guidelines);
}

void TstDisplayViewerMultiWellView::trackAddedWhileFixedIsUnfixedCleanly()
{
    // Run under AddressSanitizer too: no area may keep a deleted raster guide.
    showViewer(2);
    const size_t guidelines = graphic()->guidelines().size();
    display()->setFixedHeader(true);
    const int before = display()->numTracks(1);
    QVERIFY(display()->addTrack(1, QStringLiteral("LogTrack"), 1));
    QCOMPARE(display()->numTracks(1), before + 1);
    const PdmvMultiWellDisplay::SharedTrack added = display()->track(1, 1);
    QVERIFY(added->subtitleArea()->top()->inherits("PdmvRasterGuideLine"));
    QCOMPARE(added->plotArea()->limitGuideline(), zoomTask()->fixedHeaderBottom());
    screen();
    display()->setFixedHeader(false);
    for (SgArea *area : graphic()->areas()) {
        QVERIFY(!area->top()->inherits("PdmvRasterGuideLine"));
        QVERIFY(!area->bottom()->inherits("PdmvRasterGuideLine"));
        QVERIFY(!area->limitGuideline());
    }
    for (SgGuideline *g : graphic()->guidelines())
        QVERIFY(!g->inherits("PdmvRasterGuideLine"));
    QVERIFY(graphic()->guidelines().size() >= guidelines);
    screen();
}

void TstDisplayViewerMultiWellView::headerStripStaysWhileTracksScroll_data()
{
    QTest::addColumn<bool>("columns");
    QTest::newRow("logs") << false;
    // Their areas stop at the header's limit as the log tracks' do.
    QTest::newRow("with marker and layer columns") << true;
}

void TstDisplayViewerMultiWellView::headerStripStaysWhileTracksScroll()
{
    QFETCH(bool, columns);
    showViewer(2, 900, 520, columns);
    QVERIFY(zoomTask()->zoomToScale(1000));
    display()->setFixedHeader(true);
    QScrollBar *bar = scroll()->verticalScrollBar();
    QVERIFY(bar->maximum() >= 500);
    bar->setValue(0);
    const QImage top = screen();
    bar->setValue(500);
    const QImage scrolled = screen();
    // The fixed strip in image rows (device y is upward), every track and the well names, stays
    // as it was.
    int w = 0, h = 0;
    graphic()->painter()->deviceSize(&w, &h);
    const int first = h - 1 - display()->fixedHeaderGuide()->pixelPos();
    const int last = h - 1 - zoomTask()->fixedHeaderBottom()->pixelPos();
    QVERIFY2(first >= 0 && last > first + 10 && last < h / 2, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
    for (int well = 0; well < display()->numWells(); ++well) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        display()->wellHeaderArea(well)->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        QVERIFY(h - 1 - y2 >= first && h - 1 - y1 <= last);
    }
    const QImage strip = top.copy(0, first, w, last - first + 1);
    QVERIFY(strip == scrolled.copy(0, first, w, last - first + 1));
    // Below the strip the tracks have moved.
    QVERIFY(!tstNearlySame(scrolled.copy(0, last + 1, w, h - last - 1), top.copy(0, last + 1, w, h - last - 1)));
    // The same strip at every offset across the range (the canvas scrolls by whole pixels): the
    // header's lines once moved a row at about a third of them, its texts with them, and the
    // column areas covered its bottom line where a marker or layer stood at that depth.
    QStringList moved;
    for (int offset = 7; offset <= bar->maximum() + 6; offset += 7) {
        const int at = std::min(offset, bar->maximum());
        bar->setValue(at);
        const QImage shot = screen();
        // A new layout keeps the offset.
        QCOMPARE(bar->value(), at);
        if (shot.copy(0, first, w, last - first + 1) != strip)
            moved << QString::number(at);
    }
    QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("strip changed at %1").arg(moved.join(QLatin1Char(' ')))));
    if (columns)
        return;
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(top, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwFixedHeader0.png"),
                                          &error),
             qPrintable(error));
    QVERIFY2(ZornaTest::compareWithGolden(scrolled,
                                          QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwFixedHeader500.png"), &error),
             qPrintable(error));
}

void TstDisplayViewerMultiWellView::fixedHeaderKeepsTheSelection_data()
{
    QTest::addColumn<bool>("wellName");
    QTest::newRow("track header") << false;
    QTest::newRow("well name") << true;
}

void TstDisplayViewerMultiWellView::fixedHeaderKeepsTheSelection()
{
    QFETCH(bool, wellName);
    showViewer(2);
    QVERIFY(zoomTask()->zoomToScale(1000));
    auto *manager = dynamic_cast<PdmvWellTaskManager *>(graphic()->taskManager());
    PdmvTaskWellDisplay *task = manager ? manager->trackTask() : nullptr;
    QVERIFY(task);
    // In the track-selection mode a click on the header picks it, as the user does.
    manager->setInteraction(Sg::IM_TIP);
    SgArea *picked = wellName ? display()->wellHeaderArea(1) : display()->track(0, 1)->headerArea();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    picked->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    int w = 0, h = 0;
    graphic()->painter()->deviceSize(&w, &h);
    graphic()->mouseButtonEvent((x1 + x2) / 2, h - 1 - (y1 + y2) / 2, 0, true, false, false, false);
    graphic()->mouseButtonEvent((x1 + x2) / 2, h - 1 - (y1 + y2) / 2, 0, false, false, false, false);
    MaskArea *mask = task->selectionMask();
    QVERIFY(mask);
    SgGuideline *top = mask->top();
    SgGuideline *bottom = mask->bottom();
    QCOMPARE(bottom, picked->bottom());

    m_viewer->fixedHeaderAction()->setChecked(true);
    m_viewer->fixedHeaderTrackRequested();
    QVERIFY(display()->fixedHeader());
    // The highlight goes with the fixed row: raster guides around its guides, where its own are
    // (the well names share their guides, so the first name's raster guides may serve).
    for (SgGuideline *g : {mask->top(), mask->bottom()})
        QVERIFY(g->inherits("PdmvRasterGuideLine"));
    QCOMPARE(static_cast<PdmvRasterGuideLine *>(mask->top())->master(), top);
    QCOMPARE(static_cast<PdmvRasterGuideLine *>(mask->bottom())->master(), bottom);
    QCOMPARE(mask->top()->pixelPos(), picked->top()->pixelPos());
    QCOMPARE(mask->bottom()->pixelPos(), picked->bottom()->pixelPos());
    screen();
    mask->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const QRect before(x1, y1, x2 - x1, y2 - y1);
    scroll()->verticalScrollBar()->setValue(500);
    screen();
    mask->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    QCOMPARE(QRect(x1, y1, x2 - x1, y2 - y1), before);

    m_viewer->fixedHeaderAction()->setChecked(false);
    m_viewer->fixedHeaderTrackRequested();
    QCOMPARE(mask->top(), top);
    QCOMPARE(mask->bottom(), bottom);
    screen();
}

void TstDisplayViewerMultiWellView::canvasStateRoundTrip()
{
    showViewer(2);
    QVariantMap empty;
    display()->saveCanvasState(empty);
    // No virtual size: no canvas keys.
    QVERIFY(empty.isEmpty());
    QVERIFY(zoomTask()->zoomToScale(2000));
    zoomTask()->setScaleMapRange(1200.0, 1300.0);
    scroll()->verticalScrollBar()->setValue(scroll()->verticalScrollBar()->maximum() / 3);
    QVariantMap state;
    display()->saveCanvasState(state);
    QCOMPARE(QStringList(state.keys()),
             QStringList({"horizontalOffset", "scaleFromTask", "scale_serie_first", "scale_serie_last",
                          "verticalOffset", "virtualCanvasHeight", "virtualCanvasWidth"}));
    QCOMPARE(state.value("scaleFromTask").toInt(), 2000);
    const int height = scroll()->virtualHeight();
    const double position = scroll()->verticalPosition();
    QVERIFY(position > 0.2 && position < 0.4);

    // Another view, then back to the saved one.
    QVERIFY(zoomTask()->zoomToScale(500));
    scroll()->verticalScrollBar()->setValue(0);
    display()->restoreCanvasState(state);
    QCOMPARE(scroll()->virtualHeight(), height);
    QCOMPARE(zoomTask()->currentScale(), 2000);
    QVERIFY(std::abs(scroll()->verticalPosition() - position) < 0.01);
    QVariantMap again;
    display()->saveCanvasState(again);
    QCOMPARE(again.value("scale_serie_first"), state.value("scale_serie_first"));
    QCOMPARE(again.value("scale_serie_last"), state.value("scale_serie_last"));
    QCOMPARE(again.value("virtualCanvasHeight"), state.value("virtualCanvasHeight"));
}

void TstDisplayViewerMultiWellView::canvasStateMissingKeys_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::newRow("empty map") << QStringList({"virtualCanvasHeight", "virtualCanvasWidth", "verticalOffset",
                                               "horizontalOffset", "scaleFromTask", "scale_serie_first",
                                               "scale_serie_last"});
    QTest::newRow("no series first") << QStringList({"scale_serie_first"});
    QTest::newRow("no scale") << QStringList({"scaleFromTask"});
    QTest::newRow("no height") << QStringList({"virtualCanvasHeight"});
}

void TstDisplayViewerMultiWellView::canvasStateMissingKeys()
{
    QFETCH(QStringList, dropped);
    showViewer(2);
    QVERIFY(zoomTask()->zoomToScale(1000));
    zoomTask()->setScaleMapRange(1200.0, 1300.0);
    SgPointDataSrc *source = zoomTask()->scaleMapSeries()->data();
    double first = 0, last = 0, y = 0;
    source->values(0, &first, &y);
    source->values(1, &last, &y);
    const int height = scroll()->virtualHeight();
    // A state of another view, with some of its keys missing.
    QVariantMap state{{"virtualCanvasHeight", 5000},      {"virtualCanvasWidth", 0}, {"verticalOffset", 0.5},
                      {"horizontalOffset", 0.0},          {"scaleFromTask", 3000},   {"scale_serie_first", 1.0},
                      {"scale_serie_last", 2.0}};
    for (const QString &key : dropped)
        state.remove(key);
    display()->restoreCanvasState(state);
    const auto kept = [&](const char *key) { return dropped.contains(QLatin1String(key)); };
    QCOMPARE(zoomTask()->currentScale(), kept("scaleFromTask") ? 1000 : 3000);
    QCOMPARE(scroll()->virtualHeight(), kept("virtualCanvasHeight") ? height : 5000);
    source = zoomTask()->scaleMapSeries()->data();
    double nowFirst = 0, nowLast = 0;
    source->values(0, &nowFirst, &y);
    source->values(1, &nowLast, &y);
    const bool series = !kept("scale_serie_first") && !kept("scale_serie_last");
    QCOMPARE(nowFirst, series ? 1.0 : first);
    QCOMPARE(nowLast, series ? 2.0 : last);
}

void TstDisplayViewerMultiWellView::viewStateFixesTheHeader()
{
    showViewer(2);
    const QString axisFormat = QString::fromStdString(display()->masterAxe()->scale()->format());
    display()->restoreViewState({{"fixedHeader", true}, {"masterAxeFormat", "%.1f"}});
    QVERIFY(display()->fixedHeader());
    // The format is the tip's: the axis labels keep theirs.
    QCOMPARE(display()->masterAxeFormat(), QStringLiteral("%.1f"));
    QCOMPARE(QString::fromStdString(display()->masterAxe()->scale()->format()), axisFormat);
    // A format that would read past its arguments never reaches the tip.
    display()->restoreViewState({{"masterAxeFormat", "%s%s%n"}});
    QCOMPARE(display()->masterAxeFormat(), QStringLiteral("%g"));
    QVERIFY(display()->fixedHeader());
    // The state written says so, and the viewer's toggle undoes it.
    QVariantMap state;
    m_viewer->saveStateAttributes(state);
    QCOMPARE(state.value("fixedHeader").toBool(), true);
    m_viewer->fixedHeaderAction()->setChecked(false);
    m_viewer->fixedHeaderTrackRequested();
    QVERIFY(!display()->fixedHeader());
}

QString TstDisplayViewerMultiWellView::writePicture(int width, int height)
{
    // Bands of colour down the picture, so that its place and scale show in a render.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QColor band = QColor::fromHsv((y * 360 / height) % 360, 160, 230);
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, (x / 20 + y / 20) % 2 ? band : band.darker(130));
    }
    const QString file = m_dir->filePath(QStringLiteral("core%1x%2.png").arg(width).arg(height));
    return picture.save(file) ? file : QString();
}

PdmvImageTrack *TstDisplayViewerMultiWellView::imageTrack(int *column)
{
    display()->setImageManager(m_f->project->imageManager());
    // Beside the depth track, so that a render shows it.
    const int at = 1;
    if (!display()->addTrack(0, QStringLiteral("ImageTrack"), at))
        return nullptr;
    *column = at;
    // The wrapper lives as long as someone holds it.
    m_imageTrack = display()->track(0, at);
    return qobject_cast<PdmvImageTrack *>(m_imageTrack.data());
}

void TstDisplayViewerMultiWellView::imagesOfATrack()
{
    showViewer(2);
    const QString core = addImage(QStringLiteral("core"), writePicture(200, 800), 1020.0, 1060.0);
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    QStringList asked;
    display()->setImageChooser([&](const PdmSharedWell &well, const QStringList &shown) {
        asked << well->name() + ":" + shown.join(',');
        return QStringList({core});
    });
    QVERIFY(display()->updateTrackImages(0, column));
    QCOMPARE(asked, QStringList({"W1:"}));
    QCOMPARE(track->imageIds(), QStringList({core}));
    QVERIFY(m_warnings.isEmpty());
    // As wide as the picture, within the track's limits.
    double desired = 0, minimum = 0, maximum = 0;
    track->widthLimits(&desired, &minimum, &maximum);
    const double mm = graphic()->painter()->pixelsToMmY(200);
    const double expected = maximum > 0 && mm > maximum ? maximum : (mm < minimum ? minimum : mm);
    QVERIFY2(std::abs(display()->base()->trackSize(0, column) - expected) < 1e-6,
             qPrintable(QStringLiteral("%1 / %2 [%3, %4]").arg(display()->base()->trackSize(0, column)).arg(mm)
                            .arg(minimum).arg(maximum)));
    SgPolygon *series = display()->imageScaleSeries(core);
    QVERIFY(series);
    QCOMPARE(series->name(), std::string("ScaleMapSeries"));
    const auto &computed = display()->masterAxe()->calcSeries();
    QVERIFY(std::find(computed.begin(), computed.end(), series) != computed.end());

    // The same choice again changes nothing.
    QVERIFY(!display()->updateTrackImages(0, column));
    // None chosen: the image and its series go.
    display()->setImageChooser([](const PdmSharedWell &, const QStringList &) { return QStringList(); });
    QVERIFY(display()->updateTrackImages(0, column));
    QVERIFY(track->imageIds().isEmpty());
    QVERIFY(!display()->imageScaleSeries(core));
    QCOMPARE(std::find(computed.begin(), computed.end(), series), computed.end());
    // Not an image track.
    QVERIFY(!display()->updateTrackImages(0, 0));
    QVERIFY(!display()->updateTrackImages(0, 99));
}

void TstDisplayViewerMultiWellView::badLimitsInOneWarning()
{
    showViewer(2);
    const QString file = writePicture(40, 100);
    // "a" has no limits, "b" its bottom above its top.
    const QString a = addImage(QStringLiteral("a"), file, -999.0, -999.0);
    const QString b = addImage(QStringLiteral("b"), file, 1100.0, 1050.0);
    const QString good = addImage(QStringLiteral("good"), file, 1010.0, 1030.0);
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    display()->setImageChooser([&](const PdmSharedWell &, const QStringList &) { return QStringList({a, b, good}); });
    QVERIFY(display()->updateTrackImages(0, column));
    QCOMPARE(track->imageIds(), QStringList({good}));
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first(),
             QStringLiteral("Aviso|Erro ao inserir imagem (a, b): os limites da imagem selecionada estão incorretos.\n\n"
                            "Verifique as propriedades da imagem. A unidade e os valores dos limites da imagem devem "
                            "ser compatíveis com o gráfico."));
}

QString TstDisplayViewerMultiWellView::addImage(const QString &name, const QString &file, double top, double bottom,
                                                 const QString &unit)
{
    PdmfmImageManager *images = m_f->project->imageManager();
    // The manager names an image after its file.
    const QString named = QFileInfo(file).dir().filePath(name + QStringLiteral(".png"));
    if (named != file && !QFile::copy(file, named))
        return QString();
    const QString id = tstImportImage(images, named, m_f->w1);
    tstPlaceImage(images, id, top, bottom, unit, display()->styleManager()->indexWorkDatum().datum());
    return id;
}

// The band of the picture (0 red, 1 green, 2 blue, 3 yellow) of a pixel, -1 for none: the
// picture's left half in the pure colour, its right half darker.
static int tstBand(QRgb pixel, bool *dark)
{
    const QColor c(pixel);
    if (c.hsvSaturation() < 150)
        return -1;
    *dark = c.value() < 170;
    const int hue = c.hsvHue();
    if (hue < 20 || hue > 340)
        return 0;
    if (hue > 40 && hue < 80)
        return 3;
    if (hue >= 80 && hue < 160)
        return 1;
    return hue >= 200 && hue < 280 ? 2 : -1;
}

void TstDisplayViewerMultiWellView::imagePlacement_data()
{
    QTest::addColumn<QList<int>>("cut");
    QTest::addColumn<bool>("horizontalLog");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    // What shows: the band near the top and near the bottom of the picture, its shade at the
    // track's left quarter, and the warning.
    QTest::addColumn<int>("upperBand");
    QTest::addColumn<int>("lowerBand");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("warning");
    const QList<int> whole{0, 0, 0, 0};
    QTest::newRow("whole picture") << whole << false << "m" << 1020.0 << 1060.0 << 0 << 3 << false << QString();
    QTest::newRow("rows 200 to 600") << QList<int>{200, 600, 0, 0} << false << "m" << 1020.0 << 1060.0 << 1 << 2
                                     << false << QString();
    QTest::newRow("right half") << QList<int>{0, 0, 100, 200} << false << "m" << 1020.0 << 1060.0 << 0 << 3 << true
                                << QString();
    QTest::newRow("cut off the picture")
        << QList<int>{0, 900, 0, 0} << false << "m" << 1020.0 << 1060.0 << 0 << 3 << false
        << QStringLiteral("Aviso|Erro ao inserir imagem (core): o recorte (linhas 0 a 900, colunas 0 a 0) não cabe na "
                          "imagem de 200 x 800 pixels.");
    QTest::newRow("limits in feet") << whole << false << "ft" << 1020.0 / 0.3048 << 1060.0 / 0.3048 << 0 << 3 << false
                                    << QString();
    QTest::newRow("logarithmic horizontal axis") << whole << true << "m" << 1020.0 << 1060.0 << 0 << 3 << false
                                                 << QString();
}

void TstDisplayViewerMultiWellView::imagePlacement()
{
    QFETCH(QList<int>, cut);
    QFETCH(bool, horizontalLog);
    QFETCH(QString, unit);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(int, upperBand);
    QFETCH(int, lowerBand);
    QFETCH(bool, dark);
    QFETCH(QString, warning);
    showViewer(1, 520, 520);
    // Four bands of 200 rows down the picture.
    QImage picture(200, 800, QImage::Format_RGB32);
    const QColor bands[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, x < 100 ? bands[y / 200] : bands[y / 200].darker(200));
    }
    const QString file = m_dir->filePath(QStringLiteral("bands.png"));
    QVERIFY(picture.save(file));
    const QString core = addImage(QStringLiteral("core"), file, top, bottom, unit);
    PdmfmImageManager *images = m_f->project->imageManager();
    PdmfmImageProperties placement = images->imageData(core);
    placement.topToPixelCutImage = cut.at(0);
    placement.baseToPixelCutImage = cut.at(1);
    placement.leftToPixelCutImage = cut.at(2);
    placement.rightToPixelCutImage = cut.at(3);
    placement.horizontalLog = horizontalLog;
    placement.verticalLog = true;
    images->setImageProperties(core, placement);
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    display()->masterAxe()->setLimits(1080, 1000);
    display()->setImageChooser([&](const PdmSharedWell &, const QStringList &) { return QStringList({core}); });
    QVERIFY(display()->updateTrackImages(0, column));
    QCOMPARE(m_warnings.join(QStringLiteral("; ")), warning);
    QCOMPARE(track->imageIds(), QStringList({core}));

    // The scale series spans the limits in the display's unit.
    double first = 0, last = 0, y = 0;
    display()->imageScaleSeries(core)->data()->values(0, &first, &y);
    display()->imageScaleSeries(core)->data()->values(1, &last, &y);
    QVERIFY2(std::abs(first - 1020.0) < 1e-6 && std::abs(last - 1060.0) < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));

    // The track was told the horizontal state of the record; its depth axis stays linear.
    LuaEnv *env = track->luaObject()->env();
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    track->luaObject()->push();
    lua_getfield(L, -1, "images");
    lua_rawgeti(L, -1, 1);
    lua_getfield(L, -1, "horizontalLog");
    lua_getfield(L, -2, "verticalLog");
    QCOMPARE(lua_toboolean(L, -2) != 0, horizontalLog);
    QVERIFY(!lua_toboolean(L, -1));

    // Down the track's left quarter: the picture's extent, then its band an eighth from either end
    // (the middle of the first and the last band of a whole picture).
    const QImage shot = screen();
    SgArea *area = display()->track(0, column)->plotArea();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int x = x1 + (x2 - x1) / 4;
    int from = -1, to = -1;
    for (int row = 0; row < shot.height(); ++row) {
        bool shade = false;
        if (tstBand(shot.pixel(x, row), &shade) >= 0) {
            if (from < 0)
                from = row;
            to = row;
        }
    }
    QVERIFY(from >= 0 && to > from + 40);
    // 40 m of the 80 shown.
    QVERIFY2(std::abs((to - from + 1) * 2.0 - (y2 - y1 + 1)) <= 4,
             qPrintable(QStringLiteral("%1 of %2").arg(to - from + 1).arg(y2 - y1 + 1)));
    bool upperDark = !dark, lowerDark = !dark;
    QCOMPARE(tstBand(shot.pixel(x, from + (to - from) / 8), &upperDark), upperBand);
    QCOMPARE(tstBand(shot.pixel(x, to - (to - from) / 8), &lowerDark), lowerBand);
    QCOMPARE(upperDark, dark);
    QCOMPARE(lowerDark, dark);
}

// A change of the display's depth unit places the shown pictures again from their records.
void TstDisplayViewerMultiWellView::imagesFollowTheWorkUnit()
{
    showViewer(1, 520, 520);
    const QString core = addImage(QStringLiteral("core"), writePicture(200, 800), 1020.0, 1060.0);
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    display()->setImageChooser([&](const PdmSharedWell &, const QStringList &) { return QStringList({core}); });
    QVERIFY(display()->updateTrackImages(0, column));
    PdmvStyleManager *styles = display()->styleManager();
    QVERIFY(styles && !styles->indexStyles().isEmpty());
    for (PdmvStyleIndexStyle *style : styles->indexStyles())
        style->setWorkUnit(QStringLiteral("ft"));
    QCOMPARE(styles->indexWorkUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(track->imageIds(), QStringList({core}));
    LuaEnv *env = track->luaObject()->env();
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    track->luaObject()->push();
    lua_getfield(L, -1, "images");
    lua_rawgeti(L, -1, 1);
    lua_getfield(L, -1, "upper");
    lua_getfield(L, -2, "lower");
    const double upper = lua_tonumber(L, -2), lower = lua_tonumber(L, -1);
    QVERIFY2(std::abs(upper - 1020.0 / 0.3048) < 1e-6 && std::abs(lower - 1060.0 / 0.3048) < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(upper).arg(lower)));
}

// An image of 1000-1200 m below the rotary table (45 m above the sea) in a display in feet below
// sea level: its top edge is drawn at the row of (1000 - 45) m in feet, within a row.
void TstDisplayViewerMultiWellView::imageInFeetFromSeaLevel()
{
    showViewer(1, 520, 520);
    m_f->w1->setIsLand(true);
    m_f->w1->setRotaryTable(45, Unit(QStringLiteral("m")));
    m_f->w1->setGroundElevation(20, Unit(QStringLiteral("m")));
    QImage picture(200, 800, QImage::Format_RGB32);
    const QColor bands[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, bands[y / 200]);
    const QString file = m_dir->filePath(QStringLiteral("core.png"));
    QVERIFY(picture.save(file));
    const QString core = tstImportImage(m_f->project->imageManager(), file, m_f->w1);
    tstPlaceImage(m_f->project->imageManager(), core, 1000, 1200, QStringLiteral("m"), 8);
    PdmvStyleManager *styles = display()->styleManager();
    for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
        style->setWorkUnit(QStringLiteral("ft"));
        style->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    }
    int column = -1;
    QVERIFY(imageTrack(&column));
    display()->setImageChooser([&](const PdmSharedWell &, const QStringList &) { return QStringList({core}); });
    QVERIFY(display()->updateTrackImages(0, column));
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
    // The picture's limits in the display's unit and datum.
    const double top = (1000.0 - 45.0) / 0.3048, bottom = (1200.0 - 45.0) / 0.3048;
    double first = 0, last = 0, y = 0;
    display()->imageScaleSeries(core)->data()->values(0, &first, &y);
    display()->imageScaleSeries(core)->data()->values(1, &last, &y);
    QVERIFY2(std::abs(first - top) < 1e-6 && std::abs(last - bottom) < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(first, 0, 'f', 4).arg(last, 0, 'f', 4)));
    // Drawn at that place: with 3000 to 4000 ft shown, the picture's edges are at the rows of
    // those depths, within a row (rows counted from the area's own top row in the shot).
    display()->masterAxe()->setLimits(4000, 3000, true);
    const QImage shot = screen();
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(shot, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwImageFeetSeaLevel.png"),
                                          &error),
             qPrintable(error));
    SgArea *area = display()->track(0, column)->plotArea();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int x = x1 + (x2 - x1) / 2;
    int from = -1, to = -1;
    for (int row = 0; row < shot.height(); ++row) {
        bool dark = false;
        if (tstBand(shot.pixel(x, row), &dark) >= 0) {
            if (from < 0)
                from = row;
            to = row;
        }
    }
    QVERIFY(from >= 0);
    // The row of the picture's top depth through the display's own axes of the drawn picture in
    // this area (device y upwards from the canvas's last row), moved into the shot.
    auto *plot = dynamic_cast<SgPlotArea *>(area);
    QVERIFY(plot);
    const SgPlotArea::Entry *entry = nullptr;
    for (const SgPlotArea::Entry &e : plot->entries())
        if (e.object && e.object->inherits("SgImage"))
            entry = &e;
    QVERIFY(entry);
    SgTransformation axes;
    axes.copyDeviceRect(*area->transformation());
    SgPlotArea::updateTransformationFromAxes(entry->xAxe, entry->yAxe, &axes, entry->isotropic);
    SgPainter *painter = graphic()->painter();
    SgTransformation *current = painter->transformation();
    painter->setTransformation(&axes);
    int topX = 0, topY = 0;
    painter->toPixels(0.0, top, &topX, &topY);
    painter->setTransformation(current);
    const QPoint canvasInShot = painter->widget()->mapTo(scroll()->viewport(), QPoint(0, 0));
    const int topRow = canvasInShot.y() + painter->deviceTop() - topY;
    QVERIFY2(std::abs(from - topRow) <= 1,
             qPrintable(QStringLiteral("top edge at row %1, computed %2").arg(from).arg(topRow)));
    const double rowsPerFoot = double(y2 - y1 + 1) / 1000.0;
    QVERIFY2(std::abs((to - from + 1) - (bottom - top) * rowsPerFoot) <= 1.0,
             qPrintable(QStringLiteral("%1 rows for %2").arg(to - from + 1).arg((bottom - top) * rowsPerFoot)));
    // The area's top row in the shot is where 3000 ft is: the picture's top sits at its depth.
    const double areaTop = from - (top - 3000.0) * rowsPerFoot;
    const double areaBottom = areaTop + (y2 - y1 + 1);
    QVERIFY2(areaTop >= 0 && areaBottom <= shot.height() + 1, qPrintable(QStringLiteral("%1").arg(areaTop)));
}

void TstDisplayViewerMultiWellView::imageTrackRender()
{
    showViewer(1, 520, 520);
    const QString core = addImage(QStringLiteral("core"), writePicture(200, 800), 1020.0, 1060.0);
    int column = -1;
    QVERIFY(imageTrack(&column));
    display()->masterAxe()->setLimits(1080, 1000);
    display()->setImageChooser([&](const PdmSharedWell &, const QStringList &) { return QStringList({core}); });
    QVERIFY(display()->updateTrackImages(0, column));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(screen(), QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwImageTrack.png"),
                                          &error),
             qPrintable(error));
}

// The correlation follows an image's properties (its depths edited) and its move to another
// well, as the cross plot does.
void TstDisplayViewerMultiWellView::imageEditsFollowed()
{
    showViewer(2, 520, 520);
    const QString core = addImage(QStringLiteral("core"), writePicture(200, 800), 1020.0, 1060.0);
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    display()->masterAxe()->setLimits(1080, 1000);
    display()->setImageChooser([&](const PdmSharedWell &, const QStringList &) { return QStringList({core}); });
    QVERIFY(display()->updateTrackImages(0, column));
    // The first row of the picture's colours down the image track.
    const auto firstPictureRow = [this]() {
        const QImage shot = screen();
        // The image track is the second, a fifth of the way across.
        const int x = shot.width() / 5;
        for (int y = 0; y < shot.height(); ++y) {
            const QColor c = QColor::fromRgb(shot.pixel(x, y));
            if (c.saturation() > 150 && c.value() > 100)
                return y;
        }
        return -1;
    };
    const int before = firstPictureRow();
    QVERIFY(before > 0);
    QSignalSpy changed(m_viewer.get(), &DisplayViewerMultiWellWidget::displayChanged);
    tstPlaceImage(m_f->project->imageManager(), core, 1040.0, 1080.0, QStringLiteral("m"),
                  display()->styleManager()->indexWorkDatum().datum());
    QVERIFY(changed.count() > 0);
    const int after = firstPictureRow();
    // 20 m lower on an axis of 80 m.
    QVERIFY2(after > before + 20, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    QVERIFY(track->containsImage(core));
    m_f->project->imageManager()->setImageWell(core, m_f->w2);
    QVERIFY(!track->containsImage(core));
    QCOMPARE(firstPictureRow(), -1);
}

void TstDisplayViewerMultiWellView::savedImageShowsTheHeaderOnce()
{
    showViewer(2);
    QVERIFY(zoomTask()->zoomToScale(1000));
    display()->setFixedHeader(true);
    scroll()->verticalScrollBar()->setValue(500);
    screen();
    PdmvMultiWellActionsController controller(m_viewer->graphic());
    controller.setDisplay(display());
    const QString path = m_dir->filePath(QStringLiteral("saved.png"));
    QStringList seen;
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = qobject_cast<pdmvSaveImage *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // After the controller's own slots: the header is off during the drawing, back after.
        connect(dialog, &pdmvSaveImage::beginSaveImage, this,
                [&]() { seen << QStringLiteral("begin:%1").arg(display()->fixedHeader()); });
        connect(dialog, &pdmvSaveImage::endSaveImage, this,
                [&]() { seen << QStringLiteral("end:%1").arg(display()->fixedHeader()); });
        dialog->findChild<QLineEdit *>(QStringLiteral("localLineEdit"))->setText(path);
        dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    });
    controller.toolsSnapshot();
    QCOMPARE(seen, QStringList({"begin:0", "end:1"}));
    QVERIFY(display()->fixedHeader());
    // Back where it was (the fraction kept by the scroll canvas may round by a pixel).
    QVERIFY(std::abs(scroll()->verticalScrollBar()->value() - 500) <= 1);
    const QImage saved(path);
    QVERIFY(!saved.isNull());
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(saved.convertToFormat(QImage::Format_RGB32),
                                          QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwSavedFixedHeader.png"), &error),
             qPrintable(error));
}

void TstDisplayViewerMultiWellView::zoomStateChanged_data()
{
    QTest::addColumn<int>("beforeScale");
    QTest::addColumn<int>("afterScale");
    QTest::addColumn<double>("afterLast");
    QTest::addColumn<bool>("canvasMoves");
    QTest::addColumn<bool>("changed");
    QTest::newRow("scale 500 to 1000") << 500 << 1000 << 2.0 << false << true;
    QTest::newRow("other series domain") << 500 << 500 << 3.0 << false << true;
    QTest::newRow("same scale and domain, canvas moved") << 500 << 500 << 2.0 << true << true;
    QTest::newRow("all equal") << 500 << 500 << 2.0 << false << false;
}

void TstDisplayViewerMultiWellView::zoomStateChanged()
{
    QFETCH(int, beforeScale);
    QFETCH(int, afterScale);
    QFETCH(double, afterLast);
    QFETCH(bool, canvasMoves);
    QFETCH(bool, changed);
    showViewer(2);
    QVERIFY(zoomTask()->zoomToScale(1000));
    PdmvWellTaskZoom *zoom = zoomTask();
    zoom->setScaleMapRange(1.0, 2.0);
    PdmvWellZoomState state(scroll(), zoom);
    state.recordBefore(beforeScale, zoom->scaleMapSeries());
    // Only the first record counts.
    state.recordBefore(9999, nullptr);
    QCOMPARE(state.before().scale, beforeScale);
    if (canvasMoves)
        scroll()->verticalScrollBar()->setValue(400);
    zoom->setScaleMapRange(1.0, afterLast);
    state.recordAfter(afterScale, zoom->scaleMapSeries());
    QCOMPARE(state.changed(), changed);
}

void TstDisplayViewerMultiWellView::zoomStateUndoRedo()
{
    showViewer(2);
    PdmvWellTaskZoom *zoom = zoomTask();
    const auto domain = [zoom]() {
        double first = 0, last = 0, y = 0;
        zoom->scaleMapSeries()->data()->values(0, &first, &y);
        zoom->scaleMapSeries()->data()->values(1, &last, &y);
        return qMakePair(first, last);
    };
    zoom->setScaleMapRange(10.0, 20.0);
    PdmvWellZoomState state(scroll(), zoom);
    state.recordBefore(500, zoom->scaleMapSeries());
    zoom->setScaleMapRange(30.0, 40.0);
    state.recordAfter(1000, zoom->scaleMapSeries());
    QVERIFY(state.changed());
    state.undo();
    QCOMPARE(zoom->currentScale(), 500);
    QCOMPARE(domain(), qMakePair(10.0, 20.0));
    state.redo();
    QCOMPARE(zoom->currentScale(), 1000);
    QCOMPARE(domain(), qMakePair(30.0, 40.0));
    // A snapshot without a series leaves the series as it is.
    PdmvWellZoomState bare(scroll(), zoom);
    bare.recordBefore(700, nullptr);
    bare.recordAfter(800, nullptr);
    bare.undo();
    QCOMPARE(zoom->currentScale(), 700);
    QCOMPARE(domain(), qMakePair(30.0, 40.0));
}

void TstDisplayViewerMultiWellView::rubberBandUnderTheFixedHeader_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::newRow("header scrolls away") << false;
    QTest::newRow("fixed header") << true;
}

// A rubber band drawn over the tracks shows its top depth as the first depth in view: at the
// top of the view, or, under "Cabeçalho fixo", on the first row below the fixed header rows.
void TstDisplayViewerMultiWellView::rubberBandUnderTheFixedHeader()
{
    QFETCH(bool, fixed);
    showViewer(2);
    if (fixed)
        display()->setFixedHeader(true);
    screen();
    SgPainter *painter = graphic()->painter();
    auto *plot = dynamic_cast<SgPlotArea *>(graphic()->findArea("generalPlotAreaOverlay"));
    QVERIFY(plot);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int x = (x1 + x2) / 2;
    // Device rows grow upwards: a band from 40 % to 50 % of the tracks, from the top.
    const int top = y2 - (y2 - y1) * 4 / 10;
    const int bottom = y2 - (y2 - y1) * 5 / 10;
    auto depthAt = [&](int row) {
        double depth = 0;
        std::vector<double> values;
        return plot->processEvent(x, row, &depth, &values, painter) ? depth : qQNaN();
    };
    const double first = depthAt(top);
    const double last = depthAt(bottom);
    QVERIFY2(std::isfinite(first) && std::isfinite(last) && last > first,
             qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
    zoomTask()->zoomToDeviceRect(plot, x1, x2, top, bottom);
    screen();
    int w = 0, h = 0;
    painter->deviceSize(&w, &h);
    const int firstRow = fixed ? zoomTask()->fixedHeaderBottom()->pixelPos() - 1 : h - 1;
    const double shown = depthAt(firstRow);
    // Within a few hundredths of the band: the header rows alone are about a fifth of the view.
    QVERIFY2(std::fabs(shown - first) < 0.04 * (last - first),
             qPrintable(QStringLiteral("first %1 last %2 shown %3 row %4").arg(first).arg(last).arg(shown).arg(firstRow)));
}

// A band over a narrow part of the first well zooms the depth: the wells keep their widths, so
// the view stays on them instead of scrolling sideways onto empty canvas.
void TstDisplayViewerMultiWellView::narrowRubberBandKeepsTheWellsInView()
{
    showViewer(2);
    screen();
    auto *plot = dynamic_cast<SgPlotArea *>(graphic()->findArea("generalPlotAreaOverlay"));
    QVERIFY(plot);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int hValue = scroll()->horizontalScrollBar()->value();
    const int hWidth = scroll()->virtualWidth();
    const int left = x1 + (x2 - x1) / 5, right = x1 + (x2 - x1) * 3 / 10;
    zoomTask()->zoomToDeviceRect(plot, left, right, y2 - (y2 - y1) * 4 / 10, y2 - (y2 - y1) / 2);
    const QImage image = screen();
    QVERIFY(scroll()->virtualHeight() > image.height());
    QCOMPARE(scroll()->virtualWidth(), hWidth);
    QCOMPARE(scroll()->horizontalScrollBar()->value(), hValue);
    // The header and plot areas of the tracks still lie across the view.
    int inView = 0;
    for (SgArea *area : graphic()->areas()) {
        if (area == plot)
            continue;
        int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        area->transformation()->deviceRect(&a1, &a2, &b1, &b2);
        if (a2 > 0 && a1 < image.width() && b2 > 0 && b1 < image.height())
            ++inView;
    }
    QVERIFY2(inView > 2, qPrintable(QString::number(inView)));
}

// "Zoom Vertical" in the correlation: one drag over a well's track zooms the depth to the band
// it drew, as two clicks do; nothing of the band stays for the next click.
void TstDisplayViewerMultiWellView::depthBandByDrag()
{
    showViewer(2);
    screen();
    auto *manager = dynamic_cast<PdmvWellTaskManager *>(graphic()->taskManager());
    QVERIFY(manager);
    manager->setInteraction(Sg::IM_ZOOM_HORIZONTAL);
    SgArea *plot = display()->track(0, 1)->plotArea();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    int w = 0, h = 0;
    graphic()->painter()->deviceSize(&w, &h);
    const QPoint centre((x1 + x2) / 2, h - 1 - (y1 + y2) / 2);
    const int height0 = scroll()->virtualHeight(), width0 = scroll()->virtualWidth();
    QWidget *canvas = scroll()->canvas();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 40));
    QTest::mouseMove(canvas, centre);
    QTest::mouseMove(canvas, centre + QPoint(5, 40));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, centre + QPoint(5, 40));
    const QImage image = screen();
    QVERIFY2(scroll()->virtualHeight() > image.height() && scroll()->virtualHeight() != height0,
             qPrintable(QStringLiteral("%1 in %2").arg(scroll()->virtualHeight()).arg(image.height())));
    QCOMPARE(scroll()->virtualWidth(), width0);
    const int zoomed = scroll()->virtualHeight();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(scroll()->virtualHeight(), zoomed);
    QCOMPARE(manager->currentMode(), int(Sg::IM_ZOOM_HORIZONTAL));
}

void TstDisplayViewerMultiWellView::bandFillsTheView_data()
{
    QTest::addColumn<bool>("correlation");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("drag");
    // The well viewer fixes its header itself; the correlation's is fixed by "Cabeçalho fixo".
    for (const bool drag : {true, false}) {
        const char *how = drag ? "drag" : "two clicks";
        QTest::addRow("well, %s", how) << false << true << drag;
        QTest::addRow("correlation, %s", how) << true << false << drag;
        QTest::addRow("correlation, fixed header, %s", how) << true << true << drag;
    }
}

// "Zoom Vertical" shows the band it drew, no more and no less: its ends are the depths at the
// top and the bottom of the data in view, and a fixed header, the well's title with it, stays
// drawn over them. The band was scaled to the whole view, header rows included, so its end fell
// below the view, and the scroll counted the rows above the tracks, so its top fell above it.
void TstDisplayViewerMultiWellView::bandFillsTheView()
{
    QFETCH(bool, correlation);
    QFETCH(bool, fixed);
    QFETCH(bool, drag);
    std::unique_ptr<DisplayViewerWellWidget> well;
    PdmvGraphic *host = nullptr;
    SgArea *plot = nullptr;
    if (correlation) {
        showViewer(2);
        if (fixed)
            display()->setFixedHeader(true);
        host = m_viewer->graphic();
        plot = display()->track(0, 1)->plotArea();
    } else {
        well = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1,
                                                         QList<PdmSharedCurve>(), QVariantMap(), nullptr);
        QVERIFY2(well->wellDisplay(), qPrintable(well->loadError()));
        QVERIFY(well->wellDisplay()->fixedHeader());
        well->resize(900, 520);
        well->show();
        QVERIFY(QTest::qWaitForWindowExposed(well.get()));
        host = well->wellDisplay()->host();
        host->graphic()->painter()->setResolution(60, 60);
        plot = well->wellDisplay()->track(1)->plotArea();
    }
    SgGraphic *g = host->graphic();
    PdmvScrollCanvas *canvasScroll = host->scrollCanvas();
    const auto grab = [&] {
        host->relayout();
        QApplication::processEvents();
        return canvasScroll->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto *manager = dynamic_cast<PdmvWellTaskManager *>(g->taskManager());
    QVERIFY(manager);
    SgPainter *painter = g->painter();
    auto *overlay = dynamic_cast<SgPlotArea *>(g->findArea("generalPlotAreaOverlay"));
    QVERIFY(overlay);
    // The header block in the image (rows grow downwards there): its rows, and the columns of
    // the tracks' headers; the title spans the view, so its own rows are kept apart.
    struct Block
    {
        QRect headers, title;
        int dataTop = 0;
    };
    const auto block = [&](int height) {
        Block b;
        b.dataTop = INT_MAX;
        for (SgArea *area : g->areas()) {
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
            const QRect rect(QPoint(x1, height - 1 - y2), QPoint(x2, height - 1 - y1));
            if (area->name() == "Title")
                b.title = rect;
            else if (area->name() == "Header" || area->name() == "Subtitle") {
                b.headers = b.headers.united(rect);
                // The first device row under the lowest header row.
                b.dataTop = std::min(b.dataTop, y1 - 1);
            }
        }
        return b;
    };
    const auto darkPixels = [](const QImage &image, const QRect &rect) {
        int dark = 0;
        const QRect inside = rect.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int x = (x1 + x2) / 2;
    const auto depthAt = [&](int deviceRow) {
        double depth = 0;
        std::vector<double> values;
        return overlay->processEvent(x, deviceRow, &depth, &values, painter) ? depth : qQNaN();
    };
    const QImage before = grab();
    int w = 0, h = 0;
    painter->deviceSize(&w, &h);
    const Block shown = block(h);
    QVERIFY(correlation || !shown.title.isNull());
    // Device rows grow upwards: a band from 30 % to 45 % of the tracks, from their top.
    plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int from = y2 - (y2 - y1) * 3 / 10, to = y2 - (y2 - y1) * 45 / 100;
    const double first = depthAt(from), last = depthAt(to);
    QVERIFY2(std::isfinite(first) && std::isfinite(last) && last > first,
             qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
    manager->setInteraction(Sg::IM_ZOOM_HORIZONTAL);
    QWidget *canvas = canvasScroll->canvas();
    const QPoint press(x, h - 1 - from), release(x + 5, h - 1 - to);
    zornaTestDrawBand(canvas, press, release, drag);
    const QImage after = grab();
    QVERIFY(canvasScroll->verticalScrollBar()->value() > 0);
    painter->deviceSize(&w, &h);
    const Block zoomed = block(h);
    const int top = fixed ? zoomed.dataTop : h - 1, bottom = 0;
    QVERIFY2(top - bottom > h / 2, qPrintable(QStringLiteral("%1 %2 in %3").arg(top).arg(bottom).arg(h)));
    const double shownTop = depthAt(top), shownBottom = depthAt(bottom);
    const double pixel = (last - first) / (top - bottom);
    const QString report = QStringLiteral("band %1 to %2, shown %3 to %4, a pixel %5")
                               .arg(first).arg(last).arg(shownTop).arg(shownBottom).arg(pixel);
    QVERIFY2(std::fabs(shownTop - first) <= pixel && std::fabs(shownBottom - last) <= pixel, qPrintable(report));
    if (!fixed)
        return;
    // The header rows where they were, within a row, and drawn as they were: about as much ink
    // inside their rows, counted over the headers' columns that both pictures have (the wells of
    // a correlation share the view's width, which the vertical scroll bar narrows, and a title
    // centred in the view moves with it); the title over them.
    const int right = std::min({before.width(), after.width(), shown.headers.right()}) - 1;
    const auto ink = [&](const QImage &image, const QRect &rows) {
        return darkPixels(image, QRect(QPoint(shown.headers.left() + 1, rows.top() + 1), QPoint(right, rows.bottom() - 1)));
    };
    const QList<QPair<QRect, QRect>> blocks{{shown.headers, zoomed.headers}, {shown.title, zoomed.title}};
    for (const auto &[was, is] : blocks) {
        if (was.isNull())
            continue;
        const QString where = QStringLiteral("rows %1..%2, were %3..%4; ink %5, was %6")
                                  .arg(is.top()).arg(is.bottom()).arg(was.top()).arg(was.bottom())
                                  .arg(ink(after, is)).arg(ink(before, was));
        QVERIFY2(std::abs(is.top() - was.top()) <= 1 && std::abs(is.bottom() - was.bottom()) <= 1, qPrintable(where));
        QVERIFY2(ink(before, was) > 20 && ink(after, is) > 0.8 * ink(before, was) && ink(after, is) < 1.25 * ink(before, was),
                 qPrintable(where));
    }
}

void TstDisplayViewerMultiWellView::wholePageReachable_data()
{
    // Wells by their fixture names; the widest one (W1) last leaves its far half past the right
    // edge of a view a little wider than the packed wells.
    QTest::addColumn<QStringList>("wells");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("columns");
    const QStringList three = {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")};
    const QStringList widestLast = {QStringLiteral("W2"), QStringLiteral("W1")};
    QTest::newRow("narrow view, logs") << three << 600 << false;
    QTest::newRow("narrow view, marker and layer columns") << three << 600 << true;
    QTest::newRow("wide view, logs") << three << 1400 << false;
    QTest::newRow("wide view, marker and layer columns") << three << 1400 << true;
    QTest::newRow("widest well last, logs") << widestLast << 1000 << false;
    QTest::newRow("widest well last, marker and layer columns") << widestLast << 1100 << true;
}

void TstDisplayViewerMultiWellView::wholePageReachable()
{
    // The view opens on the first well, and the scroll reaches the last column of the last well.
    QFETCH(QStringList, wells);
    QFETCH(int, width);
    QFETCH(bool, columns);
    const QMap<QString, PdmSharedWell> byName = {{QStringLiteral("W1"), m_f->w1}, {QStringLiteral("W2"), m_f->w2},
                                                 {QStringLiteral("W3"), m_w3}};
    QList<PdmSharedWell> shown;
    for (const QString &name : wells)
        shown << byName.value(name);
    showViewer(shown, width, 520, columns);
    const int view = scroll()->viewport()->width();
    const auto span = [this](int *left, int *right) {
        *left = 1 << 30;
        *right = -(1 << 30);
        for (SgArea *area : graphic()->areas()) {
            if (area->name() != "Header" && area->name() != "Subtitle")
                continue;
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
            *left = qMin(*left, x1);
            *right = qMax(*right, x2);
        }
    };
    int left = 0, right = 0;
    span(&left, &right);
    QVERIFY2(left >= 0 && left < view / 4, qPrintable(QStringLiteral("%1 of %2").arg(left).arg(view)));
    QScrollBar *bar = scroll()->horizontalScrollBar();
    bar->setValue(bar->maximum());
    screen();
    span(&left, &right);
    QVERIFY2(right < view, qPrintable(QStringLiteral("%1 of %2").arg(right).arg(view)));
}

void TstDisplayViewerMultiWellView::wideWellAnywhere_data()
{
    // Where the wide well (40 curves, one track each) stands among two narrow ones.
    QTest::addColumn<int>("wide");
    QTest::newRow("first") << 0;
    QTest::newRow("between") << 1;
    QTest::newRow("last") << 2;
}

// A wide well among narrow ones: the wells stand side by side from the left, each its own
// width, the first on the first page; every well is drawn where the layout puts it.
void TstDisplayViewerMultiWellView::wideWellAnywhere()
{
    QFETCH(int, wide);
    QList<PdmSharedWell> shown{m_f->w2, m_w3};
    shown.insert(wide, multiWellFixtureWide(m_f.get(), QStringLiteral("WIDE"), 40));
    showViewer(shown, 900, 520, false);
    QCOMPARE(display()->numWells(), 3);
    QScrollBar *bar = scroll()->horizontalScrollBar();
    bar->setValue(0);
    screen();
    const int view = scroll()->viewport()->width();
    const auto wellRect = [this](int k, int *left, int *right, int *top, int *bottom) {
        for (SgArea *area : graphic()->areas()) {
            if (area->name() == "wellTracks" + std::to_string(k)) {
                area->transformation()->deviceRect(left, right, top, bottom);
                return true;
            }
        }
        return false;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    // ZORNA_SCREENSHOT_DIR: the first page as the user opens it, to look at.
    const QByteArray shots = qgetenv("ZORNA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        m_viewer->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/correlation-wide-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(wellRect(1, &left, &right, &top, &bottom));
    QVERIFY2(left >= 0 && left < view / 4, qPrintable(QStringLiteral("first well at %1 of %2").arg(left).arg(view)));
    int previousRight = -1;
    for (int k = 1; k <= 3; ++k) {
        bar->setValue(0);
        screen();
        QVERIFY(wellRect(k, &left, &right, &top, &bottom));
        QVERIFY2(left >= previousRight, qPrintable(QStringLiteral("well %1 at %2, the one before ends at %3")
                                                       .arg(k).arg(left).arg(previousRight)));
        previousRight = right;
        // Scrolled to the well: its tracks are drawn there (their grid and curves, not white).
        bar->setValue(qMax(0, left - 20));
        const QImage shot = screen();
        QVERIFY(wellRect(k, &left, &right, &top, &bottom));
        QVERIFY2(left >= 0 && left < view, qPrintable(QStringLiteral("well %1 at %2 of %3 scrolled").arg(k).arg(left).arg(view)));
        int drawn = 0;
        for (int y = qMax(0, qMin(top, bottom)); y < qMin(shot.height(), qMax(top, bottom)); y += 2)
            for (int x = qMax(0, left); x < qMin(view, right); x += 2)
                drawn += shot.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        QVERIFY2(drawn > 100, qPrintable(QStringLiteral("well %1: %2 pixels drawn").arg(k).arg(drawn)));
    }
}

void TstDisplayViewerMultiWellView::wideWellNameInView_data()
{
    // Where the view stands over the wide well, as a fraction of how far its tracks reach past
    // the view; whether the header is fixed.
    QTest::addColumn<double>("along");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("its start") << 0.0 << false;
    QTest::newRow("a third in") << 0.33 << false;
    QTest::newRow("its end") << 1.0 << false;
    QTest::newRow("a third in, header fixed") << 0.33 << true;
}

// Scrolled across a well wider than the view, its name stays whole in the part of its header in
// view (centred over the whole well, it lay off the canvas); the narrow wells' names keep their
// places over their tracks.
void TstDisplayViewerMultiWellView::wideWellNameInView()
{
    QFETCH(double, along);
    QFETCH(bool, fixed);
    const QList<PdmSharedWell> shown{m_f->w2, multiWellFixtureWide(m_f.get(), QStringLiteral("WIDE"), 40), m_w3};
    showViewer(shown, 900, 520, false);
    if (fixed)
        display()->setFixedHeader(true);
    QScrollBar *bar = scroll()->horizontalScrollBar();
    bar->setValue(0);
    screen();
    const int view = scroll()->viewport()->width();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    display()->wellHeaderArea(1)->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int reach = std::max(x1, x2) - std::min(x1, x2) + 1 - view;
    QVERIFY2(reach > view, qPrintable(QStringLiteral("the wide well reaches %1 past a view of %2").arg(reach).arg(view)));
    bar->setValue(std::min(bar->maximum(), std::min(x1, x2) + int(along * reach)));
    const QImage shot = screen();
    // The name's ink: dark pixels of the header's rows across the view (image rows run down).
    display()->wellHeaderArea(1)->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int h = shot.height();
    int first = INT_MAX, last = -1, ink = 0;
    for (int y = std::max(0, h - 1 - std::max(y1, y2)); y <= std::min(h - 1, h - 1 - std::min(y1, y2)); ++y) {
        for (int x = std::max(0, std::min(x1, x2)); x <= std::min(view - 1, std::max(x1, x2)); ++x) {
            if (qGray(shot.pixel(x, y)) < 96) {
                ++ink;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    QVERIFY2(ink > 30, qPrintable(QStringLiteral("%1 dark pixels in the header in view").arg(ink)));
    // Whole: not cut by the view's edges.
    QVERIFY2(first > 2 && last < view - 3, qPrintable(QStringLiteral("name from %1 to %2 of %3").arg(first).arg(last).arg(view)));
    if (QByteArrayLiteral("a third in") != QTest::currentDataTag())
        return;
    // The header row as drawn, looked at: "WIDE" in the middle of the view, over the tracks' titles.
    const int top = std::max(0, h - 1 - std::max(y1, y2));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(shot.copy(0, top, view, 120),
                                          QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwWideWellName.png"), &error),
             qPrintable(error));
}

// A well whose index is kept in feet, shown first: the depth axes' unit is the one their limits
// are in (the display's), not the first index's own.
void TstDisplayViewerMultiWellView::depthAxesInTheDisplayUnit()
{
    const PdmSharedWell feet = multiWellFixtureWide(m_f.get(), QStringLiteral("FEET"), 2);
    const PdmSharedCurveGroup run = feet->curveGroup(feet->curveGroups().first().id());
    auto *index = qobject_cast<PdmNumericIndex *>(run->index().data());
    QVERIFY(index);
    index->setUnit(Unit(QStringLiteral("ft")));
    // The index is shown in metres (its style's work unit).
    index->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("m"));
    showViewer({feet, m_f->w2}, 900, 520, false);
    const std::string unit = display()->masterAxe()->unit();
    // The sources give depths in metres (the depth semantic's unit): 1000 ft is 304.8 m.
    QCOMPARE(QString::fromStdString(unit), QStringLiteral("m"));
    for (int k = 0; k < 2; ++k)
        QCOMPARE(QString::fromStdString(display()->wellAxe(k)->unit()), QStringLiteral("m"));
    double low = 0, high = 0;
    display()->masterAxe()->limits(&low, &high);
    QVERIFY2(qMin(low, high) < 400, qPrintable(QStringLiteral("%1 %2").arg(low).arg(high)));
}

QTEST_MAIN(TstDisplayViewerMultiWellView)
#include "tst_displayViewerMultiWellView.moc"
