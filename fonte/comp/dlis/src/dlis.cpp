#include "dlisInternal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

enum { PROGRESS_STEP = 250 };

static DlisReadCounts g_readCounts;

DlisReadCounts DlisLastReadCounts()
{
    return g_readCounts;
}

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
// record, and between two of those the IFLRs as one item per type and frame name, whatever the
// order of the frames (real files interleave frames of different rates record by record): the
// structure pass counts the records of a frame and looks only at its first. Made only of files
// whose records all read without a problem.
struct DlisIndexItem {
    uint64_t Ordinal = 0; // of the first record
    uint64_t Count = 1;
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
    std::vector<int64_t> Progress; // stream position before record k x PROGRESS_STEP (k from 0)
};

// The IFLR items since the last EFLR or encrypted record, by type and name bytes.
struct DlisIndexStretch {
    std::vector<DlisKnownName> Names;
    std::vector<size_t> Items; // of Names[i] in DlisFileIndex::Items
    size_t Last = 0;           // the name of the last IFLR
    void clear()
    {
        Names.clear();
        Items.clear();
        Last = 0;
    }
};

// The index of the last file listed (one: the import lists a file, then opens it).
static std::mutex g_indexMutex;
static std::shared_ptr<const DlisFileIndex> g_index;

// Enough bytes for the longest name and the first frame number and index value after it.
enum { INDEX_NAME_BYTES = 4 + 1 + 256, INDEX_HEAD_BYTES = 32 };
// The open reads each item again, which may cost a stream buffer: beyond a few items, an index
// whose items could cost more than half the file is not worth keeping (nor its memory).
enum { INDEX_FEW_ITEMS = 16 };
// Frame names (with IFLR types) between two sets that the index keeps apart.
enum { INDEX_STRETCH_NAMES = 64 };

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
static DlisIndexItem &newIndexItem(DlisFileIndex &ix, uint64_t n, const DlisLRSH &header, int64_t vrStart,
                                   uint32_t segmentOffset)
{
    DlisIndexItem it;
    it.Ordinal = n;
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
static int indexRecord(DlisHandle *h, DlisFileIndex &ix, DlisIndexStretch &stretch, bool &indexed, uint64_t n,
                       const DlisLRSH &header, DlisLRWalk &walk)
{
    const bool eflr = header.Attributes & LRSH_EFLR;
    const bool encrypted = header.Attributes & LRSH_ENCRYPT;
    // Most IFLRs are of the frame of the one before: its name is compared in place.
    const DlisKnownName *guess = indexed && !eflr && !encrypted && !stretch.Names.empty() &&
                                         stretch.Names[stretch.Last].Type == header.Type
                                     ? &stretch.Names[stretch.Last]
                                     : nullptr;
    walk.Known = guess ? guess->Bytes.data() : nullptr;
    walk.KnownSize = guess ? guess->Bytes.size() : 0;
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
    if (encrypted || eflr) {
        DlisIndexItem &it = newIndexItem(ix, n, header, vrStart, segmentOffset);
        it.Encrypted = encrypted;
        it.Count = 1;
        if (!encrypted)
            it.Hash = indexHash(walk.Head.data(), walk.Head.size());
        stretch.clear();
        return 0;
    }
    size_t which = stretch.Last;
    if (!guess || !walk.Starts) {
        DlisObName name;
        const int k = dlisObname(walk.Head.data(), walk.Head.size(), name);
        if (k < 0) {
            indexed = false;
            return 0;
        }
        // A record split at other places than its neighbours may hold the same name all the same.
        which = stretch.Names.size();
        for (size_t i = 0; i < stretch.Names.size(); ++i)
            if (stretch.Names[i].Type == header.Type && stretch.Names[i].Bytes.size() == size_t(k) &&
                std::equal(stretch.Names[i].Bytes.begin(), stretch.Names[i].Bytes.end(), walk.Head.begin())) {
                which = i;
                break;
            }
        if (which == stretch.Names.size()) {
            // Each record is looked up among the stretch's names: a file of ever more frames in
            // turn is read without the index rather than slower and slower.
            if (stretch.Names.size() == INDEX_STRETCH_NAMES) {
                indexed = false;
                return 0;
            }
            DlisIndexItem &it = newIndexItem(ix, n, header, vrStart, segmentOffset);
            it.Ddr.assign(walk.Head.begin(), walk.Head.begin() + k);
            const size_t head = std::min(walk.Head.size() - size_t(k), size_t(INDEX_HEAD_BYTES));
            it.Head.assign(walk.Head.begin() + k, walk.Head.begin() + long(size_t(k) + head));
            DlisKnownName known;
            known.Type = header.Type;
            known.Bytes = it.Ddr;
            stretch.Names.push_back(std::move(known));
            stretch.Items.push_back(ix.Items.size() - 1);
        }
    }
    stretch.Last = which;
    ++ix.Items[stretch.Items[which]].Count;
    return 0;
}

// An EFLR that indexHolds read, kept for the replay: the open reads no record twice.
struct DlisHeldSet {
    std::vector<uint8_t> Bytes;
    int Segments = 0;
};

// Whether the file still holds what the index says where it says it, before anything is logged;
// sets gets the bytes of its EFLRs, in turn.
static bool indexHolds(DlisHandle *h, const DlisFileIndex &ix, std::vector<DlisHeldSet> &sets)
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
        if (it.Eflr) {
            DlisHeldSet held;
            held.Bytes.assign(lr.Data, lr.Data + lr.Size);
            held.Segments = lr.Segments;
            sets.push_back(std::move(held));
        }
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

// The frame records that follow record n in its visible record, of the frames of the stretch,
// taken in one sweep; it stops before the next record due a progress call. Gives how many.
static uint32_t takeAlike(DlisHandle *h, DlisFileIndex &ix, DlisIndexStretch &stretch, uint64_t n,
                          std::vector<uint64_t> &counts)
{
    const uint64_t next = n + 1;
    const uint64_t due = (next + PROGRESS_STEP - 1) / PROGRESS_STEP * PROGRESS_STEP;
    if (due == next || stretch.Names.empty())
        return 0;
    counts.assign(stretch.Names.size(), 0);
    uint32_t t = dlisIoTakeAlikeOf(h->Reader->IO, stretch.Names.data(), stretch.Names.size(), uint32_t(due - next),
                                   counts.data(), &stretch.Last);
    if (t)
        for (size_t i = 0; i < counts.size(); ++i)
            ix.Items[stretch.Items[i]].Count += counts[i];
    return t;
}

static int wellListPass(DlisHandle *h, DlisFileIndex &ix)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    DlisLRWalk walk;
    DlisIndexStretch stretch;
    std::vector<uint64_t> counts;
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
            std::vector<int64_t>().swap(ix.Progress);
        }
        if (indexed && n % PROGRESS_STEP == 0)
            ix.Progress.push_back(dlisIoPosition(h->Reader->IO));
        int type = -1;
        DlisLRSH header;
        int rc = dlisPeekSetType(h->Reader, &type, &header);
        if (rc == DLIS_ERR_EOF) {
            ix.Records = n;
            break;
        }
        if (rc == DLIS_ERR_SET_UNKNOWN) {
            // Another vendor's set, told as information by the peek: the open reads it again.
            rc = indexRecord(h, ix, stretch, indexed, n, header, walk);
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
            rc = indexRecord(h, ix, stretch, indexed, n, header, walk);
            if (rc == DLIS_ERR_EOF)
                break;
            if (rc)
                logRecordError(rc);
            else if (indexed && !(header.Attributes & (LRSH_EFLR | LRSH_ENCRYPT)))
                n += takeAlike(h, ix, stretch, n, counts);
            continue;
        }
        // Read in full below; the index keeps where it begins.
        DlisIndexItem *it = nullptr;
        int64_t vrStart = 0;
        uint32_t segmentOffset = 0;
        if (indexed && dlisIoRecordAt(h->Reader->IO, &vrStart, &segmentOffset))
            indexed = false;
        if (indexed)
            it = &newIndexItem(ix, n, header, vrStart, segmentOffset);
        stretch.clear();
        rc = dlisReadLR(h->Reader, lr);
        if (it)
            it->Hash = rc ? 0 : indexHash(lr.Data, lr.Size);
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
    if (!indexed || (h->Log && h->Log->Troubled) || dlisIoIdentity(h->Reader->IO, &now) || !(now == ix.Identity)) {
        ix.Items.clear();
        ix.Progress.clear();
    } else {
        ix.Items.shrink_to_fit();
    }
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

