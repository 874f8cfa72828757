#ifndef LASBYTES_H
#define LASBYTES_H

// Byte-level helpers of the LAS reader over UTF-8 text: white space as QChar::isSpace sees
// it, the quote-aware value split and the C-locale number conversion.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace LasBytes {

// The first "\n" or "\r" in [p, stop), or stop. Reads no byte of the text past the aligned
// 16 bytes that hold the line's end: a line's search costs its own length, whatever follows.
inline const char *lineEnd(const char *p, const char *stop)
{
#if defined(__SSE2__)
    for (; p < stop && (reinterpret_cast<std::uintptr_t>(p) & 15); ++p)
        if (*p == '\n' || *p == '\r')
            return p;
    const __m128i nl = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; stop - p >= 16; p += 16) {
        const __m128i block = _mm_load_si128(reinterpret_cast<const __m128i *>(p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, nl), _mm_cmpeq_epi8(block, cr)));
        if (hits)
            return p + __builtin_ctz(unsigned(hits));
    }
#endif
    for (; p < stop; ++p)
        if (*p == '\n' || *p == '\r')
            return p;
    return stop;
}

// Length of the white-space character at p (0 when none).
inline int spaceLength(const char *p, const char *end)
{
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    if (c < 0xC2)
        return 0;
    const std::ptrdiff_t left = end - p;
    if (c == 0xC2 && left >= 2) {
        const unsigned char d = static_cast<unsigned char>(p[1]);
        return (d == 0x85 || d == 0xA0) ? 2 : 0;
    }
    if (left < 3)
        return 0;
    const unsigned char d = static_cast<unsigned char>(p[1]);
    const unsigned char e = static_cast<unsigned char>(p[2]);
    if (c == 0xE1)
        return (d == 0x9A && e == 0x80) ? 3 : 0;
    if (c == 0xE2) {
        if (d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF))
            return 3;
        if (d == 0x81 && e == 0x9F)
            return 3;
        return 0;
    }
    if (c == 0xE3)
        return (d == 0x80 && e == 0x80) ? 3 : 0;
    return 0;
}

// Length of the white-space character that ends just before end (0 when none).
inline int spaceLengthBefore(const char *begin, const char *end)
{
    if (end <= begin)
        return 0;
    const unsigned char c = static_cast<unsigned char>(end[-1]);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    if (c < 0x80)
        return 0;
    if (end - begin >= 2 && spaceLength(end - 2, end) == 2)
        return 2;
    if (end - begin >= 3 && spaceLength(end - 3, end) == 3)
        return 3;
    return 0;
}

inline void trim(const char **begin, const char **end)
{
    int n;
    while (*begin < *end && (n = spaceLength(*begin, *end)) > 0)
        *begin += n;
    while (*end > *begin && (n = spaceLengthBefore(*begin, *end)) > 0)
        *end -= n;
}

// Printable ASCII other than the double quote: a line made only of these (and the delimiter)
// splits the same by the simple rules below as by the general, quote-aware walk.
inline bool simpleByte(char c)
{
    return c >= 0x20 && c < 0x7F && c != '"';
}

// The fast path of split for plain lines with the space or the comma delimiter; false (and
// nothing emitted) when the line needs the general walk.
template <class Emit>
inline bool splitSimple(const char *p, const char *end, char delimiter, Emit &sink)
{
    constexpr int kMax = 128;
    const char *tb[kMax];
    const char *te[kMax];
    int n = 0;
    if (delimiter == ' ') {
        const char *q = p;
        while (q < end) {
            while (q < end && *q == ' ')
                ++q;
            if (q == end)
                break;
            const char *start = q;
            while (q < end && *q != ' ') {
                if (!simpleByte(*q))
                    return false;
                ++q;
            }
            if (n == kMax)
                return false;
            tb[n] = start;
            te[n] = q;
            ++n;
        }
    } else if (delimiter == ',') {
        const char *start = p;
        for (const char *q = p; q < end; ++q) {
            if (*q == ',') {
                if (n == kMax)
                    return false;
                tb[n] = start;
                te[n] = q;
                ++n;
                start = q + 1;
            } else if (!simpleByte(*q)) {
                return false;
            }
        }
        if (start < end || end > p) {
            if (n == kMax)
                return false;
            tb[n] = start;
            te[n] = end;
            ++n;
        }
        for (int i = 0; i < n; ++i) {
            while (tb[i] < te[i] && *tb[i] == ' ')
                ++tb[i];
            while (te[i] > tb[i] && te[i][-1] == ' ')
                --te[i];
        }
    } else {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!sink(tb[i], te[i]))
            break;
    }
    return true;
}

// Splits [p, end) on the delimiter (an ASCII character), quote-aware; calls sink(begin, end)
// for every value, trimmed and with surrounding double quotes removed. Stops early when sink
// returns false.
template <class Emit>
inline void split(const char *p, const char *end, char delimiter, Emit sink)
{
    if (splitSimple(p, end, delimiter, sink))
        return;
    const bool spaceDelimiter = delimiter == ' ';
    const char *const lineBegin = p;
    const char *token = nullptr;
    bool started = false;
    bool quoted = false;
    auto finish = [&](const char *b, const char *e) {
        trim(&b, &e);
        if (e - b > 2 && *b == '"' && e[-1] == '"') {
            ++b;
            --e;
        }
        return sink(b, e);
    };
    while (p < end) {
        const char c = *p;
        // Between blank-separated values a tab separates as a blank does (spreadsheet exports).
        if (c == delimiter || (spaceDelimiter && c == '\t' && !quoted)) {
            if (!token && spaceDelimiter) {
                ++p;
                continue;
            }
            if (!quoted) {
                if (!finish(token ? token : p, p))
                    return;
                token = nullptr;
                started = false;
                ++p;
                continue;
            }
            if (!token)
                token = p;
            ++p;
            continue;
        }
        const int space = spaceLength(p, end);
        if (!started) {
            if (space == 0) {
                started = true;
                quoted = c == '"';
            }
        } else if (quoted && c == '"') {
            quoted = false;
        }
        if (!token)
            token = p;
        p += space > 0 ? space : 1;
    }
    if (token) {
        finish(token, end);
    } else if (!spaceDelimiter && end > lineBegin && end[-1] == delimiter) {
        sink(end, end);
    }
}

