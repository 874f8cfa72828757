/*
 * Exercises the undoable commands that edit the properties of a curve or swap it for a curve of
 * another type. One model is built for each test run, and a factory turns an enumerator into a
 * command on it, so the data tables can stay lists of kinds and expected texts. These commands do
 * nothing until pushed; push, undo and redo are then compared through snapshots of the whole curve
 * group, and where silence matters through signal spies. The unit system is set up once before the
 * tests, because the model builds its units from symbols.
 */
#include "zornaTestUnits.h"
#include "pdmuCurveCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "unitManager.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The test group (numeric "b", text "a", two-dimension "c") plus a scripted curve "s" with no
// symbols, and one semantic.
struct TstCurveModel
{
    // First member, so it outlives the shared curves, group and semantic declared after it.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedCurveGroup group;
    PdmSharedNumericCurve b;
    PdmSharedTextCurve a;
    PdmSharedMultipleNumericCurve c;
    PdmSharedScriptedNumericCurve s;
    PdmSharedSemantic gr;

    TstCurveModel()
    {
        // Registered but attached to no curve, so that b starts without a semantic and the
        // semantic command has something to change.
        gr = dm->addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"),
                                             false, false, 0, PdmId()));
        group = pdmuTstMakeGroup(dm.get(), PdmuTstNumeric, 4);
        b = pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("b")));
        a = pdmCast<PdmTextCurve>(group->curve(QStringLiteral("a")));
        c = pdmCast<PdmMultipleNumericCurve>(group->curve(QStringLiteral("c")));
        // These units, names and texts are the starting values that equalValueIsSilent writes
        // again; change one here and its row there becomes a real change that emits a signal.
        b->setUnit(Unit(QStringLiteral("m")));
        b->setDescription(QStringLiteral("medida"));
        // Dimensions count from zero, so index 1 is the second and last one of c.
        c->setUnit(1, Unit(QStringLiteral("m")));
        c->setDimName(1, QStringLiteral("segunda"));
        // Has a script but no symbols, which leaves the symbol group to be created by the first
        // symbols command.
        s = dm->createShared(new PdmScriptedNumericCurve(QStringLiteral("s"), PdmId()));
        s->setScript(QStringLiteral("return b"));
        s->setUnit(Unit(QStringLiteral("m")));
        group->addCurve(s, group);
    }

    // A table with the single entry "b", bound to the curve by id. Two calls with different units
    // give tables that differ in nothing else.
    PdmScriptSymbolMap symbols(const QString &unit) const
    {
        PdmScriptSymbol symbol;
        symbol.id = b->id();
        symbol.unit = Unit(unit);
        PdmScriptSymbolMap map;
        map.insert(QStringLiteral("b"), symbol);
        return map;
    }

    QStringList snapshot() const { return pdmuSnapshot(dm.get(), group); }

    // A text curve of the group's rows, as the curve properties convert one: a curve of another
    // length would leave the group's vectors of different lengths, and the push refuses that.
    PdmSharedCurve textCurve(const QString &name) const
    {
        // The typed pointer is kept only to reach setData; the shared pointer made from it on the
        // next line owns the curve.
        auto *raw = new PdmTextCurve(name, dm.get());
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData();
        // One "t" for each row of the index, so the length follows the group and need not be kept
        // in step by hand.
        raw->setData(QVector<QString>(group->index()->numValues(), QStringLiteral("t")));
        return curve;
    }
};

// The kinds up to TstType must change the model and are used by roundTrip; the last four must
// change nothing and are used by inertCommands.
enum TstCurveCommand {
    TstSemantic,
    TstDescription,
    TstNumUnit,
    TstScrUnit,
    TstMultUnit,
    TstNumNa,
    TstScrNa,
    TstMultNa,
    TstTextNa,
    TstDimName,
    TstScript,
    TstFirstSymbols,
    TstType,
    TstMultUnitBeyond,
    TstMultNaNegative,
    TstDimNameBeyond,
    TstTypeOtherName
};

