/*
 * Draws well symbols as square pixmaps from a table of bit codes. A name is turned into a row
 * index, the index with size and colour into a cache key, and only a cache miss leads to painting.
 * Index -1 stands for a cross that has no row in the table, and row 0 is the fallback for unknown
 * names and indexes. Row order therefore matters: the index is what callers pass around.
 */
#include "pdmuWellSymbol.h"

#include "callStack.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QPolygon>
#include <QRect>
#include <QSize>

#include <cmath>

namespace {

struct PdmuWellSymbolEntry
{
    const char *name;
    // For example 0x0C51: the low byte 0x51 sets bits 0, 4 and 6, giving rays at 0, 180 and 270
    // degrees; 0xC sets bits 10 and 11, filling the quarters from 180 and 270 degrees, which is
    // the lower half.
    quint16 code;
    const char *label;
};

// Bits 0-7: rays at k x 45 degrees from east; 8-11: filled quarters from k x 90 degrees;
// 12: arrow; 13: label (and a smaller, lower circle).
const PdmuWellSymbolEntry pdmuWellSymbolTable[] = {
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "NAO INFORMADO"), 0x0000, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "DESCOBRIDOR DE CAMPO COM OLEO"), 0x0F00, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "DESCOBRIDOR DE CAMPO COM OLEO/GAS"), 0x0FFF, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "DESCOBRIDOR DE CAMPO COM GAS/COND."), 0x06FF, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "DESCOBRIDOR DE CAMPO COM OLEO/GAS/COND."), 0x0EFF, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "PRODUTOR SUBCOMERCIAL DE OLEO"), 0x0C51, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "PRODUTOR SUBCOMERCIAL DE OLEO/GAS"), 0x0CF1, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "PRODUTOR SUBCOMERCIAL DE GAS/COND."), 0x06F1, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "PRODUTOR SUBCOMERCIAL DE OLEO/GAS/COND."), 0x0EF1, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "SECO COM INDICACAO DE OLEO."), 0x0815, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "SECO COM INDICACAO DE OLEO/GAS"), 0x081F, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "SECO COM INDICACAO DE GAS/COND."), 0x021F, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "SECO COM INDICACAO DE OLEO/GAS/COND."), 0x0A1F, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "DESCOBRIDOR DE CAMPO COM GAS."), 0x00FF, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "PRODUTOR SUBCOMERCIAL DE GAS."), 0x00F1, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "SECO COM INDICACAO DE GAS"), 0x001F, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "SECO SEM INDICACAO DE H.C."), 0x0055, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "ABANDONADO"), 0x0011, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "LOCACAO"), 0x0000, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "PRODUTOR DE AGUA"), 0x004A, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "ESPECIAL"), 0x0092, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO"), 0x1000, ""},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO AGUA"), 0x3000, "A"},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO GAS"), 0x3000, "G"},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO OLEO"), 0x3000, "O"},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO VAPOR"), 0x3000, "V"},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO AR COMPRIMIDO"), 0x3000, "AR"},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO CO2"), 0x3000, "CO"},
    {QT_TRANSLATE_NOOP("PdmuWellSymbol", "POCO DE INJECAO AGUA ADITIVADA"), 0x3000, "AA"},
};

// Derived from the table, so a new row is counted without any further change.
constexpr int pdmuWellSymbolCount = int(sizeof(pdmuWellSymbolTable) / sizeof(pdmuWellSymbolTable[0]));
constexpr double pdmuWellSymbolDegree = 3.14159265358979323846 / 180.0;

// Cutting toward zero keeps offsets symmetric about the centre: 7.8 gives 7 and -7.8 gives -7,
// where rounding down would give -8 and a lopsided symbol.
int pdmuWellSymbolTrunc(double x)
{
    return int(x); // toward zero
}

