#include "crashGuard.h"

#include <QThread>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <pthread.h>
#include <ucontext.h>
#include <unistd.h>

#include "callStack.h"
#include "crashLog.h"
#include "crashLogPrivate.h"

namespace {

const int kCrashGuardSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
constexpr int kCrashGuardSignalCount = int(sizeof kCrashGuardSignals / sizeof kCrashGuardSignals[0]);
// The handler writes the log from here, so it needs more than the system's minimum.
constexpr std::size_t kCrashGuardAltStackSize = 256 * 1024;
// A fault this close to the stack pointer or to the end of the stack is an overflow.
constexpr std::uintptr_t kCrashGuardOverflowSlack = 64 * 1024;
// Below the reported end of the main thread's stack lies the kernel's guard gap.
constexpr std::uintptr_t kCrashGuardGuardGap = 1024 * 1024;

struct CrashGuardData
{
    volatile std::sig_atomic_t active = 0;
    pthread_t thread;
    std::uintptr_t stackLow = 0;
    void *altStack = nullptr;
    stack_t previousAltStack;
    struct sigaction previous[kCrashGuardSignalCount];
};

CrashGuardData crashGuardData;
volatile std::sig_atomic_t crashGuardEntered = 0;

int crashGuardIndex(int sig)
{
    for (int i = 0; i < kCrashGuardSignalCount; ++i)
        if (kCrashGuardSignals[i] == sig)
            return i;
    return -1;
}

void crashGuardContext(void *context, std::uintptr_t &pc, std::uintptr_t &sp)
{
    pc = 0;
    sp = 0;
    if (!context)
        return;
    const ucontext_t *uc = static_cast<const ucontext_t *>(context);
#if defined(__x86_64__)
    pc = std::uintptr_t(uc->uc_mcontext.gregs[REG_RIP]);
    sp = std::uintptr_t(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__i386__)
    pc = std::uintptr_t(uc->uc_mcontext.gregs[REG_EIP]);
    sp = std::uintptr_t(uc->uc_mcontext.gregs[REG_ESP]);
#elif defined(__aarch64__)
    pc = std::uintptr_t(uc->uc_mcontext.pc);
    sp = std::uintptr_t(uc->uc_mcontext.sp);
#else
    (void)uc;
#endif
}

bool crashGuardNear(std::uintptr_t a, std::uintptr_t b, std::uintptr_t slack)
{
    return a >= b ? a - b < slack : b - a < slack;
}

bool crashGuardIsStackOverflow(std::uintptr_t fault, std::uintptr_t sp)
{
    if (sp && crashGuardNear(fault, sp, kCrashGuardOverflowSlack))
        return true;
    const std::uintptr_t low = crashGuardData.stackLow;
    if (!low)
        return false;
    const std::uintptr_t from = low > kCrashGuardGuardGap ? low - kCrashGuardGuardGap : 0;
    const auto inRange = [&](std::uintptr_t a) { return a >= from && a < low + kCrashGuardOverflowSlack; };
    return inRange(fault) || (sp && inRange(sp));
}

// The signal and its cause as the exception code the log names; the signal number for a
// cause outside the table.
unsigned int crashGuardCode(int sig, const siginfo_t *info, std::uintptr_t sp)
{
    using namespace CrashLogPrivate;
    const int code = info ? info->si_code : 0;
    switch (sig) {
    case SIGSEGV:
        if (info && code > 0 && crashGuardIsStackOverflow(std::uintptr_t(info->si_addr), sp))
            return StackOverflow;
        return AccessViolation;
    case SIGBUS:
        if (code == BUS_ADRALN)
            return DatatypeMisalignment;
        if (code == BUS_ADRERR || code == BUS_OBJERR)
            return InPageError;
        break;
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV: return IntDivideByZero;
        case FPE_INTOVF: return IntOverflow;
        case FPE_FLTDIV: return FltDivideByZero;
        case FPE_FLTOVF: return FltOverflow;
        case FPE_FLTUND: return FltUnderflow;
        case FPE_FLTRES: return FltInexactResult;
        case FPE_FLTINV: return FltInvalidOperation;
        case FPE_FLTSUB: return ArrayBoundsExceeded;
        default: break;
        }
        break;
    case SIGILL:
        if (code == ILL_PRVOPC || code == ILL_PRVREG)
            return PrivInstruction;
        return IllegalInstruction;
    case SIGTRAP:
        // x86 reports int3 as sent by the kernel rather than TRAP_BRKPT.
        return code == TRAP_TRACE ? SingleStep : Breakpoint;
    default:
        break;
    }
    return unsigned(sig);
}

