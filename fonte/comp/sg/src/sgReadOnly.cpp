#include "sgReadOnly.h"

#include "luaScopeDepth.h"

namespace {
thread_local int sgReadOnlyDepth = 0;

int *sgReadOnlyDepthOfThread()
{
    return &sgReadOnlyDepth;
}

// A Lua error that jumps over an open window (its destructor skipped) closes it at the protected
// call that catches it.
[[maybe_unused]] const bool sgReadOnlyDepthRegistered = [] {
    luaRegisterScopeDepth(&sgReadOnlyDepthOfThread);
    return true;
}();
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
