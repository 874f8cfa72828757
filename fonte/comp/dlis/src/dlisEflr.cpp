/*
 * Turns raw EFLR objects of a DLIS file into typed records and prints them to the log. Static
 * tables, one per set type, describe the attributes an object may carry, and the position of a row
 * in its table is also the position of its value in the record. dlisDecodeObject matches each raw
 * attribute to a row by label, tests its count and code, converts it, then checks for required
 * values and fills in defaults. Numeric times are resolved against an origin in the current
 * handle's store, so that origin has to be stored before the objects that refer to it.
 */
#include "dlisInternal.h"

#include <cmath>
#include <cstring>

// Selects both the conversion in storeValue and the DlisField member that receives the result.
// fieldText and dlisDumpRecord read back the same member, so a new format needs a case in
// storeValue and in one of those two.
enum DataFormat {
    ATTR_DOUBLE = 0, ATTR_CHAR, ATTR_SHORT, ATTR_LONG, ATTR_TEXT, ATTR_DTIME, ATTR_OBNAME_REF, ATTR_OBJREF,
    ATTR_LNAME, ATTR_RAW, ATTR_DOUBLE_VEC, ATTR_TEXT_VEC, ATTR_LONG_VEC, ATTR_OBNAME_REF_VEC, ATTR_OBJREF_VEC,
    ATTR_NUM, ATTR_DOUBLE_VEC2, ATTR_STR, ATTR_STR_VEC, ATTR_CONV, ATTR_FIXSTR, ATTR_TIME, ATTR_NUM_OR_CHANNEL,
    ATTR_TIME_OR_CHANNEL
};

// Maps a text value to an integer code. storeValue treats a negative result as a value that was
// not recognised.
typedef int (*ConvFunc)(const std::string &);

// How much an object needs an attribute: NEED_VALUE where the standard asks for a value (the
// object is kept without it and one error is counted), NEED_SAMPLES where no sample can be
// placed without it (the object is refused).
enum { NEED_NONE = 0, NEED_VALUE = 1, NEED_SAMPLES = 2 };

// One row of a set-type table: how to recognise an attribute, what to accept and where to put it.
// Rows are positional, because the row index is used for DlisRecord::Fields, for the Presence bit
// and for constants such as CH_DIMENSION. Reordering rows or inserting one therefore means
// changing those constants too.
struct DlisAttrDesc {
    // Compared exactly with the label read from the file.
    const char *Label;
    // Name shown in the dump; decoding does not use it.
    const char *Field;
    // One of the NEED_ values. Rows written with false get 0, which equals NEED_NONE.
    int Mandatory;
    // Small pattern read by checkRestriction, one test per letter; an empty string accepts any
    // count and code.
    const char *Restriction;
    // Operands for Restriction, used up from left to right. There is room for five, and unused
    // places are zero.
    int R[5];
    int DataFormat;
    // Meaning depends on DataFormat: the target set type for OBNAME references, the longest
    // accepted text for ATTR_FIXSTR, and the accepted group of codes (1 or 2) for ATTR_STR and
    // ATTR_STR_VEC.
    int DataPar;
    // Copies the attribute's units into the field once the value has been stored.
    bool Units;
    // Also records the type of the original values, which would otherwise be lost when they are
    // turned into text.
    bool ValueType;
    // Must be set for ATTR_CONV rows, since storeValue calls it without testing for null.
    ConvFunc Conv;
};

// Reads digits from the start of the text and stops at the first other character, so "12AB" gives
// 12 and a text that does not start with a digit gives 0.
static int convDecimal(const std::string &s)
{
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            break;
        v = v * 10 + (c - '0');
        if (v > 0x7FFFFFFF)
            return -1;
    }
    return int(v);
}
static int convIndexType(const std::string &s) { return dlisTableIndex(FrameIndexTypes, 6, s); }
// The match is exact and case-sensitive; other text gives -1, which storeValue keeps with a
// warning instead of refusing the frame.
static int convDirection(const std::string &s)
{
    return s == "INCREASING" ? 0 : s == "DECREASING" ? 1 : -1;
}
static int convZone(const std::string &s) { return dlisTableIndex(ZoneDomainTypes, 3, s); }

// Row for plain text with two operands. With "CR", 1, 20 the attribute must hold exactly one
// value, and its code must be 20.
#define T1(L, F, M, RS, A, B) {L, F, M, RS, {A, B, 0, 0, 0}, ATTR_TEXT, 0, false, false, nullptr}
// General row, with the restriction operands last. It cannot set ValueType or Conv, so rows that
// need either are written out as full initialisers.
#define ROW(L, F, M, RS, FORM, PAR, U, ...) {L, F, M, RS, {__VA_ARGS__}, FORM, PAR, U, false, nullptr}

// Both values are only reported when missing, but dlisDecodeObject refuses a file header that does
// not carry exactly two attributes.
static const DlisAttrDesc FileHeaderRows[] = {
    {"SEQUENCE-NUMBER", "SequenceNumber", NEED_VALUE, "CR", {1, 20}, ATTR_CONV, 0, false, false, convDecimal},
    {"ID", "Id", NEED_VALUE, "CR", {1, 20}, ATTR_FIXSTR, 65, false, false, nullptr},
};

