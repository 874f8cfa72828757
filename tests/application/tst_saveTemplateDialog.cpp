// The save display template dialog: when "Salvar" may be pressed, what it hands back for each
// choice, the locations offered, and a location whose folder cannot be made.

#include <QTest>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "dataActionDialogs.h"
#include "displayTemplateAnswer.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "saveTemplateDialog.h"
#include "settingsSandbox.h"
#include "templateFilesFixture.h"

namespace {
// The functions handed to the dialog are free functions with no access to the test object, so what
// they record and answer lives here. init() empties the warnings and the chosen groups before each
// row.
QStringList saveTplWarnings;
QStringList saveTplOfferedGroups;
// The answer saveTplChooseGroups gives; a test sets it before it clicks templatesGroupBtn.
QSet<QString> saveTplChosenGroups;

void saveTplRecordWarning(QWidget *, const QString &title, const QString &text)
{
    saveTplWarnings << title + QLatin1Char('|') + text;
}

// Takes the place of the groups dialog: notes what was offered, hands back the prepared set and
// returns true, as for a choice that was accepted.
bool saveTplChooseGroups(QWidget *, const QString &, const QStringList &groups, QSet<QString> *selected)
{
    saveTplOfferedGroups = groups;
    *selected = saveTplChosenGroups;
    return true;
}
}

class TstSaveTemplateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okButtonRules_data();
    void okButtonRules();
    void acceptHandsBackAnswers_data();
    void acceptHandsBackAnswers();
    void offersAllowedLocationsOnly_data();
    void offersAllowedLocationsOnly();
    void cancelLeavesTextsEmpty();
    void unmadeFolderIsShownAndKeepsDialogOpen();
    void dataActionsReachTheDialog();

private:
    TestSettingsSandbox m_sandbox;
    // Owns the folder, the file manager and the application folders. The three raw pointers below
    // borrow from it and hold only between init() and cleanup().
    std::unique_ptr<TemplateFilesFixture> m_f;
    QTemporaryDir *m_dir = nullptr;
    PdmfmFileManager *m_files = nullptr;
    PdmfmAppFolders *m_folders = nullptr;
    QString m_image;
};

void TstSaveTemplateDialog::initTestCase()
{
    // init() clears QSettings before each row, so the run stops here if the sandbox does not hold
    // the store; otherwise the clear would reach other settings.
    QVERIFY(m_sandbox.holdsStore());
    // Both are set on the class and not on a dialog, so they also serve the dialogs that
    // saveDisplayAsTemplate and the data actions create.
    SaveTemplateDialog::setWarningSink(&saveTplRecordWarning);
    SaveTemplateDialog::setGroupsChooser(&saveTplChooseGroups);
}

void TstSaveTemplateDialog::init()
{
    QSettings().clear();
    saveTplWarnings.clear();
    saveTplChosenGroups.clear();
    // A new fixture for each row gives it a new folder, so a template folder made by one row is
    // not there for the next.
    m_f = std::make_unique<TemplateFilesFixture>();
    QString message;
    QVERIFY2(m_f->build(&message), qPrintable(message));
    m_dir = &m_f->dir;
    m_files = m_f->files.get();
    m_folders = m_f->folders.get();
    m_image = m_dir->path() + QStringLiteral("/foto.png");
    // A real picture on disk, because "Salvar" is enabled for an image file only when that file
    // exists.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_image));
}

void TstSaveTemplateDialog::cleanup()
{
    m_files = nullptr;
    m_folders = nullptr;
    m_dir = nullptr;
    m_f.reset();
}

