/*
 * Builds a legend with one item for each distinct lithology code in a data source, ordered by
 * palette name. The constructor runs the whole scan through buildItems and the source is not kept,
 * so the items show the data as it was at that moment.
 */
#include "sglLitoLegendArea.h"

#include "callStack.h"
#include "sgPalette.h"
#include "sgPointDataSrc.h"
#include "sglInit.h"
#include "sglLitoLegendItem.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

SglLitoLegendArea::SglLitoLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                     SgGuideline *right, SgGuideline *bottom, SgGuideline *top, int direction,
                                     int count, SgPointDataSrc *data)
    : SgLegendArea(graphic, name, left, right, bottom, top, direction, count, nullptr)
{
    CALL_STACK_SCOPE("SglLitoLegendArea::SglLitoLegendArea");
    buildItems(data);
}

SglLitoLegendArea::~SglLitoLegendArea() = default;

const char *SglLitoLegendArea::className() const
{
    CALL_STACK_SCOPE("SglLitoLegendArea::className");
    return "SglLitoLegendArea";
}

bool SglLitoLegendArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglLitoLegendArea::inherits");
    return sameClassName(name, "SglLitoLegendArea") || SgLegendArea::inherits(name);
}

void SglLitoLegendArea::buildItems(SgPointDataSrc *data)
{
    CALL_STACK_SCOPE("SglLitoLegendArea::buildItems");
    if (!data)
        return;
    data->setCurrentDomain();
    int first = 0, last = 0;
    if (!data->currentDomainLimits(&first, &last))
        return;
    // The loop counts upwards, so limits that come as 9 and 2 are turned round first.
    if (last < first)
        std::swap(first, last);
    SgPalette *palette = sglLithologyPalette;
    const bool byZ = data->hasZ();
    std::set<int> seen;
    std::vector<std::pair<std::string, int>> list;
    // A source whose script was stopped answers nothing more: the drawing ends with it.
    for (int i = first; i <= last && !data->exhausted(); ++i) {
        double x = 0, value = 0;
        // A source with z values carries the code there; otherwise the code is the second value of
        // the point.
        const bool ok = byZ ? data->zValue(i, &value) : data->values(i, &x, &value);
        if (!ok)
            continue;
        const int code = int(value);
        // insert reports false for a code already met. Values 3.0, 3.7 and 5 give two items, since
        // 3.7 is cut to 3.
        if (!seen.insert(code).second)
            continue;
        std::pair<std::string, int> entry(palette ? palette->itemName(code) : std::string(), code);
        // An equal name goes before the ones already listed.
        const auto at = std::lower_bound(list.begin(), list.end(), entry,
                                         [](const auto &a, const auto &b) { return a.first < b.first; });
        // Without a palette the names are all empty and count as equal, so codes met as 3, 5, 8
        // end up listed as 8, 5, 3.
        list.insert(at, entry);
    }
    for (const auto &entry : list)
        addItem(new SglLitoLegendItem(entry.second));
}
