/*
 * Builds detached copies of Lua values, either from a live Lua stack or by parsing literal text
 * without running it. The parser is a recursive descent over a shared cursor: parse starts it,
 * displayOrgLiteralValue picks a reader by the first character, and tables call back into it for
 * their contents. Each reader leaves the cursor after what it consumed and returns false once an
 * error is recorded. fromLua fills the same structure from a stack index and leaves the stack as
 * it found it. The conversion methods then work on the copy alone.
 */
#include "displayOrgLiteral.h"

#include "callStack.h"

#include <QObject>

#include <cmath>
#include <lua.hpp>

namespace {
// Shared by the parser and fromLua. It bounds their recursion, and in fromLua it also ends the
// walk through a table that contains itself.
const int displayOrgLiteralMaxDepth = 64;

// State of one parse, passed by reference through all readers. text is a reference, so the string
// given to parse must outlive the cursor; pos counts QChar units from 0.
struct DisplayOrgLiteralCursor
{
    const QString &text;
    int pos = 0;
    QString error;
};

// Keeps the first message, since that one is nearest to the cause, and reports the position
// counted from 1. Returning false lets a reader record the failure and leave in one statement.
bool displayOrgLiteralFail(DisplayOrgLiteralCursor &c, const QString &what)
{
    if (c.error.isEmpty())
        c.error = QObject::tr("Texto de template inválido na posição %1: %2", "DisplayOrgTemplates").arg(c.pos + 1).arg(what);
    return false;
}

// Moves past white space and -- comments in any mix. A comment stops at the newline, which the
// next turn of the loop takes as white space; a single minus is left for the number reader.
void displayOrgLiteralSkip(DisplayOrgLiteralCursor &c)
{
    const int n = c.text.size();
    while (c.pos < n) {
        const QChar ch = c.text.at(c.pos);
        if (ch.isSpace()) {
            ++c.pos;
        } else if (ch == QLatin1Char('-') && c.pos + 1 < n && c.text.at(c.pos + 1) == QLatin1Char('-')) {
            while (c.pos < n && c.text.at(c.pos) != QLatin1Char('\n'))
                ++c.pos;
        } else {
            break;
        }
    }
}

// The limit of 128 keeps names to ASCII, because isLetter alone would also accept accented
// letters.
bool displayOrgLiteralIsNameStart(QChar ch)
{
    return ch == QLatin1Char('_') || (ch.unicode() < 128 && ch.isLetter());
}

// Takes digits as well, so callers check the first character with displayOrgLiteralIsNameStart
// before they call it.
QString displayOrgLiteralName(DisplayOrgLiteralCursor &c)
{
    const int start = c.pos;
    while (c.pos < c.text.size()) {
        const QChar ch = c.text.at(c.pos);
        if (!displayOrgLiteralIsNameStart(ch) && !(ch.unicode() < 128 && ch.isDigit()))
            break;
        ++c.pos;
    }
    return c.text.mid(start, c.pos - start);
}

// A quoted Lua string with its escapes; the text between the quotes is UTF-8 after decoding.
bool displayOrgLiteralString(DisplayOrgLiteralCursor &c, QString *out)
{
    const QChar quote = c.text.at(c.pos++);
    // Bytes are gathered first and decoded at the closing quote, because decimal escapes may spell
    // one character in several bytes: \195\169 gives é.
    QByteArray bytes;
    const int n = c.text.size();
    while (c.pos < n) {
        const QChar ch = c.text.at(c.pos++);
        if (ch == quote) {
            *out = QString::fromUtf8(bytes);
            return true;
        }
        if (ch == QLatin1Char('\n'))
            return displayOrgLiteralFail(c, QObject::tr("quebra de linha em texto", "DisplayOrgTemplates"));
        if (ch != QLatin1Char('\\')) {
            bytes.append(QString(ch).toUtf8());
            continue;
        }
        // A backslash at the very end leaves the loop and is reported as a string without an end.
        if (c.pos >= n)
            break;
        const QChar e = c.text.at(c.pos++);
        switch (e.unicode()) {
        case 'n': bytes.append('\n'); break;
        case 'r': bytes.append('\r'); break;
        case 't': bytes.append('\t'); break;
        case 'a': bytes.append('\a'); break;
        case 'b': bytes.append('\b'); break;
        case 'f': bytes.append('\f'); break;
        case 'v': bytes.append('\v'); break;
        case '\\': bytes.append('\\'); break;
        case '"': bytes.append('"'); break;
        case '\'': bytes.append('\''); break;
        case '\n': bytes.append('\n'); break;
        default:
            if (e.unicode() >= '0' && e.unicode() <= '9') {
                int value = e.unicode() - '0';
                // A decimal escape takes at most three digits: \1234 is byte 123 followed by the
                // character 4, while \300 passes 255 and is refused.
                for (int k = 0; k < 2 && c.pos < n && c.text.at(c.pos).unicode() >= '0' && c.text.at(c.pos).unicode() <= '9'; ++k)
                    value = value * 10 + (c.text.at(c.pos++).unicode() - '0');
                if (value > 255)
                    return displayOrgLiteralFail(c, QObject::tr("escape inválido", "DisplayOrgTemplates"));
                bytes.append(char(value));
            } else {
                return displayOrgLiteralFail(c, QObject::tr("escape inválido", "DisplayOrgTemplates"));
            }
        }
    }
    return displayOrgLiteralFail(c, QObject::tr("texto sem fim", "DisplayOrgTemplates"));
}

bool displayOrgLiteralNumber(DisplayOrgLiteralCursor &c, double *out)
{
    const int start = c.pos;
    if (c.text.at(c.pos) == QLatin1Char('-'))
        ++c.pos;
    while (c.pos < c.text.size()) {
        const QChar ch = c.text.at(c.pos);
        // A later minus is accepted from the third character on, as in 1e-5. In 1-2 the run stops
        // after the 1, and the caller rejects what is left.
        if (!(ch.unicode() < 128 && (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('e')
                                      || ch == QLatin1Char('E') || ch == QLatin1Char('+')
                                      || (ch == QLatin1Char('-') && c.pos > start + 1))))
            break;
        ++c.pos;
    }
    bool ok = false;
    const double value = c.text.mid(start, c.pos - start).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return displayOrgLiteralFail(c, QObject::tr("número inválido", "DisplayOrgTemplates"));
    *out = value;
    return true;
}

// Declared ahead because values and tables call each other.
bool displayOrgLiteralValue(DisplayOrgLiteralCursor &c, DisplayOrgLiteral *out, int depth);

// Expects the cursor on the opening brace. Accepts name = value and positional values, in any mix;
// keys in square brackets are not read and end in an error.
bool displayOrgLiteralTable(DisplayOrgLiteralCursor &c, DisplayOrgLiteral *out, int depth)
{
    ++c.pos;
    out->kind = DisplayOrgLiteral::Table;
    for (;;) {
        displayOrgLiteralSkip(c);
        if (c.pos >= c.text.size())
            return displayOrgLiteralFail(c, QObject::tr("tabela sem fim", "DisplayOrgTemplates"));
        if (c.text.at(c.pos) == QLatin1Char('}')) {
            ++c.pos;
            return true;
        }
        // name = value, or a positional value.
        const int save = c.pos;
        bool named = false;
        if (displayOrgLiteralIsNameStart(c.text.at(c.pos))) {
            const QString name = displayOrgLiteralName(c);
            displayOrgLiteralSkip(c);
            // Only a following = makes the word a field name. The value is parsed one level
            // deeper, and a repeated name replaces the earlier field.
            if (c.pos < c.text.size() && c.text.at(c.pos) == QLatin1Char('=')) {
                ++c.pos;
                DisplayOrgLiteral value;
                if (!displayOrgLiteralValue(c, &value, depth + 1))
                    return false;
                out->fields.insert(name, value);
                named = true;
            } else {
                // Not a field after all, so the word is read again as a value: in {true, false}
                // both words take this way.
                c.pos = save;
            }
        }
        // A positional nil is stored too, so {nil, 5} has two items and 5 stays second.
        if (!named) {
            DisplayOrgLiteral value;
            if (!displayOrgLiteralValue(c, &value, depth + 1))
                return false;
            out->items.append(value);
        }
        // A separator before the closing brace is fine, as in {1, 2,}. At the end of the text
        // neither branch applies, and the next turn reports the table without an end.
        displayOrgLiteralSkip(c);
        if (c.pos < c.text.size() && (c.text.at(c.pos) == QLatin1Char(',') || c.text.at(c.pos) == QLatin1Char(';')))
            ++c.pos;
        else if (c.pos < c.text.size() && c.text.at(c.pos) != QLatin1Char('}'))
            return displayOrgLiteralFail(c, QObject::tr("esperado ',' ou '}'", "DisplayOrgTemplates"));
    }
}

// Chooses the reader by the first character after white space and comments. On failure out may
// already be partly filled, which is why parse works on a local result.
bool displayOrgLiteralValue(DisplayOrgLiteralCursor &c, DisplayOrgLiteral *out, int depth)
{
    // The outermost value has depth 0, so a value at depth 64 is still read and one at 65 is
    // refused.
    if (depth > displayOrgLiteralMaxDepth)
        return displayOrgLiteralFail(c, QObject::tr("tabelas aninhadas demais", "DisplayOrgTemplates"));
    displayOrgLiteralSkip(c);
    if (c.pos >= c.text.size())
        return displayOrgLiteralFail(c, QObject::tr("valor esperado", "DisplayOrgTemplates"));
    const QChar ch = c.text.at(c.pos);
    if (ch == QLatin1Char('{'))
        return displayOrgLiteralTable(c, out, depth);
    if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
        out->kind = DisplayOrgLiteral::String;
        return displayOrgLiteralString(c, &out->text);
    }
    if (ch == QLatin1Char('-') || ch == QLatin1Char('.') || (ch.unicode() < 128 && ch.isDigit())) {
        out->kind = DisplayOrgLiteral::Number;
        return displayOrgLiteralNumber(c, &out->number);
    }
    if (displayOrgLiteralIsNameStart(ch)) {
        // A word other than true, false or nil falls through to the error below, so names, calls
        // and function bodies are refused.
        const QString word = displayOrgLiteralName(c);
        if (word == QLatin1String("true") || word == QLatin1String("false")) {
            out->kind = DisplayOrgLiteral::Boolean;
            out->boolean = word == QLatin1String("true");
            return true;
        }
        if (word == QLatin1String("nil")) {
            out->kind = DisplayOrgLiteral::Nil;
            return true;
        }
    }
    return displayOrgLiteralFail(c, QObject::tr("só valores literais são aceitos", "DisplayOrgTemplates"));
}

