// The text-file import wizard into wells, offscreen: its page order, the destination and
// semantic pages, the semantic association and its messages, and the accepted import as one
// undo step that undo takes back byte for byte.

#include "englishSession.h"
#include "importTestFixture.h"
#include "importIntoGroupDlg.h"
#include "importPostScript.h"
#include "importTextFileDlg.h"
#include "importTextFileFirstPage.h"
#include "importTextFileSemanticPage.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuUndoManager.h"
#include "spsFinishFileImportDlg.h"
#include "spsWizardPrompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUndoCommand>

#include <memory>

namespace {

// The DEPT values run 30, 10, 20 on purpose, so an import has to sort the rows. GR carries the
// same order (3, 1, 2), which lets importUndoRedo() tell by 1, 2, 3 that the curve values moved
// along with their index. The second line holds units, and NOME is a text column that gets no
// semantic by itself.
const char kTstCsv[] = "DEPT;GR;NOME\nm;gAPI;txt\n30;3;c\n10;1;a\n20;2;b\n";

// Opens up two members of the base wizard for the tests: currentPage, which toPage() steers by,
// and reader, where associate() checks that a change reached the column's metadata and not only
// the table.
class TstTextDlg : public ImportTextFileDlg
{
public:
    using ImportTextFileDlg::ImportTextFileDlg;
    using SpsImportTextFileDlg::currentPage;
    using SpsImportTextFileDlg::reader;
};

// Flattens the semantic table into one string for each row, four cell texts and then the semantic
// tag kept under Qt::UserRole in column 3. The GR row gives "GR|gAPI|Número|Raios gama|gammaray".
// A cell without an item shows as "-", so it can't be mistaken for an empty one, as in
// "NOME|txt|Texto||".
QStringList tstSemanticRows(const QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("-"));
        // The tag does not depend on the session's language, unlike the name in the same cell.
        // Column 3 must have an item in every row, even where no semantic is associated.
        cells << table->item(r, 3)->data(Qt::UserRole).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A post-import script that renames the first imported curve under the import's command, or
// fails after doing so.
class TstPostScript : public ImportPostScript
{
public:
    // Registers itself as the script runner on construction. The destructor does not undo this, so
    // the test that makes one has to install nullptr while the object is still alive.
    TstPostScript() { ImportPostScript::install(this); }
    bool run(Project *, const QString &scriptFile, const QList<PdmSharedCurveGroup> &groups, PdmuUndoCommand *parent,
             QString *error) override
    {
        // Recorded before anything else, so a failing run counts as well.
        ran << scriptFile;
        // The rename comes before the failure is reported. The failing row therefore still expects
        // the curve to be called RENAMED: what a script did before it failed stays with the
        // import.
        if (!groups.isEmpty()) {
            const PdmSharedCurve curve = groups.first()->curveList().value(0);
            // Built with the import's command as its parent, so it is no undo step of its own.
            // postImportScript() relies on this when it expects a single command on the stack and
            // one undo that takes back both changes.
            new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurve>(QStringLiteral("rename"), QStringLiteral("RENAMED"),
                                                                       curve, parent);
        }
        if (fail)
            *error = QStringLiteral("boom");
        return !fail;
    }
    QStringList ran;
    bool fail = false;
};

} // namespace

class TestImportTextFileDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not only around each test function,
    // so every row starts from a new project.
    void init();
    void cleanup();
    void cleanupTestCase();

    void pages();
    void semanticTableShowsEveryColumn_data();
    void semanticTableShowsEveryColumn();
    void firstPageErrors_data();
    void firstPageErrors();
    void associate_data();
    void associate();
    void semanticsInEnglish();
    void semanticPageOpensOnFirstColumn();
    void importUndoRedo();
    void finishOnColumnPageTakesAutomaticSemantics();
    void importAgainAsks_data();
    void importAgainAsks();
    void fileFieldTakesTypedNames();
    void mergeIntoExistingGroup();
    void postImportScript_data();
    void postImportScript();

private:
    QString writeFile(const QString &name, const QByteArray &text);
    // Opens the files and goes on as far as the page asked for.
    bool toPage(TstTextDlg &dialog, SpsWizardPrompts &prompts, const QStringList &files, int page);
    PdmSharedCurveGroup importedGroup(const QString &well) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project> m_project;
    PdmfmAppFolders m_folders;
};

