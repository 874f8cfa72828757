/*
 * Checks how a graphic turns guidelines and areas into pixels: where a layout puts them, which
 * areas a paint or a hit test considers and in what order, and what reaches the task manager, the
 * change text and Lua. A typical test makes a widget, builds a graphic on it, adds guidelines and
 * then areas between them, sets sizes and origin, calls resize to lay out, and then paints or
 * queries. Small helper classes count or log the calls that reach them. The larger tests share a
 * row of wells whose areas add to one visit counter, and compare a short row with a long one, or a
 * faster path with a full walk or a full layout.
 */
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgLayerBuffer.h"
#include "sgLimitedGuideline.h"
#include "sgLuaEnv.h"
#include "sgPainter.h"
#include "sgRelativeGuideline.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTaskManager.h"
#include "sgTestArea.h"
#include "sgTransformation.h"

#include <lua.hpp>
#include <tolua++.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Records what reaches it.
class TstTaskManager : public SgTaskManager
{
public:
    void setInteraction(int) override {}
    bool stopTask() override { return false; }
    void mouseDoubleClickEvent(int x, int y, int, bool, bool, bool) override { lastX = x, lastY = y; }
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool) override
    {
        lastX = x;
        lastY = y;
        lastButton = button;
        lastPressed = pressed;
        ++buttons;
    }
    void mouseMoveEvent(int x, int y, bool, bool, bool) override { lastX = x, lastY = y; }
    void wheelEvent(int x, int y, int, bool, bool, bool) override { lastX = x, lastY = y; }
    void keyPressEvent(int key, bool, bool, bool) override { lastKey = key; }
    void resized() override { ++resizes; }
    void drawTasks() override { ++draws; }
    void resetTasks() override {}
    void onInteractionChanged(int) override {}
    // The positions start at -1 because pixel 0 is a real result: inputFlipsY expects a y of
    // exactly 0, which a start value of 0 would satisfy without any event.
    int lastX = -1, lastY = -1, lastButton = -1, lastKey = 0, buttons = 0, resizes = 0, draws = 0;
    bool lastPressed = false;
};

// Counts its ends.
class TstCountedArea : public SgTestArea
{
public:
    // The area spans the whole graphic. The counter belongs to the caller and is written in the
    // destructor, so it has to live longer than the graphic that frees the area.
    TstCountedArea(SgGraphic *g, int *ends)
        : SgTestArea(g, "counted", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(), g->topGuideline()),
          m_ends(ends)
    {
    }
    // Counting here rather than setting a flag lets a test tell one end from two.
    ~TstCountedArea() override { ++*m_ends; }

private:
    int *m_ends;
};

// A widget of a fixed size for the painter.
std::unique_ptr<QWidget> tstWidget(int w, int h)
{
    // The widget is never shown; its size alone matters. The caller keeps ownership while the
    // graphic gets the bare pointer, so the tests declare the widget before the graphic and it is
    // destroyed after it.
    auto widget = std::make_unique<QWidget>();
    widget->resize(w, h);
    return widget;
}

// Fills its rectangle in its colour; counts how often its transformation is asked for (a paint
// asks it of each area it considers).
class TstFilledArea : public SgArea
{
public:
    // The pen draws no line and the brush is solid in the same colour, so the pixels of the area
    // depend on its rectangle and colour alone. The visit counter is shared by the areas of one
    // graphic and must outlive them.
    TstFilledArea(SgGraphic *g, SgGuideline *l, SgGuideline *r, SgGuideline *b, SgGuideline *t, SgColor colour,
                  int *visits)
        : SgArea(g, "filled", l, r, b, t),
          m_style(new SgPen(colour, LS_NOLINE, 0.1, MM), new SgBrush(FS_SOLID, colour), nullptr), m_visits(visits)
    {
    }
    const char *className() const override { return "TstFilledArea"; }
    // Answers for its own name first and leaves the other names to the base class, so the area
    // still counts as whatever SgArea counts as.
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    SgTransformation *transformation() override
    {
        // Counts calls from outside, whatever their reason: a layout or a test that asks for the
        // transformation adds to it too. That is why a paint to be measured starts from zero.
        ++*m_visits;
        return SgArea::transformation();
    }
    void draw(SgPainter *painter) override
    {
        if (!visible())
            return;
        painter->setStyle(&m_style);
        // Calls the base version on purpose. Going through the override would add a visit for
        // drawing on top of the visit for being considered.
        painter->pushTransformation(SgArea::transformation());
        // The rectangle is the unit square in the area's own coordinates; the transformation just
        // pushed stretches it over the area's device rectangle. The pop below must match the push,
        // and the early return above comes before both.
        painter->drawFilledRect(0, 1, 0, 1);
        painter->popTransformation();
        // Leaves the painter without a pointer to a style that dies with this area, since tests
        // delete areas between paints.
        painter->setStyle(nullptr);
    }

private:
    SgStyle m_style;
    int *m_visits;
};

