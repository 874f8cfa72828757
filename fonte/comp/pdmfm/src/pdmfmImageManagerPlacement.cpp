// What the displays need to place an image: its row by name and its file.
#include "pdmfmImageManager.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"

PdmSharedGroupIndexRef PdmfmImageManager::imageRef(const QString &name) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageRef");
    for (const Image &image : m_images) {
        if (!image.removed && image.name == name)
            return image.ref;
    }
    return PdmSharedGroupIndexRef();
}

QString PdmfmImageManager::imageFilePath(const PdmSharedGroupIndexRef &ref) const
{
    CALL_STACK_SCOPE("PdmfmImageManager::imageFilePath");
    return ref ? m_imageFiles.value(ref.data()) : QString();
}

void PdmfmImageManager::setImageFilePath(const PdmSharedGroupIndexRef &ref, const QString &path)
{
    CALL_STACK_SCOPE("PdmfmImageManager::setImageFilePath");
    if (find(ref) < 0)
        return;
    m_imageFiles.insert(ref.data(), path);
    store();
}
