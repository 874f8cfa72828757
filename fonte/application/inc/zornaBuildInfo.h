#ifndef ZORNABUILDINFO_H
#define ZORNABUILDINFO_H

#include "zornaappExport.h"

// Of this build: the program's version ("1.1.3"), the commit it was built from ("-" when not
// known), the date and time ("28 Dec 2026 - 08:05:23") and the day ("28/12/2026"). Defined in
// the source the configuration generates, which includes only this header.
ZORNAAPP_EXPORT const char *buildVersion();
ZORNAAPP_EXPORT const char *buildNumber();
ZORNAAPP_EXPORT const char *buildDate();
ZORNAAPP_EXPORT const char *buildDay();

#endif
