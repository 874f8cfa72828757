// The text import wizard: file page, separator pages, column page and finishing, offscreen and
// through the scripted prompts.
#include "spsFileTextView.h"
#include "spsFinishFileImportDlg.h"
#include "spsImportFileAdConfigsDlg.h"
#include "spsImportTextFileDlg.h"
#include "spsPreviewTableModel.h"
#include "spsWizardPrompts.h"
#include "depthlessRowsFixture.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QApplication>
#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include "settingsSandbox.h"

namespace {

// The wizard with its protected operations and members in reach.
class TstWizard : public SpsImportTextFileDlg
{
public:
    // The folder handed to the base class is one the tests can recognise: created() expects it
    // again as the start folder of the "Abrir arquivo" prompt. The using lines below only lift
    // access to the protected members, so the tests run the wizard's own code.
    TstWizard() : SpsImportTextFileDlg(QStringLiteral("/import/here")) {}
    using SpsImportTextFileDlg::applyFilePage;
    using SpsImportTextFileDlg::confirmFieldMetadata;
    using SpsImportTextFileDlg::currentColumn;
    using SpsImportTextFileDlg::currentPage;
    using SpsImportTextFileDlg::enterColumnPage;
    using SpsImportTextFileDlg::finalPreviewModel;
    using SpsImportTextFileDlg::openTextFiles;
    using SpsImportTextFileDlg::reader;
};

// A wizard with a page of its own in front of the file page, numbering the stack its own way.
class TstFrontPageWizard : public TstWizard
{
public:
    // The extra page moves each page of the base wizard up by one in the stack: the file page
    // becomes 1, the separator pages 2 and 3, the column page 4. The stack takes ownership of the
    // new widget.
    TstFrontPageWizard()
    {
        importTextFilePageStack->insertWidget(0, new QWidget);
        // QStackedWidget keeps showing the same widget when one is inserted before it, so its
        // current index would now be 1. Setting 0 brings the front page into view and in step with
        // currentPage, which starts at 0.
        importTextFilePageStack->setCurrentIndex(0);
    }
    // Replaces the base wizard's step with one in the shifted numbering. It leaves the work of the
    // file and column pages to applyFilePage() and enterColumnPage(), and when either of them
    // refuses it returns before the stack is touched, so the page in view and currentPage stay
    // together.
    void nextPageRequested() override
    {
        if (currentPage == 0) {
            currentPage = 1;
        } else if (currentPage == 1) {
            // currentPage is not assigned here on success: applyFilePage() has to move it on
            // itself, and to the right number for this stack. derivedWizardWithPageInFront()
            // checks that it arrives at 3, not at the 2 of the plain wizard.
            if (!applyFilePage())
                return;
        } else if (currentPage == 2 || currentPage == 3) {
            // The column page's index is passed in because it differs between wizards: 4 here, 3
            // in the plain one.
            if (!enterColumnPage(4))
                return;
        }
        importTextFilePageStack->setCurrentIndex(currentPage);
    }
};

// Everything a reader holds that the wizard can set, as one comparable text.
QString tstReaderState(const SpsTextFileReader &reader)
{
    // Tests take this text before an action and compare it afterwards to show that a cancelled or
    // refused step left nothing behind. A new reader setting that the wizard can change must be
    // added here as well, or those tests would not notice it being lost.
    QStringList out;
    out << reader.fileName() << reader.fileText() << QString::number(reader.charSeparated());
    for (const QChar c : reader.charSeparators())
        out << QString(c);
    out << QString::number(reader.mergeSeparators()) << QString(reader.textQualifier());
    for (const int b : reader.columnBreaks())
        out << QString::number(b);
    // The null value is written with 17 significant digits, which is enough to tell any two
    // different doubles apart; the default six would let close values pass as equal.
    out << QString::number(reader.firstLine()) << QString::number(reader.lastLine())
        << QString::number(reader.namesInFirstLine()) << QString::number(reader.unitLocation())
        << QString(reader.decimalSeparator()) << QString(reader.thousandsSeparator())
        << QString(reader.indexSeparator()) << QString::number(reader.swapIntervalEnds()) << reader.textNullValue()
        << QString::number(reader.numberNullValue(), 'g', 17);
    // Removed rows stay in the reader and are only marked, so the mark has to be written too. A
    // removed row "1|10|a" comes out as "1|10|a*", and a lost or added removal changes the text.
    for (int row = 0; row < reader.rowCount(); ++row)
        out << reader.row(row).join(QLatin1Char('|')) + (reader.isRowRemoved(row) ? "*" : "");
    for (const SpsFieldMetadata &f : reader.fieldMetadata())
        out << QStringList{f.name, QString::number(f.ignored), QString::number(f.isIndex), QString::number(f.type),
                           f.unit, f.dateTimeMask}
                   .join(QLatin1Char(','));
    return out.join(QLatin1Char('\n'));
}

// The lines the file page shows, each followed by a line feed.
QString tstShownText(const SpsFileTextView *view)
{
    // The line feed is added after the last line as well, and a CR or CR LF in the file also comes
    // out as a plain line feed. The result therefore equals the file's own text only if that uses
    // line feeds and ends with one, as kSemicolon does.
    QString text;
    for (int line = 0; line < view->lineCount(); ++line)
        text += view->lineText(line) + QLatin1Char('\n');
    return text;
}

// Gives one letter per line, "w" for a white line and "g" for a line of any other colour, so that
// a whole range can be compared at once: ten lines with 7 to 9 chosen give "ggggggwwwg".
QString tstShades(const SpsFileTextView *view)
{
    QString shades;
    for (int line = 0; line < view->lineCount(); ++line)
        shades += view->lineShade(line) == QColor(Qt::white) ? 'w' : 'g';
    return shades;
}

// The finish page, when shown, records each row's status and message ("status|message") and
// whether it is chosen, and is accepted.
void tstRecordFinishPage(SpsWizardPrompts &prompts, QStringList *shown, QList<bool> *chosen)
{
    // The lists are captured as pointers and filled later, when the wizard runs the page, so they
    // must live until the finish click has returned. The dialog is read and answered without being
    // operated; for a dialog of another type the cast gives null, nothing is recorded and it is
    // still accepted.
    prompts.run = [shown, chosen](QDialog *dialog) {
        auto *page = qobject_cast<SpsFinishFileImportDlg *>(dialog);
        for (int row = 0; page && row < page->allFilesTable->rowCount(); ++row) {
            *shown << page->allFilesTable->item(row, 2)->data(Qt::UserRole).toString() + "|"
                          + page->allFilesTable->item(row, 3)->text();
            *chosen << page->allFilesTable->item(row, 1)->data(Qt::UserRole).toBool();
        }
        return int(QDialog::Accepted);
    };
}

// Holds the files one test works on. Declare it before the wizard: locals are destroyed in reverse
// order, so the folder then goes only after the wizard that read from it.
class TstFiles
{
public:
    // The file is closed, and with that written out, when the QFile goes out of scope, so the
    // wizard can read it as soon as the path is returned. The name may contain a folder, but that
    // folder must exist already, as finishClean() arranges with mkpath(). The path is returned
    // even when the file could not be opened.
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }
    // Removes itself with everything in it on destruction. Tests also ask it for paths that were
    // never written, to get a file that is certain to be missing.
    QTemporaryDir dir;
};

// The values line up under their names: the second column starts at character 9 and the third at
// character 14, counted from 1.
const QByteArray kFixedWidth = "DEPTH   GR   NAME\n1.0     10   a\n2.0     20   b\n";
// One line of names, one of units and six data rows. The unit line is kept apart from the data
// only when units are set to the second line, as toColumnPage() does; the row counts of 6 and the
// row numbers 0 to 5 in the tests depend on that.
const QByteArray kSemicolon = "DEPT;GR;NAME\nm;gapi;tx\n1;10;a\n2;20;b\n3;30;c\n4;40;d\n5;50;e\n6;60;f\n";

} // namespace

// Qt Test runs each private slot as a test of its own, once per row of the "_data" slot of the
// same name where there is one. SpsWizardPrompts takes the place of the user at file choices,
// questions and dialogs: a test sets files, answer and run before the click that needs them, then
// reads asked, warnings, questions and dialogs. The rest is done through the wizard's own widgets,
// and the reader shows the effect.
class TestSpsImportTextFileDlg : public QObject
{
    Q_OBJECT
    // The settings the code under test writes stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;


private slots:
    void created();
    void fileNames_data();
    void fileNames();
    void unreadableFirstFile();
    void lineRange_data();
    void lineRange();
    void grayLines();
    void loneCarriageReturns();
    void largeFilePage();
    void wideLinesScroll_data();
    void wideLinesScroll();
    void unitConfig();
    void unitLocation_data();
    void unitLocation();
    void charSeparators();
    void otherWithoutCharacter();
    void openQuoteOnTheSeparatorPage();
    void spaceBreaks_data();
    void spaceBreaks();
    void insertAddsColumnOnce();
    void backAndForth();
    void enterGoesOn();
    void enterInFieldCommitsIt_data();
    void enterInFieldCommitsIt();
    void columnPageLoadsColumn0();
    void columnPageLocked_data();
    void columnPageLocked();
    void columnEdits();
    void maskMenu();
    void lineRemoval();
    void columnRemovalMode();
    void advancedSettings_data();
    void advancedSettings();
    void nothingToImport();
    void confirmColumns_data();
    void confirmColumns();
    void finishClean_data();
    void finishClean();
    void finishSameStructure_data();
    void finishSameStructure();
    void finishTellsRowsWithoutDepth();
    void finishIndexOnlyWithoutSameStructure();
    void finishClearsRemovedRowsPerFile();
    void finishNamesFileWithoutRows();
    void finishCancelRestoresReader();
    void finishNothingChosen();
    void progressCancelRestoresReader();
    void destroyedWhileShown();
    void derivedWizardWithPageInFront();

private:
    // The result tells whether the page was reached and must be wrapped in QVERIFY by the caller:
    // a QVERIFY inside the helper would leave only the helper, and the test would go on from the
    // wrong page.
    bool toFixedWidthPage(TstWizard &wizard, SpsWizardPrompts &prompts, TstFiles &files);
    // Opens the files (the first is loaded) and goes on to the column page in character mode.
    bool toColumnPage(TstWizard &wizard, SpsWizardPrompts &prompts, const QStringList &files);
};

