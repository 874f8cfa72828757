// What the marker and the layer catalogues do alike, checked for both kinds: creation under a
// given key, name merges, the refusals of a stored group, the stored rows read back, removal
// and the depth order of two objects.

#include "markerCatalogueFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmMarkerNoticeSink.h"
#include "pdmQuery.h"

#include <QTest>

#include <cfloat>

namespace {

// Any text but "marker" counts as the layer kind, so a misspelt row would test layers.
bool tstIsMarker(const QString &kind)
{
    return kind == QLatin1String("marker");
}

// The pointer belongs to the project fixture. After tstReopen() it has to be fetched again,
// because the marker manager has been replaced.
PdmMarkerManagerBase *tstCatalogue(const MarkerTestProject &p, const QString &kind)
{
    if (tstIsMarker(kind))
        return p.markers.get();
    return p.layers();
}

// Hides the different signatures: createLayer() takes one more text after the type, left empty
// here. quiet defaults to true; tests that watch for notices pass false.
PdmSharedMarkerBaseObject tstCreate(MarkerTestProject &p, const QString &kind, const QString &name,
                                    const QString &type, const QString &key, bool *created,
                                    bool quiet = true)
{
    if (tstIsMarker(kind))
        return p.markers->createMarker(name, type, {}, key, created, quiet);
    return p.layers()->createLayer(name, type, QString(), {}, key, created, quiet);
}

QString tstGroupName(const QString &kind)
{
    return tstIsMarker(kind) ? QStringLiteral("MarkerData") : QStringLiteral("LayerData");
}

PdmSharedCurveGroup tstGroup(MarkerTestProject &p, const QString &name)
{
    QString error;
    return PdmQuery::findProjectCurveGroup(p.project, &p.dm, name, &error);
}

void tstSetCell(const PdmSharedCurveGroup &group, const QString &column, int row, const QString &text)
{
    pdmCast<PdmTextCurve>(group->curve(column))->replace(row, text);
}

// A row written into the object table behind the catalogue's back, as a stored project has it.
void tstAppendStoredRow(MarkerTestProject &p, const QString &kind, const QString &key, const QString &name,
                        const QString &type)
{
    const PdmSharedCurveGroup group = tstGroup(p, tstGroupName(kind));
    // Rows count from 0, so the number of lines before the append is the index of the new row:
    // with 1 line stored, the new one is row 1.
    const int row = int(group->lineIds().size());
    group->appendRows(1, -999.0, QString());
    tstSetCell(group, kind + QStringLiteral("Id"), row, key);
    tstSetCell(group, kind + QStringLiteral("Name"), row, name);
    tstSetCell(group, kind + QStringLiteral("Type"), row, type);
    tstSetCell(group, kind + QStringLiteral("Style"), row, QStringLiteral("local style = SgStyle:new() return style"));
}

// Puts a fresh manager on the same project and data manager, as opening the stored project again
// would. The outcome goes into p.ok and p.message, where the caller can check it.
void tstReopen(MarkerTestProject &p)
{
    p.markers.reset(new PdmMarkerManager);
    p.ok = p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message);
}

// A text curve that has no data to load, so that its group cannot be read.
PdmSharedCurve tstUnreadableCurve(PdmDataManager &dm)
{
    return dm.createShared(new PdmTextCurve(QStringLiteral("unreadable"), PdmId()));
}

void tstAddKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("marker") << "marker";
    QTest::newRow("layer") << "layer";
}

} // namespace

