#include "spsNumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {


// The group rule on the integer part [begin, end) of the text.
bool spsGroupsAccepted(QStringView integer, QChar thousands)
{
    if (thousands.isNull())
        return true;
    qsizetype groups = 0;
    qsizetype length = 0;
    for (const QChar c : integer) {
        if (c != thousands) {
            ++length;
            continue;
        }
        if (groups == 0 ? (length < 1 || length > 3) : length != 3)
            return false;
        ++groups;
        length = 0;
    }
    return groups == 0 || length == 3;
}

QChar spsEffectiveThousands(QChar decimal, QChar thousands)
{
    return thousands == decimal ? QChar() : thousands;
}

} // namespace

namespace Sps {

bool isNumberText(QStringView text, QChar decimalSeparator, QChar thousandsSeparator)
{
    if (text.isEmpty())
        return false;
    const QChar thousands = spsEffectiveThousands(decimalSeparator, thousandsSeparator);
    qsizetype decimalAt = -1;
    if (!decimalSeparator.isNull()) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) != decimalSeparator)
                continue;
            if (decimalAt >= 0)
                return false;
            decimalAt = i;
        }
    }
    QStringView integer = text;
    if (decimalAt >= 0) {
        if (!thousands.isNull() && text.mid(decimalAt + 1).contains(thousands))
            return false;
        integer = text.left(decimalAt);
    }
    return spsGroupsAccepted(integer, thousands);
}

double textToNumber(QStringView text, QChar decimalSeparator, QChar thousandsSeparator, bool *ok)
{
    // One pass without allocations for the usual short texts: a column converts millions.
    if (ok)
        *ok = false;
    const QStringView view = text.trimmed();
    if (!isNumberText(view, decimalSeparator, thousandsSeparator))
        return 0.0;
    const QChar thousands = spsEffectiveThousands(decimalSeparator, thousandsSeparator);
    char small[64];
    std::string large;
    char *out = small;
    if (view.size() >= qsizetype(sizeof(small))) {
        large.resize(size_t(view.size()) + 1);
        out = large.data();
    }
    qsizetype n = 0;
    for (const QChar c : view) {
        if (!thousands.isNull() && c == thousands)
            continue;
        if (!decimalSeparator.isNull() && c == decimalSeparator) {
            out[n++] = '.';
            continue;
        }
        if (c.unicode() > 127)
            return 0.0;
        // A point or comma that is not the chosen decimal separator is not taken for one; with
        // none chosen, only the point serves.
        if ((c == QLatin1Char('.') && !decimalSeparator.isNull()) || c == QLatin1Char(','))
            return 0.0;
        out[n++] = char(c.unicode());
    }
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
