#ifndef PDMXUVECTORSTATISTICS_H
#define PDMXUVECTORSTATISTICS_H

#include "pdmxuExport.h"

#include <vector>

// Statistics of a vector of doubles that it sorts in place and keeps pointing at (not owned):
// a summary of all values and one without the outliers of the chosen test, the histogram and
// the box plot. Percentiles interpolate at (n + 1) p / 100.
class PDMXU_EXPORT PdmxuVectorStatistics
{
public:
    struct Summary
    {
        double minimum = 0.0;
        double maximum = 0.0;
        double mean = 0.0;
        double median = 0.0;
        double variance = 0.0;
        double medianAbsDeviation = 0.0;
        double quartile1 = 0.0;
        double quartile2 = 0.0;
        double quartile3 = 0.0;
        double percentile1 = 0.0;
        double percentile5 = 0.0;
        double percentile95 = 0.0;
        double percentile99 = 0.0;
    };

    // More bins than this are merged into wider ones: a tiny width from a saved state must
    // not allocate billions of bins.
    static constexpr int MaxBins = 10000;

    // mode: 0 none, 1 Z-score, 2 modified Z-score, 3 inter-quartile range; a parameter of 0
    // takes the mode's default (2.5, 3.5, 1.5).
    PdmxuVectorStatistics(std::vector<double> *samples, int outlierMode = 0, double outlierParameter = 0.0);

    void compute(int outlierMode, double outlierParameter);

    const Summary &summary() const { return m_summary; }
    const Summary &summaryNoOutliers() const { return m_summaryNoOutliers; }
    int firstKept() const { return m_firstKept; }
    int lastKept() const { return m_lastKept; }
    int outlierMode() const { return m_outlierMode; }
    double outlierParameter() const { return m_outlierParameter; }
    const std::vector<double> *samples() const { return m_samples; }

    // The largest value below the kept run; false when none is left out there.
    bool lowOutlierLimit(double &limit) const;
    // The smallest value above the kept run; false when none is left out there.
    bool highOutlierLimit(double &limit) const;

    // Fills in what is not given: the start (from the minimum when asked), then the width from
    // the bins, the bins from the width, or both from the spread of the values.
    void histogramParameters(bool fromMinimum, double &start, double &binWidth, int &numBins,
                             bool withoutOutliers) const;
    // Empty outputs for no bins, a width that is not positive or a value that is not finite.
    void histogram(double start, double binWidth, int numBins, std::vector<double> &binStarts,
                   std::vector<int> &counts, bool withoutOutliers) const;
    // box: lower whisker, Q1, median, Q3, upper whisker; the outlier vectors hold the low ones
    // ascending, then the high ones descending.
    void boxplot(std::vector<double> &box, std::vector<double> &mild, std::vector<double> &extreme,
                 bool withoutOutliers) const;

    // The helpers over n sorted values, for the callers that need one of them alone.
    static Summary summarize(const double *values, int n);
    static double percentile(const double *values, int n, double p);
    static double medianAbsDeviation(const double *values, int n, double median);

private:
    void findOutlierRange();
    // The values a question works on, and their summary.
    void range(bool withoutOutliers, const double *&values, int &n, const Summary *&summary) const;

    std::vector<double> *m_samples;
    Summary m_summary;
    Summary m_summaryNoOutliers;
    int m_outlierMode = 0;
    double m_outlierParameter = 0.0;
    int m_firstKept = 0;
    int m_lastKept = -1;
};

#endif
