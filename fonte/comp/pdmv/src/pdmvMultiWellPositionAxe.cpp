#include "pdmvMultiWellPositionAxe.h"

#include "pdmvToolkitLua.h"
#include "sgLuaModule.h"

#include "callStack.h"
#include "luaNumbers.h"

#include <lua.hpp>
#include <tolua++.h>

PdmvMultiWellPositionAxe::PdmvMultiWellPositionAxe(const std::string &name, int type, int direction, bool inv,
                                                   const std::string &unit, SgSeries *series, SgScale *scale,
                                                   bool ownsSeries)
    : SgAxe(name, type, direction, inv, unit, series, scale, ownsSeries)
{
    CALL_STACK_SCOPE("PdmvMultiWellPositionAxe::PdmvMultiWellPositionAxe");
}

PdmvMultiWellPositionAxe::~PdmvMultiWellPositionAxe()
{
    CALL_STACK_SCOPE("PdmvMultiWellPositionAxe::~PdmvMultiWellPositionAxe");
}

void PdmvMultiWellPositionAxe::setWellPositions(int mode, const QList<double> &positions, double first,
                                                double second)
{
    CALL_STACK_SCOPE("PdmvMultiWellPositionAxe::setWellPositions");
    m_mode = mode;
    m_positions = positions;
    m_first = first;
    m_second = second;
}

void PdmvMultiWellPositionAxe::setWellPositionList(const QList<double> &positions)
{
    CALL_STACK_SCOPE("PdmvMultiWellPositionAxe::setWellPositionList");
    m_positions = positions;
}

int PdmvMultiWellPositionAxe::luaNew(lua_State *L)
{
    // No object with a destructor lives in this frame while the arguments are checked: the
    // error raised below jumps out of it.
    tolua_Error error;
    // A name is a string, not a number Lua would turn into one.
    const bool named = lua_type(L, 1) == LUA_TSTRING;
    if (!named) {
        error.index = 1;
        error.array = 0;
        error.type = "string";
    }
    if (!named || !tolua_isnumber(L, 2, 0, &error) || !tolua_isnumber(L, 3, 0, &error)
        || !tolua_isboolean(L, 4, 0, &error) || !tolua_isstring(L, 5, 1, &error)
        || !tolua_isusertype(L, 6, "SgSeries", 1, &error) || !tolua_isusertype(L, 7, "SgScale", 1, &error)
        || !tolua_isboolean(L, 8, 1, &error) || !tolua_isnoobj(L, 9, &error)) {
        tolua_error(L, "#ferror in function 'new'.", &error);
        return 0;
    }
    luaCheckIntArgument(L, 2);
    luaCheckIntArgument(L, 3);
    const char *name = tolua_tostring(L, 1, nullptr);
    const int type = luaNumberToInt(tolua_tonumber(L, 2, 0));
    const int direction = luaNumberToInt(tolua_tonumber(L, 3, 0));
    const bool inv = tolua_toboolean(L, 4, 0) != 0;
    const char *unit = tolua_tostring(L, 5, "");
    auto *series = static_cast<SgSeries *>(tolua_tousertype(L, 6, nullptr));
    auto *scale = static_cast<SgScale *>(tolua_tousertype(L, 7, nullptr));
    const bool ownsSeries = tolua_toboolean(L, 8, 0) != 0;
    // The axis deletes its scale, and its series when it owns it: only what the script may hand
    // to an owner, as the toolkit's owner-taking calls decide.
    if (scale && !sgLuaMayHandOver(L, 7))
        return luaL_error(L, "error in function 'new'.\n     argument #7 already belongs to another object.");
    if (series && ownsSeries && (!sgLuaMayHandOver(L, 6) || lua_rawequal(L, 6, 7)))
        return luaL_error(L, "error in function 'new'.\n     argument #6 already belongs to another object.");
    if (scale)
        sgLuaHostTakes(L, 7);
    if (series && ownsSeries)
        sgLuaHostTakes(L, 6);
    SgAxe *axe = new PdmvMultiWellPositionAxe(name, type, direction, inv, unit ? unit : "", series, scale, ownsSeries);
    // The script's until an owner takes it, as what the toolkit's constructors make.
    if (!pdmvPushMade(L, axe, "SgAxe"))
        delete axe;
    return 1;
}
