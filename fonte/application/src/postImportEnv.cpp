/*
 * Runs a user's Lua script over the curve groups just imported. The groups must be added first;
 * runPostImportScript() then reads the file, prepares a sandboxed environment, publishes the
 * groups to the script and runs it. When the import can be undone, a record attached to the
 * environment goes with the run and becomes part of the undo handling.
 */
#include "postImportEnv.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaSandbox.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaLib.h"
#include "pdmLuaUndo.h"
#include "project.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressDialog>

PostImportEnv::PostImportEnv(Project *project) : project(project)
{
    CALL_STACK_SCOPE("PostImportEnv::PostImportEnv");
}

PostImportEnv::~PostImportEnv()
{
    CALL_STACK_SCOPE("PostImportEnv::~PostImportEnv");
}

void PostImportEnv::addCurveGroup(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PostImportEnv::addCurveGroup");
    curveGroups.append(group);
}

// Only the first group is examined, so the answer stands for all of them. With no groups it is
// false.
bool PostImportEnv::canUndo() const
{
    CALL_STACK_SCOPE("PostImportEnv::canUndo");
    return !curveGroups.isEmpty() && curveGroups.first()->id().value() != PdmWorkingCopyId;
}

// Returns true with an empty error when there are no groups, without opening the file. The error
// pointer must not be null, as it is cleared at once.
bool PostImportEnv::runPostImportScript(const QString &scriptFile, PdmuUndoCommand *parent, QString *error)
{
    CALL_STACK_SCOPE("PostImportEnv::runPostImportScript");
    error->clear();
    if (curveGroups.isEmpty())
        return true;
    QFile file(scriptFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QCoreApplication::translate("QObject", "Falha ao abrir arquivo \"%1\".").arg(scriptFile);
        return false;
    }
    const QString script = QString::fromUtf8(file.readAll());
    // A file holding only blanks is reported as a failure, not run as a script that does nothing.
    if (script.trimmed().isEmpty()) {
        *error = QCoreApplication::translate("QObject", "Arquivo \"%1\" está vazio ou não foi lido corretamente.")
                     .arg(scriptFile);
        return false;
    }
    const bool undoable = canUndo();
    const int rights = undoable ? 3 : 4;
    const QString envScript = QStringLiteral("zornaProject.lua");
    // Running out of memory is turned into an error text and a false result instead of an
    // exception that reaches the caller.
    try {
        // A user script over the data model: no io, os, loaders or bytecode, and the count hook
        // keeps the window answering so that "Cancelar" stops it.
        SandboxedLuaEnv env(LuaSandboxProfile::Analysis);
        env.setProcessEvents(true);
        // The range of 0 to 0 shows a busy indicator, as the length of a script is unknown. The
        // dialog is declared after env and so is destroyed first, which keeps the reference
        // captured below valid.
        QProgressDialog progress(QCoreApplication::translate("QObject", "Executando script de pós-importação..."),
                                 QCoreApplication::translate("QObject", "Cancelar"), 0, 0);
        progress.setWindowModality(Qt::ApplicationModal);
        // In milliseconds: a script that ends within half a second shows no dialog.
        progress.setMinimumDuration(500);
        QObject::connect(&progress, &QProgressDialog::canceled, [&env]() { env.requestStop(); });
        {
            LuaStackGuard guard(&env);
            if (!PdmLuaSetupEnvironment(&env, project->pdmProject(), project->dataManager(), rights, envScript,
                                        undoable ? 2 : 1, error))
                return false;
        }
        PdmLuaUndoPostImport *record = nullptr;
        if (undoable) {
            record = new PdmLuaUndoPostImport(project->pdmProject(), project->dataManager(), envScript, rights, script,
                                              curveGroups);
            // Attached before the script starts, so the record is in place for its first change.
            record->attach(&env);
        }
        setImportedCurveGroupTableGlobal(&env, curveGroups);
        bool ok;
        {
            LuaStackGuard guard(&env);
            ok = env.doString(script, QString(), error);
        }
        // Done after a failed script too, with ok passed along, since the script may have changed
        // data before it stopped.
        if (record)
            runScriptAsUndoCommand(&env, ok, nullptr, QString(), parent,
                                   QStringLiteral("POSTIMPORTENV_RUNPOSTIMPORTSCRIPT"), record);
        return ok;
    } catch (const std::bad_alloc &) {
        *error = LuaEnv::outOfMemoryText();
        return false;
    }
}
