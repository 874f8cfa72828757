// The chart settings kept in display states: what an axis, a grid, a text area and an axis-area
// title write under their prefix and what reading them back gives; style texts from a state
// that try anything beyond a style leave the chart as it was.
#include "zornaTestUnits.h"

#include "pdmvAxeController.h"
#include "pdmvChartState.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

using ChartMap = QMap<QString, QVariant>;

// With skipLimits set the saver must write none of these, so the "skip limits" row uses the whole
// list as its absent keys. The X_ part is the prefix that axeKeys passes in.
const QStringList limitKeys = {QStringLiteral("X_mode"),     QStringLiteral("X_inv"),
                               QStringLiteral("X_first"),    QStringLiteral("X_last"),
                               QStringLiteral("X_firstAxe"), QStringLiteral("X_lastAxe")};

} // namespace

// The tests share no members: each slot builds its own axes, areas and map. Slots ending in _data
// fill the table from which the slot of the same name is run once per row.
class TstPdmvChartState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void axeKeys_data();
    void axeKeys();
    void axeRoundTrip();
    void unitNameRoundTrip_data();
    void unitNameRoundTrip();
    void missingStepModeReadsManual();
    void gridAndAreaRoundTrip();
    void axeAreaTitle();
    void hostileStyleTextChangesNothing_data();
    void hostileStyleTextChangesNothing();
};

void TstPdmvChartState::initTestCase()
{
    // If the units cannot be set up, the failure here makes Qt Test skip the test functions, and
    // this message is what explains it.
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
}

// The present and absent lists are samples rather than full listings: a key named in neither is
// not checked for that row.
void TstPdmvChartState::axeKeys_data()
{
    QTest::addColumn<bool>("controllerAuto");
    QTest::addColumn<bool>("axeAuto");
    QTest::addColumn<bool>("skipLimits");
    QTest::addColumn<bool>("manualStep");
    QTest::addColumn<bool>("log");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList steps = {QStringLiteral("X_major"), QStringLiteral("X_minor")};
    // With controller and axis both automatic, the mode and the inversion are stored but no
    // numbers; the automatic step likewise leaves out X_major and X_minor.
    QTest::newRow("automatic limits")
        << true << true << false << false << false << QStringList{"X_mode", "X_inv", "X_autoScaleMode"}
        << QStringList{"X_first", "X_last", "X_firstAxe", "X_lastAxe", "X_major", "X_minor", "X_unitName"};
    // Once both are manual, the four limit numbers are written and X_inv is not.
    QTest::newRow("manual limits, axis fixed")
        << false << false << false << false << false
        << QStringList{"X_mode", "X_first", "X_last", "X_firstAxe", "X_lastAxe"} << QStringList{"X_inv"};
    // The manual step is on here to show that skipLimits drops the limits alone: the steps must
    // still be written.
    QTest::newRow("skip limits") << false << false << true << true << false << steps << limitKeys;
    // A manual step would normally write X_major and X_minor, but a logarithmic axis leaves them
    // out and still records X_log and X_showMin.
    QTest::newRow("manual step on a log axis")
        << true << false << false << true << true << QStringList{"X_log", "X_showMin"} << steps;
}

void TstPdmvChartState::axeKeys()
{
    QFETCH(bool, controllerAuto);
    QFETCH(bool, axeAuto);
    QFETCH(bool, skipLimits);
    QFETCH(bool, manualStep);
    QFETCH(bool, log);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    // Both limits are above zero because one row turns this axis logarithmic, and zero has no
    // logarithm.
    axe.setLimits(1, 1000);
    axe.setAutoMode(axeAuto);
    SgAxeController controller(&axe);
    controller.setAutoMode(controllerAuto);
    // The table speaks of a manual step while the scale holds an automatic flag, hence the
    // negation.
    axe.scale()->setAutoMode(!manualStep);
    if (log)
        QVERIFY(axe.setLog(true));
    ChartMap map;
    saveSgAxeState(&controller, QStringLiteral("X_"), skipLimits, map);
    for (const QString &key : present)
        QVERIFY2(map.contains(key), qPrintable(key));
    for (const QString &key : absent)
        QVERIFY2(!map.contains(key), qPrintable(key));
    // The map holds steps but no limits here, and restoring returns false: the result tells
    // whether limits were read, not whether anything was.
    if (skipLimits) {
        SgAxeController other(&axe);
        QVERIFY(!restoreSgAxeState(&other, QStringLiteral("X_"), map));
    }
}

// In the second row the symbol cannot be resolved, so the reading controller must keep the unit it
// was built with, "ft".
void TstPdmvChartState::unitNameRoundTrip_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("restored");
    QTest::newRow("a known unit") << "m" << "m";
    QTest::newRow("a symbol the unit database lacks") << "zorna-no-unit" << "ft";
}

