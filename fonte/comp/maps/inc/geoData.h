#ifndef GEODATA_H
#define GEODATA_H

#include "mapsExport.h"

#include "geoDataMapLoader.h"

#include "pdm.h"
#include "pdmGeoDataList.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>
#include <vector>

#include <ogr_spatialref.h>

class PdmDataManager;
class QWidget;

class MapImage;
class OGRLayer;
class QtBusyProgressBar;
class SgPointDataSrc;
class SgSeries;
class OGRCoordinateTransformation;

// The project's GIS data sets, one row each of the project curve group "geoData", stored with
// the project and changed through the GIS undo commands; the row references follow their rows
// while others are added or removed. Projections: every reference it builds keeps x as
// longitude (easting).
class MAPS_EXPORT GeoData : public PdmGeoDataList
{
    Q_OBJECT

public:
    explicit GeoData(PdmDataManager *dataManager = nullptr, QObject *parent = nullptr);
    ~GeoData() override;

    // Binds the list to an opened project: finds or creates "geoData", upgrades an older layout
    // once and loads the rows. False with the reason when the group's data cannot be loaded.
    bool initGeoData(const PdmSharedProject &project, PdmDataManager *dataManager, PdmFileRegistry *files,
                     const QString &loaderText, QString *message = nullptr);

    int size() const;
    int count() const override;
    // -1 for a position outside the list.
    int getIdAt(int position) const override;
    // Defaults for an invalid row: data type 0, geometry type 3, empty texts.
    int getDataTypeAt(int position) const override;
    QString getNameAt(int position) const override;
    QString getWktProjectionAt(int position) const override;
    OGRSpatialReference getProjectionAt(int position) const;
    int getGeomTypeAt(int position) const override;
    // The stored style, or the default style of the row when none is stored.
    QString getDrawingStyleAt(int position) const override;
    // Points: a circle mark; lines: a pen; polygons: a translucent blue brush; maps: the file.
    QString getDefaultDrawingStyleAt(int position) const;
    QString getUnitAt(int position) const override;
    QString getDescriptionAt(int position) const override;
    QString getTagAt(int position) const override;
    QStringList getOtherTagsAt(int position) const override;
    int getPosInGeoDataGroupByID(int id) const override;
    int getPosInGeoDataGroupByTag(const QString &tag) const;
    PdmSharedGroupIndexRef getGroupRefAt(int position) const override;
    QList<PdmSharedGroupIndexRef> groupRefs() const;
    // The names of all data sets, in row order.
    QStringList allNames() const;
    // For each item that names a row of the list, the reference of that row's projection text;
    // items without a row add nothing.
    void getProjectionsOf(const QList<PdmSharedGroupIndexRef> &items, QList<OGRSpatialReference> *references) const;
    // The same as stored (WKT texts), read without GDAL.
    QList<QString> projectionTextsOf(const QList<PdmSharedGroupIndexRef> &items) const;

    static const QStringList &getShapeExtensions();
    static const QStringList &getGTiffExtensions();
    // 1 points, 2 lines, 3 polygons (multipatch shapes too), 0 anything else or no layer; 2.5-D
    // and measured kinds as their flat kinds; a layer of no declared kind by its first geometry.
    static int getLayerGeomType(OGRLayer *layer);
    // False for no transformation; else whether the point moved.
    static bool calculateTransformation(OGRCoordinateTransformation *transformation, double *x, double *y,
                                        double *z = nullptr);

    void setNameAt(int position, const QString &name) override;
    void setWktProjectionAt(int position, const QString &wkt) override;
    void setWktProjectionAt(int position, const OGRSpatialReference &reference);
    void setDrawingStyleAt(int position, const QString &style) override;

    // The name is made unique among the rows ("_2", "_3"...); id -1 takes a new id.
    PdmSharedGroupIndexRef addGeoData(int dataType, const QString &name, const QString &wktProjection,
                                      const QString &mainTag, const QStringList &otherTags,
                                      const QString &drawingStyle, int geomType, const QString &unit,
                                      const QString &description, int id = -1) override;
    void removeGeoData(const PdmSharedGroupIndexRef &ref) override;

