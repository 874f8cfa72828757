// Pie and ring series and their areas, pie and ring legends, roses and their grid, pair series
// and the column-spanning text area.
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgFixedGuideline.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgItemVectorDataSrc.h"
#include "sgMarkStyle.h"
#include "sgPairSeries.h"
#include "sgPen.h"
#include "sgPieArea.h"
#include "sgPieLegendArea.h"
#include "sgPieSeries.h"
#include "sgPieSeriesLegendItem.h"
#include "sgRingLegendArea.h"
#include "sgRoseGrid.h"
#include "sgRoseSeries.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgTextAreaColspan.h"
#include "sgVectorDataSrc.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

namespace {

// Draws pie, ring, rose and pair series on in-memory canvases and compares the colours found at
// chosen angles and radii with the expected ones; other tests read back layout numbers, ownership
// flags, label text or the script text that records changes. Areas are built without a graphic or
// guidelines, so a helper sets their device rectangle by hand. World coordinates run over the unit
// square, with angles counted counter-clockwise from 3 o'clock. Slots build their own series and
// areas and share nothing but the library's default colour lists, so none depends on another
// having run. The constant below stands for an item that has no value.
const double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The source comes back as a raw pointer, and nothing in these tests deletes it: callers hand it
// straight to a series constructor. Without titles the items have values alone.
SgItemVectorDataSrc *tstPieItems(const std::vector<double> &values,
                                 const std::vector<std::string> &titles = std::vector<std::string>())
{
    return new SgItemVectorDataSrc("items", values, titles);
}

// The colour at world point (x, y) of a canvas whose world is the unit square.
QColor tstPieAt(const SgTestCanvas &c, double x, double y)
{
    // World 0 maps to pixel 0 and world 1 to the last pixel, hence the w - 1: on a 200 pixel
    // canvas 0.5 gives 99.5, which lround takes to 100. Rows count upwards, as world y does.
    const int w = c.image().width(), h = c.image().height();
    return c.at(int(std::lround(x * (w - 1))), int(std::lround(y * (h - 1))));
}

// The colour at angle (degrees) and radius about a centre, in the unit square.
QColor tstPolarAt(const SgTestCanvas &c, double cx, double cy, double degrees, double r)
{
    // Because y grows upwards, positive angles turn counter-clockwise. About (0.5, 0.5) at 90
    // degrees and radius 0.3 the point is (0.5, 0.8), column 100 and row 159 on a 200 x 200
    // canvas.
    const double a = degrees * 3.14159265358979323846 / 180;
    return tstPieAt(c, cx + r * std::cos(a), cy + r * std::sin(a));
}

// Radii and sweeps come out of divisions and subtractions, so exact equality is too strict. The
// tolerance is absolute, which also works where the expected value is 0; a NaN on either side
// compares as different.
bool tstSame(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// A pie area of w × h device pixels at the canvas origin.
std::unique_ptr<SgPieArea> tstPieArea(int w = 200, int h = 200)
{
    // With null guidelines nothing places the area, so the device rectangle is set on its
    // transformation directly. Its bounds are inclusive: a width of 200 is columns 0 to 199.
    auto area = std::make_unique<SgPieArea>(nullptr, "pie", nullptr, nullptr, nullptr, nullptr);
    area->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    return area;
}

// A million items that give up as a stopped script does from item stopAt on (exhausted from
// then); counts the items it was asked for.
class TstStoppingItems : public SgItemVectorDataSrc
{
public:
    // The base class really holds a million values of 1.0, so a walk that ignores the exhausted
    // flag has plenty left to ask for and shows up in the count.
    explicit TstStoppingItems(int stopAt) : SgItemVectorDataSrc("stopping", std::vector<double>(1000000, 1.0), {}), m_stopAt(stopAt) {}
    bool values(int index, double *value) const override
    {
        // Counted before the check, so the refused call counts as well: with stopAt 10 a walk that
        // ends at the first refusal leaves asked at 11.
        ++asked;
        if (index >= m_stopAt) {
            // Refusing one item is not enough to end a walk, since an item may simply lack a value
            // while later ones have theirs. The flag tells the walker that nothing more will come;
            // value is left untouched.
            setExhausted();
            return false;
        }
        return SgItemVectorDataSrc::values(index, value);
    }
    // Mutable because values() is const. Tests set it back to 0 between walks to count each one
    // separately.
    mutable int asked = 0;

private:
    int m_stopAt;
};

} // namespace

// Qt Test calls the private slots in turn; a slot with a partner named _data runs once for each
// row that partner adds. A new test must therefore be declared among these slots, or it is never
// run.
class TstSgPieCharts : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    void itemWalksEndAtAStoppedSource();
    void pieAngles_data();
    void pieAngles();
    void pieQuadrants();
    void itemWithoutValue();
    void zeroTotalDrawsNothing();
    void emptySequenceUsesBrush();
    void sectorOffsets();
    void sectorIndexOutOfRange_data();
    void sectorIndexOutOfRange();
    void areaLayout();
    void areaRadiusWins();
    void areaSequenceOwnership();
    void changeText();
    void seriesPen();
    void rose();
    void roseTopNotAboveZero_data();
    void roseTopNotAboveZero();
    void roseGrid();
    void ringLegendWindow_data();
    void ringLegendWindow();
    void ringLegendStyles_data();
    void ringLegendStyles();
    void pieLabel_data();
    void pieLabel();
    void pieLegendItems();
    void pairSeries_data();
    void pairSeries();
    void colspanArea();
};

