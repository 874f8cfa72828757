// The selector task: clicks toggle points, Shift adds, drags and keys reach the hooks, one
// selector per series is reused, and entries go with their series.
#include "sgInteractionMode.h"
#include "sgPointSeries.h"
#include "sgSeriesSelector.h"
#include "sgVectorDataSrc.h"
#include "sgtSelectorTask.h"
#include "sgtTaskManagerBase.h"
#include "sgtTestScene.h"

#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Logs every hook call.
class TstSelector : public SgtSelectorTask
{
public:
    using SgtSelectorTask::SgtSelectorTask;
    // The hooks only record and don't call the base class, so no test changes the data: a
    // "deleted" series is still there and a dragged point stays at its place. A left click on
    // point 2 logs "selected 2 b0".
    void pointSelected(SgPlotArea *, SgAxe *, SgSeries *, int, int, int button, int index, bool) override
    {
        log.push_back("selected " + std::to_string(index) + " b" + std::to_string(button));
    }
    void nothingSelected(SgPlotArea *, SgAxe *, int, int, int) override { log.push_back("nothing"); }
    void pointRemoved(SgPlotArea *, SgAxe *, SgSeries *, int index) override
    {
        log.push_back("removed " + std::to_string(index));
    }
    void copySeries(SgPlotArea *, SgAxe *, SgSeries *) override { log.push_back("copySeries"); }
    void deleteSeries(SgPlotArea *, SgAxe *, SgSeries *) override { log.push_back("deleteSeries"); }
    void moveSeries(SgPlotArea *, SgAxe *, SgSeries *, double, double) override { log.push_back("moveSeries"); }
    // Keeps the offsets of the latest call, in axis values rather than pixels, for
    // dragMovesSelectedPoints().
    void movePoint(SgPlotArea *, SgAxe *, SgSeries *, int index, double dx, double dy) override
    {
        log.push_back("move " + std::to_string(index));
        lastDx = dx;
        lastDy = dy;
    }
    void selectionCleared() override { log.push_back("cleared"); }
    // Calls in the order they came. Tests clear it after their set-up clicks when they want just
    // the calls of the next step.
    std::vector<std::string> log;
    double lastDx = 0, lastDy = 0;
};

// Five points (1, 10) (3, 30) … (9, 90) on a 200 × 100 plot (x 0..10, y 0..100), the selector
// task running on the graphic's manager.
struct TstSelectorScene : SgtTestScene
{
    // Both series are added and painted before the task starts, so images copied by a test already
    // show them. The second series has the same x values with y raised by 15, which puts its last
    // point at 105.
    TstSelectorScene() : SgtTestScene(200, 100)
    {
        plot = plots[0];
        series = addPoints("points", 0);
        s2 = addPoints("other", 15);
        graphic->redraw();
        painter()->begin();
        manager = new SgtTaskManagerBase(graphic.get());
        task = new TstSelector(graphic.get(), painter());
        manager->setTask(Sg::IM_SELECT, task);
        graphic->setTaskManager(manager);
        manager->setInteraction(Sg::IM_SELECT);
    }
    SgPointSeries *addPoints(const char *name, double shift)
    {
        std::vector<double> xs, ys;
        for (int i = 0; i < 5; ++i) {
            xs.push_back(1 + 2 * i);
            ys.push_back(10 + 20 * i + shift);
        }
        auto *src = new SgVectorDataSrc(name, 5, xs.data(), "", ys.data(), "", false, 0, false);
        auto *s = new SgPointSeries(name, src, true);
        plot->addSeries(s, plot->axes().front(), true);
        return s;
    }
    // The widget point (rows downwards) of point i of the first series.
    QPoint at(int i, double shift = 0) const
    {
        // 199 and 99 are the last column and row, so this holds while the axes keep 0..10 and
        // 0..100. Point 2 is (5, 50): x gives 99.5, rounded to column 100; y gives 49.5, rounded
        // to 50 from the bottom, which is widget row 49.
        const double x = (1 + 2 * i) / 10.0 * 199, y = (10 + 20 * i + shift) / 100.0 * 99;
        return QPoint(int(std::lround(x)), 99 - int(std::lround(y)));
    }
    void click(QPoint p, int button = 0, bool shift = false)
    {
        // Press and release on the same pixel, so a click leaves no drag running. Tests that need
        // the button held use press() instead.
        graphic->mouseButtonEvent(p.x(), p.y(), button, true, shift, false, false);
        graphic->mouseButtonEvent(p.x(), p.y(), button, false, shift, false, false);
    }
    void press(QPoint p, int button = 0) { graphic->mouseButtonEvent(p.x(), p.y(), button, true, false, false, false); }
    void move(QPoint p) { graphic->mouseMoveEvent(p.x(), p.y(), false, false, false); }
    // Looks up the first series only and is null until that series has been selected once. A test
    // on the other series has to call selectorFor() itself.
    SgSeriesSelector *selector() const { return task->selectorFor(plot, plot->axes().front(), series); }
    // Gives an empty list both without a selector and for a selector without points; where the
    // difference matters, tests check selector() as well.
    std::list<int> points() const { return selector() ? selector()->pointList() : std::list<int>(); }

