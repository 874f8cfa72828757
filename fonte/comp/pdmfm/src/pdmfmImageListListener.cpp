#include "pdmfmImageListListener.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmWell.h"
#include "pdmfmImageManager.h"

PdmfmImageListListener::PdmfmImageListListener(PdmfmImageManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("PdmfmImageListListener::PdmfmImageListListener");
    if (!manager)
        return;
    connect(manager, &PdmfmImageManager::imageRemoved, this, &PdmfmImageListListener::imageRemovedFromProject);
    connect(manager, &PdmfmImageManager::imageWellChanged, this, &PdmfmImageListListener::imageWellChangedSlot);
    connect(manager, &PdmfmImageManager::imagePropertiesChanged, this,
            &PdmfmImageListListener::imagePropertiesChangedSlot);
}

PdmfmImageListListener::~PdmfmImageListListener() = default;

void PdmfmImageListListener::file(const QString &imageId)
{
    PdmSharedWell well;
    m_manager->imageWell(imageId, well);
    if (!well)
        return;
    QSet<QString> &ids = m_wells[well.data()];
    ids.insert(imageId);
    if (ids.size() == 1) {
        connect(well.data(), &PdmWell::datumChanged, this, &PdmfmImageListListener::wellDatumChangedSlot);
        // A well deleted while followed must not stay as a dangling key.
        connect(well.data(), &QObject::destroyed, this, &PdmfmImageListListener::wellDestroyed);
    }
}

void PdmfmImageListListener::takeOut(const QString &imageId)
{
    for (auto it = m_wells.begin(); it != m_wells.end(); ++it) {
        if (!it.value().remove(imageId))
            continue;
        if (it.value().isEmpty()) {
            disconnect(it.key(), nullptr, this, nullptr);
            m_wells.erase(it);
        }
        return;
    }
}

void PdmfmImageListListener::wellDestroyed(QObject *well)
{
    m_wells.remove(static_cast<PdmWell *>(well));
}

void PdmfmImageListListener::addImage(const QString &imageId)
{
    CALL_STACK_SCOPE("PdmfmImageListListener::addImage");
    if (!m_manager || m_followed.contains(imageId))
        return;
    const PdmSharedGroupIndexRef ref = m_manager->imageRef(imageId);
    if (!ref || ref->row() < 0)
        return;
    m_followed.insert(imageId);
    file(imageId);
}

bool PdmfmImageListListener::removeImage(const QString &imageId)
{
    CALL_STACK_SCOPE("PdmfmImageListListener::removeImage");
    if (!m_followed.remove(imageId))
        return false;
    takeOut(imageId);
    return true;
}

void PdmfmImageListListener::imageRemovedFromProject(const QString &imageId)
{
    if (!m_followed.remove(imageId))
        return;
    takeOut(imageId);
    emit illImageRemoved(imageId);
}

void PdmfmImageListListener::imageWellChangedSlot(const QString &imageId)
{
    if (!m_followed.contains(imageId) || !m_manager)
        return;
    takeOut(imageId);
    file(imageId);
    emit illImageWellChanged(imageId);
}

void PdmfmImageListListener::imagePropertiesChangedSlot(const QString &imageId)
{
    if (m_followed.contains(imageId))
        emit illImagePropertiesChanged(imageId);
}

void PdmfmImageListListener::wellDatumChangedSlot()
{
    auto *well = qobject_cast<PdmWell *>(sender());
    emit illWellDatumChanged(m_wells.value(well));
}
