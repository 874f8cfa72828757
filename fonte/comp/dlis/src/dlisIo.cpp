#include "dlisInternal.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

static inline uint16_t ioBe16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }

uint16_t dlisChecksum(const uint8_t *p, size_t n)
{
    // 16-bit words, first byte high: add with end-around carry, then rotate left one bit.
    uint32_t sum = 0;
    size_t i = 0;
    for (; i + 1 < n; i += 2) {
        sum += ioBe16(p + i);
        if (sum > 0xFFFF)
            sum = (sum & 0xFFFF) + 1;
        sum = ((sum << 1) | (sum >> 15)) & 0xFFFF;
    }
    if (i < n) {
        sum += uint32_t(p[i]) << 8;
        if (sum > 0xFFFF)
            sum = (sum & 0xFFFF) + 1;
        sum = ((sum << 1) | (sum >> 15)) & 0xFFFF;
    }
    return uint16_t(sum);
}

static void copyField(char *dst, const uint8_t *src, size_t n)
{
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

static long decimalField(const uint8_t *p, size_t n)
{
    long v = 0;
    for (size_t i = 0; i < n; ++i)
        if (p[i] >= '0' && p[i] <= '9')
            v = v * 10 + (p[i] - '0');
    return v;
}

// Reads up to n bytes at offset at, as many as the file has: gives how many, error set on a
// read error.
static size_t ioPread(int fd, uint8_t *dst, size_t n, int64_t at, bool *error)
{
    size_t done = 0;
    *error = false;
    while (done < n) {
        ssize_t k = pread(fd, dst + done, n - done, off_t(at + int64_t(done)));
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0) {
            *error = true;
            break;
        }
        if (k == 0)
            break;
        done += size_t(k);
    }
    return done;
}

// A tape image is read as a tape drive gives it: one read() a physical record, none at a tape
// mark. Gives the bytes of the record (at most n), 0 at a tape mark, -1 on a read error.
static long tapeRead(DlisIO *io, uint8_t *dst, size_t n)
{
    for (;;) {
        ssize_t k = read(fileno(io->File), dst, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k > 0)
            io->TapeBytes += int64_t(k);
        return long(k);
    }
}

// A tape image's label: a tape mark, then a physical record of 80 bytes.
static int tapeLabel(DlisIO *io, uint8_t *sul)
{
    long got = tapeRead(io, sul, 80);
    if (got < 0)
        return DLIS_ERR_READ;
    if (got != 0)
        return DLIS_ERR_TAPE_MARK;
    got = tapeRead(io, sul, 80);
    if (got < 0)
        return DLIS_ERR_READ;
    return got < 80 ? DLIS_ERR_SUL_READ : 0;
}

static std::atomic<int> g_helperCpus{0};
static std::atomic<unsigned long> g_helpersStarted{0};
static std::atomic<int> g_helpersTogether{0};

void DlisSetHelperCpus(int cpus)
{
    g_helperCpus.store(cpus > 0 ? cpus : 0, std::memory_order_relaxed);
    g_helpersStarted.store(0, std::memory_order_relaxed);
    g_helpersTogether.store(0, std::memory_order_relaxed);
}

void DlisHelperThreadCounts(unsigned long *started, int *together)
{
    if (started)
        *started = g_helpersStarted.load(std::memory_order_relaxed);
    if (together)
        *together = g_helpersTogether.load(std::memory_order_relaxed);
}

void dlisNoteHelperThreads(int started)
{
    g_helpersStarted.fetch_add((unsigned long)std::max(started, 0), std::memory_order_relaxed);
    int most = g_helpersTogether.load(std::memory_order_relaxed);
    while (started > most && !g_helpersTogether.compare_exchange_weak(most, started, std::memory_order_relaxed)) {
    }
}