void TestImportTextFileDlg::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
}

void TestImportTextFileDlg::init()
{
    QString message;
    QVERIFY2(importTestNewProject(m_dir, m_project, &m_folders, &message), qPrintable(message));
}

void TestImportTextFileDlg::cleanup()
{
    importTestCloseProject(m_project);
}

void TestImportTextFileDlg::cleanupTestCase()
{
    importTestCloseProcess();
}

QString TestImportTextFileDlg::writeFile(const QString &name, const QByteArray &text)
{
    return importTestWriteFile(*m_dir, name, text);
}

// Chooses the files through the open button, then presses next until the page is reached. Page 0
// stops right after the choice, so a test can still edit the wells or options there. Returns false
// when a page refuses to go on, or when the page asked for is one that the wizard skips: asking
// for 2 here ends on 3.
bool TestImportTextFileDlg::toPage(TstTextDlg &dialog, SpsWizardPrompts &prompts, const QStringList &files, int page)
{
    // The open button takes its files from the prompts, so they must be set before the click. With
    // an empty list the click acts as a cancelled choice and the files chosen earlier stay, which
    // the tests that call this twice rely on.
    prompts.files = files;
    dialog.firstPage()->openButton()->click();
    if (dialog.currentPage != 0 || page == 0)
        return dialog.currentPage == page;
    dialog.nextBtn->click();
    // The test files carry their units on the second line, and the option belongs to page 1, which
    // the click above has just opened.
    dialog.unitSecondLineRdb->setChecked(true);
    while (dialog.currentPage < page) {
        // Without this comparison a page that refuses to go on would keep the loop running for
        // ever.
        const int before = dialog.currentPage;
        dialog.nextBtn->click();
        if (dialog.currentPage == before)
            return false;
    }
    return dialog.currentPage == page;
}

// Gives the last curve group of the well, which is the newest one after an import. An unknown well
// or one without groups gives a null pointer, so callers check it before use.
PdmSharedCurveGroup TestImportTextFileDlg::importedGroup(const QString &well) const
{
    QString error;
    const PdmSharedWell found = m_project->pdmProject()->wellByName(well, &error);
    if (!found || found->curveGroups().isEmpty())
        return PdmSharedCurveGroup();
    return found->curveGroups().last().data();
}

// The destination page first, then the generic pages (character separators here) and the
// semantic page last, with the buttons of each page.
void TestImportTextFileDlg::semanticTableShowsEveryColumn_data()
{
    // "columns" counts the index column too, and "whole" is how many table rows must be fully
    // visible.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("whole");
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("five") << 5 << 5;
    // More scroll, five still whole.
    QTest::newRow("nine") << 9 << 5;
}

// At the wizard's default size the column table of the semantic page shows up to five columns
// whole (it showed three and a half of four while the catalogue below had room to spare).
void TestImportTextFileDlg::semanticTableShowsEveryColumn()
{
    QFETCH(int, columns);
    QFETCH(int, whole);
    // Builds a file with the wanted number of columns. For 4 it is "DEPT;C1;C2;C3", units
    // "m;gAPI;gAPI;gAPI" and the one data row "10;1;2;3".
    QByteArray text = "DEPT";
    QByteArray units = "m";
    QByteArray row = "10";
    for (int c = 1; c < columns; ++c) {
        text += ";C" + QByteArray::number(c);
        units += ";gAPI";
        row += ";" + QByteArray::number(c);
    }
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    const QString path = writeFile(QStringLiteral("poco-1.dados.csv"), text + "\n" + units + "\n" + row + "\n");
    // Row positions mean something only once the window is laid out, so this test shows the dialog
    // and waits for it, while the others work on a dialog that is never shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(toPage(dialog, prompts, {path}, 5));
    QTableWidget *table = dialog.semanticPage()->semanticTable;
    QCOMPARE(table->rowCount(), columns);
    // Lets pending events run, so the page just opened has its final layout before it is measured.
    QTest::qWait(0);
    int shown = 0;
    // The table has one row for each file column. contains() is true only when the whole cell
    // rectangle lies in the viewport, so a row cut at the lower edge adds 0. With nine columns the
    // sum is 5.
    for (int r = 0; r < table->rowCount(); ++r)
        shown += table->viewport()->rect().contains(table->visualRect(table->model()->index(r, 0)));
    QCOMPARE(shown, whole);
}

