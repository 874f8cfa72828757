#ifndef PDMVHISTODISPLAYCONTOUR_H
#define PDMVHISTODISPLAYCONTOUR_H

#include "pdmvExport.h"
#include "pdmvHistoDisplayMesh.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <deque>

// Isobands and isolines of the node values of a burial-history mesh. The geometry only: the
// overlay turns the polygons and lines into toolkit objects. Points are either mesh nodes or
// computed points kept by the result; a result must not outlive its mesh.
namespace PdmvHistoDisplayContour {

using Node = PdmvHistoDisplayMesh::Node;
using Triangle = PdmvHistoDisplayMesh::Triangle;
// Bands by (lower, upper) bound, ascending.
using BandKey = QPair<double, double>;

// |a - b| < 1e-12 or within a relative 1e-8.
PDMV_EXPORT bool fuzzyEqual(double a, double b);

// Keeps the computed points alive with stable addresses.
class PDMV_EXPORT PointPool
{
public:
    const Node *make(double age, double y, double value);
    int size() const { return int(m_points.size()); }
    void clear() { m_points.clear(); }

private:
    std::deque<Node> m_points;
};

// The point at value v on the edge a-b: a or b themselves at the ends.
PDMV_EXPORT const Node *interpolateNode(const Node *a, const Node *b, double v, PointPool &pool);

// s (in band sBand), a new point at the upper bound of every band from sBand up to rBand
// (excluded), then r.
PDMV_EXPORT QList<const Node *> edgeCrossings(const Node *s, int sBand, const Node *r, int rBand,
                                              const QList<BandKey> &bands, PointPool &pool);

// The band of a value: the first one holding it, so a shared bound goes to the lower band;
// -1 when none does.
PDMV_EXPORT int bandOf(double value, const QList<BandKey> &bands);

struct Polygon
{
    QList<const Node *> points;
    int band = -1;
};

struct PDMV_EXPORT Isobands
{
    PointPool pool;
    QList<Polygon> polygons;
};

// The node values of a layer-constant property re-read for one triangle from the values of
// each age (one per mesh row); indexes outside a list leave the node as it is.
PDMV_EXPORT void applyLayerConstantValues(Triangle *triangle,
                                          const QMap<double, QList<double>> &ageValues);

// The polygons of one triangle, appended to result.
PDMV_EXPORT void triangleIsobands(const Triangle *triangle, const QList<BandKey> &bands,
                                  Isobands &result);

// Every triangle of the mesh in mesh order; layer-constant values re-read when ageValues is
// given.
PDMV_EXPORT void meshIsobands(const PdmvHistoDisplayMesh &mesh, const QList<BandKey> &bands,
                              Isobands &result,
                              const QMap<double, QList<double>> *layerConstantValues = nullptr);

struct PDMV_EXPORT Isolines
{
    PointPool pool;
    QList<QList<const Node *>> lines;
};

// The lines of value v followed from the border of the mesh through neighbouring triangles.
PDMV_EXPORT void isolines(const PdmvHistoDisplayMesh &mesh, double v, Isolines &result);

} // namespace PdmvHistoDisplayContour

#endif
