#ifndef DLIS_H
#define DLIS_H

// Reading library of DLIS files (API RP66 Version 1): plain structures and free functions,
// integer error codes (dlisCodes.h). No Qt, no exceptions, nothing printed to stdout.
//
// Contract of the entry points:
// - every length, count and frame number read from the file is checked against the bytes left
//   and a cap before any read or allocation; a damaged record costs that record only, its error
//   goes to the log and to the handle's error count (DlisErrorCount, DlisFirstError);
// - progress is reported to a DlisProgressFunc with the caller's user pointer before the first
//   record, every 250 logical records and after the last one; a 0 from it cancels the pass,
//   which then gives 1;
// - decoded objects live until DlisClose; frame data until DlisFreeFrameData or DlisClose.

#include "dlisExport.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

enum { DLIS_NUM_SET_TYPES = 35 };

// Set types, in the order of EflrSetNames.
enum DlisSetType {
    DLIS_FILE_HEADER = 0, DLIS_ORIGIN, DLIS_WELL_REFERENCE_POINT, DLIS_AXIS, DLIS_CHANNEL, DLIS_FRAME,
    DLIS_PATH, DLIS_CALIBRATION, DLIS_CALIBRATION_COEFFICIENT, DLIS_CALIBRATION_MEASUREMENT,
    DLIS_COMPUTATION, DLIS_EQUIPMENT, DLIS_GROUP, DLIS_PARAMETER, DLIS_PROCESS, DLIS_SPLICE, DLIS_TOOL,
    DLIS_ZONE, DLIS_COMMENT, DLIS_MESSAGE, DLIS_UPDATE, DLIS_NO_FORMAT, DLIS_LONG_NAME, DLIS_ATTRIBUTE,
    DLIS_CODE, DLIS_EFLR, DLIS_IFLR, DLIS_OBJECT_TYPE, DLIS_REPRESENTATION_CODE, DLIS_SPECIFICATION,
    DLIS_UNIT_SYMBOL, DLIS_BASE_DICTIONARY, DLIS_IDENTIFIER, DLIS_LEXICON, DLIS_OPTION
};

enum DlisSetKind { NORMAL_SET = 0, REDUNDANT_SET = 1, REPLACEMENT_SET = 2 };

struct DlisObName {
    uint32_t Origin = 0;
    uint8_t Copy = 0;
    std::string Identifier;
};

struct DlisDTime {
    uint8_t Year = 0; // from 1900
    uint8_t Month = 0, Day = 0, TimeZone = 0, Hour = 0, Minute = 0, Second = 0;
    uint16_t Milliseconds = 0;
};

struct DlisObjNode;

// A reference by name, resolved on first use in the logical file of the object that holds it.
struct DlisObjectRef {
    DlisObjNode *ObjectPtr = nullptr;
    int SetType = -1;
    int LogicalFile = -1;
    DlisObName Name;
};

struct DlisLongName {
    bool HasText = false;
    std::string Text;
    bool HasRef = false;
    DlisObjectRef Ref; // a LONG-NAME object
    bool Composed = false;
};

struct DlisTimeValue {
    DlisDTime Base;
    double Offset = 0.0;
    bool HasUnits = false;
    std::string Units;
};

// One field of a decoded record: which members hold the value depends on the row's form.
struct DlisField {
    bool Present = false;
    long Long = 0;                  // char, short, long, raw, conversions
    double Num = 0.0;               // numbers
    std::string Text;               // texts, fixed texts
    DlisDTime Time;                 // DTIME
    DlisObjectRef Ref;              // single references; channel of number/time-or-channel values
    bool HasRef = false;
    DlisLongName LongName;
    DlisTimeValue TimeValue;        // time values
    std::vector<std::string> Texts; // text vectors
    std::vector<int32_t> Longs;     // integer vectors
    std::vector<double> Nums;       // double vectors
    std::vector<DlisObjectRef> Refs;
    std::string Units;              // units copy, for the rows that keep them
    int ValueType = -1;             // AttrTypes index, for the rows that keep it
};

struct DlisFrameData;

// Sample arrays are large: they are allocated in huge pages where the system offers them, which
// spares most of the page faults of filling them.
DLIS_EXPORT void *DlisAllocSamples(size_t bytes);
DLIS_EXPORT void DlisFreeSamples(void *p);

