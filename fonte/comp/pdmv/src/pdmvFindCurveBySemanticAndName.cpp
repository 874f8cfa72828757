#include "pdmvFindCurveBySemanticAndName.h"

#include "callStack.h"
#include "pdmCurve.h"

PdmSharedCurve findCurveBySemanticAndName(PdmSharedSemantic semantic, const QString &name,
                                          const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("findCurveBySemanticAndName");
    PdmSharedCurve bySemantic;
    PdmSharedCurve byName;
    for (const PdmSharedCurve &curve : curves) {
        if (!curve)
            continue;
        const bool sameSemantic = semantic && curve->semantic() == semantic;
        if (sameSemantic && curve->name() == name)
            return curve;
        if (sameSemantic) {
            if (!bySemantic)
                bySemantic = curve;
        } else if (!byName && curve->name() == name) {
            byName = curve;
        }
    }
    return bySemantic ? bySemantic : byName;
}
