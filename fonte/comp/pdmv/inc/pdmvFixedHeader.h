#ifndef PDMVFIXEDHEADER_H
#define PDMVFIXEDHEADER_H

#include "pdmvExport.h"

#include <QList>
#include <QPair>

class PdmvGraphic;
class SgArea;
class SgGuideline;

// The fixed header of a well display in a scroll canvas: the "Header" and "Subtitle" rows (and
// a single well's "Title" over them) take raster guides that keep them at the top of the view
// while the tracks scroll under them, and every other area stops at their lowest guide. Unfixing gives every area its own guides back.
// The raster guides belong to the graphic; the host is the display's, which outlives this.
class PDMV_EXPORT PdmvFixedHeader
{
public:
    explicit PdmvFixedHeader(PdmvGraphic *host) : m_host(host) {}

    // The selection area, when given, follows the header rows it lies on. Nothing without a
    // toolkit graphic or a scroll canvas, or when fixed already.
    void fix(SgArea *selectionArea = nullptr);
    void unfix();
    // The areas of a leading column (the depth track) keep their columns at the left of the view
    // while the canvas scrolls sideways, and are drawn over the tracks that scroll under them.
    // Only while the header is fixed; undone by unfix.
    void fixColumn(const QList<SgArea *> &areas);
    // The rows of a track added while fixed take raster guides after the fixed ones.
    void addTrackRows(SgArea *header, SgArea *subtitle, SgArea *plot);
    bool isFixed() const { return m_guide != nullptr; }
    // The topmost guide of the fixed rows; null while the header is not fixed.
    SgGuideline *guide() const { return m_guide; }

private:
    void wrap(SgArea *area, SgArea *selectionArea, int level);

    PdmvGraphic *m_host;
    SgGuideline *m_guide = nullptr;
    SgGuideline *m_lowest = nullptr;
    QList<SgGuideline *> m_rasterGuides;
    // The areas of the fixed column and the levels they had.
    QList<QPair<SgArea *, int>> m_columnAreas;
    // The background left of the fixed column; the graphic's while it lists it.
    SgArea *m_margin = nullptr;
};

#endif
