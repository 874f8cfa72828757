/*
 * Pins down the SQLite schema that PdmDbSQLite::createDatabase writes: tables, columns, indexes
 * and triggers, and how the file reacts to deletes, duplicate names and values of different types.
 * Each test row gets a new database file, and the SQL runs straight on the connection of
 * PdmDbSQLite, past the object model. The delete tests fill the file with one fixture and compare
 * the set of row keys before and after a statement. Fixture, expected key lists and test rows are
 * tied together by literal ids, so a changed id or row has to be followed through all of them.
 */
#include "pdmDataManager.h"
#include "pdmdbSQLite.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <algorithm>

namespace {

// The twelve tables that share one layout: owner id, name and a value without a declared type.
// columns_data() and valueStorage() both loop over this list, so a table added here is covered by
// both, and the statement count checked in valueStorage() has to grow with it.
const QStringList &freeAttributeTables()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QStringList tables = {
        QStringLiteral("SemanticObjectAttribute"),   QStringLiteral("OriginObjectAttribute"),
        QStringLiteral("AttributeObjectAttribute"),  QStringLiteral("AttributeGroupObjectAttribute"),
        QStringLiteral("CurveObjectAttribute"),      QStringLiteral("IndexObjectAttribute"),
        QStringLiteral("DataObjectAttribute"),       QStringLiteral("CurveGroupObjectAttribute"),
        QStringLiteral("ZoneObjectAttribute"),       QStringLiteral("WellObjectAttribute"),
        QStringLiteral("SectionObjectAttribute"),    QStringLiteral("ProjectObjectAttribute")};
    return tables;
}

// One small project with something in every table. Ids are unique across tables, as the
// program's id generator makes them.
const char *const populateStatements[] = {
    "INSERT INTO Origin VALUES (20, 0, 'ana', '2024-01-02T03:04:05', 0, NULL)",
    "INSERT INTO Origin VALUES (21, 1, 'ana', '2024-01-02T03:04:05', 0, 20)",
    "INSERT INTO Origin VALUES (22, 1, 'ana', '2024-01-02T03:04:05', 1, NULL)",
    "INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
    "associationType, referenceCount) VALUES (10, 'gr', 'Gamma ray', 0, 0, 0, 1, 0)",
    "INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
    "associationType, referenceCount, idSemanticFather) VALUES (11, 'grc', 'GR corr', 0, 0, "
    "1, 1, 0, 10)",
    "INSERT INTO SemanticMnem VALUES (10, 'GR')",
    "INSERT INTO SemanticMnem VALUES (11, 'GRC')",
    "INSERT INTO AttributeGroup VALUES (30, 'project', NULL, NULL)",
    "INSERT INTO AttributeGroup VALUES (110, 'global', NULL, NULL)",
    "INSERT INTO AttributeGroup VALUES (210, 'global', NULL, NULL)",
    "INSERT INTO AttributeGroup VALUES (310, 'global', NULL, NULL)",
    "INSERT INTO AttributeGroup VALUES (510, 'section', NULL, NULL)",
    "INSERT INTO Well VALUES (100, 'W-1', 1.5, 2.5, 0, NULL, 21, 110)",
    "INSERT INTO Well VALUES (200, 'W-2', 3.5, 4.5, 0, NULL, NULL, 210)",
    "INSERT INTO Well VALUES (300, 'W-3', 5.5, 6.5, 1, NULL, NULL, 310)",
    "INSERT INTO AttributeGroup VALUES (120, 'zoneParams', NULL, 100)",
    "INSERT INTO Attribute (id, name, value, idAttributeGroup, idSemantic) "
    "VALUES (31, 'datum', 12.5, 30, 10)",
    "INSERT INTO Attribute (id, name, value, idAttributeGroup) VALUES (121, 'porosity', 0.2, 120)",
    "INSERT INTO Project VALUES (1, 'Campo', NULL, 20, 30)",
    "INSERT INTO Project VALUES (2, 'Outro', NULL, NULL, NULL)",
    "INSERT INTO ProjectWell VALUES (1, 100)",
    "INSERT INTO ProjectWell VALUES (1, 200)",
    "INSERT INTO ProjectWell VALUES (2, 200)",
    "INSERT INTO ProjectWell VALUES (2, 300)",
    "INSERT INTO Section VALUES (500, 'S-1', NULL, NULL, 510, 1)",
    "INSERT INTO SectionVertex VALUES (500, 0, 1.5, 2.5, 'a', NULL, 100)",
    "INSERT INTO SectionVertex VALUES (500, 1, 3.5, 4.5, 'b', NULL, 200)",
    "INSERT INTO SectionVertex VALUES (500, 2, 7.0, 8.0, NULL, 'EPSG:4326', NULL)",
    "INSERT INTO Zone VALUES (130, 'Top', 1000.0, 1100.0, 'm', 120, NULL, 100)",
    "INSERT INTO IndexBase VALUES (150, 'DEPT', NULL, 0, 1000.0, 1100.0, 3, NULL, 11)",
    "INSERT INTO IndexBase VALUES (230, 'SEQ', NULL, 1, NULL, NULL, 0, NULL, NULL)",
    "INSERT INTO IndexBase VALUES (410, 'INT', NULL, 2, 0.0, 10.0, 2, NULL, NULL)",
    "INSERT INTO CurveGroup VALUES (140, 'Run1', 150, 120, NULL, 100, NULL)",
    "INSERT INTO CurveGroup VALUES (220, 'Run1', 230, NULL, NULL, 200, NULL)",
    "INSERT INTO CurveGroup VALUES (400, 'Grid', 410, NULL, NULL, NULL, 1)",
    "INSERT INTO Curve VALUES (160, 'GR', NULL, 0, NULL, 11, 140)",
    "INSERT INTO Curve VALUES (170, 'T2DIST', NULL, 3, NULL, NULL, 140)",
    "INSERT INTO Curve VALUES (175, 'LITO', NULL, 1, NULL, NULL, 140)",
    "INSERT INTO Curve VALUES (178, 'CALC', NULL, 2, NULL, NULL, 140)",
    "INSERT INTO CurveIndexData VALUES (151, NULL, 150, 140)",
    "INSERT INTO CurveIndexData VALUES (161, 160, NULL, 140)",
    "INSERT INTO CurveIndexData VALUES (171, 170, NULL, 140)",
    "INSERT INTO CurveIndexData VALUES (176, 175, NULL, 140)",
    "INSERT INTO CurveIndexData VALUES (411, NULL, 410, 400)",
    "INSERT INTO CurveIndexData VALUES (412, NULL, 410, 400)",
    "INSERT INTO NumericIndex VALUES (150, 151, 0.5, 'm')",
    "INSERT INTO IntervalIndex VALUES (410, 411, 412, 'm')",
    "INSERT INTO NumericCurve VALUES (160, 161, -99999.0, 'gAPI')",
    "INSERT INTO TextCurve VALUES (175, 176, '')",
    "INSERT INTO ScriptedCurve VALUES (178, -99999.0, 'm', 'return 1')",
    "INSERT INTO MultipleCurve VALUES (171, 170, -99999.0, 'ms', 'time')",
    "INSERT INTO InvalidCurveData VALUES (161, 5)",
    "INSERT INTO ObjectAttributeGroup VALUES (600, 100, 'grp', 'WellObjectAttribute')",
    "INSERT INTO ObjectAttributeGroup VALUES (610, 1, 'pg', 'ProjectObjectAttribute')",
    "INSERT INTO ObjectAttributeGroup VALUES (620, 130, 'zg', 'ZoneObjectAttribute')",
    "INSERT INTO ObjectAttributeGroup VALUES (630, 10, 'sg', 'SemanticObjectAttribute')",
    "INSERT INTO SemanticObjectAttribute VALUES (10, 's1', 1)",
    "INSERT INTO SemanticObjectAttribute VALUES (630, 'sg1', 1)",
    "INSERT INTO OriginObjectAttribute VALUES (22, 'o2', 'x')",
    "INSERT INTO AttributeObjectAttribute VALUES (121, 'a', 'x')",
    "INSERT INTO AttributeGroupObjectAttribute VALUES (120, 'ag', 'x')",
    "INSERT INTO CurveObjectAttribute VALUES (160, 'c', 'x')",
    "INSERT INTO IndexObjectAttribute VALUES (150, 'i', 'x')",
    "INSERT INTO DataObjectAttribute VALUES (161, 'q', 'x')",
    "INSERT INTO CurveGroupObjectAttribute VALUES (140, 'g', 'x')",
    "INSERT INTO ZoneObjectAttribute VALUES (130, 'z', 'x')",
    "INSERT INTO ZoneObjectAttribute VALUES (620, 'zz', 'x')",
    "INSERT INTO WellObjectAttribute VALUES (100, 'w', 'x')",
    "INSERT INTO WellObjectAttribute VALUES (600, 'x', 'x')",
    "INSERT INTO WellObjectAttribute VALUES (200, 'w2', 'x')",
    "INSERT INTO SectionObjectAttribute VALUES (500, 's', 'x')",
    "INSERT INTO ProjectObjectAttribute VALUES (1, 'p', 'x')",
    "INSERT INTO ProjectObjectAttribute VALUES (610, 'y', 'x')",
    "INSERT INTO TagIdSeries VALUES ('Curve', 3)",
};

