#include "lasColumnArena.h"

#include "lasLargeAllocator.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdint>
#include <cstdlib>
#include <vector>
#include <sys/mman.h>

namespace {

// Columns from 256 kB to 16 MB share chunks; smaller ones take the heap, larger ones a
// mapping of their own (their rounding is small beside them).
constexpr std::size_t lasColumnSmall = std::size_t(1) << 18;
constexpr std::size_t lasColumnChunk = std::size_t(32) << 20;
constexpr std::size_t lasColumnAlign = std::size_t(1) << 12;

struct LasColumnChunk
{
    char *base;
    std::size_t used;
    int live;
};

struct LasColumnChunks
{
    QMutex mutex;
    std::vector<LasColumnChunk> chunks; // the last one takes new columns
};

LasColumnChunks &lasColumnChunks()
{
    static LasColumnChunks chunks;
    return chunks;
}

} // namespace

void *lasAllocateColumn(std::size_t bytes)
{
    // Called per column, not per sample: no call-stack scope.
    if (bytes < lasColumnSmall)
        return std::malloc(bytes ? bytes : 1);
    if (bytes > lasColumnChunk / 2)
        return lasAllocateLarge(bytes);
    const std::size_t size = (bytes + lasColumnAlign - 1) & ~(lasColumnAlign - 1);
    LasColumnChunks &all = lasColumnChunks();
    QMutexLocker lock(&all.mutex);
    if (all.chunks.empty() || all.chunks.back().used + size > lasColumnChunk) {
        auto *base = static_cast<char *>(lasAllocateLarge(lasColumnChunk));
        if (!base)
            return nullptr;
        all.chunks.push_back(LasColumnChunk{base, 0, 0});
    }
    LasColumnChunk &chunk = all.chunks.back();
    void *p = chunk.base + chunk.used;
    chunk.used += size;
    ++chunk.live;
    return p;
}

void lasFreeColumn(void *p, std::size_t bytes)
{
    if (!p)
        return;
    if (bytes < lasColumnSmall) {
        std::free(p);
        return;
    }
    if (bytes > lasColumnChunk / 2) {
        lasFreeLarge(p, bytes);
        return;
    }
    LasColumnChunks &all = lasColumnChunks();
    QMutexLocker lock(&all.mutex);
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    for (auto it = all.chunks.begin(); it != all.chunks.end(); ++it) {
        const auto base = reinterpret_cast<std::uintptr_t>(it->base);
        if (address < base || address >= base + lasColumnChunk)
            continue;
        if (--it->live == 0) {
            // Nothing lives in the chunk: its memory goes back at once.
            lasFreeLarge(it->base, lasColumnChunk);
            all.chunks.erase(it);
            return;
        }
        const std::size_t size = (bytes + lasColumnAlign - 1) & ~(lasColumnAlign - 1);
        // The block was the last one carved: the next column takes its place.
        if (address + size == base + it->used)
            it->used -= size;
        // Its pages go back now, not when the chunk empties (a grown vector leaves its old
        // block behind); they read as zeros if carved again.
        madvise(p, size, MADV_DONTNEED);
        return;
    }
}

int lasColumnChunkCount()
{
    LasColumnChunks &all = lasColumnChunks();
    QMutexLocker lock(&all.mutex);
    return int(all.chunks.size());
}
