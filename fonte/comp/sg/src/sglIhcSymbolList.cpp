/*
 * Turns a z code from 0 to 10 into a well symbol and, for some codes, a letter beside it.
 * drawSymbol relies on hasSymbol to keep the code within its letter table, and leaves the symbol
 * itself to a well symbol list.
 */
#include "sglIhcSymbolList.h"

#include "callStack.h"
#include "sgDefs.h"
#include "sgPainter.h"
#include "sglInit.h"
#include "sglWellSymbolList.h"

SglIhcSymbolList::SglIhcSymbolList(const std::string &name, SglWellSymbolList *wellList)
    : SglSymbolListBase(name), m_wellList(wellList)
{
    CALL_STACK_SCOPE("SglIhcSymbolList::SglIhcSymbolList");
}

bool SglIhcSymbolList::hasSymbol(double z) const
{
    CALL_STACK_SCOPE("SglIhcSymbolList::hasSymbol");
    const int code = codeOf(z);
    return code >= 0 && code <= 10;
}

void SglIhcSymbolList::drawSymbol(SgPainter *painter, double z, double x, double y)
{
    CALL_STACK_SCOPE("SglIhcSymbolList::drawSymbol");
    if (!painter || !hasSymbol(z))
        return;
    // The list given at construction comes first, then the global one if it has the right type.
    SglWellSymbolList *well = m_wellList ? m_wellList : dynamic_cast<SglWellSymbolList *>(sglWellSymbolList);
    if (!well)
        return;
    const int code = codeOf(z);
    well->setSize(size(), sizeUnit());
    well->setColors(style());
    // Codes 1 to 5 share symbol 1 and codes 6 to 10 share symbol 13, so code 8 draws symbol 13
    // with the letter L.
    well->drawSymbol(painter, code == 0 ? 0 : code <= 5 ? 1 : 13, x, y);
    static const char *const letters[11] = {"", "", "D", "L", "C", "T", "", "D", "L", "C", "T"};
    const char *letter = letters[code];
    if (!*letter)
        return;
    painter->setStyle(style());
    const int R = painter->sizeToPixelsX(0.5 * size(), sizeUnit() == MM);
    int px = 0, py = 0;
    painter->toPixels(x, y, &px, &py);
    painter->drawText(px + R, py, letter);
}
