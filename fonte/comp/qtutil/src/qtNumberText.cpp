#include "qtNumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace {
// One separator only: "1.234,5" is ambiguous between locales and is refused.
bool withPoint(const QString &text, QString *plain)
{
    QString t = text.trimmed();
    const int commas = int(t.count(QLatin1Char(',')));
    if (commas > 1 || (commas == 1 && t.contains(QLatin1Char('.'))))
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    *plain = t;
    return true;
}

// The plain decimal most fields hold ("-12.5", "12,5", "150": a minus, digits without a leading
// zero, one separator between digits) read without the locale's parser, which costs some
// thousand instructions a number: from_chars rounds correctly as that parser does, so the value
// is the same. False for any other text, which the general reading takes.
bool readPlainDecimal(const QString &text, double *value)
{
    constexpr qsizetype longest = 32;
    const qsizetype n = text.size();
    if (n == 0 || n > longest)
        return false;
    const QChar *c = text.constData();
    char buffer[longest];
    qsizetype i = 0;
    if (c[0] == QLatin1Char('-'))
        buffer[i++] = '-';
    const auto digits = [&]() {
        const qsizetype start = i;
        while (i < n && c[i].unicode() >= '0' && c[i].unicode() <= '9') {
            buffer[i] = char(c[i].unicode());
            ++i;
        }
        return i - start;
    };
    const qsizetype start = i;
    const qsizetype whole = digits();
    if (whole == 0 || (whole > 1 && c[start] == QLatin1Char('0')))
        return false;
    if (i < n) {
        if (c[i] != QLatin1Char('.') && c[i] != QLatin1Char(','))
            return false;
        buffer[i++] = '.';
        if (digits() == 0 || i < n)
            return false;
    }
    double v = 0.0;
    const std::from_chars_result read = std::from_chars(buffer, buffer + n, v);
    if (read.ec != std::errc() || read.ptr != buffer + n)
        return false;
    *value = v;
    return true;
}
} // namespace

bool qtReadNumber(const QString &text, double *value)
{
    double plain = 0.0;
    if (readPlainDecimal(text, &plain)) {
        if (value)
            *value = plain;
        return true;
    }
    QString t;
    if (!withPoint(text, &t) || t.isEmpty())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

QString qtNumberText(const QString &text)
{
    QString t;
    if (qtReadNumber(text, nullptr) && withPoint(text, &t))
        return t;
    return text.trimmed();
}

QtNumberValidator::QtNumberValidator(QObject *parent) : QValidator(parent) {}

QValidator::State QtNumberValidator::validate(QString &input, int &) const
{
    if (qtReadNumber(input, nullptr))
        return Acceptable;
    static const QRegularExpression partial(QStringLiteral("^\\s*[+-]?[0-9]*[.,]?[0-9]*([eE][+-]?[0-9]*)?\\s*$"));
    return partial.match(input).hasMatch() ? Intermediate : Invalid;
}
