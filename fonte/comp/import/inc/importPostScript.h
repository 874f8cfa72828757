#ifndef IMPORTPOSTSCRIPT_H
#define IMPORTPOSTSCRIPT_H

#include "importExport.h"
#include "pdm.h"

#include <QList>
#include <QString>

class Project;
class PdmuUndoCommand;

// Runs the user's post-import script over the groups an import made, its changes under the
// import's command. The application installs the real runner (a sandboxed data-model script);
// without one nothing runs.
class IMPORT_EXPORT ImportPostScript
{
public:
    virtual ~ImportPostScript();

    // False with the script's error; what it changed before failing stays under parent.
    virtual bool run(Project *project, const QString &scriptFile, const QList<PdmSharedCurveGroup> &groups,
                     PdmuUndoCommand *parent, QString *error) = 0;

    // Not owned; null removes the runner.
    static void install(ImportPostScript *runner);
    static ImportPostScript *current();
};

#endif
