#ifndef PDMVMARKERDATASRCBASE_H
#define PDMVMARKERDATASRCBASE_H

#include "pdmvColumnDataSrc.h"

// Named depths of a marker column: one row per point. Named "Markers".
class PDMV_EXPORT PdmvMarkerDataSrcBase : public PdmvColumnDataSrc
{
    Q_OBJECT

public:
    ~PdmvMarkerDataSrcBase() override;
    const char *className() const override;

protected:
    PdmvMarkerDataSrcBase(PdmvGraphic *graphic, const QSharedPointer<SgPalette> &styler, const Unit &unitX,
                          const Unit &unitY, const PdmDepthVisualizationMode &mode);
};

#endif
