// Equation curves: the symbol table's cell rules, messages and marks, the object chooser's
// tree, the checks and the test of an equation in the sandbox (nothing reaches the machine, a
// loop ends), the validation before storing (its order, syntax errors and undefined names), the
// commands of an existing curve's changes, and a calculated curve made by the wizard.

#include "scriptedCurveDefWidget.h"

#include "createCurvesDlg.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "refusedEdit.h"
#include "scriptedSelectObj.h"
#include "scriptedSymbolsTableModel.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include "hangGuard.h"

// Drives the equation editor for calculated curves at several levels: its symbol table model, the
// object chooser, the whole widget, and the wizard that embeds it. Qt Test calls init() and
// cleanup() around each test function and each data row, so a test starts from a new project tree
// kept in the members. The tests act as a user would: setRow() fills table cells through the
// model's setData(), commit() hands an equation to the widget. They then read back the label, the
// messages, the signals or the undo commands. Functions ending in _data supply the rows that the
// function of the same name fetches.
class TestScriptedCurveDefWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void names_data();
    void names();
    void objectsAndUnits();
    void removeRows();
    void problemMarks();
    void chooserTree();
    void example();
    void refusedNameInEditor_data();
    void refusedNameInEditor();
    void symbolProblems_data();
    void symbolProblems();
    void errors_data();
    void errors();
    void sandbox_data();
    void sandbox();
    void validation_data();
    void validation();
    void applyExisting();
    void circular();
    void wizardCreates();

private:
    // Row r of the model: name, then the object (when any) and the test value.
    void setRow(ScriptedSymbolsTableModel *model, int row, const QString &name, const PdmSharedObject &object,
                double test = 0.0);
    // Puts the text in the editor and then triggers the controller, since a change of text alone
    // leaves the widget's equation as it was.
    void commit(ScriptedCurveDefWidget *widget, const QString &equation);

    // Holds the project tree that the handles below belong to, so cleanup() releases it after
    // them.
    std::unique_ptr<ProjectTreeFixture> m_f;
    // Records the messages the program shows, in its shown list, while it exists. A test that
    // wants the real message boxes resets it first.
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    // Four attributes of RUN1 chosen for their differences: m_a in m, m_b in 1/m, m_text with a
    // text value, m_bare a number without unit.
    PdmSharedAttribute m_a, m_b, m_text, m_bare;
    // The calculated curve CALC in RUN1. It starts with a unit but no script or symbols; tests
    // that need a stored definition set one on it.
    PdmSharedScriptedNumericCurve m_scripted;
};

// A failure here makes Qt Test skip the test functions, which is wanted because the fixtures build
// Unit objects from names such as gAPI and 1/m.
void TestScriptedCurveDefWidget::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Builds the state anew for each data row too, so a test may change CALC or add curves without
// affecting the next one.
void TestScriptedCurveDefWidget::init()
{
    m_f = buildProjectTreeFixture(false);
    const PdmSharedAttributeGroup attributes = m_f->dm->createShared(new PdmAttributeGroup(QStringLiteral("Atributos")));
    m_a = m_f->dm->createShared(new PdmAttribute(QStringLiteral("A"), 10.0, Unit(QStringLiteral("m"))));
    m_b = m_f->dm->createShared(new PdmAttribute(QStringLiteral("B"), 1.0, Unit(QStringLiteral("1/m"))));
    m_text = m_f->dm->createShared(new PdmAttribute(QStringLiteral("NOME"), QStringLiteral("poço"), Unit()));
    m_bare = m_f->dm->createShared(new PdmAttribute(QStringLiteral("K"), 2.0, Unit()));
    for (const PdmSharedAttribute &attribute : {m_a, m_b, m_text, m_bare})
        attributes->addAttribute(attribute);
    // Hangs the group on RUN1, which is where the chooser looks for the attributes it lists.
    m_f->run1->attributeGroup() = PdmAttributeGroupHandle(attributes);
    m_scripted = m_f->dm->createShared(new PdmScriptedNumericCurve(QStringLiteral("CALC")));
    m_scripted->setUnit(Unit(QStringLiteral("gAPI")));
    m_f->run1->addCurve(m_scripted, m_f->run1);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    // Starts with an empty undo stack, so wizardCreates() can compare the whole list of undo texts
    // with the one command it expects.
    PdmuUndoManager::instance()->clear();
}

