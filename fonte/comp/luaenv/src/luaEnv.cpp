#include <atomic>
#include <vector>
#include "luaEnv.h"
#include "luaScopeDepth.h"

#include "callStack.h"
#include "luaEventSwitch.h"
#include "vectorState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtGlobal>

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

struct LuaEnvLibrary
{
    unsigned bit;
    lua_CFunction open;
    const char *name;
};

const LuaEnvLibrary luaEnvLibraries[] = {
    {LuaEnv::LibBase, luaopen_base, ""},
    {LuaEnv::LibTable, luaopen_table, LUA_TABLIBNAME},
    {LuaEnv::LibIo, luaopen_io, LUA_IOLIBNAME},
    {LuaEnv::LibOs, luaopen_os, LUA_OSLIBNAME},
    {LuaEnv::LibString, luaopen_string, LUA_STRLIBNAME},
    {LuaEnv::LibMath, luaopen_math, LUA_MATHLIBNAME},
    {LuaEnv::LibDebug, luaopen_debug, LUA_DBLIBNAME},
    {LuaEnv::LibPackage, luaopen_package, LUA_LOADLIBNAME},
};

qint64 luaEnvClockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Maker of new states; null: lua_newstate.
LuaEnv::StateFactory luaEnvStateFactory = nullptr;

// Room left above the memory cap once it has been hit, so that error messages can still be made.
const size_t luaEnvMemoryReserve = 1024 * 1024;

int luaEnvPanic(lua_State *L)
{
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", lua_tostring(L, -1));
    return 0;
}

// tr(text): the translation in the context "luaContext".
int luaEnvTr(lua_State *L)
{
    const char *text = luaL_checkstring(L, 1);
    luaScratchText() = QCoreApplication::translate("luaContext", text).toUtf8();
    luaPushScratchText(L);
    return 1;
}

// tr_dummy(text): marks a text for translation and returns it unchanged.
int luaEnvTrDummy(lua_State *L)
{
    lua_settop(L, 1);
    return 1;
}

// The open budget spans and the number of the outermost one (GUI thread only).
int luaEnvBudgetSpanDepth = 0;
quint64 luaEnvBudgetSpanNumber = 0;

// The registered scope depths (luaRegisterScopeDepth): plain data, set before any run.
constexpr int kLuaEnvMaxScopeDepths = 8;
int *(*luaEnvScopeDepths[kLuaEnvMaxScopeDepths])() = {};
int luaEnvScopeDepthCount = 0;

// The depths of the scopes alive when a protected call begins (no destructor: it lives in frames
// that a longjmp may leave).
struct LuaEnvScopeSnapshot
{
    int depths[kLuaEnvMaxScopeDepths];
    int callStack;
    int budgetSpans;
};

LuaEnvScopeSnapshot luaEnvTakeScopes()
{
    LuaEnvScopeSnapshot snapshot{};
    for (int i = 0; i < luaEnvScopeDepthCount; ++i)
        snapshot.depths[i] = *luaEnvScopeDepths[i]();
    const CallStack *stack = CallStackPrivate::t_stack;
    snapshot.callStack = stack ? stack->depth.loadRelaxed() : -1;
    snapshot.budgetSpans = luaEnvBudgetSpanDepth;
    return snapshot;
}

// After a failed protected call: the scopes the error jumped over are closed.
void luaEnvRestoreScopes(const LuaEnvScopeSnapshot &snapshot)
{
    for (int i = 0; i < luaEnvScopeDepthCount; ++i)
        *luaEnvScopeDepths[i]() = snapshot.depths[i];
    CallStack *stack = CallStackPrivate::t_stack;
    if (stack && snapshot.callStack >= 0 && !CallStackPrivate::frozen.loadRelaxed())
        stack->depth.storeRelease(snapshot.callStack);
    luaEnvBudgetSpanDepth = snapshot.budgetSpans;
}

// pcall and xpcall that do not swallow the error that ends a run (budget, memory cap, stop).
int luaEnvPcall(lua_State *L)
{
    luaL_checkany(L, 1);
    const LuaEnvScopeSnapshot scopes = luaEnvTakeScopes();
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (status != 0) {
        luaEnvRestoreScopes(scopes);
        LuaEnv *env = LuaEnv::fromState(L);
        if (env && env->isAborting())
            return lua_error(L);
    }
    lua_pushboolean(L, status == 0);
    lua_insert(L, 1);
    return lua_gettop(L);
}

// Error handler of xpcall: the script's own handler is skipped for the error that ends a run,
// since Lua runs a handler with the hooks off after the count hook raised (it could loop forever).
int luaEnvXpcallHandler(lua_State *L)
{
    LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->isAborting())
        return 1;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

int luaEnvXpcall(lua_State *L)
{
    luaL_checkany(L, 2);
    lua_settop(L, 2);
    lua_pushcclosure(L, luaEnvXpcallHandler, 1);
    lua_insert(L, 1); // the error handler goes below the function
    const LuaEnvScopeSnapshot scopes = luaEnvTakeScopes();
    const int status = lua_pcall(L, 0, LUA_MULTRET, 1);
    if (status != 0) {
        luaEnvRestoreScopes(scopes);
        LuaEnv *env = LuaEnv::fromState(L);
        if (env && env->isAborting())
            return lua_error(L);
    }
    lua_pushboolean(L, status == 0);
    lua_replace(L, 1);
    return lua_gettop(L);
}

// print(...) sent to the environment's print handler.
int luaEnvRedirectedPrint(lua_State *L)
{
    LuaEnv *env = LuaEnv::fromState(L);
    if (!env || !env->printHandler())
        return 0;
    const int n = lua_gettop(L);
    luaL_checkstack(L, 2 * n + 2, "print");
    lua_getglobal(L, "tostring");
    const int tostringIndex = lua_gettop(L);
    int pieces = 0;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            lua_pushliteral(L, "\t");
            ++pieces;
        }
        lua_pushvalue(L, tostringIndex);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1))
            return luaL_error(L, "`tostring' must return a string to `print'");
        ++pieces;
    }
    lua_pushliteral(L, "\n");
    lua_concat(L, pieces + 1);
    {
        size_t len = 0;
        const char *s = lua_tolstring(L, -1, &len);
        env->printHandler()(env->printUserData(), QString::fromUtf8(s, int(len)));
    }
    return 0;
}

// dofile(name) that reads the script through the environment's script folders.
int luaEnvResourceDofile(lua_State *L)
{
    LuaEnv *env = LuaEnv::fromState(L);
    const char *name = luaL_checkstring(L, 1);
    if (!env)
        return luaL_error(L, "dofile: no environment");
    const int top = lua_gettop(L);
    bool ok = false;
    {
        QString errorText;
        ok = env->doResourceScript(QString::fromUtf8(name), QString(), &errorText);
        if (!ok)
            luaScratchText() = QCoreApplication::translate("LuaEnv", "Erro carregando dados do recurso %1:\n%2")
                                   .arg(QString::fromUtf8(name), errorText)
                                   .toUtf8();
    }
    // Pushed once the frame holds no C++ object that a raise would leave behind.
    if (!ok) {
        luaPushScratchText(L);
        return lua_error(L);
    }
    return lua_gettop(L) - top;
}

