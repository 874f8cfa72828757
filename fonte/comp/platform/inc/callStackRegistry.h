#ifndef CALLSTACKREGISTRY_H
#define CALLSTACKREGISTRY_H

struct CallStack;

// What the crash log needs of the per-thread stacks.
namespace CallStackPrivate {
void freeze();
// Freezing from a crash: waits at most timeoutMs for the registry lock (its holder may be
// the damaged thread itself, or blocked behind it) and freezes in any case.
void freezeForCrash(int timeoutMs);
bool isFrozen();
// Calls visit for every registered stack, in the set's order, under the registry lock (taken
// with at most timeoutMs of waiting; a negative value waits as long as needed). No allocation.
using StackVisitor = void (*)(const CallStack *stack, void *context);
void forEachRegisteredStack(StackVisitor visit, void *context, int timeoutMs = -1);
}

#endif
