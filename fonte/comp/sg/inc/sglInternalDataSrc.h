#ifndef SGLINTERNALDATASRC_H
#define SGLINTERNALDATASRC_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgPointDataSrc.h"

// The draw modes of hydrocarbon-indication symbols across their column.
enum SglIhcDrawMode { IHC_DATASRC = 0, IHC_CENTERED = 1, IHC_INTERLEAVED = 2 };

// A point source that forwards every question to another one and replaces the y of each sample
// by its position across the column for the draw mode. It does not observe the source it wraps
// and passes no events on.
class SG_EXPORT SglInternalDataSrc : public SgPointDataSrc
{
public:
    SglInternalDataSrc(SgPointDataSrc *source, bool ownsSource);
    ~SglInternalDataSrc() override;

    std::string name() const override;
    const char *className() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool currentDomainLimits(int *first, int *last) const override;
    bool values(int i, double *x, double *y) const override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;

    SgPointDataSrc *source() const { return m_source; }
    bool ownsSource() const { return m_ownsSource; }
    // Hands the source back to its caller: it is no longer deleted with this one.
    void releaseSource() { m_ownsSource = false; }
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

private:
    SgObserved<SgPointDataSrc> m_source;
    int m_mode = IHC_CENTERED;
    bool m_ownsSource;
};

#endif
