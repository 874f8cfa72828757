#ifndef PDMXUCURVESTATISTICS_H
#define PDMXUCURVESTATISTICS_H

#include "pdmxuExport.h"
#include "pdmxuVectorStatistics.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <vector>

class PdmNumericVector;
class UnitConverter;

// The unit of one dimension of a numeric, scripted or multiple curve; null for a text curve or a
// dimension the curve does not have.
PDMXU_EXPORT Unit pdmxuCurveUnit(const PdmCurve *curve, int dimension);

// One run of consecutive rows with equal index values, merged into one value.
struct PDMXU_EXPORT PdmxuDuplicateGroup
{
    QList<int> members;
    double minimum = 0.0;
    double maximum = 0.0;
    double mean = 0.0;
    double median = 0.0;
    double firstValue = 0.0;
    int firstConsideredRow = -1;
    int treatment = 0;
    double mergedValue = 0.0;

    double maxDifference() const;
};

// The statistics of one dimension of one numeric curve over an interval of its index: counts,
// location and spread with and without outliers, quartiles, percentiles and the interval's
// index values. Rows with equal index values are merged by the duplicate treatment. The object
// recalculates when its curve's or its index's data change and says so with dataUpdated().
class PDMXU_EXPORT PdmxuCurveStatistics : public QObject
{
    Q_OBJECT

public:
    enum Statistic {
        NumTotalPoints = 0,
        NumIntervalPoints,
        NumConsideredPoints,
        NumNaPoints,
        NumInvalidPoints,
        NumDuplicates,
        NumDuplicatedSamples,
        NumOutliers,
        MinValue,
        MaxValue,
        Mean,
        Median,
        Variance,
        StdDeviation,
        InterQuartileRange,
        MedianAbsDeviation,
        Quartile1,
        Quartile2,
        Quartile3,
        Percentile1,
        Percentile5,
        Percentile95,
        Percentile99,
        MinValueNoOutliers,
        MaxValueNoOutliers,
        MeanNoOutliers,
        MedianNoOutliers,
        VarianceNoOutliers,
        StdDeviationNoOutliers,
        InterQuartileRangeNoOutliers,
        MedianAbsDeviationNoOutliers,
        Quartile1NoOutliers,
        Quartile2NoOutliers,
        Quartile3NoOutliers,
        Percentile1NoOutliers,
        Percentile5NoOutliers,
        Percentile95NoOutliers,
        Percentile99NoOutliers,
        IndexTop,
        IndexBottom,
        NumStatistics
    };
    // The codes are stored in saved viewer states.
    enum LimitType { CurveLimit = 0, UserLimit = 1, MarkerLimit = 2, LayerLimit = 3 };
    enum DuplicateTreatment {
        NoTreatment = 0,
        FirstValue = 1,
        MinimumValue = 2,
        MaximumValue = 3,
        MeanValue = 4,
        MedianValue = 5,
        UserValue = 6
    };
    enum OutlierMode { NoOutlierDetection = 0, ZScore = 1, ModifiedZScore = 2, Iqr = 3 };
    enum ValueKind { CountKind = 1, CurveValueKind = 2, IndexValueKind = 3, SquaredCurveValueKind = 999 };

    // wholeCurve: the interval is the whole curve and the first calculation runs at once.
    PdmxuCurveStatistics(PdmSharedCurve curve, PdmDepthVisualizationMode depthMode, Unit indexDisplayUnit,
                         Unit curveDisplayUnit, int dimension = 0, QObject *parent = nullptr, bool wholeCurve = true);
    ~PdmxuCurveStatistics() override;

    // Null when the curve's or the index's data could not be loaded.
    PdmSharedCurve curve() const;
    PdmSharedCurveGroup curveGroup() const;
    PdmSharedWell well() const;
    int dimension() const { return m_dimension; }
    // Another dimension of a multiple curve; false for a dimension it does not have. Does not
    // recalculate.
    bool setDimension(int dimension);
    // Recalculations so far, for the owners' checks that set-up computes once.
    int calculationCount() const { return m_calculationCount; }

    // Limits in the index's own unit (row numbers for a sequential index). False, nothing
    // changed, for a top below the bottom, a marker or layer on a sequential index or a row
    // number that is not whole.
    virtual bool setInterval(LimitType topType, double topValue, const QString &topName, LimitType bottomType,
                             double bottomValue, const QString &bottomName, bool update = true);

