#ifndef LUASANDBOX_H
#define LUASANDBOX_H

#include "luaenvExport.h"

#include "luaEnv.h"

#include <cstddef>

// Profiles for Lua that arrives with a file. Each has an instruction budget and a memory cap and
// refuses precompiled chunks.
enum class LuaSandboxProfile {
    // Data files (catalogues, scripted curves, unit scripts): safe base, string, math and table,
    // tr; no loaders, no environments, no metatables, no io, os, package or debug.
    Content,
    // Content, plus whatever constructors the caller registers afterwards.
    Style,
    // Templates: base, string, math and table with metatables; the caller registers the toolkit
    // modules; no loaders, no io, os, package or debug.
    Template,
    // The program's own analysis scripts over the data model: base with metatables, string,
    // math, table and tr; no loaders, no environments, no io, os, package or debug. dofile is
    // cleared too: the data-model set-up gives back one that reads only the script folders.
    Analysis,
    // The simulation engine: base, table, string, math, tr and of os only date, time and clock;
    // dofile reads the script folders only; no loaders, environments, collectgarbage, io,
    // package or debug.
    Engine
};

// Registers a profile's own modules into a new state of that profile (the toolkit registers the
// style and template openers: luaenv cannot see the modules it sandboxes).
typedef void (*LuaSandboxOpener)(lua_State *L);

// A LuaEnv whose state has the dangerous functions removed before any script runs.
// Mode 0: project files and user settings; mode 1: the same with a resource dofile (update
// tables); any other mode is a plain library set.
class LUAENV_EXPORT SandboxedLuaEnv : public LuaEnv
{
public:
    static constexpr qint64 kDefaultInstructionLimit = 200000000;
    static constexpr size_t kDefaultMemoryLimit = size_t(512) * 1024 * 1024;
    // Modes 0 and 1 read files of a few lines (project files, user settings, update tables):
    // a loop in one is stopped within milliseconds, not after seconds of a frozen window.
    static constexpr qint64 kFileInstructionLimit = 2000000;
    static constexpr size_t kFileMemoryLimit = size_t(32) * 1024 * 1024;

    // Stored style and gradient texts are a few statements: a loop in one stops within
    // milliseconds, and the state holds little beyond the module.
    static constexpr qint64 kStyleInstructionLimit = 1000000;
    static constexpr size_t kStyleMemoryLimit = size_t(64) * 1024 * 1024;

    // An analysis of a well costs about 400 instructions and 600 bytes per sample
    // (bench/bench_petroAnalysis): the limits let wells of two million samples and more through
    // and stop a runaway loop within seconds.
    static constexpr qint64 kAnalysisInstructionLimit = 2000000000LL;
    static constexpr size_t kAnalysisMemoryLimit = size_t(1536) * 1024 * 1024;

    // The largest model the engine's checks admit (hundreds of layers and events, 200
    // iterations) stays far below this budget; an endless loop ends in well under a minute.
    static constexpr qint64 kEngineInstructionLimit = 4000000000LL;
    static constexpr size_t kEngineMemoryLimit = size_t(1024) * 1024 * 1024;

    // No state yet: call newState (false when the state cannot be created).
    SandboxedLuaEnv() = default;
    // Throws std::bad_alloc when no state can be created.
    explicit SandboxedLuaEnv(int mode);
    explicit SandboxedLuaEnv(LuaSandboxProfile profile);

    bool newState(int mode);
    bool newState(LuaSandboxProfile profile);

    // The opener runs on every new state of the profile after the dangerous names are cleared
    // and before the limits are set; null removes it.
    static void setProfileOpener(LuaSandboxProfile profile, LuaSandboxOpener opener);
    static LuaSandboxOpener profileOpener(LuaSandboxProfile profile);

    // Replaces string.find, match, gmatch, gsub and rep by ones whose work is charged to the
    // state's instruction budget (every profile and the file modes get them).
    static void installBoundedStringFunctions(lua_State *L);

    // Gives the C functions of the libraries a cost: the ones whose work grows with an argument
    // (elements moved, compared or pushed, bytes read or made) charge the instruction budget for
    // it before they run; the others do a bounded amount of work per call (every profile and the
    // file modes get them).
    static void installChargedFunctions(lua_State *L);
    // What the function at index is charged by; empty for a C function without a cost (for
    // tests: none of the libraries' may be exposed without one).
    static QString costOf(lua_State *L, int index);

    // The names each profile clears (for tests and callers that check a state).
    static QStringList clearedNames(int mode);
    static QStringList clearedNames(LuaSandboxProfile profile);
};

#endif
