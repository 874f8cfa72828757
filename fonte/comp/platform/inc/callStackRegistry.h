#ifndef CALLSTACKREGISTRY_H
#define CALLSTACKREGISTRY_H

#include "platformExport.h"

struct CallStack;

// What the crash log needs of the per-thread stacks.
namespace CallStackPrivate {
PLATFORM_EXPORT void freeze();
// Freezing from a crash: waits at most timeoutMs for the registry lock (its holder may be
// the damaged thread itself, or blocked behind it) and freezes in any case.
PLATFORM_EXPORT void freezeForCrash(int timeoutMs);
PLATFORM_EXPORT bool isFrozen();
// Calls visit for every registered stack, in the set's order, under the registry lock (taken
// with at most timeoutMs of waiting; a negative value waits as long as needed). No allocation.
using StackVisitor = void (*)(const CallStack *stack, void *context);
PLATFORM_EXPORT void forEachRegisteredStack(StackVisitor visit, void *context, int timeoutMs = -1);
}

#endif
