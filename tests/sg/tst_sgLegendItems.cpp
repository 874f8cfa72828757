// Legend items of point and histogram series, user items, colour items and the colour legend;
// who frees a gradient; the written gradient text read back by Lua.
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorLegendArea.h"
#include "sgColorLegendItem.h"
#include "sgColorScale.h"
#include "sgGradientHolder.h"
#include "sgHistSeries.h"
#include "sgHistSeriesLegendItem.h"
#include "sgLegendItemFactory.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgPointSeriesLegendItem.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgUserLegendItem.h"
#include "sgVectorDataSrc.h"

#include <lua.hpp>

#include <QTest>

#include <memory>
#include <sstream>

namespace {

// The vectors and the source are made with new and not deleted by the tests, which hand the source
// straight to a series. The three points are (0, 1), (1, 2) and (2, 3). With withZ the z values
// 10, 20 and 30 span exactly the 10 to 30 range that pointItem gives to setZSizeRule.
SgVectorDataSrc *tstItemsSource(bool withZ = false)
{
    auto *x = new std::vector<double>{0, 1, 2};
    auto *y = new std::vector<double>{1, 2, 3};
    if (!withZ)
        return new SgVectorDataSrc("src", x, "", y, "", true, true, false, 0, true);
    auto *z = new std::vector<double>{10, 20, 30};
    return new SgVectorDataSrc("src", x, "", y, "", z, "", true, true, true, false, 0, true);
}

// A legend of w × h device pixels, sizes in pixels, margin 2, symbols 40 px wide.
std::unique_ptr<SgLegendArea> tstItemsLegend(int w, int h)
{
    auto legend = std::make_unique<SgLegendArea>(nullptr, "legend", nullptr, nullptr, nullptr, nullptr, 1, 1);
    // Device limits are inclusive, hence w - 1 and h - 1: a 200 px wide legend covers x 0 to 199.
    // With a margin of 2 and 40 px symbols, the symbol cell is x 2 to 41 and the label starts at x
    // 44, which is where the tests' sampling ranges come from.
    legend->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    legend->setSizeUnit(PIXELS);
    legend->setMargin(2);
    legend->setSymbolSize(40);
    return legend;
}

// Counts the pixels of exactly this colour in a rectangle whose bounds are all inclusive. Blended
// edge pixels do not match, so callers compare with a loose threshold and not with the full area.
// The y coordinate runs upwards from the bottom of the canvas.
int tstCount(const SgTestCanvas &c, int x1, int x2, int y1, int y2, const QColor &colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += c.at(x, y) == colour;
    return n;
}

class TstEventCount : public SgObserver
{
public:
    // The comparison adds 1 for a visibility event and 0 for other kinds, so one spy can be
    // registered for several kinds without spoiling the count.
    void observedEvent(SgObserver *, int kind, void *) override { visible += kind == EV_VISIBLE; }
    int visible = 0;
};

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data fills
// the table for the slot of the same name without that ending, which then runs once per row, so
// such a pair must be renamed together.
class TstSgLegendItems : public QObject
{
    Q_OBJECT
private slots:
    void factoryEntries();
    void histogramItem();
    void pointItem_data();
    void pointItem();
    void userItem_data();
    void userItem();
    void userItemVisibility();
    void colorLegend_data();
    void colorLegend();
    void colorItemDraws();
    void gradientHolder();
    void colorScaleOwnership();
    void gradientText_data();
    void gradientText();
};

void TstSgLegendItems::factoryEntries()
{
    SgPointSeries points("p", tstItemsSource(), true);
    SgHistSeries bars("h", tstItemsSource(), SgHistSeries::HIST_MIDDLE, true);
    // The items refer to the series, so they are declared after them and destroyed first. The
    // casts below also fail on a null pointer, so they check both that the factory has an entry
    // for the class and that it makes the right type.
    std::unique_ptr<SgLegendItem> p(SgLegendItemFactory::instance().create(&points));
    std::unique_ptr<SgLegendItem> h(SgLegendItemFactory::instance().create(&bars));
    QVERIFY(dynamic_cast<SgPointSeriesLegendItem *>(p.get()));
    QVERIFY(dynamic_cast<SgHistSeriesLegendItem *>(h.get()));
    QCOMPARE(p->object(), static_cast<SgObject *>(&points));
    // The item follows its series' visibility.
    points.setVisible(false);
    // The item was created while the series was visible, so a value copied at creation would still
    // say true here.
    QVERIFY(!p->visible());
}

void TstSgLegendItems::histogramItem()
{
    SgHistSeries bars("h", tstItemsSource(), SgHistSeries::HIST_MIDDLE, true);
    bars.style()->brush()->setFgColor(SgColor(90, 140, 220));
    bars.style()->brush()->setFillStyle(FS_SOLID);
    // The label needs some text, or the ink count at the end of the test would find nothing.
    bars.setNameExt("Barras");
    SgTestCanvas c(200, 30, 0, 1, 0, 1);
    auto legend = tstItemsLegend(200, 30);
    legend->addItem(new SgHistSeriesLegendItem(&bars));
    legend->draw(c.painter.get());
    // The box fills the symbol cell; the label lies beyond the gap.
    QVERIFY(tstCount(c, 4, 36, 6, 24, QColor(90, 140, 220)) > 400);
    // The label region must hold none of the fill colour, so a box that ran past its 40 px cell
    // would be caught here.
    QCOMPARE(tstCount(c, 50, 199, 0, 29, QColor(90, 140, 220)), 0);
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 50; x < 200; ++x)
            ink += qGray(c.at(x, y).rgb()) < 100;
    QVERIFY(ink > 10);
}

