#ifndef PROJECTSTATEFILE_H
#define PROJECTSTATEFILE_H

#include "zornaappExport.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

// "projectState.dat": a header (magic, format version) and two maps, the layout of every page
// and the main window's state, in a stream of a fixed version. It arrives with the project,
// so reading checks every step and caps the size.
class ZORNAAPP_EXPORT ProjectStateFile
{
    Q_DECLARE_TR_FUNCTIONS(ProjectStateFile)

public:
    static const quint32 Magic = 0x5A505331; // "ZPS1"
    static const quint32 FormatVersion = 1;
    static const qint64 MaximumSize = 64 * 1024 * 1024;

    // Replaces the file only when everything was written; false with the reason otherwise.
    static bool write(const QString &path, const QVariantMap &layout, const QVariantMap &window,
                      QString *error);
    // False with a message for a file that is not a complete state of this format.
    static bool read(const QString &path, QVariantMap *layout, QVariantMap *window, QString *error);
    static bool read(const QByteArray &bytes, QVariantMap *layout, QVariantMap *window, QString *error);
};

#endif
