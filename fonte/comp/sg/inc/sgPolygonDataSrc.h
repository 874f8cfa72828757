#ifndef SGPOLYGONDATASRC_H
#define SGPOLYGONDATASRC_H

#include "sgExport.h"
#include "sgPointDataSrc.h"

#include <string>
#include <vector>

// An editable list of polygon vertices, closed unless set open, in one ring or several (the
// first the outline, the others holes). Every sample is valid.
class SG_EXPORT SgPolygonDataSrc : public SgPointDataSrc
{
public:
    // Copies count values of each list point by point.
    SgPolygonDataSrc(const std::string &name, const std::vector<double> &xValues, const std::string &unitX,
                     const std::vector<double> &yValues, const std::string &unitY);
    ~SgPolygonDataSrc() override;

    std::string name() const override;
    const char *className() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool currentDomainLimits(int *first, int *last) const override;
    bool values(int i, double *x, double *y) const override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;

    virtual void updateLimits() const;
    // Editing answers false when it refuses, true after dataChanged.
    virtual bool movePoint(int i, double dx, double dy);
    // Refused when only 2 points are left or i is out of range.
    virtual bool removePoint(int i);
    virtual bool translate(double dx, double dy);
    // Inserts before i (i may equal the count).
    virtual bool insertPoint(int i, double x, double y);
    virtual bool addPoint(double x, double y);
    // Replaces every vertex (the shorter list decides the count), then dataChanged: the polygons
    // drawing it follow a reprojection without being rebuilt.
    void setValues(const std::vector<double> &xValues, const std::vector<double> &yValues);
    // The same with the vertices in rings: ringStarts holds the first vertex of each ring after
    // the first (an interior ring is a hole: the rings fill even-odd, each outlined on its own).
    void setValues(const std::vector<double> &xValues, const std::vector<double> &yValues,
                   const std::vector<int> &ringStarts);
    // The first vertex of each ring after the first; empty for a single ring.
    const std::vector<int> &ringStarts() const { return m_ringStarts; }
    // The ring that holds vertex i (0 for the first).
    int ringOf(int i) const;
    virtual bool isOpen() const;
    virtual void setOpen(bool on);
    virtual bool secondFlag() const;
    virtual void setSecondFlag(bool on);
    virtual bool hasData() const;
    virtual bool limitsDirty() const;
    virtual void setLimitsDirty(bool on);

    int count() const { return int(m_x.size()); }

private:
    std::string m_name, m_unitX, m_unitY;
    std::vector<double> m_x, m_y;
    std::vector<int> m_ringStarts; // increasing, each within (0, count)
    bool m_open = false;
    bool m_secondFlag = false;
    bool m_enabled = true;
    mutable bool m_limitsDirty = true;
    mutable double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
};

#endif
