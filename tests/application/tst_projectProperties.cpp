#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

#include "pdmuSnapshot.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "dialogScript.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectPassword.h"
#include "projectPropertiesDlg.h"
#include "commandUpdProjectProperties.h"
#include "geoDataCoordEditorWidget.h"

class TstProjectProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsApplyWhenPushed_data();
    void commandsApplyWhenPushed();
    void changeIsOneUndoableCommand_data();
    void changeIsOneUndoableCommand();
    void okWithoutChangePushesNothing_data();
    void okWithoutChangePushesNothing();
    void missingFieldsAreRefused_data();
    void missingFieldsAreRefused();
    void protectionOfReadOnlyProjectAsksPasswordFirst();
    void removedPasswordWaitsForOk();
    void informationListsSectionsInKeyOrder();
    void whatsThisTexts_data();
    void whatsThisTexts();

private:
    std::unique_ptr<Project> makeProject(bool north = false, const QString &projection = QString());
    static QStringList modelOf(Project *project);
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
};

void TstProjectProperties::initTestCase()
{
    QVERIFY(m_sandbox.holdsStore());
}

void TstProjectProperties::init()
{
    QSettings().clear();
    QSettings().setValue(QStringLiteral("defUserName"), QStringLiteral("Geóloga"));
    PdmuUndoManager::instance()->clear();
}

void TstProjectProperties::cleanup()
{
    PdmuUndoManager::instance()->clear();
}

void TstProjectProperties::whatsThisTexts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rich");

    QTest::newRow("name") << "nameLed" << "Nome do projeto" << false;
    QTest::newRow("creation author") << "creationAuthorLed" << "Usuário que criou o projeto" << true;
    QTest::newRow("creation date") << "creationDateLed" << "Data de criação do projeto" << false;
    QTest::newRow("change date") << "changeDateLed" << "Data da última alteração do projeto" << true;
    QTest::newRow("description") << "descriptionTed" << "Descrição do projeto" << false;
    QTest::newRow("project file")
        << "projectFileLed"
        << "Arquivo utilizado para acessar o projeto como um arquivo.  Armazena referência para a forma e local "
           "de armazenamento dos dados, independentemente do tipo de armazenamento adotado."
        << false;
    QTest::newRow("data folder")
        << "projectDirLed"
        << "Diretório de armazenamento dos dados para tipo de armazenamento local.  Por padrão deve ser um "
           "sub-diretório de mesmo nome que o arquivo de projeto, localizado no mesmo diretório que este."
        << false;
    QTest::newRow("user folder")
        << "userDirLed"
        << "Diretório pessoal de armazenamento dos dados do usuário.  Usado para compartilhamento de dados do "
           "usuário entre projetos."
        << true;
}

void TstProjectProperties::whatsThisTexts()
{
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(bool, rich);
    auto project = makeProject();
    ProjectPropertiesDlg dialog(project.get(), ProjectStorageInfo());
    QVERIFY(dialog.loadProjectData());
    QWidget *target = dialog.findChild<QWidget *>(widget);
    QVERIFY2(target, qPrintable(widget));
    const QString help = target->whatsThis();
    QCOMPARE(Qt::mightBeRichText(help), rich);
    // The words as written, double spaces included, inside the markup.
    QString words = help;
    words.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QCOMPARE(words, text);
}

std::unique_ptr<Project> TstProjectProperties::makeProject(bool north, const QString &projection)
{
    auto project = std::make_unique<Project>(&m_folders, nullptr);
    PdmSharedProject root = project->dataManager()->createShared(new PdmProject);
    root->setName(QStringLiteral("Bacia"));
    project->setProject(root);
    project->setGlobalParameters(QStringLiteral("Bacia"), QStringLiteral("Poços do campo"));
    if (north)
        root->setDefaultHemisphere(true);
    if (!projection.isEmpty())
        root->setProjection(projection);
    return project;
}

QStringList TstProjectProperties::modelOf(Project *project)
{
    // An undone change of the origin leaves it marked for the next save (it may have been saved
    // in between), so its mark is not part of the comparison.
    QStringList lines = pdmuSnapshot(project->dataManager(), project->pdmProject());
    static const QRegularExpression mark(QStringLiteral(" modified [01]$"));
    for (QString &line : lines)
        line.remove(mark);
    return lines;
}

