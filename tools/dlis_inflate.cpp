// Writes the DLIS import tests' undo/redo fixture (DEPT in m, GR in gAPI, a three-value IMG, the
// COMP and BS parameters) with its frame records repeated until the file holds about the size
// asked, for whole-read measurements on a real-shaped file: frame numbers 1, 2, 3... and the
// index continuing the fixture's step, the other values the fixture's rows in turn.
// Usage: dlis_inflate OUT [MB] (default 130).

#include "dlisImportFixtures.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT [MB]\n", argv[0]);
        return 2;
    }
    const double mb = argc > 2 ? std::atof(argv[2]) : 130.0;
    FILE *f = std::fopen(argv[1], "wb");
    if (!f || mb <= 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    std::setvbuf(f, nullptr, _IOFBF, 1 << 20);
    using namespace dlisfix;
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL, "gAPI"}, {"IMG", wd::FSINGL, "", {3}}};
    const wd::Frame main = frame("MAIN", {"DEPT", "GR", "IMG"});
    const Bytes statics = parameters({{"COMP", 0, wd::ASCII, wd::ascii("ACME")},
                                      {"BS", 0, wd::FDOUBL, wd::fdoubl(8.5), 1, "in"}});
    const long target = long(mb * 1e6);
    uint32_t rows = 0;
    {
        wd::Writer w([f](const uint8_t *p, size_t n) { std::fwrite(p, 1, n, f); });
        w.record(true, 0, wd::fileHeader(lf.fileId));
        w.record(true, 1, wd::origin(lf.fileId, lf.well));
        w.record(true, 3, wd::channels(lf.channels));
        w.record(true, 4, wd::frame(main));
        w.record(true, 5, statics);
        // The fixture's rows: DEPT 10 - r, GR r, IMG 1 2 3 (r = 0..3).
        while (std::ftell(f) < target) {
            const uint32_t r = rows++;
            w.record(false, 0,
                     wd::fdata(main.name, r + 1,
                               cat({wd::fdoubl(10.0 - double(r)), wd::fsingl(float(r % 4)), wd::fsingl(1),
                                    wd::fsingl(2), wd::fsingl(3)})));
        }
    }
    const long size = std::ftell(f);
    std::fclose(f);
    std::printf("%s: %.1f MB, %u frames x 5 values (DEPT, GR, IMG[3]), %.1f MB of doubles\n", argv[1],
                double(size) / 1e6, rows, double(rows) * 5 * 8 / 1e6);
    return 0;
}
