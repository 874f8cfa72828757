/*
 * Checks that a script's changes to the project can be undone and redone as one command, and that
 * vectors, indexes and their units behave as the scripts expect. The undo tests share one pattern:
 * take a text snapshot of the model, run a recorded script, take another, then step the undo stack
 * and compare each state with the matching snapshot. Further tests cover refused and renaming
 * adds, the marker catalogue's groups, and conversions between stored and working depths. Warnings
 * go to a list in the test object instead of the screen, and that list and the undo stack are
 * emptied before each test.
 */
#include "pdmLuaTestModel.h"

#include "pdmMarkerManager.h"
#include "pdmuSnapshot.h"
#include "pdmLuaUndo.h"
#include "pdmuUndoManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

// One warning as the sink receives it. It is filled by position from title, text and key, so the
// order of the fields matters.
struct TstWarning
{
    QString title;
    QString text;
    QString key;
};

namespace {

// The first lines where two snapshots differ (empty when equal).
QString tstDiff(const QStringList &got, const QStringList &expected)
{
    // The line-by-line comparison gives a short report of the differing places, where comparing
    // whole lists would say little about a large model.
    return pdmuSnapshotDiff(got, expected);
}

// A macro and not a function, because QVERIFY2 has to return from the test that uses it. The
// arguments must not mention a variable named d: the macro declares its own d and would hide it.
#define TST_SAME(got, expected)                                                                            \
    do {                                                                                                   \
        const QString d = tstDiff(got, expected);                                                          \
        QVERIFY2(d.isEmpty(), qPrintable(d));                                                              \
    } while (false)

// A group "big" of rows rows: index DEPT, numeric b (NA -99999), text a, two-dimension c,
// line tracking on; values set in bulk.
PdmSharedCurveGroup tstBigGroup(PdmDataManager *dm, int rows)
{
    // Needs at least two rows, because the second value of b is marked invalid further down.
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("big")));
    PdmSharedIndex index = dm->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), dm));
    index->loadData(nullptr);
    group->setIndex(index, group);
    auto *b = new PdmNumericCurve(QStringLiteral("b"), dm);
    b->setNaValue(true, PdmDefaultNaValue);
    auto *a = new PdmTextCurve(QStringLiteral("a"), dm);
    a->setNaValue(true, QStringLiteral("n/a"));
    auto *c = new PdmMultipleNumericCurve(2, QStringLiteral("c"), dm);
    // The three pointers have different types, and the list needs one common type, hence the
    // casts. createShared takes over each object; b, a and c stay usable because the group holds
    // the curves.
    for (PdmCurve *raw : {static_cast<PdmCurve *>(b), static_cast<PdmCurve *>(a), static_cast<PdmCurve *>(c)}) {
        PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        group->addCurve(curve, group);
    }
    // Positions in C++ start at 0, unlike those in scripts. The rows are added after the curves,
    // so the index and all columns reach the same length in one call.
    group->addRows(0, rows, 0.0, QString());
    QVector<double> depth(rows);
    QVector<double> values(rows);
    QVector<QString> texts(rows);
    // Row 3, for example, gets depth 1000.3, value 101 and text t3. Most thirds have no exact
    // decimal form, which a record that rounds its numbers would betray. The texts repeat after 97
    // rows.
    for (int i = 0; i < rows; ++i) {
        depth[i] = 1000.0 + i * 0.1;
        values[i] = 100.0 + i / 3.0;
        texts[i] = QStringLiteral("t%1").arg(i % 97);
    }
    // setData replaces the whole column at once; writing 300,010 rows one at a time is avoided.
    static_cast<PdmNumericIndex *>(index.data())->dataVector()->setData(depth);
    b->setData(values);
    // Position 1 is the second value. It gives the group one invalid entry that undo has to
    // preserve.
    b->setValid(1, false);
    a->setData(texts);
    // setData writes to the current dimension, so each dimension is selected before it is filled:
    // the first gets the values, the second the depths. The selection then goes back to the first.
    c->setCurrentDimension(0);
    c->setData(values);
    c->setCurrentDimension(1);
    c->setData(depth);
    c->setCurrentDimension(0);
    group->setLineTracking(true);
    return group;
}

// A run as the script editor makes it: record attached, script run, command made.
LuaScriptCommand *tstRunRecorded(PdmLuaTstModel &model, const QString &script, int rights, QString *runError,
                                 bool *succeeded)
{
    // The environment lives as long as this function. Undo and redo run later, when the script's
    // Lua state is already gone, so the command cannot lean on it.
    PdmLuaTstEnv t(model, rights, 0x13f, PDML_UNDO_RECORD);
    // On this path succeeded is left as the caller set it. Callers therefore start it at the value
    // their own check rejects: false where the run must succeed, true where it must fail.
    if (!t.ready) {
        *runError = t.setupError;
        return nullptr;
    }
    // The record must be attached before the script runs, or the first steps would go unrecorded.
    auto *record = new PdmLuaUndo(model.project, model.dm.get(), QStringLiteral("zornaEnvAll.lua"), rights, script);
    record->attach(&t.env);
    *runError = t.run(script);
    *succeeded = runError->isEmpty();
    // Gives a null pointer when the run recorded no step, which the tests for empty runs rely on.
    return runScriptAsUndoCommand(&t.env, *succeeded, nullptr, QStringLiteral("Execução de script do usuário"),
                                  nullptr, QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
}

// What an owner lists, by label: "project" (its curve groups), a well of the project by name
// (its curve groups or zones) or a curve group of a well by name (its curves); empty when the
// project has no such owner.
QList<PdmSharedBaseObject> tstListed(const PdmLuaTstModel &model, const QString &kind, const QString &owner)
{
    QList<PdmSharedBaseObject> out;
    // The project's branch ignores kind, as the tests ask it for curve groups and nothing else.
    if (owner == QLatin1String("project")) {
        for (const PdmCurveGroupHandle &h : model.project->curveGroups())
            out << h.data();
        return out;
    }
    // Wells whose object cannot be had are passed over. The results of matching owners are joined
    // in one list, so owner names must be unique for positions in it to mean anything.
    for (const PdmWellHandle &wh : model.project->wells()) {
        const PdmSharedWell well = wh.data();
        if (!well)
            continue;
        // For curves the owner is a curve group, looked for in every well; in the branches below
        // the owner is the well itself.
        if (kind == QLatin1String("curve")) {
            for (const PdmCurveGroupHandle &gh : well->curveGroups()) {
                const PdmSharedCurveGroup group = gh.data();
                if (group && group->name() == owner) {
                    for (const PdmSharedCurve &curve : group->curves())
                        out << curve;
                }
            }
        } else if (well->name() == owner && kind == QLatin1String("zone")) {
            for (const PdmZoneHandle &h : well->zones())
                out << h.data();
        } else if (well->name() == owner && kind == QLatin1String("attributeGroup")) {
            for (const PdmAttributeGroupHandle &h : well->attributeGroups())
                out << h.data();
        } else if (well->name() == owner) {
            // Reached for curve groups, the kind that has no test of its own here.
            for (const PdmCurveGroupHandle &h : well->curveGroups())
                out << h.data();
        }
    }
    return out;
}

// Gives the name of the five kinds the tests move about. Other classes, a well among them, give an
// empty text.
QString tstObjectName(const PdmSharedBaseObject &object)
{
    if (auto *group = qobject_cast<PdmCurveGroup *>(object.data()))
        return group->name();
    if (auto *zone = qobject_cast<PdmZone *>(object.data()))
        return zone->name();
    if (auto *curve = qobject_cast<PdmCurve *>(object.data()))
        return curve->name();
    if (auto *group = qobject_cast<PdmAttributeGroup *>(object.data()))
        return group->name();
    if (auto *attribute = qobject_cast<PdmAttribute *>(object.data()))
        return attribute->name();
    return QString();
}

// Position of the object of that name in the owner's list; -1 when not listed.
int tstPositionOf(const PdmLuaTstModel &model, const QString &kind, const QString &owner, const QString &name)
{
    const QList<PdmSharedBaseObject> listed = tstListed(model, kind, owner);
    for (int i = 0; i < int(listed.size()); ++i) {
        // An entry without an object is skipped but still counted, so the position returned is the
        // one in the owner's list.
        if (listed.at(i) && tstObjectName(listed.at(i)) == name)
            return i;
    }
    return -1;
}

// The object and, for a curve group, its index and curves, for an attribute group its attributes.
QList<PdmSharedBaseObject> tstWithParts(const PdmSharedBaseObject &object)
{
    // Curves, zones and attributes have no parts here, so for them the list holds just the object.
    QList<PdmSharedBaseObject> out{object};
    if (auto *group = qobject_cast<PdmCurveGroup *>(object.data())) {
        // A group may have no index yet, and a null entry would break the callers that ask each
        // part for its id.
        if (group->index())
            out << group->index();
        for (const PdmSharedCurve &curve : group->curves())
            out << curve;
    }
    if (auto *group = qobject_cast<PdmAttributeGroup *>(object.data())) {
        for (const PdmSharedAttribute &attribute : group->attributes())
            out << attribute;
    }
    return out;
}

// The object must not be null. The registry holds weak references: an id it does not know yields a
// null pointer, which differs from the object. Comparing the pointers also rejects another object
// that took over the id.
bool tstRegistered(PdmDataManager *dm, const PdmSharedBaseObject &object)
{
    return dm->registry().value(object->id()).toStrongRef() == object;
}

// Namesakes of W1's objects where the adds below put them, so that every add must rename its
// argument: W2 gets a curve group "run1" (3 rows; curves a, b, c, Info, depthInWell), groups Info
// and MarkerData, attribute groups Info (A, c) and Z1, zones Z1, Z2 and run1; the project a well
// run1 and a curve group W1; W1 a zone "Z2 1" and a global attribute group Info.
void tstAddNamesakes(PdmLuaTstModel &model)
{
    // Call it after pdmLuaTstAddSecondOwners, as both callers do: the zone 'Z2 1' is there to
    // collide with the new name of W1's second zone.
    PdmDataManager *dm = model.dm.get();
    const PdmSharedCurveGroup run1 = pdmuTstMakeGroup(dm, PdmuTstNumeric, 3);
    for (const char *name : {"Info", "depthInWell"}) {
        PdmSharedCurve curve = dm->createShared<PdmCurve>(new PdmNumericCurve(QString::fromLatin1(name), dm));
        curve->loadData(nullptr);
        // The curve gets its three rows before it joins the group, whose other columns already
        // have three.
        PdmCurveGroup::appendCurveRows(curve.data(), 3, -99999.0, QString());
        run1->addCurve(curve, run1);
    }
    model.w2->addCurveGroup(PdmCurveGroupHandle(run1), model.w2);
    // These two match W1's attribute group Info and the catalogue's group MarkerData, so each
    // would need a new name in W2 if the add went ahead.
    for (const char *name : {"Info", "MarkerData"})
        model.w2->addCurveGroup(
            PdmCurveGroupHandle(dm->createShared(new PdmCurveGroup(QString::fromLatin1(name)))), model.w2);
    const PdmSharedAttributeGroup info = dm->createShared(new PdmAttributeGroup(QStringLiteral("Info")));
    // A is the namesake of W1's attribute A. The attribute c shares its name with a curve, for the
    // row that passes a curve where an attribute is expected.
    info->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("A"), 2.0, Unit())));
    info->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("c"), 3.0, Unit())));
    model.w2->addAttributeGroup(PdmAttributeGroupHandle(info));
    model.w2->addAttributeGroup(PdmAttributeGroupHandle(dm->createShared(new PdmAttributeGroup(QStringLiteral("Z1")))));
    // Moving W1's zone Z2 to W2 would have to rename it to 'Z2 1', because W2 gets a Z2 below.
    // This zone takes that name in W1, the well it comes from.
    model.w1->addZone(PdmZoneHandle(dm->createShared(new PdmZone(QStringLiteral("Z2 1"), 1000.7, 1000.9))), model.w1);
    for (const char *name : {"Z1", "Z2", "run1"})
        model.w2->addZone(PdmZoneHandle(dm->createShared(new PdmZone(QString::fromLatin1(name), 1000.2, 1000.5))),
                          model.w2);
    // A well named like the curve group run1, and below it a curve group named like the well W1.
    // They catch a rename made before the class of the argument is checked.
    model.project->addWell(PdmWellHandle(dm->createShared(new PdmWell(QStringLiteral("run1")))));
    model.project->addCurveGroup(PdmCurveGroupHandle(dm->createShared(new PdmCurveGroup(QStringLiteral("W1")))));
    model.w1->setGlobalAttributeGroup(
        PdmAttributeGroupHandle(dm->createShared(new PdmAttributeGroup(QStringLiteral("Info")))));
}

} // namespace

