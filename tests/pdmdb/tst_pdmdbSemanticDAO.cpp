/*
 * Exercises the static functions of PdmDbSemanticDAO against a real SQLite project file: insert,
 * update, remove and loadAll. Each test function, and each row of its data table, runs on a new
 * temporary database and a new data manager, so nothing carries over except the unit database set
 * up once. Write tests store semantics through the DAO and read the tables back with plain SQL.
 * Load tests fill the tables, some through the DAO and some with raw SQL, then inspect the objects
 * that loadAll leaves in the data manager. Failure tests damage the schema or the rows first, then
 * check the error text and, for loads, that no object stays behind.
 */
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmdbSQLite.h"
#include "pdmdbSemanticDAO.h"
#include "unit.h"
#include "unitManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows
// for the slot of the same name, and init() and cleanup() surround every row, not just every
// function.
class tst_PdmDbSemanticDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertRows_data();
    void insertRows();
    void roundTrip_data();
    void roundTrip();
    void storedCodes_data();
    void storedCodes();
    void updateKeepsFlagsRewritesMnemonics();
    void removeLetsSchemaClean();
    void writeFailures_data();
    void writeFailures();
    void loadFailures_data();
    void loadFailures();
    void tagAlreadyInCatalogue();
    void manySemantics();
    void storedUnitScriptIsSandboxed();

private:
    void exec(const QString &sql);
    QVariant scalar(const QString &sql);
    QStringList column(const QString &sql);
    int liveObjects() const;
    // Leaving out mnems, or passing an empty list, keeps whatever list the PdmSemantic constructor
    // set.
    PdmSharedSemantic make(quint32 id, const QString &tag, const QStringList &mnems = {});
    void insert(const PdmSharedSemantic &semantic);
    // A father of 0 stands for no father and is stored as NULL.
    void insertRow(quint32 id, const QString &tag, quint32 father = 0, int association = 0);

    // Whether the unit database could be set up. Only roundTrip needs it, and it skips with
    // m_unitError as the reason when this is false.
    bool m_units = false;
    QString m_unitError;
    // Members are destroyed in reverse order, so even without cleanup() the connection and the
    // database go before the data manager, and the directory that holds the file goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dataManager;
    std::unique_ptr<PdmDbSQLite> m_db;
    // A second handle on the connection m_db opened, used for the raw SQL and passed to the DAO
    // calls.
    QSqlDatabase m_connection;
};

void tst_PdmDbSemanticDAO::initTestCase()
{
    // UnitManager is a process-wide singleton, so it is initialised once here and not per test. A
    // failure is only recorded, which lets the tests that need no units still run.
    UnitManager &units = UnitManager::instance();
    m_units = units.isInitialised()
        || units.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                      QStringLiteral("pdmUnits.lua"), false, &m_unitError);
}

void tst_PdmDbSemanticDAO::init()
{
    PdmDbSetProcessEventsAllowed(true);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The data manager must exist before the database, which receives a raw pointer to it.
    m_dataManager.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dataManager.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
    // SQLite then does not wait for the disk after each write. Durability does not matter for a
    // file deleted at the end of the test, and the tests that insert many rows run faster.
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
}

void tst_PdmDbSemanticDAO::cleanup()
{
    // The order matters: this copy of the handle is released before the database object that
    // opened the connection, the database goes before the data manager it points to, and the
    // directory goes once its file is no longer in use.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dataManager.reset();
    m_dir.reset();
}

// QVERIFY2 returns from this helper only. A failing statement marks the test as failed, but the
// calling test function continues with its next line.
void tst_PdmDbSemanticDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(sql + QLatin1String(": ") + query.lastError().text()));
}

// Returns the first column of the first row. When the statement fails or yields no row, the result
// is the error text in angle brackets and not an invalid QVariant.
QVariant tst_PdmDbSemanticDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

// Returns the first column of all rows. SQL NULL becomes the text NULL, which keeps it distinct
// from an empty string, and a failed statement gives a single entry with the error text in angle
// brackets.
QStringList tst_PdmDbSemanticDAO::column(const QString &sql)
{
    QStringList values;
    QSqlQuery query(m_connection);
    if (!query.exec(sql))
        return {QStringLiteral("<%1>").arg(query.lastError().text())};
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
    return values;
}

// Counts registry entries whose object still exists. Entries with a null value are passed over, so
// a comparison before and after a failed load looks at surviving objects and not at leftover keys.
int tst_PdmDbSemanticDAO::liveObjects() const
{
    int count = 0;
    const PdmDataManager::Registry &registry = m_dataManager->registry();
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it)
        count += it.value().isNull() ? 0 : 1;
    return count;
}

