// "Unir duas curvas": the two-way merge, the order of the indexes, the validation texts, the
// confirmation, merges into new and existing groups with undo and redo, a merge whose step the
// undo stack refuses.
#include "mergeCurvesDlg.h"

#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmxuOpsFixture.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using Samples = MergeCurvesDlg::Samples;
// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(MergeCurvesDlg::Samples)
Q_DECLARE_METATYPE(PdmxuOpsNullEnd)

namespace {

// Samples as mergeVectors takes them, with the rows in invalid marked. The NA number is filled in
// even when hasNa is false, so a merge that read it without looking at hasNa would give itself
// away.
Samples mergeTestSamples(const QVector<double> &depths, const QVector<double> &values, bool hasNa = true,
                         const QList<int> &invalid = {})
{
    Samples s;
    s.depths = depths;
    s.values = values;
    // The bit array is sized before any bit is set; the new bits start as zero, meaning valid.
    s.invalid.resize(values.size());
    for (int k : invalid)
        s.invalid.setBit(k);
    s.hasNa = hasNa;
    s.na = -999.25;
    return s;
}

// A group of the well with the depths in unit and one numeric curve of values.
PdmSharedCurve mergeTestCurve(PdmDataManager *dm, const PdmSharedWell &well, const QString &groupName,
                              const QString &unit, const QVector<double> &depths, const QString &curveName,
                              const QVector<double> &values)
{
    // The range 0 to -1 is a placeholder: the depths are put in directly below, which lets a test
    // use uneven, decreasing or converted depths.
    const PdmSharedCurveGroup group =
        projectTreeFixtureGroup(dm, well, groupName, PdmIndex::NumericKind, 0, -1, 1);
    const auto index = group->index().staticCast<PdmNumericIndex>();
    index->setUnit(Unit(unit));
    // The numbers are already in the given unit: a depth of 1 m in a group in feet is passed as 1
    // / 0.3048.
    index->dataVector()->setData(depths);
    auto *raw = new PdmNumericCurve(curveName, dm);
    const PdmSharedCurve curve = projectTreeFixtureCurve(dm, group, raw);
    raw->setUnit(Unit(QStringLiteral("gAPI")));
    raw->dataHandle().data()->vector()->setData(values);
    raw->setNaValue(true, -999.25);
    return curve;
}

// A group of the well with the depths in metres and a two-dimension curve PERM whose second
// dimension holds only its first `second` values, as a stored curve may.
PdmSharedCurve mergeTestMultiple(PdmDataManager *dm, const PdmSharedWell &well, const QString &groupName,
                                 const QVector<double> &depths, int second)
{
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(dm, well, groupName, PdmIndex::NumericKind, 0, -1, 1);
    group->index().staticCast<PdmNumericIndex>()->dataVector()->setData(depths);
    auto *raw = new PdmMultipleNumericCurve(2, QStringLiteral("PERM"), dm);
    const PdmSharedCurve curve = projectTreeFixtureCurve(dm, group, raw);
    // Dimension 0 is filled with 1 for every depth; dimension 1 holds 2 and may be shorter than
    // the index.
    for (int d = 0; d < 2; ++d)
        raw->dataHandle(d).data()->vector()->setData(QVector<double>(d == 0 ? depths.size() : second, d + 1.0));
    return curve;
}

// The stored values, or an empty vector for a curve that is not numeric, which then fails the
// comparison instead of stopping the program.
QVector<double> mergeTestValues(const PdmSharedCurve &curve)
{
    auto numeric = pdmCast<PdmNumericCurve>(curve);
    return numeric ? numeric->dataHandle().data()->vector()->data() : QVector<double>();
}

// The snapshot without the registry's other live ids (the merge's new objects).
QStringList mergeTestOwnLines(QStringList lines)
{
    // Creating the merged group registers new ids, and these lines of a source's snapshot change
    // with them although the source did not. Without them two snapshots compare the curve alone.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) { return line.startsWith(QLatin1String("registry ")); }),
                lines.end());
    return lines;
}

} // namespace

class TestMergeCurvesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mergeVectors_data();
    void mergeVectors();
    void sortSamples_data();
    void sortSamples();
    void form();
    void formOfGroupStoredUpward();
    void validation_data();
    void validation();
    void confirmation_data();
    void confirmation();
    void intoNewGroup();
    void nullDepthAtAnEnd_data();
    void nullDepthAtAnEnd();
    void intoExistingGroup_data();
    void intoExistingGroup();
    void newGroupKeepsLithologyMapping();
    void intoExistingGroupAcrossWellsWithDatums();
    void refusedStep_data();
    void refusedStep();

private:
    // The dialog is built but not shown; the tests fill its fields and call okRequested directly.
    // The first curve starts as the main one.
    std::unique_ptr<MergeCurvesDlg> dialog(const PdmSharedCurve &first, const PdmSharedCurve &second) const
    {
        return std::make_unique<MergeCurvesDlg>(m_f->project.get(), first, second);
    }

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    PdmSharedCurve m_a;
    PdmSharedCurve m_b;
};

void TestMergeCurvesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Gives each test the curves A and B. Their union in metres has depths 0, 1, 2, 3 and values 10,
// 20, 30, 40: the NA of A at 1 m is filled from B, and B adds 3 m. Several tests below expect
// these numbers.
void TestMergeCurvesDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    PdmuUndoManager::instance()->clear();
    // A in metres with an NA at 1 m; B in feet at 1 m (within rounding) and 3 m.
    m_a = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("A"), QStringLiteral("m"), {0, 1, 2}, QStringLiteral("GR"),
                         {10, -999.25, 30});
    // Dividing by 0.3048 does not give an exact number of feet, so converted back the first depth
    // may differ from 1 m in its last digits. The merge must still see one depth there, not two.
    m_b = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("B"), QStringLiteral("ft"), {1 / 0.3048, 3 / 0.3048},
                         QStringLiteral("GR2"), {20, 40});
}

// The undo steps and the curves go before the fixture whose data manager owns the model.
void TestMergeCurvesDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_a.reset();
    m_b.reset();
    m_dialogs.reset();
    m_f.reset();
}

// The plain cases of the merge, on vectors without any model. The depths of both sides are
// increasing, as they are after sortSamples, and so are those of the result.
void TestMergeCurvesDlg::mergeVectors_data()
{
    QTest::addColumn<Samples>("main");
    QTest::addColumn<Samples>("secondary");
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<QVector<double>>("values");
    // The secondary samples lie above the main ones, so the result follows the depths and not the
    // order of the arguments.
    QTest::newRow("disjoint") << mergeTestSamples({3, 4}, {30, 40}) << mergeTestSamples({1, 2}, {10, 20})
                              << QVector<double>{1, 2, 3, 4} << QVector<double>{10, 20, 30, 40};
    // At 1 both sides have a value and the main 10 stays; at 2 the main is NA and 21 is taken; at
    // 3 both are NA and the result is NA.
    QTest::newRow("same index, main wins unless NA")
        << mergeTestSamples({1, 2, 3}, {10, -999.25, -999.25}) << mergeTestSamples({1, 2, 3}, {11, 21, -999.25})
        << QVector<double>{1, 2, 3} << QVector<double>{10, 21, -999.25};
    QTest::newRow("interleaved") << mergeTestSamples({1, 3}, {10, 30}) << mergeTestSamples({2, 4}, {20, 40})
                                 << QVector<double>{1, 2, 3, 4} << QVector<double>{10, 20, 30, 40};
    // Depths equal but for rounding are one sample at the main depth.
    QTest::newRow("almost equal depths") << mergeTestSamples({1, 2}, {10, 20})
                                         << mergeTestSamples({1 + 1e-12, 2 - 1e-11}, {11, 21})
                                         << QVector<double>{1, 2} << QVector<double>{10, 20};
    // A sample flagged invalid counts as NA on either side.
    QTest::newRow("invalid main sample") << mergeTestSamples({1, 2}, {10, 20}, true, {1})
                                         << mergeTestSamples({2, 3}, {21, 31}) << QVector<double>{1, 2, 3}
                                         << QVector<double>{10, 21, 31};
    // Neither side has an NA value here, and the secondary sample at 2 is invalid with no main
    // sample to replace it. The depth is kept and marked with the merge's own -99999.
    QTest::newRow("invalid secondary sample") << mergeTestSamples({1}, {10}, false)
                                              << mergeTestSamples({2, 3}, {20, 30}, false, {0})
                                              << QVector<double>{1, 2, 3} << QVector<double>{10, -99999, 30};
    // One side may be empty; the other passes through unchanged.
    QTest::newRow("empty secondary") << mergeTestSamples({1, 2}, {10, 20}) << mergeTestSamples({}, {})
                                     << QVector<double>{1, 2} << QVector<double>{10, 20};
}

