#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "luaVariant.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvDisplaySession.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleManager.h"
#include "pdmvGraphicHelpers.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvToolkitPool.h"
#include "pdmvWellTaskManager.h"
#include "pdmvWellDisplay.h"
#include "sgGraphic.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"
#include "unit.h"

#include <lua.hpp>

namespace {
// The styles of the curves the script drew before the style manager existed, and of their
// indexes (the viewers set the datum and read the status through them): without a binding
// the values the user sets (fixed limits, units) would not be kept with the display.
void pdmvAttachShownIndexes(PdmvWellDisplay *display, const PdmvStyleManager::TemplateStyles &templateStyles)
{
    if (PdmvStyleManager *styles = display->styleManager())
        styles->attachShownCurves(display->trackListByTemplate(QString()), false, templateStyles);
}

// The unit the display shows its depths in before any style binding exists: the first shown
// index's work unit as its styles give it (the catalogue's, as the table shows it), when the
// index's own unit converts to it; empty otherwise (the sources keep their index's unit).
Unit pdmvShownDepthUnit(const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager)
{
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        Unit own;
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            own = numeric->unit();
        else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
            own = interval->unit();
        else
            continue;
        return pdmvStyledDepthUnit(index, own, dataManager);
    }
    return Unit();
}

PdmvGraphic::WellTaskManagerMaker &pdmvWellTaskManagerMaker()
{
    static PdmvGraphic::WellTaskManagerMaker maker;
    return maker;
}

} // namespace

void PdmvGraphic::setWellTaskManagerMaker(const WellTaskManagerMaker &maker)
{
    CALL_STACK_SCOPE("PdmvGraphic::setWellTaskManagerMaker");
    pdmvWellTaskManagerMaker() = maker;
}

bool PdmvGraphic::loadCurveValues(const QList<PdmSharedCurve> &curves, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::loadCurveValues");
    for (const PdmSharedCurve &curve : curves) {
        if (!curve)
            continue;
        if (!curve->loadData(errorText))
            return false;
        const PdmSharedCurveGroup group = curve->group();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (index && !index->loadData(errorText))
            return false;
    }
    return true;
}

LuaRef *PdmvGraphic::singleDisplayObject(const PdmSharedWell &well, QList<PdmSharedCurve> *curves,
                                         const QVariantMap &state, PdmDataManager *dataManager,
                                         PdmMarkerManager *markerManager, const QString &templatePath, int *tagId,
                                         bool *loadFailed, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::singleDisplayObject");
    LuaStackGuard guard(m_luaEnv);
    *tagId = -1;
    const LuaRef display = LuaRef::createTable(m_luaEnv);
    const LuaRef tracks = LuaRef::createTable(m_luaEnv);
    if (!state.isEmpty()) {
        if (!loadCurveValues(*curves, errorText)) {
            *loadFailed = true;
            return nullptr;
        }
        if (!wellStateToLua(state, tracks, tagId, *curves, dataManager, errorText))
            return nullptr;
        if (tracks.length() > 0)
            pdmvSetTableField(display, "tracks", tracks);
    } else {
        if (curves->isEmpty() && well)
            pdmvAppendDefaultWellCurves(well, curves);
        if (!loadCurveValues(*curves, errorText)) {
            *loadFailed = true;
            return nullptr;
        }
        // The depths in the unit the index's styles ask for, as the table shows them.
        const Unit depthUnit = pdmvShownDepthUnit(*curves, dataManager);
        if (!depthUnit.symbol().isEmpty())
            display.setField("unit", depthUnit.symbol());
        if (!templatePath.isEmpty()) {
            const bool read = wellTemplateToLua(templatePath, tracks, *curves, depthUnit, dataManager, errorText);
            // What the reader lent to Lua lives as long as the session.
            for (QObject *object : takeReaderObjects())
                toolkitPool()->adopt(object);
            if (!read)
                return nullptr;
            if (tracks.length() > 0)
                pdmvSetTableField(display, "tracks", tracks);
        } else {
            PdmLayerManager *layers = markerManager ? markerManager->layerManager() : nullptr;
            if (!wellDataToLua(tracks, *curves, depthUnit, PdmDepthVisualizationMode(1, false), dataManager, layers,
                               errorText, QStringList(), QStringList(), PdmSharedWell()))
                return nullptr;
            if (tracks.length() > 0) {
                pdmvSetTableField(display, "tracks", tracks);
                display.setField("includeDepthTrack", true);
            }
        }
    }
    lua_State *L = m_luaEnv->state();
    display.push();
    lua_getfield(L, -1, "tracks");
    const bool noTracks = lua_isnil(L, -1);
    lua_pop(L, 2);
    if (noTracks)
        return nullptr;
    if (!m_luaEnv->callFunction1(QStringLiteral("SingleDisplay"), QVariant::fromValue(LuaTable(display)), 1, errorText))
        return nullptr;
    if (!lua_istable(L, -1))
        return nullptr;
    return new LuaRef(m_luaEnv, -1, true);
}

