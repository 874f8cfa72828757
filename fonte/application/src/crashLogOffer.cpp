#include "crashLogOffer.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrl>

namespace {

const char *const kCrashLogSeenKey = "crash_log/offered";

} // namespace

QString crashLogToOffer(const QString &folder)
{
    CALL_STACK_SCOPE("crashLogToOffer");
    if (folder.isEmpty())
        return QString();
    // The date and time in the name sort the logs: the last is the newest.
    static const QRegularExpression name(QStringLiteral("^error_dump_\\d{8}_\\d{6}\\.txt$"));
    QStringList logs = QDir(folder).entryList({QStringLiteral("error_dump_*.txt")}, QDir::Files, QDir::Name);
    logs.removeIf([](const QString &file) { return !name.match(file).hasMatch(); });
    if (logs.isEmpty())
        return QString();
    const QString newest = logs.last();
    const QString offered = QSettings().value(QLatin1String(kCrashLogSeenKey)).toString();
    if (!offered.isEmpty() && newest <= offered)
        return QString();
    return QDir(folder).filePath(newest);
}

void offerCrashLog(QWidget *parent, const QString &folder)
{
    CALL_STACK_SCOPE("offerCrashLog");
    const QString path = crashLogToOffer(folder);
    if (path.isEmpty())
        return;
    QSettings().setValue(QLatin1String(kCrashLogSeenKey), QFileInfo(path).fileName());
    const auto answer = QMessageBox::question(
        parent, QCoreApplication::translate("CrashLogOffer", "Erro na última execução"),
        QCoreApplication::translate("CrashLogOffer", "A última execução do Zorna terminou com um erro grave. O registro "
                                                     "do erro foi gravado em:\n%1\n\nDeseja abri-lo?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
