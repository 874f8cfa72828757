#ifndef SGTSELECTORTASK_H
#define SGTSELECTORTASK_H

#include "sgExport.h"
#include "sgtTask.h"

#include <map>
#include <tuple>
#include <vector>

class SgAxe;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgSeries;
class SgSeriesSelector;
class SgtTipTask;

// Selects points or whole series of plot areas by clicking, drags them and hands deletion and
// copying to its hooks, which do nothing here: derived tasks edit the data. One selector per
// (area, axis, series) is made on first use and reused afterwards, so that selecting again and
// again never grows the area's object list.
class SG_EXPORT SgtSelectorTask : public SgtTask
{
public:
    struct Key
    {
        SgPlotArea *area;
        SgAxe *axis;
        SgSeries *series;
        bool operator<(const Key &o) const
        {
            return std::tie(area, axis, series) < std::tie(o.area, o.axis, o.series);
        }
    };

    SgtSelectorTask(SgGraphic *graphic, SgPainter *painter);
    ~SgtSelectorTask() override;
    SgtSelectorTask(const SgtSelectorTask &) = delete;
    SgtSelectorTask &operator=(const SgtSelectorTask &) = delete;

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

    virtual void select(SgPlotArea *area, SgAxe *axis, SgSeries *series, int index, bool onItem);
    virtual void clearSelection();
    virtual SgSeriesSelector *createSelector(SgSeries *series, SgPlotArea *area, SgAxe *axis);
    // The hooks. x and y of pointSelected and nothingSelected count rows from the top.
    virtual void pointSelected(SgPlotArea *area, SgAxe *axis, SgSeries *series, int x, int y,
                               int button, int index, bool onItem);
    virtual void nothingSelected(SgPlotArea *area, SgAxe *axis, int x, int y, int button);
    virtual void pointRemoved(SgPlotArea *area, SgAxe *axis, SgSeries *series, int index);
    virtual void copySeries(SgPlotArea *area, SgAxe *axis, SgSeries *series);
    virtual void moveSeries(SgPlotArea *area, SgAxe *axis, SgSeries *series, double dx, double dy);
    virtual void deleteSeries(SgPlotArea *area, SgAxe *axis, SgSeries *series);
    virtual void movePoint(SgPlotArea *area, SgAxe *axis, SgSeries *series, int index, double dx,
                           double dy);
    virtual void lineSeriesDoubleClicked(SgPlotArea *area, SgAxe *axis, SgSeries *series, int index,
                                         double x, double y);
    virtual void selectorCleared(SgPlotArea *area, SgAxe *axis, SgSeriesSelector *selector);
    virtual void otherSeriesDoubleClicked(SgPlotArea *area, SgAxe *axis, SgSeries *series);
    virtual void selectionCleared();
    // Draws the selector through its area's x axis and the given axis (exclusive-or: a second
    // draw erases it).
    virtual void drawSelector(SgPlotArea *area, SgAxe *axis, SgSeriesSelector *selector);

    void setTipEnabled(bool on);
    void setTipShowImageNames(bool on);
    void setAdditive(bool on) { m_additive = on; }
    void deleteSelection();
    void copySelection();

    void setPointMode(bool on) { m_pointMode = on; }
    void setSeriesMode(bool on) { m_seriesMode = on; }
    bool dragging() const { return m_dragging; }
    SgtTipTask *tip() const { return m_tip; }
    // Null when no selector was made for the key (or it was dropped).
    SgSeriesSelector *selectorFor(SgPlotArea *area, SgAxe *axis, SgSeries *series) const;
    int selectorCount() const { return int(m_selectors.size()); }

private:
    std::vector<Key> visibleKeys() const;
    // The keys of the shown selectors of whole series (or of single points) whose series lives.
    std::vector<Key> shownKeys(bool wholeSeries) const;
    // Erases the shown selector of the key, hides and empties it; null when none is shown.
    SgSeriesSelector *hideSelector(const Key &key);
    // Forgets the entries the predicate selects without drawing; with removeFromArea their
    // selectors leave their (living) areas and are deleted.
    template<class Pred> void dropEntries(Pred pred, bool removeFromArea);
    void releaseAxes();
    SgPlotArea *plotAreaAt(int x, int y) const;

    SgGraphic *m_graphic; // host: the task lives within its graphic
    SgPainter *m_painter; // value: the graphic's painter
    bool m_pointMode = true;
    bool m_seriesMode = false;
    bool m_tipEnabled = false;
    bool m_additive = false;
    bool m_dragging = false;
    SgtTipTask *m_tip;
    std::map<Key, SgSeriesSelector *> m_selectors;
    std::vector<SgAxe *> m_axes;
    int m_lastX = -1, m_lastY = -1;
    // Counts the clearings, so that a walk over the selection sees a hook clearing it.
    unsigned m_clearings = 0;
};

#endif
