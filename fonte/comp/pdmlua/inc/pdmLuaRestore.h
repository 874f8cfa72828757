#ifndef PDMLUARESTORE_H
#define PDMLUARESTORE_H

#include "pdmluaExport.h"

#include "pdm.h"

class PdmDataManager;

// Puts an object that a script took out of its owner back where it was: into the data
// manager's registry under its identity (with what lies below it) and at its old position in
// the owner's list (-1: at the end).
PDMLUA_EXPORT void pdmLuaRestoreWell(const PdmSharedProject &project, const PdmSharedWell &well, int position, PdmDataManager *dm);
PDMLUA_EXPORT void pdmLuaRestoreProjectCurveGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group, int position,
                                    PdmDataManager *dm);
PDMLUA_EXPORT void pdmLuaRestoreWellCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group, int position,
                                 PdmDataManager *dm);
PDMLUA_EXPORT void pdmLuaRestoreAttributeGroup(const PdmSharedWell &well, const PdmSharedAttributeGroup &group, int position,
                                 PdmDataManager *dm);
PDMLUA_EXPORT void pdmLuaRestoreZone(const PdmSharedWell &well, const PdmSharedZone &zone, int position, PdmDataManager *dm);
// The registry part alone (objects whose owner keeps them by key).
PDMLUA_EXPORT void pdmLuaReturnToRegistry(const PdmSharedBaseObject &object, PdmDataManager *dm);

#endif
