/*
 * Maps series class names to functions that build the matching legend item. The shared instance
 * starts with makers for line, point and histogram series, and add and remove change that table at
 * run time. create looks up the name the series reports and runs its maker.
 */
#include "sgLegendItemFactory.h"

#include "callStack.h"
#include "sgHistSeriesLegendItem.h"
#include "sgLineSeriesLegendItem.h"
#include "sgPointSeries.h"
#include "sgPointSeriesLegendItem.h"
#include "sgSeries.h"

#include <algorithm>

SgLegendItemFactory::SgLegendItemFactory()
{
    CALL_STACK_SCOPE("SgLegendItemFactory::SgLegendItemFactory");
    add("SgLineSeries", [](SgSeries *s) -> SgLegendItem * { return new SgLineSeriesLegendItem(s); });
    // Entries match class names exactly, so the casts below hold.
    add("SgPointSeries",
        [](SgSeries *s) -> SgLegendItem * { return new SgPointSeriesLegendItem(static_cast<SgPointSeries *>(s)); });
    add("SgHistSeries", [](SgSeries *s) -> SgLegendItem * { return new SgHistSeriesLegendItem(s); });
}

SgLegendItemFactory &SgLegendItemFactory::instance()
{
    CALL_STACK_SCOPE("SgLegendItemFactory::instance");
    // Built on the first call, which also registers the default makers; later calls return the
    // same object.
    static SgLegendItemFactory factory;
    return factory;
}

SgLegendItem *SgLegendItemFactory::create(SgSeries *series) const
{
    CALL_STACK_SCOPE("SgLegendItemFactory::create");
    if (!series)
        return nullptr;
    // The lookup uses the exact class name and not inherits, so a derived series that reports its
    // own name needs its own entry. The default makers allocate with new and the factory keeps no
    // pointer to the result.
    const std::string name = series->className();
    for (const auto &entry : m_entries)
        if (entry.first == name)
            return entry.second(series);
    return nullptr;
}

void SgLegendItemFactory::add(const std::string &className, const Maker &maker)
{
    CALL_STACK_SCOPE("SgLegendItemFactory::add");
    for (auto &entry : m_entries) {
        if (entry.first == className) {
            // Replacing in place keeps names unique, so the first match found elsewhere is the
            // only one.
            entry.second = maker;
            return;
        }
    }
    m_entries.emplace_back(className, maker);
}

void SgLegendItemFactory::remove(const std::string &className)
{
    CALL_STACK_SCOPE("SgLegendItemFactory::remove");
    // An unknown name leaves the table unchanged.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const auto &e) { return e.first == className; }),
                    m_entries.end());
}

bool SgLegendItemFactory::has(const std::string &className) const
{
    CALL_STACK_SCOPE("SgLegendItemFactory::has");
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto &e) { return e.first == className; });
}

SgLegendItemFactory::Maker SgLegendItemFactory::maker(const std::string &className) const
{
    CALL_STACK_SCOPE("SgLegendItemFactory::maker");
    for (const auto &entry : m_entries)
        if (entry.first == className)
            return entry.second;
    // An unregistered name yields a default-constructed Maker, where create gives a null item.
    return Maker();
}
