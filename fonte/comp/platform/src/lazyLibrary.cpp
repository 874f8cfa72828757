#include "lazyLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct LazyEntry {
    void *handle = nullptr;
    std::vector<std::function<void()>> hooks;
};

// Recursive: a hook's own calls of the library bind their stubs under the same lock, and other
// threads wait until the hooks have run. Never destroyed: a stub may first be called by another
// object's destructor at exit.
std::recursive_mutex &lazyMutex()
{
    static auto *mutex = new std::recursive_mutex;
    return *mutex;
}

std::map<std::string, LazyEntry> &lazyEntries()
{
    static auto *entries = new std::map<std::string, LazyEntry>;
    return *entries;
}

[[noreturn]] void lazyFail(const char *what, const char *name, const char *library)
{
    const char *why = dlerror();
    std::fprintf(stderr, "Zorna: %s %s%s%s: %s\n", what, name, library ? " / " : "", library ? library : "",
                 why ? why : "?");
    std::abort();
}

// The library's handle, loading it (and running its hooks) on the first need. Called locked.
void *lazyHandle(const char *library)
{
    LazyEntry &entry = lazyEntries()[library];
    if (entry.handle)
        return entry.handle;
    // Linked directly elsewhere in the process, or not yet in it.
    void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle)
        handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        lazyFail("não foi possível carregar a biblioteca", library, nullptr);
    entry.handle = handle;
    std::vector<std::function<void()>> hooks;
    hooks.swap(entry.hooks);
    for (const auto &hook : hooks)
        hook();
    return handle;
}

} // namespace

namespace LazyLibrary {

void atLoad(const char *library, std::function<void()> hook)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    LazyEntry &entry = lazyEntries()[library];
    if (!entry.handle && loaded(library)) {
        lazyHandle(library);
    }
    if (entry.handle)
        hook();
    else
        entry.hooks.push_back(std::move(hook));
}

bool loaded(const char *library)
{
    void *handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

void *symbol(const char *library, const char *name)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    void *address = dlsym(lazyHandle(library), name);
    if (!address)
        lazyFail("símbolo não encontrado:", name, library);
    return address;
}

} // namespace LazyLibrary

extern "C" void *zornaLazyBind(const ZornaLazyStub *stub)
{
    void *address = LazyLibrary::symbol(stub->library, stub->name);
    __atomic_store_n(stub->slot, address, __ATOMIC_RELEASE);
    return address;
}
