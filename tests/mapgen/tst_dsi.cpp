#include "dsi.h"
#include "dsiDirectSolve.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

// Checks of the interpolation engine against its definition: the roughness minimised by a
// dense least-squares solve, polynomial surfaces that the criterion reproduces exactly, symmetry
// and the control flow of solve().
class TstDsi : public QObject
{
    Q_OBJECT

private slots:
    void graphNeighbourhood();
    void oracle_data();
    void oracle();
    void analyticSurfaces_data();
    void analyticSurfaces();
    void mirrorSymmetry();
    void controlFlow_data();
    void controlFlow();
    void sorWithOmegaOneIsStandard();
    void sweepsFollowTheNeighbourWalk_data();
    void sweepsFollowTheNeighbourWalk();
    void initialModes_data();
    void initialModes();
    void samplesOnOneNodeAreAveraged();
    void closeSamplesInOneCellAreMerged();
    void stoppingFollowsTheRelief_data();
    void stoppingFollowsTheRelief();
    void multiLevelStartNearTheSolution();
    void diagnosticLog();
};

namespace {

struct Sample
{
    double u, v, value;
};

DsiGraph2dIrregularGrid *makeGraph(int nx, int ny, const std::vector<Sample> &samples)
{
    auto *g = new DsiGraph2dIrregularGrid(nx, ny, 1);
    std::vector<double> pos, val;
    for (const Sample &s : samples) {
        pos.push_back(s.u);
        pos.push_back(s.v);
        val.push_back(s.value);
    }
    const double *cols[] = {val.data()};
    g->addSamples(int(samples.size()), pos.data(), cols);
    return g;
}

// Solves the symmetric system m x = rhs in place (Gauss elimination with partial pivoting).
std::vector<double> denseSolve(std::vector<std::vector<double>> m, std::vector<double> rhs)
{
    const size_t n = rhs.size();
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t i = k + 1; i < n; ++i) {
            if (std::fabs(m[i][k]) > std::fabs(m[pivot][k]))
                pivot = i;
        }
        std::swap(m[k], m[pivot]);
        std::swap(rhs[k], rhs[pivot]);
        for (size_t i = k + 1; i < n; ++i) {
            const double f = m[i][k] / m[k][k];
            for (size_t j = k; j < n; ++j)
                m[i][j] -= f * m[k][j];
            rhs[i] -= f * rhs[k];
        }
    }
    std::vector<double> x(n);
    for (size_t k = n; k-- > 0;) {
        double s = rhs[k];
        for (size_t j = k + 1; j < n; ++j)
            s -= m[k][j] * x[j];
        x[k] = s / m[k][k];
    }
    return x;
}

} // namespace

void TstDsi::graphNeighbourhood()
{
    // 4 x 3 grid; a sample on a row line between two nodes, one inside a cell, one on a node.
    std::unique_ptr<DsiGraph2dIrregularGrid> g(makeGraph(4, 3, {{1.03, 0.98, 5.0}, {0.5, 2.0, -2.0}, {2.3, 0.6, 3.0}}));
    QCOMPARE(g->totalNodeCount(), 14);
    QCOMPARE(g->knownNodes(), (std::vector<int>{5, 13, 14}));
    QVERIFY(g->flags(5) & DsiGraph2dIrregularGrid::Known);
    QCOMPARE(g->value(5), 5.0);
    QCOMPARE(g->neighbourCount(13), 2);
    QCOMPARE(g->neighbourCount(14), 4);
    QCOMPARE(g->neighbourCount(0), 2);  // corner
    QCOMPARE(g->neighbourCount(1), 3);  // bottom edge
    QCOMPARE(g->neighbourCount(5), 4);  // inner
    QCOMPARE(g->neighbourCount(9), 4);  // top edge + link to the sample on the row line
    QCOMPARE(g->neighbourCount(6), 5);  // inner + sample link
    QCOMPARE(g->nextUnknown(4), 6);
    std::vector<int> order;
    int cursor = 0;
    for (int n = g->firstNeighbour(14, &cursor); n >= 0; n = g->nextNeighbour(14, &cursor))
        order.push_back(n);
    QCOMPARE(order, (std::vector<int>{2, 3, 6, 7}));
    order.clear();
    for (int n = g->firstNeighbour(6, &cursor); n >= 0; n = g->nextNeighbour(6, &cursor))
        order.push_back(n);
    QCOMPARE(order, (std::vector<int>{5, 7, 2, 10, 14}));
}

