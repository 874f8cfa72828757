// The marker tool of the single-well viewer: it opens the marker side panel, a click in the
// tracks places the panel's marker at that depth in the viewer's well as one undo step, a click
// without a chosen marker says why, and ending the tool closes the panel. A top the well has is
// drawn (its line across the tracks, its name in a marker track) and moves only when grabbed
// with the mouse: a click beside it changes nothing.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerMarkerPanelWidget.h"
#include "displayViewerWellWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmMarker.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvCanvas.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <limits>

namespace {
// Clearly red pixels (the test top's colour, antialiased or not) in the rectangle.
int tstRedPixels(const QImage &image, const QRect &rect)
{
    // A null image or a rectangle wholly outside the image gives 0, the same as an area without
    // red. The tests that expect 0 therefore also look for red elsewhere in the same picture.
    int n = 0;
    // Clipping keeps pixelColor from being asked for points outside the image, for instance when a
    // band lies near an edge.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pure red (255, 0, 0) counts, and so does a strong blend with white such as (255,
            // 100, 100). An even blend with white (255, 128, 128) does not, nor does white itself.
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                ++n;
        }
    }
    return n;
}

// Pen and font are both red, so tstRedPixels can find the top's line as well as its name.
const char *const kTstRedTopStyle = "local style = SgStyle:new(SgPen:new(red, LS_CONTINUOUS, 0.4), "
                                    "SgBrush:new(white), SgFont:new('Helvetica', 9, red)) return style";
} // namespace

// Two ways of testing are used: some tests call topClicked with a depth on a viewer that is never
// shown, the others send mouse events to a drawn canvas and count pixels. All share the fixture
// and the one marker that init makes anew for each run.
class TstDisplayViewerWellMarkerTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickPlacesTheMarker_data();
    void clickPlacesTheMarker();
    void clickWithoutMarkerWarns();
    void topsAreDrawn();
    void toolAddsTheMarkerTrack();
    void markerTrackOnTheFirstScreen();
    void clickBesideATopChangesNothing_data();
    void clickBesideATopChangesNothing();
    void draggedTopMoves();

private:
    std::unique_ptr<DisplayViewerWellWidget> viewer();
    // A viewer of W1's GR shown on screen at a fixed size, its canvas drawn.
    std::unique_ptr<DisplayViewerWellWidget> shownViewer();
    std::unique_ptr<DisplayViewerWellWidget> shownViewer(const QList<PdmSharedCurve> &curves);
    static QAction *tool(DisplayViewerWellWidget *v);
    static SgPlotArea *plotArea(DisplayViewerWellWidget *v);
    static PdmvCanvas *canvas(DisplayViewerWellWidget *v);
    static QImage render(DisplayViewerWellWidget *v);
    // The image row of a depth in the well's tracks, and the well's tracks' horizontal span.
    static int rowOf(DisplayViewerWellWidget *v, double depth);
    static QRect trackRect(DisplayViewerWellWidget *v, int i);
    // The column of the display's first log track.
    static int logColumn(DisplayViewerWellWidget *v);
    void placeRedTop(double depth);

    TestSettingsSandbox m_settings;
    // The fixture is declared before the marker manager and so outlives it, as the manager is set
    // up on the fixture's tree.
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<PdmMarkerManager> m_markers;
    MarkerStyleTextEvaluator m_evaluator;
    // The tests address the marker by its key, both in the manager and when they compare it with
    // what the panel or the viewer reports.
    QString m_marker;
};

void TstDisplayViewerWellMarkerTool::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellMarkerTool::init()
{
    m_f = buildProjectTreeFixture(false);
    // Installed before the manager is set up and before a marker gets a style, so that style texts
    // can be evaluated from the start.
    PdmStyleTextEvaluator::install(&m_evaluator);
    m_markers = std::make_unique<PdmMarkerManager>();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
    bool created = false;
    // This is the manager's only created marker, and the tests count on the panel having it
    // selected without a choice being made.
    const PdmSharedMarker marker =
        m_markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Formação"), {}, QString(), &created, true);
    m_marker = marker->key();
}

