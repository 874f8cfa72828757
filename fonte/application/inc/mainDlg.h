#ifndef MAINDLG_H
#define MAINDLG_H

#include "zornaappExport.h"

#include "displayOrg.h"
#include "pdm.h"
#include "qtDocumentManager.h"
#include "ui_mainDlg.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "mainDlgCommand.h"
#include "platformOwnedPtr.h"

#include <functional>
#include <memory>
#include <vector>

class DisplayCurveStatsTemplateInterface;
class AboutDisplayKind;
class ApplicationDisplayOrgPrompter;
class DisplayOrgPendingKind;
class DisplayTemplateInterface;
class DisplayOrgPendingTemplate;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class DisplayOrgClipboardManager;
class DisplayOrgClipboardTarget;
class DocManager;
class LuaEditorDlg;
class PdmfmAppFolders;
class Project;
class ProjectManager;
class ProjectTreeDock;
class QtBusyProgressBar;
class SavedViewsDock;
class SavedViewsManager;
class DisplayTypeInterface;

// The program's only top-level window: menus, docks, the pages of displays and the project's
// life as the project manager announces it.
class ZORNAAPP_EXPORT MainDlg : public QMainWindow, private Ui::MainDlg
{
    Q_OBJECT

public:
    // The window's form: its actions, menus and docks by their object names.
    const Ui::MainDlg &form() const { return *this; }

    MainDlg(ProjectManager *projectManager, PdmfmAppFolders *appFolders, const QString &projectFile,
            bool noAutoLoad, bool loadSavedState, bool clearSavedState, QWidget *parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainDlg() override;

    QVariantMap saveWindowState() const;
    bool restoreTreeState(const QString &state);
    // The built-in marker types' names in this session, which set the order of the tree's
    // marker folders.
    QString builtInTypeNames() const;
    bool canCloseProject();
    bool canSaveProject();
    void setProjectActionsEnabled(bool enabled);

    DocManager *docManager() const;
    DisplayOrgTab *displayTab() const;
    ProjectTreeDock *projectTreeDock() const;
    QtBusyProgressBar *busyProgressBar() const;
    QAction *runModelAction() const;
    QMenu *recentMenu() const;
    // Null until "Executar script..." opens it; goes when the project closes.
    LuaEditorDlg *scriptEditor() const;
    // The project commands that follow the project's state, in the order they are switched.
    QList<QAction *> projectActions() const;

    // Each command gives the dialog it opens and what it builds it with to the recorder first;
    // when the recorder returns true it stands for the dialog (tests).
    using CommandRecorder = std::function<bool(const MainDlgCommand &command)>;
    void setCommandRecorder(const CommandRecorder &recorder);

    // name, or name_1, name_2, ... : the first that is not among the names taken.
    static QString freeCurveGroupName(const QString &name, const QStringList &taken);
    // Gives the interpreted group a name free among the well's groups (loading them as needed)
    // and adds it to the well: as one undo entry with a data manager, else directly on the model.
    // False when either is missing.
    static bool addInterpretedCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group,
                                         PdmDataManager *dataManager = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private slots:
    void projectProperties();
    void projectImportTextFile();
    void projectImportDLISFile();
    void projectImportLISFile();
    void projectImportLASFile();
    void projectImportAGPFile();
    void projectImportShapeFile();
    void projectImportImageFile();
    void projectImportFromProject();
    void projectImportMasterBase();
    void projectImportMapFile();
    void analysisCreateMap();
    void projectOpened(Project *prj);
    void projectAboutToBeClosed(Project *prj);
    void projectSaved(Project *prj);
    void projectActionFinnished(QtDocumentManager::ActionTypes action);
    void analysisExecScript();
    void analysisExecPetrophysic();
    void toolsSemanticManager();
    void toolsLithologyManager();
    void toolsKineticsManager();
    void helpAbout();
    void helpTutorial();
    void helpManual();
    void viewerToolBarChanged(QToolBar *toolbar);
    void viewerMenuChanged(QMenu *newMenu);
    void updateStatusBar(int tabIndex);
    void updateStatusBar(DisplayOrgPage *displayPage);
    void setFloatDialogMenu(DisplayOrgFloatDlg *dlg);
    void displayAddedToPage(DisplayOrgPage *page, DisplayOrgDisplay *display);
    void removeUselessCommands(QObject *destroyedObject);
    void interpretLitoImage();
    void analysisExecModeling();

private:
    void setupDisplayOrganizer();
    void setupDocks();
    void setDataActionsOfDisplayTypes();
    void setupViewMenu();
    void setupStatusBar();
    void setupDocManager(ProjectManager *projectManager);
    void addAboutPage();
    // Says that the command's component is still to come.
    void notAvailable(QAction *action);
    bool commandRecorded(const MainDlgCommand &command);
    // The recorder, or else the stand-in of the component still to come.
    void commandTarget(QAction *action, const MainDlgCommand &command);
    // The project properties dialog, shown when it could load the project's data.
    void projectPropertiesRequested();
    // Runs the dialog modally with the window's cut, copy and paste sent to target.
    // The dialog's own actions, when given, stand in for the window's for the run.
    int execWithClipboard(QDialog *dialog, DisplayOrgClipboardTarget *target, DisplayOrgClipboardManager *clipboard,
                          QAction *dialogCut = nullptr, QAction *dialogCopy = nullptr, QAction *dialogPaste = nullptr);

    PdmfmAppFolders *m_appFolders;
    DisplayOrgManager *m_displayOrgManager = nullptr;
    DocManager *m_docManager = nullptr;
    ProjectManager *m_projectManager;
    SavedViewsManager *m_savedViewsManager = nullptr;
    QtBusyProgressBar *m_busyProgressBar = nullptr;
    ProjectTreeDock *m_projectTreeDock = nullptr;
    SavedViewsDock *m_savedViewsDock = nullptr;
    DisplayOrgTypesDock *m_displayTypesDock = nullptr;
    DisplayOrgTab *m_displayTab = nullptr;
    QToolBar *m_viewerToolBar = nullptr;
    QMenu *m_toolBarsMenu = nullptr;
    QAction *m_viewerMenuAction = nullptr;
    QToolBar *m_pageToolBar = nullptr;
    OwnedPtr<ApplicationDisplayOrgPrompter> m_displayOrgPrompter;
    OwnedPtr<DisplayOrgPendingKind> m_pendingKind;
    OwnedPtr<DisplayOrgPendingTemplate> m_pendingTemplate;
    OwnedPtr<AboutDisplayKind> m_aboutKind;
    std::vector<OwnedPtr<DisplayTypeInterface>> m_displayKinds;
    OwnedPtr<DisplayCurveStatsTemplateInterface> m_statsTemplate;
    std::vector<OwnedPtr<DisplayTemplateInterface>> m_modelingTemplates;
    QMenu *m_recentMenu = nullptr;
    QLabel *m_errorIcon = nullptr;
    QLabel *m_warningIcon = nullptr;
    QLabel *m_verticalRefLabel = nullptr;
    QLabel *m_positionLabel = nullptr;
    QAction *m_runModelAct = nullptr;
    bool m_undoActionsAdded = false;
    // The "*" went off because an undo reached the saved state; a redo puts it back.
    bool m_cleanByUndo = false;
    // Writes the window's state a moment after it last changed, not only when the project closes.
    QTimer *m_windowStateTimer = nullptr;
    CommandRecorder m_commandRecorder;
    QPointer<LuaEditorDlg> m_scriptEditor;
};

#endif
