#ifndef SHOTPROGRAM_H
#define SHOTPROGRAM_H

// What the screenshot and demo tools start as the program does: a settings sandbox, the
// application folders beside the tool, the user configuration, the project manager with its
// database types and the libraries.
#include "applicationBody.h"
#include "commandLineOptions.h"
#include "pdmfmAppFolders.h"
#include "projectManager.h"
#include "settingsSandbox.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

struct ShotProgram
{
    TestSettingsSandbox settings;
    PdmfmAppFolders folders{QCoreApplication::applicationDirPath()};
    CommandLineOptions options{QStringList{QStringLiteral("zorna")}};
    std::unique_ptr<ProjectManager> manager;

    // False, with a message on stderr, when the libraries did not start.
    bool start()
    {
        ApplicationBody::registerFileKinds(&folders);
        setupUserConfiguration(&folders, options);
        manager = std::make_unique<ProjectManager>(&folders);
        setupDatabaseTypes(manager.get());
        if (!setupLibraries(&folders, options)) {
            std::fprintf(stderr, "the libraries did not start\n");
            return false;
        }
        return true;
    }
};

#endif
