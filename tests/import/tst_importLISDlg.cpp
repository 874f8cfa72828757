// The LIS wizard end to end over authored LIS files: pages, naming, origin and one undo entry.
#include "importLISDlg.h"
#include "importPrompts.h"
#include "importTestFixture.h"
#include "importTestPrompts.h"
#include "importTableModel.h"
#include "importUtils.h"
#include "importTextFileFirstPage.h"
#include "wellLogFixtures.h"

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuOriginControl.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace wl = wlfix::lis;

// Each test runs against a fresh project that init makes and cleanup closes, while the prompts
// object lives as long as the class. The tests drive the dialog by calling its slots directly,
// then look at the page index, the recorded prompts, the project and the undo stack. The shared
// undo manager is reached through its instance, so several tests compare its count with one taken
// beforehand.
class TestImportLISDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void oneFile();
    void namingAndUndo_data();
    void namingAndUndo();
    void unreadable();
    void severalFiles();
    void wellNameFromTheFile();
    void sameNameInTwoFolders();
    void damaged_data();
    void damaged();
    void repeatedCurveNamesTold();

private:
    // Returns the full path, which the tests hand to setChosenPaths in place of a choice in a file
    // dialog.
    QString write(const wlfix::Bytes &bytes, const QString &name);
    void importOnce(const QString &path);
    QStringList groupNames(const QString &well) const;

    // Held by pointer because importTestNewProject receives the pointer itself and fills it; write
    // and the junk paths need it set, so they work only after init has passed.
    std::unique_ptr<QTemporaryDir> m_dir;
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    // Its address is given out once in initTestCase, so this object has to stay in place for the
    // whole run.
    ImportTestPrompts m_prompts;
};

void TestImportLISDlg::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message, &m_prompts), qPrintable(message));
}

void TestImportLISDlg::init()
{
    QString error;
    QVERIFY2(importTestNewProject(m_dir, m_project, &m_folders, &error), qPrintable(error));
    // Assigning a new value clears the recorded questions and warnings and puts the answer back to
    // its initial value, while the address registered in initTestCase stays valid.
    m_prompts = ImportTestPrompts();
}

void TestImportLISDlg::cleanup()
{
    importTestCloseProject(m_project);
}

void TestImportLISDlg::cleanupTestCase()
{
    importTestCloseProcess();
}

QString TestImportLISDlg::write(const wlfix::Bytes &bytes, const QString &name)
{
    // The name is taken relative to the temporary folder and may hold a subfolder, as in
    // "one/run.lis"; sameNameInTwoFolders makes such folders before calling this.
    const QString path = m_dir->filePath(name);
    wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes);
    return path;
}

QStringList TestImportLISDlg::groupNames(const QString &wellName) const
{
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(wellName, &error);
    QStringList names;
    // An unknown well gives an empty list, so the caller's comparison fails with a readable
    // difference instead of dereferencing a null well.
    if (well)
        for (const PdmCurveGroupHandle &handle : well->curveGroups())
            names << handle.data()->name();
    // Sorting makes the result independent of the order in which groups were added; expected lists
    // must therefore be written in alphabetical order.
    names.sort();
    return names;
}

