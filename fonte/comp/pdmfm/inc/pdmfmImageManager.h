#ifndef PDMFMIMAGEMANAGER_H
#define PDMFMIMAGEMANAGER_H

#include "pdmfmExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "pdmfmImageProperties.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmIdGenerator;
class PdmNumericCurve;
class PdmTextCurve;
class PdmfmFileManager;
class PdmfmImageManager;
class Unit;

typedef QPair<PdmSharedGroupIndexRef, QString> PdmfmImageEntry;
typedef QList<QPair<PdmSharedGroupIndexRef, PdmSharedWell>> PdmfmImageWells;

// The widgets that pick images and show the manager's warnings; pdmfm has no widgets, so the
// application registers them (pdmfmgui's dialogs). Without one nothing is chosen and warnings
// are only kept (lastWarning).
class PDMFM_EXPORT PdmfmImageDialogs
{
public:
    virtual ~PdmfmImageDialogs();
    // The path of the chosen image (an image of the project or a file on disk) and its id in
    // *imageId (empty for a file on disk); empty texts when cancelled.
    virtual QString selectImage(PdmfmImageManager *manager, QString *imageId, const PdmSharedWell &well,
                                bool infoMode, QObject *parent) = 0;
    // The ids ticked; the given list when cancelled.
    virtual QStringList selectImages(PdmfmImageManager *manager, const PdmSharedWell &well, bool infoMode,
                                     const QStringList &tickedIds, QObject *parent) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
};

// The pictures attached to the wells of a project (or to none): one row of the project curve
// group "ImageData" each, with in-memory indexes over the rows. Changes go through the undo
// commands of PdmfmUndoImage; every change is reported by the signals below.
class PDMFM_EXPORT PdmfmImageManager : public QObject
{
    Q_OBJECT

public:
    explicit PdmfmImageManager(QObject *parent = nullptr);
    ~PdmfmImageManager() override;

    static const char *const storedGroupName;
    static QStringList storedColumns();
    static bool isTextColumn(const QString &column);
    // The picture decoder refuses pictures that would need more memory than this (in MB).
    static const int pictureAllocationLimit = 1024;

    static void setDialogs(PdmfmImageDialogs *dialogs);
    static PdmfmImageDialogs *dialogs();
    // The last warning shown (or kept without dialogs).
    static QString lastWarning();

    bool setupComponent(const PdmSharedProject &project, PdmDataManager *dataManager, PdmfmFileManager *files,
                        bool newProject, QString &message);
    PdmSharedProject project() const { return m_project; }
    PdmDataManager *dataManager() const { return m_dataManager; }
    PdmfmFileManager *fileManager() const { return m_files; }
    PdmSharedCurveGroup group() const { return m_group; }

    // By row reference: empty / null for a null reference or one whose row is gone.
    QString imageName(const PdmSharedGroupIndexRef &ref) const;
    QString imageId(const PdmSharedGroupIndexRef &ref) const;
    QString imageFilePath(const PdmSharedGroupIndexRef &ref) const;
    PdmSharedWell imageWell(const PdmSharedGroupIndexRef &ref) const;
    // Whether the reference is that of a live image.
    bool isLiveImage(const PdmSharedGroupIndexRef &ref) const;

    // By image id.
    PdmSharedGroupIndexRef imageRef(const QString &imageId) const;
    bool containsImage(const QString &imageId) const;
    QString imageFilePath(const QString &imageId) const;
    PdmfmImageProperties imageData(const QString &imageId) const;
    bool verticalProperties(const QString &imageId, double *upper, double *lower, Unit *unit, double *naValue) const;
    bool horizontalProperties(const QString &imageId, double *left, double *right, Unit *unit, double *naValue) const;
    bool datumProperties(const QString &imageId, int *datum, double *offset, Unit *offsetUnit) const;
    bool imageWell(const QString &imageId, PdmSharedWell &well) const;
    void cutImagePosition(const QString &imageId, int &top, int &base, int &left, int &right) const;

    // The live images of the well (null: those without well) in row order, each with its name.
    QList<PdmfmImageEntry> wellImages(const PdmSharedWell &well) const;
    bool imageNameExists(const QString &name) const;
    QMultiMap<QString, PdmSharedGroupIndexRef> imageMap() const { return m_wellMap; }
    // The ids of every live image, in row order.
    QStringList imageIds() const;

