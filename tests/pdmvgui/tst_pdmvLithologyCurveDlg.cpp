// The choice between the lithology curves of a well: the form, one entry per candidate with its
// group, and what the caller reads back (names and identity) after "Ok".
#include "pdmvColumnFixture.h"

#include "pdmCurve.h"
#include "pdmvLithologyCurveDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

// Builds the dialog straight from a list of shared curves and drives it through its combo and
// buttons, without exec() or a running event loop. Every test makes its own dialog, so the unit
// set-up done once before them is the one thing they have in common. Two of the three candidates
// bear the same name, which is why the choice is checked by group name and curve id as well as by
// curve name.
class TstPdmvLithologyCurveDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void chosenEntry_data();
    void chosenEntry();
    void emptyList();
};

void TstPdmvLithologyCurveDlg::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // without units.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmvLithologyCurveDlg::form()
{
    // Names, titles and button texts don't depend on the candidates, so an empty list will do.
    PdmvLithologyCurveDlg dialog({});
    QCOMPARE(dialog.objectName(), QStringLiteral("pdmvLithologyCurveDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Seleção de Curva de Litologia"));
    // QVERIFY returns from the test on a null pointer, so it has to stand before group is
    // dereferenced.
    const auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Selecione a Curva de Litologia"));
    QCOMPARE(dialog.combo()->objectName(), QStringLiteral("lithologyCmb"));
    QCOMPARE(dialog.combo()->parentWidget(), group);
    QCOMPARE(dialog.okButton()->objectName(), QStringLiteral("okBtn"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(dialog.cancelButton()->objectName(), QStringLiteral("cancelBtn"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancelar"));
}

void TstPdmvLithologyCurveDlg::chosenEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("group");
    // entry is a combo row, with -1 for leaving the combo alone, while curve is an index into the
    // curves list that chosenEntry() builds.
    QTest::addColumn<int>("curve");
    // Two curves named LITO in two groups, then LITO2 in the first group.
    QTest::newRow("untouched is the first") << -1 << true << QStringLiteral("LITO_A") << 0;
    QTest::newRow("same name, other group") << 1 << true << QStringLiteral("LITO_B") << 1;
    QTest::newRow("third") << 2 << true << QStringLiteral("LITO_A") << 2;
    // Cancel doesn't reset what is read back: entry 1 still gives LITO_B, so a caller has to look
    // at result() first.
    QTest::newRow("cancel") << 1 << false << QStringLiteral("LITO_B") << 1;
}

void TstPdmvLithologyCurveDlg::chosenEntry()
{
    QFETCH(int, entry);
    QFETCH(bool, ok);
    QFETCH(QString, group);
    QFETCH(int, curve);
    PdmvColumnWell w;
    const PdmSharedCurveGroup a = w.intervalGroup(QStringLiteral("LITO_A"), {100, 110}, {110, 120});
    const PdmSharedCurveGroup b = w.intervalGroup(QStringLiteral("LITO_B"), {100, 110}, {110, 120});
    const QList<PdmSharedCurve> curves{
        w.numericCurve(a, QStringLiteral("LITO"), QStringLiteral("LithologyInternalCode"), {3, 5}),
        w.numericCurve(b, QStringLiteral("LITO"), QStringLiteral("LithologyInternalCode"), {5, 3}),
        w.numericCurve(a, QStringLiteral("LITO2"), QStringLiteral("LithologyInternalCode"), {1, 2})};
    PdmvLithologyCurveDlg dialog(curves);
    QCOMPARE(dialog.combo()->count(), 3);
    QCOMPARE(dialog.combo()->itemText(0), QStringLiteral("LITO"));
    QCOMPARE(dialog.combo()->itemText(1), QStringLiteral("LITO"));
    // Entries 0 and 1 both read LITO; the group kept under Qt::UserRole tells them apart.
    QCOMPARE(dialog.combo()->itemData(1, Qt::UserRole).toString(), QStringLiteral("LITO_B"));
    if (entry >= 0)
        dialog.combo()->setCurrentIndex(entry);
    (ok ? dialog.okButton() : dialog.cancelButton())->click();
    QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.selectedCurveName(), curves.at(curve)->name());
    QCOMPARE(dialog.selectedGroupName(), group);
    QCOMPARE(dialog.chosenCurveId(), curves.at(curve)->id());
}

void TstPdmvLithologyCurveDlg::emptyList()
{
    // A null curve in the list gives no entry, so the combo stays empty and both names read back
    // empty.
    PdmvLithologyCurveDlg dialog({PdmSharedCurve()});
    QCOMPARE(dialog.combo()->count(), 0);
    QVERIFY(dialog.selectedCurveName().isEmpty());
    QVERIFY(dialog.selectedGroupName().isEmpty());
}

QTEST_MAIN(TstPdmvLithologyCurveDlg)
#include "tst_pdmvLithologyCurveDlg.moc"