void TestImportTextFileDlg::pages()
{
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    QCOMPARE(dialog.importTextFilePageStack->widget(0), static_cast<QWidget *>(dialog.firstPage()));
    QCOMPARE(dialog.importTextFilePageStack->widget(5), static_cast<QWidget *>(dialog.semanticPage()));
    // The dialog is never shown in this test, so isVisible() would be false for every widget.
    // isHidden() tells what the wizard hid itself, and isVisibleTo() further down does the same
    // relative to the page.
    QVERIFY(dialog.textFileNameLed->isHidden());
    QVERIFY(dialog.openTextFileBtn->isHidden());
    QVERIFY(!dialog.previousBtn->isEnabled());
    const QString path = writeFile(QStringLiteral("poco-1.dados.csv"), kTstCsv);
    QVERIFY(toPage(dialog, prompts, {path}, 0));
    QCOMPARE(dialog.firstPage()->fileLineEdit()->text(), path);
    // The suggested well is the file name up to its first dot, so "poco-1.dados.csv" gives
    // "poco-1" and not "poco-1.dados".
    QCOMPARE(dialog.firstPage()->wellTable->item(0, 1)->text(), QStringLiteral("poco-1"));
    dialog.nextBtn->click();
    QCOMPARE(dialog.currentPage, 1);
    QCOMPARE(dialog.wellByFile(), (QMap<QString, QString>{{path, QStringLiteral("poco-1")}}));
    QVERIFY(dialog.finishBtn->isHidden());
    dialog.unitSecondLineRdb->setChecked(true);
    dialog.nextBtn->click();
    // Page 2 is left out with character separators, so next goes from 1 to 3. The way back skips
    // it too: from 3, two clicks on previous reach page 0.
    QCOMPARE(dialog.currentPage, 3);
    dialog.nextBtn->click();
    QCOMPARE(dialog.currentPage, 4);
    // Finish is offered from the column page on, since the semantic page after it is optional.
    // Going back to page 3 must hide it again.
    QVERIFY(!dialog.finishBtn->isHidden());
    dialog.nextBtn->click();
    QCOMPARE(dialog.currentPage, 5);
    QCOMPARE(dialog.importTextFilePageStack->currentWidget(), static_cast<QWidget *>(dialog.semanticPage()));
    QVERIFY(!dialog.nextBtn->isEnabled());
    // DEPT and GR get their semantics automatically. NOME is a text column and finds none, so its
    // name and tag are both empty.
    QCOMPARE(tstSemanticRows(dialog.semanticPage()->semanticTable),
             (QStringList{"DEPT|m|Número|Profundidade medida|depth", "GR|gAPI|Número|Raios gama|gammaray",
                          "NOME|txt|Texto||"}));
    QVERIFY(dialog.semanticPage()->additionalSettingsGrb->isVisibleTo(dialog.semanticPage()));
    dialog.previousBtn->click();
    QCOMPARE(dialog.currentPage, 4);
    QVERIFY(!dialog.finishBtn->isHidden());
    QVERIFY(dialog.nextBtn->isEnabled());
    dialog.previousBtn->click();
    QCOMPARE(dialog.currentPage, 3);
    QVERIFY(dialog.finishBtn->isHidden());
    dialog.previousBtn->click();
    dialog.previousBtn->click();
    QCOMPARE(dialog.currentPage, 0);
    QVERIFY(!dialog.previousBtn->isEnabled());
    QVERIFY(prompts.warnings.isEmpty());
}

void TestImportTextFileDlg::firstPageErrors_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QString>("well");
    QTest::addColumn<QString>("warning");
    // The well is two blanks, not an empty text, so this row also covers the trimming of names.
    QTest::newRow("no well") << false << "  " << "Erro...|É necessário definir um poço para cada arquivo selecionado.";
    // Only the start of the message is given here. The test then checks that the message names the
    // missing well.
    QTest::newRow("merge into a well that is not there") << true << "XX" << "Erro...|";
}