// The CPUs of the calling thread's affinity mask (taskset's, a container's); 1 when it cannot be
// read, so that the work stays in line.
static int affinityCpus()
{
    // A machine of more CPUs than cpu_set_t holds needs a larger set.
    for (int n = CPU_SETSIZE; n <= (1 << 16); n *= 2) {
        cpu_set_t *set = CPU_ALLOC(n);
        if (!set)
            return 1;
        const size_t size = CPU_ALLOC_SIZE(n);
        const int rc = sched_getaffinity(0, size, set);
        const int count = rc == 0 ? CPU_COUNT_S(size, set) : 0;
        const int error = errno;
        CPU_FREE(set);
        if (rc == 0)
            return std::max(count, 1);
        if (error != EINVAL)
            return 1;
    }
    return 1;
}

int dlisHelperThreads(int wanted)
{
    const int forced = g_helperCpus.load(std::memory_order_relaxed);
    const int cpus = forced > 0 ? forced : affinityCpus();
    return std::max(0, std::min(wanted, cpus - 1));
}

// Forgets what was read: after a seek of the stream to pos.
static void ioDropChunk(DlisIO *io, int64_t pos)
{
    io->ChunkPos = 0;
    io->ChunkEnd = 0;
    io->ChunkError = false;
    io->Record = nullptr;
    io->FilePos = pos;
    io->SoughtReads = 0;
}

// At least n bytes at the chunk's position when the stream still has them; gives how many there
// are. The last 4 bytes taken stay just before the position.
static size_t ioEnsure(DlisIO *io, size_t n)
{
    size_t have = io->ChunkEnd - io->ChunkPos;
    if (have >= n || io->ChunkError)
        return have;
    io->Record = nullptr;
    const size_t kept = io->ChunkPos < 4 ? io->ChunkPos : 4;
    uint8_t *c = io->Chunk.data();
    std::memmove(c, c + io->ChunkPos - kept, kept + have);
    io->ChunkPos = kept;
    io->ChunkEnd = kept + have;
    while (io->ChunkEnd - io->ChunkPos < n) {
        // A read is of one chunk, as a seek may cost.
        size_t room = io->Chunk.size() - io->ChunkEnd;
        const bool sought = io->SoughtReads > 0;
        if (sought) {
            --io->SoughtReads;
            room = std::min(room, std::max(n - (io->ChunkEnd - io->ChunkPos), size_t(DLIS_IO_SOUGHT_READ)));
        }
        bool error = false;
        size_t got = ioPread(fileno(io->File), c + io->ChunkEnd, room, io->FilePos, &error);
        io->ChunkEnd += got;
        io->FilePos += int64_t(got);
        if (got == 0) {
            io->ChunkError = error;
            break;
        }
    }
    return io->ChunkEnd - io->ChunkPos;
}

// The next byte of the stream, or EOF.
static int ioGetc(DlisIO *io)
{
    if (ioEnsure(io, 1) < 1)
        return EOF;
    return io->Chunk[io->ChunkPos++];
}

static int readLabel(DlisIO *io, bool decode)
{
    uint8_t sul[80];
    if (io->Tape) {
        int rc = tapeLabel(io, sul);
        if (rc)
            return rc;
    } else {
        if (ioEnsure(io, 80) < 80)
            return DLIS_ERR_SUL_READ;
        std::memcpy(sul, io->Chunk.data() + io->ChunkPos, 80);
        io->ChunkPos += 80;
    }
    if (!decode)
        return 0;
    DlisSUL &l = io->Label;
    l.SequenceNumber = int(decimalField(sul, 4));
    copyField(l.Version, sul + 4, 5);
    copyField(l.Structure, sul + 9, 6);
    l.MaxRecordLength = decimalField(sul + 15, 5);
    copyField(l.SetIdentifier, sul + 20, 60);
    dlisDump(DLIS_LOG_SUL, false, "-----  SUL  -----\n");
    dlisDump(DLIS_LOG_SUL, false, "Storage Unit Sequence Number : %d\n", l.SequenceNumber);
    dlisDump(DLIS_LOG_SUL, false, "DLIS Version                 : %s\n", l.Version);
    dlisDump(DLIS_LOG_SUL, false, "Storage Unit Structure       : %s\n", l.Structure);
    dlisDump(DLIS_LOG_SUL, false, "Maximum Record Length        : %ld\n", l.MaxRecordLength);
    dlisDump(DLIS_LOG_SUL, false, "Storage Set Identifier       : %s\n", l.SetIdentifier);
    dlisDump(DLIS_LOG_SUL, true, "\n");
    if (std::strcmp(l.Structure, "RECORD") != 0)
        return DLIS_ERR_SUL_STRUCTURE;
    if (std::strcmp(l.Version, "V1.00") != 0)
        return DLIS_ERR_SUL_VERSION;
    return 0;
}

