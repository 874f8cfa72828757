#ifndef PDMULAYERGENERATION_H
#define PDMULAYERGENERATION_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QMap>
#include <QPair>
#include <QString>

class PdmLayerManager;
class PdmuUndoCommand;
class UniqueNameGenerator;

// The workflows that make layers from markers, each one undo step of catalogue commands. Layers
// are linked to their markers by key, so a namesake of a bounding marker never takes its place.
class PDMU_EXPORT PdmuLayerGeneration
{
public:
    // (top depth, base depth) by well id, in one unit and mode.
    typedef QMap<PdmId, QPair<double, double>> DepthTable;

    // A layer between every two consecutive markers of the type in the well ("M1-M3"...), all of
    // one new type "Camadas geradas" (or the next "Camadas geradas (n)"), pushed as one step
    // "Geração de camadas". False, with nothing pushed, with fewer than two markers there.
    static bool createLayersFromMarkers(PdmLayerManager *layers, const QString &markerType,
                                        const PdmSharedWell &well);
    // The generated type against the layer catalogue's types.
    static QString generatedLayerType(const PdmLayerManager *layers);

    // Attaches to the parent the creation of the missing top and base markers ("<name>_Topo",
    // "<name>_Base" of type "Marcadores automáticos"), their depths from the table, the creation
    // of the layer (or the addition of its type) and the links of the new markers.
    static void createLayerWithMarkers(PdmLayerManager *layers, const QString &name, const QString &type,
                                       const DepthTable &depths, const Unit &unit,
                                       PdmDepthVisualizationMode mode, PdmuUndoCommand *parent);
    // Attaches the creation of one automatic marker; its key (empty when none was made).
    static QString createAutoMarker(PdmLayerManager *layers, const QString &layerName,
                                    UniqueNameGenerator &names, bool top, PdmuUndoCommand *parent);
    // Attaches a depth command per well of the table whose wanted depth differs from the marker's;
    // a depth that is not a number (or infinite) is left out rather than stored.
    static void setAutoMarkerDepths(PdmLayerManager *layers, const QString &markerKey, bool top,
                                    const DepthTable &depths, const Unit &unit,
                                    PdmDepthVisualizationMode mode, PdmuUndoCommand *parent);

    static QString generatedTypeText();
    static QString autoMarkerTypeText();
};

#endif
