/*
 * Keeps a project's list of shapes and maps as rows of a curve group: a row is one entry, a curve
 * holds one property, and m_refs has one reference per row in the same order. initGeoData binds
 * the list to a project, creating the group or upgrading an older layout, and runs again for
 * another project. The text getters and setters reach the curves by column name; the setters also
 * emit signals and, for a projection, reload cached data. addGeoData and removeGeoData change rows
 * and m_refs together, and a row's tag links it to its files and caches.
 */
#include "geoData.h"

#include "callStack.h"
#include "geoDataFiles.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmWell.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgMarkStyle.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "uniqueNameGenerator.h"

#include <QSet>

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>

namespace {

const char *const geoDataGroupName = "geoData";
// The stored columns, in the order a new group gets them; "ID" is the only numeric one.
const QStringList &geoDataColumns()
{
    // The accessors look the curves up by these exact names, so renaming one here without them
    // would make its getter return empty text.
    static const QStringList columns = {"Type",          "Name",         "Tag",      "ID",   "OtherTags",
                                        "WKTProjection", "DrawingStyle", "GeomType", "Unit", "Description"};
    return columns;
}
// Marks a row without an id: it is the missing value of the "ID" curve and what appendRows puts
// there until the id is written.
const double geoDataMissingNumber = -999999.0;

// Stored text is one higher than the type in code: 0 is kept as "1" and 1 as "2". Another type is
// stored as empty text and is read back as 0.
QString geoDataTypeText(int type)
{
    return type == 0 ? QStringLiteral("1") : type == 1 ? QStringLiteral("2") : QString();
}

int geoDataTypeOfText(const QString &text)
{
    return text == QLatin1String("2") ? 1 : 0;
}

// Inverse of geoDataGeomOfText for 0 to 4. Other numbers become "POLYGON", so 7 is stored as
// "POLYGON" and comes back as 3.
QString geoDataGeomText(int type)
{
    switch (type) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("POINT");
    case 2:
        return QStringLiteral("LINE");
    case 4:
        return QStringLiteral("MAP");
    default:
        return QStringLiteral("POLYGON");
    }
}

// Empty text means no known geometry and gives 0, while a text that is not recognised counts as a
// polygon, 3.
int geoDataGeomOfText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    if (text == QLatin1String("POINT"))
        return 1;
    if (text == QLatin1String("LINE"))
        return 2;
    if (text == QLatin1String("MAP"))
        return 4;
    return 3;
}

// One null result covers a missing group, a missing curve, a curve that is not a text curve and a
// failed load, so callers test just the pointer. A curve that is returned has its data loaded.
PdmTextCurve *geoDataTextCurve(const PdmSharedCurveGroup &group, const char *name)
{
    if (!group)
        return nullptr;
    auto *curve = qobject_cast<PdmTextCurve *>(group->curve(QLatin1String(name)).data());
    return curve && curve->loadData(nullptr) ? curve : nullptr;
}

// Counted from the index, not from a column, so the number is right even while an older group
// still lacks some columns.
int geoDataRowCount(const PdmSharedCurveGroup &group)
{
    return group && group->index() ? group->index()->numValues() : 0;
}

// A new text curve holding the given texts, added to the group.
void geoDataAddTextCurve(const PdmSharedCurveGroup &group, PdmDataManager *dataManager, const QString &name,
                         const QVector<QString> &texts)
{
    auto *text = new PdmTextCurve(name, dataManager);
    // Empty text is the missing value of the text columns; the getters rely on that to tell an
    // unset style or geometry type.
    text->setNaValue(true, QString());
    const PdmSharedCurve curve = dataManager->createShared<PdmCurve>(text);
    text->loadData(nullptr);
    text->setData(texts);
    group->addCurve(curve, group);
}

// A text curve of that name with one empty text per row, unless the group has one.
void geoDataCompleteTextCurve(const PdmSharedCurveGroup &group, PdmDataManager *dataManager, const QString &name)
{
    if (!group->curve(name))
        geoDataAddTextCurve(group, dataManager, name, QVector<QString>(geoDataRowCount(group)));
}

