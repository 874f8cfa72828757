#include "pdmvMultiWellTemplateWriter.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmSemantic.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphic.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sglLogAxeArea.h"

#include <QTextStream>

#include <lua.hpp>

#include <cmath>

// Like the other state and template writers, these open no call-stack scopes: they run once per
// line written.

namespace {

typedef PdmvTemplateWriter Tw;

// The short names of the writer's value forms.
QString pdmvMtText(const QString &value) { return Tw::text(value); }
QString pdmvMtText(const std::string &value) { return Tw::text(QString::fromStdString(value)); }
QString pdmvMtReal(double value) { return Tw::real(value); }
QString pdmvMtDigit(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

void pdmvMtLine(QTextStream &out, int indent, const QString &text) { Tw::line(out, indent, text); }

// A number field of a Lua table, or the fallback when it is not a number.
double pdmvMtLuaNumber(LuaRef *table, const char *field, double fallback)
{
    if (!table || !table->env())
        return fallback;
    lua_State *L = table->env()->state();
    const int top = lua_gettop(L);
    table->push();
    double value = fallback;
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, field);
        if (lua_type(L, -1) == LUA_TNUMBER)
            value = lua_tonumber(L, -1);
    }
    lua_settop(L, top);
    return value;
}

QString pdmvMtLuaText(LuaRef *table, const char *field)
{
    if (!table || !table->env())
        return QString();
    lua_State *L = table->env()->state();
    const int top = lua_gettop(L);
    table->push();
    QString value;
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, field);
        if (lua_type(L, -1) == LUA_TSTRING) {
            size_t length = 0;
            const char *text = lua_tolstring(L, -1, &length);
            value = QString::fromUtf8(text, qsizetype(length));
        }
    }
    lua_settop(L, top);
    return value;
}

bool pdmvMtVerticalText(SgArea *area)
{
    return area && area->inherits("SgTextArea") && static_cast<SgTextArea *>(area)->angle() != 0;
}

// Minor intervals between two major marks, minus one; 0 on a log axis or without minor step.
int pdmvMtSubdivision(SgAxe *axe)
{
    SgScale *scale = axe ? axe->scale() : nullptr;
    if (!scale || axe->log())
        return 0;
    const double minor = scale->minorStep();
    if (minor == 0)
        return 0;
    const double ratio = scale->majorStep() / minor + 0.5;
    return std::isfinite(ratio) ? int(ratio) - 1 : 0;
}

// The absolute major step: the label text of the axis's format, and the number itself, since
// a format that rounds (say "%.0f" for 0.5) would change the step read back from the label.
double pdmvMtStepValue(SgAxe *axe, QString *label)
{
    SgScale *scale = axe->scale();
    const double step = scale ? std::fabs(scale->majorStep()) : 0;
    *label = scale ? QString::fromStdString(scale->formatNumber(step)) : QString();
    return step;
}

