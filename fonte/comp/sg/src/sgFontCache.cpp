/*
 * Hands out one measurement entry per combination of text, family, style and dpi, created on first
 * request. The map owns the entries, so a returned pointer is good only until clear() or the
 * cache's end.
 */
#include "sgFontCache.h"

#include "callStack.h"
#include "sgFontCacheEntry.h"

SgFontCache::SgFontCache() = default;

SgFontCache::~SgFontCache()
{
    CALL_STACK_SCOPE("SgFontCache::~SgFontCache");
    clear();
}

SgFontCacheEntry *SgFontCache::entry(const std::string &text, const std::string &family, int style, int dpi)
{
    CALL_STACK_SCOPE("SgFontCache::entry");
    std::string &key = m_key;
    key.clear();
    key += text;
    // Without the separator, "ab" with "c" and "a" with "bc" would share a key.
    key += '\x1f';
    key += family;
    key += '\x1f';
    key += std::to_string(style);
    key += '\x1f';
    key += std::to_string(dpi);
    std::unique_ptr<SgFontCacheEntry> &slot = m_entries[key];
    if (!slot)
        slot = std::make_unique<SgFontCacheEntry>();
    return slot.get();
}

void SgFontCache::clear()
{
    CALL_STACK_SCOPE("SgFontCache::clear");
    m_entries.clear();
    notifyObservers(EV_FONTS_CLEARED, nullptr);
}

SgFontCache *sgFontCache()
{
    static SgFontCache cache;
    return &cache;
}
