/*
 * Offers a list of titles as an item source without numbers: values() fails for every index and
 * leaves its output alone.
 */
#ifndef SGLTESTITEMSRC_H
#define SGLTESTITEMSRC_H

#include "sgItemDataSrc.h"

#include <string>
#include <vector>

// Items with titles only; counts its destruction when asked to.
class SglTestItemSrc : public SgItemDataSrc
{
public:
    explicit SglTestItemSrc(std::vector<std::string> titles) : m_titles(std::move(titles)) {}
    ~SglTestItemSrc() override
    {
        if (deleted)
            ++*deleted;
    }
    std::string name() const override { return "testItems"; }
    const char *className() const override { return "SglTestItemSrc"; }
    bool hasTitles() const override { return true; }
    int numItems() const override { return int(m_titles.size()); }
    bool values(int, double *) const override { return false; }
    std::string title(int index) const override
    {
        // The lower bound is tested before the cast to size_t, which would turn -1 into a huge
        // index.
        return index >= 0 && index < int(m_titles.size()) ? m_titles[size_t(index)] : std::string();
    }

    // Null turns the counting off; otherwise the counter has to outlive this source.
    int *deleted = nullptr;

private:
    std::vector<std::string> m_titles;
};

#endif