// Each project command reads the old value when built and changes nothing then; the push
// applies the new value; undo puts back the value read when built, even after a later change.
void TstProjectProperties::commandsApplyWhenPushed_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("name and description") << 0;
    QTest::newRow("creation author") << 1;
    QTest::newRow("change author") << 2;
    QTest::newRow("protection") << 3;
    QTest::newRow("projection") << 4;
    QTest::newRow("hemisphere") << 5;
}

void TstProjectProperties::commandsApplyWhenPushed()
{
    QFETCH(int, kind);
    using namespace CommandUpdProjectProperties;
    auto project = makeProject(true);
    Project *p = project.get();
    const QDateTime created = p->creationDate();
    auto state = [p]() {
        const PdmSharedProject root = p->pdmProject();
        return QStringList{p->name(), p->description(), p->creationAuthor(), p->changeAuthor(),
                           QString::fromLatin1(p->accessibility().toHex()), QString::number(p->readOnlyWithoutPassword()),
                           root->projection(), QString::number(root->defaultHemisphere())};
    };
    const QStringList before = state();
    auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades do projeto"));
    switch (kind) {
    case 0:
        new SetGlobalParameters(p, QStringLiteral("Outra"), QStringLiteral("Nova"), parent);
        break;
    case 1:
        new SetCreationAuthor(p, QStringLiteral("Outro"), parent);
        break;
    case 2:
        new SetChangeAuthor(p, QStringLiteral("Revisor"), parent);
        break;
    case 3:
        new SetSecurity(p, QByteArray("\x01\x02"), true, parent);
        break;
    case 4:
        new SetProjection(p, QStringLiteral("GEOGCS[\"WGS 84\"]"), parent);
        break;
    default:
        new SetDefaultHemisphere(p, false, parent);
        break;
    }
    QCOMPARE(state(), before);
    PdmuUndoManager::instance()->pushCommand(parent);
    const QStringList after = state();
    QVERIFY(after != before);
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (int i = 0; i < after.size(); ++i)
        changed += after.at(i) != before.at(i);
    QCOMPARE(changed, kind == 0 || kind == 3 ? 2 : 1);
    // Another change of the same property in between: undo restores the value read when built.
    switch (kind) {
    case 0:
        p->setGlobalParameters(QStringLiteral("Terceira"), QString());
        break;
    case 2:
        p->setChangeParameters(QStringLiteral("Alguém"), p->changeDate());
        break;
    case 5:
        p->pdmProject()->setDefaultHemisphere(true);
        break;
    default:
        break;
    }
    stack()->undo();
    QCOMPARE(state(), before);
    QCOMPARE(p->creationDate(), created);
    stack()->redo();
    QCOMPARE(state(), after);
}

void TstProjectProperties::changeIsOneUndoableCommand_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storedNorth");
    QTest::addColumn<QString>("storedProjection");
    QTest::addColumn<int>("children");

    QTest::newRow("name") << "nameLed" << "  Bacia Sul  " << false << QString() << 1;
    QTest::newRow("description only") << "descriptionTed" << "Outra descrição" << false << QString() << 1;
    QTest::newRow("creation author") << "creationAuthorLed" << "Outro" << false << QString() << 1;
    QTest::newRow("change author") << "changeAuthorLed" << "Revisor" << false << QString() << 1;
    QTest::newRow("north on a project that never stored one") << "northRdb" << QString() << false << QString() << 1;
    QTest::newRow("south on a project stored north") << "southRdb" << QString() << true << QString() << 1;
    // Combos of the coordinate editor take their item data: an EPSG code or a coordinate type.
    QTest::newRow("first projection") << "projectionCmb" << "4326" << false << QString() << 1;
    QTest::newRow("projection removed") << "typeCmb" << QString::number(GeoDataCoordEditorWidget::NoProjection)
                                        << false << GeoDataCoordEditorWidget::wktOfEpsg(4618) << 1;
    QTest::newRow("another projection") << "projectionCmb" << "31983" << false
                                        << GeoDataCoordEditorWidget::wktOfEpsg(4618) << 1;
    QTest::newRow("name and hemisphere") << "nameLed+northRdb" << "Bacia Norte" << false << QString() << 2;
}

