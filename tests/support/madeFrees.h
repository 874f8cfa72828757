// This program's own operator new and delete, which count how often followed addresses are freed.
// Include it in one source of a test program only: it replaces the global operators.
#ifndef MADEFREES_H
#define MADEFREES_H

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>
#include <vector>

namespace {
// The addresses a test follows: how often each was freed since, until a new allocation reuses it.
struct SgMadeWatch
{
    void *address = nullptr;
    int frees = 0;
    bool reused = false;
};
constexpr int kSgMadeWatches = 16;
// Blocks of at least this size are counted while they live (text copies a binding makes).
constexpr std::size_t kSgMadeLarge = 32 * 1024;
std::atomic<long> sgMadeLargeBlocks{0};
SgMadeWatch sgMadeWatches[kSgMadeWatches];
std::atomic<int> sgMadeWatched{0};
std::mutex sgMadeMutex;

void sgMadeNoteFree(void *p)
{
    if (!p || sgMadeWatched.load() == 0)
        return;
    const std::lock_guard<std::mutex> lock(sgMadeMutex);
    for (int i = 0; i < sgMadeWatched.load(); ++i)
        if (sgMadeWatches[i].address == p && !sgMadeWatches[i].reused)
            ++sgMadeWatches[i].frees;
}

void sgMadeNoteAllocation(void *p)
{
    if (!p || sgMadeWatched.load() == 0)
        return;
    const std::lock_guard<std::mutex> lock(sgMadeMutex);
    for (int i = 0; i < sgMadeWatched.load(); ++i)
        if (sgMadeWatches[i].address == p && sgMadeWatches[i].frees > 0)
            sgMadeWatches[i].reused = true;
}

void *sgMadeAllocate(std::size_t size)
{
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    sgMadeNoteAllocation(p);
    if (size >= kSgMadeLarge)
        ++sgMadeLargeBlocks;
    return p;
}

void sgMadeFree(void *p)
{
    sgMadeNoteFree(p);
    if (p && malloc_usable_size(p) >= kSgMadeLarge)
        --sgMadeLargeBlocks;
    std::free(p);
}
} // namespace

void *operator new(std::size_t size) { return sgMadeAllocate(size); }
void *operator new[](std::size_t size) { return sgMadeAllocate(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return sgMadeAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return sgMadeAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void *p) noexcept { sgMadeFree(p); }
void operator delete[](void *p) noexcept { sgMadeFree(p); }
void operator delete(void *p, std::size_t) noexcept { sgMadeFree(p); }
void operator delete[](void *p, std::size_t) noexcept { sgMadeFree(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { sgMadeFree(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { sgMadeFree(p); }

namespace {
// Follows the addresses (at most kSgMadeWatches) from now on.
void sgMadeFollow(const std::vector<void *> &addresses)
{
    const std::lock_guard<std::mutex> lock(sgMadeMutex);
    int n = 0;
    for (void *p : addresses)
        if (n < kSgMadeWatches)
            sgMadeWatches[n++] = SgMadeWatch{p, 0, false};
    sgMadeWatched.store(n);
}

int sgMadeFrees(int i)
{
    const std::lock_guard<std::mutex> lock(sgMadeMutex);
    return sgMadeWatches[i].frees;
}

void sgMadeStop() { sgMadeWatched.store(0); }

// The blocks of kSgMadeLarge bytes or more made with new and not yet freed.
long sgMadeLargeLive() { return sgMadeLargeBlocks.load(); }
} // namespace

#endif
