/*
 * Tests a catalogue of semantics that is searched by tag and by mnemonic, where a mnemonic is
 * plain text or a pattern and may carry a scope. The catalogue tests build a small tree of fathers
 * and children, change it through the semantics or the manager, and then compare the tag map, the
 * top-level list, the mnemonic indexes, the signals and the modified flag. A semantic gets its
 * mnemonics and father before it is added, so later setter calls show whether the manager follows
 * a registered semantic. One test runs the same paths through a data manager, which also assigns
 * ids.
 */
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A catalogue without data manager, filled with semantics made here.
struct Catalogue
{
    // The null argument means that there is no data manager to look semantics up in, so the
    // manager has to follow changes with what it holds itself.
    PdmSemanticManager manager{nullptr};
    // Keyed by the tag given to make(). The key stays the same after a rename, and the map holds a
    // strong reference, so a semantic removed from the manager lives on here.
    QMap<QString, PdmSharedSemantic> s;
    quint32 nextId = 1;

    // Builds a semantic without registering it, which lets a test inspect the state before
    // addSemantic() or use a semantic that the catalogue doesn't hold. The father must have been
    // made earlier under its tag, because an unknown tag gives a null father.
    PdmSharedSemantic make(const QString &tag, const QStringList &mnemonics = {},
                           const QString &father = QString(), int associationType = 1)
    {
        // The name is the tag in upper case, and ids count up from 1, so each semantic made by one
        // Catalogue has its own id.
        PdmSharedSemantic semantic(new PdmSemantic(tag.toUpper(), 2, tag, false, false,
                                                   associationType, PdmId(nextId++)));
        // Set before registration, so addSemantic() has to index mnemonics that are already there
        // instead of reacting to a change.
        semantic->setMnemOptions(mnemonics);
        if (!father.isEmpty())
            semantic->setFather(s.value(father), semantic);
        s.insert(tag, semantic);
        return semantic;
    }
    // Ignores the result of addSemantic(), so a refused semantic would still be stored in s. Tests
    // about refusal call the manager directly.
    PdmSharedSemantic add(const QString &tag, const QStringList &mnemonics = {},
                          const QString &father = QString(), int associationType = 1)
    {
        const PdmSharedSemantic semantic = make(tag, mnemonics, father, associationType);
        manager.addSemantic(semantic);
        return semantic;
    }
    // Keeps the order of the manager's list, because tests check where a semantic is inserted as
    // well as whether it is present.
    QStringList topLevel() const
    {
        QStringList tags;
        for (const PdmSharedSemantic &t : manager.context()->topLevel)
            tags << t->tag();
        return tags;
    }
    // With the default root the lookup in s gives a null pointer, and the search then covers the
    // whole catalogue instead of one subtree.
    QStringList find(const QString &mnemonic, int associationType = 1,
                     const QString &scope = QString(), const QString &root = QString()) const
    {
        return tags(manager.find(mnemonic, associationType, scope, s.value(root)));
    }
    static QStringList tags(const QSet<PdmSharedSemantic> &set)
    {
        QStringList result;
        for (const PdmSharedSemantic &t : set)
            result << t->tag();
        // A QSet has no defined iteration order, so the tags are sorted to make the comparison
        // with an expected list repeatable.
        std::sort(result.begin(), result.end());
        return result;
    }
};

