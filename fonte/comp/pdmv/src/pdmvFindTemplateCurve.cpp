#include "pdmvFindTemplateCurve.h"

#include "callStack.h"
#include "pdmSemanticManager.h"

PdmSharedCurve pdmvFindTemplateCurve(const QString &semanticTag, const QString &name,
                                     const QList<PdmSharedCurve> &curves,
                                     const PdmSemanticManager *semanticManager)
{
    CALL_STACK_SCOPE("pdmvFindTemplateCurve");
    Q_UNUSED(semanticTag)
    Q_UNUSED(name)
    Q_UNUSED(curves)
    Q_UNUSED(semanticManager)
    return PdmSharedCurve();
}
