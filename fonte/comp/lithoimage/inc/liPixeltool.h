#ifndef LIPIXELTOOL_H
#define LIPIXELTOOL_H

#include "lithoimageExport.h"

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QWidget>

class LiScreenGrabber;

// The magnifier: an enlarged live view of the desktop around the cursor, with a grid, a freeze
// with pixel read-out and a measuring rectangle, copy and save. Capturing runs only while it is
// shown; a Control press grabs the keyboard until Control is released, the focus leaves or the
// magnifier is hidden.
class LITHOIMAGE_EXPORT LiPixeltool : public QWidget
{
    Q_OBJECT

public:
    explicit LiPixeltool(QWidget *parent = nullptr);
    ~LiPixeltool() override;

    // Not owned; null puts the program's grabber back.
    void setGrabber(LiScreenGrabber *grabber);

    int zoom() const { return m_zoom; }
    int gridSize() const { return m_gridSize; }
    int gridMode() const { return m_gridMode; }
    bool isFrozen() const { return m_frozen; }
    bool isCapturing() const { return m_captureTimer != 0; }
    bool zoomLabelShown() const { return m_zoomLabelShown; }
    bool gridSizeLabelShown() const { return m_gridSizeLabelShown; }
    QRgb currentPixel() const { return m_currentPixel; }
    const QPixmap &capturedPixmap() const { return m_captured; }

public slots:
    void setZoom(int zoom);
    void setGridSize(int gridSize);
    void toggleGrid();
    void toggleFreeze();
    void setZoomVisible(bool visible);
    void copyToClipboard();
    void saveToFile();
    void increaseGridSize();
    void decreaseGridSize();
    void increaseZoom();
    void decreaseZoom();

signals:
    // The desktop gave no pixels (the platform does not allow capture).
    void grabFailed();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void grabScreen();
    void drawTextBox(QPainter &painter, const QString &text, Qt::Alignment alignment);
    void releaseKeyboardGrab();
    void restartTimer(int &timer, int ms);

    LiScreenGrabber *m_grabber;
    bool m_frozen = false;
    bool m_zoomLabelShown = false;
    bool m_gridSizeLabelShown = false;
    bool m_dragging = false;
    bool m_liveCapture = true;
    bool m_keyboardGrabbed = false;
    int m_gridMode = 0;
    int m_zoom = 2;
    int m_gridSize = 1;
    int m_captureTimer = 0;
    int m_zoomLabelTimer = 0;
    int m_gridSizeLabelTimer = 0;
    QRgb m_currentPixel = 0;
    QPoint m_lastCursor;
    QPoint m_dragStart;
    QPoint m_dragEnd;
    QPixmap m_captured;
};

#endif
