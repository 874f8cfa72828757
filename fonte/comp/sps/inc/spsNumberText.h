#ifndef SPSNUMBERTEXT_H
#define SPSNUMBERTEXT_H

#include "spsExport.h"

#include <QChar>
#include <QStringView>

#include <charconv>
#include <cmath>
#include <system_error>

// Numbers written with a chosen decimal and thousands separator (a null QChar for none), read in
// the C locale. A thousands separator equal to the decimal one counts as none, so "1.5" never
// reads 15. Infinities and NaN are no numbers.
namespace Sps {

// The decimal separator at most once, no thousands separator after it; split at the thousands
// separator, the first group has 1 to 3 characters (a sign counts) and every later one exactly 3.
SPS_EXPORT bool isNumberText(QStringView text, QChar decimalSeparator, QChar thousandsSeparator);
// The value, or 0 with *ok false for a text isNumberText refuses or that does not convert.
// Blanks around the text are ignored.
SPS_EXPORT double textToNumber(QStringView text, QChar decimalSeparator, QChar thousandsSeparator,
                               bool *ok = nullptr);

// The text without the ASCII blanks (space, tab to carriage return) at its ends, as the pointers
// to its first character and past its last.
inline void trimAsciiBlanks(QStringView text, const char16_t **begin, const char16_t **end)
{
    const char16_t *b = text.utf16();
    const char16_t *e = b + text.size();
    const auto blank = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (b < e && blank(*b))
        ++b;
    while (e > b && blank(e[-1]))
        --e;
    *begin = b;
    *end = e;
}

// textToNumber(text, '.', QChar(), ok), inline for readers that convert every field of a large
// file: short texts trimmed of ASCII blanks and all ASCII go straight to from_chars; any other
// text takes textToNumber.
inline double textToPointNumber(QStringView text, bool *ok)
{
    const char16_t *begin = nullptr;
    const char16_t *end = nullptr;
    trimAsciiBlanks(text, &begin, &end);
    char narrow[64];
    const qsizetype size = end - begin;
    // Blanks beyond ASCII at the edges, long texts: the general reading.
    if (size == 0 || size >= qsizetype(sizeof narrow) || *begin > 127 || end[-1] > 127)
        return textToNumber(text, QLatin1Char('.'), QChar(), ok);
    *ok = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (begin[i] > 127)
            return 0.0;
        narrow[i] = char(begin[i]);
    }
    const char *from = narrow;
    const char *to = narrow + size;
    // The C conversion takes a leading plus; from_chars does not.
    if (size > 1 && *from == '+' && from[1] != '-' && from[1] != '+')
        ++from;
    double value = 0.0;
    const auto result = std::from_chars(from, to, value);
    if (result.ec != std::errc() || result.ptr != to || !std::isfinite(value))
        return 0.0;
    *ok = true;
    return value;
}

} // namespace Sps

#endif
