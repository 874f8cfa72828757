/*
 * Drives displayViewerTableModel and DisplayDelegate over a small fixture group and checks what an
 * edit does to the curves, the index and the undo stack. An edit enters as text or as a lithology
 * code through setData, becomes an undo command, and changes the data when that command is pushed;
 * between beginEditCommand and endEditCommand the edits wait in one macro. The results are read
 * back from the curve objects as well as from the model, then undone and redone. The undo manager
 * is global state, so cleanup() destroys it and the next test counts its entries from zero.
 */
#include "displayDelegate.h"
#include "displayViewerTableModel.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUndoCommand>
#include <QWidget>

#include <cfloat>
#include <memory>

// The expected numbers come from the fixture: GR holds 10 in row 0 and 20 in row 1, its row 2 is
// marked invalid, and TXT holds "t0" in row 0. Changing those values in the fixture breaks the
// comparisons here.
class tst_DisplayViewerTableEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedTexts_data();
    void typedTexts();
    void delegateTexts_data();
    void delegateTexts();
    void delegateShowsDisplayedText();
    void convertsBackToStorageUnit();
    void sameValueAddsNothing();
    void emptiesIndexCell();
    void textIsTrimmed();
    void lithologyRoleIsNotConverted();
    void workingCopyTag();
    void macroGathersEdits();
    void macroKeepsOrder_data();
    void macroKeepsOrder();
    void emptyMacroLeavesNothing();
    void noResetWhileMacroOpen();
    void indexRowValidity();
    void cellValidity();

private:
    PdmSharedCurveGroup makeGroup(TableIndexKind kind = TableNumeric, PdmId id = PdmId());
    const QUndoCommand *top() const;
    int stackCount() const;

    // The lithology manager and the semantic are both made from m_dm, so init() creates m_dm first
    // and cleanup() releases it last.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    std::unique_ptr<QWidget> m_owner;
    PdmSharedSemantic m_lithoSemantic;
};

void tst_DisplayViewerTableEdit::initTestCase()
{
    // Conversions between work unit and storage unit need the unit tables, so they are loaded once
    // before the first test; a failure here carries its own error text.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableEdit::init()
{
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    m_lithoSemantic = tableFixtureLithologySemantic(m_dm.get());
    m_owner.reset(new QWidget);
}

void tst_DisplayViewerTableEdit::cleanup()
{
    // The undo stack goes first, while the widget its commands point to and the data manager
    // behind their groups still exist. It also keeps one test's entries out of the next one's
    // counts.
    PdmuUndoManager::destroyInstance();
    m_owner.reset();
    m_lithoSemantic.reset();
    m_litho.reset();
    m_dm.reset();
}

PdmSharedCurveGroup tst_DisplayViewerTableEdit::makeGroup(TableIndexKind kind, PdmId id)
{
    // Six rows, 0 to 5, which is why a row added at the end in a later test becomes row 6. The
    // default id leaves the group an ordinary one; workingCopyTag() passes the id that marks a
    // copy.
    return tableFixtureGroup(m_dm.get(), kind, 6, m_lithoSemantic, QStringLiteral("Perfil"), id);
}

const QUndoCommand *tst_DisplayViewerTableEdit::top() const
{
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The last command pushed sits at count - 1. Check stackCount() before using the result, since
    // an empty stack has no such entry.
    return stack->command(stack->count() - 1);
}

int tst_DisplayViewerTableEdit::stackCount() const
{
    return PdmuUndoManager::instance()->undoStack()->count();
}

void tst_DisplayViewerTableEdit::typedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("stored");
    // Comma and point are both read as the decimal mark, so "12,5" and "12.5" store the same 12.5.
    // A text with both, such as "1.234,5", is refused, and the cell keeps its 20.
    QTest::newRow("decimal comma") << QStringLiteral("12,5") << true << 12.5;
    QTest::newRow("decimal point") << QStringLiteral("12.5") << true << 12.5;
    QTest::newRow("negative comma") << QStringLiteral("-0,5") << true << -0.5;
    QTest::newRow("exponent") << QStringLiteral("1e3") << true << 1000.0;
    QTest::newRow("blanks around") << QStringLiteral(" 7 ") << true << 7.0;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 20.0;
    QTest::newRow("thousands and decimals") << QStringLiteral("1.234,5") << false << 20.0;
    // Emptying is an accepted edit: the cell takes -999.25, the missing value of GR, and one
    // command goes on the stack.
    QTest::newRow("empty") << QString() << true << -999.25;
}