// The structure pass over the records the well list indexed: the EFLRs that indexHolds read are
// decoded, the IFLR items counted as the pass would count their records one by one, and the
// progress calls fall on the same records, at the same stream positions.
static int replayPass(DlisHandle *h, const DlisFileIndex &ix, const std::vector<DlisHeldSet> &sets)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    DlisIO *io = h->Reader->IO;
    size_t progressed = 0;
    // The calls due up to record n (the pass makes its call before it reads the record).
    const auto progressUpTo = [&](uint64_t n) {
        for (; progressed < ix.Progress.size() && uint64_t(progressed) * PROGRESS_STEP <= n; ++progressed) {
            double f = double(ix.Progress[progressed]) / (io->TotalSize > 0 ? double(io->TotalSize) : 1.0);
            if (!progressCall(h, f < 0 ? 0 : (f > 1 ? 1 : f)))
                return false;
        }
        return true;
    };
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    size_t nextSet = 0;
    for (const DlisIndexItem &it : ix.Items) {
        if (h->Progress && !progressUpTo(it.Ordinal))
            return DLIS_CANCELLED;
        int rc = 0;
        if (it.Encrypted) {
            logEncrypted(it.Eflr, it.Type);
        } else if (it.Eflr) {
            if (nextSet >= sets.size())
                return REPLAY_STALE;
            const DlisHeldSet &held = sets[nextSet++];
            lr = DlisLR();
            lr.Structure = 1;
            lr.Type = it.Type;
            lr.Segments = held.Segments;
            lr.Data = held.Bytes.data();
            lr.Size = held.Bytes.size();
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
    if (h->Progress && !progressUpTo(ix.Records))
        return DLIS_CANCELLED;
    return structureDone(h);
}

// Frame names met in the active logical file, for the records taken in place: in real files
// the frames of different rates follow one another record by record.
struct DlisLoadNames {
    std::vector<DlisKnownName> Names;
    std::vector<DlisObName> Decoded;
    std::vector<DlisObjNode *> Frames; // null: not found, each record then says so
    void clear()
    {
        Names.clear();
        Decoded.clear();
        Frames.clear();
    }
};
enum { LOAD_NAMES = 16 };

static int frameRecords(DlisHandle *h)
{
    EflrHandle *s = h->Store;
    h->LastFrame = nullptr;
    for (DlisFramePlan &p : h->Plans)
        p = DlisFramePlan();
    const std::vector<uint64_t> &starts = h->LfRecordIndex;
    size_t nextStart = 0;
    int lf = -1;
    DlisLR lr;
    std::vector<uint8_t> ddrBytes;
    DlisLoadNames known;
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
            known.clear();
        }
        if (rc) {
            logRecordError(rc);
            continue;
        }
        if (lr.Encrypted || lr.Structure || lf != s->ActiveFile)
            continue;
        ++g_readCounts.LoadRecords;
        rc = dlisReadDdrKnown(lr, ddrBytes);
        if (!rc)
            rc = dlisReadIflr(h, lr);
        if (rc == DLIS_ERR_IFLR_MEMORY)
            return rc;
        if (rc)
            logRecordError(rc);
        // The records that follow in the visible record, of one sound segment each and of a frame
        // already met, are read in place: what dlisReadLR and dlisReadDdrKnown would make of them.
        if (ddrBytes.empty() || lrshLogged)
            continue;
        size_t current = known.Names.size();
        for (size_t i = 0; i < known.Names.size(); ++i)
            if (known.Names[i].Type == lr.Type && known.Names[i].Bytes == ddrBytes) {
                current = i;
                break;
            }
        if (current == known.Names.size()) {
            if (current == LOAD_NAMES)
                continue;
            DlisKnownName name;
            name.Type = lr.Type;
            name.Bytes = ddrBytes;
            known.Names.push_back(std::move(name));
            known.Decoded.push_back(lr.Ddr);
            // Its frame is the one just found by the same name, until a logical file begins.
            known.Frames.push_back(h->LastFrame && dlisNameEquals(h->LastFrame->Name, lr.Ddr) ? h->LastFrame : nullptr);
        }
        const uint8_t *body = nullptr;
        uint32_t length = 0;
        int which;
        size_t held = current; // the name lr.Ddr and ddrBytes hold
        while ((which = dlisIoNextAlikeOf(h->Reader->IO, known.Names.data(), known.Names.size(), current, &body,
                                          &length)) >= 0) {
            ++n;
            if (!progressAt(h, n))
                return DLIS_CANCELLED;
            const size_t k = size_t(which);
            DlisObjNode *frame = known.Frames[k];
            const uint8_t type = known.Names[k].Type;
            const size_t nameSize = known.Names[k].Bytes.size();
            bool began = false;
            while (nextStart < starts.size() && starts[nextStart] <= n) {
                lf = int(nextStart++);
                h->LastFrame = nullptr;
                began = true;
            }
            // A record of a frame found is read without its name; lr.Ddr and ddrBytes change
            // together, as dlisReadDdrKnown keeps them, only for a record that looks its name up.
            if (began || (k != held && (!frame || type != IFLR_FDATA))) {
                lr.Ddr = known.Decoded[k];
                ddrBytes = known.Names[k].Bytes;
                held = k;
            }
            current = k;
            if (began) {
                // Names of one logical file say nothing of the frames of the next.
                known.clear();
                frame = nullptr;
            }
            if (lf != s->ActiveFile)
                break;
            ++g_readCounts.LoadRecords;
            ++g_readCounts.LoadInPlace;
            lr.Structure = 0;
            lr.Type = type;
            lr.Segments = 1;
            lr.Encrypted = 0;
            lr.Data = body;
            lr.Size = length;
            lr.Cursor = nameSize;
            rc = dlisReadIflr(h, lr, frame);
            if (rc == DLIS_ERR_IFLR_MEMORY)
                return rc;
            if (rc)
                logRecordError(rc);
            if (began)
                break;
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
    // Whatever ended the pass, the rows decoded are in their arrays and no array keeps rows that
    // were never written.
    dlisFlushFramePlans(h);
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
    g_readCounts.ListRecords = (unsigned long)index->Records;
    g_readCounts.IndexItems = rc == 0 ? (unsigned long)index->Items.size() : 0;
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
    std::vector<DlisHeldSet> sets;
    if (index && !indexHolds(h, *index, sets)) {
        keepIndex(nullptr);
        index = nullptr;
        std::vector<DlisHeldSet>().swap(sets);
        rc = dlisIoReset(h->Reader->IO, true);
    }
    g_readCounts.OpenIndexed = index != nullptr;
    if (!rc)
        rc = index ? replayPass(h, *index, sets) : structurePass(h);
    std::vector<DlisHeldSet>().swap(sets);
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
        g_readCounts.OpenIndexed = 0;
        rc = dlisIoReset(h->Reader->IO, true);
        if (!rc)
            rc = structurePass(h);
    }
    g_readCounts.OpenRecords = (unsigned long)h->Reader->Read;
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
    g_readCounts.LoadRecords = g_readCounts.LoadInPlace = 0;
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
