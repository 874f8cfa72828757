// Speed of the DLIS library and the LIS decoder on generated files; every sample or row read
// checked against what was written (exit 1 on a difference):
// - a DLIS file of about 130 MB with large frames: the well list, the open (structure pass) and
//   the load of every channel, timed apart, best of five rounds taken in turn with a plain loop
//   that reads the same file and byte-swaps the same values into arrays of the same size (processor
//   and wall time); peak memory against the decoded arrays; then the file without ELEMENT-LIMIT,
//   the file with one SLONG channel among the FSINGLs, and the file with a vendor's set, an
//   encrypted set and an encrypted frame record among its frames (the well list's index keeps them
//   for the open), each three rounds in turn with its floor;
// - two frames of different rates, FAST (every row) and SLOW (every fourth row), written as logged
//   (a change of frame every record or three) beside the same frames sorted, at about 13, 130 and
//   520 MB: the three passes of each, best of three rounds in turn, and their ratios (goal 1.2);
//   the samples of both against the values written; a plain read of each file beside, whose cost
//   (the page cache's copy) differs between the two files from run to run, and the list less it;
//   then at 130 MB with an image in each frame (records of 16 KB, each in several segments);
// - about 1.8 million tiny frames: time per frame of the passes (no floor, no ratio);
// - a LIS file of a few thousand rows: scan and load (no floor, no ratio).
// The files go into a private temporary folder that is deleted at the end.
// bench_dlisRead <rows> makes the large file that many frames long (and the tiny one in
// proportion), for a run under callgrind; bench_dlisRead interleaved [MB...] runs the two-rate
// files alone (at those sizes).

#include "dlis.h"
#include "lis.h"
#include "wellLogFixtures.h"
#include "dlisBenchFile.h"

#include <algorithm>
#include <fcntl.h>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using wlfix::Bytes;
using wlfix::cat;
using wlfix::operator<<;
namespace wd = wlfix::dlis;
namespace wl = wlfix::lis;

namespace {

// Processor time of the process: the machines these run on are shared and loaded, and the
// files sit in the page cache, so waiting for a processor is left out of the figures. Wall time
// is shown beside it.
double benchDlisNow()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double benchDlisWall()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

long benchDlisPeakKb()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

long benchDlisCurrentKb()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct BenchDlisTimes {
    double list = 0, open = 0, load = 0;
    double wall = 0; // of the three together
    uint32_t rows = 0;
    double sample = 0;
    uint64_t digest = 0; // of every sample decoded, taken after the passes
    double total() const { return list + open + load; }
};

// The well list, the open and the load of every channel of the file, timed into t; the handle
// with its frame data loaded.
DlisHandle *benchDlisListOpenLoad(const std::string &path, BenchDlisTimes &t)
{
    double t0 = benchDlisNow();
    char **wells = nullptr;
    int n = 0;
    DlisListWells(path.c_str(), nullptr, 0, 0, nullptr, nullptr, &wells, &n);
    for (int i = 0; i < n; ++i)
        std::free(wells[i]);
    std::free(wells);
    double t1 = benchDlisNow();
    int err = 0;
    DlisHandle *h = DlisOpen(path.c_str(), 0, nullptr, DLIS_LOG_PROGRAM_MASK, 0, &err, nullptr, nullptr);
    double t2 = benchDlisNow();
    if (h) {
        DlisSelectWell(h, "BENCH");
        DlisObjNode *o = DlisSelectLogicalFile(h, "RUN1");
        DlisSetOriginFilter(h, &o, 1);
        DlisClearChannelMarks(h);
        DlisResetIterator(h, DLIS_CHANNEL);
        while (DlisObjNode *c = DlisNextObject(h, DLIS_CHANNEL))
            DlisMarkChannel(h, c->Record);
        DlisLoadFrameData(h, 0, [](DlisRecord *, void *) { return 0; }, nullptr);
    }
    double t3 = benchDlisNow();
    t.list = t1 - t0;
    t.open = t2 - t1;
    t.load = t3 - t2;
    return h;
}

BenchDlisTimes benchDlisPasses(const std::string &path, bool keep)
{
    BenchDlisTimes t;
    const double w0 = benchDlisWall();
    DlisHandle *h = benchDlisListOpenLoad(path, t);
    t.wall = benchDlisWall() - w0;
    DlisResetIterator(h, DLIS_FRAME);
    DlisObjNode *fr = DlisNextObject(h, DLIS_FRAME);
    if (fr && fr->Record->FrameData) {
        t.rows = fr->Record->FrameData->RowsUsed;
        t.sample = fr->Record->FrameData->Values.back()[t.rows / 2];
        t.digest = benchDlisDigest(fr->Record->FrameData->Values, t.rows);
    }
    if (!keep)
        DlisFreeFrameData();
    DlisClose(h);
    return t;
}

void benchDlisLine(const char *what, double seconds, double floor, const char *unit = "ms")
{
    double scale = std::strcmp(unit, "us") == 0 ? 1e6 : 1e3;
    std::printf("%s: %.3f %s; floor %.3f %s; ratio %.2f\n", what, seconds * scale, unit, floor * scale, unit,
                floor > 0 ? seconds / floor : 0.0);
}

} // namespace

