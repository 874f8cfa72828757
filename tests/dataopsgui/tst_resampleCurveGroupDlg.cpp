// "Reamostrar": the regular index, the resampling of values, the checks of the fields and the
// new groups with undo and redo.
#include "resampleCurveGroupDlg.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmxuOpsFixture.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A group R of W1 at the depths with GR (gAPI, NA -999.25), LITO (lithology codes with their
// mapping) and FACIES.
PdmSharedCurveGroup resampleTestGroup(ProjectTreeFixture *f, const QString &name, const QVector<double> &depths,
                                      const QVector<double> &gr, const QList<int> &invalid = {})
{
    // depths and gr are read by position and must have the same length. The entries of invalid are
    // positions in gr, not depths.
    PdmDataManager *dm = f->dm;
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(dm, f->w1, name, PdmIndex::NumericKind, 0, -1, 1);
    group->index().staticCast<PdmNumericIndex>()->dataVector()->setData(depths);
    auto *raw = new PdmNumericCurve(QStringLiteral("GR"), dm);
    projectTreeFixtureCurve(dm, group, raw);
    raw->setUnit(Unit(QStringLiteral("gAPI")));
    PdmNumericVector *vector = raw->dataHandle().data()->vector();
    vector->setData(gr);
    // Only the flag changes here: the number stays in the vector, so a reader that ignores the
    // flag would take it for a real sample.
    for (int k : invalid)
        vector->setValid(k, false);
    raw->setNaValue(true, -999.25);
    auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), dm);
    pdmxuOpsMakeLithologyCodes(projectTreeFixtureCurve(dm, group, codes), pdmxuOpsLithologySemantic(dm));
    QVector<double> values;
    for (int k = 0; k < depths.size(); ++k)
        values << double(k + 1);
    // Codes count from 1 by position, whatever the depths are. With depths 3, 2, 1 the code at
    // depth 1 is therefore 3, which tells a group read in reverse from one read in order.
    codes->dataHandle().data()->vector()->setData(values);
    auto *text = new PdmTextCurve(QStringLiteral("FACIES"), dm);
    projectTreeFixtureCurve(dm, group, text);
    QVector<QString> texts;
    for (int k = 0; k < depths.size(); ++k)
        texts << QStringLiteral("F%1").arg(k);
    // Texts count from F0 by position, so F1 sits beside code 2.
    text->dataHandle().data()->vector()->setData(texts);
    return group;
}

// Returns the first group of that name in the well, or a null pointer if there is none. Callers
// check the result before using it.
PdmSharedCurveGroup resampleTestFind(const PdmSharedWell &well, const QString &name)
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (handle.data() && handle.data()->name() == name)
            return handle.data();
    }
    return PdmSharedCurveGroup();
}

} // namespace

// init() and cleanup() run around every data row, so a row sees neither the groups nor the undo
// commands of the row before it.
class TestResampleCurveGroupDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void regularIndex_data();
    void regularIndex();
    void resampleValues_data();
    void resampleValues();
    void validation_data();
    void validation();
    void resamples_data();
    void resamples();
    void unsortedIndexRefused();
    void matchesIndependentInterpolation();

private:
    // Owns the project the tests work on: the data manager dm, the well w1 and the group run1 are
    // reached through it.
    std::unique_ptr<ProjectTreeFixture> m_f;
    // Answers the dialogs' messages without a user and records them: messages in shown, questions
    // in asked and the keys of the questions in keys. Texts are stored as title, bar, message.
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
};

// Runs once before the first test, because the curves and attributes built later take units such
// as gAPI and m.
void TestResampleCurveGroupDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestResampleCurveGroupDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    // The undo manager is a single instance shared by all the tests. Starting empty lets a test
    // compare the command count with an exact number.
    PdmuUndoManager::instance()->clear();
}

void TestResampleCurveGroupDlg::cleanup()
{
    // Undo commands go first, while the project they act on still exists. The project itself is
    // released last.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_f.reset();
}

