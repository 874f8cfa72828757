/*
 * Exercises the static calls of PdmDbCurveGroupDAO against a real SQLite file, and those of
 * PdmDbTagIdSeriesDAO in the three tagId tests. Each test row starts from a fresh database and
 * data manager built by init() and torn down by cleanup(). The group tests build a group in memory
 * with makeGroup(), write it with store(), then read it back through the DAO or through plain SQL.
 * Fixed ids tie the two sides together, so a test can name the exact rows and registered objects
 * it expects. The load tests also check side effects on the shared data manager: what is
 * registered, whether it counts as modified, and the reference count of the semantic.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmdbCurveDAO.h"
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbSQLite.h"
#include "pdmdbTagIdSeriesDAO.h"
#include "unit.h"
#include "unitManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <algorithm>
#include <memory>

// The alias also keeps comparisons short. A braced list inside QCOMPARE still needs its own
// parentheses, as in (Doubles{2, 3, 4}), because the preprocessor would split the macro arguments
// at the commas.
typedef QVector<double> Doubles;

// Qt Test runs the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending, and init() and cleanup() wrap each row. A helper placed among the slots
// would be run as a test, which is why the helpers sit in the plain private section.
class tst_PdmDbCurveGroupDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertRows_data();
    void insertRows();
    void updateRows();
    void updateOwnerAndRemove();
    void loadGroupList_data();
    void loadGroupList();
    void load_data();
    void load();
    void loadLinksRegisteredWell();
    void loadAttributeGroup_data();
    void loadAttributeGroup();
    void loadFailures_data();
    void loadFailures();
    void writeFailures_data();
    void writeFailures();
    void bridgeLoad();
    void tagIdLoad();
    void tagIdReplace_data();
    void tagIdReplace();
    void tagIdFailures();

private:
    // Reads the first column of the first row. A failed statement or an empty result gives the
    // error text in angle brackets, so isNull() on the result is true only when a row was found
    // and its column holds NULL.
    QVariant scalar(const QString &sql);
    // Reads the first column of all rows. A failed statement gives a list with just the error text
    // in angle brackets, which cannot be mistaken for an empty result.
    QVariantList column(const QString &sql);
    void exec(const QString &sql);
    // A group of index kind 0, 1 or 2; with full the four curve kinds, else one scripted curve.
    PdmSharedCurveGroup makeGroup(quint32 id, const QString &name, int indexKind, bool full);
    // Writes the group with its index, curves and values in one transaction. An owner id of 0
    // stands for no owner of that sort.
    void store(const PdmSharedCurveGroup &group, quint32 idWell, quint32 idProject);

    // The order of these members matters: they are destroyed from the last to the first, which is
    // the order cleanup() uses. The directory holds the database file, and m_db keeps working with
    // the data manager it was handed as a raw pointer, so both have to outlive it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
    // Registered in m_dm under id 5, the id of the Semantic row made by init(). The GR curve is
    // linked to it, and load tests expect to get this same object back.
    PdmSharedSemantic m_semantic;
};

// Runs once, before any init(). The units are set up here because the groups are built with "m"
// and "ft" and the load tests compare unit symbols.
void tst_PdmDbCurveGroupDAO::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

// Runs before each test and each data row. It leaves project 1, wells 10 and 11, attribute group
// 50 and semantic 5 in the database, but of these only the semantic is registered in memory. Tests
// that need the well or the attribute group in memory create it themselves.
void tst_PdmDbCurveGroupDAO::init()
{
    PdmDbSetProcessEventsAllowed(true);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
    exec(QStringLiteral("INSERT INTO Project (id, name) VALUES (1, 'P1')"));
    exec(QStringLiteral("INSERT INTO Well (id, name) VALUES (10, 'W10'), (11, 'W11')"));
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name) VALUES (50, 'AG')"));
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
                        "associationType, referenceCount) VALUES (5, 'gr', 'Gamma', 0, 0, 0, 0, 3)"));
    // Id, tag and name repeat the row just inserted, so that a curve row pointing to semantic 5
    // resolves to this object.
    m_semantic = m_dm->addSemantic(new PdmSemantic(QStringLiteral("Gamma"), 0, QStringLiteral("gr"),
                                                   false, false, 0, PdmId(5)));
    QVERIFY(m_semantic);
}

// Releases things in reverse order of dependence. The semantic goes before its manager, and the
// copy of the connection before m_db, since Qt expects no QSqlDatabase copy to be in use when a
// connection is removed. The directory goes last, once nothing holds the file in it.
void tst_PdmDbCurveGroupDAO::cleanup()
{
    m_semantic.reset();
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

QVariant tst_PdmDbCurveGroupDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    // An empty result takes the same path as a failed statement, so a query for a row that is not
    // there does not pass for a NULL value.
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

QVariantList tst_PdmDbCurveGroupDAO::column(const QString &sql)
{
    QVariantList values;
    QSqlQuery query(m_connection);
    if (!query.exec(sql))
        return QVariantList{QStringLiteral("<%1>").arg(query.lastError().text())};
    while (query.next())
        values.append(query.value(0));
    return values;
}

// A failure marks the test as failed, but QVERIFY2 returns only from this helper; the calling test
// carries on with its next statement.
void tst_PdmDbCurveGroupDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Builds the group in memory only; nothing is registered in m_dm or written until store() and
// load() run. With id 100 and full set, the curves are GR 110, LITO 111, T2 112 and CALC 113, with
// values in 120 to 123. Ids for one group stay below id + 24, so tests that step by 100 get no
// clashes.
PdmSharedCurveGroup tst_PdmDbCurveGroupDAO::makeGroup(quint32 id, const QString &name,
                                                      int indexKind, bool full)
{
    // Identities: index id + 1, its data id + 2 (and + 3), curves id + 10.., their data id + 20..
    PdmSharedCurveGroup group(new PdmCurveGroup(name, PdmId(id)));
    PdmSharedIndex index;
    if (indexKind == PdmIndex::NumericKind) {
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(id + 1));
        numeric->setUnit(Unit(QStringLiteral("m")));
        // The numeric data is built without a unit. The unit is given to the index, and the eager
        // load test checks that the loaded vector carries it.
        numeric->setData(PdmNumericDataHandle(PdmSharedNumericData(
            new PdmNumericData(Doubles{1000, 1001, 1002}, false, PdmDefaultNaValue, PdmId(id + 2)))));
        index.reset(numeric);
    } else if (indexKind == PdmIndex::IntervalKind) {
        auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), PdmId(id + 1));
        interval->setUnit(Unit(QStringLiteral("ft")));
        // Two separate data objects hold the tops and the bases, so an interval index takes two
        // ids, for example 102 and 103, where a numeric index takes one.
        interval->setData(PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData(
                              Doubles{1, 2, 3}, false, PdmDefaultNaValue, PdmId(id + 2)))),
                          PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData(
                              Doubles{2, 3, 4}, false, PdmDefaultNaValue, PdmId(id + 3)))));
        index.reset(interval);
    } else {
        // This branch serves kind 1. A sequential index has a point count but no stored values, so
        // store() has no data to write for it.
        auto *sequential = new PdmSequentialIndex(QStringLiteral("SEQ"), PdmId(id + 1));
        sequential->setNumPoints(3);
        index.reset(sequential);
    }
    // The group is passed along with the index so that the index can refer back to it; load()
    // checks the same back link on what it reads. The curves are added below in the same way.
    group->setIndex(index, group);

    QList<PdmSharedCurve> curves;
    if (full) {
        auto *gr = new PdmNumericCurve(QStringLiteral("GR"), PdmId(id + 10));
        // The marker -999.25 is given twice, to the curve and to its data, and it also occurs as
        // the middle value. The three have to agree for the eager load test to get back both the
        // values and the NA setting.
        gr->setNaValue(true, -999.25);
        gr->setUnit(Unit(QStringLiteral("ft")));
        gr->setData(PdmNumericDataHandle(PdmSharedNumericData(
            new PdmNumericData(Doubles{10, -999.25, 30}, true, -999.25, PdmId(id + 20)))));
        gr->setSemantic(m_semantic);
        curves.append(PdmSharedCurve(gr));

        auto *lito = new PdmTextCurve(QStringLiteral("LITO"), PdmId(id + 11));
        // Flagged NA with an empty text.
        lito->setNaValue(true, QString(QLatin1String("")));
        auto *texts = new PdmTextData(true, QString(QLatin1String("")), PdmId(id + 21));
        texts->vector()->setData(QVector<QString>{QStringLiteral("sand"), QStringLiteral(""),
                                                  QStringLiteral("shale")});
        lito->setData(PdmTextDataHandle(PdmSharedTextData(texts)));
        curves.append(PdmSharedCurve(lito));

        auto *t2 = new PdmMultipleNumericCurve(2, QStringLiteral("T2"), PdmId(id + 12));
        // Each dimension has its own NA setting, unit and data. Dimension 0 has none and uses "m",
        // while dimension 1 uses -1 and "ft", so a load that mixed up the dimensions would show.
        t2->setNaValue(0, false, PdmDefaultNaValue);
        t2->setNaValue(1, true, -1.0);
        t2->setUnit(0, Unit(QStringLiteral("m")));
        t2->setUnit(1, Unit(QStringLiteral("ft")));
        t2->setData(0, PdmNumericDataHandle(PdmSharedNumericData(
                           new PdmNumericData(Doubles{1, 2, 3}, false, PdmDefaultNaValue, PdmId(id + 22)))));
        t2->setData(1, PdmNumericDataHandle(PdmSharedNumericData(
                           new PdmNumericData(Doubles{4, -1, 6}, true, -1.0, PdmId(id + 23)))));
        curves.append(PdmSharedCurve(t2));
    }
    // Present in both variants. It holds a script and no values, so a group with a sequential
    // index and this curve alone needs no table for values.
    auto *calc = new PdmScriptedNumericCurve(QStringLiteral("CALC"), PdmId(id + 13));
    calc->setScript(QStringLiteral("return 1"));
    curves.append(PdmSharedCurve(calc));
    for (const PdmSharedCurve &curve : curves)
        group->addCurve(curve, group);
    // Sets the count to the 3 held in the Semantic row, whatever linking GR did to it. The load
    // tests then expect 3 again after reading the group.
    m_semantic->setReferenceCount(3);
    return group;
}

// Collects the data objects first, then writes index, group, curves and values in that order. The
// group row holds the id of its index and the curves are inserted under the id of the group, so
// what is referred to goes in before what refers to it.
void tst_PdmDbCurveGroupDAO::store(const PdmSharedCurveGroup &group, quint32 idWell,
                                   quint32 idProject)
{
    QList<PdmSharedData> data;
    const PdmSharedIndex index = group->index();
    if (const auto numeric = pdmCast<PdmNumericIndex>(index)) {
        data.append(numeric->dataHandle().loadedObject());
    } else if (const auto interval = pdmCast<PdmIntervalIndex>(index)) {
        data.append(interval->topsHandle().loadedObject());
        data.append(interval->basesHandle().loadedObject());
    }
    // A scripted curve matches none of the casts and adds nothing. A full group with an interval
    // index gives 2 + 1 + 1 + 2 = 6 data objects; with a numeric index it gives 5.
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
            data.append(numeric->dataHandle().loadedObject());
        else if (const auto text = pdmCast<PdmTextCurve>(curve))
            data.append(text->dataHandle().loadedObject());
        else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve))
            for (int d = 0; d < multiple->dimensions(); ++d)
                data.append(multiple->dataHandle(d).loadedObject());
    }

    QString error;
    QVERIFY(m_connection.transaction());
    // The && chain stops at the first failure, so error keeps the message of the call that failed
    // rather than that of a later one.
    bool ok = PdmDbIndexDAO::insert(m_connection, index, error)
              && PdmDbCurveGroupDAO::insert(m_connection, group, PdmId(idWell), PdmId(idProject), error);
    for (const PdmSharedCurve &curve : group->curveList())
        ok = ok && PdmDbCurveDAO::insert(m_connection, curve, group->id(), error);
    // With no data objects the table GroupData followed by the group id is not created at all.
    // load() relies on this for the sequential case.
    if (ok && !data.isEmpty())
        ok = PdmDbDataDAO::createGroupDataTable(m_connection, group->id(), data, error)
             && PdmDbDataDAO::insertGroupData(m_connection, group->id(), data, error)
             && PdmDbDataDAO::insertInvDataAndAttributes(m_connection, data, error);
    // The rollback has to come before QVERIFY2, which returns from the function on failure and
    // would otherwise leave the transaction open.
    if (!ok)
        m_connection.rollback();
    QVERIFY2(ok, qPrintable(error));
    QVERIFY2(m_connection.commit(), qPrintable(m_connection.lastError().text()));
}

void tst_PdmDbCurveGroupDAO::insertRows_data()
{
    QTest::addColumn<quint32>("idWell");
    QTest::addColumn<quint32>("idProject");
    QTest::addColumn<quint32>("attributeGroup");

    QTest::newRow("well group") << 10u << 0u << 50u;
    QTest::newRow("project group") << 0u << 1u << 0u;
}

// Checks the raw row for both kinds of owner. An owner id or attribute group id of 0 has to arrive
// as NULL, not as the number 0.
void tst_PdmDbCurveGroupDAO::insertRows()
{
    QFETCH(quint32, idWell);
    QFETCH(quint32, idProject);
    QFETCH(quint32, attributeGroup);

    const PdmSharedCurveGroup group = makeGroup(100, QStringLiteral("RUN1"), 0, false);
    if (attributeGroup)
        group->setAttributeGroup(PdmAttributeGroupHandle(PdmId(attributeGroup), nullptr));
    group->addObjectAttribute(QStringLiteral("run"), 2);
    store(group, idWell, idProject);

    QSqlQuery row(m_connection);
    QVERIFY(row.exec(QStringLiteral("SELECT name, idIndex, idAttributeGroup, idOrigin, idWell, "
                                    "idProject FROM CurveGroup WHERE id = 100")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), QStringLiteral("RUN1"));
    QCOMPARE(row.value(1).toUInt(), 101u);
    // Two checks are needed for each optional id, because toUInt() gives 0 for NULL as well as for
    // a stored 0. The isNull() check tells these apart, and the next one checks the value when
    // there is one.
    QCOMPARE(row.value(2).isNull(), attributeGroup == 0);
    QCOMPARE(row.value(2).toUInt(), attributeGroup);
    // makeGroup() sets no origin, so this column stays NULL in both rows.
    QVERIFY(row.value(3).isNull());
    QCOMPARE(row.value(4).isNull(), idWell == 0);
    QCOMPARE(row.value(4).toUInt(), idWell);
    QCOMPARE(row.value(5).isNull(), idProject == 0);
    QCOMPARE(row.value(5).toUInt(), idProject);
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM CurveGroupObjectAttribute WHERE idObject = 100 "
                                   "AND name = 'run'")).toInt(), 2);
}

// Shows which parts of update() depend on the state bits. Name, attribute group and owner are
// written by the first call, while the object attributes are replaced only once their changed bit
// is set.
void tst_PdmDbCurveGroupDAO::updateRows()
{
    const PdmSharedCurveGroup group = makeGroup(100, QStringLiteral("RUN1"), 0, false);
    store(group, 10, 0);
    // This attribute exists in the database but not in the group object. It works as a tracer: it
    // survives as long as update() leaves the attributes alone and disappears when they are
    // rewritten.
    exec(QStringLiteral("INSERT INTO CurveGroupObjectAttribute (idObject, name, value) VALUES (100, 'mark', 1)"));

    group->setName(QStringLiteral("RUN2"));
    group->setAttributeGroup(PdmAttributeGroupHandle(PdmId(50), nullptr));
    group->addObjectAttribute(QStringLiteral("k"), 1);
    // Leaves the state without the object-attribute bit although an attribute was just added, so
    // the first update has "k" in memory and no reason to write it.
    group->maskState(PdmCurveGroup::NameBit);
    QString error;
    // The owner passed here is project 1 in place of well 10, so the same call has to clear idWell
    // and fill idProject.
    QVERIFY2(PdmDbCurveGroupDAO::update(m_connection, group, PdmId(0), PdmId(1), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT name FROM CurveGroup WHERE id = 100")).toString(), QStringLiteral("RUN2"));
    QCOMPARE(scalar(QStringLiteral("SELECT idAttributeGroup FROM CurveGroup WHERE id = 100")).toUInt(), 50u);
    QVERIFY(scalar(QStringLiteral("SELECT idWell FROM CurveGroup WHERE id = 100")).isNull());
    QCOMPARE(scalar(QStringLiteral("SELECT idProject FROM CurveGroup WHERE id = 100")).toUInt(), 1u);
    // Object attributes untouched without their bit.
    QCOMPARE(column(QStringLiteral("SELECT name FROM CurveGroupObjectAttribute WHERE idObject = 100")),
             (QVariantList{QStringLiteral("mark")}));

    // With the bit set, the rows are replaced and not merged: "mark" goes and only "k" remains.
    group->setChanged(PdmBaseObject::ObjectAttributesChangedBit);
    QVERIFY2(PdmDbCurveGroupDAO::update(m_connection, group, PdmId(0), PdmId(1), error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name FROM CurveGroupObjectAttribute WHERE idObject = 100")),
             (QVariantList{QStringLiteral("k")}));
}

// Moves a group from the project to well 11, then removes it. The full group with an interval
// index is used so that the removal has a two-part index and a two-dimensional curve to take
// along.
void tst_PdmDbCurveGroupDAO::updateOwnerAndRemove()
{
    const PdmSharedCurveGroup group = makeGroup(100, QStringLiteral("RUN1"), 2, true);
    store(group, 0, 1);
    QString error;
    QVERIFY2(PdmDbCurveGroupDAO::updateOwner(m_connection, group, PdmId(11), PdmId(0), error),
             qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT idWell FROM CurveGroup WHERE id = 100")).toUInt(), 11u);
    QVERIFY(scalar(QStringLiteral("SELECT idProject FROM CurveGroup WHERE id = 100")).isNull());

    // Only the group id is passed. The index and curve rows have to go with the group row, and the
    // loop below checks their tables as well as CurveGroup.
    QVERIFY2(PdmDbCurveGroupDAO::remove(m_connection, PdmId(100), error), qPrintable(error));
    for (const char *table : {"CurveGroup", "Curve", "IndexBase", "IntervalIndex", "CurveIndexData",
                              "NumericCurve", "MultipleCurve"})
        QVERIFY2(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt() == 0,
                 table);
    // The values' table goes separately.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM GroupData100")).toInt(), 3);
}

void tst_PdmDbCurveGroupDAO::loadGroupList_data()
{
    QTest::addColumn<quint32>("idWell");
    QTest::addColumn<quint32>("idProject");
    QTest::addColumn<QVariantList>("ids");

    // Ids of 0 mean no filter. The project is looked at first, so with well 10 and project 1 both
    // given the result is group 300 alone.
    QTest::newRow("every group") << 0u << 0u << QVariantList{100u, 200u, 300u};
    QTest::newRow("of well 10") << 10u << 0u << QVariantList{100u, 200u};
    QTest::newRow("of the project") << 0u << 1u << QVariantList{300u};
    QTest::newRow("project wins over well") << 10u << 1u << QVariantList{300u};
    QTest::newRow("of a well without groups") << 11u << 0u << QVariantList{};
}

void tst_PdmDbCurveGroupDAO::loadGroupList()
{
    QFETCH(quint32, idWell);
    QFETCH(quint32, idProject);
    QFETCH(QVariantList, ids);

    // The name "A" is used both in well 10 and in the project. A name has to be unique within its
    // owner, not across the database.
    store(makeGroup(100, QStringLiteral("A"), 1, false), 10, 0);
    store(makeGroup(200, QStringLiteral("B"), 1, false), 10, 0);
    store(makeGroup(300, QStringLiteral("A"), 1, false), 0, 1);
    // The list starts with an unrelated id to check that loadGroupList() appends to what the
    // caller passes and does not clear it. The id has to be first again afterwards.
    PdmIdList list{PdmId(7)};
    QString error;
    QVERIFY2(PdmDbCurveGroupDAO::loadGroupList(m_connection, PdmId(idWell), PdmId(idProject), list, error),
             qPrintable(error));
    QCOMPARE(list.takeFirst(), PdmId(7));
    // The rows come back in no promised order, so the ids are sorted before they are compared.
    std::sort(list.begin(), list.end());
    QVariantList got;
    for (PdmId id : list)
        got.append(id.value());
    QCOMPARE(got, ids);
}

void tst_PdmDbCurveGroupDAO::load_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<int>("indexKind");
    QTest::addColumn<bool>("full");

    // The kinds are given as numbers: 0 is numeric, 1 sequential and 2 interval. The sequential
    // row goes with the scripted curve alone, so in that case neither index nor curves have values
    // to fetch.
    for (bool lazy : {true, false}) {
        const char *mode = lazy ? "lazy" : "eager";
        QTest::addRow("%s, numeric index, every curve kind", mode) << lazy << 0 << true;
        QTest::addRow("%s, interval index, every curve kind", mode) << lazy << 2 << true;
        QTest::addRow("%s, sequential index, scripted curve only", mode) << lazy << 1 << false;
    }
}

// Reads a stored group back and checks the objects, their links and the effect on the data
// manager. A lazy load leaves the values behind handles, while an eager one brings them in and
// registers them too.
void tst_PdmDbCurveGroupDAO::load()
{
    QFETCH(bool, lazy);
    QFETCH(int, indexKind);
    QFETCH(bool, full);

    store(makeGroup(100, QStringLiteral("RUN1"), indexKind, full), 10, 0);
    if (!full) {
        // Nothing to read: an eager load must not touch the values' table.
        QVERIFY(!m_connection.tables().contains(QStringLiteral("GroupData100")));
    }
    // Setting up the semantic may have marked the manager as modified. Clearing that here makes
    // the later isModified() check speak only for the load.
    m_dm->clearModifications();
    // Taken as a baseline because init() has already registered the semantic; the later check
    // counts only what the load adds.
    const int registered = int(m_dm->registry().size());

    QString error;
    const PdmSharedCurveGroup group = PdmDbCurveGroupDAO::load(m_connection, m_db.get(), lazy, PdmId(100), error);
    QVERIFY2(group, qPrintable(error));
    QCOMPARE(m_dm->typedObject<PdmCurveGroup>(PdmId(100)), group);
    QCOMPARE(group->name(), QStringLiteral("RUN1"));
    // A freshly loaded object must not look changed, or it would be taken for unsaved work. The
    // same check is made on the index, the curves and the eager data.
    QCOMPARE(group->state(), 0u);
    QVERIFY(!m_dm->isModified());
    QVERIFY(!m_dm->isLoading());
    // The row points to well 10, but no such object is registered in this test, so the link stays
    // empty and the load still succeeds.
    QVERIFY(!group->well());
    QCOMPARE(m_semantic->referenceCount(), 3);

    const PdmSharedIndex index = group->index();
    QVERIFY(index);
    QCOMPARE(index->kind(), indexKind);
    QCOMPARE(index->group(), group);
    QCOMPARE(index->state(), 0u);
    QCOMPARE(m_dm->typedObject<PdmIndex>(index->id()), index);

    const int curveCount = full ? 4 : 1;
    QCOMPARE(group->curveCount(), curveCount);
    for (const PdmSharedCurve &curve : group->curveList()) {
        QCOMPARE(curve->group(), group);
        QCOMPARE(curve->state(), 0u);
        QVERIFY(m_dm->isRegistered(curve->id()));
    }

    // Data objects: index 1 (numeric) or 2 (interval), curves 1 + 1 + 2.
    const int dataCount = !full ? 0 : (indexKind == 2 ? 2 : 1) + 4;
    // The 2 stands for the group and its index. A full eager load with an interval index adds 2 +
    // 4 + 6 = 12 objects, the lazy one 6, and the sequential case adds 3 in either mode.
    QCOMPARE(int(m_dm->registry().size()), registered + 2 + curveCount + (lazy ? 0 : dataCount));
    if (!full)
        return;

    // Gathers the numeric handles of the index and curves so that one loop can check them all.
    // LITO holds text and so has a different handle type, checked separately below.
    QList<PdmHandle<PdmNumericData>> numericHandles;
    if (const auto numeric = pdmCast<PdmNumericIndex>(index)) {
        numericHandles << numeric->dataHandle();
        if (!lazy)
            QCOMPARE(numeric->dataHandle().loadedObject()->vector()->unit().symbol(), QStringLiteral("m"));
    } else if (const auto interval = pdmCast<PdmIntervalIndex>(index)) {
        numericHandles << interval->topsHandle() << interval->basesHandle();
        if (!lazy) {
            QCOMPARE(interval->basesHandle().loadedObject()->vector()->data(), (Doubles{2, 3, 4}));
            QCOMPARE(interval->topsHandle().loadedObject()->vector()->unit().symbol(), QStringLiteral("ft"));
            QCOMPARE(interval->basesHandle().loadedObject()->vector()->unit().symbol(), QStringLiteral("ft"));
        }
    }
    const auto gr = pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("GR")));
    const auto lito = pdmCast<PdmTextCurve>(group->curve(QStringLiteral("LITO")));
    const auto t2 = pdmCast<PdmMultipleNumericCurve>(group->curve(QStringLiteral("T2")));
    QVERIFY(gr && lito && t2 && pdmCast<PdmScriptedNumericCurve>(group->curve(QStringLiteral("CALC"))));
    QCOMPARE(gr->semantic(), m_semantic);
    numericHandles << gr->dataHandle() << t2->dataHandle(0) << t2->dataHandle(1);

    for (const PdmHandle<PdmNumericData> &handle : numericHandles) {
        QCOMPARE(handle.isLoaded(), !lazy);
        if (lazy) {
            // An unloaded handle has to carry the bridge of this database, since that is what will
            // fetch the values on first use.
            QCOMPARE(handle.bridge(), m_db->numericDataBridge());
        } else {
            QCOMPARE(handle.loadedObject()->state(), 0u);
            // The object behind the handle and the one registered under its id have to be the
            // same, not two copies of the same values.
            QCOMPARE(m_dm->object(handle.id()), PdmSharedBaseObject(handle.loadedObject()));
        }
    }
    QCOMPARE(lito->dataHandle().isLoaded(), !lazy);
    if (lazy)
        return;

    const PdmNumericVector *grValues = gr->dataHandle().loadedObject()->vector();
    QCOMPARE(grValues->data(), (Doubles{10, -999.25, 30}));
    QVERIFY(grValues->hasNa());
    QCOMPARE(grValues->naValue(), -999.25);
    QCOMPARE(grValues->unit().symbol(), QStringLiteral("ft"));

    const PdmVector<QString> *litoValues = lito->dataHandle().loadedObject()->vector();
    QCOMPARE(litoValues->data(), (QVector<QString>{QStringLiteral("sand"), QStringLiteral(""), QStringLiteral("shale")}));
    QVERIFY(litoValues->hasNa());
    QCOMPARE(litoValues->naValue(), QStringLiteral(""));
    QCOMPARE(lito->dataHandle().loadedObject()->state(), 0u);

    // The two dimensions have to come back with their own values, NA setting and unit. The -1 is a
    // marker in dimension 1 only.
    const PdmNumericVector *dim0 = t2->dataHandle(0).loadedObject()->vector();
    const PdmNumericVector *dim1 = t2->dataHandle(1).loadedObject()->vector();
    QCOMPARE(dim0->data(), (Doubles{1, 2, 3}));
    QCOMPARE(dim1->data(), (Doubles{4, -1, 6}));
    QVERIFY(!dim0->hasNa());
    QVERIFY(dim1->hasNa());
    QCOMPARE(dim1->naValue(), -1.0);
    QCOMPARE(dim0->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(dim1->unit().symbol(), QStringLiteral("ft"));
}

// Well 10 is registered in memory and well 11 exists only as a row, so the two loads show both
// outcomes of the link.
void tst_PdmDbCurveGroupDAO::loadLinksRegisteredWell()
{
    store(makeGroup(100, QStringLiteral("RUN1"), 0, false), 10, 0);
    store(makeGroup(200, QStringLiteral("RUN2"), 0, false), 11, 0);
    const PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("W10"), PdmId(10)));
    QString error;
    const PdmSharedCurveGroup linked = PdmDbCurveGroupDAO::load(m_connection, m_db.get(), true, PdmId(100), error);
    QVERIFY2(linked, qPrintable(error));
    QCOMPARE(linked->well(), well);
    // Linking to the well must not count as a change to the group.
    QCOMPARE(linked->state(), 0u);
    // A well not in memory is left to the well's own load.
    const PdmSharedCurveGroup unlinked = PdmDbCurveGroupDAO::load(m_connection, m_db.get(), true, PdmId(200), error);
    QVERIFY2(unlinked, qPrintable(error));
    QVERIFY(!unlinked->well());
}

void tst_PdmDbCurveGroupDAO::loadAttributeGroup_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("registered");

    // The eager load of an attribute group that is not registered is not listed here, because it
    // is an error; loadFailures() covers it.
    QTest::newRow("lazy, registered") << true << true;
    QTest::newRow("eager, registered") << false << true;
    QTest::newRow("lazy, not loaded") << true << false;
}

void tst_PdmDbCurveGroupDAO::loadAttributeGroup()
{
    QFETCH(bool, lazy);
    QFETCH(bool, registered);

    const PdmSharedCurveGroup stored = makeGroup(100, QStringLiteral("RUN1"), 1, false);
    // The handle is built from the id alone, with no object and no bridge, which is enough for the
    // insert to store 50 in idAttributeGroup.
    stored->setAttributeGroup(PdmAttributeGroupHandle(PdmId(50), nullptr));
    store(stored, 10, 0);
    PdmSharedAttributeGroup attributeGroup;
    if (registered)
        attributeGroup = m_dm->createShared(new PdmAttributeGroup(QStringLiteral("AG"), PdmId(50)));

    QString error;
    const PdmSharedCurveGroup group = PdmDbCurveGroupDAO::load(m_connection, m_db.get(), lazy, PdmId(100), error);
    QVERIFY2(group, qPrintable(error));
    QCOMPARE(group->attributeGroup().id(), PdmId(50));
    // When the attribute group is not registered, both sides are null: the handle knows id 50 but
    // has no object yet, and the bridge checked below can fetch it later.
    QCOMPARE(group->attributeGroup().loadedObject(), attributeGroup);
    if (!registered)
        QCOMPARE(group->attributeGroup().bridge(), m_db->attributeGroupBridge());
    QCOMPARE(group->state(), 0u);
}

// A message ending in a line break is a prefix that the database error has to follow. The others
// have to match in full, and an empty one asks only for some error text. The duplicate-names
// message starts with "Erro:" and is matched in full although it ends in a line break.
void tst_PdmDbCurveGroupDAO::loadFailures_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<QString>("message");

    QTest::newRow("no row") << "no row" << true << "Grupo de curvas não encontrado (Id = 100).";
    QTest::newRow("statement") << "no table" << true << "Erro carregando dados do grupo de curvas:\n";
    QTest::newRow("no index") << "no index" << true
                              << "Grupo de curvas não está associado a nenhum indice (Id = 100).";
    QTest::newRow("attribute group not loaded, eager") << "attribute group" << false
        << "Grupo de atributos associado ao grupo de curvas não encontrado (lazy=false).";
    for (bool lazy : {true, false}) {
        const char *mode = lazy ? "lazy" : "eager";
        QTest::addRow("%s, duplicate curve names", mode) << "duplicate" << lazy
            << "Erro: Grupo de curvas (Id=100) possui curvas duplicadas (GR)\n";
        QTest::addRow("%s, index fails", mode) << "index fails" << lazy << "";
        QTest::addRow("%s, curve fails", mode) << "curve fails" << lazy << "";
    }
    // Listed for the eager mode only, since a lazy load does not read the values and would succeed
    // without their table.
    QTest::newRow("eager, values fail") << "values fail" << false << "Erro carregando dados:\n";
}

// Stores a sound group, breaks one thing in the database, and expects the load to fail without a
// trace: nothing more registered, nothing marked as modified, and the semantic count unchanged.
void tst_PdmDbCurveGroupDAO::loadFailures()
{
    QFETCH(QString, situation);
    QFETCH(bool, lazy);
    QFETCH(QString, message);

    const PdmSharedCurveGroup stored = makeGroup(100, QStringLiteral("RUN1"), 0, true);
    if (situation == QLatin1String("attribute group"))
        stored->setAttributeGroup(PdmAttributeGroupHandle(PdmId(50), nullptr));
    // An origin and an object-attribute group, so that the eager load registers them on the way.
    store(stored, 10, 0);
    exec(QStringLiteral("INSERT INTO Origin (id, srcType, creationUser, creationDate, modified) "
                        "VALUES (60, 1, 'u', '2020-01-01T00:00:00', 0)"));
    exec(QStringLiteral("UPDATE CurveGroup SET idOrigin = 60"));
    exec(QStringLiteral("UPDATE Curve SET idOrigin = 60"));
    exec(QStringLiteral("INSERT INTO ObjectAttributeGroup (idGroupObject, idObject, name, tableName) "
                        "VALUES (61, 100, 'extra', 'CurveGroupObjectAttribute')"));

    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    if (situation == QLatin1String("no row")) {
        exec(QStringLiteral("DELETE FROM CurveGroup"));
    } else if (situation == QLatin1String("no table")) {
        exec(QStringLiteral("ALTER TABLE CurveGroup RENAME TO Gone"));
    } else if (situation == QLatin1String("no index")) {
        exec(QStringLiteral("UPDATE CurveGroup SET idIndex = 0"));
    } else if (situation == QLatin1String("duplicate")) {
        // The index is dropped first so that the database accepts a second curve named GR in the
        // group; the load itself then has to notice the duplicate.
        exec(QStringLiteral("DROP INDEX Curve_Index01"));
        exec(QStringLiteral("UPDATE Curve SET name = 'GR' WHERE name = 'LITO'"));
    } else if (situation == QLatin1String("index fails")) {
        // Removes the part specific to numeric indexes, while the group row still names index 101.
        exec(QStringLiteral("DELETE FROM NumericIndex"));
    } else if (situation == QLatin1String("curve fails")) {
        // Only T2 depends on this table, so the other three curves remain readable and the failure
        // comes from a single curve.
        exec(QStringLiteral("DELETE FROM MultipleCurve"));
    } else if (situation == QLatin1String("values fail")) {
        exec(QStringLiteral("DROP TABLE GroupData100"));
    }
    // Registered before the baseline is taken, so that the failing load has a live well to link
    // to. The last check makes sure that undoing the load does not take the well with it.
    const PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("W10"), PdmId(10)));
    m_dm->clearModifications();
    const int registered = int(m_dm->registry().size());

    QString error;
    QVERIFY(!PdmDbCurveGroupDAO::load(m_connection, m_db.get(), lazy, PdmId(100), error));
    QVERIFY(!error.isEmpty());
    // Requiring more text than the message itself proves that the database error was appended and
    // not lost.
    if (message.endsWith(QLatin1Char('\n')) && !message.startsWith(QLatin1String("Erro:")))
        QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    else if (!message.isEmpty())
        QCOMPARE(error, message);
    QCOMPARE(int(m_dm->registry().size()), registered);
    // The count alone would not tell which object was left behind. The ids cover the group, index
    // 101 and its data 102, the four curves, their data 120 to 123, the origin 60 and the
    // attribute group object 61.
    for (quint32 id : {100u, 101u, 102u, 110u, 111u, 112u, 113u, 120u, 121u, 122u, 123u, 60u, 61u})
        QVERIFY2(!m_dm->isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    QVERIFY(!m_dm->isModified());
    QVERIFY(!m_dm->isLoading());
    QCOMPARE(m_semantic->referenceCount(), 3);
    QCOMPARE(m_dm->typedObject<PdmWell>(PdmId(10)), well);
}

void tst_PdmDbCurveGroupDAO::writeFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");

    QTest::newRow("insert: name taken in the well") << "insert" << "Erro inserindo grupo de curvas:\n";
    QTest::newRow("update: name taken in the well") << "update" << "Erro atualizando grupo de curvas:\n";
    QTest::newRow("updateOwner: no such well") << "updateOwner"
                                               << "Erro atualizando poço/projeto associado ao grupo de curvas:\n";
    QTest::newRow("remove") << "remove" << "Erro removendo grupo de curvas:\n";
    QTest::newRow("list of the project") << "list project"
                                         << "Erro carregando identificadores dos grupos de curvas do projeto:\n";
    QTest::newRow("list of the well") << "list well"
                                      << "Erro carregando identificadores dos grupos de curvas do poço:\n";
    QTest::newRow("list of every group") << "list all"
                                         << "Erro carregando identificadores dos grupos de curvas:\n";
}

// Each operation has to return false and give its own message followed by the database error.
// Group 200 is the one being changed, and group 100 holds the name it must not take.
void tst_PdmDbCurveGroupDAO::writeFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, message);

    store(makeGroup(100, QStringLiteral("TAKEN"), 1, false), 10, 0);
    const PdmSharedCurveGroup mine = makeGroup(200, QStringLiteral("MINE"), 1, false);
    store(mine, 10, 0);
    QString error;
    bool ok = true;
    PdmIdList ids;
    if (operation == QLatin1String("insert")) {
        // The index row is not needed for the refusal: the name clash comes first.
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        ok = PdmDbCurveGroupDAO::insert(m_connection, makeGroup(300, QStringLiteral("TAKEN"), 1, false),
                                        PdmId(10), PdmId(0), error);
    } else if (operation == QLatin1String("update")) {
        mine->setName(QStringLiteral("TAKEN"));
        ok = PdmDbCurveGroupDAO::update(m_connection, mine, PdmId(10), PdmId(0), error);
    } else if (operation == QLatin1String("updateOwner")) {
        // Well 99 does not exist, and the refusal comes from the foreign key. The checks therefore
        // have to stay on in this branch.
        ok = PdmDbCurveGroupDAO::updateOwner(m_connection, mine, PdmId(99), PdmId(0), error);
    } else {
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // Renaming the table makes the next statement fail, whichever it is. The list calls then
        // differ only in their owner ids: "list well" passes 10 and 0, "list project" 0 and 1,
        // "list all" 0 and 0, and each has its own message.
        exec(QStringLiteral("ALTER TABLE CurveGroup RENAME TO Gone"));
        if (operation == QLatin1String("remove"))
            ok = PdmDbCurveGroupDAO::remove(m_connection, PdmId(200), error);
        else
            ok = PdmDbCurveGroupDAO::loadGroupList(m_connection,
                                                   PdmId(operation.endsWith(QLatin1String("well")) ? 10 : 0),
                                                   PdmId(operation.endsWith(QLatin1String("project")) ? 1 : 0),
                                                   ids, error);
    }
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
}

// Loads through a handle in place of a direct DAO call: data() makes the bridge fetch the group,
// and a failure is reported by loadError() on the handle.
void tst_PdmDbCurveGroupDAO::bridgeLoad()
{
    store(makeGroup(100, QStringLiteral("RUN1"), 0, true), 10, 0);
    const PdmCurveGroupHandle handle(PdmId(100), m_db->curveGroupBridge());
    const PdmSharedCurveGroup group = handle.data();
    QVERIFY2(group, qPrintable(handle.loadError()));
    QCOMPARE(m_dm->typedObject<PdmCurveGroup>(PdmId(100)), group);
    // Values stay behind their handles until read.
    const auto gr = pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("GR")));
    QVERIFY(gr && !gr->dataHandle().isLoaded());
    // Fetches the values on demand through the handle, which is the second step after a lazy load
    // of the group.
    QVERIFY(gr->loadData());
    QCOMPARE(gr->dataHandle().loadedObject()->vector()->data(), (Doubles{10, -999.25, 30}));

    // No group 400 was stored. The handle gives null, and the message carries the id that was
    // asked for.
    const PdmCurveGroupHandle missing(PdmId(400), m_db->curveGroupBridge());
    QVERIFY(!missing.data());
    QCOMPARE(missing.loadError(), QStringLiteral("Grupo de curvas não encontrado (Id = 400)."));
}

// Loading merges into the generator: "image" goes from 1 to the stored 12, "view" is added, and
// "kept" stays at 7 because no row names it. The next id for "image" is then 13, one after the
// last one used.
void tst_PdmDbCurveGroupDAO::tagIdLoad()
{
    exec(QStringLiteral("INSERT INTO TagIdSeries (name, value) VALUES ('image', 12), ('view', 3)"));
    const QSharedPointer<PdmIdGenerator> generator(new PdmSimpleIdGenerator);
    generator->set(QStringLiteral("image"), 1);
    generator->set(QStringLiteral("kept"), 7);
    QString error;
    QVERIFY2(PdmDbTagIdSeriesDAO::load(m_connection, generator, error), qPrintable(error));
    QCOMPARE(generator->current(QStringLiteral("image")), 12);
    QCOMPARE(generator->current(QStringLiteral("view")), 3);
    QCOMPARE(generator->current(QStringLiteral("kept")), 7);
    QCOMPARE(generator->next(QStringLiteral("image")), 13);
}

void tst_PdmDbCurveGroupDAO::tagIdReplace_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("values");

    // With no keys the table still has to end up empty, so the old row must be deleted even when
    // there is nothing to insert.
    QTest::newRow("no keys") << QStringList() << QList<int>();
    // The keys have to be listed in alphabetical order, because the test reads the rows back
    // ordered by name and compares the lists position by position.
    QTest::newRow("two keys") << QStringList{"image", "view"} << QList<int>{12, 3};
}

void tst_PdmDbCurveGroupDAO::tagIdReplace()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, values);

    exec(QStringLiteral("INSERT INTO TagIdSeries (name, value) VALUES ('old', 99)"));
    const QSharedPointer<PdmIdGenerator> generator(new PdmSimpleIdGenerator);
    for (int i = 0; i < keys.size(); ++i)
        generator->set(keys.at(i), values.at(i));
    QString error;
    QVERIFY2(PdmDbTagIdSeriesDAO::replace(m_connection, generator, error), qPrintable(error));
    QSqlQuery rows(m_connection);
    QVERIFY(rows.exec(QStringLiteral("SELECT name, value FROM TagIdSeries ORDER BY name")));
    QStringList gotKeys;
    QList<int> gotValues;
    while (rows.next()) {
        gotKeys << rows.value(0).toString();
        gotValues << rows.value(1).toInt();
    }
    QCOMPARE(gotKeys, keys);
    QCOMPARE(gotValues, values);
}

// The order of the steps matters. The trigger blocks only inserts, so replace() gets past its
// delete and fails while creating. Once the table is renamed, the delete itself fails first and
// the trigger no longer plays a part.
void tst_PdmDbCurveGroupDAO::tagIdFailures()
{
    const QSharedPointer<PdmIdGenerator> generator(new PdmSimpleIdGenerator);
    generator->set(QStringLiteral("image"), 1);
    QString error;
    exec(QStringLiteral("CREATE TRIGGER NoTags BEFORE INSERT ON TagIdSeries BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QVERIFY(!PdmDbTagIdSeriesDAO::replace(m_connection, generator, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro criando TagIds:\n")), qPrintable(error));

    exec(QStringLiteral("ALTER TABLE TagIdSeries RENAME TO Gone"));
    // The same error string is reused, and the message has to stand at its start, so each call has
    // to overwrite the earlier text and not append to it.
    QVERIFY(!PdmDbTagIdSeriesDAO::replace(m_connection, generator, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro removendo TagIds:\n")), qPrintable(error));
    QVERIFY(!PdmDbTagIdSeriesDAO::load(m_connection, generator, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro carregando TagIds:\n")), qPrintable(error));
}

// Creates main() with a QCoreApplication, so the tests run without a display. The .moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmDbCurveGroupDAO)

#include "tst_pdmdbCurveGroupDAO.moc"
