#include "pdmvTaskGeoLocator.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgDefs.h"
#include "sgTip.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

PdmvTaskGeoLocator::PdmvTaskGeoLocator(QAbstractScrollArea *scrollCanvas, SgGraphic *graphic, SgPainter *painter)
    : SgtLocatorTask(graphic, painter), m_scrollCanvas(scrollCanvas)
{
    CALL_STACK_SCOPE("PdmvTaskGeoLocator::PdmvTaskGeoLocator");
}

PdmvTaskGeoLocator::~PdmvTaskGeoLocator()
{
    CALL_STACK_SCOPE("PdmvTaskGeoLocator::~PdmvTaskGeoLocator");
}

double PdmvTaskGeoLocator::scrolledPosition(double position, bool horizontal) const
{
    CALL_STACK_SCOPE("PdmvTaskGeoLocator::scrolledPosition");
    const QScrollBar *bar = !m_scrollCanvas ? nullptr
                            : horizontal    ? m_scrollCanvas->horizontalScrollBar()
                                            : m_scrollCanvas->verticalScrollBar();
    if (!bar || bar->maximum() == 0)
        return position;
    const double whole = double(bar->pageStep()) + double(bar->maximum());
    if (!(whole > 0.0))
        return position;
    if (horizontal)
        return position * (bar->pageStep() + bar->value()) / whole;
    return position - position * bar->value() / whole;
}

void PdmvTaskGeoLocator::placeAxisTip(SgTip *tip, SgAxe *axe, double position)
{
    CALL_STACK_SCOPE("PdmvTaskGeoLocator::placeAxisTip");
    if (!tip || !axe) {
        SgtLocatorTask::placeAxisTip(tip, axe, position);
        return;
    }
    // As the toolkit places it, with the position moved into the scrolled view.
    if (axe->direction() == SgAxe::VERTICAL) {
        tip->setAlign(axe->axeInvScale() ? WEST : EAST);
        tip->setPos(scrolledPosition(position, true), 0, true, false);
    } else {
        tip->setAlign(axe->axeInvScale() ? SOUTH : NORTH);
        tip->setPos(0, scrolledPosition(position, false), false, true);
    }
}
