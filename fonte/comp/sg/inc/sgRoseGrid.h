#ifndef SGROSEGRID_H
#define SGROSEGRID_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgObject.h"

class SgFont;
class SgPieArea;

// The polar grid of a half rose about (0.5, 0.3): a ray every 10 degrees, half circles at the
// pie area's radius and its thirds, and the labels "E", "N", "W" and the angles from north.
class SG_EXPORT SgRoseGrid : public SgObject
{
public:
    // The area is not owned and must outlive the grid.
    SgRoseGrid(const std::string &name, SgPieArea *area);
    ~SgRoseGrid() override;
    SgRoseGrid(const SgRoseGrid &) = delete;
    SgRoseGrid &operator=(const SgRoseGrid &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;

    SgFont *font() const { return m_font; }
    SgPieArea *area() const { return m_area; }

private:
    SgObserved<SgPieArea> m_area;
    SgStyle *m_style;
    SgFont *m_font;
};

#endif
