#include "sgReadOnly.h"

namespace {
thread_local int sgReadOnlyDepth = 0;
} // namespace

SgReadOnlyScope::SgReadOnlyScope()
{
    ++sgReadOnlyDepth;
}

SgReadOnlyScope::~SgReadOnlyScope()
{
    --sgReadOnlyDepth;
}

bool SgReadOnlyScope::active()
{
    return sgReadOnlyDepth > 0;
}
