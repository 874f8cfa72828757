#ifndef PDMVTASKTOP_H
#define PDMVTASKTOP_H

#include "pdmvExport.h"
#include "sgtTask.h"

#include <QObject>

#include <memory>

class SgArea;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgtTaskDrawLine;

// Picking a depth on a well's tracks for a new layer top (mode 21), marker top (23) or, in the
// lithology kind, lithology top (22): a line follows the cursor across the area under it; a
// left press signals the depth and the well's area, with the depth span of the grab tolerance,
// and its release where it ended and whether the cursor was dragged. It only signals: the viewer
// edits.
class PDMV_EXPORT PdmvTaskTop : public QObject, public SgtTask
{
    Q_OBJECT

public:
    PdmvTaskTop(SgGraphic *graphic, SgPainter *painter);
    ~PdmvTaskTop() override;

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
    bool isFinished() override;
    bool canStayUnder(int mode) override;

    int currentMode() const { return m_mode; }

    // A press within this many pixels of a top's line grabs it; a move of at least the drag
    // distance makes the release a drag rather than a click.
    static constexpr int kTopGrabPixels = 5;
    static constexpr int kTopDragPixels = 3;

signals:
    void beginMarkerEdition();
    void beginLayerEdition();
    void beginLitoEdition();
    void endTopEdition();
    void topClicked(double depth, SgPlotArea *area);
    // The press also gives the depth span of kTopGrabPixels around the cursor, so that a viewer
    // can tell a press on a top's line from a press beside it.
    void topPressed(double depth, double tolerance, SgPlotArea *area);
    // The release of a press that hit a well area: where it ended (the pressed area's depth at
    // the cursor's row) and whether the cursor moved by kTopDragPixels or more meanwhile.
    void topReleased(double depth, bool dragged, SgPlotArea *area);

public slots:
    void endInteraction();

protected:
    // The first area named "wellTracks..." with a value at the point: its depth; null when none.
    SgArea *wellAreaAt(int x, int y, double *depth) const;
    virtual void picked(int x, int y);
    SgGraphic *graphic() const { return m_graphic; }
    // The index value of the plot area at device row y (x inside it); false outside.
    bool depthInArea(SgPlotArea *area, int x, int y, double *depth) const;

private:
    int m_mode = 0;
    SgGraphic *m_graphic;
    SgPainter *m_painter;
    std::unique_ptr<SgtTaskDrawLine> m_line;
    SgtTaskDrawLine *m_drawing = nullptr;
    // The press being held: its area (observed through the graphic's list), point and whether
    // the cursor has left the drag distance.
    SgPlotArea *m_pressArea = nullptr;
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_dragged = false;
};

#endif
