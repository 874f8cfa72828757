// The create-layer dialog of the cross-plot viewer: depth cells shown in a work unit and typed
// with either decimal separator (the same number typed again changes nothing), the unit of the
// table from the column menu, and one undo step that creates a layer with its markers at each
// well's top and base, or updates the layer of that name and type.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "refusedEdit.h"
#include "zornaTestUnits.h"

#include "displayViewerCreateLayerDlg.h"

#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmStyleUtils.h"
#include "pdmuUndoManager.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cmath>

using Depths = DisplayViewerCreateLayerTableModel::Depths;
// Marks a well without that depth: the cell shows an empty text, and typing an empty text stores
// this value again.
constexpr double kNone = DisplayViewerCreateLayerTableModel::noDepth;

// QtTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the rows for the slot it is named after. Each test builds its own MarkerTestProject and drives
// either the table model alone or the whole dialog. What can carry over from one test to the next
// is process-wide state such as the decimal separator, the undo stack and the dialog's last type.
class TstDisplayViewerCreateLayerDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cells_data();
    void cells();
    void typedDepths_data();
    void typedDepths();
    // The rows come from the shared helper, each with a way of ending an edit, passed as an int
    // and cast back to EditEnding.
    void refusedDepthInEditor_data() { refusedEditEndings(); }
    void refusedDepthInEditor();
    void workUnit();
    void createsOneUndoStep();
    void updatesTheLayerOfThatNameAndType();
    void refusedNames_data();
    void refusedNames();

private:
    static double depthOf(PdmLayerManager *layers, const QString &key, const PdmSharedWell &well, bool top);
};

void TstDisplayViewerCreateLayerDlg::initTestCase()
{
    // The tests build Unit objects from symbols such as m, ft and s, so the units are initialised
    // first. If this fails, QtTest runs none of the tests.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayViewerCreateLayerDlg::init()
{
    // Runs before each test and each data row. Expected texts such as 1500,5000 use the comma, so
    // the separator must not depend on what ran before.
    PdmStyleUtils::setDecimalSeparator(',');
    // The stack belongs to a singleton and outlives each test; clearing it drops the commands of
    // an earlier one, whose project is already destroyed.
    PdmuUndoManager::instance()->undoStack()->clear();
}

// Reads back one end of a layer's interval at a well, in metres, through the layer manager. When
// there is no such depth the result is NaN, which equals none of the expected depths, so a missing
// marker fails the comparison.
double TstDisplayViewerCreateLayerDlg::depthOf(PdmLayerManager *layers, const QString &key, const PdmSharedWell &well,
                                               bool top)
{
    double depth = qQNaN();
    const Unit metres(QStringLiteral("m"));
    const PdmDepthVisualizationMode measured(PdmDepthVisualizationMode::MeasuredData);
    const bool found = top ? layers->topDepth(key, well, &depth, metres, measured)
                           : layers->bottomDepth(key, well, &depth, metres, measured);
    // The returned flag decides, not the variable, so a value written by a call that found nothing
    // is not taken for a depth.
    return found ? depth : qQNaN();
}

void TstDisplayViewerCreateLayerDlg::cells_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    // The two roles format differently: the cell pads to four decimals and the editor does not, so
    // 1500.5 gives 1500,5000 and 1500,5.
    QTest::newRow("a depth") << 1500.5 << "1500,5000" << "1500,5";
    QTest::newRow("no depth") << kNone << "" << "";
}

void TstDisplayViewerCreateLayerDlg::cells()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    MarkerTestProject p;
    DisplayViewerCreateLayerTableModel model({{p.w1, {value, 1600.0}}}, Unit(QStringLiteral("m")), 1, false,
                                             PdmSharedSemantic());
    // Watches the model for as long as the test runs and turns a broken rule of the item model
    // interface into a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("W1"));
    QCOMPARE(model.index(0, 1).data().toString(), shown);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).toString(), edited);
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A well's name can be neither selected nor edited. The depth cells add both: 1 for
    // selectable, 2 for editable and 32 for enabled make 35.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled);
    QCOMPARE(int(model.flags(model.index(0, 2))), 35);
    // The unit stands on a second line of the header and follows the work unit, as workUnit()
    // checks with ft.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Topo\n(m)"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Base\n(m)"));
    // Full precision is only for the editor.
    QVERIFY(!PdmStyleUtils::fullPrecision());
}

void TstDisplayViewerCreateLayerDlg::typedDepths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("told"); // the refusal's text, empty when none
    QTest::newRow("decimal comma, as shown") << "1510,25" << true << 1510.25 << QString();
    QTest::newRow("decimal point") << "1510.25" << true << 1510.25 << QString();
    QTest::newRow("spaces around") << "  1520  " << true << 1520.0 << QString();
    QTest::newRow("empty is no depth") << "" << true << kNone << QString();
    // 1500,0 parses to the 1500.0 already stored. setData() returns false as it does for a
    // refusal, but no message is sent, so the return value alone does not tell the two cases
    // apart.
    QTest::newRow("the same number again") << "1500,0" << false << 1500.0 << QString();
    QTest::newRow("a word") << "fundo" << false << 1500.0 << QStringLiteral("O valor \"fundo\" não é um número.");
    // Too large for a double; it is refused with the same message as a word, so no infinity
    // reaches the stored depths.
    QTest::newRow("an overflowing number") << "1e999" << false << 1500.0 << QStringLiteral("O valor \"1e999\" não é um número.");
}