// The rule in the rows: the name needs something besides white space, and the path counts only
// when an image is wanted and is to come from a file. So "/nao/existe.png" disables the button
// with associate true and not with associate false.
void TstSaveTemplateDialog::okButtonRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("associate");
    QTest::addColumn<bool>("fromFile");
    // "image": the existing picture; anything else is used as written.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("empty name") << "" << true << false << "" << false;
    QTest::newRow("name of spaces") << "   \t " << true << false << "" << false;
    QTest::newRow("name, screenshot") << "Perfil" << true << false << "" << true;
    QTest::newRow("file asked, none given") << "Perfil" << true << true << "" << false;
    QTest::newRow("file asked, missing") << "Perfil" << true << true << "/nao/existe.png" << false;
    // A path that exists is not enough: the dialog's own folder case must be refused as well.
    QTest::newRow("file asked, a folder") << "Perfil" << true << true << "folder" << false;
    QTest::newRow("file asked, present") << "Perfil" << true << true << "image" << true;
    QTest::newRow("no image, missing path") << "Perfil" << false << true << "/nao/existe.png" << true;
    QTest::newRow("no image, no name") << " " << false << true << "image" << false;
}

void TstSaveTemplateDialog::okButtonRules()
{
    QFETCH(QString, name);
    QFETCH(bool, associate);
    QFETCH(bool, fromFile);
    QFETCH(QString, path);
    QFETCH(bool, enabled);
    SaveTemplateDialog dialog(QStringLiteral("WellTemplate"), m_files, m_folders, 3, true);
    // A new dialog has no name yet, so the button starts disabled.
    QVERIFY(!dialog.okBtn->isEnabled());
    dialog.nameEdit->setText(name);
    dialog.imagefileRb->setChecked(fromFile);
    // Checked while setImageCb is still as the dialog set it, so the expected state depends on
    // fromFile alone.
    QCOMPARE(dialog.imagePathEdit->isEnabled(), fromFile);
    // The two spaces before the picture's path must not count: the row expects the button enabled,
    // so the path is trimmed before it is looked up.
    dialog.imagePathEdit->setText(path == QLatin1String("image") ? QStringLiteral("  ") + m_image
                                  : path == QLatin1String("folder") ? m_dir->path()
                                                                    : path);
    // Changed last on purpose of order: the button's state must follow this box too, with name and
    // path already in place.
    dialog.setImageCb->setChecked(associate);
    QCOMPARE(dialog.screenshotRb->isEnabled(), associate);
    QCOMPARE(dialog.imagePickBtn->isEnabled(), associate && fromFile);
    QCOMPARE(dialog.okBtn->isEnabled(), enabled);
}

// In the last row both an image and a file are asked for, yet neither comes back: with the
// thumbnail choice hidden, those settings have no effect.
void TstSaveTemplateDialog::acceptHandsBackAnswers_data()
{
    QTest::addColumn<bool>("thumbnailChoice");
    QTest::addColumn<bool>("associate");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("screenshot");
    QTest::addColumn<bool>("image");

    QTest::newRow("screenshot") << true << true << false << true << false;
    QTest::newRow("image file") << true << true << true << false << true;
    QTest::newRow("no image") << true << false << true << false << false;
    QTest::newRow("choice hidden") << false << true << true << false << false;
}

