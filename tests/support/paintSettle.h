#ifndef PAINTSETTLE_H
#define PAINTSETTLE_H

// Lets the ordinary update path deliver what it has pending: passes over the queue, each a
// qWait(1) (posted update requests, timers due, deferred deletions, as the program's own loop
// would deliver them), until ten passes in a row deliver no update request, layout request or
// paint. What a widget's update() asks for is posted, not timed, so a fixed pause of tens of
// milliseconds waited mostly idle after the paints. Gives up after a minute (a hang guard).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTest>

class PaintSettleSpy : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::Paint:
            seen = true;
            break;
        default:
            break;
        }
        return false;
    }
    bool seen = false;
};

inline void paintSettle()
{
    PaintSettleSpy spy;
    QCoreApplication::instance()->installEventFilter(&spy);
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (quiet < 10 && clock.elapsed() < 60000) {
        spy.seen = false;
        QTest::qWait(1);
        quiet = spy.seen ? 0 : quiet + 1;
    }
    QCoreApplication::instance()->removeEventFilter(&spy);
}

#endif
