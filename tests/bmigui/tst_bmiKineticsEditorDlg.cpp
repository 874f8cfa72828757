// The kinetics editor dialog: what Ok stores (one step, only on a change), the sum question and
// its three answers, the name checks, the hydrogen index read as typed, rows without energy,
// components added, moved and the frequency-factor mode, and the clipboard given back.
#include "bmiClipboardInterface.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsEditorModel.h"
#include "displayOrgClipboard.h"
#include "kineticsLibraryFixture.h"
#include "luaEnv.h"
#include "bmiKinetics.h"
#include "bmiKineticsDisplay.h"
#include "modalAnswerer.h"
#include "pdmvGraphic.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "refusedEdit.h"
#include "sgDrawBudget.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

namespace {

// Reads the fixture's list afresh on each call, so a test sees the steps as they stand at that
// moment; the tests use both how many there are and the text of the first.
QStringList stepTexts()
{
    return KineticsLibraryFixture::appliedSteps();
}

// Title of the question about sums that are off. Refusals come under the title "Erro" instead, so
// comparing titles is enough to tell a question with three answers from a plain refusal.
const QString kSumTitle = QStringLiteral("Erro na verificação dos dados");

} // namespace

// Qt Test runs the private slots as tests and pairs each with the slot of the same name ending in
// _data, where there is one. A test builds its own fixture first and its dialog after it, so the
// dialog is destroyed before the project it works on. The undo manager is the state they share,
// and cleanup() empties it.
class TstBmiKineticsEditorDlg : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. A check that fails here makes Qt Test skip all of them, so a
    // broken set-up shows as one failure with its reason and not as a failure per test.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    }
    // Runs after each test and also after each data row. The undo manager is a singleton that
    // outlives the fixtures, so steps left in it would reach the next row, where the tests expect
    // exactly 0 or 1.
    void cleanup() { PdmuUndoManager::instance()->clear(); }
    void form();
    void graphsShowLatestWarning();
    void drawingsCutToldWithTheWarnings();
    void okWithoutChange();
    void oneStepForChanges();
    void sumCheck_data();
    void sumCheck();
    void sumAnswers_data();
    void sumAnswers();
    void names_data();
    void names();
    void newModelRenamed();
    void componentRowsRoomy();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void hydrogenIndex_data();
    void hydrogenIndex();
    void rowWithoutEnergy();
    void addComponentNames();
    void typedNameRefusedAsPasteSaysIt_data();
    void typedNameRefusedAsPasteSaysIt();
    void refusedNameEndings_data();
    void refusedNameEndings();
    void refusedValuesTold_data();
    void refusedValuesTold();
    void freqFactorMode_data();
    void freqFactorMode();
    void perComponentRewritesTables();
    void moveLeft();
    void readOnlyRefusesCutAndPaste();
    void clipboardGivenBack();
};

// Checks the state the constructor leaves, without showing the dialog. That is why the graph box
// is tested with isHidden(), which tells an explicit hide: isVisible() would be false for every
// widget of a dialog not yet shown.
void TstBmiKineticsEditorDlg::form()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.standard();
    m->setDescField(BmiKinetics::Reference, QStringLiteral("Ref"));
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor de cinética"));
    QCOMPARE(dlg.nameEdit->text(), QStringLiteral("K"));
    QVERIFY(dlg.nameEdit->isEnabled());
    QCOMPARE(dlg.refEdit->text(), QStringLiteral("Ref"));
    QCOMPARE(dlg.hiEdit->text(), QStringLiteral("500"));
    QVERIFY(dlg.perEnergyRadio->isChecked());
    QVERIFY(dlg.graphGroupBox->isHidden());
    // Nothing is selected in the components' table yet, and the two buttons follow its selection,
    // as moveLeft() checks.
    QVERIFY(!dlg.moveLeftBtn->isEnabled());
    QVERIFY(!dlg.moveRightBtn->isEnabled());
    // No template in the project: nothing to apply.
    QVERIFY(!dlg.applyTemplateBtn->isEnabled());
    // The components' model is laid on its side: a column for each component, here A and B, with
    // the name in row 0, the proportion in row 1 and the frequency factor in row 2.
    QCOMPARE(dlg.compModel()->columnCount(), 2);
    QVERIFY(dlg.canCopy() && dlg.canCut() && dlg.canPaste());
    // These widgets are looked up by object name, so renaming one breaks this check even where the
    // member keeps its name. findChild() does not count the dialog itself, hence the separate
    // comparison for the first name. The name not found is the failure's message.
    for (const char *name : {"BmiKineticsEditorDlg", "propertyGroup", "hSplitter", "okCancelWgt", "compTable",
                             "dataTable", "compEditBtnWgt", "dataEditBtnWgt", "canvasWrapper", "canvas_histo",
                             "canvas_plot", "canvas_plot_df", "warningEdit", "editGraphBtn", "graphBtn"})
        QVERIFY2(dlg.objectName() == QLatin1String(name) || dlg.findChild<QWidget *>(QLatin1String(name)), name);
    QCOMPARE(dlg.histoBtn->size(), QSize(28, 24));
}

