#ifndef SGFONTCACHE_H
#define SGFONTCACHE_H

#include "sgExport.h"
#include "sgObserver.h"

#include <memory>
#include <string>
#include <unordered_map>

class SgFontCacheEntry;

// The process-wide measurements of texts per font family, style and resolution, shared by every
// text box. Clearing it sends EV_FONTS_CLEARED, after which every text box refits.
class SG_EXPORT SgFontCache : public SgObserver
{
public:
    SgFontCache();
    ~SgFontCache() override;

    // The entry of a text in a family and style at a resolution, created empty when new. The
    // parts of the key are kept apart, so "DepthA" + "rial" is not "Depth" + "Arial".
    SgFontCacheEntry *entry(const std::string &text, const std::string &family, int style, int dpi);
    void clear();
    int size() const { return int(m_entries.size()); }

private:
    // Hashed: a locator's tips ask for the entry of each new value they show, and an ordered
    // map of thousands of texts walked a dozen of them, each a cache miss, per lookup.
    std::unordered_map<std::string, std::unique_ptr<SgFontCacheEntry>> m_entries;
    // The key of the last lookup, its storage kept from one to the next.
    std::string m_key;
};

// The one cache of the process.
SG_EXPORT SgFontCache *sgFontCache();

#endif