void TstDisplayViewerCreateLayerDlg::typedDepths()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, stored);
    QFETCH(QString, told);
    MarkerTestProject p;
    DisplayViewerCreateLayerTableModel model({{p.w1, {1500.0, 1600.0}}}, Unit(QStringLiteral("m")), 1, false,
                                             PdmSharedSemantic());
    QStringList refusals;
    // Connected before setData(), because the refusal is reported during that call.
    connect(&model, &DisplayViewerCreateLayerTableModel::depthRefused, &model,
            [&refusals](const QString &message) { refusals << message; });
    QCOMPARE(model.setData(model.index(0, 1), text), accepted);
    // After a refused text the model must still hold the 1500.0 it was made with.
    QCOMPARE(model.depths().first().second.first, stored);
    QCOMPARE(refusals, told.isEmpty() ? QStringList() : QStringList{told});
    // The column of names takes no text at all.
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("W9")));
}

// A word typed in the dialog's table is told once the editing has settled, however it ends; Tab
// and Backtab open the next depth cell's editor, and no box comes over it.
void TstDisplayViewerCreateLayerDlg::refusedDepthInEditor()
{
    QFETCH(int, ending);
    MarkerTestProject p;
    DisplayViewerCreateLayerDlg dialog({{p.w1, {1000.0, 1100.0}}, {p.w2, {1500.0, 1600.0}}},
                                       Unit(QStringLiteral("m")), 1, false, PdmSharedSemantic(), p.layers());
    QTableView *table = dialog.depthTable();
    // The second well's top, or its base for Backtab, whose previous cell is the well's name.
    const int column = EditEnding(ending) == EditEnding::Backtab ? 2 : 1;
    const QModelIndex cell = table->model()->index(1, column);
    const RefusedEditOutcome outcome = refusedEdit(table, cell, QStringLiteral("fundo"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    // Just the endings that move on to another cell are expected to open a new editor.
    QCOMPARE(outcome.nextEditorOpened, refusedEditTabs(ending));
    const QStringList told{QStringLiteral("O valor \"fundo\" não é um número.")};
    // Escape throws the typed text away, so there is nothing to refuse; the other endings give
    // exactly one box.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    // Both depths are compared, since the edited column depends on the ending.
    QCOMPARE(dialog.tableModel()->depths().at(1).second, qMakePair(1500.0, 1600.0));
}

void TstDisplayViewerCreateLayerDlg::workUnit()
{
    MarkerTestProject p;
    // The base starts without a depth, so the value typed further down goes into an empty cell.
    DisplayViewerCreateLayerDlg dialog({{p.w1, {1000.0, kNone}}}, Unit(QStringLiteral("m")), 1, false,
                                       PdmSharedSemantic(), p.layers());
    DisplayViewerCreateLayerTableModel *model = dialog.tableModel();
    // Column 0 holds the wells' names and has no unit to choose, so no menu is prepared for it.
    QVERIFY(!dialog.prepareHeaderMenu(0));
    QVERIFY(dialog.prepareHeaderMenu(1));
    // Seconds do not measure a length: the request is ignored and the table stays in metres.
    model->changeWorkUnit(Unit(QStringLiteral("s")));
    QCOMPARE(model->workUnit().symbol(), QStringLiteral("m"));
    model->changeWorkUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Topo\n(ft)"));
    // 1000 m / 0.3048 = 3280.8399 ft, shown with the four decimals of the cells.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("3280,8399"));
    // A depth typed in feet is kept in metres.
    QVERIFY(model->setData(model->index(0, 2), QStringLiteral("3608,9239")));
    // 3608.9239 ft x 0.3048 = 1100.000005 m: a number typed with four decimals does not hit 1100
    // exactly, hence the tolerance.
    QVERIFY(std::fabs(model->depths().first().second.second - 1100.0) < 1e-4);
    // Just the start is compared, as the text goes on after the opening quote.
    QVERIFY(dialog.workDatumLabel()->text().startsWith(QStringLiteral("* Valores definidos com base na referência vertical \"")));
}

void TstDisplayViewerCreateLayerDlg::createsOneUndoStep()
{
    MarkerTestProject p;
    // A project that could not be built would make the later checks misleading, so the test stops
    // here with its message.
    QVERIFY2(p.ok, qPrintable(p.message));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int before = stack->count();
    // The wells come in the order W2, W1; the depths read back below must follow the well and not
    // its position.
    DisplayViewerCreateLayerDlg dialog({{p.w2, {1200.0, 1250.0}}, {p.w1, {1000.0, 1100.0}}}, Unit(QStringLiteral("m")),
                                       1, false, PdmSharedSemantic(), p.layers());
    // The spaces around the name must be dropped, as the layer is looked up below without them.
    dialog.nameCombo()->setEditText(QStringLiteral("  Reservatório "));
    dialog.typeCombo()->setEditText(QStringLiteral("Zonas"));
    // Made before okRequested(), so an unexpected message box ends up in texts and its wording
    // becomes the failure message.
    ModalAnswerer answerer;
    dialog.okRequested();
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('|'))));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The layer and its four depths at two wells go into one command, so a single undo takes them
    // all back.
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Criação de camada"));
    const PdmSharedLayer layer = p.layers()->layerByName(QStringLiteral("Reservatório"));
    // Stops the test before the key of a null layer is read.
    QVERIFY(layer);
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w1, true), 1000.0);
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w1, false), 1100.0);
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w2, true), 1200.0);
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w2, false), 1250.0);
    // Static, so it is read without a dialog and outlives the one that was accepted.
    QCOMPARE(DisplayViewerCreateLayerDlg::lastType(), QStringLiteral("Zonas"));
    stack->undo();
    QVERIFY(!p.layers()->layerByName(QStringLiteral("Reservatório")));
    // The next dialog offers the last type.
    DisplayViewerCreateLayerDlg next({}, Unit(QStringLiteral("m")), 1, false, PdmSharedSemantic(), p.layers());
    QCOMPARE(next.typeCombo()->currentText(), QString());
}