// Releases in order: first the undo commands, then the dialogs and the handles, and the tree last,
// so that no handle kept here outlives the tree it came from.
void TestScriptedCurveDefWidget::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_a.reset();
    m_b.reset();
    m_text.reset();
    m_bare.reset();
    m_scripted.reset();
    m_f.reset();
}

// Writes through setData() by column: 0 is the name, 1 the object given by its id, 3 the test
// value. Column 2, the unit, is left alone because binding an object fills it. Results are ignored
// on purpose: some callers pass values the model refuses, and column 3 returns false even when it
// stores the value.
void TestScriptedCurveDefWidget::setRow(ScriptedSymbolsTableModel *model, int row, const QString &name,
                                        const PdmSharedObject &object, double test)
{
    // Rows are added until the wanted one exists: asking for row 2 of an empty table appends
    // three. An existing row is overwritten in place.
    while (model->rowCount() <= row)
        model->appendSymbol();
    model->setData(model->index(row, 0), name, Qt::EditRole);
    if (object)
        model->setData(model->index(row, 1), QVariant::fromValue(object->id()), Qt::EditRole);
    model->setData(model->index(row, 3), test, Qt::EditRole);
}

void TestScriptedCurveDefWidget::commit(ScriptedCurveDefWidget *widget, const QString &equation)
{
    widget->editor()->setPlainText(equation);
    widget->controler()->changeEquation();
}

// An empty stored column means the name is refused. The warned column is separate because a blank
// name is refused without any message, while the other refusals are told to the user.
void TestScriptedCurveDefWidget::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("warned");
    QTest::newRow("plain") << "x" << "x" << false;
    QTest::newRow("trimmed") << " y_2 " << "y_2" << false;
    QTest::newRow("blanks") << "   " << "" << false;
    QTest::newRow("the other row's name") << "GR" << "" << true;
    QTest::newRow("two words") << "a b" << "" << true;
    QTest::newRow("a digit first") << "1x" << "" << true;
    QTest::newRow("a keyword") << "end" << "" << true;
    QTest::newRow("a library") << "math" << "" << true;
    QTest::newRow("the globals") << "_G" << "" << true;
    QTest::newRow("the computation's own") << "inputCurves" << "" << true;
}

void TestScriptedCurveDefWidget::names()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(bool, warned);
    // Without a curve the model has no stored definition to load and starts with no rows.
    ScriptedSymbolsTableModel model(PdmSharedScriptedNumericCurve(), m_f->dm);
    // The tester follows the model's signals and indexes through the whole test and turns a broken
    // model contract, such as a wrong row insertion, into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendSymbol();
    model.appendSymbol();
    // Row 0 takes GR before the spies are created, so this change is not counted below and the
    // name is already in use when row 1 tries it.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("GR"), Qt::EditRole));
    QSignalSpy changed(&model, &ScriptedSymbolsTableModel::symbolsTableChangedSignal);
    QSignalSpy warnings(&model, &ScriptedSymbolsTableModel::setDataWarningSignal);
    // The return value has to agree with the outcome: true when a name was stored, false when it
    // was refused. The trimmed case stores y_2 for the input " y_2 " and still counts as success.
    QCOMPARE(model.setData(model.index(1, 0), name, Qt::EditRole), !stored.isEmpty());
    QCOMPARE(model.index(1, 0).data().toString(), stored);
    // The change signal accompanies a stored name and is not sent for a refused one.
    QCOMPARE(changed.size(), stored.isEmpty() ? 0 : 1);
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (name == QLatin1String("GR"))
        QCOMPARE(warnings.first().first().toString(), QStringLiteral("Dois símbolos não podem ter o mesmo nome."));
    // Wrong role, invalid index, row out of range.
    QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("z"), Qt::DisplayRole));
    // An invalid index has to be refused quietly instead of being used to reach a row.
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("z"), Qt::EditRole));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Variável"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Teste"));
    // Vertical headers count from 1, so section 1 shows 2. Messages that name table rows use the
    // same numbering, as circular() checks.
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toInt(), 2);
}

