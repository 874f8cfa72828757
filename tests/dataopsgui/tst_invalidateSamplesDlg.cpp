// "Invalidar amostras": the samples outside the limits, the checks and questions, the log and
// the one undo step; values and work units never change.
#include "invalidateSamplesDlg.h"

#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Adds a numeric curve with NA value -999.25 to the fixture's RUN1 group. The rows listed in
// invalid keep their value and lose their valid flag; the flags are set after the data, when those
// rows exist.
PdmSharedCurve invalidateTestCurve(ProjectTreeFixture *f, const QString &name, const QString &unit,
                                   const QVector<double> &values, const QList<int> &invalid = {})
{
    auto *raw = new PdmNumericCurve(name, f->dm);
    const PdmSharedCurve curve = projectTreeFixtureCurve(f->dm, f->run1, raw);
    raw->setUnit(Unit(unit));
    raw->setNaValue(true, -999.25);
    PdmNumericVector *vector = raw->dataHandle().data()->vector();
    vector->setData(values);
    for (int k : invalid)
        vector->setValid(k, false);
    return curve;
}

// Closes the log when it opens.
void invalidateTestCloseLog()
{
    // Must be called before okRequested, which does not return while the log is open. The zero
    // timer then runs in the log's event loop. Without a modal window at that moment it does
    // nothing, and a log opened later would stay open.
    QTimer::singleShot(0, []() {
        if (QWidget *modal = QApplication::activeModalWidget())
            static_cast<QDialog *>(modal)->accept();
    });
}

// The valid flag of each row, in row order. The NA value is not looked at, so an NA sample that
// was never flagged reads as true.
QList<bool> invalidateTestValid(const PdmSharedCurve &curve)
{
    QList<bool> valid;
    const PdmNumericVector *vector = pdmCast<PdmNumericCurve>(curve)->dataHandle().data()->vector();
    for (int row = 0; row < vector->size(); ++row)
        valid << vector->isValid(row);
    return valid;
}

} // namespace

class TestInvalidateSamplesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void outsideLimits_data();
    void outsideLimits();
    void refusals_data();
    void refusals();
    void unitsOfTheCurvesQuantity();
    void otherQuantities();
    void introFits();
    void invalidates();
    void nothingOutside();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
};

// The unit tables are loaded once for the whole run, since the limits in feet and the check of
// incompatible units depend on them. A failure here stops Qt Test from running the tests.
void TestInvalidateSamplesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestInvalidateSamplesDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    PdmuUndoManager::instance()->clear();
}

void TestInvalidateSamplesDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_f.reset();
}

// Rows are listed by position. The NA at row 3 is below any minimum used here, and 20 at row 4 is
// above the maximum in two of the rows, yet neither is reported: NA and already invalid samples
// are passed over.
void TestInvalidateSamplesDlg::outsideLimits_data()
{
    // The limits are variants because an empty one stands for a limit that is not given, which no
    // number could express.
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<QString>("message");
    // Values 1, 5, 10, NA, 20 (invalid) in metres.
    QTest::newRow("minimum only") << QVariant(4.0) << QVariant() << "" << QVector<int>{0} << "";
    // The comparison is strict: 5 is neither below nor above 5 and stays, while 1 and 10 are out.
    QTest::newRow("equal limits keep equal values") << QVariant(5.0) << QVariant(5.0) << "" << QVector<int>{0, 2}
                                                    << "";
    // 10 ft is 3.048 m and 20 ft is 6.096 m, so 5 m is inside and 1 m and 10 m are out. Taken as
    // metres, the limits would give rows 0 and 1 instead.
    QTest::newRow("limits in feet") << QVariant(10.0) << QVariant(20.0) << "ft" << QVector<int>{0, 2} << "";
    // Without limits nothing is selected and the reason comes back through the text argument.
    QTest::newRow("no limits") << QVariant() << QVariant() << "" << QVector<int>{}
                               << "Os limites de validação não estão definidos.";
}

