#ifndef DSIDIRECTSOLVE_H
#define DSIDIRECTSOLVE_H

#include "dsi.h"

#include <algorithm>
#include <utility>
#include <vector>

// The exact minimiser of the roughness of attribute 0 on a graph, as the fully converged map:
// the normal equations over the grid nodes (known ones fixed), banded (every residual couples
// nodes at most 2 nx + 1 apart) and solved by LDL^T. The values of the grid nodes, node order.
inline std::vector<double> dsiDirectSolve(const DsiGraph2dIrregularGrid &g)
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
    for (int i = 0; i < grid; ++i) {
        const double *ri = &band[size_t(i) * stride];
        const int end = std::min(grid, i + w + 1);
        for (int j = i + 1; j < end; ++j) {
            const double l = ri[j - i] / ri[0];
            if (l == 0.0)
                continue;
            double *rj = &band[size_t(j) * stride];
            for (int k = j; k < end; ++k)
                rj[k - j] -= l * ri[k - i];
            rhs[size_t(j)] -= l * rhs[size_t(i)];
        }
    }
    std::vector<double> x(static_cast<size_t>(grid), 0.0);
    for (int i = grid; i-- > 0;) {
        double s = rhs[size_t(i)];
        const int end = std::min(grid, i + w + 1);
        for (int k = i + 1; k < end; ++k)
            s -= at(i, k) * x[size_t(k)];
        x[size_t(i)] = s / at(i, i);
    }
    return x;
}

#endif