// The fixed arguments become data type 2, not system-only, created by the user and association
// type 1. Tag gr gives the name "Nome gr". The expected strings in the tests depend on these
// values.
PdmSharedSemantic tst_PdmDbSemanticDAO::make(quint32 id, const QString &tag,
                                             const QStringList &mnems)
{
    PdmSharedSemantic semantic(new PdmSemantic(QStringLiteral("Nome %1").arg(tag), 2, tag, false,
                                               true, 1, PdmId(id)));
    // Setting an empty list would replace the constructor's own list, so that case leaves the
    // object alone.
    if (!mnems.isEmpty())
        semantic->setMnemOptions(mnems);
    return semantic;
}

// For preparing rows a test relies on; tests that expect a failure call the DAO directly to
// examine the result and the error.
void tst_PdmDbSemanticDAO::insert(const PdmSharedSemantic &semantic)
{
    QString error;
    QVERIFY2(PdmDbSemanticDAO::insert(m_connection, semantic, error), qPrintable(error));
}

// Writes the row without the DAO, so a test can store values such as association code 2 or a
// father that does not exist. Both flags and the reference count are 0, and id 30 gets the name
// n30. The tag is pasted between quotes, so it must not contain a single quote.
void tst_PdmDbSemanticDAO::insertRow(quint32 id, const QString &tag, quint32 father,
                                     int association)
{
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, "
                        "createdByUser, associationType, referenceCount, idSemanticFather) "
                        "VALUES (%1, '%2', 'n%1', 2, 0, 0, %3, 0, %4)")
             .arg(id)
             .arg(tag)
             .arg(association)
             .arg(father ? QString::number(father) : QStringLiteral("NULL")));
}

void tst_PdmDbSemanticDAO::insertRows_data()
{
    QTest::addColumn<QStringList>("mnems");
    QTest::addColumn<bool>("withFather");
    QTest::addColumn<QString>("description");

    // The description here is a null QString, which must reach the table as SQL NULL and not as an
    // empty string.
    QTest::newRow("no mnemonics, no father") << QStringList() << false << QString();
    QTest::newRow("mnemonics in list order, father")
        << QStringList{QStringLiteral("gr"), QStringLiteral("sgr"), QStringLiteral("cgr")} << true
        << QStringLiteral("Raios gama");
}

void tst_PdmDbSemanticDAO::insertRows()
{
    QFETCH(QStringList, mnems);
    QFETCH(bool, withFather);
    QFETCH(QString, description);

    // The father is stored in both rows of the table, because the foreign key needs row 10 to
    // exist before semantic 11 can refer to it.
    const PdmSharedSemantic father = make(10, QStringLiteral("pai"));
    insert(father);
    PdmSharedSemantic semantic = make(11, QStringLiteral("gr"), mnems);
    semantic->setDescription(description);
    semantic->setUnitAdjustScript(QStringLiteral("return unit"));
    semantic->setReferenceCount(3);
    semantic->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("verde"));
    if (withFather)
        QVERIFY(semantic->setFather(father, semantic));
    insert(semantic);

    // In SQLite, joining with || gives NULL as soon as one operand is NULL, so a single column
    // left unset would turn the whole line into NULL and fail the comparison.
    QCOMPARE(column(QStringLiteral(
                 "SELECT tag || '|' || name || '|' || dataType || '|' || systemUseOnly || '|' || "
                 "createdByUser || '|' || associationType || '|' || referenceCount || '|' || "
                 "unitAdjScript FROM Semantic WHERE id = 11")),
             QStringList{QStringLiteral("gr|Nome gr|2|0|1|1|3|return unit")});
    QCOMPARE(column(QStringLiteral("SELECT idSemanticFather FROM Semantic WHERE id = 11")),
             QStringList{withFather ? QStringLiteral("10") : QStringLiteral("NULL")});
    QCOMPARE(scalar(QStringLiteral("SELECT description IS NULL FROM Semantic WHERE id = 11"))
                 .toBool(),
             description.isNull());
    // Ordering by rowid gives the order of insertion, so gr, sgr, cgr must come back in list order
    // and not sorted.
    QCOMPARE(column(QStringLiteral("SELECT mnem FROM SemanticMnem WHERE idSemantic = 11 "
                                   "ORDER BY rowid")),
             mnems);
    QCOMPARE(column(QStringLiteral("SELECT name || '=' || value FROM SemanticObjectAttribute "
                                   "WHERE idObject = 11")),
             QStringList{QStringLiteral("cor=verde")});
}