// Follows the warnings and the graphs through edits made on the components' model, which stands
// for the table here: a total off 100 % empties the plot and warns, and a total back at 100 %
// fills it again.
void TstBmiKineticsEditorDlg::graphsShowLatestWarning()
{
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    ModalAnswerer answerer;
    dlg.graphBtn->click();
    QCOMPARE(answerer.titles, QStringList());
    QVERIFY(!dlg.graphGroupBox->isHidden());
    QVERIFY(dlg.histoGraph() && dlg.plotGraphF() && dlg.plotGraphDF());
    // One record for each component of the standard model.
    QCOMPARE(dlg.plotGraphF()->records().size(), 2);
    QCOMPARE(dlg.histoGraph()->records().size(), 2);
    dlg.graph_f_Btn->click();
    QCOMPARE(dlg.canvasWrapper->currentIndex(), 1);
    QVERIFY(dlg.warningEdit->toPlainText().isEmpty());
    BmiKineticsEditorCompModel *comp = dlg.compModel();
    // Edits that leave the proportions off 100 %, twice: one set of messages, not a growing list.
    QVERIFY(comp->setData(comp->index(1, 0), QStringLiteral("30")));
    // The second edit runs the graphs again while the first edit's warning is still shown. Were
    // messages appended and not replaced, the count of 1 below would be 2.
    QVERIFY(comp->setData(comp->index(1, 0), QStringLiteral("20")));
    const QString shown = dlg.warningEdit->toPlainText();
    QVERIFY2(shown.startsWith(QStringLiteral("AVISO: ")), qPrintable(shown));
    QCOMPARE(shown.count(QStringLiteral("componentes válidos")), 1);
    // With proportions that do not make 100 % there is nothing valid to plot, so the old curves
    // must go and not stay beside the warning.
    QVERIFY(dlg.plotGraphF()->records().isEmpty());
    // Showing the graphs again adds no connections: one run per change.
    dlg.showGraph(false);
    // The edit after this one puts A back at 40, which with B makes 100 again, so both records
    // must return.
    dlg.showGraph(true);
    QVERIFY(comp->setData(comp->index(1, 0), QStringLiteral("40")));
    QCOMPARE(dlg.plotGraphF()->records().size(), 2);
}

// A graph whose script leaves its drawing more text than the draw budget allows: the cut is told
// in the dialog's warnings, once however many drawings it cuts. The graphs' states run on a limit
// of the test's own, a tenth of the product's: each drawing shapes text up to its share of that
// limit, and the product's share is told in the geographic viewer's test.
void TstBmiKineticsEditorDlg::drawingsCutToldWithTheWarnings()
{
    // Being constexpr, it can be used in the hook below without a capture.
    constexpr qint64 stateLimit = PdmvGraphic::kInstructionLimit / 10;
    // The hook is static, so it holds for every script state made from here on. It has to be set
    // before the dialog makes its graphs, as their states take the limit and the extra text from
    // it.
    PdmvGraphic::setScriptStateHook([](LuaEnv *env) {
        env->setInstructionLimit(stateLimit);
        QString error;
        // The string starts as two characters and doubles while it is shorter than 65536, so after
        // 15 rounds it is exactly 65536 long. 1500 text areas then hold it, and the global table
        // "heavy" keeps them from being collected before the drawing.
        QVERIFY2(env->doString(QStringLiteral("local g = Graphic\n"
                                              "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()\n"
                                              "local s = 'w ' while #s < 65536 do s = s .. s end heavy = {}\n"
                                              "for i = 1, 1500 do heavy[i] = SgTextArea:new(g, 'ta' .. i, l, r, b, t, s) end"),
                               QStringLiteral("heavy"), &error),
                 qPrintable(error));
    });
    // Takes the hook off on every way out, a failed QVERIFY included, since that returns from the
    // test at once. Declared before the fixture and the dialog, it runs after both are destroyed.
    const auto noHook = qScopeGuard([] { PdmvGraphic::setScriptStateHook({}); });
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    ModalAnswerer answerer;
    dlg.graphBtn->click();
    QVERIFY(dlg.histoGraph());
    dlg.resize(900, 700);
    // The drawing is done on painting, so the dialog must really be on the screen before the cut
    // can happen.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Two full repaints, so that a message added per drawing would be there at least twice and
    // fail the count below. Events are processed after each one, to let work the painting has
    // queued run before the warnings are read.
    for (int i = 0; i < 2; ++i) {
        dlg.canvas_histo->setFullRepaint(true);
        dlg.canvas_histo->repaint();
        QCoreApplication::processEvents();
    }
    const QString said = QStringLiteral("Desenho interrompido: limite de %1 instruções excedido.");
    const QString shown = dlg.warningEdit->toPlainText();
    // The number in the message is the drawing's share, the state's limit divided by kBudgetShare,
    // and not the whole limit set in the hook.
    QVERIFY2(shown.contains(said.arg(stateLimit / SgDrawBudget::kBudgetShare)), qPrintable(shown));
    QCOMPARE(shown.count(QStringLiteral("Desenho interrompido")), 1);
    QCOMPARE(answerer.titles, QStringList());
}

// Ok on an untouched dialog still closes it as accepted, but must leave the undo history as it
// was: no step, and no question either.
void TstBmiKineticsEditorDlg::okWithoutChange()
{
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    ModalAnswerer answerer;
    dlg.accept();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(answerer.titles.isEmpty());
    QVERIFY(stepTexts().isEmpty());
}

