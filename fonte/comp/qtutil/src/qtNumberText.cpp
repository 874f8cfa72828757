#include "qtNumberText.h"

#include <QLocale>
#include <QRegularExpression>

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
} // namespace

bool qtReadNumber(const QString &text, double *value)
{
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