void tst_PdmDbSemanticDAO::roundTrip_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::newRow("lazy") << true;
    QTest::newRow("eager") << false;
}

void tst_PdmDbSemanticDAO::roundTrip()
{
    QFETCH(bool, lazy);
    // The test sets the category m and the default unit ft, which need the unit database.
    if (!m_units)
        QSKIP(qPrintable(QStringLiteral("unit database not available: ") + m_unitError));

    // The child's row comes first: fathers are linked only after every row is read.
    PdmSharedSemantic father = make(21, QStringLiteral("profundidade"));
    PdmSharedSemantic child = make(20, QStringLiteral("md"), {QStringLiteral("dept"),
                                                              QStringLiteral("md")});
    QVERIFY(child->setUnitCategory(QStringLiteral("m")));
    QVERIFY(child->setDefaultUnit(Unit(QStringLiteral("ft"))));
    child->setDescription(QStringLiteral("Profundidade medida"));
    child->setUnitAdjustScript(QStringLiteral("return 'm'"));
    child->setReferenceCount(4);
    child->addObjectAttribute(QStringLiteral("ordem"), 7);
    QVERIFY(child->setFather(father, child));
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    insert(child);
    insert(father);
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // An object-attribute group of the child.
    exec(QStringLiteral("INSERT INTO ObjectAttributeGroup VALUES (500, 20, 'extra', "
                        "'SemanticObjectAttribute')"));
    // The attribute belongs to group 500 and not to semantic 20: idObject holds the id of either
    // kind of owner.
    exec(QStringLiteral("INSERT INTO SemanticObjectAttribute VALUES (500, 'k', 'v')"));

    QString error;
    QVERIFY2(PdmDbSemanticDAO::loadAll(m_connection, m_db.get(), lazy, error), qPrintable(error));

    // The objects built above were never added to the data manager, so these lookups can only
    // return what loadAll created.
    const PdmSharedSemantic loaded = m_dataManager->semantic(PdmId(20));
    const PdmSharedSemantic loadedFather = m_dataManager->semantic(PdmId(21));
    QVERIFY(loaded && loadedFather);
    QCOMPARE(m_dataManager->semanticManager()->semanticByTag(QStringLiteral("md")), loaded);
    QCOMPARE(loaded->father(), loadedFather);
    QCOMPARE(loadedFather->children(), QList<PdmSharedSemantic>{loaded});
    QCOMPARE(loaded->name(), QStringLiteral("Nome md"));
    QCOMPARE(loaded->dataType(), 2);
    QCOMPARE(loaded->description(), QStringLiteral("Profundidade medida"));
    QCOMPARE(loaded->unitCategory(), QStringLiteral("m"));
    QCOMPARE(loaded->defaultUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(loaded->unitAdjustScript(), QStringLiteral("return 'm'"));
    QCOMPARE(loaded->referenceCount(), 4);
    QCOMPARE(loaded->systemUseOnly(), false);
    QCOMPARE(loaded->createdByUser(), true);
    QCOMPARE(loaded->associationType(), 1);
    QCOMPARE(loaded->mnemOptions(), (QStringList{QStringLiteral("dept"), QStringLiteral("md")}));
    QCOMPARE(loaded->objectAttribute(QStringLiteral("ordem")).toInt(), 7);
    QVERIFY(loaded->hasObjectAttributeGroup(QStringLiteral("extra")));
    // A lazy load creates the group but leaves its content unread, and its id 500 is not
    // registered yet. An eager load does both at once.
    QCOMPARE(loaded->objectAttributeGroups().value(QStringLiteral("extra")).isLoaded(), !lazy);
    QCOMPARE(m_dataManager->isRegistered(PdmId(500)), !lazy);
    // Filling the objects must leave no state bits and no modified mark, or a project that was
    // just opened would look changed.
    QCOMPARE(loaded->state(), 0u);
    QCOMPARE(loadedFather->state(), 0u);
    QVERIFY(!m_dataManager->isModified());
}

// Association codes 0 and 1 are kept; the values outside that range tried here, 2 and -1, load as
// 0 instead of failing the load.
void tst_PdmDbSemanticDAO::storedCodes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2 reads as 0") << 2 << 0;
    QTest::newRow("-1 reads as 0") << -1 << 0;
}

