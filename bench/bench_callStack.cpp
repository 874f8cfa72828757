// Cost of opening and closing a call-stack scope, and proof that it allocates nothing after a
// thread's first scope. Floor: the same entry written and the depth raised and lowered on a plain
// array by an ordinary loop; the entries each leaves at the top of its stack and the depths after
// the loops are compared (exit 1 when they differ, or when a scope allocated).
// Usage: bench_callStack [iterations]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "benchOutputB.h"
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

// What a leaf saw at the top of its stack, read after the loop.
struct BenchCallStackTop
{
    const char *function = nullptr;
    int line = 0;
    int depth = 0;
};

// The floor's stack: a plain array and depth, written as a scope writes its own.
struct BenchCallStackPlain
{
    CallStackEntry entries[CallStack::kMaxEntries];
    int depth = 0;
};
BenchCallStackPlain benchCallStackPlain;

class BenchCallStack
{
public:
    // The scope's line, which the floor writes as the scope does.
    static constexpr int kLeafLine = __LINE__ + 3;
    static void leaf()
    {
        CALL_STACK_SCOPE("BenchCallStack::leaf");
    }

    // The product's stack as a leaf leaves it on top (the entry stays written after it closes).
    static BenchCallStackTop productTop(int depthBefore)
    {
        const CallStack *s = CallStackPrivate::t_stack;
        BenchCallStackTop top;
        if (s && depthBefore < CallStack::kMaxEntries) {
            top.function = s->entries[depthBefore].function;
            top.line = s->entries[depthBefore].line;
        }
        top.depth = s ? s->depth.loadRelaxed() : -1;
        return top;
    }

    static void plainLeaf(int line)
    {
        BenchCallStackPlain &p = benchCallStackPlain;
        const int d = p.depth;
        if (d < CallStack::kMaxEntries) {
            CallStackEntry &e = p.entries[d];
            e.file = __FILE_NAME__;
            e.line = line;
            e.function = "BenchCallStack::leaf";
        }
        __atomic_store_n(&p.depth, d + 1, __ATOMIC_RELEASE);
        asm volatile("" ::: "memory");
        __atomic_store_n(&p.depth, __atomic_load_n(&p.depth, __ATOMIC_RELAXED) - 1, __ATOMIC_RELEASE);
    }

    static double runPlain(long long n, int line)
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (long long i = 0; i < n; ++i)
            plainLeaf(line);
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::nano>(t1 - t0).count() / double(n);
    }

    static BenchCallStackTop plainTop(int depthBefore)
    {
        BenchCallStackTop top;
        if (depthBefore < CallStack::kMaxEntries) {
            top.function = benchCallStackPlain.entries[depthBefore].function;
            top.line = benchCallStackPlain.entries[depthBefore].line;
        }
        top.depth = benchCallStackPlain.depth;
        return top;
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

namespace {
void benchCallStackCompare(BenchOutputCheck &check, BenchCallStackTop got, const BenchCallStackTop &want,
                           const char *what)
{
    if (benchTampering())
        benchTamper(got.depth);
    const bool same = got.depth == want.depth && got.line == want.line
                      && (got.function == want.function
                          || (got.function && want.function && std::strcmp(got.function, want.function) == 0));
    if (!same)
        std::fprintf(stderr, "%s: product %s line %d depth %d, floor %s line %d depth %d\n", what,
                     got.function ? got.function : "(none)", got.line, got.depth,
                     want.function ? want.function : "(none)", want.line, want.depth);
    check.expect(same, what);
}
}

int main(int argc, char **argv)
{
    const long long n = argc > 1 ? std::atoll(argv[1]) : 100000000LL;
    BenchOutputCheck check;
    const long long newsBeforeFirst = benchCallStackNews.load();
    const long long mallocsBeforeFirst = benchCallStackMallocs.load();
    BenchCallStack::leaf(); // the thread's first scope makes its stack
    const long long firstNews = benchCallStackNews.load() - newsBeforeFirst;
    const long long firstMallocs = benchCallStackMallocs.load() - mallocsBeforeFirst;
    BenchCallStack::run(n / 10); // warm-up
    BenchCallStack::runPlain(n / 10, BenchCallStack::kLeafLine);

    const int depth0 = CallStackPrivate::t_stack ? CallStackPrivate::t_stack->depth.loadRelaxed() : -1;
    const long long news0 = benchCallStackNews.load();
    const long long mallocs0 = benchCallStackMallocs.load();
    // The scope and its floor in turn, the best of three rounds each.
    double shallow = 1e30;
    double plain = 1e30;
    for (int round = 0; round < 3; ++round) {
        shallow = std::min(shallow, BenchCallStack::run(n));
        plain = std::min(plain, BenchCallStack::runPlain(n, BenchCallStack::kLeafLine));
    }
    const long long news1 = benchCallStackNews.load();
    const long long mallocs1 = benchCallStackMallocs.load();
    const BenchCallStackTop shallowTop = BenchCallStack::productTop(depth0);
    // Beyond the 50 stored levels a scope is only counted.
    const double deep = BenchCallStack::runDeep(60, n);
    const long long news2 = benchCallStackNews.load();
    const long long mallocs2 = benchCallStackMallocs.load();
    const int depthAfter = CallStackPrivate::t_stack ? CallStackPrivate::t_stack->depth.loadRelaxed() : -1;
    // Compared once the counts are read: a difference printed allocates.
    benchCallStackCompare(check, shallowTop, BenchCallStack::plainTop(0),
                          "the entry a scope at depth 1 leaves, and the depth after");
    check.expectEqual(double(depthAfter), double(depth0), "the depth after 61 levels opened and closed");

    std::printf("first scope of the thread: %lld operator new, %lld malloc\n", firstNews, firstMallocs);
    std::printf("scope open+close at depth 1: %.2f ns (%lld iterations, %lld operator new, %lld malloc)\n",
                shallow, n, news1 - news0, mallocs1 - mallocs0);
    std::printf("the same entry on a plain array (floor): %.2f ns, ratio %.2f\n", plain, shallow / plain);
    std::printf("scope open+close at depth 61: %.2f ns (%lld iterations, %lld operator new, %lld malloc)\n",
                deep, n, news2 - news1, mallocs2 - mallocs1);
    check.expect(news2 == news0 && mallocs2 == mallocs0, "no allocation after the thread's first scope");
    return check.exitCode();
}
