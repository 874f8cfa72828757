#ifndef PDMVTESTREFRESH_H
#define PDMVTESTREFRESH_H

// Counts the repaint requests that data sources send to their host, and the toolkit's
// data-changed events of a subject.

#include "pdmvGraphicRefresh.h"
#include "sgObserver.h"

#include <QList>
#include <QPair>

struct PdmvTstRefreshLog
{
    static QList<QPair<PdmvGraphic *, bool>> &calls()
    {
        static QList<QPair<PdmvGraphic *, bool>> log;
        return log;
    }
    static void record(PdmvGraphic *graphic, bool allLayers) { calls().append({graphic, allLayers}); }
    static void install() { pdmvSetGraphicRefreshFunction(&PdmvTstRefreshLog::record); }
};

// A fake host address: never dereferenced, only handed back to the refresh function.
inline PdmvGraphic *pdmvTstFakeGraphic()
{
    static char host;
    return reinterpret_cast<PdmvGraphic *>(&host);
}

class PdmvTstDataEvents : public SgObserver
{
public:
    explicit PdmvTstDataEvents(SgObserver *subject) { observe(subject, EV_DATA); }
    void observedEvent(SgObserver *, int kind, void *) override
    {
        if (kind == EV_DATA)
            ++count;
    }
    int count = 0;
};

#endif
