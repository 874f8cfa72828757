// The LAS wizard's pages, refusals and finish, with scripted prompts in place of the boxes.
#include "importLASDlg.h"
#include "importLASFinishDlg.h"
#include "importPrompts.h"
#include "importTestFixture.h"
#include "importTableModel.h"
#include "importTextFileFirstPage.h"
#include "englishSession.h"
#include "refusedEdit.h"
#include "importUtils.h"
#include "lasFile.h"
#include "lasTopsFixture.h"
#include "depthlessRowsFixture.h"
#include "markerCatalogueFixture.h"

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

namespace tst {

struct TstPrompt
{
    QString title;
    QString text;
};

class TstPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        warnings.append(TstPrompt{title, text});
        if (whileEditing && whileEditing())
            ++warningsWhileEditing;
    }
    bool question(QWidget *, const QString &id, const QString &, const QString &text) override
    {
        questions << id + QLatin1Char('|') + text;
        return answer;
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &, const QString &filter) override
    {
        asked << title + QLatin1Char('|') + filter;
        return files;
    }
    int exec(QDialog *dialog) override
    {
        ++dialogs;
        // Screenshots of the status dialog when asked for.
        const QByteArray dir = qgetenv("ZORNA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            dialog->resize(900, 300);
            dialog->show();
            QTest::qWait(200);
            dialog->grab().save(QString::fromLocal8Bit(dir) + "/las-status.png");
        }
        return acceptDialogs ? QDialog::Accepted : QDialog::Rejected;
    }

    QList<TstPrompt> warnings;
    QStringList questions;
    QStringList asked;
    QStringList files;
    bool answer = false;
    bool acceptDialogs = true;
    int dialogs = 0;
    // Whether a cell's editor is still open in its view: a warning then counts as told from
    // inside the view's commit.
    std::function<bool()> whileEditing;
    int warningsWhileEditing = 0;
};

} // namespace tst
using tst::TstPrompts;
using tst::TstPrompt;

class TestImportLASDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void chooseFiles();
    void typedNames();
    void onePage();
    void severalFiles();
    void enterGoesOn_data();
    void enterGoesOn();
    void checkPageRows_data();
    void checkPageRows();
    void unreadable();
    void notLas();
    void sameFileAgainAsks();
    void blankWell();
    void finishOne();
    void statusDialog();
    void depthLineKeepsTheGroupTicked_data();
    void depthLineKeepsTheGroupTicked();
    void finishAgainAfterCancel();
    void finishReadsTheFile();
    void fileGivingNoGroup_data();
    void fileGivingNoGroup();
    void repeatedCurveNamesTold();
    void sameNameInTwoFolders();
    void filterLeavesNothing();
    void nameFilters_data();
    void nameFilters();
    void checkWiring();
    void refusals();
    void association();
    void refusedUnitInEditor_data();
    void refusedUnitInEditor();
    void typedCellsTold_data();
    void typedCellsTold();
    void semanticsInEnglish();
    void topsAsMarkers();
    void topsWithoutDatumSaySo();

private:
    QString write(const QString &name, const QByteArray &text);
    void shot(QWidget *widget, const QString &name);
    // "Concluir" with the status dialog cancelled (nothing imported), then again, accepting it.
    void finishAfterCancel(ImportLASDlg &dialog);

    std::unique_ptr<QTemporaryDir> m_dir;
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    TstPrompts m_prompts;
};

static const QByteArray tstLasText = "~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. 7-XY-1 : well\n"
                                     "NULL. -999.25 : n\n~Log_Definition\nDEPT.M : d\nGR.GAPI : gamma\n"
                                     "RHOB.G/C3 : density\nLITO. : lithology {S}\n"
                                     "~Log_Data | Log_Definition\n1000, 45, 2.3, sand\n"
                                     "1000.5, 60, 2.4, shale\n1001, -999.25, 2.5, sand\n";

void TestImportLASDlg::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message, &m_prompts), qPrintable(message));
}

void TestImportLASDlg::init()
{
    QString error;
    QVERIFY2(importTestNewProject(m_dir, m_project, &m_folders, &error), qPrintable(error));
    m_prompts = TstPrompts();
}

void TestImportLASDlg::cleanup()
{
    LasFile::setDeferredMinimum(0);
    importTestCloseProject(m_project);
}

void TestImportLASDlg::cleanupTestCase()
{
    importTestCloseProcess();
}

QString TestImportLASDlg::write(const QString &name, const QByteArray &text)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

