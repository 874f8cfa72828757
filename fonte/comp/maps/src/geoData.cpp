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
