#include "importImage.h"

#include "callStack.h"
#include "importPrompts.h"
#include "pdmProject.h"
#include "pdmfmImageManager.h"
#include "project.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

ImportImage::ImportImage(Project *project, QWidget *parent)
    : ImportGeo(project, QStringLiteral("ImageFile"), parent) {
  CALL_STACK_SCOPE("ImportImage::ImportImage");
  setupDialog();
  imageLoc->addItem(tr("Imagem do Projeto"));
  const PdmSharedProject root =
      m_project ? m_project->pdmProject() : PdmSharedProject();
  if (!root)
    return;
  for (const PdmWellHandle &handle : root->wells())
    addWell(handle.data());
}

ImportImage::ImportImage(Project *project, QWidget *parent,
                         const PdmSharedWell &well)
    : ImportGeo(project, QStringLiteral("ImageFile"), parent) {
  CALL_STACK_SCOPE("ImportImage::ImportImage");
  setupDialog();
  addWell(well);
}

void ImportImage::addWell(const PdmSharedWell &well) {
  if (well)
    imageLoc->addItem(QIcon(), well->name(), well->id().toString());
}

void ImportImage::setupDialog() {
  setWindowTitle(tr("Importar Imagem"));
  auto *row = new QHBoxLayout;
  row->setObjectName(QStringLiteral("horizontalLayout_3"));
  wellLbl = new QLabel(tr("Local de inserção da imagem: "), this);
  wellLbl->setObjectName(QStringLiteral("wellLbl"));
  imageLoc = new QComboBox(this);
  imageLoc->setObjectName(QStringLiteral("imageLoc"));
  row->addWidget(wellLbl);
  row->addWidget(imageLoc);
  if (auto *verticalLayout = qobject_cast<QBoxLayout *>(layout()))
    verticalLayout->insertLayout(2, row);
  // Copied into the project folder whatever the file type's own default.
  setCopyMode(CopyToProject);
  // Ok leads to this dialog's own import; the file button keeps the form's,
  // over chooseFiles.
  disconnect(okBtn, nullptr, this, nullptr);
  connect(okBtn, &QPushButton::clicked, this, &ImportImage::okRequested);
}

QStringList ImportImage::chooseFiles() {
  ImportPrompts *prompts = ImportPrompts::current();
  return prompts ? prompts->openFiles(
                       nullptr, tr("Selecionar Imagem"), QString(),
                       QStringLiteral("Image Files (*.png *.jpg *.bmp *.gif)"))
                 : QStringList();
}

bool ImportImage::importFile(const QString &, const QString &, const QString &,
                             const QStringList &, bool *, QString *,
                             PdmuUndoCommand *) {
  return false;
}

void ImportImage::okRequested() {
  CALL_STACK_SCOPE("ImportImage::okRequested");
  takeTypedFiles();
  if (m_files.isEmpty()) {
    if (ImportPrompts *prompts = ImportPrompts::current())
      prompts->warning(
          this, tr("Erro.."),
          tr("Por favor selecione os arquivos a serem importados."));
    return;
  }
  // Nothing recorded (every file refused): the dialog stays for another choice.
  if (importImages(copyMode()) > 0)
    accept();
}

int ImportImage::importImages(int mode) {
  CALL_STACK_SCOPE("ImportImage::importImages");
  PdmfmImageManager *images = m_project ? m_project->imageManager() : nullptr;
  if (!images)
    return 0;
  PdmSharedWell well;
  const QVariant place = imageLoc->currentData();
  if (place.isValid()) {
    const PdmSharedProject root = m_project->pdmProject();
    const PdmId id = PdmId::fromString(place.toString());
    well = root && !id.isNull() ? root->wellById(id) : PdmSharedWell();
    // The well left the project while the dialog was open: nothing goes astray.
    if (!well)
      return 0;
  }
  int imported = 0;
  for (const QString &path : std::as_const(m_files)) {
    QString error;
    const qsizetype before = images->imageIds().size();
    images->importImage(path, mode, well, error);
    if (images->imageIds().size() > before)
      ++imported;
    // The manager shows the failures of registering or copying the file; one
    // it did not show (the image row could not be added) is shown here.
    const bool shown = PdmfmImageManager::dialogs() &&
                       PdmfmImageManager::lastWarning() == error;
    if (!error.isEmpty() && !shown) {
      if (ImportPrompts *prompts = ImportPrompts::current())
        prompts->warning(this, tr("Erro ao adicionar imagem"),
                         tr("A imagem %1 não foi importada:\n%2")
                             .arg(QDir::toNativeSeparators(path), error));
    }
  }
  return imported;
}
