// Plot areas: world windows per axes pair, level order, isometry, ownership and hit tests.
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgNumericScale.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTestRecorder.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <sstream>

// Checks how a plot area turns axis limits into world windows, in what order it draws, who deletes
// series and axes, and which series a hit test finds. Most tests place an area without a graphic
// over a widget and set its device rectangle by hand, choosing sizes such as 101 pixels for limits
// of 0 to 10 so that expected positions are whole pixels. Recorder objects log the window and
// transformation of their drawings, and two static counters, one of them defined here, count
// deletions; a test that reads a counter sets it to 0 first.
int SgTestRecorder::destroyed = 0;

namespace {

// A line series that counts its destructions.
class TstCountedSeries : public SgLineSeries
{
public:
    // The length of x is used for both vectors, so y must be at least as long. Callers pass
    // temporary lists, whose pointers are good only during construction.
    TstCountedSeries(const std::vector<double> &x, const std::vector<double> &y)
        : SgLineSeries("s", new SgVectorDataSrc("src", int(x.size()), x.data(), "", y.data(), "", false, 0, true),
                       true)
    {
    }
    // Runs also when the series is deleted through a base pointer, so it counts deletions by an
    // entry, an axis or the area alike.
    ~TstCountedSeries() override { ++destroyed; }
    static int destroyed;
};
int TstCountedSeries::destroyed = 0;

// A painter on a widget of the given size, begun, and a plot area without a graphic that covers it.
struct TstPlotFixture
{
    // Members are destroyed in reverse order: the area first, then the painter, and last the
    // widget on which the painter draws.
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    std::unique_ptr<SgPlotArea> area;

    // By default the area owns the axes given here, so tests do not delete them.
    TstPlotFixture(int w, int h, SgAxe *x = nullptr, SgAxe *y = nullptr, bool ownsAxes = true)
    {
        widget.resize(w, h);
        painter = std::make_unique<SgPainter>(&widget);
        // A set resolution keeps sizes given in millimetres independent of the screen.
        painter->setResolution(96, 96);
        painter->begin();
        // One axis is enough to take the form with axes; the other may be null.
        if (x || y)
            area = std::make_unique<SgPlotArea>(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, x, y, ownsAxes);
        else
            area = std::make_unique<SgPlotArea>(nullptr, "plot", nullptr, nullptr, nullptr, nullptr);
        // The rectangle is inclusive, so w pixels give w - 1 steps: with 101 pixels, limits 0 to
        // 10 put 0.1 units on each step.
        area->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    }
};

// Setting limits takes the axis out of automatic mode. The first limit may be the larger one,
// which reverses the axis. Whoever receives the pointer has to see to its deletion.
SgAxe *tstAxe(const char *name, int type, int direction, double min, double max)
{
    auto *a = new SgAxe(name, type, direction, false);
    a->setLimits(min, max);
    return a;
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name; each row starts from new
// axes and a new area.
class TstSgPlotArea : public QObject
{
    Q_OBJECT
private slots:
    void worldWindow_data();
    void worldWindow();
    void verticalXAxeDrivesDeviceY();
    void levelOrderAndOnePushPerPair();
    void isometry_data();
    void isometry();
    void removeObject();
    void removeAxeDeletesEachSeriesOnce_data();
    void removeAxeDeletesEachSeriesOnce();
    void destructorDeletesOwnedOnce();
    void sharedXAxeKeepsSeriesHeldElsewhere();
    void findSeriesAt();
    void overlappingSeriesHit_data();
    void overlappingSeriesHit();
    void hitAfterAChange_data();
    void hitAfterAChange();
    void walkAfterChangesMatchesAFreshArea_data();
    void walkAfterChangesMatchesAFreshArea();
    void processEvent();
    void identityAndChanges();
};

// An isotropic window keeps units square when there are no axes: at 400 x 200 one unit takes 200
// pixels, so x shows two units about 0.5, from -0.5 to 1.5. Once an axis is present its limits are
// used as they are, and a direction without an axis shows 0 to 1.
void TstSgPlotArea::worldWindow_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("xDirection"); // -1: no x axe
    QTest::addColumn<int>("yDirection"); // -1: no y axe
    QTest::addColumn<bool>("isotropic");
    QTest::addColumn<QVector<double>>("window");
    // x axe 10..20, y axe 0..5 where present.
    QTest::newRow("isotropic, wide") << 400 << 200 << -1 << -1 << true << QVector<double>{-0.5, 1.5, 0, 1};
    QTest::newRow("isotropic, tall") << 200 << 400 << -1 << -1 << true << QVector<double>{0, 1, -0.5, 1.5};
    QTest::newRow("isotropic, square") << 300 << 300 << -1 << -1 << true << QVector<double>{0, 1, 0, 1};
    QTest::newRow("free, not isotropic") << 400 << 200 << -1 << -1 << false << QVector<double>{0, 1, 0, 1};
    QTest::newRow("horizontal x, vertical y") << 400 << 200 << 0 << 1 << false << QVector<double>{10, 20, 0, 5};
    // The direction of an axis decides which device side it drives, not its being x or y: here the
    // x axis gives the vertical range.
    QTest::newRow("vertical x (well-log track)") << 400 << 200 << 1 << 0 << false << QVector<double>{0, 5, 10, 20};
    QTest::newRow("x axe only") << 400 << 200 << 0 << -1 << true << QVector<double>{10, 20, 0, 1};
    QTest::newRow("lone horizontal y axe") << 400 << 200 << -1 << 0 << false << QVector<double>{0, 5, 0, 1};
    QTest::newRow("lone vertical y axe") << 400 << 200 << -1 << 1 << false << QVector<double>{0, 1, 0, 5};
}

void TstSgPlotArea::worldWindow()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, xDirection);
    QFETCH(int, yDirection);
    QFETCH(bool, isotropic);
    QFETCH(QVector<double>, window);
    // The axes belong to the test here, as no area is created to take them.
    std::unique_ptr<SgAxe> x(xDirection < 0 ? nullptr : tstAxe("x", SgAxe::X_AXE, xDirection, 10, 20));
    std::unique_ptr<SgAxe> y(yDirection < 0 ? nullptr : tstAxe("y", SgAxe::Y_AXE, yDirection, 0, 5));
    SgTransformation t;
    t.setDeviceRect(0, w - 1, 0, h - 1);
    // Static, so the mapping can be tested from axes and a rectangle alone.
    SgPlotArea::updateTransformationFromAxes(x.get(), y.get(), &t, isotropic);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    t.worldWindow(&x1, &x2, &y1, &y2);
    // Compared exactly: the expected numbers all have exact binary values.
    QCOMPARE(QVector<double>({x1, x2, y1, y2}), window);
}

