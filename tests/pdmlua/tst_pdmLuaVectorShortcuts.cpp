// The direct entry points of the vector methods a loop over the values calls (values, at, size,
// replace, on vectors and on the curves themselves) against the methods they stand for: the
// same values bit for bit, the same undo record, the same refusals.
#include "pdmLuaTestModel.h"

#include "pdmCurve.h"
#include "pdmLuaUndo.h"
#include "pdmuUndoManager.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Curve b of the test model holds these (NA, NaN, infinities, -0, a 17-digit number), sample 5
// invalid, in metres.
QVector<double> tstShortcutValues()
{
    // Lua counts from 1, so the scripts below see 100 at 1, NA at 2, NaN at 3, the infinities at 4
    // and 5, -0 at 6, 0.1 + 0.2 at 7 and 1e-300 at 8. Several rows act at a chosen position
    // because of the value there, so reordering or resizing this list changes what they test.
    const double inf = std::numeric_limits<double>::infinity();
    return {100.0, PdmDefaultNaValue, std::nan(""), inf, -inf, -0.0, 0.1 + 0.2, 1e-300};
}

// Prepares curve b inside the given model and returns a plain pointer to it. The pointer is used
// while that model is alive, so keep the model in the caller's scope for as long as the curve is
// read.
PdmNumericCurve *tstShortcutCurve(PdmLuaTstModel &model)
{
    auto *b = qobject_cast<PdmNumericCurve *>(model.run1->curve(QStringLiteral("b")).data());
    b->setUnit(Unit(QStringLiteral("m")));
    b->setData(tstShortcutValues());
    // Index 4 here is sample 5 in Lua, the negative infinity. It is set after the data, since the
    // flag belongs to a sample that must already exist, and it gives one sample that is invalid
    // without being NA.
    b->setValid(4, false);
    return b;
}

// The values and the validity flags, byte for byte.
QByteArray tstShortcutBytes(const PdmNumericCurve *curve)
{
    // Bytes are compared instead of numbers because NaN never equals itself and -0 equals 0, so a
    // numeric comparison would fail on equal data and miss a lost sign. Eight samples give 64
    // bytes of values followed by 8 flag characters.
    const QVector<double> &values = curve->data();
    QByteArray bytes(reinterpret_cast<const char *>(values.constData()), values.size() * qsizetype(sizeof(double)));
    for (qsizetype i = 0; i < values.size(); ++i)
        bytes.append(curve->isValid(i) ? '1' : '0');
    return bytes;
}

// What one recorded run left: printed text, data after the run, after undo and after redo,
// the record's size.
struct TstShortcutRun
{
    // Empty after a successful run. Otherwise it holds the setup error, in which case the fields
    // below keep their defaults, or the message the script stopped with.
    QString error;
    QString printed;
    QByteArray after;
    QByteArray undone;
    QByteArray redone;
    // Taken from the undo stack, while steps and bytes come from the command's record and stay 0
    // when the run produced no command.
    int commands = 0;
    int steps = 0;
    qint64 bytes = 0;
};

// Runs one script on a model of its own, turns the run into an undo command, then undoes and
// redoes it, taking the curve's bytes at each stage. Two calls with different scripts share no
// curve data, so their results can be compared field by field.
TstShortcutRun tstShortcutRun(const QString &script)
{
    TstShortcutRun out;
    // The undo manager is a single instance shared by all runs and keeps its commands after this
    // function returns. Without the clear, count() below would include those of earlier runs.
    PdmuUndoManager::instance()->clear();
    PdmLuaTstModel model;
    PdmNumericCurve *curve = tstShortcutCurve(model);
    {
        // The inner block ends the Lua environment before the undo and redo below, which therefore
        // act on the model without the environment the script ran in.
        PdmLuaTstEnv t(model, PDML_WRITE_ALL, 0x13f, PDML_UNDO_RECORD);
        if (!t.ready) {
            out.error = t.setupError;
            return out;
        }
        // The record is attached before the script starts so that it is in place for the first
        // write. The same record is then handed over below to become part of the command.
        auto *record = new PdmLuaUndo(model.project, model.dm.get(), QStringLiteral("zornaEnvAll.lua"),
                                      PDML_WRITE_ALL, script);
        record->attach(&t.env);
        out.error = t.run(script);
        // Called for failed runs too, with the success flag taken from the empty error text, so
        // that a partial run can also be undone. The result may be null, hence the test before its
        // record is read.
        LuaScriptCommand *command =
            runScriptAsUndoCommand(&t.env, out.error.isEmpty(), nullptr, QStringLiteral("Execução de script do usuário"),
                                   nullptr, QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
        out.printed = t.printed;
        if (command) {
            out.steps = command->record()->stepCount();
            out.bytes = command->record()->recordBytes();
        }
    }
    // For a script that writes nothing, the undo and redo must leave the curve as it was, because
    // the callers compare all three states whether or not a command was made.
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    out.commands = stack->count();
    out.after = tstShortcutBytes(curve);
    stack->undo();
    out.undone = tstShortcutBytes(curve);
    stack->redo();
    out.redone = tstShortcutBytes(curve);
    return out;
}

} // namespace

