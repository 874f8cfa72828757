// The log tracks of a multi-well display state: axes, curves with their fills, grids.
#include "pdmvMultiWellStateReading.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphicHelpers.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvLogDataSrc.h"
#include "pdmvStateBlob.h"
#include "sgBrush.h"

#include <QBrush>
#include <QColor>
#include <QHash>

#include <lua.hpp>

namespace {
bool pdmvMwrLogCurveKind(int type)
{
    return type == PdmCurve::NumericCurveType || type == PdmCurve::ScriptedNumericCurveType
           || type == PdmCurve::MultipleNumericCurveType;
}

SgColor pdmvMwrBrushColor(const QVariant &stored)
{
    QBrush brush;
    pdmvStateUnblob(stored, &brush);
    return PdmvMultiWellStateReading::toSgColor(brush.color());
}
} // namespace

void PdmvMultiWellStateReading::readLogTrack()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readLogTrack");
    readAxes();
    if (has(QStringLiteral("height")))
        setNumber("height", value(QStringLiteral("height")).toDouble());
    readSubtitle();
    readLogCurves();
    readGrids();
}

void PdmvMultiWellStateReading::readAxes()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readAxes");
    // Optional keys, each set only when stored: 'b' boolean, 't' text, 'i' integer, 'n' number.
    static const struct
    {
        const char *name;
        char kind;
    } optional[] = {{"axeShowMinor", 'b'},    {"axeScaleMode", 'b'},    {"axeInterval", 't'},
                    {"axeSubdivision", 'i'},  {"axeTextMargin", 'i'},   {"backup", 'b'},
                    {"backupShowMinor", 'b'}, {"backupLog", 'b'},       {"backupScaleMode", 'b'},
                    {"backupInterval", 't'},  {"backupSubdivision", 'i'}, {"backupTextMargin", 'i'},
                    {"backupIntervalValue", 'n'}, {"backupLeft", 'n'}, {"backupRight", 'n'}};
    const int axes = count(QStringLiteral("axis"));
    lua_newtable(m_lua);
    for (int a = 0; a < axes; ++a) {
        const QString axe = QStringLiteral("axe%1_").arg(a);
        lua_newtable(m_lua);
        setNumber("id", a);
        setNumber("header", value(axe + QStringLiteral("headerPresentation")).toInt());
        if (!has(axe + QStringLiteral("headerPresentation")))
            setNumber("header", 1);
        setBool("vertical", value(axe + QStringLiteral("titleVertical")).toBool());
        for (const auto &entry : optional) {
            const QString name = axe + QLatin1String(entry.name);
            if (!has(name))
                continue;
            if (entry.kind == 'b')
                setBool(entry.name, value(name).toBool());
            else if (entry.kind == 't')
                setText(entry.name, value(name).toString());
            else if (entry.kind == 'n')
                setNumber(entry.name, value(name).toDouble());
            else
                setNumber(entry.name, value(name).toInt());
        }
        const bool master = value(axe + QStringLiteral("hasMaster")).toBool();
        setBool("hasMaster", master);
        if (master) {
            setNumber("masterIndex", value(axe + QStringLiteral("masterIndex")).toInt());
            for (const char *limit : {"masterLeft", "masterRight", "secondaryLeft", "secondaryRight"})
                setNumber(limit, value(axe + QLatin1String(limit)).toDouble());
        }
        lua_rawseti(m_lua, -2, a + 1);
    }
    lua_setfield(m_lua, -2, "axes");
}

void PdmvMultiWellStateReading::readLogCurves()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readLogCurves");
    // The curves again: only shown ones, of a numeric kind, on a numeric index.
    QList<PdmSharedCurve> accepted;
    QStringList acceptedIds;
    const QString idText = value(QStringLiteral("curves")).toString();
    const PdmIdList ids = idText.isEmpty() ? PdmIdList() : PdmIdListFromString(idText);
    for (const PdmId id : ids) {
        if (accepted.size() >= PdmvMultiWellStateReader::kMaxCount)
            break;
        const PdmSharedCurve curve =
            m_input.dataManager ? m_input.dataManager->typedObject<PdmCurve>(id) : PdmSharedCurve();
        if (!curve || !m_input.curves.contains(curve) || !pdmvMwrLogCurveKind(curve->type()))
            continue;
        const PdmSharedCurveGroup group = curve->group();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (!index || index->kind() != PdmIndex::NumericKind)
            continue;
        accepted << curve;
        acceptedIds << curve->id().toString();
    }
    // The dimensions shown of each multi-dimensional curve ("id:dim;..."); a state without them
    // shows every dimension.
    QHash<QString, QList<int>> shownDims;
    for (const QString &entry : value(QStringLiteral("curveDims")).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        bool ok = false;
        const int dim = parts.size() == 2 ? parts.at(1).toInt(&ok) : -1;
        if (ok && dim >= 0 && shownDims.value(parts.at(0)).size() < PdmvMultiWellStateReader::kMaxCount
            && !shownDims.value(parts.at(0)).contains(dim))
            shownDims[parts.at(0)] << dim;
    }
    const PdmDepthVisualizationMode measured(PdmDepthVisualizationMode::MeasuredData, false);
    lua_newtable(m_lua);
    int c = 1;
    for (const PdmSharedCurve &curve : accepted) {
        QList<int> dims{0};
        if (curve->type() == PdmCurve::MultipleNumericCurveType) {
            const int count = curve.staticCast<PdmMultipleNumericCurve>()->dimensions();
            dims = shownDims.value(curve->id().toString());
            if (dims.isEmpty()) {
                for (int d = 0; d < qMin(count, int(PdmvMultiWellStateReader::kMaxCount)); ++d)
                    dims << d;
            }
        }
        for (const int d : dims) {
            const PdmSharedCurveGroup group = curve->group();
            const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
            // A state without its unit: the first log's index as its styles show it (the new
            // display's rule), else as stored.
            if (m_workUnit.symbol().isEmpty()) {
                if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
                    m_workUnit = pdmvStyledDepthUnit(index, numeric->unit(), m_input.dataManager);
            }
            PdmvLogDataSrc *source =
                PdmvLogDataSrc::create(curve, d, m_host, shownUnit(index), Unit(), measured, nullptr);
            if (!source)
                continue;
            // A source made without an x work unit reports its index's unit.
            if (m_workUnit.symbol().isEmpty())
                m_workUnit = static_cast<PdmvDataSrcInterface *>(source)->unitX();
            lua_newtable(m_lua);
            setText("id", curve->id().toString());
            setNumber("dim", source->dimension());
            setNumber("type", curve->type());
            const PdmSharedSemantic semantic = curve->semantic();
            if (semantic)
                setText("semantic", semantic->tag());
            setToolkit("dataSrc", source, static_cast<SgDataSrc *>(source), "SgDataSrc");
            readFillInfo(QStringLiteral("curve%1_%2_").arg(curve->id().toString()).arg(source->dimension()),
                         acceptedIds);
            lua_rawseti(m_lua, -2, c++);
        }
    }
    lua_setfield(m_lua, -2, "curves");
}

