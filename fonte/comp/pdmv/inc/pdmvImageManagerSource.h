#ifndef PDMVIMAGEMANAGERSOURCE_H
#define PDMVIMAGEMANAGERSOURCE_H

#include "pdmvStateImageSource.h"

// The project's image manager as the state readers ask it: an image known by name, its file,
// its depth limits and its cuts (the manager's image record). A null manager knows no image.
// Manager is the project's image manager class (a template so that this layer needs no more of
// it than these calls).
template <class Manager>
class PdmvImageManagerSource : public PdmvStateImageSource
{
public:
    explicit PdmvImageManagerSource(const Manager *manager) : m_manager(manager) {}

    bool hasImage(const QString &imageId) const override { return m_manager && m_manager->hasImage(imageId); }
    QString imagePath(const QString &imageId) const override
    {
        return m_manager ? m_manager->imagePath(imageId) : QString();
    }
    Cuts imageCuts(const QString &imageId) const override
    {
        Cuts cuts;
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

private:
    const Manager *m_manager;
};

#endif
