#ifndef SGCANVASWIDGET_H
#define SGCANVASWIDGET_H

#include "sgExport.h"

#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;
class SgGraphic;

// The widget that hosts a graphic: it copies the painter's image in its paint event, lays the
// graphic out again after a resize, and hands mouse, wheel and key events to the graphic (and
// so to its task manager) in physical pixels. The graphic is made on this widget and is not
// owned.
class SG_EXPORT SgCanvasWidget : public QWidget
{
public:
    explicit SgCanvasWidget(QWidget *parent = nullptr);
    ~SgCanvasWidget() override;

    void setGraphic(SgGraphic *graphic);
    SgGraphic *graphic() const { return m_graphic; }
    // Lays out and draws the graphic on the next paint.
    void relayout();

    // Qt's buttons as the toolkit's numbers: 0 left, 1 middle, 2 right; -1 for the others.
    static int buttonNumber(int qtButton);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A widget position in physical pixels, rows downwards (the graphic turns them upwards),
    // with the modifiers held.
    struct Input
    {
        int x, y;
        bool shift, ctrl, alt;
    };
    Input input(const QPointF &pos, Qt::KeyboardModifiers modifiers) const;
    void mouseButton(QMouseEvent *event, bool pressed);

    SgGraphic *m_graphic = nullptr; // host: the widget's owner frees the graphic after it
    bool m_layoutPending = true;
};

#endif
