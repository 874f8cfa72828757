/*
 * Builds a small project in memory, opens the curve properties dialog on chosen curves, edits its
 * widgets as a user would, presses OK and checks the messages, the undo stack and the curves.
 * Edits go to working copies kept by the dialog's page; OK validates them and either reports a
 * text and leaves the stack empty, or pushes one undo step. A change of kind replaces the curve
 * object in its group, so tests look the curve up by name afterwards. The fixture is rebuilt
 * around each test, since project, dialog and the global undo stack carry state.
 */
#include "modalAnswerer.h"
#include "propertiesDlgTestHelpers.h"
#include "refusedEdit.h"
#include "zornaTestUnits.h"

#include "curveMultipleTableModel.h"
#include "curvePropertiesDlg.h"
#include "curvePropertiesWidget.h"
#include "numberSeparatorDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmOrigin.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "propertiesDialogFactory.h"
#include "scriptedCurveDefWidget.h"
#include "scriptedSymbolsTableModel.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Qt Test runs the private slots as tests, in the order declared here. initTestCase() runs once,
// init() and cleanup() run around each test and around each data row, and a slot ending in _data
// supplies the rows for the test of the same name.
class TstCurvePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabsAndTexts();
    void untouchedOkMakesNoStep();
    void nameAndNullChecks_data();
    void nameAndNullChecks();
    void nullValueWithTheShownSeparator();
    void dimensionsTable();
    void dimensionRefusedInEditor_data();
    void dimensionRefusedInEditor();
    void dimensionsTableApply();
    void textToNumericAndBack();
    void textToNumericAsksTheSeparators();
    void numericToTextRoundTrips();
    void lithologyRefusesKindChange();
    void moreChecks_data();
    void moreChecks();
    void nullFieldOfSeveralCurves();
    void visibility();
    void scriptedCurve();
    void modelEditorPage();
    void modelEditorApplyAndUndo();
    void modelEditorRefuses_data();
    void modelEditorRefuses();
    void kindChangeOrigin();
    void semanticChosenForCurves();

private:
    // Opens the dialog into m_dialog and returns it, so QVERIFY(open(...)) stops a test whose
    // dialog could not be opened. A page or model pointer taken earlier belongs to the previous
    // dialog and has to be fetched again after another open().
    CurvePropertiesDlg *open(const QList<PdmSharedCurve> &curves);
    // Returns the texts of the messages shown while OK was handled. An empty list therefore means
    // that OK had nothing to complain about, not that something was changed; tests check the undo
    // stack for that.
    QStringList pressOk();
    PdmSharedCurve addCurve(PdmCurve *raw);
    // A scripted curve of Run1 computing "g" from GR.
    PdmSharedScriptedNumericCurve addScripted(const QString &name);
    static QVector<double> computed(const PdmSharedScriptedNumericCurve &curve);
    // The undo stack is one instance for the whole process, so steps left by one test would spoil
    // the counts of the next. init() and cleanup() both clear it.
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    // Declared before m_project because the project is given its address: members are destroyed in
    // reverse order, so the folders outlive the project.
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    // Borrowed from m_project and not owned. It is set in init() and must not be used once
    // cleanup() has reset the project.
    PdmDataManager *m_dm = nullptr;
    PdmSharedWell m_p1;
    PdmSharedCurveGroup m_run1;
    // Handles to the curve objects as init() made them. They keep the originals alive when a
    // change of kind puts another object in the group, which lets tests check that undo brings
    // back the same object and not an equal one.
    PdmSharedCurve m_gr, m_lith, m_perm, m_nphi;
    std::unique_ptr<CurvePropertiesDlg> m_dialog;
};

// Loads the units once for the whole run, as the fixture and the unit checks build units from
// symbols. A failure here makes Qt Test skip the other tests, and the error text says why.
void TstCurvePropertiesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Takes over the raw curve: the shared handle owns it from here on. The explicit PdmCurve argument
// gives a base class handle whatever the concrete kind, so callers go through pdmCast to reach the
// values.
PdmSharedCurve TstCurvePropertiesDlg::addCurve(PdmCurve *raw)
{
    PdmSharedCurve curve = m_dm->createShared<PdmCurve>(raw);
    curve->loadData();
    m_run1->addCurve(curve, m_run1);
    return curve;
}

// Needs m_gr and m_run1 from init(). The symbol "g" refers to GR by id, so the script "g" just
// repeats GR and yields 50, 51, 52. Nothing is computed here; computed() does that on demand.
PdmSharedScriptedNumericCurve TstCurvePropertiesDlg::addScripted(const QString &name)
{
    auto *raw = new PdmScriptedNumericCurve(name, PdmId());
    raw->setUnit(Unit(QStringLiteral("gAPI")));
    const PdmSharedScriptedNumericCurve curve = m_dm->createShared(raw);
    curve->setScript(QStringLiteral("g"));
    curve->setSymbols({{QStringLiteral("g"), {m_gr->id(), Unit(QStringLiteral("gAPI"))}}}, m_dm);
    m_run1->addCurve(curve, m_run1);
    return curve;
}

// Loads the curve before reading, so the values follow the present script and symbols after an OK,
// undo or redo. A failed load gives an empty vector, which cannot match the three values a test
// expects.
QVector<double> TstCurvePropertiesDlg::computed(const PdmSharedScriptedNumericCurve &curve)
{
    if (!curve->loadData())
        return {};
    return curve->computedVector()->data();
}

