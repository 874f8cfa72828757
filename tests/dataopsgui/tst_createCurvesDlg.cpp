// "Assistente de criação de Curvas": the pages and buttons by kind, the refusals of each page,
// the rename question, the dimension table, the curves built in every group (values, null
// values, units, semantics) as one undo step, numbers with the decimal comma, and groups
// without an index refused by name.

#include "createCurvesDlg.h"

#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "refusedEdit.h"
#include "scriptedCurveDefWidget.h"
#include "treeOpsTestDialogs.h"
#include "unitComboBox.h"
#include "zornaTestUnits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

// Drives the wizard through next() and previus() without running it as a dialog. The rows choose a
// curve kind and fill the pages; the checks read the current page, the recorded messages, the
// curves in the groups and the undo stack.
class TestCreateCurvesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void navigation_data();
    void navigation();
    void namePageRefusals_data();
    void namePageRefusals();
    void takenName();
    void lithologyKind();
    void dataPageRefusals_data();
    void dataPageRefusals();
    void dimensionTable();
    // The rows come from the shared list of ways to end an edit, which supplies the column
    // "ending" read by the test.
    void dimensionCellInEditor_data() { refusedEditEndings(); }
    void dimensionCellInEditor();
    void dimensionRefusals_data();
    void dimensionRefusals();
    void builds_data();
    void builds();
    void groupsWithoutIndex();
    void equationPageRoom();

private:
    std::unique_ptr<CreateCurvesDlg> wizard(const QList<PdmSharedCurveGroup> &groups);
    // The curve of every group as "rows|hasNa|na|unit|semantic|first value".
    QStringList built(const QList<PdmSharedCurveGroup> &groups, const QString &name) const;

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    // The semantic of lithology codes, which the wizard sets by itself for the lithology kind.
    PdmSharedSemantic m_code;
    PdmSharedSemantic m_date;
    // Has a unit category, us/ft, so that a unit such as "m" can be refused against it.
    PdmSharedSemantic m_sonic;
};

void TestCreateCurvesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestCreateCurvesDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    PdmSemanticManager *catalogue = m_f->dm->semanticManager();
    // The tests find semantics in the catalogue by tag, and the wizard's choice for the lithology
    // kind is expected to be the object catalogued here.
    for (const PdmSharedSemantic &semantic : {m_f->depth, m_f->lith, m_f->gamma})
        catalogue->addSemantic(semantic);
    m_code = m_f->dm->createShared(new PdmSemantic(QStringLiteral("Código de litologia"), PdmSemantic::Number,
                                                   QStringLiteral("lithologyinternalcode"), false, false, 1, PdmId()));
    m_date = m_f->dm->createShared(
        new PdmSemantic(QStringLiteral("Data"), PdmSemantic::Date, QStringLiteral("date"), false, false, 1, PdmId()));
    m_sonic = m_f->dm->createShared(
        new PdmSemantic(QStringLiteral("Sônico"), PdmSemantic::Number, QStringLiteral("sonic"), false, false, 1, PdmId()));
    m_sonic->setUnitCategory(QStringLiteral("us/ft"));
    catalogue->addSemantic(m_sonic);
    catalogue->addSemantic(m_code);
    catalogue->addSemantic(m_date);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    PdmuUndoManager::instance()->clear();
}

