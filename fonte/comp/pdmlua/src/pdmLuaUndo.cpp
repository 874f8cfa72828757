/*
 * Turns what a Lua script changed in the model into one undoable command. A PdmLuaUndo record must
 * be attached to the Lua environment before the script runs, so that its recorder notes the
 * changes; afterwards runScriptAsUndoCommand() closes the recording and either discards an empty
 * record or hands it to a LuaScriptCommand. Undo and redo then replay the recorder in turn, with
 * m_undone telling which of the two is due. Warnings go through one sink shared by the whole
 * program, and the functions at the end publish the script's inputs as Lua globals.
 */
#include "pdmLuaUndo.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaRecorder.h"
#include "pdmuUndoManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmValidate.h"
#include "pdmWell.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// The static inside the function is built on first use, whoever asks first. It starts out empty,
// which pdmLuaWarn() takes as no sink installed.
PdmLuaWarningSink &pdmLuaUndoSink()
{
    static PdmLuaWarningSink sink;
    return sink;
}

void pdmLuaUndoWarnError(const QString &text, const QString &rememberKey = QString())
{
    pdmLuaWarn(QCoreApplication::translate("QObject", "Erro"), text, rememberKey);
}

// An undo or a redo of the record: replay() with the busy indicator shown; false with the
// message when the record is not there to replay (available false).
template <class Replay>
bool pdmLuaUndoReplay(bool available, PdmLuaBusyIndicator *bar, QString *error, const Replay &replay)
{
    // The refusal comes before the busy indicator is involved, so nothing is shown for a replay
    // that does not happen.
    if (!available) {
        if (error)
            *error = QCoreApplication::translate("QObject", "Script de Undo indisponível.");
        return false;
    }
    // The lambda answers true as soon as replay() returns; the callers flip m_undone on that
    // answer.
    return pdmLuaShowingBusy(bar, [&replay]() {
        replay();
        return true;
    });
}

} // namespace

void pdmLuaSetWarningSink(const PdmLuaWarningSink &sink)
{
    CALL_STACK_SCOPE("pdmLuaSetWarningSink");
    // Replaces the sink set before; an empty one sends later warnings back to the log.
    pdmLuaUndoSink() = sink;
}

void pdmLuaWarn(const QString &title, const QString &text, const QString &rememberKey)
{
    CALL_STACK_SCOPE("pdmLuaWarn");
    if (pdmLuaUndoSink()) {
        pdmLuaUndoSink()(title, text, rememberKey);
        return;
    }
    // No sink installed (a program without a user interface): the warning goes to the log.
    qWarning().noquote() << title << ":" << text;
}

// Nothing is recorded yet: the new recorder only starts to receive changes once attach() ties it
// to an environment.
PdmLuaUndo::PdmLuaUndo(const PdmSharedProject &project, PdmDataManager *dm, const QString &envScript,
                       int rights, const QString &script)
    : m_project(project), m_dm(dm), m_envScript(envScript), m_rights(rights), m_script(script),
      m_recorder(new PdmLuaRecorder)
{
    CALL_STACK_SCOPE("PdmLuaUndo::PdmLuaUndo");
}

PdmLuaUndo::~PdmLuaUndo()
{
    CALL_STACK_SCOPE("PdmLuaUndo::~PdmLuaUndo");
    // The recorder dies with this record, so an open environment must not keep pointing to it. The
    // comparison spares a recorder that another record has attached to the same environment since.
    if (m_attachedTo && m_attachedTo->isOpen() && PdmLuaRecorder::of(m_attachedTo->state()) == m_recorder.get())
        PdmLuaRecorder::attach(m_attachedTo->state(), nullptr);
}

void PdmLuaUndo::attach(LuaEnv *env)
{
    CALL_STACK_SCOPE("PdmLuaUndo::attach");
    if (!env || !env->isOpen())
        return;
    m_attachedTo = env;
    // Must be read before the script runs, since the script's own changes set the flag. Without a
    // data manager the model counts as already modified, so createUndoScript() never clears its
    // flag.
    m_dmModifiedBefore = !m_dm || m_dm->isModified();
    PdmLuaRecorder::attach(env->state(), m_recorder.get());
}