// A track with depth running downwards: the x axis stands vertically and is reversed. Drawing and
// reading back must both swap the roles of the device sides.
void TstSgPlotArea::verticalXAxeDrivesDeviceY()
{
    // Depth 1000 at the top, 2000 at the bottom of a 100 x 200 track.
    SgAxe *depth = tstAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, 2000, 1000);
    SgAxe *gr = tstAxe("gr", SgAxe::Y_AXE, SgAxe::HORIZONTAL, 0, 150);
    TstPlotFixture f(100, 200, depth, gr);
    std::vector<SgTestRecorder::Draw> log;
    f.area->addXYObject(new SgTestRecorder("o", &log), gr);
    f.area->draw(f.painter.get());
    QCOMPARE(int(log.size()), 1);
    // The order is x from, x to, y from, y to: the horizontal y axis fills the first pair, and
    // depth the second with 2000 at the bottom.
    QCOMPARE(log[0].window, (std::array<double, 4>{0, 150, 2000, 1000}));
    // And back: the top row reads depth 1000, the x value of processEvent is the depth.
    double xv = 0;
    std::vector<double> ys;
    // Device rows count upwards, so 199 is the top row of the 200. The x value is read from the
    // row and the y value from the column, where column 0 is the lower limit 0.
    QVERIFY(f.area->processEvent(0, 199, &xv, &ys, f.painter.get()));
    QCOMPARE(xv, 1000.0);
    QCOMPARE(int(ys.size()), 1);
    QCOMPARE(ys[0], 0.0);
}

// Objects are drawn by rising level and, within a level, in the order added: c at -1, a and b at
// 0, d at 3.
void TstSgPlotArea::levelOrderAndOnePushPerPair()
{
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 10);
    SgAxe *y1 = tstAxe("y1", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 1);
    // Left in automatic mode; its limits do not matter here, only that it forms a second pair with
    // x.
    SgAxe *y2 = new SgAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    TstPlotFixture f(200, 100, x, y1);
    f.area->addAxe(y2);
    std::vector<SgTestRecorder::Draw> log;
    auto *a = new SgTestRecorder("a", &log, 0);
    auto *b = new SgTestRecorder("b", &log, 0);
    auto *c = new SgTestRecorder("c", &log, -1);
    auto *d = new SgTestRecorder("d", &log, 3);
    f.area->addXYObject(a, y1);
    f.area->addXYObject(b, y1);
    f.area->addXYObject(c, y2);
    f.area->addXYObject(d, y2);
    f.area->draw(f.painter.get());
    QCOMPARE(int(log.size()), 4);
    QCOMPARE(log[0].name + log[1].name + log[2].name + log[3].name, std::string("cabd"));
    // a and b share the pair and so one transformation; each change of pair gives a new one.
    QCOMPARE(log[1].transformationId, log[2].transformationId);
    QVERIFY(log[0].transformationId != log[1].transformationId);
    // The pair of x and y2 was used before for c, but since another pair came in between, d gets a
    // new transformation.
    QVERIFY(log[3].transformationId != log[2].transformationId);
    // A level change moves the object at once.
    a->setLevel(5);
    // Cleared so that the indices below refer to the second drawing.
    log.clear();
    f.area->draw(f.painter.get());
    // With level 5 a now comes after d, although it was added first.
    QCOMPARE(log[0].name + log[1].name + log[2].name + log[3].name, std::string("cbda"));
    // Each transformation pushed while drawing has been popped again.
    QCOMPARE(f.painter->transformationDepth(), 0);
}

