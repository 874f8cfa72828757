#ifndef SPSNUMBERSCAN_H
#define SPSNUMBERSCAN_H

#include <QChar>
#include <QLatin1StringView>

namespace Sps {

// textToNumber over ASCII bytes, for the reader's lines that are all ASCII: the same rules,
// without widening the text first.
double asciiToNumber(QLatin1StringView text, QChar decimalSeparator, QChar thousandsSeparator, bool *ok);

} // namespace Sps

#endif
