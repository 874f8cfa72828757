/*
 * Runs PdmDbCurveDAO against an SQLite project file made anew for each test row. makeCurve builds
 * a curve of the asked kind, store writes it through the DAO, and the tests then load, update or
 * remove it. Outcomes are judged on two sides: rows turns the tables into strings to compare with
 * literals, and the loaded objects and the data manager's registry are inspected directly. The ids
 * are shared by convention: index 1, groups 10 and 11, semantics 5 and 9 and origin 6 come from
 * init, while curve 50 and its data 51 to 53 come from makeCurve.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbCurveDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbSQLite.h"
#include "unit.h"
#include "unitManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

typedef QVector<double> Doubles;
typedef QVector<QString> Texts;

namespace {

// The handle wraps an object that already exists, so loadedObject() can hand the data to the DAO
// without any load. The vector starts with its NA flag off; a curve's own NA setting is given
// separately in makeCurve.
PdmNumericDataHandle numericData(PdmId id, const Doubles &values)
{
    return PdmNumericDataHandle(
        PdmSharedNumericData(new PdmNumericData(values, false, PdmDefaultNaValue, id)));
}

// The data object starts empty and gets its values through its vector. The shared pointer made on
// return takes ownership of it.
PdmTextDataHandle textData(PdmId id, const Texts &values)
{
    auto *data = new PdmTextData(false, QString(), id);
    data->vector()->setData(values);
    return PdmTextDataHandle(PdmSharedTextData(data));
}

// The curve kinds with their NA settings, all as curve 50 of group 10.
PdmSharedCurve makeCurve(const QString &variant)
{
    // The prefix of the variant picks the kind and the full string picks the NA setting. Text that
    // matches none of the three tests falls through to the multiple curve, so a misspelt variant
    // yields that kind and no error.
    PdmSharedCurve curve;
    if (variant.startsWith(QLatin1String("numeric"))) {
        auto *numeric = new PdmNumericCurve(QStringLiteral("GR"), PdmId(50));
        numeric->setData(numericData(PdmId(51), {1.0, -99999.0, 3.5}));
        // The number is passed even when the flag is false. insertRows expects NULL for "numeric
        // no NA", so it is the flag and not the number that decides what gets stored. The second
        // value equals the NA number, which gives the data one NA entry when the flag is on.
        numeric->setNaValue(variant == QLatin1String("numeric NA"), -99999.0);
        numeric->setUnit(Unit(QStringLiteral("ft")));
        curve.reset(numeric);
    } else if (variant.startsWith(QLatin1String("text"))) {
        auto *text = new PdmTextCurve(QStringLiteral("LITO"), PdmId(50));
        text->setData(textData(PdmId(51), {"areia", "-", ""}));
        // "text no NA" takes neither branch and keeps the setting a new curve has. The empty case
        // passes a null QString on purpose, so that null and empty can be told apart after a round
        // trip.
        if (variant == QLatin1String("text NA"))
            text->setNaValue(true, QStringLiteral("-"));
        else if (variant == QLatin1String("text empty NA"))
            text->setNaValue(true, QString());
        curve.reset(text);
    } else if (variant == QLatin1String("scripted")) {
        auto *scripted = new PdmScriptedNumericCurve(QStringLiteral("CALC"), PdmId(50));
        scripted->setScript(QStringLiteral("return GR * 2"));
        scripted->setNaValue(true, -999.25);
        scripted->setUnit(Unit(QStringLiteral("m")));
        curve.reset(scripted);
    } else {
        // Data ids given in descending order.
        auto *multiple = new PdmMultipleNumericCurve(3, QStringLiteral("ESPECTRO"), PdmId(50));
        // Dimension 0 gets data 53 with {0, 0.5}, NA -1 and ft; dimension 1 gets data 52 with no
        // NA and ft; dimension 2 gets data 51 with {2, 2.5}, NA -3 and m. As ids run against
        // dimension numbers, a test can tell an order by dimension from an order by data id.
        for (int d = 0; d < 3; ++d) {
            multiple->setData(d, numericData(PdmId(53 - d), {double(d), double(d) + 0.5}));
            multiple->setDimName(d, QStringLiteral("d%1").arg(d));
            multiple->setNaValue(d, d != 1, -1.0 - d);
            multiple->setUnit(d, Unit(d == 2 ? QStringLiteral("m") : QStringLiteral("ft")));
        }
        curve.reset(multiple);
    }
    curve->setDescription(QStringLiteral("descrição"));
    // Only the id is given and the object is null, so this handle is not loaded. The id must match
    // the Origin row written by init, which an eager load reads.
    curve->setOrigin(PdmOriginHandle(PdmId(6), nullptr));
    curve->addObjectAttribute(QStringLiteral("cor"), QVariant(QStringLiteral("azul")));
    return curve;
}

// Lists the data objects behind a curve, in dimension order for a multiple curve: 53, 52, 51. A
// scripted curve matches none of the casts and gives an empty list, which store and roundTrip use
// to recognise a curve without values.
QList<PdmSharedData> dataOf(const PdmSharedCurve &curve)
{
    QList<PdmSharedData> data;
    if (const PdmSharedNumericCurve n = pdmCast<PdmNumericCurve>(curve))
        data << n->dataHandle().loadedObject();
    if (const PdmSharedTextCurve t = pdmCast<PdmTextCurve>(curve))
        data << t->dataHandle().loadedObject();
    if (const PdmSharedMultipleNumericCurve m = pdmCast<PdmMultipleNumericCurve>(curve))
        for (int d = 0; d < m->dimensions(); ++d)
            data << m->dataHandle(d).loadedObject();
    return data;
}

// Puts the rows of the four kind tables into one result, each led by a letter for its kind.
// TextCurve has one column fewer, hence the extra NULL that UNION needs. Column 2, the sort key,
// is the curve id for N, T and S but the data id for M, so the dimensions of a multiple curve come
// out by data id.
const char *const kindRowsSql = "SELECT 'N', * FROM NumericCurve UNION ALL SELECT 'T', *, NULL FROM "
                                "TextCurve UNION ALL SELECT 'S', idCurve, naValue, unit, script FROM "
                                "ScriptedCurve UNION ALL SELECT 'M', idData, naValue, unit, dimName FROM "
                                "MultipleCurve ORDER BY 2";

} // namespace

// Qt Test calls the private slots by itself: a slot ending in _data supplies the rows for the slot
// of the same name, and init and cleanup run around every single row. Helpers therefore must not
// be slots, or they would be run as tests.
class tst_PdmDbCurveDAO : public QObject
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
    void emptyGroup();
    void updateRewritesKindRows_data();
    void updateRewritesKindRows();
    void updateKeepsLinksUnlessGroupChanged();
    void updateRelinksNewData_data();
    void updateRelinksNewData();
    void removeCascades();
    void loadFailures_data();
    void loadFailures();
    void writeFailures_data();
    void writeFailures();

private:
    void exec(const QString &sql);
    QStringList rows(const QString &sql);
    int liveObjects() const;
    void store(const PdmSharedCurve &curve, bool withValues);

    // The order follows dependence: the database lives in the directory and holds a raw pointer to
    // the manager. cleanup releases them the other way round, and a new member that uses one of
    // these belongs after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
    PdmSharedSemantic m_semantic;
};

// Runs once, ahead of the first init, because makeCurve builds Unit objects from the symbols "ft"
// and "m".
void tst_PdmDbCurveDAO::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

// Everything is rebuilt for each data row, since many rows drop tables or store broken records
// that must not reach the next one.
void tst_PdmDbCurveDAO::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    // The database object keeps using the manager it is given here, so the manager has to be
    // created first and destroyed later.
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
    // Parents go in before children: the groups below name index 1, and the curves stored later
    // name a group, an origin and perhaps a semantic.
    exec(QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues) VALUES (1, 'seq', 1, 3)"));
    exec(QStringLiteral("INSERT INTO CurveGroup (id, name, idIndex) VALUES (10, 'g10', 1), (11, 'g11', 1)"));
    // Semantic 5 is loaded, 9 only stored.
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
                        "associationType, referenceCount) VALUES (5, 'gr', 'Raios gama', 0, 0, 0, 0, 1), "
                        "(9, 'rhob', 'Densidade', 0, 0, 0, 0, 1)"));
    exec(QStringLiteral("INSERT INTO Origin (id, srcType, creationUser, creationDate, modified) "
                        "VALUES (6, 1, 'geo', '2020-01-02T03:04:05.000', 0)"));
    // The registry holds weak pointers only, so this member is what keeps semantic 5 alive and
    // findable during a load. Its id must equal that of the stored row 'gr'.
    m_semantic = m_dm->createShared(new PdmSemantic(QStringLiteral("Raios gama"), 0, QStringLiteral("gr"),
                                                    false, false, 0, PdmId(5)));
}

// Releases in reverse order of creation: objects first, then the connection and the database, then
// the manager, and last the directory, whose removal needs the database file to be closed on some
// platforms.
void tst_PdmDbCurveDAO::cleanup()
{
    m_semantic.reset();
    // Assigning a default object drops this copy of the connection. Qt expects no copies to be in
    // use when a connection is removed, so it has to happen before the database object goes.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

// Runs one statement directly, past the DAO, to prepare or damage the file. A failure marks the
// test as failed but returns from this helper only, so the calling test still carries on.
void tst_PdmDbCurveDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
}

// Turns each result row into one string with its cells joined by '|', so that whole tables can be
// compared with literals. The caller's SQL needs an ORDER BY where more than one row is expected.
QStringList tst_PdmDbCurveDAO::rows(const QString &sql)
{
    QStringList result;
    QSqlQuery query(m_connection);
    // A failed query yields one row holding the error text in angle brackets. It matches no
    // expected list, not even an empty one, and the comparison then prints the reason.
    if (!query.exec(sql))
        return QStringList{QStringLiteral("<%1>").arg(query.lastError().text())};
    while (query.next()) {
        QStringList cells;
        // NULL is spelled out so that it differs from empty text: "T|50|51||NULL" holds an empty
        // NA text, "T|50|51|NULL|NULL" holds none.
        for (int i = 0; i < query.record().count(); ++i)
            cells << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

// Counts the registered objects that somebody still holds. Entries whose object is gone may linger
// as null weak pointers, so the size of the registry would not do. The tests compare the count
// before and after a load to find objects left behind.
int tst_PdmDbCurveDAO::liveObjects() const
{
    int count = 0;
    for (const QWeakPointer<PdmBaseObject> &entry : m_dm->registry())
        if (!entry.isNull())
            ++count;
    return count;
}

// Writes the curve into group 10, and with withValues also the group's table of values. Tests that
// look only at curve rows and links skip the values; a test that reads data back needs them.
void tst_PdmDbCurveDAO::store(const PdmSharedCurve &curve, bool withValues)
{
    QString error;
    QVERIFY2(PdmDbCurveDAO::insert(m_connection, curve, PdmId(10), error), qPrintable(error));
    const QList<PdmSharedData> data = dataOf(curve);
    // A scripted curve has no data objects, so no value table is made for it even when values are
    // asked for.
    if (withValues && !data.isEmpty()) {
        QVERIFY2(PdmDbDataDAO::createGroupDataTable(m_connection, PdmId(10), data, error), qPrintable(error));
        QVERIFY2(PdmDbDataDAO::insertGroupData(m_connection, PdmId(10), data, error), qPrintable(error));
    }
}

// "type" is the number expected in Curve.type, "own" the rows expected from kindRowsSql, and
// "links" the CurveIndexData rows as idData, idCurve, idIndex and idCurveGroup.
void tst_PdmDbCurveDAO::insertRows_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("links");
    const QStringList one{"51|50|NULL|10"};
    QTest::newRow("numeric NA") << "numeric NA" << 0 << QStringList{"N|50|51|-99999|ft"} << one;
    QTest::newRow("numeric no NA") << "numeric no NA" << 0 << QStringList{"N|50|51|NULL|ft"} << one;
    QTest::newRow("text NA") << "text NA" << 1 << QStringList{"T|50|51|-|NULL"} << one;
    // Flagged but empty (a null text, even): stored as "", not as NULL.
    QTest::newRow("text empty NA") << "text empty NA" << 1 << QStringList{"T|50|51||NULL"} << one;
    QTest::newRow("text no NA") << "text no NA" << 1 << QStringList{"T|50|51|NULL|NULL"} << one;
    QTest::newRow("scripted: no link") << "scripted" << 2
                                       << QStringList{"S|50|-999.25|m|return GR * 2"} << QStringList();
    // One link per dimension, each with a NULL index.
    QTest::newRow("multiple") << "multiple" << 3
                              << QStringList{"M|51|-3|m|d2", "M|52|NULL|ft|d1", "M|53|-1|ft|d0"}
                              << QStringList{"51|50|NULL|10", "52|50|NULL|10", "53|50|NULL|10"};
}

// Checks the file after an insert without reading it through the DAO, so that an error made alike
// in writing and loading can't cancel out.
void tst_PdmDbCurveDAO::insertRows()
{
    QFETCH(QString, variant);
    QFETCH(int, type);
    QFETCH(QStringList, own);
    QFETCH(QStringList, links);
    const PdmSharedCurve curve = makeCurve(variant);
    curve->setSemantic(m_semantic);
    store(curve, false);
    // Also pins the column order of the table. For "numeric NA" the string becomes
    // "50|GR|descrição|0|6|5|10": id, name, description, type, origin, semantic and group.
    QCOMPARE(rows(QStringLiteral("SELECT * FROM Curve")),
             QStringList{QStringLiteral("50|%1|descrição|%2|6|5|10").arg(curve->name()).arg(type)});
    QCOMPARE(rows(QLatin1String(kindRowsSql)), own);
    QCOMPARE(rows(QStringLiteral("SELECT idData, idCurve, idIndex, idCurveGroup FROM CurveIndexData ORDER BY idData")),
             links);
    QCOMPARE(rows(QStringLiteral("SELECT idObject, name, value FROM CurveObjectAttribute")),
             QStringList{"50|cor|azul"});
}

// Seven variants, each loaded lazily and eagerly, give 14 rows.
void tst_PdmDbCurveDAO::roundTrip_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("lazy");
    for (const char *variant : {"numeric NA", "numeric no NA", "text NA", "text empty NA", "text no NA",
                                "scripted", "multiple"}) {
        QTest::addRow("%s, lazy", variant) << QString::fromLatin1(variant) << true;
        QTest::addRow("%s, eager", variant) << QString::fromLatin1(variant) << false;
    }
}

// Stores a curve, loads its group and compares the new object with the one stored. The stored
// curve is built without the manager, so curve 50 in the registry can only be the loaded one.
void tst_PdmDbCurveDAO::roundTrip()
{
    QFETCH(QString, variant);
    QFETCH(bool, lazy);
    const PdmSharedCurve stored = makeCurve(variant);
    // A semantic that is stored but not loaded is no error: the curve comes back without one.
    const bool semanticLoaded = variant != QLatin1String("numeric no NA");
    if (semanticLoaded)
        stored->setSemantic(m_semantic);
    // Values are written for both modes: an eager load reads them at once, a lazy one when
    // loadData is called further down.
    store(stored, true);
    if (!semanticLoaded)
        exec(QStringLiteral("UPDATE Curve SET idSemantic = 9"));
    // The number of data objects an eager load has to create: 1 for numeric and text, 0 for
    // scripted, 3 for multiple.
    const int dataCount = int(dataOf(stored).size());
    const int before = liveObjects();

    QList<PdmSharedCurve> curves;
    QString error;
    // The same flag is passed twice, so origin and data are either both loaded or both left as
    // bare ids, as the isLoaded checks below expect.
    QVERIFY2(PdmDbCurveDAO::loadList(m_connection, m_db.get(), lazy, lazy, PdmId(10), curves, error),
             qPrintable(error));
    QCOMPARE(curves.size(), 1);
    const PdmSharedCurve curve = curves.first();
    QCOMPARE(curve->type(), stored->type());
    QCOMPARE(curve->id(), PdmId(50));
    QCOMPARE(curve->name(), stored->name());
    QCOMPARE(curve->description(), QStringLiteral("descrição"));
    // Compares pointers: the loaded curve must share the semantic already in the manager and not
    // get a copy of its own.
    QCOMPARE(curve->semantic(), semanticLoaded ? m_semantic : PdmSharedSemantic());
    QCOMPARE(curve->origin().id(), PdmId(6));
    QCOMPARE(curve->origin().isLoaded(), !lazy);
    QCOMPARE(curve->objectAttribute(QStringLiteral("cor")).toString(), QStringLiteral("azul"));
    // A curve fresh from the file carries no change bits; otherwise it would count as edited right
    // after opening.
    QCOMPARE(curve->state(), quint32(0));
    QCOMPARE(m_dm->typedObject<PdmCurve>(PdmId(50)), curve);
    // A lazy load adds the curve alone. An eager one adds the origin and the data as well: for the
    // multiple curve 1 + 1 + 3 = 5 objects, for the scripted one 1 + 1 + 0 = 2.
    QCOMPARE(liveObjects(), before + 1 + (lazy ? 0 : 1 + dataCount));

    if (const PdmSharedNumericCurve n = pdmCast<PdmNumericCurve>(curve)) {
        const PdmSharedNumericCurve s = pdmCast<PdmNumericCurve>(stored);
        QCOMPARE(n->hasNa(), s->hasNa());
        if (s->hasNa())
            QCOMPARE(n->naValue(), -99999.0);
        QCOMPARE(n->unit().symbol(), QStringLiteral("ft"));
        QCOMPARE(n->dataHandle().id(), PdmId(51));
        QCOMPARE(n->dataHandle().isLoaded(), !lazy);
        // Called in both modes: it fetches the values after a lazy load and must also succeed when
        // they are already there.
        QVERIFY2(n->loadData(&error), qPrintable(error));
        const PdmSharedNumericData data = n->dataHandle().loadedObject();
        QCOMPARE(data->vector()->data(), (Doubles{1.0, -99999.0, 3.5}));
        // The NA flag belongs to the curve's row, yet it must reach the vector of the loaded data
        // too.
        QCOMPARE(data->vector()->hasNa(), s->hasNa());
    } else if (const PdmSharedTextCurve t = pdmCast<PdmTextCurve>(curve)) {
        const PdmSharedTextCurve s = pdmCast<PdmTextCurve>(stored);
        QCOMPARE(t->hasNa(), s->hasNa());
        QCOMPARE(t->naValue(), s->hasNa() ? s->naValue() : QString());
        // QString treats null and empty as equal, so the comparison above can't tell them apart. A
        // flagged NA text must come back as empty and not null, even though "text empty NA" was
        // built from a null one.
        QVERIFY(!t->hasNa() || !t->naValue().isNull());
        QCOMPARE(t->dataHandle().isLoaded(), !lazy);
        QVERIFY2(t->loadData(&error), qPrintable(error));
        QCOMPARE(t->dataHandle().loadedObject()->vector()->data(), (Texts{"areia", "-", ""}));
    } else if (const PdmSharedScriptedNumericCurve c = pdmCast<PdmScriptedNumericCurve>(curve)) {
        QVERIFY(c->hasNa());
        QCOMPARE(c->naValue(), -999.25);
        QCOMPARE(c->unit().symbol(), QStringLiteral("m"));
        QCOMPARE(c->script(), QStringLiteral("return GR * 2"));
    } else {
        const PdmSharedMultipleNumericCurve m = pdmCast<PdmMultipleNumericCurve>(curve);
        QVERIFY(m);
        QCOMPARE(m->dimensions(), 3);
        // Stored in descending data order, read back ascending: dimension 2 comes first.
        for (int d = 0; d < 3; ++d) {
            // Maps a loaded dimension to the one it was in makeCurve. Loaded dimension 0 has data
            // 51 and was dimension 2, so it must bring "d2", NA -3 and unit m with it.
            const int original = 2 - d;
            QCOMPARE(m->dataHandle(d).id(), PdmId(51 + d));
            QCOMPARE(m->dimName(d), QStringLiteral("d%1").arg(original));
            QCOMPARE(m->hasNa(d), original != 1);
            if (m->hasNa(d))
                QCOMPARE(m->naValue(d), -1.0 - original);
            QCOMPARE(m->unit(d).symbol(), original == 2 ? QStringLiteral("m") : QStringLiteral("ft"));
            QCOMPARE(m->dataHandle(d).isLoaded(), !lazy);
        }
        QVERIFY2(m->loadData(&error), qPrintable(error));
        // Data 51 was filled as dimension 2, hence {2.0, 2.5} now found at dimension 0.
        QCOMPARE(m->dataHandle(0).loadedObject()->vector()->data(), (Doubles{2.0, 2.5}));
    }
    // Checked again because fetching values on demand must not mark the curve as changed.
    QCOMPARE(curve->state(), quint32(0));
}

// Group 11 exists but has no curves, and no values were stored for it. Even an eager load must
// take this as success and leave the error text empty.
void tst_PdmDbCurveDAO::emptyGroup()
{
    QList<PdmSharedCurve> curves;
    QString error;
    QVERIFY2(PdmDbCurveDAO::loadList(m_connection, m_db.get(), false, false, PdmId(11), curves, error),
             qPrintable(error));
    QVERIFY(curves.isEmpty());
    QVERIFY(error.isEmpty());
}

// One variant for each kind is enough here; each has an NA setting, so a lost NA value shows up in
// the rows.
void tst_PdmDbCurveDAO::updateRewritesKindRows_data()
{
    QTest::addColumn<QString>("variant");
    for (const char *variant : {"numeric NA", "text empty NA", "scripted", "multiple"})
        QTest::newRow(variant) << QString::fromLatin1(variant);
}

// Takes the kind's rows as first written, spoils them with SQL, then updates the curve and expects
// the first rows back. That proves update writes them from the object whatever the change bits
// say.
void tst_PdmDbCurveDAO::updateRewritesKindRows()
{
    QFETCH(QString, variant);
    const PdmSharedCurve curve = makeCurve(variant);
    store(curve, false);
    const QStringList own = rows(QLatin1String(kindRowsSql));
    // Clears the bits left by building the curve, so that from here on only the setters called by
    // the test mark a change.
    curve->maskState(0);
    // The four statements serve every variant. Those for the other kinds meet empty tables and
    // change nothing.
    exec(QStringLiteral("UPDATE NumericCurve SET naValue = 1, unit = 'x'"));
    exec(QStringLiteral("UPDATE TextCurve SET naValue = NULL"));
    exec(QStringLiteral("UPDATE ScriptedCurve SET naValue = NULL, unit = 'x', script = 'x'"));
    exec(QStringLiteral("UPDATE MultipleCurve SET naValue = 1, unit = 'x', dimName = 'x'"));
    exec(QStringLiteral("DELETE FROM CurveObjectAttribute"));
    // Only the name changed; the kind's rows are rewritten all the same.
    curve->setName(QStringLiteral("NOVO"));
    QString error;
    QVERIFY2(PdmDbCurveDAO::update(m_connection, curve, PdmId(10), error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT name FROM Curve")), QStringList{"NOVO"});
    QCOMPARE(rows(QLatin1String(kindRowsSql)), own);
    // No attribute bit: the attributes stay as they were in the file.
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM CurveObjectAttribute")), QStringList{"0"});
    // Adding one attribute marks the attributes as changed, and update then writes the full set:
    // "cor" returns as well, although its row was deleted above.
    curve->addObjectAttribute(QStringLiteral("espessura"), QVariant(2));
    QVERIFY2(PdmDbCurveDAO::update(m_connection, curve, PdmId(10), error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT name, value FROM CurveObjectAttribute ORDER BY name")),
             (QStringList{"cor|azul", "espessura|2"}));
}

// The link rows carry a copy of the group id. This test shows that update rewrites that copy when
// the curve's group bit is set and otherwise leaves the links alone.
void tst_PdmDbCurveDAO::updateKeepsLinksUnlessGroupChanged()
{
    const PdmSharedCurve curve = makeCurve(QStringLiteral("multiple"));
    store(curve, false);
    curve->maskState(0);
    // Plants a mark: link 52 alone is moved to group 11. If a plain update rewrote the links, this
    // one would be back at 10.
    exec(QStringLiteral("UPDATE CurveIndexData SET idCurveGroup = 11 WHERE idData = 52"));
    curve->setDescription(QStringLiteral("outra"));
    QString error;
    QVERIFY2(PdmDbCurveDAO::update(m_connection, curve, PdmId(10), error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT idData, idCurveGroup FROM CurveIndexData ORDER BY idData")),
             (QStringList{"51|10", "52|11", "53|10"}));

    // addCurve takes the group's own shared pointer as its second argument, and joining the group
    // is what sets GroupBit on the curve.
    const PdmSharedCurveGroup other(new PdmCurveGroup(QStringLiteral("g11"), PdmId(11)));
    QVERIFY(other->addCurve(curve, other));
    QVERIFY(curve->state() & PdmCurve::GroupBit);
    // The id passed must now be that of the new group. All three links end up at 11, including 52,
    // which was there already.
    QVERIFY2(PdmDbCurveDAO::update(m_connection, curve, PdmId(11), error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT idCurveGroup FROM Curve")), QStringList{"11"});
    QCOMPARE(rows(QStringLiteral("SELECT idData, idCurveGroup FROM CurveIndexData ORDER BY idData")),
             (QStringList{"51|11", "52|11", "53|11"}));
}

// "own" holds the kind's rows and "links" the linked data ids expected after data 61 has replaced
// one data object. The unit, NA value and dimension name stay with the curve, so they must
// reappear beside the new id.
void tst_PdmDbCurveDAO::updateRelinksNewData_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("numeric") << "numeric NA" << QStringList{"N|50|61|-99999|ft"} << QStringList{"61"};
    QTest::newRow("text") << "text NA" << QStringList{"T|50|61|-|NULL"} << QStringList{"61"};
    // Dimension 1 takes new data: its row and link are new, the old ones are gone.
    QTest::newRow("multiple") << "multiple" << QStringList{"M|51|-3|m|d2", "M|53|-1|ft|d0", "M|61|NULL|ft|d1"}
                              << QStringList{"51", "53", "61"};
}

// Gives a stored curve a new data object and checks that update replaces the old link and keeps
// the links of dimensions that were not touched.
void tst_PdmDbCurveDAO::updateRelinksNewData()
{
    QFETCH(QString, variant);
    QFETCH(QStringList, own);
    QFETCH(QStringList, links);
    const PdmSharedCurve curve = makeCurve(variant);
    store(curve, false);
    curve->maskState(0);
    // Marks a line as invalid for each linked data object, so the test can see whether the marks
    // disappear together with a link.
    exec(QStringLiteral("INSERT INTO InvalidCurveData (idData, line) SELECT idData, 0 FROM CurveIndexData"));
    // Only the cast that fits the variant gives a curve, so one of the three branches runs. In the
    // multiple curve, dimension 1 swaps data 52 for 61 while 51 and 53 stay.
    if (const PdmSharedNumericCurve n = pdmCast<PdmNumericCurve>(curve))
        n->setData(numericData(PdmId(61), {7.0}));
    if (const PdmSharedTextCurve t = pdmCast<PdmTextCurve>(curve))
        t->setData(textData(PdmId(61), {"x"}));
    if (const PdmSharedMultipleNumericCurve m = pdmCast<PdmMultipleNumericCurve>(curve))
        m->setData(1, numericData(PdmId(61), {7.0, 8.0}));
    QString error;
    QVERIFY2(PdmDbCurveDAO::update(m_connection, curve, PdmId(10), error), qPrintable(error));
    QCOMPARE(rows(QLatin1String(kindRowsSql)), own);
    QCOMPARE(rows(QStringLiteral("SELECT idData FROM CurveIndexData WHERE idCurve = 50 AND idCurveGroup = 10 "
                                 "ORDER BY idData")),
             links);
    // The marks of the data let go went with its link row.
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM InvalidCurveData WHERE idData NOT IN (51, 53)")),
             QStringList{"0"});
    // SQLite reports one row for each broken reference, so an empty list means that the new rows
    // all have their parents.
    QCOMPARE(rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
}

// Removing curve 50 by id must also clear what hangs on it: its dimension rows, links, invalid
// marks and attributes.
void tst_PdmDbCurveDAO::removeCascades()
{
    store(makeCurve(QStringLiteral("multiple")), true);
    exec(QStringLiteral("INSERT INTO InvalidCurveData (idData, line) VALUES (51, 1)"));
    QString error;
    QVERIFY2(PdmDbCurveDAO::remove(m_connection, PdmId(50), error), qPrintable(error));
    // Joins five counts into one string, so "00000" says in a single comparison that all five
    // tables are empty.
    QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM Curve) || (SELECT count(*) FROM MultipleCurve) "
                                 "|| (SELECT count(*) FROM CurveIndexData) || (SELECT count(*) FROM "
                                 "InvalidCurveData) || (SELECT count(*) FROM CurveObjectAttribute)")),
             QStringList{"00000"});
}

// Each row lists the SQL that damages the file, the load mode and the expected message. "exact" is
// false where text from the database driver follows the message, so that only its beginning can be
// fixed.
void tst_PdmDbCurveDAO::loadFailures_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("exact");
    // The placeholders are id, name and type. No semantic is set, and origin 6 and group 10 come
    // from init.
    const QString curve = QStringLiteral("INSERT INTO Curve (id, name, type, idOrigin, idCurveGroup) "
                                         "VALUES (%1, '%2', %3, 6, 10)");
    // A good numeric curve "a" with its values, read before the damaged curve "b".
    const QStringList good{"INSERT INTO Curve (id, name, type, idOrigin, idSemantic, idCurveGroup) "
                           "VALUES (40, 'a', 0, 6, 5, 10)",
                           "INSERT INTO CurveIndexData (idData, idCurve, idCurveGroup) VALUES (41, 40, 10)",
                           "INSERT INTO NumericCurve VALUES (40, 41, NULL, 'm')",
                           "CREATE TABLE GroupData10 (line integer PRIMARY KEY NOT NULL, d41 numeric)",
                           "INSERT INTO GroupData10 VALUES (0, 1.5)"};
    // The good curve "a" matters in both modes: when "b" fails, the curve already read, and in
    // eager mode its data 41 too, must be let go again.
    for (const bool lazy : {true, false}) {
        const char *mode = lazy ? "lazy" : "eager";
        QTest::addRow("id 0, %s", mode) << (QStringList(good) << curve.arg(0).arg("b").arg(0)) << lazy
                                        << QStringLiteral("Identificador inválido ao carregar curva") << true;
        // Type 3 without any MultipleCurve row: the curve has its general row but no dimensions.
        QTest::addRow("zero dimensions, %s", mode)
            << (QStringList(good) << curve.arg(42).arg("b").arg(3)) << lazy
            << QStringLiteral("Curva múltipla (42) com dimensão zero:\n") << true;
        // The row with data id 0 sorts first, so it is reported as dimension 0 although the second
        // row is in order.
        QTest::addRow("dimension without data, %s", mode)
            << (QStringList(good) << curve.arg(42).arg("b").arg(3)
                                  << "INSERT INTO MultipleCurve VALUES (0, 42, NULL, 'm', 'x')"
                                  << "INSERT INTO MultipleCurve VALUES (60, 42, NULL, 'm', 'y')")
            << lazy << QStringLiteral("Curva múltipla não possui objeto com dados em sua dimensão 0.") << true;
    }
    // An id past 32 bits reads as 0: here as the third row, after the two valid ones.
    QTest::newRow("third dimension without data")
        << QStringList{curve.arg(42).arg("b").arg(3), "INSERT INTO MultipleCurve VALUES (60, 42, NULL, 'm', 'x')",
                       "INSERT INTO MultipleCurve VALUES (61, 42, NULL, 'm', 'y')",
                       "INSERT INTO MultipleCurve VALUES (4294967296, 42, NULL, 'm', 'z')"}
        << true << QStringLiteral("Curva múltipla não possui objeto com dados em sua dimensão 2.") << true;
    // The general row exists but the kind's table has none for curve 42. The text and scripted
    // rows below do the same for their tables.
    QTest::newRow("numeric row missing") << QStringList{curve.arg(42).arg("b").arg(0)} << true
                                         << QStringLiteral("Curva numérica não encontrada (Id = 42).") << true;
    QTest::newRow("numeric without data")
        << QStringList{curve.arg(42).arg("b").arg(0), "INSERT INTO NumericCurve VALUES (42, 0, NULL, 'm')"}
        << true << QStringLiteral("Curva numérica não possui objeto com dados.") << true;
    QTest::newRow("text row missing") << QStringList{curve.arg(42).arg("b").arg(1)} << true
                                      << QStringLiteral("Curva textual não encontrada (Id = 42).") << true;
    QTest::newRow("text without data")
        << QStringList{curve.arg(42).arg("b").arg(1), "INSERT INTO TextCurve VALUES (42, 0, NULL)"} << true
        << QStringLiteral("Curva textual não possui objeto com dados.") << true;
    QTest::newRow("scripted row missing") << QStringList{curve.arg(42).arg("b").arg(2)} << true
                                          << QStringLiteral("Curva calculada não encontrada (Id = 42).") << true;
    // The known types are 0 to 3, so 9 must be refused by number and curve id.
    QTest::newRow("unknown kind") << QStringList{curve.arg(42).arg("b").arg(9)} << true
                                  << QStringLiteral("Tipo de curva desconhecido (9) na curva (Id = 42).") << true;
    // Dropping a table makes the matching SELECT fail, which tests the message for that statement.
    // The rows after it repeat this for each kind's table.
    QTest::newRow("list statement") << QStringList{"DROP TABLE Curve"} << true
                                    << QStringLiteral("Erro carregando dados gerais de curvas:\n") << false;
    QTest::newRow("numeric statement") << QStringList{curve.arg(42).arg("b").arg(0), "DROP TABLE NumericCurve"}
                                       << true << QStringLiteral("Erro carregando dados de curva numérica:\n")
                                       << false;
    QTest::newRow("text statement") << QStringList{curve.arg(42).arg("b").arg(1), "DROP TABLE TextCurve"}
                                    << true << QStringLiteral("Erro carregando dados de curva textual:\n")
                                    << false;
    QTest::newRow("scripted statement")
        << QStringList{curve.arg(42).arg("b").arg(2), "DROP TABLE ScriptedCurve"} << true
        << QStringLiteral("Erro carregando dados de curva calculada:\n") << false;
    QTest::newRow("multiple statement")
        << QStringList{curve.arg(42).arg("b").arg(3), "DROP TABLE MultipleCurve"} << true
        << QStringLiteral("Erro carregando dados de curva múltipla:\n") << false;
    // Eager: dimension 0 loads, dimension 1 has no link row.
    QTest::newRow("eager dimension data missing")
        << (QStringList(good) << curve.arg(42).arg("b").arg(3)
                              << "INSERT INTO CurveIndexData (idData, idCurve, idCurveGroup) VALUES (43, 42, 10)"
                              << "ALTER TABLE GroupData10 ADD COLUMN d43 numeric"
                              << "INSERT INTO MultipleCurve VALUES (43, 42, NULL, 'm', 'x')"
                              << "INSERT INTO MultipleCurve VALUES (44, 42, NULL, 'm', 'y')")
        << false << QStringLiteral("Curva/indice associado ao dado não encontrado (Id = 44).") << true;
    // Only an eager load looks the origin up, so only there is a missing one an error. The curve
    // is scripted, which keeps data loading out of the case.
    QTest::newRow("eager origin missing")
        << QStringList{"INSERT INTO Curve (id, name, type, idOrigin, idCurveGroup) VALUES (42, 'b', 2, 77, 10)",
                       "INSERT INTO ScriptedCurve VALUES (42, NULL, 'm', 'return 1')"}
        << false << QStringLiteral("Origem não encontrada (Id = 77).") << true;
}

// Damages the file, expects the load to fail with the given message, and then checks that the
// failure left nothing behind in the list or in the manager.
void tst_PdmDbCurveDAO::loadFailures()
{
    QFETCH(QStringList, damage);
    QFETCH(bool, lazy);
    QFETCH(QString, message);
    QFETCH(bool, exact);
    // With enforcement on, SQLite would refuse rows that name absent parents. It is switched back
    // on before the load, which thus runs under the usual setting.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (const QString &sql : damage)
        exec(sql);
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Taken after the damage and before the load, so any difference later comes from the load
    // alone.
    const int before = liveObjects();
    QList<PdmSharedCurve> curves;
    // Starts with old text to show that the load replaces the message and does not append to it or
    // leave it standing.
    QString error = QStringLiteral("earlier");
    QVERIFY(!PdmDbCurveDAO::loadList(m_connection, m_db.get(), lazy, lazy, PdmId(10), curves, error));
    if (exact)
        QCOMPARE(error, message);
    else
        QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    QVERIFY(curves.isEmpty());
    QCOMPARE(liveObjects(), before);
    // Curve 40 and data 41 belong to the good curve "a". The rows without it pass these two checks
    // trivially.
    QVERIFY(!m_dm->object(PdmId(40)));
    QVERIFY(!m_dm->object(PdmId(41)));
    // A failed load must also end the manager's loading state and must not count as a change to
    // the project.
    QVERIFY(!m_dm->isLoading());
    QVERIFY(!m_dm->isModified());
    // The stored semantic counts are not the load's to change.
    QCOMPARE(m_semantic->referenceCount(), 0);
}

// With "insert" true the damage is done before the curve is first written; with false the curve is
// stored, then damaged and updated. Each message is a prefix, followed by the database's own text.
void tst_PdmDbCurveDAO::writeFailures_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    // The scripted curve is also named "CALC", so it clashes with curve 70 in the same group.
    QTest::newRow("name taken in group")
        << true << "scripted" << "INSERT INTO Curve (id, name, type, idCurveGroup) VALUES (70, 'CALC', 2, 10)"
        << "Erro inserindo curva (dados gerais):\n";
    // Data 51 already has a link, to index 1, so the curve's own link row for it can't be
    // inserted.
    QTest::newRow("data linked elsewhere")
        << true << "numeric NA" << "INSERT INTO CurveIndexData (idData, idIndex, idCurveGroup) VALUES (51, 1, 10)"
        << "Erro inserindo associação curva x data:\n";
    QTest::newRow("numeric row") << true << "numeric NA" << "DROP TABLE NumericCurve"
                                 << "Erro inserindo curva numérica:\n";
    QTest::newRow("text row") << true << "text NA" << "DROP TABLE TextCurve" << "Erro inserindo curva textual:\n";
    QTest::newRow("scripted row") << true << "scripted" << "DROP TABLE ScriptedCurve"
                                  << "Erro inserindo curva calculada:\n";
    QTest::newRow("multiple rows") << true << "multiple" << "DROP TABLE MultipleCurve"
                                   << "Erro inserindo curva múltipla:\n";
    QTest::newRow("update base") << false << "scripted" << "DROP TABLE Curve"
                                 << "Erro atualizando curva (dados gerais):\n";
    QTest::newRow("update numeric") << false << "numeric NA" << "DROP TABLE NumericCurve"
                                    << "Erro atualizando curva numérica:\n";
    QTest::newRow("update text") << false << "text NA" << "DROP TABLE TextCurve"
                                 << "Erro atualizando curva textual:\n";
    QTest::newRow("update scripted") << false << "scripted" << "DROP TABLE ScriptedCurve"
                                     << "Erro atualizando curva calculada:\n";
    QTest::newRow("update multiple") << false << "multiple" << "DROP TABLE MultipleCurve"
                                     << "Erro atualizando curva múltipla:\n";
}

// Shares one body between insert and update, as both must return false and explain the failure in
// the same form.
void tst_PdmDbCurveDAO::writeFailures()
{
    QFETCH(bool, insert);
    QFETCH(QString, variant);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const PdmSharedCurve curve = makeCurve(variant);
    // An update needs the curve in the file, and it must be stored while the tables are still
    // whole.
    if (!insert)
        store(curve, false);
    // With foreign keys enforced, DROP TABLE first deletes the table's rows, which could cascade
    // into other tables or be refused. Switching them off limits the damage to the one table.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    exec(damage);
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    QString error;
    const bool ok = insert ? PdmDbCurveDAO::insert(m_connection, curve, PdmId(10), error)
                           : PdmDbCurveDAO::update(m_connection, curve, PdmId(10), error);
    QVERIFY(!ok);
    // The size check demands some text after the prefix, so a message without the database's
    // reason fails.
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
}

// Provides main with a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmDbCurveDAO)
#include "tst_pdmdbCurveDAO.moc"
