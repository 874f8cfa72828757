/*
 * Checks a map configuration built on wells and turns it into the points a map is interpolated
 * from. The vertical reference is a marker or a layer, and gives each well a depth, a thickness or
 * the percentage of one lithology in the layer. validate() looks for missing settings, checkData()
 * tests the settings against the project data, and collectNamedValues() computes one position and
 * value per usable well. Depths are compared in metres at sea level throughout, and
 * lithologyCurveNames runs parallel to wells, so both must be changed together.
 */
#include "markerMapConfigSet.h"

#include "geoData.h"
#include "lithologyManager.h"
#include "mapDataTypes.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmMarkerBaseObject.h"
#include "pdmVector.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "pdmWell.h"

#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <limits>

// The projection is kept as WKT text and parsed when values are collected. The lithology manager
// may be null for maps that show no lithology percentage; for those that do, checkMarkerData()
// then fails.
MarkerMapConfigSet::MarkerMapConfigSet(const QString &projectionWkt, LithologyManager *lithologyManager)
    : projection(projectionWkt), m_lithologyManager(lithologyManager)
{
}

MarkerMapConfigSet::~MarkerMapConfigSet() = default;

// Reports the first missing setting only, after the checks of the base class. The tests form one
// chain, so at most one text is set; two wells, for instance, stop at the minimum of three and the
// reference is not looked at. The message pointer must be valid, and the text is empty on success.
bool MarkerMapConfigSet::validate(QString *message) const
{
    if (!MapConfigSet::validate(message))
        return false;
    message->clear();
    QString missing;
    if (wells.isEmpty())
        missing = tr("a lista dos poços para o mapa não foi especificada.");
    else if (wells.size() < 3)
        missing = tr("somente %1 poço(s) encontrado(s).\nPrecisa de pelo menos 3 poços para gerar um mapa.")
                      .arg(wells.size());
    else if (verticalLocation == 0)
        missing = tr("o complemento de referência vertical do mapa não foi especificado.");
    else if (referenceKind == NoReference)
        missing = tr("o tipo de referência vertical do mapa não foi especificado.");
    else if (!reference)
        missing = tr("a referência vertical do mapa não foi especificada.");
    else if (m_data.dataType == MapDataLithologyPercentage && lithologyId < 0)
        missing = tr("o identificador de litologia não foi especificado.");
    else if (m_data.dataType == MapDataLithologyPercentage && lithologyCurveNames.size() != wells.size())
        missing = tr("a lista dos nomes das curvas de litologia está incompleta.");
    if (missing.isEmpty())
        return true;
    *message = MapConfigSet::tr("Dado faltante: %1").arg(missing);
    return false;
}

// Wraps whatever reason checkMarkerData() gives in a common error prefix, so the individual checks
// leave the prefix out.
bool MarkerMapConfigSet::checkData(QString *message) const
{
    if (checkMarkerData(message))
        return true;
    *message = tr("Erro: %1").arg(*message);
    return false;
}

// The wells that have data for the reference object. The kind and the real type of the object must
// agree: a layer passed as MarkerReference fails the cast and gives an empty list, as does a null
// object.
QList<PdmSharedWell> MarkerMapConfigSet::definedWells(int kind, const PdmSharedMarkerBaseObject &object)
{
    if (kind == MarkerReference) {
        if (const PdmSharedMarker marker = object.dynamicCast<PdmMarker>())
            return marker->wells();
    } else if (kind == LayerReference) {
        if (const QSharedPointer<PdmLayer> layer = object.dynamicCast<PdmLayer>())
            return layer->wells();
    }
    return {};
}

// Searches the well's groups in order and returns the first curve of that name, so a same-named
// curve in a later group is not reached. The group is written only when a curve is found;
// otherwise the caller's variable keeps its value.
PdmSharedCurve mapWellCurve(const PdmSharedWell &well, const QString &name, PdmSharedCurveGroup *group)
{
    if (!well || name.isEmpty())
        return PdmSharedCurve();
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup g = handle.data();
        if (!g)
            continue;
        if (const PdmSharedCurve curve = g->curve(name)) {
            if (group)
                *group = g;
            return curve;
        }
    }
    return PdmSharedCurve();
}

