// The project's GIS data list stored in the project group "geoData": a new group, the upgrade of
// an older layout (run twice), editing with unique names, ids, tags and signals, getter defaults,
// default styles and the undo commands.
#include "geoData.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmWell.h"
#include "pdmuGeoDataCommands.h"
#include "sgDefs.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

// The registry as the list sees it: tag -> path, and what was removed.
class FakeRegistry : public PdmFileRegistry
{
public:
    QMap<QString, QString> paths;
    // Tags in the order their removal was asked for, with ":now" appended when the file itself was
    // to be deleted at once.
    QStringList removed;
    int next = 1;
    QString filePath(const QString &tag) const override { return paths.value(tag); }
    // Each call hands out a new tag, "ft1", "ft2" and so on, even for a path already registered.
    // The remaining arguments are ignored.
    QString registerFile(const QString &path, const QString &, QString *, bool) override
    {
        const QString tag = QStringLiteral("ft%1").arg(next++);
        paths.insert(tag, path);
        return tag;
    }
    // The request is logged before the lookup, so a test can check removals of tags it never
    // registered. The result tells whether the tag had a path.
    bool removeFile(const QString &tag, bool deleteFile) override
    {
        removed << tag + (deleteFile ? QStringLiteral(":now") : QString());
        return paths.remove(tag) > 0;
    }
};

// A one-polygon shape file in SIRGAS 2000 written by OGR; its path, empty if OGR failed.
QString writePolygonShape(const QString &folder)
{
    // Drivers have to be registered before one can be looked up by name; calling this again in the
    // same process does no harm.
    GDALAllRegister();
    const QString path = folder + QStringLiteral("/area.shp");
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    // A vector dataset has no raster size, bands or pixel type, hence the zeros and GDT_Unknown.
    GDALDataset *dataset = driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference sirgas = spatialReferenceFromEpsg(4674);
    OGRLayer *layer = dataset->CreateLayer("area", &sirgas, wkbPolygon, nullptr);
    OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
    OGRGeometry *geometry = nullptr;
    // The points are longitude then latitude, and the last one repeats the first because a polygon
    // ring must be closed. The geometry is allocated here.
    OGRGeometryFactory::createFromWkt("POLYGON ((-45 -23,-44 -23,-44 -22,-45 -23))", nullptr, &geometry);
    // The "Directly" variant hands the geometry over to the feature, so it must not be freed
    // separately; destroying the feature frees it.
    feature->SetGeometryDirectly(geometry);
    const bool written = layer->CreateFeature(feature) == OGRERR_NONE;
    OGRFeature::DestroyFeature(feature);
    // Closing writes out what is still buffered. The file can be relied on by readers only after
    // this, so the path is returned last.
    GDALClose(dataset);
    return written ? path : QString();
}

// Every curve of the group with its values, in name order.
QString dumpGroup(const PdmSharedCurveGroup &group)
{
    QString text;
    for (const QString &name : group->curveNames()) {
        const PdmSharedCurve curve = group->curve(name);
        text += name + QLatin1Char(':');
        if (auto *t = qobject_cast<PdmTextCurve *>(curve.data())) {
            // The values are loaded before size() and value() are used. Each value goes in its own
            // brackets, so an empty text shows as "[]" and {"a", "b"} cannot look like {"ab"}.
            t->loadData(nullptr);
            for (int i = 0; i < t->size(); ++i)
                text += QLatin1Char('[') + t->value(i) + QLatin1Char(']');
        } else if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data())) {
            n->loadData(nullptr);
            for (int i = 0; i < n->size(); ++i)
                text += QStringLiteral("[%1]").arg(n->value(i));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

PdmSharedAttribute textAttribute(PdmDataManager &dm, const QString &name, const QString &value)
{
    return dm.createShared(new PdmAttribute(name, value, Unit()));
}

// The members depend on their order. The manager comes first because the project and the list are
// made from it, and since destruction runs backwards it also goes last, with the registry
// outliving the list that uses it.
struct Fixture
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    FakeRegistry registry;
    GeoData geo{&dm};
    Fixture()
    {
        // The project gets an empty attribute group here; the upgrade test fills it with the old
        // attributes.
        project->setAttributeGroup(PdmAttributeGroupHandle(dm.createShared(new PdmAttributeGroup())));
    }
    // Looks the group up by name in the project at each call, so a test sees what is stored there
    // and not what the list remembers. The cast is needed because the query takes a non-const
    // manager.
    PdmSharedCurveGroup group() const
    {
        QString error;
        return PdmQuery::findProjectCurveGroup(project, const_cast<PdmDataManager *>(&dm), "geoData", &error);
    }
};

} // namespace