// Changes a description field, another field and two table cells, then expects one step whose undo
// takes all of them back together.
void TstBmiKineticsEditorDlg::oneStepForChanges()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.standard();
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    // The blanks are there on purpose: the text is stored with the ends trimmed and inner runs
    // made one blank, "New ref".
    dlg.refEdit->setText(QStringLiteral("  New   ref "));
    dlg.hiEdit->setText(QStringLiteral("450"));
    BmiKineticsEditorDataModel *data = dlg.dataModel();
    // A's 40 and 45 become 45 and 40: proportions 70/30, still 100.
    QVERIFY(data->setData(data->index(0, 1), QStringLiteral("70")));
    // Between the two edits A's levels add up to 70 + 70 = 140. A cell is only held to its own
    // range of 0 to 100; the sum is looked at in accept(), so a passing wrong total is no
    // obstacle.
    QVERIFY(data->setData(data->index(1, 1), QStringLiteral("30")));
    ModalAnswerer answerer;
    dlg.accept();
    QCOMPARE(answerer.titles, QStringList());
    QCOMPARE(stepTexts().size(), 1);
    QVERIFY(stepTexts().first().endsWith(QStringLiteral("Atualização de cinética")));
    QCOMPARE(m->descField(BmiKinetics::Reference).toString(), QStringLiteral("New ref"));
    QCOMPARE(m->otherField(BmiKinetics::HydrogenIndex).toDouble(), 450.0);
    // The tables are keyed by component name and then by energy, so this reads the proportion of A
    // at energy 40, the cell edited in row 0.
    QCOMPARE(BmiKinetics::dataTables(m).value("A").value(40).proportion, 70.0);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(m->descField(BmiKinetics::Reference).toString(), QString());
    QCOMPARE(BmiKinetics::dataTables(m).value("A").value(40).proportion, 30.0);
}

// B stays at 60 and A's second level at 70, so a row sets the totals through the other two values:
// a = 39.8 gives 99.8 for the components, and levelA = 30.1 gives 100.1 for A's levels. The
// question names each failed total on its own line, components first.
void TstBmiKineticsEditorDlg::sumCheck_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("levelA");
    QTest::addColumn<bool>("components");
    QTest::addColumn<QString>("question");
    const QString comp = QStringLiteral("A soma das proporções dos componentes não está igual à 100%.\n");
    const QString level = QStringLiteral(
        "A soma das proporções dos níveis de energia de pelo menos um componente não está igual à 100%.\n");
    const QString tail = QStringLiteral("\nDesejar salvar os dados mesmo assim?");
    QTest::newRow("exact") << 40.0 << 30.0 << true << QString();
    // Being off by 0.05 is taken as rounding and passes on either side; the rows at 0.2 off must
    // ask.
    QTest::newRow("99.95 passes") << 39.95 << 30.0 << true << QString();
    QTest::newRow("100.05 passes") << 40.05 << 30.0 << true << QString();
    QTest::newRow("99.8 fails") << 39.8 << 30.0 << true << comp + tail;
    QTest::newRow("100.2 fails") << 40.2 << 30.0 << true << comp + tail;
    QTest::newRow("levels 100.1 fail") << 40.0 << 30.1 << true << level + tail;
    QTest::newRow("both fail") << 41.0 << 29.0 << true << comp + level + tail;
    // Without components their total is 0, so that line alone is expected: there are no levels
    // that could fail.
    QTest::newRow("no components") << 40.0 << 30.0 << false << comp + tail;
}

// Stores a changed reference over totals given by the row and checks the words of the question.
// Yes is the answer throughout, so a step is stored whether or not the question came.
void TstBmiKineticsEditorDlg::sumCheck()
{
    QFETCH(double, a);
    QFETCH(double, levelA);
    QFETCH(bool, components);
    QFETCH(QString, question);
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m =
        components ? f.model("K", {{"A", "#ff0000", a, 1e14}, {"B", "#0000ff", 60, 2e14}},
                             {{"A", {{40, {levelA, 1e13}}, {45, {70, 1e13}}}}, {"B", {{60, {100, 5e13}}}}})
                   : f.model("K", {}, {});
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    // Something has to change, for Ok on an unchanged model stores nothing and the single step
    // expected at the end would be missing.
    dlg.refEdit->setText(QStringLiteral("changed"));
    ModalAnswerer answerer;
    // Queued before accept(), which does not return while the box is open. In the rows without a
    // question the answer is simply left over.
    answerer.push(QMessageBox::Yes);
    dlg.accept();
    if (question.isEmpty()) {
        QCOMPARE(answerer.titles, QStringList());
    } else {
        QCOMPARE(answerer.titles, QStringList{kSumTitle});
        QCOMPARE(answerer.texts, QStringList{question});
        QCOMPARE(answerer.seen().first().defaultButtonText, QStringLiteral("&Yes"));
    }
    QCOMPARE(stepTexts().size(), 1);
}

// The result -1 in the Cancel row is the value the test itself puts in the dialog beforehand, so
// it means that accept() did not finish the dialog at all.
void TstBmiKineticsEditorDlg::sumAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("steps");
    QTest::newRow("Yes stores") << int(QMessageBox::Yes) << int(QDialog::Accepted) << false << 1;
    QTest::newRow("No closes without storing") << int(QMessageBox::No) << int(QDialog::Rejected) << false << 0;
    QTest::newRow("Cancel stays") << int(QMessageBox::Cancel) << -1 << true << 0;
}

