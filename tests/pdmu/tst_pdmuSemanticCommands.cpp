/*
 * Checks that commands on a semantic catalogue apply while they are built, change nothing more
 * when their group is pushed, and can be undone and redone to the same states. Each test makes a
 * small catalogue, builds commands as children of a group and pushes that group on an undo
 * manager. Whole states are compared as text snapshots that cover tree order, fields and lookup
 * indexes, so a leftover in one of these shows up as a differing line. The units are set up once,
 * before the first test.
 */
#include "zornaTestUnits.h"
#include "pdmuSemanticCommands.h"
#include "pdmuUndoManager.h"

#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unitManager.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// The catalogue R { A, B { B1, B2 } }, T. A has the unit category of lengths with default
// unit m.
struct TstSemanticModel
{
    // Declared first and so destroyed last: the shared pointers below are released while the
    // manager still exists.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedSemantic r, a, b, b1, b2, t;

    // Registers the semantic first and gives it a father afterwards; with a null father that
    // second step is skipped. The name is the tag in upper case, so "b1" is named "B1".
    PdmSharedSemantic make(const QString &tag, const PdmSharedSemantic &father)
    {
        PdmSharedSemantic s = dm->addSemantic(new PdmSemantic(tag.toUpper(), 2, tag, false, false,
                                                              0, PdmId()));
        if (s && father)
            s->setFather(father, s);
        return s;
    }

    // A father has to exist before its children are made. The order of the calls also fixes the
    // order of the children, which removalRestoresTree compares: a before b, b1 before b2.
    TstSemanticModel()
    {
        r = make(QStringLiteral("r"), PdmSharedSemantic());
        a = make(QStringLiteral("a"), r);
        b = make(QStringLiteral("b"), r);
        b1 = make(QStringLiteral("b1"), b);
        b2 = make(QStringLiteral("b2"), b);
        t = make(QStringLiteral("t"), PdmSharedSemantic());
        // The category is set before the default unit because a change of category leaves the
        // default unit empty, as unitCategoryRestoresDefaultUnit checks.
        a->setUnitCategory(QStringLiteral("m"));
        a->setDefaultUnit(Unit(QStringLiteral("m")));
        a->setMnemOptions({QStringLiteral("gr")});
    }

    // Writes two lines for s and then goes down into its children, four spaces further in for each
    // level, so a moved semantic differs by position and by indent. The registry field tells
    // whether a lookup by id finds this very object; an equal copy registered in its place would
    // be noticed.
    void dump(const PdmSharedSemantic &s, const QString &indent, QStringList *out) const
    {
        out->append(indent
                    + QStringLiteral("%1 %2 registry %3 catalogue %4 name %5 description %6 "
                                     "type %7 category %8 unit %9")
                          .arg(s->id().value())
                          .arg(s->tag())
                          .arg(dm->semantic(s->id()) == s)
                          .arg(s->isRegistered())
                          .arg(s->name(), s->description())
                          .arg(s->dataType())
                          .arg(s->unitCategory(), s->defaultUnit().symbol()));
        out->append(indent
                    + QStringLiteral("  system %1 user %2 mnemonics %3 script %4 refs %5 father %6")
                          .arg(s->systemUseOnly())
                          .arg(s->createdByUser())
                          .arg(s->mnemOptions().join(QLatin1Char('|')), s->unitAdjustScript())
                          .arg(s->referenceCount())
                          .arg(s->father() ? s->father()->tag() : QStringLiteral("-")));
        for (const PdmSharedSemantic &child : s->children())
            dump(child, indent + QStringLiteral("    "), out);
    }

