/*
 * Turns typed text into a finite double, taking either a comma or a point as the decimal mark,
 * whatever the user's locale.
 */
#include "displayViewerNumberText.h"

#include "callStack.h"

#include <QLocale>

#include <cmath>

bool displayViewerReadNumber(const QString &text, double *value)
{
    CALL_STACK_SCOPE("displayViewerReadNumber");
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // One separator only: "1.234,5" is ambiguous between locales and is refused.
    const int commas = int(t.count(QLatin1Char(',')));
    if (commas > 1 || (commas == 1 && t.contains(QLatin1Char('.'))))
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // Infinity and NaN are refused too; on failure the caller's value keeps what it held.
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}
