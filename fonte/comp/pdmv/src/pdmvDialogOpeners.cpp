#include "pdmvDialogOpeners.h"

PdmvDialogOpeners &pdmvDialogOpeners()
{
    // Made on first use: pdmvgui fills it while its library loads.
    static PdmvDialogOpeners openers;
    return openers;
}
