#ifndef SGTAREAWATCH_H
#define SGTAREAWATCH_H

#include "sgExport.h"
#include "sgObserver.h"

#include <functional>

class SgArea;

// Tells a task that the area it keeps a pointer to is being destroyed, so that it forgets it.
class SG_EXPORT SgtAreaWatch : public SgObserver
{
public:
    explicit SgtAreaWatch(std::function<void()> gone);

    // Null stops watching.
    void watch(SgArea *area);
    void observedDestroyed(SgObserver *subject) override;

private:
    SgObserver *m_watched = nullptr;
    std::function<void()> m_gone;
};

#endif
