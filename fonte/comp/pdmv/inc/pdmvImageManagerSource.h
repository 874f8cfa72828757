#ifndef PDMVIMAGEMANAGERSOURCE_H
#define PDMVIMAGEMANAGERSOURCE_H

#include "pdmvCrossPlotImageSource.h"
#include "pdmvStateImageSource.h"

#include <QCoreApplication>

#include <type_traits>
#include <utility>

// The project's image manager as the state readers ask it: an image known by name, its file,
// its depth limits and its cuts (the manager's image record). A null manager knows no image.
// Manager is the project's image manager class (a template so that this layer needs no more of
// it than these calls); Base the source kind answered (the cross plot's asks for more).
template <class Manager, class Base = PdmvStateImageSource>
class PdmvImageManagerSource : public Base
{
public:
    explicit PdmvImageManagerSource(const Manager *manager) : m_manager(manager) {}

    bool hasImage(const QString &imageId) const override { return m_manager && m_manager->hasImage(imageId); }
    QString imagePath(const QString &imageId) const override
    {
        return m_manager ? m_manager->imagePath(imageId) : QString();
    }
    PdmvStateImageSource::Cuts imageCuts(const QString &imageId) const override
    {
        PdmvStateImageSource::Cuts cuts;
        if (!m_manager)
            return cuts;
        const auto data = m_manager->imageData(imageId);
        cuts.top = data.topCut;
        cuts.bottom = data.bottomCut;
        cuts.left = data.leftCut;
        cuts.right = data.rightCut;
        return cuts;
    }
    bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &datum, double *top,
                     double *bottom, QString *message) const override
    {
        return m_manager && m_manager->imageLimits(imageId, unit, datum, top, bottom, message);
    }

protected:
    const Manager *m_manager;
};

// Whether the manager keeps horizontal limits of its images.
template <class Manager, class = void>
struct PdmvHasHorizontalImageLimits : std::false_type
{
};
template <class Manager>
struct PdmvHasHorizontalImageLimits<
    Manager, std::void_t<decltype(std::declval<const Manager &>().imageHorizontalLimits(
                 QString(), std::declval<const Unit &>(), (double *)nullptr, (double *)nullptr, (QString *)nullptr))>>
    : std::true_type
{
};

// The project's image manager as a cross plot asks it: by name, with the record's log scales.
// A manager that keeps no horizontal limits cannot place an image across a plot, and says so.
template <class Manager>
class PdmvCrossPlotImageManagerSource : public PdmvImageManagerSource<Manager, PdmvCrossPlotImageSource>
{
public:
    explicit PdmvCrossPlotImageManagerSource(const Manager *manager)
        : PdmvImageManagerSource<Manager, PdmvCrossPlotImageSource>(manager)
    {
    }

    QString imageName(const QString &imageId) const override { return imageId; }
    bool imageHorizontalLimits(const QString &imageId, const Unit &unit, double *left, double *right,
                               QString *message) const override
    {
        if constexpr (PdmvHasHorizontalImageLimits<Manager>::value) {
            return this->m_manager && this->m_manager->imageHorizontalLimits(imageId, unit, left, right, message);
        } else {
            Q_UNUSED(imageId);
            Q_UNUSED(unit);
            Q_UNUSED(left);
            Q_UNUSED(right);
            if (message)
                *message = QCoreApplication::translate("PdmvMultiCrossPlotDisplay",
                                                       "a imagem não possui limites horizontais");
            return false;
        }
    }
    void imageLogStatus(const QString &imageId, bool *verticalLog, bool *horizontalLog) const override
    {
        bool vertical = false, horizontal = false;
        if (this->m_manager) {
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
