#ifndef PDMLUALIB_H
#define PDMLUALIB_H

#include "pdmluaExport.h"

#include "pdm.h"

#include <QString>
#include <QStringList>

class LuaEnv;
class PdmDataManager;
struct lua_State;

// What shows that a script is running (a busy bar); the run starts it and stops it.
class PDMLUA_EXPORT PdmLuaBusyIndicator
{
public:
    virtual ~PdmLuaBusyIndicator();
    virtual void start(const QString &text) = 0;
    virtual void stop() = 0;
};

// Where the library's scripts are found; set once at start-up ("PdmLuaLib").
PDMLUA_EXPORT void pdmLuaLibSetup(bool replaceScriptPath, const QString &scriptPath, const QStringList &searchPaths);
PDMLUA_EXPORT QString pdmLuaScriptPath();
PDMLUA_EXPORT QStringList pdmLuaSearchPaths();
// Back to ":/pdmLua/" and no search paths (tests).
PDMLUA_EXPORT void pdmLuaLibReset();

// The resource dofile and the search paths of the library.
PDMLUA_EXPORT void pdmLuaPrepareEnv(LuaEnv *env);

// Makes env a data-model environment for the project with the access level and undo mode:
// the class metatables, the library scripts (globalDefs.lua and the ones it loads, and the
// optional userScript), the global project. False with the error when a script fails. The
// help table returned by globalDefs.lua stays on the stack above the top found at entry.
PDMLUA_EXPORT bool PdmLuaSetupEnvironment(LuaEnv *env, const PdmSharedProject &project, PdmDataManager *dm, int rights,
                            const QString &userScript, int undoMode, QString *errorText);

// Stores the class metatables by name into the table at tableIndex.
PDMLUA_EXPORT void registerMetatables(lua_State *L, int tableIndex);

// Runs a chunk (a resource script) under the busy indicator with the count hook letting the
// window repaint; the chunk's results stay on the stack.
PDMLUA_EXPORT bool runLuaScriptWithProgress(LuaEnv *env, const QString &code, const QString &envName, const QString &chunkName,
                              PdmLuaBusyIndicator *bar, QString *errorText);
PDMLUA_EXPORT bool runLuaResourceWithProgress(LuaEnv *env, const QString &resourceName, const QString &envName,
                                PdmLuaBusyIndicator *bar, QString *errorText);
// On: the count hook processes pending non-input events (when allowed); off: it does not. The
// hook itself stays, so that a stop request still ends the script.
PDMLUA_EXPORT void setResponsiveHook(LuaEnv *env, bool on);

// Turns the responsive hook off when the scope ends.
class PDMLUA_EXPORT LuaHookGuard
{
public:
    explicit LuaHookGuard(LuaEnv *env);
    ~LuaHookGuard();
    LuaHookGuard(const LuaHookGuard &) = delete;
    LuaHookGuard &operator=(const LuaHookGuard &) = delete;

private:
    LuaEnv *m_env;
};

#endif