// FILE-ID and WELL-NAME are given empty text when absent, and CREATION-TIME is the base for
// numeric times elsewhere. DESCENT-NUMBER and RUN-NUMBER have no restriction, so numbers and texts
// are both accepted and kept as a list of texts.
static const DlisAttrDesc OriginRows[] = {
    T1("FILE-ID", "FileId", NEED_VALUE, "CR", 1, 20),
    T1("FILE-SET-NAME", "FileSetName", false, "CR", 1, 19),
    ROW("FILE-SET-NUMBER", "FileSetNumber", NEED_VALUE, "CR", ATTR_LONG, 0, false, 1, 18),
    ROW("FILE-NUMBER", "FileNumber", false, "CR", ATTR_LONG, 0, false, 1, 18),
    T1("FILE-TYPE", "FileType", false, "CR", 1, 19),
    T1("PRODUCT", "Product", false, "CR", 1, 20),
    T1("VERSION", "Version", false, "CR", 1, 20),
    ROW("PROGRAMS", "Programs", false, "R", ATTR_TEXT_VEC, 0, false, 20),
    ROW("CREATION-TIME", "CreationTime", false, "CR", ATTR_DTIME, 0, false, 1, 21),
    T1("ORDER-NUMBER", "OrderNumber", false, "CR", 1, 20),
    ROW("DESCENT-NUMBER", "DescentNumber", false, "", ATTR_STR_VEC, 1, false),
    ROW("RUN-NUMBER", "RunNumber", false, "", ATTR_STR_VEC, 1, false),
    ROW("WELL-ID", "WellId", false, "C", ATTR_STR, 1, false, 1),
    T1("WELL-NAME", "WellName", false, "CR", 1, 20),
    T1("FIELD-NAME", "FieldName", false, "CR", 1, 20),
    ROW("PRODUCER-CODE", "PoducerCode", false, "CR", ATTR_SHORT, 0, false, 1, 16),
    T1("PRODUCER-NAME", "ProducerName", false, "CR", 1, 20),
    T1("COMPANY", "Company", false, "CR", 1, 20),
    T1("NAME-SPACE-NAME", "NameSpaceName", false, "CR", 1, 19),
    ROW("NAME-SPACE-VERSION", "NameSpaceVersion", false, "CR", ATTR_LONG, 0, false, 1, 18),
};

// Exactly one number with units, in whatever numeric code the producer chose.
#define NUMU(L, F) ROW(L, F, false, "C", ATTR_NUM, 0, true, 1)
// Same as NUMU without the count test. ATTR_NUM stores the first value, so further values are
// ignored rather than causing a refusal.
#define NUMANY(L, F) ROW(L, F, false, "", ATTR_NUM, 0, true)
// List of object names that are all taken to belong to set type T, since an OBNAME does not carry
// a type itself.
#define REFV(L, F, T) ROW(L, F, false, "R", ATTR_OBNAME_REF_VEC, T, false, 23)
#define TEXTV(L, F, C) ROW(L, F, false, "R", ATTR_TEXT_VEC, 0, false, C)
#define DVEC(L, F) ROW(L, F, false, "", ATTR_DOUBLE_VEC, 0, true)

static const DlisAttrDesc WellRefRows[] = {
    T1("PERMANENT-DATUM", "PermanentDatum", false, "CR", 1, 20),
    T1("VERTICAL-ZERO", "VerticalZero", false, "CR", 1, 20),
    NUMU("PERMANENT-DATUM-ELEVATION", "PermanentDatumElevation"),
    NUMU("ABOVE-PERMANENT-DATUM", "AbovePermanentDatum"),
    NUMU("MAGNETIC-DECLINATION", "MagneticDeclination"),
    T1("COORDINATE-1-NAME", "Coordinate1Name", false, "CR", 1, 20),
    NUMU("COORDINATE-1-VALUE", "Coordinate1Value"),
    T1("COORDINATE-2-NAME", "Coordinate2Name", false, "CR", 1, 20),
    NUMU("COORDINATE-2-VALUE", "Coordinate2Value"),
    T1("COORDINATE-3-NAME", "Coordinate3Name", false, "CR", 1, 20),
    NUMU("COORDINATE-3-VALUE", "Coordinate3Value"),
};

// COORDINATES may be numbers or texts, so they are kept as text together with their units and
// original type.
static const DlisAttrDesc AxisRows[] = {
    T1("AXIS-ID", "AxisId", false, "CR", 1, 19),
    {"COORDINATES", "Coordinates", false, "", {}, ATTR_STR_VEC, 1, true, true, nullptr},
    NUMU("SPACING", "Spacing"),
};

// Without REPRESENTATION-CODE the channel is refused. ELEMENT-LIMIT and UNITS are filled in by
// dlisDecodeObject when absent, so later code finds both marked present.
static const DlisAttrDesc ChannelRows[] = {
    ROW("LONG-NAME", "LongName", false, "C2R", ATTR_LNAME, 0, false, 1, 23, 20),
    TEXTV("PROPERTIES", "Properties", 19),
    ROW("REPRESENTATION-CODE", "RepCode", NEED_SAMPLES, "CR", ATTR_CHAR, 0, false, 1, 15),
    T1("UNITS", "Unit", false, "CR", 1, 27),
    ROW("DIMENSION", "Dimension", false, "R", ATTR_LONG_VEC, 0, false, 18),
    REFV("AXIS", "Axis", DLIS_AXIS),
    // Absent, it is DIMENSION (or [1]), as the standard says.
    ROW("ELEMENT-LIMIT", "ElemLimit", false, ">R", ATTR_LONG_VEC, 0, false, 0, 18),
    ROW("SOURCE", "Source", false, "CR", ATTR_OBJREF, 0, false, 1, 24),
};

// CHANNELS has no count test, yet an empty list still refuses the frame: an attribute without
// values is never marked present, and the NEED_SAMPLES check then fails.
static const DlisAttrDesc FrameRows[] = {
    T1("DESCRIPTION", "Description", false, "CR", 1, 20),
    {"CHANNELS", "Channels", NEED_SAMPLES, "R", {23}, ATTR_OBNAME_REF_VEC, DLIS_CHANNEL, false, false, nullptr},
    {"INDEX-TYPE", "IndexType", false, "CR", {1, 19}, ATTR_CONV, 0, false, false, convIndexType},
    {"DIRECTION", "Direction", false, "CR", {1, 19}, ATTR_CONV, 0, false, false, convDirection},
    NUMU("SPACING", "Spacing"),
    ROW("ENCRYPTED", "Encrypted", false, "CR", ATTR_CHAR, 0, false, 1, 15),
    NUMU("INDEX-MIN", "IndexMin"),
    NUMU("INDEX-MAX", "IndexMax"),
};