void TstSgPlotArea::isometry_data()
{
    QTest::addColumn<bool>("yAuto");
    QTest::addColumn<bool>("userZoom");
    QTest::addColumn<QVector<double>>("widened");
    QTest::addColumn<QVector<double>>("afterOff");
    // x 0..100 on 500 px, y 0..10 (or automatic 0..1) on 100 px: y has fewer units per pixel.
    QTest::newRow("fixed y, restored") << false << false << QVector<double>{-5, 15} << QVector<double>{0, 10};
    QTest::newRow("fixed y, user zoom kept") << false << true << QVector<double>{-5, 15} << QVector<double>{2, 8};
    QTest::newRow("automatic y, back to automatic") << true << false << QVector<double>{-9.5, 10.5}
                                                    << QVector<double>{0, 1};
}

// Isometry changes the limits of the axis while drawing, so the area has to remember what they
// were and give them back when it is switched off, unless they were set anew in the meantime.
void TstSgPlotArea::isometry()
{
    QFETCH(bool, yAuto);
    QFETCH(bool, userZoom);
    QFETCH(QVector<double>, widened);
    QFETCH(QVector<double>, afterOff);
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 100);
    SgAxe *y = yAuto ? new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false)
                     : tstAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 10);
    TstPlotFixture f(500, 100, x, y);
    f.area->setIsometricAxes(true);
    f.area->draw(f.painter.get());
    double lo = 0, hi = 0;
    y->limits(&lo, &hi);
    QCOMPARE(QVector<double>({lo, hi}), widened);
    x->limits(&lo, &hi);
    // The axis with more units per pixel keeps its limits; the other one gives way.
    QCOMPARE(QVector<double>({lo, hi}), QVector<double>({0, 100}));
    // A second draw restores, then widens the same way: no creeping.
    f.area->draw(f.painter.get());
    y->limits(&lo, &hi);
    QCOMPARE(QVector<double>({lo, hi}), widened);
    // Limits set by the user after the widening are no longer the area's own, so switching off
    // must leave 2 to 8 alone.
    if (userZoom)
        y->setLimits(2, 8);
    f.area->setIsometricAxes(false);
    y->limits(&lo, &hi);
    QCOMPARE(QVector<double>({lo, hi}), afterOff);
    // Widening must not cost an axis its automatic mode, nor give it one.
    QCOMPARE(y->autoMode(), yAuto);
}

// One object may have several entries in an area. Removing it for one axis takes away that entry
// alone, and without an axis all of them go.
void TstSgPlotArea::removeObject()
{
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 10);
    SgAxe *y1 = tstAxe("y1", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 1);
    SgAxe *y2 = tstAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 1);
    TstPlotFixture f(200, 100, x, y1);
    f.area->addAxe(y2);
    std::vector<SgTestRecorder::Draw> log;
    SgTestRecorder::destroyed = 0;
    auto *o = new SgTestRecorder("o", &log);
    f.area->addYObject(o, y1, false);
    f.area->addYObject(o, y2, false);
    // The one entry that owns the object.
    f.area->addFreeObject(o, false, true);
    QCOMPARE(int(f.area->entries().size()), 3);
    f.area->removeObject(o, y2);
    QCOMPARE(int(f.area->entries().size()), 2);
    // The entry removed did not own the object, so it has to be alive still.
    QCOMPARE(SgTestRecorder::destroyed, 0);
    // Without an axe every entry goes; the owning one deletes the object, once.
    f.area->removeObject(o);
    QVERIFY(f.area->entries().empty());
    QCOMPARE(SgTestRecorder::destroyed, 1);
}

// Ownership can sit in the entry, the y axis or the x axis. Each is tried alone, then all three at
// once, where deleting the series once per owner would be wrong.
void TstSgPlotArea::removeAxeDeletesEachSeriesOnce_data()
{
    QTest::addColumn<bool>("entryOwns");
    QTest::addColumn<bool>("yAxeOwns");
    QTest::addColumn<bool>("xAxeOwns");
    QTest::newRow("entry owns") << true << false << false;
    QTest::newRow("y axe owns") << false << true << false;
    QTest::newRow("x axe owns") << false << false << true;
    QTest::newRow("entry and both axes own") << true << true << true;
}

