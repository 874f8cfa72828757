#include "projectTreeImageRootItem.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmWell.h"
#include "pdmfmImageManager.h"
#include "pdmfmUndoImage.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeImageItem.h"
#include "projectTreeModel.h"

ProjectTreeImageRootItem::ProjectTreeImageRootItem(Project *project, ProjectTreeModel *model,
                                                   ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_imageManager(project->imageManager())
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::ProjectTreeImageRootItem");
    if (!m_imageManager)
        return;
    connect(m_imageManager, &PdmfmImageManager::imageListChanged, this, &ProjectTreeImageRootItem::imageListUpdate);
    connect(m_imageManager, &PdmfmImageManager::addNewImage, this, &ProjectTreeImageRootItem::addNewImage);
    connect(m_imageManager, &PdmfmImageManager::removeImageRequested, this, &ProjectTreeImageRootItem::removeImage);
    connect(m_imageManager, &PdmfmImageManager::imageNameChanged, this, &ProjectTreeImageRootItem::setChildName);
}

int ProjectTreeImageRootItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::itemType");
    return ImageRootItemType;
}

QString ProjectTreeImageRootItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::text");
    return tr("Imagens");
}

Qt::ItemFlags ProjectTreeImageRootItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::flags");
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

PdmSharedWell ProjectTreeImageRootItem::folderWell() const
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::folderWell");
    return pdmObject().objectCast<PdmWell>();
}

bool ProjectTreeImageRootItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_imageManager && !m_imageManager->wellImages(folderWell()).isEmpty();
}

bool ProjectTreeImageRootItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::loadChildren");
    if (m_insertingChild || m_childrenLoaded || !m_imageManager)
        return true;
    for (const PdmfmImageEntry &entry : m_imageManager->wellImages(folderWell()))
        appendAcceptedChild(new ProjectTreeImageItem(entry.second, entry.first, m_model, this));
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeImageRootItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::pdmObject");
    return m_parentItem ? m_parentItem->pdmObject() : QSharedPointer<PdmBaseObject>();
}

PdmfmImageManager *ProjectTreeImageRootItem::imageManager() const
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::imageManager");
    return m_imageManager;
}

void ProjectTreeImageRootItem::imageListUpdate()
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::imageListUpdate");
    QList<ProjectTreeItem *> items;
    for (const PdmfmImageEntry &entry : m_imageManager->wellImages(folderWell()))
        items.append(new ProjectTreeImageItem(entry.second, entry.first, m_model, this));
    replaceChildrenAnnounced(items);
}

void ProjectTreeImageRootItem::addNewImage(const PdmSharedGroupIndexRef &ref, const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::addNewImage");
    const QList<PdmfmImageEntry> mine = m_imageManager->wellImages(folderWell());
    bool ours = false;
    for (const PdmfmImageEntry &entry : mine)
        ours = ours || entry.first == ref;
    if (!ours || rowOfObject(ref->id()) >= 0)
        return;
    if (!m_childrenLoaded && m_children.isEmpty() && mine.size() > 1)
        return;
    appendAnnounced(new ProjectTreeImageItem(name, ref, m_model, this));
}

void ProjectTreeImageRootItem::removeImage(const PdmSharedGroupIndexRef &ref, const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::removeImage");
    if (ref)
        removeAnnounced(ref->id());
}

void ProjectTreeImageRootItem::setChildName(const PdmSharedGroupIndexRef &ref, const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::setChildName");
    const int r = ref ? rowOfObject(ref->id()) : -1;
    if (r >= 0)
        static_cast<ProjectTreeImageItem *>(m_children.at(r))->setCaption(name);
}

void ProjectTreeImageRootItem::moveImagesHere(const QList<PdmSharedGroupIndexRef> &images)
{
    CALL_STACK_SCOPE("ProjectTreeImageRootItem::moveImagesHere");
    const PdmSharedWell target = folderWell();
    const QString targetKey = target ? target->id().toString() : QString();
    PdmfmImageWells previous;
    for (const PdmSharedGroupIndexRef &ref : images) {
        const PdmSharedWell owner = m_imageManager->imageWell(ref);
        const QString ownerKey = owner ? owner->id().toString() : QString();
        if (ownerKey != targetKey)
            previous.append(qMakePair(ref, owner));
    }
    if (previous.isEmpty())
        return;
    childCount();
    auto *parent = new PdmfmUndoImage::group(tr("Alteração da localização de imagens."));
    new PdmfmUndoImage::moveImages(m_imageManager, previous, target, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
}
