#include "fileDialogChoice.h"
#include "newProjectDlg.h"

#include "geoDataCoordEditorWidget.h"
#include "qtOptionalMessageBox.h"

#include "dialogScript.h"
#include "modalAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include "settingsSandbox.h"

class TestNewProjectDlg : public QObject
{
    Q_OBJECT
    // The file dialogs' settings (Qt's own) stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;


private slots:
    void initTestCase();
    void init();
    void validation_data();
    void validation();
    void okShowsMissingFields();
    void fileDialogStart_data();
    void fileDialogStart();
    void dataFolderFollowsFile();
    void fileDialogAddsSuffix_data();
    void fileDialogAddsSuffix();
    void checkDataDir_data();
    void checkDataDir();
    void protectionCancelledClearsPassword();
    void readers();
    void enterInSearchSearches();
    void typedProjectFile_data();
    void typedProjectFile();
    void dataFolderTakesNoKeysOfOthers();
};

void TestNewProjectDlg::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas Testes"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_newProjectDlg"));
}

void TestNewProjectDlg::init()
{
    QSettings().clear();
}

void TestNewProjectDlg::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("author");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<int>("hemisphere"); // 0 none, 1 north, 2 south
    QTest::addColumn<QString>("message");

    const QString head = QStringLiteral("Campos obrigatórios não preenchidos:\n");
    QTest::newRow("complete, north") << "Bacia" << "Ana" << true << 1 << QString();
    QTest::newRow("complete, south") << "Bacia" << "Ana" << true << 2 << QString();
    QTest::newRow("everything missing")
        << "" << "" << false << 0
        << head + "  Nome\n  Autor\n  Arquivo de projeto\n  Diretório de dados\n  Hemisfério padrão\n";
    QTest::newRow("name and author of blanks") << "   " << " \t" << true << 1 << head + "  Nome\n  Autor\n";
    QTest::newRow("only the hemisphere") << "Bacia" << "Ana" << true << 0 << head + "  Hemisfério padrão\n";
}

void TestNewProjectDlg::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, author);
    QFETCH(bool, withFile);
    QFETCH(int, hemisphere);
    QFETCH(QString, message);

    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    dialog.nameLed->setText(name);
    dialog.authorLed->setText(author);
    if (withFile)
        dialog.projectFileChosen(QStringLiteral("/dados/Bacia.zrn"));
    if (hemisphere == 1)
        dialog.northRdb->setChecked(true);
    else if (hemisphere == 2)
        dialog.southRdb->setChecked(true);
    QCOMPARE(dialog.validationMessage(), message);
    if (hemisphere)
        QCOMPARE(dialog.isNorthHemisphere(), hemisphere == 1);
}

void TestNewProjectDlg::okShowsMissingFields()
{
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    dialog.nameLed->setText(QStringLiteral("Bacia"));
    dialog.show();
    ModalAnswerer answerer;
    dialog.okBtn->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro validando dados.")});
    QVERIFY(answerer.texts.first().contains(QStringLiteral("  Arquivo de projeto\n")));
    // The dialog stays open with what was typed.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.nameLed->text(), QStringLiteral("Bacia"));
}

void TestNewProjectDlg::fileDialogStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("start");
    QTest::newRow("name typed") << "Bacia" << QString() << "/dados/Bacia.zrn";
    QTest::newRow("no name: the running default") << "  " << QString() << "/dados/Projeto1.zrn";
    QTest::newRow("file already chosen") << "Bacia" << "/outro/Campo.zrn" << QDir::toNativeSeparators("/outro/Campo.zrn");
}

void TestNewProjectDlg::fileDialogStart()
{
    QFETCH(QString, name);
    QFETCH(QString, chosen);
    QFETCH(QString, start);
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    dialog.nameLed->setText(name);
    if (!chosen.isEmpty())
        dialog.projectFileChosen(chosen);
    QCOMPARE(dialog.fileDialogStart(), start);
}

void TestNewProjectDlg::fileDialogAddsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("typed without the suffix") << "Bacia" << "Bacia.zrn" << "Bacia";
    QTest::newRow("typed with it") << "Bacia.zrn" << "Bacia.zrn" << "Bacia";
    QTest::newRow("another suffix stays") << "campo.norte" << "campo.norte" << "campo";
}

