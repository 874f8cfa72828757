#include "spsNumberText.h"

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
bool spsScanNumber(QStringView text, QChar decimalChar, QChar thousandsGiven, char *out, qsizetype *length)
{
    if (text.isEmpty())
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
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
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

} // namespace

namespace Sps {

bool isNumberText(QStringView text, QChar decimalSeparator, QChar thousandsSeparator)
{
    return spsScanNumber(text, decimalSeparator, thousandsSeparator, nullptr, nullptr);
}

double textToNumber(QStringView text, QChar decimalSeparator, QChar thousandsSeparator, bool *ok)
{
    // One pass without allocations for the usual short texts: a column converts millions.
    if (ok)
        *ok = false;
    const QStringView view = text.trimmed();
    char small[64];
    std::string large;
    char *out = small;
    if (view.size() >= qsizetype(sizeof(small))) {
        large.resize(size_t(view.size()) + 1);
        out = large.data();
    }
    qsizetype n = 0;
    if (!spsScanNumber(view, decimalSeparator, thousandsSeparator, out, &n))
        return 0.0;
    const char *begin = out;
    // The C conversion takes a leading plus; from_chars does not.
    if (n > 1 && out[0] == '+' && out[1] != '-' && out[1] != '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, out + n, value);
    if (result.ec != std::errc() || result.ptr != out + n || !std::isfinite(value))
        return 0.0;
    if (ok)
        *ok = true;
    return value;
}

} // namespace Sps
