#ifndef DSIDIRECTSOLVE_H
#define DSIDIRECTSOLVE_H

#include "dsi.h"

#include <vector>

// The exact minimiser of the roughness of attribute 0 on a graph, as the fully converged map:
// the normal equations over the grid nodes (known ones fixed), banded (every residual couples
// nodes at most 2 nx + 1 apart) and solved by LDL^T. The values of the grid nodes, node order.
// Compiled optimised in CI too (tests/mapgen/CMakeLists.txt): the elimination of a 100 x 100
// grid does some 10^8 steps, most of the tests that compare with it when unoptimised.
std::vector<double> dsiDirectSolve(const DsiGraph2dIrregularGrid &g);

#endif