// P1::Run1, three rows: GR (gAPI, null -999.25), NPHI, LITH (text "1.234,5", "abc", ""), PERM
// (two dimensions).
void TstCurvePropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    m_dm = m_project->dataManager();
    PdmSharedProject root = m_dm->createShared(new PdmProject);
    root->setName(QStringLiteral("Bacia"));
    m_project->setProject(root);
    m_p1 = m_dm->createShared(new PdmWell(QStringLiteral("P1")));
    root->addWell(PdmWellHandle(m_p1));
    m_run1 = m_dm->createShared(new PdmCurveGroup(QStringLiteral("Run1")));
    auto *depth = new PdmNumericIndex(QStringLiteral("DEPT"), m_dm);
    depth->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex index = m_dm->createShared<PdmIndex>(depth);
    index->loadData();
    m_run1->setIndex(index, m_run1);
    auto *gr = new PdmNumericCurve(QStringLiteral("GR"), m_dm);
    gr->setUnit(Unit(QStringLiteral("gAPI")));
    // GR is the curve with a null value from the start. Tests use -999.25 to check that the null
    // field shows it, keeps it when untouched and restores it on undo.
    gr->setNaValue(true, -999.25);
    m_gr = addCurve(gr);
    auto *nphi = new PdmNumericCurve(QStringLiteral("NPHI"), m_dm);
    nphi->setUnit(Unit(QStringLiteral("m3/m3")));
    m_nphi = addCurve(nphi);
    m_lith = addCurve(new PdmTextCurve(QStringLiteral("LITH"), m_dm));
    auto *perm = new PdmMultipleNumericCurve(2, QStringLiteral("PERM"), m_dm);
    perm->setDimName(0, QStringLiteral("KH"));
    perm->setDimName(1, QStringLiteral("KV"));
    perm->setUnit(0, Unit(QStringLiteral("mD")));
    perm->setUnit(1, Unit(QStringLiteral("mD")));
    // Only the first dimension has a null value. dimensionsTable() relies on the second one having
    // none, to get a cell where one curve has a value and the other does not.
    perm->setNaValue(0, true, -1.0);
    m_perm = addCurve(perm);
    // The rows come after the index and all four curves are in the group, so that the replace()
    // calls below find rows 0 to 2 to write into.
    m_run1->addRows(0, 3, 0.0, QString());
    // One text that is a number only under the right separators, one that is no number under any,
    // and an empty one: the three cases a conversion to numeric has to deal with.
    const QStringList texts{QStringLiteral("1.234,5"), QStringLiteral("abc"), QString()};
    for (int row = 0; row < 3; ++row) {
        // The depths become 1000, 1001, 1002 and GR becomes 50, 51, 52. Later tests expect these
        // GR values, for instance in the computed curves and in the conversion to text.
        depth->dataVector()->replace(row, 1000.0 + row);
        pdmCast<PdmNumericCurve>(m_gr)->replace(row, 50.0 + row);
        pdmCast<PdmTextCurve>(m_lith)->replace(row, texts.at(row));
    }
    m_p1->addCurveGroup(PdmCurveGroupHandle(m_run1), m_p1);
}

// Releases from the outside in: the dialog first, as it works on the curves and the project, then
// the undo commands, then the handles, and the project last, because the data manager behind the
// shared objects belongs to it.
void TstCurvePropertiesDlg::cleanup()
{
    m_dialog.reset();
    PdmuUndoManager::instance()->clear();
    m_gr.reset();
    m_lith.reset();
    m_perm.reset();
    m_nphi.reset();
    m_run1.reset();
    m_p1.reset();
    m_project.reset();
    // nullValueWithTheShownSeparator() changes the default locale. Restoring it here also covers a
    // test that stopped early at a failed check.
    QLocale::setDefault(QLocale::c());
}

CurvePropertiesDlg *TstCurvePropertiesDlg::open(const QList<PdmSharedCurve> &curves)
{
    return openPropertiesDlg(m_dialog, m_project.get(), curves);
}

QStringList TstCurvePropertiesDlg::pressOk()
{
    return pressPropertiesOk(m_dialog.get());
}

void TstCurvePropertiesDlg::tabsAndTexts()
{
    // Goes through the factory with a curve id, where the other tests use open() with the curves
    // themselves. The dialog then has to be resolved from the id, and init() must be called here
    // before its pages are read.
    std::unique_ptr<PropertiesDlg> made(
        PropertiesDialogFactory::create(0x8, m_project.get(), {QVariant::fromValue(m_gr->id())}));
    auto *dialog = qobject_cast<CurvePropertiesDlg *>(made.get());
    QVERIFY(dialog);
    QVERIFY(dialog->init());
    QCOMPARE(propertiesTabTexts(dialog), (QStringList{"Gerais", "Atributos do grupo de curvas", "Origem"}));
    QCOMPARE(dialog->changeCommand()->text(), QStringLiteral("- Alteração de propriedades: P1::Run1::GR"));
    QVERIFY(!dialog->curvePage()->nameLed->isReadOnly());
    QVERIFY(dialog->curvePage()->textTypeRdb->isEnabled());
    // Curves of one group: one attribute group of that group, the name cannot be shared.
    QVERIFY(open({m_gr, m_nphi, m_lith}));
    QCOMPARE(m_dialog->changeCommand()->text(), QStringLiteral("- Alteração de propriedades: P1::Run1::GR e outras"));
    QCOMPARE(m_dialog->newAttrGroups().size(), 1);
    QVERIFY(m_dialog->curvePage()->nameLed->isReadOnly());
    // isHidden() asks about the widget's own state. isVisible() would also be false whenever the
    // dialog or the page's tab is not shown, and so would prove nothing here. With LITH, a text
    // curve, among numeric ones, neither the kind nor the unit is offered.
    QVERIFY(m_dialog->curvePage()->numericTypeRdb->isHidden());
    QVERIFY(m_dialog->curvePage()->unitCmb->isHidden());
}