void TestMergeCurvesDlg::mergeVectors()
{
    QFETCH(Samples, main);
    QFETCH(Samples, secondary);
    QFETCH(QVector<double>, depths);
    QFETCH(QVector<double>, values);
    const Samples merged = MergeCurvesDlg::mergeVectors(main, secondary);
    QCOMPARE(merged.depths, depths);
    QCOMPARE(merged.values, values);
    // Without an NA value on either side the merge's own marks the samples without a value.
    QCOMPARE(merged.na, main.hasNa || secondary.hasNa ? -999.25 : -99999.0);
    // The result has an NA value when either side had one, even if no sample uses it, or when the
    // merge had to mark a gap with its own.
    QCOMPARE(merged.hasNa, values.contains(merged.na) || main.hasNa || secondary.hasNa);
}

// The second column is what sortSamples returns, that is, whether the depths are now strictly
// increasing. Nothing is truly sorted: one direction is accepted as it is, the other is reversed,
// and anything else is refused with the samples left in place.
void TestMergeCurvesDlg::sortSamples_data()
{
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("increasing") << QVector<double>{1, 2, 3} << true << QVector<double>{10, 20, 30};
    QTest::newRow("decreasing read in reverse") << QVector<double>{3, 2, 1} << true << QVector<double>{30, 20, 10};
    QTest::newRow("unsorted") << QVector<double>{1, 3, 2} << false << QVector<double>{10, 20, 30};
    // Equal neighbours are refused, since a depth with two values has no single sample to merge.
    QTest::newRow("repeated depth") << QVector<double>{1, 1, 2} << false << QVector<double>{10, 20, 30};
    // A comparison with NaN is false, so such a depth fits neither an increasing nor a decreasing
    // order.
    QTest::newRow("not a number") << QVector<double>{1, std::nan(""), 3} << false << QVector<double>{10, 20, 30};
}

void TestMergeCurvesDlg::sortSamples()
{
    QFETCH(QVector<double>, depths);
    QFETCH(bool, sorted);
    QFETCH(QVector<double>, values);
    // Row 0 is marked invalid so that a reversal can be followed: of three rows, row 0 ends up as
    // row 2.
    Samples s = mergeTestSamples(depths, {10, 20, 30}, true, {0});
    QCOMPARE(MergeCurvesDlg::sortSamples(&s), sorted);
    QCOMPARE(s.values, values);
    // Of the accepted rows, this picks the one that was reversed.
    if (sorted && depths.first() > depths.last()) {
        // The invalid mark travels with its sample.
        QVERIFY(s.invalid.testBit(2));
        QVERIFY(!s.invalid.testBit(0));
    }
}

