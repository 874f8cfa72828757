#ifndef SPSNUMBERTEXT_H
#define SPSNUMBERTEXT_H

#include "spsExport.h"

#include <QChar>
#include <QStringView>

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

} // namespace Sps

#endif
