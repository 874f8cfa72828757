#include "liSegment.h"

#include "liImageOps.h"
#include "liLegendItem.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

LiSegment::LiSegment(const LiSharedImage &image, int firstRow, int lastRow)
    : image(image)
    , firstRow(firstRow)
    , lastRow(lastRow)
{
    if (image)
        histogram = lithoimage::colourHistogram(*image, firstRow, lastRow);
}

void LiSegment::findCandidates(const LiLegend &legend)
{
    candidates.clear();
    if (histogram.isEmpty())
        return;
    const QRgb dominant = histogram.first().first;
    for (const LiSharedLegendItem &item : legend) {
        if (item && item->hasDominantColour() && item->dominantColour() == dominant)
            candidates.append(item);
    }
}

namespace {

// The smallest mean squared difference over every placement of the smaller profile inside the
// larger one, each dimension on its own. A placement is given up once its partial sum passes
// the best sum so far: the rest can only add to it, so the result is the same.
double bestPlacement(const QVector<double> &p, int l, int a, const QVector<double> &q, int m, int b, bool prune,
                     LiSearchStats *stats)
{
    double best = 999999.0;
    const int ow = std::min(l, m);
    const int oh = std::min(a, b);
    if (ow <= 0 || oh <= 0)
        return best;
    const double area = double(ow) * double(oh);
    double bestSum = std::numeric_limits<double>::infinity();
    const int rowSteps = std::abs(a - b);
    const int columnSteps = std::abs(l - m);
    qint64 placements = 0;
    qint64 pruned = 0;
    for (int j = 0; j <= rowSteps; ++j) {
        const int rowP = b > a ? 0 : j;
        const int rowQ = b > a ? j : 0;
        for (int k = 0; k <= columnSteps; ++k) {
            const int colP = m > l ? 0 : k;
            const int colQ = m > l ? k : 0;
            ++placements;
            double sum = 0.0;
            bool gaveUp = false;
            for (int r = 0; r < oh; ++r) {
                sum += lithoimage::rowSquaredDifference(p.constData() + (rowP + r) * l + colP,
                                                        q.constData() + (rowQ + r) * m + colQ, ow);
                if (prune && sum > bestSum) {
                    gaveUp = true;
                    break;
                }
            }
            if (gaveUp) {
                ++pruned;
                continue;
            }
            const double distance = sum / area;
            if (distance < best) {
                best = distance;
                bestSum = sum;
            }
        }
    }
    if (stats) {
        stats->placements += placements;
        stats->pruned += pruned;
    }
    return best;
}

} // namespace

int LiSegment::classify(const LiParameters &parameters, LiSearchStats *stats)
{
    distances.clear();
    number = -1;
    if (candidates.isEmpty())
        return -1;
    if (candidates.size() == 1) {
        number = candidates.first()->number;
        return number;
    }
    int l = 0;
    const QVector<double> p = lithoimage::grayProfile(
        image ? *image : QImage(), firstRow, lastRow, int(parameters.trackWindowWidth),
        int(parameters.trackWindowHeight), histogram.first().first, parameters, &l);
    const int a = l > 0 ? int(p.size() / l) : 0;
    const bool prune = !stats || stats->prune;
    for (const LiSharedLegendItem &candidate : candidates) {
        int m = 0;
        int b = 0;
        const QVector<double> &q = candidate->profile(&m, &b);
        distances.append(qMakePair(bestPlacement(p, l, a, q, m, b, prune, stats), candidate->number));
    }
    std::sort(distances.begin(), distances.end());
    const double bestDistance = distances.at(0).first;
    const double margin = distances.at(1).first - bestDistance;
    const bool accepted = bestDistance < parameters.maxDistance && margin >= parameters.minDifference
        && (bestDistance <= parameters.minDifference || margin / bestDistance >= parameters.minRatio);
    if (!accepted)
        return -1;
    number = distances.at(0).second;
    return number;
}

ZORNA_DEFINE_METATYPE(LiSegment *)