// Guards against fields that write back what they merely displayed. It covers a numeric, a text
// and a two-dimensional curve, and a pair of curves whose names, units and null values differ.
void TstCurvePropertiesDlg::untouchedOkMakesNoStep()
{
    for (const QList<PdmSharedCurve> &curves :
         {QList<PdmSharedCurve>{m_gr}, QList<PdmSharedCurve>{m_lith}, QList<PdmSharedCurve>{m_perm},
          QList<PdmSharedCurve>{m_gr, m_nphi}}) {
        QVERIFY(open(curves));
        QCOMPARE(pressOk(), QStringList());
        QCOMPARE(stack()->count(), 0);
    }
    // The null value went to text for the field; it must not come back rounded or reparsed.
    QCOMPARE(pdmCast<PdmNumericCurve>(m_gr)->naValue(), -999.25);
}

void TstCurvePropertiesDlg::nameAndNullChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nullText");
    QTest::addColumn<QString>("message");
    const QString header = QStringLiteral("Falha ao validar propriedades gerais da curva.\n");
    // The first two rows pair a bad name with a valid null text, and the last one a bad null text
    // with the curve's own name, so each row is refused for a single reason.
    QTest::newRow("blank name") << "  " << "-999,25" << header + "Campos obrigatórios não preenchidos:\n   Nome\n";
    // The name is trimmed before it is compared: "NPHI " is taken as "NPHI", which the group
    // already has, and the message quotes it without the blank.
    QTest::newRow("taken, with a blank") << "NPHI " << "-999,25"
                                         << header + "Grupo de curvas \"Run1\" já possui uma curva com o nome \"NPHI\".\n";
    QTest::newRow("null not a number") << "GR" << "abc"
                                       << header + "Não foi possível converter o valor nulo \"abc\" para um número.\n";
}

void TstCurvePropertiesDlg::nameAndNullChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, nullText);
    QFETCH(QString, message);
    QVERIFY(open({m_gr}));
    m_dialog->curvePage()->nameLed->setText(name);
    m_dialog->curvePage()->nullValueLed->setText(nullText);
    // Exactly one message is expected, and nothing may be applied: the stack stays empty and the
    // curve keeps its name.
    QCOMPARE(pressOk(), QStringList{message});
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(m_gr->name(), QStringLiteral("GR"));
}

// The null field shows the value with the interface's decimal comma and reads it back the same
// way: "-999,5" is -999.5, never refused or 0.
void TstCurvePropertiesDlg::nullValueWithTheShownSeparator()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // This separator is global to the process. It only has to be set while the dialog fills its
    // fields.
    PdmStyleUtils::setDecimalSeparator(',');
    QVERIFY(open({m_gr}));
    CurvePropertiesWidget *page = m_dialog->curvePage();
    const QString shown = page->nullValueLed->text();
    // Put back before the text is checked, because a failing QVERIFY2 returns from the function at
    // once and would leave the comma in force for the tests that follow.
    PdmStyleUtils::setDecimalSeparator(0);
    QVERIFY2(shown.startsWith(QStringLiteral("-999,25")), qPrintable(shown));
    page->nullValueLed->setText(QStringLiteral("-999,5"));
    // The blanks around the name are there to be trimmed: the curve ends up as "GR2". Name and
    // null value change in the same OK, so one step holds both and a single undo restores both.
    page->nameLed->setText(QStringLiteral(" GR2 "));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(pdmCast<PdmNumericCurve>(m_gr)->naValue(), -999.5);
    QCOMPARE(m_gr->name(), QStringLiteral("GR2"));
    stack()->undo();
    QCOMPARE(pdmCast<PdmNumericCurve>(m_gr)->naValue(), -999.25);
    QCOMPARE(m_gr->name(), QStringLiteral("GR"));
}

// Rows are dimensions and columns are name, unit and null value. A cell shows the value the curves
// share, or the placeholder when they disagree. The last checks read the working curves, since OK
// is never pressed.
void TstCurvePropertiesDlg::dimensionsTable()
{
    auto *other = new PdmMultipleNumericCurve(2, QStringLiteral("PERM2"), m_dm);
    other->setDimName(0, QStringLiteral("KH"));
    other->setDimName(1, QStringLiteral("KZ"));
    other->setUnit(0, Unit(QStringLiteral("mD")));
    // Differs from PERM's -1.0 by 1e-11, below the ten decimals that are compared, so the cell
    // counts as a common value. The second dimension has 5.0 here and no null value in PERM, which
    // counts as different.
    other->setNaValue(0, true, -1.00000000001);
    other->setNaValue(1, true, 5.0);
    const PdmSharedCurve perm2 = m_dm->createShared<PdmCurve>(other);
    QVERIFY(open({m_perm, perm2}));
    CurvePropertiesWidget *page = m_dialog->curvePage();
    QVERIFY(!page->multipleCurveGrb->isHidden());
    QVERIFY(page->unitCmb->isHidden());
    QVERIFY(page->nullValueLed->isHidden());
    CurveMultipleTableModel *model = page->dimensionsModel();
    QVERIFY(model);
    // Watches the model until the test ends and reports any breach of the item model contract,
    // such as a wrong index or signal, as a failure of this test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Unidade"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Valor nulo"));
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    const QString different = QStringLiteral("(valores diferentes)");
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("KH"));
    QCOMPARE(model->index(1, 0).data().toString(), different);
    QCOMPARE(model->index(1, 1).data().toString(), different);
    // Equal to ten decimals: one value, right-aligned; missing in one curve: different, left.
    QVERIFY(model->index(0, 2).data().toString().startsWith(QStringLiteral("-1")));
    QCOMPARE(model->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model->index(1, 2).data().toString(), different);
    QCOMPARE(model->index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy refused(model, &CurveMultipleTableModel::valueRefused);
    QVERIFY(!model->setData(model->index(1, 2), QStringLiteral("abc")));
    // Well formed as a number but beyond the range of a double, so it is refused like plain text
    // instead of being stored as infinity.
    QVERIFY(!model->setData(model->index(1, 2), QStringLiteral("1e999")));
    QVERIFY(!model->setData(model->index(1, 1), QStringLiteral("zzq")));
    // Writing the placeholder back is what an editor does when it is closed untouched. It changes
    // nothing and, unlike the three refusals above, gives no message: four calls return false but
    // only three signals are counted.
    QVERIFY(!model->setData(model->index(1, 0), different));
    QCOMPARE(changed.count(), 0);
    // Each refusal says why; the cells keep what they had.
    QCOMPARE(refused.count(), 3);
    QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("O valor nulo \"abc\" não é um número."));
    QCOMPARE(refused.at(1).at(0).toString(), QStringLiteral("O valor nulo \"1e999\" não é um número."));
    QCOMPARE(refused.at(2).at(0).toString(), QStringLiteral("A unidade \"zzq\" não é conhecida pela base de unidades."));
    QCOMPARE(model->index(1, 1).data().toString(), different);
    QVERIFY(model->setData(model->index(1, 2), QStringLiteral("-2,5")));
    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("KV")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("KV"));
    // "-2,5" was read with the decimal comma as -2.5. The second working curve is checked because
    // PERM2 held 5.0 there, so the edit has to reach every curve and not just the first.
    QCOMPARE(pdmCast<PdmMultipleNumericCurve>(page->tempCurves().at(1))->naValue(1), -2.5);
    // An empty text is a valid entry in this column: it removes the null value of the dimension,
    // so hasNa(0) turns false, rather than setting it to 0.
    QVERIFY(model->setData(model->index(0, 2), QString()));
    QCOMPARE(model->index(0, 2).data().toString(), QString());
    QVERIFY(!pdmCast<PdmMultipleNumericCurve>(page->tempCurves().at(0))->hasNa(0));
}

