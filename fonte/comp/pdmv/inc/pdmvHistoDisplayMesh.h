#ifndef PDMVHISTODISPLAYMESH_H
#define PDMVHISTODISPLAYMESH_H

#include "pdmvExport.h"

#include <QList>
#include <QMap>
#include <QVector>

#include <map>

// The triangulated age-depth mesh of the burial-history chart: one node per layer boundary of
// every age, triangles between the boundaries of consecutive ages. The chart owns the depths;
// the mesh owns its nodes and triangles and moves them with the per-age vertical offsets.
class PDMV_EXPORT PdmvHistoDisplayMesh
{
public:
    struct Node
    {
        double age = 0.0;
        double depth = 0.0;
        // The vertical offset of the node's age (an entry of the mesh's offset map), or null.
        const double *offset = nullptr;
        double value = 0.0;
        // Position in the age's depth list (0 is the sea floor); -1 for a computed point.
        int row = -1;

        double y() const { return offset ? depth + *offset : depth; }
    };

    struct Triangle
    {
        Node *nodes[3] = {nullptr, nullptr, nullptr};
        // Neighbour k lies across the edge opposite node k.
        Triangle *neighbours[3] = {nullptr, nullptr, nullptr};
        // The index of the shared edge in the neighbour, -1 without one.
        int neighbourEdges[3] = {-1, -1, -1};
        // 1 on the second triangle of a quad (node 0 is a lower node of its layer).
        int flag = 0;
        // Position in the mesh's triangle list.
        int index = -1;
    };

    struct BoundaryEdge
    {
        Triangle *triangle = nullptr;
        int edge = -1;
    };

    // depthsByAge: ascending ages, each with the sea floor first and then the layer bases.
    // Not owned; it must outlive the mesh.
    explicit PdmvHistoDisplayMesh(const QMap<double, QList<double>> *depthsByAge);
    ~PdmvHistoDisplayMesh();

    PdmvHistoDisplayMesh(const PdmvHistoDisplayMesh &) = delete;
    PdmvHistoDisplayMesh &operator=(const PdmvHistoDisplayMesh &) = delete;

    // Entry j of the offsets (ages ascending) takes element j, 0.0 past the end or for null.
    void setVerticalOffsets(const QVector<double> *offsets);

    const QList<Node *> &nodes() const { return m_nodes; }
    const QList<Triangle *> &triangles() const { return m_triangles; }
    // Edges without a neighbour, in triangle order then edge order.
    const QList<BoundaryEdge> &boundaryEdges() const { return m_boundary; }
    double verticalOffset(double age) const;

private:
    void triangulate();
    void linkNeighbours();
    Triangle *addTriangle(Node *a, Node *b, Node *c, int flag);

    const QMap<double, QList<double>> *m_depthsByAge = nullptr;
    // std::map keeps the addresses of its values: nodes point into it.
    std::map<double, double> m_offsets;
    QList<Node *> m_nodes;
    QList<Triangle *> m_triangles;
    QList<BoundaryEdge> m_boundary;
};

#endif
