#ifndef APPLICATIONIMPORTSOURCE_H
#define APPLICATIONIMPORTSOURCE_H

#include "zornaappExport.h"

// Lets the import from another project open it with a project manager of its own ("SQLite")
// and show it in a checkable, read-only project tree.
ZORNAAPP_EXPORT void applicationRegisterImportSource();

#endif