// Crosses each way of ending an edit with two refused entries, column 2 for the null value and
// column 1 for the unit. The ending travels as an int, a type Qt Test can store in a column, and
// is cast back by the test.
void TstCurvePropertiesDlg::dimensionRefusedInEditor_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("ending");
    for (const auto &ending : refusedEditEndingList()) {
        QTest::addRow("null, %s", ending.first)
            << 2 << "abc" << "O valor nulo \"abc\" não é um número." << int(ending.second);
        QTest::addRow("unit, %s", ending.first)
            << 1 << "zzq" << "A unidade \"zzq\" não é conhecida pela base de unidades." << int(ending.second);
    }
}

// A refused null value or unit typed in the first dimension's row is told once the editing has
// settled, however it ends; Tab and Backtab open the neighbour cell's editor, and no box comes
// over it.
void TstCurvePropertiesDlg::dimensionRefusedInEditor()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QFETCH(int, ending);
    QVERIFY(open({m_perm}));
    CurvePropertiesWidget *page = m_dialog->curvePage();
    CurveMultipleTableModel *model = page->dimensionsModel();
    QVERIFY(model);
    const QModelIndex cell = model->index(0, column);
    const QString before = cell.data().toString();
    // Types the text into a real editor of the view and ends the edit in the requested way. The
    // outcome records the message boxes, the warnings of the view and whether a neighbour's editor
    // opened.
    const RefusedEditOutcome outcome = refusedEdit(page->multipleCurveTbl, cell, typed, EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    QCOMPARE(outcome.nextEditorOpened, refusedEditTabs(ending));
    // Escape abandons the text before it reaches the model, so there is nothing to refuse and no
    // box. With the other endings the reason is told exactly once.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : QStringList{told});
    QCOMPARE(cell.data().toString(), before);
}

// A unit typed for one dimension: one unit command per curve for that dimension, one step.
void TstCurvePropertiesDlg::dimensionsTableApply()
{
    QVERIFY(open({m_perm}));
    CurveMultipleTableModel *model = m_dialog->curvePage()->dimensionsModel();
    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("D")));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->childCount(), 2);
    const auto perm = pdmCast<PdmMultipleNumericCurve>(m_perm);
    QCOMPARE(perm->unit(1).symbol(), QStringLiteral("D"));
    // Only the second dimension was edited, so the first must keep "mD". The same curve object is
    // read before and after the undo, as a unit change does not replace the curve.
    QCOMPARE(perm->unit(0).symbol(), QStringLiteral("mD"));
    stack()->undo();
    QCOMPARE(perm->unit(1).symbol(), QStringLiteral("mD"));
}

