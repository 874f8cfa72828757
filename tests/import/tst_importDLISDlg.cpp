// The DLIS wizard offscreen over authored DLIS files: files and wells, the tree and curve
// table of one file, progress and "Cancelar", several files, and the finish as one undo entry.
#include "dlisFile.h"
#include "dlisImportFixtures.h"
#include "dlisTreeModel.h"
#include "englishSession.h"
#include "importDLISDlg.h"
#include "importPrompts.h"
#include "importTestFixture.h"
#include "importTestPrompts.h"
#include "importTableModel.h"
#include "importTextFileFirstPage.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtListSelectionDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QDir>
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QUndoCommand>

#include <memory>

using namespace dlisfix;

// Drives the wizard through its own slots and widgets. setChosenPaths() fills the well table on
// page 0, nextPageRequested() goes on to page 1 for one file or page 2 for several, and
// finishSlot() makes the import. QTest calls init() and cleanup() around every data row, so no row
// sees the project or the prompts of another. Message boxes, questions and logs are read back from
// m_prompts as "title|text" strings.
class TestImportDLISDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void openFiles();
    void fileFieldFocusedAtOpen_data();
    void fileFieldFocusedAtOpen();
    void destinationWells();
    void sameNameInTwoFolders();
    void oneFile();
    void importAgainAsks_data();
    void importAgainAsks();
    void typedNames();
    void enterAfterClickingNext();
    void cancel();
    void progress_data();
    void progress();
    void severalFiles();
    void resultLog();
    void progressStaysClosed_data();
    void progressStaysClosed();
    void nullValueUnderPortuguese_data();
    void nullValueUnderPortuguese();
    void curveTableTakesTheFreeHeight_data();
    void curveTableTakesTheFreeHeight();
    void tabLeavesTheWellTable();
    void refusedFiles_data();
    void refusedFiles();

private:
    // Returns the full path, so that the result can go straight into setChosenPaths().
    QString write(const Bytes &bytes, const QString &name);
    Bytes twoFrames(const std::string &well = "WELL-A") const;

    // Declared before m_project: members are destroyed in reverse order, so the folder outlives
    // the project object.
    std::unique_ptr<QTemporaryDir> m_dir;
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    ImportTestPrompts m_prompts;
};

void TestImportDLISDlg::initTestCase()
{
    QString message;
    // The address of m_prompts is handed over once for the whole run, so the object must stay
    // where it is until cleanupTestCase().
    QVERIFY2(importTestInitProcess(&message, &m_prompts), qPrintable(message));
}

void TestImportDLISDlg::init()
{
    QString error;
    QVERIFY2(importTestNewProject(m_dir, m_project, &m_folders, &error), qPrintable(error));
    // Assigns a fresh value to the same object, since its address was given away in
    // initTestCase(). Warnings, questions and logs of the former test would otherwise be counted
    // in this one.
    m_prompts = ImportTestPrompts();
}

// QTest calls this after a failed test too, so a check that returns early still gets its project
// closed.
void TestImportDLISDlg::cleanup()
{
    importTestCloseProject(m_project);
}

void TestImportDLISDlg::cleanupTestCase()
{
    importTestCloseProcess();
}

void TestImportDLISDlg::curveTableTakesTheFreeHeight_data()
{
    // size is the window to ask for, rows the least number of whole curve rows that must fit in
    // it.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rows");
    QTest::newRow("a screen 800 pixels high") << QSize(640, 760) << 6;
    // The LIS wizard shows four there.
    QTest::newRow("the wizard's own size") << QSize(649, 677) << 4;
}