void TestCreateCurvesDlg::cleanup()
{
    // Emptied while the fixture is still alive, since the commands concern its groups and the
    // manager outlives every test.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    // The semantics were created through the fixture's data manager, so these pointers are dropped
    // before the fixture is.
    m_code.reset();
    m_date.reset();
    m_sonic.reset();
    m_f.reset();
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<CreateCurvesDlg> TestCreateCurvesDlg::wizard(const QList<PdmSharedCurveGroup> &groups)
{
    return std::make_unique<CreateCurvesDlg>(m_f->project.get(), nullptr, groups);
}

// Turns the curve of each group into one line of text, so a whole result is compared with a single
// QCOMPARE and a mismatch can be read in the output.
QStringList TestCreateCurvesDlg::built(const QList<PdmSharedCurveGroup> &groups, const QString &name) const
{
    QStringList lines;
    for (const PdmSharedCurveGroup &group : groups) {
        const PdmSharedCurve curve = group->curve(name);
        if (!curve) {
            // Keeps one line per group, so the position in the list still tells which group lacks
            // the curve.
            lines << QStringLiteral("none");
            continue;
        }
        const QString semantic = curve->semantic() ? curve->semantic()->tag() : QString();
        if (auto numeric = pdmCast<PdmNumericCurve>(curve)) {
            const QVector<double> values = numeric->dataHandle().data()->vector()->data();
            // On an empty vector all_of is true without calling the lambda, so first() is not
            // reached there. The isEmpty() test below protects the other use of first().
            const bool same = std::all_of(values.cbegin(), values.cend(), [&](double v) { return v == values.first(); });
            // Thirteen rows all holding -99999, with that null value and gAPI, give
            // "13|1|-99999|gAPI||-99999". A "?" at the end means that the values differ or that
            // there are none.
            lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(values.size())
                         .arg(numeric->hasNa())
                         .arg(numeric->naValue())
                         .arg(numeric->unit().symbol(), semantic)
                         .arg(same && !values.isEmpty() ? QString::number(values.first()) : QStringLiteral("?"));
        } else if (auto text = curve.dynamicCast<PdmTextCurve>()) {
            const QVector<QString> values = text->dataHandle().data()->vector()->data();
            const bool same = std::all_of(values.cbegin(), values.cend(), [&](const QString &v) { return v == values.first(); });
            // The two bars in a row leave the place of the unit empty, as a text curve has none;
            // the semantic and the value keep the positions they have for numbers.
            lines << QStringLiteral("%1|%2|%3||%4|%5")
                         .arg(values.size())
                         .arg(text->hasNa())
                         .arg(text->naValue(), semantic, same && !values.isEmpty() ? values.first() : QStringLiteral("?"));
        } else if (auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
            QString line = QString::number(multiple->dimensions());
            for (int d = 0; d < multiple->dimensions(); ++d) {
                const QVector<double> values = multiple->dataHandle(d).data()->vector()->data();
                // A dimension is written as name:unit:hasNa:na:rows x value. "A:m:1:-1:13x-1" is
                // dimension A in metres, null value -1, thirteen rows beginning with -1. Only the
                // first value is read here; the others are not compared.
                line += QStringLiteral("|%1:%2:%3:%4:%5x%6")
                            .arg(multiple->dimName(d), multiple->unit(d).symbol())
                            .arg(multiple->hasNa(d))
                            .arg(multiple->naValue(d))
                            .arg(values.size())
                            .arg(values.isEmpty() ? 0.0 : values.first());
            }
            lines << line;
        }
    }
    return lines;
}

void TestCreateCurvesDlg::navigation_data()
{
    // "kind" is the position in the type combo and "page" the position in the stack: 0 names the
    // curve, 1 takes its values, 2 is the dimension table and 4 the equation. External lithology
    // data leads to page 3.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("externalLithology");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("unitShown");
    QTest::addColumn<QString>("naValue");
    QTest::newRow("numeric") << 0 << false << 1 << true << "-99999";
    QTest::newRow("text") << 1 << false << 1 << false << "";
    QTest::newRow("multiple") << 2 << false << 2 << false << "";
    QTest::newRow("lithology code") << 3 << false << 1 << true << "-99999";
    // The semantic decides here and not the kind: text and numbers both go to page 3 once it is
    // the external lithology.
    QTest::newRow("lithology data as text") << 1 << true << 3 << false << "";
    QTest::newRow("lithology data as numbers") << 0 << true << 3 << false << "";
    // A calculated curve passes through page 1 first and reaches the equation on page 4 with a
    // second step.
    QTest::newRow("calculated") << 4 << false << 1 << true << "-99999";
}

void TestCreateCurvesDlg::navigation()
{
    QFETCH(int, kind);
    QFETCH(bool, externalLithology);
    QFETCH(int, page);
    QFETCH(bool, unitShown);
    QFETCH(QString, naValue);
    auto dlg = wizard({m_f->deep});
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Assistente de criação de Curvas"));
    // One group offers five kinds.
    QCOMPARE(dlg->typeCombo()->count(), 5);
    // "Calculada" for one group only.
    QCOMPARE(wizard({m_f->deep, m_f->run1})->typeCombo()->count(), 4);
    QCOMPARE(dlg->stack()->currentIndex(), 0);
    QVERIFY(!dlg->previousButton()->isEnabled());
    QCOMPARE(dlg->nextButton()->text(), QStringLiteral("Próximo"));
    dlg->nameEdit()->setText(QStringLiteral("NOVA"));
    dlg->typeCombo()->setCurrentIndex(kind);
    if (externalLithology) {
        m_dialogs->semanticChosen = m_f->lith;
        dlg->openSemanticDlg();
    }
    dlg->next();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg->stack()->currentIndex(), page);
    QVERIFY(dlg->previousButton()->isEnabled());
    // Every kind but the calculated one ends on its second page, so the button already says
    // "Criar" there.
    QCOMPARE(dlg->nextButton()->text(), kind == 4 ? QStringLiteral("Próximo") : QStringLiteral("Criar"));
    if (page == 1) {
        // The wizard is never shown, so isHidden() is asked: it reports a field hidden on purpose,
        // while isVisible() would be false for all of them.
        QCOMPARE(!dlg->findChild<QComboBox *>("createCurveUnitCmb")->isHidden(), unitShown);
        QCOMPARE(dlg->naValueEdit()->text(), naValue);
        // A calculated curve gets its values from the equation and has nothing to fill.
        QCOMPARE(dlg->fillEdit()->isHidden(), kind == 4);
    }
    if (kind == 4) {
        dlg->next();
        QCOMPARE(dlg->stack()->currentIndex(), 4);
        QCOMPARE(dlg->nextButton()->text(), QStringLiteral("Criar"));
        QVERIFY(dlg->equationWidget());
        // A definition that does not validate stays on the page, "Voltar" disabled.
        dlg->next();
        QCOMPARE(m_dialogs->shown.size(), 1);
        // Only the start is compared: what follows is the reason given by the validation of the
        // definition.
        QVERIFY(m_dialogs->shown.first().startsWith(QStringLiteral("Dados inválidos|Falha ao validar modelo.\n")));
        m_dialogs->shown.clear();
        QCOMPARE(dlg->stack()->currentIndex(), 4);
        QVERIFY(!dlg->previousButton()->isEnabled());
        // Called directly, so the disabled button does not stand in the way. It goes back to page
        // 1, where the label must return to "Próximo".
        dlg->previus();
        QCOMPARE(dlg->stack()->currentIndex(), 1);
        QCOMPARE(dlg->nextButton()->text(), QStringLiteral("Próximo"));
    }
    dlg->previus();
    QCOMPARE(dlg->stack()->currentIndex(), 0);
    QVERIFY(!dlg->previousButton()->isEnabled());
    QCOMPARE(dlg->nextButton()->text(), QStringLiteral("Próximo"));
    // Walking through the pages and back, even after a failed validation, must leave no command.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void TestCreateCurvesDlg::namePageRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("semantic");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no name") << "" << 0 << "" << "Erro|O nome da curva não pode ser vazio.";
    // The column "semantic" is a tag looked up in the catalogue that init() fills; an empty one
    // means that no semantic is chosen.
    QTest::newRow("lithology data on a multiple curve")
        << "X" << 2 << "lithologyexternaldata"
        << "Erro|A semântica \"Litologia externa\" não deve ser associada a uma curva múltipla.";
    // The curve is numeric and the semantic is of the Date type, so the types of data disagree
    // before any unit matters.
    QTest::newRow("a date on numbers") << "X" << 0 << "date"
                                       << "Erro|A semântica escolhida é incompatível com o tipo de dados armazenados "
                                          "pela curva.";
}