void TstSgPlotArea::removeAxeDeletesEachSeriesOnce()
{
    QFETCH(bool, entryOwns);
    QFETCH(bool, yAxeOwns);
    QFETCH(bool, xAxeOwns);
    // The last argument makes the axis an owner of its series.
    auto *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "", nullptr, nullptr, xAxeOwns);
    auto *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "", nullptr, nullptr, yAxeOwns);
    auto *keep = new SgAxe("keep", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    TstPlotFixture f(200, 100, x, y);
    f.area->addAxe(keep);
    TstCountedSeries::destroyed = 0;
    for (int i = 0; i < 3; ++i)
        f.area->addSeries(new TstCountedSeries({1, 2, 3}, {4, 5, 6}), y, entryOwns);
    auto *other = new TstCountedSeries({1, 2}, {1, 2});
    f.area->addSeries(other, keep, true);
    QCOMPARE(int(f.area->entries().size()), 4);
    f.area->removeAxe(y);
    // One deletion per series, however many owners it has.
    QCOMPARE(TstCountedSeries::destroyed, entryOwns || yAxeOwns || xAxeOwns ? 3 : 0);
    QCOMPARE(int(f.area->entries().size()), 1);
    // axes() does not count the x axis: what is left is the second y axis.
    QCOMPARE(int(f.area->axes().size()), 1);
    // The x axis knows the series of all y axes, so it has to forget the three that went.
    QCOMPARE(int(x->series().size()), 1);
    // Destroying the area deletes the remaining series, which its entry owns, and so adds one to
    // the count.
    f.area.reset();
    QCOMPARE(TstCountedSeries::destroyed, entryOwns || yAxeOwns || xAxeOwns ? 4 : 1);
}

void TstSgPlotArea::destructorDeletesOwnedOnce()
{
    // Series owned by its entry and by both axes, axes owned by the area: one deletion each.
    auto *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "", nullptr, nullptr, true);
    // Ownership is claimed three times for the series below: by x, by y and by the entry.
    auto *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "", nullptr, nullptr, true);
    TstCountedSeries::destroyed = 0;
    {
        TstPlotFixture f(200, 100, x, y);
        // The inner block ends the life of the area, so that the count can be read after its
        // destructor has run.
        f.area->addSeries(new TstCountedSeries({1, 2}, {1, 2}), y, true);
        f.area->addRegularAxes(x, y, true);
    }
    QCOMPARE(TstCountedSeries::destroyed, 1);
}

// A plot area of a derived class: its axes do not count as sharing the x axe.
class TstDerivedPlotArea : public SgPlotArea
{
public:
    using SgPlotArea::SgPlotArea;
    // The differing name is what sets this area apart when the graphic collects the axes that
    // share an x axis.
    const char *className() const override { return "TstDerivedPlotArea"; }
};

