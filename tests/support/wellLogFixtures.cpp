// The fixture writers of wellLogFixtures.h, compiled once in the tests' support library instead
// of in every test program, tool and benchmark that includes the header.

#include "wellLogFixtures.h"

namespace wlfix {

// p may point into b itself, as in b << b. When there is room nothing moves, and the new bytes
// land after the old ones, so source and target don't overlap.
void appendBytes(Bytes &b, const uint8_t *p, size_t n)
{
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (n == 0)
        return;
    const size_t at = b.size();
    if (b.capacity() < at + n) {
        // Growing frees the storage p points into, so the bytes are copied out first; the copy
        // lies outside b, and the recursive call goes on to the reserve below.
        if (p >= b.data() && p < b.data() + at) {
            const Bytes copy(p, p + n);
            appendBytes(b, copy.data(), n);
            return;
        }
        // At least doubling keeps the cost of many small appends linear; reserving just at + n
        // could move the whole buffer at nearly every call.
        b.reserve(std::max(at + n, 2 * b.capacity()));
    }
    // A few bytes (a header, a number) one at a time into the room reserved: at -O0 a resize
    // is twice as dear as pushing four bytes.
    if (n <= 8) {
        for (size_t i = 0; i < n; ++i)
            b.push_back(p[i]);
        return;
    }
    b.resize(at + n);
    std::memcpy(b.data() + at, p, n);
}

Bytes &operator<<(Bytes &b, const Bytes &x)
{
    appendBytes(b, x.data(), x.size());
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    size_t n = 0;
    for (const Bytes &p : parts)
        n += p.size();
    Bytes b;
    b.reserve(n);
    for (const Bytes &p : parts)
        b << p;
    return b;
}

void put16(Bytes &b, unsigned v)
{
    const uint8_t bytes[2] = {uint8_t(v >> 8), uint8_t(v)};
    appendBytes(b, bytes, 2);
}

void put32(Bytes &b, uint32_t v)
{
    const uint8_t bytes[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    appendBytes(b, bytes, 4);
}

void put32le(Bytes &b, uint32_t v)
{
    const uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    appendBytes(b, bytes, 4);
}

namespace dlis {

Bytes uShort(unsigned v)
{
    return Bytes{uint8_t(v)};
}

Bytes uNorm(unsigned v)
{
    return Bytes{uint8_t(v >> 8), uint8_t(v)};
}

Bytes uLong(uint32_t v)
{
    return Bytes{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// The top bits give the length: 0 for one byte, 10 for two, 11 for four. 300 is 0x12C, so it
// becomes 81 2C; 0x4000 is the first to need four bytes, C0 00 40 00. v must be below 0x40000000,
// as the tag takes the two highest bits.
Bytes uvari(uint32_t v)
{
    if (v < 0x80)
        return Bytes{uint8_t(v)};
    if (v < 0x4000)
        return uNorm(0x8000 | v);
    return uLong(0xC0000000u | v);
}

void putUvari(Bytes &b, uint32_t v)
{
    if (v < 0x80) {
        const uint8_t byte = uint8_t(v);
        appendBytes(b, &byte, 1);
    } else if (v < 0x4000) {
        put16(b, 0x8000 | v);
    } else {
        put32(b, 0xC0000000u | v);
    }
}

Bytes ident(const std::string &s)
{
    Bytes b{uint8_t(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

Bytes ascii(const std::string &s)
{
    Bytes b = uvari(uint32_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

Bytes fsingl(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return uLong(u);
}

Bytes fdoubl(double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    uint8_t bytes[8];
    // The shift falls from 56 to 0, so the sign and exponent come first: 1000.0 gives 40 8F 40 and
    // five zero bytes.
    for (int i = 0; i < 8; ++i)
        bytes[i] = uint8_t(u >> (56 - 8 * i));
    return Bytes(bytes, bytes + 8);
}

void putObname(Bytes &b, uint32_t origin, unsigned copy, const std::string &id)
{
    putUvari(b, origin);
    const uint8_t head[2] = {uint8_t(copy), uint8_t(id.size())};
    appendBytes(b, head, 2);
    appendBytes(b, reinterpret_cast<const uint8_t *>(id.data()), id.size());
}

Bytes obname(uint32_t origin, unsigned copy, const std::string &id)
{
    Bytes b;
    b.reserve(6 + id.size());
    putObname(b, origin, copy, id);
    return b;
}

Bytes objref(const std::string &type, uint32_t origin, unsigned copy, const std::string &id)
{
    return cat({ident(type), obname(origin, copy, id)});
}

Bytes dtime(int year1900, int month, int day, int hour, int minute, int second, int ms, int tz)
{
    // The year counts from 1900, and the time zone shares a byte with the month, in its high four
    // bits: year 95, month 6, zone 0 start 5F 06.
    Bytes b{uint8_t(year1900), uint8_t((tz << 4) | month), uint8_t(day), uint8_t(hour), uint8_t(minute),
            uint8_t(second)};
    put16(b, unsigned(ms));
    return b;
}

Bytes set(const std::string &type, const std::string &name, int role)
{
    // The role fills the top three bits; 0x10 announces the type and 0x08 the name. The default
    // role 7 gives F0 without a name, F8 with one.
    Bytes b{uint8_t((role << 5) | 0x10 | (name.empty() ? 0 : 0x08))};
    b << ident(type);
    if (!name.empty())
        b << ident(name);
    return b;
}

// The descriptor byte tells a reader which fields follow, so its bits must agree with the fields
// written, which go in the order of the bits from high to low: label, count, code, units, value.
// tattr("WELL-NAME", ASCII) starts with 0x20 | 0x10 | 0x04 = 0x34, then the label, then code 20.
Bytes attrComponent(int role, const Attr &a, bool withLabel)
{
    uint8_t d = uint8_t(role << 5);
    if (withLabel)
        d |= 0x10;
    if (a.count >= 0)
        d |= 0x08;
    if (a.code)
        d |= 0x04;
    if (!a.units.empty())
        d |= 0x02;
    if (!a.values.empty() || a.forceValue)
        d |= 0x01;
    Bytes b{d};
    if (withLabel)
        b << ident(a.label);
    if (a.count >= 0)
        b << uvari(uint32_t(a.count));
    if (a.code)
        b << uShort(unsigned(a.code));
    if (!a.units.empty())
        b << ident(a.units);
    b << a.values;
    return b;
}

Bytes tattr(const std::string &label, int code, int count, const std::string &units,
            const Bytes &values)
{
    Attr a;
    a.label = label;
    a.code = code;
    a.count = count;
    a.units = units;
    a.values = values;
    return attrComponent(1, a, true);
}

Bytes invattr(const std::string &label, int code, int count, const Bytes &values)
{
    Attr a;
    a.label = label;
    a.code = code;
    a.count = count;
    a.values = values;
    return attrComponent(2, a, true);
}

// No label: an object's attributes are matched to the template's by position, so they must be
// written in its order. A count, code or units left out fall back to the template's.
Bytes oattr(const Bytes &values, int count, int code, const std::string &units)
{
    Attr a;
    a.values = values;
    a.count = count;
    a.code = code;
    a.units = units;
    return attrComponent(1, a, false);
}

// Holds the place of an attribute without a value, so that those after it still line up with the
// template.
Bytes absatr()
{
    return Bytes{0x00};
}

Bytes object(uint32_t origin, unsigned copy, const std::string &id)
{
    return cat({Bytes{0x70}, obname(origin, copy, id)});
}

Bytes sul(long maxRecordLength, const std::string &structure,
          const std::string &version, const std::string &id)
{
    // The widths 4 + 5 + 6 + 5 + 60 make the 80 bytes of the label. The precisions cut long
    // strings and the remainder keeps the length to five digits, so that no field shifts the next;
    // buf has room for the terminating zero.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%4d%-5.5s%-6.6s%5ld%-60.60s", 1, version.c_str(), structure.c_str(),
                  maxRecordLength % 100000, id.c_str());
    return Bytes(buf, buf + 80);
}

// A 16-bit sum with the carry added back at the bottom, turned left by one bit after each word. An
// odd last byte counts as the high half of a word. The bytes 80 01 sum to 0x8001, which turns into
// 0x0003.
uint16_t checksum(const uint8_t *p, size_t n)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < n; i += 2) {
        uint32_t w = uint32_t(p[i]) << 8 | (i + 1 < n ? p[i + 1] : 0);
        sum += w;
        if (sum > 0xFFFF)
            sum = (sum & 0xFFFF) + 1;
        sum = ((sum << 1) | (sum >> 15)) & 0xFFFF;
    }
    return uint16_t(sum);
}

// The result includes the count byte. Without trailers a body of 5 makes 9 and gets 7, one of 13
// makes 17 and gets 1. A forcePad of 0 or more is taken as given, whatever length results.
size_t segmentPad(uint8_t attributes, size_t size, int forcePad)
{
    const size_t trailer = ((attributes & CHECKSUM) ? 2 : 0) + ((attributes & TRAILLEN) ? 2 : 0);
    const size_t len = 4 + size + trailer;
    size_t pad = 0;
    if (forcePad >= 0) {
        pad = size_t(forcePad);
    } else if (len < 16 || (len & 1)) {
        pad = len < 16 ? 16 - len : 1;
        if ((len + pad) & 1)
            ++pad;
    }
    return pad;
}

size_t segmentSize(uint8_t attributes, size_t size, int forcePad)
{
    const size_t trailer = ((attributes & CHECKSUM) ? 2 : 0) + ((attributes & TRAILLEN) ? 2 : 0);
    return 4 + size + trailer + segmentPad(attributes, size, forcePad);
}

void putSegment(Bytes &b, uint8_t attributes, uint8_t type, const uint8_t *body, size_t size,
                int forcePad)
{
    const size_t trailer = ((attributes & CHECKSUM) ? 2 : 0) + ((attributes & TRAILLEN) ? 2 : 0);
    const size_t len = 4 + size + trailer;
    const size_t pad = segmentPad(attributes, size, forcePad);
    if (pad)
        attributes |= PADDING;
    const size_t start = b.size();
    if (b.capacity() < start + len + pad)
        b.reserve(std::max(start + len + pad, 2 * b.capacity()));
    put16(b, unsigned(len + pad));
    const uint8_t kind[2] = {attributes, type};
    appendBytes(b, kind, 2);
    appendBytes(b, body, size);
    if (pad) {
        // Zeros, then the pad count.
        b.resize(b.size() + pad - 1);
        b.push_back(uint8_t(forcePad >= 0 ? forcePad : int(pad)));
    }
    // Comes after the padding and before the trailing length, since it covers the bytes of the
    // segment written so far, header included.
    if (attributes & CHECKSUM) {
        uint16_t c = checksum(b.data() + start, b.size() - start);
        put16(b, c);
    }
    // The 2 stands for these two bytes themselves, so the value equals the length in the header.
    if (attributes & TRAILLEN)
        put16(b, unsigned(b.size() - start + 2));
}

Bytes segment(uint8_t attributes, uint8_t type, const uint8_t *body, size_t size, int forcePad)
{
    Bytes b;
    b.reserve(segmentSize(attributes, size, forcePad));
    putSegment(b, attributes, type, body, size, forcePad);
    return b;
}

Bytes segment(uint8_t attributes, uint8_t type, const Bytes &body, int forcePad)
{
    return segment(attributes, type, body.data(), body.size(), forcePad);
}

Bytes vr(const Bytes &segments)
{
    Bytes b;
    b.reserve(segments.size() + 4);
    put16(b, unsigned(segments.size() + 4));
    const uint8_t version[2] = {0xFF, 0x01};
    appendBytes(b, version, 2);
    b << segments;
    return b;
}

Bytes fileHeader(const std::string &id, const std::string &seq)
{
    return cat({set("FILE-HEADER"), tattr("SEQUENCE-NUMBER", ASCII), tattr("ID", ASCII), object(1, 0, "0"),
                oattr(ascii(seq)), oattr(ascii(id))});
}

Bytes origin(const std::string &fileId, const std::string &well, uint32_t orig,
             bool withWell)
{
    Bytes b = cat({set("ORIGIN"), tattr("FILE-ID", ASCII), tattr("FILE-SET-NUMBER", UVARI),
                   tattr("CREATION-TIME", DTIME)});
    if (withWell)
        b << tattr("WELL-NAME", ASCII);
    b << object(orig, 0, "DEFINING_ORIGIN") << oattr(ascii(fileId)) << oattr(uvari(1))
      << oattr(dtime(95, 6, 15, 10, 20, 30));
    // Tied to the same flag as the template's WELL-NAME: one without the other would leave
    // template and object out of step.
    if (withWell)
        b << oattr(ascii(well));
    return b;
}

Bytes channels(const std::vector<Channel> &chs, uint32_t orig)
{
    Bytes b = cat({set("CHANNEL"), tattr("LONG-NAME", ASCII), tattr("REPRESENTATION-CODE", USHORT),
                   tattr("UNITS", UNITS), tattr("DIMENSION", UVARI), tattr("ELEMENT-LIMIT", UVARI)});
    for (const Channel &c : chs) {
        b << object(orig, 0, c.name) << oattr(ascii(c.name + " long")) << oattr(uShort(unsigned(c.code)));
        b << (c.units.empty() ? absatr() : oattr(ident(c.units)));
        if (c.dimension.empty()) {
            b << absatr();
        } else {
            Bytes v;
            for (int d : c.dimension)
                v << uvari(uint32_t(d));
            b << oattr(v, int(c.dimension.size()));
        }
        if (c.noElementLimit) {
            b << absatr();
            continue;
        }
        // Without limits of its own a channel repeats its dimension, and without either it writes
        // a single 1. Dimension {2, 3} gives the values 02 03 with count 2.
        const std::vector<int> &lim = c.elementLimit.empty() ? c.dimension : c.elementLimit;
        Bytes v;
        for (int d : lim.empty() ? std::vector<int>{1} : lim)
            v << uvari(uint32_t(d));
        b << oattr(v, int(lim.empty() ? 1 : lim.size()));
    }
    return b;
}

Bytes frame(const Frame &f, uint32_t orig)
{
    Bytes b = cat({set("FRAME"), tattr("CHANNELS", OBNAME), tattr("INDEX-TYPE", IDENT), tattr("SPACING", FDOUBL)});
    Bytes refs;
    for (const std::string &c : f.channels)
        refs << obname(orig, 0, c);
    b << object(orig, 0, f.name) << oattr(refs, int(f.channels.size()));
    b << (f.indexType.empty() ? absatr() : oattr(ident(f.indexType)));
    b << (f.spacing ? oattr(fdoubl(f.spacingValue), -1, 0, f.spacingUnits) : absatr());
    return b;
}

// values must hold the channels' samples in the order of the frame's CHANNELS, each in its
// channel's code: nothing in the row describes them.
Bytes fdata(const std::string &frame, uint32_t number, const Bytes &values, uint32_t orig)
{
    Bytes b;
    b.reserve(10 + frame.size() + values.size());
    putObname(b, orig, 0, frame);
    putUvari(b, number);
    b << values;
    return b;
}

Bytes eod(const std::string &frame, uint32_t orig)
{
    return cat({obname(orig, 0, frame), uShort(0)});
}

Bytes sampleFile(int rows, const std::string &well, const std::string &fileId,
                 uint8_t extra)
{
    Bytes out;
    {
        // The block around w ends before the return so that w's destructor has put the last
        // visible record into out.
        Writer w([&out](const uint8_t *p, size_t n) { appendBytes(out, p, n); });
        w.record(true, 0, fileHeader(), extra);
        w.record(true, 1, origin(fileId, well), extra);
        w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL, "gAPI"}}), extra);
        Frame f;
        f.channels = {"DEPT", "GR"};
        w.record(true, 4, frame(f), extra);
        for (int i = 0; i < rows; ++i)
            w.record(false, 0, fdata("MAIN", uint32_t(i + 1), cat({fdoubl(1000 + 0.5 * i), fsingl(float(i))})), extra);
        w.record(false, 127, eod("MAIN"), extra);
    }
    return out;
}

} // namespace dlis

namespace lis {

Bytes text(const std::string &s, size_t n)
{
    Bytes b(s.begin(), s.end());
    b.resize(n, ' ');
    return b;
}

Bytes pr(const Bytes &body, unsigned attributes)
{
    // 0x0200 and 0x0400 ask for two bytes each; 0x3000 is read as a two-bit field of which just
    // the value 0x1000 adds two more. A 10-byte body with 0x0600 gives a length of 4 + 10 + 4 =
    // 18.
    size_t trailer = ((attributes & 0x0200) ? 2 : 0) + ((attributes & 0x0400) ? 2 : 0) +
                     (((attributes & 0x3000) == 0x1000) ? 2 : 0);
    Bytes b;
    put16(b, unsigned(4 + body.size() + trailer));
    put16(b, attributes);
    b << body;
    for (size_t i = 0; i < trailer; ++i)
        b.push_back(0);
    return b;
}

// The two-byte logical header is part of the body that gets cut, so later physical records don't
// repeat it. 0x0001 says a record follows, 0x0002 that one came before: 10 data bytes with maxBody
// 5 make bodies of 5, 5 and 2 with attributes 1, 3 and 2.
Bytes lr(int type, const Bytes &data, size_t maxBody, unsigned extra)
{
    Bytes body{uint8_t(type), 0};
    body << data;
    if (!maxBody || body.size() <= maxBody)
        return pr(body, extra);
    Bytes out;
    for (size_t pos = 0; pos < body.size(); pos += maxBody) {
        size_t n = std::min(maxBody, body.size() - pos);
        unsigned attr = extra | (pos ? 0x0002 : 0) | (pos + n < body.size() ? 0x0001 : 0);
        out << pr(Bytes(body.begin() + long(pos), body.begin() + long(pos + n)), attr);
    }
    return out;
}

Bytes fileHeader(const std::string &name)
{
    Bytes d = text(name, 10);
    d << text("", 2) << text("SUB", 6) << text("", 8) << text("96/01/02", 8) << text("", 22);
    return d;
}

Bytes code68(double v)
{
    Bytes b;
    // Zero needs its own branch: it fails v > 0 below and would be written negated, as C0 00 00
    // 00.
    if (v == 0) {
        put32(b, 0x40000000u);
        return b;
    }
    double m = std::fabs(v);
    int e = 0;
    double f = std::frexp(m, &e); // m = f * 2^e, 0.5 <= f < 1
    uint32_t frac = uint32_t(std::lround(f * 8388608.0)); // 23 bits: weights 1/2 .. 1/2^23
    // A fraction just under 1 can round up to 2^23, which would run into the exponent; it is
    // halved and the exponent raised instead.
    if (frac >= 0x800000) {
        frac >>= 1;
        ++e;
    }
    // 1.0 is 0.5 * 2^1, so 129 << 23 with the fraction 0x400000 gives 40 C0 00 00, and -1.0 gives
    // BF 40 00 00. e must lie from -128 to 127 to fit the eight bits.
    uint32_t word = (uint32_t(e + 128) << 23) | frac;
    // A negative value is the two's complement of the whole word.
    put32(b, v > 0 ? word : ~word + 1);
    return b;
}

Bytes code73(int32_t v)
{
    Bytes b;
    put32(b, uint32_t(v));
    return b;
}

Bytes code79(int v)
{
    Bytes b;
    put16(b, unsigned(uint16_t(int16_t(v))));
    return b;
}

Bytes dfs(const std::vector<DfsEntry> &entries, const std::vector<Dsb> &dsbs)
{
    Bytes d;
    for (const DfsEntry &e : entries) {
        d.push_back(uint8_t(e.type));
        d.push_back(uint8_t(e.value.size()));
        d.push_back(uint8_t(e.code));
        d << e.value;
    }
    // The entry of type 0 closes the list, so it must come after all the others.
    d << Bytes{0, 1, 66, 0};
    for (const Dsb &s : dsbs) {
        // Each channel block is 40 bytes, with the size at offset 28, samples at 33 and code at
        // 34; the blank and zero runs keep those places.
        Bytes b = text(s.mnemonic, 4);
        b << text("", 14) << text(s.units, 4) << Bytes(6, 0);
        put16(b, unsigned(s.size));
        b << Bytes(3, 0);
        b.push_back(uint8_t(s.samples));
        b.push_back(uint8_t(s.code));
        b << Bytes(5, 0);
        d << b;
    }
    return d;
}

Bytes component(int type, int code, const std::string &mnemonic, const std::string &units, const Bytes &value)
{
    Bytes b{uint8_t(type), uint8_t(code), uint8_t(value.size()), 0};
    b << text(mnemonic, 4) << text(units, 4) << value;
    return b;
}

Bytes str(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

Bytes sampleFile(const std::string &name, int rows, bool descending,
                 int framesPerRecord)
{
    Bytes out;
    out << lr(128, fileHeader(name));
    out << lr(64, dfs({{4, 66, Bytes{uint8_t(descending ? 1 : 255)}}},
                      {{"DEPT", "M", 68, 4, 1}, {"GR", "GAPI", 68, 4, 1}}));
    // framesPerRecord must be at least 1 for the loop to advance. The last record takes what is
    // left: 5 rows by 2 make records of 2, 2 and 1 frames. GR is 1 in the first row, beside the
    // depth 1000.
    for (int i = 0; i < rows; i += framesPerRecord) {
        Bytes d;
        for (int k = i; k < std::min(rows, i + framesPerRecord); ++k)
            d << code68(descending ? 1000 - 0.5 * k : 1000 + 0.5 * k) << code68(k + 1);
        out << lr(0, d);
    }
    out << lr(129, fileHeader(name));
    return out;
}

Bytes recordDepthFile(const std::vector<double> &recordDepths, int framesPerRecord,
                      double absent)
{
    std::vector<DfsEntry> entries{{4, 66, Bytes{255}},        {8, 68, code68(0.5)}, {9, 65, text("M", 4)},
                                  {13, 66, Bytes{1}},         {14, 65, text("M", 4)}, {15, 66, Bytes{68}}};
    if (!std::isnan(absent))
        entries.push_back({12, 68, code68(absent)});
    Bytes out;
    out << lr(128, fileHeader("MAIN"));
    out << lr(64, dfs(entries, {{"GR", "GAPI", 68, 4, 1}}));
    // Kept outside the loop so that GR runs on across records: with two frames each, the first
    // holds 10 and 20, the second 30 and 40.
    int gr = 0;
    for (const double depth : recordDepths) {
        Bytes d = code68(depth);
        for (int k = 0; k < framesPerRecord; ++k)
            d << code68(10.0 * ++gr);
        out << lr(0, d);
    }
    out << lr(129, fileHeader("MAIN"));
    return out;
}

Bytes tif(const std::vector<Bytes> &records, int tapeMarks)
{
    Bytes out;
    uint32_t prev = 0;
    // Each header holds the offsets of the header before and the one after, so here is taken
    // before out grows. Records of 100 and 50 bytes start at 0 and 112, and the first tape mark at
    // 174 with previous 112 and next 186.
    auto add = [&](uint32_t type, const Bytes &payload) {
        uint32_t here = uint32_t(out.size());
        put32le(out, type);
        put32le(out, prev);
        put32le(out, here + 12 + uint32_t(payload.size()));
        out << payload;
        prev = here;
    };
    for (const Bytes &r : records)
        add(0, r);
    for (int i = 0; i < tapeMarks; ++i)
        add(1, Bytes());
    return out;
}

Bytes tenthInchFile(double top, int rows, double step)
{
    Bytes out;
    out << lr(128, fileHeader("MAIN"));
    out << lr(64, dfs({{4, 66, Bytes{255}}},
                      {{"DEPT", ".1IN", 68, 4, 1}, {"GR", "GAPI", 68, 4, 1}, {"RHOB", "G/C3", 68, 4, 1}}));
    for (int i = 0; i < rows; i += 8) {
        Bytes frames;
        for (int k = i; k < std::min(rows, i + 8); ++k) {
            // Just the depth is turned into tenths of an inch, 0.00254 m each; the curves are
            // computed from metres. The default step of 0.1524 m is 60 units.
            const double metres = top + step * k;
            frames << code68(metres / 0.00254) << code68(75.0 + 45.0 * std::sin(metres / 7.0))
                   << code68(2.4 + 0.15 * std::cos(metres / 11.0));
        }
        out << lr(0, frames);
    }
    out << lr(129, fileHeader("MAIN"));
    return out;
}

} // namespace lis

bool writeFile(const std::string &path, const Bytes &b)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = b.empty() || std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose stands first so that it runs even after a short write; it also reports data that
    // could not be flushed.
    return std::fclose(f) == 0 && ok;
}

// A file that can't be opened gives the same empty result as an empty file.
Bytes readFile(const std::string &path)
{
    Bytes b;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return b;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        b.insert(b.end(), buf, buf + n);
    std::fclose(f);
    return b;
}

} // namespace wlfix
