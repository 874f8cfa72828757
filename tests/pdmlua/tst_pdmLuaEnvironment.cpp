/*
 * Runs Lua scripts in the data-model environment and checks what they can reach, what they may
 * change and what they leave behind. Most tests build a small project (PdmLuaTstModel) and an
 * environment on it (PdmLuaTstEnv) with an access level and a library mask; ready has to hold
 * before scripts are run, and setupError tells why it does not. eval gives a script's results
 * joined by commas, run gives its error text or an empty one, and help output collects in printed.
 * The script folders set through pdmLuaLibSetup and the unit manager are shared by the whole
 * process, so a test that changes the folders restores them itself.
 */
#include "pdmLuaTestModel.h"

#include "luaEventSwitch.h"
#include "pdmLuaLib.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "hangGuard.h"

#include <functional>

namespace {

// Every global, and every field of the global tables, by name ("os.time"), sorted.
const char *const probeScript = R"(
local names = {}
for k, v in pairs(_G) do
    if type(k) == "string" then
        names[#names + 1] = k
        if type(v) == "table" and k ~= "_G" and k ~= "_workUnits" and k ~= "_workDatum" and k ~= "_workTvd" then
            for f in pairs(v) do names[#names + 1] = k .. "." .. tostring(f) end
        end
    end
end
table.sort(names)
return table.concat(names, " ")
)";

// Live registered objects of the data manager.
int tstLiveObjects(PdmDataManager *dm)
{
    // The registry holds weak pointers and may still have entries whose object is gone; those read
    // as null and are not counted.
    int n = 0;
    for (auto it = dm->registry().cbegin(); it != dm->registry().cend(); ++it)
        n += it.value().isNull() ? 0 : 1;
    return n;
}

} // namespace

class tst_PdmLuaEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void probe_data();
    void probe();
    void setupGlobalsGone();
    void sandbox_data();
    void sandbox();
    void rights_data();
    void rights();
    void hookKeepsTimerAlive();
    void hookHonoursSwitch();
    void stopRequestEndsScript();
    void erroringCallsLeaveNothing();
    void help_data();
    void help();
    void helpTables_data();
    void helpTables();
    void userHelpMerged();
    void missingUserScriptFails();
    void diskScriptFolderFirst();
    void helpers_data();
    void helpers();
};

void tst_PdmLuaEnvironment::initTestCase()
{
    QString error;
    QVERIFY2(pdmLuaTstInitUnits(&error), qPrintable(error));
    // Reset comes before setup here and wherever the folders change, so that nothing taken from
    // earlier folders is carried over. The folder ":/scripts/" lies in the embedded Qt resources.
    pdmLuaLibReset();
    pdmLuaLibSetup(false, QString(), {QStringLiteral(":/scripts/")});
}

void tst_PdmLuaEnvironment::cleanupTestCase()
{
    // The manager is a singleton and outlives the test object, so its units are dropped
    // explicitly.
    UnitManager::instance().reset();
}

void tst_PdmLuaEnvironment::probe_data()
{
    // A bit mask. Comparing the rows shows two of its bits at work: 0x13b has 0x8 more than 0x133
    // and gains os.time, and 0x13f has 0x4 more again and gains io.open.
    QTest::addColumn<int>("libraries");
    QTest::addColumn<int>("rights");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // What every data-model environment must lack, whatever its library set.
    const QStringList neverThere = {
        "debug", "string.dump", "os.setlocale", "io.popen", "package", "require", "module", "newproxy", "os.execute",
        "os.exit", "os.remove", "os.rename", "os.tmpname", "os.getenv", "scriptRights",
        "scriptObjIds", "metatables", "copyNumericVectorMethods", "addNumericVectorHelpDefinitions", "_pdmLuaHolds",
        "_pdmLuaMakeUnique"};
    // What scripts may count on whatever the mask and the level: these names are expected in each
    // row below.
    const QStringList api = {"project", "help", "dofile", "toUniqueName", "lerp", "clampedLerp", "linearInterp",
                             "clampedLinearInterp", "equal", "nequal", "lt", "lte", "gt", "gte", "scriptUndoMode",
                             "_workUnits", "_workDatum", "_workTvd", "tr", "string.arg", "string.str"};
    const QStringList creators = {"createWell", "createCurveGroup", "createAttributeGroup", "createAttribute",
                                  "createZone", "removeCurveGroup", "removeAttributeGroup", "removeZone",
                                  "removeCurve", "removeAttribute"};

    // Read only: the creators are there, and refuse naming the mode.
    QTest::newRow("editor, read only") << 0x13f << 1 << (api + creators + QStringList{"io.open", "os.time"})
                                       << neverThere;
    QTest::newRow("editor, everything") << 0x13f << 3 << (api + creators + QStringList{"io.open", "os.time"})
                                        << neverThere;
    QTest::newRow("menus and analysis") << 0x133 << 3 << (api + creators)
                                        << (neverThere + QStringList{"io", "os", "io.open"});
    QTest::newRow("undo and imports") << 0x13b << 3 << (api + creators + QStringList{"os.time"})
                                      << (neverThere + QStringList{"io", "io.open"});
    // Asking for all twelve bits must not bring back a name of neverThere, so the environment has
    // to take them out after the libraries are opened or not let them in.
    QTest::newRow("all libraries asked") << 4095 << 2 << (api + creators) << neverThere;
}

