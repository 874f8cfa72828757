// "Dividir curvas": the split row by index kind, the checks, and the two new groups with their
// values and validity marks, undo and redo.
#include "splitCurvesDlg.h"

#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmxuOpsFixture.h"
#include "projectTreeFixture.h"
#include "qtNumberText.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Adds a group to the well W1 of the fixture and puts the given depths in its index. Curves are
// added by the caller, who gives them one value per depth.
PdmSharedCurveGroup splitTestGroup(ProjectTreeFixture *f, const QString &name, const QVector<double> &depths)
{
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(f->dm, f->w1, name, PdmIndex::NumericKind, 0, -1, 1);
    // The cast is unchecked and holds because the group was just made with a numeric index.
    group->index().staticCast<PdmNumericIndex>()->dataVector()->setData(depths);
    return group;
}

// Gives the first group of the well with exactly this name, or a null pointer, so callers verify
// the result before using it.
PdmSharedCurveGroup splitTestFind(const PdmSharedWell &well, const QString &name)
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        // A handle that points to no group is passed over.
        if (handle.data() && handle.data()->name() == name)
            return handle.data();
    }
    return PdmSharedCurveGroup();
}

} // namespace

// Works on a fresh project per data row, with the split run through the dialog or, for the row
// rule alone, through the static firstPartRows().
class TestSplitCurvesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstPartRows_data();
    void firstPartRows();
    void intervalsStoredUpward();
    void nullIntervals_data();
    void nullIntervals();
    void refusals_data();
    void refusals();
    void splits();

private:
    // Owns the project; the undo commands made by a test act on it, which sets the order of
    // cleanup().
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
};

void TestSplitCurvesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestSplitCurvesDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    // The undo manager is one instance for the whole program, so the stack is emptied for the
    // tests that count its commands from zero.
    PdmuUndoManager::instance()->clear();
}

void TestSplitCurvesDlg::cleanup()
{
    // Emptied before the project goes, so that no command outlives the groups and curves it acts
    // on.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_f.reset();
}

void TestSplitCurvesDlg::firstPartRows_data()
{
    // "first" has one flag per index row, in stored order: true puts the row in the first part. An
    // empty vector means that the index can't be split.
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<double>("position");
    QTest::addColumn<QVector<bool>>("first");
    QTest::newRow("between two rows") << QVector<double>{100, 101, 102, 103} << 101.5
                                      << QVector<bool>{true, true, false, false};
    // A row exactly at the position belongs to the first part.
    QTest::newRow("on a row") << QVector<double>{100, 101, 102, 103} << 102.0 << QVector<bool>{true, true, true, false};
    // The position is a hair below 102 and the row at 102 still goes to the first part, so the
    // comparison must allow for rounding: a plain depth <= position would give the second.
    QTest::newRow("almost on a row") << QVector<double>{100, 101, 102, 103} << 102.0 - 1e-12
                                     << QVector<bool>{true, true, true, false};
    QTest::newRow("at the first") << QVector<double>{100, 101, 102, 103} << 100.0
                                  << QVector<bool>{true, false, false, false};
    // The position is above the whole index, yet the row at 100 is still given to the first part,
    // which is therefore not empty.
    QTest::newRow("just below the first") << QVector<double>{100, 101, 102, 103} << 99.99
                                          << QVector<bool>{true, false, false, false};
    // The first part is the shallow one whatever the stored order: 101 and 100 lie at the end of
    // the index, so the flags are true there.
    QTest::newRow("decreasing read in reverse") << QVector<double>{103, 102, 101, 100} << 101.5
                                                << QVector<bool>{false, false, true, true};
    QTest::newRow("unsorted refused") << QVector<double>{100, 102, 101, 103} << 101.5 << QVector<bool>{};
    // A row without a depth (-999.25) at an end goes with the part at that end.
    for (const PdmxuOpsNullEnd &shape : pdmxuOpsNullEnds()) {
        // The last argument is the part of the null row: 1 for the first, 0 for the second. Stored
        // downward, a null at the start is at the shallow end and gets 1; stored upward the start
        // is the deep end, so it gets 0. A null at the end gets the opposite in both cases.
        const QVector<double> part = shape.rows({1, 1, 0, 0}, shape.nullFirst == shape.upward ? 0 : 1);
        QVector<bool> expected;
        for (const double p : part)
            expected << (p == 1);
        QTest::addRow("%s", qPrintable(shape.name())) << shape.depths({100, 101, 102, 103}) << 101.5 << expected;
    }
}