// The unit of a controller that has one travels with its axis; a plain controller writes none.
void TstPdmvChartState::unitNameRoundTrip()
{
    QFETCH(QString, stored);
    QFETCH(QString, restored);
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    PdmvAxeController controller(&axe, Unit(QStringLiteral("m")));
    ChartMap map;
    // Limits are skipped, yet X_unitName must be written: the unit does not belong to the limit
    // keys.
    saveSgAxeState(&controller, QStringLiteral("X_"), true, map);
    QCOMPARE(map.value(QStringLiteral("X_unitName")).toString(), QStringLiteral("m"));
    // Overwriting the saved symbol lets one map serve both rows; for "m" it puts back the same
    // value.
    map.insert(QStringLiteral("X_unitName"), stored);
    SgAxe back("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    // Starting in feet makes the two outcomes distinct: a restored "m" is a change, a kept "ft" is
    // none.
    PdmvAxeController backController(&back, Unit(QStringLiteral("ft")));
    restoreSgAxeState(&backController, QStringLiteral("X_"), map);
    QCOMPARE(backController.unit().symbol(), restored);
    // A controller without a unit has to get through a map that carries X_unitName; the call only
    // needs to return.
    SgAxeController plain(&back);
    restoreSgAxeState(&plain, QStringLiteral("X_"), map);
}

void TstPdmvChartState::axeRoundTrip()
{
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    axe.setLimits(0, 100);
    axe.setAutoMode(false);
    SgAxeController controller(&axe);
    controller.setAutoMode(false);
    // The controller's 10 to 90 differs from the axis's 0 to 100, so finding 10 and 90 on the
    // restored axis below shows that the controller's limits were the ones stored and passed on.
    controller.setLimits(10, 90);
    axe.scale()->setAutoMode(false);
    axe.setStep(20, 5);
    axe.setShowMinor(true);
    ChartMap map;
    saveSgAxeState(&controller, QStringLiteral("X_"), false, map);

    SgAxe back("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgAxeController backController(&back);
    QVERIFY(restoreSgAxeState(&backController, QStringLiteral("X_"), map));
    QVERIFY(!backController.autoMode());
    double first = 0, last = 0;
    backController.limits(&first, &last);
    QCOMPARE(first, 10.0);
    QCOMPARE(last, 90.0);
    back.limits(&first, &last);
    QCOMPARE(first, 10.0);
    QCOMPARE(last, 90.0);
    QVERIFY(!back.scale()->autoMode());
    QCOMPARE(back.scale()->majorStep(), 20.0);
    QCOMPARE(back.scale()->minorStep(), 5.0);
    QVERIFY(back.showMinor());

    // Automatic limits: the inversion comes back and the controller keeps its manual limits.
    controller.setAutoMode(true);
    axe.setInv(true);
    // Without clearing, the manual limit keys of the first save would stay in the map beside the
    // automatic ones.
    map.clear();
    saveSgAxeState(&controller, QStringLiteral("X_"), false, map);
    SgAxe inv("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgAxeController invController(&inv);
    // The automatic state carries no limits, so 3 and 4 must still be there after restoring; zeros
    // would mean that missing keys were read as numbers.
    invController.setLimits(3, 4);
    QVERIFY(restoreSgAxeState(&invController, QStringLiteral("X_"), map));
    QVERIFY(invController.autoMode());
    QVERIFY(inv.inv());
    invController.limits(&first, &last);
    QCOMPARE(first, 3.0);
    QCOMPARE(last, 4.0);
}

void TstPdmvChartState::missingStepModeReadsManual()
{
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    axe.setLimits(0, 100);
    SgAxeController controller(&axe);
    axe.setStep(20, 5);
    // The scale is put in automatic mode after the steps are set, so the switch to manual checked
    // below can only come from restoring the empty map.
    axe.scale()->setAutoMode(true);
    ChartMap map; // no step keys at all: the steps stay as they are rather than 0
    QVERIFY(!restoreSgAxeState(&controller, QStringLiteral("X_"), map));
    QVERIFY(!axe.scale()->autoMode());
    QCOMPARE(axe.scale()->majorStep(), 20.0);
}

void TstPdmvChartState::gridAndAreaRoundTrip()
{
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgGrid grid("g", &axe);
    grid.setVisible(false);
    grid.style()->pen()->setColor(SgColor(200, 10, 20));
    grid.minorStyle()->pen()->setLineStyle(LS_DASHED);
    ChartMap map;
    saveGridState(&grid, QStringLiteral("HGrid"), map);
    // The key is the prefix joined directly to "majorPen", with no separator added; a caller
    // wanting an underscore puts it in the prefix.
    QVERIFY(map.contains(QStringLiteral("HGridmajorPen")));

    SgGrid back("g", &axe);
    // Visible is the opposite of what was saved, so the check below cannot pass on a default.
    back.setVisible(true);
    restoreGridState(&back, QStringLiteral("HGrid"), map);
    QVERIFY(!back.visible());
    QCOMPARE(back.style()->pen()->color(), SgColor(200, 10, 20));
    // QCOMPARE needs both sides of one type, and the pen returns its line style as an int.
    QCOMPARE(back.minorStyle()->pen()->lineStyle(), int(LS_DASHED));

    SgTextArea area(nullptr, "t", nullptr, nullptr, nullptr, nullptr, "Título");
    area.style()->font()->setFamily("Courier");
    area.style()->font()->setSize(17);
    area.setTextSize(14, 8);
    // The area goes into the same map as the grid; only the prefix keeps their keys apart.
    saveSgAreaState(&area, QStringLiteral("TitleFont_"), map);
    SgTextArea areaBack(nullptr, "t", nullptr, nullptr, nullptr, nullptr, "Título");
    restoreSgAreaState(&areaBack, QStringLiteral("TitleFont_"), map);
    QCOMPARE(areaBack.style()->font()->family(), std::string("Courier"));
    QCOMPARE(areaBack.style()->font()->size(), 17);
    QCOMPARE(areaBack.desiredTextSize(), 14);
    QCOMPARE(areaBack.minimumTextSize(), 8);
}

void TstPdmvChartState::axeAreaTitle()
{
    SgAxe *axe = new SgAxe("prof", SgAxe::X_AXE, SgAxe::VERTICAL, false);
    SgAxeArea area(nullptr, "a", nullptr, nullptr, nullptr, nullptr, axe, true);
    ChartMap map;
    restoreAxeAreaTitle(&area, QStringLiteral("Y_"), map); // no key: nothing changes
    axe->setNameExt("Profundidade");
    restoreAxeAreaTitle(&area, QStringLiteral("Y_"), map);
    QCOMPARE(axe->nameExt(), std::string("Profundidade"));
    // A key with an empty text differs from a missing key: the first clears the title, the second
    // leaves it.
    map.insert(QStringLiteral("Y_AxeAreaText"), QString());
    restoreAxeAreaTitle(&area, QStringLiteral("Y_"), map);
    QCOMPARE(axe->nameExt(), std::string());
    axe->setNameExt("Cota");
    saveAxeAreaTitle(&area, QStringLiteral("Y_"), map);
    QCOMPARE(map.value(QStringLiteral("Y_AxeAreaText")).toString(), QStringLiteral("Cota"));

    area.titleStyle()->font()->setSize(19);
    area.setTextSize(11, 7);
    // The style and sizes share the prefix Y_ with the title text already in the map.
    saveAxeAreaState(&area, QStringLiteral("Y_"), map);
    SgAxeArea back(nullptr, "b", nullptr, nullptr, nullptr, nullptr,
                   new SgAxe("prof", SgAxe::X_AXE, SgAxe::VERTICAL, false), true);
    restoreAxeAreaState(&back, QStringLiteral("Y_"), map);
    QCOMPARE(back.titleStyle()->font()->size(), 19);
    QCOMPARE(back.desiredTextSize(), 11);
    QCOMPARE(back.minimumTextSize(), 7);
}

// Two texts try to leave a file behind, one never ends, one runs but yields a number, and one does
// not parse.
void TstPdmvChartState::hostileStyleTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("os.execute") << QStringLiteral("os.execute('touch /tmp/zorna_hostile') return nil");
    QTest::newRow("io") << QStringLiteral("local f = io.open('/tmp/zorna_hostile', 'w') return f");
    QTest::newRow("endless loop") << QStringLiteral("while true do end");
    QTest::newRow("not a style") << QStringLiteral("return 42");
    QTest::newRow("syntax error") << QStringLiteral("return SgStyle(");
}

void TstPdmvChartState::hostileStyleTextChangesNothing()
{
    QFETCH(QString, text);
    // A file left by an earlier run would make the last check fail for no reason.
    QFile::remove(QStringLiteral("/tmp/zorna_hostile"));
    SgTextArea area(nullptr, "t", nullptr, nullptr, nullptr, nullptr, "Título");
    area.style()->font()->setFamily("Courier");
    // These are copies: a pointer to the live font would change along with it and compare equal
    // whatever happened.
    const SgFont before(*area.style()->font());
    SgAxe axe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgGrid grid("g", &axe);
    const SgPen penBefore(*grid.style()->pen());
    ChartMap map;
    map.insert(QStringLiteral("T_Style"), text);
    map.insert(QStringLiteral("G_majorPen"), text);
    // restoreSgStyle takes the complete key, unlike the other two calls, which add Style or
    // majorPen to their prefix.
    map.insert(QStringLiteral("S"), text);
    restoreSgAreaState(&area, QStringLiteral("T_"), map);
    restoreGridState(&grid, QStringLiteral("G_"), map);
    restoreSgStyle(area.style(), 7, QStringLiteral("S"), map);
    // Courier was set on purpose, so falling back to a default font would be noticed too.
    QVERIFY(*area.style()->font() == before);
    QCOMPARE(grid.style()->pen()->color(), penBefore.color());
    QCOMPARE(grid.style()->pen()->lineStyle(), penBefore.lineStyle());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/zorna_hostile")));
}

// Nothing here needs a window system, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TstPdmvChartState)
#include "tst_pdmvChartState.moc"