// Wells side by side as a correlation lays them out: each 50 mm wide after the one before it, a
// well's background and three tracks over it, the last track 5 mm past the well's right edge (it
// reaches into the next), and one band at a higher level across every well; on a window of
// 400 × 300 pixels.
struct TstWells
{
    // Well i runs from i × 50 mm to (i + 1) × 50 mm, with its tracks at 0 to 15, 15 to 32 and 32
    // to 55 mm from its left edge. The areas are made well by well on one level, so the next
    // well's background is drawn later and covers the 5 mm that reach into it. Hiding or raising a
    // background therefore changes which pixels show.
    explicit TstWells(int count) : widget(tstWidget(400, 300)), g("wells", widget.get())
    {
        SgGuideline *previous = g.leftGuideline();
        SgRelativeGuideline *band = nullptr;
        for (int i = 0; i < count; ++i) {
            // Each right edge hangs on the one before it, so the guidelines form a chain: changing
            // one offset moves every well after it.
            auto *right = new SgFixedGuideline(&g, previous, 50, 1);
            auto *a = new SgFixedGuideline(&g, previous, 15, 1);
            auto *b = new SgFixedGuideline(&g, previous, 32, 1);
            auto *past = new SgFixedGuideline(&g, right, 5, 1);
            // Neighbouring areas get different colours, so a picture shifted or stacked wrongly
            // differs in its pixels. Track 1 of well 0 is (60, 90, 80), the background of well 1
            // is (37, 101, 0). For a given k the red value repeats only after 256 wells, because
            // 37 is odd.
            const auto shade = [i](int k) {
                return SgColor(uchar((i * 37 + k * 60) % 256), uchar((i * 11 + 90) % 256), uchar((k * 80) % 256));
            };
            wellAreas.push_back(new TstFilledArea(&g, previous, right, g.bottomGuideline(), g.topGuideline(),
                                                  shade(0), &visits));
            new TstFilledArea(&g, previous, a, g.bottomGuideline(), &low, shade(1), &visits);
            new TstFilledArea(&g, a, b, &low, g.topGuideline(), shade(2), &visits);
            new TstFilledArea(&g, b, past, &low, &high, shade(3), &visits);
            rights.push_back(right);
            previous = right;
        }
        band = new SgRelativeGuideline(&g, g.bottomGuideline(), g.topGuideline(), 0.45);
        // Made after the loop because its right edge is the last well's, which previous holds only
        // now.
        auto *across = new TstFilledArea(&g, g.leftGuideline(), previous, g.bottomGuideline(), band,
                                         SgColor(20, 20, 200), &visits);
        across->setLevel(1);
        // Leaves the row laid out, so a test may paint at once or change the origin or size first.
        g.resize();
    }
    // The picture of one paint, and the areas that paint considered.
    QImage paint()
    {
        // Drops the visits of layouts and queries since the last paint, so the count afterwards is
        // that of this paint alone.
        visits = 0;
        g.redraw();
        // The deep copy keeps the picture as it is now; tests hold it while later paints write to
        // the painter's image again.
        return g.painter()->screenImage()->copy();
    }
    // Moves the window by a full layout. This is the reference that moveTo is compared with.
    void scrollTo(int x, int y)
    {
        g.setOrigin(x, y, true);
        g.resize();
    }
    // As a scroll bar moves the window.
    void moveTo(int x, int y) { g.moveOrigin(x, y, true); }
    // An area placed as a host places one it adds between layouts.
    void addArea()
    {
        // Spans wells 4 to 6, from 200 mm to 350 mm, because rights[i] is the right edge of well
        // i. The row must have at least seven wells.
        auto *added = new TstFilledArea(&g, rights[3], rights[6], &low, &high, SgColor(250, 0, 0), &visits);
        // Gives the area its place without a layout of the whole graphic, so the test shows that
        // an area placed this way is still found and drawn.
        added->updateTransformation(g.painter());
    }

    // Stands before the graphic so that it is destroyed after it; the areas keep its address.
    int visits = 0;
    // The order of the members matters. The graphic is constructed from the widget's pointer, and
    // the two guidelines below from the graphic's address, so the widget comes first, then the
    // graphic, then the guidelines.
    std::unique_ptr<QWidget> widget;
    SgGraphic g;
    // These two split the height at 0.3 and 0.8. The first track lies below low, the second above
    // it, and the third between low and high, so a vertical scroll changes the picture as well.
    SgGuideline low{&g, 0, 0.3};
    SgGuideline high{&g, 0, 0.8};
    std::vector<SgArea *> wellAreas;
    std::vector<SgFixedGuideline *> rights;
};

} // namespace

// Qt Test calls each private slot as a test. A slot ending in _data fills a table for the test of
// the same name, which then runs once per row. The class has no members, so no test depends on
// what another left behind.
class TstSgGraphic : public QObject
{
    Q_OBJECT
private slots:
    void layoutOffsets_data();
    void layoutOffsets();
    void guidelinePositions_data();
    void guidelinePositions();
    void areaDeviceRect();
    void levelOrder();
    void offDeviceAreaNotDrawn();
    void areaAt();
    void inputFlipsY();
    void minimumSizeFromGuidelines();
    void minimumSizeFollowsMovedGuidelines();
    void raisedAreaDrawnLastOfItsLevel();
    void restackedGroupsInTheirOrder();
    void layerReuse();
    void layerBackgroundHidesLastDrawing_data();
    void layerBackgroundHidesLastDrawing();
    void changeText();
    void visibilityReachesLuaOnlyWithEnv();
    void deletedAreaLeavesGraphic();
    void areaOwnedByAnotherAreaFreedOnce();
    void paintVisitsWhatTheWindowShows();
    void indexedPaintDrawsAsTheWalk_data();
    void indexedPaintDrawsAsTheWalk();
    void scrollLaysOutWhatIsShown_data();
    void scrollLaysOutWhatIsShown();
    void scrolledViewIsTheLaidOutView_data();
    void scrolledViewIsTheLaidOutView();
};

void TstSgGraphic::layoutOffsets_data()
{
    QTest::addColumn<int>("deviceW");
    QTest::addColumn<int>("deviceH");
    QTest::addColumn<int>("virtualW");
    QTest::addColumn<int>("virtualH");
    QTest::addColumn<int>("originX");
    QTest::addColumn<int>("originY");
    QTest::addColumn<bool>("fromTop");
    QTest::addColumn<QList<int>>("rect");
    // A virtual size below the device's is raised to it: 100 × 100 on a 500 × 300 device still
    // fills 0 to 499 and 0 to 299.
    QTest::newRow("device larger") << 500 << 300 << 100 << 100 << 0 << 0 << false
                                   << QList<int>{0, 499, 0, 299};
    // The origin is limited to virtual size minus device size, here 2000 - 500 = 1500. The
    // requested 1800 becomes 1500, and the canvas runs from -1500 to 499. The virtual height 0
    // yields the device height.
    QTest::newRow("right edge kept") << 500 << 300 << 2000 << 0 << 1800 << 0 << false
                                     << QList<int>{-1500, 499, 0, 299};
    QTest::newRow("origin x inside") << 500 << 300 << 2000 << 0 << 700 << 0 << false
                                     << QList<int>{-700, 1299, 0, 299};
    // The limit is 1000 - 300 = 700 here. Scrolled that far from the top, the window stands at the
    // bottom of the canvas, so the range starts at 0.
    QTest::newRow("from top beyond") << 500 << 300 << 0 << 1000 << 0 << 900 << true
                                     << QList<int>{0, 499, 0, 999};
    // Device y grows upwards here. An origin 100 below the top leaves 100 pixels above the window,
    // so the canvas ends at 299 + 100 = 399 and starts at 399 - 999 = -600.
    QTest::newRow("from top inside") << 500 << 300 << 0 << 1000 << 0 << 100 << true
                                     << QList<int>{0, 499, -600, 399};
    // The same limit of 700, but counted from the bottom: the canvas starts at -700 and its last
    // pixel is the window's top, 299.
    QTest::newRow("from bottom clamped") << 500 << 300 << 0 << 1000 << 0 << 900 << false
                                         << QList<int>{0, 499, -700, 299};
}