    SgPlotArea *plot;
    SgPointSeries *series;
    SgPointSeries *s2;
    SgtTaskManagerBase *manager;
    TstSelector *task;
};

} // namespace

// Each test builds its own TstSelectorScene, so the log, the selectors and the entry counts start
// afresh.
class TstSgtSelectorTask : public QObject
{
    Q_OBJECT
private slots:
    void clickSelectsShiftClickDeselects();
    void additiveShiftAddsPlainClickStartsOver();
    void rightClickSelectsWithoutDrag();
    void dragMovesSelectedPoints();
    void deleteHandsPointsToHook();
    void copyWithSinglePointsClearsOnly();
    void copyAndDeleteWholeSeries_data();
    void copyAndDeleteWholeSeries();
    void seriesLeavingAxisDropsEntry();
    void repeatedSelectionKeepsObjectCount();
    void selectAndClearLeaveImage();
};

void TstSgtSelectorTask::clickSelectsShiftClickDeselects()
{
    TstSelectorScene s;
    s.task->setAdditive(true);
    s.click(s.at(2));
    QVERIFY(s.selector());
    QVERIFY(s.selector()->visible());
    QCOMPARE(s.points(), std::list<int>{2});
    s.click(s.at(2), 0, true);
    // Deselecting the last point hides the selector but keeps the object, so it can still be asked
    // here.
    QVERIFY(!s.selector()->visible());
    QVERIFY(s.points().empty());
    // The Shift click that takes the point away logs two calls: pointRemoved() first, then
    // pointSelected() for the same point.
    QCOMPARE(s.task->log, (std::vector<std::string>{"selected 2 b0", "removed 2", "selected 2 b0"}));
}

void TstSgtSelectorTask::additiveShiftAddsPlainClickStartsOver()
{
    TstSelectorScene s;
    s.task->setAdditive(true);
    s.click(s.at(1));
    SgSeriesSelector *first = s.selector();
    s.click(s.at(3), 0, true);
    // The same object is expected throughout: a Shift click extends its point list, and a plain
    // click empties the list before adding point 4.
    QCOMPARE(s.selector(), first);
    QCOMPARE(s.points(), (std::list<int>{1, 3}));
    s.click(s.at(4));
    QCOMPARE(s.selector(), first);
    QCOMPARE(s.points(), std::list<int>{4});
}

void TstSgtSelectorTask::rightClickSelectsWithoutDrag()
{
    TstSelectorScene s;
    // No release is sent, so the selection must already happen on the press. Button 2 selects as
    // button 0 does but starts no drag, and the move that follows adds nothing to the log.
    s.press(s.at(2), 2);
    QCOMPARE(s.points(), std::list<int>{2});
    QVERIFY(!s.task->dragging());
    s.move(s.at(2) + QPoint(10, -10));
    QCOMPARE(s.task->log, std::vector<std::string>{"selected 2 b2"});
}

void TstSgtSelectorTask::dragMovesSelectedPoints()
{
    TstSelectorScene s;
    s.press(s.at(2));
    QVERIFY(s.task->dragging());
    // 20 pixels right and 9 up: about 1 in x and 9 in y.
    s.move(s.at(2) + QPoint(20, -9));
    QCOMPARE(s.task->log.back(), std::string("move 2"));
    // Offsets come from pixel differences, which is why the tolerance can be this tight: 20
    // columns are 20 * 10 / 199, about 1.005, and 9 rows are 9 * 100 / 99, about 9.09. Moving up
    // lowers the widget row but gives a positive dy.
    QVERIFY(std::abs(s.task->lastDx - 20 * 10.0 / 199) < 1e-9);
    QVERIFY(std::abs(s.task->lastDy - 9 * 100.0 / 99) < 1e-9);
    s.graphic->mouseButtonEvent(0, 0, 0, false, false, false, false);
    s.move(s.at(4));
    QCOMPARE(s.task->log.back(), std::string("move 2"));
}

void TstSgtSelectorTask::deleteHandsPointsToHook()
{
    TstSelectorScene s;
    s.task->setAdditive(true);
    s.click(s.at(1));
    s.click(s.at(3), 0, true);
    s.task->log.clear();
    // The code of the Delete key. With single points selected, each goes to pointRemoved() in list
    // order and deleteSeries() isn't called.
    s.graphic->keyPressEvent(0x1000007, false, false, false);
    QCOMPARE(s.task->log, (std::vector<std::string>{"removed 1", "removed 3"}));
    QVERIFY(!s.selector()->visible());
    // With its point list used up, the selector is back to standing for the whole series.
    QVERIFY(s.selector()->selectWholeSeries());
}

