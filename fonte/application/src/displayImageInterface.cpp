/*
 * Opens a picture viewer for a page and gives back what must be stored to open it again. The
 * picture comes from the first source present: a path in the parameters, a path in the saved
 * attributes, or the open project's image manager. A viewer is made in each case, so a picture
 * that can't be had gives a viewer without one rather than no widget. The viewer's file path is
 * saved under the same attribute key that is read when the page is restored.
 */
#include "displayImageInterface.h"

#include "displayViewerImageWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmfmImageManager.h"

#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QSharedPointer>
#include <QToolBar>

DisplayImageInterface::DisplayImageInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerImageWidget"))
{
    CALL_STACK_SCOPE("DisplayImageInterface::DisplayImageInterface");
}

// The leading qint64 makes the whole product 64-bit, so raising the limit to 2048 MiB or more
// would not overflow int. The result is 536870912 bytes, and a file of exactly that size still
// passes the check below.
qint64 DisplayImageInterface::maxImageFileSize()
{
    return qint64(512) * 1024 * 1024;
}

bool DisplayImageInterface::isAllowedImageFile(const QString &path, const PdmfmFileManager *files, qint64 maxSize)
{
    CALL_STACK_SCOPE("DisplayImageInterface::isAllowedImageFile");
    const QFileInfo info(path);
    // No devices or pipes, nothing that would take the memory.
    if (path.isEmpty() || !info.isFile() || info.size() > maxSize || !files)
        return false;
    int location = 0;
    // splitPath also fills in location. A file in the linked location passes only if it is
    // registered there; one in another location needs no registration.
    const QString stored = files->splitPath(PdmfmFileManager::canonicalPath(path), location);
    return location != PdmfmAppFolders::LinkedLocation || files->isRegistered(location, stored);
}

QWidget *DisplayImageInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &parameters,
                                               const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayImageInterface::createInstance");
    Project *open = project();
    const bool scale = parameters.contains(QStringLiteral("scale")) && parameters.value(QStringLiteral("scale")).toBool();
    QSharedPointer<QImage> image;
    QString path;
    QString error;
    // Once this has run the image pointer is set, even if the picture could not be read. A refused
    // file leaves the pointer null.
    auto readFile = [&](const QString &file) {
        path = file;
        image.reset(new QImage(PdmfmImageManager::readPicture(file, &error)));
    };
    if (parameters.contains(QStringLiteral("imageFile"))) {
        readFile(parameters.value(QStringLiteral("imageFile")).toString());
    } else if (attributes.contains(QStringLiteral("imageFile"))) {
        const QString file = attributes.value(QStringLiteral("imageFile")).toString();
        // A saved page names any path: only the project's pictures are opened.
        if (isAllowedImageFile(file, open ? open->fileManager() : nullptr, maxImageFileSize()))
            readFile(file);
        else
            path = file;
    } else if (PdmfmImageManager *images = open ? open->imageManager() : nullptr) {
        QString id;
        // Entry 2 holds the id of a group index reference, from which the image manager finds the
        // image id. With a shorter list the user is asked to pick a picture.
        if (data.size() >= 3) {
            PdmDataManager *dm = open->dataManager();
            const PdmSharedGroupIndexRef ref =
                dm ? dm->typedObject<PdmGroupIndexRef>(data.at(2).value<PdmId>()) : PdmSharedGroupIndexRef();
            id = images->imageId(ref);
            if (!id.isEmpty())
                path = images->imageFilePath(id);
        } else {
            const QString chosen = images->selectImage(&id, PdmSharedWell(), false, parent);
            path = chosen.isEmpty() ? QString() : images->imageFilePath(id);
        }
        if (!id.isEmpty()) {
            // A load error clears the path, whereas a refused saved file above keeps its path for
            // the viewer.
            image = images->loadImage(id, &error, false);
            if (!error.isEmpty())
                path.clear();
        }
    }
    return new DisplayViewerImageWidget(image, path, scale, parent);
}

QToolBar *DisplayImageInterface::toolBar(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerImageWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayImageInterface::menu(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerImageWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantMap DisplayImageInterface::stateAttributes(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerImageWidget *>(widget);
    return viewer ? QVariantMap{{QStringLiteral("imageFile"), viewer->imageFile()}} : QVariantMap();
}