void TestMergeCurvesDlg::form()
{
    auto dlg = dialog(m_a, m_b);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Unir duas curvas"));
    QCOMPARE(dlg->wellCombo()->currentText(), QStringLiteral("W1"));
    // The wells of the project are offered and that of the main curve is chosen.
    QCOMPARE(dlg->wellCombo()->count(), 2);
    QVERIFY(dlg->newGroupRadio()->isChecked());
    QVERIFY(!dlg->oldGroupCombo()->isEnabled());
    QCOMPARE(dlg->firstRadio()->text(), QStringLiteral("GR\n(Poço: W1; Grupo de curvas: A)"));
    QVERIFY(dlg->firstRadio()->isChecked());
    // Each curve is described in the unit of its own group; nothing is converted for display.
    QCOMPARE(dlg->findChild<QLineEdit *>("fcUnitLed")->text(), QStringLiteral("m"));
    QCOMPARE(dlg->findChild<QLineEdit *>("scUnitLed")->text(), QStringLiteral("ft"));
    // The first and last depths with a value: 10 at 0 m and 30 at 2 m. The NA of A at 1 m lies
    // between them and does not shorten the range.
    QCOMPARE(dlg->findChild<QLineEdit *>("fcStartNotNullLed")->text(), QStringLiteral("0.0000"));
    QCOMPARE(dlg->findChild<QLineEdit *>("fcEndNotNullLed")->text(), QStringLiteral("2.0000"));
    // The two destinations exclude each other, so choosing an existing group enables its list and
    // disables the name of a new one.
    dlg->oldGroupRadio()->setChecked(true);
    QVERIFY(dlg->oldGroupCombo()->isEnabled());
    QVERIFY(!dlg->newGroupEdit()->isEnabled());
    QVERIFY(dlg->oldGroupCombo()->findText(QStringLiteral("A")) >= 0);
    // Changing the well refills the list of existing groups; W2 has RUN1 alone.
    dlg->wellCombo()->setCurrentText(QStringLiteral("W2"));
    QCOMPARE(dlg->oldGroupCombo()->count(), 1);
    QCOMPARE(dlg->oldGroupCombo()->currentText(), QStringLiteral("RUN1"));
}

// A curve of a group stored upward: its smallest and largest valid depths, not its first and
// last rows.
void TestMergeCurvesDlg::formOfGroupStoredUpward()
{
    // The depths run from 3 down to 0 with NA at both ends. The whole range is therefore 0 to 3
    // and the range with values 1 to 2, and a form that read the first and last rows would show
    // them the wrong way round.
    const PdmSharedCurve upward = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("UP"), QStringLiteral("m"),
                                                 pdmxuOpsUpwardDepths(3, 1, 4), QStringLiteral("GR"),
                                                 {-999.25, 20, 30, -999.25});
    auto dlg = dialog(upward, m_b);
    QCOMPARE(dlg->findChild<QLineEdit *>("fcStartLed")->text(), QStringLiteral("0.0000"));
    QCOMPARE(dlg->findChild<QLineEdit *>("fcEndLed")->text(), QStringLiteral("3.0000"));
    QCOMPARE(dlg->findChild<QLineEdit *>("fcStartNotNullLed")->text(), QStringLiteral("1.0000"));
    QCOMPARE(dlg->findChild<QLineEdit *>("fcEndNotNullLed")->text(), QStringLiteral("2.0000"));
}

// A row fills either the name of a new group or the name of an existing one; the empty column
// decides which radio button validation uses.
void TestMergeCurvesDlg::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks") << "   " << "" << "Aviso|Defina um nome para o novo grupo de curvas.";
    // The name is trimmed before it is compared, so it meets the group A made in init, and the
    // message shows the trimmed name.
    QTest::newRow("taken") << " A " << "" << "Aviso|Já existe um grupo de curvas no poço W1 com o nome A.";
    // RUN2 has an index, but not a numeric one, and the merged depths could not be matched to it.
    QTest::newRow("sequential") << "" << "RUN2"
                                << "Aviso|O grupo de curvas selecionado para armazenar a nova curva deve ter índice "
                                   "do tipo Numérico.";
    QTest::newRow("no index") << "" << "SEM" << "Aviso|O grupo de curvas selecionado não possui índice.";
}

void TestMergeCurvesDlg::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(QString, text);
    // A group without an index, made for the last row. It is added for the other rows too and
    // before the snapshot, so it does not count as a change.
    const PdmSharedCurveGroup bare = m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("SEM")));
    m_f->w1->addCurveGroup(PdmCurveGroupHandle(bare), m_f->w1);
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    auto dlg = dialog(m_a, m_b);
    if (existing.isEmpty()) {
        dlg->newGroupEdit()->setText(name);
    } else {
        dlg->oldGroupRadio()->setChecked(true);
        dlg->oldGroupCombo()->setCurrentText(existing);
    }
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList{text});
    // A refusal neither accepts the dialog nor touches the well or the undo stack, so the user can
    // correct the field and try again.
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
}