// Runs one single-file import that is expected to succeed. A failed QCOMPARE here marks the test
// as failed but returns only from this helper, so the calling test goes on and must not assume
// that the import took place.
void TestImportLISDlg::importOnce(const QString &path)
{
    ImportLISDlg dialog(m_project.get());
    dialog.setChosenPaths({path});
    dialog.nextPageRequested();
    // One chosen file leads to page 1; several lead to page 2, as severalFiles and
    // sameNameInTwoFolders check. Page 0 is where the dialog stays when the file is refused.
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestImportLISDlg::oneFile()
{
    const wlfix::Bytes bytes = wlfix::cat({wl::sampleFile("MAIN", 5), wl::sampleFile("REPEAT", 3, true)});
    const QString path = write(bytes, "run.lis");
    ImportLISDlg dialog(m_project.get());
    // The dialog is not shown here, so isVisible would be false whatever the box's own state;
    // isVisibleTo tells whether it would appear along with its parent.
    QVERIFY(!dialog.multOnlyMainCurveGroupChk->isVisibleTo(&dialog));
    dialog.openFileRequested();
    // The recorded entry joins the title and the filter list with a bar, so this pins both texts
    // and the order of the filters.
    QCOMPARE(m_prompts.asked,
             QStringList{"Importar LIS|Arquivos LIS (*.lis *.nti);;Arquivos TIF (*.tif);;Todos os arquivos (*.*)"});
    dialog.setChosenPaths({path});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    QCOMPARE(dialog.curveGroupLst->count(), 2);
    QCOMPARE(dialog.curveGroupLst->item(0)->text(), QString("MAIN"));
    QCOMPARE(dialog.curveGroupLst->item(1)->text(), QString("REPEAT"));
    QCOMPARE(dialog.tableModel()->rowCount(), 1);
    // Double-clicking REPEAT takes it out of the import: both groups were listed above, yet only
    // MAIN is found in the well afterwards.
    dialog.curveGroupDoubleClicked(dialog.curveGroupLst->item(1));
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    dialog.finishSlot();
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before + 1);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->undoText(),
             QString::fromUtf8("- Importação de arquivo(s) LIS"));
    // The well is called "run" after the base name of run.lis.
    QCOMPARE(groupNames("run"), QStringList{"MAIN"});
    QString error;
    const PdmSharedCurveGroup group =
        m_project->pdmProject()->wellByName("run", &error)->curveGroups().first().data();
    // The group records a LIS import, not LAS.
    const PdmSharedOrigin origin = group->origin().data();
    QVERIFY(PdmuOriginControl::lastOperations(origin).contains("LIS"));
    QCOMPARE(PdmuOriginControl::importedFile(origin), QString("run.lis"));
    QCOMPARE(PdmuOriginControl::importedCurveGroup(origin), QString("MAIN"));
    // The depth channel becomes the group's index and is not listed among the curves, which leaves
    // GR. The five index values are the five frames asked for MAIN, not the three of REPEAT.
    QCOMPARE(group->curveNames(), QStringList{"GR"});
    QCOMPARE(group->index()->numValues(), 5);
}

void TestImportLISDlg::namingAndUndo_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    QTest::newRow("plain") << QString("MAIN") << QString("MAIN");
    // The blanks that pad the name field before the file number are left out.
    QTest::newRow("padded") << QString("LIS1  .001") << QString("LIS1.001");
}

void TestImportLISDlg::namingAndUndo()
{
    QFETCH(QString, file);
    QFETCH(QString, group);
    const QString path = write(wl::sampleFile(file.toStdString(), 4), "w.lis");
    // Three states are compared as text: "empty" before any import, "first" after one import, and
    // the present one. Comparing whole snapshots also catches leftovers that a list of group names
    // would miss.
    const QStringList empty = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    importOnce(path);
    QVERIFY(m_prompts.questions.isEmpty());
    const QStringList first = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    // The same file again asks first, as the LAS import does: No imports nothing.
    {
        // The prompts still hold their initial answer here, which acts as a no: the dialog ends as
        // Rejected and the snapshot below must equal "first".
        ImportLISDlg again(m_project.get());
        again.setChosenPaths({path});
        again.nextPageRequested();
        again.finishSlot();
        QCOMPARE(again.result(), int(QDialog::Rejected));
    }
    QCOMPARE(m_prompts.questions.size(), 1);
    QVERIFY2(m_prompts.questions.first().startsWith(
                 QString::fromUtf8("Arquivo já importado|Já foram importados os arquivos:\nw.lis (poço w)\n")),
             qPrintable(m_prompts.questions.first()));
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), first);
    // The yes stays in force for both imports that follow. Each asks once, so the count goes from
    // 1 to 3.
    m_prompts.answer = true;
    importOnce(path);
    importOnce(path);
    QCOMPARE(m_prompts.questions.size(), 3);
    // A taken group name gets a number with no blank before it: three imports of MAIN give MAIN,
    // MAIN(1) and MAIN(2).
    QCOMPARE(groupNames("w"), (QStringList{group, group + "(1)", group + "(2)"}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Two undos take back the (2) and (1) imports and the third takes back the first one. Reaching
    // "empty" at the third step also shows that the refused import put no entry of its own on the
    // stack.
    stack->undo();
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), first);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), empty);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), first);
}

