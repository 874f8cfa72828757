#include "dlisInternal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

enum { PROGRESS_STEP = 250 };

static double fractionRead(DlisHandle *h)
{
    DlisIO *io = h->Reader->IO;
    double size = io->TotalSize > 0 ? double(io->TotalSize) : 1.0;
    double f = double(dlisIoPosition(io)) / size;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

static bool progressCall(DlisHandle *h, double fraction)
{
    return !h->Progress || h->Progress(fraction, h->User) != 0;
}

static bool progressAt(DlisHandle *h, uint64_t records)
{
    if (!h->Progress || records % PROGRESS_STEP)
        return true;
    return h->Progress(fractionRead(h), h->User) != 0;
}

static void resetErrors(DlisHandle *h)
{
    if (h->Log) {
        h->Log->Errors = 0;
        h->Log->FirstError.clear();
        h->Log->SkippedSetTypes.clear();
    }
}

static void logRecordError(int rc)
{
    // A set type of another vendor was told as information where it was met.
    if (rc != DLIS_ERR_SET_UNKNOWN)
        dlisErrorLine(rc);
}

// What the well list learnt of a file's records, so that the open of the same unchanged file
// need not read them all again: each EFLR (another vendor's sets among them), each encrypted
// record, and the IFLRs as runs of records of one type and one frame name. Made only of files
// whose records all read without a problem.
struct DlisIndexItem {
    uint64_t Ordinal = 0; // of the first record
    uint64_t Count = 1;
    int64_t From = 0, To = 0; // stream positions before the first record and after the last
    bool Eflr = false;
    bool Encrypted = false; // passed over by the open as by its own pass, and told
    uint8_t Type = 0;
    int64_t VrStart = 0; // the visible record of the first record's first segment, the offset in it
    uint32_t SegmentOffset = 0;
    uint64_t Hash = 0;         // EFLR: of its bytes
    std::vector<uint8_t> Ddr;  // IFLR: the raw bytes of the frame name
    std::vector<uint8_t> Head; // IFLR: the first bytes after the name of the run's first record
};

struct DlisFileIndex {
    DlisFileIdentity Identity;
    std::vector<DlisIndexItem> Items;
    uint64_t Records = 0;
    int64_t End = 0;
};

// The index of the last file listed (one: the import lists a file, then opens it).
static std::mutex g_indexMutex;
static std::shared_ptr<const DlisFileIndex> g_index;

// Enough bytes for the longest name and the first frame number and index value after it.
enum { INDEX_NAME_BYTES = 4 + 1 + 256, INDEX_HEAD_BYTES = 32 };
// The open reads each item again, which may cost a stream buffer: beyond a few items, an index
// whose items could cost more than half the file is not worth keeping (nor its memory).
enum { INDEX_FEW_ITEMS = 16 };

static bool indexWorthIt(const DlisFileIndex &ix, const DlisIO *io)
{
    return ix.Items.size() <= INDEX_FEW_ITEMS || double(ix.Items.size()) * DLIS_IO_BUFFER <= double(io->TotalSize) / 2;
}

static uint64_t indexHash(const uint8_t *p, size_t n)
{
    uint64_t x = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        x = (x ^ p[i]) * 1099511628211ull;
    return x;
}

static void keepIndex(std::shared_ptr<const DlisFileIndex> index)
{
    std::lock_guard<std::mutex> lock(g_indexMutex);
    g_index = std::move(index);
}

static std::shared_ptr<const DlisFileIndex> indexOf(const DlisIO *io)
{
    DlisFileIdentity id;
    if (dlisIoIdentity(io, &id))
        return nullptr;
    std::lock_guard<std::mutex> lock(g_indexMutex);
    return g_index && g_index->Identity == id ? g_index : nullptr;
}

// A new item for record n, whose first segment stands at (vrStart, segmentOffset).
static DlisIndexItem &newIndexItem(DlisFileIndex &ix, uint64_t n, int64_t from, const DlisLRSH &header,
                                   int64_t vrStart, uint32_t segmentOffset)
{
    DlisIndexItem it;
    it.Ordinal = n;
    it.From = from;
    it.Eflr = header.Attributes & LRSH_EFLR;
    it.Count = it.Eflr ? 1 : 0;
    it.Type = header.Type;
    it.VrStart = vrStart;
    it.SegmentOffset = segmentOffset;
    ix.Items.push_back(std::move(it));
    return ix.Items.back();
}

// Notes the record the list pass stands on (just peeked, header its first segment's) and walks
// past it; indexed turns false for a record the index cannot stand for.
static int indexRecord(DlisHandle *h, DlisFileIndex &ix, bool &indexed, uint64_t n, int64_t from,
                       const DlisLRSH &header, DlisLRWalk &walk)
{
    const bool eflr = header.Attributes & LRSH_EFLR;
    const bool encrypted = header.Attributes & LRSH_ENCRYPT;
    DlisIndexItem *run = indexed && !ix.Items.empty() ? &ix.Items.back() : nullptr;
    if (run && (run->Eflr || run->Encrypted || eflr || encrypted || run->Type != header.Type))
        run = nullptr;
    walk.Known = run ? run->Ddr.data() : nullptr;
    walk.KnownSize = run ? run->Ddr.size() : 0;
    // An encrypted record's bytes are never read: the open checks it is still there, as it was.
    walk.Want = !indexed || encrypted ? 0 : (eflr ? size_t(DLIS_MAX_LR_SIZE) : size_t(INDEX_NAME_BYTES + INDEX_HEAD_BYTES));
    int64_t vrStart = 0;
    uint32_t segmentOffset = 0;
    if (indexed && dlisIoRecordAt(h->Reader->IO, &vrStart, &segmentOffset))
        indexed = false;
    int rc = dlisWalkLR(h->Reader, walk);
    if (!indexed)
        return rc;
    if (rc || !walk.Sound) {
        indexed = false;
        return rc;
    }
    if (encrypted) {
        DlisIndexItem &it = newIndexItem(ix, n, from, header, vrStart, segmentOffset);
        it.Encrypted = true;
        it.Count = 1;
    } else if (eflr) {
        newIndexItem(ix, n, from, header, vrStart, segmentOffset).Hash = indexHash(walk.Head.data(), walk.Head.size());
    } else if (!run || !walk.Starts) {
        DlisObName name;
        const int k = dlisObname(walk.Head.data(), walk.Head.size(), name);
        if (k < 0) {
            indexed = false;
            return 0;
        }
        // A record split at other places than its neighbours may hold the same name all the same.
        if (!run || run->Ddr.size() != size_t(k) || !std::equal(run->Ddr.begin(), run->Ddr.end(), walk.Head.begin())) {
            run = &newIndexItem(ix, n, from, header, vrStart, segmentOffset);
            run->Ddr.assign(walk.Head.begin(), walk.Head.begin() + k);
            const size_t head = std::min(walk.Head.size() - size_t(k), size_t(INDEX_HEAD_BYTES));
            run->Head.assign(walk.Head.begin() + k, walk.Head.begin() + long(size_t(k) + head));
        }
    }
    if (run)
        ++run->Count;
    ix.Items.back().To = dlisIoPosition(h->Reader->IO);
    return 0;
}

// Whether the file still holds what the index says where it says it, before anything is logged.
static bool indexHolds(DlisHandle *h, const DlisFileIndex &ix)
{
    DlisIO *io = h->Reader->IO;
    DlisLR lr;
    for (const DlisIndexItem &it : ix.Items) {
        if (dlisIoSeekRecord(io, it.VrStart, it.SegmentOffset) || dlisReadLR(h->Reader, lr) ||
            bool(lr.Encrypted) != it.Encrypted || bool(lr.Structure) != it.Eflr || lr.Type != it.Type)
            return false;
        if (it.Encrypted)
            continue;
        if (it.Eflr ? indexHash(lr.Data, lr.Size) != it.Hash
                    : lr.Size < it.Ddr.size() + it.Head.size() ||
                          !std::equal(it.Ddr.begin(), it.Ddr.end(), lr.Data) ||
                          !std::equal(it.Head.begin(), it.Head.end(), lr.Data + it.Ddr.size()))
            return false;
    }
    return true;
}

static int storeSetOfPass(DlisHandle *h, DlisLR &lr, int *counters, uint64_t recordIndex)
{
    int type = lr.SetData.Type;
    if (type == DLIS_FILE_HEADER) {
        h->LastFrame = nullptr;
        std::fill(counters, counters + DLIS_NUM_SET_TYPES, 0);
    }
    if (h->Store->LFilesCount == 0 && !(type == DLIS_FILE_HEADER && lr.SetData.Kind == NORMAL_SET)) {
        // Objects before any FILE-HEADER belong to no logical file: the record is lost, and
        // counted as such (bad input: its error says so, never an assertion text).
        return DLIS_ERR_BEFORE_FILE_HEADER;
    }
    int before = h->Store->LFilesCount;
    int setNumber = counters[type]++;
    int rc = dlisStoreSet(h->Store, lr, setNumber);
    if (h->Store->LFilesCount > before)
        h->LfRecordIndex.push_back(recordIndex);
    if (rc && rc != DLIS_ERR_SET_NOT_FOUND)
        dlisRegisterFailedSet(h->Store, lr.SetData, setNumber);
    return rc;
}

// The frame records that follow record n in its visible record and continue its run, taken in
// one sweep; it stops before the next record due a progress call. Gives how many.
static uint32_t takeAlike(DlisHandle *h, DlisIndexItem &run, uint64_t n)
{
    const uint64_t next = n + 1;
    const uint64_t due = (next + PROGRESS_STEP - 1) / PROGRESS_STEP * PROGRESS_STEP;
    if (due == next)
        return 0;
    DlisIO *io = h->Reader->IO;
    uint32_t t = dlisIoTakeAlike(io, run.Type, run.Ddr.data(), run.Ddr.size(), uint32_t(due - next));
    if (t) {
        run.Count += t;
        run.To = dlisIoPosition(io);
    }
    return t;
}

static int wellListPass(DlisHandle *h, DlisFileIndex &ix)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    DlisLRWalk walk;
    // File times are taken from a clock of a few milliseconds: a file changed in the current
    // tick could change again with the same times, so it is not indexed.
    timespec tick;
    bool indexed = dlisIoIdentity(h->Reader->IO, &ix.Identity) == 0 && clock_gettime(CLOCK_REALTIME_COARSE, &tick) == 0 &&
                   ix.Identity.Changed < int64_t(tick.tv_sec) * 1000000000 + tick.tv_nsec;
    for (uint64_t n = 0;; ++n) {
        if (!progressAt(h, n))
            return DLIS_CANCELLED;
        if (indexed && !indexWorthIt(ix, h->Reader->IO)) {
            indexed = false;
            std::vector<DlisIndexItem>().swap(ix.Items);
        }
        const int64_t from = dlisIoPosition(h->Reader->IO);
        int type = -1;
        DlisLRSH header;
        int rc = dlisPeekSetType(h->Reader, &type, &header);
        if (rc == DLIS_ERR_EOF) {
            ix.Records = n;
            ix.End = from;
            break;
        }
        if (rc == DLIS_ERR_SET_UNKNOWN) {
            // Another vendor's set, told as information by the peek: the open reads it again.
            rc = indexRecord(h, ix, indexed, n, from, header, walk);
            if (rc == DLIS_ERR_EOF)
                break;
            if (rc)
                logRecordError(rc);
            continue;
        }
        if (rc) {
            indexed = false;
            logRecordError(rc);
            DLIS_ASSERT(type == -1);
            // The peeked segment may still be there: skip its record so the pass moves on.
            rc = dlisSkipLR(h->Reader);
            if (rc == DLIS_ERR_EOF)
                break;
            if (rc)
                logRecordError(rc);
            continue;
        }
        if (type != DLIS_FILE_HEADER && type != DLIS_ORIGIN) {
            rc = indexRecord(h, ix, indexed, n, from, header, walk);
            if (rc == DLIS_ERR_EOF)
                break;
            if (rc)
                logRecordError(rc);
            else if (indexed && !ix.Items.back().Eflr && !ix.Items.back().Encrypted)
                n += takeAlike(h, ix.Items.back(), n);
            continue;
        }
        // Read in full below; the index keeps where it begins.
        DlisIndexItem *it = nullptr;
        int64_t vrStart = 0;
        uint32_t segmentOffset = 0;
        if (indexed && dlisIoRecordAt(h->Reader->IO, &vrStart, &segmentOffset))
            indexed = false;
        if (indexed)
            it = &newIndexItem(ix, n, from, header, vrStart, segmentOffset);
        rc = dlisReadLR(h->Reader, lr);
        if (it) {
            it->To = dlisIoPosition(h->Reader->IO);
            it->Hash = rc ? 0 : indexHash(lr.Data, lr.Size);
        }
        if (rc == DLIS_ERR_EOF)
            break;
        if (!rc && lr.Encrypted)
            continue;
        if (!rc)
            rc = dlisReadSetComponent(lr);
        if (!rc)
            rc = storeSetOfPass(h, lr, counters, n);
        if (rc)
            logRecordError(rc);
    }
    if (!progressCall(h, 1.0))
        return DLIS_CANCELLED;
    // Of a file with a problem anywhere the open reads everything again, and tells it.
    DlisFileIdentity now;
    if (!indexed || (h->Log && h->Log->Troubled) || dlisIoIdentity(h->Reader->IO, &now) || !(now == ix.Identity))
        ix.Items.clear();
    else
        ix.Items.shrink_to_fit();
    return 0;
}