// The group of a new project: a sequential index and the ten columns, no rows.
PdmSharedCurveGroup geoDataCreateGroup(PdmDataManager *dataManager)
{
    const PdmSharedCurveGroup group = dataManager->createShared(new PdmCurveGroup(QLatin1String(geoDataGroupName)));
    const PdmSharedIndex index =
        dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("Index"), PdmId()));
    index->loadData(nullptr);
    group->setIndex(index, group);
    for (const QString &column : geoDataColumns()) {
        // "ID" gets a numeric curve with its own missing value; getIdAt casts to that class and
        // would find no ids in a text curve.
        if (column == QLatin1String("ID")) {
            auto *numeric = new PdmNumericCurve(column, dataManager);
            numeric->setNaValue(true, geoDataMissingNumber);
            const PdmSharedCurve curve = dataManager->createShared<PdmCurve>(numeric);
            numeric->loadData(nullptr);
            group->addCurve(curve, group);
        } else {
            geoDataAddTextCurve(group, dataManager, column, {});
        }
    }
    return group;
}

// The text of an attribute of the group, removed from it; null when absent.
QString geoDataTakeAttribute(const PdmSharedAttributeGroup &group, const QString &name, PdmDataManager *dataManager,
                             bool *present)
{
    *present = false;
    // A null group is treated like a group without the attribute.
    const PdmSharedAttribute attribute = group ? group->attribute(name) : PdmSharedAttribute();
    if (!attribute)
        return QString();
    *present = true;
    // An attribute holding an empty text also returns an empty string, so callers have to go by
    // *present and not by the text.
    const QString text = attribute->value().toString();
    group->removeAttributeObject(attribute, dataManager);
    return text;
}

} // namespace

GeoData::GeoData(PdmDataManager *dataManager, QObject *parent)
    : PdmGeoDataList(parent), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("GeoData::GeoData");
    geoDataRegisterDrivers();
}

GeoData::~GeoData()
{
    CALL_STACK_SCOPE("GeoData::~GeoData");
    // Sent before the caches are dropped, so directly connected slots still find the list and its
    // cached data intact.
    emit geoDataListClosing();
    // keys() returns a separate list, so the loop does not depend on m_shapeCache staying
    // unchanged while dropCaches runs.
    for (const QString &tag : m_shapeCache.keys())
        dropCaches(tag);
}

// Binds the list to a project and rebuilds all state that depends on it. A null project or data
// manager is no error: the list is left empty and unbound. On failure the result is false, m_group
// stays null, and message, if given, receives the reason.
bool GeoData::initGeoData(const PdmSharedProject &project, PdmDataManager *dataManager, PdmFileRegistry *files,
                          const QString &loaderText, QString *message)
{
    CALL_STACK_SCOPE("GeoData::initGeoData");
    // Drops the connections made by an earlier call; otherwise a change in the old project would
    // still reload this list, and binding the same project twice would reload it twice.
    if (m_project)
        disconnect(m_project.data(), nullptr, this, nullptr);
    m_project = project;
    m_dataManager = dataManager;
    m_files = files;
    m_loaderText = loaderText;
    // Group, references and caches belong to the previous project and are cleared before the early
    // return, so an unbound list does not show old rows.
    m_group.reset();
    m_refs.clear();
    for (const QString &tag : m_shapeCache.keys())
        dropCaches(tag);
    m_mapCache.clear();
    if (!m_project || !m_dataManager)
        return true;
    QString error;
    PdmSharedCurveGroup group =
        PdmQuery::findProjectCurveGroup(m_project, m_dataManager, QLatin1String(geoDataGroupName), &error);
    // The lookup's message is dropped: a null group alone decides that a new one is created.
    error.clear();
    if (group) {
        if (!group->loadData(&error)) {
            if (message)
                *message = error;
            return false;
        }
        // Set before the upgrade, because upgradeLayout and the getters it leads to work on
        // m_group.
        m_group = group;
        upgradeLayout(message);
    } else {
        group = geoDataCreateGroup(m_dataManager);
        m_project->addCurveGroup(PdmCurveGroupHandle(group));
        m_group = group;
    }
    if (!m_group->loadData(&error)) {
        if (message)
            *message = error;
        m_group.reset();
        return false;
    }
    // One reference per row, in row order: m_refs.at(n) has to stand for row n, since valid() and
    // removeGeoData use the position in m_refs as the row.
    const int rows = geoDataRowCount(m_group);
    for (int row = 0; row < rows; ++row)
        m_refs.append(m_dataManager->createShared(new PdmGroupIndexRef(m_group, row)));
    connect(m_project.data(), &PdmProject::projectionChanged, this, &GeoData::reloadAllCachedDataSrc);
    connect(m_project.data(), &PdmProject::projectionChanged, this, &GeoData::reloadAllViewerVisibleGeoData);
    return true;
}

