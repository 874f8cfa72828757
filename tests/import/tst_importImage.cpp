/*
 * Drives the image import dialog through its own widgets and checks the outcome in the project's
 * image manager, on the undo stack and in the captured messages. Before a test row, init builds a
 * project with two wells, prepares its folders and binds the image manager; cleanup takes this
 * down again. No real file chooser opens: a test puts paths in m_prompts.chosenFiles, and the
 * click on the file button collects them. Messages arrive in two places, m_prompts for the
 * dialog's own and m_dialogs for those about single pictures, so a test must look in the right
 * one.
 */
#include "gisProjectFixture.h"
#include "imageFixture.h"
#include "importImage.h"
#include "importTestPrompts.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QUndoCommand>

// QTest calls init and cleanup around each data row, so a row starts with an empty undo stack, no
// images and the wells P-1 and P-2, whatever the row before it did.
class TstImportImage : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();
  void placeRowOffersProjectAndWells();
  void wellFormOffersThatWellAlone();
  void filesShownAsChosen_data();
  void filesShownAsChosen();
  void eachPictureOneUndoStep_data();
  void eachPictureOneUndoStep();
  void failingFileReportedAloneOthersImported();
  void emptyFileListKeepsTheDialogOpen();
  void rowFailureShownAndDialogKept();
  void typedFileNameIsUsed_data();
  void typedFileNameIsUsed();

private:
  // Writes a picture file into the "fontes" folder and returns its path, for example "a" gives
  // ".../fontes/a.png". The file exists from this call on, so calling it for that effect alone is
  // enough.
  QString picture(const QString &name) const {
    return tstWritePicture(m_fixture.dir->filePath(QStringLiteral("fontes")),
                           name);
  }
  PdmfmImageManager *images() const {
    return m_fixture.project->imageManager();
  }
  // The undo manager is one instance for the whole process, which is why init and cleanup both
  // clear it.
  static PdmuUndoStack *stack() {
    return PdmuUndoManager::instance()->undoStack();
  }

  // First member, so it is built before the fixture and destroyed after it; init writes "userPath"
  // through QSettings while it is in place.
  TestSettingsSandbox m_settings;
  GisProjectFixture m_fixture;
  // Its address is installed globally by init, so it has to stay put until cleanup installs null.
  ImportTestPrompts m_prompts;
  std::unique_ptr<TstImageDialogs> m_dialogs;
  PdmSharedWell m_w1;
  PdmSharedWell m_w2;
};

void TstImportImage::init() {
  PdmuUndoManager::instance()->clear();
  // A fresh object drops the chosen files, questions and warnings left by the row before.
  m_prompts = ImportTestPrompts();
  ImportPrompts::install(&m_prompts);
  m_dialogs = std::make_unique<TstImageDialogs>();
  QString message;
  QVERIFY2(m_fixture.setUp(
               &message,
               [this](PdmDataManager *dm, const PdmSharedProject &root) {
                 // Runs inside setUp, as soon as there is a manager and a root to put the wells
                 // in. The order P-1, P-2 is the one the place list is checked against.
                 m_w1 = dm->createShared(new PdmWell(QStringLiteral("P-1")));
                 m_w2 = dm->createShared(new PdmWell(QStringLiteral("P-2")));
                 root->addWell(PdmWellHandle(m_w1));
                 root->addWell(PdmWellHandle(m_w2));
               }),
           qPrintable(message));
  // Source pictures, configuration and user files get separate folders, so a test can tell from an
  // image's path which copy option was used.
  QDir().mkpath(m_fixture.dir->filePath(QStringLiteral("fontes")));
  QDir().mkpath(m_fixture.dir->filePath(QStringLiteral("app/cfgTst")));
  QDir().mkpath(m_fixture.dir->filePath(QStringLiteral("user")));
  QSettings().setValue(QStringLiteral("userPath"),
                       m_fixture.dir->filePath(QStringLiteral("user")));
  PdmfmAppFolders *folders = m_fixture.folders.get();
  // Linking is this type's default on purpose of the checks: placeRowOffersProjectAndWells expects
  // the project copy to be selected in spite of it.
  folders->registerFileType(QStringLiteral("ImageFile"),
                            QStringLiteral("Imagem"), QStringLiteral("Image"),
                            QString(), PdmfmAppFolders::LinkedLocation,
                            QString());
  QVERIFY2(folders->findConfigDir(QStringLiteral("cfgTst"), message),
           qPrintable(message));
  QVERIFY2(folders->setupUserDir(QSet<QString>(), message),
           qPrintable(message));
  // Comes last, once the project, the file type and the folders are ready.
  QVERIFY2(tstBindImages(images(), m_fixture.root,
                         m_fixture.project->dataManager(),
                         m_fixture.project->fileManager(), QString(), &message),
           qPrintable(message));
}

