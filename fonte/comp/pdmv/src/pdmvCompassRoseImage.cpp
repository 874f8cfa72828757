/*
 * Draws a compass rose in one corner of the device at a size given in pixels. The image key
 * selects a picture from a table, and loading it also records its pixel size. Each draw works out
 * the corner anew from the current device size and converts it to world coordinates, so the
 * picture follows resizing and zooming.
 */
#include "pdmvCompassRoseImage.h"

#include "callStack.h"
#include "sgPainter.h"

#include <QImageReader>
#include <QSize>
#include <QString>

PdmvCompassRoseImage::PdmvCompassRoseImage() : SgImage("CompassRose")
{
    CALL_STACK_SCOPE("PdmvCompassRoseImage::PdmvCompassRoseImage");
    fillImageTable();
    loadSelectedImage();
}

PdmvCompassRoseImage::~PdmvCompassRoseImage() = default;

void PdmvCompassRoseImage::fillImageTable()
{
    CALL_STACK_SCOPE("PdmvCompassRoseImage::fillImageTable");
    for (int key = 1; key <= 4; ++key)
        m_imageTable[key] = ":/Pdmv/globals/images/compassRose0" + std::to_string(key) + ".png";
}

void PdmvCompassRoseImage::setImage(int key)
{
    CALL_STACK_SCOPE("PdmvCompassRoseImage::setImage");
    m_imageKey = key;
    loadSelectedImage();
}

void PdmvCompassRoseImage::loadSelectedImage()
{
    CALL_STACK_SCOPE("PdmvCompassRoseImage::loadSelectedImage");
    const auto found = m_imageTable.find(m_imageKey);
    const std::string path = found == m_imageTable.end() ? std::string() : found->second;
    // The old picture and size go first, so a key outside the table leaves no image and a size of
    // 0.
    clear();
    m_imageWidth = 0;
    m_imageHeight = 0;
    if (path.empty())
        return;
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    if (size.isValid()) {
        m_imageWidth = size.width();
        m_imageHeight = size.height();
    }
    loadImage(path);
}

// Pixel y1 is the edge with the larger y, y2 the one with the smaller. A 100 x 50 image at factor
// 0.5 with margin 10, on a 400 x 300 device at position 2, spans x 340 to 390 and has y1 290 and
// y2 265.
void PdmvCompassRoseImage::cornerPixels(int position, double factor, int imageWidth, int imageHeight, int margin,
                                        int width, int height, int *x1, int *y1, int *x2, int *y2)
{
    const double w = imageWidth * factor, h = imageHeight * factor;
    const double m = margin, W = width, H = height;
    double ax = m, ay = H - m, bx = m + w, by = H - h - m;
    switch (position) {
    case 2:
        ax = W - w - m;
        bx = W - m;
        break;
    case 3:
        ay = h + m;
        bx = w + m;
        by = m;
        break;
    case 4:
        ax = W - w - m;
        ay = h + m;
        bx = W - m;
        by = m;
        break;
    default:
        break;
    }
    // Truncated before the conversion to world coordinates.
    *x1 = int(ax);
    *y1 = int(ay);
    *x2 = int(bx);
    *y2 = int(by);
}

void PdmvCompassRoseImage::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("PdmvCompassRoseImage::draw");
    // Any other position draws nothing, although cornerPixels would treat it like 1.
    if (!painter || m_position < 1 || m_position > 4)
        return;
    int W = 0, H = 0;
    painter->deviceSize(&W, &H);
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    // m_factor is a percentage, so 50 halves the image.
    cornerPixels(m_position, m_factor / 100.0, m_imageWidth, m_imageHeight, m_margin, W, H, &px1, &py1, &px2, &py2);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    painter->fromPixels(px1, py1, &x1, &y1);
    painter->fromPixels(px2, py2, &x2, &y2);
    // The position is set only when a corner has moved.
    if (xleft() != x1 || xright() != x2 || ybottom() != y2 || ytop() != y1)
        setPos(x1, x2, y2, y1);
    SgImage::draw(painter);
}
