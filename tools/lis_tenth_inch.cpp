// Writes a LIS 79 file of one logical file whose depths are in tenths of an inch (GR and RHOB
// from 1050 m), the shape of real tapes, for the scripted roads. Usage: lis_tenth_inch FILE
#include "wellLogFixtures.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    return wlfix::writeFile(argv[1], wlfix::lis::tenthInchFile()) ? 0 : 1;
}
