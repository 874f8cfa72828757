#include "pdmvMultiCrossPlotSelectTasks.h"

#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvTaskManagerBase.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgVectorDataSrc.h"

#include <QPointF>
#include <QVector>

namespace {

// Only the area of that name takes the mouse while the task runs.
void pdmvOnlyAreaInteractive(SgGraphic *graphic, const char *name)
{
    if (!graphic)
        return;
    for (SgArea *area : graphic->areas())
        area->setInteraction(area->name() == name);
}

} // namespace

PdmvMultiCrossPlotSelectPointTask::PdmvMultiCrossPlotSelectPointTask(SgGraphic *graphic,
                                                                     PdmvMultiCrossPlotSelectionManager *manager)
    : SgtSelectorTask(graphic, graphic->painter()), m_graphic(graphic), m_manager(manager)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectPointTask::PdmvMultiCrossPlotSelectPointTask");
}

void PdmvMultiCrossPlotSelectPointTask::start(int mode)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectPointTask::start");
    pdmvOnlyAreaInteractive(m_graphic, "generalPlotAreaOverlay");
    SgtSelectorTask::start(mode);
}

void PdmvMultiCrossPlotSelectPointTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift,
                                                         bool ctrl, bool)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectPointTask::mouseButtonEvent");
    if (!pressed || button == 1 || !m_manager)
        return;
    m_manager->selectPointAt(QPointF(x, y), shift || ctrl);
}

void PdmvMultiCrossPlotSelectPointTask::mouseMoveEvent(int, int, bool, bool, bool)
{
    // Points are not dragged on a cross plot.
}

void PdmvMultiCrossPlotSelectPointTask::keyPressEvent(int key, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotSelectPointTask::keyPressEvent");
    stopOnEscape(key);
}

PdmvMultiCrossPlotRectTask::PdmvMultiCrossPlotRectTask(SgGraphic *graphic, PdmvMultiCrossPlotSelectionManager *manager)
    : SgTwoPointTask(graphic, graphic->painter()), m_manager(manager)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotRectTask::PdmvMultiCrossPlotRectTask");
}

void PdmvMultiCrossPlotRectTask::start(int mode)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotRectTask::start");
    pdmvOnlyAreaInteractive(m_graphic, "selectionArea");
    SgTwoPointTask::start(mode);
}

void PdmvMultiCrossPlotRectTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                                  bool alt)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotRectTask::mouseButtonEvent");
    if (pressed)
        m_extend = ctrl;
    SgTwoPointTask::mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
}

void PdmvMultiCrossPlotRectTask::twoPointsDone(SgPlotArea *, SgAxe *, SgVectorDataSrc *result)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotRectTask::twoPointsDone");
    // The selection area shares the data area's axes: its corners are data values.
    if (result && m_manager && result->count() == 4) {
        QVector<double> xs, ys;
        for (int i = 0; i < 4; ++i) {
            double x = 0, y = 0;
            result->values(i, &x, &y);
            xs << x;
            ys << y;
        }
        m_manager->selectInRegion(xs, ys, m_extend);
    }
    delete result;
    stop();
}

PdmvMultiCrossPlotPolygonTask::PdmvMultiCrossPlotPolygonTask(SgGraphic *graphic,
                                                             PdmvMultiCrossPlotSelectionManager *manager)
    : SgtNewPolygonTask(graphic, graphic->painter()), m_manager(manager)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotPolygonTask::PdmvMultiCrossPlotPolygonTask");
}

void PdmvMultiCrossPlotPolygonTask::start(int mode)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotPolygonTask::start");
    pdmvOnlyAreaInteractive(m_graphic, "selectionArea");
    SgtNewPolygonTask::start(mode);
}

void PdmvMultiCrossPlotPolygonTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                                     bool alt)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotPolygonTask::mouseButtonEvent");
    if (pressed)
        m_extend = ctrl;
    SgtNewPolygonTask::mouseButtonEvent(x, y, button, pressed, shift, ctrl, alt);
}

void PdmvMultiCrossPlotPolygonTask::polygonDone(SgPlotArea *, SgAxe *, std::vector<double> xs, std::vector<double> ys)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotPolygonTask::polygonDone");
    if (m_manager && xs.size() == ys.size() && xs.size() >= 3)
        m_manager->selectInRegion(QVector<double>(xs.begin(), xs.end()), QVector<double>(ys.begin(), ys.end()),
                                  m_extend);
    stop();
}

bool pdmvInstallCrossPlotSelectTasks(SgGraphic *graphic, PdmvMultiCrossPlotSelectionManager *manager)
{
    CALL_STACK_SCOPE("pdmvInstallCrossPlotSelectTasks");
    auto *tasks = graphic ? dynamic_cast<PdmvTaskManagerBase *>(graphic->taskManager()) : nullptr;
    if (!tasks)
        return false;
    tasks->setTask(1, new PdmvMultiCrossPlotSelectPointTask(graphic, manager));
    tasks->setTask(25, new PdmvMultiCrossPlotRectTask(graphic, manager));
    tasks->setTask(16, new PdmvMultiCrossPlotPolygonTask(graphic, manager));
    // Point selection is the plot's default interaction.
    tasks->setInteraction(1);
    return true;
}
