#include "pdmvMultiWellTrackState.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvFillInfo.h"
#include "pdmvImageTrack.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLayerStyler.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvStateBlob.h"
#include "pdmvTrack.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTextAreaColspan.h"
#include "sglClassArea.h"
#include "sglLitoArea.h"
#include "sglLogAxeArea.h"
#include "sglMultiColArea.h"
#include "sglMultiColTextArea.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QPen>
#include <QStringBuilder>
#include <QStringList>

#include <cmath>

namespace {

QColor pdmvMwsColor(const SgColor &color)
{
    return QColor(color.r(), color.g(), color.b());
}

// Blobs already made for a value: colours, pens and fonts repeat across the tracks of a display,
// and each new blob costs a stream over its own buffer device.
template <class Key, class Make>
QByteArray pdmvMwsCached(QHash<Key, QByteArray> &cache, const Key &key, Make make)
{
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    if (cache.size() >= 1024)
        cache.clear();
    return cache.insert(key, make()).value();
}

QByteArray pdmvMwsColorBlob(const SgColor &color)
{
    thread_local QHash<QRgb, QByteArray> cache;
    const QColor qcolor = pdmvMwsColor(color);
    return pdmvMwsCached(cache, qcolor.rgb(), [&]() { return pdmvStateBlob(qcolor); });
}

QFont pdmvMwsFont(const SgFont &font)
{
    return pdmvStateQFont(font);
}

QByteArray pdmvMwsPen(const SgPen *pen)
{
    if (!pen)
        return pdmvStateBlob(QPen(Qt::black));
    thread_local QHash<QPair<quint64, double>, QByteArray> cache;
    const QColor color = pdmvMwsColor(pen->color());
    const QPair<quint64, double> key((quint64(color.rgb()) << 8) | quint64(pen->lineStyle() & 0xff), pen->width());
    return pdmvMwsCached(cache, key, [&]() {
        return pdmvStateBlob(
            QPen(QBrush(color), pen->width(), Qt::PenStyle(pen->lineStyle()), Qt::SquareCap, Qt::BevelJoin));
    });
}

QByteArray pdmvMwsBrush(const SgColor &color)
{
    thread_local QHash<QRgb, QByteArray> cache;
    const QColor qcolor = pdmvMwsColor(color);
    return pdmvMwsCached(cache, qcolor.rgb(), [&]() { return pdmvStateBlob(QBrush(qcolor, Qt::SolidPattern)); });
}

QByteArray pdmvMwsFontBlob(const SgFont &font)
{
    thread_local QHash<QString, QByteArray> cache;
    const QString key = QString::fromStdString(font.family()) + QLatin1Char('/') + QString::number(font.size())
                        + QLatin1Char('/') + QString::number(font.style());
    return pdmvMwsCached(cache, key, [&]() { return pdmvStateBlob(pdmvMwsFont(font)); });
}

// The foreground colour of an area's brush: what the display scripts paint the area with.
QByteArray pdmvMwsAreaColor(SgArea *area)
{
    SgStyle *style = area ? area->style() : nullptr;
    const SgBrush *brush = style ? style->brush() : nullptr;
    return pdmvMwsColorBlob(brush ? brush->fgColor() : SgColor::white);
}

// A font as the pair of blobs, and its angle when asked for.
void pdmvMwsWriteFont(QVariantMap &state, const QString &key, const SgFont *font, const QString &angleKey = QString())
{
    const SgFont shown = font ? *font : SgFont();
    state.insert(key, pdmvMwsFontBlob(shown));
    state.insert(key % QStringLiteral("Color"), pdmvMwsColorBlob(shown.color()));
    if (!angleKey.isEmpty())
        state.insert(angleKey, shown.angle());
}

// The text angle of a text area; the toolkit's own reader assumes a font the area's style may lack.
bool pdmvMwsAngled(SgArea *area)
{
    auto *text = dynamic_cast<SgTextArea *>(area);
    SgStyle *style = text ? text->style() : nullptr;
    return style && style->font() && style->font()->angle() != 0.0;
}

void pdmvMwsWriteTitleVertical(QVariantMap &state, const QString &prefix, SgArea *header)
{
    state.insert(prefix % QStringLiteral("titleVertical"), pdmvMwsAngled(header));
}

void pdmvMwsWriteSubtitle(QVariantMap &state, const QString &prefix, PdmvTrack *track)
{
    CALL_STACK_SCOPE("pdmvMwsWriteSubtitle");
    auto *subtitle = dynamic_cast<SgTextAreaColspan *>(track->subtitleArea());
    if (!subtitle)
        return;
    state.insert(prefix % QStringLiteral("subtitle"), QString::fromStdString(subtitle->text()));
    state.insert(prefix % QStringLiteral("subtitleColor"), pdmvMwsAreaColor(subtitle));
    state.insert(prefix % QStringLiteral("subtitleHeight"), subtitle->height());
    state.insert(prefix % QStringLiteral("subtitleVertical"), pdmvMwsAngled(subtitle));
    SgStyle *style = subtitle->style();
    pdmvMwsWriteFont(state, prefix % QStringLiteral("subtitleFont"), style ? style->font() : nullptr);
    state.insert(prefix % QStringLiteral("subtitleTextSize"), subtitle->desiredTextSize());
    state.insert(prefix % QStringLiteral("subtitleMinTextSize"), subtitle->minimumTextSize());
    state.insert(prefix % QStringLiteral("subtitleColspan"), subtitle->colspan());
}

// Every depth track describes the display's master axis.
void pdmvMwsWriteDepthAxe(QVariantMap &state, const QString &prefix, SgAxe *axe)
{
    CALL_STACK_SCOPE("pdmvMwsWriteDepthAxe");
    if (!axe)
        return;
    state.insert(prefix % QStringLiteral("autoMode"), axe->autoMode());
    if (axe->autoMode()) {
        state.insert(prefix % QStringLiteral("inv"), axe->inv());
    } else {
        double first = 0, last = 0;
        axe->limits(&first, &last);
        state.insert(prefix % QStringLiteral("first"), first);
        state.insert(prefix % QStringLiteral("last"), last);
    }
    SgScale *scale = axe->scale();
    const bool autoSpacer = !scale || scale->autoMode();
    state.insert(prefix % QStringLiteral("autoSpacerMode"), autoSpacer);
    if (!autoSpacer) {
        state.insert(prefix % QStringLiteral("major"), scale->majorStep());
        state.insert(prefix % QStringLiteral("minor"), scale->minorStep());
    }
    state.insert(prefix % QStringLiteral("format"), scale ? QString::fromStdString(scale->format()) : QString());
    state.insert(prefix % QStringLiteral("log"), axe->log());
    state.insert(prefix % QStringLiteral("showMinor"), axe->showMinor());
}

void pdmvMwsWriteLitoCurve(QVariantMap &state, const QString &prefix, SgArea *plot)
{
    auto *area = dynamic_cast<SglLitoArea *>(plot);
    auto *source = area ? dynamic_cast<PdmvLitoDataSrc *>(area->data()) : nullptr;
    if (source && source->litoCurve())
        state.insert(prefix % QStringLiteral("curves"), source->litoCurve()->id().toString());
}

// Columns by their absolute position: the skip count is lifted while they are read.
void pdmvMwsWriteColumns(QVariantMap &state, const QString &prefix, SgArea *plot, bool layers)
{
    CALL_STACK_SCOPE("pdmvMwsWriteColumns");
    auto *area = dynamic_cast<SglMultiColArea *>(plot);
    if (!area)
        return;
    const int skipped = area->skipCount();
    const int count = area->totalColumns();
    state.insert(prefix % QStringLiteral("columnCount"), count);
    state.insert(prefix % QStringLiteral("skipCount"), skipped);
    area->setSkipCount(0);
    auto *classes = dynamic_cast<SglClassArea *>(area);
    for (int c = 0; c < count; ++c) {
        const QString col = prefix % QStringLiteral("col%1_").arg(c + 1);
        bool fixed = false;
        const double size = area->columnSize(c, &fixed);
        state.insert(col % QStringLiteral("filter"), QString::fromStdString(area->columnFilter(c)));
        state.insert(col % QStringLiteral("columnSize"), size);
        state.insert(col % QStringLiteral("fixedColumnSize"), fixed);
        SglDataSrc *data = area->columnData(c);
        if (layers) {
            state.insert(col % QStringLiteral("verticalNames"), classes && classes->verticalNames(c));
            auto *layer = dynamic_cast<PdmvLayerDataSrc *>(data);
            PdmvLayerStyler *styler = layer ? layer->layerStyler() : nullptr;
            const SgColor color = styler ? styler->fixedColor() : SgColor(255, 0, 0);
            state.insert(col % QStringLiteral("hasFixedColor"), styler && styler->hasFixedColor());
            state.insert(col % QStringLiteral("fixedColor"), (int(color.r()) << 16) | (int(color.g()) << 8) | int(color.b()));
        }
        auto *source = dynamic_cast<PdmvDataSrcInterface *>(data);
        state.insert(col % QStringLiteral("workUnitX"), source ? source->unitX().symbol() : QString());
    }
    area->setSkipCount(skipped);
}

void pdmvMwsWriteColumnHeader(QVariantMap &state, const QString &prefix, SgArea *headerArea)
{
    CALL_STACK_SCOPE("pdmvMwsWriteColumnHeader");
    auto *header = dynamic_cast<SglMultiColTextArea *>(headerArea);
    if (!header)
        return;
    state.insert(prefix % QStringLiteral("title"), QString::fromStdString(header->text()));
    pdmvMwsWriteFont(state, prefix % QStringLiteral("headerColumnTitleFont"), header->columnFont(),
                     prefix % QStringLiteral("headerColumnTitleAngle"));
    state.insert(prefix % QStringLiteral("headerColumnTextSize"), header->columnDesiredTextSize());
    state.insert(prefix % QStringLiteral("headerColumnMinTextSize"), header->columnMinimumTextSize());
    state.insert(prefix % QStringLiteral("showColumnTitles"), header->showColumnTitles());
    state.insert(prefix % QStringLiteral("showGlobalTitle"), header->showGlobalTitle());
    state.insert(prefix % QStringLiteral("globalTitleHeight"), header->globalTitleHeight());
    SglMultiColArea *area = header->area();
    if (!area)
        return;
    const int skipped = area->skipCount();
    area->setSkipCount(0);
    for (int c = 0; c < area->totalColumns(); ++c) {
        const QString col = prefix % QStringLiteral("col%1_").arg(c + 1);
        state.insert(col % QStringLiteral("headerColumnTitle"), QString::fromStdString(header->columnTitle(c)));
        state.insert(col % QStringLiteral("headerColumnTitleVertical"), header->columnVerticalTitle(c));
    }
    area->setSkipCount(skipped);
}

void pdmvMwsWriteImages(QVariantMap &state, const QString &prefix, PdmvTrack *track)
{
    auto *images = qobject_cast<PdmvImageTrack *>(track);
    const QStringList ids = images ? images->imageIds() : QStringList();
    state.insert(prefix % QStringLiteral("imageCount"), int(ids.size()));
    for (int i = 0; i < ids.size(); ++i)
        state.insert(prefix % QStringLiteral("image%1_imageId").arg(i), ids.at(i));
}

// The step keys of an axis or its backup under the key stem ("axe", "backup"). The step goes as
// a number too: the label text alone loses it under a coarse format.
void pdmvMwsWriteSteps(QVariantMap &state, const QString &prefix, const QString &stem, SgAxe *axe)
{
    SgScale *scale = axe->scale();
    const double major = scale ? std::fabs(scale->majorStep()) : 0.0;
    const double minor = scale ? scale->minorStep() : 0.0;
    state.insert(prefix % stem % QStringLiteral("ShowMinor"), axe->showMinor());
    state.insert(prefix % stem % QStringLiteral("ScaleMode"), !scale || scale->autoMode());
    state.insert(prefix % stem % QStringLiteral("Interval"),
                 scale ? QString::fromStdString(scale->formatNumber(major)) : QString());
    state.insert(prefix % stem % QStringLiteral("IntervalValue"), major);
    state.insert(prefix % stem % QStringLiteral("Subdivision"), pdmvAxeSubdivision(major, minor, axe->log()));
    state.insert(prefix % stem % QStringLiteral("TextMargin"), int(axe->textMargin()));
}

void pdmvMwsWriteAxe(QVariantMap &state, const QString &prefix, PdmvLogTrack *log, SglLogAxeArea *header, SgAxe *axe)
{
    CALL_STACK_SCOPE("pdmvMwsWriteAxe");
    state.insert(prefix % QStringLiteral("headerPresentation"), header ? header->headerPresentation(axe) : -1);
    state.insert(prefix % QStringLiteral("titleVertical"), header && header->titleVertical(axe));
    pdmvMwsWriteSteps(state, prefix, QStringLiteral("axe"), axe);
    double ref1 = 0, ref2 = 0, own1 = 0, own2 = 0;
    SgAxe *master = axe->adjustReference(&ref1, &ref2, &own1, &own2);
    const int masterIndex = master ? log->yAxeIndex(master) : -1;
    state.insert(prefix % QStringLiteral("hasMaster"), masterIndex >= 0);
    if (masterIndex >= 0) {
        state.insert(prefix % QStringLiteral("masterIndex"), masterIndex);
        state.insert(prefix % QStringLiteral("masterLeft"), ref1);
        state.insert(prefix % QStringLiteral("masterRight"), ref2);
        state.insert(prefix % QStringLiteral("secondaryLeft"), own1);
        state.insert(prefix % QStringLiteral("secondaryRight"), own2);
    }
    SgAxe *backup = header ? header->backupAxe(axe) : nullptr;
    if (!backup)
        return;
    state.insert(prefix % QStringLiteral("backup"), true);
    state.insert(prefix % QStringLiteral("backupLog"), backup->log());
    pdmvMwsWriteSteps(state, prefix, QStringLiteral("backup"), backup);
}

void pdmvMwsWriteGrid(QVariantMap &state, const QString &prefix, SgGrid *grid, bool regular)
{
    state.insert(prefix % QStringLiteral("RegularGrid"), regular);
    state.insert(prefix % QStringLiteral("GridVisible"), grid && grid->visible());
    SgStyle *major = grid ? grid->style() : nullptr;
    SgStyle *minor = grid ? grid->minorStyle() : nullptr;
    state.insert(prefix % QStringLiteral("GridMajorPen"), pdmvMwsPen(major ? major->pen() : nullptr));
    state.insert(prefix % QStringLiteral("GridMinorPen"), pdmvMwsPen(minor ? minor->pen() : nullptr));
    SgScale *scale = regular && grid && grid->axe() ? grid->axe()->scale() : nullptr;
    if (!scale)
        return;
    state.insert(prefix % QStringLiteral("GridMajor"), scale->majorStep());
    state.insert(prefix % QStringLiteral("GridMinor"), scale->minorStep());
}

void pdmvMwsWriteLog(QVariantMap &state, const QString &prefix, PdmvLogTrack *log, SgArea *area)
{
    CALL_STACK_SCOPE("pdmvMwsWriteLog");
    auto *header = dynamic_cast<SglLogAxeArea *>(area);
    const int axes = log->numYAxes();
    state.insert(prefix % QStringLiteral("axis"), axes);
    if (header)
        state.insert(prefix % QStringLiteral("height"), header->height());
    pdmvMwsWriteSubtitle(state, prefix, log);
    PdmIdList ids;
    QStringList shown;
    for (int a = 0; a < axes; ++a) {
        SgAxe *axe = log->yAxe(a);
        if (!axe)
            continue;
        pdmvMwsWriteAxe(state, prefix % QStringLiteral("axe%1_").arg(a), log, header, axe);
        for (SgSeries *series : axe->series()) {
            auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->data()) : nullptr;
            const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
            if (!curve)
                continue;
            const QString id = curve->id().toString();
            if (!ids.contains(curve->id()))
                ids.append(curve->id());
            const QString pair = QStringLiteral("%1:%2").arg(id).arg(source->dimension());
            if (!shown.contains(pair))
                shown << pair;
            auto *line = dynamic_cast<SgLineSeries *>(series);
            if (line && line->fillObject()) {
                const PdmvFillInfo fill(line->fillObject());
                pdmvWriteCurveFillState(state, prefix % QStringLiteral("curve%1_%2_").arg(id).arg(source->dimension()),
                                        fill);
            }
        }
    }
    if (!ids.isEmpty()) {
        // Every id followed by ";", the last one too.
        state.insert(prefix % QStringLiteral("curves"), PdmIdListToString(ids) + QLatin1Char(';'));
        // The dimensions shown of each curve, so that a multi-dimensional curve comes back with
        // those only.
        state.insert(prefix % QStringLiteral("curveDims"), shown.join(QLatin1Char(';')) + QLatin1Char(';'));
    }
    bool regular = false;
    SgGrid *grid = log->hGrid(&regular);
    pdmvMwsWriteGrid(state, prefix % QStringLiteral("h"), grid, regular);
    regular = false;
    grid = log->vGrid(&regular);
    pdmvMwsWriteGrid(state, prefix % QStringLiteral("v"), grid, regular);
}

