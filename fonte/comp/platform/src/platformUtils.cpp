#include "platformUtils.h"

#include <QByteArray>
#include <QVarLengthArray>
#include <QtGlobal>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

#include "callStack.h"

namespace {
constexpr int kPlatformUtilsMaxUserName = 256;
}

QString currentUserName()
{
    CALL_STACK_SCOPE("platformUtils::currentUserName");
    QString name;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    QVarLengthArray<char, 1024> buf(size);
    passwd pw;
    passwd *result = nullptr;
    int rc;
    while ((rc = getpwuid_r(geteuid(), &pw, buf.data(), size_t(buf.size()), &result)) == ERANGE
           && buf.size() < (1 << 20))
        buf.resize(buf.size() * 2);
    if (rc == 0 && result && result->pw_name)
        name = QString::fromLocal8Bit(result->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name.left(kPlatformUtilsMaxUserName);
}

QString joinStrings(const QStringList &list, QChar separator)
{
    CALL_STACK_SCOPE("platformUtils::joinStrings");
    return list.join(separator);
}

QString joinNumbers(const QList<int> &list, QChar separator)
{
    CALL_STACK_SCOPE("platformUtils::joinNumbers");
    QString text;
    for (int i = 0; i < list.size(); ++i) {
        if (i)
            text += separator;
        text += QString::number(list.at(i));
    }
    return text;
}
