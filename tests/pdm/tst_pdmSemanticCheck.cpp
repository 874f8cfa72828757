/*
 * Builds a small semantic catalogue, alters it behind the manager's back and compares the report
 * of checkConsistency with the full expected text. Fixture gives the intact state, two roots and
 * one child; a test then changes the context, the index or the data manager directly. The reports
 * are compared as whole texts, so a new, reworded or moved message breaks these tests. The last
 * two tests cover the printed tree and the catalogue of the configuration folder.
 */
#include "zornaTestUnits.h"
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"
#include "unitManager.h"

#include <QTest>

namespace {

// root a (mnemonics gr and a pattern with capitals) with child b; root c.
struct Fixture
{
    // Declared first and so destroyed last: the shared pointers below are released while the data
    // manager still exists.
    PdmDataManager dm;
    PdmSharedSemantic a, b, c;

    Fixture()
    {
        PdmSemantic *ra = new PdmSemantic(QStringLiteral("A"), 2, QStringLiteral("a"), false, false, 1, PdmId());
        ra->setMnemOptions({QStringLiteral("GR"), QStringLiteral("re{sc::X\\D}")});
        a = dm.addSemantic(ra);
        b = dm.addSemantic(new PdmSemantic(QStringLiteral("B"), 2, QStringLiteral("b"), false, false, 1, PdmId()));
        // Takes b out of the top level, which then holds a and c only.
        b->setFather(a, b);
        c = dm.addSemantic(new PdmSemantic(QStringLiteral("C"), 0, QStringLiteral("c"), false, false, 0, PdmId()));
    }
    PdmSemanticManager *manager() { return dm.semanticManager(); }
};

} // namespace

class TestPdmSemanticCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void consistentCatalogue();
    void reportHandedInWithText();
    void childAlsoInTopLevel();
    void tagChangedBehindTheCatalogue();
    void missingIndexEntries();
    void indexEntryElsewhere_data();
    void indexEntryElsewhere();
    void semanticNotInDataManager();
    void listing();
    void shippedConfiguration();
};

void TestPdmSemanticCheck::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void TestPdmSemanticCheck::consistentCatalogue()
{
    Fixture f;
    QString report;
    // The pattern keeps its capitals (\D is not \d): that is no finding.
    QCOMPARE(f.a->mnemOptions(), (QStringList{"gr", "re{sc::X\\D}"}));
    QVERIFY(f.manager()->checkConsistency(&report));
    QCOMPARE(report, QString());
    // A null report is accepted when only the result matters.
    QVERIFY(f.manager()->checkConsistency(nullptr));
}

void TestPdmSemanticCheck::reportHandedInWithText()
{
    // The catalogue is intact, so the false result comes from the text already in the report. A
    // caller has to hand in an empty string.
    Fixture f;
    QString report = QStringLiteral("before\n");
    QVERIFY(!f.manager()->checkConsistency(&report));
    QCOMPARE(report, QStringLiteral("before\n"));
}

void TestPdmSemanticCheck::childAlsoInTopLevel()
{
    Fixture f;
    // The top level becomes a, c, b: three entries against two semantics without a father. The
    // walk meets a, b, c and b again, so it counts four tags against three in the index.
    f.manager()->context()->topLevel.append(f.b);
    QString report;
    QVERIFY(!f.manager()->checkConsistency(&report));
    // Its subtree is walked twice.
    QCOMPARE(report, QStringLiteral("Semântica b possui pai mas foi encontrada na lista de 'topLevel'.\n"
                                    "Numero inconsistente de semânticas sem pai: 2 x 3.\n"
                                    "Numero inconsistente de tags: indice = 3 x hierarquia = 4.\n"));
}

void TestPdmSemanticCheck::tagChangedBehindTheCatalogue()
{
    PdmSemanticManager manager(nullptr);
    const PdmSharedSemantic s(new PdmSemantic(QStringLiteral("S"), 0, QStringLiteral("old"), false, false, 0, PdmId(7)));
    // Indexed but not connected: the rename does not reach the catalogue.
    QVERIFY(manager.addToContext(manager.context(), s));
    s->setTag(QStringLiteral("new"));
    QString report;
    // One rename gives two lines: the entry 'old' holds a semantic whose tag is 'new', and there
    // is no entry 'new'.
    QVERIFY(!manager.checkConsistency(&report));
    QCOMPARE(report, QStringLiteral("Tags inconsistentes: 'new' x 'old'.\n"
                                    "Semântica new não cadastrada no mapa de tags\n"));
}