// Checks class names and the inheritance that inherits() reports by name, then the defaults of
// areas that were given little or nothing to show.
void TstSgPieCharts::identity()
{
    SgPieSeries pie("p", tstPieItems({1}), false, true);
    SgRoseSeries rose("r", tstPieItems({1}), true);
    // The two vectors are temporaries that die at the end of this statement, so their pointers are
    // good only while the constructors run.
    SgPairSeries pair("q", new SgVectorDataSrc("s", 1, std::vector<double>{0}.data(), "", std::vector<double>{0}.data(), "", false, 0, true), true);
    auto area = tstPieArea();
    QCOMPARE(pie.className(), "SgPieSeries");
    // type() is compared through an int cast because QCOMPARE wants both sides to have one type.
    QCOMPARE(pie.type(), int(SgPieSeries::PIE_PLOT));
    QVERIFY(pie.inherits("SgSeries"));
    QCOMPARE(rose.className(), "SgRoseSeries");
    QVERIFY(rose.inherits("SgPieSeries"));
    QVERIFY(rose.percentages());
    QCOMPARE(pair.className(), "SgPairSeries");
    QCOMPARE(pair.type(), int(SgPairSeries::PAIR_PLOT));
    QVERIFY(pair.inherits("SgPointSeries"));
    QVERIFY(pair.inherits("SgSeries"));
    QCOMPARE(area->className(), "SgPieArea");
    QVERIFY(area->inherits("SgPlotArea"));
    QVERIFY(!area->hasInteraction());
    // A legend without a series is allowed and simply has no items.
    SgPieLegendArea legend(nullptr, "l", nullptr, nullptr, nullptr, nullptr, 1, 1, nullptr);
    QVERIFY(legend.inherits("SgLegendArea"));
    QVERIFY(legend.items().empty());
    // The ring legend refers to the plot area, which is declared earlier and so outlives it, as
    // locals are destroyed in reverse order.
    SgRingLegendArea rings(nullptr, "r", nullptr, nullptr, nullptr, nullptr, area.get());
    QVERIFY(rings.inherits("SgArea"));
    QCOMPARE(rings.desiredTextSize(), 12);
    QCOMPARE(rings.minimumTextSize(), 7);
    QVERIFY(rings.altStyle());
    SgRoseGrid grid("g", area.get());
    QVERIFY(grid.inherits("SgObject"));
}

// Both rows use the items 1, 1 and 2. As shares of the total 4 they take 1/4, 1/4 and 2/4 of 360
// degrees; read as percentages, 1 percent is 3.6 degrees and 2 percent 7.2.
void TstSgPieCharts::pieAngles_data()
{
    QTest::addColumn<bool>("percentages");
    QTest::addColumn<QList<double>>("sweeps");
    QTest::newRow("shares of the total") << false << QList<double>{90, 90, 180};
    QTest::newRow("percentages") << true << QList<double>{3.6, 3.6, 7.2};
}

void TstSgPieCharts::pieAngles()
{
    QFETCH(bool, percentages);
    QFETCH(QList<double>, sweeps);
    SgPieSeries pie("p", tstPieItems({1, 1, 2}), percentages, true);
    // In percentage mode the values are already shares of 100, so no sum is kept and the total
    // stays 0.
    QCOMPARE(pie.total(), percentages ? 0.0 : 4.0);
    for (int i = 0; i < 3; ++i) {
        double s = 0;
        QVERIFY(pie.sweep(i, &s));
        QVERIFY2(tstSame(s, sweeps[i]), qPrintable(QString::number(s)));
    }
    double share = 0;
    // The legend shows a percentage in both modes: item 2 gives 2 / 4 * 100 = 50 from the total,
    // or its own value 2 when the values are percentages already.
    QVERIFY(pie.legendValue(2, &share));
    QVERIFY(tstSame(share, percentages ? 2.0 : 50.0));
}

// Probes lie at radius 0.3, well inside the pie, and in the middle of a quadrant, so neither
// antialiased edges nor rounding can touch them.
void TstSgPieCharts::pieQuadrants()
{
    // 90, 90 and 180 degrees from 3 o'clock, counter-clockwise, in the default sequence.
    SgPieSeries pie("p", tstPieItems({1, 1, 2}), false, true);
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    pie.draw(c.painter.get());
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 45, 0.3), QColor(255, 0, 0));
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 135, 0.3), QColor(0, 255, 0));
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 225, 0.3), QColor(0, 0, 255));
    // The third sector covers 180 to 360 degrees, so the probes at 225 and 315 must both find its
    // colour.
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 315, 0.3), QColor(0, 0, 255));
    // The corner is about 0.68 from the centre, beyond the pie, and shows that the background
    // stays white.
    QCOMPARE(tstPieAt(c, 0.02, 0.02), QColor(255, 255, 255));
    // A start angle of 90 turns everything a quarter.
    pie.setStartAngle(90);
    // A fresh canvas is needed because the first still holds the unturned pie. Now the first
    // sector covers 90 to 180, the second 180 to 270 and the third 270 to 450, which is why 45
    // degrees is blue.
    SgTestCanvas turned(200, 200, 0, 1, 0, 1);
    pie.draw(turned.painter.get());
    QCOMPARE(tstPolarAt(turned, 0.5, 0.5, 135, 0.3), QColor(255, 0, 0));
    QCOMPARE(tstPolarAt(turned, 0.5, 0.5, 225, 0.3), QColor(0, 255, 0));
    QCOMPARE(tstPolarAt(turned, 0.5, 0.5, 45, 0.3), QColor(0, 0, 255));
}

