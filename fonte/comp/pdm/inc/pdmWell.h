#ifndef PDMWELL_H
#define PDMWELL_H

#include "pdmExport.h"
#include "platformMetaType.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"
#include "unit.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class QDataStream;
class PdmDataManager;

// A depth reference: the datum kind and whether depths are shown as vertical depths.
class PDM_EXPORT PdmDepthVisualizationMode
{
public:
    enum Datum : qint32 {
        MeasuredData = 1, // as measured, no datum
        Burial = 2,       // below the ground on land, below the sea floor offshore
        SeaLevel = 4,     // below mean sea level
        RotaryTable = 8   // below the rotary table
    };

    // A kind other than 2, 4 or 8 (a user datum 256 included) means depths as measured.
    PdmDepthVisualizationMode(qint32 datum = MeasuredData, bool vertical = false);

    // Inline: asked for every depth a layer or marker query converts.
    qint32 datum() const { return m_datum; }
    void setDatum(qint32 datum);
    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical);

    bool operator==(const PdmDepthVisualizationMode &other) const;
    bool operator!=(const PdmDepthVisualizationMode &other) const;

private:
    qint32 m_datum;
    bool m_vertical;
};

// The datum kind (32-bit signed) then the vertical flag; the reader normalises the kind.
PDM_EXPORT QDataStream &operator<<(QDataStream &stream, const PdmDepthVisualizationMode &mode);
PDM_EXPORT QDataStream &operator>>(QDataStream &stream, PdmDepthVisualizationMode &mode);

// 0, 2, 4 and 8 unchanged; any other kind becomes 1.
PDM_EXPORT qint32 normalizeDatumKind(qint32 kind);
// The user's name of a datum kind (1, 2, 4 or 8); empty for any other kind.
PDM_EXPORT QString datumName(qint32 kind);
// The datum's name, followed by the vertical-depth remark when verticalised.
PDM_EXPORT QString datumDescription(qint32 kind, bool verticalised);

ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmDepthVisualizationMode)
// One well of a project: identity, map position, the handles of its curve groups, zones and
// attribute groups, and, as free object attributes, its projection, vertical datum and the
// curves that describe its geometry.
class PDM_EXPORT PdmWell : public PdmObject
{
    Q_OBJECT

public:
    enum WellStateBit : quint32 {
        NameBit = 0x10,
        PositionBit = 0x20,
        PseudoWellBit = 0x40,
        GlobalAttributeGroupBit = 0x80,
        AttributeGroupsBit = 0x100,
        CurveGroupsBit = 0x200,
        ZonesBit = 0x400,
        ReclassificationBit = 0x800
    };

    // The well's trajectory.
    struct GeometryCurves
    {
        PdmSharedNumericIndex index;
        PdmSharedNumericCurve measuredDepth;
        PdmSharedNumericCurve azimuth;
        PdmSharedNumericCurve inclination;
    };

    // The well's vertical geometry; the well neither reads nor fills the name.
    struct GeometryCurvesNamed
    {
        PdmSharedNumericIndex index;
        PdmSharedNumericCurve verticalDepth;
        PdmSharedNumericCurve northing;
        PdmSharedNumericCurve easting;
        QString name;
    };

    // 0: no vertical geometry; 1: vertical depth and the whole trajectory; 2: vertical depth
    // and measured depth only.
    enum GeometryType { NoGeometry = 0, TrajectoryGeometry = 1, VerticalDepthGeometry = 2 };

    explicit PdmWell(const QString &name = QString(), PdmId id = PdmId());
    ~PdmWell() override;

    // Keys of the free object attributes (stored projects carry them).
    static const QString &projectionKey();
    static const QString &isLandKey();
    static const QString &workDatumKey();
    static const QString &rotaryTableKey();
    static const QString &rotaryTableUnitKey();
    static const QString &groundElevationKey();
    static const QString &groundElevationUnitKey();
    static const QString &bathymetryKey();
    static const QString &bathymetryUnitKey();
    static const QString &verticalDepthKey();
    static const QString &eastingKey();
    static const QString &northingKey();
    static const QString &measuredDepthKey();
    static const QString &azimuthKey();
    static const QString &inclinationKey();

    // Identity and position.
    QString name() const;
    void setName(const QString &name);
    double x() const;
    double y() const;
    // A position is finite: NaN or an infinity is refused (false) and changes nothing.
    bool setPos(double x, double y);
    bool isPseudoWell() const;
    void setPseudoWell(bool pseudoWell);
    QString reclassification() const;
    void setReclassification(const QString &reclassification);

    QString projection() const;
    void setProjection(const QString &projection);

    // Datum attributes. Absent "isLand" means offshore.
    bool isLand(bool *exists = nullptr) const;
    // Emits datumChanged() on every call; returns whether the attribute changed.
    bool setIsLand(bool isLand);
    // False (and datum kind 1) when no work datum is stored.
    bool workDatum(PdmDepthVisualizationMode *mode = nullptr) const;
    bool setWorkDatum(const PdmDepthVisualizationMode &mode);

    bool setRotaryTable(double value, const Unit &unit);
    bool setRotaryTable(double value);
    bool setRotaryTableUnit(const Unit &unit);
    bool setGroundElevation(double value, const Unit &unit);
    bool setGroundElevation(double value);
    bool setGroundElevationUnit(const Unit &unit);
    bool setBathymetry(double value, const Unit &unit);
    bool setBathymetry(double value);
    bool setBathymetryUnit(const Unit &unit);

