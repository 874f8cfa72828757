/*
 * Builds a triangle mesh from lists of depths keyed by age, with one node per age and row. The
 * constructor enters a zero offset for each age, triangulate joins the rows of neighbouring ages,
 * and linkNeighbours connects triangles across shared edges and collects the outline. Nodes of one
 * age point at the same offset entry, so setVerticalOffsets moves them without touching the
 * triangles. The mesh owns its nodes and triangles.
 */
#include "pdmvHistoDisplayMesh.h"

#include <QHash>
#include <QPair>

#include <algorithm>

PdmvHistoDisplayMesh::PdmvHistoDisplayMesh(const QMap<double, QList<double>> *depthsByAge)
    : m_depthsByAge(depthsByAge)
{
    if (m_depthsByAge) {
        // Has to come before triangulate, which looks up each age with at() and gives the nodes
        // the address of the entry. Entries must therefore stay in place as long as the nodes
        // live.
        for (auto it = m_depthsByAge->cbegin(); it != m_depthsByAge->cend(); ++it)
            m_offsets.emplace(it.key(), 0.0);
    }
    triangulate();
}

PdmvHistoDisplayMesh::~PdmvHistoDisplayMesh()
{
    qDeleteAll(m_triangles);
    qDeleteAll(m_nodes);
}

// Offsets are matched by position, not by age: with three ages and the offsets 5 and 8, the
// entries become 5, 8 and 0. A null pointer resets them all.
void PdmvHistoDisplayMesh::setVerticalOffsets(const QVector<double> *offsets)
{
    int j = 0;
    for (auto &entry : m_offsets) {
        entry.second = (offsets && j < offsets->size()) ? offsets->at(j) : 0.0;
        ++j;
    }
}

// Needs the exact key; an unknown age gives 0.0, the same answer as an age that has not been
// moved.
double PdmvHistoDisplayMesh::verticalOffset(double age) const
{
    const auto it = m_offsets.find(age);
    return it == m_offsets.end() ? 0.0 : it->second;
}

PdmvHistoDisplayMesh::Triangle *PdmvHistoDisplayMesh::addTriangle(Node *a, Node *b, Node *c,
                                                                  int flag)
{
    auto *t = new Triangle;
    t->nodes[0] = a;
    t->nodes[1] = b;
    t->nodes[2] = c;
    t->flag = flag;
    t->index = int(m_triangles.size());
    m_triangles.append(t);
    return t;
}

void PdmvHistoDisplayMesh::triangulate()
{
    if (!m_depthsByAge)
        return;
    // Nodes of every age, rows in list order.
    QList<QList<Node *>> rowsByAge;
    rowsByAge.reserve(m_depthsByAge->size());
    for (auto it = m_depthsByAge->cbegin(); it != m_depthsByAge->cend(); ++it) {
        const double *offset = &m_offsets.at(it.key());
        QList<Node *> rows;
        rows.reserve(it.value().size());
        for (int r = 0; r < it.value().size(); ++r) {
            auto *n = new Node;
            n->age = it.key();
            n->depth = it.value().at(r);
            n->offset = offset;
            n->row = r;
            m_nodes.append(n);
            rows.append(n);
        }
        rowsByAge.append(rows);
    }

    auto squared = [](const Node *p, const Node *q) {
        const double dx = p->age - q->age;
        const double dy = p->y() - q->y();
        return dx * dx + dy * dy;
    };
    for (int i = 0; i + 1 < rowsByAge.size(); ++i) {
        // The map iterates by ascending key, so this is the row list with the smaller age value of
        // the pair.
        const QList<Node *> &older = rowsByAge.at(i);
        const QList<Node *> &younger = rowsByAge.at(i + 1);
        const int c = int(older.size());
        const int d = int(younger.size());
        // Rows are paired from the bottom.
        for (int j = 0; j <= std::min(c, d) - 2; ++j) {
            // With 3 and 4 rows, j = 0 joins rows 1 and 2 to rows 2 and 3, and j = 1 joins rows 0
            // and 1 to rows 1 and 2. Row 0 of the longer list is left for the closing triangle.
            Node *u0 = older.at(c - j - 2);
            Node *l0 = older.at(c - j - 1);
            Node *u1 = younger.at(d - j - 2);
            Node *l1 = younger.at(d - j - 1);
            // Splits the quad along its shorter diagonal, or along u0 to l1 when both are equal.
            // Both branches wind their triangles the same way, which linkNeighbours relies on.
            if (squared(u0, l1) > squared(l0, u1)) {
                addTriangle(u1, u0, l0, 0);
                addTriangle(l0, l1, u1, 1);
            } else {
                addTriangle(u0, l1, u1, 0);
                addTriangle(l1, u0, l0, 1);
            }
        }
        // One closing triangle at the sea floor where a layer appears or vanishes.
        if (c < d && c >= 1)
            addTriangle(older.at(0), younger.at(1), younger.at(0), 0);
        else if (c > d && d >= 1)
            addTriangle(younger.at(0), older.at(0), older.at(1), 0);
    }
    linkNeighbours();
}

