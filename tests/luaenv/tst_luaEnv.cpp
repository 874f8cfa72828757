/*
 * Exercises the Lua environment class from outside: making and closing states, running text, files
 * and resource scripts, calling functions, and ending runs that pass an instruction, memory or
 * user limit. Qt Test calls the private slots in declaration order, and a slot with a "_data"
 * partner runs once for each row that the partner adds. The tests make their own environments, so
 * Lua globals set by one are not seen by the next; what does outlive a test is the file-scope
 * state, namely the native call counter, the state factory and the flag that refuses allocations.
 * Small C functions are registered as Lua globals so that a script can act on the host during a
 * run. Many error texts are compared whole, so rewording a message means changing it here too.
 */
#include <QTest>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "luaEnv.h"
#include "luaSandbox.h"
#include "vectorState.h"

#include <new>
#include <vector>

namespace {

// The macro has to expand to a string literal, because it is joined to the folder name by literal
// concatenation at compile time.
const QString dataDir = QStringLiteral(ZORNA_TEST_DATA "/luaenv");
const QString scriptDir = QStringLiteral(ZORNA_TEST_DATA "/luaenv/scripts");

// True when the global (or "table.field") exists in the state.
bool hasName(LuaEnv &env, const QString &name)
{
    // Lookups leave their values on the stack: "string.format" pushes the string table and then
    // the function. The guard drops them on both return paths, which is why libraryMasks() can
    // expect a top of 0 after a whole series of calls.
    LuaStackGuard guard(&env);
    lua_State *L = env.state();
    const QStringList parts = name.split(QLatin1Char('.'));
    lua_getglobal(L, parts.at(0).toUtf8().constData());
    for (int i = 1; i < parts.size(); ++i) {
        // Indexing nil raises a Lua error, and outside a protected call that ends in Lua's panic
        // function and the end of the program. A missing parent table therefore has to answer
        // false before the field is read.
        if (!lua_istable(L, -1))
            return false;
        lua_getfield(L, -1, parts.at(i).toUtf8().constData());
    }
    return !lua_isnil(L, -1);
}

// Runs code that returns one value and gives it as a variant (or the error text).
QVariant evaluate(LuaEnv &env, const QString &code, QString *errorText = nullptr)
{
    LuaStackGuard guard(&env);
    QString error;
    // Results are found relative to this top rather than at slot 1, so the helper also works when
    // the caller already has values on the stack.
    const int top = env.top();
    if (!env.doString(code, QStringLiteral("test"), &error)) {
        // On success errorText is left as it was, so a caller that tests it must pass an empty
        // string. The invalid variant alone does not tell a failed chunk from one that returned
        // nothing.
        if (errorText)
            *errorText = error;
        return QVariant();
    }
    if (env.top() == top)
        return QVariant();
    // Cuts several results down to the first. Starting from a top of 0, a chunk that returns two
    // values leaves the top at 2; setting it to 1 leaves the first value on top for toVariant() to
    // take.
    lua_settop(env.state(), top + 1);
    return env.toVariant(LuaEnv::PopValue);
}

// Collects what a redirected print sends. The handler is a plain function pointer, so the object
// travels as the untyped user pointer and is cast back; it must stay alive for as long as scripts
// can call the redirected name.
struct PrintSink
{
    QStringList texts;
    static void handler(void *userData, const QString &text) { static_cast<PrintSink *>(userData)->texts << text; }
};

// grow(n): a table of n array slots; record(n) makes it as a binding records a hand-over (no cap
// refuses it); openSpan() starts such a span and leaves it open.
int growTable(lua_State *L)
{
    // The array part is sized in one go, so a large n becomes one large request to the allocator.
    // That lets a test cross a limit with a script of very few instructions.
    lua_createtable(L, int(luaL_checknumber(L, 1)), 0);
    return 1;
}

int recordTable(lua_State *L)
{
    // The request is the same as in growTable(), so a difference in outcome between the two comes
    // from the span alone. Begin and end enclose just the creation of the table.
    LuaEnv::beginUnrefusedAllocations(L);
    lua_createtable(L, int(luaL_checknumber(L, 1)), 0);
    LuaEnv::endUnrefusedAllocations(L);
    return 1;
}

int openSpan(lua_State *L)
{
    // There is deliberately no matching end call here: the test that uses it checks that the span
    // lasts for the rest of the run and is gone in the next one.
    LuaEnv::beginUnrefusedAllocations(L);
    return 0;
}

int stopFromScript(lua_State *L)
{
    // The environment is found from the raw state, so the function can be registered without an
    // upvalue. It returns normally to the script; the run is ended afterwards, while the script
    // goes on looping.
    LuaEnv::fromState(L)->requestStop();
    return 0;
}

// Shared by the whole program, so a test that compares counts sets it to 0 first. Its address also
// serves as the pointer that upvalueReader() expects to find.
int nativeCounter = 0;
int nativeCount(lua_State *L)
{
    ++nativeCounter;
    lua_pushnumber(L, nativeCounter);
    return 1;
}

int upvalueReader(lua_State *L)
{
    // The pointer given at registration arrives as the function's first upvalue. Comparing
    // addresses shows that the very same pointer came through, not just some userdata.
    lua_pushboolean(L, lua_touserdata(L, lua_upvalueindex(1)) == &nativeCounter);
    return 1;
}

// Puts the AVX upper halves in use, as some Qt calls do, and reports them.
int dirtyUpperHalves(lua_State *)
{
#if defined(__x86_64__)
    // Comparing a register with itself for equality sets all its bits, so the upper half of ymm0
    // is certain to be non-zero. The clobber list tells the compiler that the register has
    // changed. On other processors the function does nothing.
    __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#endif
    return 0;
}
int upperHalvesInUse(lua_State *L)
{
    // Passes the number on unchanged: the test reads below zero as "not reported", 0 as clear and
    // 1 as in use.
    lua_pushnumber(L, upperVectorStateInUse());
    return 1;
}

// Stands in for lua_newstate, which returns null when it cannot get memory for a state. Ignoring
// the allocator means that nothing has been allocated that would need freeing.
lua_State *noState(lua_Alloc, void *)
{
    return nullptr;
}

// A state whose allocations pass through the environment's allocator until refused.
lua_Alloc forwardedAllocator = nullptr;
bool refuseGrowth = false;
void *refusingAllocate(void *ud, void *ptr, size_t osize, size_t nsize)
{
    // Refuses growth and nothing else. A new block (old size 0) or a larger one fails, while frees
    // (new size 0) and shrinking pass through, because Lua relies on those to succeed, also while
    // it cleans up after the failure.
    if (refuseGrowth && nsize > osize)
        return nullptr;
    return forwardedAllocator(ud, ptr, osize, nsize);
}
lua_State *refusingState(lua_Alloc allocator, void *userData)
{
    // Has to be set before lua_newstate, which calls the allocator at once to make the state. The
    // user data is handed on unchanged, so the environment's own allocator still receives the
    // pointer it asked for.
    forwardedAllocator = allocator;
    return lua_newstate(refusingAllocate, userData);
}

// Puts lua_newstate back whatever way a test ends.
struct StateFactoryScope
{
    // The factory is a static setting that affects environments made anywhere in the program.
    // Declare the scope before the environment in a test: locals are destroyed in reverse order,
    // so the environment then closes before the factory is put back.
    explicit StateFactoryScope(LuaEnv::StateFactory factory) { LuaEnv::setStateFactory(factory); }
    ~StateFactoryScope()
    {
        LuaEnv::setStateFactory(nullptr);
        // A test that fails leaves its function early, possibly with the flag still set. Clearing
        // it here keeps the refusal from reaching later tests.
        refuseGrowth = false;
    }
};

} // namespace

// A new test has to be a private slot to be found, and its data function must have the same name
// with "_data" added. QVERIFY and QCOMPARE return from the slot when they fail, so clean-up
// belongs in destructors and not in a last statement.
class TstLuaEnv : public QObject
{
    Q_OBJECT

private slots:
    void libraryMasks_data();
    void libraryMasks();
    void twoStepCreation();
    void stateCreationFails_data();
    void stateCreationFails();
    void runOutOfMemoryReported_data();
    void runOutOfMemoryReported();

