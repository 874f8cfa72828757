#ifndef LUAENV_H
#define LUAENV_H

#include "luaenvExport.h"

#include <lua.hpp>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "luaRef.h"
#include "luaVariant.h"

class QFile;

class LuaEnv;

// Receives what the redirected print function prints (the text ends with "\n").
typedef void (*LuaPrintHandler)(void *userData, const QString &text);

// Shared by an environment and the values that point into it, so that they can tell when the
// state they came from is gone.
struct LUAENV_EXPORT LuaEnvLife
{
    LuaEnv *env = nullptr;
    lua_State *state = nullptr;
};

// What a setter's text is kept for: the object (holder), the setter and its other arguments
// (detail). The text a setter gives the same key again replaces the one it gave before.
struct LUAENV_EXPORT LuaHostChargeKey
{
    const void *holder = nullptr;
    const void *setter = nullptr;
    quint64 detail = 0;
    bool operator<(const LuaHostChargeKey &other) const
    {
        return std::tie(holder, setter, detail) < std::tie(other.holder, other.setter, other.detail);
    }
};

// The program's wrapper of one Lua 5.1 state. Neither copied nor moved: the state points back at it.
class LUAENV_EXPORT LuaEnv
{
public:
    // Library bits of the constructor, newState and openLibs.
    enum Library {
        LibBase = 0x001,
        LibTable = 0x002,
        LibIo = 0x004,
        LibOs = 0x008,
        LibString = 0x010,
        LibMath = 0x020,
        LibDebug = 0x040,
        LibPackage = 0x080,
        LibTr = 0x100, // tr, tr_dummy and the string argument functions; opens string too
        LibAll = 4095
    };
    // Modes of toVariant (and of every read that converts a value).
    enum ConvMode {
        PopValue = 0,   // tables and functions get a registry reference; the value is popped
        KeepValue = 1,  // stack references; the value stays on the stack
        KeepTables = 2  // tables and functions stay on the stack (stack reference); others popped
    };
    // Instructions between two lets-through of the events, and between two calls of the count
    // hook at most: while instructions are slow (a length search, a comparison of long texts, a
    // call with thousands of values) the hook comes after fewer of them, about every
    // kHookTargetNs, so that the run's clock is read in time whatever one instruction costs.
    static constexpr int kHookInterval = 5000;
    static constexpr int kMaxHookCount = 1000;
    static constexpr qint64 kHookTargetNs = 1000000;
    // A run's budget is measured as well as counted: it may take its instructions' worth of the
    // thread's CPU time at this many nanoseconds each (a plain instruction costs 4 to 10), and
    // no less than kMinRunTimeNs; its wall time (a guard: the thread waits) may be
    // kWallTimeFactor times that, room for a machine loaded six times over and more. Past
    // either it ends on the budget's message.
    static constexpr qint64 kNanosecondsPerInstruction = 50;
    static constexpr qint64 kMinRunTimeNs = 1000000000;
    static constexpr qint64 kWallTimeFactor = 10;
    // The thread CPU clock is a system call: it is read once the wall clock (cheap) has moved
    // this much since it was last read.
    static constexpr qint64 kCpuClockIntervalNs = 2000000;
    // Bytes of memory a run makes per instruction charged to its budget (a copy costs about an
    // instruction per 16 bytes; half that leaves room for the tables of large files).
    static constexpr size_t kAllocatedBytesPerInstruction = 32;
    // What a call inside a budget span costs at least: a call from C++ into a script (a sample
    // asked of a Lua-table source) is far dearer than its few instructions, and a drawing that
    // asks millions of them must end in about a second.
    static constexpr int kSpanCallCost = 1000;

    // Makes the Lua state of newState (lua_newstate unless replaced).
    typedef lua_State *(*StateFactory)(lua_Alloc allocator, void *userData);

