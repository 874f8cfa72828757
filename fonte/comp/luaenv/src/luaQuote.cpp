#include "luaQuote.h"

#include "callStack.h"

#include <cmath>

namespace {

// Appends the literal form of data between quote characters; with keepHigh, bytes from 0x80
// up are kept (UTF-8 text); without namedTab a tab is written as a decimal escape.
void luaQuoteAppend(QByteArray *out, const QByteArray &data, bool keepHigh, char quote = '"',
                    bool namedTab = true)
{
    out->reserve(out->size() + data.size() + 2);
    out->append(quote);
    for (const char c : data) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == quote) {
            out->append('\\');
            out->append(c);
            continue;
        }
        switch (c) {
        case '\\':
            out->append("\\\\");
            break;
        case '\n':
            out->append("\\n");
            break;
        case '\r':
            out->append("\\r");
            break;
        case '\t':
            out->append(namedTab ? "\\t" : "\\009");
            break;
        default:
            if (u < 0x20 || u == 0x7f || (u >= 0x80 && !keepHigh)) {
                // Always three digits, so that a digit that follows is not taken into the escape.
                char buf[5] = {'\\', char('0' + u / 100), char('0' + (u / 10) % 10), char('0' + u % 10), 0};
                out->append(buf, 4);
            } else {
                out->append(c);
            }
        }
    }
    out->append(quote);
}

// True when the closing bracket of the level could end the long string early.
bool luaQuoteLevelClashes(const QString &text, int level)
{
    const QString equals(level, QLatin1Char('='));
    const QString close = QLatin1Char(']') + equals + QLatin1Char(']');
    if (text.contains(close) || text.endsWith(QLatin1Char(']') + equals))
        return true;
    // Lua 5.1 refuses a nested "[[" inside a level-0 long string.
    return level == 0 && text.contains(QLatin1String("[["));
}

} // namespace

QString LuaQuote::string(const QString &text)
{
    CALL_STACK_SCOPE("LuaQuote::string");
    QByteArray out;
    luaQuoteAppend(&out, text.toUtf8(), true);
    return QString::fromUtf8(out);
}

QString LuaQuote::singleQuoted(const QString &text)
{
    CALL_STACK_SCOPE("LuaQuote::singleQuoted");
    QByteArray out;
    luaQuoteAppend(&out, text.toUtf8(), true, '\'', false);
    return QString::fromUtf8(out);
}

QString LuaQuote::bytes(const QByteArray &data)
{
    CALL_STACK_SCOPE("LuaQuote::bytes");
    QByteArray out;
    luaQuoteAppend(&out, data, false);
    return QString::fromLatin1(out);
}

QString LuaQuote::number(double value)
{
    CALL_STACK_SCOPE("LuaQuote::number");
    if (std::isnan(value))
        return QStringLiteral("(0/0)");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("(1/0)") : QStringLiteral("(-1/0)");
    // Lua 5.1 merges the constants 0 and -0 of one function: make -0 at run time instead.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("(-1/(1/0))") : QStringLiteral("0");
    // Qt's conversions ignore the locale: always a decimal point.
    for (int precision = 15; precision <= 17; ++precision) {
        const QByteArray text = QByteArray::number(value, 'g', precision);
        bool ok = false;
        if (precision == 17 || (text.toDouble(&ok) == value && ok))
            return QString::fromLatin1(text);
    }
    return QString();
}

QString LuaQuote::integer(qint64 value)
{
    CALL_STACK_SCOPE("LuaQuote::integer");
    return QString::number(value);
}

QString LuaQuote::longBracket(const QString &text)
{
    CALL_STACK_SCOPE("LuaQuote::longBracket");
    int level = 0;
    while (luaQuoteLevelClashes(text, level))
        ++level;
    const QString equals(level, QLatin1Char('='));
    QString out = QLatin1Char('[') + equals + QLatin1Char('[');
    // Lua drops a line break right after the opening bracket: repeat a leading one.
    if (text.startsWith(QLatin1Char('\n')) || text.startsWith(QLatin1Char('\r')))
        out += text.at(0);
    out += text;
    out += QLatin1Char(']') + equals + QLatin1Char(']');
    return out;
}
