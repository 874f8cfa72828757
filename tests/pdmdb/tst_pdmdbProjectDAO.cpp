/*
 * Checks PdmDbProjectDAO against an SQLite file: inserting, updating and loading a project's row
 * with its free attributes, references and child lists. init() opens the file and adds origin 3
 * and attribute group 10, which the tests refer to by id alone. The write tests build a project in
 * memory and read the tables with SQL; the load tests fill the tables with SQL and examine the
 * objects, so neither direction vouches for the other. The failure tests damage the tables first,
 * then check the message and, for loads, that the registry is left as it was.
 */
#include "pdmdbTestFile.h"

#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmdbProjectDAO.h"
#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// QObject has to stay the first base, since moc requires that of a class that inherits from
// several.
class tst_PdmDbProjectDAO : public QObject, public PdmDbTestFile
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertRows_data();
    void insertRows();
    void update();
    void writeFailures_data();
    void writeFailures();
    void load_data();
    void load();
    void loadBareProject();
    void loadFailures_data();
    void loadFailures();

private:
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    void writeFixture();
};

void tst_PdmDbProjectDAO::initTestCase()
{
    initUnits();
}

void tst_PdmDbProjectDAO::init()
{
    openFile();
    // A failed QTest check returns only from the function it stands in, so a failure in openFile()
    // has to be asked for here, before SQL runs on a file that did not open.
    if (QTest::currentTestFailed())
        return;
    exec(QStringLiteral("INSERT INTO Origin VALUES (3, 1, 'ana', '2020-01-01T00:00:00', 0, NULL)"));
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name) VALUES (10, 'projeto')"));
}

void tst_PdmDbProjectDAO::cleanup()
{
    closeFile();
}

// Project 1 with origin 3 and attribute group 10, a project-level curve group 20, wells 6
// and 5, section 50, a free attribute and an object-attribute group.
void tst_PdmDbProjectDAO::writeFixture()
{
    // Rows that are referred to come before the rows that refer to them, such as index 30 before
    // curve group 20 and both wells before ProjectWell, so the statements also pass with foreign
    // keys enforced. The project row itself needs origin 3 and group 10 from init(). Well 6 is
    // written before well 5, so insertion order and id order differ.
    const QStringList statements = {
        "INSERT INTO Project VALUES (1, 'Bacia', 'Estudo', 3, 10)",
        "INSERT INTO ProjectObjectAttribute VALUES (1, 'k', 'v')",
        "INSERT INTO ObjectAttributeGroup VALUES (60, 1, 'extra', 'ProjectObjectAttribute')",
        "INSERT INTO IndexBase (id, name, type, numValues) VALUES (30, 'seq', 1, 0)",
        "INSERT INTO CurveGroup (id, name, idIndex, idProject) VALUES (20, 'G20', 30, 1)",
        "INSERT INTO Well (id, name) VALUES (6, 'P-6')",
        "INSERT INTO Well (id, name) VALUES (5, 'P-5')",
        "INSERT INTO ProjectWell VALUES (1, 6)",
        "INSERT INTO ProjectWell VALUES (1, 5)",
        "INSERT INTO Section (id, name, idProject) VALUES (50, 'S50', 1)",
    };
    for (const QString &statement : statements)
        exec(statement);
}

void tst_PdmDbProjectDAO::insertRows_data()
{
    QTest::addColumn<bool>("references");
    QTest::addColumn<QString>("expected");
    // A description that was never set has to be stored as null, not as empty text.
    QTest::newRow("no origin, no group") << false << "Bacia|NULL|NULL|NULL";
    QTest::newRow("origin and group") << true << "Bacia|Estudo|3|10";
}

void tst_PdmDbProjectDAO::insertRows()
{
    QFETCH(bool, references);
    QFETCH(QString, expected);

    PdmSharedProject project(new PdmProject(PdmId(1)));
    project->setName(QStringLiteral("Bacia"));
    if (references) {
        project->setDescription(QStringLiteral("Estudo"));
        project->setOrigin(PdmOriginHandle(PdmId(3), m_db->originBridge()));
        project->setAttributeGroup(PdmAttributeGroupHandle(PdmId(10), m_db->attributeGroupBridge()));
    }
    project->addObjectAttribute(QStringLiteral("projection"), QStringLiteral("UTM 23S"));
    QString error;
    QVERIFY2(PdmDbProjectDAO::insert(m_connection, project, error), qPrintable(error));
    // In SQL, joining null with || makes the whole result null, so each column that may be null
    // goes through ifnull().
    QCOMPARE(column(QStringLiteral(
                 "SELECT name || '|' || ifnull(description, 'NULL') || '|' || ifnull(idOrigin, "
                 "'NULL') || '|' || ifnull(idAttributeGroup, 'NULL') FROM Project WHERE id = 1")),
             QStringList{expected});
    QCOMPARE(column(QStringLiteral("SELECT name || '=' || value FROM ProjectObjectAttribute")),
             QStringList{QStringLiteral("projection=UTM 23S")});
}