// A log track's title is the style of its axis header; other kinds use the header's own style.
void pdmvMwsWriteTitle(QVariantMap &state, const QString &prefix, SgArea *header, SgArea *plot, bool log)
{
    CALL_STACK_SCOPE("pdmvMwsWriteTitle");
    auto *axes = log ? dynamic_cast<SgAxeArea *>(header) : nullptr;
    SgStyle *style = axes ? axes->titleStyle() : header ? header->style() : nullptr;
    pdmvMwsWriteFont(state, prefix % QStringLiteral("titleFont"), style ? style->font() : nullptr,
                     prefix % QStringLiteral("titleAngle"));
    state.insert(prefix % QStringLiteral("headerTextSize"), header ? header->desiredTextSize() : 0);
    state.insert(prefix % QStringLiteral("headerMinTextSize"), header ? header->minimumTextSize() : 0);
    state.insert(prefix % QStringLiteral("headerColor"), pdmvMwsAreaColor(header));
    state.insert(prefix % QStringLiteral("backgroundColor"), pdmvMwsAreaColor(plot));
}

} // namespace

int pdmvAxeSubdivision(double major, double minor, bool logarithmic)
{
    CALL_STACK_SCOPE("pdmvAxeSubdivision");
    if (minor == 0.0 || logarithmic || !std::isfinite(major) || !std::isfinite(minor))
        return 0;
    const double quotient = std::fabs(major / minor) + 0.5;
    // A minor step far below the major one gives no meaningful count.
    if (quotient > 1e6)
        return 0;
    return int(quotient) - 1;
}

