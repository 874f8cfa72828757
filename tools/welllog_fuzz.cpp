// Seeded mutation loop over the DLIS library and the LIS decoder. Seeds are the test fixtures;
// each iteration mutates one, writes it to a private temporary folder and reads it the way the
// importers do. Meant to run under AddressSanitizer and UBSan.
//
//   welllog_fuzz [--iterations N] [--seed S]   mutation loop (default 20000 iterations)
//   welllog_fuzz --truncations                  every seed cut at every byte offset
//   welllog_fuzz --large [--iterations N] [--seed S]
//                                               DLIS files over 32 MB mutated: many blocks, their
//                                               samples faulted in beside the pass (default 200
//                                               iterations)
//   welllog_fuzz --write-seeds DIR              seeds and malformed variants, for the probe

#include "wellLogFixtures.h"
#include "welllogRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

using wlfix::Bytes;
using wlfix::cat;
using wlfix::operator<<;
namespace wd = wlfix::dlis;
namespace wl = wlfix::lis;

// A starting input kept in memory. It is never changed: callers copy the bytes before they cut or
// mutate them.
struct Seed {
    std::string name; // extension tells the decoder
    Bytes bytes;
};

// Collects everything the writer sends to its sink in one byte array. The inner block destroys the
// writer before out is returned, so anything it still sends on destruction is included. maxVr is
// the size limit handed to the writer; a small one makes even a short file span several pieces.
static Bytes build(const std::function<void(wd::Writer &)> &f, size_t maxVr = 8192)
{
    Bytes out;
    {
        wd::Writer w([&out](const uint8_t *p, size_t n) { out.insert(out.end(), p, p + n); }, maxVr);
        f(w);
    }
    return out;
}

