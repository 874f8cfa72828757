-- Typical well attributes: header values of imported files (LAS mnemonics, LIS constants,
-- DLIS parameters) that the imports copy into the well's global attribute group. Names are
-- case-sensitive and match the attribute semantics of pdmSemantics.lua.
typicalWellAttr = {
    -- identification
    'UWI', 'API', 'WELL', 'COMP', 'FLD', 'LOC', 'PROV', 'STAT', 'CTRY', 'SRVC', 'DATE',
    -- position and coordinate reference system
    'GDAT', 'GEOD', 'DATUM', 'LATI', 'LONG', 'LATITUDE', 'LONGITUDE', 'X', 'Y', 'HZCS', 'UTM', 'MC',
    -- elevations, log reference and vertical depth
    'EKB', 'KB', 'EDF', 'EGL', 'GL', 'WD', 'CB', 'BAP', 'APD', 'EPD', 'LMF', 'DMF', 'PDAT', 'TVD',
}