class TstGeoData : public QObject
{
    Q_OBJECT

private slots:
    void newGroup();
    void upgradeOldLayout();
    void upgradeKeepsProjectionWithoutOldAttribute();
    void uniqueNamesAndTags();
    void getterDefaults_data();
    void getterDefaults();
    void defaultStyles();
    void removeEmitsWhileRowExists();
    void renameAndRestyleSignals();
    void idsSurviveUndo();
    void storedRowsReadBack();
};

void TstGeoData::newGroup()
{
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    const PdmSharedCurveGroup group = f.group();
    QVERIFY(group);
    const QStringList names = group->curveNames();
    // Compared as sets: all ten columns must be there and no others, whatever order the group
    // returns them in.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()),
             (QSet<QString>{"Type", "Name", "Tag", "ID", "OtherTags", "WKTProjection", "DrawingStyle", "GeomType",
                            "Unit", "Description"}));
    QVERIFY(qobject_cast<PdmSequentialIndex *>(group->index().data()));
    QCOMPARE(f.geo.size(), 0);
    // A row outside the list gives a null reference, and in an empty list row 0 is already
    // outside.
    QVERIFY(!f.geo.getGroupRefAt(0));
    // Opening again finds the same group.
    GeoData again(&f.dm);
    QVERIFY(again.initGeoData(f.project, &f.dm, &f.registry, QString()));
    // Still one group, so the second opening did not add another "geoData" beside the first.
    QCOMPARE(f.project->curveGroups().size(), 1);
}

