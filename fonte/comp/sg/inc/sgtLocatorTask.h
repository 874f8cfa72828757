#ifndef SGTLOCATORTASK_H
#define SGTLOCATORTASK_H

#include "sgExport.h"
#include "sgtAreaWatch.h"
#include "sgtTask.h"

#include <map>
#include <string>
#include <vector>

class SgArea;
class SgAxe;
class SgAxeArea;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgStyle;
class SgTip;
class SgTransformation;

// A crosshair through the cursor across the plot area under it, drawn in exclusive-or mode,
// with a tip per axis that slides along the axis and shows the value at the cursor.
class SG_EXPORT SgtLocatorTask : public SgtTask
{
public:
    SgtLocatorTask(SgGraphic *graphic, SgPainter *painter);
    ~SgtLocatorTask() override;
    SgtLocatorTask(const SgtLocatorTask &) = delete;
    SgtLocatorTask &operator=(const SgtLocatorTask &) = delete;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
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
    // After a repaint the crosshair and the tips are drawn again where the cursor was.
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;
    bool canStayUnder(int mode) override;

    // Takes effect when the tips are next made (when the cursor enters a plot area).
    virtual void setTipPlacement(bool tipsInPlotArea, bool firstYAxisOnly);
    virtual void placeAxisTip(SgTip *tip, SgAxe *axe, double position);
    virtual void placePlotTip(SgTip *tip, SgAxe *axe, SgTransformation *t);
    virtual void createTips(SgPlotArea *area);
    virtual SgStyle *style();
    // With an area its transformation is pushed; otherwise the current one is used.
    virtual void drawCross(SgArea *area);
    virtual void updateTips(int x, int y);
    // Null when no axis area draws the axis.
    virtual SgTip *tipInAxisArea(SgAxe *axe);

    // An empty format formats each axis for its own step.
    void setValueFormat(const std::string &format, double low, double high, double step);
    void setMetrics(double width, double height, int unit);
    SgTip *makeTip(SgAxe *axe);
    SgTip *tipInAxisAreaAt(SgAxeArea *axisArea, SgAxe *axe, int index);
    SgTip *tipInPlotArea(SgPlotArea *area, SgAxe *axe);
    void eraseTips();
    void deleteTips();
    // Puts tip (owned from now on) in a slot, deleting the slot's old tip.
    void replaceTip(size_t slot, SgTip *tip);
    // The transformation a tip is drawn in; null for a tip of no slot.
    SgTransformation *tipTransformation(SgTip *tip) const;

    bool shown() const { return m_shown; }
    SgPlotArea *area() const { return m_area; }
    // One slot for the x axis, then one per y axis; empty slots are null.
    const std::vector<SgTip *> &tips() const { return m_tips; }
    double cx() const { return m_cx; }
    double cy() const { return m_cy; }

private:
    // The axis a tip slot shows and whether its tip slides in y (a vertical axis).
    SgAxe *slotAxis(size_t slot) const;
    void worldWindowForAxe(SgAxe *axe, SgTransformation *t) const;
    // Drops every pointer into the graphic without drawing.
    void forget();
    void freeTip(SgTip *tip);
    void showAt(int x, int y);

    SgStyle *m_style;
    SgPlotArea *m_area = nullptr; // host: the display framework drops a removed area's tasks
    double m_cx = 0, m_cy = 0;
    bool m_shown = false;
    bool m_tipsInPlotArea = false;
    bool m_firstYAxisOnly = false;
    std::string m_valueFormat;
    double m_formatLow = 0, m_formatHigh = 0, m_formatStep = 0;
    double m_tipWidth = 11.0, m_tipHeight = 5.5;
    int m_tipSizeUnit = 1;
    bool m_tipFixedSize = true;
    std::vector<SgTip *> m_tips; // owned: deleteTips
    std::map<SgTip *, SgTransformation *> m_tipTransformations; // owned: deleteTips
    std::map<SgTip *, SgAxe *> m_tipAxes; // host: dropped with the tips when an area goes (EV_AREA_REMOVED)
    // The axis areas the tips sit in.
    std::vector<SgArea *> m_tipAreas; // host: dropped when the graphic removes an area (EV_AREA_REMOVED)
    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    int m_lastX = 0, m_lastY = 0;
    SgtAreaWatch m_areaWatch;
};

#endif