// Each slot builds its own model, while the undo manager and the warning sink are shared by the
// whole process. That is why init cleans up before each slot and each data row.
class tst_PdmLuaUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void wholeRunUndoneAndRedone();
    void steps_data();
    void steps();
    void nothingToUndo_data();
    void nothingToUndo();
    void joinsAnotherOwner_data();
    void joinsAnotherOwner();
    void partialRunWarns();
    void replayShowsBusyAndRedoIsRefusedTwice();
    void vectorErrors_data();
    void vectorErrors();
    void vectorCalls_data();
    void vectorCalls();
    void findAndWorkUnits_data();
    void findAndWorkUnits();
    void deviatedWellFrame_data();
    void deviatedWellFrame();
    void petroAnalysisRun();
    void postImportGroups();
    void catalogueGroupsStay_data();
    void catalogueGroupsStay();
    void refusedAddRenamesNothing_data();
    void refusedAddRenamesNothing();
    void acceptedAddTakesUniqueName_data();
    void acceptedAddTakesUniqueName();

private:
    // Filled by the sink that initTestCase installs. Most undo tests require it to be empty at the
    // end, because a replay that was refused reports itself here.
    QList<TstWarning> m_warnings;
};

void tst_PdmLuaUndo::initTestCase()
{
    QString error;
    QVERIFY2(pdmLuaTstInitUnits(&error), qPrintable(error));
    pdmLuaLibReset();
    // The lambda keeps this pointer, so the sink must be taken down before the test object goes;
    // cleanupTestCase does that.
    pdmLuaSetWarningSink([this](const QString &title, const QString &text, const QString &key) {
        m_warnings.append({title, text, key});
    });
}

void tst_PdmLuaUndo::cleanupTestCase()
{
    // An empty sink replaces the lambda that refers to this object.
    pdmLuaSetWarningSink(PdmLuaWarningSink());
    PdmuUndoManager::destroyInstance();
    UnitManager::instance().reset();
}

void tst_PdmLuaUndo::init()
{
    // Qt Test calls init before every test function and every data row. The counts of warnings and
    // of commands on the stack are checked as absolute numbers and depend on this.
    m_warnings.clear();
    PdmuUndoManager::instance()->clear();
}

void tst_PdmLuaUndo::wholeRunUndoneAndRedone()
{
    PdmLuaTstModel model;
    // A second attribute group, an object-attribute group and a big group of 300,010 rows.
    PdmSharedAttributeGroup extra = model.dm->createShared(new PdmAttributeGroup(QStringLiteral("Extra")));
    // The script removes this group from W1, so undo has to bring back the group together with its
    // attribute.
    extra->addAttribute(model.dm->createShared(new PdmAttribute(QStringLiteral("E"), 7.0, Unit())));
    model.w1->addAttributeGroup(PdmAttributeGroupHandle(extra));
    // A group of object attributes is itself an object carrying attributes. The script removes it
    // by the name grp.
    PdmSharedBaseObject holder = model.dm->createShared(new PdmBaseObject());
    holder->addObjectAttribute(QStringLiteral("q"), QStringLiteral("v"));
    model.w1->addObjectAttributeGroup(QStringLiteral("grp"), PdmBaseObjectHandle(holder));
    // Large enough that the way removed rows are recorded shows in the size of the record, checked
    // further down.
    PdmSharedCurveGroup big = tstBigGroup(model.dm.get(), 300010);
    model.w1->addCurveGroup(PdmCurveGroupHandle(big), model.w1);
    // Values that text would not carry: NaN with a payload, infinities, a 17-digit number.
    auto *b = qobject_cast<PdmNumericCurve *>(big->curve(QStringLiteral("b")).data());
    // Positions 300005 to 300007 lie past the 300,000 rows the script removes, so these values
    // live through the removal and are compared in every snapshot.
    b->replace(300005, std::numeric_limits<double>::infinity());
    b->replace(300006, 0.1 + 0.2);
    // The sign bit is set as well, which a conversion to plain 'nan' text would lose.
    b->replace(300007, -std::numeric_limits<double>::quiet_NaN());

    // Taken after all the setup above, so undo is expected to return exactly here and no further.
    const QStringList before = pdmuSnapshot(model.dm.get(), model.project);
    // The steps depend on each other: a removal of 300,000 rows leaves 10, the added row makes 11,
    // and the writes then go to the first positions. Undo must run them backwards, since the
    // positions are right only at the moment of each step. The odd numbers, NaN, infinity, 1e300
    // and -0.0, must come back bit for bit.
    const QString script = QStringLiteral(R"(
        local w = project:well('W1')
        w:setName('W1 renomeado')
        w:removeCurveGroup(w:curveGroup('run1'))
        local big = w:curveGroup('big')
        big:removeRows(1, 300000)
        local info = w:attributeGroup('Info')
        local a = info:attribute('A')
        a:setValue(2.5) a:setUnit('ft') a:setDescription('novo') a:setSemantic('gr')
        info:removeAttribute(info:attribute('B'))
        info:addAttribute(createAttribute('C', 'texto'))
        w:setAttribute('k', 1)
        w:removeAttributeGroup(w:attributeGroup('Extra'))
        w:removeObjAttributeGroup('grp')
        local c = big:curve('b')
        big:addRows(1)
        c:replace(1, 0/0)
        c:replace(2, 1/0)
        c:replace(3, 0.1 + 0.2)
        c:setValid(4, false)
        big:index():replace(1, 999.5)
        big:curve('a'):replace(1, 'primeiro')
        project:well(2):setCoord(1e300, -0.0, 'SAD69')
    )");
    QString error;
    bool ok = false;
    LuaScriptCommand *command = tstRunRecorded(model, script, PDML_WRITE_ALL, &error, &ok);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(command);
    QVERIFY(m_warnings.isEmpty());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The whole script is one entry on the stack, however many calls it made.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Execução de script do usuário"));
    const QStringList after = pdmuSnapshot(model.dm.get(), model.project);
    // Without this check a script that changed nothing would pass all the comparisons below.
    QVERIFY(after != before);
    QCOMPARE(model.w1->name(), QStringLiteral("W1 renomeado"));
    QCOMPARE(big->index()->numValues(), 11);
    // The big removal is kept as values, not as text: its record is about the rows' bytes.
    QVERIFY(command->record()->recordBytes() > 300000 * 8);

    // The second undo matters as much as the first: it shows that redo left the record ready to be
    // undone again.
    stack->undo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
    stack->redo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), after);
    stack->undo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
    QVERIFY(m_warnings.isEmpty());
}

