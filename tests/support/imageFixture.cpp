// The images of imageFixture.h, compiled once for the tests that use them.

#include "imageFixture.h"

bool tstBindImages(PdmfmImageManager *images, const PdmSharedProject &project, PdmDataManager *dm,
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

QString tstWritePicture(const QString &dir, const QString &name, int width, int height,
                        const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    return picture.save(path) ? path : QString();
}

QString tstImportImage(PdmfmImageManager *images, const QString &path, const PdmSharedWell &well,
                       QString *message)
{
    QString error;
    images->importImage(path, PdmfmAppFolders::LinkedLocation, well, error);
    if (message)
        *message = error;
    return error.isEmpty() && !images->imageIds().isEmpty() ? images->imageIds().last() : QString();
}

void tstPlaceImage(PdmfmImageManager *images, const QString &id, double upper, double lower,
                   const QString &unit, int datum)
{
    PdmfmImageProperties p = images->imageData(id);
    p.upperLimit = upper;
    p.lowerLimit = lower;
    p.verticalUnit = Unit(unit);
    p.datumVertical = datum;
    images->setImageProperties(id, p);
}

TstImageSignals::TstImageSignals(PdmfmImageManager *images)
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

TstImageDialogs::~TstImageDialogs() { PdmfmImageManager::setDialogs(nullptr); }

bool TstImageProject::open(QString *message)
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

TstImageProject::~TstImageProject()
{
    images.reset();
    files.reset();
    project.reset();
    dm.reset();
}
