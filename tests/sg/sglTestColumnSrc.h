/*
 * Serves a fixed list of named intervals from memory, with a palette that colours them by index. A
 * reader asks currentDomainLimits() for the index range, then item() for each index, skipping
 * those that return false. The filter acts in item() alone, so it changes neither the range nor
 * the indices.
 */
#ifndef SGLTESTCOLUMNSRC_H
#define SGLTESTCOLUMNSRC_H

#include "sgBrush.h"
#include "sgColor.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sglDataSrc.h"

#include <algorithm>
#include <string>
#include <vector>

// Colours items by index, cycling through a short list; without colours it leaves the style alone.
class SglTestItemPalette : public SgPalette
{
public:
    explicit SglTestItemPalette(std::vector<SgColor> colors) : m_colors(std::move(colors)) {}
    std::string name() const override { return "testItems"; }
    bool prepareBrush(int item, SgBrush *brush, bool) override
    {
        if (m_colors.empty())
            return false;
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(color(item));
        return true;
    }
    bool preparePen(int item, SgPen *pen) override
    {
        if (m_colors.empty())
            return false;
        pen->setColor(color(item));
        return true;
    }

private:
    // With three colours item 4 gets 4 % 3 = 1, the second. The empty case keeps the modulo from
    // dividing by zero.
    SgColor color(int item) const { return m_colors.empty() ? SgColor::white : m_colors[item % m_colors.size()]; }
    std::vector<SgColor> m_colors;
};

// Intervals (or markers, end ignored) from vectors; the filter keeps names containing it.
class SglTestColumnSrc : public SglDataSrc
{
public:
    struct Item
    {
        double begin, end;
        std::string name;
    };
    explicit SglTestColumnSrc(std::vector<Item> items, std::vector<SgColor> colors = {})
        : m_items(std::move(items)), m_palette(std::move(colors))
    {
    }
    ~SglTestColumnSrc() override
    {
        if (deleted)
            ++*deleted;
    }
    std::string name() const override { return "testColumn"; }
    const char *className() const override { return "SglTestColumnSrc"; }
    // The domain is recorded, not applied: three items give 0 to 2 below, whatever low and high
    // are.
    void setCurrentDomain(double low, double high) override
    {
        m_low = low;
        m_high = high;
        ++domainCalls;
    }
    bool currentDomainLimits(int *first, int *last) override
    {
        if (m_items.empty())
            return false;
        *first = 0;
        *last = int(m_items.size()) - 1;
        return true;
    }
    // Points into this object, so it is valid only while the source lives.
    SgPalette *palette() override { return &m_palette; }
    bool item(int index, double *begin, double *end, std::string *name) override
    {
        const Item &it = m_items[index];
        // Case counts: the filter "sand" drops "Sandstone"; an empty filter keeps every item. A
        // dropped item leaves the outputs unwritten.
        if (!m_filter.empty() && it.name.find(m_filter) == std::string::npos)
            return false;
        *begin = it.begin;
        *end = it.end;
        *name = it.name;
        return true;
    }
    void setFilter(const std::string &filter) override { m_filter = filter; }
    std::string filter() const override { return m_filter; }

    int domainCalls = 0;
    // Optional counter of the caller, which has to outlive this source.
    int *deleted = nullptr;
    double m_low = 0, m_high = 0;

private:
    std::vector<Item> m_items;
    SglTestItemPalette m_palette;
    std::string m_filter;
};

#endif
