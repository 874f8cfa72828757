// The configuration folder comes from the installed program (or an explicit setting), never
// from the folder the program was started in.

#include "applicationBody.h"
#include "commandLineOptions.h"
#include "pdmfmAppFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestConfigFolder : public QObject
{
    Q_OBJECT

private slots:
    void ignoresWorkingFolder();
};

void TestConfigFolder::ignoresWorkingFolder()
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    QTemporaryDir foreign;
    QVERIFY(QDir(foreign.path()).mkdir(QStringLiteral("config")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(foreign.path()));
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    ApplicationBody::registerFileKinds(&folders);
    const bool ok = setupUserConfiguration(&folders, CommandLineOptions({QStringLiteral("zorna")}));
    QDir::setCurrent(previous);
    QVERIFY(ok);
    QCOMPARE(QDir(folders.configDir()).canonicalPath(), QDir(QStringLiteral(ZORNA_BIN_DIR "/config")).canonicalPath());
}

QTEST_MAIN(TestConfigFolder)
#include "tst_configFolder.moc"
