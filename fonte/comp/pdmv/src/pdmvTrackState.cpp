/*
 * Flattens the display settings of a track into a QVariantMap, under keys that start with the
 * caller's prefix. The entry point at the end writes the common values, picks one writer for the
 * track's content (log curves, index axis or lithology) and finishes with the header title. The
 * log writer walks the series of its Y axes and calls the fill writer for those with a fill, then
 * the grid writer for both directions. Many keys are written only when they apply, so a missing
 * key carries meaning too.
 */
#include "pdmvTrackState.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmvFillInfo.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLitoTrack.h"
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
#include "sgLineSeriesFillObject.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sglLitoArea.h"
#include "sglLitoLineSeriesFillObjectStyler.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

#include <vector>

namespace {
// Carries red, green and blue over and leaves the result opaque. A fill's alpha is therefore
// stored under a key of its own, styleBrushAlpha.
QColor pdmvTsColor(const SgColor &color)
{
    return QColor(color.r(), color.g(), color.b());
}

QByteArray pdmvTsBrushColor(const SgColor &color)
{
    return pdmvStateBlob(QBrush(pdmvTsColor(color), Qt::SolidPattern));
}

// The title style: a log header's own title style, any other header's area style.
const SgFont *pdmvTsTitleFont(SgArea *header)
{
    SgStyle *style = nullptr;
    if (header && header->inherits("SgAxeArea"))
        style = static_cast<SgAxeArea *>(header)->titleStyle();
    else if (header)
        style = header->style();
    return style ? style->font() : nullptr;
}

void pdmvTsWriteTitle(QVariantMap &state, const QString &prefix, SgArea *header)
{
    CALL_STACK_SCOPE("pdmvTsWriteTitle");
    const SgFont *font = pdmvTsTitleFont(header);
    QFont qfont;
    QColor colour(Qt::black);
    double angle = 0;
    // Without a header or a font the defaults above are still written, so the title keys are
    // present in every case: a default font, black, angle 0.
    if (font) {
        qfont = pdmvStateQFont(*font);
        colour = pdmvTsColor(font->color());
        angle = font->angle();
    }
    state.insert(prefix + QStringLiteral("titleFont"), pdmvStateBlob(qfont));
    state.insert(prefix + QStringLiteral("titleFontColor"), pdmvStateBlob(colour));
    state.insert(prefix + QStringLiteral("titleAngle"), angle);
    state.insert(prefix + QStringLiteral("headerTextSize"), header ? header->desiredTextSize() : 0);
    state.insert(prefix + QStringLiteral("headerMinTextSize"), header ? header->minimumTextSize() : 0);
}

QByteArray pdmvTsGridPen(SgStyle *style)
{
    // Without a pen the result is a black solid line of width 0. Line styles are clamped to Qt's
    // predefined ones, 0 to 5: a 7 becomes 5, Qt::DashDotDotLine, which keeps Qt::CustomDashLine
    // out, as no dash pattern is stored.
    const SgPen *sg = style ? style->pen() : nullptr;
    QPen pen(QBrush(sg ? pdmvTsColor(sg->color()) : QColor(Qt::black)), sg ? sg->width() : 0.0,
             Qt::PenStyle(sg ? qBound(0, sg->lineStyle(), 5) : 1), Qt::SquareCap, Qt::BevelJoin);
    return pdmvStateBlob(pen);
}

// One grid side ("h" or "v"): regular flag, shown, pens, and the steps of a regular grid.
void pdmvTsWriteGrid(QVariantMap &state, const QString &prefix, SgGrid *grid, bool regular)
{
    CALL_STACK_SCOPE("pdmvTsWriteGrid");
    state.insert(prefix + QStringLiteral("RegularGrid"), regular);
    state.insert(prefix + QStringLiteral("GridVisible"), grid && grid->visible());
    state.insert(prefix + QStringLiteral("GridMajorPen"), pdmvTsGridPen(grid ? grid->style() : nullptr));
    state.insert(prefix + QStringLiteral("GridMinorPen"), pdmvTsGridPen(grid ? grid->minorStyle() : nullptr));
    // A grid may be flagged regular and still have no axis or scale; the flag is then stored
    // without the two step keys.
    SgScale *scale = grid && grid->axe() ? grid->axe()->scale() : nullptr;
    if (regular && scale) {
        state.insert(prefix + QStringLiteral("GridMajor"), scale->majorStep());
        state.insert(prefix + QStringLiteral("GridMinor"), scale->minorStep());
    }
}

// The curve and dimension of a data source that reads a curve; false for any other source.
bool pdmvTsCurveOf(SgDataSrc *source, QString *id, int *dimension)
{
    // The cast gives null for a null source as well as for another class. On false the outputs are
    // left untouched, so callers may read them only after a true result.
    auto *log = dynamic_cast<PdmvLogDataSrc *>(source);
    const PdmSharedCurve curve = log ? log->curve() : PdmSharedCurve();
    if (!curve)
        return false;
    *id = curve->id().toString();
    *dimension = log->dimension();
    return true;
}

// Writes one fill under a key prefix that already names its curve and dimension. The values come
// from a PdmvFillInfo built from the fill object; the lithology styler alone is read from the
// object itself.
void pdmvTsWriteFill(QVariantMap &state, const QString &key, SgLineSeriesFillObject *fillObject)
{
    CALL_STACK_SCOPE("pdmvTsWriteFill");
    const PdmvFillInfo fill(fillObject);
    auto put = [&](const char *name, const QVariant &value) { state.insert(key + QLatin1String(name), value); };
    put("fillMode", fill.mode);
    if (fill.mode == 3)
        put("fillAxe", fill.userAxe);
    QString id;
    int dimension = 0;
    // A fill towards another series needs that series to read a curve, since its identity is what
    // gets stored. Otherwise the mode stands alone, without the two curve keys.
    if (fill.mode == SgLineSeriesFillObject::FILL_CUR && fill.cur && pdmvTsCurveOf(fill.cur->data(), &id, &dimension)) {
        put("fillCurId", id);
        put("fillCurDim", dimension);
    }
    // The range is left out only when both ends are 0. A range from 0 to 50 still writes both
    // keys, so rangeFirst 0 is a real limit when present.
    if (fill.rangeMin != 0 || fill.rangeMax != 0) {
        put("rangeFirst", fill.rangeMin);
        put("rangeLast", fill.rangeMax);
    }
    put("rangeFilter", fill.filter);
    // Filter 0 writes no operands. Filter 7 takes two values and the others one; the filter curve
    // is added when there is one.
    if (fill.filter != 0) {
        put("rangeVal1", fill.filterValue1);
        if (fill.filter == 7)
            put("rangeVal2", fill.filterValue2);
        if (fill.filterCurve) {
            put("rangeCurId", fill.filterCurve->id().toString());
            put("rangeCurDim", fill.filterDim);
        }
    }
    put("styleMode", fill.styleMode);
    put("styleBrushFg", pdmvTsBrushColor(fill.brush->fgColor()));
    put("styleBrushTransparent", fill.brush->transparent());
    put("styleBrushAlpha", int(fill.brush->alpha()));
    // From here on the keys depend on the style mode: gradient and limits for a colour scale,
    // background and fill style for a hatch.
    if (fill.styleMode == PdmvFillInfo::ColorScaleStyle) {
        put("styleGradient", fill.gradientIndex);
        put("styleMin", fill.stylerMin);
        put("styleMax", fill.stylerMax);
        if (fill.stylerCurve) {
            put("styleCurId", fill.stylerCurve->id().toString());
            put("styleCurDim", fill.stylerDim);
        }
    }
    if (fill.styleMode == PdmvFillInfo::HatchStyle) {
        put("styleBrushBg", pdmvTsBrushColor(fill.brush->bgColor()));
        put("styleBrushFillStyle", fill.brush->fillStyle());
    }
    // The pattern by its tag, under the multi-well state's key: without it a pattern fill comes
    // back plain.
    if (fill.styleMode == PdmvFillInfo::PatternStyle)
        put("patternTag", QString::fromStdString(fill.brush->patternTag()));
    // A lithology styler over a curve's own source names that curve ("id:dim"): without it the
    // fill comes back over the well's lithology.
    auto *lithology = dynamic_cast<SglLitoLineSeriesFillObjectStyler *>(fillObject->stylerObject());
    // Reuses id and dimension from the fill-curve step above. The call comes last in the condition
    // and overwrites both before they are read, so values left from that step cannot reach the
    // key.
    if (fill.styleMode == PdmvFillInfo::OtherLithologyStyle && lithology
        && pdmvTsCurveOf(lithology->data(), &id, &dimension))
        put("styleLitoSrc", id + QLatin1Char(':') + QString::number(dimension));
}

void pdmvTsWriteLog(QVariantMap &state, const QString &prefix, PdmvLogTrack *log)
{
    CALL_STACK_SCOPE("pdmvTsWriteLog");
    // Two lists without duplicates, in order of first appearance: ids holds a curve once, shown
    // holds each curve and dimension pair. Curve A in dimensions 0 and 2, then B in 0, gives two
    // ids and the curveDims text "A:0;A:2;B:0;".
    PdmIdList ids;
    QStringList shown;
    std::vector<SgSeries *> all;
    for (int j = 0; j < log->numYAxes(); ++j) {
        if (SgAxe *axe = log->yAxe(j))
            all.insert(all.end(), axe->series().begin(), axe->series().end());
    }
    for (SgSeries *series : all) {
        QString id;
        int dimension = 0;
        // A series that reads no curve has no identity to store, so neither it nor its fill enters
        // the state.
        if (!pdmvTsCurveOf(series->data(), &id, &dimension))
            continue;
        const PdmId curveId = PdmId::fromString(id);
        if (!ids.contains(curveId))
            ids.append(curveId);
        const QString pair = id + QLatin1Char(':') + QString::number(dimension);
        if (!shown.contains(pair))
            shown << pair;
        auto *line = series->inherits("SgLineSeries") ? static_cast<SgLineSeries *>(series) : nullptr;
        // Two series of the same curve and dimension share this prefix, so the keys written for
        // the later one replace those of the earlier one.
        if (line && line->fillObject())
            pdmvTsWriteFill(state, prefix + QStringLiteral("curve%1_%2_").arg(id).arg(dimension), line->fillObject());
    }
    if (!ids.isEmpty()) {
        // Every identity followed by ";", the last one too, as the stored states have it.
        state.insert(prefix + QStringLiteral("curves"), PdmIdListToString(ids) + QLatin1Char(';'));
        // The dimensions shown, so a multiple curve comes back with those alone.
        state.insert(prefix + QStringLiteral("curveDims"), shown.join(QLatin1Char(';')) + QLatin1Char(';'));
    }
    bool regular = false;
    // The call also sets the regular flag, which has to be passed on before the vertical grid's
    // call reuses the variable.
    SgGrid *grid = log->hGrid(&regular);
    pdmvTsWriteGrid(state, prefix + QStringLiteral("h"), grid, regular);
    grid = log->vGrid(&regular);
    pdmvTsWriteGrid(state, prefix + QStringLiteral("v"), grid, regular);
}

void pdmvTsWriteIndexAxe(QVariantMap &state, const QString &prefix, SgAxe *axe)
{
    CALL_STACK_SCOPE("pdmvTsWriteIndexAxe");
    if (!axe)
        return;
    const bool automatic = axe->autoMode();
    state.insert(prefix + QStringLiteral("autoMode"), automatic);
    // An automatic axis stores its direction and no limits, a manual one its limits and steps. A
    // manual axis from 1000 to 1200 writes first 1000 and last 1200, with steps of 0 when it has
    // no scale.
    if (automatic) {
        state.insert(prefix + QStringLiteral("inv"), axe->inv());
    } else {
        double first = 0;
        double last = 0;
        axe->limits(&first, &last);
        state.insert(prefix + QStringLiteral("first"), first);
        state.insert(prefix + QStringLiteral("last"), last);
        SgScale *scale = axe->scale();
        state.insert(prefix + QStringLiteral("major"), scale ? scale->majorStep() : 0.0);
        state.insert(prefix + QStringLiteral("minor"), scale ? scale->minorStep() : 0.0);
    }
    state.insert(prefix + QStringLiteral("log"), axe->log());
    state.insert(prefix + QStringLiteral("showMinor"), axe->showMinor());
}

// Uses the same "curves" key as a log track, but with a single identity and no closing ";". The
// key is absent when the area, its lithology source or the curve is missing.
void pdmvTsWriteLito(QVariantMap &state, const QString &prefix, PdmvLitoTrack *lito)
{
    SglLitoArea *area = lito->litoArea();
    auto *source = area ? dynamic_cast<PdmvLitoDataSrc *>(area->data()) : nullptr;
    const PdmSharedNumericCurve curve = source ? source->litoCurve() : PdmSharedNumericCurve();
    if (curve)
        state.insert(prefix + QStringLiteral("curves"), curve->id().toString());
}
} // namespace

void pdmvWriteTrackState(QVariantMap &state, const QString &prefix, PdmvTrack *track, double size, bool autoSize)
{
    CALL_STACK_SCOPE("pdmvWriteTrackState");
    if (!track)
        return;
    state.insert(prefix + QStringLiteral("template"), track->templateName());
    state.insert(prefix + QStringLiteral("id"), track->oid());
    const int type = track->type();
    state.insert(prefix + QStringLiteral("type"), type);
    // A missing size key is how the state tells an automatic width from a fixed one.
    if (!autoSize)
        state.insert(prefix + QStringLiteral("size"), size);
    // The class is tested before the type number, so a log track goes to the log writer whatever
    // its type. A track matching none of the three gets just the common keys and the title.
    if (auto *log = qobject_cast<PdmvLogTrack *>(track))
        pdmvTsWriteLog(state, prefix, log);
    else if (type == 0)
        pdmvTsWriteIndexAxe(state, prefix, track->xAxe());
    else if (auto *lito = qobject_cast<PdmvLitoTrack *>(track))
        pdmvTsWriteLito(state, prefix, lito);
    pdmvTsWriteTitle(state, prefix, track->headerArea());
}