int dlisIoOpen(const char *name, int tape, DlisIO **out)
{
    *out = nullptr;
    FILE *f = name ? std::fopen(name, "rb") : nullptr;
    if (!f)
        return DLIS_ERR_OPEN;
    dlisMsg(DLIS_LOG_FILE, "Arquivo %s aberto\n", name);
    DlisIO *io = new (std::nothrow) DlisIO;
    if (!io) {
        std::fclose(f);
        return DLIS_ERR_IO_MEMORY;
    }
    io->File = f;
    io->Path = name;
    io->Tape = tape;
    // Read ahead by the chunk, not by the stream: a visible record is copied once.
    std::setvbuf(f, nullptr, _IONBF, 0);
    io->Chunk.resize(DLIS_IO_BUFFER);
    // 64-bit offsets: files of several GB exist. A tape's size is known once it was read through.
    if (!tape && (fseeko(f, 0, SEEK_END) != 0 || (io->TotalSize = ftello(f)) < 0 || fseeko(f, 0, SEEK_SET) != 0)) {
        dlisIoClose(io);
        return DLIS_ERR_SEEK;
    }
    int rc = readLabel(io, true);
    if (rc) {
        dlisIoClose(io);
        return rc;
    }
    // The label's maximum is clamped to what a visible record length can hold.
    long maxLen = io->Label.MaxRecordLength;
    io->BufferSize = maxLen == 0 ? 16384 : uint32_t(maxLen > 65535 ? 65535 : (maxLen < 20 ? 20 : maxLen));
    io->Buffer.resize(io->BufferSize);
    dlisMsg(DLIS_LOG_FILE, "Dados iniciais lidos com sucesso!\n\n");
    *out = io;
    return 0;
}

int dlisIoReset(DlisIO *io, bool quiet)
{
    if (io->Tape) {
        // A tape is rewound by opening it again.
        if (io->TotalSize == 0)
            io->TotalSize = io->TapeBytes;
        std::FILE *f = std::fopen(io->Path.c_str(), "rb");
        if (!f)
            return DLIS_ERR_OPEN;
        std::setvbuf(f, nullptr, _IONBF, 0);
        std::fclose(io->File);
        io->File = f;
    } else if (fseeko(io->File, 0, SEEK_SET) != 0) {
        return DLIS_ERR_SEEK;
    }
    ioDropChunk(io, 0);
    int rc = readLabel(io, false);
    if (rc)
        return rc;
    io->RecordLength = 0;
    io->SegmentOffset = 0;
    io->SegmentLength = 0;
    io->RecordStart = 0;
    io->Resync = false;
    io->NextRecordOffset = 80;
    if (!quiet)
        dlisMsg(DLIS_LOG_RESET, "\nArquivo resetado!\n");
    return 0;
}

void dlisIoClose(DlisIO *io)
{
    if (!io)
        return;
    if (io->File)
        std::fclose(io->File);
    delete io;
}

int64_t dlisIoPosition(const DlisIO *io)
{
    if (!io->RecordLength)
        return io->NextRecordOffset;
    return io->RecordStart + io->SegmentOffset + io->SegmentLength;
}

static bool plausibleHeader(const DlisIO *io, const uint8_t *b)
{
    uint32_t len = ioBe16(b);
    return len >= 20 && len <= io->BufferSize && b[2] == 0xFF && b[3] == 1;
}

// After a damaged visible record header the stream is searched byte by byte for the next
// plausible header, so that the damage costs that record only.
static int resync(DlisIO *io, uint8_t *b)
{
    int c;
    while ((c = ioGetc(io)) != EOF) {
        ++io->NextRecordOffset;
        std::memmove(b, b + 1, 3);
        b[3] = uint8_t(c);
        if (plausibleHeader(io, b))
            return 0;
    }
    return io->ChunkError ? DLIS_ERR_READ : DLIS_ERR_EOF;
}