// Closes the recording after the run and tells whether anything is left to undo. False with an
// empty error is the ordinary case of a script that changed nothing.
bool PdmLuaUndo::createUndoScript(LuaEnv *env, QString *error)
{
    CALL_STACK_SCOPE("PdmLuaUndo::createUndoScript");
    if (error)
        error->clear();
    // Detached before the recording is closed, and only if the environment still holds this
    // recorder and not another one.
    if (env && env->isOpen() && PdmLuaRecorder::of(env->state()) == m_recorder.get())
        PdmLuaRecorder::attach(env->state(), nullptr);
    // Forgotten here so that the destructor, which may run much later from the undo stack, does
    // not touch the environment.
    m_attachedTo = nullptr;
    m_recorder->finish();
    // What the script made and left outside the project leaves the registry (the save would
    // refuse it), and stays out on redo.
    // So do the objects it took out of their owners, kept registered, and left out, and those
    // it moved into an owner outside the project.
    if ((m_recorder->hasCreations() || m_recorder->hasDetached() || m_recorder->hasMoved()) && m_dm) {
        // Worked out once, before either drop, so both judge by the same state of the model. A run
        // that created, detached and moved nothing skips this search.
        const QSet<PdmId> unreachable = PdmUnreachableIds(m_dm, m_project);
        m_recorder->dropUnattachedCreations(m_dm, unreachable);
        m_recorder->dropUnreachableDetached(m_dm, unreachable);
    }
    // A run that leaves nothing to undo on a model without changes leaves it without changes:
    // registering what it made and then dropped changed nothing.
    if (m_dm && !m_dmModifiedBefore && m_recorder->isEmpty() && m_dm->isModified())
        m_dm->clearModifications();
    // Asked after the drops: a script whose only effect was a curve left outside the project ends
    // with an empty record and gives false.
    return !m_recorder->isEmpty();
}

bool PdmLuaUndo::runUndoScript(QString *error)
{
    CALL_STACK_SCOPE("PdmLuaUndo::runUndoScript");
    if (!pdmLuaUndoReplay(!m_undone && !m_recorder->isEmpty(), m_bar, error, [this]() { m_recorder->undo(); }))
        return false;
    // Set only after a successful replay. A second undo in a row is therefore refused, and a
    // refused one leaves the state as it was.
    m_undone = true;
    return true;
}

// Replays the recorder and does not execute the text in m_script. Asking for m_undone is enough:
// it becomes true only through runUndoScript(), which already refuses an empty record.
bool PdmLuaUndo::rerunScript(QString *error)
{
    CALL_STACK_SCOPE("PdmLuaUndo::rerunScript");
    if (!pdmLuaUndoReplay(m_undone, m_bar, error, [this]() { m_recorder->redo(); }))
        return false;
    m_undone = false;
    return true;
}

void PdmLuaUndo::setProgressBar(PdmLuaBusyIndicator *bar)
{
    CALL_STACK_SCOPE("PdmLuaUndo::setProgressBar");
    m_bar = bar;
}

PdmLuaBusyIndicator *PdmLuaUndo::progressBar() const
{
    CALL_STACK_SCOPE("PdmLuaUndo::progressBar");
    return m_bar;
}

QString PdmLuaUndo::script() const
{
    CALL_STACK_SCOPE("PdmLuaUndo::script");
    return m_script;
}

int PdmLuaUndo::rights() const
{
    CALL_STACK_SCOPE("PdmLuaUndo::rights");
    return m_rights;
}

int PdmLuaUndo::stepCount() const
{
    CALL_STACK_SCOPE("PdmLuaUndo::stepCount");
    return m_recorder->count();
}

qint64 PdmLuaUndo::recordBytes() const
{
    CALL_STACK_SCOPE("PdmLuaUndo::recordBytes");
    return m_recorder->bytes();
}

