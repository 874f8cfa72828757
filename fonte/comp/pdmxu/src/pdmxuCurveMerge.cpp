/*
 * Tells whether two curves may be merged and collects warnings about their indexes. A missing
 * curve or, on request, a difference in type refuses the merge with a message; the index
 * comparison only feeds the warnings, and its outcome does not change the result.
 */
#include "pdmxuCurveMerge.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWorkObject.h"
#include "pdmxuIndexCompatibility.h"

namespace {
struct PdmxuCurveMergeTexts
{
    Q_DECLARE_TR_FUNCTIONS(PdmxuCurveMerge)
};

// A null view stands for no group, no index or a sequential index, and the caller then skips the
// index comparison.
PdmSharedWorkIndex curveMergeIndexView(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!index || index->kind() == PdmIndex::SequentialKind)
        return PdmSharedWorkIndex();
    return PdmWorkIndex::create(index);
}
}

namespace pdmxu {

bool checkCurvesMergeable(const PdmSharedCurve &first, const PdmSharedCurve &second, QString *message,
                          QSet<int> *warnings, bool checkIndexes, bool sameKindOnly)
{
    CALL_STACK_SCOPE("pdmxu::checkCurvesMergeable");
    // Cleared before the first return, so a refused call leaves no warnings from an earlier one.
    if (warnings)
        warnings->clear();
    if (!first || !second) {
        if (message)
            *message = PdmxuCurveMergeTexts::tr("Exatamente duas curvas devem estar selecionadas.");
        return false;
    }
    if (sameKindOnly && first->type() != second->type()) {
        if (message)
            *message = PdmxuCurveMergeTexts::tr("As duas curvas selecionadas devem possuir o mesmo tipo.");
        return false;
    }
    if (checkIndexes) {
        const PdmSharedWorkIndex firstView = curveMergeIndexView(first);
        const PdmSharedWorkIndex secondView = curveMergeIndexView(second);
        if (firstView && secondView)
            checkIndexCompatibility(firstView, secondView, warnings);
    }
    return true;
}

} // namespace pdmxu
