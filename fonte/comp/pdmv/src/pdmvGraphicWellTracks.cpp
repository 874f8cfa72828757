#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmSemanticManager.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmStyleSemantic.h"
#include "pdmWell.h"
#include "pdmvClassDataSrc.h"
#include "pdmvFillInfo.h"
#include "pdmxuGradientListManager.h"
#include "pdmvIhcDataSrc.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvStateBlob.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgPen.h"
#include "unit.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QDebug>
#include <QHash>
#include <QPen>

#include <lua.hpp>

#include <vector>

namespace {
// Field setters of the table on top of the stack.
void pdmvWtNumber(lua_State *L, const char *field, double value)
{
    lua_pushnumber(L, value);
    lua_setfield(L, -2, field);
}

void pdmvWtBool(lua_State *L, const char *field, bool value)
{
    lua_pushboolean(L, value ? 1 : 0);
    lua_setfield(L, -2, field);
}

void pdmvWtText(lua_State *L, const char *field, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    lua_pushlstring(L, utf8.constData(), size_t(utf8.size()));
    lua_setfield(L, -2, field);
}

// The object goes to the pool (when there is one) and into the field as borrowed userdata.
template <class T>
void pdmvWtToolkit(lua_State *L, PdmvToolkitPool *pool, const char *field, T *object, const void *part,
                   const char *type)
{
    if (pool)
        pool->adopt(object);
    pdmvPushToolkit(L, part, type);
    lua_setfield(L, -2, field);
    if (!pool)
        delete object;
}

SgColor pdmvWtColor(const QColor &color)
{
    return SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()));
}

// Bytes that do not decode give the default value: a state from project data is not trusted.
template <class T>
T pdmvWtUnblob(const QVariant &value)
{
    T result;
    pdmvStateUnblob(value, &result);
    return result;
}

SgPen *pdmvWtPen(const QVariant &value)
{
    const QPen pen = pdmvWtUnblob<QPen>(value);
    // Qt's no-pen .. dash-dot-dot are the toolkit's 0..5; a custom dash (6) draws no line. The
    // width as stored: rounding would turn the thin grid lines of a saved display into others.
    return new SgPen(pdmvWtColor(pen.color()), int(pen.style()) % 6, pen.widthF(), PIXELS);
}

SgFont *pdmvWtFont(const QVariant &font, const QVariant &colour, double angle)
{
    const QFont f = pdmvWtUnblob<QFont>(font);
    const QColor c = pdmvWtUnblob<QColor>(colour);
    const int style = pdmvStateSgFontStyle(f);
    return new SgFont(f.family().toStdString(), f.pointSize(), pdmvWtColor(c), style, CENTER, angle);
}

QString pdmvWtSemanticTag(const PdmSharedCurve &curve)
{
    const PdmSharedSemantic semantic = curve->semantic();
    return semantic ? semantic->tag() : QString();
}

PdmSharedIndex pdmvWtIndex(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group ? group->index() : PdmSharedIndex();
}

bool pdmvWtLogKind(int type)
{
    return type == PdmCurve::NumericCurveType || type == PdmCurve::ScriptedNumericCurveType
           || type == PdmCurve::MultipleNumericCurveType;
}

int pdmvWtSourceCount(const PdmSharedCurve &curve)
{
    if (curve->type() != PdmCurve::MultipleNumericCurveType)
        return 1;
    const int dims = curve.staticCast<PdmMultipleNumericCurve>()->dimensions();
    return qBound(0, dims, int(PdmvGraphic::kMaxStateCount));
}