void pdmvMtAxes(QTextStream &out, PdmvLogTrack *track, SglLogAxeArea *header)
{
    pdmvMtLine(out, 6, QStringLiteral("axes = {"));
    const int count = track->numYAxes();
    for (int j = 0; j < count; ++j) {
        SgAxe *axe = track->yAxe(j);
        pdmvMtLine(out, 8, QStringLiteral("[%1] = {").arg(j + 1));
        if (axe) {
            SgScale *scale = axe->scale();
            QString label;
            const double step = pdmvMtStepValue(axe, &label);
            pdmvMtLine(out, 10, QStringLiteral("headerPresentation = %1,").arg(header ? header->headerPresentation(axe) : -1));
            pdmvMtLine(out, 10, QStringLiteral("titleVertical = %1,").arg(pdmvMtDigit(header && header->titleVertical(axe))));
            pdmvMtLine(out, 10, QStringLiteral("axeShowMinor = %1,").arg(pdmvMtDigit(axe->showMinor())));
            pdmvMtLine(out, 10, QStringLiteral("axeScaleMode = %1,").arg(pdmvMtDigit(scale && scale->autoMode())));
            pdmvMtLine(out, 10, QStringLiteral("axeInterval = %1,").arg(pdmvMtText(label)));
            pdmvMtLine(out, 10, QStringLiteral("axeStep = %1,").arg(pdmvMtReal(step)));
            pdmvMtLine(out, 10, QStringLiteral("axeSubdivision = %1,").arg(pdmvMtSubdivision(axe)));
            pdmvMtLine(out, 10, QStringLiteral("axeTextMargin = %1").arg(int(axe->textMargin())));
            if (SgAxe *backup = header ? header->backupAxe(axe) : nullptr) {
                SgScale *backupScale = backup->scale();
                const double backupStep = pdmvMtStepValue(backup, &label);
                pdmvMtLine(out, 10, QStringLiteral(",backup = 1"));
                pdmvMtLine(out, 10, QStringLiteral(",backupLog = %1").arg(pdmvMtDigit(backup->log())));
                double backupLeft = 0, backupRight = 0;
                backup->limits(&backupLeft, &backupRight);
                pdmvMtLine(out, 10, QStringLiteral(",backupLeft = %1").arg(pdmvMtReal(backupLeft)));
                pdmvMtLine(out, 10, QStringLiteral(",backupRight = %1").arg(pdmvMtReal(backupRight)));
                pdmvMtLine(out, 10, QStringLiteral(",backupShowMinor = %1").arg(pdmvMtDigit(backup->showMinor())));
                pdmvMtLine(out, 10,
                           QStringLiteral(",backupScaleMode = %1").arg(pdmvMtDigit(backupScale && backupScale->autoMode())));
                pdmvMtLine(out, 10, QStringLiteral(",backupInterval = %1").arg(pdmvMtText(label)));
                pdmvMtLine(out, 10, QStringLiteral(",backupStep = %1").arg(pdmvMtReal(backupStep)));
                pdmvMtLine(out, 10, QStringLiteral(",backupSubdivision = %1").arg(pdmvMtSubdivision(backup)));
                pdmvMtLine(out, 10, QStringLiteral(",backupTextMargin = %1").arg(int(backup->textMargin())));
            }
            double masterLeft = 0, masterRight = 0, ownLeft = 0, ownRight = 0;
            SgAxe *master = axe->adjustReference(&masterLeft, &masterRight, &ownLeft, &ownRight);
            const int masterIndex = master ? track->yAxeIndex(master) : -1;
            pdmvMtLine(out, 10, QStringLiteral(",hasMaster = %1").arg(masterIndex >= 0 ? 1 : 0));
            if (masterIndex >= 0) {
                pdmvMtLine(out, 10, QStringLiteral(",masterIndex = %1").arg(masterIndex));
                pdmvMtLine(out, 10, QStringLiteral(",masterLeft = %1").arg(pdmvMtReal(masterLeft)));
                pdmvMtLine(out, 10, QStringLiteral(",masterRight = %1").arg(pdmvMtReal(masterRight)));
                pdmvMtLine(out, 10, QStringLiteral(",secondaryLeft = %1").arg(pdmvMtReal(ownLeft)));
                pdmvMtLine(out, 10, QStringLiteral(",secondaryRight = %1").arg(pdmvMtReal(ownRight)));
            }
        }
        pdmvMtLine(out, 8, QStringLiteral("},"));
    }
    pdmvMtLine(out, 6, QStringLiteral("},"));
}

void pdmvMtSubtitle(QTextStream &out, PdmvTrack *track)
{
    SgArea *area = track->subtitleArea();
    if (!area || !area->inherits("SgTextAreaColspan"))
        return;
    auto *text = static_cast<SgTextArea *>(area);
    pdmvMtLine(out, 6, QStringLiteral("subtitle = %1,").arg(pdmvMtText(text->text())));
    pdmvMtLine(out, 6, QStringLiteral("subtitleColor = %1,").arg(Tw::colour(Tw::areaColour(area))));
    pdmvMtLine(out, 6, QStringLiteral("subtitleHeight = %1,").arg(pdmvMtReal(text->height())));
    pdmvMtLine(out, 6, QStringLiteral("subtitleVertical = %1,").arg(pdmvMtDigit(text->angle() != 0)));
    pdmvMtLine(out, 6, QStringLiteral("subtitleTextSize = %1,").arg(area->desiredTextSize()));
    pdmvMtLine(out, 6, QStringLiteral("subtitleMinTextSize = %1,").arg(area->minimumTextSize()));
    // The track script keeps the span it was given.
    pdmvMtLine(out, 6, QStringLiteral("subtitleColspan = %1,").arg(int(pdmvMtLuaNumber(track->luaObject(), "colspan", 1))));
}

// The curve and dimension a series draws, or false for a series not drawn from a curve.
bool pdmvMtSeriesCurve(SgSeries *series, PdmSharedCurve *curve, int *dimension)
{
    auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->data()) : nullptr;
    if (!source || !source->curve())
        return false;
    *curve = source->curve();
    *dimension = source->dimension();
    return true;
}

