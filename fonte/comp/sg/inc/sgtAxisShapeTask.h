#ifndef SGTAXISSHAPETASK_H
#define SGTAXISSHAPETASK_H

#include "sgExport.h"
#include "sgtTask.h"

#include <map>

class SgArea;
class SgAxe;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgTransformation;
class SgtTipTask;

// What the digitising tasks share: a transformation of their own from a plot area's device
// rectangle, its x axis and the y axis chosen for the area, so that their shapes hold axis
// values; an embedded tip task; the continuous flag. They keep running under zoom modes.
class SG_EXPORT SgtAxisShapeTask : public SgtTask
{
public:
    SgtAxisShapeTask(SgGraphic *graphic, SgPainter *painter);
    ~SgtAxisShapeTask() override;
    SgtAxisShapeTask(const SgtAxisShapeTask &) = delete;
    SgtAxisShapeTask &operator=(const SgtAxisShapeTask &) = delete;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
    bool canStayUnder(int mode) override;

    // The y axis of the area: its map entry, else its first y axis; null without one.
    SgAxe *yAxisFor(SgPlotArea *area) const;
    // Builds the task's transformation for the area and pushes it; false without a y axis.
    bool setupTransformation(SgPlotArea *area);
    // The plot area under the point when the shape may go on in it (the shape has no area yet
    // or this one); its transformation is then pushed.
    SgPlotArea *areaForPoint(int x, int y);

    void setYAxis(SgPlotArea *area, SgAxe *axis) { m_yAxisByArea[area] = axis; }
    void setContinuous(bool on) { m_continuous = on; }
    bool continuous() const { return m_continuous; }
    void setTipEnabled(bool on) { m_tipEnabled = on; }
    SgtTipTask *tip() const { return m_tip; }

protected:
    // The area the shape started in, null when none.
    virtual SgArea *shapeArea() const = 0;
    // The area left the graphic: the shape drops it without drawing.
    virtual void shapeAreaRemoved(SgArea *area) = 0;
    // With the shape's area transformation pushed: runs body, popped after.
    template<class Body> void inShapeArea(Body body)
    {
        if (pushShapeArea()) {
            body();
            popTransformation();
        }
    }
    // Pushes the transformation of the shape's area; false when there is none.
    bool pushShapeArea();
    void popTransformation();

    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    SgTransformation *m_transformation;
    std::map<SgPlotArea *, SgAxe *> m_yAxisByArea;
    bool m_tipEnabled = false;
    SgtTipTask *m_tip;
    bool m_continuous = false;
};

#endif