// Runs the checks from the general to the particular and stops at the first failure, with its
// reason in the message. Wells without data for the reference do not fail the check as long as
// three others have it; collectNamedValues() later skips them.
bool MarkerMapConfigSet::checkMarkerData(QString *message) const
{
    if (!checkVerticalLocation(m_data.dataType, verticalLocation, message))
        return false;
    if (!checkDistinctWellPositions(wells, projection, message))
        return false;
    const QList<PdmSharedWell> defined = definedWells(referenceKind, reference);
    QStringList names;
    for (const PdmSharedWell &well : wells) {
        // Wells are matched by shared pointer, not by name. Null entries are not counted.
        if (well && std::any_of(defined.cbegin(), defined.cend(), [&](const PdmSharedWell &w) { return w == well; }))
            names.append(well->name());
    }
    // With five wells chosen and two of them defined for the reference, the message gives the
    // number 2 and lists those two names.
    if (names.size() < 3) {
        *message = tr("o dado somente pode ser calculado para o(s) %1 seguinte(s) poço(s):").arg(names.size()) +
                   QStringLiteral("\n%1\n").arg(names.join(QLatin1Char('\n'))) +
                   tr("\nNecessita pelo menos 3 poços para criar um mapa.");
        return false;
    }
    if (m_data.dataType != MapDataLithologyPercentage)
        return true;
    // The id must be known to the manager; without a manager no id can be confirmed, so the check
    // fails in the same way.
    if (!m_lithologyManager || !m_lithologyManager->lithologyMap().contains(lithologyId)) {
        *message = tr("a litologia com Id [%1] não foi encontrada no gerenciador de litologias.").arg(lithologyId);
        return false;
    }
    for (int i = 0; i < wells.size() && i < lithologyCurveNames.size(); ++i) {
        const QString &name = lithologyCurveNames.at(i);
        // A blank curve name is accepted here; such a well is later mapped as 0 percent if its
        // layer has a positive thickness.
        if (name.isEmpty() || !wells.at(i))
            continue;
        PdmSharedCurveGroup group;
        const PdmSharedCurve curve = mapWellCurve(wells.at(i), name, &group);
        if (!curve) {
            *message = tr("o poço '%1' não possue nenhuma curva de litologia chamada '%2'.").arg(wells.at(i)->name(), name);
            return false;
        }
        // A lithology curve sampled at depths has no intervals to measure the share with.
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (!index || index->kind() != PdmIndex::IntervalKind) {
            *message = tr("a curva de litologia '%2' do poço '%1' não tem índice de intervalos.").arg(wells.at(i)->name(), name);
            return false;
        }
    }
    return true;
}

namespace {

// Neither NaN, nor the vector's NA value, nor a no-value marker.
bool mapHasDepth(const PdmNumericVector &vector, qsizetype row)
{
    const double v = vector.value(row);
    const double largest = std::numeric_limits<double>::max();
    // The largest double counts as finite, so both of its signs need their own test besides
    // isfinite().
    return std::isfinite(v) && v != largest && v != -largest && !(vector.hasNa() && v == vector.naValue());
}

} // namespace

// The share of the span from top to bottom, both in metres at sea level, that the curve's
// intervals of this lithology cover. For a layer from 1000 to 1020 with matching intervals 990 to
// 1005 and 1015 to 1030, 5 + 5 metres are covered and the result is 0.5. Data that cannot be
// loaded also gives 0, which the caller cannot tell from a true absence. Intervals that overlap
// each other are counted twice.
double lithologyFraction(int lithologyId, double top, double bottom, const PdmSharedNumericCurve &curve,
                         const PdmSharedCurveGroup &group)
{
    // Written as a negated comparison so that a NaN depth is refused too; it also keeps the
    // divisor of the final line above zero.
    if (!curve || !group || !(bottom > top) || !group->loadData())
        return 0.0;
    const PdmSharedIntervalIndex index = group->index().dynamicCast<PdmIntervalIndex>();
    if (!index || !index->loadData() || !curve->loadData())
        return 0.0;
    const PdmNumericVector *tops = index->topVector();
    const PdmNumericVector *bases = index->baseVector();
    if (!tops || !bases)
        return 0.0;
    // The intervals seen as the layer is: at sea level, vertically, in metres, as the thickness
    // maps of the same configuration measure it. A well without a datum or a trajectory shows
    // them as they are stored, shifted by what it has.
    const PdmSharedWorkIntervalIndex view = PdmWorkIntervalIndex::create(index, 0);
    if (!view || !view->load())
        return 0.0;
    // Unit and datum must be set before the loop reads any value, or the intervals would not be on
    // the same scale as top and bottom.
    view->setWorkUnit(Unit(QStringLiteral("m")));
    view->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    // Row i of the tops, the bases and the curve describe one interval, so only rows present in
    // all three are used.
    const qsizetype n = std::min({tops->size(), bases->size(), curve->size()});
    double covered = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        // The value must be exactly a whole number: 3.0 matches id 3, while 3.4 rounds to 3 but is
        // rejected by the last test.
        if (!curve->isValid(i) || std::lround(curve->value(i)) != lithologyId || curve->value(i) != std::round(curve->value(i)))
            continue;
        // An interval whose top or base is no depth covers nothing.
        if (!mapHasDepth(*tops, i) || !mapHasDepth(*bases, i))
            continue;
        double start = view->valueOf(0, int(i));
        double end = view->valueOf(1, int(i));
        if (!std::isfinite(start) || !std::isfinite(end))
            continue;
        // The overlap formula needs the smaller depth first, whatever order the view gives.
        if (end < start)
            std::swap(start, end);
        // For the layer 1000 to 1020, an interval 990 to 1005 gives 1005 - 1000 = 5, and one from
        // 1030 to 1040 gives 1020 - 1030 = -10, which means no overlap and is not added.
        const double overlap = std::min(end, bottom) - std::max(start, top);
        if (overlap > 0)
            covered += overlap;
    }
    return covered / (bottom - top);
}

