#include "pdmvNumberFormat.h"

#include "callStack.h"

#include <QRegularExpression>

QString pdmvCheckedNumberFormat(const QString &format)
{
    CALL_STACK_SCOPE("pdmvCheckedNumberFormat");
    // The toolkit's own directives (%M, %P, %p, %v with up to two digits) are its defaults.
    static const QRegularExpression safe(QStringLiteral(
        "^(?:[^%]|%%)*%(?:[-+ 0#]*[0-9]{0,2}(?:\\.[0-9]{1,2})?[eEfgG]|[0-9]{0,2}[MPpv])(?:[^%]|%%)*$"));
    // The toolkit formats into fixed buffers: a long literal is no number format either.
    if (format.size() <= 64 && safe.match(format).hasMatch())
        return format;
    return QStringLiteral("%g");
}
