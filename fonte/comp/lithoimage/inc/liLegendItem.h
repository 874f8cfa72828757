#ifndef LILEGENDITEM_H
#define LILEGENDITEM_H

#include "lithoimageExport.h"
#include "liParameters.h"
#include "liTypes.h"

#include <QRect>
#include <QString>

// One item of a legend: a sample block cut from the legend picture, its colour histogram and
// grey-level profile, its display colour and the catalogue lithology tied to it.
class LITHOIMAGE_EXPORT LiLegendItem
{
public:
    LiLegendItem();
    LiLegendItem(const LiSharedImage &image, int number);

    int number = -1;
    QRgb colour = 0xFF000000u;
    int lithologyId = -1;
    // Carried by the mapping file only.
    QString text;
    int integer = 0;
    LiSharedImage image;
    QRect rect;
    LiHistogram histogram;
    QVector<double> profileValues;
    int profileWidth = 0;

    void computeHistogram();
    void computeProfile(const LiParameters &parameters);
    // The profile with its width and rows (both 0 for an empty or inconsistent profile).
    const QVector<double> &profile(int *width, int *height) const;
    // The profile as grey pixels, made once and cached.
    QImage profileImage();
    const QImage &cachedProfileImage() const { return m_profileImage; }
    void setCachedProfileImage(const QImage &image) { m_profileImage = image; }
    bool hasDominantColour() const { return !histogram.isEmpty(); }
    QRgb dominantColour() const { return histogram.isEmpty() ? 0u : histogram.first().first; }

private:
    QImage m_profileImage;
};

#endif
