#ifndef SGTTASKMANAGERBASE_H
#define SGTTASKMANAGERBASE_H

#include "sgExport.h"
#include "sgtTaskManager.h"

#include <map>

// A task manager that owns one task per key, so that starting a mode finds its task: one zoom
// task serves every zoom and wheel mode.
class SG_EXPORT SgtTaskManagerBase : public SgtTaskManager
{
public:
    explicit SgtTaskManagerBase(SgGraphic *graphic);
    ~SgtTaskManagerBase() override;

    void resetTasks() override;
    SgtTask *taskFor(int mode) override;
    // Takes ownership; a task registered under the same key before is stopped and deleted.
    virtual void setTask(int mode, SgtTask *task);

    static int taskKey(int mode);

private:
    std::map<int, SgtTask *> m_taskMap;
};

#endif
