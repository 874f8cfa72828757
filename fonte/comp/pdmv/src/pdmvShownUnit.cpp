#include "pdmvShownUnit.h"

#include "callStack.h"

bool pdmvIsNoUnitSymbol(const QString &symbol)
{
    CALL_STACK_SCOPE("pdmvIsNoUnitSymbol");
    const QString text = symbol.trimmed();
    return text.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("UNITLESS"), Qt::CaseInsensitive) == 0;
}

Unit pdmvShownUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("pdmvShownUnit");
    // A unit the database knows is a unit, whatever its name.
    return !unit.isKnown() && pdmvIsNoUnitSymbol(unit.symbol()) ? Unit() : unit;
}