void tst_PdmLuaEnvironment::probe()
{
    QFETCH(int, libraries);
    QFETCH(int, rights);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, rights, libraries);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // The script gives one line of names separated by blanks. A table appears both as itself and
    // through its fields, so "io" and "io.open" can be tested apart. Only string keys count, and
    // the fields of _G are skipped because they would repeat the whole list.
    const QStringList names = t.eval(QString::fromLatin1(probeScript)).split(QLatin1Char(' '));
    // Names are checked one by one, so that a failure prints the one concerned.
    for (const QString &name : present)
        QVERIFY2(names.contains(name), qPrintable(name));
    for (const QString &name : absent)
        QVERIFY2(!names.contains(name), qPrintable(name));
    // The loaders that remain take text only.
    if (names.contains(QStringLiteral("loadstring")))
        QCOMPARE(t.eval("return loadstring('\\27Lua\\81\\0\\1\\4\\8\\4\\8\\0')"),
                 QStringLiteral("nil,Código Lua pré-compilado recusado."));
}

void tst_PdmLuaEnvironment::setupGlobalsGone()
{
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_OWN);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // The first three serve only while the environment is set up and must be nil for scripts;
    // scriptUndoMode remains readable.
    QCOMPARE(t.eval("return scriptRights, scriptObjIds, metatables, scriptUndoMode"), QStringLiteral("nil,nil,nil,1"));
    // The write methods still apply the level they were made with.
    QVERIFY(t.eval("project:well(1):setName('X')").endsWith("Operação negada devido a nível insuficiente de acesso."));
    // At this level the script may write to what it created itself, which is why renaming its own
    // well works where renaming the project's well was refused.
    QCOMPARE(t.eval("local w = createWell('N'); w:setName('M'); return w:name()"), QStringLiteral("M"));
}

void tst_PdmLuaEnvironment::sandbox_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // Lua's getmetatable gives the value of the metatable's __metatable field where there is one.
    // Here that is false, so a script gets no hold on the metatable or on the functions in it.
    QTest::newRow("metatable of the project") << "return getmetatable(project)" << "false";
    QTest::newRow("metatable of a well") << "return getmetatable(project:well(1))" << "false";
    QTest::newRow("no __gc through the metatable")
        << "local ok, e = pcall(function() return getmetatable(project).__gc(project) end) return ok" << "false";
    // The failed attempt to finalise the project by hand must leave it usable, so its name is read
    // afterwards.
    QTest::newRow("project still works after") << "pcall(function() getmetatable(project).__gc(project) end) "
                                                  "return project:name()"
                                               << "Campo";
    // load takes its text piecewise from a function, so the refusal has to work when the marker of
    // precompiled code and the bytes behind it arrive in separate pieces. The doubled backslashes
    // leave the escapes for Lua to read.
    QTest::newRow("precompiled text through load")
        << "local parts = {'\\27Lua', '\\81'} local i = 0 "
           "return load(function() i = i + 1 return parts[i] end)"
        << "nil,Código Lua pré-compilado recusado.";
    // The second argument names the chunk, and a syntax error must mention that name. The script
    // returns nil from load and true for the name being found.
    QTest::newRow("wrong text through load")
        << "local parts = {'return ', '+'} local i = 0 "
           "local f, e = load(function() i = i + 1 return parts[i] end, 'pedaço') return f, e:find('pedaço') ~= nil"
        << "nil,true";
    QTest::newRow("wrong text through loadstring")
        << "local f, e = loadstring('return +', 'pedaço') return f, e:find('pedaço') ~= nil" << "nil,true";
    QTest::newRow("plain text through loadstring") << "return loadstring('return 6 * 7')()" << "42";
    // The placeholder stands in the expected text too, because the message repeats the path.
    QTest::newRow("loadfile of a missing file") << "return loadfile('%DIR%/nada.lua')"
                                                << "nil,cannot open %DIR%/nada.lua";
    // The first line starts with # and is skipped, as Lua's own loadfile does; only the second is
    // compiled and gives 6 * 7 = 42.
    QTest::newRow("loadfile of a text file")
        << "local f = io.open('%DIR%/a.lua', 'w') f:write('#!/usr/bin/lua\\nreturn 6 * 7') f:close() "
           "return loadfile('%DIR%/a.lua')()"
        << "42";
    QTest::newRow("loadfile of a precompiled file")
        << "local f = io.open('%DIR%/b.lua', 'wb') f:write('\\27Lua\\81') f:close() return loadfile('%DIR%/b.lua')"
        << "nil,Código Lua pré-compilado recusado.";
    // The arguments 1 and true make find search for plain text; otherwise the dot in c.lua would
    // match any character.
    QTest::newRow("loadfile of wrong text")
        << "local f = io.open('%DIR%/c.lua', 'w') f:write('return +') f:close() "
           "local g, e = loadfile('%DIR%/c.lua') return g, e:find('c.lua', 1, true) ~= nil"
        << "nil,true";
    // The function gives 'return ', then '42', then nil from parts[3], which ends the text. The
    // joined chunk is "return 42".
    QTest::newRow("plain text through load")
        << "local parts = {'return ', '42'} local i = 0 "
           "return load(function() i = i + 1 return parts[i] end)()"
        << "42";
    // dofile takes names inside the script folders only, and a path that climbs out is refused as
    // invalid even if a file lies there.
    QTest::newRow("dofile leaving the folder")
        << "local ok, e = pcall(dofile, '../luaenv/argFunctions.lua') return ok, (e:find('inválido') ~= nil)"
        << "false,true";
    QTest::newRow("dofile with an absolute path")
        << "local ok, e = pcall(dofile, '/etc/passwd') return ok, (e:find('inválido') ~= nil)" << "false,true";
    // A bare name is looked up in the script folders. The library scripts return a table
    // describing their help, hence the type.
    QTest::newRow("dofile of a library script") << "return type(dofile('compare.lua'))" << "table";
    // Each call of well(1) gives a new Lua value, so rawequal sees two. The == operator compares
    // the wells behind them and finds one.
    QTest::newRow("rawequal on two values of one well")
        << "return rawequal(project:well(1), project:well(1)), project:well(1) == project:well(1)" << "false,true";
    // Comparing objects of different kinds gives false and does not raise an error.
    QTest::newRow("well and group never equal") << "return project:well(1) == project:well(1):curveGroup(1)"
                                                << "false";
}