// What goes with each object of the fixture.
const QStringList groupOf140 = {
    "CurveGroup:140", "IndexBase:150", "NumericIndex:150", "CurveIndexData:151",
    "Curve:160", "Curve:170", "Curve:175", "Curve:178", "NumericCurve:160",
    "CurveIndexData:161", "InvalidCurveData:161/5", "DataObjectAttribute:161/q",
    "MultipleCurve:171", "CurveIndexData:171", "TextCurve:175", "CurveIndexData:176",
    "ScriptedCurve:178", "CurveObjectAttribute:160/c", "IndexObjectAttribute:150/i",
    "CurveGroupObjectAttribute:140/g"};
// Free attributes hang on a zone in two ways: directly under its id (130/z), or under the id of an
// attribute group that names the zone as its object (620/zz). Both must go. AttributeGroup 120,
// which the zone refers to, is absent because it belongs to well 100 and outlives the zone.
const QStringList zone130 = {"Zone:130", "ZoneObjectAttribute:130/z", "ObjectAttributeGroup:620",
                             "ZoneObjectAttribute:620/zz"};
// The last two rows are free attributes of the group and of its attribute 121. Their tables hold
// no foreign key to the owner, so a cascade alone would leave them behind.
const QStringList attributeGroup120 = {"AttributeGroup:120", "Attribute:121",
                                       "AttributeGroupObjectAttribute:120/ag",
                                       "AttributeObjectAttribute:121/a"};
// AttributeGroup 110 is the well's global group. The reference runs from the well to the group, so
// no cascade removes it, yet it must go with the well. The section loses only its vertex 500/0 and
// stays. Origin 21 is not listed, because deleting an object leaves its origin in place.
const QStringList well100 = QStringList{"Well:100", "AttributeGroup:110", "ProjectWell:1/100",
                                        "SectionVertex:500/0", "WellObjectAttribute:100/w",
                                        "ObjectAttributeGroup:600", "WellObjectAttribute:600/x"}
                            + attributeGroup120 + zone130 + groupOf140;
// An interval index owns two data rows, 411 for the begin and 412 for the end of the intervals,
// and both go with the group.
const QStringList group400 = {"CurveGroup:400", "IndexBase:410", "IntervalIndex:410",
                              "CurveIndexData:411", "CurveIndexData:412"};
// The vertices point at wells 100 and 200, which are not listed: a section goes without taking its
// wells along.
const QStringList section500 = {"Section:500", "AttributeGroup:510", "SectionVertex:500/0",
                                "SectionVertex:500/1", "SectionVertex:500/2",
                                "SectionObjectAttribute:500/s"};
// Well 100 belongs to project 1 alone and goes with it. Well 200 is also in project 2, so only its
// link 1/200 goes. SectionVertex 500/0 appears twice, through the well and through the section,
// which does no harm because the lists are subtracted from a set.
const QStringList project1 = QStringList{"Project:1", "AttributeGroup:30", "Attribute:31",
                                         "ProjectWell:1/200", "ProjectObjectAttribute:1/p",
                                         "ObjectAttributeGroup:610", "ProjectObjectAttribute:610/y"}
                             + well100 + group400 + section500;

// Works on a copy, so it also takes constants and braced lists, and the comparisons do not depend
// on the order in which SQLite returns rows.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a row that deletes half the fixture
// cannot disturb the next one.
class tst_PdmDbSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFile();
    void indexes();
    void triggers();
    void columns_data();
    void columns();
    void deferredGroupReference();
    void deletes_data();
    void deletes();
    void uniqueRefusals_data();
    void uniqueRefusals();
    void valueStorage_data();
    void valueStorage();