void TstSaveTemplateDialog::acceptHandsBackAnswers()
{
    QFETCH(bool, thumbnailChoice);
    QFETCH(bool, associate);
    QFETCH(bool, fromFile);
    QFETCH(bool, screenshot);
    QFETCH(bool, image);
    SaveTemplateDialog dialog(QStringLiteral("WellTemplate"), m_files, m_folders, 3, thumbnailChoice);
    QCOMPARE(dialog.imageGroup->isHidden(), !thumbnailChoice);
    // Spaces at the ends go and runs inside become one, so this text comes back as "Perfil de
    // poço".
    dialog.nameEdit->setText(QStringLiteral("  Perfil   de  poço "));
    dialog.descriptionEdit->setPlainText(QStringLiteral("GR e <b>RHOB</b>"));
    dialog.imagefileRb->setChecked(fromFile);
    // Filled in each row, so an empty imagePath() below results from the choice made and not from
    // an empty field.
    dialog.imagePathEdit->setText(m_image);
    dialog.setImageCb->setChecked(associate);
    saveTplChosenGroups = {QStringLiteral("Petrofísica"), QStringLiteral("Geoquímica")};
    dialog.templatesGroupBtn->click();
    // The groups must be offered in exactly this order, as the lists are compared item by item.
    QCOMPARE(saveTplOfferedGroups, (QStringList{QStringLiteral("Estratigrafia"), QStringLiteral("Geoquímica"),
                                                QStringLiteral("Petrofísica")}));
    dialog.userRb->setChecked(true);
    QVERIFY(dialog.okBtn->isEnabled());
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString folder = m_dir->path() + QStringLiteral("/user/Templates");
    QCOMPARE(dialog.folder(), folder);
    // Accepting must leave the folder on disk, not just name it.
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(dialog.templateName(), QStringLiteral("Perfil de poço"));
    // The path is the folder and the tidied name, with no extension added.
    QCOMPARE(dialog.filePath(), folder + QStringLiteral("/Perfil de poço"));
    // The tags were typed as plain text and must come back as written, neither interpreted nor
    // escaped.
    QCOMPARE(dialog.description(), QStringLiteral("GR e <b>RHOB</b>"));
    QCOMPARE(dialog.useScreenshot(), screenshot);
    QCOMPARE(dialog.imagePath(), image ? m_image : QString());
    QCOMPARE(dialog.templateGroups(), saveTplChosenGroups);
}

// locations is a sum of bits: 1 the project, 2 the user, 4 the system. So 3 shows "pu" and 7 shows
// "pus". The first one allowed, in that order, starts checked, and the help has one line per bit
// set: 7 gives three.
void TstSaveTemplateDialog::offersAllowedLocationsOnly_data()
{
    QTest::addColumn<int>("locations");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("helpLines");

    QTest::newRow("project and user") << 3 << "pu" << "p" << 2;
    QTest::newRow("user only") << 2 << "u" << "u" << 1;
    QTest::newRow("all") << 7 << "pus" << "p" << 3;
    QTest::newRow("system only") << 4 << "s" << "s" << 1;
}

void TstSaveTemplateDialog::offersAllowedLocationsOnly()
{
    QFETCH(int, locations);
    QFETCH(QString, visible);
    QFETCH(QString, checked);
    QFETCH(int, helpLines);
    SaveTemplateDialog dialog(QStringLiteral("WellTemplate"), m_files, m_folders, locations, true);
    QString shown, on;
    const QList<QPair<QChar, QRadioButton *>> buttons = {
        {QLatin1Char('p'), dialog.projectRb}, {QLatin1Char('u'), dialog.userRb}, {QLatin1Char('s'), dialog.systemRb}};
    // The dialog is never shown here, so isVisible() would be false for each button; isHidden()
    // tells whether the button itself was hidden. Letters are added in the order p, u, s, which
    // the expected strings follow.
    for (const auto &button : buttons) {
        if (!button.second->isHidden())
            shown += button.first;
        // A second checked button would add a second letter and fail the comparison.
        if (button.second->isChecked())
            on += button.first;
    }
    QCOMPARE(shown, visible);
    QCOMPARE(on, checked);
    // The lines are joined by "<br>", so the number of pieces is the number of locations
    // explained.
    QCOMPARE(dialog.label->text().split(QStringLiteral("<br>")).size(), helpLines);
    if (locations & 2)
        QVERIFY(dialog.label->text().contains(QStringLiteral("<i>Usuário</i>:\tarquivo localizado no diretório de dados do usuário")));
}