void TestImportLASDlg::shot(QWidget *widget, const QString &name)
{
    const QByteArray dir = qgetenv("ZORNA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    widget->show();
    QTest::qWait(200);
    widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

void TestImportLASDlg::finishAfterCancel(ImportLASDlg &dialog)
{
    m_prompts.acceptDialogs = false;
    dialog.finishSlot();
    QCOMPARE(m_prompts.dialogs, 1);
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
    m_prompts.acceptDialogs = true;
    dialog.finishSlot();
}

void TestImportLASDlg::chooseFiles()
{
    const QString a = write("a.las", tstLasText);
    const QString b = write("sem_poco.las", QByteArray(tstLasText).replace("WELL. 7-XY-1", "WELL. "));
    ImportLASDlg dialog(m_project.get());
    QVERIFY(!dialog.nextBtn->isEnabled());
    QVERIFY(!dialog.finishBtn->isVisibleTo(&dialog));
    m_prompts.files = QStringList{a, b};
    dialog.openFileRequested();
    QCOMPARE(m_prompts.asked, QStringList{"Abrir arquivo|Arquivos LAS (*.las)"});
    QTableWidget *table = dialog.firstPage()->wellTable;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), QString("7-XY-1"));
    // An empty WELL line: the base name.
    QCOMPARE(table->item(1, 1)->text(), QString("sem_poco"));
    QCOMPARE(dialog.firstPage()->fileLineEdit()->text(), QString("a.las; sem_poco.las"));
    QVERIFY(dialog.nextBtn->isEnabled());
    // Cancelling the file dialog keeps the earlier choice.
    m_prompts.files.clear();
    dialog.openFileRequested();
    QCOMPARE(dialog.chosenPaths(), (QStringList{a, b}));
    QCOMPARE(table->rowCount(), 2);
    shot(&dialog, "las-page0.png");
}

// The file field takes typed names as the GIS dialogs do: a full path, then names of the same
// folder; "Próximo >" goes on with them.
void TestImportLASDlg::typedNames()
{
    const QString a = write("a.las", tstLasText);
    const QString b = write("sem_poco.las", QByteArray(tstLasText).replace("WELL. 7-XY-1", "WELL. "));
    ImportLASDlg dialog(m_project.get());
    dialog.show();
    QLineEdit *field = dialog.firstPage()->fileLineEdit();
    QVERIFY(!field->isReadOnly());
    field->setFocus();
    QTest::keyClicks(field, a);
    QVERIFY(dialog.nextBtn->isEnabled());
    emit field->editingFinished();
    QCOMPARE(dialog.chosenPaths(), QStringList{a});
    QTableWidget *table = dialog.firstPage()->wellTable;
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QString("7-XY-1"));
    // Names alone are of the folder chosen from, one quoted.
    field->selectAll();
    QTest::keyClicks(field, "\"sem_poco.las\"; a.las");
    QTest::mouseClick(dialog.nextBtn, Qt::LeftButton);
    QCOMPARE(dialog.chosenPaths(), (QStringList{b, a}));
    QVERIFY(dialog.importFilePageStack->currentIndex() > 0);
    dialog.previousPageRequested();
    // A name after a full path is of its folder.
    field->selectAll();
    QTest::keyClicks(field, b + "; a.las");
    QTest::mouseClick(dialog.nextBtn, Qt::LeftButton);
    QCOMPARE(dialog.chosenPaths(), (QStringList{b, a}));
    QVERIFY(dialog.importFilePageStack->currentIndex() > 0);
    // Blanked, the field shows the choice again.
    dialog.previousPageRequested();
    field->clear();
    emit field->editingFinished();
    QCOMPARE(dialog.chosenPaths(), (QStringList{b, a}));
    QCOMPARE(field->text(), QString("sem_poco.las; a.las"));
}

void TestImportLASDlg::onePage()
{
    const QString path = write("a.las", tstLasText);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({path});
    QCOMPARE(dialog.firstPage()->fileLineEdit()->text(), path);
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    QCOMPARE(dialog.getFilesCount(), 1);
    QCOMPARE(dialog.curveGroupLst->count(), 1);
    QCOMPARE(dialog.curveGroupLst->item(0)->text(), QString("Log"));
    QCOMPARE(dialog.tableModel()->rowCount(), 4);
    // GR got its semantic from the catalogue.
    QCOMPARE(dialog.tableModel()->data(dialog.tableModel()->index(1, 4)).toString(),
             QString("Raios gama"));
    QVERIFY(dialog.finishBtn->isVisibleTo(&dialog));
    QVERIFY(dialog.previousBtn->isEnabled());
    QVERIFY(!dialog.nextBtn->isEnabled());
    shot(&dialog, "las-page1.png");
    // Back and forward reads the file again: a semantic removed before is back.
    dialog.tableModel()->disassociateSemantic(dialog.tableModel()->index(1, 0));
    dialog.previousPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
    QVERIFY(!dialog.tableModel()->importFile());
    dialog.nextPageRequested();
    QCOMPARE(dialog.tableModel()->data(dialog.tableModel()->index(1, 4)).toString(),
             QString("Raios gama"));
    // Double-clicking the group leaves it out, twice brings it back.
    dialog.curveGroupDoubleClicked(dialog.curveGroupLst->item(0));
    QVERIFY(static_cast<LasFile *>(dialog.getCurrentFile())->isGroupDiscarded("Log"));
    dialog.curveGroupDoubleClicked(dialog.curveGroupLst->item(0));
    QVERIFY(!static_cast<LasFile *>(dialog.getCurrentFile())->isGroupDiscarded("Log"));
}