// Builds a group in the older layout by hand, opens it, and checks that each old value arrived in
// its new place and that the old column and attributes are gone. A second opening must then leave
// everything as it is.
void TstGeoData::upgradeOldLayout()
{
    QTemporaryDir dir;
    Fixture f;
    const QString shape = writePolygonShape(dir.path());
    QVERIFY(!shape.isEmpty());
    // Tag "ft1" leads to a shape file that really exists, so its system and geometry type can be
    // read from it. The path of "ft2" is registered but no such file is written.
    f.registry.paths.insert(QStringLiteral("ft1"), shape);
    f.registry.paths.insert(QStringLiteral("ft2"), dir.filePath(QStringLiteral("mapa.tif")));
    // The older layout: no ids, projection definitions, no geometry types, no side columns.
    const PdmSharedCurveGroup old = f.dm.createShared(new PdmCurveGroup(QStringLiteral("geoData")));
    auto *index = new PdmSequentialIndex(QStringLiteral("Index"), PdmId());
    const PdmSharedIndex sharedIndex = f.dm.createShared<PdmIndex>(index);
    index->loadData(nullptr);
    old->setIndex(sharedIndex, old);
    // Each column is shared through the manager, loaded and filled before it joins the group. The
    // raw pointer is kept because setData is called on the text curve type.
    auto addText = [&](const char *name, const QVector<QString> &values) {
        auto *text = new PdmTextCurve(QLatin1String(name), &f.dm);
        const PdmSharedCurve curve = f.dm.createShared<PdmCurve>(text);
        text->loadData(nullptr);
        text->setData(values);
        old->addCurve(curve, old);
    };
    // The index gets its two points before the columns, which hold two values each.
    index->setNumPoints(2);
    addText("Type", {"1", "2"});
    addText("Name", {"Area", "Mapa"});
    addText("Tag", {"ft1", "ft2"});
    // The first text stands for "as in the shape file" and must end as EPSG 4674, the system the
    // file was written in. The second must become UTM zone 23 south.
    addText("Projection", {"SHAPE_PROJECTION", "0;4618;SAD69;Proj_UTM;23|0"});
    f.project->addCurveGroup(PdmCurveGroupHandle(old));
    const PdmSharedAttributeGroup attributes = f.project->attributeGroup().data();
    // Old settings at project level: the first must become the project's projection, EPSG 31983,
    // and the next its default hemisphere.
    attributes->addAttribute(textAttribute(f.dm, "DEF_PROJECTION", "1;31983;x;y"));
    attributes->addAttribute(textAttribute(f.dm, "ZORNA_PRJ_DEF_HEMISPHERE", "true"));
    const PdmSharedWell well = f.dm.createShared(new PdmWell(QStringLiteral("P-1")));
    const PdmSharedAttributeGroup wellAttributes = f.dm.createShared(new PdmAttributeGroup(QStringLiteral("Geral")));
    // A well carries its own old projection attribute, in a group of its own. It must move to the
    // well's projection, EPSG 4674, without mixing with the project's 31983.
    wellAttributes->addAttribute(textAttribute(f.dm, "ZORNA_WELL_PROJECTION", "1;4674;x;y"));
    well->addAttributeGroup(PdmAttributeGroupHandle(wellAttributes));
    f.project->addWell(PdmWellHandle(well));

    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    QCOMPARE(f.geo.size(), 2);
    // The old rows had no ids; they get 1 and 2 in row order.
    QCOMPARE(f.geo.getIdAt(0), 1);
    QCOMPARE(f.geo.getIdAt(1), 2);
    QVERIFY(spatialReferencesSame(f.geo.getProjectionAt(0), spatialReferenceFromEpsg(4674)));
    const OGRSpatialReference utm = f.geo.getProjectionAt(1);
    // Starts at -1, a value GetUTMZone does not write, so the 0 expected below really means
    // "south" and not "left untouched".
    int north = -1;
    QCOMPARE(utm.GetUTMZone(&north), 23);
    QCOMPARE(north, 0);
    // 3 is the type of a polygon, as found in the shape file. The row of mapa.tif, whose file does
    // not exist, has 0.
    QCOMPARE(f.geo.getGeomTypeAt(0), 3);
    QCOMPARE(f.geo.getGeomTypeAt(1), 0);
    // Once converted, the old sources must disappear: the column from the group and the attributes
    // from both the project and the well.
    QVERIFY(!f.group()->curve(QStringLiteral("Projection")));
    QVERIFY(!attributes->attribute(QStringLiteral("DEF_PROJECTION")));
    QVERIFY(!attributes->attribute(QStringLiteral("ZORNA_PRJ_DEF_HEMISPHERE")));
    QVERIFY(!wellAttributes->attribute(QStringLiteral("ZORNA_WELL_PROJECTION")));
    QVERIFY(spatialReferencesSame(spatialReferenceFromWkt(f.project->projection()), spatialReferenceFromEpsg(31983)));
    QVERIFY(f.project->defaultHemisphere());
    QVERIFY(spatialReferencesSame(spatialReferenceFromWkt(well->projection()), spatialReferenceFromEpsg(4674)));
    QCOMPARE(f.geo.getGroupRefAt(1)->row(), 1);

    // Opened a second time: nothing changes.
    const QString first = dumpGroup(f.group());
    const QString projection = f.project->projection();
    GeoData again(&f.dm);
    QVERIFY(again.initGeoData(f.project, &f.dm, &f.registry, QString()));
    // The dump covers every column with all its values, so a new id, a changed projection text or
    // an extra row on the second opening would show here.
    QCOMPARE(dumpGroup(f.group()), first);
    QCOMPARE(f.project->projection(), projection);
    QCOMPARE(again.getIdAt(1), 2);
}