void TestResampleCurveGroupDlg::regularIndex_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("last");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("reaches the last") << 99.5 << 0.5 << 102.0 << QVector<double>{99.5, 100, 100.5, 101, 101.5, 102};
    // 99.5 + 3 x 0.75 = 101.75 is still short of 102, so one more value, 102.5, is added to cover
    // the last depth.
    QTest::newRow("one past the last") << 99.5 << 0.75 << 102.0 << QVector<double>{99.5, 100.25, 101, 101.75, 102.5};
    // The start alone lies before the last depth, and one step gives 102.4, already past it.
    QTest::newRow("two values at least") << 101.9 << 0.5 << 102.0 << QVector<double>{101.9, 102.4};
    // 1001 / 0.0001 is 10,010,000 steps, just over the limit. An empty vector is how the refusal
    // is returned.
    QTest::newRow("more than 10^7 rows refused") << 0.0 << 1e-4 << 1001.0 << QVector<double>();
    // 1e300 / 1e-300 overflows a double to infinity, so the limit has to be tested before the
    // count becomes an integer.
    QTest::newRow("runaway count refused") << -1e300 << 1e-300 << 1.0 << QVector<double>();
}

void TestResampleCurveGroupDlg::regularIndex()
{
    QFETCH(double, start);
    QFETCH(double, spacing);
    QFETCH(double, last);
    QFETCH(QVector<double>, values);
    const QVector<double> got = ResampleCurveGroupDlg::regularIndex(start, spacing, last);
    QCOMPARE(got.size(), values.size());
    // Sums such as 101.9 + 0.5 have no exact binary form, hence a tolerance instead of equality.
    for (int k = 0; k < got.size(); ++k)
        QVERIFY(std::fabs(got.at(k) - values.at(k)) < 1e-12);
}

void TestResampleCurveGroupDlg::resampleValues_data()
{
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<bool>("step");
    QTest::addColumn<QVector<double>>("expected");
    // Samples at 1, 2, 3; targets 0.5 (before), 1.5, 2, 2.5, 4 (after). An invalid sample is
    // never interpolated and gives no value at its own depth.
    QTest::newRow("linear, extrapolated") << QVector<double>{10, 20, 40} << QList<int>{} << false
                                          << QVector<double>{5, 15, 20, 30, 60};
    // The invalid sample is the 20 at depth 2. Targets 0.5, 1.5, 2.5 and 4 each have it as one of
    // their two samples and take the value of the other one flat, 10 or 40, with no slope. Target
    // 2 falls right on it and gets the no-value number.
    QTest::newRow("invalid neighbour replaced") << QVector<double>{10, 20, 40} << QList<int>{1} << false
                                                << QVector<double>{10, 10, -99999, 40, 40};
    // With depths 1 and 2 both invalid, targets 0.5 and 1.5 have no valid sample on either side
    // and get the no-value number. Targets 2.5 and 4 still take 40 from depth 3.
    QTest::newRow("two invalid neighbours") << QVector<double>{10, 20, 40} << QList<int>{0, 1} << false
                                            << QVector<double>{-99999, -99999, -99999, 40, 40};
    // Codes are not averaged: 1.5 keeps code 1 and 2.5 keeps code 2. Outside the samples the
    // nearest end code is held, 1 before and 3 after.
    QTest::newRow("lithology step") << QVector<double>{1, 2, 3} << QList<int>{} << true
                                    << QVector<double>{1, 1, 2, 2, 3};
}

void TestResampleCurveGroupDlg::resampleValues()
{
    QFETCH(QVector<double>, y);
    QFETCH(QList<int>, invalid);
    QFETCH(bool, step);
    QFETCH(QVector<double>, expected);
    // A set bit means invalid, the opposite sense of setValid() on a curve's vector.
    QBitArray marks(y.size());
    for (int k : invalid)
        marks.setBit(k);
    // The no-value number is an argument, so the result marks gaps with whatever the caller
    // passes, here -99999.
    QCOMPARE(ResampleCurveGroupDlg::resampleValues({1, 2, 3}, y, marks, -99999, {0.5, 1.5, 2, 2.5, 4}, step),
             expected);
}