static void markUsedChannels(EflrHandle *s)
{
    for (DlisLogicalFile *lf : s->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_FRAME].Head; n; n = n->Next)
            for (DlisObjectRef &r : n->Record->Fields[FR_CHANNELS].Refs) {
                DlisObjNode *c = DlisObjectRefGet(&r);
                if (c && c->SetType == DLIS_CHANNEL)
                    c->Record->UsedByFrame = 1;
            }
}

static void frameInfo(EflrHandle *s)
{
    if (!dlisLogWants(DLIS_LOG_FRAMEINFO | DLIS_LOG_FRAMEPROG))
        return;
    dlisMsg(DLIS_LOG_FRAMEINFO, "\n\n -- FRAME INFO -- \n\n");
    for (DlisLogicalFile *lf : s->Files) {
        for (DlisObjNode *n = lf->Lists[DLIS_FRAME].Head; n; n = n->Next) {
            dlisMsg(DLIS_LOG_FRAMEINFO, "Frame: %s - %ld linhas\n", dlisNameText(n->Name).c_str(), n->Record->FrameCount);
            dlisMsg(DLIS_LOG_FRAMEPROG, "Frame: %s - %ld linhas\n", dlisNameText(n->Name).c_str(), n->Record->FrameCount);
        }
        dlisMsg(DLIS_LOG_FRAMEINFO, "\n");
    }
}

