#include "pdmStyleUtils.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmStyleObject.h"
#include "platformUtils.h"

namespace {

// Off at start-up; changed only by the setters (through FormatScope in tables and exports).
bool pdmStyleUtilsFullPrecision = false;
char pdmStyleUtilsSeparator = 0;

QString pdmStyleUtilsFormat(double value, const QVariant &digits)
{
    QString text;
    if (pdmStyleUtilsFullPrecision) {
        text = QString::number(value, 'g', PdmStyleUtils::FullPrecisionDigits);
    } else {
        const int decimals = digits.isValid() ? digits.toInt() : -1;
        text = QString::number(value, 'f', decimals >= 0 ? decimals : PdmStyleUtils::DefaultDecimals);
    }
    return PdmStyleUtils::applyDecimalSeparator(text);
}

template <class T>
QString pdmStyleUtilsStyledFormat(const QSharedPointer<T> &object, double value, const QString &styleName,
                                  int dimensions, int index)
{
    if (pdmStyleUtilsFullPrecision || !object)
        return pdmStyleUtilsFormat(value, QVariant());
    // A one-off style: no data manager, so it neither primes nor follows anything.
    PdmStyleObject<T> style(object, styleName, QString(), nullptr, qMax(1, dimensions), false);
    const QVariant digits = style.indexedAttributeValue(PdmStyle::DimensionDigits, nullptr, index);
    bool isInteger = false;
    const int decimals = digits.isValid() ? digits.toInt(&isInteger) : -1;
    if (isInteger && decimals >= 0)
        return pdmStyleUtilsFormat(value, decimals);
    const QVariant workUnit = style.indexedAttributeValue(PdmStyle::WorkUnit, nullptr, index);
    return PdmStyleUtils::formatValue(value, Unit(workUnit.isValid() ? workUnit.toString() : QString()),
                                      PdmSharedSemantic());
}

} // namespace

QString PdmStyleUtils::formatStyledValue(const PdmSharedIndex &object, double value, const QString &styleName,
                                         int dimensions, int index)
{
    CALL_STACK_SCOPE("PdmStyleUtils::formatStyledValue");
    return pdmStyleUtilsStyledFormat(object, value, styleName, dimensions, index);
}

QString PdmStyleUtils::formatStyledValue(const PdmSharedNumericIndex &object, double value,
                                         const QString &styleName, int dimensions, int index)
{
    CALL_STACK_SCOPE("PdmStyleUtils::formatStyledValue");
    return pdmStyleUtilsStyledFormat(object, value, styleName, dimensions, index);
}

QString PdmStyleUtils::formatStyledValue(const PdmSharedCurve &object, double value, const QString &styleName,
                                         int dimensions, int index)
{
    CALL_STACK_SCOPE("PdmStyleUtils::formatStyledValue");
    return pdmStyleUtilsStyledFormat(object, value, styleName, dimensions, index);
}

void PdmStyleUtils::setFullPrecision(bool fullPrecision)
{
    CALL_STACK_SCOPE("PdmStyleUtils::setFullPrecision");
    pdmStyleUtilsFullPrecision = fullPrecision;
}

bool PdmStyleUtils::fullPrecision()
{
    CALL_STACK_SCOPE("PdmStyleUtils::fullPrecision");
    return pdmStyleUtilsFullPrecision;
}

void PdmStyleUtils::setDecimalSeparator(char separator)
{
    CALL_STACK_SCOPE("PdmStyleUtils::setDecimalSeparator");
    pdmStyleUtilsSeparator = separator;
}

char PdmStyleUtils::decimalSeparator()
{
    CALL_STACK_SCOPE("PdmStyleUtils::decimalSeparator");
    return pdmStyleUtilsSeparator;
}

QString PdmStyleUtils::applyDecimalSeparator(const QString &text)
{
    CALL_STACK_SCOPE("PdmStyleUtils::applyDecimalSeparator");
    if (pdmStyleUtilsSeparator == 0)
        return shownNumber(text);
    if (pdmStyleUtilsSeparator == '.')
        return text;
    QString result = text;
    result.replace(QLatin1Char('.'), QLatin1Char(pdmStyleUtilsSeparator));
    return result;
}

QString PdmStyleUtils::formatValue(double value, const Unit &unit, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmStyleUtils::formatValue");
    Q_UNUSED(unit);
    // A semantic's style finds its own attribute first and then, in the catalogue, the same
    // attribute of the same semantic: reading it directly resolves the same.
    QVariant digits;
    if (!pdmStyleUtilsFullPrecision && semantic)
        digits = semantic->objectAttribute(PdmStyle::attributeKey(PdmStyle::DimensionDigits));
    return pdmStyleUtilsFormat(value, digits);
}

QString PdmStyleUtils::formatCurveValue(double value, const Unit &unit, const PdmSharedCurve &curve,
                                        int dimension)
{
    CALL_STACK_SCOPE("PdmStyleUtils::formatCurveValue");
    Q_UNUSED(unit);
    // The resolution of a style without context or data manager, without building one: no
    // object and no connection per cell.
    QVariant digits;
    if (!pdmStyleUtilsFullPrecision && curve)
        digits = PdmStyleObject<PdmCurve>::plainAttributeValue(curve.data(), PdmStyle::DimensionDigits,
                                                               dimension);
    return pdmStyleUtilsFormat(value, digits);
}

QString PdmStyleUtils::formatIndexValue(double value, const Unit &unit, const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmStyleUtils::formatIndexValue");
    Q_UNUSED(unit);
    QVariant digits;
    if (!pdmStyleUtilsFullPrecision && index)
        digits = PdmStyleObject<PdmIndex>::plainAttributeValue(index.data(), PdmStyle::DimensionDigits, 0);
    return pdmStyleUtilsFormat(value, digits);
}

QString PdmStyleUtils::levelStyleSheet(int level)
{
    CALL_STACK_SCOPE("PdmStyleUtils::levelStyleSheet");
    if (level == PdmStyle::ObjectLevel)
        return QString();
    return QStringLiteral("color: rgb(0, 175, 0);");
}