void TstProjectProperties::changeIsOneUndoableCommand()
{
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QFETCH(bool, storedNorth);
    QFETCH(QString, storedProjection);
    QFETCH(int, children);
    auto project = makeProject(storedNorth, storedProjection);
    const QStringList before = modelOf(project.get());

    ProjectPropertiesDlg dialog(project.get(), ProjectStorageInfo());
    QVERIFY(dialog.loadProjectData());
    for (const QString &name : widget.split(QLatin1Char('+'))) {
        QWidget *target = dialog.findChild<QWidget *>(name);
        QVERIFY2(target, qPrintable(name));
        if (auto *line = qobject_cast<QLineEdit *>(target))
            line->setText(text);
        else if (auto *edit = qobject_cast<QPlainTextEdit *>(target))
            edit->setPlainText(text);
        else if (auto *combo = qobject_cast<QComboBox *>(target))
            combo->setCurrentIndex(combo->findData(text.toInt()));
        else
            qobject_cast<QRadioButton *>(target)->setChecked(true);
    }
    // Nothing changes before "Ok".
    QCOMPARE(modelOf(project.get()), before);
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QCOMPARE(stack()->count(), 1);
    const QUndoCommand *command = stack()->command(0);
    QCOMPARE(command->childCount(), children);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração de propriedades do projeto"));
    const QStringList after = modelOf(project.get());
    QVERIFY(after != before);
    // An author lives in the origin: the save must write it.
    if (widget.contains(QLatin1String("Author")))
        QVERIFY(project->pdmProject()->origin().data()->modified());
    if (widget.startsWith(QLatin1String("nameLed")))
        QCOMPARE(project->name(), text.trimmed());
    if (widget == QLatin1String("descriptionTed")) {
        QCOMPARE(project->name(), QStringLiteral("Bacia"));
        QCOMPARE(project->description(), text);
    }
    if (widget.contains(QLatin1String("Rdb")))
        QCOMPARE(project->pdmProject()->defaultHemisphere(), widget.contains(QLatin1String("north")));
    if (widget == QLatin1String("projectionCmb"))
        QCOMPARE(project->pdmProject()->projection(), GeoDataCoordEditorWidget::wktOfEpsg(text.toInt()));
    if (widget == QLatin1String("typeCmb"))
        QVERIFY(project->pdmProject()->projection().isEmpty());

    stack()->undo();
    QCOMPARE(modelOf(project.get()), before);
    if (widget.contains(QLatin1String("Author")))
        QVERIFY(project->pdmProject()->origin().data()->modified());
    stack()->redo();
    QCOMPARE(modelOf(project.get()), after);
}

void TstProjectProperties::okWithoutChangePushesNothing_data()
{
    QTest::addColumn<bool>("north");
    QTest::addColumn<QString>("projection");
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("readOnly");
    // An EPSG code chosen again in the coordinate editor before "Ok"; 0 chooses nothing.
    QTest::addColumn<int>("chosen");

    QTest::newRow("plain project") << false << QString() << false << false << 0;
    QTest::newRow("north with projection") << true << "GEOGCS[\"WGS 84\"]" << false << false << 0;
    QTest::newRow("protected") << false << QString() << true << false << 0;
    QTest::newRow("protected, read-only allowed") << false << QString() << true << true << 0;
    QTest::newRow("the project's projection chosen again")
        << false << GeoDataCoordEditorWidget::wktOfEpsg(31983) << false << false << 31983;
}

