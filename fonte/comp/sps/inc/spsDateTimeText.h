#ifndef SPSDATETIMETEXT_H
#define SPSDATETIMETEXT_H

#include "spsExport.h"

#include <QDateTime>
#include <QString>

namespace Sps {

// Whether the mask writes the year in two digits ("yy", not "yyyy").
SPS_EXPORT bool maskHasTwoDigitYear(const QString &mask);
// The date and time the text writes in Qt's mask notation; a two-digit year before 50 is in
// the 2000s (Qt reads 1900-1999). Invalid when the text does not fit the mask.
SPS_EXPORT QDateTime readDateTime(const QString &text, const QString &mask, bool twoDigitYear);
inline QDateTime readDateTime(const QString &text, const QString &mask)
{
    return readDateTime(text, mask, maskHasTwoDigitYear(mask));
}

} // namespace Sps

#endif
