#ifndef SGTTASKMANAGER_H
#define SGTTASKMANAGER_H

#include "sgExport.h"
#include "sgObserver.h"
#include "sgTaskManager.h"

#include <vector>

class SgGraphic;
class SgtTask;

// Keeps the stack of running tasks, each with the mode it was started in, routes every event to
// the top task and decides which tasks survive when a new mode starts. A mode without a task
// changes nothing.
class SG_EXPORT SgtTaskManager : public SgTaskManager, public SgObserver
{
public:
    // Wheel delta of one step; finer high-resolution deltas are summed up to it.
    static constexpr int kWheelStep = 120;

    explicit SgtTaskManager(SgGraphic *graphic);
    ~SgtTaskManager() override;

    void setInteraction(int mode) override;
    bool stopTask() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                          bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void resized() override;
    void drawTasks() override;
    void resetTasks() override;
    void onInteractionChanged(int mode) override;

    virtual SgtTask *currentTask();
    virtual SgtTask *popTask();
    virtual void pushTask(SgtTask *task);
    virtual int currentInteraction();
    virtual SgtTask *taskFor(int mode) = 0;
    virtual void pushInteraction(int mode);
    virtual void popInteraction();

    // The wheel mode of one step.
    static int wheelMode(int delta, bool ctrl);
    SgGraphic *graphic() const { return m_graphic; }
    const std::vector<SgtTask *> &taskStack() const { return m_tasks; }
    const std::vector<int> &modeStack() const { return m_modes; }

protected:
    // Stops the top task until the given one is no longer stacked.
    void unstack(SgtTask *task);

private:
    void wheelStep(int x, int y, int delta, bool shift, bool ctrl, bool alt);
    void finishIfDone();

    std::vector<SgtTask *> m_tasks; // host: the tasks the host pushes and pops
    std::vector<int> m_modes;
    SgGraphic *m_graphic; // host: the manager lives within its graphic
    int m_wheelSum = 0;
};

#endif
