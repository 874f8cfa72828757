/*
 * Builds the Lua environment that data-model scripts run in, and runs scripts in it. A
 * configuration shared by the whole process holds the script folders, which become the
 * environment's search paths. The set-up then swaps the loaders, drops library names, publishes
 * globals and metatables, runs globalDefs.lua and takes the set-up globals away again. That order
 * matters: the access globals must exist before the metatables are built, and the metatables are
 * closed only after globalDefs.lua has run. Script runs pass through one helper that sets the
 * responsive hook and turns it off when its scope ends.
 */
#include "pdmLuaLib.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmLuaAttribute.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurve.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaProject.h"
#include "pdmLuaVector.h"
#include "pdmLuaWell.h"
#include "pdmLuaZone.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

const char *const pdmLuaLibResourcePath = ":/pdmLua/";

// The default state means the built-in scripts only, with no further folders; pdmLuaLibReset
// returns to it by assigning a fresh object.
struct PdmLuaLibConfig
{
    QString scriptPath = QString::fromLatin1(pdmLuaLibResourcePath);
    QStringList searchPaths;
};

// Built on first use, so that a call made during static initialisation finds it constructed. Later
// changes reach only environments prepared afterwards, because the path list is put together in
// pdmLuaPrepareEnv.
PdmLuaLibConfig &pdmLuaLibConfig()
{
    static PdmLuaLibConfig config;
    return config;
}

// Lua 5.1 runs precompiled chunks unchecked: the loaders of a data-model environment take text only.
bool pdmLuaLibIsBinary(const char *data, size_t len)
{
    // One byte is enough: Lua itself chooses between its parser and the bytecode reader by the
    // first byte of a chunk. An empty chunk counts as text.
    return len > 0 && data[0] == LUA_SIGNATURE[0];
}

int pdmLuaLibPushBinaryRefusal(lua_State *L)
{
    // Lua's own loaders report failure as nil plus a message, so assert(loadstring(s)) raises this
    // text like a syntax error.
    lua_pushnil(L);
    lua_pushliteral(L, "Código Lua pré-compilado recusado.");
    return 2;
}

// What a loader returns after luaL_loadbuffer: the chunk, or nil and the message.
int pdmLuaLibLoadResult(lua_State *L, int status)
{
    if (status == 0)
        return 1;
    // The message is on top of the stack here; lua_insert slides the nil beneath it, so the caller
    // receives nil, message in that order.
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// The text's chunk, or nil and the message; precompiled code is refused.
int pdmLuaLibLoadText(lua_State *L, const char *s, size_t len, const char *chunkName)
{
    if (pdmLuaLibIsBinary(s, len))
        return pdmLuaLibPushBinaryRefusal(L);
    return pdmLuaLibLoadResult(L, luaL_loadbuffer(L, s, len, chunkName));
}

// loadstring(s [, chunkname])
int pdmLuaLibLoadString(lua_State *L)
{
    size_t len = 0;
    const char *s = luaL_checklstring(L, 1, &len);
    const char *chunkName = luaL_optstring(L, 2, s);
    return pdmLuaLibLoadText(L, s, len, chunkName);
}

// load(f [, chunkname]): the pieces are joined first, so that the first byte can be checked.
int pdmLuaLibLoad(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const char *chunkName = luaL_optstring(L, 2, "=(load)");
    // Cutting the stack to two slots leaves the function at 1 and the name at 2. The name has to
    // stay there, since chunkName points into that string while the reader function runs.
    lua_settop(L, 2);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    // luaL_Buffer may keep pieces on the stack, so each turn must leave it balanced: one reader
    // result is pushed, and either the pop or luaL_addvalue takes it off.
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        // Only nil ends the source. An empty string adds nothing and the reader is called again; a
        // number is accepted and joined as text.
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1))
            return luaL_error(L, "reader function must return a string");
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    size_t len = 0;
    const char *s = lua_tolstring(L, -1, &len);
    return pdmLuaLibLoadText(L, s, len, chunkName);
}

