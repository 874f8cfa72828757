#include <QSignalSpy>
#include <QTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "applicationBody.h"
#include "project.h"
#include "bmiInstance.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmMarkerManager.h"
#include "pdmfmImageManager.h"
#include "projectPassword.h"
#include "securityDefinerDlg.h"
#include "securityDlg.h"
#include "userConfig.h"

class TstProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newProjectGetsIdentity();
    void openedProjectUntouched();
    void creationParametersKeepCleanOrigin_data();
    void creationParametersKeepCleanOrigin();
    void validationReportsModifiedInCleanCopy();
    void stateSignalFollowsModel();
    void pbkdf2KnownValues_data();
    void pbkdf2KnownValues();
    void legacyDigests_data();
    void legacyDigests();
    void passwordMatching_data();
    void passwordMatching();
    void oldDigestOpensAndRefuses();
    void passwordMessage_data();
    void passwordMessage();
    void definerValidation_data();
    void definerValidation();
    void definerFromProject();
    void newPasswordStoredSaltedAndVerifies();

private:
    std::unique_ptr<Project> makeProject(const QString &name = QStringLiteral("Bacia"));

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
};

void TstProject::initTestCase()
{
    installWarningSinks();
    QVERIFY(m_sandbox.holdsStore());
}

void TstProject::init()
{
    QSettings().clear();
    QSettings().setValue(QStringLiteral("defUserName"), QStringLiteral("Geóloga"));
}

std::unique_ptr<Project> TstProject::makeProject(const QString &name)
{
    auto project = std::make_unique<Project>(&m_folders, nullptr);
    PdmSharedProject root = project->dataManager()->createShared(new PdmProject);
    root->setName(name);
    project->setProject(root);
    return project;
}

void TstProject::newProjectGetsIdentity()
{
    const QDateTime before = QDateTime::currentDateTime();
    auto project = makeProject();
    QCOMPARE(project->creationAuthor(), QStringLiteral("Geóloga"));
    QCOMPARE(project->changeAuthor(), QStringLiteral("Geóloga"));
    QVERIFY(project->creationDate() >= before.addSecs(-1));
    QCOMPARE(project->changeDate(), project->creationDate());
    const PdmSharedOrigin origin = project->pdmProject()->origin().data();
    QVERIFY(origin);
    QCOMPARE(origin->srcType(), int(PdmOrigin::InsertedByUser));
    QVERIFY(project->dataManager()->isRegistered(origin->id()));
    const PdmSharedAttributeGroup group = project->createAttributeGroup();
    QVERIFY(group);
    QCOMPARE(group->name(), QStringLiteral("Grupo global do projeto"));
    QCOMPARE(project->pdmProject()->attributeGroup().id(), group->id());
    QVERIFY(project->fileManager());
    QCOMPARE(project->fileManager()->project(), project->pdmProject());
    QVERIFY(project->syncManager());
    QVERIFY(project->bmiInstance());
    QVERIFY(!project->hasPassword());
    QVERIFY(!project->isUnlocked());
}

void TstProject::openedProjectUntouched()
{
    Project project(&m_folders, nullptr);
    PdmDataManager *dm = project.dataManager();
    PdmSharedProject root = dm->createShared(new PdmProject);
    const PdmSharedOrigin origin =
        dm->createShared(new PdmOrigin(PdmId(), PdmOrigin::InsertedByUser, QStringLiteral("Ana"),
                                       QDateTime(QDate(2015, 3, 1), QTime(8, 0)), false));
    origin->addObjectAttribute(QStringLiteral("ChangeAuthor"), QStringLiteral("Bia"));
    root->setOrigin(PdmOriginHandle(origin));
    const PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(QStringLiteral("Global")));
    root->setAttributeGroup(PdmAttributeGroupHandle(group));
    dm->clearModifications();
    const int registered = dm->registry().size();
    QSignalSpy changed(&project, &Project::projectStateChanged);

    project.setProject(root);
    QCOMPARE(dm->registry().size(), registered);
    QVERIFY(!dm->isModified());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(project.createAttributeGroup(), group);
    QCOMPARE(project.creationAuthor(), QStringLiteral("Ana"));
    QCOMPARE(project.changeAuthor(), QStringLiteral("Bia"));
    QString message;
    QVERIFY(project.checkOrigin(message));
    QVERIFY(project.checkAttributeGroup(message));
}

