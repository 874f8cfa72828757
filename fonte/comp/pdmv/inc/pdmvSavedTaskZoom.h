#ifndef PDMVSAVEDTASKZOOM_H
#define PDMVSAVEDTASKZOOM_H

#include "pdmvExport.h"
#include "pdmvTaskZoomBase.h"

class SgAxeController;

// The zoom task of a chart whose axes are governed by one or two axis controllers: full extent
// gives each axis back its controller's range (the data's in automatic mode, else the fixed
// limits) and empties the history, and zooms stay inside those ranges. The controllers are the
// chart's; it tells the task when they go (setControllers with nulls).
class PDMV_EXPORT PdmvSavedTaskZoom : public PdmvTaskZoomBase
{
    Q_OBJECT

public:
    PdmvSavedTaskZoom(PdmvGraphic *host, SgAxeController *first, SgAxeController *second = nullptr);

    void setControllers(SgAxeController *first, SgAxeController *second);
    SgAxeController *firstController() const { return m_first; }
    SgAxeController *secondController() const { return m_second; }

    void fullExtent() override;
    // The history's limits no longer mean anything (data or units changed).
    void clearZoomHistory();
    // The controller's range of the axis; an axis of neither controller leaves min and max.
    void axisExtent(SgAxe *axe, double *min, double *max) override;
    // Keeps the limits inside the controller's range (the whole range when narrower than width);
    // false for an axis of neither controller.
    bool limitToExtent(SgAxe *axe, double *min, double *max, double width) override;

private:
    SgAxeController *controllerOf(const SgAxe *axe) const;

    SgAxeController *m_first;
    SgAxeController *m_second;
};

#endif
