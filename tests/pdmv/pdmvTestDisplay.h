#ifndef PDMVTESTDISPLAY_H
#define PDMVTESTDISPLAY_H
// A display kind of the tests: what the framework does for every display, with no chart of its own.
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"

class PdmvTestDisplay : public PdmvDisplay
{
public:
    PdmvTestDisplay(PdmvGraphic *host, LuaRef *table) : PdmvDisplay(host, table, nullptr) {}
};

// The maker of the test kind, for PdmvGraphic::buildDisplay.
inline PdmvDisplay *pdmvMakeTestDisplay(PdmvGraphic *host, LuaRef *table)
{
    return new PdmvTestDisplay(host, table);
}

// The Lua arguments of each kind's function.
inline QVariantList pdmvKindArguments(PdmvGraphic::DisplayKind kind)
{
    switch (kind) {
    case PdmvGraphic::HistoKind:
    case PdmvGraphic::EventChartKind:
        return {QStringLiteral("primeiro")};
    case PdmvGraphic::PlotKind:
        return {QStringLiteral("primeiro"), QStringLiteral("segundo")};
    default:
        return {};
    }
}

#endif
