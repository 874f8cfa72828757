#include "projectTreeImageItem.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageManager.h"
#include "pdmfmUndoImage.h"
#include "pdmuUndoManager.h"
#include "projectTreeImageRootItem.h"
#include "projectTreeModel.h"

ProjectTreeImageItem::ProjectTreeImageItem(const QString &name, const PdmSharedGroupIndexRef &ref,
                                           ProjectTreeModel *model, ProjectTreeImageRootItem *parent)
    : ProjectTreeItem(model, parent), m_caption(name), m_ref(ref), m_imageFolder(parent)
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::ProjectTreeImageItem");
}

int ProjectTreeImageItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::itemType");
    return ImageItemType;
}

QString ProjectTreeImageItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::text");
    return m_caption;
}

bool ProjectTreeImageItem::isNameUnique(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::isNameUnique");
    // Image names are unique in the whole project, not only among the folder's images.
    if (name == m_caption)
        return true;
    return ProjectTreeItem::isNameUnique(name) && !m_imageFolder->imageManager()->imageNameExists(name);
}

bool ProjectTreeImageItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::setName");
    if (name == m_caption)
        return true;
    PdmfmImageManager *manager = m_imageFolder->imageManager();
    // A taken name is refused, not silently accepted: the model shows the duplicate message.
    if (manager->imageNameExists(name))
        return false;
    auto *parent = new PdmfmUndoImage::group(tr("Alteração do nome da imagem."));
    new PdmfmUndoImage::updateImageName(manager, name, manager->imageName(m_ref), m_ref, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeImageItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::pdmObject");
    return m_ref;
}

void ProjectTreeImageItem::setCaption(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeImageItem::setCaption");
    m_caption = name;
    m_model->itemChanged(this);
}