// A group that still has the old column but a project whose projection is already set (and no
// old attribute) keeps that projection and hemisphere.
void TstGeoData::upgradeKeepsProjectionWithoutOldAttribute()
{
    Fixture f;
    // Set before the list is opened, since the test is about the upgrade leaving an existing value
    // alone. The system is 31984, so it cannot be confused with the 31983 of the test above.
    f.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(31984)));
    f.project->setDefaultHemisphere(true);
    const PdmSharedCurveGroup old = f.dm.createShared(new PdmCurveGroup(QStringLiteral("geoData")));
    const PdmSharedIndex index = f.dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    index->loadData(nullptr);
    old->setIndex(index, old);
    // The old column is left without values: its presence alone marks the group as old, and there
    // are no rows to convert.
    auto *text = new PdmTextCurve(QStringLiteral("Projection"), &f.dm);
    const PdmSharedCurve curve = f.dm.createShared<PdmCurve>(text);
    text->loadData(nullptr);
    old->addCurve(curve, old);
    f.project->addCurveGroup(PdmCurveGroupHandle(old));
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    QVERIFY(!f.group()->curve(QStringLiteral("Projection")));
    QVERIFY(spatialReferencesSame(spatialReferenceFromWkt(f.project->projection()), spatialReferenceFromEpsg(31984)));
    QVERIFY(f.project->defaultHemisphere());
}

void TstGeoData::uniqueNamesAndTags()
{
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    QSignalSpy added(&f.geo, &GeoData::geoDataAdded);
    // The arguments are data type, name, projection WKT, tag, other tags, drawing style, geometry
    // type, unit and description. The three calls ask for the same name on purpose.
    const PdmSharedGroupIndexRef a = f.geo.addGeoData(0, "Costa", QString(), "ft1", {}, QString(), 2, "m", "d");
    const PdmSharedGroupIndexRef b = f.geo.addGeoData(0, "Costa", QString(), "ft2", {"ft3", "ft4"}, QString(), 2,
                                                      QString(), QString());
    const PdmSharedGroupIndexRef c = f.geo.addGeoData(1, "Costa", QString(), "ft5", {}, QString(), 4, QString(),
                                                      QString());
    QCOMPARE(added.count(), 3);
    // The first keeps its name and the later ones get "_2" and "_3". The third is of another data
    // type, so names are unique over the whole list and not per type.
    QCOMPARE(f.geo.allNames(), (QStringList{"Costa", "Costa_2", "Costa_3"}));
    QCOMPARE(c->row(), 2);
    QCOMPARE(f.geo.getOtherTagsAt(0), QStringList());
    QCOMPARE(f.geo.getOtherTagsAt(1), (QStringList{"ft3", "ft4"}));
    auto *other = qobject_cast<PdmTextCurve *>(f.group()->curve(QStringLiteral("OtherTags")).data());
    // The extra tags share one text, joined by semicolons, which means a tag itself cannot contain
    // one.
    QCOMPARE(other->value(1), QStringLiteral("ft3;ft4"));
    // Written straight into the column to get a text with an empty piece. Reading "a;;b" skips
    // that piece and gives two tags, not three.
    other->replace(1, QStringLiteral("a;;b"));
    QCOMPARE(f.geo.getOtherTagsAt(1), (QStringList{"a", "b"}));
    QCOMPARE(f.geo.getPosInGeoDataGroupByTag(QStringLiteral("ft5")), 2);
    // An unknown tag gives -1, so callers have to check before using the result as a row.
    QCOMPARE(f.geo.getPosInGeoDataGroupByTag(QStringLiteral("nope")), -1);
    QCOMPARE(f.geo.getPosInGeoDataGroupByID(f.geo.getIdAt(1)), 1);
    QCOMPARE(f.geo.getUnitAt(0), QStringLiteral("m"));
    QCOMPARE(f.geo.getDataTypeAt(2), 1);
    QCOMPARE(f.geo.getGeomTypeAt(2), 4);
    QVERIFY(a && b);
}

