#ifndef SGLIHCSYMBOLLIST_H
#define SGLIHCSYMBOLLIST_H

#include "sgExport.h"
#include "sglSymbolListBase.h"

class SglWellSymbolList;

// Hydrocarbon-indication symbols, codes 0 to 10: a well symbol and a qualifying letter.
class SG_EXPORT SglIhcSymbolList : public SglSymbolListBase
{
public:
    // Draws its circles through the given well list (the process-wide one by default).
    explicit SglIhcSymbolList(const std::string &name, SglWellSymbolList *wellList = nullptr);

    bool hasSymbol(double z) const override;
    void drawSymbol(SgPainter *painter, double z, double x, double y) override;

private:
    SglWellSymbolList *m_wellList; // host: the process-wide list, made before and freed after
};

#endif