// An x axis shared by several areas must keep a series as long as another area's y axis still
// holds it, and drop it with the last one.
void TstSgPlotArea::sharedXAxeKeepsSeriesHeldElsewhere()
{
    QWidget widget;
    widget.resize(200, 100);
    SgGraphic graphic("g", &widget);
    // The areas are not told to own their axes, so this one can live on the stack and the y axes
    // are deleted by hand at the end. All areas are deleted before it goes.
    SgAxe depth("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
    auto *y1 = new SgAxe("y1", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    auto *y2 = new SgAxe("y2", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    auto *y3 = new SgAxe("y3", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    auto *a = new SgPlotArea(&graphic, "a", graphic.leftGuideline(), graphic.rightGuideline(),
                             graphic.bottomGuideline(), graphic.topGuideline(), &depth, y1);
    auto *b = new SgPlotArea(&graphic, "b", graphic.leftGuideline(), graphic.rightGuideline(),
                             graphic.bottomGuideline(), graphic.topGuideline(), &depth, y2);
    auto *c = new TstDerivedPlotArea(&graphic, "c", graphic.leftGuideline(), graphic.rightGuideline(),
                                     graphic.bottomGuideline(), graphic.topGuideline(), &depth, y3);
    std::vector<SgAxe *> shared;
    // The graphic looks through its areas for y axes drawn against this x axis; that of the
    // derived area is not among them.
    graphic.axesOfXAxe(&depth, &shared);
    QCOMPARE(shared, (std::vector<SgAxe *>{y1, y2}));
    TstCountedSeries::destroyed = 0;
    auto *s = new TstCountedSeries({1, 2}, {1, 2});
    // The same series in two areas, owned by the entry in b alone.
    a->addSeries(s, y1, false);
    b->addSeries(s, y2, true);
    // This entry does not own the series and y2 still holds it, so it stays alive and stays with
    // the x axis.
    a->removeSeries(s, y1);
    QVERIFY(depth.hasSeries(s));
    QCOMPARE(TstCountedSeries::destroyed, 0);
    b->removeSeries(s, y2);
    QVERIFY(!depth.hasSeries(s));
    // The y axis that held it last has let go, and the entry that went was the owner.
    QCOMPARE(TstCountedSeries::destroyed, 1);
    // Held only by the derived area's axe: not counted, so the x axe lets it go.
    auto *t = new TstCountedSeries({1, 2}, {1, 2});
    // The entry in the derived area owns this series, so it lives until that area is deleted.
    c->addSeries(t, y3, true);
    a->addSeries(t, y1, false);
    a->removeSeries(t, y1);
    QVERIFY(!depth.hasSeries(t));
    QCOMPARE(TstCountedSeries::destroyed, 1);
    // Each area is taken out of the graphic before its deletion, so that the graphic is not left
    // with a pointer to it.
    for (SgPlotArea *area : std::initializer_list<SgPlotArea *>{a, b, c}) {
        graphic.removeArea(area);
        delete area;
    }
    // The axes go after the areas that refer to them.
    delete y1;
    delete y2;
    delete y3;
    // The second deletion is that of t, which went with area c.
    QCOMPARE(TstCountedSeries::destroyed, 2);
}

// A hit test asks the pairs of axes from the top down, mapping the pixel with the limits of each
// pair, and reports the series, the axis and the sample.
void TstSgPlotArea::findSeriesAt()
{
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 10);
    SgAxe *y1 = tstAxe("y1", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 10);
    SgAxe *y2 = tstAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 20);
    TstPlotFixture f(101, 101, x, y1);
    f.area->addAxe(y2);
    // Both cross the device point (50, 50): the first on y1 (x = y), the second on y2 (y = 2x).
    auto *low = new TstCountedSeries({0, 10}, {0, 10});
    // On y2 the value 10 at x = 5 is half of 0 to 20, so this line passes through (50, 50) just as
    // the other does on its own scale.
    auto *high = new TstCountedSeries({0, 10}, {0, 20});
    f.area->addSeries(low, y1, true);
    f.area->addSeries(high, y2, true);
    int index = 0;
    bool onMark = true;
    SgAxe *axe = nullptr;
    // Both lines pass here; the one added later lies on top and wins.
    QCOMPARE(f.area->findSeriesAt(f.painter.get(), 50, 50, 3, true, &index, nullptr, &onMark, &axe),
             static_cast<SgSeries *>(high));
    QCOMPARE(axe, y2);
    // A hit on a line gives the index of the sample at the end of the segment, here 1 for the
    // segment from 0 to 1.
    QCOMPARE(index, 1);
    QVERIFY(!onMark);
    // A hidden series is passed over, so the one below answers.
    high->setVisible(false);
    QCOMPARE(f.area->findSeriesAt(f.painter.get(), 50, 50, 3, true, &index, nullptr, &onMark, &axe),
             static_cast<SgSeries *>(low));
    QCOMPARE(axe, y1);
    // Off the line, without line search, and outside the device rectangle: nothing.
    QVERIFY(!f.area->findSeriesAt(f.painter.get(), 80, 20, 3, true, &index, nullptr, &onMark, &axe));
    // With line search off samples alone count, and neither line has one at this pixel.
    QVERIFY(!f.area->findSeriesAt(f.painter.get(), 50, 50, 3, false, &index, nullptr, &onMark, &axe));
    // Column 150 is outside the area, whose last column is 100.
    QVERIFY(!f.area->findSeriesAt(f.painter.get(), 150, 50, 3, true, &index, nullptr, &onMark, &axe));
    QCOMPARE(f.painter->transformationDepth(), 0);
}

// The expected index is the end of the segment that was hit, not the nearest sample: pixel (20,
// 20) is closer to sample 0 but gives 1.
void TstSgPlotArea::overlappingSeriesHit_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("series"); // 0: the first added, 1: the second, -1: none
    QTest::addColumn<int>("index");
    // On one pair of axes 0..10 over 101 x 101 pixels: the first series (0, 0), (5, 5), (10, 0),
    // the second (0, 0), (5, 5), (10, 10) added after it; they share the first segment.
    QTest::newRow("shared segment: the later one") << QPoint(20, 20) << 1 << 1;
    // Two segments of the upper line meet at this sample; the answer is the end of the later one,
    // 2.
    QTest::newRow("shared sample") << QPoint(50, 50) << 1 << 2;
    QTest::newRow("the later one's own segment") << QPoint(80, 80) << 1 << 2;
    QTest::newRow("the first one's own segment") << QPoint(80, 20) << 0 << 2;
    // At x = 8 the lines are at rows 20 and 80, so row 50 is far beyond the 3 pixels allowed.
    QTest::newRow("neither") << QPoint(80, 50) << -1 << -1;
}

// The series drawn last (on top) answers where two lines cross the same pixel.
void TstSgPlotArea::overlappingSeriesHit()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, series);
    QFETCH(int, index);
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 10);
    SgAxe *y = tstAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 10);
    TstPlotFixture f(101, 101, x, y);
    // The place in the array is the order of adding, which the rows use to name the expected
    // series.
    SgSeries *added[2] = {new TstCountedSeries({0, 5, 10}, {0, 5, 0}), new TstCountedSeries({0, 5, 10}, {0, 5, 10})};
    f.area->addSeries(added[0], y, true);
    f.area->addSeries(added[1], y, true);
    int found = -5;
    // Null may be passed for results that are not wanted.
    SgSeries *hit = f.area->findSeriesAt(f.painter.get(), pixel.x(), pixel.y(), 3, true, &found, nullptr, nullptr,
                                         nullptr);
    QCOMPARE(hit, series < 0 ? nullptr : added[series]);
    if (series >= 0)
        QCOMPARE(found, index);
}