bool TestSpsImportTextFileDlg::toFixedWidthPage(TstWizard &wizard, SpsWizardPrompts &prompts, TstFiles &files)
{
    // The scripted choice has to be in place before the button is clicked, because the click asks
    // for the files at once. The column mode is set after opening, since the radio buttons for it
    // are disabled until a file is loaded.
    prompts.files = {files.write("f.txt", kFixedWidth)};
    wizard.openTextFileBtn->click();
    wizard.spaceRdb->setChecked(true);
    wizard.nextBtn->click();
    return wizard.currentPage == 1;
}

bool TestSpsImportTextFileDlg::toColumnPage(TstWizard &wizard, SpsWizardPrompts &prompts, const QStringList &files)
{
    prompts.files = files;
    wizard.openTextFileBtn->click();
    // Taking the units from the second line turns "m;gapi;tx" of kSemicolon into units. The first
    // column can then be recognised as numeric, and six data rows remain.
    wizard.unitSecondLineRdb->setChecked(true);
    wizard.nextBtn->click();
    // The second click leaves the character separator page. That page has the number 2 and the
    // column page 3; page 1 is for fixed width and is passed over in character mode.
    wizard.nextBtn->click();
    return wizard.currentPage == 3;
}

// The state before any file is chosen: there is nothing to go on with, so the buttons for moving
// and the controls that depend on a file are disabled or hidden, while the names in the first line
// are assumed from the start.
void TestSpsImportTextFileDlg::created()
{
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QCOMPARE(wizard.currentPage, 0);
    QCOMPARE(wizard.importTextFilePageStack->count(), 4);
    QVERIFY(!wizard.nextBtn->isEnabled());
    QVERIFY(!wizard.previousBtn->isEnabled());
    QVERIFY(!wizard.charRdb->isEnabled());
    QVERIFY(wizard.finishBtn->isHidden());
    QVERIFY(wizard.multipleFilesGrb->isHidden());
    QVERIFY(wizard.lineNumberLbl->isHidden());
    QVERIFY(wizard.firstLineAttrNamesChk->isChecked());
    QCOMPARE(wizard.textQualifierCmb->count(), 3);
    QCOMPARE(wizard.unitSLSeparatorsCmb->itemText(0), QString());
    QCOMPARE(wizard.dateTimeMaskTbt->menu()->title(), QString::fromUtf8("Máscaras"));
    QCOMPARE(wizard.dateTimeMaskTbt->menu()->actions().size(), 12);
    // Nothing chosen: nothing changes.
    QVERIFY(!wizard.openTextFiles(wizard.textFileNameLed));
    // The prompt records title, start folder and filter joined by bars. No files are scripted
    // here, which amounts to the user closing the file choice; openTextFiles() then returns false
    // and the wizard stays as it was.
    QCOMPARE(prompts.asked, QStringList(QStringLiteral("Abrir arquivo|/import/here|Arquivos de texto (*.csv *.txt);;"
                                                       "Outros (*.*)")));
    QVERIFY(!wizard.nextBtn->isEnabled());
}

void TestSpsImportTextFileDlg::fileNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("multiple");
    // "*" stands for the full path of the only file. It cannot be written here because the
    // temporary folder is made later, in the test itself. With several files the field shows the
    // bare names instead, joined by "; ".
    QTest::newRow("one") << QStringList{"a.txt"} << "*" << false;
    QTest::newRow("three") << QStringList{"a.txt", "b.txt", "c.txt"} << "a.txt; b.txt; c.txt" << true;
}

void TestSpsImportTextFileDlg::fileNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, shown);
    TstFiles files;
    SpsWizardPrompts prompts;
    for (const QString &name : names)
        prompts.files << files.write(name, kSemicolon);
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    QCOMPARE(wizard.textFileNameLed->text(), shown == "*" ? prompts.files.first() : shown);
    QTEST(wizard.multipleFilesGrb->isVisibleTo(&wizard), "multiple");
    // The first file is the one loaded and previewed; the list of further files starts after it,
    // with full paths even though the field shows names only.
    QCOMPARE(wizard.furtherFiles(), prompts.files.mid(1));
    QCOMPARE(tstShownText(wizard.textFileContentTed), QString::fromUtf8(kSemicolon));
    QCOMPARE(wizard.fileContentLabel->text(), QString::fromUtf8("Conteúdo do arquivo \"a.txt\" :"));
    QVERIFY(wizard.nextBtn->isEnabled());
    QVERIFY(wizard.lineNumberLbl->isVisibleTo(&wizard));
}

void TestSpsImportTextFileDlg::unreadableFirstFile()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    prompts.files = {files.write("a.txt", kSemicolon)};
    wizard.openTextFileBtn->click();
    // A readable file is loaded first so that there is something to lose: the failed second choice
    // must leave its text, columns and settings in the reader.
    const QString before = tstReaderState(wizard.reader);
    const QString missing = files.dir.filePath("missing.txt");
    // The missing file comes first and a readable one second. The choice fails as a whole: "b.txt"
    // neither takes the place of the first file nor stays behind as a further file.
    prompts.files = {missing, files.write("b.txt", kSemicolon)};
    wizard.openTextFileBtn->click();
    // The reader's reason follows the path.
    QCOMPARE(prompts.warnings, QStringList("Erro...|Falha ao ler arquivo:\n" + missing + "\n"
                                           + QString::fromUtf8("Não foi possível abrir o arquivo \"missing.txt\".")));
    QCOMPARE(tstReaderState(wizard.reader), before);
    QVERIFY(wizard.furtherFiles().isEmpty());
    QVERIFY(wizard.multipleFilesGrb->isHidden());
}

void TestSpsImportTextFileDlg::lineRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("passes");
    // A range of a single line is valid, since first and last are both included; only a first line
    // after the last is refused. Each row moves both boxes away from their starting values 1 and
    // 40, because a spin box set to the value it already has reports no change.
    QTest::newRow("7 to 7") << 7 << 7 << true;
    QTest::newRow("8 to 7") << 8 << 7 << false;
    QTest::newRow("2 to 39") << 2 << 39 << true;
}

void TestSpsImportTextFileDlg::lineRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, passes);
    QByteArray text;
    for (int i = 1; i <= 40; ++i)
        text += QByteArray::number(i) + ";" + QByteArray::number(i * 2) + "\n";
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("forty.txt", text)};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    QCOMPARE(wizard.firstLineSpn->minimum(), 1);
    QCOMPARE(wizard.firstLineSpn->maximum(), 40);
    QCOMPARE(wizard.lastLineSpn->maximum(), 40);
    QCOMPARE(wizard.firstLineSpn->value(), 1);
    QCOMPARE(wizard.lastLineSpn->value(), 40);
    // The boxes show 1 and 40 from the start, but they do not count yet: "not empty" is what is
    // chosen. Changing a number is what switches the choice to the numbers, as checked further
    // down.
    QVERIFY(wizard.firstLineNotEmptyRdb->isChecked());
    // The view counts lines from 0 and the label from 1, so setting 11 must read "12".
    wizard.textFileContentTed->setCurrentLine(11);
    QCOMPARE(wizard.lineNumberLbl->text(), QStringLiteral("<b>Linha corrente: 12</b>"));
    wizard.textFileContentTed->setCurrentLine(0);
    QCOMPARE(wizard.lineNumberLbl->text(), QStringLiteral("<b>Linha corrente: 1</b>"));
    wizard.firstLineSpn->setValue(first);
    wizard.lastLineSpn->setValue(last);
    QVERIFY(wizard.firstLineNumberRdb->isChecked());
    QVERIFY(wizard.lastLineNumberRdb->isChecked());
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage != 0, passes);
    QCOMPARE(prompts.warnings.isEmpty(), passes);
    if (!passes) {
        QCOMPARE(prompts.warnings.first(),
                 QString::fromUtf8("Erro...|A primeira linha a ser importada deve ser anterior à última linha."));
        // A refused range never reaches the reader, whose first line is still -1. An accepted one
        // is stored counted from 0: 7 to 7 on the page becomes 6 and 6.
        QCOMPARE(wizard.reader.firstLine(), -1);
    } else {
        QCOMPARE(wizard.reader.firstLine(), first - 1);
        QCOMPARE(wizard.reader.lastLine(), last - 1);
    }
}

void TestSpsImportTextFileDlg::grayLines()
{
    QByteArray text;
    for (int i = 1; i <= 10; ++i)
        text += QByteArray::number(i) + "\n";
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("ten.txt", text)};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    wizard.firstLineSpn->setValue(7);
    wizard.lastLineSpn->setValue(9);
    QCOMPARE(tstShades(wizard.textFileContentTed), QStringLiteral("ggggggwwwg"));
    wizard.firstLineNotEmptyRdb->setChecked(true);
    wizard.lastLineNotEmptyRdb->setChecked(true);
    QCOMPARE(tstShades(wizard.textFileContentTed), QStringLiteral("wwwwwwwwww"));
}