// The visible record read at record, of len bytes from the stream position start.
static void takeRecord(DlisIO *io, const uint8_t *record, int64_t start, uint32_t len)
{
    io->Record = record;
    dlisMsg(DLIS_LOG_VR, "Visible record lido. Inicio=%lld, VRL=%u\n", (long long)start, len);
    io->RecordStart = start;
    io->RecordLength = len;
    io->SegmentOffset = 4;
    ++io->VisibleRecords;
}

// A tape image's visible record: one physical record, whole.
static int readTapeRecord(DlisIO *io)
{
    uint8_t *b = io->Buffer.data();
    long got = tapeRead(io, b, io->BufferSize);
    if (got == 0) // a tape mark between files
        got = tapeRead(io, b, io->BufferSize);
    if (got == 0)
        return DLIS_ERR_EOF;
    if (got < 0)
        return DLIS_ERR_READ;
    if (got < 20)
        return DLIS_ERR_VR_LENGTH;
    const uint32_t len = ioBe16(b);
    if (len > io->BufferSize || len < 20)
        return DLIS_ERR_VR_LENGTH;
    if (b[2] != 0xFF || b[3] != 1)
        return DLIS_ERR_VR_FORMAT;
    if (uint32_t(got) != len)
        return DLIS_ERR_VR_LENGTH;
    const int64_t start = io->NextRecordOffset;
    io->NextRecordOffset += len;
    takeRecord(io, b, start, len);
    return 0;
}

static int readVisibleRecord(DlisIO *io)
{
    io->RecordLength = 0;
    io->SegmentLength = 0;
    io->Record = nullptr;
    if (io->Tape)
        return readTapeRecord(io);
    uint8_t *b = io->Buffer.data();
    int64_t start;
    if (io->Resync) {
        io->Resync = false;
        int rc = resync(io, b);
        if (rc)
            return rc;
        start = io->NextRecordOffset - 4;
    } else {
        size_t got = ioEnsure(io, 4);
        if (got == 0)
            return io->ChunkError ? DLIS_ERR_READ : DLIS_ERR_EOF;
        if (got < 4) {
            io->ChunkPos += got;
            return DLIS_ERR_VR_EOF;
        }
        std::memcpy(b, io->Chunk.data() + io->ChunkPos, 4);
        io->ChunkPos += 4;
        start = io->NextRecordOffset;
        io->NextRecordOffset += 4;
        if (!plausibleHeader(io, b)) {
            io->Resync = true;
            uint32_t len = ioBe16(b);
            return (len < 20 || len > io->BufferSize) ? DLIS_ERR_VR_LENGTH : DLIS_ERR_VR_FORMAT;
        }
    }
    // The header's 4 bytes are the last taken: they stay just before the body.
    uint32_t len = ioBe16(b);
    size_t got = ioEnsure(io, len - 4);
    if (got > len - 4)
        got = len - 4;
    io->ChunkPos += got;
    io->NextRecordOffset += int64_t(got);
    if (got != len - 4)
        return io->ChunkError ? DLIS_ERR_READ : DLIS_ERR_VR_EOF;
    takeRecord(io, io->Chunk.data() + io->ChunkPos - len, start, len);
    return 0;
}

// Positions on the next segment header and decodes it; the segment is not consumed.
static int readHeader(DlisIO *io, DlisLRSH *h)
{
    if (io->SegmentLength) {
        io->SegmentOffset += io->SegmentLength;
        io->SegmentLength = 0;
    }
    if (!io->RecordLength || io->SegmentOffset >= io->RecordLength) {
        int rc = readVisibleRecord(io);
        if (rc)
            return rc;
    }
    uint32_t left = io->RecordLength - io->SegmentOffset;
    if (left < LRSH_SIZE) {
        io->SegmentLength = left; // the rest of the visible record is lost, the next call moves on
        return DLIS_ERR_LRSH_BOUNDS;
    }
    const uint8_t *p = io->Record + io->SegmentOffset;
    h->Length = ioBe16(p);
    h->Attributes = p[2];
    h->Type = p[3];
    if (h->Length > left || h->Length < 16 || (h->Length & 1)) {
        io->SegmentLength = left;
        return DLIS_ERR_LRS_LENGTH;
    }
    return 0;
}