void TstDsi::oracle_data()
{
    QTest::addColumn<int>("solver");
    QTest::newRow("Standard") << 0;
    QTest::newRow("SOR") << 1;
}

// The least-squares problem written straight from the roughness: one residual per node,
// mean of its neighbours minus its value, with the neighbourhoods written out by hand.
void TstDsi::oracle()
{
    QFETCH(int, solver);
    const int nx = 4, ny = 3;
    const double v5 = 5.0, s13 = -2.0, s14 = 3.0;
    std::vector<std::vector<int>> nb(15);
    for (int r = 0; r < ny; ++r) {
        for (int c = 0; c < nx; ++c) {
            const int n = c + r * nx;
            if (c > 0)
                nb[n].push_back(n - 1);
            if (c < nx - 1)
                nb[n].push_back(n + 1);
            if (r > 0)
                nb[n].push_back(n - nx);
            if (r < ny - 1)
                nb[n].push_back(n + nx);
        }
    }
    for (int corner : {8, 9}) {
        nb[corner].push_back(13);
        nb[13].push_back(corner);
    }
    for (int corner : {2, 3, 6, 7}) {
        nb[corner].push_back(14);
        nb[14].push_back(corner);
    }
    std::vector<int> unknown;
    std::vector<int> column(15, -1);
    for (int n = 0; n < nx * ny; ++n) {
        if (n != 5) {
            column[n] = int(unknown.size());
            unknown.push_back(n);
        }
    }
    std::vector<double> known(15, 0.0);
    known[5] = v5;
    known[13] = s13;
    known[14] = s14;
    const size_t m = unknown.size();
    std::vector<std::vector<double>> ata(m, std::vector<double>(m, 0.0));
    std::vector<double> atb(m, 0.0);
    for (int n = 0; n < 15; ++n) {
        if (n == 12)
            continue; // the slot of the sample that fell on node 5
        std::vector<double> row(m, 0.0);
        double rhs = 0.0;
        const double w = 1.0 / double(nb[n].size());
        for (int b : nb[n]) {
            if (column[b] >= 0)
                row[size_t(column[b])] += w;
            else
                rhs -= w * known[b];
        }
        if (column[n] >= 0)
            row[size_t(column[n])] -= 1.0;
        else
            rhs += known[n];
        for (size_t i = 0; i < m; ++i) {
            for (size_t j = 0; j < m; ++j)
                ata[i][j] += row[i] * row[j];
            atb[i] += row[i] * rhs;
        }
    }
    const std::vector<double> expected = denseSolve(ata, atb);

    DsiGraph2dIrregularGrid *g = makeGraph(nx, ny, {{1.03, 0.98, v5}, {0.5, 2.0, s13}, {2.3, 0.6, s14}});
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setSolver(solver);
    int sweeps = -1;
    QVERIFY(dsi.solve(1e-12, 100000, &sweeps));
    QVERIFY(sweeps > 1);
    for (size_t i = 0; i < m; ++i)
        QVERIFY2(std::fabs(g->value(unknown[i]) - expected[i]) < 1e-8,
                 qPrintable(QString("node %1: %2 vs %3").arg(unknown[i]).arg(g->value(unknown[i])).arg(expected[i])));
    QCOMPARE(g->value(5), v5);
}

void TstDsi::analyticSurfaces_data()
{
    QTest::addColumn<int>("surface");
    QTest::addColumn<bool>("exact");
    QTest::newRow("constant 7") << 0 << true;
    QTest::newRow("plane 2c-3r+5") << 1 << true;
    QTest::newRow("c^2") << 2 << true;
    QTest::newRow("r^2") << 3 << true;
    QTest::newRow("c*r") << 4 << true;
    QTest::newRow("c^2-r^2") << 5 << true;
    QTest::newRow("c^3") << 6 << true;
    QTest::newRow("c^2*r") << 7 << true;
    QTest::newRow("c^4 is not reproduced") << 8 << false;
}