// A lone CR ends a line on the file page as it does for the reader: the line range chosen there
// takes the lines it shows.
void TestSpsImportTextFileDlg::loneCarriageReturns()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    // Two lone CRs, one CR LF and one LF: four lines. The CR LF must count as one line end, or an
    // empty fifth line would appear and the numbers on the page would no longer match those of the
    // reader.
    prompts.files = {files.write("cr.txt", "h1;h2\rl2;x\rl3;y\r\nl4;z\n")};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    QCOMPARE(wizard.textFileContentTed->lineCount(), 4);
    QCOMPARE(wizard.lastLineSpn->maximum(), 4);
    QCOMPARE(tstShownText(wizard.textFileContentTed), QStringLiteral("h1;h2\nl2;x\nl3;y\nl4;z\n"));
    wizard.firstLineAttrNamesChk->setChecked(false);
    wizard.firstLineSpn->setValue(2);
    wizard.lastLineSpn->setValue(4);
    QCOMPARE(tstShades(wizard.textFileContentTed), QStringLiteral("gwww"));
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 2);
    QStringList rows;
    for (int row = 0; row < wizard.reader.rowCount(); ++row)
        rows << wizard.reader.row(row).join(QLatin1Char('|'));
    QCOMPARE(rows, (QStringList{"l2|x", "l3|y", "l4|z"}));
}

// A file of many lines: the page holds every line, shows the ones in view, and follows the
// current line to the end; clicks and keys move it.
void TestSpsImportTextFileDlg::largeFilePage()
{
    // Enough lines that a view holding a widget or text block for each would be slow; the checks
    // on visibleLineCount() below show that just a window of them is in view.
    const int lines = 300000;
    QByteArray text;
    // Reserving keeps the array from growing again and again in the loop. A line takes at most 21
    // bytes, ten for the number, two for the remainder, five for "poço" with its two-byte letter
    // and four for separators, TAB and line feed, so 24 a line is enough.
    text.reserve(lines * 24);
    for (int i = 1; i <= lines; ++i)
        text += QByteArray::number(1000.0 + i * 0.1524, 'f', 4) + ";\t" + QByteArray::number(i % 97) + ";poço\n";
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("big.txt", text)};
    TstWizard wizard;
    wizard.resize(900, 700);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard, 60000));
    wizard.openTextFileBtn->click();
    SpsFileTextView *view = wizard.textFileContentTed;
    QCOMPARE(view->lineCount(), lines);
    QCOMPARE(wizard.lastLineSpn->maximum(), lines);
    // The last line is worked out from the same formula as the file: 1000 + 300000 * 0.1524 is
    // 46720.0000, and 300000 % 97 is 76.
    QCOMPARE(view->lineText(lines - 1), QString::fromUtf8("%1;\t%2;poço").arg(1000.0 + lines * 0.1524, 0, 'f', 4)
                                            .arg(lines % 97));
    // The page shows a window of the file, not all of it.
    QVERIFY(view->visibleLineCount() > 3);
    QVERIFY(view->visibleLineCount() < 1000);
    QCOMPARE(view->firstVisibleLine(), 0);
    wizard.firstLineSpn->setValue(lines - 1);
    QCOMPARE(view->lineShade(lines - 3), QColor(Qt::lightGray));
    QCOMPARE(view->lineShade(lines - 2), QColor(Qt::white));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->currentLine(), lines - 1);
    QVERIFY(view->firstVisibleLine() <= lines - 1);
    // The current line must be inside the window as well: its first line plus the number of lines
    // shown has to reach the total, otherwise the view moved the current line without scrolling to
    // it.
    QVERIFY(view->firstVisibleLine() + view->visibleLineCount() >= lines);
    QCOMPARE(wizard.lineNumberLbl->text(), QStringLiteral("<b>Linha corrente: %1</b>").arg(lines));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(wizard.lineNumberLbl->text(), QStringLiteral("<b>Linha corrente: 3</b>"));
    const int height = view->fontMetrics().lineSpacing();
    // Four and a half line heights down is the middle of the fifth line, index 4, so rounding of
    // the line height cannot push the click onto a neighbour.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 4 * height + height / 2));
    QCOMPARE(view->currentLine(), 4);
    QCOMPARE(wizard.lineNumberLbl->text(), QStringLiteral("<b>Linha corrente: 5</b>"));
    // Nothing is selected, so Ctrl+C has to take the current line, complete and without a line
    // end.
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), view->lineText(4));
    // Painted at the end of the file and back: nothing to read past the last line.
    view->setCurrentLine(lines - 1);
    // grab() renders the viewport at once, so the painting code really runs with the last line
    // current instead of waiting for a paint event that may not come.
    QVERIFY(!view->viewport()->grab().isNull());
}

void TestSpsImportTextFileDlg::wideLinesScroll_data()
{
    QTest::addColumn<QByteArray>("text");
    // The columns of the widest line as painted, TABs to stops of 8.
    QTest::addColumn<int>("columns");
    // Each "1" takes one column and its TAB runs on to the next multiple of 8, so every pair is 8
    // columns wide: 300 * 8 = 2400.
    QTest::newRow("300 TAB-separated fields") << QByteArray("a\tb\n") + QByteArray("1\t").repeated(300) + "\nc\n" << 2400;
    // "poço" takes four columns and the TAB fills up to 8, giving 800 for the first line. In bytes
    // that line has 600, fewer than the 700 of the second, so picking the widest line by its bytes
    // would choose the wrong one.
    QTest::newRow("TABs after a non-ASCII name")
        << QByteArray("po\xc3\xa7o\t").repeated(100) + "\n" + QByteArray("x").repeated(700) << 800;
    // The reverse case: the first line has 1400 bytes but only 700 columns, and the second is
    // wider with 900 of each.
    QTest::newRow("two-byte characters") << QByteArray("\xc3\xa7").repeated(700) + "\n" + QByteArray("y").repeated(900)
                                         << 900;
    // 5000 TABs would reach column 40000, but a line is painted only up to column 4096, and the
    // bar must stop there too.
    QTest::newRow("wider than what is painted") << QByteArray("\t").repeated(5000) << 4096;
    // The first TAB goes to column 8 and its "1" ends at 9, the next TAB goes to 16 and so on; the
    // hundredth ends at 800 + 1 = 801. The widest line is also the last and has no line feed, so
    // it would be missed by code that measures a line only on meeting its end.
    QTest::newRow("the last line, without a line feed") << QByteArray("a\n") + QByteArray("\t1").repeated(100) << 801;
}

// The horizontal scroll bar reaches the end of the widest line as painted, and no further.
void TestSpsImportTextFileDlg::wideLinesScroll()
{
    QFETCH(QByteArray, text);
    QFETCH(int, columns);
    SpsFileTextView view;
    view.resize(600, 300);
    view.show();
    view.setText(text);
    const QScrollBar *bar = view.horizontalScrollBar();
    // A scroll bar's maximum is the last start position, so adding the page step gives the full
    // width it covers. That is the widest line plus one column.
    QCOMPARE(bar->maximum() + bar->pageStep(), columns + 1);
    // Makes sure the line really is wider than the view. If everything fitted there would be
    // nothing to scroll, and the check above would say little.
    QVERIFY(bar->pageStep() < columns);
}

void TestSpsImportTextFileDlg::unitConfig()
{
    TstWizard wizard;
    // No file is opened, as the rules between these controls do not depend on one. The units are
    // looked for in or after the line of names, so turning the names off must drop this choice and
    // disable both unit locations.
    wizard.unitSecondLineRdb->setChecked(true);
    wizard.firstLineAttrNamesChk->setChecked(false);
    QVERIFY(wizard.unitUndefinedRdb->isChecked());
    QVERIFY(!wizard.unitFirstLineRdb->isEnabled());
    QVERIFY(!wizard.unitSecondLineRdb->isEnabled());
    QVERIFY(!wizard.unitFLSeparatorsCmb->isEnabled());
    QVERIFY(!wizard.unitSLSeparatorsCmb->isEnabled());
    wizard.firstLineAttrNamesChk->setChecked(true);
    QVERIFY(wizard.unitSecondLineRdb->isEnabled());
    QVERIFY(wizard.unitSLSeparatorsCmb->isEnabled());
    // Turning the names on again enables the unit controls but does not bring back the earlier
    // choice; the user has to make it anew.
    QVERIFY(wizard.unitUndefinedRdb->isChecked());
}

void TestSpsImportTextFileDlg::unitLocation_data()
{
    // The radio column says which button to press and location what the reader must then hold.
    // Both use the same numbers: 0 undefined, 1 first line, 2 second line.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("unit");
    QTest::newRow("second line, none") << QByteArray("D;G\nm;api\n1;2\n3;4\n5;6\n") << 2 << "" << 2 << "m";
    // The delimiters belong to the file's notation, not to the unit: "[m]" with "[ ]" chosen and
    // "D (m)" with "( )" must both end up as "m".
    QTest::newRow("second line, brackets") << QByteArray("D;G\n[m];[api]\n1;2\n3;4\n5;6\n") << 2 << "[ ]" << 2 << "m";
    QTest::newRow("first line, parentheses") << QByteArray("D (m);G (api)\n1;2\n3;4\n5;6\n") << 1 << "( )" << 1 << "m";
    QTest::newRow("undefined") << QByteArray("D;G\n1;2\n3;4\n5;6\n") << 0 << "" << 0 << "";
}