// Older layouts: no ids, projection definitions instead of WKT, projections in attributes, no
// geometry types. Each step runs only when its column is missing, so a second open changes nothing.
void GeoData::upgradeLayout(QString *)
{
    CALL_STACK_SCOPE("GeoData::upgradeLayout");
    // m_refs is still empty at this point, so valid() is false for every position and the public
    // setters would do nothing; the steps below therefore write to the curves directly.
    const PdmSharedCurveGroup &group = m_group;
    const int rows = geoDataRowCount(group);
    if (!group->curve(QStringLiteral("ID"))) {
        auto *numeric = new PdmNumericCurve(QStringLiteral("ID"), m_dataManager);
        numeric->setNaValue(true, geoDataMissingNumber);
        const PdmSharedCurve curve = m_dataManager->createShared<PdmCurve>(numeric);
        numeric->loadData(nullptr);
        QVector<double> ids;
        for (int row = 0; row < rows; ++row)
            ids.append(newId());
        numeric->setData(ids);
        group->addCurve(curve, group);
    }
    geoDataCompleteTextCurve(group, m_dataManager, QStringLiteral("OtherTags"));
    // Read by two of the steps below, which find a row's file through its tag. When the column is
    // missing, those steps leave their texts empty.
    PdmTextCurve *tags = geoDataTextCurve(group, "Tag");
    if (!group->curve(QStringLiteral("WKTProjection"))) {
        PdmTextCurve *old = geoDataTextCurve(group, "Projection");
        // Starts with one empty text per row, so rows the loop does not reach still get a value
        // and the new column has the full length.
        QVector<QString> wkts(rows);
        for (int row = 0; old && tags && row < rows && row < old->size() && row < tags->size(); ++row) {
            const QString text = old->value(row);
            // This marker stands for the projection of the shape file itself, so the file is
            // opened and its first layer asked. A file that does not open or has no reference
            // leaves the text empty.
            if (text == QLatin1String("SHAPE_PROJECTION")) {
                const QString path = m_files ? m_files->filePath(tags->value(row)) : QString();
                QString reason;
                const GeoDataDataset shape = geoDataOpenShape(path, &reason);
                OGRLayer *layer = shape ? shape->GetLayer(0) : nullptr;
                // The reference belongs to the layer, so it is turned into text while the dataset
                // is still open.
                const OGRSpatialReference *reference = layer ? layer->GetSpatialRef() : nullptr;
                wkts[row] = reference ? spatialReferenceToWkt(*reference) : QString();
            } else {
                wkts[row] = projectionDefinitionToWkt(text);
            }
        }
        geoDataAddTextCurve(group, m_dataManager, QStringLiteral("WKTProjection"), wkts);
    }
    // The old column marks a project whose own projection and wells may still have old
    // definitions. It is tested apart from "WKTProjection", so a project that already has the new
    // column but kept the old one is still converted.
    if (group->curve(QStringLiteral("Projection"))) {
        const PdmSharedAttributeGroup attributes = m_project->attributeGroup().data();
        bool present = false;
        const QString definition =
            geoDataTakeAttribute(attributes, QStringLiteral("DEF_PROJECTION"), m_dataManager, &present);
        // Only a stored old projection replaces the project's: a partly upgraded project keeps its own.
        if (present)
            m_project->setProjection(projectionDefinitionToWkt(definition));
        const QString hemisphere =
            geoDataTakeAttribute(attributes, QStringLiteral("ZORNA_PRJ_DEF_HEMISPHERE"), m_dataManager, &present);
        if (present)
            m_project->setDefaultHemisphere(QVariant(hemisphere).toBool());
        for (const PdmWellHandle &handle : m_project->wells()) {
            PdmSharedWell well;
            if (!PdmDbLoadHandle(handle, well, nullptr) || !well)
                continue;
            // The first attribute group holding a projection decides for the well; the groups
            // after it are not searched.
            for (const PdmAttributeGroupHandle &groupHandle : well->attributeGroups()) {
                const QString wellDefinition = geoDataTakeAttribute(
                    groupHandle.data(), QStringLiteral("ZORNA_WELL_PROJECTION"), m_dataManager, &present);
                if (present) {
                    well->setProjection(projectionDefinitionToWkt(wellDefinition));
                    break;
                }
            }
        }
        // Removed after the rows, the project and the wells have been converted, because its
        // presence is what leads into this block.
        group->removeCurve(QStringLiteral("Projection"));
    }
    geoDataCompleteTextCurve(group, m_dataManager, QStringLiteral("DrawingStyle"));
    if (!group->curve(QStringLiteral("GeomType"))) {
        QVector<QString> types(rows);
        for (int row = 0; tags && row < rows && row < tags->size(); ++row) {
            const QString path = m_files ? m_files->filePath(tags->value(row)) : QString();
            // Rows whose file is not a shape keep an empty type, which getGeomTypeAt reads as 0.
            if (!path.endsWith(QLatin1String(".shp"), Qt::CaseInsensitive))
                continue;
            QString reason;
            const GeoDataDataset shape = geoDataOpenShape(path, &reason);
            if (shape && shape->GetLayerCount() > 0)
                types[row] = geoDataGeomText(getLayerGeomType(shape->GetLayer(0)));
        }
        geoDataAddTextCurve(group, m_dataManager, QStringLiteral("GeomType"), types);
    }
    geoDataCompleteTextCurve(group, m_dataManager, QStringLiteral("Unit"));
    geoDataCompleteTextCurve(group, m_dataManager, QStringLiteral("Description"));
}