void TstProject::creationParametersKeepCleanOrigin_data()
{
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<bool>("alsoChange");
    QTest::newRow("clean, with change") << false << true;
    QTest::newRow("marked, with change") << true << true;
    QTest::newRow("clean, creation only") << false << false;
}

void TstProject::creationParametersKeepCleanOrigin()
{
    QFETCH(bool, modifiedBefore);
    QFETCH(bool, alsoChange);
    auto project = makeProject();
    const PdmSharedOrigin origin = project->pdmProject()->origin().data();
    origin->setModified(modifiedBefore);
    const QDateTime when(QDate(2016, 10, 7), QTime(12, 29, 40));
    const QString oldChangeAuthor = project->changeAuthor();
    project->setCreationParameters(QStringLiteral("Carla"), when, alsoChange);
    QCOMPARE(project->creationAuthor(), QStringLiteral("Carla"));
    QCOMPARE(project->creationDate(), when);
    QCOMPARE(project->changeAuthor(), alsoChange ? QStringLiteral("Carla") : oldChangeAuthor);
    QCOMPARE(origin->modified(), modifiedBefore);
    // A change on its own marks the origin.
    project->setChangeParameters(QStringLiteral("Dora"), when.addDays(1));
    QCOMPARE(project->changeAuthor(), QStringLiteral("Dora"));
    QCOMPARE(project->changeDate(), when.addDays(1));
    QVERIFY(origin->modified());
}

void TstProject::validationReportsModifiedInCleanCopy()
{
    auto project = makeProject();
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    project->validate(false);
    QCOMPARE(answerer.seen().size(), 0);
    // A new project's objects are all unsaved: a clean copy must not have any.
    project->validate(true);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Validação"));
    QVERIFY(answerer.seen().first().text.startsWith(
        QStringLiteral("Foram encontrados erros no processo de validação dos dados do projeto:\n\n")));
    QVERIFY(answerer.seen().first().text.contains(QStringLiteral("aparece como modificado em uma cópia 'limpa'")));
    project->dataManager()->clearModifications();
    project->validate(true);
    QCOMPARE(answerer.seen().size(), 1);
}

void TstProject::stateSignalFollowsModel()
{
    auto project = makeProject();
    project->dataManager()->clearModifications();
    QSignalSpy changed(project.get(), &Project::projectStateChanged);
    project->setGlobalParameters(QStringLiteral("Bacia 2"), QStringLiteral("Descrição"));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(project->name(), QStringLiteral("Bacia 2"));
    QCOMPARE(project->description(), QStringLiteral("Descrição"));
}

void TstProject::pbkdf2KnownValues_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("1 iteration") << QByteArray("password") << QByteArray("salt") << 1
                                 << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("2 iterations") << QByteArray("password") << QByteArray("salt") << 2
                                  << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("4096 iterations") << QByteArray("password") << QByteArray("salt") << 4096
                                     << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    QTest::newRow("two blocks") << QByteArray("passwd") << QByteArray("salt") << 1
                                << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

void TstProject::pbkdf2KnownValues()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expected);
    QCOMPARE(ProjectPassword::pbkdf2Sha256(password, salt, iterations, expected.size() / 2).toHex(), expected);
}

void TstProject::legacyDigests_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("abc") << "abc" << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("Latin-1 bytes") << QString::fromUtf8("\xc3\xa9") << QByteArray("3406877694691ddd1dfb0aca54681407");
    QTest::newRow("outside Latin-1 is ?") << QString::fromUtf8("\xe2\x82\xac\xe2\x82\xac")
                                          << ProjectPassword::legacyDigest(QStringLiteral("??"));
}