void TestSpsImportTextFileDlg::unitLocation()
{
    QFETCH(QByteArray, text);
    QFETCH(int, radio);
    QFETCH(QString, delimiters);
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("u.txt", text)};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    if (radio == 1) {
        wizard.unitFirstLineRdb->setChecked(true);
        wizard.unitFLSeparatorsCmb->setCurrentText(delimiters);
    } else if (radio == 2) {
        wizard.unitSecondLineRdb->setChecked(true);
        wizard.unitSLSeparatorsCmb->setCurrentIndex(wizard.unitSLSeparatorsCmb->findText(delimiters));
    }
    wizard.nextBtn->click();
    QTEST(wizard.reader.unitLocation(), "location");
    QCOMPARE(wizard.currentPage, 2);
    // Checked apart because first() on an empty list is not allowed and would abort the whole run
    // instead of failing this one test.
    QVERIFY(!wizard.reader.fieldMetadata().isEmpty());
    QTEST(wizard.reader.fieldMetadata().first().unit, "unit");
}

void TestSpsImportTextFileDlg::charSeparators()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("s.csv", kSemicolon)};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    // No separator was chosen by hand. On entering the page the wizard proposes the one it finds
    // in the text, here the semicolon, and the preview shows three columns straight away.
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 2);
    QCOMPARE(wizard.importTextFilePageStack->currentIndex(), 2);
    QVERIFY(wizard.semicolonChk->isChecked());
    QVERIFY(!wizard.commaChk->isChecked());
    QCOMPARE(wizard.charSeparatorPreviewTable->model()->columnCount(), 3);
    // The tester stays connected to the model for the rest of the test and reports a failure if
    // the model breaks the rules of Qt's item models during the changes that follow.
    QAbstractItemModelTester tester(wizard.charSeparatorPreviewTable->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(wizard.charSeparatorPreviewTable->model(), &QAbstractItemModel::modelReset);
    wizard.semicolonChk->setChecked(false);
    // One change of a check box must rebuild the preview exactly once. With no separator left,
    // each line is a single column.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(wizard.charSeparatorPreviewTable->model()->columnCount(), 1);
    QVERIFY(wizard.reader.charSeparators().isEmpty());
    wizard.otherChk->setChecked(true);
    // The keys are sent one by one, as typed. The field holds a single character, so the comma
    // after the semicolon is refused and only the semicolon reaches the reader.
    QTest::keyClicks(wizard.otherLed, ";,");
    QCOMPARE(wizard.otherLed->text(), QStringLiteral(";"));
    QCOMPARE(wizard.reader.charSeparators(), QList<QChar>{QChar(u';')});
    QCOMPARE(wizard.charSeparatorPreviewTable->model()->columnCount(), 3);
    wizard.textQualifierCmb->setCurrentIndex(2);
    QCOMPARE(wizard.reader.textQualifier(), QChar(u'"'));
    wizard.groupCharSeparatorsChk->setChecked(true);
    QVERIFY(wizard.reader.mergeSeparators());
    // Back to the file page and on again: the separators are proposed anew.
    wizard.previousBtn->click();
    QCOMPARE(wizard.currentPage, 0);
    QVERIFY(!wizard.previousBtn->isEnabled());
    // Unlike the fixed-width list in insertAddsColumnOnce(), the choices made here are not kept:
    // the file page may have changed in the meantime, so the semicolon found in the text replaces
    // the one given as "other".
    wizard.nextBtn->click();
    QVERIFY(wizard.semicolonChk->isChecked());
    QVERIFY(!wizard.otherChk->isChecked());
    QVERIFY(wizard.otherLed->text().isEmpty());
}

// A quote that never closes leaves the preview empty and says why; without the qualifier the
// lines read again.
void TestSpsImportTextFileDlg::openQuoteOnTheSeparatorPage()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("q.txt", "a;b\n1;\"x\n2;y\n3;z\n")};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 2);
    QCOMPARE(wizard.textQualifierCmb->currentData().toChar(), QChar(u'"'));
    QCOMPARE(prompts.warnings, QStringList(QString::fromUtf8("Erro...|O texto entre aspas aberto na linha 2 do arquivo "
                                                             "\"q.txt\" não foi fechado em até 1000 linhas.")));
    // The page is still entered although no row could be read, because the qualifier that causes
    // the trouble is changed on this very page.
    QCOMPARE(wizard.reader.rowCount(), 0);
    wizard.textQualifierCmb->setCurrentIndex(0);
    // Without a qualifier the quote is an ordinary character. The line of names is not counted,
    // which leaves three rows, and the successful reading must not add a second warning.
    QCOMPARE(wizard.reader.rowCount(), 3);
    QCOMPARE(prompts.warnings.size(), 1);
}

void TestSpsImportTextFileDlg::otherWithoutCharacter()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.files = {files.write("s.csv", kSemicolon)};
    TstWizard wizard;
    wizard.openTextFileBtn->click();
    wizard.nextBtn->click();
    wizard.semicolonChk->setChecked(false);
    // With "other" ticked and nothing typed there is no character to split at. The list must stay
    // empty rather than take in a null character, which would count as a separator.
    wizard.otherChk->setChecked(true);
    QVERIFY(wizard.reader.charSeparators().isEmpty());
}

void TestSpsImportTextFileDlg::spaceBreaks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QList<int>>("breaks");
    // Columns are typed counted from 1 and stored counted from 0: "5,12" becomes 4 and 11.
    QTest::newRow("5 and 12") << "5,12" << "5,12" << QList<int>{4, 11};
    // 0 would become -1, which is no position in a line, so it gives no break; the text in the
    // field is left as typed.
    QTest::newRow("0 gives none") << "0" << "0" << QList<int>{};
    // The field drops the letters and keeps digits and commas: "3a,b" is left as "3,". The empty
    // part after the comma gives no break, so only column 3, stored as 2, remains.
    QTest::newRow("letters refused") << "3a,b" << "3," << QList<int>{2};
}

void TestSpsImportTextFileDlg::spaceBreaks()
{
    QFETCH(QString, typed);
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toFixedWidthPage(wizard, prompts, files));
    QCOMPARE(wizard.selectedContentTed->toPlainText(), QString::fromLatin1(kFixedWidth));
    // Typed with keys instead of setText() so that the field can refuse characters as it does for
    // a user. The breaks are compared without Enter or a change of focus, so the reader has to
    // follow the text while it is being typed.
    QTest::keyClicks(wizard.spaceSeparatorsLed, typed);
    QTEST(wizard.spaceSeparatorsLed->text(), "kept");
    QTEST(wizard.reader.columnBreaks(), "breaks");
    // The preview stays a sound model while the breaks change.
    QAbstractItemModelTester tester(wizard.spaceSeparatorPreviewTable->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTest::keyClicks(wizard.spaceSeparatorsLed, "9");
    // An emptied list means no breaks, and the whole line becomes a single column again.
    wizard.spaceSeparatorsLed->clear();
    QCOMPARE(wizard.spaceSeparatorPreviewTable->model()->columnCount(), 1);
}

void TestSpsImportTextFileDlg::insertAddsColumnOnce()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toFixedWidthPage(wizard, prompts, files));
    QTextCursor cursor = wizard.selectedContentTed->textCursor();
    // textCursor() returns a copy, so moving it has no effect until setTextCursor() hands it back.
    // Position 4 is in the first line, where the position in the text is also the position in the
    // line, and is shown as column 5.
    cursor.setPosition(4);
    wizard.selectedContentTed->setTextCursor(cursor);
    QCOMPARE(wizard.currentColumn, 5);
    QCOMPARE(wizard.columnNumberLbl->text(), QStringLiteral("<b>Coluna corrente: 5</b>"));
    wizard.addCurrentSpaceSeparatorBtn->click();
    // The second click at the same place must change nothing, or the list would read "5,5" and
    // hold a break twice.
    wizard.addCurrentSpaceSeparatorBtn->click();
    QCOMPARE(wizard.spaceSeparatorsLed->text(), QStringLiteral("5"));
    cursor.setPosition(9);
    wizard.selectedContentTed->setTextCursor(cursor);
    wizard.addCurrentSpaceSeparatorBtn->click();
    QCOMPARE(wizard.spaceSeparatorsLed->text(), QStringLiteral("5,10"));
    QCOMPARE(wizard.reader.columnBreaks(), QList<int>({4, 9}));
    // Back and on again in fixed-width mode: the list stays.
    wizard.previousBtn->click();
    wizard.nextBtn->click();
    // Going back and on in the same mode keeps the typed list, and the reader is given the same
    // breaks again.
    QCOMPARE(wizard.spaceSeparatorsLed->text(), QStringLiteral("5,10"));
    QCOMPARE(wizard.reader.columnBreaks(), QList<int>({4, 9}));
}

void TestSpsImportTextFileDlg::backAndForth()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    QVERIFY(wizard.finishBtn->isVisibleTo(&wizard));
    QVERIFY(!wizard.nextBtn->isEnabled());
    // Two kinds of edit are made before going back, a removed row and a new name, since both
    // belong to the last reading and both must go when the file is read again.
    wizard.reader.setRowRemoved(1, true);
    wizard.columnNameLed->setText(QStringLiteral("renamed"));
    // setText() does not emit editingFinished(), which is what commits the field, so the test
    // emits it in place of the Enter or loss of focus a user would cause.
    emit wizard.columnNameLed->editingFinished();
    QCOMPARE(wizard.reader.fieldMetadata().first().name, QStringLiteral("renamed"));
    wizard.previousBtn->click();
    QCOMPARE(wizard.currentPage, 2);
    // The finish button belongs to the column page alone; left visible, it would let the user
    // finish before the columns were set.
    QVERIFY(wizard.finishBtn->isHidden());
    // Reading again discards the column edits.
    QCOMPARE(wizard.reader.fieldMetadata().first().name, QStringLiteral("DEPT"));
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 3);
    // Row 1 is part of the data again, and the column type has been found anew from the values:
    // "GR" is numeric.
    QVERIFY(!wizard.reader.isRowRemoved(1));
    QCOMPARE(wizard.reader.fieldMetadata().at(1).type, int(SpsFieldNumber));
}