// The depth, drift and time rows hold either a constant or the name of a channel that supplies it.
// HasRef in the stored field tells the two apart.
static const DlisAttrDesc PathRows[] = {
    ROW("FRAME-TYPE", "FrameType", false, "CR", ATTR_OBNAME_REF, DLIS_FRAME, false, 1, 23),
    ROW("WELL-REFERENCE-POINT", "WellReferencePoint", false, "CR", ATTR_OBNAME_REF,
        DLIS_WELL_REFERENCE_POINT, false, 1, 23),
    REFV("VALUE", "Value", DLIS_CHANNEL),
    ROW("BOREHOLE-DEPTH", "BoreholeDepth", false, "C", ATTR_NUM_OR_CHANNEL, 0, false, 1),
    ROW("VERTICAL-DEPTH", "VerticalDepth", false, "C", ATTR_NUM_OR_CHANNEL, 0, false, 1),
    ROW("RADIAL-DRIFT", "RadialDrift", false, "C", ATTR_NUM_OR_CHANNEL, 0, false, 1),
    ROW("ANGULAR-DRIFT", "AngularDrift", false, "C", ATTR_NUM_OR_CHANNEL, 0, false, 1),
    ROW("TIME", "Time", false, "C", ATTR_TIME_OR_CHANNEL, 0, false, 1),
    NUMU("DEPTH-OFFSET", "DepthOffset"),
    NUMU("MEASURE-POINT-OFFSET", "MeasurePointOffset"),
    NUMU("TOOL-ZERO-OFFSET", "ToolZeroOffset"),
};

// These rows are mostly links. The last macro argument decides in which set type each name will be
// looked up.
static const DlisAttrDesc CalibrationRows[] = {
    REFV("CALIBRATED-CHANNELS", "CalibratedChannels", DLIS_CHANNEL),
    REFV("UNCALIBRATED-CHANNELS", "UncalibratedChannels", DLIS_CHANNEL),
    REFV("COEFFICIENTS", "Coefficients", DLIS_CALIBRATION_COEFFICIENT),
    REFV("MEASUREMENTS", "Measurements", DLIS_CALIBRATION_MEASUREMENT),
    REFV("PARAMETERS", "Parameters", DLIS_PARAMETER),
    T1("METHOD", "Method", false, "CR", 1, 19),
};

static const DlisAttrDesc CalCoefRows[] = {
    T1("LABEL", "Label", false, "CR", 1, 19),
    DVEC("COEFFICIENTS", "Coefficients"),
    DVEC("REFERENCES", "References"),
    DVEC("PLUS-TOLERANCES", "PlusTolerances"),
    DVEC("MINUS-TOLERANCES", "MinusTolerances"),
};

// SAMPLE-COUNT is addressed by the literal index 6 in dlisDecodeObject, so it has to stay the
// seventh row.
static const DlisAttrDesc CalMeasRows[] = {
    T1("PHASE", "Phase", false, "CR", 1, 19),
    ROW("MEASUREMENT-SOURCE", "MeasurementSource", false, "CR", ATTR_OBJREF, 0, false, 1, 24),
    T1("TYPE", "Type", false, "CR", 1, 19),
    ROW("DIMENSION", "Dimension", false, "R", ATTR_LONG_VEC, 0, false, 18),
    REFV("AXIS", "Axis", DLIS_AXIS),
    DVEC("MEASUREMENT", "Measurement"),
    ROW("SAMPLE-COUNT", "SampleCount", false, "C", ATTR_NUM, 0, false, 1),
    NUMU("MAXIMUM-DEVIATION", "MaximumDeviation"),
    NUMU("STANDARD-DEVIATION", "StandardDeviation"),
    ROW("BEGIN-TIME", "BeginTime", false, "C", ATTR_TIME, 0, false, 1),
    NUMU("DURATION", "Duration"),
    DVEC("REFERENCE", "Reference"),
    DVEC("STANDARD", "Standard"),
    DVEC("PLUS-TOLERANCE", "PlusTolerance"),
    DVEC("MINUS-TOLERANCE", "MinusTolerance"),
};

// VALUES uses DataPar 2, which lets complex, date-time and status values through as text besides
// numbers and texts.
static const DlisAttrDesc ComputationRows[] = {
    ROW("LONG-NAME", "LongName", false, "C2R", ATTR_LNAME, 0, false, 1, 23, 20),
    TEXTV("PROPERTIES", "Properties", 19),
    ROW("DIMENSION", "Dimension", false, "R", ATTR_LONG_VEC, 0, false, 18),
    REFV("AXIS", "Axis", DLIS_AXIS),
    REFV("ZONES", "Zones", DLIS_ZONE),
    {"VALUES", "Values", false, "", {}, ATTR_STR_VEC, 2, true, true, nullptr},
    ROW("SOURCE", "Source", false, "R", ATTR_OBJREF_VEC, 0, false, 24),
};

// The measurements use NUMANY and so tolerate several values, while the descriptive rows insist on
// exactly one.
static const DlisAttrDesc EquipmentRows[] = {
    T1("TRADEMARK-NAME", "TrademarkName", false, "CR", 1, 20),
    ROW("STATUS", "Status", false, "CR", ATTR_RAW, 0, false, 1, 26),
    T1("TYPE", "Type", false, "CR", 1, 19),
    T1("SERIAL-NUMBER", "SerialNumber", false, "CR", 1, 19),
    T1("LOCATION", "Location", false, "CR", 1, 19),
    NUMANY("HEIGHT", "Height"),
    NUMANY("LENGTH", "Length"),
    NUMANY("MINIMUM-DIAMETER", "MinimumDiameter"),
    NUMANY("MAXIMUM-DIAMETER", "MaximumDiameter"),
    NUMANY("VOLUME", "Volume"),
    NUMANY("WEIGHT", "Weight"),
    NUMANY("HOLE-SIZE", "HoleSize"),
    NUMANY("PRESSURE", "Pressure"),
    NUMANY("TEMPERATURE", "Temperature"),
    NUMANY("VERTICAL-DEPTH", "VerticalDepth"),
    NUMANY("RADIAL-DRIFT", "RadialDrift"),
    NUMANY("ANGULAR-DRIFT", "AngularDrift"),
};

static const DlisAttrDesc ParameterRows[] = {
    ROW("LONG-NAME", "LongName", false, "C2R", ATTR_LNAME, 0, false, 1, 23, 20),
    ROW("DIMENSION", "Dimension", false, "R", ATTR_LONG_VEC, 0, false, 18),
    REFV("AXIS", "Axis", DLIS_AXIS),
    REFV("ZONES", "Zones", DLIS_ZONE),
    {"VALUES", "Values", false, "", {}, ATTR_STR_VEC, 2, true, true, nullptr},
};

