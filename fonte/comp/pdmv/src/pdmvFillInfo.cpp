#include "pdmvFillInfo.h"

#include "pdmxuGradientListManager.h"
#include "pdmvLogDataSrc.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgColorScale.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgStyle.h"
#include "sglLitoLineSeriesFillObjectStyler.h"

#include <cstring>

namespace {

// The curve and dimension of a source when it is a curve source; null and 0 otherwise.
void pdmvFillSourceCurve(SgDataSrc *source, PdmSharedCurve *curve, int *dimension)
{
    auto *log = dynamic_cast<PdmvLogDataSrc *>(source);
    *curve = log ? log->curve() : PdmSharedCurve();
    *dimension = log ? log->dimension() : 0;
}

// The default gradient and the default colour sequence lead the list.
constexpr int pdmvToolkitGradientCount = 2;

} // namespace

const char *const pdmvToolkitGradientsFirstKey = "toolkitGradientsFirst";

void pdmvMarkGradientPositions(QVariantMap &state)
{
    CALL_STACK_SCOPE("pdmvMarkGradientPositions");
    state.insert(QLatin1String(pdmvToolkitGradientsFirstKey), true);
}

int pdmvStoredGradientPosition(int stored, bool toolkitGradientsFirst)
{
    CALL_STACK_SCOPE("pdmvStoredGradientPosition");
    return stored < 0 || toolkitGradientsFirst ? stored : stored + pdmvToolkitGradientCount;
}

int pdmvStoredGradientPosition(const QVariantMap &state, const QVariant &stored)
{
    return pdmvStoredGradientPosition(stored.toInt(), state.value(QLatin1String(pdmvToolkitGradientsFirstKey)).toBool());
}

PdmvFillInfo::PdmvFillInfo(SgLineSeriesFillObject *fill)
{
    CALL_STACK_SCOPE("PdmvFillInfo::PdmvFillInfo");
    if (!fill) {
        brush = new SgBrush(FS_NOFILL, SgColor::black);
        brush->clearChanges();
        return;
    }
    mode = fill->mode();
    userAxe = fill->userAxe();
    cur = fill->cur();
    if (!fill->range(&rangeMin, &rangeMax))
        rangeMin = rangeMax = 0;
    filter = fill->filter(&filterValue1, &filterValue2);
    pdmvFillSourceCurve(fill->filterSrc(), &filterCurve, &filterDim);
    SgStyle *style = fill->style();
    brush = style && style->brush() ? new SgBrush(*style->brush()) : new SgBrush(FS_NOFILL, SgColor::black);
    brush->clearChanges();

    SgLineSeriesFillObjectStyler *styler = fill->stylerObject();
    if (auto *colour = dynamic_cast<SgLineSeriesFillObjectColorStyler *>(styler)) {
        styleMode = ColorScaleStyle;
        const SgColorScale *scale = colour->scale();
        gradientIndex = PdmxuGradientListManager::instance()->indexOf(scale ? scale->gradient() : nullptr);
        if (scale)
            scale->limits(&stylerMin, &stylerMax);
        pdmvFillSourceCurve(fill->stylerSrc(), &stylerCurve, &stylerDim);
    } else if (auto *lithology = dynamic_cast<SglLitoLineSeriesFillObjectStyler *>(styler)) {
        const SgPointDataSrc *data = lithology->data();
        styleMode = data && std::strcmp(data->className(), "PdmvLitoDataSrc") == 0 ? LithologyStyle
                                                                                    : OtherLithologyStyle;
    } else if (styler) {
        styleMode = SolidStyle;
    } else {
        const int fillStyle = brush->fillStyle();
        styleMode = fillStyle == FS_SOLID ? SolidStyle : fillStyle == FS_PATTERN ? PatternStyle : HatchStyle;
    }
}

PdmvFillInfo::~PdmvFillInfo()
{
    CALL_STACK_SCOPE("PdmvFillInfo::~PdmvFillInfo");
    delete brush;
}

bool PdmvFillInfo::differsFrom(SgLineSeriesFillObject *fill) const
{
    CALL_STACK_SCOPE("PdmvFillInfo::differsFrom");
    const PdmvFillInfo other(fill);
    if (mode != other.mode || userAxe != other.userAxe || cur != other.cur || rangeMin != other.rangeMin
        || rangeMax != other.rangeMax || filter != other.filter || filterValue1 != other.filterValue1
        || filterValue2 != other.filterValue2 || filterCurve != other.filterCurve || filterDim != other.filterDim
        || styleMode != other.styleMode || gradientIndex != other.gradientIndex
        || stylerCurve != other.stylerCurve || stylerDim != other.stylerDim || stylerMin != other.stylerMin
        || stylerMax != other.stylerMax)
        return true;
    return brush->hasChanges();
}

void PdmvFillInfo::clearBrushChanges()
{
    CALL_STACK_SCOPE("PdmvFillInfo::clearBrushChanges");
    brush->clearChanges();
}
