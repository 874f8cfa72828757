/*
 * Exercises the marker catalogue of a project through its manager: creating, merging, renaming,
 * typing, placing in wells, reading back and removing markers, with some checks on layers. A test
 * builds a fresh project from the fixture, acts on the manager, then compares three things: the
 * manager's answers, the signals recorded in order, and the rows of the project's curve groups.
 * Tests of persistence replace the manager by a new one and call setupComponent on the same
 * project, so that what is answered afterwards comes from the stored rows. Notices meant for the
 * user go to one recorder shared by the whole class and emptied before each test.
 */
#include "markerCatalogueFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmMarkerNoticeSink.h"
#include "pdmLayerFinder.h"
#include "pdmQuery.h"
#include "pdmWellDatumWatcher.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <cfloat>
#include <tuple>

namespace {

// The style text that firstMarker expects on a marker created without a style of its own; the
// comparison is on the exact text, spaces included.
const QString kMarkerDefaultStyle = QStringLiteral(
    "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), "
    "SgFont:new('Helvetica', 12, black)) return style");


// Reads a cell of the "MarkerData" group straight from its column, not through the manager, so a
// test sees the text as it is stored, separators included. The curve named must exist there and
// hold text. The const_cast is needed because the lookup takes a non-const data manager while the
// project comes in as const.
QString tstMarkerDataCell(const MarkerTestProject &p, const QString &curve, int row)
{
    QString error;
    const PdmSharedCurveGroup group = PdmQuery::findProjectCurveGroup(p.project, const_cast<PdmDataManager *>(&p.dm),
                                                                      QStringLiteral("MarkerData"), &error);
    const PdmSharedTextCurve column = pdmCast<PdmTextCurve>(group->curve(curve));
    return column->value(row);
}

// Gives the project's own group and not a copy of it: tests write cells, remove columns or set an
// NA value through the result and the next manager opened on the project meets them. The error
// text is dropped, so a test that doubts the group checks the pointer.
PdmSharedCurveGroup tstMarkerGroup(MarkerTestProject &p, const QString &name)
{
    QString error;
    return PdmQuery::findProjectCurveGroup(p.project, &p.dm, name, &error);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// of the slot with the same name plus "_data". Projects are local to the tests, so they can be
// added or reordered freely as long as m_notices stays the one thing they share.
class TstPdmMarkerCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Units are initialised here because the projects built later
    // convert between metres and feet. The sink is given the address of a member, which lives as
    // long as the test object.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        PdmMarkerNoticeSink::install(&m_notices);
    }
    // Qt Test calls this before each data row as well as before each plain test, so a check that
    // no notice was shown speaks of the current row alone.
    void init() { m_notices.shown.clear(); }

    void newProjectGroups()
    {
        MarkerTestProject p;
        QVERIFY2(p.ok, qPrintable(p.message));
        const PdmSharedCurveGroup data = tstMarkerGroup(p, QStringLiteral("MarkerData"));
        const PdmSharedCurveGroup depth = tstMarkerGroup(p, QStringLiteral("MarkerDepth"));
        const PdmSharedCurveGroup layers = tstMarkerGroup(p, QStringLiteral("LayerData"));
        QVERIFY(data && depth && layers);
        QCOMPARE(data->index()->name(), QStringLiteral("markerGroupIndex"));
        QCOMPARE(depth->index()->name(), QStringLiteral("markerDepthIndex"));
        QCOMPARE(layers->index()->name(), QStringLiteral("layerGroupIndex"));
        // The columns of "MarkerData" are sorted before the comparison, so their order in the
        // group is left open; those of "MarkerDepth" are compared below in the order the group
        // gives them.
        QStringList dataCurves = data->curveNames();
        dataCurves.sort();
        QCOMPARE(dataCurves, (QStringList{"markerData", "markerDescription", "markerId", "markerName", "markerStyle",
                                          "markerType"}));
        QCOMPARE(depth->curveNames(), (QStringList{"depthInWell", "depthMarkerId", "depthWellId"}));
        QCOMPARE(pdmCast<PdmNumericCurve>(depth->curve("depthInWell"))->unit().symbol(), QStringLiteral("m"));
        QCOMPARE(layers->curveCount(), 8);
        QVERIFY(data->lineTracking() && depth->lineTracking() && layers->lineTracking());
        // Together with the three lookups above this proves that setup makes these groups and no
        // further one.
        QCOMPARE(p.project->curveGroups().size(), 3);
        QVERIFY(p.markers->keys().isEmpty());
    }

