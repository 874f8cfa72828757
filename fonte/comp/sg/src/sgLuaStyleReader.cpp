/*
 * Runs a style or gradient text as a Lua chunk in one long-lived sandboxed state and hands the
 * resulting C++ object to the caller. The constructor stores a template table in the registry; run
 * copies it into a fresh environment at stack index 1 and leaves the chunk's results from index 2
 * on. The read methods take the object from there, and only then may finish clear the stack,
 * restore the classes and collect. The free functions at the end go through the shared instance
 * and report lack of memory when there is none.
 */
#include "sgLuaStyleReader.h"

#include "callStack.h"
#include "luaSandbox.h"
#include "sgColorGradient.h"
#include "sgLuaModule.h"
#include "sgMarkStyle.h"
#include "sgReadStyleText.h"
#include "sgStyle.h"

#include <lua.hpp>
#include <tolua++.h>

#include <QByteArray>
#include <QCoreApplication>

namespace {

// The class tables themselves are shared by the environments, not copied, so a text can alter
// them; that is why finish restores them.
const char *const sgLuaStyleReaderClasses[] = {"SgColor", "SgPen",   "SgBrush",      "SgFont",
                                               "SgStyle", "SgMarkStyle", "SgColorGradient"};
const char *const sgLuaStyleReaderValues[] = {
    "white", "black",  "red",         "dark_red", "green",     "dark_green", "blue",  "dark_blue",
    "yellow", "dark_yellow", "magenta", "dark_magenta", "cyan", "dark_cyan", "gray", "dark_gray",
    "defColorGradient", "defColorSequence"};
// Registry key of the classes and constants every environment starts from.
const char sgLuaStyleReaderTemplateKey[] = "sg.lua.styleenvironment";

} // namespace

SgLuaStyleReader::SgLuaStyleReader() : m_env(new SandboxedLuaEnv)
{
    CALL_STACK_SCOPE("SgLuaStyleReader::SgLuaStyleReader");
    // After a failure m_env is null. The other methods use it unchecked, so instance never hands
    // out such a reader.
    if (!m_env->newState(LuaSandboxProfile::Style)) {
        m_env.reset();
        return;
    }
    lua_State *L = m_env->state();
    // A state made before sg registered its opener has no module yet.
    lua_getglobal(L, "SgStyle");
    const bool opened = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!opened)
        sgLuaOpenStyleProfile(L);
    // The constants are the number globals of the module; the classes are taken by name.
    lua_newtable(L);
    const int environment = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TNUMBER) {
            // The key is doubled and moved below the value: rawset then takes the copy and the
            // value, and the original key stays on top, where lua_next needs it.
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, environment);
        } else {
            lua_pop(L, 1);
        }
    }
    for (const char *name : sgLuaStyleReaderClasses) {
        lua_getglobal(L, name);
        lua_setfield(L, environment, name);
    }
    // This pops the table, which from now on is kept alive by the registry alone.
    lua_setfield(L, LUA_REGISTRYINDEX, sgLuaStyleReaderTemplateKey);
    lua_settop(L, 0);
}

// Defined here because the header only declares SandboxedLuaEnv, and unique_ptr needs the complete
// type to delete it.
SgLuaStyleReader::~SgLuaStyleReader()
{
    CALL_STACK_SCOPE("SgLuaStyleReader::~SgLuaStyleReader");
}

SgLuaStyleReader *SgLuaStyleReader::instance()
{
    CALL_STACK_SCOPE("SgLuaStyleReader::instance");
    static std::unique_ptr<SgLuaStyleReader> reader;
    if (!reader) {
        auto made = std::make_unique<SgLuaStyleReader>();
        if (made->m_env)
            reader = std::move(made);
    }
    return reader.get();
}

void SgLuaStyleReader::pushEnvironment(lua_State *L)
{
    CALL_STACK_SCOPE("SgLuaStyleReader::pushEnvironment");
    // The template is copied rather than used directly, so that the globals a text assigns land in
    // its own table and vanish with it.
    lua_newtable(L);
    const int environment = lua_gettop(L);
    lua_getfield(L, LUA_REGISTRYINDEX, sgLuaStyleReaderTemplateKey);
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, environment);
    }
    lua_pop(L, 1);
    // The values are pushed afresh for every text, so no script field of one text stays on them.
    for (const char *name : sgLuaStyleReaderValues) {
        lua_getglobal(L, name);
        lua_setfield(L, environment, name);
    }
    // Saved gradients whose name is no Lua name are written through _G["..."].
    lua_pushvalue(L, environment);
    // Since _G is the environment itself, a gradient stored through it is found by the scan in
    // readGradient like a plain global.
    lua_setfield(L, environment, "_G");
}

bool SgLuaStyleReader::run(const QString &text, QString *message)
{
    CALL_STACK_SCOPE("SgLuaStyleReader::run");
    lua_State *L = m_env->state();
    // An empty stack is what puts the environment at index 1 and the first result at index 2, the
    // positions the read methods rely on.
    lua_settop(L, 0);
    const QByteArray code = text.toUtf8();
    if (code.trimmed().isEmpty()) {
        *message = QCoreApplication::translate("SgReadStyleText", "O texto está vazio.");
        return false;
    }
    // Lua 5.1 marks a precompiled chunk by a leading escape character, and luaL_loadbuffer would
    // load one as readily as source. The emptiness test above makes reading the first byte valid.
    if (code.at(0) == '\033') {
        *message = QCoreApplication::translate("SgReadStyleText", "Código Lua pré-compilado recusado.");
        return false;
    }
    pushEnvironment(L);
    if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), "=estilo") != 0) {
        *message = QString::fromUtf8(lua_tostring(L, -1));
        return false;
    }
    // lua_setfenv pops the copy of the environment and leaves the chunk on top, ready for
    // callChunk.
    lua_pushvalue(L, 1);
    lua_setfenv(L, -2);
    return m_env->callChunk(QString(), message);
}