static void dumpHeader(const DlisLRSH &h)
{
    if (!dlisLogWants(DLIS_LOG_LRSH))
        return;
    const char *letters = "IPSEECTP";
    char attr[9];
    for (int i = 0; i < 8; ++i) {
        bool set = h.Attributes & (0x80 >> i);
        char c = i == 0 ? (set ? 'E' : 'I') : letters[i];
        attr[i] = (set || i == 0) ? c : char(c - 'A' + 'a');
    }
    attr[8] = 0;
    dlisMsg(DLIS_LOG_LRSH, "LRSH - Size=%d, Attr=%s, Type=%hd\n", h.Length, attr, (short)h.Type);
}

int dlisIoPeekSegment(DlisIO *io, DlisLRSH *h, const uint8_t **body, uint32_t *bodyLength)
{
    int rc = readHeader(io, h);
    if (rc)
        return rc;
    *body = io->Record + io->SegmentOffset + LRSH_SIZE;
    *bodyLength = h->Length - LRSH_SIZE;
    return 0;
}

// Bytes after the body of the segment at seg (trailing length, checksum, padding), checked as
// the standard asks; quiet leaves the problems unlogged (the caller only wants to know).
static int segmentTrailer(const DlisLRSH &h, const uint8_t *seg, bool quiet, uint32_t *out)
{
    uint32_t len = h.Length;
    uint32_t trailer = 0;
    if (h.Attributes & LRSH_TRAILLEN) {
        if (ioBe16(seg + len - 2) != len)
            return DLIS_ERR_TRAILING_LENGTH;
        trailer = 2;
    }
    if (h.Attributes & LRSH_CHECKSUM) {
        if (len < LRSH_SIZE + trailer + 2)
            return DLIS_ERR_LRS_LENGTH;
        uint16_t stored = ioBe16(seg + len - trailer - 2);
        uint16_t computed = dlisChecksum(seg, len - trailer - 2);
        if (stored != computed) {
            if (!quiet)
                dlisErrorDetail("-- CRC invalido: Lido=%x, Calculado=%x\n", stored, computed);
            return DLIS_ERR_CRC;
        }
        trailer += 2;
    }
    if ((h.Attributes & LRSH_PADDING) && !(h.Attributes & LRSH_ENCRYPT)) {
        uint32_t pad = seg[len - trailer - 1];
        // A pad count beyond the segment's body loses the segment, never a negative length.
        if (pad == 0 || pad > len - LRSH_SIZE - trailer) {
            if (!quiet)
                dlisErrorDetail("-- Preenchimento invalido: %u bytes num segmento de %u\n", pad, len);
            return DLIS_ERR_LRS_LENGTH;
        }
        trailer += pad;
    }
    if (trailer > len - LRSH_SIZE) {
        if (!quiet)
            dlisErrorDetail("-- Trailer de %u bytes num segmento de %u\n", trailer, len);
        return DLIS_ERR_LRS_LENGTH;
    }
    *out = trailer;
    return 0;
}

// Consumes the next segment; trailer gets what follows its body, rc the trailer's problem.
static int takeSegment(DlisIO *io, DlisLRSH *h, bool quiet, const uint8_t **seg, uint32_t *trailer, int *trailerRc)
{
    int rc = readHeader(io, h);
    if (rc)
        return rc;
    io->SegmentLength = h->Length;
    *seg = io->Record + io->SegmentOffset;
    *trailer = 0;
    *trailerRc = segmentTrailer(*h, *seg, quiet, trailer);
    return 0;
}

int dlisIoNextSegment(DlisIO *io, DlisLRSH *h, const uint8_t **body, uint32_t *bodyLength)
{
    const uint8_t *seg;
    uint32_t trailer;
    int bad;
    int rc = takeSegment(io, h, false, &seg, &trailer, &bad);
    if (rc || bad)
        return rc ? rc : bad;
    *body = seg + LRSH_SIZE;
    *bodyLength = h->Length - LRSH_SIZE - trailer;
    dumpHeader(*h);
    return 0;
}