    // Throws std::bad_alloc when no state can be created: callers that report errors use the
    // default constructor and newState instead.
    explicit LuaEnv(int libraries);
    // No state yet: call newState.
    LuaEnv();
    ~LuaEnv();
    LuaEnv(const LuaEnv &) = delete;
    LuaEnv &operator=(const LuaEnv &) = delete;

    // False, with no state, when the state cannot be created; never throws.
    bool newState(int libraries);
    // The program's text for a state that cannot be created or a run out of memory.
    static QString outOfMemoryText();
    // Replaces the maker of new states (tests make creation fail); null restores lua_newstate.
    static void setStateFactory(StateFactory factory);
    void openLibs(unsigned libraries);
    void openTrFunctions();
    void close();
    lua_State *state() const;
    bool isOpen() const;
    // The environment that owns a state (works from coroutines too); null for a foreign state.
    static LuaEnv *fromState(lua_State *L);
    // Shared with what points into the environment: empty once it is gone.
    std::weak_ptr<LuaEnvLife> life() const { return m_life; }
    // States made by newState and not yet closed, over every environment (lets tests see a leak).
    static int liveStates();
    // Called with every state just before it closes, while it still works (a component frees
    // there what its objects of the state leave behind). Set once, when a component loads.
    typedef void (*CloseHook)(lua_State *L);
    static void addCloseHook(CloseHook hook);

    // Running chunks. Each returns false with the message in *errorText (which it first empties);
    // on a failure nothing is left on the stack, on success the chunk's results are.
    bool callChunk(const QString &envName, QString *errorText);
    // Under a memory cap, a file larger than the cap is refused before it is read.
    bool doFile(const QString &path, const QString &envName, QString *errorText);
    bool doStringInEnv(const QString &code, const QString &envName, const QString &chunkName,
                       QString *errorText);
    // Runs code under chunkName in the globals.
    bool doString(const QString &code, const QString &chunkName, QString *errorText);
    bool doBuffer(const QByteArray &script, const QString &envName, const QString &chunkName,
                  QString *errorText);

    // Script folders (disk folders or resource prefixes such as ":/lua/") tried in order by
    // loadResource; every non-empty entry gets a trailing "/".
    void setSearchPaths(const QStringList &paths);
    void setScriptFolders(const QStringList &folders);
    QStringList searchPaths() const;
    // Reads a script by relative name; names with "..", absolute paths or backslashes are refused.
    bool loadResource(const QString &name, QByteArray *contents, QString *errorText);
    bool doResourceScript(const QString &name, const QString &envName, QString *errorText);
    // Replaces the global dofile by one that reads scripts through loadResource.
    void installResourceDofile();

    // Globals.
    void setGlobal(const char *name, const QVariant &value);
    void setGlobal(const QString &name, const QVariant &value);
    QVariant getGlobal(const char *name, int mode = PopValue);
    QVariant global(const QString &name, int mode = PopValue);
    void registerFunctions(const luaL_Reg *functions, const char *tableName);
    void setGlobalFunction(const char *name, lua_CFunction function, void *upvalue = nullptr);
    void redirectPrint(LuaPrintHandler handler, void *userData, const QString &globalName);
    LuaPrintHandler printHandler() const;
    void *printUserData() const;
    // "name" sets the global to nil; "table.field" sets the field of that global table to nil.
    void clearNames(const QStringList &names);

    // Conversions between QVariant and the Lua stack.
    void pushVariant(const QVariant &value);
    QVariant toVariant(int mode);
    void toVariant(QVariant *result, int mode);