// The end of the structure pass, once every record was read.
static int structureDone(DlisHandle *h)
{
    dlisComputeIndexRanges(h->Store);
    int active = h->Store->ActiveFile;
    markUsedChannels(h->Store);
    h->Store->ActiveFile = active;
    frameInfo(h->Store);
    if (!progressCall(h, 1.0))
        return DLIS_CANCELLED;
    return 0;
}

static void logEncrypted(bool eflr, int type)
{
    dlisMsg(DLIS_LOG_WARNING, "-- Registro encriptado ignorado! (%s, Tipo=%d - '%s')\n", eflr ? "EFLR" : "IFLR", type,
            dlisLrTypeName(eflr, type));
}

static int structurePass(DlisHandle *h)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    std::vector<uint8_t> ddrBytes;
    for (uint64_t n = 0;; ++n) {
        if (!progressAt(h, n))
            return DLIS_CANCELLED;
        int rc = dlisReadLR(h->Reader, lr);
        if (rc == DLIS_ERR_EOF)
            break;
        if (rc) {
            logRecordError(rc);
            continue;
        }
        if (lr.Encrypted) {
            logEncrypted(lr.Structure, lr.Type);
            continue;
        }
        if (lr.Structure) {
            rc = dlisReadSetComponent(lr);
            if (!rc) {
                dlisDumpLR(lr);
                rc = storeSetOfPass(h, lr, counters, n);
            }
        } else if (h->Store->LFilesCount == 0) {
            // Frame data before any FILE-HEADER has no logical file (nor frame) to go to.
            rc = DLIS_ERR_BEFORE_FILE_HEADER;
        } else if (h->Store->ActiveFile >= 0) {
            rc = dlisReadDdrKnown(lr, ddrBytes);
            if (!rc)
                rc = dlisCountFData(h, lr);
        }
        if (rc)
            logRecordError(rc);
    }
    return structureDone(h);
}

