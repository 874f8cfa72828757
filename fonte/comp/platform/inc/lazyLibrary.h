#ifndef LAZYLIBRARY_H
#define LAZYLIBRARY_H

#include "platformExport.h"

#include <functional>

// A shared library the program links through stubs (cmake/lazyLibrary.cmake) is loaded by the
// first call of one of its functions, not at start: a process that never calls it never maps it
// nor binds its dependencies (GDAL brings about a hundred libraries).
namespace LazyLibrary {
// Runs hook once the library (its soname) is in the process: now when it is already, else right
// after the load the first call makes, before that call and before any other thread's.
PLATFORM_EXPORT void atLoad(const char *library, std::function<void()> hook);
// Whether the library is mapped in the process (asked of the dynamic loader, not remembered).
PLATFORM_EXPORT bool loaded(const char *library);
// The library's own address of a function, loading the library when it is not yet. A stub's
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
// Loads the library when it is not yet (running its atLoad hooks), finds the symbol, stores it in
// the stub's slot and returns it. A library or symbol that cannot be found ends the program with
// a message: the stubs were generated for the installed library.
extern "C" PLATFORM_EXPORT void *zornaLazyBind(const ZornaLazyStub *stub);

#endif
