#include "programSession.h"
#include "mainDlg.h"
#include "saveAsOptionsDlg.h"

#include "attributeDlg.h"
#include "attributeEditorWidget.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "projectPropertiesDlg.h"

#include "applicationBody.h"
#include "commandLineOptions.h"
#include "displayOrg.h"
#include "displayOrgClipboard.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgRegistry.h"
#include "displayOrgTab.h"
#include "docManager.h"
#include "bmiKinetics.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsManagerDlg.h"
#include "lithologyManagerDlg.h"
#include "luaEditorDlg.h"
#include "wellSelectionDlg.h"
#include "liInputDlg.h"
#include "liLegendItem.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "bmiInstance.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmMarkerManager.h"
#include "displayViewerMarkerTreeWidget.h"
#include "displayViewerGeoWidget.h"
#include "pdmMarkerTreeProxy.h"
#include "unit.h"
#include "importImage.h"
#include "imageFixture.h"
#include "pdmfmImageManager.h"
#include "pdmfmSelectImageDlg.h"
#include "projectDAO.h"
#include "projectTree.h"
#include "projectTreeDock.h"
#include "qtParamAction.h"
#include "newProjectDlg.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "projectStateFile.h"
#include "qtBusyProgressBar.h"
#include "pdmuUndoManager.h"
#include "pdmxuGradientListManager.h"
#include "sgColorGradient.h"

#include "modalAnswerer.h"
#include "savedViewsDlg.h"
#include "savedViewsDock.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <QStandardItemModel>

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QKeySequence>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QListWidget>
#include <QComboBox>
#include <QPainter>
#include <QInputDialog>
#include <QTimer>
#include <QTranslator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QRadioButton>
#include <QScreen>

#include <memory>

#include <unistd.h>

// The main window over a real project manager: the state of its commands with and without a
// project, and a project made through the new-project dialog.
namespace {

// Selects the well of that row under the chooser's "Poços" folder.
void chooseWellRow(QDialog *dialog, int row)
{
    auto *wells = qobject_cast<WellSelectionDlg *>(dialog);
    QVERIFY(wells);
    QAbstractItemModel *model = wells->wellTree->model();
    wells->wellTree->selectionModel()->select(model->index(row, 0, model->index(0, 0)),
                                              QItemSelectionModel::ClearAndSelect);
}

// A language of its own: the project manager's texts marked "EN ", as its built-in marker
// types are in an English session.
class TstMainDlgMarkTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "ProjectManager") == 0 ? QStringLiteral("EN ") + QString::fromUtf8(source)
                                                       : QString();
    }
};

} // namespace

class TestMainDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void formAndMenus();
    void savedViewEndToEnd();
    void projectAttributesRoundTrip();
    void actionsFollowProject();
    void newProjectThroughDialog();
    void cancelledNewProject();
    void modifiedProject();
    void closeRefusedWhileBusy();
    void saveAs_data();
    void saveAs();
    void saveAsKeepsMarkerTable_data();
    void saveAsKeepsMarkerTable();
    void autoLoad_data();
    void autoLoad();
    void savedState_data();
    void savedState();
    void commandTargets_data();
    void commandTargets();
    void commandsWithoutRecorder();
    void semanticManagerOpensEditor();
    void textImportOpensWizard_data();
    void textImportOpensWizard();
    void interpreterOpensItsDialog();
    void lithologyManagerTakesClipboard();
    void kineticsManagerTakesClipboard();
    void kineticsImportIsOneUndoStep();
    void scriptEditorOfProject();
    void treeFollowsModel();
    void undoToSavedStateClearsTitle();
    void savedGradientMarksProject_data();
    void savedGradientMarksProject();
    void standardShortcuts();
    void recentListWrittenAtOnce();
    void windowStateWrittenWhenItChanges();
    void readOnlyFolderToldOnce();
    void maximizedWindowStaysMaximized();
    void displayOrganiser();
    void modelingKindsRegistered_data();
    void modelingKindsRegistered();
    void pageDefaultNames_data();
    void pageDefaultNames();
    void missingHelpDocumentNamed_data();
    void missingHelpDocumentNamed();
    void runModelCommand();
    void freeCurveGroupName_data();
    void freeCurveGroupName();
    void interpretedCurveGroupJoinsWell();
    void interpretedCurveGroupIsOneUndoEntry();
    void wellSelection();
    void importImageAndChooseIt();
    void interpretedGroupReachesTheWell();
    void statusBarShowsPageStatus();

private:
    MainDlg *makeWindow();
    bool createThroughDialog(MainDlg *window, const QString &file, const QString &name, ModalAnswerer &answerer);
    QList<QAction *> alwaysEnabled(MainDlg *window) const;
    // Runs a script in the window's editor in the read-and-write mode; returns the console.
    static QString runScript(MainDlg *window, const QString &script);

    // commandTargets' rows share one window and its new project: the recorder takes each
    // command, so a row leaves nothing the next one sees. A master base is set while it lives.
    struct CommandFixture
    {
        explicit CommandFixture(PdmfmAppFolders *appFolders) : folders(appFolders) {}
        ~CommandFixture()
        {
            if (window)
                window->form().projectCloseAct->trigger();
            window.reset();
            // The other tests run without a master base.
            QSettings().remove(QStringLiteral("masterBasePath"));
            folders->registerFiles({QStringLiteral("masterBasePath")});
        }
        PdmfmAppFolders *folders;
        QTemporaryDir dir;
        QString masterBase;
        ModalAnswerer answerer;
        std::unique_ptr<MainDlg> window;
    };

    QTemporaryDir m_settings;
    PdmfmAppFolders *m_folders = nullptr;
    ProjectManager *m_projectManager = nullptr;
    std::unique_ptr<CommandFixture> m_commandFixture;
};

void TestMainDlg::initTestCase()
{
    QVERIFY(m_settings.isValid());
    ProgramSession session;
    const bool started = session.start(m_settings.path());
    m_folders = session.folders;
    m_projectManager = session.projectManager;
    QVERIFY(started);
}

void TestMainDlg::cleanupTestCase()
{
    m_commandFixture.reset();
    delete m_projectManager;
}

void TestMainDlg::init()
{
    if (m_commandFixture && QLatin1String(QTest::currentTestFunction()) != QLatin1String("commandTargets"))
        m_commandFixture.reset();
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
    // Cut, copy and paste follow their target instead (see the clipboard's own tests).
    return {window->form().projectExitAct, window->form().helpAboutAct,  window->form().helpTutorialAct,
            window->form().helpManualAct,  window->form().projectNewAct, window->form().projectOpenAct};
}

QString TestMainDlg::runScript(MainDlg *window, const QString &script)
{
    window->form().analysisExecScriptAct->trigger();
    LuaEditorDlg *editor = window->scriptEditor();
    if (!editor)
        return QStringLiteral("no editor");
    editor->findChild<QRadioButton *>(QStringLiteral("modeReadWriteRdb"))->setChecked(true);
    editor->findChild<QTextEdit *>(QStringLiteral("scriptTed"))->setPlainText(script);
    editor->findChild<QToolButton *>(QStringLiteral("scriptExecuteBtn"))->click();
    return editor->findChild<QTextEdit *>(QStringLiteral("outputTed"))->toPlainText();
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
    window->form().projectNewAct->trigger();
    return m_projectManager->project() != nullptr;
}

// A page saved as a view from the organiser's "Salvar página" comes back with its thumbnail in
// the dock after the project is saved and reopened; two updates and a save leave one picture.
void TestMainDlg::savedViewEndToEnd()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Vistas.zrn");
    const QString thumbnails = dir.path() + QStringLiteral("/Vistas/Thumbnails");
    {
        ModalAnswerer answerer;
        std::unique_ptr<MainDlg> window(makeWindow());
        QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Vistas"), answerer));
        QAction *savePage = nullptr;
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == QStringLiteral("Salvar página"))
                savePage = action;
        QVERIFY(savePage);
        QVERIFY(savePage->isEnabled());
        QString proposed;
        answerer.dialogHandler = [&proposed](QDialog *dialog) {
            auto *view = qobject_cast<SavedViewsDlg *>(dialog);
            if (!view) {
                dialog->reject();
                return;
            }
            proposed = view->nameLed->text();
            view->okBtn->click();
        };
        savePage->trigger();
        QCOMPARE(proposed, QStringLiteral("Nova visão 01"));
        QCOMPARE(window->displayTab()->tabText(window->displayTab()->currentIndex()), QStringLiteral("Nova visão 01"));
        window->form().projectSaveAct->trigger();
        window->form().projectCloseAct->trigger();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    }
    QCOMPARE(QDir(thumbnails).entryList(QDir::Files), QStringList(QStringLiteral("state1_1.png")));
    const QImage picture(thumbnails + QStringLiteral("/state1_1.png"));
    QVERIFY(picture.width() <= 150 && picture.height() <= 150);

    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, false, false));
    window->show();
    QVERIFY(m_projectManager->project());
    auto *dock = window->findChild<SavedViewsDock *>();
    QVERIFY(dock);
    QStandardItemModel *model = dock->model();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(0)->text(), QStringLiteral("Nova visão 01"));
    dock->savedTree->setCurrentIndex(model->index(0, 0));
    const QImage shown = dock->propertiesTed->document()
                             ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("zorna://thumbnail.png")))
                             .value<QImage>();
    QCOMPARE(shown.size(), picture.size());
    const int pages = window->displayTab()->count();
    dock->openSavedAct->trigger();
    QCOMPARE(window->displayTab()->count(), pages + 1);
    dock->updateSavedAct->trigger();
    dock->updateSavedAct->trigger();
    QStringList files = QDir(thumbnails).entryList(QDir::Files);
    QCOMPARE(files, QStringList({"state1_1.png", "state1_2.png", "state1_3.png"}));
    window->form().projectSaveAct->trigger();
    QCOMPARE(QDir(thumbnails).entryList(QDir::Files), QStringList(QStringLiteral("state1_3.png")));
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    window->form().projectCloseAct->trigger();
}