    // The tree in its order, every field, the tag index and the mnemonic index.
    QStringList snapshot() const
    {
        QStringList out;
        const PdmSemanticManager::Context *context = dm->semanticManager()->context();
        for (const PdmSharedSemantic &s : context->topLevel)
            dump(s, QString(), &out);
        out << QStringLiteral("tags ") + QStringList(context->tagMap.keys()).join(QLatin1Char(' '));
        // The index has two levels, a scope and within it the mnemonics, each leading to a
        // semantic. The semantic is written by its tag.
        for (auto scope = context->mnemonicIndex.cbegin(); scope != context->mnemonicIndex.cend();
             ++scope) {
            for (auto it = scope.value().cbegin(); it != scope.value().cend(); ++it)
                out << QStringLiteral("mnemonic %1 %2 %3").arg(scope.key(), it.key(),
                                                               it.value()->tag());
        }
        return out;
    }
};

enum TstSemanticCommand {
    TstName,
    TstDescription,
    TstSystemUseOnly,
    TstCreatedByUser,
    TstDataType,
    TstUnitCategory,
    TstDefaultUnit,
    TstMnemOptions,
    TstUnitAdjustScript,
    TstFather,
    TstDel,
    TstDelTopLevel,
    TstAdd
};

// Constructing the command is what applies it, so the catalogue has already changed on return. The
// parent owns the command, which is why the pointer is dropped here.
void tstSemanticBuild(TstSemanticCommand kind, TstSemanticModel &m, PdmuUndoCommand *parent)
{
    typedef PdmuUpdSemanticPropertiesCommand P;
    switch (kind) {
    case TstName:
        new P::SetName(m.a, QStringLiteral("Novo nome"), parent);
        break;
    case TstDescription:
        new P::SetDescription(m.a, QStringLiteral("outra"), parent);
        break;
    case TstSystemUseOnly:
        new P::SetSystemUseOnly(m.a, true, parent);
        break;
    case TstCreatedByUser:
        new P::SetCreatedByUser(m.a, true, parent);
        break;
    case TstDataType:
        new P::SetDataType(m.a, 1, parent);
        break;
    case TstUnitCategory:
        new P::SetUnitCategory(m.a, QStringLiteral("s"), parent);
        break;
    case TstDefaultUnit:
        new P::SetDefaultUnit(m.a, Unit(QStringLiteral("ft")), parent);
        break;
    case TstMnemOptions:
        new P::SetMnemOptions(m.a, {QStringLiteral("dt"), QStringLiteral("dtc")}, parent);
        break;
    case TstUnitAdjustScript:
        new P::SetUnitAdjustScript(m.a, QStringLiteral("return unit"), parent);
        break;
    case TstFather:
        // Moves B2 out of B, giving R { A { B2 }, B { B1 } }.
        new P::SetFather(m.b2, m.a, parent);
        break;
    case TstDel:
        // B has two children, so this removal also has to find them a new father.
        new PdmuDelSemanticCommand(m.dm.get(), m.b, parent);
        break;
    case TstDelTopLevel:
        // T has neither father nor children: undo must put it back at the top level.
        new PdmuDelSemanticCommand(m.dm.get(), m.t, parent);
        break;
    case TstAdd:
        // The semantic is made and placed under A before the command is constructed, because the
        // command records the father it finds at that moment.
        new PdmuAddSemanticCommand(m.dm.get(), m.make(QStringLiteral("n"), m.a), parent);
        break;
    }
}

} // namespace

// Lets the enum be used as a test data column and fetched by QFETCH. The macro has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(TstSemanticCommand)

class tst_PdmuSemanticCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void removalRestoresTree();
    void unitCategoryRestoresDefaultUnit();
    void addRedoUsesRecordedFather();
    void refusedChangesStayRefused();
    void removalOutsideCatalogue();
};

// When this fails, Qt Test runs none of the test functions, so they can rely on units such as m
// and ft.
void tst_PdmuSemanticCommands::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuSemanticCommands::cleanupTestCase()
{
    // The unit manager is shared by all the tests, so it is reset here and not after each one.
    UnitManager::instance().reset();
}

