#ifndef DLISBENCHFILE_H
#define DLISBENCHFILE_H

// The large-frame DLIS file of the DLIS benchmarks and its floor: a plain loop that reads the
// file, joins its segments and byte-swaps the same values into sample arrays of the same size.

#include "dlis.h"
#include "wellLogFixtures.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int benchDlisChannels = 38; // FSINGL channels beside the FDOUBL index

// Streams the large-frame file: frame MAIN with DEPT and benchDlisChannels channels; with
// noElementLimit the channels come without ELEMENT-LIMIT, as many writers give them. Channel
// slong (none when negative) is an SLONG of the same values (integers all), as real files mix them.
// With vendorRecords, what service companies' files hold among the frames: a set of a type of
// their own, an encrypted set and an encrypted frame record.
long benchDlisWriteLarge(const std::string &path, uint32_t rows, int floats, bool noElementLimit = false,
                         int slong = -1, bool vendorRecords = false)
{
    using wlfix::operator<<;
    FILE *f = std::fopen(path.c_str(), "wb");
    std::setvbuf(f, nullptr, _IOFBF, 1 << 20);
    {
        wlfix::dlis::Writer w([f](const uint8_t *p, size_t n) { std::fwrite(p, 1, n, f); });
        w.record(true, 0, wlfix::dlis::fileHeader());
        w.record(true, 1, wlfix::dlis::origin("RUN1", "BENCH"));
        std::vector<wlfix::dlis::Channel> chs{{"DEPT", wlfix::dlis::FDOUBL, "m"}};
        wlfix::dlis::Frame fr;
        fr.channels = {"DEPT"};
        fr.spacing = true;
        for (int i = 0; i < floats; ++i) {
            chs.push_back({"C" + std::to_string(i), i == slong ? wlfix::dlis::SLONG : wlfix::dlis::FSINGL});
            fr.channels.push_back("C" + std::to_string(i));
        }
        for (wlfix::dlis::Channel &c : chs)
            c.noElementLimit = noElementLimit;
        w.record(true, 3, wlfix::dlis::channels(chs));
        w.record(true, 4, wlfix::dlis::frame(fr));
        wlfix::Bytes head = wlfix::dlis::obname(1, 0, "MAIN");
        wlfix::Bytes body;
        for (uint32_t r = 1; r <= rows; ++r) {
            body = head;
            body << wlfix::dlis::uvari(r) << wlfix::dlis::fdoubl(1000 + 0.5 * r);
            for (int i = 0; i < floats; ++i)
                body << (i == slong ? wlfix::dlis::uLong(uint32_t(r % 1000) + uint32_t(i))
                                    : wlfix::dlis::fsingl(float(r % 1000) + float(i)));
            w.record(false, 0, body);
            if (vendorRecords && r == rows / 3)
                w.record(true, 3, wlfix::cat({wlfix::dlis::set("440-CHANNEL"), wlfix::dlis::tattr("A")}));
            if (vendorRecords && r == 2 * rows / 3) {
                w.record(true, 3, wlfix::cat({wlfix::dlis::set("CHANNEL"), wlfix::dlis::tattr("A")}), wlfix::dlis::ENCRYPT);
                w.record(false, 0, body, wlfix::dlis::ENCRYPT);
            }
        }
        w.record(false, 127, wlfix::dlis::eod("MAIN"));
    }
    long size = std::ftell(f);
    // On the disk before it is read, as a user's file is: no write-back of it during the timings.
    std::fflush(f);
    fsync(fileno(f));
    std::fclose(f);
    return size;
}

