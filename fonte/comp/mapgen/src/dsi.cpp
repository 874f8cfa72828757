/*
 * Fills in the values of a regular grid from scattered samples by making each node agree as
 * closely as it can with the mean of its neighbours. The graph is built first: addSamples pins a
 * sample to the grid node it lies on, or gives it a node of its own linked to the corners around
 * it. A solve then lays a starting solution and sweeps over the grid nodes, changing those without
 * a sample until a sweep moves them little enough. dsiMultiLevelStart can lay a better start
 * beforehand, from coarser grids refined by conjugate gradients. All steps work in place on the
 * graph's value arrays, and samples must be added before any of them runs.
 */
#include "dsi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

DsiBase::~DsiBase() = default;

// Sizes below 1 are raised to 1, so there is at least one node and one attribute. Nodes are
// numbered row by row: with 5 columns, column 2 of row 3 is node 17. The border flags are worked
// out once here so that neighbour walks need no division. In a grid one column wide a node is both
// first and last column, hence separate tests and not else-branches.
DsiGraph2dIrregularGrid::DsiGraph2dIrregularGrid(int nx, int ny, int attributes)
    : m_nx(nx > 0 ? nx : 1), m_ny(ny > 0 ? ny : 1), m_attributes(attributes > 0 ? attributes : 1),
      m_total(m_nx * m_ny), m_flags(size_t(m_nx) * size_t(m_ny), 0),
      m_values(size_t(m_attributes), std::vector<double>(size_t(m_nx) * size_t(m_ny), 0.0))
{
    for (int r = 0; r < m_ny; ++r) {
        for (int c = 0; c < m_nx; ++c) {
            unsigned char f = 0;
            if (c == 0)
                f |= FirstColumn;
            if (c == m_nx - 1)
                f |= LastColumn;
            if (r == 0)
                f |= FirstRow;
            if (r == m_ny - 1)
                f |= LastRow;
            m_flags[size_t(c) + size_t(r) * size_t(m_nx)] = f;
        }
    }
}

// Gives an empty range for a node without links. The binary search relies on m_linkNodes being
// sorted, which holds across both its parts because sample nodes are numbered after the grid
// nodes.
void DsiGraph2dIrregularGrid::linkRange(int node, const int **begin, const int **end) const
{
    *begin = *end = m_linkTargets.data();
    // Grid nodes without links are turned away by their flag, before the search. Sample nodes
    // carry no such flag and go straight to it.
    if (node < gridNodeCount() && !(m_flags[size_t(node)] & Linked))
        return;
    const auto it = std::lower_bound(m_linkNodes.begin(), m_linkNodes.end(), node);
    // A storage slot whose sample was pinned to a grid node or merged into another sample has no
    // entry here, so it shows no links.
    if (it == m_linkNodes.end() || *it != node)
        return;
    const size_t k = size_t(it - m_linkNodes.begin());
    *begin = m_linkTargets.data() + m_linkOffsets[k];
    *end = m_linkTargets.data() + m_linkOffsets[k + 1];
}

static void dsiSnap(double u, int last, int *lo, int *hi)
{
    // NaN and both infinities become 0 here, before the conversion to int, which is undefined for
    // them. Finite values beyond the far edge are clamped to last instead.
    if (!std::isfinite(u) || u < 0.0)
        u = 0.0;
    if (u > last)
        u = last;
    int f = int(std::floor(u));
    int c = int(std::ceil(u));
    if (f != c) {
        if (u - f < 0.05)
            c = f;
        else if (c - u < 0.05)
            f = c;
    }
    *lo = f;
    *hi = c;
}

