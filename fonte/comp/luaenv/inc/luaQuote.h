#ifndef LUAQUOTE_H
#define LUAQUOTE_H

#include "luaenvExport.h"

#include <QByteArray>
#include <QString>

// Writes values into generated Lua text so that they read back exactly.
class LUAENV_EXPORT LuaQuote
{
public:
    // A double-quoted Lua string literal of the text's UTF-8 bytes; control characters, quotes
    // and backslashes escaped, other characters kept as they are.
    static QString string(const QString &text);
    // The same between single quotes, every control character but CR and LF as a three-digit
    // escape (so a digit after it stays a digit).
    static QString singleQuoted(const QString &text);
    // The same for any bytes; the result is plain ASCII (every other byte escaped as \ddd).
    static QString bytes(const QByteArray &data);
    // A number that reads back to the same double: shortest of 15 to 17 significant digits in the
    // C locale; infinities and NaN as (1/0), (-1/0) and (0/0), negative zero as (-1/(1/0)).
    static QString number(double value);
    // An integer written plainly.
    static QString integer(qint64 value);
    // The text in a long bracket whose level does not occur in it ([[...]], [=[...]=], ...).
    // Long brackets turn every line break into "\n": use string() for exact bytes.
    static QString longBracket(const QString &text);
};

#endif
