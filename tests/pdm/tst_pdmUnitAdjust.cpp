/*
 * Runs small Lua functions through PdmSemanticManager::adjustUnit and checks the unit text that
 * comes back, the error text, and what the call leaves in the manager's script context. A script
 * gets a semantic handle, the mnemonic, the unit and a flag telling whether the unit fits the
 * semantic's category, and it may call compatible() with the handle. Most tests build their own
 * PdmDataManager, so the shared Lua environment and the cache of compiled functions start empty;
 * shippedScripts instead uses one catalogue that initTestCase loads for the whole run. Tests that
 * check a debug message announce it with QTest::ignoreMessage before the call, because an
 * announced message that does not arrive fails the test.
 */
#include "zornaTestUnits.h"
#include "luaEnv.h"
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"
#include "unitManager.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// A semantic registered in the catalogue of dm (so its compiled script may be cached).
PdmSharedSemantic addSemantic(PdmDataManager &dm, const QString &tag, const QString &category,
                              const QString &script)
{
    // The upper-cased tag is the name that error texts quote, so a semantic added here as "s"
    // appears as 'S' in the expected messages. The raw pointer goes to addSemantic, and only the
    // shared pointer that comes back is used afterwards.
    PdmSemantic *raw = new PdmSemantic(tag.toUpper(), 2, tag, false, false, 1, PdmId());
    raw->setUnitCategory(category);
    raw->setUnitAdjustScript(script);
    return dm.addSemantic(raw);
}

} // namespace

class TestPdmUnitAdjust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs the two slots by name: adjust_data fills the table once, then adjust runs once
    // for each row.
    void adjust_data();
    void adjust();
    void noScriptKeepsUnitExactly();
    void compileErrorIsNotCached();
    void callErrorDebugText();
    void cachedPerSemantic();
    void scriptChangeRecompiles();
    void privateEnvLeavesCacheAlone();
    void unregisteredSemanticNotCached();
    void staleHandleRefused();
    void stackLeftAsFound();
    void shippedScripts_data();
    void shippedScripts();
    void hostileCatalogueScripts();

private:
    // Kept for the whole run, so the rows of shippedScripts share one Lua environment and one
    // script cache.
    std::unique_ptr<PdmDataManager> m_shipped;
};

void TestPdmUnitAdjust::initTestCase()
{
    // The steps build on each other: units first, then the static set-up of the semantic manager,
    // then the catalogue. QVERIFY2 leaves the slot at the first failure, and Qt Test then runs
    // none of the test functions.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
    QVERIFY2(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error), qPrintable(error));
    m_shipped.reset(new PdmDataManager);
    QVERIFY2(m_shipped->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
}

