#ifndef SGPOINTDATASRC_H
#define SGPOINTDATASRC_H

#include "sgDataSrc.h"
#include "sgExport.h"

#include <string>

// Data source of indexed (x, y[, z]) samples.
class SG_EXPORT SgPointDataSrc : public SgDataSrc
{
public:
    ~SgPointDataSrc() override;
    virtual std::string unitX() const = 0;
    virtual std::string unitY() const = 0;
    // False when there is no valid value.
    virtual bool domain(double *min, double *max) const = 0;
    virtual bool range(double *min, double *max) const = 0;
    virtual bool sorted() const = 0;
    virtual void setCurrentDomain() = 0;
    virtual void setCurrentDomain(double min, double max) = 0;
    // False when no sample is current.
    virtual bool currentDomainLimits(int *first, int *last) const = 0;
    // False for an invalid sample.
    virtual bool values(int i, double *x, double *y) const = 0;
    virtual bool sendsDataEvents() const = 0;
    virtual void dataChanged() = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool hasZ() const = 0;
    virtual std::string unitZ() const = 0;
    virtual bool zRange(double *min, double *max) const = 0;
    virtual bool zValue(int i, double *z) const = 0;
    virtual void sourceChanged() = 0;
    // The samples first, first + step, ... (count of them) at once: x[k], y[k] and valid[k] as
    // values gives them for sample k. Gives how many were read: fewer than count only when the
    // source got exhausted. Series walk their samples through it; the default asks values for
    // each one in order and stops once the source is exhausted, so every source keeps working;
    // a source over arrays reads them in one pass.
    virtual int blockValues(int first, int step, int count, double *x, double *y, bool *valid) const;
    // Arrays behind a source whose sample i, for every i in 0..rows-1, is as values gives it
    // (x[i] + 0.0, y[i] + 0.0), valid unless hasNa and y[i] == na.
    struct PlainArrays
    {
        const double *x = nullptr;
        const double *y = nullptr;
        int rows = 0;
        bool hasNa = false;
        double na = 0;
    };
    // True with those arrays where the source's samples are stored so (a series then reads them
    // in place instead of through blockValues); false by default.
    virtual bool plainArrays(PlainArrays *arrays) const;
};

#endif
