#ifndef DLIS_INTERNAL_H
#define DLIS_INTERNAL_H

#include "dlis.h"
#include "dlisCodes.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <ctime>

// ---- representation codes (dlisCodes.cpp)

enum {
    RC_FSHORT = 1, RC_FSINGL, RC_FSING1, RC_FSING2, RC_ISINGL, RC_VSINGL, RC_FDOUBL, RC_FDOUB1, RC_FDOUB2,
    RC_CSINGL, RC_CDOUBL, RC_SSHORT, RC_SNORM, RC_SLONG, RC_USHORT, RC_UNORM, RC_ULONG, RC_UVARI,
    RC_IDENT, RC_ASCII, RC_DTIME, RC_ORIGIN, RC_OBNAME, RC_OBJREF, RC_ATTREF, RC_STATUS, RC_UNITS
};

// One decoded attribute value; which members hold it follows Code.
struct DlisValue {
    int Code = 0;
    double Num = 0.0;  // numeric codes, real part of complex
    double Im = 0.0;   // imaginary part
    uint32_t Int = 0;  // ORIGIN, STATUS
    std::string Text;  // text codes; OBJREF/ATTREF type
    std::string Label; // ATTREF label
    DlisDTime Time;
    DlisObName Name;   // OBNAME, OBJREF, ATTREF
};

// Bytes used, -1 when too few bytes (the 0x201 line is logged), 0 for a code outside 1-27.
int dlisDecodeValue(const uint8_t *p, size_t n, int code, DlisValue &v);
// Numeric and complex codes straight to doubles; bytes used or -1 / 0 as above.
int dlisDecodeNumber(const uint8_t *p, size_t n, int code, double *out);
int dlisDecodeComplex(const uint8_t *p, size_t n, int code, double *re, double *im);
int dlisFixedSize(int code); // 0 for variable codes and invalid ones
int dlisValueSize(const uint8_t *p, size_t n, int code); // -1 when short, 0 invalid
int dlisUvari(const uint8_t *p, size_t n, uint32_t *value);
int dlisIdent(const uint8_t *p, size_t n, std::string &out);
int dlisObname(const uint8_t *p, size_t n, DlisObName &out);
double dlisDecodeFShort(const uint8_t *p);
double dlisDecodeISingl(const uint8_t *p);
double dlisDecodeVSingl(const uint8_t *p);
void dlisEmptyValue(int code, DlisValue &v);
bool dlisValueToDouble(const DlisValue &v, double *out);
bool dlisValueToText(const DlisValue &v, std::string &out);
bool dlisIsFloatingCode(int code);
bool dlisIsComplexCode(int code);
bool dlisIsTextCode(int code);
int dlisAttrTypeOf(int code); // 0 numeric, 1 text, 2 complex, 3 date, 4 bool, -1 other
const char *dlisLrTypeName(int structure, int type);
const char *dlisZoneDomainName(int i);
const char *dlisAttrTypeName(int i);
const char *dlisDirectionName(int i);
int dlisSetTypeIndex(const std::string &name);
int dlisTableIndex(const char *const *table, int n, const std::string &text);
extern const char *const EflrSetNames[DLIS_NUM_SET_TYPES];
extern const char *const FrameIndexTypes[6];
extern const char *const ZoneDomainTypes[3];
bool dlisNameEquals(const DlisObName &a, const DlisObName &b);
std::string dlisNameText(const DlisObName &n);
std::string dlisDTimeText(const DlisDTime &t);

// ---- log (dlisMsg.cpp)

struct DlisLog {
    FILE *File = nullptr;
    uint32_t FileMask = 0;
    uint32_t ConsoleMask = 0;
    time_t Opened = 0;
    int Errors = 0;
    std::string FirstError;
    bool Troubled = false; // an error or an assertion was logged (counted or not)
    // Set types of other vendors the pass skipped, each once, joined by ", ": no error, the
    // records the library reads are all there.
    std::string SkippedSetTypes;
};

