#include "pdmvFindTemplateCurve.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

PdmSharedCurve pdmvFindTemplateCurve(const QString &semanticTag, const QString &name,
                                     const QList<PdmSharedCurve> &curves,
                                     const PdmSemanticManager *semanticManager)
{
    CALL_STACK_SCOPE("pdmvFindTemplateCurve");
    const PdmSharedSemantic semantic =
        semanticManager && !semanticTag.trimmed().isEmpty() ? semanticManager->semanticByTag(semanticTag)
                                                            : PdmSharedSemantic();
    PdmSharedCurve bySemantic;
    PdmSharedCurve byName;
    for (const PdmSharedCurve &curve : curves) {
        if (!curve)
            continue;
        const bool sameName = curve->name() == name;
        if (semantic && curve->semantic() == semantic) {
            if (sameName)
                return curve;
            if (!bySemantic)
                bySemantic = curve;
        } else if (sameName && !byName) {
            byName = curve;
        }
    }
    return bySemantic ? bySemantic : byName;
}
