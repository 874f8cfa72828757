#ifndef PDMFMIMAGEMANAGER_H
#define PDMFMIMAGEMANAGER_H

#include "pdmfmExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class PdmDataManager;
class PdmfmFileManager;
class QObject;
class Unit;

typedef QPair<PdmSharedGroupIndexRef, QString> PdmfmImageEntry;
typedef QList<QPair<PdmSharedGroupIndexRef, PdmSharedWell>> PdmfmImageWells;

// The images attached to the wells of a project (or to none), one row of the "images" row
// group each. Kept in memory for now; changes go through PdmfmUndoImage's commands.
class PDMFM_EXPORT PdmfmImageManager : public QObject
{
    Q_OBJECT

public:
    explicit PdmfmImageManager(PdmDataManager *dataManager = nullptr, QObject *parent = nullptr);
    ~PdmfmImageManager() override;

    // What the manager keeps of one image (its placement record): its file, its depth limits (in
    // limitUnit, measured from limitDatum; hasLimits false until set), whether the axes it was
    // drawn on are logarithmic, and its cut: the rows of the top and bottom cuts and the columns
    // of the left and right cuts, in pixels from the top left corner (0 and 0 in a direction: no
    // cut).
    struct ImageData
    {
        QString path;
        bool hasLimits = false;
        double top = 0.0;
        double bottom = 0.0;
        QString limitUnit;
        PdmDepthVisualizationMode limitDatum;
        int topCut = 0;
        int bottomCut = 0;
        int leftCut = 0;
        int rightCut = 0;
        bool verticalLog = false;
        bool horizontalLog = false;
    };

    // Binds the images to the project: reads the rows of its "ImageData" group (an opened
    // project) and from then on writes every change of the images back to that group, so that
    // they are saved with the project. Picture files are registered in files. False with the
    // reason when the stored group cannot be read.
    bool setupComponent(const PdmSharedProject &project, PdmfmFileManager *files, QString *message);
    // The stored group's name and its columns, in their order.
    static const char *const storedGroupName;
    static QStringList storedColumns();

    // A new image (no undo: imports build it); null without a data manager.
    PdmSharedGroupIndexRef addImage(const QString &name, const PdmSharedWell &well);
    // The images of the well in the order they came; with a null well those of no well.
    QList<PdmfmImageEntry> imagesOfWell(const PdmSharedWell &well) const;
    QList<PdmSharedGroupIndexRef> images() const;
    bool imageNameExists(const QString &name) const;
    QString nameOf(const PdmSharedGroupIndexRef &ref) const;
    PdmSharedWell wellOf(const PdmSharedGroupIndexRef &ref) const;
    // By image name (the first live image of that name); an unknown name gives an empty path
    // and an empty record.
    bool hasImage(const QString &name) const;
    QString imagePath(const QString &name) const;
    ImageData imageData(const QString &name) const;
    void setImageData(const PdmSharedGroupIndexRef &ref, const ImageData &data);
    // Both limits (0 first) in the unit and datum given; false with the reason when the image is
    // unknown, has no limits, or they do not convert.
    bool imageLimits(const QString &name, const Unit &unit, const PdmDepthVisualizationMode &datum, double *top,
                     double *bottom, QString *message = nullptr) const;

    // The stored top and base of the image, the unit of its limits and the NA value of its limits
    // (-999: limits not set give -999 for both); false when no image has the name. Each output may
    // be null.
    bool storedLimits(const QString &name, double *top, double *base, Unit *unit, double *naValue) const;

    // The project's image chooser: the path of the image the user chose and its name in *name;
    // empty texts when cancelled. The application installs the chooser (no widgets here); without
    // one nothing is chosen.
    typedef std::function<QString(const PdmfmImageManager *manager, QString *name, QObject *parent)> ImageChooser;
    static void setImageChooser(const ImageChooser &chooser);
    QString selectImage(QString *name, QObject *parent) const;

    // Removes the image through its own undo command "Remoção de imagem", pushed at once.
    void removeImageRow(const PdmSharedGroupIndexRef &ref);

    // What the commands call.
    void setImageName(const PdmSharedGroupIndexRef &ref, const QString &name);
    void setImageWell(const PdmSharedGroupIndexRef &ref, const PdmSharedWell &well);
    void setImageRemoved(const PdmSharedGroupIndexRef &ref, bool removed);

    // Placement of images in displays: the row of a name (null when absent) and the file of an
    // image (empty when none was given).
    PdmSharedGroupIndexRef imageRef(const QString &name) const;
    QString imageFilePath(const PdmSharedGroupIndexRef &ref) const;
    void setImageFilePath(const PdmSharedGroupIndexRef &ref, const QString &path);

signals:
    void imageListChanged();
    void addNewImage(const PdmSharedGroupIndexRef &ref, const QString &name);
    void removeImageRequested(const PdmSharedGroupIndexRef &ref, const QString &name);
    void imageNameChanged(const PdmSharedGroupIndexRef &ref, const QString &name);

private:
    struct Image {
        PdmSharedGroupIndexRef ref;
        // Its identity and the registry tag of its picture, as stored.
        QString id;
        QString fileTag;
        QString name;
        QWeakPointer<PdmWell> well;
        // The well by identity too: a well read from the project may be unloaded meanwhile.
        PdmId wellId;
        bool removed = false;
        ImageData data;
    };
    int find(const PdmSharedGroupIndexRef &ref) const;
    // Rewrites the stored group from the live images (nothing before setupComponent).
    void store();
    QString fileTagOf(Image &image);
    PdmSharedWell wellOfImage(const Image &image) const;
    int findName(const QString &name) const;

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    PdmfmFileManager *m_files = nullptr;
    PdmSharedCurveGroup m_group;
    QList<Image> m_images;
    QMap<const void *, QString> m_imageFiles;
};

#endif
