#ifndef SGLMARKERAREA_H
#define SGLMARKERAREA_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sglMultiColArea.h"

#include <utility>
#include <vector>

#include <string>

// Marker columns: one horizontal line per item with its name above it. With a line source the
// area draws, instead of its own columns, the line of every item that a column of the source
// shows (its filters and styles), across its whole width: the tops of a marker track crossing
// the other tracks of a well. The source is observed: gone, it is forgotten.
class SG_EXPORT SglMarkerArea : public SglMultiColArea
{
public:
    SglMarkerArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                  SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SglDataSrc *data = nullptr,
                  bool ownsData = false);
    ~SglMarkerArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void observedDestroyed(SgObserver *subject) override;
    void drawColumn(int column, SgPainter *painter, SglDataSrc *data, int first, int last, double y1,
                    double y2) override;

    SgStyle *lineStyle() const { return m_lineStyle; }
    SgStyle *textStyle() const { return m_textStyle; }
    bool showNames() const { return m_showNames; }
    void setShowNames(bool on) { m_showNames = on; }
    bool noLine() const { return m_noLine; }
    void setNoLine(bool on) { m_noLine = on; }
    // The name of the first marker within 5 pixels of device y in the column under x.
    std::string nameAt(SgPainter *painter, int x, int y);
    // Null: the area draws its own columns. Not itself.
    void setLineSource(SglMarkerArea *columns);
    SglMarkerArea *lineSource() const { return m_lineSource; }

private:
    void drawSourceLines(SgPainter *painter);
    // The world x ranges the lines of another area's columns are drawn over.
    std::vector<std::pair<double, double>> lineSpans(SgPainter *painter) const;

    SgObserved<SglMarkerArea> m_lineSource;
    SgStyle *m_lineStyle;
    SgStyle *m_textStyle;
    bool m_showNames = true;
    bool m_noLine = false;
};

#endif