void TestMergeCurvesDlg::confirmation_data()
{
    QTest::addColumn<bool>("secondMain");
    QTest::addColumn<QString>("well");
    QTest::addColumn<QString>("key");
    // The destination is the well of the main curve, so no question is expected. Both rows leave
    // the first curve as main.
    QTest::newRow("main in the destination well") << false << "W1" << "";
    QTest::newRow("destination in another well") << false << "W2" << "MERGECURVESDLG_OKREQUESTED_A";
}

void TestMergeCurvesDlg::confirmation()
{
    QFETCH(bool, secondMain);
    QFETCH(QString, well);
    QFETCH(QString, key);
    auto dlg = dialog(m_a, m_b);
    dlg->wellCombo()->setCurrentText(well);
    dlg->newGroupEdit()->setText(QStringLiteral("NOVO"));
    dlg->secondRadio()->setChecked(secondMain);
    // No is prepared for both rows. In the first it is not used, because nothing is asked, and the
    // merge goes through.
    m_dialogs->yes_ = {false};
    dlg->okRequested();
    // The keys record which questions came up; an empty list shows that the first row merged
    // without asking.
    QCOMPARE(m_dialogs->keys, key.isEmpty() ? QStringList() : QStringList{key});
    if (!key.isEmpty()) {
        QCOMPARE(m_dialogs->asked, QStringList{"Atenção|O poço de destino é diferente do poço que contém a curva "
                                               "principal.\n\nDeseja realmente prosseguir?"});
        // No leaves the dialog open and the model as it was.
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    } else {
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    }
}

// A in metres merged with B in feet: the hand-built union in metres, one undo step.
void TestMergeCurvesDlg::nullDepthAtAnEnd_data()
{
    QTest::addColumn<PdmxuOpsNullEnd>("shape");
    // One row for each shape the fixture offers, named by the shape itself, so a shape added there
    // is tested here without a change.
    for (const PdmxuOpsNullEnd &shape : pdmxuOpsNullEnds())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// A's index with a row without a depth (-999.25, value 77) at an end, in either direction: that
// row takes no part, and the merge is the one of intoNewGroup.
void TestMergeCurvesDlg::nullDepthAtAnEnd()
{
    QFETCH(PdmxuOpsNullEnd, shape);
    // The same three samples as A, extended by the shape with one more row at an end. The value 77
    // appears nowhere else, so it would be seen in the result if that row were merged.
    const PdmSharedCurve a = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("A2"), QStringLiteral("m"),
                                            shape.depths({0, 1, 2}), QStringLiteral("GR"), shape.rows({10, -999.25, 30}, 77));
    // The index must declare its NA value; otherwise -999.25 would be an ordinary depth far above
    // the others.
    a->group()->index().staticCast<PdmNumericIndex>()->dataVector()->setNaValue(true, pdmxuOpsNullDepth);
    auto dlg = dialog(a, m_b);
    dlg->newGroupEdit()->setText(QStringLiteral("NOVO"));
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    PdmSharedCurveGroup group;
    for (const PdmCurveGroupHandle &handle : m_f->w1->curveGroups()) {
        if (handle.data()->name() == QLatin1String("NOVO"))
            group = handle.data();
    }
    QVERIFY(group);
    const QVector<double> depths = group->index().staticCast<PdmNumericIndex>()->dataVector()->data();
    // Four depths, as without the extra row. A fifth would be the row without a depth.
    QCOMPARE(depths.size(), 4);
    for (int k = 0; k < 4; ++k)
        QVERIFY2(std::fabs(depths.at(k) - k) < 1e-9, qPrintable(QString::number(depths.at(k), 'g', 17)));
    QCOMPARE(mergeTestValues(group->curve(QStringLiteral("GR"))), (QVector<double>{10, 20, 30, 40}));
}

