#ifndef LITESTPICTURES_H
#define LITESTPICTURES_H

// Small pictures painted in the tests: legends of solid blocks on white and tracks of coloured
// runs between black separator rows.
#include "liTypes.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>

struct LiTestBlock
{
    QRect rect;
    QRgb colour;
};

inline LiSharedImage liTestLegend(int width, int height, const QList<LiTestBlock> &blocks)
{
    auto image = LiSharedImage::create(width, height, QImage::Format_ARGB32);
    image->fill(0xFFFFFFFFu);
    QPainter painter(image.data());
    for (const LiTestBlock &block : blocks)
        painter.fillRect(block.rect, QColor::fromRgba(block.colour));
    return image;
}

// A run is (rows, colour); colour 0xFF000000 paints separator rows.
inline LiSharedImage liTestTrack(int width, const QList<QPair<int, QRgb>> &runs)
{
    int height = 0;
    for (const auto &run : runs)
        height += run.first;
    auto image = LiSharedImage::create(width, height, QImage::Format_ARGB32);
    int y = 0;
    for (const auto &run : runs) {
        for (int r = 0; r < run.first; ++r, ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
            std::fill(line, line + width, run.second);
        }
    }
    return image;
}

#endif
