#include "applicationBody.h"
#include "commandLineOptions.h"
#include "helpAbout.h"
#include "platformUtils.h"
#include "pdmfmAppFolders.h"

#include "modalAnswerer.h"
#include "pdmfmImageManager.h"

#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QLocale>
#include <QTest>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>
#include <QTranslator>

// The start-up up to the main window: every way it ends before the window exists.
class TestApplicationBody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsBeforeWindow_data();
    void endsBeforeWindow();
    void englishUsage();
    void chosenLanguageEverywhere_data();
    void chosenLanguageEverywhere();
    void iconSizes();
    void pictureLibraryQuiet_data();
    void pictureLibraryQuiet();
    void interfaceLocale_data();
    void interfaceLocale();

private:
    QTemporaryDir m_settings;
    QString m_startDir;
};

void TestApplicationBody::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Start-up names the real settings place; keep the tests' settings apart.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    m_startDir = QDir::currentPath();
}

void TestApplicationBody::init()
{
    QDir::setCurrent(m_startDir);
}

void TestApplicationBody::cleanup()
{
    QDir::setCurrent(m_startDir);
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestApplicationBody::endsBeforeWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("textStarts");

    // The usage goes to the terminal: no box.
    QTest::newRow("-h prints the usage and ends with 0")
        << QStringList{"zorna", "-h"} << true << QList<int>() << 0 << QStringList() << QStringList();
    QTest::newRow("-h with -safeMode asks nothing")
        << QStringList{"zorna", "-safeMode", "-h"} << true << QList<int>() << 0 << QStringList() << QStringList();
    QTest::newRow("unknown option is reported and start-up goes on")
        << QStringList{"zorna", "-semJanela", "/?"} << true << QList<int>() << 0 << QStringList{"Zorna"}
        << QStringList{"<html><head/><body><pre>Parametro '-semJanela' nao encontrado.\nUnknown parameter '-semJanela'."};
    QTest::newRow("no configuration folder")
        << QStringList{"zorna"} << false << QList<int>() << -1 << QStringList{"Zorna: Erro"} << QStringList{QString()};
    QTest::newRow("-safeMode declined ends with 0")
        << QStringList{"zorna", "-safeMode"} << true << QList<int>{QMessageBox::Cancel} << 0
        << QStringList{"Aviso!"} << QStringList{"O Zorna será aberto em modo de segurança.\nNeste modo"};
}

void TestApplicationBody::endsBeforeWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withConfig);
    QFETCH(QList<int>, answers);
    QFETCH(int, exitCode);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, textStarts);

    // The program's folder holds the configuration when asked for; the current folder holds one
    // always, and it is never taken (a folder someone else controls).
    QTemporaryDir programDir;
    QTemporaryDir workDir;
    if (withConfig)
        QVERIFY(QFile::link(QStringLiteral(ZORNA_CONFIG_DIR), programDir.path() + QStringLiteral("/config")));
    QVERIFY(QFile::link(QStringLiteral(ZORNA_CONFIG_DIR), workDir.path() + QStringLiteral("/config")));
    QDir::setCurrent(workDir.path());

    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    for (int answer : answers)
        answerer.push(answer);
    QCOMPARE(ApplicationBody::run(arguments, programDir.path()), exitCode);

    // Library warnings may come before the safe-mode question; only the boxes named count.
    QStringList seenTitles;
    QStringList seenTexts;
    for (const ModalAnswerer::Seen &seen : answerer.seen()) {
        if (seen.title.endsWith(QLatin1String(": Avisos")))
            continue;
        seenTitles << seen.title;
        seenTexts << seen.text;
    }
    QCOMPARE(seenTitles, titles);
    for (int i = 0; i < textStarts.size(); ++i)
        QVERIFY2(seenTexts.at(i).startsWith(textStarts.at(i)), qPrintable(seenTexts.at(i)));
    if (!withConfig)
        QVERIFY2(seenTexts.first().contains(QLatin1String("config")), qPrintable(seenTexts.first()));
    // No main window was made.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMainWindow *>(widget));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zorna"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Xelvo Sistemas"));
}