void TestImportLASDlg::severalFiles()
{
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText), write("b.las", tstLasText)});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 2);
    QCOMPARE(dialog.getFilesCount(), 0);
    shot(&dialog, "las-page2.png");
}

void TestImportLASDlg::enterGoesOn_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("page");
    // Enter in the first page's file field commits the field: the wizard stays on the page.
    QTest::newRow("first page") << 1 << 0;
    // On the curves of one file and on the options of several, Enter finishes.
    QTest::newRow("curves") << 1 << 1;
    QTest::newRow("options") << 2 << 2;
}

// Enter goes on ("Próximo >", else "Concluir") but from a field, which it commits: it never
// cancels.
void TestImportLASDlg::enterGoesOn()
{
    QFETCH(int, files);
    QFETCH(int, page);
    ImportLASDlg dialog(m_project.get());
    QStringList paths;
    for (int i = 0; i < files; ++i)
        paths << write(QStringLiteral("f%1.las").arg(i), tstLasText);
    dialog.setChosenPaths(paths);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (page > 0)
        dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), page);
    QWidget *field = page == 0 ? static_cast<QWidget *>(dialog.firstPage()->fileLineEdit())
                     : page == 1 ? static_cast<QWidget *>(dialog.overwriteAttrsChk)
                                 : static_cast<QWidget *>(dialog.multAssociateSemanticChk);
    field->setFocus();
    QVERIFY(!dialog.cancelBtn->isDefault());
    QTest::keyClick(field, Qt::Key_Return);
    if (page == 0) {
        QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
        QCOMPARE(dialog.chosenPaths(), paths);
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

void TestImportLASDlg::checkPageRows_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("semantics");
    QTest::addColumn<int>("curves");
    // A screen 800 pixels high keeps the wizard's smallest size: three rows of each.
    QTest::newRow("a screen 800 pixels high") << 760 << 3 << 3;
    QTest::newRow("a screen 1080 pixels high") << 1040 << 4 << 5;
}

// A LAS 3.0 file's check page (two groups listed) at the wizard's default size on the screen:
// three rows of semantics to choose from at the smallest size (a row and a half before), four
// where the screen has the room, and the focus on the curves' table.
void TestImportLASDlg::checkPageRows()
{
    QFETCH(int, screenHeight);
    QFETCH(int, semantics);
    QFETCH(int, curves);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({QStringLiteral(ZORNA_TEST_DATA "/import/las30.las")});
    dialog.resize(555, ImportBaseDlg::defaultHeight(screenHeight));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    QVERIFY(dialog.curveGroupLst->count() >= 2);
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(dialog.curvesTable));
    // The page laid out as shown: no group cut below the least height of what it holds.
    QCoreApplication::processEvents();
    for (QWidget *part : dialog.importFilePageStack->currentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (part->isVisible() && part->layout())
            QVERIFY2(part->height() >= part->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(part->objectName()).arg(part->height()).arg(part->minimumSizeHint().height())));
    QTreeView *tree = dialog.semanticTree;
    const int semanticRow = tree->visualRect(tree->model()->index(0, 0)).height();
    QVERIFY(semanticRow > 0);
    QVERIFY2(tree->viewport()->height() >= semantics * semanticRow,
             qPrintable(QStringLiteral("%1 pixels for rows of %2").arg(tree->viewport()->height()).arg(semanticRow)));
    const int curveRow = dialog.curvesTable->verticalHeader()->defaultSectionSize();
    QVERIFY2(dialog.curvesTable->viewport()->height() >= curves * curveRow,
             qPrintable(QStringLiteral("%1 pixels for rows of %2").arg(dialog.curvesTable->viewport()->height()).arg(curveRow)));
}

void TestImportLASDlg::unreadable()
{
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({m_dir->filePath("missing.las")});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().title, QString("Erro..."));
    QCOMPARE(m_prompts.warnings.first().text,
             QString::fromUtf8("Não foi possível abrir arquivo \"missing.las\" para leitura."));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before);
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
}

// A file of another kind (a CSV chosen by mistake) is named as holding no log data; the wizard
// stays on its first page and offers no well.
void TestImportLASDlg::notLas()
{
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("pocos.csv", "POCO;X;Y\nP-1;512300,5;7456000,25\n")});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().title, QString::fromUtf8("Atenção"));
    QCOMPARE(m_prompts.warnings.first().text,
             QString::fromUtf8("Nenhum dado de perfil foi encontrado no arquivo pocos.csv: ele não parece ser um "
                               "arquivo LAS. Nada será importado dele."));
    QCOMPARE(dialog.getFilesCount(), 0);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before);
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
}

