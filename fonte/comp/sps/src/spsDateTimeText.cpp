#include "spsDateTimeText.h"

namespace {
constexpr int kSpsTwoDigitYearPivot = 1950;
}

namespace Sps {

bool maskHasTwoDigitYear(const QString &mask)
{
    return mask.contains(QLatin1String("yy")) && !mask.contains(QLatin1String("yyy"));
}

QDateTime readDateTime(const QString &text, const QString &mask, bool twoDigitYear)
{
    QDateTime value = QDateTime::fromString(text, mask);
    if (twoDigitYear && value.isValid() && value.date().year() < kSpsTwoDigitYearPivot)
        value = value.addYears(100);
    return value;
}

} // namespace Sps