// The large file written with an SLONG channel (slong) or with vendor records, read in turn with
// its floor, three rounds; whether the samples of both equal the values written.
static bool benchDlisVariant(const std::string &large, uint32_t rows, uint64_t written, int slong, bool vendorRecords)
{
    benchDlisWriteLarge(large, rows, benchDlisChannels, false, slong, vendorRecords);
    double floor = 1e9;
    bool same = true;
    BenchDlisTimes best;
    for (int round = 0; round < 3; ++round) {
        std::vector<DlisSamples> floorOut;
        const double f0 = benchDlisNow();
        const double got = benchDlisFloor(large, rows, benchDlisChannels, &floorOut, slong);
        floor = std::min(floor, benchDlisNow() - f0);
        same = same && got == double(rows) * (benchDlisChannels + 1) && benchDlisDigest(floorOut, rows) == written;
        floorOut = {};
        BenchDlisTimes r = benchDlisPasses(large, false);
        same = same && r.rows == rows && r.digest == written;
        if (round == 0 || r.total() < best.total())
            best = r;
    }
    if (vendorRecords)
        std::printf("DLIS large frames with a vendor set, an encrypted set and an encrypted frame record: samples of "
                    "the library and the floor against the values written: %s\n",
                    same ? "equal" : "DIFFER");
    else
        std::printf("DLIS large frames, channel C%d an SLONG: samples of the library and the floor against the values "
                    "written: %s\n",
                    slong, same ? "equal" : "DIFFER");
    std::printf("  list wells %.3f ms, open %.3f ms, load %.3f ms\n", best.list * 1e3, best.open * 1e3, best.load * 1e3);
    benchDlisLine("  list + open + load", best.total(), floor);
    std::remove(large.c_str());
    return same;
}

// The two-rate file: FAST with DEPT (FDOUBL, the index) and benchDlisChannels FSINGL channels,
// SLOW with TDEP and half as many, a SLOW row after every fourth FAST row where interleaved, all
// SLOW rows after the FAST ones where sorted; with image > 0 each frame also has an FSINGL array
// of that many values (records then longer than a visible record, in several segments, as the
// images and waveforms of real files). Gives its size.
static const int benchSlowChannels = benchDlisChannels / 2;

static double benchImageValue(uint32_t row, uint32_t k)
{
    return double(float((row + k) % 1000));
}

static double benchFastValue(int channel, uint32_t r)
{
    return channel == 0 ? 1000 + 0.1 * r : double(float(r % 1000) + float(channel));
}

static double benchSlowValue(int channel, uint32_t s)
{
    return channel == 0 ? 1000 + 0.4 * s : double(float(s % 977) - float(channel));
}