void tst_PdmDbSemanticDAO::storedCodes()
{
    QFETCH(int, stored);
    QFETCH(int, loaded);
    insertRow(30, QStringLiteral("a"), 0, stored);
    // A father that names no stored semantic leaves the semantic without one.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Semantic 99 is never stored, so the foreign key check has to be off for this row to go in.
    insertRow(31, QStringLiteral("b"), 99);
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    QString error;
    QVERIFY2(PdmDbSemanticDAO::loadAll(m_connection, m_db.get(), true, error), qPrintable(error));
    QCOMPARE(m_dataManager->semantic(PdmId(30))->associationType(), loaded);
    QVERIFY(!m_dataManager->semantic(PdmId(31))->father());
    // No mnemonic row: the list the constructor gave.
    QCOMPARE(m_dataManager->semantic(PdmId(30))->mnemOptions(),
             PdmSemantic(QStringLiteral("n"), 2, QStringLiteral("a"), false, false, 0, PdmId(1))
                 .mnemOptions());
}

void tst_PdmDbSemanticDAO::updateKeepsFlagsRewritesMnemonics()
{
    PdmSharedSemantic other = make(41, QStringLiteral("outra"));
    insert(other);
    PdmSharedSemantic semantic = make(40, QStringLiteral("rhob"), {QStringLiteral("rhob")});
    semantic->addObjectAttribute(QStringLiteral("x"), 1);
    insert(semantic);
    // The tables now differ from the object in memory: mnemonic 'stale' against rhob, and value 99
    // against 1. Whichever planted value survives the update shows which table was left untouched.
    exec(QStringLiteral("UPDATE SemanticMnem SET mnem = 'stale' WHERE idSemantic = 40"));
    exec(QStringLiteral("UPDATE SemanticObjectAttribute SET value = 99 WHERE idObject = 40"));

    // Clears the state left by building the object, so the attribute set earlier no longer counts
    // as a change when update runs.
    semantic->maskState(0);
    semantic->setName(QStringLiteral("Densidade"));
    // Both flags are flipped in memory only. The row must still read 0 and 1 afterwards, as in
    // "Densidade|0|1|1|41", while the new name and father are written.
    semantic->setSystemUseOnly(true);
    semantic->setCreatedByUser(false);
    QVERIFY(semantic->setFather(other, semantic));
    QString error;
    QVERIFY2(PdmDbSemanticDAO::update(m_connection, semantic, error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name || '|' || systemUseOnly || '|' || createdByUser "
                                   "|| '|' || associationType || '|' || idSemanticFather FROM "
                                   "Semantic WHERE id = 40")),
             QStringList{QStringLiteral("Densidade|0|1|1|41")});
    // The mnemonics are rewritten although they did not change; the free attributes not.
    QCOMPARE(column(QStringLiteral("SELECT mnem FROM SemanticMnem WHERE idSemantic = 40")),
             QStringList{QStringLiteral("rhob")});
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM SemanticObjectAttribute WHERE idObject = 40"))
                 .toInt(),
             99);

    // This change comes after the state was cleared, so the next update does write the attribute
    // and 99 becomes 2.
    semantic->addObjectAttribute(QStringLiteral("x"), 2);
    // With an empty list, the old rows are deleted and none takes their place.
    semantic->setMnemOptions({});
    QVERIFY2(PdmDbSemanticDAO::update(m_connection, semantic, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM SemanticObjectAttribute WHERE idObject = 40"))
                 .toInt(),
             2);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM SemanticMnem WHERE idSemantic = 40")).toInt(),
             0);
}

void tst_PdmDbSemanticDAO::removeLetsSchemaClean()
{
    const PdmSharedSemantic father = make(50, QStringLiteral("pai"), {QStringLiteral("p")});
    insert(father);
    // The child has no mnemonics of its own, so the count of 0 below means that the father's row
    // 'p' is gone.
    PdmSharedSemantic child = make(51, QStringLiteral("filho"));
    QVERIFY(child->setFather(father, child));
    insert(child);
    QString error;
    QVERIFY2(PdmDbSemanticDAO::remove(m_connection, PdmId(50), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Semantic")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM SemanticMnem")).toInt(), 0);
    // Removing a father keeps its child: row 51 stays and its father column becomes NULL.
    QCOMPARE(column(QStringLiteral("SELECT idSemanticFather FROM Semantic WHERE id = 51")),
             QStringList{QStringLiteral("NULL")});
}

