/*
 * Runs small Lua scripts on copies of one fixture project and checks that their changes survive
 * undo, redo and saving. The fixture is built once and its read-back kept as the baseline. Each
 * scriptRoad row then walks a list of steps, comparing model snapshots and saved contents with
 * those from before and after the run. The undo manager and the Lua warning sink are shared by the
 * whole process, so both the stack and the collected warnings are emptied between rows. A second
 * test changes names and checks that the order of a well's lists outlives a save and a reopening.
 */
#include "pdmdbScriptRun.h"

#include "pdmuSnapshot.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Held as plain ints in tstSequences and in the loop of scriptRoad. A sequence has to begin with
// Run: undo needs the entry that the run pushes, and a redo is compared with the snapshot taken
// there.
enum TstStep { Run, Undo, Redo, Save };

// A save right after the run, and one only after undo and redo went back and forth.
const QList<QList<int>> tstSequences = {{Run, Save, Undo, Save, Redo, Save},
                                        {Run, Undo, Redo, Undo, Save, Redo, Save}};

// Text for failure messages. The literals hold accented letters in UTF-8, so the caller decodes
// them with QString::fromUtf8. Save is answered by the default branch, so a new step without a
// case of its own would be reported as "gravação".
const char *tstStepName(int step)
{
    switch (step) {
    case Run:
        return "execução";
    case Undo:
        return "undo";
    case Redo:
        return "redo";
    default:
        return "gravação";
    }
}

} // namespace