// With the two outer rings known, the optimality condition is a discrete Laplacian of the
// residual field, zero for every polynomial up to degree 3; degree 4 is the control.
void TstDsi::analyticSurfaces()
{
    QFETCH(int, surface);
    QFETCH(bool, exact);
    const std::function<double(double, double)> f[] = {
        [](double, double) { return 7.0; },
        [](double c, double r) { return 2 * c - 3 * r + 5; },
        [](double c, double) { return c * c; },
        [](double, double r) { return r * r; },
        [](double c, double r) { return c * r; },
        [](double c, double r) { return c * c - r * r; },
        [](double c, double) { return c * c * c; },
        [](double c, double r) { return c * c * r; },
        [](double c, double) { return c * c * c * c; },
    };
    const int n = 12;
    std::vector<Sample> samples;
    double maxAbs = 0.0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            maxAbs = std::max(maxAbs, std::fabs(f[surface](c, r)));
            if (r < 2 || c < 2 || r >= n - 2 || c >= n - 2)
                samples.push_back({double(c), double(r), f[surface](c, r)});
        }
    }
    DsiGraph2dIrregularGrid *g = makeGraph(n, n, samples);
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setInitMode(DsiHarmonic::Mean);
    int sweeps = 0;
    QVERIFY(dsi.solve(1e-13, 200000, &sweeps));
    double worst = 0.0;
    for (int r = 2; r < n - 2; ++r) {
        for (int c = 2; c < n - 2; ++c)
            worst = std::max(worst, std::fabs(g->value(c + r * n) - f[surface](c, r)));
    }
    if (exact)
        QVERIFY2(worst <= 1e-8 * maxAbs, qPrintable(QString::number(worst)));
    else
        QVERIFY2(worst > 1.0, qPrintable(QString::number(worst)));
}

void TstDsi::mirrorSymmetry()
{
    const int nx = 9, ny = 7;
    std::vector<Sample> samples{{1.3, 2.4, 5.0}, {nx - 1 - 1.3, 2.4, 5.0}, {4.0, 5.5, 2.0},
                                {0.0, 0.0, -1.0}, {nx - 1.0, 0.0, -1.0}, {2.0, 6.0, 4.0}, {nx - 3.0, 6.0, 4.0}};
    DsiGraph2dIrregularGrid *g = makeGraph(nx, ny, samples);
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setSolver(DsiHarmonic::Sor);
    QVERIFY(dsi.solve(1e-14, 100000, nullptr));
    for (int r = 0; r < ny; ++r) {
        for (int c = 0; c < nx; ++c)
            QVERIFY2(std::fabs(g->value(c + r * nx) - g->value(nx - 1 - c + r * nx)) < 1e-9,
                     qPrintable(QString("%1,%2").arg(c).arg(r)));
    }
}

void TstDsi::controlFlow_data()
{
    QTest::addColumn<int>("nx");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("solver");
    QTest::addColumn<int>("init");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("maxIterations");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("sweeps");
    QTest::newRow("constant, Wave, Standard: one sweep") << 6 << 7.0 << 0 << 3 << 1e-3 << 100 << true << 1;
    QTest::newRow("constant, Wave, SOR: one sweep") << 6 << 7.0 << 1 << 3 << 1e-3 << 100 << true << 1;
    QTest::newRow("all zero, Zero: succeeds") << 6 << 0.0 << 0 << 1 << 1e-3 << 100 << true << 1;
    QTest::newRow("all zero, Wave: succeeds") << 6 << 0.0 << 1 << 3 << 1e-3 << 100 << true << 1;
    QTest::newRow("no unknown node: no sweep") << 2 << 3.0 << 0 << 3 << 1e-3 << 100 << true << 0;
    QTest::newRow("maxIterations 0") << 6 << 7.0 << 0 << 3 << 1e-3 << 0 << false << 0;
    QTest::newRow("unknown solver") << 6 << 7.0 << 7 << 3 << 1e-3 << 100 << false << 0;
    QTest::newRow("limit reached") << 30 << -1.0 << 0 << 1 << 1e-12 << 100 << false << 100;
}