// "Projeto > Propriedades...": the "Atributos" tab adds "Bacia" = "Santos" and renames
// "Campo" in one undo step; undo and redo keep the identities, and so do save and reopen.
void TestMainDlg::projectAttributesRoundTrip()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Atributos.zrn");
    PdmId campoId;
    PdmId baciaId;
    {
        ModalAnswerer answerer;
        std::unique_ptr<MainDlg> window(makeWindow());
        QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Atributos"), answerer));
        Project *project = m_projectManager->project();
        QString error;
        QVERIFY(project->checkAttributeGroup(error));
        const PdmSharedAttributeGroup globals = project->pdmProject()->attributeGroup().data();
        QVERIFY(globals);
        const PdmSharedAttribute campo = project->dataManager()->createShared(
            new PdmAttribute(QStringLiteral("Campo"), QStringLiteral("Búzios"), Unit()));
        QVERIFY(globals->addAttribute(campo));
        campoId = campo->id();
        window->form().projectSaveAct->trigger();
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        const int steps = stack->count();

        int attributeDialogs = 0;
        int propertiesSeen = 0;
        QStringList tabs;
        answerer.dialogHandler = [&](QDialog *dialog) {
            if (auto *attribute = qobject_cast<AttributeDlg *>(dialog)) {
                auto *name = attribute->findChild<QLineEdit *>(QStringLiteral("nameLed"));
                if (attributeDialogs++ == 0) {
                    name->setText(QStringLiteral("Bacia"));
                    attribute->findChild<QLineEdit *>(QStringLiteral("valueLed"))->setText(QStringLiteral("Santos"));
                } else {
                    name->setText(QStringLiteral("Área"));
                }
                attribute->okRequested();
                return;
            }
            auto *properties = qobject_cast<ProjectPropertiesDlg *>(dialog);
            if (!properties) {
                dialog->reject();
                return;
            }
            if (propertiesSeen++)
                return;
            auto *tab = properties->findChild<QTabWidget *>(QStringLiteral("propertiesTab"));
            for (int i = 0; i < tab->count(); ++i)
                tabs << tab->tabText(i);
            // Outside the answerer's poll, so that it answers the attribute dialogs these open.
            QTimer::singleShot(0, properties, [properties]() {
                AttributeEditorWidget *page = properties->attributeEditor();
                page->addAttribute();
                page->table()->selectRow(page->rows().findRow(QStringLiteral("Campo")));
                page->updateAttributes();
                properties->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
            });
        };
        window->form().projectPropertiesAct->trigger();
        QCOMPARE(tabs.value(0), QStringLiteral("Gerais"));
        QCOMPARE(tabs.value(1), QStringLiteral("Atributos"));
        QCOMPARE(tabs.value(2), QStringLiteral("Armazenamento"));
        QCOMPARE(attributeDialogs, 2);
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(stack->undoText(), QStringLiteral("- Alteração de propriedades do projeto"));
        QCOMPARE(globals->attributeNames(), (QStringList{"Bacia", "Área"}));
        const PdmSharedAttribute bacia = globals->attribute(QStringLiteral("Bacia"));
        QCOMPARE(bacia->value(), QVariant(QStringLiteral("Santos")));
        baciaId = bacia->id();
        QCOMPARE(globals->attribute(QStringLiteral("Área"))->id(), campoId);

        stack->undo();
        QCOMPARE(globals->attributeNames(), QStringList{"Campo"});
        QCOMPARE(globals->attribute(QStringLiteral("Campo"))->id(), campoId);
        stack->redo();
        QCOMPARE(globals->attributeNames(), (QStringList{"Bacia", "Área"}));
        QCOMPARE(globals->attribute(QStringLiteral("Bacia"))->id(), baciaId);
        QCOMPARE(globals->attribute(QStringLiteral("Área"))->id(), campoId);

        window->form().projectSaveAct->trigger();
        window->form().projectCloseAct->trigger();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    }
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, false, false));
    window->show();
    Project *project = m_projectManager->project();
    QVERIFY(project);
    QString error;
    QVERIFY(project->checkAttributeGroup(error));
    const PdmSharedAttributeGroup globals = project->pdmProject()->attributeGroup().data();
    QVERIFY(globals);
    QCOMPARE(globals->attributeNames(), (QStringList{"Bacia", "Área"}));
    QCOMPARE(globals->attribute(QStringLiteral("Bacia"))->id(), baciaId);
    QCOMPARE(globals->attribute(QStringLiteral("Bacia"))->value().toString(), QStringLiteral("Santos"));
    QCOMPARE(globals->attribute(QStringLiteral("Área"))->id(), campoId);
    QCOMPARE(globals->attribute(QStringLiteral("Área"))->value().toString(), QStringLiteral("Búzios"));
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::formAndMenus()
{
    std::unique_ptr<MainDlg> window(makeWindow());
    QCOMPARE(window->objectName(), QStringLiteral("MainDlg"));
    QCOMPARE(window->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Zorna"));
    QStringList bar;
    for (QAction *action : window->form().menubar->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{"&Projeto", "Exibir", "Editar", "Análise", "Ferramentas", "Ajuda"}));
    // The recent-projects submenu stands where the form's placeholder was.
    const QList<QAction *> project = window->form().projectMenu->actions();
    QVERIFY(!project.contains(window->form().projectRecentAct));
    QCOMPARE(project.at(2)->menu(), window->recentMenu());
    QCOMPARE(project.at(2)->text(), QStringLiteral("Projetos recentes"));
    QStringList analysis;
    for (QAction *action : window->form().analysisMenu->actions())
        if (!action->isSeparator())
            analysis << action->text();
    QCOMPARE(analysis.size(), 4);
    QCOMPARE(analysis.first(), QStringLiteral("Criar Mapa..."));
    QCOMPARE(analysis.last(), QStringLiteral("Executar script..."));
    QVERIFY(window->form().projectImportGeoDataMenu->actions().contains(window->form().projectImportMapAct));
    QCOMPARE(window->form().toolsMenu->actions().size(), 4);
    // Without a master base the entry is hidden.
    QVERIFY(!window->form().projectImportFromMasterBaseAct->isVisible());
    QCOMPARE(window->form().helpTutorialAct->text(), QStringLiteral("Tutorial."));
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
    QVERIFY(!window->form().projectSaveAct->isEnabled());
    QVERIFY(!window->form().projectCloseAct->isEnabled());
    for (QAction *action : alwaysEnabled(window.get()))
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    const int editEntries = window->form().editMenu->actions().size();

    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    // A hidden action counts as disabled in Qt: the master base entry is hidden here.
    for (QAction *action : projectActions)
        QVERIFY2(action->isEnabled() == (action != window->form().projectImportFromMasterBaseAct), qPrintable(action->objectName()));
    QVERIFY(window->form().projectCloseAct->isEnabled());
    QVERIFY(window->form().projectSaveAsAct->isEnabled());
    for (QAction *action : alwaysEnabled(window.get()))
        QVERIFY(action->isEnabled());
    // The about page gives way to a map page; undo and redo join the edit menu once.
    QCOMPARE(window->displayTab()->count(), 1);
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)), QStringLiteral("GeoDisplay"));
    QCOMPARE(window->form().editMenu->actions().size(), editEntries + 3);

    window->form().projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    for (QAction *action : projectActions)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(!window->form().projectCloseAct->isEnabled());
    QCOMPARE(window->displayTab()->count(), 1);
    QCOMPARE(DisplayOrgTab::displayType(window->displayTab()->widget(0)), QStringLiteral("AboutDisplay"));
    QVERIFY(window->displayTab()->isVisible());

    // A second project adds no second undo and redo.
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Outro.zrn"), QStringLiteral("Outro"), answerer));
    QCOMPARE(window->form().editMenu->actions().size(), editEntries + 3);
    window->form().projectCloseAct->trigger();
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

    window->form().projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    // The recent entry survives the close and reopens the project.
    QCOMPARE(window->docManager()->history().value(0), file);
    QList<QAction *> recent = window->recentMenu()->actions();
    QVERIFY(!recent.isEmpty());
    recent.first()->trigger();
    QVERIFY(m_projectManager->project());
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    QCOMPARE(m_projectManager->project()->name(), QStringLiteral("Bacia"));
    QVERIFY(!window->docManager()->isModified());
    QVERIFY(!window->isWindowModified());
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::cancelledNewProject()
{
    std::unique_ptr<MainDlg> window(makeWindow());
    int finished = 0;
    connect(window->docManager(), &QtDocumentManager::eventFinnished, this, [&finished]() { ++finished; });
    ModalAnswerer answerer; // rejects the dialog
    window->form().projectNewAct->trigger();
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
    QVERIFY(window->form().projectSaveAct->isEnabled());

    // Closing the window asks; Cancel keeps the window and the project.
    answerer.answers << QMessageBox::Cancel;
    QVERIFY(!window->close());
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Projeto modificado!")});
    QVERIFY(m_projectManager->project());

    // New asks once, before its dialog: answered No, the old project closes at Ok without a
    // second question.
    answerer.titles.clear();
    answerer.answers << QMessageBox::No << QMessageBox::No;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Segundo.zrn"), QStringLiteral("Segundo"), answerer));
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Projeto modificado!")});
    QCOMPARE(m_projectManager->project()->name(), QStringLiteral("Segundo"));
    QVERIFY(!window->docManager()->isModified());
    const QStringList history = window->docManager()->history();
    QCOMPARE(history.value(0), dir.path() + QStringLiteral("/Segundo.zrn"));
    QCOMPARE(history.value(1), dir.path() + QStringLiteral("/Primeiro.zrn"));

    // Saving leaves the project clean.
    emit m_projectManager->projectStateChanged();
    window->form().projectSaveAct->trigger();
    QVERIFY(!window->docManager()->isModified());
    QVERIFY(answerer.titles.size() == 1);
    window->form().projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
}

void TestMainDlg::saveAs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("with the suffix") << QStringLiteral("Nova.zrn");
    // The dialog adds it; the file and the data folder never share one name.
    QTest::newRow("without the suffix") << QStringLiteral("Nova");
}