// Page 2 as tall as a screen 800 pixels high lets it be, and at the wizard's own size: the table
// of the frame's curves takes the page's free height (the frames' tree keeps a few rows); it
// showed two or three rows.
void TestImportDLISDlg::curveTableTakesTheFreeHeight()
{
    QFETCH(QSize, size);
    QFETCH(int, rows);
    ImportDLISDlg dlg(m_project.get());
    // One file only: two or more would lead to page 2, which has no curve table to measure.
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis"))});
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 1);
    dlg.resize(size);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Guards the measure below: a window that could not take the asked height, say because its
    // minimum is larger, would make the row count speak of another size.
    QCOMPARE(dlg.height(), size.height());
    // Whole rows are counted by integer division: a viewport 130 pixels high with rows of 30 gives
    // 4, not 4.3. The viewport is taken and not the table, whose height also holds the column
    // header and the frame.
    const int row = dlg.curvesTable->verticalHeader()->defaultSectionSize();
    const int shown = dlg.curvesTable->viewport()->height() / row;
    QVERIFY2(shown >= rows, qPrintable(QStringLiteral("%1 rows, the table %2 pixels high")
                                          .arg(shown).arg(dlg.curvesTable->height())));
    QVERIFY(dlg.curvesTable->height() > dlg.curveGroupTree->height());
}

QString TestImportDLISDlg::write(const Bytes &bytes, const QString &name)
{
    // name is relative to the temporary folder and may hold a subfolder, which the caller creates
    // first, as sameNameInTwoFolders() does.
    const QString path = m_dir->filePath(name);
    // The fixture's writer wants a std::string, so the path goes through Qt's encoding for file
    // names; a plain conversion could spoil accented folders.
    wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes);
    return path;
}

// One logical file with two frames, which an import turns into two curve groups of one well. Only
// MAIN has a GR curve, which severalFiles() relies on when it filters by name. An empty well is
// allowed and leaves the ORIGIN without a well name.
Bytes TestImportDLISDlg::twoFrames(const std::string &well) const
{
    LogicalFile lf;
    lf.well = well;
    lf.channels = {{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL, "gAPI"}, {"RHOB", wd::FSINGL, "g/cm3"}};
    // MAIN has the depths 1, 2, 3 and the GR values 10, 20, -9999. The third one, at index 2, is
    // the absent value that oneFile() looks for after the import.
    lf.frames = {{frame("MAIN", {"DEPT", "GR"}), depthRows({1, 2, 3}, {10, 20, -9999})},
                 {frame("DEN", {"DEPT", "RHOB"}), depthRows({1, 2}, {2.1f, 2.2f})}};
    return dlisBytes({lf});
}

void TestImportDLISDlg::openFiles()
{
    ImportDLISDlg dlg(m_project.get());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Importação de arquivos DLIS"));
    dlg.openFileRequested();
    // Asking for files is recorded as "title|filter"; asking alone must not enable the next
    // button.
    QCOMPARE(m_prompts.asked, QStringList{"Abrir arquivo|Arquivo DLIS (*.dlis)"});
    QVERIFY(!dlg.nextBtn->isEnabled());

    const QString good = write(twoFrames(), QStringLiteral("good.dlis"));
    // A hundred equal bytes cannot be read as the start of a DLIS file, so this one is refused on
    // opening.
    const QString bad = write(Bytes(100, 'q'), QStringLiteral("bad.dlis"));
    // The bad file comes first, to show that a refusal does not stop the files after it.
    dlg.setChosenPaths({bad, good});
    // The library's reason follows the file's name.
    QCOMPARE(m_prompts.warnings,
             QStringList{QString::fromUtf8("Erro|Falha ao abrir arquivo(s):\nbad.dlis (não é um arquivo DLIS ou está "
                                           "danificado no início: Arquivo com tipo invalido de estrutura do VR.).")});
    QCOMPARE(dlg.getFilesCount(), 1);
    QVERIFY(dlg.nextBtn->isEnabled());
    // The field is rewritten with the accepted file alone, so the refused one is not tried again
    // from there.
    QCOMPARE(dlg.firstPage()->fileLineEdit()->text(), good);

    // One file with two wells: two rows of the same file.
    LogicalFile a;
    a.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    // A frame without rows: a logical file needs no frame data to be listed with its well.
    a.frames = {{frame("MAIN", {"DEPT", "GR"}), {}}};
    LogicalFile b = a;
    b.fileId = "RUN2";
    b.well = "WELL-B";
    // A new choice replaces the old one and does not add to it: the table has two rows here, not
    // three with good.dlis.
    dlg.setChosenPaths({write(dlisBytes({a, b}), QStringLiteral("two.dlis"))});
    QTableWidget *table = dlg.firstPage()->wellTable;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("two.dlis"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("two.dlis"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("WELL-B"));

    // Only bad files: nothing to go on with.
    m_prompts.warnings.clear();
    // A choice in which every file is refused also drops the former good one: the count goes to 0,
    // the field is emptied and the button is disabled again.
    dlg.setChosenPaths({bad});
    QCOMPARE(dlg.getFilesCount(), 0);
    QVERIFY(!dlg.nextBtn->isEnabled());
    QVERIFY(dlg.firstPage()->fileLineEdit()->text().isEmpty());
}

void TestImportDLISDlg::destinationWells()
{
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis"))});
    QTableWidget *table = dlg.firstPage()->wellTable;
    // Two spaces count as no name, so the check must trim the text before it tests for empty.
    table->item(0, 1)->setText(QStringLiteral("  "));
    dlg.nextPageRequested();
    QCOMPARE(m_prompts.warnings,
             QStringList{"Erro...|É necessário definir um poço para cada arquivo selecionado."});
    // The refusal keeps the user on page 0, where the name can be put right and the same button
    // tried again.
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 0);
    // The outer spaces are cut from the name and the inner one is kept: " Poço 7 " becomes the
    // well "Poço 7", which is looked up below.
    table->item(0, 1)->setText(QStringLiteral(" Poço 7 "));
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 1);
    dlg.finishSlot();
    QString error;
    QVERIFY(m_project->pdmProject()->wellByName(QStringLiteral("Poço 7"), &error));
}

