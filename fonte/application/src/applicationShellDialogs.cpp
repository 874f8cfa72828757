/*
 * Connects lower-level code to the dialogs and project data it asks for through hooks. Loading the
 * library builds a small static object whose constructor calls install, which registers one shared
 * dialogs object and two callbacks. After that, requests arrive through those hooks, are passed to
 * the dialog concerned, and come back as plain values, with an empty result standing for a cancel.
 */
#include "applicationShellDialogs.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "displayDataSelector.h"
#include "displayTemplateAnswer.h"
#include "lithologyMappingsListDlg.h"
#include "pdmfmFileManager.h"
#include "project.h"
#include "projectDAO.h"
#include "projectManager.h"
#include "propertiesDlg.h"
#include "saveTemplateDialog.h"
#include "selectDataDlg.h"
#include "wellGeometry.h"

#include <QDialog>

QVariantList ApplicationShellDialogs::selectDisplayData(Project *project, const QString &displayType,
                                                        DisplayOrgManager *owner)
{
    CALL_STACK_SCOPE("ApplicationShellDialogs::selectDisplayData");
    return DisplayDataSelector::current()->selectDisplayData(project, displayType, owner);
}

QString ApplicationShellDialogs::selectLithologyMapping(const QStringList &mappingNames)
{
    CALL_STACK_SCOPE("ApplicationShellDialogs::selectLithologyMapping");
    // Declared before the dialog, which holds its address and so must be destroyed first. A cancel
    // returns an empty string whatever the dialog may have written here.
    QString chosen;
    LithologyMappingsListDlg dialog(&chosen, mappingNames);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return chosen;
}

void ApplicationShellDialogs::saveDisplayAsTemplate(QWidget *viewer, PdmfmFileManager *files, const QString &fileKind,
                                                    int allowedLocations, DisplayTemplateAnswer *answer)
{
    CALL_STACK_SCOPE("ApplicationShellDialogs::saveDisplayAsTemplate");
    // The fields of answer are filled in place through their addresses, so answer must not be
    // null; files may be, and then no application folders are passed.
    SaveTemplateDialog::saveDisplayAsTemplate(files, files ? files->appFolders : nullptr, fileKind, &answer->groups,
                                              viewer, allowedLocations, true, &answer->folder, &answer->name,
                                              &answer->description, &answer->pictureFile, &answer->useViewerPicture);
}

void ApplicationShellDialogs::install()
{
    CALL_STACK_SCOPE("ApplicationShellDialogs::install");
    // Static because the hook keeps a pointer to it beyond this call.
    static ApplicationShellDialogs dialogs;
    DataActionDialogs::setShellDialogs(&dialogs);
    // Project, manager and DAO are tested in turn; if one is missing the folder is an empty
    // string.
    PropertiesDlg::setDataFolderSource([](Project *project) {
        if (ProjectManager *manager = project ? project->projectManager() : nullptr) {
            if (ProjectDAO *dao = manager->projectDAO())
                return dao->dataDir();
        }
        return QString();
    });
    WellGeometry::setDialogChooser([](Project *project, QWidget *parent, const QString &title,
                                      const QString &description, const QStringList &restrictions) {
        // The dialog lives on the stack, so its selection is fetched before it goes out of scope.
        SelectDataDlg dialog(project, title, description, restrictions, {}, parent);
        if (dialog.exec() == QDialog::Accepted)
            return dialog.selectedData();
        return QVariantList();
    });
}

namespace {
// Tests of the shell run without its start-up: the library installs the dialogs as it loads.
struct ShellDialogsInstaller
{
    // Runs during static initialisation, possibly before statics of other source files exist, so
    // whatever install calls must not depend on them.
    ShellDialogsInstaller() { ApplicationShellDialogs::install(); }
} shellDialogsInstaller;
} // namespace
