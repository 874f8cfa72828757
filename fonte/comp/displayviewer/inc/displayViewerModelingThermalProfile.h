#ifndef DISPLAYVIEWERMODELINGTHERMALPROFILE_H
#define DISPLAYVIEWERMODELINGTHERMALPROFILE_H

#include "displayviewerExport.h"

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
DISPLAYVIEWER_EXPORT PdmSharedCurveGroup createAuxTemperatureGroup(PdmDataManager *dataManager,
                                                                   const QString &modelName,
                                                                   const PdmSharedCurveGroup &layerGroup,
                                                                   const PdmSharedCurveGroup &geohistoryGroup,
                                                                   const PdmSharedCurveGroup &bhtGroup,
                                                                   QList<PdmSharedCurve> *curves);
// Rewrites the rows for the age at that row of the geohistory index, inside one update block;
// the age. Without ages or bathymetry (or a group missing) 0.0 and nothing changes.
DISPLAYVIEWER_EXPORT double fillAuxTemperatureData(const PdmSharedCurveGroup &layerGroup,
                                                   const PdmSharedCurveGroup &geohistoryGroup,
                                                   const PdmSharedCurveGroup &auxGroup, int ageIndex);

// "Modeling_AuxVitrinite_Data::<model>": Depth; Name, Litho, EasyRo, Temp, then the RO group's
// "Ro" and the BHT group's "BHT" in the curve list.
DISPLAYVIEWER_EXPORT PdmSharedCurveGroup createAuxVitriniteGroup(PdmDataManager *dataManager,
                                                                 const QString &modelName,
                                                                 const PdmSharedCurveGroup &layerGroup,
                                                                 const PdmSharedCurveGroup &geohistoryGroup,
                                                                 const PdmSharedCurveGroup &roGroup,
                                                                 const PdmSharedCurveGroup &bhtGroup,
                                                                 QList<PdmSharedCurve> *curves);
DISPLAYVIEWER_EXPORT double fillAuxVitriniteData(const PdmSharedCurveGroup &layerGroup,
                                                 const PdmSharedCurveGroup &geohistoryGroup,
                                                 const PdmSharedCurveGroup &auxGroup, int ageIndex);

// The values of a group's numeric index; empty without one.
DISPLAYVIEWER_EXPORT QVector<double> modelingIndexValues(const PdmSharedCurveGroup &group);
// Equal within 1e-12, or within 1e-8 of the larger magnitude.
DISPLAYVIEWER_EXPORT bool modelingSameValue(double a, double b);

#endif