void TestMainDlg::saveAs()
{
    QFETCH(QString, typed);
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
    window->show();
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Antigo.zrn"), QStringLiteral("Antigo"), answerer));
    // The old folder gets no display state from the save as.
    const QString oldState = dir.path() + QStringLiteral("/Antigo/projectState.dat");
    QFile::remove(oldState);
    emit m_projectManager->projectStateChanged();
    const QString target = dir.path() + QStringLiteral("/Nova.zrn");
    const QString typedPath = dir.path() + QLatin1Char('/') + typed;
    answerer.dialogHandler = [typedPath](QDialog *dialog) {
        if (QFileDialog *files = qobject_cast<QFileDialog *>(dialog)) {
            modalTypeIntoFileDialog(files, typedPath);
            QMetaObject::invokeMethod(files, "accept");
        } else if (qobject_cast<SaveAsOptionsDlg *>(dialog)) {
            // The templates live outside the program's folder: linked files, left where they are.
            dialog->accept();
        } else {
            dialog->reject();
        }
    };
    // The installation has none of the default well templates, so a new project lists none and
    // the save as has no missing file to ask about.
    window->form().projectSaveAsAct->trigger();
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join("|") + answerer.texts.join("|")));
    // The copy lives beside its new project file, and becomes the open project.
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/Nova/Nova.zdb")));
    QFile projectFile(target);
    QVERIFY(projectFile.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(projectFile.readAll()).contains(QStringLiteral("./Nova/Nova.zdb")));
    QCOMPARE(window->docManager()->currentFileName(), target);
    QCOMPARE(window->docManager()->history().value(0), target);
    // The old project is still there.
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/Antigo/Antigo.zdb")));
    // The display state is in the new folder as soon as the save as is done.
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/Nova/projectState.dat")));
    QVERIFY(!QFileInfo::exists(oldState));
    QVERIFY(!window->docManager()->isModified());
    window->form().projectCloseAct->trigger();
    QSettings().remove(QStringLiteral("loadProjectState"));
}

// A project with a marker table open, saved as a copy and reopened: the table comes back as it
// was, without a word about lost data, also when the copy is reopened in another language (the
// built-in marker types are named in the interface language).
void TestMainDlg::saveAsKeepsMarkerTable_data()
{
    QTest::addColumn<bool>("otherLanguage");
    QTest::addColumn<QStringList>("hidden"); // types the user filtered out
    // A top of the built-in "Topos de formação" too, with the tree's marker folders open.
    QTest::addColumn<bool>("builtInTop");
    QTest::newRow("all types") << false << QStringList() << false;
    QTest::newRow("all types, reopened in English") << true << QStringList() << false;
    QTest::newRow("a built-in type hidden, reopened in English") << true << QStringList{QStringLiteral("Zonas")} << false;
    QTest::newRow("a type of markers hidden, reopened in English") << true
                                                                   << QStringList{QStringLiteral("Sequência")} << false;
    QTest::newRow("a top of a built-in type, reopened in English") << true << QStringList() << true;
    QTest::newRow("a top of a built-in type, reopened") << false << QStringList() << true;
}

void TestMainDlg::saveAsKeepsMarkerTable()
{
    QFETCH(bool, otherLanguage);
    QFETCH(QStringList, hidden);
    QFETCH(bool, builtInTop);
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    QTemporaryDir dir;
    const QString copy = dir.path() + QStringLiteral("/Cópia.zrn");
    {
        std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
        window->show();
        ModalAnswerer answerer;
        QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"),
                                    answerer));
        Project *project = m_projectManager->project();
        const PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QStringLiteral("7-ZR-1-RJS")));
        project->pdmProject()->addWell(PdmWellHandle(well));
        PdmMarkerManager *markers = project->markerManager();
        bool created = false;
        for (const QString &type : {QStringLiteral("Formação"), QStringLiteral("Sequência")}) {
            const PdmSharedMarker marker =
                markers->createMarker(QStringLiteral("Topo ") + type, type, {}, QString(), &created, true);
            markers->setWellDepth(marker->key(), well, 2100.0, Unit(QStringLiteral("m")), 4);
        }
        if (builtInTop) {
            const PdmSharedMarker top = markers->createMarker(QStringLiteral("Topo Macabu"), QStringLiteral("Topos de formação"),
                                                              {}, QString(), &created, true);
            markers->setWellDepth(top->key(), well, 1900.0, Unit(QStringLiteral("m")), 4);
            QApplication::processEvents();
            window->projectTreeDock()->tree()->expandAll();
        }
        window->form().projectSaveAct->trigger();
        QVERIFY(window->displayTab()->addDisplayTab(QStringLiteral("TreeDisplayMarker"),
                                                    QVariantList{QStringLiteral("TreeDisplayMarker"), 65536},
                                                    QStringLiteral("Marcadores"), false));
        auto *table = window->findChild<DisplayViewerMarkerTreeWidget *>();
        QVERIFY(table);
        if (!hidden.isEmpty()) {
            const QStringList all = markers->allTypes();
            QSet<QString> shown(all.cbegin(), all.cend());
            for (const QString &type : hidden)
                shown.remove(type);
            table->proxy()->setTypeFilter(shown);
        }
        answerer.dialogHandler = [copy](QDialog *dialog) {
            if (QFileDialog *files = qobject_cast<QFileDialog *>(dialog)) {
                modalTypeIntoFileDialog(files, copy);
                QMetaObject::invokeMethod(files, "accept");
            } else if (qobject_cast<SaveAsOptionsDlg *>(dialog)) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        };
        window->form().projectSaveAsAct->trigger();
        QCOMPARE(window->docManager()->currentFileName(), copy);
        window->form().projectCloseAct->trigger();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join("|") + answerer.texts.join("|")));
    }
    // Another language: every text of the project manager comes back marked.
    TstMainDlgMarkTranslator english;
    if (otherLanguage)
        QCoreApplication::installTranslator(&english);
    const auto restore = qScopeGuard([&english] {
        QCoreApplication::removeTranslator(&english);
        QSettings().remove(QStringLiteral("loadProjectState"));
    });
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, copy, true, true, false));
    window->show();
    QVERIFY(m_projectManager->project());
    const QString builtIn = otherLanguage ? QStringLiteral("EN Zonas") : QStringLiteral("Zonas");
    PdmMarkerManager *markers = m_projectManager->project()->markerManager();
    const QStringList types = markers->allTypes();
    QVERIFY2(types.contains(builtIn), qPrintable(types.join('|')));
    // One type per built-in one, under this session's name, holding the top; the tree's state
    // comes back without a word.
    const QString tops = otherLanguage ? QStringLiteral("EN Topos de formação") : QStringLiteral("Topos de formação");
    QCOMPARE(types.size(), 5);
    QVERIFY2(types.contains(tops), qPrintable(types.join('|')));
    if (builtInTop) {
        QCOMPARE(markers->objectsOfType(tops).size(), 1);
        QCOMPARE(markers->objectsOfType(tops).first()->name(), QStringLiteral("Topo Macabu"));
    }
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join("|") + answerer.texts.join("|")));
    auto *table = window->findChild<DisplayViewerMarkerTreeWidget *>();
    QVERIFY(table);
    QCOMPARE(table->proxy()->useFilter(), !hidden.isEmpty());
    QSet<QString> shown(types.cbegin(), types.cend());
    for (const QString &type : hidden)
        shown.remove(type == QStringLiteral("Zonas") ? builtIn : type);
    QCOMPARE(table->proxy()->typeFilter(), shown);
    // Opened, nothing changed: nothing to save.
    QApplication::processEvents();
    QVERIFY(!window->docManager()->isModified());
    window->form().projectCloseAct->trigger();
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join("|")));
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
        window->form().projectCloseAct->trigger();
}

void TestMainDlg::savedState_data()
{
    QTest::addColumn<bool>("setting");   // the user setting "loadProjectState"
    QTest::addColumn<bool>("loadFlag");  // not "-noSavedState"
    QTest::addColumn<bool>("clearFlag"); // "-clearSavedState" or a confirmed safe mode
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("treeLost"); // the saved tree state no longer fits the tree
    // The width of the screen the geometry was saved on, as a share of this one's.
    QTest::addColumn<double>("savedScreen");
    QTest::newRow("off by default: nothing written") << false << true << false << false << false << false << 1.0;
    QTest::newRow("on: pages and window come back") << true << true << false << true << true << false << 1.0;
    QTest::newRow("-noSavedState: written, not restored") << true << false << false << true << false << false << 1.0;
    QTest::newRow("-clearSavedState: deleted, map page") << true << true << true << true << false << false << 1.0;
    QTest::newRow("tree state lost: pages back, one map, a warning") << true << true << false << true << true << true << 1.0;
    // Saved on a laptop, reopened on a wider screen (1280 for 1920), and the other way round.
    QTest::newRow("saved on a narrower screen: pages and window back") << true << true << false << true << true << false
                                                                  << 2.0 / 3.0;
    QTest::newRow("saved on a wider screen: pages and window back") << true << true << false << true << true << false
                                                                << 1.5;
}

