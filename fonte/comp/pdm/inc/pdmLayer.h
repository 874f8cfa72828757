/*
 * Gives callers an object view of one catalogue layer. The class adds no marker or depth fields of
 * its own, just a pointer to the manager, whose columns link each layer to its markers by key.
 */
#ifndef PDMLAYER_H
#define PDMLAYER_H

#include "pdmExport.h"

#include "pdmMarker.h"
#include "pdmMarkerBaseObject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>

// Declared rather than included, since pdmLayerManager.h itself includes this header.
class PdmLayerManager;
class PdmLayer;
typedef QSharedPointer<PdmLayer> PdmSharedLayer;

// The interval between a top marker and a bottom marker; its depths are its markers'.
class PDM_EXPORT PdmLayer : public PdmMarkerBaseObject
{
    Q_OBJECT

public:
    PdmLayer(PdmLayerManager *manager, const QString &key);
    ~PdmLayer() override;

    PdmLayerManager *layerManager() const;
    QString topMarkerKey() const;
    QString bottomMarkerKey() const;
    // An empty key removes the link.
    void setTopMarker(const QString &markerKey);
    void setBottomMarker(const QString &markerKey);
    PdmSharedMarker topMarker() const;
    PdmSharedMarker bottomMarker() const;
    bool topDepth(const PdmSharedWell &well, double *depth, Unit unit,
                  PdmDepthVisualizationMode mode) const;
    bool bottomDepth(const PdmSharedWell &well, double *depth, Unit unit,
                     PdmDepthVisualizationMode mode) const;
    QList<PdmSharedWell> wells() const;

private:
    // Becomes null once the manager is destroyed, which a layer held through a shared pointer can
    // outlive.
    QPointer<PdmLayerManager> m_layerManager;
};

#endif
