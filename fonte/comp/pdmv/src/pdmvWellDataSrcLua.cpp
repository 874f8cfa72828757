/*
 * Creates a data source for a well and hands it to Lua, followed by a second value that tells what
 * was made. The name is either one of five fixed words, which pushes that word back, or the
 * identity of a numeric curve, which pushes the curve's type number. Sources that read curves are
 * built after the curve and index data have loaded. A false result means no source was handed
 * over, and one already built is deleted here.
 */
#include "pdmvWellDataSrcLua.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmvClassDataSrc.h"
#include "pdmvDisplay.h"
#include "pdmvIhcDataSrc.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "unit.h"

#include <lua.hpp>

#include <functional>

namespace {
// Goes from tag to semantic to the well's curves. A missing manager, semantic or well leaves the
// list empty and so gives a null curve.
PdmSharedCurve pdmvWdsFirstCurve(const PdmSharedWell &well, PdmDataManager *dataManager, const QString &tag,
                                 bool firstOnly)
{
    CALL_STACK_SCOPE("pdmvWdsFirstCurve");
    PdmSemanticManager *catalogue = dataManager ? dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic semantic = catalogue ? catalogue->semanticByTag(tag) : PdmSharedSemantic();
    QList<PdmSharedCurve> curves;
    if (well && semantic)
        well->findCurvesBySemantic(semantic, &curves, firstOnly);
    return curves.isEmpty() ? PdmSharedCurve() : curves.first();
}

// The well's lithology curve of that identity: numeric, on an interval index; null otherwise.
PdmSharedNumericCurve pdmvWdsLithologyCurve(const PdmSharedWell &well, PdmDataManager *dataManager,
                                            const QString &identity)
{
    CALL_STACK_SCOPE("pdmvWdsLithologyCurve");
    const PdmSharedCurve curve = dataManager ? dataManager->typedObject<PdmCurve>(PdmId::fromString(identity))
                                             : PdmSharedCurve();
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    // The wells are compared even when null: without a well, just a curve whose group has no well
    // either gets through.
    if (!group || group->well() != well || !group->index() || group->index()->kind() != PdmIndex::IntervalKind)
        return PdmSharedNumericCurve();
    return curve.objectCast<PdmNumericCurve>();
}

bool pdmvWdsPushKind(lua_State *L, PdmvDisplay *display, const PdmSharedWell &well, PdmDataManager *dataManager,
                     const QString &name, const QString &curveIdentity)
{
    CALL_STACK_SCOPE("pdmvWdsPushKind");
    const Unit unitX = display->styleManager() ? display->styleManager()->indexWorkUnit() : Unit();
    const PdmDepthVisualizationMode datum(1, false);
    PdmLayerManager *layers = display->styleManager() ? display->styleManager()->layerManager() : nullptr;
    // Tests the group and index first, so that a null curve ends in false before its loadData is
    // called.
    const auto loaded = [](const PdmSharedCurve &curve) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        return group && group->index() && curve->loadData() && group->index()->loadData();
    };
    // The pointer loses its type here, so each branch must first cast to the very base that the
    // type string names. With multiple inheritance a base can sit at another address than the
    // object, and Lua would then get a wrong pointer.
    void *source = nullptr;
    const char *type = "SglDataSrc";
    // Deletes through the concrete class, which source, being a void pointer, no longer knows.
    std::function<void()> drop;
    if (name == QLatin1String("lito")) {
        // A given identity wins, and there is no fallback to the semantic search if it does not
        // fit.
        const PdmSharedNumericCurve curve =
            !curveIdentity.isEmpty()
                ? pdmvWdsLithologyCurve(well, dataManager, curveIdentity)
                : pdmvWdsFirstCurve(well, dataManager, QStringLiteral("LithologyInternalCode"), false).objectCast<PdmNumericCurve>();
        if (!curve || curve->type() != PdmCurve::NumericCurveType || !loaded(curve))
            return false;
        auto *lito = new PdmvLitoDataSrc(curve, display->host(), unitX, Unit(), datum);
        source = static_cast<SgDataSrc *>(lito);
        type = "SgDataSrc";
        drop = [lito] { delete lito; };
    } else if (name == QLatin1String("ihc")) {
        const PdmSharedTextCurve kind = pdmvWdsFirstCurve(well, dataManager, QStringLiteral("IhcType"), true).objectCast<PdmTextCurve>();
        const PdmSharedCurveGroup group = kind ? kind->group() : PdmSharedCurveGroup();
        const PdmSharedTextCurve origin = PdmvTrack::groupCurve(group, QStringLiteral("IhcOrigin")).objectCast<PdmTextCurve>();
        const PdmSharedTextCurve sample = PdmvTrack::groupCurve(group, QStringLiteral("IhcSample")).objectCast<PdmTextCurve>();
        // The check on kind also loads the group's index, so origin and sample, looked up through
        // the same group, need just their own data.
        if (!origin || !sample || !loaded(kind) || !origin->loadData() || !sample->loadData())
            return false;
        auto *ihc = new PdmvIhcDataSrc(kind, origin, sample, display->host(), unitX, Unit(), datum);
        source = static_cast<SgPointDataSrc *>(ihc);
        type = "SgPointDataSrc";
        drop = [ihc] { delete ihc; };
    } else if (name == QLatin1String("biostrat")) {
        const PdmSharedTextCurve curve =
            pdmvWdsFirstCurve(well, dataManager, QStringLiteral("biostratigraphy"), true).objectCast<PdmTextCurve>();
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        // Class intervals need a top and a base, hence the interval index. The group is loaded as
        // a whole here, not curve by curve.
        if (!group || !group->loadData() || !group->index() || group->index()->kind() != PdmIndex::IntervalKind)
            return false;
        auto *classes = new PdmvClassDataSrc(curve, QSharedPointer<SgPalette>(), display->host(), unitX, Unit(), datum);
        source = static_cast<SglDataSrc *>(classes);
        drop = [classes] { delete classes; };
    } else if (name == QLatin1String("marker")) {
        // Markers and layers start from no curve, so nothing is loaded or checked first; a missing
        // layer manager is passed on as null.
        auto *markers =
            new PdmvMarkerDataSrc(layers ? layers->markerManager() : nullptr, well, display->host(), unitX, Unit(), datum);
        source = static_cast<SglDataSrc *>(markers);
        drop = [markers] { delete markers; };
    } else {
        auto *layerSource = new PdmvLayerDataSrc(layers, well, display->host(), unitX, Unit(), datum);
        source = static_cast<SglDataSrc *>(layerSource);
        drop = [layerSource] { delete layerSource; };
    }
    if (!pdmvPushMade(L, source, type)) {
        drop();
        return false;
    }
    lua_pushstring(L, name.toUtf8().constData());
    return true;
}

} // namespace