// The command holds the record from here on, so the caller must not delete it. A null record is
// accepted and makes undo and redo do nothing.
LuaScriptCommand::LuaScriptCommand(PdmLuaBusyIndicator *bar, const QString &text, PdmuUndoCommand *parent,
                                   PdmLuaUndo *record)
    : PdmuUndoCommand(text, parent), m_record(record)
{
    CALL_STACK_SCOPE("LuaScriptCommand::LuaScriptCommand");
    if (m_record)
        m_record->setProgressBar(bar);
}

LuaScriptCommand::~LuaScriptCommand()
{
    CALL_STACK_SCOPE("LuaScriptCommand::~LuaScriptCommand");
}

PdmLuaUndo *LuaScriptCommand::record() const
{
    CALL_STACK_SCOPE("LuaScriptCommand::record");
    return m_record.get();
}

void LuaScriptCommand::undo()
{
    CALL_STACK_SCOPE("LuaScriptCommand::undo");
    QString error;
    if (m_record && !m_record->runUndoScript(&error))
        pdmLuaUndoWarnError(QCoreApplication::translate("QObject", "Erro ao executar Undo:\n%1.").arg(error));
}

void LuaScriptCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("LuaScriptCommand::doRedo");
    // On the first call the script's changes are already in the model and m_undone is still false,
    // so rerunScript() would refuse and raise a warning for nothing.
    if (firstTime || !m_record)
        return;
    QString error;
    if (!m_record->rerunScript(&error))
        pdmLuaUndoWarnError(QCoreApplication::translate("QObject", "Erro ao executar Redo:\n%1.").arg(error));
}

// Does not run the script: it is called after the run, with its outcome in succeeded. It takes
// over the record in every case, deleting it or passing it to the command, so the caller must not
// use the pointer after a null result.
LuaScriptCommand *runScriptAsUndoCommand(LuaEnv *env, bool succeeded, PdmLuaBusyIndicator *bar, const QString &text,
                                         PdmuUndoCommand *parent, const QString &messageKey, PdmLuaUndo *record)
{
    CALL_STACK_SCOPE("runScriptAsUndoCommand");
    if (!record)
        return nullptr;
    QString error;
    if (!record->createUndoScript(env, &error)) {
        if (!error.isEmpty())
            pdmLuaUndoWarnError(QCoreApplication::translate("QObject", "Erro ao obter script de Undo. Operação não "
                                                                       "estará disponível.\nErro:\n%1.")
                                    .arg(error));
        delete record;
        return nullptr;
    }
    LuaScriptCommand *command = new LuaScriptCommand(bar, text, parent, record);
    // A command with a parent is left to that parent; only one without goes on the undo stack by
    // itself.
    if (!parent)
        PdmuUndoManager::instance()->pushCommand(command);
    // A failed script keeps its command, so its partial changes can be undone. The warning follows
    // the push because it points the user to that Undo; a failed script that changed nothing has
    // already returned above.
    if (!succeeded)
        pdmLuaUndoWarnError(QCoreApplication::translate("QObject", "O script não foi executado completamente com "
                                                                   "sucesso.\nSe desejar, utilize o comando de Undo "
                                                                   "na janela principal\npara reverter o resultado da "
                                                                   "execução parcial do mesmo."),
                            messageKey);
    return command;
}

PdmLuaUndoPetroAnalysis::PdmLuaUndoPetroAnalysis(const PdmSharedProject &project, PdmDataManager *dm,
                                                 const QString &envScript, int rights, const QString &script,
                                                 const PdmSharedWell &well,
                                                 const QMap<QString, PdmSharedCurve> &inputCurves,
                                                 const QStringList &zoneNames)
    : PdmLuaUndo(project, dm, envScript, rights, script), m_well(well), m_inputCurves(inputCurves),
      m_zoneNames(zoneNames)
{
    CALL_STACK_SCOPE("PdmLuaUndoPetroAnalysis::PdmLuaUndoPetroAnalysis");
}

PdmLuaUndoPetroAnalysis::~PdmLuaUndoPetroAnalysis()
{
    CALL_STACK_SCOPE("PdmLuaUndoPetroAnalysis::~PdmLuaUndoPetroAnalysis");
}