void TstSgGraphic::layoutOffsets()
{
    QFETCH(int, deviceW);
    QFETCH(int, deviceH);
    QFETCH(int, virtualW);
    QFETCH(int, virtualH);
    QFETCH(int, originX);
    QFETCH(int, originY);
    QFETCH(bool, fromTop);
    QFETCH(QList<int>, rect);
    auto widget = tstWidget(deviceW, deviceH);
    SgGraphic g("g", widget.get());
    // Fixes the minimum at one pixel each way, so that only the device and the virtual size decide
    // how large the canvas is.
    g.setMinimumSize(1, 1, 0);
    g.setVirtualSize(virtualW, virtualH);
    g.setOrigin(originX, originY, fromTop);
    g.resize();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The rectangle holds its first and last pixels, both inclusive, so a width of 500 reads as 0
    // to 499.
    g.transformation()->deviceRect(&x1, &x2, &y1, &y2);
    QCOMPARE((QList<int>{x1, x2, y1, y2}), rect);
    QVERIFY(g.laidOut());
}

void TstSgGraphic::guidelinePositions_data()
{
    QTest::addColumn<int>("kind");  // 0 fixed from left, 1 fixed from right, 2 relative
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<double>("pos");
    // A 756-pixel canvas at 96 dpi is 200 mm wide.
    QTest::newRow("10 mm from left") << 0 << 10.0 << 1 << false << 0.05;
    // A fixed offset is signed and goes from its reference: -10 mm from the right edge is 190 of
    // 200 mm, or 0.95.
    QTest::newRow("-10 mm from right") << 1 << -10.0 << 1 << false << 0.95;
    // An ignored guideline falls back on its reference, the left edge at 0, whatever its offset.
    QTest::newRow("ignored") << 0 << 10.0 << 1 << true << 0.0;
    // Unit 0 is pixels and unit 1 is millimetres: 189 of 756 pixels is 0.25 at any resolution.
    QTest::newRow("189 pixels") << 0 << 189.0 << 0 << false << 0.25;
    QTest::newRow("relative half") << 2 << 0.5 << 1 << false << 0.5;
    QTest::newRow("relative zero") << 2 << 0.0 << 1 << false << 0.0;
}

void TstSgGraphic::guidelinePositions()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(bool, ignore);
    QFETCH(double, pos);
    auto widget = tstWidget(756, 200);
    SgGraphic g("g", widget.get());
    // Fixes the millimetres per pixel, so the expected positions don't depend on the screen. It
    // has to be set before the layout that uses it.
    g.painter()->setResolution(96, 96);
    SgGuideline *line = nullptr;
    if (kind == 0)
        line = new SgFixedGuideline(&g, g.leftGuideline(), value, unit);
    else if (kind == 1)
        line = new SgFixedGuideline(&g, g.rightGuideline(), value, unit);
    else
        line = new SgRelativeGuideline(&g, g.leftGuideline(), g.rightGuideline(), value);
    line->setIgnore(ignore);
    g.setMinimumSize(1, 1, 0);
    g.resize();
    // The tolerance is needed because 756 pixels are 200.025 mm, so 10 mm come out as about
    // 0.04999 and not 0.05.
    QVERIFY(qAbs(line->pos() - pos) < 1e-3);
    QCOMPARE(line->level(), 1);
}

