/*
 * Binds the library's table of DLIS functions to the real implementations, so that code given a
 * DlisLibrary reference calls through the table.
 */
#include "dlisLibrary.h"

#include "callStack.h"

const DlisLibrary &DlisLibrary::real()
{
    CALL_STACK_SCOPE("DlisLibrary::real");
    // Entries are matched by position, so this order must follow the declaration of the members.
    static const DlisLibrary library = {
        DlisListWells,      DlisOpen,          DlisClose,          DlisSelectWell,
        DlisListLogicalFiles, DlisSelectLogicalFile, DlisSetOriginFilter, DlisShowAllObjects,
        DlisResetIterator,  DlisNextObject,    DlisObjectRefGet,   DlisLongNameText,
        DlisMarkChannel,    DlisClearChannelMarks, DlisLoadFrameData, DlisFreeFrameData,
        DlisErrorCount,     DlisFirstError,    DlisSetMissingSample, DlisSkippedSetTypes};
    return library;
}
