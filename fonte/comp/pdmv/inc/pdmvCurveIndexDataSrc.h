#ifndef PDMVCURVEINDEXDATASRC_H
#define PDMVCURVEINDEXDATASRC_H

#include "pdmvMultiCrossPlotDataSrc.h"

// One point per row of a curve: the curve's value against its index's. Index axis 1 puts the
// index on the vertical axis (depth against a log), 0 on the horizontal one.
class PDMV_EXPORT PdmvCurveIndexDataSrc : public PdmvMultiCrossPlotDataSrc
{
public:
    PdmvCurveIndexDataSrc(const PdmSharedConstWorkCurve &curve, int indexAxis, const QString &name,
                          const Unit &xUnit, const Unit &yUnit, const PdmDepthVisualizationMode &datum,
                          PdmLayerManager *layerManager, LithologyManagerBase *lithologyManager,
                          PdmDataManager *dataManager);
    ~PdmvCurveIndexDataSrc() override;

    const char *className() const override;
    bool currentDomainLimits(int *first, int *last) const override;
    PdmSharedConstWorkNumericObject xVector() const override;
    PdmSharedConstWorkNumericObject yVector() const override;
    QList<PdmSharedConstWorkCurve> curves() const override;
    Unit indexUnit() const override;
    double indexValue(int point) const override;
    bool pointRows(int point, int *rowX, int *rowY) const override;
    bool loadData(QString *error) override;
    void swapAxes() override;

    int indexAxis() const { return m_indexAxis; }

protected:
    bool computeValues(int i, double *x, double *y) const override;
    bool setCurves(const QList<PdmSharedConstWorkCurve> &curves, bool adaptUnits, QString *error) override;

private:
    const PdmConstWorkNumericObject *indexSide() const { return m_indexAxis == 1 ? m_y.data() : m_x.data(); }

    PdmSharedConstWorkCurve m_curve;
    PdmSharedConstWorkNumericObject m_x;
    PdmSharedConstWorkNumericObject m_y;
    int m_indexAxis;
};

#endif