void TstSgLegendItems::pointItem_data()
{
    QTest::addColumn<int>("zMode");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    // Mark of 2 mm (about 7 px); in size modes the middle size (3 mm, 11 px); a size range
    // beyond the symbol width is cut to it (40 px).
    QTest::newRow("plain") << int(SgPointSeries::Z_NOREP) << 5 << 9;
    QTest::newRow("coloured") << int(SgPointSeries::Z_COLOR) << 5 << 9;
    // The expected width comes from the middle of the size rule's 2 to 4 mm, not from the mark's
    // own 2 mm, so the size rows have a range that does not overlap the plain one.
    QTest::newRow("sized") << int(SgPointSeries::Z_SIZE) << 10 << 13;
    QTest::newRow("sized and coloured") << int(SgPointSeries::Z_SIZE_COLOR) << 10 << 13;
}

void TstSgLegendItems::pointItem()
{
    QFETCH(int, zMode);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    SgPointSeries points("p", tstItemsSource(true), true);
    points.markerStyle()->setType(MS_SOLID_SQUARE);
    points.markerStyle()->setSize(2, MM);
    points.markerStyle()->brush()->setFgColor(SgColor(0, 150, 0));
    points.setZMode(zMode);
    // The rule is set in all four modes. In the plain and coloured rows it must have no effect,
    // and the mark keeps its 2 mm.
    points.setZSizeRule(10, 30, 2, 4, MM);
    SgTestCanvas c(200, 40, 0, 1, 0, 1);
    auto legend = tstItemsLegend(200, 40);
    legend->addItem(new SgPointSeriesLegendItem(&points));
    legend->draw(c.painter.get());
    // The mark is centred in the symbol cell, in the series' own colour, never a z colour.
    int left = 200, right = -1;
    // One row is enough, as the mark is centred and y 20 is the middle of a 40 px canvas. Stopping
    // before x 44 keeps the label out of the scan.
    for (int x = 0; x < 44; ++x)
        if (c.at(x, 20) == QColor(0, 150, 0)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    QVERIFY2(right >= 0, "no mark");
    const int width = right - left + 1;
    QVERIFY2(width >= minWidth && width <= maxWidth, qPrintable(QString::number(width)));
    // A mark on x 18 to 24 has its centre at 21, which passes. The two pixels of slack allow for
    // rounding and for an even or odd mark width.
    QVERIFY(qAbs((left + right) / 2.0 - 20) <= 2);
    // Drawing the legend must leave the series' own brush unchanged, in the modes that colour by z
    // too.
    QVERIFY(points.markerStyle()->brush()->fgColor() == SgColor(0, 150, 0));
    // Sizes beyond the symbol width are cut to it.
    points.setZSizeRule(10, 30, 40, 60, MM);
    SgTestCanvas big(200, 60, 0, 1, 0, 1);
    auto wide = tstItemsLegend(200, 60);
    wide->addItem(new SgPointSeriesLegendItem(&points));
    wide->draw(big.painter.get());
    // The middle size is now 50 mm, far wider than the cell. Uncut, the mark would fill all 46
    // scanned pixels, so a limit of 41 tells the cases apart and leaves one pixel for rounding.
    // The other modes still draw 2 mm and have nothing to cut.
    if (zMode == SgPointSeries::Z_SIZE || zMode == SgPointSeries::Z_SIZE_COLOR)
        QVERIFY(tstCount(big, 0, 45, 30, 30, QColor(0, 150, 0)) <= 41);
}

void TstSgLegendItems::userItem_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("lineStyle");
    QTest::addColumn<bool>("box");
    // The colour expected on the line or the frame. It differs from the red pen in the last row,
    // where a box without a pen line must still get a black outline.
    QTest::addColumn<QColor>("outline");
    QTest::newRow("no fill: a line") << int(FS_NOFILL) << int(LS_CONTINUOUS) << false << QColor(255, 0, 0);
    QTest::newRow("solid: a box") << int(FS_SOLID) << int(LS_CONTINUOUS) << true << QColor(255, 0, 0);
    QTest::newRow("solid, no line: black outline") << int(FS_SOLID) << int(LS_NOLINE) << true << QColor(0, 0, 0);
}

