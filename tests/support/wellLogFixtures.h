#ifndef WELL_LOG_FIXTURES_H
#define WELL_LOG_FIXTURES_H

// Byte writers for DLIS (RP66 V1) and LIS 79 / TIF fixtures, shared by the tests, the probe,
// the fuzz program and the benchmark. Plain C++, no Qt. Their bodies are wellLogFixtures.cpp, in
// the tests' support library, which the tools that write fixtures link: parsed and compiled in
// every test program that included them, they cost a fifth of a second each.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace wlfix {

using Bytes = std::vector<uint8_t>;

// Appends n bytes with one copy. The tests' build is unoptimised, where a byte pushed at a time,
// or a range inserted into a vector that grows, costs dozens of calls: the large fixtures write
// millions of bytes.
void appendBytes(Bytes &b, const uint8_t *p, size_t n);
Bytes &operator<<(Bytes &b, const Bytes &x);
Bytes cat(std::initializer_list<Bytes> parts);
void put16(Bytes &b, unsigned v);
void put32(Bytes &b, uint32_t v);
void put32le(Bytes &b, uint32_t v);

// ---------------------------------------------------------------- DLIS values

namespace dlis {

enum Code {
    FSHORT = 1, FSINGL, FSING1, FSING2, ISINGL, VSINGL, FDOUBL, FDOUB1, FDOUB2, CSINGL, CDOUBL, SSHORT, SNORM,
    SLONG, USHORT, UNORM, ULONG, UVARI, IDENT, ASCII, DTIME, ORIGIN, OBNAME, OBJREF, ATTREF, STATUS, UNITS
};

Bytes uShort(unsigned v);
Bytes uNorm(unsigned v);
Bytes uLong(uint32_t v);
Bytes uvari(uint32_t v);
// Appends a UVARI without a vector of its own (written twice per row of the large fixtures).
void putUvari(Bytes &b, uint32_t v);
Bytes ident(const std::string &s);
Bytes ascii(const std::string &s);
Bytes fsingl(float f);
Bytes fdoubl(double d);
// Appends an OBNAME (the frame records' name: written once per row of the large fixtures).
void putObname(Bytes &b, uint32_t origin, unsigned copy, const std::string &id);
Bytes obname(uint32_t origin, unsigned copy, const std::string &id);
Bytes objref(const std::string &type, uint32_t origin, unsigned copy, const std::string &id);
Bytes dtime(int year1900, int month, int day, int hour, int minute, int second, int ms = 0, int tz = 0);

// ---------------------------------------------------------------- DLIS components

// Set component: role SET (or RDSET 5 / RSET 6) with type and name.
Bytes set(const std::string &type, const std::string &name = "", int role = 7);

struct Attr {
    std::string label;
    int count = -1; // -1: not written
    int code = 0;   // 0: not written
    std::string units;
    Bytes values;   // written when not empty (or when forceValue)
    bool forceValue = false;
};

Bytes attrComponent(int role, const Attr &a, bool withLabel);
// Template attribute (label and characteristics).
Bytes tattr(const std::string &label, int code = 0, int count = -1, const std::string &units = "",
            const Bytes &values = Bytes());
Bytes invattr(const std::string &label, int code, int count, const Bytes &values);
// Object attribute: values with optional count, code and units.
Bytes oattr(const Bytes &values, int count = -1, int code = 0, const std::string &units = "");
Bytes absatr();
Bytes object(uint32_t origin, unsigned copy, const std::string &id);

// ---------------------------------------------------------------- DLIS framing

Bytes sul(long maxRecordLength = 8192, const std::string &structure = "RECORD",
          const std::string &version = "V1.00", const std::string &id = "ZORNA TEST");

uint16_t checksum(const uint8_t *p, size_t n);

enum SegBits {
    EFLR = 0x80, PRED = 0x40, SUCC = 0x20, ENCRYPT = 0x10, PACKET = 0x08, CHECKSUM = 0x04, TRAILLEN = 0x02,
    PADDING = 0x01
};

// One logical record segment: header, body, padding to an even length of at least 16, trailers.
size_t segmentPad(uint8_t attributes, size_t size, int forcePad);
size_t segmentSize(uint8_t attributes, size_t size, int forcePad = -1);
// Appends the segment to b (the writer's visible record: no vector of its own per row).
void putSegment(Bytes &b, uint8_t attributes, uint8_t type, const uint8_t *body, size_t size,
                int forcePad = -1);
Bytes segment(uint8_t attributes, uint8_t type, const uint8_t *body, size_t size, int forcePad = -1);
Bytes segment(uint8_t attributes, uint8_t type, const Bytes &body, int forcePad = -1);

Bytes vr(const Bytes &segments);

// Streams a storage unit: logical records cut into segments that fill visible records.
class Writer
{
public:
    using Sink = std::function<void(const uint8_t *, size_t)>;
    explicit Writer(Sink sink, size_t maxVr = 8192) : m_sink(std::move(sink)), m_maxVr(maxVr)
    {
        Bytes s = sul(long(maxVr));
        m_sink(s.data(), s.size());
    }
    ~Writer() { flush(); }

