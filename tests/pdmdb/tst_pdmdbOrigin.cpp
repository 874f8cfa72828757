/*
 * Checks how origins are stored and loaded, including the chain that leads from an origin to its
 * father and on to the father's own father. Most tests write rows through a helper that does not
 * register the objects, then load one origin either eagerly, which follows the chain to its end,
 * or lazily, which leaves the father as a handle to be read later. Foreign keys are switched off
 * for a moment where a test needs a chain that the file would otherwise refuse. The remaining
 * tests cover updates, the removal of origins that nothing refers to, and objects that share an
 * origin or name a missing one.
 */
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmOrigin.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbSQLite.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <algorithm>
#include <memory>

class tst_PdmDbOrigin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void fathersWrittenFirst();
    void eagerChain();
    void lazyFather();
    void missingFather();
    void fatherCycle_data();
    void fatherCycle();
    void loadFailures_data();
    void loadFailures();
    void update();
    void originExists();
    void removeUnused();
    void sharedOrigin_data();
    void sharedOrigin();
    void objectWithMissingOrigin();

private:
    QVariant scalar(const QString &sql);
    void exec(const QString &sql);
    // A father of 0 means none.
    PdmSharedOrigin write(quint32 id, quint32 father = 0);
    void setForeignKeys(bool on);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dataManager;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
};

// The data manager is made before the database, which is given a plain pointer to it, and the
// connection is fetched once the tables exist.
void tst_PdmDbOrigin::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dataManager.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dataManager.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
}

void tst_PdmDbOrigin::cleanup()
{
    // Undoes init from the last step to the first: the test's share of the connection goes before
    // the database, and the directory goes when nothing here uses its file any more.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dataManager.reset();
    m_dir.reset();
}

QVariant tst_PdmDbOrigin::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

void tst_PdmDbOrigin::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

void tst_PdmDbOrigin::setForeignKeys(bool on)
{
    exec(on ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

// An origin written under its id, not registered.
PdmSharedOrigin tst_PdmDbOrigin::write(quint32 id, quint32 father)
{
    // Every field is derived from the id so that a loaded origin can be recognised: id 5 gives the
    // user "geo5" and a time of 5 ms past midnight. The id also serves as milliseconds, so it must
    // stay below 1000.
    PdmSharedOrigin origin(new PdmOrigin(PdmId(id), 1, QStringLiteral("geo%1").arg(id),
                                         QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0, int(id))), false));
    if (father)
        origin->setFather(PdmOriginHandle(PdmId(father), m_db->originBridge()));
    origin->addObjectAttribute(QStringLiteral("n"), int(id));
    QString error;
    // QVERIFY2 returns without a value and cannot be used in a function that returns an origin, so
    // a failed insert is reported as a warning.
    if (!PdmDbOriginDAO::insert(m_connection, origin, error))
        qWarning("%s", qPrintable(error));
    return origin;
}

void tst_PdmDbOrigin::roundTrip_data()
{
    QTest::addColumn<int>("srcType");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<quint32>("father");

    QTest::newRow("no father") << 2 << "ana" << QDateTime(QDate(2011, 3, 14), QTime(9, 26, 53, 123)) << false << 0u;
    // Covers a user name outside ASCII, a date in UTC and a father, with id 1, which the test
    // writes beforehand.
    QTest::newRow("with father") << 3 << "José" << QDateTime(QDate(2011, 3, 14), QTime(9, 26, 53, 7), Qt::UTC)
                                 << true << 1u;
    // A null user name still satisfies creationUser's NOT NULL.
    QTest::newRow("no user") << 0 << QString() << QDateTime(QDate(1990, 6, 1), QTime(12, 0)) << false << 0u;
}