void TstSgGraphic::areaDeviceRect()
{
    auto widget = tstWidget(400, 200);
    SgGraphic g("g", widget.get());
    SgRelativeGuideline mid(&g, g.leftGuideline(), g.rightGuideline(), 0.5);
    auto *area = new SgTestArea(&g, "a", &mid, g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    g.setMinimumSize(1, 1, 0);
    g.resize();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Half of 400 may round to either side, so one pixel of play is allowed. The outer edges are
    // exact.
    QVERIFY(qAbs(x1 - 200) <= 1);
    QCOMPARE(x2, 399);
    QCOMPARE(y1, 0);
    QCOMPARE(y2, 199);
}

void TstSgGraphic::levelOrder()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    std::vector<std::string> log;
    auto *a = new SgTestArea(&g, "a", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline(), &log);
    auto *b = new SgTestArea(&g, "b", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline(), &log);
    new SgTestArea(&g, "c", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline(), &log);
    g.setMinimumSize(1, 1, 0);
    g.resize();
    g.redraw();
    // Areas of one level are drawn in the order they were made.
    QCOMPARE(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    // Ignoring changes suppresses only the record of the change, not the change itself: b still
    // moves to level 1 and is drawn after c, but its level bit stays clear while a's is set.
    b->setIgnoreChanges(true);
    a->setLevel(1);
    b->setLevel(1);
    // No layout between the level change and this paint: a new level takes effect on the drawing
    // order by itself.
    g.redraw();
    QCOMPARE(log, (std::vector<std::string>{"c", "a", "b"}));
    QVERIFY(!(b->changeBits() & SgObject::CH_LEVEL));
    QVERIFY(a->changeBits() & SgObject::CH_LEVEL);
}

void TstSgGraphic::offDeviceAreaNotDrawn()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    // Both edges lie left of the window, at -50 and -10 pixels, so the area has a real width but
    // no pixel on the device. Its draw must not be called at all.
    SgFixedGuideline l(&g, g.leftGuideline(), -50, 0);
    SgFixedGuideline r(&g, g.leftGuideline(), -10, 0);
    auto *off = new SgTestArea(&g, "off", &l, &r, g.bottomGuideline(), g.topGuideline());
    auto *on = new SgTestArea(&g, "on", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    g.setMinimumSize(1, 1, 0);
    g.resize();
    g.redraw();
    QCOMPARE(off->draws, 0);
    QCOMPARE(on->draws, 1);
}

void TstSgGraphic::areaAt()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    SgRelativeGuideline mid(&g, g.leftGuideline(), g.rightGuideline(), 0.5);
    auto *left = new SgTestArea(&g, "left", g.leftGuideline(), &mid, g.bottomGuideline(), g.topGuideline());
    auto *whole = new SgTestArea(&g, "whole", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    auto *top = new SgTestArea(&g, "top", g.leftGuideline(), &mid, g.bottomGuideline(), g.topGuideline());
    left->setInteraction(true);
    whole->setInteraction(true);
    g.setMinimumSize(1, 1, 0);
    g.resize();
    // Three areas cover this point. The last one made takes no interaction and is passed over; of
    // the other two, which share a level, the later one wins.
    QCOMPARE(g.areaAt(10, 10), static_cast<SgArea *>(whole));
    left->setLevel(5);
    // A higher level beats the order of creation. At (99, 99) the same area loses again because it
    // covers just the left half.
    QCOMPARE(g.areaAt(10, 10), static_cast<SgArea *>(left));
    QCOMPARE(g.areaAt(99, 99), static_cast<SgArea *>(whole));
    // Pixels run from 0 to 99, so x = 100 is the first one outside and finds nothing.
    QCOMPARE(g.areaAt(100, 10), nullptr);
    left->setVisible(false);
    QCOMPARE(g.visibleAreaAt(10, 10), static_cast<SgArea *>(whole));
    QCOMPARE(g.findArea("top"), static_cast<SgArea *>(top));
}

void TstSgGraphic::inputFlipsY()
{
    auto widget = tstWidget(200, 300);
    SgGraphic g("g", widget.get());
    g.mouseButtonEvent(5, 0, 0, true, false, false, false); // no manager: ignored
    auto *tm = new TstTaskManager();
    g.setTaskManager(tm);
    // The manager is set before this first layout, so that it hears of exactly one resize.
    g.setMinimumSize(1, 1, 0);
    g.resize();
    QCOMPARE(tm->resizes, 1);
    g.mouseButtonEvent(5, 0, 2, true, false, false, false);
    QCOMPARE(tm->lastX, 5);
    // Widget events count y from the top, the graphic from the bottom: y becomes height - 1 - y,
    // so 0 turns into 299 and, in the move below, 299 into 0. The x stays as it is.
    QCOMPARE(tm->lastY, 299);
    QCOMPARE(tm->lastButton, 2);
    QVERIFY(tm->lastPressed);
    g.mouseMoveEvent(7, 299, false, false, false);
    QCOMPARE(tm->lastY, 0);
    g.keyPressEvent(0x1000000, false, false, false);
    QCOMPARE(tm->lastKey, 0x1000000);
    g.redraw();
    QCOMPARE(tm->draws, 1);
}

void TstSgGraphic::minimumSizeFromGuidelines()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    g.painter()->setResolution(96, 96);
    new SgFixedGuideline(&g, g.leftGuideline(), 5, 1);
    new SgFixedGuideline(&g, g.rightGuideline(), -3, 1);
    double w = 0, h = 0;
    g.getMinimumSizeMM(w, h);
    // The space needed from the left and from the right is added up, plus 1 mm: 5 + 3 + 1 = 9.
    // With no guideline between bottom and top the height is that 1 mm alone.
    QCOMPARE(w, 9.0);
    QCOMPARE(h, 1.0);
    // A negative value leaves that direction automatic, so the width stays 9 while the height
    // becomes the 40 mm given.
    g.setMinimumSize(-1, 40, 1);
    g.getMinimumSizeMM(w, h);
    QCOMPARE(w, 9.0);
    QCOMPARE(h, 40.0);
}

// A guideline moved or resized after the size was taken (a track made wider, a column emptied)
// changes the automatic minimum size; a size the caller set stays.
void TstSgGraphic::minimumSizeFollowsMovedGuidelines()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    g.painter()->setResolution(96, 96);
    auto *column = new SgFixedGuideline(&g, g.leftGuideline(), 5, 1);
    auto *next = new SgFixedGuideline(&g, column, 10, 1);
    auto *row = new SgFixedGuideline(&g, g.bottomGuideline(), 4, 1);
    double w = 0, h = 0;
    g.getMinimumSizeMM(w, h);
    // Offsets along a chain add up: 5 + 10 + 1 = 16. The height has one step, 4 + 1 = 5.
    QCOMPARE(w, 16.0);
    QCOMPARE(h, 5.0);
    // A layout takes the minimum size, so the steps below show that a value already taken is
    // worked out anew after a guideline changes.
    g.resize();
    column->setOffset(25, 1);
    g.getMinimumSizeMM(w, h);
    // Moving the first guideline carries the second with it: 25 + 10 + 1 = 36.
    QCOMPARE(w, 36.0);
    row->setSize(-9);
    g.getMinimumSizeMM(w, h);
    // The size counts by its amount and not its sign: 9 + 1 = 10.
    QCOMPARE(h, 10.0);
    auto *limited = new SgLimitedGuideline(&g, next, 1, 2, 3, 4, 1);
    g.getMinimumSizeMM(w, h);
    // A limited guideline adds its position to the chain it hangs on: 25 + 10 + 1 + 1 = 37. At
    // position 20 it gives 56, and with the first column emptied 0 + 10 + 20 + 1 = 31.
    QCOMPARE(w, 37.0);
    limited->setPos(20, 2, 3, 4, 1);
    g.getMinimumSizeMM(w, h);
    QCOMPARE(w, 56.0);
    column->setOffset(0, 1);
    g.getMinimumSizeMM(w, h);
    QCOMPARE(w, 31.0);
    g.setMinimumSize(50, -1, 1);
    column->setOffset(90, 1);
    g.getMinimumSizeMM(w, h);
    // The automatic width would now be 90 + 10 + 20 + 1 = 121, but the width that was set holds.
    QCOMPARE(w, 50.0);
}