void TstProjectProperties::okWithoutChangePushesNothing()
{
    QFETCH(bool, north);
    QFETCH(QString, projection);
    QFETCH(bool, password);
    QFETCH(bool, readOnly);
    QFETCH(int, chosen);
    auto project = makeProject(north, projection);
    if (password) {
        project->setAccessibility(ProjectPassword::legacyDigest(QStringLiteral("abc")));
        project->setReadOnlyWithoutPassword(readOnly);
    }
    const QStringList before = modelOf(project.get());
    ProjectPropertiesDlg dialog(project.get(), ProjectStorageInfo());
    QVERIFY(dialog.loadProjectData());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("projectProtectLed"))->text(),
             ProjectPropertiesDlg::protectionText(project->accessibility(), readOnly));
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("creationDateLed"))->isEnabled());
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("changeDateLed"))->isEnabled());
    if (chosen) {
        auto *systems = dialog.findChild<QComboBox *>(QStringLiteral("projectionCmb"));
        systems->setCurrentIndex(systems->findData(chosen));
        QCOMPARE(systems->currentData().toInt(), chosen);
    }
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(modelOf(project.get()), before);
}

void TstProjectProperties::missingFieldsAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("author");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");

    const int none = -1, projected = GeoDataCoordEditorWidget::Projected;
    QTest::newRow("name of spaces") << "   " << "Geóloga" << none << "Campos obrigatórios não preenchidos:\n  Nome\n";
    QTest::newRow("no author") << "Bacia" << " " << none << "Campos obrigatórios não preenchidos:\n  Criado por\n";
    QTest::newRow("both") << "" << "" << none << "Campos obrigatórios não preenchidos:\n  Nome\n  Criado por\n";
    QTest::newRow("projected without a system")
        << "Bacia" << "Geóloga" << projected
        << "Informações sobre a projeção estão incompletas.\nUma projeção deve ser definida para o tipo de "
           "coordenadas \"Projetada\"";
    // The editor's check runs only when nothing is missing.
    QTest::newRow("missing name before the projection") << "" << "Geóloga" << projected
                                                        << "Campos obrigatórios não preenchidos:\n  Nome\n";
}

void TstProjectProperties::missingFieldsAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, author);
    QFETCH(int, type);
    QFETCH(QString, message);
    auto project = makeProject();
    ProjectPropertiesDlg dialog(project.get(), ProjectStorageInfo());
    QVERIFY(dialog.loadProjectData());
    dialog.findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("creationAuthorLed"))->setText(author);
    if (type >= 0) {
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("typeCmb"));
        types->setCurrentIndex(types->findData(type));
    }
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Erro validando dados."));
    QCOMPARE(answerer.seen().first().text, message);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(stack()->count(), 0);
    // The input stays for the user to complete.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("nameLed"))->text(), name);
}

namespace {

void tstPropertiesSetPassword(QDialog *dialog, const QString &password)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(password);
    QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(QStringLiteral("okBtn")), "click",
                              Qt::QueuedConnection);
}

void tstPropertiesDefine(QDialog *dialog, bool protect, const QString &password, bool readOnly)
{
    dialog->findChild<QCheckBox *>(QStringLiteral("pswdChkBox"))->setChecked(protect);
    dialog->findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(password);
    dialog->findChild<QLineEdit *>(QStringLiteral("cfmtLEd"))->setText(password);
    dialog->findChild<QCheckBox *>(QStringLiteral("readOnlyChkBox"))->setChecked(readOnly);
    QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(QStringLiteral("okBtn")), "click",
                              Qt::QueuedConnection);
}

} // namespace

