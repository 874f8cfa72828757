#ifndef WELLMAPTIPTASK_H
#define WELLMAPTIPTASK_H

#include "pdmvExport.h"

#include "sgtTipTask.h"

class PdmvMultiWellDisplay;

// The tip of the positioning dialog's map: the name of the well under the cursor.
class PDMV_EXPORT WellMapTipTask : public SgtTipTask
{
public:
    WellMapTipTask(SgGraphic *graphic, SgPainter *painter, PdmvMultiWellDisplay *display);
    ~WellMapTipTask() override;

    // The display's well at index; empty for -1 or past the well list.
    std::string pointText(SgPointDataSrc *source, int index, double x, double y) override;

private:
    PdmvMultiWellDisplay *m_display;
};

#endif
