// The class and image tracks of a multi-well display state: lithology, marker and layer
// columns, images.
#include "pdmvMultiWellStateReading.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmSemantic.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellTrackState.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvStateImageSource.h"
#include "pdmvToolkitPool.h"

#include <lua.hpp>

void PdmvMultiWellStateReading::readLithologyTrack()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readLithologyTrack");
    // Numeric curves on an interval index; the shown curves play no part here.
    const QString idText = value(QStringLiteral("curves")).toString();
    const PdmIdList ids = idText.isEmpty() ? PdmIdList() : PdmIdListFromString(idText);
    const PdmDepthVisualizationMode measured(PdmDepthVisualizationMode::MeasuredData, false);
    lua_newtable(m_lua);
    int c = 1;
    for (const PdmId id : ids) {
        if (c > PdmvMultiWellStateReader::kMaxCount)
            break;
        const PdmSharedCurve curve =
            m_input.dataManager ? m_input.dataManager->typedObject<PdmCurve>(id) : PdmSharedCurve();
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (!index || index->kind() != PdmIndex::IntervalKind || curve->type() != PdmCurve::NumericCurveType)
            continue;
        auto *source =
            new PdmvLitoDataSrc(curve.staticCast<PdmNumericCurve>(), m_host, shownUnit(index), Unit(), measured);
        lua_newtable(m_lua);
        setText("id", curve->id().toString());
        setNumber("type", curve->type());
        const PdmSharedSemantic semantic = curve->semantic();
        if (semantic)
            setText("semantic", semantic->tag());
        setToolkit("dataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
        lua_rawseti(m_lua, -2, c++);
    }
    lua_setfield(m_lua, -2, "curves");
    setBool("titleVertical", value(QStringLiteral("titleVertical")).toBool());
    readSubtitle();
}

void PdmvMultiWellStateReading::readColumnTrack(bool layers)
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readColumnTrack");
    const PdmDepthVisualizationMode measured(PdmDepthVisualizationMode::MeasuredData, false);
    PdmLayerManager *layerManager = m_input.layerManager;
    PdmvColumnDataSrc *trackSource = nullptr;
    if (layers)
        trackSource = new PdmvLayerDataSrc(layerManager, m_well, m_host, Unit(), Unit(), measured);
    else
        trackSource = new PdmvMarkerDataSrc(layerManager ? layerManager->markerManager() : nullptr, m_well, m_host,
                                            Unit(), Unit(), measured);
    // Owned from the start: a track without columns still made its source.
    m_pool->adopt(trackSource);

    setText("title", pdmvShownTrackTitle(value(QStringLiteral("title")).toString()));
    setBool("showColumnTitles", value(QStringLiteral("showColumnTitles")).toBool());
    setBool("showGlobalTitle", value(QStringLiteral("showGlobalTitle")).toBool());
    setNumber("globalTitleHeight", value(QStringLiteral("globalTitleHeight")).toDouble());
    setNumber("skipCount", value(QStringLiteral("skipCount")).toInt());
    if (layers || has(QStringLiteral("headerColumnTitleFont"))) {
        setFont("headerColumnTitleFont", value(QStringLiteral("headerColumnTitleFont")),
                value(QStringLiteral("headerColumnTitleFontColor")),
                value(QStringLiteral("headerColumnTitleAngle")).toDouble());
        setNumber("headerColumnTextSize", value(QStringLiteral("headerColumnTextSize")).toInt());
        setNumber("headerColumnMinTextSize", value(QStringLiteral("headerColumnMinTextSize")).toInt());
    }

    lua_newtable(m_lua);
    const int columns = has(QStringLiteral("columnCount")) ? count(QStringLiteral("columnCount")) : 0;
    for (int c = 1; c <= columns; ++c) {
        const QString col = QStringLiteral("col%1_").arg(c);
        const QString filter = value(col + QStringLiteral("filter")).toString();
        PdmvColumnDataSrc *source = trackSource;
        if (c > 1) {
            if (layers)
                source = static_cast<PdmvLayerDataSrc *>(trackSource)->clone();
            else
                source = static_cast<PdmvMarkerDataSrc *>(trackSource)->clone();
            m_pool->adopt(source);
        }
        source->setFilter(filter);
        // Marker and layer depths in the display's unit, else as the column last showed them.
        const Unit saved(value(col + QStringLiteral("workUnitX")).toString());
        static_cast<PdmvDataSrcInterface *>(source)->setUnitX(
            !m_workUnit.symbol().isEmpty() && (saved.symbol().isEmpty() || saved.canConvertTo(m_workUnit)) ? m_workUnit
                                                                                                            : saved);
        lua_newtable(m_lua);
        setText("semantic", QLatin1String(PdmvGraphic::kLayerData));
        setToolkit("dataSrc", source, static_cast<SglDataSrc *>(source), "SglDataSrc");
        setText("filter", filter);
        setNumber("columnSize", value(col + QStringLiteral("columnSize")).toDouble());
        setBool("fixedColumnSize", value(col + QStringLiteral("fixedColumnSize")).toBool());
        if (layers) {
            setBool("verticalNames", value(col + QStringLiteral("verticalNames")).toBool());
            setBool("hasFixedColor", value(col + QStringLiteral("hasFixedColor")).toBool());
            setNumber("fixedColor", value(col + QStringLiteral("fixedColor")).toInt());
        }
        setText("headerColumnTitle", value(col + QStringLiteral("headerColumnTitle")).toString());
        setBool("headerColumnTitleVertical", value(col + QStringLiteral("headerColumnTitleVertical")).toBool());
        lua_rawseti(m_lua, -2, c);
    }
    lua_setfield(m_lua, -2, "curves");
    setBool("titleVertical", value(QStringLiteral("titleVertical")).toBool());
    readSubtitle();
}

void PdmvMultiWellStateReading::readImageTrack()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readImageTrack");
    const PdmvStateImageSource *images = m_input.images;
    const int stored = count(QStringLiteral("imageCount"));
    lua_newtable(m_lua);
    int n = 0;
    for (int k = 0; k < stored; ++k) {
        const QString name = value(QStringLiteral("image%1_imageId").arg(k)).toString();
        if (!images || !images->hasImage(name))
            continue;
        double top = 0.0;
        double bottom = 0.0;
        if (!images->imageLimits(name, m_workUnit, m_workDatum, &top, &bottom, nullptr)) {
            top = 0.0;
            bottom = 0.0;
        }
        const PdmvStateImageSource::Cuts cuts = images->imageCuts(name);
        lua_newtable(m_lua);
        setText("imageId", name);
        setText("imagePath", images->imagePath(name));
        setNumber("topImage", top);
        setNumber("bottomImage", bottom);
        setNumber("topCutImage", cuts.top);
        setNumber("bottomCutImage", cuts.bottom);
        setNumber("leftCutImage", cuts.left);
        setNumber("rightCutImage", cuts.right);
        lua_rawseti(m_lua, -2, ++n);
    }
    lua_setfield(m_lua, -2, "curves");
    // The images listed, not those stored: a script walking 1..imageCount never meets a hole.
    setNumber("imageCount", n);
    setBool("titleVertical", value(QStringLiteral("titleVertical")).toBool());
    readSubtitle();
}
