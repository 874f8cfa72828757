#ifndef SGTZOOMTASK_H
#define SGTZOOMTASK_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgtTask.h"

#include <functional>

class SgArea;
class SgAxe;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgtDefaultZoomStack;
class SgtTaskDraw;
class SgtTaskDrawFence;
class SgtTaskDrawPoint;
class SgtTaskDrawStrip;
class SgtZoomState;

// The task of every zoom mode: rectangle and band zoom, zoom out, pan, edge scroll, the wheel,
// full extent and the steps through the zoom history. It acts on plot areas only.
class SG_EXPORT SgtZoomTask : public SgtTask
{
public:
    SgtZoomTask(SgGraphic *graphic, SgPainter *painter);
    ~SgtZoomTask() override;
    SgtZoomTask(const SgtZoomTask &) = delete;
    SgtZoomTask &operator=(const SgtZoomTask &) = delete;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    bool handlesMode(int mode) override;
    void start(int mode) override;
    void stop() override;
    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                          bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;
    bool canStayUnder(int mode) override;

    // With enable and no area: the only interactive area of the graphic, if there is one.
    virtual void setZoomArea(bool enable, SgArea *area);
    virtual SgArea *zoomArea();
    virtual void emitStackState();
    virtual void pushZoomState(SgtZoomState *state);
    virtual void discardLastZoomState();
    virtual void scaleAxis(SgAxe *axe, double factor);
    virtual void zoomToDeviceRect(SgPlotArea *area, int x1, int x2, int y1, int y2);
    virtual void panAxis(SgAxe *axe, double fraction);
    virtual void scaleAxisLimited(SgAxe *axe, double factor);
    virtual void zoomToRubberBand();
    virtual void zoomToHorizontalBand();
    virtual void zoomOut(SgPlotArea *area);
    virtual void zoomToVerticalBand();
    virtual void wheelZoomOut(SgPlotArea *area, bool x, bool y);
    virtual void wheelZoomIn(SgPlotArea *area, bool x, bool y);
    virtual void scrollArea(SgPlotArea *area, double fraction, bool vertical);
    virtual void panByRubberBand();
    virtual void edgeScroll(int x, int y, bool shift, bool ctrl, bool alt);
    virtual void zoomPrevious();
    virtual void zoomNext();
    virtual void fullExtent();
    virtual bool limitToExtent(SgAxe *axe, double *min, double *max, double width);
    virtual bool axisLimitsInState(SgtZoomState *state, SgAxe *axe, double *min, double *max);
    virtual void axisExtent(SgAxe *axe, double *min, double *max);
    // Whether a step back or forward is possible changed.
    virtual void stackStateChanged(bool onFirst, bool onLast);
    virtual void redraw();

    void updateStackState();
    void clearHistory();
    void invalidateStackState();

    int mode() const { return m_mode; }
    bool limitedToExtent() const { return m_limitedToExtent; }
    void setLimitedToExtent(bool on) { m_limitedToExtent = on; }
    SgtDefaultZoomStack *history() const { return m_history; }
    SgtTaskDraw *drawing() const { return m_drawing; }
    // The area itself when its class is exactly the plot area's, else null.
    static SgPlotArea *asPlotArea(SgArea *area);

private:
    // One recorded step: limits before, the change, limits after, then redraw and report.
    void recordStep(SgPlotArea *area, const std::function<void()> &change, bool reportFirst);
    void forEachYRoot(SgPlotArea *area, const std::function<void(SgAxe *)> &f) const;
    void navigated(bool moved);
    void bandStep(bool horizontal);
    // The wheel ×0.75 is never limited; zoom-out ×1.5 goes through the extent check.
    void scaleStep(SgPlotArea *area, bool x, bool y, double factor, bool limited, bool reportFirst);

    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    int m_mode = 0;
    bool m_limitedToExtent = false;
    SgtDefaultZoomStack *m_history;
    SgtTaskDrawFence *m_fence;
    SgtTaskDrawPoint *m_point;
    SgtTaskDrawStrip *m_strip;
    SgtTaskDraw *m_drawing = nullptr; // self: one of the task's own drawings
    SgObserved<SgArea> m_zoomArea;
    bool m_zoomAreaResolved = false;
    bool m_atFirst = false;
    bool m_atLast = false;
};

#endif