void TestApplicationBody::englishUsage()
{
    // The program's folder of the build holds translations/zorna_en.qm.
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        QCOMPARE(ApplicationBody::run({"zorna", "-language=en", "-h"}, QStringLiteral(ZORNA_BIN_DIR)), 0);
        QCOMPARE(answerer.seen().size(), 0);
        const QString usage = CommandLineOptions::usageText();
        QVERIFY2(usage.startsWith(QStringLiteral("Usage: Zorna [-h|-?]")), qPrintable(usage));
        QVERIFY(usage.contains(QStringLiteral("  -safeMode        Starts Zorna in safe mode\n")));
    }

    // A language without files keeps the Portuguese texts, without a message.
    cleanup();
    ModalAnswerer second(ModalAnswerer::LeaveDialogs);
    QCOMPARE(ApplicationBody::run({"zorna", "-language=xx", "-h"}, QStringLiteral(ZORNA_BIN_DIR)), 0);
    QCOMPARE(second.seen().size(), 0);
    QVERIFY(CommandLineOptions::usageText().startsWith(QStringLiteral("Uso: Zorna")));
}

void TestApplicationBody::chosenLanguageEverywhere_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("editor title") << "en" << "PdmLuaEditorDlg" << "Editor de Scripts" << "Script Editor";
    QTest::newRow("editor mode") << "en" << "PdmLuaEditorDlg" << "Apenas leitura" << "Read only";
    QTest::newRow("editor check box") << "en" << "PdmLuaEditorDlg" << "Limpar o console antes de executar o script"
                                      << "Clear the console before running the script";
    QTest::newRow("editor file filter") << "en" << "PdmLuaEditorDlg" << "Arquivos de script (*.txt *.lua)"
                                        << "Script files (*.txt *.lua)";
    QTest::newRow("stop message") << "en" << "LuaEnv" << "Script interrompido pelo usuário."
                                  << "Script interrupted by the user.";
    QTest::newRow("undo") << "en" << "QObject" << "Desfazer" << "Undo";
    QTest::newRow("properties") << "en" << "ProjectPropertiesDlg" << "Propriedades do projeto" << "Project properties";
    // The datum picture with English labels, and a text of the coordinate editor (maps' own file).
    QTest::newRow("datum picture") << "en" << "DatumReferenceWidget" << ":/globals/icons/datumPt.png"
                                   << ":/globals/icons/datumEn.png";
    QTest::newRow("coordinate type") << "en" << "GeoDataCoordEditorWidget" << "Sem projeção" << "No projection";
    // The display engine's texts and those of its dialogs (pdmv's and pdmvgui's own files).
    QTest::newRow("chart action") << "en" << "PdmvDisplayConfigDlg" << "Configurar gráfico..." << "Configure chart...";
    QTest::newRow("log configuration") << "en" << "PdmvLogConfigDlg" << "Cancelar" << "Cancel";
    // The viewers' texts and the basin-modelling viewers' (displayviewer's and bmiviewer's own files).
    QTest::newRow("zone viewer") << "en" << "DisplayViewerWellZoneWidget" << "Importar atributos de grupo de curvas..."
                                 << "Import curve group attributes...";
    QTest::newRow("model report") << "en" << "DisplayViewerModelingReportWidget" << "Erro criando arquivo %1"
                                  << "Error creating file %1";
    QTest::newRow("model table undo") << "en" << "QObject" << "Edição da tabela de modelagem" << "Modelling table edit";
    // Qt's own dialogs and buttons follow the chosen language (qt6-translations-l10n).
    QTest::newRow("Qt file dialog, Portuguese") << "pt_BR" << "QFileDialog" << "Look in:" << "Procurar em:";
    QTest::newRow("Qt file dialog, lower-case code") << "pt_br" << "QFileDialog" << "Look in:" << "Procurar em:";
}