    void doStringErrors_data();
    void doStringErrors();
    void doStringLeavesResults();
    void doFile_data();
    void doFile();
    void longPathsNamedWhole_data();
    void longPathsNamedWhole();
    void fileOverTheMemoryCapRefused_data();
    void fileOverTheMemoryCapRefused();
    void endlessDeviceRefusedAtTheCap();
    void environmentTables();

    void stringExtensions_data();
    void stringExtensions();
    void trFunctions();

    void printRedirect();
    void clearNames();
    void searchPaths();

    void resourceScripts();
    void resourceDofileMissing();
    void resourceNamesRefused_data();
    void resourceNamesRefused();
    void resourceLinkOutOfFolderRefused();
    void builtInResource();

    void globalsAndFunctions();
    void callFunctions();
    void stackBalance();
    void stackGuardUnwinds();

    void bytecodeRefused();
    void protectedCallsInScripts_data();
    void protectedCallsInScripts();
    void instructionBudget_data();
    void instructionBudget();
    void memoryCap_data();
    void memoryCap();
    void hostObjectsForgottenPerRun();
    void stopRequest();
    void unrefusedAllocations_data();
    void unrefusedAllocations();
    void eventProcessing();
    void scriptsRunWithUpperHalvesClear();
    void closedEnvironment();
};

void TstLuaEnv::libraryMasks_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The names that come with bit 0x100. Rows with that bit expect them present, and the row for
    // 17, which has the string library without the bit, expects them absent.
    const QStringList trNames = {"tr", "tr_dummy", "string.arg", "string.int", "string.num", "string.str", "string.strs"};
    // 257 is 0x101 and lacks the bit 0x10 that the row for 17 has, yet string.format is expected:
    // the string library must be loaded for the tr functions, since most of them are fields of its
    // table.
    QTest::newRow("257 base+string+tr") << 257 << (QStringList{"print", "pcall", "string", "string.format"} + trNames)
                                        << QStringList{"table", "io", "os", "math", "debug", "package", "require"};
    QTest::newRow("17 base+string") << 17 << QStringList{"print", "string.format", "loadstring"}
                                    << (QStringList{"table", "io", "os", "math", "debug", "package"} + trNames);
    QTest::newRow("0x133") << 0x133 << (QStringList{"print", "table.insert", "string", "math.floor"} + trNames)
                           << QStringList{"io", "os", "debug", "package", "require"};
    QTest::newRow("4095 all") << 4095
                              << (QStringList{"print", "table", "io.open", "os.execute", "string", "math", "debug",
                                              "package", "require", "coroutine"}
                                  + trNames)
                              << QStringList();
    QTest::newRow("0x100 forces string") << 0x100 << (QStringList{"string.format"} + trNames)
                                         << QStringList{"print", "table", "math"};
    QTest::newRow("0 nothing") << 0 << QStringList() << QStringList{"print", "string", "table", "tr"};
    // 0x13b is 0x133 plus 0x08, and os is what it gains over that row; io and debug must stay out,
    // so the bits are checked as independent of each other.
    QTest::newRow("0x13b with os") << 0x13b << QStringList{"os.time", "table", "tr"} << QStringList{"io", "debug"};
}

void TstLuaEnv::libraryMasks()
{
    QFETCH(int, mask);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    LuaEnv env(mask);
    QVERIFY(env.isOpen());
    for (const QString &name : present)
        QVERIFY2(hasName(env, name), qPrintable(name));
    for (const QString &name : absent)
        QVERIFY2(!hasName(env, name), qPrintable(name));
    // Opening libraries and looking up names must leave nothing behind, since later calls count
    // their results from the top.
    QCOMPARE(env.top(), 0);
}

void TstLuaEnv::twoStepCreation()
{
    // The count covers the whole program, so the test compares with the value at the start instead
    // of with 0.
    const int live = LuaEnv::liveStates();
    {
        LuaEnv env;
        QVERIFY(!env.isOpen());
        QCOMPARE(LuaEnv::liveStates(), live);
        QString error;
        // Running code without a state must fail with a message rather than reach Lua with a null
        // pointer.
        QVERIFY(!env.doString(QStringLiteral("return 1"), QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(env.newState(1));
        // Still live + 1 after the second call: had the first state been leaked, the count would
        // be live + 2.
        QCOMPARE(LuaEnv::liveStates(), live + 1);
        // A new state replaces the open one.
        QVERIFY(env.newState(1));
        QCOMPARE(LuaEnv::liveStates(), live + 1);
        QVERIFY(env.doString(QStringLiteral("x = 1"), QString(), &error));
        env.close();
        QVERIFY(!env.isOpen());
        QCOMPARE(env.top(), 0);
        // Closing twice has to be harmless and must not lower the count a second time.
        env.close();
        QCOMPARE(LuaEnv::liveStates(), live);
        // Leaves a state open on purpose, so that the end of the block tests the destructor.
        QVERIFY(env.newState(1));
    }
    // The destructor closes what is still open.
    QCOMPARE(LuaEnv::liveStates(), live);
}

void TstLuaEnv::doStringErrors_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // Lua puts the chunk name and line in front of the message. The runtime row places its error
    // on the second line to show that the line is counted and not fixed at 1.
    QTest::newRow("syntax") << "x = = 1" << "[string \"chunk\"]:1: unexpected symbol near '='";
    QTest::newRow("runtime") << "local a = 1\nerror('boom')" << "[string \"chunk\"]:2: boom";
    // Level 0 tells Lua's error() to add no position, so the text must come back exactly as it was
    // thrown.
    QTest::newRow("error without position") << "error('plain', 0)" << "plain";
    QTest::newRow("number error value") << "error(42, 0)" << "42";
    // A value that is no text is told by its type; its own __tostring is not run.
    const QString noText = QStringLiteral("O script terminou com um erro sem texto (um valor %1).");
    QTest::newRow("table error value") << "error({})" << noText.arg(QStringLiteral("table"));
    QTest::newRow("table error value with __tostring")
        << "error(setmetatable({}, {__tostring = function() while true do end end}))" << noText.arg(QStringLiteral("table"));
    QTest::newRow("nil error value") << "error()" << noText.arg(QStringLiteral("nil"));
    QTest::newRow("boolean error value") << "error(false)" << noText.arg(QStringLiteral("boolean false"));
    QTest::newRow("function error value") << "error(print)" << noText.arg(QStringLiteral("function"));
    QTest::newRow("userdata error value") << "error(newproxy())" << noText.arg(QStringLiteral("userdata"));
    QTest::newRow("call nil") << "undefinedFunction()"
                              << "[string \"chunk\"]:1: attempt to call global 'undefinedFunction' (a nil value)";
}

void TstLuaEnv::doStringErrors()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    LuaEnv env(0x133);
    lua_pushinteger(env.state(), 99); // something of the caller's on the stack
    // The old text must be replaced by the failure and not added to.
    QString error = QStringLiteral("stale");
    QVERIFY(!env.doString(code, QStringLiteral("chunk"), &error));
    QCOMPARE(error, message);
    // The top must return to the caller's 1, not to 0: a failing run may remove what it pushed
    // itself but not the value 99 beneath it.
    QCOMPARE(env.top(), 1);
    QCOMPARE(lua_tointeger(env.state(), 1), lua_Integer(99));
    // A success after a failure empties the error text.
    QVERIFY(env.doString(QStringLiteral("y = 2"), QStringLiteral("chunk"), &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!env.doString(code, QStringLiteral("chunk"), nullptr)); // no error text wanted
    QCOMPARE(env.top(), 1);
}

void TstLuaEnv::doStringLeavesResults()
{
    LuaEnv env(1);
    QString error;
    QVERIFY(env.doString(QStringLiteral("return 1, 'two', nil"), QString(), &error));
    // The trailing nil counts as a result, so the top is 3 and not 2. Callers can therefore tell a
    // returned nil from nothing returned.
    QCOMPARE(env.top(), 3);
    QCOMPARE(lua_tonumber(env.state(), 1), 1.0);
    QCOMPARE(QString::fromUtf8(lua_tostring(env.state(), 2)), QStringLiteral("two"));
    QVERIFY(lua_isnil(env.state(), 3));
    // A chunk without results adds nothing and does not clear the three values of the run before.
    // Results pile up until the caller removes them.
    QVERIFY(env.doStringInEnv(QStringLiteral("return"), QString(), QString(), &error));
    QCOMPARE(env.top(), 3);
}

void TstLuaEnv::doFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("wantError");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected"); // first result, or the error text

    QTest::newRow("results") << scriptDir + "/ok.lua" << false << true << "1";
    QTest::newRow("syntax error names the file") << scriptDir + "/syntax.lua" << false << false
                                                 << scriptDir + "/syntax.lua:1: unexpected symbol near '='";
    QTest::newRow("runtime error line") << dataDir + "/runtimeError.lua" << false << false
                                        << dataDir + "/runtimeError.lua:3: on line three";
    QTest::newRow("shebang skipped") << dataDir + "/shebang.lua" << false << true << "7";
    QTest::newRow("shebang keeps line numbers") << dataDir + "/shebang.lua" << true << false
                                                << dataDir + "/shebang.lua:2: line two";
    QTest::newRow("missing file") << dataDir + "/nothing.lua" << false << false
                                  << "cannot open " + dataDir + "/nothing.lua: No such file or directory";
}