void TstProject::legacyDigests()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    QCOMPARE(ProjectPassword::legacyDigest(password), expected);
    QVERIFY(ProjectPassword::isLegacy(expected));
}

void TstProject::passwordMatching_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("matches");

    const QByteArray oldAbc("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("old form, same") << "abc" << oldAbc << true;
    QTest::newRow("old form, case counts") << "ABC" << oldAbc << false;
    QTest::newRow("old form, spaces count") << "abc " << oldAbc << false;
    QTest::newRow("old form in upper-case hex") << "abc" << oldAbc.toUpper() << true;
    const QByteArray fresh = ProjectPassword::digest(QStringLiteral("Poço d'Água"));
    QTest::newRow("new form, same") << "Poço d'Água" << fresh << true;
    QTest::newRow("new form, other case") << "poço d'água" << fresh << false;
    // The old form could not tell these apart.
    QTest::newRow("new form, outside Latin-1") << "??" << ProjectPassword::digest(QString::fromUtf8("\xe2\x82\xac\xe2\x82\xac"))
                                               << false;
    QTest::newRow("nothing stored") << "" << QByteArray() << false;
    QTest::newRow("unknown form") << "abc" << QByteArray("sha1$abc") << false;
    QTest::newRow("forged iteration count") << "abc" << QByteArray("pbkdf2-sha256$2000000000$c2FsdA==$") + fresh.split('$').last()
                                            << false;
    QTest::newRow("broken base64 hash") << "Poço d'Água" << fresh.left(fresh.lastIndexOf('$') + 1) + "@@" << false;
}

void TstProject::passwordMatching()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, stored);
    QFETCH(bool, matches);
    QCOMPARE(ProjectPassword::matches(password, stored), matches);
}

void TstProject::oldDigestOpensAndRefuses()
{
    auto project = makeProject();
    project->setAccessibility(ProjectPassword::legacyDigest(QStringLiteral("abc")));
    QVERIFY(project->hasPassword());

    SecurityDlg dialog(project.get(), false);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(QStringLiteral("ABC"));
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Erro..."));
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Senha incorreta!"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!project->isUnlocked());
    // The typed text stays; the user tries again.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->text(), QStringLiteral("ABC"));
    dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(QStringLiteral("abc"));
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(project->isUnlocked());
}

void TstProject::passwordMessage_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("cancelRejects");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cancelResult");

    const QString plain = QStringLiteral(
        "Para realizar essa ação, é necessário a senha do projeto \"Bacia.zrn\". Por favor informe a senha.");
    const QString readOnly = QStringLiteral(
        "Para realizar essa ação, é necessário a senha do projeto \"Bacia.zrn\". Por favor informe a senha ou clique "
        "em \"Cancelar\" para acessar o projeto somente para leitura.");
    QTest::newRow("no read-only access") << false << false << plain << int(QDialog::Rejected);
    QTest::newRow("opening read-only") << true << false << readOnly << int(QDialog::Accepted);
    QTest::newRow("saving a read-only project") << true << true << plain << int(QDialog::Rejected);
}

void TstProject::passwordMessage()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, cancelRejects);
    QFETCH(QString, message);
    QFETCH(int, cancelResult);
    auto project = makeProject();
    project->setAccessibility(ProjectPassword::legacyDigest(QStringLiteral("abc")));
    project->setReadOnlyWithoutPassword(readOnly);
    SecurityDlg dialog(project.get(), cancelRejects);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("msgLbl"))->text(), message);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Operação bloqueada..."));
    dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    QCOMPARE(dialog.result(), cancelResult);
    QVERIFY(!project->isUnlocked());
}

