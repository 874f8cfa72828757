#ifndef SGFONTCACHEENTRY_H
#define SGFONTCACHEENTRY_H

#include "sgExport.h"

#include <map>
#include <string>

class SgPainter;

// The measured extents of one text in one font family and style at each font size, with the
// growth in pixels per size step.
class SG_EXPORT SgFontCacheEntry
{
public:
    // The stored extent at that size, or the text measured with the painter's current font.
    void measure(SgPainter *painter, const std::string &text, int size, int *width, int *height);
    // Adds a size (a known size keeps its first values) and updates the slopes.
    void record(int size, int width, int height);
    // The size that fills the room by the slopes; 0 while both slopes are 0.
    int estimateSize(int availableWidth, int availableHeight) const;

    int slopeWidth() const { return m_slopeWidth; }
    int slopeHeight() const { return m_slopeHeight; }
    int numSizes() const { return int(m_sizes.size()); }

private:
    int m_slopeWidth = 0;
    int m_slopeHeight = 0;
    std::map<int, std::pair<int, int>> m_sizes;
};

#endif
