/*
 * Writes small Lua settings files into a temporary configuration folder, runs
 * UserConfig::setupConfiguration on them and reads the outcome back from QSettings. init() empties
 * the store before every test function and data row, so a test puts its stored values first, then
 * writes the file, then calls setup(). The sandbox, the folder and m_folders live for the whole
 * run, and a userSettings.lua stays on disk until the next write or removal. The last tests check
 * the shipped file, the small getters over the store, the place of the store and the date text.
 */
#include <QTest>

#include <QSettings>

#include "settingsSandbox.h"
#include "pdmfmAppFolders.h"
#include "platformUtils.h"
#include "qtDocumentManager.h"
#include "qtOptionalMessageBox.h"
#include "userConfig.h"

class TstUserConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storedKeysWinOverFile();
    void clearFlagTakesFileAgain();
    void entries_data();
    void entries();
    void failures_data();
    void failures();
    void shippedFile();
    void defaultUserNameFallsBack_data();
    void defaultUserNameFallsBack();
    void smallServices();
    void settingsPlace();
    void datesInTheInterfaceLanguage_data();
    void datesInTheInterfaceLanguage();

private:
    void writeFile(const QByteArray &text);
    bool setup(bool clear, QString *message);

    TestSettingsSandbox m_sandbox;
    QTemporaryDir m_config;
    // Made in initTestCase(), because it needs the path of m_config. Declared after it, so it is
    // destroyed before the temporary folder goes.
    std::unique_ptr<PdmfmAppFolders> m_folders;
};

void TstUserConfig::initTestCase()
{
    // Must stay the first check: when initTestCase() fails, Qt Test runs none of the test
    // functions, so init() does not clear a settings store outside the sandbox.
    QVERIFY(m_sandbox.holdsStore());
    m_folders = std::make_unique<PdmfmAppFolders>(m_config.path());
    QString message;
    // The configuration folder under the (temporary) application folder, named by its full path:
    // a relative name is looked for in the working folder first, and the build's bin folder has
    // the checkout's config folder, whose userSettings.lua the tests would overwrite.
    QVERIFY(QDir(m_config.path()).mkdir(QStringLiteral("config")));
    QVERIFY2(m_folders->findConfigDir(m_config.filePath(QStringLiteral("config")), message), qPrintable(message));
    QCOMPARE(m_folders->configDir(), QDir::cleanPath(m_config.filePath(QStringLiteral("config"))));
}

void TstUserConfig::init()
{
    QSettings().clear();
}

void TstUserConfig::writeFile(const QByteArray &text)
{
    // Truncate matters because the tests share one file: a shorter text would otherwise keep the
    // tail of the one before. A failed QVERIFY here only leaves this helper; the calling test goes
    // on.
    QFile file(m_folders->configDir() + QStringLiteral("/userSettings.lua"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

bool TstUserConfig::setup(bool clear, QString *message)
{
    return UserConfig::setupConfiguration(m_folders.get(), clear, *message);
}

void TstUserConfig::storedKeysWinOverFile()
{
    // Two keys are stored beforehand and also stand in the file with other values; the other two
    // stand in the file alone. So one run shows both halves of the rule: stored "Ana" stays over
    // "Bia", while the absent lib_paths/proj4 is filled in.
    QSettings().setValue(QStringLiteral("defUserName"), QStringLiteral("Ana"));
    QSettings().setValue(QStringLiteral("lib_paths/PdmLib"), QStringLiteral("/opt/lib"));
    writeFile("parameters = { defUserName = 'Bia', loadProjectState = true, ['lib_paths/PdmLib'] = '/x',"
              " ['lib_paths/proj4'] = '/usr/share/proj' }");
    QString message;
    QVERIFY2(setup(false, &message), qPrintable(message));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("defUserName")).toString(), QStringLiteral("Ana"));
    QCOMPARE(settings.value(QStringLiteral("lib_paths/PdmLib")).toString(), QStringLiteral("/opt/lib"));
    QCOMPARE(settings.value(QStringLiteral("loadProjectState")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("lib_paths/proj4")).toString(), QStringLiteral("/usr/share/proj"));
    QVERIFY(loadProjectStateSetting());
    // A value the user changes afterwards survives the next start.
    settings.setValue(QStringLiteral("loadProjectState"), false);
    // The file still says loadProjectState = true. The second run finds the key stored as false
    // and leaves it, which is how a user's change outlives the file's value.
    QVERIFY(setup(false, &message));
    QVERIFY(!loadProjectStateSetting());
}

void TstUserConfig::clearFlagTakesFileAgain()
{
    QSettings().setValue(QStringLiteral("defUserName"), QStringLiteral("Ana"));
    // This key is not in the file. Comparing allKeys() with the single defUserName then shows that
    // the clear flag empties the whole store, not just the keys the file sets again.
    QSettings().setValue(QStringLiteral("dismissed_messages/SETUP_PDM_WARNING"), QStringLiteral("N1024"));
    writeFile("parameters = { defUserName = 'Bia' }");
    QString message;
    QVERIFY(setup(true, &message));
    QSettings settings;
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("defUserName")});
    QCOMPARE(settings.value(QStringLiteral("defUserName")).toString(), QStringLiteral("Bia"));
    QCOMPARE(defaultUserName(), QStringLiteral("Bia"));
}

