#ifndef PDMQUERY_H
#define PDMQUERY_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QString>

class PdmDataManager;
class Unit;

// Finds model objects by name or id whether they are loaded or not: through the data
// manager's query executor when it has one (which loads at most the match), else by walking
// the owner's handles. Names match exactly. Null when nothing is found.
class PDM_EXPORT PdmQuery
{
public:
    static PdmSharedCurveGroup findProjectCurveGroup(const PdmSharedProject &project,
                                                     PdmDataManager *manager,
                                                     const QString &name, QString *error);
    static PdmSharedCurveGroup findWellCurveGroup(const PdmSharedWell &well,
                                                  PdmDataManager *manager, const QString &name,
                                                  QString *error);
    static PdmSharedAttributeGroup findWellAttributeGroup(const PdmSharedWell &well,
                                                          PdmDataManager *manager,
                                                          const QString &name, QString *error);
    // Only through an executor; error is appended to, never cleared.
    static PdmSharedCurve findCurve(PdmId curve, const PdmSharedProject &project,
                                    PdmDataManager *manager, QString *error);
};

// Whether the curve has an NA value: of its dimension for a multiple numeric curve; false for
// a kind without one.
PDM_EXPORT bool curveHasNaValue(const PdmSharedCurve &curve, int dimension);
// The vertical datum of a numeric or interval index; 1 (none) for any other.
PDM_EXPORT int indexMeasureDatum(const PdmSharedIndex &index);
// The user offset of a numeric or interval index; false for any other.
PDM_EXPORT bool indexUserOffset(const PdmSharedIndex &index, double &value, Unit &unit);
// Where the depths of the marker and layer catalogues (kept below sea level) meet the well's
// logs shown in a mode: read in datum, a depth is shown plus shift (in the unit asked for);
// a depth shown is set in datum less shift. The mode itself and no shift, unless it is measured
// data, which shows the logs as stored; then the datum the well's first depth index with one
// (burial, sea level, rotary table or the user's) is measured from, with the mode's
// verticalised flag. An index measured from the user's datum, which its user offset places
// against sea level, has sea level and the offset taken off. Measured data stays when no index
// tells, or the well's datum is incomplete for a datum of the well.
struct PDM_EXPORT PdmMeasuredDepth
{
    PdmDepthVisualizationMode datum;
    double shift = 0.0;
    // A depth read in datum as shown; no depth stays none.
    double shown(double read) const;
    // A depth shown as it is set in datum; no depth stays none.
    double toSet(double shown) const;
};
PDM_EXPORT PdmMeasuredDepth measuredDepthDatum(const PdmSharedWell &well, const PdmDepthVisualizationMode &mode,
                                               const Unit &unit);
// A catalogue depth (a measured depth in m below sea level) as a vertical depth (m below sea
// level) along the well's trajectory, and back. The trajectory's depths are those of the well's
// logs, so the depth goes through the datum they are measured from (measuredDepthDatum of
// measured data). NaN where the trajectory does not cover the depth or a datum shift cannot be
// had; the depth itself in a well without a trajectory.
PDM_EXPORT double catalogueVerticalDepth(const PdmSharedWell &well, double measured);
PDM_EXPORT double catalogueMeasuredDepth(const PdmSharedWell &well, double vertical);
// Neither index has a user offset, or both have almost equal values in equal units.
PDM_EXPORT bool sameUserOffset(const PdmSharedIndex &a, const PdmSharedIndex &b);

#endif
