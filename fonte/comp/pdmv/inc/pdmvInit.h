#ifndef PDMVINIT_H
#define PDMVINIT_H

#include "pdmvExport.h"

#include <QString>

// Starts the display library: keeps the configuration folder of the display scripts and registers
// the track kinds. False with the message when the folder does not exist (nothing is kept then).
PDMV_EXPORT bool PdmvInit(QString configDir, QString *errorText);

// The canonical path of a display script in the configuration folder, or empty. Only plain file
// names (letters, digits, "_", "-" and ".", no "..") are looked up, and only in that folder: a
// script planted in the working folder or named by a path never runs with the display libraries.
PDMV_EXPORT QString pdmvFindConfigFile(const QString &name);

#endif
