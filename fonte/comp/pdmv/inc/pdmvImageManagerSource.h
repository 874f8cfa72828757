#ifndef PDMVIMAGEMANAGERSOURCE_H
#define PDMVIMAGEMANAGERSOURCE_H

#include "pdmvCrossPlotImageSource.h"
#include "pdmvStateImageSource.h"

// The project's image manager as the state readers ask it: an image known by its id, its file,
// its depth limits and its cut positions. A null manager knows no image.
// Manager is the project's image manager class (a template so that this layer needs no more of
// it than these calls); Base the source kind answered (the cross plot's asks for more).
template <class Manager, class Base = PdmvStateImageSource>
class PdmvImageManagerSource : public Base
{
public:
    explicit PdmvImageManagerSource(const Manager *manager) : m_manager(manager) {}

    bool hasImage(const QString &imageId) const override { return m_manager && m_manager->containsImage(imageId); }
    QString imagePath(const QString &imageId) const override
    {
        return hasImage(imageId) ? m_manager->imageFilePath(imageId) : QString();
    }
    PdmvStateImageSource::Cuts imageCuts(const QString &imageId) const override
    {
        PdmvStateImageSource::Cuts cuts;
        if (hasImage(imageId))
            m_manager->cutImagePosition(imageId, cuts.top, cuts.bottom, cuts.left, cuts.right);
        return cuts;
    }
    bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &datum, double *top,
                     double *bottom, QString *message) const override
    {
        double upper = 0.0, lower = 0.0;
        const bool placed = m_manager && m_manager->imageLimits(imageId, unit, datum, upper, lower, message);
        *top = upper;
        *bottom = lower;
        return placed;
    }

protected:
    const Manager *m_manager;
};

// The project's image manager as a cross plot asks it: by id, with the record's log scales.
template <class Manager>
class PdmvCrossPlotImageManagerSource : public PdmvImageManagerSource<Manager, PdmvCrossPlotImageSource>
{
public:
    explicit PdmvCrossPlotImageManagerSource(const Manager *manager)
        : PdmvImageManagerSource<Manager, PdmvCrossPlotImageSource>(manager)
    {
    }

    QString imageName(const QString &imageId) const override
    {
        return this->hasImage(imageId) ? this->m_manager->imageName(this->m_manager->imageRef(imageId)) : QString();
    }
    bool imageHorizontalLimits(const QString &imageId, const Unit &unit, double *left, double *right,
                               QString *message) const override
    {
        double first = 0.0, second = 0.0;
        const bool placed =
            this->m_manager && this->m_manager->imageHorizontalLimits(imageId, unit, first, second, message);
        *left = first;
        *right = second;
        return placed;
    }
    void imageLogStatus(const QString &imageId, bool *verticalLog, bool *horizontalLog) const override
    {
        bool vertical = false, horizontal = false;
        if (this->hasImage(imageId)) {
            const auto data = this->m_manager->imageData(imageId);
            vertical = data.verticalLog;
            horizontal = data.horizontalLog;
        }
        if (verticalLog)
            *verticalLog = vertical;
        if (horizontalLog)
            *horizontalLog = horizontal;
    }
};

#endif