int dlisIoWalkSegment(DlisIO *io, DlisLRSH *h, const uint8_t **body, uint32_t *bodyLength, bool *sound)
{
    const uint8_t *seg;
    uint32_t trailer;
    int bad;
    int rc = takeSegment(io, h, true, &seg, &trailer, &bad);
    if (rc)
        return rc;
    *sound = bad == 0;
    *body = seg + LRSH_SIZE;
    *bodyLength = *sound ? h->Length - LRSH_SIZE - trailer : 0;
    return 0;
}

// n known bytes (n from one to two words) held as their first and last word, compared in place
// with the bytes at p: a frame name is a few bytes, and a call to memcmp for each of millions of
// records costs more than the rest of the record's check.
template <class Word>
struct IoKnownWords {
    IoKnownWords(const uint8_t *q, size_t size) : n(size)
    {
        std::memcpy(&first, q, sizeof(Word));
        std::memcpy(&last, q + n - sizeof(Word), sizeof(Word));
    }
    bool operator()(const uint8_t *p) const
    {
        Word a, c;
        std::memcpy(&a, p, sizeof(Word));
        std::memcpy(&c, p + n - sizeof(Word), sizeof(Word));
        return ((a ^ first) | (c ^ last)) == 0;
    }
    Word first, last;
    size_t n;
};

// Whether n bytes at p are those at q.
static inline __attribute__((always_inline)) bool ioSameBytes(const uint8_t *p, const uint8_t *q, size_t n)
{
    if (n >= 8 && n <= 16)
        return IoKnownWords<uint64_t>(q, n)(p);
    if (n >= 4 && n < 8)
        return IoKnownWords<uint32_t>(q, n)(p);
    return n == 0 || std::memcmp(p, q, n) == 0;
}

// Whether the segment at p, with left bytes of its visible record from there (at least the
// header's), is a record of one sound segment, an IFLR; then its length and the bytes after its
// body. Inlined into the loops that take records one after the other: it is their whole work per
// record.
static inline __attribute__((always_inline)) bool soundIflrAt(const uint8_t *p, uint32_t left, uint32_t *lengthOut,
                                                              uint32_t *trailerOut)
{
    const uint32_t length = ioBe16(p);
    const uint8_t attributes = p[2];
    // What readHeader and dlisIoNextSegment would take without a word, nothing else.
    if (length > left || length < 16 || (length & 1) ||
        (attributes & (LRSH_EFLR | LRSH_PRED | LRSH_SUCC | LRSH_ENCRYPT)))
        return false;
    uint32_t trailer = 0;
    if ((attributes & (LRSH_TRAILLEN | LRSH_CHECKSUM | LRSH_PADDING)) == LRSH_PADDING) {
        // Padding alone, as most writers give it: segmentTrailer's test, without the call.
        trailer = p[length - 1];
        if (trailer == 0 || trailer > length - LRSH_SIZE)
            return false;
    } else if (attributes & (LRSH_TRAILLEN | LRSH_CHECKSUM | LRSH_PADDING)) {
        DlisLRSH h;
        h.Length = uint16_t(length);
        h.Attributes = attributes;
        h.Type = p[3];
        if (segmentTrailer(h, p, true, &trailer))
            return false;
    }
    *lengthOut = length;
    *trailerOut = trailer;
    return true;
}

enum { ALIKE_ALL_NAMES = 4 };