static const DlisAttrDesc ProcessRows[] = {
    T1("DESCRIPTION", "Description", false, "CR", 1, 20),
    T1("TRADEMARK-NAME", "TrademarkName", false, "CR", 1, 20),
    T1("VERSION", "Version", false, "CR", 1, 20),
    TEXTV("PROPERTIES", "Properties", 19),
    T1("STATUS", "Status", false, "CR", 1, 19),
    REFV("INPUT-CHANNELS", "InputChannels", DLIS_CHANNEL),
    REFV("OUTPUT-CHANNELS", "OutputChannels", DLIS_CHANNEL),
    REFV("INPUT-COMPUTATIONS", "InputComputations", DLIS_COMPUTATION),
    REFV("OUTPUT-COMPUTATIONS", "OutputComputations", DLIS_COMPUTATION),
    REFV("PARAMETERS", "Parameters", DLIS_PARAMETER),
    TEXTV("COMMENTS", "Comments", 20),
};

static const DlisAttrDesc ToolRows[] = {
    T1("DESCRIPTION", "Description", false, "CR", 1, 20),
    T1("TRADEMARK-NAME", "TrademarkName", false, "CR", 1, 20),
    T1("GENERIC-NAME", "GenericName", false, "CR", 1, 20),
    REFV("PARTS", "Parts", DLIS_EQUIPMENT),
    ROW("STATUS", "Status", false, "CR", ATTR_RAW, 0, false, 1, 26),
    REFV("CHANNELS", "Channels", DLIS_CHANNEL),
    REFV("PARAMETERS", "Parameters", DLIS_PARAMETER),
};

// DOMAIN is handled in two ways: a missing one is reported and the zone is kept, but a text that
// convZone does not know refuses the zone.
static const DlisAttrDesc ZoneRows[] = {
    T1("DESCRIPTION", "Description", false, "CR", 1, 20),
    {"DOMAIN", "Zone", NEED_VALUE, "CR", {1, 19}, ATTR_CONV, 0, false, false, convZone},
    NUMU("MAXIMUM", "Maximum"),
    NUMU("MINIMUM", "Minimum"),
};

static const DlisAttrDesc CommentRows[] = {
    T1("TEXT", "Text", NEED_VALUE, "CR", 1, 20),
};

static const DlisAttrDesc MessageRows[] = {
    T1("MESSAGE-TYPE", "Type", false, "CR", 1, 19),
    ROW("MESSAGE-TIME", "Time", false, "C", ATTR_TIME, 0, false, 1),
    NUMU("MESSAGE-BOREHOLE-DEPTH", "BoreholeDepth"),
    NUMU("MESSAGE-VERTICAL-DEPTH", "VerticalDepth"),
    NUMU("MESSAGE-RADIAL-DRIFT", "RadialDrift"),
    NUMU("MESSAGE-ANGULAR-DRIFT", "AngularDrift"),
    {"MESSAGE-TEXT", "Text", NEED_VALUE, "R", {20}, ATTR_TEXT_VEC, 0, false, false, nullptr},
};

// These records are decoded like the others, but dlisDumpRecord prints only their heading.
static const DlisAttrDesc LongNameRows[] = {
    TEXTV("GENERAL-MODIFIER", "GeneralModifier", 20),
    T1("QUANTITY", "Quantity", false, "CR", 1, 20),
    TEXTV("QUANTITY-MODIFIER", "QuantityModifier", 20),
    T1("ALTERED-FORM", "AlteredForm", false, "CR", 1, 20),
    T1("ENTITY", "Entity", false, "CR", 1, 20),
    TEXTV("ENTITY-MODIFIER", "EntityModifier", 20),
    T1("ENTITY-NUMBER", "EntityNumber", false, "CR", 1, 20),
    T1("ENTITY-PART", "EntityPart", false, "CR", 1, 20),
    T1("ENTITY-PART-NUMBER", "EntityPartNumber", false, "CR", 1, 20),
    T1("GENERIC-PART", "GenericPart", false, "CR", 1, 20),
    TEXTV("SOURCE-PART", "SourcePart", 20),
    TEXTV("SOURCE-PART-NUMBER", "SourcePartNumber", 20),
    TEXTV("CONDITIONS", "Conditions", 20),
    T1("STANDARD-SYMBOL", "StandardSymbol", false, "CR", 1, 20),
    T1("PRIVATE-SYMBOL", "PrivateSymbol", false, "CR", 1, 20),
};

#undef T1
#undef ROW
#undef NUMU
#undef NUMANY
#undef REFV
#undef TEXTV
#undef DVEC

// Pairs a row table with its length. Null Rows marks a set type that has no decoder here.
struct SetTable {
    const DlisAttrDesc *Rows;
    int Count;
};

#define TBL(x) {x, int(sizeof(x) / sizeof(x[0]))}
// Indexed by set type, so the order must follow the DLIS_ set-type constants. The {nullptr, 0}
// entries hold the places of types without a layout; removing one would shift every later type
// onto the wrong table.
static const SetTable Tables[DLIS_NUM_SET_TYPES] = {
    TBL(FileHeaderRows), TBL(OriginRows), TBL(WellRefRows), TBL(AxisRows), TBL(ChannelRows), TBL(FrameRows),
    TBL(PathRows), TBL(CalibrationRows), TBL(CalCoefRows), TBL(CalMeasRows), TBL(ComputationRows),
    TBL(EquipmentRows), {nullptr, 0}, TBL(ParameterRows), TBL(ProcessRows), {nullptr, 0}, TBL(ToolRows),
    TBL(ZoneRows), TBL(CommentRows), TBL(MessageRows), {nullptr, 0}, {nullptr, 0}, TBL(LongNameRows),
};
#undef TBL

// Gives 0 for an unknown type and also for a known type without a layout, so callers can loop over
// the result without a separate test.
int DlisRecordFieldCount(int t)
{
    return t >= 0 && t < DLIS_NUM_SET_TYPES ? Tables[t].Count : 0;
}