void TestSplitCurvesDlg::firstPartRows()
{
    QFETCH(QVector<double>, depths);
    QFETCH(double, position);
    QFETCH(QVector<bool>, first);
    const PdmSharedIndex index = splitTestGroup(m_f.get(), QStringLiteral("G"), depths)->index();
    // Declares the null depth to the index, without which the null rows would be read as real
    // depths and break the order.
    pdmCast<PdmNumericIndex>(index)->dataVector()->setNaValue(true, pdmxuOpsNullDepth);
    QCOMPARE(SplitCurvesDlg::firstPartRows(index, position), first);
}

// Intervals stored upward (the deepest first): the dialog shows the shallowest top and the
// deepest base, and the first part is the upper one, as for a numeric index.
void TestSplitCurvesDlg::intervalsStoredUpward()
{
    const PdmSharedCurveGroup group =
        projectTreeFixtureGroup(m_f->dm, m_f->w1, QStringLiteral("I"), PdmIndex::IntervalKind, 0, 0, 1);
    // The raw pointer is kept to reach the numeric vector, while the shared one is what the group
    // and the dialog work with.
    auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), m_f->dm);
    const PdmSharedCurve lito = projectTreeFixtureCurve(m_f->dm, group, codes);
    // Gives the index and the curve their four rows before the values are set.
    group->appendRows(4, 0.0, QString());
    const auto intervals = pdmCast<PdmIntervalIndex>(group->index());
    // The tops are 30, 20, 10, 0 and the bases 40, 30, 20, 10, so the rows run from [30, 40] up to
    // [0, 10].
    intervals->topVector()->setData(pdmxuOpsUpwardDepths(30, 10, 4));
    intervals->baseVector()->setData(pdmxuOpsUpwardDepths(40, 10, 4));
    codes->dataHandle().data()->vector()->setData({4, 3, 2, 1});
    // 25 falls inside [20, 30]. An interval isn't cut: it goes whole to the first part because its
    // top is above the position. Only [30, 40] is left for the second.
    QCOMPARE(SplitCurvesDlg::firstPartRows(group->index(), 25.0), (QVector<bool>{false, true, true, true}));
    SplitCurvesDlg dlg(m_f->dm, {lito});
    // Starts at a value no field should show, so that the 0 expected below can only come from the
    // text read.
    double shown = -1.0;
    QVERIFY(qtReadNumber(dlg.findChild<QLineEdit *>("indexStartLed")->text(), &shown));
    QCOMPARE(shown, 0.0);
    QVERIFY(qtReadNumber(dlg.findChild<QLineEdit *>("indexEndLed")->text(), &shown));
    // The deepest base is on the first stored row, so taking the base of the last row would show
    // 10 instead of 40.
    QCOMPARE(shown, 40.0);
    dlg.positionEdit()->setText(QStringLiteral("25"));
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    const PdmSharedCurveGroup upper = splitTestFind(m_f->w1, QStringLiteral("I_dividido1"));
    const PdmSharedCurveGroup lower = splitTestFind(m_f->w1, QStringLiteral("I_dividido2"));
    QVERIFY(upper && lower);
    // The stored order survives the split: the upper part still has its deepest interval first,
    // and the codes 3, 2, 1 stay on their own rows.
    QCOMPARE(pdmCast<PdmIntervalIndex>(upper->index())->topVector()->data(), (QVector<double>{20, 10, 0}));
    QCOMPARE(pdmCast<PdmNumericCurve>(upper->curve(QStringLiteral("LITO")))->dataHandle().data()->vector()->data(),
             (QVector<double>{3, 2, 1}));
    QCOMPARE(pdmCast<PdmIntervalIndex>(lower->index())->topVector()->data(), (QVector<double>{30}));
}

// Lets QtTest hold the shape in a data column. It has to stand outside any namespace and before
// the first use of the type as a column.
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