void TestImportDLISDlg::sameNameInTwoFolders()
{
    // Two files named a.dlis in two folders, each renamed to a well of its own; an ORIGIN without
    // a well name proposes the file's base name.
    QVERIFY(QDir(m_dir->path()).mkpath("one") && QDir(m_dir->path()).mkpath("two"));
    ImportDLISDlg dlg(m_project.get());
    // Both rows show the same file name, so a wizard that kept the wells by file name would let
    // the second rename overwrite the first. They have to be told apart by path or by row.
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("one/a.dlis")), write(twoFrames(""), QStringLiteral("two/a.dlis"))});
    QTableWidget *table = dlg.firstPage()->wellTable;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("WELL-A"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("a"));
    table->item(0, 1)->setText(QStringLiteral("W-ONE"));
    table->item(1, 1)->setText(QStringLiteral("W-TWO"));
    dlg.nextPageRequested();
    // Two files, although of the same name, count as several and lead to page 2.
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 2);
    dlg.finishSlot();
    QString error;
    for (const QString &name : {QStringLiteral("W-ONE"), QStringLiteral("W-TWO")}) {
        const PdmSharedWell well = m_project->pdmProject()->wellByName(name, &error);
        QVERIFY2(well, qPrintable(name));
        // Two groups for each well: the frames MAIN and DEN of each file. Four in one well and
        // none in the other would mean that the renames were mixed up.
        QCOMPARE(well->curveGroups().size(), 2);
    }
}