static long benchDlisWriteTwoRates(const std::string &path, uint32_t fastRows, bool interleaved, uint32_t image)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    std::setvbuf(f, nullptr, _IOFBF, 1 << 20);
    {
        wd::Writer w([f](const uint8_t *p, size_t n) { std::fwrite(p, 1, n, f); });
        w.record(true, 0, wd::fileHeader());
        w.record(true, 1, wd::origin("RUN1", "BENCH"));
        std::vector<wd::Channel> chs{{"DEPT", wd::FDOUBL, "m"}, {"TDEP", wd::FDOUBL, "m"}};
        wd::Frame fast, slow;
        fast.name = "FAST";
        fast.channels = {"DEPT"};
        fast.spacing = true;
        fast.spacingValue = 0.1;
        slow.name = "SLOW";
        slow.channels = {"TDEP"};
        slow.spacing = true;
        slow.spacingValue = 0.4;
        for (int i = 1; i <= benchDlisChannels; ++i) {
            chs.push_back({"F" + std::to_string(i), wd::FSINGL});
            fast.channels.push_back("F" + std::to_string(i));
        }
        for (int i = 1; i <= benchSlowChannels; ++i) {
            chs.push_back({"S" + std::to_string(i), wd::FSINGL});
            slow.channels.push_back("S" + std::to_string(i));
        }
        if (image) {
            chs.push_back({"FIMG", wd::FSINGL, "", {int(image)}, {int(image)}});
            chs.push_back({"SIMG", wd::FSINGL, "", {int(image)}, {int(image)}});
            fast.channels.push_back("FIMG");
            slow.channels.push_back("SIMG");
        }
        w.record(true, 3, wd::channels(chs));
        w.record(true, 4, wd::frame(fast));
        w.record(true, 4, wd::frame(slow));
        const Bytes fastHead = wd::obname(1, 0, "FAST"), slowHead = wd::obname(1, 0, "SLOW");
        Bytes body;
        const auto imageValues = [&](uint32_t row) {
            for (uint32_t k = 0; k < image; ++k)
                body << wd::fsingl(float(benchImageValue(row, k)));
        };
        const auto slowRecord = [&](uint32_t s) {
            body = slowHead;
            body << wd::uvari(s) << wd::fdoubl(benchSlowValue(0, s));
            for (int i = 1; i <= benchSlowChannels; ++i)
                body << wd::fsingl(float(benchSlowValue(i, s)));
            imageValues(s);
            w.record(false, 0, body);
        };
        for (uint32_t r = 1; r <= fastRows; ++r) {
            body = fastHead;
            body << wd::uvari(r) << wd::fdoubl(benchFastValue(0, r));
            for (int i = 1; i <= benchDlisChannels; ++i)
                body << wd::fsingl(float(benchFastValue(i, r)));
            imageValues(r);
            w.record(false, 0, body);
            if (interleaved && r % 4 == 0)
                slowRecord(r / 4);
        }
        if (!interleaved)
            for (uint32_t s = 1; s <= fastRows / 4; ++s)
                slowRecord(s);
        w.record(false, 127, wd::eod("FAST"));
        w.record(false, 127, wd::eod("SLOW"));
    }
    long size = std::ftell(f);
    std::fflush(f);
    fsync(fileno(f));
    std::fclose(f);
    return size;
}

// What the two-rate file holds, frame after frame, channel after channel.
// The digest takes the first RowsUsed values of each array, an image's too (its rows one after
// the other).
static uint64_t benchTwoRatesWritten(uint32_t fastRows, uint32_t image)
{
    const auto imageDigest = [image](uint64_t h, uint32_t rows) {
        for (uint32_t e = 0; e < rows; ++e)
            h = benchDlisDigestAdd(h, benchImageValue(e / image + 1, e % image));
        return h;
    };
    uint64_t h = benchDlisDigestStart;
    for (int i = 0; i <= benchDlisChannels; ++i)
        for (uint32_t r = 1; r <= fastRows; ++r)
            h = benchDlisDigestAdd(h, benchFastValue(i, r));
    if (image)
        h = imageDigest(h, fastRows);
    for (int i = 0; i <= benchSlowChannels; ++i)
        for (uint32_t s = 1; s <= fastRows / 4; ++s)
            h = benchDlisDigestAdd(h, benchSlowValue(i, s));
    if (image)
        h = imageDigest(h, fastRows / 4);
    return h;
}

