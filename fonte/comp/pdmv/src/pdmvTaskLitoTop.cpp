#include "pdmvTaskLitoTop.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sglLitoArea.h"

#include <list>

PdmvTaskLitoTop::PdmvTaskLitoTop(SgGraphic *graphic, SgPainter *painter) : PdmvTaskTop(graphic, painter)
{
    CALL_STACK_SCOPE("PdmvTaskLitoTop::PdmvTaskLitoTop");
}

PdmvTaskLitoTop::~PdmvTaskLitoTop()
{
    CALL_STACK_SCOPE("PdmvTaskLitoTop::~PdmvTaskLitoTop");
}

void PdmvTaskLitoTop::picked(int x, int y)
{
    CALL_STACK_SCOPE("PdmvTaskLitoTop::picked");
    double depth = 0;
    SgArea *area = wellAreaAt(x, y, &depth);
    if (!area || !graphic())
        return;
    const std::list<SgArea *> areas = graphic()->areas();
    for (SgArea *candidate : areas) {
        auto *lito = dynamic_cast<SglLitoArea *>(candidate);
        if (lito && lito->transformation()->containsDevice(x, y)) {
            emit topClickedLito(depth, dynamic_cast<SgPlotArea *>(area), lito);
            return;
        }
    }
}
