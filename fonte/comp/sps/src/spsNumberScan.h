#ifndef SPSNUMBERSCAN_H
#define SPSNUMBERSCAN_H

#include <QChar>
#include <QLatin1StringView>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace Sps {

// The powers of ten a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits at p, at most 16 and not past end, appended to *digits; where they stop. (Eight
// at a time in a word ran slower than this loop: fields are short.)
inline const char *appendDigits(const char *p, const char *end, std::uint64_t *digits)
{
    const char *limit = end - p > 16 ? p + 16 : end;
    while (p < limit && unsigned(*p - '0') < 10u)
        *digits = *digits * 10 + unsigned(*p++ - '0');
    return p;
}

// The plain decimal text begins with, [-]digits[decimal digits] with at most 15 digits in all:
// its digits as an integer and the power of ten of its decimals are exact doubles, so their one
// division is rounded once, to the nearest, as from_chars rounds the text: the same value without
// the general parse. Where the decimal stops; nullptr when the text begins with no such decimal
// (no digit before the separator or after it, more digits), which from_chars then reads.
inline const char *decimalPrefix(const char *p, const char *end, char decimal, double *value)
{
    const bool negative = p < end && *p == '-';
    p += negative;
    std::uint64_t digits = 0;
    const char *whole = p;
    p = appendDigits(p, end, &digits);
    const long wholeDigits = long(p - whole);
    long decimals = 0;
    if (p < end && *p == decimal) {
        const char *first = ++p;
        p = appendDigits(p, end, &digits);
        decimals = long(p - first);
        if (decimals == 0)
            return nullptr;
    }
    if (wholeDigits == 0 || wholeDigits + decimals > 15)
        return nullptr;
    const double v = double(digits) / kExactPowersOfTen[decimals];
    *value = negative ? -v : v;
    return p;
}

// decimalPrefix over a text that a byte other than a digit and the decimal ends (a line end,
// the NUL after a QByteArray's bytes): the loops over the digits test no bounds.
inline const char *terminatedDecimalPrefix(const char *p, char decimal, double *value)
{
    const bool negative = *p == '-';
    p += negative;
    std::uint64_t digits = 0;
    const char *whole = p;
    while (unsigned(*p - '0') < 10u)
        digits = digits * 10 + unsigned(*p++ - '0');
    const long wholeDigits = long(p - whole);
    long decimals = 0;
    if (*p == decimal) {
        const char *first = ++p;
        while (unsigned(*p - '0') < 10u)
            digits = digits * 10 + unsigned(*p++ - '0');
        decimals = long(p - first);
        if (decimals == 0)
            return nullptr;
    }
    // More digits may have wrapped the integer round: they are refused here.
    if (wholeDigits == 0 || wholeDigits + decimals > 15)
        return nullptr;
    const double v = double(digits) / kExactPowersOfTen[decimals];
    *value = negative ? -v : v;
    return p;
}

// The whole text a plain decimal with a point (decimalPrefix).
inline bool shortDecimal(const char *begin, const char *end, double *value)
{
    return decimalPrefix(begin, end, '.', value) == end;
}

// textToNumber of a Latin-1 field (spsNumberText.cpp): the reader's byte lines take it.
double asciiToNumber(QLatin1StringView text, QChar decimalSeparator, QChar thousandsSeparator, bool *ok);

// asciiToNumber of a trimmed field with a point for decimals and no thousands separator, inline
// for the reader's loop over every field: the text as from_chars reads it (a leading plus
// aside), whole and finite.
inline double trimmedPointNumber(const char *begin, const char *end, bool *ok)
{
    *ok = false;
    if (begin == end)
        return 0.0;
    if (end - begin > 1 && *begin == '+' && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double value = 0.0;
    if (shortDecimal(begin, end, &value)) {
        *ok = true;
        return value;
    }
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return 0.0;
    *ok = true;
    return value;
}

} // namespace Sps

#endif
