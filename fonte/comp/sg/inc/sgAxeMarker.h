#ifndef SGAXEMARKER_H
#define SGAXEMARKER_H

#include "sgExport.h"
#include "sgObject.h"

#include <ostream>
#include <string>
#include <vector>

class SgAxe;
class SgPlotArea;

// A line at one value of an axis, or a band between two, across a whole plot area. Listed in
// (and owned by) the area given at construction; the direction the axis does not cover runs
// from 0 to 1 across the area.
class SG_EXPORT SgAxeMarker : public SgObject
{
public:
    SgAxeMarker(const std::string &name, SgPlotArea *area, SgAxe *axe, double value);
    ~SgAxeMarker() override;

    void observedDestroyed(SgObserver *subject) override;
    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeOwnChanges(std::ostream &out) override;

    SgAxe *axe() const { return m_axe; }
    SgPlotArea *area() const { return m_area; }
    // Only remembered: the marker stays listed where it was.
    void setArea(SgPlotArea *area);
    double val() const;
    void setVal(double value);
    void setBand(double first, double last);
    const std::vector<double> &values() const { return m_values; }

private:
    SgAxe *m_axe;
    std::vector<double> m_values;
    SgStyle *m_style;
    SgPlotArea *m_area;
};

#endif