void tst_PdmLuaEnvironment::sandbox()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // %DIR%: a folder of the test's own for the files a row writes.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Replaced in both texts before the environment is built, so that a row can write its files
    // and name them in the expected message.
    code.replace(QStringLiteral("%DIR%"), dir.path());
    expected.replace(QStringLiteral("%DIR%"), dir.path());
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    QCOMPARE(t.eval(code), expected);
}

void tst_PdmLuaEnvironment::rights_data()
{
    // Taken from the rows: 1 refuses writes by naming the function, 2 allows them on objects the
    // script made, 3 on the project's objects too, 4 makes temporary objects that live outside the
    // project, and 5, being no known level, is refused like a missing right.
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("code");
    // "" for success, otherwise the end of the error text.
    QTest::addColumn<QString>("error");

    // Only the end of the error is compared, as the text in front of it can vary with the place in
    // the script.
    const QString denied = QStringLiteral("Operação negada devido a nível insuficiente de acesso.");
    const QString hierarchy = QStringLiteral(
        "Hierarquia de objetos deve ser construída somente com objetos temporários ou somente com objetos "
        "cadastrados no projeto.");
    const QString rename = QStringLiteral("project:well(1):setName('X')");
    const QString ownWell = QStringLiteral("local w = createWell('N') w:setName('M') w:setCoord(1, 2)");
    const QString addOwn = QStringLiteral("project:addWell(createWell('N'))");
    const QString attach = QStringLiteral("local w = createWell('T') w:addCurveGroup(createCurveGroup('g'))");
    const QString setAttr = QStringLiteral("project:well(1):setAttribute('k', 1)");

    // Builds the read-only refusal for one function. It differs from the general denial, so the
    // rows also tell which of the two checks stopped the call.
    const auto readOnly = [](const char *function) {
        return QStringLiteral("%1() altera dados e não pode ser chamada no modo de execução \"Apenas leitura\".")
            .arg(QLatin1String(function));
    };
    QTest::newRow("1 rename") << 1 << rename << readOnly("setName");
    QTest::newRow("1 creator") << 1 << "createWell('N')" << readOnly("createWell");
    QTest::newRow("1 read") << 1 << "assert(project:well('W2'):name() == 'W2')" << "";
    // The well is already in the project. Whatever addWell does about a name that is taken, the
    // call must end in the read-only refusal.
    QTest::newRow("1 uniquing add ends in the refusal")
        << 1 << "project:addWell(project:well(1))" << readOnly("addWell");
    QTest::newRow("1 setAttribute") << 1 << setAttr << readOnly("setAttribute");
    QTest::newRow("2 rename") << 2 << rename << denied;
    QTest::newRow("2 setAttribute") << 2 << setAttr << denied;
    QTest::newRow("2 own well") << 2 << ownWell << "";
    // The project was not made by the script, yet adding an own object to it is allowed at level
    // 2; what stays refused is changing a foreign object's own data.
    QTest::newRow("2 add own well to the project") << 2 << addOwn << "";
    // Together with the next row this marks the border: an own attribute may enter a foreign
    // group, but the group itself may not be renamed.
    QTest::newRow("2 own attribute into a foreign group")
        << 2 << "project:well(1):attributeGroup('Info'):addAttribute(createAttribute('C', 3))" << "";
    QTest::newRow("2 rename foreign group") << 2 << "project:well(1):attributeGroup('Info'):setName('I')" << denied;
    QTest::newRow("3 rename") << 3 << rename << "";
    QTest::newRow("3 setAttribute") << 3 << setAttr << "";
    QTest::newRow("3 add") << 3 << addOwn << "";
    QTest::newRow("4 rename") << 4 << rename << denied;
    // Temporary objects all carry the id -1, since they are not registered with the project.
    QTest::newRow("4 temporary id") << 4 << "assert(createWell('T'):id() == '-1')" << "";
    // The refusal here is about structure, not rights: a temporary well cannot hang below a
    // registered project.
    QTest::newRow("4 temporary into the project") << 4 << addOwn << hierarchy;
    QTest::newRow("4 temporary into a temporary") << 4 << attach << "";
    // At level 3 createCurveGroup makes a registered group, so joining it to a well of the project
    // keeps the hierarchy of one kind.
    QTest::newRow("3 registered into a temporary")
        << 3 << "local g = createCurveGroup('g') project:well(1):addCurveGroup(g)" << "";
    // With the shared id -1 two different wells would look equal, so == raises an error and gives
    // no answer.
    QTest::newRow("4 compare temporaries")
        << 4 << "local a, b = createWell('a'), createWell('b') return a == b"
        << "Comparação de objetos não deve ser executada sobre objetos temporários (possuem identificador inválido).";
    QTest::newRow("5 no level passes") << 5 << rename << denied;
    // From here on the rows try to change curve data that the script did not create, through the
    // curve, through its data vector and through the group. Each way needs a check of its own.
    QTest::newRow("2 foreign curve values") << 2 << "project:well(1):curveGroup(1):curve('b'):replace(1, 5)" << denied;
    QTest::newRow("2 foreign validity") << 2 << "project:well(1):curveGroup(1):curve('b'):setValid(1, false)" << denied;
    QTest::newRow("2 foreign text removal") << 2 << "project:well(1):curveGroup(1):curve('a'):remove(1)" << denied;
    // data() hands out the vector itself, and that object must carry the same restriction as the
    // curve it came from.
    QTest::newRow("2 foreign update block") << 2 << "project:well(1):curveGroup(1):curve('a'):data():beginUpdate()"
                                            << denied;
    QTest::newRow("2 foreign rows") << 2 << "project:well(1):curveGroup(1):addRows()" << denied;
    QTest::newRow("2 foreign group update") << 2 << "project:well(1):curveGroup(1):endUpdate()" << denied;
    // The counterpart of the refused group calls: the same kind of operations succeed on a group
    // the script created.
    QTest::newRow("2 own group rows and update")
        << 2 << "local g = createCurveGroup('g') g:beginUpdate() g:clearRows() g:endUpdate()" << "";
    // Two values are inserted, the first is marked invalid and the second removed, so each index
    // used exists at that moment.
    QTest::newRow("2 own text vector")
        << 2 << "local c = createCurve('t', 'text') c:insert('x') c:insert('y') c:setValid(1, false) c:remove(2)" << "";
    QTest::newRow("2 own curve values") << 2 << "local c = createCurve('c', 'numeric') c:insert(1) c:replace(1, 5)" << "";
    QTest::newRow("4 foreign text values") << 4 << "project:well(1):curveGroup(1):curve('a'):insert('x')" << denied;
}

