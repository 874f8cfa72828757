/*
 * Turns a fatal exception into a text report: the program version, the date, the exception's name
 * and place, and the recorded stack of each registered thread. Set-up calls fill one shared state
 * in ordinary conditions, so that at the crash ready-made bytes are only copied out. Under
 * runGuarded the signal handler calls exceptionFilter, which freezes the stacks and stores the
 * exception text, and then write, which prints that state to stdout and to the log file. That
 * order matters, as write only reads the stored text. The folder search uses ordinary Qt file
 * calls and belongs to start-up, not to the crash path.
 */
#include "crashLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "callStack.h"
#include "platformUtils.h"
#include "callStackRegistry.h"
#include "crashGuard.h"
#include "crashLogPrivate.h"

// Nothing on the crash path (freeze, the filter, the writer) opens a call-stack scope: a scope
// there would show up as the innermost frame before the freeze, and a thread's first scope
// allocates. The writer uses fixed buffers and open/write/close only.

namespace {

constexpr std::size_t kCrashLogExceptionTextSize = 512;
constexpr std::size_t kCrashLogHeadingSize = 128;
// Room for any path the system accepts.
constexpr std::size_t kCrashLogPathSize = 4096;
// How long the crash path waits for the registry lock before going on without it.
constexpr int kCrashLogLockTimeoutMs = 1000;
const char kCrashLogSeparator[] = "=========================\n";

// Filled by the setters and read on the crash path without a lock, so the setters should be called
// before the guarded work starts. Paths are kept as encoded bytes, which open takes as they are.
struct CrashLogState
{
    // Zero-filled, so a log written without an exception just has nothing between its two
    // separators.
    char exceptionText[kCrashLogExceptionTextSize] = {};
    QByteArray programVersion;
    bool echoToStdout = true;
    // As given; with insertDateTime, the name is rebuilt from prefix and suffix at write time
    // (never used as a format string: the folder may hold a '%').
    QByteArray logFilePath;
    QByteArray logFilePrefix;
    QByteArray logFileSuffix;
    bool insertDateTime = false;
};

CrashLogState &crashLogState()
{
    // Never destroyed: a crash during static destruction still finds it.
    static CrashLogState *s = new CrashLogState;
    return *s;
}

// Made before main, and the time zone read, so that the crash path neither allocates nor
// loads the zone file.
[[maybe_unused]] const bool crashLogStateReady = (crashLogState(), tzset(), true);

// A NUL-terminated text in a fixed buffer; appends are cut at the buffer's end.
struct CrashLogText
{
    // While cap is not zero, len stays at most cap - 1 and buf[len] is the NUL; the appends rely
    // on both.
    char *buf;
    std::size_t cap;
    std::size_t len;
};

void crashLogTextInit(CrashLogText &t, char *buf, std::size_t cap)
{
    t.buf = buf;
    t.cap = cap;
    t.len = 0;
    if (cap)
        buf[0] = '\0';
}

void crashLogTextPut(CrashLogText &t, const char *s, std::size_t n)
{
    if (!t.cap)
        return;
    // One byte is kept for the NUL: with cap 8 and len 5, two more bytes fit and the rest of s is
    // dropped. The subtraction cannot wrap, because len never passes cap - 1.
    const std::size_t room = t.cap - 1 - t.len;
    if (n > room)
        n = room;
    std::memcpy(t.buf + t.len, s, n);
    t.len += n;
    t.buf[t.len] = '\0';
}

void crashLogTextPut(CrashLogText &t, const char *s)
{
    // A null text adds nothing, so callers need not test for it.
    if (s)
        crashLogTextPut(t, s, std::strlen(s));
}

void crashLogTextPutChar(CrashLogText &t, char c)
{
    crashLogTextPut(t, &c, 1);
}

// Decimal, zero-padded to minDigits.
void crashLogTextPutInt(CrashLogText &t, long long v, int minDigits = 1)
{
    // A 64-bit value has at most 19 decimal digits; the padding loop is bounded by the array's
    // size as well.
    char digits[24];
    int n = 0;
    const bool negative = v < 0;
    // Negated as unsigned, because the most negative long long has no positive counterpart and
    // negating it signed would overflow.
    unsigned long long u = negative ? 0ull - static_cast<unsigned long long>(v)
                                    : static_cast<unsigned long long>(v);
    // Digits come out lowest first and are read back in reverse. The value 7 with minDigits 2
    // stores '7', then '0', and prints "07"; a zero still gives one digit. The sign is not
    // counted, so -5 prints "-05".
    do {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    while (n < minDigits && n < int(sizeof digits))
        digits[n++] = '0';
    if (negative)
        crashLogTextPutChar(t, '-');
    while (n)
        crashLogTextPutChar(t, digits[--n]);
}

void crashLogTextPutHex(CrashLogText &t, unsigned long long v, int minDigits, bool upper)
{
    const char *set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Exactly the 16 hex digits of a 64-bit value, so the first loop cannot run past the end.
    char digits[16];
    int n = 0;
    do {
        digits[n++] = set[v & 0xf];
        v >>= 4;
    } while (v);
    while (n < minDigits && n < int(sizeof digits))
        digits[n++] = '0';
    while (n)
        crashLogTextPutChar(t, digits[--n]);
}

// Buffered output to a file descriptor.
struct CrashLogOut
{
    int fd;
    std::size_t len;
    char buf[4096];
};

// Writes out what is buffered, going on after a partial write and retrying one cut short by a
// signal. Any other failure, or a write of nothing, gives up the rest, so a full disk or a closed
// pipe cannot hold the crash path in a loop.
void crashLogOutFlush(CrashLogOut &o)
{
    std::size_t done = 0;
    while (done < o.len) {
        const ssize_t n = ::write(o.fd, o.buf + done, o.len - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    // Emptied even after a failure; otherwise crashLogOutPut would find no room and never move on.
    o.len = 0;
}

void crashLogOutPut(CrashLogOut &o, const char *s, std::size_t n)
{
    // Flushes only when the buffer is full and more bytes are waiting. From an empty buffer, 10000
    // bytes go out as two blocks of 4096 and leave 1808 behind, so whoever fills the buffer has to
    // flush it at the end.
    while (n) {
        if (o.len == sizeof o.buf)
            crashLogOutFlush(o);
        std::size_t chunk = sizeof o.buf - o.len;
        if (chunk > n)
            chunk = n;
        std::memcpy(o.buf + o.len, s, chunk);
        o.len += chunk;
        s += chunk;
        n -= chunk;
    }
}

void crashLogOutPut(CrashLogOut &o, const char *s)
{
    if (s)
        crashLogOutPut(o, s, std::strlen(s));
}

void crashLogOutPutInt(CrashLogOut &o, long long v)
{
    char buf[24];
    CrashLogText t;
    crashLogTextInit(t, buf, sizeof buf);
    crashLogTextPutInt(t, v);
    crashLogOutPut(o, buf, t.len);
}

// Called by forEachRegisteredStack for each stack; context is the CrashLogOut that
// crashLogWriteAll passed along.
void crashLogWriteStack(const CallStack *s, void *context)
{
    CrashLogOut &o = *static_cast<CrashLogOut *>(context);
    char heading[kCrashLogHeadingSize];
    CrashLogText h;
    crashLogTextInit(h, heading, sizeof heading);
    crashLogTextPut(h, "Dumping stack for thread [");
    // A long name is cut so that the heading still ends its line.
    const char tail[] = "]:\n";
    // The opening text takes 26 bytes, the tail 3 and the NUL 1, which leaves 98 of the 128 for
    // the name.
    const std::size_t nameRoom = sizeof heading - 1 - h.len - (sizeof tail - 1);
    const std::size_t nameLen = std::strlen(s->threadName.constData());
    crashLogTextPut(h, s->threadName.constData(), nameLen < nameRoom ? nameLen : nameRoom);
    crashLogTextPut(h, tail);
    crashLogOutPut(o, heading, h.len);

    // Read once: another thread may still be running when the stacks are not frozen.
    const int depth = s->depth.loadAcquire();
    for (int i = 1; i <= depth; ++i) {
        crashLogOutPut(o, "\t");
        crashLogOutPutInt(o, i);
        crashLogOutPut(o, " [");
        // The depth can exceed the number of entries kept. Such deeper frames are still numbered,
        // but have no entry to read, so a fixed text stands in; it brings the bracket that closes
        // the one already written.
        if (i <= CallStack::kMaxEntries) {
            const CallStackEntry &e = s->entries[i - 1];
            crashLogOutPut(o, e.file);
            crashLogOutPut(o, ":");
            crashLogOutPutInt(o, e.line);
            crashLogOutPut(o, "] ");
            crashLogOutPut(o, e.function);
            crashLogOutPut(o, "\n");
        } else {
            crashLogOutPut(o, "Zorna stack overflow]\n");
        }
    }
}

// Writes the whole report to one descriptor. It runs once for stdout and once for the file, each
// time with its own buffer and a fresh walk over the stacks.
void crashLogWriteAll(int fd, const char *userMessage, const std::tm &t)
{
    const CrashLogState &st = crashLogState();
    CrashLogOut o;
    o.fd = fd;
    o.len = 0;
    crashLogOutPut(o, "Exception log\n");
    crashLogOutPut(o, "Program version: ");
    crashLogOutPut(o, st.programVersion.constData(), std::size_t(st.programVersion.size()));
    crashLogOutPut(o, "\n");
    char date[CrashLogPrivate::kDateLineSize];
    CrashLogPrivate::formatDateLine(date, t);
    crashLogOutPut(o, "Generation date: ");
    // No line end is added here, as formatDateLine has already put one.
    crashLogOutPut(o, date);
    if (userMessage && *userMessage) {
        crashLogOutPut(o, kCrashLogSeparator);
        crashLogOutPut(o, "User message:\n");
        crashLogOutPut(o, userMessage);
        crashLogOutPut(o, "\n");
    }
    crashLogOutPut(o, kCrashLogSeparator);
    crashLogOutPut(o, st.exceptionText);
    crashLogOutPut(o, kCrashLogSeparator);
    // If the lock is not obtained in time and the stacks are not frozen, none are listed and the
    // report ends after the exception text.
    CallStackPrivate::forEachRegisteredStack(crashLogWriteStack, &o, kCrashLogLockTimeoutMs);
    // The last part of the report is still in the buffer here and would be lost without this.
    crashLogOutFlush(o);
}

const char *const kCrashLogMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Gives base/name, making that last folder if needed, or an empty text when base is empty, is no
// folder or cannot take the subfolder. logFolder reads the empty text as "try the next place".
QString crashLogEnsureSubfolder(const QString &base, const QString &name)
{
    CALL_STACK_SCOPE("crashLog::ensureSubfolder");
    if (base.isEmpty())
        return QString();
    const QString folder = QDir::fromNativeSeparators(base);
    if (!QFileInfo(folder).isDir())
        return QString();
    const QString sub = folder + QLatin1Char('/') + name;
    // The test comes first because mkdir fails for a folder that already exists. A plain file of
    // that name makes both fail.
    if (QFileInfo(sub).isDir() || QDir(folder).mkdir(name))
        return sub;
    return QString();
}

// $XDG_STATE_HOME, or ~/.local/state; made (for the user alone) when it does not exist yet, as
// on a new account, so that the log does not land beside the program. Not made without a home.
QString crashLogStateFolder()
{
    CALL_STACK_SCOPE("crashLog::stateFolder");
    const QString folder = xdgBaseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return folder;
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    // Without an absolute XDG_STATE_HOME the path hangs on HOME, and mkpath would create a missing
    // home folder along the way.
    if ((xdg.isEmpty() || !QDir::isAbsolutePath(xdg)) && !QFileInfo(qEnvironmentVariable("HOME")).isDir())
        return folder;
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Returned even if it could not be made; crashLogEnsureSubfolder checks it again and then
    // gives up on it.
    return folder;
}

} // namespace

namespace CrashLogPrivate {

// Null for a code outside the list, such as the bare signal number crashGuardCode returns for an
// unlisted cause; exceptionFilter then prints the number in hex.
const char *exceptionName(unsigned int code)
{
    switch (code) {
    case DatatypeMisalignment: return "DATATYPE_MISALIGNMENT";
    case Breakpoint: return "BREAKPOINT";
    case SingleStep: return "SINGLE_STEP";
    case AccessViolation: return "ACCESS_VIOLATION";
    case InPageError: return "IN_PAGE_ERROR";
    case InvalidHandle: return "INVALID_HANDLE";
    case IllegalInstruction: return "ILLEGAL_INSTRUCTION";
    case NoncontinuableException: return "NONCONTINUABLE_EXCEPTION";
    case InvalidDisposition: return "INVALID_DISPOSITION";
    case ArrayBoundsExceeded: return "ARRAY_BOUNDS_EXCEEDED";
    case FltDenormalOperand: return "FLT_DENORMAL_OPERAND";
    case FltDivideByZero: return "FLT_DIVIDE_BY_ZERO";
    case FltInexactResult: return "FLT_INEXACT_RESULT";
    case FltInvalidOperation: return "FLT_INVALID_OPERATION";
    case FltOverflow: return "FLT_OVERFLOW";
    case FltStackCheck: return "FLT_STACK_CHECK";
    case FltUnderflow: return "FLT_UNDERFLOW";
    case IntDivideByZero: return "INT_DIVIDE_BY_ZERO";
    case IntOverflow: return "INT_OVERFLOW";
    case PrivInstruction: return "PRIV_INSTRUCTION";
    case StackOverflow: return "STACK_OVERFLOW";
    }
    return nullptr;
}

// buf must hold kThreadAddressSize bytes. The stack registry names threads without an object name
// through this too, so the report's "Thread =" line can be matched with a stack heading.
void formatThreadAddress(char *buf, const void *threadObject)
{
    // Hex digits after our own "0x": printf's %p adds a "0x" of its own.
    CrashLogText t;
    crashLogTextInit(t, buf, kThreadAddressSize);
    crashLogTextPut(t, "0x");
    crashLogTextPutHex(t, reinterpret_cast<quintptr>(threadObject), 1, false);
}

// Returns false, with an empty text in buf, when no log file is set; write then makes no file. A
// path too long for buf is cut.
bool logFileName(char *buf, std::size_t size, const std::tm &tm)
{
    const CrashLogState &st = crashLogState();
    CrashLogText t;
    crashLogTextInit(t, buf, size);
    if (st.logFilePath.isEmpty())
        return false;
    if (!st.insertDateTime) {
        crashLogTextPut(t, st.logFilePath.constData(), std::size_t(st.logFilePath.size()));
        return true;
    }
    crashLogTextPut(t, st.logFilePrefix.constData(), std::size_t(st.logFilePrefix.size()));
    crashLogTextPutChar(t, '_');
    crashLogTextPutInt(t, tm.tm_year + 1900);
    // tm_mon counts from 0, so March (2) on day 5 gives "0305"; the padding keeps the names in
    // time order when sorted.
    crashLogTextPutInt(t, tm.tm_mon + 1, 2);
    crashLogTextPutInt(t, tm.tm_mday, 2);
    crashLogTextPutChar(t, '_');
    crashLogTextPutInt(t, tm.tm_hour, 2);
    crashLogTextPutInt(t, tm.tm_min, 2);
    crashLogTextPutInt(t, tm.tm_sec, 2);
    crashLogTextPutChar(t, '.');
    crashLogTextPut(t, st.logFileSuffix.constData(), std::size_t(st.logFileSuffix.size()));
    return true;
}

void formatDateLine(char *buf, const std::tm &tm)
{
    CrashLogText t;
    crashLogTextInit(t, buf, kDateLineSize);
    // A month out of range falls back to the first name instead of reading outside the table.
    const int month = tm.tm_mon >= 0 && tm.tm_mon < 12 ? tm.tm_mon : 0;
    crashLogTextPut(t, kCrashLogMonths[month]);
    crashLogTextPutChar(t, ',');
    crashLogTextPutInt(t, tm.tm_mday, 2);
    crashLogTextPutChar(t, ',');
    crashLogTextPutInt(t, tm.tm_year + 1900);
    crashLogTextPut(t, " - ");
    crashLogTextPutInt(t, tm.tm_hour, 2);
    crashLogTextPutChar(t, 'h');
    crashLogTextPutInt(t, tm.tm_min, 2);
    crashLogTextPutChar(t, 'm');
    crashLogTextPutInt(t, tm.tm_sec, 2);
    crashLogTextPut(t, "s\n");
}

} // namespace CrashLogPrivate

// An empty path turns the log file off and leaves the echo to stdout as it is. The name is split
// here because QFileInfo and the encoding allocate memory, which the crash path must not do.
void CrashLog::setLogFile(const QByteArray &logFilePath, bool insertDateTime)
{
    CALL_STACK_SCOPE("CrashLog::setLogFile");
    CrashLogState &st = crashLogState();
    st.logFilePath = logFilePath;
    st.insertDateTime = insertDateTime;
    st.logFilePrefix.clear();
    st.logFileSuffix.clear();
    if (insertDateTime && !logFilePath.isEmpty()) {
        const QFileInfo fi(QFile::decodeName(logFilePath));
        // The split is at the first dot of the file name: "/logs/app.err.txt" gives the prefix
        // "/logs/app" and the suffix "err.txt", and the time goes between them.
        st.logFilePrefix = QFile::encodeName(fi.path() + QLatin1Char('/') + fi.baseName());
        st.logFileSuffix = QFile::encodeName(fi.completeSuffix());
    }
    // localtime_r need not read the time zone by itself, so a TZ changed since start-up is picked
    // up here.
    tzset();
}

void CrashLog::setProgramVersion(const QByteArray &programVersion)
{
    CALL_STACK_SCOPE("CrashLog::setProgramVersion");
    crashLogState().programVersion = programVersion;
}

void CrashLog::setEchoToStdout(bool echoToStdout)
{
    CALL_STACK_SCOPE("CrashLog::setEchoToStdout");
    crashLogState().echoToStdout = echoToStdout;
}

void CrashLog::freeze()
{
    // Waits for the registry lock without a limit, unlike the timed wait in exceptionFilter, so
    // this is for ordinary code and not for a crash.
    CallStackPrivate::freeze();
}

int CrashLog::exceptionFilter(unsigned int code, const void *address)
{
    // Comes first, so that the recorded stacks stay as they were at the fault while the text is
    // put together.
    CallStackPrivate::freezeForCrash(kCrashLogLockTimeoutMs);

    CrashLogText t;
    // Starts the stored text afresh, so a second call replaces the first one's text.
    crashLogTextInit(t, crashLogState().exceptionText, kCrashLogExceptionTextSize);
    if (const char *name = CrashLogPrivate::exceptionName(code)) {
        crashLogTextPut(t, name);
    } else {
        crashLogTextPut(t, "UNKNOWN_EXCEPTION (0x");
        crashLogTextPutHex(t, code, 1, false);
        crashLogTextPutChar(t, ')');
    }
    crashLogTextPut(t, " at 0x");
    // Padded to the full pointer width, 16 digits on a 64-bit system: 0x401136 is written as
    // 0x0000000000401136.
    crashLogTextPutHex(t, reinterpret_cast<quintptr>(address), int(2 * sizeof(void *)), true);
    crashLogTextPutChar(t, '\n');

    // Under the guard the thread object already exists, because CrashGuardPrivate::install asks
    // for it beforehand.
    QThread *thread = QThread::currentThread();
    const QString name = thread ? thread->objectName() : QString();
    crashLogTextPut(t, "Thread = [");
    if (name.isEmpty()) {
        char addr[CrashLogPrivate::kThreadAddressSize];
        CrashLogPrivate::formatThreadAddress(addr, thread);
        crashLogTextPut(t, addr);
    } else {
        // One byte per character, '?' beyond Latin-1 as in the stack headings.
        for (QChar c : name)
            crashLogTextPutChar(t, c.unicode() > 0xff ? '?' : char(c.unicode()));
    }
    crashLogTextPut(t, "]\n");
    return 1;
}

void CrashLog::write(const char *userMessage)
{
    // Taken once, so the date in both reports and the time in the file name agree.
    const std::time_t now = std::time(nullptr);
    std::tm t;
    // If the conversion fails, the zeroed fields still give a printable date instead of stray
    // values.
    std::memset(&t, 0, sizeof t);
    localtime_r(&now, &t);

    // Done before the file is tried, so the report still reaches stdout when the file cannot be
    // opened.
    if (crashLogState().echoToStdout)
        crashLogWriteAll(STDOUT_FILENO, userMessage, t);

    char path[kCrashLogPathSize];
    if (!CrashLogPrivate::logFileName(path, sizeof path, t))
        return;
    // No symbolic link is followed: the last folder of the chain may be a shared temp folder.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A missing folder or a symbolic link at the path ends up here, and the file is given up
    // silently.
    if (fd < 0)
        return;
    crashLogWriteAll(fd, userMessage, t);
    ::close(fd);
}

// Guards only the calling thread, and runs body even when the handlers could not be installed. A
// fatal signal does not come back here, since the handler ends the process with status 255.
int CrashLog::runGuarded(Body body, int argc, char **argv)
{
    CALL_STACK_SCOPE("CrashLog::runGuarded");
    CrashGuardPrivate::install();
    int result;
    try {
        result = body(argc, argv);
    } catch (...) {
        // A C++ exception is not a crash: the former handlers are put back and it goes on to the
        // caller unchanged.
        CrashGuardPrivate::uninstall();
        throw;
    }
    CrashGuardPrivate::uninstall();
    return result;
}

QString CrashLog::logFolder(const QString &appName, const QString &programPath)
{
    CALL_STACK_SCOPE("CrashLog::logFolder");
    // An unset variable reads as empty, which crashLogEnsureSubfolder refuses, so the search moves
    // on. The first place that exists or can be made wins.
    QString folder = crashLogEnsureSubfolder(qEnvironmentVariable("ALLUSERSPROFILE"), appName);
    if (folder.isEmpty())
        folder = crashLogEnsureSubfolder(qEnvironmentVariable("APPDATA"), appName);
    if (folder.isEmpty())
        folder = crashLogEnsureSubfolder(crashLogStateFolder(), appName);
    // Absolute, so that a later change of the working folder does not move the log.
    if (folder.isEmpty() && !programPath.isEmpty())
        folder = crashLogEnsureSubfolder(QFileInfo(programPath).absolutePath(), QStringLiteral("errorLogs"));
    // The last resort is the temp folder itself, without a subfolder for the program.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}