    LimitType topType() const { return m_topType; }
    double topValue() const { return m_topValue; }
    QString topName() const { return m_topName; }
    LimitType bottomType() const { return m_bottomType; }
    double bottomValue() const { return m_bottomValue; }
    QString bottomName() const { return m_bottomName; }
    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_lastRow; }

    // The setters do not recalculate: the caller runs update() once after its changes.
    bool useInvalid() const { return m_useInvalid; }
    void setUseInvalid(bool use) { m_useInvalid = use; }
    DuplicateTreatment duplicateTreatment() const { return m_duplicateTreatment; }
    void setDuplicateTreatment(DuplicateTreatment treatment) { m_duplicateTreatment = treatment; }
    OutlierMode outlierMode() const { return m_outlierMode; }
    double outlierParameter() const { return m_outlierParameter; }
    void setOutlierMode(OutlierMode mode, double parameter);

    Unit indexDisplayUnit() const { return m_indexDisplayUnit; }
    Unit curveDisplayUnit() const { return m_curveDisplayUnit; }
    void setIndexUnit(const Unit &unit, bool update = true);
    void setCurveUnit(const Unit &unit, bool update = true);
    PdmDepthVisualizationMode depthMode() const { return m_depthMode; }
    void setDepthMode(const PdmDepthVisualizationMode &mode) { m_depthMode = mode; }

    // Groups of the last calculation; a UserValue group's merged value may be set from outside.
    QList<PdmxuDuplicateGroup> &duplicateGroups() { return m_duplicateGroups; }
    const QList<PdmxuDuplicateGroup> &duplicateGroups() const { return m_duplicateGroups; }
    const PdmxuVectorStatistics &vectorStatistics() const { return m_vectorStatistics; }
    const std::vector<double> &results() const { return m_results; }
    const std::vector<double> &samples() const { return m_samples; }
    // True when the last calculation considered at least one row.
    bool hasStatistics() const;

    // One statistic as a number; convert: in the display units. The unit text and the kind
    // flags may be asked for.
    double value(Statistic statistic, bool convert, QString *unitText, bool *isCurveValue = nullptr,
                 bool *isIndexValue = nullptr) const;
    double value(Statistic statistic, bool convert) const;
    // Empty for a statistic without value when naAsEmpty.
    QString valueText(Statistic statistic, bool convert, bool naAsEmpty) const;
    static ValueKind valueKind(Statistic statistic);
    static QString statisticName(Statistic statistic);
    static QString statisticToolTip(Statistic statistic);
    QString unitName() const;
    QString depthUnitName() const;

    // Parameters in the curve's own unit.
    void histogramParameters(bool fromMinimum, double &start, double &binWidth, int &numBins,
                             bool withoutOutliers) const;
    // convert: the bin starts in the curve display unit; the curve's data is not touched.
    void histogram(double start, double binWidth, int numBins, bool convert, std::vector<double> &binStarts,
                   std::vector<int> &counts, bool withoutOutliers) const;
    void boxplot(bool convert, std::vector<double> &box, std::vector<double> &mild, std::vector<double> &extreme,
                 bool withoutOutliers) const;

signals:
    void dataUpdated();

public slots:
    void update();
    void indexUpdated();

private slots:
    void groupIndexWasChanged();

private:
    // The analysed vector, resolved at each use: the curve may get new data.
    const PdmNumericVector *curveVector() const;
    Unit curveUnit() const;
    bool curveHasNa() const;
    double curveNaValue() const;
    void connectIndex();
    void updateSampleRange();
    void findDuplicateGroups();
    void collectSamples();
    void computeStatistics();
    PdmxuDuplicateGroup makeGroup(const QList<int> &members, const QList<bool> &flags) const;
    // The curve's NA value when it has one, else NaN: what a statistic without value holds.
    double missingValue() const;
    bool isMissing(double value) const;
    // The converter from the curve's unit to its display unit; invalid when it does not apply.
    bool curveConverter(UnitConverter *converter) const;
    void convertValues(std::vector<double> &values) const;

    PdmSharedCurve m_curve;
    PdmSharedIndex m_index;
    int m_dimension = 0;
    std::vector<double> m_samples;
    std::vector<double> m_results;
    PdmxuVectorStatistics m_vectorStatistics;
    double m_topValue = 0.0;
    LimitType m_topType = CurveLimit;
    QString m_topName;
    double m_bottomValue = 0.0;
    LimitType m_bottomType = CurveLimit;
    QString m_bottomName;
    int m_firstRow = -1;
    int m_lastRow = -1;
    bool m_useInvalid = false;
    DuplicateTreatment m_duplicateTreatment = NoTreatment;
    QList<PdmxuDuplicateGroup> m_duplicateGroups;
    OutlierMode m_outlierMode = NoOutlierDetection;
    double m_outlierParameter = 0.0;
    Unit m_indexDisplayUnit;
    Unit m_curveDisplayUnit;
    PdmDepthVisualizationMode m_depthMode;
    QMetaObject::Connection m_indexConnection;
    int m_calculationCount = 0;
};

#endif
