/*
 * Sets up a point series whose z values select symbols from the shared well symbol list, with a
 * black marker brush.
 */
#include "sglWellSymbolSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sglInit.h"

SglWellSymbolSeries::SglWellSymbolSeries(const std::string &name, SgPointDataSrc *data, bool ownsSource)
    : SgPointSeries(name, data, ownsSource)
{
    CALL_STACK_SCOPE("SglWellSymbolSeries::SglWellSymbolSeries");
    setZMode(Z_SYMBOL);
    setZSymbolList(sglWellSymbolList, false);
    // Both the marker style and its brush may be null, and then the colour is left alone.
    if (SgMarkStyle *mark = markerStyle()) {
        if (mark->brush())
            mark->brush()->setFgColor(SgColor::black);
    }
}

SglWellSymbolSeries::~SglWellSymbolSeries() = default;

const char *SglWellSymbolSeries::className() const
{
    CALL_STACK_SCOPE("SglWellSymbolSeries::className");
    return "SglWellSymbolSeries";
}

bool SglWellSymbolSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglWellSymbolSeries::inherits");
    // The literal must stay equal to the one className returns; other names are passed on to the
    // base class.
    return sameClassName(name, "SglWellSymbolSeries") || SgPointSeries::inherits(name);
}