void TestResampleCurveGroupDlg::validation_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("asked");
    // Both missing fields are reported in a single message, one per line.
    QTest::newRow("both empty") << "" << "" << false
                                << "Campos obrigatórios não preenchidos:\n   Início (do índice)\n   Espaçamento\n" << "";
    QTest::newRow("spacing zero") << "1000" << "0" << false << "O espaçamento deve ser maior que zero." << "";
    // Text that is not a number gets the same message as zero.
    QTest::newRow("spacing no number") << "1000" << "abc" << false << "O espaçamento deve ser maior que zero." << "";
    // The start must be strictly below the last depth: 2000 against 2000 is refused, and the
    // message names the group and its last value.
    QTest::newRow("start at the last") << "2000" << "0.5" << false
                                       << "O valor inicial do novo índice deve ser menor que o valor final do índice "
                                          "de cada grupo de curvas selecionado para reamostragem.\nO valor final do "
                                          "índice do grupo de curvas RUN1 é 2000."
                                       << "";
    QTest::newRow("decimal comma") << "1000" << "0,25" << true << "" << "";
    // The index of RUN1 starts at 1000, so the gap is 2.5 / 0.5 = 5 spacings, and five leading
    // values raise no question.
    QTest::newRow("five leading values") << "997,5" << "0.5" << true << "" << "";
    // The gap is 2.6 / 0.5 = 5.2 spacings, rounded up to 6 in the question. The row is still valid
    // because the recorded question is answered with yes.
    QTest::newRow("a gap of 5.2 spacings asks") << "997.4" << "0.5" << true << ""
                                                << "Aviso|A partir do valor inicial e do espaçamento definidos para o "
                                                   "novo índice, até 6 extrapolações serão executadas em um mesmo "
                                                   "grupo de curvas até que o valor inicial do índice original seja "
                                                   "encontrado.\nDeseja prosseguir?";
    // 2000 / 0.0001 is 20,000,000 steps. The gap before 1000 is far over five spacings too, but no
    // question is expected: the size refusal wins.
    QTest::newRow("more than 10^7 rows") << "0" << "0.0001" << false
                                         << "O novo índice do grupo de curvas RUN1 teria mais de 10000000 valores. "
                                            "Aumente o espaçamento."
                                         << "";
}

void TestResampleCurveGroupDlg::validation()
{
    QFETCH(QString, start);
    QFETCH(QString, spacing);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    QFETCH(QString, asked);
    ResampleCurveGroupDlg dlg(m_f->dm, {m_f->run1});
    dlg.startEdit()->setText(start);
    dlg.spacingEdit()->setText(spacing);
    QString text;
    // validateFields() returns the verdict and writes the refusal into text, which stays empty for
    // valid fields even when a question was asked.
    QCOMPARE(dlg.validateFields(text), valid);
    QCOMPARE(text, message);
    QCOMPARE(m_dialogs->asked, asked.isEmpty() ? QStringList() : QStringList{asked});
    if (!asked.isEmpty())
        QCOMPARE(m_dialogs->keys, QStringList{"RESAMPLECURVEGROUPDLG_VALIDATEFIELDS"});
}

void TestResampleCurveGroupDlg::resamples_data()
{
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<bool>("texts");
    QTest::newRow("increasing") << QVector<double>{1, 2, 3} << true;
    QTest::newRow("decreasing read in reverse") << QVector<double>{3, 2, 1} << true;
    QTest::newRow("without texts") << QVector<double>{1, 2, 3} << false;
}