// Builds the command for a kind without pushing it; the caller takes ownership, or the parent if
// there is one. The two type kinds also create a curve in the data manager on the way, so the
// registry differs after the call although the command has not run.
PdmuUndoCommand *tstCurveBuild(TstCurveCommand kind, TstCurveModel &m, PdmuUndoCommand *parent)
{
    typedef PdmuUpdCurvePropertiesCommand P;
    const Unit ft(QStringLiteral("ft"));
    switch (kind) {
    case TstSemantic:
        return new P::SetCurveSemantic(m.b, m.gr, parent);
    case TstDescription:
        return new P::SetCurveDescription(m.b, QStringLiteral("outra"), parent);
    case TstNumUnit:
        return new P::SetNumCurveUnit(m.b, ft, parent);
    case TstScrUnit:
        return new P::SetScrCurveUnit(m.s, ft, parent);
    case TstMultUnit:
        return new P::SetMultCurveUnit(m.c, 1, ft, parent);
    case TstNumNa:
        return new P::SetNumCurveNaValue(m.b, true, -999.25, parent);
    case TstScrNa:
        return new P::SetScrCurveNaValue(m.s, true, -1.0, parent);
    case TstMultNa:
        return new P::SetMultCurveNaValue(m.c, 0, false, 0.0, parent);
    case TstTextNa:
        return new P::SetTextCurveNaValue(m.a, false, QStringLiteral("-"), parent);
    case TstDimName:
        return new P::SetMultCurveDimName(m.c, 1, QStringLiteral("nova"), parent);
    case TstScript:
        return new P::SetScrCurveScript(m.s, QStringLiteral("return 2*b"), parent);
    case TstFirstSymbols:
        return new P::SetScrCurveSymbols(m.s, m.dm.get(), m.symbols(QStringLiteral("m")), parent);
    case TstType:
        // The new curve has the same name as the one it replaces, which the swap requires;
        // TstTypeOtherName shows the opposite case.
        return new PdmuUpdCurveTypeCommand(m.dm.get(), m.b, m.textCurve(QStringLiteral("b")), parent);
    case TstMultUnitBeyond:
        return new P::SetMultCurveUnit(m.c, 2, ft, parent);
    case TstMultNaNegative:
        return new P::SetMultCurveNaValue(m.c, -1, true, 1.0, parent);
    case TstDimNameBeyond:
        return new P::SetMultCurveDimName(m.c, 2, QStringLiteral("x"), parent);
    // Named "x" while the curve to replace is "b". It is given no rows, as it is not meant to
    // enter the group.
    case TstTypeOtherName: {
        const PdmSharedCurve text =
            m.dm->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("x"), m.dm.get()));
        return new PdmuUpdCurveTypeCommand(m.dm.get(), m.b, text, parent);
    }
    }
    return nullptr;
}

} // namespace

// Needed for addColumn and QFETCH of the enum, and placed outside the anonymous namespace because
// it specialises a Qt template.
Q_DECLARE_METATYPE(TstCurveCommand)

class tst_PdmuCurveCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void inertCommands_data();
    void inertCommands();
    void equalValueIsSilent_data();
    void equalValueIsSilent();
    void typeChangeKeepsOldCurve();
    void symbolGroupComesAndGoes();
    void symbolsReplaced();
};

// A failed check here makes Qt Test skip the test functions, instead of letting each one fail on
// units it cannot resolve.
void tst_PdmuCurveCommands::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuCurveCommands::cleanupTestCase()
{
    // The unit manager is one object for the whole process, so it is cleared after the last test
    // and not with each model.
    UnitManager::instance().reset();
}

