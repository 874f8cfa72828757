/*
 * Computes summary figures, an outlier-free range, histograms and boxplots from one set of
 * samples. compute sorts the caller's vector in place, and everything after it relies on that
 * order: medians and percentiles are read by position, outliers are cut off at the two ends, and
 * the histogram finds its bins by binary search. The summary of all values must exist before
 * findOutlierRange, which sets the kept positions, and the second summary covers those positions.
 * The vector is held by pointer, so it has to stay alive and unchanged while results are queried.
 */
#include "pdmxuVectorStatistics.h"

#include "callStack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Ascending order of doubles as unsigned keys: negative values reversed below the positive ones.
inline std::uint64_t vstatKey(double x)
{
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return (u & 0x8000000000000000ull) ? ~u : (u | 0x8000000000000000ull);
}

// Exact inverse of vstatKey. The top bit of a key has the opposite meaning of a sign bit: set
// means that the value was positive.
inline double vstatValue(std::uint64_t u)
{
    u = (u & 0x8000000000000000ull) ? (u & ~0x8000000000000000ull) : ~u;
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

// The sort of compute: a radix sort over bytes for large vectors (the sort is most of a
// recalculation), std::sort for small ones. Digits that every key shares are skipped.
void vstatSort(std::vector<double> &values)
{
    const size_t n = values.size();
    if (n < 4096) {
        std::sort(values.begin(), values.end());
        return;
    }
    constexpr int bits = 8;
    constexpr int passes = (64 + bits - 1) / bits;
    constexpr size_t buckets = size_t(1) << bits;
    std::vector<std::uint64_t> keys(n);
    std::vector<std::uint64_t> scratch(n);
    std::vector<size_t> counts(buckets * passes, 0);
    for (size_t i = 0; i < n; ++i) {
        const std::uint64_t key = vstatKey(values[i]);
        keys[i] = key;
        // Counts the digits of all 8 passes in one read of the data. The counts stay right after
        // keys are moved, because a pass changes their order and not their digits.
        for (int pass = 0; pass < passes; ++pass)
            ++counts[size_t(pass) * buckets + ((key >> (pass * bits)) & (buckets - 1))];
    }
    std::uint64_t *from = keys.data();
    std::uint64_t *to = scratch.data();
    for (int pass = 0; pass < passes; ++pass) {
        size_t *count = counts.data() + size_t(pass) * buckets;
        const int shift = pass * bits;
        // If the bucket of the first key holds all n keys, the pass would copy them in unchanged
        // order. The buffers are not swapped then, so from still points to the current order.
        if (count[(from[0] >> shift) & (buckets - 1)] == n)
            continue;
        size_t offset = 0;
        // Turns each count into the position where its bucket starts: counts 3, 0, 2 become 0, 3,
        // 3.
        for (size_t b = 0; b < buckets; ++b) {
            const size_t c = count[b];
            count[b] = offset;
            offset += c;
        }
        // Has to run forwards, so that keys with equal digits keep the order of the earlier, lower
        // passes; the result is sorted only because of that.
        for (size_t i = 0; i < n; ++i) {
            const std::uint64_t key = from[i];
            to[count[(key >> shift) & (buckets - 1)]++] = key;
        }
        std::swap(from, to);
    }
    // After the swaps the sorted keys may lie in either buffer, and from points to the right one.
    for (size_t i = 0; i < n; ++i)
        values[i] = vstatValue(from[i]);
}

double defaultOutlierParameter(int mode)
{
    switch (mode) {
    case 1:
        return 2.5;
    case 2:
        return 3.5;
    case 3:
        return 1.5;
    default:
        return 0.0;
    }
}

// Allows for rounding in the computed edge, with a tolerance that grows with the numbers: around
// 1000000 a distance of 0.01 still counts as on the edge.
bool onRightEdge(double x, double edge)
{
    const double difference = std::fabs(x - edge);
    return difference < 1e-12 || difference <= 1e-8 * std::max(std::fabs(x), std::fabs(edge));
}

} // namespace

PdmxuVectorStatistics::PdmxuVectorStatistics(std::vector<double> *samples, int outlierMode, double outlierParameter)
    : m_samples(samples)
{
    CALL_STACK_SCOPE("PdmxuVectorStatistics::PdmxuVectorStatistics");
    compute(outlierMode, outlierParameter);
}