void TestCreateCurvesDlg::namePageRefusals()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, semantic);
    QFETCH(QString, shown);
    auto dlg = wizard({m_f->deep});
    dlg->nameEdit()->setText(name);
    dlg->typeCombo()->setCurrentIndex(kind);
    if (!semantic.isEmpty()) {
        m_dialogs->semanticChosen = m_f->dm->semanticManager()->semanticByTag(semantic);
        dlg->openSemanticDlg();
    }
    dlg->next();
    QCOMPARE(m_dialogs->shown, QStringList{shown});
    // A refusal leaves the wizard on the first page with the previous button still disabled, as if
    // next() had not been called.
    QCOMPARE(dlg->stack()->currentIndex(), 0);
    QVERIFY(!dlg->previousButton()->isEnabled());
}

void TestCreateCurvesDlg::takenName()
{
    auto dlg = wizard({m_f->deep, m_f->run1, m_f->w2run1});
    dlg->nameEdit()->setText(QStringLiteral("GR"));
    // One answer is used per question: the first next() takes the "no" and the second takes the
    // "yes".
    m_dialogs->yes_ = {false, true};
    dlg->next();
    QCOMPARE(m_dialogs->keys, QStringList{"CREATECURVESDLG_NEXT"});
    // RUN1 appears twice because the list has group names without their wells: one is in W1 and
    // the other in W2. DEEP has no GR and is not listed.
    QCOMPARE(m_dialogs->asked, QStringList{"Atenção|O nome de curva \"GR\" já existe no(s) seguinte(s) grupo(s) de "
                                           "curvas: RUN1, RUN1.\nDeseja alterar o nome da curva a ser criada para: "
                                           "GR01?"});
    QCOMPARE(dlg->stack()->currentIndex(), 0);
    QCOMPARE(dlg->nameEdit()->text(), QStringLiteral("GR"));
    // "Yes" puts GR01 in the field and goes on to the next page in the same call, without asking
    // for another confirmation.
    dlg->next();
    QCOMPARE(dlg->nameEdit()->text(), QStringLiteral("GR01"));
    QCOMPARE(dlg->stack()->currentIndex(), 1);
}