void TestImportDLISDlg::oneFile()
{
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis"))});
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 1);
    // isVisibleTo() asks whether the button would be seen if the dialog were shown. The dialog is
    // not shown in this test, so isVisible() would be false whatever the page.
    QVERIFY(dlg.finishBtn->isVisibleTo(&dlg));
    QVERIFY(dlg.progressDialog()->isHidden());
    DlisTreeModel *tree = dlg.treeModel();
    QCOMPARE(tree->rowCount(), 1);
    // The tree has three levels: the file at the top, its logical file below, and the frames below
    // that. twoFrames() writes one logical file, so its two frames are the children of this index.
    const QModelIndex logical = tree->index(0, 0, tree->index(0, 0));
    QCOMPARE(tree->rowCount(logical), 2);
    QString group;
    QVERIFY(dlg.getCurrentCurveGroup(&group));
    // The first frame is current without any click, so the curve table is already filled when the
    // page opens.
    QCOMPARE(group, QStringLiteral("1:0:'MAIN'"));
    ImportTableModel *table = dlg.tableModel();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->data(table->index(1, 1)).toString(), QStringLiteral("GR"));
    QVERIFY(!table->data(table->index(1, 4)).toString().isEmpty()); // semantic proposed

    // Leaving the second frame out in the tree; back and forward rebuilds the choices.
    QVERIFY(tree->setData(tree->index(1, 0, logical), Qt::Unchecked, Qt::CheckStateRole));
    dlg.curveGroupTree->setCurrentIndex(tree->index(1, 0, logical));
    QVERIFY(dlg.getCurrentCurveGroup(&group));
    QCOMPARE(group, QStringLiteral("1:0:'DEN'"));
    // The same model object is filled again when the current frame changes; row 1 was GR a moment
    // ago and is RHOB now.
    QCOMPARE(table->data(table->index(1, 1)).toString(), QStringLiteral("RHOB"));
    dlg.nullValueLed->clear();

    PdmuUndoManager *undo = PdmuUndoManager::instance();
    // The count before the import is also the index the new command will get, which is how
    // command(before) finds it below.
    const int before = undo->undoStack()->count();
    dlg.finishSlot();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(undo->undoStack()->count(), before + 1);
    QCOMPARE(undo->undoStack()->command(before)->text(), QStringLiteral("- Importação de arquivo DLIS"));
    // An import without messages opens no result log.
    QVERIFY(m_prompts.logs.isEmpty());
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(QStringLiteral("WELL-A"), &error);
    QVERIFY(well);
    QCOMPARE(well->curveGroups().size(), 2 - 1);
    const PdmSharedCurveGroup main = well->curveGroups().first().data();
    auto *gr = qobject_cast<PdmNumericCurve *>(main->curve(QStringLiteral("GR")).data());
    QVERIFY(gr);
    // The field left empty: the decoder's -9999 is the curve's NA.
    QCOMPARE(gr->naValue(), -9999.0);
    // The values are loaded before they are asked about. Index 2 is the third row of MAIN, written
    // as -9999, which must now read as absent.
    gr->loadData();
    QVERIFY(gr->isNa(2));
}

void TestImportDLISDlg::nullValueUnderPortuguese_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Compared only when the text is accepted; the refused row carries 0.0 just to fill the
    // column.
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "-999,25" << true << -999.25;
    QTest::newRow("decimal point") << "12.345" << true << 12.345;
    // A point is the decimal point, never a group separator: one, not a thousand.
    QTest::newRow("one with a point") << "1.000" << true << 1.0;
    QTest::newRow("both separators") << "1.000,5" << false << 0.0;
}

void TestImportDLISDlg::nullValueUnderPortuguese()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    // The default locale belongs to the whole process. It is set before the dialog is built and
    // put back right after the finish, with no check in between: a failing QCOMPARE returns at
    // once and would leave the later tests under Brazilian rules.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis")),
                        write(twoFrames("WELL-B"), QStringLiteral("b.dlis"))});
    // Two files lead to page 2, whose null value field is another widget than the one of page 1.
    dlg.nextPageRequested();
    dlg.multNullValueLed->setText(typed);
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    dlg.finishSlot();
    QLocale::setDefault(QLocale::c());
    // An accepted text gives one undo entry for both files; a refused one stops the import before
    // anything is recorded.
    QCOMPARE(undo->undoStack()->count(), before + (accepted ? 1 : 0));
    if (!accepted) {
        // A single warning, although the value would have applied to two files.
        QCOMPARE(m_prompts.warnings.size(), 1);
        return;
    }
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(QStringLiteral("WELL-A"), &error);
    QVERIFY(well);
    auto *gr = qobject_cast<PdmNumericCurve *>(well->curveGroups().first().data()->curve(QStringLiteral("GR")).data());
    QVERIFY(gr);
    QCOMPARE(gr->naValue(), value);
}