// Qt Test runs the private slots: initTestCase first, cleanupTestCase last, and a slot with a
// matching _data slot once for each row of it. The tests mostly run one action by two routes, or
// on a curve and on its vector, and compare the outcomes, so a row needs no table of expected
// samples.
class tst_PdmLuaVectorShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameResultsAndRecord_data();
    void sameResultsAndRecord();
    void sameRefusals_data();
    void sameRefusals();
    void errorInsideTheLoop_data();
    void errorInsideTheLoop();
    void collectedObjectsKeepTheirVectors();
    void workUnitChosenInsideTheLoop_data();
    void workUnitChosenInsideTheLoop();
};

// The units come first because the curves are given metres and the scripts ask for feet and
// centimetres.
void tst_PdmLuaVectorShortcuts::initTestCase()
{
    QString error;
    QVERIFY2(pdmLuaTstInitUnits(&error), qPrintable(error));
    pdmLuaLibReset();
}

// tstShortcutRun clears the stack at its start and not at its end, so the commands of the last
// recorded run are still held until this point.
void tst_PdmLuaVectorShortcuts::cleanupTestCase()
{
    PdmuUndoManager::destroyInstance();
    UnitManager::instance().reset();
}

void tst_PdmLuaVectorShortcuts::sameResultsAndRecord_data()
{
    // A loop written with values() and replace(i, v), which the direct entry points serve, and
    // the same loop through at() and replace() with a mode argument, which only the methods
    // serve. %1 is the object the loop works on.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("direct");
    QTest::addColumn<QString>("method");

    const QString curve = QStringLiteral("project:well(1):curveGroup(1):curve('b')");
    const QString vector = curve + QStringLiteral(":data()");
    // The guard passes a nil read on as a nil write, where arithmetic on nil would raise an error.
    // Zero counts as true in Lua, so -0 is doubled and written as a number and does not become
    // nil.
    const QString doubleDirect = QStringLiteral("c:beginUpdate() for i, v in c:values() do c:replace(i, v and v * 2 or nil) "
                                                "end c:endUpdate()");
    // The extra 'x' in at() and replace() is what sends these calls through the methods. Dropping
    // it would make both columns take the same route and the comparison would prove nothing.
    const QString doubleMethod = QStringLiteral("c:beginUpdate() for i = 1, c:size() do local v = c:at(i, 'x') "
                                                "c:replace(i, v and v * 2 or nil, 'x') end c:endUpdate()");
    QTest::newRow("curve, doubled") << curve << doubleDirect << doubleMethod;
    QTest::newRow("vector, doubled") << vector << doubleDirect << doubleMethod;
    // With a work unit, each sample is converted on reading and back on writing: 100 m is read as
    // about 328.08 ft, doubled, and stored as about 200 m. Both routes must round alike, since the
    // results are compared by their bytes.
    QTest::newRow("curve in feet") << curve << "c:setWorkUnit('ft') " + doubleDirect << "c:setWorkUnit('ft') " + doubleMethod;
    QTest::newRow("vector in centimetres")
        << vector << "c:setWorkUnit('cm') " + doubleDirect << "c:setWorkUnit('cm') " + doubleMethod;
    // The unit changes after the write at 3, so sample 1 goes from 100 to 101 m, while sample 7 is
    // read as about 30 cm, becomes 31 cm and is stored as about 0.31 m.
    QTest::newRow("work unit chosen inside the loop")
        << curve
        << "for i, v in c:values() do c:replace(i, v and v + 1 or nil) if i == 3 then c:setWorkUnit('cm') end end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') c:replace(i, v and v + 1 or nil, 'x') "
           "if i == 3 then c:setWorkUnit('cm') end end";
    // _workUnits maps a vector's id to a unit name. The direct loop changes it after the read of
    // the step and the other loop before it, which makes no difference here: sample 2 is NA and
    // sample 6 is -0, and both read alike in any of these units. Moving the changes to other
    // positions would make the two loops differ.
    QTest::newRow("work units written by the script")
        << curve
        << "for i, v in c:values() do if i == 2 then _workUnits[c:data():id()] = 'ft' end "
           "if i == 6 then _workUnits = {} end c:replace(i, v and v - 1 or nil) end"
        << "for i = 1, c:size() do if i == 2 then _workUnits[c:data():id()] = 'ft' end "
           "if i == 6 then _workUnits = {} end local v = c:at(i, 'x') c:replace(i, v and v - 1 or nil, 'x') end";
    // Between the value read and its write, by each route a script has: the unit applies to
    // the write that follows.
    QTest::newRow("work unit changed between read and write")
        << curve
        << "for i, v in c:values() do if i == 1 then c:setWorkUnit('ft') end "
           "if i == 7 then c:data():setWorkUnit('cm') end c:replace(i, v) end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') if i == 1 then c:setWorkUnit('ft') end "
           "if i == 7 then c:data():setWorkUnit('cm') end c:replace(i, v, 'x') end";
    // rawset writes the field without calling metamethods, so the change must be noticed without
    // their help. Sample 1 is read as 100 in metres and its 102 is written as centimetres, 1.02 m;
    // sample 7 is read as about 30 cm and, the entry being gone, its 32 is written as metres.
    QTest::newRow("work unit set with rawset and cleared")
        << curve
        << "for i, v in c:values() do if i == 1 then rawset(_workUnits, c:data():id(), 'cm') end "
           "if i == 7 then _workUnits[c:data():id()] = nil end c:replace(i, v and v + 2 or nil) end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') if i == 1 then rawset(_workUnits, c:data():id(), 'cm') end "
           "if i == 7 then _workUnits[c:data():id()] = nil end c:replace(i, v and v + 2 or nil, 'x') end";
    // The unit goes by the vector's id and not by the Lua object, so what is set through d must
    // hold for c. Sample 1 is read as 100 in metres and written as 100 ft, 30.48 m.
    QTest::newRow("work unit set through another object of the curve")
        << curve
        << "local d = project:well(1):curveGroup(1):curve('b') for i, v in c:values() do "
           "if i == 1 then d:setWorkUnit('ft') end if i == 7 then _workUnits = {} end c:replace(i, v) end"
        << "local d = project:well(1):curveGroup(1):curve('b') for i = 1, c:size() do local v = c:at(i, 'x') "
           "if i == 1 then d:setWorkUnit('ft') end if i == 7 then _workUnits = {} end c:replace(i, v, 'x') end";
    // Here the loop object is the vector itself, so its own id is the key. At 7 the whole table is
    // replaced between read and write: about 30 read in centimetres is stored as 30 ft, about 9.14
    // m.
    QTest::newRow("vector, work unit changed between read and write")
        << vector
        << "for i, v in c:values() do if i == 1 then _workUnits[c:id()] = 'cm' end "
           "if i == 7 then _workUnits = {[c:id()] = 'ft'} end c:replace(i, v) end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') if i == 1 then _workUnits[c:id()] = 'cm' end "
           "if i == 7 then _workUnits = {[c:id()] = 'ft'} end c:replace(i, v, 'x') end";
    // The table empty, then holding only another key, then no table at all, then one with
    // the curve's unit: each state as the methods read it.
    QTest::newRow("work units table with other keys, then none")
        << curve
        << "for i, v in c:values() do if i == 2 then _workUnits.other = 'ft' end if i == 4 then _workUnits = 5 end "
           "if i == 6 then _workUnits = {[c:data():id()] = 'cm'} end c:replace(i, v and v + 1 or nil) end"
        << "for i = 1, c:size() do if i == 2 then _workUnits.other = 'ft' end if i == 4 then _workUnits = 5 end "
           "if i == 6 then _workUnits = {[c:data():id()] = 'cm'} end local v = c:at(i, 'x') "
           "c:replace(i, v and v + 1 or nil, 'x') end";
    // A value written twice in one run, and NA written then overwritten: the record keeps the
    // model's value, not the first write.
    QTest::newRow("each value written twice")
        << curve << "for i, v in c:values() do c:replace(i, v and v * 2 or nil) c:replace(i, v and v + 1 or nil) end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') c:replace(i, v and v * 2 or nil, 'x') "
           "c:replace(i, v and v + 1 or nil, 'x') end";
    // Odd samples end as NA and even ones as four times the value read, except sample 2, which was
    // NA to begin with. Undo must still return the values from before the run.
    QTest::newRow("NA written, then the value again")
        << curve << "for i, v in c:values() do c:replace(i, nil) if i % 2 == 0 then c:replace(i, v and v * 4 or nil) end end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') c:replace(i, nil, 'x') "
           "if i % 2 == 0 then c:replace(i, v and v * 4 or nil, 'x') end end";
    // Positions and values given as numeric texts, and zeros, read as the method reads them.
    QTest::newRow("numeric texts and zeros")
        << curve
        << "for i, v in c:values() do c:replace(tostring(i), i % 2 == 0 and 0 or (v and string.format('%.17g', v * 3))) end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') "
           "c:replace(tostring(i), i % 2 == 0 and 0 or (v and string.format('%.17g', v * 3)), 'x') end";
    // The strategy skips the samples that are NA or invalid, so v needs no guard against nil. The
    // second loop makes the same choice by testing both results of at(), which leaves sample 5
    // untouched because its flag is false.
    QTest::newRow("valid samples that are not NA")
        << curve << "for i, v in c:values('valid_not_na') do c:replace(i, v / 3) end"
        << "for i = 1, c:size() do local v, ok = c:at(i, 'x') if v and ok then c:replace(i, v / 3, 'x') end end";
    // Nothing is written here, so the comparison rests on the printed text. Seventeen significant
    // digits tell any two different finite doubles apart, and a nil is printed as -1.
    QTest::newRow("reads in feet")
        << curve
        << "c:setWorkUnit('ft') for i, v in c:values() do local a, ok = c:at(i) "
           "print(string.format('%d %.17g %.17g %s %d', i, v or -1, a or -1, tostring(ok), c:size())) end"
        << "c:setWorkUnit('ft') for i = 1, c:size() do local v = c:at(i, 'x') local a, ok = c:at(i, 'x') "
           "print(string.format('%d %.17g %.17g %s %d', i, v or -1, a or -1, tostring(ok), c:size())) end";
    // The stored unit asked by name, whatever the work unit, on the curve and on its vector.
    for (const QString &of : {curve, vector})
        QTest::newRow(qPrintable("base unit read in feet, " + QString(of == curve ? "curve" : "vector")))
            << of
            << "c:setWorkUnit('ft') for i = 1, c:size() do local a, ok = c:at(i, 'baseUnit') "
               "print(string.format('%d %.17g %s', i, a or -1, tostring(ok))) end"
            << "for i = 1, c:size() do local a, ok = c:at(i, 'x') "
               "print(string.format('%d %.17g %s', i, a or -1, tostring(ok))) end";
}

