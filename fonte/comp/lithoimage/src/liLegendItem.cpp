#include "liLegendItem.h"

#include "liImageOps.h"

LiLegendItem::LiLegendItem() = default;

LiLegendItem::LiLegendItem(const LiSharedImage &image, int number)
    : number(number)
    , image(image)
{
}

void LiLegendItem::computeHistogram()
{
    histogram.clear();
    if (!image || image->isNull())
        return;
    const QImage picture = lithoimage::toArgb32(*image);
    histogram = lithoimage::colourHistogram(picture, 0, picture.height() - 1);
}

void LiLegendItem::computeProfile(const LiParameters &parameters)
{
    profileValues.clear();
    profileWidth = 0;
    if (!image || image->isNull())
        return;
    const QImage picture = lithoimage::toArgb32(*image);
    profileValues = lithoimage::grayProfile(picture, 0, picture.height() - 1, int(parameters.legendWindowWidth),
                                            int(parameters.legendWindowHeight), dominantColour(), parameters,
                                            &profileWidth);
}

const QVector<double> &LiLegendItem::profile(int *width, int *height) const
{
    // A profile from a damaged file could have no width or a size that is no multiple of it.
    const bool valid = profileWidth > 0 && profileValues.size() % profileWidth == 0;
    if (width)
        *width = valid ? profileWidth : 0;
    if (height)
        *height = valid ? int(profileValues.size() / profileWidth) : 0;
    return profileValues;
}

QImage LiLegendItem::profileImage()
{
    if (!m_profileImage.isNull())
        return m_profileImage;
    int width = 0;
    int height = 0;
    profile(&width, &height);
    if (width <= 0 || height <= 0)
        return m_profileImage;
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return m_profileImage;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int c = int(profileValues.at(y * width + x) * 255 + 0.5);
            row[x] = qRgba(c, c, c, 0xFF);
        }
    }
    m_profileImage = picture;
    return m_profileImage;
}
