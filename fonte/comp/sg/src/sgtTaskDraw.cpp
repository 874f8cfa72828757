/*
 * Supplies drawing tasks with a pen style, which the caller must delete, and a clamp to an area's
 * device rectangle.
 */
#include "sgtTaskDraw.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>

SgtTaskDraw::~SgtTaskDraw() = default;

SgStyle *SgtTaskDraw::newPenStyle(const SgColor &color)
{
    CALL_STACK_SCOPE("SgtTaskDraw::newPenStyle");
    return new SgStyle(new SgPen(color, LS_CONTINUOUS, 2.0, PIXELS), nullptr, nullptr);
}

void SgtTaskDraw::clampToArea(SgArea *area, int *x, int *y)
{
    CALL_STACK_SCOPE("SgtTaskDraw::clampToArea");
    int x1, x2, y1, y2;
    // The edges may come in either order: with 300 and 100, an x of 350 becomes 300.
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    *x = std::clamp(*x, std::min(x1, x2), std::max(x1, x2));
    *y = std::clamp(*y, std::min(y1, y2), std::max(y1, y2));
}
