#include "displayViewerCellText.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "unit.h"

#include <QBrush>
#include <QPainter>
#include <QPixmap>
#include <QtAlgorithms>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

bool displayViewerIsNoValue(double value)
{
    const double d = std::fabs(value - DBL_MAX);
    return d < 1e-12 || d <= std::max(std::fabs(value), DBL_MAX) * 1e-8;
}

QString displayViewerFixedText(double value, int digits)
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

QString displayViewerUnitText(const QString &styleUnit, const Unit &own)
{
    CALL_STACK_SCOPE("displayViewerUnitText");
    if (!styleUnit.isEmpty() && own.canConvertTo(Unit(styleUnit)))
        return styleUnit;
    return own.symbol();
}

QString displayViewerLithologyName(const LithologyManager *manager, int code)
{
    CALL_STACK_SCOPE("displayViewerLithologyName");
    if (!manager)
        return QString();
    LithologyManager::Lithology l;
    return manager->lithology(code, &l) ? l.name : QString();
}

QVariant displayViewerLithologySwatch(const LithologyManager *manager, int code)
{
    CALL_STACK_SCOPE("displayViewerLithologySwatch");
    LithologyManager::Lithology l;
    if (!LithologyManager::Lithology::isValid(code) || !manager || !manager->lithology(code, &l)
        || l.picture.isNull())
        return QVariant();
    QPixmap pixmap(20, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(QBrush(l.picture));
    painter.drawRect(0, 0, 19, 14);
    painter.end();
    return pixmap;
}
