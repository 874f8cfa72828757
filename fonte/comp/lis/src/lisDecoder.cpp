#include "lis.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>

enum {
    LIS_PR_PRED = 0x0002, LIS_PR_SUCC = 0x0001, LIS_PR_RECNO = 0x0200, LIS_PR_FILENO = 0x0400,
    LIS_PR_CHECKSUM_MASK = 0x3000, LIS_PR_CHECKSUM16 = 0x1000
};
enum { LR_DATA = 0, LR_INFO = 34, LR_DFS = 64, LR_FILE_HEADER = 128, LR_FILE_TRAILER = 129 };
enum { LIS_MAX_CHANNELS = 255, LIS_MAX_LR = 64 * 1024 * 1024 };

static void lisLog(LisDecoderHandle *h, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void lisLog(LisDecoderHandle *h, const char *fmt, ...)
{
    if (!h->Log)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(h->Log, fmt, ap);
    va_end(ap);
}

// A diagnostic that the caller should hear of: logged and counted.
static void lisError(LisDecoderHandle *h, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void lisError(LisDecoderHandle *h, const char *fmt, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    ++h->Errors;
    if (h->FirstError.empty()) {
        std::string s = buf;
        size_t a = s.find_first_not_of(" *\n");
        size_t b = s.find_last_not_of(" \n");
        h->FirstError = a == std::string::npos ? s : s.substr(a, b - a + 1);
    }
    lisLog(h, "%s", buf);
}

static std::string trimmed(const uint8_t *p, size_t n)
{
    size_t e = n;
    while (e > 0 && (p[e - 1] == ' ' || p[e - 1] == 0))
        --e;
    return std::string(reinterpret_cast<const char *>(p), e);
}

static inline uint16_t lisBe16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }
static inline uint32_t lisBe32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

static LisDecoderHandle *openWith(FILE *f, const char *name, const char *logPath)
{
    LisDecoderHandle *h = new LisDecoderHandle;
    if (logPath && *logPath)
        h->Log = std::fopen(logPath, "w");
    lisLog(h, "Xelvo - Version %s, %s\n\n", "0.01", "Nov 22, 1993");
    lisLog(h, "LIS file name: %s\n\n", name ? name : "");
    if (!f) {
        if (h->Log)
            std::fclose(h->Log);
        delete h;
        return nullptr;
    }
    h->Stream.File = f;
    std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    if (fseeko(f, 0, SEEK_END) == 0)
        h->Stream.Size = ftello(f);
    fseeko(f, 0, SEEK_SET);
    return h;
}

LisDecoderHandle *lisOpen(const char *lisPath, const char *logPath)
{
    FILE *f = lisPath ? std::fopen(lisPath, "rb") : nullptr;
    return openWith(f, lisPath, logPath);
}

LisDecoderHandle *lisOpenStream(FILE *file, const char *name, const char *logPath)
{
    return openWith(file, name, logPath);
}

void lisClose(LisDecoderHandle *h)
{
    if (!h)
        return;
    lisLog(h, "\nend of processing.");
    if (h->Stream.File)
        std::fclose(h->Stream.File);
    if (h->Log)
        std::fclose(h->Log);
    delete h;
}

bool lisReadPhysicalRecord(LisDecoderHandle *h, LisPhysicalRecord &pr)
{
    LisStream &s = h->Stream;
    s.LastPrPosition = s.Offset;
    // Seek only when the next record is not where the stream stands: a seek drops stdio's buffer.
    if (s.Position != s.Offset) {
        if (fseeko(s.File, s.Offset, SEEK_SET) != 0)
            return false;
        s.Position = s.Offset;
    }
    uint8_t hdr[4];
    s.Position = -1;
    if (std::fread(hdr, 1, 4, s.File) != 4)
        return false;
    pr.Length = lisBe16(hdr);
    pr.Attributes = lisBe16(hdr + 2);
    pr.Predecessor = pr.Attributes & LIS_PR_PRED;
    pr.Successor = pr.Attributes & LIS_PR_SUCC;
    pr.TypeBit = pr.Attributes & 0x4000;
    pr.ParityError = pr.Attributes & 0x0040;
    pr.ChecksumError = pr.Attributes & 0x0020;
    int trailer = ((pr.Attributes & LIS_PR_RECNO) ? 2 : 0) + ((pr.Attributes & LIS_PR_FILENO) ? 2 : 0) +
                  (((pr.Attributes & LIS_PR_CHECKSUM_MASK) == LIS_PR_CHECKSUM16) ? 2 : 0);
    lisLog(h, "\nphysical record at position %8llX, size %4lX\n", (unsigned long long)s.LastPrPosition,
           (unsigned long)pr.Length);
    // A length that cannot hold its header and trailer, or runs past the file, ends the reading.
    if (pr.Length < 4 + trailer || s.Offset + pr.Length > s.Size) {
        lisError(h, "   *** bad physical record length %u at position %llX\n", pr.Length,
                 (unsigned long long)s.LastPrPosition);
        return false;
    }
    pr.BodyLength = uint32_t(pr.Length - 4 - trailer);
    pr.Body.resize(pr.BodyLength);
    uint8_t tr[6] = {0};
    if ((pr.BodyLength && std::fread(pr.Body.data(), 1, pr.BodyLength, s.File) != pr.BodyLength) ||
        (trailer && std::fread(tr, 1, size_t(trailer), s.File) != size_t(trailer))) {
        lisError(h, "   *** physical record cut short at position %llX\n", (unsigned long long)s.LastPrPosition);
        return false;
    }
    int k = 0;
    pr.RecordNumber = pr.FileNumber = pr.Checksum = 0;
    if (pr.Attributes & LIS_PR_RECNO) {
        pr.RecordNumber = lisBe16(tr + k);
        k += 2;
    }
    if (pr.Attributes & LIS_PR_FILENO) {
        pr.FileNumber = lisBe16(tr + k);
        k += 2;
    }
    if ((pr.Attributes & LIS_PR_CHECKSUM_MASK) == LIS_PR_CHECKSUM16)
        pr.Checksum = lisBe16(tr + k);
    s.Offset += pr.Length;
    s.Position = s.Offset;
    return true;
}

bool lisReadLogicalRecord(LisDecoderHandle *h, LisLogicalRecord &lr)
{
    LisPhysicalRecord pr;
    if (!lisReadPhysicalRecord(h, pr))
        return false;
    if (pr.BodyLength < 2) {
        lisError(h, "   *** logical record without header at position %llX\n",
                 (unsigned long long)h->Stream.LastPrPosition);
        return false;
    }
    lr.Type = pr.Body[0];
    lisLog(h, "logical record type %2X (dec=%3d)\n", lr.Type, lr.Type);
    if (pr.Predecessor) {
        lisError(h, "unexpected physical record predecessor  at position %8llX\n",
                 (unsigned long long)h->Stream.Offset);
        return false;
    }
    lr.Data.assign(pr.Body.begin() + 2, pr.Body.end());
    while (pr.Successor) {
        if (!lisReadPhysicalRecord(h, pr))
            return false;
        if (lr.Data.size() + pr.BodyLength > LIS_MAX_LR) {
            lisError(h, "   *** logical record too long\n");
            return false;
        }
        lr.Data.insert(lr.Data.end(), pr.Body.begin(), pr.Body.end());
        lisLog(h, "continued logical record\n");
    }
    lr.Length = int32_t(lr.Data.size());
    return true;
}

std::string lisParseFileHeader(const LisLogicalRecord &lr)
{
    size_t n = lr.Data.size() < 10 ? lr.Data.size() : 10;
    return trimmed(lr.Data.data(), n);
}

static int codeWidth(int code)
{
    switch (code) {
    case 49: return 2;
    case 66: return 1;
    case 68: return 4;
    case 73: return 4;
    case 79: return 2;
    }
    return 0;
}

static double decode68(uint32_t u)
{
    int s = u >> 31;
    int e = (u >> 23) & 0xFF;
    uint32_t f = u & 0x7FFFFF;
    if (!s) {
        double frac = double(f) / 8388608.0;
        if (frac <= 1e-6)
            return 0.0;
        return std::ldexp(frac, e - 128);
    }
    // Negative: the fraction negated in two's complement (no carry into the exponent),
    // the exponent taken as stored.
    uint32_t nf = 0x800000u - f;
    return -std::ldexp(double(nf) / 8388608.0, 127 - e);
}

double lisDecodeValue(const uint8_t *p, size_t size, int code)
{
    int w = codeWidth(code);
    if (!w || size < size_t(w))
        return LIS_MISSING;
    switch (code) {
    case 49: {
        int v = lisBe16(p);
        int m = v >> 4;
        if (m & 0x800)
            m -= 0x1000;
        return double(std::ldexp(float(m) / 2048.0f, v & 0xF));
    }
    case 66: return p[0];
    case 68: return decode68(lisBe32(p));
    case 73: return int32_t(lisBe32(p));
    case 79: return int16_t(lisBe16(p));
    }
    return LIS_MISSING;
}

static double decodeLogged(LisDecoderHandle *h, const uint8_t *p, size_t size, int code)
{
    if (!codeWidth(code)) {
        lisLog(h, "unkown numeric format %2x (dec=%d)\n", code, code);
        return LIS_MISSING;
    }
    return lisDecodeValue(p, size, code);
}

static int depthSize(int code)
{
    switch (code) {
    case 49: return 2;
    case 50: return 4;
    case 56: return 1;
    case 66: return 1;
    case 68: return 4;
    case 70: return 4;
    case 73: return 4;
    case 79: return 2;
    }
    return 0;
}

bool lisParseDfs(LisDecoderHandle *h, const LisLogicalRecord &lr, LisDfs &dfs)
{
    dfs = LisDfs();
    const uint8_t *d = lr.Data.data();
    size_t n = lr.Data.size();
    size_t pos = 0;
    double spacing = LIS_MISSING;
    std::string spacingUnits;
    bool ended = false;
    while (pos + 3 <= n) {
        int type = d[pos], size = d[pos + 1], code = d[pos + 2];
        const uint8_t *v = d + pos + 3;
        if (pos + 3 + size_t(size) > n)
            break;
        pos += 3 + size_t(size);
        if (type == 0) {
            ended = true;
            break;
        }
        switch (type) {
        case 1: if (size) dfs.DataRecordType = v[0]; break;
        case 2: if (size) dfs.DsbSubtype = v[0]; break;
        case 4:
            if (size) {
                dfs.UpDown = v[0];
                lisLog(h, "flag = %d", v[0]);
            }
            break;
        case 8: spacing = decodeLogged(h, v, size_t(size), code); break;
        case 9: spacingUnits = trimmed(v, size_t(size) < 4 ? size_t(size) : 4); break;
        case 12: dfs.AbsentValue = decodeLogged(h, v, size_t(size), code); break;
        case 13: if (size) dfs.DepthMode = v[0]; break;
        case 14: dfs.DepthUnits = trimmed(v, size_t(size) < 4 ? size_t(size) : 4); break;
        case 15: if (size) dfs.DepthCode = v[0]; break;
        default: break;
        }
    }
    if (!ended) {
        lisError(h, "   *** bad dfs: entry blocks run past the record\n");
        return false;
    }
    if (dfs.DepthMode == 1) {
        if (std::fabs(spacing - LIS_MISSING) < 1e-6)
            lisLog(h, "   *** missing frame spacing in dfs\n");
        else if (spacingUnits == dfs.DepthUnits) {
            dfs.FrameSpacing = spacing;
            dfs.SpacingUsable = true;
        } else
            lisLog(h, "   *** frame spacing and depth units are different in dfs\n");
    }
    size_t area = n - pos;
    if (area % 40) {
        lisError(h, "   *** bad dfs: datum blocks (DSB) of %zu bytes\n", area);
        return false;
    }
    size_t blocks = area / 40;
    size_t count = blocks + (dfs.DepthMode == 1 ? 1 : 0);
    if (count > LIS_MAX_CHANNELS) {
        lisError(h, "   *** bad dfs: %zu channels\n", count);
        return false;
    }
    if (dfs.DepthMode == 1) {
        LisChannelSpec dept;
        dept.Mnemonic = "DEPT";
        dept.Units = dfs.DepthUnits;
        dept.Code = 73;
        dept.Samples = 1;
        dept.Size = 4;
        dfs.Channels.push_back(dept);
    }
    int64_t frameSize = 0;
    for (size_t i = 0; i < blocks; ++i) {
        const uint8_t *b = d + pos + i * 40;
        LisChannelSpec c;
        c.Mnemonic = trimmed(b, 4);
        c.Units = trimmed(b + 18, 4);
        c.Size = lisBe16(b + 28);
        c.Samples = b[33];
        c.Code = b[34];
        if (c.Samples > 1)
            lisLog(h, "   *** fast channel not allowed for curve %s\n", c.Mnemonic.c_str());
        frameSize += c.Size;
        dfs.Channels.push_back(c);
    }
    if (frameSize <= 0) {
        lisError(h, "   *** bad dfs: frame size 0\n");
        return false;
    }
    dfs.ChannelCount = int(dfs.Channels.size());
    dfs.Valid = true;
    return true;
}

int lisFindIndexChannel(const LisDfs &dfs)
{
    for (size_t i = 0; i < dfs.Channels.size(); ++i) {
        std::string m = dfs.Channels[i].Mnemonic;
        for (char &c : m)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (m == "DEPT" || m == "DEPTH" || m == "PROF")
            return int(i);
    }
    return -1;
}

bool lisDecodeFrames(LisDecoderHandle *h, const LisLogicalRecord &lr, const LisDfs &dfs, LisFrameBlock &block)
{
    block = LisFrameBlock();
    if (!dfs.Valid)
        return false;
    size_t first = dfs.DepthMode == 1 ? 1 : 0;
    size_t frameSize = 0;
    for (size_t i = first; i < dfs.Channels.size(); ++i)
        frameSize += size_t(dfs.Channels[i].Size);
    size_t dsize = dfs.DepthMode == 1 ? size_t(depthSize(dfs.DepthCode)) : 0;
    size_t n = lr.Data.size();
    if (n < dsize || frameSize == 0)
        return true;
    size_t frames = (n - dsize) / frameSize;
    block.FrameCount = int(frames);
    block.ValuesPerFrame = int(dfs.Channels.size());
    block.Values.resize(frames * dfs.Channels.size());
    const uint8_t *p = lr.Data.data();
    double depth = LIS_MISSING;
    if (dfs.DepthMode == 1) {
        depth = decodeLogged(h, p, dsize, dfs.DepthCode);
        // An absent record depth leaves every frame of the record without a depth: stepping
        // from it would make depths up.
        if (std::fabs(depth - dfs.AbsentValue) < 1e-6 || std::fabs(depth - LIS_DEFAULT_ABSENT) < 1e-6)
            depth = LIS_MISSING;
    }
    size_t pos = dsize;
    for (size_t f = 0; f < frames; ++f) {
        double *row = block.Values.data() + f * dfs.Channels.size();
        if (dfs.DepthMode == 1) {
            if (f > 0) {
                if (!dfs.SpacingUsable || depth == LIS_MISSING)
                    depth = LIS_MISSING;
                else
                    depth += dfs.UpDown == 255 ? dfs.FrameSpacing : -dfs.FrameSpacing;
            }
            row[0] = depth;
        }
        for (size_t c = first; c < dfs.Channels.size(); ++c) {
            const LisChannelSpec &ch = dfs.Channels[c];
            double v = decodeLogged(h, p + pos, size_t(ch.Size), ch.Code);
            if (std::fabs(v - dfs.AbsentValue) < 1e-6)
                v = LIS_MISSING;
            row[c] = v;
            pos += size_t(ch.Size);
        }
    }
    return true;
}

void lisParseInfoRecord(LisDecoderHandle *h, const LisLogicalRecord &lr, LisConstantFunc f, void *arg)
{
    const uint8_t *d = lr.Data.data();
    size_t n = lr.Data.size();
    size_t pos = 0;
    bool cons = false;
    std::string name, unit;
    while (pos < n) {
        if (n - pos < 12) {
            lisError(h, "   *** bad info table size (1)");
            return;
        }
        const uint8_t *b = d + pos;
        int type = b[0], code = b[1], size = b[2];
        if (pos + 12 + size_t(size) > n) {
            lisError(h, "   *** bad info table size (2)");
            return;
        }
        std::string mnem = trimmed(b + 4, 4);
        std::string units = trimmed(b + 8, 4);
        const uint8_t *v = b + 12;
        std::string value;
        bool isText = code == 65 || code == 66;
        if (isText) {
            value = trimmed(v, size_t(size));
        } else {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%f", decodeLogged(h, v, size_t(size), code));
            value = buf;
        }
        auto upper = [](std::string s) {
            for (char &c : s)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        if (type == 73) {
            if (code != 65) {
                lisError(h, "   *** wrong table rep. (%x)", code);
                return;
            }
            if (!units.empty())
                lisLog(h, "\nNova tabela => %s(%s) = %s", mnem.c_str(), units.c_str(), value.c_str());
            else
                lisLog(h, "\nNova tabela => %s = %s", mnem.c_str(), value.c_str());
            cons = upper(value) == "CONS";
            lisLog(h, "\nTABELA => %s \n", cons ? "CONS" : "NOT_CONS");
        } else if (type == 0 || type == 69) {
            if (type == 0)
                lisLog(h, "\n");
            if (!units.empty())
                lisLog(h, "%s(%s) = %s  ", mnem.c_str(), units.c_str(), value.c_str());
            else
                lisLog(h, "%s = %s (%s) ", mnem.c_str(), value.c_str(), isText ? "STRING" : "NUM");
            if (cons) {
                std::string m = upper(mnem);
                if (m == "MNEM")
                    name = value;
                else if (m == "TUNI" || m == "PUNI")
                    unit = value;
                else if (m == "VALU") {
                    lisLog(h, "\nWRITE CAB : MNEM = %s , UNIT = %s , VALU = %s \n", name.c_str(), unit.c_str(),
                           value.c_str());
                    if (f)
                        f(LisConstant{name, unit, value}, arg);
                }
            }
        }
        pos += 12 + size_t(size);
    }
}

bool lisScanFiles(LisDecoderHandle *h, LisFileCatalogue &cat)
{
    cat.Entries.clear();
    h->Stream.Offset = 0;
    LisDfs dfs;
    bool inFile = false;
    LisLogicalRecord lr;
    while (lisReadLogicalRecord(h, lr)) {
        switch (lr.Type) {
        case LR_FILE_HEADER: {
            LisFileEntry e;
            e.Name = lisParseFileHeader(lr);
            // The header PR is the first of the record; a one-PR header starts where it was read.
            e.HeaderPosition = h->Stream.LastPrPosition;
            lisLog(h, " \n *** FILE = %s *** \n\n", e.Name.c_str());
            cat.Entries.push_back(e);
            dfs = LisDfs();
            inFile = true;
            break;
        }
        case LR_DFS:
            if (inFile)
                lisParseDfs(h, lr, dfs);
            break;
        case LR_DATA: {
            if (!inFile || !dfs.Valid) {
                lisError(h, "   *** data record without a valid dfs skipped\n");
                break;
            }
            LisFrameBlock block;
            lisDecodeFrames(h, lr, dfs, block);
            if (block.FrameCount == 0) {
                lisError(h, "   *** data record without a whole frame\n");
                return false;
            }
            break;
        }
        default: break;
        }
    }
    return true;
}

bool lisSeekFile(LisDecoderHandle *h, int64_t pos)
{
    h->Stream.Offset = pos;
    h->Block = LisFrameBlock();
    h->BlockPos = 0;
    h->LayoutWarned = false;
    LisLogicalRecord lr;
    while (lisReadLogicalRecord(h, lr))
        if (lr.Type == LR_FILE_HEADER)
            return true;
    return false;
}

static void addConstant(const LisConstant &c, void *arg)
{
    static_cast<LisFileData *>(arg)->Constants.push_back(c);
}

static bool sameLayout(const LisDfs &a, const LisDfs &b)
{
    if (a.Channels.size() != b.Channels.size())
        return false;
    for (size_t i = 0; i < a.Channels.size(); ++i)
        if (a.Channels[i].Mnemonic != b.Channels[i].Mnemonic)
            return false;
    return true;
}

const double *lisNextFrame(LisDecoderHandle *h, LisFileData &data)
{
    if (h->BlockPos < h->Block.FrameCount)
        return h->Block.row(h->BlockPos++);
    LisLogicalRecord lr;
    while (lisReadLogicalRecord(h, lr)) {
        switch (lr.Type) {
        case LR_INFO: lisParseInfoRecord(h, lr, addConstant, &data); break;
        case LR_DFS: {
            LisDfs dfs;
            lisParseDfs(h, lr, dfs);
            if (h->Dfs.Valid && data.FrameCount > 0 && !sameLayout(h->Dfs, dfs)) {
                // The loaded arrays follow the first layout: later frames of another layout are left out.
                if (!h->LayoutWarned)
                    lisError(h, "   *** second dfs with another layout: its frames are ignored\n");
                h->LayoutWarned = true;
                h->Dfs.Valid = false;
                break;
            }
            h->Dfs = dfs;
            h->IndexChannel = lisFindIndexChannel(dfs);
            break;
        }
        case LR_DATA:
            if (!h->Dfs.Valid) {
                if (!h->LayoutWarned)
                    lisError(h, "   *** data record without a valid dfs skipped\n");
                break;
            }
            lisDecodeFrames(h, lr, h->Dfs, h->Block);
            h->BlockPos = 0;
            if (h->Block.FrameCount > 0)
                return h->Block.row(h->BlockPos++);
            break;
        case LR_FILE_HEADER:
        case LR_FILE_TRAILER: return nullptr;
        default: break;
        }
    }
    return nullptr;
}

bool lisLoadFile(LisDecoderHandle *h, LisFileData &data)
{
    data = LisFileData();
    h->Dfs.Valid = false;
    const double *row = lisNextFrame(h, data);
    if (!h->Dfs.Valid && !row)
        return !data.Constants.empty();
    const LisDfs dfs = h->Dfs;
    int index = h->IndexChannel;
    data.HasIndex = index >= 0;
    data.NoSpacing = dfs.DepthMode == 1 && !dfs.SpacingUsable;
    data.AbsentValue = dfs.AbsentValue;
    if (index >= 0) {
        data.IndexName = dfs.Channels[size_t(index)].Mnemonic;
        data.IndexUnits = dfs.Channels[size_t(index)].Units;
    }
    std::vector<int> slot(dfs.Channels.size(), -1);
    for (size_t i = 0; i < dfs.Channels.size(); ++i) {
        if (int(i) == index)
            continue;
        slot[i] = int(data.Channels.size());
        data.Channels.push_back(LisChannelData{dfs.Channels[i].Mnemonic, dfs.Channels[i].Units, {}});
    }
    for (; row; row = lisNextFrame(h, data)) {
        if (h->Block.ValuesPerFrame != int(dfs.Channels.size()))
            continue;
        for (size_t i = 0; i < dfs.Channels.size(); ++i) {
            if (int(i) == index)
                data.Index.push_back(row[i]);
            else
                data.Channels[size_t(slot[i])].Values.push_back(row[i]);
        }
        ++data.FrameCount;
    }
    return true;
}