void TestPdmUnitAdjust::adjust_data()
{
    // The values streamed into a row must follow the order of these columns: script, category,
    // mnemonic, unit, expected, errorPart.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    // Empty: no error; otherwise a text the error must contain.
    QTest::addColumn<QString>("errorPart");

    const QString none;
    // A nil result means "no change", yet the unit still loses its outer blanks: "  g/cm3  " comes
    // back as "g/cm3".
    QTest::newRow("nil simplifies") << "function(s, m, u, f) return nil end" << "m-3.kg" << "RHOB"
                                    << "  g/cm3  " << "g/cm3" << none;
    // Inner runs of white space shrink to one blank but do not vanish, so the slash keeps a blank
    // on either side.
    QTest::newRow("inner blanks") << "function(s, m, u, f) return nil end" << "" << "X" << " g \t /  cc "
                                  << "g / cc" << none;
    QTest::newRow("text") << "function(s, m, u, f) return 'g/cm3' end" << "m-3.kg" << "RHOB" << "G/C3"
                          << "g/cm3" << none;
    // A Lua number is accepted as a result and turned into text without a needless fraction: 5
    // gives "5" and, in the next row, 2.5 gives "2.5".
    QTest::newRow("number") << "function(s, m, u, f) return 5 end" << "" << "X" << "u" << "5" << none;
    QTest::newRow("fraction") << "function(s, m, u, f) return 2.5 end" << "" << "X" << "u" << "2.5" << none;
    // The script sees the unit already simplified: " ft " arrives as "ft". Feet fit the category
    // "m", so f is true and the joined result is "DEPT|ft|true".
    QTest::newRow("arguments") << "function(s, m, u, f) return m .. '|' .. u .. '|' .. tostring(f) end"
                               << "m" << "DEPT" << " ft " << "DEPT|ft|true" << none;
    // Seconds do not fit a length category, so f arrives as false; the script is still called and
    // its result used.
    QTest::newRow("fits false") << "function(s, m, u, f) return tostring(f) end" << "m" << "DEPT" << "s"
                                << "false" << none;
    // An empty unit counts as compatible even where the semantic has a category.
    QTest::newRow("compatible empty unit") << "function(s, m, u, f) return tostring(compatible(s, '')) end"
                                           << "m" << "X" << "s" << "true" << none;
    // Without a category there is nothing to compare with, so even the unknown text 'xyz' is
    // compatible.
    QTest::newRow("compatible no category") << "function(s, m, u, f) return tostring(compatible(s, 'xyz')) end"
                                            << "" << "X" << "s" << "true" << none;
    // compatible() judges the text it is given, not the unit of the call: the unit "m" would fit,
    // the argument 's' does not.
    QTest::newRow("compatible length time") << "function(s, m, u, f) return tostring(compatible(s, 's')) end"
                                            << "m" << "X" << "m" << "false" << none;
    QTest::newRow("compatible length ft") << "function(s, m, u, f) return tostring(compatible(s, 'ft')) end"
                                          << "m" << "X" << "m" << "true" << none;
    // A result that is neither text nor number is treated like nil: no error, and the simplified
    // unit is returned.
    QTest::newRow("table result kept") << "function(s, m, u, f) return {} end" << "" << "X" << " a " << "a"
                                       << none;
    // A script that does not compile leaves the unit exactly as given, blanks included. A script
    // that fails while running, as in the next row, returns the simplified unit instead.
    QTest::newRow("syntax error") << "function(s, m, u, f) return end end" << "" << "X" << " G/C3 "
                                  << " G/C3 " << "'<eof>' expected near 'end'";
    QTest::newRow("runtime error") << "function(s, m, u, f) error('boom') end" << "" << "X" << " G/C3 "
                                   << "G/C3" << "boom";
    // "42" is a valid expression, so loading succeeds and only the call fails. That makes it a
    // run-time error, and the unit comes back simplified.
    QTest::newRow("not a function") << "42" << "" << "X" << " a " << "a" << "attempt to call a number value";
    // The handle is a light userdata and its type is checked before use, so nil ends in an
    // argument error instead of reaching the semantic.
    QTest::newRow("compatible without handle") << "function(s, m, u, f) return compatible(nil, u) end" << ""
                                               << "X" << "a" << "a"
                                               << "bad argument #1 to 'compatible' (light userdata expected, got nil)";
    QTest::newRow("compatible without text") << "function(s, m, u, f) return compatible(s) end" << "" << "X"
                                             << "a" << "a"
                                             << "bad argument #2 to 'compatible' (string expected, got no value)";
    // The script environment has no os table, so the lookup gives nil and the command is not run.
    // The next three rows show the same for io, dofile and loadstring.
    QTest::newRow("os.execute") << "function(s, m, u, f) os.execute('touch unit_script_was_here') end" << ""
                                << "X" << "a" << "a" << "attempt to index global 'os' (a nil value)";
    QTest::newRow("io") << "function(s, m, u, f) return io.open('/etc/passwd'):read('*a') end" << "" << "X"
                        << "a" << "a" << "attempt to index global 'io' (a nil value)";
    QTest::newRow("dofile") << "function(s, m, u, f) return dofile('/etc/passwd') end" << "" << "X" << "a"
                            << "a" << "attempt to call global 'dofile' (a nil value)";
    QTest::newRow("loadstring") << "function(s, m, u, f) return loadstring('return 1')() end" << "" << "X"
                                << "a" << "a" << "attempt to call global 'loadstring' (a nil value)";
    // Without the limit on instructions this row would hang the test run. Once stopped, the call
    // counts as failed and returns the simplified unit.
    QTest::newRow("endless loop") << "function(s, m, u, f) while true do end end" << "" << "X" << " a "
                                  << "a" << "Script interrompido: limite de 5000000 instruções excedido.";
}

