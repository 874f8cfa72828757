// The locator's crosshair and axis tips and the tip task's value tip, driven by synthetic
// events on a graphic drawn offscreen.
#include "sgInteractionMode.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPointSeries.h"
#include "sgTextBox.h"
#include "sgTip.h"
#include "sgVectorDataSrc.h"
#include "sgtAxisScene.h"
#include "sgtLocatorTask.h"
#include "sgtTaskManagerBase.h"
#include "sgtTestScene.h"
#include "sgtTipTask.h"

#include <QTest>

#include <string>

namespace {

std::string tipText(const SgTip *tip) { return tip ? tip->textBox()->text() : std::string("<none>"); }

// A manager with the locator and the tip task on a graphic; events in widget pixels.
template<class Scene> struct TstLocatorRig
{
    // Both tasks are registered before the manager goes to the graphic; a test then picks one with
    // setInteraction(). The rig keeps a reference to the scene and raw pointers that it doesn't
    // delete, so the scene must be declared first and outlive it.
    explicit TstLocatorRig(Scene &s) : scene(s)
    {
        manager = new SgtTaskManagerBase(s.graphic.get());
        locator = new SgtLocatorTask(s.graphic.get(), s.painter());
        tip = new SgtTipTask(s.graphic.get(), s.painter());
        manager->setTask(Sg::IM_LOCATOR, locator);
        manager->setTask(Sg::IM_TIP, tip);
        s.graphic->setTaskManager(manager);
    }
    // Goes through the graphic rather than straight to a task, so the manager's choice of the
    // current task is exercised too. No modifier key is held.
    void move(int x, int y) { scene.graphic->mouseMoveEvent(x, y, false, false, false); }
    Scene &scene;
    SgtTaskManagerBase *manager;
    SgtLocatorTask *locator;
    SgtTipTask *tip;
};

// One point at (5, 50), the centre of the scene's plot, drawn.
void addPointAtCentre(SgtTestScene &s)
{
    // The redraw puts the point into the image before a test takes its copies. Each redraw() in
    // these tests is followed by painter()->begin() before the next event.
    const double xs[] = {5.0};
    const double ys[] = {50.0};
    auto *series = new SgPointSeries("p", new SgVectorDataSrc("src", 1, xs, "", ys, "", false, 0, false), true);
    SgPlotArea *plot = s.plots[0];
    plot->addSeries(series, plot->axes().front(), true);
    s.graphic->redraw();
    s.painter()->begin();
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot it is named after, which then runs once per row.
class TstSgtLocatorTask : public QObject
{
    Q_OBJECT
private slots:
    void crossAndAxisTips();
    void stopLeavesImageAsBefore();
    void drawnAgainAfterRepaint();
    void betweenPlotAreas();
    void firstYAxisOnly();
    void valueFormat_data();
    void valueFormat();
    void tipShowsPointValues();
    void tipOverLineOffPoints_data();
    void tipOverLineOffPoints();
    void tipUntouchedWithinItem();
    void tipForgottenAfterRepaint();
};

void TstSgtLocatorTask::crossAndAxisTips()
{
    SgtAxisScene s;
    TstLocatorRig<SgtAxisScene> rig(s);
    const QImage before = s.copy();
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    int px = 0, py = 0;
    s.widgetPoint(5, 50, &px, &py);
    rig.move(px, py);
    QVERIFY(rig.locator->shown());
    QCOMPARE(rig.locator->area(), s.plot);
    QCOMPARE(int(rig.locator->tips().size()), 2);
    QVERIFY(rig.locator->tips()[0] && rig.locator->tips()[1]);
    // The position is kept as a fraction of the axis range, not as a value: 5 in 0..10 gives 0.5,
    // and so does 50 in 0..100. The tolerance on cy() allows for about one row of rounding.
    QCOMPARE(rig.locator->cx(), 0.5);
    QVERIFY(std::abs(rig.locator->cy() - 0.5) < 0.01);
    // Default steps: x 0..10 by 2, y 0..100 by 20 (one decimal more than the step needs).
    QVERIFY2(tipText(rig.locator->tips()[0]).rfind("5", 0) == 0, tipText(rig.locator->tips()[0]).c_str());
    // rfind(text, 0) == 0 means "starts with", so "50.0" passes as well as "50"; the number of
    // decimals is left to valueFormat().
    QVERIFY2(tipText(rig.locator->tips()[1]).rfind("50", 0) == 0, tipText(rig.locator->tips()[1]).c_str());
    // The crosshair is white in exclusive-or: it inverts what is under it.
    const QImage &img = s.image();
    // Sampled 20 rows above and 40 columns right of the cursor, so each pixel lies on one hair
    // only and away from the crossing. The mask drops the alpha byte: white 0xffffff must have
    // become 0x000000.
    QCOMPARE(img.pixel(px, py - 20) & 0xffffff, ~before.pixel(px, py - 20) & 0xffffff);
    QCOMPARE(img.pixel(px + 40, py) & 0xffffff, ~before.pixel(px + 40, py) & 0xffffff);
    // The tips slide: the y tip's row follows the cursor.
    const int firstRow = py;
    s.widgetPoint(5, 80, &px, &py);
    rig.move(px, py);
    // Widget rows count downwards, so the larger value 80 lies on a smaller row than 50.
    QVERIFY(py < firstRow);
    QVERIFY(tipText(rig.locator->tips()[1]).rfind("80", 0) == 0);
}

void TstSgtLocatorTask::stopLeavesImageAsBefore()
{
    SgtAxisScene s;
    TstLocatorRig<SgtAxisScene> rig(s);
    const QImage before = s.copy();
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    // Five moves from (100, 40) to (180, 80). Each has to erase the crosshair and tips of the one
    // before, or the comparison after leaving the area would find the remains.
    for (int i = 0; i < 5; ++i)
        rig.move(100 + 20 * i, 40 + 10 * i);
    QVERIFY(!s.same(before));
    // Outside every plot area: crosshair and tips go.
    rig.move(5, 195);
    QVERIFY(!rig.locator->shown());
    QVERIFY(s.same(before));
    rig.move(150, 60);
    // Stopping while the crosshair is up is a separate path from leaving the area: it must erase
    // the drawing and also empty the tip list.
    rig.manager->setInteraction(Sg::IM_NONE);
    QVERIFY(s.same(before));
    QVERIFY(rig.locator->tips().empty());
}

void TstSgtLocatorTask::drawnAgainAfterRepaint()
{
    SgtAxisScene s;
    TstLocatorRig<SgtAxisScene> rig(s);
    const QImage before = s.copy();
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    rig.move(150, 60);
    const QImage shown = s.copy();
    // The locator draws itself again as part of this repaint. In exclusive-or it must do so
    // exactly once, since a second pass would cancel the first.
    s.graphic->redraw();
    s.painter()->begin();
    QVERIFY(rig.locator->shown());
    QVERIFY(s.same(shown));
    // The next move erases what the repaint drew again: no trace left.
    rig.move(5, 195);
    QVERIFY(s.same(before));
}

void TstSgtLocatorTask::betweenPlotAreas()
{
    SgtTestScene s(200, 100, 2);
    TstLocatorRig<SgtTestScene> rig(s);
    // With the second flag off, the y tip depends on an axis area that draws the axis, and this
    // scene has none. firstYAxisOnly() sets both flags on the same kind of scene and gets a y tip.
    rig.locator->setTipPlacement(true, false);
    const QImage before = s.copy();
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    rig.move(40, 50);
    QCOMPARE(rig.locator->area(), s.plots[0]);
    SgTip *first = rig.locator->tips()[0];
    QVERIFY(first);
    // No axis area draws the y axis: its slot stays empty.
    QVERIFY(!rig.locator->tips()[1]);
    rig.move(150, 50);
    QCOMPARE(rig.locator->area(), s.plots[1]);
    QVERIFY(rig.locator->tips()[0]);
    // Only the second area's crosshair is left: its own columns differ, the first's are clean.
    const QImage &img = s.image();
    // Row 20 is well off the horizontal hair at row 50, so these two pixels test the vertical
    // hairs alone.
    QCOMPARE(img.pixelColor(40, 20), before.pixelColor(40, 20));
    QVERIFY(img.pixelColor(150, 20) != before.pixelColor(150, 20));
    rig.manager->setInteraction(Sg::IM_NONE);
    QVERIFY(s.same(before));
}

void TstSgtLocatorTask::firstYAxisOnly()
{
    SgtTestScene s(200, 100);
    SgPlotArea *plot = s.plots[0];
    auto *y2 = new SgAxe("y2", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    auto *y3 = new SgAxe("y3", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    y2->setLimits(0, 1);
    y3->setLimits(-5, 5);
    plot->addAxe(y2);
    plot->addAxe(y3);
    TstLocatorRig<SgtTestScene> rig(s);
    rig.locator->setTipPlacement(true, true);
    const QImage before = s.copy();
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    rig.move(100, 50);
    const std::vector<SgTip *> &tips = rig.locator->tips();
    // One slot for the x axis and one for each of the three y axes. The slots of the second and
    // third y axes exist but stay null, so an index into tips() still matches its axis.
    QCOMPARE(int(tips.size()), 4);
    QVERIFY(tips[0] && tips[1]);
    QVERIFY(!tips[2] && !tips[3]);
    QVERIFY2(tipText(tips[0]).rfind("5", 0) == 0, tipText(tips[0]).c_str());
    rig.move(5, 5);
    rig.manager->setInteraction(Sg::IM_NONE);
    QVERIFY(s.same(before));
}

void TstSgtLocatorTask::valueFormat_data()
{
    // An empty format selects automatic decimals, one more than the step needs: 0.5 needs one,
    // giving "25.00", and 20 needs none, giving "25.0". The last row shows that a given format
    // wins over the step.
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("yStep");
    QTest::addColumn<QString>("expected");
    // y 0..100 over the plot's rows; the cursor at the value 25.
    QTest::newRow("automatic, step 0.5") << QString() << 0.5 << "25.00";
    QTest::newRow("automatic, step 20") << QString() << 20.0 << "25.0";
    QTest::newRow("viewer format") << "%.2f" << 20.0 << "25.00";
}

void TstSgtLocatorTask::valueFormat()
{
    QFETCH(QString, format);
    QFETCH(double, yStep);
    QFETCH(QString, expected);
    SgtAxisScene s;
    s.y->setStep(yStep, yStep / 2);
    TstLocatorRig<SgtAxisScene> rig(s);
    rig.locator->setValueFormat(format.toStdString(), 0, 0, 0);
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    // The row of 25 exactly: a quarter up the plot's 160 rows minus one.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    s.plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const double row = y1 + 0.25 * (y2 - y1);
    // Guards the test's own arithmetic: on a fractional row the cursor would sit slightly off 25
    // and the expected text would not hold.
    QCOMPARE(row, double(int(row)));
    // Device rows count up from the bottom and widget rows down from the top, hence the
    // subtraction from deviceTop().
    rig.move((x1 + x2) / 2, s.painter()->deviceTop() - int(row));
    QCOMPARE(QString::fromStdString(tipText(rig.locator->tips()[1])), expected);
}

void TstSgtLocatorTask::tipShowsPointValues()
{
    SgtAxisScene s;
    // The steps decide the decimals in the tip: 0.5 gives two for x ("2.50") and 100 gives one for
    // y ("1300.0").
    s.x->setStep(0.5, 0.25);
    s.y->setLimits(1000, 2000);
    s.y->setStep(100, 50);
    const double xs[] = {2.5, 7.0};
    const double ys[] = {1300.0, 1800.0};
    auto *series = new SgPointSeries("points", new SgVectorDataSrc("src", 2, xs, "", ys, "", false, 0, false), true);
    s.plot->addSeries(series, s.y, true);
    s.graphic->redraw();
    s.painter()->begin();
    TstLocatorRig<SgtAxisScene> rig(s);
    rig.manager->setInteraction(Sg::IM_TIP);
    const QImage before = s.copy();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    s.plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // The pixel of the first point: 2.5 is 0.25 of 0..10, and 1300 is 0.3 of 1000..2000. Adding
    // 0.5 before the cast rounds to the nearest pixel.
    const int px = x1 + int(0.25 * (x2 - x1) + 0.5);
    const int py = s.painter()->deviceTop() - (y1 + int(0.3 * (y2 - y1) + 0.5));
    rig.move(px, py);
    QVERIFY(rig.tip->shown());
    QCOMPARE(rig.tip->index(), 0);
    QCOMPARE(tipText(rig.tip->tip()), std::string("2.50 x 1300.0"));
    QVERIFY(!s.same(before));
    // Off every point and series: the tip goes and its background comes back.
    rig.move(x2 - 3, s.painter()->deviceTop() - (y2 - 3));
    QVERIFY(!rig.tip->shown());
    QVERIFY(s.same(before));
}

void TstSgtLocatorTask::tipOverLineOffPoints_data()
{
    QTest::addColumn<bool>("showNames");
    QTest::newRow("names shown") << true;
    QTest::newRow("names hidden") << false;
}

void TstSgtLocatorTask::tipOverLineOffPoints()
{
    QFETCH(bool, showNames);
    SgtTestScene s(200, 100);
    // A line through (0, 50) and (10, 50): its middle is far from both points.
    const double xs[] = {0.0, 10.0};
    const double ys[] = {50.0, 50.0};
    auto *line = new SgLineSeries("line", new SgVectorDataSrc("curve", 2, xs, "", ys, "", false, 0, true), true);
    SgPlotArea *plot = s.plots[0];
    plot->addSeries(line, plot->axes().front(), true);
    s.graphic->redraw();
    s.painter()->begin();
    TstLocatorRig<SgtTestScene> rig(s);
    rig.tip->setShowSeriesNames(showNames);
    rig.manager->setInteraction(Sg::IM_TIP);
    rig.move(100, 50);
    QCOMPARE(rig.tip->series(), static_cast<SgSeries *>(line));
    // Index -1 means that the series was hit but none of its points. The series is found even with
    // names hidden; just the tip is left out. Its text is the name of the data source, "curve",
    // not that of the series, "line".
    QCOMPARE(rig.tip->index(), -1);
    QCOMPARE(rig.tip->shown(), showNames);
    if (showNames)
        QCOMPARE(tipText(rig.tip->tip()), std::string("curve"));
}

void TstSgtLocatorTask::tipUntouchedWithinItem()
{
    SgtTestScene s(200, 100);
    addPointAtCentre(s);
    TstLocatorRig<SgtTestScene> rig(s);
    rig.manager->setInteraction(Sg::IM_TIP);
    rig.move(100, 50);
    QVERIFY(rig.tip->shown());
    const QImage shown = s.copy();
    // One pixel further is still the same point. The image must be identical, so the tip stays
    // where it first appeared instead of following the cursor.
    rig.move(101, 51);
    QCOMPARE(rig.tip->index(), 0);
    QVERIFY(s.same(shown));
}

void TstSgtLocatorTask::tipForgottenAfterRepaint()
{
    SgtTestScene s(200, 100);
    addPointAtCentre(s);
    const QImage base = s.copy();
    TstLocatorRig<SgtTestScene> rig(s);
    rig.manager->setInteraction(Sg::IM_TIP);
    rig.move(100, 50);
    const QImage shown = s.copy();
    s.graphic->redraw();
    s.painter()->begin();
    // Unlike the locator's crosshair, the tip isn't drawn again by a repaint; it comes back with
    // the next move.
    QVERIFY(!rig.tip->shown());
    QVERIFY(s.same(base));
    // Drawn again without putting back an old background first.
    rig.move(100, 50);
    QVERIFY(rig.tip->shown());
    QVERIFY(s.same(shown));
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TstSgtLocatorTask)
#include "tst_sgtLocatorTask.moc"
