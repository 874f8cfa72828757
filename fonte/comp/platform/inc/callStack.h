#ifndef CALLSTACK_H
#define CALLSTACK_H

#include "platformExport.h"

#include <QByteArray>

// Every method opens a scope, and the CI build is unoptimised: there QAtomicInt's load and store
// are four calls deep each, a tenth of the tests' processor time. This int with the same
// operations compiles to single instructions in every build.
#if defined(__GNUC__)
#define CALL_STACK_INLINE inline __attribute__((always_inline))
#else
#define CALL_STACK_INLINE inline
#endif
class CallStackAtomicInt
{
public:
    constexpr CallStackAtomicInt(int v = 0) noexcept : m_value(v) {}
    CALL_STACK_INLINE int loadRelaxed() const noexcept { return __atomic_load_n(&m_value, __ATOMIC_RELAXED); }
    CALL_STACK_INLINE int loadAcquire() const noexcept { return __atomic_load_n(&m_value, __ATOMIC_ACQUIRE); }
    CALL_STACK_INLINE void storeRelaxed(int v) noexcept { __atomic_store_n(&m_value, v, __ATOMIC_RELAXED); }
    CALL_STACK_INLINE void storeRelease(int v) noexcept { __atomic_store_n(&m_value, v, __ATOMIC_RELEASE); }
    CallStackAtomicInt(const CallStackAtomicInt &) = delete;
    CallStackAtomicInt &operator=(const CallStackAtomicInt &) = delete;

private:
    int m_value;
};

// One recorded method. The texts are string literals: an entry owns nothing.
struct PLATFORM_EXPORT CallStackEntry
{
    const char *file = nullptr;
    int line = 0;
    const char *function = nullptr;
};

// The stack of one thread: the first kMaxEntries levels are stored, deeper ones only counted.
struct PLATFORM_EXPORT CallStack
{
    static constexpr int kMaxEntries = 50;
    QByteArray threadName;
    CallStackEntry entries[kMaxEntries];
    // Changed only by the owning thread, read by a crash-log writer on any thread. With a
    // single writer, an atomic load and a release store make the increment: readers see the
    // same values as with a locked add, at a tenth of its cost (no bus lock per scope).
    CallStackAtomicInt depth;
};

// The thread's stack pointer is read on every scope: a static-TLS slot is one load, without the
// wrapper call and dynamic-TLS lookup that a thread_local in a shared library costs.
#if defined(__GNUC__)
#define CALL_STACK_TLS __thread __attribute__((tls_model("initial-exec")))
#else
#define CALL_STACK_TLS thread_local
#endif

namespace CallStackPrivate {
// The calling thread's stack, null until its first scope.
extern PLATFORM_EXPORT CALL_STACK_TLS CallStack *t_stack;
// Makes (and, unless frozen, registers) the calling thread's stack. Null once the thread's
// storage has been torn down at thread end.
PLATFORM_EXPORT CallStack *attachThread();
CALL_STACK_INLINE CallStack *currentStack()
{
    CallStack *s = t_stack;
    return Q_LIKELY(s) ? s : attachThread();
}
// Set once a fatal error has been caught; stacks no longer change afterwards.
extern PLATFORM_EXPORT CallStackAtomicInt frozen;
// Records the method on the calling thread's stack; the stack, or null when nothing was recorded.
CALL_STACK_INLINE CallStack *enterInline(const char *file, int line, const char *function) noexcept
{
    CallStack *s = currentStack();
    if (Q_UNLIKELY(!s || frozen.loadRelaxed()))
        return nullptr;
    const int d = s->depth.loadRelaxed();
    if (d < CallStack::kMaxEntries) {
        CallStackEntry &e = s->entries[d];
        e.file = file;
        e.line = line;
        e.function = function;
    }
    // The entry is written before the increment that makes it visible to a crash-log writer.
    s->depth.storeRelease(d + 1);
    return s;
}
// Closes the scope enterInline opened on s.
CALL_STACK_INLINE void leaveInline(CallStack *s) noexcept
{
    if (s && !frozen.loadRelaxed())
        s->depth.storeRelease(s->depth.loadRelaxed() - 1);
}
// The same, compiled optimised in every build (callStackScope.cpp). In an unoptimised build (CI)
// every scope calls these instead: there the inline forms compile to some eighty instructions of
// stack traffic, and a method's scope costs 13 ns instead of 8.
PLATFORM_EXPORT CallStack *enter(const char *file, int line, const char *function) noexcept;
PLATFORM_EXPORT void leave(CallStack *s) noexcept;
}

// Opened as the first statement of every method of our own classes (see CALL_STACK_SCOPE).
class PLATFORM_EXPORT CallStackScope
{
public:
#if defined(__OPTIMIZE__) || !defined(__GNUC__)
    CALL_STACK_INLINE CallStackScope(const char *file, int line, const char *function)
        : m_stack(CallStackPrivate::enterInline(file, line, function))
    {
    }
    CALL_STACK_INLINE ~CallStackScope() { CallStackPrivate::leaveInline(m_stack); }
#else
    CALL_STACK_INLINE CallStackScope(const char *file, int line, const char *function)
        : m_stack(CallStackPrivate::enter(file, line, function))
    {
    }
    CALL_STACK_INLINE ~CallStackScope() { CallStackPrivate::leave(m_stack); }
#endif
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