void tst_PdmLuaEnvironment::rights()
{
    QFETCH(int, rights);
    QFETCH(QString, code);
    QFETCH(QString, error);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, rights);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // Holds the error text, empty when the script succeeds.
    const QString got = t.run(code);
    if (error.isEmpty())
        QVERIFY2(got.isEmpty(), qPrintable(got));
    else
        QVERIFY2(got.endsWith(error), qPrintable(got));
    // A refused write changed nothing.
    if (!error.isEmpty()) {
        // An error alone is not enough: a call could change the object first and fail afterwards.
        // These three values are what the refused rows of the table try to alter: the well's name,
        // the two wells of the project and the attribute k.
        QCOMPARE(model.w1->name(), QStringLiteral("W1"));
        QCOMPARE(model.project->wells().size(), qsizetype(2));
        QVERIFY(!model.w1->hasObjectAttribute(QStringLiteral("k")));
    }
}

void tst_PdmLuaEnvironment::hookKeepsTimerAlive()
{
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY);
    QVERIFY(t.ready);
    // Counts timeouts, which arrive only if events are processed while the script occupies the
    // thread. The test itself runs no event loop, so a tick can come from nowhere but the script
    // run.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&ticks]() { ++ticks; });
    timer.start();
    TstBusyBar bar;
    QString error;
    QElapsedTimer clock;
    clock.start();
    // About 10^8 instructions: the loop body is one instruction.
    QVERIFY2(runLuaScriptWithProgress(&t.env, QStringLiteral("for i = 1, 1e8 do end"), QString(),
                                      QStringLiteral("Script do usuário"), &bar, &error),
             qPrintable(error));
    // Read right after the run because it sets the demand on the ticks. For a run of 2000 ms,
    // elapsed / 500 asks for 4, where a perfect timer would give 40; the floor of 2 covers short
    // runs.
    const qint64 elapsed = clock.elapsed();
    // Exactly one start and one stop: the bar belongs to the run as a whole and not to each round
    // of events.
    QCOMPARE(bar.starts, 1);
    QCOMPARE(bar.stops, 1);
    QCOMPARE(bar.lastText, QStringLiteral("Executando script:"));
    // A tick every 50 ms of the run; on a loaded machine a timer slips and missed ticks are not
    // made up, so a tenth of them will do (without events processed there are none).
    QVERIFY2(ticks >= int(elapsed / 500) && ticks >= 2,
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
    // Without a bar nothing is processed.
    ticks = 0;
    // The timer is still active and falls due during this run too, so a count of 0 shows that
    // events were really left alone.
    QVERIFY(runLuaScriptWithProgress(&t.env, QStringLiteral("for i = 1, 3e7 do end"), QString(),
                                     QStringLiteral("Script do usuário"), nullptr, &error));
    // Nothing since the run has processed events, so timeouts still waiting are not counted.
    QCOMPARE(ticks, 0);
}

void tst_PdmLuaEnvironment::hookHonoursSwitch()
{
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&ticks]() { ++ticks; });
    timer.start();
    TstBusyBar bar;
    QString error;
    // The switch is global and overrides the bar: with it off, a run that has a bar must process
    // no events either.
    luaSetAllowEventProcessing(false);
    const bool ok = runLuaScriptWithProgress(&t.env, QStringLiteral("for i = 1, 5e7 do end"), QString(),
                                             QStringLiteral("Script do usuário"), &bar, &error);
    // Put back before the first check, because a failing QVERIFY leaves the function at once and
    // would keep event processing off for the tests that follow.
    luaSetAllowEventProcessing(true);
    QVERIFY(ok);
    QCOMPARE(ticks, 0);
}

void tst_PdmLuaEnvironment::stopRequestEndsScript()
{
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    TstBusyBar bar;
    // The stop at the run's first round of events: asked again until the run takes it (a
    // request outside a run is ignored), rather than after a fixed time.
    QObject scope;
    // A std::function, so that the lambda can name itself and queue its own next call. It asks
    // again until isAborting() tells that the run has taken the request.
    std::function<void()> stop = [&]() {
        t.env.requestStop();
        if (!t.env.isAborting())
            QTimer::singleShot(0, &scope, stop);
    };
    // The scope object is the context of these calls: once it is destroyed, a call still waiting
    // is dropped and cannot touch the local variables captured by reference.
    QTimer::singleShot(0, &scope, stop);
    QString error;
    QElapsedTimer clock;
    clock.start();
    // The endless loop spends its time in pcall, which catches ordinary Lua errors. The stop has
    // to end the script even so.
    const bool ok = runLuaScriptWithProgress(
        &t.env, QStringLiteral("project:well(1):setName('parcial') while true do pcall(function() end) end"),
        QString(), QStringLiteral("Script do usuário"), &bar, &error);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Script interrompido pelo usuário."));
    // The limit is there to catch a run that does not react to the stop, not to measure how fast
    // it reacts.
    QVERIFY(clock.elapsed() < kTstHangGuardMs);
    // The bar is also stopped when a run is aborted; otherwise it would go on showing a script
    // that has ended.
    QCOMPARE(bar.stops, 1);
    // The change made before the stop stays (the run's undo record takes it back).
    QCOMPARE(model.w1->name(), QStringLiteral("parcial"));
    // The environment serves the next run.
    QCOMPARE(t.eval("return project:name()"), QStringLiteral("Campo"));
}