void tst_PdmDbProjectDAO::update()
{
    PdmSharedProject project(new PdmProject(PdmId(1)));
    project->setName(QStringLiteral("Bacia"));
    project->setAttributeGroup(PdmAttributeGroupHandle(PdmId(10), m_db->attributeGroupBridge()));
    project->addObjectAttribute(QStringLiteral("a"), 1);
    QString error;
    QVERIFY2(PdmDbProjectDAO::insert(m_connection, project, error), qPrintable(error));
    // Puts a value in the table that memory does not hold: 99 against 1. An update that rewrote
    // the attributes would bring back 1, which makes a needless rewrite visible.
    exec(QStringLiteral("UPDATE ProjectObjectAttribute SET value = 99"));

    // Clears the state left from building the project, so that the free attributes count as
    // unchanged in the next update.
    project->maskState(0);
    project->setName(QStringLiteral("Bacia 2"));
    project->setDescription(QStringLiteral("d"));
    project->setOrigin(PdmOriginHandle(PdmId(3), m_db->originBridge()));
    project->setAttributeGroup(PdmAttributeGroupHandle());
    QVERIFY2(PdmDbProjectDAO::update(m_connection, project, error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name || '|' || description || '|' || idOrigin || '|' || "
                                   "ifnull(idAttributeGroup, 'NULL') FROM Project")),
             QStringList{QStringLiteral("Bacia 2|d|3|NULL")});
    // The free attributes did not change: their rows stay as they were.
    QCOMPARE(column(QStringLiteral("SELECT value FROM ProjectObjectAttribute")),
             QStringList{QStringLiteral("99")});

    project->addObjectAttribute(QStringLiteral("b"), 2);
    // Adding b makes the whole attribute set go out from memory, not just the new entry: a returns
    // from 99 to 1 and b arrives as 2.
    QVERIFY2(PdmDbProjectDAO::update(m_connection, project, error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name || '=' || value FROM ProjectObjectAttribute "
                                   "ORDER BY name")),
             (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
}

void tst_PdmDbProjectDAO::writeFailures_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("sabotage");
    QTest::addColumn<QString>("message");

    QTest::newRow("insert") << true << "INSERT INTO Project (id, name) VALUES (1, 'x')"
                            << "Erro inserindo projeto:\n";
    // The trigger fires for each row to be updated, so it can only block an update that finds its
    // row; the test therefore inserts the project first in this case.
    QTest::newRow("update") << false
                            << "CREATE TRIGGER Block BEFORE UPDATE ON Project BEGIN "
                               "SELECT RAISE(ABORT, 'blocked'); END"
                            << "Erro atualizando projeto:\n";
}

void tst_PdmDbProjectDAO::writeFailures()
{
    QFETCH(bool, insert);
    QFETCH(QString, sabotage);
    QFETCH(QString, message);

    PdmSharedProject project(new PdmProject(PdmId(1)));
    project->setName(QStringLiteral("Bacia"));
    QString error;
    if (!insert)
        QVERIFY2(PdmDbProjectDAO::insert(m_connection, project, error), qPrintable(error));
    exec(sabotage);
    // Text left from an earlier call has to be replaced: if the new message were appended to it,
    // startsWith() below would fail.
    error = QStringLiteral("old text");
    const bool ok = insert ? PdmDbProjectDAO::insert(m_connection, project, error)
                           : PdmDbProjectDAO::update(m_connection, project, error);
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
}

void tst_PdmDbProjectDAO::load_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::newRow("lazy") << true;
    QTest::newRow("eager") << false;
}

void tst_PdmDbProjectDAO::load()
{
    QFETCH(bool, lazy);
    writeFixture();
    QString error;
    const PdmSharedProject project =
        PdmDbProjectDAO::load(m_connection, m_db.get(), lazy, PdmId(1), error);
    QVERIFY2(project, qPrintable(error));
    QCOMPARE(m_dataManager->typedObject<PdmProject>(PdmId(1)), project);
    QCOMPARE(project->name(), QStringLiteral("Bacia"));
    QCOMPARE(project->description(), QStringLiteral("Estudo"));
    QCOMPARE(project->origin().id(), PdmId(3));
    QCOMPARE(project->objectAttribute(QStringLiteral("k")).toString(), QStringLiteral("v"));
    QVERIFY(project->hasObjectAttributeGroup(QStringLiteral("extra")));
    QCOMPARE(project->attributeGroup().id(), PdmId(10));

    QCOMPARE(project->curveGroups().size(), 1);
    QCOMPARE(project->curveGroups().first().id(), PdmId(20));
    // The children come in the order the database returns them.
    QStringList wells;
    for (const PdmWellHandle &handle : project->wells())
        wells << handle.id().toString();
    QCOMPARE(wells, column(QStringLiteral("SELECT idWell FROM ProjectWell WHERE idProject = 1")));
    QCOMPARE(wells.size(), 2);
    QCOMPARE(project->sections().size(), 1);
    QCOMPARE(project->sections().first().id(), PdmId(50));

    // Lazy loading leaves each child as a handle that knows its id, while eager loading has
    // resolved it. These checks have to precede the data() calls further down, which load the
    // children on demand.
    QCOMPARE(project->attributeGroup().isLoaded(), !lazy);
    QCOMPARE(project->curveGroups().first().isLoaded(), !lazy);
    QCOMPARE(project->wells().first().isLoaded(), !lazy);
    QCOMPARE(project->sections().first().isLoaded(), !lazy);
    for (quint32 id : {5u, 6u, 10u, 20u, 50u})
        QCOMPARE(m_dataManager->isRegistered(PdmId(id)), !lazy);
    // Filling in the project during a load must not count as a change, or a project just read
    // would ask to be saved.
    QCOMPARE(project->state(), 0u);
    QVERIFY(!m_dataManager->isModified());

    if (lazy) {
        // The handles load through the database's bridges.
        QCOMPARE(project->wells().at(0).data()->name(), QStringLiteral("P-%1").arg(wells.at(0)));
        QVERIFY2(project->curveGroups().first().data(),
                 qPrintable(project->curveGroups().first().loadError()));
        QVERIFY2(project->sections().first().data(),
                 qPrintable(project->sections().first().loadError()));
        QVERIFY(project->attributeGroup().data());
    }
}

