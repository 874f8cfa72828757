// The status dialog of multi-file LAS imports, offscreen.
#include "importLASFinishDlg.h"
#include "importPrompts.h"
#include "lasFile.h"
#include "spsFinishFileImportDlg.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTest>
#include "columnRoomCheck.h"
#include "englishSession.h"
#include "shotFolder.h"

#include <memory>

namespace {

// Builds a LasFile from text held in memory, so the path is only a name and nothing has to exist
// on disk. The steps run in a fixed order: the content is set, then parsed, then its data read,
// then the curves built from it. None of the steps is checked here, so malformed text still gives
// a LasFile that can be handed to the dialog.
LasFile tstBuilt(const QString &path, const QByteArray &text)
{
    LasFile file(path);
    file.setContent(text);
    file.parse(false, false, nullptr);
    file.readData();
    file.buildCurves();
    return file;
}

// Answers the closing question and records it.
class TstFinishPrompts : public ImportPrompts
{
public:
    // The overrides answer at once instead of opening a window, so a test never waits for a user.
    // Only question() leaves a trace.
    void warning(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &id, const QString &title, const QString &text) override
    {
        // Id, title and text are joined with "|", so a single string comparison covers all three.
        asked << id + "|" + title + "|" + text;
        return answer;
    }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int exec(QDialog *) override { return 0; }

    // The default is a refusal. A test that needs the import to go on after the question has to
    // set it to true.
    bool answer = false;
    QStringList asked;
};

// The Log group comes before the Core group here, while rows() expects Core above Log, which shows
// that the table does not follow the order of the file.
const QByteArray kTwoGroups = "~V\nVERS. 3.0 : v\n"
                              "~Log_Definition\nDEPT.M : d\nGR.GAPI : g\n~Log_Data | Log_Definition\n1 2\n2 3\n"
                              "~Core_Definition\nCORT.M : t\nCORB.M : b\n~Core_Data | Core_Definition\n1 2\n";

} // namespace

class TestImportLASFinishDlg : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void repeatedLastDepthIsChecked();
    void choosing();
    void samePathNames();
    void ok_data();
    void ok();
    void columnsFitHeadersAndNames();
    void messagesInToolTips();
    void longFileNameLeavesTheMessagesRoom_data();
    void longFileNameLeavesTheMessagesRoom();
    void grab();

private:
    // Declared outside the slots section, because QtTest runs private slots as tests and this is
    // only a helper.
    QList<LasFile> files() const;
};

// One file for each outcome, in an order the tests rely on for their row numbers: 0 missing.las; 1
// good.las, 2 Core, 3 Log; 4 warned.las, 5 Log; 6 broken.las, 7 Log. A new file belongs at the end
// of the list, or these numbers shift.
QList<LasFile> TestImportLASFinishDlg::files() const
{
    LasFile missing(QStringLiteral("/nowhere/missing.las"));
    // Reads from disk, unlike tstBuilt, so that opening fails and the file carries that error into
    // the dialog.
    missing.readFile();
    QList<LasFile> list;
    list << missing;
    list << tstBuilt("/a/good.las", kTwoGroups);
    // The depths run 1, 2, 1, so the index is not ordered and the group gets a warning.
    list << tstBuilt("/b/warned.las", "~V\nVERS. 2.0 : v\n~C\nDEPT.M : d\nGR.GAPI : g\n~A\n1 2\n2 3\n1 4\n");
    // The data row has three values for two declared curves, which makes the group an error and
    // not a warning.
    list << tstBuilt("/c/broken.las", "~V\nVERS. 2.0 : v\n~C\nDEPT.M : d\nGR.GAPI : g\n~A\n1 2 3\n");
    return list;
}