void PdmvGraphic::restoreSession(const std::shared_ptr<PdmvDisplaySession> &previous, void *previousPreDraw)
{
    CALL_STACK_SCOPE("PdmvGraphic::restoreSession");
    // Dropping the new session takes its graphic off the canvas.
    useSession(previous);
    if (!previous)
        return;
    giveGraphicToCanvas();
    if (m_canvas)
        m_canvas->setPreDraw(static_cast<PdmvCanvasPreDraw *>(previousPreDraw));
    relayout();
}

QSharedPointer<PdmvWellDisplay> PdmvGraphic::createWellDisplay(const PdmSharedWell &well, QList<PdmSharedCurve> curves,
                                                               const QVariantMap &state,
                                                               const PdmSharedProject &project,
                                                               PdmDataManager *dataManager,
                                                               PdmMarkerManager *markerManager,
                                                               PdmfmImageManager *imageManager,
                                                               const QString &templatePath, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createWellDisplay");
    if (refusedWhileBuilding(errorText))
        return {};
    QString error;
    // The display shown now keeps working until the new one has been finished.
    const std::shared_ptr<PdmvDisplaySession> previous = m_session;
    PdmvCanvasPreDraw *previousPreDraw = m_canvas ? m_canvas->preDraw() : nullptr;
    auto fail = [&](const QString &message) {
        restoreSession(previous, previousPreDraw);
        if (errorText)
            *errorText = message;
        return QSharedPointer<PdmvWellDisplay>();
    };
    // What an earlier reading left (its sources may be gone) is no template of this display.
    takeTemplateStyles();
    if (!loadDisplayScript(QStringLiteral("displayFunctions.lua"), &error))
        return fail(error);
    int tagId = -1;
    bool loadFailed = false;
    LuaRef *object = singleDisplayObject(well, &curves, state, dataManager, markerManager, templatePath, &tagId,
                                         &loadFailed, &error);
    if (!object) {
        if (!loadFailed && error.isEmpty())
            error = tr("Nenhum dado visualizável encontrado");
        return fail(error);
    }

    relayout();
    giveGraphicToCanvas();
    QSharedPointer<PdmvWellDisplay> display(
        new PdmvWellDisplay(this, object, well, curves, project.data(), dataManager));
    display->setSession(m_session);
    // No reader carries a display title: the well's name is shown, and followed on renames.
    if (well)
        display->setShownTitle(well->name());
    display->setReadsUnnumberedStyles(tagId != -1);
    if (tagId == -1) {
        const QSharedPointer<PdmIdGenerator> ids = dataManager ? dataManager->idGenerator() : nullptr;
        tagId = ids ? ids->next(QStringLiteral("DISPLAY")) : 0;
    }
    display->setTagId(tagId);
    // The styles of the display's data objects are its own: its tag is unique in the project.
    display->setDisplayNumber(unsigned(qMax(0, tagId)));
    PdmLayerManager *layers = markerManager ? markerManager->layerManager() : nullptr;
    if (!attachChangeStack(display.data(), &error) || !attachStyleManager(display.data(), layers, imageManager, &error)) {
        display.reset();
        return fail(error);
    }
    pdmvAttachShownIndexes(display.data(), takeTemplateStyles());
    // Column tracks (lithology, markers, layers...) take their data from the well, as on a reload;
    // without one only a lithology column among the curves.
    if (well || display->wellLessLithologyCurve())
        display->reloadData();
    // The task manager comes from one place, which the well tasks replace.
    const WellTaskManagerMaker &maker = pdmvWellTaskManagerMaker();
    const bool trackMenu = !display->well().isNull();
    if (maker) {
        m_graphic->setTaskManager(maker(this, markerManager, display.data(), trackMenu));
    } else {
        PdmvWellTaskManager *tasks = new PdmvWellTaskManager(this, display.data());
        m_graphic->setTaskManager(tasks);
        if (tasks->trackTask())
            tasks->trackTask()->setWellDisplay(display);
        if (!trackMenu)
            tasks->disableTrackMenu();
    }
    if (errorText)
        errorText->clear();
    return display;
}