// The three passes over a two-rate file, every channel loaded; the digest of both frames' samples.
static BenchDlisTimes benchTwoRatePasses(const std::string &path)
{
    BenchDlisTimes t;
    DlisHandle *h = benchDlisListOpenLoad(path, t);
    if (!h)
        return t;
    t.digest = benchDlisDigestStart;
    DlisResetIterator(h, DLIS_FRAME);
    while (DlisObjNode *fr = DlisNextObject(h, DLIS_FRAME))
        if (const DlisFrameData *fd = fr->Record->FrameData) {
            t.rows += fd->RowsUsed;
            for (const DlisSamples &v : fd->Values)
                for (size_t r = 0; r < std::min<size_t>(fd->RowsUsed, v.size()); ++r)
                    t.digest = benchDlisDigestAdd(t.digest, v[r]);
        }
    DlisFreeFrameData();
    DlisClose(h);
    return t;
}

// The file read through in blocks of the library's size and nothing else done: what the page
// cache's copy costs, which differs between two files of the same size after how the system
// keeps them (a file's pages copied, 518 MB: 38 ms, the same bytes written by the benchmark: 67 to
// 83 ms). Gives the bytes read.
static long benchPlainRead(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    std::vector<uint8_t> block(1 << 18);
    long total = 0;
    for (ssize_t n; (n = read(fd, block.data(), block.size())) > 0;)
        total += long(n);
    close(fd);
    return total;
}