// Gives an id above those in the list. With ids 3 and 8 and a counter at 5, the counter is first
// raised to 8 and then asked for the next one; without a generator the result is 8 + 1 = 9.
int GeoData::newId()
{
    CALL_STACK_SCOPE("GeoData::newId");
    int highest = 0;
    // Rows without an id give -1 and cannot raise the maximum, so an empty list starts from 0.
    for (int row = 0; row < size(); ++row)
        highest = qMax(highest, getIdAt(row));
    const QSharedPointer<PdmIdGenerator> generator = m_dataManager ? m_dataManager->idGenerator() : nullptr;
    if (!generator)
        return highest + 1;
    // A counter that was not kept with the project would hand out ids already in use.
    if (generator->current(QStringLiteral("GeoDataID")) < highest)
        generator->set(QStringLiteral("GeoDataID"), highest);
    return generator->next(QStringLiteral("GeoDataID"));
}

bool GeoData::ensureGroup()
{
    CALL_STACK_SCOPE("GeoData::ensureGroup");
    // Unbound (no project opened through initGeoData): a group of its own, outside any project.
    if (!m_group && m_dataManager)
        m_group = geoDataCreateGroup(m_dataManager);
    return bool(m_group);
}

// Tested against m_refs and not the curves, so a position counts as valid once its reference has
// been added.
bool GeoData::valid(int position) const
{
    CALL_STACK_SCOPE("GeoData::valid");
    return position >= 0 && position < m_refs.size();
}

// A missing column or a position out of range gives an empty string, the same as a stored empty
// text; callers cannot tell them apart.
QString GeoData::textAt(const char *curve, int position) const
{
    CALL_STACK_SCOPE("GeoData::textAt");
    const PdmTextCurve *text = geoDataTextCurve(m_group, curve);
    return text && position >= 0 && position < text->size() ? text->value(position) : QString();
}

void GeoData::setTextAt(const char *curve, int position, const QString &value)
{
    CALL_STACK_SCOPE("GeoData::setTextAt");
    PdmTextCurve *text = geoDataTextCurve(m_group, curve);
    // A position out of range or a missing column is ignored without a signal or a result.
    if (text && position >= 0 && position < text->size())
        text->replace(position, value);
}

int GeoData::size() const
{
    CALL_STACK_SCOPE("GeoData::size");
    return geoDataRowCount(m_group);
}

int GeoData::count() const
{
    CALL_STACK_SCOPE("GeoData::count");
    return size();
}

int GeoData::getIdAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getIdAt");
    auto *ids = m_group ? qobject_cast<PdmNumericCurve *>(m_group->curve(QStringLiteral("ID")).data()) : nullptr;
    // Gives -1 for a missing column, a position out of range and a row whose id was not set.
    if (!ids || !ids->loadData(nullptr) || position < 0 || position >= ids->size() || !ids->isValid(position))
        return -1;
    return int(ids->value(position));
}

int GeoData::getDataTypeAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDataTypeAt");
    return geoDataTypeOfText(textAt("Type", position));
}