void TstSgLegendItems::userItem()
{
    QFETCH(int, fill);
    QFETCH(int, lineStyle);
    QFETCH(bool, box);
    QFETCH(QColor, outline);
    // This style is passed with a true third argument and is not deleted here, while
    // userItemVisibility passes a style on the stack and leaves that argument out.
    auto *style = new SgStyle(new SgPen(SgColor::red, lineStyle, 1, MM), new SgBrush(fill, SgColor::yellow), nullptr);
    SgTestCanvas c(200, 40, 0, 1, 0, 1);
    auto legend = tstItemsLegend(200, 40);
    auto *item = new SgUserLegendItem(style, "Arenito", true);
    legend->addItem(item);
    QCOMPARE(item->text(), std::string("Arenito"));
    legend->draw(c.painter.get());
    const int yellow = tstCount(c, 2, 40, 2, 37, QColor(255, 255, 0));
    const int middle = tstCount(c, 10, 30, 20, 20, outline);
    // Row 30 lies well above the middle, so a single line about 4 px thick around y 20 leaves it
    // free of red. A frame or a fill drawn by mistake would show up there or in the yellow count.
    const int high = tstCount(c, 10, 30, 30, 30, QColor(255, 0, 0));
    if (box) {
        QVERIFY(yellow > 300);
        // The outline frames the box: its top edge carries the outline colour.
        int top = 0;
        // The exact row of the top edge depends on the layout, so the best of the upper rows is
        // taken. It must match in more than 15 of the 21 sampled columns.
        for (int y = 30; y < 40; ++y)
            top = std::max(top, tstCount(c, 10, 30, y, y, outline));
        QVERIFY(top > 15);
    } else {
        QCOMPARE(yellow, 0);
        QVERIFY(middle > 15);
        QCOMPARE(high, 0);
    }
}

void TstSgLegendItems::userItemVisibility()
{
    SgStyle style(new SgPen(), new SgBrush(), nullptr);
    SgUserLegendItem item(&style, "x");
    QVERIFY(item.visible());
    TstEventCount spy;
    spy.observe(&item, EV_VISIBLE);
    item.setVisible(false);
    // The repeated call changes nothing and must not send a second event, which the count of 1
    // below checks.
    item.setVisible(false);
    QVERIFY(!item.visible());
    QCOMPARE(spy.visible, 1);
    QCOMPARE(item.referenceObject(), static_cast<SgObject *>(nullptr));
    // The spy is declared after the item and is destroyed first, so the observation ends here
    // while both still exist.
    spy.stopObserving(&item, EV_VISIBLE);
}

void TstSgLegendItems::colorLegend_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<QStringList>("labels");
    // Four divisions over 0 to 100 are 25 wide, so division k runs from 25k to 25(k + 1): k = 2
    // gives "50 a 75". The "%.0f" format drops the decimals.
    QTest::newRow("divisions") << false << QStringList{"0 a 25", "25 a 50", "50 a 75", "75 a 100"};
    // A continuous legend has a single item for the whole scale, and its label is that of the
    // first division.
    QTest::newRow("continuous") << true << QStringList{"0 a 25"};
}

