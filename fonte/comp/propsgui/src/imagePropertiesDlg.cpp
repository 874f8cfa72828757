/*
 * Properties dialog for a set of images that puts its work into one general page: the constructor
 * creates the page, and checking and applying are forwarded to it.
 */
#include "imagePropertiesDlg.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageManager.h"
#include "pdmfmImagePropertiesDlg.h"

ImagePropertiesDlg::ImagePropertiesDlg(const PdmSharedProject &project, PdmfmImageManager *manager,
                                       const QList<PdmSharedGroupIndexRef> &images)
    : PropertiesDlg(nullptr), m_images(images)
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::ImagePropertiesDlg");
    if (!manager || images.isEmpty())
        return;
    // One image that is no longer live is enough to leave the dialog without a page, so the page
    // is not built on a partly valid selection.
    for (const PdmSharedGroupIndexRef &image : images) {
        if (!manager->isLiveImage(image))
            return;
    }
    generalPage = new PdmfmImagePropertiesWidget(project, manager, images, this);
}

ImagePropertiesDlg::~ImagePropertiesDlg()
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::~ImagePropertiesDlg");
}

PdmfmImagePropertiesWidget *ImagePropertiesDlg::imagePage() const
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::imagePage");
    return qobject_cast<PdmfmImagePropertiesWidget *>(generalPage);
}

void ImagePropertiesDlg::applyGeneral()
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::applyGeneral");
    if (PdmfmImagePropertiesWidget *page = imagePage())
        page->apply();
}

// Without a page the check fails and error is left untouched, so a dialog that could not be built
// does not pass as valid.
bool ImagePropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::checkGeneral");
    PdmfmImagePropertiesWidget *page = imagePage();
    return page && page->validate(error);
}

void ImagePropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::applyAttributes");
}