QString GeoData::getNameAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getNameAt");
    return textAt("Name", position);
}

QString GeoData::getWktProjectionAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getWktProjectionAt");
    return textAt("WKTProjection", position);
}

OGRSpatialReference GeoData::getProjectionAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getProjectionAt");
    return spatialReferenceFromWkt(getWktProjectionAt(position));
}

int GeoData::getGeomTypeAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getGeomTypeAt");
    const PdmTextCurve *text = geoDataTextCurve(m_group, "GeomType");
    // With no such column or row the answer is 3, a polygon; a row that exists but has an empty
    // type gives 0 instead.
    if (!text || position < 0 || position >= text->size())
        return 3;
    return geoDataGeomOfText(text->value(position));
}

QString GeoData::getDrawingStyleAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDrawingStyleAt");
    const QString style = textAt("DrawingStyle", position);
    // The default is worked out at each call and not stored, so it follows the geometry type of
    // the row for as long as no style is set.
    return style.isEmpty() ? getDefaultDrawingStyleAt(position) : style;
}

QString GeoData::getDefaultDrawingStyleAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDefaultDrawingStyleAt");
    const QString type = textAt("GeomType", position);
    if (type.isEmpty())
        return QString();
    // For a map the style text is the path of the file behind its main tag, not a Lua style as for
    // the other types.
    if (type == QLatin1String("MAP"))
        return m_files ? m_files->filePath(getTagAt(position)) : QString();
    std::unique_ptr<SgStyle> style;
    if (type == QLatin1String("POINT")) {
        auto mark = std::make_unique<SgMarkStyle>(SgStyle::PenPart | SgStyle::BrushPart);
        mark->setType(MS_CIRCLE);
        style = std::move(mark);
    } else if (type == QLatin1String("LINE")) {
        style = std::make_unique<SgStyle>(SgStyle::PenPart);
    } else {
        // Reached for "POLYGON" and for any other text that is not empty, in line with
        // geoDataGeomOfText.
        style = std::make_unique<SgStyle>(SgStyle::PenPart | SgStyle::BrushPart);
        style->brush()->setFgColor(SgColor::blue);
        style->brush()->setAlpha(75);
    }
    return sgStyleToLua(style.get(), 255);
}

QString GeoData::getUnitAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getUnitAt");
    return textAt("Unit", position);
}

QString GeoData::getDescriptionAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDescriptionAt");
    return textAt("Description", position);
}

QString GeoData::getTagAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getTagAt");
    return textAt("Tag", position);
}

QStringList GeoData::getOtherTagsAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getOtherTagsAt");
    // Empty parts are skipped: "a;;b" gives "a" and "b", and an empty text gives an empty list
    // rather than one empty tag.
    return textAt("OtherTags", position).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

int GeoData::getPosInGeoDataGroupByID(int id) const
{
    CALL_STACK_SCOPE("GeoData::getPosInGeoDataGroupByID");
    for (int row = 0; row < size(); ++row) {
        if (getIdAt(row) == id)
            return row;
    }
    return -1;
}

// Compares the whole tag, case-sensitive, and returns the first row that has it, or -1.
int GeoData::getPosInGeoDataGroupByTag(const QString &tag) const
{
    CALL_STACK_SCOPE("GeoData::getPosInGeoDataGroupByTag");
    const PdmTextCurve *tags = geoDataTextCurve(m_group, "Tag");
    for (int row = 0; tags && row < tags->size(); ++row) {
        if (tags->value(row) == tag)
            return row;
    }
    return -1;
}

PdmSharedGroupIndexRef GeoData::getGroupRefAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getGroupRefAt");
    return valid(position) ? m_refs.at(position) : PdmSharedGroupIndexRef();
}

QList<PdmSharedGroupIndexRef> GeoData::groupRefs() const
{
    CALL_STACK_SCOPE("GeoData::groupRefs");
    return m_refs;
}

QStringList GeoData::allNames() const
{
    CALL_STACK_SCOPE("GeoData::allNames");
    const PdmTextCurve *names = geoDataTextCurve(m_group, "Name");
    return names ? QStringList(names->data().cbegin(), names->data().cend()) : QStringList();
}