enum { REPLAY_STALE = -1 };

// The structure pass over the records the well list indexed: the EFLRs are read again where they
// begin, the runs of IFLRs are counted as the pass would count them record by record, and the
// progress calls fall on the same records.
static int replayPass(DlisHandle *h, const DlisFileIndex &ix)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    DlisIO *io = h->Reader->IO;
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    for (const DlisIndexItem &it : ix.Items) {
        if (h->Progress)
            for (uint64_t n = (it.Ordinal + PROGRESS_STEP - 1) / PROGRESS_STEP * PROGRESS_STEP; n < it.Ordinal + it.Count;
                 n += PROGRESS_STEP) {
                double at = double(it.From) + double(it.To - it.From) * double(n - it.Ordinal) / double(it.Count);
                double f = io->TotalSize > 0 ? at / double(io->TotalSize) : 0.0;
                if (!progressCall(h, f < 0 ? 0 : (f > 1 ? 1 : f)))
                    return DLIS_CANCELLED;
            }
        int rc = 0;
        if (it.Encrypted) {
            logEncrypted(it.Eflr, it.Type);
        } else if (it.Eflr) {
            rc = dlisIoSeekRecord(io, it.VrStart, it.SegmentOffset);
            if (!rc)
                rc = dlisReadLR(h->Reader, lr);
            if (rc || !lr.Structure || lr.Encrypted || lr.Type != it.Type)
                return REPLAY_STALE;
            rc = dlisReadSetComponent(lr);
            if (!rc) {
                dlisDumpLR(lr);
                rc = storeSetOfPass(h, lr, counters, it.Ordinal);
            }
            if (rc)
                logRecordError(rc);
        } else if (h->Store->LFilesCount == 0) {
            for (uint64_t k = 0; k < it.Count; ++k)
                logRecordError(DLIS_ERR_BEFORE_FILE_HEADER);
        } else if (h->Store->ActiveFile >= 0) {
            lr.Structure = 0;
            lr.Type = it.Type;
            lr.Data = it.Head.data();
            lr.Size = it.Head.size();
            lr.Cursor = 0;
            if (dlisObname(it.Ddr.data(), it.Ddr.size(), lr.Ddr) < 0)
                return REPLAY_STALE;
            rc = dlisCountFDataRun(h, lr, it.Count);
            for (uint64_t k = 0; rc && k < it.Count; ++k)
                logRecordError(rc);
        }
    }
    if (ix.Records % PROGRESS_STEP == 0 && h->Progress &&
        !progressCall(h, io->TotalSize > 0 ? std::min(1.0, double(ix.End) / double(io->TotalSize)) : 0.0))
        return DLIS_CANCELLED;
    return structureDone(h);
}

