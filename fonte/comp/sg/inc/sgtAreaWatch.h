#ifndef SGTAREAWATCH_H
#define SGTAREAWATCH_H

#include "sgExport.h"
#include "sgObserved.h"

#include <functional>

class SgArea;

// Tells a task that the area it keeps a pointer to is being destroyed, so that it forgets it:
// the guarded link of sgObserved.h with a callback.
class SG_EXPORT SgtAreaWatch : public SgObservedLink
{
public:
    explicit SgtAreaWatch(std::function<void()> gone);

    // Null stops watching.
    void watch(SgArea *area);
    void observedDestroyed(SgObserver *subject) override;

private:
    std::function<void()> m_gone;
};

#endif
