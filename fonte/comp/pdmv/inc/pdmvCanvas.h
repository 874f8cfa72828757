#ifndef PDMVCANVAS_H
#define PDMVCANVAS_H

#include "pdmvExport.h"

#include <QList>
#include <QWidget>

class SgGraphic;
class SgLayerBuffer;

// Runs before every full drawing of a canvas.
class PDMV_EXPORT PdmvCanvasPreDraw
{
public:
    virtual ~PdmvCanvasPreDraw();
    virtual void preDraw(SgGraphic *graphic) = 0;
};

// The widget on which a display is drawn. It owns its graphic unless told it is only shown, paints it only in its paint event
// (from the painter's image, sized in device pixels), hands mouse, wheel and key events to it and
// reports dropped local files.
class PDMV_EXPORT PdmvCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PdmvCanvas(QWidget *parent = nullptr);
    ~PdmvCanvas() override;

    // Deletes the previous graphic when it owned it; owned false only shows the new one.
    void setGraphic(SgGraphic *graphic, bool owned = true);
    SgGraphic *graphic() const { return m_graphic; }
    bool ownsGraphic() const { return m_graphic && m_ownsGraphic; }
    void applyPaletteColors(QPalette::ColorGroup group, bool force);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QList<SgLayerBuffer *> *layerBuffers() const { return m_layerBuffers; }
    void setLayerBuffers(QList<SgLayerBuffer *> *buffers) { m_layerBuffers = buffers; }
    PdmvCanvasPreDraw *preDraw() const { return m_preDraw; }
    void setPreDraw(PdmvCanvasPreDraw *preDraw) { m_preDraw = preDraw; }
    void setFullRepaint(bool full) { m_fullRepaint = full; }
    bool fullRepaint() const { return m_fullRepaint; }
    void invalidateLayers();

signals:
    void receiveElement(QString path);
    void changeCoordStatusTip(double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void devicePosition(const QPointF &pos, int *x, int *y) const;
    bool mouseButton(QMouseEvent *event, bool pressed);
    void coordinateReadOut(int x, int y);

    SgGraphic *m_graphic = nullptr;
    bool m_ownsGraphic = true;
    bool m_laidOut = false;
    QList<SgLayerBuffer *> *m_layerBuffers = nullptr;
    PdmvCanvasPreDraw *m_preDraw = nullptr;
    bool m_fullRepaint = false;
    // The painter's image holds a drawing of the current layout.
    bool m_imageDrawn = false;
};

#endif
