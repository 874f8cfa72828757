/*
 * Switches the process-wide full precision and decimal separator for the lifetime of an object and
 * then restores the previous values, so nested scopes must end in reverse order.
 */
#include "pdmStyleFormatScope.h"

#include "callStack.h"
#include "pdmStyleUtils.h"

PdmStyleUtils::FormatScope::FormatScope(bool fullPrecision, char decimalSeparator)
    : m_oldFullPrecision(PdmStyleUtils::fullPrecision()),
      m_oldDecimalSeparator(PdmStyleUtils::decimalSeparator())
{
    CALL_STACK_SCOPE("PdmStyleUtils::FormatScope::FormatScope");
    // The initialisers have read the old settings before these calls replace them.
    setFullPrecision(fullPrecision);
    setDecimalSeparator(decimalSeparator);
}

PdmStyleUtils::FormatScope::~FormatScope()
{
    CALL_STACK_SCOPE("PdmStyleUtils::FormatScope::~FormatScope");
    setFullPrecision(m_oldFullPrecision);
    setDecimalSeparator(m_oldDecimalSeparator);
}