// A raised area goes after the others of its level and before the next level, still listed and
// without an event (a track moved on a page draws where a page built anew does).
void TstSgGraphic::raisedAreaDrawnLastOfItsLevel()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    auto area = [&](const char *name) {
        return new SgTestArea(&g, name, g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    };
    SgArea *a = area("a");
    SgArea *b = area("b");
    SgArea *c = area("c");
    c->setLevel(1);
    area("d");
    auto names = [&] {
        QStringList out;
        for (SgArea *listed : g.areas())
            out << QString::fromStdString(listed->name());
        return out;
    };
    QCOMPARE(names(), QStringList({"a", "b", "d", "c"}));
    g.raiseArea(a);
    QCOMPARE(names(), QStringList({"b", "d", "a", "c"}));
    // The only area of its level is already the last one there, so raising it changes nothing and
    // doesn't carry it past its level.
    g.raiseArea(c);
    QCOMPARE(names(), QStringList({"b", "d", "a", "c"}));
    g.removeArea(b);
    // Raising an area that was removed must not list it again.
    g.raiseArea(b);
    QCOMPARE(names(), QStringList({"d", "a", "c"}));
    QCOMPARE(a->graphic(), &g);
    // The graphic no longer lists this area after removeArea, so the test frees it itself.
    delete b;
}

// Groups (a page's tracks) listed in the groups' order from where the first of them stands at
// each level; what came after them at that level (an overlay) still follows; another level's
// areas (a margin under a fixed column) keep their places; an area off the graphic stays off.
void TstSgGraphic::restackedGroupsInTheirOrder()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    auto area = [&](const char *name, int level = 0) {
        auto *made = new SgTestArea(&g, name, g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(),
                                    g.topGuideline());
        if (level != 0)
            made->setLevel(level);
        return made;
    };
    SgArea *well = area("well");
    SgArea *b1 = area("b1");
    SgArea *b2 = area("b2");
    area("overlay");
    SgArea *a1 = area("a1");
    area("margin", 1);
    SgArea *d = area("d", 1);
    // Made without a graphic, though its guidelines belong to one. It checks that naming an area
    // in a group doesn't add it to the graphic.
    SgTestArea off(nullptr, "off", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    auto names = [&] {
        QStringList out;
        for (SgArea *listed : g.areas())
            out << QString::fromStdString(listed->name());
        return out;
    };
    QCOMPARE(names(), QStringList({"well", "b1", "b2", "overlay", "a1", "margin", "d"}));
    // At level 0 the first grouped area is well, so the grouped ones follow from there in group
    // order: well, a1, b1, b2, and then overlay. At level 1 only d is in a group, so it keeps its
    // place after margin.
    g.restackAreas({{well}, {d, a1, &off}, {b2, b1}});
    // Within a group, the order the areas had.
    QCOMPARE(names(), QStringList({"well", "a1", "b1", "b2", "overlay", "margin", "d"}));
    QVERIFY(!off.graphic());
    // Again: nothing moves.
    g.restackAreas({{well}, {d, a1}, {b1, b2}});
    QCOMPARE(names(), QStringList({"well", "a1", "b1", "b2", "overlay", "margin", "d"}));
    // With no groups there is nothing to reorder, and the list stays as it was.
    g.restackAreas({});
    QCOMPARE(names(), QStringList({"well", "a1", "b1", "b2", "overlay", "margin", "d"}));
}

void TstSgGraphic::layerReuse()
{
    auto widget = tstWidget(120, 80);
    SgGraphic g("g", widget.get());
    auto *area = new SgTestArea(&g, "a", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    g.setMinimumSize(1, 1, 0);
    g.resize();
    SgLayerBuffer layer(0, 10, false);
    g.drawLayer(&layer, true);
    QCOMPARE(area->draws, 1);
    // Nothing has changed since the layer was drawn, so its buffer is used again and the area's
    // draw isn't called.
    g.drawLayer(&layer, true);
    QCOMPARE(area->draws, 1);
    // Setting the origin makes the layer out of date even though no layout follows; the virtual
    // size below does the same.
    g.setOrigin(0, 0, true);
    g.drawLayer(&layer, true);
    QCOMPARE(area->draws, 2);
    g.setVirtualSize(10, 10);
    g.drawLayer(&layer, true);
    QCOMPARE(area->draws, 3);
    // The layer has just been drawn and is current, so the other flag value adds no drawing
    // either.
    g.drawLayer(&layer, false);
    QCOMPARE(area->draws, 3);
}

void TstSgGraphic::layerBackgroundHidesLastDrawing_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("lineStyle");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("covers");
    // The one row where the background can replace the clear: solid fill, alpha 255, continuous
    // outline and a layer that isn't transparent. The rows below each break at least one of these
    // conditions, which is enough to need the clear.
    QTest::newRow("opaque background") << int(FS_SOLID) << 255 << int(LS_CONTINUOUS) << false << true;
    QTest::newRow("opaque background, no outline") << int(FS_SOLID) << 255 << int(LS_NOLINE) << false << false;
    QTest::newRow("translucent background") << int(FS_SOLID) << 120 << int(LS_CONTINUOUS) << false << false;
    QTest::newRow("no background fill") << int(FS_NOFILL) << 255 << int(LS_CONTINUOUS) << false << false;
    QTest::newRow("dashed outline") << int(FS_SOLID) << 255 << int(LS_DASHED) << false << false;
    QTest::newRow("transparent layer") << int(FS_SOLID) << 120 << int(LS_CONTINUOUS) << true << false;
}