void TestImportLASDlg::blankWell()
{
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.firstPage()->wellTable->item(0, 1)->setText("   ");
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 0);
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().title, QString("Erro..."));
    QCOMPARE(m_prompts.warnings.first().text,
             QString::fromUtf8("É necessário definir um poço para cada arquivo selecionado."));
    QCOMPARE(dialog.getFilesCount(), 0);
}

void TestImportLASDlg::finishOne()
{
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.nextPageRequested();
    // Leave RHOB out.
    QVERIFY(dialog.tableModel()->toggleDiscard(dialog.tableModel()->index(2, 0)));
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts.dialogs, 0);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before + 1);
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName("7-XY-1", &error);
    QVERIFY(well);
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    QCOMPARE(group->name(), QString("Log01"));
    QCOMPARE(group->curveNames(), (QStringList{"GR", "LITO"}));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
}

// The same file into the same well a second time asks first; "Não" imports nothing and keeps the
// wizard open, "Sim" imports a second copy.
void TestImportLASDlg::sameFileAgainAsks()
{
    const QString path = write("a.las", tstLasText);
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    {
        ImportLASDlg first(m_project.get());
        first.setChosenPaths({path});
        first.nextPageRequested();
        first.finishSlot();
        QCOMPARE(first.result(), int(QDialog::Accepted));
    }
    QCOMPARE(m_prompts.questions.size(), 0);
    QCOMPARE(undo->undoStack()->count(), before + 1);
    for (bool answer : {false, true}) {
        m_prompts.questions.clear();
        m_prompts.answer = answer;
        ImportLASDlg again(m_project.get());
        again.setChosenPaths({path});
        again.nextPageRequested();
        again.finishSlot();
        QCOMPARE(m_prompts.questions.size(), 1);
        QVERIFY2(m_prompts.questions.first().startsWith(QString::fromUtf8(
                     "|Já foram importados os arquivos:\na.las (poço 7-XY-1)\n")),
                 qPrintable(m_prompts.questions.first()));
        QCOMPARE(again.result(), int(answer ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(undo->undoStack()->count(), before + (answer ? 2 : 1));
    }
    QString error;
    QCOMPARE(m_project->pdmProject()->wellByName("7-XY-1", &error)->curveGroups().size(), 2);
}

void TestImportLASDlg::statusDialog()
{
    // The second file has a row of the wrong size: a remark, so the status dialog is shown.
    const QString good = write("a.las", tstLasText);
    const QString bad = write("b.las", QByteArray(tstLasText).replace("1001, -999.25, 2.5, sand", "1001, 3"));
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({good, bad});
    dialog.nextPageRequested();
    m_prompts.acceptDialogs = false;
    dialog.finishSlot();
    QCOMPARE(m_prompts.dialogs, 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
    m_prompts.acceptDialogs = true;
    const int before = PdmuUndoManager::instance()->undoStack()->count();
    dialog.finishSlot();
    QCOMPARE(m_prompts.dialogs, 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), before + 1);
    QCOMPARE(m_project->pdmProject()->wells().size(), 1);
}

void TestImportLASDlg::depthLineKeepsTheGroupTicked_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("rows");
    QTest::newRow("a row without a depth") << depthlessLas(DepthlessShape{true, DepthlessShape::Middle})
                                           << "1 linha(s) sem profundidade em a.las não foram importadas.\n" << 4;
    QTest::newRow("no row has a depth")
        << depthlessEdgeCases().first().las()
        << "Nenhuma linha de a.las tem profundidade: as 3 linha(s) foram importadas com um índice sequencial.\n" << 3;
}

// A group whose one remark tells what was done with its rows without a depth: the status dialog
// shows the line, the group ticked, and the group is imported.
void TestImportLASDlg::depthLineKeepsTheGroupTicked()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, line);
    QFETCH(int, rows);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", text)});
    dialog.nextPageRequested();
    {
        LasFile copy(*static_cast<LasFile *>(dialog.getCurrentFile()));
        copy.readData();
        copy.buildCurves();
        QVERIFY(copy.needsReport());
        ImportLASFinishDlg status;
        status.setFiles({copy});
        QTableWidget *table = status.table();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 1)->text(), QString("Log"));
        QCOMPARE(table->item(1, 3)->data(Qt::UserRole).toInt(), 0);
        QCOMPARE(table->item(1, 2)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(table->item(1, 4)->text(), line);
    }
    dialog.finishSlot();
    QCOMPARE(m_prompts.dialogs, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts.warnings.size(), 0);
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName("W1", &error);
    QVERIFY(well);
    QCOMPARE(well->curveGroups().size(), 1);
    QCOMPARE(well->curveGroups().first().data()->index()->numValues(), rows);
}