void TstUserConfig::entries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // null: not written

    QTest::newRow("text") << QByteArray("parameters = { userPath = '$HOME/Zorna' }") << "userPath" << "$HOME/Zorna";
    QTest::newRow("boolean") << QByteArray("parameters = { createUserDir = false }") << "createUserDir" << "false";
    QTest::newRow("number") << QByteArray("parameters = { ['project_history/max_items'] = 8 }")
                            << "project_history/max_items" << "8";
    // Lua numbers list items from 1, so 'segundo' is item 2 and is stored under the key "2".
    QTest::newRow("array part under its number") << QByteArray("parameters = { 'primeiro', 'segundo' }") << "2"
                                                 << "segundo";
    QTest::newRow("nil writes nothing") << QByteArray("parameters = { locale = nil }") << "locale" << QString();
    QTest::newRow("table value ignored") << QByteArray("parameters = { t = { 1 } }") << "t" << QString();
    QTest::newRow("UTF-8 text") << QByteArray("parameters = { defUserName = 'Conceição' }") << "defUserName"
                                << "Conceição";
    // The os table is there in part: os.date works, while the failures() rows expect os.remove and
    // os.getenv to raise an error.
    QTest::newRow("os time is there") << QByteArray("parameters = { stamp = os.date('%Y') }") << "stamp"
                                      << QDate::currentDate().toString(QStringLiteral("yyyy"));
}

void TstUserConfig::entries()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    writeFile(file);
    QString message;
    QVERIFY2(setup(false, &message), qPrintable(message));
    QSettings settings;
    // A null expected text demands that the key is absent. An empty but non-null text would demand
    // a stored empty value, so the two must not be mixed up in the rows.
    QCOMPARE(settings.contains(key), !expected.isNull());
    if (!expected.isNull())
        QCOMPARE(settings.value(key).toString(), expected);
}

void TstUserConfig::failures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("messageStart"); // "%1" is the file's path
    QTest::addColumn<bool>("fileMissing");

    const QString loading = QStringLiteral("Erro carregando arquivo de configuração:\n");
    // "%1" is replaced by the file's full path in failures(). The faulty "a = = 1" stands on the
    // second line of the text, hence ":2:".
    QTest::newRow("syntax error names file and line") << QByteArray("parameters = {\n  a = = 1\n}") << loading + "%1:2:"
                                                      << false;
    QTest::newRow("no table") << QByteArray("x = 1") << "Erro obtendo tabela de parâmetros" << false;
    QTest::newRow("not a table") << QByteArray("parameters = 'a'") << "Erro obtendo tabela de parâmetros" << false;
    // The table is complete when error() runs, so a = 1 could already be read. The test wants the
    // whole file refused and no "a" in the store.
    QTest::newRow("run-time error after the table") << QByteArray("parameters = { a = 1 }\nerror('falhou')")
                                                    << loading + "%1:2: falhou" << false;
    QTest::newRow("no file") << QByteArray() << loading << true;
    QTest::newRow("removing files refused") << QByteArray("os.remove('x') parameters = { a = 1 }") << loading + "%1:1:"
                                            << false;
    QTest::newRow("reading files refused") << QByteArray("parameters = { a = io.open('/etc/passwd') }")
                                           << loading + "%1:1:" << false;
    QTest::newRow("environment refused") << QByteArray("parameters = { a = os.getenv('HOME') }") << loading + "%1:1:"
                                         << false;
    // The loop starts after a valid table, and only an interruption from inside setupConfiguration
    // ends it; without one this row would hang the test program.
    QTest::newRow("endless loop stopped") << QByteArray("parameters = { a = 1 }\nwhile true do end")
                                          << loading + "Script interrompido" << false;
}