void TestCreateCurvesDlg::lithologyKind()
{
    auto dlg = wizard({m_f->deep});
    dlg->typeCombo()->setCurrentIndex(CreateCurvesDlg::LithologyKind);
    // Choosing the kind is enough: the semantic is set with no chooser opened, and its field is
    // locked so that it cannot be changed by hand.
    QCOMPARE(dlg->semantic(), m_code);
    QCOMPARE(dlg->semanticEdit()->text(), QStringLiteral("Código de litologia"));
    QVERIFY(!dlg->semanticEdit()->isEnabled());
    dlg->typeCombo()->setCurrentIndex(CreateCurvesDlg::NumericKind);
    // Leaving the kind takes back the semantic it set and unlocks the field; otherwise a numeric
    // curve would keep the lithology code.
    QVERIFY(!dlg->semantic());
    QCOMPARE(dlg->semanticEdit()->text(), QString());
    QVERIFY(dlg->semanticEdit()->isEnabled());
    // The text kind asks the chooser to keep the unit empty.
    dlg->typeCombo()->setCurrentIndex(CreateCurvesDlg::TextKind);
    m_dialogs->semanticChosen = m_f->lith;
    dlg->openSemanticDlg();
    // One entry proves two things: the chooser was opened with the mode for text, and the changes
    // of kind above did not open it.
    QCOMPARE(m_dialogs->semanticModes, QList<int>{1});
    QCOMPARE(m_dialogs->semanticFilters, QList<bool>{false});
    QCOMPARE(dlg->semantic(), m_f->lith);
}

