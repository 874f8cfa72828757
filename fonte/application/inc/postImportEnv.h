#ifndef POSTIMPORTENV_H
#define POSTIMPORTENV_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QList>
#include <QString>

class Project;
class QUndoCommand;
class PdmuUndoCommand;

// Runs the user's script over the curve groups a text import made; when they are registered
// model objects the run becomes part of the import's undo command.
class ZORNAAPP_EXPORT PostImportEnv
{
public:
    explicit PostImportEnv(Project *project);
    ~PostImportEnv();

    void addCurveGroup(const PdmSharedCurveGroup &group);
    bool canUndo() const;
    bool runPostImportScript(const QString &scriptFile, PdmuUndoCommand *parent, QString *error);

private:
    Project *project;
    QList<PdmSharedCurveGroup> curveGroups;
};

#endif
