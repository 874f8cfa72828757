#ifndef IMPORTREADERMESSAGES_H
#define IMPORTREADERMESSAGES_H

// Texts of the well-log decoding libraries, in the program's words and language.

#include "importExport.h"

#include <QString>

// The text of a DLIS library code, translated in the context "dlisContext".
IMPORT_EXPORT QString importDlisErrorText(int code);
// The first error of a DLIS read as the library's log wrote it (in Portuguese), in the interface's
// language; a line of another form comes back as it is.
IMPORT_EXPORT QString importDlisFirstErrorText(const QString &line);
// Copies a read's log out of its work folder to a file that outlives the read (in the system's
// temporary folder, never the working folder); empty when there is no log or it can't be kept.
IMPORT_EXPORT QString importKeepReadLog(const QString &logPath);
// The warning a file gets when its read met errors: their count, the first one and the log.
IMPORT_EXPORT QString importReadErrorWarning(int count, const QString &firstError,
                                             const QString &keptLogPath);

#endif