void TestCreateCurvesDlg::dataPageRefusals_data()
{
    // Each row is tried with the sonic semantic chosen, so the unit typed is judged against us/ft.
    QTest::addColumn<QString>("naValue");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    // Without a null value and without a fill there would be nothing to put in the rows of a
    // numeric curve.
    QTest::newRow("nothing") << "" << "" << "" << "Dados inválidos|Ao menos um dos campos \"Valor nulo\" ou "
                                                 "\"Preencher com\" deve ser definido.\n";
    QTest::newRow("unit against semantic")
        << "-1" << "" << "m" << "Dados inválidos|A unidade \"m\" é incompatível com a semântica \"Sônico\".\n";
    // One complaint only: a unit that cannot be read is reported as unknown and not also as
    // incompatible with the semantic.
    QTest::newRow("a unit the unit database cannot read")
        << "-1" << "" << "zzq" << "Dados inválidos|A unidade \"zzq\" não é conhecida pela base de unidades.\n";
    // Never a silent 0.
    QTest::newRow("no number") << "abc" << "1,5x" << "us/ft"
                               << "Dados inválidos|O campo \"Valor nulo\" não contém um número válido.\nO campo "
                                  "\"Preencher com\" não contém um número válido.\n";
}

// All that is wrong on the page is told in one message: in the row "no number" both fields are
// named, each on a line of its own.
void TestCreateCurvesDlg::dataPageRefusals()
{
    QFETCH(QString, naValue);
    QFETCH(QString, fill);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    auto dlg = wizard({m_f->deep});
    dlg->nameEdit()->setText(QStringLiteral("NOVA"));
    m_dialogs->semanticChosen = m_sonic;
    dlg->openSemanticDlg();
    dlg->next();
    dlg->naValueEdit()->setText(naValue);
    dlg->fillEdit()->setText(fill);
    dlg->unitChooser()->setText(unit);
    dlg->next();
    QCOMPARE(m_dialogs->shown, QStringList{shown});
    QCOMPARE(dlg->stack()->currentIndex(), 1);
    // The refusal comes before anything is built, so the group has no curve of that name.
    QVERIFY(!m_f->deep->curve(QStringLiteral("NOVA")));
}

void TestCreateCurvesDlg::dimensionTable()
{
    auto dlg = wizard({m_f->deep});
    // The columns are the name, the unit, the null value and the fill value, in this order.
    QTableWidget *table = dlg->dimensionTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Dimensão 1"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Dimensão 2"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("-99999"));
    // Takes the name that the next row would get. The third row must then be called "Dimensão 3_2"
    // and not repeat "Dimensão 3".
    table->item(1, 0)->setText(QStringLiteral("Dimensão 3"));
    dlg->addMultipleLine();
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Dimensão 3_2"));
    // Letters in a number cell empty it, and say why once the edit has returned; a decimal
    // comma is a number.
    table->item(0, 2)->setText(QStringLiteral("abc"));
    QCOMPARE(table->item(0, 2)->text(), QString());
    // The cell is emptied at once but the message is posted for later. qWait(0) lets the event
    // loop deliver it.
    QTest::qWait(0);
    QCOMPARE(m_dialogs->shown, QStringList{QStringLiteral("Erro|O valor \"abc\" não é um número.")});
    m_dialogs->shown.clear();
    table->item(0, 3)->setText(QStringLiteral("2,5"));
    // The text stays as it was typed; the comma is accepted without being rewritten as a point,
    // even in the C locale in use here.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("2,5"));
    table->clearSelection();
    dlg->removeLine();
    QCOMPARE(m_dialogs->shown, QStringList{"Nada foi removido|Nenhuma linha está selecionada para remoção."});
    // Now there are four rows: Dimensão 1, Dimensão 3, Dimensão 3_2 and Dimensão 4.
    dlg->addMultipleLine();
    table->selectRow(0);
    // selectRow() replaces the selection, so the second row is added through the selection model,
    // with Select and without Clear.
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Rows 0 and 2 are not neighbours. Taking out row 0 moves the other up to 1, so a removal that
    // ignored the shift would drop Dimensão 4 instead of Dimensão 3_2.
    dlg->removeLine();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Dimensão 3"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Dimensão 4"));
}