// A layer drawn again shows nothing of what it held: an opaque background that writes every
// pixel replaces the clear, any other is drawn over a cleared buffer as before.
void TstSgGraphic::layerBackgroundHidesLastDrawing()
{
    QFETCH(int, fillStyle);
    QFETCH(int, alpha);
    QFETCH(int, lineStyle);
    QFETCH(bool, transparent);
    QFETCH(bool, covers);
    auto widget = tstWidget(60, 40);
    SgGraphic g("g", widget.get());
    g.setMinimumSize(1, 1, 0);
    g.resize();
    g.style()->brush()->setFillStyle(fillStyle);
    g.style()->brush()->setFgColor(SgColor(30, 160, 90));
    g.style()->brush()->setAlpha(static_cast<unsigned char>(alpha));
    g.style()->pen()->setLineStyle(lineStyle);
    g.style()->pen()->setColor(SgColor(200, 40, 40));

    // What the painter would decide for the layer's background.
    SgLayerBuffer probe(0, 10, transparent);
    g.painter()->begin();
    g.painter()->beginBuffer(&probe, -1, -1);
    g.painter()->setStyle(g.style());
    // Asks the painter directly, inside a buffer and with the graphic's style set, because the
    // answer depends on both. The pixel comparison further down couldn't tell which of the two
    // ways was taken.
    QCOMPARE(g.painter()->filledRectCoversTarget(0, 1, 0, 1), covers && !transparent);
    g.painter()->endBuffer();

    // One layer drawn over what it held before (a blot of another colour), one over a clear buffer.
    SgLayerBuffer used(0, 10, transparent), fresh(0, 10, transparent);
    // This first drawing gives the buffer its size, so that there is an image to put the blot on.
    g.drawLayer(&used, true);
    used.image()->fill(QColor(0, 0, 255, 200));
    // Without this the next drawLayer would find the layer current and keep the blot, as
    // layerReuse shows.
    used.setStale();
    g.drawLayer(&used, true);
    // Gives the second layer an empty buffer of the same size, so the two images can be compared
    // whole.
    fresh.prepare(used.constImage().width(), used.constImage().height());
    g.drawLayer(&fresh, true);
    QCOMPARE(used.constImage(), fresh.constImage());
    // Nothing of the blot is left: an opaque layer is opaque everywhere, a transparent one clear.
    QCOMPARE(qAlpha(used.constImage().pixel(30, 20)), transparent ? 0 : 255);
}

void TstSgGraphic::changeText()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    auto *a = new SgTestArea(&g, "area", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    QCOMPARE(QString::fromStdString(g.saveChangesToString()), QString("\n"));
    g.clearChanges();
    // Two changes of one property leave a single line with the last value: the text has
    // setVisible(true) and no trace of the false before it.
    a->setVisible(false);
    a->setVisible(true);
    a->setNameExt("a\"b\\c");
    a->setTextSize(10, 6);
    // Setting the values an area already has reports false, and the text below lists the size
    // once.
    QVERIFY(!a->setTextSize(10, 6));
    g.style()->pen()->setWidth(0.25, 1);
    // The text is Lua source, so quotes and backslashes inside a string are escaped: a"b\c is
    // written a\"b\\c. Changes to the graphic's own style are addressed to CurrentGraphic, those
    // of an area to its name.
    QCOMPARE(QString::fromStdString(g.saveChangesToString()),
             QString("\narea:setVisible(true)\narea:setNameExt(\"a\\\"b\\\\c\")\narea:setTextSize(10, 6)\n"
                     "CurrentGraphic:style():pen():setWidth(0.25, 1)\n"));
    g.clearChanges();
    QCOMPARE(QString::fromStdString(g.saveChangesToString()), QString());
    a->style()->pen()->setWidth(0.5, 1);
    QCOMPARE(QString::fromStdString(g.saveChangesToString()), QString("area:style():pen():setWidth(0.5, 1)\n"));
    // A file that can't be opened is reported through the return value.
    QVERIFY(!g.saveChangesToFile("/nonexistent-folder/changes.lua"));
}

void TstSgGraphic::visibilityReachesLuaOnlyWithEnv()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    auto *a = new SgTestArea(&g, "area", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    // Also sets the state for what follows: from false, the first setVisible(true) below is a real
    // change.
    a->setVisible(false); // no environment: no Lua call, nothing to fail
    QTemporaryDir folder;
    QFile file(folder.filePath("handler.lua"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("calls = 0 area.visibilityChanged = function(self, v) calls = calls + 1 last = v end");
    file.close();
    std::string error;
    // Runs before the script does, because the script's first use of the global area attaches a
    // handler to it.
    const auto setup = [](SgLuaEnv *env, void *area) {
        tolua_pushusertype(env->state(), area, "SgArea");
        lua_setglobal(env->state(), "area");
    };
    QVERIFY2(g.runScript(file.fileName().toStdString(), error, setup, a), error.c_str());
    a->setVisible(true);
    a->setVisible(true); // unchanged: no call
    lua_State *L = g.luaEnv()->state();
    lua_getglobal(L, "calls");
    // The handler is attached after the first setVisible(false), and the second setVisible(true)
    // changes nothing, which leaves exactly one call.
    QCOMPARE(int(lua_tointeger(L, -1)), 1);
    lua_getglobal(L, "last");
    QVERIFY(lua_toboolean(L, -1));
    // Takes off the two globals read above, so the Lua stack is as deep as it was.
    lua_pop(L, 2);
}

void TstSgGraphic::deletedAreaLeavesGraphic()
{
    auto widget = tstWidget(100, 100);
    SgGraphic g("g", widget.get());
    auto *a = new SgTestArea(&g, "a", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(), g.topGuideline());
    auto *guide = new SgFixedGuideline(&g, g.leftGuideline(), 5, 1);
    delete a;
    delete guide;
    QVERIFY(g.areas().empty());
    // A pointer to either deleted object left in the graphic's lists would be followed here, in
    // the layout or in the paint.
    g.resize();
    g.redraw();
}

void TstSgGraphic::areaOwnedByAnotherAreaFreedOnce()
{
    // A plot area frees the objects it owns with itself, an area of the same graphic among them
    // (a script's free object): the graphic's end frees that area once, not again after its owner.
    auto widget = tstWidget(100, 100);
    // Declared outside the inner block because the area's destructor writes to it while the
    // graphic is being destroyed at the end of that block.
    int ends = 0;
    {
        SgGraphic g("g", widget.get());
        auto *plot = new SgPlotArea(&g, "plot", g.leftGuideline(), g.rightGuideline(), g.bottomGuideline(),
                                    g.topGuideline(), new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "m"),
                                    new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "m"), true);
        plot->addFreeObject(new TstCountedArea(&g, &ends));
        // The owned area is listed in the graphic beside its owner, so both could free it; that is
        // the case under test.
        QCOMPARE(int(g.areas().size()), 2);
    }
    QCOMPARE(ends, 1);
}