// Each seed brings out a different structure, so that mutations start from deep inside a decoder
// instead of failing at the first header. The bytes are the same on every call, which a repeatable
// run depends on.
static std::vector<Seed> seeds()
{
    using namespace wd;
    std::vector<Seed> s;
    s.push_back({"sample.dlis", sampleFile(12)});
    s.push_back({"checksum.dlis", sampleFile(4, "W", "RUN1", CHECKSUM | TRAILLEN)});
    // Every numeric code in one frame, arrays, a second logical file, replacement sets.
    s.push_back({"codes.dlis", build([](Writer &w) {
                     w.record(true, 0, fileHeader());
                     w.record(true, 1, origin("RUN1", "W"));
                     std::vector<Channel> chs{{"DEPT", FDOUBL, "m"}};
                     Frame fr;
                     fr.channels = {"DEPT"};
                     fr.spacing = true;
                     // The bytes of one row. Values must be appended in the same order as the
                     // names in fr.channels, which is why the loop below extends chs, fr.channels
                     // and row together.
                     Bytes row = fdoubl(100);
                     const int codes[] = {FSHORT, FSINGL, FSING1, FSING2, ISINGL, VSINGL, FDOUB1, FDOUB2, CSINGL,
                                          CDOUBL, SSHORT, SNORM, SLONG, USHORT, UNORM, ULONG, UVARI, STATUS, ASCII};
                     for (int c : codes) {
                         std::string n = "C" + std::to_string(c);
                         chs.push_back({n, c});
                         fr.channels.push_back(n);
                         // Codes whose size the table below does not give are settled here; zero
                         // means look it up. ASCII's 3 only keeps it away from the table, since
                         // its bytes are replaced whole afterwards.
                         int size = c == UVARI ? 1 : c == ASCII ? 3 : c == STATUS ? 1 : 0;
                         // Indexed by the representation code itself, so FSING1, code 3, takes 8
                         // bytes. It ends at code 17, and a higher code must get its size in the
                         // line above.
                         static const int fixed[] = {0, 2, 4, 8, 12, 4, 4, 8, 16, 24, 8, 16, 1, 2, 4, 1, 2, 4};
                         if (!size)
                             size = fixed[c];
                         // The filler also suits UVARI: 0x41 has its top bit clear, which marks a
                         // one-byte number, so the size of 1 is right.
                         Bytes v(size_t(size), 0x41);
                         if (c == ASCII)
                             v = ascii("ab");
                         row << v;
                     }
                     // A two-dimensional channel at the end of the row; the six floats appended
                     // next fill its 2 by 3 elements.
                     chs.push_back({"IMG", FSINGL, "", {2, 3}, {2, 4}});
                     fr.channels.push_back("IMG");
                     for (int i = 0; i < 6; ++i)
                         row << fsingl(float(i));
                     w.record(true, 3, channels(chs));
                     w.record(true, 4, frame(fr));
                     for (uint32_t i = 1; i <= 3; ++i)
                         w.record(false, 0, fdata("MAIN", i, row));
                     w.record(false, 127, eod("MAIN"));
                     w.record(true, 5, cat({set("PARAMETER", "P"), tattr("VALUES", ASCII), object(1, 0, "BHT"),
                                            oattr(ascii("85"))}));
                     // Same set name and object as the record before, but the value is now the
                     // number 86 where it was the text "85", so both the value and its type
                     // change.
                     w.record(true, 5, cat({set("PARAMETER", "P", 6), tattr("VALUES", FDOUBL), object(1, 0, "BHT"),
                                            oattr(fdoubl(86))}));
                     w.record(true, 9, cat({set("LONG-NAME"), tattr("QUANTITY", ASCII), object(1, 0, "L"),
                                            oattr(ascii("Q"))}));
                     // A second file header starts a new logical file. It has an origin but no
                     // channels or frames, so the object loops in runDlis find nothing to do
                     // there.
                     w.record(true, 0, fileHeader("SECOND"));
                     w.record(true, 1, origin("RUN2", "W"));
                 })});
    // Records cut into very short segments, with visible records of at most 200 bytes, so that
    // even the headers and channel lists have to be put together from pieces.
    s.push_back({"segments.dlis", build([](Writer &w) {
                     w.record(true, 0, fileHeader(), 0, 16);
                     w.record(true, 1, origin("RUN1", "W"), 0, 16);
                     w.record(true, 3, channels({{"DEPT", FDOUBL}, {"GR", FSINGL}}), 0, 16);
                     Frame fr;
                     fr.channels = {"DEPT", "GR"};
                     w.record(true, 4, frame(fr), 0, 16);
                     for (uint32_t i = 1; i <= 4; ++i)
                         w.record(false, 0, fdata("MAIN", i, cat({fdoubl(i), fsingl(float(i))})), 0, 12);
                 }, 200)});
    // Channels without ELEMENT-LIMIT, one an array of DIMENSION 3, and a tape image without its
    // closing tape marks.
    s.push_back({"nolimit.dlis", build([](Writer &w) {
                     w.record(true, 0, fileHeader());
                     w.record(true, 1, origin("RUN1", "W"));
                     // Named variables, because noElementLimit can only be set after construction.
                     Channel depth("DEPT", FDOUBL, "m");
                     Channel image("IMG", FSINGL, "", {3});
                     depth.noElementLimit = image.noElementLimit = true;
                     w.record(true, 3, channels({depth, image}));
                     Frame fr;
                     fr.channels = {"DEPT", "IMG"};
                     w.record(true, 4, frame(fr));
                     for (uint32_t i = 1; i <= 4; ++i)
                         w.record(false, 0, fdata("MAIN", i, cat({fdoubl(i), fsingl(1), fsingl(2), fsingl(3)})));
                 })});
    // Two frames of different rates written as logged, a change of frame every record or two,
    // with an encrypted record among them: the list's index and the load take any record order.
    s.push_back({"interleaved.dlis", build([](Writer &w) {
                     w.record(true, 0, fileHeader());
                     w.record(true, 1, origin("RUN1", "W"));
                     w.record(true, 3, channels({{"DF", FDOUBL, "m"}, {"A", FSINGL}, {"DS", FDOUBL, "m"}, {"B", SLONG}}));
                     Frame fast, slow;
                     fast.name = "FAST";
                     fast.channels = {"DF", "A"};
                     fast.spacing = true;
                     slow.name = "SLOW";
                     slow.channels = {"DS", "B"};
                     w.record(true, 4, frame(fast));
                     w.record(true, 4, frame(slow));
                     // FAST gets 12 rows and SLOW 6, one after each even FAST row: SLOW 1 follows
                     // FAST 2, SLOW 2 follows FAST 4.
                     for (uint32_t i = 1; i <= 12; ++i) {
                         w.record(false, 0, fdata("FAST", i, cat({fdoubl(i), fsingl(float(i))})));
                         if (i % 2 == 0)
                             w.record(false, 0, fdata("SLOW", i / 2, cat({fdoubl(i), uLong(i)})));
                         // Falls between FAST 7 and FAST 8. Its two bytes and the number 99 do not
                         // fit SLOW's rows, so a reader that took it for plain data would show it.
                         if (i == 7)
                             w.record(false, 0, fdata("SLOW", 99, Bytes{1, 2}), ENCRYPT);
                     }
                     w.record(false, 127, eod("FAST"));
                     w.record(false, 127, eod("SLOW"));
                 }, 256)});
    s.push_back({"sample.lis", wl::sampleFile("MAIN", 6)});
    {
        // Describes frames of 12 bytes: four for GR and eight for WF. The data record built below
        // holds one leading value, 1000, and then two such frames, so the depth is not repeated in
        // each frame.
        Bytes d = wl::dfs({{4, 66, Bytes{255}}, {8, 68, wl::code68(0.5)}, {9, 65, wl::text("M", 4)}, {13, 66, Bytes{1}},
                           {14, 65, wl::text("M", 4)}, {15, 66, Bytes{68}}},
                          {{"GR", "GAPI", 68, 4, 1}, {"WF", "", 79, 8, 4}});
        Bytes f = wl::lr(128, wl::fileHeader("MODE1"));
        f << wl::lr(34, cat({wl::component(73, 65, "TYPE", "", wl::str("CONS")),
                             wl::component(0, 65, "MNEM", "", wl::str("WN")),
                             wl::component(0, 65, "VALU", "", wl::str("A"))}))
          << wl::lr(64, d, 20) << wl::lr(0, cat({wl::code68(1000), wl::code68(1), Bytes(8, 1), wl::code68(2), Bytes(8, 2)}));
        s.push_back({"mode1.lis", f});
        std::vector<Bytes> prs;
        // Splits the file into its physical records again. The first two bytes are a big-endian
        // length that includes the header, so 0x00 0x3E means 62 bytes and the next record starts
        // 62 bytes on. A zero length would never advance, so this suits only well-formed bytes
        // such as wl::lr writes.
        for (size_t pos = 0; pos < f.size();) {
            size_t n = size_t(f[pos] << 8 | f[pos + 1]);
            prs.emplace_back(f.begin() + long(pos), f.begin() + long(pos + n));
            pos += n;
        }
        // The same records wrapped as a tape image, once with closing marks and once without, so
        // both paths read identical content.
        s.push_back({"mode1.tif", wl::tif(prs)});
        s.push_back({"nomarks.tif", wl::tif(prs, 0)});
    }
    return s;
}