void pdmvWriteCurveFillState(QVariantMap &state, const QString &prefix, const PdmvFillInfo &fill)
{
    CALL_STACK_SCOPE("pdmvWriteCurveFillState");
    state.insert(prefix % QStringLiteral("fillMode"), fill.mode);
    if (fill.mode == 3)
        state.insert(prefix % QStringLiteral("fillAxe"), fill.userAxe);
    auto *other = fill.mode == 4 && fill.cur ? dynamic_cast<PdmvLogDataSrc *>(fill.cur->data()) : nullptr;
    if (other && other->curve()) {
        state.insert(prefix % QStringLiteral("fillCurId"), other->curve()->id().toString());
        state.insert(prefix % QStringLiteral("fillCurDim"), other->dimension());
    }
    if (fill.rangeMin != 0.0 || fill.rangeMax != 0.0) {
        state.insert(prefix % QStringLiteral("rangeFirst"), fill.rangeMin);
        state.insert(prefix % QStringLiteral("rangeLast"), fill.rangeMax);
    }
    state.insert(prefix % QStringLiteral("rangeFilter"), fill.filter);
    if (fill.filter != 0) {
        state.insert(prefix % QStringLiteral("rangeVal1"), fill.filterValue1);
        if (fill.filter == 7)
            state.insert(prefix % QStringLiteral("rangeVal2"), fill.filterValue2);
        if (fill.filterCurve) {
            state.insert(prefix % QStringLiteral("rangeCurId"), fill.filterCurve->id().toString());
            state.insert(prefix % QStringLiteral("rangeCurDim"), fill.filterDim);
        }
    }
    const SgBrush brush = fill.brush ? *fill.brush : SgBrush(FS_NOFILL, SgColor::black);
    state.insert(prefix % QStringLiteral("styleMode"), fill.styleMode);
    state.insert(prefix % QStringLiteral("styleBrushFg"), pdmvMwsBrush(brush.fgColor()));
    state.insert(prefix % QStringLiteral("styleBrushTransparent"), brush.transparent());
    state.insert(prefix % QStringLiteral("styleBrushAlpha"), int(brush.alpha()));
    switch (fill.styleMode) {
    case PdmvFillInfo::ColorScaleStyle:
        state.insert(prefix % QStringLiteral("styleGradient"), fill.gradientIndex);
        state.insert(prefix % QStringLiteral("styleMin"), fill.stylerMin);
        state.insert(prefix % QStringLiteral("styleMax"), fill.stylerMax);
        if (fill.stylerCurve) {
            state.insert(prefix % QStringLiteral("styleCurId"), fill.stylerCurve->id().toString());
            state.insert(prefix % QStringLiteral("styleCurDim"), fill.stylerDim);
        }
        break;
    case PdmvFillInfo::HatchStyle:
        state.insert(prefix % QStringLiteral("styleBrushBg"), pdmvMwsBrush(brush.bgColor()));
        state.insert(prefix % QStringLiteral("styleBrushFillStyle"), brush.fillStyle());
        break;
    case PdmvFillInfo::PatternStyle:
        state.insert(prefix % QStringLiteral("patternTag"), QString::fromStdString(brush.patternTag()));
        break;
    default:
        break;
    }
}

