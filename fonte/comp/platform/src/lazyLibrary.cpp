#include "lazyLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct LazyEntry {
    void *handle = nullptr;
    bool refused = false;
    std::string reason;
    std::vector<std::function<void()>> hooks;
    // The names of every stub table of the process for this library, bound all at the load.
    std::vector<const char *const *> tables;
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

LazyLibrary::FailureSink &lazySink()
{
    static auto *sink = new LazyLibrary::FailureSink;
    return *sink;
}

std::string dlReason()
{
    const char *why = dlerror();
    return why ? why : "?";
}

// An ELF file read with pread only: a file shorter than its headers say is found here, where the
// loader would map it and die of SIGBUS on its first missing page.
class ElfFile
{
public:
    // Whether the file is an ELF file of another class or machine: the loader passes over it
    // and searches on.
    static bool otherKind(const std::string &path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        Elf64_Ehdr eh {};
        const bool read = whole(fd, &eh, sizeof eh, 0);
        ::close(fd);
        return read && std::memcmp(eh.e_ident, ELFMAG, SELFMAG) == 0
               && (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_machine != EM_X86_64);
    }

    // Empty when the file holds every byte its headers name; else the reason.
    std::string check(const std::string &path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return {};
        std::string problem = read(fd, path);
        ::close(fd);
        return problem;
    }

    std::vector<std::string> needed;
    std::vector<std::string> runpath;

private:
    std::string read(int fd, const std::string &path)
    {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return {};
        const uint64_t size = uint64_t(st.st_size);
        const std::string truncated = "a biblioteca " + path + " está incompleta (" + std::to_string(size) + " bytes)";
        const std::string wrong = path + " não é uma biblioteca deste sistema";
        Elf64_Ehdr eh {};
        if (size < sizeof eh)
            return size == 0 ? "a biblioteca " + path + " está vazia" : truncated;
        if (!whole(fd, &eh, sizeof eh, 0))
            return truncated;
        if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
            eh.e_machine != EM_X86_64 || eh.e_type != ET_DYN || eh.e_phentsize != sizeof(Elf64_Phdr))
            return wrong;
        if (!within(eh.e_phoff, uint64_t(eh.e_phnum) * sizeof(Elf64_Phdr), size))
            return truncated;
        std::vector<Elf64_Phdr> ph(eh.e_phnum);
        if (!ph.empty() && !whole(fd, ph.data(), ph.size() * sizeof(Elf64_Phdr), eh.e_phoff))
            return truncated;
        const Elf64_Phdr *dynamic = nullptr;
        for (const Elf64_Phdr &p : ph) {
            if ((p.p_type == PT_LOAD || p.p_type == PT_DYNAMIC) && !within(p.p_offset, p.p_filesz, size))
                return truncated;
            if (p.p_type == PT_DYNAMIC)
                dynamic = &p;
        }
        if (eh.e_shnum && !within(eh.e_shoff, uint64_t(eh.e_shnum) * eh.e_shentsize, size))
            return truncated;
        if (dynamic)
            readDynamic(fd, ph, *dynamic, path);
        return {};
    }

    static bool within(uint64_t offset, uint64_t length, uint64_t size)
    {
        return offset <= size && length <= size - offset;
    }

    static bool whole(int fd, void *to, size_t length, uint64_t offset)
    {
        return ::pread(fd, to, length, off_t(offset)) == ssize_t(length);
    }

    // The dependencies and run path the loader will follow.
    void readDynamic(int fd, const std::vector<Elf64_Phdr> &ph, const Elf64_Phdr &dynamic, const std::string &path)
    {
        std::vector<Elf64_Dyn> dyn(dynamic.p_filesz / sizeof(Elf64_Dyn));
        if (dyn.empty() || !whole(fd, dyn.data(), dyn.size() * sizeof(Elf64_Dyn), dynamic.p_offset))
            return;
        uint64_t strtab = 0;
        for (const Elf64_Dyn &d : dyn)
            if (d.d_tag == DT_STRTAB)
                strtab = d.d_un.d_ptr;
        uint64_t strOffset = 0;
        bool found = false;
        for (const Elf64_Phdr &p : ph) {
            if (p.p_type == PT_LOAD && strtab >= p.p_vaddr && strtab < p.p_vaddr + p.p_filesz) {
                strOffset = strtab - p.p_vaddr + p.p_offset;
                found = true;
            }
        }
        if (!found)
            return;
        const std::string origin = path.substr(0, path.rfind('/'));
        for (const Elf64_Dyn &d : dyn) {
            if (d.d_tag != DT_NEEDED && d.d_tag != DT_RUNPATH && d.d_tag != DT_RPATH)
                continue;
            std::string text = stringAt(fd, strOffset + d.d_un.d_val);
            if (d.d_tag == DT_NEEDED) {
                needed.push_back(text);
                continue;
            }
            size_t start = 0;
            while (start <= text.size()) {
                size_t end = text.find(':', start);
                if (end == std::string::npos)
                    end = text.size();
                std::string dir = text.substr(start, end - start);
                for (const char *token : {"$ORIGIN", "${ORIGIN}"})
                    for (size_t at; (at = dir.find(token)) != std::string::npos;)
                        dir.replace(at, std::strlen(token), origin);
                if (!dir.empty())
                    runpath.push_back(dir);
                start = end + 1;
            }
        }
    }

    static std::string stringAt(int fd, uint64_t offset)
    {
        std::string text;
        char chunk[256];
        for (;;) {
            const ssize_t n = ::pread(fd, chunk, sizeof chunk, off_t(offset + text.size()));
            if (n <= 0)
                return text;
            const void *end = std::memchr(chunk, 0, size_t(n));
            if (end)
                return text.append(chunk, size_t(static_cast<const char *>(end) - chunk));
            text.append(chunk, size_t(n));
        }
    }
};