// Each row must change the model, because steps() rejects a script that leaves the snapshot as it
// was. The scripts pair calls whose order matters when they are reversed.
void tst_PdmLuaUndo::steps_data()
{
    QTest::addColumn<QString>("script");

    // Four setters in a row on one well; each has to bring back the value it found.
    QTest::newRow("well properties") << "local w = project:well(1) w:setName('X') w:setCoord(5, 6, 'P') "
                                        "w:setPseudoWell(true) w:setReclassification('R')";
    QTest::newRow("adds under the project") << "project:addWell(createWell('N')) local g = createCurveGroup('G') "
                                               "project:addCurveGroup(g) project:setAttributeGroup(createAttributeGroup('P'))";
    // Both objects sit first in their lists. Undo must put them back there and not at the end, or
    // the snapshots differ.
    QTest::newRow("removals from the project keep positions")
        << "project:removeWell(project:well(1)) project:removeCurveGroup(project:curveGroup(1))";
    // Each kind of child a well can have is added once, the global attribute group included; it is
    // set and not appended.
    QTest::newRow("adds under a well")
        << "local w = project:well(1) w:addCurveGroup(createCurveGroup('G')) w:addZone(createZone('Z')) "
           "w:addAttributeGroup(createAttributeGroup('A')) w:setGlobalAttributeGroup(createAttributeGroup('GL'))";
    // The attribute group joins the well first: a zone takes only one of its well's.
    QTest::newRow("zone edits") << "local z = project:well(1):zone(1) z:setName('Z9') z:setLimits(1, 2) z:setUnit('ft') "
                                   "local za = createAttributeGroup('ZA') project:well(1):addAttributeGroup(za) "
                                   "z:setAttributeGroup(za)";
    // The new curve has one value when it joins a group of 11 rows, the original 8 and 3 added, so
    // it has to be filled up. The group changes wells afterwards, with its new name and columns.
    QTest::newRow("group edits")
        << "local g = project:well(1):curveGroup(1) g:setName('G2') g:addRows(1, 3) g:removeCurve(g:curve('a')) "
           "local c = createCurve('novo', 'numeric') c:insert(1) g:addCurve(c) g:curve('b'):setName('b2') "
           "g:setWell(project:well(2)) g:beginUpdate() g:endUpdate()";
    // All values of all columns must be held by the record, since the model keeps none.
    QTest::newRow("clear rows") << "project:well(1):curveGroup(1):clearRows()";
    // The first call takes 8 rows to 5. The second asks for nine rows from position 4 but finds
    // two, leaving 3. Undo must restore the two removed and not the nine asked for.
    QTest::newRow("remove rows") << "local g = project:well(1):curveGroup(1) g:removeRows(2, 3) g:removeRows(4, 9)";
    // There is one endUpdate more than beginUpdate. The extra one does nothing, and replaying it
    // must not disturb the balance of update levels.
    QTest::newRow("update levels") << "local g = project:well(1):curveGroup(1) g:beginUpdate() g:beginUpdate() "
                                      "g:addRows(1) g:endUpdate() g:endUpdate() g:endUpdate()";
    // After the add and the removal Z2 stands first. Undo in the wrong order would find other
    // zones at the recorded positions.
    QTest::newRow("removals from a well keep positions")
        << "local w = project:well(1) w:addZone(createZone('Z2')) w:removeZone(w:zone(1)) "
           "w:removeCurveGroup(w:curveGroup(1)) w:removeAttributeGroup(w:attributeGroup(1))";
    // Both curves are empty when they join and are filled to the group's 8 rows, then grow to 10.
    // The writes that follow address rows that did not exist when the curves were made.
    QTest::newRow("new curves filled after rows were added")
        << "local g = project:well(1):curveGroup(1) local n = createCurve('novo', 'numeric') "
           "local t = createCurve('nome', 'text') g:addCurve(n) g:addCurve(t) g:addRows(1, 2) "
           "n:replace(1, 7.5) n:replace(2, 8.5) t:replace(2, 'x')";
    // This group belongs to the project and not to a well, and the index replaces whatever the
    // group had.
    QTest::newRow("new index on a group") << "local i = createIndex('N', 'numeric') i:insert(5) "
                                             "project:curveGroup(1):setIndex(i)";
    // Covers the settings kept for each dimension of the multiple curve, where the first argument
    // picks the dimension, and the removal of a text NA value by nil.
    QTest::newRow("curve properties")
        << "local g = project:well(1):curveGroup(1) local b = g:curve('b') b:setUnit('ft') b:setNaValue(-1) "
           "b:setDescription('d') b:setSemantic('phi') g:curve('a'):setNaValue(nil) "
           "local m = g:curve('c') m:setDimName(2, 'y') m:setUnit(1, 'm') m:setNaValue(2, 5)";
    // Mixes NA, NaN, infinities, validity, a work unit and row changes over three kinds of column.
    // Each recorded position is valid just between two row changes, so a record that reorders or
    // merges steps across them would restore wrong cells.
    QTest::newRow("vector writes of every kind")
        << "local g = project:well(1):curveGroup(1) local b = g:curve('b') b:replace(1, nil) g:removeRows(2) "
           "g:addRows() b:replace(b:size(), 0/0) b:setValid(3, false) b:setWorkUnit('ft') b:replace(4, 3.5) "
           "local a = g:curve('a') a:replace(1, 'x') g:removeRows(a:size()) g:addRows(1) a:replace(1, nil) "
           "local m = g:curve('c') m:replace(1, 2, 42) g:addRows(1) m:replace(2, 1, 1/0) g:index():replace(1, -1/0)";
    // A stored group's vectors change their lengths only together; the only column of a group
    // changes its own.
    QTest::newRow("vector inserts and removals on the only column of a group")
        << "local w = project:well(1) local g = createCurveGroup('S') local x = createCurve('x', 'numeric') "
           "g:addCurve(x) w:addCurveGroup(g) x:insert(1) x:insert(1, 2) x:remove(1) x:appendValues({3, 4}) "
           "local h = createCurveGroup('T') local t = createCurve('t', 'text') h:addCurve(t) w:addCurveGroup(h) "
           "t:insert('p') t:insert(1, 'q') t:remove()";
    // setValid(3) without a flag marks the text invalid. The second part opens an update block on
    // the vector, removes a row of the group inside it and closes it afterwards, so the replay
    // crosses the two.
    QTest::newRow("validity of numbers and texts")
        << "local g = project:well(1):curveGroup(1) g:curve('b'):setValid(1, false) g:curve('a'):setValid(3) "
           "local v = g:curve('a'):data() v:beginUpdate() g:removeRows(2) v:setValid(1, false) v:endUpdate()";
    // The form with three arguments writes into the named group, the one with two writes on the
    // object itself. The project can carry such attributes too.
    QTest::newRow("object attributes") << "local w = project:well(1) w:setAttribute('a', true) w:setAttribute('x', nil) "
                                          "w:createObjAttributeGroup('g') w:setAttribute('g', 'k', 'v') "
                                          "project:setAttribute('p', 2)";
    // One attribute joins and another leaves, so undo has to restore A at its old place as well as
    // drop C.
    QTest::newRow("attributes added to and removed from a group")
        << "local ag = project:well(1):attributeGroup('Info') ag:addAttribute(createAttribute('C', 3)) "
           "ag:removeAttribute(ag:attribute('A'))";
    // The group is removed with the value k inside it, and a second group exists by then. Undo
    // must bring the content back, not just the name.
    QTest::newRow("object attribute group removed")
        << "local w = project:well(1) w:createObjAttributeGroup('g') w:setAttribute('g', 'k', 'v') "
           "w:createObjAttributeGroup('h') w:removeObjAttributeGroup('g')";
    // The numbers are given in feet, as vertical depth below sea level, but the model stores
    // measured metres. One insert is in the base unit and skips that conversion. Undo and redo
    // must reproduce the stored depths exactly, even the long decimals.
    QTest::newRow("index writes in vertical depth below sea level")
        << "local i = project:well('W3'):curveGroup('perfil'):index() i:setWorkDatum('meansealevel') "
           "i:setWorkTvd(true) i:setWorkUnit('ft') i:replace(2, 600) i:insert(1, 100) i:insert(700) "
           "i:insert(2, 0.1 + 0.2, 'baseUnit') i:replace(4, 650.123456789)";
    // An NA value arrives as nil, and 'v and v * 2 or nil' hands it back as nil, so it stays NA.
    QTest::newRow("values loop replacing every value in one update block")
        << "local b = project:well(1):curveGroup(1):curve('b') b:beginUpdate() "
           "for i, v in b:values() do b:replace(i, v and v * 2 or nil) end b:endUpdate()";
    // The well is renamed at the third pass, between two value writes. Writes recorded as one run
    // must not swallow or move that step.
    QTest::newRow("values loop with another step between the writes")
        << "local b = project:well(1):curveGroup(1):curve('b') for i, v in b:values() do "
           "if i == 3 then project:well(1):setName('Y') end b:replace(i, (v or 0) + 1 / 3) end";
    // A value write, then a change of the rows: redo must not apply the rows twice.
    for (const char *rows : {"removeRows(1, 2)", "addRows(1, 2)", "clearRows()"})
        QTest::newRow(qPrintable(QStringLiteral("value write then %1").arg(QLatin1String(rows))))
            << QStringLiteral("local g = project:well(1):curveGroup(1) g:curve('b'):replace(1, 5) "
                              "g:curve('a'):replace(2, 'y') g:%1").arg(QLatin1String(rows));
    // A group the script made, changed after it joined a well.
    const QString made = QStringLiteral(
        "local g = createCurveGroup('N') local i = createIndex('D', 'numeric') i:insert(1) i:insert(2) "
        "g:setIndex(i) local x = createCurve('x', 'numeric') x:insert(7) x:insert(8) g:addCurve(x) "
        "local y = createCurve('y', 'text') y:insert('p') y:insert('q') g:addCurve(y) "
        "project:well(1):addCurveGroup(g) ");
    // The group has two rows, the depths 1 and 2, and grows to four. By then it belongs to the
    // model, so the change is a step of its own and no longer part of making the group.
    QTest::newRow("made group given rows after it was added") << made + "g:addRows(1, 2)";
    // The local y from the shared opening is still in scope and names the text curve.
    QTest::newRow("made group loses a curve after it was added") << made + "g:removeCurve(y)";
    // The curve is the script's own creation, but after the add its settings count as changes to
    // the model.
    QTest::newRow("made group's curve without NA after it was added") << made + "x:setNaValue(nil)";
    // The row just written is the one removed, so undo must first restore the row with 3 in it and
    // then put back 7.
    QTest::newRow("made group's values written after it was added") << made + "x:replace(1, 3) g:removeRows(1)";
    // The new index must be as long as the group, so the loop gives it one depth for each of the 8
    // rows, 2001 to 2008. Undo has to register the old index again.
    QTest::newRow("index replaced by a new one leaves the registry")
        << "local g = project:well(1):curveGroup(1) local i = createIndex('N', 'numeric') "
           "for v = 1, g:index():size() do i:insert(2000 + v) end g:setIndex(i)";
    QTest::newRow("index and sequential")
        << "local i = project:well(1):curveGroup(1):index() i:setName('D2') i:setDescription('d') i:setUnit('ft') "
           "i:setSemantic('phi')";
}

void tst_PdmLuaUndo::steps()
{
    // Every row runs with the deviated well present, because one of the scripts works on W3. It is
    // added before the first snapshot and so belongs to the state undo returns to.
    QFETCH(QString, script);
    PdmLuaTstModel model;
    QVERIFY(pdmLuaTstAddDeviatedWell(model));
    const QStringList before = pdmuSnapshot(model.dm.get(), model.project);
    QString error;
    bool ok = false;
    LuaScriptCommand *command = tstRunRecorded(model, script, PDML_WRITE_ALL, &error, &ok);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(command);
    const QStringList after = pdmuSnapshot(model.dm.get(), model.project);
    // A row whose script changes nothing is a mistake in the table, and the comparisons below
    // could not show it.
    QVERIFY(after != before);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
    stack->redo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), after);
    // Undone a second time to show that redo rebuilt what undo needs.
    stack->undo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
}

void tst_PdmLuaUndo::nothingToUndo_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("script");

    QTest::newRow("reads only") << 3 << "local n = project:well(1):name()";
    QTest::newRow("read-only rights") << 1 << "local n = project:numWells()";
    // The well and the curve are made and changed by the script but never join the project, so the
    // model is untouched and there is nothing to record.
    QTest::newRow("own objects only") << 2 << "local w = createWell('N') w:setName('M') "
                                             "local c = createCurve('c', 'numeric') c:insert(1) c:insert(2)";
}

void tst_PdmLuaUndo::nothingToUndo()
{
    QFETCH(int, rights);
    QFETCH(QString, script);
    PdmLuaTstModel model;
    QString error;
    bool ok = false;
    // A null command is the expected answer. The check on ok below tells it apart from a run whose
    // setup failed, since ok starts as false.
    QVERIFY(!tstRunRecorded(model, script, rights, &error, &ok));
    QVERIFY2(ok, qPrintable(error));
    // No empty entry may reach the stack: the user would see an undo step that does nothing.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QVERIFY(m_warnings.isEmpty());
}

// Each row names the object, where it stood before and where the script puts it. tstListed
// interprets the owner: a well or the project, or for curves the name of a curve group.
void tst_PdmLuaUndo::joinsAnotherOwner_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("kind"); // curveGroup, zone, curve or attributeGroup
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from"); // empty: the script made the object
    QTest::addColumn<QString>("to");

    QTest::newRow("curve group moved to another well")
        << "project:well('W2'):addCurveGroup(project:well('W1'):curveGroup('run1'))" << "curveGroup" << "run1" << "W1"
        << "W2";
    QTest::newRow("zone moved to another well")
        << "project:well('W2'):addZone(project:well('W1'):zone(1))" << "zone" << "Z1" << "W1" << "W2";
    QTest::newRow("curve group created and added") << "project:well('W2'):addCurveGroup(createCurveGroup('G'))"
                                                   << "curveGroup" << "G" << "" << "W2";
    QTest::newRow("zone created and added")
        << "project:well('W2'):addZone(createZone('Z'))" << "zone" << "Z" << "" << "W2";
    // A curve can move between groups just when the lengths agree, so this row depends on 'outro'
    // having as many rows as run1.
    QTest::newRow("curve moved to another group")
        << "project:well('W2'):curveGroup('outro'):addCurve(project:well('W1'):curveGroup('run1'):curve('a'))"
        << "curve" << "a" << "run1" << "outro";
    QTest::newRow("curve created and added")
        << "local c = createCurve('novo', 'numeric') project:well('W2'):curveGroup('outro'):addCurve(c)" << "curve"
        << "novo" << "" << "outro";
    // The group leaves a well and ends up directly under the project, which is a different kind of
    // owner.
    QTest::newRow("well's curve group moved to the project")
        << "project:addCurveGroup(project:well('W1'):curveGroup('run1'))" << "curveGroup" << "run1" << "W1"
        << "project";
    // The reverse of the row above: the project's own group goes under a well.
    QTest::newRow("project's curve group moved to a well")
        << "project:well('W2'):addCurveGroup(project:curveGroup('Topos'))" << "curveGroup" << "Topos" << "project"
        << "W2";
    QTest::newRow("attribute group moved to another well")
        << "project:well('W2'):addAttributeGroup(project:well('W1'):attributeGroup('Info'))" << "attributeGroup"
        << "Info" << "W1" << "W2";
    QTest::newRow("attribute group created and added")
        << "project:well('W2'):addAttributeGroup(createAttributeGroup('A'))" << "attributeGroup" << "A" << ""
        << "W2";
    // The target well N does not exist before the run. Undo takes it away too, and the lookup
    // under N then finds no owner and answers -1, as the check expects.
    QTest::newRow("curve group moved to a well the script made")
        << "local w = createWell('N') project:addWell(w) w:addCurveGroup(project:well('W1'):curveGroup('run1'))"
        << "curveGroup" << "run1" << "W1" << "N";
}