// Follows one row through the link between object and unit: before an object is bound the unit is
// free, and afterwards the object's unit decides what column 2 accepts.
void TestScriptedCurveDefWidget::objectsAndUnits()
{
    ScriptedSymbolsTableModel model(PdmSharedScriptedNumericCurve(), m_f->dm);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendSymbol();
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("?"));
    // Without an object any unit goes.
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("ft"), Qt::EditRole));
    // The spies start after the unit ft was stored, so the counts below begin with the binding of
    // GR.
    QSignalSpy changed(&model, &ScriptedSymbolsTableModel::symbolsTableChangedSignal);
    QSignalSpy warnings(&model, &ScriptedSymbolsTableModel::setDataWarningSignal);
    const PdmSharedCurve gr = m_f->run1->curve(QStringLiteral("GR"));
    // Binding GR replaces the ft entered before with the curve's own gAPI, so no unit that
    // contradicts the object is left behind.
    QVERIFY(model.setData(model.index(0, 1), QVariant::fromValue(gr->id()), Qt::EditRole));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("GR"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("gAPI"));
    // Binding the same object again is no change: setData() returns false and the signal count
    // stays at 1.
    QVERIFY(!model.setData(model.index(0, 1), QVariant::fromValue(gr->id()), Qt::EditRole));
    QCOMPARE(changed.size(), 1);
    // A unit that cannot be converted to gAPI is refused with one warning, and the cell keeps its
    // former unit.
    QVERIFY(!model.setData(model.index(0, 2), QStringLiteral("m"), Qt::EditRole));
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().first().toString(),
             QStringLiteral("A unidade \"m\" é incompatível com a unidade \"gAPI\", que está definida no objeto "
                            "associado ao símbolo."));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("gAPI"));
    // An attribute without unit takes none.
    model.appendSymbol();
    // K is a number without unit, so the refusal of m below has its own message instead of the one
    // about incompatible units.
    QVERIFY(model.setData(model.index(1, 1), QVariant::fromValue(m_bare->id()), Qt::EditRole));
    QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("m"), Qt::EditRole));
    QCOMPARE(warnings.last().first().toString(),
             QStringLiteral("O objeto definido para o símbolo não possui unidade. Nenhuma unidade será permitida "
                            "para este símbolo."));
    // A test value is kept without a change signal; a well or a text curve is no object.
    const int before = int(changed.size());
    // False here does not mean refused. The text with a decimal comma is read as 2.5 and kept, but
    // a test value is not part of the curve's definition, so it reports no change.
    QVERIFY(!model.setData(model.index(1, 3), QStringLiteral("2,5"), Qt::EditRole));
    QCOMPARE(model.index(1, 3).data().toDouble(), 2.5);
    QCOMPARE(model.index(1, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!model.setData(model.index(1, 1), QVariant::fromValue(m_f->w1->id()), Qt::EditRole));
    // Neither the stored test value nor the refused well may have sent the change signal since the
    // count was taken.
    QCOMPARE(int(changed.size()), before);
}

void TestScriptedCurveDefWidget::removeRows()
{
    ScriptedSymbolsTableModel model(PdmSharedScriptedNumericCurve(), m_f->dm);
    for (int row = 0; row < 5; ++row)
        setRow(&model, row, QStringLiteral("s%1").arg(row), PdmSharedObject());
    QSignalSpy changed(&model, &ScriptedSymbolsTableModel::symbolsTableChangedSignal);
    // Of s0 to s4, rows 4 and 2 go and s0, s1 and s3 stay. If an earlier removal shifted the later
    // row numbers, a wrong symbol would disappear. The signal comes once for the call, not once
    // per row.
    model.removeSymbols({4, 2});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.symbols().keys(), (QStringList{"s0", "s1", "s3"}));
    QCOMPARE(changed.size(), 1);
    model.appendSymbol();
    model.appendSymbol();
    // Rows 3 and 4 were just appended and hold no name, and row 9 does not exist. The count
    // returns from 5 to 3, the missing row is ignored, and the signal count stays at 1 because no
    // defined symbol was lost.
    model.removeSymbols({4, 3, 9});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(changed.size(), 1);
}