// Which of n names the segment at p (left bytes of its visible record from there) is alike with,
// hint first; -1 for none. Its length and trailer as soundIflrAt gives them.
static inline __attribute__((always_inline)) int alikeOf(const uint8_t *p, uint32_t left, const DlisKnownName *names,
                                                         size_t n, size_t hint, uint32_t *length, uint32_t *trailer)
{
    if (left < LRSH_SIZE || !n)
        return -1;
    const uint8_t type = p[3];
    if (!soundIflrAt(p, left, length, trailer))
        return -1;
    const uint32_t body = *length - LRSH_SIZE - *trailer;
    if (n <= ALIKE_ALL_NAMES) {
        // Each name compared, the match chosen without a branch: where frames interleave, a
        // branch on which one matched would be mispredicted at each change of frame.
        int which = -1;
        for (size_t i = 0; i < n; ++i) {
            const DlisKnownName &m = names[i];
            const size_t k = m.Bytes.size();
            const bool same = (m.Type == type) & (body >= k) && ioSameBytes(p + LRSH_SIZE, m.Bytes.data(), k);
            which = same ? int(i) : which;
        }
        return which;
    }
    for (size_t k = 0; k < n; ++k) {
        const size_t i = k == 0 ? hint : (k <= hint ? k - 1 : k);
        const DlisKnownName &m = names[i];
        if (m.Type == type && body >= m.Bytes.size() && ioSameBytes(p + LRSH_SIZE, m.Bytes.data(), m.Bytes.size()))
            return int(i);
    }
    return -1;
}

int dlisIoNextAlikeOf(DlisIO *io, const DlisKnownName *names, size_t n, size_t hint, const uint8_t **body,
                      uint32_t *bodyLength)
{
    const uint32_t off = io->SegmentOffset + io->SegmentLength;
    if (off >= io->RecordLength)
        return -1;
    uint32_t length = 0;
    uint32_t trailer = 0;
    const int which = alikeOf(io->Record + off, io->RecordLength - off, names, n, hint, &length, &trailer);
    if (which < 0)
        return -1;
    io->SegmentOffset = off;
    io->SegmentLength = length;
    *body = io->Record + off + LRSH_SIZE;
    *bodyLength = length - LRSH_SIZE - trailer;
    return which;
}

// Up to ALIKE_ALL_NAMES names of 4 to 8 bytes (an origin, a copy and a short identifier, as
// frame names are), their words taken once for a whole sweep: per record then the header's check
// and two compares a name, without the names' vectors read again nor a branch on their sizes.
struct AlikeWords {
    uint32_t First[ALIKE_ALL_NAMES], Last[ALIKE_ALL_NAMES], Size[ALIKE_ALL_NAMES];
    uint8_t Type[ALIKE_ALL_NAMES];
    size_t Count = 0;
    bool set(const DlisKnownName *names, size_t n)
    {
        if (n == 0 || n > ALIKE_ALL_NAMES)
            return false;
        for (size_t i = 0; i < n; ++i) {
            const size_t k = names[i].Bytes.size();
            if (k < 4 || k >= 8)
                return false;
            std::memcpy(&First[i], names[i].Bytes.data(), 4);
            std::memcpy(&Last[i], names[i].Bytes.data() + k - 4, 4);
            Size[i] = uint32_t(k);
            Type[i] = names[i].Type;
        }
        Count = n;
        return true;
    }
    // As alikeOf for the first Names of these: a count known to the compiler unrolls the compares.
    template <size_t Names>
    inline __attribute__((always_inline)) int of(const uint8_t *p, uint32_t left, uint32_t *length,
                                                 uint32_t *trailer) const
    {
        if (left < LRSH_SIZE)
            return -1;
        const uint8_t type = p[3];
        if (!soundIflrAt(p, left, length, trailer))
            return -1;
        const uint32_t body = *length - LRSH_SIZE - *trailer;
        // The header's check leaves at least 8 bytes after p + LRSH_SIZE within the record.
        const uint8_t *q = p + LRSH_SIZE;
        uint32_t a;
        std::memcpy(&a, q, 4);
        int which = -1;
        for (size_t i = 0; i < Names; ++i) {
            uint32_t c;
            std::memcpy(&c, q + Size[i] - 4, 4);
            const bool same = (Type[i] == type) & (body >= Size[i]) & (((a ^ First[i]) | (c ^ Last[i])) == 0);
            which = same ? int(i) : which;
        }
        return which;
    }
};