// The file dialog's answer: a name typed without a suffix gets ".zrn", so the project file
// and its data folder never share one name.
void TestNewProjectDlg::fileDialogAddsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    NewProjectDlg dialog(nullptr, dir.path(), QStringLiteral("Projeto1.zrn"));
    DialogScript script;
    script.push([&](QDialog *shown) {
        auto *files = qobject_cast<QFileDialog *>(shown);
        QVERIFY(files);
        tstChooseFile(files, dir.filePath(typed));
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    });
    QVERIFY(QMetaObject::invokeMethod(&dialog, "fileDialogRequested"));
    QCOMPARE(script.seen(), QStringList{QStringLiteral("QFileDialog")});
    QCOMPARE(dialog.projectFile(), dir.filePath(file));
    QCOMPARE(dialog.dataDir(), dir.filePath(folder));
}

void TestNewProjectDlg::dataFolderFollowsFile()
{
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    dialog.projectFileChosen(QStringLiteral("/dados/campo.norte.zrn"));
    QCOMPARE(dialog.dataDir(), QStringLiteral("/dados/campo"));
    QCOMPARE(dialog.projectFile(), QStringLiteral("/dados/campo.norte.zrn"));
    dialog.dataDirChosen(QStringLiteral("/outro/dados"));
    dialog.projectFileChosen(QStringLiteral("/dados/Bacia.zrn"));
    QCOMPARE(dialog.dataDir(), QStringLiteral("/outro/dados"));
}

