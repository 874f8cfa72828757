#ifndef SGHISTSERIES_H
#define SGHISTSERIES_H

#include "sgDefs.h"
#include "sgExport.h"
#include "sgSeries.h"

// A bar per sample: bars that a sample begins, centres or ends, from a base to y; or floating
// bars, evenly spaced along the index axis, from x to x + y.
class SG_EXPORT SgHistSeries : public SgSeries
{
public:
    enum { HIST_PLOT = 3 };
    enum BarPosition { HIST_BEGIN = 0, HIST_MIDDLE = 1, HIST_END = 2 };
    // Where the bars start when they are not floating: 1 the lower (left) edge of the world
    // window, 2 the upper (right) edge, 3 the fill value; any other mode starts them at 0.
    enum FillMode { FILL_BOTTOM = 1, FILL_LEFT = 1, FILL_TOP = 2, FILL_RIGHT = 2, FILL_USER = 3 };
    enum HistChangeBits { CH_BAR_GAP = 0x10, CH_FILL_AXE = 0x20, CH_MAX_BAR_SIZE = 0x40 };

    SgHistSeries(const std::string &name, SgPointDataSrc *source, int barPosition, bool ownsSource = false);
    SgHistSeries(const std::string &name, SgPointDataSrc *source, int barPosition, int floatingBars,
                 bool ownsSource);
    ~SgHistSeries() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    int type() const override;
    bool domain(double *low, double *high) const override;
    bool range(double *low, double *high) const override;
    bool pickPoints(SgPainter *painter, int x, int y, int tolerance, int *index) override;
    virtual void setFillAxe(int mode, double value = 0);
    // Fills and frames the bar of sample index over its world rectangle.
    virtual void drawBar(SgPainter *painter, int index, double x1, double x2, double y1, double y2);

    void setBarGap(double gap, int unit = MM);
    double barGap() const { return m_barGap; }
    int barGapUnit() const { return m_barGapUnit; }
    void setMaxBarSize(double size, int unit);
    double maxBarSize() const { return m_maxBarSize; }
    int maxBarSizeUnit() const { return m_maxBarSizeUnit; }
    int barPosition() const { return m_barPosition; }
    int floatingBars() const { return m_floatingBars; }
    int fillMode() const { return m_fillMode; }
    double fillValue() const { return m_fillValue; }

private:
    // The bar of sample i along the index axis, before gaps; false when it has none.
    bool barExtent(int i, int first, int last, int step, double w1, double w2, double *a, double *b) const;
    // World position of sample i along the index axis; ok false when it has none.
    double positionOf(int i, int first, int n, double w1, double w2, bool *ok) const;

    double m_barGap = 0;
    int m_barGapUnit = MM;
    double m_maxBarSize = 0;
    int m_maxBarSizeUnit = PIXELS;
    int m_barPosition;
    int m_floatingBars;
    SgStyle *m_style;
    int m_fillMode = FILL_BOTTOM;
    double m_fillValue = 0;
};

#endif
