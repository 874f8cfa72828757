#ifndef DISPLAYIMAGEINTERFACE_H
#define DISPLAYIMAGEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

class PdmfmFileManager;

// The image kind: one picture as a page, the file the display type names, the one its saved
// state names, or one of the project's images; the state keeps "imageFile" only.
class ZORNAAPP_EXPORT DisplayImageInterface : public DisplayTypeInterface
{
public:
    explicit DisplayImageInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantMap stateAttributes(QWidget *widget) override;

    // The largest picture file a saved state may open.
    static qint64 maxImageFileSize();
    // A path that a saved state gives: a regular file registered with the project or under the
    // project, user or system folders, no larger than the limit.
    static bool isAllowedImageFile(const QString &path, const PdmfmFileManager *files, qint64 maxSize);
};

#endif
