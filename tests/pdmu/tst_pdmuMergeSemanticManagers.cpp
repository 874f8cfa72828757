/*
 * Builds two small semantic catalogues, merges one into the other and checks the target, the text
 * report, the signals and the undo history. Each merge test makes its own TstMergeFixture, whose
 * two spec tables go through tstMergeMake, so no catalogue is shared between tests. The full run
 * merges into an undo macro, then pushes, undoes and redoes it, comparing catalogue snapshots at
 * each stage. The other tests cover a merge without a macro, one with all three options off and
 * one of a catalogue with itself.
 */
#include "zornaTestUnits.h"
#include "pdmuSnapshot.h"

#include "pdmuMergeSemanticManagers.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unit.h"
#include "unitManager.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One row of the fixture's tables. An empty father or unit leaves that property unset, and refs
// above zero marks the semantic as in use.
struct TstMergeSpec
{
    const char *tag;
    const char *father;
    int association;
    const char *category;
    const char *unit;
    int refs;
    bool system;
};

// Adds one semantic with data type 2, using the upper-cased tag as its name, so "n1" is named
// "N1". The father is looked up among the semantics already added, so a table has to list a father
// before its children.
PdmSharedSemantic tstMergeMake(PdmDataManager *dm, const TstMergeSpec &spec)
{
    PdmSharedSemantic s = dm->addSemantic(new PdmSemantic(
        QString::fromLatin1(spec.tag).toUpper(), 2, QString::fromLatin1(spec.tag), spec.system,
        false, spec.association, PdmId()));
    // Leaves before the setters below would dereference a null pointer.
    if (!s)
        return s;
    if (spec.father && *spec.father) {
        const PdmSharedSemantic father = dm->semanticManager()->semanticByTag(
            QString::fromLatin1(spec.father));
        s->setFather(father, s);
    }
    s->setUnitCategory(QString::fromLatin1(spec.category));
    if (spec.unit && *spec.unit)
        s->setDefaultUnit(Unit(QString::fromLatin1(spec.unit)));
    s->setReferenceCount(spec.refs);
    return s;
}

// The target (the project's catalogue) and the source (the edited copy or a file): a kept
// tree r { a }, an updated mnemonic order (a), a new subtree (n { n1 }), a semantic in use whose
// data type and category differ (u), one whose association type differs (x, with a child x1
// the target lacks), one in use whose category, default unit and work unit the source would
// change (w), and, only in the target, a system semantic (sys), a removable father (old) of a
// kept child (k) and a semantic in use (inuse).
struct TstMergeFixture
{
    std::unique_ptr<PdmDataManager> source{new PdmDataManager};
    std::unique_ptr<PdmDataManager> target{new PdmDataManager};

    TstMergeFixture()
    {
        const TstMergeSpec targetSpecs[] = {
            {"r", "", 0, "m", "m", 0, false},
            {"a", "r", 0, "m", "m", 0, false},
            {"u", "", 0, "m", "", 1, false},
            {"x", "", 0, "m", "", 1, false},
            {"w", "", 0, "m", "m", 1, false},
            {"sys", "", 0, "m", "", 0, true},
            {"old", "", 0, "m", "", 0, false},
            {"k", "old", 0, "m", "", 0, false},
            {"inuse", "", 0, "m", "", 1, false},
        };
        for (const TstMergeSpec &spec : targetSpecs)
            tstMergeMake(target.get(), spec);
        // n, n1 and x1 are the tags the target lacks. x1 hangs under an x whose association is 1
        // here and 0 in the target, which leaves n and n1 as the two to add.
        const TstMergeSpec sourceSpecs[] = {
            {"r", "", 0, "m", "m", 0, false},
            {"a", "r", 0, "m", "m", 0, false},
            {"n", "r", 0, "s", "s", 0, false},
            {"n1", "n", 0, "s", "", 0, false},
            {"u", "", 0, "s", "", 0, false},
            {"x", "", 1, "m", "", 0, false},
            {"x1", "x", 1, "m", "", 0, false},
            {"w", "", 0, "s", "s", 0, false},
            {"k", "", 0, "m", "", 0, false},
        };
        for (const TstMergeSpec &spec : sourceSpecs)
            tstMergeMake(source.get(), spec);
        semantic(target.get(), "a")->setMnemOptions({QStringLiteral("sgr"), QStringLiteral("gr")});
        // Both sides hold the same two options, so only a comparison that respects order finds a
        // difference.
        semantic(source.get(), "a")->setMnemOptions({QStringLiteral("gr"), QStringLiteral("sgr")});
        semantic(source.get(), "u")->setDataType(1);
        const PdmSharedSemantic w = semantic(source.get(), "w");
        // The tests pass this attribute name to the merger's constructor, while "cor" is an
        // ordinary attribute. Having both on w shows that one is held back and the other still
        // merged.
        w->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("s"));
        w->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("vermelho"));
        semantic(source.get(), "n")->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
    }

    static PdmSharedSemantic semantic(PdmDataManager *dm, const char *tag)
    {
        return dm->semanticManager()->semanticByTag(QString::fromLatin1(tag));
    }
};

} // namespace