// A typed text either becomes the number the user meant, or is refused with a message and the
// cell keeps its value; only an empty entry empties the cell.
void tst_DisplayViewerTableEdit::typedTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, stored);
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    model.setEditionMode(true);
    QSignalSpy refused(&model, &displayViewerTableModel::editRefused);
    // The count is compared with its value before the edit: an accepted text adds exactly one
    // entry, a refused one adds none. No accepted text in the table equals the 20 already in the
    // cell, which would add nothing.
    const int before = stackCount();
    QCOMPARE(model.setData(model.index(1, 1), text), accepted);
    auto *gr = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("GR")).data());
    QCOMPARE(gr->value(1), stored);
    QCOMPARE(stackCount(), before + (accepted ? 1 : 0));
    QCOMPARE(refused.count(), accepted ? 0 : 1);
    // The message must quote the refused text, so the user can see which entry was turned down.
    if (!accepted)
        QVERIFY(model.lastError().contains(text));
}

void tst_DisplayViewerTableEdit::delegateTexts_data()
{
    // The same table feeds the delegate, so typing in an editor and calling setData directly are
    // held to the same results.
    typedTexts_data();
}

void tst_DisplayViewerTableEdit::delegateTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, stored);
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    model.setEditionMode(true);
    const PdmSharedCurve curve = group->curve(QStringLiteral("GR"));
    PdmStyleObject<PdmCurve> style(curve, QStringLiteral("DISPLAY1"), QString(), nullptr, 1, false);
    DisplayDelegate<PdmCurve> delegate(nullptr, &style, curve, 0);
    QLineEdit editor;
    editor.setText(text);
    // setModelData returns nothing, so the outcome is judged by the stored value: for "abc" the
    // cell must still hold 20. That is why the accepted column is fetched but not compared.
    delegate.setModelData(&editor, &model, model.index(1, 1));
    auto *gr = qobject_cast<PdmNumericCurve *>(curve.data());
    QCOMPARE(gr->value(1), stored);
    Q_UNUSED(accepted);
}

void tst_DisplayViewerTableEdit::delegateShowsDisplayedText()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    const PdmSharedCurve curve = group->curve(QStringLiteral("GR"));
    PdmStyleObject<PdmCurve> style(curve, QStringLiteral("DISPLAY1"), QString(), nullptr, 1, false);
    // Two decimals set in the style turn the stored 10 into "10,00" in the editor.
    style.setIntAttribute(PdmStyle::DimensionDigits, 2, PdmStyle::ContextLevel);
    DisplayDelegate<PdmCurve> delegate(nullptr, &style, curve, 0);
    QLineEdit editor;
    // The locale is set by hand so that the expected decimal comma does not depend on the machine
    // that runs the test.
    editor.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    delegate.setEditorData(&editor, model.index(0, 1));
    QCOMPARE(editor.text(), QStringLiteral("10,00"));
    // The text has no thousands separator: 1234.5 gives "1234,50", not "1.234,50". A grouped text
    // would be refused when read back, as the typed texts show.
    QCOMPARE(delegate.displayText(1234.5, QLocale(QLocale::Portuguese, QLocale::Brazil)), QStringLiteral("1234,50"));
    // What the editor shows is read back as the same number.
    model.setEditionMode(true);
    editor.setText(QStringLiteral("10,25"));
    delegate.setModelData(&editor, &model, model.index(0, 1));
    QCOMPARE(qobject_cast<PdmNumericCurve *>(curve.data())->value(0), 10.25);
}

void tst_DisplayViewerTableEdit::convertsBackToStorageUnit()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    PdmStyleObject<PdmCurve> style(group->curve(QStringLiteral("GR")), QStringLiteral("DISPLAY1"), QString(), nullptr, 1,
                                   false);
    // The user sees and types feet while the curve stores metres: 3.5 ft * 0.3048 = 1.0668 m. The
    // comparison allows 1e-12 because the product is not exact in binary.
    style.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextLevel);
    model.setCurveStyles({{QStringLiteral("GR"), &style}});
    auto *gr = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("GR")).data());
    // The cell is marked invalid directly on the curve, without a command, so the edit below is
    // the first entry on the stack. Undo then has two things to restore, the value 10 and the
    // invalid mark.
    gr->setValid(0, false);
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("3.5")));
    QCOMPARE(stackCount(), 1);
    QCOMPARE(top()->text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    QVERIFY(qAbs(gr->value(0) - 1.0668) < 1e-12);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(gr->value(0), 10.0);
    QVERIFY(!gr->isValid(0));
    PdmuUndoManager::instance()->undoStack()->redo();
    QVERIFY(qAbs(gr->value(0) - 1.0668) < 1e-12);
}

