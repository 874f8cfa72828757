#ifndef PDMVMULTIWELLDISPLAY_H
#define PDMVMULTIWELLDISPLAY_H

#include "pdmvDisplay.h"

class SgAxe;

// The multi-well correlation display, as far as the display framework reaches it: the code of
// the framework takes its branches only when it is given one.
class PDMV_EXPORT PdmvMultiWellDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context);
    ~PdmvMultiWellDisplay() override;

    // The vertical index axis shared by the wells.
    virtual SgAxe *masterAxe() const = 0;
    // "extendedMasterAxe": the master axis stretched over headers and margins.
    virtual SgAxe *extendedMasterAxe() const = 0;
    // "extendedHMasterAxe": the position axis of the wells.
    virtual SgAxe *extendedHMasterAxe() const = 0;
};

#endif