void TstSaveTemplateDialog::cancelLeavesTextsEmpty()
{
    // The outputs start with "x" and true, so the checks at the end prove that the call reset
    // them.
    QSet<QString> groups;
    QString folder = QStringLiteral("x"), name = QStringLiteral("x"), description = QStringLiteral("x"),
            image = QStringLiteral("x");
    bool screenshot = true;
    // saveDisplayAsTemplate blocks in the dialog's own event loop, so the answers are queued
    // before the call and run once that loop starts.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<SaveTemplateDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Name and groups are filled in before cancelling, so the empty results come from the
        // cancel and not from a dialog left blank.
        dialog->nameEdit->setText(QStringLiteral("Perfil"));
        saveTplChosenGroups = {QStringLiteral("Estratigrafia")};
        dialog->templatesGroupBtn->click();
        dialog->cancelBtn->click();
    });
    const QString path = SaveTemplateDialog::saveDisplayAsTemplate(m_files, m_folders,
                                                                   QStringLiteral("WellTemplate"), &groups, nullptr, 3,
                                                                   true, &folder, &name, &description, &image,
                                                                   &screenshot);
    QVERIFY(path.isEmpty());
    QVERIFY(folder.isEmpty());
    QVERIFY(name.isEmpty());
    QVERIFY(description.isEmpty());
    QVERIFY(image.isEmpty());
    QVERIFY(!screenshot);
}

void TstSaveTemplateDialog::unmadeFolderIsShownAndKeepsDialogOpen()
{
    // A file where the user's template folder should be.
    QFile blocker(m_dir->path() + QStringLiteral("/user/Templates"));
    // mkdir cannot make a folder where a file has the same name, so choosing the user's location
    // must fail.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SaveTemplateDialog dialog(QStringLiteral("WellTemplate"), m_files, m_folders, 3, true);
    // Shown for real, because isVisible() below is what tells that the refused save did not close
    // the dialog.
    dialog.show();
    dialog.nameEdit->setText(QStringLiteral("Perfil"));
    dialog.userRb->setChecked(true);
    dialog.okBtn->click();
    QCOMPARE(saveTplWarnings.size(), 1);
    QVERIFY(saveTplWarnings.first().startsWith(QStringLiteral("Erro...|")));
    QVERIFY(dialog.isVisible());
    // The name was given and the button pressed, yet both answers stay empty: they are filled only
    // by a save that went through.
    QVERIFY(dialog.folder().isEmpty());
    QVERIFY(dialog.filePath().isEmpty());
    // Another location saves.
    dialog.projectRb->setChecked(true);
    // The same dialog is used again, so the failed attempt must not have left it unable to accept.
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.folder(), m_files->projectDir + QStringLiteral("/Templates"));
}

void TstSaveTemplateDialog::dataActionsReachTheDialog()
{
    QWidget viewer;
    DisplayTemplateAnswer answer;
    // Queued first for the same reason as in the cancel test: the call below returns only when the
    // dialog closes.
    QTimer::singleShot(0, this, [this] {
        auto *dialog = qobject_cast<SaveTemplateDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Salvar template"));
        // The data actions offer the project and the user, with the thumbnail choice.
        QVERIFY(dialog->systemRb->isHidden());
        QVERIFY(!dialog->userRb->isHidden());
        QVERIFY(!dialog->imageGroup->isHidden());
        dialog->nameEdit->setText(QStringLiteral("Basico"));
        dialog->imagefileRb->setChecked(true);
        dialog->imagePathEdit->setText(m_image);
        saveTplChosenGroups = {QStringLiteral("Petrofísica")};
        dialog->templatesGroupBtn->click();
        dialog->okBtn->click();
    });
    DataActionDialogs::instance()->saveDisplayAsTemplate(&viewer, m_files, QStringLiteral("WellTemplate"), 3,
                                                         &answer);
    // No location was picked in the dialog, so 3 gives its default, the project.
    QCOMPARE(answer.folder, m_files->projectDir + QStringLiteral("/Templates"));
    QCOMPARE(answer.name, QStringLiteral("Basico"));
    QCOMPARE(answer.pictureFile, m_image);
    // A picture from a file and the viewer's own picture exclude each other, so choosing the file
    // must leave this false.
    QVERIFY(!answer.useViewerPicture);
    QCOMPARE(answer.groups, QSet<QString>{QStringLiteral("Petrofísica")});
}

QTEST_MAIN(TstSaveTemplateDialog)
#include "tst_saveTemplateDialog.moc"