void TestImportTextFileDlg::firstPageErrors()
{
    QFETCH(bool, merge);
    QFETCH(QString, well);
    QFETCH(QString, warning);
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    QVERIFY(toPage(dialog, prompts, {writeFile(QStringLiteral("a.csv"), kTstCsv)}, 0));
    dialog.firstPage()->importToOldCGChk->setChecked(merge);
    // The table has its row only after the file is chosen, so the well is changed after toPage()
    // and replaces the suggested "a".
    dialog.firstPage()->wellTable->item(0, 1)->setText(well);
    dialog.nextBtn->click();
    // A refused page must keep the wizard where it is, with exactly one message.
    QCOMPARE(dialog.currentPage, 0);
    QCOMPARE(prompts.warnings.size(), 1);
    QVERIFY2(prompts.warnings.first().startsWith(warning), qPrintable(prompts.warnings.first()));
    if (merge)
        QVERIFY2(prompts.warnings.first().contains(well), qPrintable(prompts.warnings.first()));
}

void TestImportTextFileDlg::associate_data()
{
    // "row" is a row of the semantic table: 1 is GR, 2 is NOME. "answer" is the reply to the unit
    // question, and "semantic" and "unit" are what the row must hold afterwards.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("semantic");
    QTest::addColumn<QString>("unit");
    // The column type is checked before the unit: a wrong type gives a warning and no question,
    // and leaves the column as it was.
    QTest::newRow("number semantic on a text column")
        << 2 << "gammaray" << false << "Erro|O tipo da coluna é incompatível com a semântica escolhida." << 0 << ""
        << "txt";
    QTest::newRow("incompatible unit refused") << 1 << "depth" << false << "" << 1 << "gammaray" << "gAPI";
    // Saying yes replaces the column's unit with the default of the new semantic, so GR goes from
    // gAPI to m. Saying no, in the row above, keeps both the old semantic and the old unit.
    QTest::newRow("incompatible unit, default taken") << 1 << "depth" << true << "" << 1 << "depth" << "m";
}