// One component at 50 % makes the question certain, so the rows differ only in the answer given.
void TstBmiKineticsEditorDlg::sumAnswers()
{
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(bool, visible);
    QFETCH(int, steps);
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.model("K", {{"A", "#ff0000", 50, 1e14}}, {{"A", {{40, {100, 1e13}}}}});
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    dlg.show();
    // Neither Accepted (1) nor Rejected (0), so a dialog that stays open can be told from one
    // closed by No.
    dlg.setResult(-1);
    dlg.refEdit->setText(QStringLiteral("changed"));
    ModalAnswerer answerer;
    answerer.push(answer);
    dlg.accept();
    QCOMPARE(answerer.titles, QStringList{kSumTitle});
    QCOMPARE(dlg.result(), result);
    QCOMPARE(dlg.isVisible(), visible);
    QCOMPARE(stepTexts().size(), steps);
    // The step count serves as a flag here: with one step the new reference is stored, with none
    // the model keeps its empty one.
    QCOMPARE(m->descField(BmiKinetics::Reference).toString(), steps ? QStringLiteral("changed") : QString());
}

// "other" is the name of a second model in the same project, and "after" the name the model must
// have at the end. A refusal leaves the stored name exactly as it was, its double blank included.
void TstBmiKineticsEditorDlg::names_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    QTest::newRow("double blank simplified") << "A  B" << "C" << QString() << "A B";
    QTest::newRow("simplified name taken") << "A  B" << "A B" << "Já existe uma cinética chamada 'A B'" << "A  B";
    QTest::newRow("blank name") << " " << "C" << "Campo \"Nome\" tem que ser preenchido." << " ";
    // The simplified name would split the library's name list: refused with the store's text.
    QTest::newRow("name holding ';'") << "A;B  C" << "C" << "O nome \"A;B C\" não pode conter ';'." << "A;B  C";
    // Unchanged, it is not stored again, and Ok closes.
    QTest::newRow("';' already there, unchanged") << "A;B" << "C" << QString() << "A;B";
}

// Presses Ok without typing anything, so whatever happens to the name comes from the dialog's own
// tidying and checking of what was stored before.
void TstBmiKineticsEditorDlg::names()
{
    QFETCH(QString, stored);
    QFETCH(QString, other);
    QFETCH(QString, message);
    QFETCH(QString, after);
    KineticsLibraryFixture f;
    // The other model must be in the project before Ok, or the name in the second row would not
    // count as taken.
    f.standard(other);
    // The store refuses a blank name: such a model gets it through its attribute only.
    const bool listed = BmiKinetics::nameProblem(stored).isEmpty();
    // A name that nameProblem() objects to cannot be given on creation, so the model is made as
    // "tmp" and its name attribute is then written directly, past the check.
    const BmiKineticsModelPtr m = f.standard(listed ? stored : QStringLiteral("tmp"));
    if (!listed)
        m->group->addObjectAttribute(BmiKinetics::descFieldKey(BmiKinetics::Name), stored);
    // Guards the set-up: if the attribute were not what name() reads, the rows with a refused name
    // would be testing "tmp".
    QCOMPARE(m->name(), stored);
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    ModalAnswerer answerer;
    dlg.accept();
    if (message.isEmpty()) {
        QCOMPARE(answerer.titles, QStringList());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(answerer.titles, QStringList{"Erro"});
        QCOMPARE(answerer.texts, QStringList{message});
        QVERIFY(stepTexts().isEmpty());
    }
    QCOMPARE(m->name(), after);
}

// A new model, named "Nova cinética" by the manager, takes the name typed in the editor; one
// undo step gives the old name back.
void TstBmiKineticsEditorDlg::newModelRenamed()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.standard(QString::fromUtf8("Nova cinética"));
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    QVERIFY(dlg.nameEdit->isEnabled());
    // With the old name selected the keys replace it; otherwise the typed letters would be added
    // to it. The part with the accented letter is put in front with setText(), which does not
    // depend on a key for it.
    dlg.nameEdit->selectAll();
    QTest::keyClicks(dlg.nameEdit, QStringLiteral("Tipo II"));
    dlg.nameEdit->setText(QString::fromUtf8("Querogênio ") + dlg.nameEdit->text());
    ModalAnswerer answerer;
    dlg.accept();
    QCOMPARE(answerer.titles, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m->name(), QString::fromUtf8("Querogênio Tipo II"));
    // The project's list of names must follow the rename as well, not only the model.
    QVERIFY(BmiKinetics::kineticsNames(f.project.staticCast<PdmBaseObject>()).contains(QString::fromUtf8("Querogênio Tipo II")));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(m->name(), QString::fromUtf8("Nova cinética"));
}

// The components' grid gives its rows a table's usual height (fitted to the text alone they
// were cramped) and shows every one of them.
void TstBmiKineticsEditorDlg::componentRowsRoomy()
{
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    dlg.show();
    // Row heights and the viewport's size mean something only once the window has been laid out
    // and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTableView *table = dlg.compTable;
    // Taken from the table itself and not written as a number, so the check holds under any style
    // and font.
    const int usual = table->verticalHeader()->defaultSectionSize();
    int shown = 0;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        // The row of frequency factors is hidden while they are given per energy, as they are in
        // the standard model; it must not add to the height needed.
        if (table->isRowHidden(r))
            continue;
        QVERIFY2(table->rowHeight(r) >= usual, qPrintable(QStringLiteral("row %1: %2 < %3").arg(r).arg(table->rowHeight(r)).arg(usual)));
        shown += table->rowHeight(r);
    }
    QVERIFY2(table->viewport()->height() >= shown, qPrintable(QStringLiteral("%1 < %2").arg(table->viewport()->height()).arg(shown)));
}

