#ifndef MAINDLGCOMMAND_H
#define MAINDLGCOMMAND_H

#include "zornaappExport.h"

#include <QString>
#include <Qt>

class DisplayOrgClipboardManager;
class LithologyManager;
class PdmDataManager;
class PdmProject;
class PdmSemanticManager;
class PdmfmImageManager;
class Project;
class ProjectManager;
class QWidget;
class QtBusyProgressBar;

// A command of the main window as it is about to open its dialog: the dialog's class and what
// the dialog is built with. Fields a command does not use stay null, empty or false.
struct ZORNAAPP_EXPORT MainDlgCommand
{
    QString target;
    Project *project = nullptr;
    ProjectManager *projectManager = nullptr;
    PdmProject *pdmProject = nullptr;
    PdmDataManager *dataManager = nullptr;
    PdmSemanticManager *semanticManager = nullptr;
    LithologyManager *lithologyManager = nullptr;
    PdmfmImageManager *imageManager = nullptr;
    DisplayOrgClipboardManager *clipboardManager = nullptr;
    QtBusyProgressBar *progressBar = nullptr;
    QWidget *parent = nullptr;
    Qt::WindowFlags flags;
    QString dataDir;
    QString envScript;
    QString masterBasePath;
    bool fromMasterBase = false;

    bool operator==(const MainDlgCommand &other) const;
    bool operator!=(const MainDlgCommand &other) const { return !(*this == other); }
    // One line naming every field that is set, for test failures and logs.
    QString describe() const;
};

#endif