// Text to numeric with ',' and '.', then back to text; two undos bring the first curve object.
void TstCurvePropertiesDlg::textToNumericAndBack()
{
    const PdmId lithId = m_lith->id();
    QVERIFY(open({m_lith}));
    int asked = 0;
    // Has to be installed before the click, because choosing the numeric kind asks for the
    // separators at once. The answer replaces the modal dialog, which would otherwise wait for a
    // user.
    m_dialog->setSeparatorQuestion([&asked](QWidget *, QChar *decimal, QChar *thousands) {
        ++asked;
        *decimal = QLatin1Char(',');
        *thousands = QLatin1Char('.');
    });
    CurvePropertiesWidget *page = m_dialog->curvePage();
    QVERIFY(page->numericTypeRdb->isEnabled());
    page->numericTypeRdb->click();
    QCOMPARE(asked, 1);
    QVERIFY(!page->unitCmb->isHidden());
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Alteração de propriedades: P1::Run1::LITH"));
    const auto numeric = pdmCast<PdmNumericCurve>(m_run1->curve(QStringLiteral("LITH")));
    QVERIFY(numeric);
    // With '.' for thousands and ',' for decimals, "1.234,5" reads as 1234.5. "abc" and the empty
    // text are no numbers and take -99999, which also becomes the null value of the new curve, so
    // these rows count as missing.
    QCOMPARE(numeric->data(), (QVector<double>{1234.5, -99999.0, -99999.0}));
    QVERIFY(numeric->hasNa());
    QCOMPARE(numeric->naValue(), -99999.0);
    // The numeric curve is a new object. While it stands in the group, the text curve's id no
    // longer resolves in the data manager, even though m_lith still holds the object.
    QVERIFY(!m_dm->typedObject<PdmCurve>(lithId));

    QVERIFY(open({numeric}));
    m_dialog->curvePage()->textTypeRdb->click();
    QVERIFY(m_dialog->curvePage()->unitCmb->isHidden());
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 2);
    const auto text = pdmCast<PdmTextCurve>(m_run1->curve(QStringLiteral("LITH")));
    QVERIFY(text);
    // The way back does not restore the original texts: "1.234,5" returns as "1234.5", and both
    // unreadable rows return as the null text "-99999". Only undo brings the originals back.
    QCOMPARE(text->data(), (QVector<QString>{"1234.5", "-99999", "-99999"}));
    QCOMPARE(text->naValue(), QStringLiteral("-99999"));

    stack()->undo();
    stack()->undo();
    // Compares the objects themselves: after both undos the group holds the very curve init()
    // made, with its old id and texts.
    QCOMPARE(m_run1->curve(QStringLiteral("LITH")), m_lith);
    QCOMPARE(m_lith->id(), lithId);
    QCOMPARE(pdmCast<PdmTextCurve>(m_lith)->value(0), QStringLiteral("1.234,5"));
    stack()->redo();
    // Redo puts back the same numeric object the first OK made instead of converting again, so
    // later steps that refer to that object stay valid.
    QCOMPARE(m_run1->curve(QStringLiteral("LITH")), PdmSharedCurve(numeric));
}

// Every value keeps all its digits as text; an invalid sample becomes the null text.
void TstCurvePropertiesDlg::numericToTextRoundTrips()
{
    const auto gr = pdmCast<PdmNumericCurve>(m_gr);
    // Ten significant digits, more than the six a default number format would keep, so any
    // rounding on the way to text would show.
    gr->replace(0, 1234567.891);
    gr->setValid(1, false);
    QVERIFY(open({m_gr}));
    m_dialog->curvePage()->textTypeRdb->click();
    QCOMPARE(pressOk(), QStringList());
    const auto text = pdmCast<PdmTextCurve>(m_run1->curve(QStringLiteral("GR")));
    QVERIFY(text);
    // Row 1 was marked invalid, so its 51 is not written: it takes the null value's text,
    // "-999.25". Row 2 is plain 52 and gets no trailing decimals.
    QCOMPARE(text->data(), (QVector<QString>{"1234567.891", "-999.25", "52"}));
    QVERIFY(text->hasNa());
    QCOMPARE(text->naValue(), QStringLiteral("-999.25"));
    stack()->undo();
    QCOMPARE(m_run1->curve(QStringLiteral("GR")), m_gr);
}

void TstCurvePropertiesDlg::lithologyRefusesKindChange()
{
    // The internal code is what marks the semantic as a lithology. The check goes by that, and the
    // click itself is not blocked: the refusal only comes with OK.
    const PdmSharedSemantic lithology = m_dm->createShared(new PdmSemantic(
        QStringLiteral("Litologia"), PdmSemantic::Text, lithologyInternalCodeTag(), false, false, 0, PdmId()));
    m_lith->setSemantic(lithology);
    QVERIFY(open({m_lith}));
    {
        // Limited to this block, so the answerer is gone before pressOk() collects the message of
        // the refusal.
        ModalAnswerer separators; // the separator question is closed as shown
        m_dialog->curvePage()->numericTypeRdb->click();
    }
    QCOMPARE(pressOk(), QStringList{"Falha ao validar propriedades gerais da curva.\nImpossível alterar o tipo das "
                                    "curvas. Ao menos uma curva está associada a uma semântica de litologia."});
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(m_run1->curve(QStringLiteral("LITH")), m_lith);
}

void TstCurvePropertiesDlg::moreChecks_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    const QString header = QStringLiteral("Falha ao validar propriedades gerais da curva.\n");
    // This row edits nothing: the numeric semantic is already on the text curve when the dialog
    // opens. OK therefore validates the curves even when the page was left untouched.
    QTest::newRow("number semantic on a text curve")
        << "text semantic" << header + "Semântica \"Raios gama\" é incompatível com o tipo da curva \"LITH\".\n";
    QTest::newRow("unit of another semantic") << "unit" << header + "A unidade \"s\" é incompatível com a unidade da semântica associada.\n";
    QTest::newRow("unnamed dimension") << "unnamed" << header + "A curva \"PERM\" possui dimensão com nome indefinido.";
    QTest::newRow("repeated dimension") << "repeated"
                                        << header + "A curva \"PERM\" possui mais de uma dimensão com o mesmo nome: \"KH\"";
}

void TstCurvePropertiesDlg::moreChecks()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    auto *semantic = new PdmSemantic(QStringLiteral("Raios gama"), PdmSemantic::Number, QStringLiteral("gammaray"),
                                     false, false, 0, PdmId());
    // The semantic accepts units of the gAPI category. GR's own unit fits it, so only the "s"
    // typed in the test is refused.
    semantic->setUnitCategory(QStringLiteral("gAPI"));
    const PdmSharedSemantic gamma = m_dm->createShared(semantic);
    if (what == QLatin1String("text semantic")) {
        m_lith->setSemantic(gamma);
        QVERIFY(open({m_lith}));
    } else if (what == QLatin1String("unit")) {
        m_gr->setSemantic(gamma);
        QVERIFY(open({m_gr}));
        m_dialog->curvePage()->unitCmb->setCurrentText(QStringLiteral("s"));
    } else {
        QVERIFY(open({m_perm}));
        CurveMultipleTableModel *model = m_dialog->curvePage()->dimensionsModel();
        // Renames the second dimension, KV: an empty name gives the unnamed case, and "KH" repeats
        // the name of the first. The model accepts both, and it is OK that refuses them.
        QVERIFY(model->setData(model->index(1, 0), what == QLatin1String("unnamed") ? QString() : QStringLiteral("KH")));
    }
    QCOMPARE(pressOk(), QStringList{message});
    QCOMPARE(stack()->count(), 0);
}