const char *DlisRecordFieldLabel(int t, int f)
{
    // The count is 0 when Rows is null, so this test also keeps the line below from indexing a
    // null table.
    if (f < 0 || f >= DlisRecordFieldCount(t))
        return "";
    return Tables[t].Rows[f].Label;
}

// Walks the pattern and takes one operand per test, or n operands after a digit n. For "C2R" with
// {1, 23, 20}, the count must be 1 and the code either 23 or 20. For ">R" with {0, 18}, there must
// be at least one value, with code 18. The first failed test ends the walk.
static bool checkRestriction(const DlisAttrDesc &d, const DlisAttribute &a)
{
    const char *r = d.Restriction;
    int k = 0;
    for (; *r; ++r) {
        char c = *r;
        if (c == 'C') {
            if (a.Count != uint32_t(d.R[k++]))
                return false;
        } else if (c == '>') {
            if (!(a.Count > uint32_t(d.R[k++])))
                return false;
        } else if (c == '<') {
            if (!(a.Count < uint32_t(d.R[k++])))
                return false;
        } else if (c == 'R') {
            if (a.Code != d.R[k++])
                return false;
        } else if (c >= '1' && c <= '9') {
            int n = c - '0';
            bool any = false;
            // All n operands are passed over even after a match, so that k points at the operand
            // of the next test.
            for (int i = 0; i < n && k < 5; ++i, ++k)
                any = any || a.Code == d.R[k];
            ++r; // the 'R' after the digit
            if (!any)
                return false;
            // Stops here if the pattern ended with the digit, because the loop's own ++r would
            // step past the terminator.
            if (!*r)
                break;
        }
    }
    return true;
}

// Sets tv.Base to the creation time of the given origin in the same logical file. If the handle,
// the origin or its creation time is missing, it only warns and leaves tv.Base as it was, so the
// object is still decoded.
static void baseTimeOf(uint32_t origin, int logicalFile, DlisTimeValue &tv)
{
    DlisHandle *h = dlisCurrent();
    DlisRecord *o = h && h->Store ? dlisFindOrigin(h->Store, logicalFile, origin) : nullptr;
    if (!o) {
        dlisMsg(DLIS_LOG_WARNING, "-- Objeto origem (%ld) nao encontrado\n", (long)origin);
        return;
    }
    if (!o->Fields[OR_CREATION_TIME].Present) {
        dlisMsg(DLIS_LOG_WARNING, "-- Objeto origem (%ld) nao possui o campo CreationTime\n", (long)origin);
        return;
    }
    tv.Base = o->Fields[OR_CREATION_TIME].Time;
}

// Accepts an absolute date-time or a number. A number becomes an offset, in the attribute's units,
// from the creation time of the object's origin; HasUnits marks that form. Any other code returns
// false, which makes storeValue refuse the value.
static bool timeValue(const DlisValue &v, const DlisAttribute &a, uint32_t origin, int lf, DlisTimeValue &tv)
{
    tv = DlisTimeValue();
    if (v.Code == RC_DTIME) {
        tv.Base = v.Time;
        return true;
    }
    if (DlisIsNumericCode(v.Code)) {
        baseTimeOf(origin, lf, tv);
        tv.Offset = v.Num;
        tv.HasUnits = true;
        tv.Units = a.Units;
        return true;
    }
    dlisAssert("Valor com codigo de representacao invalido", __FILE__, __LINE__);
    return false;
}

// par 1 admits numbers and texts; par 2 adds complex, date-time and status values.
static bool strAccepted(int code, int par)
{
    if (DlisIsNumericCode(code) || dlisIsTextCode(code))
        return true;
    return par == 2 && (dlisIsComplexCode(code) || code == RC_DTIME || code == RC_STATUS);
}