void TestImportDLISDlg::cancel()
{
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis"))});
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    // A timer of 0 ms fires when events are next processed. That happens inside
    // nextPageRequested() while it decodes, so the click lands in the middle of the work. The
    // progress dialog is the timer's context, so the lambda cannot run after that dialog is gone.
    QTimer::singleShot(0, dlg.progressDialog(), [&dlg] {
        const auto buttons = dlg.progressDialog()->findChildren<QPushButton *>();
        // A failing check in here only leaves the lambda, without clicking; the checks after
        // nextPageRequested() then fail as well.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("Cancelar"));
        buttons.first()->click();
    });
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 0);
    // The user asked for the stop, so no message box reports it as an error.
    QVERIFY(m_prompts.warnings.isEmpty());
    QVERIFY(dlg.progressDialog()->isHidden());
    QCOMPARE(undo->undoStack()->count(), before);
    QVERIFY(m_project->pdmProject()->wells().isEmpty());
    // A second try decodes.
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 1);

    // Several files are decoded on "Concluir": cancelling goes back to page 0, nothing made.
    ImportDLISDlg several(m_project.get());
    several.setChosenPaths({write(twoFrames(), QStringLiteral("b.dlis")),
                            write(twoFrames("WELL-B"), QStringLiteral("c.dlis"))});
    several.nextPageRequested();
    QCOMPARE(several.importFilePageStack->currentIndex(), 2);
    // Set only after nextPageRequested() has returned, so that the click is kept for the decoding
    // that finishSlot() does.
    QTimer::singleShot(0, several.progressDialog(), [&several] {
        several.progressDialog()->findChildren<QPushButton *>().first()->click();
    });
    several.finishSlot();
    QCOMPARE(several.importFilePageStack->currentIndex(), 0);
    // Rejected is also the result a QDialog starts with, so this shows that the dialog was not
    // accepted.
    QCOMPARE(several.result(), int(QDialog::Rejected));
    QCOMPARE(undo->undoStack()->count(), before);
    QVERIFY(m_project->pdmProject()->wells().isEmpty());
}

void TestImportDLISDlg::progress_data()
{
    QTest::addColumn<QList<double>>("fractions");
    QTest::addColumn<QList<int>>("values");
    // The bar counts whole hundredths and does not round up: 0.005 is half a step and stays at 0,
    // 0.012 gives 1. The last fraction, 0.2 after 0.5, takes the bar back from 50 to 20, so the
    // value is not held at its highest.
    QTest::newRow("steps of a hundredth, and back")
        << QList<double>{0, 0.005, 0.012, 0.5, 0.2} << QList<int>{0, 0, 1, 50, 20};
}

void TestImportDLISDlg::progress()
{
    QFETCH(QList<double>, fractions);
    QFETCH(QList<int>, values);
    ImportDLISDlg dlg(m_project.get());
    dlg.progressDialog()->show();
    QList<int> shown;
    for (double fraction : fractions) {
        // The return value tells whether to go on; nobody has cancelled here, so it must be true
        // for every fraction, also for one that goes back.
        QVERIFY(dlg.updateDlisProgress(fraction));
        shown << dlg.progressDialog()->value();
    }
    QCOMPARE(shown, values);
}

void TestImportDLISDlg::severalFiles()
{
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis")),
                        write(twoFrames("WELL-B"), QStringLiteral("b.dlis"))});
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 2);
    dlg.multCurveNameFilterChk->setChecked(true);
    // No curve has this name, so the filter leaves nothing. That brings a warning and not an empty
    // import, and the dialog can be finished again with another filter.
    dlg.multCurveNameFilterLed->setText(QStringLiteral("NOTHERE"));
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    dlg.finishSlot();
    QCOMPARE(m_prompts.warnings,
             QStringList{"Atenção|Após aplicação do filtro definido para curvas, não há nada para ser importado."});
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(undo->undoStack()->count(), before);

    // Written in lower case to show that the filter does not mind the case: it must find GR.
    dlg.multCurveNameFilterLed->setText(QStringLiteral("gr"));
    dlg.multNullValueLed->setText(QStringLiteral("-1,5"));
    dlg.finishSlot();
    // Two files and two wells, but one entry, so a single undo takes the whole import back.
    QCOMPARE(undo->undoStack()->count(), before + 1);
    QString error;
    for (const QString &name : {QStringLiteral("WELL-A"), QStringLiteral("WELL-B")}) {
        const PdmSharedWell well = m_project->pdmProject()->wellByName(name, &error);
        QVERIFY(well);
        // One group and not two: DEN has no curve that passes the filter, so no group is made for
        // it.
        QCOMPARE(well->curveGroups().size(), 1);
        auto *gr = qobject_cast<PdmNumericCurve *>(
            well->curveGroups().first().data()->curve(QStringLiteral("GR")).data());
        QVERIFY(gr);
        // "-1,5" was typed with a decimal comma and has to reach the curves of both wells as -1.5.
        QCOMPARE(gr->naValue(), -1.5);
    }
}