void TstLuaEnv::doFile()
{
    QFETCH(QString, file);
    QFETCH(bool, wantError);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    // A file's text is compiled once per program: a second state loads that copy, with the
    // same results and the same lines in its messages.
    for (int load = 0; load < 2; ++load) {
        LuaEnv env(1);
        // The global is set before the file runs, because shebang.lua has one row where it returns
        // a value and one where it fails, with the same text on disk for both.
        env.setGlobal("wantError", wantError);
        const int top = env.top();
        QString error;
        QCOMPARE(env.doFile(file, QString(), &error), ok);
        if (ok) {
            QVERIFY(error.isEmpty());
            QVERIFY(env.top() > top);
            // lua_tostring also turns a number into text, so one column of strings can hold both
            // the numeric results and the messages.
            QCOMPARE(QString::fromUtf8(lua_tostring(env.state(), top + 1)), expected);
        } else {
            // The whole path, however deep the checkout is (Lua's own text keeps its last characters).
            QCOMPARE(error, expected);
            QCOMPARE(env.top(), top);
        }
    }
}

void TstLuaEnv::longPathsNamedWhole_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("expected"); // after the path
    QTest::newRow("syntax error") << QByteArray("x = {\n") << QStringLiteral(":2: unexpected symbol near '<eof>'");
    QTest::newRow("run-time error") << QByteArray("local t = nil\nreturn t.x\n")
                                    << QStringLiteral(":2: attempt to index local 't' (a nil value)");
    QTest::newRow("error()") << QByteArray("\nerror('here')") << QStringLiteral(":2: here");
    // The error of a function the file made, raised in a later run.
    QTest::newRow("later call") << QByteArray("function later()\n  error('later')\nend\n")
                                << QStringLiteral(":2: later");
}

// Each of a file's messages names it by its whole path, past Lua's 60 and 80 characters, in a
// folder whose name ends as another's.
void TstLuaEnv::longPathsNamedWhole()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The ending shared by both paths is 76 bytes in UTF-8, with "ã" taking two. That is longer
    // than the 60 characters Lua keeps at run time, so "/one" and "/two" are both cut off and
    // Lua's own names for the files are the same.
    const QString tail = QStringLiteral("/a-folder-of-a-checkout-deep-enough-for-lua/tests/data/scripts/ã");
    for (const QString &folder : {QStringLiteral("/one"), QStringLiteral("/two")})
        QVERIFY(QDir().mkpath(dir.path() + folder + tail));
    const QString path = dir.path() + QStringLiteral("/one") + tail + QStringLiteral("/script.lua");
    const QString other = dir.path() + QStringLiteral("/two") + tail + QStringLiteral("/script.lua");
    // Guards the test itself: a path that fitted into Lua's buffers would be named whole without
    // any work by the environment.
    QVERIFY(path.toUtf8().size() > 80);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(code);
    file.close();
    QVERIFY(QFile::copy(path, other));
    LuaEnv env(LuaEnv::LibBase);
    QString error;
    // In the "later" row loading succeeds and the error comes from the call; in the other rows
    // doFile() itself fails. The flag is therefore also the expected result of doFile().
    const bool later = code.startsWith("function later");
    QCOMPARE(env.doFile(path, QString(), &error), later);
    if (later)
        QVERIFY(!env.callFunction0(QStringLiteral("later"), 0, &error));
    QCOMPARE(error, path + expected);

    // A second file whose path ends as the first's: a syntax error names the file just loaded;
    // the run-time error of either, which Lua names alike, keeps Lua's text.
    if (!later)
        return;
    QVERIFY(env.doFile(other, QString(), &error));
    QVERIFY(!env.callFunction0(QStringLiteral("later"), 0, &error));
    // Two loaded files now match the shortened name, so it cannot be turned back into one path.
    // The text must stay in Lua's form, beginning with "...", rather than name the wrong file.
    QVERIFY2(error.startsWith(QLatin1String("...")) && error.endsWith(expected), qPrintable(error));
    // Opening for writing empties the file, so the same path now holds different text. The load
    // must see the new text and not a compiled copy of the old one.
    QFile broken(other);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("x = {\n");
    broken.close();
    QVERIFY(!env.doFile(other, QString(), &error));
    QCOMPARE(error, other + QStringLiteral(":2: unexpected symbol near '<eof>'"));
}

void TstLuaEnv::environmentTables()
{
    LuaEnv env(1);
    QString error;
    // The first run finds no counter and stores 1, the second reads 1 and stores 2. That works
    // only if both runs share the table E. Reading print through the same table tests the fallback
    // to the globals.
    const QString code = QStringLiteral("counter = (counter or 0) + 1; seen = print ~= nil; return counter");
    QVERIFY(env.doStringInEnv(code, QStringLiteral("E"), QStringLiteral("c"), &error));
    QVERIFY(env.doStringInEnv(code, QStringLiteral("E"), QStringLiteral("c"), &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 2.0);
    env.setTop(0);
    // The names live in the table E; reads fall back to the globals.
    QVERIFY(!env.getGlobal("counter").isValid());
    const LuaRef e = luaVariantToRef(env.getGlobal("E"));
    QCOMPARE(e.getField("counter").toDouble(), 2.0);
    QCOMPARE(e.getField("seen").toBool(), true);
    // No environment name: the chunk assigns globals.
    QVERIFY(env.doString(code, QString(), &error));
    // The global starts from nothing and becomes 1. A 3 here would mean that the chunk had gone on
    // with the counter kept in E.
    QCOMPARE(env.getGlobal("counter").toDouble(), 1.0);
    // A global of that name that is no table is replaced by a table.
    env.setGlobal("F", 3);
    QVERIFY(env.doStringInEnv(QStringLiteral("z = 1"), QStringLiteral("F"), QString(), &error));
    QVERIFY(luaVariantIsTable(env.getGlobal("F")));
    // The one value left is the counter returned by the plain doString() after setTop(0); the
    // chunk "z = 1" returned nothing.
    QCOMPARE(env.top(), 1);
}

void TstLuaEnv::stringExtensions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // The lowest number present is replaced, wherever it stands in the text: %1 becomes 'a' and %2
    // stays. In the next row %2 is the lowest one left and takes the second value.
    QTest::newRow("lowest placeholder first") << "return ('%2 %1'):arg('%s', 'a')" << "%2 a";
    QTest::newRow("then the next") << "return ('%2 %1'):arg('%s', 'a'):arg('%d', 3)" << "3 a";
    QTest::newRow("%1 is not %10") << "return ('%10 %1'):arg('%s', 'x')" << "%10 x";
    QTest::newRow("only the first occurrence") << "return ('%1-%1'):arg('%s', 'x')" << "x-%1";
    QTest::newRow("replacement with percent") << "return ('%1'):arg('%s', '100%')" << "100%";
    QTest::newRow("num precision") << "return ('v=%1'):num(3.14159, nil, 2)" << "v=3.14";
    // The formatted text "2.500e+00" has nine characters, one more than the width of 8, so no
    // padding is added and nothing is cut.
    QTest::newRow("num width and format") << "return ('[%1]'):num(2.5, 8, 3, 'e')" << "[2.500e+00]";
    // A width of 3 puts two spaces in front of the single digit: short values are padded on the
    // left.
    QTest::newRow("int width") << "return ('[%1]'):int(7, 3)" << "[  7]";
    QTest::newRow("int plain") << "return ('%1 poços'):int(12)" << "12 poços";
    QTest::newRow("str width") << "return ('[%1]'):str('ab', 4)" << "[  ab]";
    // Values go to placeholders by number and not by position: %1 is a, %2 is b and %3 is c, so
    // '%3/%1/%2' reads c/a/b.
    QTest::newRow("strs") << "return ('%3/%1/%2'):strs('a', 'b', 'c')" << "c/a/b";
    // Lua's own gsub returns a count as a second value. Here a single value must come back, or the
    // count would slip in as an extra argument when the call ends an argument list.
    QTest::newRow("one value only") << "return select('#', ('%1'):arg('%s', 'a'))" << "1";
}