void tst_PdmLuaUndo::joinsAnotherOwner()
{
    QFETCH(QString, script);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(QString, to);
    PdmLuaTstModel model;
    pdmLuaTstAddSecondOwners(model);
    // The second owners are part of the model before the snapshot, so undo must leave them in
    // place.
    PdmDataManager *dm = model.dm.get();
    const QStringList before = pdmuSnapshot(dm, model.project);
    const bool moved = !from.isEmpty();
    // Remembered because undo has to return a moved object to this position and not merely to its
    // old owner.
    const int fromPosition = moved ? tstPositionOf(model, kind, from, name) : -1;
    // Guards the table: a moved object that was not at its source to begin with would make the
    // later checks meaningless.
    QVERIFY(!moved || fromPosition >= 0);
    QString error;
    bool ok = false;
    QVERIFY(tstRunRecorded(model, script, PDML_WRITE_ALL, &error, &ok));
    QVERIFY2(ok, qPrintable(error));
    const QStringList after = pdmuSnapshot(dm, model.project);
    const int toPosition = tstPositionOf(model, kind, to, name);
    QVERIFY(toPosition >= 0);
    // Strong references taken after the run. They keep a created object alive through undo, so
    // that its absence from the registry can be checked by its id. The index is valid because of
    // the check just above.
    const QList<PdmSharedBaseObject> parts = tstWithParts(tstListed(model, kind, to).at(toPosition));

    // Undone: back where it was and registered with its parts; a new object left the registry.
    const auto checkUndone = [&]() {
        QCOMPARE(tstPositionOf(model, kind, to, name), -1);
        if (moved)
            QCOMPARE(tstPositionOf(model, kind, from, name), fromPosition);
        // One comparison for both cases: a moved object must still be registered after undo, one
        // the script created must not be.
        for (const PdmSharedBaseObject &part : parts)
            QVERIFY2(tstRegistered(dm, part) == moved, qPrintable(tstObjectName(part)));
        TST_SAME(pdmuSnapshot(dm, model.project), before);
    };
    // Redone: in the new owner only, registered with its parts.
    const auto checkRedone = [&]() {
        QCOMPARE(tstPositionOf(model, kind, to, name), toPosition);
        // The object may be listed by one owner at a time, so its old owner must have lost it.
        if (moved)
            QCOMPARE(tstPositionOf(model, kind, from, name), -1);
        for (const PdmSharedBaseObject &part : parts)
            QVERIFY2(tstRegistered(dm, part), qPrintable(tstObjectName(part)));
        TST_SAME(pdmuSnapshot(dm, model.project), after);
    };
    // The state right after the run has to meet the same conditions as the state after a redo.
    checkRedone();
    // QVERIFY inside a lambda returns from the lambda alone. The test has to ask for the failure
    // itself, or it would go on stepping the stack from a wrong state.
    if (QTest::currentTestFailed())
        return;
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    checkUndone();
    if (QTest::currentTestFailed())
        return;
    stack->redo();
    checkRedone();
    if (QTest::currentTestFailed())
        return;
    // Ends in the undone state, reached this time through redo.
    stack->undo();
    checkUndone();
    QVERIFY(m_warnings.isEmpty());
}

void tst_PdmLuaUndo::partialRunWarns()
{
    PdmLuaTstModel model;
    const QStringList before = pdmuSnapshot(model.dm.get(), model.project);
    QString error;
    // Starts as true because this run must fail; a setup that breaks would leave it so and be
    // caught by the next check.
    bool ok = true;
    LuaScriptCommand *command =
        tstRunRecorded(model, QStringLiteral("project:well(1):setName('meio') error('parou')"), 3, &error, &ok);
    QVERIFY(!ok);
    // The rename took effect before the error, so the part that ran still gets a command and can
    // be undone.
    QVERIFY(command);
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().key, QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"));
    QVERIFY(m_warnings.first().text.startsWith(QStringLiteral("O script não foi executado completamente")));
    // Undoing the partial run goes back to the state before the script, not to some point inside
    // it.
    PdmuUndoManager::instance()->undoStack()->undo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
    // A second undo of the same record is refused with the message of the command, and the
    // stack stays usable.
    m_warnings.clear();
    // Called on the command directly, past the stack. The stack's own position does not move,
    // which is why its redo below is still possible.
    command->undo();
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().text, QStringLiteral("Erro ao executar Undo:\nScript de Undo indisponível.."));
    // The refused undo must not have used up the record: redo applies the rename again.
    PdmuUndoManager::instance()->undoStack()->redo();
    QCOMPARE(model.w1->name(), QStringLiteral("meio"));
}

void tst_PdmLuaUndo::replayShowsBusyAndRedoIsRefusedTwice()
{
    // Undo and redo of a run show that a script runs; a second redo of the same record is
    // refused with its command's message and changes nothing.
    PdmLuaTstModel model;
    QString error;
    bool ok = false;
    // One step is enough here, as the test looks at the replay and not at the script.
    LuaScriptCommand *command = tstRunRecorded(model, QStringLiteral("project:well(1):setName('X')"), 3, &error, &ok);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(command);
    TstBusyBar bar;
    // The bar counts its starts and stops, so each replay must show as one more of both.
    command->record()->setProgressBar(&bar);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(model.w1->name(), QStringLiteral("W1"));
    QCOMPARE(bar.starts, 1);
    QCOMPARE(bar.stops, 1);
    // The text of the last start: a replay announces itself as a running script.
    QCOMPARE(bar.lastText, QStringLiteral("Executando script:"));
    stack->redo();
    QCOMPARE(model.w1->name(), QStringLiteral("X"));
    // The counts are totals over both replays, one for undo and one for redo.
    QCOMPARE(bar.starts, 2);
    QCOMPARE(bar.stops, 2);
    QVERIFY(m_warnings.isEmpty());
    // The change is already in place, and the stack would not offer this redo. Called directly, it
    // must be turned down.
    command->redo();
    // Still 2: the refusal comes before the busy display is started.
    QCOMPARE(bar.starts, 2);
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Erro"));
    QCOMPARE(m_warnings.first().text, QStringLiteral("Erro ao executar Redo:\nScript de Undo indisponível.."));
    QCOMPARE(model.w1->name(), QStringLiteral("X"));
}

void tst_PdmLuaUndo::vectorErrors_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // Both columns have 8 values, so position 9 is the first one outside for reads, replacements
    // and removals. For an insert 9 still means the end, and the rows use 10.
    const QString b = QStringLiteral("local b = project:well(1):curveGroup(1):curve('b'):data() ");
    const QString a = QStringLiteral("local a = project:well(1):curveGroup(1):curve('a'):data() ");
    // A curve without an NA value. nil stands for NA in scripts, and here there is no number to
    // store for it.
    const QString noNa = QStringLiteral("local c = createCurve('x', 'numeric') c:setNaValue(nil) c:insert(1) "
                                        "local v = c:data() ");
    QTest::newRow("replace outside") << b + "b:replace(9, 1)" << "Índice inválido na chamada a replace()";
    QTest::newRow("replace at zero") << b + "b:replace(0, 1)" << "Índice inválido na chamada a replace()";
    QTest::newRow("replace NA without NA") << noNa + "v:replace(1, nil)" << "Valor NA é inválido em chamada a replace()";
    QTest::newRow("insert without value") << b + "b:insert()" << "Número inválido de parâmetros na chamada a insert()";
    // insert accepts a value, a position and a value, or both with a unit. A fourth argument fits
    // none of these.
    QTest::newRow("insert with four") << b + "b:insert(1, 2, 'baseUnit', 4)"
                                      << "Número inválido de parâmetros na chamada a insert()";
    QTest::newRow("insert past the end") << b + "b:insert(10, 1)" << "Índice inválido na chamada a insert()";
    QTest::newRow("insert NA without NA") << noNa + "v:insert(1, nil)" << "Valor NA é inválido em chamada a insert()";
    QTest::newRow("remove at zero") << b + "b:remove(0)" << "Índice inválido na chamada a remove()";
    QTest::newRow("setValid outside") << b + "b:setValid(9)" << "Índice inválido na chamada a setValid()";
    // The name of the strategy is checked when values() is called, before any pass of a loop.
    QTest::newRow("strategy") << b + "b:values('todos')" << "Estratégia inválida para chamada a values()";
    QTest::newRow("text replace outside") << a + "a:replace(9, 'x')" << "Índice inválido na chamada a replace()";
    QTest::newRow("text insert past the end") << a + "a:insert(10, 'x')" << "Índice inválido na chamada a insert()";
    QTest::newRow("text remove outside") << a + "a:remove(9)" << "Índice inválido na chamada a remove()";
    QTest::newRow("text setValid outside") << a + "a:setValid(0, true)" << "Índice inválido na chamada a setValid()";
    QTest::newRow("text strategy") << a + "a:values('x')" << "Estratégia inválida para chamada a values()";
    // The dot call hands a text vector to the numeric vector's size(). Both are vectors, yet the
    // method accepts its own class alone.
    QTest::newRow("redirector") << b + "local t = project:well(1):curveGroup(1):curve('a'):data() b.size(t)"
                                << "Redirector for method size called on incorrect object type.";
    QTest::newRow("dimension") << "project:well(1):curveGroup(1):curve('c'):data(3)"
                               << "Dimensão inválida em chamada a data()";
    QTest::newRow("createCurve kind") << "createCurve('x', 'imagem')" << "Tipo inválido em chamada a createCurve()";
    // The kind is matched with its case: 'sequential' is accepted elsewhere in these tests, the
    // capital makes it unknown.
    QTest::newRow("createIndex kind") << "createIndex('x', 'Sequential')" << "Tipo inválido em chamada a createIndex()";
    // A curve longer than the group is refused, since its ninth value would have no row. A shorter
    // one made by the script is filled up instead, as a row of vectorCalls shows.
    QTest::newRow("curve longer than the group's rows")
        << "local c = createCurve('x', 'numeric') for k = 1, 9 do c:insert(k) end project:well(1):curveGroup(1):addCurve(c)"
        << "A curva x tem 9 valores e o grupo de curvas run1 tem 8 linhas.";
    // The curve already belongs to the model, with 8 values, and the new group has one row.
    QTest::newRow("curve of the model of another length")
        << "local o = createCurveGroup('o') local i = createIndex('D', 'numeric') i:insert(1) o:setIndex(i) "
           "o:addCurve(project:well(1):curveGroup(1):curve('a'))"
        << "A curva a tem 8 valores e o grupo de curvas o tem 1 linhas.";
    // Zero points are accepted, as the row on sequential indexes shows; the limit lies below zero.
    QTest::newRow("negative points") << "createIndex('s', 'sequential'):setNumPoints(-1)"
                                     << "Número de pontos inválido para chamada a setNumPoints()";
}

void tst_PdmLuaUndo::vectorErrors()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY(t.ready);
    // The lengths of both columns are read before and after, because a call that raises an error
    // must not leave a value added or removed.
    const QString before = t.eval("local g = project:well(1):curveGroup(1) return g:curve('b'):size(), g:curve('a'):size()");
    const QString got = t.run(code);
    // run() gives an empty text on success, and no message in the table is empty, so a call that
    // is wrongly accepted fails here.
    QVERIFY2(got.endsWith(message), qPrintable(got));
    QCOMPARE(t.eval("local g = project:well(1):curveGroup(1) return g:curve('b'):size(), g:curve('a'):size()"), before);
}

