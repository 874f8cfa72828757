#include "platformSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString platformSaveFileNative(const QSaveFile &file)
{
    return QDir::toNativeSeparators(file.fileName());
}

// The temporary file is dropped: a file whose write or sync failed is never put in place.
bool platformSaveFileRefuse(QSaveFile &file, const QString &text, QString *message)
{
    if (message)
        *message = text;
    file.cancelWriting();
    file.commit();
    return false;
}

} // namespace

bool platformCommitSaveFile(QSaveFile &file, QString *message)
{
    if (!file.isOpen()) {
        if (message)
            *message = QCoreApplication::translate("Platform", "Não foi possível gravar o arquivo %1: %2")
                           .arg(platformSaveFileNative(file), file.errorString());
        return false;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return platformSaveFileRefuse(file,
                                      QCoreApplication::translate("Platform", "Não foi possível gravar o arquivo %1: %2")
                                          .arg(platformSaveFileNative(file), file.errorString()),
                                      message);
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        return platformSaveFileRefuse(
            file,
            QCoreApplication::translate("Platform", "O disco não confirmou a gravação do arquivo %1: %2. Nada foi gravado.")
                .arg(platformSaveFileNative(file), reason),
            message);
    }
    if (!file.commit()) {
        if (message)
            *message = QCoreApplication::translate("Platform", "Não foi possível gravar o arquivo %1: %2")
                           .arg(platformSaveFileNative(file), file.errorString());
        return false;
    }
    return true;
}

bool platformWriteFile(const QString &path, const std::function<bool(QIODevice *)> &write, QString *message)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(&file)) {
        if (message)
            *message = QCoreApplication::translate("Platform", "Não foi possível gravar o arquivo %1: %2")
                           .arg(platformSaveFileNative(file), file.errorString());
        file.cancelWriting();
        return false;
    }
    return platformCommitSaveFile(file, message);
}