void TestPdmUnitAdjust::adjust()
{
    QFETCH(QString, script);
    QFETCH(QString, category);
    QFETCH(QString, mnemonic);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QFETCH(QString, errorPart);
    // Each row must give the same result in the shared and in a private environment. The manager
    // is rebuilt for each pass, so nothing cached by the first can reach the second.
    for (const bool privateEnv : {false, true}) {
        PdmDataManager dm;
        const PdmSharedSemantic s = addSemantic(dm, QStringLiteral("s"), category, script);
        // Starting with "old" shows that a successful call clears the error text instead of
        // leaving it alone.
        QString error = QStringLiteral("old");
        const QString result = dm.semanticManager()->adjustUnit(s, mnemonic, unit, privateEnv, &error);
        QCOMPARE(result, expected);
        if (errorPart.isEmpty())
            QCOMPARE(error, QString());
        else
            QVERIFY2(error.contains(errorPart), qPrintable(error));
    }
    // The path is relative to the working directory, so a file of that name left there by anything
    // else fails the rows as well.
    QVERIFY(!QFileInfo::exists(QStringLiteral("unit_script_was_here")));
}

void TestPdmUnitAdjust::noScriptKeepsUnitExactly()
{
    // With no script the unit is not even simplified: " g / cc " keeps its outer blanks, unlike a
    // script that returns nil.
    PdmDataManager dm;
    const PdmSharedSemantic s = addSemantic(dm, QStringLiteral("s"), QStringLiteral("m"), QString());
    QString error = QStringLiteral("old");
    QCOMPARE(dm.semanticManager()->adjustUnit(s, QStringLiteral("X"), QStringLiteral(" g / cc "), false, &error),
             QStringLiteral(" g / cc "));
    QCOMPARE(error, QString());
    // Nothing was opened for a semantic without script.
    QVERIFY(!dm.semanticManager()->context()->unitScriptEnv);
}

void TestPdmUnitAdjust::compileErrorIsNotCached()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    const PdmSharedSemantic s = addSemantic(dm, QStringLiteral("s"), QString(), QStringLiteral("function( end"));
    // DotMatchesEverythingOption lets .* cross line breaks, should the text between the heading
    // and "near 'end'" hold any.
    const QRegularExpression debugText(QStringLiteral("^Erro carregando script para semântica 'S':\n.*near 'end'\n$"),
                                       QRegularExpression::DotMatchesEverythingOption);
    // The second pass must fail in the same way and log again, which shows that a failed compile
    // is tried anew and not remembered.
    for (int i = 0; i < 2; ++i) {
        // One ignoreMessage covers one message, so it is announced again in every pass.
        QTest::ignoreMessage(QtDebugMsg, debugText);
        QString error;
        QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral(" a "), false, &error), QStringLiteral(" a "));
        QVERIFY2(error.contains(QStringLiteral("near 'end'")), qPrintable(error));
        QVERIFY(m->context()->unitScriptCache.isEmpty());
    }
}

void TestPdmUnitAdjust::callErrorDebugText()
{
    PdmDataManager dm;
    // Level 0 keeps Lua from putting a script position before the message, so the error can be
    // compared as exactly "boom".
    const PdmSharedSemantic s = addSemantic(dm, QStringLiteral("s"), QString(),
                                            QStringLiteral("function(s, m, u, f) error('boom', 0) end"));
    // The message quotes the unit as the script got it: " g/cm3" was simplified before the call.
    QTest::ignoreMessage(QtDebugMsg, "Erro executando script para semântica 'S' com parâmetros 'RHOB' e 'g/cm3':\nboom\n");
    QString error;
    QCOMPARE(dm.semanticManager()->adjustUnit(s, QStringLiteral("RHOB"), QStringLiteral(" g/cm3"), false, &error),
             QStringLiteral("g/cm3"));
    QCOMPARE(error, QStringLiteral("boom"));
}