void tst_PdmLuaUndo::vectorCalls_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // The curve b of this group has 8 values, the second of them NA.
    const QString g = QStringLiteral("local g = project:well(1):curveGroup(1) local b = g:curve('b') ");
    // A position outside gives no result, which differs from an NA value: that one gives nil and a
    // validity flag.
    QTest::newRow("at outside gives nothing") << g + "return select('#', b:at(0)), select('#', b:at(9))" << "0,0";
    // at() returns the value and then its validity. An NA entry reads as nil, here with the flag
    // false.
    QTest::newRow("at of NA and validity") << g + "return b:at(2)" << "nil,false";
    QTest::newRow("at of a value") << g + "return b:at(1)" << "100,true";
    // A curve of eight values in no group: a group's vectors change their lengths only together.
    const QString freed = QStringLiteral("local b = createCurve('f', 'numeric') b:appendValues({1, 2, 3, 4, 5, 6, 7, 8}) ");
    // Three ways to append: without a position (9 values), at position 0 (10), and at one past the
    // end, which is 11 by then. The value at 11 is the last one given.
    QTest::newRow("insert appends") << freed + "b:insert(7) b:insert(0, 8) b:insert(11, 9) return b:size(), b:at(11)"
                                    << "11,9,true";
    QTest::newRow("remove the last") << freed + "b:remove() return b:size()" << "7";
    // false stands for NA in the list, since a nil would leave a hole in a Lua table. The first
    // reads in the return list are cut to one result each; the last gives its value and its flag.
    QTest::newRow("appendValues with NA")
        << freed + "b:appendValues({7, false, 9}) return b:size(), b:at(9), b:at(10), b:at(11)" << "11,7,nil,9,true";
    // Each function tries to change the length of a single column of the group. pcall catches the
    // refusals, and the plain-text find checks that each names the group. The size stays 8.
    QTest::newRow("length changes in the group refused")
        << g + "local out = {} for _, f in ipairs({function() b:insert(7) end, function() b:remove() end, "
               "function() b:appendValues({1}) end, function() g:index():insert(1) end}) do "
               "local ok, e = pcall(f) out[#out + 1] = tostring(ok) .. ':' .. tostring(e:find('ao grupo de curvas run1', 1, true) ~= nil) "
               "end out[#out + 1] = b:size() return table.concat(out, ',')"
        << "false:true,false:true,false:true,false:true,8";
    // With feet as work unit the first value is stored as 0.3048 m. The third is given in the base
    // unit, so it is stored as 3 without conversion.
    QTest::newRow("appendValues in the work unit")
        << "local c = createCurve('x', 'numeric') c:setUnit('m') c:setWorkUnit('ft') c:appendValues({1, 2}) "
           "c:appendValues({3}, 'baseUnit') return c:at(1, 'baseUnit'), c:at(3, 'baseUnit')"
        << "0.3048,3,true";
    QTest::newRow("appendValues refused whole") << g + "local ok = pcall(b.appendValues, b, {1, 'x', 3}) return ok, b:size()"
                                                << "false,8";
    // A missing flag counts as false, so the call marks the value invalid while the value itself
    // stays.
    QTest::newRow("setValid without flag") << g + "b:setValid(1) return b:at(1)" << "100,false";
    // The true in the expected text is the result of the comparison, not a validity flag: the
    // first at() is followed by another expression and so keeps just its value.
    QTest::newRow("replace with nil stores the NA value")
        << g + "b:replace(3, nil) return b:at(3, 'baseUnit'), b:data():at(3) == nil" << "nil,true";
    // Cutting at 18 characters stops right after '3=100.', so the row does not depend on the
    // decimals of the third value. NA positions take part in the loop and read as nil.
    QTest::newRow("values all") << g + "local s = '' for i, v in b:values() do s = s .. i .. '=' .. tostring(v) .. ' ' "
                                       "end return s:sub(1, 18)"
                                << "1=100 2=nil 3=100.";
    // Of the three entries one is NA and one is marked invalid. 'valid_not_na' drops both and
    // leaves position 1; without a strategy all three are visited.
    QTest::newRow("values valid_not_na")
        << "local c = createCurve('x', 'numeric') c:insert(1) c:insert(nil) c:insert(3) c:setValid(3, false) "
           "local s = '' for i, v in c:values('valid_not_na') do s = s .. i end "
           "local t = '' for i in c:values() do t = t .. i end return s, t"
        << "1,123";
    // The last call, min() of an empty curve, gives no result. That is why five expressions yield
    // four fields.
    QTest::newRow("min max hasData") << g + "return b:min(), b:max() > 102, b:hasData(), "
                                            "createCurve('e', 'numeric'):hasData(), createCurve('e', 'numeric'):min()"
                                     << "100,true,true,false";
    // In Lua the joining '..' binds tighter than '==', so the vector's id is compared with the
    // curve's id followed by ':1'.
    QTest::newRow("text vector") << "local a = project:well(1):curveGroup(1):curve('a') "
                                    "return a:at(1), a:at(2), a:size(), a:data():id() == a:id() .. ':1'"
                                 << "t0,nil,8,true";
    QTest::newRow("multiple dims") << "local m = project:well(1):curveGroup(1):curve('c') "
                                      "return m:dimensions(), m:at(1, 1), m:at(2, 1), m:data(2):id() == m:id() .. ':1'"
                                   << "2,200,300,true";
    QTest::newRow("types") << g + "return b:type(), g:curve('a'):type(), g:curve('c'):type(), "
                                  "createCurve('s', 'script'):type()"
                           << "numeric,text,multiple,script";
    // The size follows the number of points, without stored values. Its data vector can be read
    // but has no replace, so looking the method up gives nil.
    QTest::newRow("sequential index") << "local i = createIndex('s', 'sequential') i:setNumPoints(10) "
                                         "local e = createIndex('e', 'sequential') e:setNumPoints(0) "
                                         "return i:type(), i:size(), i:data():size(), i:data().replace, e:size()"
                                      << "sequential,10,10,nil,0";
    QTest::newRow("index kinds") << "return createIndex('n', 'numeric'):type(), createIndex('v', 'interval'):type(), "
                                    "project:well(1):curveGroup(1):index():type()"
                                 << "numeric,interval,numeric";
    // c brings one value and n none; both end with the group's 8. The added entries read as nil,
    // yet their flag is true: they are NA and not invalid.
    QTest::newRow("a shorter curve of the script filled as rows are")
        << "local c = createCurve('x', 'text') c:insert('a') local n = createCurve('n', 'numeric') "
           "local g = project:well(1):curveGroup(1) g:addCurve(c) g:addCurve(n) "
           "return c:size(), c:at(1), c:at(8), n:size(), n:at(8)"
        << "8,a,nil,8,nil,true";
    // Making an interval index must not change what later calls with 'numeric' produce, for an
    // index or for a curve.
    QTest::newRow("index kinds after an interval index")
        << "local v = createIndex('v', 'interval') local d = createIndex('D', 'numeric') "
           "local s = createCurveGroup('G'):curveMap() return v:type(), d:type(), createCurve('c', 'numeric'):type()"
        << "interval,numeric,numeric";
    // The script deletes the table of work units and makes any lookup of a missing global raise an
    // error. Native reads must cope with the table being gone and must not set off that handler.
    QTest::newRow("a trap on the globals does not reach native code")
        << g + "_workUnits = nil setmetatable(_G, {__index = function() error('armadilha') end}) "
               "return b:at(1), b:data():min()"
        << "100,100";
    QTest::newRow("read-only vector copies") << g + "return b:data().replace ~= nil" << "true";
    // The work unit is read again at every value: a change of the unit, or of _workUnits
    // itself, between two reads or writes applies to the next one.
    const QString x = QStringLiteral("local c = createCurve('x', 'numeric') c:setUnit('m') c:insert(1) c:insert(2) ");
    // One stored metre reads as about 3.28 in feet and 100 in centimetres. Clearing the entry in
    // _workUnits, keyed by the vector's id, brings back the plain 1.
    QTest::newRow("work unit changed between reads")
        << x + "c:setWorkUnit('ft') local a = c:at(1) c:setWorkUnit('cm') local b = c:at(1) "
               "_workUnits[c:data():id()] = nil return a > 3.28 and a < 3.29, b, c:at(1)"
        << "true,100,1,true";
    // 50 cm is stored as 0.5 and 1 ft as 0.3048. The unit is cleared before reading, so the
    // results are the stored metres.
    QTest::newRow("work unit changed between writes")
        << x + "c:setWorkUnit('cm') c:replace(1, 50) c:setWorkUnit('ft') c:replace(2, 1) "
               "_workUnits[c:data():id()] = nil return c:at(1), c:at(2)"
        << "0.5,0.3048,true";
    // The first value is read in metres as 1. The loop body then switches to centimetres, so the
    // second, stored as 2, comes out as 200.
    QTest::newRow("work unit changed inside a values loop")
        << x + "local s = '' for i, v in c:values() do s = s .. v .. ' ' c:setWorkUnit('cm') end return s"
        << "1 200 ";
}

void tst_PdmLuaUndo::vectorCalls()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY(t.ready);
    // Shared by all rows: each runs on its own model with full rights.
    QCOMPARE(t.eval(code), expected);
    // Under read-only rights the vectors' writers refuse, naming the mode.
    PdmLuaTstEnv r(model, PDML_READ_ONLY);
    // Each writer is called through pcall with the same arguments, whether or not they suit it:
    // the refusal has to come before the arguments are looked at. The message must name the method
    // and the mode. The fourth argument of find turns pattern matching off, as the parentheses
    // would otherwise be special.
    QCOMPARE(r.eval("local v = project:well(1):curveGroup(1):curve('b'):data() local out = {} "
                    "for _, n in ipairs({'replace', 'insert', 'remove', 'setValid', 'beginUpdate', 'endUpdate'}) do "
                    "  local ok, e = pcall(v[n], v, 1, 2) "
                    "  out[#out + 1] = tostring(ok) .. ':' .. tostring(string.find(e, n .. '() altera dados', 1, true) ~= nil "
                    "    and string.find(e, '\"Apenas leitura\"', 1, true) ~= nil) "
                    "end return table.concat(out, ',')"),
             QStringLiteral("false:true,false:true,false:true,false:true,false:true,false:true"));
}

