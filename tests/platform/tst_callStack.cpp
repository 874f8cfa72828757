/*
 * Checks the call stacks that CALL_STACK_SCOPE keeps for each thread, and the registry that lists
 * them. Tests on the current thread measure depth relative to a base read first, because scopes
 * may already be open. The thread test holds its workers still with two semaphores: ready tells
 * that their scopes are open, and go lets them leave after the stacks have been read.
 */
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <stdexcept>

#include "callStack.h"
#include "callStackRegistry.h"

namespace {

// Name and depth are taken at the time of the walk, but stack still points to the thread's own
// object; read through it only while that thread is held.
struct StackSnapshot
{
    QByteArray name;
    int depth;
    const CallStack *stack;
};

// Has the plain function form that the registry walk calls, so the list to fill comes in through
// context. The depth is an atomic that belongs to another thread.
void collectStack(const CallStack *s, void *context)
{
    static_cast<QList<StackSnapshot> *>(context)->append({s->threadName, s->depth.loadAcquire(), s});
}

QList<StackSnapshot> registered()
{
    QList<StackSnapshot> list;
    CallStackPrivate::forEachRegisteredStack(collectStack, &list);
    return list;
}

// The result points into list and is valid only as long as that list is unchanged.
const StackSnapshot *find(const QList<StackSnapshot> &list, const QByteArray &name)
{
    for (const StackSnapshot &s : list)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace

class StackWorker
{
public:
    // Opens levels scopes, then waits for go.
    static void descend(int levels, QSemaphore *ready, QSemaphore *go)
    {
        CALL_STACK_SCOPE("StackWorker::descend");
        if (levels > 1) {
            descend(levels - 1, ready, go);
            return;
        }
        // Reached by the innermost call alone, so one release per thread means that all its levels
        // are open. They stay open until go is given.
        ready->release();
        go->acquire();
    }

    // Writes the depth above base at the innermost level and returns the number of levels, one
    // added per return.
    static int recurse(int levels, CallStack *s, int base, int *deepest)
    {
        CALL_STACK_SCOPE("StackWorker::recurse");
        if (levels > 1)
            return recurse(levels - 1, s, base, deepest) + 1;
        *deepest = s->depth.loadRelaxed() - base;
        return 1;
    }

    // The innermost call throws and no call returns normally, so each of the scopes must be closed
    // by unwinding.
    static void thrower(int levels)
    {
        CALL_STACK_SCOPE("StackWorker::thrower");
        if (levels > 1)
            thrower(levels - 1);
        throw std::runtime_error("unwind");
    }
};

class TestCallStack : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void depthFollowsScopes()
    {
        CallStack *s = CallStackPrivate::currentStack();
        const int base = s->depth.loadRelaxed();
        {
            CALL_STACK_SCOPE("TestCallStack::outer");
            QCOMPARE(s->depth.loadRelaxed(), base + 1);
            {
                // On one line with the macro, so that __LINE__ is the line the entry records.
                CALL_STACK_SCOPE("TestCallStack::inner"); const int line = __LINE__;
                QCOMPARE(s->depth.loadRelaxed(), base + 2);
                // Entries count from 0: with base scopes open before, the inner scope is number
                // base + 2 at index base + 1.
                const CallStackEntry &e = s->entries[base + 1];
                QCOMPARE(e.function, "TestCallStack::inner");
                QCOMPARE(e.file, "tst_callStack.cpp");
                QCOMPARE(e.line, line);
            }
            QCOMPARE(s->depth.loadRelaxed(), base + 1);
        }
        QCOMPARE(s->depth.loadRelaxed(), base);
    }

    void levelsBeyondTheArrayAreCounted()
    {
        CallStack *s = CallStackPrivate::currentStack();
        const int base = s->depth.loadRelaxed();
        // Keeps the last stored entry inside the recursion, whatever is already open.
        QVERIFY(base < 5);
        int deepest = 0;
        QCOMPARE(StackWorker::recurse(60, s, base, &deepest), 60);
        QCOMPARE(deepest, 60);
        QCOMPARE(s->depth.loadRelaxed(), base);
        // Levels up to 50 are stored; deeper ones only counted.
        QCOMPARE(s->entries[CallStack::kMaxEntries - 1].function, "StackWorker::recurse");
    }

    void exceptionUnwindingPops()
    {
        CallStack *s = CallStackPrivate::currentStack();
        const int base = s->depth.loadRelaxed();
        bool caught = false;
        try {
            StackWorker::thrower(5);
        } catch (const std::runtime_error &) {
            caught = true;
        }
        QVERIFY(caught);
        QCOMPARE(s->depth.loadRelaxed(), base);
    }

    void threadsHaveTheirOwnStacks()
    {
        QSemaphore ready;
        QSemaphore go;
        QThread *named = QThread::create(StackWorker::descend, 3, &ready, &go);
        named->setObjectName(QStringLiteral("worker"));
        QThread *unnamed = QThread::create(StackWorker::descend, 1, &ready, &go);
        QThread *silent = QThread::create([&] { ready.release(); go.acquire(); });
        silent->setObjectName(QStringLiteral("silent"));
        // Counted before the start, as a thread enters the registry with its first scope.
        const int before = int(registered().size());
        named->start();
        unnamed->start();
        silent->start();
        ready.acquire(3);

        const QList<StackSnapshot> during = registered();
        // A thread that never opened a scope has no stack.
        QCOMPARE(int(during.size()), before + 2);
        QVERIFY(!find(during, "silent"));
        const StackSnapshot *w = find(during, "worker");
        QVERIFY(w);
        QCOMPARE(w->depth, 3);
        QCOMPARE(w->stack->entries[2].function, "StackWorker::descend");
        // Without a name: "0x" and the thread object's address, not "0x0x".
        const QByteArray unnamedName = QByteArray("0x") + QByteArray::number(quintptr(unnamed), 16);
        const StackSnapshot *u = find(during, unnamedName);
        QVERIFY(u);
        QCOMPARE(u->depth, 1);

        // Releases the workers after the last read through a stack pointer.
        go.release(3);
        QVERIFY(named->wait(10000));
        QVERIFY(unnamed->wait(10000));
        QVERIFY(silent->wait(10000));
        // Ended threads leave the registry while not frozen. Thread-local destructors run after
        // wait() has returned, so give them a moment.
        QTRY_COMPARE(int(registered().size()), before);
        const QList<StackSnapshot> after = registered();
        QVERIFY(!find(after, "worker"));
        QVERIFY(!find(after, unnamedName));
        delete named;
        delete unnamed;
        delete silent;
    }
};

QTEST_GUILESS_MAIN(TestCallStack)
#include "tst_callStack.moc"