void TstDisplayViewerCreateLayerDlg::updatesTheLayerOfThatNameAndType()
{
    MarkerTestProject p;
    QVERIFY2(p.ok, qPrintable(p.message));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    {
        // Creates R1 of type Zonas from 1000 to 1100. The inner scope destroys this dialog before
        // the next one is built, so the second must find the layer through the project.
        DisplayViewerCreateLayerDlg first({{p.w1, {1000.0, 1100.0}}}, Unit(QStringLiteral("m")), 1, false,
                                          PdmSharedSemantic(), p.layers());
        first.nameCombo()->setEditText(QStringLiteral("R1"));
        first.typeCombo()->setEditText(QStringLiteral("Zonas"));
        first.okRequested();
    }
    // Taken after the first dialog has pushed its own step, so the comparison below counts the
    // update alone.
    const int before = stack->count();
    DisplayViewerCreateLayerDlg dialog({{p.w1, {1010.0, 1090.0}}}, Unit(QStringLiteral("m")), 1, false,
                                       PdmSharedSemantic(), p.layers());
    // The new dialog already lists R1 and starts with the type Zonas. The test sets just the name,
    // and the pair then matches the existing layer.
    QVERIFY(dialog.nameCombo()->findText(QStringLiteral("R1")) >= 0);
    QCOMPARE(dialog.typeCombo()->currentText(), QStringLiteral("Zonas"));
    dialog.nameCombo()->setEditText(QStringLiteral("R1"));
    ModalAnswerer answerer;
    dialog.okRequested();
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(stack->count(), before + 1);
    // The step's text tells the two paths apart: a name and type that exist give an update, a new
    // pair gives a creation.
    QCOMPARE(stack->undoText(), QStringLiteral("- Atualização de camada"));
    const PdmSharedLayer layer = p.layers()->layerByName(QStringLiteral("R1"));
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w1, true), 1010.0);
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w1, false), 1090.0);
    // Undoing an update keeps the layer and brings back the depths from before it, 1000 instead of
    // 1010 at the top.
    stack->undo();
    QCOMPARE(depthOf(p.layers(), layer->key(), p.w1, true), 1000.0);
}

void TstDisplayViewerCreateLayerDlg::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    // A name made of blanks counts as no name, even though the type is given.
    QTest::newRow("no name") << "  " << "Zonas" << "O Nome deve ser definido.";
}

void TstDisplayViewerCreateLayerDlg::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, message);
    MarkerTestProject p;
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int before = stack->count();
    DisplayViewerCreateLayerDlg dialog({{p.w1, {1000.0, 1100.0}}}, Unit(QStringLiteral("m")), 1, false,
                                       PdmSharedSemantic(), p.layers());
    dialog.nameCombo()->setEditText(name);
    dialog.typeCombo()->setEditText(type);
    ModalAnswerer answerer;
    dialog.okRequested();
    // Comparing whole lists also proves that exactly one box was shown.
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro")});
    QCOMPARE(answerer.texts, QStringList{message});
    // The refusal must come before anything is pushed: the stack keeps its count and the dialog is
    // not accepted.
    QCOMPARE(stack->count(), before);
    QVERIFY(dialog.result() != int(QDialog::Accepted));
}

// Provides main(). The moc include that follows is needed because a class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TstDisplayViewerCreateLayerDlg)
#include "tst_displayViewerCreateLayerDlg.moc"
