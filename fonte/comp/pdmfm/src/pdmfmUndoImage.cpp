#include "pdmfmUndoImage.h"

#include "callStack.h"
#include "pdmWell.h"

#include <QCoreApplication>

namespace PdmfmUndoImage
{

moveImages::moveImages(PdmfmImageManager *manager, const PdmfmImageWells &previous, const PdmSharedWell &target,
                       PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_manager(manager), m_previous(previous), m_target(target)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::moveImages::moveImages");
    for (const auto &entry : std::as_const(m_previous))
        m_manager->setImageWell(entry.first, m_target);
}

void moveImages::undo()
{
    CALL_STACK_SCOPE("PdmfmUndoImage::moveImages::undo");
    for (const auto &entry : std::as_const(m_previous))
        m_manager->setImageWell(entry.first, entry.second);
}

void moveImages::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::moveImages::doRedo");
    if (firstTime)
        return;
    for (const auto &entry : std::as_const(m_previous))
        m_manager->setImageWell(entry.first, m_target);
}

updateImageName::updateImageName(PdmfmImageManager *manager, const QString &newName, const QString &oldName,
                                 const PdmSharedGroupIndexRef &ref, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_manager(manager), m_newName(newName), m_oldName(oldName), m_ref(ref)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::updateImageName::updateImageName");
    m_manager->setImageName(m_ref, m_newName);
}

void updateImageName::undo()
{
    CALL_STACK_SCOPE("PdmfmUndoImage::updateImageName::undo");
    m_manager->setImageName(m_ref, m_oldName);
}

void updateImageName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::updateImageName::doRedo");
    if (!firstTime)
        m_manager->setImageName(m_ref, m_newName);
}

removeImage::removeImage(PdmfmImageManager *manager, const PdmSharedGroupIndexRef &ref, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QCoreApplication::translate("PdmfmUndoImage", "Remoção de imagem"), parent),
      m_manager(manager), m_ref(ref)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::removeImage::removeImage");
    m_manager->setImageRemoved(m_ref, true);
}

void removeImage::undo()
{
    CALL_STACK_SCOPE("PdmfmUndoImage::removeImage::undo");
    m_manager->setImageRemoved(m_ref, false);
}

void removeImage::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::removeImage::doRedo");
    if (!firstTime)
        m_manager->setImageRemoved(m_ref, true);
}

}