// Stores one attribute into its field; returns the object detail code or 0.
static int storeValue(const DlisAttrDesc &d, const DlisAttribute &a, const DlisObName &objName, int lf,
                      DlisField &f)
{
    // Needs at least one value; dlisDecodeObject skips empty attributes before calling. On failure
    // the field may be partly filled, which does no harm because the whole record is then deleted.
    const DlisValue &v = a.Values[0];
    switch (d.DataFormat) {
    case ATTR_DOUBLE:
    case ATTR_NUM:
        if (!dlisValueToDouble(v, &f.Num))
            return DLIS_OBJ_INVALID_VALUE;
        break;
    case ATTR_CHAR:
    case ATTR_SHORT:
    case ATTR_LONG:
        // Origin and status values are read from Int, the other numeric codes from Num, so this
        // test has to come first.
        if (v.Code == RC_ORIGIN || v.Code == RC_STATUS)
            f.Long = long(v.Int);
        else if (DlisIsNumericCode(v.Code))
            f.Long = long(v.Num);
        else
            return DLIS_OBJ_INVALID_VALUE;
        // Cuts the value to the width of the format and wraps rather than refusing: as ATTR_CHAR,
        // 300 would become 44.
        if (d.DataFormat == ATTR_CHAR)
            f.Long = long(uint8_t(f.Long));
        else if (d.DataFormat == ATTR_SHORT)
            f.Long = long(int16_t(f.Long));
        break;
    case ATTR_RAW:
        f.Long = long(v.Code == RC_STATUS || v.Code == RC_ORIGIN ? v.Int : uint32_t(v.Num));
        break;
    case ATTR_TEXT:
        if (!dlisIsTextCode(v.Code))
            return DLIS_OBJ_INVALID_VALUE;
        f.Text = v.Text;
        break;
    case ATTR_FIXSTR:
        if (!dlisIsTextCode(v.Code) || v.Text.size() > size_t(d.DataPar))
            return DLIS_OBJ_INVALID_VALUE;
        f.Text = v.Text;
        break;
    case ATTR_DTIME:
        if (v.Code != RC_DTIME)
            return DLIS_OBJ_INVALID_VALUE;
        f.Time = v.Time;
        break;
    case ATTR_OBNAME_REF:
        if (v.Code != RC_OBNAME)
            return DLIS_OBJ_INVALID_VALUE;
        f.Ref = dlisMakeRef(d.DataPar, v.Name, lf);
        f.HasRef = true;
        break;
    case ATTR_OBJREF:
        if (v.Code != RC_OBJREF)
            return DLIS_OBJ_INVALID_VALUE;
        // An OBJREF names its own set type in Text, so the target type comes from the value and
        // not from DataPar.
        f.Ref = dlisMakeRef(dlisSetTypeIndex(v.Text), v.Name, lf);
        f.HasRef = true;
        break;
    case ATTR_LNAME:
        // A long name is either a reference to a long-name object or the text itself; exactly one
        // of the two flags is set.
        if (v.Code == RC_OBNAME) {
            f.LongName.HasRef = true;
            f.LongName.Ref = dlisMakeRef(DLIS_LONG_NAME, v.Name, lf);
        } else if (dlisIsTextCode(v.Code)) {
            f.LongName.HasText = true;
            f.LongName.Text = v.Text;
        } else {
            return DLIS_OBJ_INVALID_VALUE;
        }
        break;
    case ATTR_DOUBLE_VEC:
    case ATTR_DOUBLE_VEC2:
        f.Nums.resize(a.Values.size());
        for (size_t i = 0; i < a.Values.size(); ++i)
            if (!dlisValueToDouble(a.Values[i], &f.Nums[i]))
                return DLIS_OBJ_INVALID_VALUE;
        break;
    case ATTR_TEXT_VEC:
        for (const DlisValue &x : a.Values) {
            if (!dlisIsTextCode(x.Code))
                return DLIS_OBJ_INVALID_VALUE;
            f.Texts.push_back(x.Text);
        }
        break;
    case ATTR_LONG_VEC:
        for (const DlisValue &x : a.Values) {
            if (!DlisIsNumericCode(x.Code))
                return DLIS_OBJ_INVALID_VALUE;
            f.Longs.push_back(int32_t(x.Num));
        }
        break;
    case ATTR_OBNAME_REF_VEC:
        for (const DlisValue &x : a.Values) {
            if (x.Code != RC_OBNAME)
                return DLIS_OBJ_INVALID_VALUE;
            f.Refs.push_back(dlisMakeRef(d.DataPar, x.Name, lf));
        }
        break;
    case ATTR_OBJREF_VEC:
        for (const DlisValue &x : a.Values) {
            if (x.Code != RC_OBJREF)
                return DLIS_OBJ_INVALID_VALUE;
            f.Refs.push_back(dlisMakeRef(dlisSetTypeIndex(x.Text), x.Name, lf));
        }
        break;
    case ATTR_STR:
    case ATTR_STR_VEC: {
        if (d.DataPar != 1 && d.DataPar != 2)
            dlisAssert("DataPar nao preenchido", __FILE__, __LINE__);
        // ATTR_STR converts only the first value, even if the attribute holds more.
        size_t n = d.DataFormat == ATTR_STR ? 1 : a.Values.size();
        for (size_t i = 0; i < n; ++i) {
            const DlisValue &x = a.Values[i];
            std::string s;
            if (!strAccepted(x.Code, d.DataPar) || !dlisValueToText(x, s))
                return DLIS_OBJ_INVALID_VALUE;
            if (d.DataFormat == ATTR_STR)
                f.Text = s;
            else
                f.Texts.push_back(s);
        }
        if (d.ValueType) {
            // Taken from the first value's code and applied to the whole list.
            f.ValueType = dlisAttrTypeOf(v.Code);
            if (f.ValueType < 0)
                dlisAssert("Tipo invalido", __FILE__, __LINE__);
        }
        break;
    }
    case ATTR_CONV: {
        if (!dlisIsTextCode(v.Code))
            return DLIS_OBJ_INVALID_VALUE;
        int c = d.Conv(v.Text);
        if (c < 0) {
            // Other converters refuse the object on an unknown value; a zone with an unknown
            // domain, for example, is not kept.
            if (d.Conv == convIndexType || d.Conv == convDirection) {
                // A producer's own index type or direction keeps the frame and its samples.
                dlisMsg(DLIS_LOG_WARNING, "-- Valor '%s' desconhecido no atributo %s do objeto %s\n",
                        v.Text.c_str(), d.Label, objName.Identifier.c_str());
                c = -1;
            } else {
                return DLIS_OBJ_INVALID_VALUE;
            }
        }
        f.Long = c;
        break;
    }
    case ATTR_TIME:
        if (!timeValue(v, a, objName.Origin, lf, f.TimeValue))
            return DLIS_OBJ_INVALID_VALUE;
        break;
    case ATTR_NUM_OR_CHANNEL:
        if (v.Code == RC_OBNAME) {
            f.Ref = dlisMakeRef(DLIS_CHANNEL, v.Name, lf);
            f.HasRef = true;
        } else if (DlisIsNumericCode(v.Code)) {
            f.Num = v.Num;
            // Units are copied here because the rows with this format have their Units flag off,
            // and only the constant form needs them.
            f.Units = a.Units;
        } else {
            dlisAssert("Valor com codigo de representacao invalido", __FILE__, __LINE__);
            return DLIS_OBJ_INVALID_VALUE;
        }
        break;
    case ATTR_TIME_OR_CHANNEL:
        if (v.Code == RC_OBNAME) {
            f.Ref = dlisMakeRef(DLIS_CHANNEL, v.Name, lf);
            f.HasRef = true;
        } else if (!timeValue(v, a, objName.Origin, lf, f.TimeValue)) {
            return DLIS_OBJ_INVALID_VALUE;
        }
        break;
    default:
        return DLIS_OBJ_INVALID_VALUE;
    }
    if (d.Units)
        f.Units = a.Units;
    return 0;
}

