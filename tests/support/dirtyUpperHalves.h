#ifndef DIRTYUPPERHALVES_H
#define DIRTYUPPERHALVES_H

// Puts the upper halves of the AVX registers in use, as some Qt calls leave them
// (vectorState.h).
inline void tstDirtyUpperHalves()
{
#if defined(__x86_64__)
    __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#endif
}

#endif