void tst_PdmDbProjectDAO::loadBareProject()
{
    exec(QStringLiteral("INSERT INTO Project (id, name) VALUES (2, 'Vazio')"));
    QString error;
    const PdmSharedProject project =
        PdmDbProjectDAO::load(m_connection, m_db.get(), false, PdmId(2), error);
    QVERIFY2(project, qPrintable(error));
    QVERIFY(project->attributeGroup().id().isNull());
    // A null reference gives a handle without a bridge, so nothing can try to load through it.
    QVERIFY(!project->attributeGroup().bridge());
    QVERIFY(project->origin().id().isNull());
    QVERIFY(project->wells().isEmpty());
    QVERIFY(project->sections().isEmpty());
    QVERIFY(project->curveGroups().isEmpty());
    QCOMPARE(project->state(), 0u);
    QCOMPARE(liveObjects(), 1);
}

void tst_PdmDbProjectDAO::loadFailures_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QStringList>("sabotage");
    // A message ending in a full stop is compared whole; one ending in a colon and line break is
    // only the start, with more text after it; an empty one asks just for some error text.
    QTest::addColumn<QString>("message");

    QTest::newRow("no row") << true << 9u << QStringList() << "Projeto não encontrado (Id = 9).";
    // Foreign keys are switched off because SQLite would otherwise treat dropping a table that
    // other rows refer to as a violation.
    QTest::newRow("statement")
        << true << 1u << QStringList{"PRAGMA foreign_keys = OFF", "DROP TABLE Project"}
        << "Erro carregando dados do projeto:\n";
    QTest::newRow("well list")
        << true << 1u << QStringList{"PRAGMA foreign_keys = OFF", "DROP TABLE ProjectWell"}
        << "Erro carregando identificadores dos poços do projeto:\n";
    QTest::newRow("section list")
        << true << 1u << QStringList{"PRAGMA foreign_keys = OFF", "DROP TABLE SectionVertex", "DROP TABLE Section"}
        << "Erro carregando identificadores das seções do projeto:\n";
    // The second well fails: the curve group and the well loaded before it leave the
    // registry again.
    QTest::newRow("second well")
        << false << 1u
        << QStringList{"PRAGMA foreign_keys = OFF",
                       "INSERT INTO CurveGroup (id, name, idIndex, idWell) VALUES (21, 'G21', 31, 6)"}
        << "";
}

// In the second well case, curve group 21 of well 6 names index 31, which is not in the fixture,
// so the eager load breaks off after other children have been read.
void tst_PdmDbProjectDAO::loadFailures()
{
    QFETCH(bool, lazy);
    QFETCH(quint32, id);
    QFETCH(QStringList, sabotage);
    QFETCH(QString, message);

    writeFixture();
    for (const QString &statement : sabotage)
        exec(statement);
    const int before = liveObjects();
    QString error;
    QVERIFY(!PdmDbProjectDAO::load(m_connection, m_db.get(), lazy, PdmId(id), error));
    QVERIFY2(!error.isEmpty() && error.startsWith(message), qPrintable(error));
    if (message.endsWith(QLatin1Char('.')))
        QCOMPARE(error, message);
    for (quint32 child : {1u, 5u, 6u, 10u, 20u, 30u, 50u, 60u})
        QVERIFY2(!m_dataManager->isRegistered(PdmId(child)), qPrintable(QString::number(child)));
    // The count also catches leftover objects whose ids are not in the list above.
    QCOMPARE(liveObjects(), before);
}

QTEST_GUILESS_MAIN(tst_PdmDbProjectDAO)
#include "tst_pdmdbProjectDAO.moc"