void TestMainDlg::savedState()
{
    QFETCH(bool, setting);
    QFETCH(bool, loadFlag);
    QFETCH(bool, clearFlag);
    QFETCH(bool, written);
    QFETCH(bool, restored);
    QFETCH(bool, treeLost);
    QFETCH(double, savedScreen);

    QSettings().setValue(QStringLiteral("loadProjectState"), setting);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Estado.zrn");
    const QString stateFile = dir.path() + QStringLiteral("/Estado/projectState.dat");
    ModalAnswerer answerer;
    {
        std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
        window->show();
        QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Estado"), answerer));
        DisplayOrgPage *named =
            window->displayTab()->addDisplayTab(QStringLiteral("ImageDisplay"), QVariantList(), QStringLiteral("Poço 1"), false);
        QVERIFY(named);
        // Named as the rename action names a page: the name goes with the page's state.
        named->setTitle(QStringLiteral("Poço 1"), true);
        window->resize(900, 700);
        window->form().projectCloseAct->trigger();
        QVERIFY(!m_projectManager->project());
    }
    QCOMPARE(QFileInfo::exists(stateFile), written);
    if (treeLost) {
        QVariantMap layout, windowState;
        QString error;
        QVERIFY2(ProjectStateFile::read(stateFile, &layout, &windowState, &error), qPrintable(error));
        windowState.insert(QStringLiteral("Tree"), QString(40, QLatin1Char('1')));
        QVERIFY2(ProjectStateFile::write(stateFile, layout, windowState, &error), qPrintable(error));
    }
    if (savedScreen != 1.0) {
        QVariantMap layout, windowState;
        QString error;
        QVERIFY2(ProjectStateFile::read(stateFile, &layout, &windowState, &error), qPrintable(error));
        // The screen's width in QWidget::saveGeometry's bytes, after its flags.
        QByteArray geometry = windowState.value(QStringLiteral("Geo")).toByteArray();
        QVERIFY(geometry.size() > 50);
        QDataStream out(&geometry, QIODevice::ReadWrite);
        out.device()->seek(46);
        out << qint32(qRound(QGuiApplication::primaryScreen()->geometry().width() * savedScreen));
        windowState.insert(QStringLiteral("Geo"), geometry);
        QVERIFY2(ProjectStateFile::write(stateFile, layout, windowState, &error), qPrintable(error));
    }

    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, loadFlag, clearFlag));
    window->show();
    QVERIFY(m_projectManager->project());
    DisplayOrgTab *tab = window->displayTab();
    if (restored) {
        QCOMPARE(tab->count(), 2);
        QCOMPARE(tab->tabText(1), QStringLiteral("Poço 1"));
        QCOMPARE(tab->pageAt(1)->treeText(), QStringLiteral("ImageDisplay"));
        QCOMPARE(tab->tabText(0), QStringLiteral("Mapa"));
        QCOMPARE(tab->pageAt(0)->treeText(), QStringLiteral("GeoDisplay"));
        // The page restored last is current.
        QCOMPARE(tab->currentIndex(), 1);
        QCOMPARE(window->width(), 900);
    } else {
        QCOMPARE(tab->count(), 1);
        QCOMPARE(DisplayOrgTab::displayType(tab->widget(0)), QStringLiteral("GeoDisplay"));
    }
    if (clearFlag)
        QVERIFY(!QFileInfo::exists(stateFile));
    if (treeLost)
        QCOMPARE(answerer.titles, QStringList({QStringLiteral("Erro ao recuperar estado do projeto.")}));
    else
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    window->form().projectCloseAct->trigger();
    QSettings().remove(QStringLiteral("loadProjectState"));
}

// Each command of the project, analysis and tools menus reaches its dialog with what it is built
// with. The table names the fields a command sets; values that start with "@" name an object of
// the running window or project. Every other field must stay unset.
void TestMainDlg::commandTargets_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariantMap>("fields");

    const QVariantMap projectAndWindow{{"project", "@project"}, {"parent", "@window"}};
    QTest::newRow("properties") << "projectPropertiesAct" << "ProjectPropertiesDlg"
                                << QVariantMap{{"projectManager", "@projectManager"}};
    QTest::newRow("text import") << "projectImportTextFileAct" << "ImportTextFileDlg" << projectAndWindow;
    QTest::newRow("DLIS import") << "projectImportDLISFileAct" << "ImportDLISDlg" << projectAndWindow;
    QTest::newRow("LIS import") << "projectImportLISFileAct" << "ImportLISDlg" << projectAndWindow;
    QTest::newRow("LAS import") << "projectImportLASFileAct" << "ImportLASDlg" << projectAndWindow;
    QTest::newRow("AGP import") << "projectImportAGPFileAct" << "ImportAGPDlg" << projectAndWindow;
    QTest::newRow("shape import") << "projectImportShapeAct" << "ImportShape" << projectAndWindow;
    QTest::newRow("map import") << "projectImportMapAct" << "ImportMap" << projectAndWindow;
    QTest::newRow("image import") << "projectImportImageAct" << "ImportImage" << projectAndWindow;
    QTest::newRow("project import") << "projectImportFromProjectAct" << "ImportFromProjectDlg" << projectAndWindow;
    QTest::newRow("master base import")
        << "projectImportFromMasterBaseAct" << "ImportFromProjectDlg"
        << QVariantMap{{"project", "@project"}, {"parent", "@window"}, {"fromMasterBase", true}, {"masterBasePath", "@masterBase"}};
    QTest::newRow("map creation") << "analysisCreateMapAct" << "MapCreationDlg" << QVariantMap{{"project", "@project"}};
    QTest::newRow("petrophysics") << "analysisExecPetrophysicAct" << "PetroPhysicalAnalysisDlg"
                                  << QVariantMap{{"project", "@project"}, {"envScript", "zornaEnvPetrophysics.lua"},
                                                 {"progressBar", "@busy"}};
    QTest::newRow("script editor") << "analysisExecScriptAct" << "LuaEditorDlg"
                                   << QVariantMap{{"project", "@project"}, {"progressBar", "@busy"}};
    QTest::newRow("semantic catalogue") << "toolsSemanticManagerAct" << "PdmStyleSemanticManagerDlg"
                                        << QVariantMap{{"dataManager", "@dataManager"}, {"dataDir", "@dataDir"}, {"parent", "@window"}};
    QTest::newRow("lithology") << "toolsLithologyManagerAct" << "LithologyManagerDlg"
                               << QVariantMap{{"lithologyManager", "@lithology"}, {"clipboardManager", "@clipboard"}, {"parent", "@window"}};
    QTest::newRow("kinetics") << "toolsKineticsManagerAct" << "BmiKineticsManagerDlg"
                              << QVariantMap{{"pdmProject", "@pdmProject"}, {"dataManager", "@dataManager"},
                                             {"clipboardManager", "@clipboard"}, {"parent", "@window"}};
    QTest::newRow("lithology image") << "interpretLitoImageAct" << "LiInputDlg"
                                     << QVariantMap{{"dataManager", "@dataManager"}, {"imageManager", "@images"},
                                                    {"lithologyManager", "@lithology"}, {"semanticManager", "@semantics"},
                                                    {"parent", "@window"}};
}

void TestMainDlg::commandTargets()
{
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(QVariantMap, fields);

    // A failed row leaves its window to no other row.
    const auto dropFailed = qScopeGuard([this] {
        if (QTest::currentTestFailed())
            m_commandFixture.reset();
    });
    if (!m_commandFixture) {
        m_commandFixture = std::make_unique<CommandFixture>(m_folders);
        CommandFixture &made = *m_commandFixture;
        made.masterBase = made.dir.filePath(QStringLiteral("master.zrn"));
        QFile master(made.masterBase);
        QVERIFY(master.open(QIODevice::WriteOnly));
        master.close();
        QSettings().setValue(QStringLiteral("masterBasePath"), made.masterBase);
        m_folders->registerFiles({QStringLiteral("masterBasePath")});
        made.window.reset(makeWindow());
        QVERIFY(createThroughDialog(made.window.get(), made.dir.path() + QStringLiteral("/Campo.zrn"),
                                    QStringLiteral("Campo"), made.answerer));
    }
    MainDlg *const window = m_commandFixture->window.get();
    const QString &masterBase = m_commandFixture->masterBase;
    ModalAnswerer &answerer = m_commandFixture->answerer;
    Project *prj = m_projectManager->project();
    QVERIFY(prj && prj->dataManager());
    QVERIFY(!m_projectManager->projectDAO()->dataDir().isEmpty());

    MainDlgCommand expected;
    expected.target = target;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QString &field = it.key();
        const QString value = it->toString();
        if (field == "project" && value == "@project") expected.project = prj;
        else if (field == "parent" && value == "@window") expected.parent = window;
        else if (field == "projectManager" && value == "@projectManager") expected.projectManager = m_projectManager;
        else if (field == "progressBar" && value == "@busy") expected.progressBar = window->busyProgressBar();
        else if (field == "dataManager" && value == "@dataManager") expected.dataManager = prj->dataManager();
        else if (field == "pdmProject" && value == "@pdmProject") expected.pdmProject = prj->pdmProject().data();
        else if (field == "lithologyManager" && value == "@lithology") expected.lithologyManager = prj->lithologyManager();
        else if (field == "imageManager" && value == "@images") expected.imageManager = prj->imageManager();
        else if (field == "semanticManager" && value == "@semantics") expected.semanticManager = prj->dataManager()->semanticManager();
        else if (field == "clipboardManager" && value == "@clipboard") expected.clipboardManager = window->displayTab()->manager()->clipboardManager();
        else if (field == "dataDir" && value == "@dataDir") expected.dataDir = m_projectManager->projectDAO()->dataDir();
        else if (field == "masterBasePath" && value == "@masterBase") expected.masterBasePath = masterBase;
        else if (field == "envScript") expected.envScript = value;
        else if (field == "fromMasterBase") expected.fromMasterBase = it->toBool();
        else QFAIL(qPrintable(QStringLiteral("unknown field %1=%2").arg(field, value)));
    }
    // Every object the command refers to exists.
    QVERIFY(!fields.contains("lithologyManager") || expected.lithologyManager);
    QVERIFY(!fields.contains("imageManager") || expected.imageManager);
    QVERIFY(!fields.contains("clipboardManager") || expected.clipboardManager);

    QList<MainDlgCommand> received;
    window->setCommandRecorder([&](const MainDlgCommand &command) {
        received << command;
        return true;
    });
    // The recorder holds this row's list.
    const auto noRecorder = qScopeGuard([window] { window->setCommandRecorder(MainDlg::CommandRecorder()); });
    QAction *trigger = window->findChild<QAction *>(action);
    QVERIFY(trigger);
    QVERIFY(trigger->isEnabled());
    trigger->trigger();
    QCOMPARE(received.size(), 1);
    QVERIFY2(received.first() == expected,
             qPrintable(QStringLiteral("got %1\nwanted %2").arg(received.first().describe(), expected.describe())));
    QVERIFY(answerer.titles.isEmpty());
}

// Without a recorder the commands open their dialogs.
void TestMainDlg::commandsWithoutRecorder()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    // The import from another project is there: its dialog opens.
    QStringList dialogs;
    answerer.dialogHandler = [&dialogs](QDialog *dialog) {
        dialogs << dialog->windowTitle();
        dialog->reject();
    };
    window->form().projectImportFromProjectAct->trigger();
    QCOMPARE(dialogs, QStringList{QStringLiteral("Importação de dado(s) de projeto.")});
    answerer.dialogHandler = nullptr;
    window->form().projectCloseAct->trigger();

    // Without a project no command but the properties (which report it themselves) reaches a
    // dialog, even when called from code.
    QStringList targets;
    window->setCommandRecorder([&](const MainDlgCommand &command) {
        targets << command.target;
        return true;
    });
    const char *const commandSlots[] = {"projectImportTextFile", "projectImportShapeFile", "projectImportMasterBase",
                                        "analysisCreateMap", "analysisExecScript", "analysisExecPetrophysic",
                                        "toolsSemanticManager", "toolsLithologyManager", "toolsKineticsManager",
                                        "interpretLitoImage"};
    for (const char *slot : commandSlots)
        QVERIFY2(QMetaObject::invokeMethod(window.get(), slot), slot);
    QCOMPARE(targets, QStringList());
    QVERIFY(answerer.titles.isEmpty());
}

