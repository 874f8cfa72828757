// Axis areas: cells of axes and titles, axis list operations, bands and change text.
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>
#include <sstream>

namespace {

// Counts axis-added and axis-removed events.
class TstAxeEvents : public SgObserver
{
public:
    int added = 0, removed = 0;
    void observedEvent(SgObserver *, int kind, void *) override
    {
        // The comparison yields 0 or 1, so an event of another kind leaves the counter as it is.
        added += kind == EV_CHILD_ADDED;
        removed += kind == EV_CHILD_REMOVED;
    }
};

// Builds an area with axes named a0, a1 and so on, all in one direction. The first axis goes in
// through the constructor, so even a count of 0 gives an area with one axis.
std::unique_ptr<SgAxeArea> tstArea(int count, int direction, int w = 100, int h = 100)
{
    auto area = std::make_unique<SgAxeArea>(nullptr, "header", nullptr, nullptr, nullptr, nullptr,
                                            new SgAxe("a0", SgAxe::Y_AXE, direction, false), true);
    for (int i = 1; i < count; ++i)
        area->addAxe(new SgAxe("a" + std::to_string(i), SgAxe::Y_AXE, direction, false));
    // Device edges are inclusive: a width of 100 covers columns 0 to 99.
    area->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    return area;
}

} // namespace

class TstSgAxeArea : public QObject
{
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void axisList();
    void bands();
    void drawsBandsAndTitles();
    void changes();
};

void TstSgAxeArea::cells_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("title");
    QTest::addColumn<QVector<int>>("rect"); // x1, x2, y1, y2 (device y upwards)
    const int V = SgAxe::VERTICAL, H = SgAxe::HORIZONTAL;
    QTest::newRow("one axe, no titles: whole area") << 1 << V << false << false << 0 << false << QVector<int>{0, 99, 0, 99};
    // The title takes 40 % of the cell, here 40 of 100 columns, and the axis gets the rest.
    QTest::newRow("vertical, title on the left") << 1 << V << true << false << 0 << true << QVector<int>{0, 39, 0, 99};
    QTest::newRow("vertical, axe beside it") << 1 << V << true << false << 0 << false << QVector<int>{40, 99, 0, 99};
    // Inverting the scale mirrors the cell: the title keeps its 40 columns but moves to the other
    // side.
    QTest::newRow("scale inverted: title on the right") << 1 << V << true << true << 0 << true
                                                        << QVector<int>{60, 99, 0, 99};
    QTest::newRow("scale inverted: axe on the left") << 1 << V << true << true << 0 << false
                                                     << QVector<int>{0, 59, 0, 99};
    QTest::newRow("horizontal, title below") << 1 << H << true << false << 0 << true << QVector<int>{0, 99, 0, 39};
    QTest::newRow("horizontal, axe above") << 1 << H << true << false << 0 << false << QVector<int>{0, 99, 40, 99};
    // Three strips of 34, 33 and 33 rows, the first at the top.
    QTest::newRow("three, first") << 3 << H << true << false << 0 << false << QVector<int>{0, 99, 66 + 14, 99};
    // The first strip covers rows 66 to 99. 40 % of its 34 rows is 13.6, rounded to 14, so the
    // title ends at row 79 and the axis begins at 80.
    QTest::newRow("three, first title") << 3 << H << true << false << 0 << true << QVector<int>{0, 99, 66, 79};
    // In a strip of 33 rows the title share is 13.2, rounded to 13: rows 33 to 45 here, and rows 0
    // to 12 below the axis of the third strip.
    QTest::newRow("three, second title") << 3 << H << true << false << 1 << true << QVector<int>{0, 99, 33, 45};
    QTest::newRow("three, third") << 3 << H << true << false << 2 << false << QVector<int>{0, 99, 13, 32};
    // Vertical axes are stacked in strips from top to bottom as well; only the title moves, to the
    // left 40 columns of its strip.
    QTest::newRow("three vertical, strips") << 3 << V << true << false << 1 << true << QVector<int>{0, 39, 33, 65};
}

void TstSgAxeArea::cells()
{
    QFETCH(int, count);
    QFETCH(int, direction);
    QFETCH(bool, titles);
    QFETCH(bool, swapped);
    QFETCH(int, index);
    QFETCH(bool, title);
    QFETCH(QVector<int>, rect);
    auto area = tstArea(count, direction);
    area->setShowTitles(titles);
    // Only the first axis is inverted, which is enough because the swapped rows have a single
    // axis.
    area->axe(0)->setAxeInvScale(swapped);
    // cellOf() delivers the cell as the device rectangle of this transformation.
    SgTransformation t;
    area->cellOf(&t, index, title);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    t.deviceRect(&x1, &x2, &y1, &y2);
    QCOMPARE(QVector<int>({x1, x2, y1, y2}), rect);
}