void tst_PdmLuaEnvironment::erroringCallsLeaveNothing()
{
    PdmLuaTstModel model;
    // The data manager belongs to the model and outlives the environment, so the registry can be
    // counted again once the environment is gone.
    const int objectsBefore = tstLiveObjects(model.dm.get());
    QWeakPointer<PdmWell> made;
    {
        PdmLuaTstEnv t(model, PDML_WRITE_ALL);
        QVERIFY(t.ready);
        // Bad arguments, refused adds, unknown groups, temporary comparisons: each fails after the
        // native code has made shared pointers and texts.
        const QString code = QStringLiteral(R"(
            local w = project:well(1)
            local g = w:curveGroup(1)
            local n = 0
            for i = 1, 20000 do
                local c = createWell('tmp' .. i)
                if not pcall(g.addCurve, g, c) then n = n + 1 end
                if not pcall(w.setName, w) then n = n + 1 end
                if not pcall(project.addWell, project, g) then n = n + 1 end
                if not pcall(g.removeRows, g, 0) then n = n + 1 end
                if not pcall(w.setAttribute, w, 'grp', 'k', {}) then n = n + 1 end
            end
            return n)");
        // Five calls in each of 20000 rounds, and all of them must fail: 5 * 20000 = 100000. A
        // smaller number means that one of the calls was accepted.
        QCOMPARE(t.eval(code), QStringLiteral("100000"));
        // Shows that Lua objects are counted while the environment lives, so the 0 expected after
        // the block means something.
        QVERIFY(PdmLuaObject::liveCount() > 0);
    }
    // The block has ended and with it the environment, so each object a failed call had prepared
    // must have been released.
    QCOMPARE(PdmLuaObject::liveCount(), 0);
    // The 20000 wells named tmp… were made but not added anywhere, so no trace of them may remain
    // among the live objects.
    QCOMPARE(tstLiveObjects(model.dm.get()), objectsBefore);
    QCOMPARE(model.w1->name(), QStringLiteral("W1"));
    // removeRows(g, 0) was among the refused calls; the index still has its 8 values.
    QCOMPARE(model.run1->index()->numValues(), 8);
}

void tst_PdmLuaEnvironment::help_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("expected");

    // Only the beginning of the list of topics. The remaining ones are checked in help() by name
    // and order, which leaves their descriptions free to change.
    const QString list = QStringLiteral(
        "Ajuda:\n-----------------------------------------\nExecute help('topico') para detalhamento dos tópicos "
        "de ajuda.\nTópicos de ajuda disponíveis:\n"
        "  common:         Métodos disponíveis para operar sobre qualquer tipo de objeto \"o\".\n");
    // This row holds the complete output, compared from the first line break to the last.
    QTest::newRow("math")
        << "help('math')"
        << QStringLiteral("\nAjuda - math:\n-----------------------------------------\nConjunto de funções matemáticas "
                          "utilitárias.\n\n"
                          "lerp(x0, x1, y0, y1, x)\n    Interpola o valor de y para x entre os pontos (x0, y0) e (x1, "
                          "y1).\n    Se x estiver fora do intervalo entre x0 e x1, extrapola.\n"
                          "clampedLerp(x0, x1, y0, y1, x)\n    Interpola o valor de y para x entre os pontos (x0, y0) "
                          "e (x1, y1).\n    Se x estiver fora do intervalo entre x0 e x1, retorna o limite mais "
                          "próximo.\n"
                          "linearInterp(xVec, yVec, x)\n    Similar a lerp(), porém recebendo como entradas vetores "
                          "de valores (x, y).\n"
                          "clampedLinearInterp(xVec, yVec, x)\n    Similar a clampedLerp(), porém recebendo como "
                          "entradas vetores de valores (x, y).\n");
    QTest::newRow("no topic") << "help()" << list;
    // An unknown topic is no error: help falls back to the list of topics.
    QTest::newRow("unknown topic") << "help('nada')" << list;
}

void tst_PdmLuaEnvironment::help()
{
    QFETCH(QString, call);
    QFETCH(QString, expected);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY);
    QVERIFY(t.ready);
    // help prints its text and returns nothing, so an empty result only means that no error was
    // raised; the text is in printed.
    QCOMPARE(t.run(call), QString());
    if (call == QLatin1String("help('math')")) {
        QCOMPARE(t.printed, expected);
    } else {
        QVERIFY2(t.printed.startsWith(expected), qPrintable(t.printed));
        // Every topic, in loading order.
        const QStringList topics = {"common", "project", "well", "curveGroup", "curve", "index", "attributeGroup",
                                    "attribute", "zone", "semantic", "compare", "math"};
        // Each search starts where the previous topic was found, so topics in another order fail
        // as well as missing ones.
        int at = 0;
        for (const QString &topic : topics) {
            // The line break and blanks in front and the colon behind make the match exact:
            // "curve" must not be satisfied by "curveGroup".
            const int found = int(t.printed.indexOf(QStringLiteral("\n  ") + topic + QLatin1Char(':'), at));
            // indexOf gives -1 for a topic that is missing, which is below any value of at.
            QVERIFY2(found >= at, qPrintable(topic));
            at = found;
        }
    }
}

