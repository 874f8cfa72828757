#ifndef LASCOLUMNARENA_H
#define LASCOLUMNARENA_H

#include "importExport.h"

#include <cstddef>

// The columns of a long log side by side in shared huge pages: a column of 1.6 MB on a 2 MB
// page of its own would hold 2 MB, and on small pages each 4 kB costs a page fault. A chunk
// gives its memory back when its last column is freed.
IMPORT_EXPORT void *lasAllocateColumn(std::size_t bytes);
// bytes: the size given to lasAllocateColumn.
IMPORT_EXPORT void lasFreeColumn(void *p, std::size_t bytes);
// Chunks mapped now (for tests).
IMPORT_EXPORT int lasColumnChunkCount();

#endif