    // The reference a projection definition names ("1;code;…" or "0;datum;name;projection;p1|p2|…"),
    // owned by the caller; null when the text names none, or when an import or a setter fails.
    static OGRSpatialReference *calculateProjection(const QString &definition);
    // The number of a projection by any of its names; -1 for a name of no projection.
    static int defineProjectionNumber(const QString &name);
    // The datum alone (0, 24) or UTM (40, parameters zone and north). A datum code that is not a
    // geographic system, or bad parameters, give message and an empty reference.
    static OGRSpatialReference buildProjection(int epsgDatum, int projection, const QList<double> &parameters,
                                               QString *message = nullptr);
    // The well's position, from its own projection into the reference; the raw coordinates when
    // either has no projection. x and y are 0 for a null well; false when it cannot be converted.
    static bool wellPositionIn(const PdmSharedWell &well, const OGRSpatialReference &reference, double *x,
                               double *y);
    // The projection parameters of a projected system of one of the known projection groups.
    static QMap<QString, double> getProjectionParams(const OGRSpatialReference &reference);
    // Drawable objects, built once per data set and project projection and rebuilt in place:
    // the series of a shape (new objects for the caller, over cached data sources) and a new image
    // of a map (sharing the cached loader); failures are shown and give nothing.
    QList<SgSeries *> getSeries(const QString &tag);
    MapImage *getMapImg(const QString &tag);
    QStringList cachedShapeTags() const;
    QStringList cachedMapTags() const;
    GeoDataMapLoaderPtr cachedMapLoader(const QString &tag) const;
    void appendViewerVisibleTag(const QString &tag);
    // The busy bar handed to every map loader (none by default).
    void setProgressBar(QtBusyProgressBar *bar);
    // Whether the cached object of the tag was built for another project projection (or, for a
    // map, another style).
    bool needsReload(const QString &tag) const;
    // Rebuild the cached shape sources in place / the cached map loader; false when it failed
    // (the old objects stay).
    bool reloadShapeDataSources(const QString &tag);
    bool reloadMapImage(const QString &tag);
    // For a loader a viewer holds outside the cache: the new loader, which the viewer puts in
    // its entry (the old one when the reload failed).
    GeoDataMapLoaderPtr reloadViewerMapImage(const QString &tag, const GeoDataMapLoaderPtr &loader);

signals:
    void geoNameChanged(int row, const QString &name);
    void geoNameChanged(const QString &geoDataTag);
    void geoProjectionChanged(const QString &geoDataTag, bool cached);
    void geoStyleChanged(const QString &geoDataTag, const QString &newStyle);
    void geoStyleChanged(const QString &geoDataTag);
    void viewerVisibleGeoDataListRequested();
    void removeViewerVisibleGeoDataRequested(const QString &geoDataTag);
    void addViewerVisibleGeoDataRequested(const QString &geoDataTag);
    void mapObjectReloaded(const QString &geoDataTag);
    // From the destructor, before the cached sources that viewers' series draw are deleted.
    void geoDataListClosing();

private slots:
    void reloadAllCachedDataSrc();
    void reloadAllViewerVisibleGeoData();

private:
    bool valid(int position) const;
    QString textAt(const char *curve, int position) const;
    void setTextAt(const char *curve, int position, const QString &text);
    int newId();
    bool ensureGroup();
    void upgradeLayout(QString *message);

    struct ShapeSource
    {
        QString name;
        SgPointDataSrc *source = nullptr;
        std::vector<double> *x = nullptr, *y = nullptr; // the values of a point source (it owns them)
    };
    using ShapeSources = QList<ShapeSource>;
    // The error text of a file that cannot be drawn; partial: what was not read of one that
    // is drawn only in part (records OGR could not read), empty when all was read.
    QString loadShapeDataSources(const QString &tag, ShapeSources *list, QString *partial = nullptr);
    bool reloadShapeSources(const QString &tag, ShapeSources *list);
    GeoDataMapLoaderPtr loadMapImage(const QString &tag, QString *error);
    bool replaceMapLoader(const QString &tag, GeoDataMapLoaderPtr *loader);
    void dropCaches(const QString &tag);
    QString projectWkt() const;

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmFileRegistry *m_files = nullptr;
    QString m_loaderText;
    PdmSharedCurveGroup m_group;
    QList<PdmSharedGroupIndexRef> m_refs;
    QMap<QString, ShapeSources> m_shapeCache;
    QMap<QString, GeoDataMapLoaderPtr> m_mapCache;
    QMap<QString, QString> m_projectionUsed;
    QMap<QString, QString> m_styleUsed;
    QStringList m_viewerVisible;
    QtBusyProgressBar *m_progressBar = nullptr;
};

