// Linked into every benchmark: figures of an unoptimised build do not tell
// the program's speed, so such a build says it before it measures.
#include <cstdio>

namespace {
#ifndef __OPTIMIZE__
struct UnoptimisedWarning
{
    UnoptimisedWarning()
    {
        std::fputs("warning: this benchmark was built without optimisation; its figures "
                   "do not tell the program's speed: measure in a RelWithDebInfo or Release build "
                   "(scripts/build.sh).\n",
                   stderr);
    }
} unoptimisedWarning;
#endif
}