void TstSgLegendItems::colorLegend()
{
    QFETCH(bool, continuous);
    QFETCH(QStringList, labels);
    SgColorScale scale;
    scale.setNumDivs(4);
    scale.setLimits(0, 100);
    scale.setFormat("%.0f");
    // The scale gets its divisions, limits and format before the legend is built, and the items
    // are read without a draw. The scale is also declared first, so it outlives the legend that
    // points to it.
    SgColorLegendArea legend(nullptr, "colours", nullptr, nullptr, nullptr, nullptr, 1, 1, &scale, continuous);
    QCOMPARE(legend.className(), "SgColorLegendArea");
    QVERIFY(legend.inherits("SgLegendArea"));
    QCOMPARE(legend.continuous(), continuous);
    QStringList got;
    for (SgLegendItem *item : legend.items()) {
        QVERIFY(item->visible());
        got << QString::fromStdString(static_cast<SgColorLegendItem *>(item)->label());
    }
    QCOMPARE(got, labels);
    // A legend without a scale is valid and simply has no items.
    SgColorLegendArea none(nullptr, "none", nullptr, nullptr, nullptr, nullptr, 1, 1, nullptr);
    QVERIFY(none.items().empty());
}

void TstSgLegendItems::colorItemDraws()
{
    auto *g = new SgColorGradient("rgb");
    g->addColor(SgColor::red);
    g->addColor(SgColor::green);
    g->addColor(SgColor::blue);
    SgColorScale scale(g, true);
    // Limits of 0 to 3 with three colours make one division per colour. The bands sampled below
    // leave several rows between them, y 57 to 61 and 27 to 32, so margins and cell edges do not
    // affect the counts.
    scale.setLimits(0, 3);
    SgTestCanvas c(200, 90, 0, 1, 0, 1);
    SgColorLegendArea legend(nullptr, "colours", nullptr, nullptr, nullptr, nullptr, 1, 1, &scale);
    legend.transformation()->setDeviceRect(0, 199, 0, 89);
    legend.setSizeUnit(PIXELS);
    legend.setMargin(2);
    legend.setSymbolSize(40);
    legend.draw(c.painter.get());
    // Division 0 at the top, each in its colour.
    QVERIFY(tstCount(c, 5, 35, 62, 85, QColor(255, 0, 0)) > 300);
    QVERIFY(tstCount(c, 5, 35, 33, 56, QColor(0, 255, 0)) > 300);
    QVERIFY(tstCount(c, 5, 35, 4, 26, QColor(0, 0, 255)) > 300);
}

void TstSgLegendItems::gradientHolder()
{
    // The default lists are shared by the whole program. The inner block destroys the holder
    // before the colour count is read again, so a holder that freed the list would be noticed.
    SgColorGradient *def = SgColorGradient::defaultSequence();
    {
        SgGradientHolder h;
        QVERIFY(!h.set(nullptr, true));
        // The default lists are never owned.
        QVERIFY(h.set(def, true));
        QCOMPARE(h.get(), def);
        QVERIFY(!h.owns());
        // A const gradient with an owning flag is refused and nothing changes.
        const SgColorGradient other("other");
        QVERIFY(!h.setConst(&other, true));
        QCOMPARE(h.get(), def);
        // Without the owning flag a const gradient is accepted. It is destroyed before the holder,
        // so the holder must not free it, and the next set() makes the holder point elsewhere.
        QVERIFY(h.setConst(&other, false));
        QVERIFY(!h.owns());
        // The owned one goes with the holder (the ASan run reports it otherwise).
        QVERIFY(h.set(new SgColorGradient("mine"), true));
        QVERIFY(h.owns());
        // Replacing an owned gradient has to free the old one, as nothing else still points to
        // "mine".
        QVERIFY(h.set(new SgColorGradient("next"), true));
        QCOMPARE(h.get()->name(), std::string("next"));
    }
    QCOMPARE(def->numColors(), 12);
    QVERIFY(SgColorGradient::isDefault(SgColorGradient::defaultGradient()));
    SgColorGradient plain("plain");
    QVERIFY(!SgColorGradient::isDefault(&plain));
    QVERIFY(!SgColorGradient::isDefault(nullptr));
}

void TstSgLegendItems::colorScaleOwnership()
{
    SgColorGradient *def = SgColorGradient::defaultGradient();
    {
        SgColorScale scale(def, true);
        QVERIFY(!scale.ownsGradient());
        // The call succeeds although the flag is not honoured: true means the gradient was taken,
        // not that it is owned. Callers must ask ownsGradient() for that.
        QVERIFY(scale.setGradient(SgColorGradient::defaultSequence(), true));
        QVERIFY(!scale.ownsGradient());
        const SgColorGradient *asConst = def;
        QVERIFY(!scale.setGradient(asConst, true));
        // After a refused call the scale still has its previous gradient, so a failed set never
        // leaves it empty.
        QCOMPARE(scale.gradient(), SgColorGradient::defaultSequence());
        QVERIFY(scale.setGradient(asConst, false));
        QCOMPARE(scale.gradient(), def);
        QVERIFY(scale.setGradient(new SgColorGradient("owned"), true));
        QVERIFY(scale.ownsGradient());
    }
    {
        // A point series without a colour scale drops an owned gradient, but never a default one.
        SgPointSeries points("p", tstItemsSource(), true);
        points.setZColorTable(SgColorGradient::defaultSequence(), true);
        points.setZColorTable(new SgColorGradient("dropped"), true);
    }
    // Both blocks have ended, so the scale and the series are gone, and the default lists must
    // still have their colours and name.
    QCOMPARE(def->numColors(), 20);
    QCOMPARE(SgColorGradient::defaultSequence()->numColors(), 12);
    QCOMPARE(SgColorGradient::defaultSequence()->name(), std::string("defColorSequence"));
}

