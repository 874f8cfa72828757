#ifndef SGDEFS_H
#define SGDEFS_H

// Enumerations shared by the toolkit's style values and painter. Plain enums: the Lua bindings
// expose them as module constants with these names and values.

// Unit of a length.
enum SgUnit { PIXELS = 0, MM = 1 };

// Line styles of a pen.
enum SgLineStyle {
    LS_NOLINE = 0,
    LS_CONTINUOUS = 1,
    LS_DASHED = 2,
    LS_DOTTED = 3,
    LS_DASH_DOT = 4,
    LS_DASH_DOT_DOT = 5
};

// Line-end symbols; the arrow number is its opening angle in degrees.
enum SgLineEndStyle {
    BS_NONE = 0,
    BS_CIRCLE = 1,
    BS_SQUARE = 2,
    BS_DIAMOND = 3,
    BS_LINE = 4,
    BS_ARROW_60 = 5,
    BS_ARROW_50 = 6,
    BS_ARROW_35 = 7,
    BS_ARROW_20 = 8
};

// Fill styles of a brush.
enum SgFillStyle {
    FS_NOFILL = 0,
    FS_SOLID = 1,
    FS_HORIZONTAL = 2,
    FS_VERTICAL = 3,
    FS_FDIAGONAL = 4,
    FS_BDIAGONAL = 5,
    FS_CROSS = 6,
    FS_DIAGCROSS = 7,
    FS_PATTERN = 8
};

// Text styles of a font; TS_NOTEXT hides the text.
enum SgTextStyle { TS_NOTEXT = 0, TS_PLAIN = 1, TS_BOLD = 2, TS_ITALIC = 3, TS_BOLD_ITALIC = 4 };

// Where the anchor point lies on the text box; the BASE_ values put it on the baseline.
enum SgAlignment {
    NORTH = 0,
    SOUTH = 1,
    EAST = 2,
    WEST = 3,
    NORTH_EAST = 4,
    NORTH_WEST = 5,
    SOUTH_EAST = 6,
    SOUTH_WEST = 7,
    CENTER = 8,
    BASE_LEFT = 9,
    BASE_CENTER = 10,
    BASE_RIGHT = 11
};

// Mark bits: outlines combine; of the filled shapes only the first present is drawn.
enum SgMarkType {
    MS_SQUARE = 1,
    MS_CIRCLE = 2,
    MS_TRIANGLE = 4,
    MS_DIAMOND = 8,
    MS_PLUS = 16,
    MS_X = 32,
    MS_SOLID_SQUARE = 256,
    MS_SOLID_CIRCLE = 512,
    MS_SOLID_TRIANGLE = 1024,
    MS_SOLID_DIAMOND = 2048
};

#endif