// Kind, semantic tag, name and dimension of a fill's other curve.
void pdmvMtFillCurve(QTextStream &out, const char *prefix, const PdmSharedCurve &curve, int dimension, bool dimFirst)
{
    const QString p = QLatin1String(prefix);
    if (dimFirst)
        pdmvMtLine(out, 12, QStringLiteral("%1CurDim = %2,").arg(p).arg(dimension));
    pdmvMtLine(out, 12, QStringLiteral("%1CurType = %2,").arg(p).arg(curve->type()));
    if (const PdmSharedSemantic semantic = curve->semantic())
        pdmvMtLine(out, 12, QStringLiteral("%1CurSemanticTag = %2,").arg(p, pdmvMtText(semantic->tag())));
    pdmvMtLine(out, 12, QStringLiteral("%1CurName = %2,").arg(p, pdmvMtText(curve->name())));
    if (!dimFirst && dimension != 0)
        pdmvMtLine(out, 12, QStringLiteral("%1CurDim = %2,").arg(p).arg(dimension));
}

void pdmvMtFill(QTextStream &out, SgLineSeriesFillObject *object)
{
    const PdmvFillInfo fill(object);
    const SgBrush *brush = fill.brush;
    pdmvMtLine(out, 10, QStringLiteral("fillInfo = {"));
    const int mode = brush && brush->fillStyle() == FS_NOFILL ? 0 : fill.mode;
    pdmvMtLine(out, 12, QStringLiteral("fillMode = %1,").arg(mode));
    if (mode == SgLineSeries::FILL_USER)
        pdmvMtLine(out, 12, QStringLiteral("fillAxe = %1,").arg(pdmvMtReal(fill.userAxe)));
    PdmSharedCurve other;
    int otherDim = 0;
    if (mode == SgLineSeriesFillObject::FILL_CUR && pdmvMtSeriesCurve(fill.cur, &other, &otherDim))
        pdmvMtFillCurve(out, "fill", other, otherDim, false);
    if (fill.rangeMin != 0 || fill.rangeMax != 0) {
        pdmvMtLine(out, 12, QStringLiteral("rangeFirst = %1,").arg(pdmvMtReal(fill.rangeMin)));
        pdmvMtLine(out, 12, QStringLiteral("rangeLast = %1,").arg(pdmvMtReal(fill.rangeMax)));
    }
    pdmvMtLine(out, 12, QStringLiteral("rangeFilter = %1,").arg(fill.filter));
    if (fill.filter != SgLineSeriesFillObject::FILTER_ALL) {
        pdmvMtLine(out, 12, QStringLiteral("rangeVal1 = %1,").arg(pdmvMtReal(fill.filterValue1)));
        if (fill.filter == SgLineSeriesFillObject::FILTER_BETWEEN)
            pdmvMtLine(out, 12, QStringLiteral("rangeVal2 = %1,").arg(pdmvMtReal(fill.filterValue2)));
        if (fill.filterCurve)
            pdmvMtFillCurve(out, "range", fill.filterCurve, fill.filterDim, true);
    }
    pdmvMtLine(out, 12, QStringLiteral("styleMode = %1,").arg(fill.styleMode));
    const SgColor foreground = brush ? brush->fgColor() : SgColor();
    pdmvMtLine(out, 12, QStringLiteral("styleBrushColor = %1,").arg(Tw::colour(foreground)));
    pdmvMtLine(out, 12, QStringLiteral("styleBrushTransparent = %1,").arg(pdmvMtDigit(brush && brush->transparent())));
    pdmvMtLine(out, 12, QStringLiteral("styleBrushAlpha = '%1',").arg(brush ? int(brush->alpha()) : 255));
    switch (fill.styleMode) {
    case PdmvFillInfo::ColorScaleStyle:
        pdmvMtLine(out, 12, QStringLiteral("styleGradient = %1,").arg(fill.gradientIndex));
        pdmvMtLine(out, 12, QStringLiteral("styleMin = %1,").arg(pdmvMtReal(fill.stylerMin)));
        pdmvMtLine(out, 12, QStringLiteral("styleMax = %1,").arg(pdmvMtReal(fill.stylerMax)));
        if (fill.stylerCurve) {
            pdmvMtLine(out, 12, QStringLiteral("styleCurId = %1,").arg(pdmvMtText(fill.stylerCurve->id().toString())));
            pdmvMtLine(out, 12, QStringLiteral("styleCurDim = %1,").arg(fill.stylerDim));
        }
        break;
    case PdmvFillInfo::HatchStyle:
        pdmvMtLine(out, 12, QStringLiteral("styleBrushBgColor = %1,").arg(Tw::colour(brush ? brush->bgColor() : SgColor())));
        pdmvMtLine(out, 12, QStringLiteral("styleBrushFillStyle = %1").arg(brush ? brush->fillStyle() : 0));
        break;
    case PdmvFillInfo::PatternStyle:
        pdmvMtLine(out, 12, QStringLiteral("styleBrushPatternTag = %1,").arg(pdmvMtText(brush ? brush->patternTag() : std::string())));
        pdmvMtLine(out, 12, QStringLiteral("styleBrushFillStyle = %1,").arg(brush ? brush->fillStyle() : 0));
        break;
    default:
        break;
    }
    pdmvMtLine(out, 10, QStringLiteral("},"));
}

