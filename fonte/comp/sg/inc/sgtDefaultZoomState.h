#ifndef SGTDEFAULTZOOMSTATE_H
#define SGTDEFAULTZOOMSTATE_H

#include "sgExport.h"
#include "sgtZoomLimits.h"
#include "sgtZoomState.h"

#include <memory>

class SgAxe;
class SgPlotArea;

// The axis limits of one plot area before and after a step.
class SG_EXPORT SgtDefaultZoomState : public SgtZoomState
{
public:
    explicit SgtDefaultZoomState(SgPlotArea *area);
    ~SgtDefaultZoomState() override;

    void redo() override;
    void undo() override;
    bool changed() override;
    const void *subject() const override;
    // The limits the axis had before the step, when the step recorded it.
    virtual bool limitsBefore(SgAxe *axe, double *min, double *max) const;

    void recordBefore(SgPlotArea *area);
    void recordAfter(SgPlotArea *area);
    SgPlotArea *area() const { return m_area; }

private:
    std::unique_ptr<SgtZoomLimits> m_before;
    std::unique_ptr<SgtZoomLimits> m_after;
    SgPlotArea *m_area; // host: the display framework drops a removed area's states
};

#endif
