#ifndef IMPORTIMAGE_H
#define IMPORTIMAGE_H

#include "importGeo.h"
#include "pdmWell.h"

class QComboBox;
class QLabel;

// Picture files brought into the project's images, each through the image
// manager as an undo step of its own, on the GIS import's form with a row for
// the place: the project's images and every well, or one well alone.
class IMPORT_EXPORT ImportImage : public ImportGeo {
  Q_OBJECT

public:
  // Project-wide: "Imagem do Projeto" first, then the project's wells in their
  // order.
  ImportImage(Project *project, QWidget *parent);
  // One well alone.
  ImportImage(Project *project, QWidget *parent, const PdmSharedWell &well);

  QStringList chooseFiles() override;
  // Never called: pictures go through the image manager, not the GIS list.
  bool importFile(const QString &name, const QString &path,
                  const QString &mainTag, const QStringList &otherTags,
                  bool *noProjection, QString *error,
                  PdmuUndoCommand *parent) override;
  // Each chosen file in order, under mode; a failing file is reported alone
  // (by the manager, or here when the manager kept it silent). The number of
  // images imported.
  int importImages(int mode);

  QLabel *wellLbl = nullptr;
  QComboBox *imageLoc = nullptr;

public slots:
  void okRequested();

private:
  void setupDialog();
  void addWell(const PdmSharedWell &well);
};

#endif
