// Guidelines of every kind and column groups laid out by a graphic at 96 dpi.
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeGuideline.h"
#include "sgColumnGuidelineGroup.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgGroupedGuideline.h"
#include "sgGuideline.h"
#include "sgLegendArea.h"
#include "sgLegendGuideline.h"
#include "sgLimitedGuideline.h"
#include "sgMaxGuideline.h"
#include "sgMinGuideline.h"
#include "sgPainter.h"
#include "sgRelativeGuideline.h"
#include "sgTestArea.h"
#include "sgTransformation.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// Converts pixels to millimetres at the 96 dpi that TstGraphic sets, 25.4 mm to the inch: 756 px
// give 200.025 mm and 400 px about 105.83 mm. Expected positions are built from it because a
// guideline's position is a fraction of the graphic's width.
double tstMm(int pixels)
{
    return pixels * 25.4 / 96.0;
}

// A graphic of a given device size at 96 dpi, its minimum size out of the way.
struct TstGraphic
{
    explicit TstGraphic(int w, int h = 100)
    {
        widget.resize(w, h);
        graphic = std::make_unique<SgGraphic>("g", &widget);
        graphic->painter()->setResolution(96, 96);
        graphic->setMinimumSize(1, 1, 0);
    }
    SgGraphic *operator->() const { return graphic.get(); }
    SgGraphic *get() const { return graphic.get(); }
    // Declared before the graphic, so it is constructed first and destroyed last; the graphic is
    // made with its address.
    QWidget widget;
    std::unique_ptr<SgGraphic> graphic;
};

// A legend whose column count the test sets, notifying as the area does.
class TstLegendArea : public SgLegendArea
{
public:
    // The count goes to the base and is also kept here, because numColumns() answers from this
    // class's own field.
    TstLegendArea(SgGraphic *g, int columns)
        : SgLegendArea(g, "legend", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                       g->topGuideline(), 1, columns)
    {
        m_columns = columns;
    }
    int numColumns() const override { return m_columns; }
    void setColumns(int n)
    {
        // Compared before the field is overwritten, since the event depends on the direction of
        // the change. An unchanged count is announced as a removal.
        const bool more = n > m_columns;
        m_columns = n;
        // Sent after the new count is stored, so an observer that asks numColumns() while being
        // notified gets the new value.
        notifyObservers(more ? EV_ITEM_ADDED : EV_ITEM_REMOVED, nullptr);
    }

private:
    int m_columns;
};

// A guideline that counts how often its extent is worked out.
class TstCountedGuideline : public SgGuideline
{
public:
    explicit TstCountedGuideline(SgGraphic *g) : SgGuideline(g, 1, 0.0) {}
    double extent() const override
    {
        // The counter is mutable because extent() is const; it counts calls that reach this
        // object, whoever makes them.
        ++calls;
        return 0;
    }
    mutable int calls = 0;
};

// The root's extents worked out while wells side by side are made (each placed after the one
// before it, or at the root, whichever is further), the minimum width measured and the wells'
// guidelines removed again, as a correlation's columns are.
int tstChainExtents(int wells)
{
    TstGraphic g(400);
    // Negative minimum sizes leave the minimum to be worked out from the guidelines' extents,
    // which is what makes the measure below walk the chain.
    g->setMinimumSize(-1, -1, 1);
    auto *root = new TstCountedGuideline(g.get());
    std::vector<std::unique_ptr<SgGuideline>> made;
    SgGuideline *previous = root;
    for (int i = 0; i < wells; ++i) {
        // Each well adds a 12 mm gap and a 30 mm width. For the first well packed is at 12, atRoot
        // at 0, centre at 12 and right at 42; the second well ends at 84. Both inputs of centre
        // lead back to the root, so without remembered extents the paths to walk grow with every
        // well.
        auto *packed = new SgFixedGuideline(g.get(), previous, 12);
        auto *atRoot = new SgFixedGuideline(g.get(), root, 0);
        auto *centre = new SgMaxGuideline(g.get(), packed, atRoot);
        auto *right = new SgFixedGuideline(g.get(), centre, 30);
        for (SgGuideline *line : std::initializer_list<SgGuideline *>{packed, atRoot, centre, right})
            made.emplace_back(line);
        // The next well is placed after this one's right edge, which makes the wells a chain
        // rather than a set of independent guidelines.
        previous = right;
    }
    double w = 0, h = 0;
    g->getMinimumSizeMM(w, h);
    // The expected width is 42 mm per well plus the 1 mm the measure adds, so 40 wells give 1681
    // mm. A wrong width returns -1, which no call count can equal and which the caller checks for.
    if (qAbs(w - (wells * 42.0 + 1.0)) > 1e-6)
        return -1;
    // Taken from the back, so that each guideline goes before the ones it refers to. Calls made
    // during the removal count too, as the counter is read only afterwards.
    while (!made.empty())
        made.pop_back();
    return root->calls;
}