void PdmvMultiWellStateReading::readFillInfo(const QString &curveKey, const QStringList &trackCurveIds)
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readFillInfo");
    auto fill = [&](const char *name) { return value(curveKey + QLatin1String(name)); };
    auto stored = [&](const char *name) { return has(curveKey + QLatin1String(name)); };
    if (!stored("fillMode"))
        return;
    lua_newtable(m_lua);
    const int mode = fill("fillMode").toInt();
    setNumber("fillMode", mode);
    if (mode == 3)
        setNumber("fillAxe", fill("fillAxe").toDouble());
    // A fill or range towards a curve no longer on the track is dropped.
    if (mode == 4 && stored("fillCurId") && trackCurveIds.contains(fill("fillCurId").toString())) {
        setText("fillCurId", fill("fillCurId").toString());
        setNumber("fillCurDim", fill("fillCurDim").toInt());
    }
    if (stored("rangeFirst"))
        setNumber("rangeFirst", fill("rangeFirst").toDouble());
    if (stored("rangeLast"))
        setNumber("rangeLast", fill("rangeLast").toDouble());
    const int filter = fill("rangeFilter").toInt();
    setNumber("rangeFilter", filter);
    if (filter != 0) {
        setNumber("rangeVal1", fill("rangeVal1").toDouble());
        if (filter == 7)
            setNumber("rangeVal2", fill("rangeVal2").toDouble());
        if (stored("rangeCurId") && trackCurveIds.contains(fill("rangeCurId").toString())) {
            setText("rangeCurId", fill("rangeCurId").toString());
            setNumber("rangeCurDim", fill("rangeCurDim").toDouble());
        }
    }
    const int styleMode = fill("styleMode").toInt();
    setNumber("styleMode", styleMode);
    auto *brush = new SgBrush(pdmvMwrBrushColor(fill("styleBrushFg")));
    brush->setTransparent(fill("styleBrushTransparent").toBool());
    brush->setAlpha(uchar(qBound(0, fill("styleBrushAlpha").toInt(), 255)));
    if (styleMode == 1) {
        brush->setBgColor(pdmvMwrBrushColor(fill("styleBrushBg")));
        brush->setFillStyle(fill("styleBrushFillStyle").toInt());
    }
    if (styleMode == 4) {
        brush->setFillStyle(FS_PATTERN);
        brush->setPatternTag(fill("patternTag").toString().toStdString());
    }
    setToolkit("styleBrush", brush, brush, "SgBrush");
    if (styleMode == 3) {
        setNumber("styleGradient", pdmvStoredGradientPosition(m_state, fill("styleGradient")));
        setNumber("styleMin", fill("styleMin").toDouble());
        setNumber("styleMax", fill("styleMax").toDouble());
        // Passed as stored, whether or not that curve is on the track.
        if (stored("styleCurId")) {
            setText("styleCurId", fill("styleCurId").toString());
            setNumber("styleCurDim", fill("styleCurDim").toInt());
        }
    }
    lua_setfield(m_lua, -2, "fillInfo");
}

void PdmvMultiWellStateReading::readGrids()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readGrids");
    for (const char *side : {"h", "v"}) {
        const QString grid = QLatin1String(side);
        const QByteArray field(side);
        const bool regular = value(grid + QStringLiteral("RegularGrid")).toBool();
        setBool((field + "RegularGrid").constData(), regular);
        setBool((field + "GridVisible").constData(), value(grid + QStringLiteral("GridVisible")).toBool());
        setPen((field + "MajorPen").constData(), value(grid + QStringLiteral("GridMajorPen")));
        setPen((field + "MinorPen").constData(), value(grid + QStringLiteral("GridMinorPen")));
        if (regular) {
            setNumber((field + "GridMajor").constData(), value(grid + QStringLiteral("GridMajor")).toDouble());
            setNumber((field + "GridMinor").constData(), value(grid + QStringLiteral("GridMinor")).toDouble());
        }
    }
}