    // True when the value or the unit attribute exists; the value reads 0 when absent or not
    // a number.
    bool rotaryTable(double *value = nullptr, Unit *unit = nullptr) const;
    bool groundElevation(double *value = nullptr, Unit *unit = nullptr) const;
    bool bathymetry(double *value = nullptr, Unit *unit = nullptr) const;

    // Complete: a rotary table, and a ground elevation on land or a bathymetry offshore, each
    // with a number and a length unit. Otherwise appends one message and returns false.
    bool checkVerticalDatum(QString *message) const;
    bool isDatumComplete() const;

    // The number to add to a depth in the source datum to get it in the target datum, in unit.
    // 0 when the kinds are equal or either is not 2, 4 or 8. On incomplete datum information or
    // a failed conversion: 0, *ok false and the reasons appended to error.
    double toDatum(const PdmDepthVisualizationMode &target,
                   const PdmDepthVisualizationMode &source, const Unit &unit,
                   bool *ok = nullptr, QString *error = nullptr) const;
    // The offsets into one datum; each failed conversion appends its message to error.
    double toRotaryTable(const PdmDepthVisualizationMode &source, const Unit &unit,
                         QString *error) const;
    double toSeaLevel(const PdmDepthVisualizationMode &source, const Unit &unit,
                      QString *error) const;
    double toBurial(const PdmDepthVisualizationMode &source, const Unit &unit,
                    QString *error) const;

    // Geometry: curve ids kept as decimal text in the attributes.
    void setVerticalGeometry(const GeometryCurvesNamed &geometry);
    void setTrajectoryData(const GeometryCurves &geometry);
    GeometryCurvesNamed verticalGeometry() const;
    GeometryCurves trajectoryData() const;
    int updateGeometryType();
    int geometryType() const;

    // Attribute groups, curve groups and zones.
    // The well's own handle: a group loaded through it stays held by the well.
    const PdmAttributeGroupHandle &globalAttributeGroup() const;
    void setGlobalAttributeGroup(const PdmAttributeGroupHandle &group);
    QList<PdmAttributeGroupHandle> attributeGroups() const;
    // position: where in the list; out of range appends.
    void addAttributeGroup(const PdmAttributeGroupHandle &group, int position = -1);
    bool removeAttributeGroup(const PdmAttributeGroupHandle &group,
                              PdmDataManager *dataManager = nullptr);
    QList<PdmCurveGroupHandle> curveGroups() const;
    // self is the well's own shared pointer: a loaded group is given it as its well. position:
    // where in the list; out of range appends.
    void addCurveGroup(const PdmCurveGroupHandle &group, const PdmSharedWell &self, int position = -1);
    bool removeCurveGroup(const PdmCurveGroupHandle &group, PdmDataManager *dataManager = nullptr);
    QList<PdmZoneHandle> zones() const;
    // position: where in the list; out of range appends.
    void addZone(const PdmZoneHandle &zone, const PdmSharedWell &self, int position = -1);
    bool removeZone(const PdmZoneHandle &zone, PdmDataManager *dataManager = nullptr);

    // Lookups in the curve groups (loaded through their handles; unloadable ones skipped).
    PdmSharedCurveGroup curveGroup(PdmId id, QString *error = nullptr) const;
    PdmSharedCurve curveById(PdmId id) const;
    void curve(const QString &name, QList<PdmSharedCurve> *curves, bool firstOnly) const;
    void findCurvesBySemantic(const PdmSharedSemantic &semantic, QList<PdmSharedCurve> *curves,
                              bool firstOnly) const;

signals:
    void nameChanged(const QString &oldName);
    void attributeGroupAdded(const PdmAttributeGroupHandle &group);
    void attributeGroupRemoved(const PdmAttributeGroupHandle &group);
    void curveGroupAdded(const PdmCurveGroupHandle &group);
    void curveGroupRemoved(const PdmCurveGroupHandle &group);
    void zoneAdded(const PdmZoneHandle &zone);
    void zoneRemoved(const PdmZoneHandle &zone);
    void positionChanged(double x, double y);
    void projectionChanged();
    void reclassificationChanged(const QString &oldReclassification);
    void datumChanged();
    // The geometry kind was brought up to date (updateGeometryType): the trajectory may be another.
    void geometryChanged();

private:
    friend bool PdmWellRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedWell &well);
    bool setDatumValue(const QString &key, double value);
    bool setDatumUnit(const QString &key, const Unit &unit);
    bool datumQuantity(const QString &valueKey, const QString &unitKey, double *value,
                       Unit *unit) const;
    bool isSet(const QString &key) const;

    QString m_name;
    double m_x = 0.0;
    double m_y = 0.0;
    bool m_pseudoWell = false;
    QString m_reclassification;
    PdmAttributeGroupHandle m_globalAttributeGroup;
    QList<PdmAttributeGroupHandle> m_attributeGroups;
    QList<PdmCurveGroupHandle> m_curveGroups;
    QList<PdmZoneHandle> m_zones;
    int m_geometryType = NoGeometry;
};

// The registry steps of a well for undo: its loaded global attribute group, its attribute
// groups (loaded or registered), curve groups and zones, then the well itself. The data
// manager dispatches to them by kind.
PDM_EXPORT bool PdmWellRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedWell &well);
PDM_EXPORT void PdmWellResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedWell &well,
                                bool asNew);

// Registers "PdmSharedWell", "PdmSharedZone", "PdmDepthVisualizationMode" and the handle types
// of the well's signals by name.
PDM_EXPORT void PdmRegisterWellMetaTypes();

#endif