// Only addresses are compared and the guideline is never dereferenced, so a test can ask about one
// it has already deleted.
bool tstListed(SgGraphic *g, SgGuideline *line)
{
    return std::find(g->guidelines().begin(), g->guidelines().end(), line) != g->guidelines().end();
}

} // namespace

// Slots named with a _data suffix supply the rows for the slot of the same name, which runs once
// per row. Each test builds its own TstGraphic, so no layout state passes from one to another.
class TstSgGuidelines : public QObject
{
    Q_OBJECT
private slots:
    void positions_data();
    void positions();
    void axisGuideline();
    void legendGuideline();
    void shiftOffsets();
    void raisedLevelUsesPreviousLayout();
    void extentsInMillimetres();
    void refusals();
    void inheritsItsBases_data();
    void inheritsItsBases();
    void destroyedGuidelineLeaves();
    void labels();
    void columns_data();
    void columns();
    void columnMembers();
    void columnPixelSizes();
    void chainedExtentsWorkedOutOnce();
    void levelRaisedAfterListing();
};

// Passed through the data table as int, which Qt Test can store without a metatype registered for
// this enum.
enum TstKind {
    FixedLeft, FixedRight, FixedIgnored, FixedPixels, Relative, RelativeSwapped, Limited, LimitedStep,
    Min, Max
};

void TstSgGuidelines::positions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<double>("pos");
    // An offset in millimetres becomes a fraction of the width: 10 / 200.025 is about 0.05. From
    // the right edge the same distance is taken off 1.
    QTest::newRow("fixed 10 mm from left") << int(FixedLeft) << 756 << 10 / tstMm(756);
    QTest::newRow("fixed -10 mm from right") << int(FixedRight) << 756 << 1 - 10 / tstMm(756);
    QTest::newRow("fixed ignored") << int(FixedIgnored) << 756 << 0.0;
    QTest::newRow("fixed 50 px on 400 px") << int(FixedPixels) << 400 << 0.125;
    // Halfway between 0.2 and 0.6 is 0.4. At a factor of 0.5 the order of the two references does
    // not matter, so the swapped row expects the same.
    QTest::newRow("relative 0.5") << int(Relative) << 400 << 0.4;
    QTest::newRow("relative swapped") << int(RelativeSwapped) << 400 << 0.4;
    // 300 px are 79.4 mm, below the low size of 100 mm, so the low offset of 10 mm holds without
    // extrapolation.
    QTest::newRow("limited below low size") << int(Limited) << 300 << 10 / tstMm(300);
    // 567 px are about 150.02 mm, halfway between the sizes 100 and 200, so the offset is
    // interpolated to about 20 mm between 10 and 30.
    QTest::newRow("limited between") << int(Limited) << 567 << (10 + (tstMm(567) - 100) / 100 * 20) / tstMm(567);
    QTest::newRow("limited above high size") << int(Limited) << 800 << 30 / tstMm(800);
    // Equal low and high sizes leave no span to interpolate over; a width above them takes the
    // high offset, with no division by zero.
    QTest::newRow("limited equal sizes") << int(LimitedStep) << 567 << 30 / tstMm(567);
    // The smaller of the two is 1.2, which lies outside the graphic and is held at 1. In the next
    // row the larger is -0.1, which is held at 0.
    QTest::newRow("min of 1.2 and 1.5") << int(Min) << 400 << 1.0;
    QTest::newRow("max of -0.3 and -0.1") << int(Max) << 400 << 0.0;
}

