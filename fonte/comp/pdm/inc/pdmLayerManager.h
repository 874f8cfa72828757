#ifndef PDMLAYERMANAGER_H
#define PDMLAYERMANAGER_H

#include "pdmExport.h"

#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmMarkerManagerBase.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class PdmMarkerManager;

// The project's layer catalogue in the project curve group "LayerData": each layer names its
// top and bottom markers by key and takes its depths from them.
class PDM_EXPORT PdmLayerManager : public PdmMarkerManagerBase
{
    Q_OBJECT

public:
    PdmLayerManager(PdmMarkerManager *markerManager, const void *patternTable,
                    QObject *parent = nullptr);
    ~PdmLayerManager() override;

    // Finds or builds "LayerData" and makes one layer per row; false with a message when the
    // group cannot be built or loaded, or lacks its index. A lacking column is made empty and
    // told in message (a line added), the catalogue opening with the rest of its data.
    bool setupComponent(const PdmSharedProject &project, PdmDataManager *dataManager,
                        const void *patternTable, QString *message = nullptr);
    PdmMarkerManager *markerManager() const;

    bool isLayerManager() const override;
    QStringList objectKeys(const QStringList &types, const PdmSharedWell &well) const override;
    // The types' layers and their end markers looked up once for all the wells, not per well.
    QList<QStringList> objectKeysInWells(const QStringList &types, const QList<PdmSharedWell> &wells) const override;
    QString newObjectKey() override;
    void removeObject(const QString &key) override;

    PdmSharedLayer layer(const QString &key) const;
    PdmSharedLayer layerByName(const QString &name) const;
    static QList<PdmSharedLayer> toLayers(const QList<PdmSharedMarkerBaseObject> &objects);
    QString topMarkerKey(const QString &key) const;
    QString bottomMarkerKey(const QString &key) const;
    PdmSharedMarker topMarker(const QString &key) const;
    PdmSharedMarker bottomMarker(const QString &key) const;
    // Both markers with a depth in the well and the bottom not above the top (tolerances 1e-8
    // relative, 1e-12 absolute); the depths in m below sea level as far as found.
    bool isDefinedInWell(const PdmSharedLayer &layer, const PdmSharedWell &well, double *top,
                         double *bottom) const;
    bool topDepth(const QString &key, const QString &wellId, double *depth, const Unit &unit,
                  PdmDepthVisualizationMode mode) const;
    bool topDepth(const QString &key, const PdmSharedWell &well, double *depth, const Unit &unit,
                  PdmDepthVisualizationMode mode) const;
    bool bottomDepth(const QString &key, const QString &wellId, double *depth, const Unit &unit,
                     PdmDepthVisualizationMode mode) const;
    bool bottomDepth(const QString &key, const PdmSharedWell &well, double *depth,
                     const Unit &unit, PdmDepthVisualizationMode mode) const;

    QList<PdmSharedLayer> layersInWell(const PdmSharedWell &well) const;
    // The layers of layersInWell whose topDepth and bottomDepth both answer, in key order, with
    // those depths in tops and bases. The well's marker depths read in one pass each (at sea
    // level and in the unit and datum), where a column asking per layer found each end's marker
    // by key and converted its depth three times.
    QList<PdmSharedLayer> wellEnds(const PdmSharedWell &well, const Unit &unit, PdmDepthVisualizationMode mode,
                                   std::vector<double> *tops, std::vector<double> *bases) const;
    QList<PdmSharedLayer> layersOfType(const QString &type, const PdmSharedWell &well) const;
    QList<PdmSharedLayer> layersOfTypes(const QStringList &types, const PdmSharedWell &well) const;
    QList<PdmSharedLayer> layersInDepthOrder(const QStringList &types, const PdmSharedWell &well) const;
    QList<PdmSharedWell> wellsOfLayer(const QString &key) const;
    QMap<QString, QPair<QString, QString>> layerMarkerNames() const;
    // Appends the ranges (m below sea level) where two selected layers overlap, and where two
    // selected layers sharing a selected type do. Types empty: all types.
    void overlapIntervals(const QStringList &types, const PdmSharedWell &well,
                          QList<QPair<double, double>> &sameTypeOverlaps,
                          QList<QPair<double, double>> &anyOverlaps) const;

    // A given key registers its stored row or makes a new row under that key; names merge only
    // for a new layer without key. An empty style takes the next default style.
    PdmSharedLayer createLayer(const QString &name, const QString &type, const QString &styleText,
                               const QMap<QString, QString> &attributes, const QString &key,
                               bool *created, bool quiet);
    void setTopMarker(const QString &key, const QString &markerKey);
    void setBottomMarker(const QString &key, const QString &markerKey);

signals:
    void layerTopSelected(QString key);
    void layerBottomSelected(QString key);

public slots:
    void updateDepth(const QString &markerId);

protected:
    PdmSharedMarkerBaseObject newObject(const QString &key) override;

private:
    bool setupNewProject(QString *message);
    bool loadProject(const PdmSharedCurveGroup &group, QString *message);
    void setMarker(const QString &key, const QString &markerKey, bool top);
    bool endDepth(const QString &key, const QString &wellId, double *depth, const Unit &unit,
                  PdmDepthVisualizationMode mode, bool top) const;
    // The marker's depth in m below sea level; false without marker or depth.
    bool markerDepth(const PdmSharedMarker &marker, const QString &wellId, double *depth) const;

    QPointer<PdmMarkerManager> m_markerManager;
    PdmSharedTextCurve m_topMarkerColumn;
    PdmSharedTextCurve m_bottomMarkerColumn;
    int m_defaultStyleCounter = 0;
};

// Orders two layers (markers) of one well by their top (own) depth in m below sea level, equal
// depths by name (case-sensitive, by code unit).
PDM_EXPORT bool layerDepthLessThan(const PdmSharedWell &well, const PdmSharedLayer &a,
                                   const PdmSharedLayer &b);
PDM_EXPORT bool markerDepthLessThan(const PdmSharedWell &well, const PdmSharedMarker &a,
                                    const PdmSharedMarker &b);

// A depth from a table cell: a number, or the no-depth value for an empty text; false for any
// other text (the depth then holds 0).
PDM_EXPORT bool depthFromVariant(const QVariant &value, double *depth);

#endif