// Ferramentas -> "Gerenciador de Semânticas..." runs the catalogue editor, not the notice of a
// missing component.
void TestMainDlg::semanticManagerOpensEditor()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    QStringList shown;
    answerer.dialogHandler = [&shown](QDialog *dialog) {
        shown << dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
        dialog->reject();
    };
    window->findChild<QAction *>(QStringLiteral("toolsSemanticManagerAct"))->trigger();
    QCOMPARE(shown, QStringList{QStringLiteral("PdmStyleSemanticManagerDlg|Gerenciador de Semântica")});
    QCOMPARE(answerer.texts, QStringList());
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::textImportOpensWizard_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("text file") << "projectImportTextFileAct" << "ImportTextFileDlg";
    QTest::newRow("AGP file") << "projectImportAGPFileAct" << "ImportAGPDlg";
}

// Projeto -> Importar -> "Arquivo de texto..." and "Arquivo AGP..." run their dialogs instead
// of the notice; cancelled, they change nothing.
void TestMainDlg::textImportOpensWizard()
{
    QFETCH(QString, action);
    QFETCH(QString, dialogClass);
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    const int commands = PdmuUndoManager::instance()->undoStack()->count();
    QStringList shown;
    answerer.dialogHandler = [&shown](QDialog *dialog) {
        shown << QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    };
    QAction *trigger = window->findChild<QAction *>(action);
    QVERIFY(trigger);
    trigger->trigger();
    QCOMPARE(shown, QStringList{dialogClass});
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), commands);
    window->form().projectCloseAct->trigger();
}

namespace {

// Records what the window's edit commands reach when the displays own the clipboard.
class TstMainDlgDisplayTarget : public DisplayOrgClipboardTarget
{
public:
    bool canCut() override { return true; }
    bool canCopy() override { return true; }
    bool canPaste() override { return true; }
    void cut() override { operations << QStringLiteral("cut"); }
    void copy() override { operations << QStringLiteral("copy"); }
    void paste() override { operations << QStringLiteral("paste"); }
    QStringList operations;
};

} // namespace

// Ferramentas -> "Gerenciador de Cinéticas..." runs the manager with its copy action; the editor
// it opens has its own actions meanwhile; afterwards every action and target is the window's.
void TestMainDlg::kineticsManagerTakesClipboard()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    DisplayOrgClipboardManager *clipboard = window->displayTab()->manager()->clipboardManager();
    QVERIFY(clipboard);
    TstMainDlgDisplayTarget displays;
    clipboard->setTarget(&displays);
    QStringList seen;
    bool managerSeen = false;
    answerer.dialogHandler = [&](QDialog *dialog) {
        if (auto *editor = qobject_cast<BmiKineticsEditorDlg *>(dialog)) {
            seen << QStringLiteral("editor %1").arg(clipboard->copyAction() == editor->copyAction() &&
                                                    clipboard->pasteAction() == editor->pasteAction());
            dialog->reject();
            return;
        }
        auto *manager = qobject_cast<BmiKineticsManagerDlg *>(dialog);
        if (!manager) {
            dialog->reject();
            return;
        }
        if (managerSeen)
            return;
        managerSeen = true;
        seen << QStringLiteral("%1 %2 %3").arg(manager->windowTitle()).arg(clipboard->enabledFlag())
                    .arg(clipboard->copyAction() == manager->copyAction() && !clipboard->cutAction());
        // The editor runs from the manager's own loop, where the answerer can reach it.
        QTimer::singleShot(0, manager, [&, manager]() {
            manager->addBtn->click();
            manager->tableWidget->selectRow(0);
            manager->viewBtn->click();
            seen << QStringLiteral("manager again %1").arg(clipboard->copyAction() == manager->copyAction());
            manager->reject();
        });
    };
    window->form().toolsKineticsManagerAct->trigger();
    QCOMPARE(seen, (QStringList{"Gerenciador de cinéticas 1 1", "editor 1", "manager again 1"}));
    QVERIFY(!clipboard->enabledFlag());
    QCOMPARE(clipboard->cutAction(), window->form().editCutAct);
    QCOMPARE(clipboard->copyAction(), window->form().editCopyAct);
    QCOMPARE(clipboard->pasteAction(), window->form().editPasteAct);
    QCOMPARE(clipboard->target(), &displays);
    window->form().editCopyAct->trigger();
    QCOMPARE(displays.operations, QStringList{"copy"});
    clipboard->setTarget(nullptr);
    window->form().projectCloseAct->trigger();
}

// A library imported from the kinetics manager is one undo step on the window's stack: undoing
// it leaves the creation made before it, the project stays changed until both are undone, and
// redone and saved the imported model is there when the project opens again.
void TestMainDlg::kineticsImportIsOneUndoStep()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Cinetica.zrn");
    const QString library = dir.path() + QStringLiteral("/biblioteca.lua");
    {
        QFile text(library);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("kineticsTemplates = {}\nkinectics = { { name = 'Importada', components = {"
                   " { name = 'Óleo', proportion = 100, color = 'red' } }, data = { ['Óleo'] = { {50, 100, 1e14} } } } }\n");
    }
    const auto names = [this]() {
        return BmiKinetics::kineticsNames(m_projectManager->project()->pdmProject().staticCast<PdmBaseObject>());
    };
    {
        std::unique_ptr<MainDlg> window(makeWindow());
        ModalAnswerer answerer;
        QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Cinetica"), answerer));
        window->setCommandRecorder([](const MainDlgCommand &) { return false; });
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        const QStringList shipped = names();
        const int steps = stack->count();
        QVERIFY(!window->docManager()->isModified());
        bool managerSeen = false;
        answerer.dialogHandler = [&](QDialog *dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                modalTypeIntoFileDialog(files, library);
                QMetaObject::invokeMethod(files, "accept");
                return;
            }
            auto *manager = qobject_cast<BmiKineticsManagerDlg *>(dialog);
            if (!manager) {
                dialog->reject();
                return;
            }
            if (managerSeen)
                return;
            managerSeen = true;
            QTimer::singleShot(0, manager, [manager]() {
                manager->addBtn->click();
                for (QAction *action : manager->findChildren<QAction *>())
                    if (action->text() == QStringLiteral("Importar"))
                        action->trigger();
                manager->accept();
            });
        };
        window->form().toolsKineticsManagerAct->trigger();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
        QCOMPARE(names(), (shipped + QStringList{"Nova cinética", "Importada"}));
        QCOMPARE(stack->count(), steps + 2);
        QCOMPARE(stack->undoText(), QStringLiteral("- Importação de cinéticas"));
        stack->undo();
        QCOMPARE(names(), shipped + QStringList{"Nova cinética"});
        QVERIFY(window->docManager()->isModified());
        stack->undo();
        QCOMPARE(names(), shipped);
        QVERIFY(!window->docManager()->isModified());
        stack->redo();
        stack->redo();
        QCOMPARE(names(), (shipped + QStringList{"Nova cinética", "Importada"}));
        QVERIFY(window->docManager()->isModified());
        window->form().projectSaveAct->trigger();
        QVERIFY(!window->docManager()->isModified());
        window->form().projectCloseAct->trigger();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    }
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, false, false));
    window->show();
    QVERIFY(m_projectManager->project());
    QVERIFY(names().contains(QStringLiteral("Importada")));
    QVERIFY(names().contains(QStringLiteral("Nova cinética")));
    const BmiKineticsModelPtr imported =
        BmiKinetics::openKinetics(m_projectManager->project()->pdmProject(), QStringLiteral("Importada"));
    QVERIFY(imported);
    QString error;
    QVERIFY2(imported->loadData(&error), qPrintable(error));
    QCOMPARE(BmiKinetics::dataTables(imported).value(QStringLiteral("Óleo")).value(50).proportion, 100.0);
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::lithologyManagerTakesClipboard()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    DisplayOrgClipboardManager *clipboard = window->displayTab()->manager()->clipboardManager();
    QVERIFY(clipboard);
    // Paste is enabled only while the clipboard holds something.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    TstMainDlgDisplayTarget displays;
    clipboard->setTarget(&displays);
    // The dialog's own actions stand in for the window's while it runs, enabled on pages 1 and 2.
    QStringList enabledByPage;
    bool enabledInDialog = false;
    bool dialogActions = false;
    LithologyManager *manager = nullptr;
    answerer.dialogHandler = [&](QDialog *dialog) {
        LithologyManagerDlg *lithology = qobject_cast<LithologyManagerDlg *>(dialog);
        if (!lithology) {
            dialog->reject();
            return;
        }
        manager = qobject_cast<LithologyManager *>(lithology->catalogue());
        enabledInDialog = clipboard->enabledFlag();
        dialogActions = clipboard->copyAction() == lithology->copyAction() &&
                        clipboard->cutAction() == lithology->cutAction() &&
                        clipboard->pasteAction() == lithology->pasteAction();
        for (int page : {0, 1, 2, 0}) {
            lithology->optionsList()->setCurrentRow(page);
            enabledByPage << QStringLiteral("%1%2%3")
                                 .arg(lithology->cutAction()->isEnabled())
                                 .arg(lithology->copyAction()->isEnabled())
                                 .arg(lithology->pasteAction()->isEnabled());
        }
        // Copy through the dialog's action reaches the dialog's table.
        lithology->optionsList()->setCurrentRow(1);
        lithology->copyAction()->trigger();
        dialog->reject();
    };
    window->form().toolsLithologyManagerAct->trigger();
    QCOMPARE(manager, m_projectManager->project()->lithologyManager());
    QVERIFY(enabledInDialog);
    QVERIFY(dialogActions);
    QCOMPARE(enabledByPage, (QStringList{"000", "111", "111", "000"}));
    QVERIFY(displays.operations.isEmpty());

    // Afterwards the window's own actions reach the displays again.
    QVERIFY(!clipboard->enabledFlag());
    QCOMPARE(clipboard->cutAction(), window->form().editCutAct);
    QCOMPARE(clipboard->target(), &displays);
    window->form().editCutAct->trigger();
    window->form().editCopyAct->trigger();
    window->form().editPasteAct->trigger();
    QCOMPARE(displays.operations, (QStringList{"cut", "copy", "paste"}));
    QVERIFY(answerer.titles.isEmpty());
    clipboard->setTarget(nullptr);
    window->form().projectCloseAct->trigger();
}

