/*
 * Answers brush, font, name and colour requests for item numbers that index a list of layers owned
 * elsewhere. The list is read through its pointer at each request, so it must outlive the styler,
 * and changes to it show at the next call. Style lookups go through styleOf, which holds the
 * bounds check. While the fixed colour mode is on, one colour replaces the layers' own, and names
 * and fonts are withheld.
 */
#include "pdmvLayerStyler.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgStyle.h"

PdmvLayerStyler::PdmvLayerStyler(const QList<PdmSharedMarkerBaseObject> *layers) : m_layers(layers)
{
    CALL_STACK_SCOPE("PdmvLayerStyler::PdmvLayerStyler");
}

PdmvLayerStyler::~PdmvLayerStyler()
{
    CALL_STACK_SCOPE("PdmvLayerStyler::~PdmvLayerStyler");
}

PdmSharedSgStyle PdmvLayerStyler::styleOf(int item) const
{
    CALL_STACK_SCOPE("PdmvLayerStyler::styleOf");
    // A negative or too large item, or a null layer in the list, gives a null style, so callers
    // must test the result before using it.
    if (!m_layers || item < 0 || item >= m_layers->size() || !m_layers->at(item))
        return PdmSharedSgStyle();
    return m_layers->at(item)->style();
}

std::string PdmvLayerStyler::name() const
{
    CALL_STACK_SCOPE("PdmvLayerStyler::name");
    return "LayerPalette";
}

std::string PdmvLayerStyler::itemName(int item) const
{
    CALL_STACK_SCOPE("PdmvLayerStyler::itemName");
    if (m_fixed || !m_layers || item < 0 || item >= m_layers->size() || !m_layers->at(item))
        return std::string();
    return m_layers->at(item)->name().toStdString();
}

bool PdmvLayerStyler::preparePen(int, SgPen *)
{
    CALL_STACK_SCOPE("PdmvLayerStyler::preparePen");
    return false;
}

bool PdmvLayerStyler::prepareBrush(int item, SgBrush *brush, bool solidOnly)
{
    CALL_STACK_SCOPE("PdmvLayerStyler::prepareBrush");
    if (!brush)
        return false;
    // The fixed mode is answered before the item is looked up, so even an item outside the list
    // gets a solid, opaque brush.
    if (m_fixed) {
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(m_fixedColor);
        brush->setAlpha(255);
        return true;
    }
    const PdmSharedSgStyle style = styleOf(item);
    if (!style || !style->brush())
        return false;
    if (solidOnly) {
        brush->setFillStyle(FS_SOLID);
        // The solid form drops the layer's pattern and fills with its background colour.
        brush->setFgColor(getBackColor(item));
    } else {
        brush->update(*style->brush(), true);
    }
    return true;
}

bool PdmvLayerStyler::prepareFont(int item, SgFont *font)
{
    CALL_STACK_SCOPE("PdmvLayerStyler::prepareFont");
    if (m_fixed || !font)
        return false;
    const PdmSharedSgStyle style = styleOf(item);
    if (!style || !style->font())
        return false;
    font->update(*style->font(), true);
    return true;
}

SgColor PdmvLayerStyler::getBackColor(int item) const
{
    CALL_STACK_SCOPE("PdmvLayerStyler::getBackColor");
    if (m_fixed)
        return m_fixedColor;
    const PdmSharedSgStyle style = styleOf(item);
    SgColor color(255, 255, 255);
    if (style && style->brush() && style->brush()->backColor(color))
        return color;
    // White stands for a missing layer, style or brush, and for a brush that reports no background
    // colour.
    return SgColor(255, 255, 255);
}

bool PdmvLayerStyler::hasFixedColor() const
{
    CALL_STACK_SCOPE("PdmvLayerStyler::hasFixedColor");
    return m_fixed;
}

SgColor PdmvLayerStyler::fixedColor() const
{
    CALL_STACK_SCOPE("PdmvLayerStyler::fixedColor");
    return m_fixedColor;
}

void PdmvLayerStyler::setFixedColor(const SgColor &color)
{
    CALL_STACK_SCOPE("PdmvLayerStyler::setFixedColor");
    // The colour is kept whatever the mode and shows only while m_fixed is on, so the two setters
    // may be called in either order.
    m_fixedColor = color;
}

void PdmvLayerStyler::setFixedColorMode(bool on)
{
    CALL_STACK_SCOPE("PdmvLayerStyler::setFixedColorMode");
    m_fixed = on;
}
