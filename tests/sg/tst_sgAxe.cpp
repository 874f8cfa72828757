/*
 * Checks how an axis settles its limits and how it treats the objects linked to it: series, a
 * scale, a reference axis to align to, and source axes to copy limits or style from. Most cases
 * build axes on the stack, change one side of a link and read the result back through limits(),
 * which returns the larger value first on an inverted axis. Setters also record changes that
 * writeChanges() turns into text, so cases about changes call clearChanges() after their setup.
 * Some cases destroy one end of a link early and leave it to ASan to reveal a stale pointer.
 */
#include "sgAxe.h"
#include "sgNumericScale.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestSeries.h"

#include <QTest>

#include <sstream>

// A slot whose name ends in _data fills the table for the test of the same name, which then runs
// once per row. QFETCH finds a column by its name, so the strings in addColumn and the variable
// names must stay equal.
class TstSgAxe : public QObject
{
    Q_OBJECT
private slots:
    void autoLimits_data();
    void autoLimits();
    void newAxis();
    void setLimitsInverts();
    void fixedStepsEqualToTheAutomaticOnes_data();
    void fixedStepsEqualToTheAutomaticOnes();
    void logLimits();
    void alignment_data();
    void alignment();
    void alignmentRefusesCycles();
    void syncFollowsWithOffset();
    void styleSyncWritesNothing();
    void removeSeriesKeep();
    void deletedSeriesLeavesAxis();
    void deletedReferenceIsForgotten();
    void changeText();
};

void TstSgAxe::autoLimits_data()
{
    QTest::addColumn<QList<double>>("data");
    QTest::addColumn<int>("flags");
    // The flags decide how begin and end are read: as a share of the data range with an OFFSET
    // flag, as the limit itself with a FIXED flag.
    QTest::addColumn<double>("begin");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Equal values give no range to show, so the limits open by a tenth of the value on each side:
    // 5 - 0.5 and 5 + 0.5. A tenth of 0 would still be empty, hence -1 to 1 in the next row.
    QTest::newRow("constant 5") << QList<double>{5, 5} << 0 << 0.0 << 0.0 << 0.0 << 4.5 << 5.5;
    QTest::newRow("constant 0") << QList<double>{0, 0} << 0 << 0.0 << 0.0 << 0.0 << -1.0 << 1.0;
    // The range is 100, so a share of 0.1 moves the lower limit down by 10, and 0.2 in the next
    // case moves the upper one up by 20.
    QTest::newRow("begin offset") << QList<double>{0, 100} << int(SgAxe::BEGIN_OFFSET) << 0.1 << 0.0 << 0.0
                                  << -10.0 << 100.0;
    QTest::newRow("end offset") << QList<double>{0, 100} << int(SgAxe::END_OFFSET) << 0.0 << 0.2 << 0.0
                                << 0.0 << 120.0;
    // With a major step of 20, rounding goes outwards to whole steps: 3 down to 0 and 97 up to
    // 100.
    QTest::newRow("major rounding") << QList<double>{3, 97} << int(SgAxe::BEGIN_MAJOR | SgAxe::END_MAJOR)
                                    << 0.0 << 0.0 << 20.0 << 0.0 << 100.0;
    // BEGIN_FIXED wins over BEGIN_MAJOR: the begin stays at 3 instead of dropping to 0, while the
    // end is still rounded from 97 to 100.
    QTest::newRow("fixed begin not rounded")
        << QList<double>{5, 97} << int(SgAxe::BEGIN_MAJOR | SgAxe::BEGIN_FIXED | SgAxe::END_MAJOR) << 3.0
        << 0.0 << 20.0 << 3.0 << 100.0;
    QTest::newRow("both fixed") << QList<double>{5, 97} << int(SgAxe::BEGIN_FIXED | SgAxe::END_FIXED)
                                << 1000.0 << 2000.0 << 0.0 << 1000.0 << 2000.0;
}