static int frameRecords(DlisHandle *h)
{
    EflrHandle *s = h->Store;
    h->LastFrame = nullptr;
    h->Plan = DlisFramePlan();
    const std::vector<uint64_t> &starts = h->LfRecordIndex;
    size_t nextStart = 0;
    int lf = -1;
    DlisLR lr;
    std::vector<uint8_t> ddrBytes;
    // Segment headers that are logged are read one by one.
    const bool lrshLogged = dlisLogWants(DLIS_LOG_LRSH);
    for (uint64_t n = 0;; ++n) {
        if (!progressAt(h, n))
            return DLIS_CANCELLED;
        int rc = dlisReadLR(h->Reader, lr);
        if (rc == DLIS_ERR_EOF)
            break;
        while (nextStart < starts.size() && starts[nextStart] <= n) {
            lf = int(nextStart++);
            h->LastFrame = nullptr;
        }
        if (rc) {
            logRecordError(rc);
            continue;
        }
        if (lr.Encrypted || lr.Structure || lf != s->ActiveFile)
            continue;
        rc = dlisReadDdrKnown(lr, ddrBytes);
        if (!rc)
            rc = dlisReadIflr(h, lr);
        if (rc == DLIS_ERR_IFLR_MEMORY)
            return rc;
        if (rc)
            logRecordError(rc);
        // The records of the same frame that follow in the visible record, of one sound segment
        // each, are read in place: what dlisReadLR and dlisReadDdrKnown would make of them.
        if (ddrBytes.empty() || lrshLogged)
            continue;
        const uint8_t type = lr.Type;
        const uint8_t *body = nullptr;
        uint32_t length = 0;
        // Their frame is the one just found by the same name, until a logical file begins.
        DlisObjNode *frame = h->LastFrame && dlisNameEquals(h->LastFrame->Name, lr.Ddr) ? h->LastFrame : nullptr;
        while (dlisIoNextAlike(h->Reader->IO, type, ddrBytes.data(), ddrBytes.size(), &body, &length)) {
            ++n;
            if (!progressAt(h, n))
                return DLIS_CANCELLED;
            while (nextStart < starts.size() && starts[nextStart] <= n) {
                lf = int(nextStart++);
                h->LastFrame = nullptr;
                frame = nullptr;
            }
            if (lf != s->ActiveFile)
                continue;
            lr.Structure = 0;
            lr.Type = type;
            lr.Segments = 1;
            lr.Encrypted = 0;
            lr.Data = body;
            lr.Size = length;
            lr.Cursor = ddrBytes.size();
            rc = dlisReadIflr(h, lr, frame);
            if (rc == DLIS_ERR_IFLR_MEMORY)
                return rc;
            if (rc)
                logRecordError(rc);
        }
    }
    return 0;
}