void tst_PdmLuaUndo::findAndWorkUnits_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // An index of 100, 101, 102 m and a curve stored in m.
    const QString setup = QStringLiteral(
        "local g = createCurveGroup('F') local i = createIndex and nil "
        "local w = project:well(1) local idx = w:curveGroup(1):index() "
        "for k = idx:size(), 4, -1 do w:curveGroup(1):removeRows(k) end "
        "idx:replace(1, 100) idx:replace(2, 101) idx:replace(3, 102) ");
    // 101.7 lies between 101 and 102, so an exact search gives no result and the expected text is
    // empty.
    QTest::newRow("exact miss") << setup + "return idx:find(101.7, 'exact')" << "";
    // The first depth not below 101.7 is 102, at position 3.
    QTest::newRow("next") << setup + "return idx:find(101.7, 'next')" << "3";
    // The last depth not above 101.7 is 101, at position 2.
    QTest::newRow("prev") << setup + "return idx:find(101.7, 'prev')" << "2";
    // 102 is 0.3 away and 101 is 0.7 away.
    QTest::newRow("nearest") << setup + "return idx:find(101.7, 'nearest')" << "3";
    // 101.5 is equally far from 101 and 102, and the earlier position wins.
    QTest::newRow("nearest halfway takes the lower") << setup + "return idx:find(101.5, 'nearest')" << "2";
    // Exact does not mean bit for bit: a difference of 0.0000000001 still counts as a hit.
    QTest::newRow("exact within tolerance") << setup + "return idx:find(101.0000000001, 'exact')" << "2";
    // Below the first depth there is nothing before, so 'prev' gives no result, while 'next' gives
    // the first position.
    QTest::newRow("prev below") << setup + "return select('#', idx:find(99, 'prev')), idx:find(99, 'next')" << "0,1";
    // Past the last depth 'next' has nothing to offer, but 'nearest' still answers with the last
    // position.
    QTest::newRow("above") << setup + "return select('#', idx:find(103, 'next')), idx:find(103, 'nearest')" << "0,3";
    QTest::newRow("unknown mode") << setup + "idx:find(1, 'closest')" << "ERRO: Modo inválido para chamada a find()";
    // 100 m is 328.08399 ft. find still hits 101 at position 2, because its argument is read in
    // the data vector's unit, which stays metres when the unit is set on the index.
    QTest::newRow("work unit feet")
        << setup + "idx:setUnit('m') local ok = idx:setWorkUnit('ft') "
                   "return ok, string.format('%.5f', idx:at(1)), string.format('%.4f', idx:toWorkUnit(1)), "
                   "idx:fromWorkUnit(idx:toWorkUnit(1)), idx:find(101, 'exact')"
        << "true,328.08399,3.2808,1,2";
    // find and spacing read the index as its data vector shows it, in the vector's work unit.
    QTest::newRow("find and spacing in the data vector's work unit")
        << setup + "idx:setUnit('m') idx:setWorkUnit('km') idx:data():setWorkUnit('ft') "
                   "return idx:find(101 / 0.3048, 'exact'), string.format('%.4f', idx:spacing())"
        << "2,3.2808";
    // Each call of idx:data() asks for the vector anew. The unit set through one result must hold
    // for the next, so it is kept by the vector's id and not in the Lua value.
    QTest::newRow("work unit shared by two views")
        << setup + "idx:setUnit('m') idx:data():setWorkUnit('ft') return string.format('%.3f', idx:data():at(1))"
        << "328.084";
    // The name is accepted in any case and read back in lower case. An empty text clears the datum
    // and does not count as an unknown name.
    QTest::newRow("measure datum by text")
        << setup + "idx:setDatum('MeanSeaLevel') local a = idx:datum() idx:setDatum('') return a, idx:datum()"
        << "meansealevel,no_datum";
    // This group lies under the project. Without a well there is no reference height to convert
    // with, so the call returns false and the settings keep their defaults.
    QTest::newRow("work datum without a well")
        << "local i = createIndex('n', 'numeric') i:insert(1) project:curveGroup(1):setIndex(i) "
           "return i:setWorkDatum('meansealevel'), i:workDatum(), i:workTvd()"
        << "false,no_datum,false";
    // Converting 2 to the work frame and back gives 2 again. The maximum follows the frame as
    // well: 102 m is 334.646 ft.
    QTest::newRow("work frame round trip")
        << setup + "idx:setUnit('m') idx:setWorkUnit('ft') return string.format('%.4f', idx:toWork(1)), "
                   "idx:fromWork(idx:toWork(2)), string.format('%.3f', idx:max())"
        << "3.2808,2,334.646";
    // An unknown unit is answered with false and does not stop the script.
    QTest::newRow("work unit unknown") << setup + "return idx:setWorkUnit('naoexiste')" << "false";
    // The index's work unit is the script's choice for the index itself: every object of that
    // index sees it, the data vector keeps its own.
    QTest::newRow("work unit keyed to the index")
        << setup + "idx:setUnit('m') idx:setWorkUnit('ft') local again = w:curveGroup(1):index() "
                   "return idx:workUnit(), again:workUnit(), string.format('%.4f', again:at(1)), "
                   "idx:data():workUnit()"
        << "ft,ft,328.0840,m";
    // The loop yields 100 m as 10000 cm and so on. toWorkUnit and fromWorkUnit turn 2 into 200 and
    // 250 into 2.5, while find keeps expecting metres.
    QTest::newRow("script over the work-unit methods")
        << setup + "idx:setUnit('m') idx:setWorkUnit('cm') local t = {} "
                   "for p, v in idx:values() do t[#t + 1] = p .. '=' .. v end "
                   "return table.concat(t, ' '), idx:toWorkUnit(2), idx:fromWorkUnit(250), "
                   "idx:find(101, 'exact'), idx:workUnit()"
        << "1=10000 2=10100 3=10200,200,2.5,2,cm";
    // values() returns a function and a context that carries the state of the loop; each step
    // gives a position and a value, hence 2.
    QTest::newRow("values gives its iterator and a context")
        << setup + "local f, context = idx:values('valid') return type(f), type(context), select('#', f(context))"
        << "function,userdata,2";
    // The iterator checks what it is handed: a plain table in place of its context is refused.
    QTest::newRow("iterator called without its context")
        << setup + "local f = idx:values() f({})" << "ERRO: values_iterator() chamada com contexto inválido";
    // No variable of the script holds the index itself, so the context has to keep it alive
    // through both collections. The sum is 100 + 101 + 102.
    QTest::newRow("loop outlives the index object")
        << setup + "local f, context = w:curveGroup(1):index():values() collectgarbage() collectgarbage() "
                   "local n = 0 for p, v in f, context do n = n + v end return n"
        << "303";
    // The number given is one metre in feet, so exactly 1 should be stored, up to rounding.
    QTest::newRow("replace in the work unit")
        << setup + "idx:setUnit('m') idx:setWorkUnit('ft') idx:replace(1, 3.280839895013123) "
                   "return string.format('%.6f', idx:at(1, 'baseUnit'))"
        << "1.000000";
}

void tst_PdmLuaUndo::findAndWorkUnits()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    PdmLuaTstModel model;
    // A regular spacing of 1 m for the rows that read it (no script can set one).
    if (code.contains(QLatin1String("spacing()")))
        qobject_cast<PdmNumericIndex *>(model.run1->index().data())->setSpacing(1.0);
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY(t.ready);
    QString got = t.eval(code);
    // Both sides are tested for the prefix. One row expects an empty text, and since every string
    // ends with an empty one, a failing script would otherwise pass that row.
    if (got.startsWith(QLatin1String("ERRO: ")) && expected.startsWith(QLatin1String("ERRO: ")))
        QVERIFY2(got.endsWith(expected.mid(6)), qPrintable(got));
    else
        QCOMPARE(got, expected);
    // The script's work unit never reaches the model's vector.
    auto *index = qobject_cast<PdmNumericIndex *>(model.run1->index().data());
    // Compared with the vector's own unit, because a vector on which no work unit is set reports
    // that one.
    QCOMPARE(index->dataVector()->workUnit().symbol(), index->dataVector()->unit().symbol());
}

void tst_PdmLuaUndo::deviatedWellFrame_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // The depths the model must hold after the script, in measured metres. For most rows these are
    // the original ones: changing the frame alters how values read and nothing that is stored.
    QTest::addColumn<QVector<double>>("stored");

    // DEPT holds 50, 200, 250, 300 m below the rotary table (30 m above sea level, ground at
    // 10 m); vertical to 100 m, then 30 degrees from 200 m: TVD 50, 195.49297, 238.79424,
    // 282.09551 m.
    const QString setup = QStringLiteral(
        "local idx = project:well('W3'):curveGroup('perfil'):index() "
        "local function all(i) local t = {} for _, v in i:values() do t[#t + 1] = string.format('%.4f', v) end "
        "return table.concat(t, ' ') end ");
    // The expected storage for rows that do not write, and for those whose write is refused.
    const QVector<double> untouched = {50.0, 200.0, 250.0, 300.0};
    // Without settings the script sees the measured depths as stored.
    QTest::newRow("as measured without settings") << setup + "return idx:workDatum(), idx:workTvd(), all(idx)"
                                                  << "no_datum,false,50.0000 200.0000 250.0000 300.0000" << untouched;
    // Each value is the vertical depth less the 30 m from the rotary table to sea level: 50 gives
    // 20, and 195.4930 gives 165.4930.
    QTest::newRow("vertical depth below sea level")
        << setup + "local a = idx:setWorkDatum('meansealevel') local b = idx:setWorkTvd(true) "
                   "return a, b, idx:workDatum(), idx:workTvd(), all(idx)"
        << "true,true,meansealevel,true,20.0000 165.4930 208.7942 252.0955" << untouched;
    // Burial counts from the ground, which lies 20 m below the rotary table, so 50 reads as 30 and
    // 100 as 80. Vertical depth is off, so the deviation plays no part.
    QTest::newRow("burial datum as measured")
        << setup + "idx:setWorkDatum('burial') return all(idx), string.format('%.4f', idx:toWork(100))"
        << "30.0000 180.0000 230.0000 280.0000,80.0000" << untouched;
    // The three settings combine: the second depth is 165.4930 m below sea level, which is
    // 542.9559 ft. Asking for 'baseUnit' steps around all of them and gives the stored 200.
    QTest::newRow("feet, sea level and vertical depth")
        << setup + "idx:setWorkUnit('ft') idx:setWorkDatum('meansealevel') idx:setWorkTvd(true) "
                   "return string.format('%.4f %.4f %.4f %.4f', idx:at(2), idx:min(), idx:max(), idx:at(2, 'baseUnit'))"
        << "542.9559 65.6168 827.0850 200.0000" << untouched;
    // Position 2 is passed over, but the others keep their own numbers: the loop does not renumber
    // them. Marking it invalid leaves its stored depth alone.
    QTest::newRow("valid values skip invalid positions")
        << setup + "idx:setValid(2, false) idx:setWorkTvd(true) local t = {} "
                   "for p, v in idx:values('valid') do t[#t + 1] = p .. '=' .. string.format('%.3f', v) end "
                   "return table.concat(t, ' ')"
        << "1=50.000 3=238.794 4=282.096" << untouched;
    // The settings live per index in the script: a second object of the index picks them up in
    // at, while its own view (toWork) stays as measured until then.
    QTest::newRow("a second object of the index")
        << setup + "idx:setWorkDatum('meansealevel') idx:setWorkTvd(true) "
                   "local other = project:well('W3'):curveGroup('perfil'):index() "
                   "local before = other:toWork(200) "
                   "return before, string.format('%.4f', other:at(2)), string.format('%.4f', other:toWork(200))"
        << "200,165.4930,165.4930" << untouched;
    // 200 m below sea level is a vertical depth of 230. From 200 m on, the well gains cos 30,
    // about 0.866, for each metre, so the measured depth is 200 + (230 - 195.493) / 0.866 =
    // 239.845.
    QTest::newRow("replace in vertical depth below sea level")
        << setup + "idx:setWorkDatum('meansealevel') idx:setWorkTvd(true) idx:replace(3, 200) "
                   "return string.format('%.4f %.4f', idx:at(3, 'baseUnit'), idx:at(3))"
        << "239.8453 200.0000" << QVector<double>{50.0, 200.0, 239.84529090494428, 300.0};
    // 240 and 300 below sea level become vertical depths 270 and 330, measured 286.033 and
    // 355.315. The first goes before the old fourth value, the second to the end. 310 is in the
    // base unit and is stored unchanged, position 0 meaning the end.
    QTest::newRow("insert in vertical depth, before a position and at the end")
        << setup + "idx:setWorkDatum('meansealevel') idx:setWorkTvd(true) idx:insert(4, 240) idx:insert(300) "
                   "idx:insert(0, 310, 'baseUnit') return idx:size()"
        << "7" << QVector<double>{50.0, 200.0, 250.0, 286.03331244011434, 300.0, 355.31534474286946, 310.0};
    // 100 ft is 30.48 m below sea level, and 30 m more reach the rotary table: 60.48 is stored.
    QTest::newRow("replace in feet below sea level without vertical depth")
        << setup + "idx:setWorkUnit('ft') idx:setWorkDatum('meansealevel') idx:replace(1, 100) return string.format('%.6f', idx:at(1))"
        << "100.000000" << QVector<double>{100.0 * 0.3048 + 30.0, 200.0, 250.0, 300.0};
    // A missing value is taken as -1 in the work frame. One metre above sea level lies 29 m below
    // the rotary table, so 29 is stored.
    QTest::newRow("replace with no value stores -1 from the work frame")
        << setup + "idx:setWorkDatum('meansealevel') idx:replace(1) return (idx:at(1, 'baseUnit'))"
        << "29" << QVector<double>{29.0, 200.0, 250.0, 300.0};
    // The trajectory does not reach a vertical depth of 5000, so no measured depth matches. The
    // call is refused and the old value stays.
    QTest::newRow("vertical depth beyond the trajectory")
        << setup + "idx:setWorkTvd(true) idx:replace(1, 5000)"
        << "ERRO: Profundidade 5000 fora da trajetória do poço na chamada a replace()" << untouched;
    // A depth above the start of the well has no match either, and no row may be inserted before
    // that is known.
    QTest::newRow("insert beyond the trajectory leaves the index")
        << setup + "idx:setWorkTvd(true) idx:insert(1, -50)"
        << "ERRO: Profundidade -50 fora da trajetória do poço na chamada a insert()" << untouched;
    // find searches measured depths in the work unit: a converted value goes back through fromWork.
    // find reads the data vector's values (no work unit on it here), whatever the index's frame.
    QTest::newRow("find beside a work frame")
        << setup + "idx:setWorkUnit('ft') idx:setWorkDatum('meansealevel') idx:setWorkTvd(true) "
                   "return idx:find(250, 'exact'), idx:find(idx:fromWork(idx:at(3)), 'exact'), "
                   "idx:find(idx:fromWork(600), 'next')"
        << "3,3,3" << untouched;
    // The first pass removes positions 4 and 3, so the loop must ask for the length at each step.
    // It ends after position 2 and does not read past the end.
    QTest::newRow("values while the loop shortens the index")
        << setup + "idx:setWorkTvd(true) local t = {} for p, v in idx:values() do "
                   "if p == 1 then idx:remove(4) idx:remove(3) end t[#t + 1] = string.format('%.3f', v) end "
                   "return table.concat(t, ' ')"
        << "50.000 195.493" << QVector<double>{50.0, 200.0};
    QTest::newRow("values with an unknown strategy")
        << setup + "idx:values('todos')" << "ERRO: Estratégia inválida para chamada a values()" << untouched;
    // With 4 depths, position 5 would append; 6 leaves a gap and is refused.
    QTest::newRow("insert position past the end")
        << setup + "idx:insert(6, 1)" << "ERRO: Índice inválido na chamada a insert()" << untouched;
}