void TestImportLISDlg::unreadable()
{
    // Nothing is written to this path, so the dialog is given a file that does not exist.
    const QString path = m_dir->filePath("junk.lis");
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    ImportLISDlg dialog(m_project.get());
    dialog.setChosenPaths({path});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
    QCOMPARE(m_prompts.warnings,
             QStringList{QString::fromUtf8("Erro...|Houve problemas com o arquivo \"junk.lis\". Por "
                                           "favor, verifique a integridade do mesmo.")});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before);
}

void TestImportLISDlg::severalFiles()
{
    // The bad path stands between two good ones, so the test also shows that the files after it
    // are still imported.
    const QString a = write(wl::sampleFile("MAIN", 3), "a.lis");
    const QString junk = m_dir->filePath("junk.lis");
    const QString c = write(wl::sampleFile("MAIN", 2), "c.lis");
    ImportLISDlg dialog(m_project.get());
    dialog.setChosenPaths({a, junk, c});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 2);
    dialog.finishSlot();
    QCOMPARE(m_prompts.warnings,
             QStringList{QString::fromUtf8("Aviso|Não foi possível extrair informações do(s) "
                                           "arquivo(s) junk.lis.\n")});
    QCOMPARE(groupNames("a"), QStringList{"MAIN"});
    QCOMPARE(groupNames("c"), QStringList{"MAIN"});
    // One undo removes both wells.
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
}

// A LIS file of the well WN with one logical file MAIN of n frames.
static wlfix::Bytes tstLisWithWell(const std::string &well, int frames)
{
    using wlfix::operator<<;
    auto el = [](const std::string &m, const std::string &v) { return wl::component(0, 65, m, "", wl::str(v)); };
    // The result is a header record, the optional record naming the well, then everything of a
    // sample file after its own header. The header is written anew so that the well record can be
    // slipped in right behind it.
    wlfix::Bytes bytes = wl::lr(128, wl::fileHeader("MAIN"));
    // An empty name leaves the whole record out, which is how wellNameFromTheFile gets a file that
    // names no well.
    if (!well.empty())
        bytes << wl::lr(34, wlfix::cat({wl::component(73, 65, "TYPE", "", wl::str("CONS")), el("MNEM", "WN"),
                                        el("VALU", well)}));
    wlfix::Bytes rest = wl::sampleFile("MAIN", frames);
    // The first two bytes give the length of the first record, high byte first, and the count
    // includes those bytes: 0 and 62 would mean 62, so copying starts at offset 62. This relies on
    // the sample's header filling exactly one such record.
    const size_t header = size_t(rest[0] << 8 | rest[1]);
    bytes.insert(bytes.end(), rest.begin() + long(header), rest.end());
    return bytes;
}

void TestImportLISDlg::wellNameFromTheFile()
{
    // The well the file names (CONS WN) is proposed; the file's base name when it names none.
    ImportLISDlg dialog(m_project.get());
    // The table is read straight after the paths are set, without going to the next page, so the
    // names must be proposed by setChosenPaths. Rows follow the order of the paths, and column 1
    // holds the well.
    dialog.setChosenPaths({write(tstLisWithWell("7-LIS-1", 3), "run.lis"), write(tstLisWithWell("", 2), "other.lis")});
    QTableWidget *table = dialog.firstPage()->wellTable;
    QCOMPARE(table->item(0, 1)->text(), QString("7-LIS-1"));
    QCOMPARE(table->item(1, 1)->text(), QString("other"));
}

void TestImportLISDlg::sameNameInTwoFolders()
{
    // Two files named run.lis in two folders: each goes into the well of its own row.
    QVERIFY(QDir(m_dir->path()).mkpath("one") && QDir(m_dir->path()).mkpath("two"));
    // The two files share a base name and differ in folder and well, so matching a file to its row
    // by name alone would mix them up.
    const QString one = write(tstLisWithWell("WELL-ONE", 3), "one/run.lis");
    const QString two = write(tstLisWithWell("WELL-TWO", 2), "two/run.lis");
    ImportLISDlg dialog(m_project.get());
    dialog.setChosenPaths({one, two});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 2);
    dialog.finishSlot();
    QCOMPARE(groupNames("WELL-ONE"), QStringList{"MAIN"});
    QCOMPARE(groupNames("WELL-TWO"), QStringList{"MAIN"});
}