// loadfile(name): a text file only.
int pdmLuaLibLoadFile(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    // Plain values carry the outcome out of the block, so that the QFile and the byte arrays are
    // destroyed before the pushes below, which may raise a Lua error and jump past destructors.
    int status = 0;
    bool binary = false;
    bool opened = false;
    {
        QFile file(QFile::decodeName(name));
        if (file.open(QIODevice::ReadOnly)) {
            opened = true;
            QByteArray code = file.readAll();
            if (code.startsWith('#')) {
                const int eol = code.indexOf('\n');
                code = eol < 0 ? QByteArray() : QByteArray("\n") + code.mid(eol + 1);
            }
            binary = pdmLuaLibIsBinary(code.constData(), size_t(code.size()));
            if (!binary) {
                // The leading '@' tells Lua that the chunk name is a file name, which messages
                // then show as such.
                const QByteArray chunk = QByteArray("@") + name;
                status = LuaEnv::loadBuffer(L, code.constData(), size_t(code.size()), chunk.constData());
            }
        }
    }
    if (!opened) {
        lua_pushnil(L);
        lua_pushfstring(L, "cannot open %s", name);
        return 2;
    }
    if (binary)
        return pdmLuaLibPushBinaryRefusal(L);
    return pdmLuaLibLoadResult(L, status);
}

void pdmLuaLibHardenState(LuaEnv *env)
{
    lua_State *L = env->state();
    // Each loader the state has is replaced by its text-only one.
    static const struct
    {
        const char *name;
        lua_CFunction loader;
    } loaders[] = {{"loadstring", pdmLuaLibLoadString}, {"load", pdmLuaLibLoad}, {"loadfile", pdmLuaLibLoadFile}};
    for (const auto &entry : loaders) {
        lua_getglobal(L, entry.name);
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 1);
        // A loader that the state was opened without is not added.
        if (present)
            env->setGlobalFunction(entry.name, entry.loader);
    }
    // debug reaches the upvalues that hold the access level; string.dump makes bytecode;
    // setlocale breaks every number parse of the process; popen, execute and the package
    // loaders run programs and native code; the rest touch files or the environment.
    env->clearNames({QStringLiteral("debug"), QStringLiteral("string.dump"), QStringLiteral("os.setlocale"),
                     QStringLiteral("io.popen"), QStringLiteral("package"), QStringLiteral("require"),
                     QStringLiteral("module"), QStringLiteral("newproxy"), QStringLiteral("os.execute"),
                     QStringLiteral("os.exit"), QStringLiteral("os.remove"), QStringLiteral("os.rename"),
                     QStringLiteral("os.tmpname"), QStringLiteral("os.getenv")});
}