// Letters typed in a dimension's null cell are told once the editing has settled, however it
// ends; Tab goes on to the fill cell's editor, Backtab to the unit's.
void TestCreateCurvesDlg::dimensionCellInEditor()
{
    QFETCH(int, ending);
    auto dlg = wizard({m_f->deep});
    dlg->nameEdit()->setText(QStringLiteral("MULTI"));
    dlg->typeCombo()->setCurrentIndex(CreateCurvesDlg::MultipleKind);
    dlg->next();
    QTableWidget *table = dlg->dimensionTable();
    // The null value of the first dimension, which has an editable neighbour on either side for
    // Tab and Backtab to open.
    const QModelIndex cell = table->model()->index(0, 2);
    const RefusedEditOutcome outcome = refusedEdit(table, cell, QStringLiteral("abc"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    // Ending the edit must not make the view complain, as it could if the message box took the
    // focus while the editor was closing.
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.nextEditorOpened, refusedEditTabs(ending));
    // Escape throws the typed text away: the cell keeps its -99999 and there is nothing to report.
    // The other endings commit "abc", which empties the cell and gives the message.
    const bool escaped = EditEnding(ending) == EditEnding::Escape;
    QCOMPARE(m_dialogs->shown, escaped ? QStringList() : QStringList{QStringLiteral("Erro|O valor \"abc\" não é um número.")});
    QCOMPARE(table->item(0, 2)->text(), escaped ? QStringLiteral("-99999") : QString());
}

void TestCreateCurvesDlg::dimensionRefusals_data()
{
    // A row is written as "name|unit|null value|fill". The line numbers in the messages count from
    // 1.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one row") << QStringList{"A|m|-1|"} << "Dados inválidos|Uma curva múltipla deve ter ao menos duas "
                                                          "dimensões.";
    QTest::newRow("nameless and repeated")
        << QStringList{"A||-1|", " ||-1|", "A||-1|", "||-1|"}
        << "Dados inválidos|O nome da dimensão não pode ser vazio. Rever linha(s): 2, 4.\nO nome da dimensão deve ser "
           "único. Rever linha(s): 3.\n";
    QTest::newRow("a unit the unit database cannot read")
        << QStringList{"A|m|-1|", "B|zzq|-1|"}
        << "Dados inválidos|A unidade não é conhecida pela base de unidades. Rever linha(s): 2.\n";
    // A cell with just a blank counts as empty, so B has neither value. A has its null value, and
    // one of the two is enough.
    QTest::newRow("without values") << QStringList{"A||-1|", "B|| | "}
                                    << "Dados inválidos|Cada dimensão deve ter ao menos um dos campos \"Valor nulo\" "
                                       "ou \"Preencher com\" definido. Rever linha(s): 2.\n";
}

void TestCreateCurvesDlg::dimensionRefusals()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, shown);
    auto dlg = wizard({m_f->deep});
    dlg->nameEdit()->setText(QStringLiteral("MULTI"));
    dlg->typeCombo()->setCurrentIndex(CreateCurvesDlg::MultipleKind);
    dlg->next();
    QTableWidget *table = dlg->dimensionTable();
    // Drops the two rows the table starts with, so that it holds exactly the rows of the test and
    // the line numbers agree.
    table->setRowCount(0);
    for (const QString &row : rows) {
        dlg->addMultipleLine();
        // split() keeps empty parts, so "A|m|-1|" gives four cells and at(3) is valid. A row
        // written with fewer bars would break the loop below.
        const QStringList cells = row.split(QLatin1Char('|'));
        for (int column = 0; column < 4; ++column)
            table->item(table->rowCount() - 1, column)->setText(cells.at(column));
    }
    dlg->next();
    QCOMPARE(m_dialogs->shown, QStringList{shown});
    QCOMPARE(dlg->stack()->currentIndex(), 2);
}