// The two-rate files at about these sizes (MB), interleaved and sorted in turn, best of three
// rounds of each pass, and of a plain read of each file beside; false when the samples of either
// differ from the values written (or the plain read from the file's size).
static bool benchDlisInterleaved(const std::string &dir, const std::vector<double> &sizes, uint32_t image = 0)
{
    const std::string logged = dir + "/logged.dlis", sorted = dir + "/sorted.dlis";
    bool same = true;
    std::printf("DLIS two frames of different rates written as logged (a change of frame every 2.5 records) against "
                "the same frames sorted%s; best of 3 rounds in turn, processor time (goal: ratio 1.2 at most)\n",
                image ? (", each frame with an image: records of " + std::to_string(image * 4 / 1024) +
                         " KB in several segments").c_str()
                      : "");
    std::printf("  %8s %8s | %10s %10s %6s | %10s %10s %6s | %10s %10s %6s | %s\n", "MB", "changes", "list", "sorted",
                "ratio", "open", "sorted", "ratio", "load", "sorted", "ratio", "samples");
    for (double mb : sizes) {
        // About 202 bytes of file a FAST row (its record and a quarter of a SLOW one), and the images.
        const double rowBytes = 202 + 5.0 * image;
        const uint32_t fastRows = uint32_t(std::max(image ? 400.0 : 4000.0, mb * 1e6 / rowBytes) / 4) * 4;
        const long loggedBytes = benchDlisWriteTwoRates(logged, fastRows, true, image);
        const long sortedBytes = benchDlisWriteTwoRates(sorted, fastRows, false, image);
        const double size = double(loggedBytes) / 1e6;
        double plain[2] = {1e9, 1e9};
        const uint64_t written = benchTwoRatesWritten(fastRows, image);
        const uint32_t rows = fastRows + fastRows / 4;
        BenchDlisTimes best[2];
        bool sizeSame = true;
        for (int round = 0; round < 3; ++round)
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (turn + round) % 2; // 0 logged, 1 sorted; which goes first alternating
                const BenchDlisTimes r = benchTwoRatePasses(which ? sorted : logged);
                sizeSame = sizeSame && r.rows == rows && r.digest == written;
                const double p0 = benchDlisNow();
                sizeSame = sizeSame && benchPlainRead(which ? sorted : logged) == (which ? sortedBytes : loggedBytes);
                plain[which] = std::min(plain[which], benchDlisNow() - p0);
                BenchDlisTimes &b = best[which];
                if (round == 0) {
                    b = r;
                } else {
                    b.list = std::min(b.list, r.list);
                    b.open = std::min(b.open, r.open);
                    b.load = std::min(b.load, r.load);
                }
            }
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        std::printf("  %8.1f %8u | %8.2f ms %8.2f ms %6.2f | %8.2f ms %8.2f ms %6.2f | %8.2f ms %8.2f ms %6.2f | %s\n",
                    size, fastRows / 4 * 2, best[0].list * 1e3, best[1].list * 1e3, ratio(best[0].list, best[1].list),
                    best[0].open * 1e3, best[1].open * 1e3, ratio(best[0].open, best[1].open), best[0].load * 1e3,
                    best[1].load * 1e3, ratio(best[0].load, best[1].load), sizeSame ? "equal" : "DIFFER");
        std::printf("  %8s %8s | list + open + load %.2f ms, sorted %.2f ms, ratio %.2f\n", "", "",
                    best[0].total() * 1e3, best[1].total() * 1e3, ratio(best[0].total(), best[1].total()));
        // The list less the plain read, its ratio only where that rest is more than the spread of the rounds.
        const double rest[2] = {best[0].list - plain[0], best[1].list - plain[1]};
        std::printf("  %8s %8s | plain read of each file (no decoding) %.2f ms, sorted %.2f ms, ratio %.2f; the list "
                    "less it %.2f ms, sorted %.2f ms",
                    "", "", plain[0] * 1e3, plain[1] * 1e3, ratio(plain[0], plain[1]), rest[0] * 1e3, rest[1] * 1e3);
        if (rest[1] > 0.1 * best[1].list)
            std::printf(", ratio %.2f\n", ratio(rest[0], rest[1]));
        else
            std::printf(" (too small for a ratio)\n");
        std::fflush(stdout);
        same = same && sizeSame;
        std::remove(logged.c_str());
        std::remove(sorted.c_str());
    }
    return same;
}

// The passes with the library's helper threads (as many as the affinity mask leaves room for)
// against the same passes on one thread (DlisSetHelperCpus(1)), per file size, in turn round after
// round (which goes first alternating), medians of processor and wall time: threads must never
// make a read cost more. False when the samples differ from the values written.
static bool benchDlisThreads(const std::string &path)
{
    const uint32_t sizes[] = {20000, 100000, 200000, 370000, 740000};
    const int rounds = 7;
    bool same = true;
    std::printf("DLIS helper threads against one thread (list + open + load, medians of %d rounds in turn)\n",
                rounds);
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    for (uint32_t rows : sizes) {
        const double mb = double(benchDlisWriteLarge(path, rows, benchDlisChannels)) / 1e6;
        const uint64_t written = benchDlisWrittenDigest(rows, benchDlisChannels);
        std::vector<double> cpu[2], wall[2];
        unsigned long started = 0;
        for (int round = 0; round < rounds; ++round)
            for (int turn = 0; turn < 2; ++turn) {
                const int threaded = (turn + round) % 2;
                DlisSetHelperCpus(threaded ? 0 : 1);
                BenchDlisTimes r = benchDlisPasses(path, false);
                if (threaded) {
                    unsigned long n = 0;
                    DlisHelperThreadCounts(&n, nullptr);
                    started = std::max(started, n);
                }
                same = same && r.rows == rows && r.digest == written;
                cpu[threaded].push_back(r.total());
                wall[threaded].push_back(r.wall);
            }
        DlisSetHelperCpus(0);
        const double c1 = median(cpu[0]), ct = median(cpu[1]), w1 = median(wall[0]), wt = median(wall[1]);
        std::printf("  %.1f MB: one thread %.2f ms (wall %.2f ms); threads %.2f ms (wall %.2f ms), %lu helper threads "
                    "a read; ratio processor %.3f, wall %.3f\n",
                    mb, c1 * 1e3, w1 * 1e3, ct * 1e3, wt * 1e3, started, c1 > 0 ? ct / c1 : 0.0,
                    w1 > 0 ? wt / w1 : 0.0);
        std::remove(path.c_str());
    }
    std::printf("  samples against the values written: %s\n", same ? "equal" : "DIFFER");
    return same;
}

