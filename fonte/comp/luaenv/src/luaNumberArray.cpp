#include "luaNumberArray.h"

#include <atomic>

namespace {

// A table's header as the Lua 5.1 library lays it out (lobject.h of 5.1.5).
struct LuaNumberArrayTable
{
    void *next;
    unsigned char type;
    unsigned char marked;
    unsigned char flags;
    unsigned char logNodeSize;
    void *metatable;
    LuaNumberSlot *array;
    void *node;
    void *lastFree;
    void *grayList;
    int arraySize;
};

// The layout above is the one of a 64-bit build with double numbers. Elsewhere (another word
// size, another number type) the header's fields would be read at the wrong places, so such a
// build does not even check: every caller keeps to the C API.
constexpr bool luaNumberArrayLayoutPossible =
    sizeof(void *) == 8 && sizeof(int) == 4 && sizeof(lua_Number) == 8 && sizeof(LuaNumberSlot) == 16;

// 1: the layout holds, 0: it does not, -1: not checked yet. Two threads that check at once
// find the same.
std::atomic<int> luaNumberArrayLayout{luaNumberArrayLayoutPossible ? -1 : 0};
std::atomic<bool> luaNumberArrayEnabled{true};

// Reads and writes a table made for the purpose through the layout and through the C API and
// compares them. The header is read before the array pointer it holds is followed.
bool luaNumberArrayCheckLayout(lua_State *L)
{
    bool holds = false;
    lua_createtable(L, 3, 0);
    lua_pushnumber(L, 0.5);
    lua_rawseti(L, -2, 1);
    lua_pushnumber(L, -2.25);
    lua_rawseti(L, -2, 3);
    const auto *table = static_cast<const LuaNumberArrayTable *>(lua_topointer(L, -1));
    if (table && table->type == LUA_TTABLE && !table->metatable && table->arraySize == 3 && table->array) {
        LuaNumberSlot *cells = table->array;
        holds = cells[0].isNumber() && cells[0].number == 0.5 && cells[1].type == LUA_TNIL && cells[2].isNumber()
                && cells[2].number == -2.25;
        if (holds) {
            cells[1].setNumber(7.0);
            lua_rawgeti(L, -1, 2);
            holds = lua_type(L, -1) == LUA_TNUMBER && lua_tonumber(L, -1) == 7.0 && lua_objlen(L, -2) == 3;
            lua_pop(L, 1);
            cells[0].setNil();
            lua_rawgeti(L, -1, 1);
            holds = holds && lua_isnil(L, -1);
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    return holds;
}

} // namespace

void luaNumberSlotsSetEnabled(bool enabled)
{
    luaNumberArrayEnabled.store(enabled, std::memory_order_relaxed);
}

LuaNumberSlot *luaNumberSlots(lua_State *L, int index, int count)
{
    if (!luaNumberArrayLayoutPossible || !luaNumberArrayEnabled.load(std::memory_order_relaxed) || count < 0
        || lua_type(L, index) != LUA_TTABLE)
        return nullptr;
    // Read before the check pushes its table (index may be relative to the top).
    const auto *table = static_cast<const LuaNumberArrayTable *>(lua_topointer(L, index));
    int layout = luaNumberArrayLayout.load(std::memory_order_relaxed);
    if (layout < 0) {
        layout = luaNumberArrayCheckLayout(L) ? 1 : 0;
        luaNumberArrayLayout.store(layout, std::memory_order_relaxed);
    }
    if (layout == 0 || !table || table->arraySize < count || !table->array)
        return nullptr;
    return table->array;
}
