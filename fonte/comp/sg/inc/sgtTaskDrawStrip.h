#ifndef SGTTASKDRAWSTRIP_H
#define SGTTASKDRAWSTRIP_H

#include "sgExport.h"
#include "sgtTaskDraw.h"
#include "sgtTaskDrawLine.h"

// Two lines fixed one after the other that bound a band: by two clicks, or by the press and
// the release of one drag.
class SG_EXPORT SgtTaskDrawStrip : public SgtTaskDraw
{
public:
    SgtTaskDrawStrip(SgGraphic *graphic, SgPainter *painter);
    ~SgtTaskDrawStrip() override;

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
    // When both lines are fixed: their device positions in the order they were fixed.
    void deviceRange(int *first, int *second) const;
    const SgtTaskDrawLine &first() const { return m_first; }
    const SgtTaskDrawLine &second() const { return m_second; }
    int count() const { return m_count; }

private:
    SgtTaskDrawLine m_first;
    SgtTaskDrawLine m_second;
    // Pixels along the band's axis a release must be from its press to end a drag.
    static constexpr int kDragDistance = 4;
    int m_count = 0;
    int m_orientation = SgtTaskDrawLine::HORIZONTAL;
    int m_pressX = 0;
    int m_pressY = 0;
};

#endif
