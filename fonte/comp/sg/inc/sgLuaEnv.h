#ifndef SGLUAENV_H
#define SGLUAENV_H

#include "sgExport.h"
#include "platformOwnedPtr.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

struct lua_State;
class LuaEnv;
class SgArea;
class SgColorGradient;
class SgGraphic;

// The Lua environment of a scripted graphic: one sandboxed state (the base library without its
// loaders, math, coroutine and the Sg module; no string, table, io, os, package or debug) with
// an instruction budget and a memory cap. It outlives the template run: the Lua-table sources a
// script made call into it, and areas tell it when they are shown or hidden. Those sources hold
// it by a shared pointer, so it lives until the last of them is gone.
class SG_EXPORT SgLuaEnv : public std::enable_shared_from_this<SgLuaEnv>
{
public:
    typedef void (*Callback)(void *data, const std::string *text);

    // Throws std::bad_alloc when no state can be created.
    SgLuaEnv();
    ~SgLuaEnv();
    SgLuaEnv(const SgLuaEnv &) = delete;
    SgLuaEnv &operator=(const SgLuaEnv &) = delete;

    lua_State *state() const;
    // The sandbox around the state (its limits can be changed by a set-up function).
    LuaEnv *luaEnv() const;
    // The environment that owns a state, from the registry (scripts cannot reach it).
    static SgLuaEnv *fromState(lua_State *L);
    // True while the destructor closes the state, and once close() did.
    bool closing() const { return m_closing; }
    // Closes the state (Lua-owned objects are freed) and that of each environment this one
    // follows. A graphic's environment is closed with the graphic: the Lua sources in the state
    // hold the environment, which holds the state, and nothing else would ever free them.
    void close();
    // The environment of the graphic's run before this one, closed with this one.
    void follow(const std::shared_ptr<SgLuaEnv> &previous) { m_previous = previous; }
    // This environment and those it follows, held: none closes before the holder lets them go.
    std::vector<std::shared_ptr<SgLuaEnv>> chain();
    // True once a call was stopped by the budget or the memory cap: no further call is made.
    bool stopped() const { return m_stopped; }

    // Sets "CurrentGraphic" and the two gradient copies, then reads the file as text (refusing a
    // precompiled chunk) and runs it. False with the report in message.
    bool loadTemplate(const std::string &fileName, SgGraphic *graphic);
    // Protected call of the function below its nargs arguments on the top of the stack; on
    // failure nothing of the call is left. After a run stopped by the budget or the memory cap,
    // no further call is made: the script is not asked again to do what could not be done.
    bool callFunction(int nargs, int nresults);
    // What each call of callFunction costs in instructions of the budget besides its own: a call
    // from C++ into a script costs about as much as a hundred of its instructions.
    static constexpr int kCallCost = 100;
    // True for status 0; otherwise takes the Lua error value from the top of the stack, reports
    // "context - Erro status :\n" + the text and returns false.
    bool reportError(int status, const std::string &context);
    // Reports, once per environment, a layout or drawing of its graphic that spent its budget
    // (SgDrawBudget) and left texts out.
    void reportDrawLimit(qint64 instructions);
    static QString drawLimitText(qint64 instructions);
    // Calls the area's Lua handler "visibilityChanged" (area, visible) when it has one.
    void visibilityChanged(SgArea *area, bool visible);

    // Readers of a field of the table held in the registry under ref. The lookups are protected:
    // a failing index metamethod reads as nil.
    bool checkField(int ref, const char *name, int luaType, std::string &error);
    std::string stringField(int ref, const char *name);
    double numberField(int ref, const char *name);
    bool boolField(int ref, const char *name, bool defaultValue);
    // Leaves the field's value and then the table on the stack (a method call with self).
    void pushMethod(int ref, const char *name);
    // Lua's status of the function that callFunction runs (set from inside the call).
    void noteCallStatus(int status);

    // The text of the last error reported (also written by the Lua function "_ALERT").
    std::string message;
    Callback errorCallback = nullptr;
    Callback printCallback = nullptr;
    void *errorCallbackData = nullptr;
    void *printCallbackData = nullptr;

private:
    void report(int status, const std::string &context, const std::string &luaText);
    // Pushes the function that runs a call of that many arguments and results for callFunction.
    void pushCaller(int nargs, int nresults);
    // Pushes the field of the registered table (nil when the lookup fails).
    void pushField(int ref, const char *name);

    OwnedPtr<LuaEnv> m_lua;
    // Per-environment copies of the toolkit's default gradients, so that a template that adds
    // colours to them changes no other display.
    OwnedPtr<SgColorGradient> m_gradient;
    OwnedPtr<SgColorGradient> m_sequence;
    static constexpr int kCallerCounts = 4;
    int m_callers[kCallerCounts][kCallerCounts];
    int m_callStatus = 0;
    bool m_callAborted = false;
    bool m_stopped = false;
    bool m_drawLimitReported = false;
    std::string m_stopReport;
    bool m_closing = false;
    std::weak_ptr<SgLuaEnv> m_previous;
};

#endif