void TstSgGuidelines::positions()
{
    QFETCH(int, kind);
    QFETCH(int, widthPx);
    QFETCH(double, pos);
    TstGraphic g(widthPx);
    SgGuideline *line = nullptr;
    auto *a = new SgGuideline(g.get(), 1, 0.2);
    auto *b = new SgGuideline(g.get(), 1, 0.6);
    switch (kind) {
    // The last argument is the unit of the offset: 1 for millimetres, 0 for pixels.
    case FixedLeft: line = new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1); break;
    case FixedRight: line = new SgFixedGuideline(g.get(), g->rightGuideline(), -10, 1); break;
    case FixedIgnored:
        line = new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1);
        // The 10 mm offset must drop out, which leaves the position at 0, the left edge.
        line->setIgnore(true);
        break;
    case FixedPixels: line = new SgFixedGuideline(g.get(), g->leftGuideline(), 50, 0); break;
    case Relative: line = new SgRelativeGuideline(g.get(), a, b, 0.5); break;
    case RelativeSwapped: line = new SgRelativeGuideline(g.get(), b, a, 0.5); break;
    case Limited: line = new SgLimitedGuideline(g.get(), g->leftGuideline(), 10, 30, 100, 200, 1); break;
    case LimitedStep: line = new SgLimitedGuideline(g.get(), g->leftGuideline(), 10, 30, 100, 100, 1); break;
    case Min:
        // Moved outside 0..1 on purpose, so that the result shows the limiting as well as the
        // choice between the two.
        a->setPos(1.2);
        b->setPos(1.5);
        line = new SgMinGuideline(g.get(), a, b);
        break;
    case Max:
        a->setPos(-0.3);
        b->setPos(-0.1);
        line = new SgMaxGuideline(g.get(), a, b);
        break;
    }
    // Positions are worked out by the layout, so the line is read only after it.
    g->resize();
    // An absolute tolerance, because some rows expect 0.0, where a relative comparison of doubles
    // has nothing to scale by.
    QVERIFY(qAbs(line->pos() - pos) < 1e-9);
}

void TstSgGuidelines::axisGuideline()
{
    TstGraphic g(756);
    // The offset runs from -10 mm at one axis to -30 mm at three, so each axis in between moves
    // the line another 10 mm from the right edge.
    auto *line = new SgAxeGuideline(g.get(), g->rightGuideline(), -10, -30, 1, 3, 1);
    auto *wide = new SgAxeArea(g.get(), "wide", g->leftGuideline(), line, g->bottomGuideline(), g->topGuideline(),
                               new SgAxe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false), true);
    auto *narrow = new SgAxeArea(g.get(), "narrow", g->leftGuideline(), line, g->bottomGuideline(),
                                 g->topGuideline(), new SgAxe("b", SgAxe::Y_AXE, SgAxe::VERTICAL, false), true);
    line->addArea(wide);
    line->addArea(narrow);
    const double S = tstMm(756);
    g->resize();
    // Each area has one axis so far. One minus the position, times the width, is the distance from
    // the right edge in millimetres.
    QVERIFY(qAbs((1 - line->pos()) * S - 10) < 1e-9);
    // Laid out again at once once a layout has run.
    auto *second = new SgAxe("c", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    wide->addAxe(second);
    // The count is the largest of any one area, not the sum: the wide area has two axes and the
    // narrow one, giving 2 and not 3.
    QCOMPARE(line->largestCount(), 2);
    QVERIFY(qAbs((1 - line->pos()) * S - 20) < 1e-9);
    auto *third = new SgAxe("d", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    wide->addAxe(third);
    wide->addAxe(new SgAxe("e", SgAxe::Y_AXE, SgAxe::VERTICAL, false));
    // The wide area now has four axes, one more than the high count of 3; the offset stays at its
    // 30 mm limit instead of going on to 40.
    QVERIFY(qAbs((1 - line->pos()) * S - 30) < 1e-9);
    // The narrow area gains one: still the wide one counts; the wide loses two: the count follows.
    narrow->addAxe(new SgAxe("f", SgAxe::Y_AXE, SgAxe::VERTICAL, false));
    wide->removeAxe(third);
    wide->removeAxe(second);
    // The wide area is down from four axes to two and the narrow one up to two, so the largest
    // count falls to 2. It stays there when the narrow area is taken out, because the wide one
    // still has two.
    QCOMPARE(line->largestCount(), 2);
    line->removeArea(narrow);
    QCOMPARE(line->largestCount(), 2);
    // One extra axis counts as one more axis.
    line->setExtraAxes(1);
    // Two axes and one extra make three, which gives the high offset.
    QVERIFY(qAbs((1 - line->pos()) * S - 30) < 1e-9);
    line->setExtraAxes(0);
    // A destroyed area leaves the guideline.
    g->removeArea(wide);
    delete wide;
    QCOMPARE(line->largestCount(), 0);
    g->resize();
    // With no area the count is 0, below the low count of 1. The offset stays at 10 mm; carrying
    // the slope on would put the line on the right edge.
    QVERIFY(qAbs((1 - line->pos()) * S - 10) < 1e-9);
}

void TstSgGuidelines::legendGuideline()
{
    TstGraphic g(756);
    auto *line = new SgLegendGuideline(g.get(), g->rightGuideline(), -20, -60, 1, 3, 1);
    auto *legend = new TstLegendArea(g.get(), 1);
    line->addArea(legend);
    // The first layout has to run before the column count changes, since only then does a change
    // move the line without another resize().
    g->resize();
    const double S = tstMm(756);
    QVERIFY(qAbs((1 - line->pos()) * S - 20) < 1e-9);
    legend->setColumns(2);
    // Two columns lie midway between the counts 1 and 3, so the offset is midway between 20 and 60
    // mm. The notification alone has moved the line.
    QVERIFY(qAbs((1 - line->pos()) * S - 40) < 1e-9);
    legend->setColumns(1);
    QVERIFY(qAbs((1 - line->pos()) * S - 20) < 1e-9);
}

void TstSgGuidelines::shiftOffsets()
{
    TstGraphic g(756);
    auto *line = new SgAxeGuideline(g.get(), g->topGuideline(), -10, -30, 1, 3, 1);
    QVERIFY(line->shiftOffsets(-10));
    QVERIFY(line->shiftOffsets(-25));
    QCOMPARE(line->currentOffset(), -25.0);
    // Beyond the limit it was made with: refused, nothing changes.
    QVERIFY(!line->shiftOffsets(-5));
    QCOMPARE(line->currentOffset(), -25.0);
    auto *copy = new SgAxeGuideline(line);
    // The copy is made while the offset is shifted to -25 and takes that as its own limit: -20 is
    // refused although it lies beyond the -10 the original was made with, and -40 is accepted.
    QVERIFY(!copy->shiftOffsets(-20));
    QVERIFY(copy->shiftOffsets(-40));
}

void TstSgGuidelines::raisedLevelUsesPreviousLayout()
{
    // A guideline on a minimum guideline whose level a later member raised above its own is
    // computed first and takes the position of the previous layout.
    TstGraphic g(400);
    auto *a = new SgGuideline(g.get(), 1, 0.5);
    auto *min = new SgMinGuideline(g.get(), a);
    auto *follower = new SgFixedGuideline(g.get(), min, 0, 1);
    auto *deep = new SgFixedGuideline(g.get(), new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1), 10, 1);
    // Adding the deeper member raises the level of the minimum guideline but not that of the
    // follower already placed on it, which turns their order of computation round.
    QVERIFY(min->addGuideline(deep));
    QVERIFY(min->level() > follower->level());
    g->resize();
    // The follower was computed first and read the position the minimum guideline had before any
    // layout, 0. The minimum guideline itself is already right: 20 mm of 105.83 is about 0.19,
    // less than the 0.5 of its other member.
    QCOMPARE(follower->pos(), 0.0);
    QVERIFY(qAbs(min->pos() - 20 / tstMm(400)) < 1e-9);
    // The second layout changes nothing for the minimum guideline, so the follower catches up with
    // it.
    g->resize();
    QCOMPARE(follower->pos(), min->pos());
}