void TstSgAxe::autoLimits()
{
    QFETCH(QList<double>, data);
    QFETCH(int, flags);
    QFETCH(double, begin);
    QFETCH(double, end);
    QFETCH(double, step);
    QFETCH(double, min);
    QFETCH(double, max);
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    std::vector<double> y(data.begin(), data.end());
    // Only y matters to the expected limits of this Y axis; x just has to have the same length.
    std::vector<double> x(y.size(), 1.0);
    SgTestSeries series(x, y);
    axe.addSeries(&series);
    // A step of 0 in the table means that the axis keeps the scale it was created with.
    if (step != 0) {
        // A fixed step makes the major rounding independent of the axis length.
        auto *scale = new SgNumericScale();
        scale->setStep(step, step / 5);
        // The axis takes the scale over; the test does not delete it.
        axe.setScale(scale);
    }
    axe.setAdjustMode(flags, begin, end);
    double a = 0, b = 0;
    axe.limits(&a, &b);
    QCOMPARE(a, min);
    QCOMPARE(b, max);
    // The series lives on the stack, so it is detached with the keep flag set and must not be
    // deleted by the axis.
    axe.removeSeries(&series, true);
}

void TstSgAxe::newAxis()
{
    SgAxe plain("a", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    // Start values that differ from both expected limits show that limits() really writes its
    // results.
    double a = -1, b = -1;
    plain.limits(&a, &b);
    QCOMPARE(a, 0.0);
    QCOMPARE(b, 1.0);
    SgAxe inverted("b", SgAxe::X_AXE, SgAxe::HORIZONTAL, true);
    inverted.limits(&a, &b);
    QCOMPARE(a, 1.0);
    QCOMPARE(b, 0.0);
    QVERIFY(plain.inherits("SgAxe"));
    QVERIFY(plain.inherits("SgObject"));
    // Class names are compared with case, so the lower-case spelling must not match.
    QVERIFY(!plain.inherits("sgaxe"));
    QVERIFY(!plain.inherits("SgPointSeries"));
}

void TstSgAxe::setLimitsInverts()
{
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    // A first limit above the second makes the axis inverted, although it was created with false.
    // Setting limits by hand also ends automatic mode.
    axe.setLimits(10, 0);
    QVERIFY(axe.inv());
    QVERIFY(!axe.autoMode());
    double a = 0, b = 0;
    axe.limits(&a, &b);
    QCOMPARE(a, 10.0);
    QCOMPARE(b, 0.0);
}

void TstSgAxe::fixedStepsEqualToTheAutomaticOnes_data()
{
    QTest::addColumn<bool>("fixedFirst");
    QTest::newRow("automatic scale") << false;
    // The order of the chart state reader and the axis settings dialog.
    QTest::newRow("scale made fixed first") << true;
}

// Fixed steps that equal the automatic ones shown at that moment are still the scale's fixed
// steps: they stay when the limits change.
void TstSgAxe::fixedStepsEqualToTheAutomaticOnes()
{
    QFETCH(bool, fixedFirst);
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    axe.setLimits(0, 100);
    const double major = axe.scale()->majorStep(), minor = axe.scale()->minorStep();
    // Guards the comparisons below: a step of 0 would say nothing about fixed steps.
    QVERIFY(major > 0);
    // In this order setStep() receives values that the scale already holds as fixed. In the other
    // row the scale is still automatic, and setStep() itself has to end that mode even though the
    // numbers do not change.
    if (fixedFirst)
        axe.scale()->setAutoMode(false);
    axe.setStep(major, minor);
    // A range ten times as long exposes steps that still follow the limits.
    axe.setLimits(0, 1000);
    QVERIFY(!axe.scale()->autoMode());
    QCOMPARE(axe.scale()->majorStep(), major);
    QCOMPARE(axe.scale()->minorStep(), minor);
}

void TstSgAxe::logLimits()
{
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    SgTestSeries series({1, 2}, {3, 700});
    axe.addSeries(&series);
    QVERIFY(axe.setLog(true));
    double a = 0, b = 0;
    axe.limits(&a, &b);
    // On a log axis the limits go out to whole decades: 3 down to 1 and 700 up to 1000.
    QCOMPARE(a, 1.0);
    QCOMPARE(b, 1000.0);
    // Data reaching 0 switches the log flag off in automatic mode.
    SgTestSeries zero({1, 2}, {0, 5});
    axe.addSeries(&zero);
    axe.limits(&a, &b);
    QVERIFY(!axe.log());
    // In fixed mode the switch is refused.
    axe.setLimits(1, 10);
    // The limits 1 to 10 would suit a log axis; it is the attached series reaching 0 that blocks
    // the switch. Once that series is removed, the same call succeeds.
    QVERIFY(!axe.setLog(true));
    axe.removeSeries(&zero, true);
    QVERIFY(axe.setLog(true));
    axe.removeSeries(&series, true);
}

void TstSgAxe::alignment_data()
{
    QTest::addColumn<double>("ref1");
    QTest::addColumn<double>("ref2");
    QTest::addColumn<double>("own1");
    QTest::addColumn<double>("own2");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // The reference values 10 and 90 lie 80 apart and stand for 1000 and 2000, so one reference
    // unit is 12.5 own units. The reference limits 0 and 100 then give 1000 - 125 = 875 and 2000 +
    // 125 = 2125.
    QTest::newRow("10/90 to 1000/2000") << 10.0 << 90.0 << 1000.0 << 2000.0 << 875.0 << 2125.0;
    // Two equal reference values define no slope. adjustAxe() still returns true, and the limits
    // stay at 0 to 1.
    QTest::newRow("same reference values") << 50.0 << 50.0 << 1000.0 << 2000.0 << 0.0 << 1.0;
}

void TstSgAxe::alignment()
{
    QFETCH(double, ref1);
    QFETCH(double, ref2);
    QFETCH(double, own1);
    QFETCH(double, own2);
    QFETCH(double, min);
    QFETCH(double, max);
    SgAxe ref("r", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    ref.setLimits(0, 100);
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    QVERIFY(axe.adjustAxe(&ref, ref1, ref2, own1, own2));
    double a = 0, b = 0;
    axe.limits(&a, &b);
    QCOMPARE(a, min);
    QCOMPARE(b, max);
    // The follower realigns when the reference moves.
    if (ref1 != ref2) {
        // The slope of 12.5 stays: the begin is unchanged at 875 and the end becomes 875 + 200 *
        // 12.5 = 3375.
        ref.setLimits(0, 200);
        axe.limits(&a, &b);
        QVERIFY(qAbs(a - 875) < 1e-9);
        QVERIFY(qAbs(b - 3375) < 1e-9);
    }
}

void TstSgAxe::alignmentRefusesCycles()
{
    SgAxe a("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    SgAxe b("b", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    SgAxe c("c", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    QVERIFY(b.adjustAxe(&a, 0, 1, 0, 1));
    QVERIFY(c.adjustAxe(&b, 0, 1, 0, 1));
    // The dependency is followed through b, since c is aligned to b and b to a.
    QVERIFY(c.dependsOn(&a));
    // Aligning a to c would close the ring a, c, b, a, and realigning would have no end. An axis
    // aligned to itself is the shortest such ring. A refused call must leave no link behind, as
    // the last check shows.
    QVERIFY(!a.adjustAxe(&c, 0, 1, 0, 1));
    QVERIFY(!a.adjustAxe(&a, 0, 1, 0, 1));
    QVERIFY(!a.dependsOn(&c));
}

void TstSgAxe::syncFollowsWithOffset()
{
    SgAxe source("s", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    SgAxe follower("f", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    follower.setLimitsOffset(5);
    follower.setSyncAxe(&source);
    // Clears what the setup recorded, so that the final check sees only the effect of the source
    // moving.
    follower.clearChanges();
    source.setLimits(10, 20);
    double a = 0, b = 0;
    follower.limits(&a, &b);
    // The offset of 5 is added to both limits of the source, 10 and 20. Followed limits are not
    // recorded as changes of the follower.
    QCOMPARE(a, 15.0);
    QCOMPARE(b, 25.0);
    QVERIFY(!follower.hasChanges());
}

void TstSgAxe::styleSyncWritesNothing()
{
    SgAxe source("s", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    SgAxe follower("f", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    follower.setStyleSyncAxe(&source, false);
    follower.clearChanges();
    source.setShowMinor(true);
    source.setMajorSize(5, 1);
    source.setFormat("%1M");
    source.setTextSize(14, 6);
    QVERIFY(follower.showMinor());
    QCOMPARE(follower.scale()->format(), std::string("%1M"));
    // The copied style is visible on the follower, but only the source records it, so the follower
    // would not write out settings that it merely mirrors.
    QCOMPARE(follower.changeBits(), 0);
    QVERIFY(source.changeBits() & SgAxe::CH_MAJOR);
}

void TstSgAxe::removeSeriesKeep()
{
    auto *series = new SgTestSeries({1}, {2});
    {
        SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "", series, nullptr, true);
        QVERIFY(axe.hasSeries(series));
        QVERIFY(axe.removeSeries(series, true));
        // A second removal finds nothing and reports false.
        QVERIFY(!axe.removeSeries(series, true));
    }
    // Still alive after the owning axis went (ASan).
    QCOMPARE(series->direction(), 2);
    // After a removal with the keep flag the series belongs to the caller again.
    delete series;
}

void TstSgAxe::deletedSeriesLeavesAxis()
{
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    auto *series = new SgTestSeries({1, 2}, {10, 20});
    axe.addSeries(series);
    double a = 0, b = 0;
    axe.limits(&a, &b);
    QCOMPARE(b, 20.0);
    delete series;
    // The series takes itself off the axis when it is deleted; the test never calls
    // removeSeries().
    QVERIFY(axe.series().empty());
    axe.setAdjustMode(0, 0, 0);
    axe.limits(&a, &b);
    // Without data the upper limit is 1 again, as on a new axis.
    QCOMPARE(b, 1.0);
}

void TstSgAxe::deletedReferenceIsForgotten()
{
    SgAxe axe("a", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    {
        // Both axes die at the end of this block while the axis outside still has an alignment, a
        // limits link and a style link to them.
        SgAxe ref("r", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        SgAxe source("s", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        axe.adjustAxe(&ref, 0, 1, 0, 1);
        axe.setSyncAxe(&ref);
        axe.setStyleSyncAxe(&source, true);
    }
    // Log switches realign through the reference: it must be gone, not dangling (ASan).
    axe.setLimits(1, 10);
    QVERIFY(axe.setLog(true));
    // A cleared link must not be taken for a dependency on null.
    QVERIFY(!axe.dependsOn(nullptr));
    // The axis still needs a style that it can read and change after the style source has gone.
    QVERIFY(axe.majorStyle() != nullptr);
    axe.setShowMinor(true);
}

void TstSgAxe::changeText()
{
    SgAxe axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    axe.clearChanges();
    axe.setShowMinor(true);
    axe.setLimits(1000, 3456.789);
    axe.setFormat("%M \"m\"\\");
    axe.setTextDrawBounds(false);
    axe.majorStyle()->pen()->setWidth(0.25, 1);
    std::ostringstream out;
    axe.writeChanges(out);
    // Lines come in the writer's own order, not in call order: setFormat() was called before
    // setTextDrawBounds() but is written after it. False is written as nil, and quotes and
    // backslashes in strings are escaped. Changes to a nested object carry the whole path from the
    // axis.
    const std::string expected = "\ndepth:setShowMinor(true)\n"
                                 "depth:setLimits(1000, 3456.789)\n"
                                 "depth:setTextDrawBounds(nil)\n"
                                 "depth:setFormat(\"%M \\\"m\\\"\\\\\")\n"
                                 "depth:majorStyle():pen():setWidth(0.25, 1)\n";
    QCOMPARE(QString::fromStdString(out.str()), QString::fromStdString(expected));
}

QTEST_MAIN(TstSgAxe)
#include "tst_sgAxe.moc"