private:
    QStringList rows(const QString &sql);
    bool exec(const QString &sql, QString *error = nullptr);
    void populate();
    QSet<QString> snapshot();

    // Plain pointers, because cleanup() has to destroy the three in a fixed order.
    QTemporaryDir *m_dir = nullptr;
    PdmDataManager *m_manager = nullptr;
    PdmDbSQLite *m_db = nullptr;
    // A copy of the handle that the database object holds on the same connection. It counts as a
    // user of that connection until it is reset.
    QSqlDatabase m_connection;
};

void tst_PdmDbSchema::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_manager = new PdmDataManager;
    m_db = new PdmDbSQLite(m_dir->filePath(QStringLiteral("project.zdb")), m_manager);
    // The keys are inserted out of alphabetical order on purpose of the check in newFile(), which
    // expects them back sorted by key.
    m_db->versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
    m_db->versionMap().insert(QStringLiteral("MODEL_FAMILY"), QStringLiteral("Zorna"));
    m_db->versionMap().insert(QStringLiteral("CREATION_USER"), QStringLiteral("ana"));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    QVERIFY(error.isEmpty());
    // The tests use the program's own connection and do not open a second one, because SQLite
    // keeps the foreign key switch per connection. A connection opened here would have its own
    // setting, and the cascades seen would not be those of the program.
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
}