void TestInvalidateSamplesDlg::outsideLimits()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(QString, unit);
    QFETCH(QVector<int>, positions);
    QFETCH(QString, message);
    const PdmSharedCurve curve = invalidateTestCurve(m_f.get(), QStringLiteral("X"), QStringLiteral("m"),
                                                     {1, 5, 10, -999.25, 20}, {4});
    const auto numeric = pdmCast<PdmNumericCurve>(curve);
    const QStringList before = pdmuSnapshot(m_f->dm, curve);
    QString text;
    // A static function that works on the vector and the limits alone, so no dialog is opened
    // here. The empty variants become nullopt on the way in.
    QCOMPARE(InvalidateSamplesDlg::samplesOutsideLimits(
                 numeric->dataHandle().data()->vector(), numeric->unit(), true, -999.25,
                 min.isValid() ? std::optional<double>(min.toDouble()) : std::nullopt,
                 max.isValid() ? std::optional<double>(max.toDouble()) : std::nullopt, unit, &text),
             positions);
    QCOMPARE(text, message);
    // Values, units and work units untouched.
    QCOMPARE(pdmuSnapshot(m_f->dm, curve), before);
}

void TestInvalidateSamplesDlg::refusals_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    // A minimum of one space counts as not filled in.
    QTest::newRow("none") << " " << "" << "m" << "Aviso|Nenhum limite de validação está definido.";
    // The comma is a decimal sign, so this is 4.5 against 5 and the limits are in the wrong order.
    QTest::newRow("max below min") << "5" << "4,5" << "m" << "Aviso|Valor mínimo deve ser menor que máximo.";
    QTest::newRow("other quantity") << "1" << "" << "s"
                                    << "Aviso|A unidade \"s\", definida para os limites de validação, é incompatível "
                                       "com a unidade das curvas selecionadas.";
}

void TestInvalidateSamplesDlg::refusals()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    const PdmSharedCurve curve = invalidateTestCurve(m_f.get(), QStringLiteral("X"), QStringLiteral("m"), {1, 2});
    InvalidateSamplesDlg dlg({curve});
    // isHidden and not isVisible, since the dialog is never shown and a child of an unshown window
    // is not visible in any case.
    QVERIFY(!dlg.unitCombo()->isHidden());
    dlg.newRadio()->setChecked(true);
    dlg.minEdit()->setText(min);
    dlg.maxEdit()->setText(max);
    dlg.unitCombo()->setEditText(unit);
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList{shown});
    // Rejected is also the value a QDialog starts with, so this says that the refusal did not
    // accept the dialog.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// Curves in different units of one quantity share one list of units. It offers metres and feet,
// leaves out seconds, and starts with no unit chosen.
void TestInvalidateSamplesDlg::unitsOfTheCurvesQuantity()
{
    const PdmSharedCurve metres = invalidateTestCurve(m_f.get(), QStringLiteral("X"), QStringLiteral("m"), {1});
    const PdmSharedCurve feet = invalidateTestCurve(m_f.get(), QStringLiteral("Y"), QStringLiteral("ft"), {1});
    InvalidateSamplesDlg dlg({metres, feet});
    QStringList items;
    for (int i = 0; i < dlg.unitCombo()->count(); ++i)
        items << dlg.unitCombo()->itemText(i);
    QVERIFY2(items.contains(QStringLiteral("m")) && items.contains(QStringLiteral("ft")), qPrintable(items.join(',')));
    QVERIFY(!items.contains(QStringLiteral("s")));
    QVERIFY(dlg.unitCombo()->currentText().isEmpty());
}