void TstUserConfig::failures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, messageStart);
    QFETCH(bool, fileMissing);
    const QString path = m_folders->configDir() + QStringLiteral("/userSettings.lua");
    // The file of the row before is still on disk, so it has to be deleted for the missing-file
    // case.
    if (fileMissing)
        QFile::remove(path);
    else
        writeFile(file);
    QString message;
    QVERIFY(!setup(false, &message));
    // The file by its whole path, however long the temporary folder's is.
    const QString start = messageStart.contains(QLatin1String("%1")) ? messageStart.arg(path) : messageStart;
    QVERIFY2(message.startsWith(start), qPrintable(message));
    // Nothing of a failed file is written.
    QVERIFY(!QSettings().contains(QStringLiteral("a")));
}

void TstUserConfig::shippedFile()
{
    PdmfmAppFolders folders;
    QString message;
    // Moves the working folder to the parent of the shipped config folder, so that the relative
    // name "config" finds that one. The change lasts for the rest of the process; the other tests
    // are not touched by it because m_folders was given an absolute path.
    QVERIFY(QDir::setCurrent(QStringLiteral(ZORNA_CONFIG_DIR "/..")));
    QVERIFY2(folders.findConfigDir(QStringLiteral("config"), message), qPrintable(message));
    QVERIFY2(UserConfig::setupConfiguration(&folders, false, message), qPrintable(message));
    QSettings settings;
    // Only the presence of the keys is checked, not their values. The store was empty before, so a
    // key found here was written by setupConfiguration; the key itself is the failure text.
    for (const char *key : {"userPath", "createUserDir", "helpPath", "defaultProjectPath", "loadProjectState",
                            "lib_paths/PdmLib", "defaultImageLocation", "defaultTemplateLocation"})
        QVERIFY2(settings.contains(QLatin1String(key)), key);
    QCOMPARE(QtDocumentManager::settingsGroup(), QStringLiteral("project_history"));
    QCOMPARE(QtOptionalMessageBox::settingsGroup(), QStringLiteral("dismissed_messages"));
}

void TstUserConfig::defaultUserNameFallsBack_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("systemName");
    QTest::newRow("absent") << QVariant() << true;
    // QVariant(QString()) is a valid variant holding a null text, so this row does store the key,
    // unlike "absent", whose invalid variant makes the test skip setValue().
    QTest::newRow("empty") << QVariant(QString()) << true;
    QTest::newRow("set") << QVariant(QStringLiteral("Geóloga")) << false;
}

void TstUserConfig::defaultUserNameFallsBack()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, systemName);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("defUserName"), stored);
    QCOMPARE(defaultUserName(), systemName ? currentUserName() : stored.toString());
}

void TstUserConfig::smallServices()
{
    QCOMPARE(dateTimeDisplayFormat(), QStringLiteral("dd-MMM-yyyy hh:mm"));
    QVERIFY(!loadProjectStateSetting());
}

void TstUserConfig::settingsPlace()
{
    // A wrong name goes in first, so the comparison below passes only if setApplicationNames()
    // really replaces it.
    QCoreApplication::setOrganizationName(QStringLiteral("x"));
    UserConfig::setApplicationNames();
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Xelvo Sistemas"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zorna"));
    // QSettings takes the names at construction, so this object must be made after
    // setApplicationNames(). The path is the Unix layout: a folder for the organization and a
    // .conf file named after the application.
    QCOMPARE(QSettings().fileName(), m_sandbox.path() + QStringLiteral("/Xelvo Sistemas/Zorna.conf"));
}

void TstUserConfig::datesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "19-dez.-2026 10:05";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "19-Dec-2026 10:05";
}

void TstUserConfig::datesInTheInterfaceLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    const QLocale before;
    QLocale::setDefault(locale);
    const QString shown = displayDateTime(QDateTime(QDate(2026, 12, 19), QTime(10, 5)));
    // Restored before the comparison, because QCOMPARE returns from the function on failure and
    // would leave the row's locale as the default for what runs next.
    QLocale::setDefault(before);
    QCOMPARE(shown, text);
}

QTEST_MAIN(TstUserConfig)
#include "tst_userConfig.moc"
