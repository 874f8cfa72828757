#ifndef SGTTIPTASK_H
#define SGTTIPTASK_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgtAreaWatch.h"
#include "sgtTask.h"
#include "platformOwnedPtr.h"

#include <memory>
#include <string>
#include <vector>

class SgAxe;
class SgGraphic;
class SgObject;
class SgPainter;
class SgPlotArea;
class SgPointDataSrc;
class SgSeries;
class SgTip;
class SgTransformation;

// Shows one tip next to the cursor with the values of the data point under it, or the name of
// the series or image under it. It draws straight on the painter and puts back what the tip
// covered when it moves on.
class SG_EXPORT SgtTipTask : public SgtTask
{
public:
    SgtTipTask(SgGraphic *graphic, SgPainter *painter);
    ~SgtTipTask() override;
    SgtTipTask(const SgtTipTask &) = delete;
    SgtTipTask &operator=(const SgtTipTask &) = delete;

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
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;
    bool canStayUnder(int mode) override;

    // The x value, " x ", the y value, each formatted for its axis; the source's name for -1.
    virtual std::string pointText(SgPointDataSrc *source, int index, double x, double y);
    virtual std::string seriesText();
    virtual std::string imageText(int x, int y);
    virtual void createTip();

    void showTip(int x, int y);

    bool shown() const { return m_shown; }
    SgTip *tip() const { return m_tip.get(); }
    SgPlotArea *area() const { return m_area; }
    SgSeries *series() const { return m_series; }
    // The value axis of the series under the tip.
    SgAxe *axis() const { return m_axis; }
    SgObject *image() const { return m_image; }
    int index() const { return m_index; }
    bool showSeriesNames() const { return m_showSeriesNames; }
    void setShowSeriesNames(bool on) { m_showSeriesNames = on; }
    bool showImageNames() const { return m_showImageNames; }
    void setShowImageNames(bool on) { m_showImageNames = on; }

private:
    // Erases the tip when it is on the screen and forgets what it showed.
    void hide();
    // Forgets the area and what was picked in it, without drawing.
    void forgetArea();
    void clearPick();

    SgPlotArea *m_area = nullptr; // host: the display framework drops a removed area's tasks
    SgObserved<SgSeries> m_series;
    SgObserved<SgAxe> m_axis;
    int m_index = -1;
    SgObserved<SgObject> m_image;
    std::vector<int> m_imageValues;
    OwnedPtr<SgTip> m_tip;
    OwnedPtr<SgTransformation> m_tipTransformation;
    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    bool m_shown = false;
    bool m_showSeriesNames = true;
    bool m_showImageNames = true;
    SgtAreaWatch m_areaWatch;
};

#endif
