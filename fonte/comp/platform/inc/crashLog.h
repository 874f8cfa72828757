#ifndef CRASHLOG_H
#define CRASHLOG_H

#include "platformExport.h"

#include <QByteArray>
#include <QString>

// The crash log: a file written when the process meets a fatal error, listing the methods open
// on every thread at that moment. One process-wide state; all operations are static.
class PLATFORM_EXPORT CrashLog
{
public:
    using Body = int (*)(int argc, char **argv);

    // With insertDateTime, the file name gets "_YYYYMMDD_HHMMSS" before its suffix when written.
    static void setLogFile(const QByteArray &logFilePath, bool insertDateTime);
    static void setProgramVersion(const QByteArray &programVersion);
    // When set (the default), the log is also written to standard output.
    static void setEchoToStdout(bool echoToStdout);

    // Stops every call stack; never undone.
    static void freeze();
    // Called with a fatal processor exception's code and address, before any unwinding:
    // freezes the stacks and records the exception's description. Returns 1 (run the handler).
    static int exceptionFilter(unsigned int code, const void *address);
    // Writes the log (header, userMessage when not null or empty, then every stack) without
    // allocating memory. A file that cannot be created is lost silently.
    static void write(const char *userMessage);

    // Runs body(argc, argv) guarded: a fatal processor exception on the calling thread writes
    // the log and ends the process with exit code -1 (status 255).
    static int runGuarded(Body body, int argc, char **argv);

    // The folder for the log: <ALLUSERSPROFILE>/<appName>, else <APPDATA>/<appName>, else
    // <XDG state folder>/<appName>, else "errorLogs" beside programPath, else the temp folder.
    static QString logFolder(const QString &appName, const QString &programPath);
};

#endif
