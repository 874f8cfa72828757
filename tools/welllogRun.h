/*
 * Reads one well-log file completely with the DLIS library or the LIS decoder and reduces the
 * result to a RunCounts. The caller picks the reader, with isLisName as the test on the file name.
 * Both run functions take an optional output stream: with null they do the same reading and
 * counting silently, otherwise they print what they find as they go. The DLIS path holds an open
 * handle whose active logical file, channel marks and loaded samples are shared state, so its
 * calls must stay in order. The LIS path gets everything in a single result.
 */
#ifndef WELLLOG_RUN_H
#define WELLLOG_RUN_H

// One run of a decoder over a file, as the importers drive it: DLIS wells, open, every logical
// file, every channel loaded; LIS scan and load. Prints a summary when asked.

#include "dlis.h"
#include "lis.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace welllog {

struct RunCounts {
    int logicalFiles = 0;
    // Counted by runDlis only; runLis leaves it at 0 and adds its frame counts to rows.
    long frames = 0;
    long channels = 0;
    long rows = 0;
    int errors = 0;
    // Zero unless the file was refused: the library's own error for a DLIS file that does not
    // open, or 1 for LIS. The result of a DLIS load is printed but not kept here.
    int code = 0;
};

// Compares the end of the name without regard to case, so "A.TIF" counts as LIS. The suffixes
// passed to ends must be lower case, because only the name is converted.
inline bool isLisName(const std::string &p)
{
    auto ends = [&](const char *e) {
        size_t n = std::strlen(e);
        // Without this test p.size() - n would wrap around for a name shorter than the suffix.
        if (p.size() < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(p[p.size() - n + i])) != e[i])
                return false;
        return true;
    };
    return ends(".lis") || ends(".nti") || ends(".tif");
}

// Per channel: the count of values, the sum of their bit patterns as doubles (mod 2^64: exact
// and independent of order, so another reader's output can be compared) and their sum.
inline void printSums(FILE *out, int lf, const char *frame, const char *channel, const double *v, size_t n)
{
    uint64_t bits = 0;
    double s[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < n; ++k) {
        uint64_t b;
        // memcpy gives the bit pattern without breaking the aliasing rules. Two values of 1.0,
        // each 3ff0000000000000, add up to 7fe0000000000000.
        std::memcpy(&b, &v[k], sizeof b);
        bits += b;
        // Four partial sums, chosen by k modulo 4, so value 5 goes to s[1]. Floating-point
        // addition depends on grouping, so another reader must group the same way to get the same
        // digits.
        s[k & 3] += v[k];
    }
    std::fprintf(out, "sum %d %s %s %zu %016llx %.12e\n", lf, frame, channel, n, (unsigned long long)bits,
                 (s[0] + s[1]) + (s[2] + s[3]));
}