// The painter's mapping is kept between hit tests while the area's rectangle and the axes' limits
// stay: each change that moves the line must be seen by the next hit test.
void TstSgPlotArea::hitAfterAChange_data()
{
    // hitAfter is where the point with y = 5 lies afterwards, unless the data or scale change.
    // With x limits 0 to 20, x = 5 is column 25; with y limits 2 to 12, y = 5 is row (5 - 2) / 10
    // * 100 = 30.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("hitAfter");
    // The line y = x on axes 0..10 over 101 x 101 pixels crosses (50, 50) before any change.
    QTest::newRow("x axis limits") << "xLimits" << QPoint(25, 50);
    QTest::newRow("area resize") << "resize" << QPoint(100, 50);
    QTest::newRow("zoom") << "zoom" << QPoint(100, 50);
    QTest::newRow("scroll") << "scroll" << QPoint(50, 30);
    // The new line runs from 2 to 12, so it passes y = 5 at x = 3, which is column 30.
    QTest::newRow("series data") << "data" << QPoint(30, 50);
    // (-1, -1): the sample (5, 5) of the new line, placed by the limits the axis takes from it.
    QTest::newRow("series data, automatic y axis") << "autoData" << QPoint(-1, -1);
    QTest::newRow("log y axis") << "log" << QPoint(50, 65);
}

// Each change has to reach the next hit test: the new position must answer and the old one no
// longer. A mapping kept too long would fail both ways.
void TstSgPlotArea::hitAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(QPoint, hitAfter);
    // The source is given the addresses of these vectors, so the test can change its samples in
    // place. They are declared before the area and so outlive it.
    std::vector<double> xs{0, 10}, ys{0, 10};
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 10);
    SgAxe *y = tstAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 10);
    TstPlotFixture f(101, 101, x, y);
    auto *line = new SgLineSeries("s", new SgVectorDataSrc("src", &xs, "", &ys, "", false, false, false, 0, true),
                                  true);
    f.area->addSeries(line, y, true);
    const auto hit = [&](QPoint p) {
        return f.area->findSeriesAt(f.painter.get(), p.x(), p.y(), 3, true, nullptr, nullptr, nullptr, nullptr);
    };
    // Twice, so that the second answer comes from the kept mapping.
    QCOMPARE(hit(QPoint(50, 50)), static_cast<SgSeries *>(line));
    QCOMPARE(hit(QPoint(50, 50)), static_cast<SgSeries *>(line));
    if (change == "autoData") {
        // Switched on before the change, so that it is the new data, not the new mode, that moves
        // the limits.
        y->setAutoMode(true);
        QCOMPARE(hit(QPoint(50, 50)), static_cast<SgSeries *>(line));
    } else {
        // The later position must miss now, or finding the line there afterwards would prove
        // nothing.
        QVERIFY(!hit(hitAfter));
    }
    double yMin = 0, yMax = 0;
    y->limits(&yMin, &yMax);
    if (change == "xLimits") {
        x->setLimits(0, 20);
    } else if (change == "resize") {
        // 201 columns instead of 101: x = 5 moves from column 50 to 100, while the rows stay.
        f.area->transformation()->setDeviceRect(0, 200, 0, 100);
    } else if (change == "zoom") {
        x->setLimits(0, 5);
    } else if (change == "scroll") {
        y->setLimits(2, 12);
    } else if (change == "data") {
        ys = {2, 12};
        // The vector was changed behind the back of the source, so the source has to be told.
        line->data()->dataChanged();
    } else if (change == "log") {
        // y = 20 on 1..100 in log10 lies at 0.65 of the height.
        ys = {20, 20};
        line->data()->dataChanged();
        // Limits above zero come first, since a logarithmic axis cannot start at 0.
        y->setLimits(1, 100);
        y->setLog(true);
    } else if (change == "autoData") {
        xs = {0, 5, 10};
        ys = {0, 5, 40};
        line->data()->dataChanged();
        double newMin = 0, newMax = 0;
        y->limits(&newMin, &newMax);
        QVERIFY(newMin != yMin || newMax != yMax);
        // Uses whatever limits the axis chose: were they 0 to 40, y = 5 would lie at 12.5 and so
        // in row 13. The column stays 50 because the x axis is unchanged.
        hitAfter = QPoint(50, qRound((5 - newMin) / (newMax - newMin) * 100));
        // More than twice the search distance of 3 pixels, so that one hit cannot cover both the
        // old and the new position.
        QVERIFY(std::abs(hitAfter.y() - 50) > 6);
    }
    QCOMPARE(hit(hitAfter), static_cast<SgSeries *>(line));
    // Asked twice again, so that the mapping set up after the change is also tested once it is
    // kept.
    QCOMPARE(hit(hitAfter), static_cast<SgSeries *>(line));
    QVERIFY(!hit(QPoint(50, 50)));
    QCOMPARE(f.painter->transformationDepth(), 0);
}

