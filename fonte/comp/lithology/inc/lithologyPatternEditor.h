#ifndef LITHOLOGYPATTERNEDITOR_H
#define LITHOLOGYPATTERNEDITOR_H

#include "lithologyExport.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

// A zoomed pixel editor of one pattern image: paint, line, flood fill, swapped paint and colour
// pick with a foreground (left button) and a background colour (any other button).
class LITHOLOGY_EXPORT LithologyPatternEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fgColor READ fgColor WRITE setFgColor)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(int zoomFactor READ zoomFactor WRITE setZoomFactor)
    Q_PROPERTY(QImage image READ image WRITE setImage)

public:
    // The widget size an image is fitted to when it is set.
    static constexpr int kDisplayTarget = 320;

    LithologyPatternEditor(QWidget *parent = nullptr, const QColor &fg = Qt::black, const QColor &bg = Qt::white,
                           int zoom = 16, int width = 16, int height = 16);

    QColor fgColor() const { return m_fg; }
    QColor bgColor() const { return m_bg; }
    int zoomFactor() const { return m_zoom; }
    QImage image() const { return m_image; }
    int drawMode() const { return m_mode; }
    void setFgColor(const QColor &color);
    void setBgColor(const QColor &color);
    void setZoomFactor(int zoom);
    // Converts to ARGB32 and fits the zoom: down while above the target, then up while below half.
    void setImage(const QImage &image);
    void clearImage();
    QSize sizeHint() const override;

signals:
    void mousePainting();
    void fgColorChanged(const QColor &color);
    void bgColorChanged(const QColor &color);

public slots:
    void setDrawMode(int tool);
    void widthChanged(int width);
    void heightChanged(int height);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint pixelAt(const QPoint &position) const;
    QRect cellRect(const QPoint &pixel) const;
    bool setPixel(const QPoint &position, const QColor &color);
    bool setImagePixel(const QPoint &pixel, const QColor &color);
    QColor colorAt(const QPoint &position) const;
    void drawLine(const QPoint &from, const QPoint &to, const QColor &color);
    void floodFill(const QPoint &position, const QColor &color);
    void resizeImage(const QSize &size);

    QColor m_fg;
    QColor m_bg;
    QImage m_image;
    int m_zoom;
    QPoint m_last;
    int m_mode = 0;
};

#endif
