#ifndef SGLINESERIESFILLER_H
#define SGLINESERIESFILLER_H

#include "sgExport.h"
#include "sgObject.h"

#include <string>

class SgAxe;
class SgLineSeries;

// Fills the area enclosed by two line series over a shared index axis, each against its own
// value axis: one polygon per draw, forward along the first series and back along the second,
// over the overlap of their domains or over all their points. Keeps no geometry between draws.
// Observes the series and axes it keeps: once one of them is gone it draws nothing.
class SG_EXPORT SgLineSeriesFiller : public SgObject
{
public:
    SgLineSeriesFiller(const std::string &name, SgAxe *indexAxe, SgLineSeries *first, SgAxe *firstAxe,
                       SgLineSeries *second, SgAxe *secondAxe);
    ~SgLineSeriesFiller() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void observedDestroyed(SgObserver *subject) override;

    bool useAllPoints() const;
    void setUseAllPoints(bool on);

private:
    // Adds one series' outline from `from` to `to` over first..last in device points.
    void addOutline(SgPainter *painter, SgLineSeries *series, double from, double to, int first, int last,
                    bool backward);

    SgLineSeries *m_first;
    SgLineSeries *m_second;
    SgAxe *m_firstAxe;
    SgAxe *m_secondAxe;
    SgAxe *m_indexAxe;
    SgStyle *m_style;
    bool m_useAllPoints = false;
};

#endif