void TestNewProjectDlg::checkDataDir_data()
{
    QTest::addColumn<QString>("folder"); // under a temporary folder
    QTest::addColumn<bool>("withEntry");
    QTest::addColumn<bool>("withHiddenEntry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("boxTitle");

    QTest::newRow("empty folder") << "vazio" << false << false << 0 << true << QString();
    QTest::newRow("only hidden entries count as empty") << "oculto" << false << true << 0 << true << QString();
    QTest::newRow("missing folder, parent exists") << "novo" << false << false << 0 << true << QString();
    QTest::newRow("missing parent") << "falta/novo" << false << false << 0 << false << "Erro";
    QTest::newRow("not empty, answered Yes") << "cheio" << true << false << int(QMessageBox::Yes) << true << "Aviso";
    QTest::newRow("not empty, answered No") << "cheio" << true << false << int(QMessageBox::No) << false << "Aviso";
}

void TestNewProjectDlg::checkDataDir()
{
    QFETCH(QString, folder);
    QFETCH(bool, withEntry);
    QFETCH(bool, withHiddenEntry);
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, boxTitle);

    QTemporaryDir temp;
    const QString path = temp.path() + QLatin1Char('/') + folder;
    if (folder != QLatin1String("novo") && !folder.startsWith(QLatin1String("falta")))
        QVERIFY(QDir().mkpath(path));
    if (withEntry) {
        QFile file(path + QStringLiteral("/dados.zdb"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (withHiddenEntry) {
        QFile file(path + QStringLiteral("/.oculto"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ModalAnswerer answerer;
    if (answer)
        answerer.answers << QMessageBox::StandardButton(answer);
    QCOMPARE(::checkDataDir(path, nullptr), accepted);
    if (boxTitle.isEmpty()) {
        QVERIFY(answerer.titles.isEmpty());
    } else {
        QCOMPARE(answerer.titles, QStringList{boxTitle});
        if (boxTitle == QLatin1String("Erro"))
            QCOMPARE(answerer.texts.first(),
                     QStringLiteral("Diretório %1 não encontrado.").arg(QDir::toNativeSeparators(QDir::cleanPath(path))));
        else
            QVERIFY(answerer.texts.first().startsWith(QStringLiteral("O diretório %1 não está vazio.").arg(QDir::toNativeSeparators(path))));
    }
}

void TestNewProjectDlg::protectionCancelledClearsPassword()
{
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *d) {
        d->findChild<QCheckBox *>(QStringLiteral("pswdChkBox"))->setChecked(true);
        d->findChild<QLineEdit *>(QStringLiteral("pswdLEd"))->setText(QStringLiteral("segredo1"));
        d->findChild<QLineEdit *>(QStringLiteral("cfmtLEd"))->setText(QStringLiteral("segredo1"));
        d->findChild<QCheckBox *>(QStringLiteral("readOnlyChkBox"))->setChecked(true);
        d->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    };
    QMetaObject::invokeMethod(&dialog, "defineProtection");
    QVERIFY(!dialog.accessibility().isEmpty());
    QVERIFY(dialog.readOnlyWithoutPassword());
    answerer.dialogHandler = [](QDialog *d) { d->reject(); };
    QMetaObject::invokeMethod(&dialog, "defineProtection");
    QVERIFY(dialog.accessibility().isEmpty());
    QVERIFY(!dialog.readOnlyWithoutPassword());
}

void TestNewProjectDlg::readers()
{
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    QVERIFY(!dialog.authorLed->text().isEmpty()); // the default user name
    dialog.nameLed->setText(QStringLiteral("  Bacia de Campos "));
    dialog.descriptionTed->setPlainText(QStringLiteral("\n Poços do pós-sal \n"));
    QCOMPARE(dialog.projectName(), QStringLiteral("Bacia de Campos"));
    QCOMPARE(dialog.description(), QStringLiteral("Poços do pós-sal"));
    QVERIFY(dialog.projection().isNull());
    QComboBox *projection = dialog.coordEditor()->projectionCombo();
    projection->setCurrentIndex(projection->findData(31984));
    QVERIFY(dialog.projection().contains(QStringLiteral("UTM zone 24S")));
    QVERIFY(!dialog.northRdb->isChecked() && !dialog.southRdb->isChecked());
}

// Enter in the EPSG field chooses the system typed and keeps the form open; only then does
// Enter submit it.
void TestNewProjectDlg::enterInSearchSearches()
{
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    dialog.nameLed->setText(QStringLiteral("Bacia"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalAnswerer answerer;
    QLineEdit *search = dialog.coordEditor()->searchEdit();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("EPSG:31984"));
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(answerer.titles.isEmpty());
    QVERIFY(dialog.isVisible());
    QComboBox *projection = dialog.coordEditor()->projectionCombo();
    QCOMPARE(projection->currentData().toInt(), 31984);
    // An empty field has no action of its own: Enter is the form's (its Ok names what is missing).
    search->clear();
    QTest::keyClick(search, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles, QStringList{QStringLiteral("Erro validando dados.")}, 60000);
}

void TestNewProjectDlg::typedProjectFile_data()
{
    QTest::addColumn<QString>("typed"); // under the default folder when relative
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("without the suffix") << "campo" << "campo.zrn" << "campo";
    QTest::newRow("with it") << "campo.zrn" << "campo.zrn" << "campo";
    QTest::newRow("another suffix stays") << "campo.norte" << "campo.norte" << "campo";
    QTest::newRow("in a sub-folder") << "bacia/campo" << "bacia/campo.zrn" << "bacia/campo";
}

// A click in "Arquivo de projeto" and typing fill that field, as the file button does (".zrn"
// added, the data folder beside it); the EPSG field, where the focus was, gets none of it.
void TestNewProjectDlg::typedProjectFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    NewProjectDlg dialog(nullptr, dir.path(), QStringLiteral("Projeto1.zrn"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *search = dialog.coordEditor()->searchEdit();
    search->setFocus();
    const QString searchText = search->text();
    QTest::mouseClick(dialog.projectFileLed, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), dialog.projectFileLed);
    QTest::keyClicks(QApplication::focusWidget(), dir.filePath(typed));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(search->text(), searchText);
    QCOMPARE(dialog.projectFile(), dir.filePath(file));
    QCOMPARE(dialog.dataDir(), dir.filePath(folder));
    // A relative name is taken in the default folder, where the file button starts.
    dialog.projectFileLed->setText(typed);
    QVERIFY(QMetaObject::invokeMethod(dialog.projectFileLed, "editingFinished"));
    QCOMPARE(dialog.projectFile(), dir.filePath(file));
}

// The data folder is filled by its button only: a click in it takes the keys typed next, so they
// land in no other field.
void TestNewProjectDlg::dataFolderTakesNoKeysOfOthers()
{
    NewProjectDlg dialog(nullptr, QStringLiteral("/dados"), QStringLiteral("Projeto1.zrn"));
    dialog.projectFileChosen(QStringLiteral("/dados/campo.zrn"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *search = dialog.coordEditor()->searchEdit();
    search->setFocus();
    QTest::mouseClick(dialog.projectDirLed, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    QCOMPARE(search->text(), QString());
    QCOMPARE(dialog.dataDir(), QStringLiteral("/dados/campo"));
}

QTEST_MAIN(TestNewProjectDlg)
#include "tst_newProjectDlg.moc"