void TestImportLASDlg::finishAgainAfterCancel()
{
    // A core group with a short row: a remark, so the status dialog comes. Cancelled, then
    // "Concluir" again: the well comes with its log group, read again from the file's text.
    const QByteArray text = tstLasText + "~Core_Definition\nCORT.M : t\nCORB.M : b\n"
                                         "~Core_Data | Core_Definition\n10, 11\n12\n";
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", text)});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    finishAfterCancel(dialog);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(m_prompts.dialogs, 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName("7-XY-1", &error);
    QVERIFY(well);
    QCOMPARE(well->curveGroups().size(), 1);
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    QVERIFY(group->curveNames().contains("GR"));
    QCOMPARE(group->index()->numValues(), 3);
}

// A large LAS 2.0 file keeps its data in the file until "Concluir", which reads them from it as
// often as it is pressed (here after the status dialog was cancelled): the well gets the file's
// values, without the curve left out on the page and the row without a depth.
void TestImportLASDlg::finishReadsTheFile()
{
    LasFile::setDeferredMinimum(1);
    const QByteArray text = "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nWELL. 7-XY-2 : well\nNULL. -999.25 : n\n"
                            "~C\nDEPT.M : d\nGR.GAPI : g\nRHOB.G/C3 : r\nNPHI.V/V : n\n~A\n"
                            "1000 45 2.3 0.5\n-999.25 50 2.35 0.25\n1000.5 60 2.4 0.75\n1001 -999.25 2.5 1\n";
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("b.las", text)});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    QVERIFY(dialog.tableModel()->toggleDiscard(dialog.tableModel()->index(2, 0)));
    finishAfterCancel(dialog);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName("7-XY-2", &error);
    QVERIFY(well);
    QCOMPARE(well->curveGroups().size(), 1);
    QCOMPARE(pdmuTstSnapshot(well->curveGroups().first().data()),
             (QStringList{"index: 1000 1000.5 1001", "GR: 45 60 -999.25", "NPHI: 0.5 0.75 1", "lines: "}));
}

void TestImportLASDlg::fileGivingNoGroup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("wells");
    // The file is fine, its only group refused: the status dialog offers the file alone.
    QTest::newRow("a refused curve group")
        << QByteArray(tstLasText).replace("1001, -999.25, 2.5, sand", "1001, 3") << 0;
    // A well section and no curve group at all: the wizard offers the well alone.
    QTest::newRow("a well alone") << QByteArray("~V\nVERS. 2.0 : v\n~W\nWELL. 7-XY-1 : well\n") << 1;
}

void TestImportLASDlg::fileGivingNoGroup()
{
    QFETCH(QByteArray, text);
    QFETCH(int, wells);
    QStringList told;
    ImportUtils::setWarningSink([&told](const QString &title, const QString &body) { told << title + '|' + body; });
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("x.las", text)});
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 1);
    dialog.finishSlot();
    ImportUtils::setWarningSink(ImportUtils::WarningSink());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_project->pdmProject()->wells().size(), wells);
    if (wells == 0)
        QCOMPARE(told, QStringList{QString::fromUtf8("Atenção|Nenhum grupo de curvas foi obtido do(s) "
                                                     "arquivo(s): x.las.\nNada foi importado dele(s).")});
    else
        QVERIFY(told.isEmpty());
}

// Two curves of one mnemonic in the file's log section: the second gets a new name, and the
// import says so, naming the file, the group and both names.
void TestImportLASDlg::repeatedCurveNamesTold()
{
    const QByteArray text = "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nWELL. 7-XY-1 : well\nNULL. -999.25 : n\n"
                            "~C\nDEPT.M : d\nGR.GAPI : gamma\nRHOB.G/C3 : density\nGR.GAPI : gamma again\n"
                            "~A\n1000 45 2.5 46\n1000.5 -999.25 2.75 61\n";
    QStringList told;
    ImportUtils::setWarningSink([&told](const QString &title, const QString &body) { told << title + '|' + body; });
    const auto restore = qScopeGuard([] { ImportUtils::setWarningSink(ImportUtils::WarningSink()); });
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write(QString::fromUtf8("poço.las"), text)});
    dialog.nextPageRequested();
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName("7-XY-1", &error);
    QVERIFY2(well, qPrintable(error));
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    QCOMPARE(pdmuTstSnapshot(group),
             (QStringList{"index: 1000 1000.5", "GR: 45 -999.25", "GR_2: 46 61", "RHOB: 2.5 2.75", "lines: "}));
    QCOMPARE(told, QStringList{QString::fromUtf8("Atenção|Curvas de mesmo nome num grupo do arquivo foram importadas "
                                                 "com outro nome:\nArquivo \"poço.las\", grupo \"%1\": a curva "
                                                 "repetida \"GR\" foi importada como \"GR_2\".")
                                   .arg(group->name())});
}

