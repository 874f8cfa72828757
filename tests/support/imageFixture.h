#ifndef IMAGEFIXTURE_H
#define IMAGEFIXTURE_H

// Images of a test project: a picture file written and imported as a linked image, and its
// placement written through the manager.
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmfmImageManager.h"
#include "unit.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Binds the image manager of a test model (a new project) to its registry, set up in dir.
inline bool tstBindImages(PdmfmImageManager *images, const PdmSharedProject &project, PdmDataManager *dm,
                          PdmfmFileManager *files, const QString &dir, QString *message)
{
    QString error;
    // Without a folder the registry makes its group on the first registration.
    if (files && !dir.isEmpty() && !files->registryGroup() && !files->setupComponent(true, dir, error)) {
        *message = error;
        return false;
    }
    return images->setupComponent(project, dm, files, true, *message);
}

// A width x height picture at dir/name.png (name without suffix), filled with colour.
inline QString tstWritePicture(const QString &dir, const QString &name, int width = 8, int height = 8,
                               const QColor &colour = Qt::darkCyan)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    return picture.save(path) ? path : QString();
}

// Imports the picture as a linked image of the well (null: none); its id, empty on a refusal.
inline QString tstImportImage(PdmfmImageManager *images, const QString &path, const PdmSharedWell &well,
                              QString *message = nullptr)
{
    QString error;
    images->importImage(path, PdmfmAppFolders::LinkedLocation, well, error);
    if (message)
        *message = error;
    return error.isEmpty() && !images->imageIds().isEmpty() ? images->imageIds().last() : QString();
}

// A picture written into dir and imported as above.
inline QString tstAddImage(PdmfmImageManager *images, const QString &dir, const QString &name,
                           const PdmSharedWell &well, QString *message = nullptr)
{
    return tstImportImage(images, tstWritePicture(dir, name), well, message);
}

// Vertical limits in unit (datum kind 1 unless given); cut positions in the uncut picture.
inline void tstPlaceImage(PdmfmImageManager *images, const QString &id, double upper, double lower,
                          const QString &unit, int datum = 1)
{
    PdmfmImageProperties p = images->imageData(id);
    p.upperLimit = upper;
    p.lowerLimit = lower;
    p.verticalUnit = Unit(unit);
    p.datumVertical = datum;
    images->setImageProperties(id, p);
}

// The manager's signals in the order they came, as "signal(argument)" texts (the name for the
// reference signals, the id for the others).
class TstImageSignals : public QObject
{
public:
    explicit TstImageSignals(PdmfmImageManager *images)
    {
        auto named = [this](const char *signal) {
            return [this, signal](const PdmSharedGroupIndexRef &, const QString &name) {
                seen << QStringLiteral("%1(%2)").arg(QLatin1String(signal), name);
            };
        };
        auto byId = [this](const char *signal) {
            return [this, signal](const QString &id) { seen << QStringLiteral("%1(%2)").arg(QLatin1String(signal), id); };
        };
        connect(images, &PdmfmImageManager::imageListChanged, this, [this] { seen << QStringLiteral("imageListChanged"); });
        connect(images, &PdmfmImageManager::addNewImage, this, named("addNewImage"));
        connect(images, &PdmfmImageManager::removeImageRequested, this, named("removeImageRequested"));
        connect(images, &PdmfmImageManager::imageNameChanged, this, named("imageNameChanged"));
        connect(images, &PdmfmImageManager::imagePropertiesChanged, this, byId("imagePropertiesChanged"));
        connect(images, &PdmfmImageManager::imageRemoved, this, byId("imageRemoved"));
        connect(images, &PdmfmImageManager::imageWellChanged, this, byId("imageWellChanged"));
    }
    QStringList take()
    {
        const QStringList all = seen;
        seen.clear();
        return all;
    }
    QStringList seen;
};

// The warnings and choices the manager would show, kept for the test.
class TstImageDialogs : public PdmfmImageDialogs
{
public:
    TstImageDialogs() { PdmfmImageManager::setDialogs(this); }
    ~TstImageDialogs() override { PdmfmImageManager::setDialogs(nullptr); }
    QString selectImage(PdmfmImageManager *, QString *imageId, const PdmSharedWell &, bool, QObject *) override
    {
        if (imageId)
            *imageId = chosenId;
        return chosenPaths.isEmpty() ? chosenPath : chosenPaths.takeFirst();
    }
    QStringList selectImages(PdmfmImageManager *, const PdmSharedWell &, bool, const QStringList &ticked,
                             QObject *) override
    {
        tickedSeen = ticked;
        return chosenIds;
    }
    void warning(const QString &title, const QString &text) override { warnings << title + QLatin1Char('|') + text; }

    QString chosenId;
    QString chosenPath;
    // Answered one by one before chosenPath.
    QStringList chosenPaths;
    QStringList chosenIds;
    QStringList tickedSeen;
    QStringList warnings;
};

// A project of its own in a temporary folder: the registry knows "ImageFile" (folder "Image" of
// the project), the images are bound as in a new project. Settings: use a TestSettingsSandbox.
struct TstImageProject
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PdmfmAppFolders> folders;
    std::unique_ptr<PdmDataManager> dm;
    PdmSharedProject project;
    std::unique_ptr<PdmfmFileManager> files;
    std::unique_ptr<PdmfmImageManager> images;

    QString path(const QString &name) const { return dir->filePath(name); }

    bool open(QString *message)
    {
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(path(QStringLiteral("app/cfgTst")));
        QDir().mkpath(path(QStringLiteral("user")));
        QDir().mkpath(path(QStringLiteral("prj")));
        QSettings().setValue(QStringLiteral("userPath"), path(QStringLiteral("user")));
        folders = std::make_unique<PdmfmAppFolders>(path(QStringLiteral("app")));
        folders->registerFileType(QStringLiteral("ImageFile"), QStringLiteral("Imagem"), QStringLiteral("Image"),
                                  QString(), PdmfmAppFolders::ProjectLocation, QString());
        if (!folders->findConfigDir(QStringLiteral("cfgTst"), *message) ||
            !folders->setupUserDir(QSet<QString>(), *message))
            return false;
        dm = std::make_unique<PdmDataManager>();
        project = dm->createShared(new PdmProject());
        files = std::make_unique<PdmfmFileManager>(project, dm.get(), folders.get());
        images = std::make_unique<PdmfmImageManager>();
        return tstBindImages(images.get(), project, dm.get(), files.get(), path(QStringLiteral("prj")), message);
    }

    // The manager, registry and model go in this order (the registry refers to the model).
    ~TstImageProject()
    {
        images.reset();
        files.reset();
        project.reset();
        dm.reset();
    }
};

#endif
