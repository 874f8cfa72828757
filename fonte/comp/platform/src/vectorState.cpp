#include "vectorState.h"

#include <QCoreApplication>
#include <QObject>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define VECTORSTATE_X86 1
#endif

namespace {

#ifdef VECTORSTATE_X86
bool hasAvx()
{
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

// XGETBV with ECX = 1 reports the state components in use.
bool hasInUseReport()
{
    static const bool report = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!hasAvx() || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d))
            return false;
        return (a & 0x4u) != 0;
    }();
    return report;
}
#endif

class VectorStateCleaner : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *) override
    {
        clearUpperVectorState();
        return false;
    }
};

} // namespace

void clearUpperVectorState()
{
#ifdef VECTORSTATE_X86
    if (hasAvx())
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

int upperVectorStateInUse()
{
#ifdef VECTORSTATE_X86
    if (!hasInUseReport())
        return -1;
    unsigned eax = 0, edx = 0;
    __asm__ volatile("xgetbv" : "=a"(eax), "=d"(edx) : "c"(1));
    return (eax & 0x4u) ? 1 : 0;
#else
    return -1;
#endif
}

void installVectorStateCleaner(QCoreApplication *application)
{
    if (!application)
        return;
    // A child of the application: it lives as long as the filter is installed.
    application->installEventFilter(new VectorStateCleaner(application));
}
