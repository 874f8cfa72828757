#ifndef IMPORTOPTIONS_H
#define IMPORTOPTIONS_H

#include "importExport.h"

#include <QString>

// What the user chose in a well-log wizard that applies to every imported file.
struct IMPORT_EXPORT ImportOptions
{
    bool overwriteAttributes = false;
    QString lithologyMapping;
    int lithologyMode = 0;
};

#endif