inline uint32_t benchDlisBe32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// A digest of samples (FNV-1a over the bytes of the doubles), channel after channel: equal
// digests are equal samples, bit for bit.
inline uint64_t benchDlisDigestAdd(uint64_t h, double value)
{
    uint8_t b[sizeof(double)];
    std::memcpy(b, &value, sizeof b);
    for (uint8_t c : b)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

const uint64_t benchDlisDigestStart = 1469598103934665603ull;

// The first rows of every array.
template <class Arrays>
uint64_t benchDlisDigest(const Arrays &arrays, uint32_t rows)
{
    uint64_t h = benchDlisDigestStart;
    for (const auto &a : arrays)
        for (size_t r = 0; r < std::min<size_t>(rows, a.size()); ++r)
            h = benchDlisDigestAdd(h, a[r]);
    return h;
}

// What the large-frame file holds, from the values it was written with.
inline uint64_t benchDlisWrittenDigest(uint32_t rows, int floats)
{
    uint64_t h = benchDlisDigestStart;
    for (uint32_t r = 1; r <= rows; ++r)
        h = benchDlisDigestAdd(h, 1000 + 0.5 * r);
    for (int i = 0; i < floats; ++i)
        for (uint32_t r = 1; r <= rows; ++r)
            h = benchDlisDigestAdd(h, double(float(r % 1000) + float(i)));
    return h;
}

// The floor: read the file visible record by visible record and take every segment as a decoder
// that knows the layout would: its padding and trailers cut off, the segments of a record split
// across visible records joined, and each frame-data record's values (after its frame name and
// frame number) byte-swapped into per-channel arrays of doubles. The arrays are left in *out, for
// the caller to compare after the timing; returns the number of values. Channel slong is read as
// the SLONG benchDlisWriteLarge wrote there.
double benchDlisFloor(const std::string &path, uint32_t rows, int floats, std::vector<DlisSamples> *out,
                      int slong = -1)
{
    // The same sample arrays as the library, so that the floor pays the same page faults; each
    // made in place, as the library makes its own (no temporary copied into them).
    out->clear();
    out->reserve(size_t(floats) + 1);
    for (int c = 0; c <= floats; ++c)
        out->emplace_back(rows);
    std::vector<double *> columns;
    for (DlisSamples &c : *out)
        columns.push_back(c.data());
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::setvbuf(f, nullptr, _IOFBF, 1 << 18);
    std::vector<uint8_t> vr(65536);
    std::vector<uint8_t> joined; // a record split across segments
    std::fseek(f, 80, SEEK_SET);
    uint32_t row = 0;
    const size_t frameBytes = 8 + size_t(floats) * 4;
    auto frame = [&](const uint8_t *p, size_t n) {
        const uint8_t *end = p + n;
        // Frame name (origin, copy, identifier), then the frame number.
        p += (p[0] & 0x80) ? ((p[0] & 0x40) ? 4 : 2) : 1;
        p += 1;
        p += 1 + p[0];
        p += (p[0] & 0x80) ? ((p[0] & 0x40) ? 4 : 2) : 1;
        if (row >= rows || p > end || size_t(end - p) < frameBytes)
            return;
        uint64_t u = (uint64_t(benchDlisBe32(p)) << 32) | benchDlisBe32(p + 4);
        std::memcpy(columns[0] + row, &u, 8);
        p += 8;
        for (int i = 0; i < floats; ++i, p += 4) {
            uint32_t w = benchDlisBe32(p);
            if (i == slong) {
                columns[size_t(i) + 1][row] = double(int32_t(w));
                continue;
            }
            float x;
            std::memcpy(&x, &w, 4);
            columns[size_t(i) + 1][row] = x;
        }
        ++row;
    };
    while (std::fread(vr.data(), 1, 4, f) == 4) {
        size_t len = size_t(vr[0] << 8 | vr[1]);
        if (len < 4 || std::fread(vr.data() + 4, 1, len - 4, f) != len - 4)
            break;
        for (size_t pos = 4; pos + 4 <= len;) {
            const size_t slen = size_t(vr[pos] << 8 | vr[pos + 1]);
            if (slen < 4 || pos + slen > len)
                break;
            const uint8_t attr = vr[pos + 2];
            const uint8_t type = vr[pos + 3];
            size_t bodyEnd = pos + slen - ((attr & 0x04) ? 2 : 0) - ((attr & 0x02) ? 2 : 0);
            if (attr & 0x01)
                bodyEnd -= vr[bodyEnd - 1];
            const uint8_t *body = vr.data() + pos + 4;
            const size_t n = bodyEnd - pos - 4;
            // Frame data, not encrypted.
            if (!(attr & 0x80) && !(attr & 0x10) && type == 0) {
                if (!(attr & 0x40) && !(attr & 0x20)) {
                    frame(body, n);
                } else {
                    if (!(attr & 0x40))
                        joined.clear();
                    joined.insert(joined.end(), body, body + n);
                    if (!(attr & 0x20))
                        frame(joined.data(), joined.size());
                }
            }
            pos += slen;
        }
    }
    std::fclose(f);
    return double(row) * double(floats + 1);
}


// The well list's floor: the file read from its start to its end in blocks of the library's size
// (256 KB, plain read calls), its visible record and segment headers walked, the explicit records'
// segments joined, and of each ORIGIN set the WELL-NAME of every object taken: the distinct names
// in byte order. Knows only the codes the file's ORIGIN holds (others give an empty list: a
// difference). The plainest code that lists the file's wells; the product lists them the same way.
inline std::vector<std::string> benchDlisListFloor(const std::string &path)
{
    std::vector<std::string> wells;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return wells;
    const size_t block = size_t(1) << 18;
    std::vector<uint8_t> buf(block + 65536);
    size_t pos = 0, end = 0;
    bool eof = false;
    // At least n bytes from pos, reading a block at a time.
    auto ensure = [&](size_t n) {
        while (end - pos < n && !eof) {
            std::memmove(buf.data(), buf.data() + pos, end - pos);
            end -= pos;
            pos = 0;
            const ssize_t got = ::read(fd, buf.data() + end, std::min(block, buf.size() - end));
            eof = got <= 0;
            end += eof ? 0 : size_t(got);
        }
        return end - pos >= n;
    };
    if (!ensure(80)) {
        ::close(fd);
        return wells;
    }
    pos = 80; // the storage unit label
    std::vector<uint8_t> joined; // an explicit record's segments
    bool broken = false;
    auto uvari = [&](const uint8_t *&p) {
        uint32_t v = p[0];
        if (!(v & 0x80)) {
            p += 1;
            return v;
        }
        if (!(v & 0x40)) {
            v = ((v & 0x3F) << 8) | p[1];
            p += 2;
            return v;
        }
        v = ((v & 0x3F) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        p += 4;
        return v;
    };
    auto ident = [](const uint8_t *&p) {
        std::string s(reinterpret_cast<const char *>(p + 1), p[0]);
        p += 1 + p[0];
        return s;
    };
    // Skips `count` values of `code` (USHORT 15, UVARI 18, IDENT 19, ASCII 20, DTIME 21, UNITS 27);
    // the first ASCII is given back.
    auto values = [&](const uint8_t *&p, uint32_t count, int code) {
        std::string first;
        for (uint32_t i = 0; i < count; ++i) {
            if (code == 15) {
                p += 1;
            } else if (code == 18) {
                uvari(p);
            } else if (code == 19 || code == 27) {
                ident(p);
            } else if (code == 20) {
                const uint32_t n = uvari(p);
                if (i == 0)
                    first.assign(reinterpret_cast<const char *>(p), n);
                p += n;
            } else if (code == 21) {
                p += 8;
            } else {
                broken = true;
            }
        }
        return first;
    };
    auto origin = [&](const uint8_t *p, const uint8_t *e) {
        // Set component, then the template's attributes, then the objects.
        const uint8_t set = *p++;
        if ((set >> 5) < 5)
            return;
        const std::string type = (set & 0x10) ? ident(p) : std::string();
        if (set & 0x08)
            ident(p);
        if (type != "ORIGIN")
            return;
        struct Attr {
            std::string label;
            uint32_t count = 1;
            int code = 19;
        };
        std::vector<Attr> tmpl;
        while (p < e && (*p >> 5) == 1) {
            const uint8_t d = *p++;
            Attr a;
            if (d & 0x10)
                a.label = ident(p);
            if (d & 0x08)
                a.count = uvari(p);
            if (d & 0x04)
                a.code = *p++;
            if (d & 0x02)
                ident(p);
            if (d & 0x01)
                values(p, a.count, a.code);
            tmpl.push_back(a);
        }
        while (p < e && (*p >> 5) == 3) {
            ++p;
            uvari(p);
            p += 1;
            ident(p);
            for (const Attr &t : tmpl) {
                if (p >= e || (*p >> 5) > 2)
                    break;
                const uint8_t d = *p++;
                if ((d >> 5) == 0)
                    continue; // absent
                uint32_t count = t.count;
                int code = t.code;
                if (d & 0x10)
                    ident(p);
                if (d & 0x08)
                    count = uvari(p);
                if (d & 0x04)
                    code = *p++;
                if (d & 0x02)
                    ident(p);
                const std::string v = (d & 0x01) ? values(p, count, code) : std::string();
                if (t.label == "WELL-NAME" && (d & 0x01)) {
                    auto it = std::lower_bound(wells.begin(), wells.end(), v);
                    if (it == wells.end() || *it != v)
                        wells.insert(it, v);
                }
            }
        }
    };
    while (ensure(4)) {
        const size_t len = size_t(buf[pos] << 8 | buf[pos + 1]);
        if (len < 4 || !ensure(len))
            break;
        const uint8_t *vr = buf.data() + pos;
        for (size_t s = 4; s + 4 <= len;) {
            const size_t slen = size_t(vr[s] << 8 | vr[s + 1]);
            if (slen < 4 || s + slen > len)
                break;
            const uint8_t attr = vr[s + 2];
            if (attr & 0x80) {
                size_t bodyEnd = s + slen - ((attr & 0x04) ? 2 : 0) - ((attr & 0x02) ? 2 : 0);
                if (attr & 0x01)
                    bodyEnd -= vr[bodyEnd - 1];
                if (!(attr & 0x40))
                    joined.clear();
                joined.insert(joined.end(), vr + s + 4, vr + bodyEnd);
                if (!(attr & 0x20) && !(attr & 0x10) && !joined.empty())
                    origin(joined.data(), joined.data() + joined.size());
            }
            s += slen;
        }
        pos += len;
    }
    ::close(fd);
    if (broken)
        wells.clear();
    return wells;
}

} // namespace

#endif