inline RunCounts runDlis(const char *path, const char *log, FILE *out, bool sums = false)
{
    RunCounts c;
    char **wells = nullptr;
    int nw = 0;
    // The array and each string in it are released with free by this function. A bad return code
    // is only printed; the open below still decides whether the file is refused.
    int rc = DlisListWells(path, nullptr, 0, 0, nullptr, nullptr, &wells, &nw);
    if (out)
        std::fprintf(out, "wells: %d (code %x)\n", nw, rc);
    for (int i = 0; i < nw; ++i) {
        if (out)
            std::fprintf(out, "  well '%s'\n", wells[i] ? wells[i] : "");
        std::free(wells[i]);
    }
    std::free(wells);
    int err = 0;
    DlisHandle *h = DlisOpen(path, 0, log, DLIS_LOG_PROGRAM_MASK, 0, &err, nullptr, nullptr);
    if (!h) {
        c.code = err;
        if (out)
            std::fprintf(out, "open refused: %x %s\n", err, DlisErrorText(err));
        return c;
    }
    c.errors = DlisErrorCount(h);
    c.logicalFiles = DlisLogicalFileCount(h);
    if (out)
        std::fprintf(out, "logical files: %d, structure errors: %d%s%s\n", c.logicalFiles, c.errors,
                     c.errors ? ", first: " : "", DlisFirstError(h));
    for (int lf = 0; lf < c.logicalFiles; ++lf) {
        // The object lists and marks below refer to the active logical file, so it is selected
        // first. Old marks are then cleared and every channel marked, so that the load covers them
        // all.
        DlisSetActiveLogicalFile(h, lf);
        DlisClearChannelMarks(h);
        for (DlisObjNode *ch = DlisFirstObject(h, DLIS_CHANNEL); ch; ch = ch->Next)
            DlisMarkChannel(h, ch->Record);
        int lrc = DlisLoadFrameData(h, 0, [](DlisRecord *, void *) { return 0; }, nullptr);
        c.errors += DlisErrorCount(h);
        if (out)
            std::fprintf(out, "logical file %d: load %x, errors %d\n", lf, lrc, DlisErrorCount(h));
        for (DlisObjNode *fr = DlisFirstObject(h, DLIS_FRAME); fr; fr = fr->Next) {
            ++c.frames;
            DlisRecord *r = fr->Record;
            // Null when the frame has no loaded data, which is why each use below tests fd.
            DlisFrameData *fd = r->FrameData;
            if (out)
                std::fprintf(out, "  frame '%s': %ld FDATA, index %s, %u rows loaded\n", fr->Name.Identifier.c_str(),
                             r->FrameCount, DlisFrameIndexTypeName(int(r->Fields[FR_INDEX_TYPE].Long)),
                             fd ? fd->RowsUsed : 0u);
            if (fd)
                c.rows += fd->RowsUsed;
            // Position i in this list is also the position of the channel's samples in fd->Values.
            std::vector<DlisObjectRef> &refs = r->Fields[FR_CHANNELS].Refs;
            for (size_t i = 0; i < refs.size(); ++i) {
                DlisObjNode *ch = DlisObjectRefGet(&refs[i]);
                // Counted before the skip, so unresolved references are included and the total is
                // the same with or without output.
                ++c.channels;
                if (!out || !ch)
                    continue;
                DlisRecord *cr = ch->Record;
                std::fprintf(out, "    %-16s %-8s %-7s values %llu", ch->Name.Identifier.c_str(),
                             cr->Fields[CH_UNITS].Text.c_str(), DlisRepCodeName(int(cr->Fields[CH_REPRESENTATION_CODE].Long)),
                             (unsigned long long)DlisVectorProduct(cr->Fields[CH_ELEMENT_LIMIT], 1));
                if (fd && i < fd->Values.size() && !fd->Values[i].empty() && fd->RowsUsed) {
                    // The array is sized for the rows allocated, which may exceed the rows used.
                    // With 24 values, 8 rows allocated and 5 used, per is 3 and the last used row
                    // starts at value 12.
                    size_t per = fd->Values[i].size() / fd->RowsAllocated;
                    std::fprintf(out, "  first %g last %g", fd->Values[i][0],
                                 fd->Values[i][size_t(fd->RowsUsed - 1) * per]);
                }
                std::fprintf(out, "\n");
                if (sums && fd && i < fd->Values.size() && fd->RowsAllocated) {
                    size_t per = fd->Values[i].size() / fd->RowsAllocated;
                    printSums(out, lf, fr->Name.Identifier.c_str(), ch->Name.Identifier.c_str(), fd->Values[i].data(),
                              size_t(fd->RowsUsed) * per);
                }
            }
        }
        // Releases the samples before the next logical file is loaded; the pointers in fd must not
        // be used after this.
        DlisFreeFrameData();
    }
    DlisClose(h);
    return c;
}

// workDir is handed on to the decoder. The files in the result are counted even when the read was
// refused, so the counts may be nonzero beside code 1.
inline RunCounts runLis(const char *path, const char *workDir, FILE *out)
{
    RunCounts c;
    LisReadResult r;
    bool ok = lisReadFile(path, workDir, r);
    c.errors = r.Errors;
    c.code = ok ? 0 : 1;
    c.logicalFiles = int(r.Files.size());
    if (out)
        std::fprintf(out, "%s%s, logical files: %d, errors: %d%s%s\n", ok ? "read" : "refused",
                     r.TapeImage ? " (tape image)" : "", c.logicalFiles, r.Errors, r.Errors ? ", first: " : "",
                     r.FirstError.c_str());
    for (const LisLogicalFile &f : r.Files) {
        c.channels += long(f.Data.Channels.size());
        c.rows += f.Data.FrameCount;
        if (!out)
            continue;
        std::fprintf(out, "  file '%s': %d frames, index %s (%s)%s, %zu constants\n", f.Name.c_str(), f.Data.FrameCount,
                     f.Data.HasIndex ? "yes" : "none", f.Data.IndexUnits.c_str(),
                     f.Data.NoSpacing ? ", no usable spacing" : "", f.Data.Constants.size());
        // front() and back() are undefined on an empty vector, so a file without index values
        // skips this line.
        if (!f.Data.Index.empty())
            std::fprintf(out, "    index first %g last %g\n", f.Data.Index.front(), f.Data.Index.back());
        for (const LisChannelData &ch : f.Data.Channels)
            std::fprintf(out, "    %-6s %-6s %zu values\n", ch.Name.c_str(), ch.Units.c_str(), ch.Values.size());
    }
    return c;
}

} // namespace welllog

#endif