void TestMergeCurvesDlg::intoNewGroup()
{
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    const QStringList sourceA = pdmuSnapshot(m_f->dm, m_a);
    const QStringList sourceB = pdmuSnapshot(m_f->dm, m_b);
    auto dlg = dialog(m_a, m_b);
    // The spaces around the name are dropped: the group and the text of the undo step say NOVO.
    dlg->newGroupEdit()->setText(QStringLiteral("  NOVO "));
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Combinação de curvas: W1::NOVO::GR (resultado)"));
    PdmSharedCurveGroup group;
    for (const PdmCurveGroupHandle &handle : m_f->w1->curveGroups()) {
        if (handle.data()->name() == QLatin1String("NOVO"))
            group = handle.data();
    }
    QVERIFY(group);
    // A dynamic cast, since the kind of the new index is part of what is tested; the static casts
    // elsewhere rely on a numeric one.
    const auto index = group->index().dynamicCast<PdmNumericIndex>();
    QVERIFY(index);
    // The main curve gives the new group its depth unit, and B's feet are converted to it.
    QCOMPARE(index->unit().symbol(), QStringLiteral("m"));
    const QVector<double> depths = index->dataVector()->data();
    QCOMPARE(depths.size(), 4);
    const QVector<double> expected{0, 1, 2, 3};
    // Compared with a margin because B's depths went from metres to feet and back.
    for (int k = 0; k < 4; ++k)
        QVERIFY2(std::fabs(depths.at(k) - expected.at(k)) < 1e-9, qPrintable(QString::number(depths.at(k), 'g', 17)));
    const PdmSharedCurve curve = group->curve(QStringLiteral("GR"));
    // 10 and 30 are A's own, 20 takes the place of A's NA at 1 m, and 40 comes from B at 3 m. The
    // unit and the NA value checked next are A's.
    QCOMPARE(mergeTestValues(curve), (QVector<double>{10, 20, 30, 40}));
    QCOMPARE(pdmCast<PdmNumericCurve>(curve)->unit().symbol(), QStringLiteral("gAPI"));
    QCOMPARE(pdmCast<PdmNumericCurve>(curve)->naValue(), -999.25);
    // The sources are untouched (values, units, work units).
    QCOMPARE(mergeTestOwnLines(pdmuSnapshot(m_f->dm, m_a)), mergeTestOwnLines(sourceA));
    QCOMPARE(mergeTestOwnLines(pdmuSnapshot(m_f->dm, m_b)), mergeTestOwnLines(sourceB));

    const QStringList after = pdmuSnapshot(m_f->dm, m_f->w1);
    // The ids are noted before the undo, so that the redo can be shown to bring back the same
    // objects and not copies under new ids.
    const PdmId groupId = group->id();
    const PdmId curveId = curve->id();
    // Lets go of the test's own pointer to the new group before the undo takes it out of the well.
    group.reset();
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), after);
    QVERIFY(m_f->dm->typedObject<PdmCurveGroup>(groupId));
    QCOMPARE(m_f->dm->typedObject<PdmCurve>(curveId)->name(), QStringLiteral("GR"));
}

// The merged curve has the values 1 to 5 at the depths 1 to 5, and the target has the depths 0.5,
// 1.5, 2.5, 3.5, 4.5, 5 and 6. 0.5 and 6 lie outside and become NA, and 5 is met exactly. At 1.5 a
// lithology code stays 1, the sample above.
void TestMergeCurvesDlg::intoExistingGroup_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("lithology codes take the sample above")
        << "lithologyinternalcode" << QVector<double>{-999.25, 1, 2, 3, 4, 5, -999.25};
    QTest::newRow("external lithology codes too")
        << "lithologyexternaldata" << QVector<double>{-999.25, 1, 2, 3, 4, 5, -999.25};
    // Between two samples the value is interpolated: 1.5 lies halfway between 1 and 2 and gives
    // 1.5. Codes must not go this way, since a number between two codes names no rock.
    QTest::newRow("other values interpolate") << "gammaray" << QVector<double>{-999.25, 1.5, 2.5, 3.5, 4.5, 5, -999.25};
}