void TestImportLASDlg::sameNameInTwoFolders()
{
    // Two files named run.las in two folders: each goes into the well of its own row.
    QVERIFY(QDir(m_dir->path()).mkpath("one") && QDir(m_dir->path()).mkpath("two"));
    const QString one = write("one/run.las", QByteArray(tstLasText).replace("7-XY-1", "WELL-ONE"));
    const QString two = write("two/run.las", QByteArray(tstLasText).replace("7-XY-1", "WELL-TWO"));
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({one, two});
    QTableWidget *table = dialog.firstPage()->wellTable;
    QCOMPARE(table->item(0, 1)->text(), QString("WELL-ONE"));
    QCOMPARE(table->item(1, 1)->text(), QString("WELL-TWO"));
    dialog.nextPageRequested();
    QCOMPARE(dialog.importFilePageStack->currentIndex(), 2);
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_project->pdmProject()->wells().size(), 2);
    QString error;
    for (const char *name : {"WELL-ONE", "WELL-TWO"}) {
        const PdmSharedWell well = m_project->pdmProject()->wellByName(name, &error);
        QVERIFY2(well, name);
        QCOMPARE(well->curveGroups().size(), 1);
    }
}

void TestImportLASDlg::filterLeavesNothing()
{
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText), write("b.las", tstLasText)});
    dialog.nextPageRequested();
    dialog.multCurveNameFilterChk->setChecked(true);
    dialog.multCurveNameFilterLed->setText("NOPE");
    dialog.finishSlot();
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().title, QString::fromUtf8("Atenção"));
    QCOMPARE(m_prompts.warnings.first().text,
             QString::fromUtf8("Após aplicação do filtro definido para curvas ou grupo de curvas, "
                               "não há nada para ser importado."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
}

void TestImportLASDlg::nameFilters_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("blanks, empty parts, trailing comma") << true << " GR, ,RHOB ,," << QStringList{"GR", "RHOB"};
    QTest::newRow("unchecked") << false << "GR" << QStringList();
}

void TestImportLASDlg::nameFilters()
{
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    ImportLASDlg dialog(m_project.get());
    dialog.multCurveNameFilterChk->setChecked(true);
    dialog.multCurveNameFilterLed->setText(text);
    dialog.multCurveNameFilterChk->setChecked(checked);
    QCOMPARE(dialog.curveNameFilters(), names);
    QCOMPARE(dialog.multCurveNameFilterLed->text().isEmpty(), !checked);
}

void TestImportLASDlg::checkWiring()
{
    ImportLASDlg dialog(m_project.get());
    QVERIFY(dialog.multAssociateUnitChk->isChecked());
    dialog.multAssociateSemanticChk->setChecked(false);
    QVERIFY(!dialog.multAssociateUnitChk->isEnabled());
    QVERIFY(!dialog.multAssociateUnitChk->isChecked());
    dialog.multAssociateSemanticChk->setChecked(true);
    QVERIFY(dialog.multAssociateUnitChk->isEnabled());
    QVERIFY(!dialog.multAssociateUnitChk->isChecked());
    // No mapping chosen: the mode stays hidden.
    QVERIFY(!dialog.lithoMappingModeCmb->isVisibleTo(&dialog));
    QVERIFY(!dialog.multLithoMappingModeLbl->isVisibleTo(&dialog));
    QCOMPARE(dialog.lithoMappingModeCmb->count(), 2);
}

void TestImportLASDlg::refusals()
{
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.nextPageRequested();
    ImportTableModel *model = dialog.tableModel();
    dialog.curveDoubleClicked(model->index(0, 1));
    QVERIFY(m_prompts.warnings.isEmpty());
    dialog.curveDoubleClicked(model->index(0, 0));
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().title, QString("Aviso"));
    QCOMPARE(m_prompts.warnings.first().text,
             QString::fromUtf8("Esta curva representa o índice do grupo de curvas e deve ser "
                               "sempre importada."));
    dialog.curveDoubleClicked(model->index(1, 0));
    QVERIFY(model->importFile()->getDiscardCurve("Log", 1));
    dialog.curvesTableUnitChanged(false);
    // Told once control is back in the event loop (the refusal comes from the table's commit).
    QTRY_COMPARE(m_prompts.warnings.size(), 2);
    QCOMPARE(m_prompts.warnings.last().text,
             QString::fromUtf8("A unidade definida é incompatível com a semântica associada à curva."));
}

void TestImportLASDlg::association()
{
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.nextPageRequested();
    ImportTableModel *model = dialog.tableModel();
    auto pick = [&](const QString &tag) {
        const QModelIndexList found = dialog.semanticTree->model()->match(
            dialog.semanticTree->model()->index(0, 0), Qt::UserRole, tag, 1,
            Qt::MatchRecursive | Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        dialog.semanticTree->setCurrentIndex(found.first());
    };
    // A text curve (LITO) against a number semantic: refused.
    dialog.curvesTable->selectRow(3);
    pick("gammaray");
    dialog.associateSemantic();
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().text,
             QString::fromUtf8("O tipo da curva é incompatível com a semântica escolhida."));
    // RHOB in g/cm3 against gamma ray (gAPI): the question; No leaves it, Yes takes gAPI.
    dialog.curvesTable->selectRow(2);
    pick("gammaray");
    dialog.associateSemantic();
    QCOMPARE(m_prompts.questions.size(), 1);
    QVERIFY(m_prompts.questions.first().startsWith("IMPORTBASEDLG_ASSOCIATESEMANTIC|A unidade da curva"));
    QVERIFY(model->data(model->index(2, 4)).toString() != QString("Raios gama"));
    m_prompts.answer = true;
    dialog.associateSemantic();
    QCOMPARE(model->data(model->index(2, 4)).toString(), QString("Raios gama"));
    QCOMPARE(model->data(model->index(2, 2)).toString(), QString("gAPI"));
}