void TestPdmUnitAdjust::cachedPerSemantic()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    // Globals of the shared environment stay from one call to the next.
    const PdmSharedSemantic s = addSemantic(
        dm, QStringLiteral("s"), QString(),
        QStringLiteral("function(s, m, u, f) calls = (calls or 0) + 1 return tostring(calls) end"));
    QString error;
    // The global counter gives "1" and then "2" only if both calls run in the same environment; a
    // fresh one would give "1" twice.
    QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral("u"), false, &error), QStringLiteral("1"));
    QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral("u"), false, &error), QStringLiteral("2"));
    QCOMPARE(m->context()->unitScriptCache.size(), 1);
    // The key is the raw address of the semantic, so an entry must not outlive it: another
    // semantic could later sit at the same address.
    QVERIFY(m->context()->unitScriptCache.contains(s.data()));
    QVERIFY(m->context()->unitScriptEnv);
    // Removing the semantic drops its compiled function.
    QVERIFY(m->removeSemantic(s));
    // s still keeps the semantic alive here, so the entry went because of removeSemantic and not
    // because the object was destroyed.
    QVERIFY(m->context()->unitScriptCache.isEmpty());
}

void TestPdmUnitAdjust::scriptChangeRecompiles()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    const PdmSharedSemantic s =
        addSemantic(dm, QStringLiteral("s"), QString(), QStringLiteral("function(s, m, u, f) return 'one' end"));
    QString error;
    QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral("u"), false, &error), QStringLiteral("one"));
    // The semantic keeps its address, so the cache key alone cannot reveal the change. If the old
    // function stayed in use, the next call would return "one" again.
    s->setUnitAdjustScript(QStringLiteral("function(s, m, u, f) return 'two' end"));
    QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral("u"), false, &error), QStringLiteral("two"));
}

void TestPdmUnitAdjust::privateEnvLeavesCacheAlone()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    PdmSharedSemantic trial(new PdmSemantic(QStringLiteral("T"), 2, QStringLiteral("t"), false, false, 1, PdmId()));
    QString error;
    // g counts the runs within one environment. If the two private calls shared one, the second
    // script would return "b2" and not "b1".
    trial->setUnitAdjustScript(QStringLiteral("function(s, m, u, f) g = (g or 0) + 1 return 'a' .. g end"));
    QCOMPARE(m->adjustUnit(trial, QStringLiteral("X"), QStringLiteral("u"), true, &error), QStringLiteral("a1"));
    trial->setUnitAdjustScript(QStringLiteral("function(s, m, u, f) g = (g or 0) + 1 return 'b' .. g end"));
    // A fresh environment each time: the global starts over.
    QCOMPARE(m->adjustUnit(trial, QStringLiteral("X"), QStringLiteral("u"), true, &error), QStringLiteral("b1"));
    QVERIFY(m->context()->unitScriptCache.isEmpty());
    // Private calls do not open the shared environment either; the first ordinary call further
    // down does that.
    QVERIFY(!m->context()->unitScriptEnv);

    const PdmSharedSemantic s =
        addSemantic(dm, QStringLiteral("s"), QString(), QStringLiteral("function(s, m, u, f) return 'c' end"));
    QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral("u"), false, &error), QStringLiteral("c"));
    // A private call for a semantic that is already cached adds no second entry and keeps the
    // existing one.
    QCOMPARE(m->adjustUnit(s, QStringLiteral("X"), QStringLiteral("u"), true, &error), QStringLiteral("c"));
    QCOMPARE(m->context()->unitScriptCache.size(), 1);
}

