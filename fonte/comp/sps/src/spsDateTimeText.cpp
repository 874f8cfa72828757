#include "spsDateTimeText.h"

#include <QCalendar>
#include <QDate>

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
    // Qt reads a two-digit year in the 1900s, and 1900 has no 29 February: the text is read in
    // the Julian calendar, whose leap years come every four years as in 1901-2099, and the
    // year is placed by the pivot before the date is checked. Week-day names follow the
    // Gregorian calendar, so a mask with them keeps Qt's reading.
    if (!twoDigitYear || mask.contains(QLatin1String("ddd"))) {
        QDateTime value = QDateTime::fromString(text, mask);
        if (twoDigitYear && value.isValid() && value.date().year() < kSpsTwoDigitYearPivot)
            value = value.addYears(100);
        return value;
    }
    const QCalendar julian(QCalendar::System::Julian);
    QDateTime value = QDateTime::fromString(text, mask, julian);
    if (!value.isValid())
        return QDateTime();
    const QCalendar::YearMonthDay parts = julian.partsFromDate(value.date());
    const int year = parts.year < kSpsTwoDigitYearPivot ? parts.year + 100 : parts.year;
    const QDate date(year, parts.month, parts.day);
    if (!date.isValid())
        return QDateTime();
    value.setDate(date);
    return value;
}

} // namespace Sps
