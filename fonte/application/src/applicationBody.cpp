#include "applicationBody.h"
#include "applicationImportSource.h"

#include "bmiInterpolationEditor.h"
#include "bmiLithology.h"

#include "callStack.h"
#include "commandLineOptions.h"
#include "crashLog.h"
#include "crashLogOffer.h"
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "geoDataProgressDialog.h"
#include "helpAbout.h"
#include "mainDlg.h"
#include "markerNoticeSink.h"
#include "mapInterpolConfigWgt.h"
#include "luaEventSwitch.h"
#include "markerStyleTextEvaluator.h"
#include "pdmInit.h"
#include "pdmLuaLib.h"
#include "pdmLuaUndo.h"
#include "lazyLibrary.h"
#include "pdmvInit.h"
#include "pdmvguiDialogs.h"
#include "pdmStyleText.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileCopier.h"
#include "pdmfmFileCopyDlg.h"
#include "pdmfmFileManager.h"
#include "pdmxuGradientListManager.h"
#include "projectManager.h"
#include "projectWarning.h"
#include "qtOptionalMessageBox.h"
#include "sglInit.h"
#include "sqliteProjectDAO.h"
#include "userConfig.h"
#include "vectorState.h"

#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QSet>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cpl_conv.h>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <exception>
#include <memory>
#include <tiffio.h>

ProxyApplicationStyle::ProxyApplicationStyle() : QProxyStyle()
{
    CALL_STACK_SCOPE("ProxyApplicationStyle::ProxyApplicationStyle");
}

int ProxyApplicationStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_ToolBarIconSize || metric == QStyle::PM_SmallIconSize)
        return 24;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QByteArray ApplicationBody::crashLogBanner()
{
    CALL_STACK_SCOPE("ApplicationBody::crashLogBanner");
    return QStringLiteral("%1 %2 - build %3 (%4)")
        .arg(QStringLiteral("Zorna"), QString::fromLatin1(buildVersion()), QString::fromLatin1(buildNumber()),
             QString::fromLatin1(buildDate()))
        .toLatin1();
}

void setCrashLogVersion(const QByteArray &version)
{
    CALL_STACK_SCOPE("setCrashLogVersion");
    CrashLog::setProgramVersion(version);
}

void ApplicationBody::registerFileKinds(PdmfmAppFolders *folders)
{
    CALL_STACK_SCOPE("ApplicationBody::registerFileKinds");
    struct Kind
    {
        const char *name;
        const char *description;
        const char *subFolder;
        const char *key;
        const char *icon;
    };
    static const Kind kinds[] = {
        {"ShapeFile", QT_TR_NOOP("Arquivo Shape"), "GeoData", "defaultGeoDataLocation", ":/file/icons/fileTypeShape.png"},
        {"MapFile", QT_TR_NOOP("Arquivo de Mapa"), "GeoData", "defaultGeoDataLocation", ":/file/icons/fileTypeMap.png"},
        {"GridFile", QT_TR_NOOP("Grade numérica"), "GeoData", "defaultGeoDataLocation", ":/file/icons/fileTypeGrid.png"},
        {"ImageFile", QT_TR_NOOP("Imagem"), "Image", "defaultImageLocation", ":/file/icons/fileTypeImage.png"},
        {"UserIcon", QT_TR_NOOP("Ícone"), "Icons", "defaultUserIconLocation", ":/file/icons/fileTypeUserIcon.png"},
        {"LitoPattern", QT_TR_NOOP("Padrão litológico"), "Patterns", "defaultLitoPatternLocation", ":/file/icons/fileTypeLitoPattern.png"},
        {"SavedView", QT_TR_NOOP("Visão salva"), "Thumbnails", "", ":/file/icons/fileTypeSavedView.png"},
        {"CurveGroupTemplate", QT_TR_NOOP("Template de grupo de curvas"), "Templates", "defaultTemplateLocation", ""},
        {"WellTemplate", QT_TR_NOOP("Template de vis. de poço"), "Templates", "defaultTemplateLocation", ""},
        {"WellTemplateThumb", QT_TR_NOOP("Thumb. de WellTemplate"), "Templates", "defaultTemplateLocation", ""},
    };
    for (const Kind &kind : kinds)
        folders->registerFileType(QString::fromLatin1(kind.name), QString::fromUtf8(kind.description),
                                  QString::fromLatin1(kind.subFolder), QString::fromLatin1(kind.key),
                                  PdmfmAppFolders::ProjectLocation, QString::fromLatin1(kind.icon), QIcon());
}

