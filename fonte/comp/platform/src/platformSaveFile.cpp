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

QString platformSaveFileFailure(const QFileDevice &file)
{
    return QCoreApplication::translate("Platform", "Não foi possível gravar o arquivo %1: %2")
        .arg(QDir::toNativeSeparators(file.fileName()), platformFileFailureReason(file));
}

QString platformErrorText(int code)
{
    switch (code) {
    case ENOSPC:
        return QCoreApplication::translate("Platform", "o disco está cheio");
    case EDQUOT:
        return QCoreApplication::translate("Platform", "a cota de disco do usuário acabou");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Platform", "sem permissão de gravação");
    case EROFS:
        return QCoreApplication::translate("Platform", "o disco é somente leitura");
    case EIO:
        return QCoreApplication::translate("Platform", "erro de E/S do disco");
    case ENOENT:
        return QCoreApplication::translate("Platform", "a pasta não existe");
    case ENOTDIR:
        return QCoreApplication::translate("Platform", "uma parte do caminho não é uma pasta");
    default:
        return QString::fromLocal8Bit(std::strerror(code));
    }
}

QString platformFileFailureReason(const QFileDevice &file)
{
    // Qt keeps the system's text of the failed call, not its code: the known ones are told in
    // the program's words.
    if (file.error() == QFileDevice::ResourceError)
        return platformErrorText(ENOSPC);
    const QString text = file.errorString();
    for (const int code : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, EIO, ENOENT, ENOTDIR}) {
        if (text == QString::fromLocal8Bit(std::strerror(code)))
            return platformErrorText(code);
    }
    return text;
}

bool platformCommitSaveFile(QSaveFile &file, QString *message)
{
    if (!file.isOpen()) {
        if (message)
            *message = platformSaveFileFailure(file);
        return false;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return platformSaveFileRefuse(file, platformSaveFileFailure(file), message);
    if (::fsync(file.handle()) != 0) {
        const QString reason = platformErrorText(errno);
        return platformSaveFileRefuse(
            file,
            QCoreApplication::translate("Platform", "O disco não confirmou a gravação do arquivo %1: %2. Nada foi gravado.")
                .arg(platformSaveFileNative(file), reason),
            message);
    }
    if (!file.commit()) {
        if (message)
            *message = platformSaveFileFailure(file);
        return false;
    }
    return true;
}

bool platformWriteFile(const QString &path, const std::function<bool(QIODevice *)> &write, QString *message)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(&file)) {
        // A write the callback stopped on may still sit in the buffer: flushed, the system says why.
        if (file.isOpen() && file.error() == QFileDevice::NoError)
            file.flush();
        if (message)
            *message = platformSaveFileFailure(file);
        file.cancelWriting();
        return false;
    }
    return platformCommitSaveFile(file, message);
}