void TstDsi::controlFlow()
{
    QFETCH(int, nx);
    QFETCH(double, value);
    QFETCH(int, solver);
    QFETCH(int, init);
    QFETCH(double, tolerance);
    QFETCH(int, maxIterations);
    QFETCH(bool, ok);
    QFETCH(int, sweeps);
    std::vector<Sample> samples;
    if (nx == 2) {
        samples = {{0, 0, value}, {1, 0, value}, {0, 1, value}, {1, 1, value}};
    } else if (value < 0) {
        samples = {{1.5, 2.5, 10.0}, {nx - 3.2, nx - 5.7, -4.0}, {nx / 2.0, 3.3, 1.0}};
    } else {
        samples = {{1.5, 2.5, value}, {3.2, 1.1, value}, {4.0, 4.0, value}};
    }
    DsiGraph2dIrregularGrid *g = makeGraph(nx, nx, samples);
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setSolver(solver);
    dsi.setInitMode(init);
    int done = -1;
    QCOMPARE(dsi.solve(tolerance, maxIterations, &done), ok);
    QCOMPARE(done, sweeps);
    if (ok && value >= 0) {
        for (int n = 0; n < nx * nx; ++n)
            QCOMPARE(g->value(n), value);
    }
}

void TstDsi::sorWithOmegaOneIsStandard()
{
    const std::vector<Sample> samples{{1.5, 2.5, 10.0}, {6.2, 1.3, -4.0}, {4.0, 5.3, 1.0}};
    DsiGraph2dIrregularGrid *a = makeGraph(8, 7, samples);
    DsiGraph2dIrregularGrid *b = makeGraph(8, 7, samples);
    DsiHarmonic standard(a, new DsiHarmonic::Roughness(a));
    DsiHarmonic sor(b, new DsiHarmonic::Roughness(b));
    sor.setSolver(DsiHarmonic::Sor);
    sor.setOmega(1.0);
    int na = 0, nb = 0;
    QVERIFY(standard.solve(1e-6, 10000, &na));
    QVERIFY(sor.solve(1e-6, 10000, &nb));
    QCOMPARE(na, nb);
    for (int n = 0; n < 8 * 7; ++n)
        QCOMPARE(a->value(n), b->value(n));
}

void TstDsi::sweepsFollowTheNeighbourWalk_data()
{
    QTest::addColumn<int>("nx");
    QTest::addColumn<int>("ny");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<QList<double>>("samples"); // u, v, value triples; none: random ones
    QTest::addColumn<int>("solver");
    QTest::addColumn<double>("omega");
    QTest::newRow("one row") << 7 << 1 << 1 << QList<double>{2.5, 0, 4, 0, 0, -1, 5.7, 0, 2} << 0 << 1.5;
    QTest::newRow("one column, SOR") << 1 << 6 << 1 << QList<double>{0, 1.5, 4, 0, 5, -1} << 1 << 1.5;
    // On a corner, along the bottom and right borders, in the top-right cell, inside.
    QTest::newRow("borders and corners")
        << 6 << 5 << 1 << QList<double>{0, 0, 1, 0.5, 0, 3, 5, 2.5, -2, 4.5, 3.5, 6, 2.5, 2.5, 0.5} << 0 << 1.5;
    // Node (3, 3) a corner of four cells of two samples each; node (2, 2) known and linked; two
    // samples of one cell merged.
    QTest::newRow("crowded node, SOR")
        << 7 << 7 << 1
        << QList<double>{2.3, 2.3, 1, 2.7, 2.6, 2, 3.4, 2.2, 3, 3.8, 2.7, 4, 2.2, 3.3, 5, 2.6, 3.9, 6, 3.5, 3.5, 7,
                         3.2, 3.8, 8, 2, 2, 9, 5.5, 1.5, 10, 5.52, 1.51, 12}
        << 1 << 1.7;
    QTest::newRow("two attributes") << 9 << 8 << 2 << QList<double>{1.5, 2.5, 10, 6.2, 1.3, -4, 4, 5.3, 1, 8, 7, 3}
                                    << 0 << 1.5;
    QTest::newRow("random, Standard") << 40 << 30 << 1 << QList<double>{} << 0 << 1.5;
    QTest::newRow("random, SOR") << 40 << 30 << 1 << QList<double>{} << 1 << 1.5;
}

