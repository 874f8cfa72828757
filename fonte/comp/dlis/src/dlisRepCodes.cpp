/*
 * Turns the raw bytes of DLIS representation codes 1 to 27 into numbers, texts, dates and names,
 * and holds the name tables for codes, set types and record types. The decoders share one
 * convention: a positive result is the number of bytes consumed, -1 means the buffer is too short
 * and 0 that the code is not handled, so composite values are read by adding up the results.
 * dlisDecodeValue fills a DlisValue whose Code then tells the conversion functions which field to
 * read. dlisValueSize measures the same layouts without decoding, so a change to one layout has to
 * be made in both.
 */
#include "dlisInternal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// The position is the set type number, used in both directions by DlisSetTypeName and
// dlisSetTypeIndex, so the order must not change.
const char *const EflrSetNames[DLIS_NUM_SET_TYPES] = {
    "FILE-HEADER", "ORIGIN", "WELL-REFERENCE-POINT", "AXIS", "CHANNEL", "FRAME", "PATH", "CALIBRATION",
    "CALIBRATION-COEFFICIENT", "CALIBRATION-MEASUREMENT", "COMPUTATION", "EQUIPMENT", "GROUP", "PARAMETER",
    "PROCESS", "SPLICE", "TOOL", "ZONE", "COMMENT", "MESSAGE", "UPDATE", "NO-FORMAT", "LONG-NAME",
    "ATTRIBUTE", "CODE", "EFLR", "IFLR", "OBJECT-TYPE", "REPRESENTATION-CODE", "SPECIFICATION",
    "UNIT-SYMBOL", "BASE-DICTIONARY", "IDENTIFIER", "LEXICON", "OPTION"};

// Indexed by code; entry 0 also serves codes out of range.
static const char *const RepCodeNames[28] = {
    "INVALIDO", "FSHORT", "FSINGL", "FSING1", "FSING2", "ISINGL", "VSINGL", "FDOUBL", "FDOUB1", "FDOUB2",
    "CSINGL", "CDOUBL", "SSHORT", "SNORM", "SLONG", "USHORT", "UNORM", "ULONG", "UVARI", "IDENT", "ASCII",
    "DTIME", "ORIGIN", "OBNAME", "OBJREF", "ATTREF", "STATUS", "UNITS"};

const char *const FrameIndexTypes[6] = {"ANGULAR-DRIFT", "BOREHOLE-DEPTH", "NON-STANDARD",
                                        "RADIAL-DRIFT",  "TIME",           "VERTICAL-DEPTH"};
const char *const ZoneDomainTypes[3] = {"BOREHOLE-DEPTH", "TIME", "VERTICAL-DEPTH"};
static const char *const AttrTypes[5] = {"Numeric", "String", "Complex", "Date", "Bool"};
static const char *const FrameDirections[2] = {"INCREASING", "DECREASING"};
static const char *const EflrTypeNames[12] = {"FHLR", "OLR",    "AXIS",   "CHANNL", "FRAME", "STATIC",
                                              "SCRIPT", "UPDATE", "UDI", "LNAME",  "SPEC",  "DICT"};

// Fixed sizes by code; 0 for the variable ones.
static const int FixedSizes[28] = {0, 2, 4, 8, 12, 4, 4, 8, 16, 24, 8, 16, 1, 2, 4, 1, 2, 4,
                                   0, 0, 0, 8, 0, 0, 0, 0, 1, 0};

