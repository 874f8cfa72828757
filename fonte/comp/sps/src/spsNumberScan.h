#ifndef SPSNUMBERSCAN_H
#define SPSNUMBERSCAN_H

#include <QChar>
#include <QLatin1StringView>

#include <charconv>
#include <cmath>
#include <system_error>

namespace Sps {

// textToNumber over ASCII bytes, for the reader's lines that are all ASCII: the same rules,
// without widening the text first.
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
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return 0.0;
    *ok = true;
    return value;
}

} // namespace Sps

#endif