void TestImportTextFileDlg::associate()
{
    QFETCH(int, row);
    QFETCH(QString, tag);
    QFETCH(bool, answer);
    QFETCH(QString, warning);
    QFETCH(int, questions);
    QFETCH(QString, semantic);
    QFETCH(QString, unit);
    SpsWizardPrompts prompts;
    prompts.answer = answer;
    TstTextDlg dialog(m_project.get());
    QVERIFY(toPage(dialog, prompts, {writeFile(QStringLiteral("a.csv"), kTstCsv)}, 5));
    ImportTextFileSemanticPage *page = dialog.semanticPage();
    // These cases choose semantics that do not fit the column. The filter has to be off for them
    // to be found in the tree.
    page->showOnlyCompatibleChk->setChecked(false);
    page->semanticTable->setCurrentCell(row, 0);
    QAbstractItemModel *model = page->semanticTree->model();
    // Searches the whole tree by tag, starting at its first item and going down into the children.
    // Exactly one match is required before it is made current.
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::UserRole, tag, 1, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    page->semanticTree->setCurrentIndex(found.first());
    page->associateSemanticBtn->click();
    QCOMPARE(prompts.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(prompts.questions.size(), questions);
    if (questions)
        QVERIFY(prompts.questions.first().startsWith("IMPORTTEXTFILEDLG_ASSOCIATESEMANTIC|Erro|A unidade da coluna"));
    QCOMPARE(page->semanticTable->item(row, 3)->data(Qt::UserRole).toString(), semantic);
    QCOMPARE(page->semanticTable->item(row, 1)->text(), unit);
    SpsFieldMetadata column;
    // Column 0 keeps the reader's field index under Qt::UserRole. Reading the unit back through it
    // proves that the change reached the reader, from which the import works, and not just the
    // text in the table.
    QVERIFY(dialog.reader.fieldMetadataAt(page->semanticTable->item(row, 0)->data(Qt::UserRole).toInt(), &column));
    QCOMPARE(column.unit, unit);
    page->disassociateSemanticBtn->click();
    QVERIFY(page->semanticTable->item(row, 3)->text().isEmpty());
}

// The project's catalogue names, stored in Portuguese, shown in English in an English session:
// the automatic associations, the tree, a chosen association and the details.
void TestImportTextFileDlg::semanticsInEnglish()
{
    // Must exist before the wizard is built and live until the test ends, because names are turned
    // into English as the pages are filled.
    EnglishSession english;
    QVERIFY(english.count() > 0);
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    QVERIFY(toPage(dialog, prompts, {writeFile(QStringLiteral("a.csv"), kTstCsv)}, 5));
    ImportTextFileSemanticPage *page = dialog.semanticPage();
    QCOMPARE(tstSemanticRows(page->semanticTable),
             (QStringList{"DEPT|m|Number|Measured depth|depth", "GR|gAPI|Number|Gamma ray|gammaray",
                          "NOME|txt|Text||"}));
    page->showOnlyCompatibleChk->setChecked(false);
    page->semanticTable->setCurrentCell(1, 0);
    // Takes away the automatic association first, so that "Gamma ray" in the table later can only
    // come from the association made by hand.
    page->disassociateSemanticBtn->click();
    QAbstractItemModel *model = page->semanticTree->model();
    const QModelIndexList found = model->match(model->index(0, 0), Qt::UserRole, QStringLiteral("gammaray"), 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().data().toString(), QStringLiteral("Gamma ray"));
    page->semanticTree->setCurrentIndex(found.first());
    QVERIFY2(page->semanticDetailsTed->toPlainText().contains(QStringLiteral("in API units")),
             qPrintable(page->semanticDetailsTed->toPlainText()));
    page->associateSemanticBtn->click();
    QCOMPARE(page->semanticTable->item(1, 3)->text(), QStringLiteral("Gamma ray"));
    // Translation is for display only. The name stored in the project's catalogue must still be
    // the Portuguese one.
    QCOMPARE(m_project->dataManager()->semanticManager()->semanticByTag(QStringLiteral("gammaray"))->name(),
             QStringLiteral("Raios gama"));
}

// The semantic page opens on its first column with the catalogue shown, as the LAS wizard's
// does, not on an empty tree until a column is clicked.
void TestImportTextFileDlg::semanticPageOpensOnFirstColumn()
{
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    QVERIFY(toPage(dialog, prompts, {writeFile(QStringLiteral("a.csv"), kTstCsv)}, 5));
    ImportTextFileSemanticPage *page = dialog.semanticPage();
    QCOMPARE(page->semanticTable->currentRow(), 0);
    QVERIFY(page->semanticTree->model()->rowCount() > 0);
}

// Two files of one name from two folders, one into an existing well and one into a new well:
// the one command, and undo gives the project back exactly, redo the import.
void TestImportTextFileDlg::importUndoRedo()
{
    // The old well is added directly, without an undo command, and before the first snapshot. It
    // belongs to the state that undo has to give back.
    const PdmSharedWell old = m_project->dataManager()->createShared(new PdmWell(QStringLiteral("OLD")));
    m_project->pdmProject()->addWell(PdmWellHandle(old));
    const QStringList before = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    const QStringList files{writeFile(QStringLiteral("a/poco.csv"), kTstCsv),
                            writeFile(QStringLiteral("b/poco.csv"), kTstCsv)};
    QVERIFY(toPage(dialog, prompts, files, 0));
    // Both files would suggest the well "poco". Different names are given by row, which shows that
    // the wizard keeps the two files apart although their names are equal.
    dialog.firstPage()->wellTable->item(0, 1)->setText(QStringLiteral("OLD"));
    dialog.firstPage()->wellTable->item(1, 1)->setText(QStringLiteral("NEW"));
    dialog.sameColumnStructureChk->setChecked(true);
    // The four clicks go through pages 1, 3, 4 and 5, with the unit line chosen on page 1 in
    // between.
    dialog.nextBtn->click();
    dialog.unitSecondLineRdb->setChecked(true);
    dialog.nextBtn->click();
    dialog.nextBtn->click();
    dialog.nextBtn->click();
    QCOMPARE(dialog.currentPage, 5);
    // The unordered index makes the finish page list the file with its note.
    prompts.run = [](QDialog *shown) {
        if (auto *finish = qobject_cast<SpsFinishFileImportDlg *>(shown))
            finish->selectAllPossibleBtn->click();
        return int(QDialog::Accepted);
    };
    dialog.finishBtn->click();
    // One finish dialog serves both files.
    QCOMPARE(prompts.dialogs, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int count = stack->count();
    // Finishing only closes the wizard with its choices. The project changes when importWells() is
    // called, so the stack is counted between the two.
    QVERIFY(dialog.importWells());
    QCOMPARE(stack->count(), count + 1);
    QCOMPARE(stack->command(stack->count() - 1)->text(), QStringLiteral("- Importação de arquivo(s) de texto"));
    for (const QString &well : {QStringLiteral("OLD"), QStringLiteral("NEW")}) {
        const PdmSharedCurveGroup group = importedGroup(well);
        QVERIFY(group);
        QCOMPARE(group->name(), QStringLiteral("Grupo01"));
        QCOMPARE(group->index()->name(), QStringLiteral("DEPT"));
        QCOMPARE(group->curveNames(), (QStringList{"GR", "NOME"}));
        QCOMPARE(group->curve(QStringLiteral("GR"))->semantic()->tag(), QStringLiteral("gammaray"));
        const auto *gr = dynamic_cast<const PdmNumericCurve *>(group->curve(QStringLiteral("GR")).data());
        QVERIFY(gr);
        const auto *values = gr->dataHandle().data()->vector();
        // The file gives GR as 3, 1, 2 for depths 30, 10, 20. Sorted by depth this becomes 1, 2,
        // 3.
        QCOMPARE((QList<double>{values->value(0), values->value(1), values->value(2)}), (QList<double>{1, 2, 3}));
    }
    const QStringList imported = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), before);
    stack->redo();
    // Redo has to give the very state of the first import, so it is compared with that snapshot
    // and not merely checked for having groups.
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), imported);
    QVERIFY(prompts.warnings.isEmpty());
}