void TstDisplayViewerWellMarkerTool::cleanup()
{
    // The undo manager is shared by the whole process. Destroying it gives the next test an empty
    // stack, which the absolute counts of 0 and 1 depend on, and it goes before the markers and
    // the tree its steps worked on.
    PdmuUndoManager::destroyInstance();
    m_markers.reset();
    m_f.reset();
    // The installed pointer leads to a member of this object, so it is taken back and does not
    // stay behind after the last test.
    PdmStyleTextEvaluator::install(nullptr);
}

// Passes no curves and does not show the widget, which is enough for tests that need tracks and
// the tool but no pixels.
std::unique_ptr<DisplayViewerWellWidget> TstDisplayViewerWellMarkerTool::viewer()
{
    auto v = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, m_markers.get(),
                                                       m_f->project->imageManager(), nullptr, QString(), m_f->w1,
                                                       QList<PdmSharedCurve>(), QVariantMap(), nullptr);
    v->setupDisplay();
    return v;
}

std::unique_ptr<DisplayViewerWellWidget> TstDisplayViewerWellMarkerTool::shownViewer()
{
    // With GR alone there are few tracks, each wide enough for the pixel bands the tests examine.
    QList<PdmSharedCurve> curves;
    for (const PdmSharedCurve &curve : m_f->run1->curves()) {
        if (curve->name() == QStringLiteral("GR"))
            curves << curve;
    }
    return shownViewer(curves);
}

std::unique_ptr<DisplayViewerWellWidget> TstDisplayViewerWellMarkerTool::shownViewer(const QList<PdmSharedCurve> &curves)
{
    auto v = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, m_markers.get(),
                                                       m_f->project->imageManager(), nullptr, QString(), m_f->w1,
                                                       curves, QVariantMap(), nullptr);
    v->setupDisplay();
    // A fixed size keeps the pixel distances used by the tests, such as 30 rows beside a top,
    // meaningful from run to run.
    v->resize(900, 700);
    v->show();
    // The image is dropped here; the call is made so that the canvas has been drawn once before a
    // test asks for positions.
    render(v.get());
    return v;
}

PdmvCanvas *TstDisplayViewerWellMarkerTool::canvas(DisplayViewerWellWidget *v)
{
    return v->findChild<PdmvCanvas *>();
}

QImage TstDisplayViewerWellMarkerTool::render(DisplayViewerWellWidget *v)
{
    PdmvCanvas *c = canvas(v);
    // Without a canvas or its graphic the result is a null image, which the comparison with the
    // canvas size in topsAreDrawn would catch.
    if (!c || !c->graphic())
        return QImage();
    // Pending events such as the resize are handled first. Then repaint draws at once, where
    // update would only queue the drawing and leave the old picture to be read.
    QApplication::processEvents();
    c->repaint();
    return c->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
}

// Finds the row by search: each device row of the area is asked for its depth and the nearest one
// wins. A depth outside the shown range still gives the closest row, while -1 means that the area
// is missing or no row answered.
int TstDisplayViewerWellMarkerTool::rowOf(DisplayViewerWellWidget *v, double depth)
{
    SgGraphic *g = canvas(v)->graphic();
    auto *area = dynamic_cast<SgPlotArea *>(g->findArea("wellTracks1"));
    if (!area)
        return -1;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    int h = 0;
    g->painter()->deviceSize(nullptr, &h);
    int best = -1;
    double nearest = std::numeric_limits<double>::infinity();
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        // The buffer is cleared for each row, and only its first value, the depth, is read.
        double values[64] = {0};
        // A row the area does not answer for is passed over, so that its zeroed value is not taken
        // for depth 0.
        if (!area->processEvent((x1 + x2) / 2, y, values, g->painter()))
            continue;
        if (std::fabs(values[0] - depth) < nearest) {
            nearest = std::fabs(values[0] - depth);
            best = y;
        }
    }
    // Device rows grow upwards from the image's bottom row.
    return best < 0 ? -1 : h - 1 - best;
}