void TstSgtSelectorTask::copyWithSinglePointsClearsOnly()
{
    TstSelectorScene s;
    s.click(s.at(1));
    s.task->log.clear();
    // Ctrl+C; the flags are Shift, Ctrl and Alt. Copying applies to whole series, so with a single
    // point selected the key just clears the selection and copySeries() stays out of the log.
    s.graphic->keyPressEvent(67, false, true, false);
    QCOMPARE(s.task->log, std::vector<std::string>{"cleared"});
    QVERIFY(!s.selector()->visible());
}

void TstSgtSelectorTask::copyAndDeleteWholeSeries_data()
{
    QTest::addColumn<bool>("ctrl");
    // The same key codes as in the tests above. 67 counts as copy only together with Ctrl, so the
    // flag is part of each row.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("hook");
    QTest::newRow("Ctrl+C") << true << 67 << "copySeries";
    QTest::newRow("Delete") << false << 0x1000007 << "deleteSeries";
    QTest::newRow("C without Ctrl") << false << 67 << "";
}

void TstSgtSelectorTask::copyAndDeleteWholeSeries()
{
    QFETCH(bool, ctrl);
    QFETCH(int, key);
    QFETCH(QString, hook);
    TstSelectorScene s;
    // Series mode on and point mode off make a click on a point select the series as a whole,
    // which is what the copy and delete hooks require.
    s.task->setSeriesMode(true);
    s.task->setPointMode(false);
    s.click(s.at(2));
    QVERIFY(s.selector()->visible());
    QVERIFY(s.selector()->selectWholeSeries());
    s.task->log.clear();
    s.graphic->keyPressEvent(key, false, ctrl, false);
    // Searched rather than compared, since the key may log other calls, such as "cleared", besides
    // the hook.
    const bool called = std::find(s.task->log.begin(), s.task->log.end(), hook.toStdString()) != s.task->log.end();
    QCOMPARE(called, !hook.isEmpty());
    QCOMPARE(s.selector()->visible(), hook.isEmpty());
}

void TstSgtSelectorTask::seriesLeavingAxisDropsEntry()
{
    TstSelectorScene s;
    s.click(s.at(2));
    QVERIFY(s.selector());
    // Counted with the selector already in the area, so removing the series must take away two
    // entries.
    const int objects = int(s.plot->entries().size());
    // The area owned the series: it goes with its entry.
    s.plot->removeSeries(s.series, s.plot->axes().front());
    QCOMPARE(s.task->selectorCount(), 0);
    // The selector left the area with the series' own entry.
    QCOMPARE(int(s.plot->entries().size()), objects - 2);
    s.task->log.clear();
    // s.series must not be used from here on, so the click goes to the other series: its point 2
    // is (5, 65), 15 above the removed one.
    s.click(s.at(2, 15));
    QCOMPARE(s.task->log, std::vector<std::string>{"selected 2 b0"});
    QVERIFY(s.task->selectorFor(s.plot, s.plot->axes().front(), s.s2));
}

void TstSgtSelectorTask::repeatedSelectionKeepsObjectCount()
{
    TstSelectorScene s;
    s.click(s.at(2));
    // Widget point (190, 90) is about (9.5, 9), far from every point, so this click clears the
    // selection.
    s.click(QPoint(190, 90));
    // The baseline is taken after the first selection because the selector itself adds an entry.
    // From then on hiding and showing it must not add more, whichever of the five points is
    // clicked.
    const int objects = int(s.plot->entries().size());
    for (int i = 0; i < 1000; ++i) {
        s.click(s.at(i % 5));
        s.click(QPoint(190, 90));
    }
    QCOMPARE(int(s.plot->entries().size()), objects);
    QCOMPARE(s.task->selectorCount(), 1);
}

void TstSgtSelectorTask::selectAndClearLeaveImage()
{
    TstSelectorScene s;
    const QImage before = s.copy();
    s.click(s.at(1));
    QVERIFY(!s.same(before));
    const QImage selected = s.copy();
    // A repaint draws the visible selector with the area; the selection still erases cleanly.
    s.graphic->redraw();
    s.painter()->begin();
    QVERIFY(s.same(selected));
    // Clearing has to erase the selector that the repaint drew, not the one drawn by the click,
    // and still arrive at the first image.
    s.click(QPoint(190, 90));
    QVERIFY(s.same(before));
}

QTEST_MAIN(TstSgtSelectorTask)
#include "tst_sgtSelectorTask.moc"
