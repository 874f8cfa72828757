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
#include "platformOwnedPtr.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Binds the image manager of a test model (a new project) to its registry, set up in dir.
bool tstBindImages(PdmfmImageManager *images, const PdmSharedProject &project, PdmDataManager *dm,
                   PdmfmFileManager *files, const QString &dir, QString *message);

// A width x height picture at dir/name.png (name without suffix), filled with colour.
QString tstWritePicture(const QString &dir, const QString &name, int width = 8, int height = 8,
                        const QColor &colour = Qt::darkCyan);

// Imports the picture as a linked image of the well (null: none); its id, empty on a refusal.
QString tstImportImage(PdmfmImageManager *images, const QString &path, const PdmSharedWell &well,
                       QString *message = nullptr);

// A picture written into dir and imported as above.
inline QString tstAddImage(PdmfmImageManager *images, const QString &dir, const QString &name,
                           const PdmSharedWell &well, QString *message = nullptr)
{
    return tstImportImage(images, tstWritePicture(dir, name), well, message);
}

// Vertical limits in unit (datum kind 1 unless given); cut positions in the uncut picture.
void tstPlaceImage(PdmfmImageManager *images, const QString &id, double upper, double lower,
                   const QString &unit, int datum = 1);

// The manager's signals in the order they came, as "signal(argument)" texts (the name for the
// reference signals, the id for the others).
class TstImageSignals : public QObject
{
public:
    explicit TstImageSignals(PdmfmImageManager *images);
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
    // Out of line: the class's table and overrides are compiled once.
    ~TstImageDialogs() override;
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
    OwnedPtr<QTemporaryDir> dir;
    OwnedPtr<PdmfmAppFolders> folders;
    OwnedPtr<PdmDataManager> dm;
    PdmSharedProject project;
    OwnedPtr<PdmfmFileManager> files;
    OwnedPtr<PdmfmImageManager> images;

    QString path(const QString &name) const { return dir->filePath(name); }

    bool open(QString *message);

    // The manager, registry and model go in this order (the registry refers to the model).
    ~TstImageProject();
};

#endif