void tst_PdmDbSchema::cleanup()
{
    // Every handle on the connection goes before the database removes it.
    m_connection = QSqlDatabase();
    // The database goes before the manager whose pointer it was given, and the directory goes last
    // because the database file lies in it.
    delete m_db;
    m_db = nullptr;
    delete m_manager;
    m_manager = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Returns each row as its fields joined by "|", with NULL read as an empty field. A failing
// statement gives one row starting with "error: ", so a test that expects an empty list fails on
// it and shows the SQLite message.
QStringList tst_PdmDbSchema::rows(const QString &sql)
{
    QStringList result;
    QSqlQuery query(m_connection);
    if (!query.exec(sql)) {
        result << QStringLiteral("error: ") + query.lastError().text();
        return result;
    }
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}

// On success the error text is emptied, so a string used for several statements never carries an
// older message.
bool tst_PdmDbSchema::exec(const QString &sql, QString *error)
{
    QSqlQuery query(m_connection);
    const bool ok = query.exec(sql);
    if (error)
        *error = ok ? QString() : query.lastError().text();
    return ok;
}

// The statements run in array order, and that order matters: apart from the deferred link of data
// rows to their group, a referenced row has to exist first. AttributeGroup 110 comes before Well
// 100, which points at it, while AttributeGroup 120 comes after, because it points at the well.
void tst_PdmDbSchema::populate()
{
    // One transaction: a commit per row would make the fixture the slowest part of the test.
    QVERIFY(m_connection.transaction());
    for (const char *statement : populateStatements) {
        QString error;
        if (!exec(QString::fromLatin1(statement), &error)) {
            // QFAIL returns at once, so the open transaction has to be rolled back before it.
            m_connection.rollback();
            QFAIL(qPrintable(QString::fromLatin1(statement) + QStringLiteral(": ") + error));
        }
    }
    QVERIFY(m_connection.commit());
}

// Every row of every table as "Table:key", the key being the primary key columns (or all
// columns of a table without a key) joined by "/".
QSet<QString> tst_PdmDbSchema::snapshot()
{
    QSet<QString> result;
    for (const QString &table : rows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        QStringList keyColumns, allColumns;
        QList<int> keyOrder;
        // The fields of table_info are position, name, type, not-null flag, default and key
        // position. Field 1 is therefore the name, and field 5 is 0 for a column outside the
        // primary key, or its place in the key counted from 1.
        for (const QString &column : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            const QStringList fields = column.split(QLatin1Char('|'));
            allColumns << fields.at(1);
            if (fields.at(5).toInt() > 0) {
                keyColumns << fields.at(1);
                keyOrder << fields.at(5).toInt();
            }
        }
        // Without a primary key all columns identify the row: InvalidCurveData gives
        // "InvalidCurveData:161/5", from idData and line.
        QStringList key = allColumns;
        if (!keyColumns.isEmpty()) {
            key.clear();
            // Orders the key by the position declared in it and not by the column order of the
            // table. ProjectWell has idProject at 1 and idWell at 2, so the link of project 1 to
            // well 100 becomes "ProjectWell:1/100".
            for (int part = 1; part <= keyColumns.size(); ++part)
                key << keyColumns.at(keyOrder.indexOf(part));
        }
        for (const QString &row : rows(QStringLiteral("SELECT %1 FROM %2").arg(key.join(','), table)))
            result.insert(table + QLatin1Char(':') + QString(row).replace(QLatin1Char('|'), QLatin1Char('/')));
    }
    return result;
}

// Looks at the file as createDatabase() leaves it, before any project has been saved into it.
void tst_PdmDbSchema::newFile()
{
    QCOMPARE(rows(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    // This check returns one row per broken reference, so an empty list is the good result.
    QCOMPARE(rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    // SQLite leaves foreign keys off unless a connection or the build turns them on. Without them
    // the cascades would not run and no reference would be refused.
    QCOMPARE(rows(QStringLiteral("PRAGMA foreign_keys")), QStringList{"1"});

    // The tables in the order the script creates them, which is the order the program
    // knows them by; no group data table.
    const QStringList tables =
        rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    // The total is 23 tables of the model, the 12 free attribute tables, TagIdSeries and Version;
    // columns_data() has one row for each. Listing by rowid gives the order of creation here,
    // since the new file has had no table dropped.
    QCOMPARE(tables.size(), 37);
    QCOMPARE(tables, PdmDbSQLite::schemaTableNames());
    QVERIFY(std::none_of(tables.cbegin(), tables.cend(), [](const QString &name) {
        return name.startsWith(QLatin1String("GroupData"), Qt::CaseInsensitive);
    }));

    // The schema version first, then the map in key order; every other table is empty.
    QCOMPARE(rows(QStringLiteral("SELECT name, value FROM Version ORDER BY rowid")),
             (QStringList{"SCHEMA_VERSION|1.05", "CREATION_USER|ana", "MODEL_FAMILY|Zorna",
                          "MODEL_VERSION|1.28"}));
    for (const QString &table : tables) {
        if (table != QLatin1String("Version"))
            QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringList{"0"});
    }
}

// Rebuilds each index as text, such as "Curve_Index01 Curve(idCurveGroup,name) unique", so one
// comparison covers name, table, columns and uniqueness.
void tst_PdmDbSchema::indexes()
{
    QStringList found;
    // Indexes that SQLite makes by itself for a primary key have no SQL text, and the condition
    // leaves them out.
    for (const QString &row : rows(QStringLiteral(
             "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"))) {
        const QStringList fields = row.split(QLatin1Char('|'));
        // The order of the columns is part of the check: an index on (idCurveGroup,name) also
        // serves a search by group alone, while one on (name,idCurveGroup) would not.
        const QStringList columns = rows(QStringLiteral("SELECT name FROM pragma_index_info('%1') "
                                                        "ORDER BY seqno").arg(fields.at(0)));
        // The column name is quoted because UNIQUE is an SQL keyword.
        const QStringList unique = rows(QStringLiteral("SELECT \"unique\" FROM "
                                                       "pragma_index_list('%1') WHERE name = '%2'")
                                            .arg(fields.at(1), fields.at(0)));
        found << QStringLiteral("%1 %2(%3)%4")
                     .arg(fields.at(0), fields.at(1), columns.join(','),
                          unique == QStringList{"1"} ? QStringLiteral(" unique") : QString());
    }
    // CurveGroup needs two unique indexes because a group belongs to a well or to a project and
    // the other id is NULL. SQLite treats NULLs in a unique index as different from each other, so
    // the index on idWell does not stop two project groups of one name; the index on idProject
    // does.
    QCOMPARE(sorted(found),
             sorted({"Semantic_Index01 Semantic(tag) unique",
                     "Attribute_Index01 Attribute(idAttributeGroup,name) unique",
                     "Curve_Index01 Curve(idCurveGroup,name) unique",
                     "CurveGroup_Index01 CurveGroup(idWell,name) unique",
                     "CurveGroup_Index02 CurveGroup(idProject,name) unique",
                     "Zone_Index01 Zone(idWell,name) unique", "Well_Index01 Well(name) unique",
                     "Section_Index01 Section(name) unique",
                     "ObjectAttributeGroup_Index01 ObjectAttributeGroup(idObject,name) unique",
                     "MultipleCurve_Index01 MultipleCurve(idCurve)",
                     "InvalidCurveData_Index01 InvalidCurveData(idData)",
                     "CurveIndexData_Index02 CurveIndexData(idCurveGroup)"}));
}

// Checks only that each trigger exists on its table and fires after a delete; the effect of the
// triggers shows in deletes().
void tst_PdmDbSchema::triggers()
{
    QStringList found;
    for (const QString &row : rows(QStringLiteral(
             "SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'trigger'"))) {
        // The SQL text is the last column, so a "|" inside a trigger body only adds fields at the
        // end, and the heading searched below stays in field 2.
        const QStringList fields = row.split(QLatin1Char('|'));
        // Line breaks and runs of blanks become single blanks, so the search does not depend on
        // how the script is laid out. The blank added after the table name keeps "Curve" from
        // matching "CurveGroup".
        const QString sql = fields.at(2).simplified();
        found << fields.at(0) + QLatin1Char(' ') + fields.at(1)
                     + (sql.contains(QStringLiteral(" AFTER DELETE ON ") + fields.at(1) + QLatin1Char(' '))
                            ? QStringLiteral(" after delete")
                            : QStringLiteral(" other"));
    }
    // Triggers do the work that foreign keys cannot, such as removing free attributes from tables
    // without a reference to their owner. Origin and CurveIndexData have no trigger here: their
    // free attribute tables do hold a cascading reference.
    QCOMPARE(sorted(found),
             sorted({"OnSemanticDelete Semantic after delete",
                     "OnAttributeDelete Attribute after delete",
                     "OnAttributeGroupDelete AttributeGroup after delete",
                     "OnIndexBaseDelete IndexBase after delete", "OnCurveDelete Curve after delete",
                     "OnCurveGroupDelete CurveGroup after delete", "OnZoneDelete Zone after delete",
                     "OnWellDelete Well after delete", "OnSectionDelete Section after delete",
                     "OnProjectDelete Project after delete",
                     "OnObjectAttributeGroupDelete ObjectAttributeGroup after delete"}));
}

// Columns as "name type PKn NN" in table order, and references as "column>Table.column action".
void tst_PdmDbSchema::columns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("references");

    // The link to the father is set to NULL on delete, so removing a semantic keeps its children.
    QTest::newRow("Semantic") << "Semantic"
        << "id integer PK1 NN, tag text NN, name text NN, dataType integer NN, description text, "
           "unitCategory text, defaultUnit text, systemUseOnly integer NN, createdByUser integer NN, "
           "associationType integer NN, referenceCount integer NN, idSemanticFather integer, "
           "unitAdjScript text"
        << "idSemanticFather>Semantic.id SET NULL";
    // There is no primary key, so snapshot() names these rows by both columns, as in
    // "SemanticMnem:10/GR".
    QTest::newRow("SemanticMnem") << "SemanticMnem" << "idSemantic integer NN, mnem text NN"
                                  << "idSemantic>Semantic.id CASCADE";
    // Unlike the father of a semantic, the father of an origin uses NO ACTION: an origin cannot be
    // deleted while another one names it as its father.
    QTest::newRow("Origin") << "Origin"
        << "id integer PK1 NN, srcType integer NN, creationUser text NN, creationDate datetime NN, "
           "modified integer NN, idOriginFather integer"
        << "idOriginFather>Origin.id NO ACTION";
    // The column "value" stands without a type. That is deliberate to the schema: a declared
    // numeric type would let SQLite turn stored text into numbers, and valueStorage() checks that
    // this does not happen.
    QTest::newRow("Attribute") << "Attribute"
        << "id integer PK1 NN, name text NN, value, unit text, description text, idOrigin integer, "
           "idAttributeGroup integer NN, idSemantic integer"
        << "idAttributeGroup>AttributeGroup.id CASCADE, idOrigin>Origin.id NO ACTION, "
           "idSemantic>Semantic.id SET NULL";
    // This table and Well refer to each other. A group with idWell goes with its well, whereas the
    // well's own idGlobalAttributeGroup keeps that group from being deleted while the well exists.
    QTest::newRow("AttributeGroup") << "AttributeGroup"
        << "id integer PK1 NN, name text, idOrigin integer, idWell integer"
        << "idOrigin>Origin.id NO ACTION, idWell>Well.id CASCADE";
    QTest::newRow("IndexBase") << "IndexBase"
        << "id integer PK1 NN, name text NN, description text, type integer NN, firstValue numeric, "
           "lastValue numeric, numValues integer NN, idOrigin integer, idSemantic integer"
        << "idOrigin>Origin.id NO ACTION, idSemantic>Semantic.id SET NULL";
    QTest::newRow("NumericIndex") << "NumericIndex"
        << "idIndex integer PK1 NN, idData integer NN, spacing numeric, unit text"
        << "idData>CurveIndexData.idData NO ACTION, idIndex>IndexBase.id CASCADE";
    QTest::newRow("IntervalIndex") << "IntervalIndex"
        << "idIndex integer PK1 NN, idDataBegin integer NN, idDataEnd integer NN, unit text"
        << "idDataBegin>CurveIndexData.idData NO ACTION, idDataEnd>CurveIndexData.idData NO ACTION, "
           "idIndex>IndexBase.id CASCADE";
    QTest::newRow("Curve") << "Curve"
        << "id integer PK1 NN, name text NN, description text, type integer, idOrigin integer, "
           "idSemantic integer, idCurveGroup integer NN"
        << "idCurveGroup>CurveGroup.id CASCADE, idOrigin>Origin.id NO ACTION, "
           "idSemantic>Semantic.id SET NULL";
    // Deleting a curve cascades both to this row and to its CurveIndexData row, while idData here
    // is a NO ACTION reference to the latter. It works in either order because SQLite checks NO
    // ACTION at the end of the statement; RESTRICT would be checked as soon as the data row goes.
    QTest::newRow("NumericCurve") << "NumericCurve"
        << "idCurve integer PK1 NN, idData integer NN, naValue numeric, unit text"
        << "idCurve>Curve.id CASCADE, idData>CurveIndexData.idData NO ACTION";
    QTest::newRow("TextCurve") << "TextCurve" << "idCurve integer PK1 NN, idData integer NN, naValue text"
        << "idCurve>Curve.id CASCADE, idData>CurveIndexData.idData NO ACTION";
    // There is no idData column, so a scripted curve has no data row of its own; curve 178 in the
    // fixture has none.
    QTest::newRow("ScriptedCurve") << "ScriptedCurve"
        << "idCurve integer PK1 NN, naValue numeric, unit text, script text"
        << "idCurve>Curve.id CASCADE";
    // The key is the data row and not the curve, so one curve can own several rows. That is why
    // the fixture's row is known as "MultipleCurve:171" although its curve is 170.
    QTest::newRow("MultipleCurve") << "MultipleCurve"
        << "idData integer PK1 NN, idCurve integer NN, naValue numeric, unit text, dimName text"
        << "idCurve>Curve.id CASCADE, idData>CurveIndexData.idData NO ACTION";
    QTest::newRow("InvalidCurveData") << "InvalidCurveData" << "idData integer NN, line integer NN"
        << "idData>CurveIndexData.idData CASCADE";
    QTest::newRow("CurveIndexData") << "CurveIndexData"
        << "idData integer PK1 NN, idCurve integer, idIndex integer, idCurveGroup integer NN"
        << "idCurve>Curve.id CASCADE, idCurveGroup>CurveGroup.id NO ACTION, "
           "idIndex>IndexBase.id CASCADE";
    // The group points at its index, so deleting the group does not cascade to the index. The
    // index can go only after the group has, since this reference refuses the delete while the
    // group is there.
    QTest::newRow("CurveGroup") << "CurveGroup"
        << "id integer PK1 NN, name text, idIndex integer NN, idAttributeGroup integer, "
           "idOrigin integer, idWell integer, idProject integer"
        << "idAttributeGroup>AttributeGroup.id SET NULL, idIndex>IndexBase.id NO ACTION, "
           "idOrigin>Origin.id NO ACTION, idProject>Project.id CASCADE, idWell>Well.id CASCADE";
    QTest::newRow("Zone") << "Zone"
        << "id integer PK1 NN, name text, firstLimit numeric, lastLimit numeric, unit text, "
           "idAttributeGroup integer, idOrigin integer, idWell integer"
        << "idAttributeGroup>AttributeGroup.id SET NULL, idOrigin>Origin.id NO ACTION, "
           "idWell>Well.id CASCADE";
    QTest::newRow("Well") << "Well"
        << "id integer PK1 NN, name text NN, x numeric, y numeric, pseudo integer, "
           "reclassification text, idOrigin integer, idGlobalAttributeGroup integer"
        << "idGlobalAttributeGroup>AttributeGroup.id NO ACTION, idOrigin>Origin.id NO ACTION";
    QTest::newRow("Section") << "Section"
        << "id integer PK1 NN, name text NN, description text, idOrigin integer, "
           "idAttributeGroup integer, idProject integer NN"
        << "idAttributeGroup>AttributeGroup.id NO ACTION, idOrigin>Origin.id NO ACTION, "
           "idProject>Project.id CASCADE";
    // A vertex goes with its well as well as with its section. Its idWell may be NULL, as in
    // vertex 500/2, which no well delete touches.
    QTest::newRow("SectionVertex") << "SectionVertex"
        << "idSection integer PK1 NN, vorder integer PK2 NN, x numeric NN, y numeric NN, name text, "
           "projection text, idWell integer"
        << "idSection>Section.id CASCADE, idWell>Well.id CASCADE";
    QTest::newRow("Project") << "Project"
        << "id integer PK1 NN, name text NN, description text, idOrigin integer, "
           "idAttributeGroup integer"
        << "idAttributeGroup>AttributeGroup.id NO ACTION, idOrigin>Origin.id NO ACTION";
    QTest::newRow("ProjectWell") << "ProjectWell" << "idProject integer PK1 NN, idWell integer PK2 NN"
        << "idProject>Project.id CASCADE, idWell>Well.id CASCADE";
    // No foreign key is possible for idObject, since it may be the id of a row in different
    // tables; tableName tells which attribute table belongs to the owner. In the fixture, row 600
    // has owner 100 and "WellObjectAttribute".
    QTest::newRow("ObjectAttributeGroup") << "ObjectAttributeGroup"
        << "idGroupObject integer PK1 NN, idObject integer NN, name text NN, tableName text NN"
        << "";
    for (const QString &table : freeAttributeTables()) {
        QString references;
        // Only these two tables check that the owner exists, and they lose their rows by cascade.
        // In the other ten, idObject may hold any number, including the id of an
        // ObjectAttributeGroup.
        if (table == QLatin1String("OriginObjectAttribute"))
            references = QStringLiteral("idObject>Origin.id CASCADE");
        else if (table == QLatin1String("DataObjectAttribute"))
            references = QStringLiteral("idObject>CurveIndexData.idData CASCADE");
        QTest::newRow(qPrintable(table)) << table
            << "idObject integer PK1 NN, name text PK2 NN, value" << references;
    }
    QTest::newRow("TagIdSeries") << "TagIdSeries" << "name text NN, value integer NN" << "";
    QTest::newRow("Version") << "Version" << "name text NN, value text" << "";
}

// Writes the columns and references that SQLite reports in the notation of the data rows and
// compares them as single strings, so an added, missing, moved or retyped column shows up.
void tst_PdmDbSchema::columns()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QFETCH(QString, references);

    QStringList found;
    for (const QString &row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        const QStringList f = row.split(QLatin1Char('|'));
        QString column = f.at(1);
        // A column without a type shows as its bare name, like "value". Types are put in lower
        // case, so their spelling in the script does not matter.
        if (!f.at(2).isEmpty())
            column += QLatin1Char(' ') + f.at(2).toLower();
        if (f.at(5).toInt() > 0)
            column += QStringLiteral(" PK") + f.at(5);
        if (f.at(3) == QLatin1String("1"))
            column += QStringLiteral(" NN");
        found << column;
    }
    QCOMPARE(found.join(QStringLiteral(", ")), columns);

    QStringList links;
    // The names "from", "table" and "to" are SQL keywords and have to be quoted.
    for (const QString &row : rows(QStringLiteral("SELECT \"from\", \"table\", \"to\", on_delete "
                                                  "FROM pragma_foreign_key_list('%1')").arg(table))) {
        const QStringList f = row.split(QLatin1Char('|'));
        links << QStringLiteral("%1>%2.%3 %4").arg(f.at(0), f.at(1), f.at(2), f.at(3));
    }
    // SQLite lists the references in an order of its own, so both sides are alphabetical. A new
    // reference in columns_data() has to be put in its sorted place.
    QCOMPARE(sorted(links).join(QStringLiteral(", ")), references);
}

// Data rows may be written before their curve group inside one transaction; a group that
// is still missing at the commit is refused.
void tst_PdmDbSchema::deferredGroupReference()
{
    // Stored outside the transactions below, because both the data rows and the group refer to
    // index 7, and those references are not the ones under test.
    QVERIFY(exec(QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues) "
                                "VALUES (7, 'DEPT', 0, 0)")));
    QVERIFY(m_connection.transaction());
    // Group 9 does not exist yet; the insert passes because its check waits for the commit, and
    // the next statement supplies the group.
    QVERIFY(exec(QStringLiteral("INSERT INTO CurveIndexData VALUES (8, NULL, 7, 9)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO CurveGroup (id, name, idIndex) VALUES (9, 'G', 7)")));
    QVERIFY(m_connection.commit());
    QCOMPARE(rows(QStringLiteral("SELECT idData FROM CurveIndexData")), QStringList{"8"});

    QVERIFY(m_connection.transaction());
    QVERIFY(exec(QStringLiteral("INSERT INTO CurveIndexData VALUES (10, NULL, 7, 11)")));
    // Group 11 is never written. SQLite leaves the transaction open when a deferred check fails at
    // the commit, so the rollback is needed to end it, and only data row 8 remains.
    QVERIFY(!m_connection.commit());
    QVERIFY(m_connection.rollback());
    QCOMPARE(rows(QStringLiteral("SELECT idData FROM CurveIndexData")), QStringList{"8"});

    // Outside a transaction the check comes at the end of the statement.
    QVERIFY(!exec(QStringLiteral("INSERT INTO CurveIndexData VALUES (12, NULL, 7, 13)")));
}