void TstSgGuidelines::extentsInMillimetres()
{
    TstGraphic g(400);
    auto *ten = new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1);
    auto *twenty = new SgFixedGuideline(g.get(), g->leftGuideline(), 20, 1);
    auto *min = new SgMinGuideline(g.get(), ten, twenty);
    auto *max = new SgMaxGuideline(g.get(), ten, twenty);
    // No layout has run here: extents come from the offsets and the references, not from
    // positions.
    QCOMPARE(min->extent(), 10.0);
    QCOMPARE(max->extent(), 20.0);
    QCOMPARE(min->extentUnit(), 1);
    // Pixels are turned into millimetres before they are added.
    auto *chain = new SgFixedGuideline(g.get(), ten, 50, 0);
    // 50 px are about 13.23 mm, so the chain reaches 23.23 mm. Adding the raw numbers would give
    // 60.
    QVERIFY(qAbs(chain->extent() - (10 + tstMm(50))) < 1e-9);
    QCOMPARE(chain->extentUnit(), 1);
    g->setMinimumSize(-1, -1, 1);
    double w = 0, h = 0;
    g->getMinimumSizeMM(w, h);
    // The furthest extent decides, here the chain's 23.23 mm rather than the 20 mm guideline, and
    // the measure adds 1 mm to it.
    QVERIFY(qAbs(w - (10 + tstMm(50) + 1)) < 1e-9);
}