// Finds neighbours through a table from edge to triangles. Linked edges are erased, so the entries
// left at the end form the outline.
void PdmvHistoDisplayMesh::linkNeighbours()
{
    QHash<const Node *, int> position;
    position.reserve(m_nodes.size());
    for (int i = 0; i < m_nodes.size(); ++i)
        position.insert(m_nodes.at(i), i);

    using Key = QPair<int, int>;
    auto keyOf = [&position](const Node *a, const Node *b) {
        const int pa = position.value(a);
        const int pb = position.value(b);
        // The smaller position goes first, so an edge has one key whichever way it is walked: 7 to
        // 3 and 3 to 7 both give (3, 7).
        return pa < pb ? Key(pa, pb) : Key(pb, pa);
    };
    QMap<Key, QList<Triangle *>> edges;
    for (Triangle *t : std::as_const(m_triangles)) {
        for (int k = 0; k < 3; ++k)
            edges[keyOf(t->nodes[k], t->nodes[(k + 1) % 3])].append(t);
    }

    for (Triangle *t : std::as_const(m_triangles)) {
        for (int k = 0; k < 3; ++k) {
            if (t->neighbours[k])
                continue;
            // Edge k lies opposite node k; for k = 2 it runs from node 0 to node 1.
            Node *from = t->nodes[(k + 1) % 3];
            Node *to = t->nodes[(k + 2) % 3];
            const Key key = keyOf(from, to);
            auto it = edges.find(key);
            if (it == edges.end())
                continue;
            bool linked = false;
            for (Triangle *u : std::as_const(it.value())) {
                if (u == t)
                    continue;
                for (int m = 0; m < 3 && !linked; ++m) {
                    // Triangles of equal winding walk a shared edge in opposite directions, hence
                    // the swapped comparison of to and from.
                    if (!u->neighbours[m] && u->nodes[(m + 1) % 3] == to
                        && u->nodes[(m + 2) % 3] == from) {
                        t->neighbours[k] = u;
                        t->neighbourEdges[k] = m;
                        u->neighbours[m] = t;
                        u->neighbourEdges[m] = k;
                        linked = true;
                    }
                }
                if (linked)
                    break;
            }
            if (linked)
                edges.erase(it);
        }
    }

    // What is left lies on the outline.
    for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
        for (Triangle *t : it.value()) {
            for (int k = 0; k < 3; ++k) {
                const int pa = position.value(t->nodes[(k + 1) % 3]);
                const int pb = position.value(t->nodes[(k + 2) % 3]);
                if (!t->neighbours[k] && Key(std::min(pa, pb), std::max(pa, pb)) == it.key())
                    m_boundary.append({t, k});
            }
        }
    }
    // The table was ordered by node positions; sorting by triangle index and then edge gives the
    // outline a fixed order.
    std::sort(m_boundary.begin(), m_boundary.end(),
              [](const BoundaryEdge &a, const BoundaryEdge &b) {
                  return a.triangle->index != b.triangle->index
                             ? a.triangle->index < b.triangle->index
                             : a.edge < b.edge;
              });
}