void TestPdmUnitAdjust::unregisteredSemanticNotCached()
{
    // Keyed by address, the cache only holds semantics of the catalogue, which it outlives.
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    QString error;
    for (const char *result : {"first", "second"}) {
        // loose dies at the end of each pass, and the next one may be allocated at the same
        // address. A cached entry would then answer "first" in the second pass.
        PdmSharedSemantic loose(new PdmSemantic(QStringLiteral("L"), 2, QStringLiteral("l"), false, false, 1, PdmId()));
        loose->setUnitAdjustScript(QStringLiteral("function(s, m, u, f) return '%1' end").arg(QLatin1String(result)));
        QCOMPARE(m->adjustUnit(loose, QStringLiteral("X"), QStringLiteral("u"), false, &error), QLatin1String(result));
        QVERIFY(m->context()->unitScriptCache.isEmpty());
    }
}

void TestPdmUnitAdjust::staleHandleRefused()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    // The first call stores its handle in the global kept; each later call passes that stored
    // handle to compatible() instead of its own.
    const PdmSharedSemantic keeper = addSemantic(
        dm, QStringLiteral("keeper"), QStringLiteral("m"),
        QStringLiteral("function(s, m, u, f) if kept == nil then kept = s return 'kept' end "
                       "return tostring(compatible(kept, 'm')) end"));
    const PdmSharedSemantic user = addSemantic(
        dm, QStringLiteral("user"), QStringLiteral("m"),
        QStringLiteral("function(s, m, u, f) return tostring(compatible(kept, u)) .. tostring(compatible(s, u)) end"));
    QString error;
    // This call must come first, because it fills kept for the two refused calls that follow.
    QCOMPARE(m->adjustUnit(keeper, QStringLiteral("X"), QStringLiteral("m"), false, &error), QStringLiteral("kept"));
    QCOMPARE(error, QString());
    const QString stale = QStringLiteral("compatible: semântica inválida (o identificador só vale durante a chamada do script)");
    // Another semantic's call and a later call of the same semantic both refuse the kept handle.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Erro executando script para semântica 'USER'")));
    // The script stops at compatible(kept, u), so its own valid handle is not reached and the unit
    // "ft" comes back.
    QCOMPARE(m->adjustUnit(user, QStringLiteral("X"), QStringLiteral("ft"), false, &error), QStringLiteral("ft"));
    QVERIFY2(error.contains(stale), qPrintable(error));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Erro executando script para semântica 'KEEPER'")));
    // It is the same semantic, yet the handle is refused: a handle belongs to one call, not to one
    // semantic.
    QCOMPARE(m->adjustUnit(keeper, QStringLiteral("X"), QStringLiteral("m"), false, &error), QStringLiteral("m"));
    QVERIFY2(error.contains(stale), qPrintable(error));
    // The handle of the running call still works.
    user->setUnitAdjustScript(QStringLiteral("function(s, m, u, f) return tostring(compatible(s, u)) end"));
    QCOMPARE(m->adjustUnit(user, QStringLiteral("X"), QStringLiteral("ft"), false, &error), QStringLiteral("true"));
    QCOMPARE(error, QString());
}

void TestPdmUnitAdjust::stackLeftAsFound()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    // The script returns two values on purpose: the first is the result, and the surplus one must
    // not stay on the Lua stack.
    const PdmSharedSemantic good =
        addSemantic(dm, QStringLiteral("good"), QString(), QStringLiteral("function(s, m, u, f) return 'x', 'y' end"));
    const PdmSharedSemantic bad =
        addSemantic(dm, QStringLiteral("bad"), QString(), QStringLiteral("function(s, m, u, f) error('no') end"));
    QString error;
    QCOMPARE(m->adjustUnit(good, QStringLiteral("X"), QStringLiteral("u"), false, &error), QStringLiteral("x"));
    // The level is read after a first call, since the shared environment does not exist before
    // one.
    const int top = m->context()->unitScriptEnv->top();
    // One value left behind per call would add up over the rounds; the good and bad scripts cover
    // the success and the error path.
    for (int i = 0; i < 5; ++i) {
        m->adjustUnit(good, QStringLiteral("X"), QStringLiteral("u"), false, &error);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Erro executando script")));
        m->adjustUnit(bad, QStringLiteral("X"), QStringLiteral("u"), false, &error);
    }
    QCOMPARE(m->context()->unitScriptEnv->top(), top);
}

