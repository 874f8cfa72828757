#include "callStack.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QThread>

#include "callStackRegistry.h"
#include "crashLogPrivate.h"

namespace CallStackPrivate {

CallStackAtomicInt frozen(0);
CALL_STACK_TLS CallStack *t_stack = nullptr;

namespace {

struct CallStackRegistryData
{
    // Recursive: a crash inside registry code must still be able to freeze and list the stacks.
    QRecursiveMutex mutex;
    QSet<CallStack *> stacks;
};

CallStackRegistryData &callStackRegistry()
{
    // Never destroyed: threads may end after static destruction has begun.
    static CallStackRegistryData *r = new CallStackRegistryData;
    return *r;
}

// Set once the thread's holder is gone, so that scopes opened later in the thread's teardown
// record nothing instead of making a stack nobody would delete.
CALL_STACK_TLS bool t_callStackDetached = false;

// Owns the thread's stack; its destructor runs when the thread ends.
struct CallStackHolder
{
    CallStack *stack = nullptr;
    bool createdWhileFrozen = false;
    ~CallStackHolder()
    {
        t_stack = nullptr;
        t_callStackDetached = true;
        if (!stack)
            return;
        if (createdWhileFrozen) {
            delete stack;
            return;
        }
        CallStackRegistryData &r = callStackRegistry();
        QMutexLocker lock(&r.mutex);
        if (!frozen.loadRelaxed()) {
            r.stacks.remove(stack);
            delete stack;
        }
        // Frozen: the stack stays registered so a crash log being written can still read it.
    }
};

thread_local CallStackHolder t_callStackHolder;

} // namespace

CallStack *attachThread()
{
    if (t_callStackDetached)
        return nullptr;
    CallStackHolder &h = t_callStackHolder;
    if (h.stack)
        return h.stack;
    auto *s = new CallStack;
    QThread *t = QThread::currentThread();
    const QString name = t ? t->objectName() : QString();
    if (!name.isEmpty()) {
        s->threadName = name.toLatin1();
    } else {
        char buf[CrashLogPrivate::kThreadAddressSize];
        CrashLogPrivate::formatThreadAddress(buf, t);
        s->threadName = QByteArray(buf);
    }
    CallStackRegistryData &r = callStackRegistry();
    {
        QMutexLocker lock(&r.mutex);
        h.createdWhileFrozen = frozen.loadRelaxed();
        if (!h.createdWhileFrozen)
            r.stacks.insert(s);
    }
    h.stack = s;
    t_stack = s;
    return s;
}

void freeze()
{
    CallStackRegistryData &r = callStackRegistry();
    QMutexLocker lock(&r.mutex);
    frozen.storeRelaxed(1);
}

void freezeForCrash(int timeoutMs)
{
    CallStackRegistryData &r = callStackRegistry();
    const bool locked = r.mutex.tryLock(timeoutMs);
    frozen.storeRelaxed(1);
    if (locked)
        r.mutex.unlock();
}

bool isFrozen()
{
    return frozen.loadRelaxed();
}

void forEachRegisteredStack(StackVisitor visit, void *context, int timeoutMs)
{
    CallStackRegistryData &r = callStackRegistry();
    const bool locked = r.mutex.tryLock(timeoutMs);
    // Without the lock the set may be changing, unless frozen: then it no longer changes
    // (bar a holder stuck half-way in an update, which the crash path accepts).
    if (locked || frozen.loadRelaxed()) {
        for (const CallStack *s : std::as_const(r.stacks))
            visit(s, context);
    }
    if (locked)
        r.mutex.unlock();
}

} // namespace CallStackPrivate