void TestImportLISDlg::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const wlfix::Bytes good = wl::sampleFile("MAIN", 6);
    // The QByteArray constructor copies the bytes, so the rows do not depend on the local vector;
    // damaged turns them back into wlfix::Bytes before writing.
    const QByteArray whole(reinterpret_cast<const char *>(good.data()), qsizetype(good.size()));
    QTest::newRow("a LAS file") << QByteArray("~VERSION INFORMATION\n VERS. 2.0 :\n~A 1 2\n1000 1\n");
    QTest::newRow("cut in the first record") << whole.left(20);
    QByteArray lengths = whole;
    // The same two length bytes that tstLisWithWell reads now say 0xffff, or 65535, while the rest
    // stays as it was. Writing through the index detaches the copy, so "whole" is unchanged.
    lengths[0] = char(0xff);
    lengths[1] = char(0xff);
    QTest::newRow("first record's length wrong") << lengths;
}

// A file of which nothing could be read is refused once, as damaged, on the first page: never
// offered as a well without curve groups and then told that nothing was imported.
void TestImportLISDlg::damaged()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(wlfix::Bytes(bytes.cbegin(), bytes.cend()), QStringLiteral("bad.lis"));
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    ImportLISDlg dialog(m_project.get());
    dialog.setChosenPaths({path});
    dialog.nextPageRequested();
    QCOMPARE(m_prompts.warnings,
             QStringList{QString::fromUtf8("Erro...|Houve problemas com o arquivo \"bad.lis\". Por "
                                           "favor, verifique a integridade do mesmo.")});
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before);
}

// A file whose group holds two curves of one name (BS twice, as tool strings write a bit size
// per tool): the second is imported as "BS_2", and the import says so, naming the file, the
// group, the curve and its new name.
void TestImportLISDlg::repeatedCurveNamesTold()
{
    using wlfix::operator<<;
    // Each frame lists its values in the order of the entries given to dfs below: DEPT, BS, GR,
    // BS. Depths run 1000, 1000.5, 1001, 1001.5, GR runs 1 to 4, and the two BS curves carry
    // different values, 8.5 and 12.25. Changing the number or order of entries means changing this
    // line too.
    wlfix::Bytes frames;
    for (int k = 0; k < 4; ++k)
        frames << wl::code68(1000 + 0.5 * k) << wl::code68(8.5) << wl::code68(k + 1) << wl::code68(12.25);
    const wlfix::Bytes bytes = wlfix::cat(
        {wl::lr(128, wl::fileHeader("MAIN")),
         wl::lr(64, wl::dfs({{4, 66, wlfix::Bytes{255}}}, {{"DEPT", "M", 68, 4, 1}, {"BS", "IN", 68, 4, 1},
                                                          {"GR", "GAPI", 68, 4, 1}, {"BS", "IN", 68, 4, 1}})),
         wl::lr(0, frames), wl::lr(129, wl::fileHeader("MAIN"))});
    const QString path = write(bytes, QString::fromUtf8("poço.lis"));
    // As the program does: the import's warnings go to its prompts.
    ImportUtils::setWarningSink([this](const QString &title, const QString &text) { m_prompts.warning(nullptr, title, text); });
    // The sink is shared by the process and its lambda captures this test object. The guard
    // removes it on every return, including the early one of a failed check, so it cannot reach
    // later tests.
    const auto restore = qScopeGuard([] { ImportUtils::setWarningSink(ImportUtils::WarningSink()); });
    importOnce(path);
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(QString::fromUtf8("poço"), &error);
    // importOnce may have failed without stopping this test, so the well is checked before the
    // next line dereferences it.
    QVERIFY2(well, qPrintable(error));
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    QStringList names = group->curveNames();
    names.sort();
    QCOMPARE(names, (QStringList{"BS", "BS_2", "GR"}));
    QCOMPARE(m_prompts.warnings,
             QStringList{QString::fromUtf8("Atenção|Curvas de mesmo nome num grupo do arquivo foram importadas com "
                                           "outro nome:\nArquivo \"poço.lis\", grupo \"MAIN\": a curva repetida "
                                           "\"BS\" foi importada como \"BS_2\".")});
}

// QTEST_MAIN supplies the main function and the application object that widgets need. The moc
// include after it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestImportLISDlg)
#include "tst_importLISDlg.moc"