// Leaves the children in their stored order, so a test can tell that moved children are appended
// after the existing ones.
QStringList childTags(const PdmSharedSemantic &s)
{
    QStringList tags;
    for (const PdmSharedSemantic &c : s->children())
        tags << c->tag();
    return tags;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data first fills the table
// for the slot of the same name, which then runs once per row. State isn't shared between tests:
// those that need a catalogue build a new one in the function body.
class TestPdmSemanticManager : public QObject
{
    Q_OBJECT

private slots:
    void parseMnemonic_data();
    void parseMnemonic();
    void defaultRegExpMatch_data();
    void defaultRegExpMatch();

    void find_data();
    void find();

    void addSemantic();
    void addDuplicateTagRefused();
    void tagRename();
    void tagRenameToTakenTagReverted();
    void fatherChangesTopLevel();
    void removeMovesChildrenToGrandfather();
    void removeTopLevelMakesChildrenTopLevel();
    void removeUnregisteredChangesNothing();
    void removeOtherObjectWithSameTag();
    void replaceMnemonics();
    void scriptChangeDropsCachedFunction();
    void removedSemanticIsNotFollowed();
    void destructionReleasesSemantics();
    void dataManagerCatalogue();

    void overlaps_data();
    void overlaps();
};

void TestPdmSemanticManager::parseMnemonic_data()
{
    // The column names and types must match the QFETCH calls in parseMnemonic(), since Qt Test
    // checks them at run time and not when compiling.
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<bool>("isRegExp");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "gr" << false << "" << "gr";
    QTest::newRow("scoped plain") << "x::y" << false << "x" << "y";
    QTest::newRow("pattern") << "re{d.*}" << true << "" << "d.*";
    QTest::newRow("scoped pattern") << "re{x::y.*}" << true << "x" << "y.*";
    // Only the first "::" separates the scope, so "a::b::c" gives scope "a" and text "b::c", and
    // the rest may contain the separator.
    QTest::newRow("split at the first separator") << "a::b::c" << false << "a" << "b::c";
    QTest::newRow("prefix is case-sensitive") << "RE{d.*}" << false << "" << "RE{d.*}";
    // Without the closing brace the whole string counts as plain text, including the "re{" prefix.
    QTest::newRow("no closing brace") << "re{d.*" << false << "" << "re{d.*";
    QTest::newRow("empty pattern") << "re{}" << true << "" << "";
}

void TestPdmSemanticManager::parseMnemonic()
{
    QFETCH(QString, mnemonic);
    QFETCH(bool, isRegExp);
    QFETCH(QString, scope);
    QFETCH(QString, text);
    // Each output starts with a value that differs from the expected one, so the test fails if
    // parseMnemonic() leaves an output unwritten.
    bool r = !isRegExp;
    QString sc = "unset";
    QString t = "unset";
    PdmSemanticManager::parseMnemonic(mnemonic, &r, &sc, &t);
    QCOMPARE(r, isRegExp);
    QCOMPARE(sc, scope);
    QCOMPARE(t, text);
}

void TestPdmSemanticManager::defaultRegExpMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    QTest::newRow("whole text") << "dtco" << "dt" << false;
    QTest::newRow("case-insensitive") << "DT" << "dt" << true;
    QTest::newRow("prefix pattern") << "D123" << "d.*" << true;
    QTest::newRow("not at the start") << "ad1" << "d.*" << false;
    QTest::newRow("character class") << "gr12" << "gr\\d+" << true;
    // Anchors apply to the alternation as a whole. If they were only put around the text, as in
    // "^rhob|rhoz$", the first branch would accept "rhobx" by its start.
    QTest::newRow("alternation is whole") << "rhobx" << "rhob|rhoz" << false;
    QTest::newRow("invalid pattern") << "(" << "(" << false;
    // An empty text must not match by accident when the pattern can't be compiled.
    QTest::newRow("invalid pattern, empty text") << "" << "[" << false;
}

void TestPdmSemanticManager::defaultRegExpMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    QCOMPARE(PdmSemanticManager::defaultRegExpMatch(text, QStringLiteral("owner"), pattern),
             expected);
    // Again, with the pattern compiled before (rows share patterns too: "d.*" both ways).
    QCOMPARE(PdmSemanticManager::defaultRegExpMatch(text, QStringLiteral("owner"), pattern),
             expected);
}

