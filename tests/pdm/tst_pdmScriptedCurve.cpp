/*
 * Builds small in-memory curve groups and checks the values, errors and change signals of curves
 * whose rows come from a script. The helpers make two numeric inputs, an index and an attribute
 * group, then add a scripted curve whose symbols name those objects by id. The tests call loadData
 * and read the rows back, and some then change an input, a setting or the script and read again
 * without another load. The last test runs each expression in two ways and compares the results
 * bit for bit. Three things outlive a test row: the units set up at the start, the instruction
 * base with the number slot switch, which are put back after use, and a static table of reference
 * results.
 */
#include "zornaTestUnits.h"
#include "luaNumberArray.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "unit.h"
#include "unitManager.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The missing value that tstScripted gives its curves, so an expected list can show a missing row
// as a plain number. It has an exact binary form (999 and a quarter), which lets the last test
// compare missing rows by their bytes.
const double tstNa = -999.25;

// A group of four rows: curves A (1, 2, NA, 4) in feet and B (10, 20, 30, invalid) without
// unit, attributes K = 3 and L = 2 m.
struct TstGroup
{
    // The tests reach the inputs through these shared pointers even when the group has let go of
    // them: inputChanges removes curve A from the group and later adds the same object back
    // through the member a.
    PdmSharedCurveGroup group;
    PdmSharedCurve a;
    PdmSharedCurve b;
    PdmSharedAttributeGroup attributes;
};

// Meant for curves built by tstNumeric. The cast and the loaded object are used unchecked, so the
// curve has to be a PdmNumericCurve whose data is already loaded. Writing to the vector is how the
// tests change an input under a scripted curve.
PdmNumericVector *tstVector(const PdmSharedCurve &curve)
{
    return qobject_cast<PdmNumericCurve *>(curve.data())->dataHandle().loadedObject()->vector();
}

// Builds a loaded numeric curve, ready for tstVector. Samples equal to PdmDefaultNaValue count as
// missing, because both the curve and its data are given that number. An empty unit text leaves
// the curve without a unit.
PdmSharedCurve tstNumeric(const QString &name, PdmId id, const QVector<double> &values,
                          const QString &unit)
{
    auto *curve = new PdmNumericCurve(name, id);
    curve->setNaValue(true, PdmDefaultNaValue);
    if (!unit.isEmpty())
        curve->setUnit(Unit(unit));
    PdmSharedNumericData data(new PdmNumericData(values, true, PdmDefaultNaValue));
    // Takes the unit from the curve, so the curve's own unit has to be set before this point.
    // Otherwise the samples would carry no unit and symbolUnits would have nothing to convert
    // from.
    data->vector()->setUnit(curve->unit());
    curve->setData(PdmNumericDataHandle(data));
    curve->loadData(nullptr);
    return PdmSharedCurve(curve);
}

// Makes a fresh group for each call, so a test may change values, flags and attributes without
// touching another test. The ids are fixed numbers which the symbol maps and the stored texts such
// as "11;s" refer to: 11 and 12 for the curves, 21 to 23 for the attributes.
TstGroup tstMakeGroup()
{
    TstGroup made;
    made.group = PdmSharedCurveGroup(new PdmCurveGroup(QStringLiteral("run1"), PdmId(100)));
    auto *index = new PdmSequentialIndex(QStringLiteral("ROW"), PdmId(101));
    // The shared pointer takes over the index. The raw pointer is kept beside it just to call
    // setNumPoints, which the code calls on the sequential type.
    PdmSharedIndex sharedIndex(index);
    index->setNumPoints(4);
    made.group->setIndex(sharedIndex, made.group);
    made.a = tstNumeric(QStringLiteral("A"), PdmId(11), {1.0, 2.0, PdmDefaultNaValue, 4.0},
                        QStringLiteral("ft"));
    made.b = tstNumeric(QStringLiteral("B"), PdmId(12), {10.0, 20.0, 30.0, 40.0}, QString());
    // Row 3 of B becomes missing through its validity flag although 40 is still stored there,
    // while row 2 of A is missing through its number. The expected lists so cover both ways a
    // sample can be absent.
    tstVector(made.b)->setValid(3, false);
    made.group->addCurve(made.a, made.group);
    made.group->addCurve(made.b, made.group);
    made.attributes = PdmSharedAttributeGroup(new PdmAttributeGroup(QStringLiteral("attrs"), PdmId(102)));
    made.attributes->addAttribute(PdmSharedAttribute(
        new PdmAttribute(QStringLiteral("K"), QVariant(3.0), Unit(), PdmId(21))));
    made.attributes->addAttribute(PdmSharedAttribute(
        new PdmAttribute(QStringLiteral("L"), QVariant(2.0), Unit(QStringLiteral("m")), PdmId(22))));
    // A text attribute, for the unresolvedSymbols row that binds a symbol to something that is not
    // a number.
    made.attributes->addAttribute(PdmSharedAttribute(
        new PdmAttribute(QStringLiteral("T"), QVariant(QStringLiteral("texto")), Unit(), PdmId(23))));
    made.group->setAttributeGroup(PdmAttributeGroupHandle(made.attributes));
    return made;
}

// An empty unit text leaves the symbol's unit at its default, which means the object's values
// reach the script as stored, without conversion.
PdmScriptSymbol tstSymbol(PdmId id, const QString &unit = QString())
{
    PdmScriptSymbol symbol;
    symbol.id = id;
    if (!unit.isEmpty())
        symbol.unit = Unit(unit);
    return symbol;
}

