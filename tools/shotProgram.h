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

#include "mainDlg.h"
#include "newProjectDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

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

    // A new project "Campo" (southern hemisphere) in the file, made through the window's "Novo
    // projeto" with the dialog answered as a user would; null when none opened.
    Project *newProject(MainDlg &window, const QString &file)
    {
        QTimer answer;
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [&]() {
            if (auto *dialog = qobject_cast<NewProjectDlg *>(QApplication::activeModalWidget())) {
                answer.stop();
                dialog->nameLed->setText(QStringLiteral("Campo"));
                dialog->southRdb->setChecked(true);
                dialog->projectFileChosen(file);
                dialog->okBtn->click();
            }
        });
        answer.start();
        window.form().projectNewAct->trigger();
        answer.stop();
        if (!manager->project())
            std::fprintf(stderr, "no project\n");
        return manager->project();
    }
};

#endif