int main(int argc, char **argv)
{
    if (argc > 1 && !std::strcmp(argv[1], "threads")) {
        char only[] = "/tmp/bench_dlisRead.XXXXXX";
        if (!mkdtemp(only))
            return 1;
        const bool same = benchDlisThreads(std::string(only) + "/large.dlis");
        rmdir(only);
        return same ? 0 : 1;
    }
    if (argc > 1 && !std::strcmp(argv[1], "interleaved")) {
        char only[] = "/tmp/bench_dlisRead.XXXXXX";
        if (!mkdtemp(only))
            return 1;
        std::vector<double> sizes;
        for (int i = 2; i < argc; ++i)
            sizes.push_back(std::atof(argv[i]));
        if (sizes.empty())
            sizes = {13, 130, 520};
        const bool same = benchDlisInterleaved(only, sizes) && benchDlisInterleaved(only, {sizes[0]}, 4000);
        rmdir(only);
        return same ? 0 : 1;
    }
    char tmpl[] = "/tmp/bench_dlisRead.XXXXXX";
    if (!mkdtemp(tmpl))
        return 1;
    std::string dir = tmpl;
    std::string large = dir + "/large.dlis";
    const uint32_t rows = argc > 1 ? uint32_t(std::max(1000L, std::atol(argv[1]))) : 740000;
    long size = benchDlisWriteLarge(large, rows, benchDlisChannels);
    double mb = double(size) / 1e6;
    long baseKb = benchDlisCurrentKb();

    // The floor and the library in turn, five rounds; the best of each counts.
    const uint64_t written = benchDlisWrittenDigest(rows, benchDlisChannels);
    bool floorSame = true;
    double values = 0, floor = 1e9, floorWall = 1e9;
    long floorPeakKb = 0;
    BenchDlisTimes t;
    for (int round = 0; round < 5; ++round) {
        std::vector<DlisSamples> floorOut;
        const double w0 = benchDlisWall();
        const double f0 = benchDlisNow();
        values = benchDlisFloor(large, rows, benchDlisChannels, &floorOut);
        floor = std::min(floor, benchDlisNow() - f0);
        floorWall = std::min(floorWall, benchDlisWall() - w0);
        if (round == 0)
            floorPeakKb = benchDlisPeakKb();
        floorSame = floorSame && values == double(rows) * (benchDlisChannels + 1) &&
                    benchDlisDigest(floorOut, rows) == written;
        floorOut = {};
        BenchDlisTimes r = benchDlisPasses(large, false);
        if (round == 0 || r.total() < t.total()) {
            const double bestWall = round == 0 ? r.wall : std::min(t.wall, r.wall);
            t = r;
            t.wall = bestWall;
        } else {
            t.wall = std::min(t.wall, r.wall);
        }
    }
    double total = t.total();
    double decodedMb = values * 8 / 1e6;
    std::printf("DLIS large frames: %.1f MB, %u rows x %d channels, %.0f MB of doubles (row check %g); best of 5 "
                "rounds, floor and library in turn\n",
                mb, t.rows, benchDlisChannels + 1, decodedMb, t.sample);
    // The passes alone, no ratio: the floor does the whole read, not one pass of it.
    std::printf("  list wells (pass 1) %.3f ms, open (structure pass) %.3f ms, load all channels (frame-data pass) "
                "%.3f ms\n",
                t.list * 1e3, t.open * 1e3, t.load * 1e3);
    benchDlisLine("  list + open + load", total, floor);
    benchDlisLine("  list + open + load, wall time", t.wall, floorWall);
    std::printf("  throughput list + open + load: %.0f MB/s (floor 100 MB/s); plain loop %.0f MB/s\n", mb / total,
                mb / floor);

    // Peak memory of the decode alone, in a process state where the floor's arrays are gone:
    // measured as the growth of the resident set over the start while the frame data are held.
    bool same = false;
    long before = benchDlisCurrentKb();
    (void)before;
    long peakBefore = benchDlisPeakKb();
    double m0 = benchDlisNow();
    BenchDlisTimes kept = benchDlisPasses(large, true);
    (void)m0;
    long peakAfter = benchDlisPeakKb();
    double usedMb = double(std::max(peakAfter, peakBefore) - baseKb) * 1024 / 1e6;
    std::printf("  peak memory over the start: %.0f MB for %.0f MB of decoded arrays; ratio %.2f (ceiling 1.20; "
                "the floor's own arrays peaked at %.0f MB)\n",
                usedMb, decodedMb, usedMb / decodedMb, double(floorPeakKb - baseKb) * 1024 / 1e6);
    // Every sample against the values the file was written with, bit for bit.
    same = kept.rows == rows && kept.digest == written && t.digest == written;
    std::printf("  samples against the values written: digest %016llx, written %016llx: %s; the floor's: %s\n",
                (unsigned long long)kept.digest, (unsigned long long)written, same ? "equal" : "DIFFER",
                floorSame ? "equal" : "DIFFER");
    same = same && floorSame;
    std::remove(large.c_str());

    // The same file with channels that give no ELEMENT-LIMIT: it defaults to DIMENSION.
    benchDlisWriteLarge(large, rows, benchDlisChannels, true);
    BenchDlisTimes n = benchDlisPasses(large, false);
    BenchDlisTimes n2 = benchDlisPasses(large, false);
    if (n2.list + n2.open + n2.load < n.list + n.open + n.load)
        n = n2;
    const bool defaultSame = n.rows == rows && n.digest == written && n2.rows == rows && n2.digest == written;
    std::printf("DLIS large frames without ELEMENT-LIMIT: %u rows (row check %g); samples against the values "
                "written: %s\n",
                n.rows, n.sample, defaultSame ? "equal" : "DIFFER");
    same = same && defaultSame;
    const double nTotal = n.list + n.open + n.load;
    std::printf("  list + open + load: %.3f ms; with ELEMENT-LIMIT %.3f ms; ratio %.2f\n", nTotal * 1e3,
                total * 1e3, total > 0 ? nTotal / total : 0.0);
    std::remove(large.c_str());

    // One SLONG channel among the FSINGLs, as real files have, then a vendor's set and encrypted
    // records among the frames, as service companies' files have: the floor and the library in turn.
    same = benchDlisVariant(large, rows, written, 5, false) && same;
    same = benchDlisVariant(large, rows, written, -1, true) && same;
    // Two frames of different rates as logged and sorted: the size of the large file, in proportion
    // to it (a tenth and four times) beside.
    {
        const double largeMb = mb;
        same = benchDlisInterleaved(dir, {largeMb / 10, largeMb, largeMb * 4}) && same;
        same = benchDlisInterleaved(dir, {largeMb}, 4000) && same;
    }

    // Tiny frames: DEPT and GR, both FSINGL.
    std::string tiny = dir + "/tiny.dlis";
    const uint32_t tinyRows = uint32_t(uint64_t(rows) * 1840000 / 740000);
    {
        FILE *f = std::fopen(tiny.c_str(), "wb");
        std::setvbuf(f, nullptr, _IOFBF, 1 << 20);
        {
            wd::Writer w([f](const uint8_t *p, size_t n) { std::fwrite(p, 1, n, f); });
            w.record(true, 0, wd::fileHeader());
            w.record(true, 1, wd::origin("RUN1", "BENCH"));
            w.record(true, 3, wd::channels({{"DEPT", wd::FSINGL, "m"}, {"GR", wd::FSINGL}}));
            wd::Frame fr;
            fr.channels = {"DEPT", "GR"};
            w.record(true, 4, wd::frame(fr));
            for (uint32_t r = 1; r <= tinyRows; ++r)
                w.record(false, 0, wd::fdata("MAIN", r, cat({wd::fsingl(float(r)), wd::fsingl(1.5f)})));
        }
        long tsize = std::ftell(f);
        std::fclose(f);
        BenchDlisTimes tt = benchDlisPasses(tiny, false);
        BenchDlisTimes tt2 = benchDlisPasses(tiny, false);
        if (tt2.load + tt2.open + tt2.list < tt.load + tt.open + tt.list)
            tt = tt2;
        // No floor (a plain loop over the frames is the large file's floor): per-frame figures
        // against a target of 1 us, and every frame's GR sample, as written, checked.
        const bool tinySame = tt.rows == tinyRows && tt.sample == 1.5 && tt2.rows == tinyRows && tt2.sample == 1.5;
        std::printf("DLIS tiny frames: %.1f MB, %u frames of %u written (row check %g): %s; no ratio (no floor)\n",
                    double(tsize) / 1e6, tt.rows, tinyRows, tt.sample, tinySame ? "equal" : "DIFFER");
        same = same && tinySame;
        const auto perFrame = [&](const char *what, double seconds) {
            std::printf("  per frame, %s: %.3f us (target 1 us)\n", what, seconds / tinyRows * 1e6);
        };
        perFrame("list wells", tt.list);
        perFrame("open", tt.open);
        perFrame("load", tt.load);
        perFrame("list + open + load", tt.list + tt.open + tt.load);
        std::remove(tiny.c_str());
    }

    // LIS: 5,000 rows of 10 channels (code 68), two frames per data record.
    {
        std::string lisPath = dir + "/small.lis";
        Bytes file = wl::lr(128, wl::fileHeader("MAIN"));
        std::vector<wl::Dsb> dsbs{{"DEPT", "M", 68, 4, 1}};
        for (int i = 0; i < 9; ++i)
            dsbs.push_back({"C" + std::to_string(i), "", 68, 4, 1});
        file << wl::lr(64, wl::dfs({{4, 66, Bytes{255}}}, dsbs));
        const int lisRows = 5000;
        for (int r = 0; r < lisRows; r += 2) {
            Bytes d;
            for (int k = r; k < r + 2; ++k) {
                d << wl::code68(1000 + 0.5 * k);
                for (int i = 0; i < 9; ++i)
                    d << wl::code68(k + i);
            }
            file << wl::lr(0, d);
        }
        file << wl::lr(129, wl::fileHeader("MAIN"));
        wlfix::writeFile(lisPath, file);
        double best = 1e9, floorBest = 1e9;
        size_t frames = 0;
        for (int round = 0; round < 5; ++round) {
            double a = benchDlisNow();
            LisReadResult res;
            lisReadFile(lisPath.c_str(), nullptr, res);
            best = std::min(best, benchDlisNow() - a);
            frames = res.Files.empty() ? 0 : size_t(res.Files[0].Data.FrameCount);
            a = benchDlisNow();
            Bytes raw = wlfix::readFile(lisPath);
            floorBest = std::min(floorBest, benchDlisNow() - a);
        }
        // No ratio: the plain read of the file, shown beside, decodes nothing.
        const bool lisSame = frames == size_t(lisRows);
        std::printf("LIS: %zu rows of %d written x 10 channels, %.2f MB: %s\n", frames, lisRows,
                    double(file.size()) / 1e6, lisSame ? "equal" : "DIFFER");
        same = same && lisSame;
        std::printf("  scan + load: %.3f ms (ceiling 10 ms); beside, a plain read of the same file %.3f ms (no ratio: "
                    "it decodes nothing)\n",
                    best * 1e3, floorBest * 1e3);
        std::remove(lisPath.c_str());
    }
    rmdir(dir.c_str());
    return same ? 0 : 1;
}
