#ifndef QTTEXTTABS_H
#define QTTEXTTABS_H

#include "qtutilExport.h"

class QTextEdit;

// Tab stops every 8 characters of the edit's font, as on a terminal, for text that scripts print
// with tabs between the values. Qt's default of 80 pixels fell right after 10 characters of a
// 10-point fixed font, leaving no gap. Call it after the edit's font is set.
QTUTIL_EXPORT void qtSetTerminalTabStops(QTextEdit *edit);

#endif