// Number of values splitSimple gives for a plain line, without keeping them (no cap on their
// number: the cap of splitSimple only sends long lines to the general walk, which agrees);
// -1 when the line needs the general walk.
inline int countSimple(const char *p, const char *end, char delimiter)
{
    int n = 0;
    if (delimiter == ' ') {
        // Two passes without branches, which the compiler runs many bytes at a time (a data line
        // is a few hundred): whether every byte is simple, and how many values begin (a byte
        // other than the blank after a blank or at the start).
        const auto *u = reinterpret_cast<const unsigned char *>(p);
        const size_t size = size_t(end - p);
        if (size == 0)
            return 0;
        // Byte-wide flags and counts (the starts counted in blocks of 255 bytes): with int ones
        // the compiler widened every byte to 32 bits, 4 bytes at a time.
        unsigned char bad = 0;
        for (size_t i = 0; i < size; ++i)
            bad |= static_cast<unsigned char>((u[i] < 0x20) | (u[i] >= 0x7F) | (u[i] == '"'));
        if (bad)
            return -1;
        n = u[0] != ' ';
        for (size_t i = 1; i < size;) {
            const size_t stop = i + std::min<size_t>(size - i, 255);
            unsigned char starts = 0;
            for (; i < stop; ++i)
                starts += static_cast<unsigned char>((u[i] != ' ') & (u[i - 1] == ' '));
            n += starts;
        }
        return n;
    }
    if (delimiter == ',') {
        for (const char *q = p; q < end; ++q) {
            if (*q == ',')
                ++n;
            else if (!simpleByte(*q))
                return -1;
        }
        return end > p ? n + 1 : 0;
    }
    return -1;
}

// Number of values split gives for [p, end).
inline int count(const char *p, const char *end, char delimiter)
{
    const int simple = countSimple(p, end, delimiter);
    if (simple >= 0)
        return simple;
    int n = 0;
    split(p, end, delimiter, [&n](const char *, const char *) {
        ++n;
        return true;
    });
    return n;
}

// The plain decimal forms LAS data hold ([+-]digits[.digits][(e|E)[+-]digits], at most 19 digits
// in all), converted where one product or quotient of exact doubles gives the value: a mantissa
// up to 2^53 and a power of ten up to 10^22 are exact, and one operation on them rounds once,
// correctly, as the general conversion does (its bits). Returns where the number read ends, or
// nullptr when the text needs the general conversion. Ended: the byte at end is readable and
// neither a digit nor a point (a line's end, a blank), so that the digits need no bound.
template <bool Ended>
inline const char *toDoubleShortIn(const char *p, const char *end, double *value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    unsigned long long mantissa = 0;
    const char *digits = p;
    while ((Ended || p < end) && static_cast<unsigned char>(*p - '0') < 10) {
        mantissa = mantissa * 10 + static_cast<unsigned char>(*p - '0');
        ++p;
    }
    long long count = p - digits;
    int exponent = 0;
    if ((Ended || p < end) && *p == '.') {
        const char *fraction = ++p;
        while ((Ended || p < end) && static_cast<unsigned char>(*p - '0') < 10) {
            mantissa = mantissa * 10 + static_cast<unsigned char>(*p - '0');
            ++p;
        }
        exponent = -int(p - fraction);
        count -= exponent;
    }
    if (count == 0 || count > 19)
        return nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool down = false;
        if (p < end && (*p == '-' || *p == '+')) {
            down = *p == '-';
            ++p;
        }
        const char *first = p;
        int power = 0;
        while (p < end && static_cast<unsigned char>(*p - '0') < 10 && p - first < 4) {
            power = power * 10 + (*p - '0');
            ++p;
        }
        if (p == first || (p < end && static_cast<unsigned char>(*p - '0') < 10))
            return nullptr;
        exponent += down ? -power : power;
    }
    if (mantissa > (1ull << 53) || exponent < -22 || exponent > 22)
        return nullptr;
    const double m = double(static_cast<long long>(mantissa)); // within 2^53: one signed conversion
    const double v = exponent < 0 ? m / kPowers[-exponent] : m * kPowers[exponent];
    *value = negative ? -v : v;
    return p;
}

inline const char *toDoubleShort(const char *p, const char *end, double *value)
{
    return toDoubleShortIn<false>(p, end, value);
}

inline const char *toDoubleShortEnded(const char *p, const char *end, double *value)
{
    return toDoubleShortIn<true>(p, end, value);
}

// C-locale conversion of the whole trimmed text; non-finite values do not convert.
inline bool toDoubleTrimmed(const char *b, const char *e, double *value)
{
    if (toDoubleShort(b, e, value) == e)
        return true;
    if (b < e && *b == '+' && e - b > 1 && b[1] != '-' && b[1] != '+')
        ++b;
    if (b >= e)
        return false;
    const std::from_chars_result r = std::from_chars(b, e, *value);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(*value);
}

inline bool toDouble(const char *b, const char *e, double *value)
{
    trim(&b, &e);
    return toDoubleTrimmed(b, e, value);
}

} // namespace LasBytes

#endif
