#include <QTest>
#include <QThread>

#include "callStack.h"
#include "callStackRegistry.h"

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
                CALL_STACK_SCOPE("TestCallStack::inner");
                QCOMPARE(s->depth.loadRelaxed(), base + 2);
                QCOMPARE(s->entries[base + 1].function, "TestCallStack::inner");
            }
            QCOMPARE(s->depth.loadRelaxed(), base + 1);
        }
        QCOMPARE(s->depth.loadRelaxed(), base);
    }
};

QTEST_GUILESS_MAIN(TestCallStack)
#include "tst_callStack.moc"
