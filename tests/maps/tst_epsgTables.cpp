// The datum and projection tables over PROJ's EPSG list, their columns, roles and filters.
#include "datumModel.h"
#include "projectionModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {
EpsgCrsEntry system(int code, const char *name, EpsgCrsEntry::Kind kind)
{
    EpsgCrsEntry entry;
    entry.code = code;
    entry.name = QString::fromUtf8(name);
    entry.kind = kind;
    return entry;
}

// Built once on the first call and shared by reference. Its order matters: the expected code lists
// below follow it row by row, so moving or adding an entry changes several tests.
const QList<EpsgCrsEntry> &fixture()
{
    // Each entry covers a case. 4291 gives the name filter a second SAD69 match, 2000 and 3000
    // have names that do not split at exactly one slash, and 4979 has the kind Other, which
    // neither table may list.
    static const QList<EpsgCrsEntry> list = {
        system(4618, "SAD69", EpsgCrsEntry::Geographic2D),
        system(4674, "SIRGAS 2000", EpsgCrsEntry::Geographic2D),
        system(4291, "SAD69 (deg)", EpsgCrsEntry::Geographic2D),
        system(29193, "SAD69 / UTM zone 23S", EpsgCrsEntry::Projected),
        system(31983, "SIRGAS 2000 / UTM zone 23S", EpsgCrsEntry::Projected),
        system(5880, "SIRGAS 2000 / Brazil Polyconic", EpsgCrsEntry::Projected),
        system(2000, "No slash at all", EpsgCrsEntry::Projected),
        system(3000, "A / B / C", EpsgCrsEntry::Projected),
        system(4979, "WGS 84 3D", EpsgCrsEntry::Other),
    };
    return list;
}

// Reads column 0 through the abstract interface, so it works alike on a table and on a proxy. For
// a proxy the result holds just the rows that pass the filter, in the proxy's order.
QStringList codesOf(const QAbstractItemModel &model)
{
    QStringList codes;
    for (int row = 0; row < model.rowCount(); ++row)
        codes.append(model.data(model.index(row, 0)).toString());
    return codes;
}
} // namespace

class TstEpsgTables : public QObject
{
    Q_OBJECT

private slots:
    void fromProj();
    void projectionRows_data();
    void projectionRows();
    void rolesAndHeaders();
    void datumFilter_data();
    void datumFilter();
    void projectionFilter_data();
    void projectionFilter();
};

// The real list: the datums and projected systems Brazilian projects use, split as the
// dialog shows them.
void TstEpsgTables::fromProj()
{
    DatumModel datums;
    ProjectionModel projections;
    // The tester stays attached until the test ends and turns any breach of the item model
    // contract into a test failure at the point where it happens.
    QAbstractItemModelTester datumTester(&datums, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester projectionTester(&projections, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Loose lower bounds rather than exact counts, since the number of systems depends on the PROJ
    // database installed.
    QVERIFY(datums.rowCount() > 100);
    QVERIFY(projections.rowCount() > 1000);
    const QStringList datumCodes = codesOf(datums);
    const int sirgas = int(datumCodes.indexOf(QStringLiteral("4674")));
    // indexOf gives -1 for an absent code. Checking first stops the test here instead of reading
    // from an invalid index below.
    QVERIFY(sirgas >= 0);
    QCOMPARE(datums.data(datums.index(sirgas, 1)).toString(), QStringLiteral("SIRGAS 2000"));
    QVERIFY(!datumCodes.contains(QStringLiteral("31983")));
    QVERIFY(!datumCodes.contains(QStringLiteral("4979"))); // 3-D
    const QStringList projectionCodes = codesOf(projections);
    const int utm = int(projectionCodes.indexOf(QStringLiteral("31983")));
    QVERIFY(utm >= 0);
    QCOMPARE(projections.data(projections.index(utm, 1)).toString(), QStringLiteral("UTM zone 23S"));
    QCOMPARE(projections.data(projections.index(utm, 2)).toString(), QStringLiteral("SIRGAS 2000"));
    QVERIFY(!projectionCodes.contains(QStringLiteral("4674")));
    // Deprecated systems are left out (29183 is the deprecated SAD69 / UTM zone 23S).
    QVERIFY(!projectionCodes.contains(QStringLiteral("29183")));
    // The counterpart of the check above: 29193 is also SAD69 / UTM zone 23S but is current, so
    // leaving out every system on that datum would fail here.
    QVERIFY(projectionCodes.contains(QStringLiteral("29193")));

    ProjectionProxy proxy;
    // Attached while the proxy is still empty, so the change of source and each filter change are
    // checked too.
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&projections);
    // Both filters differ from the shown text in case or spacing. 31983 and 29193 are both "UTM
    // zone 23S", so it is the datum filter that has to drop 29193.
    proxy.setProjectionFilter(QStringLiteral("zone 23s"));
    proxy.setDatumFilter(QStringLiteral("sirgas2000"));
    QVERIFY(codesOf(proxy).contains(QStringLiteral("31983")));
    QVERIFY(!codesOf(proxy).contains(QStringLiteral("29193")));
}

void TstEpsgTables::projectionRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("projection");
    QTest::addColumn<QString>("datum");
    QTest::newRow("split") << "29193" << "UTM zone 23S" << "SAD69";
    QTest::newRow("no slash") << "2000" << "No slash at all" << "No slash at all";
    // Only a name with exactly one " / " is split. "A / B / C" could be cut in two places, so both
    // columns show it whole, as they do for a name without a slash.
    QTest::newRow("two slashes") << "3000" << "A / B / C" << "A / B / C";
}

