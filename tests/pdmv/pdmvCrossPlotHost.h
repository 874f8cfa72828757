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
        PdmvMultiCrossPlotDisplay *made = nullptr;
        std::unique_ptr<PdmvDisplay> built(host.graphic.createMultiCrossPlotDisplay(
            [&](PdmvGraphic *graphic, LuaRef *table) -> PdmvDisplay * {
                made = PdmvMultiCrossPlotDisplay::create(kind, graphic, table, model.dm.get(), nullptr,
                                                         &model.lithologies, project, error);
                return made;
            },
            {}, error));
        if (!built)
            return false;
        built.release();
        display.reset(made);
        return true;
    }
};

#endif