void PdmxuVectorStatistics::compute(int outlierMode, double outlierParameter)
{
    CALL_STACK_SCOPE("PdmxuVectorStatistics::compute");
    const int n = m_samples ? int(m_samples->size()) : 0;
    if (n > 0)
        vstatSort(*m_samples);
    const double *values = n > 0 ? m_samples->data() : nullptr;
    m_summary = summarize(values, n);
    m_outlierMode = outlierMode;
    // A parameter of 0 asks for the default of the mode, so with outlier removal on, 0 itself
    // cannot be used as a limit for modes 1 to 3.
    m_outlierParameter = outlierParameter == 0.0 && outlierMode != 0 ? defaultOutlierParameter(outlierMode)
                                                                     : outlierParameter;
    // Reads m_summary, m_outlierMode and m_outlierParameter, so it must come after all three are
    // set.
    findOutlierRange();
    if (m_outlierMode == 0 || n == 0)
        m_summaryNoOutliers = m_summary;
    else
        m_summaryNoOutliers = summarize(values + m_firstKept, m_lastKept - m_firstKept + 1);
}

// Expects x in ascending order. With no values it returns the Summary as constructed.
PdmxuVectorStatistics::Summary PdmxuVectorStatistics::summarize(const double *x, int n)
{
    Summary s;
    if (n <= 0)
        return s;
    s.minimum = x[0];
    s.maximum = x[n - 1];
    s.median = n % 2 ? x[n / 2] : (x[n / 2 - 1] + x[n / 2]) * 0.5;
    s.quartile1 = percentile(x, n, 25.0);
    s.quartile2 = s.median;
    s.quartile3 = percentile(x, n, 75.0);
    s.percentile1 = percentile(x, n, 1.0);
    s.percentile5 = percentile(x, n, 5.0);
    s.percentile95 = percentile(x, n, 95.0);
    s.percentile99 = percentile(x, n, 99.0);
    // Welford: no cancellation between large sums when the values sit far from zero.
    double mean = 0.0;
    double squares = 0.0;
    for (int k = 1; k <= n; ++k) {
        // For 2, 4, 6 the mean runs 2, 3, 4 and the squares run 0, 2, 8, which gives a variance of
        // 8 / 2 = 4. The product needs both the old and the new mean, so mean is updated last.
        const double value = x[k - 1];
        const double next = mean + (value - mean) / k;
        squares += (value - mean) * (value - next);
        mean = next;
    }
    s.mean = mean;
    s.variance = n >= 2 ? squares / (n - 1) : 0.0;
    s.medianAbsDeviation = medianAbsDeviation(x, n, s.median);
    return s;
}

// Interpolates between neighbours at the position (n + 1) * p / 100, counted from 1. For 10, 20,
// 30, 40 and p = 25 the position is 1.25, which gives 10 + 0.25 * 10 = 12.5. Positions before the
// first or from the last value on return that end value.
double PdmxuVectorStatistics::percentile(const double *x, int n, double p)
{
    if (n <= 0)
        return 0.0;
    const double a = (n + 1) * (p / 100.0);
    const long long k = (long long)a;
    if (k <= 0)
        return x[0];
    // p = 100 would read one past the end.
    if (k >= n)
        return x[n - 1];
    return x[k - 1] + (a - double(k)) * (x[k] - x[k - 1]);
}

// For 1, 2, 4, 8, 20 with median 4 the walk takes 16, 4 and 3, and 3 is the result. It needs
// sorted values and their own median, otherwise the deviations would not come in falling order.
double PdmxuVectorStatistics::medianAbsDeviation(const double *x, int n, double median)
{
    if (n <= 0)
        return 0.0;
    // The deviations grow from the median outwards: walking inwards from both ends takes them
    // largest first, so the middle ones come without sorting.
    int lo = 0;
    int hi = n - 1;
    double last = 0.0;
    double beforeLast = 0.0;
    // For an odd n this many steps end on the middle deviation; for an even n they end on the
    // lower of the two middle ones, with the other in beforeLast.
    const int steps = n / 2 + 1;
    for (int step = 0; step < steps; ++step) {
        const double high = x[hi] - median;
        const double low = median - x[lo];
        beforeLast = last;
        if (high >= low) {
            last = high;
            --hi;
        } else {
            last = low;
            ++lo;
        }
    }
    return n % 2 ? last : (last + beforeLast) * 0.5;
}

