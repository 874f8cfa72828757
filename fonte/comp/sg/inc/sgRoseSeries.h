#ifndef SGROSESERIES_H
#define SGROSESERIES_H

#include "sgExport.h"
#include "sgPieSeries.h"

// A half-rose diagram: the items as sectors of the upper half circle about (0.5, 0.3), each
// 180 / n degrees wide, with radii in proportion to the values up to the top of their range.
class SG_EXPORT SgRoseSeries : public SgPieSeries
{
public:
    SgRoseSeries(const std::string &name, SgItemDataSrc *source, bool ownsSource = false);
    ~SgRoseSeries() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    // Nothing is drawn when the top of the range is not above 0 (or not a number).
    void draw(SgPainter *painter) override;
    // Stored without a change bit: neither affects how a rose is drawn or written.
    void setType(int type) override;
    void setColorSequence(const SgColorGradient *sequence) override;

    double centerX() const { return m_centerX; }
    double centerY() const { return m_centerY; }

private:
    double m_centerX = 0.5;
    double m_centerY = 0.3;
};

#endif