void TestPdmSemanticCheck::missingIndexEntries()
{
    Fixture f;
    PdmSemanticManager::Context *context = f.manager()->context();
    // The outer key is the scope. The plain mnemonic gr sits under the empty scope, while
    // re{sc::X\D} sits under 'sc' with the pattern X\D. Each removal gives one line for the
    // semantic and one for the totals, 1 x 0.
    context->mnemonicIndex[QString()].remove(QStringLiteral("gr"), f.a);
    context->regExpIndex[QStringLiteral("sc")].clear();
    QString report;
    QVERIFY(!f.manager()->checkConsistency(&report));
    QCOMPARE(report, QStringLiteral("Mnemônico gr da semântica a não está cadastrado (gr, ).\n"
                                    "RegExp re{sc::X\\D} da semântica a não está cadastrado (X\\D, sc).\n"
                                    "Numero inconsistente de entradas no indice de mnemônicos: 1 x 0.\n"
                                    "Numero inconsistente de entradas no indice de expressões regulares: 1 x 0.\n"));
}

void TestPdmSemanticCheck::indexEntryElsewhere_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("otherSemantic");
    QTest::newRow("in another scope") << QStringLiteral("sc") << false;
    QTest::newRow("under another semantic") << QString() << true;
}

// The plain mnemonic's entry is there, and counts, but not where it belongs.
void TestPdmSemanticCheck::indexEntryElsewhere()
{
    // In both rows the index still holds one mnemonic entry, so the totals agree and only the
    // lookup of gr for semantic a fails.
    QFETCH(QString, scope);
    QFETCH(bool, otherSemantic);
    Fixture f;
    PdmSemanticManager::Context *context = f.manager()->context();
    context->mnemonicIndex[QString()].remove(QStringLiteral("gr"), f.a);
    context->mnemonicIndex[scope].insert(QStringLiteral("gr"), otherSemantic ? f.c : f.a);
    QString report;
    QVERIFY(!f.manager()->checkConsistency(&report));
    QCOMPARE(report, QStringLiteral("Mnemônico gr da semântica a não está cadastrado (gr, ).\n"));
}

void TestPdmSemanticCheck::semanticNotInDataManager()
{
    Fixture f;
    // f.c keeps the semantic alive and the catalogue is untouched, so the registration is the one
    // thing missing.
    QVERIFY(f.dm.removeObjectFromMap(f.c->id()));
    QString report;
    QVERIFY(!f.manager()->checkConsistency(&report));
    QCOMPARE(report, QStringLiteral("Semântica c (Id:%1) não cadastrada no DM\n").arg(f.c->id().toString()));
}

void TestPdmSemanticCheck::listing()
{
    PdmDataManager dm;
    // A father has to be added before its children, because it is looked up by tag at once. The
    // category is set before the default unit, since a unit outside the category is refused.
    auto add = [&](const QString &tag, const QString &father) {
        PdmSemantic *raw = new PdmSemantic(tag.toUpper(), 2, tag, false, false, 1, PdmId());
        raw->setDescription(QStringLiteral("d ") + tag);
        raw->setUnitCategory(QStringLiteral("m"));
        raw->setDefaultUnit(Unit(QStringLiteral("ft"), true));
        raw->setMnemOptions({tag + QStringLiteral("1"), tag + QStringLiteral("2")});
        raw->addObjectAttribute(QStringLiteral("k"), 1);
        const PdmSharedSemantic s = dm.addSemantic(raw);
        if (!father.isEmpty())
            s->setFather(dm.semanticManager()->semanticByTag(father), s);
    };
    add(QStringLiteral("p"), QString());
    add(QStringLiteral("q"), QString());
    add(QStringLiteral("p1"), QStringLiteral("p"));
    add(QStringLiteral("q1"), QStringLiteral("q"));
    // QtTest fails the test if an announced message does not arrive. The semantics are added as p,
    // q, p1, q1 but listed as p, p1, q, q1: a child follows its father, indented by two spaces.
    QTest::ignoreMessage(QtDebugMsg, "Lista de semanticas:");
    QTest::ignoreMessage(QtDebugMsg, "--------------------");
    QTest::ignoreMessage(QtDebugMsg, "p - 'P' : 'd p' 2 [ft] 2 1");
    QTest::ignoreMessage(QtDebugMsg, "  p1 - 'P1' : 'd p1' 2 [ft] 2 1");
    QTest::ignoreMessage(QtDebugMsg, "q - 'Q' : 'd q' 2 [ft] 2 1");
    QTest::ignoreMessage(QtDebugMsg, "  q1 - 'Q1' : 'd q1' 2 [ft] 2 1");
    dm.semanticManager()->dumpSemantics();
}

void TestPdmSemanticCheck::shippedConfiguration()
{
    QString error;
    // With false as third argument init does not read the catalogue; loadDefaultDatabase does that
    // below, so init has to come first.
    QVERIFY2(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error), qPrintable(error));
    PdmDataManager dm;
    QVERIFY2(dm.semanticManager()->loadDefaultDatabase(true, &error), qPrintable(error));
    QCOMPARE(error, QString());
    QString report;
    QVERIFY2(dm.semanticManager()->checkConsistency(&report), qPrintable(report));
    QCOMPARE(report, QString());
}

// The moc file is included because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestPdmSemanticCheck)
#include "tst_pdmSemanticCheck.moc"
