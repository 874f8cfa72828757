/*
 * Saves two variant maps, layout and window, as one binary stream and reads them back all or
 * nothing. The stream holds a magic number, a format version and then the two maps; write() and
 * read() must keep the same order and the same stream version. Writing goes through a QSaveFile,
 * so the file at the path is replaced only on commit.
 */
#include "projectStateFile.h"

#include "callStack.h"
#include "platformSaveFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

// Fixed so that the encoding does not follow the Qt in use. Changing it alters what the same
// FormatVersion means.
const QDataStream::Version projectStateStreamVersion = QDataStream::Qt_6_0;

QString projectStateDamagedText()
{
    return ProjectStateFile::tr("O arquivo de estado do projeto está corrompido.");
}

} // namespace

bool ProjectStateFile::write(const QString &path, const QVariantMap &layout, const QVariantMap &window,
                             QString *error)
{
    CALL_STACK_SCOPE("ProjectStateFile::write");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QDataStream stream(&out);
    stream.setVersion(projectStateStreamVersion);
    stream << Magic << FormatVersion;
    stream << layout << window;
    if (stream.status() != QDataStream::Ok) {
        // Discards the temporary file, so an earlier state file stays as it was.
        out.cancelWriting();
        if (error)
            *error = out.errorString();
        return false;
    }
    return platformCommitSaveFile(out, error);
}

bool ProjectStateFile::read(const QString &path, QVariantMap *layout, QVariantMap *window, QString *error)
{
    CALL_STACK_SCOPE("ProjectStateFile::read");
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Não foi possível ler o estado do projeto (%1).").arg(in.errorString());
        return false;
    }
    // Tested before readAll() so that an oversized file is never loaded; the overload below
    // repeats the test for bytes that come from elsewhere.
    if (in.size() > MaximumSize) {
        if (error)
            *error = projectStateDamagedText();
        return false;
    }
    return read(in.readAll(), layout, window, error);
}

bool ProjectStateFile::read(const QByteArray &bytes, QVariantMap *layout, QVariantMap *window, QString *error)
{
    CALL_STACK_SCOPE("ProjectStateFile::read");
    QVariantMap first;
    QVariantMap second;
    quint32 magic = 0;
    quint32 version = 0;
    bool ok = bytes.size() <= MaximumSize;
    if (ok) {
        QDataStream stream(bytes);
        stream.setVersion(projectStateStreamVersion);
        stream >> magic >> version;
        ok = stream.status() == QDataStream::Ok && magic == Magic && version == FormatVersion;
        if (ok) {
            stream >> first;
            ok = stream.status() == QDataStream::Ok;
        }
        if (ok) {
            stream >> second;
            // Trailing bytes mean the file is not what this version wrote.
            ok = stream.status() == QDataStream::Ok && stream.atEnd();
        }
    }
    if (!ok) {
        // A header cut short leaves version at 0 and is reported as damage. Only the right magic
        // with another nonzero version is called an unknown format.
        if (error)
            *error = magic == Magic && version != FormatVersion && version != 0
                         ? tr("O estado do projeto foi gravado em um formato desconhecido (versão %1).").arg(version)
                         : projectStateDamagedText();
        return false;
    }
    // Results are handed over only after both maps were read, so a failure leaves the caller's
    // maps untouched. Either pointer may be null.
    if (layout)
        *layout = first;
    if (window)
        *window = second;
    return true;
}
