#ifndef MASKAREA_H
#define MASKAREA_H

#include "pdmvExport.h"
#include "sgArea.h"

// A translucent blue rectangle laid exactly over another area (the guidelines it is given): the
// highlight of a track header under the cursor or picked.
class PDMV_EXPORT MaskArea : public SgArea
{
public:
    MaskArea(SgGraphic *graphic, SgGuideline *left, SgGuideline *right, SgGuideline *bottom, SgGuideline *top);
    ~MaskArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void setAlpha(int alpha) { m_alpha = alpha; }
    int alpha() const { return m_alpha; }

private:
    SgStyle *m_maskStyle;
    int m_alpha = 255;
};

#endif