// The usual symbols: A, B, K and L bound as stored.
PdmScriptSymbolMap tstSymbols()
{
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("A"), tstSymbol(PdmId(11)));
    symbols.insert(QStringLiteral("B"), tstSymbol(PdmId(12)));
    symbols.insert(QStringLiteral("K"), tstSymbol(PdmId(21)));
    symbols.insert(QStringLiteral("L"), tstSymbol(PdmId(22)));
    return symbols;
}

// Gives back a curve that is in the group but not yet computed: callers start the first
// computation with loadData. The new curve shares the group's index and can itself be an input of
// another scripted curve, which cycles and isReferencedBy use.
QSharedPointer<PdmScriptedNumericCurve> tstScripted(const TstGroup &made, const QString &name,
                                                    PdmId id, const QString &script,
                                                    const PdmScriptSymbolMap &symbols)
{
    QSharedPointer<PdmScriptedNumericCurve> curve(new PdmScriptedNumericCurve(name, id));
    curve->setNaValue(true, tstNa);
    curve->setScript(script);
    curve->setSymbols(symbols);
    made.group->addCurve(curve, made.group);
    return curve;
}

// Written through the data pointer: an append per value is a dozen calls deep in the
// unoptimised CI build.
QVector<double> tstValues(const QSharedPointer<PdmScriptedNumericCurve> &curve)
{
    // The length comes from the curve at the time of the call and follows the index. Reading
    // through value() gives up-to-date rows after a change to an input or to the script, which is
    // why the tests don't load again before calling this.
    QVector<double> values(curve->size());
    double *out = values.data();
    for (qsizetype i = 0; i < values.size(); ++i)
        out[i] = curve->value(i);
    return values;
}

// The tolerance is 1e-9 for expected values up to 1 in size and grows with them beyond that:
// 0.3048 may differ by 1e-9, 1000 by 1e-6. Unit conversions need this slack. Lists of different
// length are unequal.
bool tstSame(const QVector<double> &actual, const QVector<double> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (std::fabs(actual.at(i) - expected.at(i)) > 1e-9 * std::max(1.0, std::fabs(expected.at(i))))
            return false;
    }
    return true;
}

// Returns the bytes by value, so a caller can pass constData() to QVERIFY2 within one expression
// while the temporary is still alive.
QByteArray tstText(const QVector<double> &values)
{
    QStringList parts;
    for (double value : values)
        parts << QString::number(value, 'g', 12);
    return parts.join(QLatin1Char(',')).toUtf8();
}

// Fits the four rows of tstMakeGroup; a group with another row count needs its own list, since
// tstSame compares lengths too.
const QVector<double> tstAllNa = {tstNa, tstNa, tstNa, tstNa};

} // namespace

// Qt Test finds the tests as private slots and runs a slot once for each row added by the slot of
// the same name ending in _data. A new test has to be declared here to be run. As the class with
// Q_OBJECT sits in a source file, the generated moc file is included at the end.
class tst_PdmScriptedCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void compute_data();
    void compute();
    void failures_data();
    void failures();
    void symbolUnits();
    void unresolvedSymbols_data();
    void unresolvedSymbols();
    void inputChanges();
    void settingsDoNotRecompute();
    void outsideGroup();
    void storedSymbols();
    void cycles();
    void isReferencedBy();
    void checkSymbolUnit_data();
    void checkSymbolUnit();
    void wholeArraysAsRowByRow_data();
    void wholeArraysAsRowByRow();
};

void tst_PdmScriptedCurve::initTestCase()
{
    QString error;
    // A failure here keeps Qt Test from running the other slots, which need unit names such as ft,
    // m, cm and s to be known.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmScriptedCurve::cleanupTestCase()
{
    UnitManager::instance().reset();
}

// Four expected values per script, one for each row of tstMakeGroup. For A*2+B, row 0 is 1*2+10 =
// 12 and row 1 is 2*2+20 = 24; row 2 lacks A and row 3 lacks B, so both are missing.
void tst_PdmScriptedCurve::compute_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QVector<double>>("expected");
    const double na = tstNa;
    QTest::newRow("A*2+B") << "A*2+B" << QVector<double>{12, 24, na, na};
    QTest::newRow("constant") << "2*3" << QVector<double>{6, 6, 6, 6};
    QTest::newRow("attribute") << "A*K" << QVector<double>{3, 6, na, 12};
    QTest::newRow("attribute only") << "K+L" << QVector<double>{5, 5, 5, 5};
    // A is bound but not read, so its missing row 2 does no harm and B's 30 comes through. A row
    // goes missing because of the inputs the script uses, not because of everything that is bound.
    QTest::newRow("symbol not read") << "B" << QVector<double>{10, 20, 30, na};
    QTest::newRow("library") << "math.max(A, K)" << QVector<double>{3, 3, na, 4};
    // Row 2 stays missing although both branches give a number: a missing A is not compared as if
    // it were an ordinary value. The other rows give 0, 0 and 1 for 1, 2 and 4.
    QTest::newRow("condition") << "A > 2 and 1 or 0" << QVector<double>{0, 0, na, 1};
    // An infinite or undefined result is not kept as such but becomes a missing row, and the load
    // still succeeds.
    QTest::newRow("division by zero") << "1/0" << tstAllNa;
    QTest::newRow("NaN") << "0/0" << tstAllNa;
    QTest::newRow("numeric text") << "'7'" << QVector<double>{7, 7, 7, 7};
    QTest::newRow("text") << "'abc'" << tstAllNa;
    QTest::newRow("row error") << "A + nil" << tstAllNa;
    QTest::newRow("unknown name") << "A + C" << tstAllNa;
    // The row argument counts from 1: row 2 of B is 20, the second sample. Rows 0 and 5 lie
    // outside 1 to 4, and an unknown name has no curve; the call then gives a false value, which
    // "or -1" makes visible as -1.
    QTest::newRow("getCurveValue") << "getCurveValue('B', 2)" << QVector<double>{20, 20, 20, 20};
    QTest::newRow("getCurveValue row 0") << "getCurveValue('B', 0) or -1" << QVector<double>{-1, -1, -1, -1};
    QTest::newRow("getCurveValue row 5") << "getCurveValue('B', 5) or -1" << QVector<double>{-1, -1, -1, -1};
    QTest::newRow("getCurveValue unknown") << "getCurveValue('X', 1) or -1" << QVector<double>{-1, -1, -1, -1};
    // The sandbox: none of these reach the system.
    QTest::newRow("os.execute") << "os.execute('touch /tmp/zorna_scripted_curve')" << tstAllNa;
    QTest::newRow("io.open") << "io.open('/etc/passwd')" << tstAllNa;
    QTest::newRow("require") << "require('os')" << tstAllNa;
    QTest::newRow("loadstring") << "loadstring('return 1')()" << tstAllNa;
    // The "and 1" here and in the next two rows would turn a true result into 1 on all rows.
    // Missing rows therefore show that the expression failed, and not merely that its result was
    // no number.
    QTest::newRow("setfenv") << "setfenv(1, {}) and 1" << tstAllNa;
    QTest::newRow("setmetatable") << "setmetatable(_G, nil) and 1" << tstAllNa;
    QTest::newRow("private table") << "__scriptedCurvePrivate.loadstring and 1" << tstAllNa;
    QTest::newRow("dofile") << "dofile('/etc/passwd')" << tstAllNa;
}