    // Calls of global functions by name (dots are part of the name); results stay on the stack.
    bool callFunction0(const QString &name, int nResults, QString *errorText);
    bool callFunction1(const QString &name, const QVariant &a1, int nResults, QString *errorText);
    bool callFunction(const QString &name, const QVariant &a1, const QVariant &a2, int nResults,
                      QString *errorText);
    bool callGlobalFunction(const QString &name, const QVariant &a1, const QVariant &a2,
                            const QVariant &a3, int nResults, QString *errorText);
    bool callFunction5(const QString &name, const QVariant &a1, const QVariant &a2,
                       const QVariant &a3, const QVariant &a4, const QVariant &a5, int nResults,
                       QString *errorText);
    bool callFunction6(const QString &name, const QVariant &a1, const QVariant &a2,
                       const QVariant &a3, const QVariant &a4, const QVariant &a5,
                       const QVariant &a6, int nResults, QString *errorText);
    bool callFunctionWith(const QString &name, const QVariantList &args, int nResults,
                          QString *errorText);

    // Limits of a run (a top-level chunk or protected call). 0 means no limit.
    void setInstructionLimit(qint64 instructions);
    qint64 instructionLimit() const;
    // The thread CPU time (ns) a run under the instruction limit may take; 0 without a limit.
    qint64 runTimeLimitNs() const;
    // A time for runs under the instruction limit in place of their instructions' worth (0: their
    // worth): a test's own state ends its loops of slow instructions on a fraction of a second.
    void setRunTimeLimitNs(qint64 ns) { m_runTimeLimitNs = ns > 0 ? ns : 0; }
    // CPU and wall time (ns) the current run (or the budget span it belongs to) has spent, as
    // last measured by the count hook or at the end of the run.
    qint64 runCpuTimeNs() const { return m_cpuSpent; }
    qint64 runWallTimeNs() const { return m_wallSpent; }
    void setMemoryLimit(size_t bytes);
    size_t memoryLimit() const;
    // Lua's memory and what C++ keeps on the script's behalf (chargeHostMemory).
    size_t memoryUsed() const;
    // Bytes a binding copied or made for the script (a text it keeps, an object made with new)
    // count against the memory cap with Lua's own for the rest of the run (or budget span): C++
    // does not say when it lets them go. False when they pass the cap during a run: the run is
    // then ending on the cap's message (at the next allocation or hook, or by raiseAbort).
    bool chargeHostMemory(size_t bytes);
    // The same for a text C++ keeps in place of the one the same key had: only the difference
    // counts (30,000 units given to one axis hold one unit), and each new key kReplacedKeyBytes.
    bool chargeReplacedHostMemory(const LuaHostChargeKey &key, size_t bytes);
    static constexpr size_t kReplacedKeyBytes = 64;
    size_t hostMemoryUsed() const { return m_hostMemory; }
    // What an object a binding made for the script was charged (its size, what it keeps, the
    // texts its constructor took) counts until releaseHostObject: its end (Lua's collector, the
    // script's delete, its owner's removal) gives that back with what its setters' texts count,
    // so that the cap counts what is alive. A new object at the address of a recorded one takes
    // its place: the old one went unseen.
    void recordHostObject(const void *object, size_t bytes);
    void releaseHostObject(const void *object);
    // A value the script made that an owner took (a style's pen, a scale's gradient): what it
    // counts goes back with the owner's, and the owner's end gives back its parts' too. slot >= 0:
    // the owner's one place for such a value, where the value it held before (which it freed on
    // taking this one) gives its charge back; -1: one of many.
    void adoptHostObject(const void *owner, const void *part, int slot);
    size_t hostObjectsRecorded() const { return m_objectCharges.size(); }
    size_t hostObjectParts() const { return m_partOwners.size(); }
    // The slots of that record, all of which resetting it at the next run's start scans.
    size_t hostObjectSlots() const { return m_objectCharges.bucket_count(); }
    // Called before a charge of bytes that would pass the cap: the objects Lua has not collected
    // yet still count, so the collector runs first, up to four full passes (again only once the
    // charges grew by an eighth of the cap since).
    void collectBeforeCap(lua_State *L, size_t bytes);
    // When on, the count hook lets Qt process pending non-input events (keeps a GUI alive).
    void setProcessEvents(bool on);
    bool processEvents() const;
    // Called from the count hook as often as the events are let through (whether or not they
    // are), its time not the script's: a host's progress box and its Cancel (requestStop). The
    // hook throttles itself; null removes it.
    typedef void (*RunProgress)(void *data);
    void setRunProgress(RunProgress progress, void *data);
    RunProgress runProgress() const { return m_runProgress; }
    void *runProgressData() const { return m_runProgressData; }
    // Instructions the current run (or budget span) has counted so far.
    qint64 instructionsCounted() const { return m_instructionCount; }
    // Stops the running script at the next hook call (e.g. from a Stop button).
    void requestStop();
    // Lua 5.1 names a file ("@path") in its messages by the path's last characters after "..."
    // once it is long (LUA_IDSIZE, the lexer's 80): the environment's messages give the whole
    // path of each file loaded through it again. A loader of its own (luaL_loadbuffer elsewhere)
    // goes through loadBuffer, or notes its name, for that.
    static int loadBuffer(lua_State *L, const char *code, size_t size, const char *chunkName);
    static void noteChunkName(lua_State *L, const QByteArray &chunkName);
    // The message (UTF-8, Lua's) with the shortened names of the noted files written whole,
    // those of chunkName first (the chunk the message is about, when known).
    QString messageText(const QByteArray &message, const QByteArray &chunkName = QByteArray()) const;
    // The names Lua shows for a chunk name, when they are not the name itself.
    static QByteArrayList shortenedChunkNames(const QByteArray &chunkName);
    // Precompiled chunks are refused unless allowed (Lua 5.1 does not verify bytecode).
    void setBytecodeAllowed(bool allowed);
    bool bytecodeAllowed() const;
    // True while a limit or a stop request is ending the current run.
    bool isAborting() const;
    // Between the two calls (they nest) no cap or budget refuses the state an allocation (it is
    // counted all the same): the few a binding makes to record that an object changed hands,
    // which a refusal would leave half recorded. Not a scope object: a Lua error leaves C frames
    // by longjmp, so the caller lets none come between; a run's start and end close the span.
    static void beginUnrefusedAllocations(lua_State *L);
    static void endUnrefusedAllocations(lua_State *L);
    // Counts work a native function does for the script as that many instructions (the count
    // hook never fires inside one C call), with what the hook does between them; false when the
    // run must end, which the caller does with raiseAbort once it holds nothing to destroy.
    bool spendInstructions(qint64 instructions);
    // True while a run is going under an instruction budget (spendInstructions counts then).
    bool countsInstructions() const { return m_runDepth > 0 && m_instructionLimit > 0; }
    // Raises the error that ends an aborting run (never returns).
    static int raiseAbort(lua_State *L);
    // While a budget span is open (process-wide, spans nest), the instruction count of a state's
    // runs goes on from its earlier runs in the span instead of starting at zero: the many short
    // calls of one drawing (a script asked for every sample) share one budget.
    class LUAENV_EXPORT BudgetSpan
    {
    public:
        BudgetSpan();
        ~BudgetSpan();
        BudgetSpan(const BudgetSpan &) = delete;
        BudgetSpan &operator=(const BudgetSpan &) = delete;
    };