void TestImportTextFileDlg::finishOnColumnPageTakesAutomaticSemantics()
{
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    QVERIFY(toPage(dialog, prompts, {writeFile(QStringLiteral("w.csv"), kTstCsv)}, 5));
    ImportTextFileSemanticPage *page = dialog.semanticPage();
    page->semanticTable->setCurrentCell(1, 0);
    // Takes the semantic off GR by hand, then goes back a page. Finishing from the column page
    // works out the semantics anew, so this manual change is dropped and GR is imported as
    // gammaray again.
    page->disassociateSemanticBtn->click();
    dialog.previousBtn->click();
    QCOMPARE(dialog.currentPage, 4);
    // The unordered index makes the finish page list the file with its note.
    prompts.run = [](QDialog *shown) {
        if (auto *finish = qobject_cast<SpsFinishFileImportDlg *>(shown))
            finish->selectAllPossibleBtn->click();
        return int(QDialog::Accepted);
    };
    dialog.finishBtn->click();
    QCOMPARE(prompts.dialogs, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.importWells());
    const PdmSharedCurveGroup group = importedGroup(QStringLiteral("w"));
    QVERIFY(group);
    QVERIFY(group->curve(QStringLiteral("GR"))->semantic());
    QCOMPARE(group->curve(QStringLiteral("GR"))->semantic()->tag(), QStringLiteral("gammaray"));
}

