#ifndef DISPLAYVIEWERCURVESTATSLAYERLISTENER_H
#define DISPLAYVIEWERCURVESTATSLAYERLISTENER_H

#include "displayviewerExport.h"
#include "pdmxuCurveStatistics.h"

#include "pdm.h"
#include "pdmLayer.h"

#include <QPointer>
#include <QString>

class PdmMarkerManager;

// The statistics of the statistics viewers: marker and layer limits are resolved from their
// keys in the project's managers, and the limit depths follow the markers in the statistics'
// well while the managers report moves, renames, restyles and removals.
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsLayerListener : public PdmxuCurveStatistics
{
    Q_OBJECT

public:
    DisplayViewerCurveStatsLayerListener(PdmMarkerManager *markerManager, PdmSharedCurve curve,
                                         PdmDepthVisualizationMode depthMode, Unit indexDisplayUnit,
                                         Unit curveDisplayUnit, int dimension = 0, bool wholeCurve = true);
    ~DisplayViewerCurveStatsLayerListener() override;

    bool setInterval(LimitType topType, double topValue, const QString &topName, LimitType bottomType,
                     double bottomValue, const QString &bottomName, bool update = true) override;

    PdmSharedLayer layer() const { return m_layer; }
    PdmSharedMarker topMarker() const { return m_topMarker; }
    PdmSharedMarker bottomMarker() const { return m_bottomMarker; }
    // Read and set by the statistics data when it chooses index display units.
    bool indexUnitFlag() const { return m_indexUnitFlag; }
    void setIndexUnitFlag(bool flag) { m_indexUnitFlag = flag; }

signals:
    // A name or the style of a marker or layer of the interval changed.
    void nameChanged();
    void styleChanged();

private slots:
    void markerRemoved(const QString &key);
    void layerRemoved(const QString &key);
    void layerUpdated(const QString &key);
    void markerDepthChanged(const QString &key, const QString &wellId);
    void markerNameChanged(const QString &key);
    void layerNameChanged(const QString &key);
    void layerStyleChanged(const QString &key);

private:
    bool isTopMarker(const QString &key) const;
    bool isBottomMarker(const QString &key) const;
    bool isLayer(const QString &key) const;
    // The limits from the markers' depths in the well; a crossing moves the changed side.
    void updateMarkerDepths(const PdmSharedMarker &changed);

    QPointer<PdmMarkerManager> m_markerManager;
    PdmSharedLayer m_layer;
    PdmSharedMarker m_topMarker;
    PdmSharedMarker m_bottomMarker;
    bool m_indexUnitFlag = true;
};

#endif
