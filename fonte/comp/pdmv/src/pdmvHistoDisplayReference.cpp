/*
 * Turns stored depths into another vertical reference and cuts the layer history at a single age.
 * Whole series take their offsets, one per age, from createReferenceOffsets through the two
 * selector functions. A single age goes through valuesAtAge, whose interval and weight columnAt
 * reuses for the layers, and whose interpolated values are of the kind referenceShift and
 * shiftedDepths take. Nothing is kept between calls.
 */
#include "pdmvHistoDisplayReference.h"

#include <algorithm>

namespace PdmvHistoDisplayReference {

namespace {

// Reading outside the series gives 0, so a sea level variation shorter than the ages counts as no
// variation.
double pdmvHistoAt(const QVector<double> &values, int k)
{
    return k >= 0 && k < values.size() ? values.at(k) : 0.0;
}

} // namespace

Offsets createReferenceOffsets(const QVector<double> &bathymetry,
                               const QVector<double> &seaLevelVariation)
{
    Offsets offsets;
    for (int k = 0; k < bathymetry.size(); ++k) {
        offsets.burial.append(-bathymetry.at(k));
        offsets.presentBathymetry.append(-bathymetry.at(0));
        offsets.presentSeaLevel.append(-pdmvHistoAt(seaLevelVariation, k));
    }
    return offsets;
}

const QVector<double> *depthOffsets(const Offsets &offsets, int reference)
{
    if (reference == Burial)
        return &offsets.burial;
    if (reference == PresentSeaLevel)
        return &offsets.presentSeaLevel;
    // Null means there is no series to add; other results point into the caller's offsets and must
    // not outlive them.
    return nullptr;
}

const QVector<double> *seaLevelVariationOffsets(const Offsets &offsets, int reference)
{
    return reference == Burial ? &offsets.presentBathymetry : nullptr;
}

AgeValues valuesAtAge(const QVector<double> &ages, const QVector<double> &bathymetry,
                      const QVector<double> &seaLevelVariation, double age)
{
    AgeValues values;
    const int n = int(ages.size());
    if (n == 0)
        return values;
    if (n == 1) {
        values.bathymetry = pdmvHistoAt(bathymetry, 0);
        values.seaLevelVariation = pdmvHistoAt(seaLevelVariation, 0);
        return values;
    }
    // The first i >= 1 with age <= A[i]; past the oldest age the last interval.
    int i = 1;
    // The ages must rise with the index. With ages 0, 10, 20 and age 15 the loop stops at i = 2,
    // and t becomes (15 - 10) / 10 = 0.5.
    while (i < n - 1 && age > ages.at(i))
        ++i;
    const double span = ages.at(i) - ages.at(i - 1);
    // Two equal ages would divide by zero; t = 0 takes the sample at i - 1 whole.
    const double t = span == 0.0 ? 0.0 : (age - ages.at(i - 1)) / span;
    values.before = i - 1;
    values.after = i;
    values.t = t;
    values.bathymetry =
        t * pdmvHistoAt(bathymetry, i) + (1.0 - t) * pdmvHistoAt(bathymetry, i - 1);
    values.seaLevelVariation = t * pdmvHistoAt(seaLevelVariation, i)
                               + (1.0 - t) * pdmvHistoAt(seaLevelVariation, i - 1);
    return values;
}

double referenceShift(int reference, double bathymetry, double seaLevelVariation)
{
    if (reference == SeaLevel)
        return 0.0;
    return reference == Burial ? -bathymetry : -seaLevelVariation;
}

Column columnAt(const QList<LayerBase> &layers, const QVector<double> &lithologies,
                const AgeValues &at)
{
    Column column;
    // The bathymetry opens the depths and the first lithology is doubled below to match: two valid
    // layers give three of each.
    column.depths.append(at.bathymetry);
    for (int j = 0; j < layers.size(); ++j) {
        const LayerBase &layer = layers.at(j);
        // A skipped layer still counts in j, which keeps the lithologies aligned with the layers.
        if (!layer.validAt(at.before) || !layer.validAt(at.after))
            continue;
        column.depths.append(at.t * layer.depths.at(at.after)
                             + (1.0 - at.t) * layer.depths.at(at.before));
        column.lithologies.append(pdmvHistoAt(lithologies, j));
    }
    // No layer at that age: nothing to repeat.
    if (!column.lithologies.isEmpty())
        column.lithologies.prepend(column.lithologies.first());
    return column;
}

QVector<double> shiftedDepths(const QVector<double> &stored, int reference, double bathymetry,
                              double seaLevelVariation)
{
    const double shift = referenceShift(reference, bathymetry, seaLevelVariation);
    if (shift == 0.0)
        return stored;
    QVector<double> depths = stored;
    for (double &depth : depths)
        depth += shift;
    return depths;
}

} // namespace PdmvHistoDisplayReference