// Runs the two loops separately and compares the runs with each other, then with a fresh model.
// The second check is needed because two routes that went wrong in the same way would still agree.
void tst_PdmLuaVectorShortcuts::sameResultsAndRecord()
{
    QFETCH(QString, object);
    QFETCH(QString, direct);
    QFETCH(QString, method);
    const QString prefix = QStringLiteral("local c = %1 ").arg(object);
    const TstShortcutRun a = tstShortcutRun(prefix + direct);
    const TstShortcutRun b = tstShortcutRun(prefix + method);
    // The errors are looked at first: two runs that both failed at once could otherwise match in
    // all the fields below.
    QVERIFY2(a.error.isEmpty(), qPrintable(a.error));
    QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
    QCOMPARE(a.printed, b.printed);
    QVERIFY(a.after == b.after);
    // One command, and its record the same size; undo gives the model's values back and redo
    // the run's, bit for bit.
    QCOMPARE(a.commands, b.commands);
    QCOMPARE(a.steps, b.steps);
    QCOMPARE(a.bytes, b.bytes);
    // An untouched model prepared by the same helper gives the expected bytes after undo.
    PdmLuaTstModel fresh;
    const QByteArray original = tstShortcutBytes(tstShortcutCurve(fresh));
    // Rows that change nothing are left out of the count of exactly one command; for them the two
    // routes just have to agree.
    if (a.after != original) {
        QCOMPARE(a.commands, 1);
        QCOMPARE(a.steps, 1);
    }
    QVERIFY(a.undone == original);
    QVERIFY(b.undone == original);
    QVERIFY(a.redone == a.after);
    QVERIFY(b.redone == b.after);
}