void tst_PdmuCurveCommands::roundTrip_data()
{
    QTest::addColumn<TstCurveCommand>("kind");
    QTest::addColumn<QString>("text");
    // Numeric, scripted and multiple curves have separate commands for unit and null value, but
    // the user sees one text for each action.
    const QString unitText = QStringLiteral("- Atualização na unidade");
    const QString naText = QStringLiteral("- Atualização do valor nulo");
    QTest::newRow("semantic") << TstSemantic << QStringLiteral("- Associação de semântica");
    QTest::newRow("description") << TstDescription << QStringLiteral("- Atualização na descrição");
    QTest::newRow("numeric unit") << TstNumUnit << unitText;
    QTest::newRow("scripted unit") << TstScrUnit << unitText;
    QTest::newRow("dimension unit") << TstMultUnit << unitText;
    QTest::newRow("numeric NA") << TstNumNa << naText;
    QTest::newRow("scripted NA") << TstScrNa << naText;
    QTest::newRow("dimension NA") << TstMultNa << naText;
    QTest::newRow("text NA") << TstTextNa << naText;
    QTest::newRow("dimension name") << TstDimName
                                    << QStringLiteral("- Atualização no nome da dimensão");
    QTest::newRow("script") << TstScript << QStringLiteral("- Atualização de equação");
    QTest::newRow("first symbols") << TstFirstSymbols
                                   << QStringLiteral("- Atualização de símbolos");
    QTest::newRow("type") << TstType << QStringLiteral("- Alteração de tipo");
}

// Built: nothing changes. Pushed: the change. Undo: exactly the model before (registry
// included); redo: exactly the model after the push, twice over.
void tst_PdmuCurveCommands::roundTrip()
{
    QFETCH(TstCurveCommand, kind);
    QFETCH(QString, text);
    TstCurveModel m;
    PdmuUndoManager undo;
    // The new curve of a type change is registered when made, and leaves with the undo.
    const QStringList before = m.snapshot();
    PdmuUndoCommand *cmd = tstCurveBuild(kind, m, nullptr);
    // The type kind is left out because building it registered the new curve, which the registry
    // part of the snapshot already shows.
    if (kind != TstType)
        QCOMPARE(m.snapshot(), before);
    QCOMPARE(cmd->text(), text);

    undo.pushCommand(cmd);
    const QStringList after = m.snapshot();
    // Guards the rest of the test: with a command that did nothing, the undo and redo comparisons
    // would hold trivially.
    QVERIFY(after != before);
    // The action text is the command text behind a fixed prefix, for example "Desfazer -
    // Atualização de equação".
    QCOMPARE(undo.undoAction()->text(), QStringLiteral("Desfazer ") + text);
    // The second pass undoes what a redo did, which would expose old values that were overwritten
    // or given away in the first.
    for (int round = 0; round < 2; ++round) {
        undo.undoStack()->undo();
        QCOMPARE(m.snapshot(), before);
        undo.undoStack()->redo();
        QCOMPARE(m.snapshot(), after);
    }
}

// Curve c has dimensions 0 and 1, so 2 is the first index past the end and -1 the last one before
// the start.
void tst_PdmuCurveCommands::inertCommands_data()
{
    QTest::addColumn<TstCurveCommand>("kind");
    QTest::newRow("unit of dimension 2 of 2") << TstMultUnitBeyond;
    QTest::newRow("NA of dimension -1") << TstMultNaNegative;
    QTest::newRow("name of dimension 2 of 2") << TstDimNameBeyond;
    QTest::newRow("type change to another name") << TstTypeOtherName;
}

// Outside the dimensions, or with two names, nothing happens on push, undo and redo.
void tst_PdmuCurveCommands::inertCommands()
{
    QFETCH(TstCurveCommand, kind);
    TstCurveModel m;
    PdmuUndoManager undo;
    PdmuUndoCommand *cmd = tstCurveBuild(kind, m, nullptr);
    // Taken after the build, unlike in roundTrip: the type kind registers its curve "x" while
    // being built, and no undo takes that back.
    const QStringList before = m.snapshot();
    // An unchanged snapshot would not reveal a value written and announced again, so the signal is
    // counted as well.
    QSignalSpy changes(m.group.data(), &PdmCurveGroup::curveChanged);
    undo.pushCommand(cmd);
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
    QCOMPARE(changes.count(), 0);
}