// Also the place for scripts that fail while a row is evaluated, such as A + nil: the rows go
// missing, but loadData returns true and leaves the error empty. Scripts that stop the whole
// computation belong in failures.
void tst_PdmScriptedCurve::compute()
{
    QFETCH(QString, script);
    QFETCH(QVector<double>, expected);
    const TstGroup made = tstMakeGroup();
    const auto curve = tstScripted(made, QStringLiteral("S"), PdmId(31), script, tstSymbols());
    QString error;
    QVERIFY(curve->loadData(&error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(tstSame(tstValues(curve), expected), tstText(tstValues(curve)).constData());
    QVERIFY(!curve->isDirty());
    // Looks for the effect of the command in the os.execute row, which the curve's values alone
    // would not show.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/zorna_scripted_curve")));
}

// Scripts that make loadData return false. Just the start of the message is given, so the rest of
// the text may vary.
void tst_PdmScriptedCurve::failures_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("messageStart");
    // The computation's base of instructions (0: the product's). The loops whose instructions
    // are dear (a C call, a new table each) end on a tenth of it: at the product's they took a
    // second each.
    QTest::addColumn<qint64>("base");
    QTest::newRow("syntax error") << "A +" << "expression:1:" << qint64(0);
    QTest::newRow("endless loop") << "(function() while true do end end)()"
                                  << "Script interrompido: limite de" << qint64(0);
    QTest::newRow("endless loop, pcall inside") << "(function() while true do pcall(print) end end)()"
                                                << "Script interrompido: limite de" << qint64(2000000);
    // The expected start is shorter than in the loop rows: it ends before "de", so it also accepts
    // a message that words the limit differently.
    QTest::newRow("memory") << "(function() local t = {} while true do t[#t + 1] = {} end end)()"
                            << "Script interrompido: limite" << qint64(2000000);
}

void tst_PdmScriptedCurve::failures()
{
    QFETCH(QString, script);
    QFETCH(QString, messageStart);
    QFETCH(qint64, base);
    PdmScriptedNumericCurve::setBaseInstructions(base);
    // The base is shared by all scripted curves, so it has to go back to 0 on leaving. The guard
    // does this even when a failing check returns early, and keeps a lowered limit from reaching
    // later tests.
    const auto productBase = qScopeGuard([] { PdmScriptedNumericCurve::setBaseInstructions(0); });
    const TstGroup made = tstMakeGroup();
    const auto curve = tstScripted(made, QStringLiteral("S"), PdmId(31), script, tstSymbols());
    QString error;
    QVERIFY(!curve->loadData(&error));
    QVERIFY2(error.startsWith(messageStart), qPrintable(error));
    // A failed computation counts as done: the curve is not dirty and its rows are all missing,
    // with no partial results left over.
    QVERIFY(!curve->isDirty());
    QVERIFY2(tstSame(tstValues(curve), tstAllNa), tstText(tstValues(curve)).constData());
    // The next computation works again.
    curve->setScript(QStringLiteral("K"));
    QVERIFY(tstSame(tstValues(curve), {3, 3, 3, 3}));
}

// A symbol may ask for a unit other than the stored one. The script then sees converted numbers,
// while the object it is bound to keeps its own.
void tst_PdmScriptedCurve::symbolUnits()
{
    const TstGroup made = tstMakeGroup();
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("A"), tstSymbol(PdmId(11), QStringLiteral("m")));
    symbols.insert(QStringLiteral("L"), tstSymbol(PdmId(22), QStringLiteral("cm")));
    const auto metres = tstScripted(made, QStringLiteral("S"), PdmId(31), QStringLiteral("A"), symbols);
    const QString workUnit = tstVector(made.a)->workUnit().symbol();
    QString error;
    QVERIFY(metres->loadData(&error));
    // A is stored in feet and asked for in metres: 1 ft gives 0.3048, 2 ft 0.6096 and 4 ft 1.2192.
    // The missing row stays missing and is not converted as a number.
    QVERIFY(tstSame(tstValues(metres), {0.3048, 0.6096, tstNa, 1.2192}));
    // Other readers of the input keep their work unit.
    QCOMPARE(tstVector(made.a)->workUnit().symbol(), workUnit);
    metres->setScript(QStringLiteral("L"));
    // Attributes are converted too: the 2 m of L arrive as 200 cm.
    QVERIFY(tstSame(tstValues(metres), {200, 200, 200, 200}));

    // No symbol unit: the values as stored.
    const auto feet = tstScripted(made, QStringLiteral("F"), PdmId(32), QStringLiteral("A"), tstSymbols());
    QVERIFY(feet->loadData(&error));
    QVERIFY(tstSame(tstValues(feet), {1, 2, tstNa, 4}));
}

