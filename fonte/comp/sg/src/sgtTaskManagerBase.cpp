/*
 * Keeps the tasks of the task manager in a map that owns them. taskKey folds a mode into the key
 * of its group, and both setTask and taskFor go through it, so a task registered for one mode
 * serves the whole group. A task must be registered under one key only, because the destructor
 * deletes every entry.
 */
#include "sgtTaskManagerBase.h"

#include "callStack.h"
#include "sgtTask.h"

SgtTaskManagerBase::SgtTaskManagerBase(SgGraphic *graphic) : SgtTaskManager(graphic)
{
    CALL_STACK_SCOPE("SgtTaskManagerBase::SgtTaskManagerBase");
}

SgtTaskManagerBase::~SgtTaskManagerBase()
{
    CALL_STACK_SCOPE("SgtTaskManagerBase::~SgtTaskManagerBase");
    for (auto &entry : m_taskMap)
        delete entry.second;
    m_taskMap.clear();
}

int SgtTaskManagerBase::taskKey(int mode)
{
    CALL_STACK_SCOPE("SgtTaskManagerBase::taskKey");
    switch (mode) {
    case 0: case 1: case 2: case 12: case 15: case 16: case 18: case 22: case 25: case 32:
    case 33: case 35: case 36:
        return mode;
    case 21: case 23:
        return 23;
    default:
        break;
    }
    // These modes share key 3: setTask(5, t) stores t under 3, and taskFor(30) finds it there.
    if ((mode >= 3 && mode <= 11) || (mode >= 28 && mode <= 31))
        return 3;
    return -1;
}

void SgtTaskManagerBase::setTask(int mode, SgtTask *task)
{
    CALL_STACK_SCOPE("SgtTaskManagerBase::setTask");
    const int key = taskKey(mode);
    auto it = m_taskMap.find(key);
    if (it != m_taskMap.end()) {
        SgtTask *old = it->second;
        // The entry goes first, so taskFor cannot hand out the old task while unstack is stopping
        // it. Setting the same task again merely puts it back.
        m_taskMap.erase(it);
        if (old && old != task) {
            // A running task leaves the stack before it is deleted.
            unstack(old);
            delete old;
        }
    }
    // A null task may be stored; taskFor then returns null, as it does for a mode without an
    // entry.
    m_taskMap[key] = task;
}

SgtTask *SgtTaskManagerBase::taskFor(int mode)
{
    CALL_STACK_SCOPE("SgtTaskManagerBase::taskFor");
    auto it = m_taskMap.find(taskKey(mode));
    return it == m_taskMap.end() ? nullptr : it->second;
}

void SgtTaskManagerBase::resetTasks()
{
    CALL_STACK_SCOPE("SgtTaskManagerBase::resetTasks");
    for (auto &entry : m_taskMap)
        if (entry.second)
            entry.second->reset();
}
