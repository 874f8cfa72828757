#ifndef GEODATA_H
#define GEODATA_H

#include "mapsExport.h"

#include "pdm.h"
#include "pdmGeoDataList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ogr_spatialref.h>

class PdmDataManager;
class QWidget;

// The project's GIS data sets, one row of the "geoData" row group each; the row references
// follow their data sets while others are added or removed. Kept in memory for now.
// Projections: every reference it builds keeps x as longitude (easting).
class MAPS_EXPORT GeoData : public PdmGeoDataList
{
    Q_OBJECT

public:
    explicit GeoData(PdmDataManager *dataManager = nullptr, QObject *parent = nullptr);
    ~GeoData() override;

    int size() const;
    int count() const override;
    int getIdAt(int position) const override;
    int getDataTypeAt(int position) const override;
    // Empty for a position outside the list (a reference whose row is gone gives -1).
    QString getNameAt(int position) const override;
    QString getWktProjectionAt(int position) const override;
    int getGeomTypeAt(int position) const override;
    QString getDrawingStyleAt(int position) const override;
    QString getUnitAt(int position) const override;
    QString getDescriptionAt(int position) const override;
    QString getTagAt(int position) const override;
    QStringList getOtherTagsAt(int position) const override;
    int getPosInGeoDataGroupByID(int id) const override;
    PdmSharedGroupIndexRef getGroupRefAt(int position) const override;
    QList<PdmSharedGroupIndexRef> groupRefs() const;
    // The names of all data sets, in row order.
    QStringList names() const;

    void setNameAt(int position, const QString &name) override;
    void setWktProjectionAt(int position, const QString &wkt) override;
    void setDrawingStyleAt(int position, const QString &style) override;

    PdmSharedGroupIndexRef addGeoData(int dataType, const QString &name, const QString &wktProjection,
                                      const QString &mainTag, const QStringList &otherTags,
                                      const QString &drawingStyle, int geomType, const QString &unit,
                                      const QString &description, int id = -1) override;
    void removeGeoData(const PdmSharedGroupIndexRef &ref) override;

    // Projection numbers: the datum alone (0, 24) or UTM (40) with the parameters (zone 1-60,
    // hemisphere: 1 north, 0 south). Bad parameters give message and an empty reference.
    static OGRSpatialReference buildProjection(int epsgDatum, int projection,
                                               const QList<QVariant> &parameters,
                                               QString *message = nullptr);
    // The well's position, from its own projection into the reference; the raw coordinates when
    // either has no projection. x and y are 0 for a null well; false when it cannot be converted.
    static bool wellPositionIn(const PdmSharedWell &well, const OGRSpatialReference &reference, double *x,
                               double *y);
    // For each item that names a row of the list, the reference of that row's projection text;
    // items without a row add nothing.
    void spatialReferencesOf(const QList<PdmSharedGroupIndexRef> &items,
                             QList<OGRSpatialReference> *references) const;

signals:
    void geoNameChanged(int row, const QString &name);

private:
    struct Entry {
        PdmSharedGroupIndexRef ref;
        int id = 0;
        int dataType = 0;
        int geomType = 0;
        QString name, wkt, tag, style, unit, description;
        QStringList otherTags;
    };
    bool valid(int position) const;

    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    QList<Entry> m_entries;
    int m_nextId = 1;
};

// The WKT text of the reference; a null text when it is empty or cannot be exported.
MAPS_EXPORT QString spatialReferenceToWkt(const OGRSpatialReference &reference);
// The reference of a WKT text (or any definition GDAL reads), x as easting; empty for an empty
// or unreadable text.
MAPS_EXPORT OGRSpatialReference spatialReferenceFromWkt(const QString &wkt);
// The texts that describe a reference: the projection's name ("Lat/Long" for a geographic one
// without a projection), with " (code)" for a projected one whose code is known, and the datum's
// name with its code when known. Both empty for an empty reference.
MAPS_EXPORT void spatialReferenceTexts(const OGRSpatialReference &reference, QString *projection,
                                       QString *datum);
// Whether both describe the same system, whatever axis order either was given.
MAPS_EXPORT bool spatialReferencesSame(const OGRSpatialReference &a, const OGRSpatialReference &b);
// Gives container a new grid layout that holds child alone.
MAPS_EXPORT void embedInGridLayout(QWidget *container, QWidget *child);
// Moves the point from one reference into the other; unchanged when either is empty or both are
// the same. On failure the point is left as given and false returned.
MAPS_EXPORT bool transformPoint(double *x, double *y, const OGRSpatialReference &from,
                                const OGRSpatialReference &to);

#endif
