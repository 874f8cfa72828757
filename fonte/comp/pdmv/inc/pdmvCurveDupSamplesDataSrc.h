#ifndef PDMVCURVEDUPSAMPLESDATASRC_H
#define PDMVCURVEDUPSAMPLESDATASRC_H

#include "pdmvMultiCrossPlotDataSrc.h"

#include <QPair>

// One point per run of repeated index values of a curve (a duplicated depth): the curve's value
// at the run's first usable row against its value at the next usable row. Both axes show the
// curve, in one unit.
class PDMV_EXPORT PdmvCurveDupSamplesDataSrc : public PdmvMultiCrossPlotDataSrc
{
public:
    PdmvCurveDupSamplesDataSrc(const PdmSharedConstWorkCurve &curve, const QString &name, const Unit &unit,
                               const PdmDepthVisualizationMode &datum, PdmLayerManager *layerManager,
                               LithologyManagerBase *lithologyManager, PdmDataManager *dataManager);
    ~PdmvCurveDupSamplesDataSrc() override;

    const char *className() const override;
    bool currentDomainLimits(int *first, int *last) const override;
    PdmSharedConstWorkNumericObject xVector() const override;
    PdmSharedConstWorkNumericObject yVector() const override;
    QList<PdmSharedConstWorkCurve> curves() const override;
    Unit indexUnit() const override;
    double indexValue(int point) const override;
    bool pointRows(int point, int *rowX, int *rowY) const override;
    bool loadData(QString *error) override;
    // Both axes show the curve: nothing to exchange.
    void swapAxes() override;

    const QList<QPair<int, int>> &runs() const { return m_runs; }

protected:
    bool computeValues(int i, double *x, double *y) const override;
    bool setCurves(const QList<PdmSharedConstWorkCurve> &curves, bool adaptUnits, QString *error) override;

private:
    PdmSharedConstWorkCurve m_curve;
    PdmSharedWorkNumericIndex m_index;
    QList<QPair<int, int>> m_runs;
    QList<bool> m_rowFlags;
};

#endif
