#ifndef PDMVHISTODISPLAYREFERENCE_H
#define PDMVHISTODISPLAYREFERENCE_H

#include "pdmvExport.h"

#include <QList>
#include <QVector>

// The vertical references of the burial-history chart and its lithology column, computed from
// the geohistory's ages, bathymetry and sea-level variation. Every index is guarded: a single
// age, no layers, equal ages or an age past the oldest never read outside the vectors.
namespace PdmvHistoDisplayReference {

// 0 burial (below each age's sea floor), 1 sea level (as stored), 2 present sea level.
enum Reference { Burial = 0, SeaLevel = 1, PresentSeaLevel = 2 };

struct Offsets
{
    QVector<double> burial;            // -B[k]
    QVector<double> presentBathymetry; // -B[0] for every age
    QVector<double> presentSeaLevel;   // -S[k]
};

// One element per bathymetry value; a missing sea-level variation counts as 0.
PDMV_EXPORT Offsets createReferenceOffsets(const QVector<double> &bathymetry,
                                           const QVector<double> &seaLevelVariation);

// The offsets of the depth curves and of the mesh under a reference; null for none.
PDMV_EXPORT const QVector<double> *depthOffsets(const Offsets &offsets, int reference);
// The offsets of the (negated) sea-level variation; null for none.
PDMV_EXPORT const QVector<double> *seaLevelVariationOffsets(const Offsets &offsets,
                                                            int reference);

struct AgeValues
{
    int before = 0;
    int after = 0;
    double t = 0.0;
    double bathymetry = 0.0;
    double seaLevelVariation = 0.0;
};

// The interval of ages holding the age, its weight and the interpolated values. One age: that
// age's values with t = 0; equal bracketing ages: t = 0; no ages: zeros.
PDMV_EXPORT AgeValues valuesAtAge(const QVector<double> &ages, const QVector<double> &bathymetry,
                                  const QVector<double> &seaLevelVariation, double age);

// What a stored depth gains under a reference: 0 at sea level, -b for burial, -s otherwise.
PDMV_EXPORT double referenceShift(int reference, double bathymetry, double seaLevelVariation);

// The layer bases of one layer through the ages, with its no-value marker.
struct LayerBase
{
    QVector<double> depths;
    bool hasNa = false;
    double na = 0.0;

    bool validAt(int k) const
    {
        return k >= 0 && k < depths.size() && (!hasNa || depths.at(k) != na);
    }
};

struct Column
{
    // The sea floor, then the base of every layer present, top to bottom; as stored.
    QVector<double> depths;
    // The lithology of those layers, the first repeated at the front (same length as depths
    // when a layer is present; only the sea floor and no lithology otherwise).
    QVector<double> lithologies;
};

// The column at an age between the ages 'before' and 'after' with weight t.
PDMV_EXPORT Column columnAt(const QList<LayerBase> &layers, const QVector<double> &lithologies,
                            const AgeValues &at);

// Column depths under a reference, computed from the stored ones so that returning to the
// sea-level reference gives them back exactly.
PDMV_EXPORT QVector<double> shiftedDepths(const QVector<double> &stored, int reference,
                                          double bathymetry, double seaLevelVariation);

} // namespace PdmvHistoDisplayReference

#endif