// The undo commands go first, then the references to the wells, and the project after them, so
// nothing here still holds model objects when the fixture is torn down.
void TstImportImage::cleanup() {
  PdmuUndoManager::instance()->clear();
  ImportPrompts::install(nullptr);
  m_w1.reset();
  m_w2.reset();
  m_fixture.tearDown();
  m_dialogs.reset();
}

// Turns a combo into "text=data" strings, so one comparison covers wording, order and stored ids.
// An entry without data ends in a bare "=".
static QStringList entries(const QComboBox *combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i)
    texts << combo->itemText(i) + QLatin1Char('=') +
                 combo->itemData(i).toString();
  return texts;
}

void TstImportImage::placeRowOffersProjectAndWells() {
  ImportImage dialog(m_fixture.project.get(), nullptr);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Importar Imagem"));
  QCOMPARE(dialog.wellLbl->text(),
           QStringLiteral("Local de inserção da imagem: "));
  QCOMPARE(entries(dialog.imageLoc),
           (QStringList{QStringLiteral("Imagem do Projeto="),
                        QStringLiteral("P-1=") + m_w1->id().toString(),
                        QStringLiteral("P-2=") + m_w2->id().toString()}));
  // entries() shows an empty string and missing data alike, so the project entry's lack of data is
  // checked by itself.
  QVERIFY(!dialog.imageLoc->itemData(0).isValid());
  // The row sits after the copy options, before the spacer; project copy
  // whatever the type's default.
  auto *top = qobject_cast<QBoxLayout *>(dialog.layout());
  QVERIFY(top);
  QCOMPARE(top->itemAt(2)->layout()->objectName(),
           QStringLiteral("horizontalLayout_3"));
  QVERIFY(dialog.projectRdb->isChecked());
}

// With a well given, the list has one entry, which a combo box selects by itself; the import then
// goes to P-2 without a place being chosen.
void TstImportImage::wellFormOffersThatWellAlone() {
  ImportImage dialog(m_fixture.project.get(), nullptr, m_w2);
  QCOMPARE(entries(dialog.imageLoc),
           QStringList{QStringLiteral("P-2=") + m_w2->id().toString()});
  m_prompts.chosenFiles = QStringList{picture(QStringLiteral("perfil"))};
  dialog.fileBtn->click();
  dialog.okBtn->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(images()->imageIds().size(), 1);
  PdmSharedWell owner;
  images()->imageWell(images()->imageIds().first(), owner);
  QCOMPARE(owner, m_w2);
}

// QTest calls this before init, when the temporary folder is not there yet, hence the "<dir>" mark
// that the test replaces.
void TstImportImage::filesShownAsChosen_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QString>("shown");
  QTest::newRow("one file: its full path") << QStringList{"a"} << "<dir>/a.png";
  QTest::newRow("several: their names")
      << QStringList{"a", "b"} << "a.png; b.png";
}

void TstImportImage::filesShownAsChosen() {
  QFETCH(QStringList, names);
  QFETCH(QString, shown);
  ImportImage dialog(m_fixture.project.get(), nullptr);
  for (const QString &name : names)
    m_prompts.chosenFiles << picture(name);
  dialog.fileBtn->click();
  // Compared before the second click, which asks again. The entry is the chooser's title and
  // filter joined by "|".
  QCOMPARE(m_prompts.asked,
           QStringList{QStringLiteral(
               "Selecionar Imagem|Image Files (*.png *.jpg *.bmp *.gif)")});
  QCOMPARE(dialog.fileLed->text(),
           QString(shown).replace(
               QStringLiteral("<dir>"),
               m_fixture.dir->filePath(QStringLiteral("fontes"))));
  // Nothing chosen the second time: the list stays.
  m_prompts.chosenFiles.clear();
  dialog.fileBtn->click();
  QCOMPARE(dialog.files().size(), names.size());
}