// The two remaining values add up to 2, so each sector is a half circle: 0 to 180 for item 0 and
// 180 to 360 for item 2. Colours follow the index in the source, not the count of sectors drawn.
void TstSgPieCharts::itemWithoutValue()
{
    // Item 1 takes no angle; item 2 starts where item 0 ended and keeps colour 2.
    SgPieSeries pie("p", tstPieItems({1, kNoValue, 1}), false, true);
    // The null pointer asks only whether the item has an angle, without fetching it.
    QVERIFY(!pie.sweep(1, nullptr));
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    pie.draw(c.painter.get());
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 90, 0.3), QColor(255, 0, 0));
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 270, 0.3), QColor(0, 0, 255));
}

// With a total of 0 there are no shares to work out. The series must draw nothing, and the legend
// must be told that there is no value rather than be given a number.
void TstSgPieCharts::zeroTotalDrawsNothing()
{
    SgPieSeries pie("p", tstPieItems({0, 0}), false, true);
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    pie.draw(c.painter.get());
    // All sectors of a pie meet at the centre, so whatever was drawn would show there.
    QCOMPARE(tstPieAt(c, 0.5, 0.5), QColor(255, 255, 255));
    QVERIFY(!pie.legendValue(0, nullptr));
}

// A sequence without colours has nothing to pick by item index; the series then falls back on the
// brush colour of its style, the same for all sectors.
void TstSgPieCharts::emptySequenceUsesBrush()
{
    SgPieSeries pie("p", tstPieItems({1, 1}), false, true);
    const SgColorGradient empty("empty");
    pie.setColorSequence(&empty);
    pie.style()->brush()->setFgColor(SgColor(200, 120, 40));
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    pie.draw(c.painter.get());
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 90, 0.3), QColor(200, 120, 40));
    QCOMPARE(tstPolarAt(c, 0.5, 0.5, 270, 0.3), QColor(200, 120, 40));
    // The legend item of such a sector draws with the same brush.
    SgPieSeriesLegendItem item(&pie, 0, "%s");
    SgTestCanvas box(100, 20, 0, 1, 0, 1);
    item.draw(box.painter.get(), 20, 2, 1);
    // Pixel (10, 10) is the middle of the leftmost 20 x 20 pixels of the strip, where the item's
    // symbol is expected.
    QCOMPARE(box.at(10, 10), QColor(200, 120, 40));
}

// Moving a sector outwards must not push it past the outer limit, so the layout first takes the
// largest offset off the radius: 0.45 - 0.05 leaves 0.4. The offset is then added along the middle
// of the sector.
void TstSgPieCharts::sectorOffsets()
{
    auto area = tstPieArea();
    auto *pie = new SgPieSeries("p", tstPieItems({1, 1, 2}), false, true);
    // From here the area owns the series. The raw pointer stays usable as long as the area lives.
    area->addSeries(pie);
    QVERIFY(pie->setSectorOffset(2, 0.05));
    QVERIFY(tstSame(pie->maxOffset(), 0.05));
    // Radii are worked out here, so the offset has to be set before this call to be taken into
    // account.
    area->layoutSeries();
    QVERIFY(tstSame(pie->radius(), 0.4));
    QCOMPARE(pie->type(), int(SgPieSeries::PIE_PLOT));
    pie->setType(SgPieSeries::RING_PLOT);
    area->layoutSeries();
    // The reserve comes off the outer radius alone: the ring's inner radius stays at 0.25.
    QVERIFY(tstSame(pie->innerRadius(), 0.25));
    QVERIFY(tstSame(pie->radius(), 0.4));
    // Sector 2 (180 to 360) moves 0.05 down along its middle, at 270 degrees.
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    // Changing the type without a new layout leaves the radius at 0.4, on which the probes below
    // rely.
    pie->setType(SgPieSeries::PIE_PLOT);
    pie->draw(c.painter.get());
    // The moved sector reaches 0.4 + 0.05 = 0.45 below the centre, so 0.43 is still inside it.
    // Above the centre, sectors 0 and 1 have not moved and end at 0.4, so 0.43 is white there.
    QCOMPARE(tstPieAt(c, 0.5, 0.5 - 0.43), QColor(0, 0, 255));
    QCOMPARE(tstPieAt(c, 0.5, 0.5 + 0.43), QColor(255, 255, 255));
    QVERIFY(pie->setSectorOffset(2, 0));
    QVERIFY(tstSame(pie->maxOffset(), 0));
    // Negative offsets never make the reserve negative.
    QVERIFY(pie->setSectorOffset(0, -0.1));
    // The reserve is the largest offset but at least 0; a sector moved inwards does not make the
    // pie larger.
    QVERIFY(tstSame(pie->maxOffset(), 0));
}

// Three items allow the indices 0 to 2. The rows take one below, the first one above and one far
// beyond.
void TstSgPieCharts::sectorIndexOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("count") << 3;
    QTest::newRow("large") << 30;
}

void TstSgPieCharts::sectorIndexOutOfRange()
{
    QFETCH(int, index);
    SgPieSeries pie("p", tstPieItems({1, 1, 2}), false, true);
    // A valid offset is stored first, so that the next checks can see that a refused call leaves
    // it alone.
    QVERIFY(pie.setSectorOffset(1, 0.02));
    QVERIFY(!pie.setSectorOffset(index, 0.3));
    QVERIFY(tstSame(pie.maxOffset(), 0.02));
    // Reading an index outside the range gives 0 rather than an error.
    QVERIFY(tstSame(pie.sectorOffset(index), 0));
    // An offset that is not finite is refused even for a valid index.
    QVERIFY(!pie.setSectorOffset(0, std::numeric_limits<double>::infinity()));
    // Without a source there are no items, so even index 0 is out of range.
    SgPieSeries none("n", nullptr, true);
    QVERIFY(!none.setSectorOffset(0, 0.1));
}

