#include "lazyLibrary.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// How the child and then the program load a library: its objects look their symbols up among
// themselves first, then in the program. Otherwise a library that does not bind its own calls
// (GDAL: some 40,000 references to its own functions) looks each one up through every library of
// the program first, nearly half of the load's time. The symbols bind to the same definitions
// either way (the program and the library share the C and C++ runtimes and the other common
// libraries as the same loaded files); only copies of the same template code and the same BSD
// function differ. The sanitizers' runtimes refuse such a load.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZORNA_LAZY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZORNA_LAZY_SANITIZED 1
#endif
#endif
#ifdef ZORNA_LAZY_SANITIZED
constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL;
#else
constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND;
#endif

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
        for (const Elf64_Phdr &p : ph)
            if ((p.p_type == PT_LOAD || p.p_type == PT_DYNAMIC) && !within(p.p_offset, p.p_filesz, size))
                return truncated;
        if (eh.e_shnum && !within(eh.e_shoff, uint64_t(eh.e_shnum) * eh.e_shentsize, size))
            return truncated;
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
};

// The first load of a library is tried in a child process, the program itself started again
// with this variable naming the library: whatever file the dynamic loader picks (its hardware
// subfolders, its cache), one that cannot be mapped kills the child, not the program. The child
// stops in a constructor of this library, before the program's own start.
const char kProbeVariable[] = "ZORNA_LAZY_PROBE";

