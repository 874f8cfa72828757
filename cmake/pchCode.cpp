// Beside the objects compiled from a precompiled header (cmake/ZornaBuild.cmake,
// zorna_programs_pch). Such an object holds every inline function of the header, among them a
// constructor of std::filesystem::path that only libstdc++'s own code calls, through a helper the
// library does not export: the programs never call it, but the link needs the name.
#include <cstdlib>

extern "C" [[noreturn]] __attribute__((weak)) void _ZNSt10filesystem7__cxx114path5_List4typeENS1_5_TypeE()
{
  std::abort();
}
