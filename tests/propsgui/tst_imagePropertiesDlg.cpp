/*
 * Opens the image properties dialog through PropertiesDialogFactory, types names on its image page
 * and checks the messages, the names held by the image manager and the undo steps. init builds a
 * project with two images, "Logo" and "Testemunho", and open() puts a dialog for the chosen ones
 * into m_dialog. Each open() destroys the dialog before it, so a page pointer is good only until
 * the next call.
 */
#include "propertiesDlgTestHelpers.h"

#include "imageFixture.h"
#include "imagePropertiesDlg.h"
#include "pdmfmImagePropertiesDlg.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmImageManager.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "propertiesDialogFactory.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TstImagePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameChecks_data();
    void nameChecks();
    void renameIsTheImagePagesOwnStep();

private:
    PropertiesDlg *open(const QList<PdmSharedGroupIndexRef> &images);
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    // Declaration order matters on destruction: the dialog goes first, then the project, and the
    // folders the project points to go later.
    PdmfmAppFolders m_folders;
    QTemporaryDir m_pictures;
    std::unique_ptr<Project> m_project;
    PdmSharedGroupIndexRef m_logo, m_core;
    std::unique_ptr<PropertiesDlg> m_dialog;
};

void TstImagePropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    PdmSharedProject root = m_project->dataManager()->createShared(new PdmProject);
    m_project->setProject(root);
    PdmfmImageManager *images = m_project->imageManager();
    QVERIFY(images);
    QString message;
    QVERIFY2(tstBindImages(images, root, m_project->dataManager(), m_project->fileManager(), QString(), &message),
             qPrintable(message));
    m_logo = images->imageRef(tstAddImage(images, m_pictures.path(), QStringLiteral("Logo"), PdmSharedWell()));
    m_core = images->imageRef(tstAddImage(images, m_pictures.path(), QStringLiteral("Testemunho"), PdmSharedWell()));
    QVERIFY(m_logo && m_core);
    // Cleared again so that anything pushed while the images were bound and added is not counted
    // by a test.
    PdmuUndoManager::instance()->clear();
}

// Releases users before what they use: the dialog, the undo commands, the image references and
// last the project.
void TstImagePropertiesDlg::cleanup()
{
    m_dialog.reset();
    PdmuUndoManager::instance()->clear();
    m_logo.reset();
    m_core.reset();
    m_project.reset();
}

// Returns null when the factory gives no ImagePropertiesDlg or when init() fails, so
// QVERIFY(open(...)) stops the test. The checked cast here is what makes the later static_casts
// valid.
PropertiesDlg *TstImagePropertiesDlg::open(const QList<PdmSharedGroupIndexRef> &images)
{
    // The factory takes the ids of the images, not the references, each wrapped in a QVariant.
    QVariantList ids;
    for (const PdmSharedGroupIndexRef &image : images)
        ids << QVariant::fromValue(image->id());
    m_dialog.reset(PropertiesDialogFactory::create(0x80, m_project.get(), ids));
    if (!qobject_cast<ImagePropertiesDlg *>(m_dialog.get()) || !m_dialog->init())
        return nullptr;
    return m_dialog.get();
}

void TstImagePropertiesDlg::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << "   " << "A imagem não tem um nome definido.\n";
    // The trailing blank is trimmed before the comparison, so "Testemunho " still collides with
    // "Testemunho".
    QTest::newRow("another image's, with a blank") << "Testemunho " << "Já existe uma imagem adicionada ao projeto com o mesmo nome.\n";
}

void TstImagePropertiesDlg::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QVERIFY(open({m_logo}));
    QCOMPARE(propertiesTabTexts(m_dialog.get()), QStringList{"Gerais"});
    auto *page = static_cast<ImagePropertiesDlg *>(m_dialog.get())->imagePage();
    page->nameLineEdit->setText(typed);
    QCOMPARE(pressPropertiesOk(m_dialog.get()), QStringList{message});
    // A refused name leaves neither a step nor a changed image.
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(m_project->imageManager()->imageName(m_logo), QStringLiteral("Logo"));
}

void TstImagePropertiesDlg::renameIsTheImagePagesOwnStep()
{
    QVERIFY(open({m_logo}));
    auto *page = static_cast<ImagePropertiesDlg *>(m_dialog.get())->imagePage();
    // OK without an edit pushes no step.
    QCOMPARE(pressPropertiesOk(m_dialog.get()), QStringList());
    QCOMPARE(stack()->count(), 0);
    QVERIFY(open({m_logo}));
    // Fetched again because open() has just destroyed the dialog that owned the earlier page.
    page = static_cast<ImagePropertiesDlg *>(m_dialog.get())->imagePage();
    page->nameLineEdit->setText(QStringLiteral(" Logo da empresa "));
    QCOMPARE(pressPropertiesOk(m_dialog.get()), QStringList());
    // Exactly one step: the rename is not wrapped in, or followed by, a second one. The blanks
    // around the typed name are trimmed before it is stored.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Alteração das propriedades das imagens."));
    QCOMPARE(m_project->imageManager()->imageName(m_logo), QStringLiteral("Logo da empresa"));
    stack()->undo();
    QCOMPARE(m_project->imageManager()->imageName(m_logo), QStringLiteral("Logo"));
    // Several images: the name is shown in common and cannot be given to all.
    QVERIFY(open({m_logo, m_core}));
    page = static_cast<ImagePropertiesDlg *>(m_dialog.get())->imagePage();
    QVERIFY(page->nameLineEdit->isReadOnly());
    QCOMPARE(page->nameLineEdit->text(), QStringLiteral("(valores diferentes)"));
}

QTEST_MAIN(TstImagePropertiesDlg)
#include "tst_imagePropertiesDlg.moc"