DlisLog *dlisLogOpen(const char *name, uint32_t fileMask, uint32_t consoleMask, int *code);
void dlisLogClose(DlisLog *log);
bool dlisLogWants(uint32_t level);
void dlisMsg(uint32_t level, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void dlisDump(uint32_t level, bool flush, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void dlisErrorLine(int code);
// An error line's details, written before it: the problem is counted once, by its error line.
void dlisErrorDetail(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void dlisAssert(const char *expr, const char *file, int line, const char *detail = nullptr);
// A set of a type the library does not know: told as information, not counted as an error.
void dlisNoteSkippedSetType(const std::string &type);
#define DLIS_ASSERT(e) ((e) ? true : (dlisAssert(#e, __FILE__, __LINE__), false))
// The list format of the dumps: "name = count[a,b,...]" wrapped at 81 columns.
void dlisDumpList(uint32_t level, const char *name, const std::vector<std::string> &items);

// ---- current handle: the log, store and frame cache of the last entry point used

struct EflrHandle;
struct DlisReader;

// How one frame's records are laid out once every channel has a fixed size: each channel's
// bytes and where its value goes, so that a record of exactly that size is decoded in one sweep.
struct DlisFrameStep {
    uint8_t Kind = 0; // DlisStepKind
    uint32_t Bytes = 0;
    double *Dst = nullptr; // the channel's samples (row 0)
    size_t Per = 0;        // doubles per row
    int Code = 0;
    uint32_t Count = 0;
};
enum DlisStepKind { DLIS_STEP_SKIP, DLIS_STEP_FSINGL, DLIS_STEP_FDOUBL, DLIS_STEP_OTHER };
// A scalar channel of a fixed-size numeric code: where its bytes start in the record, where its
// samples go (the code only for the channels that are neither FSINGL nor FDOUBL). An array
// channel of FSINGL or FDOUBL that stores every value it reads: its Count values a row.
struct DlisFrameScalar {
    uint32_t Offset = 0;
    double *Dst = nullptr;
    int Code = 0;
    uint32_t Count = 1;
    uint32_t Stride = 1; // doubles a row: a value of a short array is swept as a scalar
    uint32_t Slot = 0;   // a scalar's first value in the plan's Stage
};
// Rows of a frame's scalars held in its plan before they go to their arrays: written a block at a
// time, each array takes whole cache lines in turn instead of one value every record, which costs
// the same whether another frame's records come between or not.
enum { DLIS_SHORT_ARRAY = 8, DLIS_STAGE_ROWS = 16 };
struct DlisFramePlan {
    const DlisFrameData *Data = nullptr; // the frame data it was made for, at RowsAllocated rows
    uint32_t Rows = 0;
    size_t Bytes = 0; // 0: some channel has no fixed size
    std::vector<DlisFrameStep> Steps;
    // Without other steps no channel can fail: the scalars are decoded by kind, in three sweeps
    // (FSINGL, FDOUBL, the other fixed-size numeric codes such as SLONG), then the arrays.
    bool ScalarsOnly = false;
    std::vector<DlisFrameScalar> Singles, Doubles, Others, SingleArrays, DoubleArrays;
    // ScalarsOnly: the samples of Singles, Doubles and Others of rows StageRow to StageRow +
    // StageCount - 1 (consecutive, within one aligned block of DLIS_STAGE_ROWS rows), not yet in
    // their arrays; DLIS_STAGE_ROWS values a scalar, from its Slot.
    std::vector<double> Stage;
    uint32_t StageRow = 0, StageCount = 0;
    bool StreamStage = false; // arrays larger than the caches: whole blocks are stored past them
};

struct DlisHandle {
    DlisReader *Reader = nullptr;
    DlisLog *Log = nullptr;
    EflrHandle *Store = nullptr;
    DlisObjNode *LastFrame = nullptr;
    DlisProgressFunc Progress = nullptr;
    void *User = nullptr;
    std::vector<uint64_t> LfRecordIndex; // ordinal of the record that began each logical file
    // Of the last frames read (frames of different rates interleave); one is made again when its
    // arrays change, the oldest gives way to a new frame.
    DlisFramePlan Plans[4];
    unsigned NextPlan = 0;
    double MissingSample = -9999.0; // what the frame data new from now on hold for a missing sample
};

DlisHandle *dlisCurrent();
void DlisSetCurrent(DlisHandle *h);
DlisLog *dlisCurrentLog();

// ---- physical layer (dlisIo.cpp)

struct DlisSUL {
    int SequenceNumber = 0;
    char Version[6] = {0};
    char Structure[7] = {0};
    long MaxRecordLength = 0;
    char SetIdentifier[61] = {0};
};

struct DlisLRSH {
    uint16_t Length = 0;
    uint8_t Attributes = 0;
    uint8_t Type = 0;
};
enum {
    LRSH_SIZE = 4, LRSH_EFLR = 0x80, LRSH_PRED = 0x40, LRSH_SUCC = 0x20, LRSH_ENCRYPT = 0x10,
    LRSH_PACKET = 0x08, LRSH_CHECKSUM = 0x04, LRSH_TRAILLEN = 0x02, LRSH_PADDING = 0x01
};

enum { DLIS_IO_BUFFER = 1 << 18 }; // the stream's buffer: what a seek may cost to read again
// After a seek: so many reads of at least this much before the stream reads whole buffers again.
enum { DLIS_IO_SOUGHT_READ = 1 << 14, DLIS_IO_SOUGHT_READS = 8 };

// How many of `wanted` helper threads to start beside the calling pass: the CPUs it may run on
// (DlisSetHelperCpus) less its own; 0 on one CPU, where they would only take turns with it.
int dlisHelperThreads(int wanted);
// Counts the helper threads started together (DlisHelperThreadCounts).
void dlisNoteHelperThreads(int started);

struct DlisIO {
    FILE *File = nullptr;
    std::string Path;
    int64_t TotalSize = 0;
    int Tape = 0;
    int64_t TapeBytes = 0; // read from a tape image so far
    DlisSUL Label;
    uint32_t BufferSize = 16384;
    // Holds the header of a visible record being searched for after damage.
    std::vector<uint8_t> Buffer;
    // The stream is read in large blocks into Chunk (the FILE itself unbuffered: one copy of
    // each byte); the visible record read last is used in place there, at Record, until the
    // next one is read. Before Pos the chunk keeps up to 4 bytes already taken.
    std::vector<uint8_t> Chunk;
    size_t ChunkPos = 0, ChunkEnd = 0;
    bool ChunkError = false;
    // Where the stream's next byte after the chunk's end lies in the file.
    int64_t FilePos = 0;
    // After a seek to a record the index points at: reads of a few visible records, not of a
    // whole buffer each (the open checks and reads again records scattered over the file), until
    // the pass goes on straight.
    int SoughtReads = 0;
    const uint8_t *Record = nullptr;
    uint32_t RecordLength = 0;
    uint32_t SegmentOffset = 0;
    uint32_t SegmentLength = 0;
    int64_t RecordStart = 0;
    int64_t NextRecordOffset = 80;
    uint64_t VisibleRecords = 0;
    bool Resync = false;
};

int dlisIoOpen(const char *name, int tape, DlisIO **out);
// quiet: back to the start as if the file had just been opened (nothing logged).
int dlisIoReset(DlisIO *io, bool quiet = false);
int dlisIoNextSegment(DlisIO *io, DlisLRSH *h, const uint8_t **body, uint32_t *bodyLength);
int dlisIoPeekSegment(DlisIO *io, DlisLRSH *h, const uint8_t **body, uint32_t *bodyLength);
int dlisIoSkipSegment(DlisIO *io, bool *last);
// Consumes the next segment as dlisIoSkipSegment does; sound tells whether dlisIoNextSegment
// would take it (nothing is logged), and then body holds its body without the trailer.
int dlisIoWalkSegment(DlisIO *io, DlisLRSH *h, const uint8_t **body, uint32_t *bodyLength, bool *sound);
// Types of the IFLRs the library reads.
enum { IFLR_FDATA = 0, IFLR_NOFORM = 1, IFLR_EOD = 127 };

// A frame record's type and the raw bytes of its frame name: the records the sweeps below take
// whatever the order of their frames.
struct DlisKnownName {
    uint8_t Type = 0;
    std::vector<uint8_t> Bytes;
};
// After a record taken whole: the next segment in the same visible record when it is a record
// alike with one of n names (of one sound segment, an IFLR of the name's type whose body begins
// with its bytes), consumed, its body without the trailer in body; the index of the name (hint < n
// tried first), -1 when the next segment is no such record (then nothing is taken).
int dlisIoNextAlikeOf(DlisIO *io, const DlisKnownName *names, size_t n, size_t hint, const uint8_t **body,
                      uint32_t *bodyLength);
// The same for up to max records in turn: counts[i] grows by the records of names[i], *last is the
// index of the last one taken (unchanged when none); gives how many. The stream stands before
// the first other segment.
uint32_t dlisIoTakeAlikeOf(DlisIO *io, const DlisKnownName *names, size_t n, uint32_t max, uint64_t *counts,
                           size_t *last);
// Where the segment just peeked stands, and back to such a place later.
int dlisIoRecordAt(const DlisIO *io, int64_t *vrStart, uint32_t *segmentOffset);
int dlisIoSeekRecord(DlisIO *io, int64_t vrStart, uint32_t segmentOffset);
// What tells an unchanged file: the same file with the same size and times.
struct DlisFileIdentity {
    uint64_t Device = 0, Inode = 0;
    int64_t Size = -1, Modified = 0, Changed = 0;
    bool operator==(const DlisFileIdentity &o) const
    {
        return Device == o.Device && Inode == o.Inode && Size == o.Size && Modified == o.Modified &&
               Changed == o.Changed;
    }
};
int dlisIoIdentity(const DlisIO *io, DlisFileIdentity *id);
int64_t dlisIoPosition(const DlisIO *io);
void dlisIoClose(DlisIO *io);
uint16_t dlisChecksum(const uint8_t *p, size_t n);

// ---- logical records (dlisLr.cpp)

struct DlisSetData {
    int Kind = NORMAL_SET;
    int Type = -1;
    std::string Name;
};

struct DlisLR {
    uint8_t Structure = 0;
    uint8_t Type = 0;
    int Segments = 0;
    int Encrypted = 0;
    const uint8_t *Data = nullptr; // body (into the reader's buffer or the visible record)
    size_t Size = 0;
    size_t Cursor = 0;
    DlisSetData SetData;
    DlisObName Ddr;
    size_t left() const { return Size - Cursor; }
    const uint8_t *at() const { return Data + Cursor; }
};

struct DlisReader {
    DlisIO *IO = nullptr;
    std::vector<uint8_t> Joined;
    uint32_t BlockSize = 16384;
    bool LostTail = false; // the last record was lost before its last segment
    uint64_t Read = 0;     // logical records read whole (dlisReadLR), for DlisLastReadCounts
};

enum { DLIS_MAX_LR_SIZE = 256 * 1024 * 1024 }; // a logical record larger than this is refused

int dlisReaderOpen(const char *name, int tape, DlisReader **out);
void dlisReaderClose(DlisReader *r);
int dlisReadLR(DlisReader *r, DlisLR &lr);
int dlisSkipLR(DlisReader *r);
// dlisSkipLR that also tells whether dlisReadLR would have read the record without a problem
// (Sound) and gives its first bytes: up to Want bytes of the body are joined into Head when the
// record's first segment does not begin with Known (always when Known is empty).
struct DlisLRWalk {
    DlisLRSH First;
    bool Sound = true;
    bool Starts = false; // the first segment's body begins with Known
    const uint8_t *Known = nullptr;
    size_t KnownSize = 0;
    size_t Want = 0;
    std::vector<uint8_t> Head;
};
int dlisWalkLR(DlisReader *r, DlisLRWalk &w);
// header, when given, receives the first segment's header once it is read.
int dlisPeekSetType(DlisReader *r, int *setType, DlisLRSH *header = nullptr);
int dlisReadSetComponent(DlisLR &lr);
int dlisReadDdr(DlisLR &lr);
// dlisReadDdr for records read in turn with the same DlisLR: known holds the raw bytes of the
// name lr.Ddr holds now (emptied when a name does not decode); equal bytes are not decoded again.
int dlisReadDdrKnown(DlisLR &lr, std::vector<uint8_t> &known);

struct DlisAttribute {
    std::string Label;
    uint32_t Count = 0;
    uint8_t Code = RC_IDENT;
    std::string Units;
    bool Invariant = false;
    std::vector<DlisValue> Values;
};

struct DlisRawObject {
    DlisObName Name;
    std::vector<DlisAttribute> AttrList;
    std::vector<bool> Given; // attribute came in the object (not from the template)
};

enum { DLIS_MAX_TEMPLATE = 30 };
int dlisDecodeSet(DlisLR &lr, std::vector<DlisRawObject> &objects);
void dlisDumpLR(const DlisLR &lr);

// ---- set decoders and store (dlisEflr.cpp, dlisObj.cpp)

// `missing` receives the label of a required attribute that came without value (the object is
// kept all the same), empty when none.
int dlisDecodeObject(const DlisRawObject &raw, int setType, int logicalFile, DlisRecord **out,
                     std::string *missing = nullptr);
void dlisFreeRecord(DlisRecord *rec);
void dlisDumpRecord(const DlisObjNode *node);

struct SetInfo {
    int SetKind = NORMAL_SET;
    int SetType = -1;
    std::string Name;
    int Link = -1;
    DlisObjNode *First = nullptr;
    DlisObjNode *Last = nullptr;
    bool Valid = true; // false for a set that failed to decode: kept so numbers stay in step
};

struct DlisObjList {
    DlisObjNode *Head = nullptr;
    DlisObjNode *Tail = nullptr;
    DlisObjNode *Iter = nullptr;
    bool IterStarted = false;
    std::vector<SetInfo> Sets;
};

struct DlisLogicalFile {
    DlisObjList Lists[DLIS_NUM_SET_TYPES];
};

enum { DLIS_MAX_LOGICAL_FILES = 65536 };

struct EflrHandle {
    std::vector<DlisLogicalFile *> Files;
    int LFilesCount = 0;
    int ActiveFile = -1;
    int Counter = 0;
};

EflrHandle *dlisStoreCreate();
void dlisStoreFree(EflrHandle *s);
int dlisStoreNewLogicalFile(EflrHandle *s);
DlisObjList *dlisActiveLists(EflrHandle *s);
int dlisStoreSet(EflrHandle *s, DlisLR &lr, int setNumber);
void dlisRegisterFailedSet(EflrHandle *s, const DlisSetData &sd, int setNumber);
DlisObjNode *dlisFindObject(EflrHandle *s, int logicalFile, const DlisObName &name, int setType);
DlisRecord *dlisFindOrigin(EflrHandle *s, int logicalFile, uint32_t origin);
DlisObjectRef dlisMakeRef(int setType, const DlisObName &name, int logicalFile);

// ---- frame data (dlisIflr.cpp)

int dlisCountFData(DlisHandle *h, DlisLR &lr);
// dlisCountFData of `count` records in a row with the same name and type, lr the first of them.
int dlisCountFDataRun(DlisHandle *h, DlisLR &lr, uint64_t count);
// frame: the node of the record's frame when the caller knows it (a record of the same frame
// name as the one before, in the same logical file); else it is found by the name.
int dlisReadIflr(DlisHandle *h, DlisLR &lr, DlisObjNode *frame = nullptr);
void dlisComputeIndexRanges(EflrHandle *s);
// The staged rows of the frame plans of h written to their arrays (before the arrays are read,
// written otherwise or grown).
void dlisFlushFramePlans(DlisHandle *h);
// Rows of the sample arrays that no record wrote get the missing value (the end of each pass).
void dlisCompleteFrameData(EflrHandle *s);
void dlisFreeFrameDataOf(DlisRecord *frame);
int dlisDumpFrameData(DlisRecord *frame, void *user);

#endif
