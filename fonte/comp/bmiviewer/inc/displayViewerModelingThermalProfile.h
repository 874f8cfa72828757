#ifndef DISPLAYVIEWERMODELINGTHERMALPROFILE_H
#define DISPLAYVIEWERMODELINGTHERMALPROFILE_H

#include "bmiviewerExport.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QVector>

class PdmDataManager;

// The depth profiles of a 1-D model at one age, computed from its layer output and geohistory
// groups into temporary groups (registered with the data manager, added to no well or project,
// so never saved). Row 0 is the sea floor, then the base of each layer existing at that age.

// "Modeling_AuxTemperature_Data::<model>" with Depth; Name, Litho, Temp, HF, Phi, Cond filled for
// the present. The curve list gets those six and the BHT group's "BHT". Null when a group does
// not load or the geohistory has no age.
BMIVIEWER_EXPORT PdmSharedCurveGroup createAuxTemperatureGroup(PdmDataManager *dataManager,
                                                                   const QString &modelName,
                                                                   const PdmSharedCurveGroup &layerGroup,
                                                                   const PdmSharedCurveGroup &geohistoryGroup,
                                                                   const PdmSharedCurveGroup &bhtGroup,
                                                                   QList<PdmSharedCurve> *curves);
// Rewrites the rows for the age at that row of the geohistory index, inside one update block;
// the age. Without ages or bathymetry (or a group missing) 0.0 and nothing changes.
BMIVIEWER_EXPORT double fillAuxTemperatureData(const PdmSharedCurveGroup &layerGroup,
                                                   const PdmSharedCurveGroup &geohistoryGroup,
                                                   const PdmSharedCurveGroup &auxGroup, int ageIndex);

// "Modeling_AuxVitrinite_Data::<model>": Depth; Name, Litho, EasyRo, Temp, then the RO group's
// "Ro" and the BHT group's "BHT" in the curve list.
BMIVIEWER_EXPORT PdmSharedCurveGroup createAuxVitriniteGroup(PdmDataManager *dataManager,
                                                                 const QString &modelName,
                                                                 const PdmSharedCurveGroup &layerGroup,
                                                                 const PdmSharedCurveGroup &geohistoryGroup,
                                                                 const PdmSharedCurveGroup &roGroup,
                                                                 const PdmSharedCurveGroup &bhtGroup,
                                                                 QList<PdmSharedCurve> *curves);
BMIVIEWER_EXPORT double fillAuxVitriniteData(const PdmSharedCurveGroup &layerGroup,
                                                 const PdmSharedCurveGroup &geohistoryGroup,
                                                 const PdmSharedCurveGroup &auxGroup, int ageIndex);

// The layers of a profile group as a lithology column: a group of temporary identities (in no
// well, never saved) on an interval index "Depth" (m) with the numeric curve "Litho" (semantic
// "lithologyinternalcode"), one row per layer from the row above to its base; a lithology track
// reads intervals, not the profile's points. Null without a data manager or profile.
BMIVIEWER_EXPORT PdmSharedCurveGroup createProfileLithologyGroup(PdmDataManager *dataManager,
                                                                     const PdmSharedCurveGroup &auxGroup);
// Rewrites the layer rows from the profile's current rows, inside one update block.
BMIVIEWER_EXPORT void fillProfileLithology(const PdmSharedCurveGroup &auxGroup,
                                               const PdmSharedCurveGroup &lithologyGroup);

// The values of a group's numeric index; empty without one.
BMIVIEWER_EXPORT QVector<double> modelingIndexValues(const PdmSharedCurveGroup &group);
// Equal within 1e-12, or within 1e-8 of the larger magnitude.
BMIVIEWER_EXPORT bool modelingSameValue(double a, double b);

#endif