void TestImportDLISDlg::fileFieldFocusedAtOpen_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Portuguese") << false;
    QTest::newRow("English") << true;
}

// The wizard opens with the focus in its file field, in either language.
void TestImportDLISDlg::fileFieldFocusedAtOpen()
{
    QFETCH(bool, english);
    // Empty for the Portuguese row. It is declared before the dialog, so the session is in force
    // when the dialog is built and ends only after the dialog is destroyed.
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    ImportDLISDlg dlg(m_project.get());
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // QCOMPARE wants the same type on both sides, hence the cast of the line edit to QWidget.
    QCOMPARE(dlg.focusWidget(), static_cast<QWidget *>(dlg.firstPage()->fileLineEdit()));
}

// "Próximo >" clicked with the mouse, then Enter: the import finishes (the disabled button had
// handed the focus and Enter to "Cancelar").
void TestImportDLISDlg::importAgainAsks_data()
{
    // The reply the prompts give to the question about a file that was imported before.
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// A file imported before into the same well is asked about, as the other wizards ask: no leaves
// the project and the wizard as they were, yes makes the second copy.
void TestImportDLISDlg::importAgainAsks()
{
    QFETCH(bool, answer);
    const QString path = write(twoFrames(), QStringLiteral("a.dlis"));
    // A new dialog is made for each round, so what is known of the first import must come from the
    // project and not from the wizard.
    for (int round = 0; round < 2; ++round) {
        ImportDLISDlg dlg(m_project.get());
        dlg.setChosenPaths({path});
        dlg.nextPageRequested();
        dlg.nullValueLed->clear();
        // Set before finishSlot(), since the question is asked and answered inside it.
        m_prompts.answer = answer;
        dlg.finishSlot();
        // The first import has nothing to ask, so the count equals the round: 0 questions after
        // the first, 1 after the second.
        QCOMPARE(m_prompts.questions.size(), round);
        // Round 0 is accepted whatever the answer is, as nothing was asked; in round 1 the answer
        // decides.
        QCOMPARE(dlg.result(), int(round == 0 || answer ? QDialog::Accepted : QDialog::Rejected));
    }
    QVERIFY2(m_prompts.questions.first().startsWith(QString::fromUtf8("Arquivo já importado|Já foram importados os "
                                                                      "arquivos:\na.dlis (poço WELL-A)")),
             qPrintable(m_prompts.questions.first()));
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(QStringLiteral("WELL-A"), &error);
    QVERIFY(well);
    // Each import adds the two groups of twoFrames(): 2 + 2 after a yes, and still the first 2
    // after a no.
    QCOMPARE(well->curveGroups().size(), answer ? 4 : 2);
}

// The file field takes typed names, the file dialog's quoted form among them.
void TestImportDLISDlg::typedNames()
{
    write(twoFrames(), QStringLiteral("a.dlis"));
    // The space in the name makes the quotes necessary: without them the field could not tell one
    // name from two.
    write(twoFrames("WELL-B"), QStringLiteral("b c.dlis"));
    ImportDLISDlg dlg(m_project.get());
    QLineEdit *field = dlg.firstPage()->fileLineEdit();
    QVERIFY(!field->isReadOnly());
    // The first name is a full path and the second a bare one, which has to be found in the folder
    // of the first.
    field->setText(QStringLiteral("\"%1\" \"b c.dlis\"").arg(m_dir->filePath(QStringLiteral("a.dlis"))));
    // setText() does not emit this signal, which a user causes by pressing Enter or leaving the
    // field, so the test emits it.
    emit field->editingFinished();
    QVERIFY2(m_prompts.warnings.isEmpty(), qPrintable(m_prompts.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(dlg.firstPage()->wellTable->rowCount(), 2);
    QVERIFY(dlg.nextBtn->isEnabled());
    dlg.nextPageRequested();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 2);
}

void TestImportDLISDlg::enterAfterClickingNext()
{
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis"))});
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // click() does not move the focus as a real mouse press can, so the button is given the focus
    // first. The page change then has to pass it on to another widget.
    dlg.nextBtn->setFocus(Qt::MouseFocusReason);
    dlg.nextBtn->click();
    QCOMPARE(dlg.importFilePageStack->currentIndex(), 1);
    QVERIFY(dlg.finishBtn->isDefault());
    QWidget *focus = dlg.focusWidget();
    QVERIFY(focus);
    QVERIFY(focus != dlg.cancelBtn);
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    // The key goes to whichever widget has the focus, and that widget must leave it to the dialog,
    // which presses its default button.
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before + 1);
    // Enter on "Cancelar" itself does not cancel either.
    ImportDLISDlg second(m_project.get());
    second.setChosenPaths({write(twoFrames(), QStringLiteral("b.dlis"))});
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.cancelBtn->setFocus();
    // This second wizard is still on page 0. Reaching page 1 below shows that Enter worked as the
    // default "next" button even with the focus on cancelBtn.
    QTest::keyClick(second.cancelBtn, Qt::Key_Return);
    QVERIFY(second.isVisible());
    QCOMPARE(second.importFilePageStack->currentIndex(), 1);
}

void TestImportDLISDlg::resultLog()
{
    LogicalFile lf;
    // BIG<b> has 65 elements, one more than the 64 an import takes, while its neighbours are plain
    // curves. The name holds markup to show that the log gives it as text and does not swallow it.
    lf.channels = {{"DEPT", wd::FDOUBL}, {"BIG<b>", wd::FSINGL, "", {65}}, {"GR", wd::FSINGL}};
    FrameData fd{frame("MAIN", {"DEPT", "BIG<b>", "GR"}), {}};
    for (uint32_t r = 0; r < 2; ++r) {
        Bytes values = wd::fdoubl(r);
        // After the depth, a row has 65 values for BIG<b> and one for GR, so k runs from 0 to 65.
        // With one value too few the row would no longer match the frame's channels.
        for (int k = 0; k < 66; ++k)
            values << wd::fsingl(float(k));
        // Frame numbers start at 1, the row index at 0.
        fd.rows.push_back({r + 1, values});
    }
    lf.frames = {fd};
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(dlisBytes({lf}), QStringLiteral("log.dlis"))});
    dlg.nextPageRequested();
    dlg.finishSlot();
    QCOMPARE(m_prompts.logs.size(), 1);
    const QString log = m_prompts.logs.first();
    // One message, hence the singular form of the sentence: only the curve that was left out is
    // counted, not the log's other lines.
    QVERIFY2(log.startsWith(QStringLiteral("Resultado da importação|Foi emitida 1 mensagem de aviso/erro "
                                           "durante a importação.|")),
             qPrintable(log));
    QVERIFY(log.contains(QStringLiteral(" - Curvas que possuem mais de 64 dimensões (BIG<b>) não podem ser importadas.")));
    QVERIFY(log.contains(QStringLiteral("Início da importação do arquivo log.dlis")));
}