void tst_PdmLuaUndo::deviatedWellFrame()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QFETCH(QVector<double>, stored);
    PdmLuaTstModel model;
    // The index comes back for use after the script, or null when the well could not be set up.
    const PdmSharedNumericIndex dept = pdmLuaTstAddDeviatedWell(model);
    QVERIFY(dept);
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY(t.ready);
    const QString got = t.eval(code);
    if (got.startsWith(QLatin1String("ERRO: ")) && expected.startsWith(QLatin1String("ERRO: ")))
        QVERIFY2(got.endsWith(expected.mid(6)), qPrintable(got));
    else
        QCOMPARE(got, expected);
    const PdmNumericVector *vector = dept->dataVector();
    // The lengths must agree before the loop below reads the vector by position. The loop runs
    // over the expected values.
    QCOMPARE(int(vector->size()), stored.size());
    // Measured depths from vertical ones are found along the trajectory to a few micrometres.
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY2(qAbs(vector->value(i) - stored[i]) < 1e-5,
                 qPrintable(QStringLiteral("%1: %2 != %3").arg(i).arg(vector->value(i), 0, 'g', 17).arg(stored[i])));
    // The script's frame stays in its own views: the model's vector keeps no work unit.
    QCOMPARE(vector->workUnit().symbol(), vector->unit().symbol());
}

void tst_PdmLuaUndo::petroAnalysisRun()
{
    // The analysis dialog's contract: an environment script with pdmMain, the three globals,
    // the run under "Script de análise" and one command named after the well.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("zornaEnvPetrophysics.lua")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script uses the globals the record provides: wellName, inputCurveNames, which gives the
    // group that holds the curve 'b', and zoneNamesTable, counted from 1. NA values of b are
    // inserted as nil, so VSH gets one entry for each row and fits the group.
    file.write("function pdmMain()\n"
               "  local w = project:well(wellName)\n"
               "  local g = w:curveGroup(inputCurveNames['b'])\n"
               "  local vsh = createCurve('VSH', 'numeric')\n"
               "  for i, v in g:curve('b'):values() do vsh:insert(v and v / 1000 or nil) end\n"
               "  g:addCurve(vsh)\n"
               "  g:curve('b'):setDescription(zoneNamesTable[1] .. ',' .. zoneNamesTable[2])\n"
               "end\n"
               "return {}\n");
    // Closing writes the buffered text to disk before the environment reads the file.
    file.close();
    // The library is reset first so that the search path set next is the one in force for this
    // environment.
    pdmLuaLibReset();
    pdmLuaLibSetup(false, QString(), {dir.path()});
    PdmLuaTstModel model;
    const QStringList before = pdmuSnapshot(model.dm.get(), model.project);
    LuaEnv env(0x133);
    QString error;
    {
        LuaStackGuard guard(&env);
        // Loads the environment script by name from the temporary directory. This defines pdmMain
        // but does not call it.
        QVERIFY2(PdmLuaSetupEnvironment(&env, model.project, model.dm.get(), PDML_WRITE_ALL,
                                        QStringLiteral("zornaEnvPetrophysics.lua"), PDML_UNDO_RECORD, &error),
                 qPrintable(error));
    }
    const QMap<QString, PdmSharedCurve> inputs = {{QStringLiteral("GR"), model.run1->curve(QStringLiteral("b"))}};
    auto *record = new PdmLuaUndoPetroAnalysis(model.project, model.dm.get(), QStringLiteral("zornaEnvPetrophysics.lua"),
                                               PDML_WRITE_ALL, QStringLiteral("pdmMain()"), model.w1, inputs,
                                               {QStringLiteral("Z1"), QStringLiteral("Z2")});
    // The globals must exist before pdmMain runs, because the script reads them in its first
    // lines.
    record->setScriptGlobals(&env);
    record->attach(&env);
    // The text run is just the call of pdmMain, whose body came in with the environment.
    const bool ok = runLuaScriptWithProgress(&env, QStringLiteral("pdmMain()"), QString(),
                                             QStringLiteral("Script de análise"), nullptr, &error);
    // Comes before the checks on purpose: QVERIFY2 returns on failure, and the library would then
    // keep a search path to a directory that is about to be deleted.
    pdmLuaLibReset();
    QVERIFY2(ok, qPrintable(error));
    LuaScriptCommand *command = runScriptAsUndoCommand(
        &env, ok, nullptr, QStringLiteral("Execução de análise petrofísica em %1").arg(model.w1->name()), nullptr,
        QStringLiteral("LUA_PETROANALYSIS_EXEC_UNDO_KEY"), record);
    QVERIFY(command);
    QVERIFY(model.run1->curve(QStringLiteral("VSH")));
    // The description joins the first two zone names and so shows that the zones arrived in order.
    QCOMPARE(model.run1->curve(QStringLiteral("b"))->description(), QStringLiteral("Z1,Z2"));
    const QStringList after = pdmuSnapshot(model.dm.get(), model.project);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The command carries the text given above, with the well's name, behind the '- ' put in front
    // of it.
    QCOMPARE(stack->undoText(), QStringLiteral("- Execução de análise petrofísica em W1"));
    stack->undo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
    stack->redo();
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), after);
}

void tst_PdmLuaUndo::postImportGroups()
{
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_TEMP, 0x13b);
    QVERIFY(t.ready);
    // Built directly and with the working-copy id, not through createShared, as an imported group
    // that is not yet part of the project.
    PdmSharedCurveGroup imported(new PdmCurveGroup(QStringLiteral("Importado"), PdmId(PdmWorkingCopyId)));
    // The order of the list matters: run1 comes first and the imported group after it.
    PdmLuaUndoPostImport record(model.project, model.dm.get(), QStringLiteral("zornaProject.lua"), PDML_WRITE_TEMP,
                                QStringLiteral("x"), {model.run1, imported});
    record.setScriptGlobals(&t.env);
    // The table starts at 0: t[0] is run1 and t[1] the first imported group. Lua's # does not
    // count position 0, so two entries give a length of 1.
    QCOMPARE(t.eval("local t = importedCurveGroupTable t[1]:setName('Novo') return t[0]:name(), t[1]:name(), #t"),
             QStringLiteral("run1,Novo,1"));
    // The rename reached the C++ object itself, not a copy made for the script.
    QCOMPARE(imported->name(), QStringLiteral("Novo"));
}

void tst_PdmLuaUndo::catalogueGroupsStay_data()
{
    QTest::addColumn<QString>("script");
    // The group whose columns the next rows try to take away or rename.
    const QString depth = QStringLiteral("local d = project:curveGroupByName('MarkerDepth') ");
    QTest::newRow("column removed") << depth + QStringLiteral("d:removeCurve(d:curve('depthMarkerId'))");
    // The target is an ordinary group of a well; the refusal has to come from the column's origin.
    QTest::newRow("column moved to a well's group")
        << depth + QStringLiteral("project:well(1):curveGroupByIndex(1):addCurve(d:curve('depthInWell'))");
    // pcall swallows the refusal, the script then makes an allowed change and raises the caught
    // message again. Had the move gone through, e would be nil and the text about the catalogue
    // would be absent from the error.
    QTest::newRow("column moved inside pcall, then a change")
        << depth + QStringLiteral("local ok, e = pcall(function() createCurveGroup('X'):addCurve(d:curve('depthWellId')) end) "
                                  "project:well(2):setName('W2b') error(e)");
    QTest::newRow("group removed from the project")
        << QStringLiteral("project:removeCurveGroup(project:curveGroupByName('LayerData'))");
    // Moving counts as removal here: the project would lose the group from its list.
    QTest::newRow("group moved to a well") << QStringLiteral("project:well(1):addCurveGroup(project:curveGroupByName('MarkerData'))");
    QTest::newRow("group renamed") << QStringLiteral("project:curveGroupByName('MarkerData'):setName('Marcadores')");
    // As with the moved column: a caught refusal must leave the name alone even though the script
    // goes on and changes a well.
    QTest::newRow("group renamed inside pcall, then a change")
        << QStringLiteral("local ok, e = pcall(function() project:curveGroupByName('LayerData'):setName('Camadas') end) "
                          "project:well(2):setName('W2b') error(e)");
    // The catalogue's columns are protected by name too, not just by their place in the group.
    QTest::newRow("column renamed") << depth + QStringLiteral("d:curve('depthMarkerId'):setName('marcador')");
}

