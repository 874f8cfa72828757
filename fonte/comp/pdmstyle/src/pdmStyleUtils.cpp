#include "pdmStyleUtils.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmStyleObject.h"
#include "platformUtils.h"

#include <QtAlgorithms>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Off at start-up; changed only by the setters (through FormatScope in tables and exports).
bool pdmStyleUtilsFullPrecision = false;
char pdmStyleUtilsSeparator = 0;

// decimals: the style's digits, -1 for none.
QString pdmStyleUtilsFormatDecimals(double value, int decimals)
{
    QString text;
    if (pdmStyleUtilsFullPrecision)
        text = QString::number(value, 'g', PdmStyleUtils::FullPrecisionDigits);
    else
        text = PdmStyleUtils::fixedText(value, decimals >= 0 ? decimals : PdmStyleUtils::DefaultDecimals);
    return PdmStyleUtils::applyDecimalSeparator(std::move(text));
}

QString pdmStyleUtilsFormat(double value, const QVariant &digits)
{
    return pdmStyleUtilsFormatDecimals(value, digits.isValid() ? digits.toInt() : -1);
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

// True when the map holds what the snapshot holds; a map equal in content but not shared is
// taken as the snapshot, so that the next test is a pointer compare again.
bool pdmStyleUtilsSameAttributes(QMap<QString, QVariant> &snapshot, const QMap<QString, QVariant> &now)
{
    // Tested first: an assignment of the same data would still count references.
    if (snapshot.isSharedWith(now))
        return true;
    if (!(snapshot == now))
        return false;
    snapshot = now;
    return true;
}

// The digits a curve's cells take, kept with what resolved them: the curve's attributes, its
// semantic, whether the semantic is in the catalogue and its attributes. The maps are shared
// copies, so an unchanged one compares in constant time, and any change to them (or another
// semantic, or its leaving the catalogue) resolves again: no signal to miss, no connection.
struct PdmStyleUtilsDigits
{
    const PdmCurve *curve = nullptr;
    int dimension = -1;
    QMap<QString, QVariant> curveAttributes;
    const PdmSemantic *semantic = nullptr;
    bool registered = false;
    QMap<QString, QVariant> semanticAttributes;
    int decimals = -1;
};

// The decimals of the curve's cells, -1 for none.
int pdmStyleUtilsCurveDecimals(const PdmSharedCurve &curve, int dimension)
{
    // A table's few columns at a time; a new (curve, dimension) takes the entries in turn.
    constexpr int entryCount = 8;
    thread_local PdmStyleUtilsDigits cache[entryCount];
    thread_local int next = 0;
    // Read in place: the semantic stays alive through this call on the model's thread.
    const PdmSemantic *semantic = curve->semanticObject();
    const bool registered = semantic && semantic->isRegistered();
    for (PdmStyleUtilsDigits &entry : cache) {
        if (entry.curve != curve.data() || entry.dimension != dimension || entry.semantic != semantic
            || entry.registered != registered)
            continue;
        if (!pdmStyleUtilsSameAttributes(entry.curveAttributes, curve->objectAttributes()))
            break;
        if (semantic && !pdmStyleUtilsSameAttributes(entry.semanticAttributes, semantic->objectAttributes()))
            break;
        return entry.decimals;
    }
    PdmStyleUtilsDigits *entry = nullptr;
    for (PdmStyleUtilsDigits &e : cache)
        if (e.curve == curve.data() && e.dimension == dimension)
            entry = &e;
    if (!entry) {
        entry = &cache[next];
        next = (next + 1) % entryCount;
    }
    entry->curve = curve.data();
    entry->dimension = dimension;
    entry->curveAttributes = curve->objectAttributes();
    entry->semantic = semantic;
    entry->registered = registered;
    entry->semanticAttributes = semantic ? semantic->objectAttributes() : QMap<QString, QVariant>();
    const QVariant digits =
        PdmStyleObject<PdmCurve>::plainAttributeValue(curve.data(), PdmStyle::DimensionDigits, dimension);
    entry->decimals = digits.isValid() ? digits.toInt() : -1;
    return entry->decimals;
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

// The two settings are read per formatted number: plain accessors, without a call-stack scope.
bool PdmStyleUtils::fullPrecision()
{
    return pdmStyleUtilsFullPrecision;
}

void PdmStyleUtils::setDecimalSeparator(char separator)
{
    CALL_STACK_SCOPE("PdmStyleUtils::setDecimalSeparator");
    pdmStyleUtilsSeparator = separator;
}

char PdmStyleUtils::decimalSeparator()
{
    return pdmStyleUtilsSeparator;
}

QString PdmStyleUtils::fixedText(double value, int digits)
{
    // Per shown cell: no call-stack scope. std::to_chars writes the same correctly rounded
    // digits, but rounds an exact half to even where Qt rounds it away from zero, and keeps the
    // sign of -0: those values, the non-finite ones and very long texts are left to Qt.
    if (!std::isfinite(value) || value == 0.0 || digits < 0 || digits > 40)
        return QString::number(value, 'f', digits);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = int((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    // value = mantissa * 2^exponent is an exact half of the last digit kept when its lowest set
    // bit stands for 2^-(digits + 1).
    if (exponent + int(qCountTrailingZeroBits(quint64(mantissa))) == -(digits + 1))
        return QString::number(value, 'f', digits);
    char text[360];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    if (written.ec != std::errc())
        return QString::number(value, 'f', digits);
    return QString::fromLatin1(text, qsizetype(written.ptr - text));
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

QString PdmStyleUtils::applyDecimalSeparator(QString &&text)
{
    CALL_STACK_SCOPE("PdmStyleUtils::applyDecimalSeparator");
    // In place: the text is the caller's to give away.
    if (pdmStyleUtilsSeparator == 0)
        return shownNumber(std::move(text));
    if (pdmStyleUtilsSeparator != '.')
        text.replace(QLatin1Char('.'), QLatin1Char(pdmStyleUtilsSeparator));
    return std::move(text);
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
    const int decimals = !pdmStyleUtilsFullPrecision && curve ? pdmStyleUtilsCurveDecimals(curve, dimension) : -1;
    return pdmStyleUtilsFormatDecimals(value, decimals);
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