void TestSplitCurvesDlg::nullIntervals_data()
{
    QTest::addColumn<PdmxuOpsNullInterval>("shape");
    for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// An interval whose top or base is the null bounds nothing: split at 101.5 m the first part is
// [100, 101] and [101, 102], the null row going with the part of the row before it (the first
// part when it comes first); the dialog shows 100 to 103 m.
void TestSplitCurvesDlg::nullIntervals()
{
    QFETCH(PdmxuOpsNullInterval, shape);
    const PdmSharedCurveGroup group =
        projectTreeFixtureGroup(m_f->dm, m_f->w1, QStringLiteral("I"), PdmIndex::IntervalKind, 0, 0, 1);
    auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), m_f->dm);
    const PdmSharedCurve lito = projectTreeFixtureCurve(m_f->dm, group, codes);
    group->appendRows(4, 0.0, QString());
    const auto intervals = pdmCast<PdmIntervalIndex>(group->index());
    // Both vectors need the null declared, as a shape may put it in the top or in the base.
    intervals->topVector()->setNaValue(true, pdmxuOpsNullDepth);
    intervals->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
    intervals->topVector()->setData(shape.tops());
    intervals->baseVector()->setData(shape.bases());
    codes->dataHandle().data()->vector()->setData(shape.values());
    QVector<bool> expected;
    // The three complete intervals have the parts 1, 1, 0. The null row gets 1 when it comes first
    // and 0 otherwise, which makes the four flags for the four rows.
    for (const double part : shape.rows({1, 1, 0}, shape.nullFirst ? 1 : 0))
        expected << (part == 1);
    QCOMPARE(SplitCurvesDlg::firstPartRows(group->index(), 101.5), expected);
    SplitCurvesDlg dlg(m_f->dm, {lito});
    double shown = -1.0;
    QVERIFY(qtReadNumber(dlg.findChild<QLineEdit *>("indexStartLed")->text(), &shown));
    // The bounds come from real depths alone; a null taken as a depth would become the smallest
    // value shown.
    QCOMPARE(shown, 100.0);
    QVERIFY(qtReadNumber(dlg.findChild<QLineEdit *>("indexEndLed")->text(), &shown));
    QCOMPARE(shown, 103.0);
}

void TestSplitCurvesDlg::refusals_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("shown");
    // Blanks alone count as an unfilled field.
    QTest::newRow("empty") << "  " << "Aviso|Campos obrigatórios não preenchidos:\n   Posição da divisão \n";
    QTest::newRow("outside") << "104" << "Aviso|O valor a ser utilizado na divisão das curvas deve estar contido no "
                                         "intervalo definido pelo menor e maior valor do índice.";
    // 103 is within the index, so it passes the range check, but a row at the position goes to the
    // first part: the four rows would land there and none in the second.
    QTest::newRow("second part empty") << "103" << "Aviso|A divisão nessa posição deixaria o segundo grupo de curvas "
                                                   "sem amostras.";
}

void TestSplitCurvesDlg::refusals()
{
    QFETCH(QString, position);
    QFETCH(QString, shown);
    const PdmSharedCurveGroup group = splitTestGroup(m_f.get(), QStringLiteral("G"), {100, 101, 102, 103});
    auto *raw = new PdmNumericCurve(QStringLiteral("GR"), m_f->dm);
    const PdmSharedCurve curve = projectTreeFixtureCurve(m_f->dm, group, raw);
    raw->dataHandle().data()->vector()->setData({1, 2, 3, 4});
    // Taken after the curve has its values and before the dialog exists, so any difference found
    // at the end is the dialog's doing.
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    SplitCurvesDlg dlg(m_f->dm, {curve});
    dlg.positionEdit()->setText(position);
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList{shown});
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // A refused split must leave no command behind, or the user could undo something that never
    // happened.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
}