void tst_DisplayViewerTableEdit::sameValueAddsNothing()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // The typed text is compared as a number, not letter by letter: "10" and "10,0" both give the
    // 10 already stored. setData returns false for an unchanged value as it does for a refused
    // one, and no empty undo step appears.
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("10")));
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("10,0")));
    QVERIFY(!model.setData(model.index(0, 6), QStringLiteral("t0")));
    QCOMPARE(stackCount(), 0);
}

void tst_DisplayViewerTableEdit::emptiesIndexCell()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // An index has another marker for an empty cell than a curve: DBL_MAX goes into the vector,
    // where GR would get -999.25. The model shows such a cell as an invalid QVariant, not as a
    // huge number.
    QVERIFY(model.setData(model.index(2, 0), QVariant()));
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    QCOMPARE(index->dataVector()->value(2), DBL_MAX);
    QVERIFY(!model.data(model.index(2, 0)).isValid());
    // Interval tops and bases are written apart.
    PdmSharedCurveGroup intervals = makeGroup(TableInterval);
    displayViewerTableModel other(intervals, QStringLiteral("t"), nullptr, m_owner.get());
    // In an interval group column 0 is the top and column 1 the base. Writing 1002.25 into the
    // base of row 1 must leave its top at 1001.
    QVERIFY(other.setData(other.index(1, 1), QStringLiteral("1002,25")));
    auto *interval = qobject_cast<PdmIntervalIndex *>(intervals->index().data());
    QCOMPARE(interval->baseVector()->value(1), 1002.25);
    QCOMPARE(interval->topVector()->value(1), 1001.0);
}

void tst_DisplayViewerTableEdit::textIsTrimmed()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // Blanks at both ends are dropped before the text is stored, for text curves as for numbers.
    QVERIFY(model.setData(model.index(0, 6), QStringLiteral("  abc  ")));
    auto *txt = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("TXT")).data());
    QCOMPARE(txt->value(0), QStringLiteral("abc"));
}

void tst_DisplayViewerTableEdit::lithologyRoleIsNotConverted()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    PdmStyleObject<PdmCurve> style(group->curve(QStringLiteral("LITO")), QStringLiteral("DISPLAY1"), QString(), nullptr,
                                   1, false);
    // The foot is set on purpose as a trap: a lithology code is not a length, and converting it
    // would store 12 * 0.3048 = 3.6576 instead of 12.
    style.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextLevel);
    model.setCurveStyles({{QStringLiteral("GR"), nullptr}, {QStringLiteral("LITO"), &style}});
    // Qt::UserRole carries the lithology code itself, with no text to parse. The role is refused
    // on a curve that is not a lithology, such as GR in column 1, and a repeated code counts as no
    // change, so one entry is left on the stack.
    QVERIFY(model.setData(model.index(0, 2), 12, Qt::UserRole));
    auto *lito = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("LITO")).data());
    QCOMPARE(lito->value(0), 12.0);
    QVERIFY(!model.setData(model.index(0, 2), 12, Qt::UserRole));
    QVERIFY(!model.setData(model.index(0, 1), 12, Qt::UserRole));
    QCOMPARE(stackCount(), 1);
}

void tst_DisplayViewerTableEdit::workingCopyTag()
{
    // The id PdmWorkingCopyId is what marks a group as an edition's copy. Its curves and its index
    // get the same id here, as the copy made by a real edition has.
    PdmSharedCurveGroup group = makeGroup(TableNumeric, PdmId(PdmWorkingCopyId));
    for (const PdmSharedCurve &curve : group->curves())
        curve->setId(PdmId(PdmWorkingCopyId));
    group->index()->setId(PdmId(PdmWorkingCopyId));
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // Three routes to the stack follow: a single edit, a macro, and a validity change of index
    // rows. All must tag their command with 2 and name the owner widget, because removal goes by
    // that pair.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("1")));
    model.beginEditCommand();
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("2")));
    model.endEditCommand();
    model.setIndexRowsValid({0}, false);
    QCOMPARE(stackCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // The static_cast holds because the three entries were all made by the model as
        // PdmuUndoCommand.
        auto *cmd = static_cast<const PdmuUndoCommand *>(PdmuUndoManager::instance()->undoStack()->command(i));
        QCOMPARE(cmd->tag(), 2);
        QCOMPARE(cmd->widget(), m_owner.get());
    }
    // Widget and tag together select the commands to drop, so the copy's entries can be taken out
    // without clearing the whole stack.
    PdmuUndoManager::instance()->removeCommands(m_owner.get(), 2);
    QCOMPARE(stackCount(), 0);
}