void TestPdmSemanticManager::find_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<int>("associationType");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("expected");

    // Catalogue (association type 1 unless said): root <- a ["y"], b ["y"], c ["x::y"],
    // d ["re{d.*}"], e (type 0) ["y", "re{d.*}"], f ["re{x::z\d+}"], g ["re{q\D+}"],
    // h ["h1", "re{h.*}"], bad ["re{(}"].
    QTest::newRow("global, two semantics") << "Y " << 1 << "" << "" << QStringList{"a", "b"};
    // With a root, only that semantic and those below it count: "y" belongs to a and b, but b is
    // not under root, so a alone remains.
    QTest::newRow("global, below a root") << "Y " << 1 << "" << "root" << QStringList{"a"};
    QTest::newRow("root itself is kept") << "top1" << 1 << "" << "root" << QStringList{"root"};
    QTest::newRow("below a root that holds nothing") << "y" << 1 << "" << "d" << QStringList();
    // Asking for a scope adds its mnemonics to the global ones: a and b hold a plain "y", and c
    // joins them through "x::y".
    QTest::newRow("scope asked") << "y" << 1 << "x" << "" << QStringList{"a", "b", "c"};
    QTest::newRow("scope trimmed, lower-cased") << "y" << 1 << " X " << ""
                                                << QStringList{"a", "b", "c"};
    QTest::newRow("other scope") << "y" << 1 << "w" << "" << QStringList{"a", "b"};
    // find() takes the scope as a separate argument, so "x::y" is looked up as literal text and
    // misses c, whose mnemonic is split into scope "x" and text "y".
    QTest::newRow("query text is not parsed") << "x::y" << 1 << "" << "" << QStringList();
    QTest::newRow("pattern, whole text") << "D123" << 1 << "" << "" << QStringList{"d"};
    QTest::newRow("pattern, not at start") << "ad1" << 1 << "" << "" << QStringList();
    QTest::newRow("type 0 only") << "y" << 0 << "" << "" << QStringList{"e"};
    // Both d and e hold "re{d.*}", and the association type alone decides that e is found here and
    // d in the "D123" row.
    QTest::newRow("type 0 pattern") << "d9" << 0 << "" << "" << QStringList{"e"};
    QTest::newRow("scoped pattern, scope asked") << "Z12" << 1 << "x" << "" << QStringList{"f"};
    QTest::newRow("scoped pattern, global") << "z12" << 1 << "" << "" << QStringList();
    // Lower-casing a pattern like plain text would turn \D into \d, and then "q\d+" would refuse
    // "QAB" and accept "q12". This row and the next one catch both effects.
    QTest::newRow("pattern keeps \\D") << "QAB" << 1 << "" << "" << QStringList{"g"};
    QTest::newRow("pattern \\D refuses digits") << "q12" << 1 << "" << "" << QStringList();
    // h matches through its plain mnemonic "h1" and through "re{h.*}", so results from the two
    // indexes have to be merged without duplicates.
    QTest::newRow("found twice, listed once") << "h1" << 1 << "" << "" << QStringList{"h"};
    QTest::newRow("unknown") << "rhob" << 1 << "" << "" << QStringList();
}

void TestPdmSemanticManager::find()
{
    QFETCH(QString, mnemonic);
    QFETCH(int, associationType);
    QFETCH(QString, scope);
    QFETCH(QString, root);
    QFETCH(QStringList, expected);

    Catalogue c;
    c.add("root", {"top1"});
    c.add("a", {"y"}, "root");
    c.add("b", {"y"});
    c.add("c", {"x::y"});
    c.add("d", {"re{d.*}"});
    c.add("e", {"y", "re{d.*}"}, QString(), 0);
    c.add("f", {"re{x::z\\d+}"});
    c.add("g", {"re{q\\D+}"});
    c.add("h", {"h1", "re{h.*}"});
    // Present in each row's catalogue, so an invalid pattern must match nothing and must not
    // disturb the lookup of the other semantics.
    c.add("bad", {"re{(}"});
    QCOMPARE(c.find(mnemonic, associationType, scope, root), expected);
}

void TestPdmSemanticManager::addSemantic()
{
    Catalogue c;
    // The spy records only signals emitted after its construction, so it has to exist before the
    // call under test.
    QSignalSpy added(&c.manager, &PdmSemanticManager::semanticAdded);
    const PdmSharedSemantic a = c.make("a", {"gr"});
    QVERIFY(!c.manager.isModified());
    QVERIFY(c.manager.addSemantic(a));
    QVERIFY(a->isRegistered());
    QVERIFY(c.manager.isModified());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).value<PdmSharedSemantic>(), a);
    QCOMPARE(c.manager.semanticByTag("A"), a);
    QCOMPARE(c.topLevel(), QStringList{"a"});
    QCOMPARE(c.find("gr"), QStringList{"a"});

    // Adding it again indexes nothing twice.
    QVERIFY(!c.manager.addSemantic(a));
    QCOMPARE(added.count(), 1);
    QCOMPARE(c.topLevel(), QStringList{"a"});
    // The outer key is the scope, with the null string for mnemonics without one. Counting the
    // entries directly is needed because find() returns a set and would hide a duplicate.
    QCOMPARE(c.manager.context()->mnemonicIndex.value(QString()).count("gr"), 1);

    c.manager.setModified(false);
    QVERIFY(!c.manager.isModified());
}