void tst_PdmuCurveCommands::equalValueIsSilent_data()
{
    // The number selects a case in the switch of equalValueIsSilent, with 9 served by its default;
    // the two lists have to be kept in step.
    QTest::addColumn<int>("which");
    QTest::newRow("no semantic again") << 0;
    QTest::newRow("same description") << 1;
    QTest::newRow("same numeric unit") << 2;
    QTest::newRow("same scripted unit") << 3;
    QTest::newRow("same dimension unit") << 4;
    QTest::newRow("same numeric NA") << 5;
    QTest::newRow("same text NA") << 6;
    QTest::newRow("same dimension NA") << 7;
    QTest::newRow("same dimension name") << 8;
    QTest::newRow("same script") << 9;
}

// A command that writes the value the curve already has changes nothing and says nothing.
void tst_PdmuCurveCommands::equalValueIsSilent()
{
    QFETCH(int, which);
    typedef PdmuUpdCurvePropertiesCommand P;
    TstCurveModel m;
    PdmuUndoManager undo;
    const Unit metre(QStringLiteral("m"));
    PdmuUndoCommand *cmd = nullptr;
    // The curve whose signal is watched; each case sets it to the one its command writes to.
    PdmCurve *target = nullptr;
    switch (which) {
    case 0:
        // A null semantic equals the state of b, to which the model attaches none.
        cmd = new P::SetCurveSemantic(m.b, PdmSharedSemantic());
        target = m.b.data();
        break;
    case 1:
        cmd = new P::SetCurveDescription(m.b, QStringLiteral("medida"));
        target = m.b.data();
        break;
    case 2:
        cmd = new P::SetNumCurveUnit(m.b, metre);
        target = m.b.data();
        break;
    case 3:
        cmd = new P::SetScrCurveUnit(m.s, metre);
        target = m.s.data();
        break;
    case 4:
        cmd = new P::SetMultCurveUnit(m.c, 1, metre);
        target = m.c.data();
        break;
    case 5:
        // This null value and those of the next two cases come from pdmuTstMakeGroup and not from
        // the model's constructor, so a change to that group has to be followed here.
        cmd = new P::SetNumCurveNaValue(m.b, true, PdmDefaultNaValue);
        target = m.b.data();
        break;
    case 6:
        cmd = new P::SetTextCurveNaValue(m.a, true, QStringLiteral("n/a"));
        target = m.a.data();
        break;
    case 7:
        cmd = new P::SetMultCurveNaValue(m.c, 0, true, -1.0);
        target = m.c.data();
        break;
    case 8:
        cmd = new P::SetMultCurveDimName(m.c, 1, QStringLiteral("segunda"));
        target = m.c.data();
        break;
    default:
        cmd = new P::SetScrCurveScript(m.s, QStringLiteral("return b"));
        target = m.s.data();
        break;
    }
    // Connected before the push, so the first run, the undo and the redo are all covered; the undo
    // must stay silent too, since it writes back an equal value.
    QSignalSpy changes(target, &PdmBaseObject::objectChanged);
    undo.pushCommand(cmd);
    undo.undoStack()->undo();
    undo.undoStack()->redo();
    QCOMPARE(changes.count(), 0);
}