void pdmvMtCurves(QTextStream &out, PdmvMultiWellDisplay *display, const QSharedPointer<PdmvTrack> &shared,
                  PdmvLogTrack *track)
{
    pdmvMtLine(out, 6, QStringLiteral("curves = {"));
    const QList<PdmvCurveDim> curves = track->curveList();
    for (int k = 0; k < curves.size(); ++k) {
        const PdmSharedCurve &curve = curves.at(k).curve;
        const int dimension = curves.at(k).dimension;
        pdmvMtLine(out, 8, QStringLiteral("[%1] = {").arg(k + 1));
        pdmvMtLine(out, 10, QStringLiteral("name = %1,").arg(pdmvMtText(curve->name())));
        pdmvMtLine(out, 10, QStringLiteral("type = %1,").arg(curve->type()));
        if (curve->type() == PdmCurve::MultipleNumericCurveType)
            pdmvMtLine(out, 10, QStringLiteral("dim = %1,").arg(dimension));
        if (const PdmSharedSemantic semantic = curve->semantic())
            pdmvMtLine(out, 10, QStringLiteral("semantic = %1,").arg(pdmvMtText(semantic->tag())));
        Tw::writeStyleTable(out, 10, display->styleManager(), shared, curve, dimension);
        // Only the fills drawn for this entry's dimension: another dimension's fill is its own.
        for (int j = 0; j < track->numYAxes(); ++j) {
            SgAxe *axe = track->yAxe(j);
            if (!axe)
                continue;
            for (SgSeries *series : axe->series()) {
                PdmSharedCurve drawn;
                int drawnDim = 0;
                if (!pdmvMtSeriesCurve(series, &drawn, &drawnDim) || drawn != curve || drawnDim != dimension
                    || !series->inherits("SgLineSeries"))
                    continue;
                if (SgLineSeriesFillObject *fill = static_cast<SgLineSeries *>(series)->fillObject())
                    pdmvMtFill(out, fill);
            }
        }
        pdmvMtLine(out, 8, QStringLiteral("},"));
    }
    pdmvMtLine(out, 6, QStringLiteral("},"));
}

void pdmvMtLogTrack(QTextStream &out, PdmvMultiWellDisplay *display, const QSharedPointer<PdmvTrack> &shared)
{
    auto *track = qobject_cast<PdmvLogTrack *>(shared.data());
    if (!track)
        return;
    SgArea *header = track->headerArea();
    auto *logHeader = header && header->inherits("SglLogAxeArea") ? static_cast<SglLogAxeArea *>(header) : nullptr;
    pdmvMtAxes(out, track, logHeader);
    pdmvMtLine(out, 6, QStringLiteral("height = %1,").arg(pdmvMtReal(logHeader ? logHeader->height() : 0)));
    pdmvMtSubtitle(out, track);
    pdmvMtCurves(out, display, shared, track);
    Tw::writeGrids(out, 6, track);
}

void pdmvMtDepthTrack(QTextStream &out, PdmvMultiWellDisplay *display, PdmvTrack *track)
{
    pdmvMtLine(out, 6, QStringLiteral("titleVertical = %1,").arg(Tw::flag(pdmvMtVerticalText(track->headerArea()))));
    SgAxe *axe = track->xAxe();
    SgAxe *master = display->masterAxe();
    if (!axe)
        return;
    const bool automatic = master ? master->autoMode() : axe->autoMode();
    pdmvMtLine(out, 6, QStringLiteral("indexAutoMode = %1,").arg(Tw::flag(automatic)));
    SgScale *scale = axe->scale();
    if (automatic) {
        pdmvMtLine(out, 6, QStringLiteral("indexInv = %1,").arg(Tw::flag(axe->inv())));
    } else {
        double first = 0, last = 0;
        axe->limits(&first, &last);
        pdmvMtLine(out, 6, QStringLiteral("indexFirst = %1,").arg(pdmvMtReal(first)));
        pdmvMtLine(out, 6, QStringLiteral("indexLast = %1,").arg(pdmvMtReal(last)));
        pdmvMtLine(out, 6, QStringLiteral("indexMajor = %1,").arg(pdmvMtReal(scale ? scale->majorStep() : 0)));
        pdmvMtLine(out, 6, QStringLiteral("indexMinor = %1,").arg(pdmvMtReal(scale ? scale->minorStep() : 0)));
    }
    pdmvMtLine(out, 6, QStringLiteral("indexLog = %1,").arg(Tw::flag(axe->log())));
    pdmvMtLine(out, 6, QStringLiteral("indexShowMinor = %1,").arg(Tw::flag(axe->showMinor())));
    pdmvMtLine(out, 6, QStringLiteral("indexFormat = %1,").arg(pdmvMtText(scale ? scale->format() : std::string())));
}