// A resource name stays inside the folder it is looked up in.
bool luaEnvResourceNameIsSafe(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/'))
        || name.startsWith(QLatin1Char(':')) || QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\0')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

QByteArray &luaScratchText()
{
    thread_local QByteArray text;
    return text;
}

void luaPushScratchText(lua_State *L)
{
    const QByteArray &text = luaScratchText();
    lua_pushlstring(L, text.constData(), size_t(text.size()));
}

void luaRegisterScopeDepth(int *(*depth)())
{
    if (depth && luaEnvScopeDepthCount < kLuaEnvMaxScopeDepths)
        luaEnvScopeDepths[luaEnvScopeDepthCount++] = depth;
}

LuaEnv::LuaEnv(int libraries)
{
    CALL_STACK_SCOPE("LuaEnv::LuaEnv");
    luaRegisterMetaTypes();
    if (!newState(libraries))
        throw std::bad_alloc();
}

LuaEnv::LuaEnv()
{
    CALL_STACK_SCOPE("LuaEnv::LuaEnv");
    luaRegisterMetaTypes();
}

LuaEnv::~LuaEnv()
{
    CALL_STACK_SCOPE("LuaEnv::~LuaEnv");
    close();
}


// One thread of the process ends runs on time. The count hook reads the run's clocks only when
// it is called, and a phase of quick instructions stretches its interval to kMaxHookCount, which
// slow instructions after it (a length search, a comparison of long texts each) take seconds to
// run. When a run's time has passed, the watchdog sets the running state's hook to come at the
// next instruction: lua_sethook is the function of the API made to be called asynchronously
// (lua.c calls it from a signal handler). The hook then measures and ends the run. A run is
// listed only while it runs, and the state is only touched under the mutex that its unlisting
// takes, so no closed state is ever touched.
class LuaEnvWatchdog
{
public:
    static LuaEnvWatchdog &instance()
    {
        // Never destroyed: an environment may close during the process's exit.
        static LuaEnvWatchdog *watchdog = new LuaEnvWatchdog;
        return *watchdog;
    }

    // The run that just began on this thread: it may take cpuLeft of the thread's CPU time and
    // wallLeft of wall time from the marks (ns) before its hook must come.
    void add(LuaEnv *env, lua_State *L, qint64 cpuLeft, qint64 wallLeft)
    {
        clockid_t cpuClock = CLOCK_THREAD_CPUTIME_ID;
        if (pthread_getcpuclockid(pthread_self(), &cpuClock) != 0)
            return;
        env->m_watchExcluded.store(0, std::memory_order_relaxed);
        env->m_watchForced.store(false, std::memory_order_relaxed);
        const Run run{env, L, cpuClock, env->m_cpuMark, env->m_wallMark, cpuLeft, wallLeft};
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_runs.push_back(run);
        if (!m_thread) {
            m_thread = true;
            std::thread([this] { watch(); }).detach();
        }
        // Woken only when this run's time may end before the watchdog next looks.
        if (saturatedSum(run.wallStart, std::min(cpuLeft, wallLeft)) < m_nextWake)
            m_wake.notify_one();
    }

    void remove(LuaEnv *env)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_runs.begin(); it != m_runs.end(); ++it) {
            if (it->env == env) {
                *it = m_runs.back();
                m_runs.pop_back();
                return;
            }
        }
    }

    // The thread of env's run that now runs (a coroutine resumed, or its resumer again): the one
    // whose hook the watchdog sets. It is alive while it runs (its resumer's stack holds it).
    void setRunning(LuaEnv *env, lua_State *L)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (Run &run : m_runs) {
            if (run.env == env)
                run.state = L;
        }
    }

    // The hook of env's running state comes at the next instruction (a stop asked from outside).
    void force(LuaEnv *env)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const Run &run : m_runs) {
            if (run.env == env)
                forceLocked(run);
        }
    }

private:
    struct Run
    {
        LuaEnv *env;
        lua_State *state;
        clockid_t cpuClock;
        qint64 cpuStart;
        qint64 wallStart;
        qint64 cpuLeft;
        qint64 wallLeft;
    };
    // After a forced hook found the run within its time (the clocks read a moment apart), it is
    // looked at again this much later.
    static constexpr qint64 kRecheckNs = 1000000;

    static qint64 saturatedSum(qint64 a, qint64 b)
    {
        return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b;
    }

    static void forceLocked(const Run &run)
    {
        run.env->m_watchForced.store(true, std::memory_order_relaxed);
        lua_sethook(run.state, &LuaEnv::countHook, LUA_MASKCOUNT, 1);
    }

    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            const qint64 now = luaEnvClockNs(CLOCK_MONOTONIC);
            qint64 next = std::numeric_limits<qint64>::max();
            for (const Run &run : m_runs) {
                if (run.cpuLeft == std::numeric_limits<qint64>::max() && run.wallLeft == std::numeric_limits<qint64>::max())
                    continue; // no time limit: only a stop brings its hook
                // The events' time is not the script's (as the hook counts it).
                const qint64 excluded = run.env->m_watchExcluded.load(std::memory_order_relaxed);
                // The events' time may exceed the thread's CPU time: a spent time is never below 0,
                // so a limit near the largest number cannot overflow.
                const qint64 wallLeft = run.wallLeft - std::max<qint64>(0, now - run.wallStart - excluded);
                const qint64 cpuLeft =
                    run.cpuLeft - std::max<qint64>(0, luaEnvClockNs(run.cpuClock) - run.cpuStart - excluded);
                qint64 left = std::min(wallLeft, cpuLeft);
                if (left <= 0) {
                    forceLocked(run);
                    left = kRecheckNs;
                }
                // A thread's CPU time grows no faster than the wall clock.
                next = std::min(next, saturatedSum(now, left));
            }
            m_nextWake = next;
            if (next == std::numeric_limits<qint64>::max())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::nanoseconds(next)));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Run> m_runs;
    qint64 m_nextWake = std::numeric_limits<qint64>::max();
    bool m_thread = false;
};

