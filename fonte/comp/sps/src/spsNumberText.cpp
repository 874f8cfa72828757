#include "spsNumberText.h"

#include "spsNumberScan.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

QChar spsEffectiveThousands(QChar decimal, QChar thousands)
{
    return thousands == decimal ? QChar() : thousands;
}

// The one reading of the number rules: whether the text is written as a number, and, when out
// is given, the text as the C conversion reads it (thousands separators dropped, the decimal
// separator as a point) in out[0..*length). False when a character can never convert.
template <class Char>
bool spsScanNumber(const Char *text, qsizetype size, QChar decimalChar, QChar thousandsGiven, char *out,
                   qsizetype *length)
{
    if (size == 0)
        return false;
    // 0 never occurs in a text we read: it stands for "no separator".
    const char16_t decimal = decimalChar.unicode();
    const char16_t thousands = spsEffectiveThousands(decimalChar, thousandsGiven).unicode();
    // With a decimal separator chosen, a point is not taken for one.
    const char16_t refusedPoint = decimal ? u'.' : 0xFFFF;
    bool decimalSeen = false;
    qsizetype groups = 0;
    qsizetype groupLength = 0;
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (c == thousands && thousands) {
            if (decimalSeen || (groups == 0 ? (groupLength < 1 || groupLength > 3) : groupLength != 3))
                return false;
            ++groups;
            groupLength = 0;
            continue;
        }
        if (c == decimal && decimal) {
            if (decimalSeen || (groups > 0 && groupLength != 3))
                return false;
            decimalSeen = true;
            if (out)
                out[n++] = '.';
            continue;
        }
        groupLength += !decimalSeen;
        if (out) {
            // A point or comma that is not the chosen decimal separator is not taken for one.
            if (c > 127 || c == refusedPoint || c == u',')
                return false;
            out[n++] = char(c);
        }
    }
    if (!decimalSeen && groups > 0 && groupLength != 3)
        return false;
    if (length)
        *length = n;
    return true;
}

// The C conversion of the scanned text; *ok is false on entry.
double spsConvertC(const char *begin, const char *end, bool *ok)
{
    // The C conversion takes a leading plus; from_chars does not.
    if (end - begin > 1 && *begin == '+' && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double value = 0.0;
    if (Sps::shortDecimal(begin, end, &value)) {
        if (ok)
            *ok = true;
        return value;
    }
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return 0.0;
    if (ok)
        *ok = true;
    return value;
}

// The conversion of a trimmed text, UTF-16 or ASCII.
template <class Char>
double spsTrimmedToNumber(const Char *text, qsizetype size, QChar decimalSeparator, QChar thousandsSeparator,
                          bool *ok)
{
    // One pass without allocations for the usual short texts: a column converts millions.
    if (ok)
        *ok = false;
    char small[64];
    std::string large;
    char *out = small;
    if (size >= qsizetype(sizeof(small))) {
        large.resize(size_t(size) + 1);
        out = large.data();
    }
    qsizetype n = 0;
    if (!spsScanNumber(text, size, decimalSeparator, thousandsSeparator, out, &n))
        return 0.0;
    return spsConvertC(out, out + n, ok);
}

bool spsIsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

namespace Sps {

bool isNumberText(QStringView text, QChar decimalSeparator, QChar thousandsSeparator)
{
    return spsScanNumber(text.utf16(), text.size(), decimalSeparator, thousandsSeparator, nullptr, nullptr);
}

double textToNumber(QStringView text, QChar decimalSeparator, QChar thousandsSeparator, bool *ok)
{
    const QStringView view = text.trimmed();
    return spsTrimmedToNumber(view.utf16(), view.size(), decimalSeparator, thousandsSeparator, ok);
}

double asciiToNumber(QLatin1StringView text, QChar decimalSeparator, QChar thousandsSeparator, bool *ok)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin < end && spsIsAsciiSpace(*begin))
        ++begin;
    while (end > begin && spsIsAsciiSpace(end[-1]))
        --end;
    // With a point for decimals and no thousands separator the scan would copy the text as it
    // is, and from_chars refuses all it refuses (a second point, a comma, a letter).
    if (decimalSeparator == QLatin1Char('.') && spsEffectiveThousands(decimalSeparator, thousandsSeparator).isNull()) {
        if (ok)
            *ok = false;
        return begin == end ? 0.0 : spsConvertC(begin, end, ok);
    }
    return spsTrimmedToNumber(reinterpret_cast<const uchar *>(begin), end - begin, decimalSeparator,
                              thousandsSeparator, ok);
}

} // namespace Sps
