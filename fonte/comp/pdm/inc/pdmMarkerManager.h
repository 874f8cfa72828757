#ifndef PDMMARKERMANAGER_H
#define PDMMARKERMANAGER_H

#include "pdmExport.h"

#include "pdmMarker.h"
#include "pdmMarkerManagerBase.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class PdmLayerManager;
class QStandardItemModel;

// The project's marker catalogue, kept in the project curve groups "MarkerData" (one row per
// marker) and "MarkerDepth" (one row per marker and well, the depth in m below sea level).
// Depths go in and out in any unit and datum; a datum shift that cannot be computed is refused.
class PDM_EXPORT PdmMarkerManager : public PdmMarkerManagerBase
{
    Q_OBJECT

public:
    explicit PdmMarkerManager(QObject *parent = nullptr);
    ~PdmMarkerManager() override;

    // The value that stands for "no depth" in and out of the depth operations.
    static constexpr double noDepth() { return 1.7976931348623157e308; }
    // "_Topo" and "_Base", the names of the markers made for a layer's top and base.
    static QString topSuffix();
    static QString baseSuffix();

    // Finds or builds both groups (reusing a group found alone), registers the stored markers
    // and depths, follows the project's wells and builds the layer manager. False with a
    // message when a group cannot be built or loaded, or lacks its index. A stored group that
    // lacks a column gets it back empty (the catalogue opens with the rest of its data): true,
    // and message tells each column made.
    bool setupComponent(const PdmSharedProject &project, PdmDataManager *dataManager,
                        const void *patternTable, QString *message = nullptr);
    PdmLayerManager *layerManager() const;

    bool isLayerManager() const override;
    QStringList objectKeys(const QStringList &types, const PdmSharedWell &well) const override;
    // One pass over the types' holders for all the wells, instead of one per well.
    QList<QStringList> objectKeysInWells(const QStringList &types, const QList<PdmSharedWell> &wells) const override;
    QString newObjectKey() override;
    void removeObject(const QString &key) override;
    // One pass over the rows for all of them; one mmbObjectListUpdated at the end.
    void removeMarkers(const QStringList &keys);

    PdmSharedMarker marker(const QString &key) const;
    PdmSharedMarker markerByName(const QString &name) const;
    static QList<PdmSharedMarker> toMarkers(const QList<PdmSharedMarkerBaseObject> &objects);
    // A given key registers its stored row, or makes a new row under that key; names merge
    // (the type is added to the marker that has the name) only for a new marker without key.
    PdmSharedMarker createMarker(const QString &name, const QString &type,
                                 const QMap<QString, QString> &attributes, const QString &key,
                                 bool *created, bool quiet);
    // One marker per name with the type and its depth in the well, as one batch. keys carries
    // in the keys to use (empty: a new key) and out the keys made. A depth that is not finite
    // (or the no-depth value) gives the marker no depth there. False, with nothing created,
    // when the well is null or the datum shift of the well cannot be computed.
    bool createMarkers(const QStringList &names, const PdmSharedWell &well,
                       const QList<double> &depths, const Unit &unit, int datumKind,
                       const QString &type, const QVector<QMap<QString, QString>> &attributes,
                       QStringList *keys, QString *message = nullptr);

    // Null well: every marker; in key order.
    QList<PdmSharedMarker> markersInWell(const PdmSharedWell &well) const;
    QList<PdmSharedMarker> markersOfType(const QString &type, const PdmSharedWell &well) const;
    // Markers of the types (all when empty) with a depth in the well, shallowest first, equal
    // depths by name.
    QList<PdmSharedMarker> markersByDepth(const QStringList &types, const PdmSharedWell &well) const;
    QList<PdmSharedWell> wellsOfMarker(const QString &key) const;
    // The wells' id texts where the marker has a depth, ascending.
    QStringList wellIdsOfMarker(const QString &key) const;

