#ifndef DLISLIBRARY_H
#define DLISLIBRARY_H

#include "dlis.h"
#include "importExport.h"

#include <cstdint>

// The DLIS library calls the DLIS file model makes, as a table: the real library by default,
// a fake in tests that reach failures no authored file reaches (out of memory, a failed list).
struct IMPORT_EXPORT DlisLibrary
{
    int (*listWells)(const char *fileName, const char *logName, uint32_t logMask,
                     uint32_t consoleMask, DlisProgressFunc progress, void *user, char ***wells,
                     int *count);
    DlisHandle *(*open)(const char *fileName, int tapeImage, const char *logName,
                        uint32_t logMask, uint32_t consoleMask, int *error,
                        DlisProgressFunc progress, void *user);
    int (*close)(DlisHandle *handle);
    int (*selectWell)(DlisHandle *handle, const char *wellName);
    int (*listLogicalFiles)(DlisHandle *handle, const char ***fileIds, int *count);
    DlisObjNode *(*selectLogicalFile)(DlisHandle *handle, const char *fileId);
    int (*setOriginFilter)(DlisHandle *handle, DlisObjNode **origins, int count);
    int (*showAllObjects)(DlisHandle *handle);
    int (*resetIterator)(DlisHandle *handle, int setType);
    DlisObjNode *(*nextObject)(DlisHandle *handle, int setType);
    DlisObjNode *(*objectRefGet)(DlisObjectRef *ref);
    const char *(*longNameText)(DlisLongName *longName);
    int (*markChannel)(DlisHandle *handle, DlisRecord *channel);
    int (*clearChannelMarks)(DlisHandle *handle);
    int (*loadFrameData)(DlisHandle *handle, int freeAfter, DlisFrameDoneFunc done, void *user);
    void (*freeFrameData)();
    int (*errorCount)(const DlisHandle *handle);
    const char *(*firstError)(const DlisHandle *handle);
    void (*setMissingSample)(DlisHandle *handle, double value);
    // May be null (a table without it): no set type was passed over.
    const char *(*skippedSetTypes)(const DlisHandle *handle);

    static const DlisLibrary &real();
};

#endif