// Checks the marks on symbols that come from a stored definition. setSymbols() on the curve takes
// bindings that the table's own setData() would refuse, so the model has to show such problems
// when it loads them.
void TestScriptedCurveDefWidget::problemMarks()
{
    // A stored symbol bound to a text curve, and one whose unit no longer fits its curve.
    m_scripted->setSymbols({{QStringLiteral("L"), {m_f->run1->curve(QStringLiteral("LITH"))->id(), Unit()}},
                            {QStringLiteral("G"), {m_f->run1->curve(QStringLiteral("GR"))->id(), Unit(QStringLiteral("m"))}}},
                           m_f->dm);
    ScriptedSymbolsTableModel model(m_scripted, m_f->dm);
    QCOMPARE(model.rowCount(), 2);
    // The symbols load in key order, not in the order given above: G is row 0 and L is row 1.
    const QModelIndex object = model.index(1, 1);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("L"));
    QCOMPARE(object.data(Qt::ToolTipRole).toString(),
             QStringLiteral("O objeto referente a um símbolo deve ser uma curva (calculada ou numérica) ou um atributo "
                            "(de valor numérico)."));
    const QBrush brush = object.data(Qt::BackgroundRole).value<QBrush>();
    // The mark is a texture brush, so the test looks at the brush style and not at a colour.
    QCOMPARE(brush.style(), Qt::TexturePattern);
    // The text curve has no unit of its own: marked without text.
    QVERIFY(model.index(1, 2).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model.index(1, 2).data(Qt::ToolTipRole).toString(), QString());
    QVERIFY(model.index(0, 2).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("A unidade \"m\"")));
    // GR itself is a valid object for G. The mark belongs on the unit cell alone, so the object
    // cell of that row stays plain.
    QVERIFY(!model.index(0, 1).data(Qt::BackgroundRole).isValid());
}

// Calls itemSelected() directly instead of running the dialog modally, so the choice can be
// checked without an event loop or mouse input.
void TestScriptedCurveDefWidget::chooserTree()
{
    ScriptedSelectObjDialog dialog(m_f->run1, QPoint(10, 10));
    QTreeWidget *tree = dialog.tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem *curves = tree->topLevelItem(0);
    QCOMPARE(curves->text(0), QStringLiteral("Curvas"));
    QStringList numeric, scripted, attributes;
    for (int i = 0; i < curves->child(0)->childCount(); ++i)
        numeric << curves->child(0)->child(i)->text(0);
    for (int i = 0; i < curves->child(1)->childCount(); ++i)
        scripted << curves->child(1)->child(i)->text(0);
    for (int i = 0; i < tree->topLevelItem(1)->childCount(); ++i)
        attributes << tree->topLevelItem(1)->child(i)->text(0);
    QCOMPARE(curves->child(0)->text(0), QStringLiteral("Numéricas"));
    QCOMPARE(curves->child(1)->text(0), QStringLiteral("Calculadas"));
    // The text curve LITH is left out of the numeric folder, just as the text attribute NOME is
    // missing from the attributes below: neither can feed a calculation.
    QCOMPARE(numeric, (QStringList{"GR", "NPHI", "RHOB"}));
    QCOMPARE(scripted, QStringList{"CALC"});
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Atributos"));
    QCOMPARE(attributes, (QStringList{"A", "B", "K"}));
    QCOMPARE(curves->child(0)->child(0)->text(1), QStringLiteral("gAPI"));
    QCOMPARE(curves->child(0)->child(0)->text(2), QStringLiteral("Raios gama"));
    // A folder chooses nothing; an object does.
    dialog.itemSelected(curves);
    QVERIFY(!dialog.value().isValid());
    // Choosing an object stores its PdmId as the value and accepts the dialog. That id is the form
    // in which column 1 of the symbol table takes an object.
    dialog.itemSelected(curves->child(1)->child(0));
    QCOMPARE(dialog.value().value<PdmId>(), m_scripted->id());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A group without attribute group still has the folder.
    ScriptedSelectObjDialog deep(m_f->deep, QPoint());
    QCOMPARE(deep.tree()->topLevelItem(1)->text(0), QStringLiteral("Atributos"));
    QCOMPARE(deep.tree()->topLevelItem(1)->childCount(), 0);
}

