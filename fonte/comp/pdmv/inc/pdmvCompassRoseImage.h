#ifndef PDMVCOMPASSROSEIMAGE_H
#define PDMVCOMPASSROSEIMAGE_H

#include "pdmvExport.h"
#include "sgImage.h"

#include <map>
#include <string>

// The compass rose of a map: one of the embedded pictures, kept at its own pixel size (times the
// factor) in a corner of the visible canvas whatever the zoom or the scroll.
class PDMV_EXPORT PdmvCompassRoseImage : public SgImage
{
public:
    PdmvCompassRoseImage();
    ~PdmvCompassRoseImage() override;

    void draw(SgPainter *painter) override;

    // 0 hidden, 1 upper left, 2 upper right, 3 lower left, 4 lower right.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    // Percent of the picture's own pixel size.
    int factor() const { return m_factor; }
    void setFactor(int factor) { m_factor = factor; }
    int imageKey() const { return m_imageKey; }
    void setImage(int key);
    int imageWidth() const { return m_imageWidth; }
    int imageHeight() const { return m_imageHeight; }
    int margin() const { return m_margin; }
    const std::map<int, std::string> &imageTable() const { return m_imageTable; }

    // The picture's corners (left/top, right/bottom) in device pixels, x from the left and y up
    // from the bottom, for a device of width by height pixels.
    static void cornerPixels(int position, double factor, int imageWidth, int imageHeight, int margin, int width,
                             int height, int *x1, int *y1, int *x2, int *y2);

private:
    void fillImageTable();
    void loadSelectedImage();

    int m_position = 4;
    int m_factor = 100;
    int m_imageKey = 1;
    std::map<int, std::string> m_imageTable;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    int m_margin = 3;
};

#endif
