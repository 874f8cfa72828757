#include "mainDlg.h"

#include "applicationBody.h"
#include "commandLineOptions.h"
#include "displayOrg.h"
#include "docManager.h"
#include "newProjectDlg.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "qtBusyProgressBar.h"

#include "../qtutil/modalAnswerer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

// The main window over a real project manager: the state of its commands with and without a
// project, and a project made through the new-project dialog.
class TestMainDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void formAndMenus();
    void actionsFollowProject();
    void newProjectThroughDialog();
    void cancelledNewProject();
    void modifiedProject();
    void closeRefusedWhileBusy();
    void saveAs();
    void autoLoad_data();
    void autoLoad();
    void savedState_data();
    void savedState();

private:
    MainDlg *makeWindow();
    bool createThroughDialog(MainDlg *window, const QString &file, const QString &name, ModalAnswerer &answerer);
    QList<QAction *> alwaysEnabled(MainDlg *window) const;

    QTemporaryDir m_settings;
    PdmfmAppFolders *m_folders = nullptr;
    ProjectManager *m_projectManager = nullptr;
};

void TestMainDlg::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    m_folders = new PdmfmAppFolders(QStringLiteral(ZORNA_BIN_DIR));
    ApplicationBody::registerFileKinds(m_folders);
    const CommandLineOptions options({QStringLiteral("zorna")});
    QVERIFY(setupUserConfiguration(m_folders, options));
    m_projectManager = new ProjectManager(m_folders);
    setupDatabaseTypes(m_projectManager);
    QVERIFY(setupLibraries(m_folders, options));
}

void TestMainDlg::cleanupTestCase()
{
    delete m_projectManager;
}

void TestMainDlg::init()
{
    QSettings().remove(QStringLiteral("project_history"));
}

MainDlg *TestMainDlg::makeWindow()
{
    MainDlg *window = new MainDlg(m_projectManager, m_folders, QString(), true, false, false);
    window->show();
    return window;
}

QList<QAction *> TestMainDlg::alwaysEnabled(MainDlg *window) const
{
    return {window->projectExitAct, window->editCutAct,    window->editCopyAct,
            window->editPasteAct,   window->helpAboutAct,  window->helpTutorialAct,
            window->helpManualAct,  window->projectNewAct, window->projectOpenAct};
}

bool TestMainDlg::createThroughDialog(MainDlg *window, const QString &file, const QString &name,
                                      ModalAnswerer &answerer)
{
    answerer.dialogHandler = [file, name](QDialog *dialog) {
        NewProjectDlg *newProject = qobject_cast<NewProjectDlg *>(dialog);
        if (!newProject) {
            dialog->reject();
            return;
        }
        newProject->nameLed->setText(name);
        newProject->authorLed->setText(QStringLiteral("Geóloga Ana"));
        newProject->descriptionTed->setPlainText(QStringLiteral("Poços do campo"));
        newProject->southRdb->setChecked(true);
        newProject->projectFileChosen(file);
        newProject->okBtn->click();
    };
    window->projectNewAct->trigger();
    return m_projectManager->project() != nullptr;
}

void TestMainDlg::formAndMenus()
{
    std::unique_ptr<MainDlg> window(makeWindow());
    QCOMPARE(window->objectName(), QStringLiteral("MainDlg"));
    QCOMPARE(window->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Zorna"));
    QStringList bar;
    for (QAction *action : window->menubar->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{"&Projeto", "Exibir", "Editar", "Análise", "Ferramentas", "Ajuda"}));
    // The recent-projects submenu stands where the form's placeholder was.
    const QList<QAction *> project = window->projectMenu->actions();
    QVERIFY(!project.contains(window->projectRecentAct));
    QCOMPARE(project.at(2)->menu(), window->recentMenu());
    QCOMPARE(project.at(2)->text(), QStringLiteral("Projetos recentes"));
    QStringList analysis;
    for (QAction *action : window->analysisMenu->actions())
        if (!action->isSeparator())
            analysis << action->text();
    QCOMPARE(analysis.size(), 4);
    QCOMPARE(analysis.first(), QStringLiteral("Criar Mapa..."));
    QCOMPARE(analysis.last(), QStringLiteral("Executar script..."));
    QVERIFY(window->projectImportGeoDataMenu->actions().contains(window->projectImportMapAct));
    QCOMPARE(window->toolsMenu->actions().size(), 4);
    // Without a master base the entry is hidden.
    QVERIFY(!window->projectImportFromMasterBaseAct->isVisible());
    QCOMPARE(window->helpTutorialAct->text(), QStringLiteral("Tutorial.."));
    // Without a project: one page, the about page titled "Zorna".
    QCOMPARE(window->displayTab()->count(), 1);
    QCOMPARE(window->displayTab()->tabText(0), QStringLiteral("Zorna"));
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)), QStringLiteral("AboutDisplay"));
}

