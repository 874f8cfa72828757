#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmStyleSemantic.h"
#include "pdmWell.h"
#include "pdmvLogDataSrc.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgPen.h"
#include "unit.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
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

// The stored byte forms of the display states are Qt 4's.
template <class T>
T pdmvWtDecode(const QVariant &value)
{
    T result;
    const QByteArray bytes = value.toByteArray();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    stream >> result;
    return result;
}

SgColor pdmvWtColor(const QColor &color)
{
    return SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()));
}

SgPen *pdmvWtPen(const QVariant &value)
{
    const QPen pen = pdmvWtDecode<QPen>(value);
    // Qt's no-pen .. dash-dot-dot are the toolkit's 0..5; a custom dash (6) draws no line.
    return new SgPen(pdmvWtColor(pen.color()), int(pen.style()) % 6, double(pen.width()), PIXELS);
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

// A curve entry {id, dim, type, semantic, dataSrc} for the table on top; the source is lent.
void pdmvWtPushLogEntry(lua_State *L, PdmvToolkitPool *pool, const PdmSharedCurve &curve, PdmvLogDataSrc *source)
{
    lua_newtable(L);
    pdmvWtText(L, "id", curve->id().toString());
    pdmvWtNumber(L, "dim", source->dimension());
    pdmvWtNumber(L, "type", curve->type());
    const QString tag = pdmvWtSemanticTag(curve);
    if (!tag.isNull())
        pdmvWtText(L, "semantic", tag);
    pdmvWtToolkit(L, pool, "dataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
}

// Kinds of the track type index whose tracks and sources are not built yet.
bool pdmvWtKindNotBuilt(int type)
{
    return type == 2 || type == 5 || type == 6 || type == 8 || type == 9;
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
    const int count = qBound(0, state.value(QStringLiteral("nTrack")).toInt(), int(kMaxStateCount));
    const PdmDepthVisualizationMode measured(1, false);
    for (int n = 1; n <= count; ++n) {
        const int top = lua_gettop(L);
        const QString prefix = QStringLiteral("track%1_").arg(n);
        auto value = [&](const char *name) { return state.value(prefix + QLatin1String(name)); };
        const int type = value("type").toInt();
        if (pdmvWtKindNotBuilt(type)) {
            qDebug().noquote() << QStringLiteral("track %1 of kind %2 left out: not built yet").arg(n).arg(type);
            continue;
        }
        lua_newtable(L);
        pdmvWtText(L, "templateName", value("template").toString());
        const QVariant size = value("size");
        bool sizeOk = false;
        const double sizeValue = size.toDouble(&sizeOk);
        if (size.isValid() && sizeOk && qAbs(sizeValue) < 1e9)
            pdmvWtNumber(L, "trackSize", qRound(sizeValue));
        pdmvWtNumber(L, "trackId", value("id").toInt());
        if (type == 0) {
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
        } else if (type == 1) {
            // The curves again: only handed ones, on a numeric index, of a numeric kind.
            std::vector<PdmSharedCurve> accepted;
            QStringList acceptedIds;
            const QString idText = value("curves").toString();
            const PdmIdList ids = idText.isEmpty() ? PdmIdList() : PdmIdListFromString(idText);
            for (const PdmId id : ids) {
                const PdmSharedCurve curve = dataManager ? dataManager->typedObject<PdmCurve>(id) : PdmSharedCurve();
                const PdmSharedIndex index = pdmvWtIndex(curve);
                if (!curve || !curves.contains(curve) || !index || index->kind() != PdmIndex::NumericKind
                    || !pdmvWtLogKind(curve->type()))
                    continue;
                accepted.push_back(curve);
                acceptedIds << curve->id().toString();
            }
            lua_newtable(L);
            int entry = 1;
            for (const PdmSharedCurve &curve : accepted) {
                const int sources = pdmvWtSourceCount(curve);
                for (int d = 0; d < sources; ++d) {
                    PdmvLogDataSrc *source = PdmvLogDataSrc::create(curve, d, this, Unit(), Unit(), measured, nullptr);
                    if (!source)
                        continue;
                    pdmvWtPushLogEntry(L, pool, curve, source);
                    const QString key =
                        prefix + QStringLiteral("curve%1_%2_").arg(curve->id().toString()).arg(source->dimension());
                    auto fill = [&](const char *name) { return state.value(key + QLatin1String(name)); };
                    if (state.contains(key + QStringLiteral("fillMode"))) {
                        lua_newtable(L);
                        const int mode = fill("fillMode").toInt();
                        pdmvWtNumber(L, "fillMode", mode);
                        if (mode == 3)
                            pdmvWtNumber(L, "fillAxe", fill("fillAxe").toDouble());
                        if (mode == 4 && state.contains(key + QStringLiteral("fillCurId"))
                            && acceptedIds.contains(fill("fillCurId").toString())) {
                            pdmvWtText(L, "fillCurId", fill("fillCurId").toString());
                            pdmvWtNumber(L, "fillCurDim", fill("fillCurDim").toInt());
                        }
                        if (state.contains(key + QStringLiteral("rangeFirst")))
                            pdmvWtNumber(L, "rangeFirst", fill("rangeFirst").toDouble());
                        if (state.contains(key + QStringLiteral("rangeLast")))
                            pdmvWtNumber(L, "rangeLast", fill("rangeLast").toDouble());
                        const int filter = fill("rangeFilter").toInt();
                        pdmvWtNumber(L, "rangeFilter", filter);
                        if (filter != 0) {
                            pdmvWtNumber(L, "rangeVal1", fill("rangeVal1").toDouble());
                            if (filter == 7)
                                pdmvWtNumber(L, "rangeVal2", fill("rangeVal2").toDouble());
                            if (state.contains(key + QStringLiteral("rangeCurId"))
                                && acceptedIds.contains(fill("rangeCurId").toString())) {
                                pdmvWtText(L, "rangeCurId", fill("rangeCurId").toString());
                                pdmvWtNumber(L, "rangeCurDim", fill("rangeCurDim").toDouble());
                            }
                        }
                        const int styleMode = fill("styleMode").toInt();
                        pdmvWtNumber(L, "styleMode", styleMode);
                        auto *brush = new SgBrush(pdmvWtColor(pdmvWtDecode<QBrush>(fill("styleBrushFg")).color()));
                        brush->setTransparent(fill("styleBrushTransparent").toBool());
                        brush->setAlpha(uchar(fill("styleBrushAlpha").toInt()));
                        if (styleMode == 1) {
                            brush->setBgColor(pdmvWtColor(pdmvWtDecode<QBrush>(fill("styleBrushBg")).color()));
                            brush->setFillStyle(fill("styleBrushFillStyle").toInt());
                        }
                        pdmvWtToolkit(L, pool, "styleBrush", brush, brush, "SgBrush");
                        if (styleMode == 3) {
                            pdmvWtNumber(L, "styleGradient", fill("styleGradient").toInt());
                            pdmvWtNumber(L, "styleMin", fill("styleMin").toDouble());
                            pdmvWtNumber(L, "styleMax", fill("styleMax").toDouble());
                            // Passed as stored, whether or not that curve is in the track.
                            if (state.contains(key + QStringLiteral("styleCurId"))) {
                                pdmvWtText(L, "styleCurId", fill("styleCurId").toString());
                                pdmvWtNumber(L, "styleCurDim", fill("styleCurDim").toInt());
                            }
                        }
                        lua_setfield(L, -2, "fillInfo");
                    }
                    lua_rawseti(L, -2, entry++);
                }
            }
            lua_setfield(L, -2, "curves");
            const char *const sides[] = {"h", "v"};
            for (const char *side : sides) {
                const QString grid = prefix + QLatin1String(side);
                const bool regular = state.value(grid + QStringLiteral("RegularGrid")).toBool();
                pdmvWtBool(L, QByteArray(side).append("RegularGrid").constData(), regular);
                pdmvWtBool(L, QByteArray(side).append("GridVisible").constData(),
                           state.value(grid + QStringLiteral("GridVisible")).toBool());
                SgPen *major = pdmvWtPen(state.value(grid + QStringLiteral("GridMajorPen")));
                pdmvWtToolkit(L, pool, QByteArray(side).append("MajorPen").constData(), major, major, "SgPen");
                SgPen *minor = pdmvWtPen(state.value(grid + QStringLiteral("GridMinorPen")));
                pdmvWtToolkit(L, pool, QByteArray(side).append("MinorPen").constData(), minor, minor, "SgPen");
                if (regular) {
                    pdmvWtNumber(L, QByteArray(side).append("GridMajor").constData(),
                                 state.value(grid + QStringLiteral("GridMajor")).toDouble());
                    pdmvWtNumber(L, QByteArray(side).append("GridMinor").constData(),
                                 state.value(grid + QStringLiteral("GridMinor")).toDouble());
                }
            }
        }
        SgFont *font = sgFontFromStoredFont(value("titleFontColor").toByteArray(), value("titleFont").toByteArray(),
                                            value("titleAngle").toDouble(), QDataStream::Qt_4_8);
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
    Q_UNUSED(layerManager)
    Q_UNUSED(well)
    if (!m_luaEnv || !tracks.isTable())
        return false;
    lua_State *L = m_luaEnv->state();
    PdmvToolkitPool *pool = toolkitPool();
    QHash<const PdmSemantic *, QString> formats;
    int n = 1;
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedIndex index = pdmvWtIndex(curve);
        if (!index)
            continue;
        const int type = curve->type();
        const QString tag = pdmvWtSemanticTag(curve);
        if (index->kind() == PdmIndex::IntervalKind) {
            // Biostratigraphy, hydrocarbon indications and lithology on intervals.
            if ((type == PdmCurve::TextCurveType && (tag == QLatin1String("biostratigraphy") || tag == QLatin1String(kIhcType)))
                || (type == PdmCurve::NumericCurveType && tag == QLatin1String("lithologyinternalcode")))
                qDebug().noquote() << QStringLiteral("curve %1 (%2) left out: its track is not built yet").arg(curve->name(), tag);
            continue;
        }
        if (index->kind() != PdmIndex::NumericKind || !pdmvWtLogKind(type))
            continue;
        if (type == PdmCurve::NumericCurveType && tag == QLatin1String("lithologyinternalcode")) {
            qDebug().noquote() << QStringLiteral("curve %1 left out: the lithology track is not built yet").arg(curve->name());
            continue;
        }
        const int top = lua_gettop(L);
        lua_newtable(L);
        lua_newtable(L);
        int entry = 1;
        const int sources = pdmvWtSourceCount(curve);
        for (int d = 0; d < sources; ++d) {
            PdmvLogDataSrc *source = PdmvLogDataSrc::create(curve, d, this, indexUnit, Unit(), datum, nullptr);
            if (!source)
                continue;
            pdmvWtPushLogEntry(L, pool, curve, source);
            lua_rawseti(L, -2, entry++);
        }
        lua_setfield(L, -2, "curves");
        const PdmSharedSemantic semantic = curve->semantic();
        if (semantic && dataManager) {
            // One style read per semantic: curves of one kind share it.
            auto known = formats.constFind(semantic.data());
            if (known == formats.constEnd()) {
                PdmStyleSemantic style(semantic, dataManager);
                bool found = false;
                const int digits = style.intAttribute(PdmStyle::DimensionDigits, &found);
                known = formats.insert(semantic.data(), found ? QStringLiteral("%%1v").arg(digits) : QString());
            }
            if (!known->isEmpty()) {
                pdmvWtText(L, "indexFormat", *known);
                pdmvWtText(L, "indexTipFormat", *known);
            }
        }
        tracks.push();
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, n++);
        lua_settop(L, top);
    }
    if (indexUnit.canConvertTo(Unit(QStringLiteral("m"))) && (!markerFilters.isEmpty() || !layerFilters.isEmpty()))
        qDebug().noquote() << QStringLiteral("%1 marker and %2 layer tracks left out: not built yet")
                                  .arg(markerFilters.size())
                                  .arg(layerFilters.size());
    return n > 1;
}