void tst_PdmDbOrigin::roundTrip()
{
    QFETCH(int, srcType);
    QFETCH(QString, user);
    QFETCH(QDateTime, date);
    QFETCH(bool, modified);
    QFETCH(quint32, father);

    // Origin 1 has to be in the file before origin 5 can refer to it.
    write(1);
    PdmSharedOrigin origin(new PdmOrigin(PdmId(5), srcType, user, date, modified));
    if (father)
        origin->setFather(PdmOriginHandle(PdmId(father), m_db->originBridge()));
    origin->addObjectAttribute(QStringLiteral("text"), QStringLiteral("007"));
    QString error;
    QVERIFY2(PdmDbOriginDAO::insert(m_connection, origin, error), qPrintable(error));
    // A missing father is stored as NULL. A 0 would be a reference to a row that does not exist,
    // and the foreign key would refuse it.
    QCOMPARE(scalar(QStringLiteral("SELECT idOriginFather IS NULL FROM Origin WHERE id = 5")).toBool(), father == 0);

    for (bool lazy : {true, false}) {
        // Takes both origins out of the registry so that the next load reads the file again. A
        // father still in memory would be used as it is, and the check on whether it was loaded
        // would mean nothing.
        m_dataManager->removeObjectFromMap(PdmId(5));
        m_dataManager->removeObjectFromMap(PdmId(1));
        const PdmSharedOrigin loaded = PdmDbOriginDAO::load(m_connection, m_db.get(), lazy, PdmId(5), error);
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(loaded->srcType(), srcType);
        // A null user name is stored as an empty text and comes back as one.
        QCOMPARE(loaded->user(), user.isNull() ? QStringLiteral("") : user);
        QCOMPARE(loaded->date(), date);
        QCOMPARE(loaded->date().time().msec(), date.time().msec());
        QCOMPARE(loaded->modified(), modified);
        QCOMPARE(loaded->objectAttribute(QStringLiteral("text")), QVariant(QStringLiteral("007")));
        QCOMPARE(loaded->father().id(), PdmId(father));
        if (!father)
            QVERIFY(!loaded->father().bridge() && !loaded->father().isLoaded());
        else
            QCOMPARE(loaded->father().isLoaded(), !lazy);
        // Filling in the attributes marks them as changed, so the load has to clear the state
        // before it hands the origin out.
        QCOMPARE(loaded->state(), 0u);
        QCOMPARE(m_dataManager->object(PdmId(5)), loaded);
    }
}