// The sweeps against the same updates written over the graph's own neighbour walk, bit for bit:
// every unknown grid node in order, its neighbours' running sums
// r(b) = (sum of the neighbours of b) - Λ(b)·φ(b) taken afresh every 32 sweeps.
void TstDsi::sweepsFollowTheNeighbourWalk()
{
    QFETCH(int, nx);
    QFETCH(int, ny);
    QFETCH(int, attributes);
    QFETCH(QList<double>, samples);
    QFETCH(int, solver);
    QFETCH(double, omega);
    if (samples.isEmpty()) {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> across(0.0, 1.0);
        for (int i = 0; i < 60; ++i) {
            const double u = (nx - 1) * across(random), v = (ny - 1) * across(random);
            samples << u << v << 0.3 * u - 0.2 * v + std::sin(u * v);
        }
    }
    const int count = int(samples.size() / 3);
    std::vector<double> pos;
    std::vector<std::vector<double>> columns(static_cast<size_t>(attributes));
    for (int i = 0; i < count; ++i) {
        pos.push_back(samples[3 * i]);
        pos.push_back(samples[3 * i + 1]);
        for (int a = 0; a < attributes; ++a)
            columns[size_t(a)].push_back(a == 0 ? samples[3 * i + 2] : 1.0 - 3.0 * samples[3 * i + 2]);
    }
    std::vector<const double *> cols;
    for (const auto &c : columns)
        cols.push_back(c.data());
    const auto build = [&] {
        auto *g = new DsiGraph2dIrregularGrid(nx, ny, attributes);
        g->addSamples(count, pos.data(), cols.data());
        return g;
    };
    constexpr int sweeps = 40; // past the first fresh sums after the start
    DsiGraph2dIrregularGrid *g = build();
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setSolver(solver);
    dsi.setOmega(omega);
    dsi.setInitMode(DsiHarmonic::Wave);
    int done = 0;
    dsi.solve(1e-300, sweeps, &done);
    QVERIFY(done >= 1);

    DsiGraph2dIrregularGrid *expected = build();
    DsiHarmonic start(expected, new DsiHarmonic::Roughness(expected));
    start.setInitMode(DsiHarmonic::Wave);
    start.solve(1e-300, 0, nullptr);
    const int storage = expected->storageSize();
    std::vector<std::vector<int>> around(static_cast<size_t>(storage));
    for (int n = 0; n < storage; ++n) {
        int cursor = 0;
        for (int b = expected->firstNeighbour(n, &cursor); b >= 0; b = expected->nextNeighbour(n, &cursor))
            around[size_t(n)].push_back(b);
    }
    const auto lambda = [&](int n) { return double(around[size_t(n)].size()); };
    for (int attr = 0; attr < attributes; ++attr) {
        double *phi = expected->values(attr);
        std::vector<double> r(static_cast<size_t>(storage));
        for (int s = 0; s < done; ++s) {
            if (s % 32 == 0) {
                for (int n = 0; n < storage; ++n) {
                    double sum = 0.0;
                    for (int b : around[size_t(n)])
                        sum += phi[b];
                    r[size_t(n)] = sum - lambda(n) * phi[n];
                }
            }
            for (int a = 0; a < expected->gridNodeCount(); ++a) {
                if (expected->isKnown(a) || around[size_t(a)].empty())
                    continue;
                const double old = phi[a];
                double p = 0.0, sum = 0.0, q = 1.0;
                for (int b : around[size_t(a)]) {
                    const double w = 1.0 / (lambda(b) * lambda(b));
                    p += (r[size_t(b)] - old) * w;
                    sum += phi[b];
                    q += w;
                }
                p -= sum * (1.0 / lambda(a));
                const double m = -p / q;
                const double value = solver == DsiHarmonic::Sor ? omega * m + (1.0 - omega) * old : m;
                const double d = value - old;
                phi[a] = value;
                if (d != 0.0) {
                    r[size_t(a)] -= lambda(a) * d;
                    for (int b : around[size_t(a)])
                        r[size_t(b)] += d;
                }
            }
        }
        for (int n = 0; n < expected->gridNodeCount(); ++n) {
            const double got = g->value(n, attr), want = expected->value(n, attr);
            QVERIFY2(std::memcmp(&got, &want, sizeof got) == 0,
                     qPrintable(QString("attribute %1, node %2: %3 against %4 after %5 sweeps")
                                    .arg(attr)
                                    .arg(n)
                                    .arg(got, 0, 'g', 17)
                                    .arg(want, 0, 'g', 17)
                                    .arg(done)));
        }
    }
}