// The environment must be open, as the helpers use its Lua state without asking.
void PdmLuaUndoPetroAnalysis::setScriptGlobals(LuaEnv *env) const
{
    CALL_STACK_SCOPE("PdmLuaUndoPetroAnalysis::setScriptGlobals");
    setWellNameGlobal(env, m_well);
    setInputCurveNamesGlobal(env, m_inputCurves);
    setZoneNamesTableGlobal(env, m_zoneNames);
}

PdmLuaUndoPostImport::PdmLuaUndoPostImport(const PdmSharedProject &project, PdmDataManager *dm,
                                           const QString &envScript, int rights, const QString &script,
                                           const QList<PdmSharedCurveGroup> &importedGroups)
    : PdmLuaUndo(project, dm, envScript, rights, script), m_importedGroups(importedGroups)
{
    CALL_STACK_SCOPE("PdmLuaUndoPostImport::PdmLuaUndoPostImport");
}

PdmLuaUndoPostImport::~PdmLuaUndoPostImport()
{
    CALL_STACK_SCOPE("PdmLuaUndoPostImport::~PdmLuaUndoPostImport");
}

void PdmLuaUndoPostImport::setScriptGlobals(LuaEnv *env) const
{
    CALL_STACK_SCOPE("PdmLuaUndoPostImport::setScriptGlobals");
    // With no imported groups the global is not touched at all, so a script must be ready to find
    // it nil.
    if (!m_importedGroups.isEmpty())
        setImportedCurveGroupTableGlobal(env, m_importedGroups);
}

void setWellNameGlobal(LuaEnv *env, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("setWellNameGlobal");
    env->setGlobal("wellName", well ? well->name() : QString());
}

void setInputCurveNamesGlobal(LuaEnv *env, const QMap<QString, PdmSharedCurve> &inputCurves)
{
    CALL_STACK_SCOPE("setInputCurveNamesGlobal");
    lua_State *L = env->state();
    lua_newtable(L);
    // Walks the values of the map; its keys are not used. A curve "GR" in group "Run1" gives
    // inputCurveNames["GR"] = "Run1", and of two curves with the same name the later one in key
    // order wins.
    for (const PdmSharedCurve &curve : inputCurves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        // A null curve, or one without a group, has no group name to give and is left out.
        if (!group)
            continue;
        const QByteArray key = curve->name().toUtf8();
        const QByteArray value = group->name().toUtf8();
        lua_pushlstring(L, key.constData(), size_t(key.size()));
        lua_pushlstring(L, value.constData(), size_t(value.size()));
        // Takes the key and value off the stack, leaving the table on top for the next turn and
        // for lua_setglobal.
        lua_rawset(L, -3);
    }
    lua_setglobal(L, "inputCurveNames");
}

void setZoneNamesTableGlobal(LuaEnv *env, const QStringList &zoneNames)
{
    CALL_STACK_SCOPE("setZoneNamesTableGlobal");
    lua_State *L = env->state();
    lua_newtable(L);
    for (int i = 0; i < int(zoneNames.size()); ++i) {
        const QByteArray name = zoneNames.at(i).toUtf8();
        lua_pushlstring(L, name.constData(), size_t(name.size()));
        // Lua lists start at 1: zones A and B become entries 1 and 2, so ipairs and # work. An
        // empty list still sets an empty table.
        lua_rawseti(L, -2, i + 1);
    }
    lua_setglobal(L, "zoneNamesTable");
}

// Unlike the tables of names above, this one holds a proxy object for each group.
void setImportedCurveGroupTableGlobal(LuaEnv *env, const QList<PdmSharedCurveGroup> &groups)
{
    CALL_STACK_SCOPE("setImportedCurveGroupTableGlobal");
    lua_State *L = env->state();
    lua_newtable(L);
    for (int i = 0; i < int(groups.size()); ++i) {
        LuaProxy::push(L, new PdmLuaCurveGroup(PdmCurveGroupHandle(groups.at(i))));
        lua_rawseti(L, -2, i);
    }
    lua_setglobal(L, "importedCurveGroupTable");
}
