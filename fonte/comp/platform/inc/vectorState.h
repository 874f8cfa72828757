#ifndef VECTORSTATE_H
#define VECTORSTATE_H

#include "platformExport.h"

class QCoreApplication;

// Some Qt calls (the meta-type registry, QSettings, and on processors with VAES every hash of a
// text: Qt 6.4's aeshash returns without vzeroupper; our own calls of it are wrapped to clear
// them, cmake/ZornaBuild.cmake) return with the upper halves of the AVX registers in use. Until they are cleared, every change between the SSE code most of the program
// and Lua are built as and the AVX code of libm's exp, log or pow costs tens of times the call
// itself, and plain SSE loops run about twice as long. Clearing them is one instruction and
// loses nothing the caller keeps.
PLATFORM_EXPORT void clearUpperVectorState();

// 1 while the upper halves are in use, 0 when clear, -1 when the processor cannot tell.
PLATFORM_EXPORT int upperVectorStateInUse();

// Clears them before each event the application's thread delivers.
PLATFORM_EXPORT void installVectorStateCleaner(QCoreApplication *application);

#endif
