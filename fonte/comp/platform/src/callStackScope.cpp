#include "callStack.h"

// Compiled optimised in every build (see the component's CMakeLists.txt).
namespace CallStackPrivate {

CallStack *enter(const char *file, int line, const char *function) noexcept
{
    return enterInline(file, line, function);
}

void leave(CallStack *s) noexcept
{
    leaveInline(s);
}

} // namespace CallStackPrivate
