#ifndef PDMVSCROLLCANVAS_H
#define PDMVSCROLLCANVAS_H

#include "pdmvExport.h"

#include <QAbstractScrollArea>

class PdmvCanvas;
class QScrollBar;
class SgGraphic;

// A canvas in a scroll area, for displays larger than the view: the graphic has a virtual size
// and the scroll bars move its origin over it. Positions are kept as fractions of the scroll
// range, so a resize keeps the relative place; an empty range keeps 0.
class PDMV_EXPORT PdmvScrollCanvas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PdmvScrollCanvas(QWidget *parent = nullptr);
    ~PdmvScrollCanvas() override;

    PdmvCanvas *canvas() const { return m_canvas; }
    void setGraphic(SgGraphic *graphic, bool owned = true);

    // 0 means no virtual size (the graphic fits the view). The setters return the device size
    // the graphic came out with.
    int virtualWidth() const { return m_virtualWidth; }
    int virtualHeight() const { return m_virtualHeight; }
    int setVirtualWidth(int width);
    int setVirtualHeight(int height);
    void restoreVerticalPosition();
    void restoreHorizontalPosition();
    double verticalPosition() const { return m_verticalPosition; }
    double horizontalPosition() const { return m_horizontalPosition; }
    // The fraction a later restore goes to (the zoom history's exact places).
    void setVerticalPosition(double position) { m_verticalPosition = position; }
    void setHorizontalPosition(double position) { m_horizontalPosition = position; }
    // What a resize does, without the event (the host's relayout).
    void updateAfterResize();

signals:
    void virtualCanvasExtended(bool width, bool height);

public slots:
    void verticalOffsetChanged(int value);
    void horizontalOffsetChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setScrollBar(QScrollBar *bar, int page, int total, int value);
    void updateScrollBars();
    void deviceRect(int *w, int *h, int *x1, int *y1) const;
    void canvasDeviceSize(int *w, int *h) const;
    // The page of the bars: the whole room of the view when the graphic fits it without bars.
    void pageWithoutBars(int W, int H, int *w, int *h) const;
    void storePosition(QScrollBar *bar, int value, double *position);
    void restorePosition(QScrollBar *bar, double position);

    PdmvCanvas *m_canvas;
    double m_verticalPosition = 0;
    double m_horizontalPosition = 0;
    bool m_updating = false;
    // A restore moves the bar to the kept fraction without making its rounded value the new one:
    // restores at passing ranges (a page laid out before its window) drifted by a pixel each.
    bool m_restoring = false;
    int m_virtualWidth = 0;
    int m_virtualHeight = 0;
};

#endif