// Left as loaded, a null field that shows "(valores diferentes)" writes nothing; emptied, it
// removes the null value of every curve.
void TstCurvePropertiesDlg::nullFieldOfSeveralCurves()
{
    auto *other = new PdmNumericCurve(QStringLiteral("GR"), m_dm);
    other->setNaValue(true, -1.0);
    const PdmSharedCurveGroup run2 = m_dm->createShared(new PdmCurveGroup(QStringLiteral("Run2")));
    const PdmSharedCurve gr2 = m_dm->createShared<PdmCurve>(other);
    gr2->loadData();
    // The second GR lives in another group. Since no group would get two curves of one name, the
    // name stays editable here, unlike for several curves of the same group.
    run2->addCurve(gr2, run2);
    QVERIFY(open({m_gr, gr2}));
    CurvePropertiesWidget *page = m_dialog->curvePage();
    QCOMPARE(page->nullValueLed->text(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(page->nameLed->text(), QStringLiteral("GR"));
    QVERIFY(!page->nameLed->isReadOnly());
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 0);
    QVERIFY(open({m_gr, gr2}));
    // An emptied field is an edit and differs from the untouched placeholder. Both null values,
    // -999.25 and -1, are removed in one undo step.
    m_dialog->curvePage()->nullValueLed->clear();
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QVERIFY(!pdmCast<PdmNumericCurve>(m_gr)->hasNa());
    QVERIFY(!pdmCast<PdmNumericCurve>(gr2)->hasNa());
}

void TstCurvePropertiesDlg::visibility()
{
    // Text curves only: the unit hidden, the common null text; one without a null value makes it differ.
    auto *text2 = new PdmTextCurve(QStringLiteral("FACIES"), m_dm);
    text2->setNaValue(true, QStringLiteral("-"));
    pdmCast<PdmTextCurve>(m_lith)->setNaValue(true, QStringLiteral("-"));
    const PdmSharedCurve facies = addCurve(text2);
    QVERIFY(open({m_lith, facies}));
    QVERIFY(m_dialog->curvePage()->unitCmb->isHidden());
    QCOMPARE(m_dialog->curvePage()->nullValueLed->text(), QStringLiteral("-"));
    // Changes the curve behind the dialog's back, so the dialog is opened again to load the new
    // state.
    pdmCast<PdmTextCurve>(facies)->setNaValue(false, QString());
    QVERIFY(open({m_lith, facies}));
    QCOMPARE(m_dialog->curvePage()->nullValueLed->text(), QStringLiteral("(valores diferentes)"));
    // N-dimensional curves of different dimension counts, or with a numeric curve: the warning.
    const PdmSharedCurve three = addCurve(new PdmMultipleNumericCurve(3, QStringLiteral("T3"), m_dm));
    // Two dimensions against three, then two against a plain numeric curve: in neither case do the
    // rows of a dimensions table match, so the table gives way to the warning.
    for (const QList<PdmSharedCurve> &curves : {QList<PdmSharedCurve>{m_perm, three}, QList<PdmSharedCurve>{m_perm, m_gr}}) {
        QVERIFY(open(curves));
        QVERIFY(!m_dialog->curvePage()->warningLbl->isHidden());
        QVERIFY(m_dialog->curvePage()->multipleCurveGrb->isHidden());
    }
    QVERIFY(open({m_perm}));
    // A curve with several dimensions cannot change its kind, so both buttons are disabled, even
    // though it is the only curve in the dialog.
    for (QRadioButton *button : {m_dialog->curvePage()->numericTypeRdb, m_dialog->curvePage()->textTypeRdb})
        QVERIFY(!button->isEnabled());
}

// One scripted curve: "Numérico" offered, the group's attributes read-only with the message.
// Two scripted curves show no model editor and editable attributes; without computed values
// (no script ran) they cannot become numeric: they are named in the error and the rest of the
// OK applies.
void TstCurvePropertiesDlg::scriptedCurve()
{
    const PdmSharedCurve scripted = addScripted(QStringLiteral("CALC"));
    QVERIFY(open({scripted}));
    CurvePropertiesWidget *page = m_dialog->curvePage();
    QVERIFY(page->scriptedTypeRdb->isChecked());
    QVERIFY(page->numericTypeRdb->isEnabled());
    auto *newButton = m_dialog->findChild<QAbstractButton *>(QStringLiteral("newAttributeBtn"));
    QVERIFY(newButton);
    QVERIFY(newButton->isHidden());
    // These two curves have neither script nor symbols, so loading them gives no values that a
    // numeric curve could take over.
    auto *empty = new PdmScriptedNumericCurve(QStringLiteral("VAZIA"), PdmId());
    empty->setUnit(Unit(QStringLiteral("gAPI")));
    const PdmSharedCurve first = m_dm->createShared<PdmCurve>(empty);
    const PdmSharedCurve second = m_dm->createShared<PdmCurve>(new PdmScriptedNumericCurve(QStringLiteral("VAZIA2"), PdmId()));
    QVERIFY(m_run1->addCurve(first, m_run1));
    QVERIFY(m_run1->addCurve(second, m_run1));
    QVERIFY(open({first, second}));
    QVERIFY(!m_dialog->findChild<QAbstractButton *>(QStringLiteral("newAttributeBtn"))->isHidden());
    // The second open() made a new dialog, so the page pointer taken above must not be used any
    // longer.
    page = m_dialog->curvePage();
    QVERIFY(page->numericTypeRdb->isEnabled());
    page->numericTypeRdb->click();
    page->descriptionTed->setPlainText(QStringLiteral("calculada"));
    QCOMPARE(pressOk(), QStringList{"Falha ao carregar dados das seguintes curvas: VAZIA, VAZIA2.\nNão foi possível "
                                    "alterar o tipo dessas curvas."});
    // The failed change of kind does not cancel the rest: the description still makes one step,
    // and the group still holds the original scripted object.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(m_run1->curve(QStringLiteral("VAZIA")), first);
    QCOMPARE(first->description(), QStringLiteral("calculada"));
}

// "Editor de modelo" comes after "Origem" for exactly one scripted curve, loaded with its
// equation and symbols; not for two scripted curves nor for a numeric one.
void TstCurvePropertiesDlg::modelEditorPage()
{
    const PdmSharedScriptedNumericCurve calc = addScripted(QStringLiteral("CALC"));
    const PdmSharedScriptedNumericCurve calc2 = addScripted(QStringLiteral("CALC2"));
    QVERIFY(open({calc}));
    QCOMPARE(propertiesTabTexts(m_dialog.get()),
             (QStringList{"Gerais", "Atributos do grupo de curvas", "Origem", "Editor de modelo"}));
    ScriptedCurveDefWidget *editor = m_dialog->modelEditorPage();
    QVERIFY(editor);
    QCOMPARE(m_dialog->propertiesTab->widget(3), editor);
    QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("g"));
    QCOMPARE(editor->equation(), QStringLiteral("g"));
    QCOMPARE(editor->symbols().keys(), QStringList{"g"});
    // A symbol refers to its curve by id and not by name, so the id is what has to survive the
    // loading of the page.
    QCOMPARE(editor->symbols().value(QStringLiteral("g")).id, m_gr->id());
    // Untouched: OK makes no step.
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 0);
    for (const QList<PdmSharedCurve> &curves :
         {QList<PdmSharedCurve>{calc, calc2}, QList<PdmSharedCurve>{m_gr}}) {
        QVERIFY(open(curves));
        // The page does not exist at all in these cases; callers have to expect a null pointer
        // from modelEditorPage().
        QVERIFY(!m_dialog->modelEditorPage());
        QCOMPARE(propertiesTabTexts(m_dialog.get()), (QStringList{"Gerais", "Atributos do grupo de curvas", "Origem"}));
    }
}

