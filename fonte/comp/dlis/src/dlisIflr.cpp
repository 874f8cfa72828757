#include "dlisInternal.h"

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

enum { ROW_STEP = 500 };
// Values stored per sample of one channel; more is taken for a damaged ELEMENT-LIMIT.
enum { DLIS_MAX_VALUES_PER_SAMPLE = 1 << 20 };

// Each block keeps, just before the samples, where it came from and how it goes back. Large
// blocks start at a different cache line past their 2 MB boundary each: the arrays of one frame
// are written row by row together, and at one same offset in the page their stores would all fall
// in one cache set.
enum { SAMPLE_HEAD = 64, SAMPLE_STAGGERS = 64, SAMPLE_LINE = 64 };

namespace {

struct SampleHead {
    void *Block;
    void (*Release)(void *block, void *user); // null: the library's own memory
    void *User;
    uintptr_t Kept; // the caller took the memory: its release is the caller's
};

static_assert(sizeof(SampleHead) <= 32 && 32 <= SAMPLE_HEAD, "the head fits before the samples");

// The source of the arrays made on this thread (the caller's, while it keeps them).
thread_local DlisSampleSource t_source{};

SampleHead *sampleHead(const void *p)
{
    return reinterpret_cast<SampleHead *>(const_cast<char *>(static_cast<const char *>(p)) - 32);
}

} // namespace

void DlisSetSampleSource(const DlisSampleSource *source)
{
    t_source = source && source->Allocate && source->Release ? *source : DlisSampleSource{};
}

void *DlisAllocSamples(size_t bytes)
{
    const size_t huge = size_t(1) << 21;
    const DlisSampleSource source = t_source;
    const bool small = bytes < 2 * huge;
    size_t offset = 32;
    if (!small) {
        static std::atomic<unsigned> next{0};
        offset = SAMPLE_HEAD + size_t(next++ % SAMPLE_STAGGERS) * SAMPLE_LINE;
    }
    // A large block of the caller's memory has a 2 MB page more, so that the samples can start
    // at a 2 MB boundary as in the library's own: the part before it is never touched.
    const size_t extra = small ? 32
                               : SAMPLE_HEAD + size_t(SAMPLE_STAGGERS) * SAMPLE_LINE + (source.Allocate ? huge : 0);
    if (bytes > SIZE_MAX - extra)
        return nullptr;
    void *p = nullptr;
    if (source.Allocate) {
        p = source.Allocate(bytes + extra, source.User);
    } else if (small) {
        p = std::malloc(bytes + extra);
    } else if (posix_memalign(&p, huge, bytes + extra) != 0) {
        p = nullptr;
    }
    if (!p)
        return nullptr;
    char *base = static_cast<char *>(p);
    if (!small) {
        base += (huge - reinterpret_cast<uintptr_t>(p) % huge) % huge;
#ifdef MADV_HUGEPAGE
        const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes + extra) & ~(huge - 1);
        if (end > reinterpret_cast<uintptr_t>(base))
            madvise(base, end - reinterpret_cast<uintptr_t>(base), MADV_HUGEPAGE);
#endif
    }
    char *q = base + offset;
    *sampleHead(q) = SampleHead{p, source.Allocate ? source.Release : nullptr, source.User, 0};
    return q;
}

void DlisFreeSamples(void *p)
{
    if (!p)
        return;
    const SampleHead head = *sampleHead(p);
    if (head.Kept)
        return;
    if (head.Release)
        head.Release(head.Block, head.User);
    else
        std::free(head.Block);
}

void *DlisKeepSamples(const DlisSamples &samples)
{
    if (samples.capacity() == 0)
        return nullptr;
    SampleHead *head = sampleHead(samples.data());
    if (!head->Release || head->Kept)
        return nullptr;
    head->Kept = 1;
    return head->Block;
}

struct PopulateRange;
static void joinPopulate(std::vector<PopulateRange> *left = nullptr);

static DlisObjNode *findFrame(DlisHandle *h, const DlisObName &ddr)
{
    if (h->LastFrame && dlisNameEquals(h->LastFrame->Name, ddr))
        return h->LastFrame;
    DlisObjNode *n = dlisFindObject(h->Store, h->Store->ActiveFile, ddr, DLIS_FRAME);
    if (!n || !n->Record)
        return nullptr;
    h->LastFrame = n;
    return n;
}

static DlisRecord *channelRecord(DlisObjectRef &ref)
{
    DlisObjNode *n = DlisObjectRefGet(&ref);
    return n && n->SetType == DLIS_CHANNEL ? n->Record : nullptr;
}

uint64_t DlisVectorProduct(const DlisField &f, uint64_t absent)
{
    if (!f.Present || f.Longs.empty())
        return absent;
    uint64_t p = 1;
    for (int32_t v : f.Longs) {
        if (v < 0)
            return 0;
        p *= uint64_t(v);
        if (p > (uint64_t(1) << 40))
            return p; // callers refuse it
    }
    return p;
}

