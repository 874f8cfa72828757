-- Tolerant comparison and interpolation.
bmtTable({
    {"abs tolerance", equal(1e-13, 0), true},
    {"rel tolerance", equal(1000, 1000.000001), true},
    {"rel too far", equal(1000, 1000.0001), false},
    {"nequal", nequal(1, 2), true},
    {"lte near", lte(1 + 1e-10, 1), true},
    {"gte near", gte(1, 1 + 1e-10), true},
    {"lt near", lt(1, 1 + 1e-10), false},
    {"gt", gt(2, 1), true},
}, function(r) bmtEqual(r[1], r[2], r[3]) end)

bmtTable({
    {"clamped beyond", clampedLinearInterp({0, 10}, {5, 15}, 20), 15},
    {"linear beyond", linearInterp({0, 10}, {5, 15}, 20), 25},
    {"linear before", linearInterp({0, 10}, {5, 15}, -10), -5},
    {"clamped before", clampedLinearInterp({0, 10}, {5, 15}, -10), 5},
    {"single point", clampedLinearInterp({3}, {7}, 100), 7},
    {"lerp reversed", lerp(10, 0, 15, 5, 5), 10},
    {"clampedLerp reversed", clampedLerp(10, 0, 15, 5, 20), 15},
    {"clampedLerp equal ends", clampedLerp(1, 1, 4, 8, 3), 4},
    {"pwd 25 Myr", clampedLinearInterp({0, 50}, {200, 1000}, 25), 600},
    {"pwd 80 Myr", clampedLinearInterp({0, 50}, {200, 1000}, 80), 1000},
}, function(r) bmtNear(r[1], r[2], r[3]) end)