// Turns a number into a string in its own stack slot, so a key in use by lua_next must be copied
// before it comes here. Gives a null string when the value has no text form.
QString displayOrgLiteralLuaText(lua_State *L, int index)
{
    size_t length = 0;
    const char *chars = lua_tolstring(L, index, &length);
    return chars ? QString::fromUtf8(chars, int(length)) : QString();
}
}

// Copies recursively with raw reads, so no metamethod runs. Kinds without a case here, and tables
// beyond the depth limit, keep the default Nil.
DisplayOrgLiteral DisplayOrgLiteral::fromLua(lua_State *L, int index, int depth)
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::fromLua");
    DisplayOrgLiteral value;
    // Made absolute because the pushes below would shift a relative index: with five slots in use,
    // -1 becomes 5. Pseudo-indices, from LUA_REGISTRYINDEX down, are left alone.
    if (index < 0 && index > LUA_REGISTRYINDEX)
        index = lua_gettop(L) + index + 1;
    switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
        value.kind = Boolean;
        value.boolean = lua_toboolean(L, index) != 0;
        break;
    case LUA_TNUMBER:
        value.kind = Number;
        value.number = lua_tonumber(L, index);
        break;
    case LUA_TSTRING:
        value.kind = String;
        value.text = displayOrgLiteralLuaText(L, index);
        break;
    case LUA_TTABLE: {
        // The loops below hold a key, a value and at times a copy of the key; each level of
        // recursion asks for its own room.
        if (depth > displayOrgLiteralMaxDepth || !lua_checkstack(L, 4))
            break;
        value.kind = Table;
        // The array part from 1 until the first nil: # of a table with holes means nothing.
        int n = 0;
        for (int i = 1;; ++i) {
            lua_rawgeti(L, index, i);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                break;
            }
            value.items.append(fromLua(L, -1, depth + 1));
            lua_pop(L, 1);
            n = i;
        }
        lua_pushnil(L);
        while (lua_next(L, index) != 0) {
            const int keyType = lua_type(L, -2);
            QString key;
            if (keyType == LUA_TSTRING) {
                key = displayOrgLiteralLuaText(L, -2);
            } else if (keyType == LUA_TNUMBER) {
                const double k = lua_tonumber(L, -2);
                // Already copied into items. For {1, 2, nil, 4} n is 2, so keys 1 and 2 are
                // skipped here and key 4 becomes the field "4".
                if (k == std::floor(k) && k >= 1 && k <= n) {
                    lua_pop(L, 1);
                    continue;
                }
                // A copy: lua_tolstring on the key itself would confuse lua_next.
                lua_pushvalue(L, -2);
                key = displayOrgLiteralLuaText(L, -1);
                lua_pop(L, 1);
            }
            // Keys that are neither strings nor numbers, such as booleans, leave key null and
            // their pairs are dropped.
            if (!key.isNull())
                value.fields.insert(key, fromLua(L, -1, depth + 1));
            lua_pop(L, 1);
        }
        break;
    }
    default:
        break;
    }
    return value;
}

