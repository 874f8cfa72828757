#ifndef SGSERIES_H
#define SGSERIES_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgObject.h"

#include <vector>

class SgMarkStyle;
class SgPointDataSrc;
class SgTransformation;

// Base of plotted series: a drawable bound to a point data source, optionally seen through an
// interpolator.
class SG_EXPORT SgSeries : public SgObject
{
public:
    SgSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource);
    ~SgSeries() override;

    bool inherits(const char *name) const override;
    virtual bool insertVertex(int index, double x, double y);
    virtual bool translate(double dx, double dy);
    virtual bool removeVertex(int index);
    virtual bool moveVertex(int index, double dx, double dy);
    virtual SgPointDataSrc *data() const;
    virtual SgPointDataSrc *rawData() const;
    virtual SgPointDataSrc *baseData() const;
    virtual bool domain(double *low, double *high) const;
    virtual bool range(double *low, double *high) const;
    virtual int direction() const;
    virtual void setDirection(int direction);
    virtual int type() const = 0;
    virtual bool showInLegend() const;
    virtual void setShowInLegend(bool on);
    virtual bool pickPoints(SgPainter *painter, int x, int y, int tolerance, int *index);
    // Hit test at a device point with the series' transformation current: the sample index,
    // the indices a point series finds, and whether a mark was hit. The base answers with
    // pickPoints.
    virtual bool hitTest(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                         std::vector<int> *indices, bool *onMark, bool forceMarks);
    virtual void addInterpolator(SgPointDataSrc *interpolator);
    virtual bool hasInterpolator() const;
    virtual void setExcludedFromLimits(bool on);
    // The style of the series' marks, for legends; null for a series without marks.
    virtual SgMarkStyle *markerStyle() const;

    bool excludedFromLimits() const { return m_excludedFromLimits; }
    bool visibleItemRange(SgPainter *painter, SgPointDataSrc *source, bool reverse, int *first,
                          int *last, int *step) const;

private:
    int m_direction = 2;
    bool m_showInLegend = true;
    SgObserved<SgPointDataSrc> m_source;
    bool m_ownsSource;
    SgPointDataSrc *m_interpolator = nullptr;
    bool m_excludedFromLimits = false;
};

#endif