    // extra: CHECKSUM / TRAILLEN / ENCRYPT bits for every segment of the record.
    void record(bool eflr, uint8_t type, const Bytes &body, uint8_t extra = 0, size_t maxSegBody = 0)
    {
        size_t trailer = ((extra & CHECKSUM) ? 2 : 0) + ((extra & TRAILLEN) ? 2 : 0);
        size_t room = m_maxVr - 4 - 4 - trailer - 2;
        if (maxSegBody && maxSegBody < room)
            room = maxSegBody;
        size_t pos = 0;
        bool first = true;
        do {
            size_t left = m_maxVr - 4 - m_vr.size();
            if (left < 16 + trailer + 2) {
                flush();
                left = m_maxVr - 4;
            }
            size_t n = body.size() - pos;
            size_t fit = left - 4 - trailer - 2;
            if (n > fit)
                n = fit;
            if (n > room)
                n = room;
            bool last = pos + n == body.size();
            uint8_t attr = uint8_t((eflr ? EFLR : 0) | extra | (first ? 0 : PRED) | (last ? 0 : SUCC));
            if (m_vr.size() + segmentSize(attr, n) + 4 > m_maxVr) {
                flush();
            }
            putSegment(m_vr, attr, type, body.data() + pos, n);
            pos += n;
            first = false;
        } while (pos < body.size());
    }
    void flush()
    {
        if (m_vr.empty())
            return;
        Bytes v = vr(m_vr);
        m_sink(v.data(), v.size());
        m_vr.clear();
    }

private:
    Sink m_sink;
    size_t m_maxVr;
    Bytes m_vr;
};

// A logical file's usual sets.
Bytes fileHeader(const std::string &id = "FILE-1", const std::string &seq = "1");

Bytes origin(const std::string &fileId, const std::string &well, uint32_t orig = 1,
             bool withWell = true);

struct Channel {
    Channel(std::string n, int c = FSINGL, std::string u = "", std::vector<int> d = {1}, std::vector<int> l = {})
        : name(std::move(n)), code(c), units(std::move(u)), dimension(std::move(d)), elementLimit(std::move(l))
    {
    }
    std::string name;
    int code;
    std::string units;
    std::vector<int> dimension;    // empty: no DIMENSION attribute
    std::vector<int> elementLimit; // empty: same as dimension
    bool noElementLimit = false;   // written absent, as many writers do
};

Bytes channels(const std::vector<Channel> &chs, uint32_t orig = 1);

struct Frame {
    std::string name = "MAIN";
    std::vector<std::string> channels;
    std::string indexType = "BOREHOLE-DEPTH"; // empty: none
    bool spacing = false;
    double spacingValue = 0.5;
    std::string spacingUnits = "m";
};

Bytes frame(const Frame &f, uint32_t orig = 1);

Bytes fdata(const std::string &frame, uint32_t number, const Bytes &values, uint32_t orig = 1);

Bytes eod(const std::string &frame, uint32_t orig = 1);

// A complete small file: DEPT (FDOUBL) and GR (FSINGL) in frame MAIN, `rows` rows,
// DEPT = 1000 + 0.5 i, GR = i.
Bytes sampleFile(int rows = 10, const std::string &well = "WELL-A", const std::string &fileId = "RUN1",
                 uint8_t extra = 0);

} // namespace dlis

// ---------------------------------------------------------------- LIS 79

namespace lis {

Bytes text(const std::string &s, size_t n);

// Physical record: header, body, trailer words as the attributes ask.
Bytes pr(const Bytes &body, unsigned attributes = 0);

// Logical record in one PR (or several when maxBody is given).
Bytes lr(int type, const Bytes &data, size_t maxBody = 0, unsigned extra = 0);

Bytes fileHeader(const std::string &name);

// Code 68: sign, 8-bit exponent (bias 128), 23-bit fraction with weights 1/2 .. 1/2^23.
Bytes code68(double v);
Bytes code73(int32_t v);
Bytes code79(int v);

struct Dsb {
    std::string mnemonic;
    std::string units;
    int code = 68;
    int size = 4;
    int samples = 1;
};

struct DfsEntry {
    int type;
    int code;
    Bytes value;
};

Bytes dfs(const std::vector<DfsEntry> &entries, const std::vector<Dsb> &dsbs);

// Component block of an information record.
Bytes component(int type, int code, const std::string &mnemonic, const std::string &units, const Bytes &value);
Bytes str(const std::string &s);

// A file of one logical file: DEPT (68) and GR (68), depth 1000 + 0.5 i (or descending), GR = i.
Bytes sampleFile(const std::string &name = "MAIN", int rows = 5, bool descending = false,
                 int framesPerRecord = 2);

// A logical file "MAIN" with the depth once per data record (DFS entry 13 = 1, the depth
// code 68 in metres, spacing 0.5 m downward) and one channel GR: each record holds its depth
// then framesPerRecord frames; GR is 10, 20, 30... in frame order. absent: the DFS's absent
// value (entry 12; NaN: none given, the format's -999.25).
Bytes recordDepthFile(const std::vector<double> &recordDepths, int framesPerRecord = 2,
                      double absent = std::nan(""));

// TIF tape image: 12-byte little-endian headers (type, previous, next) before each record.
Bytes tif(const std::vector<Bytes> &records, int tapeMarks = 2);

// A logical file "MAIN" as real tapes write it: depths (the first channel, code 68) in tenths
// of an inch, downwards from top metres every step metres, then GR (75 + 45 sin(m / 7)) and
// RHOB (2.4 + 0.15 cos(m / 11)) of the depth m in metres; eight frames a record.
Bytes tenthInchFile(double top = 1050.0, int rows = 320, double step = 0.1524);

} // namespace lis

bool writeFile(const std::string &path, const Bytes &b);

Bytes readFile(const std::string &path);

} // namespace wlfix

#endif
