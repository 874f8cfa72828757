#include <QTest>

#include <QSettings>

#include <memory>

#include "settingsSandbox.h"
#include "pdmfmAppFolders.h"

class TstPdmfmAppFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void applicationFolderDropsBuildTail_data();
    void applicationFolderDropsBuildTail();
    void configFolderSearch();
    void expansion_data();
    void expansion();
    void registeredPaths_data();
    void registeredPaths();
    void registeredFiles_data();
    void registeredFiles();
    void libraryPaths_data();
    void libraryPaths();
    void userFolder_data();
    void userFolder();
    void fileTypeLocations_data();
    void fileTypeLocations();
    void locationDirs_data();
    void locationDirs();
    void subfolders();

private:
    QString dir(const QString &name) const { return m_root.path() + QLatin1Char('/') + name; }
    std::unique_ptr<PdmfmAppFolders> makeFolders(bool withUser);

    TestSettingsSandbox m_sandbox;
    QTemporaryDir m_root;
    QByteArray m_oldHome;
};

void TstPdmfmAppFolders::initTestCase()
{
    QVERIFY(m_sandbox.holdsStore());
    m_oldHome = qgetenv("HOME");
    // The home folder of these tests: nothing is created in the real one.
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("home")));
    qputenv("HOME", dir(QStringLiteral("home")).toLocal8Bit());
    for (const char *sub : {"app/config", "app/help", "manual", "lib", "user", "project"})
        QVERIFY(QDir(m_root.path()).mkpath(QLatin1String(sub)));
    QFile file(dir(QStringLiteral("app/config/master.zrn")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TstPdmfmAppFolders::init()
{
    QSettings().clear();
    QDir(dir(QStringLiteral("home/Zorna"))).removeRecursively();
}

std::unique_ptr<PdmfmAppFolders> TstPdmfmAppFolders::makeFolders(bool withUser)
{
    auto folders = std::make_unique<PdmfmAppFolders>(dir(QStringLiteral("app")));
    QString message;
    QDir::setCurrent(m_root.path());
    folders->findConfigDir(QStringLiteral("config"), message);
    if (withUser) {
        QSettings().setValue(QStringLiteral("userPath"), dir(QStringLiteral("user")));
        folders->setupUserDir({}, message);
    }
    return folders;
}

void TstPdmfmAppFolders::applicationFolderDropsBuildTail_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/opt/zorna" << "/opt/zorna";
    QTest::newRow("debug") << "/opt/zorna/debug" << "/opt/zorna";
    QTest::newRow("release") << "/opt/zorna/release/" << "/opt/zorna";
    QTest::newRow("only the last part") << "/opt/release/bin" << "/opt/release/bin";
    // The test is case-sensitive: a folder the user named "Release" stays.
    QTest::newRow("Release kept") << "/opt/zorna/Release" << "/opt/zorna/Release";
    QTest::newRow("Debug kept") << "/opt/zorna/Debug" << "/opt/zorna/Debug";
}

void TstPdmfmAppFolders::applicationFolderDropsBuildTail()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QCOMPARE(PdmfmAppFolders(given).applicationDir(), expected);
    QCOMPARE(PdmfmAppFolders(given).fileTypes, QStringList{QStringLiteral("Unknown")});
}

void TstPdmfmAppFolders::configFolderSearch()
{
    PdmfmAppFolders folders(dir(QStringLiteral("app")));
    QString message = QStringLiteral("old");
    // Not under the current folder, found under the application folder.
    QVERIFY(QDir::setCurrent(dir(QStringLiteral("project"))));
    QVERIFY(folders.findConfigDir(QStringLiteral("config"), message));
    QCOMPARE(folders.configDir(), dir(QStringLiteral("app/config")));
    QVERIFY(message.isEmpty());
    // The current folder comes first.
    QVERIFY(QDir::setCurrent(dir(QStringLiteral("app"))));
    QVERIFY(folders.findConfigDir(QStringLiteral("help"), message));
    QCOMPARE(folders.configDir(), dir(QStringLiteral("app/help")));
    QVERIFY(QDir::setCurrent(dir(QStringLiteral("project"))));
    QVERIFY(!folders.findConfigDir(QStringLiteral("nenhum"), message));
    QCOMPARE(message, QStringLiteral("Diretório não encontrado.\nOpções buscadas:\n%1\n%2")
                          .arg(dir(QStringLiteral("project/nenhum")), dir(QStringLiteral("app/nenhum"))));
    // An absolute folder (the program's "config" as start-up names it) is the one place looked in.
    const QString absent = dir(QStringLiteral("app/nenhum"));
    QVERIFY(!folders.findConfigDir(absent, message));
    QCOMPARE(message, QStringLiteral("Diretório não encontrado.\nOpções buscadas:\n%1").arg(absent));
    QVERIFY(folders.findConfigDir(dir(QStringLiteral("app/config")), message));
    QCOMPARE(folders.configDir(), dir(QStringLiteral("app/config")));
}