void TestMergeCurvesDlg::intoExistingGroup()
{
    QFETCH(QString, tag);
    QFETCH(QVector<double>, values);
    // The tag of the semantic is what makes the dialog treat the numbers as codes or as
    // measurements; the curves are otherwise the same in all three rows.
    const PdmSharedSemantic semantic = m_f->dm->addSemantic(
        new PdmSemantic(QStringLiteral("S"), PdmSemantic::Number, tag, false, false, 1, PdmId()));
    const PdmSharedCurve main = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("C1"), QStringLiteral("m"),
                                               {1, 2, 3}, QStringLiteral("LITO"), {1, 2, 3});
    const PdmSharedCurve secondary = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("C2"), QStringLiteral("m"),
                                                    {4, 5}, QStringLiteral("LITO"), {4, 5});
    // The main curve alone gets the semantic, so finding it on the result shows that it was taken
    // from there.
    main->setSemantic(semantic);
    const bool codes = tag.startsWith(QLatin1String("lithology"));
    if (codes)
        pdmxuOpsMakeLithologyCodes(main, semantic);
    // The target already has a curve LITO, which forces the result to take another name, LITO_2.
    const PdmSharedCurve taken = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("D"), QStringLiteral("m"),
                                                {0.5, 1.5, 2.5, 3.5, 4.5, 5, 6}, QStringLiteral("LITO"),
                                                {0, 0, 0, 0, 0, 0, 0});
    const PdmSharedCurveGroup target = taken->group();
    // The snapshot covers the target group, because an existing destination gains a curve and must
    // keep its index and its other curve.
    const QStringList before = pdmuSnapshot(m_f->dm, target);
    auto dlg = dialog(main, secondary);
    dlg->oldGroupRadio()->setChecked(true);
    dlg->oldGroupCombo()->setCurrentText(QStringLiteral("D"));
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    const PdmSharedCurve curve = target->curve(QStringLiteral("LITO_2"));
    QVERIFY(curve);
    QCOMPARE(mergeTestValues(curve), values);
    QCOMPARE(curve->semantic(), semantic);
    // Lithology codes keep the mapping that gives them their meaning.
    QCOMPARE(pdmxuOpsHasMapping(curve), codes);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Combinação de curvas: W1::D::LITO_2 (resultado)"));
    const QStringList after = pdmuSnapshot(m_f->dm, target);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, target), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_f->dm, target), after);
}

// A lithology-code curve merged into a new group: the new curve keeps its mapping.
void TestMergeCurvesDlg::newGroupKeepsLithologyMapping()
{
    const PdmSharedSemantic semantic = pdmxuOpsLithologySemantic(m_f->dm);
    const PdmSharedCurve main = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("C1"), QStringLiteral("m"), {1, 2},
                                               QStringLiteral("LITO"), {1, 2});
    const PdmSharedCurve secondary = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("C2"), QStringLiteral("m"),
                                                    {3, 4}, QStringLiteral("LITO"), {3, 4});
    // Both curves carry the mapping of the same semantic. Without it the merged numbers would be
    // codes with no rock assigned to them.
    pdmxuOpsMakeLithologyCodes(main, semantic);
    pdmxuOpsMakeLithologyCodes(secondary, semantic);
    auto dlg = dialog(main, secondary);
    dlg->newGroupEdit()->setText(QStringLiteral("NOVO"));
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    PdmSharedCurveGroup group;
    for (const PdmCurveGroupHandle &handle : m_f->w1->curveGroups()) {
        if (handle.data()->name() == QLatin1String("NOVO"))
            group = handle.data();
    }
    QVERIFY(group);
    // The new group has no other LITO, so the name is kept without a suffix, unlike in
    // intoExistingGroup.
    const PdmSharedCurve curve = group->curve(QStringLiteral("LITO"));
    QCOMPARE(mergeTestValues(curve), (QVector<double>{1, 2, 3, 4}));
    QCOMPARE(curve->semantic(), semantic);
    QVERIFY(pdmxuOpsHasMapping(curve));
}