int dlisCountFData(DlisHandle *h, DlisLR &lr)
{
    if (lr.Type != IFLR_FDATA)
        return 0;
    DlisObjNode *node = findFrame(h, lr.Ddr);
    if (!node)
        return DLIS_ERR_DDR_NOT_FOUND;
    DlisRecord *f = node->Record;
    ++f->FrameCount;
    if (f->FrameCount != 1)
        return 0;
    std::vector<DlisField> &F = f->Fields;
    if (!F[FR_SPACING].Present)
        return 0;
    if ((F[FR_INDEX_MIN].Present && F[FR_INDEX_MIN].Num != 0) || (F[FR_INDEX_MAX].Present && F[FR_INDEX_MAX].Num != 0))
        return 0;
    uint32_t number;
    int k = dlisUvari(lr.at(), lr.left(), &number);
    if (k < 0 || number != 1 || F[FR_CHANNELS].Refs.empty())
        return 0;
    DlisRecord *ch = channelRecord(F[FR_CHANNELS].Refs[0]);
    if (!ch || !DlisIsNumericCode(int(ch->Fields[CH_REPRESENTATION_CODE].Long)) ||
        DlisVectorProduct(ch->Fields[CH_ELEMENT_LIMIT], 1) != 1)
        return 0;
    double v;
    if (dlisDecodeNumber(lr.at() + k, lr.left() - size_t(k), int(ch->Fields[CH_REPRESENTATION_CODE].Long), &v) <= 0)
        return 0;
    f->FirstIndex = v;
    f->HasFirstIndex = true;
    return 0;
}

int dlisCountFDataRun(DlisHandle *h, DlisLR &lr, uint64_t count)
{
    int rc = dlisCountFData(h, lr);
    if (rc || lr.Type != IFLR_FDATA || count < 2)
        return rc;
    // Only the frame's first record tells more than its count.
    DlisRecord *f = h->LastFrame->Record;
    f->FrameCount += long(count - 1);
    return 0;
}

void dlisComputeIndexRanges(EflrHandle *s)
{
    for (DlisLogicalFile *lf : s->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_FRAME].Head; n; n = n->Next) {
            DlisRecord *f = n->Record;
            if (!f || !f->HasFirstIndex)
                continue;
            std::vector<DlisField> &F = f->Fields;
            F[FR_INDEX_MIN].Num = f->FirstIndex;
            F[FR_INDEX_MAX].Num = f->FirstIndex + double(f->FrameCount - 1) * F[FR_SPACING].Num;
            F[FR_INDEX_MIN].Units = F[FR_INDEX_MAX].Units = F[FR_SPACING].Units;
            F[FR_INDEX_MIN].Present = F[FR_INDEX_MAX].Present = true;
            f->Presence |= (1u << FR_INDEX_MIN) | (1u << FR_INDEX_MAX);
        }
}

void dlisFreeFrameDataOf(DlisRecord *frame)
{
    joinPopulate();
    if (frame && frame->FrameData) {
        delete frame->FrameData;
        frame->FrameData = nullptr;
    }
}

// A loaded channel whose record values fill every slot of its row.
static bool rowWritten(const DlisFrameData *fd, int i)
{
    return fd->Loaded[size_t(i)] && fd->ValuesRead[size_t(i)] == fd->ValuesStored[size_t(i)];
}

// Rows [from, to) of the channels that write their whole row get the missing value.
static void fillMissingRows(DlisFrameData *fd, uint32_t from, uint32_t to)
{
    if (from >= to)
        return;
    for (int i = 0; i < fd->ChannelCount; ++i) {
        if (!rowWritten(fd, i))
            continue;
        size_t per = size_t(fd->ValuesStored[size_t(i)]) * (dlisIsComplexCode(fd->Codes[size_t(i)]) ? 2 : 1);
        double *v = fd->Values[size_t(i)].data();
        std::fill(v + size_t(from) * per, v + size_t(to) * per, fd->Missing);
    }
}

void dlisCompleteFrameData(EflrHandle *s)
{
    joinPopulate();
    for (DlisLogicalFile *lf : s->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_FRAME].Head; n; n = n->Next) {
            DlisFrameData *fd = n->Record ? n->Record->FrameData : nullptr;
            if (!fd)
                continue;
            fillMissingRows(fd, fd->RowsFilled, fd->RowsAllocated);
            fd->RowsFilled = fd->RowsAllocated;
        }
}

// Fresh sample memory is faulted in by a few threads beside the pass that writes it. Most of a
// large load is the kernel handing over new pages (zeroed, and on a virtual machine backed by its
// host first), and the pass's own stores would take those faults one at a time. The pages are
// those the pass writes anyway (every row up to RowsAllocated gets a sample or the missing
// value), so the peak is unchanged; a populate leaves the contents alone, the pass's stores
// included, and the pass faults in itself whatever it reaches first.
static const size_t POPULATE_MIN = size_t(32) << 20, POPULATE_PIECE = size_t(2) << 20, POPULATE_THREADS = 8;

struct PopulateRange {
    char *Begin;
    size_t Bytes;
    const DlisFrameData *Owner; // whose arrays
    double Rank;                // how far into its array: frames of different rates advance alike
};

namespace {

struct PopulateJob {
    std::vector<PopulateRange> Pieces;
    std::atomic<size_t> Next{0};
    std::vector<std::thread> Threads;
};

// The job of the pass on this thread: joined before its arrays grow, complete or go.
thread_local PopulateJob *t_populate = nullptr;
std::atomic<bool> t_populateUnsupported{false};

} // namespace

static void populatePieces(PopulateJob *job)
{
#ifdef MADV_POPULATE_WRITE
    for (size_t k; (k = job->Next.fetch_add(1, std::memory_order_relaxed)) < job->Pieces.size();)
        if (madvise(job->Pieces[k].Begin, job->Pieces[k].Bytes, MADV_POPULATE_WRITE) != 0 && errno == EINVAL) {
            // A kernel without it (before 5.14): the pass faults the pages as before.
            t_populateUnsupported.store(true, std::memory_order_relaxed);
            job->Next.store(job->Pieces.size(), std::memory_order_relaxed);
        }
#else
    (void)job;
#endif
}