void TstEpsgTables::projectionRows()
{
    QFETCH(QString, code);
    QFETCH(QString, projection);
    QFETCH(QString, datum);
    ProjectionModel model(fixture());
    // The row is found by code, not by position, so a case keeps working when the fixture grows.
    const int row = int(codesOf(model).indexOf(code));
    QVERIFY(row >= 0);
    QCOMPARE(model.data(model.index(row, 1)).toString(), projection);
    QCOMPARE(model.data(model.index(row, 2)).toString(), datum);
}

void TstEpsgTables::rolesAndHeaders()
{
    DatumModel datums(fixture());
    ProjectionModel projections(fixture());
    QAbstractItemModelTester datumTester(&datums, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester projectionTester(&projections, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Together the two lists hold eight of the nine fixture entries, in fixture order; 4979 is the
    // one left out of both.
    QCOMPARE(codesOf(datums), (QStringList{"4618", "4674", "4291"}));
    QCOMPARE(codesOf(projections), (QStringList{"29193", "31983", "5880", "2000", "3000"}));
    QCOMPARE(datums.columnCount(), 2);
    QCOMPARE(projections.columnCount(), 3);
    // The user role gives the text with its spaces removed, "UTM zone 23S" becoming "UTMzone23S",
    // while the default role keeps them. A code has no spaces and comes back as it is.
    QCOMPARE(projections.data(projections.index(0, 1), Qt::UserRole).toString(), QStringLiteral("UTMzone23S"));
    QCOMPARE(projections.data(projections.index(0, 0), Qt::UserRole).toString(), QStringLiteral("29193"));
    QVERIFY(!projections.data(projections.index(0, 1), Qt::ToolTipRole).isValid());
    QVERIFY(!projections.data(projections.index(99, 1)).isValid());
    QVERIFY(!projections.data(QModelIndex()).isValid());
    QCOMPARE(datums.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Código EPSG"));
    QCOMPARE(datums.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Datum"));
    QCOMPARE(projections.headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Projeção"));
    QCOMPARE(projections.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Datum"));
    // Section 3 is one past the last of the three columns. It must give an invalid value, as must
    // a vertical header or a role without header text.
    QVERIFY(!projections.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!projections.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!projections.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(projections.flags(projections.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(projections.flags(QModelIndex()), Qt::NoItemFlags);
    // The table is flat: a valid cell used as parent has no rows. Returning the full count here
    // would make views treat each cell as a branch.
    QCOMPARE(projections.rowCount(projections.index(0, 0)), 0);
}

void TstEpsgTables::datumFilter_data()
{
    QTest::addColumn<QString>("epsg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("none") << "" << "" << QStringList{"4618", "4674", "4291"};
    QTest::newRow("code start") << "46" << "" << QStringList{"4618", "4674"};
    QTest::newRow("code with spaces") << " 46 " << "" << QStringList{"4618", "4674"};
    // 4291 contains "29" but does not start with it, so nothing passes: the code filter compares
    // from the first character.
    QTest::newRow("code inside is not a start") << "29" << "" << QStringList();
    QTest::newRow("name any case") << "" << "sad" << QStringList{"4618", "4291"};
    QTest::newRow("name without spaces") << "" << "sirgas2000" << QStringList{"4674"};
    // The filters combine with "and": "sad" alone keeps 4618 and 4291, and "42" then leaves 4291.
    QTest::newRow("both") << "42" << "sad" << QStringList{"4291"};
}

void TstEpsgTables::datumFilter()
{
    QFETCH(QString, epsg);
    QFETCH(QString, name);
    QFETCH(QStringList, codes);
    DatumModel model(fixture());
    DatumProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&model);
    proxy.setEpsgFilter(epsg);
    proxy.setNameFilter(name);
    QCOMPARE(codesOf(proxy), codes);
}

void TstEpsgTables::projectionFilter_data()
{
    QTest::addColumn<QString>("epsg");
    QTest::addColumn<QString>("projection");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("none") << "" << "" << "" << QStringList{"29193", "31983", "5880", "2000", "3000"};
    QTest::newRow("291 starts 29193 only") << "291" << "" << "" << QStringList{"29193"};
    QTest::newRow("projection with spaces") << "" << "zone 23" << "" << QStringList{"29193", "31983"};
    QTest::newRow("projection any case") << "" << "utm" << "" << QStringList{"29193", "31983"};
    QTest::newRow("datum") << "" << "" << "SIRGAS" << QStringList{"31983", "5880"};
    // Each filter removes something: "3" leaves 31983 and 3000, "utm" drops 3000, and "sirgas"
    // agrees with 31983.
    QTest::newRow("all three") << "3" << "utm" << "sirgas" << QStringList{"31983"};
    QTest::newRow("code is case-sensitive text") << "x" << "" << "" << QStringList();
}

void TstEpsgTables::projectionFilter()
{
    QFETCH(QString, epsg);
    QFETCH(QString, projection);
    QFETCH(QString, datum);
    QFETCH(QStringList, codes);
    ProjectionModel model(fixture());
    ProjectionProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The source is set before the filters, so each setter must refilter rows that are already
    // there. The proxy is declared after the model and is therefore destroyed first.
    proxy.setSourceModel(&model);
    proxy.setEpsgFilter(epsg);
    proxy.setProjectionFilter(projection);
    proxy.setDatumFilter(datum);
    QCOMPARE(codesOf(proxy), codes);
}

// The models and proxies need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TstEpsgTables)
#include "tst_epsgTables.moc"
