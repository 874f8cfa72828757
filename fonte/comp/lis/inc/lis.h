#ifndef LIS_H
#define LIS_H

// Decoder of LIS 79 files (and of LIS files wrapped in TIF tape images): plain structures and
// free functions, failure by return value, diagnostics in a text log at a path the caller gives.
// No Qt; nothing is printed to stdout; no file is written anywhere the caller did not name.
//
// Every length read from the file (physical records, logical records, DFS entries and blocks,
// information components, TIF chain pointers) is checked against the bytes left before it is
// used. Malformed records end the read, or are skipped, with a log line; each read counts its
// errors and keeps the first text (LisDecoderHandle::Errors, LisReadResult).

#include "lisExport.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Mark of a missing value in decoded LIS data.
#define LIS_MISSING (-99999.0)
// The format's absent value, when a DFS gives none.
#define LIS_DEFAULT_ABSENT (-999.25)

struct LisStream {
    FILE *File = nullptr;
    int64_t Size = 0;
    int64_t Offset = 0;       // next read
    int64_t LastPrPosition = 0;
    int64_t Position = 0;     // where the stdio stream stands; -1 when unknown
};

struct LisPhysicalRecord {
    uint16_t Length = 0;
    uint16_t Attributes = 0;
    bool Predecessor = false, Successor = false, TypeBit = false, ParityError = false, ChecksumError = false;
    uint32_t BodyLength = 0;
    std::vector<uint8_t> Body;
    uint16_t RecordNumber = 0, FileNumber = 0, Checksum = 0;
};

struct LisLogicalRecord {
    uint8_t Type = 0;
    int32_t Length = 0;
    std::vector<uint8_t> Data;
};

struct LisChannelSpec {
    std::string Mnemonic;
    std::string Units;
    uint8_t Code = 0;
    uint8_t Samples = 0;
    int32_t Size = 0;
};

struct LisDfs {
    bool Valid = false;
    uint8_t DepthMode = 0;
    uint8_t DepthCode = 255;
    std::string DepthUnits;
    double FrameSpacing = LIS_MISSING; // usable spacing, LIS_MISSING when none
    bool SpacingUsable = false;
    double AbsentValue = LIS_DEFAULT_ABSENT;
    uint8_t DataRecordType = 0;
    uint8_t DsbSubtype = 0;
    uint8_t UpDown = 1;
    int ChannelCount = 0;
    std::vector<LisChannelSpec> Channels;
};

struct LisFrameBlock {
    int FrameCount = 0;
    int ValuesPerFrame = 0;
    std::vector<double> Values; // FrameCount rows of ValuesPerFrame values
    const double *row(int i) const { return Values.data() + size_t(i) * size_t(ValuesPerFrame); }
};

struct LisFileEntry {
    std::string Name;
    int64_t HeaderPosition = 0;
};

struct LisFileCatalogue {
    std::vector<LisFileEntry> Entries;
};

struct LisConstant {
    std::string Mnemonic;
    std::string Unit;
    std::string Value;
};

struct LisChannelData {
    std::string Name;
    std::string Units;
    std::vector<double> Values;
};

struct LisFileData {
    std::vector<LisChannelData> Channels; // every channel but the index, in DSB order
    std::vector<double> Index;
    std::string IndexName;
    std::string IndexUnits;
    std::vector<LisConstant> Constants;
    int FrameCount = 0;
    bool HasIndex = false;   // false: no DEPT/DEPTH/PROF channel; the importer needs a sequential index
    bool NoSpacing = false;  // depth mode 1 without a usable spacing: depths after each record's first are missing
    double AbsentValue = LIS_DEFAULT_ABSENT; // the DFS's absent value, given as LIS_MISSING in the values
};

struct LisDecoderHandle {
    LisStream Stream;
    FILE *Log = nullptr;
    LisDfs Dfs;
    LisFrameBlock Block;
    int BlockPos = 0;
    int IndexChannel = -1;
    int Errors = 0;
    std::string FirstError;
    bool LayoutWarned = false;
};

typedef void (*LisConstantFunc)(const LisConstant &c, void *arg);

LIS_EXPORT LisDecoderHandle *lisOpen(const char *lisPath, const char *logPath);
// Reads from an open stream (for example an unwrapped tape image); the handle takes the file.
LIS_EXPORT LisDecoderHandle *lisOpenStream(FILE *file, const char *name, const char *logPath);
LIS_EXPORT void lisClose(LisDecoderHandle *h);
// False at the end of the file or at a record that cannot be read whole.
LIS_EXPORT bool lisReadPhysicalRecord(LisDecoderHandle *h, LisPhysicalRecord &pr);
LIS_EXPORT bool lisReadLogicalRecord(LisDecoderHandle *h, LisLogicalRecord &lr);
LIS_EXPORT bool lisScanFiles(LisDecoderHandle *h, LisFileCatalogue &catalogue);
LIS_EXPORT bool lisSeekFile(LisDecoderHandle *h, int64_t headerPosition);
LIS_EXPORT bool lisLoadFile(LisDecoderHandle *h, LisFileData &data);
LIS_EXPORT const double *lisNextFrame(LisDecoderHandle *h, LisFileData &data);
LIS_EXPORT std::string lisParseFileHeader(const LisLogicalRecord &lr);
LIS_EXPORT bool lisParseDfs(LisDecoderHandle *h, const LisLogicalRecord &lr, LisDfs &dfs);
LIS_EXPORT void lisParseInfoRecord(LisDecoderHandle *h, const LisLogicalRecord &lr, LisConstantFunc f, void *arg);
LIS_EXPORT bool lisDecodeFrames(LisDecoderHandle *h, const LisLogicalRecord &lr, const LisDfs &dfs,
                                LisFrameBlock &block);
// One value of a representation code from the first bytes of a field of `size` bytes.
LIS_EXPORT double lisDecodeValue(const uint8_t *bytes, size_t size, int code);
LIS_EXPORT int lisFindIndexChannel(const LisDfs &dfs);

// Tape images: a chain of 12-byte little-endian headers (type 0 data / 1 tape mark, previous,
// next) each followed by one LIS physical record. errorPath may be null.
LIS_EXPORT bool lisUnwrapTif(const char *tifPath, const char *lisPath, const char *errorPath);
// A chain that ends with the file before its closing tape marks keeps every record read;
// *endedEarly tells it.
LIS_EXPORT bool lisUnwrapTifTo(const char *tifPath, FILE *lis, const char *errorPath, std::string *error,
                               bool *endedEarly = nullptr);
// True when the file starts like a tape image (type, chain and a physical record header).
LIS_EXPORT bool lisLooksLikeTif(const char *path);

// Everything of one file, by value.
struct LisLogicalFile {
    std::string Name;
    LisFileData Data;
};

struct LisReadResult {
    bool Ok = false;
    bool TapeImage = false;
    bool TapeEndedEarly = false; // the tape image ends before its closing tape marks
    std::vector<LisLogicalFile> Files; // file order; the importer keeps the later of equal names
    int Errors = 0;
    std::string FirstError;
    std::string LogPath;
};

// Reads a LIS file, or a tape image found by its ".tif" extension or by its content. The log
// ("lislog.txt") and, for a tape image, the unwrap errors ("tiflog.txt") go into workDir; without
// a workDir no log is written. The unwrapped LIS data live in an anonymous temporary file.
LIS_EXPORT bool lisReadFile(const char *path, const char *workDir, LisReadResult &result);

#endif
