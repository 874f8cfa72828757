#ifndef PLATFORMSAVEFILE_H
#define PLATFORMSAVEFILE_H

#include "platformExport.h"

#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;
class QSaveFile;

// The system's reason for a failed call (errno), in the program's words for the common ones
// (disk full, no permission, read-only disk); the system's text otherwise.
PLATFORM_EXPORT QString platformErrorText(int code);
// Why the last operation on the file failed, told as platformErrorText tells it.
PLATFORM_EXPORT QString platformFileFailureReason(const QFileDevice &file);
// "The file ... could not be written: <reason>" for the file's last failure.
PLATFORM_EXPORT QString platformSaveFileFailure(const QFileDevice &file);

// Puts in place what was written to an open QSaveFile only once every byte is on the disk:
// its buffer written, the device without error and the file synced (QSaveFile's own commit
// ignores a failed write of its buffer and a failed sync, and renames the file anyway). On false
// nothing is put in place, the old file stays as it was, and message (when given) says why.
PLATFORM_EXPORT bool platformCommitSaveFile(QSaveFile &file, QString *message);
// The file at path written whole by write (false: nothing written) through a QSaveFile committed
// as above; on false the old file stays and message (when given) names the file and says why.
// Every writer of a user's file goes through it, so that each tells a full disk the same way.
PLATFORM_EXPORT bool platformWriteFile(const QString &path, const std::function<bool(QIODevice *)> &write,
                                       QString *message);

#endif
