/*
 * Draws a histogram whose bars take the lithology pattern of their point's z value. drawBar
 * prepares one shared bar style from the palette before each bar, and the constructor registers a
 * legend maker that hands the series on to the one for plain histogram series.
 */
#include "sglLitoHistSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgLegendItemFactory.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"
#include "sglInit.h"

SglLitoHistSeries::SglLitoHistSeries(const std::string &name, SgPointDataSrc *data, int position, bool ownsSource)
    : SgHistSeries(name, data, position, ownsSource),
      m_barStyle(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_SOLID, SgColor::blue),
                             nullptr))
{
    CALL_STACK_SCOPE("SglLitoHistSeries::SglLitoHistSeries");
    m_barStyle->brush()->setFillStyle(FS_PATTERN);
    // The flag is shared by all instances, so the maker is added by the first series constructed
    // and not again.
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Listed as histogram series: the maker is looked up when an item is made.
        SgLegendItemFactory::instance().add("SglLitoHistSeries", [](SgSeries *series) -> SgLegendItem * {
            const SgLegendItemFactory::Maker make = SgLegendItemFactory::instance().maker("SgHistSeries");
            return make ? make(series) : nullptr;
        });
    }
}

SglLitoHistSeries::~SglLitoHistSeries()
{
    CALL_STACK_SCOPE("SglLitoHistSeries::~SglLitoHistSeries");
    delete m_barStyle;
}

const char *SglLitoHistSeries::className() const
{
    CALL_STACK_SCOPE("SglLitoHistSeries::className");
    return "SglLitoHistSeries";
}

bool SglLitoHistSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglLitoHistSeries::inherits");
    return sameClassName(name, "SglLitoHistSeries") || SgHistSeries::inherits(name);
}

// Runs per bar: no call-stack scope.
void SglLitoHistSeries::drawBar(SgPainter *painter, int index, double x1, double x2, double y1, double y2)
{
    SgPointDataSrc *src = data();
    SgPalette *palette = sglLithologyPalette;
    double z = 0;
    // Palette, source and z value are all needed for a pattern; if one is missing, the bar is
    // drawn in the series' own style.
    if (palette && src && src->zValue(index, &z)) {
        // The brush is overwritten for every bar, so it has to be prepared before the style goes
        // to the painter. The code is the z value cut to an integer: 7.8 gives 7.
        palette->prepareBrush(int(z), m_barStyle->brush(), false);
        painter->setStyle(m_barStyle);
    } else {
        painter->setStyle(style());
    }
    painter->drawFilledRect(x1, x2, y1, y2);
}
