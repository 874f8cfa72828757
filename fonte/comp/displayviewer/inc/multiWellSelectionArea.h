#ifndef MULTIWELLSELECTIONAREA_H
#define MULTIWELLSELECTIONAREA_H

#include "displayviewerExport.h"

#include "sgArea.h"

#include <vector>

class SgAxe;
class SgStyle;

// Translucent bands across a track between depths of its well's axis, one list per source
// display; below the fixed header's guide line when one is given.
class DISPLAYVIEWER_EXPORT MultiWellSelectionArea : public SgArea
{
public:
    struct Band
    {
        int source;
        double top;
        double bottom;
    };

    // Without a style the area draws red bands (alpha 50) with a style of its own.
    MultiWellSelectionArea(SgGraphic *graphic, SgGuideline *left, SgGuideline *right, SgGuideline *bottom,
                           SgGuideline *top, SgAxe *axe, const SgStyle *style);
    ~MultiWellSelectionArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;

    void addInterval(int source, double top, double bottom);
    // Every band of the source; all of them for -1.
    void removeIntervals(int source);
    const std::vector<Band> &bands() const { return m_bands; }
    void setClipGuide(SgGuideline *guide) { m_clipGuide = guide; }
    SgAxe *axe() const { return m_axe; }

private:
    SgAxe *m_axe;
    SgStyle *m_bandStyle;
    SgGuideline *m_clipGuide = nullptr;
    std::vector<Band> m_bands;
};

#endif
