#ifndef SGFIXEDSCALE_H
#define SGFIXEDSCALE_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgNumericScale.h"
#include "sgObserver.h"

class SgPointDataSrc;

// A numeric scale whose major marks sit at the x positions of a data source's items within
// the limits; its minor marks stay those of the numeric scale. A data event of the source
// marks it out of date.
class SG_EXPORT SgFixedScale : public SgNumericScale, public SgObserver
{
public:
    SgFixedScale(SgPointDataSrc *source, bool ownsSource);
    ~SgFixedScale() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
    int majorMarksBetween(double a, double b, int *first) override;
    double majorMark(int index) const override;
    bool marksEnded() const override;
    double majorStep() override;
    void update() override;

private:
    SgObserved<SgPointDataSrc> m_source;
    bool m_ownsSource;
    int m_firstItem = 0;
};

#endif