void TestImportLASDlg::refusedUnitInEditor_data()
{
    refusedEditEndings();
}

// A unit the curve's semantic refuses, typed in the check page's table, is told after the
// editor closed, however the edition ends; Backtab moves to the previous cell as in a number cell.
void TestImportLASDlg::refusedUnitInEditor()
{
    QFETCH(int, ending);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.nextPageRequested();
    ImportTableModel *model = dialog.tableModel();
    const QModelIndexList found = dialog.semanticTree->model()->match(
        dialog.semanticTree->model()->index(0, 0), Qt::UserRole, QStringLiteral("gammaray"), 1,
        Qt::MatchRecursive | Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    dialog.semanticTree->setCurrentIndex(found.first());
    dialog.curvesTable->selectRow(1);
    dialog.associateSemantic();
    QCOMPARE(model->data(model->index(1, 2)).toString(), QStringLiteral("gAPI"));
    QTableView *view = dialog.curvesTable;
    const QModelIndex unit = view->model()->index(1, 2);
    m_prompts.whileEditing = [view, unit]() { return view->indexWidget(unit) != nullptr; };
    const RefusedEditOutcome outcome = refusedEdit(view, unit, QStringLiteral("m"), EditEnding(ending));
    m_prompts.whileEditing = nullptr;
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(m_prompts.warningsWhileEditing, 0);
    QCOMPARE(m_prompts.warnings.size(), EditEnding(ending) == EditEnding::Escape ? 0 : 1);
    QCOMPARE(model->data(model->index(1, 2)).toString(), QStringLiteral("gAPI"));
    // Backtab goes on to the name cell's editor; after the unit no cell is editable.
    QCOMPARE(outcome.nextEditorOpened, EditEnding(ending) == EditEnding::Backtab);
}

void TestImportLASDlg::typedCellsTold_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // the cell's text afterwards
    QTest::addColumn<QString>("told"); // empty: nothing to tell
    QTest::newRow("a unit the unit database cannot read") << 2 << 2 << "zzq" << "g/cm3"
                                                          << "A unidade \"zzq\" não é conhecida pela base de unidades.";
    QTest::newRow("a unit it cannot read, no semantic to clash with") << 3 << 2 << "zzq" << ""
                                                                      << "A unidade \"zzq\" não é conhecida pela base de unidades.";
    QTest::newRow("a unit it reads") << 2 << 2 << "kg/m3" << "kg/m3" << QString();
    QTest::newRow("another curve's name") << 2 << 1 << "GR" << "RHOB"
                                          << "Já existe outra curva chamada \"GR\" neste grupo.";
    QTest::newRow("another curve's name, other letter case") << 2 << 1 << "gr" << "RHOB"
                                                             << "Já existe outra curva chamada \"gr\" neste grupo.";
    QTest::newRow("a new name") << 2 << 1 << "DENS" << "DENS" << QString();
}

// A unit or a name typed on the check page that the page cannot take as typed says so once the
// editor has closed.
void TestImportLASDlg::typedCellsTold()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, told);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.nextPageRequested();
    QTableView *view = dialog.curvesTable;
    const QModelIndex cell = view->model()->index(row, column);
    m_prompts.warnings.clear();
    const RefusedEditOutcome outcome = refusedEdit(view, cell, typed, EditEnding::Return);
    QVERIFY(outcome.editorOpened);
    QStringList texts;
    for (const auto &warning : std::as_const(m_prompts.warnings))
        texts << warning.text;
    QCOMPARE(texts, told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(view->model()->index(row, column).data().toString(), kept);
}

// A project made in Portuguese keeps its catalogue's names; an English session shows them in
// English in the tree, the curve table and the details, and stores what the project holds.
void TestImportLASDlg::semanticsInEnglish()
{
    EnglishSession english;
    QVERIFY(english.count() > 0);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("a.las", tstLasText)});
    dialog.nextPageRequested();
    const QModelIndexList found = dialog.semanticTree->model()->match(
        dialog.semanticTree->model()->index(0, 0), Qt::UserRole, QStringLiteral("gammaray"), 1,
        Qt::MatchRecursive | Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.first().data().toString(), QStringLiteral("Gamma ray"));
    QCOMPARE(found.first().parent().data().toString(), QStringLiteral("Natural radioactivity"));
    dialog.semanticTree->setCurrentIndex(found.first());
    QVERIFY2(dialog.semanticDetailsTed->toPlainText().contains(
                 QStringLiteral("Total natural radioactivity of the formation (GR), in API units.")),
             qPrintable(dialog.semanticDetailsTed->toPlainText()));
    dialog.curvesTable->selectRow(1);
    dialog.associateSemantic();
    ImportTableModel *model = dialog.tableModel();
    QCOMPARE(model->data(model->index(1, 4)).toString(), QStringLiteral("Gamma ray"));
    const PdmSharedSemantic stored =
        m_project->dataManager()->semanticManager()->semanticByTag(QStringLiteral("gammaray"));
    QCOMPARE(stored->name(), QStringLiteral("Raios gama"));
}