void TstProjectProperties::protectionOfReadOnlyProjectAsksPasswordFirst()
{
    // Opened read-only: protected, read-only access allowed, the password never given.
    auto project = makeProject();
    const QByteArray oldDigest = ProjectPassword::legacyDigest(QStringLiteral("abc"));
    project->setAccessibility(oldDigest);
    project->setReadOnlyWithoutPassword(true);
    QVERIFY(!project->isUnlocked());
    const QStringList before = modelOf(project.get());

    ProjectPropertiesDlg dialog(project.get(), ProjectStorageInfo());
    QVERIFY(dialog.loadProjectData());
    QLineEdit *protection = dialog.findChild<QLineEdit *>(QStringLiteral("projectProtectLed"));
    QCOMPARE(protection->text(), QStringLiteral("Com senha apenas para salvar."));
    QToolButton *protect = dialog.findChild<QToolButton *>(QStringLiteral("projectProtectBtn"));

    {
        // Cancelling the password question leaves the definition unopened.
        DialogScript script;
        script.push([](QDialog *d) { d->reject(); });
        protect->click();
        QCOMPARE(script.seen(), QStringList{QStringLiteral("SecurityDlg")});
        QCOMPARE(protection->text(), QStringLiteral("Com senha apenas para salvar."));
    }
    {
        // A wrong password is refused and asked again; the right one opens the definition.
        DialogScript script;
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        script.push([](QDialog *d) { tstPropertiesSetPassword(d, QStringLiteral("ABC")); });
        script.push([](QDialog *d) { tstPropertiesSetPassword(d, QStringLiteral("abc")); });
        script.push([](QDialog *d) { tstPropertiesDefine(d, true, QStringLiteral("n0va"), false); });
        protect->click();
        QCOMPARE(script.seen(), (QStringList{QStringLiteral("SecurityDlg"), QStringLiteral("SecurityDlg"),
                                             QStringLiteral("SecurityDefinerDlg")}));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Senha incorreta!"));
    }
    QCOMPARE(protection->text(), QStringLiteral("Com senha."));
    // A new digest locks the project again at once, but nothing is stored before "Ok".
    QVERIFY(!project->isUnlocked());
    QCOMPARE(project->accessibility(), oldDigest);
    QCOMPARE(stack()->count(), 0);

    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->childCount(), 1);
    QVERIFY(ProjectPassword::matches(QStringLiteral("n0va"), project->accessibility()));
    QVERIFY(!project->readOnlyWithoutPassword());
    stack()->undo();
    QCOMPARE(modelOf(project.get()), before);
    QCOMPARE(project->accessibility(), oldDigest);
}

void TstProjectProperties::removedPasswordWaitsForOk()
{
    auto project = makeProject();
    const QByteArray oldDigest = ProjectPassword::legacyDigest(QStringLiteral("abc"));
    project->setAccessibility(oldDigest);
    project->setUnlocked(true);

    {
        ProjectPropertiesDlg dialog(project.get(), ProjectStorageInfo());
        QVERIFY(dialog.loadProjectData());
        DialogScript script;
        script.push([](QDialog *d) { tstPropertiesDefine(d, false, QString(), false); });
        dialog.findChild<QToolButton *>(QStringLiteral("projectProtectBtn"))->click();
        // Unlocked: no password question.
        QCOMPARE(script.seen(), QStringList{QStringLiteral("SecurityDefinerDlg")});
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("projectProtectLed"))->text(), QStringLiteral("Sem senha."));
        dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    }
    QCOMPARE(project->accessibility(), oldDigest);
    QCOMPARE(stack()->count(), 0);
    QVERIFY(!project->isUnlocked());
}

void TstProjectProperties::informationListsSectionsInKeyOrder()
{
    auto project = makeProject();
    ProjectStorageInfo storage;
    storage.parameters.insert(QStringLiteral("dbType"), QStringLiteral("SQLite"));
    storage.parameters.insert(QStringLiteral("dbDir"), QStringLiteral("./Bacia"));
    storage.versionAttributes.insert(QStringLiteral("version"), QStringLiteral("7"));
    ProjectPropertiesDlg dialog(project.get(), storage);
    QVERIFY(dialog.loadProjectData());
    QStringList rows;
    DialogScript script;
    script.push([&rows](QDialog *d) {
        auto *table = d->findChild<QTableWidget *>(QStringLiteral("infoTable"));
        for (int row = 0; row < table->rowCount(); ++row)
            rows.append(table->item(row, 0)->text()
                        + (table->item(row, 1) ? QLatin1Char('=') + table->item(row, 1)->text() : QString()));
        d->accept();
    });
    dialog.findChild<QToolButton *>(QStringLiteral("projectInfoBtn"))->click();
    QCOMPARE(rows, (QStringList{QStringLiteral("Arquivo de projeto"), QStringLiteral("dbDir=./Bacia"),
                                QStringLiteral("dbType=SQLite"), QStringLiteral("Versão do projeto"),
                                QStringLiteral("version=7")}));
}

QTEST_MAIN(TstProjectProperties)
#include "tst_projectProperties.moc"
