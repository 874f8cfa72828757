/*
 * Reads display kinds from Lua text and keeps them in a list. readFile and readText both hand
 * bytes to read, which runs them in a sandboxed Lua state, walks the global displayTypeList and
 * copies each usable entry into m_kinds. Reads add to the list rather than replace it, so clear
 * has to come first when a fresh set is wanted. dataTypes later picks numbered values out of the
 * parameters a kind has kept.
 */
#include "displayOrgKindRegistry.h"

#include "callStack.h"
#include "luaSandbox.h"

#include <QFile>

#include <lua.hpp>

namespace {
// Raw reads only: a metatable in the file never runs code while the kinds are read.
QString kindRegistryField(lua_State *L, int table, const char *name)
{
    // table must be an absolute index, because this push shifts what a negative one refers to.
    lua_pushstring(L, name);
    lua_rawget(L, table);
    QString value;
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
        size_t length = 0;
        // Converts a number inside its stack slot, which holds a copy, so the table keeps its
        // number: 3 comes back as "3".
        const char *text = lua_tolstring(L, -1, &length);
        value = QString::fromUtf8(text, int(length));
    }
    lua_pop(L, 1);
    return value;
}
}

bool DisplayOrgKindRegistry::readFile(const QString &path, QString *message)
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::readFile");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return read(file.readAll(), path, message);
}

bool DisplayOrgKindRegistry::readText(const QString &text, const QString &chunkName, QString *message)
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::readText");
    return read(text.toUtf8(), chunkName, message);
}

bool DisplayOrgKindRegistry::read(const QByteArray &text, const QString &chunkName, QString *message)
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::read");
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    QString error;
    if (!env.doBuffer(text, QString(), chunkName, &error)) {
        if (message)
            *message = error;
        return false;
    }
    lua_State *L = env.state();
    // From here the slots are fixed: 1 the list, 2 the entry, 3 its parameters, then key and
    // value.
    lua_settop(L, 0);
    lua_getglobal(L, "displayTypeList");
    // A chunk without the list counts as a success that adds no kinds.
    if (!lua_istable(L, 1)) {
        lua_settop(L, 0);
        return true;
    }
    const int n = int(lua_objlen(L, 1));
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, 1, i);
        if (lua_istable(L, 2)) {
            DisplayOrgKind kind;
            kind.name = kindRegistryField(L, 2, "type");
            kind.title = kindRegistryField(L, 2, "title");
            kind.image = kindRegistryField(L, 2, "image");
            lua_pushstring(L, "parameters");
            lua_rawget(L, 2);
            if (lua_istable(L, 3)) {
                lua_pushnil(L);
                while (lua_next(L, 3) != 0) {
                    // Copies: lua_tolstring on a key in place would confuse lua_next.
                    if (lua_type(L, -2) == LUA_TSTRING && (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER)) {
                        // After both pushes the stack ends key, value, key copy, value copy, so -2
                        // is the copied key and -1 the copied value.
                        lua_pushvalue(L, -2);
                        lua_pushvalue(L, -2);
                        size_t keyLength = 0;
                        size_t valueLength = 0;
                        const char *key = lua_tolstring(L, -2, &keyLength);
                        const char *value = lua_tolstring(L, -1, &valueLength);
                        kind.userData.insert(QString::fromUtf8(key, int(keyLength)),
                                             QString::fromUtf8(value, int(valueLength)));
                        lua_pop(L, 2);
                    }
                    // The key stays on the stack, since lua_next needs it to find the next pair.
                    lua_pop(L, 1);
                }
            }
            lua_pop(L, 1);
            // An entry without a type is dropped; duplicate names are kept.
            if (!kind.name.isEmpty())
                m_kinds.append(kind);
        }
        lua_pop(L, 1);
    }
    lua_settop(L, 0);
    return true;
}

void DisplayOrgKindRegistry::append(const DisplayOrgKind &kind)
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::append");
    m_kinds.append(kind);
}

void DisplayOrgKindRegistry::clear()
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::clear");
    m_kinds.clear();
}

const QList<DisplayOrgKind> &DisplayOrgKindRegistry::kinds() const
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::kinds");
    return m_kinds;
}

// Collects dataType1, dataType2 and so on up to the first missing or empty one: with dataType1 and
// dataType3 set, the result holds just the first.
QStringList DisplayOrgKindRegistry::dataTypes(const DisplayOrgKind &kind)
{
    CALL_STACK_SCOPE("DisplayOrgKindRegistry::dataTypes");
    QStringList texts;
    for (int i = 1;; ++i) {
        const QString text = kind.userData.value(QStringLiteral("dataType%1").arg(i)).toString();
        if (text.isEmpty())
            break;
        texts.append(text);
    }
    return texts;
}