// Files of many blocks, large enough for the threads that fault the sample arrays in:
// records of an odd length split over visible records and blocks, in two segments at times; and
// a great many small records.
static std::vector<Seed> largeSeeds()
{
    using namespace wd;
    std::vector<Seed> s;
    // Each row holds 8 + 700 * 4 + 1 = 2809 bytes of samples, an odd number that shifts the
    // alignment from row to row. 12000 rows give about 33.7 million bytes, just over 32 MB before
    // any headers. Every third record is split at 1500.
    s.push_back({"image.dlis", build([](Writer &w) {
                     w.record(true, 0, fileHeader());
                     w.record(true, 1, origin("RUN1", "W"));
                     const uint32_t width = 700;
                     w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"IMG", FSINGL, "", {int(width)}}, {"FLAG", USHORT}}));
                     Frame fr;
                     fr.channels = {"DEPT", "IMG", "FLAG"};
                     w.record(true, 4, frame(fr));
                     for (uint32_t n = 1; n <= 12000; ++n) {
                         Bytes body = fdoubl(0.25 * n);
                         // The pattern depends on both row and column, so samples that land in the
                         // wrong place differ from their neighbours. Row 1 starts at 31, and
                         // values wrap at 4096.
                         for (uint32_t k = 0; k < width; ++k)
                             body << fsingl(float((n * 31 + k) % 4096));
                         body << Bytes{uint8_t(n % 251)};
                         w.record(false, 0, fdata("MAIN", n, body), 0, n % 3 == 0 ? 1500 : 0);
                     }
                 }, 8190)});
    // The opposite shape: 1.1 million rows of only 24 sample bytes, 26.4 million bytes before the
    // record headers that bring the file to its full size.
    s.push_back({"rows.dlis", build([](Writer &w) {
                     w.record(true, 0, fileHeader());
                     w.record(true, 1, origin("RUN1", "W"));
                     w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}, {"RT", FDOUBL}, {"N", SLONG}}));
                     Frame fr;
                     fr.channels = {"DEPT", "GR", "RT", "N"};
                     fr.spacing = true;
                     w.record(true, 4, frame(fr));
                     // The N channel carries the low 16 bits of n, high byte first, so it starts
                     // again after 65535: row 65537 holds 1.
                     for (uint32_t n = 1; n <= 1100000; ++n)
                         w.record(false, 0, fdata("MAIN", n, cat({fdoubl(0.5 * n), fsingl(float(n % 200)), fdoubl(n * 0.01),
                                                                  Bytes{0, 0, uint8_t(n >> 8), uint8_t(n)}})));
                     w.record(false, 127, eod("MAIN"));
                 }, 8192)});
    return s;
}

