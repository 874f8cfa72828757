#ifndef SGPIEAREA_H
#define SGPIEAREA_H

#include "sgExport.h"
#include "sgGradientHolder.h"
#include "sgPlotArea.h"

#include <vector>

class SgColorGradient;
class SgPen;
class SgPieSeries;

// A plot area without axes that holds pie series: one series is a pie (or a ring), several are
// concentric rings laid out between the inner and outer radius, the first innermost.
class SG_EXPORT SgPieArea : public SgPlotArea
{
public:
    enum PieAreaChangeBits { CH_COLOR_SEQUENCE = 0x20, CH_RADIUS = 0x40, CH_START_ANGLE = 0x80, CH_SERIES_PEN = 0x100 };

    SgPieArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
              SgGuideline *bottom, SgGuideline *top);
    ~SgPieArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void writeChanges(std::ostream &out) override;
    bool hasInteraction() const override;
    void observedDestroyed(SgObserver *subject) override;

    using SgPlotArea::addSeries;
    // Two or more series all become rings; only the last keeps its sector offsets.
    virtual void addSeries(SgPieSeries *series, bool own = true);
    // Every series' pen takes the attributes marked as changed in the given pen.
    virtual void setSeriesPen(SgPen *pen);
    // Hands the sequence to every series. The area keeps it, owned when told so (never for the
    // default lists); the one it held before goes when it was owned. False for null.
    virtual bool setColorSequence(SgColorGradient *sequence, bool owns = true);
    // A const sequence is only borrowed: an owning flag is refused (false, nothing changes).
    virtual bool setColorSequence(const SgColorGradient *sequence, bool owns);
    virtual void setRadius(double radius, double innerRadius = 0);
    virtual void setStartAngle(double angle);
    virtual void radius(double *radius, double *innerRadius) const;

    const std::vector<SgPieSeries *> &series() const { return m_series; }
    const SgColorGradient *colorSequence() const { return m_sequence.get(); }
    bool ownsColorSequence() const { return m_sequence.owns(); }
    double startAngle() const { return m_startAngle; }
    // Lays the series out again when it must (see draw); public for tests.
    void layoutSeries();

private:
    void sequenceChanged();

    std::vector<SgPieSeries *> m_series;
    double m_radius = 0.45;
    double m_innerRadius = 0.25;
    bool m_layoutMark = false;
    double m_startAngle = 0;
    SgGradientHolder m_sequence;
    double m_lastReserve = 0;
};

#endif