void TstPdmfmAppFolders::expansion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "<root>" is the test folder
    QTest::newRow("home") << "$HOME/dados" << "<root>/home/dados";
    QTest::newRow("user") << "$USER/modelos" << "<root>/user/modelos";
    QTest::newRow("configuration before program") << "$APPCONFIG/a.lua" << "<root>/app/config/a.lua";
    QTest::newRow("program") << "$APP/help" << "<root>/app/help";
    QTest::newRow("cleaned") << "$APP//x/../help/" << "<root>/app/help";
    QTest::newRow("empty") << "" << "";
}

void TstPdmfmAppFolders::expansion()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    auto folders = makeFolders(true);
    expected.replace(QLatin1String("<root>"), m_root.path());
    QCOMPARE(folders->expand(text), expected);
}

void TstPdmfmAppFolders::registeredPaths_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("helpDir");
    QTest::newRow("existing folder") << "defaultProjectPath" << QVariant("$HOME/../project") << "<root>/project"
                                     << "<root>/app/help";
    QTest::newRow("missing folder: home") << "defaultImportPath" << QVariant("/nao/existe") << "<root>/home"
                                          << "<root>/app/help";
    QTest::newRow("unset: home") << "defaultScriptPath" << QVariant() << "<root>/home" << "<root>/app/help";
    QTest::newRow("a file is no folder") << "defaultTemplatePath" << QVariant("$APPCONFIG/master.zrn") << "<root>/home"
                                         << "<root>/app/help";
    QTest::newRow("help set") << "helpPath" << QVariant("$HOME/../manual") << "<root>/manual" << "<root>/manual";
    QTest::newRow("help missing") << "helpPath" << QVariant("/nao/existe") << "<root>/app/help" << "<root>/app/help";
}

void TstPdmfmAppFolders::registeredPaths()
{
    QFETCH(QString, key);
    QFETCH(QVariant, setting);
    QFETCH(QString, expected);
    QFETCH(QString, helpDir);
    if (setting.isValid())
        QSettings().setValue(key, setting);
    auto folders = makeFolders(true);
    folders->registerPaths({key});
    QCOMPARE(folders->path(key), expected.replace(QLatin1String("<root>"), m_root.path()));
    QCOMPARE(folders->helpDir(), helpDir.replace(QLatin1String("<root>"), m_root.path()));
}

void TstPdmfmAppFolders::registeredFiles_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("existing file") << QVariant("$APPCONFIG/master.zrn") << "<root>/app/config/master.zrn";
    QTest::newRow("missing file") << QVariant("$APPCONFIG/outro.zrn") << "";
    QTest::newRow("a folder is no file") << QVariant("$APPCONFIG") << "";
    QTest::newRow("unset") << QVariant() << "";
}

void TstPdmfmAppFolders::registeredFiles()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, expected);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("masterBasePath"), setting);
    auto folders = makeFolders(true);
    folders->registerFiles({QStringLiteral("masterBasePath")});
    QCOMPARE(folders->file(QStringLiteral("masterBasePath")), expected.replace(QLatin1String("<root>"), m_root.path()));
}

void TstPdmfmAppFolders::libraryPaths_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset: configuration") << QVariant() << "<root>/app/config";
    QTest::newRow("existing") << QVariant("$HOME/../lib") << "<root>/lib";
    QTest::newRow("missing: empty") << QVariant("/nao/existe") << "";
}

void TstPdmfmAppFolders::libraryPaths()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, expected);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("lib_paths/PdmLib"), setting);
    auto folders = makeFolders(true);
    QCOMPARE(folders->libraryPath(QStringLiteral("PdmLib")), expected.replace(QLatin1String("<root>"), m_root.path()));
}