void TestPdmSemanticManager::addDuplicateTagRefused()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a", {"gr"});
    // Shares only the tag with a. The name, id and mnemonic differ, so the refusal must come from
    // the tag.
    const PdmSharedSemantic other(new PdmSemantic("Outra", 2, "a", false, false, 1, PdmId(99)));
    other->setMnemOptions({"rhob"});
    // Adding a has already set the flag. Clearing it here lets the last check show that a refused
    // addition doesn't set it again.
    c.manager.setModified(false);
    QSignalSpy added(&c.manager, &PdmSemanticManager::semanticAdded);

    QVERIFY(!c.manager.addSemantic(other));
    QVERIFY(!other->isRegistered());
    QCOMPARE(c.manager.semanticByTag("a"), a);
    // The refusal has to come before any indexing, otherwise "rhob" would lead to a semantic that
    // isn't registered.
    QVERIFY(c.find("rhob").isEmpty());
    QCOMPARE(c.topLevel(), QStringList{"a"});
    QCOMPARE(added.count(), 0);
    QVERIFY(!c.manager.isModified());
}

void TestPdmSemanticManager::tagRename()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a", {"gr"});
    c.add("b");
    // The setter trims and lower-cases, so " Novo " is stored as "novo", and the manager must move
    // its map entry from "a" to that normalized key.
    a->setTag(QStringLiteral(" Novo "));
    QCOMPARE(a->tag(), QStringLiteral("novo"));
    QVERIFY(c.manager.semanticByTag("a").isNull());
    QCOMPARE(c.manager.semanticByTag("novo"), a);
    QCOMPARE(c.manager.semanticByTag(" NOVO "), a);
    // The parentheses keep the preprocessor from reading the comma inside the braces as a
    // separator between macro arguments.
    QCOMPARE(c.manager.semanticMap().keys(), (QStringList{"b", "novo"}));
    QCOMPARE(c.find("gr"), QStringList{"novo"});
}

void TestPdmSemanticManager::tagRenameToTakenTagReverted()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a");
    const PdmSharedSemantic b = c.add("b");
    // "B" is normalized to "b", which is taken. The semantic has the new tag by the time the
    // manager sees the conflict, so the old tag must be put back for object and map to agree.
    a->setTag(QStringLiteral("B"));
    QCOMPARE(a->tag(), QStringLiteral("a"));
    QCOMPARE(c.manager.semanticByTag("a"), a);
    QCOMPARE(c.manager.semanticByTag("b"), b);
    QCOMPARE(c.manager.semanticMap().size(), 2);
}

void TestPdmSemanticManager::fatherChangesTopLevel()
{
    Catalogue c;
    c.add("a");
    c.add("b");
    const PdmSharedSemantic child = c.add("c", {}, "a");
    const PdmSharedSemantic d = c.add("d");
    QCOMPARE(c.topLevel(), (QStringList{"a", "b", "d"}));

    QVERIFY(child->setFather(c.s["b"], child)); // A to B
    QCOMPARE(c.topLevel(), (QStringList{"a", "b", "d"}));
    QVERIFY(child->setFather(PdmSharedSemantic(), child)); // B to none
    // A semantic that loses its father is appended at the end, so c comes after d although it was
    // added earlier.
    QCOMPARE(c.topLevel(), (QStringList{"a", "b", "d", "c"}));
    QVERIFY(d->setFather(c.s["a"], d)); // none to A
    QCOMPARE(c.topLevel(), (QStringList{"a", "b", "c"}));
    // A refused change leaves the list alone.
    QVERIFY(!c.s["a"]->setFather(d, c.s["a"]));
    QCOMPARE(c.topLevel(), (QStringList{"a", "b", "c"}));
}