void pdmvMtBody(QTextStream &out, PdmvMultiWellDisplay *display, int baseWell)
{
    SgGraphic *graphic = display->host() ? display->host()->graphic() : nullptr;
    SgStyle *style = graphic ? graphic->style() : nullptr;
    const SgColor displayColor = style && style->brush() ? style->brush()->fgColor() : SgColor();
    pdmvMtLine(out, 2, QStringLiteral("displayColor = %1,").arg(Tw::colour(displayColor)));
    pdmvMtLine(out, 2, QStringLiteral("%1 = true,").arg(QLatin1String(pdmvToolkitGradientsFirstKey)));
    pdmvMtLine(out, 2, QStringLiteral("wellHeaderColor = %1,").arg(Tw::colour(Tw::areaColour(display->wellHeaderArea(baseWell)))));
    pdmvMtLine(out, 2, QStringLiteral("masterAxeFormat = %1,").arg(pdmvMtText(pdmvMtLuaText(display->displayTable(), "masterAxeFormat"))));
    PdmvWellDisplayBase *base = display->base();
    const bool inside = baseWell >= 0 && baseWell < display->numWells();
    pdmvMtLine(out, 2, QStringLiteral("showWellName = '%1',").arg(pdmvMtDigit(inside && base && base->showWellName(baseWell))));
    pdmvMtLine(out, 2, QStringLiteral("tracks = {"));
    const QList<PdmvMultiWellDisplay::SharedTrack> tracks =
        inside ? display->trackListByTemplate(baseWell, QString()) : QList<PdmvMultiWellDisplay::SharedTrack>();
    for (int i = 0; i < tracks.size(); ++i) {
        const PdmvMultiWellDisplay::SharedTrack &track = tracks.at(i);
        if (!track)
            continue;
        pdmvMtLine(out, 4, QStringLiteral("[%1] = {").arg(i + 1));
        pdmvMtLine(out, 6, QStringLiteral("templateName = %1,").arg(pdmvMtText(track->templateName())));
        if (base && !base->trackAutoSize(baseWell, i))
            pdmvMtLine(out, 6, QStringLiteral("trackSize = %1,").arg(pdmvMtReal(base->trackSize(baseWell, i))));
        if (track->type() == PdmvTrack::LogType) {
            pdmvMtLogTrack(out, display, track);
        } else if (track->type() == PdmvTrack::DepthType) {
            pdmvMtDepthTrack(out, display, track.data());
        } else {
            pdmvMtLine(out, 6, QStringLiteral("titleVertical = %1,").arg(Tw::flag(pdmvMtVerticalText(track->headerArea()))));
            pdmvMtSubtitle(out, track.data());
        }
        SgArea *title = nullptr;
        track->headerType(&title);
        pdmvMtLine(out, 6, QStringLiteral("titleTextSize = %1,").arg(title ? title->desiredTextSize() : 0));
        pdmvMtLine(out, 6, QStringLiteral("titleTextMinSize = %1,").arg(title ? title->minimumTextSize() : 0));
        pdmvMtLine(out, 6, QStringLiteral("headerColor = %1,").arg(Tw::colour(Tw::areaColour(track->headerArea()))));
        pdmvMtLine(out, 6, QStringLiteral("backgroundColor = %1,").arg(Tw::colour(Tw::areaColour(track->plotArea()))));
        pdmvMtLine(out, 4, QStringLiteral("},"));
    }
    pdmvMtLine(out, 2, QStringLiteral("},"));
}

} // namespace

void PdmvMultiWellTemplateWriter::write(PdmvMultiWellDisplay *display, int baseWell, QTextStream &out,
                                        const PdmvTemplateWriter::Header &header)
{
    const QString comment = PdmvMultiWellDisplay::tr("Arquivo de template gerado automaticamente");
    Tw::write(out, comment, header, PdmvMultiWellDisplay::displayGroups(), [display, baseWell](QTextStream &body) {
        if (display)
            pdmvMtBody(body, display, baseWell);
    });
}