void TstBmiKineticsEditorDlg::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    // A screen's room less a task bar.
    QTest::newRow("a screen 1280 x 800") << QSize(1280, 760);
    QTest::newRow("a screen 1920 x 1080") << QSize(1920, 1040);
}

// The editor at its opening size on the screen (its whole body where there is room, never more
// than the screen, less a title bar and borders): Ok, Cancel and the view buttons in the window.
// A shipped model's shape, one component with a frequency factor of its own, made the editor
// 768 pixels high at the least.
void TstBmiKineticsEditorDlg::fitsTheScreen()
{
    QFETCH(QSize, available);
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.model(QStringLiteral("P"), {{"A", "#ff0000", 100, 1e14}},
                                          {{"A", {{40, {30, 1e13}}, {45, {70, 1e13}}}}}, true,
                                          QStringLiteral("Querogênio tipo II, folhelho marinho"));
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    // The 40 pixels are for the title bar and borders. The smaller screen leaves 760 - 40 = 720,
    // less than the 768 the editor once needed; the larger leaves 1000.
    const QSize room = available - QSize(0, 40);
    // Asked before the resize below, because a layout does not let its window go under the
    // minimum: a body too tall would win over any smaller size requested.
    QVERIFY2(dlg.minimumSizeHint().height() <= room.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(dlg.minimumSizeHint().height()).arg(room.height())));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QSize hint = dlg.sizeHint();
    // Takes the size hint's height and the wider of the two widths, then cuts each dimension to
    // the room, so the window is smaller than its hint only where the screen forces it.
    dlg.resize(QSize(qMax(dlg.width(), hint.width()), hint.height()).boundedTo(room));
    QCoreApplication::processEvents();
    QVERIFY2(dlg.height() <= room.height(), qPrintable(QString::number(dlg.height())));
    for (QWidget *button : {static_cast<QWidget *>(dlg.okBtn), static_cast<QWidget *>(dlg.cancelBtn),
                            static_cast<QWidget *>(dlg.propsBtn), static_cast<QWidget *>(dlg.graphBtn)}) {
        QVERIFY(button->isVisible());
        // The buttons sit in nested widgets, so their corner is mapped to the dialog's coordinates
        // before it is compared with the dialog's rectangle.
        const QRect inDialog(button->mapTo(&dlg, QPoint()), button->size());
        QVERIFY2(dlg.rect().contains(inDialog), qPrintable(QStringLiteral("%1 at %2 in a dialog %3 high")
                                                               .arg(button->objectName())
                                                               .arg(inDialog.bottom())
                                                               .arg(dlg.height())));
        // Lying inside the dialog is not enough: a parent, such as a scroll area, may still clip
        // the button. The visible region leaves out what is clipped, so it equals the whole button
        // only when nothing is cut.
        QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
    }
    // The body scrolls up and down only.
    QVERIFY2(dlg.bodyWgt->width() <= dlg.bodyScroll->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(dlg.bodyWgt->width()).arg(dlg.bodyScroll->viewport()->width())));
    // Where the screen has the room every part shows whole, as before.
    if (available.height() > 1000)
        for (QWidget *part : {static_cast<QWidget *>(dlg.propertyGroup), static_cast<QWidget *>(dlg.compGroupBox),
                              static_cast<QWidget *>(dlg.dataGroupBox)})
            QCOMPARE(part->visibleRegion().boundingRect(), part->rect());
}

// In the refused rows the value is 500, the index the standard model starts with, so the same
// comparison proves that nothing was stored.
void TstBmiKineticsEditorDlg::hydrogenIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "1,5" << true << 1.5;
    QTest::newRow("decimal point") << "2.25" << true << 2.25;
    QTest::newRow("blanks around") << "  300 " << true << 300.0;
    QTest::newRow("unreadable") << "12abc" << false << 500.0;
    // Comma and point are both decimal signs here, neither a thousands separator, so a text with
    // one of each is refused and not guessed at.
    QTest::newRow("two separators") << "1,5.2" << false << 500.0;
}

// Compares the stored index first, for both kinds of row, and then what was said: nothing and one
// step, or an error quoting the text with its blanks tidied and no step.
void TstBmiKineticsEditorDlg::hydrogenIndex()
{
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(double, value);
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.standard();
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    // As if pasted: the validator only guards typing.
    dlg.hiEdit->setText(text);
    ModalAnswerer answerer;
    dlg.accept();
    QCOMPARE(m->otherField(BmiKinetics::HydrogenIndex).toDouble(), value);
    if (stored) {
        QCOMPARE(answerer.titles, QStringList());
        QCOMPARE(stepTexts().size(), 1);
    } else {
        QCOMPARE(answerer.titles, QStringList{"Erro"});
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("O índice de hidrogênio \"%1\" não é um número.").arg(text.simplified())});
        QVERIFY(stepTexts().isEmpty());
    }
}

