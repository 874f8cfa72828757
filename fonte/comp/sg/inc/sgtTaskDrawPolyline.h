#ifndef SGTTASKDRAWPOLYLINE_H
#define SGTTASKDRAWPOLYLINE_H

#include "sgExport.h"
#include "sgtTaskDrawSnap.h"

class SgMarkStyle;
class SgStyle;

// A polyline or polygon digitised by left clicks and completed by a right click (or, closed, by
// a click on its first vertex), with a rubber segment to the cursor.
class SG_EXPORT SgtTaskDrawPolyline : public SgtTaskDrawSnap
{
public:
    SgtTaskDrawPolyline(SgGraphic *graphic, SgPainter *painter);
    ~SgtTaskDrawPolyline() override;
    SgtTaskDrawPolyline(const SgtTaskDrawPolyline &) = delete;
    SgtTaskDrawPolyline &operator=(const SgtTaskDrawPolyline &) = delete;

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
    // Starts over with (x, y) as the only vertex.
    void addVertex(double x, double y) override;

    void setOpen(bool on) { m_open = on; }
    void setMarksOnly(bool on) { m_marksOnly = on; }
    void setAllowNegative(bool on) { m_allowNegative = on; }
    bool drawing() const { return m_drawing; }

private:
    void drawWhole();
    // What is on the screen: the whole shape and the rubber segment to the cursor.
    void drawPicture();
    void finish();
    // Drops the vertices without drawing.
    void forget();
    void drawMarkAt(double x, double y);
    void clampNegative(double *x, double *y) const;

    SgStyle *m_lineStyle;
    SgMarkStyle *m_markStyle;
    bool m_drawing = false;
    bool m_done = false;
    bool m_open = true;
    bool m_marksOnly = false;
    bool m_moved = false;
    double m_prevX = 0, m_prevY = 0, m_curX = 0, m_curY = 0;
    bool m_allowNegative = false;
};

#endif
