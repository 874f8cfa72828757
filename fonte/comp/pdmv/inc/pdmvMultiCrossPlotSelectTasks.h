#ifndef PDMVMULTICROSSPLOTSELECTTASKS_H
#define PDMVMULTICROSSPLOTSELECTTASKS_H

#include "pdmvExport.h"

#include "sgTwoPointTask.h"
#include "sgtNewPolygonTask.h"
#include "sgtSelectorTask.h"

#include <QPointer>
#include <QString>

#include <vector>

class PdmvMultiCrossPlotSelectionManager;
class SgTaskManager;

// The mouse tasks of a cross plot's selection: a click near a point (key 1), a dragged
// rectangle (key 25) and a drawn polygon (key 16). The task manager owns them; they only
// observe the display's selection manager, which may go before the graphic does.
class PDMV_EXPORT PdmvMultiCrossPlotSelectPointTask : public SgtSelectorTask
{
public:
    PdmvMultiCrossPlotSelectPointTask(SgGraphic *graphic, PdmvMultiCrossPlotSelectionManager *manager);

    bool handlesMode(int mode) override { return mode == 1; }
    void start(int mode) override;
    // A press of any button but the middle one picks the nearest point within 5 pixels;
    // Shift or Ctrl keeps what was selected.
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void mouseDoubleClickEvent(int, int, int, bool, bool, bool) override {}
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;

private:
    SgGraphic *m_graphic;
    QPointer<PdmvMultiCrossPlotSelectionManager> m_manager;
};

class PDMV_EXPORT PdmvMultiCrossPlotRectTask : public SgTwoPointTask
{
public:
    PdmvMultiCrossPlotRectTask(SgGraphic *graphic, PdmvMultiCrossPlotSelectionManager *manager);

    bool handlesMode(int mode) override { return mode == 25; }
    void start(int mode) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void twoPointsDone(SgPlotArea *area, SgAxe *yAxis, SgVectorDataSrc *result) override;

private:
    QPointer<PdmvMultiCrossPlotSelectionManager> m_manager;
    bool m_extend = false;
};

class PDMV_EXPORT PdmvMultiCrossPlotPolygonTask : public SgtNewPolygonTask
{
public:
    PdmvMultiCrossPlotPolygonTask(SgGraphic *graphic, PdmvMultiCrossPlotSelectionManager *manager);

    bool handlesMode(int mode) override { return mode == 16; }
    void start(int mode) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void polygonDone(SgPlotArea *area, SgAxe *yAxis, std::vector<double> xs, std::vector<double> ys) override;

private:
    QPointer<PdmvMultiCrossPlotSelectionManager> m_manager;
    bool m_extend = false;
};

// Registers the three tasks with the graphic's task manager under their keys and starts point
// selection; false when the graphic has no task manager of the display framework.
PDMV_EXPORT bool pdmvInstallCrossPlotSelectTasks(SgGraphic *graphic, PdmvMultiCrossPlotSelectionManager *manager);

#endif
