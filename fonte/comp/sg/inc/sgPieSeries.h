#ifndef SGPIESERIES_H
#define SGPIESERIES_H

#include "sgExport.h"
#include "sgSeries.h"

#include <string>
#include <vector>

class SgColor;
class SgColorGradient;
class SgItemDataSrc;

// One sector per item of an item source, in the unit square centred at (0.5, 0.5): a pie, or a
// ring between the inner and outer radius. Angles are degrees counter-clockwise from 3 o'clock.
class SG_EXPORT SgPieSeries : public SgSeries
{
public:
    enum { PIE_PLOT = 5, RING_PLOT = 6 };
    enum PieChangeBits {
        CH_TYPE = 0x10,
        CH_COLOR_SEQUENCE = 0x20,
        CH_RADIUS = 0x40,
        CH_START_ANGLE = 0x80,
        CH_OFFSETS = 0x200
    };

    // With percentages false the values are shares of their total, added up once here.
    SgPieSeries(const std::string &name, SgItemDataSrc *source, bool percentages, bool ownsSource = false);
    ~SgPieSeries() override;
    SgPieSeries(const SgPieSeries &) = delete;
    SgPieSeries &operator=(const SgPieSeries &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    int type() const override;
    // Items 0 .. n − 1, and the range of the values.
    bool domain(double *low, double *high) const override;
    bool range(double *low, double *high) const override;
    virtual void setType(int type);
    // The colours of the sectors, used and never deleted.
    virtual void setColorSequence(const SgColorGradient *sequence);

    SgItemDataSrc *itemSource() const { return m_items; }
    void observedDestroyed(SgObserver *subject) override;
    bool percentages() const { return m_percentages; }
    double total() const { return m_total; }
    const SgColorGradient *colorSequence() const { return m_colorSequence; }
    void setRadius(double radius, double innerRadius = 0);
    double radius() const { return m_radius; }
    double innerRadius() const { return m_innerRadius; }
    void setStartAngle(double angle);
    double startAngle() const { return m_startAngle; }
    void enableOffsets(bool on);
    bool offsetsEnabled() const { return m_offsetsEnabled; }
    // False (nothing changes) for an index outside the items.
    bool setSectorOffset(int index, double offset);
    double sectorOffset(int index) const;
    double maxOffset() const { return m_maxOffset; }
    // The item's share in percent; false for an item without a value.
    bool legendValue(int index, double *value) const;
    // The sweep of item i in degrees; false for an item that takes no angle.
    bool sweep(int index, double *degrees) const;
    // The colour of item i: i mod the sequence's count; false for an empty sequence.
    bool sectorColor(int index, SgColor *color) const;

protected:
    // The brush of the style takes the item's colour (left as it is for an empty sequence).
    void applySectorColor(int index);
    // type and colour sequence without a change bit, for the rose.
    void storeType(int type) { m_type = type; }
    void storeColorSequence(const SgColorGradient *sequence) { m_colorSequence = sequence; }

private:
    void drawSector(SgPainter *painter, double a, double b, int index, double offset);

    int m_type = PIE_PLOT;
    SgStyle *m_style;
    SgItemDataSrc *m_items;
    bool m_ownsItems;
    bool m_percentages;
    double m_total = 0;
    double m_radius = 0.5;
    double m_innerRadius = 0;
    double m_startAngle = 0;
    bool m_offsetsEnabled = true;
    double m_maxOffset = 0;
    std::vector<double> m_offsets;
    const SgColorGradient *m_colorSequence; // host: the toolkit's sequence, or kept for it in Lua's registry
};

#endif
