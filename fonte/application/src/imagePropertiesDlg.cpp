/*
 * Lets the user view and rename project images through a properties dialog. ImagePropertiesDlg
 * validates the list of images and, if it passes, builds one PdmfmImagePropertiesWidget as its
 * general page; its check and apply methods forward to that page. The page compares the edited
 * text with the name it showed at construction and turns a real change into a command pushed on
 * the undo manager. Checking has to come before applying, because applying does not validate the
 * name again.
 */
#include "imagePropertiesDlg.h"

#include "callStack.h"
#include "pdmfmImageManager.h"
#include "pdmfmUndoImage.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

PdmfmImagePropertiesWidget::PdmfmImagePropertiesWidget(const PdmSharedProject &project, PdmfmImageManager *manager,
                                                       const QList<PdmSharedGroupIndexRef> &images, QWidget *parent)
    : QWidget(parent), m_project(project), m_manager(manager), m_images(images)
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::PdmfmImagePropertiesWidget");
    setObjectName(QStringLiteral("PdmfmImagePropertiesWidget"));
    auto *form = new QFormLayout(this);
    auto *label = new QLabel(tr("Nome:"), this);
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    form->addRow(label, nameLed);
    // A set collapses equal names, so PdmuCommonValueText receives one entry per distinct name,
    // however many images share it.
    QSet<QString> names;
    for (const PdmSharedGroupIndexRef &image : std::as_const(m_images))
        names.insert(m_manager->nameOf(image));
    m_initialName = PdmuCommonValueText(names);
    nameLed->setText(m_initialName);
    // One name cannot go to several images.
    nameLed->setReadOnly(m_images.size() != 1);
}

PdmfmImagePropertiesWidget::~PdmfmImagePropertiesWidget()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::~PdmfmImagePropertiesWidget");
}

bool PdmfmImagePropertiesWidget::checkProperties(QString &error)
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::checkProperties");
    const QString name = nameLed->text().trimmed();
    if (name.isEmpty()) {
        error += tr("A imagem não tem um nome definido.\n");
        return false;
    }
    // An unchanged name already exists in the manager as this image's own, so the lookup is made
    // only for a different one. Without the first test, accepting the dialog without an edit would
    // be refused as a duplicate.
    if (name != m_initialName && m_manager->imageNameExists(name)) {
        error += tr("Já existe uma imagem adicionada ao projeto com o mesmo nome.\n");
        return false;
    }
    return true;
}

void PdmfmImagePropertiesWidget::applyProperties()
{
    CALL_STACK_SCOPE("PdmfmImagePropertiesWidget::applyProperties");
    const QString name = nameLed->text().trimmed();
    if (nameLed->isReadOnly() || name == m_initialName || m_images.size() != 1)
        return;
    auto *command = new PdmuUndoCommand(tr("Alteração das propriedades das imagens."));
    // The update carries both the new and the initial name, and is attached to the command that is
    // pushed below.
    new PdmfmUndoImage::updateImageName(m_manager, name, m_initialName, m_images.first(), command);
    PdmuUndoManager::instance()->pushCommand(command);
}

ImagePropertiesDlg::ImagePropertiesDlg(const PdmSharedProject &project, PdmfmImageManager *manager,
                                       const QList<PdmSharedGroupIndexRef> &images)
    : PropertiesDlg(nullptr), m_images(images)
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::ImagePropertiesDlg");
    if (!manager || images.isEmpty())
        return;
    const QList<PdmSharedGroupIndexRef> known = manager->images();
    // One null image, or one the manager does not list, rejects the whole selection: no page is
    // built, not even for the other images.
    for (const PdmSharedGroupIndexRef &image : images) {
        if (!image || !known.contains(image))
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
        page->applyProperties();
}

bool ImagePropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::checkGeneral");
    PdmfmImagePropertiesWidget *page = imagePage();
    // With no page the check fails and adds nothing to error.
    return page && page->checkProperties(error);
}

void ImagePropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("ImagePropertiesDlg::applyAttributes");
}