void setupInterfaceLocale(const QString &language)
{
    CALL_STACK_SCOPE("setupInterfaceLocale");
    if (language.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    else
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Printf formats and Lua's numbers keep the point whatever the language.
    std::setlocale(LC_NUMERIC, "C");
}

void setupTranslations(QCoreApplication *application, PdmfmAppFolders *folders, const QString &language)
{
    CALL_STACK_SCOPE("setupTranslations");
    QDirIterator files(folders->applicationDir() + QStringLiteral("/translations"),
                       QStringList(QStringLiteral("*_%1.qm").arg(language)), QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        QTranslator *translator = new QTranslator(application);
        if (translator->load(file))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    // Qt's own texts (file dialogs, standard buttons) in the same language; Debian ships them in
    // qt6-translations-l10n. "pt_br" is spelt "pt_BR" there.
    QString qtLanguage = language;
    const int separator = qtLanguage.indexOf(QLatin1Char('_'));
    if (separator > 0)
        qtLanguage = qtLanguage.left(separator).toLower() + QLatin1Char('_') + qtLanguage.mid(separator + 1).toUpper();
    auto *qtTranslator = new QTranslator(application);
    if (qtTranslator->load(QStringLiteral("qtbase_") + qtLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        delete qtTranslator;
}

bool setupUserConfiguration(PdmfmAppFolders *folders, const CommandLineOptions &options)
{
    CALL_STACK_SCOPE("setupUserConfiguration");
    const QString zorna = QStringLiteral("Zorna");
    QString message;
    // The installed program's folder or an explicit setting, never the working folder: a
    // folder someone else controls would otherwise supply the display scripts and settings.
    const QString configured = QSettings().value(QStringLiteral("configDir")).toString();
    const QString configDir = !configured.isEmpty() && QDir::isAbsolutePath(configured)
                                  ? configured
                                  : QDir(folders->applicationDir()).absoluteFilePath(QStringLiteral("config"));
    if (!folders->findConfigDir(configDir, message)) {
        QMessageBox::critical(nullptr, ApplicationBody::tr("%1: Erro").arg(zorna), message, QMessageBox::Ok);
        return false;
    }
    if (!UserConfig::setupConfiguration(folders, options.clearSettings, message)) {
        const auto answer = QtOptionalMessageBox::question(
            nullptr, QStringLiteral("SETUP_USERCONFIG_ERR"), ApplicationBody::tr("%1: Erro").arg(zorna),
            ApplicationBody::tr("%1\n\nDeseja continuar com a carga do sistema?").arg(message),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        message.clear();
    }
    if (!folders->setupUserDir(QSet<QString>{QStringLiteral("Templates"), QStringLiteral("Scripts")}, message)) {
        QtOptionalMessageBox::warning(nullptr, QStringLiteral("SETUP_USERCONFIG_DIR_ERR"),
                                      ApplicationBody::tr("%1: Aviso").arg(zorna), message, QMessageBox::Ok);
    }
    folders->registerPaths({QStringLiteral("helpPath"), QStringLiteral("defaultProjectPath"),
                            QStringLiteral("defaultImportPath"), QStringLiteral("defaultTemplatePath"),
                            QStringLiteral("defaultScriptPath"), QStringLiteral("defaultSystemScriptPath")});
    folders->registerFiles({QStringLiteral("masterBasePath"), QStringLiteral("defaultPostImportScript"),
                            QStringLiteral("defaultPostImportScriptDup")});
    return true;
}

void setupDatabaseTypes(ProjectManager *projectManager)
{
    CALL_STACK_SCOPE("setupDatabaseTypes");
    projectManager->registerDAOFactory(QStringLiteral("SQLite"), [](Project *project) -> ProjectDAO * {
        return new SQLiteProjectDAO(project);
    });
    applicationRegisterImportSource();
}

void installDialogHooks()
{
    CALL_STACK_SCOPE("installDialogHooks");
    // The Multi-1D map dialog sits below the interpolation settings dialog: it opens it through this.
    bmiSetInterpolationEditor([](MapConfigSet *config, QWidget *parent) {
        MapInterpolConfigDlg dlg(config, parent);
        return dlg.exec() == QDialog::Accepted;
    });
}

namespace {

Q_LOGGING_CATEGORY(zornaTiffLog, "zorna.tiff", QtWarningMsg)

// libtiff's texts (Qt's picture reader uses it) go to a debug category instead of the terminal:
// a GeoTIFF's geographic tags are unknown fields to it, and the reader tells its own failures.
void tiffMessage(const char *module, const char *format, va_list args)
{
    if (!zornaTiffLog().isDebugEnabled())
        return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    qCDebug(zornaTiffLog, "%s: %s", module ? module : "", text);
}

// Puts ours in unless another library has put its own there (GDAL, once it opened a TIFF).
void routeTiffMessages(TIFFErrorHandler (*set)(TIFFErrorHandler))
{
    const TIFFErrorHandler previous = set(tiffMessage);
    Dl_info own{}, theirs{};
    if (previous && previous != tiffMessage && dladdr(reinterpret_cast<void *>(&TIFFOpen), &own)
        && dladdr(reinterpret_cast<void *>(previous), &theirs) && own.dli_fbase != theirs.dli_fbase)
        set(previous);
}

} // namespace

void installWarningSinks()
{
    CALL_STACK_SCOPE("installWarningSinks");
    routeTiffMessages(TIFFSetWarningHandler);
    routeTiffMessages(TIFFSetErrorHandler);
    // The libraries below the shell have no widgets: their warnings reach the user through sinks.
    projectSetWarningSink([](const QString &title, const QString &text) {
        ArrowCursorGuard arrow;
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
    });
    static GeoDataProgressDialog mapLoadProgress;
    setGeoDataProgressSink(&mapLoadProgress);
    pdmLuaSetWarningSink([](const QString &title, const QString &text, const QString &rememberKey) {
        if (rememberKey.isEmpty())
            QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
        else
            QtOptionalMessageBox::warning(nullptr, rememberKey, title, text, QMessageBox::Ok);
    });
}

bool setupLibraries(PdmfmAppFolders *folders, const CommandLineOptions &options)
{
    CALL_STACK_SCOPE("setupLibraries");
    // The well-log toolkit's symbol lists and default lithology palette, before any display.
    SglInit();
    const QString zorna = QStringLiteral("Zorna");
    static PdmStyleUtils::LuaEnvSetup styleSetup;
    QString message;
    if (!PdmInit(folders->libraryPath(QStringLiteral("PdmLib")), &styleSetup, options.checkUnitDb,
                 options.checkSemanticDb, &message)) {
        QMessageBox::critical(nullptr, ApplicationBody::tr("%1: Erro").arg(zorna), message, QMessageBox::Ok);
        return false;
    }
    if (!message.isEmpty()) {
        QtOptionalMessageBox::warning(nullptr, QStringLiteral("SETUP_PDM_WARNING"),
                                      ApplicationBody::tr("%1: Avisos").arg(zorna), message, QMessageBox::Ok);
        message.clear();
    }
    const QStringList scriptFolders = options.noLuaRsrcs
                                          ? QStringList(folders->path(QStringLiteral("defaultSystemScriptPath")))
                                          : QStringList(QStringLiteral(":/scripts/"));
    pdmLuaLibSetup(options.noLuaRsrcs, folders->libraryPath(QStringLiteral("PdmLuaLib")), scriptFolders);
    installWarningSinks();
    installDialogHooks();
    // Style texts of markers and layers are evaluated in the toolkit's style sandbox; their
    // notices go to optional message boxes.
    static MarkerStyleTextEvaluator markerStyles;
    PdmStyleTextEvaluator::install(&markerStyles);
    static MarkerNoticeSink markerNotices;
    PdmMarkerNoticeSink::install(&markerNotices);
    // A map's drawing style is a gradient script, run where the program's gradients run.
    setGeoDataGradientEvaluator([](const QString &style, int *alpha) { return gradientFromLuaScript(style, alpha); });
    // The display scripts' folder: the setting, or the configuration folder when it is empty. A
    // folder that is set but missing is named in the message.
    QString displayDir = folders->libraryPath(QStringLiteral("PdmvLib"));
    if (displayDir.isEmpty())
        displayDir = folders->expand(QSettings().value(QStringLiteral("lib_paths/PdmvLib")).toString());
    bmiInstallLithologyRoutines();
    if (!PdmvInit(displayDir, &message)) {
        QMessageBox::critical(nullptr, ApplicationBody::tr("%1: Erro").arg(zorna), message, QMessageBox::Ok);
        return false;
    }
    // The displays' dialogs (configuration, layer drawing, well order, save image).
    pdmvguiInstallDialogs();
    // Set when GDAL is loaded (its first call), before any of its work.
    const QByteArray projFolder = folders->libraryPath(QStringLiteral("proj4")).toUtf8();
    const QByteArray gdalData = folders->libraryPath(QStringLiteral("epsg")).toUtf8();
    LazyLibrary::atLoad(ZORNA_ZORNAGDAL_LIBRARY, [projFolder, gdalData] {
        CPLSetConfigOption("PROJ_LIB", projFolder.constData());
        CPLSetConfigOption("GDAL_DATA", gdalData.constData());
    });
    // A GDAL that cannot be loaded is told once, in a box on the interface's thread, whichever
    // thread first needed it; the GIS work asking is refused and the rest goes on.
    LazyLibrary::setFailureSink([](const char *library, const std::string &reason) {
        if (std::strcmp(library, ZORNA_ZORNAGDAL_LIBRARY) != 0 || !qobject_cast<QApplication *>(qApp))
            return;
        const QString text = gisUnavailableMessage(reason);
        QMetaObject::invokeMethod(
            qApp,
            [text] {
                QMessageBox::warning(nullptr, ApplicationBody::tr("%1: Erro").arg(QStringLiteral("Zorna")), text);
            },
            Qt::QueuedConnection);
    });
    return true;
}

int ApplicationBody::run(const QStringList &arguments, const QString &applicationDir)
{
    CALL_STACK_SCOPE("ApplicationBody::run");
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(tr("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(buildVersion()));
    // Qt 6 reads source texts and translations as UTF-8 already.
    const CommandLineOptions options(arguments);
    setupInterfaceLocale(options.language);
    // Lua's math.random draws from the C generator.
    std::srand(static_cast<unsigned>(QDateTime::currentSecsSinceEpoch()));
    // The folders object serves everything until the process ends.
    PdmfmAppFolders *folders = new PdmfmAppFolders(applicationDir);
    registerFileKinds(folders);
    setupTranslations(QCoreApplication::instance(), folders, options.language);
    if (options.help) {
        showUsage();
        return 0;
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setStyle(new ProxyApplicationStyle);
    if (!setupUserConfiguration(folders, options))
        return -1;
    // The copies of project files show their progress dialog; failed deletions their warning.
    PdmfmFileCopier::setViewFactory([]() -> PdmfmCopyView * { return new PdmfmFileCopyDlg; });
    PdmfmFileManager::setWarningSink([](const QString &id, const QString &title, const QString &text) {
        ArrowCursorGuard arrow;
        QtOptionalMessageBox::warning(nullptr, id, title, text, QMessageBox::Ok);
    });
    std::unique_ptr<ProjectManager> projectManager(new ProjectManager(folders));
    setupDatabaseTypes(projectManager.get());
    if (!setupLibraries(folders, options))
        return -1;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/globals/icons/zornaIcon.ico")));
    bool clearSavedState = options.clearSavedState;
    if (options.safeMode) {
        const auto answer = QMessageBox::warning(
            nullptr, tr("Aviso!"),
            tr("O Zorna será aberto em modo de segurança.\nNeste modo, o último estado salvo do projeto será apagado. Ao apagar o estado do projeto, todas as configurações visuais (como o tamanho e a posição da janela, os visualizadores que estavam abertos, entre outras...) serão perdidas, mas os dados do projeto (como curvas, litologias, poços e etc...) serão preservados. Portanto, utilize este modo se houver alguma dificuldade na carga do projeto.\n\nTem certeza, de que deseja executar o Zorna em modo de segurança?"),
            QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            PdmClose();
            return 0;
        }
        clearSavedState = true;
    }
    int result = 0;
    {
        std::unique_ptr<MainDlg> window(new MainDlg(projectManager.get(), folders, options.projectFile,
                                                    options.noAutoLoad, !options.noSavedState, clearSavedState));
        window->show();
        // A crash of an earlier run: its log is offered, once, when the window is up.
        const QString crashFolder = CrashLog::logFolder(QStringLiteral("Zorna"), arguments.value(0));
        QTimer::singleShot(0, window.get(), [w = window.get(), crashFolder] { offerCrashLog(w, crashFolder); });
        result = QApplication::exec();
        PdmClose();
    }
    projectManager.reset();
    return result;
}

ZornaApplication::ZornaApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ZornaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // A load that shows its busy bar from inside a paint (a cell read through a lazy well)
        // would run the event loop there and paint the window again under the open painter.
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::UpdateRequest) {
            LuaEventSwitchOff quiet;
            return QApplication::notify(receiver, event);
        }
        return QApplication::notify(receiver, event);
    } catch (const LazyLibrary::Unavailable &) {
        return false;
    }
}

int applicationBody(int argc, char **argv)
{
    CALL_STACK_SCOPE("applicationBody");
    // The usage goes to the terminal: no widgets, so that it prints without a display too.
    bool helpOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "-?" || arg == "/h" || arg == "/?")
            helpOnly = true;
    }
    std::unique_ptr<QCoreApplication> application(helpOnly ? new QCoreApplication(argc, argv)
                                                            : new ZornaApplication(argc, argv));
    installVectorStateCleaner(application.get());
    try {
        return ApplicationBody::run(QCoreApplication::arguments());
    } catch (const std::exception &e) {
        qWarning("Excecao capturada na main: %s", e.what());
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QMessageBox::critical(nullptr, ApplicationBody::tr("Erro..."),
                                  ApplicationBody::tr("Exceção capturada na main:\n%1").arg(QString::fromLocal8Bit(e.what())),
                                  QMessageBox::Ok);
        CrashLog::freeze();
        CrashLog::write(e.what());
        return -1;
    }
}