// QtTest uses one object for all rows. The fixture and its baseline can therefore be made once,
// and whatever a row leaves in a member is still there for the next one unless init clears it.
class TestPdmDbScriptSave : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. If a check here fails, QtTest skips the test functions, so they
    // may rely on a valid directory, a written fixture and a non-empty baseline.
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        // The same bytes read back again and again: read once (see pdmdbScriptReadBack).
        pdmdbScriptReadBackKeeps() = true;
        pdmLuaLibReset();
        // Warnings are gathered instead of shown, so that scriptRoad can demand that there are
        // none. The lambda captures this, which is why cleanupTestCase has to take the sink off
        // again before the test object goes away.
        pdmLuaSetWarningSink([this](const QString &title, const QString &text, const QString &) {
            m_warnings << title + QStringLiteral(": ") + text;
        });
        // Creating the temporary directory can fail without an exception. The paths used by the
        // tests are built from it, so this is checked before the first file is written.
        QVERIFY(m_dir.isValid());
        m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
        QVERIFY2(pdmdbScriptFixture(m_fixture, &error), qPrintable(error));
        // An empty list counts as a failed read, with the reason in error. Without the check
        // below, saves made after an undo would be compared with nothing.
        m_before = pdmdbScriptReadBack(m_fixture, false, &error);
        QVERIFY2(!m_before.isEmpty(), qPrintable(error));
    }

    // The empty sink replaces the lambda that points at this object. The undo manager is torn down
    // here, while the application object still exists, rather than at some point during static
    // destruction.
    void cleanupTestCase()
    {
        pdmLuaSetWarningSink(PdmLuaWarningSink());
        PdmuUndoManager::destroyInstance();
    }

    // QtTest calls this before each data row. The undo stack belongs to a singleton, so an entry
    // left by the previous row would break the count of 1 expected after a run. A leftover warning
    // would likewise fail a row that did not cause it.
    void init()
    {
        m_warnings.clear();
        PdmuUndoManager::instance()->clear();
    }

    // Each script, on a project opened lazily and on one opened whole, along two roads of undo,
    // redo and saves: after every step the validation finds nothing, an undo gives the model
    // and the file as they were, a redo as the run left them, and every save reads back,
    // eagerly and lazily, as the model in memory. probe, a Lua expression, is true after the
    // run and every redo.
    void scriptRoad_data()
    {
        // The columns are filled in this order by the chain of << at the end of the function,
        // while QFETCH finds them by name and type. A new column has to be added in both places.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("lazy");
        QTest::addColumn<int>("sequence");

        // Each entry is a row name, a script and a probe. Adjacent literals are joined into one
        // line of Lua, so a piece that is followed by another ends in a space. Wells are addressed
        // by position, counted from 1, so a probe has to allow for removals: in the case that puts
        // a curve group into well(3) and then removes well(1), the group is looked for in well(2).
        const QList<std::array<QString, 3>> cases = {
            {"curve group moved in two steps",
             "local g = project:well(2):curveGroup('run2') project:well(2):removeCurveGroup(g, true) "
             "project:well(3):addCurveGroup(g)",
             "project:well(3):curveGroup('run2') ~= nil and project:well(2):numCurveGroups() == 0"},
            {"well's curve group using its attribute group moved to the project",
             "project:addCurveGroup(project:well(1):curveGroup(1))",
             "project:curveGroup('run1') ~= nil and project:curveGroup('run1'):attributeGroup() == nil"},
            {"attribute group given to a group then removed",
             "local w = project:well(2) local ag = w:attributeGroup('info') "
             "w:curveGroup('run2'):setAttributeGroup(ag) w:removeAttributeGroup(ag)",
             "project:well(2):curveGroup('run2'):attributeGroup() == nil"},
            {"attribute group given to a zone then removed",
             "local w = project:well(2) local ag = w:attributeGroup('info') local z = createZone('Zn') "
             "z:setLimits(1, 2) w:addZone(z) z:setAttributeGroup(ag) w:removeAttributeGroup(ag)",
             "project:well(2):zone(1):attributeGroup() == nil"},
            {"attribute group that groups and a zone use removed",
             "local w = project:well(1) w:removeAttributeGroup(w:attributeGroup('petro'))",
             "project:well(1):curveGroup('run1'):attributeGroup() == nil and "
             "project:well(1):curveGroup('tops'):attributeGroup() == nil and project:well(1):zone(1):attributeGroup() == nil"},
            {"well of a section's vertex removed", "project:removeWell(project:well(1))",
             "project:numWells() == 2"},
            {"curve group moved in two steps away from its attribute group",
             "local w = project:well(1) local g = w:curveGroup('run1') w:removeCurveGroup(g, true) "
             "project:well(3):addCurveGroup(g)",
             "project:well(3):curveGroup('run1'):attributeGroup() == nil and "
             "project:well(3):curveGroup('run1'):well():name() == '3-DEF-3'"},
            {"curve group moved in two steps into the project",
             "local w = project:well(1) local g = w:curveGroup('run1') w:removeCurveGroup(g, true) project:addCurveGroup(g)",
             "project:curveGroup('run1'):well() == nil and project:curveGroup('run1'):attributeGroup() == nil"},
            {"curve group moved in two steps into a new well",
             "local n = createWell('N') project:addWell(n) local g = project:well(2):curveGroup('run2') "
             "project:well(2):removeCurveGroup(g, true) n:addCurveGroup(g)",
             "project:well('N'):curveGroup('run2'):well():name() == 'N' and project:well(2):numCurveGroups() == 0"},
            {"curve group taken out to move and left out",
             "local g = project:well(2):curveGroup('run2') project:well(2):removeCurveGroup(g, true)",
             "project:well(2):numCurveGroups() == 0"},
            {"a well's attribute group refused as the project's and as a global one",
             "local w = project:well(1) local petro = w:attributeGroup('petro') "
             "local a = pcall(function() project:setAttributeGroup(petro) end) "
             "local b = pcall(function() project:well(2):setGlobalAttributeGroup(petro) end) "
             "local c = pcall(function() w:addAttributeGroup(project:attributeGroup()) end) "
             "w:setName((a or b or c) and 'aceito' or 'recusado')",
             "project:well(1):name() == 'recusado' and project:attributeGroup():name() == 'geral'"},
            {"attribute group taken out of a well and made the project's",
             "local w = project:well(2) local ag = w:attributeGroup('info') w:removeAttributeGroup(ag) "
             "project:setAttributeGroup(ag)",
             "project:attributeGroup():name() == 'info' and project:well(2):numAttributeGroups() == 0"},
            {"curve group removed from a well then added to the project",
             "local g = project:well(2):curveGroup('run2') project:well(2):removeCurveGroup(g) project:addCurveGroup(g)",
             "project:curveGroup('run2') ~= nil"},
            {"zone removed from a well then added to another",
             "local z = project:well(1):zone(2) project:well(1):removeZone(z) project:well(3):addZone(z)",
             "project:well(3):numZones() == 1"},
            {"attribute removed from a group then added to another",
             "local a = project:well(1):attributeGroup('petro'):attribute('rw') "
             "project:well(1):attributeGroup('petro'):removeAttribute(a) project:well(2):attributeGroup('info'):addAttribute(a)",
             "project:well(2):attributeGroup('info'):attribute('rw') ~= nil"},
            {"curve removed from a group then added to another",
             "local w = project:well(1) local c = w:curveGroup('run1'):curve('b') w:curveGroup('run1'):removeCurve(c) "
             "c:setName('b2') w:curveGroup('tops'):addCurve(c)",
             "project:well(1):curveGroup('tops'):curve('b2') ~= nil"},
            {"well removed then added back", "local w = project:well(3) project:removeWell(w) project:addWell(w)",
             "project:well(3):name() == '3-DEF-3'"},
            {"well's curve group removed", "project:well(2):removeCurveGroup(project:well(2):curveGroup('run2'))",
             "project:well(2):numCurveGroups() == 0"},
            {"project's curve group removed", "project:removeCurveGroup(project:curveGroup(1))",
             "project:numCurveGroups() == 0"},
            {"well given a projection", "project:well(1):setCoord(1.5, 2.5, 'UTM 2303')",
             "select(3, project:well(1):coord()) == 'UTM 2303'"},
            {"objects made and never attached",
             "createWell('N') createCurveGroup('G') createZone('Z') createAttributeGroup('A') "
             "createAttribute('x', 1) local c = createCurve('c', 'numeric') c:insert(1) createIndex('i', 'numeric') "
             "project:well(1):setName('renomeado')",
             "project:well(1):name() == 'renomeado'"},
            {"objects made, filled and dropped",
             "local g = createCurveGroup('G') local c = createCurve('c', 'numeric') c:insert(1) g:addCurve(c) "
             "project:well(2):addCurveGroup(g) project:well(2):removeCurveGroup(g) "
             "local ag = createAttributeGroup('A') ag:addAttribute(createAttribute('x', 1)) project:well(3):setName('W3')",
             "project:well(2):numCurveGroups() == 1"},
            {"curve and curve group moved into objects made and never attached",
             "local g = createCurveGroup('G') g:addCurve(project:well(1):curveGroup('run1'):curve('b')) "
             "createWell('N'):addCurveGroup(project:well(2):curveGroup('run2'))",
             "project:well(1):curveGroup('run1'):curve('b') == nil and project:well(2):numCurveGroups() == 0"},
            {"zone, attribute group and attribute moved into objects made and never attached",
             "local w = createWell('N') w:addZone(project:well(1):zone(2)) "
             "w:addAttributeGroup(project:well(1):attributeGroup('extra')) "
             "createAttributeGroup('X'):addAttribute(project:well(2):attributeGroup('info'):attribute('sonda'))",
             "project:well(1):numZones() == 1 and project:well(1):numAttributeGroups() == 1 and "
             "project:well(2):attributeGroup('info'):attribute('sonda') == nil"},
            {"project attribute group replaced", "project:setAttributeGroup(createAttributeGroup('P'))",
             "project:attributeGroup():name() == 'P'"},
            {"project attribute group dropped", "project:setAttributeGroup(nil)", "project:attributeGroup() == nil"},
            {"global attribute group replaced",
             "project:well(1):setGlobalAttributeGroup(createAttributeGroup('GL'))",
             "project:well(1):globalAttributeGroup():name() == 'GL'"},
            {"curve group moved away from its attribute group",
             "project:well(2):addCurveGroup(project:well(1):curveGroup('run1'))",
             "project:well(2):curveGroup('run1'):attributeGroup() == nil"},
            {"zone moved away from its attribute group", "project:well(2):addZone(project:well(1):zone(1))",
             "project:well(2):zone(1):attributeGroup() == nil"},
            {"attribute group that groups and a zone use moved to another well",
             "project:well(2):addAttributeGroup(project:well(1):attributeGroup('petro'))",
             "project:well(2):attributeGroup('petro') ~= nil and project:well(1):zone(1):attributeGroup() == nil"},
            {"attribute group moved into a new well, then one made there",
             "local w = createWell('N') project:addWell(w) w:addAttributeGroup(project:well(2):attributeGroup('info')) "
             "w:addAttributeGroup(createAttributeGroup('A'))",
             "project:well(4):attributeGroup(1):name() == 'info' and project:well(4):attributeGroup(2):name() == 'A'"},
            {"zone moved into a new well, then one made there",
             "local w = createWell('N') project:addWell(w) w:addZone(project:well(1):zone(2)) "
             "local z = createZone('Zn') z:setLimits(1, 2) w:addZone(z)",
             "project:well(4):zone(1):name() == 'Base' and project:well(4):zone(2):name() == 'Zn'"},
            {"curve group moved into a new well, then one made there",
             "local w = createWell('N') project:addWell(w) w:addCurveGroup(project:well(2):curveGroup('run2')) "
             "local g = createCurveGroup('G') local i = createIndex('D', 'numeric') i:insert(1) g:setIndex(i) w:addCurveGroup(g)",
             "project:well(4):curveGroup(1):name() == 'run2' and project:well(4):curveGroup(2):name() == 'G'"},
            {"objects moved into objects made and then removed from them",
             "local w = createWell('N') project:addWell(w) local z = project:well(1):zone(2) w:addZone(z) w:removeZone(z) "
             "local ag = project:well(1):attributeGroup('extra') w:addAttributeGroup(ag) w:removeAttributeGroup(ag) "
             "local g = project:well(2):curveGroup('run2') w:addCurveGroup(g) w:removeCurveGroup(g) "
             "local c = project:well(1):curveGroup('run1'):curve('b') local mg = createCurveGroup('G') "
             "local i = createIndex('D', 'numeric') for v = 1, 6 do i:insert(v) end mg:setIndex(i) w:addCurveGroup(mg) "
             "mg:addCurve(c) mg:removeCurve(c) local a = project:well(2):attributeGroup('info'):attribute('sonda') "
             "local mag = createAttributeGroup('X') w:addAttributeGroup(mag) mag:addAttribute(a) mag:removeAttribute(a)",
             "project:well(1):numZones() == 1 and project:well(2):numCurveGroups() == 0 and "
             "project:well(4):numCurveGroups() == 1 and project:well(1):curveGroup('run1'):curve('b') == nil"},
            {"attribute moved to another attribute group, then its old group removed",
             "local w = project:well(1) project:well(2):attributeGroup('info'):addAttribute(w:attributeGroup('petro'):attribute('rw')) "
             "w:removeAttributeGroup(w:attributeGroup('petro'))",
             "project:well(2):attributeGroup('info'):attribute('rw') ~= nil"},
            {"curve moved to another group, then its old group removed",
             "local w = project:well(1) w:curveGroup('tops'):addCurve(w:curveGroup('run1'):curve('b')) "
             "w:removeCurveGroup(w:curveGroup('run1'))",
             "project:well(1):curveGroup('tops'):curve('b') ~= nil"},
            {"curves moved into a new group, then their old group removed",
             "local w = project:well(1) local old = w:curveGroup('run1') local g = createCurveGroup('G') "
             "local i = createIndex('D', 'numeric') for v = 1, old:index():size() do i:insert(v) end g:setIndex(i) "
             "w:addCurveGroup(g) g:addCurve(old:curve('a')) g:addCurve(old:curve('b')) w:removeCurveGroup(old)",
             "project:well(1):curveGroup('G'):curve('a') ~= nil and project:well(1):curveGroup('G'):curve('b') ~= nil "
             "and project:well(1):curveGroup('run1') == nil"},
            {"curve moved into a new group of another well, then its old well removed",
             "local old = project:well(1):curveGroup('run1') local g = createCurveGroup('G') "
             "local i = createIndex('D', 'numeric') for v = 1, old:index():size() do i:insert(v) end g:setIndex(i) "
             "project:well(3):addCurveGroup(g) g:addCurve(old:curve('a')) project:removeWell(project:well(1))",
             "project:well(2):curveGroup('G'):curve('a') ~= nil and project:numWells() == 2"},
            {"renames to the name of a sibling refused",
             "local w = project:well(1) pcall(function() w:curveGroup('run1'):setName('tops') end) "
             "pcall(function() w:zone(1):setName('Base') end) pcall(function() w:setName('9-XYZ-2') end) "
             "local ok, e = pcall(function() w:curveGroup('tops'):setName('run1') end) "
             "project:well(3):setName(tostring(e):find('Erro alterando o nome do grupo de curvas tops para run1', 1, true) and 'W3' or 'X')",
             "project:well(1):curveGroup('run1') ~= nil and project:well(1):zone(1):name() ~= 'Base' and "
             "project:well(1):name() == '7-ABC-1' and project:well(3):name() == 'W3'"},
            {"attribute group made, given to a well that is removed, then to another well",
             "local ag = createAttributeGroup('A') ag:addAttribute(createAttribute('q', 1)) "
             "project:well(2):addAttributeGroup(ag) project:removeWell(project:well(2)) project:well(2):addAttributeGroup(ag)",
             "project:well(2):attributeGroup('A') ~= nil"},
            {"attribute moved to another attribute group",
             "project:well(2):attributeGroup('info'):addAttribute(project:well(1):attributeGroup('petro'):attribute('rw'))",
             "project:well(2):attributeGroup('info'):attribute('rw') ~= nil and "
             "project:well(1):attributeGroup('petro'):attribute('rw') == nil"},
        };
        // Each case becomes four rows, two roads by two ways of opening. The row name counts roads
        // from 1 while the column keeps the index from 0, so "road 1" is tstSequences.at(0), the
        // one that saves right after the run.
        for (const auto &c : cases) {
            for (int sequence = 0; sequence < int(tstSequences.size()); ++sequence) {
                for (bool lazy : {false, true}) {
                    // The arg call with two strings fills %1 and %2 in one pass, and the next one
                    // takes the lowest marker left, %3. A case name must therefore not contain a
                    // marker such as %1 itself, or the road number would land there.
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, road %3")
                                                 .arg(c[0], lazy ? QStringLiteral("lazy") : QStringLiteral("eager"))
                                                 .arg(sequence + 1)))
                        << c[1] << c[2] << lazy << sequence;
                }
            }
        }
    }

    // Walks one road. The flag applied tells whether the script's effect is in the model at the
    // moment, and so which reference a snapshot or a saved file must equal. A failed check returns
    // at once, so the steps after it are not run.
    void scriptRoad()
    {
        QFETCH(QString, script);
        QFETCH(QString, probe);
        QFETCH(bool, lazy);
        QFETCH(int, sequence);
        PdmdbScriptSession s;
        QString error;
        // The session gets a path of its own beside the fixture. m_before describes the fixture,
        // so a row that saved into that file would spoil the baseline for the rows after it.
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("copy.zdb")), lazy, &error), qPrintable(error));
        const QString reference = m_dir.filePath(QStringLiteral("reference.zdb"));
        // The pointer can be kept for the whole road because the manager is destroyed in
        // cleanupTestCase and not between steps.
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // In memory the model is compared only when opened whole: a lazy one shows what the
        // script loaded.
        const QStringList memoryBefore = lazy ? QStringList() : pdmuSnapshot(s.dm.get(), s.project);
        // Set by Run and compared after a Redo. In lazy rows it stays empty and is not read.
        QStringList memoryAfter;
        // Contents of the first save made while the script's effect was applied. Empty means that
        // there has been no such save yet; a read-back that is itself empty is rejected before it
        // could be stored here.
        QStringList storedAfter;
        // True after Run and Redo, false after Undo. Save leaves it as it is.
        bool applied = false;
        // The steps taken so far, put at the head of the failure messages. At the third step of
        // road 1 it reads " execução gravação undo", which tells a failure after that undo from
        // one after the run.
        QString done;
        for (int step : tstSequences.at(sequence)) {
            done += QLatin1Char(' ') + QString::fromUtf8(tstStepName(step));
            const QByteArray where = done.toUtf8();
            switch (step) {
            case Run: {
                // The run reports through its return value: an empty string is success, anything
                // else is the error text.
                const QString runError = s.run(script);
                QVERIFY2(runError.isEmpty(), qPrintable(runError));
                // However many calls a script makes, it must leave a single entry on the stack.
                // The Undo step calls undo() once and expects the whole script to be taken back.
                // As init emptied the stack, this one entry can only come from the script.
                QCOMPARE(stack->count(), 1);
                applied = true;
                if (!lazy)
                    memoryAfter = pdmuSnapshot(s.dm.get(), s.project);
                break;
            }
            // Both steps move along the same stack and share the comparison; they differ in the
            // call and in the reference chosen below.
            case Undo:
            case Redo:
                if (step == Undo)
                    stack->undo();
                else
                    stack->redo();
                applied = step == Redo;
                if (!lazy) {
                    const QStringList now = pdmuSnapshot(s.dm.get(), s.project);
                    // A redo is measured against the snapshot taken right after the run, an undo
                    // against the one taken before it.
                    const QStringList &expected = applied ? memoryAfter : memoryBefore;
                    QVERIFY2(now == expected, qPrintable(where + '\n' + pdmdbScriptDiff(now, expected)));
                }
                break;
            case Save: {
                // The path of the reference file is the same for each save of the road. An empty
                // list means that saving or reading back failed, with the reason in error.
                const QStringList stored = s.saveAndReadBack(reference, &error);
                QVERIFY2(!stored.isEmpty(), qPrintable(where + '\n' + error));
                // Which reference applies depends on the road so far. In road 1 the first save
                // comes after the run and becomes storedAfter, the second follows an undo and must
                // equal m_before, and the third follows a redo and must equal storedAfter. In road
                // 2 the first save already follows an undo, so it is held against the fixture.
                if (!applied)
                    QVERIFY2(stored == m_before, qPrintable(where + '\n' + pdmdbScriptDiff(stored, m_before)));
                else if (storedAfter.isEmpty())
                    storedAfter = stored;
                else
                    QVERIFY2(stored == storedAfter, qPrintable(where + '\n' + pdmdbScriptDiff(stored, storedAfter)));
                break;
            }
            }
            // Asked on each pass of the loop, Save included, so the last step named in the message
            // is the one after which the finding first appeared.
            const QString findings = s.findings();
            QVERIFY2(findings.isEmpty(), qPrintable(where + '\n' + findings));
            // After an undo the probe need not hold. In both roads a save made with the script
            // applied comes directly after a Run or Redo, where the probe has just been evaluated,
            // so it is not repeated.
            if (applied && step != Save) {
                // The result comes back as text and must be exactly "true". A probe therefore has
                // to yield a boolean: an object is tested with "~= nil" and not given bare,
                // although Lua would take it as true in a condition.
                const QString probed = pdmdbScriptProbe(s, probe);
                QVERIFY2(probed == QLatin1String("true"), qPrintable(where + ": " + probed));
            }
            // Warnings pile up from init on, and the first one stops the row. The step named last
            // is thus the one that raised it.
            QVERIFY2(m_warnings.isEmpty(), qPrintable(where + '\n' + m_warnings.join(QLatin1Char('\n'))));
        }
    }

    // A well's curve groups, zones and attribute groups read back in the order the well lists
    // them, whatever their names.
    void listOrderKept_data()
    {
        // The column is how the writing session opens the project. Reading back is done both ways
        // inside the test, which gives four combinations.
        QTest::addColumn<bool>("lazy");
        QTest::newRow("eager") << false;
        QTest::newRow("lazy") << true;
    }

    // The first curve group, zone and attribute group of well 1 are renamed to 'zz', which sorts
    // after their siblings. Ordering by name would give "tops zz Base zz extra zz", so the
    // expected "zz tops zz Base zz extra" can only come from the order of the lists.
    void listOrderKept()
    {
        QFETCH(bool, lazy);
        PdmdbScriptSession s;
        QString error;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("order.zdb")), lazy, &error), qPrintable(error));
        // Joins the names in three runs: curve groups, zones, attribute groups. The text is a
        // series of statements ending in a return, not an expression, and so cannot be given to
        // the probe as it is.
        const QString names = QStringLiteral(
            "local function names(w) local t = {} "
            "for _, g in w:curveGroups() do t[#t + 1] = g:name() end "
            "for _, z in w:zones() do t[#t + 1] = z:name() end "
            "for _, a in w:attributeGroups() do t[#t + 1] = a:name() end "
            "return table.concat(t, ' ') end return names(project:well(1))");
        // The same name can serve three times because the objects are of different kinds. Two
        // siblings of one kind could not both take it, as the case of refused renames in
        // scriptRoad shows.
        QVERIFY2(s.run("local w = project:well(1) w:curveGroup('run1'):setName('zz') w:zone(1):setName('zz') "
                       "w:attributeGroup('petro'):setName('zz')").isEmpty(), "run");
        // The statements are wrapped in a function that is called at once, which turns them into
        // the expression a probe takes. Checking in memory before the save means that a mismatch
        // further down comes from storing or reading and not from the renames.
        QCOMPARE(pdmdbScriptProbe(s, QStringLiteral("(function() %1 end)()").arg(names)), QStringLiteral("zz tops zz Base zz extra"));
        QVERIFY2(s.db->save(false, error), qPrintable(error));
        // The same saved file has to give the same order to both kinds of reader, whichever way
        // the writer had opened it.
        for (bool lazyRead : {false, true}) {
            // A second session, opened from the file just saved while the first is still alive. It
            // gets another path, so the two do not share a working file.
            PdmdbScriptSession read;
            QVERIFY2(read.open(s.file, m_dir.filePath(QStringLiteral("order-read.zdb")), lazyRead, &error),
                     qPrintable(error));
            QCOMPARE(pdmdbScriptProbe(read, QStringLiteral("(function() %1 end)()").arg(names)),
                     QStringLiteral("zz tops zz Base zz extra"));
        }
    }

private:
    // Deletes itself and its files when the test object is destroyed, so the tests do not clean up
    // the copies they make.
    QTemporaryDir m_dir;
    QString m_fixture;
    // Read-back of the untouched fixture. The rows share it and compare saves made after an undo
    // with it, so it must stay as initTestCase left it.
    QStringList m_before;
    // Filled by the sink that initTestCase installs and emptied by init.
    QStringList m_warnings;
};

// Gives main an application object suited to the Qt modules the test is built with. The moc
// include after it is needed because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestPdmDbScriptSave)
#include "tst_pdmdbScriptSave.moc"
