#include "dsiDirectSolve.h"

#include <algorithm>
#include <utility>
#include <vector>

std::vector<double> dsiDirectSolve(const DsiGraph2dIrregularGrid &g)
{
    const int nx = g.nx();
    const int grid = g.gridNodeCount();
    const int w = 2 * nx + 2;
    const size_t stride = size_t(w) + 1;
    std::vector<double> band(size_t(grid) * stride, 0.0); // band[i * stride + k] = A(i, i + k)
    std::vector<double> rhs(size_t(grid), 0.0);
    const auto at = [&](int i, int j) -> double & {
        if (j < i)
            std::swap(i, j);
        return band[size_t(i) * stride + size_t(j - i)];
    };
    std::vector<std::pair<int, double>> row;
    for (int n = 0; n < g.storageSize(); ++n) {
        int cursor = 0;
        int lambda = 0;
        for (int b = g.firstNeighbour(n, &cursor); b >= 0; b = g.nextNeighbour(n, &cursor))
            ++lambda;
        if (lambda == 0)
            continue;
        row.clear();
        double constant = 0.0;
        const auto add = [&](int node, double c) {
            if (g.isKnown(node)) {
                constant += c * g.value(node);
                return;
            }
            for (auto &entry : row) {
                if (entry.first == node) {
                    entry.second += c;
                    return;
                }
            }
            row.emplace_back(node, c);
        };
        for (int b = g.firstNeighbour(n, &cursor); b >= 0; b = g.nextNeighbour(n, &cursor))
            add(b, 1.0 / lambda);
        add(n, -1.0);
        for (const auto &a : row) {
            rhs[size_t(a.first)] -= a.second * constant;
            for (const auto &b : row) {
                if (b.first >= a.first)
                    at(a.first, b.first) += a.second * b.second;
            }
        }
    }
    for (int n = 0; n < grid; ++n) {
        if (g.isKnown(n)) {
            at(n, n) = 1.0;
            rhs[size_t(n)] = g.value(n);
        }
    }
    // The loops walk raw pointers: the tests' build is unoptimised, and the elimination of a
    // 100 x 100 grid does some 10^8 steps.
    double *const a = band.data();
    double *const r = rhs.data();
    for (int i = 0; i < grid; ++i) {
        const double *ri = a + size_t(i) * stride;
        const int end = std::min(grid, i + w + 1);
        for (int j = i + 1; j < end; ++j) {
            const double l = ri[j - i] / ri[0];
            if (l == 0.0)
                continue;
            double *rj = a + size_t(j) * stride;
            const double *from = ri + (j - i);
            const double *const last = ri + (end - i);
            while (from != last)
                *rj++ -= l * *from++;
            r[j] -= l * r[i];
        }
    }
    std::vector<double> x(static_cast<size_t>(grid), 0.0);
    for (int i = grid; i-- > 0;) {
        const double *ri = a + size_t(i) * stride;
        double s = r[i];
        const int end = std::min(grid, i + w + 1);
        for (int k = i + 1; k < end; ++k)
            s -= ri[k - i] * x[size_t(k)];
        x[size_t(i)] = s / ri[0];
    }
    return x;
}