void TstSgGuidelines::refusals()
{
    TstGraphic g(400);
    // Null references: the guideline keeps its position and the layout does not fail.
    auto *fixed = new SgFixedGuideline(g.get(), nullptr, 10, 1);
    auto *limited = new SgLimitedGuideline(g.get(), nullptr, 1, 2, 3, 4, 1);
    auto *min = new SgMinGuideline(g.get(), nullptr);
    auto *axis = new SgAxeGuideline(g.get(), nullptr, 1, 2, 1, 2, 1);
    auto *group = new SgColumnGuidelineGroup(g.get(), nullptr, nullptr);
    QVERIFY(group->addColumn(10, 5, -1));
    g->resize();
    // The casts give the list a single element type, which the range loop cannot deduce from four
    // different pointer types.
    for (SgGuideline *line : {static_cast<SgGuideline *>(fixed), static_cast<SgGuideline *>(limited),
                              static_cast<SgGuideline *>(min), static_cast<SgGuideline *>(axis)})
        QCOMPARE(line->pos(), 0.0);
    QVERIFY(!min->addGuideline(nullptr));
    // A member computed from the minimum guideline would make a cycle.
    auto *a = new SgGuideline(g.get(), 1, 0.3);
    auto *lowest = new SgMinGuideline(g.get(), a);
    auto *onLowest = new SgFixedGuideline(g.get(), lowest, 5, 1);
    // Refers to the minimum guideline only through onLowest, so refusing it takes a search along
    // the references, not just a look at the direct ones.
    auto *further = new SgRelativeGuideline(g.get(), onLowest, a, 0.5);
    QVERIFY(!lowest->addGuideline(further));
    QVERIFY(!lowest->addGuideline(lowest));
    // Already a member; a second entry is refused rather than stored twice.
    QVERIFY(!lowest->addGuideline(a));
    QVERIFY(!lowest->addGuideline(g->bottomGuideline()));
    QCOMPARE(int(lowest->members().size()), 1);
    // An extent is worked out through the references, so an accepted cycle would have no end to
    // reach.
    QVERIFY(qIsFinite(further->extent()));
}

void TstSgGuidelines::inheritsItsBases_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<bool>("expected");
    // kinds: 0 fixed, 1 max, 2 min, 3 axe, 4 legend, 5 column group
    QTest::newRow("fixed is a guideline") << 0 << QByteArray("SgGuideline") << true;
    QTest::newRow("max is a min-max") << 1 << QByteArray("SgMinMaxGuideline") << true;
    QTest::newRow("max is a guideline") << 1 << QByteArray("SgGuideline") << true;
    QTest::newRow("min is a guideline") << 2 << QByteArray("SgGuideline") << true;
    QTest::newRow("axe is a guideline") << 3 << QByteArray("SgGuideline") << true;
    QTest::newRow("legend is a guideline") << 4 << QByteArray("SgGuideline") << true;
    QTest::newRow("column group is a group") << 5 << QByteArray("SgGuidelineGroup") << true;
    QTest::newRow("column group is a guideline") << 5 << QByteArray("SgGuideline") << true;
    QTest::newRow("column group is an object") << 5 << QByteArray("SgObject") << true;
    // The false rows make sure that an answer is not simply true for every guideline: neither a
    // sibling class nor an unrelated one may match.
    QTest::newRow("max is not a min") << 1 << QByteArray("SgMinGuideline") << false;
    QTest::newRow("fixed is not a limited") << 0 << QByteArray("SgLimitedGuideline") << false;
}

void TstSgGuidelines::inheritsItsBases()
{
    // A base asked of a derived object answers by the base's own name, not the object's class.
    QFETCH(int, kind);
    QFETCH(QByteArray, base);
    QFETCH(bool, expected);
    TstGraphic g(200);
    SgGuideline *a = new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1);
    SgGuideline *b = new SgFixedGuideline(g.get(), g->leftGuideline(), 20, 1);
    SgObject *line = nullptr;
    switch (kind) {
    case 0: line = a; break;
    case 1: line = new SgMaxGuideline(g.get(), a, b); break;
    case 2: line = new SgMinGuideline(g.get(), a, b); break;
    case 3: line = new SgAxeGuideline(g.get(), g->rightGuideline(), -10, -30, 1, 3, 1); break;
    case 4: line = new SgLegendGuideline(g.get(), g->rightGuideline(), -20, -60, 1, 3, 1); break;
    default: line = new SgColumnGuidelineGroup(g.get(), a, b); break;
    }
    QCOMPARE(line->inherits(base.constData()), expected);
}

