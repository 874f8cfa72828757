#ifndef SGTASKMANAGER_H
#define SGTASKMANAGER_H

#include "sgExport.h"

// The input interface a graphic talks to. Coordinates are device pixels with y upwards;
// button 0 left, 1 middle, 2 right.
class SG_EXPORT SgTaskManager
{
public:
    virtual ~SgTaskManager();
    virtual void setInteraction(int mode) = 0;
    virtual bool stopTask() = 0;
    virtual void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) = 0;
    virtual void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                  bool alt) = 0;
    virtual void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) = 0;
    virtual void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) = 0;
    virtual void keyPressEvent(int key, bool shift, bool ctrl, bool alt) = 0;
    virtual void resized() = 0;
    virtual void drawTasks() = 0;
    virtual void resetTasks() = 0;
    virtual void onInteractionChanged(int mode) = 0;
};

#endif
