#ifndef PDMVTASKALIGNDATUM_H
#define PDMVTASKALIGNDATUM_H

#include "pdmvExport.h"
#include "sgtTask.h"

#include <QList>
#include <QObject>
#include <QPair>

class PdmvGraphic;
class SgAxe;
Q_MOC_INCLUDE("sgAxe.h")
class SgPainter;
class SgPlotArea;
class SgStyle;

// The datum alignment of mode 32: one pick per well track, each shown as a 2-pixel line across
// its track drawn exclusive-or into the painter's image (a second drawing removes it), with a
// moving line at the cursor. A right-click pick ends it with one axis and one value per picked
// axis, in axis units; Escape forgets the picks and keeps the mode.
class PDMV_EXPORT PdmvTaskAlignDatum : public QObject, public SgtTask
{
    Q_OBJECT

public:
    PdmvTaskAlignDatum(PdmvGraphic *host, SgPainter *painter);
    ~PdmvTaskAlignDatum() override;

    bool handlesMode(int mode) override;
    void start(int mode) override;
    void stop() override;
    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override { return m_finished; }
    // Zooming and scrolling may run over the picking.
    bool canStayUnder(int mode) override { return isZoomMode(mode); }
    void observedEvent(SgObserver *subject, int kind, void *data) override;

    bool linesDrawn() const { return m_drawn; }
    int pickCount() const { return m_picks.size(); }
    const SgStyle *lineStyle() const { return m_lineStyle; }

signals:
    void adjustDatum(const QList<SgAxe *> &axes, const QList<double> &list);

private:
    bool pickTest(int x, int y);
    void drawLines();
    void drawLine(SgPlotArea *area, double value);
    void removeLines();
    void clearPicks();
    void finish();
    // Picks and the current area that are no longer areas of the graphic are dropped.
    void dropLostAreas();

    bool m_drawn = false;
    bool m_finished = false;
    SgStyle *m_lineStyle;
    // In click order; a new pick in an area replaces its value in place.
    QList<QPair<SgPlotArea *, double>> m_picks;
    SgPlotArea *m_currentArea = nullptr;
    double m_currentValue = 0;
    PdmvGraphic *m_host;
    SgPainter *m_painter;
};

#endif