// Positions are u, v pairs in node units and values[a][i] is attribute a of sample i. Each sample
// ends in one of three ways: pinned to a grid node, averaged into an earlier sample close by, or
// stored as a new node linked to the corners around it.
void DsiGraph2dIrregularGrid::addSamples(int count, const double *positions, const double *const *values)
{
    // Samples go in once: after a first call with a positive count, later calls do nothing. The
    // link arrays below are built from this call's samples alone.
    if (m_sampleCount > 0 || count <= 0)
        return;
    const int grid = gridNodeCount();
    m_sampleCount = count;
    // Each sample gets a slot, used or not, so that sample i is at grid + i without a lookup. With
    // 100 grid nodes and three samples of which the second is pinned, slots 100 and 102 are in
    // use, 101 stays a gap, and m_total is 102. Loops over storage therefore have to cope with
    // slots that have no neighbours.
    m_flags.resize(size_t(grid) + size_t(count), 0);
    for (auto &v : m_values)
        v.resize(size_t(grid) + size_t(count), 0.0);
    m_samplePositions.assign(positions, positions + 2 * size_t(count));
    std::map<int, int> onNode; // samples merged into each known grid node
    std::map<int, std::vector<int>> inCell; // sample nodes of each cell, by its lower-left node
    std::map<int, int> merged;              // samples merged into each sample node
    std::vector<std::pair<int, int>> edges; // (corner, sample node), in the order made
    for (int i = 0; i < count; ++i) {
        int fu, cu, fv, cv;
        dsiSnap(positions[2 * i], m_nx - 1, &fu, &cu);
        dsiSnap(positions[2 * i + 1], m_ny - 1, &fv, &cv);
        // The lower-left corner names the cell. For a sample pinned to a node it is that node
        // itself.
        const int p = fu + fv * m_nx;
        if (fu == cu && fv == cv) {
            // The count makes the branches below a running mean: values 10, 20 and 60 on one node
            // give 10, then 15, then 30. The node enters m_known just the first time, so that list
            // holds no duplicates, which dsiWave relies on when it counts visited nodes.
            const int k = ++onNode[p];
            if (k == 1) {
                m_flags[p] |= Known;
                m_known.push_back(p);
                for (int a = 0; a < m_attributes; ++a)
                    m_values[a][p] = values[a][i];
            } else {
                // Several wells on one node: their mean, so that no value is dropped silently.
                for (int a = 0; a < m_attributes; ++a)
                    m_values[a][p] += (values[a][i] - m_values[a][p]) / k;
            }
            continue;
        }
        const double u = positions[2 * i], v = positions[2 * i + 1];
        // Looks for an earlier sample under the same lower-left node, closer than 0.05 in both
        // directions. The comparison uses the position of the sample that founded the node, which
        // does not move as others merge: with equal v, samples at u 0.50, 0.54 and 0.58 give two
        // nodes, as the third is 0.08 from the first.
        int near = -1;
        for (int other : inCell[p]) {
            const double ou = m_samplePositions[2 * size_t(other - grid)];
            const double ov = m_samplePositions[2 * size_t(other - grid) + 1];
            if (std::fabs(u - ou) < 0.05 && std::fabs(v - ov) < 0.05) {
                near = other;
                break;
            }
        }
        if (near >= 0) {
            // The founding sample has no entry in the map, so the first one merged into it counts
            // as the second: the map holds 1 and k is 2.
            const int k = ++merged[near] + 1;
            for (int a = 0; a < m_attributes; ++a)
                m_values[a][near] += (values[a][i] - m_values[a][near]) / k;
            continue;
        }
        const int s = grid + i;
        inCell[p].push_back(s);
        for (int a = 0; a < m_attributes; ++a)
            m_values[a][s] = values[a][i];
        // A sample on a grid line between two nodes gets two corners, one inside a cell gets four.
        // The neighbours p + 1 and p + m_nx exist whenever they are added, because dsiSnap keeps
        // its upper result within the grid.
        std::vector<int> corners{p};
        if (fu != cu)
            corners.push_back(p + 1);
        if (fv != cv)
            corners.push_back(p + m_nx);
        if (fu != cu && fv != cv)
            corners.push_back(p + m_nx + 1);
        for (int g : corners) {
            // A corner is marked as linked even if it is known. Code that walks the link arrays in
            // step with the nodes must count such nodes too.
            m_flags[g] |= Linked;
            edges.push_back({g, s});
        }
        // The sample node is listed as known but its flag byte stays 0. Its value holds because
        // the loops that change values run over grid nodes only.
        m_known.push_back(s);
        ++m_total;
    }

    // The links flat: every grid node's samples in the order they came, every sample node's
    // corners in the order above. Grid nodes come before sample nodes, each in increasing order.
    std::vector<int> cornerNodes;
    // Example with 10 columns, 100 grid nodes and one sample inside the cell of node 34: the edges
    // are (34,100), (35,100), (44,100), (45,100). The link nodes become 34, 35, 44, 45, 100, the
    // offsets 0, 1, 2, 3, 4, 8, and the targets four times 100 followed by 34, 35, 44, 45.
    cornerNodes.reserve(edges.size());
    for (const auto &e : edges)
        cornerNodes.push_back(e.first);
    std::sort(cornerNodes.begin(), cornerNodes.end());
    cornerNodes.erase(std::unique(cornerNodes.begin(), cornerNodes.end()), cornerNodes.end());
    // Taken before sample nodes are appended: the searches below look at this many entries, the
    // sorted corner nodes, and sample entries start right after them.
    const size_t linkedGrid = cornerNodes.size();
    m_linkNodes = std::move(cornerNodes);
    std::vector<int> counts(linkedGrid, 0);
    // Each edge is counted at both ends, once for the corner and once for the sample. The edges of
    // one sample lie next to each other, so a change of sample number starts a new entry, and
    // counts.back() belongs to the current sample.
    for (size_t k = 0; k < edges.size(); ++k) {
        const auto it = std::lower_bound(m_linkNodes.begin(), m_linkNodes.begin() + ptrdiff_t(linkedGrid), edges[k].first);
        ++counts[size_t(it - m_linkNodes.begin())];
        if (k == 0 || edges[k - 1].second != edges[k].second) {
            m_linkNodes.push_back(edges[k].second);
            counts.push_back(0);
        }
        ++counts.back();
    }
    // One offset more than there are nodes, so that the last entry has an end as well. Without
    // edges this leaves the single offset 0 and no targets.
    m_linkOffsets.assign(m_linkNodes.size() + 1, 0);
    for (size_t k = 0; k < counts.size(); ++k)
        m_linkOffsets[k + 1] = m_linkOffsets[k] + counts[k];
    m_linkTargets.assign(size_t(m_linkOffsets.back()), 0);
    // The next free place in each node's range. It is a copy, because the offsets themselves must
    // stay as they are.
    std::vector<int> fill(m_linkOffsets.begin(), m_linkOffsets.end() - 1);
    size_t sampleSlot = linkedGrid;
    for (size_t k = 0; k < edges.size(); ++k) {
        const auto it = std::lower_bound(m_linkNodes.begin(), m_linkNodes.begin() + ptrdiff_t(linkedGrid), edges[k].first);
        m_linkTargets[size_t(fill[size_t(it - m_linkNodes.begin())]++)] = edges[k].second;
        // Moves to the next sample entry by the same test as the counting pass. If the two tests
        // differed, targets would land in another node's range.
        if (k > 0 && edges[k - 1].second != edges[k].second)
            ++sampleSlot;
        m_linkTargets[size_t(fill[sampleSlot]++)] = edges[k].first;
    }
}

// The next grid node after index without a sample. Loops start with -1 and end when the result
// reaches gridNodeCount(), which is not a valid unknown node. Sample nodes are never returned.
int DsiGraph2dIrregularGrid::nextUnknown(int index) const
{
    const int grid = gridNodeCount();
    for (int n = index + 1; n < grid; ++n) {
        if (!(m_flags[n] & Known))
            return n;
    }
    return grid;
}

int DsiGraph2dIrregularGrid::linkCount(int node) const
{
    const int *begin, *end;
    linkRange(node, &begin, &end);
    return int(end - begin);
}