static int frameDataPass(DlisHandle *h, DlisFrameDoneFunc done, void *user)
{
    int rc = dlisIoReset(h->Reader->IO);
    if (rc)
        return rc;
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    EflrHandle *s = h->Store;
    rc = frameRecords(h);
    // Whatever ended the pass, no array keeps rows that were never written.
    dlisCompleteFrameData(s);
    if (rc)
        return rc;
    if (!progressCall(h, 1.0))
        return DLIS_CANCELLED;
    dlisMsg(DLIS_LOG_FRAMEDUMP, "\n\n -- FRAME DATA -- \n\n");
    DlisObjList *lists = dlisActiveLists(s);
    if (!lists)
        return 0;
    for (DlisObjNode *n = lists[DLIS_FRAME].Head; n; n = n->Next) {
        DlisRecord *f = n->Record;
        if (!f->FrameData || !f->FrameData->LoadedCount)
            continue;
        int drc = done ? done(f, user) : dlisDumpFrameData(f, user);
        if (drc) {
            logRecordError(drc);
            return drc;
        }
        dlisMsg(DLIS_LOG_FRAMEDUMP, "\n");
    }
    return 0;
}

static void freeHandle(DlisHandle *h)
{
    if (!h)
        return;
    DlisSetCurrent(h);
    dlisStoreFree(h->Store);
    h->Store = nullptr;
    dlisReaderClose(h->Reader);
    h->Reader = nullptr;
    DlisLog *log = h->Log;
    h->Log = nullptr;
    dlisLogClose(log);
    DlisSetCurrent(nullptr);
    delete h;
}

static DlisHandle *makeHandle(const char *fileName, int tape, const char *logName, uint32_t logMask,
                              uint32_t consoleMask, DlisProgressFunc progress, void *user, int *error)
{
    int rc = 0;
    DlisLog *log = dlisLogOpen(logName, logMask, consoleMask, &rc);
    if (!log) {
        *error = rc;
        return nullptr;
    }
    DlisHandle *h = new (std::nothrow) DlisHandle;
    if (!h) {
        dlisLogClose(log);
        *error = DLIS_ERR_MEMORY;
        return nullptr;
    }
    h->Log = log;
    h->Progress = progress;
    h->User = user;
    DlisSetCurrent(h);
    rc = dlisReaderOpen(fileName, tape, &h->Reader);
    if (!rc) {
        h->Store = dlisStoreCreate();
        if (!h->Store)
            rc = DLIS_ERR_EFLR_MEMORY;
    }
    if (rc) {
        if (rc == DLIS_ERR_OPEN)
            dlisMsg(DLIS_LOG_ERROR, "Erro tentando abrir arquivo DLIS: '%s'\n%s\n", fileName ? fileName : "",
                    std::strerror(errno));
        else
            logRecordError(rc);
        freeHandle(h);
        *error = rc;
        return nullptr;
    }
    *error = 0;
    return h;
}

int DlisListWells(const char *fileName, const char *logName, uint32_t logMask, uint32_t consoleMask,
                  DlisProgressFunc progress, void *user, char ***wells, int *count)
{
    *wells = nullptr;
    *count = 0;
    int rc = 0;
    DlisHandle *h = makeHandle(fileName, 0, logName, logMask, consoleMask, progress, user, &rc);
    if (!h)
        return rc;
    auto index = std::make_shared<DlisFileIndex>();
    rc = wellListPass(h, *index);
    // The file listed last is the one the next open is about, whatever came of its index.
    keepIndex(rc == 0 && !index->Items.empty() ? std::move(index) : nullptr);
    if (rc == DLIS_CANCELLED) {
        dlisMsg(DLIS_LOG_WARNING, "Execucao cancelada pelo usuario!\n");
        freeHandle(h);
        return rc;
    }
    std::vector<std::string> names;
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_ORIGIN].Head; n; n = n->Next) {
            const std::string &w = n->Record->Fields[OR_WELL_NAME].Text;
            auto it = std::lower_bound(names.begin(), names.end(), w);
            if (it == names.end() || *it != w)
                names.insert(it, w);
        }
    if (!names.empty()) {
        char **out = static_cast<char **>(std::malloc(names.size() * sizeof(char *)));
        if (!out) {
            freeHandle(h);
            return DLIS_ERR_MEMORY;
        }
        for (size_t i = 0; i < names.size(); ++i) {
            out[i] = static_cast<char *>(std::malloc(names[i].size() + 1));
            if (out[i])
                std::memcpy(out[i], names[i].c_str(), names[i].size() + 1);
        }
        *wells = out;
        *count = int(names.size());
    }
    freeHandle(h);
    return 0;
}