void TestImportTextFileDlg::importAgainAsks_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// A file imported before into the same well is asked about ("Arquivo já importado"), as in the
// other wizards: no imports nothing, yes makes a second group.
void TestImportTextFileDlg::importAgainAsks()
{
    QFETCH(bool, answer);
    const QString path = writeFile(QStringLiteral("w.csv"), kTstCsv);
    // The first round imports the file and the second repeats it with a new wizard on the same
    // project. The prompts are new in each round as well, so the number of questions equals the
    // round: 0, then 1.
    for (int round = 0; round < 2; ++round) {
        SpsWizardPrompts prompts;
        prompts.answer = answer;
        TstTextDlg dialog(m_project.get());
        QVERIFY(toPage(dialog, prompts, {path}, 5));
        prompts.run = [](QDialog *shown) {
            if (auto *finish = qobject_cast<SpsFinishFileImportDlg *>(shown))
                finish->selectAllPossibleBtn->click();
            return int(QDialog::Accepted);
        };
        dialog.finishBtn->click();
        // The question comes while the wizard is open: "Não" leaves it open on its last page.
        const bool goOn = round == 0 || answer;
        QCOMPARE(dialog.result() == QDialog::Accepted, goOn);
        QCOMPARE(prompts.questions.size(), round);
        if (goOn)
            QVERIFY(dialog.importWells());
        else
            QVERIFY(!dialog.finishBtn->isHidden());
        if (round == 1)
            QVERIFY2(prompts.questions.first().contains(QString::fromUtf8("|Arquivo já importado|Já foram importados "
                                                                          "os arquivos:\nw.csv (poço w)")),
                     qPrintable(prompts.questions.first()));
    }
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(QStringLiteral("w"), &error);
    QVERIFY(well);
    // The first import always leaves one group, and only a yes in the second round adds another.
    QCOMPARE(well->curveGroups().size(), answer ? 2 : 1);
}

// No file, no "Próximo >"; a typed name (the file dialog's quoted form too) is read as a chosen one.
void TestImportTextFileDlg::fileFieldTakesTypedNames()
{
    writeFile(QStringLiteral("poço 1.csv"), kTstCsv);
    writeFile(QStringLiteral("poço 2.csv"), kTstCsv);
    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    QVERIFY(!dialog.nextBtn->isEnabled());
    QLineEdit *field = dialog.firstPage()->fileLineEdit();
    QVERIFY(!field->isReadOnly());
    // The names contain blanks, so the quotes are what separates them. Only the first carries its
    // folder, and the second must still be found beside it.
    field->setText(QStringLiteral("\"%1\" \"poço 2.csv\"").arg(m_dir->filePath(QString::fromUtf8("poço 1.csv"))));
    // setText() does not emit editingFinished(), so the test sends the signal that Enter or
    // leaving the field would give.
    emit field->editingFinished();
    QVERIFY2(prompts.warnings.isEmpty(), qPrintable(prompts.warnings.join(QLatin1Char('\n'))));
    QVERIFY(dialog.nextBtn->isEnabled());
    QCOMPARE(dialog.firstPage()->wellTable->rowCount(), 2);
    QCOMPARE(dialog.firstPage()->wellTable->item(1, 1)->text(), QString::fromUtf8("poço 2"));
    // A name that is no file is told, and the choice stays as it was.
    field->setText(QStringLiteral("nenhum.csv"));
    emit field->editingFinished();
    QCOMPARE(prompts.warnings.size(), 1);
    QCOMPARE(dialog.firstPage()->wellTable->rowCount(), 2);
}

