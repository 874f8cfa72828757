#ifndef PDMVTESTREFRESH_H
#define PDMVTESTREFRESH_H

// Counts the repaint requests that data sources send to their host, and the toolkit's
// data-changed events of a subject.

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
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
};

// A host over a canvas of its own that records its repaint requests.
class PdmvTstGraphic : public PdmvGraphic
{
public:
    explicit PdmvTstGraphic(PdmvCanvas *canvas) : PdmvGraphic(canvas) {}
    void refresh(bool invalidateLayers) override
    {
        PdmvTstRefreshLog::calls().append({this, invalidateLayers});
        PdmvGraphic::refresh(invalidateLayers);
    }
};

struct PdmvTstHost
{
    PdmvCanvas canvas;
    PdmvTstGraphic graphic{&canvas};
};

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
