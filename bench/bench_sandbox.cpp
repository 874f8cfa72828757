// How long the sandbox of project files and user settings takes to stop an endless loop, and to
// read an ordinary project file.
#include <QElapsedTimer>
#include <QString>

#include <cstdio>

#include "luaSandbox.h"

namespace {
// Runs a script in a new sandbox and returns how long doString took to come back. The loops are
// expected to fail, each tried three times with the fastest kept, whereas the project file is an
// ordinary script run a thousand times for an average.
double benchSandboxStopMs(const QString &code)
{
    SandboxedLuaEnv env(0);
    QString error;
    QElapsedTimer timer;
    // Started after the environment is made, so its construction is not part of the stopping time.
    timer.start();
    const bool ok = env.doString(code, QStringLiteral("projeto.zrn"), &error);
    const double ms = timer.nsecsElapsed() / 1e6;
    // Success would mean the endless code had returned by itself, so it is reported as not
    // stopped.
    if (ok)
        std::printf("  (not stopped!)\n");
    return ms;
}
}

int main()
{
    // The loops spend their time differently: an empty body, arithmetic, a tail call that does not
    // deepen the Lua stack, and a table that keeps growing.
    const QString loops[] = {QStringLiteral("while true do end"),
                             QStringLiteral("local i = 0 while true do i = i + 1 end"),
                             QStringLiteral("local function f() return f() end f()"),
                             QStringLiteral("local t = {} while true do t[#t + 1] = 'x' end")};
    for (const QString &code : loops) {
        double best = 1e300;
        for (int i = 0; i < 3; ++i)
            best = qMin(best, benchSandboxStopMs(code));
        std::printf("mode 0 stops [%s]: %.1f ms\n", qPrintable(code), best);
    }
    const QString projectFile = QStringLiteral("-- Zorna project file\ndbType = 'SQLite'\ndbDir = './Bacia'\n"
                                               "dbFileName = './Bacia/Bacia.zdb'\nlazyMode = 'true'\n");
    QElapsedTimer timer;
    timer.start();
    const int runs = 1000;
    for (int i = 0; i < runs; ++i) {
        // Here the environment is made and destroyed inside the timing, unlike in the loop test.
        SandboxedLuaEnv env(0);
        QString error;
        env.doString(projectFile, QStringLiteral("projeto.zrn"), &error);
    }
    std::printf("mode 0 state + project file of five lines: %.1f us\n", timer.nsecsElapsed() / 1e3 / runs);
    return 0;
}