void crashGuardHandler(int sig, siginfo_t *info, void *context)
{
    if (!crashGuardData.active || !pthread_equal(pthread_self(), crashGuardData.thread)) {
        // Another thread: leave the signal to what handled it before us. A fault repeats
        // when the instruction runs again; a trap or a sent signal has to be raised again.
        const int i = crashGuardIndex(sig);
        if (i >= 0)
            sigaction(sig, &crashGuardData.previous[i], nullptr);
        if (sig == SIGTRAP || !info || info->si_code <= 0)
            raise(sig);
        return;
    }
    if (crashGuardEntered)
        _exit(255);
    crashGuardEntered = 1;

    std::uintptr_t pc;
    std::uintptr_t sp;
    crashGuardContext(context, pc, sp);
    if (!pc && info)
        pc = std::uintptr_t(info->si_addr);
    CrashLog::exceptionFilter(crashGuardCode(sig, info, sp), reinterpret_cast<const void *>(pc));
    CrashLog::write(nullptr);
    // Exit code -1, as the system reports it.
    _exit(255);
}

} // namespace

namespace CrashGuardPrivate {

bool install()
{
    CALL_STACK_SCOPE("CrashGuard::install");
    if (crashGuardData.active)
        return true;
    // What the handler reads must exist before it runs: the zone data and the thread object.
    tzset();
    QThread::currentThread();

    crashGuardData.thread = pthread_self();
    crashGuardData.stackLow = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void *addr = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &addr, &size) == 0)
            crashGuardData.stackLow = std::uintptr_t(addr);
        pthread_attr_destroy(&attr);
    }

    crashGuardData.altStack = std::malloc(kCrashGuardAltStackSize);
    if (crashGuardData.altStack) {
        stack_t ss;
        ss.ss_sp = crashGuardData.altStack;
        ss.ss_size = kCrashGuardAltStackSize;
        ss.ss_flags = 0;
        if (sigaltstack(&ss, &crashGuardData.previousAltStack) != 0) {
            std::free(crashGuardData.altStack);
            crashGuardData.altStack = nullptr;
        }
    }

    struct sigaction sa;
    sigemptyset(&sa.sa_mask);
    sa.sa_sigaction = crashGuardHandler;
    // NODEFER: a fault inside the handler reaches it again and ends the process at once.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    bool ok = true;
    for (int i = 0; i < kCrashGuardSignalCount; ++i)
        ok = sigaction(kCrashGuardSignals[i], &sa, &crashGuardData.previous[i]) == 0 && ok;
    crashGuardData.active = 1;
    return ok;
}

void uninstall()
{
    CALL_STACK_SCOPE("CrashGuard::uninstall");
    if (!crashGuardData.active)
        return;
    crashGuardData.active = 0;
    for (int i = 0; i < kCrashGuardSignalCount; ++i)
        sigaction(kCrashGuardSignals[i], &crashGuardData.previous[i], nullptr);
    if (crashGuardData.altStack) {
        sigaltstack(&crashGuardData.previousAltStack, nullptr);
        std::free(crashGuardData.altStack);
        crashGuardData.altStack = nullptr;
    }
}

} // namespace CrashGuardPrivate
