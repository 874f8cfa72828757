#ifndef PDMVLINESERIESFILLOBJECT_H
#define PDMVLINESERIESFILLOBJECT_H

#include "pdmvExport.h"

#include "sgLineSeriesFillObject.h"

#include <QPointer>

#include <string>

class QtBusyProgressBar;

// The fill object of the well displays: the toolkit's fill, whose rebuilds of its pieces run
// under the display's busy indicator when it has one (null allowed). The scripts see it as a
// "SgLineSeriesFillObject".
class PDMV_EXPORT PdmvLineSeriesFillObject : public SgLineSeriesFillObject
{
public:
    PdmvLineSeriesFillObject(const std::string &name, SgLineSeries *series, QtBusyProgressBar *busy);
    ~PdmvLineSeriesFillObject() override;

    bool updateFill() override;
    QtBusyProgressBar *busyController() const;

private:
    QPointer<QtBusyProgressBar> m_busy;
};

#endif
