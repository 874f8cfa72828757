#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaRef.h"
#include "pdmDataManager.h"
#include "unit.h"

#include <QCoreApplication>

bool PdmvGraphic::wellTemplateToLua(const QString &templatePath, const LuaRef &tracks,
                                    const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                                    PdmDataManager *dataManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::wellTemplateToLua");
    Q_UNUSED(templatePath)
    Q_UNUSED(tracks)
    Q_UNUSED(curves)
    Q_UNUSED(depthUnit)
    Q_UNUSED(dataManager)
    if (errorText)
        *errorText = QStringLiteral("not built yet");
    return false;
}

bool PdmvGraphic::multiWellTemplateToLua(const QString &templateSource, const LuaRef &well,
                                         const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                                         PdmDataManager *dataManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::multiWellTemplateToLua");
    Q_UNUSED(templateSource)
    Q_UNUSED(well)
    Q_UNUSED(curves)
    Q_UNUSED(depthUnit)
    Q_UNUSED(dataManager)
    if (errorText)
        *errorText = QStringLiteral("not built yet");
    return false;
}
