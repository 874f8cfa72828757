#ifndef LASLARGEALLOCATOR_H
#define LASLARGEALLOCATOR_H

#include "importExport.h"
#include "lasColumnArena.h"

#include <cstddef>
#include <new>
#include <vector>

// Blocks of a megabyte and more are placed on 2 MB boundaries and offered to the kernel's
// transparent huge pages: filling a fresh column of a long log then costs one page fault per
// 2 MB instead of one per 4 kB, which dominates the read of a large LAS file.
IMPORT_EXPORT void *lasAllocateLarge(std::size_t bytes);
// bytes: the size given to lasAllocateLarge.
IMPORT_EXPORT void lasFreeLarge(void *p, std::size_t bytes);
// Offers the 2 MB-aligned part of [p, p + bytes) to huge pages before it is first written.
IMPORT_EXPORT void lasAdviseHugePages(void *p, std::size_t bytes);

template <class T>
struct LasLargeAllocator {
    using value_type = T;
    LasLargeAllocator() = default;
    template <class U>
    LasLargeAllocator(const LasLargeAllocator<U> &) {}
    T *allocate(std::size_t n)
    {
        void *p = lasAllocateLarge(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, std::size_t n) { lasFreeLarge(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const LasLargeAllocator<U> &) const { return true; }
    template <class U>
    bool operator!=(const LasLargeAllocator<U> &) const { return false; }
};

using LasValues = std::vector<double, LasColumnAllocator<double>>;

#endif
