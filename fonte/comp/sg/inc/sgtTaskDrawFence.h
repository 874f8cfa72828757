#ifndef SGTTASKDRAWFENCE_H
#define SGTTASKDRAWFENCE_H

#include "sgExport.h"
#include "sgtTaskDraw.h"

class SgGraphic;
class SgPainter;
class SgStyle;

// A line, rectangle or circle dragged between two points inside one area.
class SG_EXPORT SgtTaskDrawFence : public SgtTaskDraw
{
public:
    enum Shape { LINE = 0, RECTANGLE = 1, CIRCLE = 2 };
    enum State { EMPTY = 0, DRAGGING = 1, COMPLETE = 2 };

    // With useAreaTransformation the points are normalised to the area (0 to 1).
    SgtTaskDrawFence(SgGraphic *graphic, SgPainter *painter, bool useAreaTransformation);
    ~SgtTaskDrawFence() override;
    SgtTaskDrawFence(const SgtTaskDrawFence &) = delete;
    SgtTaskDrawFence &operator=(const SgtTaskDrawFence &) = delete;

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

    virtual void setShape(int shape);
    virtual int shape() const;
    virtual void drawShape();

    // Only when complete; the outputs are untouched otherwise.
    void worldCorners(double *x1, double *y1, double *x2, double *y2) const;
    void deviceCorners(int *x1, int *y1, int *x2, int *y2) const;
    SgArea *area() const { return m_area; }
    int state() const { return m_state; }
    bool drawn() const { return m_drawn; }

private:
    void convert(int x, int y, double *wx, double *wy) const;
    void straighten(bool shift);

    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    SgStyle *m_style;
    int m_shape = LINE;
    SgArea *m_area = nullptr; // host: the display framework drops a removed area's tasks
    int m_state = EMPTY;
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    bool m_drawn = false;
    bool m_useAreaTransformation;
};

#endif