namespace {

// coroutine.resume and the functions of coroutine.wrap tell the watchdog which thread runs: a
// coroutine has a count hook of its own. Upvalue 1: the library's resume. The coroutine is at 1.
int luaEnvWatchedResume(lua_State *L)
{
    lua_State *co = lua_tothread(L, 1);
    LuaEnv *env = co ? LuaEnv::fromState(L) : nullptr;
    if (env)
        LuaEnvWatchdog::instance().setRunning(env, co);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    // Protected, so that the resumer is the running thread again whatever happens.
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (env)
        LuaEnvWatchdog::instance().setRunning(env, L);
    if (status != 0)
        return lua_error(L);
    return lua_gettop(L);
}

// A function of coroutine.wrap: resumes its coroutine (upvalue 2) and raises its error, as the
// library's does.
int luaEnvWatchedWrapped(lua_State *L)
{
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    luaEnvWatchedResume(L);
    if (lua_toboolean(L, 1)) {
        lua_remove(L, 1);
        return lua_gettop(L);
    }
    lua_settop(L, 2);
    if (lua_isstring(L, 2)) {
        luaL_where(L, 1);
        lua_insert(L, 2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

// coroutine.wrap. Upvalues: the library's create and resume.
int luaEnvWatchedWrap(lua_State *L)
{
    lua_settop(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 1, 1);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    lua_pushcclosure(L, luaEnvWatchedWrapped, 2);
    return 1;
}

void luaEnvWatchCoroutines(lua_State *L)
{
    lua_getglobal(L, "coroutine");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "resume");
        lua_getfield(L, -2, "create");
        if (lua_iscfunction(L, -2) && lua_iscfunction(L, -1)) {
            lua_pushvalue(L, -1);
            lua_pushvalue(L, -3);
            lua_pushcclosure(L, luaEnvWatchedWrap, 2);
            lua_setfield(L, -4, "wrap");
            lua_pushvalue(L, -2);
            lua_pushcclosure(L, luaEnvWatchedResume, 1);
            lua_setfield(L, -4, "resume");
        }
        lua_pop(L, 2);
    }
    lua_pop(L, 1);
}

} // namespace

// No call-stack scope in the allocator and the hook: they run far too often.
void *LuaEnv::allocate(void *ud, void *ptr, size_t osize, size_t nsize)
{
    LuaEnv *env = static_cast<LuaEnv *>(ud);
    if (nsize == 0) {
        std::free(ptr);
        env->m_memoryUsed -= osize;
        return nullptr;
    }
    // What Lua makes in one instruction (a concatenation, a table's growth) is work the count
    // hook never sees: every byte made is charged to the instruction budget too, and an
    // allocation past the budget fails (the run ends with the budget's message).
    const bool refusable = env->m_runDepth > 0 && env->m_unrefusedDepth == 0;
    if (nsize > osize && env->m_instructionLimit > 0 && refusable && !env->m_instructionsExceeded) {
        env->m_instructionCount += qint64((nsize - osize) / kAllocatedBytesPerInstruction);
        if (env->m_instructionCount > env->m_instructionLimit) {
            env->m_instructionsExceeded = true;
            return nullptr;
        }
    }
    if (nsize > osize && env->m_memoryLimit > 0 && refusable) {
        const size_t cap = env->m_memoryExceeded ? env->m_memoryLimit + luaEnvMemoryReserve : env->m_memoryLimit;
        if (env->m_memoryUsed + env->m_hostMemory - osize + nsize > cap) {
            env->m_memoryExceeded = true;
            return nullptr;
        }
    }
    void *block = std::realloc(ptr, nsize);
    if (!block)
        return nsize <= osize ? ptr : nullptr; // a shrink must not fail: keep the larger block
    env->m_memoryUsed = env->m_memoryUsed - osize + nsize;
    return block;
}

void LuaEnv::countHook(lua_State *L, lua_Debug *)
{
    LuaEnv *env = fromState(L);
    if (!env || env->m_runDepth == 0)
        return;
    // The interval that just ended is charged as counted; the next one is shorter when this one
    // took long (each of its instructions did much work), longer again when it was quick.
    const int count = std::max(1, lua_gethookcount(L));
    const qint64 before = env->m_wallMark;
    // Brought here by the watchdog: the run's time may have passed.
    const bool forced = env->m_watchForced.load(std::memory_order_relaxed)
        && env->m_watchForced.exchange(false, std::memory_order_relaxed);
    const qint64 elapsed = env->measureRunTime(forced) - before;
    int next = count;
    if (elapsed > kHookTargetNs)
        next = int(std::max<qint64>(1, qint64(count) * kHookTargetNs / elapsed));
    else if (count < kMaxHookCount)
        next = std::min(kMaxHookCount, count * 2);
    if (next != count)
        lua_sethook(L, &LuaEnv::countHook, LUA_MASKCOUNT, next);
    if (!env->spendInstructions(count))
        raiseAbort(L);
}

qint64 LuaEnv::runTimeLimitNs() const
{
    if (m_instructionLimit <= 0)
        return 0;
    if (m_runTimeLimitNs > 0)
        return m_runTimeLimitNs;
    const qint64 perInstruction = std::numeric_limits<qint64>::max() / kNanosecondsPerInstruction;
    const qint64 limit = m_instructionLimit > perInstruction ? std::numeric_limits<qint64>::max()
                                                             : m_instructionLimit * kNanosecondsPerInstruction;
    return std::max(limit, kMinRunTimeNs);
}

void LuaEnv::markRunClocks()
{
    m_wallMark = luaEnvClockNs(CLOCK_MONOTONIC);
    m_cpuMark = luaEnvClockNs(CLOCK_THREAD_CPUTIME_ID);
    m_cpuReadAt = m_wallMark;
    m_cpuExcluded = 0;
}

qint64 LuaEnv::measureRunTime(bool readCpu)
{
    const qint64 wall = luaEnvClockNs(CLOCK_MONOTONIC);
    m_wallSpent += wall - m_wallMark;
    m_wallMark = wall;
    // The CPU time of a thread never runs ahead of its wall time: it need not be read before
    // the wall clock has moved.
    if (readCpu || wall - m_cpuReadAt >= kCpuClockIntervalNs) {
        const qint64 cpu = luaEnvClockNs(CLOCK_THREAD_CPUTIME_ID);
        m_cpuSpent += std::max<qint64>(0, cpu - m_cpuMark - m_cpuExcluded);
        m_cpuMark = cpu;
        m_cpuExcluded = 0;
        m_cpuReadAt = wall;
    }
    const qint64 limit = runTimeLimitNs();
    if (limit > 0 && !m_instructionsExceeded && (m_cpuSpent > limit || m_wallSpent / kWallTimeFactor > limit)) {
        m_instructionsExceeded = true;
        m_timeExceeded = true;
    }
    return wall;
}

bool LuaEnv::spendInstructions(qint64 instructions)
{
    if (m_runDepth == 0)
        return true;
    // Events as often as the count hook lets them through: a charged library call costs a few
    // instructions, and letting them through at each one cost a run that calls many of them
    // (math.exp in a simulation's loops) more in the event loop than in its own work.
    m_sinceEvents += instructions;
    if ((m_processEvents || m_runProgress) && m_sinceEvents >= kHookInterval && !isAborting()) {
        m_sinceEvents = 0;
        // What the events do (a repaint, a timer of the window) is not the script's time (told
        // by the cheap wall clock: the CPU clock is a system call).
        const qint64 start = luaEnvClockNs(CLOCK_MONOTONIC);
        if (m_processEvents)
            luaProcessPendingEvents();
        if (m_runProgress)
            m_runProgress(m_runProgressData);
        const qint64 events = luaEnvClockNs(CLOCK_MONOTONIC) - start;
        m_wallMark += events;
        m_cpuExcluded += events;
        m_watchExcluded.fetch_add(events, std::memory_order_relaxed);
    }
    // The functions a script calls may leave the AVX upper halves in use (see vectorState.h).
    clearUpperVectorState();
    m_instructionCount += instructions;
    if (m_instructionLimit > 0 && m_instructionCount > m_instructionLimit)
        m_instructionsExceeded = true;
    return !isAborting();
}

int LuaEnv::raiseAbort(lua_State *L)
{
    // The text waits in the scratch buffer: nothing with a destructor is alive when the push or
    // the error jumps out.
    LuaEnv *env = fromState(L);
    luaScratchText() = env ? env->abortMessage().toUtf8() : QByteArray();
    luaPushScratchText(L);
    return lua_error(L);
}

QString LuaEnv::abortMessage() const
{
    CALL_STACK_SCOPE("LuaEnv::abortMessage");
    // Told as what ended the run: its time (instructions that each did much work) or its count.
    if (m_instructionsExceeded && m_timeExceeded) {
        // Whole seconds as they are (a limit of 200 s, not 2e+02); a fraction to a tenth.
        const double seconds = double(runTimeLimitNs()) / 1e9;
        const QString limit = seconds == std::floor(seconds) ? QString::number(qint64(seconds)) : QString::number(seconds, 'f', 1);
        return QCoreApplication::translate("LuaEnv", "Script interrompido: limite de tempo de %1 s excedido.").arg(limit);
    }
    if (m_instructionsExceeded)
        return QCoreApplication::translate("LuaEnv", "Script interrompido: limite de %1 instruções excedido.").arg(m_instructionLimit);
    if (m_memoryExceeded)
        return QCoreApplication::translate("LuaEnv", "Script interrompido: limite de memória de %1 MB excedido.")
            .arg(qulonglong(m_memoryLimit / (1024 * 1024)));
    if (m_stopRequested)
        return QCoreApplication::translate("LuaEnv", "Script interrompido pelo usuário.");
    return QString();
}

namespace {
std::atomic<int> luaEnvLiveStates{0};

std::vector<LuaEnv::CloseHook> &luaEnvCloseHooks()
{
    static std::vector<LuaEnv::CloseHook> hooks;
    return hooks;
}
} // namespace

int LuaEnv::liveStates()
{
    return luaEnvLiveStates.load();
}

bool LuaEnv::newState(int libraries)
{
    CALL_STACK_SCOPE("LuaEnv::newState");
    close();
    m_memoryUsed = 0;
    m_hostMemory = 0;
    m_replacedCharges.clear();
    forgetHostObjects();
    m_hostMemoryCollected = 0;
    try {
        m_life = std::make_shared<LuaEnvLife>();
        lua_State *L = luaEnvStateFactory ? luaEnvStateFactory(&LuaEnv::allocate, this)
                                          : lua_newstate(&LuaEnv::allocate, this);
        if (!L) {
            m_life.reset();
            return false;
        }
        ++luaEnvLiveStates;
        lua_atpanic(L, luaEnvPanic);
        m_state = L;
        m_life->env = this;
        m_life->state = L;
        lua_sethook(L, &LuaEnv::countHook, LUA_MASKCOUNT, kMaxHookCount);
        openLibs(unsigned(libraries));
    } catch (const std::bad_alloc &) {
        // Never thrown on: callers report the false result in their own words.
        close();
        return false;
    }
    return true;
}

QString LuaEnv::outOfMemoryText()
{
    CALL_STACK_SCOPE("LuaEnv::outOfMemoryText");
    return QCoreApplication::translate("LuaEnv", "Memória insuficiente para o ambiente Lua.");
}

void LuaEnv::setStateFactory(StateFactory factory)
{
    CALL_STACK_SCOPE("LuaEnv::setStateFactory");
    luaEnvStateFactory = factory;
}

void LuaEnv::openLibs(unsigned libraries)
{
    CALL_STACK_SCOPE("LuaEnv::openLibs");
    if (!m_state)
        return;
    lua_State *L = m_state;
    if ((libraries & LibTr) && !(libraries & LibString))
        libraries |= LibString;
    if (libraries == unsigned(LibAll)) {
        luaL_openlibs(L);
    } else {
        for (const LuaEnvLibrary &lib : luaEnvLibraries) {
            if (!(libraries & lib.bit))
                continue;
            lua_pushcfunction(L, lib.open);
            lua_pushstring(L, lib.name);
            lua_call(L, 1, 0);
        }
    }
    if (libraries & LibBase) {
        lua_pushcfunction(L, luaEnvPcall);
        lua_setglobal(L, "pcall");
        lua_pushcfunction(L, luaEnvXpcall);
        lua_setglobal(L, "xpcall");
        luaEnvWatchCoroutines(L);
    }
    if (libraries & LibTr)
        openTrFunctions();
}

void LuaEnv::openTrFunctions()
{
    CALL_STACK_SCOPE("LuaEnv::openTrFunctions");
    if (!m_state)
        return;
    setGlobalFunction("tr", luaEnvTr);
    setGlobalFunction("tr_dummy", luaEnvTrDummy);
    QFile file(QStringLiteral(":/luaenv/argFunctions.lua"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("LuaEnv: built-in script argFunctions.lua missing");
        return;
    }
    const QByteArray script = file.readAll();
    LuaStackGuard guard(this);
    QString errorText;
    doBuffer(script, QString(), QStringLiteral("argFunctionsScript"), &errorText);
}

void LuaEnv::addCloseHook(CloseHook hook)
{
    auto &hooks = luaEnvCloseHooks();
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end())
        hooks.push_back(hook);
}

void LuaEnv::close()
{
    CALL_STACK_SCOPE("LuaEnv::close");
    if (m_life) {
        m_life->env = nullptr;
        m_life->state = nullptr;
        m_life.reset();
    }
    if (m_state) {
        // Closed from inside its own run: the watchdog lets go of the state first.
        LuaEnvWatchdog::instance().remove(this);
        lua_State *L = m_state;
        for (CloseHook hook : luaEnvCloseHooks())
            hook(L);
        m_state = nullptr;
        lua_close(L);
        --luaEnvLiveStates;
    }
    m_shortenedChunkNames.clear();
    m_runDepth = 0;
    m_unrefusedDepth = 0;
}

lua_State *LuaEnv::state() const
{
    CALL_STACK_SCOPE("LuaEnv::state");
    return m_state;
}

bool LuaEnv::isOpen() const
{
    CALL_STACK_SCOPE("LuaEnv::isOpen");
    return m_state != nullptr;
}

LuaEnv *LuaEnv::fromState(lua_State *L)
{
    // Called from the hook and every native function: no scope.
    if (!L)
        return nullptr;
    void *ud = nullptr;
    const lua_Alloc f = lua_getallocf(L, &ud);
    return f == &LuaEnv::allocate ? static_cast<LuaEnv *>(ud) : nullptr;
}


LuaEnv::BudgetSpan::BudgetSpan()
{
    if (luaEnvBudgetSpanDepth++ == 0)
        ++luaEnvBudgetSpanNumber;
}

LuaEnv::BudgetSpan::~BudgetSpan()
{
    --luaEnvBudgetSpanDepth;
}

bool LuaEnv::runProtected(int nArgs, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::runProtected");
    lua_State *L = m_state;
    const bool outermost = m_runDepth == 0;
    if (outermost) {
        const quint64 span = luaEnvBudgetSpanDepth > 0 ? luaEnvBudgetSpanNumber : 0;
        if (span == 0 || span != m_budgetSpan) {
            m_instructionCount = 0;
            m_cpuSpent = 0;
            m_wallSpent = 0;
            // What C++ keeps is counted per run, as its budget: a long-lived state (the style
            // reader's) is not left full by one run that made too much.
            m_hostMemory = 0;
            m_replacedCharges.clear();
            forgetHostObjects();
            m_hostMemoryCollected = 0;
        } else
            m_instructionCount += kSpanCallCost;
        m_budgetSpan = span;
        m_instructionsExceeded = false;
        m_timeExceeded = false;
        m_memoryExceeded = false;
        m_unrefusedDepth = 0;
        markRunClocks();
        // Listed without a limit too, so that a stop asked from outside comes at once.
        constexpr qint64 kNever = std::numeric_limits<qint64>::max();
        const qint64 limit = runTimeLimitNs();
        const qint64 wallLimit = limit <= 0 || limit > kNever / kWallTimeFactor ? kNever : limit * kWallTimeFactor;
        LuaEnvWatchdog::instance().add(this, L, limit <= 0 ? kNever : limit - m_cpuSpent,
                                       wallLimit == kNever ? kNever : wallLimit - m_wallSpent);
    }
    ++m_runDepth;
    clearUpperVectorState();
    const LuaEnvScopeSnapshot scopes = luaEnvTakeScopes();
    const int status = lua_pcall(L, nArgs, nResults, 0);
    --m_runDepth;
    bool ok = status == 0;
    if (!ok) {
        luaEnvRestoreScopes(scopes);
        QString message;
        const int type = lua_type(L, -1);
        // A number is not converted by Lua (which makes a string in the state and can raise,
        // past this frame, when the memory cap ended the run).
        if (type == LUA_TNUMBER) {
            message = QString::number(lua_tonumber(L, -1), 'g', 14);
        } else if (type == LUA_TSTRING) {
            size_t len = 0;
            const char *s = lua_tolstring(L, -1, &len);
            message = messageText(QByteArray::fromRawData(s, qsizetype(len)));
        } else {
            // Told by its type: Lua's tostring would run the value's own __tostring, script
            // code, after the run ended.
            QString kind = QString::fromLatin1(lua_typename(L, type));
            if (type == LUA_TBOOLEAN)
                kind += lua_toboolean(L, -1) ? QStringLiteral(" true") : QStringLiteral(" false");
            message = QCoreApplication::translate("LuaEnv", "O script terminou com um erro sem texto (um valor %1).")
                          .arg(kind);
        }
        lua_pop(L, 1);
        const QString abort = abortMessage();
        if (!abort.isEmpty())
            message = abort;
        else if (status == LUA_ERRMEM)
            message = outOfMemoryText();
        if (errorText)
            *errorText = message;
    }
    if (outermost) {
        LuaEnvWatchdog::instance().remove(this);
        // The span's next run goes on from this one's time.
        measureRunTime(true);
        m_instructionsExceeded = false;
        m_timeExceeded = false;
        m_memoryExceeded = false;
        m_stopRequested = false;
        m_unrefusedDepth = 0;
    }
    return ok;
}

bool LuaEnv::loadChecked(const QByteArray &code, const QByteArray &chunkName, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::loadChecked");
    if (!m_state) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Ambiente Lua fechado.");
        return false;
    }
    if (!m_bytecodeAllowed && code.startsWith(LUA_SIGNATURE[0])) {
        QString name = QString::fromUtf8(chunkName);
        if (name.startsWith(QLatin1Char('@')) || name.startsWith(QLatin1Char('=')))
            name.remove(0, 1);
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Código Lua pré-compilado recusado: %1").arg(name);
        return false;
    }
    const int status = loadBuffer(m_state, code.constData(), size_t(code.size()), chunkName.constData());
    if (status != 0) {
        if (errorText) {
            size_t len = 0;
            const char *s = lua_tolstring(m_state, -1, &len);
            *errorText = status == LUA_ERRMEM ? outOfMemoryText() : s ? messageText(QByteArray(s, qsizetype(len)), chunkName) : QString();
        }
        lua_pop(m_state, 1);
        return false;
    }
    return true;
}