// The cursor counts the neighbour slots already passed: 0..3 the four grid directions,
// 4 + k the k-th extra link.
static int dsiGridNeighbour(int node, int slot, int nx, unsigned char f)
{
    switch (slot) {
    case 0:
        return (f & DsiGraph2dIrregularGrid::FirstColumn) ? -1 : node - 1;
    case 1:
        return (f & DsiGraph2dIrregularGrid::LastColumn) ? -1 : node + 1;
    case 2:
        return (f & DsiGraph2dIrregularGrid::FirstRow) ? -1 : node - nx;
    default:
        return (f & DsiGraph2dIrregularGrid::LastRow) ? -1 : node + nx;
    }
}

// A sample node starts at slot 4, as it has no grid directions, just links.
int DsiGraph2dIrregularGrid::firstNeighbour(int node, int *cursor) const
{
    *cursor = node < gridNodeCount() ? 0 : 4;
    return nextNeighbour(node, cursor);
}

// The cursor is moved past a neighbour before that neighbour is returned, so the next call carries
// on behind it. Border directions are stepped over. Once the links are used up the cursor stands
// still and further calls return -1 again.
int DsiGraph2dIrregularGrid::nextNeighbour(int node, int *cursor) const
{
    if (node < gridNodeCount()) {
        while (*cursor < 4) {
            const int n = dsiGridNeighbour(node, *cursor, m_nx, m_flags[node]);
            ++*cursor;
            if (n >= 0)
                return n;
        }
        if (!(m_flags[node] & Linked))
            return -1;
    }
    const int *begin, *end;
    linkRange(node, &begin, &end);
    const int k = *cursor - 4;
    if (k < 0 || k >= int(end - begin))
        return -1;
    ++*cursor;
    return begin[k];
}

// Counts without walking: four directions, less one for each border flag, plus the links. A corner
// node has 2 before links.
int DsiGraph2dIrregularGrid::neighbourCount(int node) const
{
    int count = linkCount(node);
    if (node < gridNodeCount()) {
        const unsigned char f = m_flags[node];
        count += 4;
        for (unsigned char bit : {FirstColumn, LastColumn, FirstRow, LastRow}) {
            if (f & bit)
                --count;
        }
    }
    return count;
}

// Lays out all neighbour lists in one array, those of node n running from offsets[n] to offsets[n
// + 1]. Gaps left by pinned or merged samples get an empty list.
void DsiGraph2dIrregularGrid::adjacency(std::vector<int> *offsets, std::vector<int> *indices) const
{
    const int count = storageSize();
    offsets->assign(size_t(count) + 1, 0);
    indices->clear();
    // Room for four directions per grid node and eight entries per sample, since up to four corner
    // links are each stored at both ends.
    indices->reserve(size_t(gridNodeCount()) * 4 + size_t(m_sampleCount) * 8);
    // As firstNeighbour and nextNeighbour give them, without a call and a link lookup per
    // neighbour: the four grid directions, then the links.
    const int grid = gridNodeCount();
    for (int n = 0; n < count; ++n) {
        (*offsets)[size_t(n)] = int(indices->size());
        const unsigned char f = m_flags[size_t(n)];
        if (n < grid) {
            if (!(f & FirstColumn))
                indices->push_back(n - 1);
            if (!(f & LastColumn))
                indices->push_back(n + 1);
            if (!(f & FirstRow))
                indices->push_back(n - m_nx);
            if (!(f & LastRow))
                indices->push_back(n + m_nx);
            if (!(f & Linked))
                continue;
        }
        const int *begin, *end;
        linkRange(n, &begin, &end);
        indices->insert(indices->end(), begin, end);
    }
    (*offsets)[size_t(count)] = int(indices->size());
}

// ---------------------------------------------------------------------------------------------

DsiHarmonic::Dsi(Graph *graph, Roughness *roughness) : m_graph(graph), m_roughness(roughness) {}

// The object owns the graph and the roughness passed to its constructor, so a caller must not
// delete them or hand them to a second solver.
DsiHarmonic::~Dsi()
{
    delete m_roughness;
    delete m_graph;
}

void DsiHarmonic::setLog(const char *path, bool printGraph, bool printConstraints, bool printInitGraph,
                         bool printIterations, bool printResult)
{
    // A null or empty path clears the log path, which turns logging off. Otherwise the closing
    // zero is copied too, because solve passes the buffer to fopen as a C string.
    m_logPath.clear();
    if (path && *path)
        m_logPath.assign(path, path + std::strlen(path) + 1);
    m_logGraph = printGraph;
    m_logConstraints = printConstraints;
    m_logInitGraph = printInitGraph;
    m_logIterations = printIterations;
    m_logResult = printResult;
}

// The number is the index into the list, so the order of the names must follow the numbering of
// the solvers. Numbers outside it print as "?".
static const char *dsiSolverName(int solver)
{
    static const char *const names[] = {"Standard", "SOR", "Fairing (Standard)", "Fairing (SOR)"};
    return solver >= 0 && solver < 4 ? names[solver] : "?";
}

static const char *dsiInitName(int mode)
{
    static const char *const names[] = {"NoInit", "Zero", "Mean", "Wave"};
    return mode >= 0 && mode < 4 ? names[mode] : "?";
}

// Writes number, values, neighbour count and neighbours. Node 12 inside a grid of 10 columns, with
// value 3.5 and no links, gives " 12, [3.5000], 4, { 11,  13,   2,  22}".
static void dsiDumpNode(std::FILE *log, const DsiGraph2dIrregularGrid &g, int n)
{
    std::fprintf(log, "%3d, [", n);
    for (int a = 0; a < g.attributeCount(); ++a)
        std::fprintf(log, "%s%.4f", a == 0 ? "" : ", ", g.value(n, a));
    std::fprintf(log, "], %d, {", g.neighbourCount(n));
    int cursor = 0;
    bool first = true;
    for (int b = g.firstNeighbour(n, &cursor); b >= 0; b = g.nextNeighbour(n, &cursor)) {
        std::fprintf(log, "%s%3d", first ? "" : ", ", b);
        first = false;
    }
    std::fprintf(log, "}\n");
}