// Each row gives the access level, a call on c and the end of the message expected. The call is
// written for c as the curve, and the test adapts it for the vector.
void tst_PdmLuaVectorShortcuts::sameRefusals_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");

    // The vector of curve a is used below as a receiver of the wrong type for methods taken from
    // b's vector.
    const QString text = QStringLiteral("project:well(1):curveGroup(1):curve('a'):data()");
    // The curve has eight samples counted from 1, so 9 and 0 are the nearest positions outside on
    // either side.
    QTest::newRow("replace outside") << int(PDML_WRITE_ALL) << "c:replace(9, 1)"
                                     << "Índice inválido na chamada a replace()";
    QTest::newRow("replace at zero") << int(PDML_WRITE_ALL) << "c:replace(0, 1)"
                                     << "Índice inválido na chamada a replace()";
    QTest::newRow("replace with a text") << int(PDML_WRITE_ALL) << "c:replace(1, 'x')"
                                         << "bad argument #2 to 'replace' (number expected, got string)";
    QTest::newRow("replace with a table") << int(PDML_WRITE_ALL) << "c:replace(1, {})"
                                          << "bad argument #2 to 'replace' (number expected, got table)";
    QTest::newRow("replace at a text position") << int(PDML_WRITE_ALL) << "c:replace('one', 1)"
                                                << "bad argument #1 to 'replace' (number expected, got string)";
    QTest::newRow("replace without position") << int(PDML_WRITE_ALL) << "c:replace(nil, 1)"
                                              << "bad argument #1 to 'replace' (number expected, got nil)";
    QTest::newRow("at with a table") << int(PDML_WRITE_ALL) << "c:at({})"
                                     << "bad argument #1 to 'at' (number expected, got table)";
    QTest::newRow("values strategy") << int(PDML_WRITE_ALL) << "c:values('todos')"
                                     << "Estratégia inválida para chamada a values()";
    // The dot takes the function from the numeric vector and passes another object as its
    // receiver, so the refusal must come from the check on the receiver and not from a failed
    // lookup. In the row with values() and no argument there is no receiver at all.
    QTest::newRow("replace on a text vector") << int(PDML_WRITE_ALL) << "c:data().replace(" + text + ", 1, 2)"
                                              << "Redirector for method replace called on incorrect object type.";
    QTest::newRow("size of a text vector") << int(PDML_WRITE_ALL) << "c:data().size(" + text + ")"
                                           << "Redirector for method size called on incorrect object type.";
    QTest::newRow("values of nothing") << int(PDML_WRITE_ALL) << "c:data().values()"
                                       << "Redirector for method values called on incorrect object type.";
    // In this row and the next the arguments are good, so what refuses the call is the access
    // level of the environment.
    QTest::newRow("foreign curve with own rights") << int(PDML_WRITE_OWN) << "c:replace(1, 5)"
                                                   << "Operação negada devido a nível insuficiente de acesso.";
    QTest::newRow("read only") << int(PDML_READ_ONLY) << "c:replace(1, 5)"
                               << "replace() altera dados e não pode ser chamada no modo de execução "
                                  "\"Apenas leitura\".";
}