// A row with a proportion but no energy cannot be stored, as the energy is the key of the table.
// Ok must refuse the whole store, the changed reference with it.
void TstBmiKineticsEditorDlg::rowWithoutEnergy()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.standard();
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    BmiKineticsEditorDataModel *data = dlg.dataModel();
    const int before = data->rowCount();
    dlg.addActEn();
    QCOMPARE(data->rowCount(), before + 1);
    // The new row waits before the totals row; a proportion typed in it has no energy yet.
    const int row = data->rowCount() - 2;
    QVERIFY(data->setData(data->index(row, 1), QStringLiteral("5")));
    dlg.refEdit->setText(QStringLiteral("changed"));
    ModalAnswerer answerer;
    dlg.accept();
    QCOMPARE(answerer.titles, QStringList{"Erro"});
    QCOMPARE(answerer.texts.size(), 1);
    // The message counts rows from 1 and the model from 0, hence row + 1. The blank after %1
    // belongs to the check: without it, row 4 would also match a message about row 41.
    QVERIFY2(answerer.texts.first().contains(QStringLiteral("As linhas %1 ").arg(row + 1)),
             qPrintable(answerer.texts.first()));
    QVERIFY(stepTexts().isEmpty());
    QCOMPARE(m->descField(BmiKinetics::Reference).toString(), QString());
}

// The plain name and the one with 1 are both taken, so the first new component must get 2, and the
// next one 3, which shows that the names just added count too.
void TstBmiKineticsEditorDlg::addComponentNames()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.model("K", {{"Novo componente", "#ff0000", 50, 1e14}, {"Novo componente 1", "#00ff00", 50, 1e14}}, {});
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    dlg.addComp();
    dlg.addComp();
    QCOMPARE(dlg.compModel()->componentNames(),
             QStringList({"Novo componente", "Novo componente 1", "Novo componente 2", "Novo componente 3"}));
    // One column for the energy and two for each component, its proportion and its frequency
    // factor: 1 + 2 * 4 = 9.
    QCOMPARE(dlg.dataModel()->columnCount(), 1 + 2 * 4);
}

void TstBmiKineticsEditorDlg::typedNameRefusedAsPasteSaysIt_data()
{
    QTest::addColumn<QString>("typed");
    // The words of the warning (empty: no warning).
    QTest::addColumn<QString>("message");
    QTest::newRow("another component's name")
        << "B" << "Não foi possível alterar o nome do componente para \"B\", porque já existe um componente com esse nome.";
    // The expected text comes from nameProblem() itself, so the table must say what the store says
    // and cannot drift into wording of its own.
    QTest::newRow("holding ';'") << "C;D" << BmiKinetics::nameProblem(QStringLiteral("C;D"));
    QTest::newRow("empty") << "" << "Não é possível apagar nomes de componentes";
    // A name is not a duplicate of itself: confirming the cell unchanged must pass in silence.
    QTest::newRow("its own name again") << "A" << QString();
}

// Five ways to end the edition, each for both tables, make ten rows.
void TstBmiKineticsEditorDlg::refusedNameEndings_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("components"); // a name in the components table, else a proportion of the energies
    const QList<QPair<const char *, EditEnding>> endings = {{"Return", EditEnding::Return},
                                                            {"Tab", EditEnding::Tab},
                                                            {"Backtab", EditEnding::Backtab},
                                                            {"Escape", EditEnding::Escape},
                                                            {"click elsewhere", EditEnding::ClickElsewhere}};
    for (const auto &ending : endings) {
        QTest::addRow("name, %s", ending.first) << int(ending.second) << true;
        QTest::addRow("proportion, %s", ending.first) << int(ending.second) << false;
    }
}

