#ifndef SCALEHEADERCONFIG_H
#define SCALEHEADERCONFIG_H

#include <QByteArray>

// How the scale in a log track's header is laid out, for the main axis and the backup axis.
// The intervals are C-locale number text. Copied whole; the caller fills every field it relies on
// (the default is all false, zero and empty, so that nothing is read uninitialised).
struct ScaleHeaderConfig
{
    bool showSubdivisions = false;
    bool automatic = false;
    bool logarithmic = false;
    QByteArray interval;
    qint32 subdivisions = 0;
    qint32 textMargin = 0;
    bool hasBackup = false;
    bool backupShowSubdivisions = false;
    bool backupAutomatic = false;
    bool backupLogarithmic = false;
    QByteArray backupInterval;
    qint32 backupSubdivisions = 0;
    qint32 backupTextMargin = 0;
};

// The well display's name of the same record.
using ScaleHeaderSettings = ScaleHeaderConfig;

#endif
