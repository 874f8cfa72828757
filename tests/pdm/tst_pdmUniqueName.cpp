/*
 * Checks that makeUniqueName returns a free name and also inserts it into the set it is given, so
 * later calls see it. A table of single calls fixes the numbering rules, a short batch shows names
 * building up in one set, and a long run compares UniqueNameGenerator with repeated single calls.
 */
#include "uniqueNameGenerator.h"

#include <QSet>
#include <QStringList>
#include <QTest>

// Names made unique with a number on the base ("base_2"), one call or a batch.
class TstPdmUniqueName : public QObject
{
    Q_OBJECT

private slots:
    void oneName_data();
    void oneName();
    void batchOfLikeNames();
    void generatorGivesTheSameNames();
};

void TstPdmUniqueName::oneName_data()
{
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty set") << QStringList() << "a" << "a";
    QTest::newRow("base and a_2 taken") << QStringList{"a", "a_2"} << "a" << "a_3";
    QTest::newRow("only a_2 taken") << QStringList{"a_2"} << "a" << "a";
    QTest::newRow("empty base") << QStringList{""} << "" << "_2";
    QTest::newRow("case-sensitive") << QStringList{"A"} << "a" << "a";
    // The base is taken whole, its own number included: "a_2" is in use, so the result is "a_2_2",
    // not "a_3".
    QTest::newRow("number goes on the base") << QStringList{"a", "a_2"} << "a_2" << "a_2_2";
    // The lowest free number from 2 wins, not one past the highest.
    QTest::newRow("a gap below") << QStringList{"a", "a_3"} << "a" << "a_2";
}

void TstPdmUniqueName::oneName()
{
    QFETCH(QStringList, used);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QSet<QString> names(used.begin(), used.end());
    QCOMPARE(makeUniqueName(names, base), expected);
    QVERIFY(names.contains(expected));
    // Rows must list used names without duplicates, since the set drops them but used.size()
    // counts them.
    QCOMPARE(names.size(), used.size() + 1);
}

void TstPdmUniqueName::batchOfLikeNames()
{
    QSet<QString> names;
    QCOMPARE(makeUniqueName(names, QStringLiteral("GR")), QStringLiteral("GR"));
    QCOMPARE(makeUniqueName(names, QStringLiteral("GR")), QStringLiteral("GR_2"));
    QCOMPARE(makeUniqueName(names, QStringLiteral("GR")), QStringLiteral("GR_3"));
    QCOMPARE(names.size(), 3);
}

// A kept generator gives the names of repeated single calls on one set, whatever the mix of
// bases and names taken beforehand.
void TstPdmUniqueName::generatorGivesTheSameNames()
{
    const QSet<QString> taken{QStringLiteral("GR_2"), QStringLiteral("DT"), QStringLiteral("DT_4"),
                              QStringLiteral("GR_2_2")};
    QSet<QString> names = taken;
    UniqueNameGenerator generator = UniqueNameGenerator::numbered(taken);
    // "DT" meets a gap: with "DT" and "DT_4" taken it gives "DT_2", "DT_3", then "DT_5".
    const QStringList bases{QStringLiteral("GR"), QStringLiteral("DT"), QStringLiteral("GR_2"),
                            QStringLiteral("")};
    for (int i = 0; i < 2000; ++i) {
        const QString &base = bases.at(i % bases.size());
        QCOMPARE(generator.nextName(base), makeUniqueName(names, base));
    }
    QCOMPARE(generator.usedNames(), names);
}

QTEST_GUILESS_MAIN(TstPdmUniqueName)
#include "tst_pdmUniqueName.moc"
