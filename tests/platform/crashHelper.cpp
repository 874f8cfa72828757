// A program that crashes on purpose under CrashLog::runGuarded, for the crash-log tests.
// Usage: platform_crashHelper <mode> [echo]; the log goes to CrashLog::logFolder("Zorna", ...).
#include <QByteArray>
#include <QFile>
#include <QSemaphore>
#include <QThread>

#include <cstring>
#include <sys/resource.h>

#include "callStack.h"
#include "crashLog.h"

namespace {
QSemaphore crashHelperWorkerReady;
QByteArray crashHelperMode;
// Far beyond any stack: only here so that the recursion has an end.
volatile int crashHelperRecursionLimit = 1 << 30;
}

class CrashHelper
{
public:
    static int run(int argc, char **argv)
    {
        CALL_STACK_SCOPE("CrashHelper::run");
        Q_UNUSED(argc);
        Q_UNUSED(argv);
        // A second thread, without a name, with one open method.
        QThread *worker = QThread::create([] { CrashHelper::wait(); });
        worker->start();
        crashHelperWorkerReady.acquire();
        if (crashHelperMode == "return")
            return 7;
        if (crashHelperMode == "overflow")
            return recurse(0);
        if (crashHelperMode == "otherThread") {
            QThread *bad = QThread::create([] { CrashHelper::crash(); });
            bad->setObjectName(QStringLiteral("bad"));
            bad->start();
            bad->wait();
            return 0;
        }
        descend(2);
        return 0;
    }

    static void wait()
    {
        CALL_STACK_SCOPE("CrashHelper::wait");
        crashHelperWorkerReady.release();
        QSemaphore never;
        never.acquire();
    }

    static void descend(int levels)
    {
        CALL_STACK_SCOPE("CrashHelper::descend");
        if (levels > 0)
            descend(levels - 1);
        else
            crash();
    }

    static void crash()
    {
        CALL_STACK_SCOPE("CrashHelper::crash");
        if (crashHelperMode == "null" || crashHelperMode == "otherThread") {
            volatile int *volatile p = nullptr;
            *p = 42;
        } else if (crashHelperMode == "divide") {
            divide();
        } else if (crashHelperMode == "illegal") {
            __builtin_trap();
        }
    }

    // The processor's fault, not UBSan's stop in the sanitizer build.
    __attribute__((no_sanitize("undefined"))) static void divide()
    {
        volatile int one = 1;
        volatile int zero = 0;
        volatile int r = one / zero;
        Q_UNUSED(r);
    }

    static int recurse(int level)
    {
        CALL_STACK_SCOPE("CrashHelper::recurse");
        // A frame large enough for the overflow to come within a few thousand levels.
        volatile char frame[2048];
        frame[0] = char(level);
        if (level >= crashHelperRecursionLimit)
            return 0;
        return recurse(level + 1) + frame[0];
    }
};

int main(int argc, char **argv)
{
    crashHelperMode = argc > 1 ? QByteArray(argv[1]) : QByteArray("null");
    // The overflow must come soon also where the stack is unlimited.
    rlimit stack;
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && (stack.rlim_cur == RLIM_INFINITY || stack.rlim_cur > (8u << 20))) {
        stack.rlim_cur = 8u << 20;
        setrlimit(RLIMIT_STACK, &stack);
    }
    QThread::currentThread()->setObjectName(QStringLiteral("main"));
    const QString folder = CrashLog::logFolder(QStringLiteral("Zorna"), QFile::decodeName(argv[0]));
    CrashLog::setLogFile(QFile::encodeName(folder + QStringLiteral("/error_dump.txt")), true);
    CrashLog::setEchoToStdout(argc > 2 && std::strcmp(argv[2], "echo") == 0);
    CrashLog::setProgramVersion("Zorna 1.1.3 - build 42 (crash test)");
    return CrashLog::runGuarded(CrashHelper::run, argc, argv);
}
