/*
 * Draws well symbols from numeric codes, building each one from filled quarters, rays, a circle,
 * an arrow and a label chosen by bit flags. The data value becomes a code through codeOf, and the
 * code indexes the flag table. Two codes bypass the table and become plain marks. Sizes are worked
 * out in device pixels, and the shared style's pen is changed during drawing.
 */
#include "sglWellSymbolList.h"

#include "callStack.h"
#include "sgDefs.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <cmath>

namespace {

// Bits 0-7 rays at k x 45 degrees, 8-11 filled quarters, 12 the arrow, 13 the label.
const unsigned short sglWellSymbolTable[29] = {
    0x0000, 0x0F00, 0x0FFF, 0x06FF, 0x0EFF, 0x0C51, 0x0CF1, 0x06F1, 0x0EF1, 0x0815,
    0x081F, 0x021F, 0x0A1F, 0x00FF, 0x00F1, 0x001F, 0x0055, 0x0011, 0x0000, 0x004A,
    0x0092, 0x1000, 0x3000, 0x3000, 0x3000, 0x3000, 0x3000, 0x3000, 0x3000};

const char *sglWellSymbolLabel(int code)
{
    switch (code) {
    case 22: return "A";
    case 23: return "G";
    case 24: return "O";
    case 25: return "V";
    case 26: return "AR";
    case 27: return "CO";
    case 28: return "AA";
    default: return "";
    }
}

} // namespace

SglWellSymbolList::SglWellSymbolList(const std::string &name) : SglSymbolListBase(name)
{
    CALL_STACK_SCOPE("SglWellSymbolList::SglWellSymbolList");
}

bool SglWellSymbolList::hasSymbol(double z) const
{
    CALL_STACK_SCOPE("SglWellSymbolList::hasSymbol");
    const int code = codeOf(z);
    // This range is also the bounds check for the 29-entry flag table, so the two must change
    // together. It rejects -1, although drawSymbol still draws a cross for that code.
    return code >= 0 && code <= 28;
}

// The outer radius is half the symbol size in pixels and the circle takes 60 % of it, cut to whole
// pixels: an outer radius of 20 gives a circle of 12.
void SglWellSymbolList::radii(SgPainter *painter, int *outer, int *circle) const
{
    CALL_STACK_SCOPE("SglWellSymbolList::radii");
    const int R = painter->sizeToPixelsX(0.5 * size(), sizeUnit() == MM);
    *outer = R;
    *circle = int(0.6 * R);
}

void SglWellSymbolList::drawSymbol(SgPainter *painter, double z, double x, double y)
{
    CALL_STACK_SCOPE("SglWellSymbolList::drawSymbol");
    if (!painter)
        return;
    const int code = codeOf(z);
    painter->setStyle(style());
    // This has to come before the hasSymbol test, which would turn -1 away.
    if (code == -1) {
        painter->drawMark(x, y, MS_X, 0.6 * size(), sizeUnit());
        return;
    }
    if (!hasSymbol(z))
        return;
    if (code == 0) {
        painter->drawMark(x, y, MS_DIAMOND + MS_SOLID_DIAMOND, 0.6 * size(), sizeUnit());
        return;
    }
    const unsigned flags = sglWellSymbolTable[code];
    int R = 0, r = 0;
    radii(painter, &R, &r);
    int cx = 0, cy = 0;
    painter->toPixels(x, y, &cx, &cy);
    SgPen *pen = style()->pen();
    // The pen is switched off so that the quarters get no outline. It belongs to the list's style,
    // so it must be set back to continuous before the rays and for the next symbol.
    pen->setLineStyle(LS_NOLINE);
    painter->setPen(pen);
    // Bit 8 + i fills the quarter from 90 i to 90 (i + 1) degrees, so i = 1 tests 0x200 and fills
    // 90 to 180.
    for (int i = 0; i < 4; ++i)
        if (flags & (0x100u << i))
            painter->drawPieDevice(cx, cy, r, 90.0 * i, 90.0 * (i + 1));
    pen->setLineStyle(LS_CONTINUOUS);
    painter->setPen(pen);
    for (int k = 0; k < 8; ++k) {
        if (!(flags & (1u << k)))
            continue;
        // Rays run from the circle to the outer radius. With radii 12 and 20, ray 1 at 45 degrees
        // goes from offset 8 to offset 14 on both axes.
        const double t = k * M_PI / 4;
        painter->drawLine(cx + int(r * std::cos(t)), cy + int(r * std::sin(t)), cx + int(R * std::cos(t)),
                          cy + int(R * std::sin(t)));
    }
    painter->drawArcDevice(cx, cy, r, 0, 360);
    if (flags & 0x1000) {
        const int a = int(R * std::cos(M_PI / 4)), b = int(R * std::sin(M_PI / 4));
        painter->drawLine(cx + a, cy + b, cx - a, cy - b);
        // The head is at least 5 pixels long so that it stays visible on small symbols: radii 20
        // and 12 give 4, raised to 5. Its sides leave the tip at 15 and 75 degrees, 30 degrees
        // either side of the shaft.
        const int h = std::max((R - r) / 2, 5);
        painter->beginPolygon(SgPainter::Filled);
        painter->addDevicePoint(cx - a, cy - b);
        painter->addDevicePoint(cx - a + int(h * std::cos(M_PI / 12)), cy - b + int(h * std::sin(M_PI / 12)));
        painter->addDevicePoint(cx - a + int(h * std::cos(5 * M_PI / 12)), cy - b + int(h * std::sin(5 * M_PI / 12)));
        painter->endPolygon(true);
    }
    if (flags & 0x2000)
        painter->drawText(cx, cy + R, sglWellSymbolLabel(code));
}
