// Prints what the DLIS library or the LIS decoder reads of files: logical files, frames,
// channels, rows and error counts. Usage: welllog_probe [dlis|lis] FILE...
// The kind is taken from the extension (.lis, .nti, .tif: LIS) unless given.

#include "welllogRun.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    int first = 1;
    const char *kind = nullptr;
    if (argc > 1 && (!std::strcmp(argv[1], "dlis") || !std::strcmp(argv[1], "lis"))) {
        kind = argv[1];
        first = 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [dlis|lis] FILE...\n", argv[0]);
        return 2;
    }
    for (int i = first; i < argc; ++i) {
        std::printf("== %s\n", argv[i]);
        bool lis = kind ? !std::strcmp(kind, "lis") : welllog::isLisName(argv[i]);
        welllog::RunCounts c = lis ? welllog::runLis(argv[i], nullptr, stdout) : welllog::runDlis(argv[i], nullptr, stdout);
        std::printf("summary: logical files %d, frames %ld, channels %ld, rows %ld, errors %d, code %x\n",
                    c.logicalFiles, c.frames, c.channels, c.rows, c.errors, c.code);
    }
    return 0;
}