void tst_PdmuSemanticCommands::roundTrip_data()
{
    QTest::addColumn<TstSemanticCommand>("kind");
    QTest::newRow("name") << TstName;
    QTest::newRow("description") << TstDescription;
    QTest::newRow("system use only") << TstSystemUseOnly;
    QTest::newRow("created by user") << TstCreatedByUser;
    QTest::newRow("data type") << TstDataType;
    QTest::newRow("unit category") << TstUnitCategory;
    QTest::newRow("default unit") << TstDefaultUnit;
    QTest::newRow("mnemonics") << TstMnemOptions;
    QTest::newRow("unit-adjust script") << TstUnitAdjustScript;
    QTest::newRow("father") << TstFather;
    QTest::newRow("removal of a semantic with children") << TstDel;
    QTest::newRow("removal of a top-level semantic") << TstDelTopLevel;
    QTest::newRow("addition") << TstAdd;
}

// As children of a group: applied while built, unchanged by the push; undo of the group gives
// the catalogue before (the addition's semantic not yet made), redo the catalogue after.
void tst_PdmuSemanticCommands::roundTrip()
{
    QFETCH(TstSemanticCommand, kind);
    TstSemanticModel m;
    PdmuUndoManager undo;
    // Has to be taken before the build, which already changes the catalogue.
    const QStringList before = m.snapshot();
    auto *group = new PdmuUndoCommand(QStringLiteral("Atualização de semânticas"));
    tstSemanticBuild(kind, m, group);
    // The constructor has attached the command to the group. The command was given no description,
    // so its text is the bare prefix.
    QCOMPARE(group->childCount(), 1);
    QCOMPARE(group->child(0)->text(), QStringLiteral("- "));
    const QStringList after = m.snapshot();
    // Without this check a command that did nothing would pass all the comparisons below.
    QVERIFY(after != before);
    undo.pushCommand(group);
    // A push on an undo stack calls redo() at once. That first redo must not apply the change a
    // second time.
    QCOMPARE(m.snapshot(), after);
    // The second round catches a command whose first undo or redo used up or altered what it had
    // recorded.
    for (int round = 0; round < 2; ++round) {
        undo.undoStack()->undo();
        QCOMPARE(m.snapshot(), before);
        undo.undoStack()->redo();
        QCOMPARE(m.snapshot(), after);
    }
}

// The children of a removed semantic move up to its father; undo puts the same objects back:
// the semantic under its father, both children under it in their order.
void tst_PdmuSemanticCommands::removalRestoresTree()
{
    TstSemanticModel m;
    PdmuUndoManager undo;
    const PdmId id = m.b->id();
    auto *group = new PdmuUndoCommand(QStringLiteral("Atualização de semânticas"));
    new PdmuDelSemanticCommand(m.dm.get(), m.b, group);
    // B is gone from [A, B] and its children follow A in their own order. The model still holds B,
    // so it can be examined after its removal.
    QCOMPARE(m.r->children(), (QList<PdmSharedSemantic>{m.a, m.b1, m.b2}));
    QVERIFY(!m.dm->isRegistered(id));
    QVERIFY(!m.b->isRegistered());
    undo.pushCommand(group);

    undo.undoStack()->undo();
    QCOMPARE(m.r->children(), (QList<PdmSharedSemantic>{m.a, m.b}));
    QCOMPARE(m.b->children(), (QList<PdmSharedSemantic>{m.b1, m.b2}));
    QCOMPARE(m.b->father(), m.r);
    // Both lookups, by id and by tag, must lead to the original object again.
    QCOMPARE(m.dm->semantic(id), m.b);
    QCOMPARE(m.dm->semanticManager()->semanticByTag(QStringLiteral("b")), m.b);
}

