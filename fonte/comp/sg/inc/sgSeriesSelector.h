#ifndef SGSERIESSELECTOR_H
#define SGSERIESSELECTOR_H

#include "sgExport.h"
#include "sgObject.h"

#include <list>

class SgMarkStyle;
class SgSeries;

// Marks chosen points of one series, or all of its visible points until the first addPoint,
// with a mark symbol, above the usual objects (level 99999). Changing the selection sends no
// event and records no change: whoever changes it redraws.
class SG_EXPORT SgSeriesSelector : public SgObject
{
public:
    // The series is not owned; once it is destroyed the selector draws nothing.
    SgSeriesSelector(const std::string &name, SgSeries *series);
    ~SgSeriesSelector() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void observedDestroyed(SgObserver *subject) override;

    virtual void addPoint(int index);
    virtual void removePoint(int index);
    virtual void clearPointList();
    virtual SgSeries *series() const;
    virtual const std::list<int> &pointList() const;
    virtual SgMarkStyle *markStyle() const;
    virtual bool xorMode() const;
    virtual void setXorMode(bool on);
    bool selectWholeSeries() const { return m_selectWholeSeries; }
    void setSelectWholeSeries(bool on) { m_selectWholeSeries = on; }

private:
    SgMarkStyle *m_markStyle;
    SgSeries *m_series;
    std::list<int> m_points;
    bool m_selectWholeSeries = true;
    bool m_xorMode = false;
};

#endif
