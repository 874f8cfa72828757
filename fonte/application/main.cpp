#include "applicationBody.h"
#include "crashLog.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    const QString folder = CrashLog::logFolder(QStringLiteral("Zorna"), QString::fromLocal8Bit(argv[0]));
    CrashLog::setLogFile((folder + QStringLiteral("/error_dump.txt")).toLatin1(), true);
    CrashLog::setEchoToStdout(false);
    setCrashLogVersion(ApplicationBody::crashLogBanner());
    return CrashLog::runGuarded(applicationBody, argc, argv);
}