void tst_PdmLuaVectorShortcuts::sameRefusals()
{
    QFETCH(int, rights);
    QFETCH(QString, call);
    QFETCH(QString, message);
    PdmLuaTstModel model;
    // One model serves both objects of the loop, so the bytes are compared after each call; a
    // change made by the first call would otherwise spoil the second check.
    const QByteArray before = tstShortcutBytes(tstShortcutCurve(model));
    PdmLuaTstEnv t(model, rights);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // On the curve and on its vector alike; a refused call changes nothing.
    for (const QString &object : {QStringLiteral("project:well(1):curveGroup(1):curve('b')"),
                                  QStringLiteral("project:well(1):curveGroup(1):curve('b'):data()")}) {
        // When c is already the vector, its data() step is removed: c:data().values() becomes
        // c.values().
        QString code = call;
        if (object.endsWith(QLatin1String(":data()")))
            code.replace(QLatin1String("c:data()."), QLatin1String("c."));
        const QString got = t.run(QStringLiteral("local c = %1 %2").arg(object, code));
        // Lua puts the chunk name and line before many messages, so just the ending is compared.
        QVERIFY2(got.endsWith(message), qPrintable(object + QStringLiteral(": ") + got));
        const auto *curve = qobject_cast<PdmNumericCurve *>(model.run1->curve(QStringLiteral("b")).data());
        QVERIFY(tstShortcutBytes(curve) == before);
    }
}

