#ifndef PDMVLUADUMP_H
#define PDMVLUADUMP_H
// A canonical text of a Lua value for the reader tests: tables as {key=value,...} with their keys
// sorted (integer keys as [n], so holes show), numbers in %g form, strings quoted and toolkit
// userdata by type as <SgPen>, or as describe gives them when it is given and answers. The
// stack is left as found.
#include "pdmvToolkitLua.h"

#include <lua.hpp>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

typedef QString (*PdmvLuaDescribe)(lua_State *L, int index);

inline QString pdmvLuaDump(lua_State *L, int index, int depth = 0, PdmvLuaDescribe describe = nullptr)
{
    if (index < 0 && index > LUA_REGISTRYINDEX)
        index = lua_gettop(L) + 1 + index;
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return QStringLiteral("nil");
    case LUA_TBOOLEAN:
        return QString::fromLatin1(lua_toboolean(L, index) ? "true" : "false");
    case LUA_TNUMBER:
        return QString::number(lua_tonumber(L, index), 'g', 15);
    case LUA_TSTRING:
        return QLatin1Char('"') + QString::fromUtf8(lua_tostring(L, index)) + QLatin1Char('"');
    case LUA_TUSERDATA: {
        if (describe) {
            const QString text = describe(L, index);
            if (!text.isEmpty())
                return text;
        }
        // Derived kinds before their bases: a column source is also an SgDataSrc.
        for (const char *type : {"SgFont", "SgPen", "SgBrush", "SgColor", "SglDataSrc", "SgPointDataSrc", "SgDataSrc"}) {
            if (pdmvToolkitAt(L, index, type))
                return QStringLiteral("<%1>").arg(QLatin1String(type));
        }
        return QStringLiteral("<userdata>");
    }
    case LUA_TTABLE: {
        if (depth > 8)
            return QStringLiteral("{...}");
        std::vector<std::pair<QString, QString>> entries;
        lua_pushnil(L);
        while (lua_next(L, index)) {
            QString key;
            if (lua_type(L, -2) == LUA_TNUMBER)
                key = QStringLiteral("[%1]").arg(QString::number(lua_tonumber(L, -2), 'g', 15).rightJustified(6, QLatin1Char(' ')));
            else
                key = QString::fromUtf8(lua_tostring(L, -2));
            entries.emplace_back(key, pdmvLuaDump(L, -1, depth + 1, describe));
            lua_pop(L, 1);
        }
        std::sort(entries.begin(), entries.end());
        QStringList parts;
        for (const auto &entry : entries)
            parts << QString(entry.first).remove(QLatin1Char(' ')) + QLatin1Char('=') + entry.second;
        return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    default:
        return QString::fromLatin1(lua_typename(L, lua_type(L, index)));
    }
}

#endif