// The refusal comes once no editor of the table is open, however the edition ends (Tab and
// Backtab open the next cell's editor); the cell keeps its value.
void TstBmiKineticsEditorDlg::refusedNameEndings()
{
    QFETCH(int, ending);
    QFETCH(bool, components);
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    QTableView *table = components ? dlg.compTable : dlg.dataTable;
    // Cell (0, 0) is the name of component A; cell (1, 1) is A's proportion in the second energy
    // row.
    const QModelIndex cell = table->model()->index(components ? 0 : 1, components ? 0 : 1);
    const QVariant before = cell.data(Qt::EditRole);
    // Both texts are refused for certain: "B" is the other component's name, and 105 is above 100.
    const RefusedEditOutcome outcome =
        refusedEdit(table, cell, components ? QStringLiteral("B") : QStringLiteral("105"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    if (refusedEditTabs(ending))
        QVERIFY(outcome.nextEditorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    // Escape drops the typed text, so there is nothing to refuse and no box; any other ending
    // commits it and must give exactly one.
    QCOMPARE(outcome.boxes.size(), EditEnding(ending) == EditEnding::Escape ? 0 : 1);
    if (!components && !outcome.boxes.isEmpty())
        QCOMPARE(outcome.boxes.first(), QStringLiteral("A proporção \"105\" não está entre 0 e 100 %."));
    // The index is made anew from its row and column, because one obtained before the edition need
    // not hold after the model has changed.
    QCOMPARE(table->model()->index(cell.row(), cell.column()).data(Qt::EditRole), before);
    QCOMPARE(dlg.compModel()->componentNames(), (QStringList{"A", "B"}));
}

// Rows and columns are the model's own: in the components' table row 1 is the proportion and row 2
// the frequency factor; in the energies' table column 0 is the energy and column 1 the first
// component's proportion.
void TstBmiKineticsEditorDlg::refusedValuesTold_data()
{
    QTest::addColumn<bool>("components"); // the components table, else the energies table
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const QString notNumber = QStringLiteral("O valor \"%1\" não é um número.");
    const QString range = QStringLiteral("A proporção \"%1\" não está entre 0 e 100 %.");
    QTest::newRow("component proportion -5") << true << 1 << 0 << "-5" << range.arg("-5");
    QTest::newRow("component proportion 105") << true << 1 << 0 << "105" << range.arg("105");
    QTest::newRow("component proportion abc") << true << 1 << 0 << "abc" << notNumber.arg("abc");
    // 1e999 is beyond the largest double, about 1.8e308, so it counts as not a number and not as a
    // proportion out of range.
    QTest::newRow("component proportion 1e999") << true << 1 << 0 << "1e999" << notNumber.arg("1e999");
    QTest::newRow("frequency factor -1") << true << 2 << 0 << "-1"
                                         << QStringLiteral("O fator de frequência \"-1\" não pode ser negativo.");
    QTest::newRow("energy row proportion 105") << false << 0 << 1 << "105" << range.arg("105");
    QTest::newRow("energy row proportion -5") << false << 0 << 1 << "-5" << range.arg("-5");
    QTest::newRow("energy row proportion abc") << false << 0 << 1 << "abc" << notNumber.arg("abc");
    QTest::newRow("energy row proportion 1e999") << false << 0 << 1 << "1e999" << notNumber.arg("1e999");
    QTest::newRow("energy abc") << false << 0 << 0 << "abc" << notNumber.arg("abc");
}

// A proportion, frequency factor or energy typed and refused says why once the editor has
// closed; the cell keeps its value.
void TstBmiKineticsEditorDlg::refusedValuesTold()
{
    QFETCH(bool, components);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    QTableView *table = components ? dlg.compTable : dlg.dataTable;
    const QModelIndex cell = table->model()->index(row, column);
    const QVariant before = cell.data(Qt::EditRole);
    const RefusedEditOutcome outcome = refusedEdit(table, cell, typed, EditEnding::Return);
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.boxesOverEditor, 0);
    QCOMPARE(outcome.boxes, QStringList{told});
    QCOMPARE(table->model()->index(row, column).data(Qt::EditRole), before);
}

// Puts the same name in by two ways, the model call that hands back its refusal as text and then
// the cell's editor, and expects the same words from both.
void TstBmiKineticsEditorDlg::typedNameRefusedAsPasteSaysIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    BmiKineticsEditorCompModel *comp = dlg.compModel();
    const QModelIndex cell = comp->index(0, 0);
    if (!message.isEmpty()) {
        QString pasteSays;
        // This first try must leave the model untouched as well, since the typed one below starts
        // from the same cell.
        QVERIFY(!comp->setDataBaseModel(cell, typed, QMap<QString, QByteArray>(), pasteSays));
        QCOMPARE(pasteSays, message);
    }
    ModalAnswerer answerer;
    dlg.compTable->setCurrentIndex(cell);
    dlg.compTable->edit(cell);
    // An item view makes its editors children of the viewport, so that is where the open one is
    // found.
    auto *editor = dlg.compTable->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    if (message.isEmpty()) {
        // Silence cannot be waited for as a message can, so the events are run twice: a warning
        // queued by the first pass would still come out in the second.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(answerer.texts, QStringList());
    } else {
        // The warning comes only after the editor has closed, later than the key press, so the
        // test keeps looking for it. The 20 seconds are an upper limit and are not spent when it
        // comes sooner.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{message}, 20000);
        QCOMPARE(answerer.titles, QStringList{"Aviso..."});
    }
    QCOMPARE(comp->componentNames(), (QStringList{"A", "B"}));
    QCOMPARE(comp->data(cell, Qt::DisplayRole).toString(), QStringLiteral("A"));
    // The header holds the component's name on its first line, so only the part before the line
    // break is compared.
    QCOMPARE(dlg.dataModel()->headerData(1, Qt::Horizontal).toString().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("A"));
}

void TstBmiKineticsEditorDlg::freqFactorMode_data()
{
    QTest::addColumn<bool>("perComponent");
    QTest::newRow("per energy") << false;
    QTest::newRow("per component") << true;
}

// Per energy, the components' row of factors (row 2) is hidden. Per component, the factor columns
// of the energies' table are hidden: the even ones after the energy, columns 2 and 4 for A and B.
void TstBmiKineticsEditorDlg::freqFactorMode()
{
    QFETCH(bool, perComponent);
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    // Both buttons are set because unchecking the checked one of an exclusive pair has no effect
    // by itself; it is checking the other that changes the mode.
    dlg.perCompRadio->setChecked(perComponent);
    dlg.perEnergyRadio->setChecked(!perComponent);
    QCOMPARE(dlg.compTable->isRowHidden(2), !perComponent);
    for (int c = 1; c < dlg.dataModel()->columnCount(); ++c)
        QCOMPARE(dlg.dataTable->isColumnHidden(c), perComponent && c % 2 == 0);
}

// Changing the mode alone is a change to store. Each level then takes its component's factor, so
// both of A's levels get 1e14 and B's gets 2e14, and the model remembers the mode in CompFreqFact.
void TstBmiKineticsEditorDlg::perComponentRewritesTables()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.standard();
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    dlg.perCompRadio->setChecked(true);
    ModalAnswerer answerer;
    dlg.accept();
    QCOMPARE(answerer.titles, QStringList());
    const BmiKineticsDataTables tables = BmiKinetics::dataTables(m);
    QCOMPARE(tables.value("A").value(40).freqFact, 1e14);
    QCOMPARE(tables.value("A").value(45).freqFact, 1e14);
    QCOMPARE(tables.value("B").value(60).freqFact, 2e14);
    QVERIFY(m->otherField(BmiKinetics::CompFreqFact).toBool());
}