// Takes one equation through the whole sequence: commit, fill the table, check the names, run it
// with the test values, validate for storing.
void TestScriptedCurveDefWidget::example()
{
    ScriptedCurveDefWidget widget(m_f->run1, m_f->root, m_f->dm);
    QAbstractItemModelTester tester(widget.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The equation is committed while the table is still empty, so the names have to be checked
    // again once the rows are filled.
    commit(&widget, QStringLiteral("A * math.exp(B*z)"));
    setRow(widget.model(), 0, QStringLiteral("A"), m_a, 10);
    setRow(widget.model(), 1, QStringLiteral("B"), m_b, 1);
    // z is bound to the curve GR, but the test run uses the value of column 3. With A = 10, B = 1
    // and z = 0 the result is 10 * exp(1 * 0) = 10, the value the label must show.
    setRow(widget.model(), 2, QStringLiteral("z"), m_f->run1->curve(QStringLiteral("GR")), 0);
    // With the three names bound, the check passes and leaves the label empty, clearing what an
    // earlier check may have written.
    QVERIFY(widget.checkSymbols());
    QCOMPARE(widget.label()->text(), QString());
    QVERIFY(widget.testEquation());
    QCOMPARE(widget.label()->text(), QStringLiteral("Verificação realizada com os valores: \n A : 10\n B : 1\n z : "
                                                    "0\nValor retornado: 10"));
    QCOMPARE(widget.label()->styleSheet(), QStringLiteral("color : green"));
    QString message;
    QVERIFY2(widget.validate(message), qPrintable(message));
    QCOMPARE(widget.equation(), QStringLiteral("A * math.exp(B*z)"));
    QCOMPARE(widget.symbols().value(QStringLiteral("z")).id, m_f->run1->curve(QStringLiteral("GR"))->id());
    // Typing alone commits nothing.
    widget.editor()->setPlainText(QStringLiteral("A"));
    QCOMPARE(widget.equation(), QStringLiteral("A * math.exp(B*z)"));
}

void TestScriptedCurveDefWidget::refusedNameInEditor_data()
{
    refusedEditEndings();
}

// A symbol name refused in the table's editor is told after the editor closed, however the
// edition ends.
void TestScriptedCurveDefWidget::refusedNameInEditor()
{
    QFETCH(int, ending);
    // The program's own message boxes, not the recording ones.
    m_dialogs.reset();
    ScriptedCurveDefWidget widget(m_f->run1, m_f->root, m_f->dm);
    widget.model()->appendSymbol();
    widget.model()->appendSymbol();
    QVERIFY(widget.model()->setData(widget.model()->index(0, 0), QStringLiteral("GR"), Qt::EditRole));
    // Tries to give row 1 the name already held by row 0, closing the editor in the way this data
    // row asks for.
    const RefusedEditOutcome outcome =
        refusedEdit(widget.table(), widget.model()->index(1, 0), QStringLiteral("GR"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    const QStringList told{QStringLiteral("Dois símbolos não podem ter o mesmo nome.")};
    // Escape drops the typed text, so nothing is refused and no box appears. The other endings
    // must produce the message exactly once, not once for each attempt to commit the editor.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QVERIFY(widget.model()->index(1, 0).data().toString() != QStringLiteral("GR"));
}

// The test value decides between two messages for a row without object: at 0.0 the symbol counts
// as not defined at all, while 2.0 shows that the user began to define it, so the message asks for
// the object.
void TestScriptedCurveDefWidget::symbolProblems_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("row");
    QTest::addColumn<double>("test");
    QTest::addColumn<QString>("label");
    QTest::newRow("no row") << "x + 1" << false << 0.0
                            << "Símbolo 'x' não definido! Favor fazê-lo no painel abaixo.\n";
    QTest::newRow("a row without object") << "x + 1" << true << 0.0
                                          << "Símbolo 'x' não definido! Favor fazê-lo no painel abaixo.\n";
    QTest::newRow("a row with a test value") << "x + 1" << true << 2.0
                                             << "Símbolo 'x' não está associado a um objeto! Favor fazê-lo no "
                                                "painel abaixo.\n";
    QTest::newRow("libraries are no symbols") << "math.sqrt(4) + string.len('ab')" << false << 0.0 << "";
}

void TestScriptedCurveDefWidget::symbolProblems()
{
    QFETCH(QString, equation);
    QFETCH(bool, row);
    QFETCH(double, test);
    QFETCH(QString, label);
    ScriptedCurveDefWidget widget(m_f->run1, m_f->root, m_f->dm);
    if (row)
        setRow(widget.model(), 0, QStringLiteral("x"), PdmSharedObject(), test);
    // The row has to exist before the commit, because committing already runs the symbol check and
    // writes the label; the test never calls checkSymbols() itself.
    commit(&widget, equation);
    QCOMPARE(widget.label()->text(), label);
}

// The checks column is what checkSymbols() must return. A syntax error fails there already. An
// unknown name in Lua evaluates to nil, so foo parses and runs without error and testEquation()
// reports the missing value. The empty equation also gets past the check and fails in the test.
void TestScriptedCurveDefWidget::errors_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("checks");
    QTest::addColumn<QString>("label");
    QTest::newRow("syntax") << "A +" << false << "Erro verificando definições:\n\n";
    QTest::newRow("nil") << "foo" << true << "Erro verificando definições:\n\nValor NULO retornado.";
    QTest::newRow("empty") << "" << true << "Erro verificando definições:\n\nEquação não definida.";
}

void TestScriptedCurveDefWidget::errors()
{
    QFETCH(QString, equation);
    QFETCH(bool, checks);
    QFETCH(QString, label);
    ScriptedCurveDefWidget widget(m_f->run1, m_f->root, m_f->dm);
    commit(&widget, equation);
    QCOMPARE(widget.checkSymbols(), checks);
    QVERIFY(!widget.testEquation());
    // Compared by its beginning, because on a syntax error the text from Lua follows the heading.
    QVERIFY2(widget.label()->text().startsWith(label), qPrintable(widget.label()->text()));
    QCOMPARE(widget.label()->styleSheet(), QStringLiteral("color : red"));
    // Lua's text comes without the chunk name and line.
    QVERIFY(!widget.label()->text().contains(QStringLiteral("CheckEquation")));
}

// The first three equations try to create the file zorna_x, the third by compiling the call from a
// string at run time. The last two would not finish in reasonable time or memory: an endless loop,
// and a table filled with a hundred million entries.
void TestScriptedCurveDefWidget::sandbox_data()
{
    QTest::addColumn<QString>("equation");
    QTest::newRow("os") << "os.execute('touch zorna_x')";
    QTest::newRow("io") << "io.open('zorna_x', 'w')";
    QTest::newRow("loader") << "loadstring(\"io.open('zorna_x', 'w')\")()";
    QTest::newRow("endless") << "(function() while true do end end)()";
    QTest::newRow("memory") << "(function() local t = {} for i = 1, 1e8 do t[i] = i end end)()";
}

void TestScriptedCurveDefWidget::sandbox()
{
    QFETCH(QString, equation);
    QTemporaryDir dir;
    const QString cwd = QDir::currentPath();
    // The equations use a relative file name, so a file they managed to create would land in this
    // temporary directory, where the last check looks for it.
    QDir::setCurrent(dir.path());
    ScriptedCurveDefWidget widget(m_f->run1, m_f->root, m_f->dm);
    QElapsedTimer timer;
    // The time covers commit, check, test and validation together, since the equation must not
    // hang in any of these steps.
    timer.start();
    commit(&widget, equation);
    widget.checkSymbols();
    QVERIFY(!widget.testEquation());
    QString message;
    // Validation stops early when the table has no symbols. One bound row lets it get past that
    // point to the equation itself.
    setRow(widget.model(), 0, QStringLiteral("A"), m_a);
    QVERIFY(!widget.validate(message));
    const qint64 elapsed = timer.elapsed();
    QDir::setCurrent(cwd);
    QVERIFY2(elapsed < kTstHangGuardMs, qPrintable(QString::number(elapsed)));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("zorna_x"))));
}