// A xorshift generator with 64 bits of state, so a run can be repeated from its seed on any
// platform. The state must not be zero, because shifts and exclusive-ors of zero give zero for
// ever.
struct Rng {
    uint64_t s;
    uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Returns 0 to n - 1, and 0 for n = 0, which avoids a division by zero. The slight bias of the
    // remainder does not matter here.
    size_t below(size_t n) { return n ? size_t(next() % n) : 0; }
};

// Applies one to four random changes in place. The result may be shorter, longer or empty, and now
// and then equal to the input, for example when a byte is overwritten with the value it had.
static void mutate(Bytes &b, Rng &r)
{
    static const uint8_t interesting[] = {0, 1, 0x7F, 0x80, 0xFF, 0x40, 0x20, 0x10, 0xC0};
    int n = 1 + int(r.below(4));
    // The length is tested again before each change, because an erase can empty a short input and
    // every case below needs a valid position.
    for (int k = 0; k < n && !b.empty(); ++k) {
        size_t at = r.below(b.size());
        switch (r.below(6)) {
        case 0: b[at] ^= uint8_t(1u << r.below(8)); break;
        case 1: b[at] = interesting[r.below(sizeof interesting)]; break;
        // Truncation keeps at least the byte at the chosen position.
        case 2: b.resize(at + 1); break;
        // Removes 1 to 16 bytes, stopping at the end: with 10 bytes, position 8 and a draw of 5,
        // the end 14 is lowered to 10 and two bytes go. Everything behind moves up, so lengths
        // stored earlier no longer fit.
        case 3: b.erase(b.begin() + long(at), b.begin() + long(std::min(b.size(), at + 1 + r.below(16)))); break;
        case 4: {
            size_t len = std::min(b.size() - at, 1 + r.below(32));
            // The copy is necessary: a vector must not be given a range of its own elements to
            // insert.
            Bytes chunk(b.begin() + long(at), b.begin() + long(at + len));
            size_t to = r.below(b.size());
            b.insert(b.begin() + long(to), chunk.begin(), chunk.end());
            break;
        }
        case 5:
            // Needs two bytes; at the last position nothing is changed.
            if (at + 1 < b.size()) {
                b[at] = uint8_t(r.next());
                b[at + 1] = uint8_t(r.next());
            }
            break;
        }
    }
}

// Each call overwrites the file of the same name. The name's extension selects the decoder, so it
// must be kept when a seed is changed. The null stream makes the readers count without printing.
static welllog::RunCounts runOne(const std::string &dir, const std::string &name, const Bytes &b)
{
    std::string path = dir + "/" + name;
    wlfix::writeFile(path, b);
    bool lis = welllog::isLisName(name);
    return lis ? welllog::runLis(path.c_str(), dir.c_str(), nullptr)
               : welllog::runDlis(path.c_str(), (dir + "/dlis.log").c_str(), nullptr);
}