// Whether GDAL loads and binds (loading it now when it is not yet); else false with message
// "As funções de GIS não estão disponíveis: …": the GIS work asking is refused, the rest goes on.
MAPS_EXPORT bool gisAvailable(QString *message = nullptr);
// That message for the reason the library was refused.
MAPS_EXPORT QString gisUnavailableMessage(const std::string &reason);
// The WKT (WKT1, UTF-8) of the reference; a null text when it is empty or cannot be exported.
MAPS_EXPORT QString spatialReferenceToWkt(const OGRSpatialReference &reference);
// The reference of a WKT text (or of a short "EPSG:<code>" text), x as easting; empty for an
// empty or unreadable text. Nothing else is read: no files, no addresses.
MAPS_EXPORT OGRSpatialReference spatialReferenceFromWkt(const QString &wkt);
// The WKT of the reference a projection definition names; empty when there is none.
MAPS_EXPORT QString projectionDefinitionToWkt(const QString &definition);
// A reference from PROJ's database, x as easting; empty for an unknown code.
MAPS_EXPORT OGRSpatialReference spatialReferenceFromEpsg(int code);
// False with the message naming the first two wells that fall on the same position in the
// projection (equal within 1e-12, or 1e-8 relative to the larger magnitude); false with the
// refusal when GIS is refused.
MAPS_EXPORT bool checkDistinctWellPositions(const QList<PdmSharedWell> &wells, const QString &projectionWkt,
                                            QString *message);
// Whether both describe the same system, whatever axis order either was given.
MAPS_EXPORT bool spatialReferencesSame(const OGRSpatialReference &a, const OGRSpatialReference &b);
// Gives container a new grid layout that holds child alone.
MAPS_EXPORT void embedInGridLayout(QWidget *container, QWidget *child);
// Moves the point from one reference into the other: true and the point unchanged when either is
// empty or both are the same; false, the point as given, when no transformation can be made or
// the point cannot be moved.
MAPS_EXPORT bool transformPoint(double *x, double *y, const OGRSpatialReference &from,
                                const OGRSpatialReference &to);
// The same with separate outputs, which start as the inputs; either reference may be null.
MAPS_EXPORT bool transformPointTo(const OGRSpatialReference *from, double x, double y, const OGRSpatialReference *to,
                                  double *outX, double *outY);
// The normalised projection parameter of that name; the largest double when there is none.
MAPS_EXPORT double projectionParameter(const OGRSpatialReference &reference, const QString &name);
// The first of the names' parameters the reference has; the largest double when none.
MAPS_EXPORT double firstProjectionParameter(const OGRSpatialReference &reference, const QStringList &names);

// What a reference is: 0 empty, 1 projected (or other), 2 geographic.
enum SpatialReferenceKind { SpatialReferenceEmpty = 0, SpatialReferenceProjected = 1, SpatialReferenceGeographic = 2 };
// The projection's name ("Lat/Long" for a geographic system without one), the datum's name and
// the EPSG codes of the projected and of the geographic system (empty when not EPSG).
MAPS_EXPORT void describeSpatialReference(const OGRSpatialReference &reference, int *kind, QString *projection,
                                          QString *projcsCode, QString *datum, QString *geogcsCode);
// The projection and datum names, each followed by " (code)" when its system's code is known.
MAPS_EXPORT void spatialReferenceDisplayNames(const OGRSpatialReference &reference, int *kind, QString *projection,
                                              QString *datum);
MAPS_EXPORT void collectSpatialReferenceFacts(const QList<OGRSpatialReference> &references, QSet<int> *kinds,
                                              QSet<QString> *projections, QSet<QString> *projcsCodes,
                                              QSet<QString> *datums, QSet<QString> *geogcsCodes);
MAPS_EXPORT void collectSpatialReferenceNames(const QList<OGRSpatialReference> &references, QSet<int> *kinds,
                                              QSet<QString> *projections, QSet<QString> *datums);

// Degrees, minutes and seconds to decimal degrees: negative when negative is set or any of the
// three is below zero (fractions of a second included, so -0.5" stays negative).
MAPS_EXPORT double dmsToDecimal(int degrees, int minutes, double seconds, bool negative = false);
// Decimal degrees to degrees, minutes and seconds; degrees carry the sign, and negative tells it
// also for values between -1 and 0, whose degrees are 0.
MAPS_EXPORT void decimalToDms(double value, int *degrees, int *minutes, double *seconds, bool *negative = nullptr);

#endif