void TstSgGuidelines::destroyedGuidelineLeaves()
{
    TstGraphic g(400);
    auto *a = new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1);
    auto *b = new SgFixedGuideline(g.get(), g->leftGuideline(), 20, 1);
    auto *min = new SgMinGuideline(g.get(), a, b);
    auto *onA = new SgFixedGuideline(g.get(), a, 5, 1);
    g->resize();
    const double before = onA->pos();
    // Three holders have to let go of it: the graphic's list, the minimum guideline's members and
    // the reference in onA, which then stays where the last layout put it.
    delete a;
    QVERIFY(!tstListed(g.get(), a));
    QCOMPARE(int(min->members().size()), 1);
    g->resize();
    QCOMPARE(onA->pos(), before);
    // Only the 20 mm member is left, so the minimum moves from 10 to 20 mm.
    QVERIFY(qAbs(min->pos() - 20 / tstMm(400)) < 1e-9);
    // An area on a deleted guideline keeps the rectangle of its last layout.
    auto *edge = new SgFixedGuideline(g.get(), g->leftGuideline(), 50, 0);
    auto *area = new SgTestArea(g.get(), "area", edge, g->rightGuideline(), g->bottomGuideline(), g->topGuideline());
    g->resize();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    delete edge;
    QVERIFY(!area->left());
    g->resize();
    int nx1 = 0;
    area->transformation()->deviceRect(&nx1, nullptr, nullptr, nullptr);
    QCOMPARE(nx1, x1);
    // A deleted member leaves its group; a deleted group leaves its members in the graphic.
    auto *group = new SgColumnGuidelineGroup(g.get(), g->leftGuideline(), g->rightGuideline());
    group->addColumn(10, 5, -1);
    group->addColumn(10, 5, -1);
    auto *border = static_cast<SgGroupedGuideline *>(group->secondGuideline(1));
    delete border;
    // Two columns side by side share their middle border and so have three members; with the last
    // border deleted two remain.
    QCOMPARE(group->numMembers(), 2);
    g->resize();
    // The column can still be removed although its right border is already gone, and the member
    // count must not drop a second time.
    QVERIFY(group->removeColumn(1));
    QCOMPARE(group->numMembers(), 2);
    auto *left = static_cast<SgGroupedGuideline *>(group->firstGuideline(0));
    delete group;
    // The members outlive their group: they stay listed with a null group, and the layout below
    // has to cope with them.
    QVERIFY(tstListed(g.get(), left));
    QVERIFY(left->group() == nullptr);
    g->resize();
}

void TstSgGuidelines::labels()
{
    TstGraphic g(400, 200);
    auto *horizontal = new SgFixedGuideline(g.get(), g->bottomGuideline(), 100, 0);
    auto *vertical = new SgFixedGuideline(g.get(), g->leftGuideline(), 300, 0);
    horizontal->setNameExt("top");
    vertical->setNameExt("side");
    g->resize();
    // Redraws, then counts dark pixels in the rows fromRow to toRow, counted upwards from the
    // bottom. Image rows run downwards, hence height - 1 - row: rows 102 to 130 of 200 are image
    // rows 69 to 97. The horizontal guideline at row 100 lies below them, so ink found there is
    // the label and not the line.
    auto inkLeftOf = [&](int columns, int fromRow, int toRow) {
        g->redraw();
        const QImage *img = g->painter()->screenImage();
        int n = 0;
        for (int y = img->height() - 1 - toRow; y <= img->height() - 1 - fromRow; ++y)
            for (int x = 2; x < columns; ++x)
                n += qGray(img->pixel(x, y)) < 100;
        return n;
    };
    // Hidden guidelines draw nothing; shown, the horizontal one writes its label on its line at
    // the left edge, the vertical one no label.
    QCOMPARE(inkLeftOf(60, 102, 130), 0);
    g->showGuidelines(true);
    QVERIFY(inkLeftOf(60, 102, 130) > 0);
    const QImage *img = g->painter()->screenImage();
    int labelInk = 0;
    for (int y = img->height() - 1 - 130; y <= img->height() - 1 - 102; ++y)
        for (int x = 305; x < 398; ++x)
            labelInk += qGray(img->pixel(x, y)) < 100;
    QCOMPARE(labelInk, 0);
    // Hidden again, then the horizontal one alone shown.
    g->showGuidelines(false);
    QCOMPARE(inkLeftOf(60, 102, 130), 0);
    horizontal->setVisible(true);
    QVERIFY(inkLeftOf(60, 102, 130) > 0);
}