void TestCreateCurvesDlg::builds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("externalLithology");
    QTest::addColumn<QString>("naValue");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("rows");
    // One line per group in the format of built(): DEEP has 13 rows and RUN1 has 2001, and the
    // curve must be as long as the index of its group.
    QTest::addColumn<QStringList>("curves");
    // With no fill given the rows take the null value, so the new curve starts out as all null.
    QTest::newRow("numeric with a null value") << 0 << false << "-99999" << "" << "gAPI" << QStringList()
                                               << QStringList{"13|1|-99999|gAPI||-99999", "2001|1|-99999|gAPI||-99999"};
    // Without a null value hasNa is 0. The 0 after it is just what naValue() gives then; the last
    // 0 is the fill.
    QTest::newRow("numeric filled without null value") << 0 << false << "" << "0" << "" << QStringList()
                                                       << QStringList{"13|0|0|||0", "2001|0|0|||0"};
    // Typed with commas and read under pt_BR. The expected text has points because
    // QString::number() and arg() write numbers in the C form.
    QTest::newRow("decimal comma") << 0 << false << "-99,5" << "1,25" << "m" << QStringList()
                                   << QStringList{"13|1|-99.5|m||1.25", "2001|1|-99.5|m||1.25"};
    // Both fields empty is refused for numbers but allowed for text, where the rows simply hold
    // empty strings.
    QTest::newRow("text, both empty") << 1 << false << "" << "" << "" << QStringList()
                                      << QStringList{"13|0||||", "2001|0||||"};
    QTest::newRow("text with a null text") << 1 << false << "N/A" << "" << "" << QStringList()
                                           << QStringList{"13|1|N/A|||N/A", "2001|1|N/A|||N/A"};
    QTest::newRow("lithology codes") << 3 << false << "-1" << "0" << "" << QStringList()
                                     << QStringList{"13|1|-1||lithologyinternalcode|0",
                                                    "2001|1|-1||lithologyinternalcode|0"};
    // These rows type no values: page 3 is left as it opens, and the null text N/A and the fill
    // "---" come with it.
    QTest::newRow("lithology data as text") << 1 << true << "" << "" << "" << QStringList()
                                            << QStringList{"13|1|N/A||lithologyexternaldata|---",
                                                           "2001|1|N/A||lithologyexternaldata|---"};
    // The same semantic on a numeric curve gives -1 as the null value and 0 as the fill.
    QTest::newRow("lithology data as numbers") << 0 << true << "" << "" << "" << QStringList()
                                               << QStringList{"13|1|-1||lithologyexternaldata|0",
                                                              "2001|1|-1||lithologyexternaldata|0"};
    // The blanks around A are dropped. A has no fill and takes its null value -1; B has no null
    // value and takes its fill 5.
    QTest::newRow("multiple") << 2 << false << "" << "" << "" << QStringList{" A |m|-1|", "B|||5"}
                              << QStringList{"2|A:m:1:-1:13x-1|B::0:0:13x5", "2|A:m:1:-1:2001x-1|B::0:0:2001x5"};
}

void TestCreateCurvesDlg::builds()
{
    QFETCH(int, kind);
    QFETCH(bool, externalLithology);
    QFETCH(QString, naValue);
    QFETCH(QString, fill);
    QFETCH(QString, unit);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, curves);
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    const QList<PdmSharedCurveGroup> groups{m_f->deep, m_f->run1};
    // Taken before the wizard is built and compared after the undo, which must leave no trace of
    // the curves in the well.
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    auto dlg = wizard(groups);
    dlg->nameEdit()->setText(QStringLiteral("NOVA"));
    dlg->descriptionEdit()->setPlainText(QStringLiteral("criada"));
    dlg->typeCombo()->setCurrentIndex(kind);
    if (externalLithology) {
        m_dialogs->semanticChosen = m_f->lith;
        dlg->openSemanticDlg();
    }
    dlg->next();
    if (kind == CreateCurvesDlg::MultipleKind) {
        QTableWidget *table = dlg->dimensionTable();
        // The table starts with two rows and the test has two, so none is added here.
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList cells = rows.at(row).split(QLatin1Char('|'));
            for (int column = 0; column < 4; ++column)
                table->item(row, column)->setText(cells.at(column));
        }
    } else if (dlg->stack()->currentIndex() == 1) {
        // Reached on page 1 only. The external lithology rows stand on page 3 and keep its values.
        dlg->naValueEdit()->setText(naValue);
        dlg->fillEdit()->setText(fill);
        dlg->unitChooser()->setText(unit);
    }
    // The button says "Criar" by now: this step builds the curves and closes the wizard.
    dlg->next();
    // Checked first, so that a refusal is reported by its text before the result and the curves
    // are looked at.
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(built(groups, QStringLiteral("NOVA")), curves);
    for (const PdmSharedCurveGroup &group : groups) {
        // The pointer can be used directly: the comparison above would have failed with "none" if
        // a group had no such curve.
        QCOMPARE(group->curve(QStringLiteral("NOVA"))->description(), QStringLiteral("criada"));
        QVERIFY(group->curve(QStringLiteral("NOVA"))->origin().data());
    }
    // Two groups, one command: the text names the first as well::group and the rest as "e outros".
    QCOMPARE(treeOpsUndoTexts(), QStringList{"- Criação de curva em: W1::DEEP e outros"});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
    PdmuUndoManager::instance()->undoStack()->redo();
    // The redo must bring back the values, units and null values too, not just the names.
    QCOMPARE(built(groups, QStringLiteral("NOVA")), curves);
}