// A line series named name over the given samples (copied).
SgLineSeries *tstNamedLine(const char *name, const std::vector<double> &x, const std::vector<double> &y)
{
    // The length of x counts for both vectors, so they must be equally long.
    return new SgLineSeries(name, new SgVectorDataSrc("src", int(x.size()), x.data(), "", y.data(), "", false, 0, true),
                            true);
}

// Two axes pairs on 101 x 101 pixels: "a" (rising) on y1, then "b" (falling) on y2, drawn over "a".
struct TstTwoPairScene
{
    // The axes come before the fixture because its initializer uses x and y1. It passes them to an
    // area that owns its axes.
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 10);
    SgAxe *y1 = tstAxe("y1", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 10);
    SgAxe *y2 = tstAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 20);
    TstPlotFixture f{101, 101, x, y1};
    // No sample lies below 1, so the line can still be shown when a step makes this axis
    // logarithmic.
    SgLineSeries *a = tstNamedLine("a", {0, 5, 10}, {1, 5, 10});
    // On 0 to 20 this falls from row 100 to row 10 and crosses the other line, so hits from both
    // pairs show up in the answers.
    SgLineSeries *b = tstNamedLine("b", {0, 10}, {20, 2});

    TstTwoPairScene()
    {
        f.area->addAxe(y2);
        f.area->addSeries(a, y1, true);
        f.area->addSeries(b, y2, true);
    }

    // Carries out one change by name. It is applied to two scenes that must stay alike, so a step
    // may depend on nothing but the scene it gets. A failed check leaves this function and marks
    // the test as failed.
    void apply(const QString &step)
    {
        SgTransformation *t = f.area->transformation();
        if (step == "xLimits")
            x->setLimits(2, 7);
        else if (step == "yLimits")
            y1->setLimits(-5, 5);
        else if (step == "secondLimits")
            y2->setLimits(5, 15);
        else if (step == "logLimits")
            y1->setLimits(1, 10);
        else if (step == "log" || step == "unlog")
            QVERIFY(y1->setLog(step == "log"));
        else if (step == "resize")
            t->setDeviceRect(0, 60, 10, 100);
        else if (step == "move")
            t->setDeviceRect(20, 120, 0, 100);
        else if (step == "window")
            t->setWorldWindow(0, 3, 0, 3);
        else if (step == "clip")
            t->setClip(false);
        else if (step == "add")
            f.area->addSeries(tstNamedLine("c", {0, 10}, {10, 0}), y1, true);
        else if (step == "remove")
            f.area->removeSeries(b, y2);
        else if (step == "hide")
            b->setVisible(false);
        else if (step == "invX")
            x->setInv(true);
        else if (step == "invY")
            y2->setInv(true);
        else if (step == "auto")
            y1->setAutoMode(true);
        // Straight on the scale, as a display script can (its axis learns nothing).
        else if (step == "scaleLog")
            QVERIFY(y1->scale()->setLog(true));
        else if (step == "scaleLimits")
            y1->scale()->setLimits(-1, 10);
        else if (step == "newScale") {
            auto *scale = new SgNumericScale();
            // The limits are set before the logarithm so that the range is above zero when it is
            // switched on.
            scale->setLimits(1, 10);
            QVERIFY(scale->setLog(true));
            y1->setScale(scale);
        }
        else
            QFAIL(qPrintable("unknown step " + step));
    }

    // The name and index found at every fifth pixel of the area and around it.
    QStringList answers()
    {
        QStringList out;
        // 27 x 27 probes reach past the area on all sides, including where it lies after the steps
        // that move or shrink it, so hits outside its present rectangle would show.
        for (int py = -5; py <= 125; py += 5) {
            for (int px = -5; px <= 125; px += 5) {
                int index = -7;
                SgSeries *s = f.area->findSeriesAt(f.painter.get(), px, py, 3, true, &index, nullptr, nullptr, nullptr);
                if (s)
                    out << QString("%1,%2:%3#%4").arg(px).arg(py).arg(QString::fromStdString(s->name())).arg(index);
            }
        }
        return out;
    }
};

