/*
 * Fills a unit menu from a curve's style and checks the actions that end up in the QMenu, then
 * triggers one of them and reads the style back. The first test runs a curve unit with and without
 * a semantic, and one unit that yields no entries. The second follows a choice into the style and
 * asks at which level it was stored. Units are set up once, before either test.
 */
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmStyleObject.h"
#include "pdmStyleUnitMenu.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class TestPdmStyleUnitMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    void offersTheCurveUnits_data();
    void offersTheCurveUnits();
    void choiceWritesTheContextOnly();
};

void TestPdmStyleUnitMenu::offersTheCurveUnits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("withSemantic");
    QTest::addColumn<bool>("empty");
    QTest::newRow("metres with a semantic in feet") << "m" << true << false;
    QTest::newRow("metres without semantic") << "m" << false << false;
    QTest::newRow("unknown unit") << "xyzzy" << false << true;
}

void TestPdmStyleUnitMenu::offersTheCurveUnits()
{
    QFETCH(QString, unit);
    QFETCH(bool, withSemantic);
    QFETCH(bool, empty);
    PdmDataManager dm;
    const auto curve = dm.createShared(new PdmNumericCurve(QStringLiteral("DEPT"), PdmId()));
    curve->setUnit(Unit(unit));
    if (withSemantic) {
        auto *raw = new PdmSemantic(QStringLiteral("Prof"), 2, QStringLiteral("prof"), false, false, 1, PdmId());
        raw->setUnitCategory(QStringLiteral("m"));
        raw->setDefaultUnit(Unit(QStringLiteral("ft")));
        curve->setSemantic(dm.addSemantic(raw));
    }
    PdmStyleObject<PdmCurve> style(curve, QStringLiteral("TRACK"), QString(), nullptr, 1, false);
    QMenu menu;
    PdmStyleUnitMenu units(&menu);
    QVERIFY(units.isEmpty());
    units.setCurveStyle(&style, 0);
    QCOMPARE(units.isEmpty(), empty);
    // With nothing to offer the menu has no actions, and calling first() on an empty list is not
    // allowed, so this row ends here.
    if (empty)
        return;
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.first()->text(), QStringLiteral("m"));
    QVERIFY(actions.first()->isChecked());
    // The curve's own unit comes first. With the semantic its default unit ft follows directly, so
    // index 1 is an entry; without it, index 1 is the separator.
    QCOMPARE(actions.at(1)->isSeparator(), !withSemantic);
    if (withSemantic)
        QCOMPARE(actions.at(1)->text(), QStringLiteral("ft"));
}

void TestPdmStyleUnitMenu::choiceWritesTheContextOnly()
{
    PdmDataManager dm;
    const auto curve = dm.createShared(new PdmNumericCurve(QStringLiteral("DEPT"), PdmId()));
    curve->setUnit(Unit(QStringLiteral("m")));
    PdmStyleObject<PdmCurve> style(curve, QStringLiteral("TRACK"), QString(), nullptr, 1, false);
    QMenu menu;
    PdmStyleUnitMenu units(&menu);
    units.setCurveStyle(&style, 0);
    // This curve has no semantic, so ft has to be found by its text further down the menu.
    QAction *feet = nullptr;
    for (QAction *action : menu.actions())
        if (action->text() == QLatin1String("ft"))
            feet = action;
    QVERIFY(feet);
    feet->trigger();
    // An out parameter: it receives the level at which the value was found, here that of the style
    // built for TRACK.
    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::WorkUnit, &level, 0).toString(), QStringLiteral("ft"));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    // The curve's own style holds nothing.
    PdmStyleObject<PdmCurve> own(curve, QString(), QString(), nullptr, 1, false);
    own.indexedAttributeValue(PdmStyle::WorkUnit, &level, 0);
    QVERIFY(level != int(PdmStyle::ObjectLevel));
    // Filled again, the chosen unit is the selected one.
    units.setCurveStyle(&style, 0);
    // The action checked after refilling has to be ft, although the curve's own unit is still m.
    for (QAction *action : menu.actions())
        if (action->isChecked())
            QCOMPARE(action->text(), QStringLiteral("ft"));
}

QTEST_MAIN(TestPdmStyleUnitMenu)
#include "tst_pdmStyleUnitMenu.moc"
