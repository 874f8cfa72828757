/*
 * Remembers the width and height of one text at each font size asked for, and from the smallest
 * and largest sizes derives how many units each dimension grows per size step. estimateSize()
 * inverts that line to guess a size that fits, so it needs two recorded sizes first and returns 0
 * until then.
 */
#include "sgFontCacheEntry.h"

#include "callStack.h"
#include "sgPainter.h"

#include <algorithm>
#include <limits>

void SgFontCacheEntry::measure(SgPainter *painter, const std::string &text, int size, int *width, int *height)
{
    CALL_STACK_SCOPE("SgFontCacheEntry::measure");
    auto it = m_sizes.find(size);
    if (it == m_sizes.end()) {
        int w = 0, h = 0;
        if (painter)
            painter->textSize(text, &w, &h);
        // A zero width, as when there is no painter, is stored as 100.
        if (w == 0)
            w = 100;
        record(size, w, h);
        it = m_sizes.find(size);
    }
    if (width)
        *width = it->second.first;
    if (height)
        *height = it->second.second;
}

void SgFontCacheEntry::record(int size, int width, int height)
{
    CALL_STACK_SCOPE("SgFontCacheEntry::record");
    // A size already recorded keeps its first figures; two entries therefore have different sizes,
    // and steps below is never 0.
    m_sizes.emplace(size, std::make_pair(width, height));
    if (m_sizes.size() < 2)
        return;
    const auto &lo = *m_sizes.begin();
    const auto &hi = *m_sizes.rbegin();
    // In doubles: a script may give any int as a size, and their differences overflow an int.
    const double steps = double(hi.first) - double(lo.first);
    m_slopeWidth = int((double(hi.second.first) - double(lo.second.first)) / steps + 0.5);
    m_slopeHeight = int((double(hi.second.second) - double(lo.second.second)) / steps + 0.5);
}

int SgFontCacheEntry::estimateSize(int availableWidth, int availableHeight) const
{
    CALL_STACK_SCOPE("SgFontCacheEntry::estimateSize");
    if ((m_slopeWidth == 0 && m_slopeHeight == 0) || m_sizes.empty())
        return 0;
    const auto &lo = *m_sizes.begin();
    const int s0 = lo.first, w0 = lo.second.first, h0 = lo.second.second;
    // In 64 bits, then back within an int, for the same reason.
    const long long byWidth =
        m_slopeWidth == 0 ? 9999 : (static_cast<long long>(availableWidth) - w0) / m_slopeWidth + s0;
    const long long byHeight =
        m_slopeHeight == 0 ? 9999 : (static_cast<long long>(availableHeight) - h0) / m_slopeHeight + s0;
    const long long size = byWidth < byHeight ? byWidth : byHeight;
    return int(std::clamp<long long>(size, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