// One paint of the window considers the areas it shows, not every well's: as many for 500 wells
// as for 10, wherever the window stands.
void TstSgGraphic::paintVisitsWhatTheWindowShows()
{
    // Paints once before the scroll, so that the count returned belongs to a paint after a move
    // and not to the first one. The factor runs from 0, the left end, to 1, where the window's
    // right edge meets the canvas's.
    const auto visited = [](int count, double at) {
        TstWells wells(count);
        wells.paint();
        int w = 0, h = 0;
        wells.g.getMinimumSizePIXELS(w, h);
        wells.scrollTo(int(at * (w - 400)), 0);
        wells.paint();
        return wells.visits;
    };
    for (const double at : {0.0, 0.5, 1.0}) {
        const int few = visited(10, at);
        const int many = visited(500, at);
        QVERIFY(few > 0);
        // The window may cut the wells differently in the two rows. The play of 8 is the number of
        // areas in two wells, far below the 2000 that 500 wells have.
        QVERIFY2(many <= few + 8, qPrintable(QStringLiteral("at %1 of the canvas: %2 areas considered for 10 wells, "
                                                            "%3 for 500")
                                                 .arg(at)
                                                 .arg(few)
                                                 .arg(many)));
    }
}

void TstSgGraphic::indexedPaintDrawsAsTheWalk_data()
{
    // The row's name is also the key the test compares, so a new row needs its own branch. A name
    // that no branch matches changes nothing and fails the last check of the test.
    QTest::addColumn<QString>("change");
    for (const char *change : {"scrolled across", "scrolled down", "zoomed", "relaid out", "area removed",
                               "area added", "area raised", "area moved alone", "well hidden"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// After each change, a paint through the index (made before the change) draws the same pixels
// as a paint that walks every area.
void TstSgGraphic::indexedPaintDrawsAsTheWalk()
{
    QFETCH(QString, change);
    TstWells wells(40);
    SgGraphic &g = wells.g;
    // Wider than the wells: a relayout moves them across a canvas of the same width.
    g.setVirtualSize(9000, 0);
    // At 96 dpi, 700 pixels are about 185 mm and the window shows about 106 mm, so wells 3 to 5
    // are in view. The changes below mostly touch well 4 or 5 to make sure they can be seen.
    wells.scrollTo(700, 0);
    const QImage before = wells.paint();
    // Makes sure the picture isn't one flat colour, which would let the comparisons below pass
    // without showing anything.
    QVERIFY(before.pixel(200, 150) != before.pixel(0, 0) || before.pixel(200, 250) != before.pixel(0, 0));
    if (change == "scrolled across") {
        wells.scrollTo(1190, 0);
    } else if (change == "scrolled down") {
        g.setVirtualSize(9000, 900);
        wells.scrollTo(700, 0);
        // Paints at the new height first, so that the scroll down is the only change between this
        // paint and the compared one.
        wells.paint();
        wells.scrollTo(700, 450);
    } else if (change == "zoomed") {
        g.setVirtualSize(9000, 600);
        wells.scrollTo(700, 100);
    } else if (change == "relaid out") {
        // Narrows well 5 from 50 to 20 mm, which pulls every later well 30 mm to the left.
        wells.rights[5]->setOffset(20, 1);
        g.resize();
    } else if (change == "area removed") {
        SgArea *gone = wells.wellAreas[4];
        g.removeArea(gone);
        delete gone;
    } else if (change == "area added") {
        // Placed as a host places an area it adds between layouts.
        auto *added = new TstFilledArea(&g, wells.rights[3], wells.rights[6], &wells.low, &wells.high,
                                        SgColor(250, 0, 0), &wells.visits);
        added->updateTransformation(g.painter());
    } else if (change == "area raised") {
        // Level 2 is above the band at level 1, so the background now covers its own tracks and
        // the band.
        wells.wellAreas[4]->setLevel(2);
    } else if (change == "area moved alone") {
        // As a host places an area it adds over another, outside a layout.
        SgArea *moved = wells.wellAreas[30];
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        wells.wellAreas[4]->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        // Takes a well far outside the window and puts it 40 pixels right of well 4 and 60 pixels
        // shorter. Its guidelines still say otherwise, so the index has to follow the device
        // rectangle and not the last layout.
        moved->transformation()->setDeviceRect(x1 + 40, x2 + 40, y1, y2 - 60);
    } else if (change == "well hidden") {
        wells.wellAreas[4]->setVisible(false);
    }
    const QImage indexed = wells.paint();
    // Switched off only after the first picture is taken: the same state is then painted by the
    // full walk, which serves as the reference.
    g.setPaintIndexed(false);
    const QImage walked = wells.paint();
    QVERIFY(g.paintIndexed() == false);
    QCOMPARE(indexed, walked);
    // Guards the test itself: a change that left the window as it was would prove nothing about
    // the index.
    QVERIFY(indexed != before);
}

void TstSgGraphic::scrollLaysOutWhatIsShown_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("across") << QPoint(300, 0) << QPoint(343, 0);
    QTest::newRow("down") << QPoint(300, 0) << QPoint(300, 137);
    QTest::newRow("both") << QPoint(300, 200) << QPoint(261, 151);
}

// A scroll step, its paint and the hit tests of a mouse over the window place no guideline again
// and lay out the areas the window shows: as many for 500 wells as for 10.
void TstSgGraphic::scrollLaysOutWhatIsShown()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    struct Work
    {
        std::uint64_t guidelines = 0, areas = 0;
    };
    const auto step = [&](int count) {
        TstWells wells(count);
        for (SgArea *a : wells.wellAreas)
            a->setInteraction(true);
        // A height of 900 on a window of 300 leaves 600 pixels to scroll, so the vertical
        // positions in the table are within range.
        wells.g.setVirtualSize(0, 900);
        wells.scrollTo(from.x(), from.y());
        wells.paint();
        // Read after the first layout and paint, whose work does grow with the number of wells.
        // Only the differences from here on count.
        const std::uint64_t guidelines = wells.g.guidelinesPlaced(), areas = wells.g.areasLaidOut();
        wells.moveTo(to.x(), to.y());
        wells.paint();
        for (const QPoint &at : {QPoint(10, 10), QPoint(200, 150), QPoint(390, 290)}) {
            // QVERIFY can't be used in a lambda that returns a value. An empty result stands for a
            // failed hit test instead, and the check on areas > 0 below reports it.
            if (!wells.g.areaAt(at.x(), at.y()) || !wells.g.visibleAreaAt(at.x(), at.y()))
                return Work{};
        }
        return Work{wells.g.guidelinesPlaced() - guidelines, wells.g.areasLaidOut() - areas};
    };
    const Work few = step(10);
    const Work many = step(500);
    QVERIFY2(few.areas > 0 && many.areas > 0, "a hit test found no well");
    QCOMPARE(many.guidelines, few.guidelines);
    QVERIFY2(many.areas <= few.areas + 8,
             qPrintable(QStringLiteral("%1 areas laid out for 10 wells, %2 for 500").arg(few.areas).arg(many.areas)));
}

void TstSgGraphic::scrolledViewIsTheLaidOutView_data()
{
    QTest::addColumn<QSize>("virtualSize");
    QTest::addColumn<QList<QPoint>>("steps");
    QTest::addColumn<bool>("added");
    QTest::newRow("across") << QSize(9000, 0) << QList<QPoint>{{700, 0}, {1190, 0}} << false;
    QTest::newRow("down") << QSize(9000, 900) << QList<QPoint>{{700, 0}, {700, 451}} << false;
    QTest::newRow("steps both ways") << QSize(9000, 900)
                                     << QList<QPoint>{{700, 0}, {733, 17}, {611, 303}, {0, 0}, {1507, 499}} << false;
    QTest::newRow("area added between") << QSize(9000, 900) << QList<QPoint>{{700, 0}, {431, 77}} << true;
}

// A window scrolled step by step shows what a graphic laid out at once at its last place shows.
void TstSgGraphic::scrolledViewIsTheLaidOutView()
{
    QFETCH(QSize, virtualSize);
    QFETCH(QList<QPoint>, steps);
    QFETCH(bool, added);
    TstWells scrolled(40);
    scrolled.g.setVirtualSize(virtualSize.width(), virtualSize.height());
    scrolled.scrollTo(steps.front().x(), steps.front().y());
    const QImage first = scrolled.paint();
    if (added)
        scrolled.addArea();
    // The first place is reached by a layout and the others by moves alone. Each step is painted,
    // so an error in one would carry over into the next.
    for (const QPoint &at : steps.mid(1)) {
        scrolled.moveTo(at.x(), at.y());
        scrolled.paint();
    }
    const QImage last = scrolled.paint();
    TstWells fresh(40);
    fresh.g.setVirtualSize(virtualSize.width(), virtualSize.height());
    // Added before the layout here and after it in the scrolled row. In both it is the last area
    // made, so the drawing order is the same.
    if (added)
        fresh.addArea();
    fresh.scrollTo(steps.back().x(), steps.back().y());
    QCOMPARE(last, fresh.paint());
    QVERIFY(last != first);
    // The guidelines' device pixels too (the headers' limits, the hit tests').
    for (size_t i = 0; i < fresh.rights.size(); ++i)
        QCOMPARE(scrolled.rights[i]->pixelPos(), fresh.rights[i]->pixelPos());
    QCOMPARE(scrolled.low.pixelPos(), fresh.low.pixelPos());
    // The hit tests find what a walk over every area of the fresh one finds.
    for (SgArea *a : scrolled.wellAreas)
        a->setInteraction(true);
    for (SgArea *a : fresh.wellAreas)
        a->setInteraction(true);
    // Only the fresh graphic walks its areas; the scrolled one keeps its index, so the two ways
    // are compared with each other.
    fresh.g.setPaintIndexed(false);
    for (int y = 5; y < 300; y += 40) {
        for (int x = 3; x < 400; x += 23) {
            // The two graphics hold different objects, so areas are compared by their place in the
            // row. A result of -1 means no area, or one that isn't a well's background.
            const auto place = [&fresh](SgArea *a) {
                const auto at = std::find(fresh.wellAreas.begin(), fresh.wellAreas.end(), a);
                return at == fresh.wellAreas.end() ? -1 : int(at - fresh.wellAreas.begin());
            };
            const auto placeScrolled = [&scrolled](SgArea *a) {
                const auto at = std::find(scrolled.wellAreas.begin(), scrolled.wellAreas.end(), a);
                return at == scrolled.wellAreas.end() ? -1 : int(at - scrolled.wellAreas.begin());
            };
            QCOMPARE(placeScrolled(scrolled.g.areaAt(x, y)), place(fresh.g.areaAt(x, y)));
        }
    }
    // The scrolled one laid out again where it is: the same picture.
    scrolled.g.resize();
    QCOMPARE(scrolled.paint(), last);
}

// Provides the main function with the application object that QWidget needs. The moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstSgGraphic)
#include "tst_sgGraphic.moc"
