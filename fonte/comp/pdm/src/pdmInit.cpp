/*
 * Brings up the units, the semantics and the Qt meta types, and supplies shared string constants.
 * PdmInit checks the configuration directory, initialises the unit manager, then the semantic
 * manager, and registers the meta types last. The first step to fail ends it with false, and the
 * later ones do not run. The tag and key functions need none of this and can be called before it.
 */
#include "pdmInit.h"

#include "callStack.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaType>

// A null errorMessage is allowed: the steps then write to a local string, so they get a valid
// pointer and the text is dropped on return. A failure does not roll back earlier steps; if the
// semantics fail, PdmInit leaves the unit manager as its init left it.
bool PdmInit(const QString &configDir, PdmSemanticManager::LuaEnvSetup *envSetup, bool checkUnits,
             bool checkSemantics, QString *errorMessage)
{
    CALL_STACK_SCOPE("PdmInit");
    QString localMessage;
    QString *message = errorMessage ? errorMessage : &localMessage;
    // Whatever the caller finds in it afterwards is this start-up's own.
    message->clear();

    // isDir() is false for a missing path and also for one that names a plain file, so both end
    // with this message.
    if (!QFileInfo(configDir).isDir()) {
        *message = QCoreApplication::translate(
                       "PdmInit", "PDM: Diretório de configuração [%1] não encontrado.\n")
                       .arg(configDir);
        return false;
    }
    if (!UnitManager::instance().init(configDir, QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), checkUnits, message))
        return false;
    if (!PdmSemanticManager::init(configDir, envSetup, checkSemantics, message))
        return false;

    PdmRegisterMetaTypes();
    return true;
}

void PdmClose()
{
    CALL_STACK_SCOPE("PdmClose");
}

void PdmRegisterMetaTypes()
{
    CALL_STACK_SCOPE("PdmRegisterMetaTypes");
    // The names let queued connections and variants find the types by the spelling of the
    // signal signatures.
    // At start-up, not on first use: QMetaType::fromName knows a typedef name only once it
    // has been registered.
    PdmRegisterIdMetaType();
    qRegisterMetaType<PdmSharedSemantic>("PdmSharedSemantic");
    qRegisterMetaType<PdmSharedAttribute>("PdmSharedAttribute");
    qRegisterMetaType<PdmSharedAttributeGroup>("PdmSharedAttributeGroup");
    qRegisterMetaType<PdmSharedIndex>("PdmSharedIndex");
    qRegisterMetaType<PdmBaseObjectHandle>("PdmBaseObjectHandle");
    qRegisterMetaType<Unit>("Unit");
    // Same C++ type under a second name, so signatures spelled either way resolve to one meta
    // type.
    qRegisterMetaType<Unit>("PdmUnit");
    PdmRegisterCurveMetaType();
    PdmRegisterCurveGroupMetaType();
    PdmRegisterWellMetaTypes();
    PdmRegisterSectionMetaTypes();
    PdmRegisterProjectMetaTypes();
}

QString depthTag()
{
    CALL_STACK_SCOPE("depthTag");
    return QStringLiteral("depth");
}

QString verticalDepthTag()
{
    CALL_STACK_SCOPE("verticalDepthTag");
    return QStringLiteral("verticaldepth");
}

QString lithologyInternalCodeTag()
{
    CALL_STACK_SCOPE("lithologyInternalCodeTag");
    return QStringLiteral("lithologyinternalcode");
}

QString lithologyExternalDataTag()
{
    CALL_STACK_SCOPE("lithologyExternalDataTag");
    return QStringLiteral("lithologyexternaldata");
}

// The reference is to a function-local static, built on the first call, so callers may keep it
// without copying; returning a temporary instead would leave it dangling.
const QString &PdmProjectProjectionKey()
{
    CALL_STACK_SCOPE("PdmProjectProjectionKey");
    static const QString key = QStringLiteral("PDMPROJECT_PROJECTION");
    return key;
}

const QString &PdmProjectDefaultHemisphereKey()
{
    CALL_STACK_SCOPE("PdmProjectDefaultHemisphereKey");
    static const QString key = QStringLiteral("PDMPROJECT_DEF_HEMISPHERE");
    return key;
}

const QString &PdmWellProjectionKey()
{
    CALL_STACK_SCOPE("PdmWellProjectionKey");
    static const QString key = QStringLiteral("PDMWELL_PROJECTION");
    return key;
}
