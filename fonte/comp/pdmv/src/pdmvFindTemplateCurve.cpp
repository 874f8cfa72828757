#include "pdmvFindTemplateCurve.h"

#include "callStack.h"
#include "pdmSemanticManager.h"
#include "pdmvFindCurveBySemanticAndName.h"

PdmSharedCurve pdmvFindTemplateCurve(const QString &semanticTag, const QString &name,
                                     const QList<PdmSharedCurve> &curves,
                                     const PdmSemanticManager *semanticManager)
{
    CALL_STACK_SCOPE("pdmvFindTemplateCurve");
    const PdmSharedSemantic semantic =
        semanticManager && !semanticTag.trimmed().isEmpty() ? semanticManager->semanticByTag(semanticTag)
                                                            : PdmSharedSemantic();
    return findCurveBySemanticAndName(semantic, name, curves);
}
