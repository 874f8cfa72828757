/*
 * Builds a LithologyManager over files copied to a temporary folder, so that a test can change and
 * save patterns without touching the shipped ones. A test calls setUp first and uses manager only
 * after it returned true.
 */
#ifndef LITHOLOGYSHIPPEDFIXTURE_H
#define LITHOLOGYSHIPPEDFIXTURE_H

// The shipped lithology table and patterns in a temporary project.
#include "lithologyManager.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

struct TstShipped
{
    // Members are destroyed in reverse order: the manager goes before the project, the data
    // manager and the folders it was given, and the temporary folder goes last.
    QTemporaryDir dir;
    PdmfmAppFolders folders{dir.path()};
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    std::unique_ptr<LithologyManager> manager;

    // The shipped table and patterns, the patterns as the project's own so that saves write.
    bool setUp(QString *error)
    {
        const QString patterns = dir.filePath(QStringLiteral("prj/Patterns"));
        QDir().mkpath(patterns);
        for (const QFileInfo &png : QDir(QStringLiteral(ZORNA_CONFIG_DIR "/Patterns")).entryInfoList({"*.png"}))
            QFile::copy(png.absoluteFilePath(), patterns + QLatin1Char('/') + png.fileName());
        QString message;
        folders.findConfigDir(QStringLiteral(ZORNA_CONFIG_DIR), message);
        folders.registerFileType(QStringLiteral("LitoPattern"), QStringLiteral("Padrão litológico"), QStringLiteral("Patterns"),
                                 QString(), PdmfmAppFolders::ProjectLocation, QString());
        manager = std::make_unique<LithologyManager>(&dm);
        // A text left in error counts as failure even when setupComponent returns true, so the
        // caller must pass an empty string.
        return manager->setupComponent(project, nullptr, &folders, dir.filePath(QStringLiteral("prj")), true, *error)
               && error->isEmpty();
    }
};

#endif
