/*
 * Styles the rows of a marker column from the markers' own styles. The row number is the index
 * into a list that the data source owns and refills, so markerAt looks the marker up on every call
 * and nothing is cached here. A false return from a prepare method means that the tool passed in
 * was left as it was.
 */
#include "pdmvMarkerStyler.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "pdmStyleTextEvaluator.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"

PdmvMarkerStyler::PdmvMarkerStyler(const QList<PdmSharedMarkerBaseObject> *markers) : m_markers(markers)
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::PdmvMarkerStyler");
}

PdmvMarkerStyler::~PdmvMarkerStyler()
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::~PdmvMarkerStyler");
}

// A null list or a row outside it gives a null marker, which the callers treat as having no name,
// pen or font.
PdmSharedMarkerBaseObject PdmvMarkerStyler::markerAt(int item) const
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::markerAt");
    if (!m_markers || item < 0 || item >= m_markers->size())
        return PdmSharedMarkerBaseObject();
    return m_markers->at(item);
}

std::string PdmvMarkerStyler::name() const
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::name");
    return "MarkerPalette";
}

std::string PdmvMarkerStyler::itemName(int item) const
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::itemName");
    const PdmSharedMarkerBaseObject marker = markerAt(item);
    return marker ? marker->name().toStdString() : std::string();
}

bool PdmvMarkerStyler::preparePen(int item, SgPen *pen)
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::preparePen");
    const PdmSharedMarkerBaseObject marker = markerAt(item);
    const PdmSharedSgStyle style = marker ? marker->style() : PdmSharedSgStyle();
    if (!pen || !style || !style->pen())
        return false;
    pen->update(*style->pen(), true);
    return true;
}

// Markers give no fill of their own, whatever the row.
bool PdmvMarkerStyler::prepareBrush(int, SgBrush *, bool)
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::prepareBrush");
    return false;
}

bool PdmvMarkerStyler::prepareFont(int item, SgFont *font)
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::prepareFont");
    const PdmSharedMarkerBaseObject marker = markerAt(item);
    // A marker placed by hand carries the editor's default style, whose 12-point font is no
    // choice of the user's: its name keeps the track's font, which fits between close tops.
    if (!marker || marker->styleText() == defaultEditorStyleText())
        return false;
    const PdmSharedSgStyle style = marker->style();
    if (!font || !style || !style->font())
        return false;
    font->update(*style->font(), true);
    return true;
}

SgColor PdmvMarkerStyler::getBackColor(int) const
{
    CALL_STACK_SCOPE("PdmvMarkerStyler::getBackColor");
    return SgColor(255, 255, 255);
}
