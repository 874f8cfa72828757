#ifndef APPLICATIONSHELLDIALOGS_H
#define APPLICATIONSHELLDIALOGS_H

#include "zornaappExport.h"

#include "dataActionShellDialogs.h"

// The shell's dialogs behind the data actions' default answers (the display selector over the
// project tree, the saved lithology mappings, the save-template dialog), and the shell's
// services the properties dialogs ask for (the project's data folder, the data chooser of the
// well geometry). Installed when the shell's library loads, so that the program and every
// program linked with the shell has them before its first dialog.
class ZORNAAPP_EXPORT ApplicationShellDialogs : public DataActionShellDialogs
{
public:
    QVariantList selectDisplayData(Project *project, const QString &displayType, DisplayOrgManager *owner) override;
    QString selectLithologyMapping(const QStringList &mappingNames) override;
    void saveDisplayAsTemplate(QWidget *viewer, PdmfmFileManager *files, const QString &fileKind,
                               int allowedLocations, DisplayTemplateAnswer *answer) override;

    // Registers the shell's dialogs and services with the components below the shell.
    static void install();
};

#endif