void tst_PdmLuaVectorShortcuts::errorInsideTheLoop_data()
{
    QTest::addColumn<QString>("direct");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("message");

    // The error comes after the write at 4, so samples 1 to 4 have been processed and 5 to 8 keep
    // their model values.
    QTest::newRow("raised after some writes")
        << "for i, v in c:values() do c:replace(i, v and v * 2 or nil) if i == 4 then error('parou') end end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') c:replace(i, v and v * 2 or nil, 'x') "
           "if i == 4 then error('parou') end end"
        << "parou";
    // Steps 1 to 4 write to their own positions; step 5 writes to 99, beyond the eight samples,
    // and the refusal ends the run there.
    QTest::newRow("refused write after some writes")
        << "for i, v in c:values() do c:replace(i < 5 and i or 99, v) end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') c:replace(i < 5 and i or 99, v, 'x') end"
        << "Índice inválido na chamada a replace()";
    // With nothing written, the data after the run must equal the original, and the test compares
    // the number of commands between the routes without fixing it.
    QTest::newRow("raised before any write")
        << "for i, v in c:values() do error('antes') end"
        << "for i = 1, c:size() do local v = c:at(i, 'x') error('antes') end" << "antes";
}

void tst_PdmLuaVectorShortcuts::errorInsideTheLoop()
{
    // A run that stops inside the loop: the same message by both routes, the values written so
    // far kept, and the undo of the partial run gives the model's values back bit for bit.
    QFETCH(QString, direct);
    QFETCH(QString, method);
    QFETCH(QString, message);
    const QString prefix = QStringLiteral("local c = project:well(1):curveGroup(1):curve('b') ");
    const TstShortcutRun a = tstShortcutRun(prefix + direct);
    const TstShortcutRun b = tstShortcutRun(prefix + method);
    // The fields of both runs are filled even though the script failed, because the helper makes
    // the command and does the undo and redo in either case.
    QVERIFY2(a.error.endsWith(message), qPrintable(a.error));
    QVERIFY2(b.error.endsWith(message), qPrintable(b.error));
    QVERIFY(a.after == b.after);
    QCOMPARE(a.commands, b.commands);
    QCOMPARE(a.steps, b.steps);
    PdmLuaTstModel fresh;
    const QByteArray original = tstShortcutBytes(tstShortcutCurve(fresh));
    QVERIFY(a.undone == original);
    QVERIFY(b.undone == original);
    QVERIFY(a.redone == a.after);
}