void TstProject::definerValidation_data()
{
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("warning"); // empty: accepted
    QTest::addColumn<bool>("readOnlyResult");

    const QString missing = QStringLiteral("Por favor preencher os campos obrigatórios.");
    const QString differ = QStringLiteral(
        "A senha informada está diferente de sua confirmação. Por favor, verificar os dados informados.");
    QTest::newRow("protected") << true << "s3nh4" << "s3nh4" << true << QString() << true;
    QTest::newRow("protected, no read-only") << true << "s3nh4" << "s3nh4" << false << QString() << false;
    QTest::newRow("empty password") << true << "" << "" << false << missing << false;
    QTest::newRow("empty confirmation") << true << "s3nh4" << "" << false << missing << false;
    QTest::newRow("different") << true << "s3nh4" << "S3nh4" << false << differ << false;
    // Equal in Latin-1 ("?"), different as typed.
    QTest::newRow("different outside Latin-1") << true << QString::fromUtf8("\xe2\x82\xac") << QString::fromUtf8("\xe2\x82\xa4")
                                               << false << differ << false;
    QTest::newRow("off, fields equal") << false << "x" << "x" << true << QString() << false;
    QTest::newRow("off, fields differ") << false << "x" << "y" << false << differ << false;
}

void TstProject::definerValidation()
{
    QFETCH(bool, protect);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, readOnly);
    QFETCH(QString, warning);
    QFETCH(bool, readOnlyResult);
    SecurityDefinerDlg dialog;
    QCheckBox *protection = dialog.findChild<QCheckBox *>(QStringLiteral("pswdChkBox"));
    QLineEdit *passwordEdit = dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"));
    QVERIFY(!passwordEdit->isEnabled());
    // Texts typed while protection was on stay when it is switched off.
    protection->setChecked(true);
    QVERIFY(passwordEdit->isEnabled());
    passwordEdit->setText(password);
    dialog.findChild<QLineEdit *>(QStringLiteral("cfmtLEd"))->setText(confirmation);
    dialog.findChild<QCheckBox *>(QStringLiteral("readOnlyChkBox"))->setChecked(readOnly);
    protection->setChecked(protect);
    QCOMPARE(passwordEdit->isEnabled(), protect);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    if (warning.isEmpty()) {
        QCOMPARE(answerer.seen().size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.accessibility().isEmpty(), !protect);
        if (protect)
            QVERIFY(ProjectPassword::matches(password, dialog.accessibility()));
        QCOMPARE(dialog.readOnlyWithoutPassword(), readOnlyResult);
    } else {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Erro!"));
        QCOMPARE(answerer.seen().first().text, warning);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TstProject::definerFromProject()
{
    auto project = makeProject();
    SecurityDefinerDlg dialog;
    dialog.setupFromProject(project.get());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("pswdChkBox"))->isChecked());
    project->setAccessibility(ProjectPassword::legacyDigest(QStringLiteral("abc")));
    project->setReadOnlyWithoutPassword(true);
    dialog.setupFromProject(project.get());
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("pswdChkBox"))->isChecked());
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("readOnlyChkBox"))->isChecked());
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->isEnabled());
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->text().isEmpty());
}

void TstProject::newPasswordStoredSaltedAndVerifies()
{
    auto project = makeProject();
    SecurityDefinerDlg definer;
    definer.findChild<QCheckBox *>(QStringLiteral("pswdChkBox"))->setChecked(true);
    definer.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(QStringLiteral("Bacia de Campos"));
    definer.findChild<QLineEdit *>(QStringLiteral("cfmtLEd"))->setText(QStringLiteral("Bacia de Campos"));
    definer.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(definer.result(), int(QDialog::Accepted));
    project->setAccessibility(definer.accessibility());

    const QByteArray stored = project->pdmProject()->objectAttribute(accessibilityKey()).toByteArray();
    QVERIFY(stored.startsWith("pbkdf2-sha256$100000$"));
    QVERIFY(!stored.contains("Bacia"));
    QVERIFY(!ProjectPassword::isLegacy(stored));
    // Salted: the same password twice gives two digests.
    QVERIFY(ProjectPassword::digest(QStringLiteral("Bacia de Campos")) != stored);

    SecurityDlg dialog(project.get(), true);
    dialog.findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(QStringLiteral("Bacia de Campos"));
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(project->isUnlocked());
}

QTEST_MAIN(TstProject)
#include "tst_project.moc"