    // A project with only one of the marker groups keeps it and gets only the missing one.
    void oneGroupProjectIsRepaired()
    {
        MarkerTestProject p;
        QVERIFY(p.ok);
        const QString key = p.marker(QStringLiteral("A"), QStringLiteral("T"), 100.0);
        // Held to compare with the group found after reopening: the shared pointers must be equal,
        // so the repair may not replace the existing group by a new one with the same content.
        const PdmSharedCurveGroup data = tstMarkerGroup(p, QStringLiteral("MarkerData"));
        // The project as stored with "MarkerData" alone, opened again.
        QVERIFY(p.project->removeCurveGroup(PdmCurveGroupHandle(tstMarkerGroup(p, QStringLiteral("MarkerDepth")))));
        // A new manager has nothing in memory, so its answers must come from the project's groups.
        // This is how the tests stand in for closing and reopening a project.
        p.markers.reset(new PdmMarkerManager);
        QVERIFY2(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message), qPrintable(p.message));
        int dataGroups = 0;
        int depthGroups = 0;
        for (const PdmCurveGroupHandle &handle : p.project->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            // The comparison gives a bool, which adds 0 or 1. Counting by name finds a second
            // group of the same name, which a lookup by name would not show.
            dataGroups += group->name() == QLatin1String("MarkerData");
            depthGroups += group->name() == QLatin1String("MarkerDepth");
        }
        QCOMPARE(dataGroups, 1);
        QCOMPARE(depthGroups, 1);
        QCOMPARE(p.markers->name(key), QStringLiteral("A"));
        QCOMPARE(tstMarkerGroup(p, QStringLiteral("MarkerData")), data);
        // The remade depth group must also take rows, not just be present, so a depth is written
        // through the new manager.
        QVERIFY(p.markers->setWellDepth(key, p.w1, 5.0, Unit("m"), 4));
    }

    // A stored catalogue group without one of its columns (moved away before it was guarded):
    // the column comes back empty, the catalogue tells it and opens with the rest of its data.
    void groupWithoutColumnIsRepaired_data()
    {
        // One row for each kind of loss: a descriptive column of the markers, the marker reference
        // and the depth value of the depth rows, and a reference column of the layers.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("column");
        QTest::newRow("MarkerData without markerDescription") << "MarkerData" << "markerDescription";
        QTest::newRow("MarkerDepth without depthMarkerId") << "MarkerDepth" << "depthMarkerId";
        QTest::newRow("MarkerDepth without depthInWell") << "MarkerDepth" << "depthInWell";
        QTest::newRow("LayerData without bottomMarkerId") << "LayerData" << "bottomMarkerId";
    }
    void groupWithoutColumnIsRepaired()
    {
        QFETCH(QString, group);
        QFETCH(QString, column);
        MarkerTestProject p;
        QVERIFY(p.ok);
        const QString kept = p.marker(QStringLiteral("Topo Ção"), QStringLiteral("T"), 100.0, 250.5);
        p.layer(QStringLiteral("L1"), QStringLiteral("Z"), 100.0, 200.0);
        const PdmSharedCurveGroup lacking = tstMarkerGroup(p, group);
        // Taken before the column goes. With no rows the remade column would have the right length
        // for nothing, hence the check that there is at least one.
        const int rows = lacking->index()->numValues();
        QVERIFY(rows > 0);
        // What a move out of the group left behind, stored and opened again.
        QVERIFY(lacking->removeCurve(column, &p.dm));
        p.markers.reset(new PdmMarkerManager);
        QString message;
        QVERIFY2(p.markers->setupComponent(p.project, &p.dm, nullptr, &message), qPrintable(message));
        // Setup succeeds and still fills the message: a repair is not a failure, but the user is
        // told of it. The text must name the group in quotes and the column.
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(group)) && message.contains(column)
                     && message.contains(QStringLiteral("atálogo de")),
                 qPrintable(message));
        const PdmSharedCurve made = lacking->curve(column);
        QVERIFY(made);
        // The new column has to be as long as its neighbours, since the columns of a group are
        // read row by row; rowMismatch gives an empty text when the lengths agree.
        QCOMPARE(PdmCurveGroup::curveRows(made.data()), rows);
        QVERIFY2(lacking->rowMismatch().isEmpty(), qPrintable(lacking->rowMismatch()));
        // The rest of the catalogue is whole.
        QCOMPARE(p.markers->markerByName(QStringLiteral("Topo Ção"))->key(), kept);
        QCOMPARE(p.layers()->keys().size(), 1);
        double depth = 0.0;
        // The depth is looked at just where the depth rows were left whole. With depthMarkerId or
        // depthInWell emptied, a row has lost its marker or its value and 250.5 cannot be read
        // back.
        if (group == QLatin1String("MarkerData") || group == QLatin1String("LayerData")) {
            QVERIFY(p.markers->wellDepth(kept, p.w2, &depth, Unit("m"), PdmDepthVisualizationMode::SeaLevel));
            QCOMPARE(depth, 250.5);
        }
        // Its own groups are told apart from the others from now on.
        QVERIFY(!lacking->catalogueRefusal(column).isEmpty());
        QVERIFY(lacking->catalogueRefusal(QStringLiteral("extra")).isEmpty());
    }

    void firstMarker()
    {
        MarkerTestProject p;
        MarkerSignalRecorder record(p.markers.get());
        bool created = false;
        // Empty name, type and key ask for the defaults: the name "Novo Marcador", the type "Sem
        // Tipo" and the next free key, here "1" as the project is new. The last argument keeps the
        // call quiet.
        const PdmSharedMarker marker = p.markers->createMarker("", "", {}, "", &created, true);
        QVERIFY(created);
        QCOMPARE(marker->key(), QStringLiteral("1"));
        QCOMPARE(marker->name(), QStringLiteral("Novo Marcador"));
        QCOMPARE(marker->types(), QStringList{"Sem Tipo"});
        QCOMPARE(marker->styleText(), kMarkerDefaultStyle);
        QVERIFY(marker->style());
        // The three system attributes are written even when they have no value. A cell is a list
        // of pairs joined by ":", each pair being the attribute's name, "|" and its value, so an
        // empty value leaves a trailing "|".
        QCOMPARE(tstMarkerDataCell(p, "markerData", 0), QStringLiteral("_sys_age|:_sys_quality|:_sys_visname|"));
        QCOMPARE(tstMarkerDataCell(p, "markerId", 0), QStringLiteral("1"));
        // The order is part of the check. The type is announced because this marker is the first
        // to use it, and the creation signal comes last, when the marker can already be read in
        // full.
        QCOMPARE(record.take(), (QStringList{"mmbObjectUpdated(1)", "mmbTypeAdded(Sem Tipo)",
                                             "mmbObjectListUpdated()", "mmbObjectCreated(1)"}));
        // The default name is made unique by a number in brackets, where a name given by the
        // caller would be merged with its namesake. A name of blanks counts as no name.
        QCOMPARE(p.markers->createMarker("", "", {}, "", &created, true)->name(), QStringLiteral("Novo Marcador (1)"));
        QCOMPARE(p.markers->createMarker("  ", "", {}, "", &created, true)->name(), QStringLiteral("Novo Marcador (2)"));
    }

    void nameMerge_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::newRow("notice") << false;
        QTest::newRow("quiet") << true;
    }
    void nameMerge()
    {
        QFETCH(bool, quiet);
        MarkerTestProject p;
        const QString key = p.marker("Topo", "A", 10.0);
        MarkerSignalRecorder record(p.markers.get());
        bool created = true;
        // The name is trimmed before it is looked up, so " Topo " meets "Topo". The call then
        // returns the existing marker with "B" added to its types. The flag starts as true to
        // prove that the call itself sets it to false.
        const PdmSharedMarker same = p.markers->createMarker(" Topo ", "B", {}, "", &created, quiet);
        QVERIFY(!created);
        QCOMPARE(same->key(), key);
        QCOMPARE(same->types(), (QStringList{"A", "B"}));
        QCOMPARE(record.names.last(), QStringLiteral("mmbObjectUpdated(%1)").arg(key));
        // Being quiet hides the notice and changes nothing else: the merge above happens in both
        // rows. The recorder keeps a notice as one text, its three parts joined by "|".
        QCOMPARE(m_notices.shown, quiet ? QStringList()
                                        : QStringList{"markerAddType|Alteração de marcador|Já existe um marcador com o "
                                                      "nome especificado. Será adicionado um novo tipo a ele."});
        QCOMPARE(p.markers->keys().size(), 1);
    }

    // A given key makes its own marker whatever the name (the undo of a removal).
    void givenKey()
    {
        MarkerTestProject p;
        p.marker("Topo", "A", 10.0);
        MarkerSignalRecorder record(p.markers.get());
        bool created = false;
        // The key given wins over the name: "Topo" exists already under key "1", yet no merge
        // takes place and no notice is shown. An undo depends on this to bring back a marker whose
        // namesake is still there.
        const PdmSharedMarker marker = p.markers->createMarker("Topo", "", {}, "77", &created, false);
        QVERIFY(created);
        QCOMPARE(marker->key(), QStringLiteral("77"));
        // With a key given, an empty type stays empty and does not become "Sem Tipo", so a
        // restored marker is not given a type it never had. No type signal may follow from it
        // either.
        QVERIFY(marker->types().isEmpty());
        QCOMPARE(record.names.mid(record.names.size() - 2),
                 (QStringList{"mmbObjectCreated(77)", "mmbObjectResurrected(77)"}));
        QVERIFY(!record.names.contains("mmbTypeAdded()"));
        QVERIFY(m_notices.shown.isEmpty());
        // Both markers are called "Topo", so names are not unique in the catalogue; the key is
        // what identifies a marker.
        QCOMPARE(p.markers->keys(), (QStringList{"1", "77"}));
    }

    void renames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // The first three rows are refused for different reasons: nothing would change, the name
        // is taken once its padding is trimmed, and nothing is left after trimming.
        QTest::newRow("own name") << "A" << false;
        QTest::newRow("other name padded") << "  B  " << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("new name trimmed") << " C " << true;
    }
    void renames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 1.0);
        p.marker("B", "T", 2.0);
        MarkerSignalRecorder record(p.markers.get());
        // Signals of the manager are recorded from the start; those of a single marker object are
        // recorded once it is watched. Both are needed to see how they interleave.
        record.watch(p.markers->marker(a).data());
        QCOMPARE(p.markers->setName(a, name), accepted);
        if (!accepted) {
            // A refused rename is silent, so listeners are not made to refresh for nothing.
            QVERIFY(record.names.isEmpty());
            return;
        }
        QCOMPARE(p.markers->name(a), QStringLiteral("C"));
        // The manager speaks first, then the object itself, then the general update follows. The
        // name has already been changed in the catalogue by the end of the call, trimmed to "C".
        QCOMPARE(record.names, (QStringList{"mmbObjectNameChanged(1)", "mboObjectNameChanged()", "mmbObjectUpdated(1)"}));
        QVERIFY(!p.markers->setName("99", "Z"));
    }

    void types()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 1.0);
        // A declared type exists without any marker using it. That is why "D" gives no type signal
        // below when a marker starts to use it or stops, while "U", known from its one marker
        // alone, gives both.
        p.markers->declareType("D");
        MarkerSignalRecorder record(p.markers.get());
        // Adding a type the marker already has is a success without effect: the call returns true
        // and no signal is sent.
        QVERIFY(p.markers->addType(a, "T"));
        QVERIFY(record.take().isEmpty());
        QVERIFY(p.markers->addType(a, " U "));
        QCOMPARE(record.take(), (QStringList{"mmbTypeAdded(U)", "mmbObjectUpdated(1)", "mmbObjectTypeAdded(1,U)",
                                             "mmbObjectListUpdated()"}));
        // The type cell joins types with ":", so a type holding that character would be read back
        // as two.
        QVERIFY(!p.markers->addType(a, "a:b"));
        QVERIFY(p.markers->addType(a, "D"));
        QVERIFY(!record.take().contains("mmbTypeAdded(D)"));
        // hasType trims what it is given and hasAnyType does not: " U " is found by the first and
        // not by the second. Callers of hasAnyType must pass names already trimmed.
        QVERIFY(p.markers->hasType(a, " U "));
        QVERIFY(!p.markers->hasAnyType(a, {" U "}));
        QVERIFY(p.markers->removeType(a, "U"));
        QCOMPARE(record.take(), (QStringList{"mmbTypeRemoved(U)", "mmbObjectUpdated(1)", "mmbObjectTypeRemoved(1,U)",
                                             "mmbObjectListUpdated()"}));
        QVERIFY(p.markers->removeType(a, "D"));
        QVERIFY(!record.take().contains("mmbTypeRemoved(D)"));
        QVERIFY(p.markers->allTypes().contains("D"));
        // The last type of a marker cannot be taken away; the call returns false and the marker
        // keeps "T".
        QVERIFY(!p.markers->removeType(a, "T"));
        QCOMPARE(p.markers->types(a), QStringList{"T"});
    }

    void attributeTexts()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 1.0);
        // The characters that separate pairs and values in the cell are replaced by "_" on
        // writing, in names and values alike: "a:b" with "x|y" is stored as a_b|x_y. Left as they
        // were, they would split the cell in the wrong places when read.
        p.markers->setAttributeMap(a, {{"a:b", "x|y"}});
        QCOMPARE(tstMarkerDataCell(p, "markerData", 0), QStringLiteral("_sys_age|:_sys_quality|:_sys_visname|:a_b|x_y"));
        QCOMPARE(p.markers->attribute(a, "a_b"), QStringLiteral("x_y"));
        // The replacement is done on writing and not on asking: "a|b" finds nothing although "a_b"
        // is there. Names have to be asked for as they are stored.
        QCOMPARE(p.markers->attribute(a, "a|b"), QString());
        QCOMPARE(p.markers->attribute(a, "_sys_quality"), QString());
        QCOMPARE(p.markers->attributeMap(a).value("a_b"), QStringLiteral("x_y"));
        // Several in one read: each as attribute() gives it, in the order asked.
        QCOMPARE(p.markers->attributes(a, {"a_b", "_sys_quality", "a|b", "", "none", "a_b"}),
                 (QStringList{"x_y", "", "", "", "", "x_y"}));
        // An unknown key still gives one empty text per name asked, so a caller can index the
        // result without looking at its size.
        QCOMPARE(p.markers->attributes("no such key", {"a_b"}), QStringList{QString()});
        // A map replaces the attributes set before, it is not merged with them: "a_b" is gone
        // afterwards. An entry without a name is dropped, and the system attributes are written
        // again, empty.
        p.markers->setAttributeMap(a, {{"", "lost"}});
        QCOMPARE(tstMarkerDataCell(p, "markerData", 0), QStringLiteral("_sys_age|:_sys_quality|:_sys_visname|"));
    }

    // The name a column shows: the visible name when set, else the name, "?" for the quality
    // "Q" alone; markers and layers alike.
    void visibleNames_data()
    {
        QTest::addColumn<bool>("layer");
        QTest::addColumn<QString>("shownAs");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("expected");
        // The same six cases are added for markers and for layers, so the two catalogues cannot
        // drift apart in how they show a name. The prefix keeps the row names distinct.
        for (const bool layer : {false, true}) {
            const char *kind = layer ? "layer: " : "marker: ";
            QTest::addRow("%splain", kind) << layer << "" << "" << "N";
            QTest::addRow("%svisible name", kind) << layer << "Topo visível" << "" << "Topo visível";
            QTest::addRow("%squality Q", kind) << layer << "" << "Q" << "N?";
            QTest::addRow("%sboth", kind) << layer << "Topo" << "Q" << "Topo?";
            // The quality is compared as a whole and with its case: neither "q" nor "QQ" adds the
            // question mark.
            QTest::addRow("%sother quality", kind) << layer << "" << "q" << "N";
            QTest::addRow("%squality QQ", kind) << layer << "V" << "QQ" << "V";
        }
    }
    void visibleNames()
    {
        QFETCH(bool, layer);
        QFETCH(QString, shownAs);
        QFETCH(QString, quality);
        QFETCH(QString, expected);
        MarkerTestProject p;
        // The cast gives both branches of the conditional a common type: the layer and marker
        // managers are different classes, and the marker pointer then converts to the shared base
        // by itself.
        PdmMarkerManagerBase *catalogue = layer ? static_cast<PdmMarkerManagerBase *>(p.layers()) : p.markers.get();
        // Another attribute first, and one named like a system one but longer.
        const QString key = layer ? p.layer("N", "LT", 10, 20) : p.marker("N", "T", 10);
        // "_sys_visname_old" begins with the name of a system attribute. A search in the cell that
        // stopped at the beginning of the name would show "X" in place of the expected text.
        QMap<QString, QString> map{{"_sys_visname_old", "X"}, {"a", "b"}};
        if (!shownAs.isEmpty())
            map.insert("_sys_visname", shownAs);
        if (!quality.isEmpty())
            map.insert("_sys_quality", quality);
        catalogue->setAttributeMap(key, map);
        QCOMPARE(catalogue->visibleName(key), expected);
        // The object must give the same text as its manager, since views may hold either of them.
        QCOMPARE(catalogue->object(key)->visibleName(), expected);
        QCOMPARE(catalogue->visibleName("no such key"), QString());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("error");
        QTest::newRow("no name") << "" << "T" << "O Nome deve ser definido.";
        QTest::newRow("no type") << "X" << "" << "Selecione um tipo já existente ou defina um novo.";
        QTest::newRow("separator") << "X" << "a:b" << "O caractere \":\" não pode ser usado para definir um tipo.";
        QTest::newRow("same name and type") << "A" << "T" << "Já existe no projeto um objeto com o mesmo nome e tipo definidos.";
        // The same name under another type passes, which agrees with createMarker: there it adds
        // the type to the existing marker.
        QTest::newRow("same name, other type") << "A" << "U" << "";
        // Here only an empty name is refused; blanks are let through, and createMarker takes them
        // as a request for the default name.
        QTest::newRow("blank name passes") << "   " << "T" << "";
    }
    void validation()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, error);
        MarkerTestProject p;
        p.marker("A", "T", 1.0);
        // The text starts filled to show that a successful validation empties it; otherwise an old
        // error would remain on show.
        QString message = "stale";
        QCOMPARE(p.markers->validateNewObject(name, type, message), error.isEmpty());
        QCOMPARE(message, error);
        // The second argument may be null when the caller wants the answer without a message.
        QVERIFY(PdmMarkerManagerBase::typeContainsSeparator("a:b", nullptr));
    }

    void keyOrder()
    {
        MarkerTestProject p;
        // Ten markers take the keys "1" to "10", the smallest number that shows keys being ordered
        // as text: "1", "10", "2" and so on to "9". Code that needs the order of creation cannot
        // take it from the keys.
        for (int i = 0; i < 10; ++i)
            p.marker(QStringLiteral("M%1").arg(i), "T", qQNaN());
        QStringList keys;
        for (const PdmSharedMarkerBaseObject &object : p.markers->objectsOfType(QString()))
            keys << object->key();
        QCOMPARE(keys.first(), QStringLiteral("1"));
        QCOMPARE(keys.at(1), QStringLiteral("10"));
        QCOMPARE(keys.last(), QStringLiteral("9"));
        // Asked for one type, the list begins with "10", the marker made last, whereas the list
        // for an empty type above begins with "1". The two do not share an order, so a caller
        // should not count on the same one.
        QCOMPARE(p.markers->objectsOfType("T").first()->key(), QStringLiteral("10"));
    }

    void depthConversion_data()
    {
        QTest::addColumn<int>("well");
        QTest::addColumn<double>("depth");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("datum");
        QTest::addColumn<double>("stored");
        // 1000 ft are 304.8 m from the rotary table, which lies 30 m above sea level in W1, so
        // 274.8 m are stored. Depths are kept in metres against sea level whatever the unit and
        // datum they were given in.
        QTest::newRow("ft from rotary table") << 1 << 1000.0 << "ft" << 8 << 274.8;
        QTest::newRow("m at sea level") << 2 << 100.0 << "m" << 4 << 100.0;
        QTest::newRow("measured data, no shift") << 1 << 50.0 << "m" << 1 << 50.0;
        // A burial depth counts from the sea bed, 100 m down in W2, so 10 m of burial are stored
        // as 110 m.
        QTest::newRow("burial offshore") << 2 << 10.0 << "m" << 2 << 110.0;
    }
    void depthConversion()
    {
        QFETCH(int, well);
        QFETCH(double, depth);
        QFETCH(QString, unit);
        QFETCH(int, datum);
        QFETCH(double, stored);
        MarkerTestProject p;
        const QString a = p.marker("A", "T", qQNaN());
        const PdmSharedWell w = well == 1 ? p.w1 : p.w2;
        QVERIFY(p.markers->setWellDepth(a, w, depth, Unit(unit), datum));
        double value = 0.0;
        // Reading in metres at sea level shows the stored value without any conversion; reading
        // again in the unit and datum of the row must then give back the depth that was set.
        QVERIFY(p.markers->wellDepth(a, w, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QVERIFY(qAbs(value - stored) < 1e-9);
        QVERIFY(p.markers->wellDepth(a, w, &value, Unit(unit), PdmDepthVisualizationMode(datum)));
        QVERIFY2(qAbs(value - depth) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
        // The measured data mode applies no shift on reading either, so it too shows the stored
        // number.
        QVERIFY(p.markers->wellDepth(a, w, &value, Unit("m"), PdmDepthVisualizationMode(1)));
        QVERIFY(qAbs(value - stored) < 1e-9);
        // The output pointer may be null, which turns the call into the question whether the
        // marker has a depth that can be given in this datum.
        QVERIFY(p.markers->wellDepth(a, w, nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
    }

    // The depths of a well's markers in one pass give what wellDepth gives each (to the bit),
    // in key order, leaving out the markers it gives none: other wells' markers, a datum the
    // well lacks, a vertical depth beyond the trajectory.
    void wellDepthsOfEveryMarker_data() { markerTestWellReadRows({4, 4, 4, 3, 3, 1, 0, 3, 3, 0}); }
    void wellDepthsOfEveryMarker()
    {
        MarkerTestWellRead read;
        QVERIFY2(read.ok(), qPrintable(read.p.message + read.survey.error));
        MarkerTestProject &p = read.p;
        // Made out of key order; two without a depth in W1, one beyond the survey's 1500 m.
        p.marker("D", "T", 1480.0, 50.0);
        p.marker("B", "T", 700.25, 20.0);
        p.marker("E", "T", qQNaN(), 70.0);
        p.marker("A", "T", 100.0);
        p.marker("C", "T", 1200.5);
        p.marker("F", "T", qQNaN());
        // G has a depth in W3 alone, so reads of other wells must not pick it up.
        const QString w3Marker = p.marker("G", "T", qQNaN());
        QVERIFY(p.markers->setWellDepth(w3Marker, p.w3, 40.0, Unit("m"), 4));
        QStringList expectedKeys;
        std::vector<double> expected;
        for (const QString &key : p.markers->keys()) {
            double depth = 0.0;
            // The reference is built with the single read, marker by marker in key order. A marker
            // for which that read fails is left out, which is what the read in one pass must do as
            // well.
            if (p.markers->wellDepth(key, read.w, &depth, read.unit, read.mode())) {
                expectedKeys << key;
                expected.push_back(depth);
            }
        }
        // Starts with a value in it to prove that the call replaces the contents and does not
        // append to them.
        std::vector<double> depths{-1.0};
        const QList<PdmSharedMarker> found = p.markers->wellDepths(read.w, read.unit, read.mode(), &depths);
        QStringList keys;
        for (const PdmSharedMarker &marker : found)
            keys << marker->key();
        QCOMPARE(keys, expectedKeys);
        // The expected number is set apart from both reads, so they cannot agree by leaving out
        // the same markers.
        QCOMPARE(int(found.size()), read.count);
        QCOMPARE(depths.size(), expected.size());
        // Bits are compared and not differences within a tolerance: the pass over all markers has
        // to do the same arithmetic in the same order as the single read, or a marker would be
        // placed slightly differently depending on who asks.
        for (size_t i = 0; i < depths.size(); ++i)
            QVERIFY2(markerTestSameBits(depths[i], expected[i]),
                     qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(keys.at(int(i)))
                                    .arg(depths[i], 0, 'g', 17)
                                    .arg(expected[i], 0, 'g', 17)));
    }

    void deviatedWell_data()
    {
        QTest::addColumn<double>("measured"); // m from the rotary table, as the logs measure
        QTest::newRow("above the kick-off") << 200.0;
        QTest::newRow("building, between stations") << 1000.0;
        QTest::newRow("building, at a station") << 1020.0;
        QTest::newRow("holding angle") << 1350.0;
    }

    // W1 deviated (markerTestDeviate): a marker's vertical depth goes along the trajectory in
    // every datum and as the logs are shown, read and set alike, and a layer is found at it;
    // measured depths stay datum shifts. The reference: the fixture's minimum curvature.
    void deviatedWell()
    {
        QFETCH(double, measured);
        MarkerTestProject p;
        QVERIFY2(p.ok, qPrintable(p.message));
        // Deviates W1 before any depth is set and returns the survey, whose own calculation of
        // vertical depth is the reference for the rest of the test.
        const MarkerTestSurvey survey = markerTestDeviate(p);
        QVERIFY2(survey.error.isEmpty(), qPrintable(survey.error));
        const double tvd = survey.tvd(measured);
        // Guards the reference itself. Down to 300 m the well is vertical and the two depths
        // agree; below, the vertical depth must be at least 1 m shorter, or the checks that follow
        // would not tell one from the other.
        QVERIFY(measured > 300 ? tvd < measured - 1 : qAbs(tvd - measured) < 1e-9);
        const Unit metres("m");
        const QString a = p.marker("A", "T", qQNaN());
        QVERIFY(p.markers->setWellDepth(a, p.w1, measured, metres, PdmDepthVisualizationMode::RotaryTable));
        // A depth that cannot be given comes back as NaN. Since no comparison with NaN is true,
        // near() then fails, so a missing depth cannot pass for a right one.
        const auto read = [&](int datum, bool vertical) {
            double value = qQNaN();
            return p.markers->wellDepth(a, p.w1, &value, metres, PdmDepthVisualizationMode(datum, vertical)) ? value
                                                                                                             : qQNaN();
        };
        const auto near = [](double value, double expected) { return qAbs(value - expected) < 1e-6; };
        // Measured: datum shifts only.
        QVERIFY(near(read(PdmDepthVisualizationMode::RotaryTable, false), measured));
        // The rotary table of W1 is 30 m above sea level, so the same point reads 30 m less there.
        // The burial depth further down reads 5 m less, as the ground is 5 m below the table.
        QVERIFY(near(read(PdmDepthVisualizationMode::SeaLevel, false), measured - 30));
        // Vertical: along the trajectory, then the datum's shift.
        const double rt = read(PdmDepthVisualizationMode::RotaryTable, true);
        QVERIFY2(near(rt, tvd), qPrintable(QStringLiteral("%1, expected %2").arg(rt, 0, 'g', 17).arg(tvd, 0, 'g', 17)));
        // The datum's shift is applied to the vertical depth and not before following the
        // trajectory. Shifting first would follow it from a point 30 m off and give another result
        // wherever the well is inclined.
        QVERIFY(near(read(PdmDepthVisualizationMode::SeaLevel, true), tvd - 30));
        QVERIFY(near(read(PdmDepthVisualizationMode::Burial, true), tvd - 5));
        // As the logs are shown, measured data verticalised: where their vertical depths are.
        const PdmMeasuredDepth at = measuredDepthDatum(
            p.w1, PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, true), metres);
        double shown = 0.0;
        QVERIFY(p.markers->wellDepth(a, p.w1, &shown, metres, at.datum));
        QVERIFY(near(at.shown(shown), tvd));
        // Set as a vertical depth below sea level: the measured depth is kept.
        QVERIFY(p.markers->setWellDepth(a, p.w1, tvd - 30, metres,
                                        PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true)));
        double stored = 0.0;
        QVERIFY(p.markers->seaLevelDepth(a, p.w1->id().toString(), &stored));
        // (the way back is a bisection: a tenth of a millimetre)
        QVERIFY2(qAbs(stored - (measured - 30)) < 1e-4, qPrintable(QString::number(stored, 'g', 17)));
        // A layer from the marker down to 1490 m is found at the marker's vertical depth.
        const QString layer = p.layer("L", "LT", measured - 30, 1460);
        PdmLayerFinder finder("LT", p.w1, p.layers());
        const PdmSharedLayer found = finder.layerAt(tvd + 1e-3, metres, PdmDepthVisualizationMode(8, true));
        QVERIFY(found && found->key() == layer);
        // One millimetre above the top there is no layer and one millimetre below it there is,
        // which fixes the limit at the marker's vertical depth.
        QVERIFY(!finder.layerAt(tvd - 1e-3, metres, PdmDepthVisualizationMode(8, true)));
        // Beyond the survey there is no vertical depth, read or set.
        QVERIFY(p.markers->setWellDepth(a, p.w1, 1600, metres, PdmDepthVisualizationMode::RotaryTable));
        QVERIFY(qIsNaN(read(PdmDepthVisualizationMode::RotaryTable, true)));
        QString message;
        QVERIFY(!p.markers->setWellDepth(a, p.w1, 1600, metres, PdmDepthVisualizationMode(8, true), &message));
        QCOMPARE(message, QString::fromUtf8("PDM: a trajetória do poço não alcança esta profundidade vertical."));
    }

    // The watcher of what places catalogue depths against the logs tells when the trajectory the
    // vertical depths go along changes: an angle edited, the survey set again, its unit changed.
    void datumWatcherFollowsTheTrajectory()
    {
        MarkerTestProject p;
        QVERIFY2(p.ok, qPrintable(p.message));
        const MarkerTestSurvey survey = markerTestDeviate(p);
        QVERIFY2(survey.error.isEmpty(), qPrintable(survey.error));
        PdmWellDatumWatcher watcher;
        watcher.setWell(p.w1);
        // Attached after setWell, so that a signal sent on choosing the well is not counted as a
        // change of the trajectory.
        QSignalSpy changed(&watcher, &PdmWellDatumWatcher::changed);
        const PdmWell::GeometryCurves trajectory = p.w1->trajectoryData();
        QVERIFY(trajectory.inclination && trajectory.index);
        // Only the last station is altered: the watcher has to notice an edit inside the curve and
        // not just the exchange of the curve itself.
        QVector<double> steeper = survey.inc;
        steeper.last() += 1;
        trajectory.inclination->setData(steeper);
        QVERIFY(changed.count() > 0);
        changed.clear();
        // The same numbers in another unit describe another trajectory, so the unit of the depth
        // index counts as a change. The count is cleared between the steps because one signal may
        // not be taken for the next; how many signals a step sends is left open.
        trajectory.index->setUnit(Unit(QStringLiteral("ft")));
        QVERIFY(changed.count() > 0);
        changed.clear();
        // The very curves the well already has are set again, and this too must be told.
        p.w1->setTrajectoryData(trajectory);
        QVERIFY(changed.count() > 0);
    }

    // Refused depths write no row: not finite (F11), a shift the well cannot give (F13).
    void refusedDepths_data()
    {
        QTest::addColumn<int>("well");
        QTest::addColumn<double>("depth");
        QTest::addColumn<int>("datum");
        QTest::addColumn<QString>("message");
        QTest::newRow("NaN") << 1 << qQNaN() << 4 << "PDM: profundidade inválida.";
        QTest::newRow("infinity") << 1 << qInf() << 4 << "PDM: profundidade inválida.";
        // W3 has no complete datum: a depth from its rotary table cannot be brought to sea level,
        // whereas one already at sea level can be stored.
        QTest::newRow("rotary table, no datum") << 3 << 100.0 << 8 << "datum do poço incompleto";
    }
    void refusedDepths()
    {
        QFETCH(int, well);
        QFETCH(double, depth);
        QFETCH(int, datum);
        QFETCH(QString, message);
        MarkerTestProject p;
        const QString a = p.marker("A", "T", qQNaN());
        const PdmSharedWell w = well == 1 ? p.w1 : p.w3;
        MarkerSignalRecorder record(p.markers.get());
        QString text;
        QVERIFY(!p.markers->setWellDepth(a, w, depth, Unit("m"), datum, &text));
        QCOMPARE(text, message);
        // A refusal leaves no trace: no signal is sent and no depth row is added, which the count
        // of rows below confirms.
        QVERIFY(record.names.isEmpty());
        QCOMPARE(tstMarkerGroup(p, "MarkerDepth")->lineIds().size(), 0);
        // The sea level itself needs no datum.
        QVERIFY(p.markers->setWellDepth(a, p.w3, 100.0, Unit("m"), 4));
        double value = 0.0;
        // The depth exists now but cannot be given from the rotary table. A failed read writes the
        // largest double to the output, so the caller's earlier value does not survive it.
        QVERIFY(!p.markers->wellDepth(a, p.w3, &value, Unit("m"), PdmDepthVisualizationMode(8)));
        QCOMPARE(value, DBL_MAX);
    }

    void clearingDepths()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 100.0, 200.0);
        const QString b = p.marker("B", "T", 300.0);
        MarkerSignalRecorder record(p.markers.get());
        record.watch(p.markers->marker(a).data());
        // The largest double is the value that clears a depth. B has none in W2, so there is
        // nothing to clear: the call succeeds and stays silent.
        QVERIFY(p.markers->setWellDepth(b, p.w2, DBL_MAX, Unit("m"), 4));
        QVERIFY(record.take().isEmpty());
        const QString w1 = p.w1->id().toString();
        QVERIFY(p.markers->setWellDepth(a, p.w1, DBL_MAX, Unit("m"), 4));
        // Clearing is announced like any other change of depth: the general update, then the
        // manager's signal with marker and well, then the object's own with the well.
        QCOMPARE(record.take(), (QStringList{QStringLiteral("mmbObjectUpdated(%1)").arg(a),
                                             QStringLiteral("mmbObjectDepthChanged(%1,%2)").arg(a, w1),
                                             QStringLiteral("mboObjectDepthChanged(%1)").arg(w1)}));
        double value = 0.0;
        QVERIFY(!p.markers->wellDepth(a, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, DBL_MAX);
        // Neither the marker's depth in the other well nor the other marker's depth in this well
        // may go with the cleared row.
        QVERIFY(p.markers->wellDepth(a, p.w2, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 200.0);
        QVERIFY(p.markers->wellDepth(b, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 300.0);
        // The map is keyed by the well's id as text and leaves out wells without a depth, so W1 is
        // absent and not present with a filler value.
        QCOMPARE(p.markers->depths(a, Unit("m"), PdmDepthVisualizationMode(4)),
                 (QMap<QString, double>{{p.w2->id().toString(), 200.0}}));
        // Orphan rows are refused.
        QVERIFY(!p.markers->setWellDepth("99", p.w1, 1.0, Unit("m"), 4));
    }

    // With an NA value on the depth curve, no depth still reads as the largest double (F12).
    void noDepthValueIgnoresCurveNa()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", qQNaN());
        // The NA value belongs to the column, while "no depth" is an answer of the catalogue. Were
        // the two mixed, a reader testing for the largest double would take -999.25 for a depth.
        pdmCast<PdmNumericCurve>(tstMarkerGroup(p, "MarkerDepth")->curve("depthInWell"))->setNaValue(true, -999.25);
        double value = 0.0;
        QVERIFY(!p.markers->wellDepth(a, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, DBL_MAX);
        QVERIFY(!p.markers->depth(a, p.w1->id().toString(), &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, DBL_MAX);
    }

    void wellsParkTheirDepths()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 100.0, 200.0);
        const QString b = p.marker("B", "T", 300.0);
        MarkerSignalRecorder record(p.markers.get());
        // The depths in the removed well leave the depth group without a signal. Of the three rows
        // only A's in W2 remains.
        p.project->removeWell(PdmWellHandle(p.w1));
        QVERIFY(record.take().isEmpty());
        QVERIFY(!p.markers->wellDepth(a, p.w1, nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(tstMarkerGroup(p, "MarkerDepth")->lineIds().size(), 1);
        // p.w1 has kept the well alive meanwhile. Adding it back restores both parked depths and
        // this time tells of each, since views have to place the markers again.
        p.project->addWell(PdmWellHandle(p.w1));
        const QString w1 = p.w1->id().toString();
        QVERIFY(record.names.contains(QStringLiteral("mmbObjectDepthChanged(%1,%2)").arg(a, w1)));
        QVERIFY(record.names.contains(QStringLiteral("mmbObjectDepthChanged(%1,%2)").arg(b, w1)));
        double value = 0.0;
        QVERIFY(p.markers->wellDepth(b, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        // The wells of a marker follow the order of the project's list, so W1 now comes after W2.
        QCOMPARE(value, 300.0);
        // The well came back last in the project's list.
        QCOMPARE(p.markers->wellsOfMarker(a), (QList<PdmSharedWell>{p.w2, p.w1}));
    }

    void markersByDepth()
    {
        MarkerTestProject p;
        p.marker("a low", "T", 100.0);
        p.marker("B up", "T", 100.0);
        p.marker("C", "U", 50.0);
        p.marker("none", "T", qQNaN());
        QStringList names;
        for (const PdmSharedMarker &marker : p.markers->markersByDepth({}, p.w1))
            names << marker->name();
        // Ordered from the shallowest down. "B up" and "a low" are both at 100.0 and come out in
        // this order, which a comparison of names without regard to case would turn round. The
        // marker without a depth in the well is left out.
        QCOMPARE(names, (QStringList{"C", "B up", "a low"}));
        names.clear();
        for (const PdmSharedMarker &marker : p.markers->markersByDepth({"T"}, p.w1))
            names << marker->name();
        QCOMPARE(names, (QStringList{"B up", "a low"}));
        QCOMPARE(p.markers->markersInWell(p.w1).size(), 3);
        // A null well sets no condition, so all four markers come back, the one without any depth
        // included.
        QCOMPARE(p.markers->markersInWell(PdmSharedWell()).size(), 4);
    }

    // The keys of all the wells at once are those asked well by well.
    void keysInWellsAsPerWell_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::newRow("all") << QStringList();
        QTest::newRow("one type") << QStringList{"T"};
        QTest::newRow("two types") << QStringList{"U", "T"};
        QTest::newRow("unknown type") << QStringList{"none"};
    }

    void keysInWellsAsPerWell()
    {
        QFETCH(QStringList, types);
        MarkerTestProject p;
        p.marker("a low", "T", 100.0, 40.0);
        p.marker("B up", "T", 100.0, 60.0);
        p.marker("C", "U", 50.0, 60.0);
        p.marker("D", "T", qQNaN(), 10.0);
        p.marker("none", "T", qQNaN());
        bool created = false;
        // A second type for C, and a marker of U alone.
        p.markers->createMarker(QStringLiteral("C"), QStringLiteral("T"), {}, QString(), &created, true);
        p.marker("E", "U", 75.0);
        // The list has a null well and W2 twice on purpose: the answer has one entry per place in
        // the list, in the same order, and not one per distinct well.
        const QList<PdmSharedWell> wells{p.w2, PdmSharedWell(), p.w1, p.w3, p.w2};
        QList<QStringList> expected;
        for (const PdmSharedWell &well : wells)
            expected << (well ? p.markers->objectKeys(types, well) : QStringList());
        QCOMPARE(p.markers->objectKeysInWells(types, wells), expected);
    }

    void comboModel()
    {
        MarkerTestProject p;
        p.marker("beta", "T", 1.0, 2.0);
        p.marker("Alfa", "T", qQNaN(), 3.0);
        p.marker("Gama", "A", 1.0);
        p.markers->declareType("Vazio");
        // The model has no parent here, so the test owns it and frees it through the unique_ptr.
        std::unique_ptr<QStandardItemModel> model(p.markers->createMarkerModel({}, {}, nullptr));
        // Checks the model's consistency while it is used and reports a violation as a failure of
        // the running test.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 3);
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QStandardItem *type = model->item(r);
            QStringList children;
            for (int c = 0; c < type->rowCount(); ++c)
                children << type->child(c)->text();
            rows << type->text() + ':' + children.join(',');
        }
        // Types are the top rows and their markers the children, both in alphabetical order
        // whatever the order of creation. A declared type without markers is listed too, with no
        // children.
        QCOMPARE(rows, (QStringList{"A:Gama", "T:Alfa,beta", "Vazio:"}));
        // 32 is Qt::ItemIsEnabled alone, 33 adds Qt::ItemIsSelectable (1): a type is a heading
        // that cannot be picked, a marker can.
        QCOMPARE(int(model->item(0)->flags()), 32);
        QCOMPARE(int(model->item(0)->child(0)->flags()), 33);
        // The marker's key travels in the role after Qt::UserRole. Names may repeat, so a
        // selection has to be resolved by this key and not by the text shown.
        QCOMPARE(model->item(0)->child(0)->data(Qt::UserRole + 1).toString(), p.markers->markerByName("Gama")->key());
        QCOMPARE(model->item(2)->foreground().color(), QColor(Qt::gray));
        // Per well: a marker with depths in both is listed twice.
        std::unique_ptr<QStandardItemModel> perWell(p.markers->createMarkerModel({p.w1, p.w2}, {"T"}, nullptr));
        QCOMPARE(perWell->item(0)->rowCount(), 3);
    }

    void batchCreation()
    {
        MarkerTestProject p;
        const QString existing = p.marker("Topo", "T", 1.0);
        MarkerSignalRecorder record(p.markers.get());
        // The size of this list sets the size of the batch: two entries for three names make two
        // markers, and "Y" is not made. An empty entry asks for a new key, which the call writes
        // into its place.
        QStringList keys{"", ""};
        QVERIFY(p.markers->createMarkers({"Topo", "X", "Y"}, p.w1, {1000.0, 1100.0, 1200.0}, Unit("ft"), 8, "Imp",
                                         {}, &keys));
        QCOMPARE(keys.size(), 2);
        QVERIFY(!keys.contains(QString()) && !keys.contains(existing));
        // A batch does not merge by name: "Topo" becomes a second marker beside the existing one
        // and no notice is shown.
        QCOMPARE(p.markers->name(keys.at(0)), QStringLiteral("Topo"));
        QVERIFY(m_notices.shown.isEmpty());
        double value = 0.0;
        QVERIFY(p.markers->wellDepth(keys.at(1), p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        // 1100 ft are 335.28 m from the rotary table, 305.28 m below sea level.
        QVERIFY(qAbs(value - (1100.0 * 0.3048 - 30.0)) < 1e-9);
        const QString w1 = p.w1->id().toString();
        const QString k0 = keys.at(0);
        const QString k1 = keys.at(1);
        // All markers are written before the first depth is announced, and the list signal is sent
        // once at the end rather than per marker. The type is told once too, on its first marker.
        QCOMPARE(record.take(), (QStringList{
            QStringLiteral("mmbObjectUpdated(%1)").arg(k0), "mmbTypeAdded(Imp)", QStringLiteral("mmbObjectUpdated(%1)").arg(k1),
            QStringLiteral("mmbObjectDepthChanged(%1,%2)").arg(k0, w1), QStringLiteral("mmbObjectUpdated(%1)").arg(k0),
            QStringLiteral("mmbObjectCreated(%1)").arg(k0),
            QStringLiteral("mmbObjectDepthChanged(%1,%2)").arg(k1, w1), QStringLiteral("mmbObjectUpdated(%1)").arg(k1),
            QStringLiteral("mmbObjectCreated(%1)").arg(k1), "mmbObjectListUpdated()"}));
        // Removed and made again under the same keys.
        p.markers->removeMarkers(keys);
        QCOMPARE(record.take(), (QStringList{"mmbTypeRemoved(Imp)", QStringLiteral("mmbObjectRemoved(%1)").arg(k0),
                                             QStringLiteral("mmbObjectUpdated(%1)").arg(k0),
                                             QStringLiteral("mmbObjectRemoved(%1)").arg(k1),
                                             QStringLiteral("mmbObjectUpdated(%1)").arg(k1), "mmbObjectListUpdated()"}));
        // The keys are filled now, so they are used again as they stand. Each marker is told as
        // created and directly after that as resurrected, which lets a listener take up what it
        // held under the old key.
        QVERIFY(p.markers->createMarkers({"Topo", "X"}, p.w1, {1.0, 2.0}, Unit("m"), 4, "Imp", {}, &keys));
        QCOMPARE(keys, (QStringList{k0, k1}));
        QVERIFY(record.names.contains(QStringLiteral("mmbObjectResurrected(%1)").arg(k0)));
        QCOMPARE(record.names.indexOf(QStringLiteral("mmbObjectResurrected(%1)").arg(k1)),
                 record.names.indexOf(QStringLiteral("mmbObjectCreated(%1)").arg(k1)) + 1);
        // An empty type is written as it is and files no type.
        QStringList untyped{""};
        QVERIFY(p.markers->createMarkers({"Sem"}, p.w1, {5.0}, Unit("m"), 4, "", {}, &untyped));
        QVERIFY(p.markers->types(untyped.first()).isEmpty());
        QVERIFY(!p.markers->allTypes().contains(QString()));
        // Nothing to make: only the list signal.
        record.take();
        QStringList none;
        // An empty batch is no error: it returns true, and a listener waiting for the end of the
        // operation still gets its signal.
        QVERIFY(p.markers->createMarkers({}, p.w1, {}, Unit("m"), 4, "Imp", {}, &none));
        QCOMPARE(record.take(), QStringList{"mmbObjectListUpdated()"});
        // A datum the well cannot give refuses the whole batch.
        QStringList refused{""};
        QString message;
        // The datum is judged for the batch as a whole before anything is written, so no marker
        // "Z" stays behind without a depth.
        QVERIFY(!p.markers->createMarkers({"Z"}, p.w3, {1.0}, Unit("m"), 8, "Imp", {}, &refused, &message));
        QCOMPARE(message, QStringLiteral("datum do poço incompleto"));
        QVERIFY(!p.markers->markerByName("Z"));
    }

    void removal()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 100.0, 200.0);
        const QString b = p.marker("B", "T", 300.0, 400.0);
        const QString c = p.marker("C", "Only", 500.0);
        MarkerSignalRecorder record(p.markers.get());
        p.markers->removeObject(a);
        QCOMPARE(record.take(), (QStringList{QStringLiteral("mmbObjectRemoved(%1)").arg(a), "mmbObjectListUpdated()"}));
        // Five depth rows less the two of A leave three, and three markers less one leave two.
        QCOMPARE(tstMarkerGroup(p, "MarkerDepth")->lineIds().size(), 3);
        QCOMPARE(tstMarkerGroup(p, "MarkerData")->lineIds().size(), 2);
        double value = 0.0;
        // Rows after the removed ones move up, so B's depth and C's name are read again to prove
        // that the manager still finds the right rows.
        QVERIFY(p.markers->wellDepth(b, p.w2, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 400.0);
        QCOMPARE(p.markers->name(c), QStringLiteral("C"));
        p.markers->removeObject(c);
        // C was the one marker of the type "Only", so the type goes with it and is announced
        // first.
        QCOMPARE(record.take().first(), QStringLiteral("mmbTypeRemoved(Only)"));
        // A kept object answers as for an absent key.
        const PdmSharedMarker kept = p.markers->marker(b);
        p.markers->removeObject(b);
        QVERIFY(!kept->isValid());
        QCOMPARE(kept->name(), QString());
        QVERIFY(!kept->hasType("T"));
        // Removing a key that does not exist is allowed and simply returns.
        p.markers->removeObject("404");
    }

    // A name finds the first of its objects in key order, through removals and a load; a removed
    // object's name finds nothing of it.
    void namesakesByName()
    {
        MarkerTestProject p;
        const QString a = p.marker("Same", "T", 100.0);
        QStringList keys{""};
        // The batch is used because it keeps a repeated name as its own marker; createMarker would
        // have merged the two.
        QVERIFY(p.markers->createMarkers({"Same"}, p.w1, {200.0}, Unit("m"), 4, "U", {}, &keys));
        const QString b = keys.first();
        const QString c = p.marker("Other", "T", 300.0);
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty() && a != b);
        const auto found = [&p](const QString &name) {
            const PdmSharedMarker marker = p.markers->markerByName(name);
            return marker ? marker->key() : QString();
        };
        // Keys are compared as text, in the same way as the catalogue orders them, so qMin gives
        // the one the name has to find first.
        const QString first = qMin(a, b), second = qMax(a, b);
        QCOMPARE(found("Same"), first);
        QCOMPARE(found("Other"), c);
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        QCOMPARE(found("Same"), first);
        p.markers->removeObject(first);
        // The name passes to the next marker that carries it. An index with a single key per name
        // would lose the second marker here.
        QCOMPARE(found("Same"), second);
        QCOMPARE(found("Other"), c);
        p.markers->removeObject(second);
        QCOMPARE(found("Same"), QString());
        QCOMPARE(found("Other"), c);
    }

    // Loading registers every row under its own key, namesakes included, with no notice (F2).
    void loadRegistersEveryRow()
    {
        MarkerTestProject p;
        const QString a = p.marker("Same", "T", 100.0);
        QStringList keys{""};
        QVERIFY(p.markers->createMarkers({"Same"}, p.w1, {200.0}, Unit("m"), 4, "U", {}, &keys));
        // A text that is no valid style is stored all the same. At the next opening the marker
        // loads with its depth and type, and only its style object is null, unlike that of the
        // other marker.
        p.markers->setStyle(keys.first(), "broken");
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        QVERIFY(m_notices.shown.isEmpty());
        QCOMPARE(p.markers->keys(), (QStringList{a, keys.first()}));
        double value = 0.0;
        QVERIFY(p.markers->wellDepth(keys.first(), p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 200.0);
        QCOMPARE(p.markers->types(keys.first()), QStringList{"U"});
        QVERIFY(p.markers->style(a));
        QVERIFY(!p.markers->style(keys.first()));
        // The counter never hands out a stored key again.
        p.dm.idGenerator()->set("marker", 0);
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        QCOMPARE(p.markers->createMarker("New", "T", {}, "", nullptr, true)->key(), QStringLiteral("3"));
    }

    // A stored row whose type cell names a type twice is filed once under it at the opening.
    void storedTypeNamedTwice()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 50.0);
        const PdmSharedCurveGroup data = tstMarkerGroup(p, QStringLiteral("MarkerData"));
        const PdmSharedTextCurve column = pdmCast<PdmTextCurve>(data->curve("markerType"));
        QCOMPARE(column->size(), 1);
        // Written into the column directly, as addType would not add a type twice.
        column->replace(0, QStringLiteral("T:U:T"));
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        QCOMPARE(p.markers->objectsOfType(QStringLiteral("T")).size(), 1);
        QCOMPARE(p.markers->objectsOfType(QStringLiteral("U")).size(), 1);
        QCOMPARE(p.markers->objectsOfType(QStringLiteral("T")).first()->key(), key);
    }

    // Of two stored rows of one marker and well the later one counts; clearing the depth takes
    // both, so that the earlier one does not come back at the next opening.
    void duplicateDepthRows()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 50.0);
        const PdmSharedCurveGroup depths = tstMarkerGroup(p, "MarkerDepth");
        // The row is appended with filler values which the three replace calls then overwrite. It
        // is row 1, after the row 0 that p.marker wrote, and so the later of the two.
        depths->appendRows(1, -999.0, QString());
        pdmCast<PdmTextCurve>(depths->curve("depthMarkerId"))->replace(1, key);
        pdmCast<PdmTextCurve>(depths->curve("depthWellId"))->replace(1, p.w1->id().toString());
        pdmCast<PdmNumericCurve>(depths->curve("depthInWell"))->replace(1, 100.0);
        // The row was added behind the manager's back, so a new manager has to read it.
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        double value = 0.0;
        QVERIFY(p.markers->wellDepth(key, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 100.0);
        QVERIFY(p.markers->setWellDepth(key, p.w1, DBL_MAX, Unit("m"), 4));
        // Both rows must go. If just the one that counts were deleted, the depth of 50.0 would be
        // back once the project is opened again.
        QCOMPARE(depths->lineIds().size(), 0);
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        QVERIFY(!p.markers->wellDepth(key, p.w1, nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
    }

    // Depths set, replaced and cleared in any order leave the depth rows holding exactly the
    // kept depths, with the column's limits those of the kept depths, and read back the same
    // after reopening; with and without an NA value on the depth column, alone or inside one
    // multi-object edition (where the answers are right before it ends).
    void depthRowsFollowEdits_data()
    {
        QTest::addColumn<bool>("columnNa");
        QTest::addColumn<bool>("edition");
        QTest::newRow("plain") << false << false;
        QTest::newRow("na") << true << false;
        QTest::newRow("plain, one edition") << false << true;
        QTest::newRow("na, one edition") << true << true;
    }

    void depthRowsFollowEdits()
    {
        QFETCH(bool, columnNa);
        QFETCH(bool, edition);
        MarkerTestProject p;
        const PdmSharedCurveGroup group = tstMarkerGroup(p, "MarkerDepth");
        const PdmSharedNumericCurve column = pdmCast<PdmNumericCurve>(group->curve("depthInWell"));
        if (columnNa)
            column->setNaValue(true, -999.25);
        const QStringList keys{p.marker("A", "T", 100.0, 200.0), p.marker("B", "T", 300.0),
                               p.marker("C", "T", qQNaN())};
        const QList<PdmSharedWell> wells{p.w1, p.w2, p.w3};
        const Unit metres(QStringLiteral("m"));
        // The same value clears a depth when it is set and is written to the output by a read that
        // finds none, so the check below can use it for both.
        const double none = PdmMarkerManager::noDepth();
        // key index, well index, depth; the expected depths follow in the map.
        const QList<std::tuple<int, int, double>> edits{
            {0, 0, none}, {2, 2, 50.0}, {1, 1, 1000.0}, {0, 0, 10.0}, {1, 0, 300.5}, {0, 1, none},
            {2, 0, 5.0}, {2, 0, 2000.0}, {1, 1, none}, {0, 2, 700.0}, {2, 2, 40.0}};
        QMap<QPair<int, int>, double> expected{{{0, 0}, 100.0}, {{0, 1}, 200.0}, {{1, 0}, 300.0}};
        // Several changes are grouped into one edition. Reads between begin and end must already
        // see the changes, even if the rows are brought up to date later.
        if (edition)
            p.markers->beginObjectsEdition();
        for (const auto &[k, w, d] : edits) {
            QVERIFY(p.markers->setWellDepth(keys.at(k), wells.at(w), d, metres, 4));
            if (d == none)
                expected.remove({k, w});
            else
                expected.insert({k, w}, d);
        }
        // Takes the manager as an argument because it is run on the one that made the edits and on
        // the one opened afterwards. All nine pairs are asked, so a depth that should be gone is
        // looked for as well.
        const auto check = [&](PdmMarkerManager *markers) {
            for (int k = 0; k < keys.size(); ++k) {
                for (int w = 0; w < wells.size(); ++w) {
                    double value = 0.0;
                    const bool has = markers->wellDepth(keys.at(k), wells.at(w), &value, metres, PdmDepthVisualizationMode(4));
                    QCOMPARE(has, expected.contains({k, w}));
                    QCOMPARE(value, expected.value({k, w}, none));
                }
            }
        };
        check(p.markers.get());
        // A failed QCOMPARE returns from the lambda alone, so the test has to ask whether it
        // failed and stop by itself.
        if (QTest::currentTestFailed())
            return;
        if (edition) {
            p.markers->endObjectsEdition();
            check(p.markers.get());
            if (QTest::currentTestFailed())
                return;
        }
        // Rows are counted after the edition has ended. One row per kept depth means that cleared
        // depths leave no empty row and replaced ones no second row.
        QCOMPARE(int(group->lineIds().size()), int(expected.size()));
        QList<double> values = expected.values();
        std::sort(values.begin(), values.end());
        // The limits must follow removals as well as additions, which a column that merely widens
        // its range would miss.
        QCOMPARE(column->min(), values.first());
        QCOMPARE(column->max(), values.last());
        p.markers.reset(new PdmMarkerManager);
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        check(p.markers.get());
    }

    // An object kept past its catalogue answers as for an absent key (F14).
    void objectOutlivesManager()
    {
        // Declared outside the inner block, at whose end the project and its manager are destroyed
        // while this pointer still holds the marker object.
        PdmSharedMarker kept;
        {
            MarkerTestProject p;
            kept = p.markers->marker(p.marker("A", "T", 1.0));
            QCOMPARE(kept->name(), QStringLiteral("A"));
        }
        QVERIFY(!kept->isValid());
        QCOMPARE(kept->name(), QString());
        // Setters return false and getters give empty answers, so a view that still holds the
        // object needs no check of its own before each call.
        QVERIFY(!kept->setStyle("x"));
        QVERIFY(!kept->depth(QString("1"), nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
        QVERIFY(kept->depths(Unit("m"), PdmDepthVisualizationMode(4)).isEmpty());
    }

    void builtInTypeInAnyLanguage_data()
    {
        // The built-in type's name in the session that stored the table and in the one that reads
        // it (a null key: a version that stored the name it ran under).
        QTest::addColumn<QString>("storedUnder");
        QTest::addColumn<bool>("storedByKey");
        QTest::addColumn<QString>("readUnder");
        QTest::newRow("Portuguese, read in English") << "Topos de formação" << true << "Formation tops";
        QTest::newRow("English, read in Portuguese") << "Formation tops" << true << "Topos de formação";
        QTest::newRow("Portuguese, read in Portuguese") << "Topos de formação" << true << "Topos de formação";
        QTest::newRow("earlier English table, read in Portuguese") << "Formation tops" << false << "Topos de formação";
        QTest::newRow("earlier English table, read in English") << "Formation tops" << false << "Formation tops";
        QTest::newRow("earlier Portuguese table, read in English") << "Topos de formação" << false << "Formation tops";
    }

    // A top of a built-in type read in another language: one type, under this session's name,
    // holding the top; a type of the user's own is read as it was written.
    void builtInTypeInAnyLanguage()
    {
        QFETCH(QString, storedUnder);
        QFETCH(bool, storedByKey);
        QFETCH(QString, readUnder);
        const QString key = QStringLiteral("Topos de formação");
        const QStringList aliases{key, QStringLiteral("Formation tops")};
        MarkerTestProject p;
        // With a key and the list of names the type is known across languages; with the name alone
        // the table holds plain text, as earlier tables did.
        if (storedByKey)
            p.markers->declareType(storedUnder, key, aliases);
        else
            p.markers->declareType(storedUnder);
        const QString top = p.marker("Topo Macabu", storedUnder, 1000.0);
        const QString own = p.marker("Topo Sequência", "Sequência", 1100.0);
        // Adding the built-in type and taking it away again rewrites the row of the user's marker,
        // which must end up with "Sequência" alone and nothing left of the other type.
        QVERIFY(p.markers->addType(own, storedUnder));
        QVERIFY(p.markers->removeType(own, storedUnder));

        // The same project read by another session.
        p.markers.reset(new PdmMarkerManager);
        QVERIFY2(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message), qPrintable(p.message));
        // Declared after the project has been read. The types already loaded have to be matched
        // through the aliases at this point and put under the name of this session.
        p.markers->declareType(readUnder, key, aliases);
        QStringList both{"Sequência", readUnder};
        // allTypes gives its names sorted, and the name under test differs from row to row, so the
        // expected list is sorted as well.
        both.sort();
        QCOMPARE(p.markers->allTypes(), both);
        QCOMPARE(p.markers->types(top), QStringList{readUnder});
        QVERIFY(p.markers->hasType(top, readUnder));
        QCOMPARE(p.markers->objectsOfType(readUnder).size(), 1);
        QCOMPARE(p.markers->objectsOfType(readUnder).first()->key(), top);
        QCOMPARE(p.markers->types(own), QStringList{"Sequência"});
        // Written again by this session, the type is stored by its key and still reads as one.
        QVERIFY(p.markers->addType(own, readUnder));
        QCOMPARE(p.markers->objectsOfType(readUnder).size(), 2);
        QCOMPARE(p.markers->allTypes(), both);
        const QString made = p.marker("Topo Outro", readUnder, 1200.0);
        QCOMPARE(p.markers->types(made), QStringList{readUnder});
    }

private:
    // The sink installed in initTestCase writes here, so this member is used by all tests; init()
    // empties it, and nothing else in the class is carried from one test to the next.
    MarkerNoticeRecorder m_notices;
};

// Supplies main() with the Qt application object and runs the slots. The moc output has to be
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstPdmMarkerCatalogue)
#include "tst_pdmMarkerCatalogue.moc"