// Rows are written as name:object or name:object:unit. "x:" is a name without object. A third
// part, even an empty one as in "L:LITH:", sends the case through a stored definition. N:NOME has
// two parts: the model takes the text attribute, and it is validate() that refuses it. An empty
// message marks the valid case.
void TestScriptedCurveDefWidget::validation_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    const QString header = QStringLiteral("Falha ao validar modelo.\n");
    QTest::newRow("no equation") << "" << QStringList{"A:A"}
                                 << header + "Equação não definida. Defina uma equação e os símbolos nela utilizados.";
    QTest::newRow("no symbols") << "1" << QStringList()
                                << header + "Símbolos não definidos. Defina os símbolos (variáveis:dados) utilizados "
                                            "na equação.";
    QTest::newRow("unit mismatch") << "G" << QStringList{"G:GR:m"}
                                   << header + "Falha ao validar símbolo \"G\". A unidade \"m\" é incompatível com a "
                                               "unidade \"gAPI\", que está definida no objeto associado ao símbolo.";
    QTest::newRow("unbound") << "A + x" << QStringList{"A:A", "x:"}
                             << header + "Os seguintes símbolos não estão associados a um objeto: x";
    QTest::newRow("text curve") << "L" << QStringList{"L:LITH:"}
                                << header + "Os seguintes símbolos referenciam curvas que não são numéricas ou "
                                            "calculadas: L";
    QTest::newRow("text attribute") << "N" << QStringList{"N:NOME"}
                                    << header + "Os seguintes símbolos referenciam atributos que não possuem valor "
                                                "numérico: N";
    QTest::newRow("syntax error") << "A +" << QStringList{"A:A"} << header + "Erro verificando definições:\n\n";
    QTest::newRow("undefined name") << "A * w" << QStringList{"A:A"}
                                    << header + "Os seguintes nomes da equação não são símbolos definidos: w";
    QTest::newRow("valid") << "A * 2" << QStringList{"A:A"} << QString();
}

