#ifndef PDMVAXISPAGECHECK_H
#define PDMVAXISPAGECHECK_H

#include "pdmvguiExport.h"

#include <QString>

// What the axis page of the chart configuration shows for one axis, as the user left it.
// For a vertical axis firstField is the field labelled "Topo:".
struct PdmvAxisPage
{
    bool vertical = false;
    bool inverted = false;         // the axis's current inversion
    bool inversionOffered = false; // "Eixo invertido" offered for this orientation
    bool autoLimits = true;
    QString firstField;
    QString lastField;
    bool logarithmic = false;
    bool autoStep = true;
    QString majorStep;
};

// The page's fields checked before an apply; false with the warning text in *message. The step
// is checked whenever spacing is manual on a linear axis, whatever the limit mode, and must be a
// number above zero: a zero or unreadable step would stall tick generation.
PDMVGUI_EXPORT bool pdmvCheckAxisPage(const PdmvAxisPage &page, QString *message);

#endif