static void dsiDumpGraph(std::FILE *log, const DsiGraph2dIrregularGrid &g)
{
    const char *header = "id no, [valores atributos], num vizinhos, {lista de indices dos vizinhos}\n";
    const char *dashes = "-------------------------------------------------------------------------\n";
    std::fprintf(log, "Grafo: Nos com valor conhecido (L)\n%s%s", header, dashes);
    // This list includes the samples that have nodes of their own, whereas the second one below
    // covers grid nodes only.
    for (int n : g.knownNodes())
        dsiDumpNode(log, g, n);
    std::fprintf(log, "\nGrafo: Nos com valor desconhecido (I)\n%s%s", header, dashes);
    for (int n = g.nextUnknown(-1); n < g.gridNodeCount(); n = g.nextUnknown(n))
        dsiDumpNode(log, g, n);
    std::fprintf(log, "\n");
}

// Breadth-first propagation of the known values; the nodes it could not reach.
static int dsiWave(DsiGraph2dIrregularGrid &g)
{
    const int grid = g.gridNodeCount();
    const std::vector<int> &known = g.knownNodes();
    std::vector<char> visited(size_t(g.storageSize()), 0);
    std::vector<int> front(known);
    for (int n : front)
        visited[size_t(n)] = 1;
    int visitedCount = int(front.size());
    std::vector<int> next;
    while (visitedCount < g.totalNodeCount()) {
        // The grid hangs together, so the front runs dry early only if there was no known node to
        // start from. The unvisited nodes then get 0 and are counted in the result.
        if (front.empty()) {
            for (int n = g.nextUnknown(-1); n < grid; n = g.nextUnknown(n)) {
                if (!visited[size_t(n)]) {
                    for (int a = 0; a < g.attributeCount(); ++a)
                        g.setValue(n, a, 0.0);
                }
            }
            break;
        }
        next.clear();
        for (int w : front) {
            int cursor = 0;
            for (int n = g.firstNeighbour(w, &cursor); n >= 0; n = g.nextNeighbour(w, &cursor)) {
                if (visited[size_t(n)])
                    continue;
                for (int a = 0; a < g.attributeCount(); ++a)
                    g.setValue(n, a, g.value(w, a));
                visited[size_t(n)] = 1;
                ++visitedCount;
                next.push_back(n);
            }
        }
        front.swap(next);
    }
    return g.totalNodeCount() - visitedCount;
}

// The initial solution of a mode; the nodes Wave could not reach (0 for the other modes).
static int dsiInitialise(DsiGraph2dIrregularGrid &g, int mode)
{
    const int grid = g.gridNodeCount();
    const std::vector<int> &known = g.knownNodes();
    switch (mode) {
    case DsiHarmonic::Zero:
        for (int a = 0; a < g.attributeCount(); ++a) {
            for (int n = g.nextUnknown(-1); n < grid; n = g.nextUnknown(n))
                g.setValue(n, a, 0.0);
        }
        return 0;
    case DsiHarmonic::Mean:
        for (int a = 0; a < g.attributeCount(); ++a) {
            double sum = 0.0;
            for (int n : known)
                sum += g.value(n, a);
            // The mean is over known nodes, so samples merged into one node weigh as one. Without
            // known nodes it is 0.
            const double mean = known.empty() ? 0.0 : sum / double(known.size());
            for (int n = g.nextUnknown(-1); n < grid; n = g.nextUnknown(n))
                g.setValue(n, a, mean);
        }
        return 0;
    case DsiHarmonic::Wave:
        return dsiWave(g);
    // Other modes leave the values as they stand, which keeps a start laid beforehand, for
    // instance by dsiMultiLevelStart. Zero, Mean and Wave would overwrite it.
    default:
        return 0;
    }
}

int DsiHarmonic::initialise()
{
    return dsiInitialise(*m_graph, m_initMode);
}

// Grid neighbours a node's border flags leave it.
static int dsiGridDegree(unsigned char f)
{
    return 4 - (f & 1) - ((f >> 1) & 1) - ((f >> 2) & 1) - ((f >> 3) & 1);
}

