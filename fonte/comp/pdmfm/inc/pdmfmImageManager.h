#ifndef PDMFMIMAGEMANAGER_H
#define PDMFMIMAGEMANAGER_H

#include "pdmfmExport.h"

// The images attached to the wells of a project.
class PDMFM_EXPORT PdmfmImageManager
{
public:
    PdmfmImageManager();
    ~PdmfmImageManager();
};

#endif
