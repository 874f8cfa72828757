/*
 * Writes C++ values as pieces of Lua source. Numbers and strings go through LuaQuote, a colour
 * becomes a constructor call, and globalName uses isIdentifier to choose between a bare name and
 * an index into _G.
 */
#include "sgLuaText.h"

#include "sgColor.h"

#include <callStack.h>
#include <luaQuote.h>


std::string SgLuaText::number(double value)
{
    CALL_STACK_SCOPE("SgLuaText::number");
    return LuaQuote::number(value).toStdString();
}

std::string SgLuaText::integer(long long value)
{
    return std::to_string(value);
}

// False is written as nil: both fail a Lua condition, but nil assigned to a table field removes
// the field.
std::string SgLuaText::boolean(bool value)
{
    return value ? "true" : "nil";
}

std::string SgLuaText::string(const std::string &utf8)
{
    CALL_STACK_SCOPE("SgLuaText::string");
    // fromUtf8 replaces malformed sequences, so encoding the text again and comparing reveals
    // them.
    const QByteArray bytes = QByteArray::fromStdString(utf8);
    const QString text = QString::fromUtf8(bytes);
    // Readable UTF-8 when the bytes are valid UTF-8, exact escapes otherwise.
    if (text.toUtf8() == bytes)
        return LuaQuote::string(text).toStdString();
    return LuaQuote::bytes(bytes).toStdString();
}

std::string SgLuaText::color(const SgColor &c)
{
    CALL_STACK_SCOPE("SgLuaText::color");
    return "SgColor:new(" + std::to_string(c.r()) + ", " + std::to_string(c.g()) + ", "
        + std::to_string(c.b()) + ")";
}

bool SgLuaText::isIdentifier(const std::string &name)
{
    CALL_STACK_SCOPE("SgLuaText::isIdentifier");
    static const char *const reserved[] = {"and", "break", "do", "else", "elseif", "end",
                                           "false", "for", "function", "if", "in", "local",
                                           "nil", "not", "or", "repeat", "return", "then",
                                           "true", "until", "while"};
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Plain ASCII ranges, independent of the locale: an accented letter makes the name no
        // identifier. A digit is accepted from the second character on, so x2 passes and 2x does
        // not.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    for (const char *word : reserved) {
        if (name == word)
            return false;
    }
    return true;
}

std::string SgLuaText::globalName(const std::string &name)
{
    CALL_STACK_SCOPE("SgLuaText::globalName");
    if (isIdentifier(name))
        return name;
    // A name such as "my fill" or the reserved word "end" takes this form.
    return "_G[" + string(name) + "]";
}
