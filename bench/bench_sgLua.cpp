// The Sg Lua module: opening it into a state, reading stored style texts, and the cost of a bound
// call. Each figure is set against a floor measured in the same run: a bare state with the
// standard libraries, a plain C function called from Lua.
#include <QString>

#include <cstdio>
#include <memory>

#include <lua.hpp>

#include "benchTiming.h"
#include "sgLuaModule.h"
#include "sgReadStyleText.h"
#include "sgStyle.h"

namespace {

int benchSgLuaNothing(lua_State *L)
{
    lua_pushinteger(L, 255);
    return 1;
}

qint64 benchSgLuaStates(bool withModule)
{
    const int states = 50;
    return benchBestOf(5, [&] {
               for (int i = 0; i < states; ++i) {
                   lua_State *L = luaL_newstate();
                   luaL_openlibs(L);
                   if (withModule)
                       openSgLuaModule(L);
                   lua_close(L);
               }
           })
        / states;
}

// Time of one chunk run n times in the state (ns per run).
qint64 benchSgLuaCalls(lua_State *L, const char *code, int n)
{
    if (luaL_loadstring(L, code) != 0) {
        std::printf("  load failed: %s\n", lua_tostring(L, -1));
        return 0;
    }
    const qint64 ns = benchBestOf(3, [&] {
        lua_pushvalue(L, -1);
        lua_pushinteger(L, n);
        if (lua_pcall(L, 1, 0, 0) != 0) {
            std::printf("  run failed: %s\n", lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    });
    lua_pop(L, 1);
    return ns / n;
}

} // namespace

int main()
{
    const qint64 bare = benchSgLuaStates(false);
    const qint64 opened = benchSgLuaStates(true);
    std::printf("state with the standard libraries: %.3f ms (floor)\n", bare / 1e6);
    std::printf("state with the Sg module opened:   %.3f ms (%.1fx the floor; module alone %.3f ms, limit 5 ms)\n",
                opened / 1e6, double(opened) / double(bare), (opened - bare) / 1e6);

    const int texts = 10000;
    const QString text = QStringLiteral(
        "local style = SgStyle:new(SgPen:new(SgColor:new(10, 20, 30), LS_DASHED, 0.5), "
        "SgBrush:new(FS_CROSS, red, blue), SgFont:new('Helvetica', 12, black)) return style");
    sgReadStyleText(text); // the reader's state is made on first use
    QString message;
    const qint64 read = benchBestOf(3, [&] {
        for (int i = 0; i < texts; ++i)
            delete sgReadStyleText(text, &message);
    });
    if (!message.isEmpty())
        std::printf("  reader failed: %s\n", qPrintable(message));
    std::printf("%d style texts, module in the style profile: %.1f ms (%.1f us per text)\n", texts, read / 1e6,
                read / 1e3 / texts);

    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
    lua_pushcfunction(L, benchSgLuaNothing);
    lua_setglobal(L, "nothing");
    luaL_dostring(L, "c = SgColor(1, 2, 3) p = SgPen(red)");
    const int calls = 1000000;
    const qint64 plain = benchSgLuaCalls(L, "local n = ... local f = nothing for i = 1, n do f(c) end", calls);
    const qint64 bound = benchSgLuaCalls(L, "local n = ... local c = c for i = 1, n do c:r() end", calls);
    const qint64 setter = benchSgLuaCalls(L, "local n = ... local p = p for i = 1, n do p:setWidth(i, 0) end", calls);
    std::printf("plain C function call: %lld ns (floor)\n", plain);
    std::printf("c:r():                 %lld ns (%.1fx the floor)\n", bound, double(bound) / double(plain));
    std::printf("p:setWidth(i, 0):      %lld ns (%.1fx the floor)\n", setter, double(setter) / double(plain));
    lua_close(L);
    return 0;
}