void TestApplicationBody::chosenLanguageEverywhere()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    setupTranslations(QCoreApplication::instance(), &folders, language);
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
}

void TestApplicationBody::interfaceLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << "en" << "1.5";
    QTest::newRow("English, region") << "en_US" << "1.5";
    QTest::newRow("Portuguese") << "pt_br" << "1,5";
    QTest::newRow("none") << "" << "1,5";
}

// Every number shown follows the language chosen at start-up, from the one locale installed.
void TestApplicationBody::interfaceLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    setupInterfaceLocale(language);
    QCOMPARE(shownNumber(QStringLiteral("1.5")), shown);
    QCOMPARE(QLocale().toString(1.5), shown);
    QCOMPARE(QString::asprintf("%.1f", 1.5), QStringLiteral("1.5"));
    QLocale::setDefault(QLocale::c());
}

void TestApplicationBody::iconSizes()
{
    ProxyApplicationStyle style;
    QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize), 24);
    QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
    QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), QProxyStyle().pixelMetric(QStyle::PM_ButtonMargin));
    // This build's version, commit and date, not a fixed release's.
    QCOMPARE(ApplicationBody::crashLogBanner(),
             QStringLiteral("Zorna %1 - build %2 (%3)").arg(buildVersion(), buildNumber(), buildDate()).toLatin1());
    QVERIFY(!ApplicationBody::crashLogBanner().contains("5783"));
}

namespace {

// A one-pixel grey TIFF with two GeoTIFF tags (pixel scale, key directory), which plain libtiff
// does not know; cut is how many bytes of the end are left off.
QByteArray geoTiff(int cut)
{
    struct Entry {
        quint16 tag, type;
        quint32 count, value;
    };
    const QList<Entry> entries = {{256, 3, 1, 1}, {257, 3, 1, 1},   {258, 3, 1, 8},     {259, 3, 1, 1},
                                  {262, 3, 1, 1}, {273, 4, 1, 0},   {278, 3, 1, 1},     {279, 4, 1, 1},
                                  {33550, 4, 1, 1}, {34735, 3, 2, 0x00010001}};
    const quint32 pixel = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray bytes("II*\0\x08\0\0\0", 8);
    auto put = [&bytes](auto v) {
        v = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
    };
    put(quint16(entries.size()));
    for (const Entry &e : entries) {
        put(e.tag);
        put(e.type);
        put(e.count);
        if (e.type == 3 && e.count == 1) {
            put(quint16(e.value));
            put(quint16(0));
        } else {
            put(e.tag == 273 ? pixel : e.value);
        }
    }
    put(quint32(0));
    bytes.append(char(0x80));
    return bytes.left(bytes.size() - cut);
}

} // namespace

void TestApplicationBody::pictureLibraryQuiet_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("read");
    QTest::newRow("GeoTIFF tags") << 0 << true;
    QTest::newRow("cut short") << 120 << false;
}

// A picture read by Qt's TIFF reader prints nothing on the terminal (libtiff told every GeoTIFF
// tag it did not know there, twice per picture); a damaged one is told by the reader's message.
void TestApplicationBody::pictureLibraryQuiet()
{
    QFETCH(int, cut);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mapa.tif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(geoTiff(cut));
    file.close();
    installWarningSinks();
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    FILE *capture = std::tmpfile();
    QVERIFY(capture);
    dup2(fileno(capture), fileno(stderr));
    QString error;
    const QImage picture = PdmfmImageManager::readPicture(path, &error);
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    ::close(saved);
    std::rewind(capture);
    QByteArray printed;
    char chunk[256];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, capture)) > 0;)
        printed.append(chunk, qsizetype(n));
    std::fclose(capture);
    QVERIFY2(printed.isEmpty(), printed.constData());
    QCOMPARE(!picture.isNull(), read);
    QCOMPARE(error.isEmpty(), read);
}

QTEST_MAIN(TestApplicationBody)
#include "tst_applicationBody.moc"