    int top() const;
    void setTop(int index);

private:
    friend class LuaRef;
    friend class LuaEnvWatchdog;
    friend class LuaLightUserdata;
    friend bool luaProtectedCall(LuaEnv *env, int nArgs, int nResults, QString *errorText);
    bool loadChecked(const QByteArray &code, const QByteArray &chunkName, QString *errorText);
    // The file's bytes, refused with a message when they exceed the memory cap.
    bool readCapped(QFile *file, QByteArray *code, QString *errorText) const;
    bool runProtected(int nArgs, int nResults, QString *errorText);
    QString abortMessage() const;
    bool callNamed(const QString &name, const QVariant *args, int nArgs, int nResults,
                   QString *errorText);
    // Allocator of the state (counts and caps memory) and the count hook (budget, stop, events).
    static void *allocate(void *ud, void *ptr, size_t osize, size_t nsize);
    static void countHook(lua_State *L, lua_Debug *ar);
    // Adds the time since the marks to the run's and ends the run past its time; the CPU clock
    // is read when `readCpu` or kCpuClockIntervalNs after its last read. Returns the wall time.
    qint64 measureRunTime(bool readCpu);
    void markRunClocks();

    lua_State *m_state = nullptr;
    LuaPrintHandler m_printHandler = nullptr;
    void *m_printUserData = nullptr;
    QStringList m_searchPaths;
    std::shared_ptr<LuaEnvLife> m_life;

