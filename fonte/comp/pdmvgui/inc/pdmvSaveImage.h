#ifndef PDMVSAVEIMAGE_H
#define PDMVSAVEIMAGE_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QString>

class PdmvGraphic;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// Saves the picture of one display to an image file at a chosen size in millimetres and
// resolution: the display is drawn again off screen into an image of that size, and the screen
// display is put back afterwards, whether the save worked or not.
class PDMVGUI_EXPORT pdmvSaveImage : public QDialog
{
    Q_OBJECT

public:
    // Caps of the image drawn (each side, and the whole in pixels), checked before allocating.
    static constexpr int kMaxSidePixels = 32767;
    static constexpr qint64 kMaxPixels = qint64(1) << 28;

    pdmvSaveImage(PdmvGraphic *host, QWidget *parent);
    ~pdmvSaveImage() override;

    // The pixel size of a side in millimetres at a resolution (rounded).
    static double pixelsFor(double mm, int dpi);
    // False, with the reason, for a size the save refuses.
    static bool checkImageSize(double widthMm, double heightMm, int dpi, int *widthPx, int *heightPx,
                               QString *message);
    // The off-screen drawing and writing behind Ok; false with the reason. The screen display is
    // always put back.
    bool saveTo(const QString &path, double widthMm, double heightMm, int dpi, QString *message);

signals:
    void beginSaveImage();
    void endSaveImage();

private slots:
    void on_localBtn_clicked();
    void accept() override;
    void textChanged(const QString &text);

private:
    PdmvGraphic *m_host;
    QLineEdit *m_local;
    QToolButton *m_localBtn;
    QDoubleSpinBox *m_width;
    QDoubleSpinBox *m_height;
    QSpinBox *m_resolution;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

#endif