void tst_PdmLuaEnvironment::helpTables_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("description");
    // Signature, then its text, entry by entry.
    QTest::addColumn<QStringList>("entries");
    // The prefix with which the methods of the data vector are listed after the topic's own
    // entries: the curve or index offers them directly.
    QTest::addColumn<QString>("vectorPrefix");

    QTest::newRow("curve")
        << "curve" << "Métodos disponíveis para operar sobre uma curva \"c\"."
        << QStringList{
               "c:name()", "Retorna o nome da curva c.",
               "c:description()", "Retorna a descrição da curva c.",
               "c:type()", "Retorna o tipo da curva c (\"numeric\", \"text\", \"script\" ou \"multiple\").",
               "c:semantic()", "Retorna tag identificando a semântica associada com a curva c.",
               "c:group()", "Retorna o grupo de curvas ao qual a curva c pertence.",
               "c:dimensions()",
               "Retorna o número de dimensões da curva c. Será diferente de 1 apenas para\n"
               "curvas de tipo igual a \"multiple\".",
               "c:unit()",
               "Retorna a unidade dos dados contidos na curva c.\nApenas para curvas de tipo \"numeric\" e \"script\".",
               "c:unit(dim)",
               "Retorna a unidade dos dados contidos na dimensão dim da curva c.\n"
               "Apenas para curvas de tipo \"multiple\".",
               "c:dimName(dim)", "Retorna o nome da dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".",
               "c:data()",
               "Retorna objeto que representa o vetor de dados da curva.\n"
               "Seus métodos podem ser acessados diretamente através da curva.",
               "c:data(dim)",
               "Retorna objeto que representa o vetor de dados da dimensão dim da curva.\n"
               "Apenas para curvas de tipo \"multiple\".\n"
               "Seus métodos podem ser acessados diretamente através da curva, recebendo\n"
               "como um primeiro parâmetro adicional a dimensão a ser operada.",
               "createCurve(name, type, ndim)",
               "Cria e retorna uma nova curva de tipo especificado pelo parâmetro type, que\n"
               "pode assumir os seguintes valores: \"numeric\", \"text\" \"script\" ou \"multiple\".\n"
               "Se o tipo for igual a \"multiple\", o terceiro parâmetro, ndim, define o número\n"
               "de dimensões da curva.",
               "c:setName(name)", "Altera o nome da curva c.",
               "c:setDescription(desc)", "Altera a descrição da curva c.",
               "c:setSemantic(tag)",
               "Altera a semântica da curva c.  Se tag não corresponder a uma semântica\n"
               "válida, retorna nil. Retorna true em caso de sucesso.",
               "c:setUnit(unit)", "Altera a unidade a curva c.\nApenas para curvas de tipo \"numeric\" e \"script\".",
               "c:setUnit(dim, unit)", "Altera a unidade da dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".",
               "c:setDimName(dim, name)",
               "Altera o nome da dimensão dim da curva c.\nApenas para curvas de tipo \"multiple\".",
               "c:setNaValue(val)",
               "Altera o valor utilizado internamente para representar valores NA (not available).\n"
               "Se val == nil, indica que a curva não deve possuir representação para valores NA.",
               "c:setNaValue(dim, val)",
               "Altera o valor utilizado internamente para representar valores NA (not available)\n"
               "para a dimensão dim da curva c. Se val == nil, indica que a curva não deve possuir\n"
               "representação para valores NA. Apenas para curvas do tipo \"multiple\"."}
        << "c:";
    // The comparison takes in each blank, so double spaces and the blank before a line break have
    // to stand here just as in the help script.
    QTest::newRow("index")
        << "index" << "Métodos disponíveis para operar sobre um índice \"i\"."
        << QStringList{
               "i:name()", "Retorna o nome do índice i.",
               "i:description()", "Retorna a descrição do índice i.",
               "i:type()", "Retorna o tipo do índice i (\"numeric\", \"sequential\" ou \"interval\").",
               "i:limits()", "Retorna os valores dos limites inicial e final do índice i.",
               "i:semantic()", "Retorna tag identificando a semântica associada com o índice i.",
               "i:group()", "Retorna o grupo de curvas ao qual o índice i pertence.",
               "i:unit()",
               "Retorna a unidade dos dados contidos no índice i.\n"
               "Apenas para índices de tipo \"numeric\" e \"interval\".",
               "i:datum()", "Retorna o datum de medição.",
               "i:workDatum()", "Retorna o datum de trabalho do índice.",
               "i:workTvd()", "Retorna se o índice está trabalhando com dados tvd.",
               "i:spacing()",
               "Retorna o espaçamento entre os dados se este for regular, 0.0 caso contrário.\n"
               "Apenas para índices do tipo \"numeric\". Se houver uma unidade de trabalho setada,\n"
               "converte o valor retornado para a unidade de trabalho.",
               "i:find(value, mode, validOnly)",
               "Retorna o indice no vetor de dados correspondente ao valor buscado ou nil caso este\n"
               "não seja encontrado.  Se houver unidade de trabalho setada, value deve estar nesta\n"
               "unidade. O modo de busca define qual o valor será retornado caso value não se encontre\n"
               "presente no vetor. No modo \"exact\", se o valor não for encontrado, nil será retornado.\n"
               "No modo \"next\", se não encontrado, será retornado o primeiro valor maior que o buscado.\n"
               "Da mesma maneira, no modo \"prev\" será retornado o primeiro valor menor do que o\n"
               "valor buscado.  No modo \"nearest\" será retornado o próximo ou o anterior, aquele que \n"
               "estiver mais próximo do valor buscado.\n"
               "Valores marcados como inválidos podem ou não ser descartados na procura de acordo\n"
               "com o valor do parâmetro validOnly.\n"
               "Apenas para índices do tipo \"numeric\"",
               "i:data()",
               "Retorna objeto que representa o vetor de dados do índice.\n"
               "Seus métodos podem ser acessados diretamente através do índice.\n"
               "Se o tipo do índice for igual a \"sequential\", apenas métodos\n"
               "\"read-only\" estarão disponíveis.",
               "createIndex(name, type)",
               "Cria e retorna um novo índice de tipo especificado pelo parâmetro type, que\n"
               "pode assumir os seguintes valores: \"numeric\", \"sequential\" ou \"interval\".",
               "i:setName(name)", "Altera o nome do índice i.",
               "i:setDescription(desc)", "Altera a descrição do índice i.",
               "i:setSemantic(tag)",
               "Altera a semântica do índice i.  Se tag não corresponder a uma semântica\n"
               "válida, retorna nil. Retorna true em caso de sucesso.",
               "i:setUnit(unit)",
               "Altera a unidade do índice i.\nApenas para índices de tipo \"numeric\" e \"interval\".",
               "i:setNumPoints(num)", "Altera o número de pontos do índice i.\nApenas para índices de tipo \"sequential\".",
               "i:setDatum(datum)",
               "Altera o datum de onde foram feitas as medições.\n"
               " - 'rotarytable'  - Mesa rotativa\n"
               " - 'meansealevel' - Nível médio do mar\n"
               " - 'burial'       - Soterramento\n"
               " - ''             - Sem datum configurado",
               "i:setWorkDatum(datum)",
               "Altera o datum de exibição do valores do índice.\n"
               " - 'rotarytable'  - Mesa rotativa\n"
               " - 'meansealevel' - Nível médio do mar\n"
               " - 'burial      ' - Soterramento\n"
               " - ''             - Dado original",
               "i:setWorktvd(bool)", "Altera se o datum deve ser exibido em tvd."}
        << "i:";
}

