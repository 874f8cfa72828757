#ifndef PROGRAMSESSION_H
#define PROGRAMSESSION_H

// The program's start as the main window's tests need it: the user settings in a folder of the
// test's own, the application folders of the build, the file kinds, the user configuration, the
// database types and the libraries. Header only: it needs the application library.
#include "applicationBody.h"
#include "commandLineOptions.h"
#include "pdmfmAppFolders.h"
#include "projectManager.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

struct ProgramSession
{
    PdmfmAppFolders *folders = nullptr;
    ProjectManager *projectManager = nullptr;

    // False when the configuration or the libraries could not be set up.
    bool start(const QString &settingsFolder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
        QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
        QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
        folders = new PdmfmAppFolders(QStringLiteral(ZORNA_BIN_DIR));
        ApplicationBody::registerFileKinds(folders);
        const CommandLineOptions options({QStringLiteral("zorna")});
        if (!setupUserConfiguration(folders, options))
            return false;
        projectManager = new ProjectManager(folders);
        setupDatabaseTypes(projectManager);
        return setupLibraries(folders, options);
    }
};

#endif