// Through the pages with "Próximo >" clicked, then Enter on the last page: "Concluir", never
// "Cancelar" (which the disabled "Próximo >" hands the focus to).
void TestSpsImportTextFileDlg::enterGoesOn()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    prompts.files = {files.write("s.csv", kSemicolon)};
    wizard.openTextFileBtn->click();
    wizard.unitSecondLineRdb->setChecked(true);
    QVERIFY(wizard.nextBtn->isDefault());
    QVERIFY(!wizard.cancelBtn->autoDefault());
    // click() does not move the focus as a real mouse click would, so the button is given it
    // first. Only then does it hold the focus when the last page disables it, which is the moment
    // Qt passes the focus on to another widget.
    for (int page : {2, 3}) {
        wizard.nextBtn->setFocus(Qt::MouseFocusReason);
        wizard.nextBtn->click();
        QCOMPARE(wizard.currentPage, page);
    }
    QVERIFY(wizard.finishBtn->isDefault());
    QWidget *focus = wizard.focusWidget();
    QVERIFY(focus);
    QVERIFY(focus != wizard.cancelBtn);
    QSignalSpy finished(wizard.finishBtn, &QAbstractButton::clicked);
    QSignalSpy cancelled(wizard.cancelBtn, &QAbstractButton::clicked);
    // Return is sent to whichever widget has the focus now. If that widget does not use the key,
    // the dialog clicks its default button, so the spies show which button that was.
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(cancelled.count(), 0);
    QCOMPARE(finished.count(), 1);
    // Back on the file page "Próximo >" is the default again.
    wizard.previousBtn->click();
    wizard.previousBtn->click();
    QCOMPARE(wizard.currentPage, 0);
    QVERIFY(wizard.nextBtn->isDefault());
}

void TestSpsImportTextFileDlg::enterInFieldCommitsIt_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("unit") << QStringLiteral("unit");
    QTest::newRow("column name") << QStringLiteral("name");
    QTest::newRow("first line") << QStringLiteral("firstLine");
}

// Enter in a field of the column page takes what was typed and leaves the wizard on its page:
// "Concluir" stays the default for Enter elsewhere, never for a field's.
void TestSpsImportTextFileDlg::enterInFieldCommitsIt()
{
    QFETCH(QString, field);
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    const int page = wizard.currentPage;
    QVERIFY(wizard.finishBtn->isDefault());
    QSignalSpy finished(wizard.finishBtn, &QAbstractButton::clicked);
    QWidget *focus = nullptr;
    if (field == QLatin1String("unit")) {
        // setEditText() and setText() only place the text and commit nothing. What the reader
        // holds at the end can therefore come only from the Return key sent below.
        wizard.unitCmb->setEditText(QStringLiteral("ft"));
        focus = wizard.unitCmb->lineEdit();
    } else if (field == QLatin1String("name")) {
        wizard.columnNameLed->setText(QStringLiteral("PROF"));
        focus = wizard.columnNameLed;
    } else {
        // Nothing is typed for this row and the reader is not compared at the end; it checks only
        // that Return in a spin box neither finishes nor changes the page.
        focus = wizard.firstLineSpn;
    }
    focus->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(wizard.currentPage, page);
    QVERIFY(wizard.isVisible());
    if (field == QLatin1String("unit"))
        QCOMPARE(wizard.reader.fieldMetadata().first().unit, QStringLiteral("ft"));
    else if (field == QLatin1String("name"))
        QCOMPARE(wizard.reader.fieldMetadata().first().name, QStringLiteral("PROF"));
}

void TestSpsImportTextFileDlg::columnPageLoadsColumn0()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    QCOMPARE(wizard.columnNameLed->text(), QStringLiteral("DEPT"));
    QCOMPARE(wizard.unitCmb->currentText(), QStringLiteral("m"));
    QVERIFY(wizard.numberTypeRdb->isChecked());
    QCOMPARE(wizard.finalPreviewTable->currentIndex().column(), 0);
    QVERIFY(wizard.columnConfigGrb->isVisibleTo(&wizard));
    QVERIFY(wizard.initRowSelectionBtn->isVisibleTo(&wizard));
    QVERIFY(wizard.initColumnSelectionBtn->isVisibleTo(&wizard));
    QVERIFY(wizard.removeLinesBtn->isHidden());
    // Loading column 2 sends no edit: the reader stays as it was.
    const QString before = tstReaderState(wizard.reader);
    // Filling the editors sets many widgets, and each could be taken for an edit by the user. The
    // reader's state must be the same before and after, or just looking at a column would change
    // it.
    wizard.finalPreviewTable->setCurrentIndex(wizard.finalPreviewModel->index(0, 2));
    QCOMPARE(wizard.columnNameLed->text(), QStringLiteral("NAME"));
    QVERIFY(wizard.textTypeRdb->isChecked());
    QCOMPARE(tstReaderState(wizard.reader), before);
    // Moving within a column reloads nothing.
    wizard.columnNameLed->setText(QStringLiteral("typed"));
    // The name was typed but not committed. Moving to another row of the same column must not load
    // the column again, as that would throw the typed text away.
    wizard.finalPreviewTable->setCurrentIndex(wizard.finalPreviewModel->index(3, 2));
    QCOMPARE(wizard.columnNameLed->text(), QStringLiteral("typed"));
}

void TestSpsImportTextFileDlg::columnPageLocked_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("locked");
    QTest::newRow("one file") << 1 << false << false;
    QTest::newRow("two files, same structure") << 2 << true << false;
    // The column settings are locked only for several files that do not share a structure: what is
    // set on the first file's columns would then not fit the others.
    QTest::newRow("two files, own structures") << 2 << false << true;
}

void TestSpsImportTextFileDlg::columnPageLocked()
{
    QFETCH(int, fileCount);
    QFETCH(bool, same);
    QFETCH(bool, locked);
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QStringList paths;
    for (int i = 0; i < fileCount; ++i)
        paths << files.write(QStringLiteral("f%1.csv").arg(i), kSemicolon);
    prompts.files = paths;
    wizard.openTextFileBtn->click();
    // Opening and paging are written out here instead of using toColumnPage(), because the box
    // must be set after the files are opened and before the column page is entered.
    wizard.sameColumnStructureChk->setChecked(same);
    wizard.unitSecondLineRdb->setChecked(true);
    wizard.nextBtn->click();
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 3);
    // The casts give all entries of the list one type, QWidget pointer; without them the compiler
    // could not work out the type of the braced list.
    for (QWidget *w : {static_cast<QWidget *>(wizard.ignoreColumnChk), static_cast<QWidget *>(wizard.columnNameLed),
                       static_cast<QWidget *>(wizard.unitCmb), static_cast<QWidget *>(wizard.textTypeRdb),
                       static_cast<QWidget *>(wizard.numberTypeRdb), static_cast<QWidget *>(wizard.dateTimeTypeRdb),
                       static_cast<QWidget *>(wizard.dateTimeMaskLed), static_cast<QWidget *>(wizard.dateTimeMaskTbt),
                       static_cast<QWidget *>(wizard.initColumnSelectionBtn)})
        QCOMPARE(w->isEnabled(), !locked);
    QCOMPARE(wizard.initColumnSelectionBtn->isVisibleTo(&wizard), !locked);
    // Index, advanced settings and line removal stay open even when the rest is locked. The index
    // and the separators do pass on to files with their own structure, as
    // finishIndexOnlyWithoutSameStructure() shows.
    QVERIFY(wizard.columnIsIndexChk->isEnabled());
    QVERIFY(wizard.advancedConfigsBtn->isEnabled());
    QVERIFY(wizard.initRowSelectionBtn->isEnabled());
    wizard.finalPreviewTable->setCurrentIndex(wizard.finalPreviewModel->index(0, 1));
    // Marking the index must reach the reader and also show in the table, where the column's
    // header gets an icon.
    wizard.columnIsIndexChk->setChecked(true);
    QVERIFY(wizard.reader.fieldMetadata().at(1).isIndex);
    QVERIFY(!wizard.finalPreviewModel->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
}

void TestSpsImportTextFileDlg::columnEdits()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    QSignalSpy header(wizard.finalPreviewModel, &QAbstractItemModel::headerDataChanged);
    // The spaces around the name are cut off before it is stored, and the unit further down is
    // treated alike. The header joins both as "DEPTH", a line break and " (m)".
    wizard.columnNameLed->setText(QStringLiteral("  DEPTH  "));
    emit wizard.columnNameLed->editingFinished();
    QCOMPARE(wizard.reader.fieldMetadata().first().name, QStringLiteral("DEPTH"));
    QCOMPARE(wizard.finalPreviewModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DEPTH\n (m)"));
    QCOMPARE(header.size(), 1);
    QCOMPARE(header.first().at(1).toInt(), 0);
    // The signal names the first and last column it covers. It spans all three, 0 to 2, although
    // only column 0 was edited.
    QCOMPARE(header.first().at(2).toInt(), 2);
    wizard.unitCmb->setEditText(QStringLiteral(" ft "));
    emit wizard.unitCmb->lineEdit()->editingFinished();
    QCOMPARE(wizard.reader.fieldMetadata().first().unit, QStringLiteral("ft"));
    // click() is used because it emits clicked() as a user's click does; setChecked() would emit
    // only toggled().
    wizard.textTypeRdb->click();
    QCOMPARE(wizard.reader.fieldMetadata().first().type, int(SpsFieldText));
    wizard.dateTimeTypeRdb->click();
    QCOMPARE(wizard.reader.fieldMetadata().first().type, int(SpsFieldDateTime));
    // Two signals in all by now: the unit and the two changes of type have given just one between
    // them since the name was committed.
    QCOMPARE(header.size(), 2);
    wizard.ignoreColumnChk->setChecked(true);
    QVERIFY(wizard.reader.isFieldIgnored(0));
    wizard.ignoreColumnChk->setChecked(false);
    QVERIFY(!wizard.reader.isFieldIgnored(0));
    wizard.columnIsIndexChk->setChecked(true);
    QVERIFY(wizard.reader.fieldMetadata().first().isIndex);
    wizard.columnIsIndexChk->setChecked(false);
    QVERIFY(!wizard.reader.fieldMetadata().first().isIndex);
}