class tst_PdmuMergeSemanticManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportAndUndo();
    void withoutParent();
    void nothingAsked();
    void identicalCatalogues();
};

// Runs once before the tests, because the fixture builds Unit objects. If it fails, Qt Test skips
// the test functions.
void tst_PdmuMergeSemanticManagers::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuMergeSemanticManagers::reportAndUndo()
{
    TstMergeFixture f;
    // Declared after the fixture and so destroyed before it: the commands on the stack go while
    // both catalogues still exist.
    PdmuUndoManager undo;
    const QStringList before = pdmuSnapshotCatalogue(f.target.get());
    PdmuMergeSemanticManagers merger(QStringLiteral("pdmSWorkUnit"));
    QSignalSpy added(&merger, &PdmuMergeSemanticManagers::mergeSemanticAdded);
    QSignalSpy removed(&merger, &PdmuMergeSemanticManagers::mergeSemanticRemoved);
    QSignalSpy updated(&merger, &PdmuMergeSemanticManagers::mergeSemanticUpdated);

    auto *macro = new PdmuUndoCommand(QStringLiteral("Edição no gerenciador de semânticas"));
    // The report goes in with text already in it, so the comparison below also covers what the
    // merge does with an incoming report.
    QString report = QStringLiteral("Leitura do arquivo: aviso\n");
    QVERIFY(!merger.merge(f.source.get(), f.target.get(), macro, true, true, true, &report));

    // Read without the Text flag, so the bytes are compared as stored: a changed line ending in
    // the golden file is enough to fail the test.
    QFile golden(QStringLiteral(ZORNA_TEST_DATA "/pdmu/mergeReport.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(report, QString::fromUtf8(golden.readAll()));
    QCOMPARE(added.count(), 2);
    // The one removal is old, as checked below, so this count also proves that inuse stayed
    // although the source lacks it.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(updated.count(), 2);

    // What the merge did.
    const PdmSharedSemantic n1 = TstMergeFixture::semantic(f.target.get(), "n1");
    QVERIFY(n1);
    QCOMPARE(n1->father()->tag(), QStringLiteral("n"));
    QCOMPARE(n1->father()->father()->tag(), QStringLiteral("r"));
    // With a macro the new semantic has a persistent id; withoutParent expects a temporary one.
    QVERIFY(n1->id().isPersistent());
    QCOMPARE(TstMergeFixture::semantic(f.target.get(), "n")->objectAttribute(QStringLiteral("cor")),
             QVariant(QStringLiteral("azul")));
    QVERIFY(!TstMergeFixture::semantic(f.target.get(), "old"));
    // k outlives its removed father and ends up at the top level, as in the source.
    QVERIFY(!TstMergeFixture::semantic(f.target.get(), "k")->father());
    QVERIFY(!TstMergeFixture::semantic(f.target.get(), "x1"));
    QVERIFY(TstMergeFixture::semantic(f.target.get(), "sys"));
    const PdmSharedSemantic w = TstMergeFixture::semantic(f.target.get(), "w");
    // w is in use, so its category and default unit stay at m and the work unit is not brought in,
    // yet the unrelated "cor" attribute arrives.
    QCOMPARE(w->unitCategory(), QStringLiteral("m"));
    QCOMPARE(w->defaultUnit().symbol(), QStringLiteral("m"));
    QVERIFY(!w->hasObjectAttribute(QStringLiteral("pdmSWorkUnit")));
    QVERIFY(w->hasObjectAttribute(QStringLiteral("cor")));
    QCOMPARE(TstMergeFixture::semantic(f.target.get(), "a")->mnemOptions(),
             QStringList({QStringLiteral("gr"), QStringLiteral("sgr")}));
    QCOMPARE(TstMergeFixture::semantic(f.target.get(), "u")->dataType(), 2);
    const QStringList after = pdmuSnapshotCatalogue(f.target.get());

    // The merge has already changed the target, so pushing the macro must not apply anything a
    // second time; the snapshot has to stay equal to after.
    undo.pushCommand(macro);
    QCOMPARE(pdmuSnapshotCatalogue(f.target.get()), after);
    undo.undoStack()->undo();
    QCOMPARE(pdmuSnapshotCatalogue(f.target.get()), before);
    // Undo has to bring back old and also reattach k to it.
    QCOMPARE(TstMergeFixture::semantic(f.target.get(), "k")->father()->tag(), QStringLiteral("old"));
    undo.undoStack()->redo();
    QCOMPARE(pdmuSnapshotCatalogue(f.target.get()), after);
}

// Merges with a null macro and only adding enabled: n and n1 arrive, while old survives and a
// keeps its option order.
void tst_PdmuMergeSemanticManagers::withoutParent()
{
    TstMergeFixture f;
    PdmuMergeSemanticManagers merger(QStringLiteral("pdmSWorkUnit"));
    QString report;
    QVERIFY(!merger.merge(f.source.get(), f.target.get(), nullptr, true, false, false, &report));
    // An empty incoming report is not framed; a working copy's new semantics are temporary.
    QVERIFY(report.startsWith(QStringLiteral("---")));
    QVERIFY(report.contains(QStringLiteral("Semânticas adicionadas:2\nSemânticas removidas:0\n"
                                           "Semânticas atualizadas:0\n")));
    const PdmSharedSemantic n = TstMergeFixture::semantic(f.target.get(), "n");
    QVERIFY(n && n->id().isTemporary());
    QVERIFY(TstMergeFixture::semantic(f.target.get(), "old"));
    QCOMPARE(TstMergeFixture::semantic(f.target.get(), "a")->mnemOptions().first(),
             QStringLiteral("sgr"));
}

// With every option off, merge returns true and leaves both the report and the target as they
// were.
void tst_PdmuMergeSemanticManagers::nothingAsked()
{
    TstMergeFixture f;
    PdmuMergeSemanticManagers merger(QStringLiteral("pdmSWorkUnit"));
    const QStringList before = pdmuSnapshotCatalogue(f.target.get());
    QString report = QStringLiteral("intocado");
    QVERIFY(merger.merge(f.source.get(), f.target.get(), nullptr, false, false, false, &report));
    QCOMPARE(report, QStringLiteral("intocado"));
    QCOMPARE(pdmuSnapshotCatalogue(f.target.get()), before);
}

void tst_PdmuMergeSemanticManagers::identicalCatalogues()
{
    TstMergeFixture f;
    PdmuMergeSemanticManagers merger(QStringLiteral("pdmSWorkUnit"));
    QSignalSpy updated(&merger, &PdmuMergeSemanticManagers::mergeSemanticUpdated);
    const QStringList before = pdmuSnapshotCatalogue(f.source.get());
    QString report;
    auto *macro = new PdmuUndoCommand(QStringLiteral("x"));
    // The same manager is source and target, so no difference can exist and the macro must stay
    // without children.
    QVERIFY(merger.merge(f.source.get(), f.source.get(), macro, true, true, true, &report));
    QCOMPARE(macro->childCount(), 0);
    // This macro is never pushed, so no undo stack takes ownership and the test has to delete it.
    delete macro;
    QCOMPARE(updated.count(), 0);
    QCOMPARE(pdmuSnapshotCatalogue(f.source.get()), before);
    // The rule is 92 dashes plus a newline; it opens and closes the report even when all counts
    // are zero.
    const QString d = QString(92, QLatin1Char('-')) + QLatin1Char('\n');
    QCOMPARE(report, d + QStringLiteral("Resultado:\n\nSemânticas adicionadas:0\nSemânticas "
                                        "removidas:0\nSemânticas atualizadas:0\n") + d);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(tst_PdmuMergeSemanticManagers)
#include "tst_pdmuMergeSemanticManagers.moc"