// Writes to value only on success and to error only on failure; error may be null, value may not.
bool DisplayOrgLiteral::parse(const QString &text, DisplayOrgLiteral *value, QString *error)
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::parse");
    DisplayOrgLiteralCursor c{text, 0, QString()};
    displayOrgLiteralSkip(c);
    // The next character is checked so that a longer word such as returned is not taken for the
    // keyword.
    if (text.mid(c.pos, 6) == QLatin1String("return")
        && (c.pos + 6 >= text.size() || !displayOrgLiteralIsNameStart(text.at(c.pos + 6))))
        c.pos += 6;
    DisplayOrgLiteral result;
    bool ok = displayOrgLiteralValue(c, &result, 0);
    if (ok) {
        // The whole text must be one value: after it just white space and comments may follow, and
        // even a semicolon is refused.
        displayOrgLiteralSkip(c);
        if (c.pos < text.size())
            ok = displayOrgLiteralFail(c, QObject::tr("texto depois do valor", "DisplayOrgTemplates"));
    }
    if (!ok) {
        if (error)
            *error = c.error;
        return false;
    }
    *value = result;
    return true;
}

bool DisplayOrgLiteral::isNil() const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::isNil");
    return kind == Nil;
}

bool DisplayOrgLiteral::isTable() const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::isTable");
    return kind == Table;
}