void tst_DisplayViewerTableEdit::macroGathersEdits()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // afterUpdateBlock must come once for the whole macro, not once for an edited cell; views that
    // listen to it refresh a single time.
    QSignalSpy blocks(group.data(), &PdmCurveGroup::afterUpdateBlock);
    const QStringList before = pdmuSnapshot(m_dm.get(), group);
    model.beginEditCommand();
    // True here means that the edit was taken into the macro. The curve still holds 10 until
    // endEditCommand() pushes the macro, and the push runs it.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("1")));
    QVERIFY(model.setData(model.index(1, 6), QStringLiteral("x")));
    QVERIFY(model.setData(model.index(2, 3), QStringLiteral("2,5")));
    auto *gr = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("GR")).data());
    QCOMPARE(gr->value(0), 10.0); // nothing applies before the push
    model.endEditCommand();
    QCOMPARE(stackCount(), 1);
    // The three edits give five children, so the macro adds two commands of its own around them.
    QCOMPARE(top()->childCount(), 5);
    QCOMPARE(top()->text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    QCOMPARE(gr->value(0), 1.0);
    QCOMPARE(blocks.count(), 1);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), group), before);
}

void tst_DisplayViewerTableEdit::macroKeepsOrder_data()
{
    // Edits "row,column=text" or "add n" (rows added at the end); cells "row,column=shown".
    // Columns: 0 DEPT, 1 GR, 2 LITO, 3-5 M, 6 TXT.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("cells");
    // The last write to a cell must win: 0,1 gets 1, then 2, and shows 2, even with 1,1 written in
    // between. Grouping the edits by curve must not lose that order.
    QTest::newRow("a cell written twice") << QStringList{"0,1=1", "1,1=5", "0,1=2"} << QStringList{"0,1=2", "1,1=5"};
    // Lithology codes are typed as numbers and shown as names: 12 gives Arenito and 7 gives
    // Calcário. The depth is typed as "999,5" and shown as 999.5.
    QTest::newRow("curves among other objects")
        << QStringList{"0,1=1", "0,3=7", "1,1=2", "0,6=x", "1,2=12", "2,1=3", "0,0=999,5", "3,2=7"}
        << QStringList{"0,1=1", "0,3=7", "1,1=2", "0,6=x", "1,2=Arenito", "2,1=3", "0,0=999.5", "3,2=Calcário"};
    // The group starts with rows 0 to 5, so "add 2" creates rows 6 and 7. The writes to those rows
    // depend on the addition before them, and undo has to take them back before it removes the
    // rows.
    QTest::newRow("rows added between")
        << QStringList{"0,1=1", "5,1=3", "add 2", "6,1=5", "7,1=6", "0,1=4", "7,2=5"}
        << QStringList{"0,1=4", "5,1=3", "6,1=5", "7,1=6", "7,2=Folhelho"};
}

// The edits of one macro come back exactly on undo and redo, whatever their order: a cell
// written twice, curves between index and other curves' edits, rows added between edits.
void tst_DisplayViewerTableEdit::macroKeepsOrder()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, cells);
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // Without the manager the model could not show a code by its name, which the expected cells
    // need.
    model.setLithologyManager(m_litho.get());
    const QStringList before = pdmuSnapshot(m_dm.get(), group);
    // Splits off the part before "=" first, so the comma in a value such as "0,0=999,5" is not
    // mistaken for the one between row and column.
    auto cell = [](const QString &spec) {
        const QStringList parts = spec.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
        return qMakePair(parts.at(0).toInt(), parts.at(1).toInt());
    };
    model.beginEditCommand();
    for (const QString &edit : edits) {
        if (edit.startsWith(QLatin1String("add "))) {
            int count = edit.mid(4).toInt();
            QString error;
            // Despite its name canAddRows does the adding: the edits that follow write to the new
            // rows with no other call in between.
            QVERIFY2(model.canAddRows(nullptr, QModelIndex(), count, error), qPrintable(error));
            continue;
        }
        const auto at = cell(edit);
        QVERIFY2(model.setData(model.index(at.first, at.second), edit.section(QLatin1Char('='), 1)), qPrintable(edit));
    }
    model.endEditCommand();
    QCOMPARE(stackCount(), 1);
    // Writes the cells in the same "row,column=shown" form as the test data, so a mismatch reads
    // like the table above.
    auto shown = [&] {
        QStringList texts;
        for (const QString &spec : cells) {
            const auto at = cell(spec);
            texts << QStringLiteral("%1,%2=%3").arg(at.first).arg(at.second).arg(
                model.index(at.first, at.second).data(Qt::DisplayRole).toString());
        }
        return texts;
    };
    QCOMPARE(shown(), cells);
    const QStringList after = pdmuSnapshot(m_dm.get(), group);
    // The second pass starts from a redone state, so it also catches a command that works once but
    // saves wrong old values while it is redone.
    for (int pass = 0; pass < 2; ++pass) {
        PdmuUndoManager::instance()->undoStack()->undo();
        QCOMPARE(pdmuSnapshot(m_dm.get(), group), before);
        PdmuUndoManager::instance()->undoStack()->redo();
        QCOMPARE(pdmuSnapshot(m_dm.get(), group), after);
        QCOMPARE(shown(), cells);
    }
}

