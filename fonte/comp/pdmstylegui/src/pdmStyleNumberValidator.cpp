/*
 * Reads numbers typed with a decimal comma or point. Parsing, text conversion and validation share
 * withPoint(), so they agree on what is a number.
 */
#include "pdmStyleNumberValidator.h"

#include <QRegularExpression>

namespace {
// "1,5" becomes "1.5"; "1,234.5" and "1,2,3" stay unchanged and fail to parse.
QString withPoint(const QString &text)
{
    QString plain = text.trimmed();
    // A lone comma is the decimal separator of pt_BR; numbers here carry no group separator.
    if (plain.count(QLatin1Char(',')) == 1 && !plain.contains(QLatin1Char('.')))
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    return plain;
}
} // namespace

bool pdmStyleGuiParseNumber(const QString &text, double *value)
{
    bool ok = false;
    const double parsed = withPoint(text).toDouble(&ok);
    if (ok && value)
        *value = parsed;
    return ok;
}

QString pdmStyleGuiNumberText(const QString &text)
{
    return withPoint(text);
}

PdmStyleNumberValidator::PdmStyleNumberValidator(QObject *parent) : QValidator(parent) {}

QValidator::State PdmStyleNumberValidator::validate(QString &input, int &) const
{
    if (pdmStyleGuiParseNumber(input, nullptr))
        return Acceptable;
    // Unfinished input such as "-" or "1e" stays Intermediate so typing can continue; "12a" is
    // Invalid.
    static const QRegularExpression partial(QStringLiteral("^\\s*[+-]?[0-9]*[.,]?[0-9]*([eE][+-]?[0-9]*)?\\s*$"));
    return partial.match(input).hasMatch() ? Intermediate : Invalid;
}
