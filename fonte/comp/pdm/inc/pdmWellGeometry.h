#ifndef PDMWELLGEOMETRY_H
#define PDMWELLGEOMETRY_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitConverter.h"

#include <QList>
#include <QString>

#include <vector>

class PdmDataManager;

// Well trajectory by minimum curvature, and the conversions between measured depth (MD) and
// true vertical depth (TVD) along it. Computations run in metres and radians whatever units the
// survey curves store.
//
// For readers that convert many values of one well (the work views' toVerticalDepth and
// toMeasuredDepth): positionAtMeasuredDepth and measuredDepthAtVerticalDepth below read the
// whole survey on every call. PdmWellTrajectory reads it once and answers the same conversions
// by bisection over the loaded stations; keep one per view and drop it (clear) when a survey
// object changes (sources() lists the objects to follow: curveDataChanged / indexDataChanged,
// unitChanged, naValueChanged) or the well's geometry attributes change.

// Three doubles and a text. As a survey station: x inclination, y azimuth (radians), z measured
// depth (m). As a position: x north, y east, z TVD (m, or the caller's unit). As a result: the
// same, with the messages gathered on the way in text (empty on success).
struct PDM_EXPORT WellGeometryPoint
{
    WellGeometryPoint() = default;
    WellGeometryPoint(double px, double py, double pz, const QString &message = QString())
        : x(px), y(py), z(pz), text(message)
    {
    }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    QString text;
};

// The angle (radians) between the directions of two stations.
PDM_EXPORT double doglegAngle(const WellGeometryPoint &station1, const WellGeometryPoint &station2);
// tan(x/2)/(x/2), by its series below 0.02.
PDM_EXPORT double ratioFactor(double angle);
// sin(a*b)/a by its series (for small a).
PDM_EXPORT double sinRatioSeries(double a, double b);
// Unit vector (north, east, down) of a direction.
PDM_EXPORT WellGeometryPoint surveyDirection(double inclination, double azimuth);
// The position at station2 from the position at station1.
PDM_EXPORT WellGeometryPoint minimumCurvatureStep(const WellGeometryPoint &previous,
                                       const WellGeometryPoint &station1,
                                       const WellGeometryPoint &station2);

// What generateVerticalGeometry needs. The measured depth comes from the index when one is
// given, else from the curve.
struct PDM_EXPORT PdmVerticalGeometryInput
{
    QString verticalDepthName;
    QString northName;
    QString eastName;
    double initialVerticalDepth = 0.0;
    double initialNorth = 0.0;
    double initialEast = 0.0;
    Unit initialUnit;
    PdmSharedNumericIndex measuredDepthIndex;
    PdmSharedNumericCurve measuredDepthCurve;
    PdmSharedNumericCurve azimuth;
    PdmSharedNumericCurve inclination;
    PdmDataManager *dataManager = nullptr;
};

// Three new numeric curves (TVD, north, east; no group yet) computed row by row from the
// survey, in the unit the measured depth is stored in. A station that is invalid or NA (in any
// of its three values) gets NA in the three curves and the next step continues from the last
// good station; the initial position belongs to the first good station. On failure the curves are null and name holds the message; name is empty on
// success.
PDM_EXPORT PdmWell::GeometryCurvesNamed generateVerticalGeometry(const PdmVerticalGeometryInput &input);

// The same computation with the data manager that registers the new curves.
inline PdmWell::GeometryCurvesNamed computeVerticalGeometry(PdmVerticalGeometryInput input,
                                                            PdmDataManager *dataManager)
{
    input.dataManager = dataManager;
    return generateVerticalGeometry(input);
}

// One row of a trajectory well (geometry kind 1): position (north, east, TVD) and station
// (inclination, azimuth, MD) in m and rad. False when a source is missing or does not load, its
// message appended to text.
PDM_EXPORT bool readGeometryRow(int row, const PdmSharedWell &well, WellGeometryPoint *position,
                     WellGeometryPoint *station, QString *text);
// Geometry kind 2: TVD in position.z, MD in station.z, both in m.
PDM_EXPORT bool readDepthRow(int row, const PdmSharedWell &well, WellGeometryPoint *position,
                  WellGeometryPoint *station, QString *text);

// The first valid, non-NA row whose value is at or past depth (within the index tolerance);
// -1 with a message appended to text when none is, or when it is the first row. lastGoodRow
// (optional) receives the last valid, non-NA row the walk passed before the found row, -1 when
// none.
PDM_EXPORT int locateDepth(double depth, const PdmConstVectorInterface<double> &data, bool *exact,
                QString *text, int *lastGoodRow = nullptr);

// Finds the survey rows around a depth given in m. Exact: the row in position1/station1. Else
// the last good row before in position1/station1 and the found row in position2/station2.
PDM_EXPORT bool locateMeasuredDepth(double depth, const PdmSharedWell &well, WellGeometryPoint *position1,
                         WellGeometryPoint *position2, WellGeometryPoint *station1,
                         WellGeometryPoint *station2, bool *exact, QString *text);
PDM_EXPORT bool locateVerticalDepth(double depth, const PdmSharedWell &well, WellGeometryPoint *position1,
                         WellGeometryPoint *position2, WellGeometryPoint *station1,
                         WellGeometryPoint *station2, bool *exact, QString *text);

// (north, east, TVD) in unit at a measured depth given in unit. A depth the survey does not
// cover, or a well without geometry, gives NaN in the three values (with the messages in text).
PDM_EXPORT WellGeometryPoint positionAtMeasuredDepth(double measuredDepth, const Unit &unit,
                                          const PdmSharedWell &well);
// z: the measured depth in unit at a TVD given in unit; x and y 0. NaN when the survey does not
// cover the depth.
PDM_EXPORT WellGeometryPoint measuredDepthAtVerticalDepth(double verticalDepth, const Unit &unit,
                                               const PdmSharedWell &well);

// The survey of one well read once, for many conversions. Same results as the two functions
// above; the rows of a trajectory well whose station or position is invalid or NA are left out.
class PDM_EXPORT PdmWellTrajectory
{
public:
    PdmWellTrajectory();
    // Reads the well's survey; false with the message (and empty) when it cannot be read.
    bool load(const PdmSharedWell &well, QString *error = nullptr);
    void clear();
    bool isLoaded() const;
    int geometryType() const;
    // The indexes and curves read, for a reader that must know when to reload.
    QList<PdmSharedObject> sources() const;

    WellGeometryPoint positionAtMeasuredDepth(double measuredDepth, const Unit &unit) const;
    WellGeometryPoint measuredDepthAtVerticalDepth(double verticalDepth, const Unit &unit) const;

private:
    // Located rows point into the kept stations; -1 when the depth is not covered.
    static int locate(const std::vector<double> &raw, const std::vector<double> &runningMax,
                      double depth, bool *exact, QString *text);
    WellGeometryPoint positionInMetres(double md) const;

    bool m_loaded = false;
    int m_geometryType = 0;
    QList<PdmSharedObject> m_sources;
    // Good rows only, in row order: depths as stored (for locating) and their running maxima,
    // then positions and stations in m and rad.
    std::vector<double> m_rawMeasured;
    std::vector<double> m_maxMeasured;
    std::vector<double> m_rawVertical;
    std::vector<double> m_maxVertical;
    // Metres into the units the two depth sources store.
    UnitConverter m_toMeasuredStored;
    UnitConverter m_toVerticalStored;
    std::vector<WellGeometryPoint> m_positions;
    std::vector<WellGeometryPoint> m_stations;
};

#endif