// The folders the loader searches a name in: the environment's (their count in environment),
// then the program's and the system's as the loader reports them.
std::vector<std::string> searchFolders(size_t *environment)
{
    std::vector<std::string> folders;
    if (const char *env = std::getenv("LD_LIBRARY_PATH")) {
        std::string text(env);
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find_first_of(":;", start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start)
                folders.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    *environment = folders.size();
    void *program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size {};
    if (program && dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        std::vector<char> buffer(size.dls_size);
        auto *info = reinterpret_cast<Dl_serinfo *>(buffer.data());
        std::memcpy(info, &size, sizeof size);
        if (dlinfo(program, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders.emplace_back(info->dls_serpath[i].dls_name);
    }
    if (program)
        dlclose(program);
    return folders;
}

// Checks the file the loader would map for the library and, through their dependencies, for
// each library it brings that is not in the process yet. Empty when every file found is whole.
std::string checkFiles(const std::string &library)
{
    size_t environment = 0;
    const std::vector<std::string> system = searchFolders(&environment);
    std::set<std::string> seen;
    std::vector<std::pair<std::string, std::vector<std::string>>> pending{{library, {}}};
    while (!pending.empty()) {
        const auto [name, runpath] = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second)
            continue;
        if (name.find('/') == std::string::npos) {
            if (void *in = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
                dlclose(in);
                continue;
            }
        }
        std::string path;
        if (name.find('/') != std::string::npos) {
            path = name;
        } else {
            // The environment's folders, the needing object's run path, the system's.
            std::vector<std::string> folders(system.begin(), system.begin() + long(environment));
            folders.insert(folders.end(), runpath.begin(), runpath.end());
            folders.insert(folders.end(), system.begin() + long(environment), system.end());
            for (const std::string &folder : folders) {
                const std::string candidate = folder + "/" + name;
                if (::access(candidate.c_str(), F_OK) == 0 && !ElfFile::otherKind(candidate)) {
                    path = candidate;
                    break;
                }
            }
        }
        if (path.empty())
            continue; // the loader's own search tells
        ElfFile file;
        std::string problem = file.check(path);
        if (!problem.empty())
            return problem;
        for (const std::string &dependency : file.needed)
            pending.push_back({dependency, file.runpath});
    }
    return {};
}

// Refuses the library for the rest of the process, telling the installed sink once.
void refuse(LazyEntry &entry, const char *library, std::string reason)
{
    entry.refused = true;
    entry.reason = std::move(reason);
    entry.hooks.clear();
    std::fprintf(stderr, "Zorna: %s\n", entry.reason.c_str());
    if (lazySink())
        lazySink()(library, entry.reason);
}

// The library's handle, loading it (and running its hooks) on the first need; null when it is
// refused. Called locked.
void *lazyHandle(const char *library)
{
    LazyEntry &entry = lazyEntries()[library];
    if (entry.handle || entry.refused)
        return entry.handle;
    // Linked directly elsewhere in the process, or not yet in it.
    void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle) {
        std::string problem = checkFiles(library);
        if (!problem.empty()) {
            refuse(entry, library, std::move(problem));
            return nullptr;
        }
        handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) {
        refuse(entry, library, "não foi possível carregar a biblioteca " + std::string(library) + ": " + dlReason());
        return nullptr;
    }
    // Every function the process's stubs stand for, so that no call fails later.
    for (const char *const *table : entry.tables) {
        for (; *table; ++table) {
            if (!dlsym(handle, *table)) {
                dlclose(handle);
                refuse(entry, library, "símbolo não encontrado: " + std::string(*table) + " / " + library);
                return nullptr;
            }
        }
    }
    entry.handle = handle;
    std::vector<std::function<void()>> hooks;
    hooks.swap(entry.hooks);
    for (const auto &hook : hooks)
        hook();
    return handle;
}

} // namespace

namespace LazyLibrary {

Unavailable::Unavailable(const std::string &reason) : std::runtime_error(reason) {}

void setFailureSink(FailureSink sink)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    lazySink() = std::move(sink);
}

void atLoad(const char *library, std::function<void()> hook)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    LazyEntry &entry = lazyEntries()[library];
    if (!entry.handle && loaded(library)) {
        lazyHandle(library);
    }
    if (entry.handle)
        hook();
    else if (!entry.refused)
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

bool available(const char *library, std::string *reason)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    if (lazyHandle(library))
        return true;
    if (reason)
        *reason = lazyEntries()[library].reason;
    return false;
}

void *symbol(const char *library, const char *name)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    void *handle = lazyHandle(library);
    if (!handle)
        throw Unavailable(lazyEntries()[library].reason);
    void *address = dlsym(handle, name);
    if (!address)
        throw Unavailable("símbolo não encontrado: " + std::string(name) + " / " + library);
    return address;
}

} // namespace LazyLibrary

extern "C" void zornaLazyRegister(const ZornaLazyTable *table)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    lazyEntries()[table->library].tables.push_back(table->names);
}

extern "C" void *zornaLazyBind(const ZornaLazyStub *stub)
{
    void *address = LazyLibrary::symbol(stub->library, stub->name);
    __atomic_store_n(stub->slot, address, __ATOMIC_RELEASE);
    return address;
}