QByteArrayList LuaEnv::shortenedChunkNames(const QByteArray &chunkName)
{
    CALL_STACK_SCOPE("LuaEnv::shortenedChunkNames");
    QByteArrayList out;
    if (!chunkName.startsWith('@'))
        return out;
    const QByteArray path = chunkName.mid(1);
    // luaO_chunkid: a run-time error's room (LUA_IDSIZE) and the lexer's (MAXSRC, 80), less
    // sizeof(" '...' ").
    for (const qsizetype size : {qsizetype(LUA_IDSIZE), qsizetype(80)}) {
        const qsizetype room = size - qsizetype(sizeof(" '...' "));
        if (path.size() > room)
            out << "..." + path.right(room);
    }
    return out;
}

void LuaEnv::noteChunkName(lua_State *L, const QByteArray &chunkName)
{
    CALL_STACK_SCOPE("LuaEnv::noteChunkName");
    LuaEnv *env = fromState(L);
    if (!env)
        return;
    const QByteArray path = chunkName.mid(1);
    for (const QByteArray &shown : shortenedChunkNames(chunkName)) {
        const auto found = env->m_shortenedChunkNames.find(shown);
        if (found == env->m_shortenedChunkNames.end())
            env->m_shortenedChunkNames.emplace(shown, path);
        else if (found->second != path)
            found->second.clear();
    }
}