// The metatables are the scripts' business only during the set-up: afterwards getmetatable
// gives false, so that no script reaches "__gc" or changes a class.
void pdmLuaLibProtectMetatables(lua_State *L)
{
    lua_getglobal(L, "metatables");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    // lua_next needs the previous key, so each turn pops only the value. Setting a field in the
    // inner table does not disturb the traversal of the outer one.
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        if (lua_istable(L, -1)) {
            // Any non-nil "__metatable" makes getmetatable return that value and setmetatable
            // raise an error. The C API ignores the field, so C++ code still reaches the real
            // metatable.
            lua_pushboolean(L, 0);
            lua_setfield(L, -2, "__metatable");
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

// A run under the responsive hook, with the busy indicator shown while it lasts.
template <class Run>
bool pdmLuaLibRunWithProgress(LuaEnv *env, PdmLuaBusyIndicator *bar, const Run &run)
{
    // Declared before the hook is set, so its destructor runs after the busy indicator's call has
    // returned, whether the run succeeded or not.
    LuaHookGuard guard(env);
    setResponsiveHook(env, bar != nullptr);
    return pdmLuaShowingBusy(bar, run);
}

} // namespace

PdmLuaBusyIndicator::~PdmLuaBusyIndicator() = default;

// The script path is replaced only on request, while search paths pile up: calls with {"/a"} and
// then {"/a", "/b"} leave {"/a", "/a", "/b"}.
void pdmLuaLibSetup(bool replaceScriptPath, const QString &scriptPath, const QStringList &searchPaths)
{
    CALL_STACK_SCOPE("pdmLuaLibSetup");
    PdmLuaLibConfig &config = pdmLuaLibConfig();
    if (replaceScriptPath)
        config.scriptPath = scriptPath;
    config.searchPaths.append(searchPaths);
}

QString pdmLuaScriptPath()
{
    CALL_STACK_SCOPE("pdmLuaScriptPath");
    return pdmLuaLibConfig().scriptPath;
}

QStringList pdmLuaSearchPaths()
{
    CALL_STACK_SCOPE("pdmLuaSearchPaths");
    return pdmLuaLibConfig().searchPaths;
}

void pdmLuaLibReset()
{
    CALL_STACK_SCOPE("pdmLuaLibReset");
    pdmLuaLibConfig() = PdmLuaLibConfig();
}

void pdmLuaPrepareEnv(LuaEnv *env)
{
    CALL_STACK_SCOPE("pdmLuaPrepareEnv");
    const PdmLuaLibConfig &config = pdmLuaLibConfig();
    QStringList paths;
    paths << config.scriptPath << config.searchPaths;
    // The built-in scripts come last, after the configured folders: script path "/s" and folder
    // "/a" give "/s", "/a", ":/pdmLua/". With the default script path they are already first and
    // are not listed twice.
    if (config.scriptPath != QLatin1String(pdmLuaLibResourcePath))
        paths << QString::fromLatin1(pdmLuaLibResourcePath);
    env->installResourceDofile();
    env->setSearchPaths(paths);
}

void registerMetatables(lua_State *L, int tableIndex)
{
    CALL_STACK_SCOPE("registerMetatables");
    // A relative index would shift with the pushes below, so it is made absolute first: with five
    // values on the stack, -1 becomes 5.
    const int table = tableIndex < 0 ? lua_gettop(L) + 1 + tableIndex : tableIndex;
    // Names and samples are parallel lists: the name at position i belongs to the sample at
    // position i. The curve helper receives the name list so that it can extend it along with its
    // samples.
    QStringList names = {QStringLiteral("project"),        QStringLiteral("well"),      QStringLiteral("curveGroup"),
                         QStringLiteral("attributeGroup"), QStringLiteral("attribute"), QStringLiteral("zone"),
                         QStringLiteral("semantic")};
    // These proxies wrap null handles and serve only to obtain the metatable of their class; they
    // are owned here and deleted at the end.
    QList<LuaProxy::Base *> samples;
    samples << new PdmLuaProject(PdmSharedProject(), nullptr) << new PdmLuaWell(PdmWellHandle())
            << new PdmLuaCurveGroup(PdmCurveGroupHandle()) << new PdmLuaAttributeGroup(PdmAttributeGroupHandle())
            << new PdmLuaAttribute(PdmSharedAttribute()) << new PdmLuaZone(PdmZoneHandle())
            << new PdmLuaSemantic(PdmSharedSemantic());
    samples << pdmLuaCurveMetatableSamples(&names);
    for (int i = 0; i < int(samples.size()); ++i) {
        LuaProxy::pushMetatable(L, samples.at(i));
        lua_setfield(L, table, names.at(i).toUtf8().constData());
    }
    qDeleteAll(samples);
}

bool PdmLuaSetupEnvironment(LuaEnv *env, const PdmSharedProject &project, PdmDataManager *dm, int rights,
                            const QString &userScript, int undoMode, QString *errorText)
{
    CALL_STACK_SCOPE("PdmLuaSetupEnvironment");
    if (!env || !env->isOpen()) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Ambiente Lua fechado.");
        return false;
    }
    pdmLuaPrepareEnv(env);
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    pdmLuaLibHardenState(env);
    // PdmLuaCall::checkDataManager compares script arguments with this address, and
    // PdmLuaCall::dataManager returns it. A null dm is refused there.
    lua_pushlightuserdata(L, dm);
    lua_setfield(L, LUA_REGISTRYINDEX, "pdmLuaDataManager");
    // PdmLuaObject::setupMetatable reads this global, so it has to be set before
    // registerMetatables is called.
    lua_pushinteger(L, rights);
    lua_setglobal(L, "scriptRights");
    // Starts empty and collects the ids of objects the script creates. Methods hold the table as
    // an upvalue, so it lives on when the global name is cleared below.
    lua_newtable(L);
    lua_setglobal(L, "scriptObjIds");
    lua_pushinteger(L, undoMode);
    lua_setglobal(L, "scriptUndoMode");
    lua_newtable(L);
    registerMetatables(L, -1);
    lua_setglobal(L, "metatables");
    if (!userScript.isEmpty())
        env->setGlobal("userScript", userScript);
    lua_newtable(L);
    lua_setglobal(L, "_workUnits");
    lua_newtable(L);
    lua_setglobal(L, "_workDatum");
    lua_newtable(L);
    lua_setglobal(L, "_workTvd");
    lua_settop(L, top);
    // project:dm() is what the library scripts hand on while they are loaded.
    env->setGlobal("project", proxyToVariant(new PdmLuaProject(project, dm)));
    lua_pushcfunction(L, &PdmLuaConstNumericVector::bindShortcut);
    lua_setglobal(L, "pdmLuaBindVectorMethod");
    if (!env->doResourceScript(QStringLiteral("globalDefs.lua"), QString(), errorText))
        return false;
    // Whatever globalDefs.lua left on the stack stays; only what the following calls push is
    // removed.
    const int results = lua_gettop(L);
    pdmLuaLibProtectMetatables(L);
    // The methods already carry the access level and the id table as upvalues and no longer need
    // these names. This must follow pdmLuaLibProtectMetatables, which finds the metatables through
    // their global.
    env->clearNames({QStringLiteral("metatables"), QStringLiteral("scriptRights"), QStringLiteral("scriptObjIds"),
                     QStringLiteral("pdmLuaBindVectorMethod")});
    lua_settop(L, results);
    return true;
}