// With more than one series the area turns them all into rings and shares the band from 0.25 to
// 0.45 equally, the first added innermost. For two series each ring is 0.2 / 2 = 0.1 wide.
void TstSgPieCharts::areaLayout()
{
    auto area = tstPieArea();
    auto *first = new SgPieSeries("a", tstPieItems({1, 1}), false, true);
    auto *second = new SgPieSeries("b", tstPieItems({1, 2}), false, true);
    area->addSeries(first);
    area->addSeries(second);
    area->layoutSeries();
    QCOMPARE(first->type(), int(SgPieSeries::RING_PLOT));
    QCOMPARE(second->type(), int(SgPieSeries::RING_PLOT));
    QVERIFY(tstSame(first->innerRadius(), 0.25) && tstSame(first->radius(), 0.35));
    QVERIFY(tstSame(second->innerRadius(), 0.35) && tstSame(second->radius(), 0.45));
    // Offsets are left to the outermost ring alone: a sector moved out of an inner ring would run
    // into the next one.
    QVERIFY(!first->offsetsEnabled());
    QVERIFY(second->offsetsEnabled());
    auto *third = new SgPieSeries("c", tstPieItems({1}), false, true);
    area->addSeries(third);
    // Adding a series hands the right to offsets on at once; no layout call comes in between.
    QVERIFY(!second->offsetsEnabled());
    QVERIFY(third->offsetsEnabled());
    QCOMPARE(int(area->series().size()), 3);
    // The area owns them: they go with it.
}

// A radius set on a series inside an area lasts only until the next drawing, when the area lays
// its series out again. To change it for good, set it on the area.
void TstSgPieCharts::areaRadiusWins()
{
    auto area = tstPieArea();
    auto *pie = new SgPieSeries("a", tstPieItems({1, 1}), false, true);
    area->addSeries(pie);
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    area->draw(c.painter.get());
    // Set after one drawing, so that the value has to be overwritten by a repeated layout and not
    // just by the first.
    pie->setRadius(0.1, 0);
    area->draw(c.painter.get());
    QVERIFY(tstSame(pie->radius(), 0.45));
    area->setRadius(0.3, 0.1);
    area->draw(c.painter.get());
    QVERIFY(tstSame(pie->radius(), 0.3));
}

// Goes through the ways an area can hold a colour sequence: shared default, borrowed, owned, and
// refused. The order matters, as each step starts from what the one before left in place.
void TstSgPieCharts::areaSequenceOwnership()
{
    // Fetched outside the block so that the list can be checked once the area is gone.
    SgColorGradient *def = SgColorGradient::defaultSequence();
    {
        auto area = tstPieArea();
        auto *pie = new SgPieSeries("a", tstPieItems({1, 1}), false, true);
        area->addSeries(pie);
        QCOMPARE(area->colorSequence(), def);
        // The default list is handed on but never owned.
        QVERIFY(area->setColorSequence(def, true));
        // The request to own is dropped for the shared list; otherwise the area would free a list
        // that everyone else uses.
        QVERIFY(!area->ownsColorSequence());
        // A const sequence with an owning flag is refused.
        const SgColorGradient shared("shared");
        QVERIFY(!area->setColorSequence(&shared, true));
        QCOMPARE(area->colorSequence(), def);
        // Borrowed: this local dies before the area does, which is fine because the area has moved
        // on to another sequence by the end of the block.
        QVERIFY(area->setColorSequence(&shared, false));
        QCOMPARE(pie->colorSequence(), &shared);
        // An owned one replaces the borrowed one, and the next owned one replaces it (freed).
        auto *mine = new SgColorGradient("mine");
        QVERIFY(area->setColorSequence(mine, true));
        QVERIFY(area->ownsColorSequence());
        // Giving the owned sequence a second time must keep it; freeing the old one first would
        // leave the area holding a dead pointer.
        QVERIFY(area->setColorSequence(mine, true));
        QCOMPARE(area->colorSequence(), mine);
        // This frees the sequence that mine points to, so mine must not be used below.
        QVERIFY(area->setColorSequence(new SgColorGradient("last"), true));
        QCOMPARE(pie->colorSequence()->name(), std::string("last"));
        // The cast gives the null a type, which selects the form for a non-const sequence; null is
        // refused there.
        QVERIFY(!area->setColorSequence(static_cast<SgColorGradient *>(nullptr), true));
        // "last" goes with the area (the address-sanitizer run reports a leak otherwise).
    }
    // Read after the area has gone: the shared lists must still be whole.
    QCOMPARE(def->numColors(), 12);
    QCOMPARE(SgColorGradient::defaultGradient()->numColors(), 20);
}

// Changes are recorded as script calls. The text starts at the last clearChanges(), and each
// setter appears once with its final values.
void TstSgPieCharts::changeText()
{
    SgPieSeries pie("P", tstPieItems({1}), false, true);
    pie.clearChanges();
    pie.setType(SgPieSeries::RING_PLOT);
    pie.setRadius(0.4, 0.2);
    // A number of this size needs all its digits: six significant ones, the default of a stream,
    // would write 7.45679e+06.
    pie.setStartAngle(7456789.12);
    // False is written as nil in the script.
    pie.enableOffsets(false);
    // The same radius again adds no second line to the text.
    pie.setRadius(0.4, 0.2);
    std::ostringstream out;
    pie.writeChanges(out);
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("\nP:setType(6)\nP:setRadius(0.4, 0.2)\n"
                            "P:setStartAngle(7456789.12)\nP:enableOffsets(nil)\n"));

    auto area = tstPieArea();
    area->clearChanges();
    auto *g = new SgColorGradient("my seq");
    g->addColor(SgColor(1, 2, 3));
    // Owned from here, so g is not deleted by the test. The text has to create the gradient and
    // fill in its colour before the line that sets it, or the script would name something that
    // does not exist yet.
    area->setColorSequence(g, true);
    std::ostringstream text;
    area->writeChanges(text);
    QCOMPARE(QString::fromStdString(text.str()),
             QStringLiteral("\n_G[\"my seq\"] = SgColorGradient:new(\"my seq\") \n"
                            "_G[\"my seq\"]:addColor(SgColor:new(1,2,3)) \n"
                            "pie:setColorSequence(_G[\"my seq\"])\n"));
    // The default list is a module value: named, not made again.
    area->clearChanges();
    area->setColorSequence(SgColorGradient::defaultSequence(), false);
    std::ostringstream def;
    area->writeChanges(def);
    QCOMPARE(QString::fromStdString(def.str()), QStringLiteral("\npie:setColorSequence(defColorSequence)\n"));
}

