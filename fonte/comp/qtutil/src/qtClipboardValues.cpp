/*
 * Packs text values into one string and unpacks them again. Each value is written as "@" plus its
 * escaped text, so a plain "@" can only be a separator.
 */
#include "qtClipboardValues.h"

QString QtClipboardValues::internalValue(const QString &value)
{
    return QLatin1Char('@') + escape(value);
}

// Both the separator and the escape sign are replaced: "a@5%" becomes "a%405%25".
QString QtClipboardValues::escape(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('%'))
            text += QLatin1String("%25");
        else if (c == QLatin1Char('@'))
            text += QLatin1String("%40");
        else
            text += c;
    }
    return text;
}

// Decodes in one pass, skipping each sequence it has read, so "%2540" gives "%40" and not "@". Any
// other "%" is kept as it is.
QString QtClipboardValues::unescape(const QString &text)
{
    QString value;
    value.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size() && text.at(i + 1) == QLatin1Char('2')
            && text.at(i + 2) == QLatin1Char('5')) {
            value += QLatin1Char('%');
            i += 2;
        } else if (text.at(i) == QLatin1Char('%') && i + 2 < text.size() && text.at(i + 1) == QLatin1Char('4')
                   && text.at(i + 2) == QLatin1Char('0')) {
            value += QLatin1Char('@');
            i += 2;
        } else {
            value += text.at(i);
        }
    }
    return value;
}

QStringList QtClipboardValues::split(const QByteArray &data)
{
    QStringList values;
    if (data.isEmpty())
        return values;
    // Text before the first "@" counts as a piece too: "@a%40b" gives an empty string and then
    // "a@b".
    const QStringList pieces = QString::fromUtf8(data).split(QLatin1Char('@'));
    values.reserve(pieces.size());
    for (const QString &piece : pieces)
        values << unescape(piece);
    return values;
}
