#ifndef PDMVLAYERTRACK_H
#define PDMVLAYERTRACK_H

#include "pdmvTrack.h"

class SglClassArea;
class SglDataSrc;

// The wrapper of a layer track: the well's layers from the catalogue, handed to the script.
class PDMV_EXPORT PdmvLayerTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvLayerTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvLayerTrack() override;

    // Clears, then shows the well's layers.
    void addData(PdmSharedWell well) override;
    void clearData() override;
    // A layer source of the well to the script's "setLayerData"; its first answer.
    bool setLayerData(const PdmSharedWell &well);
    void layerDataAdded(SglDataSrc *source);
    void layerDataRemoved(SglDataSrc *source);
    // The script's "plotArea" when it is a class area; null otherwise.
    SglClassArea *classArea() const;
};

#endif
