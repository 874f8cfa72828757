#ifndef PDMVLINESERIESFILLOBJECT_H
#define PDMVLINESERIESFILLOBJECT_H

#include "pdmvExport.h"

#include "sgLineSeriesFillObject.h"

#include <QElapsedTimer>
#include <QPointer>

#include <string>

class QtBusyProgressBar;

// The fill object of the well displays: the toolkit's fill, whose rebuilds run under the wait
// cursor and the display's busy indicator (null allowed) and let the event loop run, user input
// aside, while the program allows it. The scripts see it as a "SgLineSeriesFillObject".
class PDMV_EXPORT PdmvLineSeriesFillObject : public SgLineSeriesFillObject
{
public:
    PdmvLineSeriesFillObject(const std::string &name, SgLineSeries *series, QtBusyProgressBar *busy);
    ~PdmvLineSeriesFillObject() override;

    // A call made while this object rebuilds (from an event run by the progress hook) is
    // refused: the pieces are half built, so there is nothing to draw yet.
    bool updateFill() override;
    void reportProgress() override;
    QtBusyProgressBar *busyController() const;
    bool isUpdating() const { return m_updating; }

    static constexpr qint64 kEventsIntervalMs = 10;

private:
    QPointer<QtBusyProgressBar> m_busy;
    bool m_updating = false;
    QElapsedTimer m_sinceEvents;
};

#endif
