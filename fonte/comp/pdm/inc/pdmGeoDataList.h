#ifndef PDMGEODATALIST_H
#define PDMGEODATALIST_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmGroupIndexRef.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The project's list of GIS layers as the undo commands see it. The GIS component implements
// it (with projections as GDAL objects of its own); here a projection is its WKT text, so the
// commands need no header of that component. Entries are addressed by row position or by row
// reference; a layer's identity stays with it while others are added or removed.
class PDM_EXPORT PdmGeoDataList : public QObject
{
    Q_OBJECT

public:
    enum DataType { ShapeFileData = 0, MapFileData = 1 };

    explicit PdmGeoDataList(QObject *parent = nullptr);
    ~PdmGeoDataList() override;

    virtual int count() const = 0;
    virtual int getIdAt(int position) const = 0;
    virtual int getDataTypeAt(int position) const = 0;
    virtual QString getNameAt(int position) const = 0;
    virtual QString getWktProjectionAt(int position) const = 0;
    virtual int getGeomTypeAt(int position) const = 0;
    virtual QString getDrawingStyleAt(int position) const = 0;
    virtual QString getUnitAt(int position) const = 0;
    virtual QString getDescriptionAt(int position) const = 0;
    virtual QString getTagAt(int position) const = 0;
    virtual QStringList getOtherTagsAt(int position) const = 0;
    // -1 when no entry has the identity.
    virtual int getPosInGeoDataGroupByID(int id) const = 0;
    virtual PdmSharedGroupIndexRef getGroupRefAt(int position) const = 0;

    virtual void setNameAt(int position, const QString &name) = 0;
    virtual void setWktProjectionAt(int position, const QString &wkt) = 0;
    virtual void setDrawingStyleAt(int position, const QString &style) = 0;

    // Appends an entry; id -1 gives the next free identity. Returns its row reference.
    virtual PdmSharedGroupIndexRef addGeoData(int dataType, const QString &name,
                                              const QString &wktProjection,
                                              const QString &mainTag,
                                              const QStringList &otherTags,
                                              const QString &drawingStyle, int geomType,
                                              const QString &unit, const QString &description,
                                              int id = -1) = 0;
    // Emits geoDataRemoved, unregisters the layer's files (they stay on disk) and removes it.
    virtual void removeGeoData(const PdmSharedGroupIndexRef &ref) = 0;

signals:
    void geoDataAdded(PdmSharedGroupIndexRef ref);
    void geoDataRemoved(PdmSharedGroupIndexRef ref);
};

// The registry of the files copied into a project, as the undo commands see it; the project
// files component implements it.
class PDM_EXPORT PdmFileRegistry
{
public:
    virtual ~PdmFileRegistry();

    // The full path of the registered file; empty when no file has the tag.
    virtual QString filePath(const QString &tag) const = 0;
    // Registers the file under a new tag and returns it; on failure an empty tag and the
    // reason in error ("Nome de arquivo inválido (%1)." or "Arquivo (%1) já se encontra
    // cadastrado no projeto"). copiedIn: the file was copied into the project for this entry.
    virtual QString registerFile(const QString &path, const QString &fileType, QString *error,
                                 bool copiedIn = false) = 0;
    // Drops the entry (and the file with deleteFile); false when no file has the tag.
    virtual bool removeFile(const QString &tag, bool deleteFile) = 0;
};

#endif