void TstPdmfmAppFolders::userFolder_data()
{
    QTest::addColumn<QVariant>("userPath");
    QTest::addColumn<QVariant>("create");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected"); // the user folder, or the message
    QTest::newRow("existing") << QVariant("$HOME/../user") << QVariant() << true << "<root>/user";
    QTest::newRow("default, not to be created")
        << QVariant() << QVariant()
        << false
        << "Diretório pessoal do usuário não foi encontrado (<root>/home/Zorna).\nConfigurações atuais indicam que "
           "este não deve ser criado pelo sistema.";
    QTest::newRow("default, created") << QVariant() << QVariant(true) << true << "<root>/home/Zorna";
    QTest::newRow("cannot be created") << QVariant("$APPCONFIG/master.zrn/x") << QVariant(true) << false
                                       << "Erro criando diretório pessoal do usuário (<root>/app/config/master.zrn/x).\n";
}

void TstPdmfmAppFolders::userFolder()
{
    QFETCH(QVariant, userPath);
    QFETCH(QVariant, create);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    expected.replace(QLatin1String("<root>"), m_root.path());
    // "$APPCONFIG" is not expanded in the user folder: only "$HOME" is.
    if (userPath.isValid())
        QSettings().setValue(QStringLiteral("userPath"),
                             userPath.toString().replace(QLatin1String("$APPCONFIG"), dir(QStringLiteral("app/config"))));
    if (create.isValid())
        QSettings().setValue(QStringLiteral("createUserDir"), create);
    auto folders = makeFolders(false);
    folders->registerFileType(QStringLiteral("Image"), QStringLiteral("Imagens"), QStringLiteral("images"),
                              QString(), PdmfmAppFolders::ProjectLocation, QString());
    folders->registerFileType(QStringLiteral("Icon"), QStringLiteral("Ícones"), QStringLiteral("icons"),
                              QStringLiteral("defaultIconLocation"), PdmfmAppFolders::ProjectLocation, QString());
    QString message;
    QCOMPARE(folders->setupUserDir({QStringLiteral("maps")}, message), ok);
    if (ok) {
        QCOMPARE(folders->userDir(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(folders->expand(QStringLiteral("$USER")), expected);
        // The user folder gets the extra names and the folders of kinds a setting may send
        // there; a kind without a settings key stays in the projects.
        QVERIFY(QFileInfo(expected + QStringLiteral("/maps")).isDir());
        QVERIFY(QFileInfo(expected + QStringLiteral("/icons")).isDir());
        QVERIFY(!QFileInfo(expected + QStringLiteral("/images")).exists());
    } else {
        QCOMPARE(message, expected);
        QVERIFY(folders->userDir().isEmpty());
    }
    // Projects get every kind's folder, never the user folder's extra names.
    QCOMPARE(folders->subFolders(), (QStringList{QStringLiteral("icons"), QStringLiteral("images")}));
}

void TstPdmfmAppFolders::fileTypeLocations_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("defaultLocation");
    QTest::addColumn<bool>("userExists");
    QTest::addColumn<int>("expected");
    QTest::newRow("default kept") << QVariant() << int(PdmfmAppFolders::LinkedLocation) << true
                                  << int(PdmfmAppFolders::LinkedLocation);
    QTest::newRow("setting in any case") << QVariant("USER") << int(PdmfmAppFolders::ProjectLocation) << true
                                         << int(PdmfmAppFolders::UserLocation);
    QTest::newRow("linked") << QVariant("linked") << int(PdmfmAppFolders::ProjectLocation) << true
                            << int(PdmfmAppFolders::LinkedLocation);
    QTest::newRow("unknown text ignored") << QVariant("nuvem") << int(PdmfmAppFolders::ProjectLocation) << true
                                          << int(PdmfmAppFolders::ProjectLocation);
    QTest::newRow("user without user folder") << QVariant("user") << int(PdmfmAppFolders::ProjectLocation) << false
                                              << int(PdmfmAppFolders::ProjectLocation);
}

void TstPdmfmAppFolders::fileTypeLocations()
{
    QFETCH(QVariant, setting);
    QFETCH(int, defaultLocation);
    QFETCH(bool, userExists);
    QFETCH(int, expected);
    if (setting.isValid())
        QSettings().setValue(QStringLiteral("defaultImageLocation"), setting);
    if (!userExists)
        QSettings().setValue(QStringLiteral("userPath"), QStringLiteral("/nao/existe"));
    auto folders = makeFolders(userExists);
    folders->registerFileType(QStringLiteral("Image"), QStringLiteral("Imagens"), QStringLiteral("images"),
                              QStringLiteral("defaultImageLocation"), defaultLocation, QString());
    QCOMPARE(folders->fileTypeLocation(QStringLiteral("Image")), expected);
    QCOMPARE(folders->fileTypes, (QStringList{QStringLiteral("Unknown"), QStringLiteral("Image")}));
    QCOMPARE(folders->fileTypeDescription(QStringLiteral("Image")), QStringLiteral("Imagens"));
    QCOMPARE(folders->fileTypeDescription(QStringLiteral("Unknown")), QStringLiteral("Outros"));
    // A kind name never registered reads as "Outros", in the project.
    QCOMPARE(folders->fileTypeDescription(QStringLiteral("Nenhum")), QStringLiteral("Outros"));
    QCOMPARE(folders->fileTypeLocation(QStringLiteral("Nenhum")), int(PdmfmAppFolders::ProjectLocation));
}

void TstPdmfmAppFolders::locationDirs_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("location");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("expected");
    QTest::newRow("project, sub-folder made") << "Image" << 1 << true << "<root>/project/images";
    QTest::newRow("project, not made") << "Image" << 1 << false << "<root>/project/images";
    QTest::newRow("user") << "Image" << 2 << true << "<root>/user/images";
    // The installation folder: stored system paths begin with "config/".
    QTest::newRow("system") << "Image" << 4 << false << "<root>/app/images";
    QTest::newRow("linked: none") << "Image" << 8 << true << "";
    QTest::newRow("unknown location") << "Image" << 3 << true << "";
    QTest::newRow("no sub-folder") << "Unknown" << 1 << true << "<root>/project";
    QTest::newRow("cannot create") << "Blocked" << 1 << true << "";
}