void TestMainDlg::actionsFollowProject()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    const QList<QAction *> projectActions = window->projectActions();
    QCOMPARE(projectActions.size(), 19);
    for (QAction *action : projectActions)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(!window->projectSaveAct->isEnabled());
    QVERIFY(!window->projectCloseAct->isEnabled());
    for (QAction *action : alwaysEnabled(window.get()))
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    const int editEntries = window->editMenu->actions().size();

    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    // A hidden action counts as disabled in Qt: the master base entry is hidden here.
    for (QAction *action : projectActions)
        QVERIFY2(action->isEnabled() == (action != window->projectImportFromMasterBaseAct), qPrintable(action->objectName()));
    QVERIFY(window->projectCloseAct->isEnabled());
    QVERIFY(window->projectSaveAsAct->isEnabled());
    for (QAction *action : alwaysEnabled(window.get()))
        QVERIFY(action->isEnabled());
    // The about page gives way to a map page; undo and redo join the edit menu once.
    QCOMPARE(window->displayTab()->count(), 1);
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)), QStringLiteral("GeoDisplay"));
    QCOMPARE(window->editMenu->actions().size(), editEntries + 3);

    window->projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    for (QAction *action : projectActions)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(!window->projectCloseAct->isEnabled());
    QCOMPARE(window->displayTab()->count(), 1);
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)), QStringLiteral("AboutDisplay"));
    QVERIFY(window->displayTab()->isVisible());

    // A second project adds no second undo and redo.
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Outro.zrn"), QStringLiteral("Outro"), answerer));
    QCOMPARE(window->editMenu->actions().size(), editEntries + 3);
    window->projectCloseAct->trigger();
    QVERIFY(answerer.titles.isEmpty());
}

void TestMainDlg::newProjectThroughDialog()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Bacia.zrn");
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Bacia"), answerer));
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));

    // The project file beside its data folder, which holds the database.
    QFile projectFile(file);
    QVERIFY(projectFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(projectFile.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("-- Zorna project file")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("SQLite")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("./Bacia/Bacia.zdb")), qPrintable(text));
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/Bacia/Bacia.zdb")));

    // The project's identity as the dialog described it.
    Project *project = m_projectManager->project();
    QCOMPARE(project->name(), QStringLiteral("Bacia"));
    QCOMPARE(project->description(), QStringLiteral("Poços do campo"));
    QCOMPARE(project->creationAuthor(), QStringLiteral("Geóloga Ana"));
    QVERIFY(!project->hasPassword());

    // Title, clean state and the recent list.
    QVERIFY2(window->windowTitle().contains(QStringLiteral("Bacia")), qPrintable(window->windowTitle()));
    QVERIFY(!window->isWindowModified());
    QVERIFY(!window->docManager()->isModified());
    QCOMPARE(window->docManager()->currentFileName(), file);
    QCOMPARE(window->docManager()->history().value(0), file);
    bool inMenu = false;
    for (QAction *action : window->recentMenu()->actions())
        inMenu = inMenu || action->text().contains(QStringLiteral("Bacia.zrn"));
    QVERIFY(inMenu);

    window->projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    // The recent entry survives the close and reopens the project.
    QCOMPARE(window->docManager()->history().value(0), file);
    QList<QAction *> recent = window->recentMenu()->actions();
    QVERIFY(!recent.isEmpty());
    recent.first()->trigger();
    QVERIFY(m_projectManager->project());
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    QCOMPARE(m_projectManager->project()->name(), QStringLiteral("Bacia"));
    window->projectCloseAct->trigger();
}

void TestMainDlg::cancelledNewProject()
{
    std::unique_ptr<MainDlg> window(makeWindow());
    int finished = 0;
    connect(window->docManager(), &QtDocumentManager::eventFinnished, this, [&finished]() { ++finished; });
    ModalAnswerer answerer; // rejects the dialog
    window->projectNewAct->trigger();
    QVERIFY(!m_projectManager->project());
    QCOMPARE(finished, 0);
    QVERIFY(!window->docManager()->pendingDialog());
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)), QStringLiteral("AboutDisplay"));
}

void TestMainDlg::modifiedProject()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Primeiro.zrn"), QStringLiteral("Primeiro"), answerer));
    // A change of the model marks the project and the window modified.
    emit m_projectManager->projectStateChanged();
    QVERIFY(window->docManager()->isModified());
    QVERIFY(window->projectSaveAct->isEnabled());

    // Closing the window asks; Cancel keeps the window and the project.
    answerer.answers << QMessageBox::Cancel;
    QVERIFY(!window->close());
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Projeto modificado!")});
    QVERIFY(m_projectManager->project());

    // New asks before its dialog and, answered No, once more when the old project closes.
    answerer.titles.clear();
    answerer.answers << QMessageBox::No << QMessageBox::No;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Segundo.zrn"), QStringLiteral("Segundo"), answerer));
    QCOMPARE(answerer.titles, (QStringList{QStringLiteral("Projeto modificado!"), QStringLiteral("Projeto modificado!")}));
    QCOMPARE(m_projectManager->project()->name(), QStringLiteral("Segundo"));
    QVERIFY(!window->docManager()->isModified());
    const QStringList history = window->docManager()->history();
    QCOMPARE(history.value(0), dir.path() + QStringLiteral("/Segundo.zrn"));
    QCOMPARE(history.value(1), dir.path() + QStringLiteral("/Primeiro.zrn"));

    // Saving leaves the project clean.
    emit m_projectManager->projectStateChanged();
    window->projectSaveAct->trigger();
    QVERIFY(!window->docManager()->isModified());
    QVERIFY(answerer.titles.size() == 2);
    window->projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
}

