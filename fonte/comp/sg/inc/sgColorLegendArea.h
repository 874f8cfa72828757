#ifndef SGCOLORLEGENDAREA_H
#define SGCOLORLEGENDAREA_H

#include "sgExport.h"
#include "sgLegendArea.h"

class SgColorScale;

// A legend of a colour scale: one item per division, or a single item of division 0 when
// continuous. Nothing is listed without a scale. The scale is observed: when its owner deletes
// it, the legend lists nothing.
class SG_EXPORT SgColorLegendArea : public SgLegendArea
{
public:
    SgColorLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                      SgGuideline *bottom, SgGuideline *top, int direction, int count, SgColorScale *scale,
                      bool continuous = false);
    ~SgColorLegendArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void observedDestroyed(SgObserver *subject) override;

    bool continuous() const { return m_continuous; }
    SgColorScale *scale() const { return m_scale; }

private:
    SgColorScale *m_scale;
    bool m_continuous;
};

#endif
