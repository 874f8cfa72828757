#ifndef PDMVCURVEPAIRDATASRC_H
#define PDMVCURVEPAIRDATASRC_H

#include "pdmvMultiCrossPlotDataSrc.h"

#include <QPair>

// One point per depth present in the indexes of both curves: x from the x curve, y from the y
// curve. Two curves of one group share its index (point n is row n); otherwise the rows are
// matched within a relative 1e-9 after both indexes are read in the x index's unit, whatever the
// order of the indexes.
class PDMV_EXPORT PdmvCurvePairDataSrc : public PdmvMultiCrossPlotDataSrc
{
public:
    PdmvCurvePairDataSrc(const PdmSharedConstWorkCurve &xCurve, const PdmSharedConstWorkCurve &yCurve,
                         const QString &name, const Unit &xUnit, const Unit &yUnit,
                         const PdmDepthVisualizationMode &datum, PdmLayerManager *layerManager,
                         LithologyManagerBase *lithologyManager, PdmDataManager *dataManager);
    ~PdmvCurvePairDataSrc() override;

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

    bool sharesIndex() const { return m_xIndex && m_xIndex == m_yIndex; }
    const QVector<QPair<int, int>> &rowPairs() const { return m_rowPairs; }

protected:
    bool computeValues(int i, double *x, double *y) const override;
    bool setCurves(const QList<PdmSharedConstWorkCurve> &curves, bool adaptUnits, QString *error) override;

private:
    PdmSharedConstWorkCurve m_xCurve;
    PdmSharedConstWorkCurve m_yCurve;
    PdmSharedWorkNumericIndex m_xIndex;
    PdmSharedWorkNumericIndex m_yIndex;
    QVector<QPair<int, int>> m_rowPairs;
};

#endif