void TestSpsImportTextFileDlg::maskMenu()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    wizard.dateTimeTypeRdb->click();
    QMenu *menu = wizard.dateTimeMaskTbt->menu();
    // The menu entries are picked by position: 1 is "dd", 3 is "MM" and 11 is "ss". A change to
    // the order of the menu has to be followed here.
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.at(0)->text(), QString::fromUtf8("d    - dia sem zero à esquerda (1 a 31)"));
    QCOMPARE(actions.at(5)->text(), QString::fromUtf8("yyyy - ano com quatro dígitos"));
    actions.at(1)->trigger();
    wizard.dateTimeMaskLed->setText(wizard.dateTimeMaskLed->text() + "/");
    actions.at(3)->trigger();
    QCOMPARE(wizard.dateTimeMaskLed->text(), QStringLiteral("dd/MM"));
    // Building up the mask from the menu only fills the field. The reader gets nothing until
    // editing is finished, so a half-built mask never takes effect.
    QVERIFY(wizard.reader.fieldMetadata().first().dateTimeMask.isEmpty());
    emit wizard.dateTimeMaskLed->editingFinished();
    QCOMPARE(wizard.reader.fieldMetadata().first().dateTimeMask, QStringLiteral("dd/MM"));
    wizard.dateTimeMaskLed->clear();
    actions.at(1)->trigger();
    actions.at(3)->trigger();
    // Each entry adds its code at the end of what is there and no separator of its own; the "/"
    // above came from the test.
    QCOMPARE(wizard.dateTimeMaskLed->text(), QStringLiteral("ddMM"));
    actions.at(11)->trigger();
    QCOMPARE(wizard.dateTimeMaskLed->text(), QStringLiteral("ddMMss"));
}

void TestSpsImportTextFileDlg::lineRemoval()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    QAbstractItemModelTester tester(wizard.finalPreviewModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    wizard.initRowSelectionBtn->click();
    QVERIFY(wizard.removeLinesBtn->isVisibleTo(&wizard));
    QVERIFY(wizard.finishRowSelectionBtn->isVisibleTo(&wizard));
    QVERIFY(!wizard.columnConfigGrb->isVisibleTo(&wizard));
    QVERIFY(!wizard.initColumnSelectionBtn->isVisibleTo(&wizard));
    QCOMPARE(wizard.finalPreviewTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QItemSelectionModel *selection = wizard.finalPreviewTable->selectionModel();
    // Selects rows 2 to 4 over all three columns, replacing any earlier selection. It is called
    // before every button so that no step relies on the selection the one before it left.
    const auto select = [&]() {
        selection->select(QItemSelection(wizard.finalPreviewModel->index(2, 0), wizard.finalPreviewModel->index(4, 2)),
                          QItemSelectionModel::ClearAndSelect);
    };
    select();
    wizard.removeLinesBtn->click();
    QList<bool> removed;
    for (int row = 0; row < wizard.reader.rowCount(); ++row)
        removed << wizard.reader.isRowRemoved(row);
    // Removing only marks the rows: the reader still has all six, and the marked ones are painted
    // in their own colour so that they can be found and brought back.
    QCOMPARE(removed, QList<bool>({false, false, true, true, true, false}));
    QCOMPARE(wizard.finalPreviewModel->data(wizard.finalPreviewModel->index(3, 1), Qt::BackgroundRole)
                 .value<QBrush>()
                 .color(),
             QColor(255, 150, 100));
    select();
    // Takes back the removal of the selected rows. All three were selected, so no row may still be
    // marked.
    wizard.cancelRemoveLinesBtn->click();
    for (int row = 0; row < wizard.reader.rowCount(); ++row)
        QVERIFY(!wizard.reader.isRowRemoved(row));
    select();
    wizard.removeLinesBtn->click();
    // Leaving the mode closes the selection but keeps the removals; the current cell goes back to
    // the top left so that the column editors have a column to show.
    wizard.finishRowSelectionBtn->click();
    QVERIFY(wizard.columnConfigGrb->isVisibleTo(&wizard));
    QVERIFY(wizard.removeLinesBtn->isHidden());
    QCOMPARE(wizard.finalPreviewTable->currentIndex(), wizard.finalPreviewModel->index(0, 0));
    QVERIFY(wizard.reader.isRowRemoved(3));
    // Leaving and coming back forgets the removed lines.
    wizard.previousBtn->click();
    wizard.nextBtn->click();
    QVERIFY(!wizard.reader.isRowRemoved(3));
}

void TestSpsImportTextFileDlg::columnRemovalMode()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    wizard.initColumnSelectionBtn->click();
    QVERIFY(wizard.removeColumnsBtn->isVisibleTo(&wizard));
    QVERIFY(!wizard.initRowSelectionBtn->isVisibleTo(&wizard));
    QVERIFY(!wizard.columnTypeGrb->isVisibleTo(&wizard));
    // Several columns can be selected only while this mode is on. Outside it the table allows a
    // single cell, because the editors beside it show one column at a time.
    QCOMPARE(wizard.finalPreviewTable->selectionMode(), QAbstractItemView::ExtendedSelection);
    QItemSelectionModel *selection = wizard.finalPreviewTable->selectionModel();
    selection->select(QItemSelection(wizard.finalPreviewModel->index(0, 1), wizard.finalPreviewModel->index(5, 2)),
                      QItemSelectionModel::ClearAndSelect);
    // Removing a column sets the same ignored mark as the check box in columnEdits(). Columns 1
    // and 2 are marked, column 0 is outside the selection.
    wizard.removeColumnsBtn->click();
    QVERIFY(!wizard.reader.isFieldIgnored(0));
    QVERIFY(wizard.reader.isFieldIgnored(1));
    QVERIFY(wizard.reader.isFieldIgnored(2));
    // Only column 2 is selected this time, so the removal is taken back for that column.
    selection->select(QItemSelection(wizard.finalPreviewModel->index(0, 2), wizard.finalPreviewModel->index(5, 2)),
                      QItemSelectionModel::ClearAndSelect);
    wizard.cancelRemoveColumnsBtn->click();
    QVERIFY(!wizard.reader.isFieldIgnored(2));
    wizard.finishColumnSelectionBtn->click();
    QVERIFY(wizard.columnTypeGrb->isVisibleTo(&wizard));
    QVERIFY(wizard.initColumnSelectionBtn->isVisibleTo(&wizard));
    QCOMPARE(wizard.finalPreviewTable->selectionMode(), QAbstractItemView::SingleSelection);
}

void TestSpsImportTextFileDlg::advancedSettings_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestSpsImportTextFileDlg::advancedSettings()
{
    QFETCH(bool, accept);
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    QString shown;
    // Stands in for the user in the settings dialog: it notes the null value shown on opening,
    // changes every field it needs and then returns the row's answer as the dialog's result.
    prompts.run = [&](QDialog *dialog) {
        auto *settings = qobject_cast<SpsImportFileAdConfigsDlg *>(dialog);
        if (!settings)
            return int(QDialog::Rejected);
        shown = settings->numberNullValueLed->text();
        settings->decimalPointCmb->setCurrentIndex(1);
        settings->compositeIndexChk->setChecked(true);
        settings->compositeIndexLed->setText(QStringLiteral("/"));
        settings->swapIndexChk->setChecked(true);
        settings->textNullValueLed->setText(QStringLiteral("nd"));
        settings->numberNullValueLed->setText(QStringLiteral("-1"));
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    };
    const QString before = tstReaderState(wizard.reader);
    wizard.advancedConfigsBtn->click();
    QCOMPARE(prompts.dialogs, 1);
    QCOMPARE(shown, QStringLiteral("-999.2500"));
    // The fields were changed in this case too, so an unchanged reader shows that the dialog's
    // values are taken over only when it is accepted.
    if (!accept) {
        QCOMPARE(tstReaderState(wizard.reader), before);
        return;
    }
    QCOMPARE(wizard.reader.decimalSeparator(), QChar(u','));
    QCOMPARE(wizard.reader.indexSeparator(), QChar(u'/'));
    QVERIFY(wizard.reader.swapIntervalEnds());
    QCOMPARE(wizard.reader.textNullValue(), QStringLiteral("nd"));
    QCOMPARE(wizard.reader.numberNullValue(), -1.0);
}

void TestSpsImportTextFileDlg::nothingToImport()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    // The file has one line, and that is used up as the column names. No row is left, so the
    // separator page can be entered but the step to the column page is refused with a warning.
    prompts.files = {files.write("names.csv", "DEPT;GR\n")};
    wizard.openTextFileBtn->click();
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 2);
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 2);
    QCOMPARE(prompts.warnings, QStringList(QString::fromUtf8("Erro...|Não há nada a ser importado.\nSelecione outro "
                                                             "arquivo ou outro intervalo de linhas para importação.")));
}

