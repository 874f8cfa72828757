#ifndef SGTZOOMSTACK_H
#define SGTZOOMSTACK_H

#include "sgExport.h"

#include <vector>

class SgtZoomState;

// The undo history of zoom steps with a current position.
class SG_EXPORT SgtZoomStack
{
public:
    SgtZoomStack();
    virtual ~SgtZoomStack();
    SgtZoomStack(const SgtZoomStack &) = delete;
    SgtZoomStack &operator=(const SgtZoomStack &) = delete;

    virtual bool isEmpty() const;
    virtual void clear();
    // Back to the state before the first step of each subject.
    virtual bool rewind(bool discard) = 0;

    // Takes ownership; a state that changed nothing is deleted, undone states are dropped.
    void push(SgtZoomState *state);
    bool back();
    bool forward();
    void truncate();
    void discardLast();

    int current() const { return m_current; }
    int next() const { return m_next; }
    int count() const { return int(m_states.size()); }
    bool atFirst() const { return m_current < 0; }
    bool atLast() const { return m_next >= count(); }

protected:
    std::vector<SgtZoomState *> m_states;
    int m_current = -1;
    int m_next = 0;
};

#endif
