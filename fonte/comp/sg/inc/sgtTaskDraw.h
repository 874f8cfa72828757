#ifndef SGTTASKDRAW_H
#define SGTTASKDRAW_H

#include "sgExport.h"

class SgArea;
class SgColor;
class SgStyle;

// A feedback shape of a task (rectangle, line, band, polyline), drawn in exclusive-or mode into
// the painter's image, so that drawing it a second time erases it.
class SG_EXPORT SgtTaskDraw
{
public:
    virtual ~SgtTaskDraw();
    // Erases the shape when it is drawn and returns to the empty state.
    virtual void reset() = 0;
    virtual void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) = 0;
    virtual void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                  bool alt) = 0;
    virtual void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) = 0;
    virtual void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) = 0;
    virtual void keyPressEvent(int key, bool shift, bool ctrl, bool alt) = 0;
    // Draws the shape again after the graphic repainted.
    virtual void redraw() = 0;
    virtual bool isComplete() = 0;
    // The area left the graphic: every pointer to it is dropped, without drawing.
    virtual void areaRemoved(SgArea *area) = 0;

protected:
    // The style of the shapes: a continuous pen 2 pixels wide.
    static SgStyle *newPenStyle(const SgColor &color);
    // Moves a device point into the area's device rectangle.
    static void clampToArea(SgArea *area, int *x, int *y);
};

#endif