namespace {

// The resource scripts compiled once per program, by name and text: an environment's set-up
// parses the same scripts each time, and parsing was over half of a set-up. Held only for our
// own texts (a precompiled resource still meets loadChecked's refusal); a few dozen at most.
struct LuaEnvCompiledResources
{
    std::mutex mutex;
    QHash<QByteArray, QByteArray> chunks;
};

LuaEnvCompiledResources &luaEnvCompiledResources()
{
    static LuaEnvCompiledResources resources;
    return resources;
}

QByteArray luaEnvCompiledKey(const QByteArray &chunkName, const QByteArray &contents)
{
    return chunkName + '\0' + contents;
}

// The files' scripts (chunks named "@path": the display scripts, the track modules) compiled
// once per program, by name and text, as the resources are: every display's state loads them
// again. A changed file is another text, compiled anew; a few hundred kilobytes in all.
struct LuaEnvCompiledFiles
{
    std::mutex mutex;
    QHash<QByteArray, QByteArray> chunks;
    qsizetype bytes = 0;
};

LuaEnvCompiledFiles &luaEnvCompiledFiles()
{
    static LuaEnvCompiledFiles files;
    return files;
}

constexpr qsizetype kCompiledFilesMost = qsizetype(16) << 20;

int luaEnvDumpWriter(lua_State *, const void *p, size_t size, void *out)
{
    static_cast<QByteArray *>(out)->append(static_cast<const char *>(p), qsizetype(size));
    return 0;
}

} // namespace

int LuaEnv::loadBuffer(lua_State *L, const char *code, size_t size, const char *chunkName)
{
    CALL_STACK_SCOPE("LuaEnv::loadBuffer");
    noteChunkName(L, QByteArray(chunkName));
    // Only a file's text: a precompiled chunk is loaded (or refused) as it is.
    if (!chunkName || chunkName[0] != '@' || size == 0 || code[0] == LUA_SIGNATURE[0])
        return luaL_loadbuffer(L, code, size, chunkName);
    const QByteArray key = luaEnvCompiledKey(QByteArray(chunkName), QByteArray::fromRawData(code, qsizetype(size)));
    LuaEnvCompiledFiles &files = luaEnvCompiledFiles();
    QByteArray compiled;
    {
        const std::lock_guard<std::mutex> lock(files.mutex);
        compiled = files.chunks.value(key);
    }
    // The same function, debug information (its source name, lines) and all.
    if (!compiled.isEmpty()) {
        if (luaL_loadbuffer(L, compiled.constData(), size_t(compiled.size()), chunkName) == 0)
            return 0;
        lua_pop(L, 1);
    }
    const int status = luaL_loadbuffer(L, code, size, chunkName);
    if (status != 0 || !compiled.isEmpty())
        return status;
    QByteArray dumped;
    if (lua_dump(L, luaEnvDumpWriter, &dumped) == 0 && !dumped.isEmpty()) {
        const std::lock_guard<std::mutex> lock(files.mutex);
        if (files.bytes + key.size() + dumped.size() > kCompiledFilesMost) {
            files.chunks.clear();
            files.bytes = 0;
        }
        files.bytes += key.size() + dumped.size();
        files.chunks.insert(key, dumped);
    }
    return status;
}

QString LuaEnv::messageText(const QByteArray &text, const QByteArray &chunkName) const
{
    CALL_STACK_SCOPE("LuaEnv::messageText");
    if (!text.contains("..."))
        return QString::fromUtf8(text);
    QByteArray message = text;
    const QByteArrayList own = shortenedChunkNames(chunkName);
    for (auto shown = own.crbegin(); shown != own.crend(); ++shown)
        message.replace(*shown, chunkName.mid(1));
    if (m_shortenedChunkNames.empty())
        return QString::fromUtf8(message);
    QByteArray out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = message.indexOf("...", from);
        if (at < 0)
            break;
        // The longest shortened name that starts here (the lexer's holds the other's tail).
        const QByteArray *path = nullptr;
        qsizetype length = 0;
        for (const auto &[shown, whole] : m_shortenedChunkNames) {
            if (shown.size() > length && !whole.isEmpty() && message.mid(at, shown.size()) == shown) {
                path = &whole;
                length = shown.size();
            }
        }
        if (!path) {
            out += message.mid(from, at + 3 - from);
            from = at + 3;
            continue;
        }
        out += message.mid(from, at - from);
        out += *path;
        from = at + length;
    }
    out += message.mid(from);
    return QString::fromUtf8(out);
}