// The buttons depend on where the selected columns lie: a block at the left edge can only go
// right, and one at the right edge only left.
void TstBmiKineticsEditorDlg::moveLeft()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.model("K", {{"A", "#ff0000", 30, 1e14}, {"B", "#00ff00", 30, 1e14}, {"C", "#0000ff", 40, 1e14}}, {});
    BmiKineticsEditorDlg dlg(m, f.project, &f.dm, nullptr);
    QItemSelectionModel *sel = dlg.compTable->selectionModel();
    BmiKineticsEditorCompModel *comp = dlg.compModel();
    // The Columns flag widens the single cell to its whole column, the way a click on a header
    // selects it.
    sel->select(comp->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    QVERIFY(!dlg.moveLeftBtn->isEnabled());
    QVERIFY(dlg.moveRightBtn->isEnabled());
    sel->clear();
    sel->select(QItemSelection(comp->index(0, 1), comp->index(comp->rowCount() - 1, 2)),
                QItemSelectionModel::Select);
    QVERIFY(dlg.moveLeftBtn->isEnabled());
    QVERIFY(!dlg.moveRightBtn->isEnabled());
    // B and C move as one block past A, so A B C becomes B C A; moving them one after the other
    // must not disturb their own order.
    dlg.moveLeftBtn->click();
    QCOMPARE(comp->componentNames(), QStringList({"B", "C", "A"}));
    // The selection goes along with the moved components, from columns 1 and 2 to 0 and 1, so the
    // button can be pressed again for the same block. The columns are sorted since
    // selectedColumns() promises no order.
    QList<int> columns;
    for (const QModelIndex &i : sel->selectedColumns())
        columns << i.column();
    std::sort(columns.begin(), columns.end());
    QCOMPARE(columns, QList<int>({0, 1}));
    // The energies' table must take the new order too; its column 1 belongs to the first
    // component.
    QCOMPARE(dlg.dataModel()->headerData(1, Qt::Horizontal).toString().contains("B"), true);
}

// Copying only reads, so it stays allowed when both models are read-only, while cutting and
// pasting are refused. The interface the clipboard manager talks to must give the same answers as
// the dialog.
void TstBmiKineticsEditorDlg::readOnlyRefusesCutAndPaste()
{
    KineticsLibraryFixture f;
    BmiKineticsEditorDlg dlg(f.standard(), f.project, &f.dm, nullptr);
    dlg.compModel()->setEditable(false);
    dlg.dataModel()->setEditable(false);
    QVERIFY(dlg.canCopy());
    QVERIFY(!dlg.canCut());
    QVERIFY(!dlg.canPaste());
    BmiClipboardInterface target(&dlg);
    QVERIFY(target.canCopy());
    QVERIFY(!target.canPaste());
}

void TstBmiKineticsEditorDlg::clipboardGivenBack()
{
    KineticsLibraryFixture f;
    QAction cut, copy, paste;
    DisplayOrgClipboardManager clipboard(nullptr, &cut, &copy, &paste);
    // The cast picks the constructor for this dialog type. With no dialog behind it, it serves as
    // the earlier target, recognised by its address when the scope hands the clipboard back.
    BmiClipboardInterface before(static_cast<BmiKineticsEditorDlg *>(nullptr));
    clipboard.setTarget(&before);
    BmiClipboardScope scope(&clipboard);
    // Made on the heap so that it can be deleted before the last checks, which then show that the
    // manager no longer holds this dialog's actions.
    auto *dlg = new BmiKineticsEditorDlg(f.standard(), f.project, &f.dm, &clipboard);
    // While it runs the editor's own actions are the manager's.
    QCOMPARE(clipboard.copyAction(), dlg->copyAction());
    BmiClipboardInterface target(dlg);
    bool seenTarget = false;
    ModalAnswerer answerer;
    // Runs while the dialog is modal, the only time the target can be seen in place. It notes the
    // result in a flag for checking after exec(), and rejects the dialog, since otherwise exec()
    // would not return.
    answerer.dialogHandler = [&](QDialog *d) {
        seenTarget = clipboard.target() == &target && clipboard.enabledFlag();
        d->reject();
    };
    scope.exec(dlg, &target);
    delete dlg;
    QVERIFY(seenTarget);
    QCOMPARE(clipboard.cutAction(), &cut);
    QCOMPARE(clipboard.copyAction(), &copy);
    QCOMPARE(clipboard.pasteAction(), &paste);
    QCOMPARE(clipboard.target(), &before);
    // The flag was on while the dialog ran, as the handler saw, and must be off again afterwards.
    QVERIFY(!clipboard.enabledFlag());
}

QTEST_MAIN(TstBmiKineticsEditorDlg)
#include "tst_bmiKineticsEditorDlg.moc"