// The stored form of a symbol is "id;unit", with nothing after the separator when there is no
// unit. The rows cover ids that lead to no usable number, units that don't fit the object (A is in
// feet, K has none) and texts that don't have exactly two fields.
void tst_PdmScriptedCurve::unresolvedSymbols_data()
{
    QTest::addColumn<QString>("symbolName");
    QTest::addColumn<QString>("stored");
    QTest::newRow("missing object") << "X" << "999;";
    QTest::newRow("text attribute") << "T" << "23;";
    QTest::newRow("incompatible unit") << "A" << "11;s";
    QTest::newRow("unit on an object without unit") << "K" << "21;m";
    QTest::newRow("no separator") << "A" << "11";
    QTest::newRow("three fields") << "A" << "11;m;x";
}

void tst_PdmScriptedCurve::unresolvedSymbols()
{
    QFETCH(QString, symbolName);
    QFETCH(QString, stored);
    const TstGroup made = tstMakeGroup();
    // The script reads no symbol and would give 6 on each row. The missing rows can thus come just
    // from the symbol that fails to resolve: one such symbol blanks the whole curve, without an
    // error.
    const auto curve = tstScripted(made, QStringLiteral("S"), PdmId(31), QStringLiteral("2*3"),
                                   tstSymbols());
    // Writes into the stored group directly, since setSymbols starts from typed ids and units and
    // could not produce texts such as "11" or "11;m;x".
    curve->objectAttributeGroup(QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName))
        ->addObjectAttribute(symbolName, QVariant(stored));
    QString error;
    QVERIFY(curve->loadData(&error));
    QVERIFY(error.isEmpty());
    QVERIFY(tstSame(tstValues(curve), tstAllNa));
}

// Follows one curve through a series of changes, where each step builds on the values left by the
// one before. After the first load no further loadData is called.
void tst_PdmScriptedCurve::inputChanges()
{
    const TstGroup made = tstMakeGroup();
    const auto curve = tstScripted(made, QStringLiteral("S"), PdmId(31), QStringLiteral("A*2+B"),
                                   tstSymbols());
    // Not read yet: input changes are ignored.
    QSignalSpy spy(curve.data(), &PdmCurve::curveDataChanged);
    tstVector(made.a)->replace(0, 5.0);
    QCOMPARE(spy.count(), 0);
    QVERIFY(curve->loadData(nullptr));
    // The ignored change is still picked up by the first load: 5*2+10 = 20 in row 0.
    QVERIFY(tstSame(tstValues(curve), {20, 24, tstNa, tstNa}));

    tstVector(made.a)->replace(1, 3.0);
    // Checked as at least one signal, because how often a single change is announced is not part
    // of what is tested.
    QVERIFY(spy.count() >= 1);
    QVERIFY(tstSame(tstValues(curve), {20, 26, tstNa, tstNa}));

    spy.clear();
    made.attributes->attribute(QStringLiteral("K"))->setValue(QVariant(4.0));
    curve->setScript(QStringLiteral("A+K"));
    // A is now 5, 3, missing, 4 and K is 4, giving 9, 7, missing and 8. Row 3 has a value again
    // because the new script no longer reads B.
    QVERIFY(tstSame(tstValues(curve), {9, 7, tstNa, 8}));

    // Removing a bound curve: all NA; bringing it back recomputes.
    spy.clear();
    QVERIFY(made.group->removeCurve(QStringLiteral("A")));
    QVERIFY(spy.count() >= 1);
    QVERIFY(tstSame(tstValues(curve), tstAllNa));
    spy.clear();
    QVERIFY(made.group->addCurve(made.a, made.group));
    QVERIFY(spy.count() >= 1);
    // The symbol is bound by id, so the same curve with id 11 resolves again as soon as it is back
    // in the group, with the samples changed above.
    QVERIFY(tstSame(tstValues(curve), {9, 7, tstNa, 8}));

    // More rows in the index.
    qobject_cast<PdmSequentialIndex *>(made.group->index().data())->setNumPoints(2);
    // The size follows the index without a new load: four points before the call, two after it.
    QCOMPARE(curve->size(), qsizetype(2));
}