void MarkerMapConfigSet::collectValues(QList<double> *x, QList<double> *y, QList<double> *values) const
{
    collectNamedValues(x, y, values, nullptr);
}

// Appends one entry per usable well to each list without clearing them first. A well that is null,
// lacks data for the reference or cannot be placed in the projection is left out, so positions in
// the results do not match positions in wells; the names tell which well an entry belongs to. Only
// names may be null.
void MarkerMapConfigSet::collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values,
                                            QStringList *names) const
{
    const Unit metres(QStringLiteral("m"));
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel, true);
    const OGRSpatialReference target = spatialReferenceFromWkt(projection);
    // The cast that does not fit the object gives null, and the loop then skips each well if
    // referenceKind asks for that type.
    const PdmSharedMarker marker = reference.dynamicCast<PdmMarker>();
    const QSharedPointer<PdmLayer> layer = reference.dynamicCast<PdmLayer>();
    for (int i = 0; i < wells.size(); ++i) {
        const PdmSharedWell &well = wells.at(i);
        if (!well)
            continue;
        double value = 0.0;
        if (referenceKind == MarkerReference) {
            if (!marker || !marker->depth(well, &value, metres, seaLevel))
                continue;
        } else if (referenceKind == LayerReference) {
            double top = 0.0, bottom = 0.0;
            // Both depths are required even for a map of the top alone, so a well with only one of
            // them is left out.
            if (!layer || !layer->topDepth(well, &top, metres, seaLevel) || !layer->bottomDepth(well, &bottom, metres, seaLevel))
                continue;
            const double thickness = bottom - top;
            if (m_data.dataType == MapDataMarkerDepth) {
                // A depth map on a layer: its top, middle or base as the location says.
                value = verticalLocation == MapLocationLayerBase     ? bottom
                        : verticalLocation == MapLocationLayerMiddle ? (top + bottom) / 2.0
                                                                     : top;
            } else if (!(thickness > 0.0) || m_data.dataType != MapDataLithologyPercentage) {
                // Thickness maps end here. A percentage map does so only when the layer has no
                // positive thickness, as there is then nothing to take a share of.
                value = thickness;
            } else {
                value = 0.0;
                // Uses the well's own index i, which counts skipped wells too. QList::value()
                // gives an empty name past the end of the list, and that finds no curve.
                const QString name = lithologyCurveNames.value(i);
                PdmSharedCurveGroup group;
                // A missing curve or one that is not numeric leaves the value at 0 percent; the
                // well still becomes a point of the map.
                const PdmSharedNumericCurve curve = mapWellCurve(well, name, &group).dynamicCast<PdmNumericCurve>();
                // The share of the layer's thickness, both at sea level and vertical.
                if (curve)
                    value = 100.0 * lithologyFraction(lithologyId, top, bottom, curve, group);
            }
        } else {
            continue;
        }
        double px = 0.0, py = 0.0;
        // The position is resolved before anything is appended, so a failed conversion cannot
        // leave the lists with different lengths.
        if (!GeoData::wellPositionIn(well, target, &px, &py))
            continue;
        if (names)
            names->append(well->name());
        x->append(px);
        y->append(py);
        values->append(value);
    }
}