// The records in turn that match gives a name's index for, up to max (as dlisIoTakeAlikeOf).
template <class Match>
static inline __attribute__((always_inline)) uint32_t takeAlikeWith(DlisIO *io, const Match &match, uint32_t max,
                                                                    uint64_t *counts, size_t *last)
{
    const uint8_t *record = io->Record;
    const uint32_t recordLength = io->RecordLength;
    uint32_t offset = io->SegmentOffset;
    uint32_t segment = io->SegmentLength;
    uint32_t taken = 0;
    int which = -1;
    while (taken < max) {
        const uint32_t off = offset + segment;
        uint32_t length = 0;
        uint32_t trailer = 0;
        const int w = off < recordLength ? match(record + off, recordLength - off, &length, &trailer) : -1;
        if (w < 0)
            break;
        ++counts[w];
        which = w;
        offset = off;
        segment = length;
        ++taken;
    }
    if (taken)
        *last = size_t(which);
    io->SegmentOffset = offset;
    io->SegmentLength = segment;
    return taken;
}

template <size_t Names>
static uint32_t takeAlikeWords(DlisIO *io, const AlikeWords &words, uint32_t max, uint64_t *counts, size_t *last)
{
    return takeAlikeWith(
        io,
        [&words](const uint8_t *p, uint32_t left, uint32_t *length, uint32_t *trailer) {
            return words.of<Names>(p, left, length, trailer);
        },
        max, counts, last);
}

uint32_t dlisIoTakeAlikeOf(DlisIO *io, const DlisKnownName *names, size_t n, uint32_t max, uint64_t *counts,
                           size_t *last)
{
    AlikeWords words;
    if (words.set(names, n)) {
        switch (words.Count) {
        case 1:
            return takeAlikeWords<1>(io, words, max, counts, last);
        case 2:
            return takeAlikeWords<2>(io, words, max, counts, last);
        case 3:
            return takeAlikeWords<3>(io, words, max, counts, last);
        default:
            return takeAlikeWords<ALIKE_ALL_NAMES>(io, words, max, counts, last);
        }
    }
    // Other names: each record's names compared from their vectors, the last one's first.
    size_t hint = *last < n ? *last : 0;
    return takeAlikeWith(
        io,
        [&](const uint8_t *p, uint32_t left, uint32_t *length, uint32_t *trailer) {
            const int which = alikeOf(p, left, names, n, hint, length, trailer);
            if (which >= 0)
                hint = size_t(which);
            return which;
        },
        max, counts, last);
}

int dlisIoRecordAt(const DlisIO *io, int64_t *vrStart, uint32_t *segmentOffset)
{
    // Only right after a peek: the stream stands on a segment header of a visible record.
    if (!io->RecordLength || io->SegmentLength || io->SegmentOffset >= io->RecordLength)
        return DLIS_ERR_SEEK;
    *vrStart = io->RecordStart;
    *segmentOffset = io->SegmentOffset;
    return 0;
}

int dlisIoSeekRecord(DlisIO *io, int64_t vrStart, uint32_t segmentOffset)
{
    if (fseeko(io->File, vrStart, SEEK_SET) != 0)
        return DLIS_ERR_SEEK;
    ioDropChunk(io, vrStart);
    io->SoughtReads = DLIS_IO_SOUGHT_READS;
    io->RecordLength = 0;
    io->SegmentOffset = 0;
    io->SegmentLength = 0;
    io->Resync = false;
    io->NextRecordOffset = vrStart;
    int rc = readVisibleRecord(io);
    if (rc)
        return rc;
    if (segmentOffset < 4 || segmentOffset >= io->RecordLength)
        return DLIS_ERR_SEEK;
    io->SegmentOffset = segmentOffset;
    return 0;
}

int dlisIoIdentity(const DlisIO *io, DlisFileIdentity *id)
{
    struct stat st;
    if (fstat(fileno(io->File), &st) != 0)
        return DLIS_ERR_SEEK;
    id->Device = uint64_t(st.st_dev);
    id->Inode = uint64_t(st.st_ino);
    id->Size = int64_t(st.st_size);
    id->Modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id->Changed = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return 0;
}

int dlisIoSkipSegment(DlisIO *io, bool *last)
{
    DlisLRSH h;
    int rc = readHeader(io, &h);
    if (rc)
        return rc;
    io->SegmentLength = h.Length;
    *last = !(h.Attributes & LRSH_SUCC);
    return 0;
}
