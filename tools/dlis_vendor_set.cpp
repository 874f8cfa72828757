// Writes a small DLIS file that imports whole and holds a set of a type another vendor defines
// ("440-CHANNEL"), for screenshots of the import wizard's result log: DEPT in m and GR in gAPI,
// 50 rows from 1000 m down by 0.5 m, and the vendor's set beside the frame. The log is shown
// only when the import meets a problem: --cut-row adds a last frame record cut short (its GR
// missing), a read error beside the set's information.
// Usage: dlis_vendor_set OUT [--cut-row].

#include "dlisImportFixtures.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    using namespace dlisfix;
    LogicalFile lf;
    lf.well = "POCO-DLIS-1";
    lf.channels = {{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL, "gAPI"}};
    std::vector<double> depths;
    std::vector<float> gr;
    for (int r = 0; r < 50; ++r) {
        depths.push_back(1000.0 + 0.5 * r);
        gr.push_back(float(60.0 + 30.0 * std::sin(r / 5.0)));
    }
    std::vector<Row> rows = depthRows(depths, gr);
    if (argc > 2 && std::strcmp(argv[2], "--cut-row") == 0)
        rows.push_back({uint32_t(rows.size() + 1), wd::fdoubl(1025.0)});
    lf.frames = {{frame("MAIN", {"DEPT", "GR"}), rows}};
    lf.statics = {cat({wd::set("440-CHANNEL"), wd::tattr("A"), wd::object(1, 0, "X")})};
    const Bytes bytes = dlisBytes({lf});
    FILE *f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
