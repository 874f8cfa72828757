#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "luaVariant.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvDisplaySession.h"
#include "pdmvGraphicHelpers.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvToolkitPool.h"
#include "pdmvWellTaskManager.h"
#include "sgGraphic.h"
#include "unit.h"

#include <QDataStream>

#include <lua.hpp>

namespace {
// The curves of the list that belong to the well; when none does, every curve of its groups.
QList<PdmSharedCurve> pdmvMwCurvesOfWell(const PdmSharedWell &well, const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("pdmvMwCurvesOfWell");
    QList<PdmSharedCurve> own;
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        if (group && group->well() == well && !own.contains(curve))
            own.append(curve);
    }
    if (own.isEmpty())
        pdmvAppendWellCurves(well, &own);
    return own;
}

// The keys of one well of a multi-well state ("well3_track1_type"), without their prefix.
QVariantMap pdmvMwWellState(const QVariantMap &state, int n)
{
    CALL_STACK_SCOPE("pdmvMwWellState");
    const QString prefix = QStringLiteral("well%1_").arg(n);
    QVariantMap own;
    for (auto it = state.lowerBound(prefix); it != state.cend() && it.key().startsWith(prefix); ++it)
        own.insert(it.key().mid(prefix.size()), it.value());
    return own;
}

} // namespace

LuaRef *PdmvGraphic::multiDisplayObject(QList<PdmSharedWell> *wells, const QList<PdmSharedCurve> &curves,
                                        const QMultiMap<PdmSharedWell, QString> &markers,
                                        const QMultiMap<PdmSharedWell, QString> &layers, const QVariantMap &state,
                                        PdmDataManager *dataManager, PdmMarkerManager *markerManager,
                                        const QString &templatePath, bool *loadFailed, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::multiDisplayObject");
    LuaStackGuard guard(m_luaEnv);
    lua_State *L = m_luaEnv->state();
    // Which wells, and the state of each.
    QList<PdmSharedWell> candidates;
    QList<QVariantMap> wellStates;
    if (!state.isEmpty()) {
        const int count = qBound(0, state.value(QStringLiteral("nWell")).toInt(), int(kMaxStateCount));
        for (int n = 1; n <= count; ++n) {
            const PdmId id = PdmId::fromString(state.value(QStringLiteral("well%1_id").arg(n)).toString());
            for (const PdmSharedWell &well : *wells) {
                if (well && well->id() == id && !candidates.contains(well)) {
                    candidates << well;
                    wellStates << pdmvMwWellState(state, n);
                    break;
                }
            }
        }
    } else {
        for (const PdmSharedWell &well : *wells) {
            if (well && !candidates.contains(well))
                candidates << well;
        }
    }
    PdmLayerManager *layerManager = markerManager ? markerManager->layerManager() : nullptr;
    const LuaRef options = LuaRef::createTable(m_luaEnv);
    const LuaRef wellTables = LuaRef::createTable(m_luaEnv);
    QList<PdmSharedWell> kept;
    for (int i = 0; i < candidates.size(); ++i) {
        const PdmSharedWell &well = candidates.at(i);
        const QList<PdmSharedCurve> own = pdmvMwCurvesOfWell(well, curves);
        if (!loadCurveValues(own, errorText)) {
            *loadFailed = true;
            return nullptr;
        }
        const LuaRef wellTable = LuaRef::createTable(m_luaEnv);
        const LuaRef tracks = LuaRef::createTable(m_luaEnv);
        wellTable.setField("title", well->name());
        bool read = true;
        if (!wellStates.isEmpty()) {
            int tagId = 0;
            read = tracksFromSingleWellState(wellStates.at(i), tracks, tagId, own, dataManager);
        } else if (!templatePath.isEmpty()) {
            read = multiWellTemplateToLua(templatePath, tracks, own, Unit(), dataManager, errorText);
            // What the reader lent to Lua lives as long as the session.
            for (QObject *object : takeReaderObjects())
                toolkitPool()->adopt(object);
        } else {
            read = wellDataToLua(tracks, own, Unit(), PdmDepthVisualizationMode(1, false), dataManager, layerManager,
                                 errorText, markers.values(well), layers.values(well), well);
            wellTable.setField("includeDepthTrack", true);
        }
        if (!read)
            return nullptr;
        if (tracks.length() == 0)
            continue;
        pdmvSetTableField(wellTable, "tracks", tracks);
        kept << well;
        wellTables.push();
        wellTable.push();
        lua_rawseti(L, -2, int(kept.size()));
        lua_pop(L, 1);
    }
    *wells = kept;
    if (kept.isEmpty())
        return nullptr;
    pdmvSetTableField(options, "wells", wellTables);
    if (!m_luaEnv->callFunction1(QStringLiteral("MultiDisplay"), QVariant::fromValue(LuaTable(options)), 1, errorText))
        return nullptr;
    if (!lua_istable(L, -1))
        return nullptr;
    return new LuaRef(m_luaEnv, -1, true);
}

