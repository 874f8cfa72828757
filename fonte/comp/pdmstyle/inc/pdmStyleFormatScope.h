#ifndef PDMSTYLEFORMATSCOPE_H
#define PDMSTYLEFORMATSCOPE_H

#include "pdmstyleExport.h"

namespace PdmStyleUtils {

// Sets full precision and the decimal separator for the life of the scope and puts back what
// was there before, also when the code inside returns early or throws (tables, exports).
class PDMSTYLE_EXPORT FormatScope
{
public:
    FormatScope(bool fullPrecision, char decimalSeparator);
    ~FormatScope();

    FormatScope(const FormatScope &) = delete;
    FormatScope &operator=(const FormatScope &) = delete;

private:
    bool m_oldFullPrecision;
    char m_oldDecimalSeparator;
};

} // namespace PdmStyleUtils

#endif
