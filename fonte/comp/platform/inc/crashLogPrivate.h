#ifndef CRASHLOGPRIVATE_H
#define CRASHLOGPRIVATE_H

#include "platformExport.h"

#include <cstddef>
#include <ctime>

// Pieces of the crash log shared by the platform sources and open to its tests.
namespace CrashLogPrivate {

// Codes of the fatal processor exceptions the log names.
enum ExceptionCode : unsigned int {
    DatatypeMisalignment = 0x80000002u,
    Breakpoint = 0x80000003u,
    SingleStep = 0x80000004u,
    AccessViolation = 0xC0000005u,
    InPageError = 0xC0000006u,
    InvalidHandle = 0xC0000008u,
    IllegalInstruction = 0xC000001Du,
    NoncontinuableException = 0xC0000025u,
    InvalidDisposition = 0xC0000026u,
    ArrayBoundsExceeded = 0xC000008Cu,
    FltDenormalOperand = 0xC000008Du,
    FltDivideByZero = 0xC000008Eu,
    FltInexactResult = 0xC000008Fu,
    FltInvalidOperation = 0xC0000090u,
    FltOverflow = 0xC0000091u,
    FltStackCheck = 0xC0000092u,
    FltUnderflow = 0xC0000093u,
    IntDivideByZero = 0xC0000094u,
    IntOverflow = 0xC0000095u,
    PrivInstruction = 0xC0000096u,
    StackOverflow = 0xC00000FDu
};

// The name written for a code, or null for a code outside the table.
PLATFORM_EXPORT const char *exceptionName(unsigned int code);

// "0x" and the address in hexadecimal, as thread headings and thread lines show a thread
// without a name; buf holds at least kThreadAddressSize bytes.
constexpr std::size_t kThreadAddressSize = 2 + 2 * sizeof(void *) + 1;
PLATFORM_EXPORT void formatThreadAddress(char *buf, const void *threadObject);

// The crash-log file name for the local time t, from the path given to CrashLog::setLogFile;
// cut to size - 1 bytes. Returns false when no path is set.
PLATFORM_EXPORT bool logFileName(char *buf, std::size_t size, const std::tm &t);
// "Oct,07,2016 - 12h29m40s\n" for the local time t; buf holds at least kDateLineSize bytes.
constexpr std::size_t kDateLineSize = 64;
PLATFORM_EXPORT void formatDateLine(char *buf, const std::tm &t);

}

#endif