// One of three modes runs: writing seeds, which wins if several are asked for, then truncations,
// then the mutation loop. The --large option changes which seeds are used in any of them.
int main(int argc, char **argv)
{
    // Negative means not given. The default is chosen after all the arguments are read, so --large
    // may stand before or after the others.
    long iterations = -1;
    uint64_t seed = 1;
    const char *seedDir = nullptr;
    bool truncations = false;
    bool large = false;
    // An option that takes a value is recognised only when another argument follows, which keeps
    // argv[++i] in range.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--iterations") && i + 1 < argc)
            iterations = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--write-seeds") && i + 1 < argc)
            seedDir = argv[++i];
        else if (!std::strcmp(argv[i], "--truncations"))
            truncations = true;
        else if (!std::strcmp(argv[i], "--large"))
            large = true;
    }
    if (iterations < 0)
        iterations = large ? 200 : 20000;
    std::vector<Seed> all = large ? largeSeeds() : seeds();
    if (seedDir) {
        // Adding 1 keeps seed 0 from producing the zero state in which the generator would be
        // stuck. The mutation loop uses the same formula.
        Rng r{seed * 2654435761u + 1};
        int n = 0;
        for (const Seed &s : all) {
            wlfix::writeFile(std::string(seedDir) + "/" + s.name, s.bytes);
            // The extension is split off and put back after the suffix, giving names such as
            // "sample-cut1.dlis", so each variant still selects the decoder of its seed.
            std::string ext = s.name.substr(s.name.rfind('.'));
            std::string base = s.name.substr(0, s.name.rfind('.'));
            // The step grows with the size, so a seed gets about 40 cuts at most: 4000 bytes give
            // a step of 101 and cuts at 1, 102, 203 and so on.
            for (size_t cut = 1; cut < s.bytes.size(); cut += 1 + s.bytes.size() / 40)
                wlfix::writeFile(std::string(seedDir) + "/" + base + "-cut" + std::to_string(cut) + ext,
                                 Bytes(s.bytes.begin(), s.bytes.begin() + long(cut)));
            for (int k = 0; k < 20; ++k) {
                // Each variant starts from the untouched seed, so changes do not pile up.
                Bytes b = s.bytes;
                mutate(b, r);
                wlfix::writeFile(std::string(seedDir) + "/" + base + "-mut" + std::to_string(k) + ext, b);
                ++n;
            }
        }
        std::printf("seeds written: %zu, with their variants\n", all.size());
        return 0;
    }
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char tmpl[] = "/tmp/welllog_fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 1;
    }
    std::string dir = tmpl;
    auto t0 = std::chrono::steady_clock::now();
    long runs = 0, refused = 0, withErrors = 0;
    // A run may be counted both as refused and as having errors; the two tests are independent.
    auto count = [&](const welllog::RunCounts &c) {
        ++runs;
        refused += c.code != 0;
        withErrors += c.errors != 0;
    };
    if (truncations) {
        // Both ends are included, from the empty file to the complete one, so a seed of n bytes
        // takes n + 1 runs. The iteration count and random seed play no part here.
        for (const Seed &s : all)
            for (size_t cut = 0; cut <= s.bytes.size(); ++cut)
                count(runOne(dir, s.name, Bytes(s.bytes.begin(), s.bytes.begin() + long(cut))));
    } else {
        // One generator serves the whole loop, choosing the seed file and its changes. Repeating
        // an iteration therefore means running all the earlier ones with the same --seed.
        Rng r{seed * 2654435761u + 1};
        for (long i = 0; i < iterations; ++i) {
            const Seed &s = all[r.below(all.size())];
            Bytes b = s.bytes;
            mutate(b, r);
            count(runOne(dir, s.name, b));
        }
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%ld runs in %.1f s (%.0f per s): %ld refused, %ld with errors\n", runs, secs, runs / secs, refused,
                withErrors);
    // Reached only when the loop ends normally. If a decoder crashes, the folder stays behind with
    // the file that was being read, since runOne writes it before reading.
    std::string cmd = "rm -rf '" + dir + "'";
    // The exit status tells only whether the folder was removed; refused inputs and decoding
    // errors are expected and appear just in the summary.
    return std::system(cmd.c_str()) == 0 ? 0 : 1;
}
