#include "bmEngine.h"

#include "callStack.h"
#include "luaSandbox.h"

#include <QCoreApplication>
#include <QFile>

#include <clocale>

// Q_INIT_RESOURCE may not be used inside a namespace.
static void bmEngineInitResources()
{
    Q_INIT_RESOURCE(bmengine_scripts);
}

namespace {

// A model file is a few tables; anything larger is refused before it is read.
constexpr qint64 kMaxModelFileSize = qint64(64) * 1024 * 1024;
// A model file holds a few tables of numbers: its state needs far less than a general script's.
constexpr qint64 kModelFileInstructionLimit = 50000000;
constexpr size_t kModelFileMemoryLimit = size_t(64) * 1024 * 1024;
// Nested tables of a model file go a few levels deep.
constexpr int kMaxCopyDepth = 32;

// The globals of a model file that the engine reads.
const char *const kModelGlobals[] = {"Constants",    "Layers",        "LithoProperties",          "Pwd",
                                     "SeaLevelVar", "PaleoHeatFlow", "PaleoSedimentTemperature", "KineticModels"};

QString tr(const char *text)
{
    return QCoreApplication::translate("BmEngine", text);
}

// Copies the value at the top of from onto to: numbers, texts, booleans and tables of them.
bool copyValue(lua_State *from, lua_State *to, int depth)
{
    switch (lua_type(from, -1)) {
    case LUA_TNUMBER:
        lua_pushnumber(to, lua_tonumber(from, -1));
        return true;
    case LUA_TBOOLEAN:
        lua_pushboolean(to, lua_toboolean(from, -1));
        return true;
    case LUA_TSTRING: {
        size_t len = 0;
        const char *s = lua_tolstring(from, -1, &len);
        lua_pushlstring(to, s, len);
        return true;
    }
    case LUA_TTABLE:
        break;
    default:
        return false;
    }
    if (depth > kMaxCopyDepth || !lua_checkstack(from, 4) || !lua_checkstack(to, 4))
        return false;
    lua_newtable(to);
    lua_pushnil(from);
    while (lua_next(from, -2) != 0) {
        // Key below value: copy the key first.
        lua_pushvalue(from, -2);
        const bool keyOk = copyValue(from, to, depth + 1);
        lua_pop(from, 1);
        if (!keyOk || !copyValue(from, to, depth + 1)) {
            if (keyOk)
                lua_pop(to, 1);
            lua_pop(from, 2);
            lua_pop(to, 1);
            return false;
        }
        lua_rawset(to, -3);
        lua_pop(from, 1);
    }
    return true;
}

// Reads the model file; true with the table of its globals on L, else false with the message.
bool readModelFileInto(lua_State *L, const QString &name, QString *message)
{
    QByteArray text;
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            *message = tr("Arquivo de modelo não pôde ser aberto: %1").arg(file.errorString());
            return false;
        }
        if (file.size() > kMaxModelFileSize) {
            *message = tr("Arquivo de modelo grande demais: %1").arg(name);
            return false;
        }
        text = file.readAll();
    }
    if (text.startsWith('\033')) {
        *message = tr("Arquivo de modelo deve ser texto Lua (código pré-compilado recusado).");
        return false;
    }
    SandboxedLuaEnv content;
    if (!content.newState(LuaSandboxProfile::Content)) {
        *message = LuaEnv::outOfMemoryText();
        return false;
    }
    content.setInstructionLimit(kModelFileInstructionLimit);
    content.setMemoryLimit(kModelFileMemoryLimit);
    if (!content.doBuffer(text, QString(), name, message))
        return false;
    lua_State *from = content.state();
    lua_settop(from, 0);
    lua_newtable(L);
    for (const char *global : kModelGlobals) {
        lua_getglobal(from, global);
        if (!lua_isnil(from, -1)) {
            if (!copyValue(from, L, 0)) {
                *message = tr("Valor inválido na tabela %1 do arquivo de modelo.").arg(QLatin1String(global));
                lua_pop(L, 1);
                return false;
            }
            lua_setfield(L, -2, global);
        }
        lua_pop(from, 1);
    }
    return true;
}

int readModelFile(lua_State *L)
{
    const char *fileName = luaL_checkstring(L, 1);
    {
        // No C++ object may live across lua_error (it jumps over destructors).
        QString message;
        if (readModelFileInto(L, QString::fromUtf8(fileName), &message))
            return 1;
        const QByteArray utf8 = message.toUtf8();
        lua_pushlstring(L, utf8.constData(), size_t(utf8.size()));
    }
    return lua_error(L);
}

} // namespace

namespace BmEngine {

QString scriptFolder()
{
    static const bool registered = (bmEngineInitResources(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/pdmLua/");
}

void installModelFileReader(LuaEnv *env)
{
    CALL_STACK_SCOPE("BmEngine::installModelFileReader");
    env->setGlobalFunction("bmReadModelFile", readModelFile);
}

bool openEngine(SandboxedLuaEnv *env, QString *errorText)
{
    CALL_STACK_SCOPE("BmEngine::openEngine");
    if (!env->newState(LuaSandboxProfile::Engine)) {
        *errorText = LuaEnv::outOfMemoryText();
        return false;
    }
    env->setScriptFolders({scriptFolder()});
    installModelFileReader(env);
    return env->doResourceScript(QStringLiteral("zornaBasinModeling.lua"), QString(), errorText);
}

NumericLocaleGuard::NumericLocaleGuard()
{
    const char *current = std::setlocale(LC_NUMERIC, nullptr);
    m_previous = current ? QByteArray(current) : QByteArray("C");
    std::setlocale(LC_NUMERIC, "C");
}

NumericLocaleGuard::~NumericLocaleGuard()
{
    std::setlocale(LC_NUMERIC, m_previous.constData());
}

} // namespace BmEngine