void tst_DisplayViewerTableEdit::emptyMacroLeavesNothing()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    model.beginEditCommand();
    // One edit repeats the value 10 and the other is no number, so neither reaches the macro.
    // Ending a macro without edits must close it and push nothing; otherwise the user would get an
    // undo step that does nothing.
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("10")));
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("zz")));
    model.endEditCommand();
    QCOMPARE(stackCount(), 0);
    QVERIFY(!model.isEditCommandOpen());
}

void tst_DisplayViewerTableEdit::noResetWhileMacroOpen()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    // With this connection the model hears of its own writes as if they came from outside.
    // qOverload<> picks the update() without arguments, since another one takes a bool.
    QObject::connect(group.data(), &PdmCurveGroup::curveDataChanged, &model, qOverload<>(&displayViewerTableModel::update));
    QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    model.beginEditCommand();
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("1")));
    // Even an explicit request to update is held back while the macro is open; a reset there would
    // drop the view's selection and open editor.
    model.update(true);
    model.endEditCommand();
    QCOMPARE(resets.count(), 0);
    // A single edit's own change does not reset the view either; the next outside change does.
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("2")));
    QCOMPARE(resets.count(), 0);
    model.update(false);
    QCOMPARE(resets.count(), 1);
}

void tst_DisplayViewerTableEdit::indexRowValidity()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    // The rows come unsorted on purpose. The header signal must be sent once with the range in
    // order, first 2 and last 5, although 5 was given before 2.
    model.setIndexRowsValid({5, 2}, false);
    QCOMPARE(stackCount(), 1);
    QCOMPARE(top()->text(), QStringLiteral("- Invalidação de linhas do índice"));
    // Two rows give four children, two more than the rows, as in a macro of edits.
    QCOMPARE(top()->childCount(), 4);
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    QVERIFY(!index->dataVector()->isValid(2));
    QVERIFY(!index->dataVector()->isValid(5));
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.at(0).at(1).toInt(), 2);
    QCOMPARE(headers.at(0).at(2).toInt(), 5);
    model.setIndexRowsValid({2}, true);
    QCOMPARE(top()->text(), QStringLiteral("- Validação de linhas do índice"));
    PdmSharedCurveGroup sequential = makeGroup(TableSequential);
    displayViewerTableModel other(sequential, QStringLiteral("t"), nullptr, m_owner.get());
    // A sequential index has no stored values to mark, so the call pushes nothing and the count
    // stays at 2.
    other.setIndexRowsValid({1}, false);
    QCOMPARE(stackCount(), 2);
}

void tst_DisplayViewerTableEdit::cellValidity()
{
    PdmSharedCurveGroup group = makeGroup();
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, m_owner.get());
    QVERIFY(!model.isCellValid(2, 1));
    QVERIFY(model.isCellValid(1, 1));
    // The caller makes the macro and the model hangs its commands on it as children. Nothing
    // changes until the push, so several cells can be marked in one undo step.
    auto *macro = new PdmuUndoCommand(QStringLiteral("x"));
    model.addCellValidityCommand(2, 1, true, macro);
    // M takes one column for a dimension, starting at column 3, so column 4 is dimension 1. Column
    // 3 of the same row must stay valid.
    model.addCellValidityCommand(0, 4, false, macro); // M, dimension 1
    model.addCellValidityCommand(0, 0, false, macro); // index column: nothing
    QCOMPARE(macro->childCount(), 2);
    PdmuUndoManager::instance()->pushCommand(macro);
    QVERIFY(model.isCellValid(2, 1));
    QVERIFY(!model.isCellValid(0, 4));
    QVERIFY(model.isCellValid(0, 3));
}

// Creates the QApplication that the widgets and line editors of these tests need. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_DisplayViewerTableEdit)
#include "tst_displayViewerTableEdit.moc"
