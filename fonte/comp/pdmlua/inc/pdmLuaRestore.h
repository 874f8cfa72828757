#ifndef PDMLUARESTORE_H
#define PDMLUARESTORE_H

#include "pdm.h"

class PdmDataManager;

// Puts an object that a script took out of its owner back where it was: into the data
// manager's registry under its identity (with what lies below it) and at its old position in
// the owner's list (-1: at the end).
void pdmLuaRestoreWell(const PdmSharedProject &project, const PdmSharedWell &well, int position, PdmDataManager *dm);
void pdmLuaRestoreProjectCurveGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group, int position,
                                    PdmDataManager *dm);
void pdmLuaRestoreWellCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group, int position,
                                 PdmDataManager *dm);
void pdmLuaRestoreAttributeGroup(const PdmSharedWell &well, const PdmSharedAttributeGroup &group, int position,
                                 PdmDataManager *dm);
void pdmLuaRestoreZone(const PdmSharedWell &well, const PdmSharedZone &zone, int position, PdmDataManager *dm);
// The registry part alone (objects whose owner keeps them by key).
void pdmLuaReturnToRegistry(const PdmSharedBaseObject &object, PdmDataManager *dm);

#endif