// Waits for the threads; what they have not reached is left to the pass's own stores, or given in
// left to go on with.
static void joinPopulate(std::vector<PopulateRange> *left)
{
    PopulateJob *job = t_populate;
    if (!job)
        return;
    t_populate = nullptr;
    const size_t begun = job->Next.exchange(job->Pieces.size(), std::memory_order_relaxed);
    for (std::thread &t : job->Threads)
        t.join();
    if (left && begun < job->Pieces.size()) {
        try {
            left->insert(left->end(), job->Pieces.begin() + std::ptrdiff_t(begun), job->Pieces.end());
        } catch (...) {
            // The pass faults those pages itself.
        }
    }
    delete job;
}

// Populates ranges, and the pieces left of an earlier job (the arrays of another frame, met
// before: interleaved frames have all their arrays filled together).
static void populateSamples(const std::vector<PopulateRange> &ranges, size_t total, std::vector<PopulateRange> &left)
{
    joinPopulate();
#ifdef MADV_POPULATE_WRITE
    for (const PopulateRange &r : left)
        total += r.Bytes;
    if (total < POPULATE_MIN || t_populateUnsupported.load(std::memory_order_relaxed))
        return;
    // On one CPU the threads would only take turns with the pass: it faults the pages itself.
    const size_t helpers = size_t(dlisHelperThreads(int(POPULATE_THREADS)));
    if (helpers == 0)
        return;
    PopulateJob *job = new (std::nothrow) PopulateJob;
    if (!job)
        return;
    try {
        // In the order the pass writes: the first piece of every array, then the second...
        size_t longest = 0;
        for (const PopulateRange &r : ranges)
            longest = std::max(longest, r.Bytes);
        for (size_t at = 0; at < longest; at += POPULATE_PIECE)
            for (const PopulateRange &r : ranges)
                if (at < r.Bytes)
                    job->Pieces.push_back(PopulateRange{r.Begin + at, std::min(POPULATE_PIECE, r.Bytes - at), r.Owner,
                                                        double(at) / double(r.Bytes)});
        if (!left.empty()) {
            // Each frame's pieces in the order of the part of it the pass reaches.
            job->Pieces.insert(job->Pieces.end(), left.begin(), left.end());
            std::stable_sort(job->Pieces.begin(), job->Pieces.end(),
                             [](const PopulateRange &a, const PopulateRange &b) { return a.Rank < b.Rank; });
        }
        const size_t threads = std::min(helpers, job->Pieces.size());
        for (size_t t = 0; t < threads; ++t)
            job->Threads.emplace_back(populatePieces, job);
    } catch (...) {
        // Fewer threads, or none: the pass faults in the rest.
    }
    dlisNoteHelperThreads(int(job->Threads.size()));
    t_populate = job;
#else
    (void)ranges;
    (void)total;
    (void)left;
#endif
}

// The whole pages of [p, p + bytes): a populate must not reach past the block.
static void addPopulateRange(std::vector<PopulateRange> &ranges, size_t &total, const DlisFrameData *owner, void *p,
                             size_t bytes)
{
    static const size_t page = size_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
    uintptr_t b = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    uintptr_t e = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    if (e <= b)
        return;
    ranges.push_back(PopulateRange{reinterpret_cast<char *>(b), size_t(e - b), owner, 0.0});
    total += size_t(e - b);
}

static int growRows(DlisFrameData *fd, uint64_t rows)
{
    // What the job had left of other frames' arrays goes on; those of fd may move.
    std::vector<PopulateRange> left;
    joinPopulate(&left);
    left.erase(std::remove_if(left.begin(), left.end(), [fd](const PopulateRange &r) { return r.Owner == fd; }),
               left.end());
    std::vector<PopulateRange> fresh;
    size_t freshBytes = 0;
    for (int i = 0; i < fd->ChannelCount; ++i) {
        if (!fd->Loaded[size_t(i)])
            continue;
        uint64_t per = uint64_t(fd->ValuesStored[size_t(i)]) * (dlisIsComplexCode(fd->Codes[size_t(i)]) ? 2 : 1);
        uint64_t n = rows * per;
        if (per && n / per != rows)
            return DLIS_ERR_IFLR_MEMORY;
        if (n > (uint64_t(1) << 34))
            return DLIS_ERR_IFLR_MEMORY;
        try {
            // A channel that writes its whole row is filled row by row as the pass goes.
            DlisSamples &v = fd->Values[size_t(i)];
            const size_t before = v.size();
            if (rowWritten(fd, i)) {
                v.resize(size_t(n));
                if (size_t(n) > before)
                    addPopulateRange(fresh, freshBytes, fd, v.data() + before, (size_t(n) - before) * sizeof(double));
            } else {
                v.resize(size_t(n), fd->Missing);
            }
        } catch (...) {
            return DLIS_ERR_IFLR_MEMORY;
        }
    }
    populateSamples(fresh, freshBytes, left);
    fd->RowsAllocated = uint32_t(rows);
    dlisMsg(DLIS_LOG_FRAMEPROG, "(Linhas: %lu - Curvas: %d)", (unsigned long)rows, fd->LoadedCount);
    return 0;
}

