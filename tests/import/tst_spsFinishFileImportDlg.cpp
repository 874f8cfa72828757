// The finish page of the text import, offscreen.
#include "spsFinishFileImportDlg.h"
#include "spsWizardPrompts.h"

#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QHeaderView>
#include <QTest>
#include "columnRoomCheck.h"
#include "shotFolder.h"

namespace {

// Rows of status 0, 1 and 2.
QList<SpsConvertedContent> tstContents()
{
    // Tests address rows by index, so the order built here is part of the contract: ok.txt is row
    // 0, warned.txt row 1 and failed.txt row 2.
    QList<SpsConvertedContent> contents;
    contents << SpsConvertedContent(QStringLiteral("ok.txt"));
    SpsConvertedContent warned(QStringLiteral("warned.txt"));
    warned.setStatus(1, QStringLiteral("a warning"));
    SpsConvertedContent failed(QStringLiteral("failed.txt"));
    failed.setStatus(2, QStringLiteral("an error"));
    contents << warned << failed;
    return contents;
}

// Reads the choice flag from the Qt::UserRole data of column 1, one bool per row in row order. An
// empty table gives an empty list; a filled row must have an item in column 1, as the pointer is
// used unchecked.
QList<bool> tstChosen(const SpsFinishFileImportDlg &page)
{
    QList<bool> chosen;
    for (int row = 0; row < page.allFilesTable->rowCount(); ++row)
        chosen << page.allFilesTable->item(row, 1)->data(Qt::UserRole).toBool();
    return chosen;
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// of the same name. Each test builds its own page, so no choice carries over from one to the next.
class TestSpsFinishFileImportDlg : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void choosing_data();
    void choosing();
    void ok_data();
    void ok();
    void columnsFitHeadersAndNames();
    void longFileNameLeavesTheMessagesRoom();
    void grab();
};

void TestSpsFinishFileImportDlg::rows()
{
    SpsFinishFileImportDlg page;
    page.setFields(tstContents());
    QCOMPARE(page.allFilesTable->rowCount(), 3);
    QCOMPARE(page.allFilesTable->item(1, 0)->text(), QStringLiteral("warned.txt"));
    QCOMPARE(page.allFilesTable->item(2, 3)->text(), QStringLiteral("an error"));
    // Column 2 keeps the numeric status under Qt::UserRole beside its icon, so the warned row must
    // read back 1.
    QCOMPARE(page.allFilesTable->item(1, 2)->data(Qt::UserRole).toInt(), 1);
    // Only the row of status 0 starts chosen. A warned file waits for the user to choose it.
    QCOMPARE(tstChosen(page), QList<bool>({true, false, false}));
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!page.allFilesTable->item(row, 1)->icon().isNull());
        QVERIFY(!page.allFilesTable->item(row, 2)->icon().isNull());
    }
    QCOMPARE(page.allFilesTable->horizontalHeaderItem(3)->text(), QStringLiteral("Mensagens de erro"));
    // Filling the page again must replace the earlier rows, so an empty list takes the count from
    // 3 to 0.
    page.setFields({});
    QCOMPARE(page.allFilesTable->rowCount(), 0);
}

void TestSpsFinishFileImportDlg::choosing_data()
{
    // An action is a small command that choosing() splits at blanks: "double 1 0" means a double
    // click on row 1, column 0, while "all" and "none" stand for the two buttons.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<bool>>("chosen");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("double click on the warned icon") << "double 1 1" << QList<bool>{true, true, false} << QList<int>{0, 1};
    QTest::newRow("double click on the warned name") << "double 1 0" << QList<bool>{true, true, false} << QList<int>{0, 1};
    // A double click toggles the row whichever column it hits. Row 0 starts chosen, so a click on
    // its message leaves nothing chosen.
    QTest::newRow("double click on the message") << "double 0 3" << QList<bool>{false, false, false} << QList<int>{};
    // A row of status 2 cannot be chosen, so the starting state stays: row 0 alone.
    QTest::newRow("double click on the error row") << "double 2 1" << QList<bool>{true, false, false} << QList<int>{0};
    QTest::newRow("all possible") << "all" << QList<bool>{true, true, false} << QList<int>{0, 1};
    QTest::newRow("none") << "none" << QList<bool>{false, false, false} << QList<int>{};
}

void TestSpsFinishFileImportDlg::choosing()
{
    QFETCH(QString, action);
    SpsFinishFileImportDlg page;
    page.setFields(tstContents());
    const QStringList words = action.split(QLatin1Char(' '));
    // The table's signal is emitted directly instead of sending mouse events, so the page needs no
    // show() or cell positions here.
    if (words.first() == QLatin1String("double"))
        emit page.allFilesTable->itemDoubleClicked(page.allFilesTable->item(words.at(1).toInt(), words.at(2).toInt()));
    else if (words.first() == QLatin1String("all"))
        page.selectAllPossibleBtn->click();
    else
        page.deselectAllBtn->click();
    QTEST(tstChosen(page), "chosen");
    QFETCH(QList<int>, selected);
    // The selection is a set of row numbers and must agree with the flags just compared: flags
    // true, true, false go with {0, 1}.
    QCOMPARE(page.getSelectedFiles(), QSet<int>(selected.begin(), selected.end()));
    // Icons are compared by their 16 pixel images, because two QIcon objects loaded separately
    // from one file have different cache keys.
    const QIcon chosenIcon(QStringLiteral(":/import/sps_icons/importFile.png"));
    for (int row = 0; row < 3; ++row) {
        const bool chosen = tstChosen(page).at(row);
        QCOMPARE(page.allFilesTable->item(row, 1)->icon().cacheKey() != 0, true);
        // The equality is checked both ways: a chosen row must show the import picture and an
        // unchosen row must show something else.
        QCOMPARE(page.allFilesTable->item(row, 1)->icon().pixmap(16).toImage() == chosenIcon.pixmap(16).toImage(),
                 chosen);
    }
    // A null item changes nothing.
    page.changeImportSatus(nullptr);
}

