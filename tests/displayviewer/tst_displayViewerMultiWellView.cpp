// The multi-well viewer's view features over the configuration's display script: the fixed
// header (raster guides on the header rows, clipping of the rest, the very same guides back after
// unfixing, the strip unchanged while the tracks scroll), the canvas keys of a saved view, the
// images of an image track with their warnings, the image saved with a fixed header, and the
// zoom history entries of the well zoom task.
#include "multiWellFixture.h"
#include "goldenImage.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageManager.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvImageLimitsSource.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"
#include "pdmvMultiWellActionsController.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvSaveImage.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"
#include "pdmvWellTaskZoom.h"
#include "pdmvWellZoomState.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

class TstViewImageLimits : public PdmvImageLimitsSource
{
public:
    bool imageLimits(const QString &imageId, const Unit &, const PdmDepthVisualizationMode &, double *top,
                     double *bottom, QString *) const override
    {
        if (!known.contains(imageId))
            return false;
        *top = known.value(imageId).first;
        *bottom = known.value(imageId).second;
        return true;
    }
    QMap<QString, QPair<double, double>> known;
};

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
    void canvasStateRoundTrip();
    void canvasStateMissingKeys_data();
    void canvasStateMissingKeys();
    void viewStateFixesTheHeader();
    void imagesOfATrack();
    void badLimitsInOneWarning();
    void imageTrackRender();
    void savedImageShowsTheHeaderOnce();
    void zoomStateChanged_data();
    void zoomStateChanged();
    void zoomStateUndoRedo();

private:
    void showViewer(int wells, int width = 900, int height = 520, bool columns = false);
    PdmvMultiWellDisplay *display() const { return m_viewer->multiWellDisplay().data(); }
    SgGraphic *graphic() const { return m_viewer->graphic()->graphic(); }
    PdmvScrollCanvas *scroll() const { return m_viewer->graphic()->scrollCanvas(); }
    PdmvWellTaskZoom *zoomTask() const;
    QList<TstGuides> headerRows() const;
    QImage screen();
    // An image track in well 0, with the given images of W1 known to the image manager.
    PdmvImageTrack *imageTrack(int *column);
    QString writePicture(int width, int height);

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    std::unique_ptr<DisplayViewerMultiWellWidget> m_viewer;
    std::unique_ptr<QTemporaryDir> m_dir;
    TstViewImageLimits m_limits;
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
    m_limits.known.clear();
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
    // With columns nothing is chosen in the wells, which so get their marker and layer columns;
    // otherwise their curves are chosen, and they get none.
    const QList<PdmSharedWell> shown = QList<PdmSharedWell>{m_f->w1, m_f->w2, m_w3}.mid(0, wells);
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
    // The header and subtitle rectangles of the log tracks, in image rows (device y is upward).
    // The depth tracks are left out: their axis labels are not clipped.
    int w = 0, h = 0;
    graphic()->painter()->deviceSize(&w, &h);
    const int first = h - 1 - display()->fixedHeaderGuide()->pixelPos();
    const int last = h - 1 - zoomTask()->fixedHeaderBottom()->pixelPos();
    QVERIFY2(first >= 0 && last > first + 10 && last < h / 2, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
    int compared = 0;
    for (int well = 0; well < display()->numWells(); ++well) {
        for (int t = 0; t < display()->numTracks(well); ++t) {
            const PdmvMultiWellDisplay::SharedTrack track = display()->track(well, t);
            if (track->type() == 0 || !track->subtitleArea())
                continue;
            SgArea *header = nullptr;
            track->headerType(&header);
            QVERIFY(header);
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            header->transformation()->deviceRect(&x1, &x2, &y1, &y2);
            // Inside the header's frame: its top border is, at offset 0, the title row's frame too.
            const QRect rect(x1 + 1, h - 1 - y2 + 2, x2 - x1 - 1, y2 - y1 - 3);

            QVERIFY2(tstNearlySame(scrolled.copy(rect), top.copy(rect)),
                     qPrintable(QStringLiteral("well %1 track %2").arg(well).arg(t)));
            ++compared;
        }
    }
    QVERIFY(compared >= 5);
    // Below the strip the tracks have moved.
    QVERIFY(!tstNearlySame(scrolled.copy(0, last + 1, w, h - last - 1), top.copy(0, last + 1, w, h - last - 1)));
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
    display()->styleManager()->setImageLimitsSource(&m_limits);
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
    PdmfmImageManager *images = m_f->project->imageManager();
    const QString file = writePicture(200, 800);
    images->setImageFilePath(images->addImage(QStringLiteral("core"), m_f->w1), file);
    m_limits.known.insert(QStringLiteral("core"), {1020.0, 1060.0});
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    QStringList asked;
    display()->setImageChooser([&](const PdmSharedWell &well, const QStringList &shown) {
        asked << well->name() + ":" + shown.join(',');
        return QStringList({"core"});
    });
    QVERIFY(display()->updateTrackImages(0, column));
    QCOMPARE(asked, QStringList({"W1:"}));
    QCOMPARE(track->imageIds(), QStringList({"core"}));
    QVERIFY(m_warnings.isEmpty());
    // As wide as the picture, within the track's limits.
    double desired = 0, minimum = 0, maximum = 0;
    track->widthLimits(&desired, &minimum, &maximum);
    const double mm = graphic()->painter()->pixelsToMmY(200);
    const double expected = maximum > 0 && mm > maximum ? maximum : (mm < minimum ? minimum : mm);
    QVERIFY2(std::abs(display()->base()->trackSize(0, column) - expected) < 1e-6,
             qPrintable(QStringLiteral("%1 / %2 [%3, %4]").arg(display()->base()->trackSize(0, column)).arg(mm)
                            .arg(minimum).arg(maximum)));
    SgPolygon *series = display()->imageScaleSeries(QStringLiteral("core"));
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
    QVERIFY(!display()->imageScaleSeries(QStringLiteral("core")));
    QCOMPARE(std::find(computed.begin(), computed.end(), series), computed.end());
    // Not an image track.
    QVERIFY(!display()->updateTrackImages(0, 0));
    QVERIFY(!display()->updateTrackImages(0, 99));
}