bool LuaEnv::callChunk(const QString &envName, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callChunk");
    if (errorText)
        errorText->clear();
    if (!m_state) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Ambiente Lua fechado.");
        return false;
    }
    lua_State *L = m_state;
    if (!envName.isEmpty()) {
        const QByteArray name = envName.toUtf8();
        lua_getglobal(L, name.constData());
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setglobal(L, name.constData());
            lua_newtable(L);
            lua_pushvalue(L, LUA_GLOBALSINDEX);
            lua_setfield(L, -2, "__index");
            lua_setmetatable(L, -2);
        }
        lua_setfenv(L, -2);
    }
    return runProtected(0, LUA_MULTRET, errorText);
}

// A file larger than the memory cap could never run under it: a regular file is refused by its
// size before a byte is read, a device or pipe (no size) once what came exceeds the cap, so that
// no buffer of a huge file is ever made.
bool LuaEnv::readCapped(QFile *file, QByteArray *code, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaEnv::readCapped");
    code->clear();
    const auto refuse = [&](qint64 size) {
        code->clear();
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "O arquivo %1 tem %2 bytes, mais do que o limite de "
                                                               "memória do ambiente Lua (%3 bytes), e não foi lido.")
                             .arg(file->fileName())
                             .arg(size)
                             .arg(qulonglong(m_memoryLimit));
        return false;
    };
    if (m_memoryLimit == 0) {
        *code = file->readAll();
        return true;
    }
    const qint64 cap = qint64(std::min<size_t>(m_memoryLimit, size_t(std::numeric_limits<qint64>::max())));
    if (!file->isSequential() && file->size() > cap)
        return refuse(file->size());
    constexpr qint64 kChunk = qint64(1) << 20;
    for (;;) {
        // A file of known size is read in a piece of what is left of it (and one byte more, to
        // see its end): a read of a whole chunk made a buffer of 1 MiB for every small script.
        const qint64 want = file->isSequential() ? kChunk : std::clamp<qint64>(file->size() - file->pos() + 1, 1, kChunk);
        const QByteArray chunk = file->read(want);
        if (chunk.isEmpty())
            break;
        code->append(chunk);
        if (qint64(code->size()) > cap)
            return refuse(code->size());
    }
    return true;
}

bool LuaEnv::doFile(const QString &path, const QString &envName, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::doFile");
    if (errorText)
        errorText->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray code;
    if (!readCapped(&file, &code, errorText))
        return false;
    file.close();
    // As luaL_loadfile: a first line starting with '#' is skipped (its line number kept for text),
    // and what follows it may be a precompiled chunk.
    if (code.startsWith('#')) {
        const int eol = code.indexOf('\n');
        const QByteArray rest = eol < 0 ? QByteArray() : code.mid(eol + 1);
        code = rest.startsWith(LUA_SIGNATURE[0]) ? rest : QByteArray("\n") + rest;
    }
    if (!loadChecked(code, QByteArray("@") + QFile::encodeName(path), errorText))
        return false;
    return callChunk(envName, errorText);
}

bool LuaEnv::doStringInEnv(const QString &code, const QString &envName, const QString &chunkName,
                           QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::doStringInEnv");
    if (errorText)
        errorText->clear();
    if (!loadChecked(code.toUtf8(), chunkName.toUtf8(), errorText))
        return false;
    return callChunk(envName, errorText);
}

bool LuaEnv::doString(const QString &code, const QString &chunkName, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::doString");
    return doStringInEnv(code, QString(), chunkName, errorText);
}

bool LuaEnv::doBuffer(const QByteArray &script, const QString &envName, const QString &chunkName,
                      QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::doBuffer");
    if (errorText)
        errorText->clear();
    if (!loadChecked(script, chunkName.toUtf8(), errorText))
        return false;
    return callChunk(envName, errorText);
}

void LuaEnv::setSearchPaths(const QStringList &paths)
{
    CALL_STACK_SCOPE("LuaEnv::setSearchPaths");
    m_searchPaths.clear();
    for (const QString &path : paths) {
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            m_searchPaths.append(path + QLatin1Char('/'));
        else
            m_searchPaths.append(path);
    }
}

void LuaEnv::setScriptFolders(const QStringList &folders)
{
    CALL_STACK_SCOPE("LuaEnv::setScriptFolders");
    setSearchPaths(folders);
}

QStringList LuaEnv::searchPaths() const
{
    CALL_STACK_SCOPE("LuaEnv::searchPaths");
    return m_searchPaths;
}

bool LuaEnv::loadResource(const QString &name, QByteArray *contents, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::loadResource");
    if (errorText)
        errorText->clear();
    if (!luaEnvResourceNameIsSafe(name)) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Nome de script inválido: [%1].").arg(name);
        return false;
    }
    QString tried;
    for (const QString &path : std::as_const(m_searchPaths)) {
        const QString fileName = path + name;
        if (!path.startsWith(QLatin1Char(':'))) {
            // A folder on disk: the file must really lie inside it (no links out of it).
            const QFileInfo info(fileName);
            const QString folder = QFileInfo(path.isEmpty() ? QStringLiteral(".") : path).canonicalFilePath();
            const QString canonical = info.canonicalFilePath();
            if (folder.isEmpty() || canonical.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/'))) {
                tried += QLatin1Char('\n') + fileName;
                continue;
            }
        }
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly)) {
            if (contents)
                *contents = file.readAll();
            return true;
        }
        tried += QLatin1Char('\n') + fileName;
    }
    if (errorText)
        *errorText = QCoreApplication::translate("LuaEnv", "Erro carregando recurso [%1]. Opções tentadas:%2").arg(name, tried);
    return false;
}

bool LuaEnv::doResourceScript(const QString &name, const QString &envName, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::doResourceScript");
    QByteArray contents;
    if (!loadResource(name, &contents, errorText))
        return false;
    if (!m_state || contents.startsWith(LUA_SIGNATURE[0]))
        return doBuffer(contents, envName, name, errorText);
    const QByteArray chunkName = name.toUtf8();
    const QByteArray key = luaEnvCompiledKey(chunkName, contents);
    LuaEnvCompiledResources &resources = luaEnvCompiledResources();
    QByteArray compiled;
    {
        const std::lock_guard<std::mutex> lock(resources.mutex);
        compiled = resources.chunks.value(key);
    }
    if (!compiled.isEmpty()) {
        // The same function, debug information (its source name, lines) and all.
        noteChunkName(m_state, chunkName);
        if (luaL_loadbuffer(m_state, compiled.constData(), size_t(compiled.size()), chunkName.constData()) == 0) {
            if (errorText)
                errorText->clear();
            return callChunk(envName, errorText);
        }
        lua_pop(m_state, 1);
    }
    if (errorText)
        errorText->clear();
    if (!loadChecked(contents, chunkName, errorText))
        return false;
    if (compiled.isEmpty()) {
        QByteArray dumped;
        if (lua_dump(m_state, luaEnvDumpWriter, &dumped) == 0 && !dumped.isEmpty()) {
            const std::lock_guard<std::mutex> lock(resources.mutex);
            if (resources.chunks.size() >= 64)
                resources.chunks.clear();
            resources.chunks.insert(key, dumped);
        }
    }
    return callChunk(envName, errorText);
}

void LuaEnv::installResourceDofile()
{
    CALL_STACK_SCOPE("LuaEnv::installResourceDofile");
    if (!m_state)
        return;
    lua_pushcfunction(m_state, luaEnvResourceDofile);
    lua_setglobal(m_state, "dofile");
    lua_pushlightuserdata(m_state, this);
    lua_setglobal(m_state, "__self");
}

void LuaEnv::setGlobal(const char *name, const QVariant &value)
{
    CALL_STACK_SCOPE("LuaEnv::setGlobal");
    if (!m_state)
        return;
    pushVariant(value);
    lua_setglobal(m_state, name);
}

