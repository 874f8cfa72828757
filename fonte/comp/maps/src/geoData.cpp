#include "geoData.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmRowGroup.h"
#include "pdmWell.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>

OGRSpatialReference GeoData::buildProjection(int epsgDatum, int projection,
                                             const QList<QVariant> &parameters, QString *message)
{
    CALL_STACK_SCOPE("GeoData::buildProjection");
    auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return OGRSpatialReference();
    };
    OGRSpatialReference reference;
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (reference.importFromEPSG(epsgDatum) != OGRERR_NONE || !reference.IsGeographic())
        return fail(QCoreApplication::translate("GeoData", "Datum EPSG %1 inválido.").arg(epsgDatum));
    if (projection == 0 || projection == 24)
        return reference;
    if (projection != 40)
        return fail(QCoreApplication::translate("GeoData", "Projeção %1 não suportada.").arg(projection));
    bool zoneOk = false;
    bool northOk = false;
    const int zone = parameters.value(0).toInt(&zoneOk);
    const int north = parameters.value(1).toInt(&northOk);
    if (parameters.size() < 2 || !zoneOk || !northOk || zone < 1 || zone > 60)
        return fail(QCoreApplication::translate("GeoData", "Parâmetros da projeção UTM inválidos."));
    OGRSpatialReference utm;
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.CopyGeogCSFrom(&reference);
    const QByteArray name = QStringLiteral("UTM zone %1%2").arg(zone).arg(north ? 'N' : 'S').toUtf8();
    utm.SetProjCS(name.constData());
    if (utm.SetUTM(zone, north != 0) != OGRERR_NONE)
        return fail(QCoreApplication::translate("GeoData", "Parâmetros da projeção UTM inválidos."));
    return utm;
}

QString spatialReferenceToWkt(const OGRSpatialReference &reference)
{
    CALL_STACK_SCOPE("spatialReferenceToWkt");
    if (reference.IsEmpty())
        return QString();
    char *wkt = nullptr;
    if (reference.exportToWkt(&wkt) != OGRERR_NONE || !wkt) {
        CPLFree(wkt);
        return QString();
    }
    const QString text = QString::fromUtf8(wkt);
    CPLFree(wkt);
    return text;
}

OGRSpatialReference spatialReferenceFromWkt(const QString &wkt)
{
    CALL_STACK_SCOPE("spatialReferenceFromWkt");
    OGRSpatialReference reference;
    const QByteArray text = wkt.trimmed().toUtf8();
    if (text.isEmpty() || reference.SetFromUserInput(text.constData()) != OGRERR_NONE)
        return OGRSpatialReference();
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

void spatialReferenceTexts(const OGRSpatialReference &reference, QString *projection, QString *datum)
{
    CALL_STACK_SCOPE("spatialReferenceTexts");
    *projection = QString();
    *datum = QString();
    if (reference.IsEmpty())
        return;
    const char *name = reference.GetAttrValue("PROJECTION");
    if (name && *name) {
        *projection = QString::fromUtf8(name);
        const char *code = reference.IsProjected() ? reference.GetAuthorityCode("PROJCS") : nullptr;
        if (code && *code)
            *projection += QStringLiteral(" (%1)").arg(QString::fromUtf8(code));
    } else if (reference.IsGeographic()) {
        *projection = QStringLiteral("Lat/Long");
    }
    const char *datumName = reference.GetAttrValue("DATUM");
    if (datumName && *datumName) {
        *datum = QString::fromUtf8(datumName);
        const char *code = reference.GetAuthorityCode("DATUM");
        if (code && *code)
            *datum += QStringLiteral(" (%1)").arg(QString::fromUtf8(code));
    }
}

bool spatialReferencesSame(const OGRSpatialReference &a, const OGRSpatialReference &b)
{
    CALL_STACK_SCOPE("spatialReferencesSame");
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    // Without the option the same system read with another axis order compares different.
    const char *const options[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES", nullptr};
    return a.IsSame(&b, options);
}

void embedInGridLayout(QWidget *container, QWidget *child)
{
    CALL_STACK_SCOPE("embedInGridLayout");
    if (!container || !child)
        return;
    auto *layout = new QGridLayout(container);
    layout->addWidget(child, 0, 0);
}

bool transformPoint(double *x, double *y, const OGRSpatialReference &from, const OGRSpatialReference &to)
{
    CALL_STACK_SCOPE("transformPoint");
    if (from.IsEmpty() || to.IsEmpty() || from.IsSame(&to))
        return true;
    // Both in easting-northing order, whatever the definitions say.
    OGRSpatialReference source(from), target(to);
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&source, &target));
    double tx = *x, ty = *y;
    if (!transform || !transform->Transform(1, &tx, &ty) || !std::isfinite(tx) || !std::isfinite(ty))
        return false;
    *x = tx;
    *y = ty;
    return true;
}

bool GeoData::wellPositionIn(const PdmSharedWell &well, const OGRSpatialReference &reference, double *x, double *y)
{
    CALL_STACK_SCOPE("GeoData::wellPositionIn");
    *x = well ? well->x() : 0.0;
    *y = well ? well->y() : 0.0;
    if (!well)
        return false;
    return transformPoint(x, y, spatialReferenceFromWkt(well->projection()), reference);
}

GeoData::GeoData(PdmDataManager *dataManager, QObject *parent)
    : PdmGeoDataList(parent), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("GeoData::GeoData");
}