void TstPdmfmAppFolders::locationDirs()
{
    QFETCH(QString, type);
    QFETCH(int, location);
    QFETCH(bool, create);
    QFETCH(QString, expected);
    expected.replace(QLatin1String("<root>"), m_root.path());
    QDir(dir(QStringLiteral("project/images"))).removeRecursively();
    auto folders = makeFolders(true);
    folders->registerFileType(QStringLiteral("Image"), QStringLiteral("Imagens"), QStringLiteral("images"), QString(),
                              1, QString());
    // A file stands where the sub-folder should go.
    folders->registerFileType(QStringLiteral("Blocked"), QStringLiteral("x"), QStringLiteral("master.zrn/sub"),
                              QString(), 1, QString());
    const QString base = type == QLatin1String("Blocked") ? dir(QStringLiteral("app/config")) : dir(QStringLiteral("project"));
    QCOMPARE(folders->locationDir(type, location, base, create), expected);
    if (!expected.isEmpty() && location == 1 && type == QLatin1String("Image"))
        QCOMPARE(QFileInfo(expected).isDir(), create);
}

void TstPdmfmAppFolders::subfolders()
{
    auto folders = makeFolders(true);
    QString message;
    folders->registerFileType(QStringLiteral("GeoData"), QStringLiteral("Mapas"), QStringLiteral("maps"), QString(),
                              PdmfmAppFolders::ProjectLocation, QString());
    folders->registerFileType(QStringLiteral("Template"), QStringLiteral("Modelos"), QStringLiteral("templates"),
                              QString(), PdmfmAppFolders::ProjectLocation, QString());
    folders->setupUserDir({QStringLiteral("Scripts")}, message);
    QTemporaryDir project;
    QString error;
    QVERIFY(folders->createSubfolders(project.path(), error));
    QVERIFY(error.isEmpty());
    QVERIFY(QFileInfo(project.filePath(QStringLiteral("maps"))).isDir());
    QVERIFY(QFileInfo(project.filePath(QStringLiteral("templates"))).isDir());
    QVERIFY(!QFileInfo(project.filePath(QStringLiteral("Scripts"))).exists());
    // A folder with a file in it stays, and is reported.
    QFile kept(project.filePath(QStringLiteral("maps/a.shp")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QVERIFY(!folders->removeSubfolders(project.path(), error));
    QCOMPARE(error, QStringLiteral("Erro removendo diretório %1\n").arg(project.filePath(QStringLiteral("maps"))));
    QVERIFY(!QFileInfo(project.filePath(QStringLiteral("templates"))).exists());
    // A file in the way of a sub-folder.
    QVERIFY(QDir(project.filePath(QStringLiteral("maps"))).removeRecursively());
    QFile blocker(project.filePath(QStringLiteral("maps")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    error.clear();
    QVERIFY(!folders->createSubfolders(project.path(), error));
    QCOMPARE(error, QStringLiteral("Erro criando diretório %1\n").arg(project.filePath(QStringLiteral("maps"))));
}

QTEST_MAIN(TstPdmfmAppFolders)
#include "tst_pdmfmAppFolders.moc"