static inline uint16_t be16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }
static inline uint32_t be32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
// The integer is assembled by value and its bits copied into the float, so the host's byte order
// does not matter.
static inline double beFloat(const uint8_t *p)
{
    uint32_t u = be32(p);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
static inline double beDouble(const uint8_t *p)
{
    uint64_t u = (uint64_t(be32(p)) << 32) | be32(p + 4);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

double dlisDecodeFShort(const uint8_t *p)
{
    // 12-bit two's complement fraction (sign weight -1), 4-bit unsigned exponent.
    int v = be16(p);
    // The upper 12 bits are the fraction. Bytes 40 01 give 1024 / 2048 * 2^1 = 1.0; bytes C0 01
    // give 3072, which the sign step turns into -1024, hence -1.0.
    int m = v >> 4;
    if (m & 0x800)
        m -= 0x1000;
    int e = v & 0xF;
    return std::ldexp(double(m) / 2048.0, e);
}

double dlisDecodeISingl(const uint8_t *p)
{
    // IBM: sign, 7-bit exponent of 16 with bias 64, 24-bit fraction.
    uint32_t u = be32(p);
    int s = u >> 31;
    int e = (u >> 24) & 0x7F;
    // Dividing by 2^24 puts the point before the fraction. For 41 10 00 00 the exponent is 65 and
    // the fraction 1/16, so the value is 1/16 * 16 = 1.0.
    double f = double(u & 0xFFFFFF) / 16777216.0;
    double v = f * std::pow(16.0, e - 64);
    return s ? -v : v;
}

double dlisDecodeVSingl(const uint8_t *p)
{
    // VAX F: two little-endian 16-bit words; sign bit 15, exponent bits 14-7 (bias 128),
    // fraction 0.1fff... with the hidden bit.
    uint32_t w0 = uint32_t(p[1] << 8) | p[0];
    uint32_t w1 = uint32_t(p[3] << 8) | p[2];
    int s = (w0 >> 15) & 1;
    int e = (w0 >> 7) & 0xFF;
    // A zero exponent gives zero whatever the other bits hold; otherwise the hidden bit would
    // yield 2^-129 for an all-zero value.
    if (e == 0)
        return 0.0;
    uint32_t f = ((w0 & 0x7F) << 16) | w1;
    // Bytes 80 40 00 00 make w0 0x4080, so the exponent is 129, the fraction 0 and the result 0.5
    // * 2 = 1.0.
    double v = std::ldexp(0.5 + double(f) / 16777216.0, e - 128);
    return s ? -v : v;
}

// A detail of the error that the caller logs for the value, or of none when the caller
// recovers: never counted on its own.
static void shortValue()
{
    dlisErrorDetail("-- Erro %xh: %s\n", DLIS_ERR_VALUE_SHORT, DlisErrorText(DLIS_ERR_VALUE_SHORT));
}

// The top bits of the first byte choose the length: 0 for one byte, 10 for two, 11 for four. Bytes
// 81 00 give 0x8100 & 0x3FFF = 256. A small value in a longer form is accepted, and *value is left
// alone on -1.
int dlisUvari(const uint8_t *p, size_t n, uint32_t *value)
{
    if (n < 1)
        return -1;
    if (!(p[0] & 0x80)) {
        *value = p[0];
        return 1;
    }
    if (!(p[0] & 0x40)) {
        if (n < 2)
            return -1;
        *value = be16(p) & 0x3FFF;
        return 2;
    }
    if (n < 4)
        return -1;
    *value = be32(p) & 0x3FFFFFFF;
    return 4;
}

// One length byte, then the characters, so at most 255 of them; an empty identifier still takes
// one byte.
int dlisIdent(const uint8_t *p, size_t n, std::string &out)
{
    if (n < 1 || n < size_t(1) + p[0])
        return -1;
    out.assign(reinterpret_cast<const char *>(p + 1), p[0]);
    return 1 + p[0];
}

static int asciiValue(const uint8_t *p, size_t n, std::string &out)
{
    uint32_t len;
    int k = dlisUvari(p, n, &len);
    // The length is compared with what remains after the prefix, which avoids a sum that could
    // overflow.
    if (k < 0 || n - size_t(k) < len)
        return -1;
    out.assign(reinterpret_cast<const char *>(p + k), len);
    return k + int(len);
}

// Origin, one copy byte, then the identifier: origin 1, copy 0 and 'GR' take 1 + 1 + 3 = 5 bytes.
// On -1 the output may already be partly filled.
int dlisObname(const uint8_t *p, size_t n, DlisObName &out)
{
    int k = dlisUvari(p, n, &out.Origin);
    if (k < 0 || size_t(k) >= n)
        return -1;
    out.Copy = p[k];
    int m = dlisIdent(p + k + 1, n - k - 1, out.Identifier);
    if (m < 0)
        return -1;
    return k + 1 + m;
}

// 0 stands both for a variable length and for an unknown code.
int dlisFixedSize(int code)
{
    return code >= 1 && code <= 27 ? FixedSizes[code] : 0;
}

int dlisValueSize(const uint8_t *p, size_t n, int code)
{
    if (code < 1 || code > 27)
        return 0;
    int fixed = FixedSizes[code];
    if (fixed)
        return n >= size_t(fixed) ? fixed : -1;
    uint32_t v;
    switch (code) {
    case RC_UVARI:
    case RC_ORIGIN:
        return dlisUvari(p, n, &v);
    case RC_IDENT:
    case RC_UNITS:
        return (n >= 1 && n >= size_t(1) + p[0]) ? 1 + p[0] : -1;
    case RC_ASCII: {
        int k = dlisUvari(p, n, &v);
        return (k < 0 || n - size_t(k) < v) ? -1 : k + int(v);
    }
    case RC_OBNAME: {
        int k = dlisUvari(p, n, &v);
        // Both the copy byte and the identifier's length byte must be present, because q[0] is
        // read next.
        if (k < 0 || size_t(k) + 1 >= n)
            return -1;
        size_t rest = n - k - 1;
        const uint8_t *q = p + k + 1;
        return rest >= size_t(1) + q[0] ? k + 2 + q[0] : -1;
    }
    case RC_OBJREF:
    case RC_ATTREF: {
        // The parts are measured in turn. A part that starts right at the end of the buffer gets
        // length 0 and yields -1, so nothing is read past it.
        int a = dlisValueSize(p, n, RC_IDENT);
        if (a < 0)
            return -1;
        int b = dlisValueSize(p + a, n - a, RC_OBNAME);
        if (b < 0)
            return -1;
        if (code == RC_OBJREF)
            return a + b;
        int c = dlisValueSize(p + a + b, n - a - b, RC_IDENT);
        return c < 0 ? -1 : a + b + c;
    }
    }
    return 0;
}

// Handles codes 1 to 18 and yields one number. For codes with several parts only the first is
// decoded, yet the full size is returned: FSING2 reads 4 bytes and reports 12.
int dlisDecodeNumber(const uint8_t *p, size_t n, int code, double *out)
{
    if (code < 1 || code > 18)
        return 0;
    // UVARI has size 0 in the table, so it is handled before the size check.
    if (code == RC_UVARI) {
        uint32_t v;
        int k = dlisUvari(p, n, &v);
        if (k < 0)
            return -1;
        *out = v;
        return k;
    }
    int size = FixedSizes[code];
    if (n < size_t(size))
        return -1;
    switch (code) {
    case RC_FSHORT: *out = dlisDecodeFShort(p); break;
    case RC_FSINGL:
    case RC_FSING1:
    case RC_FSING2:
    case RC_CSINGL: *out = beFloat(p); break;
    case RC_ISINGL: *out = dlisDecodeISingl(p); break;
    case RC_VSINGL: *out = dlisDecodeVSingl(p); break;
    case RC_FDOUBL:
    case RC_FDOUB1:
    case RC_FDOUB2:
    case RC_CDOUBL: *out = beDouble(p); break;
    // The cast carries the sign: byte FF becomes -1 here but 255 as USHORT.
    case RC_SSHORT: *out = int8_t(p[0]); break;
    case RC_SNORM: *out = int16_t(be16(p)); break;
    case RC_SLONG: *out = int32_t(be32(p)); break;
    case RC_USHORT: *out = p[0]; break;
    case RC_UNORM: *out = be16(p); break;
    case RC_ULONG: *out = be32(p); break;
    default: return 0;
    }
    return size;
}

int dlisDecodeComplex(const uint8_t *p, size_t n, int code, double *re, double *im)
{
    if (code == RC_CSINGL) {
        if (n < 8)
            return -1;
        *re = beFloat(p);
        *im = beFloat(p + 4);
        return 8;
    }
    if (code == RC_CDOUBL) {
        if (n < 16)
            return -1;
        *re = beDouble(p);
        *im = beDouble(p + 8);
        return 16;
    }
    return 0;
}

// Sets Code and only the fields that the code uses; the others keep what v held before. On a short
// buffer some fields may already have changed.
int dlisDecodeValue(const uint8_t *p, size_t n, int code, DlisValue &v)
{
    if (!p) {
        dlisAssert("Parametro invalido", __FILE__, __LINE__);
        return 0;
    }
    if (code < 1 || code > 27) {
        dlisAssert("Codigo de representacao invalido!", __FILE__, __LINE__);
        return 0;
    }
    v.Code = code;
    // Stays -1 unless a branch finds all its bytes, which is how the cases below report a short
    // buffer.
    int k = -1;
    // Complex codes lie within 1 to 18 but take the other path, since dlisDecodeNumber would drop
    // the imaginary part.
    if (code <= 18 && code != RC_CSINGL && code != RC_CDOUBL) {
        k = dlisDecodeNumber(p, n, code, &v.Num);
    } else {
        switch (code) {
        case RC_CSINGL:
        case RC_CDOUBL: k = dlisDecodeComplex(p, n, code, &v.Num, &v.Im); break;
        case RC_IDENT:
        case RC_UNITS: k = dlisIdent(p, n, v.Text); break;
        case RC_ASCII: k = asciiValue(p, n, v.Text); break;
        case RC_DTIME:
            if (n >= 8) {
                v.Time.Year = p[0];
                // One byte carries both: 2C gives time zone 2 and month 12.
                v.Time.TimeZone = p[1] >> 4;
                v.Time.Month = p[1] & 0xF;
                v.Time.Day = p[2];
                v.Time.Hour = p[3];
                v.Time.Minute = p[4];
                v.Time.Second = p[5];
                v.Time.Milliseconds = be16(p + 6);
                k = 8;
            }
            break;
        case RC_ORIGIN: k = dlisUvari(p, n, &v.Int); break;
        case RC_OBNAME: k = dlisObname(p, n, v.Name); break;
        case RC_OBJREF:
        case RC_ATTREF: {
            // Text receives the leading identifier and Name the object name; an ATTREF adds a
            // second identifier in Label.
            int a = dlisIdent(p, n, v.Text);
            if (a < 0)
                break;
            int b = dlisObname(p + a, n - a, v.Name);
            if (b < 0)
                break;
            if (code == RC_OBJREF) {
                k = a + b;
                break;
            }
            int c = dlisIdent(p + a + b, n - a - b, v.Label);
            if (c >= 0)
                k = a + b + c;
            break;
        }
        case RC_STATUS:
            if (n >= 1) {
                v.Int = p[0];
                k = 1;
            }
            break;
        }
    }
    if (k < 0)
        shortValue();
    return k;
}

// Resets every field to its default before setting the code, so nothing of an earlier value
// remains.
void dlisEmptyValue(int code, DlisValue &v)
{
    v = DlisValue();
    v.Code = code;
}

bool dlisIsFloatingCode(int code) { return code >= 1 && code <= 9; }
bool dlisIsComplexCode(int code) { return code == RC_CSINGL || code == RC_CDOUBL; }
bool dlisIsTextCode(int code) { return code == RC_IDENT || code == RC_ASCII || code == RC_UNITS; }

// Codes 10 and 11, the complex ones, are left out because a single number cannot hold them.
bool DlisIsNumericCode(int code)
{
    return (code >= 1 && code <= 9) || (code >= 12 && code <= 18);
}

// The result indexes AttrTypes; -1 covers ORIGIN, the object names and the references.
int dlisAttrTypeOf(int code)
{
    if (DlisIsNumericCode(code))
        return 0;
    if (dlisIsTextCode(code))
        return 1;
    if (dlisIsComplexCode(code))
        return 2;
    if (code == RC_DTIME)
        return 3;
    if (code == RC_STATUS)
        return 4;
    return -1;
}

// Text counts as a number only when all of it is one, trailing blanks aside: '12.5  ' gives 12.5,
// while '12.5 m' is refused. *out is written only on success.
bool dlisValueToDouble(const DlisValue &v, double *out)
{
    if (DlisIsNumericCode(v.Code)) {
        *out = v.Num;
        return true;
    }
    if (!dlisIsTextCode(v.Code) || v.Text.empty())
        return false;
    const char *s = v.Text.c_str();
    char *end = nullptr;
    double d = std::strtod(s, &end);
    // Nothing was converted, as with a text of letters.
    if (end == s)
        return false;
    while (*end == ' ')
        ++end;
    if (*end)
        return false;
    *out = d;
    return true;
}

// Year counts from 1900, so 95 prints as 1995. Time zone and milliseconds are left out, and
// numbers are not padded: 3/7/1995 14h5m9s.
std::string dlisDTimeText(const DlisDTime &t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %dh%dm%ds", t.Day, t.Month, 1900 + t.Year, t.Hour, t.Minute,
                  t.Second);
    return buf;
}

// Returns false with out unchanged for ORIGIN, OBNAME and the references, which DlisDecodeText
// formats itself.
bool dlisValueToText(const DlisValue &v, std::string &out)
{
    char buf[96];
    if (dlisIsTextCode(v.Code)) {
        out = v.Text;
        return true;
    }
    if (dlisIsFloatingCode(v.Code)) {
        // %g keeps six significant digits, so 1234567 reads 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%g", v.Num);
    } else if (v.Code >= 12 && v.Code <= 18) {
        // These integers have at most 32 bits, which a double holds exactly, so the cast back
        // loses nothing.
        std::snprintf(buf, sizeof buf, "%lld", (long long)v.Num);
    } else if (dlisIsComplexCode(v.Code)) {
        std::snprintf(buf, sizeof buf, "%g+%gi", v.Num, v.Im);
    } else if (v.Code == RC_DTIME) {
        out = dlisDTimeText(v.Time);
        return true;
    } else if (v.Code == RC_STATUS) {
        std::snprintf(buf, sizeof buf, "%d", v.Int ? 1 : 0);
    } else {
        return false;
    }
    out = buf;
    return true;
}

// A nonzero structure selects the EFLR names, zero the IFLR ones; types from 128 up share one name
// in both. An unknown type is reported and gives an empty text, never null.
const char *dlisLrTypeName(int structure, int type)
{
    if (type < 0 || type > 255) {
        dlisAssert("type >= 0 && type <= 255", __FILE__, __LINE__);
        return "";
    }
    if (type >= 128)
        return "PRIVATIVO";
    if (structure) {
        if (type < 12)
            return EflrTypeNames[type];
        dlisAssert("Tipo de EFLR desconhecido.", __FILE__, __LINE__);
        return "";
    }
    if (type == 0)
        return "FDATA";
    if (type == 1)
        return "NOFORM";
    if (type == 127)
        return "EOD";
    dlisAssert("Tipo de IFLR desconhecido.", __FILE__, __LINE__);
    return "";
}

const char *DlisSetTypeName(int t)
{
    return t >= 0 && t < DLIS_NUM_SET_TYPES ? EflrSetNames[t] : "";
}

const char *DlisRepCodeName(int code)
{
    return code >= 0 && code <= 27 ? RepCodeNames[code] : RepCodeNames[0];
}

const char *DlisFrameIndexTypeName(int t)
{
    return t >= 0 && t < 6 ? FrameIndexTypes[t] : "";
}

const char *dlisZoneDomainName(int i) { return i >= 0 && i < 3 ? ZoneDomainTypes[i] : ""; }
const char *dlisAttrTypeName(int i) { return i >= 0 && i < 5 ? AttrTypes[i] : ""; }

// Unlike the lookups above, an index out of range is also reported.
const char *dlisDirectionName(int i)
{
    if (i == 0 || i == 1)
        return FrameDirections[i];
    dlisAssert("Tipo de Frmae Index desconhecido.", __FILE__, __LINE__);
    return "";
}

// The match is exact, case included; -1 means not found.
int dlisTableIndex(const char *const *table, int n, const std::string &text)
{
    for (int i = 0; i < n; ++i)
        if (text == table[i])
            return i;
    return -1;
}

int dlisSetTypeIndex(const std::string &name)
{
    return dlisTableIndex(EflrSetNames, DLIS_NUM_SET_TYPES, name);
}

bool dlisNameEquals(const DlisObName &a, const DlisObName &b)
{
    return a.Origin == b.Origin && a.Copy == b.Copy && a.Identifier == b.Identifier;
}

std::string dlisNameText(const DlisObName &n)
{
    std::string s = "(" + std::to_string(n.Origin) + "," + std::to_string(n.Copy) + ",'";
    s += n.Identifier;
    s += "')";
    return s;
}

// Refuses complex codes, which dlisDecodeNumber would accept, and logs a short buffer as an error
// of its own.
int DlisDecodeNumeric(const uint8_t *p, size_t n, int code, double *value)
{
    if (!DlisIsNumericCode(code))
        return 0;
    int k = dlisDecodeNumber(p, n, code, value);
    if (k < 0)
        dlisErrorLine(DLIS_ERR_VALUE_SHORT);
    return k;
}

int DlisDecodeText(const uint8_t *p, size_t n, int code, std::string &text)
{
    DlisValue v;
    int k = dlisDecodeValue(p, n, code, v);
    // On failure the caller's text is left as it was.
    if (k <= 0)
        return k;
    // Codes without a plain text form are composed here; an OBJREF reads ('CHANNEL',(1,0,'GR')).
    if (!dlisValueToText(v, text)) {
        switch (code) {
        case RC_ORIGIN: text = std::to_string(v.Int); break;
        case RC_OBNAME: text = dlisNameText(v.Name); break;
        case RC_OBJREF: text = "('" + v.Text + "'," + dlisNameText(v.Name) + ")"; break;
        case RC_ATTREF: text = "('" + v.Text + "'," + dlisNameText(v.Name) + ",'" + v.Label + "')"; break;
        default: text.clear();
        }
    }
    return k;
}

int DlisValueSize(const uint8_t *p, size_t n, int code)
{
    return dlisValueSize(p, n, code);
}