void TstLuaEnv::stringExtensions()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    LuaEnv env(0x133);
    QString error;
    const QVariant v = evaluate(env, code, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(v.toString(), expected);
}

void TstLuaEnv::trFunctions()
{
    LuaEnv env(0x101);
    QString error;
    // No translation is loaded in this test, so the text comes back as given; the accented letter
    // checks that it survives the way through UTF-8.
    QCOMPARE(evaluate(env, QStringLiteral("return tr('Poço')")).toString(), QStringLiteral("Poço"));
    QCOMPARE(evaluate(env, QStringLiteral("return tr_dummy('x')")).toString(), QStringLiteral("x"));
    evaluate(env, QStringLiteral("return tr({})"), &error);
    QVERIFY2(error.contains(QStringLiteral("bad argument #1 to 'tr' (string expected, got table)")), qPrintable(error));
    // A text without any placeholder is treated as a mistake in the script and raises an error, so
    // the value is not dropped silently.
    evaluate(env, QStringLiteral("return ('none'):arg('%s', 1)"), &error);
    QVERIFY2(error.contains(QStringLiteral("assertion failed!")), qPrintable(error));
}

void TstLuaEnv::printRedirect()
{
    LuaEnv env(0x11);
    PrintSink sink;
    QString error;
    // Without a handler the redirected print drops its output.
    env.redirectPrint(nullptr, nullptr, QStringLiteral("print"));
    QVERIFY(env.doString(QStringLiteral("print('lost')"), QString(), &error));
    env.redirectPrint(&PrintSink::handler, &sink, QStringLiteral("print"));
    QVERIFY(env.doString(QStringLiteral("print(1, nil, true) print() print('ção', 2.5)"), QString(), &error));
    // Each call gives the handler one text with the tabs and the newline already in it. An empty
    // print() still sends a newline.
    QCOMPARE(sink.texts, (QStringList{"1\tnil\ttrue\n", "\n", "ção\t2.5\n"}));
    // The redirected print calls the script's global tostring, as Lua's own does, so a replacement
    // that returns no string must raise an error. The replacement stays in the state afterwards,
    // which is why the next script defines a new one.
    QVERIFY(!env.doString(QStringLiteral("tostring = function() return {} end print(1)"), QString(), &error));
    QVERIFY2(error.endsWith(QStringLiteral("`tostring' must return a string to `print'")), qPrintable(error));
    // A script cannot forge the environment pointer the print function uses.
    env.redirectPrint(&PrintSink::handler, &sink, QStringLiteral("warnUser"));
    sink.texts.clear();
    QVERIFY(env.doString(QStringLiteral("tostring = nil __self = 'forged' tostring = function(v) return 'v' end "
                                        "warnUser('a')"),
                         QString(), &error));
    QCOMPARE(sink.texts, QStringList{"v\n"});
}

void TstLuaEnv::clearNames()
{
    LuaEnv env(4095);
    // Covers a field, a plain global, a field of a table that does not exist and a field of a
    // function. The last two must be passed over without an error, without creating noSuchTable
    // and without removing print.
    env.clearNames({QStringLiteral("os.execute"), QStringLiteral("dofile"), QStringLiteral("noSuchTable.field"),
                    QStringLiteral("print.field")});
    QVERIFY(!hasName(env, QStringLiteral("os.execute")));
    QVERIFY(hasName(env, QStringLiteral("os.time")));
    QVERIFY(!hasName(env, QStringLiteral("dofile")));
    QVERIFY(!hasName(env, QStringLiteral("noSuchTable")));
    QVERIFY(hasName(env, QStringLiteral("print")));
    QCOMPARE(env.top(), 0);
}

void TstLuaEnv::searchPaths()
{
    LuaEnv env(1);
    env.setSearchPaths({QStringLiteral("a"), QStringLiteral("b/"), QString()});
    // A slash is added where it is missing and not doubled where it is there. The empty entry
    // stays empty, since "/" would point to the root folder.
    QCOMPARE(env.searchPaths(), (QStringList{"a/", "b/", ""}));
    env.setScriptFolders({QStringLiteral(":/x")});
    // Setting the script folders replaces the earlier list instead of adding to it.
    QCOMPARE(env.searchPaths(), QStringList{":/x/"});
}

void TstLuaEnv::resourceScripts()
{
    LuaEnv env(1);
    // The first folder does not exist, so the scripts are found only if the search goes on to the
    // next one.
    env.setScriptFolders({QStringLiteral("/nonexistent/folder"), scriptDir});
    env.installResourceDofile();
    QString error;
    QVERIFY2(env.doResourceScript(QStringLiteral("globals.lua"), QString(), &error), qPrintable(error));
    QCOMPARE(env.getGlobal("loadedValue").toDouble(), 5.0);
    env.setTop(0);
    // dofile returns every value of the script, and runs it in the globals even from an environment table.
    QVERIFY2(env.doStringInEnv(QStringLiteral("a, b = dofile('nested.lua') inner = dofile('sub/inner.lua')"),
                               QStringLiteral("Env"), QString(), &error),
             qPrintable(error));
    const LuaRef e = luaVariantToRef(env.getGlobal("Env"));
    QCOMPARE(e.getField("a").toDouble(), 11.0);
    QCOMPARE(e.getField("b").toString(), QStringLiteral("two"));
    QCOMPARE(e.getField("inner").toString(), QStringLiteral("sub"));
    // Syntax errors carry the resource name.
    QVERIFY(!env.doResourceScript(QStringLiteral("syntax.lua"), QString(), &error));
    QCOMPARE(error, QStringLiteral("[string \"syntax.lua\"]:1: unexpected symbol near '='"));
    QCOMPARE(env.top(), 0);
}