// Only the properties marked as changed in the given pen are to reach the series, so the bits left
// by construction are cleared before the colour is set.
void TstSgPieCharts::seriesPen()
{
    auto area = tstPieArea();
    auto *a = new SgPieSeries("a", tstPieItems({1, 1}), false, true);
    auto *b = new SgPieSeries("b", tstPieItems({1, 1}), false, true);
    area->addSeries(a);
    area->addSeries(b);
    // The series and the area are all cleared, so that the text below holds nothing but the effect
    // of setSeriesPen().
    a->clearChanges();
    b->clearChanges();
    area->clearChanges();
    // Only what was changed in the given pen passes to every series.
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
    pen.clearChanges();
    pen.setColor(SgColor::red);
    area->setSeriesPen(&pen);
    for (SgPieSeries *s : {a, b}) {
        QVERIFY(s->style()->pen()->color() == SgColor::red);
        QCOMPARE(s->style()->pen()->lineStyle(), int(LS_CONTINUOUS));
    }
    std::ostringstream out;
    area->writeChanges(out);
    const QString text = QString::fromStdString(out.str());
    QVERIFY2(text.contains(QStringLiteral("a:style()")) && text.contains(QStringLiteral("b:style()")), qPrintable(text));
    // The series are written in the order in which they were added. Both names were found above,
    // since a missing one would give -1 and could pass this comparison.
    QVERIFY(text.indexOf(QStringLiteral("a:style()")) < text.indexOf(QStringLiteral("b:style()")));
}

// A rose spreads its items over a half circle, here 180 / 4 = 45 degrees each, and shows the value
// as radius. With 4 as top value and radius 0.5, values 1, 2 and 4 reach 0.125, 0.25 and 0.5; each
// is probed just inside, and the first two also outside.
void TstSgPieCharts::rose()
{
    // Four items of 45 degrees from the start angle; the top value reaches the radius.
    SgRoseSeries rose("r", tstPieItems({1, 2, kNoValue, 4}), true);
    rose.setRadius(0.5, 0);
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    rose.draw(c.painter.get());
    // The centre of the rose lies below the middle of the unit square, at (0.5, 0.3).
    const double cy = 0.3;
    QCOMPARE(tstPolarAt(c, 0.5, cy, 22, 0.1), QColor(255, 0, 0));
    QCOMPARE(tstPolarAt(c, 0.5, cy, 22, 0.15), QColor(255, 255, 255));
    QCOMPARE(tstPolarAt(c, 0.5, cy, 67, 0.2), QColor(0, 255, 0));
    QCOMPARE(tstPolarAt(c, 0.5, cy, 67, 0.3), QColor(255, 255, 255));
    // Item 2 has no value: its sector is empty, and item 3 keeps its place and colour.
    QCOMPARE(tstPolarAt(c, 0.5, cy, 112, 0.1), QColor(255, 255, 255));
    QCOMPARE(tstPolarAt(c, 0.5, cy, 157, 0.45), QColor(0, 255, 255));
    // 200 degrees is below the base line, where no item can fall.
    QCOMPARE(tstPolarAt(c, 0.5, cy, 200, 0.1), QColor(255, 255, 255));
    // Type and sequence are stored without change bits.
    rose.clearChanges();
    rose.setType(SgPieSeries::RING_PLOT);
    rose.setColorSequence(SgColorGradient::defaultGradient());
    QCOMPARE(rose.type(), int(SgPieSeries::RING_PLOT));
    // The two setters above changed the stored type and sequence, yet nothing may be left to write
    // to a script.
    QVERIFY(!rose.hasChanges());
}

void TstSgPieCharts::roseTopNotAboveZero_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("zero") << QList<double>{0, 0};
    QTest::newRow("negative") << QList<double>{-1, -2};
    QTest::newRow("no value") << QList<double>{kNoValue};
    QTest::newRow("no item") << QList<double>{};
}

// Radii are values divided by the top value, so a top that is zero, negative or absent gives no
// scale. The rose must then draw nothing, wherever it might land, which is why each pixel is
// checked.
void TstSgPieCharts::roseTopNotAboveZero()
{
    QFETCH(QList<double>, values);
    SgRoseSeries rose("r", tstPieItems(std::vector<double>(values.begin(), values.end())), true);
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    rose.draw(c.painter.get());
    const QImage &img = c.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(img.pixelColor(x, y), QColor(255, 255, 255));
}