    // True when the marker has a depth in the well; the output (may be null) gets it in the
    // unit and datum (a verticalised mode: the vertical depth along the well's trajectory), or
    // noDepth() when there is none, the datum shift cannot be computed or the trajectory does
    // not reach it.
    bool wellDepth(const QString &key, const PdmSharedWell &well, double *depth, const Unit &unit,
                   PdmDepthVisualizationMode mode) const;
    // The markers with a depth in the well, in key order, and in depths those depths as
    // wellDepth gives each; a marker whose depth cannot be given is left out. One pass, the
    // conversion set up once (a column asks it of every marker of its well).
    QList<PdmSharedMarker> wellDepths(const PdmSharedWell &well, const Unit &unit, PdmDepthVisualizationMode mode,
                                      std::vector<double> *depths) const;
    bool depth(const QString &key, const QString &wellId, double *depth, const Unit &unit,
               PdmDepthVisualizationMode mode) const;
    // The well depth() converts in: the data manager's, else the project's; null when neither.
    PdmSharedWell wellOfId(const QString &wellId) const;
    // The stored depth (m below sea level), without conversion; false when there is none.
    bool seaLevelDepth(const QString &key, const QString &wellId, double *depth) const;
    // Stores the depth given in the unit from the mode's datum (a datum kind converts to a mode
    // not verticalised); a vertical depth goes along the well's trajectory to the measured depth
    // kept. noDepth() clears it. Refused (false, message) for a key without marker, a null well,
    // a depth that is not finite, a datum shift the well's datum cannot give, or a vertical
    // depth the trajectory does not reach.
    bool setWellDepth(const QString &key, const PdmSharedWell &well, double depth,
                      const Unit &unit, PdmDepthVisualizationMode mode, QString *message = nullptr);
    bool setDepth(const QString &key, const QString &wellId, double depth, const Unit &unit,
                  PdmDepthVisualizationMode mode, QString *message = nullptr);
    QMap<QString, double> depths(const QString &key, const Unit &unit,
                                 PdmDepthVisualizationMode mode) const;
    // Stored depths (m below sea level) by well id text.
    void setDepths(const QString &key, const QMap<QString, double> &depths);

    // Two levels for combo boxes: the types (all known ones, sorted, when empty), each with its
    // markers sorted by name regardless of case (once per given well where they have a depth;
    // all of them without wells), the key under Qt::UserRole + 1; types without markers last,
    // in grey. The model's QObject parent is the given one.
    QStandardItemModel *createMarkerModel(const QList<PdmSharedWell> &wells, const QStringList &types,
                                          QObject *parent) const;

    // The message of a refused datum shift.
    static QString incompleteDatumMessage();

protected:
    // Removes the depth rows cleared during the edition, in one pass.
    void objectsEditionEnding() override;
    PdmSharedMarkerBaseObject newObject(const QString &key) override;

private slots:
    void addWell(const PdmWellHandle &well);
    void removeWell(const PdmWellHandle &well);

private:
    bool setupNewGroup(bool depthGroup, QString *message);
    bool readGroup(bool depthGroup, const PdmSharedCurveGroup &group, QString *message);
    void populateMarkers();
    void removeWellDepths(const PdmSharedWell &well);
    void removeClearedDepthRows();
    void restoreWellDepths(const PdmSharedWell &well);
    // The depth in m below sea level for storage; false with a message when refused.
    bool toStored(const PdmSharedWell &well, double depth, const Unit &unit, PdmDepthVisualizationMode mode,
                  double *stored, QString *message) const;
    bool fromStored(const PdmSharedWell &well, double stored, const Unit &unit,
                    PdmDepthVisualizationMode mode, double *depth) const;
    double storedDepth(int line) const;
    // Removes the rows of a group, bottom up in runs of neighbours.
    static void removeRowSet(const PdmSharedCurveGroup &group, QVector<int> rows);
    // Files a new marker at its row and writes the row.
    void fillMarkerRow(int row, const PdmSharedMarker &marker, const QString &name, const QString &type,
                       const QMap<QString, QString> &attributes, const QString &styleText);
    // The holders of the types (all objects when empty), by key.
    QMap<QString, PdmSharedMarkerBaseObject> depthCandidates(const QStringList &types) const;
    // Removes the rows of a (marker, well) pair that lost to a later row at loading.
    void dropStaleDepthRows(const QString &key, const QString &wellId);

    PdmLayerManager *m_layerManager = nullptr;
    PdmSharedCurveGroup m_depthGroup;
    PdmSharedTextCurve m_depthMarkerColumn;
    PdmSharedTextCurve m_depthWellColumn;
    PdmSharedNumericCurve m_depthValueColumn;
    PdmCatalogueRows *m_depthRows;
    // Marker key -> well id text -> line of its "MarkerDepth" row.
    QMap<QString, QMap<QString, int>> m_depthLines;
    // Lines of earlier rows of a (marker, well) pair found at loading: they go when the pair's
    // depth changes, so that a cleared depth cannot come back at the next opening.
    QMap<QString, QMap<QString, QList<int>>> m_staleDepthLines;
    // Lines of depth rows cleared inside a multi-object edition, removed as it ends: one
    // removal of many rows instead of moving the rows below each one.
    QVector<int> m_clearedDepthLines;
    // Parked depths (m below sea level) of wells out of the project, by well id.
    QMap<quint32, QMap<QString, double>> m_removedWellDepths;
};

#endif
