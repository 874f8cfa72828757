#ifndef DATAACTIONSHELLDIALOGS_H
#define DATAACTIONSHELLDIALOGS_H

#include "dataopsguiExport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class DisplayOrgManager;
class PdmfmFileManager;
class Project;
class QWidget;
struct DisplayTemplateAnswer;

// The dialogs of the shell that the data actions' default answers open: the display selector
// over the project tree, the list of saved lithology mappings and the save-template dialog.
// They live above this component; the application registers them (DataActionDialogs::
// setShellDialogs). Without them each answer is a cancel.
class DATAOPSGUI_EXPORT DataActionShellDialogs
{
public:
    virtual ~DataActionShellDialogs();

    // The data chosen for a display kind (type name, type bits, ids); empty when cancelled.
    virtual QVariantList selectDisplayData(Project *project, const QString &displayType, DisplayOrgManager *owner) = 0;
    // The saved lithology mapping chosen among the names; empty when cancelled.
    virtual QString selectLithologyMapping(const QStringList &mappingNames) = 0;
    // The save-template dialog over the viewer; answer->folder stays empty when cancelled.
    virtual void saveDisplayAsTemplate(QWidget *viewer, PdmfmFileManager *files, const QString &fileKind,
                                       int allowedLocations, DisplayTemplateAnswer *answer) = 0;
};

#endif
