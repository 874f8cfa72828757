#ifndef PDMVGRAPHICHELPERS_H
#define PDMVGRAPHICHELPERS_H
// Helpers of the host's display builders (PdmvGraphic's files only).

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>

#include <cmath>

#include <lua.hpp>

// Every curve of every group of the well, in group order and each group's curve order, once.
inline void pdmvAppendWellCurves(const PdmSharedWell &well, QList<PdmSharedCurve> *curves)
{
    CALL_STACK_SCOPE("pdmvAppendWellCurves");
    // Loaded through the well's own handles: a group loaded into a copy of its handle would die
    // with the copy, leaving its curves without a group (and so without an index).
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = well->curveGroup(handle.id());
        if (!group)
            continue;
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (curve && !curves->contains(curve))
                curves->append(curve);
        }
    }
}

// The well's main depth log: of its curve groups indexed by depth (a numeric index with values
// in a length unit), the one with the most curves, the first in the well's order on a tie;
// results of basin models are none. Null when no group is indexed by depth.
inline PdmSharedCurveGroup pdmvMainDepthLog(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("pdmvMainDepthLog");
    PdmSharedCurveGroup main;
    if (!well)
        return main;
    const Unit metre(QStringLiteral("m"));
    int most = 0;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = well->curveGroup(handle.id());
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        auto *numeric = qobject_cast<PdmNumericIndex *>(index.data());
        if (!numeric || !numeric->unit().canConvertTo(metre)
            || group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            continue;
        if (!index->loadData(nullptr) || index->numValues() <= 0)
            continue;
        const int curves = int(group->curveList().size());
        if (curves > most) {
            main = group;
            most = curves;
        }
    }
    return main;
}

// One unit under two spellings ("M" and "m") included.
inline bool pdmvSameUnit(const Unit &a, const Unit &b)
{
    bool ok = false;
    return a == b || (a.canConvertTo(b) && std::fabs(a.convertTo(1.0, b, &ok) - 1.0) < 1e-9 && ok);
}

// The curves a well shows when nothing of it is chosen: every curve of its groups, in the well's
// order, but for the groups indexed by depth in another unit than its main depth log (the brine
// or test tables in feet of a LAS 3.0 file beside its log in metres, which sort before it and
// would set the display's depths).
inline void pdmvAppendDefaultWellCurves(const PdmSharedWell &well, QList<PdmSharedCurve> *curves)
{
    CALL_STACK_SCOPE("pdmvAppendDefaultWellCurves");
    const PdmSharedCurveGroup main = pdmvMainDepthLog(well);
    auto *mainIndex = main ? qobject_cast<PdmNumericIndex *>(main->index().data()) : nullptr;
    if (!mainIndex) {
        pdmvAppendWellCurves(well, curves);
        return;
    }
    const Unit metre(QStringLiteral("m"));
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = well->curveGroup(handle.id());
        if (!group)
            continue;
        auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data());
        if (group != main && numeric && numeric->unit().canConvertTo(metre)
            && !pdmvSameUnit(numeric->unit(), mainIndex->unit()))
            continue;
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (curve && !curves->contains(curve))
                curves->append(curve);
        }
    }
}

// The unit an index's depths are shown in: its styles' work unit (the catalogue's, as the table
// shows it) when the index's own unit converts to it; empty otherwise (the sources then keep
// the index's unit).
inline Unit pdmvStyledDepthUnit(const PdmSharedIndex &index, const Unit &own, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("pdmvStyledDepthUnit");
    if (!index || own.symbol().isEmpty() || !dataManager)
        return Unit();
    PdmStyleObject<PdmIndex> style(index, QString(), QString(), dataManager, 1, false);
    const QString text = style.stringAttribute(PdmStyle::WorkUnit, 0);
    const Unit work(text);
    return !text.isEmpty() && own.canConvertTo(work) ? work : Unit();
}

// table[name] = value, both referred tables of one state.
inline void pdmvSetTableField(const LuaRef &table, const char *name, const LuaRef &value)
{
    CALL_STACK_SCOPE("pdmvSetTableField");
    lua_State *L = table.env()->state();
    table.push();
    value.push();
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}
#endif