void TestInvalidateSamplesDlg::otherQuantities()
{
    const PdmSharedCurve metres = invalidateTestCurve(m_f.get(), QStringLiteral("X"), QStringLiteral("m"), {1});
    const PdmSharedCurve seconds = invalidateTestCurve(m_f.get(), QStringLiteral("T"), QStringLiteral("s"), {1});
    InvalidateSamplesDlg dlg({metres, seconds});
    QVERIFY(dlg.unitCombo()->isHidden());
    // The answer No is set up first because the question is asked while the radio button is being
    // checked, inside setChecked.
    m_dialogs->yes_ = {false};
    dlg.newRadio()->setChecked(true);
    QCOMPARE(m_dialogs->keys, QStringList{"INVALIDATESAMPLESDLG_ENABLENEWLIMITGRB"});
    // After No the choice falls back to the predefined limits and the fields for new ones stay
    // disabled.
    QVERIFY(dlg.predefinedRadio()->isChecked());
    QVERIFY(!dlg.findChild<QWidget *>("newLimitGrb")->isEnabled());
}

// At its first size the dialog shows its whole introduction.
void TestInvalidateSamplesDlg::introFits()
{
    const PdmSharedCurve curve = invalidateTestCurve(m_f.get(), QStringLiteral("X"), QStringLiteral("m"), {1});
    InvalidateSamplesDlg dlg({curve});
    dlg.show();
    // The label has its real width and height once the window is laid out and exposed; before that
    // the comparison would measure nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *intro = dlg.findChild<QLabel *>("label_2");
    QVERIFY(intro->height() >= intro->heightForWidth(intro->width()));
}

// Two curves in different units are checked against one pair of limits in metres. In A, 1 and 10
// are outside 2 to 8, 5 is inside, and the NA keeps its valid flag. The change is then undone and
// redone against snapshots of the group.
void TestInvalidateSamplesDlg::invalidates()
{
    const PdmSharedCurve gr = invalidateTestCurve(m_f.get(), QStringLiteral("A"), QStringLiteral("m"),
                                                  {1, 5, 10, -999.25});
    const PdmSharedCurve dt = invalidateTestCurve(m_f.get(), QStringLiteral("B"), QStringLiteral("ft"), {3, 30});
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->run1);
    InvalidateSamplesDlg dlg({gr, dt});
    dlg.newRadio()->setChecked(true);
    dlg.minEdit()->setText(QStringLiteral("2"));
    dlg.maxEdit()->setText(QStringLiteral("8"));
    dlg.unitCombo()->setEditText(QStringLiteral("m"));
    invalidateTestCloseLog();
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(invalidateTestValid(gr), (QList<bool>{false, true, false, true}));
    // 3 ft is 0.91 m, 30 ft is 9.1 m.
    QCOMPARE(invalidateTestValid(dt), (QList<bool>{false, false}));
    // The counts leave out the NA of A, which gives 2 and 2 and a total of 4.
    QCOMPARE(dlg.logText(), QStringLiteral("Curva A\n  Amostras invalidadas: 2\n\nCurva B\n  Amostras invalidadas: 2\n\n"
                                           "Total de amostras invalidadas: 4"));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Both curves go into one step, named after the first with "e outras" for the rest.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Invalidação de amostras: W1::RUN1::A e outras"));
    const QStringList after = pdmuSnapshot(m_f->dm, m_f->run1);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->run1), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->run1), after);
}

// The log opens even when nothing is invalidated, so its closing must still be queued. No step is
// pushed, which keeps an empty entry out of the undo list. The maximum is left blank: one limit is
// enough.
void TestInvalidateSamplesDlg::nothingOutside()
{
    const PdmSharedCurve gr = invalidateTestCurve(m_f.get(), QStringLiteral("A"), QStringLiteral("m"), {1, 5});
    InvalidateSamplesDlg dlg({gr});
    dlg.newRadio()->setChecked(true);
    dlg.minEdit()->setText(QStringLiteral("0"));
    dlg.unitCombo()->setEditText(QStringLiteral("m"));
    invalidateTestCloseLog();
    dlg.okRequested();
    QCOMPARE(dlg.logText(), QStringLiteral("Curva A\n  Amostras invalidadas: 0\n\nTotal de amostras invalidadas: 0"));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

QTEST_MAIN(TestInvalidateSamplesDlg)
#include "tst_invalidateSamplesDlg.moc"