QSharedPointer<PdmvMultiWellDisplay> PdmvGraphic::createMultiWellDisplay(
    const QList<PdmSharedWell> &wells, const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves,
    const QMultiMap<PdmSharedWell, QString> &markers, const QMultiMap<PdmSharedWell, QString> &layers,
    const QVariantMap &state, const QString &displayType, const PdmSharedProject &project,
    PdmDataManager *dataManager, PdmMarkerManager *markerManager, const QString &templatePath,
    PdmfmImageManager *imageManager, PdmDepthVisualizationMode *datum, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createMultiWellDisplay");
    Q_UNUSED(displayType)
    QString error;
    const std::shared_ptr<PdmvDisplaySession> previous = m_session;
    PdmvCanvasPreDraw *previousPreDraw = m_canvas ? m_canvas->preDraw() : nullptr;
    auto fail = [&](const QString &message) {
        restoreSession(previous, previousPreDraw);
        if (errorText)
            *errorText = message;
        return QSharedPointer<PdmvMultiWellDisplay>();
    };
    // The wells given, else those of the curves, in order and once each.
    QList<PdmSharedWell> shown;
    for (const PdmSharedWell &well : wells) {
        if (well && !shown.contains(well))
            shown << well;
    }
    if (shown.isEmpty()) {
        for (const PdmSharedCurve &curve : curves) {
            const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
            const PdmSharedWell well = group ? group->well() : PdmSharedWell();
            if (well && !shown.contains(well))
                shown << well;
        }
    }
    if (shown.isEmpty())
        return fail(tr("Poço não encontrado."));
    if (datum && state.contains(QStringLiteral("datum"))) {
        QDataStream stream(state.value(QStringLiteral("datum")).toByteArray());
        stream.setVersion(QDataStream::Qt_4_8);
        PdmDepthVisualizationMode mode;
        stream >> mode;
        if (stream.status() == QDataStream::Ok)
            *datum = mode;
    }
    if (!loadDisplayScript(QStringLiteral("displayFunctions.lua"), &error))
        return fail(error);
    bool loadFailed = false;
    LuaRef *object = multiDisplayObject(&shown, curves, markers, layers, state, dataManager, markerManager,
                                        templatePath, &loadFailed, &error);
    if (!object) {
        if (!loadFailed && (error.isEmpty() || shown.isEmpty()))
            error = tr("Nenhum dado visualizável encontrado");
        return fail(error);
    }
    relayout();
    giveGraphicToCanvas();
    QSharedPointer<PdmvMultiWellDisplay> display(
        new PdmvMultiWellDisplay(this, object, shown, project.data(), dataManager, sections));
    display->setSession(m_session);
    int tagId = state.value(QStringLiteral("tagId"), -1).toInt();
    if (tagId <= 0) {
        const QSharedPointer<PdmIdGenerator> ids = dataManager ? dataManager->idGenerator() : nullptr;
        tagId = ids ? ids->next(QStringLiteral("DISPLAY")) : 0;
    }
    display->setTagId(tagId);
    PdmLayerManager *layerManager = markerManager ? markerManager->layerManager() : nullptr;
    if (!attachChangeStack(display.data(), &error)
        || !attachStyleManager(display.data(), layerManager, imageManager, &error)) {
        display.reset();
        return fail(error);
    }
    // The tracks were built before the style manager: it now takes the indexes of their curves.
    if (PdmvStyleManager *styles = display->styleManager()) {
        for (int w = 0; w < display->numWells(); ++w) {
            for (const PdmvMultiWellDisplay::SharedTrack &track : display->trackListByType(w, 1)) {
                auto *log = qobject_cast<PdmvLogTrack *>(track.data());
                for (const PdmvCurveDim &dim : log ? log->curveList() : QList<PdmvCurveDim>()) {
                    const PdmSharedCurveGroup group = dim.curve ? dim.curve->group() : PdmSharedCurveGroup();
                    if (group && group->index())
                        styles->attachIndex(group->index(), QStringLiteral("TRACK_INDEX"), {});
                }
            }
        }
    }
    auto *tasks = new PdmvWellTaskManager(this, display.data());
    m_graphic->setTaskManager(tasks);
    if (tasks->trackTask())
        tasks->trackTask()->setMultiWellDisplay(display);
    if (errorText)
        errorText->clear();
    return display;
}
