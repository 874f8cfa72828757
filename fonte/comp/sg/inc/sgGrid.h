#ifndef SGGRID_H
#define SGGRID_H

#include "sgExport.h"
#include "sgObject.h"

#include <ostream>
#include <string>

class SgAxe;
class SgPlotArea;

// The grid lines of one axis: a line across the visible part of the area at each minor and
// each major mark of the axis's scale. The script lists it in a plot area as an axis object.
class SG_EXPORT SgGrid : public SgObject
{
public:
    enum GridChangeBits { CH_AXE = 0x10 };

    SgGrid(const std::string &name, SgAxe *axe, SgPlotArea *area = nullptr);
    ~SgGrid() override;

    void observedDestroyed(SgObserver *subject) override;
    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    void clearChanges() override;
    virtual SgStyle *minorStyle();

    SgAxe *axe() const { return m_axe; }
    SgPlotArea *area() const { return m_area; }
    // Also gives the grid's entry in its area the new axis (as its x axis or its y axis).
    void setAxe(SgAxe *axe);

private:
    void followAxe(SgAxe *axe);
    void drawMarks(SgPainter *painter, bool major, double along1, double along2, double across1,
                   double across2, bool vertical);

    SgAxe *m_axe = nullptr;
    SgPlotArea *m_area;
    SgStyle *m_style;
    SgStyle *m_minorStyle;
};

#endif