static int createFrameData(DlisRecord *frame, const DlisObjNode *node, double missing)
{
    std::vector<DlisObjectRef> &refs = frame->Fields[FR_CHANNELS].Refs;
    DlisFrameData *fd = new (std::nothrow) DlisFrameData;
    if (!fd)
        return DLIS_ERR_IFLR_MEMORY;
    fd->Missing = missing;
    size_t n = refs.size();
    fd->ChannelCount = int(n);
    fd->Codes.resize(n);
    fd->ValuesRead.resize(n);
    fd->ValuesStored.resize(n);
    fd->Values.resize(n);
    fd->Loaded.assign(n, 0);
    std::vector<DlisRecord *> recs(n);
    int rc = 0;
    for (size_t i = 0; i < n && !rc; ++i) {
        DlisRecord *ch = channelRecord(refs[i]);
        if (!ch) {
            rc = DLIS_ERR_CHANNEL_NOT_FOUND;
            break;
        }
        recs[i] = ch;
        int code = int(ch->Fields[CH_REPRESENTATION_CODE].Long);
        fd->Codes[i] = code;
        if (!DlisIsNumericCode(code) && !dlisIsComplexCode(code)) {
            if (ch->Marked || i == 0)
                dlisMsg(DLIS_LOG_WARNING, "-- Curva %s contem valores nao numericos (%s)Valores serao descartados\n",
                        refs[i].ObjectPtr->Name.Identifier.c_str(), DlisRepCodeName(code));
            ch->Marked = 0;
        }
        uint64_t stored = DlisVectorProduct(ch->Fields[CH_ELEMENT_LIMIT], 1);
        const DlisField &dim = ch->Fields[CH_DIMENSION];
        // Without DIMENSION a sample is a scalar, as the standard says; never 0 values.
        uint64_t read = 1;
        if (dim.Present && !dim.Longs.empty()) {
            const std::vector<int32_t> &lim = ch->Fields[CH_ELEMENT_LIMIT].Longs;
            if (dim.Longs.size() > lim.size())
                rc = DLIS_ERR_DIMENSION;
            for (size_t k = 0; k < dim.Longs.size() && !rc; ++k)
                if (dim.Longs[k] > lim[k])
                    rc = DLIS_ERR_DIMENSION;
            read = DlisVectorProduct(dim, 1);
        }
        if (!rc && (read > stored || stored > DLIS_MAX_VALUES_PER_SAMPLE || read == 0))
            rc = DLIS_ERR_DIMENSION;
        fd->ValuesRead[i] = uint32_t(read);
        fd->ValuesStored[i] = uint32_t(stored);
    }
    if (!rc) {
        for (size_t i = 0; i < n; ++i)
            if (recs[i]->Marked) {
                fd->Loaded[i] = 1;
                ++fd->LoadedCount;
            }
        if (fd->LoadedCount && !fd->Loaded[0] &&
            (DlisIsNumericCode(fd->Codes[0]) || dlisIsComplexCode(fd->Codes[0]))) {
            recs[0]->Marked = 1;
            fd->Loaded[0] = 1;
            ++fd->LoadedCount;
        }
        if (frame->Fields[FR_INDEX_TYPE].Present && n && fd->ValuesStored[0] > 1)
            rc = DLIS_ERR_INDEX_DIMENSION;
    }
    if (!rc && fd->LoadedCount) {
        uint64_t rows = frame->FrameCount > 0 ? uint64_t(frame->FrameCount) : uint64_t(ROW_STEP);
        rc = growRows(fd, rows);
    }
    if (rc) {
        delete fd;
        return rc;
    }
    frame->FrameData = fd;
    dlisMsg(DLIS_LOG_FRAMEPROG, "New Frame%s\n", dlisNameText(node->Name).c_str());
    return 0;
}

// Highest frame number taken: a frame number is an untrusted UVARI up to 2^30.
static uint64_t rowCap(const DlisHandle *h, const DlisRecord *frame, const DlisFrameData *fd)
{
    uint64_t byCount = uint64_t(frame->FrameCount > 0 ? frame->FrameCount : 0) + ROW_STEP;
    uint64_t bytes = 1;
    for (int i = 0; i < fd->ChannelCount; ++i)
        bytes += uint64_t(dlisFixedSize(fd->Codes[size_t(i)]) ? dlisFixedSize(fd->Codes[size_t(i)]) : 1) *
                 fd->ValuesRead[size_t(i)];
    uint64_t bySize = uint64_t(h->Reader->IO->TotalSize) / bytes + ROW_STEP;
    return byCount > bySize ? byCount : bySize;
}

// One load and one swap: the compiler does not merge the four byte loads below -O2, and this is
// most of a large frame's decoding.
static inline uint32_t iflrBe32(const uint8_t *p)
{
    uint32_t u;
    std::memcpy(&u, p, 4);
    return __builtin_bswap32(u);
}

static inline uint64_t iflrBe64(const uint8_t *p)
{
    uint64_t u;
    std::memcpy(&u, p, 8);
    return __builtin_bswap64(u);
}

// A decoded sample as the frame data hold it: the missing sample as the caller chose it.
static inline double sampleAs(double v, double missing)
{
    return v == double(DLIS_MISSING_SAMPLE) ? missing : v;
}

static void samplesAs(double *v, size_t n, double missing)
{
    if (missing != double(DLIS_MISSING_SAMPLE))
        for (size_t k = 0; k < n; ++k)
            v[k] = sampleAs(v[k], missing);
}