// A curve entry {id, dim, type, semantic, dataSrc} for the table on top, without "dim" for a
// negative dimension (lithology sources); the source is lent.
template <class Source>
void pdmvWtPushCurveEntry(lua_State *L, PdmvToolkitPool *pool, const PdmSharedCurve &curve, Source *source,
                          int dimension)
{
    lua_newtable(L);
    pdmvWtText(L, "id", curve->id().toString());
    if (dimension >= 0)
        pdmvWtNumber(L, "dim", dimension);
    pdmvWtNumber(L, "type", curve->type());
    const QString tag = pdmvWtSemanticTag(curve);
    if (!tag.isNull())
        pdmvWtText(L, "semantic", tag);
    pdmvWtToolkit(L, pool, "dataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
}

void pdmvWtPushLogEntry(lua_State *L, PdmvToolkitPool *pool, const PdmSharedCurve &curve, PdmvLogDataSrc *source)
{
    pdmvWtPushCurveEntry(L, pool, curve, source, source->dimension());
}

void pdmvWtPushLitoEntry(lua_State *L, PdmvToolkitPool *pool, const PdmSharedCurve &curve, PdmvLitoDataSrc *source)
{
    pdmvWtPushCurveEntry(L, pool, curve, source, -1);
}

// The depth labels of a log track in the decimals of its curve's semantic, as the table on top
// gets them; one style read per semantic (curves of one kind share it).
void pdmvWtIndexFormat(lua_State *L, const PdmSharedCurve &curve, PdmDataManager *dataManager,
                       QHash<const PdmSemantic *, QString> *formats)
{
    const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
    if (!semantic || !dataManager)
        return;
    auto known = formats->constFind(semantic.data());
    if (known == formats->constEnd()) {
        PdmStyleSemantic style(semantic, dataManager);
        bool found = false;
        const int digits = style.intAttribute(PdmStyle::DimensionDigits, &found);
        known = formats->insert(semantic.data(), found ? QStringLiteral("%%1v").arg(digits) : QString());
    }
    if (!known->isEmpty()) {
        pdmvWtText(L, "indexFormat", *known);
        pdmvWtText(L, "indexTipFormat", *known);
    }
}

// The curve a lithology fill reads its codes from, which the state does not name: the first
// handed lithology code curve, else the first of the filled curve's well (as a shown display
// finds it).
PdmSharedNumericCurve pdmvWtLithologyCurve(const QList<PdmSharedCurve> &curves, const PdmSharedCurve &filled,
                                           PdmDataManager *dataManager)
{
    for (const PdmSharedCurve &curve : curves) {
        if (curve && curve->type() == PdmCurve::NumericCurveType
            && pdmvWtSemanticTag(curve).compare(QLatin1String("lithologyinternalcode"), Qt::CaseInsensitive) == 0)
            return curve.staticCast<PdmNumericCurve>();
    }
    PdmSemanticManager *catalogue = dataManager ? dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic semantic =
        catalogue ? catalogue->semanticByTag(QStringLiteral("LithologyInternalCode")) : PdmSharedSemantic();
    const PdmSharedCurveGroup group = filled ? filled->group() : PdmSharedCurveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    QList<PdmSharedCurve> found;
    if (well && semantic)
        well->findCurvesBySemantic(semantic, &found, false);
    for (const PdmSharedCurve &curve : found) {
        const PdmSharedIndex index = pdmvWtIndex(curve);
        if (curve->type() == PdmCurve::NumericCurveType && index && curve->loadData() && index->loadData())
            return curve.staticCast<PdmNumericCurve>();
    }
    return PdmSharedNumericCurve();
}

// A log source of a stored curve identity and dimension for a fill's styler; null when the
// identity resolves to no numeric curve on a numeric index, or its values do not load.
PdmvLogDataSrc *pdmvWtStylerSource(PdmvGraphic *host, const QString &id, int dimension, PdmDataManager *dataManager)
{
    const PdmSharedCurve curve = dataManager ? dataManager->typedObject<PdmCurve>(PdmId::fromString(id)) : PdmSharedCurve();
    const PdmSharedIndex index = pdmvWtIndex(curve);
    if (!curve || !index || index->kind() != PdmIndex::NumericKind || !pdmvWtLogKind(curve->type()) || dimension < 0
        || dimension >= pdmvWtSourceCount(curve) || !curve->loadData() || !index->loadData())
        return nullptr;
    return PdmvLogDataSrc::create(curve, dimension, host, Unit(), Unit(), PdmDepthVisualizationMode(1, false), nullptr);
}

// What a fill's styler needs and the script cannot find while the display is being built, lent
// with the fill table on top: "styleColorGradient" and "styleDataSrc".
void pdmvWtPushStylerParts(lua_State *L, PdmvGraphic *host, PdmvToolkitPool *pool, const QVariantMap &state,
                           const QString &key, const PdmSharedCurve &filled, const QList<PdmSharedCurve> &curves,
                           PdmDataManager *dataManager)
{
    auto fill = [&](const char *name) { return state.value(key + QLatin1String(name)); };
    const int styleMode = fill("styleMode").toInt();
    if (styleMode == PdmvFillInfo::ColorScaleStyle) {
        if (const SgColorGradient *gradient =
                PdmxuGradientListManager::instance()->gradient(pdmvStoredGradientPosition(state, fill("styleGradient")))) {
            pdmvPushToolkit(L, gradient, "SgColorGradient");
            lua_setfield(L, -2, "styleColorGradient");
        }
        if (!state.contains(key + QLatin1String("styleCurId")))
            return;
        if (PdmvLogDataSrc *source =
                pdmvWtStylerSource(host, fill("styleCurId").toString(), fill("styleCurDim").toInt(), dataManager))
            pdmvWtToolkit(L, pool, "styleDataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
    } else if (styleMode == PdmvFillInfo::LithologyStyle || styleMode == PdmvFillInfo::OtherLithologyStyle) {
        // The other source a lithology styler read: its curve and dimension ("id:dim"); one that
        // cannot be read again gives the well's lithology, as a state without it does.
        const QString other = fill("styleLitoSrc").toString();
        const int colon = other.indexOf(QLatin1Char(':'));
        bool ok = styleMode == PdmvFillInfo::OtherLithologyStyle && colon > 0;
        const int dimension = ok ? other.mid(colon + 1).toInt(&ok) : 0;
        if (PdmvLogDataSrc *source = ok ? pdmvWtStylerSource(host, other.left(colon), dimension, dataManager) : nullptr) {
            pdmvWtToolkit(L, pool, "styleDataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
            return;
        }
        const PdmSharedNumericCurve codes = pdmvWtLithologyCurve(curves, filled, dataManager);
        if (!codes)
            return;
        auto *source = new PdmvLitoDataSrc(codes, host, Unit(), Unit(), PdmDepthVisualizationMode(1, false));
        pdmvWtToolkit(L, pool, "styleDataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
    }
}

// The fill table of one curve entry (its keys begin with key), on top of the stack; references
// to curves the track did not accept are dropped.
void pdmvWtPushFill(lua_State *L, PdmvToolkitPool *pool, const QVariantMap &state, const QString &key,
                    const QStringList &acceptedIds)
{
    auto fill = [&](const char *name) { return state.value(key + QLatin1String(name)); };
    auto has = [&](const char *name) { return state.contains(key + QLatin1String(name)); };
    lua_newtable(L);
    const int mode = fill("fillMode").toInt();
    pdmvWtNumber(L, "fillMode", mode);
    if (mode == 3)
        pdmvWtNumber(L, "fillAxe", fill("fillAxe").toDouble());
    if (mode == 4 && has("fillCurId") && acceptedIds.contains(fill("fillCurId").toString())) {
        pdmvWtText(L, "fillCurId", fill("fillCurId").toString());
        pdmvWtNumber(L, "fillCurDim", fill("fillCurDim").toInt());
    }
    if (has("rangeFirst"))
        pdmvWtNumber(L, "rangeFirst", fill("rangeFirst").toDouble());
    if (has("rangeLast"))
        pdmvWtNumber(L, "rangeLast", fill("rangeLast").toDouble());
    const int filter = fill("rangeFilter").toInt();
    pdmvWtNumber(L, "rangeFilter", filter);
    if (filter != 0) {
        pdmvWtNumber(L, "rangeVal1", fill("rangeVal1").toDouble());
        if (filter == 7)
            pdmvWtNumber(L, "rangeVal2", fill("rangeVal2").toDouble());
        if (has("rangeCurId") && acceptedIds.contains(fill("rangeCurId").toString())) {
            pdmvWtText(L, "rangeCurId", fill("rangeCurId").toString());
            pdmvWtNumber(L, "rangeCurDim", fill("rangeCurDim").toInt());
        }
    }
    const int styleMode = fill("styleMode").toInt();
    pdmvWtNumber(L, "styleMode", styleMode);
    auto *brush = new SgBrush(pdmvWtColor(pdmvWtUnblob<QBrush>(fill("styleBrushFg")).color()));
    brush->setTransparent(fill("styleBrushTransparent").toBool());
    brush->setAlpha(uchar(fill("styleBrushAlpha").toInt()));
    if (styleMode == 1) {
        brush->setBgColor(pdmvWtColor(pdmvWtUnblob<QBrush>(fill("styleBrushBg")).color()));
        brush->setFillStyle(fill("styleBrushFillStyle").toInt());
    }
    if (styleMode == PdmvFillInfo::PatternStyle) {
        brush->setFillStyle(FS_PATTERN);
        brush->setPatternTag(fill("patternTag").toString().toStdString());
    }
    pdmvWtToolkit(L, pool, "styleBrush", brush, brush, "SgBrush");
    if (styleMode == 3) {
        pdmvWtNumber(L, "styleGradient", pdmvStoredGradientPosition(state, fill("styleGradient")));
        pdmvWtNumber(L, "styleMin", fill("styleMin").toDouble());
        pdmvWtNumber(L, "styleMax", fill("styleMax").toDouble());
        // Passed as stored, whether or not that curve is in the track.
        if (has("styleCurId")) {
            pdmvWtText(L, "styleCurId", fill("styleCurId").toString());
            pdmvWtNumber(L, "styleCurDim", fill("styleCurDim").toInt());
        }
    }
}

// A saved log of a track: the curve and one dimension, or every dimension (-1) for a state that
// lists curves alone.
struct PdmvWtLog
{
    PdmSharedCurve curve;
    int dimension;
};

// The logs of a log track again: only handed curves, on a numeric index, of a numeric kind.
// The dimensions shown ("id:dim;" items) when the state has them, else every dimension.
std::vector<PdmvWtLog> pdmvWtSavedLogs(const QVariantMap &state, const QString &prefix,
                                        const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager,
                                        QStringList *acceptedIds)
{
    std::vector<PdmvWtLog> out;
    const QString pairs = state.value(prefix + QStringLiteral("curveDims")).toString();
    std::vector<std::pair<PdmId, int>> wanted;
    if (!pairs.isEmpty()) {
        for (const QString &item : pairs.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int colon = item.indexOf(QLatin1Char(':'));
            bool ok = colon > 0;
            const int dimension = ok ? item.mid(colon + 1).toInt(&ok) : 0;
            if (ok && dimension >= 0)
                wanted.emplace_back(PdmId::fromString(item.left(colon)), dimension);
            if (int(wanted.size()) >= PdmvGraphic::kMaxStateCount)
                break;
        }
    } else {
        const QString idText = state.value(prefix + QStringLiteral("curves")).toString();
        const PdmIdList ids = idText.isEmpty() ? PdmIdList() : PdmIdListFromString(idText);
        for (const PdmId id : ids.mid(0, PdmvGraphic::kMaxStateCount))
            wanted.emplace_back(id, -1);
    }
    for (const auto &item : wanted) {
        const PdmSharedCurve curve =
            dataManager ? dataManager->typedObject<PdmCurve>(item.first) : PdmSharedCurve();
        const PdmSharedIndex index = pdmvWtIndex(curve);
        if (!curve || !curves.contains(curve) || !index || index->kind() != PdmIndex::NumericKind
            || !pdmvWtLogKind(curve->type()))
            continue;
        if (item.second >= pdmvWtSourceCount(curve) || (item.second > 0 && curve->type() != PdmCurve::MultipleNumericCurveType))
            continue;
        out.push_back({curve, item.second});
        const QString id = curve->id().toString();
        if (!acceptedIds->contains(id))
            *acceptedIds << id;
    }
    return out;
}

// The "curves" array of a saved log track, on top of the stack.
void pdmvWtPushLogCurves(lua_State *L, PdmvGraphic *host, PdmvToolkitPool *pool, const QVariantMap &state,
                         const QString &prefix, const std::vector<PdmvWtLog> &logs, const QStringList &acceptedIds,
                         const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager)
{
    const PdmDepthVisualizationMode measured(1, false);
    lua_newtable(L);
    int entry = 1;
    for (const PdmvWtLog &log : logs) {
        const int first = log.dimension < 0 ? 0 : log.dimension;
        const int last = log.dimension < 0 ? pdmvWtSourceCount(log.curve) - 1 : log.dimension;
        for (int d = first; d <= last; ++d) {
            PdmvLogDataSrc *source = PdmvLogDataSrc::create(log.curve, d, host, Unit(), Unit(), measured, nullptr);
            if (!source)
                continue;
            pdmvWtPushLogEntry(L, pool, log.curve, source);
            const QString key =
                prefix + QStringLiteral("curve%1_%2_").arg(log.curve->id().toString()).arg(source->dimension());
            if (state.contains(key + QStringLiteral("fillMode"))) {
                pdmvWtPushFill(L, pool, state, key, acceptedIds);
                pdmvWtPushStylerParts(L, host, pool, state, key, log.curve, curves, dataManager);
                lua_setfield(L, -2, "fillInfo");
            }
            lua_rawseti(L, -2, entry++);
        }
    }
}

// The "curves" array of a saved lithology track: its code curves, looked up in the whole model.
void pdmvWtPushLitoCurves(lua_State *L, PdmvGraphic *host, PdmvToolkitPool *pool, const QString &idText,
                          PdmDataManager *dataManager)
{
    const PdmDepthVisualizationMode measured(1, false);
    const PdmIdList ids = idText.isEmpty() ? PdmIdList() : PdmIdListFromString(idText);
    lua_newtable(L);
    int entry = 1;
    for (const PdmId id : ids.mid(0, PdmvGraphic::kMaxStateCount)) {
        const PdmSharedCurve curve = dataManager ? dataManager->typedObject<PdmCurve>(id) : PdmSharedCurve();
        const PdmSharedIndex index = pdmvWtIndex(curve);
        if (!curve || !index || index->kind() != PdmIndex::NumericKind || curve->type() != PdmCurve::NumericCurveType)
            continue;
        pdmvWtPushLitoEntry(L, pool, curve,
                            new PdmvLitoDataSrc(curve.staticCast<PdmNumericCurve>(), host, Unit(), Unit(), measured));
        lua_rawseti(L, -2, entry++);
    }
}

void pdmvWtPushIndexAxe(lua_State *L, const QVariantMap &state, const QString &prefix)
{
    auto value = [&](const char *name) { return state.value(prefix + QLatin1String(name)); };
    const bool autoMode = value("autoMode").toBool();
    pdmvWtBool(L, "indexAutoMode", autoMode);
    if (autoMode) {
        pdmvWtBool(L, "indexInv", value("inv").toBool());
    } else {
        pdmvWtNumber(L, "indexFirst", value("first").toDouble());
        pdmvWtNumber(L, "indexLast", value("last").toDouble());
        pdmvWtNumber(L, "indexMajor", value("major").toDouble());
        pdmvWtNumber(L, "indexMinor", value("minor").toDouble());
    }
    pdmvWtBool(L, "indexLog", value("log").toBool());
    pdmvWtBool(L, "indexShowMinor", value("showMinor").toBool());
}

void pdmvWtPushGrids(lua_State *L, PdmvToolkitPool *pool, const QVariantMap &state, const QString &prefix)
{
    const char *const sides[] = {"h", "v"};
    for (const char *side : sides) {
        const QString grid = prefix + QLatin1String(side);
        auto field = [side](const char *name) { return QByteArray(side).append(name); };
        const bool regular = state.value(grid + QStringLiteral("RegularGrid")).toBool();
        pdmvWtBool(L, field("RegularGrid").constData(), regular);
        pdmvWtBool(L, field("GridVisible").constData(), state.value(grid + QStringLiteral("GridVisible")).toBool());
        SgPen *major = pdmvWtPen(state.value(grid + QStringLiteral("GridMajorPen")));
        pdmvWtToolkit(L, pool, field("MajorPen").constData(), major, major, "SgPen");
        SgPen *minor = pdmvWtPen(state.value(grid + QStringLiteral("GridMinorPen")));
        pdmvWtToolkit(L, pool, field("MinorPen").constData(), minor, minor, "SgPen");
        if (regular) {
            pdmvWtNumber(L, field("GridMajor").constData(), state.value(grid + QStringLiteral("GridMajor")).toDouble());
            pdmvWtNumber(L, field("GridMinor").constData(), state.value(grid + QStringLiteral("GridMinor")).toDouble());
        }
    }
}
// A column entry {id, type, filter, semantic, dataSrc} on top, id and type those of the curve the
// source reads (none for a source without one), the filter only when given.
void pdmvWtPushColumnEntry(lua_State *L, PdmvToolkitPool *pool, const PdmSharedCurve &curve,
                           PdmvColumnDataSrc *source, const QString &filter, const QString &semantic)
{
    lua_newtable(L);
    if (curve) {
        pdmvWtText(L, "id", curve->id().toString());
        pdmvWtNumber(L, "type", curve->type());
    }
    if (!filter.isNull())
        pdmvWtText(L, "filter", filter);
    pdmvWtText(L, "semantic", semantic);
    pdmvWtToolkit(L, pool, "dataSrc", source, static_cast<SglDataSrc *>(source), "SglDataSrc");
}

// The first text curve of the group for a semantic tag of the catalogue; null when missing.
PdmSharedTextCurve pdmvWtGroupTextCurve(const PdmSharedCurveGroup &group, PdmSemanticManager *semantics,
                                        const char *tag)
{
    const PdmSharedSemantic semantic = semantics ? semantics->semanticByTag(QLatin1String(tag)) : PdmSharedSemantic();
    QList<PdmSharedCurve> found;
    if (group && semantic)
        group->findCurvesBySemantic(semantic, &found, true);
    return found.isEmpty() ? PdmSharedTextCurve() : pdmCast<PdmTextCurve>(found.first());
}

// The hydrocarbon indications of the curve's group: null unless all three text curves are there.
PdmvIhcDataSrc *pdmvWtIhcSource(const PdmSharedCurve &curve, PdmvGraphic *host, const Unit &indexUnit,
                                const PdmDepthVisualizationMode &datum, PdmDataManager *dataManager)
{
    PdmSemanticManager *semantics = dataManager ? dataManager->semanticManager() : nullptr;
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedTextCurve type = pdmvWtGroupTextCurve(group, semantics, PdmvGraphic::kIhcType);
    const PdmSharedTextCurve origin = pdmvWtGroupTextCurve(group, semantics, PdmvGraphic::kIhcOrigin);
    const PdmSharedTextCurve sample = pdmvWtGroupTextCurve(group, semantics, PdmvGraphic::kIhcSample);
    if (!type || !origin || !sample)
        return nullptr;
    return new PdmvIhcDataSrc(type, origin, sample, host, indexUnit, Unit(), datum);
}
} // namespace

bool PdmvGraphic::wellStateToLua(const QVariantMap &state, const LuaRef &tracks, int *tagId,
                                 const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager,
                                 QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::wellStateToLua");
    Q_UNUSED(errorText)
    int id = 0;
    const bool ok = tracksFromSingleWellState(state, tracks, id, curves, dataManager);
    if (tagId)
        *tagId = id;
    return ok;
}

bool PdmvGraphic::tracksFromSingleWellState(const QVariantMap &state, const LuaRef &tracks, int &tagId,
                                            const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmvGraphic::tracksFromSingleWellState");
    tagId = state.value(QStringLiteral("tagId")).toInt();
    if (!m_luaEnv || !tracks.isTable())
        return true;
    lua_State *L = m_luaEnv->state();
    PdmvToolkitPool *pool = toolkitPool();
    // A count from project data never drives an unbounded loop.
    const int count = pdmvStateCount(state, QStringLiteral("nTrack"), int(kMaxStateCount));
    QHash<const PdmSemantic *, QString> formats;
    for (int n = 1; n <= count; ++n) {
        const int top = lua_gettop(L);
        const QString prefix = QStringLiteral("track%1_").arg(n);
        auto value = [&](const char *name) { return state.value(prefix + QLatin1String(name)); };
        lua_newtable(L);
        pdmvWtText(L, "templateName", value("template").toString());
        const QVariant size = value("size");
        bool sizeOk = false;
        const double sizeValue = size.toDouble(&sizeOk);
        if (size.isValid() && sizeOk && qAbs(sizeValue) < 1e9)
            pdmvWtNumber(L, "trackSize", qRound(sizeValue));
        pdmvWtNumber(L, "trackId", value("id").toInt());
        const int type = value("type").toInt();
        if (type == 0) {
            pdmvWtPushIndexAxe(L, state, prefix);
        } else if (type == 1) {
            QStringList acceptedIds;
            const std::vector<PdmvWtLog> logs = pdmvWtSavedLogs(state, prefix, curves, dataManager, &acceptedIds);
            pdmvWtPushLogCurves(L, this, pool, state, prefix, logs, acceptedIds, curves, dataManager);
            lua_setfield(L, -2, "curves");
            // The depth labels as the track had them when it was first made from the data.
            if (!logs.empty())
                pdmvWtIndexFormat(L, logs.front().curve, dataManager, &formats);
            pdmvWtPushGrids(L, pool, state, prefix);
        } else if (type == 2) {
            pdmvWtPushLitoCurves(L, this, pool, value("curves").toString(), dataManager);
            lua_setfield(L, -2, "curves");
        }
        SgFont *font = pdmvWtFont(value("titleFont"), value("titleFontColor"), value("titleAngle").toDouble());
        pdmvWtToolkit(L, pool, "titleFont", font, font, "SgFont");
        pdmvWtNumber(L, "titleTextSize", value("headerTextSize").toInt());
        pdmvWtNumber(L, "titleTextMinSize", value("headerMinTextSize").toInt());
        tracks.push();
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, n);
        lua_settop(L, top);
    }
    return true;
}

bool PdmvGraphic::wellDataToLua(const LuaRef &tracks, const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                                const PdmDepthVisualizationMode &datum, PdmDataManager *dataManager,
                                PdmLayerManager *layerManager, QString *errorText, const QStringList &markerEntries,
                                const QStringList &layerEntries, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvGraphic::wellDataToLua");
    Q_UNUSED(errorText)
    return defaultWellTracks(tracks, curves, depthUnit, datum, dataManager, layerManager, markerEntries, layerEntries,
                             well);
}

bool PdmvGraphic::defaultWellTracks(const LuaRef &tracks, const QList<PdmSharedCurve> &curves, const Unit &indexUnit,
                                    const PdmDepthVisualizationMode &datum, PdmDataManager *dataManager,
                                    PdmLayerManager *layerManager, const QStringList &markerFilters,
                                    const QStringList &layerFilters, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvGraphic::defaultWellTracks");
    if (!m_luaEnv || !tracks.isTable())
        return false;
    lua_State *L = m_luaEnv->state();
    PdmvToolkitPool *pool = toolkitPool();
    QHash<const PdmSemantic *, QString> formats;
    int n = 1;
    // The entry table on top becomes the only entry of a new track.
    auto storeSingleEntryTrack = [&]() {
        lua_newtable(L);
        lua_insert(L, -2);
        lua_rawseti(L, -2, 1);
        lua_newtable(L);
        lua_insert(L, -2);
        lua_setfield(L, -2, "curves");
        tracks.push();
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, n++);
    };
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedIndex index = pdmvWtIndex(curve);
        if (!index)
            continue;
        const int type = curve->type();
        const QString tag = pdmvWtSemanticTag(curve);
        const bool litho = type == PdmCurve::NumericCurveType && tag == QLatin1String("lithologyinternalcode");
        const int top = lua_gettop(L);
        if (index->kind() == PdmIndex::IntervalKind) {
            if (litho) {
                pdmvWtPushLitoEntry(L, pool, curve, new PdmvLitoDataSrc(curve.staticCast<PdmNumericCurve>(), this,
                                                                        indexUnit, Unit(), datum));
                storeSingleEntryTrack();
            } else if (type == PdmCurve::TextCurveType && tag == QLatin1String("biostratigraphy")) {
                auto *source = new PdmvClassDataSrc(curve, QSharedPointer<SgPalette>(), this, indexUnit, Unit(), datum);
                pdmvWtPushColumnEntry(L, pool, curve, source, QString(), tag);
                storeSingleEntryTrack();
            } else if (type == PdmCurve::TextCurveType && tag == QLatin1String(kIhcType)) {
                PdmvIhcDataSrc *source = pdmvWtIhcSource(curve, this, indexUnit, datum, dataManager);
                if (source) {
                    lua_newtable(L);
                    pdmvWtText(L, "id", source->sampleCurve()->id().toString());
                    pdmvWtText(L, "type", QStringLiteral("ihc"));
                    pdmvWtToolkit(L, pool, "dataSrc", source, static_cast<SgPointDataSrc *>(source), "SgPointDataSrc");
                    storeSingleEntryTrack();
                }
            }
            lua_settop(L, top);
            continue;
        }
        if (index->kind() != PdmIndex::NumericKind || !pdmvWtLogKind(type))
            continue;
        lua_newtable(L);
        if (litho) {
            pdmvWtPushLitoEntry(L, pool, curve,
                                new PdmvLitoDataSrc(curve.staticCast<PdmNumericCurve>(), this, indexUnit, Unit(), datum));
            lua_rawseti(L, -2, 1);
        } else {
            int entry = 1;
            const int sources = pdmvWtSourceCount(curve);
            for (int d = 0; d < sources; ++d) {
                PdmvLogDataSrc *source = PdmvLogDataSrc::create(curve, d, this, indexUnit, Unit(), datum, nullptr);
                if (!source)
                    continue;
                pdmvWtPushLogEntry(L, pool, curve, source);
                lua_rawseti(L, -2, entry++);
            }
        }
        lua_newtable(L);
        lua_insert(L, -2);
        lua_setfield(L, -2, "curves");
        pdmvWtIndexFormat(L, curve, dataManager, &formats);
        tracks.push();
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, n++);
        lua_settop(L, top);
    }
    if (indexUnit.canConvertTo(Unit(QStringLiteral("m")))) {
        PdmMarkerManager *markers = layerManager ? layerManager->markerManager() : nullptr;
        for (const QString &filter : markerFilters) {
            const int top = lua_gettop(L);
            auto *source = new PdmvMarkerDataSrc(markers, well, this, indexUnit, Unit(), datum);
            source->setFilter(filter);
            pdmvWtPushColumnEntry(L, pool, source->curve(), source, filter, QStringLiteral("markerdata"));
            storeSingleEntryTrack();
            lua_settop(L, top);
        }
        for (const QString &filter : layerFilters) {
            const int top = lua_gettop(L);
            auto *source = new PdmvLayerDataSrc(layerManager, well, this, indexUnit, Unit(), datum);
            source->setFilter(filter);
            pdmvWtPushColumnEntry(L, pool, source->curve(), source, filter, QStringLiteral("layerdata"));
            storeSingleEntryTrack();
            lua_settop(L, top);
        }
    }
    return n > 1;
}