// Two wells with complete datums (rotary tables 25 and 30 m) merge at sea level; an existing
// destination in the main well is compared there too, not in its own measured depths. The
// secondary's 1008 m below W2's table is 1003 m below W1's.
void TestMergeCurvesDlg::intoExistingGroupAcrossWellsWithDatums()
{
    // Each well needs its complete datum for the depths to be brought to sea level. Main: 1000 to
    // 1002 less 25 is 975 to 977. Secondary: 1008 and 1009 less 30 is 978 and 979, which continues
    // the main curve without a gap.
    pdmxuOpsCompleteDatum(m_f->w1, 25.0);
    pdmxuOpsCompleteDatum(m_f->w2, 30.0);
    const PdmSharedCurve main = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("M1"), QStringLiteral("m"),
                                               {1000, 1001, 1002}, QStringLiteral("GR"), {1, 2, 3});
    const PdmSharedCurve secondary = mergeTestCurve(m_f->dm, m_f->w2, QStringLiteral("M2"), QStringLiteral("m"),
                                                    {1008, 1009}, QStringLiteral("GR"), {4, 5});
    // The destination is stored upward, and the result must follow its row order. Its depths less
    // 25 are 978.5, 977.5, 976.5, 975.5 and 974; the first four lie halfway between merged samples
    // and the last above them.
    const PdmSharedCurve taken = mergeTestCurve(m_f->dm, m_f->w1, QStringLiteral("D"), QStringLiteral("m"),
                                                {1003.5, 1002.5, 1001.5, 1000.5, 999}, QStringLiteral("OUTRA"),
                                                {0, 0, 0, 0, 0});
    // The depths of all three groups are declared as measured from the rotary table; this is what
    // ties them to the datums set above.
    for (const PdmSharedCurve &curve : {main, secondary, taken})
        pdmxuOpsFromRotaryTable(curve->group(), m_f->depth);
    auto dlg = dialog(main, secondary);
    dlg->oldGroupRadio()->setChecked(true);
    dlg->oldGroupCombo()->setCurrentText(QStringLiteral("D"));
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    // No question about another well: the destination is in W1, as is the main curve.
    QCOMPARE(m_dialogs->asked, QStringList());
    const PdmSharedCurve curve = taken->group()->curve(QStringLiteral("GR"));
    QVERIFY(curve);
    const QVector<double> values = mergeTestValues(curve);
    // 978.5 lies between the secondary's 4 and 5 and gives 4.5; 977.5 lies between the main 3 and
    // the secondary 4 and gives 3.5. 974 is above the first sample and gives NA.
    const QVector<double> expected{4.5, 3.5, 2.5, 1.5, -999.25};
    QCOMPARE(values.size(), expected.size());
    for (int k = 0; k < int(expected.size()); ++k)
        QVERIFY2(std::fabs(values.at(k) - expected.at(k)) < 1e-9, qPrintable(QString::number(values.at(k), 'g', 17)));
}

// The main index has 3 depths and the secondary 2, none in common, so the new index has 5. The
// second dimension gives 2 + 2 = 4 rows in the first case and 3 + 1 = 4 in the second, hence one
// message for both.
void TestMergeCurvesDlg::refusedStep_data()
{
    QTest::addColumn<int>("mainSecond");
    QTest::addColumn<int>("secondarySecond");
    QTest::newRow("main curve with a short dimension") << 2 << 2;
    QTest::newRow("secondary curve with a short dimension") << 3 << 1;
}

// A dimension shorter than its index merges into fewer rows than the new index has: the stack
// refuses the step, the dialog shows why and closes as after any failure of the merge, the well
// as it was.
void TestMergeCurvesDlg::refusedStep()
{
    QFETCH(int, mainSecond);
    QFETCH(int, secondarySecond);
    const PdmSharedCurve main = mergeTestMultiple(m_f->dm, m_f->w1, QStringLiteral("M1"), {0, 1, 2}, mainSecond);
    const PdmSharedCurve secondary =
        mergeTestMultiple(m_f->dm, m_f->w1, QStringLiteral("M2"), {0.5, 1.5}, secondarySecond);
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    auto dlg = dialog(main, secondary);
    dlg->newGroupEdit()->setText(QStringLiteral("NOVO"));
    dlg->okRequested();
    QCOMPARE(m_dialogs->shown, QStringList{"Erro|O grupo de curvas NOVO tem vetores de tamanhos diferentes: o índice "
                                           "DEPT tem 5 valores e a curva PERM tem 4."});
    // Unlike a refusal in validation, a failure of the merge itself closes the dialog, so the
    // result is Accepted although nothing was made.
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // The group NOVO must not remain in the well after the refused step.
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
}

QTEST_MAIN(TestMergeCurvesDlg)
#include "tst_mergeCurvesDlg.moc"