// The walk keeps each axes pair's transformation between hit tests: after any change of what it
// is set up from, the answers are those of an area that never answered before the change.
void TstSgPlotArea::walkAfterChangesMatchesAFreshArea_data()
{
    // Steps are applied in order to both scenes; a row may need a first step that just prepares
    // the one under test.
    QTest::addColumn<QStringList>("steps");
    // False where the answers stay as they were (what the walk reads did not move the lines).
    QTest::addColumn<bool>("moves");
    QTest::newRow("x axis limits") << QStringList{"xLimits"} << true;
    QTest::newRow("y axis limits") << QStringList{"yLimits"} << true;
    QTest::newRow("the other pair's limits") << QStringList{"secondLimits"} << true;
    // The limits first, so that the log flag alone changes at the next step.
    QTest::newRow("log on") << QStringList{"logLimits", "log"} << true;
    QTest::newRow("log on, then off") << QStringList{"logLimits", "log", "unlog"} << true;
    QTest::newRow("area resized") << QStringList{"resize"} << true;
    QTest::newRow("area moved") << QStringList{"move"} << true;
    // The window set on the area has no effect, because each pair takes its window from the limits
    // of its axes.
    QTest::newRow("area's window") << QStringList{"window"} << false;
    QTest::newRow("clip off") << QStringList{"clip"} << false;
    QTest::newRow("series added") << QStringList{"add"} << true;
    QTest::newRow("series removed") << QStringList{"remove"} << true;
    QTest::newRow("top pair hidden") << QStringList{"hide"} << true;
    QTest::newRow("reversed x axis") << QStringList{"invX"} << true;
    QTest::newRow("reversed y axis") << QStringList{"invY"} << true;
    QTest::newRow("automatic limits") << QStringList{"auto"} << true;
    QTest::newRow("the scale's log on") << QStringList{"logLimits", "scaleLog"} << true;
    // Limits through zero put the scale's log flag off.
    QTest::newRow("the scale's limits") << QStringList{"logLimits", "log", "scaleLimits"} << true;
    QTest::newRow("a new scale, logarithmic") << QStringList{"logLimits", "newScale"} << true;
    // Mixes changes to the axes, the rectangle and the list of series, so that an earlier step
    // must not hide a later one.
    QTest::newRow("several in turn") << QStringList{"xLimits", "resize", "invY", "add", "yLimits"} << true;
}

void TstSgPlotArea::walkAfterChangesMatchesAFreshArea()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, moves);
    // Two equal scenes: live answers before and between the steps and so has something kept, while
    // fresh is not asked until all steps are done.
    TstTwoPairScene live, fresh;
    const QStringList before = live.answers();
    // Both lines must be found at the start, or comparing the answers would say little.
    QVERIFY(before.join(' ').contains(":a#") && before.join(' ').contains(":b#"));
    // The second round runs on what the first one kept and must not differ.
    QCOMPARE(live.answers(), before);
    for (const QString &step : steps) {
        live.apply(step);
        fresh.apply(step);
        // Asked in between, so that a step after it finds what this one left kept.
        live.answers();
    }
    const QStringList after = fresh.answers();
    // Confirms that a step really moved the lines where the row says so; otherwise outdated
    // answers would agree as well.
    QCOMPARE(after != before, moves);
    QCOMPARE(live.answers(), after);
    QCOMPARE(live.f.painter->transformationDepth(), 0);
}

// Turns a pixel into the x value and one value per y axis. 101 x 11 pixels make one step equal to
// one unit on all three axes.
void TstSgPlotArea::processEvent()
{
    SgAxe *x = tstAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 100);
    SgAxe *y1 = tstAxe("y1", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, 10);
    SgAxe *y2 = tstAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, 10, 0);
    TstPlotFixture f(101, 11, x, y1);
    f.area->addAxe(y2);
    // Room for x followed by the two y axes; the array must have one place more than the area has
    // y axes.
    double values[3] = {0, 0, 0};
    QVERIFY(f.area->processEvent(25, 3, values, f.painter.get()));
    QCOMPARE(values[0], 25.0);
    QCOMPARE(values[1], 3.0);
    // The limits of y2 run from 10 down to 0, so row 3 reads 10 - 3 = 7.
    QCOMPARE(values[2], 7.0);
    // Column 101 is one past the last, so the pixel is refused.
    QVERIFY(!f.area->processEvent(101, 3, values, f.painter.get()));
}

void TstSgPlotArea::identityAndChanges()
{
    TstPlotFixture f(10, 10);
    QVERIFY(f.area->inherits("SgPlotArea"));
    QVERIFY(f.area->inherits("SgArea"));
    QVERIFY(f.area->inherits("SgObject"));
    // Class names are matched with regard to case.
    QVERIFY(!f.area->inherits("sgplotarea"));
    QVERIFY(!f.area->inherits("SgAxe"));
    std::vector<SgTestRecorder::Draw> log;
    f.area->clearChanges();
    f.area->setIsometricAxes(true);
    std::ostringstream out;
    f.area->writeChanges(out);
    QCOMPARE(out.str(), std::string("\nplot:setIsometricAxes(true)\n"));
    f.area->clearChanges();
    // Setting the value it already has is no change, so nothing is written.
    f.area->setIsometricAxes(true);
    std::ostringstream none;
    f.area->writeChanges(none);
    QCOMPARE(none.str(), std::string());
}

// Supplies main() and the application object that the widgets of the fixture need.
QTEST_MAIN(TstSgPlotArea)
#include "tst_sgPlotArea.moc"