void TestCreateCurvesDlg::groupsWithoutIndex()
{
    // A group as its constructor leaves it, with no index set. Without rows to follow, a curve has
    // no length to take.
    const PdmSharedCurveGroup bare = m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("SEM")));
    // Put into W1 so that the message can name it with its well, as W1::SEM.
    m_f->w1->addCurveGroup(PdmCurveGroupHandle(bare), m_f->w1);
    QCOMPARE(CreateCurvesDlg::groupsWithoutIndex({m_f->deep, bare}), QStringList{"W1::SEM"});
    // The qualified name calls the base class's own createCurves() and not an override in the test
    // dialogs. DEEP has an index, yet one group without it is enough to refuse the whole request,
    // and false is returned.
    QVERIFY(!m_dialogs->DataActionDialogs::createCurves(m_f->project.get(), {m_f->deep, bare}));
    QCOMPARE(m_dialogs->shown, QStringList{"Erro|Os seguintes grupos de curvas não possuem índice e não podem receber "
                                           "curvas: W1::SEM."});
}


// At the wizard's first size the equation page shows five symbol rows without a scroll bar.
void TestCreateCurvesDlg::equationPageRoom()
{
    auto dlg = wizard({m_f->deep});
    dlg->show();
    // The positions and heights below are meaningful only after the window has been shown and laid
    // out, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    dlg->nameEdit()->setText(QStringLiteral("NOVA"));
    dlg->typeCombo()->setCurrentIndex(4);
    dlg->next();
    // The first step reaches the values, whose proposed null value is enough to pass; the second
    // reaches the equation.
    dlg->next();
    QCOMPARE(dlg->stack()->currentIndex(), 4);
    ScriptedCurveDefWidget *widget = dlg->equationWidget();
    QVERIFY(widget);
    for (int i = 0; i < 5; ++i)
        widget->addSymbol();
    // Lets the layout and the range of the scroll bar settle after the rows were added, before
    // anything is measured.
    QCoreApplication::processEvents();
    QTableView *table = widget->table();
    QCOMPARE(table->model()->rowCount(), 5);
    // The position of the last row plus its height is its lower edge inside the viewport. It may
    // touch the viewport's height but not pass it; the failure text gives the three numbers.
    QVERIFY2(table->rowViewportPosition(4) + table->rowHeight(4) <= table->viewport()->height(),
             qPrintable(QStringLiteral("%1 + %2 > %3")
                            .arg(table->rowViewportPosition(4))
                            .arg(table->rowHeight(4))
                            .arg(table->viewport()->height())));
    // isVisible() can be used here, unlike in the other tests, because the wizard is really on the
    // screen.
    QVERIFY(!table->verticalScrollBar()->isVisible());
}

QTEST_MAIN(TestCreateCurvesDlg)
#include "tst_createCurvesDlg.moc"
