#ifndef PLATFORMSAVEFILE_H
#define PLATFORMSAVEFILE_H

#include "platformExport.h"

#include <QString>

class QSaveFile;

// Puts in place what was written to an open QSaveFile only once every byte is on the disk:
// its buffer written, the device without error and the file synced (QSaveFile's own commit
// ignores a failed write of its buffer and a failed sync, and renames the file anyway). On false
// nothing is put in place, the old file stays as it was, and message (when given) says why.
PLATFORM_EXPORT bool platformCommitSaveFile(QSaveFile &file, QString *message);

#endif
