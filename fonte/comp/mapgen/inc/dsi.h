#ifndef DSI_H
#define DSI_H

#include "mapgenExport.h"

#include <functional>
#include <vector>

// Discrete smooth interpolation on a regular 2-D grid of nodes plus scattered sample nodes.
// Plain C++: no Qt, no files but the optional diagnostic log.

class MAPGEN_EXPORT DsiBase
{
public:
    virtual ~DsiBase();
    virtual void setSolver(int solver) = 0;
    virtual void setInitMode(int mode) = 0;
    virtual void setLog(const char *path, bool printGraph, bool printConstraints, bool printInitGraph,
                        bool printIterations, bool printResult) = 0;
    virtual void setPhi(double phi) = 0;
    virtual void setOmega(double omega) = 0;
    // True on convergence; *sweeps (when given) always receives the number of sweeps done.
    virtual bool solve(double tolerance, int maxIterations, int *sweeps) = 0;
};

class MAPGEN_EXPORT DsiGraph2dIrregularGrid
{
public:
    enum Flag : unsigned char {
        FirstColumn = 0x01,
        LastColumn = 0x02,
        FirstRow = 0x04,
        LastRow = 0x08,
        Known = 0x10,
        Linked = 0x40
    };

    DsiGraph2dIrregularGrid(int nx, int ny, int attributes);

    int nx() const { return m_nx; }
    int ny() const { return m_ny; }
    int gridNodeCount() const { return m_nx * m_ny; }
    int attributeCount() const { return m_attributes; }
    // Grid nodes plus the sample nodes that did not fall on a grid node.
    int totalNodeCount() const { return m_total; }
    // Size of the per-node storage: grid nodes plus every sample, so that the sample node of
    // sample i (index nx*ny + i) has a slot whether or not earlier samples fell on a node.
    int storageSize() const { return int(m_flags.size()); }

    // Positions are count pairs (u, v) in grid units; values[a][i] is attribute a of sample i.
    // Once, before solving. Samples that snap onto one grid node give that node their mean; so do
    // samples of one cell closer than the snapping distance on both axes, kept as one sample node
    // (two values tied to the same corners could never agree).
    void addSamples(int count, const double *positions, const double *const *values);

    double value(int node, int attribute = 0) const { return m_values[attribute][node]; }
    void setValue(int node, int attribute, double value) { m_values[attribute][node] = value; }
    unsigned char flags(int node) const { return m_flags[node]; }
    const unsigned char *flagData() const { return m_flags.data(); }
    bool isKnown(int node) const { return node >= gridNodeCount() || (m_flags[node] & Known); }
    bool isSampleNode(int node) const { return node >= gridNodeCount(); }

    // Next grid node after index that is not known; nx*ny when there is none (start with -1).
    int nextUnknown(int index) const;
    // One entry per known node, in the order the samples made them known.
    const std::vector<int> &knownNodes() const { return m_known; }

    // Neighbour iteration: left, right, lower, upper grid nodes (without those the borders
    // exclude), then the extra links in insertion order. -1 when there are no more.
    int firstNeighbour(int node, int *cursor) const;
    int nextNeighbour(int node, int *cursor) const;
    int linkCount(int node) const;
    int neighbourCount(int node) const;
    // All neighbours of every node laid out flat: neighbours of n are
    // indices[offsets[n]] .. indices[offsets[n + 1] - 1].
    void adjacency(std::vector<int> *offsets, std::vector<int> *indices) const;
    // The extra links flat, by node in increasing order: the links of linkedNodes()[k] are
    // linkTargets()[linkOffsets()[k]] .. linkTargets()[linkOffsets()[k + 1] - 1], in the order
    // they were made.
    const std::vector<int> &linkedNodes() const { return m_linkNodes; }
    const std::vector<int> &linkOffsets() const { return m_linkOffsets; }
    const std::vector<int> &linkTargets() const { return m_linkTargets; }

    const double *values(int attribute) const { return m_values[attribute].data(); }
    double *values(int attribute) { return m_values[attribute].data(); }

private:
    // The links of node as [*begin, *end) of linkTargets(); empty when it has none.
    void linkRange(int node, const int **begin, const int **end) const;

    int m_nx;
    int m_ny;
    int m_attributes;
    int m_total;
    int m_sampleCount = 0;
    std::vector<unsigned char> m_flags;
    std::vector<std::vector<double>> m_values;
    std::vector<double> m_samplePositions;
    // Flat rather than a container per node: one lookup finds a node's links, and a solve walks
    // them in node order without any.
    std::vector<int> m_linkNodes;
    std::vector<int> m_linkOffsets{0};
    std::vector<int> m_linkTargets;
    std::vector<int> m_known;
};

