#ifndef PLATFORMSAVEFILE_H
#define PLATFORMSAVEFILE_H

#include "platformExport.h"

#include <QString>

#include <functional>

class QIODevice;
class QSaveFile;

// Puts in place what was written to an open QSaveFile only once every byte is on the disk:
// its buffer written, the device without error and the file synced (QSaveFile's own commit
// ignores a failed write of its buffer and a failed sync, and renames the file anyway). On false
// nothing is put in place, the old file stays as it was, and message (when given) says why.
PLATFORM_EXPORT bool platformCommitSaveFile(QSaveFile &file, QString *message);
// The file at path written whole by write (false: nothing written) through a QSaveFile committed
// as above; on false the old file stays and message (when given) says why.
PLATFORM_EXPORT bool platformWriteFile(const QString &path, const std::function<bool(QIODevice *)> &write,
                                       QString *message);

#endif
