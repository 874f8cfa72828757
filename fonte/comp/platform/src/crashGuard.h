#ifndef CRASHGUARD_H
#define CRASHGUARD_H

// The guard of CrashLog::runGuarded: signal handlers, on an alternate stack, that turn a fatal
// processor exception of the guarded thread into the crash log and exit status 255.
namespace CrashGuardPrivate {
// Guards the calling thread until uninstall. Returns false when the handlers could not be set.
bool install();
void uninstall();
}

#endif