void pdmvWriteMultiWellTrackState(QVariantMap &state, const QString &prefix, PdmvTrack *track, SgAxe *masterAxe,
                                  double size, bool autoSize)
{
    CALL_STACK_SCOPE("pdmvWriteMultiWellTrackState");
    if (!track)
        return;
    int kind = track->type();
    if (kind < PdmvTrack::DepthType || kind > PdmvTrack::LayerType)
        kind = PdmvTrack::DepthType;
    state.insert(prefix % QStringLiteral("template"), track->templateName());
    state.insert(prefix % QStringLiteral("id"), track->oid());
    state.insert(prefix % QStringLiteral("type"), kind);
    if (!autoSize)
        state.insert(prefix % QStringLiteral("size"), size);
    // Each area is one read of the track's Lua table: read once.
    SgArea *header = track->headerArea();
    SgArea *plot = track->plotArea();
    switch (kind) {
    case PdmvTrack::DepthType:
        pdmvMwsWriteDepthAxe(state, prefix, masterAxe);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        break;
    case PdmvTrack::LogType:
        if (auto *log = qobject_cast<PdmvLogTrack *>(track))
            pdmvMwsWriteLog(state, prefix, log, header);
        break;
    case PdmvTrack::LitoType:
        pdmvMwsWriteLitoCurve(state, prefix, plot);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, track);
        break;
    case PdmvTrack::IhcType:
    case PdmvTrack::BioStratType:
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, track);
        break;
    case PdmvTrack::MarkerType:
    case PdmvTrack::LayerType:
        pdmvMwsWriteColumns(state, prefix, plot, kind == PdmvTrack::LayerType);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, track);
        pdmvMwsWriteColumnHeader(state, prefix, header);
        break;
    case PdmvTrack::ImageType:
        pdmvMwsWriteImages(state, prefix, track);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, track);
        break;
    default:
        break;
    }
    pdmvMwsWriteTitle(state, prefix, header, plot, kind == PdmvTrack::LogType);
}