// The neighbours are taken from the grid flags and the flat links as the sweep passes the nodes
// in order: no neighbour list is laid out for a solve, only 1/Λ² and the running sums are kept
// per node. Every sum runs in adjacency()'s order (left, right, lower, upper, then the links),
// so the values are those of a sweep over it, bit for bit.
int DsiHarmonic::runSolver(double tolerance, int maxIterations, bool *converged, void *logFile)
{
    std::FILE *log = static_cast<std::FILE *>(logFile);
    Graph &g = *m_graph;
    *converged = false;
    const int grid = g.gridNodeCount();
    const int nx = g.nx();
    const unsigned char *flags = g.flagData();

    size_t unknownCount = 0;
    for (int n = 0; n < grid; ++n)
        unknownCount += (flags[n] & Graph::Known) ? 0 : 1;
    if (unknownCount == 0) {
        // Nothing to compute: every node already holds its sample value.
        *converged = true;
        return 0;
    }
    if (maxIterations < 1)
        return 0;

    const int count = g.storageSize();
    const int *linked = g.linkedNodes().data();
    const size_t linkedCount = g.linkedNodes().size();
    const int *linkOff = g.linkOffsets().data();
    const int *linkTo = g.linkTargets().data();
    constexpr unsigned char borders = Graph::FirstColumn | Graph::LastColumn | Graph::FirstRow | Graph::LastRow;

    // 1/Λ² of every node (0 without neighbours), every slot written, so none filled first.
    const std::unique_ptr<double[]> invLambda2(new double[size_t(count)]);
    {
        // k follows the linked nodes while n counts up, which works because both run in increasing
        // order. This saves a search per node.
        size_t k = 0;
        for (int n = 0; n < count; ++n) {
            int lambda = n < grid ? dsiGridDegree(flags[n]) : 0;
            if (k < linkedCount && linked[k] == n) {
                lambda += linkOff[k + 1] - linkOff[k];
                ++k;
            }
            invLambda2[size_t(n)] = lambda > 0 ? 1.0 / (double(lambda) * double(lambda)) : 0.0;
        }
    }

    // The change of a sweep is measured against the relief of the samples (the range of the
    // known values), so that a constant added to every value moves the map by that constant
    // and nothing else; samples all alike measure it in their own unit.
    std::vector<double> relief2(size_t(g.attributeCount()), 1.0);
    for (int attr = 0; attr < g.attributeCount(); ++attr) {
        // Without known nodes the range comes out as minus infinity, fails the test below, and the
        // relief stays 1.
        double lo = INFINITY, hi = -INFINITY;
        for (int n : g.knownNodes()) {
            lo = std::min(lo, g.value(n, attr));
            hi = std::max(hi, g.value(n, attr));
        }
        const double range = hi - lo;
        if (std::isfinite(range) && range > 0.0)
            relief2[size_t(attr)] = range * range;
    }
    const bool relaxed = m_solver == Sor || m_solver == FairingSor;
    const bool fairing = m_solver == FairingStandard || m_solver == FairingSor;
    const double omega = m_omega;
    const double tol2 = tolerance * tolerance;
    const double *il2 = invLambda2.get();

    // r[b] = (sum of the neighbours of b) - Λ(b)·φ(b), kept up to date as values change, so that
    // a node's update reads each neighbour once instead of each neighbour's neighbours. Every
    // slot is written by the first refresh.
    const std::unique_ptr<double[]> r(new double[size_t(count) * size_t(g.attributeCount())]);
    const auto refresh = [&]() {
        for (int attr = 0; attr < g.attributeCount(); ++attr) {
            const double *phi = g.values(attr);
            double *ra = r.get() + size_t(attr) * size_t(count);
            // Starts again for each attribute, since every pass goes through the nodes from the
            // beginning.
            size_t k = 0;
            for (int n = 0; n < count; ++n) {
                double sum = 0.0;
                int lambda = 0;
                if (n < grid) {
                    const unsigned char f = flags[n];
                    if (!(f & Graph::FirstColumn)) {
                        sum += phi[n - 1];
                        ++lambda;
                    }
                    if (!(f & Graph::LastColumn)) {
                        sum += phi[n + 1];
                        ++lambda;
                    }
                    if (!(f & Graph::FirstRow)) {
                        sum += phi[n - nx];
                        ++lambda;
                    }
                    if (!(f & Graph::LastRow)) {
                        sum += phi[n + nx];
                        ++lambda;
                    }
                }
                if (k < linkedCount && linked[k] == n) {
                    for (int i = linkOff[k]; i < linkOff[k + 1]; ++i)
                        sum += phi[linkTo[i]];
                    lambda += linkOff[k + 1] - linkOff[k];
                    ++k;
                }
                ra[n] = sum - double(lambda) * phi[n];
            }
        }
    };

    int sweep = 0;
    // The sums are rebuilt before sweeps 1, 33, 65 and so on. The first of these is also what
    // gives r its values, as the array is allocated without any.
    while (sweep < maxIterations) {
        // Fresh sums now and then bound the rounding drift of the running ones.
        if (sweep % 32 == 0)
            refresh();
        ++sweep;
        double D = 0.0;
        double T = 0.0;
        for (int attr = 0; attr < g.attributeCount(); ++attr) {
            double *phi = g.values(attr);
            double *ra = r.get() + size_t(attr) * size_t(count);
            const double rel2 = relief2[size_t(attr)];
            size_t k = 0; // the next entry of linked
            // Values change in place, so nodes later in the sweep already see the new values of
            // earlier ones. The order of the nodes therefore affects the path of the solution, and
            // the loop cannot simply be split over threads.
            for (int a = 0; a < grid; ++a) {
                const unsigned char f = flags[a];
                // The same update as the general one further down, written out for Λ = 4. A change
                // to the formula has to be made in both.
                if (!(f & (borders | Graph::Linked | Graph::Known))) {
                    // Inside the grid and without links, the most of the nodes: four neighbours.
                    const int bl = a - 1, br = a + 1, bd = a - nx, bu = a + nx;
                    // The weights are looked up and not taken as 1/16, because a neighbour may
                    // itself lie on the border or have links and so a different Λ.
                    const double wl = il2[bl], wr = il2[br], wd = il2[bd], wu = il2[bu];
                    const double old = phi[a];
                    // (S(b, a) - Λ(b)·φ(b)) / Λ(b)², S(b, a) being b's neighbour sum without a.
                    double p = 0.0;
                    p += (ra[bl] - old) * wl;
                    p += (ra[br] - old) * wr;
                    p += (ra[bd] - old) * wd;
                    p += (ra[bu] - old) * wu;
                    double sumNeighbours = 0.0;
                    sumNeighbours += phi[bl];
                    sumNeighbours += phi[br];
                    sumNeighbours += phi[bd];
                    sumNeighbours += phi[bu];
                    p -= sumNeighbours * 0.25;
                    double q = 1.0;
                    q += wl;
                    q += wr;
                    q += wd;
                    q += wu;
                    // Two checks on the formula, with all Λ equal to 4 and q = 1.25: where
                    // everything is c, the sums in r are 0, p is -1.25c and the node stays at c. A
                    // node of 8 among zeros has 8 in each neighbour's r, so p is 0 and the node
                    // drops to 0.
                    const double m = -p / q;
                    // Over-relaxation goes past the minimum when omega is above 1: with omega 1.5,
                    // m = 10 and old = 6 the new value is 12.
                    const double value = relaxed ? omega * m + (1.0 - omega) * old : m;
                    phi[a] = value;
                    const double d = value - old;
                    if (d != 0.0) {
                        // Keeps r true to its definition after the change: the node's own entry
                        // loses Λ times d, while each neighbour's sum gains d. Leaving one out
                        // would feed wrong sums to later nodes until the next refresh.
                        ra[a] -= 4.0 * d;
                        ra[bl] += d;
                        ra[br] += d;
                        ra[bd] += d;
                        ra[bu] += d;
                    }
                    D += d * d;
                    // Grows by relief² for each node updated, so D / T is the mean squared change
                    // relative to the relief, whatever the number of nodes or attributes.
                    T += rel2;
                    continue;
                }
                const int *linkBegin = linkTo, *linkEnd = linkTo;
                if (f & Graph::Linked) {
                    linkBegin = linkTo + linkOff[k];
                    linkEnd = linkTo + linkOff[k + 1];
                    // Must advance on every linked node, before the known ones are skipped.
                    // Otherwise the linked nodes after a known one would read the ranges of other
                    // nodes.
                    ++k;
                }
                // Known nodes keep their sample value and count in neither D nor T.
                if (f & Graph::Known)
                    continue;
                int around[4];
                int aroundCount = 0;
                if (!(f & Graph::FirstColumn))
                    around[aroundCount++] = a - 1;
                if (!(f & Graph::LastColumn))
                    around[aroundCount++] = a + 1;
                if (!(f & Graph::FirstRow))
                    around[aroundCount++] = a - nx;
                if (!(f & Graph::LastRow))
                    around[aroundCount++] = a + nx;
                const int lambda = aroundCount + int(linkEnd - linkBegin);
                // Happens for a grid of a single node without links. It keeps its starting value,
                // and the division by lambda below is avoided.
                if (lambda == 0)
                    continue;
                const double old = phi[a];
                double p = 0.0;
                double sumNeighbours = 0.0;
                double q = 1.0;
                for (int j = 0; j < aroundCount; ++j) {
                    const int b = around[j];
                    p += (ra[b] - old) * il2[b];
                    sumNeighbours += phi[b];
                    q += il2[b];
                }
                for (const int *t = linkBegin; t < linkEnd; ++t) {
                    const int b = *t;
                    p += (ra[b] - old) * il2[b];
                    sumNeighbours += phi[b];
                    q += il2[b];
                }
                p -= sumNeighbours * (1.0 / lambda);
                const double m = -p / q;
                const double value = relaxed ? omega * m + (1.0 - omega) * old : m;
                phi[a] = value;
                const double d = value - old;
                if (d != 0.0) {
                    ra[a] -= double(lambda) * d;
                    for (int j = 0; j < aroundCount; ++j)
                        ra[around[j]] += d;
                    for (const int *t = linkBegin; t < linkEnd; ++t)
                        ra[*t] += d;
                }
                D += d * d;
                T += rel2;
            }
        }
        if (log && m_logIterations)
            std::fprintf(log, "  %4d - %.8f\n", sweep, T > 0.0 ? std::sqrt(D / T) : (D > 0.0 ? INFINITY : 0.0));
        // D <= tol^2 T: the rms change of the sweep within tol of the relief; a sweep that changes
        // nothing has converged.
        if (!fairing && D <= tol2 * T) {
            *converged = true;
            return sweep;
        }
        // Asked after the convergence test, so the sweep that converges is not reported. When it
        // returns false the values reached so far stay in the graph and converged stays false.
        if (m_observer && !m_observer(sweep)) {
            m_stopped = true;
            return sweep;
        }
    }
    // Without constraints the fairing solvers are a fixed number of plain sweeps.
    *converged = fairing && !m_stopped;
    return sweep;
}

