#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "dirtyUpperHalves.h"
#include "vectorState.h"

namespace {

class Receiver : public QObject
{
public:
    int stateSeen = -2;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        stateSeen = upperVectorStateInUse();
        return true;
    }
};

} // namespace

class TstVectorState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (upperVectorStateInUse() < 0)
            QSKIP("this processor does not report the AVX state in use");
    }

    void clearingClears()
    {
        tstDirtyUpperHalves();
        QCOMPARE(upperVectorStateInUse(), 1);
        clearUpperVectorState();
        QCOMPARE(upperVectorStateInUse(), 0);
    }

    // An event reaches its receiver with the halves clear, whatever ran before it.
    void eventsArriveClear()
    {
        Receiver receiver;
        QEvent event(QEvent::User);
        installVectorStateCleaner(QCoreApplication::instance());
        tstDirtyUpperHalves();
        QCOMPARE(upperVectorStateInUse(), 1);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(receiver.stateSeen, 0);
    }
};

QTEST_GUILESS_MAIN(TstVectorState)
#include "tst_vectorState.moc"
