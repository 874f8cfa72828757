#include "pdmfmUndoImage.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"
#include "pdmWell.h"

#include <QCoreApplication>

QString &pdmfmImageLastWarning();

namespace PdmfmUndoImage
{

imageCommand::imageCommand(const QString &text, PdmfmImageManager *manager, PdmuUndoCommand *parent,
                           QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_manager(manager)
{
}

bool imageCommand::alive(const PdmSharedGroupIndexRef &ref)
{
    if (ref && ref->row() >= 0)
        return true;
    m_gone = true;
    return false;
}

bool imageCommand::alive(const QString &imageId)
{
    if (m_manager->containsImage(imageId) && m_manager->imageRef(imageId)->row() >= 0)
        return true;
    m_gone = true;
    return false;
}

group::group(const QString &text, QObject *widget) : PdmuUndoCommand(text, nullptr, widget, 0)
{
}

QString group::goneText()
{
    return QCoreApplication::translate("PdmfmImageManager",
                                       "A imagem desta ação não existe mais no projeto; a ação foi retirada da "
                                       "lista de desfazer.");
}

void group::undo()
{
    QUndoCommand::undo();
    checkChildren();
}

void group::redo()
{
    PdmuUndoCommand::redo();
    checkChildren();
}

void group::checkChildren()
{
    for (int i = 0; i < childCount(); ++i) {
        const auto *command = dynamic_cast<const imageCommand *>(child(i));
        if (!command || !command->isGone())
            continue;
        setObsolete(true);
        if (!m_told) {
            m_told = true;
            pdmfmImageLastWarning() = goneText();
            if (PdmfmImageDialogs *dialogs = PdmfmImageManager::dialogs())
                dialogs->warning(QCoreApplication::translate("PdmfmImageManager", "Aviso"), goneText());
        }
        return;
    }
}

imageFileCommand::imageFileCommand(const QString &text, PdmfmImageManager *manager, const QString &path,
                                   const PdmSharedGroupIndexRef &ref, bool dropsOnRedo, PdmuUndoCommand *parent,
                                   QObject *widget)
    : imageCommand(text, manager, parent, widget), m_path(path), m_ref(ref), m_dropsOnRedo(dropsOnRedo)
{
}

void imageFileCommand::apply(bool drop)
{
    CALL_STACK_SCOPE("PdmfmUndoImage::imageFileCommand::apply");
    if (!alive(m_ref))
        return;
    if (drop)
        m_manager->dropImage(m_ref);
    else
        m_manager->restoreImage(m_ref, m_path);
}

void imageFileCommand::undo()
{
    apply(!m_dropsOnRedo);
}

void imageFileCommand::redo()
{
    apply(m_dropsOnRedo);
}

importImage::importImage(PdmfmImageManager *manager, const QString &path, const PdmSharedGroupIndexRef &ref,
                         PdmuUndoCommand *parent, QObject *widget)
    : imageFileCommand(QObject::tr("Importação de uma imagem"), manager, path, ref, false, parent, widget)
{
}

removeImage::removeImage(PdmfmImageManager *manager, const QString &path, const PdmSharedGroupIndexRef &ref,
                         PdmuUndoCommand *parent, QObject *widget)
    : imageFileCommand(QObject::tr("Remoção de uma imagem"), manager, path, ref, true, parent, widget)
{
}

updateImageName::updateImageName(PdmfmImageManager *manager, const QString &newName, const QString &oldName,
                                 const PdmSharedGroupIndexRef &ref, PdmuUndoCommand *parent, QObject *widget)
    : imageCommand(QObject::tr("Alteração do nome de uma imagem"), manager, parent, widget), m_newName(newName),
      m_oldName(oldName), m_ref(ref)
{
}

void updateImageName::undo()
{
    if (alive(m_ref))
        m_manager->renameImage(m_ref, m_oldName);
}

void updateImageName::redo()
{
    if (alive(m_ref))
        m_manager->renameImage(m_ref, m_newName);
}

updateImageProperties::updateImageProperties(PdmfmImageManager *manager, const QString &imageId,
                                             const PdmfmImageProperties &newProperties,
                                             const PdmfmImageProperties &oldProperties, PdmuUndoCommand *parent,
                                             QObject *widget)
    : imageCommand(QObject::tr("Atualização dos dados de uma imagem"), manager, parent, widget), m_imageId(imageId),
      m_new(newProperties), m_old(oldProperties)
{
}

void updateImageProperties::undo()
{
    if (alive(m_imageId))
        m_manager->setImageProperties(m_imageId, m_old);
}

void updateImageProperties::redo()
{
    if (alive(m_imageId))
        m_manager->setImageProperties(m_imageId, m_new);
}

moveImages::moveImages(PdmfmImageManager *manager, const PdmfmImageWells &previous, const PdmSharedWell &target,
                       PdmuUndoCommand *parent, QObject *widget)
    : imageCommand(QObject::tr("Atualização dos dados de uma imagem"), manager, parent, widget), m_previous(previous),
      m_target(target)
{
}

void moveImages::undo()
{
    CALL_STACK_SCOPE("PdmfmUndoImage::moveImages::undo");
    for (const auto &entry : std::as_const(m_previous)) {
        if (alive(entry.first))
            m_manager->setImageWell(m_manager->imageId(entry.first), entry.second);
    }
}

void moveImages::redo()
{
    CALL_STACK_SCOPE("PdmfmUndoImage::moveImages::redo");
    for (const auto &entry : std::as_const(m_previous)) {
        if (alive(entry.first))
            m_manager->setImageWell(m_manager->imageId(entry.first), m_target);
    }
}

} // namespace PdmfmUndoImage