// A new equation and a new symbol, with a description, make one undo step; the curve computes
// the new equation, and again the old one after the undo. The equation is taken as shown, even
// when the editor kept the focus.
void TstCurvePropertiesDlg::modelEditorApplyAndUndo()
{
    const PdmSharedScriptedNumericCurve calc = addScripted(QStringLiteral("CALC"));
    QCOMPARE(computed(calc), (QVector<double>{50.0, 51.0, 52.0}));
    QVERIFY(open({calc}));
    ScriptedCurveDefWidget *editor = m_dialog->modelEditorPage();
    QVERIFY(editor);
    editor->editor()->setPlainText(QStringLiteral("g * k"));
    ScriptedSymbolsTableModel *model = editor->model();
    model->appendSymbol();
    // appendSymbol() adds an empty row at the end. Column 0 then takes the symbol's name and
    // column 1 the id of the curve it stands for.
    const int row = model->rowCount() - 1;
    model->setData(model->index(row, 0), QStringLiteral("k"), Qt::EditRole);
    model->setData(model->index(row, 1), QVariant::fromValue(m_nphi->id()), Qt::EditRole);
    // Written straight to the curve, outside the undo stack. The step count stays at one, and the
    // 2.0 values are still there after undo and redo.
    pdmCast<PdmNumericCurve>(m_nphi)->replace(0, 2.0);
    pdmCast<PdmNumericCurve>(m_nphi)->replace(1, 2.0);
    pdmCast<PdmNumericCurve>(m_nphi)->replace(2, 2.0);
    m_dialog->curvePage()->descriptionTed->setPlainText(QStringLiteral("dobro"));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(calc->script(), QStringLiteral("g * k"));
    QCOMPARE(calc->symbols().keys(), (QStringList{"g", "k"}));
    QCOMPARE(calc->symbols().value(QStringLiteral("k")).id, m_nphi->id());
    QCOMPARE(calc->description(), QStringLiteral("dobro"));
    // GR times NPHI: 50 * 2, 51 * 2 and 52 * 2. Undo restores script and symbols together; the old
    // script with the new symbols, or the reverse, would leave a definition that does not match.
    QCOMPARE(computed(calc), (QVector<double>{100.0, 102.0, 104.0}));
    stack()->undo();
    QCOMPARE(calc->script(), QStringLiteral("g"));
    QCOMPARE(calc->symbols().keys(), QStringList{"g"});
    QCOMPARE(calc->description(), QString());
    QCOMPARE(computed(calc), (QVector<double>{50.0, 51.0, 52.0}));
    stack()->redo();
    QCOMPARE(calc->script(), QStringLiteral("g * k"));
    QCOMPARE(computed(calc), (QVector<double>{100.0, 102.0, 104.0}));
}

void TstCurvePropertiesDlg::modelEditorRefuses_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("message");
    QTest::newRow("undefined name") << "g * h"
                                    << "Falha ao validar modelo.\nOs seguintes nomes da equação não são símbolos "
                                       "definidos: h";
    // The expected text stops where the details of the error begin. The test compares only the
    // start of the message, so the wording of those details is left open.
    QTest::newRow("syntax error") << "g +" << "Falha ao validar modelo.\nErro verificando definições:\n\n";
    QTest::newRow("no equation") << ""
                                 << "Falha ao validar modelo.\nEquação não definida. Defina uma equação e os "
                                    "símbolos nela utilizados.";
    // Well formed, so the syntax is not what fails. The expected message is the one for a failed
    // check of the definition, not the list of undefined names.
    QTest::newRow("no loaders in the sandbox") << "require('os') and g"
                                               << "Falha ao validar modelo.\nErro verificando definições:\n\n";
}