void tst_PdmDbSemanticDAO::writeFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("sabotage");
    QTest::addColumn<QString>("message");

    // The planted row has id 99 but the tag gr, so inserting semantic 60 collides on the tag and
    // not on the id.
    QTest::newRow("insert") << "insert" << "INSERT INTO Semantic (id, tag, name, dataType, "
                                           "systemUseOnly, createdByUser, associationType, "
                                           "referenceCount) VALUES (99, 'gr', 'x', 0, 0, 0, 0, 0)"
                            << "Erro inserindo semântica:\n";
    // The Semantic table stays intact, so the first step succeeds and the failure comes from
    // writing the mnemonics. The message must name that step.
    QTest::newRow("insertMnem") << "insert" << "DROP TABLE SemanticMnem"
                                << "Erro inserindo mnemônicos da semântica:\n";
    QTest::newRow("update") << "update" << "INSERT INTO Semantic (id, tag, name, dataType, "
                                           "systemUseOnly, createdByUser, associationType, "
                                           "referenceCount) VALUES (99, 'novo', 'x', 0, 0, 0, 0, 0)"
                            << "Erro atualizando semântica:\n";
    QTest::newRow("updateMnem") << "update" << "DROP TABLE SemanticMnem"
                                << "Erro removendo mnemônicos antigos da semântica:\n";
    // The trigger aborts each delete on Semantic, which makes remove fail while the schema is
    // otherwise whole.
    QTest::newRow("remove") << "remove"
                            << "CREATE TRIGGER Block BEFORE DELETE ON Semantic BEGIN "
                               "SELECT RAISE(ABORT, 'blocked'); END"
                            << "Erro removendo semântica:\n";
}

void tst_PdmDbSemanticDAO::writeFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, sabotage);
    QFETCH(QString, message);

    PdmSharedSemantic semantic = make(60, QStringLiteral("gr"), {QStringLiteral("gr")});
    // For an insert the semantic must not be stored beforehand, or its own id 60 would cause the
    // failure instead of the sabotage.
    if (operation != QLatin1String("insert"))
        insert(semantic);
    exec(sabotage);
    // The tag novo makes the update collide with the planted row 99. An insert goes back to gr,
    // the tag its own planted row holds.
    semantic->setTag(QStringLiteral("novo"));
    if (operation == QLatin1String("insert"))
        semantic->setTag(QStringLiteral("gr"));

    // The text is there to be replaced: if the DAO appended to it, the message would not be at the
    // start.
    QString error = QStringLiteral("old text");
    bool ok = true;
    if (operation == QLatin1String("insert"))
        ok = PdmDbSemanticDAO::insert(m_connection, semantic, error);
    else if (operation == QLatin1String("update"))
        ok = PdmDbSemanticDAO::update(m_connection, semantic, error);
    else
        ok = PdmDbSemanticDAO::remove(m_connection, PdmId(60), error);
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // The message is only a heading; the database's own error must follow it.
    QVERIFY2(error.size() > message.size(), "the SQL error text is missing");
}

void tst_PdmDbSemanticDAO::loadFailures_data()
{
    QTest::addColumn<QStringList>("sabotage");
    QTest::addColumn<QString>("message");

    QTest::newRow("catalogue") << QStringList{"DROP TABLE SemanticMnem", "DROP TABLE Semantic"}
                               << "Erro carregando semânticas:\n";
    // The semantics themselves can still be read, so the load fails at a later step, with objects
    // already created.
    QTest::newRow("mnemonics") << QStringList{"DROP TABLE SemanticMnem"}
                               << "Erro carregando mnemônicos da semântica:\n";
    // The 50th semantic names a table that is not a free-attribute table.
    QTest::newRow("50th semantic's groups")
        << QStringList{"INSERT INTO ObjectAttributeGroup VALUES (900, 50, 'g', "
                       "'Well; DROP TABLE Well')"}
        << "";
}

