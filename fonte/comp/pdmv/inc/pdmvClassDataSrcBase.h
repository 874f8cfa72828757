#ifndef PDMVCLASSDATASRCBASE_H
#define PDMVCLASSDATASRCBASE_H

#include "pdmvColumnDataSrc.h"

// Classified intervals of a well-log class column: interval i runs from the i-th top to the
// i-th base, its class is the i-th text. Named "Class".
class PDMV_EXPORT PdmvClassDataSrcBase : public PdmvColumnDataSrc
{
    Q_OBJECT

public:
    ~PdmvClassDataSrcBase() override;
    const char *className() const override;

protected:
    PdmvClassDataSrcBase(PdmvGraphic *graphic, const QSharedPointer<SgPalette> &styler, const PdmSharedCurve &curve,
                         const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode);
};

#endif