void TstGeoData::getterDefaults_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("geom");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("geomType");
    QTest::newRow("shape polygon") << "1" << "POLYGON" << 0 << 3;
    QTest::newRow("map") << "2" << "MAP" << 1 << 4;
    // Stored "1" reads as 0 and "2" as 1, and any other type text falls back to 0. An empty
    // geometry text means 0, whereas an unknown one such as "CURVE" below reads as polygon, 3.
    QTest::newRow("other type") << "x" << "" << 0 << 0;
    QTest::newRow("other geometry") << "2" << "CURVE" << 1 << 3;
    QTest::newRow("point") << "" << "POINT" << 0 << 1;
}

void TstGeoData::getterDefaults()
{
    QFETCH(QString, type);
    QFETCH(QString, geom);
    QFETCH(int, dataType);
    QFETCH(int, geomType);
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    f.geo.addGeoData(0, "A", QString(), "ft1", {}, QString(), 1, QString(), QString());
    // The texts go into the columns directly, because addGeoData takes numbers and could not
    // produce values such as "x" or "CURVE".
    qobject_cast<PdmTextCurve *>(f.group()->curve(QStringLiteral("Type")).data())->replace(0, type);
    qobject_cast<PdmTextCurve *>(f.group()->curve(QStringLiteral("GeomType")).data())->replace(0, geom);
    QCOMPARE(f.geo.getDataTypeAt(0), dataType);
    QCOMPARE(f.geo.getGeomTypeAt(0), geomType);
    // An invalid row gives the defaults.
    QCOMPARE(f.geo.getDataTypeAt(5), 0);
    // A row that does not exist gives 3, unlike an existing row with an empty geometry text, which
    // gives 0.
    QCOMPARE(f.geo.getGeomTypeAt(5), 3);
    QCOMPARE(f.geo.getIdAt(5), -1);
    QVERIFY(f.geo.getNameAt(-1).isEmpty());
    QVERIFY(f.geo.getOtherTagsAt(5).isEmpty());
    QVERIFY(f.geo.getProjectionAt(5).IsEmpty());
}

void TstGeoData::defaultStyles()
{
    Fixture f;
    // The default style of a map is its file's path, so the registry must know "ft9" before the
    // style is read.
    f.registry.paths.insert(QStringLiteral("ft9"), QStringLiteral("/dados/mapa.tif"));
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    // One data set for each geometry type from 1 to 4, then one with type 0, all with an empty
    // style so that the default is produced. The last has its own style.
    f.geo.addGeoData(0, "P", QString(), "ft1", {}, QString(), 1, QString(), QString());
    f.geo.addGeoData(0, "L", QString(), "ft2", {}, QString(), 2, QString(), QString());
    f.geo.addGeoData(0, "A", QString(), "ft3", {}, QString(), 3, QString(), QString());
    f.geo.addGeoData(1, "M", QString(), "ft9", {}, QString(), 4, QString(), QString());
    f.geo.addGeoData(0, "N", QString(), "ft4", {}, QString(), 0, QString(), QString());
    f.geo.addGeoData(0, "S", QString(), "ft5", {}, QStringLiteral("return x"), 3, QString(), QString());
    const QString point = f.geo.getDrawingStyleAt(0);
    QVERIFY2(point.contains(QStringLiteral("SgMarkStyle:new(%1,").arg(MS_CIRCLE)),
             qPrintable(point));
    const QString polygon = f.geo.getDrawingStyleAt(2);
    QVERIFY2(polygon.contains(QLatin1String("75")), qPrintable(polygon));
    QVERIFY(polygon != f.geo.getDrawingStyleAt(1));
    QCOMPARE(f.geo.getDrawingStyleAt(3), QStringLiteral("/dados/mapa.tif"));
    // Geometry type 0 has no default style, so the text stays empty.
    QVERIFY(f.geo.getDrawingStyleAt(4).isEmpty());
    // A style that is given wins over the default, although this data set is a polygon like the
    // one in row 2.
    QCOMPARE(f.geo.getDrawingStyleAt(5), QStringLiteral("return x"));
}