bool runLuaScriptWithProgress(LuaEnv *env, const QString &code, const QString &envName, const QString &chunkName,
                              PdmLuaBusyIndicator *bar, QString *errorText)
{
    CALL_STACK_SCOPE("runLuaScriptWithProgress");
    return pdmLuaLibRunWithProgress(env, bar,
                                    [&]() { return env->doStringInEnv(code, envName, chunkName, errorText); });
}

bool runLuaResourceWithProgress(LuaEnv *env, const QString &resourceName, const QString &envName,
                                PdmLuaBusyIndicator *bar, QString *errorText)
{
    CALL_STACK_SCOPE("runLuaResourceWithProgress");
    return pdmLuaLibRunWithProgress(env, bar,
                                    [&]() { return env->doResourceScript(resourceName, envName, errorText); });
}

void setResponsiveHook(LuaEnv *env, bool on)
{
    CALL_STACK_SCOPE("setResponsiveHook");
    if (env)
        env->setProcessEvents(on);
}

LuaHookGuard::LuaHookGuard(LuaEnv *env) : m_env(env)
{
    CALL_STACK_SCOPE("LuaHookGuard::LuaHookGuard");
}

LuaHookGuard::~LuaHookGuard()
{
    CALL_STACK_SCOPE("LuaHookGuard::~LuaHookGuard");
    // Sets the hook off rather than restoring an earlier state; a null environment is ignored.
    setResponsiveHook(m_env, false);
}