void TestImportLASFinishDlg::rows()
{
    ImportLASFinishDlg dialog;
    dialog.setFiles(files());
    QTableWidget *table = dialog.table();
    // The expected texts are Portuguese, the language in force while no EnglishSession exists.
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Concluir importação"));
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QString("Mensagens de erro"));
    // missing (no groups), good + Core + Log, warned + Log, broken + Log
    QCOMPARE(table->rowCount(), 1 + 3 + 2 + 2);
    QCOMPARE(table->item(0, 0)->text(), QString("missing.las"));
    QCOMPARE(table->item(0, 1)->text(), QString("-"));
    // The user data of column 3 is the state of the row: 0 without messages, 1 with warnings, 2
    // with errors. Column 2 holds the import mark in the same way, 1 for marked and 0 for
    // unmarked.
    QCOMPARE(table->item(0, 3)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(table->item(0, 2)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(table->item(0, 4)->text(),
             QString::fromUtf8("Não foi possível abrir arquivo \"missing.las\" para leitura."));
    QCOMPARE(table->item(2, 1)->text(), QString("Core"));
    QCOMPARE(table->item(3, 1)->text(), QString("Log"));
    for (int row : {1, 2, 3})
        QCOMPARE(table->item(row, 2)->data(Qt::UserRole).toInt(), 1);
    // A group with warnings (index not ordered) starts unmarked; a broken group is in state 2.
    QCOMPARE(table->item(5, 3)->data(Qt::UserRole).toInt(), 1);
    QCOMPARE(table->item(5, 2)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(table->item(7, 3)->data(Qt::UserRole).toInt(), 2);
    QVERIFY(table->item(7, 4)->text().startsWith(QString::fromUtf8("Número de elementos")));
}

// A LAS 3.0 log whose last depth repeats on several rows is a depth-indexed group without
// warnings: it starts marked for import.
void TestImportLASFinishDlg::repeatedLastDepthIsChecked()
{
    ImportLASFinishDlg dialog;
    // The depths run 1, 2, 3 and then stay at 3 for six more rows. Row 0 is the file and row 1 its
    // Log group, which has to end in state 0 with no message.
    dialog.setFiles({tstBuilt("/d/repeated.las", "~V\nVERS. 3.0 : v\n~Log_Definition\nDEPT.M : d\nGR.GAPI : g\n"
                                                 "~Log_Data | Log_Definition\n1 2\n2 3\n3 4\n3 5\n3 6\n3 7\n3 8\n3 9\n3 1\n")});
    QTableWidget *table = dialog.table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QString("Log"));
    QCOMPARE(table->item(1, 3)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(table->item(1, 2)->data(Qt::UserRole).toInt(), 1);
    QVERIFY(table->item(1, 4)->text().isEmpty());
}

// The calls build on each other: each check depends on the marks left by the ones before it. The
// items passed come from different columns, since a click anywhere in a row has to act on that
// row.
void TestImportLASFinishDlg::choosing()
{
    ImportLASFinishDlg dialog;
    dialog.setFiles(files());
    QTableWidget *table = dialog.table();
    auto marked = [table](int row) { return table->item(row, 2)->data(Qt::UserRole).toInt() == 1; };
    // A row in state 2 does not change.
    dialog.changeImportSatus(table->item(0, 4));
    QVERIFY(!marked(0));
    // Unmarking a file unmarks its groups; marking it again leaves them unmarked.
    dialog.changeImportSatus(table->item(1, 0));
    QVERIFY(!marked(1) && !marked(2) && !marked(3));
    dialog.changeImportSatus(table->item(1, 0));
    QVERIFY(marked(1) && !marked(2) && !marked(3));
    // Marking a group marks its file.
    dialog.changeImportSatus(table->item(4, 0));
    // Row 5 starts unmarked because of its warning, so a single call marks it.
    dialog.changeImportSatus(table->item(5, 1));
    QVERIFY(marked(4) && marked(5));
    dialog.deselectAll();
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(!marked(row));
    // Warnings do not hold a row back here: row 5 is marked although it starts unmarked, and only
    // rows in state 2 stay out.
    dialog.selectAllPossible();
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(marked(row), table->item(row, 3)->data(Qt::UserRole).toInt() != 2);
    const QMap<QString, QStringList> chosen = dialog.selectedFiles();
    // missing.las is absent because its row is in state 2. broken.las is present although its only
    // group cannot be marked. This check has to come before the last one, as value() also returns
    // an empty list for a key that does not exist.
    QCOMPARE(chosen.keys(), (QStringList{"/a/good.las", "/b/warned.las", "/c/broken.las"}));
    QCOMPARE(chosen.value("/a/good.las"), (QStringList{"Core", "Log"}));
    QCOMPARE(chosen.value("/c/broken.las"), QStringList());
}

// Two files of one name in different folders stay two entries.
void TestImportLASFinishDlg::samePathNames()
{
    ImportLASFinishDlg dialog;
    dialog.setFiles({tstBuilt("/x/run.las", kTwoGroups), tstBuilt("/y/run.las", kTwoGroups)});
    const QMap<QString, QStringList> chosen = dialog.selectedFiles();
    QCOMPARE(chosen.keys(), (QStringList{"/x/run.las", "/y/run.las"}));
    // Each file takes three rows, itself, Core and Log, so the second file starts at row 3. The
    // table shows the bare name, while the keys above are full paths.
    QCOMPARE(dialog.table()->item(3, 0)->text(), QString("run.las"));
}

void TestImportLASFinishDlg::ok_data()
{
    QTest::addColumn<bool>("nothing");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("accepted");
    // The answer is false here, so the dialog could not be accepted if the question were asked
    // after all.
    QTest::newRow("something marked") << false << false << false << true;
    QTest::newRow("nothing, yes") << true << true << true << true;
    QTest::newRow("nothing, no") << true << false << true << false;
}

void TestImportLASFinishDlg::ok()
{
    QFETCH(bool, nothing);
    QFETCH(bool, answer);
    TstFinishPrompts prompts;
    prompts.answer = answer;
    ImportPrompts::install(&prompts);
    ImportLASFinishDlg dialog;
    dialog.setFiles(files());
    if (nothing)
        dialog.deselectAll();
    dialog.show();
    dialog.okRequested();
    // Uninstalled before the first check, because a failing check returns from the function and
    // would leave the pointer to the local prompts installed.
    ImportPrompts::install(nullptr);
    QTEST(!prompts.asked.isEmpty(), "asked");
    // A dialog that was not closed also reads as not accepted, since the result of a QDialog
    // starts as Rejected.
    QTEST(dialog.result() == QDialog::Accepted, "accepted");
    if (!prompts.asked.isEmpty())
        QCOMPARE(prompts.asked, QStringList(QString::fromUtf8(
                                    "SPSFINISHFILEIMPORTDLG_CANFINISHIMPORT|Atenção|Nada está selecionado para "
                                    "importação.\nDeseja realmente encerrar a importação?")));
}

// The dialog as the user sees it, saved for a look.
// The columns before the messages are as wide as their header texts ("Grupo de curvas"
// overflowed the default width) and their cells' contents.
void TestImportLASFinishDlg::columnsFitHeadersAndNames()
{
    ImportLASFinishDlg dialog;
    QList<LasFile> list = files();
    list << tstBuilt("/d/7-ABC-0001-RJS_perfis_corridos_completos.las", kTwoGroups);
    dialog.setFiles(list);
    dialog.resize(1114, 491);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *table = dialog.table();
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < 4; ++column) {
        // The cast is needed because QTableView makes sizeHintForColumn protected, while it is
        // public in QAbstractItemView.
        const int wanted = qMax(header->sectionSizeHint(column),
                                static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column));
        QVERIFY2(header->sectionSize(column) >= wanted,
                 qPrintable(QStringLiteral("column %1: %2 < %3").arg(column).arg(header->sectionSize(column)).arg(wanted)));
    }
}