void TestImportDLISDlg::progressStaysClosed_data()
{
    // One file is decoded on the way to page 1 and several on finishing, so the two rows close the
    // progress at different steps.
    QTest::addColumn<int>("files");
    QTest::newRow("one file") << 1;
    QTest::newRow("two files") << 2;
}

// Once a step's progress is closed it stays closed: it never comes back over the result log or
// a question (a window-modal box there takes every key and click the user means for them).
void TestImportDLISDlg::progressStaysClosed()
{
    QFETCH(int, files);
    ImportDLISDlg dlg(m_project.get());
    // A QProgressDialog shows itself by a timer of its own, after four seconds by default. With 20
    // ms, a timer left running would fire within the waits of 100 ms below and be caught.
    dlg.progressDialog()->setMinimumDuration(20);
    QStringList paths;
    for (int i = 0; i < files; ++i)
        paths << write(twoFrames("WELL-" + std::to_string(i)), QStringLiteral("p%1.dlis").arg(i));
    dlg.setChosenPaths(paths);
    // No step has begun yet, so the dialog must not open merely because it exists.
    QTest::qWait(100);
    QVERIFY(dlg.progressDialog()->isHidden());
    dlg.nextPageRequested();
    dlg.finishSlot();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The wait comes after the import: a hidden dialog right after finishSlot() would not show
    // that it stays hidden.
    QTest::qWait(100);
    QVERIFY(dlg.progressDialog()->isHidden());
}

