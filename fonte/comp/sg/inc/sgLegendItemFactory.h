#ifndef SGLEGENDITEMFACTORY_H
#define SGLEGENDITEMFACTORY_H

#include "sgExport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class SgLegendItem;
class SgSeries;

// Makes the legend item that fits a series, by the series' exact class name.
class SG_EXPORT SgLegendItemFactory
{
public:
    using Maker = std::function<SgLegendItem *(SgSeries *)>;

    // The process's factory, made with the toolkit's own entries.
    static SgLegendItemFactory &instance();

    // A new item, or null when no entry has the series' class name.
    SgLegendItem *create(SgSeries *series) const;
    // Sets (or replaces) the entry of that class name.
    void add(const std::string &className, const Maker &maker);
    void remove(const std::string &className);
    bool has(const std::string &className) const;
    // The entry of that class name; empty when there is none.
    Maker maker(const std::string &className) const;

private:
    SgLegendItemFactory();

    std::vector<std::pair<std::string, Maker>> m_entries;
};

#endif
