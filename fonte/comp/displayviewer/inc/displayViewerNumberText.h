#ifndef DISPLAYVIEWERNUMBERTEXT_H
#define DISPLAYVIEWERNUMBERTEXT_H

#include "displayviewerExport.h"

#include <QString>

// Reads a number typed or pasted into a table: the decimal point and the decimal comma are both
// accepted ("12,5" and "12.5" are twelve and a half), as is an exponent ("1e3"). Surrounding
// blanks are ignored. False for any other text, an empty one included, and for infinities and
// NaN; value is then untouched.
DISPLAYVIEWER_EXPORT bool displayViewerReadNumber(const QString &text, double *value);

#endif