// The missing number and the unit are settings of the result: changing them sends their own
// signals but not curveDataChanged. Changing the script does send it, exactly once here.
void tst_PdmScriptedCurve::settingsDoNotRecompute()
{
    const TstGroup made = tstMakeGroup();
    const auto curve = tstScripted(made, QStringLiteral("S"), PdmId(31), QStringLiteral("A"),
                                   tstSymbols());
    QVERIFY(curve->loadData(nullptr));
    QSignalSpy naSpy(curve.data(), &PdmScriptedNumericCurve::naValueChanged);
    QSignalSpy unitSpy(curve.data(), &PdmScriptedNumericCurve::unitChanged);
    QSignalSpy dataSpy(curve.data(), &PdmCurve::curveDataChanged);
    curve->setNaValue(true, -1.0);
    curve->setUnit(Unit(QStringLiteral("m")));
    QCOMPARE(naSpy.count(), 1);
    QCOMPARE(unitSpy.count(), 1);
    QCOMPARE(dataSpy.count(), 0);
    // Rows left missing by the last computation stay missing under the new NA number.
    QCOMPARE(curve->value(2), -1.0);
    QVERIFY(curve->isNa(2));
    // The new unit relabels the values and does not convert them: 1.0 stays 1.0 after the switch
    // to metres.
    QCOMPARE(curve->value(0), 1.0);
    QCOMPARE(curve->unit().symbol(), QStringLiteral("m"));
    curve->setScript(QStringLiteral("A+0"));
    QCOMPARE(dataSpy.count(), 1);
    QCOMPARE(curve->value(2), -1.0);
}

// Without a group there is no index and so there are no rows. The load succeeds with size 0 but
// leaves the curve dirty, so that the load after joining a group computes: K*2 is 6 on each of the
// four rows.
void tst_PdmScriptedCurve::outsideGroup()
{
    const TstGroup made = tstMakeGroup();
    const QSharedPointer<PdmScriptedNumericCurve> curve(
        new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(31)));
    curve->setScript(QStringLiteral("K*2"));
    curve->setSymbols(tstSymbols());
    QString error;
    QVERIFY(curve->loadData(&error));
    QVERIFY(error.isEmpty());
    QCOMPARE(curve->size(), qsizetype(0));
    QVERIFY(curve->isDirty());
    QVERIFY(made.group->addCurve(curve, made.group));
    QVERIFY(curve->loadData(&error));
    QVERIFY(tstSame(tstValues(curve), {6, 6, 6, 6}));
    QVERIFY(!curve->isDirty());
}

void tst_PdmScriptedCurve::storedSymbols()
{
    const QString groupName = QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName);
    PdmScriptedNumericCurve bare(QStringLiteral("S"), PdmId(31));
    // An empty map on a curve that has no stored symbols creates no group for them. Once a group
    // exists, an empty map further down clears its entries but keeps the group.
    bare.setSymbols(PdmScriptSymbolMap());
    QVERIFY(!bare.hasObjectAttributeGroup(groupName));

    PdmDataManager manager;
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("d"), tstSymbol(PdmId(57), QStringLiteral("m")));
    symbols.insert(QStringLiteral("e"), tstSymbol(PdmId(58)));
    // An entry without a name is dropped: the group gets two attributes out of three, and id 59 is
    // not found afterwards.
    symbols.insert(QString(), tstSymbol(PdmId(59)));
    bare.setSymbols(symbols, &manager);
    const PdmSharedBaseObject group = bare.objectAttributeGroup(groupName);
    QVERIFY(group);
    // Passing the manager makes the newly created group findable there by its id.
    QVERIFY(manager.object(group->id()));
    QCOMPARE(group->objectAttributes().size(), 2);
    QCOMPARE(group->objectAttribute(QStringLiteral("d")).toString(), QStringLiteral("57;m"));
    QCOMPARE(group->objectAttribute(QStringLiteral("e")).toString(), QStringLiteral("58;"));
    QVERIFY(bare.hasSymbolId(PdmId(57)));
    QVERIFY(!bare.hasSymbolId(PdmId(59)));
    QCOMPARE(bare.symbols().size(), 2);
    QCOMPARE(bare.symbols().value(QStringLiteral("d")).unit.symbol(), QStringLiteral("m"));
    QVERIFY(bare.state() & PdmScriptedNumericCurve::ScriptBit);

    bare.setSymbols(PdmScriptSymbolMap());
    QVERIFY(bare.hasObjectAttributeGroup(groupName));
    QVERIFY(bare.objectAttributeGroup(groupName)->objectAttributes().isEmpty());

    PdmScriptedNumericCurve working(QStringLiteral("W"), PdmId(PdmWorkingCopyId));
    working.setSymbols(symbols);
    // The symbols group of a working copy carries the working copy id as well, not an id of its
    // own.
    QCOMPARE(working.objectAttributeGroup(groupName)->id(), PdmId(PdmWorkingCopyId));

    const TstGroup made = tstMakeGroup();
    const auto curve = tstScripted(made, QStringLiteral("S"), PdmId(31), QStringLiteral("K"), tstSymbols());
    // Resolves an id just when it belongs to a bound attribute of the curve's group: 22 gives L,
    // while 11 is a curve and gives null. By now bare has neither symbols nor a curve group, so it
    // finds nothing.
    QCOMPARE(curve->findSymbolAttribute(PdmId(22)), made.attributes->attribute(QStringLiteral("L")));
    QVERIFY(!curve->findSymbolAttribute(PdmId(11)));
    QVERIFY(!bare.findSymbolAttribute(PdmId(22)));
}