void writeAll(int fd, const char *text, size_t length)
{
    while (length) {
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        text += n;
        length -= size_t(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// The non-empty pieces of text between separators.
std::vector<std::string> splitText(const std::string &text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// In the child, a fault while mapping or running a library: names the file the address lies in
// (from /proc/self/maps, read with system calls only) and ends.
void probeFault(int signal, siginfo_t *info, void *)
{
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    static char buffer[8192];
    static char line[4096 + 256];
    size_t used = 0;
    bool found = false;
    while (fd >= 0 && !found) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n && !found; ++i) {
            if (buffer[i] != '\n') {
                if (used < sizeof line - 1)
                    line[used++] = buffer[i];
                continue;
            }
            line[used] = 0;
            used = 0;
            char *end = nullptr;
            const uintptr_t from = std::strtoull(line, &end, 16);
            const uintptr_t to = end && *end == '-' ? std::strtoull(end + 1, nullptr, 16) : 0;
            const char *path = std::strchr(line, '/');
            if (address >= from && address < to && path) {
                writeText(STDOUT_FILENO, "fault ");
                writeText(STDOUT_FILENO, path);
                writeText(STDOUT_FILENO, "\n");
                found = true;
            }
        }
    }
    if (fd >= 0)
        ::close(fd);
    ::_exit(100 + signal);
}

// The objects the child holds, by file.
std::vector<std::string> probeObjects()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string> *>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// The child: loads the library as the program would, then tells on its output the file of the
// library ("main"), of each object the load brought ("lib") and of each one the library's
// start-up functions brought ("more"), or the loader's refusal ("error"). Exit 0 when loaded.
__attribute__((constructor)) void lazyProbeChild()
{
    const char *library = std::getenv(kProbeVariable);
    if (!library || !*library)
        return;
    struct sigaction action {};
    action.sa_sigaction = probeFault;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    for (int signal : {SIGBUS, SIGSEGV, SIGILL, SIGFPE})
        sigaction(signal, &action, nullptr);
    const std::vector<std::string> before = probeObjects();
    void *handle = dlopen(library, kLoadFlags);
    if (!handle) {
        const std::string line = "error " + dlReason() + "\n";
        writeText(STDOUT_FILENO, line.c_str());
        ::_exit(2);
    }
    std::string report;
    link_map *map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
        report += "main " + std::string(map->l_name) + "\n";
    std::set<std::string> known(before.begin(), before.end());
    for (const std::string &name : probeObjects())
        if (known.insert(name).second)
            report += "lib " + name + "\n";
    // What the program runs first of the library (its drivers' registration, which loads its
    // plug-ins), named by the program in the variable's companion.
    if (const char *calls = std::getenv("ZORNA_LAZY_PROBE_CALLS")) {
        for (const std::string &name : splitText(calls, ','))
            if (void *function = dlsym(handle, name.c_str()))
                reinterpret_cast<void (*)()>(function)();
        for (const std::string &name : probeObjects())
            if (known.insert(name).second)
                report += "more " + name + "\n";
    }
    report += "done\n";
    writeText(STDOUT_FILENO, report.c_str());
    ::_exit(0);
}

// Start-up functions (no arguments) the child calls after the load, per library.
std::map<std::string, std::vector<std::string>> &probeCalls()
{
    static auto *calls = new std::map<std::string, std::vector<std::string>>;
    return *calls;
}

// What the child loaded, or why it could not.
struct Probe {
    std::string main;
    std::vector<std::string> loaded; // brought by the load, in the loader's order
    std::vector<std::string> more;   // brought by the start-up functions
    std::string problem;
};

std::string wordsOfFile(const std::string &path)
{
    ElfFile file;
    return file.check(path);
}

// The environment the program started with.
std::vector<std::string> startVariables()
{
    const int fd = ::open("/proc/self/environ", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(n));
    ::close(fd);
    return splitText(text, '\0');
}

// Runs the child (the program itself) and reads its report; a child that dies, hangs or
// reports no load gives the reason in words.
Probe probeLibrary(const char *library)
{
    Probe probe;
    const std::string failed = "não foi possível carregar a biblioteca " + std::string(library) + ": ";
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        probe.problem = failed + std::strerror(errno);
        return probe;
    }
    // The environment, but the loader's variables as the program started with them: the loader
    // read them then, a later change does not reach it.
    const std::vector<std::string> initial = startVariables();
    std::vector<std::string> variables;
    for (char **entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, "ZORNA_LAZY_PROBE", 16) != 0 && (initial.empty() || std::strncmp(*entry, "LD_", 3) != 0))
            variables.emplace_back(*entry);
    for (const std::string &variable : initial)
        if (variable.compare(0, 3, "LD_") == 0)
            variables.push_back(variable);
    variables.push_back(std::string(kProbeVariable) + "=" + library);
    std::string calls;
    for (const std::string &name : probeCalls()[library])
        calls += (calls.empty() ? "" : ",") + name;
    if (!calls.empty())
        variables.push_back("ZORNA_LAZY_PROBE_CALLS=" + calls);
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char name[] = "zorna-library-check";
    char *argv[] = {name, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // No signal blocked or ignored in the child, whatever the calling thread has.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        probe.problem = failed + std::strerror(spawned);
        return probe;
    }
    // A minute: the load of a hundred libraries on a slow machine, never a hang of the program.
    std::string text;
    bool hung = false;
    for (int waited = 0;;) {
        pollfd fd{out[0], POLLIN, 0};
        const int ready = ::poll(&fd, 1, 1000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            if (++waited < 60)
                continue;
            hung = true;
            ::kill(child, SIGKILL);
            break;
        }
        char chunk[4096];
        const ssize_t n = ready > 0 ? ::read(out[0], chunk, sizeof chunk) : -1;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(chunk, size_t(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::string error, fault;
    bool done = false;
    for (const std::string &line : splitText(text, '\n')) {
        const size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (kind == "main")
            probe.main = value;
        else if (kind == "lib")
            probe.loaded.push_back(value);
        else if (kind == "more")
            probe.more.push_back(value);
        else if (kind == "error")
            error = value;
        else if (kind == "fault")
            fault = value;
        else if (kind == "done")
            done = true;
    }
    if (hung) {
        probe.problem = failed + "o carregamento não terminou em um minuto";
    } else if (!fault.empty()) {
        probe.problem = wordsOfFile(fault);
        if (probe.problem.empty())
            probe.problem = failed + "falha ao ler " + fault;
    } else if (!error.empty()) {
        // The loader names the file it refused first: "path: reason".
        const size_t colon = error.find(": ");
        if (colon != std::string::npos && error[0] == '/')
            probe.problem = wordsOfFile(error.substr(0, colon));
        if (probe.problem.empty())
            probe.problem = failed + error;
    } else if (!done || probe.main.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        probe.problem = failed
                        + (WIFSIGNALED(status) ? "o teste de carga terminou com o sinal " + std::to_string(WTERMSIG(status))
                                               : "o teste de carga não terminou");
    }
    return probe;
}

// Loads the library by the file the child loaded, after reading every file the child's load
// brought (pread, never mapped). Its dependencies are found by the loader by the same rules as in
// the child (the same program, environment and library path), so they are the files read here;
// loading each by its path would bind it alone, and some libraries lean on their neighbours'
// symbols. Null with the reason.
void *loadProbed(const char *library, std::string *problem)
{
    Probe probe = probeLibrary(library);
    if (!probe.problem.empty()) {
        *problem = std::move(probe.problem);
        return nullptr;
    }
    for (const std::vector<std::string> *list : {&probe.loaded, &probe.more}) {
        for (const std::string &path : *list) {
            std::string words = wordsOfFile(path);
            if (!words.empty()) {
                *problem = std::move(words);
                return nullptr;
            }
        }
    }
    void *handle = dlopen(probe.main.c_str(), kLoadFlags);
    if (!handle)
        *problem = "não foi possível carregar a biblioteca " + std::string(library) + ": " + dlReason();
    return handle;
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
        std::string problem;
        handle = loadProbed(library, &problem);
        if (!handle) {
            refuse(entry, library, std::move(problem));
            return nullptr;
        }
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

void setCheckCalls(const char *library, std::vector<std::string> names)
{
    std::lock_guard<std::recursive_mutex> lock(lazyMutex());
    probeCalls()[library] = std::move(names);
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