void GeoData::getProjectionsOf(const QList<PdmSharedGroupIndexRef> &items,
                               QList<OGRSpatialReference> *references) const
{
    CALL_STACK_SCOPE("GeoData::getProjectionsOf");
    // The output list must not be null, and what it held is discarded. It gets one reference per
    // text found, so it may be shorter than items.
    references->clear();
    for (const QString &text : projectionTextsOf(items))
        references->append(spatialReferenceFromWkt(text));
}

QList<QString> GeoData::projectionTextsOf(const QList<PdmSharedGroupIndexRef> &items) const
{
    CALL_STACK_SCOPE("GeoData::projectionTextsOf");
    QList<QString> texts;
    const PdmTextCurve *wkts = geoDataTextCurve(m_group, "WKTProjection");
    for (const PdmSharedGroupIndexRef &item : items) {
        // A null reference or a row outside the column is skipped without a placeholder: of three
        // items with a null second one, two texts come back, and the second text belongs to the
        // third item.
        const int row = item ? item->row() : -1;
        if (wkts && row >= 0 && row < wkts->size())
            texts.append(wkts->value(row));
    }
    return texts;
}

const QStringList &GeoData::getShapeExtensions()
{
    static const QStringList extensions = {".shp", ".dbf", ".shx", ".prj", ".sbn", ".sbx", ".shp.xml"};
    return extensions;
}

const QStringList &GeoData::getGTiffExtensions()
{
    static const QStringList extensions = {".tif", ".tfw", ".tifw", ".tiffw", ".wld"};
    return extensions;
}

// Finds the geometry kind of a layer, 0 when there is none. The declared type is used when it says
// enough; otherwise features are read until one gives a kind.
int GeoData::getLayerGeomType(OGRLayer *layer)
{
    CALL_STACK_SCOPE("GeoData::getLayerGeomType");
    if (!layer)
        return 0;
    const OGRwkbGeometryType type = layer->GetGeomType();
    const int kind = geoDataGeometryKind(type);
    // wkbFlatten removes the Z and M variants before comparing. A declared type that is neither
    // unknown nor a collection is final, even when its kind is 0, and no feature is read for it.
    if (kind != 0 || (wkbFlatten(type) != wkbUnknown && wkbFlatten(type) != wkbGeometryCollection))
        return kind;
    // A layer of no declared kind (multipatch shapes among them): the kind of its first
    // geometry, or of that geometry's first part.
    int found = 0;
    layer->ResetReading();
    for (OGRFeatureUniquePtr feature(layer->GetNextFeature()); feature && !found;
         feature.reset(layer->GetNextFeature())) {
        // Features may have no geometry; continue still runs the loop's step, so the next one is
        // fetched.
        const OGRGeometry *geometry = feature->GetGeometryRef();
        if (!geometry)
            continue;
        if (wkbFlatten(geometry->getGeometryType()) == wkbGeometryCollection) {
            const OGRGeometryCollection *parts = geometry->toGeometryCollection();
            // An empty collection gives 0, and the search goes on with the next feature.
            found = parts->getNumGeometries() > 0 ? geoDataGeometryKind(parts->getGeometryRef(0)->getGeometryType()) : 0;
        } else {
            found = geoDataGeometryKind(geometry->getGeometryType());
        }
    }
    // Puts the read position back at the first feature, so a caller that goes on to read the layer
    // misses none.
    layer->ResetReading();
    return found;
}

bool GeoData::calculateTransformation(OGRCoordinateTransformation *transformation, double *x, double *y, double *z)
{
    CALL_STACK_SCOPE("GeoData::calculateTransformation");
    // Changes the one point in place; a null transformation gives false and leaves the coordinates
    // as they were.
    return transformation && transformation->Transform(1, x, y, z);
}

void GeoData::setNameAt(int position, const QString &name)
{
    CALL_STACK_SCOPE("GeoData::setNameAt");
    // An unchanged name emits nothing. The text is stored as given, whereas addGeoData makes it
    // unique first.
    if (!valid(position) || getNameAt(position) == name)
        return;
    setTextAt("Name", position, name);
    emit geoNameChanged(position, name);
    emit geoNameChanged(getTagAt(position));
}

