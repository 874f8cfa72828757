#ifndef SGSPLINEINTERPOLATOR_H
#define SGSPLINEINTERPOLATOR_H

#include "sgExport.h"
#include "sgPointDataSrc.h"

#include <string>
#include <vector>

// A data source in front of another one that answers with a natural cubic spline through the
// valid samples of the source's current domain, 20 samples per interval. Samples whose x
// repeats the previous one are dropped; when the x values are not monotonic the plain line
// through the samples is given instead, so that no sample is ever non-finite. The samples are
// recomputed lazily after a data event of the source or a change of its current domain.
class SG_EXPORT SgSplineInterpolator : public SgPointDataSrc
{
public:
    static constexpr int kSamplesPerInterval = 20;

    // The source is not owned and must outlive the interpolator.
    SgSplineInterpolator(const std::string &name, SgPointDataSrc *source);
    ~SgSplineInterpolator() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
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
    // Reads the samples as they are: ask currentDomainLimits or range first.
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

    int sampleCount() const { return int(m_xs.size()); }

private:
    void recompute() const;
    template <class SetDomain> void changeDomain(SetDomain set);

    std::string m_name;
    bool m_enabled = true;
    SgPointDataSrc *m_source;
    mutable bool m_pending = true;
    mutable bool m_valid = false;
    mutable double m_rangeMin = 0, m_rangeMax = 0;
    mutable std::vector<double> m_xs, m_ys;
};

#endif
