#ifndef PDMVMULTIWELLSTATEREADER_H
#define PDMVMULTIWELLSTATEREADER_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class LuaRef;
class PdmDataManager;
class PdmLayerManager;
class PdmvGraphic;
class PdmvStateImageSource;

// Turns a saved multi-well display state (a flat key/value map written by the display) back into
// the tables "MultiDisplay" receives: one well table per well still found, in state order, each
// with its track tables, in the host's Lua state. What the state names and the project no longer
// holds (wells, curves, images) is left out; the rest is read. The state is untrusted: counts are
// capped, number formats checked, blobs read through the state blob helper.
class PDMV_EXPORT PdmvMultiWellStateReader
{
public:
    struct Input
    {
        // The wells the display may show (the state's wells are found among them by id).
        QList<PdmSharedWell> wells;
        // A log curve stays on its track only when it is among these.
        QList<PdmSharedCurve> curves;
        PdmDataManager *dataManager = nullptr;
        // Given to the layer columns; its marker manager to the marker columns.
        PdmLayerManager *layerManager = nullptr;
        const PdmvStateImageSource *images = nullptr;
        // Kept unless the state holds one; also the datum of the image limits.
        PdmDepthVisualizationMode workDatum;
    };

    struct Output
    {
        int tagId = 0;
        // The wells found, in state order: one per well table.
        QList<PdmSharedWell> wells;
        double startPos = 0.0;
        double stopPos = 0.0;
        QList<double> positions;
        QStringList layerOverVisibleTypes;
        QStringList layerBetweenVisibleTypes;
        QStringList markerOverVisibleTypes;
        QStringList markerBetweenVisibleTypes;
        int layerTransparency = kDefaultLayerTransparency;
        int wellCount = 0;
        PdmDepthVisualizationMode workDatum;
        // Why no well table was made ("Poço não encontrado." or "Nenhum dado visualizável
        // encontrado"); empty when there is one.
        QString message;
    };

    static constexpr int kDefaultLayerTransparency = 76;
    // No count read from a state drives more than this many rounds.
    static constexpr int kMaxCount = 1000;

    // Fills display (a table of host's Lua state) and out; true when at least one well table was
    // made. The Lua stack is left as found; the objects lent to Lua go to the host's pool.
    static bool read(PdmvGraphic *host, const QVariantMap &state, const LuaRef &display, const Input &input,
                     Output *out);
};

#endif
