#ifndef CALLSTACK_H
#define CALLSTACK_H

#include <QAtomicInt>
#include <QByteArray>

// One recorded method. The texts are string literals: an entry owns nothing.
struct CallStackEntry
{
    const char *file = nullptr;
    int line = 0;
    const char *function = nullptr;
};

// The stack of one thread: the first kMaxEntries levels are stored, deeper ones only counted.
struct CallStack
{
    static constexpr int kMaxEntries = 50;
    QByteArray threadName;
    CallStackEntry entries[kMaxEntries];
    QAtomicInt depth;
};

namespace CallStackPrivate {
// The calling thread's stack; made (and registered) on the thread's first scope.
CallStack *currentStack();
// Set once a fatal error has been caught; stacks no longer change afterwards.
extern QAtomicInt frozen;
}

// Opened as the first statement of every method of our own classes (see CALL_STACK_SCOPE).
class CallStackScope
{
public:
    CallStackScope(const char *file, int line, const char *function)
    {
        m_stack = CallStackPrivate::currentStack();
        if (CallStackPrivate::frozen.loadRelaxed())
            return;
        const int d = m_stack->depth.loadRelaxed();
        if (d < CallStack::kMaxEntries) {
            CallStackEntry &e = m_stack->entries[d];
            e.file = file;
            e.line = line;
            e.function = function;
        }
        // The entry is written before the increment that makes it visible to a crash-log writer.
        m_stack->depth.fetchAndAddRelease(1);
    }
    ~CallStackScope()
    {
        if (!CallStackPrivate::frozen.loadRelaxed())
            m_stack->depth.fetchAndAddRelease(-1);
    }
    CallStackScope(const CallStackScope &) = delete;
    CallStackScope &operator=(const CallStackScope &) = delete;

private:
    CallStack *m_stack;
};

#define CALL_STACK_CONCAT2(a, b) a##b
#define CALL_STACK_CONCAT(a, b) CALL_STACK_CONCAT2(a, b)
// CALL_STACK_SCOPE("Class::method") records the method on the calling thread's stack.
#define CALL_STACK_SCOPE(name) \
    CallStackScope CALL_STACK_CONCAT(callStackScope_, __LINE__)(__FILE_NAME__, __LINE__, name)

#endif