void TstGeoData::removeEmitsWhileRowExists()
{
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    f.geo.addGeoData(0, "A", QString(), "ft1", {"ft2", "ft3"}, QString(), 3, QString(), QString());
    const PdmSharedGroupIndexRef b = f.geo.addGeoData(0, "B", QString(), "ft4", {}, QString(), 3, QString(), QString());
    // Stays -1 if the signal is not emitted, so the comparison with 2 also proves that the slot
    // ran.
    int rowsWhenSignalled = -1;
    QString nameWhenSignalled;
    // The slot runs inside removeGeoData. It reads the name through the reference, which works
    // only while the row is still stored; a list that removed first and signalled later would give
    // "B" or nothing.
    connect(&f.geo, &GeoData::geoDataRemoved, this, [&](const PdmSharedGroupIndexRef &ref) {
        rowsWhenSignalled = f.geo.size();
        nameWhenSignalled = f.geo.getNameAt(ref->row());
    });
    f.geo.removeGeoData(f.geo.getGroupRefAt(0));
    QCOMPARE(rowsWhenSignalled, 2);
    QCOMPARE(nameWhenSignalled, QStringLiteral("A"));
    // The main tag goes first, then the others in their stored order. None ends in ":now", so the
    // files were not to be deleted at once.
    QCOMPARE(f.registry.removed, (QStringList{"ft1", "ft2", "ft3"}));
    QCOMPARE(f.geo.size(), 1);
    // The reference handed out for "B" follows its data set from row 1 to row 0, and the list
    // returns that same object for the row.
    QCOMPARE(b->row(), 0);
    QCOMPARE(f.geo.getGroupRefAt(0), b);
    QCOMPARE(f.geo.getNameAt(0), QStringLiteral("B"));
    // A reference that is not in the list changes nothing.
    f.geo.removeGeoData(PdmSharedGroupIndexRef());
    QCOMPARE(f.geo.size(), 1);
}

void TstGeoData::renameAndRestyleSignals()
{
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    f.geo.addGeoData(0, "A", QString(), "ft1", {}, QString(), 3, QString(), QString());
    // One list for all four signals, so their order relative to each other is checked as well,
    // which separate spies would not show.
    QStringList order;
    // The signal has two overloads, with row and name or with the tag alone, and qOverload picks
    // which one is meant.
    connect(&f.geo, qOverload<int, const QString &>(&GeoData::geoNameChanged), this,
            [&](int row, const QString &name) { order << QStringLiteral("row %1 %2").arg(row).arg(name); });
    connect(&f.geo, qOverload<const QString &>(&GeoData::geoNameChanged), this,
            [&](const QString &tag) { order << QStringLiteral("tag ") + tag; });
    connect(&f.geo, qOverload<const QString &, const QString &>(&GeoData::geoStyleChanged), this,
            [&](const QString &tag, const QString &style) { order << tag + QLatin1Char(' ') + style; });
    connect(&f.geo, qOverload<const QString &>(&GeoData::geoStyleChanged), this,
            [&](const QString &tag) { order << QStringLiteral("style ") + tag; });
    QSignalSpy projection(&f.geo, &GeoData::geoProjectionChanged);
    // Setting the name it already has is not a change and emits nothing. The same goes for the
    // second "s1" below.
    f.geo.setNameAt(0, QStringLiteral("A"));
    QVERIFY(order.isEmpty());
    f.geo.setNameAt(0, QStringLiteral("B"));
    f.geo.setDrawingStyleAt(0, QStringLiteral("s1"));
    f.geo.setDrawingStyleAt(0, QStringLiteral("s1"));
    QCOMPARE(order, (QStringList{"row 0 B", "tag ft1", "ft1 s1", "style ft1"}));
    f.geo.setWktProjectionAt(0, spatialReferenceFromEpsg(4674));
    QCOMPARE(projection.count(), 1);
    QCOMPARE(projection.at(0).at(0).toString(), QStringLiteral("ft1"));
    QVERIFY(spatialReferencesSame(f.geo.getProjectionAt(0), spatialReferenceFromEpsg(4674)));
    // Invalid rows: nothing.
    f.geo.setNameAt(3, QStringLiteral("X"));
    // Still the four entries from before: the rename of row 3, which does not exist, was not
    // signalled.
    QCOMPARE(order.size(), 4);
}