bool pdmvPushWellDataSrc(lua_State *L, PdmvDisplay *display, const PdmSharedWell &well, PdmDataManager *dataManager,
                         const QString &name, int dim, const QString &curveIdentity)
{
    CALL_STACK_SCOPE("pdmvPushWellDataSrc");
    // A display of no well may name a lithology column in no well.
    if (!display || (!well && (name != QLatin1String("lito") || curveIdentity.isEmpty())))
        return false;
    // The fixed words are tested before the name is parsed as an identity. The data manager is
    // checked after them, because marker and layer sources do not need it.
    if (name == QLatin1String("lito") || name == QLatin1String("marker") || name == QLatin1String("ihc")
        || name == QLatin1String("biostrat") || name == QLatin1String("layer"))
        return pdmvWdsPushKind(L, display, well, dataManager, name, curveIdentity);
    if (!dataManager)
        return false;
    const PdmId id = PdmId::fromString(name);
    const PdmSharedCurve curve = dataManager->typedObject<PdmCurve>(id);
    if (!curve)
        return false;
    const int kind = curve->type();
    if (kind != PdmCurve::NumericCurveType && kind != PdmCurve::MultipleNumericCurveType)
        return false;
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!index || !curve->loadData() || !index->loadData())
        return false;
    const Unit unitX = display->styleManager() ? display->styleManager()->indexWorkUnit() : Unit();
    QString message;
    // The dimension counts for a multiple curve only: with dim 3 a multiple curve uses 3, a plain
    // numeric one 0.
    PdmvLogDataSrc *source = PdmvLogDataSrc::create(curve, kind == PdmCurve::MultipleNumericCurveType ? dim : 0,
                                                    display->host(), unitX, Unit(), PdmDepthVisualizationMode(1, false),
                                                    &message);
    if (!source)
        return false;
    if (!pdmvPushMade(L, static_cast<SgDataSrc *>(source), "SgDataSrc")) {
        delete source;
        return false;
    }
    // Told after the push has succeeded, so the display does not hear of a curve whose source was
    // deleted.
    display->curveShown(curve);
    lua_pushinteger(L, kind);
    return true;
}