// Normalised harmonic-weights roughness: each node measured against the plain mean of its
// neighbours, one weight (1.0) per attribute.
template <class Graph>
class DsiRoughnessHarmonicWeights
{
public:
    explicit DsiRoughnessHarmonicWeights(Graph *graph)
        : m_graph(graph), m_weights(graph->attributeCount(), 1.0) {}
    Graph *graph() const { return m_graph; }
    double weight(int attribute) const { return m_weights[attribute]; }
    // The global roughness of one attribute: the sum over all nodes of
    // (mean of the neighbours - value)^2.
    double roughness(int attribute) const;

private:
    Graph *m_graph; // observed: the Dsi that owns both keeps the graph alive longer
    std::vector<double> m_weights;
};

template <class Graph>
double DsiRoughnessHarmonicWeights<Graph>::roughness(int attribute) const
{
    double total = 0.0;
    const int count = m_graph->storageSize();
    for (int n = 0; n < count; ++n) {
        if (m_graph->isSampleNode(n) && m_graph->linkCount(n) == 0)
            continue;
        int cursor = 0;
        int lambda = 0;
        double sum = 0.0;
        for (int b = m_graph->firstNeighbour(n, &cursor); b >= 0; b = m_graph->nextNeighbour(n, &cursor)) {
            sum += m_graph->value(b, attribute);
            ++lambda;
        }
        if (lambda == 0)
            continue;
        const double r = sum / lambda - m_graph->value(n, attribute);
        total += r * r;
    }
    return total;
}

template <class Graph, class Roughness>
class Dsi;

template <>
class MAPGEN_EXPORT Dsi<DsiGraph2dIrregularGrid, DsiRoughnessHarmonicWeights<DsiGraph2dIrregularGrid>> : public DsiBase
{
public:
    using Graph = DsiGraph2dIrregularGrid;
    using Roughness = DsiRoughnessHarmonicWeights<DsiGraph2dIrregularGrid>;

    enum Solver { Standard = 0, Sor = 1, FairingStandard = 2, FairingSor = 3 };
    enum InitMode { NoInit = 0, Zero = 1, Mean = 2, Wave = 3 };

    // Takes ownership of both.
    Dsi(Graph *graph, Roughness *roughness);
    ~Dsi() override;
    Dsi(const Dsi &) = delete;
    Dsi &operator=(const Dsi &) = delete;

    void setSolver(int solver) override { m_solver = solver; }
    void setInitMode(int mode) override { m_initMode = mode; }
    void setLog(const char *path, bool printGraph, bool printConstraints, bool printInitGraph,
                bool printIterations, bool printResult) override;
    void setPhi(double phi) override { m_phi = phi; }
    void setOmega(double omega) override { m_omega = omega; }
    bool solve(double tolerance, int maxIterations, int *sweeps) override;

    Graph *graph() const { return m_graph; }
    int solver() const { return m_solver; }
    int initMode() const { return m_initMode; }
    double omega() const { return m_omega; }
    // Nodes the last Wave initialisation could not reach (0 for the other modes).
    int unreachedNodes() const { return m_unreached; }
    // Called after every sweep with its number; false stops the solve, which then fails.
    void setSweepObserver(std::function<bool(int sweep)> observer) { m_observer = std::move(observer); }
    bool wasStopped() const { return m_stopped; }

private:
    int initialise();
    int runSolver(double tolerance, int maxIterations, bool *converged, void *log);

    Graph *m_graph;
    Roughness *m_roughness;
    int m_solver = Standard;
    int m_initMode = Wave;
    double m_phi = 1.0;
    double m_omega = 1.5;
    std::vector<char> m_logPath;
    bool m_logGraph = false;
    bool m_logConstraints = false;
    bool m_logInitGraph = false;
    bool m_logIterations = false;
    bool m_logResult = false;
    int m_unreached = 0;
    std::function<bool(int)> m_observer;
    bool m_stopped = false;
};

using DsiHarmonic = Dsi<DsiGraph2dIrregularGrid, DsiRoughnessHarmonicWeights<DsiGraph2dIrregularGrid>>;

// A start for a solve with NoInit: the same samples solved on a grid about half as fine (in turn
// started the same way, down to a grid of a few nodes a side started by initMode), interpolated onto
// this graph's unknown grid nodes and improved there by conjugate gradients on the roughness.
// Sweeps alone remove the smooth part of the error far too slowly on a fine grid. positions and
// values are those given to addSamples; tolerance is the solve's (relative to the relief of the
// samples). Returns the conjugate-gradient steps taken on this graph.
MAPGEN_EXPORT int dsiMultiLevelStart(DsiGraph2dIrregularGrid *graph, int count, const double *positions,
                                     const double *const *values, double tolerance,
                                     int initMode = DsiHarmonic::Wave);

#endif