static int decodeInto(const uint8_t *p, size_t left, int code, uint32_t count, double *dst, size_t *used)
{
    size_t pos = 0;
    if (code == RC_FSINGL) {
        if (left < size_t(count) * 4)
            return DLIS_ERR_FRAME_VALUE;
        for (uint32_t k = 0; k < count; ++k, pos += 4) {
            uint32_t u = iflrBe32(p + pos);
            float f;
            std::memcpy(&f, &u, 4);
            dst[k] = f;
        }
    } else if (code == RC_FDOUBL) {
        if (left < size_t(count) * 8)
            return DLIS_ERR_FRAME_VALUE;
        for (uint32_t k = 0; k < count; ++k, pos += 8) {
            uint64_t u = iflrBe64(p + pos);
            std::memcpy(&dst[k], &u, 8);
        }
    } else if (dlisIsComplexCode(code)) {
        for (uint32_t k = 0; k < count; ++k) {
            int m = dlisDecodeComplex(p + pos, left - pos, code, &dst[2 * k], &dst[2 * k + 1]);
            if (m <= 0)
                return DLIS_ERR_FRAME_VALUE;
            pos += size_t(m);
        }
    } else {
        for (uint32_t k = 0; k < count; ++k) {
            int m = dlisDecodeNumber(p + pos, left - pos, code, &dst[k]);
            if (m <= 0)
                return DLIS_ERR_FRAME_VALUE;
            pos += size_t(m);
        }
    }
    *used = pos;
    return 0;
}

static int skipValues(const uint8_t *p, size_t left, int code, uint32_t count, size_t *used)
{
    int fixed = dlisFixedSize(code);
    if (fixed) {
        uint64_t n = uint64_t(fixed) * count;
        if (n > left)
            return DLIS_ERR_FRAME_VALUE;
        *used = size_t(n);
        return 0;
    }
    size_t pos = 0;
    for (uint32_t k = 0; k < count; ++k) {
        int m = dlisValueSize(p + pos, left - pos, code);
        if (m <= 0)
            return DLIS_ERR_FRAME_VALUE;
        pos += size_t(m);
    }
    *used = pos;
    return 0;
}

// The staged rows written to the arrays: a whole block in lines, a part value by value. Where the
// arrays are larger than the caches a whole block's lines are stored past them: a store into a
// line not in the cache reads it from memory first. Smaller ones stay in the cache for the caller.
static const uint64_t STREAM_MIN = uint64_t(64) << 20;

static void flushStage(DlisFramePlan &plan)
{
    if (!plan.StageCount)
        return;
    const uint32_t count = plan.StageCount, row = plan.StageRow;
    plan.StageCount = 0;
    const double *stage = plan.Stage.data();
    for (const std::vector<DlisFrameScalar> *sweep : {&plan.Singles, &plan.Doubles, &plan.Others})
        for (const DlisFrameScalar &s : *sweep) {
            const double *src = stage + s.Slot;
            double *dst = s.Dst + size_t(row) * s.Stride;
            if (s.Stride == 1 && count == DLIS_STAGE_ROWS) {
#ifdef __SSE2__
                if (plan.StreamStage && (reinterpret_cast<uintptr_t>(dst) & 15) == 0) {
                    for (uint32_t k = 0; k < DLIS_STAGE_ROWS; k += 2)
                        _mm_stream_pd(dst + k, _mm_loadu_pd(src + k));
                    continue;
                }
#endif
                std::memcpy(dst, src, sizeof(double) * DLIS_STAGE_ROWS);
            } else {
                for (uint32_t k = 0; k < count; ++k)
                    dst[size_t(k) * s.Stride] = src[k];
            }
        }
}

void dlisFlushFramePlans(DlisHandle *h)
{
    for (DlisFramePlan &plan : h->Plans)
        flushStage(plan);
#ifdef __SSE2__
    // The lines stored past the caches are seen by other threads from here on.
    _mm_sfence();
#endif
}

// The plan of fd whose rows may be staged, or null.
static DlisFramePlan *stagingPlan(DlisHandle *h, const DlisFrameData *fd)
{
    for (DlisFramePlan &plan : h->Plans)
        if (plan.Data == fd && plan.StageCount)
            return &plan;
    return nullptr;
}