void TestScriptedCurveDefWidget::validation()
{
    QFETCH(QString, equation);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    ScriptedCurveDefWidget widget(m_f->run1, m_f->root, m_f->dm);
    commit(&widget, equation);
    for (int row = 0; row < rows.size(); ++row) {
        // For example "G:GR:m" gives the name G, the curve GR and the unit m, while "x:" gives an
        // empty second part and leaves the object null.
        const QStringList parts = rows.at(row).split(QLatin1Char(':'));
        PdmSharedObject object;
        if (parts.at(1) == QLatin1String("A"))
            object = m_a;
        else if (parts.at(1) == QLatin1String("NOME"))
            object = m_text;
        else if (!parts.at(1).isEmpty())
            object = m_f->run1->curve(parts.at(1));
        // What the model refuses (a unit or an object that does not fit) comes from a stored
        // definition.
        setRow(widget.model(), row, parts.at(0), object);
        // The definition is put on CALC and a second widget loads it from there, which gets the
        // unfit binding past the table's rules. A row of this form needs an object, because its id
        // is read here.
        if (parts.size() > 2) {
            PdmScriptSymbolMap symbols{{parts.at(0), {object->id(), Unit(parts.at(2))}}};
            m_scripted->setSymbols(symbols, m_f->dm);
            ScriptedCurveDefWidget stored(m_scripted, m_f->run1, m_f->root, m_f->dm);
            commit(&stored, equation);
            QString said;
            QVERIFY(!stored.validate(said));
            QCOMPARE(said, message);
            // The verdict has been checked on the second widget, so the first one is not
            // validated. A case with such a row can therefore have no other rows that matter.
            return;
        }
    }
    QString said;
    QCOMPARE(widget.validate(said), message.isEmpty());
    // Compared by its beginning because the syntax error case continues with Lua's own text. For
    // the valid case the expected text is empty and this comparison holds trivially, so the result
    // above is what counts.
    QVERIFY2(said.startsWith(message), qPrintable(said));
}

// Checks that apply() adds commands to the parent for real changes alone. The parents are local
// and never pushed on the undo stack, so the three blocks count their commands independently.
void TestScriptedCurveDefWidget::applyExisting()
{
    const PdmSharedCurve gr = m_f->run1->curve(QStringLiteral("GR"));
    m_scripted->setScript(QStringLiteral("G * 2"));
    m_scripted->setSymbols({{QStringLiteral("G"), {gr->id(), Unit(QStringLiteral("gAPI"))}}}, m_f->dm);
    ScriptedCurveDefWidget widget(m_scripted, m_f->run1, m_f->root, m_f->dm);
    QCOMPARE(widget.editor()->toPlainText(), QStringLiteral("G * 2"));
    QCOMPARE(widget.model()->rowCount(), 1);
    {
        PdmuUndoCommand parent(QStringLiteral("x"));
        // A test value lives in the table and is not stored with the curve, so changing it must
        // not produce a command.
        widget.model()->setData(widget.model()->index(0, 3), 5.0, Qt::EditRole);
        widget.apply(&parent);
        QCOMPARE(parent.childCount(), 0);
    }
    {
        PdmuUndoCommand parent(QStringLiteral("x"));
        commit(&widget, QStringLiteral("G * 3"));
        widget.apply(&parent);
        QCOMPARE(parent.childCount(), 1);
        QCOMPARE(parent.child(0)->text(), QStringLiteral("- Atualização de equação"));
    }
    {
        PdmuUndoCommand parent(QStringLiteral("x"));
        // Returns to the equation the curve was set up with, so the one command expected below has
        // to come from the unit cleared in the next step.
        commit(&widget, QStringLiteral("G * 2"));
        QVERIFY(widget.model()->setData(widget.model()->index(0, 2), QString(), Qt::EditRole));
        widget.apply(&parent);
        QCOMPARE(parent.childCount(), 1);
    }
}