// The insert does not write a father that is missing; the caller has to write the chain from its
// far end. The same child object goes in without trouble once its father is there.
void tst_PdmDbOrigin::fathersWrittenFirst()
{
    PdmSharedOrigin child(new PdmOrigin(PdmId(2)));
    child->setFather(PdmOriginHandle(PdmId(1), m_db->originBridge()));
    QString error;
    QVERIFY(!PdmDbOriginDAO::insert(m_connection, child, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro inserindo origem:\n")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("FOREIGN KEY")), qPrintable(error));

    write(1);
    error.clear();
    QVERIFY2(PdmDbOriginDAO::insert(m_connection, child, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT idOriginFather FROM Origin WHERE id = 2")).toInt(), 1);
}

// Origins 3 and 4 share the father 2, whose father is 1. Loading 3 eagerly brings in 2 and 1 as
// well, and all three end up registered.
void tst_PdmDbOrigin::eagerChain()
{
    write(1);
    write(2, 1);
    write(3, 2);
    write(4, 2);
    QString error;
    const PdmSharedOrigin three = PdmDbOriginDAO::load(m_connection, m_db.get(), false, PdmId(3), error);
    QVERIFY2(three, qPrintable(error));
    const PdmSharedOrigin two = three->father().loadedObject();
    QVERIFY(two);
    QCOMPARE(two->id(), PdmId(2));
    QCOMPARE(two->objectAttribute(QStringLiteral("n")), QVariant(2));
    QCOMPARE(two->father().loadedObject(), m_dataManager->typedObject<PdmOrigin>(PdmId(1)));
    // The fathers read along the way must be registered and unmodified, just like the origin that
    // was asked for.
    for (quint32 id : {1u, 2u, 3u}) {
        QVERIFY(m_dataManager->isRegistered(PdmId(id)));
        QCOMPARE(m_dataManager->object(PdmId(id))->state(), 0u);
    }

    // A father in memory ends the descent: the sibling shares it.
    const PdmSharedOrigin four = PdmDbOriginDAO::load(m_connection, m_db.get(), false, PdmId(4), error);
    QVERIFY2(four, qPrintable(error));
    QCOMPARE(four->father().loadedObject(), two);
}

// A lazy load gives the father as a handle with an id and a bridge. Calling data() on it reads the
// father and registers it.
void tst_PdmDbOrigin::lazyFather()
{
    write(1);
    write(2, 1);
    QString error;
    const PdmSharedOrigin two = PdmDbOriginDAO::load(m_connection, m_db.get(), true, PdmId(2), error);
    QVERIFY2(two, qPrintable(error));
    QVERIFY(!two->father().isLoaded());
    QCOMPARE(two->father().bridge(), m_db->originBridge());
    QVERIFY(!m_dataManager->isRegistered(PdmId(1)));

    const PdmSharedOrigin one = two->father().data();
    // A handle keeps the reason of a failed load, which is shown here if no father comes back.
    QVERIFY2(one, qPrintable(two->father().loadError()));
    QCOMPARE(one->user(), QStringLiteral("geo1"));
    QCOMPARE(m_dataManager->object(PdmId(1)), one);
}

void tst_PdmDbOrigin::missingFather()
{
    setForeignKeys(false);
    // Origin 5 names the father 6, for which no row exists.
    write(5, 6);
    setForeignKeys(true);

    QString error;
    QVERIFY(!PdmDbOriginDAO::load(m_connection, m_db.get(), false, PdmId(5), error));
    // The message names 6, the origin that is missing, and not 5, which was asked for. Origin 5
    // itself could be read, but it must not stay registered without its father.
    QCOMPARE(error, QStringLiteral("Origem não encontrada (Id = 6)."));
    QVERIFY(m_dataManager->registry().isEmpty());

    error.clear();
    // The lazy load succeeds because it does not look for the father. The same message then turns
    // up in the handle when the father is asked for.
    const PdmSharedOrigin five = PdmDbOriginDAO::load(m_connection, m_db.get(), true, PdmId(5), error);
    QVERIFY2(five, qPrintable(error));
    QCOMPARE(five->father().id(), PdmId(6));
    QVERIFY(!five->father().data());
    QCOMPARE(five->father().loadError(), QStringLiteral("Origem não encontrada (Id = 6)."));
}

void tst_PdmDbOrigin::fatherCycle_data()
{
    QTest::addColumn<QList<quint32>>("fathers");
    QTest::addColumn<quint32>("named");
    // fathers[i] is the father of origin i + 1.
    QTest::newRow("self") << QList<quint32>{1} << 1u;
    QTest::newRow("two") << QList<quint32>{2, 1} << 1u;
    // Origin 1 leads to 2, 2 to 3 and 3 back to 1. The message names the id that is met a second
    // time, which is 1, where the load began.
    QTest::newRow("three") << QList<quint32>{2, 3, 1} << 1u;
}

void tst_PdmDbOrigin::fatherCycle()
{
    // Only a damaged file holds such a chain; an eager load must end with a message.
    QFETCH(QList<quint32>, fathers);
    QFETCH(quint32, named);
    // The first origin of a longer cycle refers to a row that is not written yet, so the foreign
    // keys must be off while the rows go in.
    setForeignKeys(false);
    for (int i = 0; i < fathers.size(); ++i)
        write(quint32(i + 1), fathers.at(i));
    setForeignKeys(true);

    QString error;
    QVERIFY(!PdmDbOriginDAO::load(m_connection, m_db.get(), false, PdmId(1), error));
    QCOMPARE(error, QStringLiteral("Erro carregando dados de origem:\nCiclo na cadeia de origens (Id = %1).").arg(named));
    QVERIFY(m_dataManager->registry().isEmpty());
    // A lazy load stops at the handle of the father and so does not run into the cycle. It comes
    // last because it registers origin 1, and the registry has to be empty for the check before
    // it.
    QVERIFY(PdmDbOriginDAO::load(m_connection, m_db.get(), true, PdmId(1), error));
}

void tst_PdmDbOrigin::loadFailures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("prefix");
    // Without a breakage nothing is written at all, so origin 7 is simply missing.
    QTest::newRow("no row") << QString() << "Origem não encontrada (Id = 7).";
    QTest::newRow("statement") << "ALTER TABLE Origin RENAME COLUMN srcType TO kind"
                               << "Erro carregando dados de origem:\n";
    // The origin's own row can still be read here, and the failure comes from its attributes. The
    // origin must not be registered in that case either.
    QTest::newRow("attributes") << "DROP TABLE OriginObjectAttribute" << "Erro carregando atributos de objeto:\n";
}

void tst_PdmDbOrigin::loadFailures()
{
    QFETCH(QString, breakage);
    QFETCH(QString, prefix);
    // The row is written first, since the insert needs the table and column that the breakage then
    // takes away.
    if (!breakage.isEmpty()) {
        write(7);
        exec(breakage);
    }
    QString error = QStringLiteral("earlier");
    QVERIFY(!PdmDbOriginDAO::load(m_connection, m_db.get(), false, PdmId(7), error));
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    // After a failed statement the text from the driver must follow the prefix. For a missing row
    // the expected text is already the whole message.
    if (!breakage.isEmpty())
        QVERIFY2(error.size() > prefix.size(), qPrintable(error));
    QVERIFY(m_dataManager->registry().isEmpty());
}

void tst_PdmDbOrigin::update()
{
    write(1);
    PdmSharedOrigin origin = write(2, 1);
    origin->addObjectAttribute(QStringLiteral("n"), 20);
    origin->setModified(true);
    origin->setFather(PdmOriginHandle());
    // Clears just the bit for changed attributes and keeps the rest of the state. The n=20 set
    // above therefore stays in memory, and the file keeps n=2.
    origin->maskState(~quint32(PdmBaseObject::ObjectAttributesChangedBit));
    QString error;
    // Attributes not marked changed: their rows stay as they were.
    QVERIFY2(PdmDbOriginDAO::update(m_connection, origin, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT modified FROM Origin WHERE id = 2")).toBool(), true);
    QCOMPARE(scalar(QStringLiteral("SELECT idOriginFather IS NULL FROM Origin WHERE id = 2")).toBool(), true);
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM OriginObjectAttribute WHERE idObject = 2")).toInt(), 2);

    // Sets the bit again, so this update does write the attributes.
    origin->addObjectAttribute(QStringLiteral("n"), 21);
    QVERIFY2(PdmDbOriginDAO::update(m_connection, origin, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM OriginObjectAttribute WHERE idObject = 2")).toInt(), 21);

    exec(QStringLiteral("ALTER TABLE Origin RENAME COLUMN modified TO changed"));
    QVERIFY(!PdmDbOriginDAO::update(m_connection, origin, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro atualizando origem:\n")), qPrintable(error));
}

// A false result has two meanings: with an empty error the origin is absent, with a message the
// query failed. Callers have to look at the error to tell them apart.
void tst_PdmDbOrigin::originExists()
{
    write(1);
    QString error;
    QVERIFY(PdmDbOriginDAO::originExists(m_connection, write(2), error));
    QVERIFY(!PdmDbOriginDAO::originExists(m_connection, PdmSharedOrigin(new PdmOrigin(PdmId(3))), error));
    QVERIFY(error.isEmpty());
    exec(QStringLiteral("ALTER TABLE Origin RENAME TO OriginAway"));
    // Origin 1 was written, so the false result comes from the renamed table and not from a
    // missing row.
    QVERIFY(!PdmDbOriginDAO::originExists(m_connection, PdmSharedOrigin(new PdmOrigin(PdmId(1))), error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro ao verificar existência de origem:\n")), qPrintable(error));
}

void tst_PdmDbOrigin::removeUnused()
{
    // 1 is only the father of 2; 3 is an attribute group's origin; 2 and 4 serve nothing.
    write(1);
    write(2, 1);
    write(3);
    write(4);
    // A row in another table that refers to origin 3 keeps it in use through all the passes below.
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name, idOrigin) VALUES (10, 'g', 3)"));

    // One pass of the removal, giving the removed ids as sorted numbers because their order is not
    // part of what is tested. The checks inside return from the lambda, not from the test.
    const auto run = [this](QList<quint32> &removed) {
        QVariantList ids;
        QString error;
        const bool ok = PdmDbOriginDAO::removeUnused(m_connection, ids, error);
        removed.clear();
        for (const QVariant &id : ids) {
            QCOMPARE(id.typeId(), int(QMetaType::UInt));
            removed << id.toUInt();
        }
        std::sort(removed.begin(), removed.end());
        QVERIFY2(ok, qPrintable(error));
    };
    QList<quint32> removed;
    run(removed);
    // One call removes one layer. Origin 1 was still the father of 2 when the unused origins were
    // listed, so it survives this pass, goes in the second, and the third finds nothing. Clearing
    // a whole chain takes repeated calls until the list comes back empty.
    QCOMPARE(removed, (QList<quint32>{2, 4}));
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM Origin ORDER BY id)")).toString(),
             QStringLiteral("1,3"));
    // Their attributes go with them.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM OriginObjectAttribute")).toInt(), 2);
    run(removed);
    QCOMPARE(removed, QList<quint32>{1});
    run(removed);
    QCOMPARE(removed, QList<quint32>{});
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(id) FROM Origin")).toString(), QStringLiteral("3"));

    QVariantList ids;
    QString error;
    write(5);
    // The trigger lets the search for unused origins succeed and makes the deletion after it fail.
    exec(QStringLiteral("CREATE TRIGGER KeepOrigins BEFORE DELETE ON Origin BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    QVERIFY(!PdmDbOriginDAO::removeUnused(m_connection, ids, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro removendo origens sem utilização:\n")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("kept")), qPrintable(error));
    // The list is filled before anything is deleted, so after a failure it holds ids that are
    // still in the file. It tells what was removed only when the call returned true.
    QCOMPARE(ids, QVariantList{QVariant(5u)});

    ids.clear();
    // Section is one of the tables searched for references to origins. Without it the search
    // itself fails, which has its own message.
    exec(QStringLiteral("ALTER TABLE Section RENAME TO SectionAway"));
    QVERIFY(!PdmDbOriginDAO::removeUnused(m_connection, ids, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro obtendo lista de origens sem utilização:\n")), qPrintable(error));
}

void tst_PdmDbOrigin::sharedOrigin_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::newRow("eager") << false;
    QTest::newRow("lazy") << true;
}

// Two objects with the same origin id must end up with the same origin object. Eagerly, the second
// load finds the one that the first has registered; lazily, this happens when the second handle is
// asked for its data.
void tst_PdmDbOrigin::sharedOrigin()
{
    QFETCH(bool, lazy);
    write(1);
    write(2, 1);
    const QString table = QStringLiteral("CurveObjectAttribute");
    PdmObject first(PdmId(30));
    PdmObject second(PdmId(31));
    QString error;
    QVERIFY2(PdmDbObjectDAO::load(m_connection, m_db.get(), lazy, &first, PdmId(2), table, error), qPrintable(error));
    QVERIFY2(PdmDbObjectDAO::load(m_connection, m_db.get(), lazy, &second, PdmId(2), table, error), qPrintable(error));
    QCOMPARE(first.origin().id(), PdmId(2));
    QCOMPARE(first.origin().isLoaded(), !lazy);
    if (lazy) {
        QCOMPARE(first.origin().bridge(), m_db->originBridge());
        QVERIFY(!m_dataManager->isRegistered(PdmId(2)));
    }
    const PdmSharedOrigin origin = first.origin().data();
    QVERIFY(origin);
    QCOMPARE(second.origin().data(), origin);
    QCOMPARE(m_dataManager->object(PdmId(2)), origin);
}

void tst_PdmDbOrigin::objectWithMissingOrigin()
{
    // The object's eagerly loaded groups leave the registry again when its origin fails.
    PdmSharedBaseObject group(new PdmBaseObject(PdmId(41)));
    group->addObjectAttribute(QStringLiteral("a"), 1);
    QString error;
    // Group 41 belongs to object 40, so the eager load below reads it before it comes to the
    // origin 9, which has no row.
    QVERIFY(PdmDbBaseObjectDAO::insert(m_connection, group, QStringLiteral("g"), PdmId(40),
                                       QStringLiteral("ZoneObjectAttribute"), error));
    PdmObject object(PdmId(40));
    QVERIFY(!PdmDbObjectDAO::load(m_connection, m_db.get(), false, &object, PdmId(9),
                                  QStringLiteral("ZoneObjectAttribute"), error));
    QCOMPARE(error, QStringLiteral("Origem não encontrada (Id = 9)."));
    // The failed load does not empty the object: the group is still listed in it, but the registry
    // no longer knows it. The caller has to discard an object whose load failed.
    QVERIFY(object.hasObjectAttributeGroup(QStringLiteral("g")));
    QVERIFY(!m_dataManager->isRegistered(PdmId(41)));
}

QTEST_GUILESS_MAIN(tst_PdmDbOrigin)
#include "tst_pdmdbOrigin.moc"
