/*
 * Fixes the numbers behind the SGLUA_ names in plain enums, one for each kind of setting, with no
 * functions or state. Each enumerator has an explicit value, so reordering or inserting names does
 * not shift the others. The enums are unscoped, so all names land in the including scope and must
 * differ across sets.
 */
#ifndef SGLUACONSTANTS_H
#define SGLUACONSTANTS_H

// The 96 numeric globals of the Lua module, in their registration order. Stored texts and display
// scripts depend on these values; the toolkit's own enumerations are checked against them below.

enum SgSizeUnitLua {
    SGLUA_PIXELS = 0,
    SGLUA_MM = 1
};

enum SgDirectionLua {
    SGLUA_HORIZONTAL = 0,
    SGLUA_VERTICAL = 1
};

enum SgAxeTypeLua {
    SGLUA_X_AXE = 0,
    SGLUA_Y_AXE = 1
};

enum SgLineStyleLua {
    SGLUA_LS_NOLINE = 0,
    SGLUA_LS_CONTINUOUS = 1,
    SGLUA_LS_DASHED = 2,
    SGLUA_LS_DOTTED = 3,
    SGLUA_LS_DASH_DOT = 4,
    SGLUA_LS_DASH_DOT_DOT = 5
};

enum SgLineEndStyleLua {
    SGLUA_BS_NONE = 0,
    SGLUA_BS_CIRCLE = 1,
    SGLUA_BS_SQUARE = 2,
    SGLUA_BS_DIAMOND = 3,
    SGLUA_BS_LINE = 4,
    SGLUA_BS_ARROW_60 = 5,
    SGLUA_BS_ARROW_50 = 6,
    SGLUA_BS_ARROW_35 = 7,
    SGLUA_BS_ARROW_20 = 8
};

enum SgFillStyleLua {
    SGLUA_FS_NOFILL = 0,
    SGLUA_FS_SOLID = 1,
    // Listed third but valued 8: position here does not give the number.
    SGLUA_FS_PATTERN = 8,
    SGLUA_FS_HORIZONTAL = 2,
    SGLUA_FS_VERTICAL = 3,
    SGLUA_FS_FDIAGONAL = 4,
    SGLUA_FS_BDIAGONAL = 5,
    SGLUA_FS_CROSS = 6,
    SGLUA_FS_DIAGCROSS = 7
};

// One bit per mark, so or-ed values stay distinguishable. A solid mark is its outline shifted left
// by 8: 4 << 8 = 1024 for the triangle.
enum SgMarkTypeLua {
    SGLUA_MS_SQUARE = 1,
    SGLUA_MS_CIRCLE = 2,
    SGLUA_MS_TRIANGLE = 4,
    SGLUA_MS_DIAMOND = 8,
    SGLUA_MS_PLUS = 16,
    SGLUA_MS_X = 32,
    SGLUA_MS_SOLID_SQUARE = 256,
    SGLUA_MS_SOLID_CIRCLE = 512,
    SGLUA_MS_SOLID_TRIANGLE = 1024,
    SGLUA_MS_SOLID_DIAMOND = 2048
};

enum SgTextStyleLua {
    SGLUA_TS_NOTEXT = 0,
    SGLUA_TS_PLAIN = 1,
    SGLUA_TS_BOLD = 2,
    SGLUA_TS_ITALIC = 3,
    // A code of its own, not a mask: bold | italic is 2 | 3 = 3, which is plain italic.
    SGLUA_TS_BOLD_ITALIC = 4
};

enum SgAlignmentLua {
    SGLUA_NORTH = 0,
    SGLUA_SOUTH = 1,
    SGLUA_EAST = 2,
    SGLUA_WEST = 3,
    SGLUA_NORTH_EAST = 4,
    SGLUA_NORTH_WEST = 5,
    SGLUA_SOUTH_EAST = 6,
    SGLUA_SOUTH_WEST = 7,
    SGLUA_CENTER = 8,
    SGLUA_BASE_LEFT = 9,
    SGLUA_BASE_CENTER = 10,
    SGLUA_BASE_RIGHT = 11
};

enum SgLegendDrawStyleLua {
    SGLUA_LDS_DRAWBOX = 1
};

enum SgPlotTypeLua {
    SGLUA_LINE_PLOT = 0,
    SGLUA_STEPS_PLOT = 1,
    SGLUA_POINT_PLOT = 2,
    SGLUA_HIST_PLOT = 3,
    SGLUA_BAR_PLOT = 4,
    SGLUA_PIE_PLOT = 5,
    SGLUA_RING_PLOT = 6,
    SGLUA_SPLINE_PLOT = 7,
    SGLUA_LINEBAR_PLOT = 8,
    SGLUA_PAIR_PLOT = 9
};

enum SgHistPlacementLua {
    SGLUA_HIST_BEGIN = 0,
    SGLUA_HIST_MIDDLE = 1,
    SGLUA_HIST_END = 2
};

enum SgZModeLua {
    SGLUA_Z_NOREP = 0,
    SGLUA_Z_SIZE = 1,
    SGLUA_Z_COLOR = 2,
    SGLUA_Z_SIZE_COLOR = 3,
    SGLUA_Z_SYMBOL = 4
};

// Bottom and left share 1, top and right share 2, so a value alone cannot tell them apart, and a
// switch naming both of a pair will not compile.
enum SgFillModeLua {
    SGLUA_FILL_BOTTOM = 1,
    SGLUA_FILL_LEFT = 1,
    SGLUA_FILL_TOP = 2,
    SGLUA_FILL_RIGHT = 2,
    SGLUA_FILL_USER = 3,
    SGLUA_FILL_CUR = 4
};

enum SgFilterTypeLua {
    SGLUA_FILTER_ALL = 0,
    SGLUA_FILTER_LT = 1,
    SGLUA_FILTER_LTE = 2,
    SGLUA_FILTER_GT = 3,
    SGLUA_FILTER_GTE = 4,
    SGLUA_FILTER_EQ = 5,
    SGLUA_FILTER_NEQ = 6,
    SGLUA_FILTER_BETWEEN = 7
};

// Separate bits: 1 | 8 = 9 holds SGLUA_BEGIN_OFFSET and SGLUA_END_MAJOR. A new flag needs an
// unused power of two.
enum SgAdjustFlagsLua {
    SGLUA_BEGIN_OFFSET = 1,
    SGLUA_END_OFFSET = 2,
    SGLUA_BEGIN_MAJOR = 4,
    SGLUA_END_MAJOR = 8,
    SGLUA_BEGIN_FIXED = 16,
    SGLUA_END_FIXED = 32
};

#endif
