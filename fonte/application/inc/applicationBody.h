#ifndef APPLICATIONBODY_H
#define APPLICATIONBODY_H

#include "zornaappExport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QString>
#include <QStringList>

class CommandLineOptions;
class PdmfmAppFolders;
class ProjectManager;

// Tool-bar icons and small icons are 24 pixels whatever the platform style says.
class ZORNAAPP_EXPORT ProxyApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProxyApplicationStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

// The program's application object. GIS work that reaches GDAL after it was refused (the user
// told then) ends with the event that asked for it, not with the program and its unsaved work.
class ZORNAAPP_EXPORT ZornaApplication : public QApplication
{
public:
    ZornaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

class ZORNAAPP_EXPORT ApplicationBody
{
    Q_DECLARE_TR_FUNCTIONS(ApplicationBody)

public:
    // "Zorna 1.1.3 - build 1df596cb (28 Dec 2026 - 08:05:23)"
    static QByteArray crashLogBanner();
    // Every step after the QApplication exists, with the application's arguments. A non-empty
    // applicationDir replaces the program's folder (where config, translations and help are
    // looked for after the current folder).
    static int run(const QStringList &arguments, const QString &applicationDir = QString());
    static void registerFileKinds(PdmfmAppFolders *folders);
};

ZORNAAPP_EXPORT int applicationBody(int argc, char **argv);
ZORNAAPP_EXPORT void setCrashLogVersion(const QByteArray &version);
// The default QLocale of the interface language ("en..." English, else Brazilian Portuguese):
// month names and the decimal separator of every number shown.
ZORNAAPP_EXPORT void setupInterfaceLocale(const QString &language);
ZORNAAPP_EXPORT void setupTranslations(QCoreApplication *application, PdmfmAppFolders *folders, const QString &language);
ZORNAAPP_EXPORT bool setupUserConfiguration(PdmfmAppFolders *folders, const CommandLineOptions &options);
ZORNAAPP_EXPORT void setupDatabaseTypes(ProjectManager *projectManager);
// The libraries below the shell have no widgets: their warnings reach the user through the
// message boxes these sinks show.
ZORNAAPP_EXPORT void installWarningSinks();
ZORNAAPP_EXPORT bool setupLibraries(PdmfmAppFolders *folders, const CommandLineOptions &options);

#endif
