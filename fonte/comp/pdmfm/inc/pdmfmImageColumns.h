/*
 * Gives each stored image column a zero-based index, from 0 to 26, so inserting or moving an
 * enumerator shifts the index of every one after it.
 */
#ifndef PDMFMIMAGECOLUMNS_H
#define PDMFMIMAGECOLUMNS_H

// Positions of the stored image columns, in PdmfmImageManager::storedColumns' order.
enum PdmfmImageColumn {
    ImageNameColumn,
    ImageIdColumn,
    FileTagColumn,
    UpperLimitColumn,
    LowerLimitColumn,
    VerticalUnitColumn,
    LeftLimitColumn,
    RightLimitColumn,
    HorizontalUnitColumn,
    WellIdColumn,
    DatumVerticalColumn,
    UserDatumOffsetColumn,
    UserDatumOffsetUnitColumn,
    UpperToLimitColumn,
    LowerToLimitColumn,
    // Right comes before left here (15, 16), the reverse of LeftLimitColumn and RightLimitColumn
    // (6, 7).
    RightToLimitColumn,
    LeftToLimitColumn,
    X1Column,
    X2Column,
    Y1Column,
    Y2Column,
    TopCutColumn,
    BaseCutColumn,
    LeftCutColumn,
    RightCutColumn,
    VerticalLogColumn,
    HorizontalLogColumn
};

#endif