// The plan of the frame's records at its current arrays; Bytes stays 0 when a channel's size
// depends on its values.
static DlisFramePlan &framePlan(DlisHandle *h, DlisFrameData *fd)
{
    // The plan of fd found without a branch on which one it is: frames that interleave change
    // plans at every other record.
    const unsigned slots = sizeof h->Plans / sizeof h->Plans[0];
    unsigned found = slots;
    for (unsigned i = 0; i < slots; ++i)
        found = h->Plans[i].Data == fd ? i : found;
    if (found < slots && h->Plans[found].Rows == fd->RowsAllocated)
        return h->Plans[found];
    DlisFramePlan &plan = h->Plans[found < slots ? found : h->NextPlan++ % slots];
    // Another frame's plan gives way: its rows go to its arrays, which are still those it staged for
    // (arrays that grow are written before).
    flushStage(plan);
    plan.Data = fd;
    plan.Rows = fd->RowsAllocated;
    plan.Bytes = 0;
    plan.ScalarsOnly = false;
    plan.Singles.clear();
    plan.Doubles.clear();
    plan.Others.clear();
    plan.SingleArrays.clear();
    plan.DoubleArrays.clear();
    plan.Stage.clear();
    plan.Steps.assign(size_t(fd->ChannelCount), DlisFrameStep());
    size_t bytes = 0;
    bool scalarsOnly = true;
    for (size_t i = 0; i < size_t(fd->ChannelCount); ++i) {
        DlisFrameStep &s = plan.Steps[i];
        s.Code = fd->Codes[i];
        s.Count = fd->ValuesRead[i];
        const int fixed = dlisFixedSize(s.Code);
        if (!fixed) {
            plan.Steps.clear();
            return plan;
        }
        s.Bytes = uint32_t(fixed) * s.Count;
        const size_t offset = bytes;
        bytes += s.Bytes;
        if (!fd->Loaded[i]) {
            s.Kind = DLIS_STEP_SKIP;
            continue;
        }
        s.Per = size_t(fd->ValuesStored[i]) * (dlisIsComplexCode(s.Code) ? 2 : 1);
        s.Dst = fd->Values[i].data();
        if (s.Count == 1 && s.Per == 1 && s.Code == RC_FSINGL) {
            s.Kind = DLIS_STEP_FSINGL;
            plan.Singles.push_back(DlisFrameScalar{uint32_t(offset), s.Dst});
        } else if (s.Count == 1 && s.Per == 1 && s.Code == RC_FDOUBL) {
            s.Kind = DLIS_STEP_FDOUBL;
            plan.Doubles.push_back(DlisFrameScalar{uint32_t(offset), s.Dst});
        } else if (s.Count == 1 && s.Per == 1 && DlisIsNumericCode(s.Code)) {
            // An integer channel (SLONG among FSINGLs, as real files have) or another fixed-size
            // number: a record of the plan's size always holds its bytes, so it cannot fail either.
            s.Kind = DLIS_STEP_OTHER;
            plan.Others.push_back(DlisFrameScalar{uint32_t(offset), s.Dst, s.Code});
        } else if (s.Count > 1 && s.Per == s.Count && (s.Code == RC_FSINGL || s.Code == RC_FDOUBL)) {
            // An array that keeps every value it reads (images, waveforms): its bytes are all there
            // too, and it writes its whole row. A short one joins the scalars' sweep value by value,
            // each with its row's stride (a loop of its own costs more than its few values).
            s.Kind = DLIS_STEP_OTHER;
            std::vector<DlisFrameScalar> &sweep = s.Code == RC_FSINGL ? plan.Singles : plan.Doubles;
            if (s.Count <= DLIS_SHORT_ARRAY) {
                const uint32_t size = s.Code == RC_FSINGL ? 4 : 8;
                for (uint32_t k = 0; k < s.Count; ++k)
                    sweep.push_back(DlisFrameScalar{uint32_t(offset + size * k), s.Dst + k, s.Code, 1, s.Count});
            } else {
                (s.Code == RC_FSINGL ? plan.SingleArrays : plan.DoubleArrays)
                    .push_back(DlisFrameScalar{uint32_t(offset), s.Dst, s.Code, s.Count});
            }
        } else {
            s.Kind = DLIS_STEP_OTHER;
            scalarsOnly = false;
        }
    }
    // A record's bytes fit 32-bit offsets (a record of more is refused before).
    plan.Bytes = bytes;
    plan.ScalarsOnly = scalarsOnly && bytes <= UINT32_MAX;
    if (plan.ScalarsOnly) {
        uint32_t slot = 0;
        for (std::vector<DlisFrameScalar> *sweep : {&plan.Singles, &plan.Doubles, &plan.Others})
            for (DlisFrameScalar &s : *sweep) {
                s.Slot = slot;
                slot += DLIS_STAGE_ROWS;
            }
        plan.Stage.assign(slot, 0.0);
        plan.StreamStage = uint64_t(slot / DLIS_STAGE_ROWS) * plan.Rows * sizeof(double) >= STREAM_MIN;
    }
    return plan;
}

// A scalar of a fixed-size numeric code whose bytes are all there: the integers, the usual ones in
// real files, without the general decoder's checks.
static inline double plannedNumber(const uint8_t *p, int code)
{
    switch (code) {
    case RC_SSHORT: return int8_t(p[0]);
    case RC_SNORM: return int16_t(uint16_t(p[0] << 8 | p[1]));
    case RC_SLONG: return int32_t(iflrBe32(p));
    case RC_USHORT: return p[0];
    case RC_UNORM: return uint16_t(p[0] << 8 | p[1]);
    case RC_ULONG: return iflrBe32(p);
    default: {
        double v = 0;
        dlisDecodeNumber(p, size_t(dlisFixedSize(code)), code, &v);
        return v;
    }
    }
}