void tst_PdmDbSchema::deletes_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("refused");
    // Holds every row expected to disappear. The test also fails when a row outside this list
    // goes, so the list has to be complete.
    QTest::addColumn<QStringList>("gone");
    // "Table.column=id": a reference that must read NULL afterwards.
    QTest::addColumn<QStringList>("nulled");

    QTest::newRow("project") << "DELETE FROM Project WHERE id = 1" << false << project1
                             << QStringList();
    QTest::newRow("well") << "DELETE FROM Well WHERE id = 100" << false << well100 << QStringList();
    // Well 200 goes together with its links to both projects. Its curve group 220 uses a sequence
    // index without data rows, so the group and the index are all there is to remove. The section
    // keeps its other two vertices.
    QTest::newRow("well of two projects")
        << "DELETE FROM Well WHERE id = 200" << false
        << QStringList{"Well:200", "AttributeGroup:210", "ProjectWell:1/200", "ProjectWell:2/200",
                       "SectionVertex:500/1", "WellObjectAttribute:200/w2", "CurveGroup:220",
                       "IndexBase:230"}
        << QStringList();
    // The index goes with its group, along with the curves and the data rows of both.
    // AttributeGroup 120, used by this group, stays because the well owns it.
    QTest::newRow("curve group of a well") << "DELETE FROM CurveGroup WHERE id = 140" << false
                                           << groupOf140 << QStringList();
    QTest::newRow("curve group of the project") << "DELETE FROM CurveGroup WHERE id = 400" << false
                                                << group400 << QStringList();
    // Index 150 and its data row 151 are not listed: they belong to the group and serve its other
    // curves.
    QTest::newRow("numeric curve")
        << "DELETE FROM Curve WHERE id = 160" << false
        << QStringList{"Curve:160", "NumericCurve:160", "CurveIndexData:161",
                       "InvalidCurveData:161/5", "DataObjectAttribute:161/q",
                       "CurveObjectAttribute:160/c"}
        << QStringList();
    QTest::newRow("multiple curve")
        << "DELETE FROM Curve WHERE id = 170" << false
        << QStringList{"Curve:170", "MultipleCurve:171", "CurveIndexData:171"} << QStringList();
    QTest::newRow("section") << "DELETE FROM Section WHERE id = 500" << false << section500
                             << QStringList();
    QTest::newRow("zone") << "DELETE FROM Zone WHERE id = 130" << false << zone130 << QStringList();
    // The zone and the curve group that use the attribute group stay and only lose the reference
    // to it.
    QTest::newRow("attribute group")
        << "DELETE FROM AttributeGroup WHERE id = 120" << false << attributeGroup120
        << QStringList{"Zone.idAttributeGroup=130", "CurveGroup.idAttributeGroup=140"};
    QTest::newRow("attribute")
        << "DELETE FROM Attribute WHERE id = 121" << false
        << QStringList{"Attribute:121", "AttributeObjectAttribute:121/a"} << QStringList();
    QTest::newRow("object attribute group")
        << "DELETE FROM ObjectAttributeGroup WHERE idGroupObject = 600" << false
        << QStringList{"ObjectAttributeGroup:600", "WellObjectAttribute:600/x"} << QStringList();
    // Semantic 11 survives without a father, and attribute 31 survives without a semantic. The
    // free attributes go both from the semantic itself and from its attribute group 630.
    QTest::newRow("semantic")
        << "DELETE FROM Semantic WHERE id = 10" << false
        << QStringList{"Semantic:10", "SemanticMnem:10/GR", "SemanticObjectAttribute:10/s1",
                       "ObjectAttributeGroup:630", "SemanticObjectAttribute:630/sg1"}
        << QStringList{"Semantic.idSemanticFather=11", "Attribute.idSemantic=31"};
    QTest::newRow("child semantic")
        << "DELETE FROM Semantic WHERE id = 11" << false
        << QStringList{"Semantic:11", "SemanticMnem:11/GRC"}
        << QStringList{"Curve.idSemantic=160", "IndexBase.idSemantic=150"};
    // Origin 22 is in the fixture for this row: no other object refers to it, so the delete is
    // allowed and only its free attribute goes along.
    QTest::newRow("origin") << "DELETE FROM Origin WHERE id = 22" << false
                            << QStringList{"Origin:22", "OriginObjectAttribute:22/o2"}
                            << QStringList();

    // Plain references refuse the delete while the row is in use.
    QTest::newRow("origin in use") << "DELETE FROM Origin WHERE id = 21" << true << QStringList()
                                   << QStringList();
    // CurveGroup 140 still points at this index. The same index does go when the group is deleted,
    // because then the reference is gone by the end of the statement.
    QTest::newRow("index of a group") << "DELETE FROM IndexBase WHERE id = 150" << true
                                      << QStringList() << QStringList();
    QTest::newRow("group of the project") << "DELETE FROM AttributeGroup WHERE id = 30" << true
                                          << QStringList() << QStringList();
    QTest::newRow("global group of a well") << "DELETE FROM AttributeGroup WHERE id = 110" << true
                                            << QStringList() << QStringList();
    // NumericCurve 160 refers to data row 161, so the data can only go together with its curve.
    // The next row shows the same for MultipleCurve.
    QTest::newRow("data of a curve") << "DELETE FROM CurveIndexData WHERE idData = 161" << true
                                     << QStringList() << QStringList();
    QTest::newRow("data of a multiple curve") << "DELETE FROM CurveIndexData WHERE idData = 171"
                                              << true << QStringList() << QStringList();
}

