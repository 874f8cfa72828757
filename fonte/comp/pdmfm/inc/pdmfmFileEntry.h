#ifndef PDMFMFILEENTRY_H
#define PDMFMFILEENTRY_H

#include "pdmfmExport.h"

#include "pdm.h"
#include "pdmGroupIndexRef.h"

#include <QString>

// One registered file: its tag, its path (relative to its location's folder, or full for a
// linked file), its kind and location, and the reference that follows its registry row.
class PDMFM_EXPORT PdmfmFileEntry
{
public:
    QString tag;
    QString path;
    QString kind;
    int location = 0;
    PdmSharedGroupIndexRef row;
};

#endif
