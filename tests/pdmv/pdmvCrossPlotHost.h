#ifndef PDMVCROSSPLOTHOST_H
#define PDMVCROSSPLOTHOST_H

// A cross-plot display built from the shipped display script on an offscreen host, over the
// small wells of PdmvTstCrossPlotModel.

#include "pdmvCrossPlotModel.h"
#include "pdmvTestRefresh.h"

#include "pdmvMultiCrossPlotDisplay.h"

#include "pdmProject.h"

#include <memory>

struct PdmvTstCrossPlotHost
{
    PdmvTstHost host;
    PdmvTstCrossPlotModel model;
    PdmSharedProject project = model.dm->createShared(new PdmProject());
    std::unique_ptr<PdmvMultiCrossPlotDisplay> display;

    bool build(int kind, QString *error)
    {
        display.reset(host.graphic.createMultiCrossPlotDisplay(kind, model.dm.get(), nullptr, &model.lithologies,
                                                               project, error));
        return display != nullptr;
    }
};

#endif