// Fills the file, runs one DELETE and compares what is left with the fixture minus the listed
// rows. A refused delete must leave the rows exactly as they were.
void tst_PdmDbSchema::deletes()
{
    QFETCH(QString, statement);
    QFETCH(bool, refused);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, nulled);

    populate();
    const QSet<QString> before = snapshot();
    // Makes sure that the listed rows exist at the start; a misspelled key would otherwise go
    // unnoticed, since removing it from the expected set does nothing.
    for (const QString &row : gone)
        QVERIFY2(before.contains(row), qPrintable(row));
    // Splits "Zone.idAttributeGroup=130" into table "Zone", column "idAttributeGroup" and id
    // "130". The answer is a list with "1" for NULL and "0" for a set reference; a missing row
    // gives an empty list and fails both comparisons.
    const auto isNull = [this](const QString &reference) {
        const QString table = reference.section(QLatin1Char('.'), 0, 0);
        const QString column = reference.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0);
        const QString id = reference.section(QLatin1Char('='), 1);
        return rows(QStringLiteral("SELECT %1 IS NULL FROM %2 WHERE id = %3").arg(column, table, id));
    };
    // The reference must be set beforehand, or finding NULL afterwards would prove nothing.
    for (const QString &reference : nulled)
        QCOMPARE(isNull(reference), QStringList{"0"});

    QString error;
    const bool ok = exec(statement, &error);
    if (refused) {
        QVERIFY(!ok);
        // The message is checked so that a refusal for some other reason, such as a mistyped
        // statement, does not pass.
        QVERIFY2(error.contains(QLatin1String("FOREIGN KEY constraint failed")), qPrintable(error));
        // A refused statement is undone as a whole, including what its cascades and triggers had
        // already removed.
        QCOMPARE(snapshot(), before);
        return;
    }
    QVERIFY2(ok, qPrintable(error));

    QSet<QString> expected = before;
    for (const QString &row : gone)
        expected.remove(row);
    const QSet<QString> after = snapshot();
    // Equality works in both directions: it catches rows left behind as well as rows deleted by
    // mistake.
    QCOMPARE(sorted(QStringList(after.cbegin(), after.cend())),
             sorted(QStringList(expected.cbegin(), expected.cend())));
    // The snapshots hold keys only and cannot show a reference that became NULL, so these are read
    // one by one.
    for (const QString &reference : nulled)
        QCOMPARE(isNull(reference), QStringList{"1"});
    QCOMPARE(rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
}