// Tab in the well table goes on to the wizard's buttons ("Próximo >" among them), where it went
// from cell to cell; the curves' page opens with the focus on its table, not on the null value.
void TestImportDLISDlg::tabLeavesTheWellTable()
{
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({write(twoFrames(), QStringLiteral("a.dlis")), write(twoFrames("WELL-B"), QStringLiteral("b.dlis"))});
    dlg.show();
    // QApplication::focusWidget() is null while no window of the program is active, and the keys
    // below are sent to what it returns.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTableWidget *table = dlg.firstPage()->wellTable;
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(0, 1);
    QList<QWidget *> reached;
    // The limit of 12 ends the loop when the focus goes round without meeting the button; the
    // check below then fails instead of hanging.
    for (int i = 0; i < 12 && !reached.contains(dlg.nextBtn); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    // On failure the message tells how many of the Tabs left the focus in the table itself.
    QVERIFY2(reached.contains(dlg.nextBtn), qPrintable(QString::number(reached.count(table))));

    ImportDLISDlg one(m_project.get());
    one.setChosenPaths({write(twoFrames(), QStringLiteral("c.dlis"))});
    one.show();
    QVERIFY(QTest::qWaitForWindowActive(&one));
    one.nextBtn->click();
    QCOMPARE(one.importFilePageStack->currentIndex(), 1);
    // The next button was clicked, so this page had to choose where the focus goes.
    QCOMPARE(one.focusWidget(), static_cast<QWidget *>(one.curvesTable));
}

void TestImportDLISDlg::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const Bytes good = twoFrames();
    // A QByteArray is used for the rows so that left() can cut the file; refusedFiles() turns it
    // back into Bytes.
    const QByteArray whole(reinterpret_cast<const char *>(good.data()), qsizetype(good.size()));
    const QString cut = QString::fromUtf8("nenhum poço pôde ser lido: o arquivo pode estar cortado ou danificado");
    QTest::newRow("a LAS file") << QByteArray("~VERSION INFORMATION\n VERS. 2.0 :\n~A 1 2\n1000 1\n")
                                << QString::fromUtf8("não é um arquivo DLIS ou está danificado no início: Erro lendo SUL.");
    // Both cut files get the same reason: they get past the start of the file, where the LAS text
    // already fails, but no well can be read from them.
    QTest::newRow("cut in the first records") << whole.left(200) << cut;
    QTest::newRow("cut in the frame data") << whole.left(whole.size() - 16) << cut;
}

// A file the wizard cannot use is told when it is chosen, with its reason in the system's words,
// never missing silently from the well table; a good file beside it stays.
void TestImportDLISDlg::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = write(Bytes(bytes.cbegin(), bytes.cend()), QStringLiteral("bad.dlis"));
    ImportDLISDlg dlg(m_project.get());
    dlg.setChosenPaths({path, write(twoFrames(), QStringLiteral("good.dlis"))});
    QCOMPARE(m_prompts.warnings, QStringList{QStringLiteral("Erro|Falha ao abrir arquivo(s):\nbad.dlis (%1).").arg(reason)});
    QTableWidget *table = dlg.firstPage()->wellTable;
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("good.dlis"));

    // The list collects over calls, so it is emptied to count only the warning of the second
    // choice.
    m_prompts.warnings.clear();
    dlg.setChosenPaths({path});
    QCOMPARE(m_prompts.warnings.size(), 1);
    QVERIFY(!dlg.nextBtn->isEnabled());
}

// The class is declared in this .cpp file, so the code moc makes for it has to be included after
// it.
QTEST_MAIN(TestImportDLISDlg)
#include "tst_importDLISDlg.moc"