void tst_PdmScriptedCurve::cycles()
{
    const TstGroup made = tstMakeGroup();
    PdmScriptSymbolMap toSecond;
    toSecond.insert(QStringLiteral("Q"), tstSymbol(PdmId(32)));
    PdmScriptSymbolMap toFirst;
    toFirst.insert(QStringLiteral("P"), tstSymbol(PdmId(31)));
    const auto first = tstScripted(made, QStringLiteral("P"), PdmId(31), QStringLiteral("Q+1"), toSecond);
    const auto second = tstScripted(made, QStringLiteral("Q"), PdmId(32), QStringLiteral("P+1"), toFirst);
    QString error;
    QVERIFY(!first->loadData(&error));
    // The message names the curve being loaded and the symbol of that curve through which the
    // cycle starts.
    QCOMPARE(error, QStringLiteral("A curva P depende de si mesma através do símbolo Q."));
    QVERIFY(tstSame(tstValues(first), tstAllNa));
    QVERIFY(!second->loadData(&error));
    QVERIFY(tstSame(tstValues(second), tstAllNa));
    // Changes going round the cycle end.
    first->setScript(QStringLiteral("Q+2"));
    second->setScript(QStringLiteral("P+2"));
    QVERIFY(tstSame(tstValues(first), tstAllNa));

    // Bound to itself.
    PdmScriptSymbolMap self;
    self.insert(QStringLiteral("R"), tstSymbol(PdmId(33)));
    const auto selfish = tstScripted(made, QStringLiteral("R"), PdmId(33), QStringLiteral("R"), self);
    QVERIFY(!selfish->loadData(&error));
    QCOMPARE(error, QStringLiteral("A curva R depende de si mesma através do símbolo R."));

    // A chain without cycle computes through the inner curve.
    PdmScriptSymbolMap toA;
    toA.insert(QStringLiteral("A"), tstSymbol(PdmId(11)));
    PdmScriptSymbolMap toInner;
    toInner.insert(QStringLiteral("I"), tstSymbol(PdmId(34)));
    const auto inner = tstScripted(made, QStringLiteral("I"), PdmId(34), QStringLiteral("A*10"), toA);
    const auto outer = tstScripted(made, QStringLiteral("O"), PdmId(35), QStringLiteral("I+1"), toInner);
    // The string still holds the message about curve R. It is emptied so that the check below
    // speaks for this load alone.
    error.clear();
    QVERIFY(outer->loadData(&error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(tstSame(tstValues(outer), {11, 21, tstNa, 41}));
    tstVector(made.a)->replace(0, 2.0);
    QVERIFY(tstSame(tstValues(outer), {21, 21, tstNa, 41}));
}

void tst_PdmScriptedCurve::isReferencedBy()
{
    const TstGroup made = tstMakeGroup();
    PdmScriptSymbolMap toA;
    toA.insert(QStringLiteral("A"), tstSymbol(PdmId(11)));
    const auto edited = tstScripted(made, QStringLiteral("E"), PdmId(31), QStringLiteral("A"), toA);
    PdmScriptSymbolMap toEdited;
    toEdited.insert(QStringLiteral("E"), tstSymbol(PdmId(31)));
    const auto direct = tstScripted(made, QStringLiteral("D"), PdmId(32), QStringLiteral("E"), toEdited);
    PdmScriptSymbolMap toDirect;
    toDirect.insert(QStringLiteral("D"), tstSymbol(PdmId(32)));
    const auto indirect = tstScripted(made, QStringLiteral("I"), PdmId(33), QStringLiteral("D"), toDirect);
    const auto unrelated = tstScripted(made, QStringLiteral("U"), PdmId(34), QStringLiteral("A"), toA);
    // Two curves that use each other but not the edited one.
    PdmScriptSymbolMap toY;
    toY.insert(QStringLiteral("Y"), tstSymbol(PdmId(36)));
    PdmScriptSymbolMap toX;
    toX.insert(QStringLiteral("X"), tstSymbol(PdmId(35)));
    const auto x = tstScripted(made, QStringLiteral("X"), PdmId(35), QStringLiteral("Y"), toY);
    const auto y = tstScripted(made, QStringLiteral("Y"), PdmId(36), QStringLiteral("X"), toX);

    // The map lets the search go from a symbol's id to its curve. X and Y lead to each other, so
    // the search also has to end when it comes back to a curve it has seen.
    QMap<PdmId, PdmSharedCurve> curves;
    for (const PdmSharedCurve &curve : made.group->curveList())
        curves.insert(curve->id(), curve);
    QVERIFY(!edited->isReferencedBy(PdmSharedScriptedNumericCurve(), curves));
    QVERIFY(edited->isReferencedBy(edited, curves));
    QVERIFY(edited->isReferencedBy(direct, curves));
    QVERIFY(edited->isReferencedBy(indirect, curves));
    QVERIFY(!edited->isReferencedBy(unrelated, curves));
    QVERIFY(!edited->isReferencedBy(x, curves));
    QVERIFY(!edited->isReferencedBy(y, curves));
}

void tst_PdmScriptedCurve::checkSymbolUnit_data()
{
    QTest::addColumn<QString>("symbolUnit");
    QTest::addColumn<QString>("objectUnit");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("no symbol unit") << "" << "m" << true << "";
    QTest::newRow("neither") << "" << "" << true << "";
    QTest::newRow("same dimension") << "ft" << "m" << true << "";
    QTest::newRow("object without unit")
        << "m" << "" << false
        << "O objeto definido para o símbolo não possui unidade. Nenhuma unidade será permitida "
           "para este símbolo.";
    QTest::newRow("incompatible")
        << "s" << "m" << false
        << "A unidade \"s\" é incompatível com a unidade \"m\", que está definida no objeto "
           "associado ao símbolo.";
}

void tst_PdmScriptedCurve::checkSymbolUnit()
{
    QFETCH(QString, symbolUnit);
    QFETCH(QString, objectUnit);
    QFETCH(bool, expected);
    QFETCH(QString, message);
    const Unit symbol = symbolUnit.isEmpty() ? Unit() : Unit(symbolUnit);
    const Unit object = objectUnit.isEmpty() ? Unit() : Unit(objectUnit);
    // Starts with a text of its own, so the rows with an empty message show that success clears
    // the string instead of leaving it alone.
    QString text = QStringLiteral("stale");
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the free function.
    QCOMPARE(::checkSymbolUnit(symbol, object, &text), expected);
    QCOMPARE(text, message);
    QCOMPARE(::checkSymbolUnit(symbol, object, nullptr), expected);
}

QTEST_GUILESS_MAIN(tst_PdmScriptedCurve)
// The loop over whole arrays gives the values of the row-by-row evaluation bit for bit. A
// trailing comment keeps an expression on the row-by-row way: that is the reference.
void tst_PdmScriptedCurve::wholeArraysAsRowByRow_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");
    // Without invalid samples B is read straight from its array.
    QTest::addColumn<bool>("allValid");
    // The first rows without a missing or odd value: whole blocks where every symbol has one.
    QTest::addColumn<int>("plainRows");
    // Without the number slots the blocks go through the Lua API, as on a build where the
    // table layout does not hold.
    QTest::addColumn<bool>("numberSlots");
    // Besides plain arithmetic, the list has expressions that fail, that give text, booleans or
    // nothing, and that are bare names or more than one expression. What counts is not a
    // particular result but that both ways give the same one.
    const QStringList scripts = {QStringLiteral("A*2+B"), QStringLiteral("A-A"), QStringLiteral("B"),
                                 QStringLiteral("A > 1 and A or -1"), QStringLiteral("math.floor(A)"),
                                 QStringLiteral("A*K"), QStringLiteral("A/B"), QStringLiteral("K"),
                                 QStringLiteral("-A"), QStringLiteral("A == A and 1 or 0"), QStringLiteral("B*0"),
                                 QStringLiteral("A % 2"), QStringLiteral("A ^ 0.5"), QStringLiteral("#A"),
                                 QStringLiteral("A:x()"), QStringLiteral("nil"), QStringLiteral("B, A"),
                                 QStringLiteral("(A)"), QStringLiteral("A + C"), QStringLiteral("A or 7"),
                                 QStringLiteral("math.huge * 0 + A"), QStringLiteral("B < 1e308 and A or B"),
                                 QStringLiteral("getCurveValue('A', 1)"), QStringLiteral("size"),
                                 QStringLiteral("_G.K"), QStringLiteral("getCurveBlock"), QStringLiteral("putCurveBlock"),
                                 QStringLiteral("A .. 1"),
                                 QStringLiteral("B .. B"), QStringLiteral("A > 1"), QStringLiteral("true"),
                                 QStringLiteral("-0.0 * A")};
    for (const QString &script : scripts) {
        QTest::newRow(qPrintable(script + QStringLiteral(", 10 rows"))) << script << 10 << false << 0 << true;
        QTest::newRow(qPrintable(script + QStringLiteral(", 20000 rows"))) << script << 20000 << false << 0 << true;
    }
    for (const char *script : {"A*2+B", "B .. B", "A/B", "nil", "B > 4 and B"})
        QTest::newRow(qPrintable(QStringLiteral("%1, 20000 rows, all valid").arg(QLatin1String(script))))
            << QString::fromLatin1(script) << 20000 << true << 0 << true;
    // In the plain rows A is i/2 and B is i-3, yet the results need not be ordinary: at row 5003 B
    // is 5000, so the last script divides -2498.5 by zero. A > 9000 is false throughout them,
    // since A ends at 8499.5, and can change only in the rows after.
    for (const char *script : {"A*2+B", "A/B", "B .. B", "nil", "A > 9000 and A or -1", "A:x()", "A + C", "(A - 5000) / (B - 5000)"}) {
        for (const bool allValid : {false, true})
            for (const bool numberSlots : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, 20000 rows, 17000 plain%2%3")
                                             .arg(QLatin1String(script), allValid ? QStringLiteral(", all valid") : QString(),
                                                  numberSlots ? QString() : QStringLiteral(", through the API"))))
                    << QString::fromLatin1(script) << 20000 << allValid << 17000 << numberSlots;
    }
    for (const char *script : {"A*2+B", "B .. B", "A > 1", "-0.0 * A"})
        QTest::newRow(qPrintable(QStringLiteral("%1, 20000 rows, through the API").arg(QLatin1String(script))))
            << QString::fromLatin1(script) << 20000 << false << 0 << false;
}