void TstSgGuidelines::columns_data()
{
    QTest::addColumn<QList<double>>("normal");
    QTest::addColumn<QList<double>>("minimum");
    QTest::addColumn<QList<double>>("maximum");
    QTest::addColumn<double>("length");
    QTest::addColumn<QList<double>>("sizes");
    QTest::addColumn<double>("margin");
    // The 50 mm beyond the normal total of 100 are split evenly, 16.67 to each column. A negative
    // maximum means no upper limit, and its size is the column's share in the growth.
    QTest::newRow("grow by equal weights") << QList<double>{20, 30, 50} << QList<double>{10, 10, 10}
                                           << QList<double>{-1, -1, -1} << 150.0
                                           << QList<double>{20 + 50 / 3.0, 30 + 50 / 3.0, 50 + 50 / 3.0} << 0.0;
    // 40 mm to spare at weights 1:3 give 10 and 30.
    QTest::newRow("grow by weights 1:3") << QList<double>{20, 20} << QList<double>{10, 10}
                                         << QList<double>{-1, -3} << 80.0 << QList<double>{30, 50} << 0.0;
    // The maxima add up to 120 of the 150 mm; the 30 left over go half to each side, which makes
    // the margin 15.
    QTest::newRow("grow to maxima, margins") << QList<double>{20, 30, 50} << QList<double>{10, 10, 10}
                                             << QList<double>{30, 30, 60} << 150.0 << QList<double>{30, 30, 60}
                                             << 15.0;
    // The column with a real maximum stays at its normal 20 although it could reach 30; the free
    // one takes all 50 mm to spare.
    QTest::newRow("maxima kept beside a free column") << QList<double>{20, 30} << QList<double>{10, 10}
                                                      << QList<double>{30, -1} << 100.0 << QList<double>{20, 80}
                                                      << 0.0;
    // 20 mm too many are taken in proportion to what each column can give up, 20 and 30 mm: 8 from
    // the first and 12 from the second.
    QTest::newRow("shrink towards minima") << QList<double>{40, 40} << QList<double>{20, 10} << QList<double>{-1, -1}
                                           << 60.0 << QList<double>{32, 28} << 0.0;
    // The minima need 30 mm but only 25 are there. They are kept all the same, so the last border
    // lies 5 mm beyond the end guideline.
    QTest::newRow("too narrow for the minima") << QList<double>{40, 40} << QList<double>{20, 10}
                                               << QList<double>{-1, -1} << 25.0 << QList<double>{20, 10} << 0.0;
    QTest::newRow("exactly the normal sizes") << QList<double>{40, 60} << QList<double>{20, 10}
                                              << QList<double>{50, 70} << 100.0 << QList<double>{40, 60} << 0.0;
}

void TstSgGuidelines::columns()
{
    QFETCH(QList<double>, normal);
    QFETCH(QList<double>, minimum);
    QFETCH(QList<double>, maximum);
    QFETCH(double, length);
    QFETCH(QList<double>, sizes);
    QFETCH(double, margin);
    TstGraphic g(756);
    const double S = tstMm(756);
    auto *start = new SgFixedGuideline(g.get(), g->leftGuideline(), 10, 1);
    auto *end = new SgFixedGuideline(g.get(), start, length, 1);
    auto *group = new SgColumnGuidelineGroup(g.get(), start, end);
    for (int i = 0; i < normal.size(); ++i)
        QVERIFY(group->addColumn(normal[i], minimum[i], maximum[i], 1));
    // A column has no size until a layout has shared out the length.
    QCOMPARE(group->columnSize(0), 0.0);
    g->resize();
    QVERIFY(qAbs((group->firstGuideline(0)->pos() - start->pos()) * S - margin) < 1e-6);
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY2(qAbs(group->columnSize(i) - sizes[i]) < 1e-6,
                 qPrintable(QString("column %1: %2").arg(i).arg(group->columnSize(i))));
        // The same size measured between the borders, so that the reported sizes and the
        // guidelines cannot drift apart.
        const double width = (group->secondGuideline(i)->pos() - group->firstGuideline(i)->pos()) * S;
        QVERIFY(qAbs(width - sizes[i]) < 1e-6);
    }
    // The automatic minimum width leaves room for every column at its minimum size.
    double sum = 0;
    for (double m : minimum)
        sum += m;
    // For the first row this is 10 + 150 + 30 = 190 mm: the end guideline's extent plus the
    // minimum sizes.
    QVERIFY(qAbs(group->extent() - (10 + length + sum)) < 1e-9);
    // Sizes set after the layout show only at the next one.
    QVERIFY(group->setColumnSize(0, normal[0], minimum[0], maximum[0], 1));
    // Until then the column reads 0, not the size from the last layout.
    QCOMPARE(group->columnSize(0), 0.0);
}

