/*
 * Feeds a curve to the plot with each y multiplied by a factor and, when offsets are set, shifted
 * by an amount per sample. setYTransform stores both and announces the change; values and
 * blockValues apply them to what the base class reads, and range takes its limits from the moved
 * values so that they agree with what is drawn.
 */
#include "pdmvHistoDisplayDataSrc.h"

#include <limits>

PdmvHistoDisplayDataSrc::PdmvHistoDisplayDataSrc(const PdmSharedNumericCurve &curve,
                                                 PdmvGraphic *graphic, const Unit &unitX,
                                                 const Unit &unitY)
    : PdmvLogDataSrc(curve, graphic, unitX, unitY, PdmDepthVisualizationMode(1, false))
{
}

PdmvHistoDisplayDataSrc::PdmvHistoDisplayDataSrc(const PdmSharedMultipleNumericCurve &curve,
                                                 int dimension, PdmvGraphic *graphic,
                                                 const Unit &unitX, const Unit &unitY)
    : PdmvLogDataSrc(curve, dimension, graphic, unitX, unitY, PdmDepthVisualizationMode(1, false))
{
}

// The offsets are copied, so the caller's vector may change afterwards. Input equal to the stored
// state returns without dataUpdated.
void PdmvHistoDisplayDataSrc::setYTransform(double factor, const QVector<double> *offsets)
{
    const bool hasOffsets = offsets != nullptr;
    if (factor == m_yFactor && hasOffsets == m_hasYOffsets
        && (!hasOffsets || *offsets == m_yOffsets))
        return;
    m_yFactor = factor;
    m_hasYOffsets = hasOffsets;
    m_yOffsets = hasOffsets ? *offsets : QVector<double>();
    dataUpdated();
}

bool PdmvHistoDisplayDataSrc::values(int i, double *x, double *y) const
{
    double yBase = 0.0;
    const bool valid = PdmvLogDataSrc::values(i, x, &yBase);
    // With factor -1, a base y of 200 and an offset of 50, the sample ends at -150.
    double moved = m_yFactor * yBase;
    // A sample without its offset keeps the factor alone rather than reading past the end.
    if (m_hasYOffsets && i >= 0 && i < m_yOffsets.size())
        moved += m_yOffsets.at(i);
    if (y)
        *y = moved;
    return valid;
}

int PdmvHistoDisplayDataSrc::blockValues(int first, int step, int count, double *x, double *y, bool *valid) const
{
    const int read = PdmvLogDataSrc::blockValues(first, step, count, x, y, valid);
    for (int k = 0; k < read; ++k) {
        // The k-th value read belongs to this sample: with first 10 and step 5, k = 2 takes the
        // offset at index 20.
        const int i = first + k * step;
        double moved = m_yFactor * y[k];
        if (m_hasYOffsets && i >= 0 && i < m_yOffsets.size())
            moved += m_yOffsets.at(i);
        y[k] = moved;
    }
    return read;
}

bool PdmvHistoDisplayDataSrc::plainArrays(PlainArrays *) const
{
    // The moved y values are worked out on each read and stored nowhere, so there is no array to
    // hand out.
    return false;
}

bool PdmvHistoDisplayDataSrc::range(double *min, double *max) const
{
    const bool result = PdmvLogDataSrc::range(min, max);
    if (yIdentity())
        return result;
    // Computed when asked, so that a change of the curve's data is always followed.
    double low = std::numeric_limits<double>::max();
    // The negated max() is the lowest double; min() is the smallest positive one and would stay
    // above every negative y.
    double high = -std::numeric_limits<double>::max();
    const int count = numSamples();
    for (int i = 0; i < count; ++i) {
        double y = 0.0;
        if (values(i, nullptr, &y)) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    if (min)
        *min = low;
    if (max)
        *max = high;
    return result;
}
