#ifndef TEMPLATEFILESFIXTURE_H
#define TEMPLATEFILESFIXTURE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"

// A project's file registry with its three locations in a temporary folder (project "Bacia",
// user "user", system "app") and the kinds "WellTemplate" and "WellTemplateThumb" in
// "Templates". Needs a settings sandbox (it writes "userPath" and "createUserDir").
class TemplateFilesFixture
{
public:
    bool build(QString *message)
    {
        if (!dir.isValid())
            return false;
        QSettings().setValue(QStringLiteral("userPath"), dir.path() + QStringLiteral("/user"));
        QSettings().setValue(QStringLiteral("createUserDir"), true);
        folders = std::make_unique<PdmfmAppFolders>(dir.path() + QStringLiteral("/app"));
        for (const QString &kind : {QStringLiteral("WellTemplate"), QStringLiteral("WellTemplateThumb")})
            folders->registerFileType(kind, kind, QStringLiteral("Templates"), QString(),
                                      PdmfmAppFolders::ProjectLocation, QString());
        if (!folders->setupUserDir({}, *message))
            return false;
        dataManager = std::make_unique<PdmDataManager>();
        files = std::make_unique<PdmfmFileManager>(PdmSharedProject(), dataManager.get(), folders.get());
        return files->setupComponent(true, dir.path() + QStringLiteral("/Bacia"), *message);
    }

    // Writes the file into the kind's folder of the location and registers it; its tag, empty
    // when it cannot be written.
    QString addFile(const QString &kind, int location, const QString &fileName, const QByteArray &contents)
    {
        const QString folder = files->locationFolder(location) + QStringLiteral("/Templates");
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return QString();
        return files->addFile(kind, location, QStringLiteral("Templates/") + fileName);
    }

    QString templatesFolder(int location) const { return files->locationFolder(location) + QStringLiteral("/Templates"); }

    QTemporaryDir dir;
    std::unique_ptr<PdmfmAppFolders> folders;
    std::unique_ptr<PdmDataManager> dataManager;
    std::unique_ptr<PdmfmFileManager> files;
};

#endif