void TstDisplayViewerMultiWellView::badLimitsInOneWarning()
{
    showViewer(2);
    PdmfmImageManager *images = m_f->project->imageManager();
    const QString file = writePicture(40, 100);
    for (const char *name : {"a", "b", "good"})
        images->setImageFilePath(images->addImage(QString::fromLatin1(name), m_f->w1), file);
    m_limits.known.insert(QStringLiteral("b"), {1100.0, 1050.0}); // bottom above top
    m_limits.known.insert(QStringLiteral("good"), {1010.0, 1030.0});
    int column = -1;
    PdmvImageTrack *track = imageTrack(&column);
    QVERIFY(track);
    display()->setImageChooser(
        [](const PdmSharedWell &, const QStringList &) { return QStringList({"a", "b", "good"}); });
    QVERIFY(display()->updateTrackImages(0, column));
    QCOMPARE(track->imageIds(), QStringList({"good"}));
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first(),
             QStringLiteral("Aviso|Erro ao inserir imagem (a, b): os limites da imagem selecionada estão incorretos.\n\n"
                            "Verifique as propriedades da imagem. A unidade e os valores dos limites da imagem devem "
                            "ser compatíveis com o gráfico."));
}

void TstDisplayViewerMultiWellView::imageTrackRender()
{
    showViewer(1, 520, 520);
    PdmfmImageManager *images = m_f->project->imageManager();
    images->setImageFilePath(images->addImage(QStringLiteral("core"), m_f->w1), writePicture(200, 800));
    m_limits.known.insert(QStringLiteral("core"), {1020.0, 1060.0});
    int column = -1;
    QVERIFY(imageTrack(&column));
    display()->masterAxe()->setLimits(1080, 1000);
    display()->setImageChooser([](const PdmSharedWell &, const QStringList &) { return QStringList({"core"}); });
    QVERIFY(display()->updateTrackImages(0, column));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(screen(), QStringLiteral(ZORNA_TEST_DATA "/displayviewer/mwImageTrack.png"),
                                          &error),
             qPrintable(error));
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

QTEST_MAIN(TstDisplayViewerMultiWellView)
#include "tst_displayViewerMultiWellView.moc"
