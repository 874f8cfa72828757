// The LIS wizard end to end over authored LIS files: pages, naming, origin and one undo entry.
#include "importLISDlg.h"
#include "importPrompts.h"
#include "importTestFixture.h"
#include "importTestPrompts.h"
#include "importTableModel.h"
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
#include <QTest>

#include <memory>

namespace wl = wlfix::lis;

class TestImportLISDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void oneFile();
    void namingAndUndo();
    void unreadable();
    void severalFiles();

private:
    QString write(const wlfix::Bytes &bytes, const QString &name);
    void importOnce(const QString &path);
    QStringList groupNames(const QString &well) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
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
    const QString path = m_dir->filePath(name);
    wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes);
    return path;
}

QStringList TestImportLISDlg::groupNames(const QString &wellName) const
{
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(wellName, &error);
    QStringList names;
    if (well)
        for (const PdmCurveGroupHandle &handle : well->curveGroups())
            names << handle.data()->name();
    names.sort();
    return names;
}

void TestImportLISDlg::importOnce(const QString &path)
{
    ImportLISDlg dialog(m_project.get());
    dialog.setChosenPaths({path});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestImportLISDlg::oneFile()
{
    const wlfix::Bytes bytes = wlfix::cat({wl::sampleFile("MAIN", 5), wl::sampleFile("REPEAT", 3, true)});
    const QString path = write(bytes, "run.lis");
    ImportLISDlg dialog(m_project.get());
    QVERIFY(!dialog.multOnlyMainCurveGroupChk->isVisibleTo(&dialog));
    dialog.openFileRequested();
    QCOMPARE(m_prompts.asked,
             QStringList{"Importar LIS|Arquivos LIS (*.lis *.nti);;Arquivos TIF (*.tif);;Todos os arquivos (*.*)"});
    dialog.setChosenPaths({path});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    QCOMPARE(dialog.curveGroupLst->count(), 2);
    QCOMPARE(dialog.curveGroupLst->item(0)->text(), QString("MAIN"));
    QCOMPARE(dialog.curveGroupLst->item(1)->text(), QString("REPEAT"));
    QCOMPARE(dialog.tableModel()->rowCount(), 1);
    dialog.curveGroupDoubleClicked(dialog.curveGroupLst->item(1));
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    dialog.finishSlot();
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before + 1);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->undoText(),
             QString::fromUtf8("- Importação de arquivo(s) LIS"));
    QCOMPARE(groupNames("run"), QStringList{"MAIN"});
    QString error;
    const PdmSharedCurveGroup group =
        m_project->pdmProject()->wellByName("run", &error)->curveGroups().first().data();
    // The group records a LIS import, not LAS.
    const PdmSharedOrigin origin = group->origin().data();
    QVERIFY(PdmuOriginControl::lastOperations(origin).contains("LIS"));
    QCOMPARE(PdmuOriginControl::importedFile(origin), QString("run.lis"));
    QCOMPARE(PdmuOriginControl::importedCurveGroup(origin), QString("MAIN"));
    QCOMPARE(group->curveNames(), QStringList{"GR"});
    QCOMPARE(group->index()->numValues(), 5);
}

void TestImportLISDlg::namingAndUndo()
{
    const QString path = write(wl::sampleFile("MAIN", 4), "w.lis");
    const QStringList empty = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    importOnce(path);
    const QStringList first = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    importOnce(path);
    importOnce(path);
    QCOMPARE(groupNames("w"), (QStringList{"MAIN", "MAIN(1)", "MAIN(2)"}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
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

QTEST_MAIN(TestImportLISDlg)
#include "tst_importLISDlg.moc"