void TestScriptedCurveDefWidget::circular()
{
    // B reads CALC; CALC binding B would depend on itself.
    const PdmSharedScriptedNumericCurve b = m_f->dm->createShared(new PdmScriptedNumericCurve(QStringLiteral("B2")));
    b->setUnit(Unit(QStringLiteral("gAPI")));
    m_f->run1->addCurve(b, m_f->run1);
    // The first half of the loop: B2 depends on CALC. This is legal until CALC binds B2 in turn.
    b->setSymbols({{QStringLiteral("C"), {m_scripted->id(), Unit()}}}, m_f->dm);
    ScriptedCurveDefWidget widget(m_scripted, m_f->run1, m_f->root, m_f->dm);
    commit(&widget, QStringLiteral("x + 1"));
    setRow(widget.model(), 0, QStringLiteral("y"), m_a);
    // Closes the loop CALC, B2, CALC. The model accepts the binding, and the problem is reported
    // by circularRows() and by validate().
    setRow(widget.model(), 1, QStringLiteral("x"), b);
    // Row 1 binds the harmless attribute A and must not be listed. The answer is "2" because rows
    // are numbered from 1, as in the table's header.
    QCOMPARE(widget.model()->circularRows(), QStringList{"2"});
    QString message;
    QVERIFY(!widget.validate(message));
    QCOMPARE(message, QStringLiteral("Falha ao validar modelo.\nOs símbolos utilizados contém referência circular.\n"
                                     "Verifique as dependências nos símbolos definidos nestas linhas da tabela de "
                                     "símbolos: 2."));
    // A model without curve and without rows has nothing that could depend on itself, and the
    // question must still be answered with an empty list.
    ScriptedSymbolsTableModel fresh(PdmSharedScriptedNumericCurve(), m_f->dm);
    QVERIFY(fresh.circularRows().isEmpty());
}

// Walks the wizard's pages in order: name and type, null value, equation. The last next() creates
// the curve.
void TestScriptedCurveDefWidget::wizardCreates()
{
    CreateCurvesDlg dlg(m_f->project.get(), nullptr, {m_f->run1});
    dlg.nameEdit()->setText(QStringLiteral("EQ"));
    dlg.typeCombo()->setCurrentIndex(CreateCurvesDlg::ScriptedKind);
    dlg.next();
    // Entered with a decimal comma; the curve must end up with the number -999.25.
    dlg.naValueEdit()->setText(QStringLiteral("-999,25"));
    dlg.next();
    // The type chosen on the first page decides that an equation page exists, so the widget is
    // fetched after moving on to it.
    ScriptedCurveDefWidget *widget = dlg.equationWidget();
    QVERIFY(widget);
    commit(widget, QStringLiteral("A * math.exp(B*z)"));
    setRow(widget->model(), 0, QStringLiteral("A"), m_a);
    setRow(widget->model(), 1, QStringLiteral("B"), m_b);
    setRow(widget->model(), 2, QStringLiteral("z"), m_f->run1->curve(QStringLiteral("GR")));
    dlg.next();
    // Checked first, so that a refusal by the validation shows its message in the test output
    // instead of a bare missing curve.
    QCOMPARE(m_dialogs->shown, QStringList());
    const auto curve = pdmCast<PdmScriptedNumericCurve>(m_f->run1->curve(QStringLiteral("EQ")));
    QVERIFY(curve);
    QCOMPARE(curve->script(), QStringLiteral("A * math.exp(B*z)"));
    QCOMPARE(curve->symbols().keys(), (QStringList{"A", "B", "z"}));
    QVERIFY(curve->hasNa());
    QCOMPARE(curve->naValue(), -999.25);
    // The whole creation, with script, symbols and null value, has to be a single undo step.
    QCOMPARE(treeOpsUndoTexts(), QStringList{"- Criação de curva em: W1::RUN1"});
    // The curve computes through the scripted-curve path.
    QVERIFY(curve->loadData());
    QCOMPARE(int(curve->computedVector()->size()), m_f->run1->index()->numValues());
}

QTEST_MAIN(TestScriptedCurveDefWidget)
#include "tst_scriptedCurveDefWidget.moc"