void TestPdmSemanticManager::removeMovesChildrenToGrandfather()
{
    Catalogue c;
    const PdmSharedSemantic r = c.add("r");
    c.add("s", {}, "r");
    const PdmSharedSemantic p = c.add("p", {"gr", "re{g.*}"}, "r");
    const PdmSharedSemantic c1 = c.add("c1", {}, "p");
    const PdmSharedSemantic c2 = c.add("c2", {}, "p");
    // The additions above set the flag, so it's cleared to show that the removal sets it by
    // itself.
    c.manager.setModified(false);
    QSignalSpy removed(&c.manager, &PdmSemanticManager::semanticRemoved);

    QVERIFY(c.manager.removeSemantic(p));
    QCOMPARE(c1->father(), r);
    QCOMPARE(c2->father(), r);
    // The children keep their relative order and go behind s, the child that r already had.
    QCOMPARE(childTags(r), (QStringList{"s", "c1", "c2"}));
    QVERIFY(p->children().isEmpty());
    QVERIFY(p->father().isNull());
    QVERIFY(!p->isRegistered());
    QCOMPARE(c.topLevel(), QStringList{"r"});
    QVERIFY(c.manager.semanticByTag("p").isNull());
    QVERIFY(c.find("gr").isEmpty());
    // "gx" could only be found through "re{g.*}", so this shows that the pattern index was emptied
    // too, not just the plain one checked above.
    QVERIFY(c.find("gx").isEmpty());
    QVERIFY(c.manager.isModified());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<PdmSharedSemantic>(), p);
}

void TestPdmSemanticManager::removeTopLevelMakesChildrenTopLevel()
{
    Catalogue c;
    c.add("a");
    const PdmSharedSemantic t = c.add("t");
    const PdmSharedSemantic c1 = c.add("c1", {}, "t");
    const PdmSharedSemantic c2 = c.add("c2", {}, "t");
    QCOMPARE(c.topLevel(), (QStringList{"a", "t"}));

    QVERIFY(c.manager.removeSemantic(t));
    QVERIFY(c1->father().isNull());
    QVERIFY(c2->father().isNull());
    // With no grandfather, the children take the top-level status of t and are appended in their
    // own order after a.
    QCOMPARE(c.topLevel(), (QStringList{"a", "c1", "c2"}));
}

void TestPdmSemanticManager::removeUnregisteredChangesNothing()
{
    Catalogue c;
    c.add("a");
    // u is not in the catalogue; its child k is.
    const PdmSharedSemantic u = c.make("u");
    // k is registered although its father isn't. It has a father all the same, so it doesn't count
    // as top-level, and the list checked below holds a alone.
    const PdmSharedSemantic k = c.add("k", {}, "u");
    c.manager.setModified(false);
    QSignalSpy removed(&c.manager, &PdmSemanticManager::semanticRemoved);

    QVERIFY(!c.manager.removeSemantic(u));
    QVERIFY(!c.manager.removeSemantic(PdmSharedSemantic()));
    QCOMPARE(removed.count(), 0);
    QVERIFY(!c.manager.isModified());
    // The membership check has to come before any change to the tree, otherwise k would be
    // detached from u by a call that returns false.
    QCOMPARE(k->father(), u);
    QCOMPARE(childTags(u), QStringList{"k"});
    QCOMPARE(c.topLevel(), QStringList{"a"});
    QCOMPARE(c.manager.semanticByTag("k"), k);
}

void TestPdmSemanticManager::removeOtherObjectWithSameTag()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a", {"gr"});
    // Has the same tag and mnemonic as a but is another object, so removal must compare the object
    // and not just find an entry under the tag.
    const PdmSharedSemantic impostor(new PdmSemantic("A", 2, "a", false, false, 1, PdmId(50)));
    impostor->setMnemOptions({"gr"});
    QVERIFY(!c.manager.removeSemantic(impostor));
    // The inner removal step is called directly as well, because it must refuse the wrong object
    // on its own, without relying on the check in removeSemantic().
    QVERIFY(!c.manager.removeFromContext(c.manager.context(), impostor));
    QCOMPARE(c.manager.semanticByTag("a"), a);
    QCOMPARE(c.find("gr"), QStringList{"a"});
    QVERIFY(a->isRegistered());
}

