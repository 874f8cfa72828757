#ifndef PDMVRASTERGUIDELINE_H
#define PDMVRASTERGUIDELINE_H

#include "pdmvExport.h"
#include "sgGuideline.h"

class QAbstractScrollArea;
class SgPainter;

// A horizontal guideline that follows a master guideline and, while the canvas is scrolled,
// lies as many device rows below it as the canvas is scrolled, so that the areas attached to it
// (the headers of a correlation display) keep their very rows on the screen at every offset.
// Made with direction 1 it is a vertical one that keeps its column while the canvas scrolls
// sideways (a depth column kept at the left of the view). Moves and sizes go to the master.
class PDMV_EXPORT PdmvRasterGuideLine : public SgGuideline
{
public:
    PdmvRasterGuideLine(QAbstractScrollArea *scrollArea, SgGraphic *graphic, SgGuideline *master,
                        int direction = 0);
    ~PdmvRasterGuideLine() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void setIgnore(bool on) override;
    void updatePos(int pixels, double millimetres) override;
    double extent() const override;
    int extentUnit() const override;
    double size() const override;
    bool setSize(double millimetres) override;
    // Another raster guideline lends its master; any other guideline becomes the master.
    bool setTarget(SgGuideline *target) override;
    void references(std::vector<SgGuideline *> &out) const override;
    int devicePosition(const SgPainter *painter, int axis) const override;
    bool followsOrigin() const override { return true; }
    void observedDestroyed(SgObserver *subject) override;

    SgGuideline *master() const { return m_master; }

private:
    void computePosition();

    SgGuideline *m_master;
    SgPainter *m_painter;
};

#endif
