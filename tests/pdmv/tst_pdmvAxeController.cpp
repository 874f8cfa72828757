// The unit-aware axis controller of the cross plot: fixed limits keep their meaning across unit
// changes, a unit that does not convert gives automatic limits, and a zoom stored after a unit
// change is taken in the new unit (not converted twice).
#include "zornaTestUnits.h"

#include "pdmvAxeController.h"
#include "pdmvChartState.h"
#include "sgAxe.h"

#include <QTest>

class TstPdmvAxeController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unitChange_data();
    void unitChange();
    void zoomAfterUnitChangeStaysPut();
    void savedUnitThenWorkUnit();
};

namespace {

struct FixedAxis
{
    SgAxe axe{"x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false};
    PdmvAxeController controller{&axe};

    FixedAxis(double first, double last, const QString &unit)
    {
        axe.setLimits(first, last);
        controller.setAutoMode(false);
        controller.setLimits(first, last, Unit(unit));
        controller.apply();
    }
};

} // namespace

void TstPdmvAxeController::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
}

void TstPdmvAxeController::unitChange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::newRow("metres to feet") << "m" << "ft" << false << 3280.839895 << 6561.679790;
    QTest::newRow("a unit of another quantity") << "m" << "g/cm3" << true << 0.0 << 0.0;
    QTest::newRow("no units: plain numbers") << "" << "" << false << 1000.0 << 2000.0;
    QTest::newRow("equal unknown symbols") << "zorna-u" << "zorna-u" << false << 1000.0 << 2000.0;
}

void TstPdmvAxeController::unitChange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, automatic);
    QFETCH(double, first);
    QFETCH(double, last);
    FixedAxis fixed(1000, 2000, from);
    fixed.controller.setUnit(Unit(to));
    QCOMPARE(fixed.controller.autoMode(), automatic);
    QCOMPARE(fixed.controller.unit().symbol(), Unit(to).symbol());
    QCOMPARE(fixed.controller.limitsUnit().symbol(), Unit(to).symbol());
    if (automatic) {
        QVERIFY(fixed.axe.autoMode());
        return;
    }
    double low = 0, high = 0;
    fixed.controller.limits(&low, &high);
    QVERIFY(qAbs(low - first) < 1e-5 && qAbs(high - last) < 1e-5);
    fixed.axe.limits(&low, &high);
    QVERIFY(qAbs(low - first) < 1e-5 && qAbs(high - last) < 1e-5);
    fixed.controller.apply();
    fixed.axe.limits(&low, &high);
    QVERIFY(qAbs(low - first) < 1e-5 && qAbs(high - last) < 1e-5);
}

// A template fixes X at 40..130 us/ft, the work unit becomes us/m, then the zoom task stores
// 200..300 through the toolkit's interface: the axis must show 200..300.
void TstPdmvAxeController::zoomAfterUnitChangeStaysPut()
{
    FixedAxis fixed(40, 130, QStringLiteral("us/ft"));
    fixed.controller.setUnit(Unit(QStringLiteral("us/m")));
    double low = 0, high = 0;
    fixed.axe.limits(&low, &high);
    QVERIFY2(qAbs(low - 131.2336) < 1e-3 && qAbs(high - 426.5092) < 1e-3,
             qPrintable(QStringLiteral("%1..%2").arg(low).arg(high)));
    SgAxeController *toolkit = &fixed.controller;
    toolkit->setLimits(200, 300);
    fixed.controller.apply();
    fixed.axe.limits(&low, &high);
    QCOMPARE(low, 200.0);
    QCOMPARE(high, 300.0);
    fixed.controller.limits(&low, &high);
    QCOMPARE(low, 200.0);
    QCOMPARE(high, 300.0);
}

// A fixed zoom saved in metres, read back by a controller in feet, then given the display's
// unit: the axis shows the saved depths in feet.
void TstPdmvAxeController::savedUnitThenWorkUnit()
{
    FixedAxis saved(1000, 2000, QStringLiteral("m"));
    QMap<QString, QVariant> map;
    saveSgAxeState(&saved.controller, QStringLiteral("X_"), false, map);
    QCOMPARE(map.value(QStringLiteral("X_unitName")).toString(), QStringLiteral("m"));
    FixedAxis back(0, 1, QStringLiteral("ft"));
    restoreSgAxeState(&back.controller, QStringLiteral("X_"), map);
    QCOMPARE(back.controller.limitsUnit().symbol(), QStringLiteral("m"));
    back.controller.setUnit(Unit(QStringLiteral("ft")));
    double low = 0, high = 0;
    back.axe.limits(&low, &high);
    QVERIFY2(qAbs(low - 3280.839895) < 1e-5 && qAbs(high - 6561.679790) < 1e-5,
             qPrintable(QStringLiteral("%1..%2").arg(low).arg(high)));
}

QTEST_GUILESS_MAIN(TstPdmvAxeController)
#include "tst_pdmvAxeController.moc"
