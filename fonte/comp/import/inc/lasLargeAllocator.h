#ifndef LASLARGEALLOCATOR_H
#define LASLARGEALLOCATOR_H

#include "importExport.h"
#include "lasColumnArena.h"

#include <QVector>

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Blocks of a megabyte and more are placed on 2 MB boundaries and offered to the kernel's
// transparent huge pages: filling a fresh column of a long log then costs one page fault per
// 2 MB instead of one per 4 kB, which dominates the read of a large LAS file.
IMPORT_EXPORT void *lasAllocateLarge(std::size_t bytes);
// bytes: the size given to lasAllocateLarge.
IMPORT_EXPORT void lasFreeLarge(void *p, std::size_t bytes);
// Offers the 2 MB-aligned part of [p, p + bytes) to huge pages before it is first written.
IMPORT_EXPORT void lasAdviseHugePages(void *p, std::size_t bytes);

// A std allocator over one pair of block functions.
template <class T, void *(*Allocate)(std::size_t), void (*Free)(void *, std::size_t)>
struct LasBlockAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = LasBlockAllocator<U, Allocate, Free>;
    };
    LasBlockAllocator() = default;
    template <class U>
    LasBlockAllocator(const LasBlockAllocator<U, Allocate, Free> &) {}
    T *allocate(std::size_t n)
    {
        void *p = Allocate(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, std::size_t n) { Free(p, n * sizeof(T)); }
    // resize(n) does not zero the new values: the reader writes each of them (a pass over a
    // large column less).
    template <class U>
    void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const LasBlockAllocator<U, Allocate, Free> &) const { return true; }
    template <class U>
    bool operator!=(const LasBlockAllocator<U, Allocate, Free> &) const { return false; }
};

template <class T>
using LasLargeAllocator = LasBlockAllocator<T, lasAllocateLarge, lasFreeLarge>;
template <class T>
using LasColumnAllocator = LasBlockAllocator<T, lasAllocateColumn, lasFreeColumn>;

// A curve's values: the data vector the model is given shares them (no copy at the finish).
using LasValues = QVector<double>;

// Room for n values, not zeroed (the reader writes each of them: a pass over a large column
// less), offered to huge pages before it is first written.
inline LasValues lasUninitializedValues(qsizetype n)
{
    if (n <= 0)
        return LasValues();
    auto allocated = QTypedArrayData<double>::allocate(n);
    if (!allocated.first)
        throw std::bad_alloc();
    lasAdviseHugePages(allocated.second, size_t(n) * sizeof(double));
    return LasValues(QArrayDataPointer<double>(allocated.first, allocated.second, n));
}

#endif
