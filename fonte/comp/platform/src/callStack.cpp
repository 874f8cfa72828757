#include "callStack.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSet>
#include <QThread>

#include "callStackRegistry.h"

namespace CallStackPrivate {

QAtomicInt frozen(0);

namespace {

struct Registry
{
    QRecursiveMutex mutex;
    QSet<CallStack *> stacks;
};

Registry &registry()
{
    // Never destroyed: threads may end after static destruction has begun.
    static Registry *r = new Registry;
    return *r;
}

// Owns the thread's stack; its destructor runs when the thread ends.
struct Holder
{
    CallStack *stack = nullptr;
    bool createdWhileFrozen = false;
    ~Holder()
    {
        if (!stack)
            return;
        if (createdWhileFrozen) {
            delete stack;
            return;
        }
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        if (!frozen.loadRelaxed()) {
            r.stacks.remove(stack);
            delete stack;
        }
        // Frozen: the stack stays registered so a crash log being written can still read it.
    }
};

thread_local Holder t_holder;

QByteArray currentThreadName()
{
    QThread *t = QThread::currentThread();
    const QString name = t ? t->objectName() : QString();
    if (!name.isEmpty())
        return name.toLatin1();
    return QByteArray("0x") + QByteArray::number(quintptr(t), 16);
}

} // namespace

CallStack *currentStack()
{
    Holder &h = t_holder;
    if (Q_LIKELY(h.stack))
        return h.stack;
    auto *s = new CallStack;
    s->threadName = currentThreadName();
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    h.createdWhileFrozen = frozen.loadRelaxed();
    if (!h.createdWhileFrozen)
        r.stacks.insert(s);
    h.stack = s;
    return s;
}

void freeze()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    frozen.storeRelaxed(1);
}

bool isFrozen()
{
    return frozen.loadRelaxed();
}

int registeredStacks(CallStack **out, int max)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    int n = 0;
    for (CallStack *s : std::as_const(r.stacks)) {
        if (n >= max)
            break;
        out[n++] = s;
    }
    return n;
}

} // namespace CallStackPrivate