void tst_PdmScriptedCurve::wholeArraysAsRowByRow()
{
    QFETCH(QString, script);
    QFETCH(int, rows);
    QFETCH(bool, allValid);
    QFETCH(int, plainRows);
    QFETCH(bool, numberSlots);
    // One pair of A and B per kind of row: ordinary numbers, a missing value on either side, NaN,
    // both infinities, a number near the top of the range and a negative zero. The kinds repeat
    // every ten rows.
    const double pattern[][2] = {{1.5, 0.25},
                                 {PdmDefaultNaValue, 1.0},
                                 {qQNaN(), 2.0},
                                 {qInf(), 3.0},
                                 {-qInf(), 4.0},
                                 {2.0, 5.0},
                                 {1e308, 1e308},
                                 {3.0, -6.0},
                                 {-0.0, 0.0},
                                 {-7.25, PdmDefaultNaValue}};
    const int kinds = int(sizeof(pattern) / sizeof(pattern[0]));
    QVector<double> a(rows);
    QVector<double> b(rows);
    double *aOut = a.data();
    double *bOut = b.data();
    for (int i = 0; i < rows; ++i) {
        if (i < plainRows) {
            aOut[i] = 0.5 * i;
            bOut[i] = i - 3.0;
            continue;
        }
        // The integer division makes A grow from one cycle to the next: row 15 is of kind 5 and
        // gets 2.0*2 = 4. Row 16 overflows to infinity, as 1e308 is doubled. B repeats unchanged.
        aOut[i] = pattern[i % kinds][0] * (i < kinds ? 1.0 : 1.0 + i / kinds);
        bOut[i] = pattern[i % kinds][1];
    }
    TstGroup made;
    made.group = PdmSharedCurveGroup(new PdmCurveGroup(QStringLiteral("run1"), PdmId(100)));
    auto *index = new PdmSequentialIndex(QStringLiteral("ROW"), PdmId(101));
    PdmSharedIndex sharedIndex(index);
    index->setNumPoints(rows);
    made.group->setIndex(sharedIndex, made.group);
    made.a = tstNumeric(QStringLiteral("A"), PdmId(11), a, QString());
    made.b = tstNumeric(QStringLiteral("B"), PdmId(12), b, QString());
    // B of the rows of kind 5 is invalid, unless all are valid.
    for (int i = plainRows + 5; i < rows && !allValid; i += kinds)
        tstVector(made.b)->setValid(i, false);
    made.group->addCurve(made.a, made.group);
    made.group->addCurve(made.b, made.group);
    made.attributes = PdmSharedAttributeGroup(new PdmAttributeGroup(QStringLiteral("attrs"), PdmId(102)));
    made.attributes->addAttribute(PdmSharedAttribute(
        new PdmAttribute(QStringLiteral("K"), QVariant(3.0), Unit(), PdmId(21))));
    made.group->setAttributeGroup(PdmAttributeGroupHandle(made.attributes));
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("A"), tstSymbol(PdmId(11)));
    symbols.insert(QStringLiteral("B"), tstSymbol(PdmId(12)));
    symbols.insert(QStringLiteral("K"), tstSymbol(PdmId(21)));

    const auto fast = tstScripted(made, QStringLiteral("S"), PdmId(31), script, symbols);
    const auto reference = tstScripted(made, QStringLiteral("R"), PdmId(32), script + QStringLiteral(" -- row by row"), symbols);
    QString fastError;
    luaNumberSlotsSetEnabled(numberSlots);
    const bool fastOk = fast->loadData(&fastError);
    // The switch is global, so it is turned back on straight after the one load it is meant for
    // and before the checks, each of which may leave the function.
    luaNumberSlotsSetEnabled(true);
    // The reference depends only on the script and the values: the rows that differ only in
    // how the whole-array loop reads them share it, computed by whichever of them runs first.
    struct Reference
    {
        bool ok;
        bool errorEmpty;
        QVector<double> values;
    };
    static QHash<QString, Reference> references;
    // The number slot setting is left out of the key on purpose of sharing: rows differing just in
    // that use one reference. The script is filled in first, so a % directly before a digit in it
    // would be taken for a placeholder by the later arg calls; "A % 2" has a space there.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(script).arg(rows).arg(allValid).arg(plainRows);
    auto found = references.find(key);
    if (found == references.end()) {
        QString referenceError;
        const bool referenceOk = reference->loadData(&referenceError);
        found = references.insert(key, Reference{referenceOk, referenceError.isEmpty(), tstValues(reference)});
    }
    QCOMPARE(fastOk, found->ok);
    QCOMPARE(fastError.isEmpty(), found->errorEmpty);
    const QVector<double> got = tstValues(fast);
    const QVector<double> &expected = found->values;
    // Both sizes have to be right before memcmp, which reads this many doubles from each list.
    QCOMPARE(got.size(), qsizetype(rows));
    QCOMPARE(expected.size(), qsizetype(rows));
    // Rows compared one by one only to name the first that differs.
    const bool same = std::memcmp(got.constData(), expected.constData(), sizeof(double) * rows) == 0;
    for (int i = 0; i < rows && !same; ++i) {
        if (std::memcmp(&got.at(i), &expected.at(i), sizeof(double)) != 0)
            QFAIL(qPrintable(QStringLiteral("row %1: %2, row by row %3").arg(i).arg(got.at(i), 0, 'g', 17).arg(expected.at(i), 0, 'g', 17)));
    }
    if (script == QLatin1String("A*2+B") && rows == 10) {
        const double na = tstNa;
        // Worked out by hand, so that both ways cannot agree on a wrong result unnoticed. Row 0 is
        // 1.5*2+0.25 = 3.25 and row 7 is 3*2-6 = 0. Row 5 has an invalid B, row 6 overflows, and
        // row 8 adds 0.0 to -0.0, which gives positive zero.
        const QVector<double> byHand = {3.25, na, na, na, na, na, na, 0.0, 0.0, na};
        QVERIFY(std::memcmp(got.constData(), byHand.constData(), sizeof(double) * 10) == 0);
    }
}

#include "tst_pdmScriptedCurve.moc"
