#pragma once

// ZORNA_ASAN_BUILD is defined in a build under AddressSanitizer (ZORNA_ASAN=1). GCC defines
// __SANITIZE_ADDRESS__ there; Clang 14, the build's compiler, does not, and answers only
// __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define ZORNA_ASAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORNA_ASAN_BUILD 1
#endif
#endif