// The place is an index in the combo: 0 the project, 1 P-1, 2 P-2. The three rows pair each copy
// option with a different place rather than trying the nine combinations.
void TstImportImage::eachPictureOneUndoStep_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("place");
  QTest::addColumn<QString>("folder");
  QTest::newRow("project folder, project image")
      << "projectRdb" << 0 << "Bacia/Image";
  QTest::newRow("user folder, first well") << "userRdb" << 1 << "user";
  QTest::newRow("link, second well") << "linkRdb" << 2 << "fontes";
}

void TstImportImage::eachPictureOneUndoStep() {
  QFETCH(QString, button);
  QFETCH(int, place);
  QFETCH(QString, folder);
  ImportImage dialog(m_fixture.project.get(), nullptr);
  dialog.findChild<QRadioButton *>(button)->setChecked(true);
  dialog.imageLoc->setCurrentIndex(place);
  m_prompts.chosenFiles = QStringList{picture(QStringLiteral("um")),
                                      picture(QStringLiteral("dois")),
                                      picture(QStringLiteral("tres"))};
  dialog.fileBtn->click();
  dialog.okBtn->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  // Three files, three commands: a single macro for the lot would give a count of 1.
  QCOMPARE(stack()->count(), 3);
  for (int i = 0; i < 3; ++i)
    QCOMPARE(stack()->command(i)->actionText(),
             QStringLiteral("- Importação de imagem ao projeto"));
  const PdmSharedWell expected = place == 0   ? PdmSharedWell()
                                 : place == 1 ? m_w1
                                              : m_w2;
  QStringList names;
  for (const QString &id : images()->imageIds()) {
    PdmSharedWell owner;
    images()->imageWell(id, owner);
    QCOMPARE(owner, expected);
    names << images()->imageData(id).imageName;
    const QString path = images()->imageFilePath(id);
    // The slashes on both sides make the folder match whole path segments: "user" is found in
    // "/user/" but not in "/users/". For the link row the path must still lie in "fontes", where
    // the picture was written.
    QVERIFY2(path.contains(QLatin1Char('/') + folder + QLatin1Char('/')),
             qPrintable(path));
    QVERIFY(QFileInfo::exists(path));
  }
  QCOMPARE(names, (QStringList{"um", "dois", "tres"}));
  QVERIFY(m_dialogs->warnings.isEmpty());
  // One undo takes back the last picture alone.
  stack()->undo();
  QCOMPARE(images()->imageIds().size(), 2);
}

void TstImportImage::failingFileReportedAloneOthersImported() {
  ImportImage dialog(m_fixture.project.get(), nullptr);
  // A path in the source folder with no file behind it. It stands between two good ones, so the
  // third picture shows that the import goes on after a failure.
  const QString missing =
      m_fixture.dir->filePath(QStringLiteral("fontes/sumiu.png"));
  m_prompts.chosenFiles = QStringList{picture(QStringLiteral("um")), missing,
                                      picture(QStringLiteral("tres"))};
  dialog.fileBtn->click();
  dialog.okBtn->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(m_dialogs->warnings.size(), 1);
  QVERIFY2(m_dialogs->warnings.first().startsWith(
               QLatin1String("Erro ao adicionar imagem|")),
           qPrintable(m_dialogs->warnings.first()));
  // The failed file leaves no step behind, so undoing does not hit an empty one.
  QCOMPARE(stack()->count(), 2);
  QStringList names;
  for (const QString &id : images()->imageIds())
    names << images()->imageData(id).imageName;
  QCOMPARE(names, (QStringList{"um", "tres"}));
}