void LuaEnv::setGlobal(const QString &name, const QVariant &value)
{
    CALL_STACK_SCOPE("LuaEnv::setGlobal");
    setGlobal(name.toUtf8().constData(), value);
}

QVariant LuaEnv::getGlobal(const char *name, int mode)
{
    CALL_STACK_SCOPE("LuaEnv::getGlobal");
    if (!m_state)
        return QVariant();
    lua_getglobal(m_state, name);
    return toVariant(mode);
}

QVariant LuaEnv::global(const QString &name, int mode)
{
    CALL_STACK_SCOPE("LuaEnv::global");
    return getGlobal(name.toUtf8().constData(), mode);
}

void LuaEnv::registerFunctions(const luaL_Reg *functions, const char *tableName)
{
    CALL_STACK_SCOPE("LuaEnv::registerFunctions");
    if (!m_state || !functions)
        return;
    lua_State *L = m_state;
    if (tableName) {
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setglobal(L, tableName);
    } else {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
    }
    for (const luaL_Reg *f = functions; f->name; ++f) {
        lua_pushcfunction(L, f->func);
        lua_setfield(L, -2, f->name);
    }
    lua_pop(L, 1);
}

void LuaEnv::setGlobalFunction(const char *name, lua_CFunction function, void *upvalue)
{
    CALL_STACK_SCOPE("LuaEnv::setGlobalFunction");
    if (!m_state)
        return;
    if (upvalue) {
        lua_pushlightuserdata(m_state, upvalue);
        lua_pushcclosure(m_state, function, 1);
    } else {
        lua_pushcfunction(m_state, function);
    }
    lua_setglobal(m_state, name);
}

void LuaEnv::redirectPrint(LuaPrintHandler handler, void *userData, const QString &globalName)
{
    CALL_STACK_SCOPE("LuaEnv::redirectPrint");
    m_printHandler = handler;
    m_printUserData = userData;
    if (!m_state)
        return;
    lua_pushcfunction(m_state, luaEnvRedirectedPrint);
    lua_setglobal(m_state, globalName.toUtf8().constData());
    lua_pushlightuserdata(m_state, this);
    lua_setglobal(m_state, "__self");
}

LuaPrintHandler LuaEnv::printHandler() const
{
    CALL_STACK_SCOPE("LuaEnv::printHandler");
    return m_printHandler;
}

void *LuaEnv::printUserData() const
{
    CALL_STACK_SCOPE("LuaEnv::printUserData");
    return m_printUserData;
}

void LuaEnv::clearNames(const QStringList &names)
{
    CALL_STACK_SCOPE("LuaEnv::clearNames");
    if (!m_state)
        return;
    lua_State *L = m_state;
    for (const QString &name : names) {
        const QByteArray n = name.toUtf8();
        const int dot = n.indexOf('.');
        if (dot < 0) {
            lua_pushnil(L);
            lua_setglobal(L, n.constData());
            continue;
        }
        const QByteArray table = n.left(dot);
        const QByteArray field = n.mid(dot + 1);
        lua_getglobal(L, table.constData());
        if (lua_istable(L, -1)) {
            lua_pushlstring(L, field.constData(), size_t(field.size()));
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
        lua_pop(L, 1);
    }
}

bool LuaEnv::callNamed(const QString &name, const QVariant *args, int nArgs, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callNamed");
    if (errorText)
        errorText->clear();
    if (!m_state) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Ambiente Lua fechado.");
        return false;
    }
    const int top = lua_gettop(m_state);
    // Looked at on the stack: a variant of the function (a reference, its environment's life
    // shared) cost a call from C++ more than its run.
    lua_getglobal(m_state, name.toUtf8().constData());
    if (!lua_isfunction(m_state, -1)) {
        lua_settop(m_state, top);
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Função %1 não encontrada").arg(name);
        return false;
    }
    // The first copy of the function stays below the results; after a failure nothing is left.
    lua_pushvalue(m_state, -1);
    for (int i = 0; i < nArgs; ++i)
        pushVariant(args[i]);
    if (runProtected(nArgs, nResults, errorText))
        return true;
    lua_settop(m_state, top);
    return false;
}

bool LuaEnv::callFunction0(const QString &name, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callFunction0");
    return callNamed(name, nullptr, 0, nResults, errorText);
}

bool LuaEnv::callFunction1(const QString &name, const QVariant &a1, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callFunction1");
    const QVariant args[] = {a1};
    return callNamed(name, args, 1, nResults, errorText);
}

bool LuaEnv::callFunction(const QString &name, const QVariant &a1, const QVariant &a2, int nResults,
                          QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callFunction");
    const QVariant args[] = {a1, a2};
    return callNamed(name, args, 2, nResults, errorText);
}

bool LuaEnv::callGlobalFunction(const QString &name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                                int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callGlobalFunction");
    const QVariant args[] = {a1, a2, a3};
    return callNamed(name, args, 3, nResults, errorText);
}

bool LuaEnv::callFunction5(const QString &name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                           const QVariant &a4, const QVariant &a5, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callFunction5");
    const QVariant args[] = {a1, a2, a3, a4, a5};
    return callNamed(name, args, 5, nResults, errorText);
}

bool LuaEnv::callFunction6(const QString &name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                           const QVariant &a4, const QVariant &a5, const QVariant &a6, int nResults,
                           QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callFunction6");
    const QVariant args[] = {a1, a2, a3, a4, a5, a6};
    return callNamed(name, args, 6, nResults, errorText);
}

bool LuaEnv::callFunctionWith(const QString &name, const QVariantList &args, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("LuaEnv::callFunctionWith");
    if (m_state && !lua_checkstack(m_state, int(args.size()) + 2)) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Argumentos demais na chamada de %1").arg(name);
        return false;
    }
    return callNamed(name, args.constData(), int(args.size()), nResults, errorText);
}

void LuaEnv::setInstructionLimit(qint64 instructions)
{
    CALL_STACK_SCOPE("LuaEnv::setInstructionLimit");
    m_instructionLimit = instructions > 0 ? instructions : 0;
}

qint64 LuaEnv::instructionLimit() const
{
    CALL_STACK_SCOPE("LuaEnv::instructionLimit");
    return m_instructionLimit;
}

void LuaEnv::setMemoryLimit(size_t bytes)
{
    CALL_STACK_SCOPE("LuaEnv::setMemoryLimit");
    m_memoryLimit = bytes;
}

size_t LuaEnv::memoryLimit() const
{
    CALL_STACK_SCOPE("LuaEnv::memoryLimit");
    return m_memoryLimit;
}

size_t LuaEnv::memoryUsed() const
{
    CALL_STACK_SCOPE("LuaEnv::memoryUsed");
    return m_memoryUsed + m_hostMemory;
}

// No call-stack scope: called for every text a binding takes.
bool LuaEnv::chargeHostMemory(size_t bytes)
{
    m_hostMemory += bytes;
    if (m_runDepth > 0 && m_memoryLimit > 0 && m_unrefusedDepth == 0 && m_memoryUsed + m_hostMemory > m_memoryLimit)
        m_memoryExceeded = true;
    return !isAborting();
}

// No call-stack scope: called for every text a setter takes.
bool LuaEnv::chargeReplacedHostMemory(const LuaHostChargeKey &key, size_t bytes)
{
    size_t before = 0;
    try {
        const auto [it, added] = m_replacedCharges.try_emplace(key, 0);
        before = added ? 0 : it->second;
        it->second = bytes;
        if (added)
            m_hostMemory += kReplacedKeyBytes;
    } catch (const std::bad_alloc &) {
        // Counted as a text kept besides the others.
    }
    if (bytes >= before)
        return chargeHostMemory(bytes - before);
    m_hostMemory -= std::min(m_hostMemory, before - bytes);
    return !isAborting();
}