// A LAS 3.0 section of tops is offered for import and becomes markers of the well, undone with
// the rest of the import.
void TestImportLASDlg::topsAsMarkers()
{
    markerTestInstallEvaluator();
    PdmMarkerManager *markers = m_project->markerManager();
    QString message;
    QVERIFY2(markers->setupComponent(m_project->pdmProject(), m_project->dataManager(), nullptr, &message),
             qPrintable(message));
    const QString type = QString::fromUtf8("Topos de formação");
    markers->declareType(type);
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("tops.las", lasTopsFileText())});
    dialog.nextPageRequested();
    QCOMPARE(dialog.curveGroupLst->count(), 2);
    QCOMPARE(dialog.curveGroupLst->item(1)->text(), QString("Tops"));
    // The status dialog offers the section checked, saying what it becomes.
    {
        LasFile copy(*static_cast<LasFile *>(dialog.getCurrentFile()));
        copy.readData();
        copy.buildCurves();
        ImportLASFinishDlg status;
        status.setFiles({copy});
        QTableWidget *table = status.table();
        int row = 0;
        while (row < table->rowCount() && table->item(row, 1)->text() != "Tops")
            ++row;
        QVERIFY(row < table->rowCount());
        QCOMPARE(table->item(row, 2)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(table->item(row, 4)->text(),
                 QString::fromUtf8("Os topos desta seção serão importados como marcadores do poço.\n"));
        QCOMPARE(status.selectedFiles().value(copy.path()), (QStringList{"Log", "Tops"}));
    }
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int before = stack->count();
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts.warnings.size(), 0);
    QCOMPARE(stack->count(), before + 1);
    QString error;
    const PdmSharedWell well = m_project->pdmProject()->wellByName("3-TOP-1-SP", &error);
    QVERIFY(well);
    QCOMPARE(well->curveGroups().size(), 1);
    QCOMPARE(well->curveGroups().first().data()->name(), QString("Log01"));
    const QList<PdmSharedMarker> tops = markers->markersOfType(type, well);
    QMap<QString, double> depths;
    for (const PdmSharedMarker &marker : tops) {
        double depth = 0.0;
        QVERIFY(marker->depth(well, &depth, Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData)));
        depths.insert(markers->name(marker->key()), depth);
    }
    QCOMPARE(depths.keys(), (QStringList{"Botucatu", QString::fromUtf8("Formação Marília"), "Serra Geral"}));
    QVERIFY(qAbs(depths.value(QString::fromUtf8("Formação Marília")) - 4053.84) < 1e-6);
    QVERIFY(qAbs(depths.value("Botucatu") - 4065.1176) < 1e-6);
    QVERIFY(!markers->markerByName("Itaqueri"));
    stack->undo();
    QCOMPARE(markers->keys().size(), 0);
    QCOMPARE(m_project->pdmProject()->wells().size(), 0);
}

// Tops measured from a rotary table the file gives no elevation for: the log is imported, the
// tops are not, and the user is told which.
void TestImportLASDlg::topsWithoutDatumSaySo()
{
    markerTestInstallEvaluator();
    PdmMarkerManager *markers = m_project->markerManager();
    QString message;
    QVERIFY2(markers->setupComponent(m_project->pdmProject(), m_project->dataManager(), nullptr, &message),
             qPrintable(message));
    ImportLASDlg dialog(m_project.get());
    dialog.setChosenPaths({write("tops.las", lasTopsFileText().replace("~Tops_Definition",
                                                                       "TOPDR. KB : reference\n~Tops_Definition"))});
    dialog.nextPageRequested();
    dialog.finishSlot();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts.warnings.size(), 1);
    QCOMPARE(m_prompts.warnings.first().title, QString::fromUtf8("Atenção"));
    QVERIFY2(m_prompts.warnings.first().text.startsWith(QString::fromUtf8(
                 "Os topos de formação a seguir não foram importados como marcadores:\ntops.las (Tops): ")),
             qPrintable(m_prompts.warnings.first().text));
    QCOMPARE(markers->keys().size(), 0);
    QString error;
    QCOMPARE(m_project->pdmProject()->wellByName("3-TOP-1-SP", &error)->curveGroups().size(), 1);
}

QTEST_MAIN(TestImportLASDlg)
#include "tst_importLASDlg.moc"
