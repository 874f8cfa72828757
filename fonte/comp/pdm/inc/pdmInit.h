#ifndef PDMINIT_H
#define PDMINIT_H

#include "pdmSemanticManager.h"

#include <QString>

// Starts the data-model library once per process, before any project is opened and before
// any Unit is made: checks configDir, loads the unit database ("udunits2.xml", "pdmUnits.lua")
// and registers the semantic catalogue "pdmSemantics.lua" with envSetup (may be null), then
// the model's meta-types. False with the reason in errorMessage; with checkSemantics the
// catalogue may also leave warnings there on success.
bool PdmInit(const QString &configDir, PdmSemanticManager::LuaEnvSetup *envSetup, bool checkUnits,
             bool checkSemantics, QString *errorMessage);
// Marks the end of the library's use, after the event loop has ended.
void PdmClose();

// Registers the model's meta-types under their names: "PdmId", the shared pointers
// ("PdmSharedProject", "PdmSharedWell", "PdmSharedCurveGroup", "PdmSharedCurve",
// "PdmSharedIndex", "PdmSharedSemantic", "PdmSharedAttribute", "PdmSharedAttributeGroup" ...),
// the handles and value types carried by signals, and the unit ("PdmUnit"). PdmInit calls it;
// harmless twice.
void PdmRegisterMetaTypes();

// Reserved semantic tags, compared with PdmSemantic::tag.
QString depthTag();
QString verticalDepthTag();
QString lithologyInternalCodeTag();
QString lithologyExternalDataTag();

// Keys of free object attributes: the projection and default hemisphere of a project, the
// projection of a well.
const QString &PdmProjectProjectionKey();
const QString &PdmProjectDefaultHemisphereKey();
const QString &PdmWellProjectionKey();

#endif
