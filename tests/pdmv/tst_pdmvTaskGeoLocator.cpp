// The map's locator: the axis tips follow the scrolled virtual canvas; the map's task manager
// installs it.
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskGeoLocator.h"
#include "pdmvTaskManagerBase.h"
#include "sgAxe.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgTip.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The first test drives the locator directly over a plain scroll area, with no graphic or task
// manager; the second asks real task managers which locator they hold.
class TstPdmvTaskGeoLocator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tipsFollowTheScroll_data();
    void tipsFollowTheScroll();
    void mapTaskManagerInstallsIt();
};

void TstPdmvTaskGeoLocator::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvTaskGeoLocator::tipsFollowTheScroll_data()
{
    QTest::addColumn<bool>("horizontal"); // the tip of the x axis, sliding along x
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("expected");
    // Page step 100 in every row: the virtual canvas is 100 + maximum wide (or high).
    QTest::newRow("x, scrolled fully left") << true << 300 << 0 << 0.8 << 0.8 * 100 / 400;
    // The x tip keeps its share of the right edge of the view: the view ends at 150 + 100 = 250 of
    // 400, so 0.8 becomes 0.5.
    QTest::newRow("x, scrolled to the middle") << true << 300 << 150 << 0.8 << 0.8 * 250 / 400;
    QTest::newRow("x, scrolled fully right") << true << 300 << 300 << 0.8 << 0.8;
    QTest::newRow("x, nothing to scroll") << true << 0 << 0 << 0.8 << 0.8;
    QTest::newRow("y, at the top") << false << 300 << 0 << 0.6 << 0.6;
    // The vertical bar counts downwards and y upwards, so scrolling lowers the tip: 0.6 - 0.225 =
    // 0.375. At value 0 nothing is taken off.
    QTest::newRow("y, scrolled to the middle") << false << 300 << 150 << 0.6 << 0.6 - 0.6 * 150 / 400;
    QTest::newRow("y, nothing to scroll") << false << 0 << 0 << 0.6 << 0.6;
}

void TstPdmvTaskGeoLocator::tipsFollowTheScroll()
{
    QFETCH(bool, horizontal);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(double, position);
    QFETCH(double, expected);
    QAbstractScrollArea canvas;
    QScrollBar *bar = horizontal ? canvas.horizontalScrollBar() : canvas.verticalScrollBar();
    // The range has to come before the value: a QScrollBar starts with 0 to 99 and clamps, so 150
    // would end as 99.
    bar->setRange(0, maximum);
    bar->setPageStep(100);
    bar->setValue(value);
    SgAxe axe(horizontal ? "x" : "y", horizontal ? SgAxe::X_AXE : SgAxe::Y_AXE,
              horizontal ? SgAxe::VERTICAL : SgAxe::HORIZONTAL, false, "m");
    // Declared after the axis and before the locator, so the tip is destroyed after the locator
    // that made it and before the axis it was made for.
    std::unique_ptr<SgTip> tip;
    PdmvTaskGeoLocator locator(&canvas, nullptr, nullptr);
    tip.reset(locator.makeTip(&axe));
    locator.placeAxisTip(tip.get(), &axe, position);
    if (horizontal) {
        QVERIFY(qAbs(tip->x() - expected) < 1e-12);
        QCOMPARE(tip->y(), 0.0);
        QVERIFY(tip->fixedX());
        QCOMPARE(tip->alignment(), int(EAST));
    } else {
        QCOMPARE(tip->x(), 0.0);
        QVERIFY(qAbs(tip->y() - expected) < 1e-12);
        QVERIFY(!tip->fixedX());
        QCOMPARE(tip->alignment(), int(NORTH));
    }
}

// On the scrolling canvas of the map the locator is the map's; elsewhere the toolkit's.
void TstPdmvTaskGeoLocator::mapTaskManagerInstallsIt()
{
    PdmvScrollCanvas scroll;
    PdmvGraphic map(&scroll);
    // Held here because the manager is not handed to a graphic, and declared after the map so that
    // it is destroyed first.
    std::unique_ptr<PdmvTaskManagerBase> tasks(new PdmvTaskManagerBase(&map, true));
    QVERIFY(dynamic_cast<PdmvTaskGeoLocator *>(tasks->taskFor(Sg::IM_LOCATOR)));
    PdmvCanvas plain;
    PdmvGraphic chart(&plain);
    std::unique_ptr<PdmvTaskManagerBase> chartTasks(new PdmvTaskManagerBase(&chart, true));
    SgtTask *locator = chartTasks->taskFor(Sg::IM_LOCATOR);
    // Checked on its own because a cast of a null pointer gives null too: without it a manager
    // with no locator at all would pass the next line.
    QVERIFY(locator);
    QVERIFY(!dynamic_cast<PdmvTaskGeoLocator *>(locator));
}

QTEST_MAIN(TstPdmvTaskGeoLocator)
#include "tst_pdmvTaskGeoLocator.moc"