void TstDsi::initialModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("expected"); // nodes 0..8 of a 3 x 3 grid
    // Samples: 4 on node 0, 10 inside the upper-right cell (linked to 4, 5, 7, 8).
    QTest::newRow("NoInit") << 0 << QList<double>{4, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("Zero") << 1 << QList<double>{4, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("Mean") << 2 << QList<double>{4, 7, 7, 7, 7, 7, 7, 7, 7};
    // Front {0, sample}: 0 reaches 1 and 3, the sample its corners 4, 5, 7, 8; then 1 reaches 2
    // and 3 reaches 6.
    QTest::newRow("Wave") << 3 << QList<double>{4, 4, 4, 4, 10, 10, 4, 10, 10};
}

void TstDsi::initialModes()
{
    QFETCH(int, mode);
    QFETCH(QList<double>, expected);
    DsiGraph2dIrregularGrid *g = makeGraph(3, 3, {{0.0, 0.0, 4.0}, {1.5, 1.5, 10.0}});
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setInitMode(mode);
    int sweeps = -1;
    QVERIFY(!dsi.solve(1e-3, 0, &sweeps)); // no sweep: the initial solution stays
    QCOMPARE(sweeps, 0);
    QCOMPARE(dsi.unreachedNodes(), 0);
    for (int n = 0; n < 9; ++n)
        QCOMPARE(g->value(n), expected[n]);
}

void TstDsi::samplesOnOneNodeAreAveraged()
{
    // A sample on a node before one inside a cell: storage holds every sample's slot.
    std::unique_ptr<DsiGraph2dIrregularGrid> g(
        makeGraph(3, 3, {{1.01, 1.0, 2.0}, {0.5, 0.5, 8.0}, {0.98, 1.02, 6.0}, {1.5, 1.5, 1.0}}));
    QCOMPARE(g->storageSize(), 13);
    QCOMPARE(g->totalNodeCount(), 11);
    QCOMPARE(g->knownNodes(), (std::vector<int>{4, 10, 12}));
    QCOMPARE(g->value(4), 4.0);
    QCOMPARE(g->value(10), 8.0);
    QCOMPARE(g->value(12), 1.0);
}

// Samples of one cell closer than the snapping distance on both axes: one sample node of their
// mean; a third farther away keeps its own.
void TstDsi::closeSamplesInOneCellAreMerged()
{
    std::unique_ptr<DsiGraph2dIrregularGrid> g(
        makeGraph(4, 4, {{1.5, 1.5, 10.0}, {1.52, 1.47, 20.0}, {1.3, 1.5, 5.0}, {1.51, 1.5, 36.0}}));
    QCOMPARE(g->knownNodes(), (std::vector<int>{16, 18}));
    QCOMPARE(g->totalNodeCount(), 18);
    QCOMPARE(g->value(16), 22.0);
    QCOMPARE(g->value(18), 5.0);
    QCOMPARE(g->linkCount(17), 0);
    QCOMPARE(g->neighbourCount(5), 4 + 2);
}

void TstDsi::stoppingFollowsTheRelief_data()
{
    QTest::addColumn<int>("solver");
    QTest::newRow("Standard") << 0;
    QTest::newRow("SOR") << 1;
}

// A constant added to every sample moves the solution by that constant and changes neither the
// sweeps nor anything else.
void TstDsi::stoppingFollowsTheRelief()
{
    QFETCH(int, solver);
    const std::vector<Sample> base{{3.3, 4.1, 2.0}, {20.6, 7.7, 30.0}, {11.2, 21.5, 12.0}, {25.1, 26.4, 8.0},
                                   {6.4, 18.8, 20.0}};
    std::vector<double> reference;
    int referenceSweeps = -1;
    for (double offset : {0.0, 1000.0, 3000.0, 1.0e6}) {
        std::vector<Sample> samples = base;
        for (Sample &s : samples)
            s.value += offset;
        DsiGraph2dIrregularGrid *g = makeGraph(30, 30, samples);
        DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
        dsi.setSolver(solver);
        int sweeps = 0;
        QVERIFY(dsi.solve(1e-3, 100000, &sweeps));
        if (referenceSweeps < 0) {
            referenceSweeps = sweeps;
            reference.assign(g->values(0), g->values(0) + 900);
            QVERIFY(sweeps > 10);
            continue;
        }
        QCOMPARE(sweeps, referenceSweeps);
        for (int n = 0; n < 900; ++n)
            QVERIFY2(std::fabs(g->value(n) - offset - reference[size_t(n)]) < 1e-6 * (1.0 + offset),
                     qPrintable(QString("offset %1, node %2").arg(offset).arg(n)));
    }
}

// The multi-level start alone, on 120 x 90 nodes: within 1 % of the relief of the exact solution
// at every node, where Wave alone is far from it.
void TstDsi::multiLevelStartNearTheSolution()
{
    std::vector<Sample> samples;
    for (int i = 0; i < 40; ++i) {
        const double u = std::fmod(37.3 * i + 5.1, 119.0), v = std::fmod(23.9 * i + 2.7, 89.0);
        samples.push_back({u, v, 500.0 + 0.3 * u - 0.2 * v + 4.0 * std::sin(0.1 * u)});
    }
    std::vector<double> pos, val;
    double lo = INFINITY, hi = -INFINITY;
    for (const Sample &s : samples) {
        pos.push_back(s.u);
        pos.push_back(s.v);
        val.push_back(s.value);
        lo = std::min(lo, s.value);
        hi = std::max(hi, s.value);
    }
    const double *cols[] = {val.data()};
    DsiGraph2dIrregularGrid g(120, 90, 1);
    g.addSamples(int(samples.size()), pos.data(), cols);
    const std::vector<double> exact = dsiDirectSolve(g);
    QVERIFY(dsiMultiLevelStart(&g, int(samples.size()), pos.data(), cols, 1e-3) > 0);
    double worst = 0.0;
    for (int n = 0; n < 120 * 90; ++n)
        worst = std::max(worst, std::fabs(g.value(n) - exact[size_t(n)]));
    QVERIFY2(worst < 0.01 * (hi - lo), qPrintable(QString("%1 of %2").arg(worst).arg(hi - lo)));
}

// The log of a 3 x 2 grid with one sample inside the lower-left cell, every print option on.
void TstDsi::diagnosticLog()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("dsi.log"));
    DsiGraph2dIrregularGrid *g = makeGraph(3, 2, {{0.5, 0.5, 4.0}});
    DsiHarmonic dsi(g, new DsiHarmonic::Roughness(g));
    dsi.setSolver(DsiHarmonic::Sor);
    dsi.setLog(path.constData(), true, true, true, true, true);
    int sweeps = 0;
    QVERIFY(dsi.solve(1e-6, 1000, &sweeps));
    QFile file(QString::fromLocal8Bit(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    for (const char *line : {"DSI - Parâmetros:\n------------------------------\n",
                             "Numero de nos                         : 7\n",
                             "Numero de nos L (conhecidos)          : 1\n",
                             "Numero de nos I (desconhecidos)       : 6\n",
                             "Tipo de grafo                         : Regular 2d grid, with irregular samples\n",
                             "Solver utilizado                      : SOR\n",
                             "Modo de inicializacao utilizado       : Wave\n",
                             "SOR omega                             : 1.50\n",
                             "Tolerancia                            : 1e-06\n",
                             "  6, [4.0000], 4, {  0,   1,   3,   4}\n",
                             "  2, [4.0000], 2, {  1,   5}\n",
                             "  1 - ",
                             "*** --> DSI - Solucao alcancada em",
                             "Resultado\n==============================\n\nAtributo 1\n-------------\n"})
        QVERIFY2(log.contains(QString::fromUtf8(line)), line);
    // Seconds of a steady clock: a tiny solve takes far below one.
    const QRegularExpressionMatch total = QRegularExpression("Tempo total  = ([0-9.]+) s\n").match(log);
    QVERIFY(total.hasMatch());
    QVERIFY(total.captured(1).toDouble() < 1.0);
    QVERIFY(log.contains("    4.0 ,     4.0 ,     4.0 , \n"));
}

QTEST_MAIN(TstDsi)
#include "tst_dsi.moc"