void GeoData::setWktProjectionAt(int position, const QString &wkt)
{
    CALL_STACK_SCOPE("GeoData::setWktProjectionAt");
    if (!valid(position))
        return;
    // An equal text skips just the write: the cached data is still reloaded and the signal still
    // sent, unlike in the setters for name and style.
    if (wkt != getWktProjectionAt(position))
        setTextAt("WKTProjection", position, wkt);
    const QString tag = getTagAt(position);
    bool cached = false;
    // The reload stands before the || on purpose: with cached first, a successful shape reload
    // would keep the map reload below from running at all.
    if (m_shapeCache.contains(tag))
        cached = reloadShapeDataSources(tag) || cached;
    if (m_mapCache.contains(tag))
        cached = reloadMapImage(tag) || cached;
    // The flag is true when at least one of the reloads reported success.
    emit geoProjectionChanged(tag, cached);
}

void GeoData::setWktProjectionAt(int position, const OGRSpatialReference &reference)
{
    CALL_STACK_SCOPE("GeoData::setWktProjectionAt");
    setWktProjectionAt(position, spatialReferenceToWkt(reference));
}

void GeoData::setDrawingStyleAt(int position, const QString &style)
{
    CALL_STACK_SCOPE("GeoData::setDrawingStyleAt");
    // Compared with the stored text, not with the default that getDrawingStyleAt may show. Setting
    // an empty style brings the default back.
    if (!valid(position) || textAt("DrawingStyle", position) == style)
        return;
    setTextAt("DrawingStyle", position, style);
    const QString tag = getTagAt(position);
    emit geoStyleChanged(tag, style);
    emit geoStyleChanged(tag);
}

// Appends one entry and returns its reference, or null when there is no group or the row cannot be
// added. The name is made unique among the existing ones, and a negative id asks for a new one; an
// id of 0 or more is stored as given.
PdmSharedGroupIndexRef GeoData::addGeoData(int dataType, const QString &name, const QString &wktProjection,
                                           const QString &mainTag, const QStringList &otherTags,
                                           const QString &drawingStyle, int geomType, const QString &unit,
                                           const QString &description, int id)
{
    CALL_STACK_SCOPE("GeoData::addGeoData");
    if (!ensureGroup())
        return PdmSharedGroupIndexRef();
    const QStringList names = allNames();
    QSet<QString> used(names.cbegin(), names.cend());
    const QString unique = makeUniqueName(used, name);
    // Taken before the append, so it is the position of the new row: with 4 rows present it is 4.
    const int row = size();
    if (!m_group->appendRows(1, geoDataMissingNumber, QString()))
        return PdmSharedGroupIndexRef();
    // The new row already exists here but holds the missing number as its id, so newId does not
    // count it.
    if (id < 0)
        id = newId();
    if (auto *ids = qobject_cast<PdmNumericCurve *>(m_group->curve(QStringLiteral("ID")).data()))
        ids->replace(row, double(id));
    setTextAt("Type", row, geoDataTypeText(dataType));
    setTextAt("Name", row, unique);
    setTextAt("WKTProjection", row, wktProjection);
    setTextAt("Tag", row, mainTag);
    setTextAt("DrawingStyle", row, drawingStyle);
    setTextAt("GeomType", row, geoDataGeomText(geomType));
    setTextAt("Unit", row, unit);
    setTextAt("Description", row, description);
    // Joined with the separator getOtherTagsAt splits at, so a tag must not contain a semicolon
    // itself.
    if (!otherTags.isEmpty())
        setTextAt("OtherTags", row, otherTags.join(QLatin1Char(';')));
    const PdmSharedGroupIndexRef ref = m_dataManager->createShared(new PdmGroupIndexRef(m_group, row));
    m_refs.append(ref);
    // Sent after the columns are written and the reference is in m_refs, so slots can read the
    // complete entry.
    emit geoDataAdded(ref);
    return ref;
}

void GeoData::removeGeoData(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("GeoData::removeGeoData");
    // References are found by equality in m_refs; one that is null or not in this list changes
    // nothing.
    const int position = int(m_refs.indexOf(ref));
    if (position < 0 || !ref)
        return;
    // Sent while the row is still there, so directly connected slots can read its name and tags.
    emit geoDataRemoved(ref);
    // Caches and files are found through the tags stored in the row, so they have to be handled
    // before the row is removed.
    dropCaches(getTagAt(position));
    if (m_files) {
        m_files->removeFile(getTagAt(position), false);
        for (const QString &tag : getOtherTagsAt(position))
            m_files->removeFile(tag, false);
    }
    // Row and reference go from the same position. Leaving either out would shift the two against
    // each other, and each later position would pair a reference with another entry's texts.
    m_group->removeRows(position, 1);
    m_refs.removeAt(position);
}