// Where the sample arrays made on the calling thread take their memory, for a caller that keeps
// arrays without copying them (DlisKeepSamples): Allocate gives at least `bytes` bytes aligned for
// doubles, or null; Release takes back a block Allocate gave. Each array remembers the source it
// came from, so the source may change while arrays live. Null (or a member null): the library's own.
struct DlisSampleSource {
    void *(*Allocate)(size_t bytes, void *user) = nullptr;
    void (*Release)(void *block, void *user) = nullptr;
    void *User = nullptr;
};
DLIS_EXPORT void DlisSetSampleSource(const DlisSampleSource *source);

// The frame pass faults in its sample arrays of tens of MB on helper threads when they can run
// beside it: one fewer than the CPUs of the process's affinity mask, none on one CPU (the pass then
// does that work itself). The file's blocks are read in line: copying them out of the page cache
// is too small a share to pay a thread. For tests: count `cpus` CPUs instead of the mask (0 gives
// the mask back) and start the counts afresh; the helper threads started since, and the most
// started together for one pass's arrays.
DLIS_EXPORT void DlisSetHelperCpus(int cpus);
DLIS_EXPORT void DlisHelperThreadCounts(unsigned long *started, int *together);

// What the last well list, open and load of the process read (tools and tests): the records the
// list walked and the items of the index it kept for the open (0: none); the logical records the
// open read whole and whether it took the index; the frame records the load read, and how many of
// them it took in place, after a record of a frame already met in the visible record.
struct DlisReadCounts {
    unsigned long ListRecords = 0;
    unsigned long IndexItems = 0;
    unsigned long OpenRecords = 0;
    int OpenIndexed = 0;
    unsigned long LoadRecords = 0;
    unsigned long LoadInPlace = 0;
};
DLIS_EXPORT DlisReadCounts DlisLastReadCounts();