// Line positions are tested first with the labels off, then the labels on a second canvas, so that
// text cannot pass for a line.
void TstSgPieCharts::roseGrid()
{
    auto area = tstPieArea();
    // Circles are then expected at 0.45, 0.30 and 0.15.
    area->setRadius(0.45, 0);
    SgRoseGrid grid("g", area.get());
    grid.font()->setStyle(TS_NOTEXT);
    SgTestCanvas c(300, 300, 0, 1, 0, 1);
    grid.draw(c.painter.get());
    // With this variable set the picture is saved for looking at; the result of the test does not
    // depend on it.
    if (qEnvironmentVariableIsSet("TST_DUMP"))
        c.image().save(QStringLiteral("/tmp/x/grid.png"));
    // Ink within a pixel of the point: thin lines fall on either side of a rounded probe.
    auto ink = [&](double degrees, double r) {
        const double a = degrees * 3.14159265358979323846 / 180;
        // The centre (0.5, 0.3) is that of the rose; 299 is the last pixel of the canvas.
        const int x = int(std::lround((0.5 + r * std::cos(a)) * 299)), y = int(std::lround((0.3 + r * std::sin(a)) * 299));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(c.at(x + dx, y + dy).rgb()) < 230)
                    return true;
        return false;
    };
    // Rays every 10 degrees (19 of them), none between.
    int rays = 0;
    for (int a = 0; a <= 180; a += 5) {
        // Radius 0.37 lies between the circles at 0.30 and 0.45, so ink found here belongs to a
        // ray. Halfway between two rays the nearest is more than 9 pixels away, far outside the 3
        // x 3 pixels looked at.
        const bool on = ink(a, 0.37);
        QVERIFY2(on == (a % 10 == 0), qPrintable(QString::number(a)));
        rays += on;
    }
    QCOMPARE(rays, 19);
    // Half circles at r, 2r/3 and r/3 only.
    QVERIFY(ink(45, 0.45));
    // 45 degrees is midway between the rays at 40 and 50, so ink there comes from a circle.
    QVERIFY(ink(45, 0.30));
    QVERIFY(ink(45, 0.15));
    QVERIFY(!ink(45, 0.225));
    QVERIFY(!ink(45, 0.375));
    // The grid covers the upper half only, like the rose itself.
    QVERIFY(!ink(270, 0.2));
    // The labels sit on the fixed radius 0.475.
    grid.font()->setStyle(TS_PLAIN);
    SgTestCanvas labelled(300, 300, 0, 1, 0, 1);
    grid.draw(labelled.painter.get());
    int dark = 0;
    // Seven probes across the label at 90 degrees, because a single one could fall into a gap of a
    // character.
    for (int d = -3; d <= 3; ++d)
        dark += qGray(tstPolarAt(labelled, 0.5, 0.3, 90 + d, 0.475).rgb()) < 128;
    QVERIFY(dark > 0);
}

// The window must show the unit square, or its upper half, with equal scales in x and y. At 200 x
// 100 the full ring has 100 pixels per unit, hence x from -0.5 to 1.5. Upper half at 100 x 100: x
// fits 0 to 1, and y gets one unit about 0.75, from 0.25 to 1.25.
void TstSgPieCharts::ringLegendWindow_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("half");
    QTest::addColumn<QList<double>>("window");
    QTest::newRow("wide, full") << 200 << 100 << false << QList<double>{-0.5, 1.5, 0, 1};
    QTest::newRow("wide, half") << 200 << 100 << true << QList<double>{0, 1, 0.5, 1};
    QTest::newRow("square") << 100 << 100 << false << QList<double>{0, 1, 0, 1};
    QTest::newRow("tall, full") << 100 << 200 << false << QList<double>{0, 1, -0.5, 1.5};
    QTest::newRow("tall, half") << 100 << 100 << true << QList<double>{0, 1, 0.25, 1.25};
}

void TstSgPieCharts::ringLegendWindow()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, half);
    QFETCH(QList<double>, window);
    auto area = tstPieArea();
    SgRingLegendArea rings(nullptr, "rings", nullptr, nullptr, nullptr, nullptr, area.get(), half);
    rings.transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    SgTestCanvas c(w, h, 0, 1, 0, 1);
    // The window is worked out here from the device rectangle, so the rectangle must be set
    // before.
    rings.updateTransformation(c.painter.get());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    rings.transformation()->worldWindow(&x1, &x2, &y1, &y2);
    const QList<double> got{x1, x2, y1, y2};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(tstSame(got[i], window[i]), qPrintable(QString("%1 %2 %3 %4").arg(x1).arg(x2).arg(y1).arg(y2)));
}

// One grey per ring, from the inside outwards: the second ring is darker when styles alternate.
void TstSgPieCharts::ringLegendStyles_data()
{
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<QList<int>>("greys");
    QTest::newRow("alternating") << true << QList<int>{192, 128, 192};
    QTest::newRow("one style") << false << QList<int>{192, 192, 192};
}

