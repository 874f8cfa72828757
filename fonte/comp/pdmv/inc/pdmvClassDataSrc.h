#ifndef PDMVCLASSDATASRC_H
#define PDMVCLASSDATASRC_H

#include "pdmvClassDataSrcBase.h"
#include "pdm.h"

// A class column over one text curve whose group has an interval index (biostratigraphy and
// the like). Without a styler every class is light grey. It follows the curve, its index, the
// group's update blocks and the well's datum.
class PDMV_EXPORT PdmvClassDataSrc : public PdmvClassDataSrcBase
{
    Q_OBJECT

public:
    PdmvClassDataSrc(const PdmSharedCurve &curve, const QSharedPointer<SgPalette> &styler, PdmvGraphic *graphic,
                     const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode);
    ~PdmvClassDataSrc() override;
    const char *className() const override;
    // Whether the curve can be shown: a text curve over an interval index.
    static bool canShow(const PdmSharedCurve &curve);

protected:
    void readRows(std::vector<Row> *rows) override;

private:
    PdmSharedTextCurve m_text;
    PdmSharedIntervalIndex m_index;
    PdmSharedWorkIntervalIndex m_workIndex;
};

#endif
