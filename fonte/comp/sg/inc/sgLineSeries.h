#ifndef SGLINESERIES_H
#define SGLINESERIES_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgSeries.h"

class SgLineSeriesFillObject;
class SgMarkStyle;
class SgPalette;
class SgPointDataSrc;

// A series drawn as a polyline, a step line, a spline or a row of bars from a base value, with
// an optional fill to an edge of the area or to a value and optional marks at the samples.
// On a sorted source the drawn samples are those of the visible window plus one past each edge,
// and runs of samples that fall on one pixel column (row, for a vertical series) are reduced to
// their first, lowest, highest and last points, which inks the same pixels (where the full path's
// antialiased strokes overlap they only come out darker).
class SG_EXPORT SgLineSeries : public SgSeries
{
public:
    enum PlotType { LINE_PLOT = 0, STEPS_PLOT = 1, SPLINE_PLOT = 7, LINEBAR_PLOT = 8 };
    enum FillMode { FILL_BOTTOM = 1, FILL_LEFT = 1, FILL_TOP = 2, FILL_RIGHT = 2, FILL_USER = 3 };
    enum LineChangeBits { CH_TYPE = 0x10, CH_FILL_AXE = 0x20, CH_INTERPOLATION = 0x40, CH_PALETTE = 0x80 };

    SgLineSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource = false);
    ~SgLineSeries() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    void clearChanges() override;
    int type() const override;
    bool hitTest(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                 std::vector<int> *indices, bool *onMark, bool forceMarks) override;

    SgMarkStyle *markerStyle() const override;
    // Deletes the owned style and takes the given one, not owned; null restores the series' own
    // default style (a style it used was deleted).
    virtual void changeStyle(SgStyle *style);
    virtual void changeMarkerStyle(SgMarkStyle *style);
    virtual void setType(int type);
    virtual bool interpolationMode() const;
    virtual void setInterpolationMode(bool on);
    virtual SgPalette *palette() const;
    virtual void setPalette(SgPalette *palette, bool owned = false);
    virtual int fillMode() const;
    virtual void setFillMode(int mode);
    // The fill value (base of FILL_USER).
    virtual double fillAxe() const;
    virtual void setFillAxe(int mode, double value = 0);
    virtual SgLineSeriesFillObject *fillObject() const;
    virtual void setFillObject(SgLineSeriesFillObject *object);
    // kind: SgPainter::Filled for the fill pass, SgPainter::Polyline for the line.
    virtual void drawLine(SgPainter *painter, int first, int last, int step, int kind, double base);
    virtual void drawSteps(SgPainter *painter, int first, int last, int step, int kind, double base);
    virtual void drawLineBars(SgPainter *painter, int first, int last, int step, double base);
    virtual void drawMarks(SgPainter *painter, SgPointDataSrc *source, int first, int last, int step);
    bool markHit(SgPainter *painter, int x, int y, int tolerance, bool force, int *index, bool *onMark);
    // Whether the marks can be hit at all (most lines have none): asked per hit test, in line.
    bool marksToTest(bool force) const;
    virtual bool lineHit(SgPainter *painter, int x, int y, int tolerance, int *index);
    virtual bool stepsHit(SgPainter *painter, int x, int y, int tolerance, int *index);
    virtual bool lineBarsHit(SgPainter *painter, int x, int y, int tolerance, int *index);

    // The visible index range of source in drawing order; on a sorted source narrowed to the
    // visible window of the index axis, one sample past each edge kept.
    bool visibleSamples(SgPainter *painter, SgPointDataSrc *source, bool drawingOrder, int *first, int *last,
                        int *step) const;
    // Squared pixel distance from (px, py) to the segment a-b.
    static double segmentDistance2(double px, double py, double ax, double ay, double bx, double by);

protected:
    // The device point of a sample, swapped for a vertical series; false for a NaN.
    bool devicePoint(SgPainter *painter, double x, double y, int *dx, int *dy) const;
    double baseValue(SgPainter *painter) const;
    // Whether the style draws that pass: a fill for SgPainter::Filled, a line otherwise.
    bool passDrawn(int kind) const;

private:
    template<class Valid, class IndexValue, class Distance>
    bool sortedLineHit(int lo, int hi, double u, const Valid &valid, const IndexValue &indexValue,
                       const Distance &distance2, double tol2, int *index) const;
    int m_type = LINE_PLOT;
    bool m_interpolationMode = true;
    SgPalette *m_palette = nullptr;  // kept: unless owned, lent by the bindings
    SgStyle *m_style;  // kept: unless owned, kept in the registry by the bindings
    SgMarkStyle *m_markStyle;  // kept: unless owned, kept in the registry by the bindings
    bool m_ownsStyle = true, m_ownsMarkStyle = true, m_ownsPalette = false;
    int m_fillMode = FILL_BOTTOM;
    double m_fillValue = 0;
    SgObserved<SgLineSeriesFillObject> m_fillObject;
};

// a < b and a outside (b - tolerance, b + tolerance).
SG_EXPORT bool lessThanBeyond(double a, double b, double tolerance);
// a > b and a outside (b - tolerance, b + tolerance).
SG_EXPORT bool greaterThanBeyond(double a, double b, double tolerance);

#endif