// Returns whether the solver converged; sweeps, which may be null, receives the number of sweeps
// done. The values are left in the graph either way.
bool DsiHarmonic::solve(double tolerance, int maxIterations, int *sweeps)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    if (sweeps)
        *sweeps = 0;
    // Cleared on each call, so a run stopped by the observer does not mark the next one as
    // stopped.
    m_stopped = false;
    const double phiW = 0.0; // non-zero only with constraints, which nothing here makes
    std::FILE *log = nullptr;
    // Replaces an earlier log at the same path. If the file cannot be opened log is null, and the
    // solve goes ahead without one.
    if (!m_logPath.empty())
        log = std::fopen(m_logPath.data(), "w");
    Graph &g = *m_graph;
    if (log) {
        const char *dashes = "------------------------------\n";
        const int known = int(g.knownNodes().size());
        std::fprintf(log, "DSI - Parâmetros:\n%s", dashes);
        std::fprintf(log, "Numero de nos                         : %d\n", g.totalNodeCount());
        std::fprintf(log, "Numero de nos L (conhecidos)          : %d\n", known);
        std::fprintf(log, "Numero de nos I (desconhecidos)       : %d\n", g.totalNodeCount() - known);
        std::fprintf(log, "Numero de atributos por no            : %d\n", g.attributeCount());
        std::fprintf(log, "Tipo de grafo                         : %s\n", "Regular 2d grid, with irregular samples");
        std::fprintf(log, "Funcao de rugosidade utilizada        : %s\n", "Harmonic Weights");
        std::fprintf(log, "Numero de objetos c/ constraints      : %d\n", 0);
        std::fprintf(log, "Numero de objetos c/ const. soft      : %d\n", 0);
        std::fprintf(log, "Numero de objetos c/ const. hard      : %d\n", 0);
        std::fprintf(log, "Numero de objetos c/ const. dinamicos : %d\n", 0);
        std::fprintf(log, "Solver utilizado                      : %s\n", dsiSolverName(m_solver));
        std::fprintf(log, "Modo de inicializacao utilizado       : %s\n", dsiInitName(m_initMode));
        std::fprintf(log, "Phi (Suavidade x Restricoes)          : %.2f\n", m_phi);
        std::fprintf(log, "Phi * w                               : %.2f\n", phiW);
        if (m_solver == Sor || m_solver == FairingSor)
            std::fprintf(log, "SOR omega                             : %.2f\n", m_omega);
        std::fprintf(log, "Tolerancia                            : %g\n", tolerance);
        std::fprintf(log, "Numero maximo de iteracoes            : %d\n", maxIterations);
        std::fprintf(log, "%s\n", dashes);
        if (m_logGraph)
            dsiDumpGraph(log, g);
        std::fprintf(log, "\n*** --> Estimando solucao inicial....\n=====================================\n");
    }
    // Comes after the first graph dump and before the solver: the dump shows the graph as it was
    // handed in, and the sweeps need these starting values.
    m_unreached = initialise();
    if (log) {
        if (m_unreached > 0)
            std::fprintf(log, "  AVISO: %d nós não inicializados corretamente\n", m_unreached);
        if (m_logInitGraph)
            dsiDumpGraph(log, g);
        std::fprintf(log, "\n*** --> Resolvendo DSI....\n==========================\n");
    }
    const Clock::time_point solverStart = Clock::now();
    bool converged = false;
    int done = 0;
    // With a solver number outside the range no sweep runs: the starting solution stays and the
    // result is false.
    if (m_solver >= Standard && m_solver <= FairingSor)
        done = runSolver(tolerance, maxIterations, &converged, log);
    const Clock::time_point solverEnd = Clock::now();
    if (sweeps)
        *sweeps = done;
    if (log) {
        if (converged)
            std::fprintf(log, "\n\n*** --> DSI - Solucao alcancada em %d iteracoes\n", done);
        else
            std::fprintf(log, "\n\n*** --> DSI - Numero maximo de iteracoes alcancado.  Desistindo :(\n");
        std::fprintf(log, "====================================================\n");
        const std::chrono::duration<double> total = Clock::now() - start;
        const std::chrono::duration<double> solver = solverEnd - solverStart;
        std::fprintf(log, "Tempo total  = %.4f s\n", total.count());
        std::fprintf(log, "Tempo solver = %.4f s\n", solver.count());
        std::fprintf(log, "\n\n");
        if (m_logResult) {
            std::fprintf(log, "Resultado\n==============================\n");
            for (int a = 0; a < g.attributeCount(); ++a) {
                std::fprintf(log, "\nAtributo %d\n-------------\n", a + 1);
                for (int r = 0; r < g.ny(); ++r) {
                    for (int c = 0; c < g.nx(); ++c) {
                        const int n = c + r * g.nx();
                        // Values at grid nodes holding a sample are put in brackets. Row 0 is
                        // printed first, and samples with nodes of their own do not appear, as the
                        // loops cover the grid alone.
                        std::fprintf(log, g.isKnown(n) ? "[%6.1f], " : " %6.1f , ", g.value(n, a));
                    }
                    std::fprintf(log, "\n");
                }
            }
            std::fprintf(log, "\n");
        }
        std::fclose(log);
    }
    return converged;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The range of attribute a over the known nodes; 1 when they are all alike.