void TestPdmSemanticManager::replaceMnemonics()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a", {"gr", "x::sgr", "re{g.*}"});
    c.add("b", {"gr", "x::sgr", "re{g.*}"});
    // Replacing the list must drop the three old entries of a from their indexes and leave the
    // equal entries of b, so removal by text alone would take too much.
    a->setMnemOptions({"rhob"});

    QCOMPARE(c.find("gr"), QStringList{"b"});
    QCOMPARE(c.find("gx"), QStringList{"b"});
    QCOMPARE(c.find("sgr", 1, "x"), (QStringList{"b"}));
    QCOMPARE(c.find("rhob"), QStringList{"a"});
    const PdmSemanticManager::Context *ctx = c.manager.context();
    // The global scope is left with "gr" of b and "rhob" of a, scope "x" with the one "sgr" of b,
    // and the patterns with the one of b.
    QCOMPARE(ctx->mnemonicIndex.value(QString()).size(), 2);
    QCOMPARE(ctx->mnemonicIndex.value("x").size(), 1);
    QCOMPARE(ctx->regExpIndex.value(QString()).size(), 1);
    QCOMPARE(ctx->regExpIndex.value(QString()).at(0).semantic, c.s["b"]);
}

void TestPdmSemanticManager::scriptChangeDropsCachedFunction()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a");
    const PdmSharedSemantic b = c.add("b");
    PdmSemanticManager::Context *ctx = c.manager.context();
    // Null function pointers are enough here, since the test looks only at whether the keys are
    // present and never runs a script.
    ctx->unitScriptCache.insert(a.data(), QSharedPointer<LuaRef>());
    ctx->unitScriptCache.insert(b.data(), QSharedPointer<LuaRef>());
    a->setUnitAdjustScript(QStringLiteral("function(s, m, u, c) return u end"));
    QVERIFY(!ctx->unitScriptCache.contains(a.data()));
    // The cache is keyed by raw pointer, so an entry that outlived its semantic could later be
    // taken for that of a new object at the same address.
    QVERIFY(c.manager.removeSemantic(b));
    QVERIFY(ctx->unitScriptCache.isEmpty());
}

void TestPdmSemanticManager::removedSemanticIsNotFollowed()
{
    Catalogue c;
    const PdmSharedSemantic a = c.add("a", {"gr"});
    QVERIFY(c.manager.removeSemantic(a));
    // The local pointer keeps a alive after the removal, so its setters still work, but the
    // manager must no longer react and index it again.
    a->setTag(QStringLiteral("z"));
    a->setMnemOptions({"rhob"});
    QVERIFY(c.manager.semanticMap().isEmpty());
    QVERIFY(c.manager.context()->topLevel.isEmpty());
    QVERIFY(c.find("rhob").isEmpty());
}

void TestPdmSemanticManager::destructionReleasesSemantics()
{
    // QPointer doesn't own its object and becomes null when the object is destroyed, so it can
    // observe the end of a semantic without delaying it.
    QPointer<PdmSemantic> father;
    QPointer<PdmSemantic> child;
    {
        auto c = std::make_unique<Catalogue>();
        father = c->add("f", {"re{f.*}"}).data();
        child = c->add("c", {"c"}, "f").data();
        // Drops the helper's own references. The two checks that follow then prove that the
        // catalogue keeps the semantics alive by itself.
        c->s.clear();
        QVERIFY(!father.isNull());
        QVERIFY(!child.isNull());
    }
    // Leaving the block destroys the manager. A reference cycle between father and child would
    // keep both objects alive and make these checks fail.
    QVERIFY(father.isNull());
    QVERIFY(child.isNull());
}