template <class T>
struct DlisSampleAllocator {
    using value_type = T;
    DlisSampleAllocator() = default;
    template <class U>
    DlisSampleAllocator(const DlisSampleAllocator<U> &)
    {
    }
    T *allocate(size_t n)
    {
        void *p = DlisAllocSamples(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t) { DlisFreeSamples(p); }
    // Growth without a value leaves the new samples unwritten: the frame-data pass writes every
    // row once, as a sample or as the missing value, so a fill beforehand would be a second pass.
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... A>
    void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
    bool operator==(const DlisSampleAllocator &) const { return true; }
    bool operator!=(const DlisSampleAllocator &) const { return false; }
};

using DlisSamples = std::vector<double, DlisSampleAllocator<double>>;

// The caller takes the memory of an array made from its source: gives the block Allocate gave
// (data() lies inside it), and the array's own release leaves the block alone from then on. Null,
// and nothing taken, for an array without memory, of the library's own memory or already taken.
// The array's release reads the block: the array goes before the caller lets the block go.
DLIS_EXPORT void *DlisKeepSamples(const DlisSamples &samples);

// The decoded record of one object: one field per row of its set type's table.
struct DlisRecord {
    int SetType = -1;
    uint32_t Presence = 0;
    std::vector<DlisField> Fields;
    // CHANNEL
    uint8_t Marked = 0;
    uint8_t UsedByFrame = 0;
    // FRAME
    long FrameCount = 0;
    double FirstIndex = 0.0;
    bool HasFirstIndex = false;
    DlisFrameData *FrameData = nullptr;
};

struct DlisObjNode {
    int Number = 0;
    DlisObName Name;
    int SetType = -1;
    int SetNumber = 0;
    int LogicalFile = -1;
    DlisRecord *Record = nullptr;
    int Visible = 1;
    DlisObjNode *Next = nullptr;
};

// Field positions of the records the import reads (rows of their tables).
enum DlisFileHeaderField { FH_SEQUENCE_NUMBER = 0, FH_ID };
enum DlisOriginField {
    OR_FILE_ID = 0, OR_FILE_SET_NAME, OR_FILE_SET_NUMBER, OR_FILE_NUMBER, OR_FILE_TYPE, OR_PRODUCT,
    OR_VERSION, OR_PROGRAMS, OR_CREATION_TIME, OR_ORDER_NUMBER, OR_DESCENT_NUMBER, OR_RUN_NUMBER,
    OR_WELL_ID, OR_WELL_NAME, OR_FIELD_NAME, OR_PRODUCER_CODE, OR_PRODUCER_NAME, OR_COMPANY,
    OR_NAME_SPACE_NAME, OR_NAME_SPACE_VERSION
};
enum DlisChannelField {
    CH_LONG_NAME = 0, CH_PROPERTIES, CH_REPRESENTATION_CODE, CH_UNITS, CH_DIMENSION, CH_AXIS,
    CH_ELEMENT_LIMIT, CH_SOURCE
};
enum DlisFrameField {
    FR_DESCRIPTION = 0, FR_CHANNELS, FR_INDEX_TYPE, FR_DIRECTION, FR_SPACING, FR_ENCRYPTED,
    FR_INDEX_MIN, FR_INDEX_MAX
};
enum DlisParameterField { PA_LONG_NAME = 0, PA_DIMENSION, PA_AXIS, PA_ZONES, PA_VALUES };
enum DlisToolField {
    TO_DESCRIPTION = 0, TO_TRADEMARK_NAME, TO_GENERIC_NAME, TO_PARTS, TO_STATUS, TO_CHANNELS,
    TO_PARAMETERS
};

// Frame data of one FRAME after the frame-data pass. Values[i] is empty for a channel not loaded,
// else RowsAllocated x ValuesStored[i] doubles (two per complex value), -9999.0 where no sample came.
struct DlisFrameData {
    int ChannelCount = 0;
    std::vector<int> Codes;
    std::vector<uint32_t> ValuesRead;
    std::vector<uint32_t> ValuesStored;
    std::vector<DlisSamples> Values;
    std::vector<uint8_t> Loaded;
    uint32_t RowsUsed = 0;
    uint32_t RowsAllocated = 0;
    int Closed = 0;
    int LoadedCount = 0;
    uint64_t MaxFrameNumber = 0; // frame numbers above it are refused (a cap from the file's size)
    uint32_t RowsFilled = 0;     // rows below it hold a sample or the missing value (during the pass)
    double Missing = -9999.0;    // the missing value these arrays hold (DlisSetMissingSample)
};

enum { DLIS_MISSING_SAMPLE = -9999 };

struct DlisHandle;

// Progress: the fraction read (0 to 1) and the caller's pointer; non-zero goes on, 0 cancels.
typedef int (*DlisProgressFunc)(double fraction, void *user);
// Called for each FRAME whose frame data hold a loaded channel, after the frame-data pass.
typedef int (*DlisFrameDoneFunc)(DlisRecord *frame, void *user);

// Log masks (levels of DlisLogMessage).
enum {
    DLIS_LOG_ASSERT = 0x1, DLIS_LOG_ERROR = 0x2, DLIS_LOG_WARNING = 0x4, DLIS_LOG_FILE = 0x8,
    DLIS_LOG_RESET = 0x10, DLIS_LOG_SUL = 0x20, DLIS_LOG_LRSH = 0x40, DLIS_LOG_VR = 0x80,
    DLIS_LOG_EFLR = 0x100, DLIS_LOG_TEMPLATE = 0x400, DLIS_LOG_RAWOBJ = 0x800, DLIS_LOG_SET = 0x1000,
    DLIS_LOG_FRAMEINFO = 0x2000, DLIS_LOG_FRAMEPROG = 0x4000, DLIS_LOG_FRAMEDUMP = 0x8000,
    DLIS_LOG_OBJNUM = 0x40000, DLIS_LOG_PROGRAM_MASK = 0x302F
};

// Wells of a file: distinct WELL-NAME texts in ascending byte order, newly allocated (free each
// text and the array with free()). On cancel gives 1 and an empty list.
DLIS_EXPORT int DlisListWells(const char *fileName, const char *logName, uint32_t logMask, uint32_t consoleMask,
                              DlisProgressFunc progress, void *user, char ***wells, int *count);
DLIS_EXPORT DlisHandle *DlisOpen(const char *fileName, int tapeImage, const char *logName, uint32_t logMask,
                                 uint32_t consoleMask, int *error, DlisProgressFunc progress, void *user);
DLIS_EXPORT int DlisClose(DlisHandle *handle);
DLIS_EXPORT int DlisSelectWell(DlisHandle *handle, const char *wellName);
// FILE-IDs of the visible ORIGINs; the array is malloc'd (free it), the texts belong to the library.
DLIS_EXPORT int DlisListLogicalFiles(DlisHandle *handle, const char ***fileIds, int *count);
DLIS_EXPORT DlisObjNode *DlisSelectLogicalFile(DlisHandle *handle, const char *fileId);
DLIS_EXPORT int DlisSetOriginFilter(DlisHandle *handle, DlisObjNode **origins, int count);
DLIS_EXPORT int DlisShowAllObjects(DlisHandle *handle);
DLIS_EXPORT int DlisResetIterator(DlisHandle *handle, int setType);
DLIS_EXPORT DlisObjNode *DlisNextObject(DlisHandle *handle, int setType);
DLIS_EXPORT int DlisMarkChannel(DlisHandle *handle, DlisRecord *channel);
DLIS_EXPORT int DlisClearChannelMarks(DlisHandle *handle);
DLIS_EXPORT int DlisLoadFrameData(DlisHandle *handle, int freeAfter, DlisFrameDoneFunc done, void *user);
// The value the frame data made from now on hold in place of the missing sample -9999.0: in every
// slot no record wrote, and for every value the file gives as -9999.0 (which reads as missing).
// The caller that wants its own null so has it without a pass of its own over the samples.
DLIS_EXPORT void DlisSetMissingSample(DlisHandle *handle, double value);
DLIS_EXPORT void DlisFreeFrameData();
DLIS_EXPORT DlisObjNode *DlisObjectRefGet(DlisObjectRef *ref);
DLIS_EXPORT const char *DlisLongNameText(DlisLongName *longName);
DLIS_EXPORT bool DlisIsNumericCode(int code);
DLIS_EXPORT const char *DlisErrorText(int code);
// The untranslated parts of those texts, for callers that translate them: the table's text of a
// code below the object range (null when the table has none) and the text of an object detail.
DLIS_EXPORT const char *DlisMessageText(int code);
DLIS_EXPORT const char *DlisObjectDetailText(int detail);

// Errors met by the last pass of the handle (logged and counted; they never stop the pass).
DLIS_EXPORT int DlisErrorCount(const DlisHandle *handle);
DLIS_EXPORT const char *DlisFirstError(const DlisHandle *handle);
// The set types of other vendors the last pass passed over, joined by ", " (not errors).
DLIS_EXPORT const char *DlisSkippedSetTypes(const DlisHandle *handle);
DLIS_EXPORT int DlisLogicalFileCount(const DlisHandle *handle);
DLIS_EXPORT int DlisActiveLogicalFile(const DlisHandle *handle);
// Makes logical file `index` active without the ORIGIN lookup (tools and tests).
DLIS_EXPORT int DlisSetActiveLogicalFile(DlisHandle *handle, int index);
// First object of a set type in the active logical file, visible or not.
DLIS_EXPORT DlisObjNode *DlisFirstObject(DlisHandle *handle, int setType);
DLIS_EXPORT const char *DlisSetTypeName(int setType);
DLIS_EXPORT const char *DlisRepCodeName(int code);
DLIS_EXPORT const char *DlisFrameIndexTypeName(int type);
DLIS_EXPORT int DlisRecordFieldCount(int setType);
DLIS_EXPORT const char *DlisRecordFieldLabel(int setType, int field);
// One value of a representation code at p (n bytes available): bytes used, -1 when too few
// bytes, 0 for a code outside 1-27. Numeric codes give a double, every code gives its text.
DLIS_EXPORT int DlisDecodeNumeric(const uint8_t *p, size_t n, int code, double *value);
DLIS_EXPORT int DlisDecodeText(const uint8_t *p, size_t n, int code, std::string &text);
DLIS_EXPORT int DlisValueSize(const uint8_t *p, size_t n, int code);
// Product of an integer vector field (DIMENSION, ELEMENT-LIMIT); `absent` when it has no value.
DLIS_EXPORT uint64_t DlisVectorProduct(const DlisField &field, uint64_t absent);

#endif