// Stores the kept values as an inclusive run of positions. One run is enough because the values
// are sorted and the outliers lie at its two ends.
void PdmxuVectorStatistics::findOutlierRange()
{
    CALL_STACK_SCOPE("PdmxuVectorStatistics::findOutlierRange");
    const int n = m_samples ? int(m_samples->size()) : 0;
    m_firstKept = 0;
    m_lastKept = n - 1;
    if (n == 0 || m_outlierMode == 0)
        return;
    const std::vector<double> &x = *m_samples;
    const double k = m_outlierParameter;
    if (m_outlierMode == 3) {
        // With quartiles 10 and 20 and a parameter of 1.5, values from -5 to 35 are kept.
        const double d = (m_summary.quartile3 - m_summary.quartile1) * k;
        const double low = m_summary.quartile1 - d;
        const double high = m_summary.quartile3 + d;
        for (int i = 0; i < n; ++i) {
            if (x[i] >= low) {
                m_firstKept = i;
                break;
            }
        }
        for (int i = n - 1; i >= 0; --i) {
            if (x[i] <= high) {
                m_lastKept = i;
                break;
            }
        }
        return;
    }
    double centre;
    double factor;
    // Mode 1 scores a value by its distance from the mean in standard deviations. The other branch
    // uses the median and the median absolute deviation, which a few extreme values hardly move.
    if (m_outlierMode == 1) {
        centre = m_summary.mean;
        factor = 1.0 / std::sqrt(m_summary.variance);
    } else {
        centre = m_summary.median;
        // The factor 0.6745 puts the median absolute deviation on the scale of a standard
        // deviation for normally distributed data.
        factor = 0.6745 / m_summary.medianAbsDeviation;
    }
    // A zero spread gives scores that are not numbers: no position passes, all are kept.
    for (int i = 0; i < n; ++i) {
        if (std::fabs(x[i] - centre) * factor <= k) {
            m_firstKept = i;
            break;
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        if (std::fabs(x[i] - centre) * factor <= k) {
            m_lastKept = i;
            break;
        }
    }
}

// Gives the largest value cut off at the low end, which is an outlier itself and not the first
// kept value. If nothing was cut off there, it returns false and leaves limit untouched.
bool PdmxuVectorStatistics::lowOutlierLimit(double &limit) const
{
    if (!m_samples || m_samples->empty() || m_firstKept <= 0)
        return false;
    limit = (*m_samples)[m_firstKept - 1];
    return true;
}

// The counterpart at the high end: the smallest value cut off above the kept run.
bool PdmxuVectorStatistics::highOutlierLimit(double &limit) const
{
    if (!m_samples || m_samples->empty() || m_lastKept >= int(m_samples->size()) - 1)
        return false;
    limit = (*m_samples)[m_lastKept + 1];
    return true;
}

// Returns pointers into the sample vector and this object, not copies, so they are good only while
// both stay as they are. An empty sample gives a null pointer with n = 0, but still a valid
// summary.
void PdmxuVectorStatistics::range(bool withoutOutliers, const double *&values, int &n, const Summary *&summary) const
{
    const int size = m_samples ? int(m_samples->size()) : 0;
    if (size == 0) {
        values = nullptr;
        n = 0;
        summary = &m_summary;
    } else if (withoutOutliers) {
        values = m_samples->data() + m_firstKept;
        n = m_lastKept - m_firstKept + 1;
        summary = &m_summaryNoOutliers;
    } else {
        values = m_samples->data();
        n = size;
        summary = &m_summary;
    }
}

// Fills in what the caller left open. A nonzero numBins decides the width; with numBins 0 a given
// binWidth decides the number, and with both 0 the width comes from the spread of the data. start
// is read as input unless fromMinimum replaces it.
void PdmxuVectorStatistics::histogramParameters(bool fromMinimum, double &start, double &binWidth, int &numBins,
                                                bool withoutOutliers) const
{
    CALL_STACK_SCOPE("PdmxuVectorStatistics::histogramParameters");
    const double *values;
    int n;
    const Summary *summary;
    range(withoutOutliers, values, n, summary);
    if (fromMinimum)
        start = summary->minimum;
    if (n == 0) {
        binWidth = 0.0;
        numBins = 0;
        return;
    }
    const double span = summary->maximum - start;
    if (numBins != 0) {
        binWidth = numBins > 0 ? span / numBins : 0.0;
        return;
    }
    // Wider spread widens the bins and more values narrow them: a standard deviation of 2 over
    // 1000 values gives about 0.36. If all values are equal the width stays 0, and the result is
    // no bins.
    if (binWidth == 0.0)
        binWidth = 3.5 * std::sqrt(summary->variance) / (2.0 * std::pow(double(n), 0.33));
    // Rounds up so that the bins reach the maximum: a span of 10 with width 3 gives 4 bins.
    const double bins = binWidth > 0.0 ? std::ceil(span / binWidth) : 0.0;
    // A start above the maximum gives no bin; too many bins are merged into MaxBins wider ones.
    if (!std::isfinite(bins) || bins <= 0.0) {
        numBins = 0;
    } else if (bins > MaxBins) {
        numBins = MaxBins;
        binWidth = span / MaxBins;
    } else {
        numBins = int(bins);
    }
}

// Aligned to a cache line: its searches ran twice as long at another place in the library (the
// same instructions, the function 48 bytes into a line), which any change elsewhere can move.
__attribute__((aligned(64))) void PdmxuVectorStatistics::histogram(double start, double binWidth, int numBins,
                                                                   std::vector<double> &binStarts,
                                                                   std::vector<int> &counts,
                                                                   bool withoutOutliers) const
{
    CALL_STACK_SCOPE("PdmxuVectorStatistics::histogram");
    binStarts.clear();
    counts.clear();
    // Written as a negated comparison so that a NaN width is refused as well. The output vectors
    // are already cleared, so a refused call returns them empty.
    if (numBins <= 0 || !(binWidth > 0.0) || !std::isfinite(binWidth) || !std::isfinite(start))
        return;
    if (numBins > MaxBins) {
        // Widens the bins by the factor their number shrinks, so the covered range stays the same.
        binWidth = binWidth * numBins / MaxBins;
        numBins = MaxBins;
    }
    const double edge = start + binWidth * numBins;
    if (!std::isfinite(edge))
        return;
    binStarts.resize(numBins);
    // Multiplies from start for each bin instead of adding the width repeatedly, which would pile
    // up rounding errors.
    for (int j = 0; j < numBins; ++j)
        binStarts[j] = start + j * binWidth;
    counts.assign(numBins, 0);
    const double *values;
    int n;
    const Summary *summary;
    range(withoutOutliers, values, n, summary);
    // The values are sorted and their bin never decreases with them: each bin's run is found
    // by a binary search instead of a pass over every value. The search compares with the bin's
    // upper edge (a division per probe would be most of the time); the bin of the values beside
    // the point found then tells whether rounding moved it, and only then is it searched again
    // by the bins themselves.
    auto binOf = [start, binWidth](double x) { return std::floor((x - start) / binWidth); };
    const double *end = values + n;
    // Returns the end of the run of values that belong to bins up to the given one. A value equal
    // to the upper edge normally goes to the next bin, as lower_bound stops in front of it: with
    // start 0 and width 1, the value 1.0 counts in bin 1.
    auto runEnd = [&](const double *from, double upper, double bin) {
        const double *p = std::lower_bound(from, end, upper);
        if (p != from && binOf(p[-1]) > bin)
            return std::partition_point(from, p, [&](double x) { return binOf(x) <= bin; });
        if (p != end && binOf(*p) <= bin)
            return std::partition_point(p, end, [&](double x) { return binOf(x) <= bin; });
        return p;
    };
    // Treats everything below start as bin -1, so those values are passed over and not counted.
    const double *first = runEnd(values, start, -1.0);
    // Each search begins where the previous run ended. Once the values run out, the remaining bins
    // keep their 0.
    for (int j = 0; j < numBins && first != end; ++j) {
        const double *next = runEnd(first, start + (j + 1) * binWidth, double(j));
        counts[size_t(j)] += int(next - first);
        first = next;
    }
    // Past the last bin only the right edge itself counts, in the last bin.
    for (; first != end && binOf(*first) == numBins; ++first)
        if (onRightEdge(*first, edge))
            ++counts[size_t(numBins - 1)];
}

// Puts the low whisker, lower quartile, median, upper quartile and high whisker in box. For 1 to 9
// and 30 the quartiles are 2.75 and 8.25, the fences lie at 16.5 and 24.75, so 30 is extreme and
// the high whisker is 9. An empty sample leaves all three vectors empty.
void PdmxuVectorStatistics::boxplot(std::vector<double> &box, std::vector<double> &mild, std::vector<double> &extreme,
                                    bool withoutOutliers) const
{
    CALL_STACK_SCOPE("PdmxuVectorStatistics::boxplot");
    box.clear();
    mild.clear();
    extreme.clear();
    const double *values;
    int n;
    const Summary *summary;
    range(withoutOutliers, values, n, summary);
    if (n == 0)
        return;
    const double q1 = summary->quartile1;
    const double q3 = summary->quartile3;
    const double iqr = q3 - q1;
    const double lowInner = q1 - 1.5 * iqr;
    const double highInner = q3 + 1.5 * iqr;
    const double lowOuter = q1 - 3.0 * iqr;
    const double highOuter = q3 + 3.0 * iqr;
    // Falls back to the quartile if no value ends the scan; otherwise the whisker is the first
    // actual value that is not below the inner fence.
    double lowWhisker = q1;
    for (int i = 0; i < n; ++i) {
        if (values[i] < lowOuter) {
            extreme.push_back(values[i]);
        } else if (values[i] < lowInner) {
            mild.push_back(values[i]);
        } else {
            lowWhisker = values[i];
            break;
        }
    }
    double highWhisker = q3;
    // Scans from the top down and can stop at the first value within the fence because the values
    // are sorted. High outliers are therefore appended in falling order after the low ones in
    // rising order, so mild and extreme are not sorted as a whole.
    for (int i = n - 1; i >= 0; --i) {
        if (values[i] > highOuter) {
            extreme.push_back(values[i]);
        } else if (values[i] > highInner) {
            mild.push_back(values[i]);
        } else {
            highWhisker = values[i];
            break;
        }
    }
    box = {lowWhisker, q1, summary->median, q3, highWhisker};
}