void TestPdmSemanticManager::dataManagerCatalogue()
{
    PdmDataManager dm;
    PdmSemanticManager *manager = dm.semanticManager();
    QVERIFY(manager);
    QCOMPARE(manager->dataManager(), &dm);

    // The id is left at its default, and the data manager has to assign one other than 0 before gr
    // can be looked up by id.
    const PdmSharedSemantic gr =
        dm.addSemantic(new PdmSemantic("Raio gama", 2, "gr", false, false, 1, PdmId()));
    QVERIFY(gr);
    QVERIFY(gr->id() != PdmId(0));
    QVERIFY(gr->isRegistered());
    QCOMPARE(dm.semantic(gr->id()), gr);
    const PdmSharedSemantic sgr =
        dm.addSemantic(new PdmSemantic("Raio gama espectral", 2, "sgr", false, false, 1, PdmId()));
    QVERIFY(sgr->setFather(gr, sgr));
    QCOMPARE(manager->context()->topLevel, QList<PdmSharedSemantic>{gr});

    // The slots find the changed semantic through the data manager.
    gr->setTag(QStringLiteral("GRT"));
    QCOMPARE(manager->semanticByTag("grt"), gr);
    QVERIFY(manager->semanticByTag("gr").isNull());
    // Plain text and pattern both ignore case: "GR" is found as "gr", and "re{GR\\d}" accepts
    // "gr2".
    gr->setMnemOptions({"GR", "re{GR\\d}"});
    QCOMPARE(Catalogue::tags(manager->find("gr", 1)), QStringList{"grt"});
    QCOMPARE(Catalogue::tags(manager->find("gr2", 1)), QStringList{"grt"});

    // The local pointer keeps gr alive after the removal, so its id can still be read and the same
    // object can be handed to resurrectSemantic().
    QVERIFY(dm.removeSemantic(gr));
    QVERIFY(dm.semantic(gr->id()).isNull());
    QVERIFY(sgr->father().isNull());
    QCOMPARE(manager->context()->topLevel, QList<PdmSharedSemantic>{sgr});
    QVERIFY(manager->find("gr", 1).isEmpty());
    QVERIFY(!dm.removeSemantic(gr));

    // Bringing gr back must restore its tag and mnemonic entries from the object's current state,
    // so it's found under "grt" and not under its first tag.
    QVERIFY(dm.resurrectSemantic(gr));
    QCOMPARE(manager->semanticByTag("grt"), gr);
    QCOMPARE(Catalogue::tags(manager->find("gr", 1)), QStringList{"grt"});
}

void TestPdmSemanticManager::overlaps_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<int>("associationType");
    QTest::addColumn<QStringList>("expected");

    // Catalogue: a ["y"], c ["x::y"], d ["re{d.*}"], e (type 0) ["y"], f ["re{x::z\d+}"].
    QTest::newRow("global plain visits every scope") << "Y" << 1 << QStringList{"a:y", "c:x::y"};
    QTest::newRow("scoped plain visits its scope") << "x::y" << 1
                                                   << QStringList{"a:y", "c:x::y"};
    // No entry has scope "w", so only the global "y" of a can collide, and "x::y" belongs to a
    // different scope.
    QTest::newRow("other scope visits global only") << "w::y" << 1 << QStringList{"a:y"};
    QTest::newRow("plain matched by a pattern") << "d5" << 1 << QStringList{"d:re{d.*}"};
    QTest::newRow("plain matched by a scoped pattern") << "z7" << 1
                                                       << QStringList{"f:re{x::z\\d+}"};
    // The new pattern is tried on the plain mnemonics already stored, the reverse of the "d5" row,
    // where a stored pattern is tried on new plain text.
    QTest::newRow("pattern matches plain ones") << "re{y}" << 1
                                                << QStringList{"a:y", "c:x::y"};
    QTest::newRow("same pattern") << "re{d.*}" << 1 << QStringList{"d:re{d.*}"};
    // The scope is compared without regard to case, so "X" meets "x", while the pattern text after
    // it is the same in both.
    QTest::newRow("same scoped pattern") << "re{X::z\\d+}" << 1
                                         << QStringList{"f:re{x::z\\d+}"};
    QTest::newRow("association type 0") << "y" << 0 << QStringList{"e:y"};
    QTest::newRow("no overlap") << "rhob" << 1 << QStringList();
}

void TestPdmSemanticManager::overlaps()
{
    QFETCH(QString, mnemonic);
    QFETCH(int, associationType);
    QFETCH(QStringList, expected);

    Catalogue c;
    c.add("a", {"y"});
    c.add("c", {"x::y"});
    c.add("d", {"re{d.*}"});
    c.add("e", {"y"}, QString(), 0);
    c.add("f", {"re{x::z\\d+}"});

    PdmSemanticManager::OverlapList list;
    const bool found = c.manager.checkMnemonicOverlaps(mnemonic, QStringLiteral(" New "),
                                                        associationType, &list);
    QStringList pairs;
    for (const auto &p : list)
        pairs << p.first->tag() + ":" + p.second;
    std::sort(pairs.begin(), pairs.end());
    QCOMPARE(pairs, expected);
    // The return value must agree with the list: true exactly when at least one overlap was
    // reported.
    QCOMPARE(found, !expected.isEmpty());
}

// Creates a main() without a GUI application, so the tests need no display. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPdmSemanticManager)
#include "tst_pdmSemanticManager.moc"
