#ifndef SGTRANSFORMATION_H
#define SGTRANSFORMATION_H

#include "sgChangeControl.h"
#include "sgClipRecord.h"

class SgArea;
class SgPainter;
class SgGuideline;

// World-to-device mapping of an area: a device rectangle (pixels, y upwards), a world window,
// a logarithmic flag per axis and a clip record. Linear, log10 and mirrored (first bound greater
// than the second) axes; clipping to nothing, to the world window or to the device rectangle.
class SG_EXPORT SgTransformation final : public SgChangeControl
{
public:
    SgTransformation();
    // A copy takes a new id and a clip record of its own.
    SgTransformation(const SgTransformation &other);
    SgTransformation &operator=(const SgTransformation &other);
    ~SgTransformation() override;

    void setDeviceRect(int x1, int x2, int y1, int y2);
    // The area told when the device rectangle changes (its own transformation's); a copy has none.
    void setWatcher(SgArea *area) { m_watcher = area; }
    void copyDeviceRect(const SgTransformation &other);
    void deviceRect(int *x1, int *x2, int *y1, int *y2) const;
    int deviceWidth() const { return m_x2 - m_x1 + 1; }
    int deviceHeight() const { return m_y2 - m_y1 + 1; }

    void setWorldWindow(double x1, double x2, double y1, double y2, bool logX = false,
                        bool logY = false);
    void worldWindow(double *x1, double *x2, double *y1, double *y2) const;
    double worldWidth() const;
    double worldHeight() const;
    bool logX() const { return m_logX; }
    bool logY() const { return m_logY; }

    void setClip(bool on);
    bool clip() const { return m_clip; }
    SgClipRecord *clipRecord() const { return m_clipRecord; }
    int id() const { return m_id; }

    // In line: a hit test asks it at every mouse event.
    bool containsDevice(int x, int y) const { return x >= m_x1 && x <= m_x2 && y >= m_y1 && y <= m_y2; }
    bool containsWorld(double x, double y) const;

    // The guideline whose row bounds the visible window from above, with that row (upward device
    // y) as laid out when the area hands it over; null for none.
    void setLimitGuideline(SgGuideline *guideline, int pixelRow);
    SgGuideline *limitGuideline() const { return m_limitGuideline; }
    int limitGuidelineRow() const { return m_limitRow; }

    // The part of the world window that lies on the painter's device; false when none does.
    bool visibleWorldWindow(SgPainter *painter, double *x1, double *x2, double *y1,
                            double *y2);

    // The painter's mapping worked out from this rectangle and window, kept until either changes
    // (every setter goes through setModified), so that a hit test's pushes and pops between
    // events do not work it out again.
    struct Mapping
    {
        double scaleX = 1, offsetX = 0, scaleY = 1, offsetY = 0;
        bool degenerate = false;
    };
    bool cachedMapping(Mapping *mapping) const
    {
        if (m_mappingValid)
            *mapping = m_mapping;
        return m_mappingValid;
    }
    void setCachedMapping(const Mapping &mapping) const
    {
        m_mapping = mapping;
        m_mappingValid = true;
    }
    void setModified() override;
    // The base's reads, in line where the type is known (the painter's set of a transformation,
    // twice per hit test).
    bool modified() const final { return m_modified; }
    void resetModified() final { m_modified = false; }
    // Counts this transformation's changes (every setter goes through setModified): a copy set up
    // from it is still right while the count stays.
    unsigned long long revision() const { return m_revision; }

private:
    int m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
    bool m_logX = false, m_logY = false;
    double m_wx1 = 0, m_wx2 = 1, m_wy1 = 0, m_wy2 = 1;
    bool m_clip = true;
    SgClipRecord *m_clipRecord;
    int m_id;
    SgGuideline *m_limitGuideline = nullptr; // host: the display framework's limit line
    int m_limitRow = 0;
    mutable Mapping m_mapping;
    mutable bool m_mappingValid = false;
    unsigned long long m_revision = 0;
    SgArea *m_watcher = nullptr; // owner: the area whose transformation this is
};

#endif