double dsiKnownRelief(const DsiGraph2dIrregularGrid &g, int a)
{
    double lo = INFINITY, hi = -INFINITY;
    for (int n : g.knownNodes()) {
        lo = std::min(lo, g.value(n, a));
        hi = std::max(hi, g.value(n, a));
    }
    const double range = hi - lo;
    return std::isfinite(range) && range > 0.0 ? range : 1.0;
}

// Conjugate gradients on the normal equations of the roughness ||M phi||^2 over the unknown grid
// nodes, M being the operator "mean of the neighbours minus the node" of every node. Stops when
// a step moves the values by less than tolerance x relief (rms) or after maxSteps.
int dsiConjugateGradients(DsiGraph2dIrregularGrid &g, double tolerance, int maxSteps)
{
    std::vector<int> off, idx;
    g.adjacency(&off, &idx);
    const int count = g.storageSize();
    const int grid = g.gridNodeCount();
    std::vector<double> invLambda(size_t(count), 0.0);
    for (int n = 0; n < count; ++n) {
        const int lambda = off[size_t(n) + 1] - off[size_t(n)];
        if (lambda > 0)
            invLambda[size_t(n)] = 1.0 / lambda;
    }
    std::vector<int> unknown;
    for (int n = g.nextUnknown(-1); n < grid; n = g.nextUnknown(n))
        unknown.push_back(n);
    if (unknown.empty())
        return 0;
    // Covers all nodes, known and sample nodes included, because their roughness also depends on
    // the unknown values. Slots without neighbours give 0.
    const auto applyM = [&](const double *v, double *out) {
        for (int n = 0; n < count; ++n) {
            double sum = 0.0;
            for (int i = off[size_t(n)]; i < off[size_t(n) + 1]; ++i)
                sum += v[idx[size_t(i)]];
            out[n] = off[size_t(n) + 1] > off[size_t(n)] ? sum * invLambda[size_t(n)] - v[n] : 0.0;
        }
    };
    // (M^T y)_a over the unknown nodes; the neighbourhoods are symmetric.
    const auto applyMt = [&](const double *y, double *out) {
        for (int a : unknown) {
            double sum = 0.0;
            for (int i = off[size_t(a)]; i < off[size_t(a) + 1]; ++i) {
                const int n = idx[size_t(i)];
                // The weight is that of the neighbour n, not of a: column a of M holds 1/Λ(n) in
                // the row of each neighbour n, and -1 in its own row.
                sum += y[n] * invLambda[size_t(n)];
            }
            out[a] = sum - y[a];
        }
    };
    int steps = 0;
    // p must be 0 at known nodes, so that applying M to it shows the effect of moving unknown
    // nodes alone. It starts at 0 and is written at unknown nodes only, which keeps this so for
    // all attributes.
    std::vector<double> y(static_cast<size_t>(count), 0.0), r(size_t(count), 0.0), p(size_t(count), 0.0), q(size_t(count), 0.0);
    for (int attr = 0; attr < g.attributeCount(); ++attr) {
        double *phi = g.values(attr);
        const double limit = tolerance * dsiKnownRelief(g, attr);
        // The limit is on the rms movement; multiplying its square by the number of unknown nodes
        // lets it be compared with the plain sum of squares in moved.
        const double limit2 = limit * limit * double(unknown.size());
        applyM(phi, y.data());
        applyMt(y.data(), r.data());
        double rr = 0.0;
        for (int a : unknown) {
            // The residual is minus MᵀMφ, the direction of steepest descent, and serves as the
            // first search direction.
            r[size_t(a)] = -r[size_t(a)];
            p[size_t(a)] = r[size_t(a)];
            rr += r[size_t(a)] * r[size_t(a)];
        }
        // A residual of exactly 0 means the minimum is reached. Stopping there also protects the
        // division by rr further down.
        for (int k = 0; k < maxSteps && rr > 0.0; ++k) {
            applyM(p.data(), y.data());
            applyMt(y.data(), q.data());
            double pq = 0.0;
            for (int a : unknown)
                pq += p[size_t(a)] * q[size_t(a)];
            // Written as a negated test so that NaN ends the loop as well as zero, before pq is
            // used as a divisor.
            if (!(pq > 0.0))
                break;
            const double alpha = rr / pq;
            double moved = 0.0, next = 0.0;
            for (int a : unknown) {
                const double d = alpha * p[size_t(a)];
                phi[a] += d;
                moved += d * d;
                r[size_t(a)] -= alpha * q[size_t(a)];
                next += r[size_t(a)] * r[size_t(a)];
            }
            // Needs the old rr, so it has to be worked out before rr is replaced.
            const double beta = next / rr;
            rr = next;
            for (int a : unknown)
                p[size_t(a)] = r[size_t(a)] + beta * p[size_t(a)];
            ++steps;
            if (moved <= limit2)
                break;
        }
    }
    return steps;
}

} // namespace