// Each row pairs a statement that must fail with a close variant that must pass, which shows both
// that the rule exists and how far it reaches.
void tst_PdmDbSchema::uniqueRefusals_data()
{
    QTest::addColumn<QString>("duplicate");
    // The same name under another owner, or differing in case only, is accepted.
    QTest::addColumn<QString>("accepted");

    // Wells 100 and 200 already have a "Run1" each, and well 300 has no group. Both statements
    // borrow index 230, as nothing requires an index to belong to a single group.
    QTest::newRow("curve group per well")
        << "INSERT INTO CurveGroup (id, name, idIndex, idWell) VALUES (900, 'Run1', 230, 100)"
        << "INSERT INTO CurveGroup (id, name, idIndex, idWell) VALUES (901, 'Run1', 230, 300)";
    QTest::newRow("curve group per project")
        << "INSERT INTO CurveGroup (id, name, idIndex, idProject) VALUES (902, 'Grid', 230, 1)"
        << "INSERT INTO CurveGroup (id, name, idIndex, idProject) VALUES (903, 'Grid', 230, 2)";
    QTest::newRow("curve per group")
        << "INSERT INTO Curve (id, name, idCurveGroup) VALUES (904, 'GR', 140)"
        << "INSERT INTO Curve (id, name, idCurveGroup) VALUES (905, 'GR', 220)";
    // Well names are unique in the whole file, but the comparison is case-sensitive, so "w-1" is
    // accepted next to "W-1".
    QTest::newRow("well name") << "INSERT INTO Well (id, name) VALUES (906, 'W-1')"
                               << "INSERT INTO Well (id, name) VALUES (907, 'w-1')";
    // The duplicate is refused although it belongs to project 2 and "S-1" to project 1: section
    // names are unique across projects, unlike those of curve groups.
    QTest::newRow("section name")
        << "INSERT INTO Section (id, name, idProject) VALUES (908, 'S-1', 2)"
        << "INSERT INTO Section (id, name, idProject) VALUES (909, 's-1', 1)";
    QTest::newRow("attribute per group")
        << "INSERT INTO Attribute (id, name, idAttributeGroup) VALUES (910, 'porosity', 120)"
        << "INSERT INTO Attribute (id, name, idAttributeGroup) VALUES (911, 'porosity', 30)";
    QTest::newRow("zone per well") << "INSERT INTO Zone (id, name, idWell) VALUES (912, 'Top', 100)"
                                   << "INSERT INTO Zone (id, name, idWell) VALUES (913, 'Top', 200)";
    QTest::newRow("object attribute group per object")
        << "INSERT INTO ObjectAttributeGroup VALUES (914, 100, 'grp', 'WellObjectAttribute')"
        << "INSERT INTO ObjectAttributeGroup VALUES (915, 200, 'grp', 'WellObjectAttribute')";
    // The tag is what has to be unique; both statements give the same name "x".
    QTest::newRow("semantic tag")
        << "INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
           "associationType, referenceCount) VALUES (916, 'gr', 'x', 0, 0, 1, 1, 0)"
        << "INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
           "associationType, referenceCount) VALUES (917, 'GR', 'x', 0, 0, 1, 1, 0)";
    // Here the refusal comes from the primary key (idObject, name) and not from a separate index;
    // SQLite reports both with the same words.
    QTest::newRow("free attribute per object")
        << "INSERT INTO WellObjectAttribute VALUES (100, 'w', 'y')"
        << "INSERT INTO WellObjectAttribute VALUES (100, 'W', 'y')";
}

