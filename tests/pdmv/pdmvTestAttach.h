#ifndef PDMVTESTATTACH_H
#define PDMVTESTATTACH_H
// The Lua function tstAttach(source, valueAxe, indexAxe) of the fake log track scripts: a line
// series over the source on both axes. The series are kept in tstAttached for the test to delete.
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgDataSrc.h"
#include "sgLineSeries.h"
#include "sgPointDataSrc.h"

#include <lua.hpp>

#include <vector>

inline std::vector<SgLineSeries *> tstAttached;

inline int tstAttach(lua_State *L)
{
    auto *source = dynamic_cast<SgPointDataSrc *>(pdmvToolkit<SgDataSrc>(L, 1, "SgDataSrc"));
    auto *valueAxe = pdmvToolkit<SgAxe>(L, 2, "SgAxe");
    auto *indexAxe = pdmvToolkit<SgAxe>(L, 3, "SgAxe");
    if (source && valueAxe && indexAxe) {
        auto *series = new SgLineSeries(source->name(), source, true);
        valueAxe->addSeries(series);
        indexAxe->addSeries(series);
        tstAttached.push_back(series);
    }
    return 0;
}

#endif