void TstLuaEnv::resourceDofileMissing()
{
    LuaEnv env(1);
    env.setScriptFolders({QStringLiteral(":/none"), scriptDir});
    env.installResourceDofile();
    QString error;
    QVERIFY(!env.doString(QStringLiteral("dofile('missing.lua')"), QString(), &error));
    // The message has two layers. dofile adds the first line; the loader adds the list of paths it
    // tried, in search order, so both folders must appear.
    QCOMPARE(error, QStringLiteral("Erro carregando dados do recurso missing.lua:\n"
                                   "Erro carregando recurso [missing.lua]. Opções tentadas:\n:/none/missing.lua\n")
                        + scriptDir + QStringLiteral("/missing.lua"));
    // The error of the script itself is wrapped the same way.
    QVERIFY(!env.doString(QStringLiteral("dofile('syntax.lua')"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Erro carregando dados do recurso syntax.lua:\n"
                                   "[string \"syntax.lua\"]:1: unexpected symbol near '='"));
    QVERIFY(!env.doString(QStringLiteral("dofile({})"), QString(), &error));
    QVERIFY(error.contains(QStringLiteral("bad argument #1 to 'dofile'")));
    QCOMPARE(env.top(), 0);
}

void TstLuaEnv::resourceNamesRefused_data()
{
    QTest::addColumn<QString>("name");
    // The script folder lies directly inside the data folder, and another test links to
    // outside.lua there. From scriptDir both this name and "sub/../../outside.lua" lead to that
    // file, so the refusal must come from the name itself.
    QTest::newRow("parent") << "../outside.lua";
    QTest::newRow("inner parent") << "sub/../../outside.lua";
    QTest::newRow("absolute") << QString(dataDir + "/outside.lua");
    QTest::newRow("backslash") << "..\\outside.lua";
    QTest::newRow("resource path") << ":/luaenv/argFunctions.lua";
    QTest::newRow("empty") << "";
}

void TstLuaEnv::resourceNamesRefused()
{
    QFETCH(QString, name);
    LuaEnv env(1);
    env.setScriptFolders({scriptDir});
    env.installResourceDofile();
    QByteArray contents;
    QString error;
    QVERIFY(!env.loadResource(name, &contents, &error));
    // The text for an invalid name differs from the one for a script that was not found, and lists
    // no tried paths: the search must not have started.
    QCOMPARE(error, QStringLiteral("Nome de script inválido: [%1].").arg(name));
    QVERIFY(!env.doResourceScript(name, QString(), &error));
    QVERIFY(contents.isEmpty());
    // Passing the name through a global avoids quoting it in Lua source, where the backslash of
    // one row would be read as an escape.
    env.setGlobal("name", name);
    QVERIFY(!env.doString(QStringLiteral("dofile(name)"), QString(), &error));
    // QString::arg fills every occurrence of the lowest placeholder, so both %1 take the name. The
    // string.arg given to scripts replaces just the first.
    QCOMPARE(error, QStringLiteral("Erro carregando dados do recurso %1:\nNome de script inválido: [%1].").arg(name));
    QVERIFY(!env.getGlobal("escaped").isValid());
}

void TstLuaEnv::resourceLinkOutOfFolderRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name "link.lua" is plain and passes the check on names; the refusal can come only from
    // looking at where the link leads.
    QVERIFY(QFile::link(dataDir + "/outside.lua", dir.filePath("link.lua")));
    QFile inside(dir.filePath("inside.lua"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("return 'in'\n");
    inside.close();
    LuaEnv env(1);
    env.setScriptFolders({dir.path()});
    QString error;
    QVERIFY(!env.doResourceScript(QStringLiteral("link.lua"), QString(), &error));
    // A link that leaves the folder is reported like a missing script, with the path in the list
    // of those tried.
    QCOMPARE(error, QStringLiteral("Erro carregando recurso [link.lua]. Opções tentadas:\n") + dir.path()
                        + QStringLiteral("/link.lua"));
    // A regular file in the same folder loads, so it was the link that was refused and not the
    // folder.
    QVERIFY(env.doResourceScript(QStringLiteral("inside.lua"), QString(), &error));
    QCOMPARE(QString::fromUtf8(lua_tostring(env.state(), -1)), QStringLiteral("in"));
}

void TstLuaEnv::builtInResource()
{
    // 0x11 does not have the 0x100 bit, so string.strs is absent at first. Finding it at the end
    // shows that the script read from the program's own resources did run.
    LuaEnv env(0x11);
    env.setScriptFolders({QStringLiteral(":/luaenv")});
    QByteArray contents;
    QString error;
    QVERIFY(env.loadResource(QStringLiteral("argFunctions.lua"), &contents, &error));
    QVERIFY(contents.contains("function string.arg"));
    QVERIFY(env.doResourceScript(QStringLiteral("argFunctions.lua"), QString(), &error));
    QVERIFY(hasName(env, QStringLiteral("string.strs")));
}

void TstLuaEnv::globalsAndFunctions()
{
    LuaEnv env(1);
    env.setGlobal("n", 3);
    env.setGlobal(QStringLiteral("texto"), QStringLiteral("ação"));
    QCOMPARE(env.getGlobal("n").toDouble(), 3.0);
    QCOMPARE(env.global(QStringLiteral("texto")).toString(), QStringLiteral("ação"));
    QVERIFY(!env.getGlobal("missing").isValid());
    env.setGlobalFunction("count", nativeCount);
    env.setGlobalFunction("hasUpvalue", upvalueReader, &nativeCounter);
    // The null pair ends the list; without it the registration would read past the array.
    const luaL_Reg list[] = {{"count", nativeCount}, {"again", nativeCount}, {nullptr, nullptr}};
    env.registerFunctions(list, "lib");
    // With a null library name the same functions become plain globals, which is what the script's
    // again() relies on.
    env.registerFunctions(list, nullptr);
    QCOMPARE(env.top(), 0);
    nativeCounter = 0;
    QString error;
    // The functions all raise one counter, whatever name they are called by, so the four calls
    // must give 1, 2, 3 and 4 in this order.
    QVERIFY(env.doString(QStringLiteral("assert(count() == 1) assert(lib.count() == 2) assert(lib.again() == 3) "
                                        "assert(again() == 4) assert(hasUpvalue())"),
                         QString(), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(nativeCounter, 4);
}

void TstLuaEnv::callFunctions()
{
    LuaEnv env(0x133);
    QString error;
    // Missing arguments count as 0, so one function serves the calls with none to six arguments
    // and its sum shows that each argument arrived. The second result 'x' makes the number of
    // results visible.
    QVERIFY(env.doString(QStringLiteral("function add(a, b, c, d, e, f) return (a or 0) + (b or 0) + (c or 0) + "
                                        "(d or 0) + (e or 0) + (f or 0), 'x' end "
                                        "function fails() error('falhou', 0) end "
                                        "notAFunction = 5 t = { f = add }"),
                         QString(), &error));
    {
        LuaStackGuard guard(&env);
        QVERIFY(env.callFunction0(QStringLiteral("add"), 1, &error));
        QCOMPARE(lua_tonumber(env.state(), -1), 0.0);
        // The numbers after the name are the arguments, and the last one is the count of results
        // wanted: here one argument, 1, and two results, so 'x' is on top and the sum lies below
        // it.
        QVERIFY(env.callFunction1(QStringLiteral("add"), 1, 2, &error));
        QCOMPARE(lua_tostring(env.state(), -1), "x");
        QCOMPARE(lua_tonumber(env.state(), -2), 1.0);
        QVERIFY(env.callFunction(QStringLiteral("add"), 1, 2, 1, &error));
        QCOMPARE(lua_tonumber(env.state(), -1), 3.0);
        QVERIFY(env.callGlobalFunction(QStringLiteral("add"), 1, 2, 3, 1, &error));
        QCOMPARE(lua_tonumber(env.state(), -1), 6.0);
        QVERIFY(env.callFunction5(QStringLiteral("add"), 1, 2, 3, 4, 5, 1, &error));
        QCOMPARE(lua_tonumber(env.state(), -1), 15.0);
        // A result count of -1 is Lua's "all results". The sum 21 lies just below 'x', as the
        // function returns two values.
        QVERIFY(env.callFunction6(QStringLiteral("add"), 1, 2, 3, 4, 5, 6, -1, &error));
        QCOMPARE(lua_tonumber(env.state(), -2), 21.0);
        // The first copy of the function stays below the results.
        QVERIFY(lua_isfunction(env.state(), -3));
    }
    QCOMPARE(env.top(), 0);

    // The first four cases fail before anything is called, because the global is missing or is no
    // function; the last one fails inside the call and must give the script's own text.
    struct Failure
    {
        QString name;
        QString message;
    };
    const Failure failures[] = {
        {QStringLiteral("missing"), QStringLiteral("Função missing não encontrada")},
        {QStringLiteral("notAFunction"), QStringLiteral("Função notAFunction não encontrada")},
        {QStringLiteral("t"), QStringLiteral("Função t não encontrada")},
        // The whole name is one global: dots are not followed.
        {QStringLiteral("t.f"), QStringLiteral("Função t.f não encontrada")},
        {QStringLiteral("fails"), QStringLiteral("falhou")},
    };
    for (const Failure &f : failures) {
        QVERIFY(!env.callFunction1(f.name, 1, 1, &error));
        QCOMPARE(error, f.message);
        QCOMPARE(env.top(), 0);
    }
    // Creates a global whose name contains a dot. The same call that failed in the loop now finds
    // it, which shows that the lookup uses the whole name as one key.
    env.setGlobal("t.f", env.getGlobal("add"));
    QVERIFY(env.callFunction1(QStringLiteral("t.f"), 4, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 4.0);
}

void TstLuaEnv::stackBalance()
{
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("function ok(x) return x end function bad(x) error(x) end"), QString(), &error));
    const int top = env.top();
    for (int i = 0; i < 100000; ++i) {
        // Successful calls leave their result on the stack, so without the guard this loop would
        // pile up tens of thousands of values.
        LuaStackGuard guard(&env);
        if (i % 2)
            QVERIFY(env.callFunction1(QStringLiteral("ok"), i, 1, &error));
        else
            QVERIFY(!env.callFunction1(QStringLiteral("bad"), i, 1, &error));
    }
    // No guard here on purpose: doString() must itself remove what a failed run pushed, or the top
    // would drift upwards.
    for (int i = 0; i < 1000; ++i)
        QVERIFY(!env.doString(QStringLiteral("error('x')"), QString(), &error));
    QCOMPARE(env.top(), top);
}

// Guards put the top back in reverse order of creation, an exception leaving the block too.
void TstLuaEnv::stackGuardUnwinds()
{
    LuaEnv env(0x1);
    lua_State *L = env.state();
    const int top = env.top();
    {
        LuaStackGuard outer(&env);
        lua_pushnumber(L, 1);
        {
            LuaStackGuard inner(&env);
            // Starting from an empty stack, outer saves 0 and inner saves 1. Three more pushes
            // raise the top to 4; leaving the inner block brings it back to 1 and leaving the
            // outer one to 0.
            QCOMPARE(inner.savedTop(), top + 1);
            lua_pushnumber(L, 2);
            lua_pushnumber(L, 3);
            lua_pushnumber(L, 4);
        }
        QCOMPARE(env.top(), top + 1);
    }
    QCOMPARE(env.top(), top);
    try {
        LuaStackGuard guard(&env);
        lua_pushnumber(L, 5);
        throw std::runtime_error("left by an exception");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(env.top(), top);
}

void TstLuaEnv::bytecodeRefused()
{
    LuaEnv full(4095);
    QString error;
    QVERIFY(full.doString(QStringLiteral("return string.dump(function() return 42 end)"), QString(), &error));
    size_t len = 0;
    // Bytecode contains zero bytes, so the length has to be read along with the pointer. The byte
    // array makes its own copy, which no longer depends on the Lua string.
    const char *s = lua_tolstring(full.state(), -1, &len);
    const QByteArray bytecode(s, int(len));
    // Lua marks precompiled chunks with an escape character as the first byte. The check makes
    // sure that what follows is tested with real bytecode.
    QVERIFY(bytecode.startsWith('\033'));

    LuaEnv env(1);
    QVERIFY(!env.bytecodeAllowed());
    QVERIFY(!env.doBuffer(bytecode, QString(), QStringLiteral("dump"), &error));
    QCOMPARE(error, QStringLiteral("Código Lua pré-compilado recusado: dump"));
    // Turning bytes into text by Latin-1 keeps the escape character in front, so bytecode that
    // arrives as a string must be recognised as well.
    QVERIFY(!env.doString(QString::fromLatin1(bytecode), QStringLiteral("dump"), &error));
    QCOMPARE(error, QStringLiteral("Código Lua pré-compilado recusado: dump"));
    QTemporaryDir dir;
    const QString path = dir.filePath("dump.luac");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytecode);
    file.close();
    QVERIFY(!env.doFile(path, QString(), &error));
    QCOMPARE(error, QStringLiteral("Código Lua pré-compilado recusado: ") + path);
    // Hidden behind a first line starting with '#', as luaL_loadfile would accept it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening for writing has emptied the file, so the comment line is now the first thing in it.
    // The test for bytecode must look at the text after the skipped line, not just at the first
    // byte of the file.
    file.write(QByteArray("#!/bin/lua\n") + bytecode);
    file.close();
    QVERIFY(!env.doFile(path, QString(), &error));
    QCOMPARE(error, QStringLiteral("Código Lua pré-compilado recusado: ") + path);
    QCOMPARE(env.top(), 0);

    // Refusing is the default, and bytecode has to be switched on for each environment. The result
    // 42 shows that the dump itself was sound, so the refusals above were due to the rule.
    env.setBytecodeAllowed(true);
    QVERIFY(env.doBuffer(bytecode, QString(), QStringLiteral("dump"), &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 42.0);
}

void TstLuaEnv::protectedCallsInScripts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // pcall and xpcall keep their usual behaviour for ordinary errors.
    QTest::newRow("pcall success") << "return table.concat({tostring(pcall(function(a) return a end, 'v'))}, ',')"
                                   << "true";
    QTest::newRow("pcall values") << "local ok, a, b = pcall(function() return 1, 2 end) return tostring(ok) .. a .. b"
                                  << "true12";
    // The flag and the message are joined without a space: "false" and "e" give "falsee". The rows
    // below are to be read the same way, so "truer" is "true" and "r".
    QTest::newRow("pcall error") << "local ok, m = pcall(error, 'e', 0) return tostring(ok) .. m" << "falsee";
    QTest::newRow("pcall no argument") << "local ok, m = pcall(pcall) return m"
                                       << "bad argument #1 to '?' (value expected)";
    QTest::newRow("xpcall handler") << "local ok, m = xpcall(function() error('e', 0) end, function(m) return 'h:' .. m end) "
                                       "return tostring(ok) .. m"
                                    << "falseh:e";
    QTest::newRow("xpcall success") << "local ok, a = xpcall(function() return 'r' end, print) return tostring(ok) .. a"
                                    << "truer";
}

void TstLuaEnv::protectedCallsInScripts()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    LuaEnv env(0x133);
    // With a limit set, the scripts run while instructions are being counted, and ordinary errors
    // must still be caught as usual. The limit is far above what these short scripts use.
    env.setInstructionLimit(1000000);
    QString error;
    const QVariant v = evaluate(env, code, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(v.toString(), expected);
}

void TstLuaEnv::instructionBudget_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("endless loop") << "while true do end";
    QTest::newRow("pcall does not catch the budget") << "while true do pcall(function() while true do end end) end";
    QTest::newRow("pcall of a short function") << "local f = function() end while true do pcall(f) end";
    // The handler loops too, so the budget must hold inside the handler that runs because of an
    // error, not just in the protected function.
    QTest::newRow("xpcall with a looping handler")
        << "while true do xpcall(function() while true do end end, function() while true do end end) end";
    // A coroutine has a Lua thread of its own. The budget must be counted there as well, and
    // resume() must not turn the interruption into a plain false.
    QTest::newRow("coroutine") << "local co = coroutine.create(function() while true do end end) "
                                  "while true do coroutine.resume(co) end";
    // Each level calls the next one twice, so the number of calls doubles with depth. Even when
    // the recursion is cut off at some depth and pcall catches that error, the script would not
    // finish in reasonable time.
    QTest::newRow("recursion through pcall") << "local function f() pcall(f) pcall(f) end f()";
}

void TstLuaEnv::instructionBudget()
{
    QFETCH(QString, code);
    LuaEnv env(0x133);
    env.setInstructionLimit(2000000);
    QCOMPARE(env.instructionLimit(), qint64(2000000));
    QString error;
    QVERIFY(!env.doString(code, QStringLiteral("loop"), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de 2000000 instruções excedido."));
    // An interrupted run cleans up like any other failure, including the values of the nested
    // calls it was stopped in.
    QCOMPARE(env.top(), 0);
    // The state stays usable and the next run gets a new budget.
    QVERIFY(env.doString(QStringLiteral("local s = 0 for i = 1, 100000 do s = s + i end return s"), QString(), &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 5000050000.0);
    env.setTop(0);
    // The budget also holds for a function called through a reference.
    QVERIFY(env.doString(QStringLiteral("function spin() ") + code + QStringLiteral(" end"), QString(), &error));
    QVERIFY(!env.callFunction0(QStringLiteral("spin"), 0, &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de 2000000 instruções excedido."));
    QCOMPARE(env.top(), 0);
}

// Each run starts its host charges afresh; a run after one that made many objects must not
// scan a table the size of that run (every C++ call into the display script is such a run).
void TstLuaEnv::hostObjectsForgottenPerRun()
{
    LuaEnv env(0x133);
    env.setMemoryLimit(16 * 1024 * 1024);
    QString error;
    // Objects are told apart by address, so the elements of one vector give 20000 distinct keys
    // without any allocation of their own.
    std::vector<char> objects(20000);
    for (char &object : objects)
        env.recordHostObject(&object, 1);
    QCOMPARE(env.hostObjectsRecorded(), objects.size());
    // The table has grown to at least one slot per object. This confirms the starting point: the
    // small size expected after the next run is a real reduction.
    QVERIFY(env.hostObjectSlots() >= objects.size());
    QVERIFY2(env.doString(QStringLiteral("return 1"), QString(), &error), qPrintable(error));
    QCOMPARE(env.hostObjectsRecorded(), size_t(0));
    QVERIFY2(env.hostObjectSlots() < 64, qPrintable(QString::number(env.hostObjectSlots())));
    // Objects recorded and given back within a run leave nothing for the next one either.
    for (char &object : objects)
        env.recordHostObject(&object, 1);
    for (char &object : objects)
        env.releaseHostObject(&object);
    // After the releases the table may be empty and still large. The next run must shrink it, not
    // just see that nothing is recorded.
    QVERIFY2(env.doString(QStringLiteral("return 2"), QString(), &error), qPrintable(error));
    QVERIFY2(env.hostObjectSlots() < 64, qPrintable(QString::number(env.hostObjectSlots())));
}

void TstLuaEnv::memoryCap_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("growing table") << "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 100) .. i end";
    // Asks for about a gigabyte in a single call, so the cap has to act on the request itself and
    // not just between instructions.
    QTest::newRow("one huge string") << "local s = string.rep('x', 1e9)";
    // The script catches errors and keeps filling the table. The run must end all the same, so
    // passing the cap cannot be an ordinary error that pcall hands back to the script.
    QTest::newRow("caught by pcall") << "local t = {} while true do pcall(function() t[#t + 1] = string.rep('y', 1e5) .. #t end) end";
    QTest::newRow("doubling string") << "local s = 'x' while true do s = s .. s end";
}

void TstLuaEnv::memoryCap()
{
    QFETCH(QString, code);
    LuaEnv env(0x133);
    env.setMemoryLimit(16 * 1024 * 1024);
    QString error;
    QVERIFY(!env.doString(code, QStringLiteral("mem"), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de memória de 16 MB excedido."));
    QCOMPARE(env.top(), 0);
    // What the stopped run made is still in memory as garbage until it is collected; use is
    // compared with the cap after that.
    lua_gc(env.state(), LUA_GCCOLLECT, 0);
    QVERIFY(env.memoryUsed() < env.memoryLimit());
    QVERIFY(env.doString(QStringLiteral("local t = {} for i = 1, 1000 do t[i] = i .. '' end return #t"), QString(), &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 1000.0);
    // Outside runs (C++ pushing values) the cap does not apply: no panic.
    const QString big(4 * 1024 * 1024, QLatin1Char('z'));
    // Six strings of 4 MB come to 24 MB against a cap of 16 MB. The number at the end makes them
    // differ, since Lua keeps equal strings once, and staying on the stack protects them from the
    // collector.
    for (int i = 0; i < 6; ++i)
        env.pushVariant(big + QString::number(i));
    QVERIFY(env.memoryUsed() > env.memoryLimit());
}

void TstLuaEnv::unrefusedAllocations_data()
{
    QTest::addColumn<bool>("budget");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("memory cap") << false << QStringLiteral("Script interrompido: limite de memória de 1 MB excedido.");
    QTest::newRow("instruction budget") << true
                                        << QStringLiteral("Script interrompido: limite de 20000 instruções excedido.");
}

// What a binding allocates between the two calls is counted and never refused, by the cap or by
// the budget's charge for bytes made; the same allocation is refused outside them, and a span a
// function left open ends with its run.
void TstLuaEnv::unrefusedAllocations()
{
    QFETCH(bool, budget);
    QFETCH(QString, refusal);
    LuaEnv env(0x133);
    if (budget)
        env.setInstructionLimit(20000);
    else
        env.setMemoryLimit(1024 * 1024);
    env.setGlobalFunction("grow", growTable);
    env.setGlobalFunction("record", recordTable);
    env.setGlobalFunction("openSpan", openSpan);
    QString error;
    // 200000 slots of at least 8 bytes are 1.6 million bytes, more than the cap of 1048576. In the
    // other row the script has only a handful of instructions, so it is the charge for bytes that
    // uses up the 20000.
    QVERIFY(!env.doString(QStringLiteral("t = grow(200000)"), QString(), &error));
    QCOMPARE(error, refusal);
    const size_t before = env.memoryUsed();
    QVERIFY2(env.doString(QStringLiteral("t = record(200000)"), QString(), &error), qPrintable(error));
    // The table was not refused but is still counted, so a later ordinary allocation is measured
    // against the higher use.
    QVERIFY(env.memoryUsed() >= before + 200000 * sizeof(double));
    // The old table is dropped and collected first, so the new one does not add to it. grow() is
    // the function refused above and passes here because openSpan() is in effect.
    QVERIFY2(env.doString(QStringLiteral("t = nil collectgarbage() openSpan() u = grow(200000)"), QString(), &error),
             qPrintable(error));
    // The same call in a new run is refused again: the open span did not carry over.
    QVERIFY(!env.doString(QStringLiteral("u = nil collectgarbage() v = grow(200000)"), QString(), &error));
    QCOMPARE(error, refusal);
}

void TstLuaEnv::stopRequest()
{
    LuaEnv env(0x133);
    env.setGlobalFunction("stopNow", stopFromScript);
    QString error;
    env.requestStop(); // outside a run: ignored
    // The request made before the run must not be remembered, or this run would be stopped at its
    // start.
    QVERIFY(env.doString(QStringLiteral("return 1"), QString(), &error));
    // The endless loop is wrapped in pcall, so the stop must get past the script's own error
    // handling to end the run.
    QVERIFY(!env.doString(QStringLiteral("stopNow() while true do pcall(function() while true do end end) end"),
                          QString(), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido pelo usuário."));
    QVERIFY(!env.isAborting());
    QVERIFY(env.doString(QStringLiteral("for i = 1, 100000 do end return 2"), QString(), &error));
}

// libm's AVX functions called from the interpreter cost tens of times more while the halves are
// in use: a run starts clear, and a C function that leaves them in use is undone within the budget
// hook's interval.
void TstLuaEnv::scriptsRunWithUpperHalvesClear()
{
    if (upperVectorStateInUse() < 0)
        QSKIP("this processor does not report the AVX state in use");
    LuaEnv env(LuaEnv::LibAll);
    env.setGlobalFunction("dirty", dirtyUpperHalves);
    env.setGlobalFunction("inUse", upperHalvesInUse);
    // Called straight from C++ with a null state, which it does not use, so that the halves are in
    // use before the run begins.
    dirtyUpperHalves(nullptr);
    QCOMPARE(evaluate(env, QStringLiteral("return inUse()")).toInt(), 0);
    // Read right after the call, the state is still dirty. This shows that the probe does notice
    // it, without which the zeros in the other two checks would prove little.
    QCOMPARE(evaluate(env, QStringLiteral("dirty() return inUse()")).toInt(), 1);
    // The loop lasts long enough for the hook to come round at least once between the dirtying
    // call and the reading.
    QCOMPARE(evaluate(env, QStringLiteral("dirty() local s = 0 for i = 1, 10000 do s = s + i end return inUse()"))
                 .toInt(),
             0);
}

void TstLuaEnv::eventProcessing()
{
    int fired = 0;
    QTimer timer;
    timer.setInterval(0);
    // The lambda refers to the counter, which is declared before the timer and so outlives it.
    // With an interval of 0 the timer fires whenever events are processed, which makes it a sign
    // that processing took place.
    QObject::connect(&timer, &QTimer::timeout, [&fired] { ++fired; });
    LuaEnv env(0x133);
    QVERIFY(!env.processEvents());
    const QString loop = QStringLiteral("local s = 0 for i = 1, 3000000 do s = s + 1 end");
    QString error;
    timer.start();
    QVERIFY(env.doString(loop, QString(), &error));
    // The timer is due for the whole run, but doString() does not return to the event loop and
    // processing is off, so it cannot fire.
    QCOMPARE(fired, 0);
    env.setProcessEvents(true);
    QVERIFY(env.doString(loop, QString(), &error));
    // More than one, because a single pass over the events at the start or end of a run would be
    // enough for a count of 1.
    QVERIFY(fired > 1);
    timer.stop();
}

void TstLuaEnv::stateCreationFails_data()
{
    // The kind picks the overload to call: 0 for the base class with a library mask, 1 for the
    // sandboxed class with a mode number, 2 for the sandboxed class with a profile. Profiles are
    // stored as int so that one column fits the three.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("libraries");
    QTest::newRow("plain, base") << 0 << int(LuaEnv::LibBase);
    QTest::newRow("plain, every library") << 0 << int(LuaEnv::LibAll);
    QTest::newRow("sandbox mode 0") << 1 << 0;
    QTest::newRow("sandbox mode 1") << 1 << 1;
    QTest::newRow("content profile") << 2 << int(LuaSandboxProfile::Content);
    QTest::newRow("template profile") << 2 << int(LuaSandboxProfile::Template);
}

// newState reports a state it cannot create; the constructor with libraries throws.
void TstLuaEnv::stateCreationFails()
{
    QFETCH(int, kind);
    QFETCH(int, libraries);
    // Comes before the environment, so that creation already meets the factory that fails.
    StateFactoryScope scope(noState);
    SandboxedLuaEnv env;
    bool made = true;
    try {
        // The qualified name is needed for kind 0: a plain env.newState() with an int would go to
        // the sandboxed class's own function.
        made = kind == 0   ? env.LuaEnv::newState(libraries)
               : kind == 1 ? env.newState(libraries)
                           : env.newState(LuaSandboxProfile(libraries));
    } catch (...) {
        QFAIL("newState threw");
    }
    QVERIFY(!made);
    QVERIFY(!env.isOpen());
    QVERIFY(!env.state());
    bool thrown = false;
    try {
        // The braces matter. With round brackets the compiler would read the line as the
        // declaration of a function named failing, and no object would be made. A constructor has
        // no return value for reporting failure, hence the exception.
        if (kind == 2)
            SandboxedLuaEnv failing{LuaSandboxProfile(libraries)};
        else
            SandboxedLuaEnv failing(libraries);
    } catch (const std::bad_alloc &) {
        thrown = true;
    }
    QVERIFY(thrown);
    // Once the factory is back, the same object makes a state.
    LuaEnv::setStateFactory(nullptr);
    // The failed attempt must leave the object in a state from which newState() can start again.
    QVERIFY(env.LuaEnv::newState(LuaEnv::LibBase));
    QVERIFY(env.isOpen());
}

void TstLuaEnv::runOutOfMemoryReported_data()
{
    QTest::addColumn<bool>("whileLoading");
    QTest::newRow("loading a chunk") << true;
    QTest::newRow("running a function") << false;
}

// Memory that the system allocator refuses ends the load or the run with the program's text,
// not Lua's English.
void TstLuaEnv::runOutOfMemoryReported()
{
    QFETCH(bool, whileLoading);
    StateFactoryScope scope(refusingState);
    LuaEnv env;
    // The state is created while growth is still allowed; just what follows runs short of memory.
    QVERIFY(env.newState(LuaEnv::LibBase | LuaEnv::LibString));
    const QString grow = QStringLiteral("local t = {} for i = 1, 100000 do t[i] = string.rep('x', i) end");
    QString error;
    if (whileLoading) {
        refuseGrowth = true;
        QVERIFY(!env.doString(grow, QStringLiteral("test"), &error));
    } else {
        // The function is compiled while memory is available, so the refusal can only hit the
        // call. In the other branch the flag is set first and the compiler itself fails.
        QVERIFY(env.doString(QStringLiteral("function grow() ") + grow + QStringLiteral(" end"),
                             QStringLiteral("test"), &error));
        refuseGrowth = true;
        QVERIFY(!env.callFunction0(QStringLiteral("grow"), 0, &error));
    }
    // Must be lifted before the state is used again, since even the short chunk at the end needs
    // memory to compile.
    refuseGrowth = false;
    QCOMPARE(error, LuaEnv::outOfMemoryText());
    QVERIFY(!LuaEnv::outOfMemoryText().isEmpty());
    // The state still runs once memory is there again.
    QCOMPARE(evaluate(env, QStringLiteral("return 1 + 1")).toInt(), 2);
}

void TstLuaEnv::closedEnvironment()
{
    LuaEnv env(1);
    QString error;
    QVERIFY(env.doString(QStringLiteral("t = {1, 2}"), QString(), &error));
    const QVariant table = env.getGlobal("t");
    // The reference is kept past the life of its state on purpose. The calls that follow must
    // report failure and not reach into the closed state.
    LuaRef ref = luaVariantToRef(table);
    QVERIFY(ref.isValid());
    env.close();
    QVERIFY(!ref.isValid());
    QVERIFY(!ref.getIndex(1).isValid());
    QVERIFY(!ref.call0(0, &error));
    QCOMPARE(error, QStringLiteral("Referência Lua inválida."));
    QVERIFY(!env.callFunction0(QStringLiteral("x"), 0, &error));
    // A call by name fails because of the environment, a call through a reference because of the
    // reference, so the two texts differ.
    QCOMPARE(error, QStringLiteral("Ambiente Lua fechado."));
    // A new state does not revive references into the old one.
    QVERIFY(env.newState(1));
    QVERIFY(!ref.isValid());
    // A variant made from the old state is treated the same way: converting it again must not
    // produce a reference into the new state.
    QVERIFY(!luaVariantToRef(table).isValid());
}

void TstLuaEnv::fileOverTheMemoryCapRefused_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("runs");
    // One megabyte cap: a file of the cap runs, one byte more is refused unread.
    QTest::newRow("at the cap") << qint64(1024 * 1024) << true;
    QTest::newRow("one byte over") << qint64(1024 * 1024 + 1) << false;
    // Sparse: nothing of it is on disk, and none of it may be read.
    QTest::newRow("four gigabytes") << (qint64(4) << 30) << false;
}

// A file larger than the environment's memory cap could never run under it: it is refused with
// its size before any buffer is made, and the state stays usable.
void TstLuaEnv::fileOverTheMemoryCapRefused()
{
    QFETCH(qint64, size);
    QFETCH(bool, runs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.lua"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The rest of the file (zeros) sits in a comment.
    file.write("ran = true\n--");
    // Extends the file to the exact size, counting the bytes already written: the cap applies to
    // the whole file and not to the part that is code.
    QVERIFY(file.resize(size));
    file.close();
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    env.setMemoryLimit(1024 * 1024);
    QString error;
    QCOMPARE(env.doFile(path, QString(), &error), runs);
    if (runs) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(env.getGlobal("ran").toBool(), true);
        return;
    }
    QCOMPARE(error, QStringLiteral("O arquivo %1 tem %2 bytes, mais do que o limite de memória do ambiente Lua "
                                   "(1048576 bytes), e não foi lido.")
                        .arg(path)
                        .arg(size));
    // The first line of the file sets ran, so finding it unset shows that no part of the file was
    // run before the refusal.
    QVERIFY(env.getGlobal("ran").isNull() || !env.getGlobal("ran").toBool());
    QCOMPARE(env.top(), 0);
    QVERIFY(env.doString(QStringLiteral("x = 1"), QString(), &error));
}

// A device has no size: what it gives is read up to the cap, then refused.
void TstLuaEnv::endlessDeviceRefusedAtTheCap()
{
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero");
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    env.setMemoryLimit(1024 * 1024);
    QString error;
    QVERIFY(!env.doFile(QStringLiteral("/dev/zero"), QString(), &error));
    // The byte count in the middle is left unchecked: for a device it depends on how much was read
    // before giving up, not on a known size.
    QVERIFY2(error.startsWith(QStringLiteral("O arquivo /dev/zero tem ")), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("(1048576 bytes), e não foi lido.")), qPrintable(error));
}

// Supplies main() with a QCoreApplication and no display. The application object is needed by
// eventProcessing(), as timers and event processing depend on it.
QTEST_GUILESS_MAIN(TstLuaEnv)
#include "tst_luaEnv.moc"