// A table's clear scans all its buckets, as many as it ever held objects: every run would pay
// for the largest one before it. A fresh table has one bucket and allocates nothing.
void LuaEnv::forgetHostObjects()
{
    if (m_objectCharges.bucket_count() > 1)
        std::unordered_map<const void *, size_t>().swap(m_objectCharges);
    m_objectParts.clear();
    if (m_partOwners.bucket_count() > 1)
        std::unordered_map<const void *, const void *>().swap(m_partOwners);
}

// No call-stack scope: called for every object a script makes.
void LuaEnv::recordHostObject(const void *object, size_t bytes)
{
    if (!object)
        return;
    // What an earlier object at the address still counted went with it.
    releaseHostObject(object);
    try {
        m_objectCharges[object] = std::min(bytes, m_hostMemory);
    } catch (const std::bad_alloc &) {
        // Counted for the rest of the run, as before objects were recorded.
    }
}

// No call-stack scope: called for every object that goes.
void LuaEnv::releaseHostObject(const void *object)
{
    if (!object)
        return;
    releaseOwnCharge(object);
    if (m_partOwners.empty())
        return;
    // No longer a part of its owner.
    const auto key = [](const void *p) { return reinterpret_cast<std::uintptr_t>(p); };
    if (const auto it = m_partOwners.find(object); it != m_partOwners.end()) {
        m_objectParts.erase({key(it->second), key(object)});
        m_partOwners.erase(it);
    }
    // Its parts went with it, and theirs with them (owners take values of other kinds: a few
    // levels at most).
    for (auto it = m_objectParts.lower_bound({key(object), 0}); it != m_objectParts.end() && it->first.first == key(object);
         it = m_objectParts.lower_bound({key(object), 0})) {
        const void *part = reinterpret_cast<const void *>(it->first.second);
        m_objectParts.erase(it);
        if (const auto owner = m_partOwners.find(part); owner != m_partOwners.end() && owner->second == object)
            m_partOwners.erase(owner);
        releaseHostObject(part);
    }
}

// No call-stack scope: called for every value an owner takes.
void LuaEnv::adoptHostObject(const void *owner, const void *part, int slot)
{
    if (!owner || !part || owner == part)
        return;
    const auto key = [](const void *p) { return reinterpret_cast<std::uintptr_t>(p); };
    // Taken into its place: the value the owner held there it freed.
    if (slot >= 0)
        for (auto it = m_objectParts.lower_bound({key(owner), 0}); it != m_objectParts.end() && it->first.first == key(owner);
             ++it)
            if (it->second == slot && it->first.second != key(part)) {
                releaseHostObject(reinterpret_cast<const void *>(it->first.second));
                break;
            }
    // A value has one owner.
    if (const auto before = m_partOwners.find(part); before != m_partOwners.end() && before->second != owner)
        m_objectParts.erase({key(before->second), key(part)});
    try {
        m_objectParts[{key(owner), key(part)}] = slot;
        m_partOwners[part] = owner;
    } catch (const std::bad_alloc &) {
        // Counted for the rest of the run, as before parts were recorded.
        m_objectParts.erase({key(owner), key(part)});
    }
}

void LuaEnv::releaseOwnCharge(const void *object)
{
    if (const auto it = m_objectCharges.find(object); it != m_objectCharges.end()) {
        m_hostMemory -= std::min(m_hostMemory, it->second);
        m_objectCharges.erase(it);
    }
    // The texts its setters gave it.
    auto it = m_replacedCharges.lower_bound(LuaHostChargeKey{object, nullptr, 0});
    while (it != m_replacedCharges.end() && it->first.holder == object) {
        m_hostMemory -= std::min(m_hostMemory, it->second + kReplacedKeyBytes);
        it = m_replacedCharges.erase(it);
    }
}

void LuaEnv::collectBeforeCap(lua_State *L, size_t bytes)
{
    if (!L || m_runDepth == 0 || m_memoryLimit == 0 || m_unrefusedDepth > 0 || m_objectCharges.empty() || isAborting())
        return;
    if (m_memoryUsed + m_hostMemory + bytes <= m_memoryLimit)
        return;
    // Each collection walks what is alive: one per eighth of the cap charged keeps them linear.
    if (m_hostMemory < m_hostMemoryCollected + m_memoryLimit / 8)
        return;
    // A value an owner took keeps its owner's userdata alive for a cycle after its own, and its
    // owner may be another's (a legend item's style's pen): the owner's finalizer gives the
    // charges back a cycle per level later. Up to four passes, until half of the cap is free.
    for (int pass = 0; pass < 4; ++pass) {
        lua_gc(L, LUA_GCCOLLECT, 0);
        if (m_memoryUsed + m_hostMemory + bytes <= m_memoryLimit / 2)
            break;
    }
    m_hostMemoryCollected = m_hostMemory;
}

void LuaEnv::setProcessEvents(bool on)
{
    CALL_STACK_SCOPE("LuaEnv::setProcessEvents");
    m_processEvents = on;
}

bool LuaEnv::processEvents() const
{
    CALL_STACK_SCOPE("LuaEnv::processEvents");
    return m_processEvents;
}

void LuaEnv::setRunProgress(RunProgress progress, void *data)
{
    m_runProgress = progress;
    m_runProgressData = progress ? data : nullptr;
}

void LuaEnv::requestStop()
{
    CALL_STACK_SCOPE("LuaEnv::requestStop");
    if (m_runDepth > 0) {
        m_stopRequested = true;
        // At the next instruction, not after the hook's interval of slow ones.
        LuaEnvWatchdog::instance().force(this);
    }
}

void LuaEnv::setBytecodeAllowed(bool allowed)
{
    CALL_STACK_SCOPE("LuaEnv::setBytecodeAllowed");
    m_bytecodeAllowed = allowed;
}

bool LuaEnv::bytecodeAllowed() const
{
    CALL_STACK_SCOPE("LuaEnv::bytecodeAllowed");
    return m_bytecodeAllowed;
}

// No call-stack scope: called around every hand-over a binding records.
void LuaEnv::beginUnrefusedAllocations(lua_State *L)
{
    if (LuaEnv *env = fromState(L))
        ++env->m_unrefusedDepth;
}

void LuaEnv::endUnrefusedAllocations(lua_State *L)
{
    if (LuaEnv *env = fromState(L); env && env->m_unrefusedDepth > 0)
        --env->m_unrefusedDepth;
}

bool LuaEnv::isAborting() const
{
    CALL_STACK_SCOPE("LuaEnv::isAborting");
    return m_runDepth > 0 && (m_instructionsExceeded || m_memoryExceeded || m_stopRequested);
}

int LuaEnv::top() const
{
    CALL_STACK_SCOPE("LuaEnv::top");
    return m_state ? lua_gettop(m_state) : 0;
}

void LuaEnv::setTop(int index)
{
    CALL_STACK_SCOPE("LuaEnv::setTop");
    if (m_state)
        lua_settop(m_state, index);
}

LuaStackGuard::LuaStackGuard(LuaEnv *env) : m_env(env), m_top(env ? env->top() : 0)
{
    CALL_STACK_SCOPE("LuaStackGuard::LuaStackGuard");
}

LuaStackGuard::~LuaStackGuard()
{
    CALL_STACK_SCOPE("LuaStackGuard::~LuaStackGuard");
    if (m_env)
        m_env->setTop(m_top);
}

int LuaStackGuard::savedTop() const
{
    CALL_STACK_SCOPE("LuaStackGuard::savedTop");
    return m_top;
}