void TestSpsFinishFileImportDlg::ok_data()
{
    // The first three columns set up the case and the last two are the expected outcome.
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("deselect");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("accepted");
    // The answer is no here, yet the page must accept: with a file chosen the question is not
    // asked at all.
    QTest::newRow("one chosen") << false << false << false << false << true;
    QTest::newRow("none chosen, yes") << false << true << true << true << true;
    QTest::newRow("none chosen, no") << false << true << false << true << false;
    QTest::newRow("empty list, yes") << true << false << true << true << true;
    QTest::newRow("empty list, no") << true << false << false << true << false;
}

void TestSpsFinishFileImportDlg::ok()
{
    QFETCH(bool, empty);
    QFETCH(bool, deselect);
    QFETCH(bool, answer);
    SpsWizardPrompts prompts;
    // The answer has to be set before the click, since the question comes up while the click is
    // being handled.
    prompts.answer = answer;
    SpsFinishFileImportDlg page;
    page.setFields(empty ? QList<SpsConvertedContent>() : tstContents());
    if (deselect)
        page.deselectAll();
    page.show();
    page.okBtn->click();
    QTEST(!prompts.questions.isEmpty(), "asked");
    // A new QDialog has the result Rejected, so a refused finish reads as not accepted without any
    // further step.
    QTEST(page.result() == QDialog::Accepted, "accepted");
    // The recorded question joins its key, title and text with bars, so this one comparison covers
    // all three.
    if (!prompts.questions.isEmpty())
        QCOMPARE(prompts.questions.first(),
                 QString::fromUtf8("SPSFINISHFILEIMPORTDLG_CANFINISHIMPORT|Atenção|Nada está selecionado para "
                                   "importação.\nDeseja realmente encerrar a importação?"));
    // Finishing without a choice must not choose files on its own.
    if (page.result() == QDialog::Accepted && deselect)
        QVERIFY(page.getSelectedFiles().isEmpty());
}

// The page as the user sees it, saved for a look.
// The file, choice and state columns are as wide as their headers and cells (the default width
// cut long file names).
void TestSpsFinishFileImportDlg::columnsFitHeadersAndNames()
{
    SpsFinishFileImportDlg page;
    QList<SpsConvertedContent> contents = tstContents();
    contents << SpsConvertedContent(QStringLiteral("7-ABC-0001-RJS_dados_de_perfuracao.txt"));
    page.setFields(contents);
    page.show();
    // The widths are read once the window is exposed, when the page has been laid out at its real
    // size.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QHeaderView *header = page.allFilesTable->horizontalHeader();
    for (int column = 0; column < 3; ++column) {
        // The wanted width is the larger of the header's hint and the cells' hint: 80 and 120
        // would ask for 120. The cast is needed because sizeHintForColumn is public in
        // QAbstractItemView but protected in QTableView.
        const int wanted = qMax(header->sectionSizeHint(column),
                                static_cast<QAbstractItemView *>(page.allFilesTable)->sizeHintForColumn(column));
        QVERIFY2(header->sectionSize(column) >= wanted,
                 qPrintable(QStringLiteral("column %1: %2 < %3").arg(column).arg(header->sectionSize(column)).arg(wanted)));
    }
}

// A file name longer than half the page beside a long message: the name, elided in the middle,
// leaves the message at least half of the room the two share.
void TestSpsFinishFileImportDlg::longFileNameLeavesTheMessagesRoom()
{
    SpsFinishFileImportDlg page;
    QList<SpsConvertedContent> contents = tstContents();
    // Name and message are both long so that the two columns really compete for the width.
    SpsConvertedContent failed(QStringLiteral("perfuração_do_poço_7-ABC-0001-RJS_com_um_nome_bem_comprido_para_"
                                              "a_coluna_de_mensagens.txt"));
    failed.setStatus(2, QStringLiteral("A coluna 3 da linha 12 não pôde ser lida como número: \"1.234,5,6\"; "
                                       "verifique o separador decimal escolhido."));
    contents << failed;
    page.setFields(contents);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // An empty string means the columns share the room properly; otherwise the text becomes the
    // failure message.
    const QString problem = columnRoomProblem(page.allFilesTable, 0);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Compares no pixels: it fails only when the window is not exposed or the picture cannot be saved.
void TestSpsFinishFileImportDlg::grab()
{
    SpsFinishFileImportDlg page;
    page.setFields(tstContents());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const TestShotFolder shots;
    QVERIFY(page.grab().save(shots.filePath(QStringLiteral("spsFinishFileImportDlg.png"))));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSpsFinishFileImportDlg)
#include "tst_spsFinishFileImportDlg.moc"