void TstImportImage::emptyFileListKeepsTheDialogOpen() {
  ImportImage dialog(m_fixture.project.get(), nullptr);
  dialog.okBtn->click();
  QCOMPARE(m_prompts.warnings,
           QStringList{QStringLiteral(
               "Erro..|Por favor selecione os arquivos a serem importados.")});
  // The dialog is not run with exec(), and a QDialog's result starts as Rejected; here the value
  // means that nothing accepted it.
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(stack()->count(), 0);
}

namespace {
// A curve of the image table whose data cannot be read: adding a row fails.
class TstUnreadableCurve : public PdmNumericCurve {
public:
  using PdmNumericCurve::PdmNumericCurve;
  bool loadData(QString *error) override {
    if (error)
      *error = QStringLiteral("dados ilegíveis");
    return false;
  }
};
} // namespace

// The image manager cannot add the image row (it says nothing itself): the
// dialog shows it and, nothing recorded, stays open.
void TstImportImage::rowFailureShownAndDialogKept() {
  PdmDataManager *dm = m_fixture.project->dataManager();
  const PdmSharedCurveGroup table = images()->group();
  QVERIFY(table);
  // Put in after init has bound the manager, so the binding works on an intact table and the
  // failure comes with the new row. The explicit PdmCurve makes the shared pointer one to the base
  // type.
  table->addCurve(dm->createShared<PdmCurve>(
                      new TstUnreadableCurve(QStringLiteral("X"))),
                  table);
  ImportImage dialog(m_fixture.project.get(), nullptr);
  const QString path = picture(QStringLiteral("perfil"));
  m_prompts.chosenFiles = QStringList{path};
  dialog.fileBtn->click();
  dialog.okBtn->click();
  // This failure is shown through m_prompts, not in m_dialogs as for a missing file, and carries
  // both the path and the curve's reason.
  QCOMPARE(m_prompts.warnings,
           QStringList{QStringLiteral("Erro ao adicionar imagem|A imagem ") +
                       QDir::toNativeSeparators(path) +
                       QStringLiteral(" não foi importada:\ndados ilegíveis")});
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(stack()->count(), 0);
  QVERIFY(images()->imageIds().isEmpty());
}

// The second name has one "l" too many, so no such file is in the folder.
void TstImportImage::typedFileNameIsUsed_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("found");
  QTest::newRow("an existing picture") << "perfil.png" << true;
  QTest::newRow("a name typed wrong") << "perfill.png" << false;
}

// The path typed in the file field, after a choice with the button, is the
// one imported; a wrong one is named as not found and the dialog stays.
void TstImportImage::typedFileNameIsUsed() {
  QFETCH(QString, typed);
  QFETCH(bool, found);
  ImportImage dialog(m_fixture.project.get(), nullptr);
  // Called for the file it writes; the path is typed below instead of chosen.
  picture(QStringLiteral("perfil"));
  m_prompts.chosenFiles = QStringList{picture(QStringLiteral("um"))};
  dialog.fileBtn->click();
  const QString path =
      m_fixture.dir->filePath(QStringLiteral("fontes/") + typed);
  // Selecting the text makes the typing replace the path left by the button; otherwise the keys
  // would be added to it.
  dialog.fileLed->selectAll();
  // Key events make the field emit textEdited, which setText() would not.
  QTest::keyClicks(dialog.fileLed, path);
  dialog.okBtn->click();
  if (found) {
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(images()->imageIds().size(), 1);
    // The name "perfil", not "um", shows that the typed path won over the chosen one.
    QCOMPARE(images()->imageData(images()->imageIds().first()).imageName,
             QStringLiteral("perfil"));
    QVERIFY(m_dialogs->warnings.isEmpty());
    return;
  }
  QCOMPARE(m_dialogs->warnings,
           QStringList{QStringLiteral("Erro ao adicionar imagem|Arquivo '%1' "
                                      "não encontrado.")
                           .arg(QDir::toNativeSeparators(path))});
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(images()->imageIds().isEmpty());
  QCOMPARE(stack()->count(), 0);
}

QTEST_MAIN(TstImportImage)
#include "tst_importImage.moc"
