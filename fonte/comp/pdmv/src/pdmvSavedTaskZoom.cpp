#include "pdmvSavedTaskZoom.h"

#include "pdmvAxeController.h"
#include "pdmvGraphic.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgGraphic.h"

#include <algorithm>
#include <cmath>

namespace {

// In automatic mode the data's limits (the axis may hold a zoom), else the fixed ones.
void pdmvControllerRange(SgAxeController *controller, double *low, double *high)
{
    if (controller->autoMode())
        controller->axe()->autoLimits(low, high);
    else if (auto *unitAware = dynamic_cast<PdmvAxeController *>(controller))
        unitAware->limits(low, high);
    else
        controller->limits(low, high);
}

} // namespace

PdmvSavedTaskZoom::PdmvSavedTaskZoom(PdmvGraphic *host, SgAxeController *first, SgAxeController *second)
    : PdmvTaskZoomBase(host, host && host->graphic() ? host->graphic()->painter() : nullptr), m_first(first),
      m_second(second)
{
    CALL_STACK_SCOPE("PdmvSavedTaskZoom::PdmvSavedTaskZoom");
    setLimitedToExtent(true);
}

void PdmvSavedTaskZoom::setControllers(SgAxeController *first, SgAxeController *second)
{
    CALL_STACK_SCOPE("PdmvSavedTaskZoom::setControllers");
    m_first = first;
    m_second = second;
}

SgAxeController *PdmvSavedTaskZoom::controllerOf(const SgAxe *axe) const
{
    if (!axe)
        return nullptr;
    if (m_first && m_first->axe() == axe)
        return m_first;
    if (m_second && m_second->axe() == axe)
        return m_second;
    return nullptr;
}

void PdmvSavedTaskZoom::fullExtent()
{
    CALL_STACK_SCOPE("PdmvSavedTaskZoom::fullExtent");
    clearHistory();
    for (SgAxeController *controller : {m_first, m_second}) {
        if (!controller || !controller->axe())
            continue;
        if (auto *unitAware = dynamic_cast<PdmvAxeController *>(controller)) {
            unitAware->apply();
        } else if (controller->autoMode()) {
            controller->axe()->setAutoMode(true);
        } else {
            controller->axe()->setLimits(controller->min(), controller->max());
        }
    }
    updateStackState();
    emit zoomAction();
    redraw();
}

void PdmvSavedTaskZoom::clearZoomHistory()
{
    CALL_STACK_SCOPE("PdmvSavedTaskZoom::clearZoomHistory");
    clearHistory();
}

void PdmvSavedTaskZoom::axisExtent(SgAxe *axe, double *min, double *max)
{
    CALL_STACK_SCOPE("PdmvSavedTaskZoom::axisExtent");
    if (SgAxeController *controller = controllerOf(axe))
        pdmvControllerRange(controller, min, max);
}

bool PdmvSavedTaskZoom::limitToExtent(SgAxe *axe, double *min, double *max, double width)
{
    CALL_STACK_SCOPE("PdmvSavedTaskZoom::limitToExtent");
    SgAxeController *controller = controllerOf(axe);
    if (!controller)
        return false;
    double first = 0, last = 0;
    pdmvControllerRange(controller, &first, &last);
    const double low = std::min(first, last), high = std::max(first, last);
    if (high - low < std::fabs(width)) {
        *min = first;
        *max = last;
        return true;
    }
    // An inverted axis holds its limits high to low.
    double *lower = *min <= *max ? min : max;
    double *upper = *min <= *max ? max : min;
    *lower = std::max(*lower, low);
    *upper = std::min(*upper, high);
    return true;
}
