#ifndef PDMMARKER_H
#define PDMMARKER_H

#include "pdmExport.h"

#include "pdmMarkerBaseObject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QPointer>

class PdmMarkerManager;

// A named top with one depth per well; the depths live in the marker catalogue.
class PDM_EXPORT PdmMarker : public PdmMarkerBaseObject
{
    Q_OBJECT

public:
    PdmMarker(PdmMarkerManager *manager, const QString &key);
    ~PdmMarker() override;

    PdmMarkerManager *markerManager() const;
    // Whether the marker has a depth in the well; when it has and depth is given, the depth in
    // the unit and datum. A null well gives false.
    bool depth(const PdmSharedWell &well, double *depth, const Unit &unit,
               PdmDepthVisualizationMode mode) const;
    bool depth(const QString &wellId, double *depth, const Unit &unit,
               PdmDepthVisualizationMode mode) const;
    // Well id text to depth, for every well where it has one.
    QMap<QString, double> depths(const Unit &unit, PdmDepthVisualizationMode mode) const;
    // Depths in m below sea level by well id text.
    void setDepths(const QMap<QString, double> &depths);
    QList<PdmSharedWell> wells() const;

private:
    QPointer<PdmMarkerManager> m_markerManager;
};

#endif