QRect TstDisplayViewerWellMarkerTool::trackRect(DisplayViewerWellWidget *v, int i)
{
    const PdmvWellDisplay::SharedTrack track = v->wellDisplay()->track(i);
    SgArea *area = track ? track->plotArea() : nullptr;
    // A missing track or area gives an empty rectangle, which the tests catch by asking for a
    // width above 20.
    if (!area)
        return QRect();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    int h = 0;
    canvas(v)->graphic()->painter()->deviceSize(nullptr, &h);
    // Flipping the rows also swaps top and bottom, so the larger device row gives the top. Device
    // rows 100 to 600 in an image 700 high become image rows 99 to 599. Both corners belong to the
    // rectangle.
    return QRect(QPoint(std::min(x1, x2), h - 1 - std::max(y1, y2)), QPoint(std::max(x1, x2), h - 1 - std::min(y1, y2)));
}

// Searched by template name because the column of the first log depends on whether a marker track
// stands before it.
int TstDisplayViewerWellMarkerTool::logColumn(DisplayViewerWellWidget *v)
{
    const QSharedPointer<PdmvWellDisplay> display = v->wellDisplay();
    for (int i = 0; display && i < display->numTracks(); ++i) {
        if (display->track(i)->templateName() == QLatin1String("LogTrack"))
            return i;
    }
    return -1;
}

void TstDisplayViewerWellMarkerTool::placeRedTop(double depth)
{
    // The style and depth are set directly on the manager and leave the undo stack empty, so later
    // counts show the viewer's own steps alone. A failed check here ends only this helper; the
    // failure is recorded, but the calling test goes on.
    QVERIFY(m_markers->setStyle(m_marker, QString::fromLatin1(kTstRedTopStyle)));
    QVERIFY(m_markers->setWellDepth(m_marker, m_f->w1, depth, Unit(QStringLiteral("m")),
                                    PdmDepthVisualizationMode::MeasuredData));
}

// Looks for the visible text of the button, so a changed or translated label makes this return
// null.
QAction *TstDisplayViewerWellMarkerTool::tool(DisplayViewerWellWidget *v)
{
    for (QAction *action : v->toolBar()->actions()) {
        if (action->text() == QStringLiteral("Marcador"))
            return action;
    }
    return nullptr;
}

// Any plot area will do for the callers, which hand it to topClicked together with a depth of
// their own; the first track that has one is taken.
SgPlotArea *TstDisplayViewerWellMarkerTool::plotArea(DisplayViewerWellWidget *v)
{
    const QSharedPointer<PdmvWellDisplay> display = v->wellDisplay();
    for (int i = 0; display && i < display->numTracks(); ++i) {
        if (auto *area = dynamic_cast<SgPlotArea *>(display->track(i)->plotArea()))
            return area;
    }
    return nullptr;
}

void TstDisplayViewerWellMarkerTool::clickPlacesTheMarker_data()
{
    QTest::addColumn<bool>("hadDepth");
    QTest::newRow("a marker new to the well") << false;
    // A top the well has is moved by dragging it, not by a click somewhere else.
    QTest::newRow("a marker the well has stays") << true;
}

void TstDisplayViewerWellMarkerTool::clickPlacesTheMarker()
{
    QFETCH(bool, hadDepth);
    const Unit metres(QStringLiteral("m"));
    // Set before the viewer is built, so the well already has the top when the display and the
    // tool start.
    if (hadDepth)
        m_markers->setWellDepth(m_marker, m_f->w1, 1200.0, metres, PdmDepthVisualizationMode::MeasuredData);
    const auto v = viewer();
    QVERIFY(v->wellDisplay());
    QAction *marker = tool(v.get());
    QVERIFY(marker);
    marker->trigger();
    QVERIFY(v->markerPanel());
    QVERIFY(v->markerPanel()->selectedMarker());
    SgPlotArea *area = plotArea(v.get());
    QVERIFY(area);
    // The depth is passed in directly, which leaves out the conversion from pixels and allows an
    // exact comparison with 1345.5.
    v->topClicked(1345.5, area);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), hadDepth ? 0 : 1);
    double depth = 0;
    QVERIFY(m_markers->wellDepth(m_marker, m_f->w1, &depth, metres, PdmDepthVisualizationMode()));
    QCOMPARE(depth, hadDepth ? 1200.0 : 1345.5);
    // For the new marker the undo must take the depth away altogether, so wellDepth returns false
    // again. For the marker that had one the stack is empty, and the undo must leave 1200 in
    // place.
    stack->undo();
    double after = 0;
    QCOMPARE(m_markers->wellDepth(m_marker, m_f->w1, &after, metres, PdmDepthVisualizationMode()), hadDepth);
    if (hadDepth)
        QCOMPARE(after, 1200.0);
    // Pressing the running tool ends it and takes the panel away.
    marker->trigger();
    QVERIFY(!v->markerPanel());
}

