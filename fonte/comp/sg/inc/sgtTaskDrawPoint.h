#ifndef SGTTASKDRAWPOINT_H
#define SGTTASKDRAWPOINT_H

#include "sgExport.h"
#include "sgtTaskDraw.h"

class SgGraphic;
class SgPainter;
class SgStyle;

// The area under the cursor and the position in it, normalised; draws nothing.
class SG_EXPORT SgtTaskDrawPoint : public SgtTaskDraw
{
public:
    SgtTaskDrawPoint(SgGraphic *graphic, SgPainter *painter);
    ~SgtTaskDrawPoint() override;
    SgtTaskDrawPoint(const SgtTaskDrawPoint &) = delete;
    SgtTaskDrawPoint &operator=(const SgtTaskDrawPoint &) = delete;

    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                          bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void redraw() override;
    // It keeps no completion: it is complete once it knows an area.
    bool isComplete() override;
    void areaRemoved(SgArea *area) override;

    void position(double *x, double *y) const;
    SgArea *area() const { return m_area; }

private:
    void locate(SgArea *area, int x, int y);

    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    SgStyle *m_style;
    SgArea *m_area = nullptr; // host: the display framework drops a removed area's tasks
    double m_x = 0, m_y = 0;
    bool m_drawn = false;
};

#endif
