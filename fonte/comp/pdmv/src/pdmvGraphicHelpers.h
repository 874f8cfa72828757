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
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>

#include <algorithm>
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
// in a length unit), the continuous log, the one with the most samples (then the most curves,
// then the first in the well's order): a LAS 3.0 file's parameter or brine tables have more
// curves than its log but a few rows; results of basin models are none. Null when no group is
// indexed by depth.
inline PdmSharedCurveGroup pdmvMainDepthLog(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("pdmvMainDepthLog");
    PdmSharedCurveGroup main;
    if (!well)
        return main;
    const Unit metre(QStringLiteral("m"));
    int mostRows = 0;
    int mostCurves = 0;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = well->curveGroup(handle.id());
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        auto *numeric = qobject_cast<PdmNumericIndex *>(index.data());
        if (!numeric || !numeric->unit().canConvertTo(metre)
            || group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            continue;
        if (!index->loadData(nullptr) || index->numValues() <= 0)
            continue;
        const int rows = index->numValues();
        const int curves = int(group->curveList().size());
        if (curves > 0 && (rows > mostRows || (rows == mostRows && curves > mostCurves))) {
            main = group;
            mostRows = rows;
            mostCurves = curves;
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

// The lowest and highest depth of a numeric index with values.
inline bool pdmvIndexSpan(PdmNumericIndex *index, double *low, double *high)
{
    CALL_STACK_SCOPE("pdmvIndexSpan");
    const PdmNumericVector *values = index && index->loadData(nullptr) ? index->dataVector() : nullptr;
    if (!values || values->size() <= 0)
        return false;
    // An index runs one way: its first and last finite values bound it.
    qsizetype first = 0, last = values->size() - 1;
    while (first <= last && !std::isfinite(values->value(first)))
        ++first;
    while (last >= first && !std::isfinite(values->value(last)))
        --last;
    if (first > last)
        return false;
    *low = std::min(values->value(first), values->value(last));
    *high = std::max(values->value(first), values->value(last));
    return true;
}

// The curves a well shows when nothing of it is chosen: its main depth log first, then the
// curves of its other groups in the well's order, but for the other groups indexed by depth
// that are no log beside it: in another unit than the main log (the brine or test tables in
// feet of a LAS 3.0 file beside its log in metres), or spread mostly outside its depths (a
// brine table from 3000 to 9000 ft beside a log from 4900 to 5250 ft), which would stretch the
// display's depths over their few samples.
inline void pdmvAppendDefaultWellCurves(const PdmSharedWell &well, QList<PdmSharedCurve> *curves)
{
    CALL_STACK_SCOPE("pdmvAppendDefaultWellCurves");
    const PdmSharedCurveGroup main = pdmvMainDepthLog(well);
    auto *mainIndex = main ? qobject_cast<PdmNumericIndex *>(main->index().data()) : nullptr;
    if (!mainIndex) {
        pdmvAppendWellCurves(well, curves);
        return;
    }
    auto append = [curves](const PdmSharedCurveGroup &group) {
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (curve && !curves->contains(curve))
                curves->append(curve);
        }
    };
    append(main);
    const Unit metre(QStringLiteral("m"));
    double mainLow = 0, mainHigh = 0;
    const bool mainSpan = pdmvIndexSpan(mainIndex, &mainLow, &mainHigh);
    auto mostlyOutside = [&](PdmNumericIndex *index) {
        double low = 0, high = 0;
        if (!mainSpan || !pdmvIndexSpan(index, &low, &high) || high <= low)
            return false;
        const double inside = std::max(0.0, std::min(high, mainHigh) - std::max(low, mainLow));
        return inside < 0.5 * (high - low);
    };
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = well->curveGroup(handle.id());
        if (!group || group == main)
            continue;
        auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data());
        if (numeric && numeric->unit().canConvertTo(metre)
            && (!pdmvSameUnit(numeric->unit(), mainIndex->unit()) || mostlyOutside(numeric)))
            continue;
        append(group);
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
    QString text = style.stringAttribute(PdmStyle::WorkUnit, 0);
    // An index of lengths the catalogue knows no semantic of (a LAS 3.0 table's "F") is shown in
    // the project's depth unit, that of its measured-depth semantic.
    const PdmSemanticManager *catalogue = dataManager->semanticManager();
    const PdmSharedSemantic depth =
        catalogue ? catalogue->semanticByTag(QStringLiteral("depth")) : PdmSharedSemantic();
    if (text.isEmpty() && depth && own.canConvertTo(Unit(QStringLiteral("m"))))
        text = depth->objectAttribute(QStringLiteral("pdmSWorkUnit")).toString();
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