// Apart from storedGroupRefused(), which takes a table name, the tests take the kind from their
// data row and reach the matching catalogue through the helpers above, so one body covers both.
// Where the catalogues differ, as in the order of the removal signals, the table says so.
class TstPdmCatalogueKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        // From here on notices go to m_notices, where the tests read them; init() empties it
        // before each row, so a notice counts for one row.
        PdmMarkerNoticeSink::install(&m_notices);
    }
    void init() { m_notices.shown.clear(); }

    void noCreationBeforeSetup_data() { tstAddKinds(); }
    // The project is built without set-up and the layer manager by hand, so neither can create yet
    // and the result must be null. created starts as true to make sure the call writes false.
    void noCreationBeforeSetup()
    {
        QFETCH(QString, kind);
        MarkerTestProject p(false);
        PdmLayerManager layers(p.markers.get(), nullptr);
        bool created = true;
        const PdmSharedMarkerBaseObject made =
            tstIsMarker(kind) ? PdmSharedMarkerBaseObject(p.markers->createMarker("A", "T", {}, "", &created, true))
                              : PdmSharedMarkerBaseObject(layers.createLayer("A", "T", "", {}, "", &created, true));
        QVERIFY(!made);
        QVERIFY(!created);
    }

    // The key of a live object gives that object as it is, whatever the name and type asked.
    void givenKeyOfLiveObject_data() { tstAddKinds(); }
    void givenKeyOfLiveObject()
    {
        QFETCH(QString, kind);
        MarkerTestProject p;
        bool created = false;
        const PdmSharedMarkerBaseObject first = tstCreate(p, kind, "A", "T", "", &created);
        const qsizetype rows = tstGroup(p, tstGroupName(kind))->lineIds().size();
        MarkerSignalRecorder record(tstCatalogue(p, kind));
        // Passes quiet as false so that a notice, if one were given, would reach m_notices and
        // fail the test.
        const PdmSharedMarkerBaseObject again = tstCreate(p, kind, "Other", "U", first->key(), &created, false);
        QCOMPARE(again, first);
        QVERIFY(!created);
        QVERIFY(record.names.isEmpty());
        QVERIFY(m_notices.shown.isEmpty());
        QCOMPARE(first->name(), QStringLiteral("A"));
        QCOMPARE(first->types(), QStringList{"T"});
        QCOMPARE(tstGroup(p, tstGroupName(kind))->lineIds().size(), rows);
    }

    // The key of a stored row nobody registered (a row put back) registers that row as it is.
    void givenKeyOfStoredRow_data() { tstAddKinds(); }
    void givenKeyOfStoredRow()
    {
        QFETCH(QString, kind);
        MarkerTestProject p;
        PdmMarkerManagerBase *catalogue = tstCatalogue(p, kind);
        bool created = false;
        tstCreate(p, kind, "A", "T", "", &created);
        // The type cell holds several types parted by a colon, so T:U comes back as the two types
        // T and U.
        tstAppendStoredRow(p, kind, "42", "Stored", "T:U");
        const qsizetype rows = tstGroup(p, tstGroupName(kind))->lineIds().size();
        MarkerSignalRecorder record(catalogue);
        const PdmSharedMarkerBaseObject made = tstCreate(p, kind, "Other", "V", "42", &created, false);
        // created is true although no row was added: the object is new to the catalogue, not to
        // the table.
        QVERIFY(created);
        QCOMPARE(made->key(), QStringLiteral("42"));
        QCOMPARE(made->name(), QStringLiteral("Stored"));
        QCOMPARE(made->types(), (QStringList{"T", "U"}));
        QCOMPARE(made->styleText(), QStringLiteral("local style = SgStyle:new() return style"));
        QVERIFY(catalogue->style("42"));
        // One signal is expected: U becomes known without an mmbTypeAdded, and the asked type V is
        // not taken in at all.
        QCOMPARE(record.take(), QStringList{"mmbObjectCreated(42)"});
        QVERIFY(m_notices.shown.isEmpty());
        QCOMPARE(tstGroup(p, tstGroupName(kind))->lineIds().size(), rows);
        QCOMPARE(catalogue->objectsOfType("U").size(), 1);
        QVERIFY(!catalogue->isKnownType("V"));
    }

    void nameMerge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QString>("notice");
        // A notice is expected as three parts joined by |: a name, a title and a text. The quiet
        // rows leave it empty, which nameMerge() reads as no notice at all.
        const QString marker = "markerAddType|Alteração de marcador|Já existe um marcador com o nome especificado. "
                               "Será adicionado um novo tipo a ele.";
        const QString layer = "layerAddType|Alteração de camada|Já existe uma camada com o nome especificado. "
                              "Será adicionado um novo tipo a ela.";
        QTest::newRow("marker, notice") << "marker" << false << marker;
        QTest::newRow("marker, quiet") << "marker" << true << QString();
        QTest::newRow("layer, notice") << "layer" << false << layer;
        QTest::newRow("layer, quiet") << "layer" << true << QString();
    }
    void nameMerge()
    {
        QFETCH(QString, kind);
        QFETCH(bool, quiet);
        QFETCH(QString, notice);
        MarkerTestProject p;
        bool created = false;
        const QString key = tstCreate(p, kind, "Topo", "A", "", &created)->key();
        MarkerSignalRecorder record(tstCatalogue(p, kind));
        created = true;
        // The blanks around both texts must not count, so " Topo " meets Topo and the type becomes
        // B. Otherwise a second object would be made.
        const PdmSharedMarkerBaseObject same = tstCreate(p, kind, " Topo ", " B ", "", &created, quiet);
        QVERIFY(!created);
        QCOMPARE(same->key(), key);
        QCOMPARE(same->types(), (QStringList{"A", "B"}));
        // B is new to the catalogue, so mmbTypeAdded comes first. The object is then reported
        // updated twice, once before and once after the type and list signals.
        QCOMPARE(record.take(), (QStringList{"mmbTypeAdded(B)", QStringLiteral("mmbObjectUpdated(%1)").arg(key),
                                             QStringLiteral("mmbObjectTypeAdded(%1,B)").arg(key), "mmbObjectListUpdated()",
                                             QStringLiteral("mmbObjectUpdated(%1)").arg(key)}));
        QCOMPARE(m_notices.shown, notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(tstCatalogue(p, kind)->keys(), QStringList{key});
    }

    // A stored group that cannot be read, has another index or lacks a column is refused, with
    // the first thing it lacks.
    void storedGroupRefused_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<QStringList>("textColumns");
        QTest::addColumn<bool>("depthColumn");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("lacks");
        // The order in these lists matters, as the rows below cut them by position: marker.mid(0,
        // 5) drops markerId, layer.mid(1) drops layerName and layer.mid(0, 7) drops
        // bottomMarkerId.
        const QStringList marker{"markerName", "markerDescription", "markerStyle", "markerType", "markerData", "markerId"};
        const QStringList layer{"layerName",  "layerDescription", "layerStyle",  "layerType",
                                "layerData",  "layerId",          "topMarkerId", "bottomMarkerId"};
        const QStringList depth{"depthMarkerId", "depthWellId"};
        // For an unreadable table lacks stays empty, since that message quotes the read error and
        // not a column.
        QTest::newRow("marker table unreadable") << "MarkerData" << true << marker << false << true << "";
        QTest::newRow("marker table index") << "MarkerData" << false << marker << false << false << "markerGroupIndex";
        QTest::newRow("marker table without key") << "MarkerData" << true << marker.mid(0, 5) << false << false << "markerId";
        // Two columns are gone but the type is the one expected in the message, so it has to be
        // looked for before the key.
        QTest::newRow("marker table without type and key")
            << "MarkerData" << true << QStringList{"markerName", "markerDescription", "markerStyle", "markerData"} << false
            << false << "markerType";
        QTest::newRow("depth table unreadable") << "MarkerDepth" << true << depth << true << true << "";
        QTest::newRow("depth table index") << "MarkerDepth" << false << depth << true << false << "markerDepthIndex";
        QTest::newRow("depth table without marker") << "MarkerDepth" << true << depth.mid(1) << true << false
                                                    << "depthMarkerId";
        QTest::newRow("depth table without well") << "MarkerDepth" << true << depth.mid(0, 1) << true << false
                                                  << "depthWellId";
        QTest::newRow("depth table without depth") << "MarkerDepth" << true << depth << false << false << "depthInWell";
        QTest::newRow("layer table unreadable") << "LayerData" << true << layer << false << true << "";
        QTest::newRow("layer table index") << "LayerData" << false << layer << false << false << "layerGroupIndex";
        QTest::newRow("layer table without name") << "LayerData" << true << layer.mid(1) << false << false << "layerName";
        QTest::newRow("layer table without base") << "LayerData" << true << layer.mid(0, 7) << false << false
                                                  << "bottomMarkerId";
    }
    // Builds the table by hand in a project whose catalogue is not set up yet, so that
    // setupComponent() meets it as stored data. An unreadable table or a wrong index makes the
    // set-up fail with an exact message, while a lacking column is made anew and the set-up
    // succeeds.
    void storedGroupRefused()
    {
        QFETCH(QString, group);
        QFETCH(bool, sequential);
        QFETCH(QStringList, textColumns);
        QFETCH(bool, depthColumn);
        QFETCH(bool, unreadable);
        QFETCH(QString, lacks);
        MarkerTestProject p(false);
        PdmSharedCurveGroup stored = p.dm.createShared(new PdmCurveGroup(group));
        // The index gets the right name in all rows; those with sequential false differ in its
        // kind alone, and that kind is what gets them refused.
        const QString indexName = group == QLatin1String("MarkerData")  ? QStringLiteral("markerGroupIndex")
                                  : group == QLatin1String("MarkerDepth") ? QStringLiteral("markerDepthIndex")
                                                                          : QStringLiteral("layerGroupIndex");
        if (sequential)
            stored->setIndex(p.dm.createShared(new PdmSequentialIndex(indexName, PdmId())), stored);
        else
            stored->setIndex(p.dm.createShared(new PdmNumericIndex(indexName, &p.dm)), stored);
        for (const QString &name : textColumns)
            stored->addCurve(p.dm.createShared(new PdmTextCurve(name, &p.dm)), stored);
        if (depthColumn)
            stored->addCurve(p.dm.createShared(new PdmNumericCurve(QStringLiteral("depthInWell"), &p.dm)), stored);
        QString expected = QStringLiteral("PDM: o grupo \"%1\" não tem a coluna \"%2\" esperada.").arg(group, lacks);
        if (unreadable) {
            // The expected message quotes the curve's own load error, so a first unreadable curve
            // is loaded here just to learn that text. The group gets a second, untouched one.
            QString error;
            QVERIFY(!tstUnreadableCurve(p.dm)->loadData(&error));
            QVERIFY(!error.isEmpty());
            expected = QStringLiteral("PDM: o grupo \"%1\" não pôde ser lido: %2").arg(group, error);
            stored->addCurve(tstUnreadableCurve(p.dm), stored);
        }
        p.project->addCurveGroup(PdmCurveGroupHandle(stored));
        QString message;
        if (sequential && !unreadable) {
            // A lacking column comes back empty: the catalogue opens and tells it.
            QVERIFY2(p.markers->setupComponent(p.project, &p.dm, nullptr, &message), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("o grupo \"%1\" não tinha a coluna \"%2\" esperada; ela foi criada vazia.")
                                          .arg(group, lacks)),
                     qPrintable(message));
            QVERIFY(stored->curve(lacks));
            return;
        }
        QVERIFY(!p.markers->setupComponent(p.project, &p.dm, nullptr, &message));
        QCOMPARE(message, expected);
    }

    // Reopened, every stored row comes back under its own key as it was (a second row of one
    // key stays unregistered), and the key counter never hands out a stored key again.
    void storedRowsReadBack_data() { tstAddKinds(); }
    // A ends up with types T and V, the V coming from a name merge. Twin repeats A's key and the
    // last row has none, so neither is registered and their types W and X must be absent from
    // allTypes().
    void storedRowsReadBack()
    {
        QFETCH(QString, kind);
        MarkerTestProject p;
        bool created = false;
        const QString a = tstCreate(p, kind, "A", "T", "", &created)->key();
        const PdmSharedMarkerBaseObject b = tstCreate(p, kind, "B", "U", "", &created);
        tstCatalogue(p, kind)->setDescription(b->key(), "described");
        // This is not a style script: its text is stored and read back unchanged, but no style
        // comes of it, as the checks after reopening show.
        tstCatalogue(p, kind)->setStyle(b->key(), "broken");
        tstCreate(p, kind, "A", "V", "", &created);
        tstAppendStoredRow(p, kind, a, "Twin", "W");
        tstAppendStoredRow(p, kind, "", "No key", "X");
        const QStringList styles{tstCatalogue(p, kind)->styleText(a), tstCatalogue(p, kind)->styleText(b->key())};
        tstReopen(p);
        QVERIFY2(p.ok, qPrintable(p.message));
        PdmMarkerManagerBase *catalogue = tstCatalogue(p, kind);
        QCOMPARE(catalogue->keys(), (QStringList{a, b->key()}));
        QCOMPARE(catalogue->name(a), QStringLiteral("A"));
        QCOMPARE(catalogue->types(a), (QStringList{"T", "V"}));
        QCOMPARE(catalogue->description(b->key()), QStringLiteral("described"));
        QCOMPARE((QStringList{catalogue->styleText(a), catalogue->styleText(b->key())}), styles);
        QVERIFY(catalogue->style(a));
        QVERIFY(!catalogue->style(b->key()));
        QCOMPARE(catalogue->allTypes(), (QStringList{"T", "U", "V"}));
        // With the counter put back to 0 the next keys would repeat stored ones. Reopening has to
        // lift it above the keys in the table, so the new object gets 3.
        p.dm.idGenerator()->set(kind, 0);
        tstReopen(p);
        QCOMPARE(tstCreate(p, kind, "New", "T", "", &created)->key(), QStringLiteral("3"));
    }

    // Removing the last holder of a type announces the type gone first.
    void removal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("signalNames");
        // %1 is filled in by removal(), as the key is not known before the object exists. The two
        // kinds report in different orders, and a layer sends one more mmbObjectUpdated after its
        // removal.
        QTest::newRow("marker") << "marker" << QStringList{"mmbTypeRemoved(Only)", "mmbObjectRemoved(%1)", "mmbObjectListUpdated()"};
        QTest::newRow("layer") << "layer" << QStringList{"mmbTypeRemoved(Only)", "mmbObjectListUpdated()",
                                                         "mmbObjectRemoved(%1)", "mmbObjectUpdated(%1)"};
    }
    // C holds Only and, through a name merge, T as well. A and D keep T in use, so just Only is
    // announced as removed.
    void removal()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, signalNames);
        MarkerTestProject p;
        PdmMarkerManagerBase *catalogue = tstCatalogue(p, kind);
        bool created = false;
        const QString a = tstCreate(p, kind, "A", "T", "", &created)->key();
        const PdmSharedMarkerBaseObject c = tstCreate(p, kind, "C", "Only", "", &created);
        tstCreate(p, kind, "C", "T", "", &created);
        // D is stored behind C, so its name read after the removal shows that the remaining rows
        // still go with the right keys.
        const QString last = tstCreate(p, kind, "D", "T", "", &created)->key();
        const qsizetype rows = tstGroup(p, tstGroupName(kind))->lineIds().size();
        MarkerSignalRecorder record(catalogue);
        catalogue->removeObject(c->key());
        for (QString &name : signalNames)
            name.replace(QStringLiteral("%1"), c->key());
        QCOMPARE(record.take(), signalNames);
        // The test still holds the pointer, so the object lives on and has to say itself that it
        // is no longer valid.
        QVERIFY(!c->isValid());
        QCOMPARE(tstGroup(p, tstGroupName(kind))->lineIds().size(), rows - 1);
        QCOMPARE(catalogue->keys(), (QStringList{a, last}));
        QCOMPARE(catalogue->name(last), QStringLiteral("D"));
        QCOMPARE(catalogue->objectsOfType("T").size(), 2);
        QVERIFY(!catalogue->isKnownType("Only"));
        // An unknown key is ignored. take() emptied the record above, so a signal found in it now
        // could come from this call alone.
        catalogue->removeObject("404");
        QVERIFY(record.names.isEmpty());
    }

    // Two objects of one well by their (top) depth in m below sea level, equal depths by name;
    // no depth goes last, a null object counts as no depth without a name.
    void depthOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("depthA");
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<double>("depthB");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<bool>("less");
        for (const QString &kind : {QStringLiteral("marker"), QStringLiteral("layer")}) {
            const QByteArray k = kind.toLatin1();
            QTest::newRow((k + ", shallower").constData()) << kind << 100.0 << "b" << 200.0 << "a" << true;
            QTest::newRow((k + ", deeper").constData()) << kind << 200.0 << "a" << 100.0 << "b" << false;
            // B is 0x42 and a is 0x61, so B comes first by code unit; an order that ignores case
            // would turn both tie rows around.
            QTest::newRow((k + ", tie by code unit").constData()) << kind << 100.0 << "B" << 100.0 << "a" << true;
            QTest::newRow((k + ", tie reversed").constData()) << kind << 100.0 << "a" << 100.0 << "B" << false;
            // NaN means no depth. A plain < is false with NaN on either side, so this row and the
            // next check that the known depth comes first both ways.
            QTest::newRow((k + ", without depth").constData()) << kind << qQNaN() << "a" << 100.0 << "b" << false;
            QTest::newRow((k + ", before one without").constData()) << kind << 100.0 << "b" << qQNaN() << "a" << true;
            QTest::newRow((k + ", both without").constData()) << kind << qQNaN() << "a" << qQNaN() << "b" << true;
            // Neither has a depth, so the names decide, and the empty name of the null object
            // comes before a.
            QTest::newRow((k + ", null").constData()) << kind << qQNaN() << "" << qQNaN() << "a" << true;
            QTest::newRow((k + ", before null").constData()) << kind << 100.0 << "a" << qQNaN() << "" << true;
        }
    }
    void depthOrder()
    {
        QFETCH(QString, kind);
        QFETCH(double, depthA);
        QFETCH(QString, nameA);
        QFETCH(double, depthB);
        QFETCH(QString, nameB);
        QFETCH(bool, less);
        MarkerTestProject p;
        // An empty name gives a null object. Otherwise p.marker() or p.layer() makes one and
        // returns its key, by which it is fetched again.
        const auto make = [&](double depth, const QString &name) -> PdmSharedMarkerBaseObject {
            if (name.isEmpty())
                return PdmSharedMarkerBaseObject();
            if (tstIsMarker(kind))
                return p.markers->marker(p.marker(name, "T", depth));
            // The base lies 10 m below the top, so a layer at 100 reaches 110; the order goes by
            // the top. Without a top the base has no depth either.
            return p.layers()->layer(p.layer(name, "T", depth, qIsNaN(depth) ? depth : depth + 10.0));
        };
        const PdmSharedMarkerBaseObject a = make(depthA, nameA);
        const PdmSharedMarkerBaseObject b = make(depthB, nameB);
        if (tstIsMarker(kind))
            QCOMPARE(markerDepthLessThan(p.w1, pdmCast<PdmMarker>(a), pdmCast<PdmMarker>(b)), less);
        else
            QCOMPARE(layerDepthLessThan(p.w1, pdmCast<PdmLayer>(a), pdmCast<PdmLayer>(b)), less);
    }

private:
    // A member, as the notice sink keeps using it through the pointer passed in initTestCase().
    MarkerNoticeRecorder m_notices;
};

QTEST_MAIN(TstPdmCatalogueKinds)
#include "tst_pdmCatalogueKinds.moc"
