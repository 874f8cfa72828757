#include "platformUtils.h"

#include <QAtomicInteger>
#include <QByteArray>
#include <QDir>
#include <QLocale>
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

QString xdgBaseFolder(const char *variable, const QString &homeRelative)
{
    CALL_STACK_SCOPE("platformUtils::xdgBaseFolder");
    const QString xdg = qEnvironmentVariable(variable);
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return QString();
    return QDir::cleanPath(home + QLatin1Char('/') + homeRelative);
}

QString userSettingsFolder(const QString &organisation)
{
    CALL_STACK_SCOPE("platformUtils::userSettingsFolder");
    const QString base = xdgBaseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + organisation;
}

QString userDataFolder(const QString &organisation, const QString &application)
{
    CALL_STACK_SCOPE("platformUtils::userDataFolder");
    const QString base = xdgBaseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + organisation + QLatin1Char('/') + application;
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

namespace {
// Counts the changes of the default locale: every program of the project is linked with
// QLocale::setDefault wrapped (cmake/ZornaBuild.cmake), and Qt sends no notice of its own.
QBasicAtomicInt platformLocaleGeneration = Q_BASIC_ATOMIC_INITIALIZER(0);
// The separator last read and the generation it was read in, as one word, so that a reader on
// any thread sees a pair written together: bits 0-15 the character, bit 16 set when read, the
// generation above.
QBasicAtomicInteger<quint64> platformKnownSeparator = Q_BASIC_ATOMIC_INITIALIZER(0);
} // namespace

extern "C" {
void __real__ZN7QLocale10setDefaultERKS_(const QLocale &locale);
PLATFORM_EXPORT void __wrap__ZN7QLocale10setDefaultERKS_(const QLocale &locale)
{
    __real__ZN7QLocale10setDefaultERKS_(locale);
    platformLocaleGeneration.fetchAndAddOrdered(1);
}
}

int platformLocaleChanges()
{
    return platformLocaleGeneration.loadAcquire();
}

QChar platformShownSeparator()
{
    // A table shows thousands of numbers a second: a default QLocale made for each (a lock and
    // two reference counts) costs a third of writing the number.
    const quint64 generation = quint32(platformLocaleGeneration.loadAcquire());
    const quint64 known = platformKnownSeparator.loadAcquire();
    if ((known >> 17) == generation && (known & 0x10000))
        return QChar(char16_t(known & 0xffff));
    // The generation is read before the locale: a change in between is seen at the next call.
    const QString point = QLocale().decimalPoint();
    const QChar separator = point.size() == 1 && point.at(0) != QLatin1Char('.') ? point.at(0) : QChar();
    platformKnownSeparator.storeRelease(generation << 17 | 0x10000 | separator.unicode());
    return separator;
}

QString shownNumber(const QString &pointText)
{
    const QChar separator = platformShownSeparator();
    if (separator.isNull())
        return pointText;
    QString text = pointText;
    return text.replace(QLatin1Char('.'), separator);
}

QString shownNumber(QString &&pointText)
{
    const QChar separator = platformShownSeparator();
    if (!separator.isNull())
        pointText.replace(QLatin1Char('.'), separator);
    return std::move(pointText);
}

void makeShownNumber(std::string &pointText)
{
    const QChar separator = platformShownSeparator();
    if (separator.isNull() || separator.unicode() > 0x7f)
        return;
    for (char &c : pointText)
        if (c == '.')
            c = char(separator.unicode());
}

double readShownNumber(const QString &text, bool *ok)
{
    bool read = false;
    double value = QLocale::c().toDouble(text.trimmed(), &read);
    if (!read) {
        QLocale shown;
        shown.setNumberOptions(QLocale::RejectGroupSeparator);
        value = shown.toDouble(text.trimmed(), &read);
    }
    if (ok)
        *ok = read;
    return read ? value : 0.0;
}