void TestResampleCurveGroupDlg::resamples()
{
    QFETCH(QVector<double>, depths);
    QFETCH(bool, texts);
    const bool reversed = depths.first() > depths.last();
    // GR at 2 is flagged invalid: it never comes back valid.
    const QVector<double> gr = reversed ? QVector<double>{40, 20, 10} : QVector<double>{10, 20, 40};
    // Position 1 is depth 2 in both orders, and gr is turned round with the depths. GR is thus the
    // same function of depth in every row, and one expected result serves all.
    const PdmSharedCurveGroup group = resampleTestGroup(m_f.get(), QStringLiteral("R"), depths, gr, {1});
    // Takes the default name for the new group, so the dialog has to fall back on the suffix _2.
    resampleTestGroup(m_f.get(), QStringLiteral("R_reamostrado"), {1, 2}, {1, 2});
    const PdmSharedAttributeGroup attributes = m_f->dm->createShared(new PdmAttributeGroup(QStringLiteral("A")));
    attributes->addAttribute(m_f->dm->createShared(new PdmAttribute(QStringLiteral("KB"), 25.0, Unit(QStringLiteral("m")))));
    group->setAttributeGroup(PdmAttributeGroupHandle(attributes));
    // Taken once the setup is complete, so that undo is compared with the well as the dialog found
    // it.
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    ResampleCurveGroupDlg dlg(m_f->dm, {group});
    // The dialog is not shown in this test, so isVisible() would be false. isVisibleTo() tells
    // whether the box would appear along with the dialog.
    QVERIFY(dlg.textCurvesCheck()->isVisibleTo(&dlg));
    QVERIFY(dlg.textCurvesCheck()->isChecked());
    dlg.textCurvesCheck()->setChecked(texts);
    dlg.startEdit()->setText(QStringLiteral("0,5"));
    dlg.spacingEdit()->setText(QStringLiteral("1"));
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const PdmSharedCurveGroup made = resampleTestFind(m_f->w1, QStringLiteral("R_reamostrado_2"));
    QVERIFY(made);
    // 2.5 is short of the last depth 3, so 3.5 is added. The new index increases even when the
    // source one decreases.
    QCOMPARE(made->index().staticCast<PdmNumericIndex>()->dataVector()->data(), (QVector<double>{0.5, 1.5, 2.5, 3.5}));
    // The new group has copies of the group's attributes in an attribute group of its own.
    const PdmSharedAttributeGroup copied = made->attributeGroup().data();
    // A different object is required: sharing the group would let an edit of the new curves'
    // attributes change the source group too.
    QVERIFY(copied && copied != attributes);
    QCOMPARE(copied->name(), QStringLiteral("Grupo de Atributos"));
    QCOMPARE(copied->attribute(QStringLiteral("KB"))->value().toDouble(), 25.0);
    // A missing or non-numeric curve gives an empty vector, so the comparison fails with a message
    // instead of reading a null pointer.
    const auto values = [&](const QString &name) {
        auto curve = pdmCast<PdmNumericCurve>(made->curve(name));
        return curve ? curve->dataHandle().data()->vector()->data() : QVector<double>();
    };
    // Depth 2 is invalid, so 0.5 and 1.5 take the 10 of depth 1, while 2.5 and 3.5 take the 40 of
    // depth 3.
    QCOMPARE(values(QStringLiteral("GR")), (QVector<double>{10, 10, 40, 40}));
    // Reversed, depths 1, 2, 3 hold codes 3, 2, 1. Target 1.5 keeps code 3 from depth 1, and 2.5
    // keeps code 2 from depth 2.
    QCOMPARE(values(QStringLiteral("LITO")), reversed ? (QVector<double>{3, 3, 2, 1}) : (QVector<double>{1, 1, 2, 3}));
    QVERIFY(pdmxuOpsHasMapping(made->curve(QStringLiteral("LITO"))));
    const auto facies = made->curve(QStringLiteral("FACIES")).dynamicCast<PdmTextCurve>();
    // The text curve exists only if the box was checked. Its texts do not follow the rule of the
    // codes: at 1.5, halfway between two samples, the text comes from depth 2, whereas LITO takes
    // its code from depth 1.
    QCOMPARE(bool(facies), texts);
    if (facies)
        QCOMPARE(facies->dataHandle().data()->vector()->data(),
                 reversed ? (QVector<QString>{"F2", "F1", "F0", "F0"}) : (QVector<QString>{"F0", "F1", "F2", "F2"}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Curves, index and attributes of the new group make up one command, so a single undo removes
    // them together.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Reamostragem: W1::R"));
    // Must be read before the undo, since redo has to bring back exactly this state.
    const QStringList after = pdmuSnapshot(m_f->dm, m_f->w1);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), after);
}