void TestMainDlg::saveAs()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Antigo.zrn"), QStringLiteral("Antigo"), answerer));
    const QString target = dir.path() + QStringLiteral("/Nova.zrn");
    answerer.dialogHandler = [target](QDialog *dialog) {
        if (QFileDialog *files = qobject_cast<QFileDialog *>(dialog)) {
            files->selectFile(target);
            QMetaObject::invokeMethod(files, "accept");
        } else {
            dialog->reject();
        }
    };
    window->projectSaveAsAct->trigger();
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    // The copy lives beside its new project file, and becomes the open project.
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/Nova/Nova.zdb")));
    QFile projectFile(target);
    QVERIFY(projectFile.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(projectFile.readAll()).contains(QStringLiteral("./Nova/Nova.zdb")));
    QCOMPARE(window->docManager()->currentFileName(), target);
    QCOMPARE(window->docManager()->history().value(0), target);
    // The old project is still there.
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/Antigo/Antigo.zdb")));
    window->projectCloseAct->trigger();
}

void TestMainDlg::closeRefusedWhileBusy()
{
    std::unique_ptr<MainDlg> window(makeWindow());
    QVERIFY(window->busyProgressBar()->start(QStringLiteral("Carregando")));
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    window->busyProgressBar()->stop();
    QVERIFY(window->close());
}

void TestMainDlg::autoLoad_data()
{
    QTest::addColumn<bool>("noAutoLoad");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("the last project comes back") << false << true;
    QTest::newRow("-noAutoLoad") << true << false;
}

void TestMainDlg::autoLoad()
{
    QFETCH(bool, noAutoLoad);
    QFETCH(bool, reopened);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Ultimo.zrn");
    ModalAnswerer answerer;
    {
        std::unique_ptr<MainDlg> window(makeWindow());
        QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Ultimo"), answerer));
        // Leaving the program with the project open, as "Sair" does.
        QVERIFY(window->close());
        QVERIFY(!m_projectManager->project());
    }
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), noAutoLoad, false, false));
    window->show();
    QCOMPARE(m_projectManager->project() != nullptr, reopened);
    QCOMPARE(window->docManager()->currentFileName(), reopened ? file : QString());
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)),
             reopened ? QStringLiteral("GeoDisplay") : QStringLiteral("AboutDisplay"));
    QVERIFY(answerer.titles.isEmpty());
    if (reopened)
        window->projectCloseAct->trigger();
}

void TestMainDlg::savedState_data()
{
    QTest::addColumn<bool>("setting");   // the user setting "loadProjectState"
    QTest::addColumn<bool>("loadFlag");  // not "-noSavedState"
    QTest::addColumn<bool>("clearFlag"); // "-clearSavedState" or a confirmed safe mode
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("restored");
    QTest::newRow("off by default: nothing written") << false << true << false << false << false;
    QTest::newRow("on: pages and window come back") << true << true << false << true << true;
    QTest::newRow("-noSavedState: written, not restored") << true << false << false << true << false;
    QTest::newRow("-clearSavedState: deleted, map page") << true << true << true << true << false;
}

void TestMainDlg::savedState()
{
    QFETCH(bool, setting);
    QFETCH(bool, loadFlag);
    QFETCH(bool, clearFlag);
    QFETCH(bool, written);
    QFETCH(bool, restored);

    QSettings().setValue(QStringLiteral("loadProjectState"), setting);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Estado.zrn");
    const QString stateFile = dir.path() + QStringLiteral("/Estado/projectState.dat");
    ModalAnswerer answerer;
    {
        std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
        window->show();
        QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Estado"), answerer));
        window->displayTab()->addDisplayTab(QStringLiteral("WellDisplay"), QVariantList(), QStringLiteral("Poço 1"), false);
        window->resize(900, 700);
        window->projectCloseAct->trigger();
        QVERIFY(!m_projectManager->project());
    }
    QCOMPARE(QFileInfo::exists(stateFile), written);

    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, loadFlag, clearFlag));
    window->show();
    QVERIFY(m_projectManager->project());
    DisplayOrgTab *tab = window->displayTab();
    if (restored) {
        QCOMPARE(tab->count(), 2);
        QCOMPARE(tab->tabText(1), QStringLiteral("Poço 1"));
        QCOMPARE(DisplayOrgTab::displayType(tab->widget(1)), QStringLiteral("WellDisplay"));
        QCOMPARE(window->width(), 900);
    } else {
        QCOMPARE(tab->count(), 1);
        QCOMPARE(DisplayOrgTab::displayType(tab->widget(0)), QStringLiteral("GeoDisplay"));
    }
    if (clearFlag)
        QVERIFY(!QFileInfo::exists(stateFile));
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    window->projectCloseAct->trigger();
    QSettings().remove(QStringLiteral("loadProjectState"));
}

QTEST_MAIN(TestMainDlg)
#include "tst_mainDlg.moc"