// One script editor per project, kept with the user's text; its runs see the program's script
// environment and become undo commands.
void TestMainDlg::scriptEditorOfProject()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    QVERIFY(!window->scriptEditor());
    window->form().analysisExecScriptAct->trigger();
    QPointer<LuaEditorDlg> editor = window->scriptEditor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->isModal());
    QVERIFY(!editor->parentWidget());
    QCOMPARE(editor->project(), m_projectManager->project());
    QCOMPARE(editor->progressBar(), window->busyProgressBar());
    QTextEdit *script = editor->findChild<QTextEdit *>(QStringLiteral("scriptTed"));
    QTextEdit *output = editor->findChild<QTextEdit *>(QStringLiteral("outputTed"));
    QToolButton *execute = editor->findChild<QToolButton *>(QStringLiteral("scriptExecuteBtn"));
    QVERIFY(script && output && execute);
    // The run sees the project through the program's script environment.
    script->setPlainText(QStringLiteral("print('projeto ' .. project:name())"));
    execute->click();
    QTRY_VERIFY(!editor->isRunning());
    QVERIFY2(output->toPlainText().contains(QStringLiteral("projeto Campo")), qPrintable(output->toPlainText()));
    QVERIFY2(!output->toPlainText().contains(QStringLiteral("Erro")), qPrintable(output->toPlainText()));

    editor->hide();
    window->form().analysisExecScriptAct->trigger();
    QCOMPARE(window->scriptEditor(), editor.data());
    QVERIFY(editor->isVisible());
    QCOMPARE(script->toPlainText(), QStringLiteral("print('projeto ' .. project:name())"));
    int editors = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        editors += qobject_cast<LuaEditorDlg *>(top) != nullptr;
    QCOMPARE(editors, 1);

    // A closed project takes its editor along; the next project gets an empty one.
    window->form().projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    QVERIFY(!editor);
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Outro.zrn"), QStringLiteral("Outro"), answerer));
    window->form().analysisExecScriptAct->trigger();
    QVERIFY(window->scriptEditor());
    QCOMPARE(window->scriptEditor()->project(), m_projectManager->project());
    QVERIFY(window->scriptEditor()->findChild<QTextEdit *>(QStringLiteral("scriptTed"))->toPlainText().isEmpty());
    window->form().projectCloseAct->trigger();
}

// The project tree follows what a script, an undo and a redo do to the wells, without
// reopening the project; closing the project empties it.
void TestMainDlg::treeFollowsModel()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    ProjectTree *tree = window->projectTreeDock()->tree();
    QVERIFY(tree->model());
    const auto wellNames = [tree]() {
        QStringList names;
        QAbstractItemModel *model = tree->model();
        const QModelIndex wells = model->index(0, 0);
        names << wells.data().toString();
        for (int i = 0; i < model->rowCount(wells); ++i)
            names << model->index(i, 0, wells).data().toString();
        return names;
    };
    QCOMPARE(wellNames(), QStringList{QStringLiteral("Poços")});

    QString console = runScript(window.get(), QStringLiteral("project:addWell(createWell('Poço A'))"));
    QVERIFY2(!console.contains(QStringLiteral("Erro")), qPrintable(console));
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poços"), QStringLiteral("Poço A")}));

    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(wellNames(), QStringList{QStringLiteral("Poços")});
    stack->redo();
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poços"), QStringLiteral("Poço A")}));

    console = runScript(window.get(), QStringLiteral("project:well(1):setName('Poço B')"));
    QVERIFY2(!console.contains(QStringLiteral("Erro")), qPrintable(console));
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poços"), QStringLiteral("Poço B")}));
    stack->undo();
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poços"), QStringLiteral("Poço A")}));

    answerer.answers << QMessageBox::No;
    window->form().projectCloseAct->trigger();
    QVERIFY(!tree->model());
}

// Undoing back to the saved state takes the "*" off the title (the undo stack's clean index).
void TestMainDlg::undoToSavedStateClearsTitle()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Limpo.zrn"), QStringLiteral("Limpo"), answerer));
    QVERIFY(!window->isWindowModified());
    const QString console = runScript(window.get(), QStringLiteral("project:addWell(createWell('P'))"));
    QVERIFY2(!console.contains(QStringLiteral("Erro")), qPrintable(console));
    QVERIFY(window->isWindowModified());
    QVERIFY(window->form().projectSaveAct->isEnabled());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QVERIFY(!window->isWindowModified());
    QVERIFY(!window->docManager()->isModified());
    QVERIFY(!window->form().projectSaveAct->isEnabled());
    stack->redo();
    QVERIFY(window->isWindowModified());
    // Saved: that state is the clean one now.
    window->form().projectSaveAct->trigger();
    QVERIFY(!window->isWindowModified());
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::savedGradientMarksProject_data()
{
    // A gradient saved with no undo command: on a project just made, and after an undo back
    // to the saved state (the model still holds its changed objects then).
    QTest::addColumn<bool>("afterUndo");
    QTest::newRow("fresh project") << false;
    QTest::newRow("after undo to the saved state") << true;
}

// A saved gradient is a change of the project: the close question comes, and a save keeps it.
void TestMainDlg::savedGradientMarksProject()
{
    QFETCH(bool, afterUndo);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Cores.zrn");
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Cores"), answerer));
    if (afterUndo) {
        const QString console = runScript(window.get(), QStringLiteral("project:addWell(createWell('P'))"));
        QVERIFY2(!console.contains(QStringLiteral("Erro")), qPrintable(console));
        PdmuUndoManager::instance()->undoStack()->undo();
    }
    QVERIFY(!window->docManager()->isModified());
    auto *gradient = new SgColorGradient("gradient_2");
    gradient->addColor(SgColor(255, 0, 0));
    gradient->addColor(SgColor(0, 0, 255));
    PdmxuGradientListManager::instance()->addGradient(gradient);
    QVERIFY(window->docManager()->isModified());
    QVERIFY(window->isWindowModified());
    if (afterUndo) {
        // No undo position is the saved state any more.
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        stack->redo();
        stack->undo();
        QVERIFY(window->docManager()->isModified());
    }

    // Closing asks; Yes saves, and the reopened project lists the gradient third.
    answerer.answers << QMessageBox::Yes;
    window->form().projectCloseAct->trigger();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Projeto modificado!")});
    QVERIFY(!m_projectManager->project());
    QCOMPARE(PdmxuGradientListManager::instance()->count(), 2);
    window->recentMenu()->actions().first()->trigger();
    QVERIFY(m_projectManager->project());
    const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    QCOMPARE(list->count(), 3);
    QVERIFY(sameGradientColors(list->gradient(2), gradient));
    QVERIFY(!window->docManager()->isModified());
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::standardShortcuts()
{
    std::unique_ptr<MainDlg> window(makeWindow());
    QCOMPARE(window->form().projectNewAct->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(window->form().projectOpenAct->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(window->form().projectSaveAct->shortcut(), QKeySequence(QKeySequence::Save));
    // Save As and the manual keep the usual keys where the platform gives none.
    const QKeySequence saveAs(QKeySequence::SaveAs);
    QCOMPARE(window->form().projectSaveAsAct->shortcut(),
             saveAs.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+Shift+S")) : saveAs);
    const QKeySequence help(QKeySequence::HelpContents);
    QCOMPARE(window->form().helpManualAct->shortcut(), help.isEmpty() ? QKeySequence(Qt::Key_F1) : help);
    QCOMPARE(window->form().projectCloseAct->shortcut(), QKeySequence(QKeySequence::Close));
    QCOMPARE(window->form().projectExitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    QVERIFY(!window->form().projectNewAct->shortcut().isEmpty());
}

// The recent list reaches the settings when it changes, not only when the program ends.
void TestMainDlg::recentListWrittenAtOnce()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Lista.zrn");
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Lista"), answerer));
    QSettings settings;
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("project_history/history")).toStringList().value(0), file);
    window->form().projectCloseAct->trigger();
}

// The window's state reaches the project's state file a moment after the window changes, so a
// crash or a kill keeps it; a modified project keeps its state for its save.
void TestMainDlg::windowStateWrittenWhenItChanges()
{
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    QTemporaryDir dir;
    const QString stateFile = dir.path() + QStringLiteral("/Janela/projectState.dat");
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
    window->show();
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Janela.zrn"), QStringLiteral("Janela"), answerer));
    // The state timer fires at once here: the test waits for its event, not for the second
    // the program gives a user.
    auto *stateTimer = window->findChild<QTimer *>(QStringLiteral("windowStateTimer"));
    QVERIFY(stateTimer);
    stateTimer->setInterval(0);
    QFile::remove(stateFile);
    window->resize(910, 710);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(stateFile), 60000);
    QFile::remove(stateFile);
    emit m_projectManager->projectStateChanged();
    // Once the moment has passed (the state timer has fired), still no file.
    QSignalSpy fired(stateTimer, &QTimer::timeout);
    window->resize(920, 720);
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, 60000);
    QVERIFY(!QFileInfo::exists(stateFile));
    answerer.answers << QMessageBox::No;
    window->form().projectCloseAct->trigger();
    QSettings().remove(QStringLiteral("loadProjectState"));
}

