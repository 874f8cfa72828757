// Cost of opening and closing a call-stack scope, and proof that it allocates nothing after a
// thread's first scope. Usage: bench_callStack [iterations]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "callStack.h"

namespace {
std::atomic<long long> benchCallStackNews{0};
}

// Every operator new of the process, ours and Qt's, comes through here.
void *operator new(std::size_t size)
{
    benchCallStackNews.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

// glibc's own entry points: malloc, calloc and realloc made by Qt (QByteArray, QString) are
// counted too.
extern "C" void *__libc_malloc(std::size_t);
extern "C" void *__libc_calloc(std::size_t, std::size_t);
extern "C" void *__libc_realloc(void *, std::size_t);
namespace {
std::atomic<long long> benchCallStackMallocs{0};
}
extern "C" void *malloc(std::size_t size)
{
    benchCallStackMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void *calloc(std::size_t n, std::size_t size)
{
    benchCallStackMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
extern "C" void *realloc(void *p, std::size_t size)
{
    benchCallStackMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

class BenchCallStack
{
public:
    static void leaf()
    {
        CALL_STACK_SCOPE("BenchCallStack::leaf");
    }

    // Runs n scopes at the current depth; returns ns per open+close.
    static double run(long long n)
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (long long i = 0; i < n; ++i)
            leaf();
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::nano>(t1 - t0).count() / double(n);
    }

    static double runDeep(int levels, long long n)
    {
        CALL_STACK_SCOPE("BenchCallStack::runDeep");
        return levels > 1 ? runDeep(levels - 1, n) : run(n);
    }
};

int main(int argc, char **argv)
{
    const long long n = argc > 1 ? std::atoll(argv[1]) : 100000000LL;
    const long long newsBeforeFirst = benchCallStackNews.load();
    const long long mallocsBeforeFirst = benchCallStackMallocs.load();
    BenchCallStack::leaf(); // the thread's first scope makes its stack
    const long long firstNews = benchCallStackNews.load() - newsBeforeFirst;
    const long long firstMallocs = benchCallStackMallocs.load() - mallocsBeforeFirst;
    BenchCallStack::run(n / 10); // warm-up

    const long long news0 = benchCallStackNews.load();
    const long long mallocs0 = benchCallStackMallocs.load();
    const double shallow = BenchCallStack::run(n);
    const long long news1 = benchCallStackNews.load();
    const long long mallocs1 = benchCallStackMallocs.load();
    // Beyond the 50 stored levels a scope is only counted.
    const double deep = BenchCallStack::runDeep(60, n);
    const long long news2 = benchCallStackNews.load();
    const long long mallocs2 = benchCallStackMallocs.load();

    std::printf("first scope of the thread: %lld operator new, %lld malloc\n", firstNews, firstMallocs);
    std::printf("scope open+close at depth 1: %.2f ns (%lld iterations, %lld operator new, %lld malloc)\n",
                shallow, n, news1 - news0, mallocs1 - mallocs0);
    std::printf("scope open+close at depth 61: %.2f ns (%lld iterations, %lld operator new, %lld malloc)\n",
                deep, n, news2 - news1, mallocs2 - mallocs1);
    return (news2 - news0) || (mallocs2 - mallocs0) ? 1 : 0;
}