void pdmuWellSymbolDraw(QPainter *p, int index, int s)
{
    // l is the centre and m the outer radius, one pixel short of the edge. For s = 24 they are 12
    // and 11, and the circle radius t below becomes 6, or 4 with a label.
    const int l = s / 2;
    const int m = l - 1;
    // Must return before the table is read, since a negative index has no row.
    if (index < 0) {
        p->drawLine(0, 0, s, s);
        p->drawLine(0, s, s, 0);
        return;
    }
    const quint16 code = pdmuWellSymbolTable[index].code;
    const bool label = code & 0x2000;
    const double h = label ? 0.4 : 0.6;
    const int t = pdmuWellSymbolTrunc(h * m);
    // Tests the index and not the code, because LOCACAO also has code 0 but is drawn as an empty
    // circle. For s = 24, a is 5 and t is 6, so the corners are (11,5), (17,11), (11,17) and
    // (5,11).
    if (index == 0) {
        const int a = pdmuWellSymbolTrunc((s - h * 2 * m) * 0.5);
        QPolygon diamond;
        diamond << QPoint(a + t, a) << QPoint(a + 2 * t, a + t) << QPoint(a + t, a + 2 * t)
                << QPoint(a, a + t);
        p->drawPolygon(diamond, Qt::OddEvenFill);
        return;
    }
    const int d = 2 * t;
    const int f = (s - d) / 2;
    // drawPie counts in sixteenths of a degree, counter-clockwise from east, hence the factor 16.
    for (int k = 0; k < 4; ++k) {
        if (code & (0x100 << k))
            p->drawPie(QRect(f, f, d, d), k * 90 * 16, 90 * 16);
    }
    for (int k = 0; k < 8; ++k) {
        if (!(code & (1 << k)))
            continue;
        // Rays run from the circle to the outer radius; y is subtracted because it grows downwards
        // on screen. For s = 24 and k = 1 without a label the line goes from (16,8) to (19,5).
        const double c = std::cos(k * 45 * pdmuWellSymbolDegree);
        const double sn = std::sin(k * 45 * pdmuWellSymbolDegree);
        p->drawLine(l + pdmuWellSymbolTrunc(c * t), l - pdmuWellSymbolTrunc(sn * t),
                    l + pdmuWellSymbolTrunc(c * m), l - pdmuWellSymbolTrunc(sn * m));
    }
    // The outline is drawn without a brush, or it would paint the whole circle over and hide which
    // quarters are filled. The brush is put back for the arrow head.
    const QBrush solid = p->brush();
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QRect(f, label ? f + f / 2 : f, d, d));
    p->setBrush(solid);
    if (code & 0x1000) {
        // Follows the lowered circle. For s = 24 with a label, f is 8, the circle spans 12 to 20
        // and the shaft passes through its centre at 16.
        const int cy = label ? l + f / 2 : l;
        const int c = pdmuWellSymbolTrunc(std::cos(45 * pdmuWellSymbolDegree) * m);
        const int e = pdmuWellSymbolTrunc(std::sin(45 * pdmuWellSymbolDegree) * m);
        p->drawLine(l + c, cy - e, l - c, cy + e);
        // The head is at the lower left end of the shaft, with edges at 15 and 75 degrees, 30 to
        // either side of the shaft's 45. The minimum of 5 keeps it visible: for s = 24 without a
        // label, (11 - 6) / 2 would be only 2.
        const int r = qMax(5, (m - t) / 2);
        QPolygon head;
        head << QPoint(l - c, cy + e)
             << QPoint(l - c + pdmuWellSymbolTrunc(std::cos(15 * pdmuWellSymbolDegree) * r),
                       cy + e - pdmuWellSymbolTrunc(std::sin(15 * pdmuWellSymbolDegree) * r))
             << QPoint(l - c + pdmuWellSymbolTrunc(std::cos(75 * pdmuWellSymbolDegree) * r),
                       cy + e - pdmuWellSymbolTrunc(std::sin(75 * pdmuWellSymbolDegree) * r));
        p->drawPolygon(head, Qt::OddEvenFill);
    }
    if (label) {
        QFont font = QGuiApplication::font();
        font.setPointSize(7);
        p->setFont(font);
        p->drawText(QRect(0, 0, s, s), Qt::AlignHCenter | Qt::AlignTop,
                    QString::fromLatin1(pdmuWellSymbolTable[index].label));
    }
}

} // namespace

namespace PdmuWellSymbol
{

int symbolCount()
{
    CALL_STACK_SCOPE("PdmuWellSymbol::symbolCount");
    return pdmuWellSymbolCount;
}

QString symbolName(int index)
{
    CALL_STACK_SCOPE("PdmuWellSymbol::symbolName");
    if (index < 0 || index >= pdmuWellSymbolCount)
        return QString();
    return QCoreApplication::translate("PdmuWellSymbol", pdmuWellSymbolTable[index].name);
}

// Compares with the translated names, exactly and with case, so the name must be in the language
// in use. VERTICE is matched untranslated. The result 0 means either row 0 or not found.
int symbolIndex(const QString &name)
{
    CALL_STACK_SCOPE("PdmuWellSymbol::symbolIndex");
    if (name == QLatin1String("VERTICE"))
        return -1;
    for (int i = 0; i < pdmuWellSymbolCount; ++i) {
        if (symbolName(i) == name)
            return i;
    }
    return 0;
}

// An unknown name gives false here, although symbolIndex maps it to 0 as well.
bool isNotInformed(const QString &name)
{
    CALL_STACK_SCOPE("PdmuWellSymbol::isNotInformed");
    return name.isEmpty() || name == symbolName(0);
}

QPixmap pixmap(int index, const QColor &colour, int size)
{
    CALL_STACK_SCOPE("PdmuWellSymbol::pixmap");
    // The code table has nothing beyond its ends.
    if (index < -1 || index >= pdmuWellSymbolCount)
        index = 0;
    // At least one pixel, since a pixmap of size zero is null and cannot be painted on.
    size = qMax(1, size);
    // Built after index and size are corrected, so index 99 and index 0 share one entry.
    const QString key = QStringLiteral("PdmuWellSymbol_%1_%2_%3")
                            .arg(index).arg(size).arg(colour.name());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap out(size, size);
    out.fill(QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
    {
        // The inner block ends the painter before the pixmap is copied into the cache; a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&out);
        painter.setPen(colour);
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        pdmuWellSymbolDraw(&painter, index, size);
    }
    QPixmapCache::insert(key, out);
    return out;
}

QPixmap pixmapForName(const QString &name, const QColor &colour, int size)
{
    CALL_STACK_SCOPE("PdmuWellSymbol::pixmapForName");
    return pixmap(symbolIndex(name), colour, size);
}

} // namespace PdmuWellSymbol