// Redoing an add gives the data set the id of its first add.
void TstGeoData::idsSurviveUndo()
{
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    f.registry.paths.insert(QStringLiteral("ft1"), QStringLiteral("/dados/a.shp"));
    // Takes id 1, so the data set added next gets 2 and a wrong restart of the numbering would be
    // noticed.
    f.geo.addGeoData(0, "Primeiro", QString(), QString(), {}, QString(), 3, QString(), QString());
    // Constructing the command already adds the data set, which is why row 1 can be read before
    // any redo.
    PdmUndoAddGeoDataCommand add(0, QStringLiteral("Costa"), QString(), QStringLiteral("ft1"), {}, QString(), 2,
                                 QString(), QString(), &f.geo, &f.registry);
    const int row = f.geo.getPosInGeoDataGroupByTag(f.geo.getTagAt(1));
    QCOMPARE(row, 1);
    const int id = f.geo.getIdAt(1);
    QCOMPARE(id, 2);
    add.redo(); // the push: the change is already made
    QCOMPARE(f.geo.size(), 2);
    add.undo();
    QCOMPARE(f.geo.size(), 1);
    // This redo really adds again, unlike the first one, and must restore id 2 rather than draw a
    // new number.
    add.redo();
    QCOMPARE(f.geo.size(), 2);
    QCOMPARE(f.geo.getIdAt(1), id);
    QCOMPARE(f.geo.getNameAt(1), QStringLiteral("Costa"));
    // A new add never reuses it.
    f.geo.addGeoData(0, "Outro", QString(), QString(), {}, QString(), 3, QString(), QString());
    // 3 and not 2 or 4: the undo did not free the id and the redo did not use up another one.
    QCOMPARE(f.geo.getIdAt(2), 3);
}

// A list opened again over the same project reads the rows the first one wrote.
void TstGeoData::storedRowsReadBack()
{
    Fixture f;
    QVERIFY(f.geo.initGeoData(f.project, &f.dm, &f.registry, QString()));
    const QString wkt = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    f.geo.addGeoData(1, "Mapa", wkt, "ft7", {"ft8"}, "estilo", 4, "m", QString::fromUtf8("Descrição"));
    // Opened while the first list still exists, over the same project, so what it returns can only
    // come from the stored columns.
    GeoData reopened(&f.dm);
    QVERIFY(reopened.initGeoData(f.project, &f.dm, &f.registry, QString()));
    QCOMPARE(reopened.size(), 1);
    QCOMPARE(reopened.getNameAt(0), QStringLiteral("Mapa"));
    // The text must come back exactly, not merely describe the same system.
    QCOMPARE(reopened.getWktProjectionAt(0), wkt);
    QCOMPARE(reopened.getTagAt(0), QStringLiteral("ft7"));
    QCOMPARE(reopened.getOtherTagsAt(0), QStringList{"ft8"});
    QCOMPARE(reopened.getDrawingStyleAt(0), QStringLiteral("estilo"));
    QCOMPARE(reopened.getDescriptionAt(0), QString::fromUtf8("Descrição"));
    QCOMPARE(reopened.getIdAt(0), f.geo.getIdAt(0));
    QCOMPARE(reopened.getGroupRefAt(0)->row(), 0);
}

QTEST_GUILESS_MAIN(TstGeoData)
#include "tst_geoData.moc"