void TstSgLegendItems::gradientText_data()
{
    QTest::addColumn<std::string>("name");
    QTest::addColumn<QString>("firstLine");
    // A name that is a valid Lua identifier is written as a plain assignment. Other names go
    // through _G with a quoted key, as in the rows below.
    QTest::newRow("identifier") << std::string("g") << QStringLiteral("g = SgColorGradient:new(\"g\") ");
    QTest::newRow("quote and newline") << std::string("a\"b\nc]]")
                                       << QStringLiteral("_G[\"a\\\"b\\nc]]\"] = SgColorGradient:new(\"a\\\"b\\nc]]\") ");
    QTest::newRow("injection") << std::string("x = 1 os.exit() y")
                               << QStringLiteral("_G[\"x = 1 os.exit() y\"] = SgColorGradient:new(\"x = 1 os.exit() y\") ");
    // This name has the shape of an identifier but is a reserved word, so testing the characters
    // alone would produce a line that Lua cannot parse.
    QTest::newRow("keyword") << std::string("end") << QStringLiteral("_G[\"end\"] = SgColorGradient:new(\"end\") ");
}

void TstSgLegendItems::gradientText()
{
    QFETCH(std::string, name);
    QFETCH(QString, firstLine);
    SgColorGradient g(name);
    g.addColor(SgColor(255, 0, 0));
    g.addColor(SgColor(0, 0, 255));
    std::ostringstream out;
    QVERIFY(g.write(out));
    const QStringList lines = QString::fromStdString(out.str()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), firstLine);
    // The four pieces are the constructor line, two addColor lines and the empty string that
    // split() leaves after the final newline.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.value(1).endsWith(QStringLiteral(":addColor(SgColor:new(255,0,0)) ")));

    // Read back by Lua with stand-in constructors: one global of that name, same colours.
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    // The constructors are called with a colon, so they take self first. Setting os to nil turns a
    // call to os.exit() that escaped from the quoted name into a Lua error the test can report,
    // instead of ending the test process.
    const char *stubs = "SgColor = {new = function(self, r, g, b) return {r, g, b} end}\n"
                        "SgColorGradient = {new = function(self, n)\n"
                        "  local o = {name = n, colors = {}}\n"
                        "  function o:addColor(c) self.colors[#self.colors + 1] = c end\n"
                        "  return o end}\n"
                        "os = nil\n";
    QCOMPARE(luaL_dostring(L, stubs), 0);
    // Counted after the stubs have run, so their globals are in both totals and the difference
    // comes from the written text alone.
    int before = 0;
    lua_pushnil(L);
    // lua_next takes the key from the stack and pushes the next key and value. Popping just the
    // value keeps the key for the next round, and at the end nothing is left on the stack.
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        ++before;
        lua_pop(L, 1);
    }
    QVERIFY2(luaL_dostring(L, out.str().c_str()) == 0, lua_tostring(L, -1));
    int after = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        ++after;
        lua_pop(L, 1);
    }
    QCOMPARE(after, before + 1);
    // The lookup uses the raw name, so it succeeds only if the escapes in the written key turn
    // back into the same characters, quote and newline included.
    lua_getglobal(L, name.c_str());
    QVERIFY(lua_istable(L, -1));
    lua_getfield(L, -1, "name");
    QCOMPARE(std::string(lua_tostring(L, -1)), name);
    // The name must come off the stack so that index -1 is the gradient table again for the next
    // field.
    lua_pop(L, 1);
    lua_getfield(L, -1, "colors");
    QCOMPARE(int(lua_objlen(L, -1)), 2);
    lua_close(L);
}

// This defines main(), so the file builds as a test program of its own. The moc include has to
// follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstSgLegendItems)
#include "tst_sgLegendItems.moc"