// Decodes one raw object of set type t from logical file lf. On success it returns 0 and *out
// holds a new record, which the caller releases with dlisFreeRecord; on any failure *out stays
// null. If missing is given, it receives the label of the first absent NEED_VALUE attribute, or
// stays empty; that case still counts as success.
int dlisDecodeObject(const DlisRawObject &raw, int t, int lf, DlisRecord **out, std::string *missing)
{
    *out = nullptr;
    if (missing)
        missing->clear();
    // Each set type has its own block of 256 error codes, with the detail code added on top. Type
    // 4 starts at DLIS_OBJECT_ERROR_BASE + 1024, so detail codes must stay below 256 to keep the
    // type recoverable.
    int base = DLIS_OBJECT_ERROR_BASE + t * 256;
    if (t < 0 || t >= DLIS_NUM_SET_TYPES) {
        dlisAssert("Tipo de EFLR desconhecido.", __FILE__, __LINE__);
        return DLIS_ERR_NOT_IMPLEMENTED;
    }
    const SetTable &tbl = Tables[t];
    if (!tbl.Rows) {
        dlisMsg(DLIS_LOG_WARNING, "-- Decodificacao de EFLR de tipo %s nao implementada\n", EflrSetNames[t]);
        return DLIS_ERR_NOT_IMPLEMENTED;
    }
    if (t == DLIS_FILE_HEADER && raw.AttrList.size() != 2)
        return base + DLIS_OBJ_ATTR_COUNT;
    DlisRecord *rec = new (std::nothrow) DlisRecord;
    if (!rec)
        return DLIS_ERR_EFLR_MEMORY;
    rec->SetType = t;
    rec->Fields.resize(size_t(tbl.Count));
    int rc = 0;
    for (const DlisAttribute &a : raw.AttrList) {
        int row = -1;
        for (int i = 0; i < tbl.Count; ++i)
            if (a.Label == tbl.Rows[i].Label) {
                row = i;
                break;
            }
        if (row < 0) {
            // A producer's own attribute is skipped; the object keeps what the library knows.
            dlisMsg(DLIS_LOG_WARNING, "-- Atributo '%s' desconhecido ignorado no objeto %s de tipo %s\n",
                    a.Label.c_str(), raw.Name.Identifier.c_str(), EflrSetNames[t]);
            continue;
        }
        const DlisAttrDesc &d = tbl.Rows[row];
        DlisField &f = rec->Fields[size_t(row)];
        // Present is set only after a value was stored, so an empty attribute followed by a filled
        // one with the same label is not a duplicate.
        if (f.Present) {
            rc = base + DLIS_OBJ_DUPLICATE;
            break;
        }
        if (a.Values.empty())
            continue; // a required one is looked for below
        // Must come before storeValue, because several formats read only the first value and would
        // not notice a wrong count.
        if (!checkRestriction(d, a)) {
            rc = base + DLIS_OBJ_RESTRICTION;
            break;
        }
        int detail = storeValue(d, a, raw.Name, lf, f);
        if (detail) {
            rc = base + detail;
            break;
        }
        f.Present = true;
        // The bit number is the row index, so a table may have at most 32 rows; the longest here,
        // for origins, has 20.
        rec->Presence |= 1u << row;
    }
    // Runs after all attributes were read, since they may come in any order. A missing
    // NEED_SAMPLES row ends the search with an error; a missing NEED_VALUE row only records its
    // label.
    if (!rc) {
        for (int i = 0; i < tbl.Count && !rc; ++i) {
            if (!tbl.Rows[i].Mandatory || rec->Fields[size_t(i)].Present)
                continue;
            if (tbl.Rows[i].Mandatory == NEED_SAMPLES) {
                rc = base + DLIS_OBJ_MANDATORY;
            } else if (missing && missing->empty()) {
                *missing = tbl.Rows[i].Label;
            }
        }
    }
    if (!rc) {
        std::vector<DlisField> &F = rec->Fields;
        // Sets the field's flag and its Presence bit together, so that both always tell the same
        // story. The value itself must be set separately.
        auto setDefault = [&](int row) {
            F[size_t(row)].Present = true;
            rec->Presence |= 1u << row;
        };
        switch (t) {
        case DLIS_ORIGIN:
            // Texts a reader looks objects up by: empty when missing.
            for (int row : {int(OR_FILE_ID), int(OR_WELL_NAME)})
                if (!F[size_t(row)].Present) {
                    F[size_t(row)].Text.clear();
                    setDefault(row);
                }
            break;
        case DLIS_CHANNEL:
            if (!F[CH_ELEMENT_LIMIT].Present) {
                // With DIMENSION {4, 2} the limit becomes {4, 2}; with no dimension it is {1}, a
                // single element.
                const DlisField &dim = F[CH_DIMENSION];
                F[CH_ELEMENT_LIMIT].Longs =
                    dim.Present && !dim.Longs.empty() ? dim.Longs : std::vector<int32_t>{1};
                setDefault(CH_ELEMENT_LIMIT);
            }
            // The field is fresh, so its text is already empty and only the presence marks are
            // needed.
            if (!F[CH_UNITS].Present)
                setDefault(CH_UNITS);
            break;
        case DLIS_FRAME:
            // Being present is what counts, not the value: a stored 0 also gives 1. The field is
            // then marked present in both cases, so readers can use Long directly.
            F[FR_ENCRYPTED].Long = F[FR_ENCRYPTED].Present ? 1 : 0;
            F[FR_ENCRYPTED].Present = true;
            rec->Presence |= 1u << FR_ENCRYPTED;
            break;
        case DLIS_CALIBRATION_MEASUREMENT: {
            // Index 6 is SAMPLE-COUNT. It arrives as a double and must be a whole number from 0 to
            // 4294967295: 12 is copied to Long, while 12.5 or -1 refuses the object. NaN is
            // refused as well, because it never equals its own floor.
            DlisField &sc = F[6];
            if (sc.Present && (sc.Num < 0 || sc.Num > 4294967295.0 || std::floor(sc.Num) != sc.Num))
                rc = base + DLIS_OBJ_INVALID_VALUE;
            else if (sc.Present)
                sc.Long = long(uint32_t(sc.Num));
            break;
        }
        }
    }
    if (rc) {
        // A plain delete is enough, as the record was never handed out and no frame data can hang
        // on it.
        delete rec;
        return rc;
    }
    *out = rec;
    return 0;
}

// Releases a record made by dlisDecodeObject. Null is ignored. The frame data is dropped first,
// while the record it is found by still exists.
void dlisFreeRecord(DlisRecord *rec)
{
    if (!rec)
        return;
    dlisFreeFrameDataOf(rec);
    delete rec;
}

