// Prints what the DLIS library or the LIS decoder reads of files: logical files, frames,
// channels, rows and error counts. Usage: welllog_probe [--sums] [dlis|lis] FILE...
// The kind is taken from the extension (.lis, .nti, .tif: LIS) unless given. --sums adds, for
// each DLIS channel, its count of values and their sums (to compare with another reader).

#include "welllogRun.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    int first = 1;
    const char *kind = nullptr;
    bool sums = false;
    if (argc > first && !std::strcmp(argv[first], "--sums")) {
        sums = true;
        ++first;
    }
    if (argc > first && (!std::strcmp(argv[first], "dlis") || !std::strcmp(argv[first], "lis"))) {
        kind = argv[first];
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--sums] [dlis|lis] FILE...\n", argv[0]);
        return 2;
    }
    for (int i = first; i < argc; ++i) {
        std::printf("== %s\n", argv[i]);
        bool lis = kind ? !std::strcmp(kind, "lis") : welllog::isLisName(argv[i]);
        welllog::RunCounts c = lis ? welllog::runLis(argv[i], nullptr, stdout) : welllog::runDlis(argv[i], nullptr, stdout, sums);
        std::printf("summary: logical files %d, frames %ld, channels %ld, rows %ld, errors %d, code %x\n",
                    c.logicalFiles, c.frames, c.channels, c.rows, c.errors, c.code);
    }
    return 0;
}