void TstSgAxeArea::axisList()
{
    auto area = tstArea(1, SgAxe::VERTICAL);
    TstAxeEvents events;
    events.observe(area.get(), EV_CHILD_ADDED);
    events.observe(area.get(), EV_CHILD_REMOVED);
    SgAxe *only = area->axe(0);
    // An area keeps its last axis: the call changes nothing and sends no event.
    area->removeAxe(only);
    QCOMPARE(area->axesCount(), 1);
    QCOMPARE(events.removed, 0);
    auto *b = new SgAxe("b", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    auto *c = new SgAxe("c", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    area->addAxe(b);
    area->addAxe(c);
    area->addAxe(c);
    // Adding c a second time is ignored, so two events are counted for three calls.
    QCOMPARE(events.added, 2);
    // The second argument is a distance, not an index, and it is cut off at the ends of the list.
    // From a0, b, c the move by 5 gives b, c, a0, then -1 gives b, a0, c, and -9 for c gives c, b,
    // a0.
    area->moveAxe(only, 5);
    QCOMPARE(area->axe(2), only);
    area->moveAxe(only, -1);
    QCOMPARE(area->axe(1), only);
    area->moveAxe(c, -9);
    QCOMPARE(area->axe(0), c);
    area->moveAxe(c, 0);
    QCOMPARE(area->axe(0), c);
    // An axis that is not in the list must be left alone; this one is on the stack, so deleting it
    // would be an error.
    SgAxe stranger("x", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    area->moveAxe(&stranger, 1);
    area->removeAxe(&stranger);
    QCOMPARE(area->axesCount(), 3);
    // An owned axe is deleted on removal (ASan checks it).
    area->removeAxe(b);
    QCOMPARE(area->axesCount(), 2);
    // Neither the refused removal of the last axis nor the one of the foreign axis has sent an
    // event.
    QCOMPARE(events.removed, 1);
}

void TstSgAxeArea::bands()
{
    auto area = tstArea(1, SgAxe::VERTICAL);
    area->addBand(0, 1, 3);
    area->addBand(2, 3, 4);
    area->addBand(5, 6, 3);
    // An id may be shared by several bands, and removal takes all of them: both bands with id 3 go
    // and the one with id 4 stays.
    area->removeBand(3);
    QCOMPARE(int(area->bands().size()), 1);
    QCOMPARE(area->bands()[0].id, 4);
    area->addBand(7, 8, 5);
    // The id -1 stands for every band.
    area->removeBand(-1);
    QVERIFY(area->bands().empty());
}

void TstSgAxeArea::drawsBandsAndTitles()
{
    QWidget widget;
    widget.resize(100, 100);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    auto area = tstArea(1, SgAxe::VERTICAL);
    // With 100 units over 100 rows, one row is one unit, which makes the pixel positions below
    // easy to derive.
    area->axe(0)->setLimits(0, 100);
    area->axe(0)->setNameExt("GR");
    // With the axes hidden, the dark pixels counted below can come only from the title.
    area->setShowAxes(false);
    area->setShowTitles(true);
    area->addBand(20, 40, 1);
    area->draw(&painter);
    const QImage &image = *painter.screenImage();
    // Rows are counted downwards: value 30 is row 69; the band spans 10 % to 90 % of the width.
    QCOMPARE(image.pixelColor(50, 69), QColor(255, 205, 205));
    // Column 5 lies left of the band, which starts at 10 % of the width. In the next check row 30
    // is value 69, above the band's end at 40.
    QCOMPARE(image.pixelColor(5, 69), QColor(Qt::white));
    QCOMPARE(image.pixelColor(50, 30), QColor(Qt::white));
    // The title is drawn in the left 40 columns only.
    int titleInk = 0, elsewhere = 0;
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c) {
            // Dark means both red and green below 128. The band colour has a red of 255 and so is
            // never counted as ink.
            const QColor p = image.pixelColor(c, r);
            if (p.red() < 128 && p.green() < 128)
                (c < 40 ? titleInk : elsewhere)++;
        }
    // Only a lower bound, since the number of dark pixels depends on the font.
    QVERIFY(titleInk > 10);
    QCOMPARE(elsewhere, 0);
}

void TstSgAxeArea::changes()
{
    auto area = tstArea(1, SgAxe::VERTICAL);
    QVERIFY(area->inherits("SgAxeArea") && area->inherits("SgArea") && area->inherits("SgObject"));
    QVERIFY(!area->inherits("sgaxearea") && !area->inherits("SgPlotArea"));
    QCOMPARE(area->desiredTextSize(), 16);
    QCOMPARE(area->minimumTextSize(), 8);
    // Drops the mark of a new area too, so that the text below holds only the setters that follow.
    area->clearChanges();
    area->setShowTitles(true);
    area->setShowAxes(false);
    area->setTitleSize(0.3);
    std::ostringstream out;
    area->writeChanges(out);
    // The title size set above does not appear in the text. False is written as nil.
    QCOMPARE(out.str(), std::string("\nheader:setShowTitles(true)\nheader:setShowAxes(nil)\n"));
    area->clearChanges();
    std::ostringstream none;
    area->writeChanges(none);
    // Without changes not even the leading line break is written.
    QCOMPARE(none.str(), std::string());
    // A fresh area only says that it is new.
    auto fresh = tstArea(1, SgAxe::VERTICAL);
    // Only the axis is cleared; the area keeps its mark of being new, which is written as a single
    // line break.
    fresh->axe(0)->clearChanges();
    std::ostringstream first;
    fresh->writeChanges(first);
    QCOMPARE(first.str(), std::string("\n"));
}

QTEST_MAIN(TstSgAxeArea)
#include "tst_sgAxeArea.moc"