void TstSgPieCharts::ringLegendStyles()
{
    QFETCH(bool, alternate);
    QFETCH(QList<int>, greys);
    auto area = tstPieArea();
    // One ring is drawn per series of the area, labelled with the name of the series; the items do
    // not matter here.
    for (const char *name : {"A", "B", "C"})
        area->addSeries(new SgPieSeries(name, tstPieItems({1}), false, true));
    SgRingLegendArea rings(nullptr, "rings", nullptr, nullptr, nullptr, nullptr, area.get());
    rings.setAltStyle(alternate);
    rings.transformation()->setDeviceRect(0, 199, 0, 199);
    SgTestCanvas c(200, 200, 0, 1, 0, 1);
    rings.updateTransformation(c.painter.get());
    rings.draw(c.painter.get());
    if (qEnvironmentVariableIsSet("TST_DUMP"))
        c.image().save(QStringLiteral("/tmp/x/rings_%1.png").arg(alternate));
    // Rings of 0.1233 from 0.1 outwards, probed at 200 degrees, away from the names at the top
    // and the closing edges at 0.
    const double step = (0.47 - 0.1) / 3;
    // Each ring is probed halfway across its width, at the radii 0.162, 0.285 and 0.408.
    for (int k = 0; k < 3; ++k) {
        const QColor p = tstPolarAt(c, 0.5, 0.5, 200, 0.1 + (k + 0.5) * step);
        QCOMPARE(p, QColor(greys[k], greys[k], greys[k]));
    }
    // The names are set at the top of their rings: dark on the grey ring, white on the dark one.
    int black = 0, white = 0;
    // Sweeps 25 degrees to either side of the top, through the middle of the first and the second
    // ring, to cross the strokes of their names.
    for (int d = -25; d <= 25; ++d) {
        black += qGray(tstPolarAt(c, 0.5, 0.5, 90 + d, 0.1 + 0.5 * step).rgb()) < 60;
        white += tstPolarAt(c, 0.5, 0.5, 90 + d, 0.1 + 1.5 * step) == QColor(255, 255, 255);
    }
    QVERIFY(black > 0);
    // White text appears only on the dark ring. With one style the second ring is light, so its
    // name is dark as well.
    QCOMPARE(white > 0, alternate);
    std::ostringstream out;
    rings.clearChanges();
    rings.setRadius(0.4, 0.2);
    rings.writeChanges(out);
    QVERIFY(QString::fromStdString(out.str()).contains(QStringLiteral("rings:setRadius(0.4, 0.2)\n")));
}

// Labels are made with title "Sand" and value 25.0. A format without a usable conversion gives an
// empty label, even if it has other text or a doubled percent sign.
void TstSgPieCharts::pieLabel_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("label");
    QTest::newRow("title then value") << "%s: %.1f%%" << "Sand: 25.0%";
    QTest::newRow("value then title") << "%.1f%% %s" << "25.0% Sand";
    QTest::newRow("title only") << "%s" << "Sand";
    QTest::newRow("value only") << "%5.2f" << "25.00";
    QTest::newRow("no conversion") << "Legenda" << "";
    QTest::newRow("percent only") << "100%%" << "";
    // Hostile formats never read an argument that was not given.
    QTest::newRow("two titles") << "%s%s" << "SandSand";
    // A conversion that is not supported stays in the label as plain text, while the rest of the
    // format is still carried out.
    QTest::newRow("write conversion") << "%n %s" << "%n Sand";
    // An integer conversion gets the value converted, not the raw bits of a double.
    QTest::newRow("integer") << "%d%%" << "25%";
    // A field this wide is left as text rather than padded.
    QTest::newRow("wide") << "%s %500f" << "Sand %500f";
    QTest::newRow("star") << "%*s" << "";
    QTest::newRow("pointer") << "%p %s" << "%p Sand";
    QTest::newRow("trailing percent") << "%s %" << "Sand %";
}

void TstSgPieCharts::pieLabel()
{
    QFETCH(QString, format);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(SgPieSeriesLegendItem::formatLabel(format.toStdString(), "Sand", 25.0)), label);
    // A long title is cut at 255 bytes, never inside a character.
    const std::string longTitle(200, 'a');
    // In full this label would take 202 + 2 + 202 = 406 bytes.
    const std::string cut = SgPieSeriesLegendItem::formatLabel("%s\xc3\xa7%s", longTitle + "\xc3\xa7", 0);
    QVERIFY(cut.size() <= 255);
    // Half a character at the end would turn into a replacement character when decoded, and the
    // bytes would no longer match.
    QVERIFY(QString::fromUtf8(cut.c_str()).toUtf8().toStdString() == cut);
}

// The items without a value are left out of the legend by default and kept when asked for.
// Percentages come from the total of the values present, here 100.
void TstSgPieCharts::pieLegendItems()
{
    SgPieSeries pie("p", tstPieItems({25, kNoValue, 25, 50}, {"Sand", "Silt", "Shale", "Lime"}), false, true);
    SgPieLegendArea legend(nullptr, "legend", nullptr, nullptr, nullptr, nullptr, 1, 1, &pie, false, "%s: %.1f%%");
    QCOMPARE(legend.format(), std::string("%s: %.1f%%"));
    QStringList labels;
    // items() hands out base pointers; the cast holds because a pie legend fills its list with
    // items of this class.
    for (SgLegendItem *item : legend.items())
        labels << QString::fromStdString(static_cast<SgPieSeriesLegendItem *>(item)->label());
    QCOMPARE(labels, (QStringList{"Sand: 25.0%", "Shale: 25.0%", "Lime: 50.0%"}));
    SgPieLegendArea all(nullptr, "all", nullptr, nullptr, nullptr, nullptr, 1, 1, &pie, true);
    QCOMPARE(int(all.items().size()), 4);
    // index() is the place in the source, which differs from the place in the legend once items
    // are left out.
    QCOMPARE(static_cast<SgPieSeriesLegendItem *>(all.items()[3])->index(), 3);
    // The boxes take the sectors' colours: item 2 is the third sector, blue.
    legend.transformation()->setDeviceRect(0, 199, 0, 89);
    // Set before the margin and the symbol size, so that 2 and 40 count pixels.
    legend.setSizeUnit(PIXELS);
    legend.setMargin(2);
    legend.setSymbolSize(40);
    SgTestCanvas c(200, 90, 0, 1, 0, 1);
    legend.draw(c.painter.get());
    // Three entries share the 90 rows, 30 each, with the first at the top: their middles are at
    // 75, 45 and 15.
    QCOMPARE(c.at(20, 75), QColor(255, 0, 0));
    QCOMPARE(c.at(20, 45), QColor(0, 0, 255));
    QCOMPARE(c.at(20, 15), QColor(0, 255, 255));
}