// A record of exactly the plan's size: no channel can run short or leave bytes over. It writes
// the whole row of every channel that writes its rows, so its row needs no fill before; where a
// step fails, the row of that channel and of the later ones gets the missing value, as a fill
// before the record would have left them.
static int decodePlanned(DlisFrameData *fd, DlisFramePlan &plan, const uint8_t *p, uint32_t row)
{
    const double missing = plan.Data->Missing;
    if (plan.ScalarsOnly) {
        // The scalars into the stage: a row that does not follow the staged ones starts anew.
        if (plan.StageCount && row != plan.StageRow + plan.StageCount)
            flushStage(plan);
        if (!plan.StageCount)
            plan.StageRow = row;
        double *stage = plan.Stage.data() + (plan.Stage.empty() ? 0 : row - plan.StageRow);
        for (const DlisFrameScalar &s : plan.Singles) {
            uint32_t u = iflrBe32(p + s.Offset);
            float x;
            std::memcpy(&x, &u, 4);
            stage[s.Slot] = sampleAs(x, missing);
        }
        for (const DlisFrameScalar &s : plan.Doubles) {
            uint64_t u = iflrBe64(p + s.Offset);
            double x;
            std::memcpy(&x, &u, 8);
            stage[s.Slot] = sampleAs(x, missing);
        }
        for (const DlisFrameScalar &s : plan.Others)
            stage[s.Slot] = sampleAs(plannedNumber(p + s.Offset, s.Code), missing);
        ++plan.StageCount;
        // Blocks end at a multiple of their rows: a whole one is whole cache lines of each array.
        if ((row + 1) % DLIS_STAGE_ROWS == 0)
            flushStage(plan);
        for (const DlisFrameScalar &s : plan.SingleArrays) {
            const uint8_t *q = p + s.Offset;
            double *dst = s.Dst + size_t(row) * s.Count;
            for (uint32_t k = 0; k < s.Count; ++k, q += 4) {
                uint32_t u = iflrBe32(q);
                float x;
                std::memcpy(&x, &u, 4);
                dst[k] = sampleAs(x, missing);
            }
        }
        for (const DlisFrameScalar &s : plan.DoubleArrays) {
            const uint8_t *q = p + s.Offset;
            double *dst = s.Dst + size_t(row) * s.Count;
            for (uint32_t k = 0; k < s.Count; ++k, q += 8) {
                uint64_t u = iflrBe64(q);
                std::memcpy(&dst[k], &u, 8);
                dst[k] = sampleAs(dst[k], missing);
            }
        }
        return 0;
    }
    for (size_t i = 0; i < plan.Steps.size(); ++i) {
        const DlisFrameStep &s = plan.Steps[i];
        switch (s.Kind) {
        case DLIS_STEP_FSINGL: {
            uint32_t u = iflrBe32(p);
            float x;
            std::memcpy(&x, &u, 4);
            s.Dst[row] = sampleAs(x, missing);
            break;
        }
        case DLIS_STEP_FDOUBL: {
            uint64_t u = iflrBe64(p);
            double x;
            std::memcpy(&x, &u, 8);
            s.Dst[row] = sampleAs(x, missing);
            break;
        }
        case DLIS_STEP_OTHER: {
            size_t used = 0;
            double *dst = s.Dst + size_t(row) * s.Per;
            int rc = decodeInto(p, s.Bytes, s.Code, s.Count, dst, &used);
            if (rc) {
                for (size_t j = i; j < plan.Steps.size(); ++j)
                    if (rowWritten(fd, int(j)))
                        std::fill(plan.Steps[j].Dst + size_t(row) * plan.Steps[j].Per,
                                  plan.Steps[j].Dst + size_t(row + 1) * plan.Steps[j].Per, missing);
                return rc;
            }
            samplesAs(dst, size_t(s.Count) * (dlisIsComplexCode(s.Code) ? 2 : 1), missing);
            break;
        }
        default:
            break;
        }
        p += s.Bytes;
    }
    return 0;
}

static int readFData(DlisHandle *h, DlisLR &lr, DlisObjNode *known)
{
    DlisObjNode *node = known ? known : findFrame(h, lr.Ddr);
    if (!node)
        return DLIS_ERR_DDR_NOT_FOUND;
    DlisRecord *frame = node->Record;
    if (!frame->FrameData) {
        int rc = createFrameData(frame, node, h->MissingSample);
        if (rc)
            return rc;
    } else if (frame->FrameData->Closed) {
        return DLIS_ERR_FRAME_CLOSED;
    }
    DlisFrameData *fd = frame->FrameData;
    if (!fd->LoadedCount)
        return 0;
    uint32_t number;
    int k = dlisUvari(lr.at(), lr.left(), &number);
    if (k < 0 || number == 0)
        return DLIS_ERR_FRAME_NUMBER;
    if (!fd->MaxFrameNumber)
        fd->MaxFrameNumber = rowCap(h, frame, fd);
    if (number > fd->MaxFrameNumber) {
        dlisErrorDetail("-- Numero de frame %lu fora dos limites do frame %s\n", (unsigned long)number,
                node->Name.Identifier.c_str());
        return DLIS_ERR_FRAME_NUMBER;
    }
    lr.Cursor += size_t(k);
    uint32_t row = number - 1;
    if (row + 1 > fd->RowsAllocated) {
        if (DlisFramePlan *staging = stagingPlan(h, fd))
            flushStage(*staging);
        int rc = growRows(fd, (uint64_t(row + 1) / ROW_STEP) * ROW_STEP + ROW_STEP);
        if (rc)
            return rc;
    }
    if (row + 1 > fd->RowsUsed)
        fd->RowsUsed = row + 1;
    DlisFramePlan &plan = framePlan(h, fd);
    const bool planned = plan.Bytes && lr.left() == plan.Bytes;
    // A record of another size writes the arrays itself, after the rows staged before it.
    if (!planned)
        flushStage(plan);
    if (row >= fd->RowsFilled) {
        // Rows skipped by the frame numbers, and this row unless the record is planned: a record
        // of the plan's size writes every value of the row of each channel that writes its rows.
        if (fd->RowsFilled < (planned ? row : row + 1))
            fillMissingRows(fd, fd->RowsFilled, planned ? row : row + 1);
        fd->RowsFilled = row + 1;
    }
    if (planned) {
        int rc = decodePlanned(fd, plan, lr.at(), row);
        if (rc)
            return rc;
        lr.Cursor += plan.Bytes;
        if (row % ROW_STEP == 0)
            dlisMsg(DLIS_LOG_FRAMEPROG, ".");
        return 0;
    }
    for (int i = 0; i < fd->ChannelCount; ++i) {
        size_t used = 0;
        int code = fd->Codes[size_t(i)];
        uint32_t nread = fd->ValuesRead[size_t(i)];
        int rc;
        if (!fd->Loaded[size_t(i)]) {
            rc = skipValues(lr.at(), lr.left(), code, nread, &used);
        } else if (nread == 1 && code == RC_FSINGL && fd->ValuesStored[size_t(i)] == 1) {
            // The common scalar channel, decoded in place.
            if (lr.left() < 4)
                return DLIS_ERR_FRAME_VALUE;
            uint32_t u = iflrBe32(lr.at());
            float x;
            std::memcpy(&x, &u, 4);
            fd->Values[size_t(i)][row] = sampleAs(x, fd->Missing);
            used = 4;
            rc = 0;
        } else {
            size_t per = size_t(fd->ValuesStored[size_t(i)]) * (dlisIsComplexCode(code) ? 2 : 1);
            double *dst = fd->Values[size_t(i)].data() + size_t(row) * per;
            rc = decodeInto(lr.at(), lr.left(), code, nread, dst, &used);
            if (!rc)
                samplesAs(dst, size_t(nread) * (dlisIsComplexCode(code) ? 2 : 1), fd->Missing);
        }
        if (rc)
            return rc;
        lr.Cursor += used;
    }
    if (lr.left())
        return DLIS_ERR_IFLR_EXTRA;
    if (row % ROW_STEP == 0)
        dlisMsg(DLIS_LOG_FRAMEPROG, ".");
    return 0;
}