void TestSplitCurvesDlg::splits()
{
    const PdmSharedCurveGroup group = splitTestGroup(m_f.get(), QStringLiteral("G"), {100, 101, 102, 103});
    // Occupies the first name the split would use, so the new group has to come out as
    // G_dividido1_2. The name of the second part is free and gets no suffix.
    splitTestGroup(m_f.get(), QStringLiteral("G_dividido1"), {1, 2});
    auto *raw = new PdmNumericCurve(QStringLiteral("GR"), m_f->dm);
    const PdmSharedCurve gr = projectTreeFixtureCurve(m_f->dm, group, raw);
    raw->dataHandle().data()->vector()->setData({1, 2, 3, 4});
    // Row 1, at 101, goes to the first part and keeps position 1 there, where its mark is looked
    // for below.
    raw->dataHandle().data()->vector()->setValid(1, false);
    raw->setNaValue(true, -999.25);
    auto *text = new PdmTextCurve(QStringLiteral("FACIES"), m_f->dm);
    const PdmSharedCurve facies = projectTreeFixtureCurve(m_f->dm, group, text);
    text->dataHandle().data()->vector()->setData({"a", "b", "c", "d"});
    auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), m_f->dm);
    const PdmSharedCurve lito = projectTreeFixtureCurve(m_f->dm, group, codes);
    pdmxuOpsMakeLithologyCodes(lito, pdmxuOpsLithologySemantic(m_f->dm));
    codes->dataHandle().data()->vector()->setData({7, 7, 8, 8});
    // This curve is in the group but isn't given to the dialog.
    projectTreeFixtureNumericCurves(m_f->dm, group, {QStringLiteral("OUTRA")}, QStringLiteral("m"));
    const PdmSharedAttributeGroup attributes = m_f->dm->createShared(new PdmAttributeGroup(QStringLiteral("A")));
    attributes->addAttribute(m_f->dm->createShared(new PdmAttribute(QStringLiteral("KB"), 25.0, Unit(QStringLiteral("m")))));
    group->setAttributeGroup(PdmAttributeGroupHandle(attributes));
    // The reference for undo, so it has to follow the last change made to the fixture by hand.
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    SplitCurvesDlg dlg(m_f->dm, {gr, facies, lito});
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Dividir curvas"));
    QCOMPARE(dlg.findChild<QLineEdit *>("indexUnitLed")->text(), QStringLiteral("m"));
    // Typed with a decimal comma, which the dialog has to read as 101.5.
    dlg.positionEdit()->setText(QStringLiteral("101,5"));
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const PdmSharedCurveGroup first = splitTestFind(m_f->w1, QStringLiteral("G_dividido1_2"));
    const PdmSharedCurveGroup second = splitTestFind(m_f->w1, QStringLiteral("G_dividido2"));
    QVERIFY(first && second);
    QCOMPARE(first->index().staticCast<PdmNumericIndex>()->dataVector()->data(), (QVector<double>{100, 101}));
    QCOMPARE(second->index().staticCast<PdmNumericIndex>()->dataVector()->data(), (QVector<double>{102, 103}));
    // Borrowed from the curve of the first part; "first" keeps it alive for the checks below.
    const PdmNumericVector *part = pdmCast<PdmNumericCurve>(first->curve(QStringLiteral("GR")))->dataHandle().data()->vector();
    QCOMPARE(part->data(), (QVector<double>{1, 2}));
    // The invalidated sample stays invalid in its part.
    QVERIFY(part->isValid(0));
    QVERIFY(!part->isValid(1));
    // The null value is a setting of the curve and not one of its samples, so it has to be copied
    // apart from them.
    QCOMPARE(pdmCast<PdmNumericCurve>(second->curve(QStringLiteral("GR")))->naValue(), -999.25);
    QCOMPARE(second->curve(QStringLiteral("FACIES")).dynamicCast<PdmTextCurve>()->dataHandle().data()->vector()->data(),
             (QVector<QString>{"c", "d"}));
    // Both parts of the lithology codes keep the mapping that gives them their meaning.
    for (const PdmSharedCurveGroup &made : {first, second}) {
        QVERIFY(pdmxuOpsHasMapping(made->curve(QStringLiteral("LITO"))));
        QCOMPARE(made->curve(QStringLiteral("LITO"))->semantic(), lito->semantic());
    }
    QCOMPARE(pdmCast<PdmNumericCurve>(second->curve(QStringLiteral("LITO")))->dataHandle().data()->vector()->data(),
             (QVector<double>{8, 8}));
    // Only the selected curves are split.
    QVERIFY(!first->curve(QStringLiteral("OUTRA")));
    // Each part has copies of the group's attributes in an attribute group of its own.
    for (const PdmSharedCurveGroup &made : {first, second}) {
        const PdmSharedAttributeGroup copy = made->attributeGroup().data();
        // A part that shared the original attribute group would pass the value check below, and a
        // later edit in one group would then change the other.
        QVERIFY(copy && copy != attributes);
        QCOMPARE(copy->name(), QStringLiteral("Grupo de Atributos"));
        QCOMPARE(copy->attribute(QStringLiteral("KB"))->value().toDouble(), 25.0);
        QVERIFY(copy->attribute(QStringLiteral("KB")) != attributes->attribute(QStringLiteral("KB")));
    }
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Both groups come from a single command, so one undo removes the two together.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Divisão de curva(s): W1::G"));
    // Taken before the undo, to check that redo brings back the same state and not merely two
    // groups with the same names.
    const QStringList after = pdmuSnapshot(m_f->dm, m_f->w1);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), after);
}

QTEST_MAIN(TestSplitCurvesDlg)
#include "tst_splitCurvesDlg.moc"