void TstDisplayViewerWellMarkerTool::clickWithoutMarkerWarns()
{
    // Removed before the viewer is built, so the panel opens with no marker to select.
    m_markers->removeMarkers({m_marker});
    const auto v = viewer();
    QVERIFY(v->wellDisplay());
    tool(v.get())->trigger();
    QVERIFY(v->markerPanel());
    // Made before the click so that the warning is answered and its text kept; otherwise the modal
    // box would hold up the test.
    ModalAnswerer boxes;
    v->topClicked(1100.0, plotArea(v.get()));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Nenhum marcador selecionado no painel lateral.")});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void TstDisplayViewerWellMarkerTool::topsAreDrawn()
{
    // The top is there before the viewer opens, and the tool is not started: the marker track has
    // to come from the top alone.
    placeRedTop(1500.0);
    const auto v = shownViewer();
    QVERIFY(v->wellDisplay());
    // Shown from plain data, the well's tops get a marker track beside the depth track.
    const int n = v->wellDisplay()->numTracks();
    QCOMPARE(v->wellDisplay()->trackListByType(6).size(), 1);
    QCOMPARE(v->wellDisplay()->track(1)->templateName(), QStringLiteral("MarkerTrack"));
    const QImage image = render(v.get());
    // With equal sizes an image pixel and a canvas point have the same coordinates, so rows found
    // in the picture can also serve as mouse positions.
    QCOMPARE(image.size(), canvas(v.get())->size());
    const int row = rowOf(v.get(), 1500.0);
    QVERIFY(row > 0);
    // The line crosses every track at the top's depth, and nowhere else; it stops at the depth
    // track, whose label of the same depth ("1500") it would cut.
    for (int i = 0; i < n; ++i) {
        const QRect track = trackRect(v.get(), i);
        QVERIFY2(track.width() > 20, qPrintable(QString::number(i)));
        // Five rows around the expected one allow for rounding and line thickness, and two columns
        // are left out at each side to keep off the track's edges.
        const QRect band(track.left() + 2, row - 2, track.width() - 4, 5);
        if (v->wellDisplay()->track(i)->templateName() == QLatin1String("DepthTrack")) {
            QCOMPARE(tstRedPixels(image, band), 0);
            continue;
        }
        // A line one pixel thick gives about one red pixel per column, so three quarters of the
        // width stands for an almost unbroken line. A track 60 pixels wide has a band of 56 and
        // needs 42.
        QVERIFY2(tstRedPixels(image, band) >= band.width() * 3 / 4,
                 qPrintable(QStringLiteral("track %1: %2 red pixels at row %3")
                                .arg(i)
                                .arg(tstRedPixels(image, band))
                                .arg(row)));
        QCOMPARE(tstRedPixels(image, QRect(track.left(), row + 30, track.width(), 40)), 0);
    }
    // The marker track writes the top's name just above its line.
    const QRect markers = trackRect(v.get(), 1);
    // The rectangle covers the rows from row - 20 to row - 4, so the red found there belongs to
    // the name and not to the line itself.
    QVERIFY(tstRedPixels(image, QRect(markers.left(), row - 20, markers.width(), 17)) > 10);
}

void TstDisplayViewerWellMarkerTool::toolAddsTheMarkerTrack()
{
    const auto v = viewer();
    QVERIFY(v->wellDisplay());
    // Without tops the display keeps its tracks; the tool adds the track its tops will show in.
    QCOMPARE(v->wellDisplay()->trackListByType(6).size(), 0);
    // The count before the tool starts is kept, to show that exactly one track is added.
    const int n = v->wellDisplay()->numTracks();
    tool(v.get())->trigger();
    QCOMPARE(v->wellDisplay()->numTracks(), n + 1);
    QCOMPARE(v->wellDisplay()->trackListByType(6).size(), 1);
    QCOMPARE(v->wellDisplay()->track(0)->templateName(), QStringLiteral("DepthTrack"));
    QCOMPARE(v->wellDisplay()->track(1)->templateName(), QStringLiteral("MarkerTrack"));
    // Ending the tool and starting it again adds no second one.
    tool(v.get())->trigger();
    tool(v.get())->trigger();
    QCOMPARE(v->wellDisplay()->trackListByType(6).size(), 1);
    // The added track is a matter of display and must not become a step the user can undo.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// A well of many curves shows its tops' names on the first screen: the marker track stands next
// to the depth track, not after the last log.
void TstDisplayViewerWellMarkerTool::markerTrackOnTheFirstScreen()
{
    placeRedTop(1500.0);
    QStringList names;
    // Gives the 69 names C01 to C69, padded to two digits; together with GR they make the 70
    // curves checked below.
    for (int i = 1; i < 70; ++i)
        names << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
    projectTreeFixtureNumericCurves(m_f->dm, m_f->run1, names, QStringLiteral("ohm.m"));
    QList<PdmSharedCurve> curves;
    for (const PdmSharedCurve &curve : m_f->run1->curves()) {
        if (curve->name() == QStringLiteral("GR") || curve->name().startsWith(QLatin1Char('C')))
            curves << curve;
    }
    // Guards the filter above: another curve of the run beginning with C would slip in and upset
    // the track count.
    QCOMPARE(curves.size(), 70);
    const auto v = shownViewer(curves);
    const QSharedPointer<PdmvWellDisplay> display = v->wellDisplay();
    QVERIFY(display);
    // One track for each of the 70 curves, plus the depth track and the marker track.
    QCOMPARE(display->numTracks(), 72);
    QCOMPARE(display->track(0)->templateName(), QStringLiteral("DepthTrack"));
    QCOMPARE(display->track(1)->templateName(), QStringLiteral("MarkerTrack"));
    QCOMPARE(display->trackListByType(6).size(), 1);
    const QRect markers = trackRect(v.get(), 1);
    // The right edge must lie inside the canvas: a track placed after the 70 logs could exist and
    // still be out of sight.
    QVERIFY2(markers.width() > 20 && markers.right() < canvas(v.get())->width(),
             qPrintable(QStringLiteral("marker track at %1..%2 of %3")
                            .arg(markers.left())
                            .arg(markers.right())
                            .arg(canvas(v.get())->width())));
}

void TstDisplayViewerWellMarkerTool::clickBesideATopChangesNothing_data()
{
    // The offset is in image rows, which grow downwards, so +30 is below the top and -30 above it.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("button");
    QTest::newRow("left click 30 pixels below the top") << 30 << int(Qt::LeftButton);
    QTest::newRow("left click 30 pixels above the top") << -30 << int(Qt::LeftButton);
    QTest::newRow("right click on the top") << 0 << int(Qt::RightButton);
    QTest::newRow("left click on the top, no drag") << 0 << int(Qt::LeftButton);
}

void TstDisplayViewerWellMarkerTool::clickBesideATopChangesNothing()
{
    QFETCH(int, offset);
    QFETCH(int, button);
    placeRedTop(1500.0);
    const auto v = shownViewer();
    // The tool runs with this very marker selected, so the clicks below are ones that would place
    // it if the well did not have it yet.
    tool(v.get())->trigger();
    QVERIFY(v->markerPanel());
    QCOMPARE(v->markerPanel()->selectedMarker()->key(), m_marker);
    // Drawn again with the panel open before positions are measured, as the panel may have changed
    // the room left for the canvas.
    render(v.get());
    const int row = rowOf(v.get(), 1500.0);
    const QRect log = trackRect(v.get(), logColumn(v.get()));
    QVERIFY(row > 0 && log.width() > 20);
    const QPoint at(log.center().x(), row + offset);
    // Press and release fall on the same point. In the last row the left button does hit the top,
    // but without a move in between it must not count as a drag.
    QTest::mouseClick(canvas(v.get()), Qt::MouseButton(button), {}, at);
    QApplication::processEvents();
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    double depth = 0;
    QVERIFY(m_markers->wellDepth(m_marker, m_f->w1, &depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode()));
    QCOMPARE(depth, 1500.0);
    // Whatever the press took hold of must be let go again by the release.
    QVERIFY(v->grabbedMarker().isEmpty());
}

void TstDisplayViewerWellMarkerTool::draggedTopMoves()
{
    placeRedTop(1500.0);
    const auto v = shownViewer();
    tool(v.get())->trigger();
    QVERIFY(v->markerPanel());
    render(v.get());
    // Measured after the tool has opened its panel and the canvas is redrawn; all the mouse
    // positions below are relative to this row.
    const int row = rowOf(v.get(), 1500.0);
    const QRect log = trackRect(v.get(), logColumn(v.get()));
    QVERIFY(row > 0 && log.width() > 20);
    PdmvCanvas *c = canvas(v.get());
    const int x = log.center().x();
    // Grabbed two pixels beside its line, dragged 40 pixels down, released there.
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(x, row + 2));
    QCOMPARE(v->grabbedMarker(), m_marker);
    // The drag is sent in two moves, so that it passes through an intermediate position as a real
    // one does.
    QTest::mouseMove(c, QPoint(x, row + 20));
    QTest::mouseMove(c, QPoint(x, row + 42));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x, row + 42));
    // The tool's own line goes with the cursor, off the top's line.
    QTest::mouseMove(c, QPoint(x, row + 150));
    QApplication::processEvents();
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The two moves and the release together must make one step, so that a single undo takes back
    // the whole drag.
    QCOMPARE(stack->count(), 1);
    const Unit metres(QStringLiteral("m"));
    double moved = 0;
    QVERIFY(m_markers->wellDepth(m_marker, m_f->w1, &moved, metres, PdmDepthVisualizationMode()));
    // Depth grows downwards in the tracks, so dragging down must give a larger value than 1500.
    QVERIFY2(moved > 1500.0, qPrintable(QString::number(moved)));
    // The top lands under the cursor, where the tool's line was, and its line is drawn there.
    const QImage image = render(v.get());
    // The top takes the cursor's row, row + 42, and not row + 40: the two pixels between the press
    // and the line are not kept as an offset. One row of difference is allowed for rounding
    // between depth and pixels.
    QVERIFY2(std::abs(rowOf(v.get(), moved) - (row + 42)) <= 1,
             qPrintable(QStringLiteral("%1 -> %2").arg(row).arg(rowOf(v.get(), moved))));
    // Covers the rows from row + 40 to row + 44, around the release point. Half the width is
    // enough to tell the line from other red in the track.
    QVERIFY(tstRedPixels(image, QRect(log.left() + 2, row + 40, log.width() - 4, 5)) >= log.width() / 2);
    // The old line must be gone from the rows around its former place, otherwise the top would be
    // drawn twice.
    QCOMPARE(tstRedPixels(image, QRect(log.left(), row - 3, log.width(), 7)), 0);
    stack->undo();
    double back = 0;
    QVERIFY(m_markers->wellDepth(m_marker, m_f->w1, &back, metres, PdmDepthVisualizationMode()));
    // The undo has to restore the depth itself, without a loss from the conversion to pixels and
    // back.
    QCOMPARE(back, 1500.0);
}

QTEST_MAIN(TstDisplayViewerWellMarkerTool)
#include "tst_displayViewerWellMarkerTool.moc"
