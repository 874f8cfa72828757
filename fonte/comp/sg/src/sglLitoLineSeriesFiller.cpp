/*
 * Fills the space between two line series with the pattern of one fixed lithology code. prepare
 * loads the brush from the shared palette, in colour when constructed and in the mode asked for
 * whenever setBWMode is called.
 */
#include "sglLitoLineSeriesFiller.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgPalette.h"
#include "sgStyle.h"
#include "sglInit.h"

SglLitoLineSeriesFiller::SglLitoLineSeriesFiller(const std::string &name, SgAxe *indexAxe, SgLineSeries *first,
                                                 SgAxe *firstAxe, SgLineSeries *second, SgAxe *secondAxe, int code)
    : SgLineSeriesFiller(name, indexAxe, first, firstAxe, second, secondAxe), m_code(code)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFiller::SglLitoLineSeriesFiller");
    // Set before prepare, which returns early when there is no palette.
    if (SgBrush *brush = style()->brush())
        brush->setFillStyle(FS_PATTERN);
    prepare(true);
}

SglLitoLineSeriesFiller::~SglLitoLineSeriesFiller() = default;

const char *SglLitoLineSeriesFiller::className() const
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFiller::className");
    return "SglLitoLineSeriesFiller";
}

bool SglLitoLineSeriesFiller::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFiller::inherits");
    return sameClassName(name, "SglLitoLineSeriesFiller") || SgLineSeriesFiller::inherits(name);
}

void SglLitoLineSeriesFiller::setBWMode(bool bw)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFiller::setBWMode");
    prepare(!bw);
}

void SglLitoLineSeriesFiller::prepare(bool color)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFiller::prepare");
    SgPalette *palette = sglLithologyPalette;
    SgBrush *brush = style()->brush();
    if (!palette || !brush)
        return;
    // The colour mode belongs to the palette that others share, so it is switched for this one
    // brush and put back. Left changed, it would decide the colours of whatever is prepared next.
    const bool mode = palette->colorMode();
    palette->setColorMode(color);
    palette->prepareBrush(m_code, brush, false);
    palette->setColorMode(mode);
}