void TestSpsImportTextFileDlg::confirmColumns_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("accepted");
    const QString noIndex = QString::fromUtf8(
        "|Aviso|Nenhuma coluna foi selecionada para representar o índice.\nDeseja realmente prosseguir?");
    QTest::newRow("no index, yes") << "none" << true << noIndex << true;
    QTest::newRow("no index, no") << "none" << false << noIndex << false;
    // The answer is yes in this row and the next, yet the result is a refusal: these are errors,
    // not questions, and there is nothing the user could confirm.
    QTest::newRow("text index") << "text" << true
                                << QString::fromUtf8("Erro...|As colunas que representam índices devem possuir tipo "
                                                     "numérico.")
                                << false;
    QTest::newRow("unnamed column") << "unnamed" << true
                                    << QString::fromUtf8("Erro...|Defina um nome para todas colunas antes de iniciar a "
                                                         "importação.")
                                    << false;
}

// The column settings are checked before anything is converted.
void TestSpsImportTextFileDlg::confirmColumns()
{
    QFETCH(QString, change);
    QFETCH(bool, answer);
    QFETCH(QString, box);
    TstFiles files;
    SpsWizardPrompts prompts;
    prompts.answer = answer;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("s.csv", kSemicolon)}));
    if (change != "none")
        wizard.columnIsIndexChk->setChecked(true);
    if (change == "text")
        wizard.textTypeRdb->click();
    if (change == "unnamed") {
        wizard.columnNameLed->clear();
        emit wizard.columnNameLed->editingFinished();
    }
    wizard.finishBtn->click();
    // Questions and warnings are compared as one list, which also shows that exactly one box
    // appeared and no other before or after it.
    QCOMPARE(prompts.questions + prompts.warnings, QStringList(box));
    QTEST(wizard.result() == QDialog::Accepted, "accepted");
    // result() is 0 unless the wizard was accepted, so this says that there are contents after
    // acceptance and none after a refusal.
    QCOMPARE(wizard.contents().isEmpty(), !wizard.result());
}

void TestSpsImportTextFileDlg::finishClean_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<bool>("sameName");
    QTest::newRow("one file") << 1 << false;
    QTest::newRow("two files") << 2 << false;
    QTest::newRow("two data.csv in two folders") << 2 << true;
}

void TestSpsImportTextFileDlg::finishClean()
{
    QFETCH(int, fileCount);
    QFETCH(bool, sameName);
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QStringList paths;
    for (int i = 0; i < fileCount; ++i) {
        const QString folder = sameName ? QStringLiteral("d%1").arg(i) : QString();
        // Opening a file for writing does not create its folder, so it has to be made first. Two
        // files of the same name in different folders check that the wizard tells files apart by
        // path and not by name.
        QDir(files.dir.path()).mkpath(folder);
        paths << files.write(sameName ? folder + "/data.csv" : QStringLiteral("f%1.csv").arg(i), kSemicolon);
    }
    QVERIFY(toColumnPage(wizard, prompts, paths));
    wizard.columnIsIndexChk->setChecked(true);
    wizard.finishBtn->click();
    // When no file has anything to report the finish page is skipped and the wizard accepts at
    // once.
    QCOMPARE(prompts.dialogs, 0);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(wizard.contents().size(), fileCount);
    for (int i = 0; i < fileCount; ++i) {
        QCOMPARE(wizard.contents().at(i).status(), 0);
        QCOMPARE(wizard.contents().at(i).rowCount(), 6);
    }
    // The paths come in the order of the contents, so the two lists can be used side by side by
    // position.
    QCOMPARE(wizard.contentPaths(), paths);
}

void TestSpsImportTextFileDlg::finishSameStructure_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("ending");
    // The first file has three columns. Here the second has four, and the settings of the extra
    // one have to be found automatically; the next row has two, and the third setting is left
    // without a column.
    QTest::newRow("one column more")
        << QByteArray("DEPT;GR;NAME;RT\nm;gapi;;ohm\n1;10;a;5\n2;20;b;6\n3;30;c;7\n")
        << QString::fromUtf8("Os arquivos possuem a mesma estrutura, mas foram encontradas mais colunas que o esperado.\n"
                             "Metadados (nome, unidade, tipo) das colunas adicionais foram definidos automaticamente.");
    QTest::newRow("one column less") << QByteArray("DEPT;GR\nm;gapi\n1;10\n2;20\n3;30\n")
                                     << QString::fromUtf8("Os arquivos possuem a mesma estrutura, mas foram "
                                                          "encontradas menos colunas que o esperado.");
}

// The further file takes the first one's columns and separators; a different width warns.
void TestSpsImportTextFileDlg::finishSameStructure()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, ending);
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    prompts.files = {files.write("a.csv", kSemicolon), files.write("b.csv", second)};
    wizard.openTextFileBtn->click();
    wizard.sameColumnStructureChk->setChecked(true);
    wizard.unitSecondLineRdb->setChecked(true);
    wizard.nextBtn->click();
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 3);
    wizard.columnIsIndexChk->setChecked(true);
    wizard.finalPreviewTable->setCurrentIndex(wizard.finalPreviewModel->index(0, 1));
    wizard.columnNameLed->setText(QStringLiteral("GAMMA"));
    emit wizard.columnNameLed->editingFinished();
    QStringList shown;
    QList<bool> chosen;
    tstRecordFinishPage(prompts, &shown, &chosen);
    wizard.finishBtn->click();
    QCOMPARE(prompts.dialogs, 1);
    // A file with a warning starts out unticked and a clean one ticked. Accepting the page as it
    // stands therefore imports the first file only.
    QCOMPARE(chosen, QList<bool>({true, false}));
    QCOMPARE(shown.size(), 2);
    // Status 1 goes with the remark about the width. Only the ending is compared, which leaves
    // room for other remarks before it in the same message.
    QVERIFY2(shown.at(1).startsWith("1|") && shown.at(1).endsWith(ending), qPrintable(shown.at(1)));
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    // Only the chosen file is handed on.
    QCOMPARE(wizard.contents().size(), 1);
    QCOMPARE(wizard.contents().first().fileName(), QStringLiteral("a.csv"));
    QCOMPARE(wizard.contentPaths(), QStringList(prompts.files.first()));
    // The name given by hand and the index mark must still be there after the second file was read
    // with the same settings.
    QCOMPARE(wizard.reader.fieldMetadata().at(1).name, QStringLiteral("GAMMA"));
    QVERIFY(wizard.reader.fieldMetadata().at(0).isIndex);
}

// A file whose one remark tells that rows without a depth were left out is shown on the finish
// page ticked, with the line, and is imported.
void TestSpsImportTextFileDlg::finishTellsRowsWithoutDepth()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    prompts.files = {files.write("poco.csv", depthlessDelimited(DepthlessShape{true, DepthlessShape::Middle}).toUtf8())};
    wizard.openTextFileBtn->click();
    wizard.nextBtn->click();
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 3);
    wizard.columnIsIndexChk->setChecked(true);
    QStringList shown;
    QList<bool> chosen;
    tstRecordFinishPage(prompts, &shown, &chosen);
    wizard.finishBtn->click();
    QCOMPARE(prompts.dialogs, 1);
    QCOMPARE(chosen, QList<bool>{true});
    // The status is 0 and still the page is shown: a remark is reason enough for that. The file
    // stays ticked because leaving out a row without depth does not count against it.
    QCOMPARE(shown, QStringList(QStringLiteral("0|1 linha(s) sem profundidade em poco.csv não foram importadas.\n\n")));
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(wizard.contents().size(), 1);
    QCOMPARE(wizard.contents().first().rowCount(), 4);
}

void TestSpsImportTextFileDlg::finishIndexOnlyWithoutSameStructure()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    // The second file uses a decimal comma and its own names and units, so it shows which settings
    // come from the first file and which from the file itself.
    const QByteArray second = "Z;Y;X\ncm;;\n1,5;10;a\n2,5;20;b\n3,5;30;c\n";
    prompts.files = {files.write("a.csv", kSemicolon), files.write("b.csv", second)};
    wizard.openTextFileBtn->click();
    wizard.unitSecondLineRdb->setChecked(true);
    wizard.nextBtn->click();
    wizard.nextBtn->click();
    wizard.columnIsIndexChk->setChecked(true);
    // Starts at -1 so that the check for a value above 0 also fails if the finish page never
    // appears.
    int secondStatus = -1;
    prompts.run = [&](QDialog *dialog) {
        auto *page = qobject_cast<SpsFinishFileImportDlg *>(dialog);
        secondStatus = page->allFilesTable->item(1, 2)->data(Qt::UserRole).toInt();
        return int(QDialog::Accepted);
    };
    wizard.finishBtn->click();
    // "1,5" read with the first file's decimal point is no number: the second file is not clean.
    QVERIFY(secondStatus > 0);
    // The last file read stays in the reader: its own names, the first file's index and separators.
    QCOMPARE(wizard.reader.fileName(), QStringLiteral("b.csv"));
    QCOMPARE(wizard.reader.fieldMetadata().at(0).name, QStringLiteral("Z"));
    QCOMPARE(wizard.reader.fieldMetadata().at(0).unit, QStringLiteral("cm"));
    QVERIFY(wizard.reader.fieldMetadata().at(0).isIndex);
    QVERIFY(!wizard.reader.fieldMetadata().at(1).isIndex);
    QCOMPARE(wizard.reader.decimalSeparator(), QChar(u'.'));
}