// Checks that loadAll takes back everything when it fails, whether at the first query, at the
// mnemonics or partway through the groups.
void tst_PdmDbSemanticDAO::loadFailures()
{
    QFETCH(QStringList, sabotage);
    QFETCH(QString, message);

    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (quint32 id = 1; id <= 60; ++id) {
        // Builds a chain: semantic 1 has no father, 2 has father 1, and so on up to 60 with father
        // 59. The links between fathers and children must not keep objects alive after the
        // failure.
        insertRow(id, QStringLiteral("s%1").arg(id), id > 1 ? id - 1 : 0);
        // Each semantic has a loaded object-attribute group that must leave the registry.
        exec(QStringLiteral("INSERT INTO ObjectAttributeGroup VALUES (%1, %2, 'g%2', "
                            "'SemanticObjectAttribute')")
                 .arg(1000 + id)
                 .arg(id));
    }
    for (const QString &statement : sabotage)
        exec(statement);

    // Taken after the setup and just before the load, so the comparison below covers only what
    // loadAll creates.
    const int before = liveObjects();
    QString error;
    // The load is eager, so groups are read during it; a lazy load would not register them.
    QVERIFY(!PdmDbSemanticDAO::loadAll(m_connection, m_db.get(), false, error));
    // An empty expected message matches the start of any text, so the groups case only requires
    // that some error is reported.
    QVERIFY2(error.startsWith(message) && !error.isEmpty(), qPrintable(error));
    QCOMPARE(liveObjects(), before);
    QVERIFY(m_dataManager->semanticManager()->semanticMap().isEmpty());
    // Id 1001 is the group of semantic 1, which comes well before the 50th semantic.
    QVERIFY(!m_dataManager->isRegistered(PdmId(1001)));
    // The table name stored in the group row must not be run as SQL: Well still has to exist
    // exactly once.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Well'"))
                 .toInt(),
             1);
}

// A tag the catalogue already holds fails the load instead of dropping the stored semantic.
void tst_PdmDbSemanticDAO::tagAlreadyInCatalogue()
{
    // Row 70 has no conflict, yet it must not stay in the data manager when row 71 fails.
    insertRow(70, QStringLiteral("a"));
    insertRow(71, QStringLiteral("gr"));
    // The semantic already in memory has id 5 and the stored one id 71, so they clash on the tag
    // gr alone.
    QVERIFY(m_dataManager->addSemantic(
        new PdmSemantic(QStringLiteral("GR"), 2, QStringLiteral("gr"), false, false, 0, PdmId(5))));
    const int before = liveObjects();
    QString error;
    QVERIFY(!PdmDbSemanticDAO::loadAll(m_connection, m_db.get(), false, error));
    QCOMPARE(error, QStringLiteral("Erro carregando semânticas:\nSemântica gr (Id = 71) já existe "
                                   "no catálogo."));
    QCOMPARE(liveObjects(), before);
    QVERIFY(!m_dataManager->semantic(PdmId(70)));
    // The one entry left is the semantic added before the load.
    QCOMPARE(m_dataManager->semanticManager()->semanticMap().size(), 1);
}

void tst_PdmDbSemanticDAO::manySemantics()
{
    // Semantic 1 is the father of all the others, so 250 rows must give it 249 children.
    for (quint32 id = 1; id <= 250; ++id)
        insertRow(id, QStringLiteral("t%1").arg(id), id > 1 ? 1 : 0);
    QString error;
    QVERIFY2(PdmDbSemanticDAO::loadAll(m_connection, m_db.get(), true, error), qPrintable(error));
    QCOMPARE(m_dataManager->semanticManager()->semanticMap().size(), 250);
    QCOMPARE(m_dataManager->semantic(PdmId(1))->children().size(), 249);
}

// A unit-adjust script read from a project gets no operating-system library.
void tst_PdmDbSemanticDAO::storedUnitScriptIsSandboxed()
{
    insertRow(80, QStringLiteral("gr"));
    // If the os library were available, os.exit(3) would end the whole test process with code 3
    // before it returned "x".
    exec(QStringLiteral("UPDATE Semantic SET unitAdjScript = "
                        "'function(s, m, u, f) os.exit(3) return \"x\" end' WHERE id = 80"));
    QString error;
    QVERIFY2(PdmDbSemanticDAO::loadAll(m_connection, m_db.get(), true, error), qPrintable(error));
    const PdmSharedSemantic semantic = m_dataManager->semantic(PdmId(80));
    // The script is loaded unaltered; the restriction applies when it runs.
    QVERIFY(semantic->unitAdjustScript().contains(QLatin1String("os.exit")));
    QString scriptError;
    // The script stops at the os call, so adjustUnit hands back the unit it was given, gAPI, and
    // reports the error through the last argument.
    QCOMPARE(m_dataManager->semanticManager()->adjustUnit(semantic, QStringLiteral("gr"),
                                                          QStringLiteral("gAPI"), true,
                                                          &scriptError),
             QStringLiteral("gAPI"));
    QVERIFY(!scriptError.isEmpty());
}

// Creates a QCoreApplication, so the tests run without a display. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmDbSemanticDAO)
#include "tst_pdmdbSemanticDAO.moc"