// The topic's own entries, in order and word for word, then the data-vector entries.
void tst_PdmLuaEnvironment::helpTables()
{
    QFETCH(QString, topic);
    QFETCH(QString, description);
    QFETCH(QStringList, entries);
    QFETCH(QString, vectorPrefix);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY);
    QVERIFY(t.ready);
    QCOMPARE(t.run(QStringLiteral("help('%1')").arg(topic)), QString());
    QString expected = QStringLiteral("\nAjuda - %1:\n-----------------------------------------\n%2\n\n").arg(topic, description);
    // Steps through the list in pairs; the condition i + 1 < size keeps the access to the text
    // within the list.
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        // A copy, because replace changes the string it is called on and the list is to stay as it
        // is.
        QString text = entries.at(i + 1);
        // The signature stands at the margin and each line of its text is indented by four blanks.
        // Replacing the inner line breaks gives the later lines the indent the first one gets
        // here: "a\nb" becomes "    a" and "    b".
        expected += entries.at(i) + QStringLiteral("\n    ") + text.replace(QLatin1Char('\n'), QStringLiteral("\n    ")) +
                    QLatin1Char('\n');
    }
    // Compares only as much as the topic's own part is long; what follows is examined below.
    QCOMPARE(t.printed.left(expected.size()), expected);
    // The data-vector entries follow, with the topic's prefix.
    const QString rest = t.printed.mid(expected.size());
    // The next entry must follow at once, without a blank line or a heading. On failure only the
    // first 80 characters are printed.
    QVERIFY2(rest.startsWith(vectorPrefix), qPrintable(rest.left(80)));
    // The added line break lets an entry at the very start of the rest be found like one further
    // down, while the match stays tied to the beginning of a line.
    QVERIFY((QStringLiteral("\n") + rest).contains(QStringLiteral("\n") + vectorPrefix + QStringLiteral("size()\n")));
}

void tst_PdmLuaEnvironment::userHelpMerged()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("zornaEnvTeste.lua")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two entries for the two cases: 'common' is an existing topic and gets one more method,
    // 'novo' is a new topic.
    file.write("return { {name = 'common', methods = {{'o:extra()', 'mais um'}}},\n"
               "         {name = 'novo', description = 'Tópico novo', methods = {{'f()', 'faz'}}} }\n");
    // Closing writes the buffered text to disk, where the environment is about to read it.
    file.close();
    pdmLuaLibReset();
    pdmLuaLibSetup(false, QString(), {dir.path()});
    PdmLuaTstModel model;
    // The last argument names the user script, which is looked up in the folder just configured.
    PdmLuaTstEnv t(model, PDML_READ_ONLY, 0x13f, PDML_NO_UNDO, QStringLiteral("zornaEnvTeste.lua"));
    // The folders are restored before the first check on the environment, since a failing check
    // leaves the function. The environment has loaded its scripts by then and no longer needs the
    // temporary folder.
    pdmLuaLibReset();
    pdmLuaLibSetup(false, QString(), {QStringLiteral(":/scripts/")});
    QVERIFY2(t.ready, qPrintable(t.setupError));
    t.run("help('common')");
    // The added method comes after the last of the topic's own, so a user script extends a topic
    // and does not replace it.
    QVERIFY(t.printed.endsWith("o:createObjAttributeGroup(name)\n    Cria o grupo de atributos group do objeto o.\n"
                               "    Retorna true em caso de sucesso, nil em caso de erro.\no:extra()\n    mais um\n"));
    // printed collects the output of successive runs and is cleared to keep the second help text
    // apart.
    t.printed.clear();
    t.run("help()");
    // A new topic is listed after math, the last of the built-in ones.
    QVERIFY(t.printed.endsWith("  math:           Conjunto de funções matemáticas utilitárias.\n"
                               "  novo:           Tópico novo\n"));
}