DlisHandle *DlisOpen(const char *fileName, int tapeImage, const char *logName, uint32_t logMask,
                     uint32_t consoleMask, int *error, DlisProgressFunc progress, void *user)
{
    int rc = 0;
    DlisHandle *h = makeHandle(fileName, tapeImage, logName, logMask, consoleMask, progress, user, &rc);
    if (!h) {
        *error = rc;
        return nullptr;
    }
    resetErrors(h);
    // The index of the well list stands for the records unless the log asks for each one.
    std::shared_ptr<const DlisFileIndex> index =
        tapeImage || dlisLogWants(DLIS_LOG_VR | DLIS_LOG_LRSH) ? nullptr : indexOf(h->Reader->IO);
    if (index && !indexHolds(h, *index)) {
        keepIndex(nullptr);
        index = nullptr;
        rc = dlisIoReset(h->Reader->IO, true);
    }
    if (!rc)
        rc = index ? replayPass(h, *index) : structurePass(h);
    if (rc == REPLAY_STALE) {
        // The file is no longer what was listed: it is read again from its start.
        keepIndex(nullptr);
        dlisStoreFree(h->Store);
        h->Store = dlisStoreCreate();
        h->LfRecordIndex.clear();
        h->LastFrame = nullptr;
        resetErrors(h);
        if (!h->Store) {
            freeHandle(h);
            *error = DLIS_ERR_EFLR_MEMORY;
            return nullptr;
        }
        rc = dlisIoReset(h->Reader->IO, true);
        if (!rc)
            rc = structurePass(h);
    }
    if (rc == DLIS_CANCELLED) {
        dlisMsg(DLIS_LOG_WARNING, "Execucao cancelada pelo usuario!\n");
        freeHandle(h);
        *error = DLIS_CANCELLED;
        return nullptr;
    }
    h->Store->ActiveFile = -1;
    if (h->Log && h->Log->File)
        std::fflush(h->Log->File);
    *error = rc;
    return h;
}

int DlisClose(DlisHandle *h)
{
    freeHandle(h);
    return 0;
}

int DlisSelectWell(DlisHandle *h, const char *wellName)
{
    DlisSetCurrent(h);
    std::string w = wellName ? wellName : "";
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_ORIGIN].Head; n; n = n->Next)
            n->Visible = n->Record->Fields[OR_WELL_NAME].Text == w;
    return 0;
}

int DlisListLogicalFiles(DlisHandle *h, const char ***fileIds, int *count)
{
    DlisSetCurrent(h);
    *fileIds = nullptr;
    *count = 0;
    std::vector<const char *> ids;
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_ORIGIN].Head; n; n = n->Next) {
            if (!n->Visible)
                continue;
            const char *id = n->Record->Fields[OR_FILE_ID].Text.c_str();
            bool seen = false;
            for (const char *x : ids)
                seen = seen || std::strcmp(x, id) == 0;
            if (!seen)
                ids.push_back(id);
        }
    if (ids.empty())
        return 0;
    const char **out = static_cast<const char **>(std::malloc(ids.size() * sizeof(char *)));
    if (!out)
        return DLIS_ERR_MEMORY;
    std::copy(ids.begin(), ids.end(), out);
    *fileIds = out;
    *count = int(ids.size());
    return 0;
}

DlisObjNode *DlisSelectLogicalFile(DlisHandle *h, const char *fileId)
{
    DlisSetCurrent(h);
    std::string id = fileId ? fileId : "";
    for (size_t i = 0; i < h->Store->Files.size(); ++i)
        for (DlisObjNode *n = h->Store->Files[i]->Lists[DLIS_ORIGIN].Head; n; n = n->Next)
            if (n->Visible && n->Record->Fields[OR_FILE_ID].Text == id) {
                h->Store->ActiveFile = int(i);
                h->LastFrame = nullptr;
                return n;
            }
    dlisAssert("0", __FILE__, __LINE__);
    return nullptr;
}

int DlisSetOriginFilter(DlisHandle *h, DlisObjNode **origins, int count)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists)
        return 0;
    for (int t = 0; t < DLIS_NUM_SET_TYPES; ++t) {
        if (t == DLIS_ORIGIN)
            continue;
        for (DlisObjNode *n = lists[t].Head; n; n = n->Next) {
            bool visible = false;
            for (int i = 0; i < count && !visible; ++i)
                visible = origins[i] && origins[i]->Name.Origin == n->Name.Origin;
            n->Visible = visible;
        }
    }
    return 0;
}

int DlisShowAllObjects(DlisHandle *h)
{
    DlisSetCurrent(h);
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjList &l : lf->Lists)
            for (DlisObjNode *n = l.Head; n; n = n->Next)
                n->Visible = 1;
    return 0;
}

int DlisResetIterator(DlisHandle *h, int setType)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists || setType < 0 || setType >= DLIS_NUM_SET_TYPES)
        return 0;
    lists[setType].Iter = nullptr;
    lists[setType].IterStarted = false;
    return 0;
}

