#ifndef SGERRORBAR_H
#define SGERRORBAR_H

#include "sgDefs.h"
#include "sgExport.h"
#include "sgObject.h"

#include <ostream>
#include <string>

class SgPointDataSrc;
class SgSeries;

// The error bars of one series: at every sample a bar across the value axis from the value
// minus the lower error to the value plus the upper error, capped at both ends. Sample i of an
// error source gives the error of sample i of the series as its y value; without a second
// source the lower error is the upper one.
class SG_EXPORT SgErrorBar : public SgObject
{
public:
    enum ErrorBarChangeBits { CH_BAR_SIZE = 0x10 };

    SgErrorBar(const std::string &name, SgSeries *series, SgPointDataSrc *errors,
               SgPointDataSrc *secondErrors = nullptr, bool owns = false);
    ~SgErrorBar() override;

    void observedDestroyed(SgObserver *subject) override;
    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    // The full width of a cap.
    virtual void setBarSize(double size, int unit = MM);
    virtual double barSize() const;
    virtual int barSizeUnit() const;

    SgSeries *series() const { return m_series; }
    SgPointDataSrc *errors() const { return m_errors; }
    SgPointDataSrc *secondErrors() const { return m_secondErrors; }

private:
    void capOffsets(SgPainter *painter, bool vertical, double d, double *plus, double *minus) const;

    SgSeries *m_series;
    SgPointDataSrc *m_errors;
    SgPointDataSrc *m_secondErrors;
    bool m_owns;
    SgStyle *m_style;
    double m_barSize = 2.0;
    int m_barSizeUnit = MM;
};

#endif