void tst_PdmLuaVectorShortcuts::collectedObjectsKeepTheirVectors()
{
    // Curve objects made afresh and collected one after the other: a new object may take the
    // place of a collected one, and each call must still reach its own curve.
    PdmLuaTstModel model;
    // Curve d joins the same run as b so that the script can reach both through one curve group
    // and switch between them by name.
    const PdmSharedCurve d = model.dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("d"), model.dm.get()));
    d->loadData(nullptr);
    QVERIFY(model.run1->addCurve(d, model.run1));
    tstShortcutCurve(model);
    // Both curves have eight samples, so a size read from the wrong one would not show; the
    // written values tell them apart, as k goes to d when odd and to b when even.
    qobject_cast<PdmNumericCurve *>(d.data())->setData(QVector<double>(tstShortcutValues().size(), 7.0));
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // Each turn writes, reads back at once and drops the object. Collection runs twice because Lua
    // frees an object with a finaliser in a cycle after the one that runs the finaliser, and the
    // memory must be free before a new object can take its place.
    const QString error = t.run(QStringLiteral(
        "local g = project:well(1):curveGroup(1) "
        "for k = 1, 40 do local name = k % 2 == 0 and 'b' or 'd' local o = g:curve(name) "
        "  o:replace(1, k) o:replace(2, o:size() + k) "
        "  local v = o:at(1) if v ~= k then error(name .. ' ' .. k .. ' read ' .. tostring(v)) end "
        "  for i, x in o:values() do if i == 1 and x ~= k then error('values ' .. name) end end "
        "  o = nil collectgarbage('collect') collectgarbage('collect') end"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto *b = qobject_cast<PdmNumericCurve *>(model.run1->curve(QStringLiteral("b")).data());
    const auto *c = qobject_cast<PdmNumericCurve *>(d.data());
    QVERIFY(c && c->data().size() >= 2);
    // The last even turn is 40 and the last odd one 39, so those are the values left at sample 1.
    // Sample 2 holds the size plus the same number: 48 in b and 47 in d.
    QCOMPARE(b->data().at(0), 40.0);
    QCOMPARE(c->data().at(0), 39.0);
    QCOMPARE(b->data().at(1), double(b->data().size() + 40));
    QCOMPARE(c->data().at(1), double(c->data().size() + 39));
}

void tst_PdmLuaVectorShortcuts::workUnitChosenInsideTheLoop_data()
{
    // Every way a script has of choosing or dropping the work unit of curve b, taken at step 3
    // of a loop, between the read and the write or after the write: every read and write after
    // it follows it. In the routes, curve is the curve object, id its vector's identity text.
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("prelude");
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("toCentimetres");
    QTest::addColumn<int>("firstWriteAfter");

    struct Route
    {
        const char *name;
        const char *route;
    };
    // These start in metres and end in centimetres. They differ in what is touched: a field, the
    // whole table, or the globals. The last one replaces the thread's global table, with the old
    // one as fallback through __index, while the running chunk keeps its own environment.
    const Route choose[] = {
        {"curve's setWorkUnit", "curve:setWorkUnit('cm')"},
        {"a new vector object's setWorkUnit", "curve:data():setWorkUnit('cm')"},
        {"another object of the curve", "project:well(1):curveGroup(1):curve('b'):setWorkUnit('cm')"},
        {"field written", "_workUnits[id] = 'cm'"},
        {"field written with rawset", "rawset(_workUnits, id, 'cm')"},
        {"field written through an alias", "local w = _workUnits; (function() w[id] = 'cm' end)()"},
        {"field written in a coroutine", "coroutine.wrap(function() _workUnits[id] = 'cm' end)()"},
        {"table replaced", "_workUnits = {[id] = 'cm'}"},
        {"table replaced through _G", "_G._workUnits = {[id] = 'cm'}"},
        {"thread's globals replaced",
         "setfenv(0, setmetatable({_workUnits = {[id] = 'cm'}}, {__index = getfenv(0)}))"},
    };
    // These start in centimetres, set by the prelude, and must return to metres. An entry or a
    // table that cannot name a unit counts as no choice, so the stored unit applies again.
    const Route drop[] = {
        {"stored unit chosen", "curve:setWorkUnit('m')"},
        {"field cleared", "_workUnits[id] = nil"},
        {"field cleared with rawset", "rawset(_workUnits, id, nil)"},
        {"field made no text", "_workUnits[id] = false"},
        {"table emptied", "_workUnits = {}"},
        {"table removed", "_workUnits = nil"},
        {"table made a number", "_workUnits = 5"},
    };
    const QString readThrough[][2] = {
        {QStringLiteral("values"), QStringLiteral("for i, v in c:values() do %1 end")},
        {QStringLiteral("at"), QStringLiteral("for i = 1, c:size() do local v = c:at(i) %1 end")},
    };
    // The first text is the number of the first write made after the change: 3 when the route runs
    // before the write of step 3, and 4 when it runs after it.
    const QString bodies[][2] = {
        {QStringLiteral("3"), QStringLiteral("out[#out + 1] = v if i == 3 then %1 end c:replace(i, 1)")},
        {QStringLiteral("4"), QStringLiteral("out[#out + 1] = v c:replace(i, 1) if i == 3 then %1 end")},
    };
    // With the table empty, and with an entry for another vector (every field read by key).
    const QString others[] = {QString(), QStringLiteral("_workUnits.other = 'ft' ")};
    // Two table states, two ways of reading, two places for the change and two objects make 16
    // combinations, each with the 10 choosing and 7 dropping routes, 272 rows in all. The tag
    // carries all four so that a failing row can be found by its name.
    for (const QString &other : others) {
        for (const QString *read : readThrough) {
            for (const QString *body : bodies) {
                for (const QString &object : {QStringLiteral("curve"), QStringLiteral("vector")}) {
                    // The body put in place of %1 brings a %1 of its own, which stays in the text
                    // and is filled with the route by the test function.
                    const QString loop = read[1].arg(body[1]);
                    const int firstWriteAfter = body[0].toInt();
                    const QString tag = QStringLiteral("%1, %2, %3%4")
                                            .arg(object, read[0],
                                                 firstWriteAfter == 3 ? "between read and write" : "after the write",
                                                 other.isEmpty() ? "" : ", keyed");
                    const QString start =
                        other + QStringLiteral("local c = %1 ").arg(object == "curve" ? "curve" : "curve:data()");
                    for (const Route &r : choose)
                        QTest::newRow(qPrintable(tag + QStringLiteral(": ") + r.name))
                            << loop << start << QString::fromLatin1(r.route) << true << firstWriteAfter;
                    // The prelude sets centimetres before the loop, as there must be a chosen unit
                    // for the route to drop.
                    for (const Route &r : drop)
                        QTest::newRow(qPrintable(tag + QStringLiteral(": ") + r.name))
                            << loop << start + QStringLiteral("curve:setWorkUnit('cm') ")
                            << QString::fromLatin1(r.route) << false << firstWriteAfter;
                }
            }
        }
    }
}

void tst_PdmLuaVectorShortcuts::workUnitChosenInsideTheLoop()
{
    QFETCH(QString, loop);
    QFETCH(QString, prelude);
    QFETCH(QString, route);
    QFETCH(bool, toCentimetres);
    QFETCH(int, firstWriteAfter);
    PdmLuaTstModel model;
    auto *b = qobject_cast<PdmNumericCurve *>(model.run1->curve(QStringLiteral("b")).data());
    b->setUnit(Unit(QStringLiteral("m")));
    // Plain values without NA: a nil read would leave no entry in out, and the printed list would
    // no longer show one number for each step.
    b->setData({1.0, 2.0, 3.0, 4.0, 5.0, 6.0});
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // curve, id and out are declared before the prelude because the prelude, the loop and the
    // routes refer to them by these names.
    const QString script = QStringLiteral("local curve = project:well(1):curveGroup(1):curve('b') "
                                          "local id = curve:data():id() local out = {} %1 %2 "
                                          "print(table.concat(out, ' '))")
                               .arg(prelude, loop.arg(route));
    const QString error = t.run(script);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Steps 1 to 3 read in the unit before the change, the others after it; so are the writes
    // before firstWriteAfter.
    QCOMPARE(t.printed.trimmed(), toCentimetres ? QStringLiteral("1 2 3 400 500 600") : QStringLiteral("100 200 300 4 5 6"));
    // The writes are checked in the model itself, in metres, so a wrong conversion on writing
    // cannot be hidden by the same one on reading.
    const QVector<double> values = b->data();
    QCOMPARE(values.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const bool before = i + 1 < firstWriteAfter;
        // The loop writes 1 each time, stored as 0.01 in centimetres and as 1 in metres. The two
        // flags differ exactly when the unit at that write was centimetres. Choosing centimetres
        // with firstWriteAfter 3, sample 2 expects 1 and sample 3 expects 0.01; dropping them with
        // 4, sample 3 expects 0.01 and sample 4 expects 1.
        const double expected = (before != toCentimetres) ? 0.01 : 1.0;
        QVERIFY2(qFuzzyCompare(values.at(i), expected), qPrintable(QStringLiteral("%1: %2").arg(i + 1).arg(values.at(i))));
    }
}

// The test class is declared in this source file, so its generated moc code has to be included at
// the end, after the class is complete.
QTEST_MAIN(tst_PdmLuaVectorShortcuts)
#include "tst_pdmLuaVectorShortcuts.moc"