// Merge mode through the wizard: the import-into-group dialog offers the well's group, the
// file's rows are combined into it under the one command; undo gives the project back.
void TestImportTextFileDlg::mergeIntoExistingGroup()
{
    {
        SpsWizardPrompts prompts;
        TstTextDlg first(m_project.get());
        QVERIFY(toPage(first, prompts, {writeFile(QStringLiteral("w.csv"), kTstCsv)}, 4));
        prompts.run = [](QDialog *shown) {
            if (auto *finish = qobject_cast<SpsFinishFileImportDlg *>(shown))
                finish->selectAllPossibleBtn->click();
            return int(QDialog::Accepted);
        };
        first.finishBtn->click();
        QVERIFY(first.importWells());
    }
    // Kept to compare with later: after the merge the well's last group must be this same object,
    // which shows that no second group was appended.
    const PdmSharedCurveGroup target = importedGroup(QStringLiteral("w"));
    QVERIFY(target);
    const QStringList before = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int commands = stack->count();

    SpsWizardPrompts prompts;
    TstTextDlg dialog(m_project.get());
    // "w.more.csv" suggests well w, again by the text before the first dot, so the merge finds an
    // existing well without the table being edited.
    QVERIFY(toPage(dialog, prompts,
                   {writeFile(QStringLiteral("w.more.csv"), "DEPT;GR;NOME\nm;gAPI;txt\n40;4;d\n50;5;e\n")}, 0));
    dialog.firstPage()->importToOldCGChk->setChecked(true);
    // No files are given this time, so the choice and the checked option stay and the wizard just
    // goes on from page 0.
    QVERIFY(toPage(dialog, prompts, {}, 4) || dialog.currentPage == 4);
    dialog.nextBtn->click();
    QVERIFY(!dialog.semanticPage()->additionalSettingsGrb->isVisibleTo(dialog.semanticPage()));
    dialog.finishBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QStringList offered;
    // Set only after the wizard is finished, because the choice of group comes up during
    // importWells(). A dialog of another kind is rejected, so it can't pass unnoticed as an
    // accepted one.
    prompts.run = [&](QDialog *shown) {
        auto *choose = qobject_cast<ImportIntoGroupDlg *>(shown);
        if (!choose)
            return int(QDialog::Rejected);
        ImportIntoGroupModel *model = choose->model();
        for (int r = 0; r < model->rowCount(); ++r)
            offered << model->index(r, 0).data().toString() + QLatin1Char('|') + model->index(r, 1).data().toString();
        // Row 0 is the file and row 1 the group offered for it. Setting the group's id in column 2
        // of row 1 makes the choice that a user would make in the view.
        model->setData(model->index(1, 2), QVariant::fromValue(target->id()), Qt::UserRole + 1);
        choose->okBtn->click();
        return choose->result();
    };
    QVERIFY(dialog.importWells());
    QCOMPARE(offered, (QStringList{"w.more.csv|", "Grupo01|w"}));
    QCOMPARE(stack->count(), commands + 1);
    QCOMPARE(importedGroup(QStringLiteral("w")), target);
    const auto *gr = dynamic_cast<const PdmNumericCurve *>(target->curve(QStringLiteral("GR")).data());
    QVERIFY(gr);
    // Three rows of the first file and two of the second make five.
    QCOMPARE(gr->dataHandle().data()->vector()->size(), qsizetype(5));
    const QStringList combined = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), combined);
}

void TestImportTextFileDlg::postImportScript_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QStringList>("warnings");
    // Both rows expect the renamed curve in the test below. They differ only in the message shown.
    QTest::newRow("renames a curve") << false << QStringList();
    QTest::newRow("fails, the import is kept")
        << true << QStringList{"Erro|Falha ao executar script de pós-importação:\nboom"};
}

// The script's change joins the import's one command: undone with it, redone with it.
void TestImportTextFileDlg::postImportScript()
{
    QFETCH(bool, fail);
    QFETCH(QStringList, warnings);
    TstPostScript post;
    post.fail = fail;
    const QStringList before = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    SpsWizardPrompts prompts;
    prompts.answer = true; // no index column: go on with a sequential one
    TstTextDlg dialog(m_project.get());
    QVERIFY(toPage(dialog, prompts, {writeFile(QStringLiteral("w.csv"), "A;B\nm;m\n1;2\n3;4\n")}, 0));
    const QString script = writeFile(QStringLiteral("pos.lua"), "-- script\n");
    // The script is set on page 0, once the file is chosen, and before the wizard moves on. Its
    // text does not matter, as TstPostScript only records the path.
    dialog.firstPage()->setPostImportScript(script);
    QVERIFY(toPage(dialog, prompts, {}, 4) || dialog.currentPage == 4);
    dialog.finishBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.importWells());
    QCOMPARE(post.ran, QStringList{script});
    QCOMPARE(prompts.warnings, warnings);
    const PdmSharedCurveGroup group = importedGroup(QStringLiteral("w"));
    QVERIFY(group);
    // The file's columns are A and B, and B is still there, so A is the curve that was renamed.
    // With the sequential index neither column is used up as an index.
    QCOMPARE(group->curveNames(), (QStringList{"B", "RENAMED"}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // An absolute count: the stack has to start empty with the new project, and the rename must
    // not have added a second command.
    QCOMPARE(stack->count(), 1);
    const QStringList imported = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), imported);
    // post is a local object, so it is taken out of ImportPostScript before it goes out of scope.
    ImportPostScript::install(nullptr);
}

// The Q_OBJECT class is declared in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestImportTextFileDlg)
#include "tst_importTextFileDlg.moc"