// Prefers the name held by the linked object and falls back to the name read from the file while
// the reference is unresolved.
static std::string refText(const DlisObjectRef &r)
{
    return dlisNameText(r.ObjectPtr ? r.ObjectPtr->Name : r.Name);
}

// Formats a single-valued field. List formats never get here from dlisDumpRecord, which builds
// their items itself; a format without a case gives an empty string.
static std::string fieldText(int t, int row, const DlisAttrDesc &d, const DlisField &f)
{
    char buf[128];
    switch (d.DataFormat) {
    case ATTR_TEXT:
    case ATTR_FIXSTR:
    case ATTR_STR: return "'" + f.Text + "'";
    case ATTR_CHAR:
    case ATTR_SHORT:
    case ATTR_LONG:
    case ATTR_RAW:
        // The status of tools and equipment is a yes/no value, so it is printed as TRUE or FALSE
        // instead of a number.
        if (t == DLIS_TOOL || t == DLIS_EQUIPMENT)
            if (d.DataFormat == ATTR_RAW)
                return f.Long ? "TRUE" : "FALSE";
        return std::to_string(f.Long);
    case ATTR_CONV:
        // The stored code is turned back into its name through the set type and row, because
        // ATTR_CONV alone does not tell which converter made it.
        if (t == DLIS_FRAME && row == FR_INDEX_TYPE)
            return DlisFrameIndexTypeName(int(f.Long));
        if (t == DLIS_FRAME && row == FR_DIRECTION)
            return f.Long == 0 || f.Long == 1 ? dlisDirectionName(int(f.Long)) : "";
        // DOMAIN is the only ATTR_CONV row of a zone, so the type is enough here.
        if (t == DLIS_ZONE)
            return dlisZoneDomainName(int(f.Long));
        return std::to_string(f.Long);
    case ATTR_NUM:
    case ATTR_DOUBLE:
        std::snprintf(buf, sizeof buf, "%g %s", f.Num, f.Units.c_str());
        return buf;
    case ATTR_DTIME: return dlisDTimeText(f.Time);
    case ATTR_TIME: {
        std::string s = dlisDTimeText(f.TimeValue.Base);
        // The offset is added only for times given as a number; an absolute date-time has none.
        if (f.TimeValue.HasUnits) {
            std::snprintf(buf, sizeof buf, " + %g %s", f.TimeValue.Offset, f.TimeValue.Units.c_str());
            s += buf;
        }
        return s;
    }
    case ATTR_OBNAME_REF:
    case ATTR_OBJREF: return refText(f.Ref);
    case ATTR_LNAME: return f.LongName.HasText ? "'" + f.LongName.Text + "'" : refText(f.LongName.Ref);
    case ATTR_NUM_OR_CHANNEL:
        if (f.HasRef)
            return refText(f.Ref);
        std::snprintf(buf, sizeof buf, "%g %s", f.Num, f.Units.c_str());
        return buf;
    case ATTR_TIME_OR_CHANNEL:
        if (f.HasRef)
            return refText(f.Ref);
        return dlisDTimeText(f.TimeValue.Base);
    }
    return "";
}

// Writes one object to the log: a heading, then a line for each present field, then a blank line.
// The level test comes first so that no text is built when set logging is off.
void dlisDumpRecord(const DlisObjNode *node)
{
    if (!dlisLogWants(DLIS_LOG_SET))
        return;
    dlisDump(DLIS_LOG_SET, false, "Nome do Objeto");
    dlisDump(DLIS_LOG_OBJNUM, false, " #%lu", (unsigned long)node->Number);
    dlisDump(DLIS_LOG_SET, false, ": %s  Set Number: %d\n", dlisNameText(node->Name).c_str(), node->SetNumber);
    int t = node->SetType;
    const SetTable &tbl = Tables[t];
    const DlisRecord *rec = node->Record;
    // Types without a table, nodes without a record and long names print the heading only.
    if (tbl.Rows && rec && t != DLIS_LONG_NAME) {
        size_t width = 0;
        for (int i = 0; i < tbl.Count; ++i)
            width = std::max(width, std::strlen(tbl.Rows[i].Field));
        for (int i = 0; i < tbl.Count; ++i) {
            const DlisAttrDesc &d = tbl.Rows[i];
            const DlisField &f = rec->Fields[size_t(i)];
            if (!f.Present)
                continue;
            std::string name = std::string("  ") + d.Field;
            // Pads the names so the values line up. For frames the longest name is "Description"
            // with 11 characters, so each name fills 13, including the two leading blanks.
            name.resize(width + 2, ' ');
            std::vector<std::string> items;
            bool vec = true;
            switch (d.DataFormat) {
            case ATTR_TEXT_VEC:
            case ATTR_STR_VEC:
                for (const std::string &s : f.Texts)
                    items.push_back("'" + s + "'");
                break;
            case ATTR_LONG_VEC:
                for (int32_t x : f.Longs)
                    items.push_back(std::to_string(x));
                break;
            case ATTR_DOUBLE_VEC:
            case ATTR_DOUBLE_VEC2:
                for (double x : f.Nums) {
                    char b[40];
                    std::snprintf(b, sizeof b, "%g", x);
                    items.push_back(b);
                }
                break;
            case ATTR_OBNAME_REF_VEC:
            case ATTR_OBJREF_VEC:
                for (const DlisObjectRef &r : f.Refs)
                    items.push_back(refText(r));
                break;
            default: vec = false;
            }
            if (vec) {
                dlisDumpList(DLIS_LOG_SET, name.c_str(), items);
                // Tells the reader what the quoted texts were in the file, since numbers and texts
                // look alike once converted.
                if (d.ValueType)
                    dlisDump(DLIS_LOG_SET, false, "  ValuesType = %s, ValuesUnit='%s'\n",
                             dlisAttrTypeName(f.ValueType), f.Units.c_str());
            } else {
                dlisDump(DLIS_LOG_SET, false, "%s = %s\n", name.c_str(), fieldText(t, i, d, f).c_str());
            }
        }
    }
    dlisDump(DLIS_LOG_SET, true, "\n");
}
