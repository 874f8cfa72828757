#ifndef PDMLUAUNDO_H
#define PDMLUAUNDO_H

#include "pdmluaExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class LuaEnv;
class PdmDataManager;
class PdmLuaBusyIndicator;
class PdmLuaRecorder;

// The undo record of one script run. Attached to the run's environment before the script
// starts, it collects what the write methods record (exact values, in native steps); after
// the run it is taken over by the command that undoes and redoes the run as one step. Redo
// re-applies the recorded changes themselves, so the same objects come back under the same
// identities whatever the script would do on a second run.
class PDMLUA_EXPORT PdmLuaUndo
{
public:
    PdmLuaUndo(const PdmSharedProject &project, PdmDataManager *dm, const QString &envScript, int rights,
               const QString &script);
    virtual ~PdmLuaUndo();
    PdmLuaUndo(const PdmLuaUndo &) = delete;
    PdmLuaUndo &operator=(const PdmLuaUndo &) = delete;

    // Makes the environment's writes land in this record.
    void attach(LuaEnv *env);
    // Ends the recording of the run. False when there is nothing to undo (a read-only run, or a
    // run that changed only objects it created): then no command is made and error stays empty.
    bool createUndoScript(LuaEnv *env, QString *error);
    bool runUndoScript(QString *error);
    bool rerunScript(QString *error);

    void setProgressBar(PdmLuaBusyIndicator *bar);
    PdmLuaBusyIndicator *progressBar() const;
    QString script() const;
    int rights() const;
    // Steps recorded and the memory their saved values take.
    int stepCount() const;
    qint64 recordBytes() const;

private:
    PdmSharedProject m_project;
    PdmDataManager *m_dm = nullptr;
    QString m_envScript;
    int m_rights;
    QString m_script;
    PdmLuaBusyIndicator *m_bar = nullptr;
    OwnedPtr<PdmLuaRecorder> m_recorder;
    LuaEnv *m_attachedTo = nullptr;
    // Whether the data manager had changes when the run began.
    bool m_dmModifiedBefore = true;
    // False while the model is in the state after the run (undo allowed), true after an undo.
    bool m_undone = false;
};

// The record of a petrophysical analysis run: the globals its script reads.
class PDMLUA_EXPORT PdmLuaUndoPetroAnalysis : public PdmLuaUndo
{
public:
    PdmLuaUndoPetroAnalysis(const PdmSharedProject &project, PdmDataManager *dm, const QString &envScript, int rights,
                            const QString &script, const PdmSharedWell &well, const QMap<QString, PdmSharedCurve> &inputCurves,
                            const QStringList &zoneNames);
    ~PdmLuaUndoPetroAnalysis() override;
    // wellName, inputCurveNames and zoneNamesTable.
    void setScriptGlobals(LuaEnv *env) const;

private:
    PdmSharedWell m_well;
    QMap<QString, PdmSharedCurve> m_inputCurves;
    QStringList m_zoneNames;
};

// The record of a post-import script run over imported curve groups.
class PDMLUA_EXPORT PdmLuaUndoPostImport : public PdmLuaUndo
{
public:
    PdmLuaUndoPostImport(const PdmSharedProject &project, PdmDataManager *dm, const QString &envScript, int rights,
                         const QString &script, const QList<PdmSharedCurveGroup> &importedGroups);
    ~PdmLuaUndoPostImport() override;
    // importedCurveGroupTable, when there are groups.
    void setScriptGlobals(LuaEnv *env) const;

private:
    QList<PdmSharedCurveGroup> m_importedGroups;
};

// Globals given to particular scripts.
PDMLUA_EXPORT void setWellNameGlobal(LuaEnv *env, const PdmSharedWell &well);
// inputCurveNames[curve name] = the name of the curve's group, for the curves that have one.
PDMLUA_EXPORT void setInputCurveNamesGlobal(LuaEnv *env, const QMap<QString, PdmSharedCurve> &inputCurves);
PDMLUA_EXPORT void setZoneNamesTableGlobal(LuaEnv *env, const QStringList &zoneNames);
// importedCurveGroupTable[i], i from 0, the Lua objects of the groups.
PDMLUA_EXPORT void setImportedCurveGroupTableGlobal(LuaEnv *env, const QList<PdmSharedCurveGroup> &groups);

// Where the script commands show their warnings (a message box in the program; tests catch it).
typedef std::function<void(const QString &title, const QString &text, const QString &rememberKey)> PdmLuaWarningSink;
PDMLUA_EXPORT void pdmLuaSetWarningSink(const PdmLuaWarningSink &sink);
PDMLUA_EXPORT void pdmLuaWarn(const QString &title, const QString &text, const QString &rememberKey = QString());

// One script run as one undo command; owns the record.
class PDMLUA_EXPORT LuaScriptCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    LuaScriptCommand(PdmLuaBusyIndicator *bar, const QString &text, PdmuUndoCommand *parent, PdmLuaUndo *record);
    ~LuaScriptCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
    PdmLuaUndo *record() const;

private:
    OwnedPtr<PdmLuaUndo> m_record;
};

// After a run: the record becomes a command (pushed on the undo manager when there is no
// parent); a run that failed half-way gets the remembered warning. Without anything to undo
// the record is deleted and no command is made. Returns the command, or null.
PDMLUA_EXPORT LuaScriptCommand *runScriptAsUndoCommand(LuaEnv *env, bool succeeded, PdmLuaBusyIndicator *bar, const QString &text,
                                         PdmuUndoCommand *parent, const QString &messageKey, PdmLuaUndo *record);

#endif
