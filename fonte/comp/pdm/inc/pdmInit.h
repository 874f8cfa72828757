#ifndef PDMINIT_H
#define PDMINIT_H

#include "pdmExport.h"

#include "pdmSemanticManager.h"

#include <QString>

// Starts the data-model library once per process, before any project is opened and before
// any Unit is made: checks configDir, loads the unit database ("udunits2.xml", "pdmUnits.lua")
// and registers the semantic catalogue "pdmSemantics.lua" with envSetup (may be null), then
// the model's meta-types. False with the reason in errorMessage; with checkSemantics the
// catalogue may also leave warnings there on success.
PDM_EXPORT bool PdmInit(const QString &configDir, PdmSemanticManager::LuaEnvSetup *envSetup, bool checkUnits,
             bool checkSemantics, QString *errorMessage);
// Marks the end of the library's use, after the event loop has ended.
PDM_EXPORT void PdmClose();

// Registers the model's meta-types under their names: "PdmId", the shared pointers
// ("PdmSharedProject", "PdmSharedWell", "PdmSharedCurveGroup", "PdmSharedCurve",
// "PdmSharedIndex", "PdmSharedSemantic", "PdmSharedAttribute", "PdmSharedAttributeGroup" ...),
// the handles and value types carried by signals, and the unit ("PdmUnit"). PdmInit calls it;
// harmless twice.
PDM_EXPORT void PdmRegisterMetaTypes();

// Reserved semantic tags, compared with PdmSemantic::tag.
PDM_EXPORT QString depthTag();
PDM_EXPORT QString verticalDepthTag();
PDM_EXPORT QString lithologyInternalCodeTag();
PDM_EXPORT QString lithologyExternalDataTag();

// Keys of free object attributes: the projection and default hemisphere of a project, the
// projection of a well.
PDM_EXPORT const QString &PdmProjectProjectionKey();
PDM_EXPORT const QString &PdmProjectDefaultHemisphereKey();
PDM_EXPORT const QString &PdmWellProjectionKey();

#endif
