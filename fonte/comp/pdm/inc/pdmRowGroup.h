#ifndef PDMROWGROUP_H
#define PDMROWGROUP_H

#include "pdmExport.h"

#include "pdm.h"

#include <QString>

class PdmDataManager;

// A curve group used as a list of rows (GIS data sets, images): a sequential index with line
// tracking, so that row references follow their rows while others come and go.
class PDM_EXPORT PdmRowGroup
{
public:
    // Not part of any project; registered with the data manager.
    static PdmSharedCurveGroup create(const QString &name, PdmDataManager *dataManager);
    // Appends one row and returns its reference, registered with the data manager.
    static PdmSharedGroupIndexRef appendRow(const PdmSharedCurveGroup &group, PdmDataManager *dataManager);
};

#endif
