#ifndef SGTTASKDRAWLINE_H
#define SGTTASKDRAWLINE_H

#include "sgExport.h"
#include "sgtTaskDraw.h"

#include <vector>

class SgAxe;
class SgGraphic;
class SgPainter;
class SgStyle;

// A horizontal or vertical line across an area that follows the cursor until clicked; drawn
// across every interactive plot area sharing the measured axis.
class SG_EXPORT SgtTaskDrawLine : public SgtTaskDraw
{
public:
    enum Orientation { HORIZONTAL = 0, VERTICAL = 1 };

    SgtTaskDrawLine(SgGraphic *graphic, SgPainter *painter);
    ~SgtTaskDrawLine() override;
    SgtTaskDrawLine(const SgtTaskDrawLine &) = delete;
    SgtTaskDrawLine &operator=(const SgtTaskDrawLine &) = delete;

    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                          bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void redraw() override;
    bool isComplete() override;
    void areaRemoved(SgArea *area) override;

    virtual void setOrientation(int orientation);
    virtual void drawLine();

    // When fixed: the device x (vertical line) or y (horizontal line); else out is untouched.
    void devicePosition(int *out) const;
    bool isLinked(SgArea *area) const;
    void collectLinkedAreas(SgArea *area);
    // The root of the axis the line measures, or null for an area that is not a plot area.
    SgAxe *linkAxis(SgArea *area) const;

    SgArea *area() const { return m_area; }
    bool fixed() const { return m_fixed; }
    double value() const { return m_value; }
    bool drawn() const { return m_drawn; }
    bool linkAreas() const { return m_linkAreas; }
    void setLinkAreas(bool on) { m_linkAreas = on; }
    const std::vector<SgArea *> &linkedAreas() const { return m_linkedAreas; }

private:
    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    SgStyle *m_style;
    int m_orientation = HORIZONTAL;
    SgArea *m_area = nullptr; // host: the display framework drops a removed area's tasks
    bool m_fixed = false;
    double m_value = 0;
    bool m_drawn = false;
    bool m_inside = false;
    bool m_linkAreas = true;
    std::vector<SgArea *> m_linkedAreas; // host: dropped by areaRemoved (EV_AREA_REMOVED)
};

#endif