void TstSgGuidelines::columnMembers()
{
    TstGraphic g(400);
    const int listed = int(g->guidelines().size());
    auto *group = new SgColumnGuidelineGroup(g.get(), g->leftGuideline(), g->rightGuideline());
    QCOMPARE(group->numMembers(), 0);
    QVERIFY(group->addColumn(10, 5, -1));
    QCOMPARE(group->numMembers(), 2);
    QVERIFY(group->insertColumn(0, 10, 5, -1));
    // n columns have n + 1 borders, so the first column brings two members and each further one
    // brings one.
    QCOMPARE(group->numMembers(), 3);
    // The borders need a higher level than the group, because a layout goes by level and the
    // group's sizes have to be there first.
    QVERIFY(group->firstGuideline(0)->level() > group->level());
    QCOMPARE(int(g->guidelines().size()), listed + 1 + 3);
    // Indexes outside the columns are refused and change nothing.
    QVERIFY(!group->insertColumn(3, 10, 5, -1));
    QVERIFY(!group->insertColumn(-1, 10, 5, -1));
    QVERIFY(!group->setColumnSize(2, 10, 5, -1));
    QVERIFY(!group->removeColumn(2));
    QVERIFY(!group->firstGuideline(2));
    QVERIFY(!group->secondGuideline(-1));
    QCOMPARE(group->numColumns(), 2);
    QVERIFY(group->removeColumn(0));
    QCOMPARE(group->numMembers(), 2);
    QVERIFY(group->removeColumn(0));
    // Removing the last column takes both of its borders; no single border may stay behind.
    QCOMPARE(group->numMembers(), 0);
    // The group itself is still listed, without columns.
    QCOMPARE(int(g->guidelines().size()), listed + 1);
}

void TstSgGuidelines::columnPixelSizes()
{
    TstGraphic g(756);
    auto *group = new SgColumnGuidelineGroup(g.get(), g->leftGuideline(), g->rightGuideline());
    // 37.8 px is cut to 37 px; a negative maximum stays a weight and is not converted.
    QVERIFY(group->addColumn(37.8, 18.9, -2, 0));
    // The same sizes as the first column once that is cut to whole pixels, given in millimetres,
    // so the two differ only in their weights of 2 and 1.
    QVERIFY(group->addColumn(tstMm(37), tstMm(18), -1, 1));
    g->resize();
    const double S = tstMm(756);
    // About 180.45 mm are left beyond two columns of 37 px; a third goes to the second column and
    // twice that to the first.
    const double extra = S - 2 * tstMm(37);
    QVERIFY(qAbs(group->columnSize(0) - (tstMm(37) + extra * 2 / 3)) < 1e-6);
    QVERIFY(qAbs(group->columnSize(1) - (tstMm(37) + extra / 3)) < 1e-6);
    // The minimum of 18.9 px is cut to 18 as well, and the graphic's own edges add nothing to the
    // extent.
    QVERIFY(qAbs(group->extent() - 2 * tstMm(18)) < 1e-9);
}

// Each guideline's extent is made of those it refers to: measured once per measure, a chain of
// wells costs its length, not its length squared, to make, measure and take apart.
void TstSgGuidelines::chainedExtentsWorkedOutOnce()
{
    const int few = tstChainExtents(40);
    const int many = tstChainExtents(80);
    QVERIFY(few >= 0 && many >= 0);
    qInfo("root extents: %d for 40 wells, %d for 80", few, many);
    // Twice the wells may cost at most twice the calls, with 2 to spare for a fixed part. Work
    // growing with the square would come out near four times.
    QVERIFY2(many <= 2 * few + 2, qPrintable(QStringLiteral("%1 then %2").arg(few).arg(many)));
}

// A guideline's level raised after it was listed counts from the next layout, which lists it
// after the lower ones; one listed later at the lower level goes before it. Layouts in between
// that changed no level leave the order as it is.
void TstSgGuidelines::levelRaisedAfterListing()
{
    TstGraphic g(400);
    auto *a = new SgGuideline(g.get(), 1, 0.2);
    auto *b = new SgGuideline(g.get(), 1, 0.4);
    g->resize();
    g->resize();
    // The place in the graphic's list, fetched anew on each call because layouts reorder it.
    const auto at = [&](const SgGuideline *line) {
        const auto &listed = g->guidelines();
        return std::distance(listed.begin(), std::find(listed.begin(), listed.end(), line));
    };
    // Both have the same level, so they keep the order in which they were made, even after two
    // layouts.
    QVERIFY(at(a) < at(b));
    a->setLevel(b->level() + 3);
    g->resize();
    QVERIFY(at(b) < at(a));
    auto *c = new SgGuideline(g.get(), 1, 0.6);
    // Holds before the next layout: c goes in ahead of a, whose raised level is already in effect
    // in the list.
    QVERIFY(at(c) < at(a));
    g->resize();
    const auto byLevel = [](const SgGuideline *x, const SgGuideline *y) { return x->level() < y->level(); };
    QVERIFY(std::is_sorted(g->guidelines().begin(), g->guidelines().end(), byLevel));
    // b and c share a level and stay in the order they were made; a comes last with its level
    // three higher.
    QVERIFY(at(b) < at(c) && at(c) < at(a));
}

// Supplies main() with an application object, which the QWidget in each TstGraphic needs. The moc
// output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TstSgGuidelines)
#include "tst_sgGuidelines.moc"