// The catalogue's own groups and columns stay where the catalogue reads them: the call fails
// with a message naming the catalogue and the run leaves them in place.
void tst_PdmLuaUndo::catalogueGroupsStay()
{
    QFETCH(QString, script);
    PdmLuaTstModel model;
    PdmMarkerManager markers;
    QString message;
    // Creates the catalogue's groups in the project, so the list below has to be taken after it.
    QVERIFY2(markers.setupComponent(model.project, model.dm.get(), nullptr, &message), qPrintable(message));
    QStringList groups;
    // Each entry is the group's name followed by its columns in order, so one comparison covers
    // renames, moves, removals and order.
    for (const PdmCurveGroupHandle &handle : model.project->curveGroups())
        groups << handle.data()->name() + QLatin1Char(':') + handle.data()->curveNames().join(QLatin1Char(','));
    QString error;
    // Starts as true, since every row must end in an error.
    bool ok = true;
    tstRunRecorded(model, script, PDML_WRITE_ALL, &error, &ok);
    QVERIFY(!ok);
    QVERIFY2(error.contains(QStringLiteral("catálogo de")), qPrintable(error));
    QStringList now;
    for (const PdmCurveGroupHandle &handle : model.project->curveGroups())
        now << handle.data()->name() + QLatin1Char(':') + handle.data()->curveNames().join(QLatin1Char(','));
    // Compares the groups alone: two rows change a well as well, and that change is allowed to
    // remain.
    QCOMPARE(now, groups);
    for (const PdmCurveGroupHandle &handle : model.project->curveGroups()) {
        // The link from a column back to its group must also be intact; a move broken off halfway
        // could leave it pointing elsewhere.
        for (const PdmSharedCurve &curve : handle.data()->curves())
            QCOMPARE(curve->group(), handle.data());
    }
    // A failed run that changed something leaves a warning, which is expected here and of no
    // interest to the test.
    m_warnings.clear();
}

// In each row x bears a name that tstAddNamesakes has placed among the target's children. An add
// that renames first and checks afterwards would therefore leave a visible change.
void tst_PdmLuaUndo::refusedAddRenamesNothing_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QString>("argument"); // x, whose name the owner's children already use
    QTest::addColumn<QString>("add");

    const QString w1 = QStringLiteral("project:well('W1')");
    const QString w2 = QStringLiteral("project:well('W2')");
    const QString w2Run1 = w2 + QStringLiteral(":curveGroup('run1')");
    const QString w2Info = w2 + QStringLiteral(":attributeGroup('Info')");
    const QString depth = QStringLiteral("project:curveGroupByName('MarkerDepth')");
    const int all = PDML_WRITE_ALL;
    const int own = PDML_WRITE_OWN;
    const int read = PDML_READ_ONLY;
    // W2's run1 has a curve called Info, so the attribute group would become 'Info 1' if its class
    // were checked too late.
    QTest::newRow("addCurve, wrong kind") << all << false << w1 + ":attributeGroup('Info')" << w2Run1 + ":addCurve(x)";
    // W1's curve has 8 values and W2's run1 has 3 rows, so the length is what stands in the way.
    QTest::newRow("addCurve, does not fit") << all << false << w1 + ":curveGroup('run1'):curve('a')"
                                            << w2Run1 + ":addCurve(x)";
    // With these rights a script may change what it made itself. The curve and the group both
    // belong to the model.
    QTest::newRow("addCurve, no write access") << own << false << w1 + ":curveGroup('run1'):curve('a')"
                                               << w2Run1 + ":addCurve(x)";
    // The target has a column depthInWell of its own, so this catalogue column would need a new
    // name there.
    QTest::newRow("addCurve, catalogue column") << all << true << depth + ":curve('depthInWell')"
                                                << w2Run1 + ":addCurve(x)";
    QTest::newRow("addAttribute, wrong kind") << all << false << w1 + ":curveGroup('run1'):curve('c')"
                                              << w2Info + ":addAttribute(x)";
    QTest::newRow("addAttribute, no write access") << own << false << w1 + ":attributeGroup('Info'):attribute('A')"
                                                   << w2Info + ":addAttribute(x)";
    QTest::newRow("addAttribute, read-only") << read << false << w1 + ":attributeGroup('Info'):attribute('A')"
                                             << w2Info + ":addAttribute(x)";
    // A curve group passed as a well; the project has a well named run1 to collide with.
    QTest::newRow("project addWell, wrong kind") << all << false << w1 + ":curveGroup('run1')"
                                                 << QStringLiteral("project:addWell(x)");
    QTest::newRow("project addWell, read-only") << read << false << w1 + ":curveGroup('run1')"
                                                << QStringLiteral("project:addWell(x)");
    // The well W1 passed as a curve group, against the project's curve group of that name.
    QTest::newRow("project addCurveGroup, wrong kind") << all << false << w1 << QStringLiteral("project:addCurveGroup(x)");
    QTest::newRow("project addCurveGroup, no write access") << own << false << w1 + ":curveGroup('run1')"
                                                            << QStringLiteral("project:addCurveGroup(x)");
    QTest::newRow("well addCurveGroup, wrong kind") << all << false << w1 + ":attributeGroup('Info')"
                                                    << w2 + ":addCurveGroup(x)";
    QTest::newRow("well addCurveGroup, no write access") << own << false << w1 + ":curveGroup('run1')"
                                                         << w2 + ":addCurveGroup(x)";
    QTest::newRow("well addCurveGroup, catalogue group") << all << true << QStringLiteral("project:curveGroupByName('MarkerData')")
                                                         << w2 + ":addCurveGroup(x)";
    QTest::newRow("addAttributeGroup, wrong kind") << all << false << w1 + ":zone(1)" << w2 + ":addAttributeGroup(x)";
    // The class is right, but this group serves as W1's global group and cannot be listed by
    // another well.
    QTest::newRow("addAttributeGroup, a well's global group") << all << false << w1 + ":globalAttributeGroup()"
                                                               << w2 + ":addAttributeGroup(x)";
    QTest::newRow("addAttributeGroup, no write access") << own << false << w1 + ":attributeGroup('Info')"
                                                        << w2 + ":addAttributeGroup(x)";
    QTest::newRow("addZone, wrong kind") << all << false << w1 + ":curveGroup('run1')" << w2 + ":addZone(x)";
    QTest::newRow("addZone, no write access") << own << false << w1 + ":zone(1)" << w2 + ":addZone(x)";
    // W2 already has a Z2, so the zone would become 'Z2 1'. W1, which still holds it at that
    // moment, has a zone of that name, so the rename itself fails and the whole add must be called
    // off.
    QTest::newRow("addZone, new name taken in its own well") << all << false << w1 + ":zone(2)" << w2 + ":addZone(x)";
    QTest::newRow("addZone, read-only") << read << false << w1 + ":zone(1)" << w2 + ":addZone(x)";
}

// A refused add changes nothing: its argument keeps its name and the run records no step.
void tst_PdmLuaUndo::refusedAddRenamesNothing()
{
    QFETCH(int, rights);
    QFETCH(bool, catalogue);
    QFETCH(QString, argument);
    QFETCH(QString, add);
    PdmLuaTstModel model;
    // The order counts: the namesakes are built on top of the second owners.
    pdmLuaTstAddSecondOwners(model);
    tstAddNamesakes(model);
    PdmMarkerManager markers;
    QString message;
    // Set up after the namesakes and before the snapshot, so the catalogue's groups are part of
    // the state that must not change.
    if (catalogue)
        QVERIFY2(markers.setupComponent(model.project, model.dm.get(), nullptr, &message), qPrintable(message));
    const QStringList before = pdmuSnapshot(model.dm.get(), model.project);
    // The script succeeds just when the add is refused and x keeps its name. Either mishap is
    // raised as an error whose text says what happened.
    const QString script = QStringLiteral("local x = %1 local n = x:name() "
                                          "local ok, e = pcall(function() %2 end) "
                                          "if ok then error('accepted') end "
                                          "if x:name() ~= n then error(n .. ' renamed to ' .. x:name() .. ': ' .. e) end")
                               .arg(argument, add);
    QString error;
    bool ok = false;
    LuaScriptCommand *command = tstRunRecorded(model, script, rights, &error, &ok);
    QVERIFY2(ok, qPrintable(error));
    // No command: a rename that was made and taken back would still count as a step and show up
    // here.
    QVERIFY(!command);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // Also catches changes outside x, such as an owner that lost its child before the refusal.
    TST_SAME(pdmuSnapshot(model.dm.get(), model.project), before);
    QVERIFY(m_warnings.isEmpty());
}

void tst_PdmLuaUndo::acceptedAddTakesUniqueName_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("unique");

    const QString w1 = QStringLiteral("project:well('W1')");
    const QString w2 = QStringLiteral("project:well('W2')");
    // The group already has a curve a, so the new one becomes 'a 1'. It is empty when added and
    // gets filled to the group's rows.
    QTest::newRow("addCurve") << "createCurve('a', 'numeric')" << w2 + ":curveGroup('run1'):addCurve(x)" << "a 1";
    // Moved from W1's group to W2's group of the same name, where an attribute A is already
    // listed.
    QTest::newRow("addAttribute") << w1 + ":attributeGroup('Info'):attribute('A')"
                                  << w2 + ":attributeGroup('Info'):addAttribute(x)" << "A 1";
    QTest::newRow("project addWell") << "createWell('W1')" << "project:addWell(x)" << "W1 1";
    // No group of the project has this name, so it stays as it is: a rename happens on collision
    // and not on every move.
    QTest::newRow("project addCurveGroup") << w1 + ":curveGroup('segundo')" << "project:addCurveGroup(x)"
                                           << "segundo";
    QTest::newRow("project addCurveGroup, namesake") << "createCurveGroup('Topos')" << "project:addCurveGroup(x)"
                                                     << "Topos 1";
    // The group meets a run1 in W2 and takes the next free name.
    QTest::newRow("well addCurveGroup") << w1 + ":curveGroup('run1')" << w2 + ":addCurveGroup(x)" << "run1 1";
    QTest::newRow("addAttributeGroup") << w1 + ":attributeGroup('Info')" << w2 + ":addAttributeGroup(x)" << "Info 1";
    QTest::newRow("addZone") << w1 + ":zone(1)" << w2 + ":addZone(x)" << "Z1 1";
}

// An accepted add still gives its argument a name unique among the owner's children, in the
// add's own step: undone and redone with it.
void tst_PdmLuaUndo::acceptedAddTakesUniqueName()
{
    QFETCH(QString, argument);
    QFETCH(QString, add);
    QFETCH(QString, unique);
    PdmLuaTstModel model;
    pdmLuaTstAddSecondOwners(model);
    tstAddNamesakes(model);
    PdmDataManager *dm = model.dm.get();
    const QStringList before = pdmuSnapshot(dm, model.project);
    // The new name must be visible through x right after the add, before the script ends.
    const QString script = QStringLiteral("local x = %1 %2 "
                                          "if x:name() ~= '%3' then error('named ' .. x:name()) end")
                               .arg(argument, add, unique);
    QString error;
    bool ok = false;
    QVERIFY(tstRunRecorded(model, script, PDML_WRITE_ALL, &error, &ok));
    QVERIFY2(ok, qPrintable(error));
    const QStringList after = pdmuSnapshot(dm, model.project);
    QVERIFY(after != before);
    // The unique name has to appear in the model's snapshot, not just in the script's view of the
    // object.
    QVERIFY2(after.join(QLatin1Char('\n')).contains(unique), qPrintable(after.join(QLatin1Char('\n'))));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The rename and the add form one step: undo must give back the old name and the old owner
    // together, and redo must set both again.
    stack->undo();
    TST_SAME(pdmuSnapshot(dm, model.project), before);
    stack->redo();
    TST_SAME(pdmuSnapshot(dm, model.project), after);
    stack->undo();
    TST_SAME(pdmuSnapshot(dm, model.project), before);
    QVERIFY(m_warnings.isEmpty());
}

// As in any Qt Test program with its class in the source file, the moc include has to follow the
// class definition.
QTEST_MAIN(tst_PdmLuaUndo)
#include "tst_pdmLuaUndo.moc"
