#ifndef CALLSTACKREGISTRY_H
#define CALLSTACKREGISTRY_H

struct CallStack;

// What the crash log needs of the per-thread stacks.
namespace CallStackPrivate {
void freeze();
bool isFrozen();
// Copies at most max registered stacks into out (no allocation); returns how many.
int registeredStacks(CallStack **out, int max);
}

#endif