// A project in a folder that cannot be written is told so once at its open: the window state
// that cannot be written beside it then brings no box of its own.
void TestMainDlg::readOnlyFolderToldOnce()
{
    if (geteuid() != 0)
        QSKIP("the folder is made unwritable with chattr, which needs root");
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Leitura.zrn");
    const QString folder = dir.path() + QStringLiteral("/Leitura");
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
    window->show();
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Leitura"), answerer));
    window->form().projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
        QSKIP("this machine cannot make a folder unwritable");
    const auto writable = qScopeGuard([&] { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder}); });
    answerer.titles.clear();
    answerer.texts.clear();
    QString error;
    QVERIFY2(m_projectManager->openProject(file, error), qPrintable(error));
    auto *stateTimer = window->findChild<QTimer *>(QStringLiteral("windowStateTimer"));
    QVERIFY(stateTimer);
    // At once: the test waits for the timer's event, not for the user's second.
    stateTimer->setInterval(0);
    QSignalSpy fired(stateTimer, &QTimer::timeout);
    window->resize(930, 730);
    // The state written (or not) once the timer has fired: no second box.
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, 60000);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
    QVERIFY2(answerer.texts.first().contains(QStringLiteral("somente leitura")), qPrintable(answerer.texts.first()));
    answerer.answers << QMessageBox::No;
    window->form().projectCloseAct->trigger();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
    QSettings().remove(QStringLiteral("loadProjectState"));
}

// A project opened while the window is maximized keeps the window maximized and its contents
// laid out over it: the saved geometry does not shrink it.
void TestMainDlg::maximizedWindowStaysMaximized()
{
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Max.zrn");
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
    window->show();
    QVERIFY(createThroughDialog(window.get(), file, QStringLiteral("Max"), answerer));
    window->resize(600, 500);
    window->form().projectCloseAct->trigger();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    // The platform gives the maximized size a moment after the state.
    QTest::qWait(300);
    const QRect maximized = window->geometry();
    QString error;
    QVERIFY2(m_projectManager->openProject(file, error), qPrintable(error));
    QApplication::processEvents();
    QVERIFY(window->isMaximized());
    QCOMPARE(window->geometry(), maximized);
    QTRY_VERIFY(window->centralWidget()->geometry().right() > maximized.width() - 20);
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    window->form().projectCloseAct->trigger();
    QSettings().remove(QStringLiteral("loadProjectState"));
}

// The shipped display configuration loads with no warning; "Adicionar" asks for a page
// template and opens it.
void TestMainDlg::displayOrganiser()
{
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *dialog) { dialog->accept(); };
    std::unique_ptr<MainDlg> window(makeWindow());
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("displayToolBar"));
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("Controle de visualizadores"));
    QCOMPARE(bar->actions().size(), 15);
    DisplayOrgTab *tab = window->displayTab();
    // As with a project open.
    tab->setActionsEnabled(true);
    tab->updateActions();
    const int before = tab->count();
    tab->action(DisplayOrgTab::AddAction)->trigger();
    QCOMPARE(tab->count(), before + 1);
    QCOMPARE(tab->currentPage()->displays().size(), 4);
    QCOMPARE(tab->currentPage()->treeText(),
             QStringLiteral("H[V[DefaultDisplay, DefaultDisplay], V[DefaultDisplay, DefaultDisplay]]"));
}

void TestMainDlg::modelingKindsRegistered_data()
{
    // A display type, or a page type whose template class must have its own implementation.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("page");
    QTest::newRow("generation plot") << "GenerationPlotDisplay" << false;
    QTest::newRow("boundary page") << "ModelingBoundaryDisplay" << true;
    QTest::newRow("age page") << "ModelingAgeDisplay" << true;
    QTest::newRow("depth page") << "ModelingDepthDisplay" << true;
    QTest::newRow("generation page") << "ModelingGenerationDisplay" << true;
}

void TestMainDlg::modelingKindsRegistered()
{
    QFETCH(QString, type);
    QFETCH(bool, page);
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(makeWindow());
    DisplayOrgRegistry *registry = window->displayTab()->manager()->registry();
    QVERIFY(registry->displayType(type));
    if (page) {
        DisplayOrgTemplateInterface *pageTemplate = registry->templateInterface(registry->typeTemplate(type));
        QVERIFY(pageTemplate);
        QVERIFY(!dynamic_cast<DisplayOrgPendingTemplate *>(pageTemplate));
    } else {
        DisplayOrgTypeInterface *kind = registry->typeInterface(type);
        QVERIFY(kind);
        QVERIFY(!dynamic_cast<DisplayOrgPendingKind *>(kind));
    }
}

void TestMainDlg::pageDefaultNames_data()
{
    QTest::addColumn<QString>("savedTitle");
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("unnamed") << "" << true;
    QTest::newRow("the default name of an older state") << "Mapa" << true;
    QTest::newRow("a name of the user's") << "Bacia norte" << false;
}

// A map page named by default comes back with the default name of this session's language.
void TestMainDlg::pageDefaultNames()
{
    QFETCH(QString, savedTitle);
    QFETCH(bool, isDefault);
    std::unique_ptr<MainDlg> window(makeWindow());
    DisplayOrgTab *tab = window->displayTab();
    tab->addDisplayTab(QStringLiteral("GeoDisplay"), QVariantList(), savedTitle, false);
    QWidget *page = tab->widget(tab->count() - 1);
    QCOMPARE(page->property("defaultTitle").toBool(), isDefault);
    QCOMPARE(tab->tabText(tab->count() - 1), isDefault ? QStringLiteral("Mapa") : savedTitle);
}

void TestMainDlg::missingHelpDocumentNamed_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    QTest::newRow("tutorial") << "helpTutorialAct" << "Tutorial.pdf";
    QTest::newRow("manual") << "helpManualAct" << "Manual_Zorna.pdf";
}

void TestMainDlg::missingHelpDocumentNamed()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    std::unique_ptr<MainDlg> window(makeWindow());
    const QString path = QDir::toNativeSeparators(QDir::cleanPath(m_folders->helpDir() + QLatin1Char('/') + file));
    if (QFileInfo::exists(path))
        QSKIP("the help document is installed here");
    ModalAnswerer answerer;
    window->findChild<QAction *>(action)->trigger();
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("O arquivo de ajuda %1 não foi encontrado.").arg(path)});
}

// The run-model entry looks like the project tree's own command and triggers that command.
void TestMainDlg::runModelCommand()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    DataActions *dataActions = window->projectTreeDock()->dataActions();
    QtParamActionBase *treeAction = dataActions->paramAction(dataActions->globalDataExecSimulationAct(),
                                                             window->projectTreeDock(),
                                                             SLOT(executeModelTriggered(QtActionData, bool)));
    QVERIFY(treeAction);
    QAction *run = window->runModelAction();
    QVERIFY(run && run != treeAction);
    QVERIFY(!run->text().isEmpty());
    QCOMPARE(run->text(), treeAction->text());
    QCOMPARE(run->toolTip(), treeAction->toolTip());
    const QList<QAction *> analysis = window->form().analysisMenu->actions();
    QCOMPARE(analysis.indexOf(run) + 1, analysis.indexOf(window->form().analysisExecScriptAct));

    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    QSignalSpy triggered(treeAction, &QAction::triggered);
    run->trigger();
    QCOMPARE(triggered.count(), 1);
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::freeCurveGroupName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << "Litologia" << QStringList{"Perfis"} << "Litologia";
    QTest::newRow("taken") << "Litologia" << QStringList{"Litologia"} << "Litologia_1";
    QTest::newRow("first gap") << "Litologia" << QStringList{"Litologia", "Litologia_1", "Litologia_3"} << "Litologia_2";
    QTest::newRow("letter case counts") << "Litologia" << QStringList{"litologia"} << "Litologia";
    QTest::newRow("numbered name taken") << "Lito_1" << QStringList{"Lito_1", "Lito_1_1"} << "Lito_1_2";
    QTest::newRow("no wells' groups") << "Litologia" << QStringList() << "Litologia";
}

void TestMainDlg::freeCurveGroupName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    QCOMPARE(MainDlg::freeCurveGroupName(name, taken), expected);
}

void TestMainDlg::interpretedCurveGroupJoinsWell()
{
    PdmDataManager dm;
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    for (const auto &[name, id] : {std::pair<QString, int>{"Litologia", 10}, {"Litologia_1", 11}, {"Perfis", 12}})
        well->addCurveGroup(PdmCurveGroupHandle(dm.createShared(new PdmCurveGroup(name, PdmId(id)))), well);
    const PdmSharedCurveGroup interpreted = dm.createShared(new PdmCurveGroup(QStringLiteral("Litologia"), PdmId(20)));

    QVERIFY(!MainDlg::addInterpretedCurveGroup(PdmSharedWell(), interpreted));
    QVERIFY(!MainDlg::addInterpretedCurveGroup(well, PdmSharedCurveGroup()));
    QCOMPARE(interpreted->name(), QStringLiteral("Litologia"));
    QCOMPARE(well->curveGroups().size(), 3);

    QVERIFY(MainDlg::addInterpretedCurveGroup(well, interpreted));
    QCOMPARE(interpreted->name(), QStringLiteral("Litologia_2"));
    QCOMPARE(well->curveGroups().size(), 4);
    QCOMPARE(well->curveGroups().last().data(), interpreted);
    QCOMPARE(interpreted->well(), well);
}

namespace {

// A new well in the open project.
PdmSharedWell addTestWell(Project *project, const QString &name)
{
    const PdmSharedWell well = project->dataManager()->createShared(new PdmWell(name));
    project->pdmProject()->addWell(PdmWellHandle(well));
    return well;
}

} // namespace

void TestMainDlg::interpretedCurveGroupIsOneUndoEntry()
{
    PdmDataManager dm;
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    well->addCurveGroup(PdmCurveGroupHandle(dm.createShared(new PdmCurveGroup(QStringLiteral("Litologia"), PdmId(10)))),
                        well);
    const PdmSharedCurveGroup interpreted = dm.createShared(new PdmCurveGroup(QStringLiteral("Litologia"), PdmId(20)));
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    QVERIFY(MainDlg::addInterpretedCurveGroup(well, interpreted, &dm));
    QCOMPARE(undo->undoStack()->count(), before + 1);
    QCOMPARE(interpreted->name(), QStringLiteral("Litologia_1"));
    QCOMPARE(well->curveGroups().size(), 2);
    QCOMPARE(interpreted->well(), well);
    undo->undoStack()->undo();
    QCOMPARE(well->curveGroups().size(), 1);
    undo->undoStack()->redo();
    QCOMPARE(well->curveGroups().size(), 2);
    QCOMPARE(well->curveGroups().last().data(), interpreted);
}

