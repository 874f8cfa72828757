#ifndef PDMVLITODATASRC_H
#define PDMVLITODATASRC_H

#include "pdmvExport.h"
#include "pdmvDataSrcInterface.h"
#include "pdm.h"
#include "sgPointDataSrc.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <string>
#include <vector>

class PdmvGraphic;

// A lithology code curve (over an interval or a depth index) as the boundary points of the
// lithology column: point k carries the code of the stretch that ends at it; the first point
// opens the column with code 0. Contiguous intervals of one code merge; a gap gives a point
// with an invalid code, so the stretch before it is left blank. Sampled codes change halfway
// between the last sample of one run and the first of the next. The points live in the source:
// nothing is added to the curve's group or to the well.
class PDMV_EXPORT PdmvLitoDataSrc : public QObject, public SgPointDataSrc, public PdmvDataSrcInterface
{
    Q_OBJECT

public:
    // One boundary, in stored depth; the validities of depth and code apart.
    struct Boundary
    {
        double depth = 0;
        double code = 0;
        bool depthValid = true;
        bool codeValid = true;
    };

    PdmvLitoDataSrc(const PdmSharedNumericCurve &curve, PdmvGraphic *graphic, const Unit &unitX, const Unit &unitY,
                    const PdmDepthVisualizationMode &mode);
    ~PdmvLitoDataSrc() override;

    // The boundaries of intervals (tops, bases, codes, validities) and of samples.
    static std::vector<Boundary> intervalBoundaries(const QVector<double> &tops, const QVector<double> &bases,
                                                    const QVector<double> &codes, const QVector<bool> &topValid,
                                                    const QVector<bool> &baseValid, const QVector<bool> &codeValid);
    static std::vector<Boundary> sampleBoundaries(const QVector<double> &depths, const QVector<double> &codes,
                                                  const QVector<bool> &depthValid, const QVector<bool> &codeValid);

    int numPoints() const { return int(m_points.size()); }
    const std::vector<Boundary> &boundaries() const { return m_points; }
    PdmSharedNumericCurve litoCurve() const { return m_curve; }

    std::string name() const override;
    const char *className() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool currentDomainLimits(int *first, int *last) const override;
    // x is written for every point with a valid depth, also when its code is invalid.
    bool values(int i, double *x, double *y) const override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;

public slots:
    void dataUpdated();

protected:
    void workUnitsChanged() override;
    void workDatumChanged() override;

private:
    void rebuild();

    PdmSharedNumericCurve m_curve;
    PdmSharedIndex m_groupIndex;
    PdmSharedIntervalIndex m_intervalIndex;
    PdmSharedNumericIndex m_numericIndex;
    PdmSharedWorkIndex m_workIndex;
    QPointer<PdmvGraphic> m_graphic;
    std::vector<Boundary> m_points;
    // Work depths of the points.
    std::vector<double> m_work;
    bool m_enabled = true;
    bool m_updating = false;
};

#endif