// Whatever the text made and did not hand over goes now, and its changes to the classes are
// undone, so that the next text starts from the same state.
void SgLuaStyleReader::finish(lua_State *L)
{
    CALL_STACK_SCOPE("SgLuaStyleReader::finish");
    // The stack goes first: results still on it would count as reachable and survive the full
    // collection.
    lua_settop(L, 0);
    sgLuaRestoreStyleClasses(L);
    lua_gc(L, LUA_GCCOLLECT, 0);
}

SgStyle *SgLuaStyleReader::readStyle(const QString &text, QString *message)
{
    CALL_STACK_SCOPE("SgLuaStyleReader::readStyle");
    QString reason;
    SgStyle *style = nullptr;
    lua_State *L = m_env->state();
    if (run(text, &reason)) {
        // The mark style is tried first, and each void pointer is cast to the exact type it was
        // asked for before it becomes an SgStyle pointer; a direct cast to the base would skip any
        // pointer adjustment.
        if (void *mark = sgLuaTakeObject(L, 2, "SgMarkStyle"))
            style = static_cast<SgMarkStyle *>(mark);
        else if (void *plain = sgLuaTakeObject(L, 2, "SgStyle"))
            style = static_cast<SgStyle *>(plain);
        else
            reason = QCoreApplication::translate("SgReadStyleText", "O texto não retorna um estilo.");
    }
    // Also needed after a failed run, which can leave an error text, an environment and half-built
    // objects behind.
    finish(L);
    if (message)
        *message = style ? QString() : reason;
    return style;
}

SgColorGradient *SgLuaStyleReader::readGradient(const QString &text, QString *message, int *alpha)
{
    CALL_STACK_SCOPE("SgLuaStyleReader::readGradient");
    QString reason;
    SgColorGradient *gradient = nullptr;
    lua_State *L = m_env->state();
    // Fully opaque stays the answer when the run fails or no number follows the gradient.
    int opacity = 255;
    if (run(text, &reason)) {
        gradient = static_cast<SgColorGradient *>(sgLuaTakeObject(L, 2, "SgColorGradient"));
        if (gradient && lua_gettop(L) >= 3 && lua_type(L, 3) == LUA_TNUMBER) {
            // For example 300 gives 255, 127.9 gives 127, and both -5 and NaN give 0.
            const lua_Number value = lua_tonumber(L, 3);
            // NaN and out-of-range values end inside the range.
            opacity = value >= 255 ? 255 : (value > 0 ? int(value) : 0);
        }
        // Only the environment on the stack means that the chunk returned nothing. A text that
        // returned some other value is not searched.
        if (!gradient && lua_gettop(L) == 1) {
            // A saved gradient assigns itself to its name: take the one gradient the text defined.
            int found = 0;
            QByteArray name;
            lua_pushnil(L);
            while (lua_next(L, 1)) {
                tolua_Error error;
                // The key type is tested before lua_tostring, which would turn a numeric key into
                // a string in place and confuse lua_next.
                if (lua_type(L, -2) == LUA_TSTRING && lua_isuserdata(L, -1)
                    && tolua_isusertype(L, lua_gettop(L), "SgColorGradient", 0, &error)) {
                    ++found;
                    name = lua_tostring(L, -2);
                }
                lua_pop(L, 1);
            }
            // With two or more gradients there is no telling which one is meant, so the text is
            // refused as if it had none.
            if (found == 1) {
                lua_getfield(L, 1, name.constData());
                gradient = static_cast<SgColorGradient *>(sgLuaTakeObject(L, lua_gettop(L), "SgColorGradient"));
            }
        }
        if (!gradient)
            reason = QCoreApplication::translate("SgReadStyleText", "O texto não define um gradiente de cores.");
    }
    finish(L);
    if (message)
        *message = gradient ? QString() : reason;
    if (alpha)
        *alpha = opacity;
    return gradient;
}

SgStyle *sgReadStyleText(const QString &text, QString *message)
{
    CALL_STACK_SCOPE("sgReadStyleText");
    SgLuaStyleReader *reader = SgLuaStyleReader::instance();
    if (!reader) {
        if (message)
            *message = LuaEnv::outOfMemoryText();
        return nullptr;
    }
    return reader->readStyle(text, message);
}

SgColorGradient *sgReadGradientText(const QString &text, QString *message, int *alpha)
{
    CALL_STACK_SCOPE("sgReadGradientText");
    SgLuaStyleReader *reader = SgLuaStyleReader::instance();
    if (!reader) {
        if (message)
            *message = LuaEnv::outOfMemoryText();
        // The same value readGradient reports for a text that fails.
        if (alpha)
            *alpha = 255;
        return nullptr;
    }
    return reader->readGradient(text, message, alpha);
}
