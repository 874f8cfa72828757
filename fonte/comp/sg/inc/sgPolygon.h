#ifndef SGPOLYGON_H
#define SGPOLYGON_H

#include "sgExport.h"
#include "sgLineSeries.h"

#include <QList>

class SgPolygonDataSrc;

// A line series over an editable vertex list, drawn as a filled and outlined polygon (a
// polyline when the source is open), its rings after the first as holes. Inside tests and
// fills are even-odd.
class SG_EXPORT SgPolygon : public SgLineSeries
{
public:
    SgPolygon(const std::string &name, SgPolygonDataSrc *source, bool ownsSource, bool antialiased);
    ~SgPolygon() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    bool insertVertex(int index, double x, double y) override;
    bool translate(double dx, double dy) override;
    bool removeVertex(int index) override;
    bool moveVertex(int index, double dx, double dy) override;
    bool hitTest(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                 std::vector<int> *indices, bool *onMark, bool forceMarks) override;
    bool lineHit(SgPainter *painter, int x, int y, int tolerance, int *index) override;

    // Draws the series in their order, the pixels of drawing each on its own: runs of polygons of
    // this class alike in look (filled and outlined, equal pen, brush and antialiasing) set the
    // painter up once and skip those that cannot reach the target; the others draw themselves.
    static void drawAll(SgPainter *painter, const QList<SgSeries *> &series);
    virtual void drawPolygon(SgPainter *painter, int first, int last, int step, int kind);
    virtual bool isDrawable() const;

    bool antialiased() const { return m_antialiased; }
    void setAntialiased(bool on) { m_antialiased = on; }
    SgPolygonDataSrc *polygonSource() const;
    // Even-odd test of a point given in data values.
    bool containsValue(double x, double y) const;

private:
    // lineHit of a source in several rings.
    bool ringsHit(SgPainter *painter, int x, int y, int tolerance, int *index);

    bool m_antialiased;
};

#endif
