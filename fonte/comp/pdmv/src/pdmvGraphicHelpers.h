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