// Fills the unknown nodes of a graph that already holds these samples. The positions and values
// are passed again because each coarser graph has to be built from them. Only the steps taken on
// this grid are returned, not those of the coarser ones. A null graph gives 0.
int dsiMultiLevelStart(DsiGraph2dIrregularGrid *graph, int count, const double *positions, const double *const *values,
                       double tolerance, int initMode)
{
    if (!graph)
        return 0;
    DsiGraph2dIrregularGrid &g = *graph;
    const int nx = g.nx(), ny = g.ny();
    const int attributes = g.attributeCount();
    // Below this many nodes a side the coarse level is started by Wave.
    constexpr int kCoarsest = 16;
    // Each level halves the grid until its shorter side is under 16 nodes: 100 x 40 goes to 50 x
    // 20 and then 25 x 10, where initMode lays the start. Without samples or positions that
    // happens at once.
    if (count > 0 && positions && std::min(nx, ny) >= kCoarsest) {
        const int cx = (nx + 1) / 2, cy = (ny + 1) / 2;
        std::vector<double> coarsePositions(size_t(count) * 2);
        for (int i = 0; i < count; ++i) {
            // Scales edge to edge, so the last column falls on the last coarse column: from 17
            // columns to 9, position 16 becomes 8. The divisors are at least 15 here.
            coarsePositions[2 * size_t(i)] = positions[2 * i] * (cx - 1) / (nx - 1);
            coarsePositions[2 * size_t(i) + 1] = positions[2 * i + 1] * (cy - 1) / (ny - 1);
        }
        DsiGraph2dIrregularGrid coarse(cx, cy, attributes);
        // The 0.05 limits now apply in coarse node units, so samples kept apart on the finer grid
        // may be averaged together here.
        coarse.addSamples(count, coarsePositions.data(), values);
        dsiMultiLevelStart(&coarse, count, coarsePositions.data(), values, tolerance, initMode);
        // Bilinear interpolation of the coarse nodes onto the unknown nodes of this grid.
        for (int n = g.nextUnknown(-1); n < g.gridNodeCount(); n = g.nextUnknown(n)) {
            const double u = double(n % nx) * (cx - 1) / (nx - 1);
            const double v = double(n / nx) * (cy - 1) / (ny - 1);
            // Capped one short of the last coarse node, so that a right and an upper neighbour
            // exist. From 17 columns to 9, column 5 gives u = 2.5, cell 2 and fraction 0.5, while
            // the last column gives u = 8, cell 7 and fraction 1, which takes the edge value in
            // full.
            const int iu = std::min(int(u), cx - 2), iv = std::min(int(v), cy - 2);
            const double fu = u - iu, fv = v - iv;
            const int c00 = iu + iv * cx;
            for (int a = 0; a < attributes; ++a) {
                const double *cv = coarse.values(a);
                g.setValue(n, a,
                           (1 - fu) * (1 - fv) * cv[c00] + fu * (1 - fv) * cv[c00 + 1] + (1 - fu) * fv * cv[c00 + cx] +
                               fu * fv * cv[c00 + cx + 1]);
            }
        }
    } else {
        dsiInitialise(g, initMode);
    }
    // Fewer steps on finer grids: the coarse levels have settled the smooth part already.
    const double nodes = double(nx) * double(ny);
    // A grid of 50 x 50 would get 1600 steps and is held to 1000, 100 x 100 gets 400, and 1000 x
    // 1000 is raised from 4 to 20.
    const int steps = int(std::clamp(4.0e6 / nodes, 20.0, 1000.0));
    // The refinement works to a hundredth of the given tolerance. The recursion passes the
    // tolerance on unreduced, so this factor does not pile up from level to level.
    return dsiConjugateGradients(g, tolerance * 1e-2, steps);
}
