#ifndef SGRINGLEGENDAREA_H
#define SGRINGLEGENDAREA_H

#include "sgArea.h"
#include "sgExport.h"
#include "sgObserved.h"

class SgPieArea;
class SgTextBox;

// Labels the rings of a pie area: one ring per series, full or upper halves, with the series'
// name set along it. Its world window keeps circles round.
class SG_EXPORT SgRingLegendArea : public SgArea
{
public:
    enum RingLegendChangeBits { CH_RADIUS = 0x20, CH_ALT_STYLE = 0x40 };

    // The pie area is not owned and must outlive the legend.
    SgRingLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                     SgGuideline *bottom, SgGuideline *top, SgPieArea *pieArea, bool half = false);
    ~SgRingLegendArea() override;
    SgRingLegendArea(const SgRingLegendArea &) = delete;
    SgRingLegendArea &operator=(const SgRingLegendArea &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void writeChanges(std::ostream &out) override;
    void clearChanges() override;
    void updateTransformation(SgPainter *painter) override;

    void setRadius(double radius, double innerRadius);
    double radius() const { return m_radius; }
    double innerRadius() const { return m_innerRadius; }
    void setAltStyle(bool on);
    bool altStyle() const { return m_altStyle; }
    bool half() const { return m_half; }
    SgStyle *ringStyle() const { return m_ringStyle; }
    SgStyle *altRingStyle() const { return m_altRingStyle; }
    SgPieArea *pieArea() const { return m_pieArea; }

private:
    void drawRings(SgPainter *painter);

    SgObserved<SgPieArea> m_pieArea;
    double m_radius = 0.47;
    double m_innerRadius = 0.1;
    bool m_half;
    SgStyle *m_ringStyle;
    SgStyle *m_altRingStyle;
    bool m_altStyle = true;
    SgTextBox *m_textBox;
};

#endif