GeoData::~GeoData()
{
    CALL_STACK_SCOPE("GeoData::~GeoData");
}

bool GeoData::valid(int position) const
{
    CALL_STACK_SCOPE("GeoData::valid");
    return position >= 0 && position < m_entries.size();
}

int GeoData::size() const
{
    CALL_STACK_SCOPE("GeoData::size");
    return int(m_entries.size());
}

int GeoData::count() const
{
    CALL_STACK_SCOPE("GeoData::count");
    return int(m_entries.size());
}

int GeoData::getIdAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getIdAt");
    return valid(position) ? m_entries.at(position).id : -1;
}

int GeoData::getDataTypeAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDataTypeAt");
    return valid(position) ? m_entries.at(position).dataType : -1;
}

QString GeoData::getNameAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getNameAt");
    return valid(position) ? m_entries.at(position).name : QString();
}

QString GeoData::getWktProjectionAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getWktProjectionAt");
    return valid(position) ? m_entries.at(position).wkt : QString();
}

int GeoData::getGeomTypeAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getGeomTypeAt");
    return valid(position) ? m_entries.at(position).geomType : -1;
}

QString GeoData::getDrawingStyleAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDrawingStyleAt");
    return valid(position) ? m_entries.at(position).style : QString();
}

QString GeoData::getUnitAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getUnitAt");
    return valid(position) ? m_entries.at(position).unit : QString();
}

QString GeoData::getDescriptionAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getDescriptionAt");
    return valid(position) ? m_entries.at(position).description : QString();
}

QString GeoData::getTagAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getTagAt");
    return valid(position) ? m_entries.at(position).tag : QString();
}

QStringList GeoData::getOtherTagsAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getOtherTagsAt");
    return valid(position) ? m_entries.at(position).otherTags : QStringList();
}

int GeoData::getPosInGeoDataGroupByID(int id) const
{
    CALL_STACK_SCOPE("GeoData::getPosInGeoDataGroupByID");
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).id == id)
            return i;
    }
    return -1;
}

PdmSharedGroupIndexRef GeoData::getGroupRefAt(int position) const
{
    CALL_STACK_SCOPE("GeoData::getGroupRefAt");
    return valid(position) ? m_entries.at(position).ref : PdmSharedGroupIndexRef();
}

QList<PdmSharedGroupIndexRef> GeoData::groupRefs() const
{
    CALL_STACK_SCOPE("GeoData::groupRefs");
    QList<PdmSharedGroupIndexRef> refs;
    for (const Entry &entry : m_entries)
        refs.append(entry.ref);
    return refs;
}

QStringList GeoData::names() const
{
    CALL_STACK_SCOPE("GeoData::names");
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.name);
    return names;
}

void GeoData::setNameAt(int position, const QString &name)
{
    CALL_STACK_SCOPE("GeoData::setNameAt");
    if (!valid(position) || m_entries.at(position).name == name)
        return;
    m_entries[position].name = name;
    emit geoNameChanged(position, name);
}

void GeoData::setWktProjectionAt(int position, const QString &wkt)
{
    CALL_STACK_SCOPE("GeoData::setWktProjectionAt");
    if (valid(position))
        m_entries[position].wkt = wkt;
}

void GeoData::setDrawingStyleAt(int position, const QString &style)
{
    CALL_STACK_SCOPE("GeoData::setDrawingStyleAt");
    if (valid(position))
        m_entries[position].style = style;
}

PdmSharedGroupIndexRef GeoData::addGeoData(int dataType, const QString &name, const QString &wktProjection,
                                           const QString &mainTag, const QStringList &otherTags,
                                           const QString &drawingStyle, int geomType, const QString &unit,
                                           const QString &description, int id)
{
    CALL_STACK_SCOPE("GeoData::addGeoData");
    if (!m_dataManager)
        return PdmSharedGroupIndexRef();
    if (!m_group)
        m_group = PdmRowGroup::create(QStringLiteral("geoData"), m_dataManager);
    Entry entry;
    entry.ref = PdmRowGroup::appendRow(m_group, m_dataManager);
    if (!entry.ref)
        return PdmSharedGroupIndexRef();
    entry.id = id >= 0 ? id : m_nextId;
    m_nextId = qMax(m_nextId, entry.id + 1);
    entry.dataType = dataType;
    entry.geomType = geomType;
    entry.name = name;
    entry.wkt = wktProjection;
    entry.tag = mainTag;
    entry.otherTags = otherTags;
    entry.style = drawingStyle;
    entry.unit = unit;
    entry.description = description;
    m_entries.append(entry);
    emit geoDataAdded(entry.ref);
    return entry.ref;
}

void GeoData::removeGeoData(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("GeoData::removeGeoData");
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).ref != ref)
            continue;
        emit geoDataRemoved(ref);
        m_entries.removeAt(i);
        m_group->removeRows(i, 1);
        return;
    }
}

void GeoData::spatialReferencesOf(const QList<PdmSharedGroupIndexRef> &items,
                                  QList<OGRSpatialReference> *references) const
{
    CALL_STACK_SCOPE("GeoData::spatialReferencesOf");
    for (const PdmSharedGroupIndexRef &item : items) {
        const int row = item ? item->row() : -1;
        if (valid(row))
            references->append(spatialReferenceFromWkt(m_entries.at(row).wkt));
    }
}