    void setUpperLimit(const QString &imageId, double value);
    void setLowerLimit(const QString &imageId, double value);
    void setLeftLimit(const QString &imageId, double value);
    void setRightLimit(const QString &imageId, double value);
    void setVerticalUnit(const QString &imageId, const Unit &unit);
    void setHorizontalUnit(const QString &imageId, const Unit &unit);
    void setDatum(const QString &imageId, int datum, double offset, const Unit &offsetUnit);
    void setCutImagePosition(const PdmSharedGroupIndexRef &ref, int top, int base, int left, int right);
    void setPixelPoint1(const PdmSharedGroupIndexRef &ref, int x, int y);
    void setPixelPoint2(const PdmSharedGroupIndexRef &ref, int x, int y);
    void setVerticalLog(const PdmSharedGroupIndexRef &ref, bool on);
    void setHorizontalLog(const PdmSharedGroupIndexRef &ref, bool on);
    void renameImage(const PdmSharedGroupIndexRef &ref, const QString &name);
    void setImageWell(const QString &imageId, const PdmSharedWell &well);
    void setImageProperties(const QString &imageId, const PdmfmImageProperties &properties);
    // Run by PdmfmImageUpdateControl's destruction: ends the batch and sends what it held back.
    void endUpdate();

    // Lifecycle.
    void importImage(const QString &path, int location, const PdmSharedWell &well, QString &error);
    void removeImage(const PdmSharedGroupIndexRef &ref);
    void dropImage(const PdmSharedGroupIndexRef &ref);
    void restoreImage(const PdmSharedGroupIndexRef &ref, const QString &path);
    void purgeRemovedImages();

    // Placement and pictures.
    bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &displayDatum,
                     double &upper, double &lower, QString *error) const;
    bool imageHorizontalLimits(const QString &imageId, const Unit &unit, double &left, double &right,
                               QString *error) const;
    QSharedPointer<QImage> loadImage(const QString &imageId, QString *error, bool applyCut) const;
    // Decodes a picture file under the allocation limit; a null picture with the reason otherwise.
    static QImage readPicture(const QString &path, QString *error);
    QString selectImage(QString *imageId, const PdmSharedWell &well, bool infoMode, QObject *parent);
    QStringList selectImages(const PdmSharedWell &well, bool infoMode, const QStringList &tickedIds, QObject *parent);

public slots:
    void wellAddedSlot(const PdmWellHandle &well);
    void wellRemovedSlot(const PdmWellHandle &well);

signals:
    void imageListChanged();
    void addNewImage(const PdmSharedGroupIndexRef &ref, const QString &name);
    void removeImageRequested(const PdmSharedGroupIndexRef &ref, const QString &name);
    void imageNameChanged(const PdmSharedGroupIndexRef &ref, const QString &name);
    void imagePropertiesChanged(const QString &imageId);
    void imageRemoved(const QString &imageId);
    void imageWellChanged(const QString &imageId);

private:
    friend class PdmfmImageUpdateControl;
    bool bindColumns(QString &message);
    bool createGroup(QString &message);
    void rebuildIndexes();
    int liveRow(const QString &imageId) const;
    static int rowOf(const PdmSharedGroupIndexRef &ref);
    QString text(int column, int row) const;
    double number(int column, int row) const;
    void setText(int column, int row, const QString &value);
    void setNumber(int column, int row, double value);
    void setNumberById(const QString &imageId, int column, double value);
    void takeFromWellMap(const PdmSharedGroupIndexRef &ref);
    // The halves of removal with or without the picture's registration (a well's images keep it).
    void dropImage(const PdmSharedGroupIndexRef &ref, bool unregister);
    void restoreImage(const PdmSharedGroupIndexRef &ref, const QString &path, bool registerAgain);
    void notifyProperties(const QString &imageId);
    QString uniqueName(const QString &base) const;

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    PdmfmFileManager *m_files = nullptr;
    QSharedPointer<PdmIdGenerator> m_idGenerator;
    const double m_unset = -999.0;
    PdmSharedCurveGroup m_group;
    QList<PdmSharedCurve> m_columns;
    QMultiMap<QString, PdmSharedGroupIndexRef> m_wellMap;
    QMap<QString, PdmSharedGroupIndexRef> m_idMap;
    QSet<QString> m_namesInUse;
    QList<PdmSharedGroupIndexRef> m_dropped;
    QMap<QString, QList<QPair<PdmSharedGroupIndexRef, QString>>> m_putAside;
    bool m_batch = false;
    QList<QPair<QString, int>> m_queue;
};

// Holds the manager's notifications back while it lives; its destruction sends them.
class PDMFM_EXPORT PdmfmImageUpdateControl : public QObject
{
    Q_OBJECT

public:
    explicit PdmfmImageUpdateControl(PdmfmImageManager *manager);
    ~PdmfmImageUpdateControl() override;

private:
    PdmfmImageManager *m_manager;
};

#endif