void tst_PdmuSemanticCommands::unitCategoryRestoresDefaultUnit()
{
    TstSemanticModel m;
    PdmuUndoManager undo;
    auto *group = new PdmuUndoCommand(QStringLiteral("Atualização de semânticas"));
    // The change from m to s touches two fields: the category becomes s and the default unit m is
    // emptied. Undo therefore has to bring back both.
    tstSemanticBuild(TstUnitCategory, m, group);
    QCOMPARE(m.a->unitCategory(), QStringLiteral("s"));
    QVERIFY(m.a->defaultUnit().symbol().isEmpty());
    undo.pushCommand(group);
    undo.undoStack()->undo();
    QCOMPARE(m.a->unitCategory(), QStringLiteral("m"));
    QCOMPARE(m.a->defaultUnit().symbol(), QStringLiteral("m"));
    undo.undoStack()->redo();
    QCOMPARE(m.a->unitCategory(), QStringLiteral("s"));
    QVERIFY(m.a->defaultUnit().symbol().isEmpty());
}

// A later command moves the added semantic elsewhere and is undone: redo of the addition puts
// it under the father recorded when the addition was built.
void tst_PdmuSemanticCommands::addRedoUsesRecordedFather()
{
    TstSemanticModel m;
    PdmuUndoManager undo;
    auto *adding = new PdmuUndoCommand(QStringLiteral("Adição"));
    const PdmSharedSemantic n = m.make(QStringLiteral("n"), m.a);
    new PdmuAddSemanticCommand(m.dm.get(), n, adding);
    undo.pushCommand(adding);
    auto *moving = new PdmuUndoCommand(QStringLiteral("Mudança"));
    new PdmuUpdSemanticPropertiesCommand::SetFather(n, m.t, moving);
    undo.pushCommand(moving);
    QCOMPARE(n->father(), m.t);

    // The first undo takes back the move and the second the addition. The local pointer keeps n
    // alive while it is out of the catalogue.
    undo.undoStack()->undo();
    undo.undoStack()->undo();
    QVERIFY(!n->isRegistered());
    QVERIFY(!m.dm->isRegistered(n->id()));
    undo.undoStack()->redo();
    QVERIFY(n->isRegistered());
    QCOMPARE(n->father(), m.a);
    QCOMPARE(m.a->children(), QList<PdmSharedSemantic>{n});
    // Redoes the move, so n ends under T again.
    undo.undoStack()->redo();
    QCOMPARE(n->father(), m.t);
}

// A semantic in use refuses a new data type or unit category: the commands change nothing,
// and their undo writes the unchanged old value.
void tst_PdmuSemanticCommands::refusedChangesStayRefused()
{
    TstSemanticModel m;
    PdmuUndoManager undo;
    // This count is what puts A in use. It is raised before the snapshot because the snapshot
    // prints reference counts.
    m.a->incrementReferenceCount();
    const QStringList before = m.snapshot();
    auto *group = new PdmuUndoCommand(QStringLiteral("Atualização de semânticas"));
    tstSemanticBuild(TstDataType, m, group);
    tstSemanticBuild(TstUnitCategory, m, group);
    // The category change was refused, so A still holds lengths. The unit s is not a length, and
    // the default unit must stay m.
    new PdmuUpdSemanticPropertiesCommand::SetDefaultUnit(m.a, Unit(QStringLiteral("s")), group);
    QCOMPARE(m.snapshot(), before);
    undo.pushCommand(group);
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
}

// Removing a semantic that is not in the catalogue must not make its undo add one.
void tst_PdmuSemanticCommands::removalOutsideCatalogue()
{
    TstSemanticModel m;
    PdmuUndoManager undo;
    // Never handed to the manager, so it belongs to no catalogue. The explicit id lets the test
    // look for it by number after the undo.
    const PdmSharedSemantic loose(new PdmSemantic(QStringLiteral("Solta"), 2, QStringLiteral("x"),
                                                  false, false, 0, PdmId(77)));
    const QStringList before = m.snapshot();
    auto *group = new PdmuUndoCommand(QStringLiteral("Atualização de semânticas"));
    new PdmuDelSemanticCommand(m.dm.get(), loose, group);
    undo.pushCommand(group);
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    QVERIFY(!loose->isRegistered());
    QVERIFY(!m.dm->isRegistered(PdmId(77)));
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
}

QTEST_MAIN(tst_PdmuSemanticCommands)
#include "tst_pdmuSemanticCommands.moc"