// A line removed on the first file's preview is not removed from the next file (the position
// would be another line there).
void TestSpsImportTextFileDlg::finishClearsRemovedRowsPerFile()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("a.csv", kSemicolon), files.write("b.csv", kSemicolon)}));
    wizard.columnIsIndexChk->setChecked(true);
    // Marked on the reader directly, without the selection mode. Rows 0 and 1 are missing from the
    // first file's result, 6 - 2 = 4, while the second file, read later by the same reader, must
    // give all six.
    wizard.reader.setRowRemoved(0, true);
    wizard.reader.setRowRemoved(1, true);
    wizard.finishBtn->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(wizard.contents().size(), 2);
    QCOMPARE(wizard.contents().at(0).rowCount(), 4);
    QCOMPARE(wizard.contents().at(1).rowCount(), 6);
}

// A further file that gives no row is named on the finish page, and so is one that cannot be read,
// with the reader's reason.
void TestSpsImportTextFileDlg::finishNamesFileWithoutRows()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    const QString missing = files.dir.filePath("missing.csv");
    const QString empty = files.write("empty.csv", "");
    const QString big = files.write("big.csv", QByteArray(3 * 1024 * 1024, 'x'));
    // The three troublesome files are accepted on opening, because only the first file is read at
    // that point; the others are met at the finish.
    QVERIFY(toColumnPage(wizard, prompts, {files.write("a.csv", kSemicolon), empty, missing, big}));
    wizard.columnIsIndexChk->setChecked(true);
    QStringList rows;
    prompts.run = [&](QDialog *dialog) {
        auto *page = qobject_cast<SpsFinishFileImportDlg *>(dialog);
        for (int row = 0; page && row < page->allFilesTable->rowCount(); ++row)
            rows << page->allFilesTable->item(row, 0)->text() + "|"
                        + page->allFilesTable->item(row, 2)->data(Qt::UserRole).toString() + "|"
                        + page->allFilesTable->item(row, 3)->text();
        return int(QDialog::Accepted);
    };
    // The limit is lowered to 2 MB for the finish alone, which makes the 3 MB file too large. It
    // is removed again before the comparisons, since a failing one leaves the function at once and
    // would pass the limit on to the tests that follow.
    QSettings().setValue(QStringLiteral("SPS_MAX_FILE_SIZE_MB"), 2);
    wizard.finishBtn->click();
    QSettings().remove(QStringLiteral("SPS_MAX_FILE_SIZE_MB"));
    QCOMPARE(rows.size(), 4);
    // Status 2 marks a file that gives nothing to import, and the message tells why; three such
    // files leave just the first in the contents.
    QCOMPARE(rows.at(1), empty + QString::fromUtf8("|2|Não há nada a ser importado.\nSelecione outro arquivo ou "
                                                   "outro intervalo de linhas para importação."));
    QCOMPARE(rows.at(2), missing + QString::fromUtf8("|2|Não foi possível abrir arquivo para leitura.\nNão foi "
                                                     "possível abrir o arquivo \"missing.csv\"."));
    // The reader's reason for refusing a file too large follows.
    QCOMPARE(rows.at(3), big + QString::fromUtf8("|2|Não foi possível abrir arquivo para leitura.\nO arquivo "
                                                 "\"big.csv\" tem 3 MB, mais que o limite de 2 MB para arquivos de "
                                                 "texto."));
    QCOMPARE(wizard.contents().size(), 1);
}

void TestSpsImportTextFileDlg::finishCancelRestoresReader()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts,
                         {files.write("a.csv", kSemicolon), files.write("b.csv", "DEPT;GR\nm;gapi\n1;10\n2;20\n")}));
    wizard.sameColumnStructureChk->setChecked(true);
    wizard.columnIsIndexChk->setChecked(true);
    // The removal is part of the state that must come back. Reading the further file clears it, so
    // it returns only if the wizard puts the first file's state back after the cancel.
    wizard.reader.setRowRemoved(2, true);
    QStringList firstRun;
    prompts.run = [&](QDialog *dialog) {
        firstRun << qobject_cast<SpsFinishFileImportDlg *>(dialog)->allFilesTable->item(1, 3)->text();
        return int(QDialog::Rejected);
    };
    const QString before = tstReaderState(wizard.reader);
    wizard.finishBtn->click();
    QCOMPARE(prompts.dialogs, 1);
    QCOMPARE(tstReaderState(wizard.reader), before);
    QVERIFY(wizard.contents().isEmpty());
    QVERIFY(wizard.result() != QDialog::Accepted);
    QCOMPARE(wizard.currentPage, 3);
    // "Concluir" again gives the same results.
    QStringList secondRun;
    // The second run would report something else if the reader had kept the second file or its
    // columns, so equal messages show that the restored state is also good to work with. The new
    // function replaces the one of the first run.
    prompts.run = [&](QDialog *dialog) {
        secondRun << qobject_cast<SpsFinishFileImportDlg *>(dialog)->allFilesTable->item(1, 3)->text();
        return int(QDialog::Rejected);
    };
    wizard.finishBtn->click();
    QCOMPARE(secondRun, firstRun);
    QCOMPARE(tstReaderState(wizard.reader), before);
}

void TestSpsImportTextFileDlg::finishNothingChosen()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    // The missing file has something to report, which is what brings up the finish page; two clean
    // files would be imported without it.
    QVERIFY(toColumnPage(wizard, prompts, {files.write("a.csv", kSemicolon), files.dir.filePath("missing.csv")}));
    wizard.columnIsIndexChk->setChecked(true);
    prompts.answer = true;
    prompts.run = [&](QDialog *dialog) {
        auto *page = qobject_cast<SpsFinishFileImportDlg *>(dialog);
        // The handler presses the page's own buttons, so its check for an empty choice runs:
        // unticking everything and confirming asks one question, which the prompt answers with
        // yes. Accepting with no contents is a valid outcome.
        page->deselectAllBtn->click();
        page->okBtn->click();
        return page->result();
    };
    wizard.finishBtn->click();
    QCOMPARE(prompts.questions.size(), 1);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(wizard.contents().isEmpty());
}

void TestSpsImportTextFileDlg::progressCancelRestoresReader()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstWizard wizard;
    QVERIFY(toColumnPage(wizard, prompts, {files.write("a.csv", kSemicolon), files.write("b.csv", kSemicolon),
                                           files.write("c.csv", kSemicolon)}));
    wizard.columnIsIndexChk->setChecked(true);
    wizard.reader.setRowRemoved(1, true);
    const QString before = tstReaderState(wizard.reader);
    QString title;
    // The click on finish does not return until the files have been gone through, so the cancel
    // has to be queued before it. The timer fires as soon as events are processed during that
    // work, when the progress dialog exists as a child of the wizard. If it is not found, the
    // title stays empty and the comparison fails.
    QTimer::singleShot(0, &wizard, [&]() {
        if (auto *progress = wizard.findChild<QProgressDialog *>()) {
            title = progress->windowTitle();
            progress->cancel();
        }
    });
    wizard.finishBtn->click();
    QCOMPARE(title, QStringLiteral("Analisando arquivos..."));
    // Cancelling the progress ends the finish without the page of results, and the reader goes
    // back to the first file with its removed row and index.
    QCOMPARE(prompts.dialogs, 0);
    QVERIFY(wizard.result() != QDialog::Accepted);
    QVERIFY(wizard.contents().isEmpty());
    QCOMPARE(tstReaderState(wizard.reader), before);
}

// The views go after the reader: by then the previews must no longer show it.
void TestSpsImportTextFileDlg::destroyedWhileShown()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    // Created on the heap so that the test decides when it is destroyed and can look at the model
    // during the destruction.
    auto *wizard = new TstWizard;
    wizard->show();
    QVERIFY(toColumnPage(*wizard, prompts, {files.write("a.csv", kSemicolon)}));
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QAbstractItemModel *model = wizard->finalPreviewModel;
    QCOMPARE(model->columnCount(), 3);
    int columnsSeen = -1;
    // destroyed() is emitted while the table is being torn down, and the model is asked for its
    // columns at that very moment. It must still exist then and no longer look into the reader,
    // which is already gone; 0 columns shows that it was detached in time.
    connect(wizard->finalPreviewTable, &QObject::destroyed, this, [&]() { columnsSeen = model->columnCount(); });
    delete wizard;
    // A value still at -1 would mean that the handler never ran, and 3 that the model went on
    // showing the reader.
    QCOMPARE(columnsSeen, 0);
}

void TestSpsImportTextFileDlg::derivedWizardWithPageInFront()
{
    TstFiles files;
    SpsWizardPrompts prompts;
    TstFrontPageWizard wizard;
    prompts.files = {files.write("s.csv", kSemicolon)};
    // Called without a field for the file names, as a derived wizard may have none on its own
    // page; the files are opened all the same.
    QVERIFY(wizard.openTextFiles(nullptr));
    wizard.nextBtn->setEnabled(true);
    // The first click only goes from the front page to the file page, handled in the override. The
    // next one applies the file page.
    wizard.nextBtn->click();
    QCOMPARE(wizard.importTextFilePageStack->currentWidget(), wizard.page);
    wizard.unitSecondLineRdb->setChecked(true);
    wizard.nextBtn->click();
    QCOMPARE(wizard.currentPage, 3);
    QCOMPARE(wizard.importTextFilePageStack->currentWidget(), wizard.page_3);
    wizard.nextBtn->click();
    // The column page is number 4 here and must still load column 0 into the editors, which shows
    // that enterColumnPage() relies on the index it is given and not on a fixed 3.
    QCOMPARE(wizard.currentPage, 4);
    QCOMPARE(wizard.importTextFilePageStack->currentWidget(), wizard.columnMetadataPage);
    QCOMPARE(wizard.columnNameLed->text(), QStringLiteral("DEPT"));
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a source file and not in a header, so its moc output has to be included at the end of
// the same file.
QTEST_MAIN(TestSpsImportTextFileDlg)
#include "tst_spsImportTextFileDlg.moc"