// A definition the sandboxed check refuses keeps the dialog open with the reason; nothing is
// applied, not even the other pages.
void TstCurvePropertiesDlg::modelEditorRefuses()
{
    QFETCH(QString, equation);
    QFETCH(QString, message);
    const PdmSharedScriptedNumericCurve calc = addScripted(QStringLiteral("CALC"));
    QVERIFY(open({calc}));
    ScriptedCurveDefWidget *editor = m_dialog->modelEditorPage();
    QVERIFY(editor);
    editor->editor()->setPlainText(equation);
    // A valid edit on another page, made to show that a refused model holds it back too: the
    // description must still be empty after OK.
    m_dialog->curvePage()->descriptionTed->setPlainText(QStringLiteral("dobro"));
    const QStringList texts = pressOk();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(message), qPrintable(texts.first()));
    // The dialog was not accepted. Together with the empty stack and the old script this shows
    // that the refusal came before anything was applied.
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(calc->script(), QStringLiteral("g"));
    QCOMPARE(calc->description(), QString());
}

// Without a question of its own the dialog asks "Separadores numéricos"; what it shows on
// Escape is used.
void TstCurvePropertiesDlg::textToNumericAsksTheSeparators()
{
    QVERIFY(open({m_lith}));
    QStringList asked;
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    // Sets the separators in the real dialog and then rejects it. The conversion still has to use
    // them, since what the dialog shows counts even when it is cancelled.
    answerer.dialogHandler = [&asked](QDialog *dialog) {
        asked << dialog->windowTitle();
        auto *separators = qobject_cast<NumberSeparatorDlg *>(dialog);
        if (!separators) {
            // Any other dialog is recorded in the list and closed, so the click can return and the
            // comparison below fails with its title instead of the test hanging in a modal loop.
            dialog->reject();
            return;
        }
        separators->setSeparators(QLatin1Char(','), QLatin1Char('.'));
        separators->reject();
    };
    m_dialog->curvePage()->numericTypeRdb->click();
    QCOMPARE(asked, QStringList{QStringLiteral("Separadores numéricos")});
    QCOMPARE(pressOk(), QStringList());
    const auto numeric = pdmCast<PdmNumericCurve>(m_run1->curve(QStringLiteral("LITH")));
    QVERIFY(numeric);
    // 1234.5 is only reached if ',' and '.' were taken from the rejected dialog.
    QCOMPARE(numeric->data().value(0), 1234.5);
}

// The origin of a changed curve records the change.
void TstCurvePropertiesDlg::kindChangeOrigin()
{
    QVERIFY(open({m_gr}));
    m_dialog->curvePage()->textTypeRdb->click();
    QCOMPARE(pressOk(), QStringList());
    // Looked up again by name: the text curve is a new object, and m_gr still points to the
    // numeric one it replaced.
    const PdmSharedCurve text = m_run1->curve(QStringLiteral("GR"));
    QCOMPARE(text->type(), int(PdmCurve::TextCurveType));
    QVERIFY(PdmuOriginControl::lastOperations(text->origin().data())
                .endsWith(QStringLiteral("Alteração no tipo da curva para \"Texto\"")));
}

// The chooser (curve mode) gives the working curves the semantic; OK makes the command. Asked
// again, "Numérico" presets the separators with the previous answer.
void TstCurvePropertiesDlg::semanticChosenForCurves()
{
    const PdmSharedSemantic gamma = m_dm->createShared(new PdmSemantic(
        QStringLiteral("Raios gama"), PdmSemantic::Number, QStringLiteral("gammaray"), false, false, 1, PdmId()));
    // The chooser picks by name, so the semantic is registered with the manager first.
    // moreChecks() can do without, as it hands the semantic directly to the curve.
    QVERIFY(m_dm->semanticManager()->addSemantic(gamma));
    QVERIFY(open({m_gr, m_nphi}));
    CurvePropertiesWidget *page = m_dialog->curvePage();
    {
        ModalAnswerer answerer;
        answerer.dialogHandler = chooseSemantic(QStringLiteral("Raios gama"));
        page->openSemanticDlg();
    }
    QCOMPARE(page->semanticLed->text(), QStringLiteral("Raios gama"));
    // The page already shows the choice while the project's curve has no semantic yet: until OK,
    // only the working copies carry it.
    QVERIFY(!m_gr->semantic());
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(m_gr->semantic(), gamma);
    QCOMPARE(m_nphi->semantic(), gamma);

    QVERIFY(open({m_lith}));
    QList<QChar> presets;
    m_dialog->setSeparatorQuestion([&presets](QWidget *, QChar *decimal, QChar *thousands) {
        // Notes the values handed in before overwriting them, as the arguments are both the preset
        // and the answer.
        presets << *decimal << *thousands;
        *decimal = QLatin1Char(',');
        *thousands = QLatin1Char('.');
    });
    m_dialog->curvePage()->numericTypeRdb->click();
    // Called directly because the button is already checked, and clicking a checked radio button
    // does not toggle it, so a second click could not be relied on to ask again.
    m_dialog->curvePage()->changeTempCurvesToNumeric();
    // The first question comes with '.' for decimals and no thousands separator. The second comes
    // with ',' and '.', the answer just given, so the dialog remembers it between questions.
    QCOMPARE(presets, (QList<QChar>{QLatin1Char('.'), QChar(), QLatin1Char(','), QLatin1Char('.')}));
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstCurvePropertiesDlg)
#include "tst_curvePropertiesDlg.moc"