void tst_PdmLuaEnvironment::missingUserScriptFails()
{
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY, 0x13f, PDML_NO_UNDO, QStringLiteral("naoExiste.lua"));
    // A user script that cannot be found makes the whole setup fail, and the name of the script
    // has to appear in the message.
    QVERIFY(!t.ready);
    QVERIFY2(t.setupError.contains(QStringLiteral("Erro carregando dados do recurso naoExiste.lua:")),
             qPrintable(t.setupError));
}

void tst_PdmLuaEnvironment::diskScriptFolderFirst()
{
    // With the resources disabled a script in the configured folder wins; the others still come
    // from the embedded copies.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("math.lua")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Has the form of a library script, defining its functions and returning its help table, but
    // with a lerp that cannot be mistaken for the embedded one.
    file.write("function lerp() return 'do disco' end\nreturn {name = 'math', description = 'disco', methods = {}}\n");
    file.close();
    pdmLuaLibReset();
    // true disables the embedded resources, and the second argument is the folder searched in
    // their place.
    pdmLuaLibSetup(true, dir.path(), {});
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY);
    // The environment has read its scripts, so the usual folders come back before any check can
    // leave the function.
    pdmLuaLibReset();
    pdmLuaLibSetup(false, QString(), {QStringLiteral(":/scripts/")});
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // lerp comes from the file in the folder. equal belongs to another script, which the folder
    // lacks, and so shows the fallback to the embedded copy.
    QCOMPARE(t.eval("return lerp(), equal(1, 1)"), QStringLiteral("do disco,true"));
}

void tst_PdmLuaEnvironment::helpers_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // Gives the rows a function set(...), which makes a list of objects that have only a name()
    // method. toUniqueName gets it with ipairs as the iterator.
    const QString names = QStringLiteral(
        "local function set(...) local t = {} for i, n in ipairs({...}) do t[i] = {name = function() return n end} end "
        "return t end ");
    // The largest suffix counts, not the first gap: 3 leads to 4 although 1 and 2 are free.
    QTest::newRow("unique name after a padded suffix")
        << names + "return toUniqueName('Curve', ipairs, set('Curve', 'Curve 3'))" << "Curve 4";
    // The base name itself is free and is returned unchanged; suffixes matter only once it is
    // taken.
    QTest::newRow("name free although suffixed ones exist")
        << names + "return toUniqueName('Curve', ipairs, set('Curve1', 'Curve2'))" << "Curve";
    QTest::newRow("first suffix") << names + "return toUniqueName('A', ipairs, set('A'))" << "A 1";
    // The number takes two places and is filled with a blank: 1 gives "A 1", while 10 fills both
    // and gives "A10".
    QTest::newRow("suffix of two digits") << names + "return toUniqueName('A', ipairs, set('A', 'A 9'))" << "A10";
    // Near zero a relative tolerance shrinks to nothing, so an absolute one must accept 1e-13
    // against 0.
    QTest::newRow("absolute tolerance") << "return equal(1e-13, 0)" << "true";
    QTest::newRow("relative tolerance inside") << "return equal(1, 1 + 1e-9)" << "true";
    // With the row above, this places the relative tolerance between 1e-9 and 1e-7.
    QTest::newRow("relative tolerance outside") << "return equal(1, 1 + 1e-7)" << "false";
    // The order functions share the tolerance of equal: 1 + 1e-9 counts as equal to 1, so lte
    // holds, and 1 - 1e-9 is not less than 1.
    QTest::newRow("lte of nearly equal") << "return lte(1 + 1e-9, 1), lt(1 - 1e-9, 1), gt(2, 1)" << "true,false,true";
    // The interval runs from 10 down to 0. As 12 lies beyond the end at x0 = 10, the result is
    // that end's y0 = 1.
    QTest::newRow("clamped with reversed bounds") << "return clampedLerp(10, 0, 1, 2, 12)" << "1";
    // The slope is (1 - 0) / (10 - 0) = 0.1, which at x = 20 gives 2, beyond y1.
    QTest::newRow("lerp extrapolates") << "return lerp(0, 10, 0, 1, 20)" << "2";
    // Equal x values would mean a division by zero, which the assertion stops first.
    QTest::newRow("lerp of one point") << "return pcall(lerp, 1, 1, 0, 1, 0)" << "false,assertion failed!";
    // Continues the last segment: 30 at x = 3 plus a slope of 10 gives 40 at x = 4. The clamped
    // version in the next row stays at 30.
    QTest::newRow("linearInterp extrapolates") << "return linearInterp({1, 2, 3}, {10, 20, 30}, 4)" << "40";
    QTest::newRow("clampedLinearInterp clamps") << "return clampedLinearInterp({1, 2, 3}, {10, 20, 30}, 4)" << "30";
    // The spacing is uneven: 3 lies halfway between 2 and 4, so the result is halfway between 20
    // and 40.
    QTest::newRow("linearInterp inside") << "return linearInterp({1, 2, 4}, {10, 20, 40}, 3)" << "30";
    // The parentheses around pcall keep only its first result, so the row does not depend on the
    // error text.
    QTest::newRow("linearInterp of one point") << "return (pcall(linearInterp, {1}, {1}, 1))" << "false";
}

void tst_PdmLuaEnvironment::helpers()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_READ_ONLY);
    QVERIFY(t.ready);
    QString got = t.eval(code);
    // Assertion messages carry the chunk position.
    if (got.startsWith(QLatin1String("false,")) && got.contains(QLatin1String("assertion failed!")))
        got = QStringLiteral("false,assertion failed!");
    QCOMPARE(got, expected);
}

QTEST_MAIN(tst_PdmLuaEnvironment)
#include "tst_pdmLuaEnvironment.moc"
