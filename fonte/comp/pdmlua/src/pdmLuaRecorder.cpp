#include "pdmLuaRecorder.h"

#include "callStack.h"

namespace {
const char pdmLuaRecorderKey = 0;
}

PdmLuaRecorder::PdmLuaRecorder()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::PdmLuaRecorder");
}

PdmLuaRecorder::~PdmLuaRecorder()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::~PdmLuaRecorder");
}

PdmLuaRecorder *PdmLuaRecorder::of(lua_State *L)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::of");
    lua_pushlightuserdata(L, const_cast<char *>(&pdmLuaRecorderKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    PdmLuaRecorder *recorder = static_cast<PdmLuaRecorder *>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return recorder;
}

void PdmLuaRecorder::attach(lua_State *L, PdmLuaRecorder *recorder)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::attach");
    lua_pushlightuserdata(L, const_cast<char *>(&pdmLuaRecorderKey));
    if (recorder)
        lua_pushlightuserdata(L, recorder);
    else
        lua_pushnil(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void PdmLuaRecorder::add(Action undo, Action redo, qint64 bytes)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::add");
    m_steps.push_back(Step{std::move(undo), std::move(redo)});
    m_bytes += bytes;
}

bool PdmLuaRecorder::isEmpty() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::isEmpty");
    return m_steps.empty();
}

int PdmLuaRecorder::count() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::count");
    return int(m_steps.size());
}

qint64 PdmLuaRecorder::bytes() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::bytes");
    return m_bytes;
}

void PdmLuaRecorder::undo()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::undo");
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        if (it->undo)
            it->undo();
    }
}

void PdmLuaRecorder::redo()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::redo");
    for (Step &step : m_steps) {
        if (step.redo)
            step.redo();
    }
}
