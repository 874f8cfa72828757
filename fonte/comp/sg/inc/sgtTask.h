#ifndef SGTTASK_H
#define SGTTASK_H

#include "sgExport.h"
#include "sgObserver.h"

// One interaction task (zoom, locator, selection, digitising), started and stopped by a task
// manager in one or more interaction modes. Coordinates are device pixels, y upwards.
class SG_EXPORT SgtTask : public SgObserver
{
public:
    ~SgtTask() override;
    virtual bool handlesMode(int mode) = 0;
    virtual void start(int mode) = 0;
    // Ends the current work and erases whatever the task drew over the graphic.
    virtual void stop() = 0;
    // Forgets state that depends on the displayed data.
    virtual void reset() = 0;
    virtual void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) = 0;
    virtual void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                  bool alt) = 0;
    virtual void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) = 0;
    virtual void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) = 0;
    virtual void keyPressEvent(int key, bool shift, bool ctrl, bool alt) = 0;
    // Called after the graphic repainted its layers: exclusive-or marks are drawn again.
    virtual void draw(bool isTop) = 0;
    virtual void resized() = 0;
    virtual bool isFinished() = 0;
    virtual bool canStayUnder(int mode) = 0;

    // True for the zoom, scroll and wheel modes (3 to 11, 28 to 31).
    static bool isZoomMode(int mode);

protected:
    // The key handling shared by most tasks: Escape stops the task.
    void stopOnEscape(int key);
};

#endif