bool DisplayOrgLiteral::isNumber() const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::isNumber");
    return kind == Number;
}

// On a value that is not a table the map is empty, so lookups can be chained without checking each
// step.
DisplayOrgLiteral DisplayOrgLiteral::field(const QString &name) const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::field");
    return fields.value(name);
}

QString DisplayOrgLiteral::toText() const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::toText");
    switch (kind) {
    case String:
        return text;
    case Boolean:
        return boolean ? QStringLiteral("true") : QStringLiteral("false");
    case Number:
        // Whole numbers below 1e15 fit qint64 and print without a fraction or exponent: 3.0 gives
        // "3". Others use 14 significant digits, so 1e15 gives "1e+15".
        if (number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 14);
    default:
        return QString();
    }
}

// Accepts -2147483647 to 2147483647 and leaves value untouched when it returns false. A NaN is
// refused as well, since it differs from its own floor.
bool DisplayOrgLiteral::toInt(int *value) const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::toInt");
    if (kind != Number || number != std::floor(number) || number < -2147483647.0 || number > 2147483647.0)
        return false;
    *value = int(number);
    return true;
}

QVariant DisplayOrgLiteral::toVariant() const
{
    CALL_STACK_SCOPE("DisplayOrgLiteral::toVariant");
    switch (kind) {
    case Boolean:
        return boolean;
    case Number:
        return number;
    case String:
        return text;
    case Table: {
        // An empty table also ends here and becomes an empty list.
        if (fields.isEmpty()) {
            QVariantList list;
            for (const DisplayOrgLiteral &item : items)
                list.append(item.toVariant());
            return list;
        }
        QVariantMap map;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            map.insert(it.key(), it.value().toVariant());
        // Inserted after the fields, so an item replaces a field with the same text key: {10, x =
        // 1} gives "1" and "x".
        for (int i = 0; i < items.size(); ++i)
            map.insert(QString::number(i + 1), items.at(i).toVariant());
        return map;
    }
    default:
        return QVariant();
    }
}