void TestPdmUnitAdjust::shippedScripts_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("porosity PU") << "porosity" << "PHIT" << "PU" << "pu";
    QTest::newRow("porosity V/V") << "porosity" << "PHIT" << " V/V " << "v/v";
    QTest::newRow("neutron percent") << "neutronporosity" << "NPHI" << "PCT" << "%";
    QTest::newRow("density G/C3") << "density" << "RHOB" << "G/C3" << "g/cm3";
    QTest::newRow("density K/M3") << "density" << "RHOB" << "K/M3" << "kg/m3";
    // A unit the density script does not know passes through, simplified but neither replaced nor
    // refused.
    QTest::newRow("density unknown kept") << "density" << "RHOB" << " XYZ " << "XYZ";
    QTest::newRow("gamma ray GAPI") << "gammaray" << "GR" << "GAPI" << "gAPI";
}

void TestPdmUnitAdjust::shippedScripts()
{
    QFETCH(QString, tag);
    QFETCH(QString, mnemonic);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    PdmSemanticManager *m = m_shipped->semanticManager();
    const PdmSharedSemantic semantic = m->semanticByTag(tag);
    QVERIFY(semantic);
    // Without this check a semantic that lost its script would pass the "density unknown kept"
    // row's error check unnoticed.
    QVERIFY(!semantic->unitAdjustScript().isEmpty());
    QString error = QStringLiteral("old");
    const QString result = m->adjustUnit(semantic, mnemonic, unit, false, &error);
    QCOMPARE(error, QString());
    QCOMPARE(result, expected);
    // The adjusted unit must also fit the category of the semantic. "XYZ" is let through, as it
    // stands for the row that keeps an unknown text.
    QVERIFY(PdmSemanticFitsUnit(semantic, result) || result == QLatin1String("XYZ"));
}

void TestPdmUnitAdjust::hostileCatalogueScripts()
{
    QString error;
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(
        QStringLiteral(ZORNA_TEST_DATA "/semantics/hostile_script.lua"), &error));
    QVERIFY2(dm, qPrintable(error));
    PdmSemanticManager *m = dm->semanticManager();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Erro executando script para semântica 'Shell'")));
    // On failure the unit is only simplified: " M " becomes "M" and keeps its upper case.
    QCOMPARE(m->adjustUnit(m->semanticByTag(QStringLiteral("shell")), QStringLiteral("X"), QStringLiteral(" M "),
                           false, &error),
             QStringLiteral("M"));
    QVERIFY2(error.endsWith(QStringLiteral("attempt to index global 'os' (a nil value)")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(QStringLiteral("hostile_script_was_here")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Erro executando script para semântica 'Forever'")));
    QCOMPARE(m->adjustUnit(m->semanticByTag(QStringLiteral("forever")), QStringLiteral("X"), QStringLiteral("m"),
                           false, &error),
             QStringLiteral("m"));
    // The text is compared whole: the stop message carries no script position in front.
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de 5000000 instruções excedido."));
    // The shared environment stays usable after a call was stopped.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Erro executando script para semântica 'Shell'")));
    // The result is ignored; the error text matters. It shows that the script ran up to os again,
    // so the limit reached by the previous call does not carry over.
    m->adjustUnit(m->semanticByTag(QStringLiteral("shell")), QStringLiteral("X"), QStringLiteral("m"), false, &error);
    QVERIFY2(error.endsWith(QStringLiteral("attempt to index global 'os' (a nil value)")), qPrintable(error));
}

// The tests need no window system, so a main without a GUI application is enough. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPdmUnitAdjust)
#include "tst_pdmUnitAdjust.moc"