void tst_PdmDbSchema::uniqueRefusals()
{
    QFETCH(QString, duplicate);
    QFETCH(QString, accepted);

    populate();
    QString error;
    // The ids from 900 on are unused in the fixture, so a clash of ids cannot be what refuses a
    // statement.
    QVERIFY(!exec(duplicate, &error));
    QVERIFY2(error.contains(QLatin1String("UNIQUE constraint failed")), qPrintable(error));
    QVERIFY2(exec(accepted, &error), qPrintable(error));
}

// Attribute values keep the storage class they were bound with.
void tst_PdmDbSchema::valueStorage_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("storageClass");
    QTest::addColumn<QString>("text");

    // The text rows are values that a numeric column would change: "007" would become 7, "12.50"
    // would become 12.5 and "1e3" would become 1000.
    QTest::newRow("leading zeros") << QVariant(QStringLiteral("007")) << "text" << "007";
    QTest::newRow("trailing zero") << QVariant(QStringLiteral("12.50")) << "text" << "12.50";
    QTest::newRow("exponent text") << QVariant(QStringLiteral("1e3")) << "text" << "1e3";
    QTest::newRow("blank text") << QVariant(QStringLiteral(" 5 ")) << "text" << " 5 ";
    QTest::newRow("double") << QVariant(2.5) << "real" << "2.5";
    QTest::newRow("integer") << QVariant(qlonglong(7)) << "integer" << "7";
    // A null is stored as NULL, which rows and comparisons see as an empty text; the storage class
    // tells it from an empty string.
    QTest::newRow("null") << QVariant() << "null" << "";
}

// Writes the value to Attribute and to the twelve free attribute tables and reads it back with the
// storage class that SQLite gave it.
void tst_PdmDbSchema::valueStorage()
{
    QFETCH(QVariant, value);
    QFETCH(QString, storageClass);
    QFETCH(QString, text);

    populate();
    // The two lists run in parallel: the statement at a position in "reads" fetches the row
    // written by the one at the same position in "inserts", so both have to grow together.
    QStringList inserts = {QStringLiteral("INSERT INTO Attribute (id, name, value, idAttributeGroup) "
                                          "VALUES (950, 'v', ?, 30)")};
    QStringList reads = {QStringLiteral("SELECT typeof(value), value FROM Attribute WHERE id = 950")};
    for (const QString &table : freeAttributeTables()) {
        // Origins and data objects are the only owners the tables check.
        const int owner = table == QLatin1String("OriginObjectAttribute")  ? 22
                          : table == QLatin1String("DataObjectAttribute") ? 161
                                                                           : 100;
        // The name "v" is not used in the fixture, so the new row cannot clash with the key of an
        // existing one. The "?" is left for the bound value.
        inserts << QStringLiteral("INSERT INTO %1 (idObject, name, value) VALUES (%2, 'v', ?)")
                       .arg(table)
                       .arg(owner);
        reads << QStringLiteral("SELECT typeof(value), value FROM %1 WHERE idObject = %2 AND "
                                "name = 'v'")
                     .arg(table)
                     .arg(owner);
    }
    // One statement for Attribute plus twelve for the free attribute tables.
    QCOMPARE(inserts.size(), 13);
    for (int i = 0; i < inserts.size(); ++i) {
        QSqlQuery insert(m_connection);
        QVERIFY(insert.prepare(inserts.at(i)));
        // Bound and not written into the SQL, so the storage class follows from the type of the
        // QVariant, as it does not with a literal.
        insert.addBindValue(value);
        QVERIFY2(insert.exec(), qPrintable(inserts.at(i) + insert.lastError().text()));
        QSqlQuery read(m_connection);
        QVERIFY(read.exec(reads.at(i)));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), storageClass);
        QCOMPARE(read.value(1).toString(), text);
    }
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_PdmDbSchema)
#include "tst_pdmdbSchema.moc"
