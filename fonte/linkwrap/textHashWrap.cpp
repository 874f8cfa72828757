// Every call of Qt's two text hashes in our programs goes through these wrappers
// (cmake/ZornaBuild.cmake). Qt 6.4's hash of a text takes a VAES path on processors that have
// it and returns with the upper halves of the AVX registers in use; until they are cleared the
// SSE code after it runs slower (the lithology mapping's lookups took 1.9 times as long after the
// hash of the well's group names). Each program and library links its own copy.
#include <QByteArrayView>
#include <QStringView>

#include <cstddef>

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
inline void textHashClearUpperHalves()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        __asm__ volatile("vzeroupper" ::: "memory");
}
#else
inline void textHashClearUpperHalves() {}
#endif

} // namespace

extern "C" {

size_t __real__Z5qHash11QStringViewm(QStringView key, size_t seed);
size_t __real__Z5qHash14QByteArrayViewm(QByteArrayView key, size_t seed);

__attribute__((visibility("hidden"))) size_t __wrap__Z5qHash11QStringViewm(QStringView key, size_t seed)
{
    const size_t hash = __real__Z5qHash11QStringViewm(key, seed);
    textHashClearUpperHalves();
    return hash;
}

__attribute__((visibility("hidden"))) size_t __wrap__Z5qHash14QByteArrayViewm(QByteArrayView key, size_t seed)
{
    const size_t hash = __real__Z5qHash14QByteArrayViewm(key, seed);
    textHashClearUpperHalves();
    return hash;
}
}