DlisObjNode *DlisNextObject(DlisHandle *h, int setType)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists || setType < 0 || setType >= DLIS_NUM_SET_TYPES)
        return nullptr;
    DlisObjList &l = lists[setType];
    if (l.IterStarted && !l.Iter)
        return nullptr;
    DlisObjNode *n = l.IterStarted ? l.Iter->Next : l.Head;
    for (; n; n = n->Next) {
        if (!n->Visible)
            continue;
        if (setType == DLIS_CHANNEL && !n->Record->UsedByFrame)
            continue;
        break;
    }
    l.IterStarted = true;
    l.Iter = n;
    return n;
}

int DlisMarkChannel(DlisHandle *h, DlisRecord *channel)
{
    DlisSetCurrent(h);
    if (channel)
        channel->Marked = 1;
    return 0;
}

int DlisClearChannelMarks(DlisHandle *h)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists)
        return 0;
    for (DlisObjNode *n = lists[DLIS_CHANNEL].Head; n; n = n->Next)
        n->Record->Marked = 0;
    return 0;
}

int DlisLoadFrameData(DlisHandle *h, int freeAfter, DlisFrameDoneFunc done, void *user)
{
    DlisSetCurrent(h);
    if (!dlisActiveLists(h->Store))
        return DLIS_ERR_SET_NOT_FOUND;
    resetErrors(h);
    int rc = frameDataPass(h, done, user);
    if (rc == DLIS_CANCELLED)
        dlisMsg(DLIS_LOG_WARNING, "Execução cancelada pelo usuário!\n");
    if (freeAfter)
        DlisFreeFrameData();
    return rc;
}

void DlisSetMissingSample(DlisHandle *h, double value)
{
    h->MissingSample = value;
}

void DlisFreeFrameData()
{
    DlisHandle *h = dlisCurrent();
    if (!h || !h->Store || h->Store->ActiveFile < 0)
        return;
    DlisObjList *lists = dlisActiveLists(h->Store);
    for (DlisObjNode *n = lists[DLIS_FRAME].Head; n; n = n->Next)
        dlisFreeFrameDataOf(n->Record);
}

const char *DlisLongNameText(DlisLongName *ln)
{
    static const char empty[] = "";
    if (!ln)
        return empty;
    if (ln->HasText || ln->Composed)
        return ln->Text.c_str();
    if (!ln->HasRef)
        return empty;
    DlisObjNode *n = DlisObjectRefGet(&ln->Ref);
    if (!n || !n->Record) {
        dlisMsg(DLIS_LOG_WARNING, "  -- Objeto LongName (%s) nao encontrado\n", ln->Ref.Name.Identifier.c_str());
        return empty;
    }
    std::string text;
    for (const DlisField &f : n->Record->Fields) {
        if (!f.Present)
            continue;
        if (!f.Texts.empty()) {
            for (const std::string &s : f.Texts)
                text += (text.empty() ? "" : "_") + s;
        } else {
            text += (text.empty() ? "" : "_") + f.Text;
        }
    }
    ln->Text = text;
    ln->Composed = true;
    return ln->Text.c_str();
}

int DlisErrorCount(const DlisHandle *h)
{
    return h && h->Log ? h->Log->Errors : 0;
}

const char *DlisFirstError(const DlisHandle *h)
{
    return h && h->Log ? h->Log->FirstError.c_str() : "";
}

const char *DlisSkippedSetTypes(const DlisHandle *h)
{
    return h && h->Log ? h->Log->SkippedSetTypes.c_str() : "";
}

int DlisLogicalFileCount(const DlisHandle *h)
{
    return h && h->Store ? h->Store->LFilesCount : 0;
}

int DlisActiveLogicalFile(const DlisHandle *h)
{
    return h && h->Store ? h->Store->ActiveFile : -1;
}

int DlisSetActiveLogicalFile(DlisHandle *h, int index)
{
    DlisSetCurrent(h);
    if (index < 0 || index >= h->Store->LFilesCount)
        return DLIS_ERR_SET_NOT_FOUND;
    h->Store->ActiveFile = index;
    h->LastFrame = nullptr;
    return 0;
}

DlisObjNode *DlisFirstObject(DlisHandle *h, int setType)
{
    DlisSetCurrent(h);
    DlisObjList *lists = h->Store && h->Store->ActiveFile >= 0 ? dlisActiveLists(h->Store) : nullptr;
    if (!lists || setType < 0 || setType >= DLIS_NUM_SET_TYPES)
        return nullptr;
    return lists[setType].Head;
}
