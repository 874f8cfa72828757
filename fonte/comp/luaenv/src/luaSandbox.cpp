#include "luaSandbox.h"

#include "callStack.h"

#include <new>

namespace {
// One opener per profile, set once at start-up by the component that provides the modules.
LuaSandboxOpener luaSandboxOpeners[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
}

SandboxedLuaEnv::SandboxedLuaEnv(int mode)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::SandboxedLuaEnv");
    if (!newState(mode))
        throw std::bad_alloc();
}

SandboxedLuaEnv::SandboxedLuaEnv(LuaSandboxProfile profile)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::SandboxedLuaEnv");
    if (!newState(profile))
        throw std::bad_alloc();
}

QStringList SandboxedLuaEnv::clearedNames(int mode)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::clearedNames");
    if (mode != 0 && mode != 1)
        return QStringList();
    QStringList names = {QStringLiteral("getfenv"),    QStringLiteral("getmetatable"), QStringLiteral("load"),
                         QStringLiteral("loadfile"),   QStringLiteral("loadstring"),   QStringLiteral("setfenv"),
                         QStringLiteral("setmetatable"), QStringLiteral("coroutine"),  QStringLiteral("os.execute"),
                         QStringLiteral("os.exit"),    QStringLiteral("os.remove"),    QStringLiteral("os.rename"),
                         // Only clock, date, difftime and time stay in os: setlocale would break every
                         // number parse of the process, tmpname creates files, getenv reads the environment.
                         QStringLiteral("os.getenv"),  QStringLiteral("os.setlocale"), QStringLiteral("os.tmpname"),
                         // Bytecode is refused anyway; nothing in these files needs to make it.
                         QStringLiteral("string.dump")};
    if (mode == 0)
        names.append(QStringLiteral("dofile"));
    return names;
}

QStringList SandboxedLuaEnv::clearedNames(LuaSandboxProfile profile)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::clearedNames");
    QStringList names = {QStringLiteral("dofile"),  QStringLiteral("loadfile"),       QStringLiteral("load"),
                         QStringLiteral("loadstring"), QStringLiteral("require"),     QStringLiteral("module"),
                         QStringLiteral("getfenv"), QStringLiteral("setfenv"),        QStringLiteral("collectgarbage"),
                         QStringLiteral("newproxy"), QStringLiteral("string.dump")};
    if (profile == LuaSandboxProfile::Engine) {
        // The engine's objects need metatables; of os it keeps date, time and clock.
        names << QStringLiteral("os.execute") << QStringLiteral("os.exit") << QStringLiteral("os.remove")
              << QStringLiteral("os.rename") << QStringLiteral("os.getenv") << QStringLiteral("os.setlocale")
              << QStringLiteral("os.tmpname") << QStringLiteral("os.difftime");
        return names;
    }
    if (profile != LuaSandboxProfile::Template && profile != LuaSandboxProfile::Analysis) {
        // Data files need no metatables; without them no script reaches a "__gc" or the string metatable.
        names << QStringLiteral("getmetatable") << QStringLiteral("setmetatable") << QStringLiteral("rawget")
              << QStringLiteral("rawset");
    }
    return names;
}

void SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile profile, LuaSandboxOpener opener)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::setProfileOpener");
    luaSandboxOpeners[int(profile)] = opener;
}

LuaSandboxOpener SandboxedLuaEnv::profileOpener(LuaSandboxProfile profile)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::profileOpener");
    return luaSandboxOpeners[int(profile)];
}

bool SandboxedLuaEnv::newState(int mode)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::newState");
    if (mode != 0 && mode != 1)
        return LuaEnv::newState(mode);
    if (!LuaEnv::newState(LibBase | LibOs | LibString | LibTr))
        return false;
    try {
        clearNames(clearedNames(mode));
        installBoundedStringFunctions(state());
    } catch (const std::bad_alloc &) {
        close(); // a state with its dangerous names left must not run
        return false;
    }
    // The update tables read their scripts from the script folders only.
    if (mode == 1)
        installResourceDofile();
    installChargedFunctions(state());
    setInstructionLimit(kFileInstructionLimit);
    setMemoryLimit(kFileMemoryLimit);
    return true;
}

bool SandboxedLuaEnv::newState(LuaSandboxProfile profile)
{
    CALL_STACK_SCOPE("SandboxedLuaEnv::newState");
    int libraries = LibBase | LibTable | LibString | LibMath | LibTr;
    if (profile == LuaSandboxProfile::Engine)
        libraries |= LibOs;
    if (!LuaEnv::newState(libraries))
        return false;
    try {
        clearNames(clearedNames(profile));
        installBoundedStringFunctions(state());
    } catch (const std::bad_alloc &) {
        close(); // a state with its dangerous names left must not run
        return false;
    }
    if (LuaSandboxOpener opener = luaSandboxOpeners[int(profile)]) {
        const int top = lua_gettop(state());
        // The modules' tables are all kept: the collector's steps while they are made would only
        // walk them again and again (most of a template state's making).
        lua_gc(state(), LUA_GCSTOP, 0);
        opener(state());
        lua_gc(state(), LUA_GCRESTART, 0);
        lua_settop(state(), top);
    }
    if (profile == LuaSandboxProfile::Engine) {
        // Its modules load one another from the script folders.
        installResourceDofile();
    }
    installChargedFunctions(state());
    if (profile == LuaSandboxProfile::Engine) {
        setInstructionLimit(kEngineInstructionLimit);
        setMemoryLimit(kEngineMemoryLimit);
    } else if (profile == LuaSandboxProfile::Style) {
        setInstructionLimit(kStyleInstructionLimit);
        setMemoryLimit(kStyleMemoryLimit);
    } else if (profile == LuaSandboxProfile::Analysis) {
        setInstructionLimit(kAnalysisInstructionLimit);
        setMemoryLimit(kAnalysisMemoryLimit);
    } else {
        setInstructionLimit(kDefaultInstructionLimit);
        setMemoryLimit(kDefaultMemoryLimit);
    }
    return true;
}
