#ifndef LITHOLOGYPATTERNIMAGEFILE_H
#define LITHOLOGYPATTERNIMAGEFILE_H

#include "platformSaveFile.h"

#include <QImage>
#include <QSaveFile>

// A pattern's picture as a PNG file, written whole or not at all: a failed write or sync leaves
// the old file.
inline bool lithologySavePatternImage(const QImage &image, const QString &path, QString *message)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG")) {
        if (message)
            *message = out.errorString();
        out.cancelWriting();
        return false;
    }
    return platformCommitSaveFile(out, message);
}

#endif