// A message longer than its column can be read whole in its tool tip.
void TestImportLASFinishDlg::messagesInToolTips()
{
    ImportLASFinishDlg dialog;
    dialog.setFiles(files());
    QTableWidget *table = dialog.table();
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(table->item(row, 4)->toolTip(), table->item(row, 4)->text());
}

void TestImportLASFinishDlg::longFileNameLeavesTheMessagesRoom_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Portuguese") << false;
    QTest::newRow("English") << true;
}

// A file name longer than half the dialog, beside files whose messages are long: the name,
// elided in the middle, leaves the messages at least half of the room the two share.
void TestImportLASFinishDlg::longFileNameLeavesTheMessagesRoom()
{
    QFETCH(bool, english);
    // Created before the dialog, so the dialog is built in English and is destroyed before the
    // session ends. In the Portuguese row the pointer stays empty.
    std::unique_ptr<EnglishSession> session;
    if (english)
        session = std::make_unique<EnglishSession>();
    ImportLASFinishDlg dialog;
    QList<LasFile> list = files();
    list << tstBuilt(QStringLiteral("/d/arquivo_danificado_com_um_nome_bem_comprido_para_a_mensagem_de_erro_não_"
                                    "caber_na_coluna_de_mensagens.las"),
                     "isto não é um arquivo LAS, apenas texto qualquer\n");
    dialog.setFiles(list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // No resize is called in this test, so the dialog has to reach this width by itself.
    QVERIFY(dialog.width() >= 1114);
    // An empty string means that the columns share the room as required; otherwise the text
    // becomes the failure message.
    const QString problem = columnRoomProblem(dialog.table(), 0);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Checks only that a picture can be taken and saved. Its content is not compared with anything.
void TestImportLASFinishDlg::grab()
{
    ImportLASFinishDlg dialog;
    dialog.setFiles(files());
    dialog.resize(1114, 491);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage();
    QVERIFY(!image.isNull());
    const TestShotFolder shots;
    const QString out = shots.filePath(QStringLiteral("importLASFinishDlg.png"));
    QVERIFY(image.save(out));
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestImportLASFinishDlg)
#include "tst_importLASFinishDlg.moc"
