#ifndef BENCHTIMING_H
#define BENCHTIMING_H

#include <QElapsedTimer>

// The best of a few rounds in nanoseconds, so that one slow round (page faults, another process)
// does not decide the figure.
template <class Body>
qint64 benchBestOf(int rounds, Body body)
{
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        body();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

#endif