// Ferramentas -> "Interpretador de litoimagem..." runs the interpreter, not the notice of a
// missing component; a cancelled interpreter asks for no well.
void TestMainDlg::interpreterOpensItsDialog()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    QStringList shown;
    answerer.dialogHandler = [&shown](QDialog *dialog) {
        shown << dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
        dialog->reject();
    };
    window->form().interpretLitoImageAct->trigger();
    QCOMPARE(shown, QStringList{QStringLiteral("LiInputDlg|Interpretador de litoimagem")});
    QCOMPARE(answerer.texts, QStringList());
    window->form().projectCloseAct->trigger();
}

void TestMainDlg::wellSelection()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    Project *prj = m_projectManager->project();
    const PdmSharedWell a = addTestWell(prj, QStringLiteral("A-1"));
    const PdmSharedWell b = addTestWell(prj, QStringLiteral("B-2"));
    WellSelectionDlg dialog(prj, window.get());
    QAbstractItemModel *model = dialog.wellTree->model();
    QCOMPARE(model->rowCount(model->index(0, 0)), 2);
    QVERIFY(!dialog.selectedWell());
    chooseWellRow(&dialog, 1);
    QCOMPARE(dialog.selectedWell(), b);
    window->form().projectCloseAct->trigger();
}

// Projeto -> Importar -> "Imagem..." copies a picture into the project's image folder, names the
// image after the file and puts it on the well chosen in the place row; the selection dialog then offers it, and
// the project keeps it through a save.
void TestMainDlg::importImageAndChooseIt()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("coluna.png"));
    QImage image(20, 40, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save(picture));
    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    Project *prj = m_projectManager->project();
    const PdmSharedWell well = addTestWell(prj, QStringLiteral("P-1"));
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    QStringList shown;
    answerer.dialogHandler = [&](QDialog *dialog) {
        shown << dialog->metaObject()->className();
        if (auto *import = qobject_cast<ImportImage *>(dialog)) {
            import->setFiles(QStringList{picture});
            import->imageLoc->setCurrentIndex(import->imageLoc->findText(QStringLiteral("P-1")));
            import->okBtn->click();
        } else if (auto *select = qobject_cast<PdmfmSelectImageDlg *>(dialog)) {
            QTreeWidgetItem *wellItem = select->treeWidget->topLevelItem(0);
            select->treeWidget->setCurrentItem(wellItem ? wellItem->child(0) : nullptr);
            dialog->accept();
        } else {
            dialog->reject();
        }
    };
    window->form().projectImportImageAct->trigger();
    QCOMPARE(shown, QStringList{"ImportImage"});
    PdmfmImageManager *images = prj->imageManager();
    QCOMPARE(images->imageIds().size(), 1);
    const QString id = images->imageIds().first();
    PdmSharedWell owner;
    images->imageWell(id, owner);
    QCOMPARE(owner, well);
    QCOMPARE(images->imageData(id).imageName, QStringLiteral("coluna"));
    const QString copy = images->imageFilePath(id);
    QVERIFY2(copy.endsWith(QLatin1String("/Image/coluna.png")), qPrintable(copy));
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(answerer.texts.isEmpty());
    QString chosen;
    QCOMPARE(images->selectImage(&chosen, PdmSharedWell(), false, window.get()), copy);
    QCOMPARE(chosen, id);
    QCOMPARE(shown.last(), QStringLiteral("PdmfmSelectImageDlg"));
    // Saved with the project and read back when it opens again.
    const PdmId wellId = well->id();
    window->form().projectSaveAct->trigger();
    window->form().projectCloseAct->trigger();
    window.reset(new MainDlg(m_projectManager, m_folders, dir.path() + QStringLiteral("/Campo.zrn"), true, false, false));
    prj = m_projectManager->project();
    QVERIFY(prj);
    images = prj->imageManager();
    QVERIFY(images->containsImage(id));
    QCOMPARE(images->imageFilePath(id), copy);
    images->imageWell(id, owner);
    QVERIFY(owner);
    QCOMPARE(owner->id(), wellId);
    window->form().projectCloseAct->trigger();
}

// The interpreter accepted: the well chosen gets the group "Litologia" (a free name) as one undo
// entry; without a chosen well the choice comes again after "O poço não foi encontrado.".
void TestMainDlg::interpretedGroupReachesTheWell()
{
    QTemporaryDir dir;
    QImage legend(200, 60, QImage::Format_RGB32);
    legend.fill(Qt::white);
    {
        QPainter painter(&legend);
        painter.fillRect(QRect(10, 10, 40, 40), QColor(200, 0, 0));
    }
    const QString legendPath = dir.filePath(QStringLiteral("legenda.png"));
    QVERIFY(legend.save(legendPath));
    // Two intervals of the legend's one lithology, with a black separator row between them (a
    // track without one is told as classed in a single interval).
    QImage track(30, 101, QImage::Format_RGB32);
    track.fill(QColor(200, 0, 0));
    {
        QPainter painter(&track);
        painter.fillRect(QRect(0, 50, 30, 1), Qt::black);
    }
    const QString trackPath = dir.filePath(QStringLiteral("perfil.png"));
    QVERIFY(track.save(trackPath));

    std::unique_ptr<MainDlg> window(makeWindow());
    ModalAnswerer answerer;
    QVERIFY(createThroughDialog(window.get(), dir.path() + QStringLiteral("/Campo.zrn"), QStringLiteral("Campo"), answerer));
    Project *prj = m_projectManager->project();
    const PdmSharedWell well = addTestWell(prj, QStringLiteral("P-1"));
    well->addCurveGroup(PdmCurveGroupHandle(prj->dataManager()->createShared(new PdmCurveGroup(QStringLiteral("Litologia")))),
                        well);
    window->setCommandRecorder([](const MainDlgCommand &) { return false; });
    TstImageDialogs chooser;
    chooser.chosenPaths = QStringList{legendPath, trackPath};
    int wellDialogs = 0;
    answerer.dialogHandler = [&](QDialog *dialog) {
        if (auto *interpreter = qobject_cast<LiInputDlg *>(dialog)) {
            interpreter->findChild<QPushButton *>(QStringLiteral("selectLegend"))->click();
            interpreter->findChild<QPushButton *>(QStringLiteral("selectTrack"))->click();
            interpreter->legend().value(0)->lithologyId = 0;
            interpreter->findChild<QPushButton *>(QStringLiteral("classify"))->click();
            interpreter->findChild<QLineEdit *>(QStringLiteral("upperLimitLed"))->setText(QStringLiteral("1000"));
            interpreter->findChild<QLineEdit *>(QStringLiteral("lowerLimitLed"))->setText(QStringLiteral("1100"));
            interpreter->findChild<QComboBox *>(QStringLiteral("unitCmb"))->setEditText(QStringLiteral("m"));
            interpreter->findChild<QPushButton *>(QStringLiteral("createCurve"))->click();
            if (interpreter->result() != QDialog::Accepted)
                interpreter->reject();
        } else if (dialog->objectName() == QLatin1String("WellSelectionDlg")) {
            // The first time nothing is chosen.
            if (wellDialogs++ > 0)
                chooseWellRow(dialog, 0);
            dialog->accept();
        } else {
            dialog->reject();
        }
    };
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int before = stack->count();
    window->form().interpretLitoImageAct->trigger();
    QCOMPARE(wellDialogs, 2);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("O poço não foi encontrado.")});
    QCOMPARE(well->curveGroups().size(), 2);
    const PdmSharedCurveGroup group = well->curveGroups().last().data();
    QCOMPARE(group->name(), QStringLiteral("Litologia_1"));
    QCOMPARE(group->curve(QStringLiteral("Litologia"))->semantic().isNull(), false);
    QCOMPARE(stack->count(), before + 1);
    stack->undo();
    QCOMPARE(well->curveGroups().size(), 1);
    window->form().projectCloseAct->trigger();
}

// The status bar shows the selected display's status: a new project's map tells the wells it
// leaves off, and a display's error, message, datum and position reach the window too.
void TestMainDlg::statusBarShowsPageStatus()
{
    QTemporaryDir dir;
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(makeWindow());
    QVERIFY(createThroughDialog(window.get(), dir.filePath(QStringLiteral("Estado.zrn")), QStringLiteral("Estado"),
                                answerer));
    QStatusBar *bar = window->statusBar();
    auto label = [bar](const char *name) { return bar->findChild<QLabel *>(QLatin1String(name)); };
    QLabel *warning = label("statusWarningIcon");
    QLabel *error = label("statusErrorIcon");
    QLabel *datum = label("statusVerticalReference");
    QLabel *position = label("statusPosition");
    QVERIFY(warning && error && datum && position);
    QVERIFY(warning->isHidden());
    const PdmSharedWell well = addTestWell(m_projectManager->project(), QStringLiteral("Sem posição"));
    QCoreApplication::processEvents();
    QVERIFY(!warning->isHidden());
    QCOMPARE(warning->toolTip(), QStringLiteral("1 poço(s) sem coordenadas fora do mapa."));
    QVERIFY(error->isHidden());

    auto *map = window->findChild<DisplayViewerGeoWidget *>();
    QVERIFY(map);
    map->setProperty("displayError", QStringLiteral("  Camada ilegível.  "));
    map->setProperty("displayMessage", QStringLiteral("Mapa pronto."));
    map->setProperty("currentDatum", QStringLiteral("Mesa rotativa"));
    map->setProperty("currentPosition", QStringLiteral("X: 500000 Y: 7400000"));
    emit map->updateDisplayStatus(map);
    QVERIFY(!error->isHidden());
    QCOMPARE(error->toolTip(), QStringLiteral("Camada ilegível."));
    QCOMPARE(bar->currentMessage(), QStringLiteral("Mapa pronto."));
    QCOMPARE(datum->text(), QStringLiteral("Mesa rotativa"));
    QCOMPARE(datum->toolTip(), QStringLiteral("Referência vertical: Mesa rotativa"));
    QCOMPARE(position->text(), QStringLiteral("X: 500000 Y: 7400000"));

    map->setProperty("displayError", QString());
    map->setProperty("displayMessage", QString());
    m_projectManager->project()->pdmProject()->removeWell(PdmWellHandle(well));
    QCoreApplication::processEvents();
    QVERIFY(warning->isHidden());
    QVERIFY(error->isHidden());
    QVERIFY(bar->currentMessage().isEmpty());
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    window->form().projectCloseAct->trigger();
}

QTEST_MAIN(TestMainDlg)
#include "tst_mainDlg.moc"