void TestResampleCurveGroupDlg::unsortedIndexRefused()
{
    // 1, 3, 2 neither increases nor decreases throughout, so no pair of neighbours brackets a
    // depth reliably.
    const PdmSharedCurveGroup group = resampleTestGroup(m_f.get(), QStringLiteral("R"), {1, 3, 2}, {10, 20, 30});
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    ResampleCurveGroupDlg dlg(m_f->dm, {group});
    dlg.startEdit()->setText(QStringLiteral("1"));
    dlg.spacingEdit()->setText(QStringLiteral("1"));
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown,
             QStringList{"Erro|O índice do(s) grupo(s) de curvas R não está ordenado: não foi(ram) reamostrado(s)."});
    // The refusal leaves no trace: no command to undo and a well identical to the snapshot.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
}

// A group sampled every 0.1524 m resampled to 0.5 m: each value is the line through the two
// bracketing samples (found by a binary search here), lithology codes the sample above.
void TestResampleCurveGroupDlg::matchesIndependentInterpolation()
{
    QVector<double> depths;
    QVector<double> gr;
    for (int k = 0; k < 2000; ++k) {
        depths << 1000.0 + 0.1524 * k;
        gr << 75.0 + 40.0 * std::sin(0.037 * k);
    }
    const PdmSharedCurveGroup group = resampleTestGroup(m_f.get(), QStringLiteral("LAS"), depths, gr);
    ResampleCurveGroupDlg dlg(m_f->dm, {group});
    dlg.startEdit()->setText(QStringLiteral("1000"));
    dlg.spacingEdit()->setText(QStringLiteral("0.5"));
    dlg.okRequested();
    const PdmSharedCurveGroup made = resampleTestFind(m_f->w1, QStringLiteral("LAS_reamostrado"));
    QVERIFY(made);
    const QVector<double> targets = made->index().staticCast<PdmNumericIndex>()->dataVector()->data();
    // The last sample is at 1000 + 0.1524 x 1999 = 1304.6476, which is 609.3 spacings from the
    // start. That takes 610 steps, so 611 values ending at 1305.
    QCOMPARE(targets.size(), 611);
    const QVector<double> got =
        pdmCast<PdmNumericCurve>(made->curve(QStringLiteral("GR")))->dataHandle().data()->vector()->data();
    const QVector<double> codes =
        pdmCast<PdmNumericCurve>(made->curve(QStringLiteral("LITO")))->dataHandle().data()->vector()->data();
    for (int t = 0; t < targets.size(); ++t) {
        const double x = targets.at(t);
        QCOMPARE(x, 1000.0 + 0.5 * t);
        // The clamp keeps upper and upper - 1 inside the vector. Target 1000 finds position 0 and
        // is moved to 1, while 1305 finds 2000 and is moved to 1999, so the last value extends the
        // line of the last two samples.
        const int upper = std::clamp(int(std::lower_bound(depths.cbegin(), depths.cend(), x) - depths.cbegin()), 1,
                                     int(depths.size()) - 1);
        // Target 1000.5 lies between sample 3 at 1000.4572 and sample 4 at 1000.6096, so it takes
        // about 0.28 of the step between their values.
        const double expected = gr.at(upper - 1)
                                + (gr.at(upper) - gr.at(upper - 1)) * (x - depths.at(upper - 1))
                                      / (depths.at(upper) - depths.at(upper - 1));
        // The position of the target is the failure message, since the loop makes over six hundred
        // checks on the same line.
        QVERIFY2(std::fabs(got.at(t) - expected) < 1e-9, qPrintable(QString::number(t)));
        // Codes 1, 2, ...: the last sample at or before the depth.
        const int above = int(std::upper_bound(depths.cbegin(), depths.cend(), x) - depths.cbegin()) - 1;
        // The code is the position plus one: target 1000.5 has sample 3 above it and expects code
        // 4.
        QCOMPARE(codes.at(t), double(std::min(above, int(depths.size()) - 1) + 1));
    }
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it.
QTEST_MAIN(TestResampleCurveGroupDlg)
#include "tst_resampleCurveGroupDlg.moc"
