#include "multiWellSelectionArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGuideline.h"
#include "sgLimitClipScope.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cstring>
#include <memory>

MultiWellSelectionArea::MultiWellSelectionArea(SgGraphic *graphic, SgGuideline *left, SgGuideline *right,
                                               SgGuideline *bottom, SgGuideline *top, SgAxe *axe,
                                               const SgStyle *style)
    : SgArea(graphic, "depth_selection", left, right, bottom, top), m_axe(axe)
{
    CALL_STACK_SCOPE("MultiWellSelectionArea::MultiWellSelectionArea");
    if (style) {
        m_bandStyle = new SgStyle(style->pen() ? new SgPen(*style->pen()) : nullptr,
                                  style->brush() ? new SgBrush(*style->brush()) : nullptr, nullptr);
    } else {
        auto *brush = new SgBrush(FS_SOLID, SgColor(255, 0, 0));
        brush->setAlpha(50);
        m_bandStyle = new SgStyle(new SgPen(SgColor(255, 0, 0), LS_CONTINUOUS, 0.1, MM), brush, nullptr);
    }
}

MultiWellSelectionArea::~MultiWellSelectionArea()
{
    CALL_STACK_SCOPE("MultiWellSelectionArea::~MultiWellSelectionArea");
    delete m_bandStyle;
}

const char *MultiWellSelectionArea::className() const
{
    return "MultiWellSelectionArea";
}

bool MultiWellSelectionArea::inherits(const char *name) const
{
    return std::strcmp(name, "MultiWellSelectionArea") == 0 || SgArea::inherits(name);
}

SgStyle *MultiWellSelectionArea::style()
{
    return m_bandStyle;
}

void MultiWellSelectionArea::addInterval(int source, double top, double bottom)
{
    m_bands.push_back({source, top, bottom});
}

void MultiWellSelectionArea::removeIntervals(int source)
{
    m_bands.erase(std::remove_if(m_bands.begin(), m_bands.end(),
                                 [source](const Band &band) { return source == -1 || band.source == source; }),
                  m_bands.end());
}

void MultiWellSelectionArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("MultiWellSelectionArea::draw");
    if (!painter || !visible() || m_bands.empty() || !m_axe)
        return;
    double low = 0, high = 1;
    m_axe->limits(&low, &high);
    SgTransformation world;
    world.copyDeviceRect(*transformation());
    const bool vertical = m_axe->direction() == SgAxe::VERTICAL;
    if (vertical)
        world.setWorldWindow(0, 1, low, high, false, m_axe->log());
    else
        world.setWorldWindow(low, high, 0, 1, m_axe->log(), false);
    // Bands never cover the fixed header.
    if (vertical && m_clipGuide)
        world.setLimitGuideline(m_clipGuide, m_clipGuide->pixelPos());
    painter->pushTransformation(&world);
    {
        const SgLimitClipScope below(painter);
        painter->setStyle(m_bandStyle);
        for (const Band &band : m_bands) {
            if (vertical)
                painter->drawFilledRect(0, 1, band.top, band.bottom);
            else
                painter->drawFilledRect(band.top, band.bottom, 0, 1);
        }
        painter->setStyle(nullptr);
    }
    painter->popTransformation();
}