// Samples are joined two by two: 0 with 1, 2 with 3 and so on. The list has one entry per gap
// between neighbours; with five samples the last stays alone.
void TstSgPieCharts::pairSeries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<bool>>("joined");
    QTest::newRow("five") << 5 << QList<bool>{true, false, true, false};
    QTest::newRow("six") << 6 << QList<bool>{true, false, true, false, true};
}

void TstSgPieCharts::pairSeries()
{
    QFETCH(int, count);
    QFETCH(QList<bool>, joined);
    std::vector<double> xs, ys;
    for (int i = 0; i < count; ++i) {
        xs.push_back(i);
        ys.push_back(0.5);
    }
    SgPairSeries pair("pairs", new SgVectorDataSrc("s", count, xs.data(), "", ys.data(), "", false, 0, true), true);
    // Without markers, red at a probe can come from a joining line only.
    pair.markerStyle()->setType(0);
    pair.style()->pen()->setColor(SgColor::red);
    pair.style()->pen()->setWidth(1, MM);
    SgTestCanvas c(300, 50, -0.5, count - 0.5, 0, 1);
    pair.draw(c.painter.get());
    // The world starts at -0.5, so sample i sits in the middle of its own column and the border at
    // (i + 1) * pxPerItem is midway to the next. With five samples the first gap is probed at x =
    // 60.
    const double pxPerItem = 300.0 / count;
    for (int i = 0; i < int(joined.size()); ++i) {
        const int x = int((i + 1) * pxPerItem);
        QCOMPARE(c.at(x, 25) == QColor(255, 0, 0), joined[i]);
    }
}

// Covers the text area that can stretch over several columns: its right edge follows a second
// guideline while the first one is remembered.
void TstSgPieCharts::colspanArea()
{
    QWidget widget;
    widget.resize(200, 100);
    SgGraphic graphic("g", &widget);
    SgGuideline *left = graphic.leftGuideline();
    SgGuideline *right = new SgFixedGuideline(&graphic, left, 20);
    SgGuideline *wider = new SgFixedGuideline(&graphic, left, 40);
    SgGuideline *bottom = graphic.bottomGuideline();
    SgGuideline *top = new SgFixedGuideline(&graphic, bottom, 10);
    SgGuideline *other = new SgFixedGuideline(&graphic, bottom, 30);
    auto *title = new SgTextAreaColspan(&graphic, "title", left, right, bottom, top, "Faixa");
    QCOMPARE(title->className(), "SgTextAreaColspan");
    QVERIFY(title->inherits("SgTextArea"));
    QCOMPARE(title->colspan(), 1);
    // A null guide leaves the right edge where it was.
    title->setColspanGuide(nullptr);
    QCOMPARE(title->right(), right);
    title->setColspanGuide(wider);
    QCOMPARE(title->right(), wider);
    QCOMPARE(title->colspanGuide(), wider);
    QCOMPARE(title->originalRight(), right);
    QCOMPARE(title->bottomGuide(), bottom);
    // The number of columns is stored apart from the guide; setting it is not needed for the edge
    // to move.
    title->setColspan(3);
    QCOMPARE(title->colspan(), 3);
    auto *merged = new SgTextAreaColspan(&graphic, "merged", left, right, bottom, top, "");
    merged->setOwnerColspan(title);
    QCOMPARE(merged->ownerColspan(), title);
    // A fixed guideline can be retargeted: the area keeps its top guideline object.
    auto *below = new SgTextArea(&graphic, "below", left, right, bottom, other, "");
    const bool moved = title->adjustTopGuideline(top, below);
    // Either answer is accepted, but it must match what happened: true means that below still has
    // its own guideline object, false that it was given top instead.
    QCOMPARE(below->top() == other, moved);
    if (!moved)
        QCOMPARE(below->top(), top);
    QVERIFY(!title->adjustTopGuideline(top, nullptr));
    title->setIgnoreGuideline(nullptr, true);
    title->setIgnoreGuideline(other, true);
}

// The walks over a source's items (the pie's total, the range, a drawing of the pie and of the
// rose) end where a stopped script's source answers nothing more, not after every item.
void TstSgPieCharts::itemWalksEndAtAStoppedSource()
{
    // The pointer is kept to read the counter while the series uses the source.
    auto *items = new TstStoppingItems(10);
    SgPieSeries pie("p", items, false, true);
    // The constructor already walks the items to find the total, so the source has given up before
    // anything is drawn.
    QVERIFY(items->exhausted());
    // Ten answers and one refusal make 11; the limit leaves room for one more call.
    QVERIFY2(items->asked <= 12, qPrintable(QString::number(items->asked)));
    // The count restarts but the source stays exhausted, so the walks from here on should end
    // almost at once.
    items->asked = 0;
    double lo = 0, hi = 0;
    items->range(&lo, &hi);
    QVERIFY2(items->asked <= 2, qPrintable(QString::number(items->asked)));
    SgTestCanvas canvas(100, 100, 0, 1, 0, 1);
    items->asked = 0;
    pie.draw(canvas.painter.get());
    QVERIFY2(items->asked <= 2, qPrintable(QString::number(items->asked)));
    // A fresh source that refuses its very first item, so the count covers both building the rose
    // and drawing it.
    auto *roseItems = new TstStoppingItems(0);
    SgRoseSeries rose("r", roseItems, true);
    rose.draw(canvas.painter.get());
    QVERIFY2(roseItems->asked <= 2, qPrintable(QString::number(roseItems->asked)));
}

// Provides main() with an application object, without which the widget in colspanArea() could not
// be created.
QTEST_MAIN(TstSgPieCharts)
#include "tst_sgPieCharts.moc"