int dlisReadIflr(DlisHandle *h, DlisLR &lr, DlisObjNode *frame)
{
    switch (lr.Type) {
    case IFLR_FDATA: return readFData(h, lr, frame);
    case IFLR_NOFORM:
        dlisMsg(DLIS_LOG_WARNING, "-- Decodificacao de IFLR de tipo NOFORM nao implementada\n");
        return 0;
    case IFLR_EOD: {
        if (lr.left() < 1)
            return DLIS_ERR_EOD;
        int type = lr.at()[0];
        if (type == 1)
            return 0;
        if (type != 0)
            return DLIS_ERR_EOD_TYPE;
        DlisObjNode *node = findFrame(h, lr.Ddr);
        if (!node)
            return DLIS_ERR_DDR_NOT_FOUND;
        DlisFrameData *fd = node->Record->FrameData;
        if (fd) {
            if (fd->Closed)
                return DLIS_ERR_EOD_DUPLICATE;
            fd->Closed = 1;
            dlisMsg(DLIS_LOG_FRAMEPROG, "Frame Closed\n");
        }
        return 0;
    }
    }
    return DLIS_ERR_IFLR_TYPE;
}

int dlisDumpFrameData(DlisRecord *frame, void *)
{
    DlisFrameData *fd = frame->FrameData;
    if (!fd || !dlisLogWants(DLIS_LOG_FRAMEDUMP))
        return 0;
    std::string out;
    char buf[96];
    if (!fd->Closed)
        out += "Frame nao foi fechado!\n";
    std::snprintf(buf, sizeof buf, "NumVal = %lu, NumAloc = %lu, Dim = [", (unsigned long)fd->RowsUsed,
                  (unsigned long)fd->RowsAllocated);
    out += buf;
    for (int i = 0; i < fd->ChannelCount; ++i) {
        std::snprintf(buf, sizeof buf, "%lu%c", (unsigned long)fd->ValuesRead[size_t(i)], i + 1 < fd->ChannelCount ? ',' : ']');
        out += buf;
    }
    out += " MaxDim = [";
    for (int i = 0; i < fd->ChannelCount; ++i) {
        std::snprintf(buf, sizeof buf, "%lu%c", (unsigned long)fd->ValuesStored[size_t(i)], i + 1 < fd->ChannelCount ? ',' : ']');
        out += buf;
    }
    out += "\n";
    std::vector<DlisObjectRef> &refs = frame->Fields[FR_CHANNELS].Refs;
    for (int i = 0; i < fd->ChannelCount; ++i)
        if (fd->Loaded[size_t(i)]) {
            DlisObjNode *n = DlisObjectRefGet(&refs[size_t(i)]);
            std::snprintf(buf, sizeof buf, "%-10s  ", n ? n->Name.Identifier.c_str() : "");
            out += buf;
        }
    out += "\n";
    for (int i = 0; i < fd->ChannelCount; ++i)
        if (fd->Loaded[size_t(i)])
            out += "----------  ";
    dlisDump(DLIS_LOG_FRAMEDUMP, false, "%s", out.c_str());
    for (uint32_t r = 0; r < fd->RowsUsed; ++r) {
        out = "\n";
        for (int i = 0; i < fd->ChannelCount; ++i) {
            if (!fd->Loaded[size_t(i)])
                continue;
            bool cx = dlisIsComplexCode(fd->Codes[size_t(i)]);
            uint32_t per = fd->ValuesStored[size_t(i)];
            const double *v = fd->Values[size_t(i)].data() + size_t(r) * per * (cx ? 2 : 1);
            if (per > 1)
                out += "(";
            for (uint32_t k = 0; k < per; ++k) {
                const char *sep = k + 1 < per ? "," : "";
                if (cx)
                    std::snprintf(buf, sizeof buf, "[%10g%10g]%s", v[2 * k], v[2 * k + 1], sep);
                else
                    std::snprintf(buf, sizeof buf, "%10g%s", v[k], sep);
                out += buf;
            }
            out += per > 1 ? ")  " : "  ";
        }
        dlisDump(DLIS_LOG_FRAMEDUMP, false, "%s", out.c_str());
    }
    dlisDump(DLIS_LOG_FRAMEDUMP, true, "\n");
    return 0;
}
