/*
 * Allocates column memory, using malloc for blocks under 1 MB and private mappings of whole 2 MB
 * pages for larger ones. lasFreeLarge() picks the matching release from the size alone, so it must
 * be given the same byte count as the allocation.
 */
#include "lasLargeAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

static const std::size_t lasHugePage = std::size_t(1) << 21;

// Large blocks are mapped on their own, so that freeing one gives its memory back at once.
static std::size_t lasMappedSize(std::size_t bytes)
{
    // Rounds up to a multiple of 2 MB: 3 MB becomes 4 MB.
    return (bytes + lasHugePage - 1) & ~(lasHugePage - 1);
}

void *lasAllocateLarge(std::size_t bytes)
{
    // Called per column, not per sample: no call-stack scope.
    if (bytes < lasHugePage / 2)
        return std::malloc(bytes ? bytes : 1);
    const std::size_t size = lasMappedSize(bytes);
    // The extra 2 MB guarantees an aligned start inside the mapping; the unused head and tail are
    // unmapped below.
    void *raw = mmap(nullptr, size + lasHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    // Keep the 2 MB-aligned part only.
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (begin + lasHugePage - 1) & ~(lasHugePage - 1);
    if (aligned > begin)
        munmap(raw, aligned - begin);
    const std::uintptr_t tail = aligned + size;
    const std::uintptr_t end = begin + size + lasHugePage;
    if (end > tail)
        munmap(reinterpret_cast<void *>(tail), end - tail);
    void *p = reinterpret_cast<void *>(aligned);
    lasAdviseHugePages(p, size);
    return p;
}

void lasFreeLarge(void *p, std::size_t bytes)
{
    if (!p)
        return;
    if (bytes < lasHugePage / 2)
        std::free(p);
    else
        munmap(p, lasMappedSize(bytes));
}

void lasAdviseHugePages(void *p, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    // Shrinks the range inwards to whole 2 MB pages, so a block that contains none gets no advice.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + lasHugePage - 1) & ~(lasHugePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(lasHugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}
