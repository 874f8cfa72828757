#ifndef LAZYLIBRARY_H
#define LAZYLIBRARY_H

#include "platformExport.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A shared library the program links through stubs (cmake/lazyLibrary.cmake) is loaded by the
// first call of one of its functions, not at start: a process that never calls it never maps it
// nor binds its dependencies (GDAL brings about a hundred libraries).
namespace LazyLibrary {
// Thrown by a stub's first call, and by symbol, when the library is refused: its file, or one
// it brings, is missing, empty, incomplete or not a library of this system, or lacks a function
// a stub stands for. A refused library is never loaded again in the process.
class PLATFORM_EXPORT Unavailable : public std::runtime_error
{
public:
    explicit Unavailable(const std::string &reason);
};
// Told once when a library is refused (library's soname, reason in the system's words), from the
// thread that needed it; the application installs one. Its message also goes to stderr.
using FailureSink = std::function<void(const char *library, const std::string &reason)>;
PLATFORM_EXPORT void setFailureSink(FailureSink sink);
// Loads the library when it is not yet, checked: the first load is tried in a child process (the
// program started again, stopped before its own start) that reports the files the dynamic loader
// chose; each is read before it is mapped, and the process loads those files by their paths, then
// binds every stub's function. A child that dies (a file the loader maps but cannot read), hangs
// or is refused refuses the library. False with the reason when it is refused (the sink told it).
PLATFORM_EXPORT bool available(const char *library, std::string *reason = nullptr);
// Functions without arguments that the child of the first load calls after loading the library:
// the start-up work that brings more libraries (GDAL's drivers' registration, its plug-ins), so
// that one of those that cannot load ends the child too. Set before the first load.
PLATFORM_EXPORT void setCheckCalls(const char *library, std::vector<std::string> names);
// Runs hook once the library (its soname) is in the process: now when it is already, else right
// after the load the first call makes, before that call and before any other thread's.
PLATFORM_EXPORT void atLoad(const char *library, std::function<void()> hook);
// Whether the library is mapped in the process (asked of the dynamic loader, not remembered).
PLATFORM_EXPORT bool loaded(const char *library);
// The library's own address of a function, loading the library when it is not yet; throws
// Unavailable when the library is refused or lacks the function. A stub's
// address is not the function's: a library that compares the pointers it is handed (GDAL's
// warper with its own transformer) must be given this one.
PLATFORM_EXPORT void *symbol(const char *library, const char *name);
}

// The function f of the library as a pointer to pass (its declared type, never a stub's address:
// the ctest check_lazy_addresses fails where one is taken), found once at each place of use.
#define LAZY_FUNCTION(library, f)                                                                 \
    ([] {                                                                                         \
        using Function = decltype(&f);                                                            \
        static const auto address = reinterpret_cast<Function>(LazyLibrary::symbol(library, #f)); \
        return address;                                                                           \
    }())

// What a stub hands its resolver on its first call: where the address goes, the symbol and the
// library's soname.
struct ZornaLazyStub {
    void **slot;
    const char *name;
    const char *library;
};
// Every function name of one program's or library's stubs (null-terminated), registered at its
// start so that the load binds them all.
struct ZornaLazyTable {
    const char *library;
    const char *const *names;
};
extern "C" PLATFORM_EXPORT void zornaLazyRegister(const ZornaLazyTable *table);
// Loads the library when it is not yet (running its atLoad hooks), finds the symbol, stores it in
// the stub's slot and returns it. Throws Unavailable, through the stub to its caller, when the
// library is refused.
extern "C" PLATFORM_EXPORT void *zornaLazyBind(const ZornaLazyStub *stub);

#endif