    // Empties m_objectCharges and the parts at no cost of what they held before.
    void forgetHostObjects();
    // Gives back what object's own record and its setters' texts count.
    void releaseOwnCharge(const void *object);

    size_t m_memoryUsed = 0;
    size_t m_hostMemory = 0;
    // What each setter's text counts for now (cleared with m_hostMemory).
    std::map<LuaHostChargeKey, size_t> m_replacedCharges;
    // What each recorded object counts for now, and the host memory at the last collection
    // collectBeforeCap ran (both cleared with m_hostMemory).
    std::unordered_map<const void *, size_t> m_objectCharges;
    // The values owners took: (owner, part) -> the owner's place for it (adoptHostObject), and
    // each part's owner.
    std::map<std::pair<std::uintptr_t, std::uintptr_t>, int> m_objectParts;
    std::unordered_map<const void *, const void *> m_partOwners;
    size_t m_hostMemoryCollected = 0;
    size_t m_memoryLimit = 0;
    bool m_memoryExceeded = false;
    qint64 m_instructionLimit = 0;
    qint64 m_runTimeLimitNs = 0;
    qint64 m_instructionCount = 0;
    bool m_instructionsExceeded = false;
    // The run's time, not its count, ended it (with m_instructionsExceeded).
    bool m_timeExceeded = false;
    // The budget span the count belongs to (0: none).
    quint64 m_budgetSpan = 0;
    bool m_processEvents = false;
    RunProgress m_runProgress = nullptr;
    void *m_runProgressData = nullptr;
    // Instructions spent since the events were last let through.
    qint64 m_sinceEvents = 0;
    // Set by a Stop button, or by another thread that watches the run.
    std::atomic<bool> m_stopRequested{false};
    // The run's measured time (ns) and the clock readings it goes on from.
    qint64 m_cpuSpent = 0;
    qint64 m_wallSpent = 0;
    qint64 m_cpuMark = 0;
    qint64 m_wallMark = 0;
    qint64 m_cpuReadAt = 0;
    // Time since the last CPU reading spent on the events, not on the script.
    qint64 m_cpuExcluded = 0;
    // For the watchdog that ends a run on time (another thread): the events' time since the run
    // began, and whether it made the hook come at the next instruction.
    std::atomic<qint64> m_watchExcluded{0};
    std::atomic<bool> m_watchForced{false};
    bool m_bytecodeAllowed = false;
    // Shortened name -> the whole path, for the long file names loaded; empty where two paths
    // end alike (the message keeps Lua's text then).
    std::map<QByteArray, QByteArray> m_shortenedChunkNames;
    int m_runDepth = 0;
    int m_unrefusedDepth = 0;
};

// Restores the stack top of an environment when the scope ends.
class LUAENV_EXPORT LuaStackGuard
{
public:
    explicit LuaStackGuard(LuaEnv *env);
    ~LuaStackGuard();
    LuaStackGuard(const LuaStackGuard &) = delete;
    LuaStackGuard &operator=(const LuaStackGuard &) = delete;
    int savedTop() const;

private:
    LuaEnv *m_env;
    int m_top;
};

#endif