// Undo gives back the old curve object itself, its identity and values; a second redo swaps
// the same new curve in again.
void tst_PdmuCurveCommands::typeChangeKeepsOldCurve()
{
    TstCurveModel m;
    PdmuUndoManager undo;
    const PdmSharedCurve oldCurve = m.b;
    const PdmId oldId = oldCurve->id();
    const PdmSharedCurve newCurve = m.textCurve(QStringLiteral("b"));
    const PdmId newId = newCurve->id();
    auto *cmd = new PdmuUpdCurveTypeCommand(m.dm.get(), oldCurve, newCurve);
    // Building the command leaves the old curve in its place; the swap waits for the push.
    QCOMPARE(m.group->curve(QStringLiteral("b")), oldCurve);

    undo.pushCommand(cmd);
    QCOMPARE(m.group->curve(QStringLiteral("b")), newCurve);
    // The new curve must know its group as well, not only be listed in it.
    QCOMPARE(newCurve->group(), m.group);
    // Just one of the two curves is registered at a time: the old one leaves the registry while it
    // waits in the command, and the undo reverses this.
    QVERIFY(!m.dm->isRegistered(oldId));
    QCOMPARE(m.dm->object(newId), PdmSharedBaseObject(newCurve));

    undo.undoStack()->undo();
    QCOMPARE(m.group->curve(QStringLiteral("b")), oldCurve);
    QCOMPARE(oldCurve->id(), oldId);
    QCOMPARE(m.dm->object(oldId), PdmSharedBaseObject(oldCurve));
    QVERIFY(!m.dm->isRegistered(newId));
    // Row 0 of the test group's b holds 100.0 and row 1 is invalid, so both the values and the
    // validity flags came through the swap.
    QCOMPARE(m.b->value(0), 100.0);
    QVERIFY(!m.b->isValid(1));

    undo.undoStack()->redo();
    QCOMPARE(m.group->curve(QStringLiteral("b")), newCurve);
    QCOMPARE(m.dm->object(newId), PdmSharedBaseObject(newCurve));
    // The identity must not be issued anew on redo, or later commands that refer to the curve by
    // id would miss it.
    QCOMPARE(newCurve->id(), newId);
}

// The first symbols of a curve make its symbol group: undo takes the group away (no empty
// group left behind), redo brings back the same group object under its identity.
void tst_PdmuCurveCommands::symbolGroupComesAndGoes()
{
    TstCurveModel m;
    PdmuUndoManager undo;
    const QString name = QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName);
    QVERIFY(!m.s->hasObjectAttributeGroup(name));
    undo.pushCommand(tstCurveBuild(TstFirstSymbols, m, nullptr));
    // Holding the group here keeps it alive across the undo, so its id can still be asked for and
    // the redo can be checked to return this same object.
    const PdmSharedBaseObject group = m.s->objectAttributeGroup(name);
    QVERIFY(group);
    QVERIFY(m.dm->isRegistered(group->id()));
    // The symbol refers to b through its id, not through its name in the script.
    QCOMPARE(m.s->symbols().value(QStringLiteral("b")).id, m.b->id());

    undo.undoStack()->undo();
    QVERIFY(!m.s->hasObjectAttributeGroup(name));
    // Taking the group off the curve is not enough; it must leave the registry too.
    QVERIFY(!m.dm->isRegistered(group->id()));
    QVERIFY(m.s->symbols().isEmpty());

    undo.undoStack()->redo();
    QCOMPARE(m.s->objectAttributeGroup(name), group);
    QVERIFY(m.dm->isRegistered(group->id()));
    QCOMPARE(m.s->symbols().value(QStringLiteral("b")).id, m.b->id());
}

// With a symbol group already there, undo writes the old table back into the same group.
void tst_PdmuCurveCommands::symbolsReplaced()
{
    TstCurveModel m;
    PdmuUndoManager undo;
    // Set directly and not through a command, so the symbol group already belongs to the starting
    // state and no undo may remove it.
    m.s->setSymbols(m.symbols(QStringLiteral("m")), m.dm.get());
    const QStringList before = m.snapshot();
    // Same symbol and same curve, only the unit goes from "m" to "ft", so the snapshots differ by
    // that alone.
    undo.pushCommand(new PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols(
        m.s, m.dm.get(), m.symbols(QStringLiteral("ft"))));
    QCOMPARE(m.s->symbols().value(QStringLiteral("b")).unit.symbol(), QStringLiteral("ft"));
    const QStringList after = m.snapshot();
    undo.undoStack()->undo();
    // The snapshot covers the registry, so this also fails if undo replaced the symbol group by a
    // new one with another id.
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(), after);
}

QTEST_MAIN(tst_PdmuCurveCommands)
#include "tst_pdmuCurveCommands.moc"
